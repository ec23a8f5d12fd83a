/* Route maps and routing policies of a router description (RtrT_Policy), their terms
 * (RtrT_Policy_Term) with match conditions (RtrT_Policy_Match) and set actions
 * (RtrT_Policy_Action), and policy trees (RtrT_Policy_Tree) that refer to policies. The router
 * description owns its policies, finds them by label and edits the label lists held in matches
 * (run/rtr_description_lists.h). Fields without a setter are written by the plugins in place. */
#ifndef PELLARIN_RTR_POLICY_H
#define PELLARIN_RTR_POLICY_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

struct RtrT_Router_Desc;

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Policy {
    char *label;                        /* owned; the key of the description's lookups */
    char *second_text;                  /* owned; set by plugins directly */
    int32_t type_code;                  /* RTRC_POLICY_TYPE_*; 0 at creation */
    PrgT_List *term_lptr;               /* terms, owned, in configuration order */
    PrgT_List *default_set_action_lptr; /* owned; NULL until the plugin makes it */
    int32_t default_action;             /* 4 at creation */
} RtrT_Policy;

/* Type codes of a policy: made by the description's get-or-create; or named where a policy of
 * another form is used (an IOS-XR route policy, whose definition is not read), which is no
 * route map of its own. */
#define RTRC_POLICY_TYPE_DESCRIPTION 1
#define RTRC_POLICY_TYPE_REFERENCE 2

/* Policy action codes: a term's action and a policy's default action. */
#define RTRC_POLICY_ACTION_NEXT_TERM 0
#define RTRC_POLICY_ACTION_NEXT_ROUTE_MAP 1
#define RTRC_POLICY_ACTION_PERMIT 2
#define RTRC_POLICY_ACTION_DENY 3
#define RTRC_POLICY_ACTION_NONE 4 /* no default action given */

/* Match kinds (see RtrT_Policy_Match for the slots each uses). */
typedef int32_t RtrT_Policy_Match_Type;
#define RTRC_POLICY_MATCH_NONE 0
#define RTRC_POLICY_MATCH_AS_PATH_LIST 1
#define RTRC_POLICY_MATCH_AS_PATH_LENGTH 2
#define RTRC_POLICY_MATCH_AS_PATH_REGEXP 3
#define RTRC_POLICY_MATCH_COMMUNITY 4
#define RTRC_POLICY_MATCH_COMMUNITY_LIST 5
#define RTRC_POLICY_MATCH_DESTINATION 6
#define RTRC_POLICY_MATCH_INTERFACE 7
#define RTRC_POLICY_MATCH_LSA 8
#define RTRC_POLICY_MATCH_METRIC 9
#define RTRC_POLICY_MATCH_NEXT_HOP 10
#define RTRC_POLICY_MATCH_ORIGIN 11
#define RTRC_POLICY_MATCH_ROUTE_TYPE 12
#define RTRC_POLICY_MATCH_SOURCE 13
#define RTRC_POLICY_MATCH_REDIST_PROTOCOL 14
#define RTRC_POLICY_MATCH_ROUTE_TAG 15
#define RTRC_POLICY_MATCH_SOURCE_PORT 16
#define RTRC_POLICY_MATCH_DESTINATION_PORT 17
#define RTRC_POLICY_MATCH_IP_PRECEDENCE 18
#define RTRC_POLICY_MATCH_PACKET_LENGTH 19
#define RTRC_POLICY_MATCH_ADDRESS 20
#define RTRC_POLICY_MATCH_NEIGHBOR 21
#define RTRC_POLICY_MATCH_ROUTE_POLICY 22
#define RTRC_POLICY_MATCH_RIB 23
#define RTRC_POLICY_MATCH_ADDRESS_FAMILY 24
#define RTRC_POLICY_MATCH_COLOR 25
#define RTRC_POLICY_MATCH_AREA 26
#define RTRC_POLICY_MATCH_EXTERNAL 27
#define RTRC_POLICY_MATCH_GROUP_ADDRESS 28
#define RTRC_POLICY_MATCH_HOST_IP 29
#define RTRC_POLICY_MATCH_LEVEL 30
#define RTRC_POLICY_MATCH_TEXT 31

