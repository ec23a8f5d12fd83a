/* IP access lists of a router description, built only through the module's exported Rtr_*
 * functions and the entry fields of the plugin contract. */
#include "acl_build.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/config_text.h"
#include "core/rtr_description.h"
#include "run/rtr_description_lists.h"
#include "plugin_records.h"
#include "prg.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_prefix_filter.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::text::iequals;

namespace {

struct Named {
    std::string_view name;
    int32_t value;
};

template <std::size_t N>
bool lookup(const Named (&table)[N], std::string_view word, int32_t &out) {
    for (const Named &n : table)
        if (iequals(n.name, word)) {
            out = n.value;
            return true;
        }
    return false;
}

/* Protocols: the record family's codes (IP 135, OSPF 81), other names by their numbers. */
constexpr Named kProtocols[] = {{"ip", 135}, {"ipv4", 135}, {"icmp", 1},  {"igmp", 2},   {"tcp", 6},   {"igrp", 9},
                                {"udp", 17}, {"gre", 47},   {"ospf", 81}, {"eigrp", 88}, {"pim", 103}, {"esp", 50},
                                {"ahp", 51}, {"ipinip", 4}, {"nos", 94},  {"pcp", 108}};

constexpr Named kPorts[] = {
    {"bgp", 179},       {"chargen", 19},      {"cmd", 514},        {"daytime", 13},     {"discard", 9},   {"domain", 53},
    {"echo", 7},        {"exec", 512},        {"finger", 79},      {"ftp", 21},         {"ftp-data", 20}, {"gopher", 70},
    {"hostname", 101},  {"ident", 113},       {"irc", 194},        {"klogin", 543},     {"kshell", 544},  {"login", 513},
    {"lpd", 515},       {"nntp", 119},        {"pop2", 109},       {"pop3", 110},       {"smtp", 25},     {"sunrpc", 111},
    {"tacacs", 49},     {"talk", 517},        {"telnet", 23},      {"time", 37},        {"uucp", 540},    {"whois", 43},
    {"www", 80},        {"https", 443},       {"biff", 512},       {"bootpc", 68},      {"bootps", 67},   {"isakmp", 500},
    {"nameserver", 42}, {"netbios-dgm", 138}, {"netbios-ns", 137}, {"netbios-ss", 139}, {"ntp", 123},     {"rip", 520},
    {"snmp", 161},      {"snmptrap", 162},    {"syslog", 514},     {"tftp", 69},        {"who", 513},     {"xdmcp", 177},
    {"mobile-ip", 434}, {"pim-auto-rp", 496}};

/* Port names of newer software and of other platforms' lists. */
constexpr Named kMorePorts[] = {
    {"ssh", 22},           {"msrpc", 135},      {"drip", 3949}, {"dnsix", 195},   {"non500-isakmp", 4500}, {"ripv6", 521},
    {"onep-plain", 15001}, {"onep-tls", 15002}, {"ldap", 389},  {"kerberos", 88}, {"imap4", 143},          {"sqlnet", 1521},
    {"h323", 1720},        {"rtsp", 554},       {"sip", 5060},  {"http", 80}};

constexpr Named kIgmpTypes[] = {{"trace", -5}, {"pim", -4}, {"host-report", -3}, {"host-query", -2}, {"dvmrp", -1}};

constexpr Named kTos[] = {
    {"normal", 0}, {"min-monetary-cost", 1}, {"max-reliability", 2}, {"max-throughput", 4}, {"min-delay", 8}};

constexpr Named kDscp[] = {{"default", 0}, {"cs1", 8},   {"af11", 10}, {"af12", 12}, {"af13", 14}, {"cs2", 16},  {"af21", 18},
                           {"af22", 20},   {"af23", 22}, {"cs3", 24},  {"af31", 26}, {"af32", 28}, {"af33", 30}, {"cs4", 32},
                           {"af41", 34},   {"af42", 36}, {"af43", 38}, {"cs5", 40},  {"ef", 46},   {"cs6", 48},  {"cs7", 56}};

constexpr std::string_view kPrecedence[] = {"routine",        "priority", "immediate", "flash",
                                            "flash-override", "critical", "internet",  "network"};

/* ICMP message names: the type, and the code when the name fixes one (-1 otherwise). */
struct IcmpName {
    std::string_view name;
    int32_t type, code;
};
constexpr IcmpName kIcmp[] = {{"echo-reply", 0, -1},
                              {"unreachable", 3, -1},
                              {"net-unreachable", 3, 0},
                              {"host-unreachable", 3, 1},
                              {"protocol-unreachable", 3, 2},
                              {"port-unreachable", 3, 3},
                              {"packet-too-big", 3, 4},
                              {"administratively-prohibited", 3, 13},
                              {"source-quench", 4, -1},
                              {"redirect", 5, -1},
                              {"echo", 8, -1},
                              {"router-advertisement", 9, -1},
                              {"router-solicitation", 10, -1},
                              {"time-exceeded", 11, -1},
                              {"ttl-exceeded", 11, 0},
                              {"parameter-problem", 12, -1},
                              {"timestamp-request", 13, -1},
                              {"timestamp-reply", 14, -1},
                              {"information-request", 15, -1},
                              {"information-reply", 16, -1},
                              {"mask-request", 17, -1},
                              {"mask-reply", 18, -1},
                              {"traceroute", 30, -1},
                              {"alternate-address", 6, -1},
                              {"conversion-error", 31, -1},
                              {"mobile-redirect", 32, -1},
                              {"network-unknown", 3, 6},
                              {"host-unknown", 3, 7},
                              {"host-isolated", 3, 8},
                              {"dod-net-prohibited", 3, 9},
                              {"dod-host-prohibited", 3, 10},
                              {"net-tos-unreachable", 3, 11},
                              {"host-tos-unreachable", 3, 12},
                              {"host-precedence-unreachable", 3, 14},
                              {"precedence-unreachable", 3, 15},
                              {"source-route-failed", 3, 5},
                              {"net-redirect", 5, 0},
                              {"host-redirect", 5, 1},
                              {"net-tos-redirect", 5, 2},
                              {"host-tos-redirect", 5, 3},
                              {"reassembly-timeout", 11, 1},
                              {"general-parameter-problem", 12, 0},
                              {"option-missing", 12, 1},
                              {"no-room-for-option", 12, 2}};

/* A port comparison as read: RTRC_PORT_OP_* and the port. */
struct Cmp {
    int32_t op, port;
};

/* A mask given as a subnet mask ("255.255.0.0") or as a wildcard ("0.0.255.255"), as the subnet
 * mask the entries store: a value of the other form than `wildcard` says is taken as that form. */
uint32_t mask_of(uint32_t given, bool wildcard) {
    const bool is_mask = (~given & (~given + 1u)) == 0; /* ones, then zeros */
    const bool is_wildcard = (given & (given + 1u)) == 0;
    if (wildcard) return is_wildcard || !is_mask ? ~given : given;
    return is_mask || !is_wildcard ? given : ~given;
}

/* The names of the object groups an entry uses in place of its protocol, addresses or ports. */
struct GroupRefs {
    std::string_view protocol, src, dst, src_ports, dst_ports;
    bool any() const { return !protocol.empty() || !src.empty() || !dst.empty() || !src_ports.empty() || !dst_ports.empty(); }
};

/* Reads the words of one entry from a position on. */
class EntryReader {
public:
    explicit EntryReader(const std::vector<std::string_view> &w, std::size_t i) : w_(w), i_(i) {}
    bool done() const { return i_ >= w_.size(); }
    std::string_view peek(std::size_t ahead = 0) const { return i_ + ahead < w_.size() ? w_[i_ + ahead] : std::string_view{}; }
    std::string_view take() { return done() ? std::string_view{} : w_[i_++]; }
    bool take_if(std::string_view kw) {
        if (!iequals(peek(), kw)) return false;
        ++i_;
        return true;
    }

