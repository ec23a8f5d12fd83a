/* Release of the node handle cache: every table, compound and row handle the cache holds, and
 * the row indexes of its interface tables. */
#include "attrs/attrs_cache.h"
#include "attrs/attrs_intf.h"
#include "attrs/attrs_warn.h"
#include "vos.h"

using H = RtrT_Attrs_IP_H;

namespace {

/* The slots the release hands back: every table handle of the router slots, whatever the
 * flags; rows and objects are released harmlessly, invalid slots skipped. The management and
 * security slots have their own release. The node-handle copy goes last. */
const EtsT_Obj_Handle H::*const kSlots[] = {
    &H::ip_comp_h,
    &H::ip_intf_info_h,
    &H::ip_aggregate_h,
    &H::ip_loopback_h,
    &H::ip_tunnel_h,
    &H::ip_vlan_h,
    &H::ip_bvi_h,
    &H::ip_service_h,
    &H::ip_static_routes_h,
    &H::ipsec_comp_h,
    &H::ipsec_info_h,
    &H::ipsec_intf_info_h,
    &H::ipsec_tunnel_h,
    &H::ipsec_vlan_h,
    &H::ipsec_aggregate_h,
    &H::ospf_comp_h,
    &H::ospf_processes_h,
    &H::ospf_intf_info_h,
    &H::ospf_aggregate_h,
    &H::ospf_loopback_h,
    &H::ospf_tunnel_h,
    &H::ospf_vlan_h,
    &H::ospf_bvi_h,
    &H::bgp_comp_h,
    &H::rip_process_params_h,
    &H::rip_comp_h,
    &H::rip_intf_info_h,
    &H::rip_aggregate_h,
    &H::rip_tunnel_h,
    &H::rip_vlan_h,
    &H::rip_bvi_h,
    &H::rip_service_h,
    &H::igrp_comp_h,
    &H::igrp_processes_h,
    &H::igrp_intf_info_h,
    &H::igrp_loopback_h,
    &H::igrp_tunnel_h,
    &H::igrp_vlan_h,
    &H::igrp_bvi_h,
    &H::igrp_aggregate_h,
    &H::eigrp_comp_h,
    &H::eigrp_intf_info_h,
    &H::eigrp_process_params_h,
    &H::eigrp_loopback_h,
    &H::eigrp_tunnel_h,
    &H::eigrp_vlan_h,
    &H::eigrp_bvi_h,
    &H::eigrp_aggregate_h,
    &H::isis_comp_h,
    &H::isis_processes_h,
    &H::isis_intf_info_h,
    &H::isis_loopback_h,
    &H::isis_tunnel_h,
    &H::isis_vlan_h,
    &H::isis_bvi_h,
    &H::isis_aggregate_h,
    &H::mpls_comp_h,
    &H::mpls_intf_info_h,
    &H::mpls_explicit_routes_h,
    &H::mpls_traffic_mapping_h,
    &H::mpls_tunnel_h,
    &H::mpls_vlan_h,
    &H::mpls_bvi_h,
    &H::mpls_aggregate_h,
    &H::rsvp_comp_h,
    &H::rsvp_intf_info_h,
    &H::rsvp_tunnel_h,
    &H::rsvp_vlan_h,
    &H::rsvp_bvi_h,
    &H::rsvp_aggregate_h,
    &H::ldp_comp_h,
    &H::ldp_intf_info_h,
    &H::ldp_tunnel_h,
    &H::ldp_vlan_h,
    &H::ldp_bvi_h,
    &H::ldp_aggregate_h,
    &H::ldp_loopback_h,
    &H::hsrp_comp_h,
    &H::vrrp_comp_h,
    &H::vrrp_intf_info_h,
    &H::ipx_comp_h,
    &H::rsrb_comp_h,
    &H::dlsw_comp_h,
    &H::nat_comp_h,
    &H::nat_intf_info_h,
    &H::firewall_comp_h,
    &H::firewall_intf_info_h,
    &H::vrf_comp_h,
    &H::bgp_based_comp_h,
    &H::bgp_based_row_h,
    &H::bgp_based_instances_h,
    &H::bgp_based_intf_info_h,
    &H::nhrp_comp_h,
    /* Also released here so that no fetched copy outlives the write: */
    &H::pix_comp_h,
    &H::nscr_comp_h,
    &H::nscr_global_h,
    &H::nscr_intf_info_h,
    &H::nscr_tunnel_h,
    &H::nhrp_tunnel_h,
    &H::tb_comp_h,
    &H::node_h,
};

} // namespace

void rtr_attrs_IP_H_destroy(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept {
    FIN("rtr_attrs_IP_H_destroy (ip_obj_h_info_ptr)");
    if (!ip_obj_h_info_ptr) return;
    rtr_attrs_intf_row_lookups_forget();
    /* A slot never filled is all-zero bytes and costs no call; any other is handed to the host's
     * release, which lets go of a live table copy and ignores a row, an installed node or a copy
     * released already (so no validity probe is needed first). */
    for (auto slot : kSlots) {
        const EtsT_Obj_Handle &h = ip_obj_h_info_ptr->*slot;
        if (!rtr_handle_is_none(h)) Ets_Obj_Destroy(h);
    }
}
