/* The routing and policy attribute writers that are not built yet, each a strong empty
 * definition in its slot of the writer order, so that the real writer replaces this line
 * (a second definition fails to link). */
#include "attrs/intf_kinds.h"
#include "routing/routing_writers.h"

/* Not built yet: AS-path, community and extended-community lists. */
void rtr_attrs_config_as_path_lists(EtsT_Obj_Handle, RtrT_Router_Desc *) noexcept {}
void rtr_attrs_config_community_lists(EtsT_Obj_Handle, RtrT_Router_Desc *) noexcept {}
void rtr_attrs_config_ext_community_lists(EtsT_Obj_Handle, RtrT_Router_Desc *) noexcept {}
/* Not built yet: default networks and the default gateway. */
void rtr_attrs_config_default_networks(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
void rtr_attrs_config_default_gateway(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
/* Not built yet: damping templates and route policies. */
void rtr_attrs_config_damping(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_route_policies(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
