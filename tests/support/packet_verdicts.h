/* A small evaluator of the packet filters a saved project holds: a router's extended access list
 * ("Extended ACL Configuration") and standard access list ("Standard ACL Configuration"), a
 * firewall's access list ("Access List Definitions", its object groups resolved), a ScreenOS zone
 * pair's policies ("Policy Configurations") and a JunOS filter ("Firewall Filter
 * Configuration"). Each is read as its device reads it: the first entry that matches the packet
 * decides, and a packet no entry matches meets the list's implicit end (deny, discard).
 *
 * The rows of one entry follow one rule: rows of different properties must all hold; of one
 * property, equality rows (an "eq" port, an "Equals" value, a list or group name) are
 * alternatives, any one may hold, while "Not Equals" rows and comparison rows ("gt", "lt",
 * "neq") must all hold, so that a port range written as gt/lt and an address list with its
 * exceptions both read right.
 *
 * Nothing is read as "any" because it is missing or unknown: a cell the evaluator cannot read, a
 * condition cell that should be there and is not, a group or list name the saved project does
 * not hold, each is named in the Trouble of the evaluation, so that a test fails rather than
 * pass on a condition nobody evaluated. */
#ifndef PELLARIN_TESTS_SUPPORT_PACKET_VERDICTS_H
#define PELLARIN_TESTS_SUPPORT_PACKET_VERDICTS_H

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace packet_verdicts {

using nlohmann::json;

/* One packet: protocol number, addresses, ports (-1 none), TCP flags, and the rest of its header
 * that lists may name. A later fragment (fragment_offset above 0) carries no ports, TCP flags nor
 * ICMP message of its own: conditions on them do not hold for it. */
struct Packet {
    int proto = 6;
    uint32_t src = 0, dst = 0;
    int sport = -1, dport = -1;
    bool syn = false, ack = false, rst = false;
    bool fin = false, psh = false, urg = false;
    int dscp = 0;                       /* the six DSCP bits; the precedence is the top three */
    int icmp_type = -1, icmp_code = -1; /* an ICMP message; -1 none */
    int igmp_type = -1;                 /* an IGMP message's type; -1 none */
    int fragment_offset = 0;            /* in 8-byte units; 0: the first (or only) fragment */
    bool more_fragments = false, dont_fragment = false;
    std::string ip_option;     /* the name of an IP option the packet carries; "" none */
    std::string vpn_community; /* the VPN community a firewall received the packet through; "" none */
};

enum class Verdict { permit, deny };

inline const char *verdict_name(Verdict v) { return v == Verdict::permit ? "permit" : "deny"; }

/* What decided a packet: the verdict, the deciding row's action as saved ("" for the list's
 * implicit end) and its index among the list's rows (-1 for the implicit end). */
struct Decision {
    Verdict verdict = Verdict::deny;
    std::string action;
    int entry = -1;
};

inline bool dotted(const std::string &text, uint32_t &out) {
    unsigned a, b, c, d;
    char extra;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &extra) != 4 || a > 255 || b > 255 || c > 255 || d > 255)
        return false;
    out = (a << 24) | (b << 16) | (c << 8) | d;
    return true;
}

/* "A.B.C.D" -> the address; for tests' packets. */
inline uint32_t ip(const char *text) {
    uint32_t v = 0;
    dotted(text, v);
    return v;
}

/* A TCP packet from source port 40000 to `dport`, and its UDP twin: the probes most list tests
 * start from. */
inline Packet tcp(const char *src, const char *dst, int dport) {
    Packet p;
    p.src = ip(src);
    p.dst = ip(dst);
    p.sport = 40000;
    p.dport = dport;
    return p;
}
inline Packet udp(const char *src, const char *dst, int dport) {
    Packet p = tcp(src, dst, dport);
    p.proto = 17;
    return p;
}

/* What one evaluation could not read: the first such cell, empty when all were read. */
struct Trouble {
    std::string why;
    void add(const std::string &what) {
        if (why.empty()) why = what;
    }
};

inline std::string cell(const json &row, const char *name) {
    if (!row.is_object() || !row.contains(name)) return "";
    const json &v = row[name];
    return v.is_string() ? v.get<std::string>() : v.is_number() ? std::to_string(v.get<long long>()) : "";
}

/* True when the row has the cell (of any value). */
inline bool has_cell(const json &row, const char *name) { return row.is_object() && row.contains(name); }

inline const json &first_row(const json &row, const char *name) {
    static const json none = json::object();
    if (!row.is_object() || !row.contains(name) || !row[name].is_array() || row[name].empty()) return none;
    return row[name][0];
}

/* A number written as digits alone, or -1. */
inline int number_of(const std::string &text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(text);
}

/* A protocol cell: a name or a number; -1 for any. A cell that is missing is no protocol at all:
 * the caller decides whether the entry may lack one. */
inline int protocol_number(const std::string &text, Trouble &t) {
    static const std::pair<const char *, int> names[] = {
        {"IP", -1},  {"Any", -1},  {"ip", -1},   {"TCP", 6},    {"tcp", 6},    {"UDP", 17},  {"udp", 17},
        {"ICMP", 1}, {"icmp", 1},  {"IGMP", 2},  {"igmp", 2},   {"IGRP", 9},   {"igrp", 9},  {"GRE", 47},
        {"gre", 47}, {"OSPF", 89}, {"ospf", 89}, {"EIGRP", 88}, {"eigrp", 88}, {"PIM", 103}, {"pim", 103},
        {"esp", 50}, {"ESP", 50},  {"ah", 51},   {"AH", 51},    {"ahp", 51}};
    for (const auto &[name, number] : names)
        if (text == name) return number;
    if (const int n = number_of(text); n >= 0 && n <= 255) return n;
    t.add("protocol " + (text.empty() ? std::string("(missing)") : text));
    return -1;
}

/* The packet's ports and flags, none for a later fragment. */
inline int sport_of(const Packet &p) { return p.fragment_offset > 0 ? -1 : p.sport; }
inline int dport_of(const Packet &p) { return p.fragment_offset > 0 ? -1 : p.dport; }

/* A port as a saved cell gives it: a number, or a name firewalls keep as written ("www",
 * "https", "domain"); -1 unknown. */
