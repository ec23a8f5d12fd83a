/* The MPLS, VPN, layer-2 service, content-switching and carrier-service attribute writers, not
 * written yet: each does nothing, so the router attribute entry can run them in order. */
#include "mpls/mpls_writers.h"

void rtr_attrs_config_mpls(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_rsvp(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_ldp(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_vpn_instances(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_ldp_vpn(RtrT_LDP_VPN *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_cc(RtrT_CC *, EtsT_Obj_Handle) noexcept {}
void Rtr_Vfi_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void Rtr_Pwire_Class_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void RtrT_L2TP_Control_Channel_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void Rtr_Cross_Connect_Groups_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void Rtr_Attrs_CSM_Set(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
void Rtr_Services_Config_Attrs(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
