/* The router attribute writing entry: builds the node handle cache, writes every interface,
 * the router-wide attributes of the "IP Routing Parameters" first row and the feature writers
 * of the other subsystems in their fixed order, then writes the cache back and releases it. */
#include <string>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "legacy/legacy_writers.h"
#include "mpls/mpls_writers.h"
#include "multicast/multicast_writers.h"
#include "qos/qos_writers.h"
#include "routing/routing_writers.h"
#include "run/intf_writers.h"
#include "run/msfc_writers.h"
#include "run/node_cache_writeback.h"
#include "run/pix_fwsm_writer.h"
#include "security/security_writers.h"
#include "voip/voip_writers.h"
#include "vos.h"
#include "vpn/vpn_writers.h"

namespace {

/* "Router ID": dotted text, or the symbol "Auto Assigned" for router ID 0. */
void rtr_attrs_config_router_id(rtr_row &row, RtrT_Address_Value router_id) noexcept {
    if (router_id == 0) {
        row.symbol("Router ID", "Auto Assigned");
        return;
    }
    char dotted[16];
    Rtr_Address_Value_To_String(router_id, dotted);
    row.text("Router ID", dotted);
}

/* "Forwarding Table Policies": the names joined by "," without blanks. */
void rtr_attrs_config_forwarding_policies(rtr_row &row, const PrgT_List *policy_lptr) noexcept {
    rtr_join names;
    names.null_elements = rtr_join::nulls::empty;
    names.write = rtr_join::written::list;
    row.texts_joined("Forwarding Table Policies", policy_lptr, names);
}

/* "Fate Sharing" rows with their address ranges. */
void rtr_attrs_config_fate_sharing(EtsT_Obj_Handle row_h, const PrgT_List *group_lptr) noexcept {
    /* An empty list (of groups, or of a group's ranges) still writes its table with no row. */
    rtr_attrs_sub_table_fill<const RtrT_Fate_Sharing_Group>(
        row_h, "Fate Sharing", group_lptr, rtr_bad_row::skip,
        [](const RtrT_Fate_Sharing_Group *group, rtr_row &row) {
            row.text("Group Name", group->group_name).text("VRF Name", group->vrf_name).integer_always("Cost", group->cost);
            rtr_attrs_sub_table_fill<const RtrT_Fate_Sharing_Address>(
                row.handle(), "Addresses", group->address_lptr, rtr_bad_row::skip,
                [](const RtrT_Fate_Sharing_Address *range, rtr_row &cells) {
                    cells.text(" From", range->from_str).text(" To", range->to_str);
                },
                rtr_empty_list::clear);
        },
        rtr_empty_list::clear);
}

/* "IPv4 Configurations": filled on a fetched copy, set back and released. */
void rtr_attrs_config_ipv4(EtsT_Obj_Handle row_h, const RtrT_Desc_IPv4_Config *ipv4) noexcept {
    if (!ipv4) return;
    rtr_attrs_compound comp(row_h, "IPv4 Configurations");
    if (!comp.ok()) return;
    rtr_row ipv4_row(comp.table());
    switch (ipv4->conflict_policy) {
    case 3:
        ipv4_row.symbol("Conflict Policy", "Static");
        break;
    case 2:
        ipv4_row.symbol("Conflict Policy", "Longest Prefix");
        break;
    case 1:
        ipv4_row.symbol("Conflict Policy", "Highest IP");
        break;
    default:
        break;
    }
    switch (ipv4->source_route_datagrams) {
    case 0:
        ipv4_row.symbol("Datagram with Source Route", "Discard");
        break;
    case 1:
        ipv4_row.symbol("Datagram with Source Route", "Do Not Discard");
        break;
    default:
        break;
    }
    ipv4_row.text("Virtual Address/Mask", ipv4->virtual_address);
    ipv4_row.real_in("Maximum Static Routes", static_cast<double>(ipv4->max_static_routes), 1.0);
}

/* The router-wide attributes, all on the cached "IP Routing Parameters" first row. */
void rtr_attrs_config_router_wide(RtrT_Router_Desc *rtr_desc, const RtrT_Attrs_IP_H &h) noexcept {
    rtr_row row(h.ip_row_h);
    rtr_attrs_config_router_id(row, rtr_desc->router_id);
    if (rtr_desc->as_number > 0) row.integer_always("Autonomous System Number", rtr_desc->as_number);
    rtr_attrs_config_forwarding_policies(row, rtr_desc->forwarding_policy_lptr);
    rtr_attrs_config_fate_sharing(h.ip_row_h, rtr_desc->fate_sharing_lptr);
    if (rtr_desc->static_routes_across_vrfs == 0) row.symbol("Static Routes Across VRFs", "Disabled");
    rtr_attrs_config_ipv4(h.ip_row_h, rtr_desc->ipv4_config_ptr);
    int32_t threshold = rtr_attrs_routing_max_paths_get(rtr_desc);
    if (threshold <= 0) threshold = rtr_desc->multipath_threshold;
    if (threshold != -1) row.integer_always("Multipath Routes Threshold", threshold);
    row.report_router(rtr_desc);
}

/* Sets the cached NetScreen tables back so that the NetScreen writer, which reads them from the
 * node, sees the interface rows written into them. */
void rtr_attrs_netscreen_set_back(const RtrT_Attrs_IP_H &h) noexcept {
    rtr_row(h.nscr_global_row_h).table("Interface Information", h.nscr_intf_info_h).table("Tunnel Interfaces", h.nscr_tunnel_h);
    rtr_row(h.nscr_row_h).table("Global Configurations", h.nscr_global_h);
    rtr_row(h.node_h).table("Netscreen Parameters", h.nscr_comp_h);
}

/* The feature writers of the other subsystems, in their fixed order. */
void rtr_attrs_config_features(RtrT_Router_Desc *d, RtrT_Attrs_IP_H *h) noexcept {
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(d);
    if (h->rip_flag) rtr_attrs_config_rip(d, h);
    if (h->igrp_flag) rtr_attrs_config_igrp(d, h);
    if (h->ospf_flag) rtr_attrs_config_ospf(d, h);
    if (h->bgp_flag) rtr_attrs_config_bgp(d, h);
    if (h->isis_flag) rtr_attrs_config_isis(d, h);
    rtr_attrs_config_eigrp(d, h);
    rtr_attrs_config_static_routing(d, h);
    rtr_attrs_config_as_path_lists(h->ip_row_h, d);
    rtr_attrs_config_community_lists(h->ip_row_h, d);
    rtr_attrs_config_ext_community_lists(h->ip_row_h, d);
    rtr_attrs_config_default_networks(d, h);
    rtr_attrs_config_default_gateway(d, h);
    rtr_attrs_config_mpls(d, h);
    rtr_attrs_config_rsvp(d, h);
    rtr_attrs_config_ldp(d, h);
    if (h->ipsec_flag) rtr_attrs_config_ipsec(d, h);
    Rtr_Attrs_Config_QoS(d, node);
    if (h->nat_flag) rtr_attrs_config_nat(d, h);
    if (h->firewall_flag) {
        rtr_attrs_config_pix(d, h);
        rtr_attrs_config_checkpoint(d, h);
    }
    if (d->pix_ptr && h->firewall_flag) rtr_attrs_config_pix_acls(d, h->firewall_comp_h);
    else rtr_attrs_config_extended_acls(d, h->ip_comp_h);
    if (h->pix_flag) rtr_attrs_config_pix_fwsm(d, h);
    if (h->nscr_flag && d->netscreen_params_ptr) {
        rtr_attrs_netscreen_set_back(*h);
        Rtr_Attrs_Config_Netscreen(d, node);
    }
    Rtr_Attrs_Config_Firewall_Filters(d, h->ip_row_h);
    if (h->vrf_flag || h->bgp_based_flag) rtr_attrs_config_vpn_instances(d, h);
    if (d->ldp_vpn_ptr) rtr_attrs_config_ldp_vpn(d->ldp_vpn_ptr, node);
    if (d->vfi_lptr) Rtr_Vfi_Attr_Set(d->vfi_lptr, node);
    if (d->pwire_class_lptr) Rtr_Pwire_Class_Attr_Set(d->pwire_class_lptr, node);
    if (d->l2tp_cc_lptr) RtrT_L2TP_Control_Channel_Attr_Set(d->l2tp_cc_lptr, node);
    if (d->vpn_xc_group_lptr) Rtr_Cross_Connect_Groups_Attr_Set(d->vpn_xc_group_lptr, node);
    if (d->cc_ptr) rtr_attrs_cc(d->cc_ptr, node);
    if (d->hsrp_oper_data_lptr) Rtr_HSRP_Operational_Data_Attr_Set(d->hsrp_oper_data_lptr, node);
    if (d->voip_configured) {
        if (rtr_attrs_config_voip_h323_gateway(d->h323_gateway_ptr, node) == 0) rtr_attrs_warn_1line(d, RTR_MSG_NO_H323_GATEWAY);
        rtr_attrs_config_voip_attrs(d, node);
    }
    rtr_attrs_config_dual_msfc_non_designated_attributes_set(d);
    rtr_attrs_config_msfc_attributes_set(d);
    rtr_attrs_config_redundancy_attributes_set(d);
    Rtr_Attrs_CSM_Set(d, node);
    rtr_attrs_config_prefix_filter_tables(d, h->ip_comp_h);
    rtr_attrs_config_routemaps(d, h->ip_comp_h);
    rtr_attrs_config_damping(d, h->ip_comp_h);
    rtr_attrs_config_route_policies(d, h->ip_comp_h);
    rtr_attrs_config_legacy_protocols(d, h);
    Rtr_Attrs_Config_Multicast(d, node);
    Rtr_Services_Config_Attrs(d, node);
}

} // namespace

