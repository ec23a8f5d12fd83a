// Empty stand-ins, weak so that the real writers override them from their own files, for the
// interface writers of other subsystems and of the MPLS/firewall interface rows that the
// physical interface's protocol sequence calls.
#include "attrs/intf_protocols.h"

#define RTR_WEAK __attribute__((weak))

RTR_WEAK void rtr_attrs_config_physical_interface_MPLS(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
RTR_WEAK void rtr_attrs_config_physical_interface_RSVP(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
RTR_WEAK void rtr_attrs_config_physical_interface_LDP(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
RTR_WEAK void rtr_attrs_config_physical_interface_pix(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
RTR_WEAK void rtr_attrs_config_physical_interface_netscreen(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
RTR_WEAK void rtr_attrs_config_physical_interface_nat(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
RTR_WEAK void rtr_attrs_config_physical_interface_BGP_L2VPN_VPLS(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
RTR_WEAK void rtr_attrs_config_non_subinterface_LDP_VPN(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Physical_Interface_VRRP(int32_t, EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Physical_Interface_QoS(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
RTR_WEAK void Rtr_Attrs_Config_Non_Subinterface_Multicast(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
