// The release of a device, its router description and its interfaces with everything hung on
// them: every record family's records, texts and lists. It knows every family, so it lives at
// the top.
#include "core/rtr_address.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_extended_attr.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_internal.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "core/rtr_mpls_intf.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_srp.h"
#include "core/rtr_text.h"
#include "dci_perf.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "mgmt/rtr_edm_common.h"
#include "mpls/rtr_mpls_records.h"
#include "multicast/rtr_mc_intf.h"
#include "qos/rtr_qos_interface.h"
#include "routing/rtr_routing_records.h"
#include "security/rtr_security_records.h"
#include "voip/rtr_voip_config.h"
#include "vos.h"

// Releases the description and what it owns, then the struct itself; a null `d` is a no-op.
// Device-wide protocol records go first, then the interfaces, then routes, policies, filters and
// the feature records. The pointer comes in by value, so the caller's copy still holds the old
// address afterwards: a caller that keeps the device must reset its reference, as the firewall
// context and virtual router releases do before they call Rtr_Device_Destroy. A new owning field
// in the description needs its release here, and a field that merely refers to a record owned
// elsewhere must not get one.
void Rtr_Description_Destroy(RtrT_Router_Desc *d) noexcept {
    FIN("Rtr_Description_Destroy (rtr_desc_ptr)");
    if (!d) return;
    // The protocol instances go before the interfaces, so the per-interface protocol records
    // released later through Rtr_Interface_Destroy must not follow a reference back into these
    // instances.
    rtr_list_destroy_clear<RtrT_OSPF_Instance>(&d->ospf_instance_lptr, Rtr_OSPF_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_IGRP_Instance>(&d->igrp_instance_lptr, Rtr_IGRP_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_ISIS_Instance>(&d->isis_instance_lptr, Rtr_ISIS_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_RIP_Instance>(&d->rip_instance_lptr, Rtr_RIP_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_EIGRP_Process>(&d->eigrp_process_lptr, Rtr_EIGRP_Process_Destroy);
    /* The interfaces are destroyed through the owning lists only; the views are released
     * without their elements, so every interface goes exactly once. */
    rtr_list_destroy_clear<RtrT_Interface>(&d->interfaces_lptr, Rtr_Interface_Destroy);
    prg_list_destroy(d->physical_intf_lptr, 0);
    prg_list_destroy(d->loopback_intf_lptr, 0);
    prg_list_destroy(d->tunnel_intf_lptr, 0);
    // prg_list_destroy gets the list pointer by value and cannot reset the field, so the three
    // views are cleared by hand; rtr_list_destroy_clear gets the field's address instead.
    d->physical_intf_lptr = d->loopback_intf_lptr = d->tunnel_intf_lptr = nullptr;
    // This is a second owning list beside `interfaces_lptr`. An interface may be on one of the two
    // but not on both, or it would be destroyed twice.
    rtr_list_destroy_clear<RtrT_Interface>(&d->vt_intf_lptr, Rtr_Interface_Destroy);
    /* A default-gateway route on the static-route list goes with the list; one that only this
     * reference holds (the plugins' form for a default gateway that is no configured route)
     * would otherwise leak. */
    if (d->default_gateway_ptr) {
        // Ownership is decided by address, not by content. With routes R1 and R2 on the list and
        // the gateway pointing at R2, `listed` becomes true and R2 is left for the list's release;
        // a gateway route with the same values but its own address stays unlisted and is destroyed
        // here.
        bool listed = false;
        for (RtrT_Static_Route *route : rtr_list_of<RtrT_Static_Route>(d->static_route_lptr))
            if (route == d->default_gateway_ptr) listed = true;
        // This has to run while the static-route list is intact: once the list is released there
        // is nothing left to compare with, and a listed gateway could no longer be told from a
        // separate one.
        if (!listed) Rtr_Static_Route_Destroy(d->default_gateway_ptr);
    }
    // Cleared in both cases: the route is either already gone or about to go with the static-route
    // list.
    d->default_gateway_ptr = nullptr;
    /* The second routing module's default gateway is a route of its own, on no list. */
    rtr_record_destroy_clear(&d->nd_default_gateway_ptr, Rtr_Static_Route_Destroy);
    rtr_list_destroy_clear<RtrT_Static_Route>(&d->static_route_lptr, Rtr_Static_Route_Destroy);
    rtr_text_list_destroy(&d->default_network_lptr);
    rtr_record_destroy_clear(&d->bgp_ptr, Rtr_BGP_Destroy);
    rtr_record_destroy_clear(&d->mpls_ptr, Rtr_MPLS_Instance_Destroy);
    rtr_record_destroy_clear(&d->ldp_vpn_ptr, Rtr_LDP_VPN_Destroy);
    rtr_list_destroy_clear<RtrT_BGP_VPN_Instance>(&d->bgp_vpn_lptr, Rtr_BGP_VPN_Instance_Destroy);
    rtr_record_destroy_clear(&d->rsvp_ptr, Rtr_RSVP_Instance_Destroy);
    rtr_list_destroy_clear<RtrT_Policy>(&d->policy_lptr, Rtr_Policy_Destroy);
    rtr_list_destroy_clear<RtrT_Policy_Damping_Template>(&d->damping_template_lptr, Rtr_Policy_Damping_Template_Destroy);
    /* The route-policy writer consumes the record; one it never reached would leak. */
    rtr_record_destroy_clear(&d->route_policy_ptr, Rtr_Route_Policy_Destroy);
    rtr_list_destroy_clear<RtrT_Firewall_Filter>(&d->firewall_filter_lptr, Rtr_Firewall_Filter_Destroy);
    rtr_list_destroy_clear<RtrT_Community_List>(&d->community_list_lptr, Rtr_Community_List_Destroy);
    rtr_list_destroy_clear<RtrT_Ext_Community_List>(&d->ext_community_list_lptr, Rtr_Ext_Community_List_Destroy);
    rtr_list_destroy_clear<RtrT_AS_Path_List>(&d->as_path_list_lptr, Rtr_AS_Path_List_Destroy);
    rtr_list_destroy_clear<RtrT_Packet_Filter>(&d->packet_filter_lptr, Rtr_Packet_Filter_Destroy);
    rtr_list_destroy_clear<RtrT_Prefix_Filter>(&d->prefix_filter_lptr, Rtr_Prefix_Filter_Destroy);
    rtr_record_destroy_clear(&d->qos_ptr, Rtr_QoS_Destroy);
    rtr_text_list_destroy(&d->config_info_lptr);
    // Map classes the pre-parse state did not take over (a device refused before loading).
    Rtr_Description_FR_Map_Classes_Destroy(d->fr_map_class_lptr);
    // The release above received the list by value, so the field is reset separately.
    d->fr_map_class_lptr = nullptr;
    // The loop runs over the addresses of the fields, not over their values, because rtr_text_free
    // takes a `char **`.
    for (char **text : {&d->import_source_file, &d->second_source_file, &d->ot_source_file, &d->node_name, &d->hostname,
                        &d->platform_series, &d->chassis_type})
        rtr_text_free(text);
    rtr_record_destroy_clear(&d->dns_ptr, Rtr_DNS_Destroy);
    rtr_record_destroy_clear(&d->legacy_sb_ptr, Rtr_Legacy_SB_Instance_Destroy);
    rtr_record_destroy_clear(&d->legacy_tb_ptr, Rtr_Legacy_TB_Instance_Destroy);
    rtr_record_destroy_clear(&d->dlsw_group_ptr, Rtr_DLSW_Group_Destroy);
    rtr_record_destroy_clear(&d->rsrb_group_ptr, Rtr_RSRB_Group_Destroy);
    rtr_record_destroy_clear(&d->ipsec_ptr, Rtr_IPSec_Security_Destroy);
    rtr_record_destroy_clear(&d->nat_ptr, Rtr_NAT_Instance_Destroy);
    rtr_record_destroy_clear(&d->pix_ptr, Rtr_PIX_Instance_Destroy);
    // The release can nest from here: each firewall context may own a device with a description of
    // its own, which comes back through Rtr_Description_Destroy. That ends only because ownership
    // forms a tree; a context device must not refer to this same description.
    rtr_record_destroy_clear(&d->pix_fwsm_ptr, Rtr_PIX_FWSM_Instance_Destroy);
    // Takes the whole description rather than one record, so it must run while `d` is still
    // allocated.
    Rtr_VoIP_Configuration_Destroy(d);
    rtr_record_destroy_clear(&d->mc_ptr, Rtr_MC_Destroy);
    rtr_record_destroy_clear(&d->ipx_ptr, Rtr_IPX_Destroy);
    for (char **text : {&d->reserved_text_1, &d->os_version, &d->rd_base}) rtr_text_free(text);
    rtr_list_destroy_clear<RtrT_Fate_Sharing_Group>(&d->fate_sharing_lptr, Rtr_Description_Fate_Sharing_Group_Destroy);
    rtr_record_destroy_clear(&d->cc_ptr, Rtr_CC_Destroy);
    rtr_text_list_destroy(&d->forwarding_policy_lptr);
    rtr_text_free(&d->reserved_text_2);
    rtr_text_free(&d->reserved_text_3);
    rtr_server_load_balancing_destroy(d->slb_ptr);
    rtr_list_destroy_clear<RtrT_VRRP_Tracked_Interface>(&d->vrrp_tracked_intf_lptr, Rtr_VRRP_Tracked_Interface_Destroy);
    rtr_list_destroy_clear<RtrT_Vfi>(&d->vfi_lptr, Rtr_Vfi_Destroy);
    rtr_list_destroy_clear<RtrT_Pwire_Class>(&d->pwire_class_lptr, Rtr_Pwire_Class_Destroy);
    rtr_list_destroy_clear<RtrT_L2TP_Control_Channel>(&d->l2tp_cc_lptr, RtrT_L2TP_Control_Channel_Destroy);
    rtr_list_destroy_clear<RtrT_VPN_Cross_Connect_Group>(&d->vpn_xc_group_lptr, Rtr_VPN_Cross_Connect_Group_Destroy);
    rtr_list_destroy_clear<RtrT_Interface_HSRP_Operational_Data>(&d->hsrp_oper_data_lptr,
                                                                 Rtr_Interface_HSRP_Operational_Data_Destroy);
    Rtr_Desc_IPv4_Config_Destroy(d->ipv4_config_ptr);
    // Nests in the same way as the firewall contexts: the virtual routers on this record are
    // devices, and their descriptions are destroyed before the devices are.
    Rtr_Netscreen_Parameters_Destroy(d->netscreen_params_ptr);
    rtr_record_destroy_clear(&d->netscreen_vr_ptr, Rtr_Nscr_Virtual_Router_Destroy);
    prg_mem_free(d->vt_mapping_intf_name);
    rtr_record_destroy_clear(&d->services_ptr, Rtr_Services_Destroy);
    /* The vendor text is a copy the device record's setter made: nothing else releases it. */
    prg_mem_free(d->vendor_name);
    // Must stay last, since the releases above read their pointers out of `d`. This is also why
    // fields passed by value, such as `slb_ptr` or `vendor_name`, need no reset.
    prg_mem_free(d);
}

// Releases one interface with its texts, protocol records and address lists; it is the element
// callback for both owning interface lists of the description. It does not unlink the interface
// from any list, so the views that also hold it must be dropped without touching their elements.
// `parent_or_subintfs` has two meanings chosen by `kind`: a logical subinterface holds its parent
// there, other kinds a list of subinterfaces. For a subinterface the field is left alone, as
// freeing it as a list would corrupt the parent. The parent may even be gone already, so it must
// not be read here.
void Rtr_Interface_Destroy(RtrT_Interface *intf) noexcept {
    FIN("Rtr_Interface_Destroy (intf_ptr)");
    if (!intf) return;
    prg_mem_free(intf->name);
    prg_mem_free(intf->description);
    prg_mem_free(intf->creation_port_type);
    prg_mem_free(intf->vrf_sitemap);
    // These are the interface's own protocol records, separate from the device-wide instances on
    // the description's lists.
    Rtr_Interface_EIGRP_Destroy(intf->eigrp_ptr);
    Rtr_Interface_IGRP_Destroy(intf->igrp_ptr);
    Rtr_Interface_RIP_Destroy(intf->rip_ptr);
    Rtr_Interface_ISIS_Destroy(intf->isis_ptr);
    Rtr_Interface_OSPF_Destroy(intf->ospf_ptr);
    Rtr_Interface_MPLS_Destroy(intf->mpls_ptr);
    prg_mem_free(intf->vrf_name);
    Rtr_Interface_RSVP_Destroy(intf->rsvp_ptr);
    Rtr_Interface_LDP_Destroy(intf->ldp_ptr);
    if (intf->nhrp_ptr) Rtr_Interface_NHRP_Destroy(intf->nhrp_ptr);
    if (intf->hsrp_ptr) Rtr_Interface_HSRP_Destroy(intf->hsrp_ptr);
    Rtr_Interface_SRP_Destroy(intf->srp_ptr);
    if (intf->ethch_ptr) Rtr_Interface_EtherChannel_Destroy(intf->ethch_ptr);
    // rtr_list_destroy_with takes the list by value and leaves the field as it was, which is
    // enough here because the interface itself is freed at the end.
    rtr_list_destroy_with<RtrT_Address>(intf->address_lptr, Rtr_Address_Destroy);
    rtr_list_destroy_with<RtrT_Address>(intf->alt_address_lptr, Rtr_Address_Destroy);
    if (intf->qos_ptr) Rtr_QoS_Interface_Destroy(intf->qos_ptr);
    Rtr_Interface_Tunnel_Params_Destroy(intf->tunnel_params_ptr);
    intf->tunnel_params_ptr = nullptr;
    if (intf->security_ptr) Rtr_Interface_Security_Destroy(intf->security_ptr);
    prg_mem_free(intf->in_filter_override_name);
    prg_mem_free(intf->out_filter_override_name);
    if (intf->nat_ptr) Rtr_NAT_Interface_Destroy(intf->nat_ptr);
    if (intf->pix_ptr) Rtr_PIX_Interface_Destroy(intf->pix_ptr);
    if (intf->bgp_vpls_ptr) Rtr_Interface_BGP_VPLS_Destroy(intf->bgp_vpls_ptr);
    Rtr_LDP_VPN_Interface_Destroy(intf->ldp_vpn_ptr);
    // Another interface is referred to by name here, as in `backup_intf_name`. Only the text is
    // owned, so the order in which the interfaces are destroyed does not matter for these
    // references.
    prg_mem_free(intf->unnumbered_intf_name);
    prg_mem_free(intf->encapsulation);
    if (intf->mc_ptr) Rtr_Interface_MC_Destroy(intf->mc_ptr);
    prg_mem_free(intf->out_filter_name);
    prg_mem_free(intf->in_filter_name);
    prg_mem_free(intf->reserved_text);
    Rtr_Switch_Management_Interface_Destroy(intf->switch_mgmt_ptr);
    prg_mem_free(intf->firewall_intf_name);
    prg_mem_free(intf->security_zone);
    Rtr_Interface_Nscr_Destroy(intf->nscr_ptr);
    prg_mem_free(intf->helper_address);
    rtr_list_destroy_with<RtrT_Interface_Protocol_MTU>(intf->protocol_mtu_lptr, rtr_interface_protocol_mtu_destroy);
    if (intf->vrrp_ptr) Rtr_Interface_VRRP_Destroy(intf->vrrp_ptr);
    prg_mem_free(intf->vt_mapping);
    prg_mem_free(intf->backup_intf_name);
    prg_mem_free(intf->alias_info);
    /* The subinterface list (never the subinterfaces, which the description destroys) goes
     * with its parent: nothing uses it afterwards. */
    if (intf->kind != RTRC_INTF_LOGICAL_SUBINTERFACE) prg_list_destroy(static_cast<PrgT_List *>(intf->parent_or_subintfs), 0);
    prg_mem_free(intf);
}

// Releases the device record but not its router description: a caller that owns one destroys it
// first and clears the reference, as the description cannot be reached through the device
// afterwards. `destroy_common` tells whether the common management record goes too. A firewall
// context passes 1 and gives it up, while a NetScreen virtual router passes 0 because that record
// belongs to someone else.
void Rtr_Device_Destroy(RtrT_Device *device_ptr, int destroy_common) noexcept {
    FIN("Rtr_Device_Destroy (device_ptr, destroy_common)");
    if (!device_ptr) return;
    rtr_list_destroy_with<RtrT_Extended_Attr>(device_ptr->extended_attr_list, Rtr_Extended_Attr_Destroy);
    prg_mem_free(device_ptr->reserved_block_1);
    // Only the exact value 1 releases the record; any other value, even a nonzero one, leaves it
    // to its owner.
    if (destroy_common == 1 && device_ptr->edm_common_ptr) Rtr_Edm_Common_Destroy(device_ptr->edm_common_ptr);
    prg_mem_free(device_ptr->reserved_block_2);
    prg_mem_free(device_ptr->orig_hostname);
    rtr_list_destroy_with<RtrT_System_Info>(device_ptr->sys_info_list, Rtr_System_Info_Destroy);
    device_ptr->sys_info_list = nullptr;
    // The flag is 1 here, unlike the 0 used for the interface views: this list owns its elements,
    // so they go with it.
    prg_list_destroy(device_ptr->secondary_config_info_list, 1);
    Dci_Perf_Metrics_Node_Info_Destroy(device_ptr->perf_metrics);
    rtr_list_destroy_with<RtrT_Device_Companion_File>(device_ptr->companion_file_list, Rtr_Device_Companion_File_Destroy);
    prg_mem_free(device_ptr);
}
