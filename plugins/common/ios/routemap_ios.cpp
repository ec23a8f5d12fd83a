/* Reading IOS route-map "match" and "set" statements into the route-map IR (routemap_ir.h): the
 * words after the keyword, as the parser keeps them, into the form the policy records hold. Each
 * statement is taken by the row of its table whose pattern matches the most leading words; the
 * row's handler reads it and returns nullptr or the reason it cannot be read, which the parser
 * reports with the line. */
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/routemap_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::Words;

/* The route-map tables take a statement by its longest matching pattern; a "*" row after the
 * named forms of a keyword takes the forms the records do not hold. */
constexpr text::MatchRule kRule = text::MatchRule::longest;

std::vector<std::string> words_from(Words w, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < w.size(); ++i) out.emplace_back(w[i]);
    return out;
}

std::string joined(Words w, std::size_t from, bool skip_keywords = false) {
    std::string out;
    for (std::size_t i = from; i < w.size(); ++i) {
        if (skip_keywords && (iequals(w[i], "additive") || iequals(w[i], "exact-match"))) continue;
        if (!out.empty()) out += ' ';
        out += w[i];
    }
    return out;
}

/* A number 0..2147483647 (the records hold no more) into `out`: nullptr when it reads, else why
 * not (one up to 4294967295, which the router takes, has no place). */
const char *read_number(std::string_view w, int32_t &out) {
    if (w.empty() || w.find_first_not_of("0123456789") != std::string_view::npos) return "expected a number";
    int64_t v = 0;
    if (!text::parse_int(w, 0, INT32_MAX, v))
        return text::parse_int(w, 0, 4294967295LL, v) ? kRouteMapValueAboveInt32 : "number out of range (0..4294967295)";
    out = static_cast<int32_t>(v);
    return nullptr;
}

/* Every word of `w` from `from` on a number, as read_number(). */
const char *all_numbers(Words w, std::size_t from) {
    int32_t n = 0;
    for (std::size_t i = from; i < w.size(); ++i)
        if (const char *why = read_number(w[i], n)) return why;
    return nullptr;
}

/* "[+|-]N": the operation and the number. */
const char *number_operation(std::string_view w, NumberOp &op, int32_t &value) {
    op = NumberOp::set;
    if (!w.empty() && (w.front() == '+' || w.front() == '-')) {
        op = w.front() == '+' ? NumberOp::add : NumberOp::subtract;
        w.remove_prefix(1);
    }
    return read_number(w, value);
}

/* ---- match ---- */

using MatchHandler = const char *(*)(Words, RouteMapMatch &);

struct MatchRow {
    std::string_view pattern;
    MatchHandler handler;
};

/* "ip|ipv4 address|next-hop [prefix-list] NAME...": the lists the route's prefix or next hop
 * must be taken by. */
const char *match_ip(Words w, RouteMapMatch &m) {
    using Kind = RouteMapMatch::Kind;
    m.prefix_lists = w.size() > 2 && iequals(w[2], "prefix-list");
    if (w.size() < (m.prefix_lists ? 4u : 3u)) return "missing list name";
    m.kind = iequals(w[1], "next-hop") ? Kind::next_hop : Kind::destination;
    m.names = words_from(w, m.prefix_lists ? 3 : 2);
    /* "ip address ip prefix-list P" and the like: no list is named "prefix-list" */
    if (std::any_of(m.names.begin(), m.names.end(), [](const std::string &n) { return iequals(n, "prefix-list"); })) {
        m.names.clear();
        m.kind = RouteMapMatch::Kind::none;
        return "expected ip address|next-hop [prefix-list] NAME...";
    }
    return nullptr;
}

/* "ip|ipv4 route-source [prefix-list] NAME...": the router that advertised the route. The
 * policy terms have no property for it (their address matches are of the route's own prefix). */
const char *match_route_source(Words, RouteMapMatch &) { return "the route source has no place in the model"; }

const char *match_ip_other(Words, RouteMapMatch &) { return "unsupported ip match"; }

/* "community LIST... [exact-match]": the lists; a match that must be exact has no place in the
 * records (the lists alone would take routes with more communities too). */
