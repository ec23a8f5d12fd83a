/* The statements of BGP processes and peers, and the IOS routing statements the BGP and
 * interior-protocol builders share, read into typed form. */
#include "common/bgp_ir.h"

#include <charconv>
#include <climits>
#include <unordered_set>

#include "common/config_ir.h"
#include "common/config_text.h"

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

} // namespace

Redistribute read_redistribute(Words w) {
    Redistribute r;
    if (!source_read(w, r)) return r;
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
        if (r.source == RedistSource::isis && iequals(id, "ip")) {
            next = 2;
            break;
        }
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

/* A router-wide statement; false when `w` is none. */
bool global_read(Words w, BgpProcessStatement &st) {
    const std::string_view w0 = word(w, 0), w1 = word(w, 1), w2 = word(w, 2);
    int32_t *v = st.values;
    bool bad = false;
    if (w0 == "timers" && w1 == "bgp") {
        st.kind = K::timers;
        bad = !parse_int32(w2, 0, 65535, v[0]) || !parse_int32(word(w, 3), 0, 65535, v[1]);
    } else if (w0 == "default-metric") {
        st.kind = K::default_metric;
        bad = !parse_int32(w1, 0, INT32_MAX, v[0]);
    } else if (w0 == "no" && w1 == "bgp" && w2 == "fast-external-fallover") {
        st.kind = K::fast_fallover;
    } else if (w0 == "no" && w1 == "bgp" && w2 == "redistribute-internal") {
        st.kind = K::redistribute_internal;
    } else if (w0 != "bgp") {
        return false;
    } else if (w1 == "redistribute-internal") {
        st.kind = K::redistribute_internal;
        v[0] = 1;
    } else if (w1 == "fast-external-fallover") {
        st.kind = K::fast_fallover;
        v[0] = 1;
    } else if (w1 == "cluster-id") {
        st.kind = K::cluster_id;
        bad = w2.empty();
        st.name.assign(w2);
    } else if (w1 == "confederation" && w2 == "identifier") {
        st.kind = K::confederation_id;
        v[0] = bgp_as_number_parse(word(w, 3));
        bad = v[0] <= 0;
    } else if (w1 == "confederation" && w2 == "peers") {
        st.kind = K::confederation_peers;
        bad = w.size() < 4;
        for (std::size_t i = 3; i < w.size() && !bad; ++i) bad = bgp_as_number_parse(w[i]) <= 0;
        for (std::size_t i = 3; i < w.size() && !bad; ++i) st.names.emplace_back(w[i]);
    } else if (w1 == "always-compare-med") {
        st.kind = K::always_compare_med;
    } else if (w1 == "bestpath") {
        const std::string_view w3 = word(w, 3);
        if (w2 == "compare-routerid") st.kind = K::bestpath_compare_router;
        else if (w2 == "as-path" && w3 == "ignore") st.kind = K::bestpath_as_path_ignore;
        else if (w2 == "cost-community" && w3 == "ignore") st.kind = K::bestpath_cost_community_ignore;
        else if (w2 == "med") {
            st.kind = K::bestpath_med;
            for (std::size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "always") v[0] = 1;
                else if (w[i] == "confed") v[1] = 1;
                else if (w[i] == "missing-as-worst") v[2] = 1;
            }
        } else return false;
    } else if (w1 == "scan-time") {
        st.kind = K::scan_time;
        bad = !parse_int32(w2, 5, 60, v[0]);
    } else if (w1 == "default" && w2 == "local-preference") {
        st.kind = K::default_local_pref;
        bad = !parse_int32(word(w, 3), 0, INT32_MAX, v[0]);
    } else {
        return false;
    }
    if (bad) {
        st.kind = K::global_bad;
        st.issue = "value cannot be read";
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
           (what == "default-information" && a1 == "originate") || what == "distance";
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
 * [attribute-map Z]": values[2] is 1 once the prefix is read. */
void aggregate_read(Words w, BgpProcessStatement &st) {
    Address prefix;
    std::size_t used = 0;
    if (!prefix_at(w, 1, prefix, used)) {
        st.issue = "bad aggregate address";
        return;
    }
    st.prefix = prefix.value;
    st.mask = prefix.mask;
    st.values[2] = 1;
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
        }
    }
}

