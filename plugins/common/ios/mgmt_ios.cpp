/* Reading IOS-style management statements into the management IR (mgmt_ir.h). The statements
 * come whole from the parser (a block header and the lines indented under it); each header is
 * looked up in a table of statement handlers (a firewall's own forms first), and the lines under
 * it in the table of its block. Every table ends in a row that reports what the others do not
 * take: a statement's line is read where a handler stores a value of it (ledger::stored()),
 * and reported otherwise, with the words the model has no place for. Each handler returns what
 * it did not read (a Verdict), which mgmt_read_ios reports (mgmtread::report). */
#include <algorithm>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "common/ir/mgmt_ir.h"
#include "common/ir/mgmt_read.h"

namespace rtrcfg {

namespace {

using mgmtread::bad;
using mgmtread::not_modelled;
using mgmtread::report;
using mgmtread::Statement;
using mgmtread::unread_from;
using mgmtread::words_from;
using text::kw;
using text::number;
using text::word;

/* The number of leading words of `s` that name its statement (not a number or an address, which
 * may be values), at least one and at most `max`. */
std::size_t keywords(const Statement &s, std::size_t max = 3) {
    std::size_t n = 0;
    while (n < max && n < s.size()) {
        const std::string_view w = s.w[n];
        if (w.empty() || (w[0] >= '0' && w[0] <= '9') || w[0] == '"') break;
        ++n;
    }
    return std::max<std::size_t>(n, 1);
}

/* A syslog severity by number or name (IOS-XR's "error", "warning" and "info" as well); -1 when
 * the word is neither. */
int32_t severity(std::string_view word) {
    static constexpr text::Named names[] = {{"emergencies", 0}, {"alerts", 1},        {"critical", 2},      {"errors", 3},
                                            {"warnings", 4},    {"notifications", 5}, {"informational", 6}, {"debugging", 7},
                                            {"error", 3},       {"warning", 4},       {"info", 6}};
    int32_t n = -1;
    if (number(word, 0, 7, n)) return n;
    return text::find_named(names, word, n) ? n : -1;
}

/* The key from word i: "[0|6|7] TEXT". An encrypted key and a quoted one are one word, and the
 * statement's options may follow them (NX-OS "key 7 "K" port 49"); a clear IOS key runs to the end
 * of the statement. `end` receives the word after the key. */
std::string key_text(const Statement &s, std::size_t i, std::size_t &end) {
    int32_t enc = 0;
    if (i + 1 < s.size() && number(word(s.w, i), 0, 7, enc)) ++i;
    end = s.size();
    if (i >= s.size()) return std::string();
    if (enc != 0 || word(s.w, i).starts_with('"')) {
        end = i + 1;
        return s.str(i);
    }
    return s.rest(i);
}

/* An unsigned 32-bit number (SRVTAB timestamps and key fields). */
bool unumber(std::string_view word, uint32_t &out) {
    int64_t value = 0;
    if (word.size() > 10 || word.starts_with('-') || !text::parse_int(word, 0, 4294967295LL, value)) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

MgmtAaaFunc aaa_func(const Statement &s, std::size_t i, bool &found) {
    found = true;
    if (kw(s.w, i, "authentication")) return MgmtAaaFunc::authentication;
    if (kw(s.w, i, "authorization")) return MgmtAaaFunc::authorization;
    if (kw(s.w, i, "accounting")) return MgmtAaaFunc::accounting;
    found = false;
    return MgmtAaaFunc::authentication;
}

/* ---- SNMP ------------------------------------------------------------------------------------- */

void traps_from(MgmtSnmp &v, const Statement &s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) v.traps.push_back(s.str(i));
}

/* "snmp-server community STR [view V] [ro|rw] [ipv6 ACL] [ACL]"; IOS-XR
 * adds "SystemOwner|SDROwner" (whose objects the community reaches, which has no cell: reported)
 * and "IPv4 ACL" / "IPv6 ACL"; NX-OS "use-acl ACL", "use-ipv4acl ACL", "use-ipv6acl ACL" and
 * "group ROLE" (the role has no cell: reported). An IPv6 list has no place (reported). The report
 * names the statement up to the community only, so each reason names the words it is about. */
Verdict snmp_community(MgmtStatement &st, MgmtSnmp &v, const Statement &s) {
    if (s.size() < 3) return bad("missing community");
    v.kind = MgmtSnmpKind::community;
    store(v.name, s.str(2));
    std::size_t unread = 0;
    for (std::size_t i = 3; i < s.size(); ++i) {
        const bool next = i + 1 < s.size();
        if (kw(s.w, i, "view") && next) {
            store(v.view_name, s.str(++i));
        } else if (kw(s.w, i, "ro")) {
            store(v.privilege, 0);
        } else if (kw(s.w, i, "rw")) {
            store(v.privilege, 1);
        } else if ((kw(s.w, i, "ipv4") || kw(s.w, i, "use-acl") || kw(s.w, i, "use-ipv4acl")) && next) {
            store(v.acl, s.str(++i));
        } else if (kw(s.w, i, "systemowner")) {
            report(st, s, bad("SystemOwner not read: the model has no place for it"));
        } else if (kw(s.w, i, "sdrowner")) {
            report(st, s, bad("SDROwner not read: the model has no place for it"));
        } else if ((kw(s.w, i, "ipv6") || kw(s.w, i, "use-ipv6acl")) && next) {
            report(st, s, bad("IPv6 access list not read: the model has no place for it"));
            ++i;
        } else if (kw(s.w, i, "group") && next) {
            report(st, s, bad("group not read: the model has no place for it"));
            ++i;
        } else if (!v.acl) {
            store(v.acl, s.str(i));
        } else if (unread == 0) {
            unread = i;
        }
    }
    return unread != 0 ? unread_from(s, unread) : Verdict();
}

/* "snmp-server host H [vrf V] [traps|informs] [version 1|2c|3 auth|noauth|priv] COMMUNITY [udp-port N]
 * [TYPES]": the host is kept even when its community or port is bad; the VRF has no place. NX-OS
 * writes a host's VRF on a line of its own ("snmp-server host H use-vrf V"): not a host. */
Verdict snmp_host(MgmtStatement &, MgmtSnmp &v, const Statement &s) {
    if (kw(s.w, 3, "use-vrf") || kw(s.w, 3, "filter-vrf") || kw(s.w, 3, "source-interface")) return not_modelled(4);
    if (s.size() < 4) return bad("missing host or community");
    v.kind = MgmtSnmpKind::host;
    v.make_host = true;
    v.name = s.str(2);
    ledger::stored();
    std::size_t i = 3, vrf = 0;
    if (kw(s.w, i, "vrf") && i + 1 < s.size()) vrf = i, i += 2;
    if (kw(s.w, i, "informs")) v.informs = true, ++i;
    else if (kw(s.w, i, "traps")) ++i;
    if (kw(s.w, i, "version")) {
        ++i;
        if (kw(s.w, i, "1")) v.version = 0;
        else if (kw(s.w, i, "2c")) v.version = 1;
        else if (kw(s.w, i, "3")) {
            ++i;
            v.version = kw(s.w, i, "auth") ? 2 : kw(s.w, i, "priv") ? 4 : 3;
        } else {
            return bad("bad version");
        }
        ++i;
    }
    if (word(s.w, i).empty()) return bad("missing community");
    v.community = s.str(i);
    ++i;
    if (kw(s.w, i, "udp-port")) {
        int32_t port = 0;
        if (!number(word(s.w, i + 1), 0, 65535, port)) return bad("bad udp port");
        v.udp_port = port;
        i += 2;
    }
    if (i >= s.size()) v.all_traps = true;
    else traps_from(v, s, i);
    return vrf != 0 ? unread_from(s, vrf) : Verdict();
}

Verdict snmp_text(MgmtSnmp &v, const Statement &s, MgmtSnmpKind kind) {
    if (s.size() < 3) return bad("missing text");
    v.kind = kind;
    store(v.name, s.rest(2));
    return {};
}

/* "snmp-server queue-length N", "snmp-server packetsize N", "snmp-server trap-timeout N" */
Verdict snmp_number(MgmtSnmp &v, const Statement &s, MgmtSnmpKind kind) {
    if (!number(word(s.w, 2), 1, 65535, v.number)) return bad("bad number");
    v.kind = kind;
    ledger::stored();
    return words_from(s, 3);
}

/* "snmp-server trap-source I"; IOS-XE "snmp-server source-interface traps|informs I" (the
 * interface of the traps only: the model has one) */
Verdict snmp_trap_source(MgmtStatement &, MgmtSnmp &v, const Statement &s) {
    std::size_t at = 2;
    if (kw(s.w, 1, "source-interface")) {
        if (!kw(s.w, 2, "traps")) return not_modelled(3);
        at = 3;
    }
    if (s.size() <= at) return bad("missing interface");
    v.kind = MgmtSnmpKind::trap_source;
    store(v.name, canonical_intf_name(s.rest(at), Vendor::cisco));
    return {};
}

using SnmpHandler = Verdict (*)(MgmtStatement &, MgmtSnmp &, const Statement &);

struct SnmpRow {
    const char *pattern;
    SnmpHandler read;
};

/* The "snmp-server" statements by their words; the last row reports the others
 * ("snmp-server ifindex persist", "snmp-server group|user": SNMPv3 users and groups have no place
 * in the SNMP records, their passwords neither kept nor shown). */
constexpr SnmpRow kSnmpRows[] = {
    {"snmp-server community", snmp_community},
    {"snmp-server host", snmp_host},
    {"snmp-server location",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) { return snmp_text(v, s, MgmtSnmpKind::location); }},
    {"snmp-server contact",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) { return snmp_text(v, s, MgmtSnmpKind::contact); }},
    {"snmp-server chassis-id",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) { return snmp_text(v, s, MgmtSnmpKind::chassis_id); }},
    {"snmp-server trap-source", snmp_trap_source},
    {"snmp-server source-interface", snmp_trap_source},
    /* "snmp-server enable traps [TYPE [OPTIONS]]": every type without one */
    {"snmp-server enable traps",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) {
         v.kind = MgmtSnmpKind::enable_traps;
         if (s.size() == 3) v.all_traps = true;
         else traps_from(v, s, 3);
         ledger::stored();
         return Verdict();
     }},
    {"snmp-server view", [](MgmtStatement &, MgmtSnmp &v, const Statement &s) { return mgmtread::snmp_view(v, s, 2); }},
    {"snmp-server queue-length",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) { return snmp_number(v, s, MgmtSnmpKind::queue_length); }},
    {"snmp-server packetsize",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) { return snmp_number(v, s, MgmtSnmpKind::packet_size); }},
    {"snmp-server trap-timeout",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) { return snmp_number(v, s, MgmtSnmpKind::trap_timeout); }},
    {"snmp-server system-shutdown",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) {
         v.kind = MgmtSnmpKind::system_shutdown;
         ledger::stored();
         return words_from(s, 2);
     }},
    {"snmp-server manager",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) {
         v.kind = MgmtSnmpKind::manager;
         ledger::stored();
         return words_from(s, 2);
     }},
    /* IOS-XR "snmp-server traps [TYPE [OPTIONS]]": the type's notifications (the words after it
     * choose among them), every type without one */
    {"snmp-server traps",
     [](MgmtStatement &, MgmtSnmp &v, const Statement &s) {
         v.kind = MgmtSnmpKind::enable_traps;
         if (s.size() == 2) v.all_traps = true;
         else traps_from(v, s, 2);
         ledger::stored();
         return Verdict();
     }},
    {"snmp-server", [](MgmtStatement &, MgmtSnmp &, const Statement &s) { return not_modelled(keywords(s, 3)); }},
};

/* "snmp-server ..." */
Verdict snmp(MgmtStatement &st, const Statement &s) {
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    std::size_t matched = 0;
    if (const SnmpRow *row = text::find_row(std::span<const SnmpRow>(kSnmpRows), std::span<const std::string_view>(s.w), matched))
        return row->read(st, v, s);
    return text::kNotTaken;
}

/* "no snmp-server enable traps TYPE...": the types to disable; "no snmp-server enable traps" and
 * "no snmp-server VALUE ..." of a value the model holds: what an earlier statement set, removed
 * (of a community or host, the one named). Other "no snmp-server" statements have no place. */
Verdict snmp_off(MgmtStatement &st, const Statement &s) {
    static constexpr struct {
        const char *word;
        MgmtSnmpKind removes;
        bool named;
    } kRemovals[] = {
        {"location", MgmtSnmpKind::location, false},
        {"contact", MgmtSnmpKind::contact, false},
        {"chassis-id", MgmtSnmpKind::chassis_id, false},
        {"trap-source", MgmtSnmpKind::trap_source, false},
        {"queue-length", MgmtSnmpKind::queue_length, false},
        {"packetsize", MgmtSnmpKind::packet_size, false},
        {"trap-timeout", MgmtSnmpKind::trap_timeout, false},
        {"system-shutdown", MgmtSnmpKind::system_shutdown, false},
        {"manager", MgmtSnmpKind::manager, false},
        {"community", MgmtSnmpKind::community, true},
        {"host", MgmtSnmpKind::host, true},
    };
    if (kw(s.w, 2, "enable") && kw(s.w, 3, "traps")) {
        MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
        if (s.size() == 4) {
            v.kind = MgmtSnmpKind::removal;
            v.removes = MgmtSnmpKind::enable_traps;
        } else {
            v.kind = MgmtSnmpKind::traps_off;
            traps_from(v, s, 4);
        }
        ledger::stored();
        return {};
    }
    for (const auto &row : kRemovals) {
        if (!kw(s.w, 2, row.word)) continue;
        if (row.named && s.size() < 4) return bad("missing name");
        MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
        v.kind = MgmtSnmpKind::removal;
        v.removes = row.removes;
        if (row.named) v.name = s.str(3);
        ledger::stored();
        return {};
    }
    return not_modelled(keywords(s, 4));
}

/* ---- the reader ------------------------------------------------------------------------------- */

class IosReader {
    friend std::vector<text::DispatchTable> rtrcfg::mgmt_dispatch_tables();

public:
    explicit IosReader(bool firewall) : firewall_(firewall) {}
    Verdict header(MgmtStatement &st, const Statement &s);
    Verdict child(MgmtStatement &st, const Statement &s);
    Verdict interface_ppp(MgmtStatement &st, const Statement &s);
    /* The block read last ends (a header follows, or the file ends). */
    void block_end();
    /* What needs every statement read: a group's servers named by their name. */
    void finish(MgmtIr &ir);

private:
    using Handler = Verdict (IosReader::*)(MgmtStatement &, const Statement &);
    struct Row {
        const char *pattern;
        Handler read;
    };
    static const Row kFirewallRows[];
    static const Row kRows[];
    static const Row kLineRows[];
    static const Row kGroupRows[];
    static const Row kHostRows[];
    static const Row kNamedServerRows[];
    static const Row kMethodListRows[];
    /* The block the lines under the current header belong to; `unread`: its header was reported,
     * and so is each line under it. */
    enum class Block : uint8_t {
        none,
        unread,
        line,
        aaa_group,
        preauth,
        server_host,
        named_server,
        task_group,
        user_group,
        username,
        firewall_group,
        method_list,
    };

