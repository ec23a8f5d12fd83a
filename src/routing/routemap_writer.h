/* The route-map writer: the description's route maps into "Route Map Configuration" of the
 * routing parameters, one row per route map with its terms ("Map Configuration"), each term's
 * match conditions ("Match Info") and set actions ("Set Info"), and the route map's default
 * action and default sets. The writers only read the records. */
#ifndef PELLARIN_ROUTEMAP_WRITER_H
#define PELLARIN_ROUTEMAP_WRITER_H

#include <stdint.h>

#include "ets_obj.h"
#include "prg.h"
#include "routing/rtr_policy.h"

/* Appends one row per route map of the list to the "Route Map Configuration" table. */
void rtr_attrs_config_routemaps_core(PrgT_List *routemap_lptr, EtsT_Obj_Handle routemaps_comp_h) noexcept;
void rtr_attrs_config_routemap(EtsT_Obj_Handle routemap_comp_h, RtrT_Policy *policy_ptr) noexcept;
/* "Map Configuration" of one route-map row: one row per term, or "None". */
void rtr_attrs_config_routemap_configuration(EtsT_Obj_Handle routemap_row_h, RtrT_Policy *policy_ptr) noexcept;
/* "Match Info" of a term row; 1 when the caller has to remove the term row again. */
int32_t rtr_attrs_config_routemap_matches(EtsT_Obj_Handle term_row_h, RtrT_Policy_Term *term_ptr) noexcept;
/* "Set Info" of a term row / "Default Set Info" of a route-map row; nothing for no actions. */
void rtr_attrs_config_routemap_sets(EtsT_Obj_Handle routemap_obj_h, RtrT_Policy_Term *term_ptr) noexcept;
void rtr_attrs_config_routemap_default_sets(EtsT_Obj_Handle routemap_row_h, RtrT_Policy *policy_ptr) noexcept;
/* One set action as a row of a "Set Info" table. */
void rtr_attrs_config_routemap_set_info(EtsT_Obj_Handle set_comp_h, const RtrT_Policy_Action *action_ptr) noexcept;

/* The row writers: a match as a text row / a number row with a comparison (1 "Not Equals",
 * 2 "Greater Than", 3 "Less Than", else "Equals"); set rows as text, number operation, text
 * with an operator, and community. */
void rtr_attrs_config_match_string(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const char *match_attr_str,
                                   const char *settostr) noexcept;
void rtr_attrs_config_match_number(const RtrT_Policy_Match *m, EtsT_Obj_Handle match_comp_h, const char *match_attr_str,
                                   int32_t number, int32_t op) noexcept;
void rtr_attrs_config_routemap_set_string(EtsT_Obj_Handle set_comp_h, const char *attr_str, const char *val_str) noexcept;
void rtr_attrs_config_routemap_set_number(EtsT_Obj_Handle set_comp_h, const char *attr_str, RtrT_Policy_Slot operation) noexcept;
void rtr_attrs_config_routemap_set_string_operator(EtsT_Obj_Handle set_comp_h, const char *attr_str, const char *val_str,
                                                   int32_t op) noexcept;
void rtr_attrs_config_routemap_set_community(EtsT_Obj_Handle set_comp_h, const RtrT_Policy_Slot *set_community_ptr,
                                             int32_t is_ext_community) noexcept;

/* The texts of the list joined by single blanks, newly allocated (prg_mem_free); NULL for an
 * absent or empty list. */
char *rtr_attrs_config_str_from_prefix_filter_list(const PrgT_List *prefix_filter_lptr) noexcept;
char *rtr_attrs_config_str_from_packet_filter_list(const PrgT_List *packet_filter_lptr) noexcept;

#endif
