/* AS-path access lists of a router description: a label, an auxiliary id, a description and the
 * ordered entries. The router description finds them by label (core/rtr_description_lists.h). */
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
    char *label;          /* owned (host string copy); the key of the description's lookups */
    char *auxiliary_id;   /* owned; NULL = none */
    char *description;    /* owned; NULL = none */
    PrgT_List *entry_lptr; /* entries, owned, in insertion order */
    int32_t defined;      /* 1 once the configuration defines the list */
    int32_t referenced;   /* 1 once a policy refers to the list */
} RtrT_AS_Path_List;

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

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_AS_Path_List) == 40 && offsetof(RtrT_AS_Path_List, entry_lptr) == 24,
              "plugin contract: RtrT_AS_Path_List");
#endif

#endif
