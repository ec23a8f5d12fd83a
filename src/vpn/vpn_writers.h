/* The VPN, layer-2 service, content-switching and carrier-service writers that the router
 * attribute entry runs. */
#ifndef PELLARIN_VPN_WRITERS_H
#define PELLARIN_VPN_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "ets_obj.h"

/* Writes every BGP VPN instance of the description (the tables' counts are reset first); a table
 * left without rows is set to the symbol "None" on the node. Nothing without an instance list. */
void rtr_attrs_config_vpn_instances(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
/* The node's "Cross-Connects Parameters [0]" from the cross-connect record. */
extern "C" RTR_API void rtr_attrs_cc(RtrT_CC *cc_ptr, EtsT_Obj_Handle node_obj_h) noexcept;

#ifdef __cplusplus
extern "C" {
#endif
/* The device's LDP-signalled layer-2 VPN ("LDP Based": layer-2 FECs and VPLS profiles). */
RTR_API void rtr_attrs_config_ldp_vpn(RtrT_LDP_VPN *ldp_vpn_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
/* The LDP VPN settings of a subinterface and of any other interface. */
RTR_API void rtr_attrs_config_subinterface_LDP_VPN(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Vfi_Attr_Set(PrgT_List *vfi_lptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Pwire_Class_Attr_Set(PrgT_List *pwire_class_lptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void RtrT_L2TP_Control_Channel_Attr_Set(PrgT_List *l2tp_cc_lptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Cross_Connect_Groups_Attr_Set(PrgT_List *xc_group_lptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_CSM_Set(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Services_Config_Attrs(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;
#ifdef __cplusplus
}
#endif
#endif
