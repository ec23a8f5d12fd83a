/* Reading the IOS-style IP access lists and object groups of a router into the access-list IR
 * (acl_ir.h). The parser keeps them as filter statements: "access-list N ENTRY", "ip access-list
 * standard|extended NAME [ENTRY]" (the block's header, then one statement per entry) and
 * "object-group KIND NAME [MEMBER]". Entry words are read here into typed entries; the options
 * after an extended entry's destination go through a table of keyword handlers. */
#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/acl_ir.h"
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::Words;

using text::find_named;
using text::Named;

/* Protocols: the record family's codes (IP 135, OSPF 81), other names by their numbers. */
constexpr Named kProtocols[] = {{"ip", 135}, {"ipv4", 135}, {"icmp", 1},  {"igmp", 2},   {"tcp", 6},    {"igrp", 9},
                                {"udp", 17}, {"gre", 47},   {"ospf", 81}, {"eigrp", 88}, {"pim", 103},  {"esp", 50},
                                {"ahp", 51}, {"ipinip", 4}, {"nos", 94},  {"pcp", 108},  {"vrrp", 112}, {"sctp", 132}};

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
constexpr Named kMorePorts[] = {{"ssh", 22},
                                {"msrpc", 135},
                                {"drip", 3949},
                                {"dnsix", 195},
                                {"non500-isakmp", 4500},
                                {"ripv6", 521},
                                {"onep-plain", 15001},
                                {"onep-tls", 15002},
                                {"ldap", 389},
                                {"kerberos", 88},
                                {"imap4", 143},
                                {"sqlnet", 1521},
                                {"h323", 1720},
                                {"rtsp", 554},
                                {"sip", 5060},
                                {"http", 80},
                                /* the switches' own control protocols (BFD and its echo, multihop, micro and seamless
     * sessions, the MLAG peer link, LDP, MSDP, NETCONF over SSH, gNMI) */
                                {"bfd", 3784},
                                {"bfd-echo", 3785},
                                {"multihop-bfd", 4784},
                                {"micro-bfd", 6784},
                                {"sbfd", 7784},
                                {"mlag", 4432},
                                {"ldp", 646},
                                {"msdp", 639},
                                {"netconf-ssh", 830},
                                {"gnmi", 6030}};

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

using text::number;

/* A mask given as a subnet mask ("255.255.0.0") or as a wildcard ("0.0.255.255"), as the subnet
 * mask the entries store: a value of the other form than `wildcard` says is taken as that form. */
uint32_t mask_of(uint32_t given, bool wildcard) {
    const bool is_mask = (~given & (~given + 1u)) == 0; /* ones, then zeros */
    const bool is_wildcard = (given & (given + 1u)) == 0;
    if (wildcard) return is_wildcard || !is_mask ? ~given : given;
    return is_mask || !is_wildcard ? given : ~given;
}

/* The addresses of "range A B" as the fewest prefixes that cover exactly A to B. */
void range_prefixes(uint32_t first, uint32_t last, std::vector<Address> &out) {
    uint64_t a = first;
    const uint64_t b = last;
    while (a <= b) {
        uint64_t size = a == 0 ? (uint64_t{1} << 32) : (a & (~a + 1)); /* the largest block aligned at a */
        while (a + size - 1 > b) size >>= 1;
        out.push_back(Address{static_cast<uint32_t>(a), static_cast<uint32_t>(~(size - 1))});
        a += size;
    }
}

/* Reads the words of one entry or member from a position on. */
class EntryReader {
public:
    explicit EntryReader(Words w, std::size_t i) : w_(w), i_(i) {}
    bool done() const { return i_ >= w_.size(); }
    std::string_view peek(std::size_t ahead = 0) const { return i_ + ahead < w_.size() ? w_[i_ + ahead] : std::string_view{}; }
    std::string_view take() { return done() ? std::string_view{} : w_[i_++]; }
    /* Steps back over the word take() gave last. */
    void back() {
        if (i_ > 0) --i_;
    }
    bool take_if(std::string_view kw) {
        if (!iequals(peek(), kw)) return false;
        ++i_;
        return true;
    }

