// The IOS routing statements the BGP and interior-protocol builders share, read into typed form.
#include "bgp_ir.h"

#include <climits>

#include "config_text.h"

namespace rtrcfg {
namespace {

using RedistWords = std::vector<std::string_view>;
using text::iequals;

std::string_view word(const RedistWords &w, std::size_t i) noexcept { return i < w.size() ? w[i] : std::string_view{}; }

bool is_redist_option(std::string_view w) noexcept {
    for (std::string_view o :
         {"metric", "metric-type", "subnets", "route-map", "tag", "match", "level-1", "level-2", "level-1-2"})
        if (iequals(w, o)) return true;
    return false;
}

/* "level-1", "level-2", "level-1-2": 0, 1, 2; -2 for any other word. */
int32_t isis_level(std::string_view w) noexcept {
    return iequals(w, "level-1") ? 0 : iequals(w, "level-2") ? 1 : iequals(w, "level-1-2") ? 2 : -2;
}

/* "match internal|external [1|2]|nssa-external [1|2] ..." from word `i` (the first kind after
 * "match"): the kinds named are matched (1 and 2 only that external type), the kinds not named
 * are not. Returns the index of the first word after the clause. */
std::size_t route_match(RedistOption &o, const RedistWords &w, std::size_t i) noexcept {
    for (; i < w.size(); ++i) {
        int32_t *kind = iequals(w[i], "internal")        ? &o.match_internal
                        : iequals(w[i], "external")      ? &o.match_external
                        : iequals(w[i], "nssa-external") ? &o.match_nssa_external
                                                         : nullptr;
        if (kind == nullptr) break;
        *kind = 2; /* all routes of the kind */
        if (kind != &o.match_internal && (word(w, i + 1) == "1" || word(w, i + 1) == "2")) *kind = word(w, ++i) == "1" ? 3 : 4;
    }
    return i;
}

RedistSource source_of(std::string_view s) noexcept {
    if (s.empty()) return RedistSource::none;
    if (iequals(s, "connected")) return RedistSource::connected;
    if (iequals(s, "rip")) return RedistSource::rip;
    if (iequals(s, "static")) return RedistSource::static_routes;
    if (iequals(s, "bgp")) return RedistSource::bgp;
    if (iequals(s, "eigrp")) return RedistSource::eigrp;
    if (iequals(s, "igrp")) return RedistSource::igrp;
    if (iequals(s, "ospf")) return RedistSource::ospf;
    if (iequals(s, "isis")) return RedistSource::isis;
    return RedistSource::other;
}

/* "route-map R" and, of an OSPF source, "match ..." at word `i`, which every form reads alike:
 * false when `w[i]` is neither. The option is added and `i` left on its last word; `r.issue` is
 * set when it cannot be read (a failed "match" clause is added still: it clears what an earlier
 * one matched). */
bool map_or_match(Redistribute &r, RedistOption &o, const RedistWords &w, std::size_t &i) {
    if (iequals(w[i], "route-map")) {
        if (word(w, i + 1).empty()) {
            r.issue = "missing route map";
            return true;
        }
        o.kind = RedistOptionKind::route_map;
        o.name.assign(w[++i]);
    } else if (iequals(w[i], "match") && r.source == RedistSource::ospf) {
        o.kind = RedistOptionKind::match;
        const std::size_t end = route_match(o, w, i + 1);
        if (end == i + 1) r.issue = "bad route match";
        else i = end - 1;
    } else {
        return false;
    }
    r.options.push_back(std::move(o));
    return true;
}

} // namespace

Redistribute read_redistribute(const RedistWords &w) {
    Redistribute r;
    r.source = source_of(word(w, 0));
    if (r.source == RedistSource::none) {
        r.issue = "missing source";
        return r;
    }
    if (r.source == RedistSource::other) return r;
    std::size_t next = 1;
    const std::string_view id = word(w, 1);
    int32_t number = 0;
    switch (r.source) {
    case RedistSource::bgp:
        next = 2;
        break; /* the AS number */
    case RedistSource::ospf:
    case RedistSource::isis:
        /* "isis" may be followed by options instead of a tag. */
        if (!id.empty() && !is_redist_option(id)) {
            r.process_tag.assign(id);
            next = 2;
        }
        if (text::parse_int32(id, 1, INT32_MAX, number)) r.process_number = number;
        break;
    case RedistSource::eigrp:
    case RedistSource::igrp:
        if (text::parse_int32(id, 1, INT32_MAX, number)) {
            r.process_number = number;
            next = 2;
        }
        break;
    default:
        break;
    }
    for (std::size_t i = next; i < w.size(); ++i) {
        RedistOption o;
        if (iequals(w[i], "metric")) {
            /* EIGRP's composite "metric B D R L M" is not a single metric. */
            if (!text::parse_int32(word(w, i + 1), 0, INT32_MAX, o.value)) {
                r.issue = "bad metric";
                return r;
            }
            o.kind = RedistOptionKind::metric;
            ++i;
        } else if (iequals(w[i], "metric-type")) {
            /* IS-IS "metric-type internal|external" has no place of its own. */
            if (iequals(word(w, i + 1), "internal") || iequals(word(w, i + 1), "external")) {
                ++i;
                continue;
            }
            if (!text::parse_int32(word(w, i + 1), 1, 2, o.value)) {
                r.issue = "bad metric type";
                return r;
            }
            o.kind = RedistOptionKind::metric_type;
            ++i;
        } else if (iequals(w[i], "subnets")) {
            o.kind = RedistOptionKind::subnets;
        } else if (map_or_match(r, o, w, i)) {
            if (r.issue != nullptr) return r;
            continue;
        } else if (const int32_t level = isis_level(w[i]); level != -2) {
            o.kind = RedistOptionKind::level;
            o.value = level;
        } else {
            continue;
        }
        r.options.push_back(std::move(o));
    }
    return r;
}

Redistribute read_redistribute_grp(const RedistWords &w) {
    Redistribute r;
    r.source = source_of(word(w, 0));
    if (r.source == RedistSource::none) {
        r.issue = "missing source";
        return r;
    }
    if (r.source == RedistSource::other) return r;
    std::size_t next = 1;
    if (r.source == RedistSource::bgp) {
        next = 2; /* the AS number */
    } else if (r.source == RedistSource::eigrp || r.source == RedistSource::igrp || r.source == RedistSource::ospf ||
               r.source == RedistSource::isis) {
        const std::string_view id = word(w, 1);
        int32_t number = 0;
        if (!id.empty() && !is_redist_option(id)) {
            if (text::parse_int32(id, 1, INT32_MAX, number)) r.process_number = number;
            else r.process_tag.assign(id);
            next = 2;
        }
    }
    for (std::size_t i = next; i < w.size(); ++i) {
        RedistOption o;
        if (iequals(w[i], "metric")) {
            for (std::size_t k = 0; k < 5; ++k)
                if (!text::parse_int32(word(w, i + 1 + k), 0, INT32_MAX, o.composite[k])) {
                    r.issue = "bad metric";
                    return r;
                }
            o.kind = RedistOptionKind::metric;
            i += 5;
        } else if (map_or_match(r, o, w, i)) {
            if (r.issue != nullptr) return r;
            continue;
        } else if (const int32_t level = isis_level(w[i]); level != -2 && r.source == RedistSource::isis) {
            o.kind = RedistOptionKind::level;
            o.value = level;
        } else {
            continue;
        }
        r.options.push_back(std::move(o));
    }
    return r;
}

} // namespace rtrcfg