inline int port_number(const std::string &text) {
    static const std::pair<const char *, int> names[] = {
        {"ftp-data", 20},      {"ftp", 21},          {"ssh", 22},          {"telnet", 23}, {"smtp", 25},
        {"tacacs", 49},        {"domain", 53},       {"bootps", 67},       {"bootpc", 68}, {"tftp", 69},
        {"gopher", 70},        {"finger", 79},       {"www", 80},          {"http", 80},   {"pop2", 109},
        {"pop3", 110},         {"sunrpc", 111},      {"ident", 113},       {"nntp", 119},  {"ntp", 123},
        {"netbios-ns", 137},   {"netbios-dgm", 138}, {"netbios-ssn", 139}, {"imap4", 143}, {"snmp", 161},
        {"snmptrap", 162},     {"bgp", 179},         {"irc", 194},         {"ldap", 389},  {"https", 443},
        {"isakmp", 500},       {"syslog", 514},      {"rip", 520},         {"ldaps", 636}, {"kerberos", 750},
        {"lotusnotes", 1352},  {"sqlnet", 1521},     {"h323", 1720},       {"pptp", 1723}, {"radius", 1645},
        {"radius-acct", 1646}, {"sip", 5060}};
    for (const auto &[name, number] : names)
        if (text == name) return number;
    const int n = number_of(text);
    return n <= 65535 ? n : -1;
}

/* One port comparison: "eq" (or a bare number), "gt", "lt", "neq", a range "A-B". */
inline bool port_matches(const std::string &op, const std::string &value, int port, Trouble &t) {
    const std::size_t dash = value.find('-');
    if (dash != std::string::npos && dash > 0) {
        const int lo = port_number(value.substr(0, dash)), hi = port_number(value.substr(dash + 1));
        if (lo < 0 || hi < 0) {
            t.add("port range " + value);
            return false;
        }
        return port >= 0 && port >= lo && port <= hi;
    }
    const int n = port_number(value);
    if (n < 0) {
        t.add("port " + op + " " + value);
        return false;
    }
    if (port < 0) return false;
    if (op == "eq" || op.empty()) return port == n;
    if (op == "gt") return port > n;
    if (op == "lt") return port < n;
    if (op == "neq") return port != n;
    t.add("port operator " + op);
    return false;
}

/* Port comparisons of one side of an entry under the row rule: "eq" rows are alternatives,
 * "gt", "lt" and "neq" rows must all hold. `rows` holds (operator, value) pairs. */
inline bool port_rows_hold(const std::vector<std::pair<std::string, std::string>> &rows, int port, Trouble &t) {
    bool any_eq = false, eq_hit = false, all = true;
    for (const auto &[op, value] : rows) {
        const bool hit = port_matches(op, value, port, t);
        if (op == "eq" || op.empty()) {
            any_eq = true;
            eq_hit = eq_hit || hit;
        } else {
            all = all && hit;
        }
    }
    return all && (!any_eq || eq_hit);
}

/* A DSCP value as saved: a number or its name ("AF11", "EF", "CS6/NC1", "BE"); -1 unknown. */
inline int dscp_number(const std::string &text) {
    static const std::pair<const char *, int> names[] = {
        {"BE", 0},       {"Default", 0}, {"default", 0}, {"be", 0},       {"CS1", 8},  {"cs1", 8},  {"AF11", 10}, {"af11", 10},
        {"AF12", 12},    {"af12", 12},   {"AF13", 14},   {"af13", 14},    {"CS2", 16}, {"cs2", 16}, {"AF21", 18}, {"af21", 18},
        {"AF22", 20},    {"af22", 20},   {"AF23", 22},   {"af23", 22},    {"CS3", 24}, {"cs3", 24}, {"AF31", 26}, {"af31", 26},
        {"AF32", 28},    {"af32", 28},   {"AF33", 30},   {"af33", 30},    {"CS4", 32}, {"cs4", 32}, {"AF41", 34}, {"af41", 34},
        {"AF42", 36},    {"af42", 36},   {"AF43", 38},   {"af43", 38},    {"CS5", 40}, {"cs5", 40}, {"EF", 46},   {"ef", 46},
        {"CS6/NC1", 48}, {"CS6", 48},    {"cs6", 48},    {"CS7/NC2", 56}, {"CS7", 56}, {"cs7", 56}};
    for (const auto &[name, number] : names)
        if (text == name) return number;
    const int n = number_of(text);
    return n >= 0 && n <= 63 ? n : -1;
}

/* An ICMP message type as firewalls name it ("echo", "echo-reply", "time-exceeded") or its
 * number; -1 unknown. */
inline int icmp_type_number(const std::string &text) {
    static const std::pair<const char *, int> names[] = {{"echo-reply", 0},           {"unreachable", 3},
                                                         {"source-quench", 4},        {"redirect", 5},
                                                         {"alternate-address", 6},    {"echo", 8},
                                                         {"router-advertisement", 9}, {"router-solicitation", 10},
                                                         {"time-exceeded", 11},       {"parameter-problem", 12},
                                                         {"timestamp-request", 13},   {"timestamp-reply", 14},
                                                         {"information-request", 15}, {"information-reply", 16},
                                                         {"mask-request", 17},        {"mask-reply", 18},
                                                         {"traceroute", 30},          {"conversion-error", 31},
                                                         {"mobile-redirect", 32}};
    for (const auto &[name, number] : names)
        if (text == name) return number;
    const int n = number_of(text);
    return n <= 255 ? n : -1;
}

/* An IGMP type as a router list saves it: a name or a number; -1 unknown. */
inline int igmp_number(const std::string &text) {
    static const std::pair<const char *, int> names[] = {
        {"host-query", 17}, {"host-report", 18}, {"dvmrp", 19}, {"pim", 20}, {"trace", 21}};
    for (const auto &[name, number] : names)
        if (text == name) return number;
    const int n = number_of(text);
    return n >= 0 && n <= 255 ? n : -1;
}

/* ---- router access lists ---- */

/* "Source"/"Destination" of an extended list: "Any" or the address with its wildcard. A missing
 * cell is trouble: the writer always writes one. */
inline bool wildcard_matches(const json &entry, const char *column, uint32_t addr, Trouble &t) {
    if (!has_cell(entry, column)) {
        t.add(std::string(column) + " (missing)");
        return false;
    }
    if (entry[column].is_string() && entry[column] == "Any") return true;
    const json &a = first_row(entry, column);
    uint32_t value = 0, mask = 0;
    if (!dotted(cell(a, "IP Address"), value) || !dotted(cell(a, "Wildcard/Subnet Mask"), mask)) {
        t.add(std::string(column) + " " + entry[column].dump());
        return false;
    }
    return (addr & ~mask) == (value & ~mask);
}

/* The columns of an entry the evaluator reads; any other set cell is trouble. */
inline void unknown_columns(const json &row, const std::set<std::string> &known, Trouble &t) {
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (known.count(it.key()) != 0) continue;
        const json &v = it.value();
        if (v.is_string() && (v == "<Not Set>" || v == "Disabled" || v.get<std::string>().empty())) continue;
        if (v.is_array() && v.empty()) continue;
        t.add("column " + it.key() + " = " + v.dump());
    }
}

