/* Reading JunOS management statements (one path per statement, from both the braces and the
 * `set` form) into the management IR (mgmt_ir.h): each path is looked up in a table of statement
 * handlers. */
#include <span>

#include "common/mgmt_ir.h"
#include "common/mgmt_read.h"

namespace rtrcfg {

namespace {

using mgmtread::bad;
using mgmtread::Statement;
using text::kw;
using text::number;
using text::word;

/* "snmp community NAME authorization read-only|read-write", "snmp community NAME view V" (its
 * "clients" reported, without the community), "snmp location|contact TEXT", "snmp view NAME oid OID [include|exclude]", "snmp trap-group G
 * targets A". */
void snmp(MgmtStatement &st, const Statement &s) {
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    if (kw(s.w, 1, "location") || kw(s.w, 1, "contact")) {
        v.kind = kw(s.w, 1, "location") ? MgmtSnmpKind::location : MgmtSnmpKind::contact;
        v.name = s.rest(2);
    } else if (kw(s.w, 1, "community")) {
        if (s.size() < 3) return bad(st, s, "missing community");
        v.kind = MgmtSnmpKind::community;
        v.name = s.str(2);
        if (kw(s.w, 3, "authorization")) v.privilege = kw(s.w, 4, "read-write") ? 1 : 0;
        else if (kw(s.w, 3, "view") && s.size() > 4) v.view_name = s.str(4);
        /* The model keeps a community's permitted sources as a numbered access list only. */
        else if (kw(s.w, 3, "clients") || kw(s.w, 3, "client-list-name"))
            bad(st, s, "a community's clients have no place in the model; not read");
    } else if (kw(s.w, 1, "view") && s.size() > 3) {
        if (!kw(s.w, 3, "oid")) return;
        Statement without_oid = s;
        without_oid.w.erase(without_oid.w.begin() + 3);
        mgmtread::snmp_view(st, v, without_oid, 2);
    } else if (kw(s.w, 1, "trap-group") && s.size() > 4 && kw(s.w, 3, "targets")) {
        /* Each target is a receiver of every trap, with the group's name as its community. */
        v.kind = MgmtSnmpKind::host;
        v.make_host = true;
        v.name = s.str(4);
        v.community = s.str(2);
        v.all_traps = true;
    }
}

/* "system syslog host H LEVEL-STATEMENTS | facility-override F", "system syslog file NAME
 * FACILITY LEVEL", "system syslog user U FACILITY LEVEL", "system syslog console FACILITY LEVEL",
 * "system syslog source-address A". The levels of facility "any" become the severity of the
 * matching destination: the syslog servers, the local log files (the device's own buffer), the
 * terminals of logged-in users and the console; of several files or hosts the most verbose counts. */
void syslog(MgmtStatement &st, const Statement &s) {
    MgmtLogging &v = st.form.emplace<MgmtLogging>();
    const std::string_view where = word(s.w, 2);
    if (text::iequals(where, "source-address")) {
        if (s.size() > 3) {
            v.kind = MgmtLogKind::source_interface;
            v.text = s.str(3);
        }
        return;
    }
    std::size_t at = 4; /* the facility word */
    if (text::iequals(where, "host")) {
        if (s.size() < 4) return;
        v.kind = MgmtLogKind::junos_host;
        v.text = s.str(3);
        if (kw(s.w, 4, "facility-override")) {
            if (s.size() < 6) return bad(st, s, "missing facility", 3);
            v.facility = s.str(5);
            return;
        }
        v.dest = MgmtLogDest::syslog;
        v.most_verbose = true;
    } else if (text::iequals(where, "file")) {
        v.dest = MgmtLogDest::buffer;
        v.most_verbose = true;
    } else if (text::iequals(where, "user")) {
        v.dest = MgmtLogDest::terminal;
    } else if (text::iequals(where, "console")) {
        v.dest = MgmtLogDest::console;
        at = 3;
    } else {
        return;
    }
    if (s.size() <= at || !kw(s.w, at, "any")) return; /* block headers and single facilities */
    /* JunOS severity names; "any" is every level, "none" switches the destination off. */
    static constexpr std::string_view names[] = {"emergency", "alert", "critical", "error", "warning", "notice", "info", "any"};
    const std::string_view level = word(s.w, at + 1);
    int32_t n = text::iequals(level, "none") ? -1 : -2;
    for (int32_t i = 0; i < 8; ++i)
        if (text::iequals(level, names[i])) n = i;
    if (n == -2) return bad(st, s, "bad severity level", 2);
    if (v.kind != MgmtLogKind::junos_host) v.kind = MgmtLogKind::junos_level;
    v.level = n;
}

/* "system name-server A" */
void name_server(MgmtStatement &st, const Statement &s) {
    MgmtDns &v = st.form.emplace<MgmtDns>();
    v.kind = MgmtDnsKind::junos_name_server;
    if (uint32_t addr = 0; !parse_ipv4(word(s.w, 2), addr)) return bad(st, s, "bad address");
    v.name = word(s.w, 2);
}

/* "system domain-search [ D ... ]" */
void domain_search(MgmtStatement &st, const Statement &s) {
    MgmtDns &v = st.form.emplace<MgmtDns>();
    v.kind = MgmtDnsKind::domain_search;
    for (std::string_view domain : text::list_items(s.w, 2)) v.words.emplace_back(text::unquote(domain));
}

/* "system login user NAME class C|uid N|authentication encrypted-password TEXT". The model has no
 * place for a user's uid nor for a login class of the file's own ("system login class NAME
 * ..."): they are reported. */
void login(MgmtStatement &st, const Statement &s) {
    if (kw(s.w, 2, "class")) {
        st.form.emplace<MgmtUser>();
        return bad(st, s, "login class not read", 4);
    }
    if (!kw(s.w, 2, "user")) return;
    MgmtUser &u = st.form.emplace<MgmtUser>();
    if (s.size() < 4) return bad(st, s, "missing user name", 3);
    u.make = true;
    u.name = s.str(3);
    /* One statement may set several of the user's values ("user NAME uid N class C"): each
     * keyword is looked for with its value after it. */
    std::size_t k = 4;
    while (k + 1 < s.size() && (kw(s.w, k, "uid") || kw(s.w, k, "full-name") || kw(s.w, k, "class"))) {
        if (kw(s.w, k, "class")) {
            if (kw(s.w, k + 1, "super-user")) u.privilege = 15;
            else if (kw(s.w, k + 1, "operator")) u.privilege = 5;
            else if (kw(s.w, k + 1, "read-only")) u.privilege = 1;
            else if (kw(s.w, k + 1, "unauthorized")) u.privilege = 0;
            else bad(st, s, "login class of the file's own not read", 4);
        } else if (kw(s.w, k, "uid")) {
            bad(st, s, "uid not read", 4);
        }
        k += 2;
    }
    if (!kw(s.w, k, "authentication") || s.size() <= k + 2) return;
    if (kw(s.w, k + 1, "encrypted-password")) {
        u.md5 = s.str(k + 2).starts_with("$1$") ? 1 : 0;
        u.secret = s.str(k + 2);
    } else if (kw(s.w, k + 1, "plain-text-password-value")) {
        u.password = s.str(k + 2);
    }
}

/* "system radius-server A [secret TEXT] [port N] [accounting-port N] [timeout N] [retry N]",
 * "system tacplus-server A [secret TEXT] [port N] [timeout N]": one option per statement. */
void server(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::junos_host;
    v.proto = kw(s.w, 1, "radius-server") ? MgmtProto::radius : MgmtProto::tacacs;
    v.name = s.str(2);
    int32_t n = 0;
    if (kw(s.w, 3, "secret") && s.size() > 4) v.key = s.str(4);
    else if (kw(s.w, 3, "port") && number(word(s.w, 4), 0, 65535, n)) v.auth_port = n;
    else if (kw(s.w, 3, "timeout") && number(word(s.w, 4), 1, 1000, n)) v.timeout = n;
    else if (v.proto != MgmtProto::radius) return;
    else if (kw(s.w, 3, "accounting-port") && number(word(s.w, 4), 0, 65535, n)) v.acct_port = n;
    else if (kw(s.w, 3, "retry") && number(word(s.w, 4), 0, 100, n)) v.retransmit = n;
}

/* "system authentication-order [ radius password ]": the login method list. */
void authentication_order(MgmtStatement &st, const Statement &s) {
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    v.kind = MgmtAaaKind::login_order;
    for (std::size_t i = 2; i < s.size(); ++i)
        if (!kw(s.w, i, "[") && !kw(s.w, i, "]")) v.methods.emplace_back(word(s.w, i));
}

/* "system services ssh|telnet ...": what the virtual terminals accept. */
void services(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 2, "ssh") && !kw(s.w, 2, "telnet")) return;
    MgmtLine &v = st.form.emplace<MgmtLine>();
    v.kind = MgmtLineKind::junos_service;
    v.text = word(s.w, 2);
}