/* Route types of a route-type match (kind 12). */
typedef int32_t RtrT_Policy_Route_Type;
#define RTRC_POLICY_ROUTE_TYPE_LOCAL 1
#define RTRC_POLICY_ROUTE_TYPE_INTERNAL 2
#define RTRC_POLICY_ROUTE_TYPE_EXTERNAL 3
#define RTRC_POLICY_ROUTE_TYPE_EXTERNAL_1 4
#define RTRC_POLICY_ROUTE_TYPE_EXTERNAL_2 5

/* Comparisons of a number match (kind 19 holds one before its number). */
#define RTRC_POLICY_COMPARE_EQUAL 0
#define RTRC_POLICY_COMPARE_NOT_EQUAL 1
#define RTRC_POLICY_COMPARE_GREATER 2
#define RTRC_POLICY_COMPARE_LESS 3

/* Origins of an origin match (kind 11) and an origin setting (set kind 11, first integer). */
#define RTRC_POLICY_ORIGIN_IGP (-2)
#define RTRC_POLICY_ORIGIN_INCOMPLETE (-1)
#define RTRC_POLICY_ORIGIN_EGP 0
/* The AS number of an EGP origin setting (second integer) when none is given. */
#define RTRC_POLICY_ORIGIN_NO_AS (-1)

/* Set-action kinds (see RtrT_Policy_Action). */
typedef int32_t RtrT_Policy_Action_Type;
#define RTRC_POLICY_SET_NONE 0
#define RTRC_POLICY_SET_AS_PATH 1
#define RTRC_POLICY_SET_COMMUNITY 2
#define RTRC_POLICY_SET_INTERFACE 4
#define RTRC_POLICY_SET_LOCAL_PREF 5
#define RTRC_POLICY_SET_METRIC 6
#define RTRC_POLICY_SET_METRIC_TYPE 7
#define RTRC_POLICY_SET_EIGRP_METRIC 8
#define RTRC_POLICY_SET_NEXT_HOP 9
#define RTRC_POLICY_SET_NEXT_HOP_LSP 10
#define RTRC_POLICY_SET_ORIGIN 11
#define RTRC_POLICY_SET_ROUTE_TAG 12
#define RTRC_POLICY_SET_WEIGHT 13
#define RTRC_POLICY_SET_IP_PRECEDENCE 14
#define RTRC_POLICY_SET_IP_TOS 15
#define RTRC_POLICY_SET_DEFAULT_INTERFACE 20
#define RTRC_POLICY_SET_DEFAULT_NEXT_HOP 21
#define RTRC_POLICY_SET_EXT_COMMUNITY 22
#define RTRC_POLICY_SET_COS_NEXT_HOP_MAP 23
#define RTRC_POLICY_SET_METRIC_IGP 24
#define RTRC_POLICY_SET_METRIC_MIN_IGP 25
#define RTRC_POLICY_SET_COLOR 26
#define RTRC_POLICY_SET_NEXT_HOP_IN_VRF 27
#define RTRC_POLICY_SET_DAMPING 28
#define RTRC_POLICY_SET_PREFERENCE 29
#define RTRC_POLICY_SET_TYPE 30

/* Operators of a number operation (RtrT_Policy_Action); 6 to 8 only name an LSP's next hop (set
 * kind 10). */
#define RTRC_POLICY_OP_ADD 0
#define RTRC_POLICY_OP_SUBTRACT 1
#define RTRC_POLICY_OP_MULTIPLY 2
#define RTRC_POLICY_OP_DIVIDE 3
#define RTRC_POLICY_OP_REMAINDER 4
#define RTRC_POLICY_OP_SET 5
#define RTRC_POLICY_OP_NOT_EQUAL 6
#define RTRC_POLICY_OP_MATCHES 7
#define RTRC_POLICY_OP_NOT_MATCHES 8

/* Metric types of a metric-type setting (set kind 7, the number operation's value). */
#define RTRC_POLICY_METRIC_TYPE_INTERNAL (-1)
#define RTRC_POLICY_METRIC_TYPE_EXTERNAL 0
#define RTRC_POLICY_METRIC_TYPE_1 1
#define RTRC_POLICY_METRIC_TYPE_2 2

/* The AS-path operation of an AS-path setting (set kind 1, first integer) that prepends. */
#define RTRC_POLICY_AS_PATH_PREPEND 1

/* Community codes of a community setting (slot 1): the well-known communities, or the text in
 * slot 2. */
