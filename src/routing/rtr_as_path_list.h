/* AS-path access lists of a router description: a label, an auxiliary id, a description, the
 * ordered permit/deny entries with their AS-path regular expressions, and two flags (defined by
 * the configuration, referenced by a policy). The router description finds them by label
 * (run/rtr_description_lists.h) and destroys them; policy matches only refer to them. */
#ifndef PELLARIN_RTR_AS_PATH_LIST_H
#define PELLARIN_RTR_AS_PATH_LIST_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_AS_Path_List {
    char *label;           /* owned (host string copy); the key of the description's lookups */
    char *auxiliary_id;    /* owned; NULL = none */
    char *description;     /* owned; NULL = none */
    PrgT_List *entry_lptr; /* entries, owned, in insertion order */
    int32_t defined;       /* 1 once the configuration defines the list */
    int32_t referenced;    /* 1 once a policy refers to the list */
} RtrT_AS_Path_List;

/* An expression with its match condition. Plugin contract: fixed layout. */
typedef struct RtrT_AS_Path_Match {
    char *regexp_contents; /* owned; NULL = none */
    int32_t regexp_type;   /* 0 starts with, 1 ends with, 2 contains, 3 equals; -1 not set */
} RtrT_AS_Path_Match;

/* One entry of an AS-path list. Plugin contract: fixed layout. */
typedef struct RtrT_AS_Path_List_Entry {
    int32_t action;                /* 2 permit, 1 deny; 0 at creation */
    RtrT_AS_Path_Match *match_ptr; /* owned; NULL = none */
    char *regular_expression;      /* owned; as configured; NULL = none */
} RtrT_AS_Path_List_Entry;

/* A new empty list from its pool: texts NULL, flags 0, empty entry list. Never NULL. */
RTR_API RtrT_AS_Path_List *Rtr_AS_Path_List_Create(void) noexcept;
/* Frees the entries, the entry list, the texts and the record. NULL is ignored. */
RTR_API void Rtr_AS_Path_List_Destroy(RtrT_AS_Path_List *list) noexcept;
/* The label, not a copy; NULL for a NULL list. */
RTR_API char *Rtr_AS_Path_List_Label_Get(const RtrT_AS_Path_List *list) noexcept;
/* Replace the label / auxiliary id with a copy unless equal (case-sensitive). NULL list or
 * text: nothing. */
RTR_API void Rtr_AS_Path_List_Label_Set(RtrT_AS_Path_List *list, const char *label) noexcept;
RTR_API void Rtr_AS_Path_List_Auxiliary_Id_Set(RtrT_AS_Path_List *list, const char *auxiliary_id) noexcept;
RTR_API void Rtr_AS_Path_List_Description_Set(RtrT_AS_Path_List *list, const char *description) noexcept;
/* The stored texts, not copies; NULL for a NULL list. */
RTR_API char *Rtr_AS_Path_List_Auxiliary_Id_Get(const RtrT_AS_Path_List *list) noexcept;
RTR_API char *Rtr_AS_Path_List_Description_Get(const RtrT_AS_Path_List *list) noexcept;
/* The flags only go from 0 to 1. NULL list: nothing / 0. */
RTR_API void Rtr_AS_Path_List_Define(RtrT_AS_Path_List *list) noexcept;
RTR_API int32_t Rtr_AS_Path_List_Is_Defined(const RtrT_AS_Path_List *list) noexcept;
RTR_API void Rtr_AS_Path_List_Reference(RtrT_AS_Path_List *list) noexcept;
RTR_API int32_t Rtr_AS_Path_List_Is_Referenced(const RtrT_AS_Path_List *list) noexcept;
/* The number of entries; 0 for a NULL list. */
RTR_API int32_t Rtr_AS_Path_List_Num_Entries_Get(const RtrT_AS_Path_List *list) noexcept;
/* The list takes the entry at that position (-1 appends, -2 prepends). NULL list or entry:
 * nothing (the entry stays the caller's). */
