/* The small readers the IOS and JunOS MPLS statement readers share: words, bounded numbers,
 * bandwidths and times, named entries, LDP and RSVP neighbours, RSVP hello, authentication and
 * signalling, DS-TE and the nesting of sub-blocks. Every store marks the statement being read as
 * read (line_ledger.h), and only a store does. Internal to mpls_ios.cpp and mpls_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_MPLS_READ_H
#define PELLARIN_PLUGINS_COMMON_MPLS_READ_H

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/mpls_ir.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"

namespace rtrcfg::mplsread {

using text::iequals;

using text::word;

inline bool is_address(std::string_view s) {
    uint32_t v = 0;
    return parse_ipv4(s, v);
}

/* A dotted address into `out`; false (and `out` left as it was) on anything else. */
inline bool read_address(std::string_view s, std::optional<uint32_t> &out) {
    uint32_t v = 0;
    if (!parse_ipv4(s, v)) return false;
    out = v;
    return true;
}

/* A decimal number in [lo, hi], in the argument order the readers use. */
using text::number;

/* JunOS bandwidths: "100m", "2g", "64k", "1500000"; bits per second. */
inline bool parse_bandwidth(std::string_view s, double &bps) {
    if (s.empty()) return false;
    double scale = 1.0;
    switch (text::ascii_lower(s.back())) {
    case 'k':
        scale = 1e3;
        break;
    case 'm':
        scale = 1e6;
        break;
    case 'g':
        scale = 1e9;
        break;
    default:
        break;
    }
    if (scale != 1.0) s.remove_suffix(1);
    int64_t v = 0;
    if (!text::parse_int(s, 0, 4000000000000LL, v)) return false;
    bps = static_cast<double>(v) * scale;
    return true;
}

/* Whole seconds in [lo, hi] into `out` (not marked: a parse). */
inline bool seconds(std::string_view s, int32_t lo, int32_t hi, double &out) {
    int32_t v = 0;
    if (!number(s, lo, hi, v)) return false;
    out = v;
    return true;
}

/* The stores: a value read into the configuration's field, the statement marked read; false, the
 * field unchanged and nothing marked, on a value that cannot be read. */
inline bool store_number(std::string_view s, int64_t lo, int64_t hi, int32_t &field) {
    int32_t v = 0;
    if (!number(s, lo, hi, v)) return false;
    store(field, v);
    return true;
}
inline bool store_seconds(std::string_view s, int32_t lo, int32_t hi, double &field) {
    double v = 0.0;
    if (!seconds(s, lo, hi, v)) return false;
    store(field, v);
    return true;
}
inline void store_text(std::string &field, std::string_view s) { store(field, std::string(s)); }

/* The words from `end` on, when there are any, are not read. */
inline Verdict rest_unread(text::Words w, std::size_t end) { return w.size() > end ? unread_from(end) : Verdict(); }

template <typename T>
inline T &named(std::vector<T> &list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T &e) { return e.name == name; });
    if (it != list.end()) return *it;
    list.push_back(T{});
    list.back().name = std::string(name);
    return list.back();
}

/* "HH:MM:SS" as seconds; false when the text is not of that form. */
inline bool hms_seconds(std::string_view text, int32_t &out) {
    const std::size_t a = text.find(':'), b = a == std::string_view::npos ? a : text.find(':', a + 1);
    if (b == std::string_view::npos) return false;
    int32_t h = 0, m = 0, sec = 0;
    if (!text::parse_int32(text.substr(0, a), 0, 99999, h) || !text::parse_int32(text.substr(a + 1, b - a - 1), 0, 59, m) ||
        !text::parse_int32(text.substr(b + 1), 0, 59, sec))
        return false;
    out = h * 3600 + m * 60 + sec;
    return true;
}

/* Adds `name` to `list` unless it is there already; the statement read either way. */
inline void add_unique(std::vector<std::string> &list, std::string_view name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.emplace_back(name);
    ledger::stored();
}

inline MplsLdpNeighbor &ldp_neighbor(MplsLdp &ldp, std::string_view address) {
    for (MplsLdpNeighbor &n : ldp.neighbors)
        if (n.address == address) return n;
    ldp.neighbors.push_back(MplsLdpNeighbor{});
    ldp.neighbors.back().address = std::string(address);
    return ldp.neighbors.back();
}

