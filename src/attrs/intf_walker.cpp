/* The interface walker: places every interface of a router description in its node table
 * (existing named rows for physical interfaces, appended rows for the other kinds), the row
 * locator every interface writer uses, the pre-built subinterface rows and the row-count check. */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "attrs/attrs_compound_cells.h"
#include "attrs/attrs_intf.h"
#include "attrs/attrs_intf_names.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_list.h"
#include "import/rtr_options.h"
#include "vos.h"

namespace {

using H = RtrT_Attrs_IP_H;

/* The row index of one table by name ignoring case, first row of a name winning: the answers of
 * rtr_attrs_intf_name_match_row_num_get, read once per walk so that placing n interfaces costs
 * O(n log n) rather than a scan of the table per interface. The names are kept folded to lower
 * case in one text and sorted, so a table of any size costs a few allocations. Valid while the
 * table's names stay. */
class rtr_attrs_row_index {
public:
    explicit rtr_attrs_row_index(EtsT_Obj_Handle table_h) {
        int32_t count = 0;
        if (Ets_Obj_Attr_Get(table_h, "count", &count) != 1) return;
        build(table_h, count);
    }
    /* The index of a table of `count` rows (the caller has read it). */
    rtr_attrs_row_index(EtsT_Obj_Handle table_h, int32_t count) { build(table_h, count); }
    /* The row of `name`, -1 when none (or NULL). */
    int32_t find(const char *name) const {
        if (!name) return -1;
        char key_text[ETSC_ATTR_TEXT_MAX + 1];
        const size_t len = std::strlen(name);
        if (len > ETSC_ATTR_TEXT_MAX) return -1; /* longer than any name a row holds */
        std::memcpy(key_text, name, len + 1);
        const std::string_view key(key_text, fold(key_text));
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [this](const Entry &e, std::string_view k) { return view(e) < k; });
        return it == entries_.end() || view(*it) != key ? -1 : it->row;
    }
    /* The "Name" of row `index` as the row holds it (not folded), NULL when the row gave none
     * ("Interface Name" alone does not count) or lies beyond the rows indexed. */
    const char *row_name(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= name_at_.size() || name_at_[static_cast<size_t>(index)] == kNoName)
            return nullptr;
        return names_.data() + name_at_[static_cast<size_t>(index)];
    }

private:
    void build(EtsT_Obj_Handle table_h, int32_t count) {
        char row_name[ETSC_ATTR_TEXT_MAX + 1];
        entries_.reserve(static_cast<size_t>(count > 0 ? count : 0));
        name_at_.assign(static_cast<size_t>(count > 0 ? count : 0), kNoName);
        for (int32_t i = 0; i < count; ++i) {
            EtsT_Obj_Handle row;
            Ets_Topo_Child_Get(&row, table_h, ETSC_OBJTYPE_ROW, i);
            if (Ets_Obj_Attr_Get(row, "Name", row_name) == 1) {
                name_at_[static_cast<size_t>(i)] = names_.size();
                names_.append(row_name).push_back('\0');
            } else if (Ets_Obj_Attr_Get(row, "Interface Name", row_name) != 1) {
                continue;
            }
            const size_t len = fold(row_name);
            entries_.push_back(Entry{text_.size(), len, i});
            text_.append(row_name, len);
        }
        /* Stable: of rows named alike the first stays first. */
        std::stable_sort(entries_.begin(), entries_.end(), [this](const Entry &a, const Entry &b) { return view(a) < view(b); });
    }
    struct Entry {
        size_t offset, length;
        int32_t row;
    };
    std::string_view view(const Entry &e) const { return std::string_view(text_).substr(e.offset, e.length); }
    /* Folds `text` to lower case in place; returns its length. */
    static size_t fold(char *text) {
        size_t n = 0;
        for (; text[n]; ++n) text[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[n])));
        return n;
    }
    static constexpr size_t kNoName = static_cast<size_t>(-1);
    std::string text_;
    std::vector<Entry> entries_;
    /* Unfolded row names, each ended by a NUL, and where row i's starts. */
    std::string names_;
    std::vector<size_t> name_at_;
};

