/* Reading the JunOS "policy-options" community, as-path and damping paths into the policy IR
 * (policy_ir.h): "community NAME members V...", "as-path NAME REGEX", "damping NAME
 * half-life|reuse|suppress|max-suppress N". */
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/acl_ir.h"
#include "common/ir/config_ir.h"
#include "common/ir/policy_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::Words;
using Kind = PolicyListStatement::Kind;

/* "community NAME members V..." (a value with regular-expression characters makes the list
 * expanded); "invert-match" and the like build nothing. Members that are all route targets
 * ("target:A:B") or sites of origin ("origin:A:B") make an extended-community list; such members
 * beside standard ones are reported. */
const char *community(Words w, PolicyListStatement &st) {
    if (w.size() == 3) return nullptr; /* the community's block header: its members follow */
    if (w.size() < 5 || !iequals(w[3], "members")) return text::kNotModelled; /* "invert-match" ... */
    st.kind = Kind::junos_community;
    st.name = w[2];
    std::vector<std::string> rt, soo, extended; /* extended: as written */
    for (std::size_t i = 4; i < w.size(); ++i) {
        std::string_view v = w[i];
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.empty() || v == "[" || v == "]") continue;
        std::vector<std::string> &to = text::istarts_with(v, "target:") ? rt : text::istarts_with(v, "origin:") ? soo : st.values;
        to.emplace_back(&to == &st.values ? v : v.substr(7));
        if (&to != &st.values) extended.emplace_back(v);
    }
    const bool ext = st.values.empty() && !extended.empty();
    for (const std::string &v : ext ? extended : st.values)
        if (v.find_first_of("*^$.[]()|+?") != std::string::npos) st.expanded = true;
    if (st.expanded)
        for (const std::string &v : ext ? extended : st.values) st.text.append(st.text.empty() ? "" : " ").append(v);
    if (ext) {
        st.kind = Kind::ext_community;
        st.values = std::move(rt);
        st.soo = std::move(soo);
        return nullptr;
    }
    return extended.empty() ? nullptr
                            : "route targets and sites of origin beside standard members have no place in the model; not read";
}

/* "as-path NAME REGEX" (the expression may be quoted). */
const char *as_path(Words w, PolicyListStatement &st) {
    if (w.size() < 4) return "missing regular expression";
    std::string regexp = text::join(std::span<const std::string_view>(w), 3);
    if (regexp.size() >= 2 && regexp.front() == '"' && regexp.back() == '"') regexp = regexp.substr(1, regexp.size() - 2);
    st.kind = Kind::as_path;
    st.name = w[2];
    st.text = std::move(regexp);
    return nullptr;
}

/* "damping NAME FIELD N": the template exists once named, whatever follows. */
const char *damping(Words w, PolicyListStatement &st) {
    static constexpr std::string_view kFields[] = {"half-life", "reuse", "suppress", "max-suppress"};
    st.kind = Kind::junos_damping;
    st.name = w[2];
    if (w.size() < 4) return nullptr;
    for (int32_t f = 0; f < 4 && st.field < 0; ++f)
        if (iequals(w[3], kFields[f])) st.field = f;
    if (st.field < 0) return text::kNotModelled; /* "disable" */
    int32_t v = 0;
    if (w.size() < 5 || !text::number(w[4], 1, 20000, v)) return "expected a number";
    st.value = v;
    return nullptr;
}

/* ---- policy statements and firewall filters ---- */

using Line = JunosPolicyLine;
using Op = JunosPolicyLine::Op;

using text::Named;
constexpr Named kProtocols[] = {{"icmp", 1},   {"igmp", 2},  {"ipip", 4},  {"tcp", 6},    {"egp", 8},
                                {"udp", 17},   {"rsvp", 46}, {"gre", 47},  {"esp", 50},   {"ah", 51},
                                {"icmp6", 58}, {"ospf", 89}, {"pim", 103}, {"vrrp", 112}, {"sctp", 132}};
constexpr Named kIcmpTypes[] = {
    {"echo-reply", 0},           {"unreachable", 3},     {"source-quench", 4},  {"redirect", 5},           {"echo-request", 8},
    {"router-advertisement", 9}, {"router-solicit", 10}, {"time-exceeded", 11}, {"parameter-problem", 12}, {"timestamp", 13},
    {"timestamp-reply", 14},     {"info-request", 15},   {"info-reply", 16},    {"mask-request", 17},      {"mask-reply", 18}};
constexpr Named kPrecedences[] = {{"routine", 0},        {"priority", 1},     {"immediate", 2},        {"flash", 3},
                                  {"flash-override", 4}, {"critical-ecp", 5}, {"internet-control", 6}, {"net-control", 7}};

bool named_or_number(std::span<const Named> table, std::string_view word, int32_t &out, int64_t hi = 255) {
    return text::find_named(table, word, out) || text::number(word, 0, hi, out);
}

/* Words of a path value with the braces form's list brackets and quotes taken off. */
std::vector<std::string_view> values_of(Words w, std::size_t from) {
    std::vector<std::string_view> out;
    for (std::size_t i = from; i < w.size(); ++i) {
        std::string_view v = w[i];
        if (v == "[" || v == "]") continue;
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (!v.empty()) out.push_back(v);
    }
    return out;
}

std::string joined(Words v) {
    std::string text;
    for (std::string_view x : v) text.append(text.empty() ? "" : " ").append(x);
    return text;
}

/* The source a JunOS protocol name stands for when routes are redistributed from it. */
RedistSource redistributed_source(std::string_view protocol) {
    if (protocol == "direct") return RedistSource::connected;
    if (protocol == "static") return RedistSource::static_routes;
    if (protocol == "bgp") return RedistSource::bgp;
    if (protocol == "rip") return RedistSource::rip;
    if (protocol == "ospf") return RedistSource::ospf;
    if (protocol == "isis") return RedistSource::isis;
    return RedistSource::other;
}

/* A condition of a term the model has no place for: the whole term is left out (written without
 * the condition, it would match more than the device's term). */
const char *not_representable(Line &l, std::string_view what, Words v) {
    l.left_out = true;
    l.words.assign(what);
    if (!v.empty()) l.words.append(" ").append(joined(v));
    return kConditionLeftOut;
}

/* The JunOS BGP origins and their codes in the records. */
constexpr Named kOrigins[] = {{"igp", -2}, {"egp", 0}, {"incomplete", -1}};

/* A condition the policy records hold as a kind of its own: "next-hop A...", "origin X",
 * "policy P", "rib R", "family F", "color N", "level N...", "external [type N]",
 * "as-path-calc-length N equal". NULL when `what` is none of them (`taken` false), else the
 * term's fate: read, or left out with the reason. */
const char *policy_from_kind(Line &l, std::string_view what, Words v, bool &taken) {
    using K = RouteMapMatch::Kind;
    RouteMapMatch &m = l.match;
    taken = true;
    l.op = Op::match;
    const auto single_text = [&](K kind) -> const char * {
        if (v.size() != 1) return not_representable(l, what, v);
        m.kind = kind;
        m.text.assign(v[0]);
        return nullptr;
    };
    if (what == "next-hop") {
        /* addresses only: "self", "peer-address", "discard" or an IPv6 address match no
         * address the records hold */
        for (std::string_view a : v) {
            uint32_t address = 0;
            if (!parse_ipv4(a, address)) return not_representable(l, what, v);
            m.names.emplace_back(a);
        }
        m.kind = K::next_hop_address;
        return nullptr;
    }
    if (what == "origin") {
        if (v.size() != 1 || !text::find_named(kOrigins, v[0], m.value)) return not_representable(l, what, v);
        m.kind = K::origin;
        return nullptr;
    }
    if (what == "policy") {
        /* one policy's name; a policy expression ("(A && B)") has no place */
        if (v.size() == 1 && v[0].find_first_of("()&|!") != std::string_view::npos) return not_representable(l, what, v);
        return single_text(K::route_policy);
    }
    if (what == "rib") return single_text(K::rib);
    if (what == "family") return single_text(K::family);
    if (what == "color") {
        int64_t n = 0;
        if (v.size() != 1 || !text::parse_int(v[0], 0, 4294967295LL, n)) return not_representable(l, what, v);
        return single_text(K::color);
    }
    if (what == "level") {
        for (std::string_view x : v) {
            int32_t level = 0;
            if (!text::number(x, 1, 2, level)) return not_representable(l, what, v);
            m.levels.push_back(level);
        }
        m.kind = K::level;
        return nullptr;
    }
    if (what == "external") {
        /* "external": every OSPF external route (a route type); "external type 1|2" */
        if (v.empty()) {
            m.kind = K::route_type;
            m.route_types.push_back(RouteType::external);
            return nullptr;
        }
        if (v.size() != 2 || v[0] != "type" || !text::number(v[1], 1, 2, m.value)) return not_representable(l, what, v);
        m.kind = K::external;
        return nullptr;
    }
    if (what == "as-path-calc-length") {
        /* "as-path-calc-length N equal": the path's length; "orhigher", "orlower" have no place */
        if (v.size() != 2 || v[1] != "equal" || !text::number(v[0], 0, 1024, m.value)) return not_representable(l, what, v);
        m.kind = K::as_path_length;
        return nullptr;
    }
    taken = false;
    l.op = Op::none;
    return nullptr;
}