/* The value after `key` among the words from `from` on; empty when absent. */
inline std::string_view after(text::Words w, std::size_t from, std::string_view key) {
    for (std::size_t i = from; i + 1 < w.size(); ++i)
        if (iequals(w[i], key)) return w[i + 1];
    return {};
}

/* What follows "hello graceful-restart": "refresh interval MS", "refresh misses N",
 * "interface-based". */
inline Verdict rsvp_hello(MplsRsvp &rsvp, text::Words w) {
    if (iequals(word(w, 0), "refresh") && iequals(word(w, 1), "interval")) {
        if (!store_number(word(w, 2), 1000, 30000, rsvp.hello_refresh_interval)) return "bad RSVP hello interval";
        return rest_unread(w, 3);
    }
    if (iequals(word(w, 0), "refresh") && (iequals(word(w, 1), "misses") || iequals(word(w, 1), "missed"))) {
        if (!store_number(word(w, 2), 1, 10, rsvp.hello_refresh_misses)) return "bad RSVP hello misses";
        return rest_unread(w, 3);
    }
    if (iequals(word(w, 0), "interface-based")) {
        store(rsvp.hello_interface_based, 1);
        return rest_unread(w, 1);
    }
    return text::kNotModelled;
}

/* What follows "ds-te": "mode ietf|migration", "bc-model mam|rdm", "te-classes" (the block
 * opens: its "te-class N class-type C priority P" lines follow); a "te-class ..." line itself. */
inline Verdict ds_te(MplsConfig &mpls, text::Words w) {
    const std::string_view what = word(w, 0);
    if (iequals(what, "mode")) {
        if (iequals(word(w, 1), "ietf")) store(mpls.dste_mode, 1);
        else if (iequals(word(w, 1), "migration") || word(w, 1).empty()) store(mpls.dste_mode, 0);
        else return "DS-TE mode is neither ietf nor migration";
        return rest_unread(w, 2);
    }
    if (iequals(what, "bc-model")) {
        if (iequals(word(w, 1), "mam")) store(mpls.dste_model, 1);
        else if (iequals(word(w, 1), "rdm")) store(mpls.dste_model, 2);
        else return "DS-TE bandwidth model is neither mam nor rdm";
        return rest_unread(w, 2);
    }
    if (iequals(what, "te-classes")) {
        ledger::stored(); /* the header of the block of TE classes that follows */
        return rest_unread(w, 1);
    }
    if (iequals(what, "te-class")) {
        /* "te-class N class-type C priority P" or "te-class N unused" */
        MplsTeClass tc;
        if (!number(word(w, 1), 0, 7, tc.te_class)) return "bad TE class";
        if (iequals(word(w, 2), "unused")) {
            /* the class stays out of the table: what the statement says */
            std::erase_if(mpls.te_classes, [&](const MplsTeClass &known) { return known.te_class == tc.te_class; });
            ledger::stored();
            return rest_unread(w, 3);
        }
        if (!iequals(word(w, 2), "class-type") || !number(word(w, 3), 0, 3, tc.class_type) || !iequals(word(w, 4), "priority") ||
            !number(word(w, 5), 0, 7, tc.priority))
            return "TE class needs class-type 0-3 and priority 0-7";
        auto known = std::find_if(mpls.te_classes.begin(), mpls.te_classes.end(),
                                  [&](const MplsTeClass &k) { return k.te_class == tc.te_class; });
        if (known != mpls.te_classes.end()) store(*known, tc);
        else store_back(mpls.te_classes, tc);
        return rest_unread(w, 6);
    }
    return text::kNotModelled;
}

/* Keeps `mpls.block_path` to the sub-blocks around a line at `indent`: those at or deeper than
 * it are closed. */
inline void block_enter(MplsConfig &mpls, int32_t indent) {
    while (!mpls.block_path.empty() && mpls.block_path.back().first >= indent) mpls.block_path.pop_back();
}

inline std::string_view block_at(const MplsConfig &mpls, std::size_t depth) {
    return depth < mpls.block_path.size() ? std::string_view(mpls.block_path[depth].second) : std::string_view{};
}

/* The word after the first of an RSVP authentication block or line: "key-source key-chain K",
 * "window-size N", "life-time N" (seconds); nothing after it is the block's header
 * ("authentication" alone: authentication is on). */