    /* The row of `rows` that takes the statement; nullptr when none does. */
    static const Row *row_of(std::span<const Row> rows, const Statement &s) {
        std::size_t matched = 0;
        return text::find_row(rows, std::span<const std::string_view>(s.w), matched);
    }
    /* The verdict of the handler of the row that takes the statement (text::kNotTaken: none). */
    Verdict dispatch(std::span<const Row> rows, MgmtStatement &st, const Statement &s) {
        const Row *row = row_of(rows, s);
        return row != nullptr ? (this->*row->read)(st, s) : Verdict(text::kNotTaken);
    }
    /* A statement no row of its table takes: the model has no place for it (a header's block is
     * then not read either). */
    Verdict other(MgmtStatement &, const Statement &s) { return not_modelled(keywords(s)); }
    /* A server's setting no row takes: named by its first word only, as its value may be a
     * secret whose keyword the reports do not know (ASA "radius-common-pw TEXT"). */
    Verdict other_setting(MgmtStatement &, const Statement &) { return not_modelled(1); }
    /* A setting the model has a place for that no reader stores yet ("aaa session-mib
     * disconnect"). */
    Verdict setting_not_read_yet(MgmtStatement &, const Statement &s) { return mgmtread::not_read_yet(keywords(s)); }
    Verdict other_header(MgmtStatement &st, const Statement &s) {
        block_ = Block::unread;
        return other(st, s);
    }

    Verdict snmp_statement(MgmtStatement &st, const Statement &s) { return snmp(st, s); }
    Verdict snmp_no(MgmtStatement &st, const Statement &s) { return snmp_off(st, s); }
    Verdict timestamps(MgmtStatement &st, const Statement &s);
    Verdict no_timestamps(MgmtStatement &st, const Statement &s);
    Verdict logging(MgmtStatement &st, const Statement &s);
    Verdict no_logging(MgmtStatement &st, const Statement &s);
    Verdict logging_level(MgmtStatement &st, const Statement &s, std::size_t at, MgmtLogDest dest);
    Verdict logging_host(MgmtStatement &st, const Statement &s, std::size_t at);
    Verdict logging_logfile(MgmtStatement &st, const Statement &s);
    Verdict line_begin(MgmtStatement &st, const Statement &s);
    Verdict line_login(MgmtStatement &st, const Statement &s);
    Verdict line_no_login(MgmtStatement &st, const Statement &s);
    Verdict line_method(MgmtStatement &st, const Statement &s);
    Verdict line_no_method(MgmtStatement &st, const Statement &s);
    Verdict line_password(MgmtStatement &st, const Statement &s);
    Verdict line_transport(MgmtStatement &st, const Statement &s);
    Verdict line_access_class(MgmtStatement &st, const Statement &s);
    Verdict line_absolute_timeout(MgmtStatement &st, const Statement &s);
    Verdict line_shutdown(MgmtStatement &st, const Statement &s);
    Verdict vty_pool(MgmtStatement &st, const Statement &s);
    Verdict group_begin(MgmtStatement &st, const Statement &s);
    Verdict group_child(MgmtStatement &st, const Statement &s);
    Verdict aaa_default_task_group(MgmtStatement &st, const Statement &s);
    Verdict username_child(MgmtStatement &st, const Statement &s);
    Verdict host_key(MgmtStatement &st, const Statement &s);
    Verdict host_number(MgmtStatement &st, const Statement &s);
    Verdict aaa_new_model(MgmtStatement &st, const Statement &s);
    Verdict aaa_old_model(MgmtStatement &st, const Statement &s);
    Verdict aaa_group_server(MgmtStatement &st, const Statement &s);
    Verdict aaa_preauth(MgmtStatement &st, const Statement &s);
    Verdict aaa_method_list(MgmtStatement &st, const Statement &s);
    Verdict list_action(MgmtStatement &st, const Statement &s);
    Verdict list_group(MgmtStatement &st, const Statement &s);
    Verdict list_broadcast(MgmtStatement &st, const Statement &s);
    Verdict aaa_authentication_setting(MgmtStatement &st, const Statement &s);
    Verdict aaa_accounting_setting(MgmtStatement &st, const Statement &s);
    Verdict aaa_text(MgmtStatement &st, const Statement &s);
    Verdict aaa_dnis(MgmtStatement &st, const Statement &s);
    Verdict group_server(MgmtStatement &st, const Statement &s);
    Verdict group_no_server(MgmtStatement &st, const Statement &s);
    Verdict no_aaa_group(MgmtStatement &st, const Statement &s);
    Verdict group_deadtime(MgmtStatement &st, const Statement &s);
    Verdict group_vrf(MgmtStatement &st, const Statement &s);
    Verdict preauth_child(MgmtStatement &st, const Statement &s);
    Verdict username(MgmtStatement &st, const Statement &s);
    Verdict no_username(MgmtStatement &st, const Statement &s);
    Verdict no_server(MgmtStatement &st, const Statement &s);
    Verdict no_named_server(MgmtStatement &st, const Statement &s);
    Verdict no_method_list(MgmtStatement &st, const Statement &s);
    Verdict enable(MgmtStatement &st, const Statement &s);
    Verdict no_enable(MgmtStatement &st, const Statement &s);
    Verdict radius(MgmtStatement &st, const Statement &s);
    Verdict tacacs(MgmtStatement &st, const Statement &s);
    Verdict server_host(MgmtStatement &st, const Statement &s);
    Verdict server_globals(MgmtStatement &st, const Statement &s);
    Verdict named_server(MgmtStatement &st, const Statement &s);
    Verdict named_address(MgmtStatement &st, const Statement &s);
    Verdict named_key(MgmtStatement &st, const Statement &s);
    Verdict named_number(MgmtStatement &st, const Statement &s);
    Verdict no_directed_request(MgmtStatement &st, const Statement &s);
    Verdict source_interface(MgmtStatement &st, const Statement &s);
    Verdict dns(MgmtStatement &st, const Statement &s);
    Verdict no_name_server(MgmtStatement &st, const Statement &s);
    Verdict kerberos(MgmtStatement &st, const Statement &s);
    Verdict des_key(MgmtStatement &st, const Statement &s);

    Verdict fw_aaa_server(MgmtStatement &st, const Statement &s);
    Verdict fw_group_child(MgmtStatement &st, const Statement &s);
    Verdict fw_aaa(MgmtStatement &st, const Statement &s);
    Verdict fw_snmp_host(MgmtStatement &st, const Statement &s);
    Verdict fw_username(MgmtStatement &st, const Statement &s);
    Verdict fw_enable(MgmtStatement &st, const Statement &s);
    Verdict fw_remote_access(MgmtStatement &st, const Statement &s);

    bool firewall_;
    Block block_ = Block::none;
    MgmtProto block_proto_ = MgmtProto::other;                /* the protocol of the group or host block */
    std::string block_user_;                                  /* the user of an IOS-XR "username NAME" block */
    std::vector<std::pair<std::string, bool>> aaa_protocols_; /* "aaa-server NAME protocol": name, RADIUS? */
    /* The "radius|tacacs server NAME" block being read: its header's statement and form, and the
     * statements under it that stored into that form. */
    MgmtStatement *named_st_ = nullptr;
    std::vector<MgmtStatement *> named_lines_;
    /* The address of each named server read so far, by protocol (0 TACACS+, 1 RADIUS) and name. */
    std::unordered_map<std::string, std::string> named_hosts_[2];
    /* The method list whose settings the lines under it give (IOS-XE "aaa accounting exec
     * default" / " action-type start-stop" / " group G"), and those lines. */
    MgmtStatement *list_st_ = nullptr;
    std::vector<MgmtStatement *> list_lines_;
};

/* A firewall's own forms of the statements, looked up before the others. */
const IosReader::Row IosReader::kFirewallRows[] = {
    {"aaa-server", &IosReader::fw_aaa_server},      {"aaa authentication", &IosReader::fw_aaa},
    {"aaa authorization", &IosReader::fw_aaa},      {"aaa accounting", &IosReader::fw_aaa},
    {"snmp-server host", &IosReader::fw_snmp_host}, {"username", &IosReader::fw_username},
    {"enable password", &IosReader::fw_enable},     {"ssh", &IosReader::fw_remote_access},
    {"telnet", &IosReader::fw_remote_access},
};

const IosReader::Row IosReader::kRows[] = {
    {"snmp-server", &IosReader::snmp_statement},
    {"no snmp-server", &IosReader::snmp_no},
    {"service timestamps", &IosReader::timestamps},
    {"no service timestamps", &IosReader::no_timestamps},
    {"logging", &IosReader::logging},
    {"no logging", &IosReader::no_logging},
    {"line", &IosReader::line_begin},
    {"aaa new-model", &IosReader::aaa_new_model},
    {"no aaa new-model", &IosReader::aaa_old_model},
    {"aaa default-taskgroup", &IosReader::aaa_default_task_group},
    {"taskgroup", &IosReader::group_begin},
    {"usergroup", &IosReader::group_begin},
    {"vty-pool", &IosReader::vty_pool},
    {"aaa group server", &IosReader::aaa_group_server},
    {"no aaa group server", &IosReader::no_aaa_group},
    {"aaa authentication", &IosReader::aaa_method_list},
    {"aaa authorization", &IosReader::aaa_method_list},
    {"aaa accounting", &IosReader::aaa_method_list},
    {"aaa authentication banner", &IosReader::aaa_text},
    {"aaa authentication fail-message", &IosReader::aaa_text},
    {"aaa authentication password-prompt", &IosReader::aaa_authentication_setting},
    {"aaa authentication username-prompt", &IosReader::aaa_authentication_setting},
    {"aaa authentication attempts", &IosReader::aaa_authentication_setting},
    {"aaa authentication rejected", &IosReader::aaa_authentication_setting},
    {"aaa authentication suppress", &IosReader::aaa_authentication_setting},
    {"aaa authentication password-maxlength", &IosReader::aaa_authentication_setting},
    {"aaa authentication login privilege-mode", &IosReader::aaa_authentication_setting},
    {"aaa authentication login error-enable", &IosReader::aaa_authentication_setting},
    {"aaa authentication login ascii-authentication", &IosReader::aaa_authentication_setting},
    {"aaa authentication login mschap", &IosReader::aaa_authentication_setting},
    {"aaa authentication login mschapv2", &IosReader::aaa_authentication_setting},
    {"aaa authentication login chap", &IosReader::aaa_authentication_setting},
    {"aaa accounting delay-start", &IosReader::aaa_accounting_setting},
    {"aaa accounting nested", &IosReader::aaa_accounting_setting},
    {"aaa accounting suppress", &IosReader::aaa_accounting_setting},
    {"aaa accounting send", &IosReader::aaa_accounting_setting},
    {"aaa accounting update", &IosReader::aaa_accounting_setting},
    {"aaa accounting system guarantee-first", &IosReader::aaa_accounting_setting},
    {"aaa accounting session-duration", &IosReader::aaa_accounting_setting},
    {"aaa accounting jitter", &IosReader::aaa_accounting_setting},
    {"aaa accounting redundancy", &IosReader::aaa_accounting_setting},
    {"aaa accounting resource", &IosReader::aaa_accounting_setting},
    {"aaa accounting gigawords", &IosReader::aaa_accounting_setting},
    {"aaa dnis", &IosReader::aaa_dnis},
    {"aaa preauth", &IosReader::aaa_preauth},
    {"aaa session-mib disconnect", &IosReader::setting_not_read_yet},
    {"username", &IosReader::username},
    {"no username", &IosReader::no_username},
    {"enable", &IosReader::enable},
    {"no enable", &IosReader::no_enable},
    {"radius-server", &IosReader::radius},
    {"tacacs-server", &IosReader::tacacs},
    {"no radius-server", &IosReader::no_server},
    {"no tacacs-server", &IosReader::no_server},
    {"no radius server", &IosReader::no_named_server},
    {"no tacacs server", &IosReader::no_named_server},
    {"no aaa authentication", &IosReader::no_method_list},
    {"no aaa authorization", &IosReader::no_method_list},
    {"no aaa accounting", &IosReader::no_method_list},
    {"radius server", &IosReader::named_server},
    {"tacacs server", &IosReader::named_server},
    {"no tacacs-server directed-request", &IosReader::no_directed_request},
    {"ip radius source-interface", &IosReader::source_interface},
    {"ip tacacs source-interface", &IosReader::source_interface},
    {"ip", &IosReader::dns},
    {"no ip name-server", &IosReader::no_name_server},
    {"domain", &IosReader::dns},
    {"kerberos", &IosReader::kerberos},
    {"key config-key 1", &IosReader::des_key},
    /* the last row: any other statement handed to the reader */
    {"*", &IosReader::other_header},
};

/* The lines of a "line" block; the last row reports the settings the line table has no place
 * for ("exec-timeout", "session-timeout", "logging synchronous", "privilege level", "stopbits",
 * "transport preferred", "length", "exec" ...). */
const IosReader::Row IosReader::kLineRows[] = {
    {"login", &IosReader::line_login},
    {"authorization", &IosReader::line_method},
    {"accounting", &IosReader::line_method},
    {"no login", &IosReader::line_no_login},
    {"no login authentication", &IosReader::line_no_method},
    {"no authorization", &IosReader::line_no_method},
    {"no accounting", &IosReader::line_no_method},
    {"password", &IosReader::line_password},
    {"transport input", &IosReader::line_transport},
    {"transport output", &IosReader::line_transport},
    {"no transport input", &IosReader::line_transport},
    {"no transport output", &IosReader::line_transport},
    {"access-class", &IosReader::line_access_class},
    {"no access-class", &IosReader::line_access_class},
    {"absolute-timeout", &IosReader::line_absolute_timeout},
    {"shutdown", &IosReader::line_shutdown},
    {"*", &IosReader::other},
};

/* The lines of "aaa group server radius|tacacs+ NAME". */
const IosReader::Row IosReader::kGroupRows[] = {
    {"server", &IosReader::group_server},
    {"server-private", &IosReader::group_server},
    {"no server", &IosReader::group_no_server},
    {"no server-private", &IosReader::group_no_server},
    {"deadtime", &IosReader::group_deadtime},
    {"ip vrf forwarding", &IosReader::group_vrf},
    {"vrf", &IosReader::group_vrf},
    {"use-vrf", &IosReader::group_vrf},
    {"*", &IosReader::other},
};

/* The lines under an IOS-XR "radius-server|tacacs-server host A" and a firewall's "aaa-server
 * NAME host ADDR": settings of that host. */
const IosReader::Row IosReader::kHostRows[] = {
    {"key", &IosReader::host_key},
    {"timeout", &IosReader::host_number},
    {"retransmit", &IosReader::host_number},
    {"auth-port", &IosReader::host_number},
    {"acct-port", &IosReader::host_number},
    {"authentication-port", &IosReader::host_number},
    {"accounting-port", &IosReader::host_number},
    {"*", &IosReader::other_setting},
};

/* The lines under a method list (IOS-XE's block form of "aaa accounting TYPE LIST"). */
const IosReader::Row IosReader::kMethodListRows[] = {
    {"action-type", &IosReader::list_action},
    {"group", &IosReader::list_group},
    {"broadcast", &IosReader::list_broadcast},
    {"*", &IosReader::other},
};

/* The lines of an IOS 15 / IOS-XE "radius server NAME" or "tacacs server NAME" block;
 * "single-connection", "pac key", "automate-tester", IPv6 addresses and the like have no place
 * in the server records (the last row). */
const IosReader::Row IosReader::kNamedServerRows[] = {
    {"address ipv4", &IosReader::named_address}, {"key", &IosReader::named_key},     {"timeout", &IosReader::named_number},
    {"retransmit", &IosReader::named_number},    {"port", &IosReader::named_number}, {"*", &IosReader::other_setting},
};

Verdict IosReader::header(MgmtStatement &st, const Statement &s) {
    block_ = Block::none;
    if (const Row *row = firewall_ ? row_of(kFirewallRows, s) : nullptr) return (this->*row->read)(st, s);
    return dispatch(kRows, st, s);
}

