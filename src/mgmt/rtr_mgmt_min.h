/* The least of the management and access-security records that the device model core needs
 * now: the DNS record of a description, the device's management record and system-information
 * records, and an interface's switch management settings, with their destroys (NULL ignored).
 * The management subsystem completes these families in place. */
#ifndef PELLARIN_RTR_MGMT_MIN_H
#define PELLARIN_RTR_MGMT_MIN_H

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_DNS RtrT_DNS;
typedef struct RtrT_Edm_Common RtrT_Edm_Common;
typedef struct RtrT_System_Info RtrT_System_Info;
typedef struct RtrT_Edm_Switch_Management_Interface RtrT_Edm_Switch_Management_Interface;

RTR_API void Rtr_DNS_Destroy(RtrT_DNS *dns) noexcept;
RTR_API void Rtr_Edm_Common_Destroy(RtrT_Edm_Common *common) noexcept;
RTR_API void Rtr_System_Info_Destroy(RtrT_System_Info *info) noexcept;
RTR_API void Rtr_Switch_Management_Interface_Destroy(RtrT_Edm_Switch_Management_Interface *mgmt_intf) noexcept;

#ifdef __cplusplus
}
#endif

#endif