using rtr_attrs_append_writer = void (*)(H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept;

/* Appends a row to `table_h` and hands it to the kind's writer; an interface whose table the
 * node lacks is passed over. */
void rtr_attrs_append_step(H *h, RtrT_Router_Desc *d, RtrT_Interface *intf, EtsT_Obj_Handle table_h,
                           rtr_attrs_append_writer writer) noexcept {
    if (Ets_Obj_Invalid(table_h)) return;
    int32_t count = 0;
    Ets_Obj_Attr_Get(table_h, "count", &count);
    if (count < 0) count = 0;
    Ets_Obj_Attr_Set(table_h, "count", count + 1);
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, table_h, ETSC_OBJTYPE_ROW, count);
    writer(h, d, intf, row);
}

void rtr_attrs_config_physical_interface_across_all(H *h, RtrT_Router_Desc *d, RtrT_Interface *intf,
                                                    const rtr_attrs_row_index &rows) noexcept {
    const int32_t a = rows.find(Rtr_Interface_Name_Get(intf));
    if (a == -1) return; /* the node has no port of that name */
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, h->ip_intf_info_h, ETSC_OBJTYPE_ROW, a);
    /* The row writer writes "Status" itself (over this "Active") for a row with "Address" and an
     * interface of any kind but a logical subinterface: only the other rows need it here. */
    const bool has_address = Ets_Obj_Attr_Exists(row, "Address") == 1;
    if (!has_address || Rtr_Interface_Type_Get(intf) == RTRC_INTF_LOGICAL_SUBINTERFACE)
        Ets_Obj_Attr_Set_From_String(row, "Status", "Active");
    if (has_address) rtr_attrs_config_physical_interface_row(h, d, intf, row);
}

void rtr_attrs_config_subinterface_across_all(H *h, RtrT_Router_Desc *d, RtrT_Interface *intf, int32_t device_type,
                                              const rtr_attrs_row_index &rows) noexcept {
    RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf);
    if (!parent) return;
    /* The subinterfaces of an aggregate are written by the aggregate's row writer. */
    if (Rtr_Interface_Type_Get(parent) == RTRC_INTF_AGGREGATE) return;
    const int32_t a = rows.find(Rtr_Interface_Name_Get(parent));
    if (a != -1) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, h->ip_intf_info_h, ETSC_OBJTYPE_ROW, a);
        rtr_attrs_table_guard subs;
        if (Ets_Obj_Attr_Get(row, "Subinterface Information", subs.out()) != 1) return;
        const int32_t b = rtr_attrs_intf_name_match_row_num_get(subs.get(), Rtr_Interface_Name_Get(intf));
        if (b != -1) {
            EtsT_Obj_Handle sub_row;
            Ets_Topo_Child_Get(&sub_row, subs.get(), ETSC_OBJTYPE_ROW, b);
            rtr_attrs_config_subinterface(h, d, intf, sub_row);
        }
        Ets_Obj_Attr_Set(row, "Subinterface Information", subs.get());
    } else if (device_type == 4 && Rtr_Interface_Media_Type_Get(parent) == RTRC_MEDIA_VLAN) {
        rtr_attrs_append_step(h, d, intf, h->ip_vlan_h, rtr_attrs_config_vlan_interface);
    }
}

} // namespace

int32_t rtr_attrs_intf_name_match_row_num_get(EtsT_Obj_Handle table_h, const char *name) noexcept {
    FIN("rtr_attrs_intf_name_match_row_num_get (table_h, name)");
    if (!name) return -1;
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(table_h, "count", &count) != 1) return -1;
    char row_name[ETSC_ATTR_TEXT_MAX + 1];
    for (int32_t i = 0; i < count; ++i) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, table_h, ETSC_OBJTYPE_ROW, i);
        if (Ets_Obj_Attr_Get(row, "Name", row_name) != 1 && Ets_Obj_Attr_Get(row, "Interface Name", row_name) != 1) continue;
        if (prg_string_order_case_insensitive(row_name, name) == 0) return i;
    }
    return -1;
}