Verdict IosReader::child(MgmtStatement &st, const Statement &s) {
    switch (block_) {
    case Block::none:
    case Block::unread:
        /* a line under a statement that opens no block the reader reads */
        return bad(mgmtread::kBlockNotRead, keywords(s));
    case Block::line:
        return dispatch(kLineRows, st, s);
    case Block::aaa_group:
        return dispatch(kGroupRows, st, s);
    case Block::preauth:
        return preauth_child(st, s);
    case Block::server_host:
        return dispatch(kHostRows, st, s);
    case Block::named_server:
        return dispatch(kNamedServerRows, st, s);
    case Block::task_group:
    case Block::user_group:
        return group_child(st, s);
    case Block::username:
        return username_child(st, s);
    case Block::firewall_group:
        return fw_group_child(st, s);
    case Block::method_list:
        return dispatch(kMethodListRows, st, s);
    }
    return text::kNotTaken;
}

/* "service timestamps [log|debug] [datetime [msec] [localtime] [show-timezone] [year] | uptime]";
 * the year has no place. */
Verdict IosReader::timestamps(MgmtStatement &st, const Statement &s) {
    std::size_t i = 2;
    const bool debug = kw(s.w, i, "debug");
    if (debug || kw(s.w, i, "log")) ++i;
    if (i < s.size() && !kw(s.w, i, "uptime") && !kw(s.w, i, "datetime")) return bad("unknown timestamp form");
    MgmtTimestamps &v = st.form.emplace<MgmtTimestamps>();
    v.debug = debug;
    if (i >= s.size() || kw(s.w, i, "uptime")) {
        ledger::stored();
        if (i + 1 < s.size()) return unread_from(s, i + 1);
        return {};
    }
    v.form = MgmtTimestamps::Form::datetime;
    ledger::stored();
    std::size_t unread = 0;
    for (++i; i < s.size(); ++i) {
        if (kw(s.w, i, "msec")) v.msec = true;
        else if (kw(s.w, i, "localtime")) v.localtime = true;
        else if (kw(s.w, i, "show-timezone")) v.show_timezone = true;
        else if (unread == 0) unread = i;
    }
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* "no service timestamps [log|debug] [...]": those messages carry no stamp (the bare form names
 * the messages the bare "service timestamps" stamps); the words after the kind, which name the
 * form removed, change nothing. */
Verdict IosReader::no_timestamps(MgmtStatement &st, const Statement &s) {
    MgmtTimestamps &v = st.form.emplace<MgmtTimestamps>();
    v.debug = kw(s.w, 3, "debug");
    v.off = true;
    ledger::stored();
    return {};
}

/* "logging ...": the destinations' levels, the buffer, the syslog servers, the facility and the
 * source interface; a firewall's "logging timestamp [rfc5424]" stamps the log messages with the
 * date and time of its clock, which keeps local time. */
Verdict IosReader::logging(MgmtStatement &st, const Statement &s) {
    const std::string_view what = word(s.w, 1);
    if (firewall_ && text::iequals(what, "timestamp")) {
        MgmtTimestamps &v = st.form.emplace<MgmtTimestamps>();
        v.form = MgmtTimestamps::Form::datetime;
        v.localtime = true;
        ledger::stored();
        if (s.size() > 2 && !kw(s.w, 2, "rfc5424")) return unread_from(s, 2);
        return {};
    }
    if (text::iequals(what, "console")) return logging_level(st, s, 2, MgmtLogDest::console);
    if (text::iequals(what, "monitor")) return logging_level(st, s, 2, MgmtLogDest::terminal);
    if (text::iequals(what, "trap")) return logging_level(st, s, 2, MgmtLogDest::syslog);
    if (text::iequals(what, "buffered")) return logging_level(st, s, 2, MgmtLogDest::buffer);
    if (text::iequals(what, "logfile")) return logging_logfile(st, s);
    if (text::iequals(what, "host") || text::iequals(what, "server")) return logging_host(st, s, 2);
    if (uint32_t addr = 0; parse_ipv4(what, addr)) return logging_host(st, s, 1);
    MgmtLogging &v = st.form.emplace<MgmtLogging>();
    if (text::iequals(what, "on") || text::iequals(what, "enable")) {
        v.kind = MgmtLogKind::on;
        ledger::stored();
        if (s.size() > 2) return unread_from(s, 2);
    } else if (text::iequals(what, "buffer-size")) {
        int32_t size = 0;
        if (!number(word(s.w, 2), 4096, 2147483647, size)) return bad("bad buffer size");
        v.kind = MgmtLogKind::buffer_size;
        store(v.buffer_size, size);
        if (s.size() > 3) return unread_from(s, 3);
    } else if (text::iequals(what, "facility")) {
        if (s.size() < 3) return bad("missing facility");
        v.kind = MgmtLogKind::facility;
        store(v.text, s.str(2));
        if (s.size() > 3) return unread_from(s, 3);
    } else if (text::iequals(what, "source-interface")) {
        /* "logging source-interface I [vrf V]": the interface, whichever VRF it is in */
        std::size_t end = 2;
        while (end < s.size() && !kw(s.w, end, "vrf")) ++end;
        if (end == 2) return bad("missing interface");
        std::string name(word(s.w, 2));
        for (std::size_t i = 3; i < end; ++i) name.append(" ").append(word(s.w, i));
        v.kind = MgmtLogKind::source_interface;
        store(v.text, canonical_intf_name(name, Vendor::cisco));
    } else {
        return other(st, s);
    }
    return {};
}

/* "logging console|monitor|trap|buffered [SIZE] [LEVEL]" from word `at`; IOS-XR "logging console
 * disable" switches the console off. A message discriminator (IOS "... discriminator NAME [SIZE]
 * [LEVEL]", IOS-XR "... discriminator" with its match lines) has no place: reported, with the
 * size and level of the IOS form read. */
Verdict IosReader::logging_level(MgmtStatement &st, const Statement &s, std::size_t at, MgmtLogDest dest) {
    MgmtLogging &v = st.form.emplace<MgmtLogging>();
    v.dest = dest;
    v.kind = MgmtLogKind::level;
    if (kw(s.w, at, "discriminator")) {
        static constexpr std::string_view kXrMatches[] = {"match1", "match2", "match3", "nomatch1", "nomatch2", "nomatch3"};
        bool xr = s.size() == at + 1;
        for (std::string_view m : kXrMatches) xr = xr || kw(s.w, at + 1, m);
        const Verdict discriminator = bad("discriminator not read: the model has no place for it", at + 1);
        if (xr) {
            st.form = std::monostate{};
            return discriminator;
        }
        report(st, s, discriminator);
        at += 2;
    }
    if (kw(s.w, at, "disable")) {
        v.kind = MgmtLogKind::level_off;
        ledger::stored();
        if (s.size() > at + 1) return unread_from(s, at + 1);
        return {};
    }
    const bool buffer = dest == MgmtLogDest::buffer;
    if (s.size() == at) {
        ledger::stored(); /* on, at the destination's level */
        return {};
    }
    for (std::size_t i = at; i < s.size(); ++i) {
        const int32_t n = severity(word(s.w, i));
        int32_t size = 0;
        if (buffer && n < 0 && number(word(s.w, i), 4096 / 1024, 2147483647, size)) store(v.buffer_size, size);
        else if (buffer && number(word(s.w, i), 8, 2147483647, size)) store(v.buffer_size, size);
        else if (n >= 0) store(v.level, n);
        else if (i == at) return bad("bad severity level");
        else return unread_from(s, i);
    }
    return {};
}

/* The syslog server of "logging host [ipv4|ipv6] A [vrf V] ...", IOS-XR "logging A [vrf V]
 * [severity S] [port P]", NX-OS "logging server A [LEVEL] [port P] [use-vrf V] [facility F]" and
 * a firewall's "logging host IF A [PROTOCOL/PORT] [format emblem]", the host's name from word
 * `at`. The level a host is given is the syslog servers' level (of several, the most verbose);
 * its VRF, port and transport have no place. */
Verdict IosReader::logging_host(MgmtStatement &st, const Statement &s, std::size_t at) {
    MgmtLogging &v = st.form.emplace<MgmtLogging>();
    std::size_t i = at;
    if (kw(s.w, i, "ipv4") || kw(s.w, i, "ipv6")) ++i;
    /* A firewall names the interface the host is reached through first. */
    uint32_t addr = 0;
    if (firewall_ && !parse_ipv4(word(s.w, i), addr) && !word(s.w, i + 1).empty()) ++i;
    if (word(s.w, i).empty()) return bad("missing host");
    v.kind = MgmtLogKind::host;
    store(v.text, s.str(i));
    const std::size_t host_at = i;
    const bool nxos_server = text::iequals(word(s.w, 1), "server");
    std::size_t unread = 0;
    for (++i; i < s.size(); ++i) {
        int32_t level = -1;
        if (kw(s.w, i, "severity") && (level = severity(word(s.w, i + 1))) >= 0) {
            ++i;
        } else if (nxos_server && i == host_at + 1 && (level = severity(word(s.w, i))) >= 0) {
            /* NX-OS gives the level right after the host */
        } else {
            if (unread == 0) unread = i;
            continue;
        }
        v.dest = MgmtLogDest::syslog;
        v.most_verbose = true;
        store(v.level, level);
    }
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* NX-OS "logging logfile NAME LEVEL [size N]": the device's own log file, kept as its buffer's
 * level (the file's size is no buffer size: reported). */
Verdict IosReader::logging_logfile(MgmtStatement &st, const Statement &s) {
    MgmtLogging &v = st.form.emplace<MgmtLogging>();
    const int32_t level = severity(word(s.w, 3));
    if (s.size() < 4 || level < 0) return bad("bad severity level");
    v.kind = MgmtLogKind::level;
    v.dest = MgmtLogDest::buffer;
    store(v.level, level);
    if (s.size() > 4) return unread_from(s, 4);
    return {};
}

/* "no logging console|monitor|trap|buffered": the destination off; "no logging [on]": logging
 * off; "no logging host A": that syslog server removed. The other "no logging" statements are
 * not applied. */
Verdict IosReader::no_logging(MgmtStatement &st, const Statement &s) {
    MgmtLogging &v = st.form.emplace<MgmtLogging>();
    const std::string_view what = word(s.w, 2);
    if (text::iequals(what, "console")) v.dest = MgmtLogDest::console;
    else if (text::iequals(what, "monitor")) v.dest = MgmtLogDest::terminal;
    else if (text::iequals(what, "trap")) v.dest = MgmtLogDest::syslog;
    else if (text::iequals(what, "buffered")) v.dest = MgmtLogDest::buffer;
    if (v.dest != MgmtLogDest::none) {
        v.kind = MgmtLogKind::level_off;
        ledger::stored();
        if (s.size() > 3) return unread_from(s, 3);
    } else if (s.size() == 2 || ((text::iequals(what, "on") || text::iequals(what, "enable")) && s.size() == 3)) {
        v.kind = MgmtLogKind::off;
        ledger::stored();
    } else if (uint32_t addr = 0; text::iequals(what, "host") || text::iequals(what, "server") || parse_ipv4(what, addr)) {
        /* "no logging host [ipv4] A ...", "no logging A", NX-OS "no logging server A", a
         * firewall's "no logging host IF A": that server no longer takes the messages, whatever
         * else the statement names */
        std::size_t at = parse_ipv4(what, addr) ? 2 : 3;
        if (kw(s.w, at, "ipv4")) ++at;
        if (firewall_ && at == 3 && !parse_ipv4(word(s.w, at), addr) && !word(s.w, at + 1).empty()) ++at;
        if (word(s.w, at).empty()) return bad("missing host");
        v.kind = MgmtLogKind::host_removal;
        store(v.text, s.str(at));
    } else {
        return bad(mgmtread::kNoFormNotApplied, keywords(s, 3));
    }
    return {};
}

/* ---- lines ------------------------------------------------------------------------------------ */

/* "line con 0", "line aux 0", "line vty 0 4", "line tty 1 8", "line 33 48"; IOS-XR's "line
 * console", "line default" and "line template NAME" (the templates of its VTY pools); NX-OS
 * "line vty|console" (all the lines of the kind, without a number). */
Verdict IosReader::line_begin(MgmtStatement &st, const Statement &s) {
    block_ = Block::unread;
    MgmtLine &v = st.form.emplace<MgmtLine>();
    if (kw(s.w, 1, "default") || kw(s.w, 1, "template")) {
        v.kind = MgmtLineKind::template_begin;
        v.line_type = 0;
        v.text = kw(s.w, 1, "default") ? std::string("default") : s.str(2);
        if (v.text.empty()) return bad("missing template name");
        block_ = Block::line;
        ledger::stored();
        return {};
    }
    std::size_t i = 1;
    if (kw(s.w, 1, "con") || kw(s.w, 1, "console")) v.line_type = 3;
    else if (kw(s.w, 1, "aux")) v.line_type = 2;
    else if (kw(s.w, 1, "vty")) v.line_type = 0;
    else if (kw(s.w, 1, "tty")) v.line_type = 1;
    if (v.line_type != 4) ++i;
    int32_t first = 0, last = 0;
    if (!number(word(s.w, i), 0, 65535, first)) {
        if (word(s.w, i).find('/') != std::string_view::npos)
            return bad("not read: the model has no place for a line numbered by slot and port");
        if (v.line_type == 4 || !word(s.w, i).empty()) return bad("bad line number");
        /* the one console or auxiliary line is line 0; "line vty" names all of them */
        v.numbered = kw(s.w, 1, "con") || kw(s.w, 1, "console") || kw(s.w, 1, "aux");
    }
    const bool range = number(word(s.w, i + 1), 0, 65535, last);
    if (range && last < first) return bad("bad line range");
    v.kind = MgmtLineKind::begin;
    v.first = first;
    if (range && last != first) v.last = last;
    block_ = Block::line;
    ledger::stored();
    if (s.size() > i + (range ? 2u : 1u) && v.numbered) return unread_from(s, i + (range ? 2u : 1u));
    return {};
}

/* "login [local|tacacs|authentication [LIST]]" */
Verdict IosReader::line_login(MgmtStatement &st, const Statement &s) {
    MgmtLine &v = st.form.emplace<MgmtLine>();
    v.kind = MgmtLineKind::login;
    std::size_t next = 1;
    if (s.size() == 1) v.login_type = 0;
    else if (kw(s.w, 1, "local")) v.login_type = 2, next = 2;
    else if (kw(s.w, 1, "tacacs")) v.login_type = 3, next = 2;
    else if (kw(s.w, 1, "authentication")) {
        v.kind = MgmtLineKind::login_method;
        v.number = 1;
        v.words.emplace_back("login");
        v.text = word(s.w, 2).empty() ? std::string("default") : std::string(word(s.w, 2));
        next = 3;
    } else {
        return other(st, s);
    }
    ledger::stored();
    if (s.size() > next) return unread_from(s, next);
    return {};
}

/* "no login" */
Verdict IosReader::line_no_login(MgmtStatement &st, const Statement &s) {
    if (s.size() > 2) return other(st, s);
    MgmtLine &v = st.form.emplace<MgmtLine>();
    v.kind = MgmtLineKind::login;
    store(v.login_type, 1);
    return {};
}

/* "authorization exec|commands [LEVEL] LIST", "accounting exec|commands|connection [LEVEL] LIST"
 * under a line: the method list applied on the line */
Verdict IosReader::line_method(MgmtStatement &st, const Statement &s) {
    MgmtLine &v = st.form.emplace<MgmtLine>();
    if (s.size() < 3) return bad("missing method list", 1);
    std::size_t i = 2;
    std::string type(word(s.w, 1));
    if (s.size() > 3 && word(s.w, 2).find_first_not_of("0123456789") == std::string_view::npos)
        type.append(" ").append(word(s.w, i++));
    v.kind = MgmtLineKind::login_method;
    v.number = kw(s.w, 0, "authorization") ? 3 : 2;
    v.words.push_back(std::move(type));
    store(v.text, s.str(i));
    if (s.size() > i + 1) return unread_from(s, i + 1);
    return {};
}

/* "no login authentication [LIST]", "no authorization exec|commands [LEVEL] [LIST]", "no
 * accounting exec|commands|connection [LEVEL] [LIST]": the line takes the default list of that
 * kind again, so the list it named goes. */
Verdict IosReader::line_no_method(MgmtStatement &st, const Statement &s) {
    MgmtLine &v = st.form.emplace<MgmtLine>();
    if (s.size() < 3) return bad("missing type", 2);
    v.kind = MgmtLineKind::login_method;
    v.removes = true;
    const bool login = kw(s.w, 1, "login");
    v.number = login ? 1 : kw(s.w, 1, "authorization") ? 3 : 2;
    std::string type = login ? std::string("login") : std::string(word(s.w, 2));
    if (!login && s.size() > 3 && word(s.w, 3).find_first_not_of("0123456789") == std::string_view::npos)
        type.append(" ").append(word(s.w, 3));
    store_back(v.words, std::move(type));
    return {};
}

/* "password [0|7] TEXT": the text goes into the line's password cell only */
Verdict IosReader::line_password(MgmtStatement &st, const Statement &s) {
    MgmtLine &v = st.form.emplace<MgmtLine>();
    if (s.size() < 2) return bad("missing password", 1);
    v.kind = MgmtLineKind::password;
    store(v.text, std::string(text::unquote(word(s.w, s.size() - 1))));
    return {};
}

/* "transport input|output P..."; "no transport input|output [P...]" removes the protocols named,
 * or all of them. */
Verdict IosReader::line_transport(MgmtStatement &st, const Statement &s) {
    MgmtLine &v = st.form.emplace<MgmtLine>();
    const std::size_t at = kw(s.w, 0, "no") ? 1 : 0;
    v.removes = at == 1;
    if (!v.removes && s.size() < 3) return bad("missing protocol");
    v.kind = kw(s.w, at + 1, "input") ? MgmtLineKind::transport_in : MgmtLineKind::transport_out;
    for (std::size_t i = at + 2; i < s.size(); ++i) store_back(v.words, std::string(word(s.w, i)));
    if (v.removes && v.words.empty()) ledger::stored();
    return {};
}

/* "access-class ACL [in|out] [vrf-also]"; IOS-XR names the direction first: "access-class
 * ingress|egress ACL". Connections from VRFs ("vrf-also") have no place. */
Verdict IosReader::line_access_class(MgmtStatement &st, const Statement &s) {
    /* "no access-class ACL in|out": that list no longer applies */
    const Statement form{std::vector<std::string_view>(s.w.begin() + (kw(s.w, 0, "no") ? 1 : 0), s.w.end()), s.src,
                         s.block_header};
    MgmtLine &v = st.form.emplace<MgmtLine>();
    v.removes = form.size() < s.size();
    const bool xr = kw(form.w, 1, "ingress") || kw(form.w, 1, "egress");
    if (form.size() < (xr ? 3u : 2u)) return bad("missing access list", 1);
    v.kind =
        kw(form.w, 1, "egress") || (!xr && kw(form.w, 2, "out")) ? MgmtLineKind::access_class_out : MgmtLineKind::access_class_in;
    store(v.text, std::string(word(form.w, xr ? 2 : 1)));
    std::size_t next = xr ? 3 : 2;
    if (!xr && (kw(form.w, 2, "in") || kw(form.w, 2, "out"))) next = 3;
    if (form.size() > next) return unread_from(s, next + (v.removes ? 1 : 0));
    return {};
}

/* "absolute-timeout MINUTES": 0 is none; the model holds 10 to 10000 minutes. */
Verdict IosReader::line_absolute_timeout(MgmtStatement &st, const Statement &s) {
    MgmtLine &v = st.form.emplace<MgmtLine>();
    if (!number(word(s.w, 1), 0, 10000, v.number)) return bad("bad timeout", 1);
    if (v.number > 0 && v.number < 10) return bad("not read: the model has no place for a timeout below 10 minutes", 1);
    v.kind = MgmtLineKind::absolute_timeout;
    ledger::stored();
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* "shutdown" */
Verdict IosReader::line_shutdown(MgmtStatement &st, const Statement &s) {
    if (s.size() > 1) return other(st, s);
    st.form.emplace<MgmtLine>().kind = MgmtLineKind::shutdown;
    ledger::stored();
    return {};
}

/* "vty-pool NAME FIRST LAST [line-template T]": IOS-XR's pool of virtual terminal lines and the
 * template they take (the default template when none is named) */
Verdict IosReader::vty_pool(MgmtStatement &st, const Statement &s) {
    MgmtLine &v = st.form.emplace<MgmtLine>();
    int32_t first = 0, last = 0;
    if (s.size() < 4 || !number(word(s.w, 2), 0, 65535, first) || !number(word(s.w, 3), 0, 65535, last) || last < first)
        return bad("bad line range");
    v.kind = MgmtLineKind::vty_pool;
    v.text = s.str(1);
    v.first = first;
    v.last = last;
    const bool named = kw(s.w, 4, "line-template") && s.size() > 5;
    v.words.push_back(named ? s.str(5) : std::string("default"));
    ledger::stored();
    if (s.size() > (named ? 6u : 4u)) return unread_from(s, named ? 6 : 4);
    return {};
}

/* ---- AAA -------------------------------------------------------------------------------------- */

/* The words of a method list that are methods of their own, not server groups. */
bool method_keyword(std::string_view w) {
    static constexpr std::string_view words[] = {"local",   "local-case",  "none",      "enable",           "line",
                                                 "krb5",    "krb5-telnet", "if-needed", "if-authenticated", "cache",
                                                 "default", "group",       "broadcast"};
    for (std::string_view k : words)
        if (text::iequals(w, k)) return true;
    return false;
}

/* Method words of an aaa method list from word `from`: "group NAME" and "cache NAME" stay one
 * method; NX-OS names several groups after one "group" ("group G1 G2 local"). */
void methods_from(std::vector<std::string> &methods, const Statement &s, std::size_t from) {
    bool in_group = false;
    for (std::size_t i = from; i < s.size(); ++i) {
        const std::string_view w = word(s.w, i);
        if ((text::iequals(w, "group") || text::iequals(w, "cache")) && i + 1 < s.size()) {
            store_back(methods, std::string(w) + " " + s.str(++i));
            in_group = text::iequals(w, "group");
        } else if (text::iequals(w, "broadcast")) {
            continue;
        } else if (in_group && !method_keyword(w)) {
            store_back(methods, "group " + s.str(i));
        } else {
            store_back(methods, s.str(i));
            in_group = false;
        }
    }
}

/* "aaa new-model" */
Verdict IosReader::aaa_new_model(MgmtStatement &st, const Statement &s) {
    st.form.emplace<MgmtAaa>().kind = MgmtAaaKind::new_model;
    ledger::stored();
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* "no aaa new-model": AAA off, as the general information says */
Verdict IosReader::aaa_old_model(MgmtStatement &st, const Statement &s) {
    st.form.emplace<MgmtAaa>().kind = MgmtAaaKind::old_model;
    ledger::stored();
    if (s.size() > 3) return unread_from(s, 3);
    return {};
}

/* "aaa group server radius|tacacs+ NAME": a block of the group's servers. Other kinds of group
 * (LDAP, Kerberos) have no place. */
Verdict IosReader::aaa_group_server(MgmtStatement &st, const Statement &s) {
    block_ = Block::unread;
    block_proto_ = kw(s.w, 3, "radius") ? MgmtProto::radius : kw(s.w, 3, "tacacs+") ? MgmtProto::tacacs : MgmtProto::other;
    if (block_proto_ == MgmtProto::other) return not_modelled(4);
    if (s.size() < 5) return bad("missing group name", 4);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::group;
    v.proto = block_proto_;
    store(v.name, s.str(4));
    block_ = Block::aaa_group;
    if (s.size() > 5) return unread_from(s, 5);
    return {};
}

/* "aaa preauth": a block of pre-authentication settings. */
Verdict IosReader::aaa_preauth(MgmtStatement &st, const Statement &s) {
    st.form.emplace<MgmtAaa>().kind = MgmtAaaKind::preauth;
    ledger::stored();
    block_ = Block::preauth;
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* A privilege level or levels of "commands" lists: "15", "0-1,15", "all". */
bool command_levels(std::string_view w) {
    return !w.empty() && (text::iequals(w, "all") || w.find_first_not_of("0123456789-,") == std::string_view::npos);
}

/* "aaa authentication|authorization|accounting TYPE [LEVEL] LIST [broadcast]
 * [start-stop|stop-only|none] METHODS"; NX-OS "aaa accounting default METHODS" (the default list
 * of every kind of accounting); IOS-XE's block form, the list's settings on the lines under it.
 * "aaa authorization config-commands|console|reverse-access" switch settings, and "include",
 * "exclude", "match" and "policy" are traffic rules and policies, the model has no place for;
 * so has an accounting record's "wait-start". */
Verdict IosReader::aaa_method_list(MgmtStatement &st, const Statement &s) {
    bool found = false; /* the row names one of the three */
    const MgmtAaaFunc func = aaa_func(s, 1, found);
    if (func == MgmtAaaFunc::authorization && s.size() == 3 &&
        (kw(s.w, 2, "config-commands") || kw(s.w, 2, "console") || kw(s.w, 2, "reverse-access")))
        return not_modelled(3);
    if (kw(s.w, 2, "include") || kw(s.w, 2, "exclude") || kw(s.w, 2, "match") || kw(s.w, 2, "policy")) return not_modelled(3);
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    v.func = func;
    std::size_t i = 3;
    if (func == MgmtAaaFunc::accounting && kw(s.w, 2, "default") && (kw(s.w, 3, "group") || kw(s.w, 3, "local"))) {
        v.name = "default";
    } else {
        v.type = word(s.w, 2);
        if (v.type.empty()) return bad("missing type");
        if (text::iequals(v.type, "commands") && s.size() > 4 && command_levels(word(s.w, 3)))
            v.type.append(" ").append(word(s.w, i++));
        if (word(s.w, i).empty()) return bad("missing method list");
        v.name = word(s.w, i++);
    }
    v.kind = MgmtAaaKind::method_list;
    ledger::stored();
    std::size_t unread = 0;
    for (; v.func == MgmtAaaFunc::accounting && i < s.size(); ++i) {
        /* IOS writes "broadcast" before or after the notice word ("start-stop broadcast group G") */
        if (kw(s.w, i, "broadcast")) v.broadcast = true;
        else if (kw(s.w, i, "stop-only")) v.notice = 1;
        else if (kw(s.w, i, "start-stop")) v.notice = 2;
        else if (kw(s.w, i, "none") && !v.notice) v.notice = 0;
        else if (kw(s.w, i, "wait-start") && unread == 0) unread = i;
        else break;
    }
    methods_from(v.methods, s, i);
    block_ = Block::method_list;
    list_st_ = &st;
    list_lines_.clear();
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* " action-type start-stop|stop-only|none" under an accounting method list */
Verdict IosReader::list_action(MgmtStatement &st, const Statement &s) {
    MgmtAaa &list = std::get<MgmtAaa>(list_st_->form);
    const int32_t notice = kw(s.w, 1, "stop-only") ? 1 : kw(s.w, 1, "start-stop") ? 2 : kw(s.w, 1, "none") ? 0 : -1;
    if (notice < 0 || list.func != MgmtAaaFunc::accounting) return other(st, s);
    store(list.notice, notice);
    list_lines_.push_back(&st);
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* " group G [G2 ...]" under a method list: its server groups, in order */
Verdict IosReader::list_group(MgmtStatement &st, const Statement &s) {
    if (s.size() < 2) return bad("missing server group", 1);
    methods_from(std::get<MgmtAaa>(list_st_->form).methods, s, 0);
    list_lines_.push_back(&st);
    return {};
}

/* " broadcast" under a method list */
Verdict IosReader::list_broadcast(MgmtStatement &st, const Statement &s) {
    store(std::get<MgmtAaa>(list_st_->form).broadcast, true);
    list_lines_.push_back(&st);
    if (s.size() > 1) return unread_from(s, 1);
    return {};
}

/* "aaa authentication password-prompt|username-prompt|attempts|...": prompts and limits of the
 * login dialogue, which the model has no place for. */
Verdict IosReader::aaa_authentication_setting(MgmtStatement &, const Statement &s) {
    return not_modelled(kw(s.w, 2, "login") ? 4 : 3);
}

/* The accounting settings: "aaa accounting delay-start", "nested", "suppress null-username",
 * "send stop-record authentication failure", "update [newinfo] [periodic MINUTES]" go into the
 * general AAA information; the others ("system guarantee-first", "session-duration", "jitter",
 * "gigawords" ...) have no place. */
Verdict IosReader::aaa_accounting_setting(MgmtStatement &st, const Statement &s) {
    MgmtAaa v;
    v.kind = MgmtAaaKind::accounting;
    std::size_t next = 3;
    if (kw(s.w, 2, "delay-start")) {
        v.delay_start = true;
    } else if (kw(s.w, 2, "nested")) {
        v.nested = true;
    } else if (kw(s.w, 2, "suppress") && kw(s.w, 3, "null-username")) {
        v.suppress_null_username = true;
        next = 4;
    } else if (kw(s.w, 2, "send") && kw(s.w, 3, "stop-record") && kw(s.w, 4, "authentication") && kw(s.w, 5, "failure")) {
        v.record_failure = true;
        next = 6;
    } else if (kw(s.w, 2, "update")) {
        for (; next < s.size(); ++next) {
            int32_t n = 0;
            if (kw(s.w, next, "newinfo")) {
                v.new_info = true;
            } else if (kw(s.w, next, "periodic")) {
                if (!number(word(s.w, next + 1), 1, 71582, n)) return bad("bad update interval");
                v.interval = n;
                ++next;
            } else {
                break;
            }
        }
        if (!v.new_info && !v.interval) return not_modelled(3);
    } else {
        return not_modelled(4);
    }
    st.form = std::move(v);
    ledger::stored();
    if (s.size() > next) return unread_from(s, next);
    return {};
}

/* "aaa authentication banner|fail-message TEXT" as the parser keeps it (the text between the
 * delimiters, its lines joined by newlines): the general AAA information's text, which holds
 * fewer than 512 characters. */
Verdict IosReader::aaa_text(MgmtStatement &st, const Statement &s) {
    constexpr std::size_t kLimit = 512;
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    std::string_view text = s.size() > 3 ? text::rest_from(s.src->text, s.w, 3) : std::string_view();
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r' || text::is_blank(text.front()))) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text::is_blank(text.back()))) text.remove_suffix(1);
    if (text.empty()) return bad("missing text", 3);
    if (text.size() >= kLimit) return bad("text of 512 characters or more has no place", 3);
    v.kind = kw(s.w, 2, "banner") ? MgmtAaaKind::banner : MgmtAaaKind::fail_message;
    store(v.name, std::string(text));
    return {};
}

/* "aaa dnis map enable", "aaa dnis map DNIS authentication ppp group G", "aaa dnis map DNIS
 * accounting network [start-stop|stop-only|stop-failure|none] [broadcast] group G" */
Verdict IosReader::aaa_dnis(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 2, "map")) return not_modelled(3);
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    if (kw(s.w, 3, "enable")) {
        v.kind = MgmtAaaKind::dnis_enable;
        ledger::stored();
        if (s.size() > 4) return unread_from(s, 4);
        return {};
    }
    bool found = false;
    v.func = aaa_func(s, 4, found);
    if (!found) return bad("bad dnis mapping", 3);
    std::size_t g = 5;
    while (g < s.size() && !kw(s.w, g, "group")) ++g;
    if (s.size() < 7 || g + 1 >= s.size()) return bad("missing server group", 3);
    v.kind = MgmtAaaKind::dnis_map;
    v.name = word(s.w, 3);
    v.type = word(s.w, 5);
    v.group = word(s.w, g + 1);
    ledger::stored();
    std::size_t unread = 0;
    for (std::size_t i = 6; i < g; ++i) {
        if (kw(s.w, i, "broadcast")) v.broadcast = true;
        else if (kw(s.w, i, "stop-only")) v.notice = 1;
        else if (kw(s.w, i, "start-stop")) v.notice = 2;
        else if (kw(s.w, i, "stop-failure")) v.notice = 3;
        else if (kw(s.w, i, "none")) v.notice = 0;
        else if (unread == 0) unread = i;
    }
    if (unread == 0 && g + 2 < s.size()) unread = g + 2;
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* " server A [auth-port N] [acct-port N]", " server name NAME" (a server of an IOS 15 "radius|tacacs
 * server NAME" block, found once the file is read) and IOS-XR " server-private A [auth-port N]
 * [acct-port N] [timeout N] [retransmit N] [key ...]" under "aaa group server radius|tacacs+
 * NAME". A RADIUS group keeps its servers by IPv4 address; a TACACS+ group's have no ports. */
Verdict IosReader::group_server(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    const bool by_name = kw(s.w, 0, "server") && kw(s.w, 1, "name");
    const std::size_t at = by_name ? 2 : 1;
    if (word(s.w, at).empty()) return bad("missing server", 1);
    const bool radius = block_proto_ == MgmtProto::radius;
    v.kind = MgmtServerKind::group_member;
    v.proto = block_proto_;
    v.name = s.str(at);
    if (by_name) {
        v.host = v.name; /* stored once the named server is found */
    } else {
        v.has_address = parse_ipv4(v.name, v.address);
        if (radius && !v.has_address) {
            st.form = std::monostate{};
            return bad("not read: the model keeps a group's RADIUS servers by IPv4 address", 1);
        }
        ledger::stored();
    }
    std::size_t unread = 0;
    for (std::size_t i = at + 1; i < s.size() && unread == 0; i += 2) {
        int32_t n = 0;
        const bool value = number(word(s.w, i + 1), 0, 65535, n);
        /* a private server's own key (the last of its options): a group's servers have no key
         * in the model, so the group's server is kept without it */
        if (kw(s.w, i, "key"))
            return bad("key not read: the model keeps no key for a server of a group; the server is kept without it", i + 1);
        if (radius && value && kw(s.w, i, "auth-port")) store(v.auth_port, n);
        else if (radius && value && kw(s.w, i, "acct-port")) store(v.acct_port, n);
        else if (radius && value && kw(s.w, i, "timeout")) store(v.timeout, n);
        else if (radius && value && kw(s.w, i, "retransmit")) store(v.retransmit, n);
        else unread = i;
    }
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* " no server A", " no server name NAME", IOS-XR " no server-private A" under "aaa group server
 * radius|tacacs+ NAME": that member leaves the group (a server named by its name once the file
 * is read). */
Verdict IosReader::group_no_server(MgmtStatement &st, const Statement &s) {
    const bool by_name = kw(s.w, 2, "name");
    const std::size_t at = by_name ? 3 : 2;
    if (word(s.w, at).empty()) return bad("missing server", 2);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::group_member_removal;
    v.proto = block_proto_;
    v.name = s.str(at);
    if (by_name) v.host = v.name; /* resolved once the named server is found */
    else ledger::stored();
    return {};
}

/* "no aaa group server radius|tacacs+ NAME": the group removed. */
Verdict IosReader::no_aaa_group(MgmtStatement &st, const Statement &s) {
    const bool radius = kw(s.w, 4, "radius");
    if ((!radius && !kw(s.w, 4, "tacacs+")) || s.size() < 6) return bad(mgmtread::kNoFormNotApplied, 5);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::group_removal;
    v.proto = radius ? MgmtProto::radius : MgmtProto::tacacs;
    store(v.name, s.str(5));
    return {};
}

/* " deadtime MINUTES" of a group */
Verdict IosReader::group_deadtime(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    int32_t minutes = 0;
    if (!number(word(s.w, 1), 0, 1440, minutes)) return bad("bad deadtime", 1);
    v.kind = MgmtServerKind::group_deadtime;
    v.proto = block_proto_;
    store(v.deadtime, minutes);
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* " ip vrf forwarding V" (IOS), " vrf V" (IOS-XR), " use-vrf V" (NX-OS): the VRF a RADIUS
 * group's servers are reached in; a TACACS+ group has no place for it. */
Verdict IosReader::group_vrf(MgmtStatement &st, const Statement &s) {
    const std::size_t at = kw(s.w, 0, "ip") ? 3 : 1;
    if (block_proto_ != MgmtProto::radius) return not_modelled(at);
    if (word(s.w, at).empty()) return bad("missing VRF", at);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::group_vrf;
    v.proto = block_proto_;
    store(v.name, s.str(at));
    if (s.size() > at + 1) return unread_from(s, at + 1);
    return {};
}

/* " group G", " dnis|clid|ctype [if-avail|required] [accept-stop] [password TEXT]", " dnis bypass
 * NAME" under "aaa preauth". The password goes into its cell only. */
Verdict IosReader::preauth_child(MgmtStatement &st, const Statement &s) {
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    if (kw(s.w, 0, "group")) {
        if (s.size() < 2) return bad("missing server group", 1);
        v.kind = MgmtAaaKind::preauth_group;
        store(v.group, std::string(word(s.w, 1)));
        if (s.size() > 2) return unread_from(s, 2);
        return {};
    }
    const int32_t method = kw(s.w, 0, "dnis") ? 1 : kw(s.w, 0, "clid") ? 2 : kw(s.w, 0, "ctype") ? 3 : 0;
    if (method == 0) return other(st, s);
    if (method == 1 && kw(s.w, 1, "bypass")) {
        if (s.size() < 3) return bad("missing dnis group", 2);
        v.kind = MgmtAaaKind::preauth_bypass;
        store(v.name, std::string(word(s.w, 2)));
        if (s.size() > 3) return unread_from(s, 3);
        return {};
    }
    v.kind = MgmtAaaKind::preauth_method;
    v.method = method;
    ledger::stored();
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (kw(s.w, i, "if-avail")) {
            v.condition = 1;
        } else if (kw(s.w, i, "required")) {
            v.condition = 2;
        } else if (kw(s.w, i, "accept-stop")) {
            v.accept_stop = true;
        } else if (kw(s.w, i, "password")) {
            if (i + 1 >= s.size()) return bad("missing password", 1);
            v.password = std::string(word(s.w, i + 1));
            ++i;
        } else {
            return unread_from(s, i);
        }
    }
    return {};
}

/* "ppp authentication PROTOCOL... [if-needed] [LIST|default] [callin] [one-time] [optional]",
 * "ppp authorization|accounting [LIST|default]" under an interface: the interface's row of the
 * AAA interface table, one method configuration per statement. "if-needed", "one-time" and
 * "optional" have no place. */
Verdict IosReader::interface_ppp(MgmtStatement &st, const Statement &s) {
    bool found = false;
    const MgmtAaaFunc func = aaa_func(s, 1, found);
    if (!found) return other(st, s);
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    static constexpr std::string_view protocols[] = {"chap", "pap", "ms-chap", "ms-chap-v2", "eap"};
    std::string_view list_name = "default";
    std::size_t unread = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const std::string_view w = word(s.w, i);
        bool proto = false;
        for (std::string_view p : protocols) proto = proto || text::iequals(w, p);
        if (proto && func == MgmtAaaFunc::authentication) v.methods.emplace_back(w);
        else if (text::iequals(w, "callin")) v.call_in = true;
        else if (text::iequals(w, "if-needed") || text::iequals(w, "one-time") || text::iequals(w, "optional")) {
            if (unread == 0) unread = i;
        } else {
            list_name = w;
        }
    }
    if (func == MgmtAaaFunc::authentication && v.methods.empty()) return bad("missing protocol");
    v.kind = MgmtAaaKind::ppp;
    v.func = func;
    v.name = list_name;
    store(v.interface, s.src->interface);
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* ---- users -------------------------------------------------------------------------------------- */

/* Why a user's secret or password of type `enc` as written (`text`) has no place in the model
 * (nullptr: it has one). The model keeps a clear secret or password, an MD5 secret (type 5, and
 * an NX-OS "password 5" hashed with MD5: "$1$...") and a password in the reversible type 7; the
 * other hashes (IOS-XE types 8 and 9, IOS-XR type 10, an NX-OS "password 5" hashed with SHA-256:
 * "$5$...") would read as clear secrets, so the user is kept without them. */
const char *unplaced_user_secret(bool secret, int32_t enc, std::string_view text) {
    if (secret ? enc == 0 || enc == 5 : enc == 0 || enc == 7) return nullptr;
    if (!secret && enc == 5 && text.starts_with("$1$")) return nullptr;
    if (!secret)
        return enc == 5 && text.starts_with("$5$")
                   ? "not read: a password hashed with SHA-256 has no place in the model; the user is kept without it"
                   : "not read: a password of this type has no place in the model; the user is kept without it";
    switch (enc) {
    case 8:
        return "not read: a secret of type 8 has no place in the model; the user is kept without it";
    case 9:
        return "not read: a secret of type 9 has no place in the model; the user is kept without it";
    case 10:
        return "not read: a secret of type 10 has no place in the model; the user is kept without it";
    default:
        return "not read: a secret of this type has no place in the model; the user is kept without it";
    }
}

/* "secret [0|5|8|9|10] TEXT" or "password [0|5|7] TEXT" from word `at`: the user's secret (an MD5
 * digest for type 5) or password. A secret and an encrypted password are one word; a clear IOS
 * password may hold blanks and runs to the end of the statement, or to the NX-OS options that
 * follow it ("password 5 HASH role R", "password TEXT role R"): the role is read (it gives the
 * user's level), the expiry date has no place in the model (reported); so has a hash the model
 * has no format for (unplaced_user_secret()), the user kept without it. */
Verdict user_password(MgmtStatement &st, MgmtUser &u, const Statement &s, std::size_t at) {
    int32_t enc = 0;
    std::size_t t = at + 1;
    if (t + 1 < s.size() && number(word(s.w, t), 0, 10, enc)) ++t;
    if (t >= s.size()) return bad("missing password", 1);
    const bool secret = kw(s.w, at, "secret");
    std::size_t end = t + 1; /* one past the secret's last word */
    if (!secret && enc == 0)
        while (end < s.size() && !kw(s.w, end, "role") && !kw(s.w, end, "expire")) ++end;
    if (const char *why = unplaced_user_secret(secret, enc, text::unquote(s.w[t]))) {
        report(st, s, bad(why, at + 1));
    } else {
        const char *first = s.w[t].data(), *last = s.w[end - 1].data() + s.w[end - 1].size();
        std::string field(text::unquote(std::string_view(first, static_cast<std::size_t>(last - first))));
        if (secret || enc == 5) { /* an NX-OS "password 5 $1$..." is the user's MD5 secret */
            u.md5 = enc == 5 ? 1 : 0;
            store(u.secret, std::move(field));
        } else {
            u.password_encryption = enc;
            store(u.password, std::move(field));
        }
    }
    while (end + 1 < s.size() && kw(s.w, end, "role")) {
        store_back(u.groups, s.str(end + 1));
        end += 2;
    }
    if (end >= s.size()) return {};
    if (kw(s.w, end, "expire")) return bad("a user's expiry date has no place in the model; not read");
    return bad("unreadable words after the password");
}

/* "username NAME [privilege N] [nopassword] [algorithm-type T] [secret [0|5|8|9] TEXT | password
 * [0|7] TEXT]"; IOS-XR writes the secret, the password and the user's groups on lines of their
 * own under "username NAME" (or "username NAME group G"); NX-OS gives a user's roles after the
 * password or on lines of their own ("username NAME role R"). Groups and roles give the user's
 * level once the file is read. The other options ("view", "autocommand", "access-class" ...)
 * have no place. */
Verdict IosReader::username(MgmtStatement &st, const Statement &s) {
    MgmtUser &u = st.form.emplace<MgmtUser>();
    if (s.size() < 2) return bad("missing name", 1);
    block_ = Block::username;
    block_user_ = s.str(1);
    u.make = true;
    store(u.name, s.str(1));
    std::size_t unread = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        int32_t n = 0;
        if (kw(s.w, i, "privilege")) {
            if (!number(word(s.w, i + 1), 0, 15, n)) return bad("bad privilege level", 1);
            store(u.privilege, n);
            ++i;
        } else if (kw(s.w, i, "secret") || kw(s.w, i, "password")) {
            report(st, s, user_password(st, u, s, i));
            break;
        } else if (kw(s.w, i, "nopassword")) {
            continue;
        } else if (kw(s.w, i, "algorithm-type") && i + 1 < s.size()) {
            ++i; /* how the secret that follows was hashed */
        } else if ((kw(s.w, i, "role") || kw(s.w, i, "group")) && i + 1 < s.size()) {
            store_back(u.groups, s.str(++i));
        } else if (unread == 0) {
            unread = i;
        }
    }
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* "no username NAME [...]": the user an earlier statement made is removed, whatever else the
 * statement names, but for NX-OS "no username NAME role R", which takes that role away from the
 * user. */
Verdict IosReader::no_username(MgmtStatement &st, const Statement &s) {
    if (s.size() < 3) return bad("missing name");
    MgmtUser &u = st.form.emplace<MgmtUser>();
    u.remove = true;
    if (kw(s.w, 3, "role") && s.size() == 5) u.groups.push_back(s.str(4));
    store(u.name, s.str(2));
    return {};
}

/* "no radius-server|tacacs-server host A [...]": that host removed. The other "no" forms of the
 * server settings are not applied. */
Verdict IosReader::no_server(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 2, "host")) return bad(mgmtread::kNoFormNotApplied, keywords(s, 3));
    if (s.size() < 4) return bad("missing host", 3);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.proto = kw(s.w, 1, "radius-server") ? MgmtProto::radius : MgmtProto::tacacs;
    v.kind = MgmtServerKind::host_removal;
    store(v.name, s.str(3));
    return {};
}

/* "no radius|tacacs server NAME": the server an earlier "radius|tacacs server NAME" block gave,
 * removed by its address. A name no block read before it removes nothing: reported. */
Verdict IosReader::no_named_server(MgmtStatement &st, const Statement &s) {
    if (s.size() < 4) return bad("missing server name", 3);
    const bool radius = kw(s.w, 1, "radius");
    auto &named = named_hosts_[radius ? 1 : 0];
    const auto found = named.find(s.str(3));
    if (found == named.end()) return bad("removes nothing: no server of that name was read before it", 4);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.proto = radius ? MgmtProto::radius : MgmtProto::tacacs;
    v.kind = MgmtServerKind::host_removal;
    store(v.name, found->second);
    named.erase(found);
    if (s.size() > 4) return unread_from(s, 4);
    return {};
}

/* "no aaa authentication|authorization|accounting TYPE [LEVEL] LIST [...]": the method list an
 * earlier statement made, removed; NX-OS "no aaa accounting default ...": the default list.
 * Other "no aaa" settings are not applied. */
Verdict IosReader::no_method_list(MgmtStatement &st, const Statement &s) {
    bool found = false;
    const MgmtAaaFunc func = aaa_func(s, 2, found);
    const std::string_view type = word(s.w, 3);
    /* the settings of the login dialogue and of accounting, and the traffic rules: no lists */
    static constexpr std::string_view kSettings[] = {"banner",          "fail-message",
                                                     "password-prompt", "username-prompt",
                                                     "attempts",        "rejected",
                                                     "suppress",        "delay-start",
                                                     "nested",          "send",
                                                     "update",          "session-duration",
                                                     "jitter",          "redundancy",
                                                     "resource",        "gigawords",
                                                     "include",         "exclude",
                                                     "match",           "policy",
                                                     "console",         "config-commands",
                                                     "reverse-access",  "password-maxlength"};
    static constexpr std::string_view kListSettings[] = {"privilege-mode", "error-enable", "ascii-authentication", "mschap",
                                                         "mschapv2",       "chap",         "guarantee-first"};
    bool setting = type.empty();
    for (std::string_view k : kSettings) setting = setting || text::iequals(type, k);
    for (std::string_view k : kListSettings) setting = setting || text::iequals(word(s.w, 4), k);
    if (!found || setting) return bad(mgmtread::kNoFormNotApplied, keywords(s, 4));
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    v.kind = MgmtAaaKind::method_list_removal;
    v.func = func;
    std::size_t i = 4;
    if (func == MgmtAaaFunc::accounting && text::iequals(type, "default") &&
        (kw(s.w, 4, "group") || kw(s.w, 4, "local") || s.size() == 4)) {
        v.name = "default";
    } else {
        v.type = type;
        if (text::iequals(v.type, "commands") && s.size() > 5 && command_levels(word(s.w, 4)))
            v.type.append(" ").append(word(s.w, i++));
        if (word(s.w, i).empty()) return bad("missing method list", 4);
        v.name = word(s.w, i);
    }
    ledger::stored();
    return {};
}

/* " secret [0|5|8|9|10] TEXT", " password [0|7] TEXT", " group NAME" under an IOS-XR "username
 * NAME": the secret and password go into the user's cells only; the user's groups give its
 * level once the file is read. */
Verdict IosReader::username_child(MgmtStatement &st, const Statement &s) {
    if (kw(s.w, 0, "no") && kw(s.w, 1, "group")) {
        /* " no group G": the user leaves that group */
        if (s.size() < 3) return bad("missing group", 2);
        MgmtUser &u = st.form.emplace<MgmtUser>();
        u.remove = true;
        u.name = block_user_;
        store_back(u.groups, s.str(2));
        return {};
    }
    if (kw(s.w, 0, "group")) {
        if (s.size() < 2) return bad("missing group", 1);
        MgmtUser &u = st.form.emplace<MgmtUser>();
        u.make = true;
        u.name = block_user_;
        store_back(u.groups, s.str(1));
        if (s.size() > 2) return unread_from(s, 2);
        return {};
    }
    if (!kw(s.w, 0, "secret") && !kw(s.w, 0, "password")) return other(st, s);
    MgmtUser &u = st.form.emplace<MgmtUser>();
    u.make = true;
    u.name = block_user_;
    return user_password(st, u, s, 0);
}

/* "taskgroup NAME" / "usergroup NAME": an IOS-XR task or user group, filled by the lines under it. */
Verdict IosReader::group_begin(MgmtStatement &st, const Statement &s) {
    block_ = Block::unread;
    const bool task = kw(s.w, 0, "taskgroup");
    if (s.size() < 2) return bad("missing group name", 1);
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    block_ = task ? Block::task_group : Block::user_group;
    v.kind = task ? MgmtAaaKind::task_group : MgmtAaaKind::user_group;
    store(v.name, s.str(1));
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* Under a task group: " task read|write|execute|debug ID", " inherit taskgroup NAME",
 * " description TEXT"; under a user group: " taskgroup NAME", " inherit usergroup NAME",
 * " description TEXT". */
Verdict IosReader::group_child(MgmtStatement &st, const Statement &s) {
    const bool task = block_ == Block::task_group;
    if (kw(s.w, 0, "description")) {
        if (s.size() < 2) return bad("missing description", 1);
        MgmtAaa &v = st.form.emplace<MgmtAaa>();
        v.kind = MgmtAaaKind::group_description;
        store(v.name, s.rest(1));
    } else if (kw(s.w, 0, "inherit")) {
        if (!kw(s.w, 1, task ? "taskgroup" : "usergroup") || s.size() < 3) return bad("missing group name");
        MgmtAaa &v = st.form.emplace<MgmtAaa>();
        v.kind = MgmtAaaKind::group_inherit;
        store(v.name, s.str(2));
        if (s.size() > 3) return unread_from(s, 3);
    } else if (task && kw(s.w, 0, "task")) {
        static constexpr std::string_view types[] = {"read", "write", "execute", "debug"};
        int32_t type = -1;
        for (int32_t i = 0; i < 4; ++i)
            if (kw(s.w, 1, types[i])) type = i;
        if (type < 0 || s.size() < 3) return bad("bad task");
        MgmtAaa &v = st.form.emplace<MgmtAaa>();
        v.kind = MgmtAaaKind::group_task;
        v.method = type;
        store(v.name, s.str(2));
        if (s.size() > 3) return unread_from(s, 3);
    } else if (!task && kw(s.w, 0, "taskgroup")) {
        if (s.size() < 2) return bad("missing group name", 1);
        MgmtAaa &v = st.form.emplace<MgmtAaa>();
        v.kind = MgmtAaaKind::group_task_group;
        store(v.name, s.str(1));
        if (s.size() > 2) return unread_from(s, 2);
    } else {
        return bad("not read", 1);
    }
    return {};
}

/* "aaa default-taskgroup NAME" */
Verdict IosReader::aaa_default_task_group(MgmtStatement &st, const Statement &s) {
    if (s.size() < 3) return bad("missing group name");
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    v.kind = MgmtAaaKind::default_task_group;
    store(v.name, s.str(2));
    if (s.size() > 3) return unread_from(s, 3);
    return {};
}

/* "enable secret [level N] [0|5|8|9] TEXT", "enable password [level N] [0|7] TEXT" (a secret of
 * type 8 or 9 is reported, not kept) */
Verdict IosReader::enable(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 1, "secret") && !kw(s.w, 1, "password")) return other(st, s);
    MgmtEnable &v = st.form.emplace<MgmtEnable>();
    std::size_t i = 2;
    if (kw(s.w, i, "level")) {
        if (!number(word(s.w, i + 1), 0, 15, v.level)) return bad("bad level");
        i += 2;
    }
    if (i + 1 < s.size() && number(word(s.w, i), 0, 9, v.encryption)) ++i;
    if (i >= s.size()) return bad("missing password");
    const bool secret = kw(s.w, 1, "secret");
    v.type = secret ? 1 : 0;
    /* The model keeps a secret in the clear or as an MD5 hash (type 5); the PBKDF2 and scrypt
     * hashes IOS-XE writes (types 8 and 9) and the others have no place. */
    if (secret && v.encryption != 0 && v.encryption != 5) {
        return bad(v.encryption == 8   ? "not read: an enable secret of type 8 has no place in the model"
                   : v.encryption == 9 ? "not read: an enable secret of type 9 has no place in the model"
                                       : "not read: an enable secret of this type has no place in the model");
    }
    v.make = true;
    v.encrypted = v.encryption != 0;
    store(v.text, s.rest(i));
    return {};
}

/* "no enable secret|password [level N] [...]": the secret or password of that level (15 when
 * none is named) removed. */
Verdict IosReader::no_enable(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 2, "secret") && !kw(s.w, 2, "password")) return bad(mgmtread::kNoFormNotApplied, 3);
    MgmtEnable &v = st.form.emplace<MgmtEnable>();
    if (kw(s.w, 3, "level") && !number(word(s.w, 4), 0, 15, v.level)) return bad("bad level", 3);
    v.type = kw(s.w, 2, "secret") ? 1 : 0;
    store(v.remove, true);
    return {};
}

/* ---- RADIUS and TACACS+ servers ------------------------------------------------------------------ */

/* The options after "radius-server|tacacs-server host A": ports, timeout, retransmit count,
 * RADIUS "non-standard" and the key (the last word of an IOS statement; NX-OS writes options
 * after an encrypted or quoted key). The TACACS+ host has no accounting port nor retransmit count. */
Verdict host_options(MgmtServer &v, const Statement &s) {
    const bool radius = v.proto == MgmtProto::radius;
    std::size_t unread = 0;
    for (std::size_t i = 3; i < s.size(); ++i) {
        int32_t n = 0;
        if (kw(s.w, i, "key")) {
            std::size_t end = 0;
            store(v.key, key_text(s, i + 1, end));
            if (v.key->empty()) return bad("missing key");
            i = end - 1;
        } else if (radius && kw(s.w, i, "non-standard")) {
            store(v.non_standard, true);
        } else if (number(word(s.w, i + 1), 0, 65535, n) && (kw(s.w, i, "auth-port") || kw(s.w, i, "port"))) {
            store(v.auth_port, n);
            ++i;
        } else if (radius && number(word(s.w, i + 1), 0, 65535, n) && kw(s.w, i, "acct-port")) {
            store(v.acct_port, n);
            ++i;
        } else if (number(word(s.w, i + 1), 1, 1000, n) && kw(s.w, i, "timeout")) {
            store(v.timeout, n);
            ++i;
        } else if (radius && number(word(s.w, i + 1), 0, 100, n) && kw(s.w, i, "retransmit")) {
            store(v.retransmit, n);
            ++i;
        } else if (unread == 0) {
            unread = i;
        }
    }
    /* a RADIUS host's further names ("alias NAME...") have a place that no reader fills */
    if (unread != 0 && radius && kw(s.w, unread, "alias")) return bad(text::kNotReadYet, unread + 1);
    return unread != 0 ? unread_from(s, unread) : Verdict();
}

/* "radius-server|tacacs-server host A ...": a host of the server configuration; IOS-XR writes
 * the host's key and timeout under it. */
Verdict IosReader::server_host(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.proto = kw(s.w, 0, "radius-server") ? MgmtProto::radius : MgmtProto::tacacs;
    if (s.size() < 3) return bad("missing host");
    v.kind = MgmtServerKind::host;
    store(v.name, s.str(2));
    block_ = Block::server_host;
    block_proto_ = v.proto;
    return host_options(v, s);
}

/* "radius-server|tacacs-server key [0|7] TEXT" and "... timeout|retransmit|deadtime N" of the
 * server configuration (the last two RADIUS only). */
Verdict IosReader::server_globals(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.proto = kw(s.w, 0, "radius-server") ? MgmtProto::radius : MgmtProto::tacacs;
    const bool radius = v.proto == MgmtProto::radius;
    v.kind = MgmtServerKind::globals;
    int32_t n = 0;
    if (kw(s.w, 1, "key")) {
        std::size_t end = 0;
        std::string key = key_text(s, 2, end);
        if (key.empty()) return bad("missing key");
        store(v.key, std::move(key));
        /* a RADIUS key's `number`: the digit key_text stepped over, how the key is written (0:
         * none given); the TACACS+ configuration has no place for it */
        if (int32_t digit = 0; radius && s.size() > 3 && number(word(s.w, 2), 0, 7, digit)) v.number = digit;
        if (end < s.size()) return unread_from(s, end);
        return {};
    }
    if (kw(s.w, 1, "timeout")) {
        if (!number(word(s.w, 2), 1, 1000, n)) return bad("bad timeout");
        store(v.timeout, n);
    } else if (radius && kw(s.w, 1, "retransmit")) {
        if (!number(word(s.w, 2), 0, 100, n)) return bad("bad retransmit count");
        store(v.retransmit, n);
    } else if (radius && kw(s.w, 1, "deadtime")) {
        if (!number(word(s.w, 2), 0, 1440, n)) return bad("bad deadtime");
        store(v.deadtime, n);
    } else {
        st.form = std::monostate{};
        return other(st, s);
    }
    if (s.size() > 3) return unread_from(s, 3);
    return {};
}

/* "radius-server host ...", "radius-server key|timeout|retransmit|deadtime ...", "radius-server
 * vsa send [accounting|authentication]", "radius-server optional-passwords", "radius-server
 * dead-criteria [time SECONDS] [tries N]"; the others ("attribute", "source-ports", "load-balance"
 * ...) have no place. */
Verdict IosReader::radius(MgmtStatement &st, const Statement &s) {
    if (kw(s.w, 1, "host")) return server_host(st, s);
    if (!kw(s.w, 1, "vsa") && !kw(s.w, 1, "optional-passwords") && !kw(s.w, 1, "dead-criteria")) return server_globals(st, s);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.proto = MgmtProto::radius;
    if (kw(s.w, 1, "vsa")) {
        if (!kw(s.w, 2, "send")) return other(st, s);
        /* both modes when neither is named */
        v.kind = MgmtServerKind::vsa;
        v.number = kw(s.w, 3, "accounting") ? 1 : kw(s.w, 3, "authentication") ? 2 : 3;
        ledger::stored();
        if (s.size() > (v.number == 3 ? 3u : 4u)) return unread_from(s, v.number == 3 ? 3 : 4);
    } else if (kw(s.w, 1, "optional-passwords")) {
        v.kind = MgmtServerKind::optional_passwords;
        ledger::stored();
        if (s.size() > 2) return unread_from(s, 2);
    } else {
        v.kind = MgmtServerKind::dead_criteria;
        for (std::size_t i = 2; i < s.size(); i += 2) {
            int32_t n = 0;
            if (!number(word(s.w, i + 1), 1, 120, n)) return bad("bad dead criteria");
            if (kw(s.w, i, "time")) store(v.dead_time, n);
            else if (kw(s.w, i, "tries")) store(v.dead_tries, n);
            else return unread_from(s, i);
        }
        if (!v.dead_time && !v.dead_tries) ledger::stored(); /* the criteria's own values */
    }
    return {};
}

/* "tacacs-server host ...", "tacacs-server key|timeout ...", "tacacs-server directed-request
 * [restricted] [no-truncate]"; the others have no place. */
Verdict IosReader::tacacs(MgmtStatement &st, const Statement &s) {
    if (kw(s.w, 1, "host")) return server_host(st, s);
    if (!kw(s.w, 1, "directed-request")) return server_globals(st, s);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.proto = MgmtProto::tacacs;
    std::size_t next = 2;
    bool restricted = false, no_truncate = false;
    for (; next < s.size(); ++next) {
        if (kw(s.w, next, "restricted")) restricted = true;
        else if (kw(s.w, next, "no-truncate")) no_truncate = true;
        else break;
    }
    /* the plain form and "restricted" alone keep the model's default */
    v.kind = MgmtServerKind::directed_request;
    v.number = no_truncate ? (restricted ? 3 : 1) : 2;
    ledger::stored();
    if (s.size() > next) return unread_from(s, next);
    return {};
}

/* "no tacacs-server directed-request": the whole name goes to the first server */
Verdict IosReader::no_directed_request(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::directed_request;
    v.proto = MgmtProto::tacacs;
    store(v.number, 0);
    if (s.size() > 3) return unread_from(s, 3);
    return {};
}

/* "radius server NAME" / "tacacs server NAME" (IOS 15, IOS-XE): a server given by name, its
 * address, key, ports, timeout and retransmit count on the lines under it. The server is kept by
 * its IPv4 address, as the servers of the older forms: a block that gives none is reported with
 * each of its lines. */
Verdict IosReader::named_server(MgmtStatement &st, const Statement &s) {
    block_ = Block::unread;
    if (s.size() < 3) return bad("missing server name");
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::named_host;
    v.proto = kw(s.w, 0, "radius") ? MgmtProto::radius : MgmtProto::tacacs;
    store(v.name, s.str(2));
    block_ = Block::named_server;
    block_proto_ = v.proto;
    named_st_ = &st;
    named_lines_.clear();
    if (s.size() > 3) return unread_from(s, 3);
    return {};
}

/* " address ipv4 A" (RADIUS: "[auth-port N] [acct-port N]") */
Verdict IosReader::named_address(MgmtStatement &st, const Statement &s) {
    MgmtServer &h = std::get<MgmtServer>(named_st_->form);
    if (uint32_t addr = 0; !parse_ipv4(word(s.w, 2), addr)) return bad("bad address", 2);
    store(h.host, s.str(2));
    named_lines_.push_back(&st);
    for (std::size_t i = 3; i < s.size(); i += 2) {
        int32_t n = 0;
        const bool radius = h.proto == MgmtProto::radius;
        if (radius && kw(s.w, i, "auth-port") && number(word(s.w, i + 1), 0, 65535, n)) store(h.auth_port, n);
        else if (radius && kw(s.w, i, "acct-port") && number(word(s.w, i + 1), 0, 65535, n)) store(h.acct_port, n);
        else return unread_from(s, i);
    }
    return {};
}

/* " key [0|6|7] TEXT": into the server's key cell only */
Verdict IosReader::named_key(MgmtStatement &st, const Statement &s) {
    MgmtServer &h = std::get<MgmtServer>(named_st_->form);
    std::size_t end = 0;
    std::string key = key_text(s, 1, end);
    if (key.empty()) return bad("missing key", 1);
    store(h.key, std::move(key));
    named_lines_.push_back(&st);
    if (end < s.size()) return unread_from(s, end);
    return {};
}

/* " timeout SECONDS", RADIUS " retransmit N", TACACS+ " port N" */
Verdict IosReader::named_number(MgmtStatement &st, const Statement &s) {
    MgmtServer &h = std::get<MgmtServer>(named_st_->form);
    const bool radius = h.proto == MgmtProto::radius;
    int32_t n = 0;
    if (kw(s.w, 0, "timeout")) {
        if (!number(word(s.w, 1), 1, 1000, n)) return bad("bad timeout", 1);
        store(h.timeout, n);
    } else if (radius && kw(s.w, 0, "retransmit")) {
        if (!number(word(s.w, 1), 0, 100, n)) return bad("bad retransmit count", 1);
        store(h.retransmit, n);
    } else if (!radius && kw(s.w, 0, "port")) {
        if (!number(word(s.w, 1), 1, 65535, n)) return bad("bad port", 1);
        store(h.auth_port, n);
    } else {
        return other_setting(st, s);
    }
    named_lines_.push_back(&st);
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* Reports a block whose header and lines stored into a form the block leaves incomplete: nothing
 * of it reaches the records. */
void block_not_read(MgmtStatement &head, std::string key, const char *reason, std::vector<MgmtStatement *> &lines) {
    head.issues.push_back(MgmtIssue{std::move(key), reason, head.src->line});
    ledger::reported(head.src->line);
    head.form = std::monostate{};
    for (MgmtStatement *line : lines) {
        std::vector<std::string_view> words;
        text::split_words(line->src->text, words);
        line->issues.push_back(MgmtIssue{rtrrec::leading_words(words, 1), mgmtread::kBlockNotRead, line->src->line});
        ledger::reported(line->src->line);
        line->form = std::monostate{};
    }
    lines.clear();
}

void IosReader::block_end() {
    /* A method list needs a method (an accounting list may give "none" instead): a list without
     * one ("aaa authentication enable implicit-user") is a setting the model has no place for. */
    if (MgmtStatement *list = std::exchange(list_st_, nullptr); list != nullptr) {
        if (const MgmtAaa *v = list->get<MgmtAaa>();
            v != nullptr && v->methods.empty() && !(v->func == MgmtAaaFunc::accounting && v->notice)) {
            std::vector<std::string_view> words;
            text::split_words(list->src->text, words);
            block_not_read(*list, rtrrec::leading_words(words, 4), text::kNotModelled, list_lines_);
        }
    }
    if (named_st_ == nullptr) return;
    MgmtStatement &head = *named_st_;
    named_st_ = nullptr;
    MgmtServer *h = std::get_if<MgmtServer>(&head.form);
    if (h == nullptr) return;
    /* A block entered again changes the server an earlier block of the name made: its address,
     * unless this block gives a new one, and the settings this block gives. */
    auto &named = named_hosts_[h->proto == MgmtProto::radius ? 1 : 0];
    if (const auto before = named.find(h->name); before != named.end()) {
        h->replaces = before->second;
        if (h->host.empty()) h->host = before->second;
    }
    if (!h->host.empty()) {
        named[h->name] = h->host;
        return;
    }
    /* No IPv4 address: nothing of the server reaches the records. */
    block_not_read(head, std::string(h->proto == MgmtProto::radius ? "radius server " : "tacacs server ") + h->name,
                   "not read: the server has no IPv4 address", named_lines_);
}

/* The servers a group names by name ("server name NAME") are the "radius|tacacs server NAME"
 * blocks of the file, wherever they stand (a block entered again adds to what the earlier ones
 * gave): a member takes its server's address, ports, timeout and retransmit count. A name the
 * file gives no server with an IPv4 address is reported. */
void IosReader::finish(MgmtIr &ir) {
    block_end();
    std::unordered_map<std::string, MgmtServer> named[2];
    for (const MgmtStatement &st : ir.statements) {
        const MgmtServer *v = st.get<MgmtServer>();
        if (v == nullptr || v->kind != MgmtServerKind::named_host) continue;
        const auto [at, added] = named[v->proto == MgmtProto::radius ? 1 : 0].try_emplace(v->name, *v);
        if (added) continue;
        MgmtServer &merged = at->second;
        merged.host = v->host;
        for (auto field : {&MgmtServer::auth_port, &MgmtServer::acct_port, &MgmtServer::timeout, &MgmtServer::retransmit})
            if (v->*field) merged.*field = v->*field;
    }
    for (MgmtStatement &st : ir.statements) {
        MgmtServer *v = std::get_if<MgmtServer>(&st.form);
        if (v == nullptr || v->host.empty() ||
            (v->kind != MgmtServerKind::group_member && v->kind != MgmtServerKind::group_member_removal))
            continue;
        const auto &servers = named[v->proto == MgmtProto::radius ? 1 : 0];
        const auto found = servers.find(v->host);
        if (found == servers.end()) {
            st.issues.push_back(
                MgmtIssue{"server name " + v->host, "not read: no server of that name with an IPv4 address", st.src->line});
            ledger::reported(st.src->line);
            st.form = std::monostate{};
            continue;
        }
        const MgmtServer &server = found->second;
        v->has_address = parse_ipv4(server.host, v->address);
        if (v->proto == MgmtProto::tacacs) v->name = server.host;
        if (server.auth_port) v->auth_port = server.auth_port;
        if (server.acct_port) v->acct_port = server.acct_port;
        if (server.timeout) v->timeout = server.timeout;
        if (server.retransmit) v->retransmit = server.retransmit;
        ledger::read(st.src->line);
    }
}

/* "ip radius source-interface I [vrf V]", "ip tacacs source-interface I [vrf V]": the interface,
 * whichever VRF it is in */
Verdict IosReader::source_interface(MgmtStatement &st, const Statement &s) {
    if (s.size() < 4) return bad("missing interface", 3);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    std::size_t end = 3;
    while (end < s.size() && !kw(s.w, end, "vrf")) ++end;
    std::string name(word(s.w, 3));
    for (std::size_t i = 4; i < end; ++i) name.append(" ").append(word(s.w, i));
    v.kind = MgmtServerKind::source_interface;
    v.proto = kw(s.w, 1, "radius") ? MgmtProto::radius : MgmtProto::tacacs;
    store(v.name, canonical_intf_name(name, Vendor::cisco));
    return {};
}

/* ---- DNS ------------------------------------------------------------------------------------------ */

/* "ip domain list|domain-list [vrf V] NAME", "ip name-server [vrf V] A [B ...]"; IOS-XR's "domain
 * list NAME", "domain name-server A" and "domain vrf V ..." (the same in a VRF). The DNS record
 * has no VRF and no IPv6 servers: they are reported, the rest read. */
Verdict IosReader::dns(MgmtStatement &st, const Statement &s) {
    const bool ip = kw(s.w, 0, "ip");
    std::size_t k = 1, vrf = 0; /* the statement's keyword; the "vrf" word */
    if (!ip && kw(s.w, 1, "vrf") && s.size() > 3) vrf = 1, k = 3;
    bool servers = false;
    std::size_t values = 0;
    if (ip && kw(s.w, 1, "domain") && kw(s.w, 2, "list")) values = 3;
    else if (ip && kw(s.w, 1, "domain-list")) values = 2;
    else if (!ip && kw(s.w, k, "list")) values = k + 1;
    else if (kw(s.w, k, "name-server")) servers = true, values = k + 1;
    else return other(st, s);
    if (ip && kw(s.w, values, "vrf") && s.size() > values + 2) vrf = values, values += 2;
    if (s.size() <= values) return bad(servers ? "missing address" : "missing name", keywords(s));
    MgmtDns &v = st.form.emplace<MgmtDns>();
    if (servers) {
        v.kind = MgmtDnsKind::name_servers;
        bool unread = false;
        for (std::size_t i = values; i < s.size(); ++i) {
            if (kw(s.w, i, "use-vrf")) { /* NX-OS: the VRF the servers are reached in */
                vrf = i;
                break;
            }
            if (uint32_t addr = 0; parse_ipv4(word(s.w, i), addr)) store_back(v.words, s.str(i));
            else unread = true;
        }
        if (unread) report(st, s, bad("IPv6 or named servers not read: the model keeps IPv4 name servers only", keywords(s)));
    } else {
        v.kind = MgmtDnsKind::domain;
        store(v.name, s.str(values));
        if (s.size() > values + 1) report(st, s, unread_from(s, values + 1));
    }
    return vrf != 0 ? unread_from(s, vrf) : Verdict();
}

/* "no ip name-server [vrf V] [A ...]": the servers named removed, all of them when none is named.
 * A VRF's servers have no place (reported). */
Verdict IosReader::no_name_server(MgmtStatement &st, const Statement &s) {
    if (kw(s.w, 3, "vrf")) return bad("not read: the model has no place for a VRF's name servers", 4);
    MgmtDns &v = st.form.emplace<MgmtDns>();
    v.kind = MgmtDnsKind::name_server_removal;
    for (std::size_t i = 3; i < s.size(); ++i) v.words.push_back(s.str(i));
    ledger::stored();
    return {};
}

/* ---- Kerberos --------------------------------------------------------------------------------------- */

using KerberosHandler = Verdict (*)(MgmtKerberos &, const Statement &);

struct KerberosRow {
    const char *pattern;
    KerberosHandler read;
};

/* The "kerberos" statements by their words; each makes the Kerberos settings. The last row
 * reports the others ("kerberos srvtab remote", fetched from a host, has no cell). */
constexpr KerberosRow kKerberosRows[] = {
    {"kerberos local-realm",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         if (s.size() < 3) return bad("missing realm");
         v.kind = MgmtKerberosKind::local_realm;
         store(v.realm, s.str(2));
         return words_from(s, 3);
     }},
    {"kerberos server",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         int32_t port = 0;
         if (s.size() < 4) return bad("missing realm or host");
         if (s.size() > 4 && !number(word(s.w, 4), 1, 65535, port)) return bad("bad port");
         v.kind = MgmtKerberosKind::server;
         v.realm = s.str(2);
         store(v.host, s.str(3));
         if (s.size() > 4) v.port = port;
         return words_from(s, 5);
     }},
    {"kerberos realm",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         if (s.size() < 4) return bad("missing domain or realm");
         v.kind = MgmtKerberosKind::realm;
         v.host = s.str(2);
         store(v.realm, s.str(3));
         return words_from(s, 4);
     }},
    {"kerberos credentials forward",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         v.kind = MgmtKerberosKind::credentials_forward;
         ledger::stored();
         return words_from(s, 3);
     }},
    {"kerberos clients mandatory",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         v.kind = MgmtKerberosKind::clients_mandatory;
         ledger::stored();
         return words_from(s, 3);
     }},
    {"kerberos instance map",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         if (s.size() < 5 || !number(word(s.w, 4), 0, 15, v.number)) return bad("bad instance mapping", 3);
         v.kind = MgmtKerberosKind::instance_map;
         store(v.host, s.str(3));
         return words_from(s, 5);
     }},
    {"kerberos preauth",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         if (kw(s.w, 2, "encrypted-unix-timestamp")) v.number = 1;
         else if (kw(s.w, 2, "encrypted-kerberos-timestamp")) v.number = 2;
         else if (!kw(s.w, 2, "none") && s.size() != 2) return bad("unknown preauthentication");
         v.kind = MgmtKerberosKind::preauth;
         ledger::stored();
         return words_from(s, 3);
     }},
    {"kerberos srvtab entry",
     [](MgmtKerberos &v, const Statement &s) -> Verdict {
         if (s.size() < 10) return bad("missing srvtab fields", 3);
         for (std::size_t i = 0; i < 5; ++i)
             if (!unumber(word(s.w, 4 + i), v.fields[i])) return bad("bad srvtab number", 3);
         v.kind = MgmtKerberosKind::srvtab;
         v.host = s.str(3);
         store(v.key, s.str(9));
         return {};
     }},
    {"kerberos", [](MgmtKerberos &, const Statement &) -> Verdict { return not_modelled(3); }},
};

