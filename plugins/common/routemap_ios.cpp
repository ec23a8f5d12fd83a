/* Reading IOS route-map "match" and "set" statements into the route-map IR (routemap_ir.h):
 * the words after the keyword, as the parser keeps them, into the form the policy records hold. */
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config_text.h"
#include "routemap_ir.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::Words;

/* Operators of a number setting. */
constexpr int32_t kOpAdd = 0;
constexpr int32_t kOpSubtract = 1;
constexpr int32_t kOpSet = 5;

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

/* A decimal number the statement readers checked (0..2147483647); 0 for any other text. */
int32_t to_int(std::string_view s) {
    int32_t v = 0;
    return text::parse_int32(s, 0, INT32_MAX, v) ? v : 0;
}

/* "metric [+|-]N" and the other number settings. */
void number_operation(RouteMapSet &s, std::string_view value) {
    s.op = kOpSet;
    std::string v(value);
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        s.op = v.front() == '+' ? kOpAdd : kOpSubtract;
        v.erase(0, 1);
    }
    s.value = to_int(v);
}

/* "community VALUE... [additive]", "extcommunity rt|soo VALUE... [additive]" */
void community(RouteMapSet &s, Words w, bool extended) {
    s.kind = extended ? RouteMapSet::Kind::ext_community : RouteMapSet::Kind::community;
    for (std::string_view x : w) s.additive = s.additive || iequals(x, "additive");
    const std::size_t from = extended ? 2 : 1;
    std::string value = joined(w, std::min(from, w.size()), true);
    static const char *const kWellKnown[] = {"no-export", "no-advertise", "local-as", "internet"};
    s.community = RouteMapSet::kCommunityWritten;
    for (int32_t i = 0; i < 4; ++i)
        if (iequals(value, kWellKnown[i])) s.community = i;
    if (s.community == RouteMapSet::kCommunityWritten) s.text = std::move(value);
}

} // namespace

RouteMapMatch route_map_match_read(Words w) {
    using Kind = RouteMapMatch::Kind;
    RouteMapMatch m;
    if (w.size() < 2) return m;
    const std::string_view what = w[0];
    if (iequals(what, "ip") || iequals(what, "ipv4")) {
        const bool next_hop = iequals(w[1], "next-hop");
        const bool source = iequals(w[1], "route-source");
        m.prefix_lists = w.size() > 2 && iequals(w[2], "prefix-list");
        /* The route sources an access list selects are an address match by access-list names. */
        m.kind = next_hop ? Kind::next_hop : source && m.prefix_lists ? Kind::source : source ? Kind::address : Kind::destination;
        m.names = words_from(w, m.prefix_lists ? 3 : 2);
    } else if (iequals(what, "community")) {
        m.kind = Kind::community;
        m.text = joined(w, 1, true);
    } else if (iequals(what, "as-path")) {
        m.kind = Kind::as_path;
        m.names = words_from(w, 1);
    } else if (iequals(what, "interface")) {
        m.kind = Kind::interface;
        m.names = words_from(w, 1);
    } else if (iequals(what, "metric")) {
        m.kind = Kind::metric;
        m.value = to_int(w[1]);
    } else if (iequals(what, "tag")) {
        m.kind = Kind::tag;
        m.text = joined(w, 1);
    } else if (iequals(what, "source-protocol")) {
        m.kind = Kind::source_protocol;
        m.text = joined(w, 1);
    } else if (iequals(what, "route-type")) {
        m.kind = Kind::route_type;
        for (std::size_t i = 1; i < w.size(); ++i) {
            int32_t type = 0;
            if (iequals(w[i], "local")) type = 1;
            else if (iequals(w[i], "internal")) type = 2;
            else if (iequals(w[i], "external")) {
                type = 3;
                if (i + 1 < w.size() && (iequals(w[i + 1], "type-1") || iequals(w[i + 1], "type-2")))
                    type = iequals(w[++i], "type-1") ? 4 : 5;
            }
            if (type != 0) m.route_types.push_back(type);
        }
    }
    return m;
}

RouteMapSet route_map_set_read(Words w) {
    using Kind = RouteMapSet::Kind;
    RouteMapSet s;
    if (w.size() < 2) return s;
    const std::string_view what = w[0];
    if (iequals(what, "metric")) {
        if (w.size() >= 6) { /* EIGRP metric: bandwidth delay reliability load MTU */
            s.kind = Kind::eigrp_metric;
            for (int32_t i = 0; i < 5; ++i) s.reals[i] = to_int(w[1 + i]);
        } else {
            s.kind = Kind::metric;
            number_operation(s, w[1]);
        }
    } else if (iequals(what, "local-preference")) {
        s.kind = Kind::local_preference;
        number_operation(s, w[1]);
    } else if (iequals(what, "weight")) {
        s.kind = Kind::weight;
        number_operation(s, w[1]);
    } else if (iequals(what, "tag")) {
        s.kind = Kind::tag;
        s.value = to_int(w[1]);
    } else if (iequals(what, "as-path")) {
        s.kind = Kind::as_path_prepend;
        s.text = joined(w, 2);
    } else if (iequals(what, "community")) {
        community(s, w, false);
    } else if (iequals(what, "extcommunity")) {
        community(s, w, true);
    } else if (iequals(what, "origin")) {
        s.kind = Kind::origin;
        s.op = iequals(w[1], "igp") ? -2 : iequals(w[1], "egp") ? 0 : iequals(w[1], "incomplete") ? -1 : 1;
        s.value = (iequals(w[1], "egp") && w.size() > 2) ? to_int(w[2]) : -1;
    } else if (iequals(what, "metric-type")) {
        s.kind = Kind::metric_type;
        s.value = iequals(w[1], "type-1")     ? 1
                  : iequals(w[1], "type-2")   ? 2
                  : iequals(w[1], "internal") ? -1
                  : iequals(w[1], "external") ? 0
                                              : 9;
    } else if (iequals(what, "interface")) {
        s.kind = Kind::interface;
        s.text = w[1];
    } else if (iequals(what, "ip")) {
        const bool dflt = iequals(w[1], "default");
        s.kind = dflt ? Kind::default_next_hop : Kind::next_hop;
        s.text = joined(w, dflt ? 3 : 2);
    } else if (iequals(what, "dampening") && w.size() >= 5) {
        s.kind = Kind::damping;
        for (int32_t i = 0; i < 4; ++i) s.reals[i] = to_int(w[1 + i]);
    }
    return s;
}

} // namespace rtrcfg