namespace {

/* The row indexes of the device's protocol interface tables (the cache's fetched copies), built
 * on the first lookup in each. A table of another row count is indexed again; a name the index
 * misses is looked for row by row, and a hit is checked against the row's name, so rows
 * appended or named after the index was built are still found as the scan finds them. */
struct rtr_attrs_row_memo_entry {
    EtsT_Obj_Handle table;
    int32_t count;
    rtr_attrs_row_index index;
};

/* The writers run on the importing thread only. */
std::vector<rtr_attrs_row_memo_entry> &rtr_attrs_row_memo() {
    static std::vector<rtr_attrs_row_memo_entry> memo;
    return memo;
}

/* Whether row `index` of `table_h` is named `name`, ignoring case, by the scan's rule ("Name",
 * else "Interface Name"). */
bool rtr_attrs_row_named(EtsT_Obj_Handle table_h, int32_t index, const char *name) noexcept {
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, table_h, ETSC_OBJTYPE_ROW, index);
    char row_name[ETSC_ATTR_TEXT_MAX + 1];
    if (Ets_Obj_Attr_Get(row, "Name", row_name) != 1 && Ets_Obj_Attr_Get(row, "Interface Name", row_name) != 1) return false;
    return prg_string_order_case_insensitive(row_name, name) == 0;
}

} // namespace

int32_t rtr_attrs_intf_row_lookup(EtsT_Obj_Handle table_h, const char *name) noexcept {
    if (!name) return -1;
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(table_h, "count", &count) != 1) return -1;
    auto &memo = rtr_attrs_row_memo();
    rtr_attrs_row_memo_entry *entry = nullptr;
    for (auto &e : memo)
        if (std::memcmp(&e.table, &table_h, sizeof table_h) == 0) entry = &e;
    if (entry && entry->count != count) {
        entry->index = rtr_attrs_row_index(table_h, count);
        entry->count = count;
    } else if (!entry) {
        if (memo.size() >= 64) memo.clear(); /* tables of devices written before */
        memo.push_back(rtr_attrs_row_memo_entry{table_h, count, rtr_attrs_row_index(table_h, count)});
        entry = &memo.back();
    }
    const int32_t row = entry->index.find(name);
    if (row != -1 && rtr_attrs_row_named(table_h, row, name)) return row;
    return rtr_attrs_intf_name_match_row_num_get(table_h, name);
}

void rtr_attrs_intf_row_lookups_forget() noexcept { rtr_attrs_row_memo().clear(); }

namespace {

/* The per-protocol step of a valid table: row `row_index` (given by the table or not at all:
 * the row request answers the invalid handle, all-zero bytes, for a row the table lacks). */
void rtr_attrs_subinterfaces_row_create(EtsT_Obj_Handle table_obj_h, RtrT_Interface *intf_ptr, int32_t row_index) noexcept {
    const PrgT_List *subs = Rtr_Interface_Subinterfaces_Get(intf_ptr);
    const int32_t n = prg_list_size(subs);
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, table_obj_h, ETSC_OBJTYPE_ROW, row_index);
    if (rtr_attrs_handle_is_none(row)) return;
    if (n == 0) {
        Ets_Obj_Attr_Symbol_Set(row, "Subinterface Information", "None");
        return;
    }
    char row_name[ETSC_ATTR_TEXT_MAX + 1];
    const char *intf_name = Rtr_Interface_Name_Get(intf_ptr);
    /* The row was found ignoring case; a stricter test here would leave its subinterfaces unwritten. */
    if (Ets_Obj_Attr_Get(row, "Name", row_name) != 1 || !intf_name || prg_string_order_case_insensitive(row_name, intf_name) != 0)
        return;
    /* The row count first: a row whose column holds no table refuses it and gets nothing. */
    if (Ets_Obj_Attr_Set(row, "Subinterface Information.count", n) != 1) return;
    static const char *const name_paths[] = {"Subinterface Information[0].Name", "Subinterface Information[1].Name",
                                             "Subinterface Information[2].Name", "Subinterface Information[3].Name",
                                             "Subinterface Information[4].Name", "Subinterface Information[5].Name",
                                             "Subinterface Information[6].Name", "Subinterface Information[7].Name"};
    char path[64];
    int32_t j = 0;
    for (const RtrT_Interface *sub : rtr_list_of<const RtrT_Interface>(subs)) {
        const char *sub_name = Rtr_Interface_Name_Get(sub);
        if (sub_name)
            Ets_Obj_Attr_Set(row,
                             rtr_attrs_row_cell_path(path, sizeof path, name_paths,
                                                     static_cast<int32_t>(sizeof name_paths / sizeof name_paths[0]),
                                                     "Subinterface Information", j, "Name"),
                             sub_name);
        ++j;
    }
}

} // namespace

