/* The routing and policy attribute writers that the router attribute entry runs in its fixed order. */
#ifndef PELLARIN_ROUTING_WRITERS_H
#define PELLARIN_ROUTING_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "ets_obj.h"

/* Each writer reports a missing attribute itself and returns; one with nothing to write returns
 * quietly. The cache ("cache") is the device write's node handle cache. */
void rtr_attrs_config_rip(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_igrp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_isis(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_eigrp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_static_routing(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
/* "AS Path Lists", "Community Lists", "Extended Community Lists" of the routing row. */
void rtr_attrs_config_as_path_lists(EtsT_Obj_Handle routing_row_h, RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_community_lists(EtsT_Obj_Handle routing_row_h, RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_ext_community_lists(EtsT_Obj_Handle routing_row_h, RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_default_networks(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
void rtr_attrs_config_default_gateway(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
/* Writers on the "IP Routing Parameters" compound itself. */
void rtr_attrs_config_prefix_filter_tables(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept;
void rtr_attrs_config_routemaps(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept;
void rtr_attrs_config_damping(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept;
void rtr_attrs_config_route_policies(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle ip_routing_comp_h) noexcept;
/* The largest maximum-paths value (signed compare, -1 = unset skipped) of the BGP address
 * families with global properties, the EIGRP instances and the IGRP, IS-IS, OSPF and RIP
 * instances of the description; 0 when none is set. */
int32_t rtr_attrs_routing_max_paths_get(const RtrT_Router_Desc *rtr_desc) noexcept;

/* The NHRP rows of a tunnel interface. */
void rtr_attrs_config_tunnel_interface_NHRP(RtrT_Attrs_IP_H *cache, const RtrT_Router_Desc *rtr_desc,
                                            RtrT_Interface *intf_ptr) noexcept;
/* Fills one NHRP tunnel row from the interface's NHRP settings; nothing for NULL settings. */
void rtr_attrs_config_interface_NHRP(EtsT_Obj_Handle row_h, const RtrT_Interface_NHRP *nhrp, const RtrT_Router_Desc *rtr_desc,
                                     const RtrT_Interface *intf_ptr) noexcept;

#ifdef __cplusplus
extern "C" {
#endif
/* "HSRP Operational Data" of the node, one row per interface. */
RTR_API void Rtr_HSRP_Operational_Data_Attr_Set(PrgT_List *hsrp_oper_data_lptr, EtsT_Obj_Handle node_obj_h) noexcept;
/* "Group Information" of one interface row of "HSRP Operational Data". */
RTR_API void Rtr_HSRP_Op_Data_Intf_Groups_Attr_Set(PrgT_List *lptr, EtsT_Obj_Handle obj_handle) noexcept;
/* An interface's row of "VRRP Parameters" / "Interface Information" in the compound
 * vrrp_intf_comp_h (a subinterface's row under its parent's row); nothing when vrrp_flag is 0
 * or the interface has no VRRP. */
RTR_API void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                      RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Attrs_Config_Vlan_Interface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                  RtrT_Interface *intf_ptr) noexcept;
RTR_API void Rtr_Attrs_Config_Subinterface_VRRP(int32_t vrrp_flag, EtsT_Obj_Handle vrrp_intf_comp_h,
                                                RtrT_Interface *intf_ptr) noexcept;
/* Fills one standard access-list row (of whichever table the caller holds, whose "count" the
 * caller sets and whose table it writes back) from a prefix filter: "List Name" and one "List
 * Configuration" row per entry ("Action", "Address", "Wildcard/Subnet Mask", "Log"). */
struct RtrT_Prefix_Filter;
RTR_API void rtr_attrs_config_std_acl(EtsT_Obj_Handle prefix_filter_obj_h, struct RtrT_Prefix_Filter *prefix_filter_ptr) noexcept;
#ifdef __cplusplus
}
#endif
#endif