    /* "any", "host A", "A/LEN", a group ("object-group NAME", "addrgroup NAME", "net-group
     * NAME": into *group, the address staying any), or "A WILDCARD" (the wildcard optional in
     * standard lists, then a host). */
    bool address(Address &out, bool wildcard_optional, std::string *group = nullptr) {
        uint32_t value = 0, wildcard = 0;
        if (group != nullptr && (take_if("object-group") || take_if("addrgroup") || take_if("net-group"))) {
            if (done()) return false;
            *group = take();
            out = Address{0, 0};
            return true;
        }
        if (take_if("any")) {
            out = Address{0, 0};
            return true;
        }
        if (take_if("host")) {
            if (!parse_ipv4(take(), value)) return false;
            out = Address{value, 0xFFFFFFFFu};
            return true;
        }
        if (peek().find('/') != std::string_view::npos) {
            Address a;
            if (!text::parse_prefix(peek(), a)) return false;
            ++i_;
            out = a;
            return true;
        }
        if (!parse_ipv4(peek(), value)) return false;
        ++i_;
        if (parse_ipv4(peek(), wildcard)) ++i_;
        else if (!wildcard_optional) return false;
        out = Address{value, ~wildcard};
        return true;
    }

    bool port(int32_t &out) {
        if (number(peek(), 0, 65535, out) || acl_port_named(peek(), out)) {
            ++i_;
            return true;
        }
        return false;
    }

    /* "eq P [P ...]", "neq P [P ...]", "gt P", "lt P", "range A B" (as gt A-1 and lt B+1, a
     * bound at the end of the port space left out), or "portgroup|port-group NAME" (into *group).
     * No operator: true. Several ports after "eq" match any one of them: each is a choice of its
     * own (into *choices); several after "neq" match a port that is none of them, comparisons
     * that all hold. Several ports where no choice is taken (a group member): false. */
    bool ports(AclPorts &out, std::string *group = nullptr, std::vector<AclPorts> *choices = nullptr) {
        AclPortOp op = AclPortOp::eq;
        bool range = false;
        std::string_view word = peek();
        if (group != nullptr && (iequals(word, "portgroup") || iequals(word, "port-group"))) {
            ++i_;
            if (done()) return false;
            *group = take();
            return true;
        }
        if (iequals(word, "eq")) op = AclPortOp::eq;
        else if (iequals(word, "neq")) op = AclPortOp::neq;
        else if (iequals(word, "gt")) op = AclPortOp::gt;
        else if (iequals(word, "lt")) op = AclPortOp::lt;
        else if (iequals(word, "range")) range = true;
        else return true;
        ++i_;
        int32_t a = 0, b = 0;
        if (!port(a)) return false;
        if (range) {
            if (!port(b) || b < a) return false;
            if (a > 0) out.push_back(AclPort{AclPortOp::gt, a - 1});
            if (b < 65535) out.push_back(AclPort{AclPortOp::lt, b + 1});
            return true;
        }
        out.push_back(AclPort{op, a});
        if ((op != AclPortOp::eq && op != AclPortOp::neq) || !port(b)) return true;
        if (choices == nullptr) return false;
        if (op == AclPortOp::neq) {
            do out.push_back(AclPort{op, b});
            while (port(b));
            return true;
        }
        /* "eq 80 443": the entry matches either port */
        choices->push_back(std::move(out));
        out.clear();
        do choices->push_back(AclPorts{AclPort{op, b}});
        while (port(b));
        return true;
    }

    /* An ICMP type [code] or message name: into type and code (-1 when not given). */
    void icmp(int32_t &type, int32_t &code) {
        if (number(peek(), 0, 255, type)) {
            take();
            if (number(peek(), 0, 255, code)) take();
            return;
        }
        for (const IcmpName &m : kIcmp)
            if (iequals(m.name, peek())) {
                take();
                type = m.type;
                code = m.code;
                return;
            }
    }

private:
    Words w_;
    std::size_t i_;
};

/* A part of an entry the model has no place for, with its words as written: one that narrows
 * what the entry matches leaves the entry out (`left_out`: written without it, the entry would
 * match more than the device does), one that changes nothing the entry matches (a log tag, a
 * counter) is reported and the entry read without it. The first of each kind is kept. */
void part_not_read(AclEntry &e, const char *reason, std::string words, bool narrows) {
    if (narrows) {
        if (e.left_out != nullptr) return;
        e.left_out = kConditionLeftOut;
        e.unread_words = std::move(words);
    } else if (e.unread == nullptr && e.left_out == nullptr) {
        e.unread = reason;
        e.unread_words = std::move(words);
    }
}

/* The options after the destination of an extended entry, one handler per keyword; each takes
 * its values or notes the part it could not read. */
using OptionHandler = void (*)(EntryReader &, AclEntry &);
struct Option {
    std::string_view pattern; /* one word */
    OptionHandler handler;
};

bool is_option_word(std::string_view w);