    /* "any", "host A", "A/LEN", a group ("object-group NAME", "addrgroup NAME", "net-group
     * NAME": into *group, the address staying any), or "A WILDCARD" (the wildcard optional in
     * standard lists, then a host). */
    bool address(RtrT_Address &out, bool wildcard_optional, std::string_view *group = nullptr) {
        uint32_t value = 0, wildcard = 0;
        if (group != nullptr && (take_if("object-group") || take_if("addrgroup") || take_if("net-group"))) {
            if (done()) return false;
            *group = take();
            out = RtrT_Address{0, 0};
            return true;
        }
        if (take_if("any")) {
            out = RtrT_Address{0, 0};
            return true;
        }
        if (take_if("host")) {
            if (!rtrcfg::parse_ipv4(take(), value)) return false;
            out = RtrT_Address{value, 0xFFFFFFFFu};
            return true;
        }
        if (peek().find('/') != std::string_view::npos) {
            rtrcfg::Address a;
            if (!rtrcfg::text::parse_prefix(peek(), a)) return false;
            ++i_;
            out = RtrT_Address{a.value, a.mask};
            return true;
        }
        if (!rtrcfg::parse_ipv4(peek(), value)) return false;
        ++i_;
        if (rtrcfg::parse_ipv4(peek(), wildcard)) ++i_;
        else if (!wildcard_optional) return false;
        out = RtrT_Address{value, ~wildcard};
        return true;
    }

