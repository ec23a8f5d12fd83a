/* The routing-protocol, redundancy and IP-service statements of an interface as the IOS and JunOS
 * interface readers give them: one entry per statement in file order, each with its typed form and
 * the problem found in it. The protocol record builder replays the entries in order, so records
 * and reported problems keep the order of the file. Numbers are -1 (seconds -1.0) when not given;
 * texts keep what the file wrote. */
#ifndef PELLARIN_PLUGINS_COMMON_PROTOCOL_IR_H
#define PELLARIN_PLUGINS_COMMON_PROTOCOL_IR_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/ospf_area_ir.h"

namespace rtrcfg {

enum class IntfProtoKind : uint8_t {
    ospf_member,      /* "ip ospf P area A", "ip router ospf P area A": `name` = process, `area` */
    isis_member,      /* "ip router isis [TAG]": `name` = tag (may be empty) */
    eigrp_member,     /* NX-OS "ip router eigrp TAG": `name` = the process's tag */
    rip_member,       /* NX-OS "ip router rip TAG": `name` = the process's tag */
    ospf,             /* an OSPF interface value: `value`, `number` or `seconds` */
    eigrp,            /* an EIGRP value of AS `group`: `value`, `number` or `seconds`, `flag` (split horizon) */
    eigrp_summary,    /* "ip summary-address eigrp AS A M [DISTANCE]": `group` = AS, `address`, `mask`, `number` */
    rip_no_split,     /* "[no] ip split-horizon" without "eigrp": `flag` = split horizon on */
    rip_version,      /* "ip rip send|receive version N..": `flag` = send, `number` = the versions' bits */
    rip_triggered,    /* "ip rip triggered" */
    rip_summary,      /* "ip summary-address rip A M": the interface summarises (`address`, `mask`) */
    rip_policy,       /* IOS-XR "route-policy P in|out" of a RIP interface: `flag` = out, `name` */
    isis,             /* an IS-IS interface value: `value`, `number` or `seconds`, `level_1`/`level_2` */
    isis_level,       /* JunOS "level N ...": `group` = level (1, 2), `value`, `number` */
    hsrp_use_bia,     /* "standby use-bia" */
    hsrp_delay,       /* "standby delay [minimum D] [reload R]": `seconds`, `seconds_2` */
    hsrp_mac_refresh, /* "standby mac-refresh S": `seconds`, the MAC refresh of every group of the interface */
    hsrp_redirect,    /* "[no] standby redirect [timers A H] [unknown]": `flag` = on, `number` = 1 / 0 redirects to
                         routers not known as HSRP routers (-1 not given), `seconds`, `seconds_2` = the timers */
    hsrp,             /* a statement of HSRP group `group`: `group_value` */
    vrrp,             /* a statement of VRRP group `group`: `group_value` */
    vrrp_delay,       /* "vrrp delay [minimum D] [reload R]": `seconds`, `seconds_2` (-1 not given) */
    access_group,     /* a packet filter: `name`, `flag` = outbound */
    policy_route_map, /* "ip policy route-map NAME": `name` */
    helper_address,   /* "ip helper-address [vrf V|global] A": `text` = the address as written */
    ip_service,       /* "[no] ip directed-broadcast|redirects|unreachables|mask-reply": `value`, `flag` = on */
    iso_address,      /* JunOS "family iso address NET": `name` */
    disable,          /* "disable" under an interface named in an OSPF area: OSPF does not run there */
    issue,            /* recognised but unreadable: `issue` */
};

/* Which value an OSPF, EIGRP, IS-IS or IP-service entry sets. */
enum class IntfProtoValue : uint8_t {
    none,
    cost,                /* OSPF cost (JunOS metric) */
    priority,            /* OSPF, IS-IS priority */
    hello_interval,      /* OSPF, EIGRP, IS-IS */
    dead_interval,       /* OSPF */
    retransmit_interval, /* OSPF */
    transmit_delay,      /* OSPF */
    demand_circuit,      /* OSPF */
    network_type,        /* OSPF: `number` = 0 point-to-point, 1 broadcast, 2 point-to-multipoint without
                            broadcasts, 3 point-to-multipoint, 4 non-broadcast */
    database_filter,     /* OSPF "database-filter all out" */
    hold_time,           /* EIGRP */
    bandwidth_percent,   /* EIGRP */
    split_horizon,       /* EIGRP: `flag` = on */
    auth_md5,            /* EIGRP: MD5 authentication of the AS's packets */
    auth_key_chain,      /* EIGRP: `name` = the key chain of the AS's authentication */
    metric,              /* IS-IS */
    te_metric,           /* IS-IS (per level), JunOS OSPF */
    ldp_sync,            /* JunOS OSPF "ldp-synchronization [disable]", IS-IS (per level): `flag` = on */
    circuit_type,        /* IS-IS: `number` = 0 level-1, 1 level-2-only, 2 level-1-2 */
    point_to_point,      /* IS-IS */
    passive,             /* IS-IS (per level); EIGRP named mode, OSPF "ip ospf passive-interface": `flag` = on */
    hello_multiplier,    /* IS-IS (per level): `number` */
    csnp_interval,       /* IS-IS (per level): `seconds` */
    lsp_interval,        /* IS-IS: `number` milliseconds */
    retransmit_throttle, /* IS-IS: `number` milliseconds */
    hello_padding,       /* IS-IS (per level): `flag` = padded */
    tag,                 /* IS-IS: `number` */
    mesh_group,          /* IS-IS: `number`, -1 blocked */
    password,            /* IS-IS (per level; JunOS "level N hello-authentication-key K", the level in `group`):
                            `text` = the password (a secret: never logged) */
    directed_broadcast,  /* IP services */
    redirects,
    unreachables,
    mask_reply,
    level_disable, /* JunOS IS-IS "level N disable" of an interface: the interface does not run level `group` */
};

/* What an HSRP or VRRP group statement sets; `touch` makes the group and sets nothing. */
enum class GroupValue : uint8_t {
    touch,
    address,         /* `text` = address as written, `flag` = secondary */
    priority,        /* `number` */
    preempt,         /* `seconds` = delay (HSRP minimum, VRRP minimum / hold time), `seconds_2` = HSRP sync */
    no_preempt,      /* VRRP */
    timers,          /* HSRP: `seconds` = hello, `seconds_2` = hold */
    advertise,       /* VRRP: `seconds` = advertisement interval */
    learn,           /* VRRP "timers learn" */
    accept_data,     /* VRRP */
    track_object,    /* `number` = tracked object, `number_2` = decrement / cost; HSRP: `name` = the word as written */
    track_interface, /* `name` = interface, `number_2` = decrement / cost */
    name,            /* HSRP group name: `name` */
    mac_address,     /* HSRP: `name` */
    description,     /* VRRP: `text` */
    auth_md5,        /* VRRP: `text` = key (may be empty), `flag` = key given encrypted */
    auth_text,       /* VRRP: `text` = key; HSRP: `text` = the authentication text */
    auth_type,       /* VRRP: `number` = 0 none, 1 simple, 2 MD5 */
    auth_key,        /* VRRP: `text` = key, `flag` = key given encrypted */
    shutdown,        /* VRRP "shutdown" */
    no_shutdown,     /* VRRP "no vrrp N shutdown" */
    reply,           /* VRRP: the group answers `number` 0 pings, 1 SSH, 2 telnet to its address */
    /* HSRP, the "alt standby N ..." half a routing-module pair's shared configuration gives the
     * second (non-designated) module: */
    alt_priority, /* `number` */
    alt_preempt,  /* `seconds` = delay */
};

/* A statement recognised but unreadable: its leading keywords, the reason and the line. */
struct IntfProtoIssue {
    std::string key;
    const char *reason = nullptr;
    int32_t line = 0;
};

struct IntfProtocol {
    IntfProtoKind kind = IntfProtoKind::issue;
    IntfProtoValue value = IntfProtoValue::none;
    GroupValue group_value = GroupValue::touch;
    bool flag = false;
    bool level_1 = true, level_2 = true; /* IS-IS: the levels a value holds for */
    int32_t group = 0;                   /* HSRP / VRRP group, EIGRP AS, IS-IS level */
    int32_t number = -1;
    int32_t number_2 = -1;
    double seconds = -1.0;
    double seconds_2 = -1.0;
    uint32_t address = 0, mask = 0; /* EIGRP summary */
    std::string name;
    std::string text;
    AreaId area; /* ospf_member */
    IntfProtoIssue issue;
    int32_t line = 0; /* where the statement stands (0: not recorded), for a builder's report */
};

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