/* "log|log-input [TAG]": a tag names the entry's log messages, which the model does not keep. */
void log_tag(EntryReader &r, AclEntry &e, std::string_view keyword) {
    if (r.done() || is_option_word(r.peek())) return;
    part_not_read(e, "log tag has no place in the model", std::string(keyword) + " " + std::string(r.take()), false);
}

void opt_established(EntryReader &, AclEntry &e) { e.established = true; }
void opt_log(EntryReader &r, AclEntry &e) {
    e.log = 1;
    log_tag(r, e, "log");
}
void opt_log_input(EntryReader &r, AclEntry &e) {
    e.log = 2;
    log_tag(r, e, "log-input");
}
void opt_fragments(EntryReader &, AclEntry &e) { e.fragments = true; }

/* A value the keyword `keyword` could not read: the condition is not representable. */
void bad_value(EntryReader &r, AclEntry &e, std::string_view keyword) {
    std::string words(keyword);
    if (!r.done()) words.append(" ").append(r.take());
    part_not_read(e, nullptr, std::move(words), true);
}
void opt_tos(EntryReader &r, AclEntry &e) {
    int32_t v = 0;
    if (!number(r.peek(), 0, 15, v) && !find_named(kTos, r.peek(), v)) return bad_value(r, e, "tos");
    r.take();
    e.tos = v;
}
void opt_dscp(EntryReader &r, AclEntry &e) {
    int32_t v = 0;
    if (!number(r.peek(), 0, 63, v) && !find_named(kDscp, r.peek(), v)) return bad_value(r, e, "dscp");
    r.take();
    e.dscp = v;
}
void opt_precedence(EntryReader &r, AclEntry &e) {
    int32_t v = -1;
    if (!number(r.peek(), 0, 7, v)) v = -1;
    for (int32_t k = 0; k < 8 && v < 0; ++k)
        if (iequals(kPrecedence[k], r.peek())) v = k;
    if (v < 0) return bad_value(r, e, "precedence");
    r.take();
    e.precedence = v;
}
/* "time-range NAME": the entry matches only within the times the range names. */
void opt_time_range(EntryReader &r, AclEntry &e) { bad_value(r, e, "time-range"); }

/* "ttl eq|neq|gt|lt N" or "ttl range A B", IOS-XR "packet-length OP N": conditions the model
 * has no place for. */
void compare_condition(EntryReader &r, AclEntry &e, std::string_view keyword) {
    std::string words(keyword);
    const bool range = iequals(r.peek(), "range");
    for (int n = range ? 3 : 2; n > 0 && !r.done(); --n) words.append(" ").append(r.take());
    part_not_read(e, nullptr, std::move(words), true);
}
void opt_ttl(EntryReader &r, AclEntry &e) { compare_condition(r, e, "ttl"); }
void opt_packet_length(EntryReader &r, AclEntry &e) { compare_condition(r, e, "packet-length"); }

/* "reflect NAME [timeout N]": the entry also opens a reflexive list, which the model does not
 * keep; what the entry matches is read. */
void opt_reflect(EntryReader &r, AclEntry &e) {
    std::string words("reflect");
    if (!r.done()) words.append(" ").append(r.take());
    if (iequals(r.peek(), "timeout")) {
        words.append(" ").append(r.take());
        if (!r.done()) words.append(" ").append(r.take());
    }
    part_not_read(e, "reflexive access list has no place in the model", std::move(words), false);
}

/* IOS-XR "counter NAME", "nexthop1|nexthop2|nexthop3 [vrf V] [ipv4 A]": a counter and the next
 * hops of policy-based forwarding, which the model does not keep; what the entry matches is
 * read. */
void opt_counter(EntryReader &r, AclEntry &e) {
    std::string words("counter");
    if (!r.done()) words.append(" ").append(r.take());
    part_not_read(e, "counter has no place in the model", std::move(words), false);
}
/* IOS-XR "icmp-off|icmp-on": whether the router sends an ICMP unreachable for a packet the entry
 * denies; "capture": a copy of each matched packet for monitoring. Neither changes what the entry
 * matches or decides; the model has no place for them. */
void opt_icmp_reply(EntryReader &r, AclEntry &e) {
    r.back();
    part_not_read(e, "the ICMP message for a denied packet has no place in the model", std::string(r.take()), false);
}
void opt_capture(EntryReader &, AclEntry &e) { part_not_read(e, "packet capture has no place in the model", "capture", false); }
void opt_next_hop(EntryReader &r, AclEntry &e) {
    r.back();
    std::string words(r.take());
    while (iequals(r.peek(), "vrf") || iequals(r.peek(), "ipv4") || iequals(r.peek(), "ipv6")) {
        words.append(" ").append(r.take());
        if (!r.done()) words.append(" ").append(r.take());
    }
    part_not_read(e, "forwarding to a next hop has no place in the model", std::move(words), false);
}

