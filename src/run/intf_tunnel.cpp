/* Tunnel interfaces: the appended row of "IP Routing Parameters" -> "Tunnel Interfaces", its
 * "Tunnel Information" (source, destination, mode, GRE options, passengers, VRF, multipoint
 * destinations) and the tunnel's rows in the protocols' "Tunnel Interfaces" tables. */
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "routing/routing_writers.h"
#include "run/intf_kind_writers.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

// Returns null for a code with no name here, such as 0 or 6 to 8. The caller passes the result
// straight to the "Tunnel Mode" cell, so adding a mode only needs a new case whose text matches a
// symbol of that cell.
const char *rtr_attrs_tunnel_mode_symbol(int32_t mode) noexcept {
    switch (mode) {
    case 1:
        return "GRE";
    case 2:
        return "mGRE";
    case 3:
        return "IP-IP";
    case 4:
        return "IPv6 (6to4)";
    case 5:
        return "IPSec";
    case 9:
        return "L2TPv3 (Multipoint)";
    default:
        return nullptr;
    }
}

} // namespace

void rtr_run_intf_config_interface_tunnel_multipoint_dest_set(EtsT_Obj_Handle info_row,
                                                              const RtrT_Interface_Tunnel_Params *params) noexcept {
    /* One row per destination; one without both addresses keeps its row as the model made it. */
    rtr_attrs_sub_table_fill<const RtrT_Interface_Tunnel_Multipoint_Dest>(
        info_row, "Multipoint Tunnel Destinations", params->multipoint_dest_lptr, rtr_bad_row::skip,
        [](const RtrT_Interface_Tunnel_Multipoint_Dest *dest, rtr_row &row) {
            // Both addresses are required together, so a row never shows a tunnel address without
            // the physical address it maps to, or the reverse.
            if (!dest->tunnel_address_str || !dest->physical_address_str) return;
            row.text("Tunnel Address", dest->tunnel_address_str).text("Tunnel Physical Address", dest->physical_address_str);
        });
}

// Fills the "Tunnel Information" compound of the interface's row. An interface without tunnel
// parameters, or a null one, leaves the compound alone.
void rtr_run_intf_config_interface_tunnel_params(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_tunnel_params (row, intf_ptr)");
    const RtrT_Interface_Tunnel_Params *p = intf_ptr ? intf_ptr->tunnel_params_ptr : nullptr;
    if (!p) return;
    rtr_attrs_compound info(row, "Tunnel Information");
    if (!info.ok()) return;
    rtr_row r(info.row());
    // Both forms of the source share one cell. The interface name wins when both are given, and
    // the address is used only without a name. An address of 0 counts as not set and leaves the
    // cell as it was.
    if (p->src_intf_name) r.text("Tunnel Source", p->src_intf_name);
    else if (p->src_address != 0) r.dotted("Tunnel Source", p->src_address);
    if (p->dest_address != 0) r.dotted("Tunnel Destination", p->dest_address);
    // Mode, key and TTL are handed over without a test of their values, unlike the addresses
    // above, where 0 means nothing is written.
    r.symbol("Tunnel Mode", rtr_attrs_tunnel_mode_symbol(p->mode))
        .integer("GRE Tunnel Key", p->gre_key)
        .integer("Time-to-live (TTL)", p->ttl);
    // Only the enabled state is written. When the option is off, the cell keeps what the row
    // already had.
    if (p->gre_sequence) r.symbol("GRE Sequence Datagrams", "Enabled");
    if (p->gre_checksum) r.symbol("GRE Tunnel Checksum", "Enabled");
    r.texts_joined("Passenger Protocol(s)", p->passenger_proto_lptr).text("VRF Name", p->vrf_name);
    // The destinations form a table nested inside the compound, so this needs the compound's row
    // handle and not `row`.
    rtr_run_intf_config_interface_tunnel_multipoint_dest_set(r.handle(), p);
}

