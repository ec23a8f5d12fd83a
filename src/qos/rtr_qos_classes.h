/* Traffic classes (class maps) and traffic policies (policy maps) of a device QoS record.
 * Open records (plugin contract): field order and widths fixed. */
#ifndef PELLARIN_RTR_QOS_CLASSES_H
#define PELLARIN_RTR_QOS_CLASSES_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "qos/rtr_qos.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t RtrT_QoS_Traffic_Class_Match_Type;       /* 1..23; 0 none */
typedef int32_t RtrT_QoS_Traffic_Policy_Class_Set_Type;  /* 1..34; 0 none */

typedef struct RtrT_QoS_Traffic_Class_Match {
    RtrT_QoS_Traffic_Class_Match_Type type;
    union {
        char *text;      /* owned (kinds 1, 2, 4, 5, 10, 17, 21, 22, 23) */
        PrgT_List *list; /* value list, owned (kinds 3, 11, 12) */
        struct {
            int32_t number;
            int32_t number2;
        };
    } value;
    PrgT_List *value_list; /* value list, owned (kinds 7, 14, 16, 19); may be NULL */
    int32_t match_not;
} RtrT_QoS_Traffic_Class_Match;

typedef struct RtrT_QoS_Traffic_Class {
    char *name;         /* owned */
    char *description;  /* owned */
    PrgT_List *matches; /* RtrT_QoS_Traffic_Class_Match, owned */
    int32_t match_mode; /* 1 all, 0 any */
} RtrT_QoS_Traffic_Class;

typedef struct RtrT_QoS_Traffic_Policy_Class_Set {
    RtrT_QoS_Traffic_Policy_Class_Set_Type type;
    union {
        char *text;    /* owned (kinds 2, 7, 8, 18, 19, 21, 22, 23, 28, 29, 30, 34) */
        int32_t number;
        void *profile; /* not owned (kinds 24..27) */
    } value;
    char *text2; /* owned (kinds 13, 14, 16) */
} RtrT_QoS_Traffic_Policy_Class_Set;

typedef struct RtrT_QoS_Traffic_Policy_Class {
    char *class_name; /* owned */
    PrgT_List *sets;  /* RtrT_QoS_Traffic_Policy_Class_Set, owned */
} RtrT_QoS_Traffic_Policy_Class;

typedef struct RtrT_QoS_Traffic_Policy {
    char *name;
    char *description;
    PrgT_List *classes; /* RtrT_QoS_Traffic_Policy_Class, owned */
} RtrT_QoS_Traffic_Policy;

RTR_API RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Create(void) noexcept;
RTR_API void Rtr_QoS_Traffic_Class_Destroy(RtrT_QoS_Traffic_Class *traffic_class_ptr) noexcept;
RTR_API char *rtr_QoS_traffic_class_string_alloc(int32_t length) noexcept;
RTR_API void Rtr_QoS_Traffic_Class_Name_Set(RtrT_QoS_Traffic_Class *traffic_class_ptr, const char *name_str) noexcept;
RTR_API void Rtr_QoS_Traffic_Class_Description_Set(RtrT_QoS_Traffic_Class *traffic_class_ptr,
                                                   const char *description_str) noexcept;
RTR_API RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Find_By_Name(const RtrT_QoS *qos_ptr, const char *name_str) noexcept;
RTR_API RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Get(RtrT_QoS *qos_ptr, const char *name_str) noexcept;
RTR_API RtrT_QoS_Traffic_Class_Match *Rtr_QoS_Traffic_Class_Match_Create(void) noexcept;
RTR_API void Rtr_QoS_Traffic_Class_Match_Destroy(RtrT_QoS_Traffic_Class_Match *match_ptr) noexcept;

RTR_API RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Create(void) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Destroy(RtrT_QoS_Traffic_Policy *traffic_policy_ptr) noexcept;
RTR_API char *rtr_QoS_traffic_policy_string_alloc(int32_t length) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Name_Set(RtrT_QoS_Traffic_Policy *traffic_policy_ptr, const char *name_str) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Description_Set(RtrT_QoS_Traffic_Policy *traffic_policy_ptr,
                                                    const char *description_str) noexcept;
RTR_API char *Rtr_QoS_Traffic_Policy_Name_Get(const RtrT_QoS_Traffic_Policy *traffic_policy_ptr) noexcept;
RTR_API RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Find_By_Name(const RtrT_QoS *qos_ptr, const char *name_str) noexcept;
RTR_API RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_Get(RtrT_QoS *qos_ptr, const char *name_str) noexcept;
RTR_API RtrT_QoS_Traffic_Policy_Class *Rtr_QoS_Traffic_Policy_Class_Create(void) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Class_Destroy(RtrT_QoS_Traffic_Policy_Class *traffic_policy_class_ptr) noexcept;
RTR_API RtrT_QoS_Traffic_Policy_Class_Set *Rtr_QoS_Traffic_Policy_Class_Set_Create(void) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Class_Set_Destroy(RtrT_QoS_Traffic_Policy_Class_Set *set_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_QoS_Traffic_Class_Match) == 32 && offsetof(RtrT_QoS_Traffic_Class_Match, value_list) == 16,
              "plugin contract");
static_assert(sizeof(RtrT_QoS_Traffic_Class) == 32 && sizeof(RtrT_QoS_Traffic_Policy) == 24, "plugin contract");
static_assert(sizeof(RtrT_QoS_Traffic_Policy_Class_Set) == 24 && sizeof(RtrT_QoS_Traffic_Policy_Class) == 16,
              "plugin contract");
#endif

#endif
