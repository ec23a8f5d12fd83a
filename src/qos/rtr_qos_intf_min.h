/* The least of the QoS records that the device model core needs now: the device QoS record
 * type with its destroy, and an interface's QoS settings with Create and Destroy. The QoS
 * subsystem completes these families in place. */
#ifndef PELLARIN_RTR_QOS_INTF_MIN_H
#define PELLARIN_RTR_QOS_INTF_MIN_H

#include "core/rtr_export.h"
#include "qos/rtr_qos.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif


/* An interface's QoS settings (pooled). Plugin contract: append new members at the end only. */
typedef struct RtrT_Interface_QoS {
    PrgT_List *lptr_1; /* owned with its elements */
    PrgT_List *lptr_2; /* owned with its elements */
    PrgT_List *lptr_3; /* owned, elements not */
} RtrT_Interface_QoS;


/* New settings with their lists made; never NULL. */
RTR_API RtrT_Interface_QoS *Rtr_QoS_Interface_Create(void) noexcept;
/* Releases the settings; NULL is ignored. */
RTR_API void Rtr_QoS_Interface_Destroy(RtrT_Interface_QoS *qos_intf) noexcept;

#ifdef __cplusplus
}
#endif

#endif
