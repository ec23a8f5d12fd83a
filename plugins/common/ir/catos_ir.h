/* The CatOS part of a parsed configuration (config_ir.h): what a CatOS switch's "set" statements
 * say of its management plane, beside the VLANs and ports the configuration's common members
 * hold: the management interfaces (sc0, sl0, me1), the switch's own IP routes, the IP permit
 * list, SNMP, syslog servers, the authentication, authorization and accounting settings per
 * session kind, the local users, the login and enable passwords given in the clear, and the
 * TACACS+ and RADIUS servers. */
#ifndef PELLARIN_PLUGINS_COMMON_CATOS_IR_H
#define PELLARIN_PLUGINS_COMMON_CATOS_IR_H

#include <cstdint>
#include <optional>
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

/* "set localuser user NAME password P [privilege N]": a local user, replaced by a later statement
 * of the same name and removed by "clear localuser NAME". */
struct CatosUser {
    std::string name;
    std::string password;  /* as typed; empty when the statement gives none the model keeps */
    int32_t privilege = 0; /* CatOS: 0 normal, 15 privileged; 0 when not given */
};

/* "set tacacs server A [primary]", "set radius server A [auth-port N] [acct-port N] [primary]". */
struct CatosServer {
    std::string address;
    int32_t auth_port = -1, acct_port = -1; /* RADIUS: -1 = not given (CatOS sends to 1812 and 1813) */
};

/* The TACACS+ or RADIUS settings of the switch, as the statements leave them: "set ... server",
 * "set ... key|timeout|retransmit|deadtime|directedrequest", "clear ... server|key". */
struct CatosServers {
    bool configured = false;          /* a statement of the protocol was read: the settings are made */
    std::vector<CatosServer> servers; /* in the order the switch tries them: the primary first */
    std::optional<std::string> key;   /* the shared key; "" once "clear ... key" took it away */
    int32_t timeout = -1;             /* seconds; -1 = not configured */
    int32_t retransmit = -1;          /* RADIUS; -1 = not configured */
    int32_t deadtime = -1;            /* RADIUS, minutes; -1 = not configured */
    int32_t directed_request = -1;    /* TACACS+ "directedrequest": 1 enable, 0 disable; -1 = not configured */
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
    std::vector<CatosUser> users;        /* in order of first mention, without those cleared */
    int32_t local_user_auth = -1;        /* "set localuser authentication enable|disable": 1, 0; -1 = not configured */
    std::string login_password;          /* "set password P" given in the clear; empty = none */
    std::string enable_password;         /* "set enablepass P" given in the clear; empty = none */
    CatosServers tacacs, radius;
};

} // namespace rtrcfg

#endif
