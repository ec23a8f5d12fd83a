/* Community lists and extended-community lists of a router description: a label, an auxiliary
 * id, a description, a type (0 standard, 1 expanded) and the ordered entries. The router
 * description finds them by label (run/rtr_description_lists.h). */
#ifndef PELLARIN_RTR_COMMUNITY_LIST_H
#define PELLARIN_RTR_COMMUNITY_LIST_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 0 standard (community values), 1 expanded (regular expressions). */
typedef int32_t RtrT_Community_List_Type;
#define RTRC_COMMUNITY_LIST_STANDARD 0
#define RTRC_COMMUNITY_LIST_EXPANDED 1

/* The community values of a standard entry, as the configuration writes them. */
typedef struct RtrT_Community_Group {
    PrgT_List *communities_lptr; /* owned texts, in the order added */
} RtrT_Community_Group;

/* Route targets and sites of origin of an extended entry, kept apart. */
typedef struct RtrT_Ext_Community_Group {
    PrgT_List *route_target_lptr;   /* owned texts */
    PrgT_List *site_of_origin_lptr; /* owned texts */
} RtrT_Ext_Community_Group;

/* One entry: an action and either a group (standard) or an expression (expanded). */
typedef struct RtrT_Community_List_Entry {
    int32_t action;                            /* 2 permit, 1 deny; 0 until the plugin sets it */
    RtrT_Community_Group *community_group_ptr; /* owned; NULL = none */
    char *regular_expression;                  /* owned; NULL = none */
} RtrT_Community_List_Entry;

typedef struct RtrT_Ext_Community_List_Entry {
    int32_t action;
    RtrT_Ext_Community_Group *community_group_ptr;
    char *regular_expression;
} RtrT_Ext_Community_List_Entry;

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Community_List {
    char *label;           /* owned; the key of the description's lookups */
    char *auxiliary_id;    /* owned; NULL = none */
    char *description;     /* owned; NULL = none */
    int32_t type;          /* 0 standard, 1 expanded */
    PrgT_List *entry_lptr; /* entries, owned, in configuration order */
    int32_t defined;       /* 1 once the configuration defines the list */
    int32_t referenced;    /* 1 once the configuration refers to the list */
} RtrT_Community_List;

/* The same fields as RtrT_Community_List, with extended-community entries. */
typedef struct RtrT_Ext_Community_List {
    char *label;
    char *auxiliary_id;
    char *description;
    int32_t type;
    PrgT_List *entry_lptr;
    int32_t defined;
    int32_t referenced;
} RtrT_Ext_Community_List;

/* A new empty list from its pool: texts NULL, type and flags 0, empty entry list. Never NULL. */
RTR_API RtrT_Community_List *Rtr_Community_List_Create(void) noexcept;
/* Destroys the entries head first, the entry list, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Community_List_Destroy(RtrT_Community_List *list) noexcept;
/* The stored texts, not copies; NULL for a NULL list. */
RTR_API char *Rtr_Community_List_Label_Get(const RtrT_Community_List *list) noexcept;
RTR_API char *Rtr_Community_List_Auxiliary_Id_Get(const RtrT_Community_List *list) noexcept;
RTR_API char *Rtr_Community_List_Description_Get(const RtrT_Community_List *list) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL list or text: nothing. */
RTR_API void Rtr_Community_List_Label_Set(RtrT_Community_List *list, const char *label) noexcept;
RTR_API void Rtr_Community_List_Auxiliary_Id_Set(RtrT_Community_List *list, const char *auxiliary_id) noexcept;
RTR_API void Rtr_Community_List_Description_Set(RtrT_Community_List *list, const char *description) noexcept;
RTR_API RtrT_Community_List_Type Rtr_Community_List_Type_Get(const RtrT_Community_List *list) noexcept;
RTR_API void Rtr_Community_List_Type_Set(RtrT_Community_List *list, RtrT_Community_List_Type type) noexcept;
/* The flags only go from 0 to 1. */
RTR_API void Rtr_Community_List_Define(RtrT_Community_List *list) noexcept;
RTR_API int32_t Rtr_Community_List_Is_Defined(const RtrT_Community_List *list) noexcept;
RTR_API void Rtr_Community_List_Reference(RtrT_Community_List *list) noexcept;
RTR_API int32_t Rtr_Community_List_Is_Referenced(const RtrT_Community_List *list) noexcept;
/* The list takes the entry at that host list position (-1 appends, -2 prepends; past the end
 * appends). NULL list or entry: nothing. */
RTR_API void Rtr_Community_List_Insert(RtrT_Community_List *list, RtrT_Community_List_Entry *entry, int32_t position) noexcept;
/* The entry at a 0-based position, in place; NULL outside the list. */
RTR_API RtrT_Community_List_Entry *Rtr_Community_List_Access(const RtrT_Community_List *list, int32_t index) noexcept;

/* A new entry: action 0, no group, no expression. Never NULL. */
RTR_API RtrT_Community_List_Entry *Rtr_Community_List_Entry_Create(void) noexcept;
/* Frees the expression, destroys the group, then the entry. NULL is ignored. */
RTR_API void Rtr_Community_List_Entry_Destroy(RtrT_Community_List_Entry *entry) noexcept;
RTR_API void Rtr_Community_List_Entry_Action_Set(RtrT_Community_List_Entry *entry, int32_t action) noexcept;
RTR_API int32_t Rtr_Community_List_Entry_Action_Get(const RtrT_Community_List_Entry *entry) noexcept;
/* The entry takes the group; a group it held before is not freed but goes back to the caller
 * (fetch it with _Community_Group_Get first). The extended family's setter does the same. */