    bool port(int32_t &out) {
        int64_t n = 0;
        if (rtrcfg::text::parse_int(peek(), 0, 65535, n)) {
            ++i_;
            out = static_cast<int32_t>(n);
            return true;
        }
        if (lookup(kPorts, peek(), out) || lookup(kMorePorts, peek(), out)) {
            ++i_;
            return true;
        }
        return false;
    }

    /* "eq P [P ...]", "neq P", "gt P", "lt P", "range A B" (as gt A-1 and lt B+1, a bound at the
     * end of the port space left out), or "portgroup|port-group NAME" (into *group). No operator: true. */
    bool ports(std::vector<Cmp> &out, std::string_view *group = nullptr) {
        int32_t op = 0;
        std::string_view word = peek();
        if (group != nullptr && (iequals(word, "portgroup") || iequals(word, "port-group"))) {
            ++i_;
            if (done()) return false;
            *group = take();
            return true;
        }
        if (iequals(word, "eq")) op = RTRC_PORT_OP_EQ;
        else if (iequals(word, "neq")) op = RTRC_PORT_OP_NEQ;
        else if (iequals(word, "gt")) op = RTRC_PORT_OP_GT;
        else if (iequals(word, "lt")) op = RTRC_PORT_OP_LT;
        else if (!iequals(word, "range")) return true;
        ++i_;
        int32_t a = 0, b = 0;
        if (!port(a)) return false;
        if (op == 0) {
            if (!port(b) || b < a) return false;
            if (a > 0) out.push_back(Cmp{RTRC_PORT_OP_GT, a - 1});
            if (b < 65535) out.push_back(Cmp{RTRC_PORT_OP_LT, b + 1});
            return true;
        }
        out.push_back(Cmp{op, a});
        while (op == RTRC_PORT_OP_EQ && port(b)) /* "eq 80 443": one comparison per port */
            out.push_back(Cmp{op, b});
        return true;
    }

private:
    const std::vector<std::string_view> &w_;
    std::size_t i_;
};

void comparisons_add(RtrT_Packet_Filter_Entry *e, const std::vector<Cmp> &cmps, bool source) {
    for (const Cmp &c : cmps) {
        RtrT_Port_Comparison *pc = Rtr_Port_Comparison_Create();
        if (pc == nullptr) return;
        Rtr_Port_Comparison_Operator_Set(pc, c.op);
        Rtr_Port_Comparison_Number_Set(pc, c.port);
        if (source) Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, pc);
        else Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, pc);
    }
}

/* An ICMP type [code] or message name at the reader: into type and code (-1 when not given). */
void icmp_read(EntryReader &r, int32_t &type, int32_t &code) {
    int64_t n = 0;
    if (rtrcfg::text::parse_int(r.peek(), 0, 255, n)) {
        r.take();
        type = static_cast<int32_t>(n);
        if (rtrcfg::text::parse_int(r.peek(), 0, 255, n)) {
            r.take();
            code = static_cast<int32_t>(n);
        }
        return;
    }
    for (const IcmpName &m : kIcmp)
        if (iequals(m.name, r.peek())) {
            r.take();
            type = m.type;
            code = m.code;
            return;
        }
}

