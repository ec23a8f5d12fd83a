/* The routing statements the BGP and interior-protocol record builders share, read into typed
 * form: the IOS "redistribute" statement. Each option keeps its place in the statement, so that
 * the builder applies them in the order written and stops where the statement cannot be read. */
#ifndef PELLARIN_PLUGINS_COMMON_BGP_IR_H
#define PELLARIN_PLUGINS_COMMON_BGP_IR_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rtrcfg {

/* The source a "redistribute" statement takes routes from; `other` for a source no record holds. */
enum class RedistSource : uint8_t { none, connected, rip, static_routes, bgp, eigrp, igrp, ospf, isis, other };

/* One option of a "redistribute" statement. */
enum class RedistOptionKind : uint8_t {
    metric,      /* "metric N": `value` */
    metric_type, /* "metric-type 1|2": `value` */
    subnets,     /* "subnets" */
    route_map,   /* "route-map R": `name` */
    match,       /* OSPF "match internal|external [1|2]|nssa-external [1|2]": the three kinds below
                  * (0 not matched, 2 all routes of the kind, 3 only type 1, 4 only type 2) */
    level,       /* "level-1|level-2|level-1-2": `value` 0, 1, 2 */
};

struct RedistOption {
    RedistOptionKind kind = RedistOptionKind::subnets;
    int32_t value = 0;
    int32_t match_internal = 0, match_external = 0, match_nssa_external = 0;
    int32_t composite[5] = {0, 0, 0, 0, 0}; /* EIGRP, IGRP "metric B D R L M" (kind `metric`) */
    std::string name;
};

/* IOS "redistribute SOURCE [ID] [metric N] [metric-type 1|2] [subnets] [route-map R] [match ...]
 * [level-N]". `options` holds what was read before `issue`, the reason the statement cannot be
 * read further (NULL when it was read whole). */
struct Redistribute {
    RedistSource source = RedistSource::none;
    std::string process_tag;    /* OSPF and IS-IS: the word after the source; empty = none */
    int32_t process_number = 0; /* EIGRP, IGRP, OSPF, IS-IS: the process number; 0 = none */
    std::vector<RedistOption> options;
    const char *issue = nullptr;
};

/* The words after "redistribute" in typed form. */
Redistribute read_redistribute(const std::vector<std::string_view> &w);

/* The same words as an EIGRP or IGRP process reads them: the metric is the composite "metric
 * BANDWIDTH DELAY RELIABILITY LOAD MTU" (`composite`), a per-process source takes either a
 * number or a tag, "match" is read for OSPF sources and the levels for IS-IS sources only;
 * "metric-type", "subnets" and "tag" are passed over. */
Redistribute read_redistribute_grp(const std::vector<std::string_view> &w);

} // namespace rtrcfg

#endif
