/* The JunOS statements of a BGP group or neighbour, and of the BGP protocol above group level,
 * read into typed form as the parser reads them: each statement is taken by the row of the
 * table whose pattern matches the most leading words, and the last rows take the forms the
 * model has no place for, which the parser reports with their line. A statement's line is read
 * where its value is stored. */
#include "common/ir/bgp_ir.h"

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/junos/junos_read.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"

namespace rtrcfg {

namespace {

using text::parse_int32;
using text::word;
using text::Words;
using P = BgpPeerKind;

constexpr text::MatchRule kRule = text::MatchRule::longest;

/* What a statement of a peer (or of the protocol level) is read into. */
struct PeerReading {
    BgpPeer &peer;
    BgpProcess *process; /* the protocol level's process statements; NULL for a group or neighbour */
    int32_t line;
    std::size_t unread = 0;
    const char *refuse(std::size_t at, const char *reason = text::kNotModelled) {
        unread = at;
        return reason;
    }
    /* The words before `at` were read and stored, those from `at` on have no place: the report
     * names these alone, never the values read before them. */
    const char *partly(std::size_t at) {
        unread = at;
        return kWordsNotRead;
    }
    void keep(BgpPeerStatement st) {
        st.line = line;
        store_back(peer.statements, std::move(st));
    }
};

using Handler = const char *(*)(Words w, PeerReading &r);

struct Row {
    std::string_view pattern;
    Handler handler;
};

BgpPeerStatement statement(P kind) {
    BgpPeerStatement st;
    st.kind = kind;
    return st;
}

/* A statement the model has no place for, named by its first words ("log-updown",
 * "bfd-liveness-detection", "family inet6 unicast", "family inet unicast add-path" ...). */
template <std::size_t Words_>
const char *not_modelled(Words, PeerReading &r) {
    return r.refuse(Words_ - 1);
}

/* A statement whose value the BGP records have a place for that no reader stores yet, named by
 * its first words ("authentication-key-chain", "ipsec-sa", "family route-target
 * advertise-default" ...). */
template <std::size_t Words_>
const char *not_read_yet(Words, PeerReading &r) {
    return r.refuse(Words_ - 1, text::kNotReadYet);
}

/* One number within Min..Max from word 1, and nothing after it. */
bool one_number(Words w, int32_t min, int32_t max, int32_t &value) { return w.size() == 2 && parse_int32(w[1], min, max, value); }

/* "type internal|external": a group of internal peers takes the local AS as theirs. */
const char *peer_type(Words w, PeerReading &r) {
    if (w.size() != 2 || (w[1] != "internal" && w[1] != "external")) return r.refuse(1);
    store(r.peer.internal, w[1] == "internal");
    return nullptr;
}

/* "export P", "import P", "export [ P ... ]": the IPv4 unicast family's policies. */
const char *peer_policy(Words w, PeerReading &r) {
    BgpPeerStatement st = statement(P::junos_policy);
    st.inbound = w[0] == "import";
    text::list_items_append(w, 1, st.names);
    if (st.names.empty()) return "missing policy";
    if (junos::policy_expression(st.names)) return junos::kPolicyExpressionNotRead;
    r.keep(std::move(st));
    return nullptr;
}

/* "cluster A": the peers are route-reflector clients of cluster A. */
const char *peer_cluster(Words w, PeerReading &r) {
    uint32_t id = 0;
    if (w.size() != 2 || !parse_ipv4(w[1], id)) return "bad cluster ID";
    BgpPeerStatement st = statement(P::cluster);
    st.name.assign(w[1]);
    r.keep(std::move(st));
    return nullptr;
}

/* "authentication-key K": the key goes only into the session's password cell. */
const char *peer_authentication_key(Words w, PeerReading &r) {
    if (w.size() != 2) return w.size() < 2 ? "missing authentication key" : r.refuse(0);
    BgpPeerStatement st = statement(P::authentication_key);
    const std::string_view key = text::unquote(w[1]);
    st.name.assign(key);
    st.value = key.substr(0, 3) == "$9$" ? 1 : 0;
    r.keep(std::move(st));
    return nullptr;
}

/* "multihop", "multihop ttl N"; "multihop no-nexthop-change" has no place (the multihop session
 * is read, with the TTL given before). */
const char *peer_multihop(Words w, PeerReading &r) {
    BgpPeerStatement st = statement(P::multihop);
    if (w.size() > 1 && w[1] == "ttl") {
        if (w.size() != 3 || !parse_int32(w[2], 1, 255, st.value)) return "bad multihop TTL";
        st.inbound = true;
    }
    r.keep(std::move(st));
    if (w.size() > 1 && w[1] != "ttl") return r.partly(1);
    return nullptr;
}

const char *peer_hold_time(Words w, PeerReading &r) {
    BgpPeerStatement st = statement(P::hold_time);
    if (!one_number(w, 0, 65535, st.value)) return w.size() > 2 ? r.refuse(2) : "bad hold time";
    r.keep(std::move(st));
    return nullptr;
}

/* "local-as N": its options ("private", "alias", "loops N", "no-prepend-global-as") have no
 * place (the AS is read). */
const char *peer_local_as(Words w, PeerReading &r) {
    BgpPeerStatement st = statement(P::local_as);
    if (!parse_int32(word(w, 1), 1, INT32_MAX, st.value)) return "bad local AS";
    r.keep(std::move(st));
    return w.size() > 2 ? r.partly(2) : nullptr;
}

/* "disable": the session is shut down. */
const char *peer_disable(Words w, PeerReading &r) {
    if (w.size() > 1) return r.refuse(1);
    r.keep(statement(P::shutdown));
    return nullptr;
}

/* "as-override": the peer's own AS in received paths is replaced by the local one. */
const char *peer_as_override(Words w, PeerReading &r) {
    if (w.size() > 1) return r.refuse(1);
    BgpPeerStatement st = statement(P::as_override);
    st.family_entry = true;
    r.keep(std::move(st));
    return nullptr;
}

/* The family of "family F T ...": IPv4 unicast or multicast ("inet"), VPNv4 ("inet-vpn"),
 * layer-2 VPN signalling ("l2vpn"); false for a family the records cannot hold (IPv6, EVPN,
 * flow routes, labelled unicast, route targets ...). */
bool junos_family(Words w, int32_t &af, int32_t &af_type) {
    const std::string_view family = word(w, 1), type = word(w, 2);
    if (family == "l2vpn")
        return (type == "signaling" || type == "auto-discovery-only") && bgp_family_codes(family, type, af, af_type);
    if (family != "inet" && family != "inet-vpn") return false;
    if (type != "unicast" && type != "multicast" && type != "any") return false;
    return bgp_family_codes(family, type == "any" ? "unicast" : type, af, af_type);
}

/* "family F T": the peers exchange the family's routes. */
const char *peer_family(Words w, PeerReading &r) {
    BgpPeerStatement st = statement(P::junos_family);
    if (!junos_family(w, st.af, st.af_type)) return r.refuse(std::min<std::size_t>(w.size() - 1, 2));
    r.keep(std::move(st));
    return w.size() > 3 ? r.partly(3) : nullptr;
}

/* "family F T prefix-limit maximum N": the most prefixes the peers take in the family. Without a
 * "teardown" the limit only warns (warning-only); "prefix-limit teardown [P]" tears the session
 * down and warns at P percent (the threshold). */
BgpPeerStatement *family_limit(BgpPeer &peer, int32_t af, int32_t af_type) {
    for (BgpPeerStatement &st : peer.statements)
        if (st.kind == P::maximum_prefix && st.af == af && st.af_type == af_type) return &st;
    return nullptr;
}

const char *peer_prefix_limit(Words w, PeerReading &r) {
    int32_t af = 0, af_type = 0;
    if (!junos_family(w, af, af_type)) return r.refuse(std::min<std::size_t>(w.size() - 1, 2));
    BgpPeerStatement *limit = family_limit(r.peer, af, af_type);
    const std::string_view what = word(w, 4);
    if (what == "maximum") {
        int32_t n = 0;
        if (w.size() != 6 || !parse_int32(w[5], 1, INT32_MAX, n)) return w.size() > 6 ? r.refuse(6) : "bad prefix limit";
        if (limit == nullptr) {
            BgpPeerStatement st = statement(P::maximum_prefix);
            st.family_entry = true;
            st.af = af;
            st.af_type = af_type;
            st.inbound = true; /* warning-only until a teardown says otherwise */
            r.keep(std::move(st));
            limit = &r.peer.statements.back();
        }
        limit->value = n;
        ledger::stored();
        return nullptr;
    }
    if (what == "teardown") {
        /* "teardown [P]", "teardown idle-timeout T|forever" (the idle timeout has no place) */
        int32_t percent = 0;
        const bool given = parse_int32(word(w, 5), 1, 100, percent);
        if (limit == nullptr) {
            /* the limit comes later in the file: the statement waits for it (a limit never given
             * leaves it reported as not read) */
            BgpPeerStatement st = statement(P::maximum_prefix);
            st.family_entry = true;
            st.af = af;
            st.af_type = af_type;
            st.value = 0;
            r.keep(std::move(st));
            limit = &r.peer.statements.back();
        }
        limit->inbound = false;
        if (given) limit->value_2 = percent;
        ledger::stored();
        return w.size() > (given ? 6u : 5u) ? r.partly(given ? 6 : 5) : nullptr;
    }
    return r.refuse(4);
}

/* "metric-out N", "metric-out igp [OFFSET] [delay-med-update]", "metric-out minimum-igp
 * [OFFSET]": the MED the peers are sent, a value or the route's (or the smallest) IGP metric
 * plus the offset, into `st`; `used` the words taken. The AIGP forms ("effective-aigp") and the
 * delay of MED updates have no place: nullptr when read, else the reason. */
const char *metric_out_read(Words w, BgpPeerStatement &st, std::size_t &used) {
    const std::string_view kind = word(w, 1);
    int64_t metric = 0;
    used = 2;
    if (kind == "igp" || kind == "minimum-igp") {
        st.metric = kind == "igp" ? kBgpMetricIgp : kBgpMetricMinimumIgp;
        if (parse_int32(word(w, 2), INT32_MIN, INT32_MAX, st.value_2)) ++used;
    } else if (text::parse_int(kind, 0, 4294967295LL, metric)) {
        st.metric = static_cast<double>(metric);
    } else {
        used = 1;
        if (kind == "effective-aigp" || kind == "minimum-effective-aigp") return text::kNotModelled;
        return kind.empty() ? "missing metric" : "bad metric";
    }
    return w.size() > used ? text::kNotModelled : nullptr;
}

const char *peer_metric_out(Words w, PeerReading &r) {
    BgpPeerStatement st = statement(P::default_metric);
    std::size_t used = 0;
    const char *why = metric_out_read(w, st, used);
    if (st.metric == -1.0) return why == text::kNotModelled ? r.refuse(used) : why;
    r.keep(std::move(st));
    if (why == nullptr) return nullptr;
    return why == text::kNotModelled ? r.partly(used) : r.refuse(used, why);
}

/* A statement of a family ("family F T add-path ...", "accepted-prefix-limit", "loops", "rib-group"):
 * reported by the family when the records cannot hold it, else by the family and its keyword. */
const char *family_option(Words w, PeerReading &r) {
    int32_t af = 0, af_type = 0;
    return r.refuse(junos_family(w, af, af_type) ? 3 : 2);
}

/* A group's or neighbour's statements; "peer-as", "description", "local-address" and the
 * neighbours are the parser's. */
constexpr Row kPeerRows[] = {
    {"type", peer_type},
    {"export", peer_policy},
    {"import", peer_policy},
    {"cluster", peer_cluster},
    {"authentication-key", peer_authentication_key},
    {"multihop", peer_multihop},
    {"hold-time", peer_hold_time},
    {"local-as", peer_local_as},
    {"disable", peer_disable},
    {"shutdown", peer_disable},
    {"as-override", peer_as_override},
    {"authentication-key-chain", not_read_yet<1>},
    {"ipsec-sa", not_read_yet<1>},
    {"metric-out", peer_metric_out},
    /* a route-target family's filter settings, ahead of the generic family rows that match as
     * many words */
    {"family route-target advertise-default", not_read_yet<3>},
    {"family route-target external-paths *", not_read_yet<3>},
    {"family route-target prefix-limit *", not_read_yet<3>},
    {"family * *", peer_family},
    {"family * * prefix-limit", peer_prefix_limit},
    {"family * * *", family_option}, /* "accepted-prefix-limit", "add-path", "loops", "rib-group" ... */
    {"family", not_modelled<2>},     /* "family inet6", "family evpn" ... */
    {"*", not_modelled<1>},          /* "log-updown", "bfd-liveness-detection", "passive", "remove-private" ... */
};

/* The protocol level's own statements: "local-preference N" (the LOCAL_PREF sent to internal
 * peers), "path-selection always-compare-med". */
const char *process_local_preference(Words w, PeerReading &r) {
    BgpProcessStatement st;
    st.kind = BgpProcessKind::default_local_pref;
    if (!one_number(w, 0, INT32_MAX, st.values[0])) return w.size() > 2 ? r.refuse(2) : "bad local preference";
    st.line = r.line;
    store_back(r.process->statements, std::move(st));
    return nullptr;
}

/* "metric-out ..." above group level: the router's own default metric, and every group's and
 * neighbour's that sets none. */
const char *process_metric_out(Words w, PeerReading &r) {
    const char *why = peer_metric_out(w, r);
    if (r.peer.statements.empty()) return why;
    const BgpPeerStatement &kept = r.peer.statements.back();
    if (kept.kind != P::default_metric || kept.line != r.line) return why;
    BgpProcessStatement st;
    st.kind = BgpProcessKind::default_metric;
    st.metric = kept.metric;
    st.values[1] = kept.value_2;
    st.line = r.line;
    store_back(r.process->statements, std::move(st));
    return why;
}

/* "local-address A" above group level: the router's update source, and the address every
 * group's and neighbour's session is sourced from where the group or neighbour names none (an
 * IPv6 address has no place). */
const char *process_local_address(Words w, PeerReading &r) {
    uint32_t address = 0;
    if (w.size() < 2) return "missing value";
    if (!parse_ipv4(w[1], address))
        return w[1].find(':') != std::string_view::npos
                   ? r.refuse(1, "IPv6 local address not read: the model has no place for it")
                   : "bad local address";
    BgpProcessStatement st;
    st.kind = BgpProcessKind::update_source;
    st.name.assign(w[1]);
    st.line = r.line;
    store_back(r.process->statements, std::move(st));
    r.process->update_source.assign(w[1]);
    return w.size() > 2 ? r.refuse(2) : nullptr;
}

const char *process_compare_med(Words w, PeerReading &r) {
    if (w.size() > 2) return r.refuse(2);
    BgpProcessStatement st;
    st.kind = BgpProcessKind::always_compare_med;
    st.line = r.line;
    store_back(r.process->statements, std::move(st));
    return nullptr;
}

constexpr Row kProcessRows[] = {
    {"local-preference", process_local_preference},
    {"metric-out", process_metric_out},
    {"path-selection always-compare-med", process_compare_med},
    {"path-selection", not_modelled<2>}, /* "cisco-non-deterministic", "external-router-id", "med-plus-igp" */
    {"local-address", process_local_address},
};

template <std::size_t N>
const Row *row_for(const Row (&rows)[N], Words w) {
    std::size_t matched = 0;
    return text::find_row(std::span<const Row>(rows), w, matched, kRule);
}

} // namespace

const char *bgp_junos_peer_statement(BgpPeer &peer, BgpProcess *process, Words w, int32_t line, std::size_t &unread) {
    unread = 0;
    if (w.empty()) return nullptr;
    PeerReading r{peer, process, line};
    const Row *row = process != nullptr ? row_for(kProcessRows, w) : nullptr;
    if (row == nullptr) row = row_for(kPeerRows, w);
    const char *reason = row != nullptr ? row->handler(w, r) : r.refuse(0);
    unread = r.unread;
    return reason;
}

void bgp_junos_read(std::vector<RoutingProcess> &processes) {
    for (RoutingProcess &proc : processes) {
        if (proc.protocol != "bgp") continue;
        proc.bgp.as_number = bgp_as_number_parse(proc.id);
        if (proc.bgp.as_number <= 0) proc.bgp.as_issue = bgp_as_number_refusal(proc.id);
        auto settle = [](BgpPeer &peer) {
            /* a teardown whose limit never came has nothing to apply to */
            for (BgpPeerStatement &st : peer.statements)
                if (st.kind == P::maximum_prefix && st.value == 0) {
                    st.not_read = true;
                    st.what = "prefix-limit teardown";
                }
        };
        settle(proc.bgp.defaults);
        for (Neighbor &n : proc.neighbors) {
            /* the protocol's local address is the session source of every group and of every
             * neighbour outside a group that names none; a group's neighbours take their group's */
            if (n.update_source.empty() && (n.is_group || n.peer_group.empty())) n.update_source = proc.bgp.update_source;
            n.bgp.address_read = parse_ipv4(n.peer, n.bgp.address);
            if (!n.remote_as.empty()) {
                n.bgp.remote_as = bgp_as_number_parse(n.remote_as);
                if (n.bgp.remote_as <= 0) n.bgp.remote_as_issue = bgp_as_number_refusal(n.remote_as);
            }
            settle(n.bgp);
        }
    }
}

std::vector<text::DispatchTable> bgp_junos_dispatch_tables() {
    return {text::dispatch_table("junos bgp peer", kPeerRows, kRule),
            text::dispatch_table("junos bgp process", kProcessRows, kRule)};
}

} // namespace rtrcfg