/* The options after the destination of an extended entry; unknown words are passed over. */
void options_apply(EntryReader &r, RtrT_Packet_Filter_Entry *e, int32_t protocol) {
    int64_t n = 0;
    int32_t v = 0;
    /* ICMP type [code] or name, IGMP type or name: right after the destination. */
    if (protocol == 1) {
        icmp_read(r, e->icmp_type, e->icmp_code);
    } else if (protocol == 2) {
        if (rtrcfg::text::parse_int(r.peek(), 0, 15, n)) {
            r.take();
            e->igmp_type = static_cast<int32_t>(n);
        } else if (lookup(kIgmpTypes, r.peek(), v)) {
            r.take();
            e->igmp_type = v;
        }
    }
    while (!r.done()) {
        std::string_view w = r.take();
        if (iequals(w, "established")) {
            Rtr_Packet_Filter_Entry_Established_Conn_Set(e, 1);
        } else if (iequals(w, "log")) {
            Rtr_Packet_Filter_Entry_Log_Set(e, 1);
        } else if (iequals(w, "log-input")) {
            Rtr_Packet_Filter_Entry_Log_Set(e, 2);
        } else if (iequals(w, "fragments")) {
            Rtr_Packet_Filter_Entry_Fragments_Set(e, 1);
        } else if (iequals(w, "tos")) {
            if (rtrcfg::text::parse_int(r.peek(), 0, 15, n)) v = static_cast<int32_t>(n);
            else if (!lookup(kTos, r.peek(), v)) continue;
            r.take();
            Rtr_Packet_Filter_Entry_Tos_Set(e, v);
        } else if (iequals(w, "dscp")) {
            if (rtrcfg::text::parse_int(r.peek(), 0, 63, n)) v = static_cast<int32_t>(n);
            else if (!lookup(kDscp, r.peek(), v)) continue;
            r.take();
            Rtr_Packet_Filter_Entry_DSCP_Set(e, v);
        } else if (iequals(w, "precedence")) {
            std::string_view p = r.peek();
            int32_t value = -1;
            if (rtrcfg::text::parse_int(p, 0, 7, n)) value = static_cast<int32_t>(n);
            for (int32_t k = 0; k < 8 && value < 0; ++k)
                if (iequals(kPrecedence[k], p)) value = k;
            if (value < 0) continue;
            r.take();
            Rtr_Packet_Filter_Entry_Precedence_Set(e, nullptr, value);
        } else if (iequals(w, "time-range")) {
            r.take();
        }
    }
}

bool is_standard_number(int64_t n) { return (n >= 1 && n <= 99) || (n >= 1300 && n <= 1999); }
bool is_extended_number(int64_t n) { return (n >= 100 && n <= 199) || (n >= 2000 && n <= 2699); }

/* One entry "[SEQ] permit|deny ..." from words[i]; NULL when it is not an entry (a remark), or
 * when it cannot be read, with the reason in *reason. The object groups it names are left to
 * the caller in *refs, their places in the entry being any. */
RtrT_Packet_Filter_Entry *entry_make(const std::vector<std::string_view> &w, std::size_t i, bool extended, const char **reason,
                                     GroupRefs *refs) {
    EntryReader r(w, i);
    *reason = nullptr;
    *refs = GroupRefs{};
    int64_t seq = 0;
    if (rtrcfg::text::parse_int(r.peek(), 1, 2147483647, seq)) r.take();
    if (r.done() || iequals(r.peek(), "remark")) return nullptr;
    /* NX-OS list settings beside the entries: counters and the handling of fragments */
    if (iequals(r.peek(), "statistics")) {
        *reason = "statistics not read";
        return nullptr;
    }
    if (iequals(r.peek(), "fragments")) {
        *reason = "fragment rule not read";
        return nullptr;
    }
    RtrT_Action action = 0;
    if (r.take_if("permit")) action = RTRC_ACTION_PERMIT;
    else if (r.take_if("deny")) action = RTRC_ACTION_DENY;
    else {
        *reason = "expected permit or deny";
        return nullptr;
    }
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    if (e == nullptr) return nullptr;
    Rtr_Packet_Filter_Entry_Action_Set(e, action);
    RtrT_Address src{0, 0}, dst{0, 0};
    if (!extended) {
        if (!r.address(src, true)) *reason = "expected any, host ADDRESS or ADDRESS [WILDCARD]";
        while (*reason == nullptr && !r.done()) {
            std::string_view word = r.take();
            if (iequals(word, "log")) Rtr_Packet_Filter_Entry_Log_Set(e, 1);
            else if (iequals(word, "log-input")) Rtr_Packet_Filter_Entry_Log_Set(e, 2);
        }
    } else {
        int32_t protocol = -1;
        int64_t n = 0;
        std::vector<Cmp> src_ports, dst_ports;
        std::string_view word = r.take();
        if (iequals(word, "object-group")) { /* a service object group in the protocol's place */
            if (r.done()) *reason = "missing object-group name";
            else refs->protocol = r.take();
        } else if (rtrcfg::text::parse_int(word, 0, 255, n)) {
            protocol = static_cast<int32_t>(n);
        } else if (!lookup(kProtocols, word, protocol)) {
            *reason = "unknown protocol";
        }
        if (*reason == nullptr) {
            if (protocol >= 0) Rtr_Packet_Filter_Entry_Protocol_Set(e, protocol);
            if (!r.address(src, false, &refs->src)) *reason = "unreadable source";
            else if (!r.ports(src_ports, &refs->src_ports)) *reason = "unreadable source port";
            else if (!r.address(dst, false, &refs->dst)) *reason = "unreadable destination";
            else if (!r.ports(dst_ports, &refs->dst_ports)) *reason = "unreadable destination port";
        }
        if (*reason == nullptr) {
            comparisons_add(e, src_ports, true);
            comparisons_add(e, dst_ports, false);
            options_apply(r, e, protocol);
        }
    }
    if (*reason != nullptr) {
        Rtr_Packet_Filter_Entry_Destroy(e);
        return nullptr;
    }
    Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, src);
    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, dst);
    return e;
}