RTR_API void Rtr_Community_List_Entry_Community_Group_Set(RtrT_Community_List_Entry *entry, RtrT_Community_Group *group) noexcept;
RTR_API RtrT_Community_Group *Rtr_Community_List_Entry_Community_Group_Get(const RtrT_Community_List_Entry *entry) noexcept;
RTR_API void Rtr_Community_List_Entry_Regular_Expression_Set(RtrT_Community_List_Entry *entry, const char *regexp) noexcept;
RTR_API char *Rtr_Community_List_Entry_Regular_Expression_Get(const RtrT_Community_List_Entry *entry) noexcept;
/* A group with an empty value list. Never NULL. */
RTR_API RtrT_Community_Group *Rtr_Community_Group_Create(void) noexcept;
/* Frees the values, the value list and the group. NULL is ignored. */
RTR_API void Rtr_Community_Group_Destroy(RtrT_Community_Group *group) noexcept;
/* Appends a copy of the value to the entry's group, which is created when the entry has none.
 * NULL entry or text: nothing. */
RTR_API void Rtr_Community_Group_Single_Community_Add(RtrT_Community_List_Entry *entry, const char *community_id) noexcept;

/* As the community-list functions above. */
RTR_API RtrT_Ext_Community_List *Rtr_Ext_Community_List_Create(void) noexcept;
RTR_API void Rtr_Ext_Community_List_Destroy(RtrT_Ext_Community_List *list) noexcept;
RTR_API char *Rtr_Ext_Community_List_Label_Get(const RtrT_Ext_Community_List *list) noexcept;
RTR_API void Rtr_Ext_Community_List_Label_Set(RtrT_Ext_Community_List *list, const char *label) noexcept;
RTR_API RtrT_Community_List_Type Rtr_Ext_Community_List_Type_Get(const RtrT_Ext_Community_List *list) noexcept;
RTR_API void Rtr_Ext_Community_List_Type_Set(RtrT_Ext_Community_List *list, RtrT_Community_List_Type type) noexcept;
RTR_API int32_t Rtr_Ext_Community_List_Num_Entries_Get(const RtrT_Ext_Community_List *list) noexcept;
RTR_API void Rtr_Ext_Community_List_Insert(RtrT_Ext_Community_List *list, RtrT_Ext_Community_List_Entry *entry,
                                           int32_t position) noexcept;
RTR_API RtrT_Ext_Community_List_Entry *Rtr_Ext_Community_List_Access(const RtrT_Ext_Community_List *list, int32_t index) noexcept;
/* Unlinks the entry at a 0-based position and hands it to the caller; NULL outside the list. */
RTR_API RtrT_Ext_Community_List_Entry *RtrT_Ext_Community_List_Remove(RtrT_Ext_Community_List *list, int32_t index) noexcept;
RTR_API RtrT_Ext_Community_List_Entry *Rtr_Ext_Community_List_Entry_Create(void) noexcept;
RTR_API void Rtr_Ext_Community_List_Entry_Destroy(RtrT_Ext_Community_List_Entry *entry) noexcept;
RTR_API void Rtr_Ext_Community_List_Entry_Action_Set(RtrT_Ext_Community_List_Entry *entry, int32_t action) noexcept;
RTR_API int32_t Rtr_Ext_Community_List_Entry_Action_Get(const RtrT_Ext_Community_List_Entry *entry) noexcept;
RTR_API void Rtr_Ext_Community_List_Entry_Community_Group_Set(RtrT_Ext_Community_List_Entry *entry,
                                                              RtrT_Ext_Community_Group *group) noexcept;
RTR_API RtrT_Ext_Community_Group *
Rtr_Ext_Community_List_Entry_Community_Group_Get(const RtrT_Ext_Community_List_Entry *entry) noexcept;
RTR_API void Rtr_Ext_Community_List_Entry_Regular_Expression_Set(RtrT_Ext_Community_List_Entry *entry,
                                                                 const char *regexp) noexcept;
RTR_API char *Rtr_Ext_Community_List_Entry_Regular_Expression_Get(const RtrT_Ext_Community_List_Entry *entry) noexcept;
/* A group with two empty value lists. Never NULL. */
RTR_API RtrT_Ext_Community_Group *Rtr_Ext_Community_Group_Create(void) noexcept;
RTR_API void Rtr_Ext_Community_Group_Destroy(RtrT_Ext_Community_Group *group) noexcept;
/* Append a copy of the route target / site of origin to the entry's group (created when
 * missing). NULL entry or text: nothing. */
RTR_API void Rtr_Ext_Community_Group_Single_Rt_Add(RtrT_Ext_Community_List_Entry *entry, const char *rt) noexcept;
RTR_API void Rtr_Ext_Community_Group_Single_Soo_Add(RtrT_Ext_Community_List_Entry *entry, const char *soo) noexcept;

#ifdef __cplusplus
}

/* The number of entries; 0 for a NULL list. Used by the community-list writer. */
extern "C" RTR_API int32_t Rtr_Community_List_Num_Entries_Get(const RtrT_Community_List *list) noexcept;

static_assert(sizeof(RtrT_Community_List_Entry) == 24 && offsetof(RtrT_Community_List_Entry, community_group_ptr) == 8 &&
                  sizeof(RtrT_Ext_Community_List_Entry) == 24 && sizeof(RtrT_Community_Group) == 8 &&
                  sizeof(RtrT_Ext_Community_Group) == 16,
              "plugin contract: community list entries and groups");
static_assert(sizeof(RtrT_Community_List) == 48 && offsetof(RtrT_Community_List, entry_lptr) == 32,
              "plugin contract: RtrT_Community_List");
static_assert(sizeof(RtrT_Ext_Community_List) == sizeof(RtrT_Community_List), "plugin contract: RtrT_Ext_Community_List");
#endif

#endif
