/* Writing an inferred switch's port table ("Switch Port Configuration") and VLAN table
 * ("VLAN Parameters") from the VLANs its links carry; a link that found none of its own borrows
 * the VLANs of the far interfaces of the switch's other links that lie in its subnet. */
#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "attrs/attrs_row.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_handle_guard.h"
#include "ets_msg.h"
#include "ets_topo.h"
#include "network/rtr_network_messages.h"
#include "network/rtr_network_vlan.h"
#include "vos.h"

namespace {

/* Gives a supported-VLAN table `n` rows (n >= 1) as appending them one at a time would: its
 * first row stays as it was, the rest are the model's default rows. Two writes instead of one
 * per row. */
void vlan_rows_size(EtsT_Obj_Handle table_h, int32_t n) noexcept {
    rtr_attrs_rows_resize(table_h, 1);
    if (n > 1) rtr_attrs_rows_resize(table_h, n);
}

/* Writes row `index` of a supported-VLAN table sized by vlan_rows_size for `id` and returns it. */
EtsT_Obj_Handle vlan_row_write(EtsT_Obj_Handle table_h, int32_t index, int32_t id) noexcept {
    EtsT_Obj_Handle row{};
    Ets_Topo_Child_Get(&row, table_h, ETSC_OBJTYPE_ROW, index);
    char name[32] = "VLAN ";
    *std::to_chars(name + 5, name + sizeof name - 1, id).ptr = '\0';
    rtr_row(row).integer_in("Identifier (VID)", id, 1, 4095).text("Name", name);
    return row;
}

/* Writes one port row from a link's ids and collects them into the switch-wide ids. */
void port_set_supported_vlans(EtsT_Obj_Handle port_h, RtrT_Post_Op_Vlan_Link *link, std::vector<int32_t> *switch_ids) noexcept {
    rtr_handle_guard sup;
    const bool have_table = Ets_Obj_Attr_Get(port_h, "VLAN Parameters.Supported VLANs", sup.out()) == 1;
    std::vector<int32_t> &ids = link->vlan_ids;
    if (link->far_is_router && std::find(ids.begin(), ids.end(), 1) == ids.end()) ids.insert(ids.begin(), 1);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    int32_t rows = 0;
    bool untagged = false;
    if (have_table && !ids.empty()) vlan_rows_size(sup.get(), static_cast<int32_t>(ids.size()));
    for (int32_t id : ids) {
        if (have_table) {
            EtsT_Obj_Handle row = vlan_row_write(sup.get(), rows++, id);
            const char *tag = "Send Untagged";
            if (link->far_is_router) {
                if (link->native_vlan != 0 && link->native_vlan == id) {
                    untagged = true;
                } else {
                    tag = "Send Tagged";
                }
            }
            rtr_row(row).symbol("Tagging", tag);
        } else {
            ++rows;
            if (link->far_is_router && link->native_vlan != 0 && link->native_vlan == id) untagged = true;
        }
        switch_ids->push_back(id);
    }
    rtr_row port(port_h);
    if (link->far_is_router || rows != 1) {
        port.symbol("VLAN Parameters.Port Type", untagged ? "Hybrid" : "Trunk")
            .symbol("VLAN Parameters.Port VLAN Identifier (PVID)", "Not Configured");
    } else {
        port.symbol("VLAN Parameters.Port Type", "Access")
            .integer_always("VLAN Parameters.Port VLAN Identifier (PVID)", ids.front());
    }
    if (have_table && !ids.empty()) port.table("VLAN Parameters.Supported VLANs", sup.get());
}

void vlan_log(const char *text) noexcept { Ets_Msg_Info_Logged(0, text, "", ""); }

/* The address of an interface row that is up and addressed; false otherwise. */
bool row_address(EtsT_Obj_Handle row, RtrT_Address *out) noexcept {
    if (Ets_Obj_Invalid(row) || rtr_network_symbol_is(row, "Status", "Shutdown")) return false;
    char address[ETSC_ATTR_TEXT_MAX + 1] = "", mask[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (Ets_Obj_Attr_Get(row, "Address", address) != 1) return false;
    if (std::strcmp(address, "No IP Address") == 0 || std::strcmp(address, "Auto Assigned") == 0) return false;
    Ets_Obj_Attr_Get(row, "Subnet Mask", mask);
    return Rtr_Address_Parse(address, mask, out) == 1;
}

/* Calls `fn` with the row at `index` of a far node's interface table and, for routers (or
 * `all_subs`), with each of its subinterface rows. `missing` is logged when the table cannot be
 * read; false then. */
template <typename Fn>
bool far_rows_walk(const RtrT_Post_Op_Vlan_Link &link, bool all_subs, bool search, Fn fn) noexcept {
    rtr_handle_guard params, intf_t, subs;
    if (search) {
        const char *params_path = link.far_is_router ? "IP Routing Parameters" : "IP Host Parameters";
        if (Ets_Obj_Attr_Get(link.far_node_h, params_path, params.out()) != 1) {
            vlan_log(link.far_is_router ? RTR_MSG_VLAN_NO_IP_ROUTING : RTR_MSG_VLAN_NO_IP_HOST);
            return false;
        }
        EtsT_Obj_Handle row0{};
        Ets_Topo_Child_Get(&row0, params.get(), ETSC_OBJTYPE_ROW, 0);
        if (Ets_Obj_Attr_Get(row0, "Interface Information", intf_t.out()) != 1) {
            vlan_log(RTR_MSG_VLAN_NO_INTF_INFO);
            return false;
        }
    } else {
        const char *path =
            link.far_is_router ? "IP Routing Parameters [0].Interface Information" : "IP Host Parameters.Interface Information";
        if (Ets_Obj_Attr_Get(link.far_node_h, path, intf_t.out()) != 1) {
            vlan_log(RTR_MSG_VLAN_NO_INTF_INFO_ADDRESSES);
            return false;
        }
    }
    const int32_t n = Ets_Topo_Child_Count_Get(intf_t.get(), ETSC_OBJTYPE_ROW);
    if (link.far_intf_index < 0 || link.far_intf_index >= n) return false;
    EtsT_Obj_Handle row{};
    Ets_Topo_Child_Get(&row, intf_t.get(), ETSC_OBJTYPE_ROW, link.far_intf_index);
    if (Ets_Obj_Invalid(row)) return false;
    fn(row);
    if ((link.far_is_router || all_subs) && Ets_Obj_Attr_Get(row, "Subinterface Information", subs.out()) == 1)
        for (int32_t i = 0, m = Ets_Topo_Child_Count_Get(subs.get(), ETSC_OBJTYPE_ROW); i < m; ++i) {
            EtsT_Obj_Handle sub{};
            Ets_Topo_Child_Get(&sub, subs.get(), ETSC_OBJTYPE_ROW, i);
            if (!Ets_Obj_Invalid(sub)) fn(sub);
        }
    return true;
}

/* The VLANs that the far interfaces of the links that found VLANs carry, by the network value of
 * each VLAN interface's subnet (address AND mask). Built once per switch, so borrowing costs one
 * lookup per address instead of a walk over every other link. A row whose VLAN identifier is 1
 * is never lent, nor one that names no VLAN ("Default"): its subnet carries untagged traffic. */
std::unordered_multimap<uint32_t, int32_t> lendable_vlans(const RtrT_Post_Op_Vlan_Switch &sw) {
    std::unordered_multimap<uint32_t, int32_t> by_network;
    for (const RtrT_Post_Op_Vlan_Link &link : sw.links) {
        if (!link.vlans_found) continue;
        far_rows_walk(link, true, true, [&](EtsT_Obj_Handle row) {
            int32_t id = 0;
            if (rtr_network_symbol_is(row, "Layer 2 Mappings.VLAN Identifier", "Default")) return;
            if (Ets_Obj_Attr_Get(row, "Layer 2 Mappings.VLAN Identifier", &id) != 1) id = 0;
            RtrT_Address a{};
            if (id == 1 || id == 0 || !row_address(row, &a)) return;
            by_network.emplace(a.value & a.mask, id);
        });
    }
    return by_network;
}

/* Gives a link that found no VLANs of its own those of the lent subnets its far interface lies in. */
void link_borrow(RtrT_Post_Op_Vlan_Link &link, const std::unordered_multimap<uint32_t, int32_t> &lent) {
    if (lent.empty()) return;
    far_rows_walk(link, false, false, [&](EtsT_Obj_Handle row) {
        RtrT_Address a{};
        if (!row_address(row, &a)) return;
        auto range = lent.equal_range(a.value & a.mask);
        for (auto it = range.first; it != range.second; ++it)
            if (std::find(link.vlan_ids.begin(), link.vlan_ids.end(), it->second) == link.vlan_ids.end())
                link.vlan_ids.push_back(it->second);
    });
}

} // namespace

void rtr_core_switch_vlan_attrs_set(EtsT_Obj_Handle switch_h, RtrT_Post_Op_Vlan_Switch *sw) noexcept {
    FIN("rtr_core_switch_vlan_attrs_set (switch_handle, vlan_switch_ptr)");
    std::vector<int32_t> switch_ids;
    rtr_handle_guard ports, vlan_params, sup;
    if (Ets_Obj_Attr_Get(switch_h, "Switch Port Configuration", ports.out()) == 1) {
        const int32_t n_ports = Ets_Topo_Child_Count_Get(ports.get(), ETSC_OBJTYPE_ROW);
        std::unordered_multimap<uint32_t, int32_t> lent;
        bool lent_built = false;
        for (RtrT_Post_Op_Vlan_Link &link : sw->links) {
            if (!link.vlans_found) {
                if (!lent_built) lent = lendable_vlans(*sw);
                lent_built = true;
                link_borrow(link, lent);
            }
            /* A port index outside the table touches nothing. */
            if (link.switch_port_index < 0 || link.switch_port_index >= n_ports) continue;
            EtsT_Obj_Handle port{};
            Ets_Topo_Child_Get(&port, ports.get(), ETSC_OBJTYPE_ROW, link.switch_port_index);
            if (Ets_Obj_Invalid(port)) continue;
            port_set_supported_vlans(port, &link, &switch_ids);
        }
        rtr_row(switch_h).table("Switch Port Configuration", ports.get());
    }
    if (Ets_Obj_Attr_Get(switch_h, "VLAN Parameters", vlan_params.out()) != 1) return;
    rtr_row params(vlan_params.get());
    params.symbol("Scheme", "Port-Based VLAN");
    std::sort(switch_ids.begin(), switch_ids.end());
    switch_ids.erase(std::unique(switch_ids.begin(), switch_ids.end()), switch_ids.end());
    if (Ets_Obj_Attr_Get(vlan_params.get(), "Supported VLANs", sup.out()) == 1 && !switch_ids.empty()) {
        vlan_rows_size(sup.get(), static_cast<int32_t>(switch_ids.size()));
        int32_t rows = 0;
        for (int32_t id : switch_ids) vlan_row_write(sup.get(), rows++, id);
        params.table("Supported VLANs", sup.get());
    }
    rtr_row(switch_h).table("VLAN Parameters", vlan_params.get());
}
