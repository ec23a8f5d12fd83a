/* Firewall filters of a router description in the filter/term model: a named filter holds
 * ordered named terms; a term holds match conditions, an action and action modifiers. The
 * router description finds filters by name (run/rtr_description_lists.h) and destroys them.
 * Apart from the two names there are no setters: plugins fill the members directly and append
 * records to their owners' lists, allocating every owned text and list element with the host's
 * allocator (prg_mem_alloc / prg_string_copy), since the destroys release them with prg_mem_free. */
#ifndef PELLARIN_RTR_FIREWALL_FILTER_H
#define PELLARIN_RTR_FIREWALL_FILTER_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Firewall_Filter {
    char *name;            /* owned; the key of the description's lookup */
    int64_t reserved;      /* 0, never read */
    PrgT_List *term_lptr;  /* RtrT_Firewall_Filter_Term, owned, in configuration order */
    int32_t reserved_2;    /* 0, never read */
    int32_t reserved_flag; /* 0, never read */
} RtrT_Firewall_Filter;

/* Action kinds of a term. */
enum {
    RTRC_FW_ACTION_ACCEPT = 0,
    RTRC_FW_ACTION_DISCARD = 1,
    RTRC_FW_ACTION_NEXT_TERM = 2,
    RTRC_FW_ACTION_REJECT = 3,
    RTRC_FW_ACTION_WITH_TEXT = 4 /* action_value is a text owned by the term */
};

typedef struct RtrT_Firewall_Filter_Term {
    char *name;               /* owned; NULL until set */
    PrgT_List *match_lptr;    /* RtrT_Firewall_Filter_Term_Match, owned, in configuration order */
    int32_t action;           /* RTRC_FW_ACTION_*; 0 (accept) at creation */
    int32_t reserved;         /* padding, 0 */
    void *action_value;       /* text owned by the term for action 4, else not owned */
    PrgT_List *modifier_lptr; /* RtrT_Firewall_Filter_Term_Action_Modifier, owned */
} RtrT_Firewall_Filter_Term;

/* Match kinds and their values:
 *   text list (elements are texts): 1 dest MAC, 2 source MAC, 3 dest ports, 4 DSCP, 11 ports,
 *     14 source ports, 17 dest prefix lists, 18 prefix lists, 20 source prefix lists;
 *   integer list (elements point to separately allocated int32_t): 6 fragment offsets,
 *     7 ICMP types, 8 ICMP codes, 12 IP precedences, 13 protocols;
 *   address-entry list (RtrT_Firewall_Filter_Term_Match_Address_Entry): 15 addresses,
 *     16 destination addresses, 19 source addresses;
 *   one text, which must be set: 21 fragment flags, 22 IP options, 23 TCP flags;
 *   an optional owned value: 26, 27; no value: 5, 9, 10, 24, 25 and any other kind. */
typedef struct RtrT_Firewall_Filter_Term_Match {
    int32_t kind;     /* 0 at creation */
    int32_t reserved; /* padding, 0 */
    void *value;      /* as the kind says; NULL at creation */
    int32_t negated;  /* nonzero: the condition is negated */
    int32_t reserved_2;
} RtrT_Firewall_Filter_Term_Match;

/* Action-modifier kinds: 0 count (text), 1 forwarding class (text or NULL), 2 log,
 * 3 loss priority (int32_t at the start of value: 1 low, other high), 4 policer (text or NULL),
 * 5 sample, 6 syslog, 7 IPsec security association (text), 8 next hop (text). */
typedef struct RtrT_Firewall_Filter_Term_Action_Modifier {
    int32_t kind;     /* 0 at creation */
    int32_t reserved; /* padding, 0 */
    void *value;      /* owned text for kinds 0, 1, 4, 7, 8; zero at creation */
} RtrT_Firewall_Filter_Term_Action_Modifier;

typedef struct RtrT_Firewall_Filter_Term_Match_Address_Entry {
    char *address;    /* owned; the text written for the entry */
    int64_t reserved; /* 0, never read */
} RtrT_Firewall_Filter_Term_Match_Address_Entry;