template <typename Target>
inline Verdict rsvp_auth(Target &t, text::Words w) {
    const std::string_view what = word(w, 0);
    if (what.empty()) {
        store(t.authentication, true);
        return {};
    }
    if (iequals(what, "key-source") && iequals(word(w, 1), "key-chain")) {
        if (word(w, 2).empty()) return "RSVP key chain not given";
        store_text(t.key_chain, w[2]);
        store(t.authentication, true);
        return rest_unread(w, 3);
    }
    if (iequals(what, "window-size")) {
        if (!store_number(word(w, 1), 1, 64, t.auth_window)) return "bad RSVP window size";
    } else if (iequals(what, "life-time") || iequals(what, "lifetime")) {
        if (!store_number(word(w, 1), 30, 86400, t.auth_lifetime)) return "bad RSVP authentication lifetime";
    } else {
        return text::kNotModelled; /* keys, digest types, challenges */
    }
    store(t.authentication, true);
    return rest_unread(w, 2);
}

inline MplsRsvpNeighbor &rsvp_neighbor(MplsRsvp &rsvp, std::string_view address) {
    for (MplsRsvpNeighbor &n : rsvp.neighbors)
        if (n.address == address) return n;
    rsvp.neighbors.push_back(MplsRsvpNeighbor{});
    rsvp.neighbors.back().address = std::string(address);
    return rsvp.neighbors.back();
}

/* "signalling ..." of an IOS-XR rsvp block (the words from the one after "signalling"):
 * "refresh interval S", "refresh missed N", "graceful-restart [restart-time S]", "hello
 * graceful-restart refresh interval MS|misses N", "hello graceful-restart interface-based",
 * "prefix-filtering access-list ACL | default-deny-action drop". */
inline Verdict rsvp_signalling(MplsConfig &mpls, text::Words w) {
    MplsRsvp &rsvp = mpls.rsvp;
    mpls.rsvp_configured = true;
    const std::string_view what = word(w, 0);
    int32_t v = 0;
    if (iequals(what, "refresh")) {
        if (iequals(word(w, 1), "interval")) {
            if (!number(word(w, 2), 10, 180, v)) return "bad RSVP refresh interval";
            store(rsvp.refresh, static_cast<double>(v));
        } else if (iequals(word(w, 1), "missed") || iequals(word(w, 1), "misses")) {
            if (!store_number(word(w, 2), 1, 8, rsvp.keep_multiplier)) return "bad RSVP refresh misses";
        } else {
            return text::kNotModelled; /* refresh reduction and the like */
        }
        return rest_unread(w, 3);
    }
    if (iequals(what, "graceful-restart")) {
        const std::string_view key = word(w, 1);
        if (!key.empty() && !iequals(key, "disable") && !iequals(key, "restart-time")) return text::kNotModelled;
        if (iequals(key, "restart-time") && !number(word(w, 2), 60, 3600, v)) return "bad RSVP restart time";
        store(rsvp.graceful_restart, iequals(key, "disable") ? 0 : 1);
        if (iequals(key, "restart-time")) store(rsvp.restart_time, v);
        return rest_unread(w, key.empty() ? 1 : iequals(key, "disable") ? 2 : 3);
    }
    if (iequals(what, "hello") && iequals(word(w, 1), "graceful-restart")) return rsvp_hello(rsvp, w.subspan(2)).shifted(2);
    if (iequals(what, "prefix-filtering")) {
        /* "prefix-filtering access-list|acl ACL", "prefix-filtering default-deny-action drop" */
        const std::string_view key = word(w, 1);
        if (iequals(key, "access-list") || iequals(key, "acl")) {
            if (word(w, 2).empty()) return "prefix-filtering access list not given";
            store_text(rsvp.prefix_filter_acl, w[2]);
        } else if (iequals(key, "default-deny-action")) {
            if (!iequals(word(w, 2), "drop")) return "prefix-filtering default deny action is not drop";
            store(rsvp.default_deny_action, 1);
        } else {
            return text::kNotModelled;
        }
        return rest_unread(w, 3);
    }
    return text::kNotModelled; /* fast-reroute hellos, checksums, event logging and the like */
}

} // namespace rtrcfg::mplsread

#endif
