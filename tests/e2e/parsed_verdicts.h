/* The verdicts a device gives, computed from the parsed form of its configuration (the plugins'
 * representation, plugins/common/ir) as each vendor documents its lists: IOS-family access lists
 * (extended and standard, object groups expanded), JunOS firewall filters (each field's
 * addresses and prefix lists one longest-match list with the implicit "0/0 except"), ASA and
 * PIX access lists (groups resolved), ScreenOS zone-pair policies, Check Point rules, IOS route
 * maps (clauses in sequence order), JunOS policy statements (route filters by longest match) and
 * prefix lists. It shares nothing with the record builders and the writers, so that the corpus
 * check can hold the saved lists against it.
 *
 * Each list becomes entries of conditions, each condition on one dimension of a packet or a
 * route, with the edges of its values (an address range's first and last address and their
 * neighbours, a port and its neighbours ...): the probes of a list are made from them. */
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "common/ir/config_ir.h"
#include "support/packet_verdicts.h"
#include "support/route_verdicts.h"

namespace parsed_verdicts {

using packet_verdicts::Packet;
using route_verdicts::Route;

/* ---- probes: dimensions, values, edges ---- */

enum class Dim : int { proto, src, dst, sport, dport, dscp, icmp, igmp, flags, frag, option, community };
// Counts the enumerators of Dim by hand, proto (0) to community (11). A new dimension needs this
// raised, a case in packet_set, and a look at packet_normalize when it makes sense for one
// protocol alone.
inline constexpr int kPacketDims = 12;

/* Route dimensions. */
enum class RDim : int {
    // Carried by a Value as address and length (see prefix_value); route_set turns it into the
    // text "A.B.C.D/LEN", which the conditions parse again before they compare.
    prefix,
    protocol,
    tag,
    metric,
    next_hop,
    level,
    type,
    interface,
    neighbor,
    // Names of the community and AS path lists the route is held to match. Conditions look a name
    // up among them; nothing here evaluates a community or an AS path itself.
    lists,
    origin,
    rib,
    family,
    color,
    as_path_length,
    area,
    // The address of the router that advertised the route, as text. RouteConds::lists tests it as
    // a /32 when asked for this dimension.
    source,
    /* where the route is sent (a JunOS policy's "to" conditions) */
    to_protocol,
    to_level,
    to_rib,
    to_neighbor,
    to_interface
};
// Counts the enumerators of RDim by hand, prefix (0) to to_interface (21), so it has to be raised
// together with a case in route_set when a dimension is added. The five "to_" ones are reached
// through sent_cond.
inline constexpr int kRouteDims = 22;

/* One value of a dimension: numbers, an address, a text. */
struct Value {
    // Which fields mean something depends on the dimension: a holds an address, b and c hold
    // numbers (a port; an ICMP type and code; a fragment offset and its bits; a prefix length), s
    // holds a text. The fields a dimension does not use stay at zero or empty, so that equal
    // probes compare equal.
    uint32_t a = 0;
    int b = 0, c = 0;
    std::string s;
    // Orders by address, numbers and text, over the same four fields as the equality below, so
    // that the two agree and values can be sorted or kept in a set with duplicates dropped. A
    // field added to Value belongs in both.
    bool operator<(const Value &o) const { return std::tie(a, b, c, s) < std::tie(o.a, o.b, o.c, o.s); }
    bool operator==(const Value &o) const { return a == o.a && b == o.b && c == o.c && s == o.s; }
};

// The optional second number is for the paired dimensions: num(3, 1) is ICMP type 3 code 1, and on
// the fragment dimension num(0, 2) is offset 0 with the don't-fragment bit.
inline Value num(int b, int c = 0) { return Value{0, b, c, {}}; }
inline Value addr(uint32_t a) { return Value{a, 0, 0, {}}; }
inline Value text(std::string s) { return Value{0, 0, 0, std::move(s)}; }
// Does not mask the address: a caller that wants a proper network, with no host bits set, clears
// them first, as prefix_edges does.
inline Value prefix_value(uint32_t a, int len) { return Value{a, len, 0, {}}; }

// The mask has its first `len` bits set: 24 gives ~((1 << 8) - 1) = 0xffffff00. Lengths of 0 and
// below are answered apart because a shift of a 32-bit number by 32 is undefined, and those above
// 32 because the shift count would turn negative.
inline uint32_t mask_of_length(int len) { return len <= 0 ? 0 : len >= 32 ? 0xffffffffu : ~((1u << (32 - len)) - 1); }

inline std::string packet_dotted(uint32_t v) {
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 255) + "." + std::to_string((v >> 8) & 255) + "." +
           std::to_string(v & 255);
}

/* The edges of an address range: its first and last address and the addresses beside them. */
inline std::vector<Value> range_edges(uint32_t value, uint32_t mask) {
    const uint32_t first = value & mask, last = value | ~mask;
    std::vector<Value> out{addr(first), addr(last)};
    if (first > 0) out.push_back(addr(first - 1));
    if (last < 0xffffffffu) out.push_back(addr(last + 1));
    if (last - first > 2) out.push_back(addr(first + (last - first) / 2 + 1));
    return out;
}

// The port and its neighbours within 0 to 65535: 80 gives 80, 79 and 81, while 0 gives 0 and 1.
// One list thus serves eq, neq, gt and lt alike, since the answer of each of them changes at the
// port or right beside it.
inline std::vector<Value> port_edges(int port) {
    std::vector<Value> out{num(port)};
    if (port > 0) out.push_back(num(port - 1));
    if (port < 65535) out.push_back(num(port + 1));
    return out;
}

/* Bits of the flags dimension. */
enum Flag : int { kSyn = 1, kAck = 2, kRst = 4, kFin = 8, kPsh = 16, kUrg = 32 };

// Writes one dimension of the packet and leaves the others alone, so the result may be
// inconsistent, such as a UDP packet with SYN set. packet_normalize repairs that and therefore has
// to run after the last value is set, not between two of them.
inline void packet_set(Packet &p, Dim d, const Value &v) {
    switch (d) {
    case Dim::proto:
        p.proto = v.b;
        break;
    case Dim::src:
        p.src = v.a;
        break;
    case Dim::dst:
        p.dst = v.a;
        break;
    case Dim::sport:
        p.sport = v.b;
        break;
    case Dim::dport:
        p.dport = v.b;
        break;
    case Dim::dscp:
        p.dscp = v.b;
        break;
    case Dim::icmp:
        // Type and code go together in one value, so a condition on the type alone and one on the
        // code alone both give their edges as pairs.
        p.icmp_type = v.b;
        p.icmp_code = v.c;
        break;
    case Dim::igmp:
        p.igmp_type = v.b;
        break;
    case Dim::flags:
        // Sets the six flags together, clearing those the value lacks: num(kSyn | kAck) is 3 and
        // leaves a packet with SYN and ACK alone, whatever it had before.
        p.syn = (v.b & kSyn) != 0, p.ack = (v.b & kAck) != 0, p.rst = (v.b & kRst) != 0;
        p.fin = (v.b & kFin) != 0, p.psh = (v.b & kPsh) != 0, p.urg = (v.b & kUrg) != 0;
        break;
    case Dim::frag:
        // b is the offset; bit 1 of c is "more fragments" and bit 2 "don't fragment". So num(0, 1)
        // is a first fragment, num(185, 0) a last one, and num(0, 0) a packet that is not
        // fragmented.
        p.fragment_offset = v.b;
        p.more_fragments = (v.c & 1) != 0;
        p.dont_fragment = (v.c & 2) != 0;
        break;
    case Dim::option:
        p.ip_option = v.s;
        break;
    case Dim::community:
        p.vpn_community = v.s;
        break;
    }
}

/* A packet made whole: ports for TCP and UDP only, flags for TCP only, a message for ICMP and
 * IGMP only. */
inline void packet_normalize(Packet &p) {
    // The value -1 stands for "has no port". The port conditions refuse a negative port, negated
    // ones included, so an ICMP packet does not slip into an entry that says "not port 80".
    if (p.proto != 6 && p.proto != 17) p.sport = p.dport = -1;
    else {
        // A packet switched from ICMP to TCP by a probe arrives here with ports of -1 and gets the
        // ones packet_default uses. Ports already set by a probe are kept.
        if (p.sport < 0) p.sport = 40000;
        if (p.dport < 0) p.dport = 40001;
    }
    if (p.proto != 6) p.syn = p.ack = p.rst = p.fin = p.psh = p.urg = false;
    // A message type is kept for ICMP and otherwise reset to -1. An ICMP packet that has none yet
    // becomes type 8 code 0, an echo request; the code is set with it, so that no type is left
    // paired with a stale code.
    if (p.proto != 1) p.icmp_type = p.icmp_code = -1;
    else if (p.icmp_type < 0) p.icmp_type = 8, p.icmp_code = 0;
    // The same for IGMP, whose type 17 is the one the access lists call host-query.
    if (p.proto != 2) p.igmp_type = -1;
    else if (p.igmp_type < 0) p.igmp_type = 17;
}

inline Packet packet_default() {
    Packet p;
    p.proto = 6;
    p.src = 0xc6120001; /* 198.18.0.1 */
    p.dst = 0xc6130001; /* 198.19.0.1 */
    p.sport = 40000;
    p.dport = 40001;
    return p;
}

// The route's counterpart of packet_set: writes one dimension and leaves the rest. No normalizing
// step for routes stands beside it, so the conditions have to cope with a route whose attributes
// are empty or -1.
inline void route_set(Route &r, RDim d, const Value &v) {
    switch (d) {
    case RDim::prefix:
        // The address goes in as given, without masking, and the length is not checked here.
        // prefix_edges hands over masked networks with lengths from 0 to 32.
        r.prefix = packet_dotted(v.a) + "/" + std::to_string(v.b);
        break;
    case RDim::protocol:
        r.protocol = v.s;
        break;
    case RDim::tag:
        r.tag = v.b;
        break;
    case RDim::metric:
        r.metric = v.b;
        break;
    case RDim::next_hop:
        r.next_hop = v.s;
        break;
    case RDim::level:
        r.level = v.b;
        break;
    case RDim::type:
        r.type = v.s;
        break;
    case RDim::interface:
        r.interface = v.s;
        break;
    case RDim::neighbor:
        r.neighbor = v.s;
        break;
    case RDim::lists:
        // A probe gives the route one list name or none, and replaces what was there. An empty
        // text therefore means "in no list", not a list with an empty name.
        r.lists = v.s.empty() ? std::vector<std::string>{} : std::vector<std::string>{v.s};
        break;
    case RDim::origin:
        r.origin = v.s;
        break;
    case RDim::rib:
        r.rib = v.s;
        break;
    case RDim::family:
        r.family = v.s;
        break;
    case RDim::color:
        r.color = v.s;
        break;
    case RDim::as_path_length:
        r.as_path_length = v.b;
        break;
    case RDim::area:
        r.area = v.s;
        break;
    case RDim::source:
        r.source = v.s;
        break;
    case RDim::to_protocol:
        // The "to" values sit in a separate part of the route, so a probe can vary the protocol a
        // route came from and the one it is sent to independently. route_verdicts::sent is what
        // brings them into view for a condition.
        r.to.protocol = v.s;
        break;
    case RDim::to_level:
        r.to.level = v.b;
        break;
    case RDim::to_rib:
        r.to.rib = v.s;
        break;
    case RDim::to_neighbor:
        r.to.neighbor = v.s;
        break;
    case RDim::to_interface:
        r.to.interface = v.s;
        break;
    }
}

/* ---- lists of entries ---- */

/* One condition of an entry on one dimension (a condition on either address or either port is
 * put on the source's). */
template <typename Subject, typename D>
struct Cond {
    // The dimension the edges are to be set on, not a limit on what `holds` reads: a ScreenOS
    // service condition filed under proto looks at ports and ICMP types too.
    D dim;
    // Called with whole subjects long after the list was built, so it has to own what it needs.
    // Most builders capture copies for this reason; the list conditions of RouteConds capture
    // pointers and lay a lifetime rule on their caller.
    std::function<bool(const Subject &)> holds;
    // Values worth trying on `dim`, taking in both sides of each boundary where the builder can
    // name them. They have no part in the decision: a missing edge costs a probe, not a wrong
    // verdict. Duplicates are left in.
    std::vector<Value> edges;
};

template <typename Subject, typename D>
struct Entry {
    std::vector<Cond<Subject, D>> conds;
    // "Next Term" is the one name with a meaning to decide() and outcome(): the entry does not end
    // the search. The others are passed through as text to be compared.
    std::string action;                          /* as the saved list names it: "Permit", "Deny", "Accept", "Discard" ... */
    std::vector<route_verdicts::Change> changes; /* a route list's: the sets, in order */
    int line = 0;
    std::string what; /* the statement, for the reports */
    // All conditions have to hold, and an entry without conditions takes every subject, which is
    // how a clause with no match or a term with no "from" behaves. Alternatives within one field
    // must therefore be folded into a single condition before they are added.
    bool matches(const Subject &s) const {
        return std::all_of(conds.begin(), conds.end(), [&](const Cond<Subject, D> &c) { return c.holds(s); });
    }
};

/* A statement of a list left out of the saved list: the import must report it, at its line or
 * at another of `lines` (the lines of a JunOS term left out with it). */
struct LeftOut {
    // The line the statement is reported at. For a JunOS term it is that of its first line, with
    // the lines of the whole term kept in `lines`.
    int line = 0;
    std::string what;
    std::vector<int> lines;
};

// Says which reading a list was built with. PIX and ASA lists and Check Point rule bases share
// `firewall`; ScreenOS policies have their own kind because their list is named after a zone pair.
enum class ListKind { extended, standard, junos_filter, firewall, screenos, route_map, junos_policy, prefix_list };

template <typename Subject, typename D>
struct List {
    ListKind kind = ListKind::extended;
    std::string name; /* ScreenOS: "FROM>TO" */
    std::vector<Entry<Subject, D>> entries;
    std::vector<LeftOut> left_out;
    // Filled by cannot() while the entries are built. Entries may still be added after that, so a
    // list has to be checked for this text before its decisions are relied on.
    std::string not_judged; /* why the list cannot be judged from the parsed form; empty when it can */
    // Set to "Deny" for route maps and left empty by the other builders, which is how "no entry
    // took it" is told apart from a deny an entry gave.
    std::string ending;     /* the action of a packet or route no entry takes */
    /* the action of a route a "Next Term" entry took that no later entry takes (an IOS route
     * map permits it); empty: the ending */
    std::string continued;
    int line = 0;
    // The first reason wins and later ones are dropped, so the report names the statement where
    // reading first failed. Builders go on after calling it; it does not stop them.
    void cannot(const std::string &why) {
        if (not_judged.empty()) not_judged = why;
    }
};

using PacketEntry = Entry<Packet, Dim>;
using PacketCond = Cond<Packet, Dim>;
using PacketList = List<Packet, Dim>;
using RouteEntry = Entry<Route, RDim>;
using RouteCond = Cond<Route, RDim>;
using RouteList = List<Route, RDim>;

/* The decision of a list: the first entry that takes the subject and decides (a "Next Term"
 * entry goes on), or the list's ending (-1); a subject a "Next Term" entry took gets the list's
 * `continued` action when it has one, decided by the first such entry. */
template <typename Subject, typename D>
std::pair<int, std::string> decide(const List<Subject, D> &l, const Subject &s) {
    // Position of the first "Next Term" entry that took the subject, or -1. It comes into play
    // when no later entry decides.
    int took = -1;
    for (std::size_t i = 0; i < l.entries.size(); ++i) {
        // Example, a route map with clause 10 (permit, continue) and clause 20 (deny tag 5). A
        // route with tag 5 that 10 takes also meets 20, and the result is {1, "Deny"}. With tag 6
        // nothing decides after 10, and the result is {0, "Permit"} from `continued`.
        if (l.entries[i].action != "Next Term") {
            if (l.entries[i].matches(s)) return {static_cast<int>(i), l.entries[i].action};
        } else if (took < 0 && !l.continued.empty() && l.entries[i].matches(s)) {
            // Reached when `continued` is set. For a JunOS filter or policy it is empty, so their
            // "Next Term" entries are passed over without being matched here and a subject no
            // other entry takes ends as {-1, ending}.
            took = static_cast<int>(i);
        }
    }
    if (took >= 0) return {took, l.continued};
    return {-1, l.ending};
}

/* The decision of a route list with the route's attributes after it: the sets of each "Next Term"
 * entry that took the route, then those of the deciding entry, in order. Every entry matches the
 * route as it came: IOS applies a continuing clause's sets once the map is evaluated (a JunOS
 * policy whose terms test what an earlier term's sets change is not judged). */
struct RouteOutcome {
    // Position of the entry that decided, or of the first "Next Term" entry when the list's
    // `continued` action applied, or -1 for the list's ending.
    int index = -1;
    std::string action;
    route_verdicts::Attributes attributes;
    std::string unread; /* a set the evaluator does not read; empty when all were */
};

