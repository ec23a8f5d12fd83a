/* The row locators every interface writer uses (by name ignoring case, once per table or
 * through a memo of indexes), the pre-built subinterface rows and the row-count check. */
#include <cstdio>
#include <cstring>
#include <vector>

#include "attrs/attrs_compound_cells.h"
#include "attrs/attrs_intf.h"
#include "attrs/attrs_intf_names.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/intf_protocols.h"
#include "attrs/intf_row_index.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_list.h"
#include "import/rtr_options.h"
#include "vos.h"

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
    if (rtr_handle_is_none(row)) return;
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

int32_t rtr_attrs_str_list_intf_name_present(const PrgT_List *name_lptr, const char *name) noexcept {
    if (!name) return 0;
    for (const char *entry : rtr_list_of<const char>(name_lptr)) {
        if (entry && std::strcmp(entry, name) == 0) return 1;
    }
    return 0;
}