void rtr_attrs_interface_subinterfaces_per_protocol_create(EtsT_Obj_Handle table_obj_h, RtrT_Interface *intf_ptr,
                                                           int32_t row_index) noexcept {
    FIN("rtr_attrs_interface_subinterfaces_per_protocol_create (table_obj_h, intf_ptr, row_index)");
    if (Ets_Obj_Invalid(table_obj_h) || !intf_ptr) return;
    rtr_attrs_subinterfaces_row_create(table_obj_h, intf_ptr, row_index);
}

namespace {

void rtr_attrs_subinterfaces_create_indexed(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc,
                                            const rtr_attrs_row_index &rows) noexcept {
    if (RtrE_Subinterfaces_Create == 0) return;
    const EtsT_Obj_Handle all_tables[] = {
        cache->ip_intf_info_h,   cache->ospf_intf_info_h,  cache->rip_intf_info_h,
        cache->igrp_intf_info_h, cache->eigrp_intf_info_h, cache->isis_intf_info_h,
        cache->mpls_intf_info_h, cache->ldp_intf_info_h,   cache->rsvp_intf_info_h,
    };
    /* The tables the node has, asked once rather than for every row (the steps change no
     * table's validity). */
    EtsT_Obj_Handle tables[sizeof all_tables / sizeof all_tables[0]];
    size_t table_count = 0;
    for (const EtsT_Obj_Handle &table : all_tables)
        if (!Ets_Obj_Invalid(table)) tables[table_count++] = table;
    /* The index read every row's name once; the steps below write no name. */
    const rtr_attrs_intf_names physical(rtr_desc ? rtr_desc->physical_intf_lptr : nullptr);
    for (int32_t i = 0; i < cache->intf_row_count; ++i) {
        const char *row_name = rows.row_name(i);
        if (!row_name) continue;
        RtrT_Interface *intf = physical.find(row_name);
        if (!intf) continue;
        /* An earlier row of the same name (ignoring case) is the interface's row everywhere;
         * the per-protocol tables hold their rows in the same order. */
        const int32_t a = rows.find(row_name);
        for (size_t t = 0; t < table_count; ++t) rtr_attrs_subinterfaces_row_create(tables[t], intf, a);
    }
}

} // namespace

void rtr_attrs_interfaces_subinterfaces_create(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_interfaces_subinterfaces_create (cache, rtr_desc)");
    if (RtrE_Subinterfaces_Create == 0) return;
    rtr_attrs_subinterfaces_create_indexed(cache, rtr_desc, rtr_attrs_row_index(cache->ip_intf_info_h));
}

void rtr_attrs_config_interface_selfdesc_check(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc) noexcept {
    FIN("rtr_attrs_config_interface_selfdesc_check (cache, rtr_desc)");
    if (cache->rip_intf_row_count >= cache->intf_row_count) return;
    char line[512];
    std::snprintf(line, sizeof line, RTR_MSG_RIP_ROW_COUNT, cache->rip_intf_row_count, cache->intf_row_count);
    rtr_attrs_warn_1line(rtr_desc, line);
}

