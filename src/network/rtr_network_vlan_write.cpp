/* Writing an inferred switch's port table ("Switch Port Configuration") and VLAN table
 * ("VLAN Parameters") from the VLANs its links carry. */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "attrs/rtr_attrs.h"
#include "ets_topo.h"
#include "network/rtr_network_vlan.h"
#include "vos.h"

namespace {

struct table_guard {
    EtsT_Obj_Handle h{};
    ~table_guard() { rtr_attrs_safe_Ets_Obj_Destroy(h); }
};

/* Appends one row for `id` to a supported-VLAN table and returns it. */
EtsT_Obj_Handle vlan_row_add(EtsT_Obj_Handle table_h, int32_t *row_count, int32_t id) noexcept {
    ++*row_count;
    Ets_Obj_Attr_Set(table_h, "count", *row_count);
    EtsT_Obj_Handle row{};
    Ets_Topo_Child_Get(&row, table_h, ETSC_OBJTYPE_ROW, *row_count - 1);
    if (id >= 1 && id <= 4095) Ets_Obj_Attr_Set(row, "Identifier (VID)", id);
    char name[32];
    std::snprintf(name, sizeof name, "VLAN %d", id);
    Ets_Obj_Attr_Set(row, "Name", name);
    return row;
}

/* Writes one port row from a link's ids and collects them into the switch-wide ids. */
void port_set_supported_vlans(EtsT_Obj_Handle port_h, RtrT_Post_Op_Vlan_Link *link,
                              std::vector<int32_t> *switch_ids) noexcept {
    table_guard sup;
    const bool have_table = Ets_Obj_Attr_Get(port_h, "VLAN Parameters.Supported VLANs", &sup.h) == 1;
    std::vector<int32_t> &ids = link->vlan_ids;
    if (link->far_is_router && std::find(ids.begin(), ids.end(), 1) == ids.end()) ids.insert(ids.begin(), 1);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    int32_t rows = 0;
    bool untagged = false;
    for (int32_t id : ids) {
        if (have_table) {
            EtsT_Obj_Handle row = vlan_row_add(sup.h, &rows, id);
            const char *tag = "Send Untagged";
            if (link->far_is_router) {
                if (link->native_vlan != 0 && link->native_vlan == id) {
                    untagged = true;
                } else {
                    tag = "Send Tagged";
                }
            }
            Ets_Obj_Attr_Symbol_Set(row, "Tagging", tag);
        } else {
            ++rows;
            if (link->far_is_router && link->native_vlan != 0 && link->native_vlan == id) untagged = true;
        }
        switch_ids->push_back(id);
    }
    if (link->far_is_router || rows != 1) {
        Ets_Obj_Attr_Symbol_Set(port_h, "VLAN Parameters.Port Type", untagged ? "Hybrid" : "Trunk");
        Ets_Obj_Attr_Symbol_Set(port_h, "VLAN Parameters.Port VLAN Identifier (PVID)", "Not Configured");
    } else {
        Ets_Obj_Attr_Symbol_Set(port_h, "VLAN Parameters.Port Type", "Access");
        Ets_Obj_Attr_Set(port_h, "VLAN Parameters.Port VLAN Identifier (PVID)", ids.front());
    }
    if (have_table && !ids.empty()) Ets_Obj_Attr_Set_Compound(port_h, "VLAN Parameters.Supported VLANs", sup.h);
}

} // namespace

void rtr_core_switch_vlan_attrs_set(EtsT_Obj_Handle switch_h, RtrT_Post_Op_Vlan_Switch *sw) noexcept {
    FIN("rtr_core_switch_vlan_attrs_set (switch_handle, vlan_switch_ptr)");
    std::vector<int32_t> switch_ids;
    table_guard ports, vlan_params, sup;
    if (Ets_Obj_Attr_Get(switch_h, "Switch Port Configuration", &ports.h) == 1) {
        const int32_t n_ports = Ets_Topo_Child_Count_Get(ports.h, ETSC_OBJTYPE_ROW);
        for (RtrT_Post_Op_Vlan_Link &link : sw->links) {
            /* A port index outside the table touches nothing. */
            if (link.switch_port_index < 0 || link.switch_port_index >= n_ports) continue;
            EtsT_Obj_Handle port{};
            Ets_Topo_Child_Get(&port, ports.h, ETSC_OBJTYPE_ROW, link.switch_port_index);
            if (Ets_Obj_Invalid(port)) continue;
            port_set_supported_vlans(port, &link, &switch_ids);
        }
        Ets_Obj_Attr_Set_Compound(switch_h, "Switch Port Configuration", ports.h);
    }
    if (Ets_Obj_Attr_Get(switch_h, "VLAN Parameters", &vlan_params.h) != 1) return;
    Ets_Obj_Attr_Symbol_Set(vlan_params.h, "Scheme", "Port-Based VLAN");
    std::sort(switch_ids.begin(), switch_ids.end());
    switch_ids.erase(std::unique(switch_ids.begin(), switch_ids.end()), switch_ids.end());
    if (Ets_Obj_Attr_Get(vlan_params.h, "Supported VLANs", &sup.h) == 1 && !switch_ids.empty()) {
        int32_t rows = 0;
        for (int32_t id : switch_ids) vlan_row_add(sup.h, &rows, id);
        Ets_Obj_Attr_Set_Compound(vlan_params.h, "Supported VLANs", sup.h);
    }
    Ets_Obj_Attr_Set_Compound(switch_h, "VLAN Parameters", vlan_params.h);
}