// Runs decide() first and then walks the entries a second time for their sets, because decide()
// reports one entry while several continuing ones may have changed the route. The attributes start
// as those of the route itself and the changes are laid over them in list order.
inline RouteOutcome outcome(const RouteList &l, const Route &r) {
    RouteOutcome o;
    std::tie(o.index, o.action) = decide(l, r);
    o.attributes = route_verdicts::attributes_of(r);
    // An index that points at a "Next Term" entry comes from `continued` and means that nothing
    // decided. It must not count as the deciding entry, or the walk below would stop at it and
    // miss the sets of later continuing entries.
    const bool by_entry = o.index >= 0 && l.entries[static_cast<std::size_t>(o.index)].action != "Next Term";
    // With a deciding entry at index 3, the entries 0 to 2 are searched for continuing ones and
    // entry 3 is applied after them. Without one, the whole list is searched.
    const std::size_t upto = by_entry ? static_cast<std::size_t>(o.index) : l.entries.size();
    const auto apply = [&](const RouteEntry &e) {
        // Keeps going after a change that cannot be read, so the other attributes are still
        // computed, and remembers the first reason alone.
        for (const route_verdicts::Change &c : e.changes)
            if (std::string why; !route_verdicts::apply_change(o.attributes, c, why) && o.unread.empty()) o.unread = why;
    };
    // Matches against `r`, the route as it came, and not against the attributes changed so far.
    // changes_tested_later marks the JunOS policies where that difference could matter.
    for (std::size_t i = 0; i < upto; ++i)
        if (l.entries[i].action == "Next Term" && l.entries[i].matches(r)) apply(l.entries[i]);
    // Applied last, so that on the same attribute the deciding entry's set comes after those of
    // the entries before it: "metric 10" in a continuing clause and "metric 20" in the deciding
    // one leave 20. This happens for a denying entry as well.
    if (by_entry) apply(l.entries[static_cast<std::size_t>(o.index)]);
    return o;
}

/* A route-map or JunOS policy set as the changes the saved model names (none for a set whose
 * attribute is not compared). */
inline std::vector<route_verdicts::Change> route_changes(const rtrcfg::RouteMapSet &s) {
    using K = rtrcfg::RouteMapSet::Kind;
    // The wording is what the saved model uses for the operation, brackets included, and is
    // compared as text. An operation that is neither add nor subtract is written as a plain set.
    const auto op = [&] {
        return s.op == rtrcfg::NumberOp::add        ? "Add To [+=]"
               : s.op == rtrcfg::NumberOp::subtract ? "Subtract From [-=]"
                                                    : "Set As [=]";
    };
    switch (s.kind) {
    case K::metric:
        return {{"Metric", op(), std::to_string(s.value)}};
    case K::eigrp_metric: {
        // The five numbers of an EIGRP metric become one text, without decimals and separated by a
        // comma and a blank, so that the composite compares as a single value.
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.0f, %.0f, %.0f, %.0f, %.0f", s.reals[0], s.reals[1], s.reals[2], s.reals[3],
                      s.reals[4]);
        return {{"Metric", "Set As [=]", buf}};
    }
    case K::local_preference:
        return {{"Local Preference", op(), std::to_string(s.value)}};
    case K::weight:
        return {{"Weight", op(), std::to_string(s.value)}};
    case K::tag:
        return {{"Route Tag", "Set As [=]", std::to_string(s.value)}};
    case K::as_path_prepend:
        return {{"AS Path", "Prepend", s.text}};
    case K::community:
    case K::ext_community: {
        // Indexed by the parsed community code, so the order has to follow those codes, and
        // kCommunityWritten must not go beyond the four names. A code outside the range means that
        // the file wrote the community out, and the text is used.
        static const char *const kWellKnown[] = {"NO_EXPORT", "NO_ADVERTISE", "NO_EXPORT_SUB_CONFED", "INTERNET"};
        const std::string value =
            s.community >= 0 && s.community < rtrcfg::RouteMapSet::kCommunityWritten ? kWellKnown[s.community] : s.text;
        // Removal is tested first, so a set marked both remove and additive subtracts. A set
        // marked neither replaces the communities the route had.
        return {{s.kind == K::community ? "Community" : "Extcommunity",
                 s.remove     ? "Subtract From [-=]"
                 : s.additive ? "Add To [+=]"
                              : "Set As [=]",
                 value}};
    }
    case K::origin:
        // The operation is left empty, as for the other attributes that can do nothing but be
        // replaced. An EGP origin carries its AS number when the file gave one: a value of 65001
        // gives "EGP 65001", and a negative one gives "EGP".
        return {{"Origin", "",
                 s.origin == rtrcfg::Origin::igp          ? "IGP"
                 : s.origin == rtrcfg::Origin::incomplete ? "Incomplete"
                 : s.value < 0                            ? "EGP"
                                                          : "EGP " + std::to_string(s.value)}};
    case K::next_hop:
        return {{"Next Hop", "", s.text}};
    case K::metric_type:
        return {{"Metric Type", "",
                 s.metric_type == rtrcfg::MetricType::internal   ? "Internal"
                 : s.metric_type == rtrcfg::MetricType::external ? "External"
                 : s.metric_type == rtrcfg::MetricType::type_1   ? "1"
                                                                 : "2"}};
    case K::interface:
        // A set of an interface without a name yields no change at all, rather than one with an
        // empty value that would compare as different.
        if (s.text.empty()) return {};
        return {{"Interface Name", "", s.text}};
    case K::default_next_hop:
        return {{"Default Next Hop", "", s.text}};
    // A kind with no case here gives an empty list, which a caller cannot tell from a set that
    // does nothing. Damping is such a kind: route_maps adds that change itself, because the value
    // depends on the clause's name and number.
    default:
        return {};
    }
}

/* ---- shared readers ---- */

inline bool in_range(uint32_t a, uint32_t value, uint32_t mask) { return (a & mask) == (value & mask); }

/* An IP protocol of the parsed form: the record codes IP (135, any) and OSPF (81) as the
 * numbers they stand for; -1 any. */
inline int ip_protocol(int code) {
    // Converts codes to the numbers a packet carries, so the result can be compared with
    // Packet::proto. Callers test for "any" with `< 0`, not with 0, which is a protocol number
    // like the others here.
    if (code == 135 || code < 0) return -1;
    if (code == 81) return 89;
    return code;
}

/* A port comparison list under the device's reading: equality comparisons are alternatives
 * ("eq 22 80"), the others all hold ("range" read as gt/lt). */
inline bool ports_hold(const rtrcfg::AclPorts &ports, int port) {
    // A packet without ports fails even a list of nothing but neq comparisons. The same guard
    // makes an empty list refuse such a packet, so callers add a port condition when the entry has
    // port tests and leave it out otherwise.
    if (port < 0) return false;
    // Equality is collected over the whole list, while the others refuse at once. "range 20 30"
    // arrives as gt 19 and lt 31 and takes 20 to 30; eq 22 with eq 80 takes either port. Refusing
    // at the first eq that fails would make the second list match nothing.
    bool any_eq = false, eq_hit = false;
    for (const rtrcfg::AclPort &c : ports) {
        switch (c.op) {
        case rtrcfg::AclPortOp::eq:
            any_eq = true;
            eq_hit = eq_hit || port == c.port;
            break;
        case rtrcfg::AclPortOp::neq:
            if (port == c.port) return false;
            break;
        case rtrcfg::AclPortOp::gt:
            if (port <= c.port) return false;
            break;
        case rtrcfg::AclPortOp::lt:
            if (port >= c.port) return false;
            break;
        }
    }
    // Without an eq comparison, getting this far means that the others held. With one, at least
    // one of them has to have hit.
    return !any_eq || eq_hit;
}

// The edges are taken around the number written in each comparison: "gt 1023" gives 1023, 1022 and
// 1024, and so a probe on either side of where the answer changes.
inline std::vector<Value> ports_edges(const rtrcfg::AclPorts &ports) {
    std::vector<Value> out;
    for (const rtrcfg::AclPort &c : ports)
        for (const Value &v : port_edges(c.port)) out.push_back(v);
    return out;
}

// TCP, UDP and ICMP are tried against each entry, so that an entry for one protocol is seen to
// refuse the others. A protocol of -1 (any) adds nothing. The entry's own number may come up
// twice.
inline std::vector<Value> protocol_edges(int proto) {
    std::vector<Value> out{num(6), num(17), num(1)};
    if (proto >= 0) out.push_back(num(proto));
    return out;
}

/* ---- IOS-family access lists ---- */

class IosAcls {
public:
    // Gathers the object groups before lists() expands the entries, so an entry may name a group
    // defined further down the file. The constructor copies what it needs of the groups; the
    // access lists themselves are handed to lists() again.
    explicit IosAcls(const rtrcfg::AclIr &ir) {
        for (const rtrcfg::AclGroupStatement &g : ir.groups) {
            if (!g.defines) continue;
            // Keyed by kind as well as name, so a network group and a service group of the same
            // name stay apart. Several statements that define one group add up, in file order.
            // Taking the reference also creates the group, so one defined without members counts
            // as defined.
            Group &x = groups_[{static_cast<int>(g.kind), g.name}];
            if (!g.nested.empty()) x.nested.push_back(g.nested);
            x.addresses.insert(x.addresses.end(), g.addresses.begin(), g.addresses.end());
            x.services.insert(x.services.end(), g.services.begin(), g.services.end());
            x.ports.insert(x.ports.end(), g.ports.begin(), g.ports.end());
        }
    }

    std::vector<PacketList> lists(const rtrcfg::AclIr &ir) const {
        std::vector<PacketList> out;
        std::map<std::string, std::size_t> index;
        for (const rtrcfg::AclListStatement &st : ir.lists) {
            // Standard and extended lists are kept apart by the prefix, so statements of both
            // sorts with one name make two lists. `index` maps the key to a position and not to a
            // pointer, since `out` may move its elements as it grows.
            const std::string key = (st.extended ? "e:" : "s:") + st.name;
            auto [it, added] = index.try_emplace(key, out.size());
            if (added) {
                out.emplace_back();
                out.back().kind = st.extended ? ListKind::extended : ListKind::standard;
                out.back().name = st.name;
                // Left empty, not "Deny": the device's implicit deny is not an entry, and this
                // tells a packet that nothing took from one an entry denied.
                out.back().ending = "";
                out.back().line = st.line;
            }
            PacketList &l = out[it->second];
            // A statement the reader could not take is recorded with its line and yields no entry.
            // Other kinds, such as a header, create the list and nothing more, so a list with no
            // entries still comes out.
            if (st.kind == rtrcfg::AclListStatement::Kind::issue) l.left_out.push_back({st.line, st.where, {}});
            if (st.kind != rtrcfg::AclListStatement::Kind::entry) continue;
            if (!st.extended) standard_entry(l, st);
            else extended_entries(l, st);
        }
        return out;
    }

private:
    // One shape for the three kinds of group (network, service, port): each kind fills its own
    // member vector, and flat() is told by a member pointer which one to read. Nested groups are
    // held by name and resolved when they are used, so their order in the file does not matter.
    struct Group {
        std::vector<std::string> nested;
        std::vector<rtrcfg::Address> addresses;
        std::vector<rtrcfg::AclService> services;
        std::vector<rtrcfg::AclPorts> ports;
    };

    /* A group's members with its nested groups' in their places; false for a group not defined.
     * A nested group that is not defined, or that holds the group itself, is a member line the
     * device refuses: it adds nothing. */
    template <typename T>
    bool flat(int kind, const std::string &name, std::vector<T> Group::*members, std::vector<T> &out,
              std::set<std::string> open = {}) const {
        // Looks up the name under the same kind, also for nested groups, so a network group cannot
        // draw in a service group.
        const auto it = groups_.find({kind, name});
        if (it == groups_.end()) return false;
        const Group &g = it->second;
        // The group's own members come first and then those of its nested groups, each expanded at
        // the point where it is named.
        out.insert(out.end(), (g.*members).begin(), (g.*members).end());
        // `open` holds the groups on the way down to this one and is passed by value, so it grows
        // along one branch alone. A inside B inside A is cut at the second A, while a group named
        // by two siblings is expanded under both.
        open.insert(name);
        // The result of the nested call is dropped on purpose: an undefined group deep inside adds
        // no members but does not make the outer one undefined.
        for (const std::string &n : g.nested)
            if (open.count(n) == 0) flat(kind, n, members, out, open);
        return true;
    }

    // A standard entry tests the source address alone, so it gets one condition and takes packets
    // of any protocol and destination.
    static void standard_entry(PacketList &l, const rtrcfg::AclListStatement &st) {
        const rtrcfg::AclEntry &a = st.entry;
        PacketEntry e;
        e.action = a.deny ? "Deny" : "Permit";
        e.line = st.line;
        e.what = st.where;
        // Copied, because the condition outlives the parsed statement it is built from.
        const rtrcfg::Address s = a.src;
        e.conds.push_back(
            {Dim::src, [s](const Packet &p) { return in_range(p.src, s.value, s.mask); }, range_edges(s.value, s.mask)});
        l.entries.push_back(std::move(e));
    }

    /* The entry with each combination of its groups' members in their places, as the device
     * expands an entry that names object groups. */
    void extended_entries(PacketList &l, const rtrcfg::AclListStatement &st) const {
        const rtrcfg::AclEntry &a = st.entry;
        using K = rtrcfg::AclGroupStatement::Kind;
        // Each of the five fields starts as a list with the one value the entry wrote itself. A
        // group or a choice of ports replaces that list, and the loops below then treat plain and
        // expanded entries alike: an entry without groups gives 1 x 1 x 1 x 1 x 1 = 1 combination.
        std::vector<rtrcfg::Address> srcs{a.src}, dsts{a.dst};
        std::vector<rtrcfg::AclService> services{rtrcfg::AclService{a.protocol, {}, {}, a.icmp_type, a.icmp_code}};
        /* "eq 22 80": a choice of ports, one entry per port */
        std::vector<rtrcfg::AclPorts> sports{a.src_ports}, dports{a.dst_ports};
        // With "eq 22 80" the choices are two lists of one comparison each, which yield two
        // entries with the same line and action. Since they stand next to each other, the list's
        // decision is the one a single entry with either port would give.
        if (!a.src_port_choices.empty()) sports = a.src_port_choices;
        if (!a.dst_port_choices.empty()) dports = a.dst_port_choices;
        bool defined = true;
        // Replaces a field's list by the members of the group the entry names, and does nothing
        // for a field without a group. A group name takes precedence over port choices because
        // these calls come after them.
        const auto take = [&](const std::string &name, int kind, auto members, auto &into) {
            if (name.empty()) return;
            into.clear();
            // flat() stands on the left of `&&` so that it runs even after an earlier group was
            // found undefined. A group that is defined but empty leaves an empty list, and the
            // product below is then 0: no entry is made.
            defined = flat(kind, name, members, into) && defined;
        };
        take(a.src_group, static_cast<int>(K::network), &Group::addresses, srcs);
        take(a.dst_group, static_cast<int>(K::network), &Group::addresses, dsts);
        take(a.protocol_group, static_cast<int>(K::service), &Group::services, services);
        take(a.src_port_group, static_cast<int>(K::port), &Group::ports, sports);
        take(a.dst_port_group, static_cast<int>(K::port), &Group::ports, dports);
        if (!defined) return; /* a group the file does not define: the device takes no such entry */
        // The product grows fast: 20 sources, 20 destinations and 11 services are already 4400.
        // Such a list is marked as not judged instead of being expanded, and the rest of its
        // statements are still read.
        if (srcs.size() * dsts.size() * services.size() * sports.size() * dports.size() > 4096) {
            l.cannot("an entry of more than 4096 combinations of its groups' members (line " + std::to_string(st.line) + ")");
            return;
        }
        for (const rtrcfg::Address &s : srcs)
            for (const rtrcfg::Address &d : dsts)
                for (const rtrcfg::AclService &svc : services)
                    for (const rtrcfg::AclPorts &sp : sports)
                        for (const rtrcfg::AclPorts &dp : dports) {
                            // The ports of the entry and those of the service group's member go
                            // into one comparison list, tested by ports_hold as a whole. The
                            // copies are needed because `sp` and `dp` are used again for the next
                            // service.
                            rtrcfg::AclPorts src_ports = sp, dst_ports = dp;
                            src_ports.insert(src_ports.end(), svc.src.begin(), svc.src.end());
                            dst_ports.insert(dst_ports.end(), svc.dst.begin(), svc.dst.end());
                            l.entries.push_back(
                                entry(st, s, d, svc.protocol, src_ports, dst_ports, svc.icmp_type, svc.icmp_code));
                        }
    }