/* "bgp dampening [HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS]" or "bgp dampening route-map NAME" from
 * word `i` (after "dampening"). A bare statement runs with the vendor's values, 15 minutes, 750,
 * 2000 and 60 minutes. */
void dampening_read(Words w, std::size_t i, BgpProcessStatement &st) {
    if (st.no) return;
    if (word(w, i) == "route-map") {
        if (word(w, i + 1).empty()) st.issue = "missing route map";
        else st.name.assign(w[i + 1]);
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

/* A per-family statement known to family_known(). */
void family_read(Words w, BgpProcessStatement &st) {
    const bool no = w[0] == "no";
    const std::size_t k = no ? 1 : 0;
    const std::string_view what = word(w, k), a1 = word(w, k + 1), a2 = word(w, k + 2);
    int32_t *v = st.values;
    st.kind = K::family_other;
    if (what == "aggregate-address" && !no) {
        st.kind = K::aggregate;
        aggregate_read(w, st);
    } else if (what == "redistribute" && !no) {
        st.kind = K::redistribute;
        st.redistribute = read_redistribute(w.subspan(1));
        st.issue = st.redistribute.issue;
    } else if (what == "maximum-paths" && !no) {
        /* "maximum-paths [ibgp|eibgp|ebgp] N" */
        st.kind = K::maximum_paths;
        const std::string_view count = a1 == "ibgp" || a1 == "eibgp" || a1 == "ebgp" ? a2 : a1;
        if (!parse_int32(count, 1, 256, v[0])) st.issue = "bad path count";
    } else if (what == "synchronization" || what == "auto-summary" ||
               (what == "bgp" && a1 == "client-to-client" && a2 == "reflection") ||
               (what == "default-information" && a1 == "originate")) {
        st.kind = what == "synchronization" ? K::synchronization
                  : what == "auto-summary"  ? K::auto_summary
                  : what == "bgp"           ? K::client_to_client
                                            : K::default_info_originate;
        v[0] = no ? 0 : 1;
    } else if (what == "bgp" && a1 == "dampening") {
        st.kind = K::dampening;
        st.no = no;
        dampening_read(w, k + 2, st);
    } else if (what == "distance" && a1 != "bgp" && !no) {
        st.kind = K::distance;
        st.distance = read_prefix_distance(w, k + 1);
        st.issue = st.distance.issue;
    } else if (what == "distance" && a1 == "bgp" && !no) {
        st.kind = K::distance_bgp;
        if (!parse_int32(a2, 1, 255, v[0]) || !parse_int32(word(w, k + 3), 1, 255, v[1]) ||
            !parse_int32(word(w, k + 4), 1, 255, v[2]))
            st.issue = "bad distance";
    }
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
    if (st.issue != nullptr) st.keys = statement_keys(w);
    return st;
}

/* "address-family ipv4|vpnv4 [unicast|multicast] [vrf V]" (`w` without "address-family"). */
BgpProcessStatement family_block_read(Words w, const std::string &process_vrf, int32_t line) {
    BgpProcessStatement st;
    st.kind = K::family_block;
    st.line = line;
    st.af = word(w, 0) == "ipv4" ? 1 : word(w, 0) == "vpnv4" ? 2 : 0;
    st.vrf = process_vrf;
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "multicast") st.af_type = 3;
        else if (w[i] == "vrf" && i + 1 < w.size()) st.vrf.assign(w[++i]);
    }
    return st;
}

/* A process statement the reader made nothing of: reported as one the model has no place for
 * (unless another reader took its line); every other statement is read or reported. */
void not_modelled(BgpProcessStatement &st, Words w) {
    if (st.kind == K::none && st.issue == nullptr && ledger::unaccounted(st.line)) {
        st.issue = text::kNotModelled;
        st.keys = statement_keys(w);
    }
    ledger::read(st.line);
}

/* A peer statement the reader does not keep: reported as one the model has no place for, unless
 * another reader took its line. */
