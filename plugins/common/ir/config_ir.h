/* The intermediate representation of one device configuration, as the stand-in vendor plugins'
 * parsers produce it from IOS-style and JunOS-style text, and the entry points of those parsers.
 * The plugins read this representation and fill the module's records through the exported Rtr_*
 * functions; nothing here depends on the module or the host. Parsing never throws out of these
 * functions and accepts any bytes: unknown statements are skipped, malformed ones are skipped and
 * listed in `DeviceConfig::issues`, text that is no configuration gives syntax `none`. */
#ifndef PELLARIN_PLUGINS_COMMON_CONFIG_IR_H
#define PELLARIN_PLUGINS_COMMON_CONFIG_IR_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/ir/acl_ir.h"
#include "common/ir/base_ir.h"
#include "common/ir/bgp_ir.h"
#include "common/ir/catos_ir.h"
#include "common/ir/checkpoint_ir.h"
#include "common/ir/legacy_ir.h"
#include "common/ir/mgmt_ir.h"
#include "common/ir/mpls_ir.h"
#include "common/ir/multicast_ir.h"
#include "common/ir/nat_ipsec_ir.h"
#include "common/ir/ospf_area_ir.h"
#include "common/ir/pix_ir.h"
#include "common/ir/policy_ir.h"
#include "common/ir/prefix_list_ir.h"
#include "common/ir/process_ir.h"
#include "common/ir/protocol_ir.h"
#include "common/ir/qos_ir.h"
#include "common/ir/routemap_ir.h"
#include "common/ir/screenos_ir.h"
#include "common/ir/sros_ir.h"
#include "common/ir/switch_ir.h"
#include "common/ir/tunnel_ir.h"
#include "common/ir/voip_ir.h"
#include "common/ir/vpn_ir.h"
#include "common/text/config_text.h"
#include "common/text/kept_line.h"
#include "common/text/line_ledger.h"

