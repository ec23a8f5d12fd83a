/* The legacy-protocol writers of the router attribute writer: the dispatcher, the IPX entry and
 * its router-wide, access-list, interface, RIP, EIGRP and SAP writers, the RSRB and DLSw+ entries
 * with the shared source-route bridging writers, and the transparent-bridging writers (also run
 * per security context by the firewall-module writer). They work on the node handle cache's
 * compounds, set their compounds back themselves and post no messages: a table the node model
 * lacks is skipped silently. */
#ifndef PELLARIN_LEGACY_WRITERS_H
#define PELLARIN_LEGACY_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"

/* IPX, RSRB, DLSw+ and transparent bridging, each when its cache flag is 1; nothing when the
 * legacy flag is 0. */
void rtr_attrs_config_legacy_protocols(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;

/* "IPX Parameters": routing status, then (status 1 only) router id, interfaces, RIP, EIGRP, SAP,
 * access lists, static routes, default route, maximum hops, type-20 helping; the compound is set
 * back onto the node whenever the cache holds it. */
void rtr_attrs_config_ipx(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
/* 1 when "IPX Routing Status" = "Enabled" was written (status exactly 1), else 0. */
int32_t rtr_attrs_config_ipx_routing_status(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_ipx_router_id(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_ipx_static_rtes(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_ipx_default_route(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_ipx_max_hops(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_ipx_type20_broadcast_helped(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
/* "ACL Configuration": "IPX" (standard then extended lists) and "SAP". */
void rtr_attrs_config_ipx_acls(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
/* "Interface Information", subinterfaces nested or flat by RtrE_Subinterfaces_Create. */
void rtr_attrs_config_ipx_interfaces(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
/* "RIP Configuration", "EIGRP Configuration" and "SAP Configuration"; each takes (and so
 * creates) its process record through the instance. */
void rtr_attrs_config_ipx_rip(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_ipx_eigrp(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_ipx_sap(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;

/* "Transparent Bridge Parameters": mode, interfaces and bridge groups of the description's
 * instance (nothing without one), then the compound is set back onto the node. */
void rtr_attrs_config_transparent_bridge(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
/* "Interface Information" and "Bridge Groups" into a "Transparent Bridge Parameters" row. */
void rtr_attrs_config_legacy_TB_interfaces(RtrT_Legacy_TB_Instance *tb_ptr, EtsT_Obj_Handle tb_row_h) noexcept;
void rtr_attrs_config_legacy_TB_groups(RtrT_Legacy_TB_Instance *tb_ptr, EtsT_Obj_Handle tb_row_h) noexcept;

/* "RSRB Parameters" and "DLSw+ Parameters": nothing without a group with peers. */
void rtr_attrs_config_rsrb(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
void rtr_attrs_config_dlsw(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept;
/* The source-route bridging instance into a parameter row (RSRB's or DLSw+'s). */
void rtr_attrs_config_legacy_ring_group(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept;
void rtr_attrs_config_legacy_interfaces(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept;
void rtr_attrs_config_legacy_mac_acl(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept;
void rtr_attrs_config_legacy_sr_tlb(RtrT_Legacy_SB_Instance *sb_ptr, EtsT_Obj_Handle param_row_h) noexcept;

#endif
