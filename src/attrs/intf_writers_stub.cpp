/* Interface writers that have no body yet: the common interface settings, the protocol
 * memberships, the interface security rows, the aggregation parameters and the row writers of
 * the loopback, tunnel, BVI, service, VLAN, subinterface and aggregate kinds. Each writes
 * nothing, so the walker and the physical row writer run their full sequence; the interface
 * writers' issues fill them in. */
#include "attrs/attrs_intf.h"

void rtr_attrs_config_interface_metric_information(EtsT_Obj_Handle, RtrT_Router_Desc *, RtrT_Interface *) noexcept {}
void rtr_attrs_config_physical_interface_routing_protocols(RtrT_Attrs_IP_H *, EtsT_Obj_Handle, RtrT_Router_Desc *,
                                                           RtrT_Interface *) noexcept {}
void rtr_attrs_config_physical_interface_security(RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
void rtr_attrs_config_interface_layer2_mappings(EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void rtr_attrs_config_interface_packet_filter(EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void rtr_attrs_config_interface_policy_routing(EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void rtr_attrs_config_interface_vrf_sitemap(EtsT_Obj_Handle, const char *) noexcept {}
void rtr_attrs_config_interface_vrf_name(EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void rtr_attrs_config_interface(EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void rtr_attrs_config_interface_aggr_parms(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_interface_encapsulation(EtsT_Obj_Handle, RtrT_Interface *) noexcept {}
void rtr_attrs_config_interface_speed(EtsT_Obj_Handle, RtrT_Interface *) noexcept {}

void rtr_attrs_config_loopback_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_tunnel_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_bvi_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_service_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_vlan_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_subinterface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_aggregate_interface_across_all(RtrT_Router_Desc *, RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