const char *match_community(Words w, RouteMapMatch &m) {
    m.text = joined(w, 1, true);
    const bool exact = std::any_of(w.begin() + 1, w.end(), [](std::string_view x) { return iequals(x, "exact-match"); });
    if (m.text.empty()) return "missing community list";
    m.kind = RouteMapMatch::Kind::community;
    return exact ? "exact-match has no place in the model" : nullptr;
}

const char *match_extcommunity(Words, RouteMapMatch &) {
    return "an extended-community match has no place in the model; not read";
}

/* "ipv6 address|next-hop ...", "local-preference N", "track N", "mpls-label" ...: matches of a
 * kind the records do not hold. */
const char *match_no_place(Words, RouteMapMatch &) { return "the model has no place for this match"; }

/* A match of names ("as-path", "interface"): the words after the keyword. */
template <RouteMapMatch::Kind K>
const char *match_names(Words w, RouteMapMatch &m) {
    m.kind = K;
    m.names = words_from(w, 1);
    return nullptr;
}

/* "metric N": the route's metric. A deviation ("metric N +- D") and the external metric of an
 * EIGRP route ("metric external N") have no place in the records. */
const char *match_metric(Words w, RouteMapMatch &m) {
    if (iequals(w[1], "external")) return "the model has no place for an external metric match";
    if (w.size() == 4 && w[2] == "+-") {
        int32_t n = 0;
        if (const char *why = read_number(w[1], n)) return why;
        if (const char *why = read_number(w[3], n)) return why;
        return "the model has no place for a metric deviation";
    }
    if (w.size() != 2) return "expected metric N [+- DEVIATION]";
    if (const char *why = read_number(w[1], m.value)) return why;
    m.kind = RouteMapMatch::Kind::metric;
    return nullptr;
}

/* A match of a text ("tag N...", "source-protocol P..."): the words as written, numbers where
 * `Numbers` says. */
template <RouteMapMatch::Kind K, bool Numbers>
const char *match_text(Words w, RouteMapMatch &m) {
    if (const char *why = Numbers ? all_numbers(w, 1) : nullptr) return why;
    m.kind = K;
    m.text = joined(w, 1);
    return nullptr;
}

/* "length MIN MAX": the packet's layer-3 length. */
const char *match_length(Words w, RouteMapMatch &m) {
    if (const char *why = all_numbers(w, 1)) return why;
    if (w.size() != 3) return "expected length MIN MAX";
    read_number(w[1], m.value);
    read_number(w[2], m.high);
    if (m.high < m.value) return "expected length MIN MAX";
    m.kind = RouteMapMatch::Kind::packet_length;
    return nullptr;
}

/* "route-type local|internal|external [type-1|type-2]|level-1|level-2...": the route types, or
 * the IS-IS levels. A statement holds either: the types beside a level would be one condition
 * of two kinds, which the records cannot join. NSSA routes have no place. */
const char *match_route_type(Words w, RouteMapMatch &m) {
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (iequals(w[i], "local")) m.route_types.push_back(RouteType::local);
        else if (iequals(w[i], "internal")) m.route_types.push_back(RouteType::internal);
        else if (iequals(w[i], "level-1")) m.levels.push_back(1);
        else if (iequals(w[i], "level-2")) m.levels.push_back(2);
        else if (!iequals(w[i], "external")) return "route type has no place in the model";
        else if (i + 1 < w.size() && iequals(w[i + 1], "type-1")) m.route_types.push_back(RouteType::external_type_1), ++i;
        else if (i + 1 < w.size() && iequals(w[i + 1], "type-2")) m.route_types.push_back(RouteType::external_type_2), ++i;
        else m.route_types.push_back(RouteType::external);
    }
    if (!m.route_types.empty() && !m.levels.empty()) return "a route type beside an IS-IS level has no place in the model";
    if (!m.levels.empty()) m.kind = RouteMapMatch::Kind::level;
    else if (!m.route_types.empty()) m.kind = RouteMapMatch::Kind::route_type;
    return nullptr;
}

