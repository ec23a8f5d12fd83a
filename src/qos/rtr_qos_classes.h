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

typedef int32_t RtrT_QoS_Traffic_Class_Match_Type;      /* RTR_QOS_MATCH_*; 0 none */
typedef int32_t RtrT_QoS_Traffic_Policy_Class_Set_Type; /* RTR_QOS_SET_*; 0 none */

/* What a class-map criterion matches. The values are stored in the records the plugins fill,
 * so they never change; the comment names the field the kind uses. */
enum : int32_t {
    RTR_QOS_MATCH_NONE = 0,
    RTR_QOS_MATCH_ACCESS_LIST = 1,       /* value.text */
    RTR_QOS_MATCH_CLASS = 2,             /* value.text: another traffic class */
    RTR_QOS_MATCH_COS = 3,               /* value.list */
    RTR_QOS_MATCH_DST_MAC = 4,           /* value.text */
    RTR_QOS_MATCH_SRC_MAC = 5,           /* value.text */
    RTR_QOS_MATCH_DISCARD_CLASS = 6,     /* value.number */
    RTR_QOS_MATCH_DSCP_ANY = 7,          /* value.number 1 any; value_list */
    RTR_QOS_MATCH_FR_DE = 8,             /* value.number 1 DE bit set */
    RTR_QOS_MATCH_FR_DLCI = 9,           /* value.number */
    RTR_QOS_MATCH_INPUT_INTERFACE = 10,  /* value.text */
    RTR_QOS_MATCH_DSCP = 11,             /* value.list */
    RTR_QOS_MATCH_PRECEDENCE = 12,       /* value.list */
    RTR_QOS_MATCH_RTP = 13,              /* value.number lowest port, value.number2 range length */
    RTR_QOS_MATCH_MPLS_EXP_ANY = 14,     /* value.number 1 any; value_list */
    RTR_QOS_MATCH_PACKET_LENGTH = 15,    /* value.number minimum, value.number2 maximum; -1 none */
    RTR_QOS_MATCH_PRECEDENCE_ANY = 16,   /* value.number 1 any; value_list */
    RTR_QOS_MATCH_PROTOCOL = 17,         /* value.text */
    RTR_QOS_MATCH_QOS_GROUP = 18,        /* value.number */
    RTR_QOS_MATCH_COS_ANY = 19,          /* value.number 1 any; value_list */
    RTR_QOS_MATCH_LOSS_PRIORITY = 20,    /* value.number 1 low, 2 high */
    RTR_QOS_MATCH_ROUTE_MAP = 21,        /* value.text */
    RTR_QOS_MATCH_FORWARDING_CLASS = 22, /* value.text */
    RTR_QOS_MATCH_VLAN = 23,             /* value.text */
    RTR_QOS_MATCH_LAST = RTR_QOS_MATCH_VLAN
};

/* What a policy-map class does. Stored in the records like the match kinds. */
enum : int32_t {
    RTR_QOS_SET_NONE = 0,
    RTR_QOS_SET_DROP = 1,
    RTR_QOS_SET_SERVICE_POLICY = 2, /* value.text: the nested policy */
    RTR_QOS_SET_ATM_CLP = 3,
    RTR_QOS_SET_COS = 4,                 /* value.number */
    RTR_QOS_SET_DISCARD_CLASS = 5,       /* value.number */
    RTR_QOS_SET_DSCP = 6,                /* value.number */
    RTR_QOS_SET_DSCP_FROM_COS = 7,       /* value.text: the table map */
    RTR_QOS_SET_DSCP_FROM_QOS_GROUP = 8, /* value.text */
    RTR_QOS_SET_FR_DE = 9,
    RTR_QOS_SET_IP_DSCP = 10,                             /* value.number */
    RTR_QOS_SET_PRECEDENCE = 11,                          /* value.number */
    RTR_QOS_SET_MPLS_EXP_IMPOSITION = 12,                 /* value.number */
    RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_DSCP = 13,       /* text2 */
    RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_PRECEDENCE = 14, /* text2 */
    RTR_QOS_SET_MPLS_EXP_TOPMOST = 15,                    /* value.number */
    RTR_QOS_SET_MPLS_EXP_TOPMOST_FROM_QOS_GROUP = 16,     /* text2 */
    RTR_QOS_SET_IP_PRECEDENCE = 17,                       /* value.number */
    RTR_QOS_SET_PRECEDENCE_FROM_COS = 18,                 /* value.text */
    RTR_QOS_SET_PRECEDENCE_FROM_QOS_GROUP = 19,           /* value.text */
    RTR_QOS_SET_QOS_GROUP = 20,                           /* value.number */
    RTR_QOS_SET_QOS_GROUP_FROM_DSCP = 21,                 /* value.text */
    RTR_QOS_SET_QOS_GROUP_FROM_MPLS_EXP = 22,             /* value.text */
    RTR_QOS_SET_QOS_GROUP_FROM_PRECEDENCE = 23,           /* value.text */
    RTR_QOS_SET_POLICER = 24,                             /* value.profile: RtrT_QoS_Policer */
    RTR_QOS_SET_WRED = 25,                                /* value.profile: RtrT_QoS_WRED_Profile */
    RTR_QOS_SET_CBWFQ = 26,                               /* value.profile: RtrT_QoS_Class_Based_WFQ_Profile */
    RTR_QOS_SET_SHAPER = 27,                              /* value.profile: RtrT_QoS_Traffic_Shaper */
    RTR_QOS_SET_FORWARDING_CLASS = 28,                    /* value.text */
    RTR_QOS_SET_DWRR_PROFILE = 29,                        /* value.text: the profile name */
    RTR_QOS_SET_MDRR_PROFILE = 30,                        /* value.text: the profile name */
    RTR_QOS_SET_LOSS_PRIORITY = 31,                       /* value.number 1 low, 2 high */
    RTR_QOS_SET_COS_SECOND = 32,                          /* value.number */
    RTR_QOS_SET_UNDESCRIBED = 33,                         /* an action the model has no description for */
    RTR_QOS_SET_SRP_PRIORITY = 34,                        /* value.text */
    RTR_QOS_SET_LAST = RTR_QOS_SET_SRP_PRIORITY
};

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
    int32_t match_mode; /* 1 all, 0 any */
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