#define RTRC_COMMUNITY_NO_EXPORT 0
#define RTRC_COMMUNITY_NO_ADVERTISE 1
#define RTRC_COMMUNITY_NO_EXPORT_SUBCONFED 2
#define RTRC_COMMUNITY_INTERNET 3
#define RTRC_COMMUNITY_WRITTEN 4

/* Community operation of a community setting (slot 3): 0 set, 1 add, 2 delete. */
#define RTRC_COMMUNITY_OP_SET 0
#define RTRC_COMMUNITY_OP_ADD 1
#define RTRC_COMMUNITY_OP_DELETE 2

/* One 8-byte data slot of a match; which member is used depends on the kind. */
typedef union RtrT_Policy_Match_Slot {
    void *ptr; /* a list, a text or an address record */
    PrgT_List *lptr;
    char *text;
    int32_t value;
    int32_t pair[2]; /* a comparison code followed by a value */
    double real;     /* set actions: EIGRP metric parts, IGP metric offsets */
} RtrT_Policy_Match_Slot;

/* The same 8-byte slot in set actions. */
typedef RtrT_Policy_Match_Slot RtrT_Policy_Slot;

/* One match condition of a policy term (pooled, zeroed). Plugin contract: as above.
 * AS-path list (1): slot1 a list of RtrT_AS_Path_List references (list owned, lists not).
 * Community (4): slot1 a list of texts (list owned, texts not). Community list (5), route tag
 * (15) and the other text kinds: slot1 an owned text (labels separated by blanks). Destination
 * (6), next hop (10), address (20): slot1 owned list of prefix-filter names, slot2 owned list of
 * access-list names, slot3 owned address (text for next hop). Interface (7): slot1 owned list of
 * names. Source (13): slot1 owned list of prefix-filter names, slot2 owned address. */
typedef struct RtrT_Policy_Match {
    int32_t direction; /* 1 from, 2 to, 0 none */
    RtrT_Policy_Match_Type kind;
    RtrT_Policy_Match_Slot slot1;
    RtrT_Policy_Match_Slot slot2;
    RtrT_Policy_Match_Slot slot3;
} RtrT_Policy_Match;

/* One term (clause, sequence) of a policy. Plugin contract: fixed layout. */
typedef struct RtrT_Policy_Term {
    char *name;             /* owned; NULL = none (the writer then writes the position) */
    void *reserved;         /* never read or written by this system */
    PrgT_List *match_lptr;  /* owned RtrT_Policy_Match, in configuration order */
    PrgT_List *action_lptr; /* owned RtrT_Policy_Action, in configuration order */
    int32_t term_action;    /* RTRC_POLICY_ACTION_*; 0 at creation */
} RtrT_Policy_Term;

/* One set action (pooled, zeroed). Plugin contract: fixed layout. A number operation is one slot
 * holding an operator (0 add, 1 subtract, 2 multiply, 3 divide, 4 remainder, 5 set) and a
 * value (`pair`). Owned texts: slot 2 for kinds 1, 2, 22; slot 1 for kinds 4, 9, 20, 21, 23,
 * 26, 27, 28 (kind 10's LSP name in slot 2 is not owned). */
typedef struct RtrT_Policy_Action {
    RtrT_Policy_Action_Type kind;
    RtrT_Policy_Slot slot[10]; /* slot[0] is "slot 1" */
} RtrT_Policy_Action;

/* A node of a policy tree; it refers to a policy it does not own. */
typedef struct RtrT_Policy_Tree_Node {
    RtrT_Policy *policy_ptr;
    struct RtrT_Policy_Tree_Node *left_ptr;  /* owned */
    struct RtrT_Policy_Tree_Node *right_ptr; /* owned */
    struct RtrT_Policy_Tree_Node *next_ptr;  /* owned; the tree's policies in order follow this chain */
} RtrT_Policy_Tree_Node;

typedef struct RtrT_Policy_Tree {
    char *name;                  /* owned */
    RtrT_Policy_Tree_Node *root; /* owned */
} RtrT_Policy_Tree;

/* A new policy from its pool: texts NULL, type code 0, empty term list, no default set
 * actions, default action 4. Never NULL. */
