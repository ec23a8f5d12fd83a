/* The VLAN pass over the built network: finds, for each inferred switch, the VLANs that the far
 * end of each of its links carries (router interface and subinterface encapsulations, far switch
 * ports, or in a layer-3-only import the router's VLAN interfaces) and has the switch's port and
 * VLAN tables written from them. Linear in nodes and links: each node's own links are walked once. */
#include "network/rtr_network_vlan.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "attrs/attrs_intf.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_handle_guard.h"
#include "core/rtr_list.h"
#include "ets_topo.h"
#include "import/rtr_options.h"
#include "network/rtr_network_aggr.h"
#include "network/rtr_network_clouds.h"
#include "prg.h"
#include "vos.h"

namespace {

constexpr int32_t kLinkAssoc = 3;
constexpr int32_t kLinkKind = 4;

/* The tables of a far router that its links read: the interface table and the aggregate table,
 * each fetched on first use and released with this. */
struct far_tables {
    EtsT_Obj_Handle node{};
    rtr_handle_guard intf, aggr;
    int8_t intf_state = 0, aggr_state = 0; /* 0: not fetched yet, 1: fetched, -1: not there */

    explicit far_tables(EtsT_Obj_Handle n) : node(n) {}
    far_tables(const far_tables &) = delete;
    far_tables &operator=(const far_tables &) = delete;

    bool intf_get() noexcept { return fetch(&intf_state, "IP Routing Parameters [0].Interface Information", intf.out()); }
    bool aggr_get() noexcept { return fetch(&aggr_state, "IP Routing Parameters [0].Aggregate Interfaces", aggr.out()); }

private:
    bool fetch(int8_t *state, const char *path, EtsT_Obj_Handle *out) noexcept {
        if (*state == 0) *state = Ets_Obj_Attr_Get(node, path, out) == 1 ? 1 : -1;
        return *state == 1;
    }
};

/* A node at the far end of inferred switches' links, as the pass reads it. Kept for the whole
 * pass: the pass writes only the switches' port, port-group, VLAN and ATM tables, so a node's
 * name, the attributes it has and its routing parameters read the same from the first link that
 * reaches it to the last. A router reached by several switches is read once. */
struct far_node {
    std::string name;
    bool has_switch_ports = false;
    bool is_router = false;
    bool is_host = false;
    far_tables tables;

    explicit far_node(EtsT_Obj_Handle h) : tables(h) {
        char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Attr_Get(h, "name", buf) == 1) name = buf;
        has_switch_ports = Ets_Obj_Attr_Exists(h, "Switch Port Configuration") == 1;
        is_router = Ets_Obj_Attr_Exists(h, "IP Routing Parameters") == 1;
        is_host = !is_router && Ets_Obj_Attr_Exists(h, "IP Host Parameters") == 1;
    }
};

/* Handles compared by their bytes: the same node reached through two links gives the same
 * handle (two handles of one node that differed would only be read twice). */
