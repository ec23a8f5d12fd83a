/* Firewall filters of a router description: a name and the ordered terms. The router
 * description finds them by name (core/rtr_description_lists.h). */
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
    char *name;           /* owned; the key of the description's lookup */
    int64_t reserved;     /* 0, never read */
    PrgT_List *term_lptr; /* terms, owned, in configuration order */
    int32_t reserved_2;   /* 0, never read */
    int32_t reserved_flag; /* 0, never read */
} RtrT_Firewall_Filter;

/* A new empty filter from its pool: name NULL, empty term list. Never NULL. */
RTR_API RtrT_Firewall_Filter *Rtr_Firewall_Filter_Create(void) noexcept;
/* Frees the name, the terms and the record. NULL is ignored. */
RTR_API void Rtr_Firewall_Filter_Destroy(RtrT_Firewall_Filter *filter) noexcept;
/* Replace the name with a copy unless equal (case-sensitive). NULL filter or text: nothing. */
RTR_API void Rtr_Firewall_Filter_Name_Set(RtrT_Firewall_Filter *filter, const char *name) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Firewall_Filter) == 32 && offsetof(RtrT_Firewall_Filter, term_lptr) == 16,
              "plugin contract: RtrT_Firewall_Filter");
#endif

#endif
