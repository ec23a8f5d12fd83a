/* Community lists and extended-community lists of a router description: a label, an auxiliary
 * id, a description, a type (0 standard, 1 expanded) and the ordered entries. The router
 * description finds them by label (core/rtr_description_lists.h). */
#ifndef PELLARIN_RTR_COMMUNITY_LIST_H
#define PELLARIN_RTR_COMMUNITY_LIST_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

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
/* Frees the entries, the entry list, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Community_List_Destroy(RtrT_Community_List *list) noexcept;
/* The label, not a copy; NULL for a NULL list. */
RTR_API char *Rtr_Community_List_Label_Get(const RtrT_Community_List *list) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL list or text: nothing. */
RTR_API void Rtr_Community_List_Label_Set(RtrT_Community_List *list, const char *label) noexcept;
RTR_API void Rtr_Community_List_Auxiliary_Id_Set(RtrT_Community_List *list, const char *auxiliary_id) noexcept;

/* As the community-list functions above. */
RTR_API RtrT_Ext_Community_List *Rtr_Ext_Community_List_Create(void) noexcept;
RTR_API void Rtr_Ext_Community_List_Destroy(RtrT_Ext_Community_List *list) noexcept;
RTR_API char *Rtr_Ext_Community_List_Label_Get(const RtrT_Ext_Community_List *list) noexcept;
RTR_API void Rtr_Ext_Community_List_Label_Set(RtrT_Ext_Community_List *list, const char *label) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Community_List) == 48 && offsetof(RtrT_Community_List, entry_lptr) == 32,
              "plugin contract: RtrT_Community_List");
static_assert(sizeof(RtrT_Ext_Community_List) == sizeof(RtrT_Community_List), "plugin contract: RtrT_Ext_Community_List");
#endif

#endif