struct handle_bytes_hash {
    size_t operator()(const EtsT_Obj_Handle &h) const noexcept {
        uint64_t x = 0;
        for (uint64_t w : h.words) x = (x ^ w) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x ^ (x >> 29));
    }
};
struct handle_bytes_equal {
    bool operator()(const EtsT_Obj_Handle &a, const EtsT_Obj_Handle &b) const noexcept {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

/* The far nodes read so far in one pass, by handle. */
class far_nodes {
public:
    /* The node a valid handle names; NULL for an invalid handle. */
    far_node *of(EtsT_Obj_Handle h) {
        if (Ets_Obj_Invalid(h)) return nullptr;
        auto hit = index_.find(h);
        if (hit != index_.end()) return hit->second;
        far_node *n = &nodes_.emplace_back(h);
        index_.emplace(h, n);
        return n;
    }

private:
    std::deque<far_node> nodes_; /* stable: the index points into it */
    std::unordered_map<EtsT_Obj_Handle, far_node *, handle_bytes_hash, handle_bytes_equal> index_;
};

/* Decimal value from the start of a text (leading blanks and a sign allowed); 0 without digits. */
int32_t text_int(const char *text) noexcept {
    errno = 0;
    long v = std::strtol(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

/* Splits "<node>.<port>" after `known` when the text starts with that node name and a dot (a
 * port name may hold dots: "R1.Port-channel1.10"), else at its last dot. The port is the tail of
 * `tx`, so it stays a terminated text for text_int. */
bool split_transmitter(std::string_view tx, const char *known, std::string_view *node, std::string_view *port) {
    const std::string_view name = known ? known : "";
    size_t dot = !name.empty() && tx.size() > name.size() && tx.compare(0, name.size(), name) == 0 && tx[name.size()] == '.'
                     ? name.size()
                     : tx.rfind('.');
    if (dot == std::string_view::npos) return false;
    *node = tx.substr(0, dot);
    *port = tx.substr(dot + 1);
    return true;
}

/* Reads the VLAN identifier of an interface or subinterface row; 0 when it is "Default" or unset. */
bool row_vlan_id(EtsT_Obj_Handle row, int32_t *id) noexcept {
    if (rtr_network_symbol_is(row, "Layer 2 Mappings.VLAN Identifier", "Default")) return false;
    return Ets_Obj_Attr_Get(row, "Layer 2 Mappings.VLAN Identifier", id) == 1;
}

/* Does a node qualify as a switch of this pass. */
bool node_is_switch(EtsT_Obj_Handle node) noexcept {
    if (Ets_Obj_Attr_Exists(node, "VLAN Parameters")) return true;
    return Ets_Obj_Attr_Exists(node, "ATM Parameters") && !Ets_Obj_Attr_Exists(node, "IP Routing Parameters");
}

bool node_is_post_import(EtsT_Obj_Handle node) noexcept {
    char data[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (!Ets_Obj_Attr_Get(node, "creation data", data)) return false;
    return std::strcmp(data, "DCI.Post Import") == 0 || std::strcmp(data, "DCI.Inferred") == 0 ||
           std::strstr(data, "TOVISI.Inferred") != nullptr;
}

void free_handle_list(PrgT_List *list) noexcept {
    while (prg_list_size(list) > 0) prg_mem_free(prg_list_remove(list, -2));
}

int32_t router_encap(RtrT_Post_Op_Vlan_Link *link, far_tables &tables) noexcept;

/* The names of the switch's "Switch Port Group Configuration" rows. */
void existing_port_groups(EtsT_Obj_Handle switch_h, std::set<std::string> *names) noexcept {
    rtr_handle_guard groups;
    if (Ets_Obj_Attr_Get(switch_h, "Switch Port Group Configuration", groups.out()) != 1) return;
    for (int32_t i = 0, n = Ets_Topo_Child_Count_Get(groups.get(), ETSC_OBJTYPE_ROW); i < n; ++i) {
        EtsT_Obj_Handle row{};
        Ets_Topo_Child_Get(&row, groups.get(), ETSC_OBJTYPE_ROW, i);
        char name[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Invalid(row) || Ets_Obj_Attr_Get(row, "Name", name) != 1 || !name[0]) continue;
        try {
            names->insert(name);
        } catch (...) {
            return;
        }
    }
}

void switch_process(EtsT_Obj_Handle switch_h, far_nodes &fars) noexcept {
    char sw_name[ETSC_ATTR_TEXT_MAX + 1] = "";
    Ets_Obj_Attr_Get(switch_h, "name", sw_name);
    PrgT_List links;
    prg_list_init(&links);
    Ets_Topo_Assoc_List_Get(switch_h, kLinkAssoc, kLinkKind, &links);
    RtrT_Post_Op_Vlan_Switch sw;
    std::set<std::string> channels; /* port groups added to this switch by the aggregation fix-ups */
    bool changed = false;
    const bool l3_only = RtrE_L3_Only_Import && !RtrE_Incremental_Import;
    /* The aggregation fix-ups write only a switch with port groups or ATM parameters; whether it
     * has them does not change while its links are walked. */
    const bool aggr_tables = Ets_Obj_Attr_Exists(switch_h, "Switch Port Group Configuration") == 1 ||
                             Ets_Obj_Attr_Exists(switch_h, "ATM Parameters") == 1;
    /* A switch kept from an earlier import already has the groups that import added: each is
     * joined again, not added twice. */
    if (aggr_tables) existing_port_groups(switch_h, &channels);
    for (EtsT_Obj_Handle *link_ptr : rtr_list_of<EtsT_Obj_Handle>(&links)) {
        EtsT_Obj_Handle link_h = *link_ptr;
        EtsT_Obj_Handle far{};
        Ets_Topo_Link_End_Get(link_h, 0, &far, nullptr, 0);
        far_node *f = fars.of(far);
        if (std::strcmp(f ? f->name.c_str() : "", sw_name) == 0) {
            Ets_Topo_Link_End_Get(link_h, 1, &far, nullptr, 0);
            f = fars.of(far);
        }
        if (!f) continue;
        RtrT_Post_Op_Vlan_Link rec;
        rec.far_node_h = far;
        rec.far_has_switch_ports = f->has_switch_ports;
        rec.far_is_router = f->is_router;
        if (!rec.far_has_switch_ports && !rec.far_is_router && !f->is_host) continue;
        /* A link whose ends cannot be placed on rows is left out: no row that does not face it
         * may be read or written. */
        if (!rtr_core_link_conn_info_get(link_h, sw_name, &rec.far_intf_index, &rec.switch_port_index, &rec.far_port_name,
                                         f->name.c_str()))
            continue;
        int32_t found = 0;
        if (l3_only) {
            found = rtr_post_op_vlan_l3_only_proc(&rec);
        } else {
            found = router_encap(&rec, f->tables);
            if (found != 1) found = rtr_post_op_vlan_switch_encap(&rec);
        }
        if (found == 1) {
            rec.vlans_found = true;
            changed = true;
        }
        if (rec.far_is_router && aggr_tables && rec.far_intf_index >= 0) {
            /* The far interface's own row: an invalid handle when the router has no such row,
             * which ends the fix-up as a missing attribute does. */
            EtsT_Obj_Handle intf_row = Ets_Obj_Invalid_Get(nullptr);
            if (f->tables.intf_get()) Ets_Topo_Child_Get(&intf_row, f->tables.intf.get(), ETSC_OBJTYPE_ROW, rec.far_intf_index);
            rtr_post_op_aggr_row_proc(switch_h, far, intf_row, rec.switch_port_index, f->name.c_str(), &channels);
        }
        sw.links.push_back(std::move(rec));
    }
    if (changed && Ets_Obj_Attr_Exists(switch_h, "VLAN Parameters")) rtr_core_switch_vlan_attrs_set(switch_h, &sw);
    free_handle_list(&links);
}

int32_t row_encap(RtrT_Post_Op_Vlan_Link *link, EtsT_Obj_Handle row) noexcept;

/* A far end named as its interface: a VLAN interface gives its VLAN identifier, an aggregate
 * interface its own encapsulation; any other name (a BVI) gives nothing. */
int32_t named_port_encap(RtrT_Post_Op_Vlan_Link *link, far_tables &tables) noexcept {
    const char *name = link->far_port_name.c_str();
    rtr_handle_guard vlans;
    if (Ets_Obj_Attr_Get(link->far_node_h, "IP Routing Parameters [0].VLAN Interfaces", vlans.out()) == 1) {
        const int32_t r = rtr_attrs_intf_name_match_row_num_get(vlans.get(), name);
        if (r >= 0) {
            EtsT_Obj_Handle row{};
            Ets_Topo_Child_Get(&row, vlans.get(), ETSC_OBJTYPE_ROW, r);
            int32_t id = 0;
            if (Ets_Obj_Invalid(row) || rtr_network_symbol_is(row, "Status", "Shutdown") ||
                Ets_Obj_Attr_Get(row, "VLAN Identifier", &id) != 1 || id < 1 || id > 4095)
                return 0;
            link->vlan_ids.push_back(id);
            return 1;
        }
    }
    if (!tables.aggr_get()) return 0;
    int32_t r = rtr_attrs_intf_name_match_row_num_get(tables.aggr.get(), name);
    /* A subinterface of an aggregate ("Port-channel1.10") stands for the aggregate's row: its own
     * VLAN and those of all its subinterfaces, the native one first. */
    if (r < 0) {
        const std::string_view full(name);
        const size_t dot = full.rfind('.');
        if (dot == std::string_view::npos || dot == 0) return 0;
        try {
            r = rtr_attrs_intf_name_match_row_num_get(tables.aggr.get(), std::string(full.substr(0, dot)).c_str());
        } catch (...) {
            return 0;
        }
    }
    if (r < 0) return 0;
    EtsT_Obj_Handle row{};
    Ets_Topo_Child_Get(&row, tables.aggr.get(), ETSC_OBJTYPE_ROW, r);
    return Ets_Obj_Invalid(row) ? 0 : row_encap(link, row);
}

int32_t router_encap(RtrT_Post_Op_Vlan_Link *link, far_tables &tables) noexcept {
    if (!link->far_is_router) return 0;
    if (link->far_intf_index < 0) return link->far_port_name.empty() ? 0 : named_port_encap(link, tables);
    if (!tables.intf_get()) return 0;
    EtsT_Obj_Handle row{};
    Ets_Topo_Child_Get(&row, tables.intf.get(), ETSC_OBJTYPE_ROW, link->far_intf_index);
    if (Ets_Obj_Invalid(row)) return 0;
    /* A member of an aggregate names its aggregate; a row whose aggregation parameters are
     * "None" or name no aggregate is an interface of its own. */
    char aggr_name[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (!rtr_network_symbol_is(row, "Aggregation Parameters", "None") &&
        Ets_Obj_Attr_Get(row, "Aggregation Parameters.Aggregate Interface", aggr_name) == 1 && aggr_name[0] != '\0') {
        if (!tables.aggr_get()) return 0;
        int32_t r = rtr_attrs_intf_name_match_row_num_get(tables.aggr.get(), aggr_name);
        if (r < 0) return 0;
        Ets_Topo_Child_Get(&row, tables.aggr.get(), ETSC_OBJTYPE_ROW, r);
        if (Ets_Obj_Invalid(row)) return 0;
    }
    return row_encap(link, row);
}

/* The encapsulations of one interface row (an interface or an aggregate): its own VLAN and those
 * of its subinterfaces, the native one first. */
int32_t row_encap(RtrT_Post_Op_Vlan_Link *link, EtsT_Obj_Handle row) noexcept {
    rtr_handle_guard subs_t;
    if (rtr_network_symbol_is(row, "Status", "Shutdown")) return 0;
    int32_t result = 0;
    int32_t id = 0;
    if (row_vlan_id(row, &id)) {
        link->vlan_ids.push_back(id);
        result = 1;
    }
    if (Ets_Obj_Attr_Get(row, "Subinterface Information", subs_t.out()) == 1) {
        const int32_t n = Ets_Topo_Child_Count_Get(subs_t.get(), ETSC_OBJTYPE_ROW);
        for (int32_t i = 0; i < n; ++i) {
            EtsT_Obj_Handle sub{};
            Ets_Topo_Child_Get(&sub, subs_t.get(), ETSC_OBJTYPE_ROW, i);
            if (Ets_Obj_Invalid(sub) || rtr_network_symbol_is(sub, "Status", "Shutdown")) continue;
            if (!row_vlan_id(sub, &id)) continue;
            int32_t native = 0;
            if (Ets_Obj_Attr_Get(sub, "Layer 2 Mappings.Native VLAN", &native) != 1) native = 0;
            if (native != 0) {
                link->native_vlan = id;
                link->vlan_ids.insert(link->vlan_ids.begin(), id);
            } else {
                link->vlan_ids.push_back(id);
            }
            result = 1;
        }
    }
    return result;
}

} // namespace

bool rtr_network_symbol_is(EtsT_Obj_Handle h, const char *path, const char *symbol) noexcept {
    char buf[128] = "";
    if (!Ets_Obj_Attr_Symbol_Get(h, path, buf)) return false;
    return std::strcmp(buf, symbol) == 0;
}

int32_t rtr_core_link_conn_info_parse(const char *switch_name, const char *tx_a, const char *tx_b, int32_t *intf_num,
                                      int32_t *port_num, std::string *far_port_name, const char *far_node) noexcept {
    *intf_num = -1;
    *port_num = -1;
    if (!switch_name || !tx_a || !tx_b) return 0;
    /* Each end is cut after the node name it is known to carry: the switch's at the end that
     * starts with it, the far node's at the other. */
    std::string_view node_a, port_a, node_b, port_b;
    const bool a_named_switch = split_transmitter(tx_a, switch_name, &node_a, &port_a) && node_a == switch_name;
    if (!split_transmitter(tx_a, a_named_switch ? switch_name : far_node, &node_a, &port_a) ||
        !split_transmitter(tx_b, a_named_switch ? far_node : switch_name, &node_b, &port_b))
        return 0;
    if (port_a == "NONE" || port_b == "NONE") return 0;
    const bool a_is_switch = node_a == switch_name;
    const std::string_view sw_port = a_is_switch ? port_a : port_b;
    const std::string_view far_port = a_is_switch ? port_b : port_a;
    size_t us = sw_port.rfind('_');
    size_t fus = far_port.rfind('_');
    if (us == std::string_view::npos) return 0;
    *port_num = text_int(sw_port.data() + us + 1);
    if (far_port_name) far_port_name->clear();
    if (fus == std::string_view::npos) {
        /* The far end is a port named as its interface (a VLAN, BVI or aggregate interface): it
         * has no row index; the procedures find it by name. */
        if (far_port.empty()) {
            *port_num = -1;
            return 0;
        }
        try {
            if (far_port_name) far_port_name->assign(far_port);
        } catch (...) {
            *port_num = -1;
            return 0;
        }
        return 1;
    }
    const int32_t last = text_int(far_port.data() + fus + 1);
    size_t further = far_port.rfind('_', fus == 0 ? std::string_view::npos : fus - 1);
    if (fus == 0) further = std::string_view::npos;
    int32_t intf = last;
    if (further != std::string_view::npos) {
        const char *after = far_port.data() + further + 1;
        if (a_is_switch || (*after >= '0' && *after <= '9')) intf = text_int(after);
    }
    *intf_num = intf;
    return 1;
}

int32_t rtr_core_link_conn_info_get(EtsT_Obj_Handle link_h, const char *switch_name, int32_t *intf_num, int32_t *port_num,
                                    std::string *far_port_name, const char *far_node) noexcept {
    char tx_a[ETSC_ATTR_TEXT_MAX + 1] = "";
    char tx_b[ETSC_ATTR_TEXT_MAX + 1] = "";
    *intf_num = -1;
    *port_num = -1;
    if (!Ets_Obj_Attr_Get(link_h, "transmitter a", tx_a) || !Ets_Obj_Attr_Get(link_h, "transmitter b", tx_b)) return 0;
    return rtr_core_link_conn_info_parse(switch_name, tx_a, tx_b, intf_num, port_num, far_port_name, far_node);
}

int32_t rtr_post_op_vlan_router_encap(RtrT_Post_Op_Vlan_Link *link) noexcept {
    FIN("rtr_post_op_vlan_router_encap (vlan_link_ptr)");
    far_tables tables(link->far_node_h);
    return router_encap(link, tables);
}

int32_t rtr_post_op_vlan_switch_encap(RtrT_Post_Op_Vlan_Link *link) noexcept {
    FIN("rtr_post_op_vlan_switch_encap (vlan_link_ptr)");
    if (!link->far_has_switch_ports) return 0;
    rtr_handle_guard ports_t, vlan_t, sup_t;
    if (Ets_Obj_Attr_Get(link->far_node_h, "Switch Port Configuration", ports_t.out()) != 1) return 0;
    EtsT_Obj_Handle row{};
    Ets_Topo_Child_Get(&row, ports_t.get(), ETSC_OBJTYPE_ROW, link->far_intf_index);
    if (Ets_Obj_Invalid(row) || rtr_network_symbol_is(row, "Status", "Disabled")) return 0;
    if (Ets_Obj_Attr_Get(row, "VLAN Parameters", vlan_t.out()) != 1) return 0;
    if (Ets_Obj_Attr_Get(vlan_t.get(), "Supported VLANs", sup_t.out()) != 1) return 0;
    const int32_t n = Ets_Topo_Child_Count_Get(sup_t.get(), ETSC_OBJTYPE_ROW);
    if (n <= 0) return 0;
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle v{};
        Ets_Topo_Child_Get(&v, sup_t.get(), ETSC_OBJTYPE_ROW, i);
        if (Ets_Obj_Invalid(v) || rtr_network_symbol_is(v, "Identifier (VID)", "Default")) continue;
        int32_t id = 0;
        if (Ets_Obj_Attr_Get(v, "Identifier (VID)", &id) == 1 && id >= 1 && id <= 4095) link->vlan_ids.push_back(id);
    }
    return 1;
}

int32_t rtr_post_op_vlan_l3_only_proc(RtrT_Post_Op_Vlan_Link *link) noexcept {
    FIN("rtr_post_op_vlan_l3_only_proc (vlan_link_ptr)");
    if (!link->far_is_router) return 0;
    rtr_handle_guard vlan_t;
    if (Ets_Obj_Attr_Get(link->far_node_h, "IP Routing Parameters [0].VLAN Interfaces", vlan_t.out()) != 1) return 0;
    const int32_t n = Ets_Topo_Child_Count_Get(vlan_t.get(), ETSC_OBJTYPE_ROW);
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle row{};
        Ets_Topo_Child_Get(&row, vlan_t.get(), ETSC_OBJTYPE_ROW, i);
        if (Ets_Obj_Invalid(row) || rtr_network_symbol_is(row, "Status", "Shutdown")) continue;
        int32_t id = 0;
        if (Ets_Obj_Attr_Get(row, "VLAN Identifier", &id) == 1) link->vlan_ids.push_back(id);
    }
    return n > 0 ? 1 : 0;
}

extern "C" void rtr_core_network_vlan_attrs_set(void) noexcept {
    FIN("rtr_core_network_vlan_attrs_set ()");
    EtsT_Obj_Handle model{};
    Ets_Model_Current_Get(&model, 0);
    const int32_t n = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE);
    const int32_t collapse = Rtr_Core_Get_Collapse_Clouds_Type();
    RtrT_Post_Op_Cloud_Collections clouds;
    far_nodes fars;
    for (int32_t i = 0; i < n; ++i) {
        EtsT_Obj_Handle node{};
        Ets_Topo_Object_Get(&node, model, ETSC_OBJTYPE_NODE, i);
        if (Ets_Obj_Invalid(node) || !node_is_post_import(node)) continue;
        if (node_is_switch(node)) switch_process(node, fars);
        else if (collapse == 1 || collapse == 2) rtr_core_cloud_candidate_test(node, collapse, &clouds);
    }
    rtr_core_clouds_collapse(model, collapse, &clouds);
}