/* "kerberos local-realm R", "kerberos server R HOST [PORT]", "kerberos realm DOMAIN R",
 * "kerberos credentials forward", "kerberos clients mandatory", "kerberos instance map I LEVEL",
 * "kerberos preauth encrypted-unix-timestamp|encrypted-kerberos-timestamp|none", "kerberos srvtab
 * entry PRINCIPAL TYPE TIMESTAMP KEY-VERSION KEY-TYPE KEY-LENGTH KEYTAB". The encrypted keytab is
 * a secret: it goes into its cell only, and a message names the statement's keywords only. */
Verdict IosReader::kerberos(MgmtStatement &st, const Statement &s) {
    MgmtKerberos &v = st.form.emplace<MgmtKerberos>();
    std::size_t matched = 0;
    if (const KerberosRow *row =
            text::find_row(std::span<const KerberosRow>(kKerberosRows), std::span<const std::string_view>(s.w), matched))
        return row->read(v, s);
    return text::kNotTaken;
}

/* "key config-key 1 TEXT" (not "key config-key password-encrypt", the master key): the Kerberos
 * private DES key */
Verdict IosReader::des_key(MgmtStatement &st, const Statement &s) {
    if (s.size() < 4) return bad("missing key", 3);
    MgmtKerberos &v = st.form.emplace<MgmtKerberos>();
    v.kind = MgmtKerberosKind::des_key;
    store(v.key, s.rest(3));
    return {};
}