/* A flag cell of a router entry: "True" the flag must be set, "False" clear, absent either. */
inline bool flag_cell_holds(const json &e, const char *column, bool flag, Trouble &t) {
    if (!has_cell(e, column)) return true;
    const std::string v = cell(e, column);
    if (v == "True") return flag;
    if (v == "False") return !flag;
    if (v == "<Not Set>") return true;
    t.add(std::string(column) + " " + v);
    return false;
}

/* The entry's "Port Configuration" rows of one side under the row rule. */
inline bool router_ports_hold(const json &e, const Packet &p, Trouble &t) {
    if (!has_cell(e, "Port Configuration") || !e["Port Configuration"].is_array()) {
        if (has_cell(e, "Port Configuration") && cell(e, "Port Configuration") != "<Not Set>")
            t.add("Port Configuration " + e["Port Configuration"].dump());
        return true;
    }
    std::vector<std::pair<std::string, std::string>> src, dst;
    for (const json &port : e["Port Configuration"]) {
        const std::string side = cell(port, "Source/Dest Port");
        if (side != "Source" && side != "Destination") t.add("port side " + port.dump());
        (side == "Source" ? src : dst).emplace_back(cell(port, "Operator"), cell(port, "Port Value"));
    }
    return (src.empty() || port_rows_hold(src, sport_of(p), t)) && (dst.empty() || port_rows_hold(dst, dport_of(p), t));
}

/* The header cells of a router entry other than protocol, addresses and ports. */
inline bool router_header_holds(const json &e, const Packet &p, Trouble &t) {
    const bool later = p.fragment_offset > 0;
    if (has_cell(e, "Established (TCP)")) {
        const std::string v = cell(e, "Established (TCP)");
        if (v == "Enabled" && !(p.proto == 6 && !later && (p.ack || p.rst))) return false;
        if (v != "Enabled" && v != "Disabled") t.add("Established (TCP) " + v);
    }
    if (!flag_cell_holds(e, "TCP Syn", p.syn && !later, t) || !flag_cell_holds(e, "TCP Ack", p.ack && !later, t)) return false;
    if (has_cell(e, "Fragments")) {
        const std::string v = cell(e, "Fragments");
        if (v == "Enabled" && !later) return false;
        if (v != "Enabled" && v != "Disabled") t.add("Fragments " + v);
    }
    if (has_cell(e, "DSCP")) {
        const int d = dscp_number(cell(e, "DSCP"));
        if (d < 0) t.add("DSCP " + e["DSCP"].dump());
        if (d != p.dscp) return false;
    }
    if (has_cell(e, "Precedence")) {
        const int n = number_of(cell(e, "Precedence"));
        if (n < 0 || n > 7) t.add("Precedence " + e["Precedence"].dump());
        if (n != p.dscp >> 3) return false;
    }
    if (has_cell(e, "ToS")) {
        /* a symbol "Minimize Delay (8)" or the number: the four bits after the precedence */
        const std::string v = cell(e, "ToS");
        const std::size_t open = v.rfind('(');
        const int n = number_of(open == std::string::npos ? v : v.substr(open + 1, v.size() - open - 2));
        if (n < 0 || n > 15) t.add("ToS " + v);
        if (n != ((p.dscp & 7) << 1)) return false;
    }
    if (has_cell(e, "ICMP Type") && number_of(cell(e, "ICMP Type")) != (later ? -1 : p.icmp_type)) return false;
    if (has_cell(e, "ICMP Code") && number_of(cell(e, "ICMP Code")) != (later ? -1 : p.icmp_code)) return false;
    if (has_cell(e, "IGMP Type")) {
        const int n = igmp_number(cell(e, "IGMP Type"));
        if (n < 0) t.add("IGMP Type " + e["IGMP Type"].dump());
        if (n != p.igmp_type) return false;
    }
    if (cell(e, "Multiple Option") == "True") t.add("Multiple Option");
    if (cell(e, "Option Present") == "True") {
        const std::string option = cell(e, "IP Option Value");
        if (option.empty()) t.add("Option Present without a value");
        if (option != p.ip_option && !(option == "any-options" && !p.ip_option.empty())) return false;
    }
    return true;
}

inline bool router_entry_matches(const json &e, const Packet &p, Trouble &t) {
    unknown_columns(e,
                    {"Action",
                     "Protocol",
                     "Source",
                     "Destination",
                     "Port Configuration",
                     "Established (TCP)",
                     "TCP Syn",
                     "TCP Ack",
                     "Log",
                     "Term",
                     "ToS",
                     "DSCP",
                     "Precedence",
                     "IGMP Type",
                     "Fragments",
                     "ICMP Type",
                     "ICMP Code",
                     "Option Present",
                     "Multiple Option",
                     "IP Option Value"},
                    t);
    const std::string action = cell(e, "Action");
    if (action != "Permit" && action != "Deny") t.add("action " + (action.empty() ? std::string("(missing)") : action));
    const int proto = protocol_number(cell(e, "Protocol"), t);
    if (proto >= 0 && proto != p.proto) return false;
    if (!wildcard_matches(e, "Source", p.src, t) || !wildcard_matches(e, "Destination", p.dst, t)) return false;
    return router_ports_hold(e, p, t) && router_header_holds(e, p, t);
}

/* The decision of a router's extended list (an "Extended ACL Configuration" row). */
inline Decision router_list_decision(const json &list, const Packet &p, Trouble &t) {
    if (!has_cell(list, "List Configuration")) t.add("list " + cell(list, "List Name") + " without List Configuration");
    const json entries = list.value("List Configuration", json::array());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (router_entry_matches(entries[i], p, t)) {
            const std::string action = cell(entries[i], "Action");
            return {action == "Permit" ? Verdict::permit : Verdict::deny, action, static_cast<int>(i)};
        }
    return {};
}

/* The verdict of a router's extended list (an "Extended ACL Configuration" row). */
inline Verdict router_list_verdict(const json &list, const Packet &p, Trouble &t) {
    return router_list_decision(list, p, t).verdict;
}

/* The decision of a router's standard list (a "Standard ACL Configuration" row) on the packet's
 * source: each entry an address and its wildcard. */
inline Decision standard_list_decision(const json &list, const Packet &p, Trouble &t) {
    if (!has_cell(list, "List Configuration")) t.add("list " + cell(list, "List Name") + " without List Configuration");
    const json entries = list.value("List Configuration", json::array());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const json &e = entries[i];
        unknown_columns(e, {"Action", "Address", "Wildcard/Subnet Mask", "Log"}, t);
        const std::string action = cell(e, "Action");
        if (action != "Permit" && action != "Deny") t.add("action " + (action.empty() ? std::string("(missing)") : action));
        uint32_t value = 0, wildcard = 0;
        if (!dotted(cell(e, "Address"), value) || !dotted(cell(e, "Wildcard/Subnet Mask"), wildcard)) {
            t.add("standard entry " + e.dump());
            continue;
        }
        if ((p.src & ~wildcard) == (value & ~wildcard))
            return {action == "Permit" ? Verdict::permit : Verdict::deny, action, static_cast<int>(i)};
    }
    return {};
}

