/* The statements of BGP processes and peers, and the IOS routing statements the BGP and
 * interior-protocol builders share, read into typed form. */
#include "common/ir/bgp_ir.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {
namespace {

using text::iequals;
using text::parse_int32;
using text::Words;

using text::word;

bool is_redist_option(std::string_view w) noexcept {
    for (std::string_view o :
         {"metric", "metric-type", "subnets", "route-map", "route-policy", "tag", "match", "level-1", "level-2", "level-1-2"})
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
std::size_t route_match(RedistOption &o, Words w, std::size_t i) noexcept {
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
bool map_or_match(Redistribute &r, RedistOption &o, Words w, std::size_t &i) {
    if (iequals(w[i], "route-map") || iequals(w[i], "route-policy")) {
        if (word(w, i + 1).empty()) {
            r.issue = "missing route map";
            return true;
        }
        o.kind = RedistOptionKind::route_map;
        /* An IOS-XR route policy is defined in its own language, not by route-map clauses: the
         * reference is kept by its name. */
        o.value = iequals(w[i], "route-policy") ? 1 : 0;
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

/* The source word of a "redistribute" statement into `r`; false when nothing more is read: no
 * source (with the issue) or one no record holds. */
bool source_read(Words w, Redistribute &r) {
    r.source = source_of(word(w, 0));
    if (r.source == RedistSource::none) r.issue = "missing source";
    return r.source != RedistSource::none && r.source != RedistSource::other;
}

/* The process or AS a source names after its keyword (word 1), into `r`: the index of the
 * first option. */
std::size_t source_id_read(Words w, Redistribute &r) {
    std::size_t next = 1;
    const std::string_view id = word(w, 1);
    int32_t number = 0;
    switch (r.source) {
    case RedistSource::bgp:
        /* The AS number, kept for the source's "AS Number"; a dotted AS has no place there. */
        if (text::parse_int32(id, 1, INT32_MAX, number)) r.process_number = number;
        if (!id.empty() && !is_redist_option(id)) next = 2;
        break;
    case RedistSource::ospf:
    case RedistSource::isis:
        /* "isis" may be followed by options instead of a tag; "isis ip level-1 into level-2"
         * names the routes of one level of the process itself. */
        if (r.source == RedistSource::isis && iequals(id, "ip")) return 2;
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
    return next;
}

} // namespace

Redistribute read_redistribute(Words w, int64_t metric_max) {
    Redistribute r;
    if (!source_read(w, r)) return r;
    const std::size_t next = source_id_read(w, r);
    for (std::size_t i = next; i < w.size(); ++i) {
        RedistOption o;
        if (iequals(w[i], "metric")) {
            /* EIGRP's composite "metric B D R L M" is not a single metric. */
            int64_t metric = 0;
            if (!text::parse_int(word(w, i + 1), 0, metric_max, metric)) {
                r.issue = "bad metric";
                return r;
            }
            ++i;
            if (metric > INT32_MAX) {
                if (r.unread.empty())
                    r.unread = "metric " + std::string(w[i]) + " not read: the model has no place for a metric above 2147483647";
                continue;
            }
            o.kind = RedistOptionKind::metric;
            o.value = static_cast<int32_t>(metric);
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
        } else if (iequals(w[i], "into") && r.source == RedistSource::isis) {
            o.value = isis_level(word(w, i + 1));
            if (o.value == -2) {
                r.issue = "bad level";
                return r;
            }
            o.kind = RedistOptionKind::into_level;
            ++i;
        } else if (iequals(w[i], "distribute-list") && r.source == RedistSource::isis) {
            if (word(w, i + 1).empty()) {
                r.issue = "missing access list";
                return r;
            }
            o.kind = RedistOptionKind::inter_level_filter;
            o.name.assign(w[i + 1]);
            ++i;
        } else {
            if (r.unread.empty()) r.unread = "words not read:";
            if (r.unread.rfind("words not read:", 0) == 0) r.unread.append(" ").append(w[i]);
            continue;
        }
        r.options.push_back(std::move(o));
    }
    return r;
}

PrefixDistance read_prefix_distance(Words w, std::size_t i) {
    PrefixDistance d;
    if (!text::parse_int32(word(w, i), 1, 255, d.distance)) {
        d.issue = "bad distance";
        return d;
    }
    if (word(w, i + 1).empty()) return d; /* "distance N": no per-prefix weight */
    if (!parse_ipv4(word(w, i + 1), d.address) || !parse_ipv4(word(w, i + 2), d.wildcard)) {
        d.issue = "bad source address";
        return d;
    }
    d.has_source = true;
    d.access_list.assign(word(w, i + 3));
    return d;
}

namespace {

/* An AS number as written, plain or dotted ("1.10"), within 1..4294967295; 0 when it is none. */
uint64_t as_number_value(std::string_view text) noexcept {
    auto number = [](std::string_view t, uint64_t &out) {
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return !t.empty() && ec == std::errc() && end == t.data() + t.size();
    };
    uint64_t value = 0;
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        if (!number(text, value)) return 0;
    } else {
        uint64_t high = 0, low = 0;
        if (!number(text.substr(0, dot), high) || !number(text.substr(dot + 1), low) || high > 65535 || low > 65535) return 0;
        value = high * 65536 + low;
    }
    return value <= 4294967295ULL ? value : 0;
}

using K = BgpProcessKind;

/* The words from `from` on, for the report of words a statement's reader did not take. */
std::string words_not_read(Words w, std::size_t from) {
    std::string out = "words not read:";
    for (std::size_t i = from; i < w.size(); ++i) out.append(" ").append(w[i]);
    return out;
}

/* Words after the `used` ones a form takes are reported beside what the statement set. */
void rest_not_read(Words w, std::size_t used, std::string &partial) {
    if (w.size() > used && partial.empty()) partial = words_not_read(w, used);
}

/* A router-wide "bgp ..." statement into `st`; false when `w` is none. `bad` is set when a value
 * cannot be read, `used` to the words the form takes. */
bool global_bgp_read(Words w, BgpProcessStatement &st, bool &bad, std::size_t &used) {
    const std::string_view w1 = word(w, 1), w2 = word(w, 2);
    int32_t *v = st.values;
    if (w1 == "redistribute-internal") {
        st.kind = K::redistribute_internal;
        v[0] = 1;
        used = 2;
    } else if (w1 == "fast-external-fallover") {
        st.kind = K::fast_fallover;
        v[0] = 1;
        used = 2;
    } else if (w1 == "graceful-restart" && w.size() == 2) {
        /* Its timers ("restart-time", "stalepath-time") have no place: those forms are reported. */
        st.kind = K::graceful_restart;
        v[0] = 1;
    } else if (w1 == "cluster-id") {
        st.kind = K::cluster_id;
        bad = w2.empty();
        st.name.assign(w2);
        used = 3;
    } else if (w1 == "confederation" && w2 == "identifier") {
        st.kind = K::confederation_id;
        v[0] = bgp_as_number_parse(word(w, 3));
        bad = v[0] <= 0;
        used = 4;
    } else if (w1 == "confederation" && w2 == "peers") {
        /* IOS-XR writes the peers one a line in a block under "bgp confederation peers"
         * (process_statements_read). */
        st.kind = K::confederation_peers;
        for (std::size_t i = 3; i < w.size() && !bad; ++i) bad = bgp_as_number_parse(w[i]) <= 0;
        for (std::size_t i = 3; i < w.size() && !bad; ++i) st.names.emplace_back(w[i]);
    } else if (w1 == "always-compare-med") {
        st.kind = K::always_compare_med;
        used = 2;
    } else if (w1 == "bestpath") {
        const std::string_view w3 = word(w, 3);
        used = 4;
        if (w2 == "compare-routerid") st.kind = K::bestpath_compare_router, used = 3;
        else if (w2 == "as-path" && w3 == "ignore") st.kind = K::bestpath_as_path_ignore;
        else if (w2 == "cost-community" && w3 == "ignore") st.kind = K::bestpath_cost_community_ignore;
        else if (w2 == "med") {
            st.kind = K::bestpath_med;
            used = 3;
            for (std::size_t i = 3; i < w.size(); ++i, ++used) {
                if (w[i] == "always") v[0] = 1;
                else if (w[i] == "confed") v[1] = 1;
                else if (w[i] == "missing-as-worst") v[2] = 1;
                else break;
            }
        } else return false;
    } else if (w1 == "scan-time") {
        st.kind = K::scan_time;
        bad = !parse_int32(w2, 5, 60, v[0]);
        used = 3;
    } else if (w1 == "default" && w2 == "local-preference") {
        st.kind = K::default_local_pref;
        bad = !parse_int32(word(w, 3), 0, INT32_MAX, v[0]);
        used = 4;
    } else {
        return false;
    }
    return true;
}

/* A router-wide statement; false when `w` is none. */
bool global_read(Words w, BgpProcessStatement &st) {
    const std::string_view w0 = word(w, 0), w1 = word(w, 1), w2 = word(w, 2);
    int32_t *v = st.values;
    bool bad = false;
    std::size_t used = w.size(); /* the words the form takes; those after them are reported */
    if (w0 == "timers" && w1 == "bgp") {
        st.kind = K::timers;
        bad = !parse_int32(w2, 0, 65535, v[0]) || !parse_int32(word(w, 3), 0, 65535, v[1]);
        used = 4;
    } else if (w0 == "default-metric") {
        st.kind = K::default_metric;
        bad = !parse_int32(w1, 0, INT32_MAX, v[0]);
        st.metric = v[0];
        used = 2;
    } else if (w0 == "distribute-list" && (w2 == "in" || w2 == "out") && w.size() == 3) {
        /* The router-wide filter of every neighbour's updates; with a source after "out" it
         * filters what the family redistributes from that source (family_read). */
        st.kind = K::distribute_list;
        st.name.assign(w1);
        v[0] = w2 == "in" ? 1 : 0;
    } else if (w0 == "vrf" && w.size() == 2) {
        st.kind = K::vrf_block;
        st.vrf.assign(w1);
    } else if (w0 == "no" && w1 == "bgp" && w2 == "fast-external-fallover") {
        st.kind = K::fast_fallover;
        used = 3;
    } else if (w0 == "no" && w1 == "bgp" && w2 == "redistribute-internal") {
        st.kind = K::redistribute_internal;
        used = 3;
    } else if (w0 == "no" && w1 == "bgp" && w2 == "graceful-restart" && w.size() == 3) {
        st.kind = K::graceful_restart;
    } else if (w0 == "no" && w1 == "bgp" && w2 == "confederation" && word(w, 3) == "peers") {
        /* "no bgp confederation peers A...": those peers leave the confederation. */
        st.kind = K::confederation_peers;
        st.no = true;
        bad = w.size() < 5;
        for (std::size_t i = 4; i < w.size() && !bad; ++i) bad = bgp_as_number_parse(w[i]) <= 0;
        for (std::size_t i = 4; i < w.size() && !bad; ++i) st.names.emplace_back(w[i]);
    } else if (w0 != "bgp" || !global_bgp_read(w, st, bad, used)) {
        return false;
    }
    if (bad) {
        st.kind = K::global_bad;
        st.issue = "value cannot be read";
    } else {
        rest_not_read(w, used, st.partial);
    }
    return true;
}

/* Whether `w` is a per-family statement (so that a family entry is worth making). */
bool family_known(Words w) {
    const std::size_t k = word(w, 0) == "no" ? 1 : 0;
    const std::string_view what = word(w, k), a1 = word(w, k + 1);
    for (std::string_view x : {"aggregate-address", "redistribute", "maximum-paths", "synchronization", "auto-summary"})
        if (what == x) return true;
    return (what == "bgp" && (a1 == "client-to-client" || a1 == "dampening")) ||
           (what == "default-information" && a1 == "originate") || what == "distance" ||
           (what == "distribute-list" && k == 0 && word(w, 2) == "out" && w.size() > 3);
}

/* "A M" or "A/len" at word i; `used` the words taken. */
bool prefix_at(Words w, std::size_t i, Address &out, std::size_t &used) {
    const std::string_view a = word(w, i);
    if (a.find('/') != std::string_view::npos) {
        used = 1;
        return text::parse_prefix(a, out);
    }
    uint32_t mask = 0;
    if (!parse_ipv4(a, out.value) || !text::parse_mask(word(w, i + 1), mask)) return false;
    out.mask = mask;
    used = 2;
    return true;
}

/* "aggregate-address A M [as-set] [summary-only] [suppress-map X] [advertise-map Y]
 * [attribute-map Z]": values[2] is 1 once the prefix is read. Words of no form (the IOS-XR
 * "route-policy P" of an aggregate among them) are reported; the policy's name is kept in `name`,
 * since the router commits no aggregate naming a policy it does not hold. */
void aggregate_read(Words w, BgpProcessStatement &st) {
    Address prefix;
    std::size_t used = 0;
    if (word(w, 1).find(':') != std::string_view::npos) {
        st.issue = "an IPv6 aggregate not read: the model has no place for it";
        return;
    }
    if (!prefix_at(w, 1, prefix, used)) {
        st.issue = "bad aggregate address";
        return;
    }
    st.prefix = prefix.value;
    st.mask = prefix.mask;
    st.values[2] = 1;
    std::string unread;
    for (std::size_t i = 1 + used; i < w.size(); ++i) {
        const std::string_view k = w[i];
        const int which = k == "suppress-map" ? 0 : k == "advertise-map" ? 1 : k == "attribute-map" ? 2 : -1;
        if (k == "as-set") st.values[0] = 1;
        else if (k == "summary-only") st.values[1] = 1;
        else if (which >= 0) {
            if (word(w, i + 1).empty()) {
                st.issue = "missing route map";
                return;
            }
            st.maps.push_back(AggregateMapRef{static_cast<uint8_t>(which), std::string(w[++i])});
        } else if (k == "route-policy" && !word(w, i + 1).empty()) {
            st.name = w[++i];
            unread.append(" route-policy ").append(st.name);
        } else {
            unread.append(" ").append(k);
        }
    }
    if (!unread.empty()) st.partial = "words not read:" + unread;
}

/* "bgp dampening [HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS]" or "bgp dampening route-map NAME" from
 * word `i` (after "dampening"). A bare statement runs with the vendor's values, 15 minutes, 750,
 * 2000 and 60 minutes. */
void dampening_read(Words w, std::size_t i, BgpProcessStatement &st) {
    if (st.no) {
        rest_not_read(w, i, st.partial);
        return;
    }
    if (word(w, i) == "route-map") {
        if (word(w, i + 1).empty()) st.issue = "missing route map";
        else st.name.assign(w[i + 1]);
        rest_not_read(w, i + 2, st.partial);
        return;
    }
    int32_t v[4] = {15, 750, 2000, 60};
    const std::size_t given = w.size() > i ? w.size() - i : 0;
    if (given != 0 && given != 1 && given != 4) {
        st.issue = "expected half-life, reuse, suppress and max-suppress times";
        return;
    }
    static constexpr int32_t kHigh[4] = {45, 20000, 20000, 255};
    for (std::size_t k = 0; k < given; ++k)
        if (!parse_int32(w[i + k], 1, kHigh[k], v[k])) {
            st.issue = "bad dampening value";
            return;
        }
    if (given == 1) v[3] = 4 * v[0]; /* a half-life alone: suppressed at most four half-lives */
    for (int k = 0; k < 4; ++k) st.values[k] = v[k];
}

/* "maximum-paths [ebgp|ibgp|eibgp] N" (IOS-XR and NX-OS write the same): values[0] N,
 * values[1] the kind; words after the count ("unequal-cost", "ecmp N" ...) are reported. */
void maximum_paths_read(Words w, std::size_t k, BgpProcessStatement &st) {
    const std::string_view a1 = word(w, k + 1);
    const bool kind = a1 == "ibgp" || a1 == "eibgp" || a1 == "ebgp";
    st.values[1] = a1 == "ibgp" ? 1 : a1 == "eibgp" ? 2 : 0;
    const std::size_t count_at = k + (kind ? 2 : 1);
    if (!parse_int32(word(w, count_at), 1, 256, st.values[0])) {
        st.values[0] = 0;
        st.issue = "bad path count";
        return;
    }
    rest_not_read(w, count_at + 1, st.partial);
}

/* A per-family statement known to family_known(). The "no" forms that take back what another
 * statement configured are not applied: reported. */
void family_read(Words w, BgpProcessStatement &st) {
    const bool no = w[0] == "no";
    const std::size_t k = no ? 1 : 0;
    const std::string_view what = word(w, k), a1 = word(w, k + 1), a2 = word(w, k + 2);
    int32_t *v = st.values;
    st.kind = K::family_other;
    std::size_t used = w.size();
    if (what == "aggregate-address" && !no) {
        st.kind = K::aggregate;
        aggregate_read(w, st);
    } else if (what == "redistribute" && !no) {
        /* a MED: 0 to 4294967295 */
        st.kind = K::redistribute;
        st.redistribute = read_redistribute(w.subspan(1), 4294967295LL);
        st.issue = st.redistribute.issue;
        st.partial = st.redistribute.unread;
    } else if (what == "maximum-paths" && !no) {
        st.kind = K::maximum_paths;
        maximum_paths_read(w, k, st);
    } else if (what == "synchronization" || what == "auto-summary" ||
               (what == "bgp" && a1 == "client-to-client" && a2 == "reflection") ||
               (what == "default-information" && a1 == "originate")) {
        st.kind = what == "synchronization" ? K::synchronization
                  : what == "auto-summary"  ? K::auto_summary
                  : what == "bgp"           ? K::client_to_client
                                            : K::default_info_originate;
        v[0] = no ? 0 : 1;
        used = k + (what == "synchronization" || what == "auto-summary" ? 1 : what == "bgp" ? 3 : 2);
    } else if (what == "bgp" && a1 == "dampening") {
        st.kind = K::dampening;
        st.no = no;
        dampening_read(w, k + 2, st);
    } else if (what == "distance" && a1 == "mbgp" && !no) {
        /* "distance mbgp EXTERNAL INTERNAL LOCAL": the distances of multicast BGP routes */
        st.kind = K::distance;
        st.distance.issue = "the distances of multicast BGP routes not read: the model has no place for them";
        st.issue = st.distance.issue;
    } else if (what == "distance" && a1 != "bgp" && !no) {
        st.kind = K::distance;
        st.distance = read_prefix_distance(w, k + 1);
        st.issue = st.distance.issue;
        used = k + (st.distance.has_source ? (st.distance.access_list.empty() ? 4 : 5) : 2);
    } else if (what == "distance" && a1 == "bgp" && !no) {
        st.kind = K::distance_bgp;
        if (!parse_int32(a2, 1, 255, v[0]) || !parse_int32(word(w, k + 3), 1, 255, v[1]) ||
            !parse_int32(word(w, k + 4), 1, 255, v[2]))
            st.issue = "bad distance";
        used = k + 5;
    } else if (what == "distribute-list" && !no) {
        /* "distribute-list ACL out SOURCE [ID]": the source's redistribution is filtered. */
        st.kind = K::route_filter;
        st.name.assign(a1);
        st.redistribute = read_redistribute(w.subspan(3));
        if (st.redistribute.source == RedistSource::other) st.issue = "not read: the model has no place for the source";
        else if (st.redistribute.issue != nullptr) st.issue = st.redistribute.issue;
        else if (!st.redistribute.options.empty()) st.issue = "unexpected words after the source";
    }
    if (st.kind == K::family_other) st.issue = "not read: the no form of this statement is not applied";
    else if (st.issue == nullptr && st.kind != K::aggregate && st.kind != K::dampening && st.kind != K::maximum_paths &&
             st.kind != K::redistribute && st.kind != K::route_filter)
        rest_not_read(w, used, st.partial);
}

/* The leading keywords of a statement for a report, without its values. */
std::string statement_keys(Words w) {
    std::string out;
    for (std::string_view x : w) {
        if (x.empty() || (x[0] >= '0' && x[0] <= '9')) break;
        if (!out.empty()) out.push_back(' ');
        out.append(x);
        if (out.size() > 40) break;
    }
    return out;
}

/* A statement of the process (`in_family` false: its words whole) or of a family block. */
BgpProcessStatement process_read(Words w, int32_t line) {
    BgpProcessStatement st;
    st.line = line;
    if (!global_read(w, st) && family_known(w)) family_read(w, st);
    st.keys = statement_keys(w);
    return st;
}

/* "address-family ipv4|vpnv4|l2vpn|nsap [unicast|multicast|...] [vrf V]" (`w` without
 * "address-family"). */
BgpProcessStatement family_block_read(Words w, const std::string &process_vrf, int32_t line) {
    BgpProcessStatement st;
    st.kind = K::family_block;
    st.line = line;
    int32_t af = 0, af_type = 2;
    if (bgp_family_codes(word(w, 0), {}, af, af_type)) st.af = af;
    st.vrf = process_vrf;
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "multicast") st.af_type = 3;
        else if (w[i] == "vrf" && i + 1 < w.size()) st.vrf.assign(w[++i]);
    }
    st.keys = "address-family";
    return st;
}

/* Whether the builder writes something of a statement read whole or in part. */
bool holds_values(const BgpProcessStatement &st) {
    switch (st.kind) {
    case K::none:
    case K::family_other:
    case K::global_bad:
        return false;
    case K::family_block:
        return st.af != 0;
    case K::aggregate:
        return st.values[2] != 0;
    case K::maximum_paths:
        return st.values[0] > 0;
    default:
        return st.issue == nullptr || !st.maps.empty() || !st.redistribute.options.empty();
    }
}

/* Process and family statements the BGP records have a place for that no reader stores yet,
 * by their leading keywords: IOS-XR distributed speakers, label allocation modes, next-hop
 * trigger delays (IOS "bgp nexthop trigger delay" too), and a family's label allocation,
 * next-hop policy and route-target retention. */
constexpr std::string_view kProcessFormsNotReadYet[] = {
    "distributed speaker", "label mode",           "bgp nexthop trigger delay", "nexthop trigger-delay",
    "allocate-label",      "nexthop route-policy", "retain route-target",
};

/* The reason of a process statement the reader made nothing of, named by its keywords. */
const char *process_not_read_reason(std::string_view keys) {
    std::vector<std::string_view> w;
    text::split_words(keys, w);
    std::size_t matched = 0;
    for (std::string_view form : kProcessFormsNotReadYet)
        if (text::pattern_match(form, w, matched)) return text::kNotReadYet;
    return text::kNotModelled;
}

/* A process statement read into `out`. Its line is read when it holds a value the builder
 * writes; a statement the reader made nothing of is reported as not read (unless another reader
 * took its line), and one whose values cannot be read by the builder, with its reason. */
void process_statement_add(std::vector<BgpProcessStatement> &out, BgpProcessStatement st) {
    const ledger::Statement reading(st.line);
    if (st.kind == K::none && st.issue == nullptr) {
        if (!ledger::unaccounted(st.line)) return;
        st.issue = process_not_read_reason(st.keys);
    }
    if (holds_values(st)) store_back(out, std::move(st));
    else out.push_back(std::move(st));
}

/* "maximum-paths" of each family: the count the family keeps once each statement is applied,
 * the largest of the last count given for each kind (eBGP, iBGP, both) in that family. */
void maximum_paths_settle(std::vector<BgpProcessStatement> &statements, const std::string &process_vrf) {
    std::unordered_map<std::string, std::array<int32_t, 3>> last;
    for (BgpProcessStatement &st : statements) {
        if (st.kind != K::maximum_paths || st.values[0] <= 0) continue;
        std::string key = st.in_family ? st.vrf : process_vrf;
        key.append(1, '\0').append(std::to_string(st.in_family ? st.af : 1)).append(1, '/');
        key.append(std::to_string(st.in_family ? st.af_type : 2));
        std::array<int32_t, 3> &counts = last.try_emplace(std::move(key), std::array<int32_t, 3>{0, 0, 0}).first->second;
        counts[static_cast<std::size_t>(st.values[1])] = st.values[0];
        st.values[2] = std::max({counts[0], counts[1], counts[2]});
    }
}

/* Peer statements the BGP records have a place for that no reader stores yet, by their leading
 * keywords: IOS-XR DSCP, precedence, key chain and speaker id of a peer; outbound route
 * filtering (IOS and NX-OS "capability orf prefix-list", IOS-XR "capability orf prefix" and
 * "orf") and the IOS-XR site of origin of a peer's family. */
constexpr std::string_view kPeerFormsNotReadYet[] = {
    "dscp", "precedence", "keychain", "speaker-id", "capability orf", "orf", "site-of-origin",
};

/* A peer statement the reader does not keep: reported as not read, unless another reader took
 * its line. */
void peer_not_read(Neighbor &n, const Setting &s) {
    if (!ledger::unaccounted(s.line)) return;
    BgpPeerStatement st;
    st.not_read = true;
    st.line = s.line;
    st.what = s.key;
    std::vector<std::string_view> w;
    const bool family =
        s.key.empty() || s.key == "ipv4 unicast" || s.key == "vpnv4 unicast" || s.key.find(' ') != std::string::npos;
    /* the statement's words: a family statement's are its arguments, a peer statement's its key
     * and arguments */
    text::split_words(s.args, w);
    if (!family) w.insert(w.begin(), std::string_view(s.key));
    if (family) st.what.assign(word(w, 0));
    std::size_t matched = 0;
    for (std::string_view form : kPeerFormsNotReadYet) st.not_read_yet = st.not_read_yet || text::pattern_match(form, w, matched);
    n.bgp.statements.push_back(std::move(st));
}

void process_statements_read(RoutingProcess &proc) {
    std::unordered_set<int32_t> family_lines;
    for (const Setting &s : proc.family_settings) family_lines.insert(s.line);
    std::vector<BgpProcessStatement> &out = proc.bgp.statements;
    std::vector<std::string_view> w;
    bool confederation_block = false; /* after an IOS-XR "bgp confederation peers" without peers */
    for (const Setting &s : proc.settings) {
        /* The statements of a family block are read with their family below. */
        if (s.line != 0 && family_lines.count(s.line) != 0) continue;
        const std::string whole = s.args.empty() ? s.key : s.key + " " + s.args;
        w.clear();
        text::split_words(whole, w);
        if (w.empty()) continue;
        if (w.size() == 1 && w[0] == "end") {
            /* an "end" written inside the block: the end of the configuration mode */
            ledger::nothing(s.line, CarriesNothing::block_end);
            continue;
        }
        if (confederation_block && w.size() == 1 && bgp_as_number_parse(w[0]) > 0) {
            /* a peer of the IOS-XR block form */
            BgpProcessStatement st;
            st.kind = K::confederation_peers;
            st.line = s.line;
            st.keys = "bgp confederation peers";
            st.names.emplace_back(w[0]);
            process_statement_add(out, std::move(st));
            continue;
        }
        const std::size_t before = out.size();
        if (w[0] == "address-family") process_statement_add(out, family_block_read(Words(w).subspan(1), proc.vrf, s.line));
        else process_statement_add(out, process_read(w, s.line));
        confederation_block = out.size() > before && out.back().kind == K::confederation_peers && out.back().names.empty();
    }
    std::vector<std::string_view> k;
    for (const Setting &s : proc.family_settings) {
        /* key: "ipv4 unicast", "ipv4 unicast vrf V", "vpnv4 unicast", "l2vpn vpls" ...; "vrf V"
         * for a statement of an IOS-XR or NX-OS VRF block outside its families */
        k.clear();
        text::split_words(s.key, k);
        w.clear();
        text::split_words(s.args, w);
        if (k.empty() || w.empty()) continue;
        BgpProcessStatement st = process_read(w, s.line);
        if (k[0] == "vrf") {
            st.vrf.assign(word(k, 1));
            process_statement_add(out, std::move(st));
            continue;
        }
        int32_t af = 0, af_type = 2;
        if (!bgp_family_codes(k[0], word(k, 1), af, af_type)) continue; /* reported with its block */
        st.in_family = true;
        st.af = af;
        st.af_type = af_type;
        st.vrf = k.size() > 3 && k[2] == "vrf" ? std::string(k[3]) : proc.vrf;
        process_statement_add(out, std::move(st));
    }
    maximum_paths_settle(out, proc.vrf);
}

/* The send-community code: 1 both, 2 standard, 3 extended; 0 for a word of no form. */
int32_t community_code(std::string_view kind) noexcept {
    if (kind.empty() || kind == "standard") return 2;
    if (kind == "both") return 1;
    if (kind == "extended") return 3;
    return 0;
}

using P = BgpPeerKind;

/* "send-community [both|standard|extended]": `bad` for a kind of no form. */
void send_community_read(Words w, BgpPeerStatement &st) {
    st.kind = P::send_community;
    st.value = community_code(word(w, 1));
    st.bad = st.value == 0;
    if (!st.bad) rest_not_read(w, word(w, 1).empty() ? 1 : 2, st.partial);
}

/* "local-as N [no-prepend [replace-as [dual-as]]]": the AS; how the peer's updates carry it has
 * no place. */
void local_as_read(Words w, BgpPeerStatement &st) {
    st.kind = P::local_as;
    st.bad = !parse_int32(word(w, 1), 1, INT32_MAX, st.value);
    if (st.bad) st.value = bgp_as_number_parse(word(w, 1)), st.bad = st.value <= 0;
    if (!st.bad && w.size() > 2) st.partial = words_not_read(w, 2) + " (the model has no place for them)";
}

/* IOS-XR "SWITCH inheritance-disable" (the switch's words end at `at`): the switch is off for
 * the peer, whatever its groups give. The words the form takes. */
std::size_t switch_off(Words w, std::size_t at, BgpPeerStatement &st) {
    if (w.size() != at + 1 || word(w, at) != "inheritance-disable") return at;
    st.off = true;
    return at + 1;
}

/* A session statement (words after the peer); false when `w` is none. */
bool session_read(Words w, BgpPeerStatement &st) {
    const std::string_view what = w[0], a1 = word(w, 1), a2 = word(w, 2);
    st.family_entry = false;
    std::size_t used = w.size();
    if (what == "password" && a1 == "inheritance-disable" && w.size() == 2) {
        /* IOS-XR: the password a neighbour group or session group gives is not used. */
        st.kind = P::password_disable;
    } else if (what == "password") {
        /* "password [0|7] SECRET" (IOS-XR "password clear|encrypted SECRET"). The secret may
         * hold blanks: the words after it are never reported. */
        st.kind = P::password;
        int32_t type = 0;
        std::string_view secret = a1;
        if (w.size() > 2 && parse_int32(a1, 0, 7, type)) secret = a2;
        else if (w.size() > 2 && (a1 == "clear" || a1 == "encrypted")) {
            secret = a2;
            type = a1 == "encrypted" ? 7 : 0;
        } else if (a1 == "clear" || a1 == "encrypted") st.bad = true;
        st.bad = st.bad || a1.empty();
        st.name.assign(secret);
        st.value = type == 0 ? 0 : 1;
    } else if (what == "timers") {
        st.kind = P::timers;
        st.bad = !parse_int32(a1, 0, 65535, st.value) || !parse_int32(a2, 0, 65535, st.value_2);
        if (!st.bad && w.size() == 4) st.partial = "minimum hold time not read: the model has no place for it";
        used = w.size() == 4 ? 4 : 3;
    } else if (what == "hold-time" || what == "keepalive") {
        /* the one-value forms of firewalls that set the two timers apart */
        st.kind = what == "keepalive" ? P::keepalive : P::hold_time;
        st.bad = !parse_int32(a1, 0, 65535, st.value);
        used = 2;
    } else if (what == "ebgp-multihop") {
        st.kind = P::ebgp_multihop;
        st.value = 255;
        st.bad = !a1.empty() && !parse_int32(a1, 1, 255, st.value);
        used = a1.empty() ? 1 : 2;
    } else if (what == "send-community") {
        send_community_read(w, st);
        return true;
    } else if (what == "route-reflector-client" || what == "next-hop-self" || what == "shutdown") {
        st.kind = what == "shutdown" ? P::shutdown : what == "next-hop-self" ? P::next_hop_self : P::route_reflector_client;
        used = switch_off(w, 1, st);
    } else if (what == "local-as") {
        local_as_read(w, st);
        return true;
    } else if (what == "advertisement-interval") {
        st.kind = P::advertisement_interval;
        st.bad = !parse_int32(a1, 0, 600, st.value);
        used = 2;
    } else if (what == "inherit" && a1 == "peer-session") {
        st.kind = P::inherit_session;
        st.bad = a2.empty();
        st.name.assign(a2);
        used = 3;
    } else if (what == "cluster-id") {
        st.kind = P::cluster_id;
        uint32_t id = 0;
        st.bad = !parse_ipv4(a1, id) && !parse_int32(a1, 1, INT32_MAX, st.value);
        st.value = 0;
        st.name.assign(a1);
        used = 2;
    } else {
        return false;
    }
    if (!st.bad) rest_not_read(w, used, st.partial);
    return true;
}

/* "maximum-prefix N [T] [warning-only] [restart R] [discard-extra-paths]": the limit, the
 * threshold T (percent) and whether the limit only warns; a restart interval has no place. */
void maximum_prefix_read(Words w, BgpPeerStatement &st) {
    st.kind = P::maximum_prefix;
    st.bad = !parse_int32(word(w, 1), 1, INT32_MAX, st.value);
    st.inbound = false;
    if (st.bad) return;
    std::string unread;
    std::size_t i = 2;
    int32_t threshold = 0;
    if (parse_int32(word(w, i), 1, 100, threshold)) {
        st.value_2 = threshold;
        ++i;
    }
    for (; i < w.size(); ++i) {
        int32_t restart = 0;
        if (w[i] == "warning-only") st.inbound = true;
        else if (w[i] == "restart" && parse_int32(word(w, i + 1), 1, 65535, restart)) {
            ++i;
            st.partial = "restart interval not read: the model has no place for it";
        } else unread.append(" ").append(w[i]);
    }
    if (!unread.empty()) st.partial = "words not read:" + unread;
}

/* A per-family statement (words after the peer); false when `w` is none. */
bool family_statement_read(Words w, BgpPeerStatement &st) {
    const std::string_view what = w[0], a1 = word(w, 1), a2 = word(w, 2);
    const bool direction = a2 == "in" || a2 == "out";
    st.family_entry = true;
    st.inbound = a2 == "in";
    st.name.assign(a1);
    std::size_t used = 1;
    if (what == "activate") {
        st.kind = P::activate; /* the family entry itself is the activation */
    } else if (what == "route-map" || what == "route-policy" || what == "prefix-list" || what == "distribute-list" ||
               what == "filter-list") {
        /* IOS-XR names its policies "route-policy NAME in|out" */
        st.kind = what == "prefix-list"       ? P::prefix_list
                  : what == "distribute-list" ? P::distribute_list
                  : what == "filter-list"     ? P::filter_list
                                              : P::policy;
        st.bad = a1.empty() || !direction;
        used = 3;
    } else if (what == "soft-reconfiguration") {
        st.kind = P::soft_reconfiguration;
        st.bad = a1 != "inbound";
        used = switch_off(w, 2, st);
    } else if (what == "next-hop-self") {
        st.kind = P::next_hop_self;
        used = switch_off(w, 1, st);
    } else if (what == "next-hop-unchanged") {
        st.kind = P::next_hop_unchanged;
        used = switch_off(w, 1, st);
    } else if (what == "route-reflector-client") {
        st.kind = P::route_reflector_client;
        used = switch_off(w, 1, st);
    } else if (what == "send-community") {
        send_community_read(w, st);
    } else if (what == "send-community-ebgp" || what == "send-extended-community-ebgp") {
        st.kind = P::send_community_ebgp;
        st.inbound = what == "send-extended-community-ebgp";
        used = switch_off(w, 1, st);
    } else if (what == "as-override") {
        st.kind = P::as_override;
        used = switch_off(w, 1, st);
    } else if (what == "allowas-in") {
        st.kind = P::allowas_in;
        st.value = 3;
        st.bad = !a1.empty() && !parse_int32(a1, 1, 10, st.value);
        used = a1.empty() ? 1 : 2;
    } else if (what == "weight") {
        st.kind = P::weight;
        st.bad = !parse_int32(a1, 0, 65535, st.value);
        used = 2;
    } else if (what == "maximum-prefix") {
        maximum_prefix_read(w, st);
        used = w.size();
    } else if (what == "default-originate") {
        /* "default-originate [route-map R]" (IOS-XR "route-policy P") */
        st.kind = P::default_originate;
        const bool map = a1 == "route-map" || a1 == "route-policy";
        st.name.assign(map ? a2 : std::string_view{});
        st.bad = map && a2.empty();
        used = map ? 3 : 1;
    } else {
        st.name.clear();
        st.inbound = false;
        st.family_entry = false;
        return false;
    }
    if (st.kind != P::policy && st.kind != P::prefix_list && st.kind != P::distribute_list && st.kind != P::filter_list &&
        st.kind != P::default_originate)
        st.name.clear();
    if (!st.bad && st.kind != P::send_community) rest_not_read(w, used, st.partial);
    return true;
}

/* A peer statement read into `list`: its line is read when the builder writes a value of it;
 * one whose values cannot be read, or read in part, the builder reports. */
void peer_statement_add(std::vector<BgpPeerStatement> &list, BgpPeerStatement st) {
    const ledger::Statement reading(st.line);
    if (st.bad || !st.partial.empty()) list.push_back(std::move(st));
    else store_back(list, std::move(st));
}

/* The statements of a peer, in the order the builder applies them. */
void peer_read(Neighbor &n) {
    n.bgp.address_read = parse_ipv4(n.peer, n.bgp.address);
    if (!n.remote_as.empty()) {
        n.bgp.remote_as = bgp_as_number_parse(n.remote_as);
        if (n.bgp.remote_as <= 0) n.bgp.remote_as_issue = bgp_as_number_refusal(n.remote_as);
    }
    for (const Setting &s : n.settings) {
        const ledger::Statement reading(s.line);
        if (s.key == "type" && s.args == "internal") store(n.bgp.internal, true);
        BgpPeerStatement st;
        if (!bgp_ios_peer_read({}, s.args.empty() ? std::string_view(s.key) : s.key + " " + s.args, st)) {
            if (s.key != "type") peer_not_read(n, s);
            continue;
        }
        st.line = s.line;
        st.what = s.key;
        peer_statement_add(n.bgp.statements, std::move(st));
    }
    for (const Setting &s : n.family_settings) {
        BgpPeerStatement st;
        if (!bgp_ios_peer_read(s.key, s.args, st)) {
            /* a family the records cannot hold (IPv6) is reported with its block */
            std::vector<std::string_view> fw;
            text::split_words(s.key, fw);
            int32_t af = 0, af_type = 0;
            if (!fw.empty() && bgp_family_codes(fw[0], word(fw, 1), af, af_type)) peer_not_read(n, s);
            continue;
        }
        st.in_family = true;
        st.line = s.line;
        std::vector<std::string_view> w;
        text::split_words(s.args, w);
        st.what.assign(word(w, 0));
        peer_statement_add(n.bgp.statements, std::move(st));
    }
    /* The statements are applied session level first: a route map of a family that a later
     * session-level one of the same direction replaces (an IOS "neighbor A route-map M in"
     * outside the family block, a configlet's) is left out. */
    const auto replaced = [&n](const BgpPeerStatement &f) {
        if (f.kind != P::policy || !f.in_family) return false;
        for (const BgpPeerStatement &s : n.bgp.statements)
            if (s.kind == P::policy && !s.in_family && !s.bad && s.af == f.af && s.af_type == f.af_type &&
                s.inbound == f.inbound && s.line > f.line)
                return true;
        return false;
    };
    std::erase_if(n.bgp.statements, replaced);
}

} // namespace

bool bgp_family_codes(std::string_view family, std::string_view type, int32_t &af, int32_t &af_type) noexcept {
    if (family == "ipv4" || family == "inet") af = 1;
    else if (family == "vpnv4" || family == "inet-vpn") af = 2;
    else if (family == "l2vpn") af = 3;
    else if (family == "nsap" || family == "iso") af = 5;
    else return false;
    af_type = type == "multicast" ? 3 : 2;
    return true;
}

bool bgp_ios_peer_read(std::string_view family, std::string_view statement, BgpPeerStatement &out) {
    std::vector<std::string_view> w;
    text::split_words(statement, w);
    if (w.empty()) return false;
    if (!family.empty()) {
        std::vector<std::string_view> fw;
        text::split_words(family, fw);
        /* a family the records cannot hold (IPv6): nothing kept */
        if (fw.empty() || !bgp_family_codes(fw[0], word(fw, 1), out.af, out.af_type)) return false;
    }
    /* At the session level the session statements stay there; the rest is IPv4 unicast. */
    if (family.empty() && session_read(w, out)) return true;
    /* "inherit peer-policy T": the template a neighbour or policy template uses. */
    if (w[0] == "inherit" && word(w, 1) == "peer-policy") {
        out.kind = P::inherit_policy;
        out.bad = w.size() < 3;
        out.name.assign(word(w, 2));
        /* the sequence number orders the templates a policy template inherits */
        if (w.size() > 3 && !parse_int32(word(w, 3), 1, 65535, out.value)) out.value = 0;
        return true;
    }
    if (family_statement_read(w, out)) return true;
    return !family.empty() && session_read(w, out);
}

int32_t bgp_as_number_parse(std::string_view text) noexcept {
    const uint64_t value = as_number_value(text);
    return value >= 1 && value <= INT32_MAX ? static_cast<int32_t>(value) : -1;
}

const char *bgp_as_number_refusal(std::string_view text) noexcept {
    return as_number_value(text) > INT32_MAX ? "AS number above 2147483647 not read" : "bad AS number";
}

void bgp_read(std::vector<RoutingProcess> &processes, bool junos) {
    if (junos) {
        bgp_junos_read(processes); /* the JunOS parser read the statements */
        return;
    }
    for (RoutingProcess &proc : processes) {
        if (proc.protocol != "bgp") continue;
        {
            /* "router bgp N": the device's AS (a number the records cannot hold is reported by
             * the builder). */
            const ledger::Statement reading(proc.line);
            const int32_t as = bgp_as_number_parse(proc.id);
            if (as > 0) store(proc.bgp.as_number, as);
            else proc.bgp.as_issue = bgp_as_number_refusal(proc.id);
        }
        process_statements_read(proc);
        for (Neighbor &n : proc.neighbors) peer_read(n);
        for (Neighbor &g : proc.bgp_groups) peer_read(g);
    }
}

Redistribute read_redistribute_grp(Words w) {
    Redistribute r;
    if (!source_read(w, r)) return r;
    std::size_t next = 1;
    if (r.source == RedistSource::bgp) {
        const std::string_view as = word(w, 1);
        int32_t number = 0;
        if (text::parse_int32(as, 1, INT32_MAX, number)) r.process_number = number;
        if (!as.empty() && !is_redist_option(as)) next = 2;
    } else if (r.source == RedistSource::eigrp || r.source == RedistSource::igrp || r.source == RedistSource::ospf ||
               r.source == RedistSource::isis) {
        const std::string_view id = word(w, 1);
        int32_t number = 0;
        if (!id.empty() && !is_redist_option(id)) {
            if (text::parse_int32(id, 1, INT32_MAX, number)) r.process_number = number;
            /* An OSPF or IS-IS source is named by its process tag, a number included. */
            if (r.process_number <= 0 || r.source == RedistSource::ospf || r.source == RedistSource::isis)
                r.process_tag.assign(id);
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
