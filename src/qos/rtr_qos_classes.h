/* Traffic classes (class maps) and traffic policies (policy maps) of a device QoS record.
 * Open records (plugin contract): field order and widths fixed. */
#ifndef PELLARIN_RTR_QOS_CLASSES_H
#define PELLARIN_RTR_QOS_CLASSES_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_codes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t RtrT_QoS_Traffic_Class_Match_Type;      /* RTR_QOS_MATCH_*; 0 none */
typedef int32_t RtrT_QoS_Traffic_Policy_Class_Set_Type; /* RTR_QOS_SET_*; 0 none */

typedef struct RtrT_QoS_Traffic_Class_Match {
    RtrT_QoS_Traffic_Class_Match_Type type;
    union {
        char *text;      /* owned by the text kinds */
        PrgT_List *list; /* value list, owned (COS, DSCP, PRECEDENCE) */
        struct {
            int32_t number;
            int32_t number2;
        };
    } value;
    PrgT_List *value_list; /* value list, owned (the *_ANY kinds); may be NULL */
    int32_t match_not;
} RtrT_QoS_Traffic_Class_Match;

typedef struct RtrT_QoS_Traffic_Class {
    char *name;         /* owned */
    char *description;  /* owned */
    PrgT_List *matches; /* RtrT_QoS_Traffic_Class_Match, owned */
    int32_t match_mode; /* RTR_QOS_CLASS_MATCH_* */
} RtrT_QoS_Traffic_Class;

typedef struct RtrT_QoS_Traffic_Policy_Class_Set {
    RtrT_QoS_Traffic_Policy_Class_Set_Type type;
    union {
        char *text; /* owned by the text kinds */
        int32_t number;
        void *profile; /* not owned (POLICER, WRED, CBWFQ, SHAPER) */
    } value;
    char *text2; /* owned (the MPLS EXP ... FROM_* kinds) */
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

/* ---- lookups and removals ---- */
/* First class named exactly so, from the head, moved to the tail; NULL when none or NULL input. */
RTR_API RtrT_QoS_Traffic_Class *Rtr_QoS_Traffic_Class_Access(RtrT_QoS *qos_ptr, const char *name_str) noexcept;
/* Removes the last class and destroys it; nothing for a NULL record or an empty list. */
RTR_API void Rtr_QoS_Traffic_Class_Curr_Remove(RtrT_QoS *qos_ptr) noexcept;
/* Removes the last match of the class and destroys it; nothing for NULL or an empty list. */
RTR_API void Rtr_QoS_Traffic_Class_Match_Curr_Remove_Destroy(RtrT_QoS_Traffic_Class *traffic_class_ptr) noexcept;
/* Text match lookups: the first match of the kind whose text equals `name_str` ignoring case
 * (both present) with the same negation, moved to the tail; NULL when none. The four behave
 * alike; the name says which kind the plugin passes (1, 2, 10, 17). */
RTR_API RtrT_QoS_Traffic_Class_Match *
Rtr_QoS_Traffic_Class_Match_Access_Group_Access(RtrT_QoS_Traffic_Class *traffic_class_ptr,
                                                RtrT_QoS_Traffic_Class_Match_Type match_type, const char *name_str,
                                                int32_t match_not) noexcept;
RTR_API RtrT_QoS_Traffic_Class_Match *
Rtr_QoS_Traffic_Class_Match_Traffic_Class_Access(RtrT_QoS_Traffic_Class *traffic_class_ptr,
                                                 RtrT_QoS_Traffic_Class_Match_Type match_type, const char *name_str,
                                                 int32_t match_not) noexcept;
RTR_API RtrT_QoS_Traffic_Class_Match *
Rtr_QoS_Traffic_Class_Match_Input_Interface_Access(RtrT_QoS_Traffic_Class *traffic_class_ptr,
                                                   RtrT_QoS_Traffic_Class_Match_Type match_type, const char *name_str,
                                                   int32_t match_not) noexcept;
RTR_API RtrT_QoS_Traffic_Class_Match *Rtr_QoS_Traffic_Class_Match_Protocol_Access(RtrT_QoS_Traffic_Class *traffic_class_ptr,
                                                                                  RtrT_QoS_Traffic_Class_Match_Type match_type,
                                                                                  const char *name_str,
                                                                                  int32_t match_not) noexcept;
/* The first match of the kind with the negation whose value_list holds `ip_precedence`, moved
 * to the tail; value.list is never searched. NULL when none. */
RTR_API RtrT_QoS_Traffic_Class_Match *Rtr_QoS_Traffic_Class_Match_IP_Precedence(RtrT_QoS_Traffic_Class *traffic_class_ptr,
                                                                                RtrT_QoS_Traffic_Class_Match_Type match_type,
                                                                                int32_t ip_precedence,
                                                                                int32_t match_not) noexcept;
/* The first match of the kind with these bounds and negation, moved to the tail; NULL when none. */
RTR_API RtrT_QoS_Traffic_Class_Match *Rtr_QoS_Traffic_Class_Match_Packet_Length(RtrT_QoS_Traffic_Class *traffic_class_ptr,
                                                                                RtrT_QoS_Traffic_Class_Match_Type match_type,
                                                                                int32_t min, int32_t max,
                                                                                int32_t match_not) noexcept;

/* First policy named so ignoring case (two NULL names match), moved to the tail; NULL when none. */
RTR_API RtrT_QoS_Traffic_Policy *Rtr_QoS_Traffic_Policy_By_Name_Access(RtrT_QoS *qos_ptr, const char *name_str) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Curr_Remove(RtrT_QoS *qos_ptr) noexcept;
/* First class entry whose class name matches ignoring case (two NULLs match), moved to the tail. */
RTR_API RtrT_QoS_Traffic_Policy_Class *Rtr_QoS_Traffic_Policy_Class_By_Name_Access(RtrT_QoS_Traffic_Policy *traffic_policy_ptr,
                                                                                   const char *traffic_class_name_str) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Class_Curr_Remove(RtrT_QoS_Traffic_Policy *traffic_policy_ptr) noexcept;
/* First action of the kind, moved to the tail; NULL when none. */
RTR_API RtrT_QoS_Traffic_Policy_Class_Set *
Rtr_QoS_Traffic_Policy_Class_Set_By_Type_Access(RtrT_QoS_Traffic_Policy_Class *traffic_policy_class_ptr,
                                                RtrT_QoS_Traffic_Policy_Class_Set_Type set_type) noexcept;
RTR_API void Rtr_QoS_Traffic_Policy_Class_Set_Curr_Remove(RtrT_QoS_Traffic_Policy_Class *traffic_policy_class_ptr) noexcept;
/* 1 when a class's kind-2 match names the class (ignoring case), else when a policy has a class
 * entry for it (that entry then moves to the tail of its policy); 0 otherwise or for NULL. */
RTR_API int32_t Rtr_QoS_Traffic_Class_Is_Referenced(RtrT_QoS *qos_ptr, const char *name_str) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_QoS_Traffic_Class_Match) == 32 && offsetof(RtrT_QoS_Traffic_Class_Match, value_list) == 16,
              "plugin contract");
static_assert(sizeof(RtrT_QoS_Traffic_Class) == 32 && sizeof(RtrT_QoS_Traffic_Policy) == 24, "plugin contract");
static_assert(sizeof(RtrT_QoS_Traffic_Policy_Class_Set) == 24 && sizeof(RtrT_QoS_Traffic_Policy_Class) == 16, "plugin contract");
#endif

#endif
