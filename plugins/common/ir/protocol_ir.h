/* The routing-protocol, redundancy and IP-service statements of an interface as the IOS and JunOS
 * interface readers give them: one entry per statement in file order, each with its typed form and
 * the problem found in it. The protocol record builder replays the entries in order, so records
 * and reported problems keep the order of the file. A value a statement may leave out is an
 * std::optional, empty when not given; texts keep what the file wrote. */
#ifndef PELLARIN_PLUGINS_COMMON_PROTOCOL_IR_H
#define PELLARIN_PLUGINS_COMMON_PROTOCOL_IR_H

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/ir/base_ir.h"
#include "common/ir/ospf_area_ir.h"

namespace rtrcfg {

/* The statement's form, and the detail (IntfProtocol::detail) each form carries. */
enum class IntfProtoKind : uint8_t {
    ospf_member,      /* "ip ospf P area A", "ip router ospf P area A": OspfMembership */
    isis_member,      /* "ip router isis [TAG]": ProcessMembership (the tag may be empty) */
    eigrp_member,     /* NX-OS "ip router eigrp TAG": ProcessMembership */
    rip_member,       /* NX-OS "ip router rip TAG": ProcessMembership */
    ospf,             /* an OSPF interface value: OspfValue */
    eigrp,            /* an EIGRP interface value: EigrpValue */
    eigrp_summary,    /* "ip summary-address eigrp AS A M [DISTANCE]": SummaryAddress */
    rip_no_split,     /* "[no] ip split-horizon" without "eigrp": RipSplitHorizon */
    rip_version,      /* "ip rip send|receive version N..": RipVersion */
    rip_triggered,    /* "ip rip triggered" (no detail) */
    rip_summary,      /* "ip summary-address rip A M": the interface summarises (SummaryAddress, no AS) */
    rip_policy,       /* IOS-XR "route-policy P in|out" of a RIP interface: RipPolicy */
    rip_passive,      /* NX-OS "ip rip passive-interface" (no detail) */
    isis,             /* an IS-IS interface value: IsisValue */
    isis_level,       /* JunOS "level N ...": IsisLevelValue */
    hsrp_use_bia,     /* "standby use-bia" (no detail) */
    hsrp_delay,       /* "standby delay [minimum D] [reload R]": StartDelay */
    hsrp_mac_refresh, /* "standby mac-refresh S": HsrpMacRefresh, for every group of the interface */
    hsrp_redirect,    /* "[no] standby redirect [timers A H] [unknown]": HsrpRedirect */
    hsrp,             /* a statement of an HSRP group: GroupStatement */
    vrrp,             /* a statement of a VRRP group: GroupStatement */
    vrrp_delay,       /* "vrrp delay [minimum D] [reload R]": StartDelay */
    access_group,     /* a packet filter: AccessGroup */
    policy_route_map, /* "ip policy route-map NAME": PolicyRouteMap */
    helper_address,   /* "ip helper-address [vrf V|global] A": HelperAddress */
    ip_service,       /* "[no] ip directed-broadcast|redirects|unreachables|mask-reply": IpService */
    iso_address,      /* JunOS "family iso address NET": IsoAddress */
    disable,          /* "disable" under an interface named in an OSPF area: OSPF does not run there (no detail) */
    issue,            /* recognised but unreadable: IntfProtoIssue */
};

/* Which value an OSPF, EIGRP, IS-IS or IP-service entry sets, and the field of its detail that
 * holds it. */
enum class IntfProtoValue : uint8_t {
    none,
    cost,                /* OSPF cost (JunOS metric): `setting` */
    priority,            /* OSPF, IS-IS priority: `setting` */
    hello_interval,      /* OSPF, EIGRP, IS-IS: `seconds` (JunOS IS-IS level: `setting`) */
    dead_interval,       /* OSPF: `seconds` */
    retransmit_interval, /* OSPF: `seconds`; IS-IS: `setting` */
    transmit_delay,      /* OSPF: `seconds` */
    demand_circuit,      /* OSPF */
    network_type,        /* OSPF: `network` */
    database_filter,     /* OSPF "database-filter all out" */
    hold_time,           /* EIGRP: `seconds` */
    bandwidth_percent,   /* EIGRP: `percent` */
    split_horizon,       /* EIGRP: `on` */
    auth_md5,            /* EIGRP: MD5 authentication of the AS's packets */
    auth_key_chain,      /* EIGRP: `key_chain`, the key chain of the AS's authentication */
    metric,              /* IS-IS: `setting`, or `maximum` */
    te_metric,           /* IS-IS (per level), JunOS OSPF: `setting` */
    ldp_sync,            /* JunOS OSPF "ldp-synchronization [disable]", IS-IS (per level): `on` */
    circuit_type,        /* IS-IS: `circuit` */
    point_to_point,      /* IS-IS */
    passive,             /* IS-IS (per level); EIGRP named mode, OSPF "ip ospf passive-interface": `on` */
    hello_multiplier,    /* IS-IS (per level): `setting` */
    csnp_interval,       /* IS-IS (per level): `seconds` */
    lsp_interval,        /* IS-IS: `setting` milliseconds */
    retransmit_throttle, /* IS-IS: `setting` milliseconds */
    hello_padding,       /* IS-IS (per level): `on` = padded */
    tag,                 /* IS-IS: `setting` */
    mesh_group,          /* IS-IS: `setting`, kIsisMeshGroupBlocked for "blocked" */
    password,            /* IS-IS (per level; JunOS "level N hello-authentication-key K"): `password` (a
                            secret: never logged) */
    directed_broadcast,  /* IP services */
    redirects,
    unreachables,
    mask_reply,
    level_disable, /* JunOS IS-IS "level N disable" of an interface: the interface does not run that level */
};

/* What an HSRP or VRRP group statement sets, and the fields of GroupStatement that hold it;
 * `touch` makes the group and sets nothing. */
enum class GroupValue : uint8_t {
    touch,
    address,         /* HSRP: `address`; VRRP: `address_text`; `secondary` */
    priority,        /* `priority` */
    preempt,         /* `delay` (HSRP minimum, VRRP minimum / hold time), `sync` (HSRP) */
    no_preempt,      /* VRRP */
    timers,          /* HSRP: `hello`, `hold` */
    advertise,       /* VRRP: `advertise`, the advertisement interval */
    learn,           /* VRRP "timers learn" */
    accept_data,     /* VRRP */
    track_object,    /* `object`, `decrement` (decrement / cost) */
    track_interface, /* `interface`, `decrement` (decrement / cost) */
    name,            /* HSRP group name: `name` */
    mac_address,     /* HSRP: `name` */
    description,     /* VRRP: `text` */
    auth_md5,        /* VRRP: `text` = key (may be empty), `encrypted` */
    auth_text,       /* VRRP: `text` = key; HSRP: `text` = the authentication text */
    auth_type,       /* VRRP: `auth_type` */
    auth_key,        /* VRRP: `text` = key, `encrypted` */
    shutdown,        /* VRRP "shutdown" */
    no_shutdown,     /* VRRP "no vrrp N shutdown" */
    reply,           /* VRRP: the group answers `reply` to its address */
    /* HSRP, the "alt standby N ..." half a routing-module pair's shared configuration gives the
     * second (non-designated) module: */
    alt_priority, /* `priority` */
    alt_preempt,  /* `delay` */
};

/* A statement recognised but unreadable: its leading keywords, the reason and the line. */
struct IntfProtoIssue {
    std::string key;
    const char *reason = nullptr;
    int32_t line = 0;
};

/* ospf_member: the OSPF process the interface runs, and the area. */
struct OspfMembership {
    std::string process;
    AreaId area;
};

/* isis_member, eigrp_member, rip_member: the process the interface runs, by its tag. */
struct ProcessMembership {
    std::string tag;
};

/* The OSPF network type codes of the interface record. */
enum class OspfNetwork : int32_t {
    point_to_point = 0,
    broadcast = 1,
    point_to_multipoint_nonbroadcast = 2, /* point-to-multipoint without broadcasts */
    point_to_multipoint = 3,
    nonbroadcast = 4,
};

/* ospf: one OSPF value of the interface (the value says which field holds it; a value without a
 * number or interval leaves those empty). */
struct OspfValue {
    IntfProtoValue value = IntfProtoValue::none;
    std::optional<int32_t> setting;                    /* cost, priority, TE metric */
    std::optional<double> seconds;                     /* an interval or delay */
    OspfNetwork network = OspfNetwork::point_to_point; /* network_type */
    bool on = false;                                   /* ldp_sync, passive */
};

/* eigrp: one EIGRP value of the interface's AS. */
struct EigrpValue {
    int32_t as = 0; /* 0: the named-mode address family's, which the builder knows */
    IntfProtoValue value = IntfProtoValue::none;
    std::optional<int32_t> percent; /* bandwidth_percent */
    std::optional<double> seconds;  /* hello_interval, hold_time */
    bool on = false;                /* split_horizon, passive */
    std::string key_chain;          /* auth_key_chain */
};

/* The levels an IS-IS value holds for: both unless the statement names one. */
struct IsisLevels {
    bool level_1 = true, level_2 = true;
};

/* The IS-IS circuit type codes of the interface record. */
enum class IsisCircuit : int32_t { level_1 = 0, level_2_only = 1, level_1_2 = 2 };

/* "mesh-group blocked": the interface floods no LSPs (the record's mesh group). */
inline constexpr int32_t kIsisMeshGroupBlocked = -1;

/* isis: one IS-IS value of the interface (a value without a number or interval leaves those
 * empty). */
struct IsisValue {
    IntfProtoValue value = IntfProtoValue::none;
    IsisLevels levels;
    std::optional<int32_t> setting;               /* metric, priority, multiplier, milliseconds, tag, mesh group */
    std::optional<double> seconds;                /* hello_interval, csnp_interval */
    IsisCircuit circuit = IsisCircuit::level_1_2; /* circuit_type */
    bool on = false;                              /* ldp_sync, passive, hello_padding */
    bool maximum = false;                         /* metric "maximum": the largest metric of the level's style */
    std::string password;                         /* password (a secret: never logged) */
};

/* isis_level: a JunOS IS-IS value of one level of the interface. */
struct IsisLevelValue {
    int32_t level = 0; /* 1 or 2 */
    IntfProtoValue value = IntfProtoValue::none;
    std::optional<int32_t> setting; /* metric, priority, TE metric, hello interval */
    std::string password;           /* password (a secret: never logged) */
};

/* ip_service: an IP service of the interface on or off. */
struct IpService {
    IntfProtoValue service = IntfProtoValue::none; /* directed_broadcast, redirects, unreachables, mask_reply */
    bool on = false;
};

/* eigrp_summary, rip_summary: a summary the interface advertises. */
struct SummaryAddress {
    int32_t as = 0; /* EIGRP: the AS (0: the named-mode address family's) */
    uint32_t address = 0, mask = 0;
    std::optional<int32_t> distance; /* EIGRP: the summary's administrative distance */
};

/* rip_no_split: "ip split-horizon" (on) or "no ip split-horizon". */
struct RipSplitHorizon {
    bool on = false;
};

/* The versions of a RipVersion, as bits. */
inline constexpr int32_t kRipVersion1 = 1, kRipVersion2 = 2;

/* rip_version: the versions the interface sends or receives. */
struct RipVersion {
    bool send = false;    /* false: receive */
    int32_t versions = 0; /* kRipVersion1 | kRipVersion2 */
};

/* rip_policy: a route policy of a RIP interface. */
struct RipPolicy {
    std::string policy;
    bool outbound = false;
};

/* hsrp_delay, vrrp_delay: the interface's wait before its groups start. */
struct StartDelay {
    std::optional<double> minimum, reload; /* seconds */
};

/* hsrp_mac_refresh: the MAC refresh interval of every HSRP group of the interface. */
struct HsrpMacRefresh {
    double seconds = 0.0;
};

/* hsrp_redirect: ICMP redirects of the HSRP interface, and their passive-router timers. */
struct HsrpRedirect {
    bool on = false;
    std::optional<bool> to_unknown;      /* redirects to routers not known as HSRP routers */
    std::optional<double> advertisement; /* seconds */
    std::optional<double> holddown;      /* seconds */
};

/* The kinds of a VRRP group's authentication (GroupValue::auth_type). */
enum class VrrpAuthType : int32_t { none = 0, simple = 1, md5 = 2 };

/* What a VRRP group answers at its own address (GroupValue::reply). */
enum class VrrpReply : uint8_t { ping, ssh, telnet };

/* hsrp, vrrp: one statement of a group; `value` says which fields hold what it sets. */
struct GroupStatement {
    int32_t group = 0;
    GroupValue value = GroupValue::touch;
    uint32_t address = 0;                        /* HSRP virtual address */
    std::string address_text;                    /* VRRP virtual address, as written */
    bool secondary = false;                      /* address */
    int32_t priority = 0;                        /* priority, alt_priority */
    std::optional<double> delay;                 /* preempt, alt_preempt: seconds */
    std::optional<double> sync;                  /* preempt: HSRP sync delay, seconds */
    double hello = 0.0, hold = 0.0;              /* timers: seconds */
    double advertise = 0.0;                      /* advertise: seconds */
    int32_t object = 0;                          /* track_object: the tracked object's number */
    std::string interface;                       /* track_interface */
    std::optional<int32_t> decrement;            /* track_object, track_interface: priority decrement / cost */
    std::string name;                            /* name, mac_address */
    std::string text;                            /* description; auth_md5, auth_text, auth_key: the key or text */
    bool encrypted = false;                      /* auth_md5, auth_key: the key given encrypted */
    VrrpAuthType auth_type = VrrpAuthType::none; /* auth_type */
    VrrpReply reply = VrrpReply::ping;           /* reply */
};

/* access_group: a packet filter of the interface. */
struct AccessGroup {
    std::string filter;
    bool outbound = false;
    /* JunOS "filter input-list|output-list [ A B ]" (`list`; the set form may give the filters on
     * lines of their own, which add to the list): the filters in the order they apply, saved as
     * the one filter `filter` ("A+B") that holds their terms in that order; a list of one filter
     * is that filter */
    std::vector<std::string> chain;
    bool list = false;
};

/* policy_route_map: the route map that routes the interface's packets. */
struct PolicyRouteMap {
    std::string route_map;
};

/* helper_address: a helper (DHCP relay) address, as written. */
struct HelperAddress {
    std::string address;
};

/* iso_address: the interface's ISO network entity title. */
struct IsoAddress {
    std::string net;
};

using IntfProtoDetail =
    std::variant<std::monostate, OspfMembership, ProcessMembership, OspfValue, EigrpValue, IsisValue, IsisLevelValue, IpService,
                 SummaryAddress, RipSplitHorizon, RipVersion, RipPolicy, StartDelay, HsrpMacRefresh, HsrpRedirect, GroupStatement,
                 AccessGroup, PolicyRouteMap, HelperAddress, IsoAddress, IntfProtoIssue>;

struct IntfProtocol {
    IntfProtoKind kind = IntfProtoKind::issue;
    IntfProtoDetail detail; /* the kind's detail (see IntfProtoKind) */
    int32_t line = 0;       /* where the statement stands (0: not recorded), for a builder's report */