inline Verdict standard_list_verdict(const json &list, const Packet &p, Trouble &t) {
    return standard_list_decision(list, p, t).verdict;
}

/* ---- firewall access lists and ScreenOS policies (object groups resolved) ---- */

/* The address that stands for whatever address a firewall interface holds when nothing gives
 * it one (it takes its address by DHCP or PPPoE): one address of the reserved block 240.0.0.0/8
 * per interface name, the same for every evaluator, so that an entry naming the interface is
 * judged on that address and on the addresses beside it, which the entry does not take. */
inline uint32_t interface_probe_address(const std::string &name) {
    uint32_t h = 2166136261u; /* FNV-1a */
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return 0xf0000000u | (h & 0x00ffffffu);
}

/* The addresses of a firewall's interfaces by the names its entries give them ("interface
 * NAME"): "Firewall Parameters" names each interface and subinterface ("Interface Information":
 * "Name", "Alias"), "IP Routing Parameters" holds its "Address". An interface the node holds
 * without a dotted address ("No IP Address") has its probe address. */
class FirewallInterfaces {
public:
    FirewallInterfaces(const json &fw, const json &routing) : fw_(fw), routing_(routing) {}

    /* The address of the interface named `alias`; false when the node names no such interface. */
    bool address(const std::string &alias, uint32_t &out) const {
        const json *intf = named(fw_, "Alias", alias);
        if (intf == nullptr) return false;
        const json *r = named(routing_, "Name", cell(*intf, "Name"));
        if (r == nullptr || !dotted(cell(*r, "Address"), out)) out = interface_probe_address(alias);
        return true;
    }

private:
    /* The interface or subinterface row of `row`'s "Interface Information" whose `column` is `value`. */
    static const json *named(const json &row, const char *column, const std::string &value) {
        if (!row.is_object() || !row.contains("Interface Information") || !row["Interface Information"].is_array())
            return nullptr;
        for (const json &intf : row["Interface Information"]) {
            if (cell(intf, column) == value) return &intf;
            if (intf.contains("Subinterface Information") && intf["Subinterface Information"].is_array())
                for (const json &sub : intf["Subinterface Information"])
                    if (cell(sub, column) == value) return &sub;
        }
        return nullptr;
    }
    const json &fw_;
    const json &routing_;
};

/* The actions of a firewall entry as saved, by the entry's action code (1 deny ... 8). */
inline constexpr const char *kFirewallActions[] = {"Deny",
                                                   "Permit",
                                                   "Encrypt",
                                                   "Client Encrypt",
                                                   "Tunnel",
                                                   "User Authentication",
                                                   "Client Authentication",
                                                   "Session Authentication"};

/* A firewall action as a verdict: the actions that let the packet through (encrypted, tunnelled
 * or once its user is authenticated) permit. */
inline Verdict firewall_action_verdict(const std::string &action, Trouble &t) {
    for (const char *a : kFirewallActions)
        if (action == a && action != "Deny") return Verdict::permit;
    if (action != "Deny") t.add("action " + (action.empty() ? std::string("(missing)") : action));
    return Verdict::deny;
}

class Firewall {
public:
    /* `groups`: the "Object Group Configuration" row the lists' groups are defined in;
     * `interfaces`: the node's interfaces, for the entries that name one (none: such an entry
     * cannot be read). */
    explicit Firewall(const json &groups, const FirewallInterfaces *interfaces = nullptr)
        : groups_(groups), interfaces_(interfaces) {}

    /* A network group: an included member or sub-group holds the address and no excluded one does. */
    bool in_network_group(const std::string &name, uint32_t addr, Trouble &t, int depth = 0) const {
        const json *g = group("Network", name);
        if (g == nullptr || depth > 8) {
            t.add("network group " + name);
            return false;
        }
        bool in = false, out = false;
        for (const json &a : g->value("Configuration", json::array())) {
            uint32_t value = 0, mask = 0;
            if (!dotted(cell(a, "Address"), value) || !dotted(cell(a, "Mask"), mask)) {
                t.add("network group member " + a.dump());
                continue;
            }
            ((cell(a, "Include/Exclude") == "Exclude") ? out : in) |= (addr & mask) == (value & mask);
        }
        for (const json &s : g->value("Sub-Groups", json::array())) {
            const bool hit = in_network_group(cell(s, "Group Names"), addr, t, depth + 1);
            ((cell(s, "Include/Exclude") == "Exclude") ? out : in) |= hit;
        }
        return in && !out;
    }

    /* A service group: a member of the packet's protocol whose port range holds its destination port. */
    bool in_service_group(const std::string &name, const Packet &p, Trouble &t, int depth = 0) const {
        const json *g = group("Service", name);
        if (g == nullptr || depth > 8) {
            t.add("service group " + name);
            return false;
        }
        for (const json &m : g->value("Port Configuration", json::array())) {
            const std::string type = cell(m, "Type");
            const bool proto = type == "TCP" ? p.proto == 6 : type == "UDP" ? p.proto == 17 : (p.proto == 6 || p.proto == 17);
            std::string value = cell(m, "Port Number/Range"), op;
            if (const std::size_t blank = value.find(' '); blank != std::string::npos) {
                op = value.substr(0, blank);
                value = value.substr(blank + 1);
            }
            if (proto && port_matches(op, value, p.dport, t)) return true;
        }
        for (const json &s : g->value("Sub-Groups", json::array()))
            if (in_service_group(cell(s, "Group Names"), p, t, depth + 1)) return true;
        return false;
    }

    /* An ICMP type group: one of its types is the packet's (an ICMP message's). */
    bool in_icmp_group(const std::string &name, const Packet &p, Trouble &t, int depth = 0) const {
        const json *g = group("ICMP Type", name);
        if (g == nullptr || depth > 8) {
            t.add("ICMP type group " + name);
            return false;
        }
        for (const json &m : g->value("ICMP Types", json::array())) {
            const int n = icmp_type_number(cell(m, "ICMP Type"));
            if (n < 0) t.add("ICMP type " + cell(m, "ICMP Type"));
            if (p.proto == 1 && p.fragment_offset == 0 && n == p.icmp_type) return true;
        }
        for (const json &s : g->value("Sub-Groups", json::array()))
            if (in_icmp_group(cell(s, "Group Names"), p, t, depth + 1)) return true;
        return false;
    }

    /* A protocol group: one of its protocols (names or numbers) is the packet's. */
    bool in_protocol_group(const std::string &name, int proto, Trouble &t, int depth = 0) const {
        const json *g = group("Protocol", name);
        if (g == nullptr || depth > 8) {
            t.add("protocol group " + name);
            return false;
        }
        for (const json &m : g->value("Protocols", json::array())) {
            const int n = protocol_number(cell(m, "Protocol"), t);
            if (n < 0 || n == proto) return true;
        }
        for (const json &s : g->value("Sub-Groups", json::array()))
            if (in_protocol_group(cell(s, "Group Names"), proto, t, depth + 1)) return true;
        return false;
    }

