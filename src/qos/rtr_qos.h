/* The QoS record of a router description: its profile, class and policy lists. The router
 * description makes it on first use with the defaults of its vendor-OS profile
 * (core/rtr_description_protocols.h). */
#ifndef PELLARIN_RTR_QOS_H
#define PELLARIN_RTR_QOS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_QoS_Code_Point_Alias RtrT_QoS_Code_Point_Alias;
typedef struct RtrT_Qos_Forward_Class_Queue_Mapping RtrT_Qos_Forward_Class_Queue_Mapping;

/* Plugin contract: field order and widths are fixed; append new members at the end only.
 * Every list is owned with its elements. */
typedef struct RtrT_QoS {
    PrgT_List *rate_limit_acls;
    PrgT_List *cq_lists;
    PrgT_List *pq_lists;
    PrgT_List *traffic_classes;
    PrgT_List *traffic_policies;
    PrgT_List *policers;
    PrgT_List *wred_profiles;
    PrgT_List *drop_profiles;
    PrgT_List *flow_based_wfq_profiles;
    PrgT_List *dwfq_profiles;
    PrgT_List *class_based_wfq_profiles;
    PrgT_List *traffic_shapers;
    PrgT_List *dwrr_profiles;
    PrgT_List *mdrr_profiles;
    PrgT_List *table_maps;
    PrgT_List *next_hop_maps;
    RtrT_QoS_Code_Point_Alias *code_point_aliases;      /* owned; NULL = none */
    RtrT_Qos_Forward_Class_Queue_Mapping *class_queues; /* owned; NULL until the QoS subsystem fills it */
    int32_t default_value_123; /* integer default 123 of the record's profile */
    int32_t default_value_124; /* integer default 124 of the record's profile */
} RtrT_QoS;

/* A new record from its pool with its lists made empty and the profile's defaults. Never NULL. */
RTR_API RtrT_QoS *Rtr_QoS_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Frees the lists with their elements, the sub-records and the record. NULL is ignored. */
RTR_API void Rtr_QoS_Destroy(RtrT_QoS *qos) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_QoS) == 152 && offsetof(RtrT_QoS, default_value_123) == 144, "plugin contract: RtrT_QoS");
#endif

#endif
