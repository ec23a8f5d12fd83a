/* A small evaluator of the packet filters a saved project holds: a router's extended access list
 * ("Extended ACL Configuration"), a firewall's access list ("Access List Definitions", its object
 * groups resolved), a ScreenOS zone pair's policies ("Policy Configurations") and a JunOS filter
 * ("Firewall Filter Configuration"). Each is read as its device reads it: the first entry that
 * matches the packet decides, and a packet no entry matches meets the list's implicit end (deny,
 * discard). A cell the evaluator does not know how to read is no guess: it is named in `why`, so
 * a test fails rather than pass on a condition nobody evaluated. */
#ifndef PELLARIN_TESTS_SUPPORT_PACKET_VERDICTS_H
#define PELLARIN_TESTS_SUPPORT_PACKET_VERDICTS_H

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace packet_verdicts {

using nlohmann::json;

/* One packet: protocol number, addresses, ports (-1 none), TCP flags; the IP header's
 * type-of-service byte (DSCP its six high bits, precedence its three high bits, the ToS field the
 * four below them), the ICMP type and code and the IGMP type (-1: none), whether it is a
 * fragment after the first, and an IP option it carries as a list names it ("" none). */
struct Packet {
    int proto = 6;
    uint32_t src = 0, dst = 0;
    int sport = -1, dport = -1;
    bool syn = false, ack = false, rst = false;
    int tos_byte = 0;
    int icmp_type = -1, icmp_code = -1, igmp_type = -1;
    bool fragment = false;
    std::string option;
};

enum class Verdict { permit, deny };

inline const char *verdict_name(Verdict v) { return v == Verdict::permit ? "permit" : "deny"; }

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

inline const json &first_row(const json &row, const char *name) {
    static const json none = json::object();
    if (!row.is_object() || !row.contains(name) || !row[name].is_array() || row[name].empty()) return none;
    return row[name][0];
}

/* A protocol cell: a name or a number; -1 for any. */
inline int protocol_number(const std::string &text, Trouble &t) {
    if (text.empty() || text == "IP" || text == "Any" || text == "ip" || text == "<Not Set>") return -1;
    if (text == "TCP" || text == "tcp") return 6;
    if (text == "UDP" || text == "udp") return 17;
    if (text == "ICMP" || text == "icmp") return 1;
    for (const auto &[name, number] :
         {std::pair<const char *, int>{"IGMP", 2}, {"IGRP", 9}, {"GRE", 47}, {"EIGRP", 88}, {"OSPF", 89}, {"PIM", 103}})
        if (text == name) return number;
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return std::stoi(text);
    t.add("protocol " + text);
    return -1;
}

/* One port comparison: "eq" (or a bare number), "gt", "lt", "neq", a range "A-B". */
inline bool port_matches(const std::string &op, const std::string &value, int port, Trouble &t) {
    if (port < 0) return false;
    const std::size_t dash = value.find('-');
    if (dash != std::string::npos && dash > 0)
        return port >= std::stoi(value.substr(0, dash)) && port <= std::stoi(value.substr(dash + 1));
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
        t.add("port " + op + " " + value);
        return false;
    }
    const int n = std::stoi(value);
    if (op == "eq" || op.empty()) return port == n;
    if (op == "gt") return port > n;
    if (op == "lt") return port < n;
    if (op == "neq") return port != n;
    t.add("port operator " + op);
    return false;
}

/* ---- router access lists ---- */

/* "Source"/"Destination" of an extended list: "Any" or the address with its wildcard. */
inline bool wildcard_matches(const json &entry, const char *column, uint32_t addr, Trouble &t) {
    if (!entry.contains(column) || (entry[column].is_string() && entry[column] == "Any")) return true;
    const json &a = first_row(entry, column);
    uint32_t value = 0, mask = 0;
    if (!dotted(cell(a, "IP Address"), value) || !dotted(cell(a, "Wildcard/Subnet Mask"), mask)) {
        t.add(std::string(column) + " " + entry[column].dump());
        return false;
    }
    return (addr & ~mask) == (value & ~mask);
}

/* The columns of an extended list's entry the evaluator reads; any other set cell is trouble. */
inline void unknown_columns(const json &row, const std::set<std::string> &known, Trouble &t) {
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (known.count(it.key()) != 0) continue;
        const json &v = it.value();
        if (v.is_string() && (v == "<Not Set>" || v == "Disabled" || v == "False" || v.get<std::string>().empty())) continue;
        if (v.is_array() && v.empty()) continue;
        t.add("column " + it.key() + " = " + v.dump());
    }
}

