/* The MPLS, VPN, layer-2 service, content-switching and carrier-service attribute writers that
 * are not built yet, each a strong empty definition in its slot of the writer order, so that
 * the real writer replaces this line (a second definition fails to link). */
#include "attrs/intf_kinds.h"
#include "mpls/mpls_writers.h"

/* Not built yet: LDP VPN rows. */
void rtr_attrs_config_ldp_vpn(RtrT_LDP_VPN *, EtsT_Obj_Handle) noexcept {}
/* Not built yet: the LDP VPN rows of interfaces and subinterfaces. */
void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_subinterface_LDP_VPN(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