void peer_not_read(Neighbor &n, const Setting &s) {
    if (!ledger::unaccounted(s.line)) return;
    BgpPeerStatement st;
    st.not_read = true;
    st.line = s.line;
    st.what = s.key;
    if (s.key.empty() || s.key == "ipv4 unicast" || s.key == "vpnv4 unicast" || s.key.find(' ') != std::string::npos) {
        std::vector<std::string_view> w;
        text::split_words(s.args, w);
        st.what.assign(word(w, 0));
    }
    ledger::read(s.line);
    n.bgp.statements.push_back(std::move(st));
}

void process_statements_read(RoutingProcess &proc) {
    std::unordered_set<int32_t> family_lines;
    for (const Setting &s : proc.family_settings) family_lines.insert(s.line);
    std::vector<BgpProcessStatement> &out = proc.bgp.statements;
    std::vector<std::string_view> w;
    for (const Setting &s : proc.settings) {
        /* The statements of a family block are read with their family below. */
        if (s.line != 0 && family_lines.count(s.line) != 0) continue;
        const std::string whole = s.args.empty() ? s.key : s.key + " " + s.args;
        w.clear();
        text::split_words(whole, w);
        if (w.empty()) continue;
        if (w[0] == "address-family") out.push_back(family_block_read(Words(w).subspan(1), proc.vrf, s.line));
        else out.push_back(process_read(w, s.line));
        not_modelled(out.back(), w);
    }
    std::vector<std::string_view> k;
    for (const Setting &s : proc.family_settings) {
        /* key: "ipv4 unicast", "ipv4 unicast vrf V", "vpnv4 unicast" ... */
        k.clear();
        text::split_words(s.key, k);
        if (k.empty() || (k[0] != "ipv4" && k[0] != "vpnv4")) continue; /* IPv6 and the others are not modelled */
        w.clear();
        text::split_words(s.args, w);
        if (w.empty()) continue;
        BgpProcessStatement st = process_read(w, s.line);
        st.in_family = true;
        st.af = k[0] == "ipv4" ? 1 : 2;
        st.af_type = k.size() > 1 && k[1] == "multicast" ? 3 : 2;
        st.vrf = k.size() > 3 && k[2] == "vrf" ? std::string(k[3]) : proc.vrf;
        not_modelled(st, w);
        out.push_back(std::move(st));
    }
}

/* The send-community code: 1 both, 2 standard, 3 extended. */
int32_t community_code(std::string_view kind) noexcept {
    if (kind == "both") return 1;
    if (kind == "extended") return 3;
    return 2;
}

using P = BgpPeerKind;

/* A session statement (words after the peer); false when `w` is none. */
bool session_read(Words w, BgpPeerStatement &st) {
    const std::string_view what = w[0], a1 = word(w, 1), a2 = word(w, 2);
    st.family_entry = false;
    if (what == "password") {
        /* "password [0|7] SECRET" (IOS-XR "password clear|encrypted SECRET"). */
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
    } else if (what == "hold-time" || what == "keepalive") {
        /* the one-value forms of firewalls that set the two timers apart */
        st.kind = what == "keepalive" ? P::keepalive : P::hold_time;
        st.bad = !parse_int32(a1, 0, 65535, st.value);
    } else if (what == "ebgp-multihop") {
        st.kind = P::ebgp_multihop;
        st.value = 255;
        st.bad = !a1.empty() && !parse_int32(a1, 1, 255, st.value);
    } else if (what == "send-community") {
        st.kind = P::send_community;
        st.value = community_code(a1);
    } else if (what == "route-reflector-client" || what == "next-hop-self" || what == "shutdown") {
        st.kind = what == "shutdown" ? P::shutdown : what == "next-hop-self" ? P::next_hop_self : P::route_reflector_client;
    } else if (what == "local-as") {
        st.kind = P::local_as;
        st.bad = !parse_int32(a1, 1, INT32_MAX, st.value);
    } else if (what == "advertisement-interval") {
        st.kind = P::advertisement_interval;
        st.bad = !parse_int32(a1, 0, 600, st.value);
    } else if (what == "inherit" && a1 == "peer-session") {
        st.kind = P::inherit_session;
        st.bad = a2.empty();
        st.name.assign(a2);
    } else {
        return false;
    }
    return true;
}