RTR_API RtrT_Policy *Rtr_Policy_Create(void) noexcept;
/* Frees the terms, the lists, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Policy_Destroy(RtrT_Policy *policy) noexcept;
/* The label, not a copy; NULL for a NULL policy. */
RTR_API char *Rtr_Policy_Label_Get(const RtrT_Policy *policy) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL policy or text: nothing. */
RTR_API void Rtr_Policy_Label_Set(RtrT_Policy *policy, const char *label) noexcept;
/* The first policy from the head of the description's list whose label equals the text
 * (case-sensitive); the list keeps its order. NULL when none or for NULL arguments. */
RTR_API RtrT_Policy *Rtr_Policy_Get_By_Label(const char *policy_label_str, const struct RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* A new term: no name, empty match and action lists, term action 0; NULL only when memory fails. */
RTR_API RtrT_Policy_Term *Rtr_Policy_Term_Create(void) noexcept;
/* Destroys the matches, the actions (head first), the name and the term. NULL is ignored. */
RTR_API void Rtr_Policy_Term_Destroy(RtrT_Policy_Term *policy_term_ptr) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL term or text: nothing. */
RTR_API void Rtr_Policy_Term_Name_Set(RtrT_Policy_Term *policy_term_ptr, const char *term_name_str) noexcept;
RTR_API char *Rtr_Policy_Term_Name_Get(const RtrT_Policy_Term *policy_term_ptr) noexcept;

/* Trees: a new tree / node with every field NULL. */
RTR_API RtrT_Policy_Tree *Rtr_Policy_Tree_Create(void) noexcept;
RTR_API RtrT_Policy_Tree_Node *Rtr_Policy_Tree_Node_Create(void) noexcept;
/* A tree named `name` whose root refers to a new policy labelled `name` (type code 0, in no
 * list). The caller owns that policy; destroying the tree leaves it. NULL name: NULL. */
RTR_API RtrT_Policy_Tree *Rtr_Policy_Tree_With_Single_Policy_Create(const char *name) noexcept;
/* A copy of the node structure and the name; the nodes refer to the same policies. NULL: NULL. */
RTR_API RtrT_Policy_Tree *Rtr_Policy_Tree_Copy(const RtrT_Policy_Tree *tree_ptr) noexcept;
/* Destroys every node, the name and the tree; the policies stay. NULL is ignored. */
RTR_API void Rtr_Policy_Tree_Destroy(RtrT_Policy_Tree *policy_tree_ptr) noexcept;
/* Frees one node only (not its children, not its policy). NULL is ignored. */
RTR_API void Rtr_Policy_Tree_Node_Destroy(RtrT_Policy_Tree_Node *policy_tree_node_ptr) noexcept;
RTR_API void Rtr_Policy_Tree_Name_Set(RtrT_Policy_Tree *policy_tree_ptr, const char *tree_name_str) noexcept;
RTR_API char *Rtr_Policy_Tree_Name_Get(const RtrT_Policy_Tree *policy_tree_ptr) noexcept;

/* A new match: direction 0, kind 0, slots empty; NULL only when memory fails. */
RTR_API RtrT_Policy_Match *Rtr_Policy_Match_Create(void) noexcept;
/* Frees what the match owns for its kind, then the match. NULL is ignored. */
RTR_API void Rtr_Policy_Match_Destroy(RtrT_Policy_Match *policy_match_ptr) noexcept;
/* A new match of the same kind (direction 0) with its own copy of the data the kind owns;
 * references (AS-path lists, community texts, a kind-3 expression) are shared. NULL: NULL. */
RTR_API RtrT_Policy_Match *Rtr_Policy_Match_Copy(const RtrT_Policy_Match *policy_match) noexcept;
/* The first match of the kind (and, for the second, with that first-slot value), moved to the
 * tail of the term's list; NULL when none (the list unchanged). */
RTR_API RtrT_Policy_Match *Rtr_Policy_Match_By_Type_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Match_Type type) noexcept;
RTR_API RtrT_Policy_Match *Rtr_Policy_Match_By_Route_Type_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Match_Type type,
                                                                 RtrT_Policy_Route_Type route_type) noexcept;
/* Unlinks and destroys the last match of the term. */
RTR_API void Rtr_Curr_Policy_Match_Remove_Destroy(RtrT_Policy_Term *term_ptr) noexcept;
/* The first metric (kind 9) / route-type (kind 12) match with that value, unlinked and handed
 * to the caller; NULL when none. */
