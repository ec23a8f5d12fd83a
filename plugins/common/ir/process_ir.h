/* The statements of an interior routing process (OSPF, EIGRP, IGRP, RIP, IS-IS) in typed form:
 * one entry per statement in file order, each with what it sets and the problem found in it.
 * The protocol record builder replays the entries in order, so records and reported problems
 * keep the order of the file. A statement read in part keeps the values read before its
 * problem, and the builder applies them as the statement did. What a statement's form sets is
 * held by name (`detail`), a value not given left empty; texts keep what the file wrote. */
#ifndef PELLARIN_PLUGINS_COMMON_PROCESS_IR_H
#define PELLARIN_PLUGINS_COMMON_PROCESS_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/ir/base_ir.h"
#include "common/ir/bgp_ir.h"

namespace rtrcfg {

enum class ProcKind : uint8_t {
    ignored,              /* a statement the builder takes no value from */
    problem,              /* recognised but unreadable: only `problem` */
    redistribute,         /* "redistribute ...": `redistribute` (OSPF, RIP, IS-IS) */
    redistribute_grp,     /* "redistribute ..." of EIGRP and IGRP: `redistribute`, composite metrics */
    redistribution_limit, /* "redistribute maximum-prefix N [T] [warning-only|withdraw [C R]]": ProcRedistLimit */
    distribute_list,      /* "distribute-list [prefix|route-map|gateway] NAME in|out [INTF]": `name`,
                           * ProcFilterList */
    distribute_source,    /* "distribute-list [prefix|route-map] NAME out SOURCE [ID]": `name`, the
                           * source in `redistribute`, ProcFilterList (out) */
    offset_list,          /* "offset-list ACL|0 in|out N [INTF]": `name`, ProcFilterList with its offset */
    prefix_distance,      /* "distance N [A W [ACL]]": ProcValue N; `address`, `mask` (the wildcard)
                           * and `name` (ACL, may be empty) */
    no_passive,           /* "no passive-interface X": `name` */
    default_metric,       /* a single default metric: ProcValue */
    grp_default_metric,   /* EIGRP, IGRP "default-metric B D R L M": ProcGrpMetric */
    metric_weights,       /* EIGRP, IGRP "metric weights TOS K1..K5": ProcMetricWeights */
    maximum_paths,        /* ProcValue */
    variance,             /* ProcValue */
    auto_summary,         /* "[no] auto-summary": ProcSwitch */
    admin_distance,       /* "distance N" of RIP, IGRP: ProcValue */
    route_policies,       /* JunOS "import|export P ..." (OSPF, RIP, IS-IS): `names`, ProcSwitch on = export */
    default_originate,    /* OSPF, RIP: ProcDefaultOriginate, `name` the route map or policy; a later
                           * OSPF statement replaces an earlier one whole */
    no_default_originate, /* OSPF "no default-information originate": the default route is not originated */
    reject_default_route, /* OSPF, RIP: default routes learned from neighbours are rejected */
    /* OSPF */
    ospf_reference_bandwidth, /* ProcBandwidth */
    ospf_spf_timers,          /* ProcSpfTimers */
    ospf_distance,            /* "distance ospf ...": ProcOspfDistance */
    ospf_summary,             /* "summary-address A M [tag T]": ProcSummary, `name` the tag */
    ospf_domain_id,           /* "domain-id A.B.C.D | type T value V [secondary] | disable": ProcDomainId */
    ospf_nsf,                 /* "nsf [cisco|ietf]": ProcNsf */
    ospf_nsf_timer,           /* IOS-XR "nsf interval|lifetime|flush-delay-time N": ProcNsfTimer */
    ospf_domain_tag,          /* IOS "domain-tag N", JunOS "domain-vpn-tag N": ProcDomainTag */
    area,                     /* "area X ...": the area `area` is named and made, nothing else */
    area_range,               /* `address`, `mask`, ProcAreaRange */
    area_virtual_link,        /* `address` = neighbour router ID, in area `area`: ProcVirtualLink */
    area_stub,                /* "area X stub|nssa [no-summary] ...": ProcAreaStub */
    area_sham_link,           /* ProcShamLink */
    area_ldp_sync,            /* IOS-XR "mpls ldp sync" in an area block: ProcSwitch */
    ospf_opaque,              /* "[no] capability opaque": ProcSwitch on = opaque LSAs allowed */
    ospf_down_bit_check,      /* "[no] capability vrf-lite": ProcSwitch on = the down bit is checked */
    ospf_ldp_sync,            /* "mpls ldp sync": ProcSwitch on for the process's interfaces */
    ospf_auto_virtual_link,   /* ScreenOS "auto-vlink" */
    ospf_lsa_threshold,       /* ScreenOS "lsa-threshold SECONDS COUNT": ProcLsaThreshold */
    ospf_hello_threshold,     /* ScreenOS "hello-threshold COUNT": ProcValue */
    /* EIGRP */
    eigrp_stub,        /* ProcEigrpStub */
    eigrp_active_time, /* ProcActiveTime */
    eigrp_distance,    /* "distance eigrp I E": ProcEigrpDistance */
    /* RIP */
    rip_version,           /* ProcValue */
    rip_timers,            /* "timers basic U I H F": ProcTimers */
    rip_preference,        /* JunOS "preference N": ProcValue */
    rip_junos_timer,       /* JunOS "update-interval|route-timeout|holddown S": ProcRipTimer */
    rip_source_validation, /* "[no] validate-update-source": ProcSwitch on = the source of an update is checked */
    rip_summary,           /* ScreenOS "summary-ip A/M [metric N]": ProcSummary */
    rip_interface_version, /* JunOS "send|receive MODE" of the protocol, a group or a neighbour: ProcRipScope */
    rip_interface_policy,  /* JunOS "import|export P" of a group or a neighbour: `names`, ProcRipScope */
    rip_peer,              /* JunOS "group G neighbor IF peer A": `address` A, a unicast neighbour, ProcRipScope */
    /* IGRP */
    igrp_timers,          /* "timers basic U I H F [SLEEP]": ProcTimers */
    igrp_metric_holddown, /* "metric holddown" */
    igrp_maximum_hops,    /* IGRP, EIGRP "metric maximum-hops N": ProcValue */
    igrp_traffic_share,   /* ProcValue: 1 balanced, 2 min */
    /* IS-IS */
    isis_summary,          /* `address`, `mask`, ProcIsisLevel (level-2 unless one is named) */
    isis_lsp_lifetime,     /* ProcIsisSeconds */
    isis_lsp_refresh,      /* ProcIsisSeconds */
    isis_overload,         /* ProcOverload */
    isis_password,         /* `name` the key, ProcIsisPassword */
    isis_spf_interval,     /* ProcIsisSpf */
    isis_hostname,         /* "[no] hostname dynamic": ProcSwitch */
    isis_max_areas,        /* ProcValue */
    isis_type,             /* ProcValue: 0 level-1, 1 level-2-only, 2 level-1-2 */
    isis_net,              /* `name` */
    isis_metric_style,     /* ProcMetricStyle */
    isis_distance,         /* "distance N": ProcValue */
    isis_wide_metrics,     /* JunOS "level N wide-metrics-only": ProcJunosLevel */
    isis_level_disable,    /* JunOS "level N disable": ProcJunosLevel */
    isis_preference,       /* JunOS "level N preference P": ProcValue */
    isis_lsp_gen_interval, /* "lsp-gen-interval ...": ProcIsisSeconds, the interval */
    isis_lsp_password,     /* IOS-XR "lsp-password ... [level N]": `name`, ProcIsisLevel (none: both) */
    isis_nsf,              /* "nsf cisco|ietf": ProcNsf */
    isis_nsf_timer,        /* "nsf interface timer S" (IOS-XR "interface-timer"), "nsf interface-expires N",
                            * "nsf lifetime S": ProcNsfTimer */
};

/* ---- what each form sets, by name (the kinds above say which form a statement holds) ---- */

/* A form of one number: its meaning is the kind's ("maximum-paths N", "version N", the distance
 * of "distance N [A W [ACL]]" ...). */
struct ProcValue {
    int32_t value = 0;
};

/* A form that turns something on or off ("[no] auto-summary", "[no] capability opaque"); for
 * `route_policies`, on = export. */
struct ProcSwitch {
    bool on = false;
};

/* "redistribute maximum-prefix N [THRESHOLD] [warning-only | withdraw [COUNT RESET] | dampened]"
 * (EIGRP; OSPF and IS-IS a part of it). */
struct ProcRedistLimit {
    int32_t maximum = 0;
    std::optional<int32_t> threshold; /* percent */
    bool warning_only = false;
    bool withdraw = false; /* EIGRP "withdraw" or "dampened", OSPF and IS-IS "withdraw" */
    std::optional<int32_t> restart_count, reset_time;
};

/* "distribute-list ... NAME in|out [INTERFACE]", "offset-list ACL in|out N [INTERFACE]". */
/* What a distribute list names: an access list (no keyword), "prefix" a prefix list, "route-map"
 * a route map, IOS-XR "route-policy" a route policy. */
enum class ProcListKind : uint8_t { access_list, prefix_list, route_map, route_policy };

struct ProcFilterList {
    bool out = false;
    ProcListKind list = ProcListKind::access_list; /* distribute lists */
    bool unheld = false;        /* a distribute list naming a list the router does not hold: reported, no filter */
    std::string interface;      /* as written; empty: the process's own list */
    std::string interface_full; /* its full name */
    int32_t offset = 0;         /* offset-list */
};

/* EIGRP, IGRP "default-metric BANDWIDTH DELAY RELIABILITY LOADING MTU". */
struct ProcGrpMetric {
    int32_t bandwidth = 0, delay = 0, reliability = 0, load = 0, mtu = 0;
};

/* EIGRP, IGRP "metric weights TOS K1 K2 K3 K4 K5". */
struct ProcMetricWeights {
    int32_t tos = 0, k1 = 0, k2 = 0, k3 = 0, k4 = 0, k5 = 0;
};

/* The default route a process originates. OSPF: "default-information originate [always] [metric
 * N] [metric-type 1|2] [route-map M]" (IOS-XR "route-policy P"), ScreenOS "advertise-default-route
 * ... [preserve-metric]"; RIP: "default-information originate [always] [route-map M]", ScreenOS
 * "advertise-def-route [always] [metric N] [preserve-metric]". The map or policy is `name`. */
struct ProcDefaultOriginate {
    bool always = false;
    std::optional<int32_t> metric;
    std::optional<int32_t> metric_type; /* 1 or 2 */
    bool preserve_metric = false;
    bool route_policy = false;    /* `name` is an IOS-XR route policy, not a route map of the file */
    bool route_map_given = false; /* RIP: "route-map M" was written */
};

/* OSPF reference bandwidth in bits/s (IOS "auto-cost reference-bandwidth MBPS [Gbps|Mbps]", JunOS
 * "reference-bandwidth RATE"). */
struct ProcBandwidth {
    double bits_per_second = 0.0;
};

/* OSPF SPF timers in whole seconds (IOS "timers spf", "timers throttle spf"; JunOS "spf-options
 * delay|holddown", one at a time). */
struct ProcSpfTimers {
    std::optional<int32_t> delay, hold;
};

/* "distance ospf intra-area N inter-area N external N" (JunOS "preference", "external-preference"). */
struct ProcOspfDistance {
    std::optional<int32_t> intra_area, inter_area, external;
};

/* A summary address: OSPF "summary-address A M [tag T]" (the tag in `name`), ScreenOS RIP
 * "summary-ip A/M [metric N]". */
struct ProcSummary {
    std::string prefix; /* "A/M" as written */
    bool tagged = false;
    std::optional<int32_t> metric;
};

/* "domain-id A.B.C.D | type T value V [secondary] | disable". */
struct ProcDomainId {
    std::string type; /* empty: none */
    std::string value;
    bool secondary = false;
    bool disabled = false;
};

/* The graceful restart of a process, the code the records hold. */
enum ProcNsfType : int32_t { nsf_cisco = 0, nsf_ietf = 1 };
struct ProcNsf {
    int32_t type = nsf_cisco;
};

/* A graceful restart timer: OSPF (IOS-XR) interval, lifetime and flush delay; IS-IS interface
 * timer, interface expiries and lifetime. */
enum class NsfTimer : uint8_t { interval, lifetime, flush_delay, interface_timer, interface_expires };
struct ProcNsfTimer {
    NsfTimer timer = NsfTimer::interval;
    int32_t value = 0; /* seconds, or a count for the interface expiries */
};

/* IOS "domain-tag N", JunOS "domain-vpn-tag N". */
struct ProcDomainTag {
    double tag = 0.0;
};

/* "area X range A M [not-advertise] [cost N]", JunOS "area-range P [restrict] [override-metric N]". */
struct ProcAreaRange {
    bool not_advertised = false;
    std::optional<int32_t> cost;
};

/* A virtual link's timers in seconds, in the order the link record keeps them. */
struct ProcVirtualLink {
    std::optional<int32_t> hello_interval, dead_interval, retransmit_interval, transmit_delay;
};

/* "area X stub|nssa [no-summary] ..." (IOS), "area X stub|nssa [no-summaries|summaries]
 * [default-lsa ...]" (JunOS). */
struct ProcAreaStub {
    bool nssa = false;
    bool no_summaries = false;
    bool summaries_unsaid = false; /* the statement says nothing of summaries */
    /* The NSSA's default route: IOS "default-information-originate [metric M] [metric-type T]",
     * JunOS "default-lsa default-metric N | metric-type T" */
    bool default_originate = false;
    bool default_lsa = false; /* JunOS "default-lsa": originated, with the metric another statement may give */
    std::optional<int32_t> default_metric;
    std::optional<int32_t> default_metric_type; /* 1 or 2 */
    std::optional<bool> redistribute;           /* an NSSA: whether the border redistributes into it */
};

/* "area A sham-link SOURCE DESTINATION [cost N]" (JunOS "sham-link-remote D [metric N]", the source
 * from "sham-link local S"). */
struct ProcShamLink {
    std::string source; /* may be empty */
    std::string destination;
    std::optional<int32_t> cost;
};

/* ScreenOS "lsa-threshold SECONDS COUNT". */
struct ProcLsaThreshold {
    int32_t interval = 0, maximum = 0;
};

/* "eigrp stub [receive-only|connected|static|summary ...]"; the bare statement is connected and
 * summary. */
struct ProcEigrpStub {
    bool receive_only = false, connected = false, static_routes = false, summary = false;
};

/* "timers active-time N|disabled". */
struct ProcActiveTime {
    std::optional<int32_t> minutes; /* none: disabled */
};

/* "distance eigrp INTERNAL EXTERNAL". */
struct ProcEigrpDistance {
    int32_t internal = 0, external = 0;
};

/* "timers basic UPDATE INVALID HOLDDOWN FLUSH [SLEEP]" of RIP and IGRP, in seconds; the IGRP
 * sleep time in milliseconds. */
struct ProcTimers {
    double update = 0.0, invalid = 0.0, holddown = 0.0, flush = 0.0;
    std::optional<double> sleep;
};

/* JunOS RIP "update-interval S", "route-timeout S", "holddown S". */
enum class RipTimer : uint8_t { update, route_timeout, holddown };
struct ProcRipTimer {
    RipTimer timer = RipTimer::update;
    double seconds = 0.0;
};

/* JunOS RIP "send|receive MODE", "import|export P" of the protocol, a group or a neighbour. */
struct ProcRipScope {
    bool outbound = false;          /* "send", "export" */
    std::optional<int32_t> version; /* send|receive: 0 none, 1, 2, 3 both */
    std::string group;              /* empty: the protocol's */
    std::string neighbor;           /* empty: the group's */
};

/* IS-IS levels as IOS names them ("level-1", "level-2", "level-1-2"), the codes the records hold. */
constexpr int32_t kIsisLevel1 = 0;
constexpr int32_t kIsisLevel2 = 1;
constexpr int32_t kIsisLevel12 = 2;

/* The level an IS-IS statement names. */
struct ProcIsisLevel {
    std::optional<int32_t> level; /* kIsisLevel1, 2 or 12; none: both */
};

/* "max-lsp-lifetime|lsp-refresh-interval|lsp-gen-interval [level-N] S". */
struct ProcIsisSeconds {
    std::optional<int32_t> level; /* kIsisLevel1, 2 or 12; none: both */
    double seconds = 0.0;
};

/* The code of "suppress" naming neither interlevel nor external routes. */
constexpr int32_t kIsisSuppressNeither = -1;

/* IOS "set-overload-bit [on-startup S|wait-for-bgp] [suppress interlevel|external ...]", JunOS
 * "overload [timeout S]". The last startup form written wins. */
struct ProcOverload {
    std::optional<double> startup_seconds;
    bool wait_for_bgp = false;
    std::optional<int32_t> suppress; /* 0 interlevel, 1 external, 2 both, kIsisSuppressNeither */
};

/* IOS "area-password|domain-password K", JunOS "level 1|2 authentication-key K". */
struct ProcIsisPassword {
    bool domain = false;                /* else the area's */
    std::optional<int32_t> junos_level; /* 1|2: the key is that level's LSP password too */
};

/* "spf-interval [level-N] MAX [INITIAL [WAIT]]", JunOS "spf-options delay MS" (the initial wait). */
struct ProcIsisSpf {
    std::optional<int32_t> level; /* kIsisLevel1 or kIsisLevel2; none: both */
    std::optional<int32_t> maximum, initial_wait, wait_increment;
};

/* "metric-style narrow|wide|transition [level-1|level-2]". */
struct ProcMetricStyle {
    int32_t style = 0;            /* 0 narrow, 1 wide, 2 transition */
    std::optional<int32_t> level; /* kIsisLevel1 or kIsisLevel2; none: both */
};

/* JunOS "level 1|2 ...". */
struct ProcJunosLevel {
    int32_t level = 1;
};

using ProcDetail =
    std::variant<std::monostate, ProcValue, ProcSwitch, ProcRedistLimit, ProcFilterList, ProcGrpMetric, ProcMetricWeights,
                 ProcDefaultOriginate, ProcBandwidth, ProcSpfTimers, ProcOspfDistance, ProcSummary, ProcDomainId, ProcNsf,
                 ProcNsfTimer, ProcDomainTag, ProcAreaRange, ProcVirtualLink, ProcAreaStub, ProcShamLink, ProcLsaThreshold,
                 ProcEigrpStub, ProcActiveTime, ProcEigrpDistance, ProcTimers, ProcRipTimer, ProcRipScope, ProcIsisLevel,
                 ProcIsisSeconds, ProcOverload, ProcIsisPassword, ProcIsisSpf, ProcMetricStyle, ProcJunosLevel>;

/* One statement of a routing process. */
struct ProcStatement {
    ProcKind kind = ProcKind::ignored;
    uint32_t address = 0;
    uint32_t mask = 0;
    uint32_t area = 0;
    std::string name;
    std::vector<std::string> names;
    Redistribute redistribute;
    ProcDetail detail; /* what the statement's form sets (the kinds name the form) */
    /* The statement's problem, reported when it is replayed: its key as written, the reason and
     * the line (`reason` NULL when it was read whole). */
    std::string key;
    const char *reason = nullptr;
    int32_t line = 0;