/* A new empty filter from its pool: name NULL, empty term list. Never NULL. */
RTR_API RtrT_Firewall_Filter *Rtr_Firewall_Filter_Create(void) noexcept;
/* Frees the name, destroys the terms in list order, the list and the record. NULL is ignored. */
RTR_API void Rtr_Firewall_Filter_Destroy(RtrT_Firewall_Filter *filter) noexcept;
/* Replace the name with a copy unless equal (case-sensitive). NULL filter or text: nothing. */
RTR_API void Rtr_Firewall_Filter_Name_Set(RtrT_Firewall_Filter *filter, const char *name) noexcept;

/* A new term: name NULL, action accept, value NULL, empty match and modifier lists. */
RTR_API RtrT_Firewall_Filter_Term *Rtr_Firewall_Filter_Term_Create(void) noexcept;
/* As the filter's name setter, from the term's string category. */
RTR_API void Rtr_Firewall_Filter_Term_Name_Set(RtrT_Firewall_Filter_Term *term, const char *name) noexcept;
/* Frees the name, the matches, the modifiers, the action value for action 4 and the record.
 * NULL is ignored. */
RTR_API void Rtr_Firewall_Filter_Term_Destroy(RtrT_Firewall_Filter_Term *term) noexcept;

/* A new match: kind 0, no value, not negated. */
RTR_API RtrT_Firewall_Filter_Term_Match *Rtr_Firewall_Filter_Term_Match_Create(void) noexcept;
/* Releases the value as its kind says, then the record. NULL is ignored. */
RTR_API void Rtr_Firewall_Filter_Term_Match_Destroy(RtrT_Firewall_Filter_Term_Match *match) noexcept;
/* A new address entry (address NULL); released by the destroy of the match that lists it. */
RTR_API RtrT_Firewall_Filter_Term_Match_Address_Entry *Rtr_Firewall_Filter_Term_Match_Address_Entry_Create(void) noexcept;

/* A new modifier: kind 0, value zero. */
RTR_API RtrT_Firewall_Filter_Term_Action_Modifier *Rtr_Firewall_Filter_Term_Action_Modifier_Create(void) noexcept;
/* Releases the text of kinds 0, 1, 4, 7 and 8, then the record. NULL is ignored. */
RTR_API void Rtr_Firewall_Filter_Term_Action_Modifier_Destroy(RtrT_Firewall_Filter_Term_Action_Modifier *modifier) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Firewall_Filter) == 32 && offsetof(RtrT_Firewall_Filter, term_lptr) == 16,
              "plugin contract: RtrT_Firewall_Filter");
static_assert(sizeof(RtrT_Firewall_Filter_Term) == 40 && offsetof(RtrT_Firewall_Filter_Term, action) == 16 &&
                  offsetof(RtrT_Firewall_Filter_Term, action_value) == 24 &&
                  offsetof(RtrT_Firewall_Filter_Term, modifier_lptr) == 32,
              "plugin contract: RtrT_Firewall_Filter_Term");
static_assert(sizeof(RtrT_Firewall_Filter_Term_Match) == 24 && offsetof(RtrT_Firewall_Filter_Term_Match, value) == 8 &&
                  offsetof(RtrT_Firewall_Filter_Term_Match, negated) == 16,
              "plugin contract: RtrT_Firewall_Filter_Term_Match");
static_assert(sizeof(RtrT_Firewall_Filter_Term_Action_Modifier) == 16 &&
                  offsetof(RtrT_Firewall_Filter_Term_Action_Modifier, value) == 8,
              "plugin contract: RtrT_Firewall_Filter_Term_Action_Modifier");
static_assert(sizeof(RtrT_Firewall_Filter_Term_Match_Address_Entry) == 16,
              "plugin contract: RtrT_Firewall_Filter_Term_Match_Address_Entry");
#endif

#endif
