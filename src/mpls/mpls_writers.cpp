/* The MPLS, VPN, layer-2 service, content-switching and carrier-service attribute writers that
 * are not built yet, each a strong empty definition in its slot of the writer order, so that
 * the real writer replaces this line (a second definition fails to link). */
#include "attrs/intf_kinds.h"
#include "mpls/mpls_writers.h"

/* Not built yet: the VPN instances. */
void rtr_attrs_config_vpn_instances(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
/* Not built yet: LDP VPN and cross-connect rows. */
void rtr_attrs_config_ldp_vpn(RtrT_LDP_VPN *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_cc(RtrT_CC *, EtsT_Obj_Handle) noexcept {}
/* Not built yet: VFIs, pseudowire classes, L2TP control channels and cross-connect groups. */
void Rtr_Vfi_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void Rtr_Pwire_Class_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void RtrT_L2TP_Control_Channel_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void Rtr_Cross_Connect_Groups_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
/* Not built yet: content switching and services. */
void Rtr_Attrs_CSM_Set(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
void Rtr_Services_Config_Attrs(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
/* Not built yet: the LDP VPN rows of interfaces and subinterfaces. */
void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_subinterface_LDP_VPN(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