constexpr MatchRow kMatchRows[] = {
    {"ip address", match_ip},
    {"ip next-hop", match_ip},
    {"ip route-source", match_route_source},
    {"ip *", match_ip_other},
    {"ipv4 address", match_ip},
    {"ipv4 next-hop", match_ip},
    {"ipv4 route-source", match_route_source},
    {"ipv4 *", match_ip_other},
    {"community", match_community},
    {"extcommunity", match_extcommunity},
    {"ipv6", match_no_place},
    {"local-preference", match_no_place},
    {"track", match_no_place},
    {"mpls-label", match_no_place},
    {"rpki", match_no_place},
    {"policy-list", match_no_place},
    {"security-group", match_no_place},
    {"large-community", match_no_place},
    {"additional-paths", match_no_place},
    {"mdt-group", match_no_place},
    {"as-path", match_names<RouteMapMatch::Kind::as_path>},
    {"interface", match_names<RouteMapMatch::Kind::interface>},
    {"metric", match_metric},
    {"tag", match_text<RouteMapMatch::Kind::tag, true>},
    {"length", match_length},
    {"source-protocol", match_text<RouteMapMatch::Kind::source_protocol, false>},
    {"route-type", match_route_type},
};

/* ---- set ---- */

using SetHandler = const char *(*)(Words, RouteMapSet &);

struct SetRow {
    std::string_view pattern;
    SetHandler handler;
};

/* "metric [+|-]N", or the EIGRP metric "metric BANDWIDTH DELAY RELIABILITY LOAD MTU". */
const char *set_metric(Words w, RouteMapSet &s) {
    for (std::size_t i = 1; i < w.size(); ++i) {
        NumberOp op = NumberOp::set;
        int32_t n = 0;
        if (const char *why = number_operation(w[i], op, n)) return why;
    }
    if (w.size() != 2 && w.size() != 6) return "expected metric [+|-]N or BANDWIDTH DELAY RELIABILITY LOAD MTU";
    if (w.size() == 6) {
        s.kind = RouteMapSet::Kind::eigrp_metric;
        for (int32_t i = 0; i < 5; ++i) {
            NumberOp op = NumberOp::set;
            int32_t n = 0;
            number_operation(w[1 + i], op, n);
            s.reals[i] = n;
        }
        return nullptr;
    }
    s.kind = RouteMapSet::Kind::metric;
    return number_operation(w[1], s.op, s.value);
}

template <RouteMapSet::Kind K>
const char *set_number(Words w, RouteMapSet &s) {
    if (const char *why = number_operation(w[1], s.op, s.value)) return why;
    if (w.size() != 2) return "expected one number";
    s.kind = K;
    return nullptr;
}

const char *set_tag(Words w, RouteMapSet &s) {
    if (const char *why = read_number(w[1], s.value)) return why;
    if (w.size() != 2) return "expected one tag";
    s.kind = RouteMapSet::Kind::tag;
    return nullptr;
}

/* "dampening HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS" */
const char *set_dampening(Words w, RouteMapSet &s) {
    if (w.size() != 5) return "expected dampening HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS";
    int32_t n[4] = {0, 0, 0, 0};
    for (int32_t i = 0; i < 4; ++i)
        if (const char *why = read_number(w[1 + i], n[i])) return why;
    s.kind = RouteMapSet::Kind::damping;
    for (int32_t i = 0; i < 4; ++i) s.reals[i] = n[i];
    return nullptr;
}

/* An AS number as written: plain ("65001") or dotted ("1.10"). */
bool as_number_word(std::string_view w) {
    const std::size_t dot = w.find('.');
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dot == std::string_view::npos ? digits(w) : digits(w.substr(0, dot)) && digits(w.substr(dot + 1));
}

/* "as-path prepend AS...": the AS numbers, as written. */
const char *set_as_path_prepend(Words w, RouteMapSet &s) {
    if (w.size() < 3) return "expected as-path prepend AS...";
    if (!std::all_of(w.begin() + 2, w.end(), as_number_word)) return "expected as-path prepend AS...";
    s.kind = RouteMapSet::Kind::as_path_prepend;
    s.text = joined(w, 2);
    return nullptr;
}

/* "as-path prepend last-as N": the peer's AS, which only the session knows, N times. */
const char *set_as_path_prepend_last_as(Words, RouteMapSet &) {
    return "not read: the model has no place for prepending the neighbour's AS";
}

