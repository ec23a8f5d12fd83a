/* The ScreenOS part of a parsed configuration (config_ir.h): security zones, the firewall's
 * interface bindings (zone, management services, routing protocols), policies, and virtual
 * routers with their static routes and routing processes. Address and service book entries go
 * to the PIX object groups (PixConfig), interfaces and their addresses to the common list. */
#ifndef PELLARIN_PLUGINS_COMMON_SCREENOS_IR_H
#define PELLARIN_PLUGINS_COMMON_SCREENOS_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ir/acl_ir.h"
#include "common/ir/ospf_area_ir.h"
#include "common/ir/protocol_ir.h"
#include "common/ir/routemap_ir.h"

namespace rtrcfg {

struct Address;
struct StaticRoute;
struct RoutingProcess;

/* "set zone ..." (and zones an interface is bound to). */
struct ScreenosZone {
    std::string name;
    std::string vrouter;              /* "set zone Z vrouter V"; empty: the default virtual router */
    std::string outer;                /* "set zone name Z tunnel OUTER" */
    std::string pbr;                  /* "set zone Z pbr POLICY" */
    std::vector<std::string> screens; /* "set zone Z screen OPTION" */
    bool tunnel = false;
    bool block = false; /* intra-zone blocking */
    bool tcp_rst = false;
    bool asymmetric_vpn = false;
    bool reassembly_for_alg = false;
};

/* "set interface IF ..." settings that are no address. */
struct ScreenosInterface {
    std::string name;
    std::string zone;
    AreaId ospf_area;                                      /* "protocol ospf area A"; not set: area 0 */
    std::vector<std::string> manage;                       /* "manage ping|ssh|web|telnet|..." */
    std::string pbr;                                       /* "pbr POLICY" */
    std::vector<std::pair<std::string, std::string>> nhtb; /* "nhtb PEER vpn TUNNEL": peer, tunnel */
    bool ospf = false;                                     /* "protocol ospf enable" or an area */
    bool ospf_passive = false;                             /* "protocol ospf passive" */
    std::vector<IntfProtocol> ospf_values;                 /* "protocol ospf cost|hello-interval|..." */
    bool bgp = false;                                      /* "protocol bgp" */
    bool rip = false;                                      /* "protocol rip enable" */
    bool rip_passive = false;                              /* "protocol rip passive-mode" */
    bool rip_demand = false;                               /* "protocol rip demand-circuit": triggered updates */
    bool rip_summary = false;                              /* "protocol rip summary-enable" */
    int32_t rip_metric = -1;                               /* "protocol rip metric N"; -1 unset */
    int32_t rip_split = -1;                                /* "split-horizon" 1, "split-horizon poison-reverse" 2; -1 unset */
    int32_t rip_send = -1;                                 /* "protocol rip send-version v1|v2|v1v2": 1, 2, 3; -1 unset */
    int32_t rip_receive = -1;                              /* "protocol rip receive-version ...", the same codes */
    std::string rip_map_in, rip_map_out;                   /* "protocol rip route-map M in|out"; empty none */
    int32_t rip_map_in_line = 0, rip_map_out_line = 0;
};

/* One member of a service book entry: "set service S protocol P [src-port A-B] [dst-port C-D]"
 * or "set service S + P ...", P "tcp", "udp", "icmp" or a protocol number; "icmp type T [code
 * C]". A port range not given is every port. */
struct ScreenosServiceMember {
    int32_t protocol = -1; /* IP protocol number */
    int32_t src_low = 0, src_high = 65535, dst_low = 0, dst_high = 65535;
    int32_t icmp_type = -1, icmp_code = -1; /* -1 not given */
    std::string unread;                     /* words of it no entry can hold ("ms-rpc uuid ..."); empty when none */
    /* A member a service group row holds: TCP or UDP destination ports from any source port. */
    bool group_row() const {
        return (protocol == 6 || protocol == 17) && src_low == 0 && src_high == 65535 && icmp_type < 0 && unread.empty();
    }
};

/* A custom service of the service book with its members, in the order written. */
struct ScreenosService {
    std::string name;
    std::vector<ScreenosServiceMember> members;
    int32_t line = 0;
};

/* What one entry of a policy matches of its service: a service object group by name, or the
 * protocol and port ranges a member of a service gives (a protocol number, a source port: what
 * a service group row has no place for), written in the entry's own columns; a protocol of -1
 * is any, a port range of -1 none. */
struct ScreenosEntryService {
    std::string group;
    int32_t protocol = -1;
    int32_t src_low = -1, src_high = -1, dst_low = -1, dst_high = -1;
};

/* What one entry of a policy matches of an address: an address book entry or group by name, or
 * the address of a mapped or virtual IP ("MIP(A)", "VIP(A)", "VIP(IF)"); none of both is any. */
struct ScreenosEntryAddress {
    std::string group;
    uint32_t value = 0, mask = 0;
};

/* "set policy id N [name X] from Z1 to Z2 SRC DST SERVICE ACTION [log]" with the services the
 * policy's context adds ("set policy id N" ... "set service S" ... "exit"). */
struct ScreenosPolicy {
    enum class Action : uint8_t { deny, permit, reject, tunnel };
    std::string id, name, from, to;
    /* address book entries, the first from the policy's line and more from "set src-address A"
     * and "set dst-address A" in its context; an empty one = any */
    std::vector<std::string> sources, destinations;
    std::vector<std::string> services; /* service book entries; an empty one = any */
    Action action = Action::deny;
    bool log = false;
    bool disabled = false; /* "set policy id N disable": left out, matching nothing */
    bool left_out = false; /* a condition of it has no place in the model ("set src-address negate"): left out */
    std::string tunnel;    /* "tunnel vpn NAME": the VPN tunnel of a tunnel policy */
    int32_t line = 0;
    /* The addresses and services of its entries, resolved once the file is read (the builder
     * writes one entry per service, source and destination of these). */
    std::vector<ScreenosEntryAddress> entry_sources, entry_destinations;
    std::vector<ScreenosEntryService> entry_services;
    /* "nat src [dip-id N]" and "nat dst ip A [to B] [port P]" before the action */
    int32_t nat_kind = -1;   /* -1 none, 0 source, 1 destination, 2 both */
    std::string nat_pool_id; /* the DIP pool of source NAT; empty: the egress interface's address */
    std::string nat_address; /* destination NAT: "A" or "A-B" */
    int32_t nat_port = -1;   /* destination NAT: the port; -1 none */
};

/* "pbr policy P match-group M action-group A N": one entry of a policy-based-routing policy. */
struct ScreenosPbrEntry {
    int32_t id = 0;
    std::string match_group, action_group;
};
struct ScreenosPbrPolicy {
    std::string name;
    std::vector<ScreenosPbrEntry> entries;
};

/* "action-group A next-interface IF next-hop ADDR action-entry N" */
struct ScreenosActionEntry {
    std::string next_interface, next_hop;
    int32_t sequence = 0;
};
struct ScreenosActionGroup {
    std::string name;
    std::vector<ScreenosActionEntry> entries;
};

/* "match-group M ext-acl N match-entry E" */
struct ScreenosMatchEntry {
    std::string acl;
    int32_t id = 0;
};
struct ScreenosMatchGroup {
    std::string name;
    std::vector<ScreenosMatchEntry> entries;
};

/* "access-list extended N [src-ip P] [dst-ip P] [src-port A-B] [dst-port A-B] [protocol X] entry E" */
struct ScreenosAclEntry {
    std::string list;
    uint32_t src = 0, src_mask = 0, dst = 0, dst_mask = 0;
    int32_t protocol = -1; /* -1 any */
    int32_t src_low = -1, src_high = -1, dst_low = -1, dst_high = -1;
};

/* "export-to|import-from vrouter V [route-map RM] protocol P [default-route]" */
struct ScreenosRouteExchange {
    bool import = true;
    std::string vrouter, route_map, protocols;
    bool default_route = false;
    int32_t line = 0;
};

struct ScreenosVrouter {
    std::string name;
    std::optional<uint32_t> router_id; /* none when not given */
    bool sharable = false;
    int32_t max_routes = -1;
    bool nsrp_config_sync = false, advertise_inactive_interface = false, auto_route_export = false;
    bool source_routing = false, sibr_routing = false;               /* source / source-interface based routing */
    int32_t destination_pref = -1, source_pref = -1, sibr_pref = -1; /* route-lookup preferences */
    std::string pbr_name;                                            /* "pbr P": the policy the virtual router applies */
    std::vector<ScreenosPbrPolicy> pbr_policies;
    std::vector<ScreenosActionGroup> action_groups;
    std::vector<ScreenosMatchGroup> match_groups;
    std::vector<ScreenosAclEntry> acl_entries;
    /* "access-list N permit|deny ip A/L|default-route SEQ": the route access lists its route
     * maps match, as standard lists (an entry takes the routes whose network the prefix holds),
     * each list's entries in the order of their sequence numbers */
    AclIr route_acls;
    /* "route-map name M permit|deny SEQ" with the "match" and "set" statements of its context */
    std::vector<RouteMapClause> route_maps;
    std::vector<ScreenosRouteExchange> exchanges;
    std::vector<StaticRoute> routes;
    std::vector<RoutingProcess> processes; /* "ospf", "bgp", "rip" */
};

/* A service group no service group row holds (a member with a source port, another protocol, an
 * ICMP type): the policies naming it hold its members in their entries' own columns. */
struct ScreenosInlinedGroup {
    std::string name;
    std::vector<std::string> members; /* services and groups, by name */
};

struct ScreenosConfig {
    std::vector<ScreenosService> services; /* the custom services of the service book */
    std::vector<ScreenosInlinedGroup> inlined_groups;
    std::vector<ScreenosZone> zones;
    std::vector<ScreenosInterface> interfaces;
    std::vector<ScreenosPolicy> policies;
    std::vector<ScreenosVrouter> vrouters; /* the default "trust-vr" first */
};

} // namespace rtrcfg

#endif