/* ---- a firewall's own forms ----------------------------------------------------------------- */

/* "aaa-server NAME protocol radius|tacacs+": a server group, its settings under it; "aaa-server
 * NAME [(IF)] host ADDR [KEY] [timeout N]": a server of the group, with "key", "timeout",
 * "authentication-port" and "accounting-port" indented under it. */
Verdict IosReader::fw_aaa_server(MgmtStatement &st, const Statement &s) {
    block_ = Block::unread;
    if (s.size() < 3) return bad("missing group name");
    const std::string name = s.str(1);
    if (kw(s.w, 2, "protocol")) {
        const bool radius = kw(s.w, 3, "radius");
        if (!radius && !kw(s.w, 3, "tacacs+")) return not_modelled(4);
        /* a group named again (as a configlet does) is the same group; the firewall refuses
         * another protocol for it */
        bool known_group = false;
        for (const auto &[known, is_radius] : aaa_protocols_) {
            if (known != name) continue;
            if (is_radius != radius) return bad("not read: the group has another protocol; the firewall refuses it", 4);
            known_group = true;
        }
        if (!known_group) aaa_protocols_.emplace_back(name, radius);
        MgmtServer &v = st.form.emplace<MgmtServer>();
        v.kind = MgmtServerKind::group;
        v.proto = radius ? MgmtProto::radius : MgmtProto::tacacs;
        store(v.name, name);
        block_ = Block::firewall_group;
        block_proto_ = v.proto;
        if (s.size() > 4) return unread_from(s, 4);
        return {};
    }
    std::size_t i = 2;
    if (word(s.w, i).size() > 1 && word(s.w, i).front() == '(') ++i; /* "(inside)" */
    if (!kw(s.w, i, "host")) return not_modelled(3);                 /* "max-failed-attempts", "deadtime", ... of the group */
    MgmtServer &v = st.form.emplace<MgmtServer>();
    const auto group =
        std::find_if(aaa_protocols_.begin(), aaa_protocols_.end(), [&name](const auto &p) { return p.first == name; });
    if (!parse_ipv4(word(s.w, i + 1), v.address)) return bad("bad host address");
    if (group == aaa_protocols_.end()) return bad("server group without protocol");
    block_ = Block::server_host;
    block_proto_ = group->second ? MgmtProto::radius : MgmtProto::tacacs;
    v.kind = MgmtServerKind::firewall_host;
    v.proto = block_proto_;
    v.group = name;
    v.has_address = true;
    store(v.name, s.str(i + 1));
    std::size_t unread = 0;
    for (std::size_t k = i + 2; k < s.size(); ++k) {
        int32_t timeout = 0;
        if (kw(s.w, k, "timeout")) {
            if (!number(word(s.w, ++k), 1, 300, timeout)) return bad("bad timeout");
            store(v.timeout, timeout);
        } else if (!v.key && unread == 0) {
            store(v.key, s.str(k));
            if (v.key->empty()) v.key.reset();
        } else if (unread == 0) {
            unread = k;
        }
    }
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* A setting under a firewall's "aaa-server NAME protocol P": " reactivation-mode depletion
 * deadtime MINUTES" is the group's deadtime; the others ("max-failed-attempts",
 * "accounting-mode" ...) have no place. */
