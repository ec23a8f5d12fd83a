/* Write-back of the node handle cache: every cached interface table goes back into its
 * protocol's compound (or that compound's first row), every compound back onto the node (or the
 * security-context row), "IP Routing Parameters" last. The release of every handle is
 * rtr_attrs_IP_H_destroy (attrs). */
#include "run/node_cache_writeback.h"
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_description.h"
#include "routing/rtr_policy.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

using H = RtrT_Attrs_IP_H;

/* Sets `table` back as `name` of `parent` unless the slot is invalid; a table marked `rows` only
 * when it holds at least one row (an emptied interface table that got no row stays as it was).
 * The rows are counted as the table's children: the same number its "count" gives, without
 * resolving a path, and 0 for a slot that holds no live copy. */
void rtr_attrs_set_back(EtsT_Obj_Handle parent, const char *name, EtsT_Obj_Handle table, bool rows = false) noexcept {
    if (rows) {
        if (Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW) < 1) return;
    } else if (Ets_Obj_Invalid(table)) {
        return;
    }
    rtr_row(parent).table(name, table);
}

/* The interface-kind tables of one protocol, set back with the rows rule. */
struct rtr_attrs_kind_table {
    const char *name;
    EtsT_Obj_Handle H::*slot;
};

template <size_t N>
void rtr_attrs_set_back_rows(const H &h, EtsT_Obj_Handle parent, const rtr_attrs_kind_table (&tables)[N]) noexcept {
    for (const rtr_attrs_kind_table &t : tables) rtr_attrs_set_back(parent, t.name, h.*t.slot, true);
}

/* The label of the description's local policy, NULL when it has none. */
const char *rtr_attrs_local_policy_label_get(const RtrT_Router_Desc *desc) noexcept {
    return desc->local_policy_ptr ? Rtr_Policy_Label_Get(desc->local_policy_ptr) : nullptr;
}

/* The interface tables of "IP Routing Parameters", its OS version (not of a security context)
 * and the local policy's label. */
void rtr_attrs_ip_tables_reset(const H &h, const RtrT_Router_Desc *rtr_desc_ptr, bool context) noexcept {
    rtr_attrs_set_back(h.ip_row_h, "Interface Information", h.ip_intf_info_h);
    rtr_attrs_set_back(h.ip_row_h, "Loopback Interfaces", h.ip_loopback_h);
    static const rtr_attrs_kind_table ip_tables[] = {
        {"Tunnel Interfaces", &H::ip_tunnel_h},   {"VLAN Interfaces", &H::ip_vlan_h},           {"BVI Interfaces", &H::ip_bvi_h},
        {"Service Interfaces", &H::ip_service_h}, {"Aggregate Interfaces", &H::ip_aggregate_h},
    };
    rtr_attrs_set_back_rows(h, h.ip_row_h, ip_tables);
    rtr_row row(h.ip_row_h);
    if (!context) row.text("OS Version", rtr_desc_ptr->os_version);
    row.text("Local Policy", rtr_attrs_local_policy_label_get(rtr_desc_ptr));
}

/* The routing protocols' tables and compounds: OSPF and RIP onto `routing_target` (the node, or
 * a security context's row), BGP, IGRP, EIGRP and IS-IS onto the node. */
