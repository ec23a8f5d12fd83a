/* Reading JunOS management statements (one path per statement, from both the braces and the
 * `set` form) into the management IR (mgmt_ir.h): each path is looked up in the table of its
 * section ("system", "snmp"), whose last row reports what the others do not take. A statement's
 * line is read where a handler stores a value of it; the words the model has no place for are
 * reported: each handler returns what it did not read (a Verdict), which mgmt_read_junos reports
 * (mgmtread::report). A trap group's version, categories and port reach its targets once every statement
 * is read. */
#include <algorithm>
#include <bit>
#include <iterator>
#include <span>
#include <unordered_map>
#include <unordered_set>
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
using text::kw;
using text::number;
using text::word;

/* ---- snmp ----------------------------------------------------------------------------------------- */

/* "snmp location|contact TEXT" */
Verdict snmp_text(MgmtStatement &st, const Statement &s) {
    if (s.size() < 3) return bad("missing text");
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    v.kind = kw(s.w, 1, "location") ? MgmtSnmpKind::location : MgmtSnmpKind::contact;
    store(v.name, s.rest(2));
    return {};
}

/* A client entry "PREFIX [restrict]" from word `at` (a bare address is its host): the sources
 * the entry admits or refuses. An IPv6 entry that refuses is as the saved list, which admits no
 * IPv6 source; one that admits has no place. */
Verdict snmp_client(MgmtSnmp &v, const Statement &s, std::size_t at) {
    if (s.size() <= at) return bad("missing client", at);
    const std::string_view prefix = text::unquote(word(s.w, at));
    const bool restricted = kw(s.w, at + 1, "restrict");
    const std::size_t end = restricted ? at + 2 : at + 1;
    if (prefix.find(':') != std::string_view::npos) {
        store(v.client, MgmtSnmpClient{0, 0, restricted, true});
        return restricted ? mgmtread::words_from(s, end)
                          : bad("IPv6 client not read: the saved community admits IPv4 sources only", at);
    }
    Address a;
    std::string written;
    if (!text::parse_junos_prefix(prefix, a, written)) return bad("bad client prefix", at);
    store(v.client, MgmtSnmpClient{a.value & a.mask, a.mask, restricted});
    return mgmtread::words_from(s, end);
}

/* "snmp community NAME [authorization read-only|read-write | view V]", its "clients PREFIX
 * [restrict]" and "client-list-name L" (the sources it admits, kept as a numbered access list
 * once the file is read); its routing instance and the like are reported. */
Verdict snmp_community(MgmtStatement &st, const Statement &s) {
    if (s.size() < 3) return bad("missing community");
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    v.kind = MgmtSnmpKind::community;
    store(v.name, s.str(2));
    if (s.size() == 3) return {};
    if (kw(s.w, 3, "authorization") && (kw(s.w, 4, "read-only") || kw(s.w, 4, "read-write"))) {
        store(v.privilege, kw(s.w, 4, "read-write") ? 1 : 0);
        if (s.size() > 5) return unread_from(s, 5);
    } else if (kw(s.w, 3, "view") && s.size() > 4) {
        store(v.view_name, s.str(4));
        if (s.size() > 5) return unread_from(s, 5);
    } else if (kw(s.w, 3, "clients")) {
        return snmp_client(v, s, 4);
    } else if (kw(s.w, 3, "client-list-name")) {
        if (s.size() < 5) return bad("missing client list", 4);
        store(v.client_list, s.str(4));
        if (s.size() > 5) return unread_from(s, 5);
    } else {
        return unread_from(s, 3);
    }
    return {};
}

/* "snmp client-list L PREFIX [restrict]": an entry of the client list L that communities name */
Verdict snmp_client_list(MgmtStatement &st, const Statement &s) {
    if (s.size() < 3) return bad("missing client list");
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    v.kind = MgmtSnmpKind::client_list;
    store(v.name, s.str(2));
    return snmp_client(v, s, 3);
}

