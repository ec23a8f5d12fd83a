/* The protocol side of interface writing: the membership tests that decide whether a protocol
 * runs on an interface (and keep the "Routing Protocol(s)" column), the physical interface's
 * protocol sequence, and the row writers of the OSPF, RIP, IGRP, EIGRP, IS-IS and HSRP interface
 * tables and of the IPsec interface tables, shared by every interface kind. */
#ifndef PELLARIN_ATTRS_INTF_PROTOCOLS_H
#define PELLARIN_ATTRS_INTF_PROTOCOLS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "ets_obj.h"

/* ---- membership tests and the routing-protocol list ---------------------------------------- */

/* Appends `word` to the row's "Routing Protocol(s)" ("None" counts as empty) unless the list
 * already holds it; at most 255 characters. */
void rtr_attrs_intf_attr_add_protocol(EtsT_Obj_Handle intf_obj_h, const char *word) noexcept;
/* 1 when a text of the list equals the name exactly (case-sensitive); 0 for a NULL name. */
int32_t rtr_attrs_str_list_intf_name_present(const PrgT_List *name_lptr, const char *name) noexcept;
/* The interface's EIGRP entry of that AS, made (and appended) when missing. */
RtrT_Interface_EIGRP_AS *rtr_attrs_EIGRP_intf_as_get(int32_t as_number, RtrT_Interface *intf_ptr) noexcept;
RtrT_Interface_EIGRP_AS *rtr_attrs_EIGRP_intf_as_create(int32_t as_number, RtrT_Interface *intf_ptr) noexcept;

int32_t rtr_attrs_config_interface_running_IGRP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                      RtrT_Interface *intf_ptr, RtrT_Address_Value address) noexcept;
int32_t rtr_attrs_config_interface_running_EIGRP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                       RtrT_Interface *intf_ptr, RtrT_Address_Value address) noexcept;
int32_t rtr_attrs_config_interface_running_RIP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_running_OSPF_check(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_running_ISIS_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                      RtrT_Interface *intf_ptr) noexcept;
/* The running flag of the settings (0 without them). */
int32_t rtr_attrs_config_interface_running_MPLS_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_running_RSVP_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_running_LDP_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_running_HSRP_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_running_VRRP_check(const RtrT_Interface *intf_ptr) noexcept;
/* 1 when the interface carries the record. */
int32_t rtr_attrs_config_interface_pix_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_netscreen_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_nat_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_bgp_vpls_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_attrs_config_interface_ldp_vpn_check(const RtrT_Interface *intf_ptr) noexcept;
/* The IS-IS row of a physical interface (running flag from the IS-IS test). */
void rtr_attrs_config_physical_interface_ISIS(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                              int32_t running) noexcept;

/* ---- protocol row writers ------------------------------------------------------------------ */

void rtr_attrs_config_physical_interface_IGRP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                              RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_interface_IGRP(EtsT_Obj_Handle IGRP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                     const RtrT_Interface_IGRP *IGRP_intf_ptr, const char *intf_name) noexcept;
void rtr_attrs_config_physical_interface_EIGRP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                               RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_interface_EIGRP(EtsT_Obj_Handle EIGRP_intf_obj_h, const RtrT_Interface_EIGRP *EIGRP_intf_ptr,
                                      const RtrT_Interface *intf_ptr) noexcept;

void rtr_attrs_config_physical_interface_RIP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                             RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_RIP_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle RIP_intf_comp_h,
                                                  RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_interface_RIP(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                    const RtrT_Interface_RIP *RIP_intf_ptr, const char *intf_name) noexcept;
void rtr_attrs_config_interface_rip_receive_version(EtsT_Obj_Handle RIP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                                    const RtrT_Interface_RIP *RIP_intf_ptr) noexcept;
/* "None", "Version1", "Version2", "Version1&2" for 0..3; NULL (and a message) otherwise. */
const char *rtr_attrs_config_rip_version_to_symbol(int32_t rtr_desc_rip_ver) noexcept;

void rtr_attrs_config_physical_interface_OSPF(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr,
                                              RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_OSPF_core(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle OSPF_intf_comp_h,
                                                   RtrT_Interface *intf_ptr) noexcept;
/* Writes the row; de-duplicates the settings' process list in place. */
void rtr_attrs_config_interface_OSPF(EtsT_Obj_Handle OSPF_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                     RtrT_Interface_OSPF *OSPF_intf_ptr, const char *intf_name) noexcept;
/* Drops repeated tags from a comma-separated process list (80 bytes), keeping first occurrences. */
void rtr_attrs_remove_duplicates_from_ospf_process_id_list(char *process_list_str) noexcept;

void rtr_attrs_config_interface_ISIS(EtsT_Obj_Handle ISIS_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                     const RtrT_Interface_ISIS *ISIS_intf_ptr, const char *intf_name, int32_t running) noexcept;

/* The per-level column writers of an IS-IS row (settings present). */
void rtr_attrs_config_interface_ISIS_interface_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept;
void rtr_attrs_config_interface_ISIS_circuit_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept;
void rtr_attrs_config_interface_ISIS_priority(EtsT_Obj_Handle ISIS_intf_obj_h, const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
void rtr_attrs_config_interface_ISIS_metrics(EtsT_Obj_Handle ISIS_intf_obj_h, const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
void rtr_attrs_config_interface_ISIS_timers(EtsT_Obj_Handle ISIS_intf_obj_h, const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
void rtr_attrs_config_interface_ISIS_authentication(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                    const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;

void rtr_attrs_config_physical_interface_HSRP(RtrT_Attrs_IP_H *ip_obj_h_info, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_interface_HSRP(EtsT_Obj_Handle HSRP_intf_obj_h, const RtrT_Interface_HSRP *HSRP_intf_ptr) noexcept;

/* ---- IPsec interface rows ------------------------------------------------------------------ */

void rtr_attrs_config_vlan_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_tunnel_interface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_subinterface_security(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, RtrT_Interface *intf_ptr) noexcept;

/* ---- interface writers of other subsystems that the physical sequence calls ----------------- */
/* (the MPLS, firewall and L2VPN rows in this folder's interface writers; LDP VPN, VRRP, QoS and
 * multicast in their own families) */

void rtr_attrs_config_physical_interface_MPLS(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_RSVP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_LDP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_pix(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_netscreen(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_nat(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_physical_interface_BGP_L2VPN_VPLS(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
extern "C" {
RTR_API void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                      RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Attrs_Config_Physical_Interface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Non_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
}

#endif