RTR_API RtrT_Policy_Match *Rtr_Policy_Term_Match_With_Metric_Remove(RtrT_Policy_Term *policy_term_ptr, int32_t metric) noexcept;
RTR_API RtrT_Policy_Match *Rtr_Policy_Term_Match_With_Route_Type_Remove(RtrT_Policy_Term *policy_term_ptr,
                                                                        RtrT_Policy_Route_Type route_type) noexcept;
/* For each match of the kind (7: interface names; 6 and 10: access-list names), removes and
 * frees, per name of `lptr`, the first equal (case-sensitive) element of its list. */
RTR_API void Rtr_Policy_Term_Match_Entries_Remove(RtrT_Policy_Term *policy_term_ptr, RtrT_Policy_Match_Type type,
                                                  const PrgT_List *lptr) noexcept;

/* A zeroed action (kind 0); NULL only when memory fails. */
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Create(void) noexcept;
/* Frees the texts the kind owns, then the action. NULL is ignored. */
RTR_API void Rtr_Policy_Action_Destroy(RtrT_Policy_Action *policy_action_ptr) noexcept;
/* Unlinks and destroys the last action of the term. */
RTR_API void Rtr_Curr_Policy_Action_Remove_Destroy(RtrT_Policy_Term *term_ptr) noexcept;
/* Term lookups: the first action passing the test, moved to the tail; NULL when none. */
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_By_Type_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_AS_Path_By_Type_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type,
                                                                     int32_t operation) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Ip_Tos_By_Type_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type,
                                                                    int32_t operation) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Local_Pref_By_Type_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type,
                                                                        int32_t operation) noexcept;
/* Slot-1 text equal ignoring case (absent texts never match). */
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Intf_By_Name_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type,
                                                                  const char *intf_name) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_By_Addr_Access(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type,
                                                                      const char *next_hop) noexcept;
/* Unlinks and destroys every action of the kind. */
RTR_API void Rtr_Policy_Action_Exhaustive_Search_Remove(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type) noexcept;
/* Unlinks and destroys every action of the kind whose community operation is `operation`, or,
 * for a set/add request, any set or add action. */
RTR_API void Rtr_Policy_Action_Community_By_Type_Remove_Destroy(RtrT_Policy_Term *term_ptr, RtrT_Policy_Action_Type type,
                                                                int32_t operation) noexcept;
/* List lookups (any action list, never reordered): next hop (kind 9, exact text) / kind and
 * slot-1 code; the _Remove forms unlink the hit and hand it to the caller. */
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_Access(PrgT_List *lptr, const char *next_hop_addr) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_Remove(PrgT_List *lptr, const char *next_hop_addr) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Next_Hop_Access_Remove(PrgT_List *lptr, const char *next_hop_addr,
                                                                     int32_t remove) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Access(PrgT_List *lptr, RtrT_Policy_Action_Type action_type,
                                                     int32_t oper_type) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Remove(PrgT_List *lptr, RtrT_Policy_Action_Type action_type,
                                                     int32_t oper_type) noexcept;
RTR_API RtrT_Policy_Action *Rtr_Policy_Action_Access_Remove(PrgT_List *lptr, RtrT_Policy_Action_Type action_type,
                                                            int32_t oper_type, int32_t remove) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Policy) == 48 && offsetof(RtrT_Policy, term_lptr) == 24 && offsetof(RtrT_Policy, default_action) == 40,
              "plugin contract: RtrT_Policy");
static_assert(sizeof(RtrT_Policy_Match) == 32 && offsetof(RtrT_Policy_Match, slot1) == 8, "plugin contract: RtrT_Policy_Match");
static_assert(sizeof(RtrT_Policy_Term) == 40 && offsetof(RtrT_Policy_Term, match_lptr) == 16 &&
                  offsetof(RtrT_Policy_Term, term_action) == 32,
              "plugin contract: RtrT_Policy_Term");
static_assert(sizeof(RtrT_Policy_Action) == 88 && offsetof(RtrT_Policy_Action, slot) == 8, "plugin contract: RtrT_Policy_Action");
static_assert(sizeof(RtrT_Policy_Tree_Node) == 32 && sizeof(RtrT_Policy_Tree) == 16, "plugin contract: RtrT_Policy_Tree");
#endif

#endif