namespace {

/* Where the walker places an interface. */
enum class rtr_attrs_walk_step { loopback, tunnel, bvi, service, vlan, subinterface, aggregate, physical, none };

rtr_attrs_walk_step rtr_attrs_walk_step_of(RtrT_Interface *intf, int32_t device_type) noexcept {
    const int kind = Rtr_Interface_Type_Get(intf);
    if (kind == RTRC_INTF_LOOPBACK) return rtr_attrs_walk_step::loopback;
    if (kind == RTRC_INTF_TUNNEL) return rtr_attrs_walk_step::tunnel;
    if (kind == RTRC_INTF_BVI) return rtr_attrs_walk_step::bvi;
    if (kind == RTRC_INTF_SERVICE) return rtr_attrs_walk_step::service;
    if (device_type == 4 && Rtr_Interface_Media_Type_Get(intf) == RTRC_MEDIA_VLAN) {
        const char *name = Rtr_Interface_Name_Get(intf);
        return name && std::strcmp(name, "Unassigned (VLAN)") == 0 ? rtr_attrs_walk_step::none : rtr_attrs_walk_step::vlan;
    }
    if (RtrE_Subinterfaces_Create == 1 && kind == RTRC_INTF_LOGICAL_SUBINTERFACE) return rtr_attrs_walk_step::subinterface;
    if (kind == RTRC_INTF_MANAGEMENT) return rtr_attrs_walk_step::none;
    if (kind == RTRC_INTF_AGGREGATE) return rtr_attrs_walk_step::aggregate;
    return rtr_attrs_walk_step::physical;
}

/* The walk itself, over the rows indexed in `rows` (the routing "Interface Information"). */
void rtr_attrs_walk_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type,
                               const rtr_attrs_row_index &rows) noexcept {
    const int32_t n = Rtr_Description_Num_Interfaces_Get(rtr_desc);
    for (int32_t i = 0; i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(rtr_desc, i);
        if (!intf) continue;
        switch (rtr_attrs_walk_step_of(intf, device_type)) {
        case rtr_attrs_walk_step::loopback:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_loopback_h, rtr_attrs_config_loopback_interface);
            break;
        case rtr_attrs_walk_step::tunnel:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_tunnel_h, rtr_attrs_config_tunnel_interface);
            break;
        case rtr_attrs_walk_step::bvi:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_bvi_h, rtr_attrs_config_bvi_interface);
            break;
        case rtr_attrs_walk_step::service:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_service_h, rtr_attrs_config_service_interface);
            break;
        case rtr_attrs_walk_step::vlan:
            rtr_attrs_append_step(cache, rtr_desc, intf, cache->ip_vlan_h, rtr_attrs_config_vlan_interface);
            break;
        case rtr_attrs_walk_step::subinterface:
            rtr_attrs_config_subinterface_across_all(cache, rtr_desc, intf, device_type, rows);
            break;
        case rtr_attrs_walk_step::aggregate:
            rtr_attrs_config_aggregate_interface_across_all(rtr_desc, cache, intf);
            break;
        case rtr_attrs_walk_step::physical:
            rtr_attrs_config_physical_interface_across_all(cache, rtr_desc, intf, rows);
            break;
        case rtr_attrs_walk_step::none:
            break;
        }
    }
}

} // namespace

void rtr_attrs_config_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type) noexcept {
    FIN("rtr_attrs_config_interfaces (rtr_desc, cache, device_type)");
    if (!rtr_desc || !cache) return;
    rtr_attrs_config_interface_selfdesc_check(cache, rtr_desc);
    const rtr_attrs_row_index rows(cache->ip_intf_info_h);
    rtr_attrs_walk_interfaces(rtr_desc, cache, device_type, rows);
}

void rtr_attrs_config_router_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type) noexcept {
    FIN("rtr_attrs_config_router_interfaces (rtr_desc, cache, device_type)");
    if (!rtr_desc || !cache) return;
    /* No step below writes a row name of the routing table, so one index serves them all. */
    const rtr_attrs_row_index rows(cache->ip_intf_info_h);
    rtr_attrs_subinterfaces_create_indexed(cache, rtr_desc, rows);
    /* Rows the walk hands to the physical row writer get their "Status" written there, after
     * the reset: the reset's "Shutdown" would be overwritten, so it is left out for them. */
    std::vector<bool> written(static_cast<size_t>(cache->intf_row_count > 0 ? cache->intf_row_count : 0), false);
    const int32_t n = Rtr_Description_Num_Interfaces_Get(rtr_desc);
    for (int32_t i = 0; i < n; ++i) {
        RtrT_Interface *intf = Rtr_Description_Interface_Access(rtr_desc, i);
        if (!intf || rtr_attrs_walk_step_of(intf, device_type) != rtr_attrs_walk_step::physical) continue;
        const int32_t a = rows.find(Rtr_Interface_Name_Get(intf));
        if (a >= 0 && static_cast<size_t>(a) < written.size()) written[static_cast<size_t>(a)] = true;
    }
    for (int32_t i = 0; i < cache->intf_row_count; ++i) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, cache->ip_intf_info_h, ETSC_OBJTYPE_ROW, i);
        Ets_Obj_Attr_Set(row, "Routing Protocol(s)", "None");
        if (!written[static_cast<size_t>(i)]) Ets_Obj_Attr_Symbol_Set(row, "Status", "Shutdown");
    }
    rtr_attrs_config_interface_selfdesc_check(cache, rtr_desc);
    rtr_attrs_walk_interfaces(rtr_desc, cache, device_type, rows);
}