/* Rows one entry may become through its object groups (the product of their members); the
 * rest is reported. */
constexpr std::size_t kMaxRowsPerEntry = 256;
/* Groups nested deeper than this are reported, not followed. */
constexpr int kMaxGroupDepth = 32;

/* One service of a service object group: a protocol (-1 none), port comparisons and an ICMP
 * type and code (-1 when not given). */
struct Service {
    int32_t protocol = -1;
    std::vector<Cmp> src, dst;
    int32_t icmp_type = -1, icmp_code = -1;
};

/* The object groups of one kind: each group's members in order, a member being a value or a
 * nested group's name, and each group flattened once when an entry first names it. */
template <typename T>
class GroupKind {
public:
    struct Member {
        T value{};
        std::string nested; /* a "group-object" member when not empty */
        int32_t line = 0;
    };
    using Report = void (*)(void *ctx, std::string_view group, std::string reason, int32_t line);

    std::vector<Member> &define(std::string_view name) { return groups_[std::string(name)]; }

    /* The group's members with the nested groups' members in their places, at most
     * kMaxRowsPerEntry + 1 of them; NULL when no group has that name. A nested group that is not
     * defined, that contains the group itself or lies too deep is reported at its line. */
    const std::vector<T> *flat(std::string_view name, Report report, void *ctx, int depth = 0) {
        const std::string key(name);
        if (auto it = flat_.find(key); it != flat_.end()) return &it->second;
        auto g = groups_.find(key);
        if (g == groups_.end()) return nullptr;
        open_.insert(key);
        std::vector<T> out;
        for (const Member &m : g->second) {
            if (m.nested.empty()) {
                if (out.size() <= kMaxRowsPerEntry) out.push_back(m.value);
                continue;
            }
            if (open_.contains(m.nested)) {
                report(ctx, key, "nested group " + m.nested + " contains this group; not followed", m.line);
                continue;
            }
            if (depth >= kMaxGroupDepth) {
                report(ctx, key, "groups nested too deep; " + m.nested + " not followed", m.line);
                continue;
            }
            const std::vector<T> *sub = flat(m.nested, report, ctx, depth + 1);
            if (sub == nullptr) report(ctx, key, "nested group " + m.nested + " not defined", m.line);
            else
                for (std::size_t k = 0; k < sub->size() && out.size() <= kMaxRowsPerEntry; ++k) out.push_back((*sub)[k]);
        }
        open_.erase(key);
        return &(flat_[key] = std::move(out));
    }

private:
    std::unordered_map<std::string, std::vector<Member>> groups_;
    std::unordered_map<std::string, std::vector<T>> flat_;
    std::unordered_set<std::string> open_;
};

/* The addresses of "range A B" as the fewest prefixes that cover exactly A to B. */
void range_prefixes(uint32_t first, uint32_t last, std::vector<RtrT_Address> &out) {
    uint64_t a = first;
    const uint64_t b = last;
    while (a <= b) {
        uint64_t size = a == 0 ? (uint64_t{1} << 32) : (a & (~a + 1)); /* the largest block aligned at a */
        while (a + size - 1 > b) size >>= 1;
        out.push_back(RtrT_Address{static_cast<uint32_t>(a), static_cast<uint32_t>(~(size - 1))});
        a += size;
    }
}

/* The router's object groups: network and service groups (IOS), address and port groups
 * (NX-OS, the address groups sharing the network groups' names). */
struct ObjectGroups {
    GroupKind<RtrT_Address> networks;
    GroupKind<Service> services;
    GroupKind<std::vector<Cmp>> ports;
};

/* One member line of a network or address group: "host A", "A M" (IOS: a subnet mask; NX-OS:
 * a wildcard), "A/LEN", "range A B" or "any", into out; NULL when read, else the reason. */
const char *network_member(EntryReader &r, bool nxos, std::vector<RtrT_Address> &out) {
    uint32_t a = 0, b = 0;
    if (r.take_if("range")) {
        if (!rtrcfg::parse_ipv4(r.take(), a) || !rtrcfg::parse_ipv4(r.take(), b) || b < a) return "bad address range";
        range_prefixes(a, b, out);
    } else if (rtrcfg::parse_ipv4(r.peek(), a) && rtrcfg::parse_ipv4(r.peek(1), b)) {
        r.take();
        r.take();
        out.push_back(RtrT_Address{a, mask_of(b, nxos)});
    } else {
        RtrT_Address x{};
        if (!r.address(x, true)) return "unreadable member";
        out.push_back(x);
    }
    return r.done() ? nullptr : "unreadable member";
}

