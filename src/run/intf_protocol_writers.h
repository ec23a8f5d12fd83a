/* The protocol side of interface writing that the run defines: the membership tests that decide
 * whether a protocol runs on an interface (and keep the "Routing Protocol(s)" column), the
 * physical interface's protocol sequence, and the row writers of the IGRP, EIGRP, IS-IS and
 * HSRP interface tables, shared by every interface kind. */
#ifndef PELLARIN_RUN_INTF_PROTOCOL_WRITERS_H
#define PELLARIN_RUN_INTF_PROTOCOL_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "attrs/intf_protocols.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "ets_obj.h"

/* ---- membership tests and the routing-protocol list ---------------------------------------- */

/* Appends `word` to the row's "Routing Protocol(s)" ("None" counts as empty) unless the list
 * already holds it; at most 255 characters. */
void rtr_run_intf_attr_add_protocol(EtsT_Obj_Handle intf_obj_h, const char *word) noexcept;
/* The interface's EIGRP entry of that AS, made (and appended) when missing. */
RtrT_Interface_EIGRP_AS *rtr_run_intf_EIGRP_intf_as_get(int32_t as_number, RtrT_Interface *intf_ptr) noexcept;
RtrT_Interface_EIGRP_AS *rtr_run_intf_EIGRP_intf_as_create(int32_t as_number, RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_running_IGRP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                         RtrT_Interface *intf_ptr, RtrT_Address_Value address) noexcept;
int32_t rtr_run_intf_config_interface_running_EIGRP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                          RtrT_Interface *intf_ptr, RtrT_Address_Value address) noexcept;
int32_t rtr_run_intf_config_interface_running_RIP_check(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_running_OSPF_check(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_running_ISIS_check(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                         RtrT_Interface *intf_ptr) noexcept;
/* The running flag of the settings (0 without them). */
int32_t rtr_run_intf_config_interface_running_MPLS_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_running_RSVP_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_running_LDP_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_running_HSRP_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_running_VRRP_check(const RtrT_Interface *intf_ptr) noexcept;
/* 1 when the interface carries the record. */
int32_t rtr_run_intf_config_interface_pix_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_netscreen_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_nat_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_bgp_vpls_check(const RtrT_Interface *intf_ptr) noexcept;
int32_t rtr_run_intf_config_interface_ldp_vpn_check(const RtrT_Interface *intf_ptr) noexcept;
/* The IS-IS row of a physical interface (running flag from the IS-IS test). */
void rtr_run_intf_config_physical_interface_ISIS(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                 int32_t running) noexcept;

/* ---- protocol row writers ------------------------------------------------------------------ */

void rtr_run_intf_config_physical_interface_IGRP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                                 RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_IGRP(EtsT_Obj_Handle IGRP_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                        const RtrT_Interface_IGRP *IGRP_intf_ptr, const char *intf_name) noexcept;
void rtr_run_intf_config_physical_interface_EIGRP(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info,
                                                  RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_EIGRP(EtsT_Obj_Handle EIGRP_intf_obj_h, const RtrT_Interface_EIGRP *EIGRP_intf_ptr,
                                         const RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_ISIS(EtsT_Obj_Handle ISIS_intf_obj_h, RtrT_Router_Desc *rtr_desc_ptr,
                                        const RtrT_Interface_ISIS *ISIS_intf_ptr, const char *intf_name,
                                        int32_t running) noexcept;
/* The per-level column writers of an IS-IS row (settings present). */
void rtr_run_intf_config_interface_ISIS_interface_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept;
void rtr_run_intf_config_interface_ISIS_circuit_type(EtsT_Obj_Handle row, const RtrT_Interface_ISIS *isis) noexcept;
void rtr_run_intf_config_interface_ISIS_priority(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                 const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
void rtr_run_intf_config_interface_ISIS_metrics(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
void rtr_run_intf_config_interface_ISIS_timers(EtsT_Obj_Handle ISIS_intf_obj_h,
                                               const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
void rtr_run_intf_config_interface_ISIS_authentication(EtsT_Obj_Handle ISIS_intf_obj_h,
                                                       const RtrT_Interface_ISIS *ISIS_intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_HSRP(RtrT_Attrs_IP_H *ip_obj_h_info, RtrT_Interface *intf_ptr) noexcept;
/* False when the row cannot take the record's groups ("Group Information"). */
bool rtr_run_intf_config_interface_HSRP(EtsT_Obj_Handle HSRP_intf_obj_h, const RtrT_Interface_HSRP *HSRP_intf_ptr) noexcept;

/* ---- MPLS, firewall and L2VPN rows of a physical interface ----------------------------------- */

void rtr_run_intf_config_physical_interface_MPLS(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_RSVP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_LDP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_pix(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_netscreen(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_nat(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_BGP_L2VPN_VPLS(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept;

#endif