/* "snmp view NAME oid OID [include|exclude]" */
Verdict snmp_view(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 3, "oid")) return s.size() == 3 ? not_modelled(3) : unread_from(s, 3);
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    Statement without_oid = s;
    without_oid.w.erase(without_oid.w.begin() + 3);
    /* reported by the words without "oid", as the IOS form names the view */
    mgmtread::report(st, without_oid, mgmtread::snmp_view(v, without_oid, 2));
    return {};
}

/* "snmp trap-group G targets A": a receiver of the group's traps, with the group's name as its
 * community; the group's version, categories and port are added once the file is read. */
Verdict snmp_trap_target(MgmtStatement &st, const Statement &s) {
    if (s.size() < 5) return bad("missing target", 3);
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    v.kind = MgmtSnmpKind::host;
    v.make_host = true;
    v.community = s.str(2);
    v.all_traps = true;
    store(v.name, s.str(4));
    if (s.size() > 5) return unread_from(s, 5);
    return {};
}

/* "snmp trap-options source-address A|lo0": the address traps are sent from */
Verdict snmp_trap_source(MgmtStatement &st, const Statement &s) {
    if (s.size() < 4) return bad("missing address", 3);
    MgmtSnmp &v = st.form.emplace<MgmtSnmp>();
    v.kind = MgmtSnmpKind::trap_source;
    store(v.name, s.str(3));
    if (s.size() > 4) return unread_from(s, 4);
    return {};
}

/* "snmp trap-group G version|categories|destination-port ...": settings of the group's targets,
 * read when the targets are (JunOSReader::trap_groups()). A statement of the group the model has
 * no place for ("routing-instance", "logical-system") is reported. */
Verdict snmp_trap_group(MgmtStatement &st, const Statement &s) {
    if (s.size() == 3) return not_modelled(3); /* the group alone: its block's header */
    if (!kw(s.w, 3, "version") && !kw(s.w, 3, "categories") && !kw(s.w, 3, "destination-port")) return not_modelled(4);
    /* nothing stored yet: the statement stays open until its targets are known */
    st.form.emplace<MgmtSnmp>();
    return {};
}

struct Row {
    const char *pattern;
    Verdict (*read)(MgmtStatement &, const Statement &);
};

/* The "snmp" statements by their path; the last row reports the others ("snmp name",
 * "snmp description", "snmp interface", "snmp v3", "snmp engine-id", "snmp rmon" ...). */
constexpr Row kSnmpRows[] = {
    {"snmp location", snmp_text},
    {"snmp contact", snmp_text},
    {"snmp community", snmp_community},
    {"snmp client-list", snmp_client_list},
    {"snmp view", snmp_view},
    {"snmp trap-group", snmp_trap_group},
    {"snmp trap-group * targets", snmp_trap_target},
    {"snmp trap-options source-address", snmp_trap_source},
    {"snmp", [](MgmtStatement &, const Statement &) { return not_modelled(3); }},
};

/* The sources of the prefix (address, length) that no refused entry holds: the prefix itself, or
 * its halves in turn around each refused entry strictly inside it. */
void admitted_parts(uint32_t address, int32_t length, const std::vector<MgmtSnmpClient> &refused,
                    std::vector<std::pair<uint32_t, int32_t>> &out) {
    const uint32_t mask = length == 0 ? 0 : ~0u << (32 - length);
    bool inside = false;
    for (const MgmtSnmpClient &r : refused) {
        if ((address & r.mask) == r.address && std::popcount(r.mask) <= length) return; /* refused whole */
        inside = inside || (r.address & mask) == address;
    }
    if (!inside || length == 32) {
        out.emplace_back(address, length);
        return;
    }
    admitted_parts(address, length + 1, refused, out);
    admitted_parts(address | (1u << (31 - length)), length + 1, refused, out);
}

std::string dotted(uint32_t value) {
    char text[16];
    format_ipv4(value, text);
    return text;
}

