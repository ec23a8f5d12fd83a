/* Readers of the IOS MPLS, traffic-engineering, LDP and RSVP statements (and of the IOS-XR
 * "mpls traffic-eng", "mpls ldp", "rsvp" and "explicit-path" blocks) into the MPLS IR. Every value
 * stored marks its statement read; a statement beyond what the records hold is reported with the
 * reason it is not read, and of a statement read up to a word the reader does not take, the words
 * from there on. */
#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <span>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/mpls_ir.h"
#include "common/ir/mpls_read.h"
#include "common/text/config_text.h"
#include "mpls/rtr_mpls_codes.h"

namespace rtrcfg {
namespace {

using namespace mplsread;
using text::iequals;

/* The tables below take a statement by the row whose pattern matches the most of its words. */
constexpr text::MatchRule kRule = text::MatchRule::longest;

/* The LDP settings: IOS "mpls ldp ..." from the word after "ldp" on, and the lines of the IOS-XR
 * "mpls ldp" block. Each handler takes the setting's words from its keyword on. */

/* "router-id INTERFACE|ADDRESS [force]" ("force" changes when the id takes effect, not which). */
Verdict ldp_router_id(MplsConfig &mpls, text::Words w) {
    if (word(w, 1).empty()) return "LDP router id not given";
    store_text(mpls.ldp_router_id, w[1]);
    return rest_unread(w, iequals(word(w, 2), "force") ? 3 : 2);
}

Verdict ldp_holdtime(MplsConfig &mpls, text::Words w) {
    if (!store_seconds(word(w, 1), 15, 65535, mpls.ldp_settings.hold_time)) return "bad LDP hold time";
    return rest_unread(w, 2);
}

/* "discovery hello interval|holdtime N", "discovery targeted-hello interval|holdtime N | accept
 * [from ACL]" ("discovery transport-address A" is an interface's) */
Verdict ldp_discovery(MplsConfig &mpls, text::Words w) {
    MplsLdp &ldp = mpls.ldp_settings;
    const std::string_view kind = word(w, 1), key = word(w, 2);
    const bool targeted = iequals(kind, "targeted-hello");
    if (!targeted && !iequals(kind, "hello")) return text::kNotModelled;
    if (targeted && iequals(key, "accept")) {
        store(ldp.targeted, true);
        if (!iequals(word(w, 3), "from")) return rest_unread(w, 3);
        if (word(w, 4).empty()) return unread_from(3);
        store_text(ldp.targeted_filter, w[4]);
        return rest_unread(w, 5);
    }
    if (!iequals(key, "interval") && !iequals(key, "holdtime")) return text::kNotModelled;
    double &slot = targeted ? (iequals(key, "interval") ? ldp.targeted_interval : ldp.targeted_hold_time)
                            : (iequals(key, "interval") ? ldp.hello_interval : ldp.hello_hold_time);
    if (!store_seconds(word(w, 3), 1, 65535, slot)) return "bad LDP hello time";
    if (targeted) store(ldp.targeted, true);
    return rest_unread(w, 4);
}

/* "neighbor [vrf V] A password [0|7] PW", "neighbor A targeted [ldp]" (IOS-XR "neighbor A[:0]
 * password clear|encrypted PW") */
Verdict ldp_neighbor_setting(MplsConfig &mpls, text::Words w) {
    std::string_view addr = word(w, 1);
    std::size_t k = 2;
    if (iequals(addr, "vrf")) { /* a VRF neighbour: "neighbor vrf V A ..." */
        addr = word(w, 3);
        k = 4;
    }
    /* IOS-XR names a peer by its LDP identifier, the address and label space ("10.0.0.2:0"). */
    if (const std::size_t colon = addr.find(':'); colon != std::string_view::npos) addr = addr.substr(0, colon);
    if (!is_address(addr)) return "bad LDP neighbor address";
    const std::string_view key = word(w, k);
    if (iequals(key, "password")) {
        std::string_view type = word(w, k + 1), pw = word(w, k + 2);
        int32_t password_type = 0;
        std::size_t end = k + 3;
        if (type == "0" || iequals(type, "clear")) password_type = 0;
        else if (type == "7" || iequals(type, "encrypted")) password_type = 1;
        else pw = type, end = k + 2;
        if (pw.empty()) return "LDP neighbor password not given";
        MplsLdpNeighbor &n = ldp_neighbor(mpls.ldp_settings, addr);
        store(n.password_type, password_type);
        store_text(n.password, pw);
        return rest_unread(w, end);
    }
    if (iequals(key, "targeted")) {
        store(ldp_neighbor(mpls.ldp_settings, addr).targeted, 1);
        return rest_unread(w, iequals(word(w, k + 1), "ldp") ? k + 2 : k + 1);
    }
    if (!key.empty()) return text::kNotModelled; /* label filters, implicit withdraws and the like */
    ldp_neighbor(mpls.ldp_settings, addr);
    ledger::stored(); /* the neighbour named */
    return {};
}

/* "graceful-restart [timers forwarding-holding N | neighbor-liveness N]" (IOS-XR
 * "reconnect-timeout N", "forwarding-state-holdtime N") */
Verdict ldp_graceful_restart(MplsConfig &mpls, text::Words w) {
    MplsLdp &ldp = mpls.ldp_settings;
    const bool timers = iequals(word(w, 1), "timers");
    const std::size_t at = timers ? 2 : 1;
    const std::string_view key = word(w, at), value = word(w, at + 1);
    int32_t *slot = iequals(key, "forwarding-holding") || iequals(key, "forwarding-state-holdtime") ? &ldp.forwarding_holdtime
                    : iequals(key, "neighbor-liveness") || iequals(key, "reconnect-timeout")        ? &ldp.reconnect_timeout
                                                                                                    : nullptr;
    if (key.empty() && !timers) {
        store(ldp.graceful_restart, 1);
        return {};
    }
    if (slot == nullptr) return text::kNotModelled; /* helper modes and the like */
    if (!store_number(value, 5, 3600, *slot))
        return slot == &ldp.forwarding_holdtime ? "bad LDP forwarding hold time" : "bad LDP reconnect time";
    if (ldp.graceful_restart == -1) store(ldp.graceful_restart, 1);
    return rest_unread(w, at + 2);
}

/* "session protection [for ACL] [duration N|infinite]" */
Verdict ldp_session_protection(MplsConfig &mpls, text::Words w) {
    MplsLdp &ldp = mpls.ldp_settings;
    std::string peers;
    int32_t duration = -1;
    std::size_t i = 2;
    while (i + 1 < w.size()) {
        if (iequals(w[i], "for")) {
            peers.assign(w[i + 1]);
        } else if (iequals(w[i], "duration")) {
            if (!iequals(w[i + 1], "infinite") && !number(w[i + 1], 30, 2147483, duration))
                return "bad LDP session protection duration";
        } else {
            break;
        }
        i += 2;
    }
    store(ldp.session_protection, 1);
    if (!peers.empty()) store(ldp.protection_peers, std::move(peers));
    if (duration >= 0) store(ldp.protection_duration, duration);
    return rest_unread(w, i);
}

/* "igp sync holddown MS" (IOS), "igp sync delay [on-session-up] N" (IOS-XR) */
Verdict ldp_igp_sync(MplsConfig &mpls, text::Words w) {
    std::size_t at = 2;
    if (!iequals(word(w, at), "holddown") && !iequals(word(w, at), "delay")) return text::kNotModelled;
    ++at;
    if (iequals(word(w, at), "on-session-up")) ++at;
    if (!store_number(word(w, at), 1, 2147483647, mpls.ldp_settings.igp_sync_delay)) return "bad LDP IGP sync delay";
    return rest_unread(w, at + 1);
}

/* "[for ACL] [to ACL]" from word `i` on into a label rule; the index after them into `i`. */
void label_rule_lists(MplsLdpLabelRule &r, text::Words w, std::size_t &i) {
    while (i + 1 < w.size() && (iequals(w[i], "for") || iequals(w[i], "to"))) {
        (iequals(w[i], "for") ? r.route : r.peer) = std::string(w[i + 1]);
        i += 2;
    }
}

/* "advertise-labels [for ACL [to ACL]]", "advertise-labels interface I" */
Verdict ldp_advertise_labels(MplsConfig &mpls, text::Words w) {
    MplsLdpLabelRule r;
    r.kind = 2;
    r.status = 1;
    std::size_t i = 1;
    if (iequals(word(w, 1), "interface")) {
        if (word(w, 2).empty()) return "interface not given";
        r.intf = std::string(w[2]);
        i = 3;
    } else {
        label_rule_lists(r, w, i);
    }
    store_back(mpls.ldp_settings.labels, std::move(r));
    return rest_unread(w, i);
}

/* "explicit-null [for ACL] [to ACL]" */
Verdict ldp_explicit_null(MplsConfig &mpls, text::Words w) {
    MplsLdpLabelRule r;
    r.kind = 0;
    std::size_t i = 1;
    label_rule_lists(r, w, i);
    store_back(mpls.ldp_settings.labels, std::move(r));
    return rest_unread(w, i);
}

/* "backoff INITIAL MAXIMUM": the session setup backoff, seconds. */
Verdict ldp_backoff(MplsConfig &mpls, text::Words w) {
    MplsLdp &ldp = mpls.ldp_settings;
    double initial = -1.0, maximum = -1.0;
    if (!seconds(word(w, 1), 5, 50000, initial)) return "bad LDP backoff";
    if (!word(w, 2).empty() && !seconds(word(w, 2), 5, 50000, maximum)) return "bad LDP backoff";
    store(ldp.backoff_initial, initial);
    if (maximum >= 0.0) store(ldp.backoff_maximum, maximum);
    return rest_unread(w, 3);
}

/* IOS-XR "label local allocate for ACL|host-routes" of an LDP address family. */
Verdict ldp_local_allocate(MplsConfig &mpls, text::Words w) {
    MplsLdpLabelRule r;
    r.kind = 3;
    if (!iequals(word(w, 3), "for") || word(w, 4).empty()) return "label allocation without routes";
    r.route = std::string(w[4]);
    store_back(mpls.ldp_settings.labels, std::move(r));
    return rest_unread(w, 5);
}

/* IOS-XR "label local advertise [explicit-null] [for ACL] [to ACL] | interface X | disable" of an
 * LDP address family (the "label local advertise" block's lines come here with the header's
 * words in front). */
Verdict ldp_local_advertise(MplsConfig &mpls, text::Words w) {
    MplsLdpLabelRule r;
    const std::string_view what = word(w, 3);
    if (what.empty()) {
        ledger::stored(); /* the header of the block of rules that follows */
        return {};
    }
    r.kind = iequals(what, "explicit-null") ? 0 : 2;
    if (r.kind == 2) r.status = iequals(what, "disable") ? 0 : 1;
    std::size_t i = 3;
    if (iequals(what, "interface")) {
        if (word(w, 4).empty()) return "interface not given";
        r.intf = std::string(w[4]);
        i = 5;
    } else if (iequals(what, "disable") || iequals(what, "explicit-null")) {
        i = 4;
    } else if (!iequals(what, "for") && !iequals(what, "to")) {
        return text::kNotModelled;
    }
    label_rule_lists(r, w, i);
    if (const std::size_t colon = r.peer.find(':'); colon != std::string::npos) r.peer.resize(colon); /* label space */
    store_back(mpls.ldp_settings.labels, std::move(r));
    return rest_unread(w, i);
}

/* IOS-XR "label remote accept from PEER for ACL" of an LDP address family. */
Verdict ldp_remote_accept(MplsConfig &mpls, text::Words w) {
    MplsLdpLabelRule r;
    r.kind = 1;
    if (word(w, 3).empty()) {
        ledger::stored(); /* the header of the block of rules that follows */
        return {};
    }
    std::size_t i = 3;
    while (i + 1 < w.size() && (iequals(w[i], "for") || iequals(w[i], "from"))) {
        (iequals(w[i], "for") ? r.route : r.peer) = std::string(w[i + 1]);
        i += 2;
    }
    if (const std::size_t colon = r.peer.find(':'); colon != std::string::npos) r.peer.resize(colon);
    if (r.route.empty() && r.peer.empty()) return text::kNotModelled;
    store_back(mpls.ldp_settings.labels, std::move(r));
    return rest_unread(w, i);
}

/* "label allocate global host-routes | prefix-list NAME" */
Verdict ldp_label_allocate(MplsConfig &mpls, text::Words w) {
    MplsLdpLabelRule r;
    r.kind = 3;
    std::size_t i = 2;
    if (iequals(word(w, i), "global")) ++i;
    if (iequals(word(w, i), "host-routes")) r.route = "host-routes", ++i;
    else if (iequals(word(w, i), "prefix-list") && !word(w, i + 1).empty()) r.route = std::string(w[i + 1]), i += 2;
    else return "label allocation without routes";
    store_back(mpls.ldp_settings.labels, std::move(r));
    return rest_unread(w, i);
}

struct LdpRow {
    std::string_view pattern;
    Verdict (*handler)(MplsConfig &mpls, text::Words w);
};

Verdict ldp_not_modelled(MplsConfig &, text::Words) { return text::kNotModelled; }

constexpr LdpRow kLdpRows[] = {
    {"router-id", ldp_router_id},
    {"holdtime", ldp_holdtime},
    {"discovery", ldp_discovery},
    {"neighbor", ldp_neighbor_setting},
    {"graceful-restart", ldp_graceful_restart},
    {"session protection", ldp_session_protection},
    {"igp sync", ldp_igp_sync},
    {"advertise-labels", ldp_advertise_labels},
    {"explicit-null", ldp_explicit_null},
    {"label allocate", ldp_label_allocate},
    {"backoff", ldp_backoff},
    {"label local allocate", ldp_local_allocate},
    {"label local advertise", ldp_local_advertise},
    {"label remote accept", ldp_remote_accept},
    {"*", ldp_not_modelled}, /* "log neighbor", "nsr", "password required" and the like */
};

/* An LDP setting from its keyword on, by the row its leading words match. */
Verdict ios_ldp(MplsConfig &mpls, text::Words w) {
    std::size_t matched = 0;
    const LdpRow *row = text::find_row(std::span<const LdpRow>(kLdpRows), w, matched, kRule);
    return row != nullptr ? row->handler(mpls, w) : Verdict(text::kNotModelled);
}

/* An affinity's bits as written: hexadecimal ("0x1F") or decimal digits. */
bool affinity_bits(std::string_view s) {
    const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    const std::string_view digits = hex ? s.substr(2) : s;
    if (digits.empty()) return false;
    return std::all_of(digits.begin(), digits.end(),
                       [hex](char c) { return (c >= '0' && c <= '9') || (hex && std::isxdigit(static_cast<unsigned char>(c))); });
}

/* An IOS-XR tunnel's named affinity constraint, words from its kind on: "include N [N ...]" (a
 * link has every name; several such lines are alternatives), "exclude N [N ...]" (a link has none
 * of them), "ignore" (any link, the affinity 0x0 with mask 0x0). Include constraints are kept as
 * the model's included classes: one of several names (Include-All), or several lines of one
 * name each (Include-Any). A further line beside a constraint of several names, "include-strict"
 * (a link with exactly those names) and "exclude-all" (a link with no name) have no place. */
Verdict named_affinity(MplsLsp &lsp, text::Words w) {
    const std::string_view kind = word(w, 0);
    static constexpr char kNoPlace[] = "affinity constraint not read: the model has no place for it";
    if (iequals(kind, "ignore")) {
        store_text(lsp.affinity, "0x0");
        store_text(lsp.affinity_mask, "0x0");
        return rest_unread(w, 1);
    }
    if (iequals(kind, "include-strict") || iequals(kind, "exclude-all")) return kNoPlace;
    if (!iequals(kind, "include") && !iequals(kind, "exclude")) return text::kNotModelled;
    if (w.size() < 2) return "affinity name not given";
    const text::Words names = w.subspan(1);
    if (iequals(kind, "exclude")) {
        for (std::string_view n : names) add_unique(lsp.exclude, n);
        return {};
    }
    /* another line beside a constraint of several names, or of several names beside others */
    if (!lsp.include_all.empty() || (names.size() > 1 && !lsp.include_any.empty()))
        return "a second affinity constraint beside one of several names has no place in the model; not read";
    for (std::string_view n : names) add_unique(names.size() > 1 ? lsp.include_all : lsp.include_any, n);
    return {};
}

/* "backup-bw KBPS | [sub-pool KBPS|Unlimited] [global-pool KBPS|Unlimited]", words from
 * "traffic-eng" on: the bandwidth a backup tunnel protects. */
Verdict ios_backup_bw(MplsLsp &lsp, text::Words w) {
    auto amount = [](std::string_view text, int32_t &out) {
        if (iequals(text, "unlimited")) {
            out = -2;
            return true;
        }
        return number(text, 0, 2147483647, out);
    };
    if (w.size() == 3 && !iequals(word(w, 2), "sub-pool") && !iequals(word(w, 2), "global-pool")) {
        if (!store_number(word(w, 2), 0, 2147483647, lsp.backup_bw)) return "bad backup bandwidth";
        return {};
    }
    if (w.size() < 4) return "backup bandwidth not given";
    int32_t sub_pool = -1, global = -1;
    std::size_t i = 2;
    for (; i + 1 < w.size(); i += 2) {
        const std::string_view pool = w[i];
        int32_t value = -1;
        if (!iequals(pool, "sub-pool") && !iequals(pool, "global-pool")) break;
        if (!amount(w[i + 1], value)) return "bad backup bandwidth";
        (iequals(pool, "sub-pool") ? sub_pool : global) = value;
    }
    if (sub_pool == -1 && global == -1) return "backup bandwidth of a pool the model has no place for";
    if (sub_pool != -1) store(lsp.backup_bw_subpool, sub_pool);
    if (global != -1) store(lsp.backup_bw_global, global);
    return rest_unread(w, i);
}

/* The words after a path option's path: "lockdown", "verbatim", "bandwidth [sub-pool] N" (the
 * bandwidth the option asks for instead of the tunnel's); the index of the first word not read
 * into `end`; nullptr, or why a value cannot be read. */
const char *path_option_options(MplsLspPath &path, text::Words w, std::size_t &end) {
    std::size_t i = 0;
    for (; i < w.size(); ++i) {
        if (iequals(w[i], "lockdown") || iequals(w[i], "verbatim")) continue;
        if (!iequals(w[i], "bandwidth")) break;
        const bool sub_pool = iequals(word(w, i + 1), "sub-pool");
        if (sub_pool) ++i;
        int64_t bw = 0;
        if (!text::parse_int(word(w, ++i), 0, 4294967295LL, bw)) return "bad path option bandwidth";
        path.bandwidth = static_cast<double>(bw);
        path.sub_pool = sub_pool;
    }
    end = i;
    return nullptr;
}

/* "exp V.. [default]" words from "exp" on: the EXP values class-based tunnel selection sends down
 * the tunnel, as configured. */
Verdict ios_tunnel_exp(MplsLsp &lsp, text::Words w) {
    if (w.size() < 2) return "EXP values not given";
    for (std::size_t i = 1; i < w.size(); ++i) {
        int32_t v = 0;
        if (!iequals(w[i], "default") && !number(w[i], 0, 7, v)) return "EXP value is neither 0-7 nor default";
    }
    store(lsp.exp, text::join(w, 1));
    return {};
}

/* "path-option [protect] N explicit name X | explicit identifier N | dynamic [OPTIONS]", words
 * from "traffic-eng" on. */
Verdict ios_tunnel_path_option(MplsLsp &lsp, text::Words w) {
    std::size_t at = iequals(word(w, 2), "protect") ? 3 : 2;
    MplsLspPath path;
    if (!number(word(w, at), 1, 1000, path.priority)) return "bad path option number";
    const std::string_view kind = word(w, at + 1);
    if (iequals(kind, "explicit")) {
        if (!(iequals(word(w, at + 2), "name") || iequals(word(w, at + 2), "identifier")) || word(w, at + 3).empty())
            return "explicit path option without a path name";
        path.name = std::string(word(w, at + 3));
    } else if (!iequals(kind, "dynamic")) {
        return "path option is neither explicit nor dynamic";
    }
    path.standby = at == 3;
    const std::size_t options = std::min(at + (path.name.empty() ? 2 : 4), w.size());
    std::size_t end = 0;
    if (const char *bad = path_option_options(path, w.subspan(options), end)) return bad;
    store_back(lsp.paths, std::move(path));
    end += options;
    if (end >= w.size()) return {};
    /* An LSP attribute list ("attributes L") is not read (its auto-bandwidth would be the path's
     * own): the path is read without it. */
    if (iequals(w[end], "attributes") || iequals(w[end], "attribute-set")) return Verdict(text::kNotReadYet, end);
    return unread_from(end);
}

/* "auto-bw [frequency N] [max-bw K] [min-bw K] [collect-bw]", words from "traffic-eng" on */
Verdict ios_tunnel_auto_bw(MplsLsp &lsp, text::Words w) {
    std::size_t i = 2;
    int32_t interval = -1, max = -1, min = -1;
    bool collect = false;
    for (; i < w.size(); ++i) {
        if (iequals(w[i], "collect-bw")) {
            collect = true;
            continue;
        }
        int32_t *slot = iequals(w[i], "frequency") ? &interval
                        : iequals(w[i], "max-bw")  ? &max
                        : iequals(w[i], "min-bw")  ? &min
                                                   : nullptr;
        if (slot == nullptr) break;
        if (!number(word(w, i + 1), slot == &interval ? 300 : 0, slot == &interval ? 604800 : 2147483647, *slot))
            return "bad auto-bandwidth value";
        ++i;
    }
    store(lsp.auto_bw, true);
    if (interval != -1) store(lsp.auto_bw_interval, interval);
    if (max != -1) store(lsp.auto_bw_max, static_cast<double>(max));
    if (min != -1) store(lsp.auto_bw_min, static_cast<double>(min));
    if (collect) store(lsp.auto_bw_monitor, true);
    return rest_unread(w, i);
}

/* The protection a tunnel's "fast-reroute" asks for, from word `at`: IOS "node-protect" and
 * "bw-protect", IOS-XR "protect node|bandwidth", in any order. Without node protection the backup
 * protects the link; node protection is kept, bandwidth protection has no place in the model. */
Verdict fast_reroute_protection(MplsLsp &lsp, text::Words w, std::size_t at) {
    const bool xr = iequals(word(w, at), "protect");
    std::size_t k = xr ? at + 1 : at;
    if (xr && k >= w.size()) return unread_from(at);
    std::size_t bandwidth = 0;
    for (; k < w.size(); ++k) {
        if (iequals(w[k], xr ? "node" : "node-protect")) store(lsp.protection, 1);
        else if (iequals(w[k], xr ? "bandwidth" : "bw-protect")) bandwidth = bandwidth != 0 ? bandwidth : k;
        else return unread_from(k);
    }
    if (bandwidth == 0) return {};
    static constexpr char kBandwidth[] = "bandwidth protection has no place in the model; not read";
    /* the words from the bandwidth keyword on are named, unless node protection, read, follows it */
    if (bandwidth + 1 == w.size()) return Verdict(kBandwidth, bandwidth);
    return "bandwidth protection has no place in the model; not read (node protection read)";
}

/* "tunnel mpls traffic-eng ..." words from "traffic-eng" on. */
Verdict ios_tunnel_te(MplsLsp &lsp, text::Words w) {
    const std::string_view what = word(w, 1);
    if (iequals(what, "bandwidth")) {
        /* "bandwidth [sub-pool|global] N" */
        const bool sub_pool = iequals(word(w, 2), "sub-pool");
        std::size_t at = sub_pool || iequals(word(w, 2), "global") ? 3 : 2;
        int64_t bw = 0;
        if (!text::parse_int(word(w, at), 0, 4294967295LL, bw)) return "bad tunnel bandwidth";
        store(lsp.bandwidth, static_cast<double>(bw));
        store(lsp.sub_pool, sub_pool);
        return rest_unread(w, at + 1);
    }
    if (iequals(what, "priority")) {
        int32_t setup = 0, hold = 0;
        if (!number(word(w, 2), 0, 7, setup)) return "bad tunnel priority";
        hold = setup;
        if (w.size() > 3 && !number(word(w, 3), 0, 7, hold)) return "bad tunnel priority";
        store(lsp.setup_priority, setup);
        store(lsp.hold_priority, hold);
        return rest_unread(w, 4);
    }
    if (iequals(what, "path-option")) return ios_tunnel_path_option(lsp, w);
    if (iequals(what, "autoroute")) {
        /* "autoroute announce"; "autoroute metric ..." and the like say how, which has no place */
        if (!iequals(word(w, 2), "announce")) return text::kNotModelled;
        store(lsp.autoroute, true);
        return rest_unread(w, 3);
    }
    if (iequals(what, "fast-reroute")) {
        store(lsp.fast_reroute, true);
        return fast_reroute_protection(lsp, w, 2);
    }
    if (iequals(what, "load-share")) {
        if (!store_number(word(w, 2), 1, 1000000, lsp.load_share)) return "bad tunnel load share";
        return rest_unread(w, 3);
    }
    if (iequals(what, "path-selection") && iequals(word(w, 2), "metric")) {
        if (iequals(word(w, 3), "te")) store(lsp.cspf_metric, RTR_MPLS_CSPF_METRIC_TE);
        else if (iequals(word(w, 3), "igp")) store(lsp.cspf_metric, RTR_MPLS_CSPF_METRIC_IGP);
        else return "path-selection metric is neither te nor igp";
        return rest_unread(w, 4);
    }
    if (iequals(what, "forwarding-adjacency")) {
        /* "forwarding-adjacency [holdtime MS]" */
        int32_t holdtime = -1;
        const bool with_holdtime = iequals(word(w, 2), "holdtime");
        if (with_holdtime && !number(word(w, 3), 0, 100000, holdtime)) return "bad forwarding-adjacency holdtime";
        store(lsp.forwarding_adjacency, true);
        if (with_holdtime) store(lsp.fa_holdtime, holdtime);
        return rest_unread(w, with_holdtime ? 4 : 2);
    }
    if (iequals(what, "auto-bw")) return ios_tunnel_auto_bw(lsp, w);
    if (iequals(what, "backup-bw")) return ios_backup_bw(lsp, w);
    if (iequals(what, "affinity")) {
        /* "affinity 0xVALUE [mask 0xMASK]"; the IOS-XR named forms ("affinity include|exclude NAME
         * ..." and the like) are the names' constraints */
        if (word(w, 2).empty()) return "affinity value not given";
        if (!affinity_bits(w[2])) return named_affinity(lsp, w.subspan(2)).shifted(2);
        store_text(lsp.affinity, w[2]);
        if (!iequals(word(w, 3), "mask")) return rest_unread(w, 3);
        if (word(w, 4).empty()) return unread_from(3);
        store_text(lsp.affinity_mask, w[4]);
        return rest_unread(w, 5);
    }
    if (iequals(what, "exp")) return ios_tunnel_exp(lsp, w.subspan(1)).shifted(1);
    if (iequals(what, "record-route")) return "recording the route of an LSP has no place in the model; not read";
    return text::kNotModelled;
}

/* The IOS-XR words of a "tunnel-te" interface line as the IOS "tunnel mpls traffic-eng" words
 * from "traffic-eng" on; a verdict on those is given for the line by xr_tunnel_back(). */
std::vector<std::string_view> xr_tunnel_te_words(text::Words w) {
    std::vector<std::string_view> ios{"traffic-eng"};
    const std::string_view what = word(w, 0);
    if (iequals(what, "signalled-bandwidth")) ios.push_back("bandwidth");
    else ios.push_back(what);
    ios.insert(ios.end(), w.begin() + 1, w.end());
    return ios;
}
Verdict xr_tunnel_back(const Verdict &v) { return v.partly() ? Verdict(v.reason, v.from > 1 ? v.from - 1 : 1) : v; }

/* "up|down P.." words from the direction on: the percentages of reservable bandwidth whose
 * crossing floods the link's TE information, kept as configured. */
Verdict flooding_thresholds(MplsTeInterface &te, text::Words w) {
    const bool up = iequals(word(w, 0), "up");
    if (!up && !iequals(word(w, 0), "down")) return "flooding thresholds are neither up nor down";
    if (w.size() < 2) return "flooding thresholds not given";
    for (std::size_t i = 1; i < w.size(); ++i) {
        int32_t v = 0;
        if (!number(w[i], 0, 100, v)) return "bad flooding threshold";
    }
    store(up ? te.flooding_up : te.flooding_down, text::join(w, 1));
    return {};
}

/* ---- RSVP of an interface ---------------------------------------------------------------------- */

/* The bandwidth words after "bandwidth" (IOS "ip rsvp bandwidth", an IOS-XR RSVP interface's
 * "bandwidth"): "[percent|percentage] [total|bc0] TOTAL [PER-FLOW] [sub-pool|bc1 SUB-POOL]",
 * "rdm [bc0|total] TOTAL [PER-FLOW] [bc1 N]", "mam [max-reservable-bw] TOTAL [bc0 N] [bc1 N]"; none
 * at all: RSVP runs with the device's default reservable bandwidth. */
Verdict rsvp_bandwidth(MplsRsvpInterface &r, text::Words w) {
    std::size_t at = 0;
    int32_t model = -1;
    bool percent = false;
    if (iequals(word(w, at), "rdm") || iequals(word(w, at), "mam")) model = iequals(w[at++], "mam") ? 1 : 2;
    else if (iequals(word(w, at), "percent") || iequals(word(w, at), "percentage")) percent = true, ++at;
    if (iequals(word(w, at), "max-reservable-bw") || iequals(word(w, at), "total") || iequals(word(w, at), "bc0")) ++at;
    if (word(w, at).empty()) {
        if (model != -1 || percent) return "RSVP bandwidth not given";
        ledger::stored(); /* RSVP runs on the interface */
        return {};
    }
    int64_t total = 0, flow = -1;
    if (!text::parse_int(w[at], 0, 4294967295LL, total)) return "bad RSVP bandwidth";
    const std::string_view total_text = w[at++];
    std::string_view flow_text;
    if (!word(w, at).empty() && text::parse_int(w[at], 0, 4294967295LL, flow)) flow_text = w[at++];
    /* The constraints after them: "bc0 N", "bc1 N" (pools 2, 3), "sub-pool N" (pool 4). */
    std::vector<std::pair<int32_t, std::string_view>> pools;
    for (; at + 1 < w.size(); at += 2) {
        const int32_t pool = iequals(w[at], "bc0") ? 2 : iequals(w[at], "bc1") ? 3 : iequals(w[at], "sub-pool") ? 4 : -1;
        int64_t v = 0;
        if (pool < 0) break;
        if (!text::parse_int(w[at + 1], 0, 4294967295LL, v)) return "bad RSVP bandwidth constraint";
        pools.emplace_back(pool, w[at + 1]);
    }
    store_text(r.bandwidth, total_text);
    store(r.total, static_cast<double>(total));
    if (!flow_text.empty()) {
        store_text(r.per_flow, flow_text);
        store(r.flow, static_cast<double>(flow));
    }
    if (percent) store(r.percent, true);
    if (model != -1) store(r.model, model);
    for (const auto &[pool, value] : pools) {
        store_back(r.pools, std::pair{pool, std::string(value)});
        /* Pre-standard DiffServ-TE has one sub-pool, written "sub-pool N" or "bc1 N". */
        int64_t v = 0;
        if (model == -1 && (pool == 3 || pool == 4) && text::parse_int(value, 0, 4294967295LL, v))
            store(r.sub_pool, static_cast<double>(v));
    }
    return rest_unread(w, at);
}

/* "dscp N" after "signalling": the DSCP of the RSVP messages the interface sends. */
Verdict rsvp_signalling_dscp(MplsRsvpInterface &r, text::Words w) {
    if (!store_number(word(w, 1), 0, 63, r.signalling_dscp)) return "bad RSVP signalling DSCP";
    return rest_unread(w, 2);
}

/* IOS-XR "rate-limit [rate N] [interval MS]" after "signalling": the messages the interface sends
 * per interval. Without a rate or interval it only turns the limit on, which has no place. */
Verdict rsvp_signalling_rate_limit(MplsRsvpInterface &r, text::Words w) {
    int32_t rate = -1, interval = -1;
    std::size_t i = 1;
    for (; i + 1 < w.size(); i += 2) {
        if (iequals(w[i], "rate")) {
            if (!number(w[i + 1], 1, 500, rate)) return "bad RSVP rate limit";
        } else if (iequals(w[i], "interval")) {
            if (!number(w[i + 1], 250, 2000, interval)) return "bad RSVP rate limit interval";
        } else {
            break;
        }
    }
    if (rate == -1 && interval == -1) return text::kNotModelled;
    if (rate != -1) store(r.rate_limit, rate);
    if (interval != -1) store(r.rate_limit_interval, interval);
    return rest_unread(w, i);
}

/* IOS "authentication [key-chain K | lifetime HH:MM:SS | window-size N]" after "ip rsvp": a key
 * itself, its type and challenges have no place (the key is never kept). */
Verdict rsvp_interface_authentication(MplsRsvpInterface &r, text::Words w) {
    const std::string_view key = word(w, 1);
    if (key.empty()) {
        store(r.authentication, true);
        return {};
    }
    if (iequals(key, "key-chain")) {
        if (word(w, 2).empty()) return "RSVP key chain not given";
        store_text(r.key_chain, w[2]);
    } else if (iequals(key, "window-size")) {
        if (!store_number(word(w, 2), 1, 64, r.auth_window)) return "bad RSVP window size";
    } else if (iequals(key, "lifetime")) {
        int32_t seconds = 0;
        if (!hms_seconds(word(w, 2), seconds)) return "bad RSVP authentication lifetime";
        store(r.auth_lifetime, seconds);
    } else {
        /* the key, its digest type, challenges: authentication is on, the rest has no place */
        store(r.authentication, true);
        return unread_from(1);
    }
    store(r.authentication, true);
    return rest_unread(w, 3);
}

/* IOS-XR "refresh ..." after "signalling" of an RSVP interface: "interval S", "missed N",
 * "reduction disable", "reduction bundle-max-size N", "reduction reliable ack-max-size N |
 * ack-hold-time MS | retransmit-time MS | summary-refresh", "reduction summary max-size N". */
Verdict rsvp_interface_refresh(MplsRsvpInterface &r, text::Words w) {
    const std::string_view what = word(w, 1);
    if (iequals(what, "interval")) {
        if (!store_number(word(w, 2), 10, 180, r.refresh_interval)) return "bad RSVP refresh interval";
        return rest_unread(w, 3);
    }
    if (iequals(what, "missed") || iequals(what, "misses")) {
        if (!store_number(word(w, 2), 1, 8, r.refresh_missed)) return "bad RSVP refresh misses";
        return rest_unread(w, 3);
    }
    if (!iequals(what, "reduction")) return text::kNotModelled;
    const std::string_view key = word(w, 2);
    if (iequals(key, "disable")) {
        store(r.refresh_reduction, 0);
        return rest_unread(w, 3);
    }
    if (iequals(key, "bundle-max-size")) {
        if (!store_number(word(w, 3), 512, 65000, r.bundle_max_size)) return "bad RSVP bundle size";
        return rest_unread(w, 4);
    }
    if (iequals(key, "summary") && iequals(word(w, 3), "max-size")) {
        if (!store_number(word(w, 4), 20, 65000, r.summary_max_size)) return "bad RSVP summary size";
        return rest_unread(w, 5);
    }
    if (!iequals(key, "reliable")) return text::kNotModelled;
    const std::string_view setting = word(w, 3);
    if (iequals(setting, "summary-refresh")) {
        store(r.summary_refresh, 1);
        return rest_unread(w, 4);
    }
    const struct {
        std::string_view name;
        int32_t lo, hi;
        int32_t MplsRsvpInterface::*field;
    } kReliable[] = {{"ack-max-size", 20, 65000, &MplsRsvpInterface::ack_max_size},
                     {"ack-hold-time", 100, 5000, &MplsRsvpInterface::ack_hold_time},
                     {"retransmit-time", 100, 10000, &MplsRsvpInterface::retransmit_time}};
    for (const auto &k : kReliable) {
        if (!iequals(setting, k.name)) continue;
        if (!store_number(word(w, 4), k.lo, k.hi, r.*k.field)) return "bad RSVP reliable messaging setting";
        return rest_unread(w, 5);
    }
    return text::kNotModelled;
}

using RsvpIntfHandler = Verdict (*)(MplsRsvpInterface &, text::Words);

struct RsvpIntfRow {
    std::string_view pattern;
    RsvpIntfHandler handler;
};

Verdict rsvp_intf_bandwidth(MplsRsvpInterface &r, text::Words w) { return rsvp_bandwidth(r, w.subspan(1)).shifted(1); }
Verdict rsvp_intf_dscp(MplsRsvpInterface &r, text::Words w) { return rsvp_signalling_dscp(r, w.subspan(1)).shifted(1); }
Verdict rsvp_intf_rate_limit(MplsRsvpInterface &r, text::Words w) {
    return rsvp_signalling_rate_limit(r, w.subspan(1)).shifted(1);
}
Verdict rsvp_intf_not_modelled(MplsRsvpInterface &, text::Words) { return text::kNotModelled; }

/* The words after an interface's IOS "ip rsvp" (and, but for "authentication", an IOS-XR RSVP
 * interface's lines). */
constexpr RsvpIntfRow kRsvpIntfRows[] = {
    {"bandwidth", rsvp_intf_bandwidth},
    {"authentication", rsvp_interface_authentication},
    {"signalling dscp", rsvp_intf_dscp},
    {"signaling dscp", rsvp_intf_dscp},
    {"signalling rate-limit", rsvp_intf_rate_limit},
    {"signaling rate-limit", rsvp_intf_rate_limit},
    {"*", rsvp_intf_not_modelled}, /* hellos, refresh reduction, policies, resource providers and the like */
};

/* An interface's RSVP statement from the word after "ip rsvp" on; the interface's entry is made
 * only for a statement read. */
Verdict rsvp_interface(MplsConfig &mpls, std::string_view intf, text::Words w) {
    std::size_t matched = 0;
    const RsvpIntfRow *row = text::find_row(std::span<const RsvpIntfRow>(kRsvpIntfRows), w, matched, kRule);
    if (row == nullptr) return text::kNotModelled;
    MplsRsvpInterface r;
    auto known = std::find_if(mpls.rsvp_interfaces.begin(), mpls.rsvp_interfaces.end(),
                              [&](const MplsRsvpInterface &e) { return e.name == intf; });
    if (known != mpls.rsvp_interfaces.end()) r = *known;
    r.name = std::string(intf);
    const Verdict v = row->handler(r, w);
    if (!v.read() && !v.partly()) return v;
    if (known != mpls.rsvp_interfaces.end()) *known = std::move(r);
    else mpls.rsvp_interfaces.push_back(std::move(r));
    return v;
}

} // namespace

std::vector<text::DispatchTable> mpls_dispatch_tables() {
    return {text::dispatch_table("mpls ldp settings", kLdpRows, kRule),
            text::dispatch_table("ip rsvp (interface)", kRsvpIntfRows, kRule)};
}

/* "mpls traffic-eng auto-tunnel backup srlg exclude force|preferred" (words from "auto-tunnel"
 * on): how the automatic backup tunnels avoid the links that share a risk group with the link
 * they protect. The other auto-tunnel settings have no place in the model. */
Verdict te_auto_tunnel(MplsConfig &mpls, text::Words w) {
    if (!(iequals(word(w, 1), "backup") && iequals(word(w, 2), "srlg") && iequals(word(w, 3), "exclude")))
        return text::kNotModelled;
    const std::string_view mode = word(w, 4);
    if (iequals(mode, "force")) store(mpls.srlg_exclude, 0);
    else if (iequals(mode, "preferred")) store(mpls.srlg_exclude, 1);
    else return "SRLG exclusion is neither force nor preferred";
    return rest_unread(w, 5);
}

/* "mpls traffic-eng KEY ..." (words from KEY on): the device's traffic-engineering settings. */
Verdict ios_te_global(MplsConfig &mpls, text::Words w) {
    const std::string_view key = word(w, 0);
    if (key.empty()) {
        store(mpls.te, true); /* the IOS-XR block header: traffic engineering is on */
        return {};
    }
    if (iequals(key, "tunnels")) {
        store(mpls.te, true);
        return rest_unread(w, 1);
    }
    if (iequals(key, "reoptimize") && iequals(word(w, 1), "timers")) {
        /* "reoptimize timers frequency N", "reoptimize timers delay cleanup|installation N" */
        if (iequals(word(w, 2), "frequency")) {
            if (!store_seconds(word(w, 3), 0, 604800, mpls.reoptimize)) return "bad reoptimization frequency";
            return rest_unread(w, 4);
        }
        if (!iequals(word(w, 2), "delay")) return text::kNotModelled;
        double *slot = iequals(word(w, 3), "cleanup")        ? &mpls.cleanup_delay
                       : iequals(word(w, 3), "installation") ? &mpls.installation_delay
                                                             : nullptr;
        if (slot == nullptr) return text::kNotModelled;
        if (!store_seconds(word(w, 4), 0, 300, *slot)) return "bad reoptimization delay";
        return rest_unread(w, 5);
    }
    if (iequals(key, "path-selection") && iequals(word(w, 1), "metric")) {
        if (iequals(word(w, 2), "te")) store(mpls.cspf_metric, RTR_MPLS_CSPF_METRIC_TE);
        else if (iequals(word(w, 2), "igp")) store(mpls.cspf_metric, RTR_MPLS_CSPF_METRIC_IGP);
        else return "path-selection metric is neither te nor igp";
        return rest_unread(w, 3);
    }
    if (iequals(key, "auto-bw") && iequals(word(w, 1), "timers")) {
        /* "auto-bw timers [frequency N]" */
        const bool frequency = iequals(word(w, 2), "frequency");
        int32_t v = -1;
        if (frequency && !number(word(w, 3), 1, 604800, v)) return "bad auto-bandwidth frequency";
        store(mpls.auto_bw, true);
        if (frequency) store(mpls.auto_bw_frequency, v);
        return rest_unread(w, frequency ? 4 : 2);
    }
    if (iequals(key, "ds-te")) return ds_te(mpls, w.subspan(1)).shifted(1);
    if (iequals(key, "auto-tunnel")) return te_auto_tunnel(mpls, w);
    /* "lsp attributes L": a list whose auto-bandwidth the path options naming it would take; not
     * read */
    if (iequals(key, "lsp") && iequals(word(w, 1), "attributes")) return text::kNotReadYet;
    /* fast-reroute timers, signalling, logging, link management and the like */
    return text::kNotModelled;
}

Verdict mpls_ios_global(MplsConfig &mpls, text::Words w) {
    /* "mpls ip", "mpls label protocol ldp", "mpls ldp router-id X [force]", "mpls traffic-eng tunnels" */
    const std::string_view what = word(w, 1);
    if (iequals(what, "ip") && w.size() == 2) {
        store(mpls.mpls, true);
        return {};
    }
    if (iequals(what, "label") && iequals(word(w, 2), "protocol")) {
        if (word(w, 3).empty()) return "label protocol not given";
        if (!iequals(w[3], "ldp") && !iequals(w[3], "both")) return text::kNotModelled; /* TDP has no place */
        store(mpls.ldp, true);
        return rest_unread(w, 4);
    }
    if (iequals(what, "ldp")) {
        if (w.size() == 2 || (w.size() == 3 && iequals(w[2], "label"))) {
            store(mpls.ldp, true); /* the IOS-XR "mpls ldp" block, the IOS "mpls ldp label" block */
            return {};
        }
        const Verdict v = ios_ldp(mpls, w.subspan(2)).shifted(2);
        if (v.read() || v.partly()) mpls.ldp = true;
        return v;
    }
    if (iequals(what, "traffic-eng")) return ios_te_global(mpls, w.subspan(2)).shifted(2);
    /* "mpls label range", "mpls mtu", "mpls oam", "mpls ip propagate-ttl" and the like */
    return text::kNotModelled;
}

/* "no mpls ldp advertise-labels [for ACL [to ACL]]": no labels are advertised (to those peers, for
 * those prefixes); "no mpls ip propagate-ttl": label packets do not copy the IP TTL. */
Verdict mpls_ios_no_global(MplsConfig &mpls, text::Words w) {
    /* w[0] "no", w[1] "mpls" */
    if (iequals(word(w, 2), "ldp") && iequals(word(w, 3), "advertise-labels")) {
        MplsLdpLabelRule r;
        r.kind = 2;
        r.status = 0;
        std::size_t i = 4;
        label_rule_lists(r, w, i);
        mpls.ldp = true;
        store_back(mpls.ldp_settings.labels, std::move(r));
        return rest_unread(w, i);
    }
    if (iequals(word(w, 2), "ip") && iequals(word(w, 3), "propagate-ttl")) {
        store(mpls.no_propagate_ttl, true);
        return rest_unread(w, 4); /* "forwarded" or "local": only some packets, which has no place */
    }
    return text::kNotModelled;
}

/* "ip rsvp signalling rate-limit [burst N] [limit N] [maxsize N] [period MS]" (words from
 * "rate-limit" on): the messages every interface may send per period. The message limit and the
 * queue size have no place; without a burst or period the statement only turns the limit on. */
Verdict rsvp_global_rate_limit(MplsRsvp &rsvp, text::Words w) {
    int32_t burst = -1, period = -1;
    bool other = false;
    std::size_t i = 1;
    for (; i + 1 < w.size(); i += 2) {
        if (iequals(w[i], "burst")) {
            if (!number(w[i + 1], 1, 5000, burst)) return "bad RSVP rate limit burst";
        } else if (iequals(w[i], "period")) {
            if (!number(w[i + 1], 1, 5000, period)) return "bad RSVP rate limit period";
        } else if (iequals(w[i], "limit") || iequals(w[i], "maxsize")) {
            other = true;
        } else {
            break;
        }
    }
    if (burst == -1 && period == -1) return text::kNotModelled;
    if (burst != -1) store(rsvp.rate_limit, burst);
    if (period != -1) store(rsvp.rate_limit_interval, period);
    if (i < w.size()) return unread_from(i);
    /* the words of those two stand anywhere among the others: the reason names them */
    if (other) return Verdict("the message limit and queue size of a rate limit have no place in the model; not read", w.size());
    return {};
}

Verdict mpls_ios_rsvp_global(MplsConfig &mpls, text::Words w) {
    /* "ip rsvp signalling refresh interval MS | misses N", "ip rsvp signalling hello graceful-restart ...",
     * "ip rsvp signalling rate-limit ...", "ip rsvp authentication [key-chain K | window-size N |
     * lifetime H:M:S]", "ip rsvp authentication neighbor address A ..." */
    MplsRsvp &rsvp = mpls.rsvp;
    const std::string_view what = word(w, 2);
    if (iequals(what, "signalling") || iequals(what, "signaling")) {
        Verdict v;
        if (iequals(word(w, 3), "refresh")) {
            int32_t value = 0;
            if (iequals(word(w, 4), "interval")) {
                if (!number(word(w, 5), 1000, 65000, value)) return "bad RSVP refresh interval";
                store(rsvp.refresh, value / 1000.0); /* milliseconds */
            } else if (iequals(word(w, 4), "misses")) {
                if (!store_number(word(w, 5), 2, 10, rsvp.keep_multiplier)) return "bad RSVP refresh misses";
            } else {
                return text::kNotModelled; /* refresh reduction and the like */
            }
            v = rest_unread(w, 6);
        } else if (iequals(word(w, 3), "hello") && iequals(word(w, 4), "graceful-restart")) {
            const std::string_view key = word(w, 5);
            if (iequals(key, "refresh")) {
                v = rsvp_hello(rsvp, w.subspan(5)).shifted(5);
                if (!v.read() && !v.partly()) return v;
                if (rsvp.graceful_restart == -1) rsvp.graceful_restart = 1;
            } else if (iequals(key, "restart-time")) {
                int32_t time = -1;
                if (!number(word(w, 6), 1, 3600000, time)) return "bad RSVP restart time";
                store(rsvp.restart_time, time);
                if (rsvp.graceful_restart == -1) rsvp.graceful_restart = 1;
                v = rest_unread(w, 7);
            } else if (key.empty() || iequals(key, "mode")) {
                store(rsvp.graceful_restart, 1);
                v = rest_unread(w, key.empty() ? 5 : 6); /* the mode (help-neighbor, full) has no place */
            } else {
                return text::kNotModelled;
            }
        } else if (iequals(word(w, 3), "rate-limit")) {
            v = rsvp_global_rate_limit(rsvp, w.subspan(3)).shifted(3);
            if (!v.read() && !v.partly()) return v;
        } else {
            /* hellos for fast reroute, refresh reduction, patherr state removal and the like */
            return text::kNotModelled;
        }
        mpls.rsvp_configured = true;
        return v;
    }
    if (iequals(what, "authentication") && iequals(word(w, 3), "neighbor")) {
        /* "ip rsvp authentication neighbor address A key-chain K|window-size N|lifetime H:M:S" */
        if (!iequals(word(w, 4), "address")) return "RSVP authentication of neighbours by access list not read";
        if (!is_address(word(w, 5))) return "bad RSVP neighbor address";
        MplsRsvpNeighbor &n = rsvp_neighbor(rsvp, word(w, 5));
        mpls.rsvp_configured = true;
        const std::string_view key = word(w, 6);
        if (iequals(key, "key-chain")) {
            std::string_view rest[] = {"key-source", "key-chain", word(w, 7)};
            const Verdict v = rsvp_auth(n, text::Words(rest));
            return v.read() ? rest_unread(w, 8) : v.partly() ? unread_from(8) : v;
        }
        if (iequals(key, "lifetime")) {
            int32_t seconds = 0;
            if (!hms_seconds(word(w, 7), seconds)) return "bad RSVP authentication lifetime";
            store(n.auth_lifetime, seconds);
            store(n.authentication, true);
            return rest_unread(w, 8);
        }
        return rsvp_auth(n, w.subspan(6)).shifted(6);
    }
    if (iequals(what, "authentication")) {
        const std::string_view key = word(w, 3);
        mpls.rsvp_configured = true;
        if (iequals(key, "key-chain")) {
            if (word(w, 4).empty()) return "RSVP key chain not given";
            store_text(rsvp.key_chain, w[4]);
        } else if (iequals(key, "window-size")) {
            if (!store_number(word(w, 4), 1, 64, rsvp.auth_window)) return "bad RSVP window size";
        } else if (iequals(key, "lifetime")) {
            int32_t seconds = 0;
            if (!hms_seconds(word(w, 4), seconds)) return "bad RSVP authentication lifetime";
            store(rsvp.auth_lifetime, seconds);
        } else if (!key.empty()) {
            /* the key itself, the digest type, challenges: authentication is on, the rest has no place */
            store(rsvp.authentication, true);
            return unread_from(3);
        }
        store(rsvp.authentication, true);
        return rest_unread(w, key.empty() ? 3 : 5);
    }
    return text::kNotModelled;
}

Verdict mpls_ios_explicit_path(MplsConfig &mpls, text::Words w) {
    /* IOS "ip explicit-path name NAME [enable|disable]" or "ip explicit-path identifier N"; IOS-XR
     * "explicit-path name NAME" or "explicit-path identifier N" */
    const std::size_t at = iequals(word(w, 0), "ip") ? 2 : 1;
    if (!(iequals(word(w, at), "name") || iequals(word(w, at), "identifier")) || word(w, at + 1).empty())
        return "explicit path without a name";
    /* A disabled path is none the tunnels may take: not read, nor are its hops. */
    if (iequals(word(w, at + 2), "disable")) return "a disabled explicit path has no place in the model; not read";
    store_back(mpls.paths, MplsPath{std::string(word(w, at + 1)), {}});
    return rest_unread(w, iequals(word(w, at + 2), "enable") ? at + 3 : at + 2);
}

Verdict mpls_ios_path_line(MplsConfig &mpls, text::Words w) {
    /* "[index N] next-address [strict|loose] A", "[index N] exclude-address A"; IOS-XR writes the
     * address family before the address: "index N next-address strict ipv4 unicast A". */
    if (mpls.paths.empty()) return "explicit-path entry outside a path";
    MplsHop hop;
    std::size_t at = 0;
    if (iequals(word(w, 0), "index")) {
        if (!number(word(w, 1), 1, 65535, hop.index)) return "bad hop index";
        at = 2;
    }
    const std::string_view kind = word(w, at);
    if (iequals(kind, "exclude-address")) hop.type = 2;
    else if (!iequals(kind, "next-address")) return text::kNotModelled; /* append-after, next-label, disable */
    std::size_t addr = at + 1;
    if (iequals(word(w, addr), "loose")) {
        hop.type = 1;
        ++addr;
    } else if (iequals(word(w, addr), "strict")) {
        ++addr;
    }
    if (iequals(word(w, addr), "ipv4") && iequals(word(w, addr + 1), "unicast")) addr += 2;
    if (!is_address(word(w, addr))) return "bad explicit-path address";
    hop.address = std::string(word(w, addr));
    store_back(mpls.paths.back().hops, std::move(hop));
    return rest_unread(w, addr + 1);
}

/* "mpls traffic-eng KEY ..." of an interface, words from "traffic-eng" on: "administrative-weight
 * N", "attribute-flags 0x..", "backup-path TunnelN", "srlg N", "flooding thresholds up|down P..",
 * "tunnels". */
Verdict intf_traffic_eng(MplsConfig &mpls, std::string_view intf, text::Words w) {
    const std::string_view key = word(w, 1);
    if (iequals(key, "tunnels")) {
        add_unique(mpls.mpls_interfaces, intf);
        return rest_unread(w, 2);
    }
    if (iequals(key, "administrative-weight")) {
        int32_t cost = 0;
        if (!number(word(w, 2), 0, 2147483647, cost)) return "bad TE administrative weight";
        store(named(mpls.te_interfaces, intf).te_link_cost, cost);
    } else if (iequals(key, "attribute-flags")) {
        if (word(w, 2).empty()) return "attribute flags not given";
        add_unique(named(mpls.te_interfaces, intf).admin_groups, w[2]);
    } else if (iequals(key, "backup-path")) {
        if (word(w, 2).empty()) return "backup path not given";
        add_unique(named(mpls.te_interfaces, intf).backup_paths, w[2]);
    } else if (iequals(key, "flooding") && iequals(word(w, 2), "thresholds")) {
        return flooding_thresholds(named(mpls.te_interfaces, intf), w.subspan(3)).shifted(3);
    } else if (iequals(key, "srlg")) {
        int32_t group = 0;
        if (!number(word(w, 2), 0, 2147483647, group)) return "bad SRLG";
        std::vector<int32_t> &groups = named(mpls.te_interfaces, intf).srlg;
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
        ledger::stored();
    } else if (iequals(key, "passive-interface")) {
        return text::kNotReadYet; /* the interface's passive TE neighbour has a place, no reader stores it */
    } else {
        return text::kNotModelled; /* auto-tunnel backups and the like */
    }
    return rest_unread(w, 3);
}

Verdict mpls_ios_interface(MplsConfig &mpls, std::string_view intf, text::Words w) {
    const std::string_view first = word(w, 0);
    if (iequals(first, "no"))
        return kNoFormNotRead; /* "no mpls ip", "no ip rsvp bandwidth": what the interface has without them */
    if (iequals(first, "mpls")) {
        /* "mpls ip", "mpls traffic-eng ...", "mpls label protocol ldp", "mpls ldp discovery
         * transport-address A" */
        if (iequals(word(w, 1), "ip")) {
            store(mpls.mpls, true);
            add_unique(mpls.ldp_interfaces, intf);
            return rest_unread(w, 2);
        }
        if (iequals(word(w, 1), "traffic-eng")) return intf_traffic_eng(mpls, intf, w.subspan(1)).shifted(1);
        if (iequals(word(w, 1), "ldp") && iequals(word(w, 2), "discovery") && iequals(word(w, 3), "transport-address")) {
            if (word(w, 4).empty()) return "transport address not given";
            /* "transport-address interface" (the interface's own address) names none the model can hold */
            if (!is_address(w[4])) return text::kNotModelled;
            store_text(named(mpls.ldp_interface_settings, intf).transport_address, w[4]);
            return rest_unread(w, 5);
        }
        if (iequals(word(w, 1), "label") && iequals(word(w, 2), "protocol")) {
            if (!iequals(word(w, 3), "ldp") && !iequals(word(w, 3), "both")) return text::kNotModelled;
            store(mpls.ldp, true);
            return rest_unread(w, 4);
        }
        return text::kNotModelled; /* MTU, BGP forwarding, LDP IGP synchronisation and the like */
    }
    if (iequals(first, "ip") && iequals(word(w, 1), "rsvp")) return rsvp_interface(mpls, intf, w.subspan(2)).shifted(2);
    if (iequals(first, "tunnel")) {
        const std::string_view what = word(w, 1);
        if (iequals(what, "mode")) {
            /* another mode (GRE, IPsec ...) is the tunnel reader's */
            if (!iequals(word(w, 2), "mpls") || !iequals(word(w, 3), "traffic-eng")) return text::kNotTaken;
            store(named(mpls.lsps, intf).te_tunnel, true);
            return rest_unread(w, 4);
        }
        if (iequals(what, "destination")) {
            /* kept for a TE tunnel (the tunnel reader reads the line, whatever the tunnel) */
            std::optional<uint32_t> to;
            if (read_address(word(w, 2), to)) named(mpls.lsps, intf).to = to;
            return text::kNotTaken;
        }
        if (iequals(what, "mpls") && iequals(word(w, 2), "traffic-eng"))
            return ios_tunnel_te(named(mpls.lsps, intf), w.subspan(2)).shifted(2);
    }
    return text::kNotModelled;
}

Verdict mpls_xr_tunnel_te(MplsConfig &mpls, std::string_view intf, text::Words w) {
    /* "destination A", "signalled-bandwidth [sub-pool] N", "priority S H", "path-option N explicit
     * name P | dynamic", "autoroute announce", "fast-reroute", "affinity ..", "record-route" ... */
    if (!text::istarts_with(intf, "tunnel-te")) return text::kNotTaken;
    MplsLsp &lsp = named(mpls.lsps, intf);
    lsp.te_tunnel = true;
    if (iequals(word(w, 0), "destination")) {
        std::optional<uint32_t> to;
        if (!read_address(word(w, 1), to)) return "bad tunnel destination";
        store(lsp.to, to);
        return rest_unread(w, 2);
    }
    if (iequals(word(w, 0), "signalled-name")) return "the signalled name of an LSP has no place in the model; not read";
    if (iequals(word(w, 0), "auto-bw")) return "TE tunnel auto-bandwidth block not read";
    const std::vector<std::string_view> ios = xr_tunnel_te_words(w);
    return xr_tunnel_back(ios_tunnel_te(lsp, ios));
}

Verdict mpls_ios_router(MplsConfig &mpls, std::string_view protocol, std::string_view process, const AreaId &area,
                        text::Words w) {
    /* "mpls traffic-eng router-id IF", "mpls traffic-eng area N" (OSPF), "mpls traffic-eng
     * level-1|level-2|level-1-2" (IS-IS; IOS-XR "level-2-only" in an address family), and the bare
     * "mpls traffic-eng" of an IOS-XR OSPF "area N" block */
    if (!iequals(word(w, 1), "traffic-eng")) return text::kNotTaken;
    const std::string_view what = word(w, 2);
    if (iequals(what, "router-id")) {
        if (word(w, 3).empty()) return "TE router id not given";
        store_text(mpls.te_router_id, w[3]);
        return rest_unread(w, 4);
    }
    MplsFlooding f;
    f.process = std::string(process);
    const bool ospf = iequals(protocol, "ospf"), isis = iequals(protocol, "isis");
    std::size_t end = 3;
    if (ospf && what.empty() && area.set) {
        f.area = area;
        end = 2;
    } else if (ospf && iequals(what, "area")) {
        if (word(w, 3).empty()) return "TE area not given";
        if (!text::read_area_id(word(w, 3), f.area)) return "unreadable TE area";
        end = 4;
    } else if (isis && (iequals(what, "level-1") || iequals(what, "level-1-only"))) {
        f.isis = true;
        f.isis_level = 0;
    } else if (isis && (iequals(what, "level-2") || iequals(what, "level-2-only"))) {
        f.isis = true;
        f.isis_level = 1;
    } else if (isis && iequals(what, "level-1-2")) {
        f.isis = true;
        f.isis_level = 2;
    } else if (ospf || isis) {
        /* "multicast-intact", "autoroute-exclude", "interface X area N" and the like */
        return text::kNotModelled;
    } else {
        return text::kNotTaken;
    }
    store_back(mpls.flooding, std::move(f));
    return rest_unread(w, end);
}

Verdict mpls_ios_ldp_label_line(MplsConfig &mpls, text::Words w) {
    /* IOS "mpls ldp label" then, indented, "allocate global prefix-list NAME | host-routes" */
    if (!iequals(word(w, 0), "allocate")) return text::kNotModelled;
    std::vector<std::string_view> ios{"label"};
    ios.insert(ios.end(), w.begin(), w.end());
    const Verdict v = ldp_label_allocate(mpls, ios);
    return v.partly() ? Verdict(v.reason, v.from - 1) : v;
}

/* A line under the interface of an IOS-XR "mpls ldp" block ("interface X", and the "address-family
 * ipv4" under it): "discovery transport-address A", "discovery hello interval|holdtime N". */
Verdict ldp_xr_interface_line(MplsConfig &mpls, std::string_view name, text::Words w, int32_t indent) {
    if (iequals(word(w, 0), "address-family")) {
        if (!iequals(word(w, 1), "ipv4")) return "LDP address family not read";
        mpls.block_path.emplace_back(indent, "address-family");
        ledger::stored(); /* the family whose settings follow */
        return rest_unread(w, iequals(word(w, 2), "unicast") ? 3 : 2);
    }
    if (iequals(word(w, 0), "discovery") && iequals(word(w, 1), "transport-address")) {
        /* "transport-address interface" (the interface's own address) names none the model can hold */
        if (iequals(word(w, 2), "interface")) return text::kNotModelled;
        if (!is_address(word(w, 2))) return "bad transport address";
        store_text(named(mpls.ldp_interface_settings, name).transport_address, w[2]);
        return rest_unread(w, 3);
    }
    if (iequals(word(w, 0), "discovery") && iequals(word(w, 1), "hello")) {
        const std::string_view key = word(w, 2);
        if (!iequals(key, "interval") && !iequals(key, "holdtime")) return text::kNotModelled;
        MplsLdpInterface &l = named(mpls.ldp_interface_settings, name);
        if (!store_seconds(word(w, 3), 1, 65535, iequals(key, "interval") ? l.hello_interval : l.hello_hold_time))
            return "bad LDP hello time";
        return rest_unread(w, 4);
    }
    return text::kNotModelled; /* IGP synchronisation delays, BFD and the like */
}

/* The sub-blocks of an IOS-XR LDP address family that only gather lines ("label", "label local
 * advertise" ...): their words stand in front of each line under them. */
bool ldp_family_block(const std::vector<std::string_view> &words) {
    static constexpr std::string_view kBlocks[] = {"label", "label local", "label remote", "label local advertise",
                                                   "label remote accept"};
    const std::string joined = text::join(words, 0);
    for (std::string_view b : kBlocks)
        if (iequals(joined, b)) return true;
    return false;
}

Verdict mpls_ios_ldp_block(MplsConfig &mpls, text::Words w, int32_t indent) {
    /* IOS-XR: "mpls ldp" then, indented, "router-id A", "holdtime N", "backoff I M", "discovery ...",
     * "neighbor ...", "graceful-restart ...", "session protection ...", "igp sync delay N",
     * "interface X" (opens a sub-block of its own), "address-family ipv4" (likewise, with its label
     * rules, nested or on one line). */
    block_enter(mpls, indent);
    const std::string_view outer = block_at(mpls, 0);
    if (text::istarts_with(outer, "interface ")) return ldp_xr_interface_line(mpls, outer.substr(10), w, indent);
    if (outer == "address-family") {
        std::vector<std::string_view> full;
        for (std::size_t i = 1; i < mpls.block_path.size(); ++i) {
            std::vector<std::string_view> header;
            text::split_words(mpls.block_path[i].second, header);
            full.insert(full.end(), header.begin(), header.end());
        }
        const std::size_t before = full.size();
        full.insert(full.end(), w.begin(), w.end());
        if (ldp_family_block(full)) {
            mpls.block_path.emplace_back(indent, text::join(w, 0));
            ledger::stored(); /* the rules under it follow */
            return {};
        }
        const Verdict v = ios_ldp(mpls, full);
        return v.partly() ? Verdict(v.reason, v.from > before ? v.from - before : 1) : v;
    }
    if (iequals(word(w, 0), "interface")) {
        if (word(w, 1).empty()) return "interface not given";
        add_unique(mpls.ldp_interfaces, w[1]);
        mpls.block_path.emplace_back(indent, "interface " + std::string(w[1]));
        return rest_unread(w, 2);
    }
    if (iequals(word(w, 0), "address-family")) {
        if (!iequals(word(w, 1), "ipv4")) return "LDP address family not read";
        mpls.block_path.emplace_back(indent, "address-family");
        ledger::stored(); /* the family whose settings follow */
        return rest_unread(w, iequals(word(w, 2), "unicast") ? 3 : 2);
    }
    return ios_ldp(mpls, w);
}

/* "affinity-map NAME bit-position N" (or "affinity-map NAME 0xVALUE", of one bit) of the IOS-XR
 * "mpls traffic-eng" block: the resource class NAME is bit N. */
Verdict xr_affinity_map(MplsConfig &mpls, text::Words w) {
    const std::string_view name = word(w, 1);
    int32_t bit = -1;
    std::size_t end = 3;
    if (iequals(word(w, 2), "bit-position")) {
        if (!number(word(w, 3), 0, 255, bit)) return "bad affinity bit position";
        end = 4;
    } else if (const std::string_view v = word(w, 2); v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        uint32_t value = 0;
        const auto [end_at, error] = std::from_chars(v.data() + 2, v.data() + v.size(), value, 16);
        if (error != std::errc() || end_at != v.data() + v.size()) return "bad affinity value";
        if (value == 0 || (value & (value - 1)) != 0) return "affinity value not read: it names no single bit";
        bit = std::countr_zero(value);
    } else {
        return name.empty() ? "affinity name not given" : "bad affinity value";
    }
    auto it = std::find_if(mpls.resource_classes.begin(), mpls.resource_classes.end(),
                           [&](const MplsResourceClass &c) { return c.name == name; });
    if (it == mpls.resource_classes.end()) store_back(mpls.resource_classes, MplsResourceClass{std::string(name), bit});
    else store(it->bit, bit);
    return rest_unread(w, end);
}

/* "attribute-names [index N] NAME [NAME ...]" of an interface of the IOS-XR "mpls traffic-eng"
 * block: the link's resource classes (of every index, which the device takes together). */
Verdict xr_attribute_names(MplsTeInterface &te, text::Words w) {
    std::size_t at = 1;
    if (iequals(word(w, 1), "index")) {
        int32_t index = 0;
        if (!number(word(w, 2), 1, 255, index)) return "bad attribute-names index";
        at = 3;
    }
    if (at >= w.size()) return "attribute name not given";
    for (; at < w.size(); ++at) add_unique(te.admin_groups, w[at]);
    return {};
}

Verdict mpls_ios_te_block(MplsConfig &mpls, text::Words w, int32_t indent) {
    /* IOS-XR "mpls traffic-eng": "interface X" (its lines under it: "admin-weight N",
     * "attribute-flags 0x..", "backup-path tunnel-te N", "srlg N", "flooding thresholds up|down
     * P.."), "reoptimize N", "reoptimize timers delay cleanup|installation N", "path-selection
     * metric te|igp", "auto-bw collect frequency N", "ds-te mode|bc-model ...", "ds-te te-classes"
     * (its "te-class" lines under it). The IOS "mpls traffic-eng ds-te te-classes" block opens with
     * "ds-te te-classes" too. */
    block_enter(mpls, indent);
    const std::string_view outer = block_at(mpls, 0);
    if (text::istarts_with(outer, "interface ")) {
        const std::string name(outer.substr(10));
        std::vector<std::string_view> ios{"mpls", "traffic-eng"};
        const std::string_view what = word(w, 0);
        std::string tunnel;
        if (iequals(what, "attribute-names")) return xr_attribute_names(named(mpls.te_interfaces, name), w);
        if (iequals(what, "admin-weight")) ios.push_back("administrative-weight");
        else if (iequals(what, "attribute-flags") || iequals(what, "srlg") || iequals(what, "flooding")) ios.push_back(what);
        else if (iequals(what, "backup-path") && iequals(word(w, 1), "tunnel-te"))
            tunnel = "tunnel-te" + std::string(word(w, 2)), ios.push_back("backup-path");
        else return text::kNotModelled; /* auto-tunnel backup, BFD ... */
        if (!tunnel.empty()) {
            ios.push_back(tunnel);
            const Verdict v = mpls_ios_interface(mpls, name, ios);
            return v.partly() ? Verdict(v.reason, v.from > 1 ? v.from - 1 : 1) : v;
        }
        ios.insert(ios.end(), w.begin() + 1, w.end());
        const Verdict v = mpls_ios_interface(mpls, name, ios);
        return v.partly() ? Verdict(v.reason, v.from > 2 ? v.from - 2 : 1) : v;
    }
    if (outer == "ds-te te-classes") return ds_te(mpls, w);
    if (iequals(word(w, 0), "affinity-map")) return xr_affinity_map(mpls, w);
    if (iequals(word(w, 0), "interface")) {
        if (word(w, 1).empty()) return "interface not given";
        add_unique(mpls.mpls_interfaces, w[1]);
        mpls.block_path.emplace_back(indent, "interface " + std::string(w[1]));
        return rest_unread(w, 2);
    }
    if (iequals(word(w, 0), "ds-te")) {
        if (iequals(word(w, 1), "te-classes")) {
            mpls.block_path.emplace_back(indent, "ds-te te-classes");
            ledger::stored(); /* the TE classes follow */
            return rest_unread(w, 2);
        }
        return ds_te(mpls, w.subspan(1)).shifted(1);
    }
    if (iequals(word(w, 0), "reoptimize") && !iequals(word(w, 1), "timers")) {
        if (!store_seconds(word(w, 1), 0, 604800, mpls.reoptimize)) return "bad reoptimization frequency";
        return rest_unread(w, 2);
    }
    if (iequals(word(w, 0), "auto-bw") && iequals(word(w, 1), "collect") && iequals(word(w, 2), "frequency")) {
        int32_t minutes = 0;
        if (!number(word(w, 3), 1, 10080, minutes)) return "bad auto-bandwidth frequency";
        store(mpls.auto_bw, true);
        store(mpls.auto_bw_frequency, minutes * 60);
        return rest_unread(w, 4);
    }
    if (iequals(word(w, 0), "reoptimize") || iequals(word(w, 0), "path-selection") || iequals(word(w, 0), "auto-tunnel")) {
        std::vector<std::string_view> ios{"mpls", "traffic-eng"};
        ios.insert(ios.end(), w.begin(), w.end());
        const Verdict v = mpls_ios_global(mpls, ios);
        return v.partly() ? Verdict(v.reason, v.from > 2 ? v.from - 2 : 1) : v;
    }
    /* fast-reroute timers, signalling options, logging and the like */
    return text::kNotModelled;
}

Verdict mpls_ios_rsvp_block(MplsConfig &mpls, text::Words w, int32_t indent) {
    /* IOS-XR "rsvp": "interface X" (under it "bandwidth [rdm|mam] [total] N [N] [sub-pool N]",
     * "bandwidth percentage N", "signalling dscp N", "signalling rate-limit [rate N] [interval MS]",
     * "authentication" with its own lines), "neighbor A" (under it "authentication" ...),
     * "authentication" (device-wide: "key-source key-chain K", "window-size N", "life-time S"),
     * "signalling ...". */
    block_enter(mpls, indent);
    mpls.rsvp_configured = true;
    const std::string_view outer = block_at(mpls, 0);
    const bool in_auth = block_at(mpls, mpls.block_path.size() - 1) == "authentication";
    if (text::istarts_with(outer, "interface ")) {
        MplsRsvpInterface &r = named(mpls.rsvp_interfaces, outer.substr(10));
        if (in_auth) return rsvp_auth(r, w);
        if (iequals(word(w, 0), "authentication")) {
            store(r.authentication, true);
            mpls.block_path.emplace_back(indent, "authentication");
            return rest_unread(w, 1);
        }
        if (iequals(word(w, 0), "bandwidth")) return rsvp_bandwidth(r, w.subspan(1)).shifted(1);
        if (iequals(word(w, 0), "signalling") || iequals(word(w, 0), "signaling")) {
            if (iequals(word(w, 1), "dscp")) return rsvp_signalling_dscp(r, w.subspan(1)).shifted(1);
            if (iequals(word(w, 1), "rate-limit")) return rsvp_signalling_rate_limit(r, w.subspan(1)).shifted(1);
            /* refresh settings under an interface are the interface's own, not the process's */
            if (iequals(word(w, 1), "refresh")) return rsvp_interface_refresh(r, w.subspan(1)).shifted(1);
            return rsvp_signalling(mpls, w.subspan(1)).shifted(1);
        }
        return text::kNotModelled;
    }
    if (text::istarts_with(outer, "neighbor ")) {
        MplsRsvpNeighbor &n = rsvp_neighbor(mpls.rsvp, outer.substr(9));
        if (in_auth) return rsvp_auth(n, w);
        if (!iequals(word(w, 0), "authentication")) return text::kNotModelled;
        store(n.authentication, true);
        mpls.block_path.emplace_back(indent, "authentication");
        return rest_unread(w, 1);
    }
    if (outer == "authentication") return rsvp_auth(mpls.rsvp, w);
    const std::string_view what = word(w, 0);
    if (iequals(what, "interface")) {
        if (word(w, 1).empty()) return "interface not given";
        named(mpls.rsvp_interfaces, w[1]);
        ledger::stored(); /* RSVP runs on the interface */
        mpls.block_path.emplace_back(indent, "interface " + std::string(w[1]));
        return rest_unread(w, 2);
    }
    if (iequals(what, "neighbor")) {
        if (!is_address(word(w, 1))) return "bad RSVP neighbor address";
        rsvp_neighbor(mpls.rsvp, w[1]);
        ledger::stored(); /* the neighbour named */
        mpls.block_path.emplace_back(indent, "neighbor " + std::string(w[1]));
        return rest_unread(w, 2);
    }
    if (iequals(what, "authentication")) {
        store(mpls.rsvp.authentication, true);
        mpls.block_path.emplace_back(indent, "authentication");
        return rest_unread(w, 1);
    }
    if (iequals(what, "signalling") || iequals(what, "signaling")) return rsvp_signalling(mpls, w.subspan(1)).shifted(1);
    return text::kNotModelled; /* logging, bandwidth defaults and the like */
}

} // namespace rtrcfg
