/* Prefix filters (prefix lists and standard access lists) of a router description: a label,
 * an auxiliary id ("access-list" marks a standard access list), a description and the entries.
 * The router description finds them by label and auxiliary id (core/rtr_description_lists.h). */
#ifndef PELLARIN_RTR_PREFIX_FILTER_H
#define PELLARIN_RTR_PREFIX_FILTER_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Prefix_Filter {
    char *label;           /* owned; first key of the description's lookups */
    char *auxiliary_id;    /* owned; second key; NULL = none */
    char *description;     /* owned; NULL = none */
    PrgT_List *entry_lptr; /* entries, owned */
} RtrT_Prefix_Filter;

/* A new empty filter from its pool: texts NULL, empty entry list. Never NULL. */
RTR_API RtrT_Prefix_Filter *Rtr_Prefix_Filter_Create(void) noexcept;
/* Frees the entries, the entry list, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Prefix_Filter_Destroy(RtrT_Prefix_Filter *filter) noexcept;
/* The label / auxiliary id, not copies; NULL for a NULL filter. */
RTR_API char *Rtr_Prefix_Filter_Label_Get(const RtrT_Prefix_Filter *filter) noexcept;
RTR_API char *Rtr_Prefix_Filter_Auxiliary_Id_Get(const RtrT_Prefix_Filter *filter) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL filter or text: nothing. */
RTR_API void Rtr_Prefix_Filter_Label_Set(RtrT_Prefix_Filter *filter, const char *label) noexcept;
RTR_API void Rtr_Prefix_Filter_Auxiliary_Id_Set(RtrT_Prefix_Filter *filter, const char *auxiliary_id) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Prefix_Filter) == 32, "plugin contract: RtrT_Prefix_Filter");
#endif

#endif
