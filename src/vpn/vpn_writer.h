/* The writers of the BGP VPN instances: VRFs into the node's "VRF Instances", BGP-signalled
 * VPLS and L2VPN instances into "Instance Information" of "BGP Based" row 0. */
#ifndef PELLARIN_VPN_WRITER_H
#define PELLARIN_VPN_WRITER_H

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "ets_obj.h"
#include "vpn/rtr_bgp_vpn.h"
#include "vpn/vpn_writers.h"

/* Appends one VRF row to the "VRF Instances" table. */
void rtr_attrs_config_vrf_instance(EtsT_Obj_Handle table_h, const RtrT_BGP_VPN_Instance *instance) noexcept;
/* Appends one VPLS or L2VPN row to "Instance Information". */
void rtr_attrs_config_bgp_l2vpn_vpls_instance(EtsT_Obj_Handle table_h, const RtrT_BGP_VPN_Instance *instance) noexcept;
/* "Route Target" and "Action" of one route-target row. */
void rtr_attrs_config_vpn_route_target_configuration(EtsT_Obj_Handle row_h, const RtrT_BGP_VPN_Route_Target *rt) noexcept;
/* "Import Policies" / "Export Policies": the list's names joined with ",". */
void rtr_attrs_config_vpn_import_policies_configuration(EtsT_Obj_Handle row_h, const PrgT_List *policies) noexcept;
void rtr_attrs_config_vpn_export_policies_configuration(EtsT_Obj_Handle row_h, const PrgT_List *policies) noexcept;

#endif