/* The sources a community's client entries admit (the longest entry holding a source decides:
 * each admitting prefix without the refused ones inside it), each prefix once, as the permits of
 * access list `number`; a list that admits none is kept without entries. */
void client_access_list(MgmtIr &ir, int32_t number, std::vector<MgmtSnmpClient> entries) {
    /* in address order, a prefix before those inside it: the entries inside an admitting one
     * follow it */
    std::sort(entries.begin(), entries.end(), [](const MgmtSnmpClient &a, const MgmtSnmpClient &b) {
        return a.address != b.address ? a.address < b.address : std::popcount(a.mask) < std::popcount(b.mask);
    });
    std::vector<std::pair<uint32_t, int32_t>> parts;
    std::vector<MgmtSnmpClient> refused;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MgmtSnmpClient &p = entries[i];
        if (p.restricted) continue;
        const int32_t length = std::popcount(p.mask);
        refused.clear();
        for (std::size_t k = i + 1; k < entries.size() && (entries[k].address & p.mask) == p.address; ++k)
            if (entries[k].restricted && std::popcount(entries[k].mask) > length) refused.push_back(entries[k]);
        admitted_parts(p.address, length, refused, parts);
    }
    /* in address order again: a prefix inside one kept before it is no entry of its own */
    std::sort(parts.begin(), parts.end());
    std::unordered_set<uint64_t> kept;
    const auto key = [](uint32_t address, int32_t length) {
        return (static_cast<uint64_t>(address) << 6) | static_cast<uint64_t>(length);
    };
    ir.snmp_acl_numbers.push_back(number);
    bool any = false;
    for (const auto &[address, length] : parts) {
        bool covered = false;
        for (int32_t l = 0; l <= length && !covered; ++l) {
            const uint32_t mask = l == 0 ? 0 : ~0u << (32 - l);
            covered = kept.contains(key(address & mask, l));
        }
        if (covered) continue;
        kept.insert(key(address, length));
        ir.snmp_acl_permits.push_back(MgmtAclPermit{number, dotted(address), dotted(length == 0 ? 0 : ~0u << (32 - length))});
        any = true;
    }
    if (!any) ir.snmp_acl_empty.push_back(number);
}

/* The JunOS communities' clients as the numbered standard access lists the model keeps for a
 * community's permitted sources: one list per community that names clients or a client list,
 * numbered from 1 in the order the communities are first named. A client list no statement
 * defines is reported, its community left admitting every client. */
void snmp_clients(MgmtIr &ir) {
    std::unordered_map<std::string, std::vector<MgmtSnmpClient>> lists;
    for (const MgmtStatement &st : ir.statements)
        if (const MgmtSnmp *v = st.get<MgmtSnmp>(); v != nullptr && v->kind == MgmtSnmpKind::client_list && v->client)
            lists[v->name].push_back(*v->client);
    /* an IPv6 entry gives no IPv4 source: the entries that decide are the others */
    const auto ipv4 = [](const MgmtSnmpClient &c) { return !c.ipv6; };
    struct Community {
        MgmtSnmp *first = nullptr; /* its first statement with clients, which names the list */
        std::vector<MgmtSnmpClient> entries;
        bool listed = false; /* it names clients (of either family) or a defined client list */
    };
    std::vector<std::string> order;
    std::unordered_map<std::string, Community> communities;
    std::vector<std::pair<MgmtStatement *, const MgmtSnmp *>> undefined;
    for (MgmtStatement &st : ir.statements) {
        MgmtSnmp *v = std::get_if<MgmtSnmp>(&st.form);
        if (v == nullptr || v->kind != MgmtSnmpKind::community || (!v->client && v->client_list.empty())) continue;
        auto [at, added] = communities.try_emplace(v->name);
        if (added) order.push_back(v->name);
        Community &c = at->second;
        if (c.first == nullptr) c.first = v;
        c.listed = c.listed || v->client.has_value();
        if (v->client && ipv4(*v->client)) c.entries.push_back(*v->client);
        if (v->client_list.empty()) continue;
        auto list = lists.find(v->client_list);
        if (list == lists.end()) {
            undefined.emplace_back(&st, v);
            continue;
        }
        c.listed = true;
        std::copy_if(list->second.begin(), list->second.end(), std::back_inserter(c.entries), ipv4);
    }
    /* A client list no statement defines: what the community admits without it, once all its
     * statements are known (its own clients may follow the name). */
    for (const auto &[st, v] : undefined) {
        const bool own = communities[v->name].listed;
        st->issues.push_back(
            MgmtIssue{"snmp community client-list-name " + v->client_list,
                      own ? "not read: no client list of that name is defined; the community admits "
                            "the clients its other statements name"
                          : "not read: no client list of that name is defined; the community admits every client",
                      st->src != nullptr ? st->src->line : 0});
        if (st->src != nullptr) ledger::reported(st->src->line);
    }
    int32_t number = 0;
    for (const std::string &name : order) {
        Community &c = communities[name];
        if (!c.listed) continue;
        number = number == 99 ? 1300 : number + 1;
        c.first->acl = std::to_string(number);
        client_access_list(ir, number, std::move(c.entries));
    }
}