    /* "Source Address"/"Destination Address": Any, an address and mask, a network group, or an
     * interface (the address it holds). */
    bool address_matches(const json &e, const char *column, uint32_t addr, Trouble &t) const {
        if (!has_cell(e, column)) {
            t.add(std::string(column) + " (missing)");
            return false;
        }
        if (e[column].is_string() && e[column] == "Any") return true;
        const json &a = first_row(e, column);
        if (const std::string g = cell(a, "Network Object Group"); !g.empty()) return in_network_group(g, addr, t);
        if (const std::string i = cell(a, "Interface"); !i.empty()) {
            uint32_t held = 0;
            if (interfaces_ == nullptr || !interfaces_->address(i, held)) {
                t.add(std::string(column) + " interface " + i +
                      (interfaces_ == nullptr ? " (no interfaces given)" : " (not held)"));
                return false;
            }
            return addr == held;
        }
        uint32_t value = 0, mask = 0;
        if (!dotted(cell(a, "IP Address"), value) || !dotted(cell(a, "Subnet Mask"), mask)) {
            t.add(std::string(column) + " " + e[column].dump());
            return false;
        }
        return (addr & mask) == (value & mask);
    }

    /* "Source Port"/"Destination Port": a service group, or port comparisons under the row rule.
     * A service group in the source place is asked about the packet's source port. */
    bool ports_match(const json &e, const char *column, int port, const Packet &p, Trouble &t) const {
        if (!has_cell(e, column)) return true;
        if (!e[column].is_array()) {
            if (cell(e, column) != "<Not Set>") t.add(std::string(column) + " " + e[column].dump());
            return true;
        }
        const json &ports = first_row(e, column);
        if (const std::string g = cell(ports, "Service Object Group"); !g.empty()) {
            /* an ICMP type group stands where a service group does */
            if (group("Service", g) == nullptr && group("ICMP Type", g) != nullptr) return in_icmp_group(g, p, t);
            Packet asked = p;
            asked.dport = port;
            return in_service_group(g, asked, t);
        }
        if (!ports.contains("Port") || !ports["Port"].is_array()) {
            if (cell(ports, "Port") != "<Not Set>") t.add(std::string(column) + " " + e[column].dump());
            return true;
        }
        std::vector<std::pair<std::string, std::string>> rows;
        for (const json &c : ports["Port"]) rows.emplace_back(cell(c, "Operator"), cell(c, "Port Value"));
        return port_rows_hold(rows, port, t);
    }

    /* The protocol of an entry: a protocol, a protocol group, or (without either) the service
     * group of its destination port, which decides the protocol with the port. */
    bool protocol_matches(const json &e, const Packet &p, Trouble &t) const {
        if (!has_cell(e, "Protocol")) {
            if (cell(first_row(e, "Destination Port"), "Service Object Group").empty()) t.add("Protocol (missing)");
            return true;
        }
        const json &proto = first_row(e, "Protocol");
        if (const std::string g = cell(proto, "Protocol Object Group"); !g.empty()) return in_protocol_group(g, p.proto, t);
        const int n = protocol_number(cell(proto, "Protocol"), t);
        return n < 0 || n == p.proto;
    }

    /* "VPN Community": the rule holds for traffic received through one of its communities. */
    static bool community_matches(const json &e, const Packet &p) {
        if (!has_cell(e, "VPN Community") || !e["VPN Community"].is_array() || e["VPN Community"].empty()) return true;
        for (const json &c : e["VPN Community"])
            if (cell(c, "VPN Community Name") == p.vpn_community) return true;
        return false;
    }

    bool entry_matches(const json &e, const Packet &p, Trouble &t) const {
        unknown_columns(e,
                        {"Action", "Protocol", "Source Address", "Destination Address", "Source Port", "Destination Port",
                         "Track", "Source Zone", "Destination Zone", "NAT Rule", "VPN Community", "Tunnel Name"},
                        t);
        firewall_action_verdict(cell(e, "Action"), t);
        return protocol_matches(e, p, t) && address_matches(e, "Source Address", p.src, t) &&
               address_matches(e, "Destination Address", p.dst, t) && ports_match(e, "Source Port", sport_of(p), p, t) &&
               ports_match(e, "Destination Port", dport_of(p), p, t) && community_matches(e, p);
    }

    Decision entries_decision(const json &entries, const Packet &p, Trouble &t) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entry_matches(entries[i], p, t)) {
                const std::string action = cell(entries[i], "Action");
                return {firewall_action_verdict(action, t), action, static_cast<int>(i)};
            }
        return {};
    }

    Verdict entries_verdict(const json &entries, const Packet &p, Trouble &t) const {
        return entries_decision(entries, p, t).verdict;
    }

private:
    const json *group(const char *kind, const std::string &name) const {
        if (!groups_.is_object() || !groups_.contains(kind) || !groups_[kind].is_array()) return nullptr;
        for (const json &g : groups_[kind])
            if (cell(g, "Name") == name) return &g;
        return nullptr;
    }
    const json &groups_;
    const FirewallInterfaces *interfaces_;
};

/* The decision of the access list `list` of a firewall ("Firewall Parameters" row) as `f` reads
 * its entries; a list the firewall does not hold is trouble. */
inline Decision firewall_list_decision_by(const Firewall &f, const json &fw, const std::string &list, const Packet &p,
                                          Trouble &t) {
    for (const json &l : first_row(fw, "Access List Configuration").value("Access List Definitions", json::array()))
        if (cell(l, "List Name") == list) return f.entries_decision(l.value("List Configuration", json::array()), p, t);
    t.add("no access list " + list);
    return {};
}

/* The same with the entries' interfaces those of `fw` and their addresses those of `routing`
 * (the node's "IP Routing Parameters" row). */
inline Decision firewall_list_decision(const json &fw, const json &routing, const std::string &list, const Packet &p,
                                       Trouble &t) {
    const FirewallInterfaces interfaces(fw, routing);
    return firewall_list_decision_by(Firewall(first_row(fw, "Object Group Configuration"), &interfaces), fw, list, p, t);
}

inline Verdict firewall_list_verdict(const json &fw, const json &routing, const std::string &list, const Packet &p, Trouble &t) {
    return firewall_list_decision(fw, routing, list, p, t).verdict;
}

/* The same without the node's interfaces: an entry naming an interface cannot be read. */
inline Decision firewall_list_decision(const json &fw, const std::string &list, const Packet &p, Trouble &t) {
    return firewall_list_decision_by(Firewall(first_row(fw, "Object Group Configuration")), fw, list, p, t);
}

