/* The statements of an interior routing process (OSPF, EIGRP, IGRP, RIP, IS-IS) in typed form:
 * one entry per statement in file order, each with what it sets and the problem found in it.
 * The protocol record builder replays the entries in order, so records and reported problems
 * keep the order of the file. A statement read in part keeps the values read before its
 * problem, and the builder applies them as the statement did. Numbers are -1 when not given;
 * texts keep what the file wrote. */
#ifndef PELLARIN_PLUGINS_COMMON_PROCESS_IR_H
#define PELLARIN_PLUGINS_COMMON_PROCESS_IR_H

#include <cstdint>
#include <string>
#include <vector>

#include "common/ir/bgp_ir.h"

namespace rtrcfg {

enum class ProcKind : uint8_t {
    ignored,              /* a statement the builder takes no value from */
    problem,              /* recognised but unreadable: only `problem` */
    redistribute,         /* "redistribute ...": `redistribute` (OSPF, RIP, IS-IS) */
    redistribute_grp,     /* "redistribute ..." of EIGRP and IGRP: `redistribute`, composite metrics */
    redistribution_limit, /* "redistribute maximum-prefix N [T] [warning-only|withdraw [C R]]" (EIGRP,
                           * OSPF): `number` N, T, C, R; `flag` warning-only, `flag_2` dampened */
    distribute_list,      /* "distribute-list [prefix|route-map|gateway] NAME in|out [INTF]": `name`,
                           * `flag` out, `text` the interface as written, `text_2` its full name */
    distribute_source,    /* "distribute-list [prefix|route-map] NAME out SOURCE [ID]": `name`, the
                           * source in `redistribute` */
    offset_list,          /* "offset-list ACL|0 in|out N [INTF]": `name`, `flag` out, `number[0]`,
                           * `text` the interface as written, `text_2` its full name */
    prefix_distance,      /* "distance N [A W [ACL]]": `number[0]`; with `flag`, `address`,
                           * `mask` (the wildcard) and `name` (ACL, may be empty) */
    no_passive,           /* "no passive-interface X": `name` */
    default_metric,       /* a single default metric: `number[0]` */
    grp_default_metric,   /* EIGRP, IGRP "default-metric B D R L M": `number[0..4]` */
    metric_weights,       /* EIGRP, IGRP "metric weights TOS K1..K5": `number[0..5]` */
    maximum_paths,        /* `number[0]` */
    variance,             /* `number[0]` */
    auto_summary,         /* "[no] auto-summary": `flag` on */
    admin_distance,       /* "distance N" of RIP, IGRP: `number[0]` */
    route_policies,       /* JunOS "import|export P ..." (OSPF, RIP, IS-IS): `flag` export, `names` */
    default_originate,    /* OSPF: `flag` always, `number[0]` metric, `number[1]` metric type, `flag_2`
                           * "preserve-metric" (ScreenOS), `name` the route map (IOS "route-map M") or
                           * route policy (IOS-XR "route-policy P", `number[2]` 1); a later statement
                           * replaces an earlier one whole;
                           * RIP: `flag` always, `name` route map (`flag_2` given), `number[0]` metric,
                           * `number[1]` 1 with "preserve-metric" (ScreenOS) */
    no_default_originate, /* OSPF "no default-information originate": the default route is not originated */
    reject_default_route, /* OSPF, RIP: default routes learned from neighbours are rejected */
    /* OSPF */
    ospf_reference_bandwidth, /* `seconds[0]` bits/s (the field holds a rate here); IOS: `number[0]` Mbit/s */
    ospf_spf_timers,          /* `number[0]` delay, `number[1]` hold, whole seconds; -1 not given */
    ospf_distance,            /* "distance ospf ...": `number[0]` intra, [1] inter, [2] external */
    ospf_summary,             /* "summary-address A M [tag T]": `text` "A/M" as written, `name` tag */
    ospf_domain_id,           /* "domain-id A.B.C.D | type T value V [secondary] | disable": `text` type
                               * (empty: none), `text_2` value, `flag` secondary, `flag_2` disable */
    ospf_nsf,                 /* "nsf [cisco|ietf]": `number` 0 Cisco, 1 IETF */
    ospf_nsf_timer,           /* IOS-XR "nsf interval|lifetime|flush-delay-time N": `number[0]` 0, 1, 2,
                               * `number[1]` the seconds */
    ospf_domain_tag,          /* IOS "domain-tag N", JunOS "domain-vpn-tag N": `seconds[0]` the tag */
    area,                     /* "area X ...": the area `area` is named and made, nothing else */
    area_range,               /* `address`, `mask`, `flag` not advertised, `number[0]` cost */
    area_virtual_link,        /* `address` = neighbour router ID, in area `area` */
    area_stub,                /* "area X stub|nssa [no-summary]": `flag` NSSA, `flag_2` no summaries;
                               * `number[2]` 0 when the statement says nothing of summaries. The
                               * NSSA's default route: `number[3]` 1 originated, `number[0]` its
                               * metric, `number[1]` its type (1|2); `number[4]` 0 when the border
                               * redistributes nothing into the NSSA, 1 when it does */
    area_sham_link,           /* `text` source (may be empty), `text_2` destination, `number[0]` cost */
    area_ldp_sync,            /* IOS-XR "mpls ldp sync" in an area block: `flag` on */
    ospf_opaque,              /* "[no] capability opaque": `flag` opaque LSAs allowed */
    ospf_down_bit_check,      /* "[no] capability vrf-lite": `flag` the down bit is checked */
    ospf_ldp_sync,            /* "mpls ldp sync": `flag` on for the process's interfaces */
    ospf_auto_virtual_link,   /* ScreenOS "auto-vlink" */
    ospf_lsa_threshold,       /* ScreenOS "lsa-threshold SECONDS COUNT": `number[0]`, `number[1]` */
    ospf_hello_threshold,     /* ScreenOS "hello-threshold COUNT": `number[0]` */
    /* EIGRP */
    eigrp_stub,        /* `number[0]` bits: 1 receive-only, 2 connected, 4 static, 8 summary */
    eigrp_active_time, /* `number[0]` minutes, -1 disabled */
    eigrp_distance,    /* "distance eigrp I E": `number[0]`, `number[1]` */
    /* RIP */
    rip_version,           /* `number[0]` */
    rip_timers,            /* "timers basic U I H F": `seconds[0..3]` */
    rip_preference,        /* JunOS "preference N": `number[0]` */
    rip_junos_timer,       /* JunOS "update-interval|route-timeout|holddown S": `number[0]` 0, 1, 2, `seconds[0]` */
    rip_source_validation, /* "[no] validate-update-source": `flag` the source of an update is checked */
    rip_summary,           /* ScreenOS "summary-ip A/M [metric N]": `text` "A/M" as written, `number[0]` N */
    rip_interface_version, /* JunOS "send|receive MODE" of the protocol, a group or a neighbour: `flag`
                            * send, `number[0]` the version code (0 none, 1, 2, 3 both), `text` the
                            * group (empty: the protocol's), `text_2` the neighbour (empty: the group's) */
    rip_interface_policy,  /* JunOS "import|export P" of a group or a neighbour: `flag` export, `names`,
                            * `text` the group, `text_2` the neighbour (empty: the group's) */
    /* IGRP */
    igrp_timers,          /* "timers basic U I H F [SLEEP]": `seconds[0..4]`, `flag` sleep given */
    igrp_metric_holddown, /* "metric holddown" */
    igrp_maximum_hops,    /* IGRP, EIGRP "metric maximum-hops N": `number[0]` */
    igrp_traffic_share,   /* `number[0]` 1 balanced, 2 min */
    /* IS-IS */
    isis_summary,          /* `address`, `mask`, `number[0]` level */
    isis_lsp_lifetime,     /* `number[0]` level (-1 both), `seconds[0]` */
    isis_lsp_refresh,      /* `number[0]` level (-1 both), `seconds[0]` */
    isis_overload,         /* `flag` timeout given: `seconds[0]`; `flag_2` suppress given: `number[0]` */
    isis_password,         /* `flag` domain (else area), `name` key */
    isis_spf_interval,     /* `number[0]` level (-1 both), `number[1..3]` maximum, initial, wait */
    isis_hostname,         /* "[no] hostname dynamic": `flag` on */
    isis_max_areas,        /* `number[0]` */
    isis_type,             /* `number[0]` 0 level-1, 1 level-2-only, 2 level-1-2 */
    isis_net,              /* `name` */
    isis_metric_style,     /* `number[0]` code, `number[1]` level (-1 both) */
    isis_distance,         /* "distance N": `number[0]` */
    isis_wide_metrics,     /* JunOS "level N wide-metrics-only": `number[0]` level */
    isis_level_disable,    /* JunOS "level N disable": `number[0]` level */
    isis_preference,       /* JunOS "level N preference P": `number[0]` */
    isis_lsp_gen_interval, /* "lsp-gen-interval ...": `number[0]` level (-1 both), `seconds[0]` the interval */
    isis_lsp_password,     /* IOS-XR "lsp-password ... [level N]": `number[0]` level (-1 both), `name` */
    isis_nsf,              /* "nsf cisco|ietf": `number[0]` 0 Cisco, 1 IETF */
    isis_nsf_timer,        /* "nsf interface timer S" (IOS-XR "interface-timer"), "nsf interface-expires N",
                            * "nsf lifetime S": `number[0]` 0, 1, 2, `number[1]` the value */
};

/* One statement of a routing process. */
struct ProcStatement {
    ProcKind kind = ProcKind::ignored;
    bool flag = false;
    bool flag_2 = false;
    int32_t number[6] = {-1, -1, -1, -1, -1, -1};
    double seconds[5] = {-1.0, -1.0, -1.0, -1.0, -1.0};
    uint32_t address = 0;
    uint32_t mask = 0;
    uint32_t area = 0;
    std::string name;
    std::string text;
    std::string text_2;
    std::vector<std::string> names;
    Redistribute redistribute;
    /* The statement's problem, reported when it is replayed: its key as written, the reason and
     * the line (`reason` NULL when it was read whole). */
    std::string key;
    const char *reason = nullptr;
    int32_t line = 0;
};

/* The typed statements of one routing process, and what the process's statements tell as a
 * whole. */
struct ProcStatements {
    std::vector<ProcStatement> list;
    int32_t eigrp_family_as = 0; /* the AS an EIGRP address family names; 0 when none does */
    int32_t as_number = 0;       /* EIGRP, IGRP: the process's number (1..65535); 0 for a name */
};

/* What an OSPF or EIGRP neighbour statement sets besides its address: "priority N", "cost N",
 * "database-filter all out"; the EIGRP neighbour's interface. -1 when not given. */
struct NeighborValues {
    int32_t priority = -1;
    int32_t cost = -1;
    bool database_filter = false;
    std::string interface; /* EIGRP: the interface, full name; empty when none is given */
    uint32_t address = 0;  /* the neighbour's address, when `address_read` */
    bool address_read = false;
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
