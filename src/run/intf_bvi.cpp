/* BVI interfaces ("IP Routing Parameters" -> "BVI Interfaces", with their bridge group, the
 * protocols' "BVI Interfaces" rows and their HSRP and VRRP groups) and carrier service interfaces ("Service Interfaces", with
 * their service identifiers and RIP rows). */
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_layer2.h"
#include "mpls/rtr_services_intf_params.h"
#include "routing/rip_writer.h"
#include "routing/routing_writers.h"
#include "run/intf_kind_writers.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "vos.h"

// Fills one table row for a bridged or a carrier service interface from its parsed settings, and
// adds the interface to the protocol tables whose handles the cache carries. Both entry functions
// take a row that already exists, write name, status and addresses, set the protocol cell to
// "None", and then hand the row to a routing step that checks protocols one by one. Protocol rows
// go to separate tables and are tied to the interface by its name. Bridge group, filter, policy
// and VRF cells follow the routing step. The bridge group is written only from mappings whose
// encapsulation is a bridge group.
void rtr_run_intf_config_bvi_interface_layer2_mappings(EtsT_Obj_Handle row, RtrT_Interface *intf_ptr) noexcept {
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf_ptr);
    // Missing mappings or another encapsulation leave "Bridge Group ID" as the row had it, so the
    // identifier is never read under an encapsulation where it would not be a bridge group.
    if (!l2 || Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) != RTRC_LAYER2_ENCAP_BRIDGE_GROUP) return;
    const int group = Rtr_Interface_Layer2_Mappings_Bridge_Identifier_Get(l2);
    rtr_row(row).integer("Bridge Group ID", static_cast<int32_t>(group));
}

// Runs each protocol's check and, where it passes, the matching writer on that protocol's BVI
// table. Status 0 holds back IGRP, EIGRP and RIP only; the steps from OSPF onward are still taken
// for such an interface. The checks for IGRP, EIGRP, RIP, OSPF and IS-IS are also handed the
// interface's own row.
void rtr_run_intf_config_bvi_interface_routing_protocols(RtrT_Attrs_IP_H *k, EtsT_Obj_Handle row, RtrT_Router_Desc *d,
                                                         RtrT_Interface *intf) noexcept {
    FIN("rtr_run_intf_config_bvi_interface_routing_protocols (k, row, d, intf)");
    if (Rtr_Interface_Status_Get(intf) != 0) {
        // Read once and shared by the IGRP and EIGRP checks, which decide with the primary
        // address; the RIP and OSPF checks take no address.
        const RtrT_Address_Value address = rtr_run_intf_primary_value(intf);
        if (rtr_run_intf_config_interface_running_IGRP_check(row, d, intf, address))
            rtr_run_intf_config_tunnel_interface_IGRP(d, k->igrp_bvi_h, intf);
        if (rtr_run_intf_config_interface_running_EIGRP_check(row, d, intf, address))
            rtr_run_intf_config_tunnel_vlan_interface_EIGRP(d, k->eigrp_bvi_h, intf);
        if (rtr_run_intf_config_interface_running_RIP_check(row, intf))
            rtr_run_intf_config_tunnel_vlan_interface_RIP(d, k->rip_bvi_h, intf);
    }
    if (rtr_run_intf_config_interface_running_OSPF_check(row, intf))
        rtr_run_intf_config_tunnel_interface_OSPF(d, k->ospf_bvi_h, intf);
    // Unlike its neighbours, the IS-IS writer is called whatever its check returns: the result
    // travels as the last argument and the writer has to deal with a 0.
    rtr_run_intf_config_tunnel_interface_ISIS(d, k->isis_bvi_h, intf,
                                              rtr_run_intf_config_interface_running_ISIS_check(row, d, intf));
    // From here the checks must return exactly 1; any other value skips the writer.
    if (rtr_run_intf_config_interface_running_MPLS_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_MPLS(d, k->mpls_bvi_h, intf);
    if (rtr_run_intf_config_interface_running_LDP_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_LDP(d, k->ldp_bvi_h, intf);
    if (rtr_run_intf_config_interface_running_RSVP_check(intf) == 1)
        rtr_run_intf_config_tunnel_vlan_interface_RSVP(d, k->rsvp_bvi_h, intf);
    /* A BVI is the routed interface of a bridged LAN: its HSRP and VRRP groups are rows of the
     * node's tables by its name, as a physical interface's are. */
    if (rtr_run_intf_config_interface_running_HSRP_check(intf) == 1) rtr_run_intf_config_physical_interface_HSRP(k, intf);
    if (rtr_run_intf_config_interface_running_VRRP_check(intf) == 1)
        Rtr_Attrs_Config_Physical_Interface_VRRP(k->vrrp_flag, k->vrrp_intf_info_h, intf);
    // Multicast is written on the device's node rather than through a handle in the cache, and no
    // check or status guards it here.
    Rtr_Attrs_Config_Non_Subinterface_Multicast(intf, rtr_attrs_desc_node_get(d));
}

void rtr_run_intf_config_bvi_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                       EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_bvi_interface (cache, rtr_desc, intf_ptr, row)");
    // The "Address" attribute serves as a test that the row belongs to an interface table; without
    // it nothing is written, neither here nor in the protocol tables.
    if (!cache || !intf_ptr || Ets_Obj_Attr_Exists(row, "Address") != 1) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_status(row, intf_ptr);
    rtr_run_intf_config_interface_mtus(row, intf_ptr);
    rtr_run_intf_config_interface_description(row, Rtr_Interface_Description_Get(intf_ptr));
    rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf_ptr, Rtr_Interface_Primary_IP_Address_Get(intf_ptr));
    // The primary address is already written above, so a list of one entry adds nothing; with two
    // or more the secondary addresses are written too.
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(row, intf_ptr);
    rtr_run_intf_config_interface_metric_information(row, rtr_desc, intf_ptr);
    // This default has to precede the routing step, whose checks receive the same row; set
    // afterwards, it would overwrite anything they put in this cell.
    rtr_row(row).text("Routing Protocol(s)", "None");
    rtr_run_intf_config_bvi_interface_routing_protocols(cache, row, rtr_desc, intf_ptr);
    /* Address translation names its inside and outside interfaces, whatever their kind. */
    if (rtr_run_intf_config_interface_nat_check(intf_ptr)) rtr_run_intf_config_physical_interface_nat(cache, intf_ptr);
    rtr_run_intf_config_bvi_interface_layer2_mappings(row, intf_ptr);
    rtr_run_intf_config_interface_packet_filter(row, intf_ptr);
    rtr_run_intf_config_interface_policy_routing(row, intf_ptr);
    rtr_run_intf_config_interface_vrf_name(row, intf_ptr);
    rtr_run_intf_config_interface(row, intf_ptr);
}

