/* IP access lists of a router description, built only through the module's exported Rtr_*
 * functions and the entry fields of the plugin contract. */
#include "acl_build.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_description_lists.h"
#include "plugin_records.h"
#include "prg.h"
#include "record_text.h"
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
constexpr Named kProtocols[] = {{"ip", 135}, {"icmp", 1}, {"igmp", 2},   {"tcp", 6},    {"igrp", 9},
                                {"udp", 17}, {"gre", 47}, {"ospf", 81},  {"eigrp", 88}, {"pim", 103},
                                {"esp", 50}, {"ahp", 51}, {"ipinip", 4}, {"nos", 94},   {"pcp", 108}};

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

/* Reads the words of one entry from a position on. */
class EntryReader {
public:
    explicit EntryReader(const std::vector<std::string_view> &w, std::size_t i) : w_(w), i_(i) {}
    bool done() const { return i_ >= w_.size(); }
    std::string_view peek() const { return done() ? std::string_view{} : w_[i_]; }
    std::string_view take() { return done() ? std::string_view{} : w_[i_++]; }
    bool take_if(std::string_view kw) {
        if (!iequals(peek(), kw)) return false;
        ++i_;
        return true;
    }

    /* "any", "host A", "object-group NAME" (into *group; the address stays any), or
     * "A WILDCARD" (the wildcard optional in standard lists, then a host). */
    bool address(RtrT_Address &out, bool wildcard_optional, char **group = nullptr) {
        uint32_t value = 0, wildcard = 0;
        if (group != nullptr && take_if("object-group")) {
            if (done()) return false;
            set_text(*group, take());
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

    /* "eq P [P ...]", "neq P", "gt P", "lt P", "range A B" (as gt A-1 and lt B+1). No operator: true.
     * The comparisons go to the entry through `insert`. */
    bool ports(RtrT_Packet_Filter_Entry *e, void (*insert)(RtrT_Packet_Filter_Entry *, RtrT_Port_Comparison *)) {
        int32_t op = 0;
        std::string_view word = peek();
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
            add(e, insert, RTRC_PORT_OP_GT, a - 1);
            add(e, insert, RTRC_PORT_OP_LT, b + 1);
            return true;
        }
        add(e, insert, op, a);
        while (op == RTRC_PORT_OP_EQ && port(b)) /* "eq 80 443": one comparison per port */
            add(e, insert, op, b);
        return true;
    }

private:
    static void add(RtrT_Packet_Filter_Entry *e, void (*insert)(RtrT_Packet_Filter_Entry *, RtrT_Port_Comparison *), int32_t op,
                    int32_t port) {
        RtrT_Port_Comparison *c = Rtr_Port_Comparison_Create();
        if (c == nullptr) return;
        Rtr_Port_Comparison_Operator_Set(c, op);
        Rtr_Port_Comparison_Number_Set(c, port);
        insert(e, c);
    }

    const std::vector<std::string_view> &w_;
    std::size_t i_;
};

/* The options after the destination of an extended entry; unknown words are passed over. */
void options_apply(EntryReader &r, RtrT_Packet_Filter_Entry *e, int32_t protocol) {
    int64_t n = 0;
    int32_t v = 0;
    /* ICMP type [code] or name, IGMP type or name: right after the destination. */
    if (protocol == 1) {
        if (rtrcfg::text::parse_int(r.peek(), 0, 255, n)) {
            r.take();
            e->icmp_type = static_cast<int32_t>(n);
            if (rtrcfg::text::parse_int(r.peek(), 0, 255, n)) {
                r.take();
                e->icmp_code = static_cast<int32_t>(n);
            }
        } else {
            for (const IcmpName &m : kIcmp)
                if (iequals(m.name, r.peek())) {
                    r.take();
                    e->icmp_type = m.type;
                    e->icmp_code = m.code;
                    break;
                }
        }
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
 * when it cannot be read, with the reason in *reason. */
RtrT_Packet_Filter_Entry *entry_make(const std::vector<std::string_view> &w, std::size_t i, bool extended, const char **reason) {
    EntryReader r(w, i);
    *reason = nullptr;
    int64_t seq = 0;
    if (rtrcfg::text::parse_int(r.peek(), 1, 2147483647, seq)) r.take();
    if (r.done() || iequals(r.peek(), "remark")) return nullptr;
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
        std::string_view word = r.take();
        if (iequals(word, "object-group")) { /* a service object group in the protocol's place */
            if (r.done()) *reason = "missing object-group name";
            else set_text(e->protocol_object_group, r.take());
        } else if (rtrcfg::text::parse_int(word, 0, 255, n)) {
            protocol = static_cast<int32_t>(n);
        } else if (!lookup(kProtocols, word, protocol)) {
            *reason = "unknown protocol";
        }
        if (*reason == nullptr) {
            if (protocol >= 0) Rtr_Packet_Filter_Entry_Protocol_Set(e, protocol);
            if (!r.address(src, false, &e->src_network_object_group)) *reason = "unreadable source";
            else if (!r.ports(e, Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert)) *reason = "unreadable source port";
            else if (!r.address(dst, false, &e->dst_network_object_group)) *reason = "unreadable destination";
            else if (!r.ports(e, Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert))
                *reason = "unreadable destination port";
        }
        if (*reason == nullptr) options_apply(r, e, protocol);
    }
    if (*reason != nullptr) {
        Rtr_Packet_Filter_Entry_Destroy(e);
        return nullptr;
    }
    Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, src);
    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, dst);
    return e;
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

void add_entry(AclCache &acls, const rtrcfg::Setting &s, std::string_view name, const std::vector<std::string_view> &w,
               std::size_t i, bool extended) {
    const char *reason = nullptr;
    RtrT_Packet_Filter_Entry *e = entry_make(w, i, extended, &reason);
    if (reason != nullptr) {
        rtrcfg::text::add_issue(acls.report,
                                s.key == "access-list" ? "access-list " + std::string(name) : s.key + " " + std::string(name),
                                reason, s.line);
        return;
    }
    if (e == nullptr) return;
    /* A router's access-list row has no place for an object group: the entry is kept, and the
     * user told that its group stands there as "any". */
    if (e->protocol_object_group != nullptr || e->src_network_object_group != nullptr ||
        e->dst_network_object_group != nullptr)
        rtrcfg::text::add_issue(acls.report,
                                s.key == "access-list" ? "access-list " + std::string(name) : s.key + " " + std::string(name),
                                "object group not read (written as any)", s.line);
    if (!extended) {
        standard_entry_add(acls, name, e);
        Rtr_Packet_Filter_Entry_Destroy(e);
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