/* "route-filter PREFIX exact|orlonger|longer|upto /N|prefix-length-range /A-/B|through PREFIX
 * [ACTION...]": a destination match holding the filter and its match type as written. An action
 * of the filter's own ("exact next-hop self", "orlonger reject"), taken when the filter matches
 * in place of the term's, has no place: the term is left out. */
const char *route_filter(Line &l, std::string_view what, Words v) {
    Address prefix;
    std::string written;
    if (!text::parse_junos_prefix(v[0], prefix, written)) return "expected an IPv4 prefix";
    /* the match type and the one value some types take */
    static constexpr std::string_view kBare[] = {"exact", "orlonger", "longer"};
    static constexpr std::string_view kValued[] = {"upto", "prefix-length-range", "through"};
    std::size_t words = 1; /* the prefix alone matches it exactly */
    if (v.size() > 1 && std::find(std::begin(kBare), std::end(kBare), v[1]) != std::end(kBare)) words = 2;
    else if (v.size() > 2 && std::find(std::begin(kValued), std::end(kValued), v[1]) != std::end(kValued)) words = 3;
    if (v.size() > words) {
        /* a filter's own reject: what it rejected meets the terms after it */
        if (std::find(v.begin() + static_cast<std::ptrdiff_t>(words), v.end(), "reject") != v.end()) l.op = Op::reject;
        not_representable(l, what, v);
        l.words.append(": the route filter's own action has no place in the model");
        return kConditionLeftOut;
    }
    l.op = Op::route_filter;
    l.text = written;
    if (v.size() > 1) l.text.append(" ").append(joined(v.subspan(1)));
    return nullptr;
}

/* A policy condition ("from" or "to"). A condition without a value that is none of the kinds
 * ("aggregate-contributor", "multipath") has no place: its term is left out. */
const char *policy_from(Line &l, std::string_view what, Words v) {
    bool taken = false;
    if (const char *why = policy_from_kind(l, what, v, taken); taken) return why;
    if (v.empty()) return not_representable(l, what, v);
    std::vector<std::string_view> words;
    if (what == "protocol") words = {"source-protocol"};
    else if (what == "prefix-list") {
        words = {"ip", "address", "prefix-list"};
        words.insert(words.end(), v.begin(), v.end());
    } else if (what == "prefix-list-filter" && (v.size() == 1 || (v.size() == 2 && v[1] == "exact")))
        words = {"ip", "address", "prefix-list", v[0]};
    else if (what == "community") words = {"community"};
    else if (what == "as-path") words = {"as-path"};
    else if (what == "interface") words = {"interface"};
    else if (what == "metric" || what == "tag") words = {what};
    else if (what == "route-type" && v.size() == 1) words = {"route-type", v[0]};
    else if (what == "prefix-list-filter" && ((v.size() == 2 && (v[1] == "orlonger" || v[1] == "longer")) ||
                                              (v.size() == 3 && (v[1] == "upto" || v[1] == "prefix-length-range")))) {
        /* "prefix-list-filter LIST orlonger|longer|upto /N|prefix-length-range /A-/B": a route
         * filter of each prefix of the list with that modifier (the prefixes are filled in once
         * every list is read) */
        l.op = Op::route_filter;
        l.prefix_list.assign(v[0]);
        l.text = joined(v.subspan(1));
        return nullptr;
    } else if (what == "route-filter") {
        return route_filter(l, what, v);
    } else if (what == "route-filter-list" && v.size() == 1) {
        /* the list's entries as the term's route filters, once every list is read */
        l.op = Op::route_filter;
        l.route_filter_list.assign(v[0]);
        return nullptr;
    } else if (what == "packet-length" && v.size() == 1) {
        /* "packet-length N" (equal to N) or "packet-length MIN-MAX" */
        const std::string_view value = v[0];
        const std::size_t dash = value.find('-');
        if (!text::number(value.substr(0, dash), 0, INT32_MAX, l.low)) return "expected a length";
        if (dash != std::string_view::npos && (!text::number(value.substr(dash + 1), 0, INT32_MAX, l.high) || l.high < l.low))
            return "expected a length range";
        l.op = Op::packet_length;
        l.range = dash != std::string_view::npos;
        return nullptr;
    } else if (what == "neighbor" || what == "area") {
        l.op = what == "neighbor" ? Op::neighbor : Op::area;
        l.text = v[0];
        return v.size() > 1 ? not_representable(l, what, v) : nullptr;
    } else {
        /* "instance", "condition", "local-preference", "as-path-group" ...: the term would match
         * every route without it */
        return not_representable(l, what, v);
    }
    if (words.size() == 1)
        for (std::string_view x : v) words.emplace_back(x);
    l.op = Op::match;
    /* a condition not read whole leaves its term out: without it the term takes more routes */
    if (const char *why = route_map_match_read(words, l.match)) {
        l.match = RouteMapMatch{};
        l.op = Op::none;
        const char *left_out = not_representable(l, what, v);
        l.words.append(": ").append(why);
        return left_out;
    }
    /* "from community [ A "c one" ]": each community by its own name, a quoted one with its blanks
     * (the route carries any of them) */
    if (l.match.kind == RouteMapMatch::Kind::community) {
        l.match.text.clear();
        l.match.names.assign(v.begin(), v.end());
    }
    /* "from protocol P": the protocol the route comes from, which an export policy redistributes
     * ("to protocol P" is the one it is sent to) */
    if (l.match.kind == RouteMapMatch::Kind::source_protocol && l.direction == 1) {
        std::vector<std::string_view> protocols;
        text::split_words(l.match.text, protocols);
        for (std::string_view p : protocols)
            if (const RedistSource src = redistributed_source(p); src != RedistSource::other) l.sources.push_back(src);
    }
    return nullptr;
}

/* "metric N", "metric add N", "local-preference subtract N", "tag N". */
const char *set_number(Line &l, std::string_view what, Words v) {
    std::string value;
    const bool relative = (v[0] == "add" || v[0] == "subtract") && v.size() >= 2;
    if (v.size() > (relative ? 2U : 1U)) return "action not read"; /* "metric igp 10", "metric expression ..." */
    if (relative) value = std::string(v[0] == "add" ? "+" : "-") + std::string(v[1]);
    else value = std::string(v[0]);
    const std::string_view digits =
        value.front() == '+' || value.front() == '-' ? std::string_view(value).substr(1) : std::string_view(value);
    int64_t n = 0;
    if (!text::parse_int(digits, 0, INT32_MAX, n))
        return text::parse_int(digits, 0, 4294967295LL, n) ? kRouteMapValueAboveInt32 : "expected a number";
    l.op = Op::set;
    const std::string_view words[] = {what, value};
    return route_map_set_read(words, l.set);
}

/* An "accept", "reject" or "next" the reader does not take (with words it does not know): without
 * it the term would accept, reject or go on where the device's does otherwise, so the term is
 * left out. */
const char *action_left_out(Line &l, std::string_view what, Words v) {
    not_representable(l, what, v);
    return kActionLeftOut;
}

/* Another action the model has no place for ("tag2", "priority", "as-path-expand",
 * "install-nexthop", "trace" ...): it changes the route, or what the device does with it, and
 * never its fate, so it is reported and the term kept with its accept or reject (unless a later
 * term matches what it changes: unplaced_actions_settle). */
const char *action_unplaced(Line &l, std::string_view what, Words v) {
    l.words = std::string(what) + (v.empty() ? "" : " ") + joined(v);
    return text::kNotModelled;
}

/* A policy action ("then"). An action that decides the route's fate is read whole or leaves its
 * term out; one that does not is read, or reported with the term kept. */
