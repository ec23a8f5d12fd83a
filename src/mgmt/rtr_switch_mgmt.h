/* Switch IP management records: management interfaces found or created by exact name, and
 * gateway routes with creation, the current (tail) route, a lookup by destination and gateway
 * (ignoring case) and removal. Device-level operations take the device's set and device type
 * (the slot rule of Rtr_Edm_Sys_Mgt_get); the lookup and removals take the system-management
 * record itself. */
#ifndef PELLARIN_RTR_SWITCH_MGMT_H
#define PELLARIN_RTR_SWITCH_MGMT_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

RTR_API RtrT_Edm_Switch_IP_Management *Rtr_Switch_IP_Management_Create(void) noexcept;
RTR_API void Rtr_Switch_IP_Management_Destroy(RtrT_Edm_Switch_IP_Management *switch_ip_mgmt) noexcept;
/* A new record is up (status 1). */
RTR_API RtrT_Edm_Switch_Management_Interface *Rtr_Switch_Management_Interface_Create(void) noexcept;
/* Frees the texts and the record; also used by the interface that owns one. NULL: nothing. */
RTR_API void Rtr_Switch_Management_Interface_Destroy(RtrT_Edm_Switch_Management_Interface *mgmt_intf) noexcept;
/* The last interface of that exact name, or a new one appended; NULL for a NULL name or a
 * device type without a half. */
RTR_API RtrT_Edm_Switch_Management_Interface *
Rtr_Edm_Switch_Management_Interface_get(RtrT_Edm_Common *common, int32_t device_type, const char *name) noexcept;
RTR_API RtrT_Edm_Switch_Management_Routing *Rtr_Switch_Management_Routing_Create(void) noexcept;
RTR_API void Rtr_Switch_Management_Routing_Destroy(RtrT_Edm_Switch_Management_Routing *route) noexcept;
RTR_API RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_Create_Add(RtrT_Edm_Common *common,
                                                                                         int32_t device_type) noexcept;
/* The tail route (NULL for an empty list); a new route when there is no route list yet. */
RTR_API RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_Get(RtrT_Edm_Common *common,
                                                                                  int32_t device_type) noexcept;
RTR_API RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_Access(RtrT_Edm_Common *common,
                                                                                     int32_t device_type) noexcept;
RTR_API RtrT_Edm_Switch_Management_Routing *Rtr_Edm_Switch_Management_Routing_By_Addr_Access(RtrT_Edm_Sys_Mgt *sys_mgt,
                                                                                             const char *destination,
                                                                                             const char *gateway) noexcept;
RTR_API void Rtr_Edm_Switch_Management_Routing_Curr_Remove_Destroy(RtrT_Edm_Sys_Mgt *sys_mgt) noexcept;
RTR_API void Rtr_Edm_Switch_Management_Routing_All_Remove_Destroy(RtrT_Edm_Sys_Mgt *sys_mgt) noexcept;

#ifdef __cplusplus
}
#endif

#endif