// Appends a RIP row named after the interface. Both the router's RIP instance and the interface's
// RIP settings are required, and they are tested before the append so that no row is left without
// settings: with an instance list of size 0 the table stays unchanged.
void rtr_run_intf_config_service_interface_RIP(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h,
                                               RtrT_Interface *intf_ptr) noexcept {
    const RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(intf_ptr);
    if (!rtr_desc || prg_list_size(rtr_desc->rip_instance_lptr) == 0 || !rip) return;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table_h);
    if (Ets_Obj_Invalid(row)) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_attrs_config_interface_RIP(row, rtr_desc, rip, Rtr_Interface_Name_Get(intf_ptr));
}

// Only RIP depends on the status: at 0 the RIP check is not even called, while VRRP is still
// considered.
void rtr_run_intf_config_service_interface_routing_protocols(RtrT_Attrs_IP_H *k, EtsT_Obj_Handle row, RtrT_Router_Desc *d,
                                                             RtrT_Interface *intf) noexcept {
    if (Rtr_Interface_Status_Get(intf) != 0 && rtr_run_intf_config_interface_running_RIP_check(row, intf))
        rtr_run_intf_config_service_interface_RIP(d, k->rip_service_h, intf);
    /* A service interface's VRRP groups get their row by the interface's name, as a physical
     * interface's do. */
    if (rtr_run_intf_config_interface_running_VRRP_check(intf) == 1)
        Rtr_Attrs_Config_Physical_Interface_VRRP(k->vrrp_flag, k->vrrp_intf_info_h, intf);
}

// Writes a narrower row than the BVI one: MTUs, metric information, address translation, bridge
// group, packet filter and policy routing are not written for a service interface.
void rtr_run_intf_config_service_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                           EtsT_Obj_Handle row) noexcept {
    FIN("rtr_run_intf_config_service_interface (cache, rtr_desc, intf_ptr, row)");
    if (!cache || !intf_ptr || Ets_Obj_Attr_Exists(row, "Address") != 1) return;
    rtr_attrs_config_interface_name(row, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_status(row, intf_ptr);
    rtr_run_intf_config_interface_description(row, Rtr_Interface_Description_Get(intf_ptr));
    rtr_attrs_config_interface_address_and_mask(row, rtr_desc, intf_ptr, Rtr_Interface_Primary_IP_Address_Get(intf_ptr));
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(row, intf_ptr);
    rtr_row(row).text("Routing Protocol(s)", "None");
    rtr_run_intf_config_service_interface_routing_protocols(cache, row, rtr_desc, intf_ptr);
    rtr_run_intf_config_interface_vrf_name(row, intf_ptr);
    /* Directed broadcast 0 drops, 1 forwards; unset leaves the cell. */
    static constexpr const char *kDirectedBroadcast[] = {"Drop", "Forward"};
    rtr_row(row).symbol_of("Interface Configurations.Directed Broadcast", intf_ptr->directed_broadcast, 0, kDirectedBroadcast);
    // An interface with no service record keeps both service cells as they were.
    if (const RtrT_Carrier_Service *svc = intf_ptr->service_ptr) {
        /* value_h is the service identifier, value_a the service type (0 IES, 1 VPRN). */
        static constexpr const char *kServiceType[] = {"IES", "VPRN"};
        rtr_row(row).integer("Service ID", svc->value_h).symbol_of("Service Type", svc->value_a, 0, kServiceType);
    }
}
