/* The node handle cache `RtrT_Attrs_IP_H`: for one device write (or one security context of a
 * firewall module) the handles of the node's compound attributes, of their first rows and of
 * the interface tables inside those rows, with one flag per protocol telling the writers whether
 * the node has that protocol's tables. A slot whose table was not found holds the invalid
 * handle. Filled by rtr_attrs_IP_H_init (router), rtr_attrs_pix_fwsm_IP_H_init (security
 * context) and rtr_attrs_edm_common_IP_H_init (management slots only); written back by
 * rtr_attrs_IP_H_reset and released by rtr_attrs_IP_H_destroy. The management fill and the
 * write-back are the run's (run/node_cache_writeback.h).
 *
 * Slot names: <compound>_comp_h is the compound attribute of the node, <compound>_row_h its first
 * row, <compound>_<table>_h a table inside that first row (inside the compound itself where the
 * comment says so). */
#ifndef PELLARIN_ATTRS_CACHE_H
#define PELLARIN_ATTRS_CACHE_H

#include <stdint.h>

#include "ets_handle.h"

struct RtrT_Router_Desc;
struct RtrT_Device;

typedef struct RtrT_Attrs_IP_H {
    EtsT_Obj_Handle node_h; /* copy of the description's node handle (context row in a context) */

    /* "IP Routing Parameters" */
    EtsT_Obj_Handle ip_comp_h;
    EtsT_Obj_Handle ip_row_h;
    EtsT_Obj_Handle ip_intf_info_h;     /* "Interface Information": rows kept */
    int32_t intf_row_count;             /* rows of ip_intf_info_h */
    EtsT_Obj_Handle ip_loopback_h;      /* "Loopback Interfaces": rows kept */
    EtsT_Obj_Handle ip_tunnel_h;        /* "Tunnel Interfaces": rows kept */
    EtsT_Obj_Handle ip_vlan_h;          /* "VLAN Interfaces": emptied */
    EtsT_Obj_Handle ip_aggregate_h;     /* "Aggregate Interfaces": rows kept */
    EtsT_Obj_Handle ip_bvi_h;           /* "BVI Interfaces": emptied */
    EtsT_Obj_Handle ip_service_h;       /* "Service Interfaces": emptied */
    EtsT_Obj_Handle ip_static_routes_h; /* "Static Routing Table": rows kept */

    /* "OSPF Parameters" */
    int32_t ospf_flag;
    EtsT_Obj_Handle ospf_comp_h;
    EtsT_Obj_Handle ospf_row_h;
    EtsT_Obj_Handle ospf_processes_h;
    EtsT_Obj_Handle ospf_intf_info_h;
    EtsT_Obj_Handle ospf_loopback_h;
    EtsT_Obj_Handle ospf_tunnel_h;
    EtsT_Obj_Handle ospf_vlan_h;
    EtsT_Obj_Handle ospf_bvi_h;
    EtsT_Obj_Handle ospf_aggregate_h;

    /* "BGP Parameters" */
    int32_t bgp_flag;
    EtsT_Obj_Handle bgp_comp_h;

    /* "RIP Parameters" */
    int32_t rip_flag;
    EtsT_Obj_Handle rip_comp_h;
    EtsT_Obj_Handle rip_row_h;
    EtsT_Obj_Handle rip_process_params_h;
    EtsT_Obj_Handle rip_intf_info_h;
    EtsT_Obj_Handle rip_tunnel_h;
    EtsT_Obj_Handle rip_vlan_h;
    EtsT_Obj_Handle rip_bvi_h;
    EtsT_Obj_Handle rip_service_h;
    EtsT_Obj_Handle rip_aggregate_h;
    int32_t rip_intf_row_count; /* rows of rip_intf_info_h */

    /* "IGRP Parameters" */
    int32_t igrp_flag;
    EtsT_Obj_Handle igrp_comp_h;
    EtsT_Obj_Handle igrp_row_h;
    EtsT_Obj_Handle igrp_intf_info_h;
    EtsT_Obj_Handle igrp_processes_h; /* asked of the compound itself, not of its first row */
    EtsT_Obj_Handle igrp_loopback_h;
    EtsT_Obj_Handle igrp_tunnel_h;
    EtsT_Obj_Handle igrp_vlan_h;
    EtsT_Obj_Handle igrp_bvi_h;
    EtsT_Obj_Handle igrp_aggregate_h;

    /* "EIGRP Parameters" */
    int32_t eigrp_flag;
    EtsT_Obj_Handle eigrp_comp_h;
    EtsT_Obj_Handle eigrp_row_h;
    EtsT_Obj_Handle eigrp_intf_info_h;
    EtsT_Obj_Handle eigrp_process_params_h;
    EtsT_Obj_Handle eigrp_loopback_h;
    EtsT_Obj_Handle eigrp_tunnel_h;
    EtsT_Obj_Handle eigrp_vlan_h;
    EtsT_Obj_Handle eigrp_bvi_h;
    EtsT_Obj_Handle eigrp_aggregate_h;

    /* "IS-IS Parameters" */
    uint8_t isis_flag;
    EtsT_Obj_Handle isis_comp_h;
    EtsT_Obj_Handle isis_row_h;
    EtsT_Obj_Handle isis_processes_h;
    EtsT_Obj_Handle isis_intf_info_h;
    EtsT_Obj_Handle isis_loopback_h;
    EtsT_Obj_Handle isis_tunnel_h;
    EtsT_Obj_Handle isis_vlan_h;
    EtsT_Obj_Handle isis_bvi_h;
    EtsT_Obj_Handle isis_aggregate_h;

    /* "MPLS Parameters" */
    int32_t mpls_flag;
    EtsT_Obj_Handle mpls_comp_h;
    EtsT_Obj_Handle mpls_row_h;
    EtsT_Obj_Handle mpls_intf_info_h;
    EtsT_Obj_Handle mpls_tunnel_h; /* rows kept */
    EtsT_Obj_Handle mpls_vlan_h;
    EtsT_Obj_Handle mpls_bvi_h;
    EtsT_Obj_Handle mpls_aggregate_h;
    EtsT_Obj_Handle mpls_explicit_routes_h;
    EtsT_Obj_Handle mpls_traffic_mapping_h;

    /* "RSVP Protocol Parameters" */
    int32_t rsvp_flag;
    EtsT_Obj_Handle rsvp_comp_h;
    EtsT_Obj_Handle rsvp_row_h;
    EtsT_Obj_Handle rsvp_intf_info_h;
    EtsT_Obj_Handle rsvp_tunnel_h; /* rows kept */
    EtsT_Obj_Handle rsvp_vlan_h;
    EtsT_Obj_Handle rsvp_bvi_h;
    EtsT_Obj_Handle rsvp_aggregate_h;

    /* "LDP Parameters" */
    int32_t ldp_flag;
    EtsT_Obj_Handle ldp_comp_h;
    EtsT_Obj_Handle ldp_row_h;
    EtsT_Obj_Handle ldp_intf_info_h;
    EtsT_Obj_Handle ldp_tunnel_h;    /* rows kept */
    EtsT_Obj_Handle ldp_vlan_h;      /* rows kept */
    EtsT_Obj_Handle ldp_bvi_h;       /* rows kept */
    EtsT_Obj_Handle ldp_loopback_h;  /* rows kept */
    EtsT_Obj_Handle ldp_aggregate_h; /* emptied */

    /* management slots (management parent: the node, or "Switch System Management Parameters") */
    int32_t std_acl_flag;
    EtsT_Obj_Handle std_acl_h; /* "Standard ACL Configuration" */
    int32_t snmp_flag;
    EtsT_Obj_Handle snmp_comp_h; /* "SNMP Parameters" */
    EtsT_Obj_Handle snmp_row_h;
    int32_t timestamp_flag;
    EtsT_Obj_Handle timestamp_comp_h; /* "Logging.Timestamp Options" */
    EtsT_Obj_Handle timestamp_row_h;
    int32_t logging_flag;
    EtsT_Obj_Handle logging_comp_h; /* "Logging.Logging Options" */
    EtsT_Obj_Handle logging_row_h;
    int32_t mgmt_ip_flag;
    EtsT_Obj_Handle mgmt_ip_comp_h; /* "Management IP Parameters" */
    EtsT_Obj_Handle mgmt_ip_row_h;

    /* "HSRP Parameters" */
    int32_t hsrp_flag;
    EtsT_Obj_Handle hsrp_comp_h;

    /* "VRRP Parameters" */
    int32_t vrrp_flag;
    EtsT_Obj_Handle vrrp_intf_info_h;
    EtsT_Obj_Handle vrrp_comp_h;
    EtsT_Obj_Handle vrrp_row_h;

    /* "IPSec Parameters" */
    int32_t ipsec_flag;
    EtsT_Obj_Handle ipsec_comp_h;
    EtsT_Obj_Handle ipsec_row_h;
    EtsT_Obj_Handle ipsec_intf_info_h;
    EtsT_Obj_Handle ipsec_tunnel_h;
    EtsT_Obj_Handle ipsec_aggregate_h;
    EtsT_Obj_Handle ipsec_vlan_h;
    EtsT_Obj_Handle ipsec_info_h; /* "IPSec Information" */
    EtsT_Obj_Handle ipsec_info_row_h;

    /* legacy protocols */
    int32_t legacy_flag; /* any of RSRB, DLSw+, IPX present */
    int32_t ipx_flag;
    EtsT_Obj_Handle ipx_comp_h;
    int32_t rsrb_flag;
    EtsT_Obj_Handle rsrb_comp_h;
    EtsT_Obj_Handle rsrb_row_h;
    int32_t dlsw_flag;
    EtsT_Obj_Handle dlsw_comp_h;
    EtsT_Obj_Handle dlsw_row_h;
    int32_t tb_flag;
    EtsT_Obj_Handle tb_comp_h; /* "Transparent Bridge Parameters" */
    EtsT_Obj_Handle tb_row_h;

    /* security slots (security parent: the node, or "Switch Security Parameters") */
    int32_t radius_flag;
    EtsT_Obj_Handle radius_comp_h;
    EtsT_Obj_Handle radius_row_h;
    int32_t tacacs_flag;
    EtsT_Obj_Handle tacacs_comp_h;
    EtsT_Obj_Handle tacacs_row_h;
    int32_t kerberos_flag;
    EtsT_Obj_Handle kerberos_comp_h;
    EtsT_Obj_Handle kerberos_row_h;
    int32_t aaa_flag;
    EtsT_Obj_Handle aaa_comp_h;
    EtsT_Obj_Handle aaa_row_h;
    EtsT_Obj_Handle aaa_line_info_h; /* "Line Information" of the AAA first row */
    int32_t line_info_flag;
    int32_t uac_flag;
    EtsT_Obj_Handle line_info_h; /* management "Line Information" */
    EtsT_Obj_Handle uac_comp_h;  /* "User Access Control" */
    EtsT_Obj_Handle uac_row_h;

    /* "NAT Parameters" */
    int32_t nat_flag;
    EtsT_Obj_Handle nat_comp_h;
    EtsT_Obj_Handle nat_row_h;
    EtsT_Obj_Handle nat_intf_info_h;

    /* "Firewall Parameters" */
    int32_t firewall_flag;
    EtsT_Obj_Handle firewall_comp_h;
    EtsT_Obj_Handle firewall_row_h;
    EtsT_Obj_Handle firewall_intf_info_h;

    /* "PIX Parameters" */
    int32_t pix_flag;
    EtsT_Obj_Handle pix_comp_h;
    EtsT_Obj_Handle pix_row_h; /* in a context cache: the device's "PIX Parameters" first row */

    /* "VRF Instances" */
    int32_t vrf_flag;
    EtsT_Obj_Handle vrf_comp_h;

    /* "BGP Based" (L2VPN/VPLS) */
    int32_t bgp_based_flag;
    EtsT_Obj_Handle bgp_based_comp_h;
    EtsT_Obj_Handle bgp_based_row_h;
    EtsT_Obj_Handle bgp_based_instances_h; /* "Instance Information" */
    EtsT_Obj_Handle bgp_based_intf_info_h;

    /* "NHRP Parameters" */
    int32_t nhrp_flag;
    EtsT_Obj_Handle nhrp_row_h;
    EtsT_Obj_Handle nhrp_comp_h;
    EtsT_Obj_Handle nhrp_tunnel_h;

    /* "Netscreen Parameters" */
    int32_t nscr_flag;
    EtsT_Obj_Handle nscr_comp_h;
    EtsT_Obj_Handle nscr_row_h;
    EtsT_Obj_Handle nscr_global_h; /* "Global Configurations": rows kept */
    EtsT_Obj_Handle nscr_global_row_h;
    EtsT_Obj_Handle nscr_intf_info_h; /* of the "Global Configurations" first row */
    EtsT_Obj_Handle nscr_tunnel_h;    /* of the "Global Configurations" first row */
} RtrT_Attrs_IP_H;

/* Write-back modes. */
#define RTRC_ATTRS_MODE_ROUTER 0
#define RTRC_ATTRS_MODE_SECURITY_CONTEXT 1

/* Fills the cache for one router write from the description's node. Returns 1 when the writers
 * may run, 0 when the node lacks "IP Routing Parameters", its "Interface Information",
 * "Loopback Interfaces" or "Static Routing Table" (reported; handles fetched so far released and
 * their slots invalid, so the cache needs no release). */
int32_t rtr_attrs_IP_H_init(struct RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr,
                            int32_t device_type) noexcept;
/* Releases every handle of a router cache; the cache is dead afterwards. */
void rtr_attrs_IP_H_destroy(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept;

/* Fills a security-context cache from one row of "Context Parameters"; re-points the context
 * description's node handle to that row. Returns 1 when ready, 0 when the context cannot be
 * written (reported). */
int32_t rtr_attrs_pix_fwsm_IP_H_init(struct RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle context_row_obj_h,
                                     EtsT_Obj_Handle pix_params_obj_h, RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept;

/* Marks every handle slot invalid and every flag and count 0. */
void rtr_attrs_IP_H_clear(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept;

#endif
