/* Routed VLAN interfaces of router-switches ("IP Routing Parameters" -> "VLAN Interfaces") and
 * the protocol row locators that the VLAN, tunnel, BVI and aggregate writers share: each appends
 * the interface's row to the table it is given and hands it to the protocol's row writer. */
#include <cstring>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "mpls/rtr_mpls_records.h"
#include "routing/ospf_writer.h"
#include "routing/rip_writer.h"
#include "run/intf_kind_writers.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"
#include "vpn/vpn_writers.h"

namespace {

/* Appends a row named after the interface; false when the table is invalid. */
bool rtr_attrs_named_row_append(EtsT_Obj_Handle table_h, const RtrT_Interface *intf, EtsT_Obj_Handle *row) noexcept {
    *row = rtr_attrs_row_append(table_h);
    // `*row` is assigned in either case, but it is usable only when the result is true. Naming
    // happens here so that the protocol writers below can be given a row that is already
    // identified.
    if (Ets_Obj_Invalid(*row)) return false;
    rtr_attrs_config_interface_name(*row, Rtr_Interface_Name_Get(intf));
    return true;
}

/* The VLAN mapping record of the interface, NULL unless its encapsulation is VLAN. */
RtrT_Interface_Layer2_Mappings *rtr_attrs_vlan_mapping(RtrT_Interface *intf) noexcept {
    // The encapsulation test matters because the callers read a VLAN identifier from the record,
    // which is meant only for VLAN encapsulation. Callers need just one null test for both a
    // missing record and another encapsulation.
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf);
    return l2 && Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) == RTRC_LAYER2_ENCAP_VLAN ? l2 : nullptr;
}

} // namespace

