/* Filling a router description's route maps from the parsed IOS route-map clauses: one policy per
 * route-map name, one term per clause (named by its sequence number) with its match conditions
 * and set actions. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_ROUTEMAP_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_ROUTEMAP_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Policy_Term;

namespace rtrrec {

/* Never throws; a match or set form the records do not hold is passed over (the parser has
 * reported what it could not read). */
void route_maps_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept;

/* One route-map "match" / "set" statement as matches / set actions appended to the term; forms
 * the records do not hold add nothing. The JunOS policy builder states its conditions and
 * actions as these statements. */
void route_map_match_apply(RtrT_Router_Desc *desc, RtrT_Policy_Term *term, const rtrcfg::RouteMapMatch &match);
void route_map_set_apply(RtrT_Policy_Term *term, const rtrcfg::RouteMapSet &set);

} // namespace rtrrec

#endif
