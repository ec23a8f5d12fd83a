/* IOS route maps as the route-map reader types them: one clause per "route-map NAME [permit|deny]
 * [SEQ]" with its "match" and "set" statements in configuration order, each statement in the
 * form the policy records hold. The JunOS policy builder states its conditions and actions as
 * the same statements. */
#ifndef PELLARIN_PLUGINS_COMMON_ROUTEMAP_IR_H
#define PELLARIN_PLUGINS_COMMON_ROUTEMAP_IR_H

#include <cstdint>
#include <string>
#include <vector>

#include "kept_line.h"

namespace rtrcfg {

/* One "match" statement. */
struct RouteMapMatch {
    enum class Kind : uint8_t {
        none,            /* a form the records do not hold */
        next_hop,        /* "ip next-hop [prefix-list] NAME..." */
        source,          /* "ip route-source prefix-list NAME..." */
        address,         /* "ip route-source NAME...": the access lists of the route sources */
        destination,     /* "ip address [prefix-list] NAME..." */
        community,       /* `text` the lists, "exact-match" left out */
        as_path,         /* `names` the AS-path lists */
        interface,       /* `names` */
        metric,          /* `value` */
        tag,             /* `text` */
        source_protocol, /* `text` */
        route_type,      /* `route_types`: local 1, internal 2, external 3, type-1 4, type-2 5 */
    };
    Kind kind = Kind::none;
    bool prefix_lists = false; /* ip matches: `names` are prefix lists, else access lists */
    std::vector<std::string> names;
    std::string text;
    int32_t value = 0;
    std::vector<int32_t> route_types;
};

/* One "set" statement. */
struct RouteMapSet {
    enum class Kind : uint8_t {
        none,             /* a form the records do not hold */
        eigrp_metric,     /* `reals`: bandwidth, delay, reliability, load, MTU */
        metric,           /* `op` (0 add, 1 subtract, 5 set) and `value` */
        local_preference, /* `op`, `value` */
        weight,           /* `op`, `value` */
        tag,              /* `value` */
        as_path_prepend,  /* `text` the AS numbers */
        community,        /* `community` (0..3 well known, 4 `text` written), `additive` */
        ext_community,    /* as `community` */
        origin,           /* `op` (-2 igp, 0 egp, -1 incomplete, 1 other), `value` the EGP AS or -1 */
        metric_type,      /* `value`: 1 type-1, 2 type-2, -1 internal, 0 external, 9 other */
        interface,        /* `text` */
        next_hop,         /* `text` the addresses */
        default_next_hop, /* `text` */
        damping,          /* "dampening H R S M": `reals` half-life, reuse, suppress, maximum suppress time */
    };
    /* The community code of a value written out (the well-known ones are 0..3). */
    static constexpr int32_t kCommunityWritten = 4;

    Kind kind = Kind::none;
    bool additive = false;
    int32_t op = 0;
    int32_t value = 0;
    int32_t community = 0;
    double reals[5] = {0, 0, 0, 0, 0};
    std::string text;
};

/* One clause of an IOS route map ("route-map NAME [permit|deny] [SEQ]") with its "match" and
 * "set" statements, in configuration order. */
struct RouteMapClause {
    std::string name;
    bool deny = false;
    int32_t sequence = -1; /* -1: not written */
    std::vector<RouteMapMatch> matches;
    std::vector<RouteMapSet> sets;
    bool continues = false; /* "continue": the next clause is evaluated too */
    int32_t line = 0;
};

/* A "match" / "set" statement from its words after the keyword (at least two). */
RouteMapMatch route_map_match_read(text::Words words);
RouteMapSet route_map_set_read(text::Words words);

} // namespace rtrcfg

#endif
