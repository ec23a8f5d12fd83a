/* Route-map / route-policy references of a routing process: rows of a "Routing Policies" table
 * naming a policy and the direction it applies in. */
#ifndef PELLARIN_ROUTING_ROUTING_POLICY_REFS_H
#define PELLARIN_ROUTING_ROUTING_POLICY_REFS_H

#include <stdint.h>

#include "ets_obj.h"
#include "prg.h"

/* Fills row `row_index` of the table: "Route Map / Route Policy" and the symbol "Applicable
 * Direction" ("In" or "Out"). The caller has set "count" above the index; nothing is written back. */
void rtr_attrs_config_routemap_routepolicy(EtsT_Obj_Handle policies_h, const char *policy_name, const char *direction,
                                           int32_t row_index) noexcept;
/* Appends the incoming, then the outgoing policy names (lists of texts) after the rows that the
 * row's "Routing Policies" table already holds, and writes the table back; with both lists empty
 * (or no table) nothing is written. */
void rtr_attrs_config_routing_policies_append(EtsT_Obj_Handle row_h, const PrgT_List *in_lptr,
                                              const PrgT_List *out_lptr) noexcept;

#endif