void rtr_attrs_routing_tables_reset(const H &h, EtsT_Obj_Handle node, EtsT_Obj_Handle routing_target) noexcept {
    if (h.ospf_flag) {
        rtr_attrs_set_back(h.ospf_comp_h, "Interface Information", h.ospf_intf_info_h);
        rtr_attrs_set_back(h.ospf_comp_h, "Loopback Interfaces", h.ospf_loopback_h);
        static const rtr_attrs_kind_table tables[] = {
            {"Tunnel Interfaces", &H::ospf_tunnel_h}, {"VLAN Interfaces", &H::ospf_vlan_h}, {"BVI Interfaces", &H::ospf_bvi_h}};
        rtr_attrs_set_back_rows(h, h.ospf_comp_h, tables);
        rtr_attrs_set_back(h.ospf_row_h, "Aggregate Interfaces", h.ospf_aggregate_h, true);
        rtr_attrs_set_back(routing_target, "OSPF Parameters", h.ospf_comp_h);
    }
    if (h.rip_flag) {
        rtr_attrs_set_back(h.rip_row_h, "Interface Information", h.rip_intf_info_h);
        static const rtr_attrs_kind_table tables[] = {{"Tunnel Interfaces", &H::rip_tunnel_h},
                                                      {"VLAN Interfaces", &H::rip_vlan_h},
                                                      {"BVI Interfaces", &H::rip_bvi_h},
                                                      {"Service Interfaces", &H::rip_service_h},
                                                      {"Aggregate Interfaces", &H::rip_aggregate_h}};
        rtr_attrs_set_back_rows(h, h.rip_row_h, tables);
        rtr_attrs_set_back(routing_target, "RIP Parameters", h.rip_comp_h);
    }
    if (h.bgp_flag) rtr_attrs_set_back(node, "BGP Parameters", h.bgp_comp_h);
    if (h.igrp_flag) {
        rtr_attrs_set_back(h.igrp_row_h, "Interface Information", h.igrp_intf_info_h);
        rtr_attrs_set_back(h.igrp_row_h, "Loopback Interfaces", h.igrp_loopback_h, true);
        static const rtr_attrs_kind_table tables[] = {{"Tunnel Interfaces", &H::igrp_tunnel_h},
                                                      {"VLAN Interfaces", &H::igrp_vlan_h},
                                                      {"BVI Interfaces", &H::igrp_bvi_h},
                                                      {"Aggregate Interfaces", &H::igrp_aggregate_h}};
        rtr_attrs_set_back_rows(h, h.igrp_comp_h, tables);
        rtr_attrs_set_back(h.igrp_row_h, "Processes", h.igrp_processes_h);
        rtr_attrs_set_back(node, "IGRP Parameters", h.igrp_comp_h);
    }
    if (h.eigrp_flag == 1) {
        rtr_attrs_set_back(h.eigrp_row_h, "Interface Information", h.eigrp_intf_info_h);
        rtr_attrs_set_back(h.eigrp_row_h, "Loopback Interfaces", h.eigrp_loopback_h, true);
        static const rtr_attrs_kind_table tables[] = {{"Tunnel Interfaces", &H::eigrp_tunnel_h},
                                                      {"VLAN Interfaces", &H::eigrp_vlan_h},
                                                      {"BVI Interfaces", &H::eigrp_bvi_h},
                                                      {"Aggregate Interfaces", &H::eigrp_aggregate_h}};
        rtr_attrs_set_back_rows(h, h.eigrp_comp_h, tables);
        rtr_attrs_set_back(h.eigrp_row_h, "Process Parameters", h.eigrp_process_params_h);
        rtr_attrs_set_back(node, "EIGRP Parameters", h.eigrp_comp_h);
    }
    if (h.isis_flag) {
        rtr_attrs_set_back(h.isis_row_h, "Interface Information", h.isis_intf_info_h);
        rtr_attrs_set_back(h.isis_row_h, "Loopback Interfaces", h.isis_loopback_h, true);
        static const rtr_attrs_kind_table tables[] = {{"Tunnel Interfaces", &H::isis_tunnel_h},
                                                      {"VLAN Interfaces", &H::isis_vlan_h},
                                                      {"BVI Interfaces", &H::isis_bvi_h},
                                                      {"Aggregate Interfaces", &H::isis_aggregate_h}};
        rtr_attrs_set_back_rows(h, h.isis_comp_h, tables);
        rtr_attrs_set_back(h.isis_row_h, "Processes", h.isis_processes_h);
        rtr_attrs_set_back(node, "IS-IS Parameters", h.isis_comp_h);
    }
}

/* The label-switching protocols' tables and compounds: MPLS, RSVP, LDP. */
void rtr_attrs_mpls_tables_reset(const H &h, EtsT_Obj_Handle node) noexcept {
    if (h.mpls_flag) {
        rtr_attrs_set_back(h.mpls_row_h, "Interface Information", h.mpls_intf_info_h);
        static const rtr_attrs_kind_table tables[] = {{"Tunnel Interfaces", &H::mpls_tunnel_h},
                                                      {"VLAN Interfaces", &H::mpls_vlan_h},
                                                      {"BVI Interfaces", &H::mpls_bvi_h},
                                                      {"Aggregate Interfaces", &H::mpls_aggregate_h}};
        rtr_attrs_set_back_rows(h, h.mpls_comp_h, tables);
        rtr_attrs_set_back(node, "MPLS Parameters", h.mpls_comp_h);
    }
    if (h.rsvp_flag) {
        rtr_attrs_set_back(h.rsvp_row_h, "Interface Information", h.rsvp_intf_info_h);
        static const rtr_attrs_kind_table tables[] = {{"Tunnel Interfaces", &H::rsvp_tunnel_h},
                                                      {"VLAN Interfaces", &H::rsvp_vlan_h},
                                                      {"BVI Interfaces", &H::rsvp_bvi_h},
                                                      {"Aggregate Interfaces", &H::rsvp_aggregate_h}};
        rtr_attrs_set_back_rows(h, h.rsvp_comp_h, tables);
        rtr_attrs_set_back(node, "RSVP Protocol Parameters", h.rsvp_comp_h);
    }
    if (h.ldp_flag) {
        rtr_attrs_set_back(h.ldp_row_h, "Interface Information", h.ldp_intf_info_h);
        static const rtr_attrs_kind_table tables[] = {{"Tunnel Interfaces", &H::ldp_tunnel_h},
                                                      {"VLAN Interfaces", &H::ldp_vlan_h},
                                                      {"BVI Interfaces", &H::ldp_bvi_h},
                                                      {"Loopback Interfaces", &H::ldp_loopback_h},
                                                      {"Aggregate Interfaces", &H::ldp_aggregate_h}};
        rtr_attrs_set_back_rows(h, h.ldp_comp_h, tables);
        rtr_attrs_set_back(node, "LDP Parameters", h.ldp_comp_h);
    }
}

