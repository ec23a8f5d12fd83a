/* The management statements of a configuration as the IOS and JunOS management readers give
 * them: one entry per statement in file order, each with its typed form and the problems found
 * in it. The record builder replays the entries in order, so records and reported problems keep
 * the order of the file. A form is given only for a statement whose values the reader stored
 * (its line read) or whose problem it reports; the builder writes every field of it and posts
 * every problem. The kinds named "begun" are a handler's starting point, never a stored form. */
#ifndef PELLARIN_PLUGINS_COMMON_MGMT_IR_H
#define PELLARIN_PLUGINS_COMMON_MGMT_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/text/kept_line.h"

namespace rtrcfg {

struct Setting; /* base_ir.h */
namespace text {
struct DispatchTable; /* config_text.h */
}

/* A statement that was recognised but could not be read whole: its leading keywords (never a
 * secret), the reason and the line. */
struct MgmtIssue {
    std::string key;
    std::string reason;
    int32_t line = 0;
};

enum class MgmtSnmpKind : uint8_t {
    begun,     /* nothing read (a problem reported): the builder writes nothing of it */
    community, /* `name` = community string */
    host,      /* a trap receiver: `name` = host */
    location,  /* `name` = text, for this and the next three */
    contact,
    chassis_id,
    trap_source,     /* `name` = interface (canonical), or the address traps are sent from (JunOS) */
    enable_traps,    /* `all_traps` or `traps` */
    traps_off,       /* "no snmp-server enable traps": `traps` */
    view,            /* `name` = view, `oid`, `included` */
    queue_length,    /* `number` */
    packet_size,     /* `number` */
    trap_timeout,    /* `number` */
    system_shutdown, /* reload allowed */
    manager,
    /* a firewall's "snmp-server host IF ADDR ...": `name` = host, `community`, `version`,
     * `udp_port` when read, `all_traps` unless the host only polls */
    firewall_host,
    /* "no snmp-server location|contact|chassis-id|trap-source|queue-length|packetsize|trap-timeout|
     * system-shutdown|manager|enable traps", "no snmp-server community C", "no snmp-server host H":
     * the value of kind `removes` an earlier statement set (`name`: the community or host) */
    removal,
    /* JunOS "snmp client-list L PREFIX [restrict]": `name` = L, `client` the entry */
    client_list,
};

/* A JunOS SNMP client entry: the sources of a prefix, admitted or ("restrict") refused; the
 * longest entry holding a source decides. */
struct MgmtSnmpClient {
    uint32_t address = 0, mask = 0;
    bool restricted = false;
    bool ipv6 = false; /* an IPv6 entry: no IPv4 source is its */
};

struct MgmtSnmp {
    MgmtSnmpKind kind = MgmtSnmpKind::begun;
    MgmtSnmpKind removes = MgmtSnmpKind::begun; /* removal: what it removes */
    std::string name;
    /* community: the values given, the last of each counting */
    std::optional<std::string> view_name;
    std::optional<std::string> acl;
    std::optional<int32_t> privilege; /* 0 read-only, 1 read-write */
    /* host: made only when `make_host`; community and port when read */
    bool make_host = false;
    bool informs = false;
    std::optional<int32_t> version; /* 0 v1, 1 v2c, 2 v3 auth, 3 v3 noauth, 4 v3 priv; -1 none stated (JunOS: v1 and v2) */
    std::optional<std::string> community;
    std::optional<int32_t> udp_port;
    bool all_traps = false;
    std::vector<std::string> traps;      /* notification keywords as written */
    std::vector<std::string> categories; /* JunOS trap categories with notification types, as written */
    /* JunOS community "clients PREFIX [restrict]" and client-list entries; "client-list-name L" */
    std::optional<MgmtSnmpClient> client;
    std::string client_list;
    /* view */
    std::string oid;
    bool included = true;
    int32_t number = 0;
};

/* "service timestamps [log|debug] [datetime [msec] [localtime] [show-timezone] [year] | uptime]";
 * "no service timestamps [log|debug]" (`off`): those messages carry no stamp. */
struct MgmtTimestamps {
    enum class Form : uint8_t { uptime, datetime, unknown };
    bool debug = false; /* the debug messages' stamps, else the log messages' */
    bool off = false;
    Form form = Form::uptime;
    bool msec = false, localtime = false, show_timezone = false;
};

/* The logging destinations that have a severity level. */
enum class MgmtLogDest : uint8_t { none, console, terminal, syslog, buffer };

enum class MgmtLogKind : uint8_t {
    begun,            /* nothing read (a problem reported): the builder writes nothing of it */
    level,            /* `dest`: `level` and, for the buffer, `buffer_size` when read */
    level_off,        /* "no logging console|monitor|trap|buffered": `dest` off */
    off,              /* "no logging [on|enable]" */
    on,               /* "logging on|enable" */
    buffer_size,      /* `buffer_size` */
    facility,         /* `text` */
    source_interface, /* `text`: an interface (canonical) or address */
    /* `text`; with `level` (IOS-XR "severity", NX-OS "logging server A LEVEL"), the syslog
     * servers' level, of several hosts the most verbose (`most_verbose`) */
    host,
    /* JunOS "system syslog host H [facility-override F]": `text` = host, `facility` when given */
    junos_host,
    /* JunOS "system syslog file|user|console|host ... any LEVEL": `dest`, `level` (-1 none);
     * `most_verbose`: of several files or hosts the most verbose counts */
    junos_level,
    /* "no logging [host|server] A": the syslog server `text` an earlier statement gave, removed */
    host_removal,
};

struct MgmtLogging {
    MgmtLogKind kind = MgmtLogKind::begun;
    MgmtLogDest dest = MgmtLogDest::none;
    bool most_verbose = false;
    std::optional<int32_t> level;
    std::optional<int32_t> buffer_size;
    std::optional<std::string> facility;
    std::string text;
};

enum class MgmtLineKind : uint8_t {
    /* "line [con|aux|vty|tty] N [M]": `line_type`, `first`, `last` (a range when set); NX-OS
     * "line vty|console" names no number (`numbered` false) */
    begin,
    login, /* `login_type` */
    /* "login authentication [LIST]", "authorization|accounting TYPE [LEVEL] LIST": `text` = list,
     * `number` = functionality (1 authentication, 2 accounting, 3 authorization), `words` = {TYPE} */
    login_method,
    password,         /* `text` */
    transport_in,     /* `words`: protocols */
    transport_out,    /* `words` */
    access_class_in,  /* `text` = access list */
    access_class_out, /* `text` ("access-class ACL out", IOS-XR "access-class egress ACL") */
    absolute_timeout, /* `number` minutes */
    shutdown,
    junos_service, /* JunOS "system services ssh|telnet": `text` = protocol */
    remote_access, /* a firewall's "ssh|telnet ADDR MASK IF": `ssh`, `text` = "ADDR MASK IF" */
    begun,         /* nothing read (a problem reported): the builder writes nothing of it */
    /* IOS-XR "line default" / "line template NAME": a template of virtual terminal lines,
     * `text` = its name ("default" for the default template) */
    template_begin,
    /* IOS-XR "vty-pool NAME FIRST LAST [line-template T]": `text` = pool, `first`, `last`,
     * `words` = {T} ("default" when not given) */
    vty_pool,
};

struct MgmtLine {
    MgmtLineKind kind = MgmtLineKind::begun;
    /* A "no" form of a transport, access class or method list: the values `words` / `text` name,
     * all of the kind when none is named, removed from the line */
    bool removes = false;
    int32_t line_type = 4; /* 0 vty, 1 tty, 2 aux, 3 console, 4 a numbered line */
    int32_t first = 0;
    bool numbered = true;
    std::optional<int32_t> last;
    int32_t login_type = 0; /* 0 login, 1 none, 2 local, 3 tacacs */
    int32_t number = 0;
    bool ssh = false;
    std::string text;
    std::vector<std::string> words;
};

enum class MgmtAaaKind : uint8_t {
    begun,     /* nothing read (a problem reported): the builder writes nothing of it */
    new_model, /* AAA on */
    old_model, /* "no aaa new-model": AAA off */
    /* accounting settings: the flags set, `interval` when read */
    accounting,
    /* "aaa authentication|authorization|accounting TYPE LIST ...": `func`, `type`, `name`,
     * `broadcast`, `notice` when given, `methods`; NX-OS "aaa accounting default ..." gives no
     * type (`type` empty) */
    method_list,
    /* a firewall's "aaa authentication|authorization|accounting ...": the method list as above
     * (without broadcast and notice); AAA is then on */
    firewall_method_list,
    /* JunOS "system authentication-order [ ... ]": `methods` of the default login list */
    login_order,
    dnis_enable,    /* "aaa dnis map enable" */
    dnis_map,       /* `name` = DNIS number, `func`, `type`, `group`, `broadcast`, `notice` */
    preauth,        /* "aaa preauth": pre-authentication on */
    preauth_group,  /* " group G": `group` */
    preauth_bypass, /* " dnis bypass NAME": `name` */
    /* " dnis|clid|ctype ...": `method` (1 dnis, 2 clid, 3 ctype), `condition` (1 if-avail, 2
     * required), `accept_stop`, `password` when given */
    preauth_method,
    /* an interface's "ppp authentication|authorization|accounting": `interface`, `func`, `name`
     * = method list, `call_in`, `methods` = protocols */
    ppp,
    /* IOS-XR task and user groups: "taskgroup NAME" / "usergroup NAME" open a group (`name`);
     * the lines under it fill the group opened last */
    task_group,
    user_group,
    group_task,         /* " task read|write|execute|debug ID": `method` = 0..3, `name` = ID */
    group_inherit,      /* " inherit taskgroup|usergroup NAME": `name` */
    group_description,  /* " description TEXT": `name` = TEXT */
    group_task_group,   /* a user group's " taskgroup NAME": `name` */
    default_task_group, /* "aaa default-taskgroup NAME": `name` */
    banner,             /* "aaa authentication banner": `name` = the text */
    fail_message,       /* "aaa authentication fail-message": `name` = the text */
    /* "no aaa authentication|authorization|accounting TYPE LIST": the method list `func`,
     * `type`, `name` an earlier statement made, removed */
    method_list_removal,
};

enum class MgmtAaaFunc : uint8_t { authentication, authorization, accounting };

struct MgmtAaa {
    MgmtAaaKind kind = MgmtAaaKind::begun;
    MgmtAaaFunc func = MgmtAaaFunc::authentication;
    std::string name, type, group, interface;
    std::vector<std::string> methods;
    bool broadcast = false;
    std::optional<int32_t> notice; /* 0 none, 1 stop-only, 2 start-stop, 3 stop-failure */
    /* accounting settings */
    bool delay_start = false, nested = false, suppress_null_username = false, record_failure = false, new_info = false;
    std::optional<int32_t> interval;
    /* pre-authentication */
    int32_t method = 0, condition = 0;
    bool accept_stop = false, call_in = false;
    std::optional<std::string> password;
};

enum class MgmtProto : uint8_t { other, radius, tacacs };

enum class MgmtServerKind : uint8_t {
    begun,              /* nothing read (a problem reported): the builder writes nothing of it */
    vsa,                /* "radius-server vsa send ...": `number` = the modes (1 accounting, 2 authentication) */
    optional_passwords, /* "radius-server optional-passwords" */
    dead_criteria,      /* `dead_time`, `dead_tries` when read */
    globals,            /* "... key|timeout|retransmit|deadtime": what was read */
    directed_request,   /* "tacacs-server directed-request": `number` */
    source_interface,   /* "ip radius|tacacs source-interface I": `name` (canonical) */
    /* "radius-server|tacacs-server host A ...": `name`, and what was read */
    host,
    /* JunOS "system radius-server|tacplus-server A ...": `name` (found again when listed
     * before), and what was read */
    junos_host,
    group, /* "aaa group server radius|tacacs+ NAME", a firewall's "aaa-server NAME protocol P": `name` */
    /* " server A" or " server name NAME" of a group: `name` (a RADIUS server's host name, a
     * TACACS+ server's identifier: the named server's address), `address` when IPv4, ports,
     * timeout and retransmit count when known */
    group_member,
    /* " no server A" or " no server name NAME" of a group: the member `name` (a TACACS+
     * member's address, a RADIUS member's host name) removed from the group */
    group_member_removal,
    /* "no aaa group server radius|tacacs+ NAME": the group `name` removed */
    group_removal,
    group_deadtime, /* " deadtime MINUTES" of a group: `deadtime`, of the group made last */
    group_vrf,      /* the VRF of the RADIUS group made last: `name` */
    /* a firewall's "aaa-server NAME host ADDR [KEY] [timeout N]": `group`, `name` = host,
     * `address`, `key`, `timeout` */
    firewall_host,
    /* the lines under a firewall's "aaa-server NAME host ADDR" and under IOS-XR's
     * "radius-server|tacacs-server host A": settings of the host made last */
    host_key, /* " key [0|7] TEXT": `key` */
    host_timeout,
    host_retransmit,
    host_auth_port,
    host_acct_port,
    /* IOS 15 / IOS-XE "radius server NAME" and "tacacs server NAME" blocks, read whole: `name` =
     * the server's name, `host` = its IPv4 address, and the key, ports, timeout and retransmit
     * count its lines give; a block entered again changes the server an earlier block of the
     * name made (`replaces`: the address that block gave it) */
    named_host,
    /* "no radius-server|tacacs-server host A", "no radius|tacacs server NAME": the host `name` (an
     * address) an earlier statement gave, removed */
    host_removal,
};

struct MgmtServer {
    MgmtServerKind kind = MgmtServerKind::begun;
    MgmtProto proto = MgmtProto::other;
    std::string name, group, host;
    std::string replaces; /* named_host: the address of the server an earlier block of the name made */
    uint32_t address = 0;
    bool has_address = false;
    std::optional<std::string> key;
    std::optional<int32_t> auth_port, acct_port, timeout, retransmit, deadtime, dead_time, dead_tries;
    bool non_standard = false; /* a RADIUS host's "non-standard": it takes vendor-proprietary attributes */
    int32_t number = 0;
};

/* "username NAME ...", a firewall's "username NAME password ...", JunOS "system login user NAME
 * ...": made when `make`; what was read. */
struct MgmtUser {
    bool make = false;
    bool remove = false; /* "no username NAME": the user an earlier statement made, removed */
    /* IOS-XR " group G" under "username NAME", NX-OS "username NAME ... role R": the user's
     * groups or roles, whose built-in levels give the user's level once the file is read; with
     * `remove`, NX-OS "no username NAME role R": that role removed, the user kept */
    std::vector<std::string> groups;
    /* JunOS: a login class of the file's own, whose permissions give the user's level once every
     * statement is read */
    std::string login_class;
    std::string name;
    std::optional<int32_t> privilege;
    std::optional<std::string> secret; /* the stored hash */
    std::optional<int32_t> md5;        /* the hash is an MD5 digest */
    std::optional<std::string> password;
    std::optional<int32_t> password_encryption;
};

/* "enable secret|password ...": made when `make` (replacing the one of its level and kind);
 * "no enable secret|password [level N]" (`remove`): that one removed. */
struct MgmtEnable {
    bool make = false;
    bool remove = false;
    int32_t level = 15;
    int32_t type = 0;       /* 1 secret, 0 password */
    int32_t encryption = 0; /* the encryption digit as written */
    bool encrypted = false; /* `text` is the stored form, not the clear text */
    std::string text;
};

enum class MgmtDnsKind : uint8_t {
    begun,        /* nothing read (a problem reported): the builder writes nothing of it */
    name_servers, /* `words`: the IPv4 addresses (each kept once) */
    /* "no ip name-server A...": `words` the servers removed; none named: all of them */
    name_server_removal,
    junos_name_server, /* `name` */
    domain,            /* `name` */
    domain_search,     /* `words` */
};

struct MgmtDns {
    MgmtDnsKind kind = MgmtDnsKind::begun;
    std::string name;
    std::vector<std::string> words;
};

enum class MgmtKerberosKind : uint8_t {
    begun,       /* nothing read (a problem reported): the builder writes nothing of it */
    local_realm, /* `realm` */
    server,      /* `realm`, `host`, `port` when given */
    realm,       /* `host` = domain, `realm` */
    credentials_forward,
    clients_mandatory,
    instance_map, /* `host` = instance, `number` = privilege level */
    preauth,      /* `number`: 0 none, 1 unix, 2 kerberos timestamp */
    srvtab,       /* `host` = principal, `fields`, `key` = encrypted keytab */
    des_key,      /* "key config-key 1 TEXT": `key` */
};

struct MgmtKerberos {
    MgmtKerberosKind kind = MgmtKerberosKind::begun;
    std::string realm, host, key;
    std::optional<int32_t> port;
    int32_t number = 0;
    uint32_t fields[5] = {}; /* principal version, timestamp, key version, key type, key length */
};

/* One management statement. `header`: it opens a block (IOS: not indented under the previous
 * header); interface statements are neither. */
struct MgmtStatement {
    const KeptLine *src = nullptr;
    bool header = false;
    std::variant<std::monostate, MgmtSnmp, MgmtTimestamps, MgmtLogging, MgmtLine, MgmtAaa, MgmtServer, MgmtUser, MgmtEnable,
                 MgmtDns, MgmtKerberos>
        form;
    std::vector<MgmtIssue> issues;

