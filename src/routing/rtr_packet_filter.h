/* Packet filters (access lists) of a router description: a label, an auxiliary id, a
 * description and the ordered entries. The router description finds them by label
 * (core/rtr_description_lists.h). */
#ifndef PELLARIN_RTR_PACKET_FILTER_H
#define PELLARIN_RTR_PACKET_FILTER_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_Packet_Filter {
    char *label;                 /* owned; the key of the description's lookups */
    char *auxiliary_id;          /* owned; NULL = none */
    char *description;           /* owned; NULL = none */
    PrgT_List *entry_lptr;       /* entries, owned, in configuration order */
    int32_t either_port_entries; /* entries whose either-port flag is 1 */
    int32_t default_action;      /* 2 permit; 0 not given */
} RtrT_Packet_Filter;

/* A new empty filter from its pool: texts NULL, counts 0, empty entry list. Never NULL. */
RTR_API RtrT_Packet_Filter *Rtr_Packet_Filter_Create(void) noexcept;
/* Frees the entries, the entry list, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Packet_Filter_Destroy(RtrT_Packet_Filter *filter) noexcept;
/* The label, not a copy; NULL for a NULL filter. */
RTR_API char *Rtr_Packet_Filter_Label_Get(const RtrT_Packet_Filter *filter) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL filter or text: nothing. */
RTR_API void Rtr_Packet_Filter_Label_Set(RtrT_Packet_Filter *filter, const char *label) noexcept;
RTR_API void Rtr_Packet_Filter_Auxiliary_Id_Set(RtrT_Packet_Filter *filter, const char *auxiliary_id) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Packet_Filter) == 40 && offsetof(RtrT_Packet_Filter, entry_lptr) == 24,
              "plugin contract: RtrT_Packet_Filter");
#endif

#endif