/* "as-path tag", "as-path replace ...": changes of the path the actions have no place for. */
const char *set_as_path_no_place(Words, RouteMapSet &) { return "not read: the model has no place for this AS-path change"; }

const char *set_as_path_other(Words, RouteMapSet &) { return "expected as-path prepend AS..."; }

/* "community VALUE... [additive]", "extcommunity rt|soo VALUE... [additive]" */
template <bool Extended>
const char *set_community(Words w, RouteMapSet &s) {
    /* the extended communities the records hold are route targets ("rt"); a site of origin,
     * cost or other kind has no place */
    if (Extended && !iequals(w[1], "rt")) return "not read: the model has no place for this extended-community kind";
    s.kind = Extended ? RouteMapSet::Kind::ext_community : RouteMapSet::Kind::community;
    for (std::string_view x : w) s.additive = s.additive || iequals(x, "additive");
    const std::size_t from = Extended ? 2 : 1;
    std::string value = joined(w, std::min(from, w.size()), true);
    static constexpr std::pair<std::string_view, int32_t> kWellKnown[] = {{"no-export", RouteMapSet::kCommunityNoExport},
                                                                          {"no-advertise", RouteMapSet::kCommunityNoAdvertise},
                                                                          {"local-as", RouteMapSet::kCommunityLocalAs},
                                                                          {"internet", RouteMapSet::kCommunityInternet}};
    s.community = RouteMapSet::kCommunityWritten;
    for (const auto &[name, code] : kWellKnown)
        if (iequals(value, name)) s.community = code;
    if (s.community == RouteMapSet::kCommunityWritten) s.text = std::move(value);
    return nullptr;
}

/* "comm-list C delete", "extcomm-list C delete": the communities of list C are taken away from
 * the route's. */
template <bool Extended>
const char *set_list_delete(Words w, RouteMapSet &s) {
    if (w.size() != 3 || !iequals(w[2], "delete")) return "expected comm-list LIST delete";
    s.kind = Extended ? RouteMapSet::Kind::ext_community : RouteMapSet::Kind::community;
    s.community = RouteMapSet::kCommunityWritten;
    s.text = w[1];
    s.remove = true;
    return nullptr;
}

/* "origin igp|incomplete", "origin egp [AS]" */
const char *set_origin(Words w, RouteMapSet &s) {
    static constexpr struct {
        std::string_view name;
        Origin origin;
    } kOrigins[] = {{"igp", Origin::igp}, {"egp", Origin::egp}, {"incomplete", Origin::incomplete}};
    const auto *o = std::find_if(std::begin(kOrigins), std::end(kOrigins), [&](const auto &k) { return iequals(w[1], k.name); });
    if (o == std::end(kOrigins)) return "expected igp, egp or incomplete";
    s.origin = o->origin;
    s.value = -1; /* no AS */
    if (const char *why = s.origin == Origin::egp && w.size() > 2 ? read_number(w[2], s.value) : nullptr)
        return why == kRouteMapValueAboveInt32                                  ? "AS number above 2147483647 not read"
               : w[2].find_first_not_of("0123456789") != std::string_view::npos ? "expected an AS number"
                                                                                : "AS number out of range (0..4294967295)";
    if (w.size() > (s.origin == Origin::egp ? 3u : 2u)) return "expected igp, egp [AS] or incomplete";
    s.kind = RouteMapSet::Kind::origin;
    return nullptr;
}

const char *set_metric_type(Words w, RouteMapSet &s) {
    static constexpr struct {
        std::string_view name;
        MetricType type;
    } kTypes[] = {{"type-1", MetricType::type_1},
                  {"type-2", MetricType::type_2},
                  {"internal", MetricType::internal},
                  {"external", MetricType::external}};
    for (const auto &t : kTypes)
        if (iequals(w[1], t.name) && w.size() == 2) {
            s.kind = RouteMapSet::Kind::metric_type;
            s.metric_type = t.type;
            return nullptr;
        }
    return "expected type-1, type-2, internal or external";
}

/* "interface NAME...": the interfaces policy routing sends through, the first that is up. */
const char *set_interface(Words w, RouteMapSet &s) {
    s.kind = RouteMapSet::Kind::interface;
    s.text = joined(w, 1);
    return nullptr;
}

