/* IOS route maps as the route-map reader types them: one clause per "route-map NAME [permit|deny]
 * [SEQ]" with its "match" and "set" statements in configuration order, each statement in the
 * form the policy records hold. The JunOS policy builder states its conditions and actions as
 * the same statements. */
#ifndef PELLARIN_PLUGINS_COMMON_ROUTEMAP_IR_H
#define PELLARIN_PLUGINS_COMMON_ROUTEMAP_IR_H

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/text/kept_line.h"

namespace rtrcfg {

/* A route type of a "match route-type" statement. */
enum class RouteType : uint8_t { local, internal, external, external_type_1, external_type_2 };

/* One "match" statement. */
struct RouteMapMatch {
    enum class Kind : uint8_t {
        none,             /* a form the records do not hold */
        next_hop,         /* "ip next-hop [prefix-list] NAME..." */
        destination,      /* "ip address [prefix-list] NAME..." */
        community,        /* `text` the lists ("exact-match" has no place: reported beside them); a
                           * JunOS policy's communities in `names`, one each, a name may hold blanks */
        as_path,          /* `names` the AS-path lists */
        interface,        /* `names` */
        metric,           /* `value` */
        tag,              /* `text` */
        source_protocol,  /* `text` */
        route_type,       /* `route_types` */
        packet_length,    /* "length MIN MAX": `value` MIN, `high` MAX */
        next_hop_address, /* `names` the next-hop addresses, one match each */
        origin,           /* `value` the BGP origin (RTRC_POLICY_ORIGIN_* code) */
        route_policy,     /* `text` the policy a route must be accepted by */
        rib,              /* `text` the routing table */
        family,           /* `text` the address family */
        color,            /* `text` */
        external,         /* `value` the OSPF external metric type */
        level,            /* `levels` the IS-IS levels, one match each */
        as_path_length,   /* `value` the number of AS numbers in the path */
    };
    Kind kind = Kind::none;
    bool prefix_lists = false; /* ip matches: `names` are prefix lists, else access lists */
    std::vector<std::string> names;
    std::string text;
    int32_t value = 0;
    int32_t high = 0;
    std::vector<RouteType> route_types;
    std::vector<int32_t> levels;
    int32_t line = 0; /* the statement's line; 0 for a condition no line of its own states */
};

/* How a number setting changes the value: "+N" adds, "-N" subtracts, "N" sets. */
enum class NumberOp : uint8_t { set, add, subtract };
/* The origin a "set origin" statement gives. */
enum class Origin : uint8_t { igp, egp, incomplete };
/* The metric type a "set metric-type" statement gives. */
enum class MetricType : uint8_t { type_1, type_2, internal, external };

/* One "set" statement. */
struct RouteMapSet {
    enum class Kind : uint8_t {
        none,             /* a form the records do not hold */
        eigrp_metric,     /* `reals`: bandwidth, delay, reliability, load, MTU */
        metric,           /* `op` and `value` */
        local_preference, /* `op`, `value` */
        weight,           /* `op`, `value` */
        tag,              /* `value` */
        as_path_prepend,  /* `text` the AS numbers */
        community,        /* `community` (a kCommunity* code, `text` when written), `additive`; `remove`: "comm-list C
                           * delete" takes the communities of list C (`text`) away */
        ext_community,    /* as `community` ("extcomm-list C delete" with `remove`) */
        origin,           /* `origin`, and `value` the EGP AS or -1 */
        metric_type,      /* `metric_type` */
        interface,        /* `text` */
        next_hop,         /* `text` the addresses */
        default_next_hop, /* `text` */
        damping,          /* "dampening H R S M": `reals` half-life, reuse, suppress, maximum suppress time */
    };
    /* The community codes: a well-known community, or a value written out in `text`. */
    static constexpr int32_t kCommunityNoExport = 0;
    static constexpr int32_t kCommunityNoAdvertise = 1;
    static constexpr int32_t kCommunityLocalAs = 2;
    static constexpr int32_t kCommunityInternet = 3;
    static constexpr int32_t kCommunityWritten = 4;