/* The services' tables and compounds: NAT, firewall, PIX (not of a security context), HSRP, VRRP,
 * VRF, BGP-based VPNs, IPSec, NHRP. */
void rtr_attrs_service_tables_reset(const H &h, EtsT_Obj_Handle node, bool context) noexcept {
    if (h.nat_flag) {
        rtr_attrs_set_back(h.nat_row_h, "Interface Information", h.nat_intf_info_h);
        rtr_attrs_set_back(node, "NAT Parameters", h.nat_comp_h);
    }
    if (h.firewall_flag) {
        rtr_attrs_set_back(h.firewall_row_h, "Interface Information", h.firewall_intf_info_h);
        rtr_attrs_set_back(node, "Firewall Parameters", h.firewall_comp_h);
    }
    if (h.pix_flag && !context) rtr_attrs_set_back(node, "PIX Parameters", h.pix_comp_h);
    if (h.hsrp_flag) rtr_attrs_set_back(node, "HSRP Parameters", h.hsrp_comp_h);
    if (h.vrrp_flag) {
        rtr_attrs_set_back(h.vrrp_row_h, "Interface Information", h.vrrp_intf_info_h);
        rtr_attrs_set_back(node, "VRRP Parameters", h.vrrp_comp_h);
    }
    if (h.vrf_flag) rtr_attrs_set_back(node, "VRF Instances", h.vrf_comp_h);
    if (h.bgp_based_flag) {
        rtr_attrs_set_back(h.bgp_based_row_h, "Interface Information", h.bgp_based_intf_info_h);
        rtr_attrs_set_back(h.bgp_based_row_h, "Instance Information", h.bgp_based_instances_h);
        rtr_attrs_set_back(node, "BGP Based", h.bgp_based_comp_h);
    }
    if (h.ipsec_flag) {
        rtr_attrs_set_back(h.ipsec_row_h, "IPSec Information", h.ipsec_info_h);
        static const rtr_attrs_kind_table tables[] = {{"Interface Information", &H::ipsec_intf_info_h},
                                                      {"Tunnel Interfaces", &H::ipsec_tunnel_h},
                                                      {"VLAN Interfaces", &H::ipsec_vlan_h}};
        rtr_attrs_set_back_rows(h, h.ipsec_row_h, tables);
        rtr_attrs_set_back(node, "IPSec Parameters", h.ipsec_comp_h);
    }
    if (h.nhrp_flag) {
        rtr_attrs_set_back(h.nhrp_row_h, "Tunnel Interfaces", h.nhrp_tunnel_h, true);
        rtr_attrs_set_back(node, "NHRP Parameters", h.nhrp_comp_h);
    }
}

} // namespace

void rtr_attrs_IP_H_reset(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Router_Desc *rtr_desc_ptr, int32_t mode) noexcept {
    FIN("rtr_attrs_IP_H_reset (ip_obj_h_info_ptr, rtr_desc_ptr, mode)");
    if (!ip_obj_h_info_ptr || !rtr_desc_ptr) return;
    const H &h = *ip_obj_h_info_ptr;
    const EtsT_Obj_Handle node = rtr_attrs_desc_node_get(rtr_desc_ptr);
    const bool context = mode == RTRC_ATTRS_MODE_SECURITY_CONTEXT;
    /* OSPF and RIP of a security context live in the device's "PIX Parameters" first row. */
    const EtsT_Obj_Handle routing_target = context ? h.pix_row_h : node;

    rtr_attrs_ip_tables_reset(h, rtr_desc_ptr, context);
    rtr_attrs_routing_tables_reset(h, node, routing_target);
    rtr_attrs_mpls_tables_reset(h, node);
    rtr_attrs_service_tables_reset(h, node, context);
    rtr_attrs_set_back(node, "IP Routing Parameters", h.ip_comp_h);
}