// The append stands last in the chain of tests on purpose. Evaluation stops at the first failure,
// so a router with no IGRP instance or an interface without settings does not leave a named but
// empty row in the table. The functions below keep the same order.
void rtr_run_intf_config_tunnel_interface_IGRP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept {
    const RtrT_Interface_IGRP *igrp = Rtr_Interface_Settings_IGRP_Access(intf);
    EtsT_Obj_Handle row;
    if (!d || prg_list_size(d->igrp_instance_lptr) == 0 || !igrp || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_run_intf_config_interface_IGRP(row, d, igrp, Rtr_Interface_Name_Get(intf));
}

// Nothing here depends on the kind of interface. The table handle alone decides where the row
// lands: the tunnel code passes eigrp_tunnel_h, the VLAN code eigrp_vlan_h.
void rtr_run_intf_config_tunnel_vlan_interface_EIGRP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h,
                                                     RtrT_Interface *intf) noexcept {
    const RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Access(intf);
    EtsT_Obj_Handle row;
    if (!d || prg_list_size(d->eigrp_process_lptr) == 0 || !eigrp || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_run_intf_config_interface_EIGRP(row, eigrp, intf);
}

// The name is passed to the RIP writer as well, although the row already carries it, because the
// writer receives the settings and not the interface.
void rtr_run_intf_config_tunnel_vlan_interface_RIP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept {
    const RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(intf);
    EtsT_Obj_Handle row;
    if (!d || prg_list_size(d->rip_instance_lptr) == 0 || !rip || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_attrs_config_interface_RIP(row, d, rip, Rtr_Interface_Name_Get(intf));
}

// Despite its name, this also serves VLAN interfaces, which pass ospf_vlan_h. The IGRP and IS-IS
// functions are shared in the same way.
void rtr_run_intf_config_tunnel_interface_OSPF(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept {
    RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(intf);
    EtsT_Obj_Handle row;
    if (!d || prg_list_size(d->ospf_instance_lptr) == 0 || !ospf || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_attrs_config_interface_OSPF(row, d, ospf, Rtr_Interface_Name_Get(intf));
}

// The value of `running` does not affect whether a row is appended. With an instance on the router
// and settings on the interface, a row appears even for 0, and the row writer receives that 0.
void rtr_run_intf_config_tunnel_interface_ISIS(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf,
                                               int32_t running) noexcept {
    const RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Access(intf);
    EtsT_Obj_Handle row;
    if (!d || prg_list_size(d->isis_instance_lptr) == 0 || !isis || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_run_intf_config_interface_ISIS(row, d, isis, Rtr_Interface_Name_Get(intf), running);
}

// The router side is tested through its single MPLS record, as there is no list of instances to
// count. Without that record no row is appended.
void rtr_run_intf_config_tunnel_vlan_interface_MPLS(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept {
    const RtrT_Interface_MPLS *mpls = Rtr_Interface_Settings_MPLS_Access(intf);
    EtsT_Obj_Handle row;
    if (!d || !d->mpls_ptr || !mpls || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_run_intf_config_interface_MPLS(row, mpls);
}

// The descriptor is accepted to match the sibling functions but not read. The interface's LDP
// settings alone decide, so a null descriptor is no obstacle here.
void rtr_run_intf_config_tunnel_vlan_interface_LDP(RtrT_Router_Desc *, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept {
    const RtrT_Interface_LDP *ldp = Rtr_Interface_Settings_LDP_Access(intf);
    EtsT_Obj_Handle row;
    if (!ldp || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_run_intf_config_interface_LDP(row, ldp);
}

// Like MPLS, this needs both a router-level record and interface settings before a row is added.
void rtr_run_intf_config_tunnel_vlan_interface_RSVP(RtrT_Router_Desc *d, EtsT_Obj_Handle table_h, RtrT_Interface *intf) noexcept {
    const RtrT_Interface_RSVP *rsvp = Rtr_Interface_Settings_RSVP_Access(intf);
    EtsT_Obj_Handle row;
    if (!d || !d->rsvp_ptr || !rsvp || !rtr_attrs_named_row_append(table_h, intf, &row)) return;
    rtr_run_intf_config_interface_RSVP(row, rsvp);
}

// Administrative and operational state are separate cells, so an interface can show "Active" and
// "Down" together. A shutdown result other than 1 reads as "Active".
void rtr_run_intf_config_vlan_interface_status(EtsT_Obj_Handle row, const RtrT_Interface *intf_ptr) noexcept {
    /* Operational status 1 is down, 2 up; any other leaves the cell. */
    static constexpr const char *kOperational[] = {"Down", "Up"};
    // The 1 passed to symbol_of is the status that maps to the first entry of the array, so status
    // 2 picks index 2 - 1 = 1, which is "Up".
    rtr_row(row)
        .symbol("Status", Rtr_Interface_Is_Shutdown(intf_ptr) == 1 ? "Shutdown" : "Active")
        .symbol_of("Operational Status", Rtr_Interface_Operational_Status_Get(intf_ptr), 1, kOperational);
}

// Writes nothing unless the interface has a VLAN mapping, which leaves both cells as the row had
// them. The native VLAN flag is read from the same record as the identifier.
void rtr_run_intf_config_vlan_identifier(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    RtrT_Interface_Layer2_Mappings *l2 = rtr_attrs_vlan_mapping(intf_ptr);
    if (!l2) return;
    const int vlan = Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2);
    rtr_row(row).integer("VLAN Identifier", static_cast<int32_t>(vlan)).enabled_if("Native VLAN", l2->native_vlan);
}

void rtr_run_intf_config_vlan_interface_layer2_mappings(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    rtr_run_intf_config_vlan_identifier(row, intf_ptr);
}

// Finds the load balancer's client VLAN entry that matches this interface's VLAN identifier. With
// client entries for VLANs 10 and 20, an interface mapped to 20 returns the second, and one mapped
// to 30 returns null. The caller in this file uses the result only as a yes or no.
const void *rtr_run_intf_LB_Client_Vlan_From_VlanIfc_Get(const RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr) noexcept {
    if (!rtr_desc || !rtr_desc->slb_ptr || !rtr_desc->slb_ptr->client_vlan_lptr) return nullptr;
    RtrT_Interface_Layer2_Mappings *l2 = rtr_attrs_vlan_mapping(intf_ptr);
    if (!l2) return nullptr;
    const int vlan = Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(l2);
    // Without this test, an interface with -1 as its identifier could match a client entry that
    // also holds -1.
    if (vlan == -1) return nullptr;
    // Null list entries are passed over, and the first match ends the search, so a later duplicate
    // of the same VLAN has no effect.
    for (const RtrT_SLB_Client_Vlan *client : rtr_list_of<const RtrT_SLB_Client_Vlan>(rtr_desc->slb_ptr->client_vlan_lptr))
        if (client && client->vlan == vlan) return client;
    return nullptr;
}

// VLAN interfaces share the physical interface's HSRP path. Only the cache and the interface are
// passed, so the main row is not available to it.
void rtr_run_intf_config_vlan_interface_HSRP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    rtr_run_intf_config_physical_interface_HSRP(cache, intf_ptr);
}

// Uses the same checks and appending functions as the tunnel version, with the VLAN tables of the
// cache. It adds HSRP, VRRP and LDP VPN, while firewall rows are left to
// rtr_run_intf_config_vlan_interface.
void rtr_run_intf_config_vlan_interface_routing_protocols(RtrT_Attrs_IP_H *k, EtsT_Obj_Handle row, RtrT_Router_Desc *d,
                                                          RtrT_Interface *intf) noexcept {
    FIN("rtr_run_intf_config_vlan_interface_routing_protocols (k, row, d, intf)");
    // Only the three protocols inside this block depend on a non-zero status. OSPF and the rest
    // are checked in either state.
    if (Rtr_Interface_Status_Get(intf) != 0) {
        const RtrT_Address_Value address = rtr_run_intf_primary_value(intf);
        if (rtr_run_intf_config_interface_running_IGRP_check(row, d, intf, address))
            rtr_run_intf_config_tunnel_interface_IGRP(d, k->igrp_vlan_h, intf);
        if (rtr_run_intf_config_interface_running_EIGRP_check(row, d, intf, address))
            rtr_run_intf_config_tunnel_vlan_interface_EIGRP(d, k->eigrp_vlan_h, intf);
        if (rtr_run_intf_config_interface_running_RIP_check(row, intf))
            rtr_run_intf_config_tunnel_vlan_interface_RIP(d, k->rip_vlan_h, intf);
    }
    if (rtr_run_intf_config_interface_running_OSPF_check(row, intf))
        rtr_run_intf_config_tunnel_interface_OSPF(d, k->ospf_vlan_h, intf);
    // The check supplies an argument and not a condition, so the call is made even when IS-IS is
    // not running.
    rtr_run_intf_config_tunnel_interface_ISIS(d, k->isis_vlan_h, intf,
                                              rtr_run_intf_config_interface_running_ISIS_check(row, d, intf));
    if (rtr_run_intf_config_interface_running_MPLS_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_MPLS(d, k->mpls_vlan_h, intf);
    if (rtr_run_intf_config_interface_running_LDP_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_LDP(d, k->ldp_vlan_h, intf);
    if (rtr_run_intf_config_interface_running_RSVP_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_RSVP(d, k->rsvp_vlan_h, intf);
    if (rtr_run_intf_config_interface_running_HSRP_check(intf) == 1) rtr_run_intf_config_vlan_interface_HSRP(k, intf);
    // VRRP has no VLAN table of its own in the cache: the handle is the same vrrp_intf_info_h that
    // subinterfaces use, together with its flag.
    if (rtr_run_intf_config_interface_running_VRRP_check(intf) == 1)
        Rtr_Attrs_Config_Vlan_Interface_VRRP(k->vrrp_flag, k->vrrp_intf_info_h, intf);
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(d);
    if (rtr_run_intf_config_interface_ldp_vpn_check(intf)) rtr_attrs_config_non_subinterface_LDP_VPN(intf, node);
    Rtr_Attrs_Config_Non_Subinterface_Multicast(intf, node);
}

// Fills the main row and then the interface's entries elsewhere. Unlike the tunnel and
// subinterface versions, it does not look at skip_row, so a row is written whatever that field
// holds.
void rtr_run_intf_config_vlan_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                        EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_vlan_interface (cache, rtr_desc, intf_ptr, row)");
    if (!cache || !intf_ptr || Ets_Obj_Attr_Exists(row, "Address") != 1) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_vlan_interface_status(row, intf_ptr);
    rtr_run_intf_config_interface_mtus(row, intf_ptr);
    rtr_run_intf_config_interface_description(row, Rtr_Interface_Description_Get(intf_ptr));
    rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf_ptr, Rtr_Interface_Primary_IP_Address_Get(intf_ptr));
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(row, intf_ptr);
    // Needs the layer 2 mapping record and not the interface's name, so a VLAN interface without
    // such a record gets no identifier here.
    rtr_run_intf_config_vlan_identifier(row, intf_ptr);
    rtr_run_intf_config_interface_metric_information(row, rtr_desc, intf_ptr);
    // Set before the branch below so that both sides start from it. For a load balancer client
    // VLAN the routing checks are not run, and the HSRP call is not given this row, so that branch
    // leaves "None" in place.
    rtr_row(row).text("Routing Protocol(s)", "None");
    // A client VLAN of the load balancer gets HSRP alone. All other VLAN interfaces take the full
    // set of protocol checks, which includes HSRP, so the two branches must stay exclusive or HSRP
    // would be written twice.
    if (rtr_run_intf_LB_Client_Vlan_From_VlanIfc_Get(rtr_desc, intf_ptr)) {
        if (rtr_run_intf_config_interface_running_HSRP_check(intf_ptr) == 1)
            rtr_run_intf_config_vlan_interface_HSRP(cache, intf_ptr);
    } else {
        rtr_run_intf_config_vlan_interface_routing_protocols(cache, row, rtr_desc, intf_ptr);
    }
    // From here on the steps apply to both branches, so a client VLAN still gets its security,
    // NAT, firewall, filter and policy entries.
    rtr_attrs_config_vlan_interface_security(cache, intf_ptr);
    /* Address translation names its inside and outside interfaces, whatever their kind. */
    if (rtr_run_intf_config_interface_nat_check(intf_ptr)) rtr_run_intf_config_physical_interface_nat(cache, intf_ptr);
    /* The VLAN interfaces of a firewall module named with "nameif" are its firewall interfaces. */
    if (rtr_run_intf_config_interface_pix_check(intf_ptr)) rtr_run_intf_config_physical_interface_pix(cache, intf_ptr);
    rtr_run_intf_config_vlan_interface_layer2_mappings(row, intf_ptr);
    rtr_run_intf_config_interface_packet_filter(row, intf_ptr);
    rtr_run_intf_config_interface_policy_routing(row, intf_ptr);
    rtr_run_intf_config_interface_vrf_name(row, intf_ptr);
    rtr_run_intf_config_interface(row, intf_ptr);
}
