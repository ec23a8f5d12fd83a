/* An interface's QoS record: the profiles of the device QoS record it applies (by reference or
 * list number) and its own QoS numbers. */
#ifndef PELLARIN_RTR_QOS_INTERFACE_H
#define PELLARIN_RTR_QOS_INTERFACE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_profiles.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Pooled. Plugin contract: field order and widths fixed. -1 / NULL = not configured. The
 * profiles pointed at belong to the description's QoS record. */
typedef struct RtrT_Interface_QoS {
    int32_t max_reserved_bandwidth;
    PrgT_List *outbound_policies; /* policy-name texts, owned with the texts */
    PrgT_List *inbound_policies;  /* policy-name texts, owned with the texts */
    int32_t priority_list;        /* RtrT_QoS_PQ_List number */
    int32_t custom_list;          /* RtrT_QoS_CQ_List number */
    RtrT_QoS_Policer *outbound_policer;
    RtrT_QoS_Policer *inbound_policer;
    RtrT_QoS_WRED_Profile *wred_profile;
    RtrT_QoS_Flow_Based_WFQ_Profile *flow_based_wfq_profile;
    RtrT_QoS_DWFQ_Profile *dwfq_profile;
    PrgT_List *traffic_shapers; /* RtrT_QoS_Traffic_Shaper, the list owned, the shapers not */
    int32_t hold_queue_in;
    int32_t hold_queue_out;
} RtrT_Interface_QoS;

/* A new record: numbers -1, references NULL, lists empty. */
RTR_API RtrT_Interface_QoS *Rtr_QoS_Interface_Create(void) noexcept;
/* Frees both policy lists with their texts, the shaper list (not the shapers) and the record;
 * NULL is ignored. */
RTR_API void Rtr_QoS_Interface_Destroy(RtrT_Interface_QoS *qos_intf) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Interface_QoS) == 88 && offsetof(RtrT_Interface_QoS, traffic_shapers) == 72,
              "plugin contract: RtrT_Interface_QoS");
#endif

#endif