inline Verdict firewall_list_verdict(const json &fw, const std::string &list, const Packet &p, Trouble &t) {
    return firewall_list_decision(fw, list, p, t).verdict;
}

/* The decision of a ScreenOS firewall for traffic from zone `from` to zone `to` ("Global
 * Configurations" row of "Netscreen Parameters"): its policies of that zone pair in order. The
 * entry index counts the policies' definitions of the zone pair. */
inline Decision screenos_decision(const json &global, const std::string &from, const std::string &to, const Packet &p,
                                  Trouble &t) {
    const Firewall f(first_row(global, "Object Group Configuration"));
    int index = 0;
    for (const json &policy : global.value("Policy Configurations", json::array()))
        for (const json &d : policy.value("Policy Definitions", json::array())) {
            if (!has_cell(d, "Source Zone") || !has_cell(d, "Destination Zone")) t.add("policy without zones " + d.dump());
            if (cell(d, "Source Zone") != from || cell(d, "Destination Zone") != to) continue;
            if (f.entry_matches(d, p, t)) {
                const std::string action = cell(d, "Action");
                return {firewall_action_verdict(action, t), action, index};
            }
            ++index;
        }
    return {};
}

inline Verdict screenos_verdict(const json &global, const std::string &from, const std::string &to, const Packet &p, Trouble &t) {
    return screenos_decision(global, from, to, p, t).verdict;
}

/* ---- JunOS filters ---- */

/* An address prefix of a filter: "A/LEN", a bare address (a host); an IPv6 prefix holds no IPv4
 * packet. */
inline bool prefix_holds(const std::string &text, uint32_t addr, Trouble &t) {
    if (text.find(':') != std::string::npos) return false;
    const std::size_t slash = text.find('/');
    uint32_t value = 0;
    if (!dotted(text.substr(0, slash), value)) {
        t.add("prefix " + text);
        return false;
    }
    const int len = slash == std::string::npos ? 32 : number_of(text.substr(slash + 1));
    if (len < 0 || len > 32) {
        t.add("prefix " + text);
        return false;
    }
    const uint32_t mask = len <= 0 ? 0 : len >= 32 ? 0xffffffffu : ~((1u << (32 - len)) - 1);
    return (addr & mask) == (value & mask);
}

inline int junos_port(const std::string &v) {
    static const std::pair<const char *, int> names[] = {
        {"ssh", 22},       {"telnet", 23},   {"smtp", 25},   {"domain", 53},    {"http", 80},     {"https", 443},
        {"bgp", 179},      {"ntp", 123},     {"ftp", 21},    {"ftp-data", 20},  {"tftp", 69},     {"snmp", 161},
        {"snmptrap", 162}, {"syslog", 514},  {"bootps", 67}, {"bootpc", 68},    {"ldp", 646},     {"pop3", 110},
        {"imap", 143},     {"radius", 1812}, {"tacacs", 49}, {"xnm-ssl", 3220}, {"netconf", 830}, {"dhcp", 67}};
    for (const auto &[name, port] : names)
        if (v == name) return port;
    return v.find_first_not_of("0123456789") == std::string::npos && !v.empty() ? std::stoi(v) : -2;
}

/* A JunOS TCP-flags expression ("syn & !ack", "(rst | ack)", "tcp-established", "tcp-initial")
 * on the packet's flags. */
class TcpFlagsExpr {
public:
    TcpFlagsExpr(const std::string &text, const Packet &p, Trouble &t) : s_(text), p_(p), t_(t) {}
    bool eval() {
        if (s_ == "tcp-established") return p_.proto == 6 && (p_.ack || p_.rst);
        if (s_ == "tcp-initial") return p_.proto == 6 && p_.syn && !p_.ack;
        const bool v = disjunction();
        skip();
        if (i_ != s_.size()) t_.add("tcp-flags " + s_);
        return p_.proto == 6 && v;
    }

private:
    void skip() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '"')) ++i_;
    }
    bool disjunction() {
        bool v = conjunction();
        for (skip(); i_ < s_.size() && s_[i_] == '|'; skip()) {
            ++i_;
            v = conjunction() || v;
        }
        return v;
    }
    bool conjunction() {
        bool v = unary();
        for (skip(); i_ < s_.size() && s_[i_] == '&'; skip()) {
            ++i_;
            v = unary() && v;
        }
        return v;
    }
    bool unary() {
        skip();
        if (i_ < s_.size() && s_[i_] == '!') {
            ++i_;
            return !unary();
        }
        if (i_ < s_.size() && s_[i_] == '(') {
            ++i_;
            const bool v = disjunction();
            skip();
            if (i_ < s_.size() && s_[i_] == ')') ++i_;
            else t_.add("tcp-flags " + s_);
            return v;
        }
        std::size_t j = i_;
        while (j < s_.size() && std::isalpha(static_cast<unsigned char>(s_[j]))) ++j;
        const std::string flag = s_.substr(i_, j - i_);
        i_ = j;
        const bool later = p_.fragment_offset > 0;
        if (flag == "syn") return p_.syn && !later;
        if (flag == "ack") return p_.ack && !later;
        if (flag == "rst") return p_.rst && !later;
        if (flag == "fin") return p_.fin && !later;
        if (flag == "push") return p_.psh && !later;
        if (flag == "urgent") return p_.urg && !later;
        t_.add("tcp-flags " + s_);
        return false;
    }
    const std::string s_;
    std::size_t i_ = 0;
    const Packet &p_;
    Trouble &t_;
};

/* A JunOS fragment-flags expression or match ("is-fragment", "first-fragment", "more-fragments",
 * "dont-fragment", "!more-fragments" ...) on the packet. */
inline bool fragment_flags_hold(const std::string &text, const Packet &p, Trouble &t) {
    if (text == "is-fragment") return p.fragment_offset > 0;
    if (text == "first-fragment") return p.fragment_offset == 0 && p.more_fragments;
    const bool negated = !text.empty() && text[0] == '!';
    const std::string flag = negated ? text.substr(1) : text;
    bool v = false;
    if (flag == "more-fragments") v = p.more_fragments;
    else if (flag == "dont-fragment") v = p.dont_fragment;
    else if (flag == "reserved") v = false;
    else t.add("fragment-flags " + text);
    return v != negated;
}

/* A JunOS DSCP value: a number, a binary "000110", or a standard name; -1 unknown (an alias the
 * class of service defines). */
inline int junos_dscp(const std::string &v) {
    if (v.size() == 6 && v.find_first_not_of("01") == std::string::npos) return std::stoi(v, nullptr, 2);
    return dscp_number(v);
}

/* The prefix lists of a node ("Prefix Filter Configuration" of its routing parameters), for the
 * prefix-list matches of its filters. */
class PrefixLists {
public:
    explicit PrefixLists(const json &routing) : routing_(routing) {}