const char *policy_then(Line &l, std::string_view what, Words v) {
    if ((what == "accept" || what == "reject") && v.empty()) l.op = what == "accept" ? Op::accept : Op::reject;
    else if (what == "next" && v.size() == 1 && (v[0] == "policy" || v[0] == "term"))
        l.op = v[0] == "policy" ? Op::next_policy : Op::next_term;
    else if (what == "load-balance" || what == "default-action") {
        /* "load-balance per-packet|consistent-hash|random": how the forwarding table spreads a
         * route's next hops; "default-action accept|reject": the end of the policy chain, past
         * every policy, which no policy record holds. Neither decides this term's verdict. */
        l.words = std::string(what) + (v.empty() ? "" : " ") + joined(v);
        return text::kNotModelled;
    } else if (what == "external" && v.size() == 2 && v[0] == "type" && (v[1] == "1" || v[1] == "2")) {
        /* "external { type 1|2; }": the OSPF external metric type of the routes exported */
        l.op = Op::set;
        const std::string_view words[] = {"metric-type", v[1] == "1" ? "type-1" : "type-2"};
        return route_map_set_read(words, l.set);
    } else if (what == "accept" || what == "reject" || what == "next") return action_left_out(l, what, v);
    else if (v.empty()) return action_unplaced(l, what, v);
    else if (v.size() > 1 && (what == "next-hop" || what == "origin" || what == "damping" || what == "preference"))
        return "action not read"; /* one value each: a value not read changes the route otherwise */
    else if (what == "local-preference" || what == "metric" || what == "tag") return set_number(l, what, v);
    else if (what == "preference") {
        if (!text::number(v[0], 0, INT32_MAX, l.value)) {
            int64_t n = 0;
            return text::parse_int(v[0], 0, 4294967295LL, n) ? kRouteMapValueAboveInt32 : "expected a number";
        }
        l.op = Op::preference;
    } else if (what == "community") {
        /* "community add|set|delete NAME": the community's name as the value written */
        if (v.size() < 2) return "expected add, set or delete and a community name";
        if (v.size() > 2) return "action not read"; /* several names at once */
        std::vector<std::string_view> words = {"community", v[1]};
        if (v[0] == "add") words.emplace_back("additive");
        else if (v[0] != "set" && v[0] != "delete") return "expected add, set or delete";
        l.op = Op::community_set;
        l.negated = v[0] == "delete";
        l.text.assign(v[1]); /* the community's name, which the file must define */
        return route_map_set_read(words, l.set);
    } else if (what == "next-hop") {
        l.op = Op::set;
        const std::string_view words[] = {"ip", "next-hop", v[0]};
        return route_map_set_read(words, l.set);
    } else if (what == "as-path-prepend") {
        std::vector<std::string_view> words = {"as-path", "prepend"};
        for (std::string_view x : v) {
            std::vector<std::string_view> parts;
            text::split_words(text::unquote(x), parts); /* "65000 65000": one quoted path */
            for (std::string_view p : parts) words.emplace_back(p);
        }
        l.op = Op::set;
        return route_map_set_read(words, l.set);
    } else if (what == "origin") {
        l.op = Op::set;
        const std::string_view words[] = {"origin", v[0]};
        return route_map_set_read(words, l.set);
    } else if (what == "damping") {
        /* "then damping NAME": the parameters of "policy-options damping NAME" */
        l.op = Op::damping;
        l.text = v[0];
    } else return action_unplaced(l, what, v);
    return nullptr;
}

/* "policy-statement P [term T] [from|to|then ...]" (P at w[i]): a condition or action of a term,
 * or the policy or term alone (its block header). A `header` opens a block ("from {",
 * "external {"): the statements inside say what it holds. A condition not read whole leaves its
 * term out, as one the model has no place for. */
void policy(Words w, std::size_t i, Line &l, bool header) {
    l.kind = Line::Kind::policy_term;
    l.name = w[i];
    std::size_t k = i + 1;
    if (k < w.size() && w[k] == "term" && k + 1 < w.size()) {
        l.term = w[k + 1];
        k += 2;
    } else if (k >= w.size()) {
        l.kind = Line::Kind::policy;
    }
    l.where = text::join_quoted(w.first(std::min(w.size(), k + 2)), 0);
    if (k >= w.size()) return;
    const std::string_view part = w[k];
    if (part != "from" && part != "to" && part != "then") {
        if (header) return;                              /* "term T {" and the like */
        if (l.term.empty()) l.kind = Line::Kind::policy; /* a setting of the policy, not of a term */
        l.reason = text::kNotModelled;                   /* "description", "dynamic-db", "defaults" ... */
        return;
    }
    if (k + 1 >= w.size() || header) return; /* "from", "to" or "then" opening its block, or a block inside */
    const std::vector<std::string_view> v = values_of(w, k + 2);
    l.direction = part == "from" ? 1 : 2;
    l.keyword.assign(w[k + 1]);
    if (part == "then") {
        l.reason = policy_then(l, w[k + 1], v);
        /* an action not read (one the model has no place for, a value not read): the route the
         * term passes on lacks what it changes; "load-balance" and "default-action" change none */
        l.unplaced = l.reason != nullptr && !l.left_out && l.keyword != "load-balance" && l.keyword != "default-action";
        if (!l.unplaced) l.keyword.clear();
        return;
    }
    l.reason = policy_from(l, w[k + 1], v);
    if (l.reason != nullptr && !l.left_out) {
        /* a malformed condition ("route-filter 2001:db8::/32 exact", "packet-length x") */
        std::string why = l.reason;
        not_representable(l, w[k + 1], v);
        l.words.append(": ").append(why);
        l.reason = kConditionLeftOut;
        l.op = Op::none;
    }
}

/* JunOS names of ICMP codes (of the types that have them). */
constexpr Named kIcmpCodes[] = {{"network-unreachable", 0},
                                {"host-unreachable", 1},
                                {"protocol-unreachable", 2},
                                {"port-unreachable", 3},
                                {"fragmentation-needed", 4},
                                {"source-route-failed", 5},
                                {"destination-network-unknown", 6},
                                {"destination-host-unknown", 7},
                                {"source-host-isolated", 8},
                                {"destination-network-prohibited", 9},
                                {"destination-host-prohibited", 10},
                                {"network-unreachable-for-tos", 11},
                                {"host-unreachable-for-tos", 12},
                                {"communication-prohibited-by-filtering", 13},
                                {"host-precedence-violation", 14},
                                {"precedence-cutoff-in-effect", 15},
                                {"redirect-for-network", 0},
                                {"redirect-for-host", 1},
                                {"redirect-for-tos-and-net", 2},
                                {"redirect-for-tos-and-host", 3},
                                {"ttl-eq-zero-during-transit", 0},
                                {"ttl-eq-zero-during-reassembly", 1},
                                {"ip-header-bad", 0},
                                {"required-option-missing", 1}};

/* The number conditions of a filter term: their match kinds, the largest value of each, and the
 * names their values may take. */
struct IntCondition {
    std::string_view name;
    int32_t code, max;
    std::span<const Named> names;
};
constexpr IntCondition kIntConditions[] = {
    {"protocol", kFwProtocol, 255, kProtocols},       {"icmp-type", kFwIcmpType, 255, kIcmpTypes},
    {"icmp-code", kFwIcmpCode, 255, kIcmpCodes},      {"precedence", kFwPrecedence, 7, kPrecedences},
    {"fragment-offset", kFwFragmentOffset, 8191, {}}, {"ip-protocol", kFwProtocol, 255, kProtocols},
};

/* At most this many values are written for one condition; a range of more is written as the
 * values it leaves out when those are few (fragment offsets 1-8191: not 0), else the term is
 * left out. */
constexpr int32_t kMaxConditionValues = 32;

/* "protocol|icmp-type|icmp-code|precedence|fragment-offset[-except] V...": each value a number,
 * a name or a range "A-B". NULL when read, else the reason. */
const char *int_condition(Line &l, const IntCondition &c, bool except, std::string_view what, Words v) {
    std::vector<bool> in(static_cast<std::size_t>(c.max) + 1, false);
    std::vector<int32_t> order; /* each value once, in the order written */
    for (std::string_view x : v) {
        int32_t lo = 0, hi = 0;
        const std::size_t dash = x.find('-');
        if (named_or_number(c.names, x, lo, c.max)) {
            hi = lo;
        } else if (dash != std::string_view::npos && dash > 0 && text::number(x.substr(0, dash), 0, c.max, lo) &&
                   text::number(x.substr(dash + 1), 0, c.max, hi) && lo <= hi) {
        } else {
            return not_representable(l, what, v);
        }
        for (int32_t n = lo; n <= hi; ++n)
            if (!in[static_cast<std::size_t>(n)]) {
                in[static_cast<std::size_t>(n)] = true;
                order.push_back(n);
            }
    }
    const auto count = static_cast<int32_t>(order.size());
    const int32_t all = c.max + 1;
    /* the values themselves, or those left out with the opposite condition */
    const bool flip = count > kMaxConditionValues;
    if (flip && all - count > kMaxConditionValues) return not_representable(l, what, v);
    l.op = Op::fw_ints;
    l.code = c.code;
    l.negated = except != flip;
    if (!flip) l.ints = std::move(order);
    else
        for (int32_t n = 0; n < all; ++n)
            if (!in[static_cast<std::size_t>(n)]) l.ints.push_back(n);
    if (l.ints.empty()) {
        /* every value: a condition that holds for every packet (or, negated, for none) */
        if (l.negated) return not_representable(l, what, v);
        l.op = Op::none;
    }
    return nullptr;
}

/* "address|source-address|destination-address A [except]" (`code` the condition): "A/LEN", a
 * bare address (a host) or "A/M" with a dotted mask. */