Verdict IosReader::fw_group_child(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 0, "reactivation-mode") || !kw(s.w, 1, "depletion") || !kw(s.w, 2, "deadtime")) return other_setting(st, s);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    int32_t minutes = 0;
    if (!number(word(s.w, 3), 0, 1440, minutes)) return bad("bad deadtime", 3);
    v.kind = MgmtServerKind::group_deadtime;
    v.proto = block_proto_;
    store(v.deadtime, minutes);
    if (s.size() > 4) return unread_from(s, 4);
    return {};
}

/* " key [0|7] TEXT" under a host: the key goes into its cell only. */
Verdict IosReader::host_key(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    std::size_t end = 0;
    std::string key = key_text(s, 1, end);
    if (key.empty()) return bad("missing key", 1);
    v.proto = block_proto_;
    v.kind = MgmtServerKind::host_key;
    store(v.key, std::move(key));
    if (end < s.size()) return unread_from(s, end);
    return {};
}

/* " timeout N", RADIUS " retransmit N", " auth-port|authentication-port N", " acct-port|
 * accounting-port N" under a host (a TACACS+ host has no ports here). */
Verdict IosReader::host_number(MgmtStatement &st, const Statement &s) {
    const bool radius = block_proto_ == MgmtProto::radius;
    MgmtServerKind kind = MgmtServerKind::begun;
    if (kw(s.w, 0, "timeout")) kind = MgmtServerKind::host_timeout;
    else if (radius && kw(s.w, 0, "retransmit")) kind = MgmtServerKind::host_retransmit;
    else if (radius && (kw(s.w, 0, "auth-port") || kw(s.w, 0, "authentication-port"))) kind = MgmtServerKind::host_auth_port;
    else if (radius && (kw(s.w, 0, "acct-port") || kw(s.w, 0, "accounting-port"))) kind = MgmtServerKind::host_acct_port;
    else return other_setting(st, s);
    MgmtServer &v = st.form.emplace<MgmtServer>();
    if (!number(word(s.w, 1), 0, 65535, v.number)) return bad("bad number", 1);
    v.proto = block_proto_;
    v.kind = kind;
    ledger::stored();
    if (s.size() > 2) return unread_from(s, 2);
    return {};
}