    /* The address lies in one of the prefixes of the list `name`; a list the node does not hold
     * is trouble. */
    bool holds(const std::string &name, uint32_t addr, Trouble &t) const {
        if (routing_.is_object() && routing_.contains("Prefix Filter Configuration") &&
            routing_["Prefix Filter Configuration"].is_array())
            for (const json &list : routing_["Prefix Filter Configuration"]) {
                if (cell(list, "List Name") != name) continue;
                bool hit = false;
                for (const json &e : list.value("List Configuration", json::array())) {
                    if (cell(e, "Permit/Deny") != "Permit") t.add("prefix list " + name + " entry " + e.dump());
                    hit = hit || prefix_holds(cell(e, "Network/Length"), addr, t);
                }
                return hit;
            }
        t.add("prefix list " + name + " (not held)");
        return false;
    }

private:
    const json &routing_;
};

/* One "Match Info" row of a term: whether any of its values holds for the packet (the row's
 * condition applied by the caller). */
inline bool junos_values_hit(const json &m, const Packet &p, const PrefixLists &lists, Trouble &t) {
    const std::string property = cell(m, "Match Property");
    const bool list_row = cell(m, "Match Condition") == "Prefix List";
    if (!has_cell(m, "Match Value(s)") || !m["Match Value(s)"].is_array() || m["Match Value(s)"].empty()) {
        t.add("match " + property + " without values");
        return false;
    }
    const bool later = p.fragment_offset > 0;
    bool any = false;
    for (const json &v : m["Match Value(s)"]) {
        const std::string value = cell(v, "Value");
        bool hit = false;
        const auto address = [&](uint32_t addr) { return list_row ? lists.holds(value, addr, t) : prefix_holds(value, addr, t); };
        if (property == "Source IP Address") hit = address(p.src);
        else if (property == "Dest IP Address") hit = address(p.dst);
        else if (property == "IP Address") hit = address(p.src) || address(p.dst);
        else if (list_row) t.add("prefix list on " + property);
        else if (property == "Protocol") hit = number_of(value) == p.proto;
        else if (property == "Dest Port" || property == "Source Port" || property == "Port") {
            const std::size_t dash = value.find('-', 1);
            const int lo = junos_port(dash == std::string::npos ? value : value.substr(0, dash));
            const int hi = dash == std::string::npos ? lo : junos_port(value.substr(dash + 1));
            if (lo < -1 || hi < -1) t.add("port " + value);
            const auto in = [&](int port) { return port >= 0 && port >= lo && port <= hi; };
            hit = property == "Dest Port"     ? in(dport_of(p))
                  : property == "Source Port" ? in(sport_of(p))
                                              : in(sport_of(p)) || in(dport_of(p));
        } else if (property == "DSCP") {
            const int d = junos_dscp(value);
            if (d < 0) t.add("dscp " + value);
            hit = d == p.dscp;
        } else if (property == "IP Precedence") hit = number_of(value) == p.dscp >> 3;
        else if (property == "ICMP Type") hit = p.proto == 1 && !later && number_of(value) == p.icmp_type;
        else if (property == "ICMP Code") hit = p.proto == 1 && !later && number_of(value) == p.icmp_code;
        else if (property == "Fragment Offset") hit = number_of(value) == p.fragment_offset;
        else if (property == "TCP Flags") hit = TcpFlagsExpr(value, p, t).eval();
        else if (property == "Fragment-Flags") hit = fragment_flags_hold(value, p, t);
        else if (property == "IP Options") hit = value == "any" ? !p.ip_option.empty() : value == p.ip_option;
        else t.add("match " + property);
        if ((property == "Protocol" || property == "IP Precedence" || property.rfind("ICMP", 0) == 0 ||
             property == "Fragment Offset") &&
            number_of(value) < 0)
            t.add(property + " " + value);
        any = any || hit;
    }
    return any;
}

/* Whether a port or ICMP condition can be asked of the packet at all: a packet without ports
 * (or not ICMP) holds neither the condition nor its "-except" form. */
inline bool junos_askable(const std::string &property, const Packet &p) {
    if (property == "Dest Port") return dport_of(p) >= 0;
    if (property == "Source Port") return sport_of(p) >= 0;
    if (property == "Port") return sport_of(p) >= 0 || dport_of(p) >= 0;
    if (property == "ICMP Type" || property == "ICMP Code") return p.proto == 1 && p.fragment_offset == 0;
    return true;
}

/* The "Match Info" rows of a term under the row rule: by property, Equals and Prefix List rows
 * are alternatives, Not Equals rows must all hold. */
inline bool junos_term_holds(const json &term, const Packet &p, const PrefixLists &lists, Trouble &t) {
    if (!has_cell(term, "Match Info")) return true; /* a term without conditions */
    if (!term["Match Info"].is_array()) {
        t.add("Match Info " + term["Match Info"].dump());
        return false;
    }
    struct Property {
        std::string name;
        bool any_equal = false, equal_hit = false, all_held = true;
    };
    std::vector<Property> properties;
    for (const json &m : term["Match Info"]) {
        const std::string property = cell(m, "Match Property"), condition = cell(m, "Match Condition");
        if (property.empty()) t.add("match row without property " + m.dump());
        auto it = std::find_if(properties.begin(), properties.end(), [&](const Property &x) { return x.name == property; });
        if (it == properties.end()) it = properties.insert(properties.end(), Property{property});
        const bool askable = junos_askable(property, p);
        const bool hit = junos_values_hit(m, p, lists, t);
        if (condition == "Equals" || condition == "Prefix List") {
            it->any_equal = true;
            it->equal_hit = it->equal_hit || (askable && hit);
        } else if (condition == "Not Equals") {
            it->all_held = it->all_held && askable && !hit;
        } else {
            t.add("match condition " + condition);
        }
    }
    return std::all_of(properties.begin(), properties.end(),
                       [](const Property &x) { return x.all_held && (!x.any_equal || x.equal_hit); });
}

/* The term's "Set Info" rows: each changes nothing of the packet's fate, or is trouble. */
inline void junos_sets_read(const json &term, Trouble &t) {
    if (!has_cell(term, "Set Info") || !term["Set Info"].is_array()) return;
    static const char *const neutral[] = {"Count", "Log", "Sample", "Syslog", "Forwarding Class", "Loss Priority", "Policer"};
    for (const json &s : term["Set Info"]) {
        const std::string a = cell(s, "Set Attribute");
        if (std::find_if(std::begin(neutral), std::end(neutral), [&](const char *n) { return a == n; }) == std::end(neutral))
            t.add("set " + a);
    }
}

/* The decision of a JunOS filter (a "Firewall Filter Configuration" row) whose prefix lists are
 * those of `routing` (the node's "IP Routing Parameters" row): the first term whose conditions
 * all hold decides (Next Term goes on); none: discarded. */