    // Builds the conditions of one combination. The addresses, protocol, ports and ICMP message
    // come as arguments, since they may stem from groups; what no group can replace (flags,
    // fragments, DSCP, options) is read from the statement. Conditions are added when the entry
    // names the field, except for protocol and addresses, where "any" is a condition that holds
    // for all packets.
    static PacketEntry entry(const rtrcfg::AclListStatement &st, rtrcfg::Address s, rtrcfg::Address d, int protocol,
                             const rtrcfg::AclPorts &sp, const rtrcfg::AclPorts &dp, int icmp_type, int icmp_code) {
        const rtrcfg::AclEntry &a = st.entry;
        PacketEntry e;
        e.action = a.deny ? "Deny" : "Permit";
        e.line = st.line;
        e.what = st.where;
        const int proto = ip_protocol(protocol);
        e.conds.push_back(
            {Dim::proto, [proto](const Packet &p) { return proto < 0 || p.proto == proto; }, protocol_edges(proto)});
        e.conds.push_back(
            {Dim::src, [s](const Packet &p) { return in_range(p.src, s.value, s.mask); }, range_edges(s.value, s.mask)});
        e.conds.push_back(
            {Dim::dst, [d](const Packet &p) { return in_range(p.dst, d.value, d.mask); }, range_edges(d.value, d.mask)});
        // An entry without port tests gets no port condition, and so takes packets that have no
        // ports. With an empty list, ports_hold would refuse those.
        if (!sp.empty())
            e.conds.push_back(
                {Dim::sport, [sp](const Packet &p) { return ports_hold(sp, packet_verdicts::sport_of(p)); }, ports_edges(sp)});
        if (!dp.empty())
            e.conds.push_back(
                {Dim::dport, [dp](const Packet &p) { return ports_hold(dp, packet_verdicts::dport_of(p)); }, ports_edges(dp)});
        // A flagless packet, the usual handshake and reset combinations, and FIN with ACK: enough
        // to tell established, syn and ack tests apart, since each of SYN, ACK and RST occurs both
        // set and clear.
        const std::vector<Value> flag_edges{num(0), num(kSyn), num(kAck), num(kSyn | kAck), num(kRst), num(kFin | kAck)};
        // "established" means ACK or RST is set. Later fragments carry no TCP header, so a nonzero
        // offset fails this test and the two flag tests below.
        if (a.established)
            e.conds.push_back({Dim::flags,
                               [](const Packet &p) { return p.proto == 6 && p.fragment_offset == 0 && (p.ack || p.rst); },
                               flag_edges});
        // tcp_syn is negative when the entry does not mention the flag, 1 when it must be set and
        // otherwise when it must be clear. The protocol is not tested here, as the entry's
        // protocol condition does that.
        if (a.tcp_syn >= 0) {
            const bool set = a.tcp_syn == 1;
            e.conds.push_back(
                {Dim::flags, [set](const Packet &p) { return p.fragment_offset == 0 && p.syn == set; }, flag_edges});
        }
        if (a.tcp_ack >= 0) {
            const bool set = a.tcp_ack == 1;
            e.conds.push_back(
                {Dim::flags, [set](const Packet &p) { return p.fragment_offset == 0 && p.ack == set; }, flag_edges});
        }
        const std::vector<Value> frag_edges{num(0, 0), num(185, 0), num(0, 1), num(185, 1)};
        // "fragments" takes the later fragments alone: offset 185 holds, while a first fragment
        // (offset 0 with more to come) does not. The four edges try both offsets with and without
        // the more-fragments bit.
        if (a.fragments) e.conds.push_back({Dim::frag, [](const Packet &p) { return p.fragment_offset > 0; }, frag_edges});
        if (a.dscp) {
            const int v = *a.dscp;
            // The second edge flips the lowest bit to get a neighbour that stays within six bits:
            // for 46 the probes are 46, 47 and 0.
            e.conds.push_back({Dim::dscp, [v](const Packet &p) { return p.dscp == v; }, {num(v), num(v ^ 1), num(0)}});
        }
        // Precedence is the upper three of the six DSCP bits. Precedence 5 takes 40 to 47; the
        // edges are 40, 47 and the first value of the next precedence, 48. The `& 7` takes
        // precedence 7 round to 0 instead of beyond the field.
        if (a.precedence) {
            const int v = *a.precedence;
            e.conds.push_back({Dim::dscp,
                               [v](const Packet &p) { return p.dscp >> 3 == v; },
                               {num(v << 3), num((v << 3) | 7), num(((v + 1) & 7) << 3)}});
        }
        // The TOS value is four bits wide, and the DSCP field holds the upper three of them, hence
        // the shift by one. TOS 8 holds when the lower three DSCP bits are 4, such as DSCP 4 or
        // 12, and the edges are 4 and 5.
        if (a.tos) {
            const int v = *a.tos;
            e.conds.push_back(
                {Dim::dscp, [v](const Packet &p) { return ((p.dscp & 7) << 1) == v; }, {num(v >> 1), num((v >> 1) ^ 1)}});
        }
        // A code of -1 means that the entry names the type alone. Type 3 without a code gives the
        // edges 3/0, 3/1, 4/0 and 0/0: two that hold with different codes and two that do not.
        // Type 0 takes 8 as the other type, as it cannot be its own counterexample. Later
        // fragments have no ICMP header and fail.
        if (icmp_type >= 0) {
            const int t = icmp_type, c = icmp_code;
            e.conds.push_back({Dim::icmp,
                               [t, c](const Packet &p) {
                                   return p.proto == 1 && p.fragment_offset == 0 && p.icmp_type == t &&
                                          (c < 0 || p.icmp_code == c);
                               },
                               {num(t, c < 0 ? 0 : c), num(t, c < 0 ? 1 : c + 1), num(t + 1, 0), num(t == 0 ? 8 : 0, 0)}});
        }
        // Named IGMP types are kept as -5 to -1, which the table turns into numbers: -5 + 5 = 0
        // gives 21 for trace, and -1 gives 19 for dvmrp. Another value is taken as the number the
        // file wrote.
        if (a.igmp_type) {
            static const int names[] = {21, 20, 18, 17, 19}; /* trace, pim, host-report, host-query, dvmrp */
            const int v = *a.igmp_type < 0 && *a.igmp_type >= -5 ? names[*a.igmp_type + 5] : *a.igmp_type;
            e.conds.push_back({Dim::igmp, [v](const Packet &p) { return p.igmp_type == v; }, {num(v), num(v + 1)}});
        }
        // A packet here has at most one IP option, by name, with an empty text for none.
        // "any-options" holds for a packet that has one; the edge "other-option" is a name chosen
        // to differ from the one the entry asks for.
        if (a.ip_option) {
            const std::string o = *a.ip_option;
            e.conds.push_back({Dim::option,
                               [o](const Packet &p) { return o == "any-options" ? !p.ip_option.empty() : p.ip_option == o; },
                               {text(o), text(""), text("other-option")}});
        }
        return e;
    }

    // Filled by the constructor and read after that, keyed by group kind and name.
    std::map<std::pair<int, std::string>, Group> groups_;
};

/* ---- JunOS firewall filters ---- */

/* A JunOS term's action as the saved filter (`policy` false) or policy names it. */
inline const char *action_of(rtrcfg::JunosPolicyLine::Op op, bool policy) {
    using Op = rtrcfg::JunosPolicyLine::Op;
    // Filters and policies name the same operation differently: accept is "Accept" in a filter and
    // "Permit" in a policy, reject is "Reject" or "Deny". An operation that is no action gives an
    // empty text, so callers select the action operations before they ask.
    switch (op) {
    case Op::accept:
        return policy ? "Permit" : "Accept";
    case Op::reject:
        return policy ? "Deny" : "Reject";
    case Op::discard:
        return "Discard";
    case Op::next_term:
        return "Next Term";
    case Op::next_policy:
        return "Next Route Map";
    default:
        return "";
    }
}

/* A field's addresses and prefix lists: the longest listed prefix that holds the address decides,
 * an "except" one not matching; none holds (the implicit "0/0 except"): no match. */
struct LongestMatch {
    // Values are stored already masked to their length. The order does not matter to holds(), so
    // addresses and prefix lists can be added as they come.
    std::vector<std::tuple<uint32_t, int, bool>> prefixes; /* value, length, except */
    bool holds(uint32_t a) const {
        int best = -1;
        bool except = true;
        // Between two prefixes of the same length the "except" one wins, whichever comes first: it
        // replaces a plain one, and a plain one does not replace it.
        for (const auto &[v, len, ex] : prefixes)
            if (in_range(a, v, mask_of_length(len)) && (len > best || (len == best && ex))) {
                best = len;
                except = ex;
            }
        // A best of -1 means that no prefix held the address. A field of nothing but "except"
        // prefixes therefore takes no address at all.
        return best >= 0 && !except;
    }
};

/* "A/LEN" or "A" (a host) of IPv4; false for another text (an IPv6 prefix). */
inline bool junos_prefix(const std::string &t, uint32_t &value, int &len) {
    const std::size_t slash = t.find('/');
    if (!packet_verdicts::dotted(t.substr(0, slash), value)) return false;
    len = slash == std::string::npos ? 32 : packet_verdicts::number_of(t.substr(slash + 1));
    return len >= 0 && len <= 32;
}

class JunosFilters {
public:
    // Keeps the prefix of each entry under the list's name. The filter reading uses prefixes and
    // nothing else of an entry.
    explicit JunosFilters(const rtrcfg::DeviceConfig &c) {
        for (const rtrcfg::PrefixListStatement &st : c.prefix_lists)
            if (st.kind == rtrcfg::PrefixListStatement::Kind::entry) prefix_lists_[st.name].push_back(st.prefix);
    }

    // Works in two passes: first it sorts the flat lines into filters and terms, both in order of
    // first appearance, then it turns each term into an entry. The terms hold pointers into
    // `lines`, which are followed before the function returns.
    std::vector<PacketList> lists(const std::vector<rtrcfg::JunosPolicyLine> &lines) const {
        using Line = rtrcfg::JunosPolicyLine;
        struct Term {
            std::string name;
            std::vector<const Line *> lines;
        };
        std::vector<std::pair<std::string, std::vector<Term>>> filters;
        for (const Line &l : lines) {
            if (l.kind != Line::Kind::filter && l.kind != Line::Kind::filter_term) continue;
            // Lines of one filter need not be adjacent: each looks its filter up by name, and its
            // term by name within the filter. A term written in two places is thus one term, at
            // the position of the first.
            auto f = std::find_if(filters.begin(), filters.end(), [&](const auto &x) { return x.first == l.name; });
            if (f == filters.end()) f = filters.insert(filters.end(), {l.name, {}});
            // A line about the filter itself creates it and adds no term, so a filter without
            // terms comes out as an empty list.
            if (l.kind == Line::Kind::filter) continue;
            auto t = std::find_if(f->second.begin(), f->second.end(), [&](const Term &x) { return x.name == l.term; });
            if (t == f->second.end()) t = f->second.insert(f->second.end(), Term{l.term, {}});
            t->lines.push_back(&l);
        }
        std::vector<PacketList> out;
        for (const auto &[name, terms] : filters) {
            PacketList l;
            l.kind = ListKind::junos_filter;
            l.name = name;
            l.ending = "";
            for (const Term &t : terms) term(l, t.name, t.lines);
            out.push_back(std::move(l));
        }
        return out;
    }

private:
    void term(PacketList &l, const std::string &name, const std::vector<const rtrcfg::JunosPolicyLine *> &lines) const {
        using Op = rtrcfg::JunosPolicyLine::Op;
        // One line that was left out takes the whole term with it. Keeping the rest would drop a
        // condition and leave an entry that takes more packets than the device's term does.
        if (std::any_of(lines.begin(), lines.end(), [](const auto *x) { return x->left_out; })) {
            LeftOut o{lines.front()->line, "term " + name, {}};
            for (const auto *x : lines) o.lines.push_back(x->line);
            l.left_out.push_back(std::move(o));
            return;
        }
        PacketEntry e;
        e.what = "term " + name;
        e.line = lines.empty() ? 0 : lines.front()->line;
        // Stands until a line with an action replaces it, so the last action line of the term
        // counts. A policy term without an action goes on instead, see junos_policies.
        e.action = "Accept"; /* a term without an action accepts */
        LongestMatch src, dst, either;
        bool has_src = false, has_dst = false, has_either = false;
        /* the values of one condition written over several lines are one list of values */
        std::vector<rtrcfg::JunosPolicyLine> merged;
        // "protocol tcp" and "protocol udp" on two lines become one condition on 6 or 17. As two
        // conditions both would have to hold, and no packet would match. Plain and "except" values
        // are kept apart by `negated`, so they remain two conditions that must both hold.
        for (const rtrcfg::JunosPolicyLine *x : lines) {
            // Other operations make the search below fail for every candidate, so each of those
            // lines is kept by itself, in its order.
            const bool values = x->op == Op::fw_texts || x->op == Op::fw_ints;
            auto it = std::find_if(merged.begin(), merged.end(), [&](const rtrcfg::JunosPolicyLine &m) {
                return values && m.op == x->op && m.code == x->code && m.negated == x->negated;
            });
            if (it == merged.end()) {
                merged.push_back(*x);
                continue;
            }
            it->texts.insert(it->texts.end(), x->texts.begin(), x->texts.end());
            it->ints.insert(it->ints.end(), x->ints.begin(), x->ints.end());
        }
        for (const rtrcfg::JunosPolicyLine &line : merged) {
            const rtrcfg::JunosPolicyLine *x = &line;
            switch (x->op) {
            case Op::fw_address: {
                /* one prefix, or the prefixes of an excepted prefix list the reader expanded */
                LongestMatch &m = field(x->code, src, dst, either, has_src, has_dst, has_either);
                std::vector<std::string> prefixes = x->texts;
                if (prefixes.empty()) prefixes.push_back(x->text);
                for (const std::string &text : prefixes) {
                    uint32_t v = 0;
                    int len = 0;
                    // A text that is no IPv4 prefix is passed over, but field() has already noted
                    // that the term tests this address. A term that lists IPv6 prefixes alone thus
                    // ends with an empty match and takes no IPv4 packet, instead of taking all of
                    // them.
                    if (junos_prefix(text, v, len)) m.prefixes.emplace_back(v & mask_of_length(len), len, x->negated);
                }
                break;
            }
            case Op::fw_texts:
                texts(l, e, *x, src, dst, either, has_src, has_dst, has_either);
                break;
            case Op::fw_ints:
                ints(e, *x);
                break;
            case Op::fw_single:
                single(l, e, *x);
                break;
            case Op::accept:
            case Op::discard:
            case Op::reject:
            case Op::next_term:
                e.action = action_of(x->op, false);
                break;
            default:
                break;
            }
        }
        // Called once the lines are read, because longest match needs the complete list of a
        // field. The match is captured by copy, as it is a local of this function.
        const auto address_cond = [&](Dim d, const LongestMatch &m, bool either_side) {
            std::vector<Value> edges;
            for (const auto &[v, len, ex] : m.prefixes)
                for (const Value &x : range_edges(v, mask_of_length(len))) edges.push_back(x);
            // The source of packet_default is tried for each address field, which usually gives an
            // address far from the listed prefixes besides their direct neighbours.
            edges.push_back(addr(0xc6120001));
            if (either_side) e.conds.push_back({d, [m](const Packet &p) { return m.holds(p.src) || m.holds(p.dst); }, edges});
            else if (d == Dim::src) e.conds.push_back({d, [m](const Packet &p) { return m.holds(p.src); }, edges});
            else e.conds.push_back({d, [m](const Packet &p) { return m.holds(p.dst); }, edges});
        };
        if (has_src) address_cond(Dim::src, src, false);
        if (has_dst) address_cond(Dim::dst, dst, false);
        // A condition on "either address" holds when the source or the destination is held, each
        // judged by its own longest match. Its edges are set on the source, so the probes vary
        // that side.
        if (has_either) address_cond(Dim::src, either, true);
        // The entry stays in the list so that positions follow the terms. A filter's `continued`
        // is empty, so decide() passes over it.
        if (e.action == "Next Term") {
            /* the term changes nothing of the packet's fate: the next one decides */
            l.entries.push_back(e); /* kept to be matched, then skipped by the caller */
            l.entries.back().action = "Next Term";
            return;
        }
        l.entries.push_back(std::move(e));
    }

    // Chooses which of the three lists a line adds to and marks that address as tested, so that
    // addresses and prefix lists of one side end up in the same longest match. A code that names
    // neither source nor destination goes to the list for either address. The flag is set even if
    // nothing gets added afterwards.
    static LongestMatch &field(int code, LongestMatch &src, LongestMatch &dst, LongestMatch &either, bool &hs, bool &hd,
                               bool &he) {
        if (code == rtrcfg::kFwSourceAddress || code == rtrcfg::kFwSourcePrefixList) {
            hs = true;
            return src;
        }
        if (code == rtrcfg::kFwDestAddress || code == rtrcfg::kFwDestPrefixList) {
            hd = true;
            return dst;
        }
        he = true;
        return either;
    }