/* ---- system --------------------------------------------------------------------------------------- */

/* JunOS severity names; "any" is every level, "none" switches the destination off. */
int32_t junos_level(std::string_view level) {
    static constexpr std::string_view names[] = {"emergency", "alert", "critical", "error", "warning", "notice", "info", "any"};
    if (text::iequals(level, "none")) return -1;
    for (int32_t i = 0; i < 8; ++i)
        if (text::iequals(level, names[i])) return i;
    return -2;
}

/* "system syslog host H [any LEVEL | facility-override F]", "system syslog file NAME any LEVEL",
 * "system syslog user U any LEVEL", "system syslog console any LEVEL", "system syslog
 * source-address A". The levels of facility "any" become the severity of the matching
 * destination: the syslog servers, the local log files (the device's own buffer), the terminals
 * of logged-in users and the console; of several files or hosts the most verbose counts. A
 * single facility's level and the other settings ("archive", "time-format", a host's "port" or
 * "routing-instance" ...) have no place. */
Verdict syslog(MgmtStatement &st, const Statement &s) {
    const std::string_view where = word(s.w, 2);
    if (text::iequals(where, "source-address")) {
        if (s.size() < 4) return bad("missing address", 3);
        MgmtLogging &v = st.form.emplace<MgmtLogging>();
        v.kind = MgmtLogKind::source_interface;
        store(v.text, s.str(3));
        if (s.size() > 4) return unread_from(s, 4);
        return {};
    }
    std::size_t at = 4; /* the facility word */
    MgmtLogDest dest = MgmtLogDest::none;
    if (text::iequals(where, "host")) dest = MgmtLogDest::syslog;
    else if (text::iequals(where, "file")) dest = MgmtLogDest::buffer;
    else if (text::iequals(where, "user")) dest = MgmtLogDest::terminal;
    else if (text::iequals(where, "console")) dest = MgmtLogDest::console, at = 3;
    else return not_modelled(3);
    if (s.size() < at) return bad("missing name", 3);
    MgmtLogging &v = st.form.emplace<MgmtLogging>();
    v.dest = dest;
    v.most_verbose = dest == MgmtLogDest::syslog || dest == MgmtLogDest::buffer;
    if (dest == MgmtLogDest::syslog) {
        v.kind = MgmtLogKind::junos_host;
        store(v.text, s.str(3));
        if (kw(s.w, 4, "facility-override")) {
            if (s.size() < 6) return bad("missing facility", 3);
            store(v.facility, s.str(5));
            if (s.size() > 6) return unread_from(s, 6);
            return {};
        }
        if (s.size() == 4) return {};
    }
    if (s.size() == at) return {}; /* a file, user or console alone: its block's header */
    if (!kw(s.w, at, "any") || s.size() < at + 2) return unread_from(s, at);
    const int32_t n = junos_level(word(s.w, at + 1));
    if (n == -2) return bad("bad severity level", 2);
    if (v.kind != MgmtLogKind::junos_host) v.kind = MgmtLogKind::junos_level;
    store(v.level, n);
    if (s.size() > at + 2) return unread_from(s, at + 2);
    return {};
}

