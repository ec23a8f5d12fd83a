/* Reading IOS-style management statements into the management IR (mgmt_ir.h). The statements
 * come whole from the parser (a block header and the lines indented under it); each header is
 * looked up in a table of statement families. Families not read here yet keep only their text
 * for the record builder. */
#include <span>

#include "mgmt_ir.h"
#include "mgmt_read.h"

namespace rtrcfg {

namespace {

using mgmtread::bad;
using mgmtread::Words;
using rtrrec::number;

void traps_from(MgmtSnmp &v, const Words &s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) v.traps.push_back(s.str(i));
}

/* "snmp-server community STR [view V] [ro|rw] [ACL]" */
void snmp_community(MgmtStatement &st, MgmtSnmp &v, const Words &s) {
    if (s.size() < 3) return bad(st, s, "missing community");
    v.kind = MgmtSnmpKind::community;
    v.name = s.str(2);
    for (std::size_t i = 3; i < s.size(); ++i) {
        if (s.is(i, "view") && i + 1 < s.size()) v.view_name = std::string(s.at(++i));
        else if (s.is(i, "ro")) v.privilege = 0;
        else if (s.is(i, "rw")) v.privilege = 1;
        else if (s.is(i, "ipv6") && i + 1 < s.size()) ++i;
        else v.acl = std::string(s.at(i));
    }
}

/* "snmp-server host H [traps|informs] [version 1|2c|3 auth|noauth|priv] COMMUNITY [udp-port N]
 * [TYPES]": the host is kept even when its community or port is missing or bad. */
void snmp_host(MgmtStatement &st, MgmtSnmp &v, const Words &s) {
    if (s.size() < 4) return bad(st, s, "missing host or community");
    v.kind = MgmtSnmpKind::host;
    v.make_host = true;
    v.name = s.str(2);
    std::size_t i = 3;
    if (s.is(i, "informs")) v.informs = true, ++i;
    else if (s.is(i, "traps")) ++i;
    if (s.is(i, "version")) {
        ++i;
        if (s.is(i, "1")) v.version = 0;
        else if (s.is(i, "2c")) v.version = 1;
        else if (s.is(i, "3")) {
            ++i;
            v.version = s.is(i, "auth") ? 2 : s.is(i, "priv") ? 4 : 3;
        }
        ++i;
    }
    if (s.at(i).empty()) return bad(st, s, "missing community");
    v.community = s.str(i);
    ++i;
    if (s.is(i, "udp-port")) {
        int32_t port = 0;
        if (!number(s.at(i + 1), port, 0, 65535)) return bad(st, s, "bad udp port");
        v.udp_port = port;
        i += 2;
    }
    if (i >= s.size()) v.all_traps = true;
    else traps_from(v, s, i);
}

void snmp_text(MgmtSnmp &v, const Words &s, MgmtSnmpKind kind) {
    v.kind = kind;
    v.name = s.rest(2);
}

/* "snmp-server queue-length N", "snmp-server packetsize N", "snmp-server trap-timeout N" */
void snmp_number(MgmtStatement &st, MgmtSnmp &v, const Words &s, MgmtSnmpKind kind) {
    if (!number(s.at(2), v.number, 1, 65535)) return bad(st, s, "bad number");
    v.kind = kind;
}

using SnmpHandler = void (*)(MgmtStatement &, MgmtSnmp &, const Words &);

struct SnmpEntry {
    std::string_view keyword;
    SnmpHandler read;
};

/* The "snmp-server" statements by their second word. "snmp-server group" and "snmp-server user"
 * (SNMPv3) have no place in the SNMP records: the user's authentication and privacy passwords are
 * neither kept nor shown. */
constexpr SnmpEntry snmp_table[] = {
    {"community", snmp_community},
    {"host", snmp_host},
    {"location", [](MgmtStatement &, MgmtSnmp &v, const Words &s) { snmp_text(v, s, MgmtSnmpKind::location); }},
    {"contact", [](MgmtStatement &, MgmtSnmp &v, const Words &s) { snmp_text(v, s, MgmtSnmpKind::contact); }},
    {"chassis-id", [](MgmtStatement &, MgmtSnmp &v, const Words &s) { snmp_text(v, s, MgmtSnmpKind::chassis_id); }},
    {"trap-source",
     [](MgmtStatement &, MgmtSnmp &v, const Words &s) {
         v.kind = MgmtSnmpKind::trap_source;
         v.name = canonical_intf_name(s.rest(2), Vendor::cisco);
     }},
    {"enable",
     [](MgmtStatement &, MgmtSnmp &v, const Words &s) {
         if (!s.is(2, "traps")) return;
         v.kind = MgmtSnmpKind::enable_traps;
         if (s.size() == 3) v.all_traps = true;
         else traps_from(v, s, 3);
     }},
    {"view", [](MgmtStatement &st, MgmtSnmp &v, const Words &s) { mgmtread::snmp_view(st, v, s, 2); }},
    {"queue-length", [](MgmtStatement &st, MgmtSnmp &v, const Words &s) { snmp_number(st, v, s, MgmtSnmpKind::queue_length); }},
    {"packetsize", [](MgmtStatement &st, MgmtSnmp &v, const Words &s) { snmp_number(st, v, s, MgmtSnmpKind::packet_size); }},
    {"trap-timeout", [](MgmtStatement &st, MgmtSnmp &v, const Words &s) { snmp_number(st, v, s, MgmtSnmpKind::trap_timeout); }},
    {"system-shutdown", [](MgmtStatement &, MgmtSnmp &v, const Words &) { v.kind = MgmtSnmpKind::system_shutdown; }},
    {"manager", [](MgmtStatement &, MgmtSnmp &v, const Words &) { v.kind = MgmtSnmpKind::manager; }},
};

/* "snmp-server ..." */
void snmp(MgmtStatement &st, const Words &s) {
    MgmtSnmp &v = st.snmp.emplace();
    for (const SnmpEntry &e : snmp_table)
        if (s.is(1, e.keyword)) return e.read(st, v, s);
}

/* "no snmp-server enable traps TYPE...": the types to disable. */
void snmp_traps_off(MgmtStatement &st, const Words &s) {
    MgmtSnmp &v = st.snmp.emplace();
    v.kind = MgmtSnmpKind::traps_off;
    traps_from(v, s, 4);
}

/* A block header: the statement families read here. */
void header(MgmtStatement &st, const Words &s, bool firewall) {
    if (s.is(0, "snmp-server")) {
        if (firewall && s.is(1, "host")) return; /* the firewall's own form, read by the builder */
        snmp(st, s);
    } else if (s.is(0, "no") && s.is(1, "snmp-server")) {
        snmp_traps_off(st, s);
    }
}

} // namespace

MgmtIr mgmt_read_ios(const std::vector<VoiceLine> &lines, bool firewall) {
    MgmtIr ir;
    ir.statements.reserve(lines.size());
    int32_t head_indent = -1;
    bool have_head = false;
    mgmtread::Words s;
    for (const VoiceLine &line : lines) {
        s.src = &line;
        s.w.clear();
        text::split_words_keep_quotes(line.text, s.w);
        if (s.w.empty()) continue;
        MgmtStatement &st = ir.statements.emplace_back();
        st.src = &line;
        if (!line.interface.empty()) continue;
        if (have_head && line.indent > head_indent) continue;
        have_head = true;
        head_indent = line.indent;
        st.header = true;
        header(st, s, firewall);
    }
    return ir;
}

} // namespace rtrcfg
