/* Logging and timestamp records of a system-management record: creation with the device
 * defaults, the duplicate-free syslog server list, the two texts, and the log and debug
 * timestamp forms. Device-level operations take the device's set and device type (the slot
 * rule of Rtr_Edm_Sys_Mgt_get); `_get` creates what is missing, `_access` never creates. */
#ifndef PELLARIN_RTR_LOGGING_H
#define PELLARIN_RTR_LOGGING_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "mgmt/rtr_edm_common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The logging record of the half; a new one gets status 1, console, terminal and buffer
 * levels 7, syslog level 6, buffer size 500 for device OS code 2 and 4096 otherwise. NULL
 * when the set or device type selects no half. */
RTR_API RtrT_Edm_Logging *Rtr_Edm_logging_get(RtrT_Edm_Common *common, int32_t device_type, int32_t device_os) noexcept;
RTR_API RtrT_Edm_Logging *Rtr_Edm_logging_access(RtrT_Edm_Common *common, int32_t device_type, int32_t device_os) noexcept;
/* Appends a copy of the text unless an equal text is already listed. */
RTR_API void Rtr_Logging_Syslog_Host_Create_Add(RtrT_Edm_Logging *logging, const char *host) noexcept;
/* 1 and the hit moved to the tail when the exact text is listed; 0 otherwise (NULL record). */
RTR_API int32_t Rtr_Logging_Syslog_Host_Access(RtrT_Edm_Logging *logging, const char *host) noexcept;
/* Removes and frees the tail text; nothing for a NULL record or an empty list. */
RTR_API void Rtr_Logging_Syslog_Host_Curr_Remove_Destroy(RtrT_Edm_Logging *logging) noexcept;
/* Keep the stored text when equal, else store a copy (NULL record or text: nothing). */
RTR_API void Rtr_Logging_Syslog_Facility_Set(RtrT_Edm_Logging *logging, const char *facility) noexcept;
RTR_API void Rtr_Logging_Syslog_Source_Intf_Set(RtrT_Edm_Logging *logging, const char *intf_name) noexcept;

RTR_API RtrT_Edm_Timestamps *Rtr_Timestamps_Create(void) noexcept;
RTR_API void Rtr_Timestamps_Destroy(RtrT_Edm_Timestamps *timestamps) noexcept;
RTR_API RtrT_Edm_Timestamps_Message *Rtr_Timestamps_Message_Create(void) noexcept;
RTR_API void Rtr_Timestamps_Message_Destroy(RtrT_Edm_Timestamps_Message *message) noexcept;
/* The timestamps record of the half; a new one has status 1 for device types 2 and 4, 0 else. */
RTR_API RtrT_Edm_Timestamps *Rtr_Edm_timestamps_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Timestamps *Rtr_Edm_timestamps_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Timestamps_Message *Rtr_Edm_log_timestamps_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Timestamps_Message *Rtr_Edm_log_timestamps_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Timestamps_Message *Rtr_Edm_debug_timestamps_get(RtrT_Edm_Common *common, int32_t device_type) noexcept;
RTR_API RtrT_Edm_Timestamps_Message *Rtr_Edm_debug_timestamps_access(RtrT_Edm_Common *common, int32_t device_type) noexcept;

#ifdef __cplusplus
}
#endif

#endif