/* One member line of a service group: "tcp|udp|tcp-udp [source PORTS] [PORTS]", "icmp [TYPE
 * [CODE]|NAME]", or a protocol name or number, into out; NULL when read, else the reason. */
const char *service_member(EntryReader &r, std::vector<Service> &out) {
    const std::string_view word = r.take();
    Service svc;
    int64_t n = 0;
    const bool both = iequals(word, "tcp-udp");
    if (both) svc.protocol = 6;
    else if (rtrcfg::text::parse_int(word, 0, 255, n)) svc.protocol = static_cast<int32_t>(n);
    else if (!lookup(kProtocols, word, svc.protocol)) return "unknown protocol";
    if (svc.protocol == 6 || svc.protocol == 17) {
        if (r.take_if("source") && (!r.ports(svc.src) || svc.src.empty())) return "unreadable source port";
        if (!r.ports(svc.dst)) return "unreadable port";
    } else if (svc.protocol == 1) {
        icmp_read(r, svc.icmp_type, svc.icmp_code);
    }
    if (!r.done()) return "unreadable member";
    out.push_back(svc);
    if (both) {
        svc.protocol = 17;
        out.push_back(std::move(svc));
    }
    return nullptr;
}

/* One member line of an NX-OS port group: "eq|neq|gt|lt P" or "range A B". */
const char *port_member(EntryReader &r, std::vector<std::vector<Cmp>> &out) {
    std::vector<Cmp> cmps;
    if (r.done() || !r.ports(cmps) || !r.done()) return "unreadable member";
    out.push_back(std::move(cmps));
    return nullptr;
}

/* The description's access lists by name: an extended list as a packet filter, a standard list
 * as a prefix filter marked "access-list" (the form the standard-ACL writers read). */
class AclCache {
public:
    explicit AclCache(RtrT_Router_Desc *desc) : desc_(desc) {}
    RtrT_Packet_Filter *get(std::string_view name) {
        auto [it, added] = by_name_.try_emplace(std::string(name), nullptr);
        if (added) it->second = Rtr_Description_Packet_Filter_By_Label_Get(desc_, it->first.c_str(), nullptr);
        return it->second;
    }
    RtrT_Prefix_Filter *standard(std::string_view name) {
        auto [it, added] = standard_by_name_.try_emplace(std::string(name), nullptr);
        if (added) it->second = Rtr_Description_Prefix_Filter_By_Label_Get(desc_, it->first.c_str(), "access-list");
        return it->second;
    }
    DeviceConfig report; /* issues only */
    ObjectGroups groups;

private:
    RtrT_Router_Desc *desc_;
    std::unordered_map<std::string, RtrT_Packet_Filter *> by_name_;
    std::unordered_map<std::string, RtrT_Prefix_Filter *> standard_by_name_;
};

/* A standard entry as an entry of its prefix filter: action, source with its wildcard as
 * written (the complement of the mask the entry reader stores), log flag; appended so the list
 * keeps the order of the configuration. */
void standard_entry_add(AclCache &acls, std::string_view name, const RtrT_Packet_Filter_Entry *e) {
    RtrT_Prefix_Filter *filter = acls.standard(name);
    if (filter == nullptr || filter->entry_lptr == nullptr) return;
    RtrT_Prefix_Filter_Entry *copy = Rtr_Prefix_Filter_Entry_Create();
    if (copy == nullptr) return;
    Rtr_Prefix_Filter_Entry_Action_Set(copy, e->action);
    Rtr_Prefix_Filter_Entry_IP_Address_Set(copy, RtrT_Address{e->source_address.value, ~e->source_address.mask});
    copy->log = e->log != 0 ? 1 : 0;
    prg_list_insert(filter->entry_lptr, copy, -1);
}

void group_report(void *ctx, std::string_view group, std::string reason, int32_t line) {
    rtrcfg::text::add_issue(*static_cast<DeviceConfig *>(ctx), "object-group " + std::string(group), reason, line);
}

