/* Row writers of the firewall filter writer ("Firewall Filter Configuration"); the entry is
 * Rtr_Attrs_Config_Firewall_Filters in security/security_writers.h. */
#ifndef PELLARIN_FIREWALL_FILTER_WRITER_H
#define PELLARIN_FIREWALL_FILTER_WRITER_H

#include "ets_obj.h"
#include "prg.h"
#include "security/rtr_firewall_filter.h"

/* Fills the nested rows of a firewall filter from the top down: the filter writer hands each term
   its row, the term writer does so for its matches and modifiers, and a match picks one of the
   value-list writers by its kind. */
void rtr_attrs_config_firewall_filter(const RtrT_Firewall_Filter *firewall_filter_ptr,
                                      EtsT_Obj_Handle firewall_filter_obj_h) noexcept;
void rtr_attrs_config_firewall_filter_term(EtsT_Obj_Handle term_obj_h, const RtrT_Firewall_Filter_Term *term_ptr) noexcept;
/* The kind selects both the property and how the value pointer is read; an unknown kind leaves
   only "Match Condition" written. */
void rtr_attrs_config_firewall_filter_term_match(EtsT_Obj_Handle match_obj_h,
                                                 const RtrT_Firewall_Filter_Term_Match *match_ptr) noexcept;
/* For kind 3 the value field holds an int32_t in its own bytes, not a pointer: 1 gives "Low",
   anything else "High". */
void rtr_attrs_config_firewall_filter_term_set(EtsT_Obj_Handle set_obj_h,
                                               const RtrT_Firewall_Filter_Term_Action_Modifier *set_ptr) noexcept;
void rtr_attrs_config_firewall_filter_term_match_string_list(EtsT_Obj_Handle match_obj_h, const PrgT_List *string_lptr) noexcept;
void rtr_attrs_config_firewall_filter_term_match_prefix_list(EtsT_Obj_Handle match_obj_h,
                                                             const PrgT_List *prefix_filter_lptr) noexcept;
/* Elements -1, 6 and 17 give rows for 6 and 17 only. */
void rtr_attrs_config_firewall_filter_term_match_integer_list(EtsT_Obj_Handle match_obj_h,
                                                              const PrgT_List *integer_lptr) noexcept;
void rtr_attrs_config_firewall_filter_term_match_address(EtsT_Obj_Handle match_obj_h, const PrgT_List *address_lptr) noexcept;

#endif
