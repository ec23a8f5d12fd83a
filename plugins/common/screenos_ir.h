/* The ScreenOS part of a parsed configuration (config_ir.h): security zones, the firewall's
 * interface bindings (zone, management services, routing protocols), policies, and virtual
 * routers with their static routes and routing processes. Address and service book entries go
 * to the PIX object groups (PixConfig), interfaces and their addresses to the common list. */
#ifndef PELLARIN_PLUGINS_COMMON_SCREENOS_IR_H
#define PELLARIN_PLUGINS_COMMON_SCREENOS_IR_H

#include <cstdint>
#include <string>
#include <vector>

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
    std::string ospf_area;           /* "protocol ospf area A" */
    std::vector<std::string> manage; /* "manage ping|ssh|web|telnet|..." */
    bool ospf = false;               /* "protocol ospf enable" or an area */
    bool ospf_passive = false;       /* "protocol ospf passive" */
    bool bgp = false;                /* "protocol bgp" */
};

/* "set policy id N [name X] from Z1 to Z2 SRC DST SERVICE ACTION [log]" with the services the
 * policy's context adds ("set policy id N" ... "set service S" ... "exit"). */
struct ScreenosPolicy {
    std::string id, name, from, to, source, destination;
    std::vector<std::string> services;
    std::string action; /* permit, deny, reject, tunnel */
    bool log = false;
    bool disabled = false;
    int32_t line = 0;
};

struct ScreenosVrouter {
    std::string name;
    std::string router_id;
    bool sharable = false;
    std::vector<StaticRoute> routes;
    std::vector<RoutingProcess> processes; /* "ospf", "bgp", "rip" */
};

struct ScreenosConfig {
    std::vector<ScreenosZone> zones;
    std::vector<ScreenosInterface> interfaces;
    std::vector<ScreenosPolicy> policies;
    std::vector<ScreenosVrouter> vrouters; /* the default "trust-vr" first */
};

} // namespace rtrcfg

#endif