struct Row {
    const char *pattern;
    void (*read)(MgmtStatement &, const Statement &);
};

/* The "system" statements by their path; the braces form also gives each block's header
 * ("system name-server") on its own, which has nothing to read. */
constexpr Row kSystemRows[] = {
    {"system syslog", syslog},
    {"system name-server", name_server},
    {"system domain-search", domain_search},
    {"system login", login},
    {"system radius-server", server},
    {"system tacplus-server", server},
    {"system authentication-order", authentication_order},
    {"system services", services},
};

} // namespace

text::DispatchTable mgmtread::junos_system_table() { return text::dispatch_table("mgmt junos system", kSystemRows); }

MgmtIr mgmt_read_junos(const std::vector<KeptLine> &lines) {
    MgmtIr ir;
    ir.statements.reserve(lines.size());
    mgmtread::Statement s;
    for (const KeptLine &line : lines) {
        s.src = &line;
        s.w.clear();
        text::split_words_keep_quotes(line.text, s.w);
        if (s.size() < 2) continue;
        if (kw(s.w, 0, "system") && kw(s.w, 1, "name-server") && kw(s.w, 2, "[")) {
            /* "system name-server [ A B ]": one statement per server */
            const std::vector<std::string_view> servers = text::list_items(s.w, 2);
            for (std::string_view server : servers) {
                s.w.resize(2);
                s.w.push_back(server);
                MgmtStatement &st = ir.statements.emplace_back();
                st.src = &line;
                st.header = true;
                name_server(st, s);
                mgmtread::account(st, s);
            }
            continue;
        }
        MgmtStatement &st = ir.statements.emplace_back();
        st.src = &line;
        st.header = true;
        std::size_t matched = 0;
        if (kw(s.w, 0, "snmp")) snmp(st, s);
        else if (const Row *row =
                     text::find_row(std::span<const Row>(kSystemRows), std::span<const std::string_view>(s.w), matched);
                 row != nullptr && s.size() >= 3)
            row->read(st, s);
        mgmtread::account(st, s);
    }
    return ir;
}

} // namespace rtrcfg