    void texts(PacketList &l, PacketEntry &e, const rtrcfg::JunosPolicyLine &x, LongestMatch &src, LongestMatch &dst,
               LongestMatch &either, bool &hs, bool &hd, bool &he) const {
        const int code = x.code;
        const bool negated = x.negated;
        if (code == rtrcfg::kFwPrefixList || code == rtrcfg::kFwSourcePrefixList || code == rtrcfg::kFwDestPrefixList) {
            // The field is marked before the names are looked up, so the condition exists even
            // when a list is missing; in that case the filter is marked as not judged.
            LongestMatch &m = field(code, src, dst, either, hs, hd, he);
            for (const std::string &name : x.texts) {
                const auto it = prefix_lists_.find(name);
                if (it == prefix_lists_.end()) {
                    l.cannot("prefix list " + name + " is not in the parsed form");
                    continue;
                }
                for (const rtrcfg::Address &a : it->second)
                    m.prefixes.emplace_back(a.value & a.mask, __builtin_popcount(a.mask), negated);
            }
            return;
        }
        if (code == rtrcfg::kFwDscp) {
            std::vector<int> values;
            for (const std::string &t : x.texts) {
                // A value that cannot be read marks the filter and still goes in as a negative
                // number, which does not affect the verdict, as the list is not judged any more.
                const int d = packet_verdicts::junos_dscp(t);
                if (d < 0) l.cannot("DSCP value " + t);
                values.push_back(d);
            }
            std::vector<Value> edges{num(0)};
            for (int d : values) edges.push_back(num(d)), edges.push_back(num(d ^ 1));
            e.conds.push_back({Dim::dscp,
                               [values, negated](const Packet &p) {
                                   // Comparing with `negated` turns the answer round for an
                                   // "except" list: DSCP 46 in {46} gives true != false, taken,
                                   // and with "except" true != true, refused.
                                   return (std::find(values.begin(), values.end(), p.dscp) != values.end()) != negated;
                               },
                               edges});
            return;
        }
        /* ports: numbers, names, ranges "A-B" */
        std::vector<std::pair<int, int>> ranges;
        std::vector<Value> edges;
        for (const std::string &t : x.texts) {
            // The search starts at the second character, so a text's first character is not taken
            // for the dash of a range. "1024-2047" gives 1024 and 2047; a single port is a range
            // of itself.
            const std::size_t dash = t.find('-', 1);
            const int lo = packet_verdicts::junos_port(dash == std::string::npos ? t : t.substr(0, dash));
            const int hi = dash == std::string::npos ? lo : packet_verdicts::junos_port(t.substr(dash + 1));
            if (lo < 0 || hi < 0) {
                l.cannot("port " + t);
                continue;
            }
            ranges.emplace_back(lo, hi);
            // Both ends get their neighbours, so 1024-2047 is probed at 1023, 1024, 1025, 2046,
            // 2047 and 2048.
            for (const Value &v : port_edges(lo)) edges.push_back(v);
            for (const Value &v : port_edges(hi)) edges.push_back(v);
        }
        const auto in = [ranges](int port) {
            return std::any_of(ranges.begin(), ranges.end(),
                               [port](const auto &r) { return port >= r.first && port <= r.second; });
        };
        // A condition on either port is filed under the source port, as the one on either address
        // is under the source address.
        const Dim d = code == rtrcfg::kFwSourcePort ? Dim::sport : code == rtrcfg::kFwDestPort ? Dim::dport : Dim::sport;
        const bool either_port = code == rtrcfg::kFwPort;
        // A packet without ports fails in each form, the negated ones too. For "port" a plain list
        // asks that one of the two ports is in a range, and an "except" list that neither is: 80
        // to 40001 under "port-except 80" is refused, though 40001 alone would pass.
        e.conds.push_back({d,
                           [in, negated, d, either_port](const Packet &p) {
                               const int s = packet_verdicts::sport_of(p), t = packet_verdicts::dport_of(p);
                               if (either_port)
                                   return negated ? (s >= 0 || t >= 0) && !in(s) && !in(t)
                                                  : (s >= 0 && in(s)) || (t >= 0 && in(t));
                               const int port = d == Dim::sport ? s : t;
                               return port >= 0 && in(port) != negated;
                           },
                           edges});
        // Adds the source port of packet_default, so that a packet which matches by its
        // destination port can be paired with a source port that usually does not.
        if (either_port) e.conds.back().edges.push_back(num(40000));
    }

    // The conditions whose values are numbers. `has` owns a copy of the values and is copied into
    // the condition, and each test compares its answer with `negated` to cover the "except" forms.
    static void ints(PacketEntry &e, const rtrcfg::JunosPolicyLine &x) {
        const std::vector<int> values(x.ints.begin(), x.ints.end());
        const bool negated = x.negated;
        const auto has = [values](int v) { return std::find(values.begin(), values.end(), v) != values.end(); };
        std::vector<Value> edges;
        switch (x.code) {
        case rtrcfg::kFwProtocol:
            for (int v : values) edges.push_back(num(v));
            // Common protocols are tried besides the listed ones, so that a list of one protocol,
            // and an "except" list too, meets packets on both sides.
            edges.push_back(num(6)), edges.push_back(num(17)), edges.push_back(num(1)), edges.push_back(num(47));
            e.conds.push_back({Dim::proto, [has, negated](const Packet &p) { return has(p.proto) != negated; }, edges});
            break;
        case rtrcfg::kFwIcmpType:
        case rtrcfg::kFwIcmpCode: {
            const bool type = x.code == rtrcfg::kFwIcmpType;
            // A type is probed with code 0 and next to it; a code is probed under type 3,
            // destination unreachable, whose codes have meanings of their own. "except" turns the
            // comparison alone: a packet that is not ICMP, or a later fragment, is refused either
            // way.
            for (int v : values)
                edges.push_back(type ? num(v, 0) : num(3, v)), edges.push_back(type ? num(v + 1, 0) : num(3, v + 1));
            e.conds.push_back({Dim::icmp,
                               [has, negated, type](const Packet &p) {
                                   return p.proto == 1 && p.fragment_offset == 0 &&
                                          has(type ? p.icmp_type : p.icmp_code) != negated;
                               },
                               edges});
            break;
        }
        case rtrcfg::kFwPrecedence:
            // As for access lists: the value names the upper three DSCP bits, and the neighbour
            // wraps from 7 to 0.
            for (int v : values) edges.push_back(num(v << 3)), edges.push_back(num(((v + 1) & 7) << 3));
            e.conds.push_back({Dim::dscp, [has, negated](const Packet &p) { return has(p.dscp >> 3) != negated; }, edges});
            break;
        case rtrcfg::kFwFragmentOffset:
            // The listed offset is tried with more fragments to come and the next offset as a last
            // fragment. Offset 0, the unfragmented packet, is tried whatever the list holds.
            for (int v : values) edges.push_back(num(v, 1)), edges.push_back(num(v + 1, 0));
            edges.push_back(num(0, 0));
            e.conds.push_back({Dim::frag, [has, negated](const Packet &p) { return has(p.fragment_offset) != negated; }, edges});
            break;
        default:
            break;
        }
    }

    static void single(PacketList &l, PacketEntry &e, const rtrcfg::JunosPolicyLine &x) {
        const std::string t = x.text;
        if (x.code == rtrcfg::kFwTcpFlags) {
            // The expression is kept as text and evaluated anew for each packet, since the
            // packet's flags are part of the evaluation. An expression in trouble counts as not
            // holding.
            e.conds.push_back(
                {Dim::flags,
                 [t](const Packet &p) {
                     packet_verdicts::Trouble trouble;
                     return packet_verdicts::TcpFlagsExpr(t, p, trouble).eval() && trouble.why.empty();
                 },
                 {num(0), num(kSyn), num(kAck), num(kSyn | kAck), num(kRst), num(kFin), num(kPsh | kAck), num(kUrg)}});
            // The condition cannot report trouble itself, as it runs after the list is built. The
            // expression is therefore tried once here on the default packet, and trouble marks the
            // filter as not judged.
            packet_verdicts::Trouble probe;
            packet_verdicts::TcpFlagsExpr(t, packet_default(), probe).eval();
            if (!probe.why.empty()) l.cannot(probe.why);
        } else if (x.code == rtrcfg::kFwFragmentFlags) {
            // Edges cover unfragmented, first, middle and last fragments, and with num(0, 2) a
            // packet with the don't-fragment bit.
            e.conds.push_back({Dim::frag,
                               [t](const Packet &p) {
                                   packet_verdicts::Trouble trouble;
                                   return packet_verdicts::fragment_flags_hold(t, p, trouble);
                               },
                               {num(0, 0), num(0, 1), num(185, 0), num(185, 1), num(0, 2)}});
        } else if (x.code == rtrcfg::kFwIpOptions) {
            // "any" is a word of the configuration and not the name of an option, so the probe for
            // it uses a real one, "router-alert". For another text that text itself is the probe.
            e.conds.push_back({Dim::option,
                               [t](const Packet &p) { return t == "any" ? !p.ip_option.empty() : p.ip_option == t; },
                               {text(""), text(t == "any" ? "router-alert" : t)}});
        }
    }

    // Prefixes by list name. A name that is missing makes the filter not judged, see texts().
    std::unordered_map<std::string, std::vector<rtrcfg::Address>> prefix_lists_;
};

/* ---- firewalls: addresses and services ---- */

/* Services as (protocol, first port, last port); protocol -1: TCP or UDP. */
using Services = std::vector<std::tuple<int, int, int>>;

/* The packet's port of `d` in one of the services, of the service's protocol. */
inline PacketCond services_cond(Dim d, const Services &svc) {
    // Both ends of each service's range are probed with their neighbours. The protocols are not
    // among the edges: this condition is filed under a port, and the entry's protocol condition
    // brings those.
    std::vector<Value> edges;
    for (const auto &[pr, lo, hi] : svc)
        for (int x : {lo, hi})
            for (const Value &v : port_edges(x)) edges.push_back(v);
    return {d,
            [svc, d](const Packet &p) {
                const int port = d == Dim::sport ? packet_verdicts::sport_of(p) : packet_verdicts::dport_of(p);
                return std::any_of(svc.begin(), svc.end(), [&](const auto &m) {
                    const auto &[pr, lo, hi] = m;
                    // Protocol and port have to fit within one and the same service. With tcp 80
                    // and udp 53, a UDP packet to port 80 is refused, although each half occurs in
                    // the list. A packet without ports has -1 and falls below a range that starts
                    // at 0 or higher.
                    return (pr < 0 ? p.proto == 6 || p.proto == 17 : p.proto == pr) && port >= lo && port <= hi;
                });
            },
            edges};
}

/* The packet's address of `d` in one of the ranges. */
inline PacketCond addresses_cond(Dim d, const std::vector<rtrcfg::PixAddress> &as) {
    // An empty list of ranges gives a condition that refuses every packet, not one that is absent.
    // The callers rely on this for groups that resolve to nothing.
    std::vector<Value> edges;
    for (const rtrcfg::PixAddress &a : as)
        for (const Value &v : range_edges(a.value, a.mask)) edges.push_back(v);
    return {d,
            [as, d](const Packet &p) {
                const uint32_t x = d == Dim::src ? p.src : p.dst;
                return std::any_of(as.begin(), as.end(),
                                   [x](const rtrcfg::PixAddress &a) { return in_range(x, a.value, a.mask); });
            },
            edges};
}

/* ---- ASA and PIX access lists ---- */

class PixAcls {
public:
    /* Each interface's firewall name with the address the file gives it; an interface whose
     * address comes by DHCP (or PPPoE, or not at all) holds its probe address. */
    explicit PixAcls(const rtrcfg::DeviceConfig &c) : cfg_(c.pix) {
        // An access list may name an interface instead of an address, so the names are resolved
        // beforehand. Settings without a nameif, or whose index lies outside the interface table,
        // are passed over.
        for (const rtrcfg::PixInterfaceSetting &s : c.pix.interface_settings) {
            if (!s.nameif || s.interface >= c.interfaces.size()) continue;
            const rtrcfg::Interface &intf = c.interfaces[s.interface];
            const bool own = intf.has_address && !intf.dhcp_address && intf.primary.value != 0;
            // The address helper is given the interface's name, so the entry can be tested with an
            // address although the file has none for it.
            nameif_[s.name] = own ? intf.primary.value : packet_verdicts::interface_probe_address(s.name);
        }
    }

    // Groups the flat entries by list name, in order of first appearance. A remark or an entry
    // without an action creates the list but adds no entry. The list's ending stays empty, so a
    // packet no entry takes is told apart from one that is denied.
    std::vector<PacketList> lists() const {
        std::vector<PacketList> out;
        std::map<std::string, std::size_t> index;
        for (const rtrcfg::PixAce &ace : cfg_.aces) {
            auto [it, added] = index.try_emplace(ace.list, out.size());
            if (added) {
                out.emplace_back();
                out.back().kind = ListKind::firewall;
                out.back().name = ace.list;
            }
            if (!ace.remark.empty() || ace.action == 0) continue;
            // entry() also gets the list it is for, since it may mark it as not judged. It does
            // not add to `out`, so the reference stays valid through the call.
            out[it->second].entries.push_back(entry(out[it->second], ace));
        }
        return out;
    }

private:
    /* The addresses of a network group or object, nested ones included; false when a group is
     * not defined (or holds no address the parsed form keeps: its members were not read). A
     * host-name object holds the addresses its name resolves to, none of which the file gives:
     * no probe falls in them. */
    bool network(const std::string &name, std::vector<rtrcfg::PixAddress> &out, int depth = 0) const {
        for (const rtrcfg::PixNetworkGroup &g : cfg_.network_groups) {
            // The depth limit ends groups that contain each other: at more than 16 levels no group
            // is accepted, and the false travels up to the list as "cannot".
            if (g.name != name || depth > 16) continue;
            out.insert(out.end(), g.addresses.begin(), g.addresses.end());
            // A group with neither addresses nor nested groups nor a host name is reported as not
            // kept, since an empty one would silently make the entry match nothing. A host-name
            // object is accepted with no addresses, so its condition refuses every probe.
            bool ok = !g.addresses.empty() || !g.sub_groups.empty() || !g.host_name.empty();
            // The nested call comes before `&& ok`, so that the remaining groups are still
            // collected after one has failed.
            for (const std::string &s : g.sub_groups) ok = network(s, out, depth + 1) && ok;
            return ok;
        }
        return false;
    }

    /* A service group's members as (protocol, port range) pairs; protocol -1: TCP or UDP. */
    bool services(const std::string &name, Services &out, int depth = 0) const {
        for (const rtrcfg::PixServiceGroup &g : cfg_.service_groups) {
            if (g.name != name || depth > 16) continue;
            bool ok = !g.ports.empty() || !g.sub_groups.empty();
            for (const rtrcfg::PixPort &p : g.ports) {
                int lo = 0, hi = 0;
                if (!port_text_range(p.port, lo, hi)) ok = false;
                // Type 0 is TCP, 1 is UDP and anything else both, written as -1. A member whose
                // port cannot be read is still added, but the result is false.
                out.emplace_back(p.type == 0 ? 6 : p.type == 1 ? 17 : -1, lo, hi);
            }
            for (const std::string &s : g.sub_groups) ok = services(s, out, depth + 1) && ok;
            return ok;
        }
        return false;
    }

    /* "80", "www", "1000-2000", "lt 1024", "gt 1023", "neq 23" (neq: two ranges) as one range;
     * false for what cannot be one. */
    static bool port_text_range(const std::string &t, int &lo, int &hi) {
        // A blank separates an operator from its port: "lt 1024" gives 0 to 1023 and "gt 1023"
        // gives 1024 to 65535. "neq" would need two ranges, so it returns false as an unknown
        // operator does.
        const std::size_t blank = t.find(' ');
        if (blank != std::string::npos) {
            const std::string op = t.substr(0, blank);
            const int n = packet_verdicts::port_number(t.substr(blank + 1));
            if (n < 0) return false;
            if (op == "lt") return lo = 0, hi = n - 1, true;
            if (op == "gt") return lo = n + 1, hi = 65535, true;
            return false;
        }
        // The number on each side may be a name such as "www"; port_number resolves both sorts,
        // and a negative result on either side makes the range unreadable.
        const std::size_t dash = t.find('-');
        lo = packet_verdicts::port_number(dash == std::string::npos ? t : t.substr(0, dash));
        hi = dash == std::string::npos ? lo : packet_verdicts::port_number(t.substr(dash + 1));
        return lo >= 0 && hi >= 0;
    }

    /* The types of an ICMP type group, nested ones included; false when no such group. */
    bool icmp(const std::string &name, std::vector<int> &out, int depth = 0) const {
        for (const rtrcfg::PixListGroup &g : cfg_.icmp_groups) {
            if (g.name != name || depth > 16) continue;
            // The types go out as numbers. Nested groups are followed, and the result says just
            // whether the group exists; entry() uses it to tell an ICMP type group from a service
            // group.
            for (const std::string &m : g.members) out.push_back(packet_verdicts::icmp_type_number(m));
            for (const std::string &s : g.sub_groups) icmp(s, out, depth + 1);
            return true;
        }
        return false;
    }