    Kind kind = Kind::none;
    bool additive = false;
    bool remove = false;
    NumberOp op = NumberOp::set;
    Origin origin = Origin::igp;
    MetricType metric_type = MetricType::type_1;
    int32_t value = 0;
    int32_t community = 0;
    double reals[5] = {0, 0, 0, 0, 0};
    std::string text;
    int32_t line = 0; /* the statement's line; 0 for an action no line of its own states */
};

/* One clause of an IOS route map ("route-map NAME [permit|deny] [SEQ]") with its "match" and
 * "set" statements, in configuration order. */
struct RouteMapClause {
    std::string name;
    bool deny = false;
    int32_t sequence = -1; /* -1: not written */
    std::vector<RouteMapMatch> matches;
    std::vector<RouteMapSet> sets;
    bool continues = false;   /* "continue": the next clause is evaluated too */
    int32_t continue_to = -1; /* "continue SEQ": the clause evaluated next; -1 when none is named */
    int32_t continue_line = 0;
    int32_t line = 0;
    /* A match of the clause could not be read whole: the clause is left out (written without
     * the match it would take routes the device's clause does not) and reported, with each
     * line of it. `left_out_line` is the match's line; `lines` the clause's other statements. */
    bool left_out = false;
    int32_t left_out_line = 0;
    const char *left_out_why = nullptr; /* what the clause's own line reports; null: a match was not read */
    std::vector<int32_t> lines;
};

/* The sequence number a clause is evaluated by: its own, or 10 for a clause written without one. */
inline int32_t route_map_sequence(const RouteMapClause &c) { return c.sequence >= 0 ? c.sequence : 10; }

/* The clauses of each route map in the order the router evaluates them, by sequence number (a
 * clause written without one is the map's first, 10): one list of indexes into `clauses` per map,
 * the maps in the order they first appear. */
std::vector<std::vector<std::size_t>> route_maps_in_sequence(const std::vector<RouteMapClause> &clauses);

struct DeviceConfig;

/* The access lists and prefix lists a route map's "match ip address|next-hop" may name, as the
 * device holds them: an access list of the file (a header or an entry; on a PIX/ASA/FWSM its own
 * "access-list NAME ..." lists), a prefix list with an entry the router kept. A match naming a list the router does not hold ignores that name; a
 * match of none it holds takes every route (an empty or missing list permits all). */
class RouteMapListNames {
public:
    explicit RouteMapListNames(const DeviceConfig &cfg);
    /* Whether the match's kind names lists (access lists or prefix lists). */
    static bool names_lists(const RouteMapMatch &m) {
        return m.kind == RouteMapMatch::Kind::destination || m.kind == RouteMapMatch::Kind::next_hop;
    }
    bool holds(const RouteMapMatch &m, const std::string &name) const {
        return (m.prefix_lists ? prefix_lists_ : access_lists_).count(name) != 0;
    }
    /* Whether the device holds the access list `name` (an interface's packet filter names one). */
    bool access_list(const std::string &name) const { return access_lists_.count(name) != 0; }
    /* Whether the device holds the prefix list `name` (an entry of it the router kept): a BGP
     * neighbour's filter or a distribute list names one. */
    bool prefix_list(const std::string &name) const { return prefix_lists_.count(name) != 0; }

private:
    std::unordered_set<std::string> access_lists_, prefix_lists_;
};

/* The report of a route map whose every clause is left out: the map keeps none, and its implicit
 * deny takes every route. */
inline constexpr const char *kEveryClauseLeftOut = "every clause is left out: the route map keeps none and denies every route";

/* The reason of a route map's or policy's number the vendor takes (up to 4294967295) but the
 * records cannot hold. */
inline constexpr char kRouteMapValueAboveInt32[] = "value above 2147483647 not read: the model has no place for it";

/* A "match" / "set" statement from its words after the keyword, read by the row of the
 * route-map reader's table that takes it: nullptr when read, else the reason it is malformed or
 * has no place in the records. A statement read in part keeps what was read (`out.kind` is not
 * `none`) beside the reason for the rest. */
const char *route_map_match_read(text::Words words, RouteMapMatch &out);
const char *route_map_set_read(text::Words words, RouteMapSet &out);

/* A match read into the clause. A clause holds one match of each kind, whose values are the
 * route's choices: a later statement of a kind the clause matches on ("match ip address 20"
 * after "match ip address 10", in the same block or one that names the clause again) adds its
 * values to that match (a value match such as a metric or a length takes the later value). */
void route_map_match_join(RouteMapClause &clause, RouteMapMatch m);
/* "no match ...": the values of `named` leave the clause's match of its kind, and a match left
 * with none leaves the clause; without `values`, the match of that kind leaves whole. Whether the
 * clause had what it names. */
bool route_map_match_remove(RouteMapClause &clause, const RouteMapMatch &named, bool values);

namespace text {
struct DispatchTable; /* config_text.h */
}
/* The route-map reader's statement tables ("match", "set"), for checking the tables. */
std::vector<text::DispatchTable> routemap_dispatch_tables();

} // namespace rtrcfg

#endif
