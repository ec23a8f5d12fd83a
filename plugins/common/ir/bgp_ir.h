/* The routing statements the BGP and interior-protocol record builders share, read into typed
 * form: the IOS "redistribute" statement. Each option keeps its place in the statement, so that
 * the builder applies them in the order written and stops where the statement cannot be read. */
#ifndef PELLARIN_PLUGINS_COMMON_BGP_IR_H
#define PELLARIN_PLUGINS_COMMON_BGP_IR_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/kept_line.h"

namespace rtrcfg {

/* The source a "redistribute" statement takes routes from; `other` for a source no record holds. */
enum class RedistSource : uint8_t { none, connected, rip, static_routes, bgp, eigrp, igrp, ospf, isis, other };

/* One option of a "redistribute" statement. */
enum class RedistOptionKind : uint8_t {
    metric,             /* "metric N": `value` */
    metric_type,        /* "metric-type 1|2": `value` */
    subnets,            /* "subnets" */
    route_map,          /* "route-map R": `name`; `value` 1 for an IOS-XR "route-policy P" */
    match,              /* OSPF "match internal|external [1|2]|nssa-external [1|2]": the three kinds below
                  * (0 not matched, 2 all routes of the kind, 3 only type 1, 4 only type 2) */
    level,              /* "level-1|level-2|level-1-2": `value` 0, 1, 2 */
    into_level,         /* IS-IS "... into level-1|level-2": the level the routes go into, `value` as above */
    inter_level_filter, /* IS-IS "... into level-N distribute-list ACL": `name` */
};

struct RedistOption {
    RedistOptionKind kind = RedistOptionKind::subnets;
    int32_t value = 0;
    int32_t match_internal = 0, match_external = 0, match_nssa_external = 0;
    int32_t composite[5] = {0, 0, 0, 0, 0}; /* EIGRP, IGRP "metric B D R L M" (kind `metric`) */
    std::string name;
};

/* IOS "redistribute SOURCE [ID] [metric N] [metric-type 1|2] [subnets] [route-map R | route-policy P] [match ...]
 * [level-N]". `options` holds what was read before `issue`, the reason the statement cannot be
 * read further (NULL when it was read whole). */
struct Redistribute {
    RedistSource source = RedistSource::none;
    std::string process_tag;    /* OSPF and IS-IS: the word after the source; empty = none */
    int32_t process_number = 0; /* EIGRP, IGRP, OSPF, IS-IS: the process number, BGP: the AS; 0 = none */
    std::vector<RedistOption> options;
    const char *issue = nullptr;
    /* Words of a statement read on past them, with why they are not read (a metric the records
     * cannot hold, words no option takes); empty when none. */
    std::string unread;
};

/* The words after "redistribute" in typed form. A metric above `metric_max` is malformed; one
 * within it but above 2147483647 (a BGP MED) is valid but has no place: it is named in `unread`
 * and the rest of the statement read. */
Redistribute read_redistribute(text::Words w, int64_t metric_max = INT32_MAX);

/* "distance N [A W [ACL]]": a per-prefix administrative distance. */
struct PrefixDistance {
    int32_t distance = 0;
    bool has_source = false; /* a bare "distance N" adds no per-prefix weight */
    uint32_t address = 0, wildcard = 0;
    std::string access_list;     /* empty = none */
    const char *issue = nullptr; /* why it cannot be read */
};

/* "distance N A W [ACL]" from word `i` (the distance) in typed form. */
PrefixDistance read_prefix_distance(text::Words w, std::size_t i);

/* A route map named by an aggregate: "suppress-map", "advertise-map", "attribute-map". */
struct AggregateMapRef {
    uint8_t which = 0; /* 0 suppress, 1 advertise, 2 attribute */
    std::string name;
};

/* The default metric codes of the BGP records: the MED sent is the route's IGP metric, or the
 * smallest IGP metric (each plus an offset). */
inline constexpr double kBgpMetricIgp = -2.0;
inline constexpr double kBgpMetricMinimumIgp = -3.0;

/* What a statement of a BGP process sets. Router-wide statements go into the instance of the
 * process (or of the VRF of their family block); per-family ones into an address family. */
enum class BgpProcessKind : uint8_t {
    none,         /* nothing the records hold */
    family_block, /* "address-family F [T] [vrf V]": `af`, `af_type`, `vrf` (af 0: not held) */
    /* router-wide */
    timers,                  /* "timers bgp K H": values[0], values[1] */
    default_metric,          /* IOS "default-metric N", JunOS "metric-out ...": `metric`, values[1] the offset */
    redistribute_internal,   /* "[no] bgp redistribute-internal": values[0] 1 or 0 */
    fast_fallover,           /* "[no] bgp fast-external-fallover": values[0] 1 or 0 */
    cluster_id,              /* `name` */
    update_source,           /* JunOS "local-address A" above group level: `name` */
    confederation_id,        /* values[0] */
    confederation_peers,     /* `names`; `no`: "no bgp confederation peers A..." takes them out */
    always_compare_med,      /* "bgp always-compare-med" */
    bestpath_compare_router, /* "bgp bestpath compare-routerid" */
    bestpath_as_path_ignore,
    bestpath_cost_community_ignore,
    bestpath_med,       /* values[0..2]: always, confed, missing-as-worst (1 = given) */
    scan_time,          /* values[0] */
    default_local_pref, /* values[0] */
    graceful_restart,   /* "[no] bgp graceful-restart": values[0] 1 or 0 */
    distribute_list,    /* "distribute-list ACL in|out": `name`, values[0] 1 inbound, 0 outbound */
    vrf_block,          /* IOS-XR and NX-OS "vrf V": the VRF's instance (`vrf`) */
    global_bad,         /* a router-wide statement whose values cannot be read */
    /* per family */
    family_other,           /* a family statement that sets nothing ("no aggregate-address ...") */
    aggregate,              /* `prefix`, `mask`, `maps`, values[0] as-set, values[1] summary-only */
    redistribute,           /* `redistribute` */
    maximum_paths,          /* "maximum-paths [ebgp|ibgp|eibgp] N": values[0] N, values[1] the kind (0 eBGP, 1 iBGP,
                             * 2 both), values[2] the family's count once it is applied: the largest of the
                             * last count of each kind given so far in the family */
    synchronization,        /* values[0] 1 or 0 */
    auto_summary,           /* values[0] 1 or 0 */
    client_to_client,       /* values[0] 1 or 0 */
    default_info_originate, /* values[0] 1 or 0 */
    dampening,              /* values[0..3]; `no`; `name`: a route map instead of values */
    distance,               /* `distance` */
    distance_bgp,           /* values[0..2]: external, internal, local */
    route_filter,           /* "distribute-list ACL out SOURCE [ID]": `name` the list, `redistribute` the source
                             * (applied once every "redistribute" of the family is) */
};

/* One statement of a BGP process, read. `issue` is the reason its values cannot be read (NULL
 * when read); `keys` its leading keywords, which a report names it by. `vrf` is the VRF of an
 * IOS-XR or NX-OS "vrf V" block for a statement given in one. */
struct BgpProcessStatement {
    BgpProcessKind kind = BgpProcessKind::none;
    bool in_family = false; /* given in an IOS "address-family" block */
    bool no = false;        /* "no bgp dampening" */
    int32_t af = 0, af_type = 2;
    int32_t values[4] = {0, 0, 0, 0};
    /* default_metric: the MED sent, kBgpMetricIgp or kBgpMetricMinimumIgp */
    double metric = -1.0;
    uint32_t prefix = 0, mask = 0;
    std::string vrf; /* the family's VRF (in_family, family_block), or of the "vrf V" block */
    std::string name;
    std::vector<std::string> names;
    std::vector<AggregateMapRef> maps;
    Redistribute redistribute;
    PrefixDistance distance;
    const char *issue = nullptr;
    /* Of a statement read in part, why the rest was not (words after its values): reported
     * beside what it set. Empty when it was read whole. */
    std::string partial;
    std::string keys;
    int32_t line = 0;
};

/* What a statement of a BGP peer (neighbour, peer group, template, JunOS group, or the JunOS
 * settings above group level) sets. */
enum class BgpPeerKind : uint8_t {
    /* session */
    password,               /* `name` the secret, value 0 clear or 1 encrypted */
    password_disable,       /* IOS-XR "password inheritance-disable": no password, whatever a group gives */
    timers,                 /* value keepalive, value_2 hold time */
    hold_time,              /* value */
    keepalive,              /* value */
    ebgp_multihop,          /* value */
    shutdown,               /* also JunOS "disable" */
    local_as,               /* value */
    advertisement_interval, /* value */
    inherit_session,        /* "inherit peer-session T": `name` */
    cluster_id,             /* IOS "cluster-id A" of a peer or session template: `name` */
    /* session or family (`family_entry`) */
    send_community, /* value: 1 both, 2 standard, 3 extended */
    route_reflector_client,
    next_hop_self,
    /* family */
    activate,
    policy,          /* "route-map|route-policy R in|out": `name`, `inbound` */
    prefix_list,     /* `name`, `inbound` */
    distribute_list, /* `name`, `inbound` */
    filter_list,     /* `name`, `inbound` */
    soft_reconfiguration,
    next_hop_unchanged,
    send_community_ebgp, /* IOS-XR "send-community-ebgp", "send-extended-community-ebgp" (`inbound`) */
    as_override,
    allowas_in,        /* value */
    weight,            /* value */
    maximum_prefix,    /* value the limit, value_2 the threshold (0 = none), `inbound` warning-only; a
                        * restart interval ("restart R") has no place: `partial` names it */
    default_originate, /* `name` the route map; empty = none */
    inherit_policy,    /* "inherit peer-policy T": `name` */
    /* JunOS */
    junos_family,       /* "family inet unicast": af, af_type */
    junos_policy,       /* "import|export P ...": `names`, `inbound` for import */
    cluster,            /* `name` */
    authentication_key, /* `name`, value 1 when "$9$"-encrypted */
    multihop,           /* `inbound` when "ttl N" gave value */
    default_metric,     /* "metric-out N|igp [OFFSET]|minimum-igp [OFFSET]": `metric`, value_2 the offset */
};

/* One peer statement, read; the statements no record holds are not kept. */
struct BgpPeerStatement {
    BgpPeerKind kind = BgpPeerKind::activate;
    bool in_family = false;    /* given in an IOS "address-family" block */
    bool family_entry = false; /* goes into the family (af, af_type) */
    bool inbound = false;
    bool bad = false; /* its values cannot be read: nothing set */
    bool off = false; /* IOS-XR "... inheritance-disable": the switch is off, whatever a group gives */
    int32_t af = 1, af_type = 2;
    int32_t value = 0, value_2 = 0;
    double metric = -1.0; /* default_metric: the MED sent, kBgpMetricIgp or kBgpMetricMinimumIgp */
    std::string name;
    std::vector<std::string> names;
    std::string what; /* the keyword a report names */
    int32_t line = 0;
    bool not_read = false;     /* a statement the records have no place for: reported by `what`, nothing set */
    bool not_read_yet = false; /* with `not_read`: the records have a place for it, no reader stores it */
    /* prefix_list, distribute_list, filter_list: the list it names is one the router does not
     * hold (reported). The router passes every route through it, so the peer keeps no filter of
     * that kind and direction, not even its group's or template's, which its own replaces. */
    bool unheld = false;
    /* Of a statement read in part, why the rest was not ("restart interval not read: the model
     * has no place for it", "words not read: X"; never a secret): reported beside what it set.
     * Empty when it was read whole. */
    std::string partial;
};

/* The read statements of a peer: its settings, then its family settings, in the order written. */
/* A ScreenOS neighbour's own properties ("neighbor A weight|med|md5-authentication|...").
 * Numbers are -1 and switches 0 when not given. */
struct NetscreenPeer {
    bool present = false;
    int32_t weight = -1, med = -1;
    int32_t advertise_default_route = 0, force_reconnect = 0, reflector_client = 0, reject_default_route = 0, send_community = 0,
            remove_private_as = 0;
    std::string local_ip, outgoing_interface, route_map_in, route_map_out, peer_group, md5_authentication;
};

struct BgpPeer {
    std::vector<BgpPeerStatement> statements;
    NetscreenPeer netscreen;
    int32_t remote_as = -1;                /* the remote AS read; -1 when none is given or it cannot be */
    const char *remote_as_issue = nullptr; /* why a given remote AS cannot be read */
    uint32_t address = 0;                  /* the peer's IPv4 address, when `address_read` */
    bool address_read = false;
    bool internal = false; /* "type internal" */
};

/* The read statements of a BGP process: process-level ones, then those of its family blocks;
 * `defaults` the JunOS peer settings above group level. */
struct BgpProcess {
    std::vector<BgpProcessStatement> statements;
    BgpPeer defaults;
    std::string update_source;      /* JunOS "local-address A" above group level; empty = none */
    int32_t as_number = -1;         /* the process's AS number read; -1 when none or unreadable */
    const char *as_issue = nullptr; /* why the AS number cannot be read */
};

/* One IOS peer statement after the peer ("timers 10 30", "route-map RM in") given in the family
 * `family` ("ipv4 unicast"; empty: the session level, where per-family statements mean IPv4
 * unicast). False for a statement no record holds. */
bool bgp_ios_peer_read(std::string_view family, std::string_view statement, BgpPeerStatement &out);
/* "ipv4 unicast", "vpnv4", "inet unicast", "inet-vpn unicast" as (af, af_type); false for the
 * families the records cannot hold (IPv6 among them). */
bool bgp_family_codes(std::string_view family, std::string_view type, int32_t &af, int32_t &af_type) noexcept;

/* An AS number as written ("65001", or "1.10" in dotted form) within 1..INT32_MAX; -1 when it
 * cannot be read. */
int32_t bgp_as_number_parse(std::string_view text) noexcept;
/* Why bgp_as_number_parse() refuses `text`: a valid 4-byte AS number above 2147483647 cannot be
 * held by the records; anything else is no AS number. */
const char *bgp_as_number_refusal(std::string_view text) noexcept;

struct RoutingProcess;
/* Reads the statements the parsers kept for the BGP processes of `processes` and their peers
 * into their typed form (JunOS processes through bgp_junos_read when `junos`). */
void bgp_read(std::vector<RoutingProcess> &processes, bool junos);

/* One JunOS BGP statement (`w` from its keyword on: "type internal", "export P", "family inet
 * unicast prefix-limit maximum N" ...) of a group or neighbour (`process` NULL), or of the
 * protocol level (`peer` the settings every group and neighbour takes, `process` the process's
 * own statements: "local-preference N"), stored where the builders take it (the statement's
 * line read). nullptr when read; else the reason it is not, with `unread` the index of the first
 * word not read (a report names the words up to it, never a key after it); kWordsNotRead when
 * the words before `unread` were read and stored and only the words from it on are not (a
 * report names those alone). */
const char *bgp_junos_peer_statement(BgpPeer &peer, BgpProcess *process, text::Words w, int32_t line, std::size_t &unread);
/* What the JunOS parse left to read once the file is through: the processes' and peers' AS
 * numbers and the peers' addresses. */
void bgp_junos_read(std::vector<RoutingProcess> &processes);
namespace text {
struct DispatchTable;
}
/* The statement tables of the JunOS BGP reader, for checking them. */
std::vector<text::DispatchTable> bgp_junos_dispatch_tables();
/* The same words as an EIGRP or IGRP process reads them: the metric is the composite "metric
 * BANDWIDTH DELAY RELIABILITY LOAD MTU" (`composite`), a per-process source takes either a
 * number or a tag, "match" is read for OSPF sources and the levels for IS-IS sources only;
 * "metric-type", "subnets" and "tag" are passed over. */
Redistribute read_redistribute_grp(text::Words w);

} // namespace rtrcfg

#endif