    /* The detail of form T to fill, and the one it holds (detail_set, detail_form). */
    template <typename T>
    T &set() {
        return detail_set<T>(detail);
    }
    template <typename T>
    const T &form() const {
        return detail_form<T>(detail);
    }
};

/* The typed statements of one routing process, and what the process's statements tell as a
 * whole. */
struct ProcStatements {
    std::vector<ProcStatement> list;
    int32_t eigrp_family_as = 0; /* the AS an EIGRP address family names; 0 when none does */
    int32_t as_number = 0;       /* EIGRP, IGRP: the process's number (1..65535); 0 for a name */
};

/* What an OSPF or EIGRP neighbour statement sets besides its address: "priority N", "cost N",
 * "database-filter all out"; the EIGRP neighbour's interface; a RIP neighbour's line. -1 when
 * not given. */
struct NeighborValues {
    int32_t priority = -1;
    int32_t cost = -1;
    bool database_filter = false;
    std::string interface; /* EIGRP: the interface, full name; empty when none is given */
    uint32_t address = 0;  /* the neighbour's address, when `address_read` */
    bool address_read = false;
    int32_t line = 0; /* RIP: where "neighbor A" was first given */
};

struct DeviceConfig;
namespace text {
struct DispatchTable;
}

/* Reads the statements of every interior routing process of `cfg` (kept as generic settings by
 * the parser that read the file) into their typed lists, and the neighbours' values. Called
 * once, at the end of parsing. */
void read_process_statements(DeviceConfig &cfg);

/* The statement tables of the routing-process readers, one per protocol (first match taken). */
std::vector<text::DispatchTable> process_dispatch_tables();
/* The statement tables of the JunOS routing-process reader: OSPF, IS-IS, RIP (longest match). */
std::vector<text::DispatchTable> junos_process_dispatch_tables();

} // namespace rtrcfg

#endif
