// Stand-ins, as weak definitions, for the destroys of record families whose own files are
// being written alongside this one (OSPF instances, policies and the label-keyed lists,
// firewall filters, the firewall module, MPLS, QoS, multicast, IPX and bridging): each
// releases the record whole. A family's own strong definition replaces its stand-in at link
// time; this file goes once all of them exist.
#include "legacy/rtr_legacy_min.h"
#include "mpls/rtr_mpls_min.h"
#include "multicast/rtr_mc_intf_min.h"
#include "qos/rtr_qos_intf_min.h"
#include "routing/rtr_routing_min.h"
#include "security/rtr_security_min.h"

#define RTR_PENDING_DESTROY(Name, Type) \
    __attribute__((weak)) void Name(Type *record) noexcept { prg_mem_free(record); }

RTR_PENDING_DESTROY(Rtr_OSPF_Instance_Destroy, RtrT_OSPF_Instance)
RTR_PENDING_DESTROY(Rtr_Policy_Destroy, RtrT_Policy)
RTR_PENDING_DESTROY(Rtr_Community_List_Destroy, RtrT_Community_List)
RTR_PENDING_DESTROY(Rtr_Ext_Community_List_Destroy, RtrT_Ext_Community_List)
RTR_PENDING_DESTROY(Rtr_AS_Path_List_Destroy, RtrT_AS_Path_List)
RTR_PENDING_DESTROY(Rtr_Packet_Filter_Destroy, RtrT_Packet_Filter)
RTR_PENDING_DESTROY(Rtr_Prefix_Filter_Destroy, RtrT_Prefix_Filter)
RTR_PENDING_DESTROY(Rtr_Firewall_Filter_Destroy, RtrT_Firewall_Filter)
RTR_PENDING_DESTROY(Rtr_PIX_FWSM_Instance_Destroy, RtrT_PIX_FWSM_Instance)
RTR_PENDING_DESTROY(Rtr_MPLS_Instance_Destroy, RtrT_MPLS_Instance)
RTR_PENDING_DESTROY(Rtr_QoS_Destroy, RtrT_QoS)
RTR_PENDING_DESTROY(Rtr_MC_Destroy, RtrT_MC)
RTR_PENDING_DESTROY(Rtr_IPX_Destroy, RtrT_IPX)
RTR_PENDING_DESTROY(Rtr_Legacy_SB_Instance_Destroy, RtrT_Legacy_SB_Instance)
RTR_PENDING_DESTROY(Rtr_Legacy_TB_Instance_Destroy, RtrT_Legacy_TB_Instance)