/* "system name-server A" */
Verdict name_server(MgmtStatement &st, const Statement &s) {
    if (uint32_t addr = 0; !parse_ipv4(word(s.w, 2), addr)) return bad("bad address");
    MgmtDns &v = st.form.emplace<MgmtDns>();
    v.kind = MgmtDnsKind::junos_name_server;
    store(v.name, std::string(word(s.w, 2)));
    if (s.size() > 3) return unread_from(s, 3);
    return {};
}

/* "system domain-search [ D ... ]" */
Verdict domain_search(MgmtStatement &st, const Statement &s) {
    MgmtDns &v = st.form.emplace<MgmtDns>();
    v.kind = MgmtDnsKind::domain_search;
    for (std::string_view domain : text::list_items(s.w, 2)) store_back(v.words, std::string(text::unquote(domain)));
    return {};
}

/* "system login user NAME class C|uid N|full-name TEXT|authentication encrypted-password TEXT".
 * The model has no place for a user's uid or full name, its SSH keys, nor for a login class of
 * the file's own ("system login class NAME ...", whose permissions give its users' level: see
 * login_classes()) and the other login settings ("message", "retry-options" ...): they are
 * reported. */
Verdict login(MgmtStatement &st, const Statement &s) {
    if (kw(s.w, 2, "class")) return bad("login class not read", 4);
    if (!kw(s.w, 2, "user")) return not_modelled(3);
    if (s.size() < 4) return bad("missing user name", 3);
    MgmtUser &u = st.form.emplace<MgmtUser>();
    u.make = true;
    store(u.name, s.str(3));
    /* One statement may set several of the user's values ("user NAME uid N class C"): each
     * keyword is looked for with its value after it. */
    std::size_t k = 4;
    while (k + 1 < s.size() && (kw(s.w, k, "uid") || kw(s.w, k, "full-name") || kw(s.w, k, "class"))) {
        if (kw(s.w, k, "class")) {
            if (kw(s.w, k + 1, "super-user")) store(u.privilege, 15);
            else if (kw(s.w, k + 1, "operator")) store(u.privilege, 5);
            else if (kw(s.w, k + 1, "read-only")) store(u.privilege, 1);
            else if (kw(s.w, k + 1, "unauthorized")) store(u.privilege, 0);
            else store(u.login_class, s.str(k + 1));
        } else if (kw(s.w, k, "uid")) {
            report(st, s, bad("uid not read", 4));
        } else {
            report(st, s, bad("full name not read: the model has no place for it", 4));
        }
        k += 2;
    }
    if (k >= s.size()) return {};
    if (!kw(s.w, k, "authentication")) return unread_from(s, k);
    if (s.size() == k + 1) return {}; /* the block's header */
    if (s.size() > k + 2 && kw(s.w, k + 1, "encrypted-password")) {
        /* The model keeps an MD5 hash ("$1$"); a SHA-256 or SHA-512 one ("$5$", "$6$") or another
         * would read as a clear secret: the user is kept without it. */
        const std::string hash = s.str(k + 2);
        if (!hash.starts_with("$1$"))
            return bad(
                hash.starts_with("$5$")   ? "not read: a password hashed with SHA-256 has no place in the model; the user is "
                                            "kept without it"
                : hash.starts_with("$6$") ? "not read: a password hashed with SHA-512 has no place in the model; the user is "
                                            "kept without it"
                                          : "not read: a password hashed so has no place in the model; the user is kept "
                                            "without it",
                k + 2);
        u.md5 = 1;
        store(u.secret, hash);
    } else if (s.size() > k + 2 && kw(s.w, k + 1, "plain-text-password-value")) {
        store(u.password, s.str(k + 2));
    } else {
        return unread_from(s, k + 1);
    }
    return {};
}