namespace rtrcfg {

/* Which configuration language a text is written in. */
enum class Syntax : uint8_t {
    none,         /* not a configuration (binary, empty, prose, another vendor...) */
    ios,          /* IOS-style: indentation blocks, "!" separators */
    junos_braces, /* JunOS hierarchical form with { } and ; */
    junos_set,    /* JunOS "set" form, one statement per line */
    screenos,     /* ScreenOS "set" statements (firewalls) */
    catos,        /* CatOS "set" statements (switches) */
    sros,         /* service router: "configure" blocks closed by "exit" */
    checkpoint,   /* Check Point object database and rule bases: nested "(:name (value))" lists */
};

enum class Vendor : uint8_t { unknown, cisco, juniper };

/* What kind of device the configuration suggests; the plugin maps it to a device type. */
enum class DeviceKind : uint8_t { router, switch_l2, router_switch, firewall };

/* Interface kinds, in the order of the module's interface kind codes (0 loopback ... 8 service
 * interface); `vlan` is a routed VLAN interface (IOS "Vlan10", JunOS "irb"/"vlan" units). */
enum class IntfKind : uint8_t {
    loopback = 0,
    physical = 1,
    subinterface = 2,
    tunnel = 3,
    aggregate = 4,
    bvi = 5,
    management = 6,
    virtual_template = 7,
    service = 8, /* the interface of a carrier IES or VPRN service */
    vlan = 9,
};

/* Media types, with the module's media codes; `none` = not known from the name. */
enum class Media : uint8_t {
    none = 0,
    frame_relay = 1,
    fddi = 2,
    serial = 3,
    ethernet = 4,
    atm = 5,
    token_ring = 6,
    loopback = 7,
    vlan = 8,
    hssi = 10,
    async = 11,
    channel = 12,
    multilink = 13,
    etherchannel = 14,
    tunnel = 15,
    management = 16,
};

/* An IPv4 address mapped over a PVC ("frame-relay map ip A DLCI [broadcast]", ATM "protocol ip A
 * [broadcast]"). */
struct PvcMap {
    uint32_t address = 0;
    bool broadcast = false;
};

/* A frame-relay (DLCI) or ATM (VPI/VCI) permanent virtual circuit of an interface. */
struct Pvc {
    std::string map_class; /* "class NAME" under the PVC; empty = none */
    std::vector<PvcMap> maps;
    int32_t dlci = -1;     /* frame relay: 16..1007; -1 for ATM */
    int32_t vpi = -1;      /* ATM only */
    int32_t vci = -1;      /* ATM only */
    int32_t category = -1; /* ATM service category: 0 CBR, 1 ABR, 2 UBR, 3 UBR+, 4 rt-VBR, 5 nrt-VBR */
    double pcr = -1.0;     /* ATM traffic contract, as configured (kbit/s, cells); -1 = not set */
    double mcr = -1.0;
    double scr = -1.0;
    double mbs = -1.0;
    bool atm = false;
};

struct Interface {
    std::string name;   /* as the configuration names it; JunOS units are "ge-0/0/0.10" */
    std::string parent; /* subinterfaces and units: the parent interface's name */
    std::string description;
    std::string encapsulation; /* "dot1Q", "ppp", "frame-relay"...; empty = not configured */
    std::string vrf;           /* VRF / routing instance; empty = global */
    std::string vrf_sitemap;   /* IOS "ip vrf sitemap NAME"; empty = none */
    std::string unnumbered;    /* interface whose address an unnumbered interface borrows */
    std::string aggregate;     /* the aggregate (port channel, aeN) this interface is a member of */
    std::vector<Address> secondary;
    /* "ip address A M alt ip address B M [secondary]": the second routing module's addresses of a
     * shared routing-module configuration, its primary first (value 0: none given) */
    std::vector<Address> alt_addresses;
    std::vector<Setting> settings;      /* protocol and filter statements in generic form */
    std::vector<IntfProtocol> protocol; /* routing-protocol, redundancy and IP-service statements, read */
    std::vector<Pvc> pvcs;              /* frame-relay and ATM PVCs, in configuration order */
    std::string channel_mode;           /* aggregate members: "active", "passive", "on", "auto", "desirable" */
    Address primary;                    /* value 0 = no address */
    double speed_bps = 0.0;             /* configured speed; 0 = not set */
    double name_speed_bps = 0.0;        /* nominal speed from the name; 0 = unknown */
    double bandwidth_bps = -1.0;        /* configured bandwidth; -1 = not set */
    double delay = -1.0;                /* "delay N", tens of microseconds; -1 = not set */
    int32_t mtu = -1;                   /* -1 = not set */
    int32_t ip_mtu = -1;                /* -1 = not set */
    int32_t vlan_id = -1;               /* dot1Q / vlan-id; -1 = none */
    int32_t unit = -1;                  /* JunOS unit number; -1 for physical interfaces */
    int32_t name_number = -1;           /* IOS "Vlan10", "BDI10": VLAN 1..4094; "BVI1": bridge group 1..255; -1 = none */
    int32_t minimum_links = -1;         /* aggregates: minimum links up; -1 = not set */
    int32_t service_id = -1;            /* service interfaces: the IES or VPRN number; -1 = none */
    int32_t service_type = -1;          /* service interfaces: 0 IES, 1 VPRN; -1 = none */
    int32_t scope = 0;                  /* RTRC_SCOPE_* (core/rtr_interface_codes.h): IOS subinterface, JunOS unit */
    int32_t vlan_tags = 0;              /* JunOS: the 802.1Q tags its units carry (1 "vlan-tagging", 2 stacked); 0 = not stated */
    int32_t line = 0;                   /* line where the interface was first named */
    int32_t address_line = 0;           /* line of the primary address; 0 = not recorded */
    int32_t lacp_fast = -1;             /* LACP rate: 1 fast, 0 slow, -1 not configured (slow) */
    int32_t lacp_port_priority = -1;    /* "lacp port-priority N"; -1 = not set */
    int32_t lacp_admin_key = -1;        /* JunOS aggregates: "lacp admin-key N"; -1 = not set */
    int32_t distribution = -1;          /* aggregates: RTRC_DISTRIB_* of the channel's own method (IOS-XR
                                           "bundle load-balancing hash"); -1 = the device's */
    int32_t l2transport_line = 0;       /* IOS-XR "l2transport" (an attachment circuit): its line; 0 = none */
    IntfKind kind = IntfKind::physical;
    Media media = Media::none;
    bool shutdown = false;
    bool has_address = false;    /* a primary address was configured */
    bool dhcp_address = false;   /* address by DHCP / negotiation */
    bool switchport = false;     /* a layer-2 port (switchport, ethernet-switching) */
    bool spanning_tree = false;  /* IOS: carries "spanning-tree" settings (a switch port unless routed) */
    bool routed = false;         /* IOS: "no switchport" */
    bool native_vlan = false;    /* "encapsulation dot1Q N native": the VLAN travels untagged */
    bool null_interface = false; /* IOS "Null0": the discard interface, named "null..." in any case */
    std::string fr_class;        /* "frame-relay class NAME": map class of the PVCs without their own */
    TunnelIr tunnel;             /* tunnel parameters and NHRP settings, read from `settings` */
    SwitchPortIr switch_port;    /* the switch statements, duplex mode and VLAN number, read from `settings` */
    IntfNatIpsec nat_ipsec;      /* "ip nat", "crypto map", tunnel destination and protection */
};

/* A frame-relay map class ("map-class frame-relay NAME"): CIR, Bc and Be of each direction. */
struct FrMapClass {
    std::string name;
    /* in CIR, out CIR, in Bc, out Bc, in Be, out Be (bit/s, bits); -1 = not set */
    double rates[6] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
};

struct StaticRoute {
    std::string vrf;
    std::string interface; /* outgoing interface; empty = none */
    std::string name;      /* route name / tag text, when given */
    Address destination;
    uint32_t next_hop = 0;                /* 0 = none */
    int32_t distance = -1;                /* administrative distance / preference; -1 = not set */
    bool discard = false;                 /* Null0 / discard / reject */
    int32_t tag = -1;                     /* route tag; -1 = none */
    bool permanent = false;               /* IOS "permanent" */
    bool next_hop_given = false;          /* a next-hop address was written (JunOS "next-hop 0.0.0.0" too) */
    std::string next_table;               /* JunOS "next-table T": the routing table the route resolves in */
    int32_t metric = -1;                  /* JunOS "metric N", IOS-XR "metric M"; -1 = not given */
    uint32_t gateway = 0;                 /* ScreenOS "gateway G" written beside "interface IF"; 0 = none */
    std::vector<std::string> communities; /* JunOS "community C" / "community [ C ... ]" */
    int32_t line = 0;                     /* where the route was first named; 0 = not recorded */
};

/* An aggregate route: IOS "aggregate-address" of a BGP address family, JunOS
 * "routing-options aggregate route". */
struct AggregateRoute {
    std::string vrf;
    std::string policy; /* JunOS "policy P" */
    Address prefix;
    bool as_set = false;       /* IOS "as-set" */
    bool summary_only = false; /* IOS "summary-only" */
    int32_t line = 0;
};

/* A "network" statement of a routing process. */
struct Network {
    AreaId area;     /* OSPF; not set for others */
    std::string vrf; /* address family VRF, when inside one */
    Address prefix;  /* mask derived from a wildcard when the statement gives one */
    bool mask_given = false;
    std::string route_map;     /* BGP "network ... route-map R" */
    bool route_policy = false; /* `route_map` names an IOS-XR route policy ("network ... route-policy P") */
};

/* A neighbor (or peer group) of a routing process. */
struct Neighbor {
    std::string peer;       /* address or peer-group name */
    std::string peer_group; /* the group it belongs to */
    std::string remote_as;  /* as written; empty = not set */
    std::string update_source;
    std::string description;
    std::string vrf;
    std::vector<Setting> settings;
    /* Statements given inside an IOS "address-family" block: key "<family> <type>" as the block
     * names them ("ipv4 unicast", "vpnv4 unicast"), args the statement after the peer. */
    std::vector<Setting> family_settings;
    bool is_group = false;   /* a peer-group definition */
    bool is_address = false; /* `peer` is an IPv4 address */
    /* An IOS BGP template ("template peer-session|peer-policy NAME"): 1 session, 2 policy; 0 for
     * neighbours and groups. 3 and 4 mark an IOS-XR af-group and session-group, resolved into
     * their users and then kept in the process's `bgp_groups`, never among its neighbours. */
    uint8_t template_kind = 0;
    int32_t remote_as_line = 0; /* where the remote AS was given */
    /* The IOS-XR groups the peer names itself ("use session-group G"; "use af-group G" in the
     * family its key names), after their settings were taken into the peer's own. */
    std::vector<std::string> session_group_uses;
    std::vector<Setting> af_group_uses; /* key the family ("ipv4 unicast"), args the group */
    BgpPeer bgp;                        /* `settings` and `family_settings` read */
    NeighborValues igp;                 /* OSPF, EIGRP: the settings read */
};

/* An interface named inside a routing process (JunOS "protocols ospf area X interface Y", IOS-XR
 * OSPF and IS-IS interface blocks, the "af-interface" blocks of a named-mode EIGRP family). */
struct ProcessInterface {
    std::string name;
    AreaId area; /* OSPF */
    std::vector<Setting> settings;
    bool passive = false;
    std::vector<IntfProtocol> protocol; /* the settings read as OSPF, IS-IS and EIGRP interface values */
    bool all = false;                   /* EIGRP "af-interface default": every interface of the family */
    int32_t line = 0;                   /* EIGRP: where the block opens */
    std::string group;                  /* JunOS RIP: the group the interface is a neighbour of */
    /* JunOS: the line of each statement that names it, with the statement's word after the name */
    std::vector<std::pair<int32_t, std::string>> lines;
};

struct RoutingProcess {
    std::string protocol; /* "ospf", "eigrp", "rip", "bgp", "isis" */
    std::string id;       /* process id, AS number or tag; empty when the statement has none */
    std::string vrf;
    std::optional<uint32_t> router_id; /* "router-id A" (OSPF, EIGRP, BGP); none when not given */
    std::vector<Network> networks;
    std::vector<Neighbor> neighbors;
    /* IOS-XR BGP af-groups (`template_kind` 3, `name` "\taf-group NAME") and session groups
     * (4, "\tsession-group NAME"), kept apart from the neighbours once their users took their
     * settings. */
    std::vector<Neighbor> bgp_groups;
    std::vector<ProcessInterface> interfaces;
    std::vector<std::string> passive_interfaces;
    std::vector<Setting> settings; /* every other statement of the process */
    /* BGP statements given inside an IOS "address-family" block: key the family as the block
     * names it ("ipv4 unicast", "ipv4 unicast vrf V"), args the whole statement. `settings`
     * holds them too, with the same line. */
    std::vector<Setting> family_settings;
    BgpProcess bgp; /* BGP: `settings` and `family_settings` read */
    int32_t line = 0;
    bool multicast = false; /* EIGRP: a named process's "address-family ipv4 multicast", an instance of its own */
    bool passive_default = false;
    ProcStatements statements; /* OSPF, EIGRP, IGRP, RIP, IS-IS: `settings` read */
};

/* A gateway of the device's own (management) traffic: IOS "ip default-gateway A", JunOS
 * "system backup-router A [destination P]" (one route per destination). */
struct GatewayRoute {
    uint32_t gateway = 0;
    Address destination; /* value and mask 0 = none given */
    bool has_destination = false;
    int32_t line = 0;
};

struct Vlan {
    std::string name;
    int32_t id = -1;
    std::string l3_interface; /* JunOS "l3-interface irb.N|vlan.N": the routed interface of the VLAN */
    int32_t line = 0;         /* where the VLAN was declared (JunOS: its id) */
};

/* A statement reported (malformed or not read), once per file: a repeat of the same statement
 * and reason raises `count` and adds its line, so that the report names every line. */
struct Issue {
    std::string statement; /* leading keywords of the statement */
    std::string reason;
    int32_t line = 0; /* first line where it happened */
    int32_t count = 0;
    std::vector<int32_t> repeats; /* the lines of the repeats after the first, as reported */
};

/* A statement whose report waits until every reader had its turn: one no reader of the syntax
 * knows is reported only if nothing read it by the end of the parse (a listing after a prompt,
 * a reader of kept lines). */
struct DeferredReport {
    int32_t line = 0;
    std::string statement; /* its leading words */
    const char *reason = nullptr;
};

struct DeviceConfig {
    Syntax syntax = Syntax::none;
    Vendor vendor = Vendor::unknown;
    /* The IOS-style dialect, told by the heads and statements only it writes (ios/ios_dialect.h):
     * IOS-XR ("route-policy", "ipv4 address", "!! IOS XR Configuration" ...), NX-OS ("feature ...",
     * "vrf context ...") or EOS-style ("management api ...", "daemon ..."); none of them: IOS. */
    bool ios_xr = false;
    bool nx_os = false;
    bool eos = false;
    DeviceKind kind = DeviceKind::router;
    std::string hostname; /* as the configuration spells it; empty = not found */
    std::string domain_name;
    std::string os_version;
    std::optional<uint32_t> router_id; /* the device's router ID; none when not given */
    std::string as_number;             /* JunOS routing-options autonomous-system */
    int32_t as_value = 0;              /* `as_number` read: 1..2147483647; 0 = not given or beyond that range */
    int32_t as_number_line = 0;
    std::vector<Interface> interfaces;
    std::vector<StaticRoute> static_routes;
    std::vector<Setting> filter_statements;        /* global filter statements in generic form ("ip prefix-list",
                                               * "access-list", "ip access-list standard|extended") */
    AclIr acl;                                     /* the access lists and object groups read from filter_statements */
    std::vector<AclChain> acl_chains;              /* IOS-XR: the common and own lists of an interface, joined */
    std::vector<PrefixListStatement> prefix_lists; /* the prefix lists read from filter_statements */
    std::vector<RoutingProcess> processes;
    std::vector<Vlan> vlans;
    /* IOS "redundancy" block: "mode sso|rpr|rpr-plus" as the routing-module modes 7, 8 and 9,
     * "high-availability" of a hybrid routing module with its "config-sync" (mode 2) and
     * "single-router-mode" (mode 5); -1 not given; where the mode was given. */
    int32_t redundancy_mode = -1;
    bool high_availability = false;
    int32_t redundancy_line = 0;
    /* The second routing module's halves of "ip default-gateway A alt ip default-gateway B" and
     * "bgp router-id A alt bgp router-id B"; 0 = not given */
    std::string alt_hostname; /* "hostname A alt hostname B": B, the second routing module's name */
    uint32_t alt_default_gateway = 0;
    uint32_t alt_bgp_router_id = 0;
    std::vector<GatewayRoute> gateway_routes; /* in configuration order */
    NatIpsecConfig nat_ipsec;                 /* NAT and IPsec statements */
    std::vector<Issue> issues;
    int32_t issues_dropped = 0;                   /* malformed statements beyond kMaxIssues distinct ones */
    std::vector<DeferredReport> deferred_reports; /* reported once the parse is done, when still unaccounted */
    /* The issues by a hash of their statement and reason, so that a repeat is found without a scan
     * of every issue kept. */
    std::unordered_multimap<std::size_t, uint32_t> issue_index;
    std::vector<KeptLine> qos_statements; /* QoS statements, in configuration order */
    std::vector<QosStatement> qos;        /* the QoS statements read from qos_statements */
    int32_t lines = 0;                    /* lines read */
    /* What became of each line of the file: marked while the file is parsed and its records
     * built (a build of the const configuration marks it too, hence mutable). */
    mutable LineLedger ledger;
    /* The lines no reader had taken when the parse ended, with their text as a report may show
     * it (unaccounted_text): those a record builder does not report either are posted as
     * statements not read once the device is built. */
    std::vector<UnaccountedLine> not_taken;
    int32_t statements = 0; /* statements recognised */
    bool truncated = false; /* the text ended inside an open block */
    /* The lines that held a NUL byte, read with a blank in its place, with their text as a report
     * shows it (unaccounted_text: the NUL as '?'); at most kMaxNulLines, beyond them only counted
     * in `nul_lines_more`. */
    std::vector<UnaccountedLine> nul_lines;
    int32_t nul_lines_more = 0;
    McConfig multicast;                     /* multicast statements, device-wide and per interface */
    LegacyConfig legacy;                    /* IPX, bridging, RSRB and DLSw+ statements (IOS) */
    std::vector<KeptLine> voice_lines;      /* voice statements in configuration order */
    VoiceIr voice;                          /* the voice statements read from voice_lines */
    std::vector<RouteMapClause> route_maps; /* IOS route-map clauses in configuration order */
    /* The route maps statements name that the file does not define ("redistribute ... route-map
     * R", "neighbor A route-map R in"), each once: the router takes no route through them, and
     * the builder makes each an empty route map, which denies every route. */
    std::vector<std::string> undefined_route_maps;
    std::vector<KeptLine> mgmt_lines;       /* management and access-security statements kept whole, in
                                         * configuration order (IOS: a top-level statement or block
                                         * header and the lines under it; JunOS: the whole path) */
    MgmtIr mgmt;                            /* the management statements read from mgmt_lines */
    std::vector<FrMapClass> fr_map_classes; /* frame-relay map classes in configuration order */
    std::vector<KeptLine> pix_lines;        /* PIX/ASA statements kept whole (blocks with their lines) */
    PixConfig pix;                          /* PIX/ASA firewall statements, read from pix_lines */