    /* The typed form, when it is a T. */
    template <typename T>
    const T *get() const {
        return std::get_if<T>(&form);
    }
};

/* A permitted source of a standard access list that an SNMP community names: "access-list N
 * permit A [WILDCARD]", "... permit host A", "... permit any"; the wildcard as the subnet mask it
 * stands for. */
struct MgmtAclPermit {
    int32_t number = 0;
    std::string address, mask;
};

struct MgmtIr {
    std::vector<MgmtStatement> statements;
    /* The standard access lists (1-99, 1300-1999) that restrict SNMP communities, each once, in
     * the order of the communities that name them (a community's last access list counting). */
    std::vector<int32_t> snmp_acl_numbers;
    std::vector<MgmtAclPermit> snmp_acl_permits; /* of those lists, in file order */
    /* Of those lists, the ones that permit no source (a JunOS community whose clients are all
     * refused): kept as lists without entries. */
    std::vector<int32_t> snmp_acl_empty;
};

/* The management statements of an IOS-style configuration; `firewall`: a PIX/ASA/FWSM, with
 * its own forms of some statements. */
MgmtIr mgmt_read_ios(const std::vector<KeptLine> &lines, bool firewall);
/* Adds to `ir` the standard access lists (1-99, 1300-1999) its SNMP communities name and their
 * permits, from the access-list statements of an IOS-style configuration. */
void mgmt_read_snmp_acls(MgmtIr &ir, const std::vector<Setting> &filter_statements);
/* The statement tables of the IOS and JunOS management readers, for checking them. */
std::vector<text::DispatchTable> mgmt_dispatch_tables();
/* The management statements of a JunOS configuration (one path per statement). */
MgmtIr mgmt_read_junos(const std::vector<KeptLine> &lines);

} // namespace rtrcfg

#endif