inline Decision junos_filter_decision(const json &filter, const json &routing, const Packet &p, Trouble &t) {
    const PrefixLists lists(routing);
    if (!has_cell(filter, "Filter Configuration")) t.add("filter " + cell(filter, "Filter Name") + " without terms");
    const json terms = filter.value("Filter Configuration", json::array());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const json &term = terms[i];
        if (!junos_term_holds(term, p, lists, t)) continue;
        junos_sets_read(term, t);
        const std::string action = cell(term, "Action");
        if (action == "Next Term") continue;
        if (action == "Accept") return {Verdict::permit, action, static_cast<int>(i)};
        if (action == "Discard" || action == "Reject") return {Verdict::deny, action, static_cast<int>(i)};
        t.add("term " + cell(term, "Term Name") + " action " + (action.empty() ? std::string("(missing)") : action));
        return {Verdict::deny, action, static_cast<int>(i)};
    }
    return {};
}

/* One "Match Info" row alone, read without the node's prefix lists. */
inline bool junos_match(const json &m, const Packet &p, Trouble &t) {
    const json none = json::object();
    const PrefixLists lists(none);
    const bool hit = junos_values_hit(m, p, lists, t);
    return cell(m, "Match Condition") == "Not Equals" ? junos_askable(cell(m, "Match Property"), p) && !hit
                                                      : junos_askable(cell(m, "Match Property"), p) && hit;
}

inline Verdict junos_filter_verdict(const json &filter, const json &routing, const Packet &p, Trouble &t) {
    return junos_filter_decision(filter, routing, p, t).verdict;
}

/* The same without the node's prefix lists: a prefix-list match is trouble. */
inline Verdict junos_filter_verdict(const json &filter, const Packet &p, Trouble &t) {
    const json none = json::object();
    return junos_filter_decision(filter, none, p, t).verdict;
}

/* ---- the filters a saved node applies to its interfaces ---- */

/* The interface row named `name` among the interface tables of a node's "IP Routing Parameters"
 * row ("Interface Information", "Loopback Interfaces", "VLAN Interfaces" ..., each with its
 * "Subinterface Information"); NULL when none is. */
inline const json *interface_row(const json &routing, const std::string &name) {
    if (!routing.is_object()) return nullptr;
    for (auto it = routing.begin(); it != routing.end(); ++it) {
        if (!it.value().is_array()) continue;
        for (const json &row : it.value()) {
            if (!row.is_object() || !row.contains("Name")) break;
            if (cell(row, "Name") == name) return &row;
            if (row.contains("Subinterface Information") && row["Subinterface Information"].is_array())
                for (const json &sub : row["Subinterface Information"])
                    if (cell(sub, "Name") == name) return &sub;
        }
    }
    return nullptr;
}

/* The row of the interface the file names `name`: its own, or for a JunOS unit 0 ("ge-0/0/0.0")
 * its interface's, which keeps the unit's values; NULL when the node holds neither. */
inline const json *unit_row(const json &routing, const std::string &name) {
    if (const json *row = interface_row(routing, name)) return row;
    if (name.size() > 2 && name.compare(name.size() - 2, 2, ".0") == 0)
        return interface_row(routing, name.substr(0, name.size() - 2));
    return nullptr;
}

/* The name of the list the interface row applies in a direction ("Packet Filter": "Receive
 * Filter" in, "Send Filter" out); empty when it applies none. */
inline std::string applied_filter(const json &intf, bool out) {
    return cell(first_row(intf, "Packet Filter"), out ? "Send Filter" : "Receive Filter");
}

/* The decision of the packet filter a saved node names `name`, looked up in each table a node
 * keeps packet filters in: a router's extended and standard lists (a switch's standard lists
 * with its management), its JunOS filters, a firewall's access lists. A name none of them holds,
 * or more than one, is trouble. `attrs`: the node's attributes. */
struct HeldFilter {
    const json *extended = nullptr, *standard = nullptr, *filter = nullptr, *firewall = nullptr;
    int kinds() const { return (extended != nullptr) + (standard != nullptr) + (filter != nullptr) + (firewall != nullptr); }
};

/* The packet filters of the node named `name`, in each table a node keeps them in. */
inline HeldFilter held_filter(const json &attrs, const std::string &name) {
    const json &routing = first_row(attrs, "IP Routing Parameters");
    const auto named = [&name](const json &row, const char *table, const char *column) -> const json * {
        if (!row.is_object() || !row.contains(table) || !row[table].is_array()) return nullptr;
        for (const json &l : row[table])
            if (cell(l, column) == name) return &l;
        return nullptr;
    };
    HeldFilter h;
    h.extended = named(routing, "Extended ACL Configuration", "List Name");
    h.standard = named(routing, "Standard ACL Configuration", "List Name");
    if (h.standard == nullptr)
        h.standard = named(first_row(attrs, "Switch System Management Parameters"), "Standard ACL Configuration", "List Name");
    h.filter = named(routing, "Firewall Filter Configuration", "Filter Name");
    h.firewall = named(first_row(first_row(attrs, "Firewall Parameters"), "Access List Configuration"), "Access List Definitions",
                       "List Name");
    return h;
}

inline Decision named_filter_decision(const json &attrs, const std::string &name, const Packet &p, Trouble &t) {
    const json &routing = first_row(attrs, "IP Routing Parameters");
    const HeldFilter h = held_filter(attrs, name);
    if (h.kinds() != 1) {
        t.add(h.kinds() == 0 ? "no packet filter " + name : "a packet filter name of two kinds: " + name);
        return {};
    }
    if (h.extended != nullptr) return router_list_decision(*h.extended, p, t);
    if (h.standard != nullptr) return standard_list_decision(*h.standard, p, t);
    if (h.filter != nullptr) return junos_filter_decision(*h.filter, routing, p, t);
    return firewall_list_decision(first_row(attrs, "Firewall Parameters"), routing, name, p, t);
}

/* The verdict the saved node gives a packet through the filter its interface `interface`
 * applies in a direction: the list's decision (none: its implicit deny), or every packet passes
 * where it applies none. An interface the node does not hold, and a name no list of it has, are
 * trouble. `decided` the deciding row's action ("" the implicit end or no filter). */
inline Verdict applied_verdict(const json &attrs, const std::string &interface, bool out, const Packet &p, Trouble &t,
                               std::string *filter = nullptr) {
    const json *intf = unit_row(first_row(attrs, "IP Routing Parameters"), interface);
    if (intf == nullptr) {
        t.add("no interface " + interface);
        return Verdict::deny;
    }
    const std::string name = applied_filter(*intf, out);
    if (filter != nullptr) *filter = name;
    if (name.empty()) return Verdict::permit;
    return named_filter_decision(attrs, name, p, t).verdict;
}

} // namespace packet_verdicts

#endif
