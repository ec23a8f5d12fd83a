/* The NetScreen writers' shared steps: the virtual-router rows of "Virtual Routers" and the
 * routing-protocol tables of one virtual router. The device description is the firewall's own
 * (it holds the NetScreen record and the interfaces); a virtual-router description is the one of
 * a virtual router's device (its routes, lists and routing processes). */
#ifndef PELLARIN_SECURITY_NETSCREEN_WRITER_H
#define PELLARIN_SECURITY_NETSCREEN_WRITER_H

#include "core/rtr_description.h"
#include "ets_obj.h"

/* One row per virtual router of the device description's NetScreen record. */
void rtr_attrs_config_netscreen_virtual_routers(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle vr_table_h) noexcept;
/* Row 0 of a virtual router's "IP Routing Parameters": static routes, access lists, route
 * maps, policy-based routing with its groups, route-lookup preferences, route options and route
 * import/export. */
void rtr_attrs_config_netscreen_vr_ip_routing_parameteres(RtrT_Router_Desc *vr_desc, EtsT_Obj_Handle params_row_h) noexcept;

/* The interface rows (physical interfaces with their subinterfaces, tunnel interfaces) of the
 * "RIP Parameters", "OSPF Parameters" and "BGP Parameters" tables of a protocols row. */
void rtr_atts_config_netscreen_vr_interfaces_create(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle protocols_row_h) noexcept;
/* "Interface Information" and "Tunnel Interfaces" of row 0 of one protocol table. */
void rtr_atts_config_netscreen_interfaces_create(EtsT_Obj_Handle protocol_row_h, RtrT_Router_Desc *rtr_desc) noexcept;
/* The virtual router's RIP, OSPF and BGP processes, in this order, with the interfaces' settings. */
void rtr_attrs_config_netscreen_vr_ip_routing_protocols(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                                        EtsT_Obj_Handle protocols_row_h) noexcept;
void rtr_attrs_config_netscreen_rip(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                    EtsT_Obj_Handle protocols_row_h) noexcept;
void rtr_attrs_config_netscreen_ospf(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                     EtsT_Obj_Handle protocols_row_h) noexcept;
void rtr_attrs_config_netscreen_bgp(RtrT_Router_Desc *rtr_desc, RtrT_Router_Desc *vr_desc,
                                    EtsT_Obj_Handle protocols_row_h) noexcept;

#endif