/* A number cell, or a symbol that names its number: "AF11" (DSCP), "All Normal (0)" (ToS),
 * "host-query" (IGMP); -1 with trouble for anything else. */
inline int coded(const std::string &text, Trouble &t) {
    static const std::pair<const char *, int> names[] = {
        {"BE", 0},     {"CS1", 8},   {"AF11", 10},       {"AF12", 12},        {"AF13", 14}, {"CS2", 16},     {"AF21", 18},
        {"AF22", 20},  {"AF23", 22}, {"CS3", 24},        {"AF31", 26},        {"AF32", 28}, {"AF33", 30},    {"CS4", 32},
        {"AF41", 34},  {"AF42", 36}, {"AF43", 38},       {"CS5", 40},         {"EF", 46},   {"CS6/NC1", 48}, {"CS7/NC2", 56},
        {"dvmrp", 19}, {"pim", 20},  {"host-query", 17}, {"host-report", 18}, {"trace", 21}};
    for (const auto &[name, code] : names)
        if (text == name) return code;
    if (const std::size_t open = text.rfind('('); open != std::string::npos && text.back() == ')')
        return coded(text.substr(open + 1, text.size() - open - 2), t);
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return std::stoi(text);
    t.add("value " + text);
    return -1;
}

/* The IP header fields an extended list's entry may compare besides addresses and ports. */
inline bool header_fields_match(const json &e, const Packet &p, Trouble &t) {
    const auto wants = [&](const char *column) {
        const std::string v = cell(e, column);
        return v.empty() || v == "Any" || v == "<Not Set>" ? -1 : coded(v, t);
    };
    if (const int v = wants("DSCP"); v >= 0 && (p.tos_byte >> 2) != v) return false;
    if (const int v = wants("Precedence"); v >= 0 && (p.tos_byte >> 5) != v) return false;
    if (const int v = wants("ToS"); v >= 0 && ((p.tos_byte >> 1) & 15) != v) return false;
    if (const int v = wants("ICMP Type"); v >= 0 && (p.proto != 1 || p.icmp_type != v)) return false;
    if (const int v = wants("ICMP Code"); v >= 0 && p.icmp_code != v) return false;
    if (const int v = wants("IGMP Type"); v >= 0 && (p.proto != 2 || p.igmp_type != v)) return false;
    if (cell(e, "Fragments") == "Enabled" && !p.fragment) return false;
    if (cell(e, "Option Present") == "True" && p.option != cell(e, "IP Option Value")) return false;
    return true;
}

inline bool router_entry_matches(const json &e, const Packet &p, Trouble &t) {
    unknown_columns(e,
                    {"Action", "Protocol", "Source", "Destination", "Port Configuration", "Established (TCP)", "TCP Syn",
                     "TCP Ack", "Log", "Term", "DSCP", "Precedence", "ToS", "ICMP Type", "ICMP Code", "IGMP Type", "Fragments",
                     "Option Present", "IP Option Value"},
                    t);
    const int proto = protocol_number(cell(e, "Protocol"), t);
    if (proto >= 0 && proto != p.proto) return false;
    if (!wildcard_matches(e, "Source", p.src, t) || !wildcard_matches(e, "Destination", p.dst, t)) return false;
    if (e.contains("Port Configuration") && e["Port Configuration"].is_array())
        for (const json &port : e["Port Configuration"]) {
            const bool source = cell(port, "Source/Dest Port") == "Source";
            if (!port_matches(cell(port, "Operator"), cell(port, "Port Value"), source ? p.sport : p.dport, t)) return false;
        }
    if (cell(e, "Established (TCP)") == "Enabled" && !(p.ack || p.rst)) return false;
    /* a flag "True" must be set, "False" clear */
    if (const std::string f = cell(e, "TCP Syn"); (f == "True" && !p.syn) || (f == "False" && p.syn)) return false;
    if (const std::string f = cell(e, "TCP Ack"); (f == "True" && !p.ack) || (f == "False" && p.ack)) return false;
    return header_fields_match(e, p, t);
}

/* The verdict of a router's extended list (a "Extended ACL Configuration" row). */
inline Verdict router_list_verdict(const json &list, const Packet &p, Trouble &t) {
    for (const json &e : list.value("List Configuration", json::array()))
        if (router_entry_matches(e, p, t)) return cell(e, "Action") == "Permit" ? Verdict::permit : Verdict::deny;
    return Verdict::deny;
}