/* "ip next-hop ADDRESS...", "ip default next-hop ADDRESS..." (the words as written) */
template <RouteMapSet::Kind K>
const char *set_next_hop(Words w, RouteMapSet &s) {
    const std::size_t from = K == RouteMapSet::Kind::default_next_hop ? 3 : 2;
    if (w.size() <= from) return "expected ip [default] next-hop ADDRESS";
    s.kind = K;
    s.text = joined(w, from);
    return nullptr;
}

const char *set_ip_other(Words, RouteMapSet &) { return "expected ip [default] next-hop ADDRESS"; }

/* Policy-routing and other actions the records have no place for: "ip precedence", "ip dscp",
 * "ip df", "ip vrf", "level-1", "automatic-tag", "traffic-index", "mpls-label", "vrf", "global",
 * "default interface", "ipv6 ...", "large-community", the address families a route is sent in
 * ("nlri unicast multicast"), the QoS group of policy accounting, an ODR route's prefix list
 * ("ip address prefix-list") ... */
const char *set_no_place(Words, RouteMapSet &) { return "not read: the model has no place for this action"; }

constexpr SetRow kSetRows[] = {
    {"metric", set_metric},
    {"local-preference", set_number<RouteMapSet::Kind::local_preference>},
    {"weight", set_number<RouteMapSet::Kind::weight>},
    {"tag", set_tag},
    {"dampening", set_dampening},
    {"as-path prepend", set_as_path_prepend},
    {"as-path prepend last-as", set_as_path_prepend_last_as},
    {"as-path tag", set_as_path_no_place},
    {"as-path replace", set_as_path_no_place},
    {"as-path *", set_as_path_other},
    {"community", set_community<false>},
    {"extcommunity", set_community<true>},
    {"comm-list", set_list_delete<false>},
    {"extcomm-list", set_list_delete<true>},
    {"origin", set_origin},
    {"metric-type", set_metric_type},
    {"interface", set_interface},
    {"ip next-hop", set_next_hop<RouteMapSet::Kind::next_hop>},
    {"ip default next-hop", set_next_hop<RouteMapSet::Kind::default_next_hop>},
    {"ip precedence", set_no_place},
    {"ip dscp", set_no_place},
    {"ip tos", set_no_place},
    {"ip df", set_no_place},
    {"ip vrf", set_no_place},
    {"ip global", set_no_place},
    {"ip default interface", set_no_place},
    {"ip address prefix-list", set_no_place},
    {"ip *", set_ip_other},
    {"ipv6", set_no_place},
    {"level", set_no_place},
    {"automatic-tag", set_no_place},
    {"traffic-index", set_no_place},
    {"mpls-label", set_no_place},
    {"vrf", set_no_place},
    {"global", set_no_place},
    {"default interface", set_no_place},
    {"large-community", set_no_place},
    {"nlri", set_no_place},
    {"qos-group", set_no_place},
};

/* The handler of the forms that may stand without a value: those with no place in the records. */
MatchHandler bare_handler(const MatchRow *) { return match_no_place; }
SetHandler bare_handler(const SetRow *) { return set_no_place; }

/* What the handler of the row that takes the statement returns, `unsupported` when no row takes
 * it; a statement needs a value after its keyword (`missing`). */
template <typename Row, typename Out>
const char *dispatch(std::span<const Row> rows, Words w, Out &out, const char *missing, const char *unsupported) {
    std::size_t matched = 0;
    const Row *row = text::find_row(rows, w, matched, kRule);
    /* a keyword alone ("mpls-label", "automatic-tag", "global") only where it takes no value */
    if (w.size() < 2) return row != nullptr && row->handler == bare_handler(row) ? row->handler(w, out) : missing;
    return row != nullptr ? row->handler(w, out) : unsupported;
}

} // namespace

const char *route_map_match_read(Words w, RouteMapMatch &m) {
    return dispatch(std::span<const MatchRow>(kMatchRows), w, m, "missing match value", "unsupported match");
}

const char *route_map_set_read(Words w, RouteMapSet &s) {
    return dispatch(std::span<const SetRow>(kSetRows), w, s, "missing set value", "unsupported set");
}

