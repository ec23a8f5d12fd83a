/* Prefix filters (prefix lists and standard access lists) of a router description: a label,
 * an auxiliary id ("access-list" marks a standard access list), a description and the entries.
 * The router description finds them by label and auxiliary id (run/rtr_description_lists.h). */
#ifndef PELLARIN_RTR_PREFIX_FILTER_H
#define PELLARIN_RTR_PREFIX_FILTER_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_export.h"
#include "prg.h"
#include "routing/rtr_action.h"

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

/* One entry of a prefix filter (pooled). Plugin contract: field order and widths are fixed. */
typedef struct RtrT_Prefix_Filter_Entry {
    RtrT_Address ip_address; /* the prefix; set by Rtr_Prefix_Filter_Entry_IP_Address_Set */
    RtrT_Action action;      /* 2 permit, 1 deny */
    int32_t ge_value;        /* -1 = not set */
    int32_t le_value;        /* -1 = not set */
    int32_t sequence_number; /* -1 = not set; ordered as an unsigned value */
    int32_t prefix_length;   /* from the mask; -1 for a mask that is not contiguous */
    int32_t override_action; /* 0 none, 1 deny, 2 permit, 3 next term, 4 next route map */
    char *remark;            /* owned; NULL = none */
    int32_t log;             /* nonzero = logging on (standard access lists) */
} RtrT_Prefix_Filter_Entry;

/* A new empty filter from its pool: texts NULL, empty entry list. Never NULL. */
RTR_API RtrT_Prefix_Filter *Rtr_Prefix_Filter_Create(void) noexcept;
/* A new empty filter labelled with a copy of `name` (NULL: no label) and, when given, of the
 * auxiliary id; not added to any description. */
RTR_API RtrT_Prefix_Filter *Rtr_Prefix_Filter_Create_Set_Defaults(const char *name, const char *auxiliary_id) noexcept;
/* Frees the entries, the entry list, the texts and the record. NULL is ignored. */
RTR_API void Rtr_Prefix_Filter_Destroy(RtrT_Prefix_Filter *filter) noexcept;
/* The label / auxiliary id, not copies; NULL for a NULL filter. */
RTR_API char *Rtr_Prefix_Filter_Label_Get(const RtrT_Prefix_Filter *filter) noexcept;
RTR_API char *Rtr_Prefix_Filter_Auxiliary_Id_Get(const RtrT_Prefix_Filter *filter) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL filter or text: nothing. */
RTR_API void Rtr_Prefix_Filter_Label_Set(RtrT_Prefix_Filter *filter, const char *label) noexcept;
RTR_API void Rtr_Prefix_Filter_Auxiliary_Id_Set(RtrT_Prefix_Filter *filter, const char *auxiliary_id) noexcept;
RTR_API char *Rtr_Prefix_Filter_Description_Get(const RtrT_Prefix_Filter *filter) noexcept;
RTR_API void Rtr_Prefix_Filter_Description_Set(RtrT_Prefix_Filter *filter, const char *description) noexcept;
/* The filter takes the entry and keeps its list in ascending order of sequence number (as
 * unsigned values: unnumbered entries last) / descending order of prefix length. An entry
 * goes after the entries with an equal key. NULL filter or entry: nothing. */