/* ---- firewall access lists and ScreenOS policies (object groups resolved) ---- */

class Firewall {
public:
    /* `groups`: the "Object Group Configuration" row the lists' groups are defined in. */
    explicit Firewall(const json &groups) : groups_(groups) {}

    bool in_network_group(const std::string &name, uint32_t addr, Trouble &t, int depth = 0) const {
        const json *g = group("Network", name);
        if (g == nullptr || depth > 8) {
            t.add("network group " + name);
            return false;
        }
        for (const json &a : g->value("Configuration", json::array())) {
            uint32_t value = 0, mask = 0;
            if (!dotted(cell(a, "Address"), value) || !dotted(cell(a, "Mask"), mask)) {
                t.add("network group member " + a.dump());
                continue;
            }
            if ((addr & mask) == (value & mask)) return true;
        }
        for (const json &s : g->value("Sub-Groups", json::array()))
            if (in_network_group(cell(s, "Group Names"), addr, t, depth + 1)) return true;
        return false;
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

    /* "Source Address"/"Destination Address": Any, an address and mask, or a network group. */
    bool address_matches(const json &e, const char *column, uint32_t addr, Trouble &t) const {
        if (!e.contains(column) || (e[column].is_string() && e[column] == "Any")) return true;
        const json &a = first_row(e, column);
        if (const std::string g = cell(a, "Network Object Group"); !g.empty()) return in_network_group(g, addr, t);
        if (const std::string i = cell(a, "Interface"); !i.empty()) {
            t.add(std::string(column) + " interface " + i);
            return false;
        }
        uint32_t value = 0, mask = 0;
        if (!dotted(cell(a, "IP Address"), value) || !dotted(cell(a, "Subnet Mask"), mask)) {
            t.add(std::string(column) + " " + e[column].dump());
            return false;
        }
        return (addr & mask) == (value & mask);
    }

    /* "Source Port"/"Destination Port": a service group, or port comparisons; with a service group
     * in place of a protocol ("deny object-group G ..."), the group decides the protocol too. */
    bool ports_match(const json &e, const char *column, int port, const Packet &p, Trouble &t) const {
        if (!e.contains(column) || !e[column].is_array()) return true;
        const json &ports = first_row(e, column);
        if (const std::string g = cell(ports, "Service Object Group"); !g.empty()) return in_service_group(g, p, t);
        for (const json &c : ports.value("Port", json::array()))
            if (!port_matches(cell(c, "Operator"), cell(c, "Port Value"), port, t)) return false;
        return true;
    }

    bool entry_matches(const json &e, const Packet &p, Trouble &t) const {
        unknown_columns(e,
                        {"Action", "Protocol", "Source Address", "Destination Address", "Source Port", "Destination Port",
                         "Track", "Source Zone", "Destination Zone", "NAT Rule"},
                        t);
        const json &proto = first_row(e, "Protocol");
        if (!cell(proto, "Protocol Object Group").empty()) t.add("protocol group");
        const int n = protocol_number(cell(proto, "Protocol"), t);
        if (n >= 0 && n != p.proto) return false;
        return address_matches(e, "Source Address", p.src, t) && address_matches(e, "Destination Address", p.dst, t) &&
               ports_match(e, "Source Port", p.sport, p, t) && ports_match(e, "Destination Port", p.dport, p, t);
    }

    Verdict entries_verdict(const json &entries, const Packet &p, Trouble &t) const {
        for (const json &e : entries)
            if (entry_matches(e, p, t)) return cell(e, "Action") == "Permit" ? Verdict::permit : Verdict::deny;
        return Verdict::deny;
    }

private:
    const json *group(const char *kind, const std::string &name) const {
        if (!groups_.is_object() || !groups_.contains(kind) || !groups_[kind].is_array()) return nullptr;
        for (const json &g : groups_[kind])
            if (cell(g, "Name") == name) return &g;
        return nullptr;
    }
    const json &groups_;
};

/* The verdict of a firewall's access list `list` ("Firewall Parameters" row). */
inline Verdict firewall_list_verdict(const json &fw, const std::string &list, const Packet &p, Trouble &t) {
    const Firewall f(first_row(fw, "Object Group Configuration"));
    for (const json &l : first_row(fw, "Access List Configuration").value("Access List Definitions", json::array()))
        if (cell(l, "List Name") == list) return f.entries_verdict(l.value("List Configuration", json::array()), p, t);
    return Verdict::deny; /* no such list: what the device does with a list it does not hold is no test's business */
}

/* The verdict of a ScreenOS firewall for traffic from zone `from` to zone `to` ("Global
 * Configurations" row of "Netscreen Parameters"): its policies of that zone pair in order. */
inline Verdict screenos_verdict(const json &global, const std::string &from, const std::string &to, const Packet &p, Trouble &t) {
    const Firewall f(first_row(global, "Object Group Configuration"));
    for (const json &policy : global.value("Policy Configurations", json::array())) {
        json entries = json::array();
        for (const json &d : policy.value("Policy Definitions", json::array()))
            if (cell(d, "Source Zone") == from && cell(d, "Destination Zone") == to) entries.push_back(d);
        for (const json &e : entries)
            if (f.entry_matches(e, p, t)) return cell(e, "Action") == "Permit" ? Verdict::permit : Verdict::deny;
    }
    return Verdict::deny;
}

/* ---- JunOS filters ---- */

inline bool prefix_holds(const std::string &text, uint32_t addr, Trouble &t) {
    const std::size_t slash = text.find('/');
    uint32_t value = 0;
    if (slash == std::string::npos || !dotted(text.substr(0, slash), value)) {
        t.add("prefix " + text);
        return false;
    }
    const int len = std::stoi(text.substr(slash + 1));
    const uint32_t mask = len <= 0 ? 0 : len >= 32 ? 0xffffffffu : ~((1u << (32 - len)) - 1);
    return (addr & mask) == (value & mask);
}

inline int junos_port(const std::string &v) {
    static const std::pair<const char *, int> names[] = {{"ssh", 22},  {"telnet", 23}, {"smtp", 25}, {"domain", 53},
                                                         {"http", 80}, {"https", 443}, {"bgp", 179}, {"ntp", 123}};
    for (const auto &[name, port] : names)
        if (v == name) return port;
    return v.find_first_not_of("0123456789") == std::string::npos && !v.empty() ? std::stoi(v) : -2;
}

/* One "Match Info" row of a term. */
inline bool junos_match(const json &m, const Packet &p, Trouble &t) {
    const std::string property = cell(m, "Match Property");
    const bool negated = cell(m, "Match Condition") == "Not Equals";
    bool any = false;
    for (const json &v : m.value("Match Value(s)", json::array())) {
        const std::string value = cell(v, "Value");
        bool hit = false;
        if (property == "Source IP Address") hit = prefix_holds(value, p.src, t);
        else if (property == "Dest IP Address") hit = prefix_holds(value, p.dst, t);
        else if (property == "IP Address") hit = prefix_holds(value, p.src, t) || prefix_holds(value, p.dst, t);
        else if (property == "Protocol") hit = std::stoi(value) == p.proto;
        else if (property == "Dest Port" || property == "Source Port" || property == "Port") {
            const std::size_t dash = value.find('-');
            const int lo = junos_port(dash == std::string::npos ? value : value.substr(0, dash));
            const int hi = dash == std::string::npos ? lo : junos_port(value.substr(dash + 1));
            if (lo < -1 || hi < -1) t.add("port " + value);
            const auto in = [&](int port) { return port >= 0 && port >= lo && port <= hi; };
            hit = property == "Dest Port" ? in(p.dport) : property == "Source Port" ? in(p.sport) : in(p.sport) || in(p.dport);
        } else {
            t.add("match " + property);
        }
        any = any || hit;
    }
    return any != negated;
}

/* The verdict of a JunOS filter (a "Firewall Filter Configuration" row): the first term whose
 * conditions all hold decides (Next Term goes on); none: discarded. */
inline Verdict junos_filter_verdict(const json &filter, const Packet &p, Trouble &t) {
    for (const json &term : filter.value("Filter Configuration", json::array())) {
        bool holds = true;
        for (const json &m : term.value("Match Info", json::array())) holds = holds && junos_match(m, p, t);
        if (!holds) continue;
        const std::string action = cell(term, "Action");
        if (action == "Next Term") continue;
        if (action == "Accept" || action.empty()) return Verdict::permit; /* a term without an action accepts */
        if (action == "Discard" || action == "Reject") return Verdict::deny;
        t.add("action " + action);
    }
    return Verdict::deny;
}

} // namespace packet_verdicts

#endif