namespace {

/* Matches that are one match of the clause: the same kind (and lists of the same kind). */
bool same_match(const RouteMapMatch &a, const RouteMapMatch &b) { return a.kind == b.kind && a.prefix_lists == b.prefix_lists; }

/* The words of `add` not in `text`, appended to it. */
void words_join(std::string &text, const std::string &add) {
    std::vector<std::string_view> have, more;
    text::split_words(text, have);
    text::split_words(add, more);
    std::string joined = text;
    for (std::string_view w : more)
        if (std::find(have.begin(), have.end(), w) == have.end()) joined.append(joined.empty() ? "" : " ").append(w);
    text = std::move(joined);
}

/* `from` without the values of `named`'s list that it holds; whether it held any. */
template <typename T>
bool values_remove(std::vector<T> &from, const std::vector<T> &named) {
    const std::size_t before = from.size();
    std::erase_if(from, [&](const T &v) { return std::find(named.begin(), named.end(), v) != named.end(); });
    return from.size() != before;
}

} // namespace

void route_map_match_join(RouteMapClause &clause, RouteMapMatch m) {
    using Kind = RouteMapMatch::Kind;
    const auto it =
        std::find_if(clause.matches.begin(), clause.matches.end(), [&](const RouteMapMatch &o) { return same_match(o, m); });
    if (it == clause.matches.end()) {
        store_back(clause.matches, std::move(m));
        return;
    }
    RouteMapMatch &into = *it;
    switch (m.kind) {
    case Kind::next_hop:
    case Kind::destination:
    case Kind::as_path:
    case Kind::interface:
    case Kind::next_hop_address:
        for (std::string &n : m.names)
            if (std::find(into.names.begin(), into.names.end(), n) == into.names.end()) into.names.push_back(std::move(n));
        break;
    case Kind::community:
    case Kind::tag:
        words_join(into.text, m.text);
        break;
    case Kind::route_type:
        for (const RouteType t : m.route_types)
            if (std::find(into.route_types.begin(), into.route_types.end(), t) == into.route_types.end())
                into.route_types.push_back(t);
        break;
    case Kind::level:
        for (const int32_t l : m.levels)
            if (std::find(into.levels.begin(), into.levels.end(), l) == into.levels.end()) into.levels.push_back(l);
        break;
    default:
        /* a value match: the later value */
        into = std::move(m);
        break;
    }
    ledger::stored();
}

bool route_map_match_remove(RouteMapClause &clause, const RouteMapMatch &named, bool values) {
    using Kind = RouteMapMatch::Kind;
    bool changed = false;
    std::erase_if(clause.matches, [&](RouteMapMatch &m) {
        if (!same_match(m, named)) return false;
        bool empty = !values;
        if (values) {
            switch (m.kind) {
            case Kind::community:
            case Kind::tag: {
                std::vector<std::string_view> have, gone;
                text::split_words(m.text, have);
                text::split_words(named.text, gone);
                std::string kept;
                for (std::string_view w : have)
                    if (std::find(gone.begin(), gone.end(), w) == gone.end()) kept.append(kept.empty() ? "" : " ").append(w);
                changed = changed || kept != m.text;
                m.text = std::move(kept);
                empty = m.text.empty();
                break;
            }
            case Kind::route_type:
                changed = values_remove(m.route_types, named.route_types) || changed;
                empty = m.route_types.empty();
                break;
            case Kind::level:
                changed = values_remove(m.levels, named.levels) || changed;
                empty = m.levels.empty();
                break;
            case Kind::next_hop:
            case Kind::destination:
            case Kind::as_path:
            case Kind::interface:
            case Kind::next_hop_address:
                changed = values_remove(m.names, named.names) || changed;
                empty = m.names.empty();
                break;
            default:
                empty = true; /* a value match: "no match metric 10" removes it */
                break;
            }
        }
        if (!empty) return false;
        ledger::removed(m.line);
        changed = true;
        return true;
    });
    return changed;
}

std::vector<text::DispatchTable> routemap_dispatch_tables() {
    return {text::dispatch_table("route-map match", kMatchRows, kRule), text::dispatch_table("route-map set", kSetRows, kRule)};
}

} // namespace rtrcfg
