/* The least of the voice records that the device model core needs now: the record types a
 * router description holds and the release of its voice configuration. The voice subsystem
 * completes them in place. */
#ifndef PELLARIN_RTR_VOIP_MIN_H
#define PELLARIN_RTR_VOIP_MIN_H

#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_VoIP_H323_Gateway RtrT_VoIP_H323_Gateway;
typedef struct RtrT_VoIP_GK RtrT_VoIP_GK;
typedef struct RtrT_VoIP_MGCP RtrT_VoIP_MGCP;
typedef struct RtrT_VoIP_SIP RtrT_VoIP_SIP;
typedef struct RtrT_VoIP_CAC RtrT_VoIP_CAC;

/* One voice port; the XML export reads only its name. */
typedef struct RtrT_VoIP_Voice_Ports {
    char *name; /* owned */
} RtrT_VoIP_Voice_Ports;
typedef struct RtrT_VoIP_Dial_Peers RtrT_VoIP_Dial_Peers;

/* Releases the description's H.323 gateway, gatekeeper, SIP, MGCP and call-admission records,
 * every dial peer and voice port and the two lists; the fields are not reset. NULL is ignored. */
RTR_API void Rtr_VoIP_Configuration_Destroy(RtrT_Router_Desc *rtr_desc) noexcept;

#ifdef __cplusplus
}
#endif

#endif