    bool protocols(const std::string &name, std::vector<int> &out, int depth = 0) const {
        static const std::pair<const char *, int> names[] = {{"ip", -1},   {"tcp", 6},    {"udp", 17}, {"icmp", 1},
                                                             {"igmp", 2},  {"gre", 47},   {"esp", 50}, {"ah", 51},
                                                             {"ospf", 89}, {"eigrp", 88}, {"pim", 103}};
        for (const rtrcfg::PixListGroup &g : cfg_.protocol_groups) {
            if (g.name != name || depth > 16) continue;
            bool ok = true;
            for (const std::string &m : g.members) {
                // A number is taken as it is, and a name found in the table overrides the failed
                // reading. "ip" becomes -1, which stands for any protocol, so a -1 from any other
                // text has to be told apart from it below.
                int n = packet_verdicts::number_of(m);
                for (const auto &[k, v] : names)
                    if (m == k) n = v;
                if (n < -1 || (n == -1 && m != "ip")) ok = false;
                out.push_back(n);
            }
            for (const std::string &s : g.sub_groups) ok = protocols(s, out, depth + 1) && ok;
            return ok;
        }
        return false;
    }

    bool defined(const std::string &name) const {
        // Asks the four sorts of group in turn. The answer separates a group whose members were
        // not kept, which makes the list not judged, from one the file does not define at all.
        const auto named = [&](const auto &groups) {
            return std::any_of(groups.begin(), groups.end(), [&](const auto &g) { return g.name == name; });
        };
        return named(cfg_.network_groups) || named(cfg_.service_groups) || named(cfg_.protocol_groups) || named(cfg_.icmp_groups);
    }

    /* The addresses one side of an entry holds: any, an address, a group, an interface's. */
    std::vector<rtrcfg::PixAddress> side(PacketList &l, const rtrcfg::PixAclSide &s, int line) const {
        std::vector<rtrcfg::PixAddress> out;
        if (!s.group.empty()) {
            // A group that is not defined leaves `out` empty, and the entry then takes no packet.
            // One that is defined but incomplete would give a wrong answer, so it marks the list.
            if (!network(s.group, out) && defined(s.group))
                l.cannot("network group " + s.group + " holds members the parsed form does not keep (line " +
                         std::to_string(line) + ")");
        } else if (!s.interface.empty()) {
            const auto it = nameif_.find(s.interface);
            if (it == nameif_.end())
                l.cannot("interface " + s.interface + " the file does not name (line " + std::to_string(line) + ")");
            else out.push_back({it->second, 0xffffffffu});
        } else {
            // An address or "any"; the latter is a mask of 0, which in_range holds for each
            // address.
            out.push_back(s.address);
        }
        return out;
    }

    // Builds one entry from an ACE. The destination's service group may be an ICMP type group or a
    // service group, and which one it is gets settled first, because the two lead to different
    // conditions. All of protocol, addresses, ports and services then have to hold together.
    PacketEntry entry(PacketList &l, const rtrcfg::PixAce &ace) const {
        PacketEntry e;
        e.action = ace.action == 2 ? "Permit" : "Deny";
        e.line = ace.line;
        e.what = "access-list " + ace.list;
        std::vector<int> protos;
        if (!ace.protocol_group.empty()) {
            if (!protocols(ace.protocol_group, protos)) l.cannot("protocol group " + ace.protocol_group);
        } else {
            protos.push_back(ip_protocol(ace.protocol));
        }
        Services svc;
        const std::string &service = ace.destination.service_group;
        std::vector<int> icmp_types;
        // Tried as an ICMP type group first. When that succeeds, the service lookup is skipped,
        // and so is the service condition at the end.
        const bool icmp_group = !service.empty() && icmp(service, icmp_types);
        if (!service.empty() && !icmp_group && !services(service, svc) && defined(service))
            l.cannot("service group " + service + " holds services the parsed form does not keep (line " +
                     std::to_string(ace.line) + ")");
        if (icmp_group) {
            std::vector<Value> edges{num(0, 0), num(8, 0)};
            // Each listed type and the one after it, besides types 0 and 8. The code is 0 in the
            // probes, as the group names types alone.
            for (int t : icmp_types) edges.push_back(num(t, 0)), edges.push_back(num(t + 1, 0));
            e.conds.push_back({Dim::icmp,
                               [icmp_types](const Packet &p) {
                                   return p.proto == 1 && p.fragment_offset == 0 &&
                                          std::find(icmp_types.begin(), icmp_types.end(), p.icmp_type) != icmp_types.end();
                               },
                               edges});
        }
        std::vector<Value> proto_edges{num(6), num(17), num(1)};
        for (int p : protos)
            if (p >= 0) proto_edges.push_back(num(p));
        e.conds.push_back({Dim::proto,
                           [protos](const Packet &p) {
                               // A protocol group is a list of alternatives, in which -1 takes
                               // every protocol. A single protocol is the same list with one
                               // member.
                               return std::any_of(protos.begin(), protos.end(), [&](int x) { return x < 0 || x == p.proto; });
                           },
                           proto_edges});
        const auto address = [&](Dim d, const rtrcfg::PixAclSide &s) {
            e.conds.push_back(addresses_cond(d, side(l, s, ace.line)));
        };
        address(Dim::src, ace.source);
        address(Dim::dst, ace.destination);
        const auto compares = [&](Dim d, const std::vector<rtrcfg::PixPortCompare> &ports) {
            if (ports.empty()) return;
            rtrcfg::AclPorts acl;
            for (const rtrcfg::PixPortCompare &c : ports) {
                // The table follows the parsed operator codes: 1 eq, 2 gt, 3 lt, 4 neq. Slot 0 is
                // used for a code outside that range, after the list has been marked as not
                // judged, so that the index stays within the table.
                static const rtrcfg::AclPortOp ops[] = {rtrcfg::AclPortOp::eq, rtrcfg::AclPortOp::eq, rtrcfg::AclPortOp::gt,
                                                        rtrcfg::AclPortOp::lt, rtrcfg::AclPortOp::neq};
                if (c.op < 1 || c.op > 4) l.cannot("port operator " + std::to_string(c.op));
                acl.push_back({ops[c.op >= 1 && c.op <= 4 ? c.op : 0], c.port});
            }
            // No ports written means no condition, by the early return above, and the entry then
            // takes packets without ports as well.
            e.conds.push_back({d,
                               [acl, d](const Packet &p) {
                                   return ports_hold(acl, d == Dim::sport ? packet_verdicts::sport_of(p)
                                                                          : packet_verdicts::dport_of(p));
                               },
                               ports_edges(acl)});
        };
        compares(Dim::sport, ace.source.ports);
        compares(Dim::dport, ace.destination.ports);
        if (!ace.source.service_group.empty()) {
            Services ssvc;
            if (!services(ace.source.service_group, ssvc)) l.cannot("service group " + ace.source.service_group);
            e.conds.push_back(services_cond(Dim::sport, ssvc));
        }
        // The source's service group is tested against the source port and the destination's
        // against the destination port, each with its own protocol check.
        if (!service.empty() && !icmp_group) e.conds.push_back(services_cond(Dim::dport, svc));
        return e;
    }

    // A reference: the configuration passed to the constructor has to outlive this object. The
    // lists it returns hold copies and do not depend on it.
    const rtrcfg::PixConfig &cfg_;
    std::map<std::string, uint32_t> nameif_;
};

/* ---- ScreenOS policies ---- */

/* The predefined ScreenOS services a policy or group may name without defining them, as the
 * device defines them: a protocol with its destination ports (any source port), or an ICMP type;
 * DNS is UDP and TCP. False for a name that is none of them. */