/* One member statement of an object group ("KIND NAME [MEMBER]", the header without a member). */
void group_statement(AclCache &acls, const rtrcfg::Setting &s, const std::vector<std::string_view> &w) {
    const bool nxos = iequals(w[0], "ip");
    const std::size_t at = nxos ? 3 : 2; /* the member's first word */
    if (w.size() < at) return;
    const std::string_view kind = nxos ? w[1] : w[0], name = w[at - 1];
    EntryReader r(w, at);
    int64_t seq = 0;
    if (nxos && rtrcfg::text::parse_int(r.peek(), 1, 4294967295LL, seq)) r.take();
    const bool network = iequals(kind, "network") || iequals(kind, "address");
    const bool service = iequals(kind, "service");
    std::string_view nested;
    if (!r.done() && (iequals(r.peek(), "group-object") || iequals(r.peek(), "object-group"))) {
        r.take();
        nested = r.take();
        if (nested.empty() || !r.done()) {
            group_report(&acls.report, name, "unreadable member", s.line);
            return;
        }
    }
    const char *reason = nullptr;
    if (network) {
        auto &members = acls.groups.networks.define(name);
        std::vector<RtrT_Address> read;
        if (!nested.empty()) members.push_back({RtrT_Address{}, std::string(nested), s.line});
        else if (!r.done() && !iequals(r.peek(), "description") && (reason = network_member(r, nxos, read)) == nullptr)
            for (const RtrT_Address &x : read) members.push_back({x, std::string(), s.line});
    } else if (service) {
        auto &members = acls.groups.services.define(name);
        std::vector<Service> read;
        if (!nested.empty()) members.push_back({Service{}, std::string(nested), s.line});
        else if (!r.done() && !iequals(r.peek(), "description") && (reason = service_member(r, read)) == nullptr)
            for (Service &x : read) members.push_back({std::move(x), std::string(), s.line});
    } else {
        auto &members = acls.groups.ports.define(name);
        std::vector<std::vector<Cmp>> read;
        if (!nested.empty()) members.push_back({{}, std::string(nested), s.line});
        else if (!r.done() && (reason = port_member(r, read)) == nullptr)
            for (std::vector<Cmp> &x : read) members.push_back({std::move(x), std::string(), s.line});
    }
    if (reason != nullptr) group_report(&acls.report, name, reason, s.line);
}

/* The members of the group `name` an entry uses, or NULL (reported) when it has none. */
template <typename T>
const std::vector<T> *group_members(AclCache &acls, GroupKind<T> &kind, std::string_view name, const char *what,
                                    const std::string &where, int32_t line) {
    const std::vector<T> *members = kind.flat(name, group_report, &acls.report);
    if (members == nullptr)
        rtrcfg::text::add_issue(acls.report, where, std::string(what) + " " + std::string(name) + " not defined; entry not read",
                                line);
    else if (members->empty())
        rtrcfg::text::add_issue(acls.report, where,
                                std::string(what) + " " + std::string(name) + " has no members; entry not read", line);
    else return members;
    return nullptr;
}

/* An extended entry that names object groups, as one row per combination of their members (at
 * most kMaxRowsPerEntry, the rest reported): each row is the entry with a member in each group's
 * place. `e` is the entry as read, the groups' places any; it becomes the first row. */
