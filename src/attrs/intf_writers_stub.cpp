/* Interface writers that have no body yet: the aggregation parameters and the row writers of
 * the loopback, tunnel, BVI, service, VLAN, subinterface and aggregate kinds. Each writes
 * nothing, so the walker and the physical row writer run their full sequence; the interface
 * writers' issues fill them in. */
#include "attrs/attrs_intf.h"

void rtr_attrs_config_interface_aggr_parms(RtrT_Interface *, EtsT_Obj_Handle) noexcept {}

void rtr_attrs_config_loopback_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_tunnel_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_bvi_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_service_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_vlan_interface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_subinterface(RtrT_Attrs_IP_H *, RtrT_Router_Desc *, RtrT_Interface *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_aggregate_interface_across_all(RtrT_Router_Desc *, RtrT_Attrs_IP_H *, RtrT_Interface *) noexcept {}
