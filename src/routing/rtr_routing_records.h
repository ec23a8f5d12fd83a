/* The routing protocol and policy record types that a router description or an interface
 * holds and their destroy functions (VRRP records: rtr_vrrp.h). Every
 * destroy here ignores NULL. */
#ifndef PELLARIN_RTR_ROUTING_RECORDS_H
#define PELLARIN_RTR_ROUTING_RECORDS_H

#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_nhrp.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/rtr_static_route.h"
#include "routing/rtr_vrrp.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Gathers the routing record families behind a single include: the headers above bring in the
   families with their own files, and the lines below name the remaining protocol records and their
   destroy functions. The types are only forward-declared here, so code that sees no full
   definition can hold and pass pointers but cannot read fields or take a size. Names that an
   included header also declares, such as RtrT_Static_Route, may be repeated because each typedef
   names the same struct. */
typedef struct RtrT_IGRP_Instance RtrT_IGRP_Instance;
typedef struct RtrT_ISIS_Instance RtrT_ISIS_Instance;
typedef struct RtrT_RIP_Instance RtrT_RIP_Instance;
typedef struct RtrT_EIGRP_Process RtrT_EIGRP_Process;
typedef struct RtrT_Static_Route RtrT_Static_Route;
typedef struct RtrT_BGP RtrT_BGP;
typedef struct RtrT_Interface_HSRP_Operational_Data RtrT_Interface_HSRP_Operational_Data;
typedef struct RtrT_Interface_HSRP RtrT_Interface_HSRP;
typedef struct RtrT_Interface_NHRP RtrT_Interface_NHRP;

/* Each destroy takes the record pointer by value, so the caller's own pointer still holds the old
   address afterwards and must not be used again. */
RTR_API void Rtr_IGRP_Instance_Destroy(RtrT_IGRP_Instance *instance) noexcept;
RTR_API void Rtr_ISIS_Instance_Destroy(RtrT_ISIS_Instance *instance) noexcept;
RTR_API void Rtr_RIP_Instance_Destroy(RtrT_RIP_Instance *instance) noexcept;
RTR_API void Rtr_EIGRP_Process_Destroy(RtrT_EIGRP_Process *process) noexcept;
RTR_API void Rtr_Interface_HSRP_Operational_Data_Destroy(RtrT_Interface_HSRP_Operational_Data *data) noexcept;
RTR_API void Rtr_Interface_HSRP_Destroy(RtrT_Interface_HSRP *hsrp_ptr) noexcept;

#ifdef __cplusplus
}
#endif

#endif
