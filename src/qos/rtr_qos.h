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

/* Code-point aliases of a device: four alias -> code point tables (values: int32_t cells from
 * rtr_QoS_create_int_ptr, owned), indexed by kind 0 DSCP, 1 MPLS EXP, 2 IP precedence, 3 IEEE
 * 802.1p. Plain allocation. */
typedef struct RtrT_QoS_Code_Point_Alias {
    PrgT_String_Hash_Table *tables[4];
} RtrT_QoS_Code_Point_Alias;

/* Forwarding-class names of queues 0..3 (owned texts). Plain allocation. */
typedef struct RtrT_Qos_Forward_Class_Queue_Mapping {
    char *class_names[4];
} RtrT_Qos_Forward_Class_Queue_Mapping;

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
    RtrT_Qos_Forward_Class_Queue_Mapping *class_queues; /* owned; the four default names at creation */
    /* Creation defaults the vendor-OS tables give (qos/qos_default_indexes.h), kept for the
     * plugins; no writer reads them. */
    int32_t create_default_first;  /* RTR_QOS_INT_CREATE_DEFAULT_FIRST: 0 for IOS XR, else -1 */
    int32_t create_default_second; /* RTR_QOS_INT_CREATE_DEFAULT_SECOND: 1 for IOS XR, else -1 */
} RtrT_QoS;

/* A new record from its pool: sixteen empty lists, no alias table, the default class-queue
 * names, and the two creation defaults of the vendor-OS profile. */
RTR_API RtrT_QoS *Rtr_QoS_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
/* Destroys every element of the sixteen lists with its family's destroy, the lists, the
 * class-queue table, the alias table when set, and the record. NULL is ignored. */
RTR_API void Rtr_QoS_Destroy(RtrT_QoS *qos) noexcept;
/* A new int32_t cell (general allocator) holding `value`; NULL when the allocator fails. */
RTR_API int32_t *rtr_QoS_create_int_ptr(int32_t value) noexcept;

/* ---- class queues ---- */
/* Gives the record its class-queue table ("best-effort", "expedited-forwarding",
 * "assured-forwarding", "network-control") when it has none. */
RTR_API void Rtr_QoS_Class_Queue_Init(RtrT_QoS *qos) noexcept;
/* Replaces the name of queue 0..3; nothing for another queue number or a NULL table. */
RTR_API void Rtr_QoS_Class_Queue_Set_Class(RtrT_Qos_Forward_Class_Queue_Mapping *map, uint32_t queue, const char *name) noexcept;
/* The queue whose name equals the text exactly, or -1. */
RTR_API int32_t Rtr_QoS_Class_Queue_Lookup_Queue(const RtrT_Qos_Forward_Class_Queue_Mapping *map, const char *name) noexcept;
/* A new copy (prg_string_copy; the caller frees it) of the queue's name; NULL outside 0..3. */
RTR_API char *Rtr_QoS_Class_Queue_Lookup_Class(const RtrT_Qos_Forward_Class_Queue_Mapping *map, uint32_t queue) noexcept;
/* Frees the names and the table; NULL is ignored. */
RTR_API void Rtr_QoS_Class_Queue_Destroy(RtrT_Qos_Forward_Class_Queue_Mapping *map) noexcept;

/* ---- code-point aliases ---- */
/* A new alias record with four empty tables. */
RTR_API RtrT_QoS_Code_Point_Alias *Rtr_QoS_Code_Point_Alias_Create(void) noexcept;
/* Inserts the default aliases of the four kinds; nothing for NULL. */
RTR_API void Rtr_QoS_Code_Point_Alias_Init(RtrT_QoS_Code_Point_Alias *alias) noexcept;
/* Adds (or replaces) the alias in the kind's table; nothing for a kind above 3 or NULL input. */
RTR_API void Rtr_QoS_Code_Point_Alias_Insert(RtrT_QoS_Code_Point_Alias *alias, uint32_t kind, const char *name,
                                             int32_t code_point) noexcept;
/* The alias's code point, or -1 (also for a kind above 3). */
RTR_API int32_t Rtr_QoS_Code_Point_Alias_Lookup(const RtrT_QoS_Code_Point_Alias *alias, uint32_t kind, const char *name) noexcept;
/* Frees the four tables with their cells and the record; NULL is ignored. */
RTR_API void Rtr_QoS_Code_Point_Alias_Destroy(RtrT_QoS_Code_Point_Alias *alias) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_QoS) == 152 && offsetof(RtrT_QoS, create_default_first) == 144, "plugin contract: RtrT_QoS");
static_assert(sizeof(RtrT_QoS_Code_Point_Alias) == 32, "plugin contract: RtrT_QoS_Code_Point_Alias");
static_assert(sizeof(RtrT_Qos_Forward_Class_Queue_Mapping) == 32, "plugin contract: class queues");
#endif

#endif