inline bool screenos_predefined(const std::string &name, std::vector<rtrcfg::ScreenosServiceMember> &into) {
    // A protocol without ports is given the full range, and icmp_type is -1 where no type is asked
    // for. A service of two protocols has one row for each, as DNS does with 17 and 6.
    static const struct {
        const char *name;
        int protocol, low, high, icmp_type;
    } kPredefined[] = {
        {"BGP", 6, 179, 179, -1},   {"DNS", 17, 53, 53, -1},      {"DNS", 6, 53, 53, -1},     {"FTP", 6, 21, 21, -1},
        {"GRE", 47, 0, 65535, -1},  {"HTTP", 6, 80, 80, -1},      {"HTTPS", 6, 443, 443, -1}, {"ICMP-ANY", 1, 0, 65535, -1},
        {"IKE", 17, 500, 500, -1},  {"IMAP", 6, 143, 143, -1},    {"LDAP", 6, 389, 389, -1},  {"MAIL", 6, 25, 25, -1},
        {"OSPF", 89, 0, 65535, -1}, {"PING", 1, 0, 65535, 8},     {"POP3", 6, 110, 110, -1},  {"SMTP", 6, 25, 25, -1},
        {"SSH", 6, 22, 22, -1},     {"SYSLOG", 17, 514, 514, -1}, {"TELNET", 6, 23, 23, -1},  {"TFTP", 17, 69, 69, -1},
    };
    bool found = false;
    for (const auto &p : kPredefined) {
        // The four-iterator form of std::equal compares lengths too, so "HTTP" does not match the
        // row of "HTTPS". The given name is turned to upper case character by character, so "http"
        // is found, and the table has to stay in upper case.
        if (!std::equal(name.begin(), name.end(), p.name, p.name + std::strlen(p.name),
                        [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
            continue;
        rtrcfg::ScreenosServiceMember m;
        m.protocol = p.protocol;
        m.dst_low = p.low, m.dst_high = p.high;
        m.icmp_type = p.icmp_type;
        // Goes on after a hit, as the name may have a second row: "dns" adds a UDP and a TCP
        // member.
        into.push_back(m);
        found = true;
    }
    return found;
}

/* The policies of each zone pair in order ("FROM>TO"); a disabled policy matches nothing, a
 * policy left out is reported. Addresses and services come from the books (the PIX groups). */
inline std::vector<PacketList> screenos_lists(const rtrcfg::DeviceConfig &c) {
    std::vector<PacketList> out;
    // Looks a name up by going through the book; the first of that name counts. Like the other
    // lambdas here it refers to `c` and serves while the lists are built.
    const auto group = [&](const std::string &name) -> const rtrcfg::PixNetworkGroup * {
        for (const rtrcfg::PixNetworkGroup &g : c.pix.network_groups)
            if (g.name == name) return &g;
        return nullptr;
    };
    const auto service = [&](const std::string &name) -> const rtrcfg::PixServiceGroup * {
        for (const rtrcfg::PixServiceGroup &g : c.pix.service_groups)
            if (g.name == name) return &g;
        return nullptr;
    };
    // A std::function, because the lambda has to call itself for nested groups and a plain `auto`
    // lambda cannot name itself. The depth limit of 16 stops groups that contain each other.
    std::function<bool(const std::string &, std::vector<rtrcfg::PixAddress> &, int)> addresses =
        [&](const std::string &name, std::vector<rtrcfg::PixAddress> &into, int depth) {
            const rtrcfg::PixNetworkGroup *g = group(name);
            if (g == nullptr || depth > 16) return false;
            into.insert(into.end(), g->addresses.begin(), g->addresses.end());
            bool ok = !g->addresses.empty() || !g->sub_groups.empty();
            for (const std::string &s : g->sub_groups) ok = addresses(s, into, depth + 1) && ok;
            return ok;
        };
    /* A service group's own ports; false when one cannot be read. */
    const auto own_ports = [](const rtrcfg::PixServiceGroup &g, Services &into) {
        bool ok = true;
        for (const rtrcfg::PixPort &p : g.ports) {
            const std::size_t dash = p.port.find('-');
            // Reads "80" or "1000-2000", the ends as numbers or names. A port that cannot be read
            // is still added and turns the result false.
            const int lo = packet_verdicts::port_number(dash == std::string::npos ? p.port : p.port.substr(0, dash));
            const int hi = dash == std::string::npos ? lo : packet_verdicts::port_number(p.port.substr(dash + 1));
            if (lo < 0 || hi < 0) ok = false;
            into.emplace_back(p.type == 0 ? 6 : p.type == 1 ? 17 : -1, lo, hi);
        }
        return ok;
    };
    /* A service by name as the members of the service book: a custom service's own, a group's
     * members' (nested), or a service group's TCP and UDP ports (a predefined service the
     * policies name is kept as such a group). */
    std::function<bool(const std::string &, std::vector<rtrcfg::ScreenosServiceMember> &, int)> members =
        [&](const std::string &name, std::vector<rtrcfg::ScreenosServiceMember> &into, int depth) {
            if (depth > 16) return false;
            for (const rtrcfg::ScreenosService &s : c.screenos.services)
                if (s.name == name) {
                    into.insert(into.end(), s.members.begin(), s.members.end());
                    return !s.members.empty();
                }
            const rtrcfg::PixServiceGroup *g = service(name);
            if (g == nullptr) {
                /* a group whose members the policies hold in their entries' own columns */
                for (const rtrcfg::ScreenosInlinedGroup &i : c.screenos.inlined_groups)
                    if (i.name == name) {
                        // An inlined group has to have members, each of which must resolve. The
                        // recursion starts at the top again, so a member may be of any of the four
                        // sorts.
                        bool ok = !i.members.empty();
                        for (const std::string &m : i.members) ok = members(m, into, depth + 1) && ok;
                        return ok;
                    }
                return screenos_predefined(name, into);
            }
            /* the group's own ports, then its nested groups and services, each of which must be read */
            Services sv;
            // own_ports is called when the group has ports or nested groups; an empty group is
            // false without it.
            bool ok = (!g->ports.empty() || !g->sub_groups.empty()) && own_ports(*g, sv);
            for (const auto &[pr, lo, hi] : sv) {
                rtrcfg::ScreenosServiceMember m;
                // A member carries one protocol, so a port that serves TCP and UDP (-1) is added
                // twice, first as 6 and then as 17.
                m.protocol = pr < 0 ? 6 : pr;
                m.dst_low = lo, m.dst_high = hi;
                into.push_back(m);
                if (pr < 0) {
                    m.protocol = 17;
                    into.push_back(m);
                }
            }
            for (const std::string &sub : g->sub_groups) ok = members(sub, into, depth + 1) && ok;
            return ok;
        };
    /* The packet's protocol and both ports in one of the members (ports only for TCP and UDP; an
     * ICMP member's type and code where it names them). */
    const auto member_conds = [](const std::vector<rtrcfg::ScreenosServiceMember> &ms, PacketEntry &e) {
        std::vector<Value> proto_edges{num(6), num(17), num(1)}, sport_edges, dport_edges, icmp_edges{num(0, 0), num(8, 0)};
        for (const rtrcfg::ScreenosServiceMember &m : ms) {
            proto_edges.push_back(num(m.protocol));
            for (int x : {m.src_low, m.src_high})
                for (const Value &v : port_edges(x)) sport_edges.push_back(v);
            for (int x : {m.dst_low, m.dst_high})
                for (const Value &v : port_edges(x)) dport_edges.push_back(v);
            if (m.icmp_type >= 0)
                for (int t : {m.icmp_type, m.icmp_type + 1}) icmp_edges.push_back(num(t, m.icmp_code >= 0 ? m.icmp_code : 0));
        }
        e.conds.push_back({Dim::proto,
                           [ms](const Packet &p) {
                               return std::any_of(ms.begin(), ms.end(), [&](const rtrcfg::ScreenosServiceMember &m) {
                                   if (p.proto != m.protocol) return false;
                                   // An ICMP member that names a type tests type and code, on
                                   // packets that are no later fragment. One without a type falls
                                   // to the next line and takes all of ICMP, as other protocols
                                   // without ports do.
                                   if (m.protocol == 1 && m.icmp_type >= 0)
                                       return p.fragment_offset == 0 && p.icmp_type == m.icmp_type &&
                                              (m.icmp_code < 0 || p.icmp_code == m.icmp_code);
                                   if (m.protocol != 6 && m.protocol != 17) return true;
                                   const int sp = packet_verdicts::sport_of(p), dp = packet_verdicts::dport_of(p);
                                   // Both ports have to lie within the member's ranges. A packet
                                   // without ports has -1 and fails against a range that starts at
                                   // 0.
                                   return sp >= m.src_low && sp <= m.src_high && dp >= m.dst_low && dp <= m.dst_high;
                               });
                           },
                           proto_edges});
        /* the ports' and ICMP types' edges, so that the probes cross them */
        e.conds.push_back({Dim::sport, [](const Packet &) { return true; }, sport_edges});
        e.conds.push_back({Dim::dport, [](const Packet &) { return true; }, dport_edges});
        e.conds.push_back({Dim::icmp, [](const Packet &) { return true; }, icmp_edges});
    };
    // Policies come in the order of the parsed form, and each joins the list of its zone pair: one
    // from "trust" to "untrust" goes to "trust>untrust". Position within a pair decides which
    // policy wins, position across pairs does not.
    for (const rtrcfg::ScreenosPolicy &pol : c.screenos.policies) {
        const std::string pair = pol.from + ">" + pol.to;
        auto it = std::find_if(out.begin(), out.end(), [&](const PacketList &l) { return l.name == pair; });
        if (it == out.end()) {
            it = out.insert(out.end(), PacketList{});
            it->kind = ListKind::screenos;
            it->name = pair;
        }
        PacketList &l = *it;
        // A disabled policy is reported along with those left out and gives no entry, so the
        // policies after it see its packets.
        if (pol.left_out || pol.disabled) {
            l.left_out.push_back({pol.line, "policy id " + pol.id, {}});
            continue;
        }
        using Action = rtrcfg::ScreenosPolicy::Action;
        // A policy with 2 services, 3 sources and 1 destination gives 6 entries in a row with one
        // action. A packet that fits several of them gets the same verdict from the first, so the
        // split does not change the outcome.
        for (const std::string &svc : pol.services)
            for (const std::string &src : pol.sources)
                for (const std::string &dst : pol.destinations) {
                    PacketEntry e;
                    e.action = pol.action == Action::permit ? "Permit" : pol.action == Action::tunnel ? "Tunnel" : "Deny";
                    e.line = pol.line;
                    e.what = "policy id " + pol.id;
                    const auto side = [&](Dim d, const std::string &name) {
                        // An empty name stands for no restriction and adds no condition. A name
                        // that does not resolve marks the list instead, and its condition holds
                        // the addresses that were found.
                        if (name.empty()) return;
                        std::vector<rtrcfg::PixAddress> as;
                        if (!addresses(name, as, 0))
                            l.cannot("address " + name + " is not in the address book of the parsed form");
                        e.conds.push_back(addresses_cond(d, as));
                    };
                    side(Dim::src, src);
                    side(Dim::dst, dst);
                    if (!svc.empty()) {
                        std::vector<rtrcfg::ScreenosServiceMember> ms;
                        if (!members(svc, ms, 0)) l.cannot("service " + svc + " is not in the service book of the parsed form");
                        // A member the parser could read in part alone carries a note of what it
                        // left; a service with such a member makes the list not judged, although
                        // the lookup itself succeeded.
                        for (const rtrcfg::ScreenosServiceMember &m : ms)
                            if (!m.unread.empty()) l.cannot("service " + svc + " has a member the evaluator does not read");
                        member_conds(ms, e);
                    }
                    l.entries.push_back(std::move(e));
                }
    }
    return out;
}

/* ---- Check Point rules ---- */

class CheckpointRules {
public:
    // Keeps a reference, so the configuration has to outlive this object, though not the lists it
    // returns.
    explicit CheckpointRules(const rtrcfg::CheckpointConfig &cp) : cp_(cp) {}

    std::vector<PacketList> lists() const {
        std::vector<PacketList> out;
        for (const rtrcfg::CpRule &r : cp_.rules) {
            // Rules installed on another gateway are passed over without a report: they are not
            // part of this device's rule base. The test comes before the list is created, so a
            // rule base with no rule for this gateway does not show up at all.
            if (!installed(r.install)) continue;
            auto it = std::find_if(out.begin(), out.end(), [&](const PacketList &l) { return l.name == r.rule_base; });
            if (it == out.end()) {
                it = out.insert(out.end(), PacketList{});
                it->kind = ListKind::firewall;
                it->name = r.rule_base;
            }
            rule(*it, r);
        }
        return out;
    }

private:
    static bool iequal(const std::string &a, const std::string &b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    }

    // Decides by the rule's install column. True when it is "any", when the gateway is not known
    // by name, or when the gateway is listed. False when the column names other gateways and not
    // this one. With names that are no gateway objects the rule is kept, since nothing says that
    // it belongs elsewhere.
    bool installed(const rtrcfg::CpCell &install) const {
        if (install.any() || cp_.gateway.empty()) return true;
        bool other = false;
        for (const std::string &n : install.names) {
            if (iequal(n, cp_.gateway)) return true;
            const rtrcfg::CpNetObject *o = cp_.object_named(n);
            if (o != nullptr && o->gateway()) other = true;
        }
        return !other;
    }

    /* An object's addresses, included and excluded; false for an object of a kind the check does
     * not read. */
    bool object(const std::string &name, std::vector<std::pair<rtrcfg::CpAddress, bool>> &out, bool excluded,
                int depth = 0) const {
        if (iequal(name, "any")) {
            // Any address is a range with mask 0. It goes into the excluded side when the group is
            // excluded, which then leaves nothing.
            out.push_back({rtrcfg::CpAddress{0, 0}, excluded});
            return true;
        }
        const rtrcfg::CpNetObject *o = cp_.object_named(name);
        if (o == nullptr || depth > 16) return false;
        if ((o->type == "host" || o->type == "network") && o->has_address) {
            out.push_back({o->address, excluded});
            return true;
        }
        if (o->type == "group" || o->type == "group_with_exclusion") {
            bool ok = true;
            // Members and exceptions are flattened into one list with a mark on each range. The
            // exceptions of a group that is itself excluded turn back to included, because the
            // mark is flipped at each step. rule() later takes an address that is in an included
            // range and in no excluded one.
            for (const std::string &m : o->members) ok = object(m, out, excluded, depth + 1) && ok;
            for (const std::string &m : o->excluded) ok = object(m, out, !excluded, depth + 1) && ok;
            return ok;
        }
        return false;
    }

    // One service after groups are resolved: a protocol, the port tests that must hold together,
    // and whether the source port may satisfy them instead. The default value, without tests,
    // takes every packet.
    struct Service {
        int proto = -1; /* -1 any */
        std::vector<rtrcfg::CpService::PortTest> tests;
        bool either = false;
    };

    bool service(const std::string &name, std::vector<Service> &out, int depth = 0) const {
        if (name.empty() || iequal(name, "any")) {
            // "any" and an empty name give the service that tests nothing, so one such name in a
            // rule opens the whole service column.
            out.push_back(Service{});
            return true;
        }
        const rtrcfg::CpService *s = cp_.service_named(name);
        if (s == nullptr || depth > 16) return false;
        if (s->type == "group") {
            bool ok = true;
            for (const std::string &m : s->members) ok = service(m, out, depth + 1) && ok;
            return ok;
        }
        Service x;
        // The type decides the protocol, and "other" brings its own number. A type that is none of
        // these becomes -2, which the check below turns into a failure. It must not become -1,
        // since that means any protocol.
        x.proto = s->type == "tcp" ? 6 : s->type == "udp" ? 17 : s->type == "icmp" ? 1 : s->type == "other" ? s->protocol : -2;
        x.tests = s->ports;
        x.either = s->either_port;
        // A port text without port tests means that the text could not be read. Without this check
        // the service would have no tests and take every port.
        if (x.proto < 0 || (!s->port.empty() && s->ports.empty())) return false;
        out.push_back(x);
        return true;
    }

    static bool tests_hold(const std::vector<rtrcfg::CpService::PortTest> &tests, int port) {
        using Op = rtrcfg::CpService::PortTest::Op;
        // A packet without ports passes no port test. An empty list of tests holds for each
        // packet.
        if (port < 0) return tests.empty();
        // All tests have to hold: "gt 999" with "lt 2001" takes 1000 to 2000. Unlike ports_hold,
        // two eq tests are not alternatives here.
        for (const auto &t : tests)
            if ((t.op == Op::eq && port != t.value) || (t.op == Op::gt && port <= t.value) || (t.op == Op::lt && port >= t.value))
                return false;
        return true;
    }

    /* Whether the database defines every object and service the rule names: a rule naming one it
     * does not define is no rule the gateway installs. */
    bool defined(const rtrcfg::CpRule &r) const {
        // Looks at source, destination and services. "any" needs no definition. This test is about
        // names alone; whether an object's kind can be read is found out later, by object() and
        // service().
        for (const rtrcfg::CpCell *c : {&r.source, &r.destination})
            for (const std::string &n : c->names)
                if (!iequal(n, "any") && cp_.object_named(n) == nullptr) return false;
        for (const std::string &n : r.services.names)
            if (!iequal(n, "any") && cp_.service_named(n) == nullptr) return false;
        return true;
    }

    void rule(PacketList &l, const rtrcfg::CpRule &r) const {
        PacketEntry e;
        // Actions are numbered from 1 in the parsed rule, and the table from 0: action 1 is its
        // first name and 8 its eighth. A number outside that range gives an empty action.
        e.action = r.action >= 1 && r.action <= 8 ? packet_verdicts::kFirewallActions[r.action - 1] : "";
        e.line = r.line;
        e.what = "rule " + std::to_string(r.number) + " of " + r.rule_base;
        // Checked before the conditions are built, so an undefined name is reported as a rule left
        // out. A name that is defined but of a kind not read makes the whole list not judged.
        if (!defined(r)) {
            l.left_out.push_back({r.line, e.what, {}});
            return;
        }
        const auto cell = [&](Dim d, const rtrcfg::CpCell &c) {
            // A cell of "any" adds no condition. The others resolve each name into ranges, in
            // which an exception keeps its mark.
            if (c.any()) return;
            std::vector<std::pair<rtrcfg::CpAddress, bool>> as;
            for (const std::string &n : c.names)
                if (!object(n, as, false)) l.cannot("object " + n + " of " + e.what);
            std::vector<Value> edges;
            for (const auto &[a, ex] : as)
                for (const Value &v : range_edges(a.value, a.mask)) edges.push_back(v);
            e.conds.push_back({d,
                               [as, d](const Packet &p) {
                                   const uint32_t x = d == Dim::src ? p.src : p.dst;
                                   bool in = false, out = false;
                                   for (const auto &[a, ex] : as) (ex ? out : in) |= in_range(x, a.value, a.mask);
                                   return in && !out;
                               },
                               edges});
        };
        cell(Dim::src, r.source);
        cell(Dim::dst, r.destination);
        std::vector<Service> svc;
        if (r.services.any()) svc.push_back(Service{});
        for (const std::string &n : r.services.names)
            if (!service(n, svc)) l.cannot("service " + n + " of " + e.what);
        std::vector<Value> edges{num(6), num(17), num(1)};
        for (const Service &s : svc)
            for (const auto &t : s.tests)
                for (const Value &v : port_edges(t.value)) edges.push_back(v);
        e.conds.push_back({Dim::dport,
                           [svc](const Packet &p) {
                               return std::any_of(svc.begin(), svc.end(), [&](const Service &s) {
                                   if (s.proto >= 0 && s.proto != p.proto) return false;
                                   if (s.tests.empty()) return true;
                                   const int sp = packet_verdicts::sport_of(p), dp = packet_verdicts::dport_of(p);
                                   // The tests are tried on the destination port as a whole and
                                   // then, if the service allows it, on the source port as a
                                   // whole. A range is thus met by one port, not half by each.
                                   return tests_hold(s.tests, dp) || (s.either && tests_hold(s.tests, sp));
                               });
                           },
                           edges});
        // The VPN community column. A packet that came through none has an empty community, which
        // is not among the names, so a rule that names communities does not take it.
        if (!r.through.any()) {
            const std::vector<std::string> names = r.through.names;
            std::vector<Value> cedges{text("")};
            for (const std::string &n : names) cedges.push_back(text(n));
            e.conds.push_back(
                {Dim::community,
                 [names](const Packet &p) { return std::find(names.begin(), names.end(), p.vpn_community) != names.end(); },
                 cedges});
        }
        l.entries.push_back(std::move(e));
    }

    // Read by the lookups while lists() runs; the conditions do not touch it.
    const rtrcfg::CheckpointConfig &cp_;
};

/* ---- routes: prefix lists, route maps, JunOS policies ---- */

inline bool filter_holds(const std::string &f, const Route &r);
inline bool longest_filter_holds(const std::vector<std::string> &filters, const Route &r);

// Empty when the route's prefix cannot be parsed, which the conditions treat as "does not match".
inline std::optional<route_verdicts::Prefix> route_prefix(const Route &r) { return route_verdicts::prefix_of(r.prefix); }

/* The edges of prefixes a prefix of `len` bits with length bounds [lo, hi] takes. */
inline std::vector<Value> prefix_edges(uint32_t value, int len, int lo, int hi) {
    const uint32_t net = value & mask_of_length(len);
    std::vector<Value> out;
    for (int l : {len - 1, len, len + 1, lo - 1, lo, lo + 1, hi - 1, hi, hi + 1, 32})
        if (l >= 0 && l <= 32) out.push_back(prefix_value(net & mask_of_length(l), l));
    const uint32_t last = net | ~mask_of_length(len);
    if (len > 0 && net > 0) out.push_back(prefix_value((net - 1) & mask_of_length(len), len));
    if (len > 0 && last < 0xffffffffu) out.push_back(prefix_value(last + 1, len));
    if (len < 32)
        out.push_back(
            prefix_value(last & mask_of_length(std::min(32, std::max(hi, len + 1))), std::min(32, std::max(hi, len + 1))));
    return out;
}

/* The prefix lists of the parsed form: each list's entries in sequence order. */
class PrefixLists {
public:
    explicit PrefixLists(const std::vector<rtrcfg::PrefixListStatement> &statements) {
        for (const rtrcfg::PrefixListStatement &st : statements) {
            if (st.kind != rtrcfg::PrefixListStatement::Kind::entry) continue;
            std::vector<Item> &items = lists_[st.name];
            // Without a number the entry gets the highest so far plus 5, and 5 in an empty list:
            // after 5 and 12 comes 17. `items.back()` is the highest because the list is sorted
            // again after each insertion.
            const int64_t seq = st.sequence >= 0 ? st.sequence : (items.empty() ? 5 : items.back().sequence + 5);
            /* a sequence written again replaces its entry */
            std::erase_if(items, [seq](const Item &i) { return i.sequence == seq; });
            items.push_back({seq, st});
            std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.sequence < b.sequence; });
            // Keeps the names in the order the file first uses them, which the hash map does not.
            // A name enters with its first entry, so a list of other statements alone is unknown
            // to has().
            if (std::find(order_.begin(), order_.end(), st.name) == order_.end()) order_.push_back(st.name);
        }
    }

    bool has(const std::string &name) const { return lists_.count(name) != 0; }
    const std::vector<std::string> &names() const { return order_; }

    /* The list's decision on the route: the first entry that takes it, "Permit" or "Deny"; none:
     * "". `index` the entry's position. */
    std::string decide(const std::string &name, const route_verdicts::Prefix &p, int *index = nullptr) const {
        const auto it = lists_.find(name);
        if (it == lists_.end()) return "";
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            const rtrcfg::PrefixListStatement &e = it->second[i].st;
            const int len = __builtin_popcount(e.prefix.mask);
            const int lo = e.ge >= 0 ? e.ge : len, hi = e.le >= 0 ? e.le : (e.ge >= 0 ? 32 : len);
            // The first comparison is needed besides the bounds: a route shorter than the entry's
            // prefix is not inside it, even when its address bits agree.
            if (p.length >= len && in_range(p.value, e.prefix.value, e.prefix.mask) && p.length >= lo && p.length <= hi) {
                if (index != nullptr) *index = static_cast<int>(i);
                return e.deny ? "Deny" : "Permit";
            }
        }
        // An empty result is told apart from "Deny", and the index is then -1. For a list that
        // does not exist the function returns earlier and leaves `index` as it was.
        if (index != nullptr) *index = -1;
        return "";
    }

    std::vector<Value> edges(const std::string &name) const {
        std::vector<Value> out;
        const auto it = lists_.find(name);
        if (it == lists_.end()) return out;
        for (const Item &i : it->second) {
            const int len = __builtin_popcount(i.st.prefix.mask);
            const int lo = i.st.ge >= 0 ? i.st.ge : len, hi = i.st.le >= 0 ? i.st.le : (i.st.ge >= 0 ? 32 : len);
            for (const Value &v : prefix_edges(i.st.prefix.value, len, lo, hi)) out.push_back(v);
        }
        return out;
    }

    // Turns the position decide() reported into a line for the reports. It gives 0 for an unknown
    // list or a position outside it, so the -1 of "no entry" can be passed in directly.
    int line(const std::string &name, int index) const {
        const auto it = lists_.find(name);
        return it == lists_.end() || index < 0 || index >= static_cast<int>(it->second.size())
                   ? 0
                   : it->second[static_cast<std::size_t>(index)].st.line;
    }

private:
    // The number is 64 bits wide, so that adding 5 to the highest sequence does not overflow.
    struct Item {
        int64_t sequence;
        rtrcfg::PrefixListStatement st;
    };
    std::unordered_map<std::string, std::vector<Item>> lists_;
    std::vector<std::string> order_;
};

/* Access lists on routes: a standard entry's address against the route's network; an extended
 * entry's source against the network and its destination against the route's mask. An ASA, PIX
 * or firewall module resolves a route map's access list among its own lists (`pix`): a standard
 * entry (the address alone, which the firewall keeps as the entry's destination) against the
 * network, an extended one as on IOS. */