    /* The detail of form T, and the one to fill (detail_form, detail_set). */
    template <class T>
    const T &form() const {
        return detail_form<T>(detail);
    }
    template <class T>
    T &set() {
        return detail_set<T>(detail);
    }
};

/* An entry of `kind` with its detail. */
inline IntfProtocol intf_protocol(IntfProtoKind kind, IntfProtoDetail detail = {}) {
    IntfProtocol e;
    e.kind = kind;
    e.detail = std::move(detail);
    return e;
}

/* IOS "track N interface X line-protocol|ip routing": an object that tracks an interface. Objects
 * of other kinds, or numbered outside 1..1000, are not kept. */
struct TrackObject {
    int32_t number = 0;
    int32_t option = -1;   /* 0 line protocol, 1 IP routing; -1 unreadable (`interface` may be empty too) */
    std::string interface; /* full spelling; empty = not given */
    int32_t line = 0;
};

/* JunOS "routing-options fate-sharing group G cost N | from A [to B]": one statement of a group. */
struct FateSharing {
    enum class Kind : uint8_t { other, cost, range };
    std::string group;
    Kind kind = Kind::other;
    int32_t cost = -1;
    std::string from, to;          /* addresses as written; `to` empty = a single address */
    const char *problem = nullptr; /* the statement's reason when it cannot be read */
    int32_t line = 0;
};

/* The readers of an interface's protocol statements. `key` is the statement's leading keywords as
 * the statement table matched them, `args` the rest of the line; each appends what the statement
 * says to `out`: the values read (which marks the statement read), and an issue entry for what is
 * not read (the builder posts it). The IOS reader returns false, appending nothing, for a
 * statement none of its forms takes. */
bool protocol_ios_interface(std::vector<IntfProtocol> &out, std::string_view key, std::string_view args, int32_t line);
/* A statement under an interface named in a routing process, read both as OSPF and as IS-IS (the
 * builder takes what the process's protocol uses): JunOS "metric N", "interface-type p2p", "level 2
 * metric N", "disable"...; IOS-XR "cost N", "network point-to-point"... */
bool protocol_ios_process_interface(std::vector<IntfProtocol> &out, std::string_view key, std::string_view args,
                                    int32_t line = 0);
/* A line of an IOS-XR "router hsrp" block, as the IOS "standby" statement that says the same: at
 * the interface level (`group` -1) "hsrp use-bia", "hsrp redirects disable", "hsrp delay minimum
 * D reload R" and the older "hsrp [N] ipv4 A | priority P | preempt ..." forms; inside an "hsrp
 * N" block of an address family (`group` N) "address A [secondary]", "priority P", "preempt
 * [delay D]", "timers [msec] H [msec] D", "authentication KEY", "track IF [D]", "name X",
 * "mac-address M". What the model has no place for (BFD, address learning, named track objects)
 * is reported by its keywords. */
void protocol_xr_hsrp(std::vector<IntfProtocol> &out, int32_t group, std::span<const std::string_view> words, int32_t line);
/* A statement under an "interface X" of an IOS-XR IS-IS process, or under that interface's "address-family
 * ipv4 unicast" (`family`): "point-to-point", "circuit-type T", "hello-interval|hello-multiplier|priority|
 * csnp-interval N [level 1|2]", "lsp-interval MS", "retransmit-interval S", "retransmit-throttle-interval
 * MS", "hello-padding disable|sometimes [level N]", "mesh-group N|blocked"; in the family "metric N [level
 * N]", "tag N", "mpls ldp sync [level N]". The reason a statement is not read ("passive" is the
 * caller's), or nullptr. */
const char *protocol_xr_isis_interface(std::vector<IntfProtocol> &out, bool family, std::span<const std::string_view> words);
/* A statement under an "interface X" of an IOS-XR RIP process: "send version 1|2|1 2", "receive
 * version 1|2|1 2", "route-policy P in|out", the interface's own. nullptr when read, the reason
 * when not, `text::kNotTaken` for another statement (appending nothing). */
const char *protocol_xr_rip_interface(std::vector<IntfProtocol> &out, std::span<const std::string_view> words);
/* A statement under "af-interface NAME|default" of a named-mode EIGRP address family, as the
 * interface's EIGRP values of the family's AS (`group` 0: the builder knows the AS):
 * "hello-interval S", "hold-time S", "bandwidth-percent N", "[no] split-horizon", "[no]
 * passive-interface", "summary-address A M|A/LEN", "authentication mode md5", "authentication
 * key-chain NAME". The reason a statement is not read (what the model has no place for), or
 * nullptr; `keywords` receives how many leading words name the statement in a report (never a
 * key or password). */
const char *protocol_ios_eigrp_af_interface(std::vector<IntfProtocol> &out, std::span<const std::string_view> words,
                                            std::size_t &keywords);
namespace text {
struct DispatchTable; /* config_text.h */
}
/* The statement tables of the interface-protocol readers that dispatch on rows (the IOS interface
 * statements, the named-mode EIGRP interface statements), for checking them. */
std::vector<text::DispatchTable> protocol_dispatch_tables();
/* "hsrp N [version V]" opening a group block of an IOS-XR HSRP address family: the group (made
 * even when nothing follows); a version other than 1 is reported. False, nothing appended, when N
 * is no group number. */
bool protocol_xr_hsrp_group(std::vector<IntfProtocol> &out, std::span<const std::string_view> words, int32_t line,
                            int32_t &group);
/* "vrrp N [version V]" opening a VRRP group block (`words` whole): NX-OS under an interface
 * (`nxos`: the group is shut down until its "no shutdown"), IOS-XR in an address family of
 * "router vrrp". False, nothing appended, when N is no group number. */
bool protocol_vrrp_group_open(std::vector<IntfProtocol> &out, std::span<const std::string_view> words, bool nxos, int32_t line,
                              int32_t &group);
/* A statement of a VRRP group block of group `group` (`words` whole), as the IOS "vrrp N ..."
 * statement that says the same: "address A [secondary]", "priority P", "[no] preempt", "preempt
 * delay S", "preempt disable", "advertisement-interval S", "timer [msec] T", "authentication text
 * K", "text-authentication K", "track N [decrement P]", "[no] shutdown", "description TEXT". What
 * the model has no place for is reported by its keyword. */
void protocol_vrrp_group_block(std::vector<IntfProtocol> &out, int32_t group, std::span<const std::string_view> words,
                               int32_t line);
/* "track N ..." (`number` the object number as written, `args` the words after it; false, nothing
 * kept, for an object that tracks no interface). */
bool protocol_ios_track(std::vector<TrackObject> &out, std::string_view number, std::string_view args, int32_t line);
/* The JunOS readers of an interface's statements, `w` the words after the statement's keyword:
 * "vrrp-group G ..." (`w` from G on), "family inet ..." (after "inet": "filter input|output F",
 * "no-redirects", "targeted-broadcast"), and the statements under an interface named in an OSPF
 * area or in the IS-IS protocol (after the interface's name). Each appends what the statement
 * sets to `out`, marking the statement read (store_back), and returns nullptr, or the reason it
 * is not read with `unread` the index of the first word not read (a report names the words up
 * to that one, never a key after them); a statement read in part keeps what was read. */
const char *protocol_junos_vrrp(std::vector<IntfProtocol> &out, std::span<const std::string_view> w, std::size_t &unread);
const char *protocol_junos_inet(std::vector<IntfProtocol> &out, std::span<const std::string_view> w, std::size_t &unread);
const char *protocol_junos_ospf_interface(std::vector<IntfProtocol> &out, std::span<const std::string_view> w,
                                          std::size_t &unread);
const char *protocol_junos_isis_interface(std::vector<IntfProtocol> &out, std::span<const std::string_view> w,
                                          std::size_t &unread);
/* "routing-options fate-sharing group G ..." (`w` the words after the group): "cost N", "from A
 * [to B]", appended to `out`, as the readers above. */
const char *protocol_junos_fate_sharing(std::vector<FateSharing> &out, std::string_view group,
                                        std::span<const std::string_view> w, int32_t line, std::size_t &unread);
/* The statement tables of the JunOS readers above, for checking them. */
std::vector<text::DispatchTable> protocol_junos_dispatch_tables();

} // namespace rtrcfg

#endif
