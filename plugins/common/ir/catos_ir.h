/* The CatOS part of a parsed configuration (config_ir.h): what a CatOS switch's "set" statements
 * say of its management plane, beside the VLANs and ports the configuration's common members
 * hold: the management interfaces (sc0, sl0, me1), the switch's own IP routes, the IP permit
 * list, SNMP, syslog servers and the authentication, authorization and accounting settings per
 * session kind. */
#ifndef PELLARIN_PLUGINS_COMMON_CATOS_IR_H
#define PELLARIN_PLUGINS_COMMON_CATOS_IR_H

#include <cstdint>
#include <string>
#include <vector>

namespace rtrcfg {

/* "set interface sc0|sl0|me1 ...": a management interface. Addresses in host byte order;
 * 0 = not configured. */
struct CatosMgmtInterface {
    std::string name;
    uint32_t address = 0;
    uint32_t mask = 0;
    uint32_t broadcast = 0;
    uint32_t slip_destination = 0; /* sl0: the far end */
    int32_t vlan = 0;              /* sc0: the management VLAN; 0 = not configured */
    int32_t up = -1;               /* "up" 1, "down" 0; -1 = not configured */
    int32_t line = 0;
};

/* "set ip route DEST[/MASK] GATEWAY [METRIC] [primary]". */
struct CatosRoute {
    bool is_default = false; /* "default" or 0.0.0.0/0 */
    uint32_t destination = 0;
    uint32_t mask = 0;
    uint32_t gateway = 0;
    int32_t metric = -1; /* -1 = not configured */
    bool primary = false;
    int32_t line = 0;
};

/* "set ip permit ADDR [MASK] [telnet|ssh|snmp|all]". */
struct CatosPermit {
    uint32_t address = 0;
    uint32_t mask = 0xffffffffu;
    int32_t line = 0;
};

/* "set authentication|authorization|accounting ...": one call of the session-information
 * operations. `functionality` 1 authentication, 2 accounting, 3 authorization. */
struct CatosAaa {
    int32_t functionality = 0;
    std::string type;     /* "login", "enable", "exec", "commands config", "connect", "system" */
    std::string method;   /* "tacacs", "radius", "local", "kerberos", "tacacs+" */
    std::string fallback; /* authorization: the fallback option ("deny", "if-authenticated", "none") */
    std::string notice;   /* accounting: "start-stop", "stop-only" */
    bool enabled = false;
    int32_t session = 0;  /* 1 Telnet, 2 Console, 3 HTTP, 4 all, 5 Telnet and console; 0 none given */
    bool primary = false; /* authentication: tried first */
    int32_t line = 0;
};

struct CatosCommunity {
    std::string text;
    int32_t privilege = 0; /* 0 read-only, 1 read-write, 2 read-write-all */
};

struct CatosTrapReceiver {
    std::string host;
    std::string community;
    int32_t port = -1; /* -1 = not configured */
};

/* "set snmp trap enable|disable [TYPE...]": `type` 90 for all (no type or "all"). */
struct CatosTrapChange {
    int32_t type = 0;
    bool enable = false;
};

struct CatosConfig {
    std::vector<CatosMgmtInterface> interfaces; /* in order of first mention */
    std::vector<CatosRoute> routes;
    int32_t permit_enabled = -1; /* "set ip permit enable|disable": 1, 0; -1 = not configured */
    std::vector<CatosPermit> permits;
    std::vector<CatosAaa> aaa;
    std::vector<CatosCommunity> communities;
    std::vector<CatosTrapReceiver> trap_receivers;
    std::vector<CatosTrapChange> trap_changes;
    std::string location; /* "set system location" */
    std::string contact;  /* "set system contact" */
    std::vector<std::string> syslog_servers;
    int32_t syslog_enabled = -1;         /* "set logging server enable|disable"; -1 = not configured */
    int32_t syslog_severity = -1;        /* "set logging server severity N"; -1 = not configured */
    std::string syslog_facility;         /* "set logging server facility F" */
    int32_t buffer_size = -1;            /* "set logging buffer N"; -1 = not configured */
    int32_t console_enabled = -1;        /* "set logging console enable|disable"; -1 = not configured */
    bool suppress_null_username = false; /* "set accounting suppress null-username" */
    int32_t update_interval = -1;        /* "set accounting update periodic N"; -1 = not configured */
};

} // namespace rtrcfg

#endif