class RouteAcls {
public:
    // Reads two sources into one map: the firewall's access lists when `pix` is given and present,
    // and then the IOS ones. Lists of both are found by name alone. The data is copied, so neither
    // source is needed after the constructor.
    explicit RouteAcls(const rtrcfg::AclIr &ir, const rtrcfg::PixConfig *pix = nullptr) {
        if (pix != nullptr && pix->present)
            for (const rtrcfg::PixAce &ace : pix->aces) {
                // Creates the list before the entry is judged, so that a list of remarks alone
                // counts as held by the device.
                lists_[ace.list];
                if (!ace.remark.empty() || ace.action == 0) continue;
                Item i;
                i.deny = ace.action == 1;
                // The parsed form has no mark for a standard entry; it shows by having no protocol
                // and a source that is "any" in every respect. Its one address is then in the
                // destination.
                const bool standard = ace.protocol < 0 && ace.protocol_group.empty() && ace.source.group.empty() &&
                                      ace.source.interface.empty() && ace.source.address.mask == 0 && ace.source.ports.empty() &&
                                      ace.source.service_group.empty();
                const rtrcfg::PixAclSide &net = standard ? ace.destination : ace.source;
                i.src = rtrcfg::Address{net.address.value, net.address.mask};
                i.dst = standard ? rtrcfg::Address{0, 0}
                                 : rtrcfg::Address{ace.destination.address.value, ace.destination.address.mask};
                i.plain = net.group.empty() && net.interface.empty() && ace.destination.group.empty();
                lists_[ace.list].push_back(i);
            }
        for (const rtrcfg::AclListStatement &st : ir.lists) {
            // A header alone makes the list known without an entry, so has() is true for it and
            // decide() gives an empty result.
            if (st.kind == rtrcfg::AclListStatement::Kind::header) lists_[st.name];
            if (st.kind != rtrcfg::AclListStatement::Kind::entry) continue;
            Item i;
            i.deny = st.entry.deny;
            i.src = st.entry.src;
            i.dst = st.extended ? st.entry.dst : rtrcfg::Address{0, 0};
            // An extended entry that names a group, a port or a protocol other than IP says more
            // than a route can be tested for. It is marked, and the addresses are still kept.
            i.plain = !st.extended || (!st.entry.expands() && st.entry.src_ports.empty() && st.entry.dst_ports.empty() &&
                                       ip_protocol(st.entry.protocol) < 0);
            lists_[st.name].push_back(i);
        }
    }
    bool has(const std::string &name) const { return lists_.count(name) != 0; }
    /* Whether every entry of the list `name` names addresses alone (true for a list the file
     * does not define). */
    bool plain(const std::string &name) const {
        const auto it = lists_.find(name);
        return it == lists_.end() || std::all_of(it->second.begin(), it->second.end(), [](const Item &i) { return i.plain; });
    }
    /* "Permit", "Deny" or "" (no entry: the list's implicit deny); `plain` false when an entry
     * names more than addresses. */
    std::string decide(const std::string &name, uint32_t network, uint32_t mask, bool &plain) const {
        const auto it = lists_.find(name);
        if (it == lists_.end()) return "";
        for (const Item &i : it->second) {
            // The mark is lowered for each entry looked at up to the one that decides. Entries
            // after that one are not consulted and do not count.
            plain = plain && i.plain;
            if (in_range(network, i.src.value, i.src.mask) && in_range(mask, i.dst.value, i.dst.mask))
                return i.deny ? "Deny" : "Permit";
        }
        return "";
    }
    std::vector<Value> edges(const std::string &name) const {
        std::vector<Value> out;
        const auto it = lists_.find(name);
        if (it == lists_.end()) return out;
        for (const Item &i : it->second) {
            const int len = __builtin_popcount(i.src.mask);
            const int mlen = i.dst.mask == 0xffffffffu ? __builtin_popcount(i.dst.value) : len;
            for (const Value &v : prefix_edges(i.src.value, len, mlen, 32)) out.push_back(v);
            if (i.dst.mask == 0xffffffffu) out.push_back(prefix_value(i.src.value & i.dst.value, mlen));
        }
        return out;
    }

private:
    struct Item {
        bool deny = false, plain = true;
        rtrcfg::Address src, dst;
    };
    std::unordered_map<std::string, std::vector<Item>> lists_;
};

/* Route conditions of the route-map matches of both vendors. */
class RouteConds {
public:
    // Holds the two collections by reference, and the conditions made here point into them. Both
    // have to outlive this object and the route lists built with it. The callback evaluates
    // another policy by name for a match on a policy; it is copied into the conditions that need
    // it.
    RouteConds(const PrefixLists &prefixes, const RouteAcls &acls,
               std::function<std::string(const std::string &, const Route &)> policy)
        : prefixes_(prefixes), acls_(acls), policy_(std::move(policy)) {}

    /* Whether the device holds the prefix list or access list `name`. */
    bool holds(const std::string &name, bool prefix_list) const { return prefix_list ? prefixes_.has(name) : acls_.has(name); }

    /* The names as prefix lists or access lists on the route's prefix (`next_hop`: its next hop
     * as a host route; `source`: the router that advertised it). */
    RouteCond lists(RouteList &l, const std::vector<std::string> &names, bool prefix_lists, RDim d) const {
        std::vector<Value> edges;
        for (const std::string &n : names) {
            // A missing list marks the route list as not judged. IOS maps do not get here with
            // one, as route_maps drops the names the device does not hold beforehand.
            if (prefix_lists && !prefixes_.has(n)) l.cannot("prefix list " + n + " is not in the parsed form");
            if (!prefix_lists && !acls_.has(n)) l.cannot("access list " + n + " is not in the parsed form");
            for (const Value &v : prefix_lists ? prefixes_.edges(n) : acls_.edges(n)) {
                // The edges come as prefixes. For the next hop and the advertising router their
                // addresses alone are used, as texts, because those dimensions hold an address
                // without a length.
                if (d == RDim::prefix) edges.push_back(v);
                else edges.push_back(text(packet_dotted(v.a)));
            }
        }
        // A route without a next hop or a source is a probe of its own; the condition refuses it.
        if (d != RDim::prefix) edges.push_back(text(""));
        // Pointers to the collections are captured, not `this`, so the condition does not depend
        // on the RouteConds object itself.
        const PrefixLists *prefixes = &prefixes_;
        const RouteAcls *acls = &acls_;
        return {d,
                [names, prefix_lists, d, prefixes, acls](const Route &r) {
                    const std::string subject = d == RDim::prefix ? r.prefix : d == RDim::next_hop ? r.next_hop : r.source;
                    const auto p = route_verdicts::prefix_of(d == RDim::prefix ? subject : subject + "/32");
                    if (!p || subject.empty()) return false;
                    for (const std::string &n : names) {
                        bool plain = true;
                        const std::string v =
                            prefix_lists ? prefixes->decide(n, *p) : acls->decide(n, p->value, mask_of_length(p->length), plain);
                        // One list that permits is enough. A list that denies the route does not
                        // end the search; the next name is tried.
                        if (v == "Permit") return true;
                    }
                    return false;
                },
                edges};
    }

    /* One match of an IOS route map or a JunOS policy term, as the conditions it adds. */
    void match(RouteList &l, RouteEntry &e, const rtrcfg::RouteMapMatch &m) const {
        using K = rtrcfg::RouteMapMatch::Kind;
        switch (m.kind) {
        case K::destination:
            e.conds.push_back(lists(l, m.names, m.prefix_lists, RDim::prefix));
            break;
        case K::next_hop:
            e.conds.push_back(lists(l, m.names, m.prefix_lists, RDim::next_hop));
            break;
        case K::community:
        case K::as_path: {
            /* an IOS match's communities in one text; a JunOS term's each by name (blanks and all) */
            const std::vector<std::string> names =
                m.kind == K::community && m.names.empty() ? route_verdicts::words_of(m.text) : m.names;
            e.conds.push_back(named(RDim::lists, names, [](const Route &r, const std::string &n) {
                return std::find(r.lists.begin(), r.lists.end(), n) != r.lists.end();
            }));
            break;
        }
        case K::interface:
            e.conds.push_back(
                named(RDim::interface, m.names, [](const Route &r, const std::string &n) { return r.interface == n; }));
            break;
        case K::metric:
            e.conds.push_back(number(RDim::metric, m.value, [](const Route &r) { return r.metric; }));
            break;
        case K::tag: {
            std::vector<int> tags;
            std::vector<Value> edges{num(-1)};
            for (const std::string &w : route_verdicts::words_of(m.text)) {
                const int t = packet_verdicts::number_of(w);
                // A word that is no number marks the list. The condition asks for a tag of 0 or
                // more first, so that an unread word, kept as a negative number, cannot equal the
                // -1 of a route without a tag.
                if (t < 0) l.cannot("tag " + w);
                tags.push_back(t);
                edges.push_back(num(t)), edges.push_back(num(t + 1));
            }
            e.conds.push_back(
                {RDim::tag,
                 [tags](const Route &r) { return r.tag >= 0 && std::find(tags.begin(), tags.end(), r.tag) != tags.end(); },
                 edges});
            break;
        }
        case K::source_protocol: {
            const std::vector<std::string> names = route_verdicts::words_of(m.text);
            e.conds.push_back(named(RDim::protocol, names, [](const Route &r, const std::string &n) { return r.protocol == n; }));
            break;
        }
        case K::route_type: {
            std::vector<std::string> types;
            using T = rtrcfg::RouteType;
            for (T t : m.route_types)
                types.push_back(t == T::local             ? "Local"
                                : t == T::internal        ? "Internal"
                                : t == T::external        ? "External"
                                : t == T::external_type_1 ? "External Type 1"
                                                          : "External Type 2");
            std::vector<Value> edges{text(""), text("Local"), text("Internal"), text("External Type 1"), text("External Type 2")};
            e.conds.push_back({RDim::type,
                               [types](const Route &r) {
                                   return std::any_of(types.begin(), types.end(), [&](const std::string &t) {
                                       // "External" in the configuration stands for both external
                                       // types and is compared by its beginning. The route itself
                                       // is probed with the two exact types.
                                       return t == r.type || (t == "External" && r.type.rfind("External", 0) == 0);
                                   });
                               },
                               edges});
            break;
        }
        case K::next_hop_address:
            e.conds.push_back(
                named(RDim::next_hop, m.names, [](const Route &r, const std::string &n) { return r.next_hop == n; }));
            break;
        case K::origin: {
            // Codes 0, 1 and 2 become the names a route's origin carries; another code becomes a
            // text that none of the probes has.
            const std::string o = m.value == 0 ? "IGP" : m.value == 1 ? "EGP" : m.value == 2 ? "Incomplete" : "?";
            e.conds.push_back({RDim::origin,
                               [o](const Route &r) { return r.origin == o; },
                               {text("IGP"), text("EGP"), text("Incomplete"), text("")}});
            break;
        }
        case K::route_policy: {
            const std::string name = m.text;
            const auto policy = policy_;
            // Holds when the other policy permits the route. No edges can be given here, since the
            // conditions of that policy are not known at this point.
            e.conds.push_back({RDim::prefix, [name, policy](const Route &r) { return policy(name, r) == "Permit"; }, {}});
            break;
        }
        case K::rib:
            e.conds.push_back(named(RDim::rib, {m.text}, [](const Route &r, const std::string &n) { return r.rib == n; }));
            break;
        case K::family:
            e.conds.push_back(named(RDim::family, {m.text}, [](const Route &r, const std::string &n) { return r.family == n; }));
            break;
        case K::color:
            e.conds.push_back(named(RDim::color, {m.text}, [](const Route &r, const std::string &n) { return r.color == n; }));
            break;
        case K::external: {
            const std::string t = "External Type " + std::to_string(m.value);
            e.conds.push_back({RDim::type,
                               [t](const Route &r) { return r.type == t; },
                               {text(""), text("External Type 1"), text("External Type 2"), text("Internal")}});
            break;
        }
        case K::level: {
            const std::vector<int32_t> levels = m.levels;
            e.conds.push_back(
                {RDim::level,
                 [levels](const Route &r) { return std::find(levels.begin(), levels.end(), r.level) != levels.end(); },
                 {num(-1), num(1), num(2)}});
            break;
        }
        case K::as_path_length:
            e.conds.push_back(number(RDim::as_path_length, m.value, [](const Route &r) { return r.as_path_length; }));
            break;
        case K::packet_length:
        case K::none:
            l.cannot("a match on packets, not routes");
            break;
        }
    }

    // A condition that one of the names fits the route, by the comparison handed in. `is` is a
    // plain function pointer, so the lambdas passed must not capture anything; the names travel
    // with the condition instead. Each name is a probe, together with an empty text and one name
    // chosen to differ.
    static RouteCond named(RDim d, const std::vector<std::string> &names, bool (*is)(const Route &, const std::string &)) {
        std::vector<Value> edges{text("")};
        for (const std::string &n : names) edges.push_back(text(n));
        edges.push_back(text("other"));
        return {d,
                [names, is](const Route &r) {
                    return std::any_of(names.begin(), names.end(), [&](const std::string &n) { return is(r, n); });
                },
                edges};
    }

    static RouteCond number(RDim d, int v, int32_t (*of)(const Route &)) {
        // Equality with one number. The value is probed with its neighbours and with -1, which
        // routes carry for an attribute that is absent. The lower neighbour stops at 0, so it does
        // not turn into that -1.
        return {d, [v, of](const Route &r) { return of(r) == v; }, {num(v), num(v + 1), num(v > 0 ? v - 1 : 0), num(-1)}};
    }

private:
    const PrefixLists &prefixes_;
    const RouteAcls &acls_;
    std::function<std::string(const std::string &, const Route &)> policy_;
};

/* The matches of a clause or term: matches of one kind (IOS "match tag 1" and "match tag 2",
 * JunOS "from protocol static" and "from protocol bgp") are one condition any of whose values
 * may hold; different kinds must all hold. */
/* A condition of a JunOS policy's "to": tested on the route as sent, on the dimension of where
 * it is sent when the condition is one of those (protocol, level, table, peer, interface). */
inline RouteCond sent_cond(RouteCond c) {
    // A dimension without a "to" counterpart is left as it is and probed on the route itself.
    switch (c.dim) {
    case RDim::protocol:
        c.dim = RDim::to_protocol;
        break;
    case RDim::level:
        c.dim = RDim::to_level;
        break;
    case RDim::rib:
        c.dim = RDim::to_rib;
        break;
    case RDim::neighbor:
        c.dim = RDim::to_neighbor;
        break;
    case RDim::interface:
        c.dim = RDim::to_interface;
        break;
    default:
        break;
    }
    // The test stays the same and is given the route as route_verdicts::sent makes it, so a
    // comparison of r.protocol reads the protocol the route is sent to. The old function is moved
    // into the new one before the assignment replaces it.
    c.holds = [inner = std::move(c.holds)](const Route &r) { return inner(route_verdicts::sent(r)); };
    return c;
}

// Folds the matches of one clause into conditions, adding them to those the entry has. Each match
// is first built into a scratch entry, then grouped by kind, and each group becomes one condition.
inline void matches_add(RouteList &l, RouteEntry &e, const std::vector<const rtrcfg::RouteMapMatch *> &matches,
                        const RouteConds &conds) {
    std::vector<std::pair<std::pair<int, bool>, std::vector<RouteCond>>> kinds;
    for (const rtrcfg::RouteMapMatch *m : matches) {
        RouteEntry scratch;
        conds.match(l, scratch, *m);
        // The key also tells prefix lists from access lists, so a clause that matches on both
        // needs both to hold, while two matches on prefix lists are alternatives.
        const std::pair<int, bool> key{static_cast<int>(m->kind), m->prefix_lists};
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto &k) { return k.first == key; });
        if (it == kinds.end()) it = kinds.insert(kinds.end(), {key, {}});
        for (RouteCond &c : scratch.conds) it->second.push_back(std::move(c));
    }
    for (auto &kind : kinds) {
        std::vector<RouteCond> &cs = kind.second;
        // A single condition goes in unwrapped. A group without any, left by a match that marked
        // the list as not judged, adds nothing.
        if (cs.size() == 1) {
            e.conds.push_back(std::move(cs.front()));
            continue;
        }
        if (cs.empty()) continue;
        std::vector<Value> edges;
        for (const RouteCond &c : cs) edges.insert(edges.end(), c.edges.begin(), c.edges.end());
        const RDim d = cs.front().dim;
        const std::vector<RouteCond> any = cs;
        // The joined condition holds if one of its members does, and keeps the edges of all of
        // them, so that each alternative gets probed. They share the dimension of the first, as
        // they are of one kind.
        e.conds.push_back({d,
                           [any](const Route &r) {
                               return std::any_of(any.begin(), any.end(), [&](const RouteCond &c) { return c.holds(r); });
                           },
                           edges});
    }
}