/* "system radius-server A [secret TEXT] [port N] [accounting-port N] [timeout N] [retry N]",
 * "system tacplus-server A [secret TEXT] [port N] [timeout N]": one option per statement; the
 * others ("source-address", "routing-instance", "single-connection" ...) have no place. */
Verdict server(MgmtStatement &st, const Statement &s) {
    MgmtServer &v = st.form.emplace<MgmtServer>();
    v.kind = MgmtServerKind::junos_host;
    v.proto = kw(s.w, 1, "radius-server") ? MgmtProto::radius : MgmtProto::tacacs;
    store(v.name, s.str(2));
    if (s.size() == 3) return {};
    const bool radius = v.proto == MgmtProto::radius;
    int32_t n = 0;
    if (kw(s.w, 3, "secret") && s.size() > 4) store(v.key, s.str(4));
    else if (kw(s.w, 3, "port") && number(word(s.w, 4), 0, 65535, n)) store(v.auth_port, n);
    else if (kw(s.w, 3, "timeout") && number(word(s.w, 4), 1, 1000, n)) store(v.timeout, n);
    else if (radius && kw(s.w, 3, "accounting-port") && number(word(s.w, 4), 0, 65535, n)) store(v.acct_port, n);
    else if (radius && kw(s.w, 3, "retry") && number(word(s.w, 4), 0, 100, n)) store(v.retransmit, n);
    else return unread_from(s, 3);
    if (s.size() > 5) return unread_from(s, 5);
    return {};
}

/* "system authentication-order [ radius password ]": the login method list. */
Verdict authentication_order(MgmtStatement &st, const Statement &s) {
    MgmtAaa &v = st.form.emplace<MgmtAaa>();
    v.kind = MgmtAaaKind::login_order;
    for (std::size_t i = 2; i < s.size(); ++i)
        if (!kw(s.w, i, "[") && !kw(s.w, i, "]")) store_back(v.methods, s.str(i));
    return {};
}

/* "system services ssh|telnet ...": what the virtual terminals accept; a service's own settings
 * ("root-login", "protocol-version", "connection-limit" ...) and the other services (netconf,
 * web management, FTP ...) have no place. */
Verdict services(MgmtStatement &st, const Statement &s) {
    if (!kw(s.w, 2, "ssh") && !kw(s.w, 2, "telnet")) return not_modelled(3);
    MgmtLine &v = st.form.emplace<MgmtLine>();
    v.kind = MgmtLineKind::junos_service;
    store(v.text, std::string(word(s.w, 2)));
    if (s.size() > 3) return unread_from(s, 3);
    return {};
}

/* The "system" statements the parser hands to the reader, by their path. */
constexpr Row kSystemRows[] = {
    {"system syslog", syslog},
    {"system name-server", name_server},
    {"system domain-search", domain_search},
    {"system login", login},
    {"system radius-server", server},
    {"system tacplus-server", server},
    {"system authentication-order", authentication_order},
    {"system services", services},
    {"system", [](MgmtStatement &, const Statement &) { return not_modelled(3); }},
};

/* ---- trap groups --------------------------------------------------------------------------------- */

/* The JunOS trap categories that have notification types of the model (the others are reported). */
bool known_category(std::string_view c) {
    static constexpr std::string_view known[] = {"authentication", "chassis", "configuration", "link", "startup"};
    for (std::string_view k : known)
        if (text::iequals(c, k)) return true;
    return false;
}

/* A trap group's "version V", "destination-port N" or "categories C" statement, given to the
 * group's targets. */