    std::vector<AggregateRoute> aggregates;        /* JunOS routing-options aggregate routes */
    MplsConfig mpls;                               /* MPLS, TE, LDP and RSVP statements */
    std::vector<KeptLine> policy_lines;            /* routing-policy statements kept whole, in configuration order
                                         * (IOS: AS-path, community and extended-community lists,
                                         * "bgp dampening", default network and gateway; JunOS: the
                                         * paths of policy-options and firewall filters) */
    std::vector<PolicyListStatement> policy_lists; /* the policy lists read from policy_lines */
    std::vector<JunosPolicyLine> junos_policy;     /* JunOS: the policy statements and filters read from policy_lines */
    VpnConfig vpn;                                 /* VRFs, routing instances and layer-2 VPN statements */

    ScreenosConfig screenos;                      /* ScreenOS zones, policies and virtual routers */
    CatosConfig catos;                            /* CatOS management interfaces, routes, permit list, SNMP, AAA */
    SrosConfig sros;                              /* service-router customers, SDPs and services */
    CheckpointConfig checkpoint;                  /* Check Point objects, rules and global properties */
    std::vector<TrackObject> track_objects;       /* IOS objects that track an interface */
    std::vector<FateSharing> fate_sharing;        /* JunOS fate-sharing statements in configuration order */
    std::vector<std::string> forwarding_policies; /* JunOS "routing-options forwarding-table export P ..." */
    /* RTRC_DISTRIB_* (core/rtr_interface_codes.h) of the device-wide method every channel spreads its
     * traffic by (IOS, NX-OS "port-channel load-balance", JunOS "forwarding-options hash-key"); -1 =
     * none given (each device's own default, which no record writes) */
    int32_t channel_distribution = -1;
    std::vector<int32_t> channel_distribution_lines; /* its statements' lines, placed when a channel takes it */

