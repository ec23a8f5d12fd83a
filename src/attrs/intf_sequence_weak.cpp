// Empty stand-ins, weak so that the real writers override them from their own files, for the
// interface writers of other subsystems (VRRP, QoS, LDP VPN) and for the NHRP tunnel
// rows, whose settings record the routing subsystem has not laid out yet.
#include "attrs/intf_kinds.h"

#define RTR_WEAK __attribute__((weak))

RTR_WEAK void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
RTR_WEAK void rtr_attrs_config_subinterface_LDP_VPN(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t, EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Subinterface_VRRP(int32_t, EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Vlan_Interface_VRRP(int32_t, EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Physical_Interface_QoS(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Subinterface_QoS(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
RTR_WEAK void rtr_attrs_config_tunnel_interface_NHRP(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