/* The IOS route maps of the parsed form, clauses in sequence order. */
inline std::vector<RouteList> route_maps(const rtrcfg::DeviceConfig &c, const RouteConds &conds) {
    std::vector<RouteList> out;
    // The clauses of one map may lie apart in the file. They are gathered by name, while `order`
    // keeps the maps in order of first appearance, since std::map would sort them.
    std::map<std::string, std::vector<const rtrcfg::RouteMapClause *>> by_map;
    std::vector<std::string> order;
    for (const rtrcfg::RouteMapClause &cl : c.route_maps) {
        if (by_map.count(cl.name) == 0) order.push_back(cl.name);
        by_map[cl.name].push_back(&cl);
    }
    for (const std::string &name : order) {
        RouteList l;
        l.kind = ListKind::route_map;
        l.name = name;
        // A route that no clause takes is denied, and one that a continuing clause took, with
        // nothing deciding after it, is permitted. decide() tells the two apart.
        l.ending = "Deny";
        l.continued = "Permit";
        std::vector<std::pair<int, const rtrcfg::RouteMapClause *>> clauses;
        int last = 0;
        for (const rtrcfg::RouteMapClause *cl : by_map[name]) {
            int seq = cl->sequence;
            if (seq < 0) {
                // A first clause without a number is clause 10. After others the number is not
                // certain, so the highest so far is used and the map is marked as not judged.
                seq = last == 0 ? 10 : last;
                if (last != 0)
                    l.cannot("a clause without a sequence number after another (line " + std::to_string(cl->line) + ")");
            }
            last = std::max(last, seq);
            // A number written again replaces the earlier clause. The replacement happens before
            // sorting, so it follows the order of the file, and what remains has one clause for
            // each number.
            std::erase_if(clauses, [seq](const auto &x) { return x.first == seq; });
            clauses.emplace_back(seq, cl);
        }
        std::stable_sort(clauses.begin(), clauses.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[seq, cl] : clauses) {
            if (cl->left_out) {
                // A clause that was left out is reported at the line that caused it when that is
                // known, and otherwise at its own. It gives no entry, so routes go on to the next
                // clause.
                l.left_out.push_back({cl->left_out_line != 0 ? cl->left_out_line : cl->line, "route-map " + name, cl->lines});
                continue;
            }
            RouteEntry e;
            /* a permit clause that continues applies its sets and goes on; a deny decides */
            e.action = cl->deny ? "Deny" : cl->continues ? "Next Term" : "Permit";
            e.line = cl->line;
            e.what = "route-map " + name + " " + std::to_string(seq);
            /* a list the router does not hold is passed over; a match naming none of the lists
             * it holds takes every route (an empty or missing list permits all) */
            std::vector<rtrcfg::RouteMapMatch> held;
            held.reserve(cl->matches.size());
            for (const rtrcfg::RouteMapMatch &m : cl->matches) {
                // Works on copies, because names are taken out of them and the parsed clause must
                // stay as it is. Pointers into `held` are collected after the loop, when it no
                // longer grows or shrinks.
                held.push_back(m);
                if (m.kind != rtrcfg::RouteMapMatch::Kind::destination && m.kind != rtrcfg::RouteMapMatch::Kind::next_hop)
                    continue;
                std::erase_if(held.back().names, [&](const std::string &n) { return !conds.holds(n, m.prefix_lists); });
                // Dropping the match leaves no condition for it. Keeping it with an empty list of
                // names would do the opposite and refuse every route.
                if (held.back().names.empty()) held.pop_back();
            }
            std::vector<const rtrcfg::RouteMapMatch *> matches;
            for (const rtrcfg::RouteMapMatch &m : held) matches.push_back(&m);
            matches_add(l, e, matches, conds);
            for (const rtrcfg::RouteMapSet &st : cl->sets) {
                for (route_verdicts::Change &ch : route_changes(st)) e.changes.push_back(std::move(ch));
                /* "set dampening": the clause's damping parameters, kept as a template the set
                 * names after the map and its number */
                if (st.kind == rtrcfg::RouteMapSet::Kind::damping)
                    e.changes.push_back({"Damping", "", cl->sequence >= 0 ? name + " " + std::to_string(cl->sequence) : name});
            }
            l.entries.push_back(std::move(e));
        }
        out.push_back(std::move(l));
    }
    return out;
}

/* A JunOS policy term that goes on after changing a property a later term tests: whether the
 * later term sees the route changed is not judged here. */
inline void changes_tested_later(RouteList &l) {
    // Translates a change into the dimensions a condition might test. Prepending to an AS path or
    // changing communities can alter both the lists a route is in and, for the path, its length,
    // so both are named. Other attributes give none.
    const auto dims = [](const route_verdicts::Change &c) -> std::vector<RDim> {
        if (c.attribute == "Metric") return {RDim::metric};
        if (c.attribute == "Route Tag") return {RDim::tag};
        if (c.attribute == "Next Hop") return {RDim::next_hop};
        if (c.attribute == "Origin") return {RDim::origin};
        if (c.attribute == "Community" || c.attribute == "AS Path") return {RDim::lists, RDim::as_path_length};
        return {};
    };
    std::set<RDim> changed;
    for (const RouteEntry &e : l.entries) {
        // The conditions of a term are checked before its own sets are noted, so a term may test
        // and set the same property. A term that sets the metric and goes on, followed by one that
        // tests the metric, marks the policy.
        for (const RouteCond &c : e.conds)
            if (changed.count(c.dim) != 0)
                l.cannot("a term tests what the sets of a term before it change (line " + std::to_string(e.line) + ")");
        // A route taken by an entry with a deciding action goes no further in this policy, so its
        // sets cannot reach a later term.
        if (e.action != "Next Term") continue;
        for (const route_verdicts::Change &c : e.changes)
            for (RDim d : dims(c)) changed.insert(d);
    }
}

/* The JunOS policy statements of the parsed form: terms in order, then the policy's own
 * "from"/"then" as its last term; route filters of a term by longest match. */
inline std::vector<RouteList> junos_policies(const rtrcfg::DeviceConfig &c, const RouteConds &conds) {
    using Line = rtrcfg::JunosPolicyLine;
    using Op = Line::Op;
    struct Term {
        std::string name;
        std::vector<const Line *> lines;
    };
    std::vector<std::pair<std::string, std::vector<Term>>> policies;
    for (const Line &l : c.junos_policy) {
        if (l.kind != Line::Kind::policy && l.kind != Line::Kind::policy_term) continue;
        auto p = std::find_if(policies.begin(), policies.end(), [&](const auto &x) { return x.first == l.name; });
        if (p == policies.end()) p = policies.insert(policies.end(), {l.name, {}});
        // A policy that was left out as a whole is given a term of its own with a control
        // character in its name, which sets it apart from written terms. Its line is marked left
        // out, so it takes the normal way into the reports below.
        if (l.kind == Line::Kind::policy && l.left_out) p->second.push_back(Term{"\x01left out", {&l}});
        if (l.kind == Line::Kind::policy) continue;
        auto t = std::find_if(p->second.begin(), p->second.end(), [&](const Term &x) { return x.name == l.term; });
        if (t == p->second.end()) t = p->second.insert(p->second.end(), Term{l.term, {}});
        t->lines.push_back(&l);
    }
    std::vector<RouteList> out;
    for (auto &[name, terms] : policies) {
        RouteList l;
        l.kind = ListKind::junos_policy;
        l.name = name;
        l.ending = "";
        /* the policy's own from/then goes last */
        std::stable_partition(terms.begin(), terms.end(), [](const Term &t) { return !t.name.empty(); });
        for (const Term &t : terms) {
            // As in filters, one line left out drops the whole term, since an entry with a
            // condition missing would take too many routes.
            if (std::any_of(t.lines.begin(), t.lines.end(), [](const Line *x) { return x->left_out; })) {
                LeftOut o{t.lines.front()->line, "term " + t.name, {}};
                for (const Line *x : t.lines) o.lines.push_back(x->line);
                l.left_out.push_back(std::move(o));
                continue;
            }
            RouteEntry e;
            e.what = "policy-statement " + name + (t.name.empty() ? "" : " term " + t.name);
            e.line = t.lines.empty() ? 0 : t.lines.front()->line;
            // A policy term that names no action goes on to the next, unlike a filter term, which
            // accepts. A later action line replaces this.
            e.action = "Next Term";
            // Route filters and prefix lists are collected while the lines are read and joined at
            // the end of the term: the filters need longest match among themselves, and their
            // result is then one alternative beside the prefix lists.
            std::vector<std::string> filters;  /* route filters: by longest match */
            std::vector<RouteCond> prefix_any; /* prefix lists and prefix-list filters: any */
            std::vector<const rtrcfg::RouteMapMatch *> matches, to_matches;
            RouteEntry to; /* the "to" conditions, on the route as sent */
            for (const Line *x : t.lines) {
                // Direction 2 marks a line of the "to" part. Its conditions are gathered
                // separately, to be tested on the route as sent; those that have no such reading
                // mark the policy. Lines that are no condition fall through to the switch.
                if (x->direction == 2) {
                    if (x->op == Op::match) to_matches.push_back(&x->match);
                    else if (x->op == Op::neighbor)
                        to.conds.push_back(
                            RouteConds::named(RDim::neighbor, route_verdicts::words_of(x->text),
                                              [](const Route &r, const std::string &n) { return r.neighbor == n; }));
                    else if (x->op == Op::area || x->op == Op::route_filter || x->op == Op::packet_length)
                        l.cannot("a \"to\" condition (line " + std::to_string(x->line) + ")");
                    if (x->op == Op::match || x->op == Op::neighbor || x->op == Op::area || x->op == Op::route_filter ||
                        x->op == Op::packet_length)
                        continue;
                }
                switch (x->op) {
                case Op::match:
                    // A match on prefix lists is an alternative to the term's route filters, so it
                    // goes to `prefix_any` and not to the conditions that must all hold.
                    if (x->match.kind == rtrcfg::RouteMapMatch::Kind::destination) {
                        RouteEntry scratch;
                        conds.match(l, scratch, x->match);
                        for (RouteCond &cnd : scratch.conds) prefix_any.push_back(std::move(cnd));
                    } else {
                        matches.push_back(&x->match);
                    }
                    break;
                case Op::route_filter:
                    // A filter without a list name is a plain route filter and takes part in the
                    // longest match. One with a list name has been expanded to filter texts, of
                    // which any may hold, without longest match among them.
                    if (x->prefix_list.empty()) filters.push_back(x->text);
                    else {
                        const std::vector<std::string> texts = x->texts;
                        std::vector<Value> edges;
                        for (const std::string &f : texts) {
                            const std::vector<std::string> w = route_verdicts::words_of(f);
                            uint32_t v = 0;
                            int len = 0;
                            if (!w.empty() && junos_prefix(w[0], v, len))
                                for (const Value &ed : prefix_edges(v, len, len, 32)) edges.push_back(ed);
                        }
                        prefix_any.push_back({RDim::prefix,
                                              [texts](const Route &r) {
                                                  return std::any_of(texts.begin(), texts.end(),
                                                                     [&](const std::string &f) { return filter_holds(f, r); });
                                              },
                                              edges});
                    }
                    break;
                case Op::neighbor:
                    e.conds.push_back(RouteConds::named(RDim::neighbor, route_verdicts::words_of(x->text),
                                                        [](const Route &r, const std::string &n) { return r.neighbor == n; }));
                    break;
                case Op::area:
                    e.conds.push_back(RouteConds::named(RDim::area, {x->text},
                                                        [](const Route &r, const std::string &n) { return r.area == n; }));
                    break;
                case Op::packet_length:
                    l.cannot("a match on packets, not routes");
                    break;
                case Op::accept:
                case Op::reject:
                case Op::next_term:
                case Op::next_policy:
                    e.action = action_of(x->op, true);
                    break;
                case Op::set:
                case Op::community_set: {
                    rtrcfg::RouteMapSet st = x->set;
                    // "community delete" comes as a negated community operation. The copy is
                    // marked as a removal, so that route_changes writes it as a subtraction.
                    st.remove = st.remove || (x->op == Op::community_set && x->negated);
                    for (route_verdicts::Change &ch : route_changes(st)) e.changes.push_back(std::move(ch));
                    break;
                }
                case Op::preference:
                    e.changes.push_back({"Preference", "Set As [=]", std::to_string(x->value)});
                    break;
                case Op::damping:
                    e.changes.push_back({"Damping", "", x->text});
                    break;
                default:
                    break;
                }
            }
            matches_add(l, e, matches, conds);
            matches_add(l, to, to_matches, conds);
            // The "to" conditions are wrapped after matches_add has joined the alternatives, so a
            // joined condition is tested on the route as sent in one go.
            for (RouteCond &c : to.conds) e.conds.push_back(sent_cond(std::move(c)));
            if (!filters.empty()) {
                std::vector<Value> edges;
                for (const std::string &f : filters) {
                    const std::vector<std::string> w = route_verdicts::words_of(f);
                    uint32_t v = 0;
                    int len = 0;
                    if (w.empty() || !junos_prefix(w[0], v, len)) {
                        l.cannot("route filter " + f);
                        continue;
                    }
                    // The bounds steer the probes alone; whether a route matches is up to
                    // filter_holds. A modifier not handled here is probed from its own length to
                    // 32, which covers exact, longer and orlonger.
                    int lo = len, hi = 32;
                    if (w.size() > 2 && w[1] == "upto") hi = packet_verdicts::number_of(w[2].substr(1));
                    if (w.size() > 2 && w[1] == "prefix-length-range") {
                        const std::size_t dash = w[2].find('-');
                        // The third word reads "/16-/24". The dash is at position 3, so substr(1,
                        // 2) is "16", and substr(5) skips the dash and the slash to give "24".
                        lo = packet_verdicts::number_of(w[2].substr(1, dash - 1));
                        hi = packet_verdicts::number_of(w[2].substr(dash + 2));
                    }
                    for (const Value &ed : prefix_edges(v, len, lo, hi)) edges.push_back(ed);
                }
                prefix_any.push_back(
                    {RDim::prefix, [filters](const Route &r) { return longest_filter_holds(filters, r); }, edges});
            }
            if (!prefix_any.empty()) {
                // Prefix lists, expanded lists and the term's route filters become one condition
                // that holds if one of them does, with the edges of them all. Without any of these
                // the term gets no prefix condition here and takes all prefixes.
                std::vector<Value> edges;
                for (const RouteCond &x : prefix_any) edges.insert(edges.end(), x.edges.begin(), x.edges.end());
                e.conds.push_back({RDim::prefix,
                                   [prefix_any](const Route &r) {
                                       return std::any_of(prefix_any.begin(), prefix_any.end(),
                                                          [&](const RouteCond &x) { return x.holds(r); });
                                   },
                                   edges});
            }
            l.entries.push_back(std::move(e));
        }
        // Runs when the entries are complete and in their final order, because it compares each
        // term with those before it.
        changes_tested_later(l);
        out.push_back(std::move(l));
    }
    return out;
}

/* One route filter "NET MODIFIER" on the route. */
inline bool filter_holds(const std::string &f, const Route &r) {
    const std::vector<std::string> w = route_verdicts::words_of(f);
    uint32_t v = 0;
    int len = 0;
    const auto p = route_verdicts::prefix_of(r.prefix);
    if (w.empty() || !p || !junos_prefix(w[0], v, len)) return false;
    if (p->length < len || !in_range(p->value, v, mask_of_length(len))) return false;
    const std::string how = w.size() > 1 ? w[1] : "exact";
    if (how == "exact") return p->length == len;
    if (how == "orlonger") return true;
    if (how == "longer") return p->length > len;
    if (how == "upto" && w.size() > 2) return p->length <= packet_verdicts::number_of(w[2].substr(1));
    if (how == "prefix-length-range" && w.size() > 2) {
        const std::size_t dash = w[2].find('-');
        return p->length >= packet_verdicts::number_of(w[2].substr(1, dash - 1)) &&
               p->length <= packet_verdicts::number_of(w[2].substr(dash + 2));
    }
    if (how == "through" && w.size() > 2) {
        uint32_t tv = 0;
        int tl = 0;
        return junos_prefix(w[2], tv, tl) && p->length <= tl && in_range(tv, p->value, mask_of_length(p->length));
    }
    return false;
}

/* Route filters of one term: the longest listed prefix that holds the route decides by its
 * modifier. */
inline bool longest_filter_holds(const std::vector<std::string> &filters, const Route &r) {
    const auto p = route_verdicts::prefix_of(r.prefix);
    if (!p) return false;
    int best = -1;
    bool held = false;
    for (const std::string &f : filters) {
        const std::vector<std::string> w = route_verdicts::words_of(f);
        uint32_t v = 0;
        int len = 0;
        // A filter takes part as soon as its network holds the route, whatever its modifier says.
        // Testing the modifier here would let a shorter filter win after a longer one had failed.
        if (w.empty() || !junos_prefix(w[0], v, len) || p->length < len || !in_range(p->value, v, mask_of_length(len))) continue;
        if (len > best) {
            best = len;
            held = filter_holds(f, r);
        } else if (len == best) {
            // Two filters on networks of the same length that both hold the route name the same
            // network, so they are alternatives: "exact" and "upto /24" on one network take what
            // either takes.
            held = held || filter_holds(f, r);
        }
    }
    return best >= 0 && held;
}

} // namespace parsed_verdicts