/* "option NAME|N": the IP option the entry matches, as written. */
void opt_option(EntryReader &r, AclEntry &e) {
    if (r.done()) return bad_value(r, e, "option");
    e.ip_option.emplace(r.take());
}

/* TCP flag words from the reader's position: "+syn", "-ack" ... (signed) or "syn", "ack" ...
 * (bare, each set). All must hold (`all`), or any one of them. SYN and ACK have their places;
 * a match of any one of several flags, and the other flags, have none: the entry is left out
 * (written without them it would match every TCP packet). */
void tcp_flags(EntryReader &r, AclEntry &e, bool all, bool signed_words, std::string_view keyword) {
    static constexpr std::string_view kFlags[] = {"syn", "ack", "fin", "psh", "rst", "urg"};
    int32_t syn = -1, ack = -1;
    std::size_t count = 0;
    bool other = false;
    std::string words(keyword);
    for (;;) {
        std::string_view w = r.peek();
        const bool sign = !w.empty() && (w[0] == '+' || w[0] == '-');
        if (signed_words != sign) break;
        const std::string_view name = sign ? w.substr(1) : w;
        if (std::find_if(std::begin(kFlags), std::end(kFlags), [&](std::string_view f) { return iequals(f, name); }) ==
            std::end(kFlags))
            break;
        r.take();
        words.append(words.empty() ? "" : " ").append(w);
        ++count;
        const int32_t value = sign && w[0] == '-' ? 0 : 1;
        if (iequals(name, "syn")) syn = value;
        else if (iequals(name, "ack")) ack = value;
        else other = true;
    }
    if ((!all && count > 1) || other) return part_not_read(e, nullptr, std::move(words), true);
    if (count == 0) return part_not_read(e, nullptr, std::move(words), true); /* "match-all" without a flag */
    if (syn != -1) e.tcp_syn = syn;
    if (ack != -1) e.tcp_ack = ack;
}
void opt_match_all(EntryReader &r, AclEntry &e) { tcp_flags(r, e, true, true, "match-all"); }
void opt_match_any(EntryReader &r, AclEntry &e) { tcp_flags(r, e, false, true, "match-any"); }
/* A bare flag word: the reader is past it, so it is read again with the ones that follow. */
void opt_bare_flag(EntryReader &r, AclEntry &e) {
    r.back();
    tcp_flags(r, e, false, false, "");
}

/* The options are one word each: the first equal one takes it. */
constexpr text::MatchRule kOptionRule = text::MatchRule::first;
constexpr Option kEntryOptions[] = {
    {"established", opt_established},
    {"log", opt_log},
    {"log-input", opt_log_input},
    {"fragments", opt_fragments},
    {"tos", opt_tos},
    {"dscp", opt_dscp},
    {"precedence", opt_precedence},
    {"time-range", opt_time_range},
    {"option", opt_option},
    {"match-all", opt_match_all},
    {"match-any", opt_match_any},
    {"syn", opt_bare_flag},
    {"ack", opt_bare_flag},
    {"fin", opt_bare_flag},
    {"psh", opt_bare_flag},
    {"rst", opt_bare_flag},
    {"urg", opt_bare_flag},
    {"ttl", opt_ttl},
    {"packet-length", opt_packet_length},
    {"reflect", opt_reflect},
    {"counter", opt_counter},
    {"icmp-off", opt_icmp_reply},
    {"icmp-on", opt_icmp_reply},
    {"capture", opt_capture},
    {"nexthop1", opt_next_hop},
    {"nexthop2", opt_next_hop},
    {"nexthop3", opt_next_hop},
};

bool is_option_word(std::string_view w) {
    for (const Option &o : kEntryOptions)
        if (iequals(o.pattern, w)) return true;
    return false;
}

/* The handler of an option that changes nothing the entry matches (a log, a counter, the ICMP
 * reply to a denied packet, a capture): a standard entry takes these too. NULL for any other
 * word. */
OptionHandler decides_nothing_option(std::string_view w) {
    static constexpr OptionHandler kNothing[] = {opt_log, opt_log_input, opt_counter, opt_icmp_reply, opt_capture};
    for (const Option &o : kEntryOptions)
        if (iequals(o.pattern, w) && std::find(std::begin(kNothing), std::end(kNothing), o.handler) != std::end(kNothing))
            return o.handler;
    return nullptr;
}