Verdict trap_group_setting(MgmtStatement &st, const Statement &s, const std::vector<MgmtSnmp *> &targets) {
    if (kw(s.w, 3, "version")) {
        int32_t version = kw(s.w, 4, "v1") ? 0 : kw(s.w, 4, "v2") ? 1 : -2;
        if (kw(s.w, 4, "all")) return bad("not read: the model keeps one SNMP version per host", 4);
        if (version == -2) return bad("bad version", 4);
        for (MgmtSnmp *t : targets) t->version = version;
        ledger::read(st.src->line);
        return mgmtread::words_from(s, 5);
    }
    if (kw(s.w, 3, "destination-port")) {
        int32_t port = 0;
        if (!number(word(s.w, 4), 1, 65535, port)) return bad("bad port", 4);
        for (MgmtSnmp *t : targets) t->udp_port = port;
        ledger::read(st.src->line);
        return mgmtread::words_from(s, 5);
    }
    /* "categories C" (one per statement in both forms, or a list); the block's header alone
     * holds none */
    const std::vector<std::string_view> items = text::list_items(s.w, 4);
    if (items.empty()) return ledger::unaccounted(st.src->line) ? not_modelled(4) : Verdict();
    bool unknown = false;
    for (std::string_view c : items) {
        if (!known_category(c)) {
            unknown = true;
            continue;
        }
        ledger::read(st.src->line);
        for (MgmtSnmp *t : targets) {
            t->all_traps = false;
            if (std::find(t->categories.begin(), t->categories.end(), c) == t->categories.end()) t->categories.emplace_back(c);
        }
    }
    if (unknown) return bad("trap category not read: the model has no notification type for it", 5);
    if (items.size() == 1 && s.size() > 5) return unread_from(s, 5); /* a category's own settings */
    return {};
}

/* The version, categories and port of each trap group go to its targets; a group's statement
 * whose group has no target stores nothing and is reported. */
void trap_groups(MgmtIr &ir) {
    struct Group {
        std::vector<MgmtSnmp *> targets;
    };
    std::unordered_map<std::string, Group> groups;
    for (MgmtStatement &st : ir.statements)
        if (MgmtSnmp *v = std::get_if<MgmtSnmp>(&st.form); v != nullptr && v->kind == MgmtSnmpKind::host && v->community)
            groups[*v->community].targets.push_back(v);
    for (MgmtStatement &st : ir.statements) {
        MgmtSnmp *v = std::get_if<MgmtSnmp>(&st.form);
        if (v == nullptr || v->kind != MgmtSnmpKind::begun || !st.issues.empty()) continue;
        Statement s;
        s.src = st.src;
        s.block_header = false;
        text::split_words_keep_quotes(st.src->text, s.w);
        st.form = std::monostate{};
        const auto group = groups.find(s.str(2));
        report(st, s,
               group == groups.end() ? bad("not read: the trap group has no targets", 4)
                                     : trap_group_setting(st, s, group->second.targets));
    }
    /* A target no "version" statement gives a version sends JunOS' default, both v1 and v2
     * traps: no one version of the model. */
    for (auto &[name, group] : groups)
        for (MgmtSnmp *t : group.targets)
            if (!t->version) t->version = -1;
}

/* The level a login class of the file's own gives its users, from its permissions: 15 with
 * "all" or "configure" (the class may change the configuration), 5 with the operator class's
 * "clear", "network", "reset" or "trace", 1 otherwise (viewing only). */
int32_t login_class_level(const std::vector<std::string> &permissions) {
    int32_t level = 1;
    for (const std::string &p : permissions) {
        if (text::iequals(p, "all") || text::iequals(p, "configure")) return 15;
        if (text::iequals(p, "clear") || text::iequals(p, "network") || text::iequals(p, "reset") || text::iequals(p, "trace"))
            level = 5;
    }
    return level;
}

/* "system login class NAME permissions P | [ P ... ]": the permissions of the file's own login
 * classes (their line read), by class. */