void rtr_run_intf_interfaces_protocols_clear(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept {
    FIN("rtr_run_intf_interfaces_protocols_clear (ip_obj_h_info_ptr)");
    for (int32_t i = 0; i < ip_obj_h_info_ptr->intf_row_count; ++i) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, ip_obj_h_info_ptr->ip_intf_info_h, ETSC_OBJTYPE_ROW, i);
        rtr_row(row).text("Routing Protocol(s)", "None").symbol("Status", "Shutdown");
    }
}

void Rtr_Attrs_From_Description_Set(RtrT_Router_Desc *rtr_desc, void *, int32_t device_type) noexcept {
    FIN("Rtr_Attrs_From_Description_Set (rtr_desc, router_topo_ptr, device_type)");
    if (!rtr_desc) return;
    RtrT_Attrs_IP_H cache;
    if (rtr_attrs_IP_H_init(rtr_desc, &cache, device_type) == 0) return;
    rtr_run_intf_config_router_interfaces(rtr_desc, &cache, device_type);
    rtr_attrs_config_router_wide(rtr_desc, cache);
    rtr_attrs_config_features(rtr_desc, &cache);
    rtr_attrs_IP_H_reset(&cache, rtr_desc, RTRC_ATTRS_MODE_ROUTER);
    rtr_attrs_IP_H_destroy(&cache);
}

void rtr_attrs_config_os_type_version(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
