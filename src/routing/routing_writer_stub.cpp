/* The routing and policy attribute writers, not written yet: each does nothing, so the router
 * attribute entry can run them in their fixed order. The routing writers' issue fills them in. */
#include "routing/routing_writers.h"

void rtr_attrs_config_rip(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_as_path_lists(EtsT_Obj_Handle, RtrT_Router_Desc *) noexcept {}
void rtr_attrs_config_community_lists(EtsT_Obj_Handle, RtrT_Router_Desc *) noexcept {}
void rtr_attrs_config_ext_community_lists(EtsT_Obj_Handle, RtrT_Router_Desc *) noexcept {}
void rtr_attrs_config_default_networks(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_default_gateway(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_routemaps(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_damping(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_route_policies(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
void Rtr_HSRP_Operational_Data_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}

