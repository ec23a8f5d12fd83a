/* The management statements of a configuration as the IOS and JunOS management readers give
 * them: one entry per statement in file order, each with its typed form once read and the problem
 * found in it. The record builder replays the entries in order, so records and reported problems
 * keep the order of the file. Statements of families not read here yet carry only their text. */
#ifndef PELLARIN_PLUGINS_COMMON_MGMT_IR_H
#define PELLARIN_PLUGINS_COMMON_MGMT_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config_ir.h"

namespace rtrcfg {

/* A statement that was recognised but could not be read whole: its leading keywords (never a
 * secret), the reason and the line. */
struct MgmtIssue {
    std::string key;
    std::string reason;
    int32_t line = 0;
};

enum class MgmtSnmpKind : uint8_t {
    touch,     /* an SNMP statement with nothing to store (the server record exists) */
    community, /* `name` = community string */
    host,      /* a trap receiver: `name` = host */
    location,  /* `name` = text, for this and the next three */
    contact,
    chassis_id,
    trap_source,     /* `name` = interface (canonical) */
    enable_traps,    /* `all_traps` or `traps` */
    traps_off,       /* "no snmp-server enable traps": `traps` */
    view,            /* `name` = view, `oid`, `included` */
    queue_length,    /* `number` */
    packet_size,     /* `number` */
    trap_timeout,    /* `number` */
    system_shutdown, /* reload allowed */
    manager,
};

struct MgmtSnmp {
    MgmtSnmpKind kind = MgmtSnmpKind::touch;
    std::string name;
    /* community: the values given, the last of each counting */
    std::optional<std::string> view_name;
    std::optional<std::string> acl;
    std::optional<int32_t> privilege; /* 0 read-only, 1 read-write */
    /* host: made only when `make_host`; community and port when read */
    bool make_host = false;
    bool informs = false;
    std::optional<int32_t> version; /* 0 v1, 1 v2c, 2 v3 auth, 3 v3 noauth, 4 v3 priv */
    std::optional<std::string> community;
    std::optional<int32_t> udp_port;
    bool all_traps = false;
    std::vector<std::string> traps; /* notification keywords as written */
    /* view */
    std::string oid;
    bool included = true;
    int32_t number = 0;
};

/* One management statement. `header`: it opens a block (IOS: not indented under the previous
 * header); interface statements are neither. */
struct MgmtStatement {
    const VoiceLine *src = nullptr;
    bool header = false;
    std::optional<MgmtSnmp> snmp;
    std::optional<MgmtIssue> issue;
};

struct MgmtIr {
    std::vector<MgmtStatement> statements;
};

/* The management statements of an IOS-style configuration; `firewall`: a PIX/ASA/FWSM, whose
 * "snmp-server host" has its own form (left to the builder). */
MgmtIr mgmt_read_ios(const std::vector<VoiceLine> &lines, bool firewall);
/* The management statements of a JunOS configuration (one path per statement). */
MgmtIr mgmt_read_junos(const std::vector<VoiceLine> &lines);

} // namespace rtrcfg

#endif