RTR_API void Rtr_Prefix_Filter_Insert_Sorted_On_Sequence(RtrT_Prefix_Filter *filter, RtrT_Prefix_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Prefix_Filter_Insert_Sorted_On_Prefix_Length(RtrT_Prefix_Filter *filter,
                                                              RtrT_Prefix_Filter_Entry *entry) noexcept;
/* The first entry with this action, network (value and mask), GE and LE value, moved to the
 * end of the list; NULL when none. */
RTR_API RtrT_Prefix_Filter_Entry *Rtr_Prefix_Filter_Entry_By_Prop_Access(RtrT_Prefix_Filter *filter, RtrT_Action action,
                                                                         RtrT_Address ip_address, int32_t ge,
                                                                         int32_t le) noexcept;
/* 1 when the (sequence-sorted) filter holds an entry with the entry's sequence number. */
RTR_API int Rtr_Prefix_Filter_Entry_Is_Duplicate(const RtrT_Prefix_Filter *filter,
                                                 const RtrT_Prefix_Filter_Entry *entry) noexcept;
/* The last entry's sequence number plus 5; 5 for an empty filter. */
RTR_API int32_t Rtr_Prefix_Filter_Entry_Sequence_Number_Generate(const RtrT_Prefix_Filter *filter) noexcept;
/* Unlinks and destroys the first entry with the entry's action and network; the given entry
 * stays the caller's. NULL arguments: nothing. */
RTR_API void Rtr_Prefix_Filter_Entry_Matching_Access_Remove(RtrT_Prefix_Filter *filter,
                                                            const RtrT_Prefix_Filter_Entry *entry) noexcept;

/* A new entry: GE, LE and sequence number -1, no remark, log 0; the rest 0. Never NULL. */
RTR_API RtrT_Prefix_Filter_Entry *Rtr_Prefix_Filter_Entry_Create(void) noexcept;
/* Frees the remark and the entry. NULL is ignored. */
RTR_API void Rtr_Prefix_Filter_Entry_Destroy(RtrT_Prefix_Filter_Entry *entry) noexcept;
/* Stores the network and its prefix length (-1 for a mask that is not contiguous). */
RTR_API void Rtr_Prefix_Filter_Entry_IP_Address_Set(RtrT_Prefix_Filter_Entry *entry, RtrT_Address ip_address) noexcept;
RTR_API RtrT_Address Rtr_Prefix_Filter_Entry_IP_Address_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept;
RTR_API RtrT_Action Rtr_Prefix_Filter_Entry_Action_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Prefix_Filter_Entry_Action_Set(RtrT_Prefix_Filter_Entry *entry, RtrT_Action action) noexcept;
RTR_API int32_t Rtr_Prefix_Filter_Entry_GE_Value_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Prefix_Filter_Entry_GE_Value_Set(RtrT_Prefix_Filter_Entry *entry, int32_t ge) noexcept;
RTR_API int32_t Rtr_Prefix_Filter_Entry_LE_Value_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Prefix_Filter_Entry_LE_Value_Set(RtrT_Prefix_Filter_Entry *entry, int32_t le) noexcept;
RTR_API int32_t Rtr_Prefix_Filter_Entry_Sequence_Number_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Prefix_Filter_Entry_Sequence_Number_Set(RtrT_Prefix_Filter_Entry *entry, int32_t sequence_number) noexcept;
RTR_API int32_t Rtr_Prefix_Filter_Entry_Override_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept;
RTR_API void Rtr_Prefix_Filter_Entry_Override_Set(RtrT_Prefix_Filter_Entry *entry, int32_t override_action) noexcept;
RTR_API char *Rtr_Prefix_Filter_Entry_Remark_Get(const RtrT_Prefix_Filter_Entry *entry) noexcept;
/* Replace with a copy unless equal (case-sensitive). NULL entry or text: nothing. */
RTR_API void Rtr_Prefix_Filter_Entry_Remark_Set(RtrT_Prefix_Filter_Entry *entry, const char *remark) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Prefix_Filter) == 32, "plugin contract: RtrT_Prefix_Filter");
static_assert(offsetof(RtrT_Prefix_Filter_Entry, action) == 8 && offsetof(RtrT_Prefix_Filter_Entry, sequence_number) == 20 &&
                  offsetof(RtrT_Prefix_Filter_Entry, override_action) == 28 && offsetof(RtrT_Prefix_Filter_Entry, remark) == 32 &&
                  offsetof(RtrT_Prefix_Filter_Entry, log) == 40 && sizeof(RtrT_Prefix_Filter_Entry) == 48,
              "plugin contract: RtrT_Prefix_Filter_Entry");
#endif

#endif
