/* The least of the routing protocol and policy records that the device model core needs now:
 * the record types a router description or an interface holds, their destroy functions, and
 * the interface VRRP settings with their Create. The routing subsystem completes these
 * families in place. Every destroy here ignores NULL. */
#ifndef PELLARIN_RTR_ROUTING_MIN_H
#define PELLARIN_RTR_ROUTING_MIN_H

#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_OSPF_Instance RtrT_OSPF_Instance;
typedef struct RtrT_IGRP_Instance RtrT_IGRP_Instance;
typedef struct RtrT_ISIS_Instance RtrT_ISIS_Instance;
typedef struct RtrT_RIP_Instance RtrT_RIP_Instance;
typedef struct RtrT_EIGRP_Process RtrT_EIGRP_Process;
typedef struct RtrT_Static_Route RtrT_Static_Route;
typedef struct RtrT_BGP RtrT_BGP;
typedef struct RtrT_Policy RtrT_Policy;
typedef struct RtrT_Policy_Damping_Template RtrT_Policy_Damping_Template;
typedef struct RtrT_Community_List RtrT_Community_List;
typedef struct RtrT_Ext_Community_List RtrT_Ext_Community_List;
typedef struct RtrT_AS_Path_List RtrT_AS_Path_List;
typedef struct RtrT_Packet_Filter RtrT_Packet_Filter;
typedef struct RtrT_Prefix_Filter RtrT_Prefix_Filter;
typedef struct RtrT_VRRP_Tracked_Interface RtrT_VRRP_Tracked_Interface;
typedef struct RtrT_Interface_HSRP_Operational_Data RtrT_Interface_HSRP_Operational_Data;
typedef struct RtrT_Interface_HSRP RtrT_Interface_HSRP;
typedef struct RtrT_Interface_NHRP RtrT_Interface_NHRP;

/* An interface's VRRP settings (pooled). Plugin contract: append new members at the end only. */
typedef struct RtrT_Interface_VRRP {
    char *intf_name;       /* owned copy of the interface name */
    VosT_Boolean enabled;  /* boolean default 44 of the profile */
    PrgT_List *group_lptr; /* VRRP groups, owned */
    double reserved_1;     /* -1.0 = unset */
    double reserved_2;     /* -1.0 = unset */
} RtrT_Interface_VRRP;

/* Families completed in their own files by the records' owner (declared identically there). */
RTR_API void Rtr_OSPF_Instance_Destroy(RtrT_OSPF_Instance *instance) noexcept;
RTR_API void Rtr_Policy_Destroy(RtrT_Policy *policy) noexcept;
RTR_API void Rtr_Community_List_Destroy(RtrT_Community_List *list) noexcept;
RTR_API void Rtr_Ext_Community_List_Destroy(RtrT_Ext_Community_List *list) noexcept;
RTR_API void Rtr_AS_Path_List_Destroy(RtrT_AS_Path_List *list) noexcept;
RTR_API void Rtr_Packet_Filter_Destroy(RtrT_Packet_Filter *filter) noexcept;
RTR_API void Rtr_Prefix_Filter_Destroy(RtrT_Prefix_Filter *filter) noexcept;

RTR_API void Rtr_IGRP_Instance_Destroy(RtrT_IGRP_Instance *instance) noexcept;
RTR_API void Rtr_ISIS_Instance_Destroy(RtrT_ISIS_Instance *instance) noexcept;
RTR_API void Rtr_RIP_Instance_Destroy(RtrT_RIP_Instance *instance) noexcept;
RTR_API void Rtr_EIGRP_Process_Destroy(RtrT_EIGRP_Process *process) noexcept;
RTR_API void Rtr_Static_Route_Destroy(RtrT_Static_Route *route) noexcept;
RTR_API void Rtr_BGP_Destroy(RtrT_BGP *bgp) noexcept;
RTR_API void Rtr_Policy_Damping_Template_Destroy(RtrT_Policy_Damping_Template *template_ptr) noexcept;
RTR_API void Rtr_VRRP_Tracked_Interface_Destroy(RtrT_VRRP_Tracked_Interface *entry) noexcept;
RTR_API void Rtr_Interface_HSRP_Operational_Data_Destroy(RtrT_Interface_HSRP_Operational_Data *data) noexcept;
RTR_API void Rtr_Interface_HSRP_Destroy(RtrT_Interface_HSRP *hsrp_ptr) noexcept;
RTR_API void Rtr_Interface_NHRP_Destroy(RtrT_Interface_NHRP *nhrp_ptr) noexcept;
/* New VRRP settings: a copy of the name (NULL stays NULL), the profile's boolean default 44,
 * an empty group list, both doubles -1.0; never NULL. */
RTR_API RtrT_Interface_VRRP *Rtr_Interface_VRRP_Create(const char *intf_name, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_Interface_VRRP_Destroy(RtrT_Interface_VRRP *vrrp_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#endif