/* A per-family statement (words after the peer); false when `w` is none. */
bool family_statement_read(Words w, BgpPeerStatement &st) {
    const std::string_view what = w[0], a1 = word(w, 1), a2 = word(w, 2);
    const bool direction = a2 == "in" || a2 == "out";
    st.family_entry = true;
    st.inbound = a2 == "in";
    st.name.assign(a1);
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
    } else if (what == "soft-reconfiguration") {
        st.kind = P::soft_reconfiguration;
    } else if (what == "next-hop-self") {
        st.kind = P::next_hop_self;
    } else if (what == "next-hop-unchanged") {
        st.kind = P::next_hop_unchanged;
    } else if (what == "route-reflector-client") {
        st.kind = P::route_reflector_client;
    } else if (what == "send-community") {
        st.kind = P::send_community;
        st.value = community_code(a1);
    } else if (what == "send-community-ebgp" || what == "send-extended-community-ebgp") {
        st.kind = P::send_community_ebgp;
        st.inbound = what == "send-extended-community-ebgp";
    } else if (what == "as-override") {
        st.kind = P::as_override;
    } else if (what == "allowas-in") {
        st.kind = P::allowas_in;
        st.value = 3;
        st.bad = !a1.empty() && !parse_int32(a1, 1, 10, st.value);
    } else if (what == "weight") {
        st.kind = P::weight;
        st.bad = !parse_int32(a1, 0, 65535, st.value);
    } else if (what == "maximum-prefix") {
        st.kind = P::maximum_prefix;
        st.bad = !parse_int32(a1, 1, INT32_MAX, st.value);
        st.inbound = false;
        for (std::size_t i = 2; i < w.size(); ++i) {
            int32_t t = 0;
            if (w[i] == "warning-only") st.inbound = true;
            else if (parse_int32(w[i], 1, 100, t)) st.value_2 = t;
        }
    } else if (what == "default-originate") {
        st.kind = P::default_originate;
        st.name.assign(a1 == "route-map" ? a2 : std::string_view{});
    } else {
        st.name.clear();
        st.inbound = false;
        st.family_entry = false;
        return false;
    }
    if (st.kind != P::policy && st.kind != P::prefix_list && st.kind != P::distribute_list && st.kind != P::filter_list &&
        st.kind != P::default_originate)
        st.name.clear();
    return true;
}

/* The statements of a peer, in the order the builder applies them. */
void peer_read(Neighbor &n) {
    n.bgp.address_read = parse_ipv4(n.peer, n.bgp.address);
    if (!n.remote_as.empty()) {
        n.bgp.remote_as = bgp_as_number_parse(n.remote_as);
        if (n.bgp.remote_as <= 0) n.bgp.remote_as_issue = bgp_as_number_refusal(n.remote_as);
    }
    for (const Setting &s : n.settings) {
        if (s.key == "type" && s.args == "internal") {
            n.bgp.internal = true;
            ledger::read(s.line);
        }
        BgpPeerStatement st;
        if (!bgp_ios_peer_read({}, s.args.empty() ? std::string_view(s.key) : s.key + " " + s.args, st)) {
            if (s.key != "type") peer_not_read(n, s);
            continue;
        }
        ledger::read(s.line); /* read, or reported by the builder when its values are bad */
        st.line = s.line;
        if (st.bad) st.what = s.key;
        n.bgp.statements.push_back(std::move(st));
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
        ledger::read(s.line);
        st.in_family = true;
        st.line = s.line;
        if (st.bad) {
            std::vector<std::string_view> w;
            text::split_words(s.args, w);
            st.what.assign(word(w, 0));
        }
        n.bgp.statements.push_back(std::move(st));
    }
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
        proc.bgp.as_number = bgp_as_number_parse(proc.id);
        if (proc.bgp.as_number <= 0) proc.bgp.as_issue = bgp_as_number_refusal(proc.id);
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