const char *filter_address(Line &l, int32_t code, std::string_view what, Words v) {
    /* "A/LEN" or a bare address (a host), "except" after it */
    Address prefix;
    uint32_t host = 0, mask = 0;
    const bool ipv6 = v[0].find(':') != std::string_view::npos;
    const std::size_t slash = v[0].find('/');
    if (slash != std::string_view::npos && parse_ipv4(v[0].substr(0, slash), host) && parse_ipv4(v[0].substr(slash + 1), mask)) {
        /* "A/M", the mask dotted: a prefix when its ones are contiguous */
        if (mask != 0 && (~mask & (~mask + 1)) != 0) {
            l.left_out = true;
            l.words = std::string(what) + " " + joined(v);
            return kNonContiguousMaskLeftOut;
        }
        l.op = Op::fw_address;
        l.code = code;
        l.text = std::string(v[0].substr(0, slash)) + "/" + std::to_string(__builtin_popcount(mask));
        l.negated = v.size() > 1;
        return v.size() > 2 || (v.size() == 2 && v[1] != "except") ? not_representable(l, what, v) : nullptr;
    }
    if (!text::parse_prefix(v[0], prefix) && !parse_ipv4(v[0], host) && !ipv6) return "expected an address prefix";
    if (v.size() > 2 || (v.size() == 2 && v[1] != "except")) return not_representable(l, what, v);
    l.op = Op::fw_address;
    l.code = code;
    l.text = v[0];
    if (!ipv6 && v[0].find('/') == std::string_view::npos) l.text.append("/32");
    l.negated = v.size() > 1;
    return nullptr;
}

/* A filter condition ("from"); `header`: the braces form's block ("source-address {") whose
 * values follow as statements of their own. */
const char *filter_from(Line &l, std::string_view what, Words v, bool header) {
    if (what == "tcp-established" || what == "tcp-initial" || what == "first-fragment" || what == "is-fragment") {
        l.op = Op::fw_single;
        l.code = what.rfind("tcp", 0) == 0 ? kFwTcpFlags : kFwFragmentFlags;
        l.text = what;
        return v.empty() ? nullptr : not_representable(l, what, v);
    }
    if (header && v.empty()) return nullptr;
    /* a condition without its value matches as nothing the model holds: never read as none */
    if (v.empty()) return not_representable(l, what, v);
    static constexpr Named kAddresses[] = {
        {"address", kFwAddress}, {"source-address", kFwSourceAddress}, {"destination-address", kFwDestAddress}};
    for (const Named &a : kAddresses)
        if (what == a.name) return filter_address(l, a.value, what, v);
    /* text conditions, and their "-except" forms ("destination-port-except 22"); a prefix list
     * takes "except" after its name */
    static constexpr Named kTexts[] = {{"port", kFwPort},
                                       {"source-port", kFwSourcePort},
                                       {"destination-port", kFwDestPort},
                                       {"dscp", kFwDscp},
                                       {"prefix-list", kFwPrefixList},
                                       {"source-prefix-list", kFwSourcePrefixList},
                                       {"destination-prefix-list", kFwDestPrefixList}};
    const bool except = what.ends_with("-except");
    const std::string_view base = except ? what.substr(0, what.size() - 7) : what;
    for (const Named &a : kTexts)
        if (base == a.name) {
            const bool prefix_list = a.value == kFwPrefixList || a.value == kFwSourcePrefixList || a.value == kFwDestPrefixList;
            l.op = Op::fw_texts;
            l.code = a.value;
            l.negated = except;
            for (std::size_t k = 0; k < v.size(); ++k) {
                if (prefix_list && k == 1 && v[k] == "except" && !except) {
                    l.negated = true;
                    continue;
                }
                if (prefix_list && k > 0) return not_representable(l, what, v);
                l.texts.emplace_back(v[k]);
            }
            return nullptr;
        }
    if (what == "tcp-flags" || what == "fragment-flags" || what == "ip-options") {
        l.op = Op::fw_single;
        l.code = what == "tcp-flags" ? kFwTcpFlags : what == "fragment-flags" ? kFwFragmentFlags : kFwIpOptions;
        l.text = joined(v);
        return nullptr;
    }
    for (const IntCondition &c : kIntConditions)
        if (base == c.name) return int_condition(l, c, except, what, v);
    /* "packet-length", "ttl", "interface", "forwarding-class", "source-class", "hop-limit" ...:
     * conditions the model has no place for */
    return not_representable(l, what, v);
}

/* Filter-term action modifiers that leave the packet's fate to the term's other actions. */
bool verdict_neutral(std::string_view what) {
    static constexpr std::string_view kNeutral[] = {"three-color-policer", "hierarchical-policer",
                                                    "port-mirror",         "port-mirror-instance",
                                                    "service-accounting",  "service-filter-hit",
                                                    "packet-mode",         "dont-fragment",
                                                    "traffic-class",       "dscp",
                                                    "prefix-action",       "analyzer",
                                                    "virtual-channel",     "policy-map"};
    return std::find(std::begin(kNeutral), std::end(kNeutral), what) != std::end(kNeutral);
}

/* A filter action ("then"); `header` as for filter_from. An action that decides the packet's
 * fate is read whole or leaves its term out; one that decides nothing of it (a counter, a log)
 * is read or reported with the term kept. */
const char *filter_then(Line &l, std::string_view what, Words v, bool header) {
    /* the packet's fate, with nothing after it: "accept", "discard", "next term" */
    const auto fate = [&](Op op, std::size_t words) -> const char * {
        if (v.size() != words) return action_left_out(l, what, v);
        l.op = op;
        return nullptr;
    };
    if (what == "accept") return fate(Op::accept, 0);
    if (what == "discard") return fate(Op::discard, 0);
    if (what == "next" && !v.empty() && v[0] == "term") return fate(Op::next_term, 1);
    if (what == "reject") {
        l.op = Op::reject;
        /* "reject MESSAGE": the ICMP message (or TCP reset) sent has no place */
        if (!v.empty()) return "a reject's message has no place in the model; the reject is read";
    } else if (what == "log" || what == "syslog" || what == "sample") {
        l.op = Op::modifier;
        l.code = what == "log" ? kModLog : what == "syslog" ? kModSyslog : kModSample;
        if (!v.empty()) return "action not read";
    } else if (verdict_neutral(what)) {
        /* an action modifier that changes nothing of what becomes of the packet ("port-mirror",
         * "three-color-policer P" ...): the term is read without it */
        return v.empty() ? nullptr : "action not read";
    } else if (header && v.empty() &&
               (what == "count" || what == "policer" || what == "forwarding-class" || what == "ipsec-sa" ||
                what == "loss-priority")) {
        return nullptr; /* a block header */
    } else if (v.size() == 1 && (what == "count" || what == "policer" || what == "forwarding-class" || what == "ipsec-sa")) {
        l.op = Op::modifier;
        l.code = what == "count"      ? kModCount
                 : what == "policer"  ? kModPolicer
                 : what == "ipsec-sa" ? kModIpsecSa
                                      : kModForwardingClass;
        l.text = v[0];
    } else if (what == "count" || what == "forwarding-class") {
        return "action not read"; /* without its one name: it changes nothing the term decides */
    } else if (what == "loss-priority") {
        if (v.size() != 1) return "action not read";
        /* the model holds low and high only */
        if (v[0] == "medium-low" || v[0] == "medium-high") return "a medium loss priority has no place in the model; not read";
        if (v[0] != "low" && v[0] != "high") return "expected low or high";
        l.op = Op::loss_priority;
        l.value = v[0] == "low" ? kLossPriorityLow : kLossPriorityHigh;
    } else {
        /* "routing-instance R" (filter-based forwarding), "next-ip A", "next-interface I",
         * "topology T", a policer or security association without its one name ...: an action
         * that decides what becomes of the packet and has no place in the model; without it the
         * term would accept */
        return action_left_out(l, what, v);
    }
    return nullptr;
}

/* "filter F [term T from|then WHAT VALUES]" (F at w[i]); the filter alone when no term follows.
 * `header`: the line opens a block. False when the line is nothing to build. */
bool filter(Words w, std::size_t i, Line &l, bool header) {
    l.name = w[i];
    if (i + 1 >= w.size()) {
        l.kind = Line::Kind::filter;
        return true;
    }
    if (w[i + 1] != "term") {
        /* "interface-specific", "accounting-profile", "physical-interface-filter" ... */
        l.kind = Line::Kind::filter;
        l.reason = text::kNotModelled;
        l.where = text::join_quoted(w.first(i + 2), 0);
        return true;
    }
    if (i + 2 >= w.size()) return false;
    l.kind = Line::Kind::filter_term;
    l.term = w[i + 2];
    const std::size_t k = i + 3;
    l.where = text::join_quoted(w.first(std::min(w.size(), k + 2)), 0);
    if (k >= w.size()) return true; /* the term's block header */
    if (w[k] != "from" && w[k] != "then") {
        /* "term T filter F" (the term evaluates another filter) and the like: the term would
         * accept without it */
        l.reason = action_left_out(l, w[k], values_of(w, k + 1));
        return true;
    }
    if (k + 1 >= w.size()) {
        /* "from" or "then" opening its block; alone, a condition or action without its words */
        if (!header) l.reason = w[k] == "from" ? not_representable(l, w[k], {}) : action_left_out(l, w[k], {});
        return true;
    }
    const std::vector<std::string_view> v = values_of(w, k + 2);
    if (w[k] == "from") {
        l.reason = filter_from(l, w[k + 1], v, header);
        /* a condition that cannot be read leaves its term out too: never a term without it */
        if (l.reason != nullptr && !l.left_out) {
            l.left_out = true;
            l.words = joined(w.subspan(k + 1));
        }
    } else {
        l.reason = filter_then(l, w[k + 1], v, header);
    }
    return true;
}

} // namespace