/* The options after the destination. A word no option takes is a condition the reader cannot
 * read: the entry is left out, with the words from it on. */
void options_read(EntryReader &r, AclEntry &e) {
    /* ICMP type [code] or name, IGMP type or name: right after the destination. */
    if (e.protocol == 1) {
        r.icmp(e.icmp_type, e.icmp_code);
    } else if (e.protocol == 2) {
        int32_t v = 0;
        if (number(r.peek(), 0, 15, v) || find_named(kIgmpTypes, r.peek(), v)) {
            r.take();
            e.igmp_type = v;
        }
    }
    while (!r.done()) {
        const std::string_view w = r.take();
        std::size_t matched = 0;
        if (const Option *o = text::find_row(std::span<const Option>(kEntryOptions), std::span<const std::string_view>(&w, 1),
                                             matched, kOptionRule)) {
            o->handler(r, e);
            continue;
        }
        r.back();
        std::string words;
        while (!r.done()) words.append(words.empty() ? "" : " ").append(r.take());
        part_not_read(e, nullptr, std::move(words), true);
    }
}

bool entry_read(EntryReader &r, bool extended, AclEntry &e, const char **reason, bool *remark);

/* "evaluate NAME": the entries the reflexive list NAME holds while sessions that its "reflect"
 * entries opened last. No saved entry stands for them: the entry is left out. */
bool reflexive_evaluate(EntryReader &r, AclEntry &e, const char **reason) {
    std::string words(r.take());
    if (r.done() || r.peek(1) != std::string_view{}) {
        *reason = "expected evaluate NAME";
        return false;
    }
    words.append(" ").append(r.take());
    e.left_out = kReflexiveLeftOut;
    e.unread_words = std::move(words);
    return true;
}

/* "dynamic NAME [timeout MINUTES] permit|deny ...": a lock-and-key entry, which holds for the
 * hosts of users who authenticated. The entry after its name is read as any other (a malformed
 * one is reported so) and left out. */
bool lock_and_key(EntryReader &r, bool extended, AclEntry &e, const char **reason, bool *remark) {
    std::string words(r.take());
    if (r.done()) {
        *reason = "missing dynamic list name";
        return false;
    }
    words.append(" ").append(r.take());
    int32_t minutes = 0;
    if (r.take_if("timeout") && (!number(r.take(), 1, 9999, minutes))) {
        *reason = "bad lock-and-key timeout";
        return false;
    }
    AclEntry entry;
    if (!iequals(r.peek(), "permit") && !iequals(r.peek(), "deny")) {
        *reason = "expected permit or deny";
        return false;
    }
    if (!entry_read(r, extended, entry, reason, remark)) return false;
    e.deny = entry.deny;
    e.left_out = kLockAndKeyLeftOut;
    e.unread_words = std::move(words);
    return true;
}

/* One entry "[SEQ] permit|deny ..." from the reader's position: false when it is no entry (a
 * remark: `*remark` set) or cannot be read, with the reason in *reason then. */
bool entry_read(EntryReader &r, bool extended, AclEntry &e, const char **reason, bool *remark) {
    *reason = nullptr;
    *remark = false;
    int32_t seq = 0;
    if (number(r.peek(), 1, 2147483647, seq)) r.take();
    if (r.done()) {
        *reason = "missing entry";
        return false;
    }
    if (iequals(r.peek(), "remark")) {
        *remark = true;
        return false;
    }
    /* NX-OS list settings beside the entries: counters and the handling of fragments */
    if (iequals(r.peek(), "statistics")) {
        *reason = "statistics not read: the model has no place for them";
        return false;
    }
    if (iequals(r.peek(), "fragments")) {
        *reason = "fragment rule not read";
        return false;
    }
    if (iequals(r.peek(), "evaluate")) return reflexive_evaluate(r, e, reason);
    if (iequals(r.peek(), "dynamic")) return lock_and_key(r, extended, e, reason, remark);
    if (r.take_if("permit")) e.deny = false;
    else if (r.take_if("deny")) e.deny = true;
    else {
        *reason = "expected permit or deny";
        return false;
    }
    if (!extended) {
        if (!r.address(e.src, true)) {
            *reason = "expected any, host ADDRESS or ADDRESS [WILDCARD]";
            return false;
        }
        while (!r.done()) {
            const std::string_view word = r.take();
            if (const OptionHandler h = decides_nothing_option(word)) h(r, e);
            else {
                r.back();
                std::string words;
                while (!r.done()) words.append(words.empty() ? "" : " ").append(r.take());
                part_not_read(e, nullptr, std::move(words), true);
            }
        }
        return true;
    }
    const std::string_view word = r.take();
    if (iequals(word, "object-group")) { /* a service object group in the protocol's place */
        if (r.done()) *reason = "missing object-group name";
        else e.protocol_group = r.take();
    } else if (!number(word, 0, 255, e.protocol) && !find_named(kProtocols, word, e.protocol)) {
        *reason = "unknown protocol";
    }
    if (*reason != nullptr) return false;
    if (!r.address(e.src, false, &e.src_group)) *reason = "unreadable source";
    else if (!r.ports(e.src_ports, &e.src_port_group, &e.src_port_choices)) *reason = "unreadable source port";
    else if (!r.address(e.dst, false, &e.dst_group)) *reason = "unreadable destination";
    else if (!r.ports(e.dst_ports, &e.dst_port_group, &e.dst_port_choices)) *reason = "unreadable destination port";
    if (*reason != nullptr) return false;
    options_read(r, e);
    return true;
}

