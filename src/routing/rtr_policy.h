/* Route maps and routing policies of a router description (RtrT_Policy) and the match
 * conditions of their terms (RtrT_Policy_Match). The router description finds policies by
 * label and edits the label lists held in matches (core/rtr_description_lists.h). */
#ifndef PELLARIN_RTR_POLICY_H
#define PELLARIN_RTR_POLICY_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Policy {
    char *label;                       /* owned; the key of the description's lookups */
    char *second_text;                 /* owned; set by plugins directly */
    int32_t type_code;                 /* 1 when made by the description's get-or-create */
    PrgT_List *term_lptr;              /* terms, owned, in configuration order */
    PrgT_List *default_set_action_lptr; /* owned; NULL until the plugin makes it */
    int32_t default_action;            /* 4 at creation */
} RtrT_Policy;

/* Match kinds used by the description's label-list functions (the full set is the routing
 * subsystem's). */
typedef int32_t RtrT_Policy_Match_Type;
#define RTRC_POLICY_MATCH_NONE 0
#define RTRC_POLICY_MATCH_AS_PATH_LIST 1
#define RTRC_POLICY_MATCH_COMMUNITY 4
#define RTRC_POLICY_MATCH_COMMUNITY_LIST 5
#define RTRC_POLICY_MATCH_DESTINATION 6
#define RTRC_POLICY_MATCH_INTERFACE 7
#define RTRC_POLICY_MATCH_NEXT_HOP 10
#define RTRC_POLICY_MATCH_SOURCE 13
#define RTRC_POLICY_MATCH_ROUTE_TAG 15
#define RTRC_POLICY_MATCH_ADDRESS 20

/* One 8-byte data slot of a match; which member is used depends on the kind. */
typedef union RtrT_Policy_Match_Slot {
    void *ptr;         /* a list, a text or an address record */
    PrgT_List *lptr;
    char *text;
    int32_t value;
    int32_t pair[2];   /* a comparison code followed by a value */
} RtrT_Policy_Match_Slot;

/* One match condition of a policy term (pooled, zeroed). Plugin contract: as above.
 * AS-path list (1): slot1 a list of RtrT_AS_Path_List references (list owned, lists not).
 * Community (4): slot1 a list of texts (list owned, texts not). Community list (5), route tag
 * (15) and the other text kinds: slot1 an owned text (labels separated by blanks). Destination
 * (6), next hop (10), address (20): slot1 owned list of prefix-filter names, slot2 owned list of
 * access-list names, slot3 owned address (text for next hop). Interface (7): slot1 owned list of
 * names. Source (13): slot1 owned list of prefix-filter names, slot2 owned address. */
typedef struct RtrT_Policy_Match {
    int32_t direction;           /* 1 from, 2 to, 0 none */
    RtrT_Policy_Match_Type kind;
    RtrT_Policy_Match_Slot slot1;
    RtrT_Policy_Match_Slot slot2;
    RtrT_Policy_Match_Slot slot3;
} RtrT_Policy_Match;

/* A new policy from its pool: texts NULL, type code 0, empty term list, no default set
 * actions, default action 4. Never NULL. */
RTR_API RtrT_Policy *Rtr_Policy_Create(void) noexcept;
/* Frees the terms, the lists, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Policy_Destroy(RtrT_Policy *policy) noexcept;
/* The label, not a copy; NULL for a NULL policy. */
RTR_API char *Rtr_Policy_Label_Get(const RtrT_Policy *policy) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL policy or text: nothing. */
RTR_API void Rtr_Policy_Label_Set(RtrT_Policy *policy, const char *label) noexcept;

/* A new match: direction 0, kind 0, slots empty. Never NULL. */
RTR_API RtrT_Policy_Match *Rtr_Policy_Match_Create(void) noexcept;
/* Frees what the match owns for its kind, then the match. NULL is ignored. */
RTR_API void Rtr_Policy_Match_Destroy(RtrT_Policy_Match *policy_match_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Policy) == 48 && offsetof(RtrT_Policy, term_lptr) == 24 &&
                  offsetof(RtrT_Policy, default_action) == 40,
              "plugin contract: RtrT_Policy");
static_assert(sizeof(RtrT_Policy_Match) == 32 && offsetof(RtrT_Policy_Match, slot1) == 8,
              "plugin contract: RtrT_Policy_Match");
#endif

#endif
