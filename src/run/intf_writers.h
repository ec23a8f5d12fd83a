/* The interface writers that the run defines: the walker that places every interface of a router
 * description in its node table, the physical row writer with its shared column writers, and
 * the row writers of the other interface kinds. */
#ifndef PELLARIN_RUN_INTF_WRITERS_H
#define PELLARIN_RUN_INTF_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_intf.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"

/* ---- walker and row location -------------------------------------------------------------- */

/* Writes every interface of the description, in list order, into its table. */
void rtr_run_intf_config_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type) noexcept;
/* Resets "Routing Protocol(s)" to "None" and "Status" to "Shutdown" on every routing interface row. */
void rtr_run_intf_interfaces_protocols_clear(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept;
/* The three steps above for a router, in that order (pre-built subinterface rows, reset, walk),
 * over one index of the routing table's row names; the reset's "Status" is left out on the rows
 * whose status the walk writes. */
void rtr_run_intf_config_router_interfaces(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache, int32_t device_type) noexcept;

/* ---- physical row and shared column writers ------------------------------------------------ */

/* The row of one physical interface of "IP Routing Parameters" -> "Interface Information";
 * nothing when the row has no "Address". */
void rtr_run_intf_config_physical_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                            EtsT_Obj_Handle intf_obj_h) noexcept;
/* The same for a row known to have "Address". */
void rtr_run_intf_config_physical_interface_row(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                EtsT_Obj_Handle intf_obj_h) noexcept;
/* "Status" ("Shutdown", "Same as Parent", "Active") and "Operational Status" ("Down", "Up"). */
void rtr_run_intf_config_interface_status(EtsT_Obj_Handle intf_obj_h, const RtrT_Interface *intf_ptr) noexcept;
/* "MTU": the value, or the symbol "Same as Parent" for -3. */
void rtr_run_intf_config_interfaces_mtu(EtsT_Obj_Handle intf_obj_h, int32_t mtu) noexcept;
/* "Protocol MTUs": one row per per-protocol MTU entry. */
void rtr_run_intf_config_interface_protocol_mtu(EtsT_Obj_Handle intf_obj_h, const RtrT_Interface *intf_ptr) noexcept;
/* "MTU" when the interface configured one, then "Protocol MTUs". */
void rtr_run_intf_config_interface_mtus(EtsT_Obj_Handle intf_obj_h, const RtrT_Interface *intf_ptr) noexcept;
/* "Description" when the text is set. */
void rtr_run_intf_config_interface_description(EtsT_Obj_Handle intf_obj_h, const char *description_str) noexcept;
/* "Secondary Address Information" from the interface's address list (entry 0 skipped). */
void rtr_run_intf_config_interface_sec_address_and_mask(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;

/* ---- writers of the other interface settings and kinds (their own files) ------------------ */

void rtr_run_intf_config_interface_metric_information(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc,
                                                      RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_physical_interface_routing_protocols(RtrT_Attrs_IP_H *cache, EtsT_Obj_Handle intf_obj_h,
                                                              RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_layer2_mappings(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_packet_filter(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_policy_routing(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_vrf_sitemap(EtsT_Obj_Handle intf_obj_h, const char *sitemap_str) noexcept;
void rtr_run_intf_config_interface_vrf_name(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_aggr_parms(RtrT_Interface *intf_ptr, EtsT_Obj_Handle intf_obj_h) noexcept;
void rtr_run_intf_config_interface_encapsulation(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
void rtr_run_intf_config_interface_speed(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept;
/* Row writers of the appended kinds, and the subinterface and aggregate steps. */
void rtr_run_intf_config_loopback_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                            EtsT_Obj_Handle intf_obj_h) noexcept;
void rtr_run_intf_config_tunnel_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                          EtsT_Obj_Handle intf_obj_h) noexcept;
void rtr_run_intf_config_bvi_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                       EtsT_Obj_Handle intf_obj_h) noexcept;
void rtr_run_intf_config_service_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                           EtsT_Obj_Handle intf_obj_h) noexcept;
void rtr_run_intf_config_vlan_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                        EtsT_Obj_Handle intf_obj_h) noexcept;
void rtr_run_intf_config_subinterface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                      EtsT_Obj_Handle intf_obj_h) noexcept;
/* The aggregate step: appends the aggregate's row to "Aggregate Interfaces" and writes it. */
void rtr_run_intf_config_aggregate_interface_across_all(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache,
                                                        RtrT_Interface *intf_ptr) noexcept;

#endif