/* One member line of a network or address group: "host A", "A M" (IOS: a subnet mask; NX-OS:
 * a wildcard), "A/LEN", "range A B" or "any", into out; NULL when read, else the reason. */
const char *network_member(EntryReader &r, bool nxos, std::vector<Address> &out) {
    uint32_t a = 0, b = 0;
    if (r.take_if("range")) {
        if (!parse_ipv4(r.take(), a) || !parse_ipv4(r.take(), b) || b < a) return "bad address range";
        range_prefixes(a, b, out);
    } else if (parse_ipv4(r.peek(), a) && parse_ipv4(r.peek(1), b)) {
        r.take();
        r.take();
        out.push_back(Address{a, mask_of(b, nxos)});
    } else {
        Address x{};
        if (!r.address(x, true)) return "unreadable member";
        out.push_back(x);
    }
    return r.done() ? nullptr : "unreadable member";
}

/* One member line of a service group: "tcp|udp|tcp-udp [source PORTS] [PORTS]", "icmp [TYPE
 * [CODE]|NAME]", or a protocol name or number, into out; NULL when read, else the reason. */
const char *service_member(EntryReader &r, std::vector<AclService> &out) {
    const std::string_view word = r.take();
    AclService svc;
    const bool both = iequals(word, "tcp-udp");
    if (both) svc.protocol = 6;
    else if (!number(word, 0, 255, svc.protocol) && !find_named(kProtocols, word, svc.protocol)) return "unknown protocol";
    if (svc.protocol == 6 || svc.protocol == 17) {
        if (r.take_if("source") && (!r.ports(svc.src) || svc.src.empty())) return "unreadable source port";
        if (!r.ports(svc.dst)) return "unreadable port";
    } else if (svc.protocol == 1) {
        r.icmp(svc.icmp_type, svc.icmp_code);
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
const char *port_member(EntryReader &r, std::vector<AclPorts> &out) {
    AclPorts cmps;
    if (r.done() || !r.ports(cmps) || !r.done()) return "unreadable member";
    out.push_back(std::move(cmps));
    return nullptr;
}

/* One statement of an object group ("KIND NAME [MEMBER]", the header without a member). */
void group_read(const Setting &s, Words w, std::vector<AclGroupStatement> &out) {
    const bool nxos = iequals(w[0], "ip");
    const std::size_t at = nxos ? 3 : 2; /* the member's first word */
    if (w.size() < at) return;
    const std::string_view kind = nxos ? w[1] : w[0];
    AclGroupStatement &g = out.emplace_back();
    g.name = w[at - 1];
    g.line = s.line;
    if (iequals(kind, "network") || iequals(kind, "address")) g.kind = AclGroupStatement::Kind::network;
    else if (iequals(kind, "service")) g.kind = AclGroupStatement::Kind::service;
    else g.kind = AclGroupStatement::Kind::port;
    EntryReader r(w, at);
    int64_t seq = 0;
    if (nxos && text::parse_int(r.peek(), 1, 4294967295LL, seq)) r.take();
    if (!r.done() && (iequals(r.peek(), "group-object") || iequals(r.peek(), "object-group"))) {
        r.take();
        g.nested = r.take();
        if (g.nested.empty() || !r.done()) {
            g.nested.clear();
            g.defines = false;
            g.reason = "unreadable member";
        } else {
            ledger::stored();
        }
        return;
    }
    if (r.done()) {
        ledger::stored(); /* the header: the group exists, and entries may name it */
        return;
    }
    if (iequals(r.peek(), "description")) {
        /* the groups' members go into the entries that name them: no record keeps the group */
        g.reason = "description of an object group has no place in the model";
        return;
    }
    switch (g.kind) {
    case AclGroupStatement::Kind::network:
        g.reason = network_member(r, nxos, g.addresses);
        if (g.reason != nullptr) g.addresses.clear();
        break;
    case AclGroupStatement::Kind::service:
        g.reason = service_member(r, g.services);
        if (g.reason != nullptr) g.services.clear();
        break;
    case AclGroupStatement::Kind::port:
        g.reason = port_member(r, g.ports);
        break;
    }
    if (g.reason == nullptr) ledger::stored();
}

bool is_standard_number(int64_t n) { return (n >= 1 && n <= 99) || (n >= 1300 && n <= 1999); }
bool is_extended_number(int64_t n) { return (n >= 100 && n <= 199) || (n >= 2000 && n <= 2699); }

/* One entry of the list `name` from words[i] on: an entry (stored), or a statement the builder
 * reports: one that cannot be read, an entry left out for a condition the model has no place
 * for, a remark. */
void entry_statement(const Setting &s, std::string_view name, Words w, std::size_t i, bool extended,
                     std::vector<AclListStatement> &out) {
    AclEntry e;
    const char *reason = nullptr;
    bool remark = false;
    EntryReader r(w, i);
    const bool read = entry_read(r, extended, e, &reason, &remark) && e.left_out == nullptr;
    AclListStatement &st = out.emplace_back();
    st.kind = read ? AclListStatement::Kind::entry : AclListStatement::Kind::issue;
    st.extended = extended;
    st.name = name;
    st.where = s.key == "access-list" ? "access-list " + std::string(name) : s.key + " " + std::string(name);
    st.line = s.line;
    if (remark) {
        /* a note on the list: the model keeps no remarks of a router's access lists */
        st.where.append(" remark");
        st.reason = text::kNotModelled;
    } else if (e.left_out != nullptr) {
        st.reason = e.left_out;
        st.words = std::move(e.unread_words);
        st.left_out = true;
        st.deny_left_out = e.deny;
    } else if (!read) {
        st.reason = reason;
    } else {
        st.reason = e.unread;
        st.words = std::move(e.unread_words);
        st.entry = std::move(e);
    }
    /* the entry, or the reason the builder posts for it (a report raises the line's state) */
    ledger::stored();
}

} // namespace

bool acl_port_named(std::string_view name, int32_t &port) {
    return find_named(kPorts, name, port) || find_named(kMorePorts, name, port);
}

void acl_chains_join(AclIr &ir, const std::vector<AclChain> &chains) {
    std::unordered_set<std::string> joined;
    for (const AclChain &c : chains) {
        if (!joined.insert(c.name).second) continue;
        std::unordered_map<std::string_view, std::vector<std::size_t>> entries; /* a list: its entries' places */
        for (const std::string &list : c.lists) entries.try_emplace(list);
        for (std::size_t i = 0; i < ir.lists.size(); ++i) {
            const AclListStatement &st = ir.lists[i];
            const auto it = entries.find(st.name);
            if (it != entries.end() && st.extended && st.kind == AclListStatement::Kind::entry) it->second.push_back(i);
        }
        AclListStatement header;
        header.kind = AclListStatement::Kind::header;
        header.extended = true;
        header.name = c.name;
        ir.lists.push_back(header);
        for (const std::string &list : c.lists)
            for (const std::size_t i : entries[list]) {
                AclListStatement copy = ir.lists[i];
                copy.name = c.name;
                copy.reason = nullptr; /* reported with its own list */
                copy.words.clear();
                ir.lists.push_back(std::move(copy));
            }
    }
}

namespace {

/* The numbers of one list's entries as the device gives them. */
struct Numbering {
    int64_t high = 0;
    std::unordered_set<int64_t> taken;
    bool out_of_order = false; /* an entry numbered below one before it */
};

/* The entry statement of list `name` at words `w` from `i`: its number (written, or the next
 * 10 past the list's highest; -1 for a statement that takes none); `refused` when the number is
 * one the list holds already. */
int64_t entry_number(Numbering &n, Words w, std::size_t i, bool &refused) {
    refused = false;
    int32_t written = 0;
    const bool given = i < w.size() && number(w[i], 1, 2147483647, written);
    const std::size_t at = given ? i + 1 : i;
    /* a list's other statements ("statistics per-entry", "fragments ..."), and a remark written
     * without a number, take none */
    const bool entry = at < w.size() && (iequals(w[at], "permit") || iequals(w[at], "deny") || iequals(w[at], "evaluate") ||
                                         iequals(w[at], "dynamic") || (given && iequals(w[at], "remark")));
    if (!entry) return -1;
    const int64_t seq = given ? written : n.high + 10;
    if (given && n.taken.contains(seq)) {
        refused = true;
        return seq;
    }
    if (seq < n.high) n.out_of_order = true;
    n.high = std::max(n.high, seq);
    n.taken.insert(seq);
    return seq;
}

/* The entries of each list numbered out of order put in the order of their numbers, in the
 * places the list's statements hold. */
void lists_in_number_order(std::vector<AclListStatement> &lists, const std::unordered_map<std::string, Numbering> &numbering) {
    for (const auto &[name, n] : numbering) {
        if (!n.out_of_order) continue;
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < lists.size(); ++i)
            if (lists[i].sequence >= 0 && lists[i].name == name) places.push_back(i);
        std::vector<AclListStatement> ordered;
        ordered.reserve(places.size());
        for (const std::size_t i : places) ordered.push_back(std::move(lists[i]));
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const AclListStatement &a, const AclListStatement &b) { return a.sequence < b.sequence; });
        for (std::size_t k = 0; k < places.size(); ++k) lists[places[k]] = std::move(ordered[k]);
    }
}

} // namespace

