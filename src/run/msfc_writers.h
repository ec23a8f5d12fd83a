/* The MSFC and redundancy writers that the router attribute entry runs last among its feature
 * writers: "MSFC Parameters", "Redundancy Parameters" and, for a dual-MSFC pair in mode 2, the
 * node's "Non-Designated MSFC Configuration" (the second router module's interfaces, HSRP
 * groups, OSPF processes, IPX interfaces, default gateway and BGP router ID). */
#ifndef PELLARIN_MSFC_WRITERS_H
#define PELLARIN_MSFC_WRITERS_H

#include <stdint.h>

#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

struct RtrT_Interface;
struct RtrT_IPX_Interface;

/* Entry points; each writes nothing for a description without the data. The first returns 1
 * when it wrote the non-designated configuration, else 0. */
int32_t rtr_attrs_config_dual_msfc_non_designated_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_msfc_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_redundancy_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept;
/* 1 when the node has "Non-Designated MSFC Configuration" (added from the public description
 * "non_designated_msfc_config" when missing), set to "Not Configured"; 0 when it cannot be added. */
int32_t rtr_dual_msfc_non_designated_ext_attribute_add(EtsT_Obj_Handle node_obj_h) noexcept;

/* Steps of the non-designated writer: one row per interface in the sub-table. */
void rtr_attrs_config_dmsfc_nd_loopbacks_set(RtrT_Router_Desc *rtr_desc, struct RtrT_Interface *intf,
                                             EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_dmsfc_nd_tunnels_set(RtrT_Router_Desc *rtr_desc, struct RtrT_Interface *intf,
                                           EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_dmsfc_nd_vlan_set(RtrT_Router_Desc *rtr_desc, struct RtrT_Interface *intf,
                                        EtsT_Obj_Handle table_h) noexcept;
/* The interface's HSRP running flag; 0 without HSRP settings. */
int32_t rtr_dmsfc_interface_running_HSRP_check(struct RtrT_Interface *intf) noexcept;
void rtr_attrs_config_dmsfc_nd_hsrp_params(RtrT_Router_Desc *rtr_desc, struct RtrT_Interface *intf,
                                           EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_dmsfc_nd_ospf_set(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept;
void rtr_attts_config_dmsfc_ipx_info_set(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle table_h) noexcept;
void rtr_attrs_config_dmsfc_ipx_interface_name(struct RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept;
void rtr_attrs_config_ipx_interface_primary_network(struct RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept;
void rtr_attrs_config_ipx_interface_secondary_network(struct RtrT_IPX_Interface *ipx_intf, EtsT_Obj_Handle row_h) noexcept;
void rtr_attrs_config_dmsfc_ipx_intf_network_status(EtsT_Obj_Handle row_h, int32_t status) noexcept;
void rtr_attrs_config_dmsfc_ipx_intf_network_address(EtsT_Obj_Handle row_h, const char *address) noexcept;
void rtr_attrs_config_dmsfc_ipx_intf_network_encap(EtsT_Obj_Handle row_h, int32_t encapsulation) noexcept;

#endif
