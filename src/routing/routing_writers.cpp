/* The routing and policy attribute writers that are not built yet, each a strong empty
 * definition in its slot of the writer order, so that the real writer replaces this line
 * (a second definition fails to link). */
#include "attrs/intf_kinds.h"
#include "routing/routing_writers.h"

/* Not built yet: HSRP operational data. */
void Rtr_HSRP_Operational_Data_Attr_Set(PrgT_List *, EtsT_Obj_Handle) noexcept {}
/* Not built yet: the VRRP rows of physical interfaces, subinterfaces and VLAN interfaces. */
void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t, EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void Rtr_Attrs_Config_Subinterface_VRRP(int32_t, EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void Rtr_Attrs_Config_Vlan_Interface_VRRP(int32_t, EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
/* Not built yet: the NHRP tunnel-interface rows. */
void rtr_attrs_config_tunnel_interface_NHRP(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
