/* Row writers of the prefix-filter tables: one "Prefix Filter Configuration" row per prefix list,
 * and the "List Configuration" pattern that prefix lists and standard access lists share. */
#ifndef PELLARIN_ROUTING_PREFIX_FILTER_ROW_WRITER_H
#define PELLARIN_ROUTING_PREFIX_FILTER_ROW_WRITER_H

#include "attrs/attrs_row.h"
#include "ets_obj.h"
#include "routing/rtr_prefix_filter.h"

/* Fills one "Prefix Filter Configuration" row: "List Name" and one "List Configuration" row per
 * entry. NULL filter: nothing. */
void rtr_attrs_config_prefix_filter_row(EtsT_Obj_Handle prefix_filter_obj_h, RtrT_Prefix_Filter *prefix_filter_ptr) noexcept;
/* "Override Action" of one "List Configuration" row; an unknown code writes nothing. */
void rtr_attrs_config_prefix_filter_entry_override_set(EtsT_Obj_Handle prefix_filter_config_obj_h,
                                                       const RtrT_Prefix_Filter_Entry *prefix_filter_entry_ptr) noexcept;

/* Shared by both row writers: sets "List Name" to the label, then fetches the row's "List
 * Configuration" (warning "Cannot access List Configuration attribute " alone when it is missing),
 * sets its "count" to the number of entries, calls `entry_write` on row i for entry i, sets the
 * table back and releases it. */
using rtr_prefix_filter_entry_writer = void (*)(rtr_row &entry_row, const RtrT_Prefix_Filter_Entry *entry) noexcept;
void rtr_attrs_prefix_filter_rows_write(EtsT_Obj_Handle row_h, const RtrT_Prefix_Filter *filter,
                                        rtr_prefix_filter_entry_writer entry_write) noexcept;
/* The symbol of a permit (2) / deny (1) action; NULL for any other. */
const char *rtr_attrs_prefix_filter_action_symbol(RtrT_Action action) noexcept;

#endif