AclIr acl_read_ios(const std::vector<Setting> &statements) {
    AclIr ir;
    std::unordered_map<std::string, Numbering> numbering;
    /* An entry of list `name` from word `i`: numbered, or refused for a number taken. */
    const auto numbered_entry = [&](const Setting &s, std::string_view name, Words w, bool extended) {
        bool refused = false;
        const int64_t seq = entry_number(numbering[std::string(name)], w, 1, refused);
        if (refused) {
            AclListStatement &st = ir.lists.emplace_back();
            st.kind = AclListStatement::Kind::issue;
            st.name = name;
            st.where = s.key == "access-list" ? "access-list " + std::string(name) : s.key + " " + std::string(name);
            st.reason = kDuplicateSequence;
            st.line = s.line;
            ledger::stored(); /* its reason, which the builder posts */
            return;
        }
        entry_statement(s, name, w, 1, extended, ir.lists);
        ir.lists.back().sequence = seq;
    };
    std::vector<std::string_view> w;
    for (const Setting &s : statements) {
        if (s.key != "object-group") continue;
        const ledger::Statement reading(s.line);
        text::split_words(s.args, w);
        if (w.empty()) continue;
        const std::size_t before = ir.groups.size();
        group_read(s, w, ir.groups);
        /* a member line that cannot be read carries its reason, which the builder posts */
        if (ir.groups.size() > before && ir.groups.back().reason != nullptr) ledger::stored();
    }
    for (const Setting &s : statements) {
        /* NX-OS ("ip access-list NAME") and IOS-XR ("ipv4 access-list NAME") lists are extended
         * lists without the word */
        const bool numbered = s.key == "access-list";
        const bool extended = s.key == "ip access-list extended" || s.key == "ip access-list" || s.key == "ipv4 access-list";
        if (!numbered && !extended && s.key != "ip access-list standard") continue;
        const ledger::Statement reading(s.line);
        text::split_words(s.args, w);
        if (w.empty()) continue;
        if (numbered) {
            int64_t n = 0;
            if (!text::parse_int(w[0], 1, 2699, n) || (!is_standard_number(n) && !is_extended_number(n)))
                continue; /* MAC, protocol-type and other numbered lists */
            if (w.size() == 1) {
                AclListStatement &st = ir.lists.emplace_back();
                st.kind = AclListStatement::Kind::issue;
                st.name = w[0];
                st.where = "access-list " + std::string(w[0]);
                st.reason = "missing entry";
                st.line = s.line;
                ledger::stored(); /* its reason, which the builder posts */
                continue;
            }
            numbered_entry(s, w[0], w, is_extended_number(n));
        } else if (w.size() == 1) {
            /* the block's header: the list exists even without entries */
            AclListStatement &st = store_back(ir.lists, AclListStatement{});
            st.kind = AclListStatement::Kind::header;
            st.extended = extended;
            st.name = w[0];
            st.line = s.line;
        } else {
            numbered_entry(s, w[0], w, extended);
        }
    }
    lists_in_number_order(ir.lists, numbering);
    return ir;
}

std::vector<text::DispatchTable> acl_dispatch_tables() {
    return {text::dispatch_table("acl-entry-options", kEntryOptions, kOptionRule)};
}

} // namespace rtrcfg