// Follows the subinterface version check by check, but passes each writer a tunnel table handle
// from the cache. The writers shown for those tables append a row, so one pass per interface is
// expected.
void rtr_run_intf_config_tunnel_interface_routing_protocols(RtrT_Attrs_IP_H *k, EtsT_Obj_Handle row, RtrT_Router_Desc *d,
                                                            RtrT_Interface *intf) noexcept {
    FIN("rtr_run_intf_config_tunnel_interface_routing_protocols (k, row, d, intf)");
    // As for subinterfaces, a status of 0 skips only IGRP, EIGRP and RIP.
    if (Rtr_Interface_Status_Get(intf) != 0) {
        const RtrT_Address_Value address = rtr_run_intf_primary_value(intf);
        if (rtr_run_intf_config_interface_running_IGRP_check(row, d, intf, address))
            rtr_run_intf_config_tunnel_interface_IGRP(d, k->igrp_tunnel_h, intf);
        if (rtr_run_intf_config_interface_running_EIGRP_check(row, d, intf, address))
            rtr_run_intf_config_tunnel_vlan_interface_EIGRP(d, k->eigrp_tunnel_h, intf);
        if (rtr_run_intf_config_interface_running_RIP_check(row, intf))
            rtr_run_intf_config_tunnel_vlan_interface_RIP(d, k->rip_tunnel_h, intf);
    }
    if (rtr_run_intf_config_interface_running_OSPF_check(row, intf))
        rtr_run_intf_config_tunnel_interface_OSPF(d, k->ospf_tunnel_h, intf);
    // Called for every tunnel, with the check's result passed on as `running` rather than used as
    // a condition.
    rtr_run_intf_config_tunnel_interface_ISIS(d, k->isis_tunnel_h, intf,
                                              rtr_run_intf_config_interface_running_ISIS_check(row, d, intf));
    if (rtr_run_intf_config_interface_running_MPLS_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_MPLS(d, k->mpls_tunnel_h, intf);
    if (rtr_run_intf_config_interface_running_LDP_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_LDP(d, k->ldp_tunnel_h, intf);
    if (rtr_run_intf_config_interface_running_RSVP_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_RSVP(d, k->rsvp_tunnel_h, intf);
    // Firewall rows go to the general firewall interface table, which subinterfaces also use.
    // NetScreen rows go to a table of their own for tunnels.
    if (rtr_run_intf_config_interface_pix_check(intf)) rtr_run_intf_config_logical_interface_pix(k->firewall_intf_info_h, intf);
    if (rtr_run_intf_config_interface_netscreen_check(intf))
        rtr_run_intf_config_logical_interface_netscreen(k->nscr_tunnel_h, intf);
    Rtr_Attrs_Config_Non_Subinterface_Multicast(intf, rtr_attrs_desc_node_get(d));
}

// Writes one tunnel's main row, then its protocol, security, NAT and NHRP entries. A set skip_row
// stops everything here, while a skipped subinterface still gets its QoS, firewall and NAT rows.
void rtr_run_intf_config_tunnel_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                          EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_tunnel_interface (cache, rtr_desc, intf_ptr, row)");
    if (!cache || !intf_ptr || Ets_Obj_Attr_Exists(row, "Address") != 1 || intf_ptr->skip_row != 0) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_status(row, intf_ptr);
    rtr_run_intf_config_interface_mtus(row, intf_ptr);
    rtr_run_intf_config_interface_description(row, Rtr_Interface_Description_Get(intf_ptr));
    rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf_ptr, Rtr_Interface_Primary_IP_Address_Get(intf_ptr));
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(row, intf_ptr);
    rtr_run_intf_config_interface_metric_information(row, rtr_desc, intf_ptr);
    // Must precede the protocol step, whose checks take this row. That function does not set the
    // default itself, in contrast to the subinterface version, so a new caller has to write it
    // first.
    rtr_row(row).text("Routing Protocol(s)", "None");
    rtr_run_intf_config_tunnel_interface_routing_protocols(cache, row, rtr_desc, intf_ptr);
    rtr_attrs_config_tunnel_interface_security(cache, intf_ptr);
    /* Address translation names its inside and outside interfaces, whatever their kind. */
    if (rtr_run_intf_config_interface_nat_check(intf_ptr)) rtr_run_intf_config_physical_interface_nat(cache, intf_ptr);
    rtr_run_intf_config_interface_packet_filter(row, intf_ptr);
    rtr_run_intf_config_interface_policy_routing(row, intf_ptr);
    rtr_run_intf_config_interface_vrf_name(row, intf_ptr);
    rtr_run_intf_config_interface(row, intf_ptr);
    // Works on the compound inside `row`, so it does not depend on the protocol tables filled
    // above.
    rtr_run_intf_config_interface_tunnel_params(row, intf_ptr);
    rtr_attrs_config_tunnel_interface_NHRP(cache, rtr_desc, intf_ptr);
}