std::vector<PolicyListStatement> policy_lists_read_junos(const std::vector<KeptLine> &lines) {
    std::vector<PolicyListStatement> out;
    std::vector<std::string_view> w;
    for (const KeptLine &l : lines) {
        if (l.text.rfind("policy-options", 0) != 0) continue;
        text::kept_words(l, w);
        if (w.size() < 3) continue;
        PolicyListStatement st;
        st.line = l.line;
        const char *reason = nullptr;
        if (iequals(w[1], "community")) reason = community(w, st);
        else if (iequals(w[1], "as-path")) reason = as_path(w, st);
        else if (iequals(w[1], "damping")) reason = damping(w, st);
        if (reason != nullptr) {
            st.reason = reason;
            st.where = rtrrec::leading_words(w, 3);
        }
        /* what the policy-list builder makes records of, or the reason it posts */
        if (st.kind != Kind::none || st.reason != nullptr) {
            ledger::read(st.line);
            out.push_back(std::move(st));
        }
    }
    return out;
}

} // namespace rtrcfg

namespace rtrcfg {

namespace {

/* The prefix lists of the policy lines ("policy-options prefix-list NAME PREFIX", the parser's
 * expansion of an "apply-path" among them): each list's IPv4 prefixes as written, whether it
 * holds prefixes of another family, and whether every entry was read (a list whose
 * "apply-path" the parser could not expand keeps that statement, which is no prefix). */
struct ListPrefixes {
    std::vector<std::string> written;
    std::vector<Address> prefixes; /* the same, masked to their lengths */
    bool other_family = false;
    bool readable = true;
};
using ListsByName = std::unordered_map<std::string, ListPrefixes>;

ListsByName prefix_lists_of(const std::vector<KeptLine> &lines) {
    ListsByName lists;
    std::vector<std::string_view> w;
    for (const KeptLine &kl : lines) {
        text::kept_words(kl, w);
        if (w.size() < 3 || w[0] != "policy-options" || w[1] != "prefix-list") continue;
        ListPrefixes &list = lists[std::string(w[2])];
        Address prefix;
        std::string written;
        if (w.size() == 4 && text::parse_junos_prefix(w[3], prefix, written)) {
            list.written.push_back(std::move(written));
            list.prefixes.push_back(Address{prefix.value & prefix.mask, prefix.mask});
        } else if (w.size() == 4 && w[3].find(':') != std::string_view::npos) {
            list.other_family = true;
        } else if (w.size() > 3) {
            list.readable = false;
        }
    }
    return lists;
}

/* The route filters of each "prefix-list-filter LIST MODIFIER": "PREFIX MODIFIER" for each IPv4
 * prefix of the list. A list that is not configured, is empty, holds IPv6 prefixes or could not
 * be read leaves its term out: matching no prefix or another family's, the term cannot be
 * written as the device's. */
void prefix_list_filters_fill(const ListsByName &lists, std::vector<JunosPolicyLine> &out) {
    for (JunosPolicyLine &l : out) {
        if (l.prefix_list.empty() || l.reason != nullptr) continue;
        const auto it = lists.find(l.prefix_list);
        if (it == lists.end() || !it->second.readable || it->second.other_family || it->second.written.empty()) {
            l.left_out = true;
            l.words = "prefix-list-filter " + l.prefix_list + " " + l.text;
            l.reason = kConditionLeftOut;
            continue;
        }
        for (const std::string &prefix : it->second.written) l.texts.push_back(prefix + " " + l.text);
    }
}

/* ---- the address fields of filter terms ---- */

/* Which packet address a filter condition tests: the source, the destination, or either. The
 * addresses and prefix lists of one field ("source-address" and "source-prefix-list") make one
 * list on the device. */
enum class AddressField : uint8_t { none, source, destination, either };

AddressField address_field(int32_t code) {
    switch (code) {
    case kFwSourceAddress:
    case kFwSourcePrefixList:
        return AddressField::source;
    case kFwDestAddress:
    case kFwDestPrefixList:
        return AddressField::destination;
    case kFwAddress:
    case kFwPrefixList:
        return AddressField::either;
    default:
        return AddressField::none;
    }
}

/* The address condition of a field: its addresses rows hold. */
int32_t address_code(AddressField f) {
    return f == AddressField::source ? kFwSourceAddress : f == AddressField::destination ? kFwDestAddress : kFwAddress;
}

std::string prefix_text(const Address &a) {
    char dotted[16];
    format_ipv4(a.value, dotted);
    return std::string(dotted) + "/" + std::to_string(__builtin_popcount(a.mask));
}

/* The keyword a line of a field was written with, for a report. */
std::string_view field_keyword(int32_t code) {
    switch (code) {
    case kFwSourceAddress:
        return "source-address";
    case kFwDestAddress:
        return "destination-address";
    case kFwAddress:
        return "address";
    case kFwSourcePrefixList:
        return "source-prefix-list";
    case kFwDestPrefixList:
        return "destination-prefix-list";
    default:
        return "prefix-list";
    }
}

/* Leaves the term of `l` out, `l` the line whose words say why. */
void field_left_out(JunosPolicyLine &l, const char *reason, std::string words) {
    l.left_out = true;
    l.reason = reason;
    l.words = std::move(words);
}

/* Why a field without a positive IPv4 prefix matches no packet: its positive prefix lists
 * (`empty_lists`) hold no entry, or every entry is an except. */
std::string nothing_matches_words(const JunosPolicyLine &first, const std::string &empty_lists, bool any_except) {
    const std::string keyword(field_keyword(first.code));
    if (!any_except && !empty_lists.empty())
        return keyword + " " + empty_lists + ": the prefix list" +
               (empty_lists.find(' ') != std::string::npos ? "s hold" : " holds") + " no entry";
    return keyword + ": every entry is an except, and the list ends in 0.0.0.0/0 except";
}

/* One field of a filter term: its lines (addresses, each maybe "except"; prefix lists, each
 * maybe "except"), in file order. JunOS matches the field's address against all of them as one
 * list, the longest prefix holding it deciding, and a list ends in an implicit "0.0.0.0/0
 * except". The model's rows say it otherwise: the field's positive rows are alternatives
 * ("Equals" addresses, "Prefix List" names), its "Not Equals" rows must all hold. The two agree
 * when no positive prefix lies inside an except prefix (an explicit "0.0.0.0/0 except" is the
 * implicit one, and goes); then each except prefix list is written as its prefixes, "Not
 * Equals". Otherwise the term is left out: when a positive prefix lies inside an except one (the
 * longest match has no rows), when the field has no positive IPv4 prefix (it matches nothing),
 * when "address" or "prefix-list" (either address of the packet) has an except (the device tests
 * each address apart, the rows both together), or when a prefix list is not defined or not read.
 */
void address_field_settle(const ListsByName &lists, std::vector<JunosPolicyLine *> &field) {
    const AddressField kind = address_field(field.front()->code);
    struct Entry {
        Address prefix;
        JunosPolicyLine *line;
    };
    std::vector<Entry> positives, excepts;
    bool other_family = false; /* a positive address of another family */
    std::string empty_lists;   /* the positive prefix lists that hold no entry */
    for (JunosPolicyLine *l : field) {
        const bool list = l->op == JunosPolicyLine::Op::fw_texts;
        if (!list) {
            Address a;
            if (l->text.find(':') != std::string::npos || !text::parse_prefix(l->text, a)) {
                other_family = other_family || !l->negated;
                continue;
            }
            a.value &= a.mask;
            (l->negated ? excepts : positives).push_back(Entry{a, l});
            continue;
        }
        const std::string &name = l->texts.front();
        const auto it = lists.find(name);
        const std::string words = std::string(field_keyword(l->code)) + " " + name + (l->negated ? " except" : "");
        if (it == lists.end())
            return field_left_out(*l, kConditionLeftOut, words + ": the prefix list is not defined in the file");
        if (!it->second.readable)
            return field_left_out(*l, kConditionLeftOut, words + ": the prefix list's apply-path is not read");
        for (const Address &a : it->second.prefixes) (l->negated ? excepts : positives).push_back(Entry{a, l});
        if (it->second.prefixes.empty() && !l->negated) empty_lists.append(empty_lists.empty() ? "" : " ").append(name);
    }
    const bool any_except = !excepts.empty();
    /* the implicit end of every list, when written out */
    std::erase_if(excepts, [](const Entry &e) { return e.prefix.mask == 0; });
    JunosPolicyLine &first = *field.front();
    if (positives.empty()) {
        if (other_family) return; /* written as read: no IPv4 packet matches it either way */
        return field_left_out(first, kMatchesNothingLeftOut, nothing_matches_words(first, empty_lists, any_except));
    }
    if (kind == AddressField::either && !excepts.empty()) {
        JunosPolicyLine &l = *excepts.front().line;
        const std::string what = l.op == JunosPolicyLine::Op::fw_texts ? l.texts.front() : prefix_text(excepts.front().prefix);
        return field_left_out(l, kConditionLeftOut,
                              std::string(field_keyword(l.code)) + " " + what +
                                  " except: the device tests the source and the destination apart");
    }
    /* a positive prefix inside an except one: each positive looks its shorter prefixes up among
     * the excepts (at most 33 lookups each, whatever the lists' lengths) */
    std::unordered_map<uint64_t, const Entry *> by_prefix;
    const auto key = [](const Address &a) { return (static_cast<uint64_t>(a.mask) << 32) | a.value; };
    for (const Entry &e : excepts) by_prefix.try_emplace(key(e.prefix), &e);
    for (const Entry &p : positives)
        for (int len = 0; len <= __builtin_popcount(p.prefix.mask); ++len) {
            const uint32_t mask = prefix_mask(len);
            const auto it = by_prefix.find(key(Address{p.prefix.value & mask, mask}));
            if (it != by_prefix.end())
                return field_left_out(*it->second->line, kConditionLeftOut,
                                      prefix_text(p.prefix) + " inside " + prefix_text(it->second->prefix) +
                                          " except: the longest match has no place in the model");
        }
    /* the except prefix lists as their prefixes; an explicit 0.0.0.0/0 except holds nothing */
    for (JunosPolicyLine *l : field) {
        if (!l->negated) continue;
        if (l->op == JunosPolicyLine::Op::fw_texts) {
            l->op = JunosPolicyLine::Op::fw_address;
            l->code = address_code(kind);
            l->texts.clear();
            for (const Entry &e : excepts)
                if (e.line == l) l->texts.push_back(prefix_text(e.prefix));
        } else if (std::none_of(excepts.begin(), excepts.end(), [l](const Entry &e) { return e.line == l; })) {
            l->texts.clear();
        } else {
            continue;
        }
        if (l->texts.empty()) l->op = JunosPolicyLine::Op::none;
    }
}

/* Settles the address fields of every filter term (address_field_settle). */
void filter_address_fields_settle(const ListsByName &lists, std::vector<JunosPolicyLine> &out) {
    /* a term already left out is left alone: its fields decide nothing */
    const auto term_key = [](const JunosPolicyLine &l) { return l.name + '\0' + l.term; };
    std::unordered_set<std::string> left_out;
    for (const JunosPolicyLine &l : out)
        if (l.kind == JunosPolicyLine::Kind::filter_term && l.left_out) left_out.insert(term_key(l));
    std::unordered_map<std::string, std::vector<JunosPolicyLine *>> fields;
    std::vector<std::vector<JunosPolicyLine *> *> order;
    for (JunosPolicyLine &l : out) {
        if (l.kind != JunosPolicyLine::Kind::filter_term || left_out.contains(term_key(l))) continue;
        if (l.op != JunosPolicyLine::Op::fw_address && l.op != JunosPolicyLine::Op::fw_texts) continue;
        const AddressField f = address_field(l.code);
        if (f == AddressField::none) continue;
        auto [it, added] = fields.try_emplace(term_key(l) + '\0' + static_cast<char>('0' + static_cast<int>(f)));
        if (added) order.push_back(&it->second);
        it->second.push_back(&l);
    }
    for (std::vector<JunosPolicyLine *> *field : order) address_field_settle(lists, *field);
}

/* ---- the route filters of policy terms ---- */

/* The prefix lengths a route filter ("PREFIX TYPE [VALUE]", as held) takes of the routes inside
 * its prefix: bit N set for length N. `exact_set` false for a type whose routes are no set of
 * lengths ("through": the prefixes on a path). */
uint64_t filter_lengths(const std::string &filter, Address &prefix, bool &exact_set) {
    std::vector<std::string_view> w;
    text::split_words(filter, w);
    std::string written;
    exact_set = true;
    if (w.empty() || !text::parse_junos_prefix(w[0], prefix, written)) {
        exact_set = false;
        return 0;
    }
    prefix.value &= prefix.mask;
    const int len = __builtin_popcount(prefix.mask);
    const auto span = [len](int lo, int hi) {
        uint64_t bits = 0;
        for (int n = std::max(lo, len); n <= std::min(hi, 32); ++n) bits |= uint64_t{1} << n;
        return bits;
    };
    const std::string_view how = w.size() > 1 ? w[1] : "exact";
    int32_t lo = 0, hi = 0;
    if (how == "exact") return span(len, len);
    if (how == "orlonger") return span(len, 32);
    if (how == "longer") return span(len + 1, 32);
    if (how == "upto" && w.size() == 3 && w[2].starts_with("/") && text::number(w[2].substr(1), 0, 32, hi)) return span(len, hi);
    const std::size_t dash = w.size() == 3 ? w[2].find("-/") : std::string_view::npos;
    if (how == "prefix-length-range" && dash != std::string_view::npos && w[2].starts_with("/") &&
        text::number(w[2].substr(1, dash - 1), 0, 32, lo) && text::number(w[2].substr(dash + 2), 0, 32, hi))
        return span(lo, hi);
    exact_set = false;
    return 0;
}

/* The route filters of one policy term. JunOS matches a route against them as one list: the
 * longest listed prefix that holds the route's prefix decides, by its own match type (a shorter
 * filter that would take the route is not tried). The model's rows of the term are alternatives,
 * any one taking the route. The two agree unless a filter lies inside a shorter one that takes
 * routes of a length the longer refuses; then the term is left out. Filters of one prefix are
 * alternatives on the device too. */
void route_filters_settle(const std::vector<JunosPolicyLine *> &filters) {
    struct Group {
        Address prefix;
        uint64_t lengths = 0;
        bool exact_set = true;
        JunosPolicyLine *line = nullptr; /* the first filter of the prefix */
    };
    std::unordered_map<uint64_t, Group> groups;
    std::vector<uint64_t> order;
    const auto key = [](const Address &a) { return (static_cast<uint64_t>(a.mask) << 32) | a.value; };
    for (JunosPolicyLine *l : filters) {
        Address prefix;
        bool exact_set = true;
        const uint64_t lengths = filter_lengths(l->text, prefix, exact_set);
        auto [it, added] = groups.try_emplace(key(prefix), Group{prefix, 0, true, l});
        if (added) order.push_back(it->first);
        it->second.lengths |= lengths;
        it->second.exact_set = it->second.exact_set && exact_set;
    }
    /* each prefix looks its shorter prefixes up (at most 32 lookups, whatever the term's length) */
    for (const uint64_t k : order) {
        const Group &longer = groups.at(k);
        const int len = __builtin_popcount(longer.prefix.mask);
        const uint64_t inside = ~uint64_t{0} << len & ((uint64_t{1} << 33) - 1); /* lengths of routes inside it */
        for (int s = 0; s < len; ++s) {
            const uint32_t mask = prefix_mask(s);
            const auto it = groups.find(key(Address{longer.prefix.value & mask, mask}));
            if (it == groups.end()) continue;
            const Group &shorter = it->second;
            const bool differ = !longer.exact_set || !shorter.exact_set || (shorter.lengths & inside & ~longer.lengths) != 0;
            if (!differ) continue;
            longer.line->left_out = true;
            longer.line->reason = kConditionLeftOut;
            longer.line->words = "route-filter " + longer.line->text + " inside " + shorter.line->text +
                                 ": the longest match has no place in the model";
            return;
        }
    }
}

/* Settles the route filters of every policy term (route_filters_settle); a term already left out
 * is left alone. */
void policy_route_filters_settle(std::vector<JunosPolicyLine> &out) {
    const auto term_key = [](const JunosPolicyLine &l) { return l.name + '\0' + l.term; };
    std::unordered_set<std::string> left_out;
    for (const JunosPolicyLine &l : out)
        if (l.kind == JunosPolicyLine::Kind::policy_term && l.left_out) left_out.insert(term_key(l));
    std::unordered_map<std::string, std::vector<JunosPolicyLine *>> terms;
    std::vector<std::vector<JunosPolicyLine *> *> order;
    for (JunosPolicyLine &l : out) {
        if (l.kind != JunosPolicyLine::Kind::policy_term || l.op != JunosPolicyLine::Op::route_filter || !l.prefix_list.empty() ||
            left_out.contains(term_key(l)))
            continue;
        auto [it, added] = terms.try_emplace(term_key(l));
        if (added) order.push_back(&it->second);
        it->second.push_back(&l);
    }
    for (std::vector<JunosPolicyLine *> *filters : order)
        if (filters->size() > 1) route_filters_settle(*filters);
}

/* ---- the DSCP values of filter terms ---- */

/* The DSCP code-point aliases every JunOS class of service knows. */
constexpr Named kDscpAliases[] = {{"be", 0},    {"cs0", 0},   {"cs1", 8},   {"af11", 10}, {"af12", 12}, {"af13", 14},
                                  {"cs2", 16},  {"af21", 18}, {"af22", 20}, {"af23", 22}, {"cs3", 24},  {"af31", 26},
                                  {"af32", 28}, {"af33", 30}, {"cs4", 32},  {"af41", 34}, {"af42", 36}, {"af43", 38},
                                  {"cs5", 40},  {"ef", 46},   {"cs6", 48},  {"nc1", 48},  {"cs7", 56},  {"nc2", 56}};

/* One value of a "dscp" condition as the code points it names: a number 0-63 (decimal, "0x" hex
 * or "b" binary), six bits as the class of service writes them, a range "A-B", or an alias.
 * False for none of them. */
bool dscp_values(const std::unordered_map<std::string, int32_t> &aliases, std::string_view v, std::vector<int32_t> &out) {
    int64_t n = 0;
    if (const auto it = aliases.find(std::string(v)); it != aliases.end()) out.push_back(it->second);
    else if (int32_t named = 0; text::find_named(kDscpAliases, v, named)) out.push_back(named);
    else if (v.size() == 6 && v.find_first_not_of("01") == std::string_view::npos)
        out.push_back(static_cast<int32_t>(std::stoi(std::string(v), nullptr, 2)));
    else if (v.size() > 2 && v.starts_with("0x") && v.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos &&
             v.size() <= 4)
        out.push_back(static_cast<int32_t>(std::stoi(std::string(v.substr(2)), nullptr, 16)));
    else if (v.size() > 1 && v.size() <= 7 && v[0] == 'b' && v.find_first_not_of("01", 1) == std::string_view::npos)
        out.push_back(static_cast<int32_t>(std::stoi(std::string(v.substr(1)), nullptr, 2)));
    else if (text::parse_int(v, 0, 63, n)) out.push_back(static_cast<int32_t>(n));
    else {
        int32_t lo = 0, hi = 0;
        const std::size_t dash = v.find('-');
        if (dash == std::string_view::npos || !text::number(v.substr(0, dash), 0, 63, lo) ||
            !text::number(v.substr(dash + 1), 0, 63, hi) || hi < lo)
            return false;
        for (int32_t d = lo; d <= hi; ++d) out.push_back(d);
        return true;
    }
    return out.back() <= 63;
}

/* The values of every filter term's "dscp" and "dscp-except" condition as code-point numbers: an
 * alias is the file's own or a standard one. A value that is neither (an alias the file does not
 * define) leaves its term out: without it the term would match every code point. */
void filter_dscp_settle(const std::unordered_map<std::string, int32_t> &aliases, std::vector<JunosPolicyLine> &out) {
    const auto dscp = [](const JunosPolicyLine &l) {
        return l.kind == JunosPolicyLine::Kind::filter_term && l.op == JunosPolicyLine::Op::fw_texts && l.code == kFwDscp;
    };
    for (JunosPolicyLine &l : out) {
        if (!dscp(l) || l.left_out) continue;
        std::vector<int32_t> points;
        for (const std::string &v : l.texts)
            if (!dscp_values(aliases, v, points)) {
                l.left_out = true;
                l.reason = kConditionLeftOut;
                l.words = std::string(l.negated ? "dscp-except " : "dscp ") + v +
                          ": neither a code point nor an alias the file defines";
                break;
            }
        if (l.left_out) continue;
        l.texts.clear();
        for (int32_t d : points)
            if (std::find(l.texts.begin(), l.texts.end(), std::to_string(d)) == l.texts.end())
                l.texts.push_back(std::to_string(d));
    }
}

/* One entry of a "policy-options route-filter-list NAME PREFIX TYPE [VALUE] [ACTION...]": the
 * route filter as a term holds it ("PREFIX TYPE [VALUE]"), or why a term cannot take it. */
struct RouteFilterListEntry {
    std::string filter;
    std::string problem; /* the words and reason that leave a term naming the list out */
    bool ipv6 = false;   /* a filter of another family: it takes no IPv4 route */
    int32_t line = 0;
};

/* The route-filter lists of the policy lines, by name, their entries in file order. */
std::unordered_map<std::string, std::vector<RouteFilterListEntry>> route_filter_lists_of(const std::vector<KeptLine> &lines) {
    std::unordered_map<std::string, std::vector<RouteFilterListEntry>> lists;
    std::vector<std::string_view> w;
    for (const KeptLine &kl : lines) {
        text::kept_words(kl, w);
        if (w.size() < 4 || w[0] != "policy-options" || w[1] != "route-filter-list") continue;
        RouteFilterListEntry e;
        e.line = kl.line;
        const std::vector<std::string_view> v = values_of(w, 3);
        if (v.empty()) continue; /* the list's block header */
        if (v[0].find(':') != std::string_view::npos) {
            e.ipv6 = true;
        } else {
            Line l;
            const char *why = route_filter(l, "route-filter", v);
            if (why == nullptr) e.filter = l.text;
            else if (why == kConditionLeftOut)
                e.problem = joined(v) + ": the route filter's own action has no place in the model";
            else e.problem = joined(v) + ": " + why;
        }
        lists[std::string(w[2])].push_back(std::move(e));
    }
    return lists;
}

/* "from route-filter-list LIST": the term takes the list's entries as its own route filters, one
 * line each (the longest-match check of the term's filters then sees them all). A list the file
 * does not define (JunOS commits no policy naming one), an entry with an action of its own (taken
 * in place of the term's, it has no place in the model) and a list of no IPv4 entry leave the term
 * out; an IPv6 entry takes no IPv4 route and is passed over. */
void route_filter_lists_settle(const std::vector<KeptLine> &lines, std::vector<JunosPolicyLine> &out) {
    const bool named = std::any_of(out.begin(), out.end(), [](const JunosPolicyLine &l) { return !l.route_filter_list.empty(); });
    if (!named) return;
    const auto lists = route_filter_lists_of(lines);
    std::vector<JunosPolicyLine> settled;
    settled.reserve(out.size());
    for (JunosPolicyLine &l : out) {
        if (l.route_filter_list.empty() || l.left_out || l.reason != nullptr) {
            settled.push_back(std::move(l));
            continue;
        }
        const auto it = lists.find(l.route_filter_list);
        const std::string words = "route-filter-list " + l.route_filter_list;
        const auto leave_out = [&](const std::string &why) {
            l.left_out = true;
            l.reason = kConditionLeftOut;
            l.words = words + ": " + why;
            settled.push_back(std::move(l));
        };
        if (it == lists.end()) {
            leave_out("the list is not defined in the file, and the device commits no policy naming it");
            continue;
        }
        const auto bad = std::find_if(it->second.begin(), it->second.end(), [](const auto &e) { return !e.problem.empty(); });
        if (bad != it->second.end()) {
            leave_out(bad->problem);
            continue;
        }
        std::vector<const RouteFilterListEntry *> ipv4;
        for (const RouteFilterListEntry &e : it->second)
            if (!e.ipv6) ipv4.push_back(&e);
        if (ipv4.empty()) {
            leave_out("the list holds no IPv4 route filter, so the term takes no IPv4 route");
            continue;
        }
        for (const RouteFilterListEntry &e : it->second) ledger::read(e.line);
        for (const RouteFilterListEntry *e : ipv4) {
            JunosPolicyLine copy = l;
            copy.text = e->filter;
            copy.route_filter_list.clear();
            settled.push_back(std::move(copy));
        }
    }
    out = std::move(settled);
}

/* The names policy terms look up that the file does not define: a condition's community, AS
 * path, prefix list or policy ("from community|as-path|prefix-list|policy NAME",
 * "prefix-list-filter NAME ...") and an action's community ("then community add|set|delete
 * NAME"). JunOS refuses to commit a policy naming what is not defined, so the device has no
 * verdict to keep: a condition so named leaves its term out (written without it the term would
 * take more routes; an entry matches what it configures or nothing), an action is reported and
 * not read, the term keeping its verdict. */
void policy_names_settle(const std::vector<KeptLine> &lines, std::vector<JunosPolicyLine> &out) {
    enum Names { communities, as_paths, prefix_lists, policies, kinds };
    static constexpr std::string_view kKeyword[kinds] = {"community", "as-path", "prefix-list", "policy-statement"};
    std::unordered_set<std::string> defined[kinds];
    std::vector<std::string_view> w;
    for (const KeptLine &vl : lines) {
        if (vl.text.rfind("policy-options", 0) != 0) continue;
        text::kept_words(vl, w);
        if (w.size() < 3) continue;
        for (int k = 0; k < kinds; ++k)
            if (w[1] == kKeyword[k]) defined[k].emplace(w[2]);
    }
    /* the first of the names the file does not define; empty when it defines them all */
    const auto missing = [&](Names kind, const std::vector<std::string> &names) {
        for (const std::string &n : names)
            if (!defined[kind].contains(n)) return n;
        return std::string();
    };
    const auto why = [](Names kind, const std::string &name) {
        static constexpr std::string_view kWhat[kinds] = {"community", "AS path", "prefix list", "policy"};
        return std::string(kWhat[kind]) + " " + name + " is not defined in the file, and the device commits no policy naming it";
    };
    for (JunosPolicyLine &l : out) {
        if (l.kind != JunosPolicyLine::Kind::policy_term || l.left_out || l.reason != nullptr) continue;
        if (l.op == Op::community_set) {
            if (const std::string n = missing(communities, {l.text}); !n.empty()) {
                l.op = Op::none;
                l.reason = "action not read";
                l.words = why(communities, n) + "; the term keeps its other actions";
            }
            continue;
        }
        Names kind = kinds;
        std::vector<std::string> names;
        if (l.op == Op::route_filter && !l.prefix_list.empty()) {
            kind = prefix_lists;
            names = {l.prefix_list};
        } else if (l.op == Op::match && l.match.kind == RouteMapMatch::Kind::community) {
            kind = communities;
            names = l.match.names;
        } else if (l.op == Op::match && l.match.kind == RouteMapMatch::Kind::as_path) {
            kind = as_paths;
            names = l.match.names;
        } else if (l.op == Op::match && l.match.kind == RouteMapMatch::Kind::destination && l.match.prefix_lists) {
            kind = prefix_lists;
            names = l.match.names;
        } else if (l.op == Op::match && l.match.kind == RouteMapMatch::Kind::route_policy) {
            kind = policies;
            names = {l.match.text};
        }
        if (kind == kinds) continue;
        if (const std::string n = missing(kind, names); !n.empty()) {
            l.left_out = true;
            l.reason = kConditionLeftOut;
            l.words = why(kind, n);
        }
    }
}

/* The conditions that take prefix lists' prefixes ("prefix-list-filter", a filter field's
 * lists), and the filter terms' address fields; the prefix lists are read when a term names one. */
void prefix_lists_settle(const std::vector<KeptLine> &lines, std::vector<JunosPolicyLine> &out) {
    const bool named = std::any_of(out.begin(), out.end(), [](const JunosPolicyLine &l) {
        return !l.prefix_list.empty() || (l.op == JunosPolicyLine::Op::fw_texts && address_field(l.code) != AddressField::none);
    });
    const ListsByName lists = named ? prefix_lists_of(lines) : ListsByName{};
    prefix_list_filters_fill(lists, out);
    filter_address_fields_settle(lists, out);
    policy_route_filters_settle(out);
}

/* The route attribute a policy condition tests, or an action changes, by its keyword: the
 * keywords of one attribute ("as-path", "as-path-expand", "as-path-calc-length"; "tag", "tag2")
 * give one name. */
std::string attribute_of(std::string_view keyword) {
    if (keyword.starts_with("as-path")) return "as-path";
    if (keyword.starts_with("community")) return "community";
    while (!keyword.empty() && keyword.back() >= '0' && keyword.back() <= '9') keyword.remove_suffix(1);
    return std::string(keyword);
}

/* A policy action the model has no place for is reported and its term kept (policy_then). But a
 * term that goes on (it neither accepts nor rejects) passes the route, changed, to the terms
 * after it: where a later term tests what the action changes, the saved term would pass them
 * another route, so the term is left out. A later term is one after it in its policy, or a term
 * of another policy (a chain may name that one after it); a "from policy" condition may test any
 * attribute. */
void unplaced_actions_settle(std::vector<JunosPolicyLine> &out) {
    const auto key = [](const JunosPolicyLine &l) { return l.name + '\0' + l.term; };
    std::unordered_map<std::string, std::size_t> order; /* each policy term's place among its policy's */
    std::unordered_map<std::string, std::size_t> terms; /* the terms each policy has so far */
    std::unordered_set<std::string> decided;            /* the terms that accept or reject */
    /* each attribute a kept condition tests: the policies testing it, each with its last term doing so */
    std::unordered_map<std::string, std::unordered_map<std::string, std::size_t>> tested;
    for (const JunosPolicyLine &l : out) {
        if (l.kind != JunosPolicyLine::Kind::policy_term) continue;
        const auto [at, added] = order.try_emplace(key(l), l.term.empty() ? SIZE_MAX : terms[l.name]);
        if (added && !l.term.empty()) ++terms[l.name];
        if (l.op == Op::accept || l.op == Op::reject) decided.insert(key(l));
        if (l.left_out || l.unplaced || l.keyword.empty()) continue;
        std::size_t &last = tested[attribute_of(l.keyword)][l.name];
        last = std::max(last, at->second);
    }
    const auto later = [&tested](const std::string &attribute, const std::string &policy, std::size_t place) {
        const auto it = tested.find(attribute);
        if (it == tested.end()) return false;
        const auto own = it->second.find(policy);
        return it->second.size() > (own == it->second.end() ? 0U : 1U) || (own != it->second.end() && own->second > place);
    };
    for (JunosPolicyLine &l : out) {
        if (!l.unplaced || l.left_out || decided.count(key(l)) != 0) continue;
        const std::string attribute = attribute_of(l.keyword);
        const std::size_t place = order[key(l)];
        if (!later(attribute, l.name, place) && !later("policy", l.name, place)) continue;
        l.left_out = true;
        l.reason = kActionLeftOut;
        l.words.append(": a later term tests what it changes");
    }
}

} // namespace

std::vector<JunosPolicyLine> junos_policy_read(const std::vector<KeptLine> &lines,
                                               const std::unordered_map<std::string, int32_t> &dscp_aliases) {
    std::vector<JunosPolicyLine> out;
    std::vector<std::string_view> w;
    for (const KeptLine &vl : lines) {
        text::kept_words(vl, w);
        JunosPolicyLine l;
        l.line = vl.line;
        if (w.size() >= 3 && w[0] == "policy-options" && w[1] == "policy-statement") {
            policy(w, 2, l, vl.header);
        } else if (w.size() >= 5 && w[0] == "firewall" && w[1] == "family" && w[2] == "inet" && w[3] == "filter") {
            if (!filter(w, 4, l, vl.header)) continue;
        } else if (w.size() >= 3 && w[0] == "firewall" && w[1] == "filter") {
            if (!filter(w, 2, l, vl.header)) continue;
        } else {
            continue;
        }
        out.push_back(std::move(l));
    }
    policy_names_settle(lines, out);
    route_filter_lists_settle(lines, out);
    prefix_lists_settle(lines, out);
    filter_dscp_settle(dscp_aliases, out);
    unplaced_actions_settle(out);
    /* A term with a condition left out is left out whole: its other lines too. */
    const auto key = [](const JunosPolicyLine &l) {
        return std::string(l.kind == JunosPolicyLine::Kind::filter_term ? "f" : "p") + l.name + '\0' + l.term;
    };
    std::unordered_map<std::string, JunosPolicyLine *> left_out; /* a term: the first line that left it out */
    for (JunosPolicyLine &l : out)
        if (l.left_out) left_out.try_emplace(key(l), &l);
    for (JunosPolicyLine &l : out) {
        const bool term = l.kind == JunosPolicyLine::Kind::filter_term || l.kind == JunosPolicyLine::Kind::policy_term;
        if (!term) continue;
        const auto it = left_out.find(key(l));
        if (it == left_out.end()) continue;
        /* a term left out that denied: the first line that left it out says where its traffic goes */
        const bool denies = l.op == JunosPolicyLine::Op::discard || l.op == JunosPolicyLine::Op::reject;
        if (denies) it->second->deny_left_out = true;
        if (l.left_out) continue;
        l.left_out = true;
        /* a block header of the term ("term T", "from", "then") names it only: it carries nothing
         * of its own, and is no report */
        if (l.op != JunosPolicyLine::Op::none || l.reason != nullptr)
            l.reason = it->second->reason == kActionLeftOut
                           ? "left out with its term: an action of the term is not representable"
                           : "left out with its term: a condition of the term is not representable";
    }
    /* A filter or policy every term of which is left out holds no term: reported on the line
     * that left out its first term. */
    std::unordered_map<std::string, std::pair<JunosPolicyLine *, bool>> lists; /* first left-out line, a term kept */
    for (JunosPolicyLine &l : out) {
        const bool filter = l.kind == JunosPolicyLine::Kind::filter_term;
        if (!filter && l.kind != JunosPolicyLine::Kind::policy_term) continue;
        auto &[first, kept] = lists[std::string(filter ? "f" : "p") + l.name];
        if (!l.left_out) kept = true;
        else if (first == nullptr && left_out.count(key(l)) != 0 && left_out[key(l)] == &l) first = &l;
    }
    for (auto &[name, list] : lists)
        if (!list.second && list.first != nullptr) list.first->filters_nothing = true;
    /* Such a policy or filter stays, holding no term, so that what names it finds it: the policy
     * takes no route, the filter's implicit discard takes every packet (the device's accepts no
     * more than its terms do). Its line makes the record and carries no report of its own. */
    std::vector<JunosPolicyLine> emptied;
    for (const JunosPolicyLine &l : out) {
        if (!l.filters_nothing) continue;
        JunosPolicyLine p;
        p.kind = l.kind == JunosPolicyLine::Kind::policy_term ? JunosPolicyLine::Kind::policy : JunosPolicyLine::Kind::filter;
        p.name = l.name;
        p.left_out = true;
        p.line = l.line;
        emptied.push_back(std::move(p));
    }
    for (JunosPolicyLine &p : emptied) out.push_back(std::move(p));
    /* each line holds what the builder makes records of, or the reason it posts; a header of a
     * term left out holds neither */
    for (const JunosPolicyLine &l : out)
        if (!l.left_out || l.reason != nullptr) ledger::read(l.line);
    return out;
}

} // namespace rtrcfg