    const Interface *interface_by_name(std::string_view name) const;
    /* Either JunOS form (braces or `set`). */
    bool junos() const { return syntax == Syntax::junos_braces || syntax == Syntax::junos_set; }
};

/* At most this many lines holding a NUL byte are named per file. */
inline constexpr std::size_t kMaxNulLines = 32;

/* At most this many distinct issues are kept per file (each is listed in the import summary); the
 * rest only count in `issues_dropped`. The message window shows the first kMaxIssuesPosted and
 * counts the others. */
inline constexpr std::size_t kMaxIssues = 4096;
inline constexpr std::size_t kMaxIssuesPosted = 32;

/* Which language `text` is written in; `none` for anything that is not a configuration. Looks at
 * a bounded head of the text, so it is cheap on huge files. */
Syntax detect_syntax(std::string_view text) noexcept;

/* Parses IOS-style text. A text that is no IOS configuration gives syntax `none` and no content. */
DeviceConfig parse_ios(std::string_view text) noexcept;
/* Parses JunOS text in either form. A text that is no JunOS configuration gives syntax `none`. */
DeviceConfig parse_junos(std::string_view text) noexcept;
/* The same for a text whose language `detect_syntax` gave already (detecting costs about as
 * much as a third of parsing). */
DeviceConfig parse_ios_detected(std::string_view text) noexcept;
DeviceConfig parse_junos_detected(std::string_view text, Syntax syntax) noexcept;
/* Whether `text` is a ScreenOS configuration ("set" statements of zones, interfaces bound to
 * zones, policies, virtual routers); parses one into a firewall configuration. */
bool screenos_detect(std::string_view text) noexcept;
DeviceConfig parse_screenos(std::string_view text) noexcept;
/* Whether `text` is a CatOS switch configuration ("set vlan", "set port", "set interface sc0",
 * the "#version" header...); parses one into a switch configuration. */
bool catos_detect(std::string_view text) noexcept;
DeviceConfig parse_catos(std::string_view text) noexcept;
/* Whether `text` is a service router's configuration (a "configure" block of "system", "port",
 * "router", "service" sections, each block closed by "exit"); parses one. */
bool sros_detect(std::string_view text) noexcept;
DeviceConfig parse_sros(std::string_view text) noexcept;
/* Whether `text` is a Check Point management export (an object database, rule bases, or both
 * in one file); parses one into a firewall configuration. A text of rule bases alone gives a
 * configuration with `checkpoint.rulebase_only` set: it is read with the object database of its
 * folder. */
bool checkpoint_detect(std::string_view text) noexcept;
DeviceConfig parse_checkpoint(std::string_view text) noexcept;
/* Completes a Check Point object database read from `file_name` with the rule-base files of the
 * same folder (found by their content), or, when `rule_bases` is given, with those files only
 * (a database read again from its stored copy, with the rule bases it was read with): their
 * rules and translations join it, and the gateway the device stands for is chosen again.
 * Nothing for any other configuration. */
void checkpoint_complete(DeviceConfig &config, const char *file_name,
                         const std::vector<std::string> *rule_bases = nullptr) noexcept;
/* Completes a configuration parsed from the file `file_name` with the files read with it: a
 * Check Point object database's rule bases (checkpoint_complete, with `rule_bases`), a PIX/ASA
 * system configuration's security contexts (pix_contexts_read: with `contexts`, the stored
 * copies of their files a reimport hands over with the system configuration's copy). Every
 * device is built from a configuration completed so. */
void config_complete(DeviceConfig &config, const char *file_name, const std::vector<std::string> *rule_bases = nullptr,
                     const std::vector<std::string> *contexts = nullptr) noexcept;
/* The readers that type what a parse kept (kept_readers.cpp, with config_complete()): the IOS
 * readers the parser runs before it settles the device's kind (a firewall's interface settings
 * count in it), and every reader of a parse of `syntax` once the parse is through. */
void read_ios_statements_before_kind(DeviceConfig &config, bool firewall);
void read_kept_statements(DeviceConfig &config, Syntax syntax);
/* Detects the language and parses; syntax `none` when the text is no configuration. */
DeviceConfig parse_any(std::string_view text) noexcept;
/* Parses `text` as the language `detect_syntax(text)` gave: the same as parse_any() for a caller
 * that has detected it already. */
DeviceConfig parse_as(std::string_view text, Syntax syntax) noexcept;

/* Helpers the plugins share with the parsers. */
IntfKind intf_kind_from_name(std::string_view name, Vendor vendor) noexcept;
Media intf_media_from_name(std::string_view name, Vendor vendor) noexcept;
double intf_speed_from_name(std::string_view name, Vendor vendor) noexcept;
/* The full spelling of an IOS-style interface name: an abbreviated kind ("Gi0/1", "po1",
 * "Te 1/1/1") becomes the kind's full name ("GigabitEthernet0/1", "Port-channel1",
 * "TenGigabitEthernet1/1/1"), so a block and the statements that name it agree. Names of unknown
 * kinds, and any name of another vendor, come back as they are. */
std::string canonical_intf_name(std::string_view name, Vendor vendor);
/* The words of `w` an IOS-style interface name takes from word `i`: 2 where its kind is written
 * apart from its number ("Dialer 1", "GigabitEthernet 0/1"), 1 otherwise, 0 past the end. */
std::size_t intf_name_words(std::span<const std::string_view> w, std::size_t i) noexcept;
/* That name in full spelling (canonical_intf_name()), empty past the end. */
std::string intf_name_at(std::span<const std::string_view> w, std::size_t i);
const char *syntax_name(Syntax syntax) noexcept;

} // namespace rtrcfg

#endif