/* "aaa authentication ssh|telnet|http|serial|enable console GROUP [LOCAL]" and
 * "aaa authorization|accounting command|exec GROUP": a method list named after the access it
 * guards ("console" or "default"), whose methods are the server group ("group NAME") and the
 * local user database ("local"). Traffic rules ("match", "include", "exclude") and the other
 * settings have no place. */
Verdict IosReader::fw_aaa(MgmtStatement &st, const Statement &s) {
    if (kw(s.w, 2, "match") || kw(s.w, 2, "include") || kw(s.w, 2, "exclude")) return bad("traffic rule not read", 3);
    if (kw(s.w, 1, "authentication") && (kw(s.w, 2, "banner") || kw(s.w, 2, "fail-message"))) return aaa_text(st, s);
    static constexpr std::string_view kinds[] = {"ssh", "telnet", "http", "serial", "enable", "command", "exec"};
    if (std::none_of(std::begin(kinds), std::end(kinds), [&s](std::string_view k) { return kw(s.w, 2, k); })) return other(st, s);
    if (s.size() < 4) return bad("missing server group");
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    bool found = false;
    v.func = aaa_func(s, 1, found);
    std::size_t i = 3;
    const bool console = kw(s.w, i, "console");
    if (console) ++i;
    if (i >= s.size()) return bad("missing server group");
    v.kind = MgmtAaaKind::firewall_method_list;
    v.name = console ? "console" : "default";
    v.type = word(s.w, 2);
    ledger::stored();
    for (; i < s.size(); ++i) {
        if (kw(s.w, i, "LOCAL")) store_back(v.methods, std::string("local"));
        else if (kw(s.w, i, "authentication-server")) store_back(v.methods, std::string("group authentication-server"));
        else if (kw(s.w, i, "auto-enable")) report(st, s, unread_from(s, i));
        else store_back(v.methods, "group " + s.str(i));
    }
    return {};
}