RTR_API void Rtr_AS_Path_List_Insert(RtrT_AS_Path_List *list, RtrT_AS_Path_List_Entry *entry, int32_t index) noexcept;
/* The entry at a 0-based position, kept in place / unlinked and handed to the caller; NULL
 * outside the list. */
RTR_API RtrT_AS_Path_List_Entry *Rtr_AS_Path_List_Access(const RtrT_AS_Path_List *list, int32_t index) noexcept;
RTR_API RtrT_AS_Path_List_Entry *Rtr_AS_Path_List_Remove(RtrT_AS_Path_List *list, int32_t index) noexcept;

/* A new entry from its pool: action 0, no match, no expression. Never NULL. */
RTR_API RtrT_AS_Path_List_Entry *Rtr_AS_Path_List_Entry_Create(void) noexcept;
/* Destroys the match, frees the expression, then the entry. NULL is ignored. */
RTR_API void Rtr_AS_Path_List_Entry_Destroy(RtrT_AS_Path_List_Entry *entry) noexcept;
RTR_API int32_t Rtr_AS_Path_List_Entry_Action_Get(const RtrT_AS_Path_List_Entry *entry) noexcept;
RTR_API void Rtr_AS_Path_List_Entry_Action_Set(RtrT_AS_Path_List_Entry *entry, int32_t action) noexcept;
RTR_API char *Rtr_AS_Path_List_Entry_Regular_Expression_Get(const RtrT_AS_Path_List_Entry *entry) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL entry or text: nothing. */
RTR_API void Rtr_AS_Path_List_Entry_Regular_Expression_Set(RtrT_AS_Path_List_Entry *entry, const char *regexp) noexcept;
RTR_API RtrT_AS_Path_Match *Rtr_AS_Path_List_Entry_Match_Get(const RtrT_AS_Path_List_Entry *entry) noexcept;
/* The entry takes the match. A match it held before is not freed: it goes back to the caller
 * (fetch it with _Match_Get first and destroy it when it is no longer wanted). */
RTR_API void Rtr_AS_Path_List_Entry_Match_Set(RtrT_AS_Path_List_Entry *entry, RtrT_AS_Path_Match *match_ptr) noexcept;

/* A new match from its pool: no contents, type -1. Never NULL. */
RTR_API RtrT_AS_Path_Match *Rtr_AS_Path_Match_Create(void) noexcept;
/* Frees the contents, then the match. NULL is ignored. */
RTR_API void Rtr_AS_Path_Match_Destroy(RtrT_AS_Path_Match *match_ptr) noexcept;
/* A new match with a private copy of the contents (NULL stays NULL) and the same type; NULL for
 * a NULL source. */
RTR_API RtrT_AS_Path_Match *Rtr_AS_Path_Match_Copy(const RtrT_AS_Path_Match *match_ptr) noexcept;
RTR_API char *Rtr_AS_Path_Match_Regexp_Contents_Get(const RtrT_AS_Path_Match *match_ptr) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL match or text: nothing. */
RTR_API void Rtr_AS_Path_Match_Regexp_Contents_Set(RtrT_AS_Path_Match *match_ptr, const char *regexp_contents_str) noexcept;
RTR_API int32_t Rtr_AS_Path_Match_Regexp_Type_Get(const RtrT_AS_Path_Match *match_ptr) noexcept;
RTR_API void Rtr_AS_Path_Match_Regexp_Type_Set(RtrT_AS_Path_Match *match_ptr, int32_t regexp_type) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_AS_Path_List) == 40 && offsetof(RtrT_AS_Path_List, entry_lptr) == 24,
              "plugin contract: RtrT_AS_Path_List");
static_assert(sizeof(RtrT_AS_Path_Match) == 16 && offsetof(RtrT_AS_Path_Match, regexp_type) == 8,
              "plugin contract: RtrT_AS_Path_Match");
static_assert(sizeof(RtrT_AS_Path_List_Entry) == 24 && offsetof(RtrT_AS_Path_List_Entry, match_ptr) == 8 &&
                  offsetof(RtrT_AS_Path_List_Entry, regular_expression) == 16,
              "plugin contract: RtrT_AS_Path_List_Entry");
#endif

#endif