using LoginClasses = std::unordered_map<std::string, std::vector<std::string>>;
bool login_class_permissions(const Statement &s, LoginClasses &classes) {
    if (!kw(s.w, 0, "system") || !kw(s.w, 1, "login") || !kw(s.w, 2, "class") || s.size() < 4) return false;
    std::vector<std::string> &permissions = classes[s.str(3)];
    if (!kw(s.w, 4, "permissions")) return false;
    const std::vector<std::string_view> items = text::list_items(s.w, 5);
    if (items.empty()) return false;
    for (std::string_view p : items) permissions.emplace_back(text::unquote(p));
    ledger::read(s.src->line);
    return true;
}

/* Each user of a login class of the file's own gets the level the class's permissions give; a
 * class the file does not define gives the lowest level, never a full administrator's, and is
 * reported at the user's statement. */
void login_classes(MgmtIr &ir, const LoginClasses &classes) {
    for (MgmtStatement &st : ir.statements) {
        MgmtUser *u = std::get_if<MgmtUser>(&st.form);
        if (u == nullptr || u->login_class.empty()) continue;
        const auto found = classes.find(u->login_class);
        if (found != classes.end()) {
            u->privilege = login_class_level(found->second);
            continue;
        }
        u->privilege = 0;
        st.issues.push_back(MgmtIssue{"system login user " + u->name + " class",
                                      "login class the file does not define: the user is given the lowest level", st.src->line});
        ledger::reported(st.src->line);
    }
}

} // namespace

text::DispatchTable mgmtread::junos_system_table() { return text::dispatch_table("mgmt junos system", kSystemRows); }
text::DispatchTable mgmtread::junos_snmp_table() { return text::dispatch_table("mgmt junos snmp", kSnmpRows); }

MgmtIr mgmt_read_junos(const std::vector<KeptLine> &lines) {
    MgmtIr ir;
    ir.statements.reserve(lines.size());
    mgmtread::Statement s;
    LoginClasses classes;
    for (const KeptLine &line : lines) {
        s.src = &line;
        s.w.clear();
        text::split_words_keep_quotes(line.text, s.w);
        if (s.size() < 2) continue;
        const ledger::Statement reading(line.line);
        s.block_header = !ledger::unaccounted(line.line);
        if (login_class_permissions(s, classes)) continue;
        if (kw(s.w, 0, "system") && kw(s.w, 1, "name-server") && kw(s.w, 2, "[")) {
            /* "system name-server [ A B ]": one statement per server */
            const std::vector<std::string_view> servers = text::list_items(s.w, 2);
            for (std::string_view server : servers) {
                s.w.resize(2);
                s.w.push_back(server);
                MgmtStatement &st = ir.statements.emplace_back();
                st.src = &line;
                st.header = true;
                report(st, s, name_server(st, s));
                mgmtread::account(st, s, 3);
            }
            continue;
        }
        MgmtStatement &st = ir.statements.emplace_back();
        st.src = &line;
        st.header = true;
        const std::span<const Row> rows =
            kw(s.w, 0, "snmp") ? std::span<const Row>(kSnmpRows) : std::span<const Row>(kSystemRows);
        std::size_t matched = 0;
        /* "system X" alone opens the block of X's statements */
        if (!kw(s.w, 0, "snmp") && s.size() < 3) report(st, s, not_modelled(2));
        else if (const Row *row = text::find_row(rows, std::span<const std::string_view>(s.w), matched))
            report(st, s, row->read(st, s));
        /* a trap group's settings wait for its targets */
        if (const MgmtSnmp *v = st.get<MgmtSnmp>(); v != nullptr && v->kind == MgmtSnmpKind::begun && st.issues.empty()) continue;
        mgmtread::account(st, s, 3);
    }
    trap_groups(ir);
    login_classes(ir, classes);
    snmp_clients(ir);
    return ir;
}

} // namespace rtrcfg