/* "snmp-server host IF ADDR [community [0|8] TEXT] [version 1|2c|3 [USER]] [udp-port N] [poll|trap]" */
Verdict IosReader::fw_snmp_host(MgmtStatement &st, const Statement &s) {
    uint32_t addr = 0;
    if (s.size() < 4 || !parse_ipv4(word(s.w, 3), addr)) return bad("missing interface or host");
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    v.kind = MgmtSnmpKind::firewall_host;
    v.make_host = true;
    store(v.name, s.str(3));
    bool poll_only = false;
    std::size_t unread = 0;
    for (std::size_t i = 4; i < s.size(); ++i) {
        int32_t port = 0;
        if (kw(s.w, i, "community") && i + 1 < s.size()) {
            /* the digit says how the text is stored */
            if (i + 2 < s.size() && (kw(s.w, i + 1, "0") || kw(s.w, i + 1, "8"))) ++i;
            v.community = s.str(++i);
        } else if (kw(s.w, i, "version") && i + 1 < s.size()) {
            ++i;
            v.version = kw(s.w, i, "1") ? 0 : kw(s.w, i, "2c") ? 1 : 3;
            if (kw(s.w, i, "3") && i + 1 < s.size()) ++i; /* the SNMPv3 user name */
        } else if (kw(s.w, i, "udp-port") && number(word(s.w, i + 1), 0, 65535, port)) {
            v.udp_port = port;
            ++i;
        } else if (kw(s.w, i, "poll")) {
            poll_only = true;
        } else if (!kw(s.w, i, "trap") && unread == 0) {
            unread = i;
        }
    }
    v.all_traps = !poll_only;
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* "username NAME password TEXT [encrypted|pbkdf2|nt-encrypted] [privilege N]",
 * "username NAME nopassword [privilege N]"; "username NAME attributes" opens a block of per-user
 * settings the model has no place for. */
Verdict IosReader::fw_username(MgmtStatement &st, const Statement &s) {
    if (s.size() < 2) return bad("missing name", 1);
    if (kw(s.w, 2, "attributes")) return other_header(st, s);
    MgmtUser &u = st.form.emplace<MgmtUser>();
    u.make = true;
    store(u.name, s.str(1));
    std::size_t unread = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        int32_t n = 0;
        if (kw(s.w, i, "privilege")) {
            if (!number(word(s.w, i + 1), 0, 15, n)) return bad("bad privilege level", 1);
            store(u.privilege, n);
            ++i;
        } else if (kw(s.w, i, "password") && i + 1 < s.size()) {
            std::string value = s.str(++i);
            if (kw(s.w, i + 1, "pbkdf2") || kw(s.w, i + 1, "nt-encrypted")) {
                /* a hash the model has no format for would read as a clear secret */
                report(st, s,
                       bad(kw(s.w, i + 1, "pbkdf2")
                               ? "not read: a password hashed with PBKDF2 has no place in the model; the user is kept without it"
                               : "not read: an NT-hashed password has no place in the model; the user is kept without it",
                           3));
                ++i;
            } else if (kw(s.w, i + 1, "encrypted")) {
                /* the stored hash: the older "encrypted" form is an MD5 digest */
                u.md5 = 1;
                store(u.secret, std::move(value));
                ++i;
            } else {
                store(u.password, std::move(value));
            }
        } else if (!kw(s.w, i, "nopassword") && unread == 0) {
            unread = i;
        }
    }
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* "enable password TEXT [encrypted|pbkdf2] [level N]": the older "encrypted" form is an MD5
 * digest, which the model keeps; a PBKDF2 hash has no place (it would read as a clear password):
 * reported, as a user's is. */
Verdict IosReader::fw_enable(MgmtStatement &st, const Statement &s) {
    if (s.size() < 3) return bad("missing password");
    MgmtEnable &v = st.form.emplace<MgmtEnable>();
    bool hashed = false;
    std::size_t unread = 0;
    for (std::size_t i = 3; i < s.size(); ++i) {
        if (kw(s.w, i, "pbkdf2")) {
            st.form = std::monostate{};
            return bad("not read: an enable password hashed with PBKDF2 has no place in the model");
        }
        if (kw(s.w, i, "encrypted")) {
            hashed = true;
        } else if (kw(s.w, i, "level")) {
            if (!number(word(s.w, ++i), 0, 15, v.level)) return bad("bad level");
        } else if (unread == 0) {
            unread = i;
        }
    }
    v.make = true;
    v.encryption = hashed ? 5 : 0;
    v.encrypted = hashed;
    store(v.text, s.str(2));
    if (unread != 0) return unread_from(s, unread);
    return {};
}

/* "ssh|telnet ADDR MASK IF": who may open a management session, and through which interface.
 * "ssh|telnet timeout N", "ssh version N" and the key settings have no place in the records. */
Verdict IosReader::fw_remote_access(MgmtStatement &st, const Statement &s) {
    uint32_t addr = 0, mask = 0;
    if (!parse_ipv4(word(s.w, 1), addr)) return other(st, s);
    MgmtLine &v = st.form.emplace<MgmtLine>();
    if (s.size() < 4 || !parse_ipv4(word(s.w, 2), mask)) return bad("missing mask or interface", 1);
    v.kind = MgmtLineKind::remote_access;
    v.ssh = kw(s.w, 0, "ssh");
    store(v.text, s.str(1) + " " + s.str(2) + " " + s.str(3));
    if (s.size() > 4) return unread_from(s, 4);
    return {};
}

} // namespace

MgmtIr mgmt_read_ios(const std::vector<KeptLine> &lines, bool firewall) {
    MgmtIr ir;
    /* one statement per line at most: the statements stay where they are while the file is read */
    ir.statements.reserve(lines.size());
    IosReader reader(firewall);
    int32_t head_indent = -1;
    bool have_head = false;
    mgmtread::Statement s;
    for (const KeptLine &line : lines) {
        s.src = &line;
        s.w.clear();
        text::split_words_keep_quotes(line.text, s.w);
        if (s.w.empty()) continue;
        const ledger::Statement reading(line.line);
        MgmtStatement &st = ir.statements.emplace_back();
        st.src = &line;
        Verdict v;
        if (!line.interface.empty()) {
            v = reader.interface_ppp(st, s);
        } else if (have_head && line.indent > head_indent) {
            v = reader.child(st, s);
        } else {
            reader.block_end();
            have_head = true;
            head_indent = line.indent;
            st.header = true;
            v = reader.header(st, s);
        }
        mgmtread::report(st, s, v);
        /* a group's server named by its name is read once every server is known */
        if (const MgmtServer *v = st.get<MgmtServer>();
            v != nullptr && (v->kind == MgmtServerKind::group_member || v->kind == MgmtServerKind::group_member_removal) &&
            !v->host.empty() && st.issues.empty())
            continue;
        mgmtread::account(st, s, keywords(s));
    }
    reader.finish(ir);
    return ir;
}

std::vector<text::DispatchTable> mgmt_dispatch_tables() {
    return {text::dispatch_table("mgmt firewall", IosReader::kFirewallRows),
            text::dispatch_table("mgmt", IosReader::kRows),
            text::dispatch_table("mgmt line", IosReader::kLineRows),
            text::dispatch_table("mgmt server group", IosReader::kGroupRows),
            text::dispatch_table("mgmt server host", IosReader::kHostRows),
            text::dispatch_table("mgmt named server", IosReader::kNamedServerRows),
            text::dispatch_table("mgmt method list", IosReader::kMethodListRows),
            text::dispatch_table("mgmt snmp-server", kSnmpRows),
            text::dispatch_table("mgmt kerberos", kKerberosRows),
            mgmtread::junos_system_table(),
            mgmtread::junos_snmp_table()};
}

void mgmt_read_snmp_acls(MgmtIr &ir, const std::vector<Setting> &filter_statements) {
    /* The communities as the SNMP server keeps them: one per name (as written), in the order
     * first named, each with the access list of the last statement that defines it (none when
     * that one names none), without those a "no snmp-server community" removed. */
    std::vector<std::string_view> acls;
    std::unordered_map<std::string_view, std::size_t> community_at;
    for (const MgmtStatement &st : ir.statements) {
        const MgmtSnmp *c = st.get<MgmtSnmp>();
        if (c != nullptr && c->kind == MgmtSnmpKind::removal && c->removes == MgmtSnmpKind::community) {
            if (const auto at = community_at.find(c->name); at != community_at.end()) {
                acls[at->second] = std::string_view();
                community_at.erase(at);
            }
            continue;
        }
        if (c == nullptr || c->kind != MgmtSnmpKind::community) continue;
        const auto [at, added] = community_at.try_emplace(c->name, acls.size());
        if (added) acls.emplace_back();
        acls[at->second] = c->acl ? std::string_view(*c->acl) : std::string_view();
    }
    std::vector<int32_t> &numbers = ir.snmp_acl_numbers;
    for (std::string_view acl : acls) {
        int32_t n = 0;
        if (!number(acl, 1, 1999, n) || (n > 99 && n < 1300) || std::find(numbers.begin(), numbers.end(), n) != numbers.end())
            continue;
        numbers.push_back(n);
    }
    if (numbers.empty()) return;
    std::vector<std::string_view> w;
    for (const Setting &st : filter_statements) {
        if (st.key != "access-list") continue;
        w.clear();
        text::split_words(st.args, w);
        int32_t n = 0;
        if (w.size() < 3 || !number(w[0], 0, INT32_MAX, n) || !text::iequals(w[1], "permit") ||
            std::find(numbers.begin(), numbers.end(), n) == numbers.end())
            continue;
        std::string addr(w[2]), mask = "255.255.255.255";
        if (text::iequals(w[2], "any")) addr = "0.0.0.0", mask = "0.0.0.0";
        else if (text::iequals(w[2], "host")) addr = w.size() > 3 ? std::string(w[3]) : std::string();
        else if (uint32_t wildcard = 0; w.size() > 3 && parse_ipv4(w[3], wildcard)) {
            const uint32_t m = ~wildcard;
            mask = std::to_string(m >> 24) + "." + std::to_string((m >> 16) & 255) + "." + std::to_string((m >> 8) & 255) + "." +
                   std::to_string(m & 255);
        }
        if (uint32_t value = 0; !parse_ipv4(addr, value)) continue;
        ir.snmp_acl_permits.push_back(MgmtAclPermit{n, std::move(addr), std::move(mask)});
    }
}

} // namespace rtrcfg