void entry_expand(AclCache &acls, RtrT_Packet_Filter *filter, RtrT_Packet_Filter_Entry *e, const GroupRefs &refs,
                  const std::vector<std::string_view> &w, std::size_t i, const std::string &where, int32_t line) {
    const std::vector<RtrT_Address> own_src{e->source_address}, own_dst{e->destination_address};
    const std::vector<Service> own_service{Service{}};
    const std::vector<std::vector<Cmp>> own_ports{{}};
    const std::vector<RtrT_Address> *srcs = &own_src, *dsts = &own_dst;
    const std::vector<Service> *services = &own_service;
    const std::vector<std::vector<Cmp>> *src_ports = &own_ports, *dst_ports = &own_ports;
    ObjectGroups &g = acls.groups;
    bool ok = true;
    if (ok && !refs.protocol.empty())
        ok = (services = group_members(acls, g.services, refs.protocol, "service object group", where, line)) != nullptr;
    if (ok && !refs.src.empty())
        ok = (srcs = group_members(acls, g.networks, refs.src, "network object group", where, line)) != nullptr;
    if (ok && !refs.src_ports.empty())
        ok = (src_ports = group_members(acls, g.ports, refs.src_ports, "port group", where, line)) != nullptr;
    if (ok && !refs.dst.empty())
        ok = (dsts = group_members(acls, g.networks, refs.dst, "network object group", where, line)) != nullptr;
    if (ok && !refs.dst_ports.empty())
        ok = (dst_ports = group_members(acls, g.ports, refs.dst_ports, "port group", where, line)) != nullptr;
    if (!ok || filter == nullptr) {
        Rtr_Packet_Filter_Entry_Destroy(e);
        return;
    }
    /* Each group holds at most kMaxRowsPerEntry + 1 members: the product fits 64 bits. */
    const std::size_t sizes[] = {srcs->size(), dsts->size(), services->size(), src_ports->size(), dst_ports->size()};
    uint64_t total = 1;
    for (std::size_t n : sizes) total *= n;
    const std::size_t rows = static_cast<std::size_t>(std::min<uint64_t>(total, kMaxRowsPerEntry));
    for (std::size_t k = 0; k < rows; ++k) {
        std::size_t idx[5], rest = k;
        for (int d = 4; d >= 0; --d) {
            idx[d] = rest % sizes[d];
            rest /= sizes[d];
        }
        RtrT_Packet_Filter_Entry *x = e;
        if (k > 0) {
            const char *reason = nullptr;
            GroupRefs again;
            if ((x = entry_make(w, i, true, &reason, &again)) == nullptr) continue;
        }
        Rtr_Packet_Filter_Entry_Source_IP_Address_Set(x, (*srcs)[idx[0]]);
        Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(x, (*dsts)[idx[1]]);
        if (!refs.protocol.empty()) {
            const Service &svc = (*services)[idx[2]];
            Rtr_Packet_Filter_Entry_Protocol_Set(x, svc.protocol);
            comparisons_add(x, svc.src, true);
            comparisons_add(x, svc.dst, false);
            x->icmp_type = svc.icmp_type;
            x->icmp_code = svc.icmp_code;
        }
        comparisons_add(x, (*src_ports)[idx[3]], true);
        comparisons_add(x, (*dst_ports)[idx[4]], false);
        Rtr_Packet_Filter_Insert(filter, x);
    }
    if (total > kMaxRowsPerEntry)
        rtrcfg::text::add_issue(acls.report, where,
                                "more than 256 combinations of its object groups' members; the first 256 are read", line);
}

void add_entry(AclCache &acls, const rtrcfg::Setting &s, std::string_view name, const std::vector<std::string_view> &w,
               std::size_t i, bool extended) {
    const char *reason = nullptr;
    GroupRefs refs;
    RtrT_Packet_Filter_Entry *e = entry_make(w, i, extended, &reason, &refs);
    const std::string where = s.key == "access-list" ? "access-list " + std::string(name) : s.key + " " + std::string(name);
    if (reason != nullptr) {
        rtrcfg::text::add_issue(acls.report, where, reason, s.line);
        return;
    }
    if (e == nullptr) return;
    if (!extended) {
        standard_entry_add(acls, name, e);
        Rtr_Packet_Filter_Entry_Destroy(e);
    } else if (refs.any()) {
        entry_expand(acls, acls.get(name), e, refs, w, i, where, s.line);
    } else if (RtrT_Packet_Filter *filter = acls.get(name)) {
        Rtr_Packet_Filter_Insert(filter, e);
    } else {
        Rtr_Packet_Filter_Entry_Destroy(e);
    }
}

} // namespace

void acls_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr) return;
    try {
        AclCache acls(desc);
        std::vector<std::string_view> w;
        /* The object groups first: an entry may name a group defined further on. */
        for (const rtrcfg::Setting &s : config.filter_statements) {
            if (s.key != "object-group") continue;
            rtrcfg::text::split_words(s.args, w);
            if (!w.empty()) group_statement(acls, s, w);
        }
        for (const rtrcfg::Setting &s : config.filter_statements) {
            const bool numbered = s.key == "access-list";
            const bool extended = s.key == "ip access-list extended";
            if (!numbered && !extended && s.key != "ip access-list standard") continue;
            rtrcfg::text::split_words(s.args, w);
            if (w.empty()) continue;
            if (numbered) {
                int64_t number = 0;
                if (!rtrcfg::text::parse_int(w[0], 1, 2699, number) ||
                    (!is_standard_number(number) && !is_extended_number(number)))
                    continue; /* MAC, protocol-type and other numbered lists */
                if (w.size() == 1) {
                    rtrcfg::text::add_issue(acls.report, "access-list " + std::string(w[0]), "missing entry", s.line);
                    continue;
                }
                add_entry(acls, s, w[0], w, 1, is_extended_number(number));
            } else if (w.size() == 1) {
                /* the block's header: the list exists even without entries */
                if (extended) acls.get(w[0]);
                else acls.standard(w[0]);
            } else {
                add_entry(acls, s, w[0], w, 1, extended);
            }
        }
        if (!acls.report.issues.empty()) post_parse_issues(acls.report, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
