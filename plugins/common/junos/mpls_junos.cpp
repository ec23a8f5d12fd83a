/* Readers of the JunOS MPLS, traffic-engineering, LDP and RSVP statement paths into the MPLS IR.
 * Every value stored marks its statement read; a statement beyond what the records hold is
 * reported by its path (a key after its keyword never shown), and of a statement read up to a word
 * the reader does not take, the words from there on. A path that only opens a block ("interface X
 * {", "primary P {") is read when it names what the model holds (the interface, the path) and
 * passes otherwise: the statements in the block say the rest. */
#include <algorithm>
#include <cstdio>

#include "common/ir/config_ir.h"
#include "common/ir/mpls_ir.h"
#include "common/ir/mpls_read.h"
#include "common/text/config_text.h"
#include "mpls/rtr_mpls_codes.h"

namespace rtrcfg {
namespace {

using namespace mplsread;
using text::iequals;

/* The names of a JunOS list "[ a b ]" (or one name) from word `from` on, the brackets dropped. */
std::vector<std::string_view> names_from(text::Words w, std::size_t from) {
    std::vector<std::string_view> out;
    for (std::size_t i = from; i < w.size(); ++i)
        if (w[i] != "[" && w[i] != "]") out.push_back(w[i]);
    return out;
}

/* "bandwidth 10m" or "bandwidth ct0 10m" from the value on, in bits per second into `out`; the bare
 * "bandwidth {" block header gives nothing. */
Verdict lsp_bandwidth(text::Words w, double &out) {
    const bool class_type = word(w, 0).starts_with("ct");
    const std::string_view value = class_type ? word(w, 1) : word(w, 0);
    if (value.empty()) return {};
    double bps = 0;
    if (!parse_bandwidth(value, bps)) return "bad LSP bandwidth";
    store(out, bps);
    return rest_unread(w, class_type ? 2 : 1);
}

/* "priority SETUP HOLD" from SETUP on. */
Verdict lsp_priority(text::Words w, int32_t &setup, int32_t &hold) {
    int32_t s = 0, h = 0;
    if (!number(word(w, 0), 0, 7, s) || !number(word(w, 1), 0, 7, h)) return "bad LSP priority";
    store(setup, s);
    store(hold, h);
    return rest_unread(w, 2);
}

/* "admin-group include-any|include-all|exclude [ a b ]" (or one name) from the kind on; the bare
 * "admin-group {" opens a block whose lines come as statements of their own. */
Verdict admin_group(text::Words w, std::vector<std::string> &any, std::vector<std::string> &all,
                    std::vector<std::string> &exclude) {
    if (w.empty()) return {};
    std::vector<std::string> *list = iequals(word(w, 0), "include-any")   ? &any
                                     : iequals(word(w, 0), "include-all") ? &all
                                     : iequals(word(w, 0), "exclude")     ? &exclude
                                                                          : nullptr;
    if (!list) return "admin-group is neither include-any, include-all nor exclude";
    for (std::string_view name : names_from(w, 1)) add_unique(*list, name);
    return {};
}

/* The settings inside "primary|secondary P { ... }" of an LSP, from the word after P on. What
 * the model keeps no place for on a path (select, optimize-timer, record ...) is reported. */
Verdict junos_lsp_path(MplsLspPath &path, text::Words w) {
    const std::string_view key = word(w, 0);
    if (key.empty()) return {};
    if (iequals(key, "standby")) {
        store(path.standby, true);
    } else if (iequals(key, "adaptive")) {
        store(path.adaptive, true);
    } else if (iequals(key, "no-cspf")) {
        store(path.no_cspf, true);
    } else if (iequals(key, "bandwidth")) {
        return lsp_bandwidth(w.subspan(1), path.bandwidth).shifted(1);
    } else if (iequals(key, "priority")) {
        return lsp_priority(w.subspan(1), path.setup_priority, path.hold_priority).shifted(1);
    } else if (iequals(key, "admin-group")) {
        return admin_group(w.subspan(1), path.include_any, path.include_all, path.exclude).shifted(1);
    } else if (iequals(key, "hop-limit")) {
        if (!store_number(word(w, 1), 2, 255, path.hop_limit)) return "bad LSP path hop limit";
        return rest_unread(w, 2);
    } else if (iequals(key, "preference")) {
        if (!store_number(word(w, 1), 1, 255, path.preference)) return "bad LSP path preference";
        return rest_unread(w, 2);
    } else if (iequals(key, "class-of-service")) {
        if (!store_number(word(w, 1), 0, 7, path.class_of_service)) return "bad LSP path class of service";
        return rest_unread(w, 2);
    } else {
        return text::kNotModelled;
    }
    return rest_unread(w, 1);
}

/* "auto-bandwidth { adjust-interval N; adjust-threshold P; minimum-bandwidth B; maximum-bandwidth B;
 * monitor-bandwidth; }", words from "auto-bandwidth" on */
Verdict lsp_auto_bandwidth(MplsLsp &lsp, text::Words w) {
    const std::string_view key = word(w, 1);
    if (key.empty()) {
        store(lsp.auto_bw, true);
        return {};
    }
    if (iequals(key, "adjust-interval")) {
        if (!store_number(word(w, 2), 1, 2147483647, lsp.auto_bw_interval)) return "bad auto-bandwidth adjust interval";
    } else if (iequals(key, "adjust-threshold")) {
        int32_t v = 0;
        if (!number(word(w, 2), 0, 50, v)) return "bad auto-bandwidth adjust threshold";
        store(lsp.auto_bw_threshold, static_cast<double>(v));
    } else if (iequals(key, "minimum-bandwidth") || iequals(key, "maximum-bandwidth")) {
        double bps = 0;
        if (!parse_bandwidth(word(w, 2), bps)) return "bad auto-bandwidth limit";
        store(iequals(key, "minimum-bandwidth") ? lsp.auto_bw_min : lsp.auto_bw_max, bps);
    } else if (iequals(key, "monitor-bandwidth")) {
        store(lsp.auto_bw_monitor, true);
        store(lsp.auto_bw, true);
        return rest_unread(w, 2);
    } else {
        return text::kNotModelled;
    }
    store(lsp.auto_bw, true);
    return rest_unread(w, 3);
}

/* "fast-reroute { hop-limit N; bandwidth B; include-any [..]; include-all [..]; exclude [..]; }",
 * words from "fast-reroute" on */
Verdict lsp_fast_reroute(MplsLsp &lsp, text::Words w) {
    const std::string_view key = word(w, 1);
    if (key.empty()) {
        store(lsp.fast_reroute, true);
        return {};
    }
    if (iequals(key, "hop-limit")) {
        if (!store_number(word(w, 2), 0, 255, lsp.detour_hop_limit)) return "bad fast-reroute hop limit";
    } else if (iequals(key, "bandwidth")) {
        double bps = 0;
        if (!parse_bandwidth(word(w, 2), bps)) return "bad fast-reroute bandwidth";
        store(lsp.detour_bandwidth, bps);
    } else if (iequals(key, "include-any") || iequals(key, "include-all") || iequals(key, "exclude")) {
        std::vector<std::string> &list = iequals(key, "include-any")   ? lsp.detour_include_any
                                         : iequals(key, "include-all") ? lsp.detour_include_all
                                                                       : lsp.detour_exclude;
        for (std::string_view name : names_from(w, 2)) add_unique(list, name);
        store(lsp.fast_reroute, true);
        return {};
    } else {
        return text::kNotModelled; /* bandwidth percentages, no-cspf and the like */
    }
    store(lsp.fast_reroute, true);
    return rest_unread(w, 3);
}

/* A setting of an LSP, from the word before it on ("NAME bandwidth 10m"; the settings all
 * LSPs take from "protocols mpls" come as "mpls priority 3 3"). */
Verdict junos_lsp_setting(MplsLsp &lsp, text::Words w) {
    const std::string_view what = word(w, 1);
    if (what.empty()) return {};
    if (iequals(what, "to") || iequals(what, "from")) {
        /* an LSP between IPv6 addresses (an IPv6 egress, a tunnel of the IPv6 family) */
        if (word(w, 2).find(':') != std::string_view::npos) {
            if (iequals(what, "to")) lsp.ipv6 = true;
            return "not read: IPv6 has no place in the model; the LSP to an IPv6 address is left out";
        }
        std::optional<uint32_t> address;
        if (!read_address(word(w, 2), address)) return "bad LSP end address";
        store(iequals(what, "to") ? lsp.to : lsp.from, address);
        return rest_unread(w, 3);
    }
    if (iequals(what, "bandwidth")) return lsp_bandwidth(w.subspan(2), lsp.bandwidth).shifted(2);
    if (iequals(what, "priority")) return lsp_priority(w.subspan(2), lsp.setup_priority, lsp.hold_priority).shifted(2);
    if (iequals(what, "primary") || iequals(what, "secondary")) {
        if (word(w, 2).empty()) return "LSP path without a name";
        auto it = std::find_if(lsp.paths.begin(), lsp.paths.end(), [&](const MplsLspPath &p) { return p.name == word(w, 2); });
        if (it == lsp.paths.end()) {
            MplsLspPath path;
            path.name = std::string(word(w, 2));
            path.priority = iequals(what, "primary") ? 1 : 2 + static_cast<int32_t>(lsp.paths.size());
            lsp.paths.push_back(std::move(path));
            it = lsp.paths.end() - 1;
        }
        if (w.size() == 3) ledger::stored(); /* the path named */
        return junos_lsp_path(*it, w.subspan(3)).shifted(3);
    }
    if (iequals(what, "install")) {
        /* "install PREFIX/LEN [active]" */
        Address prefix;
        if (!text::parse_prefix(word(w, 2), prefix)) return "bad install prefix";
        add_unique(lsp.install, w[2]);
        return rest_unread(w, 3); /* "active" (installed in the main table too) has no place */
    }
    if (iequals(what, "metric")) {
        if (!store_number(word(w, 2), 1, 16777215, lsp.metric)) return "bad LSP metric";
        return rest_unread(w, 3);
    }
    if (iequals(what, "hop-limit")) {
        if (!store_number(word(w, 2), 2, 255, lsp.hop_limit)) return "bad LSP hop limit";
        return rest_unread(w, 3);
    }
    if (iequals(what, "retry-timer")) {
        int32_t seconds = 0;
        if (!number(word(w, 2), 1, 600, seconds)) return "bad LSP retry timer";
        store(lsp.retry_timer, static_cast<double>(seconds));
        return rest_unread(w, 3);
    }
    if (iequals(what, "retry-limit")) {
        if (!store_number(word(w, 2), 0, 10000, lsp.retry_limit)) return "bad LSP retry limit";
        return rest_unread(w, 3);
    }
    if (iequals(what, "preference")) {
        if (!store_number(word(w, 2), 1, 255, lsp.preference)) return "bad LSP preference";
        return rest_unread(w, 3);
    }
    if (iequals(what, "revert-timer")) {
        if (!store_number(word(w, 2), 0, 65535, lsp.revert_timer)) return "bad LSP revert timer";
        return rest_unread(w, 3);
    }
    if (iequals(what, "class-of-service")) {
        if (!store_number(word(w, 2), 0, 7, lsp.class_of_service)) return "bad LSP class of service";
        return rest_unread(w, 3);
    }
    if (iequals(what, "admin-group")) return admin_group(w.subspan(2), lsp.include_any, lsp.include_all, lsp.exclude).shifted(2);
    if (iequals(what, "policing")) {
        /* "policing filter F", "policing no-auto-policing" */
        if (iequals(word(w, 2), "filter")) {
            if (word(w, 3).empty()) return "policing filter not given";
            store_text(lsp.policing_filter, w[3]);
            return rest_unread(w, 4);
        }
        if (iequals(word(w, 2), "no-auto-policing")) {
            store(lsp.no_auto_policing, true);
            return rest_unread(w, 3);
        }
        return word(w, 2).empty() ? Verdict() : Verdict(text::kNotModelled);
    }
    if (iequals(what, "auto-bandwidth")) return lsp_auto_bandwidth(lsp, w.subspan(1)).shifted(1);
    if (iequals(what, "fast-reroute")) return lsp_fast_reroute(lsp, w.subspan(1)).shifted(1);
    /* the switches of an LSP */
    if (iequals(what, "no-install-to-address")) store(lsp.no_install_to_address, true);
    else if (iequals(what, "ldp-tunneling")) store(lsp.ldp_tunneling, true);
    else if (iequals(what, "adaptive")) store(lsp.adaptive, true);
    else if (iequals(what, "no-cspf")) store(lsp.no_cspf, true);
    else if (iequals(what, "standby")) store(lsp.standby, true);
    else if (iequals(what, "link-protection") || iequals(what, "node-link-protection"))
        store(lsp.protection, iequals(what, "link-protection") ? 0 : 1);
    else if (iequals(what, "random") || iequals(what, "least-fill") || iequals(what, "most-fill"))
        store(lsp.path_selection, iequals(what, "least-fill")  ? RTR_MPLS_PATH_LEAST_FILL
                                  : iequals(what, "most-fill") ? RTR_MPLS_PATH_MOST_FILL
                                                               : RTR_MPLS_PATH_RANDOM);
    else return text::kNotModelled; /* record, optimize timers, BFD and the like */
    return rest_unread(w, 2);
}

/* JunOS "protocols mpls label-switched-path NAME ..." from NAME on. */
Verdict junos_lsp(MplsConfig &mpls, text::Words w) {
    if (word(w, 0).empty()) return "label-switched-path without a name";
    MplsLsp &lsp = named(mpls.lsps, word(w, 0));
    lsp.te_tunnel = true;
    if (w.size() == 1) {
        ledger::stored(); /* the LSP named */
        return {};
    }
    return junos_lsp_setting(lsp, w);
}

/* The LSP settings "protocols mpls" may give for every LSP that does not set its own. */
bool lsp_default_setting(std::string_view what) {
    static constexpr std::string_view kKeys[] = {"adaptive",   "admin-group", "class-of-service", "hop-limit",   "no-cspf",
                                                 "preference", "priority",    "retry-limit",      "retry-timer", "standby"};
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](std::string_view k) { return iequals(k, what); });
}

/* "auto-policing class all|ct0..ct3 drop|loss-priority-low|loss-priority-high" from "class" on. */
Verdict auto_policing(MplsConfig &mpls, text::Words w) {
    if (w.empty()) return {}; /* the block header */
    if (!iequals(word(w, 0), "class")) return text::kNotModelled;
    const std::string_view cls = word(w, 1), action = word(w, 2);
    int32_t class_type = -1;
    if (iequals(cls, "all")) class_type = 5;
    else if (cls.size() == 3 && text::istarts_with(cls, "ct") && cls[2] >= '0' && cls[2] <= '3') class_type = cls[2] - '0';
    else return "auto-policing class is neither all nor ct0..ct3";
    const int32_t kind = iequals(action, "drop")                 ? 0
                         : iequals(action, "loss-priority-low")  ? 1
                         : iequals(action, "loss-priority-high") ? 2
                                                                 : -1;
    if (kind < 0) return "auto-policing action is neither drop nor a loss priority";
    store_back(mpls.auto_policing, std::pair{class_type, kind});
    return rest_unread(w, 3);
}

/* JunOS "protocols mpls interface X ..." from X on. */
Verdict junos_mpls_interface(MplsConfig &mpls, text::Words w) {
    const std::string_view name = word(w, 0);
    if (name.empty()) return "interface not given";
    /* Every interface at once: the model holds MPLS per interface. */
    if (iequals(name, "all")) return "MPLS on every interface has no place in the model (it is kept per interface); not read";
    const std::string_view key = word(w, 1);
    if (iequals(key, "disable")) {
        /* MPLS does not run on the interface */
        std::erase(mpls.mpls_interfaces, std::string(name));
        ledger::stored();
        return rest_unread(w, 2);
    }
    if (!key.empty() && !iequals(key, "admin-group") && !iequals(key, "srlg")) return text::kNotModelled;
    add_unique(mpls.mpls_interfaces, name);
    if (key.empty()) return {};
    /* "admin-group [ a b ]" / "srlg [ s1 s2 ]"; a bare header opens a block of its own */
    MplsTeInterface &te = named(mpls.te_interfaces, name);
    for (std::string_view n : names_from(w, 2)) add_unique(iequals(key, "srlg") ? te.srlg_names : te.admin_groups, n);
    return {};
}

/* JunOS "protocols ldp interface X ..." from "interface" on. */
Verdict junos_ldp_interface(MplsConfig &mpls, text::Words w) {
    const std::string_view name = word(w, 1);
    if (name.empty()) return "interface not given";
    if (iequals(name, "all")) return "LDP on every interface has no place in the model (it is kept per interface); not read";
    const std::string_view key = word(w, 2);
    if (iequals(key, "disable")) {
        /* "interface X disable": X runs no LDP */
        std::erase(mpls.ldp_interfaces, std::string(name));
        ledger::stored();
        return rest_unread(w, 3);
    }
    if (iequals(key, "hello-interval") || iequals(key, "hold-time")) {
        MplsLdpInterface &l = named(mpls.ldp_interface_settings, name);
        if (!store_seconds(word(w, 3), 1, 65535, iequals(key, "hello-interval") ? l.hello_interval : l.hello_hold_time))
            return iequals(key, "hello-interval") ? "bad LDP hello interval" : "bad LDP hold time";
    } else if (iequals(key, "transport-address")) {
        if (!is_address(word(w, 3))) return text::kNotModelled; /* "transport-address interface|router-id" */
        store_text(named(mpls.ldp_interface_settings, name).transport_address, w[3]);
    } else if (!key.empty()) {
        return text::kNotModelled;
    }
    add_unique(mpls.ldp_interfaces, name);
    return rest_unread(w, key.empty() ? 2 : 4);
}

/* JunOS "protocols ldp ..." from the word after "ldp". */
Verdict junos_ldp(MplsConfig &mpls, text::Words w) {
    MplsLdp &ldp = mpls.ldp_settings;
    const std::string_view what = word(w, 0);
    const std::string_view sub = word(w, 1);
    if (iequals(what, "interface")) return junos_ldp_interface(mpls, w);
    if (what.empty()) {
        store(mpls.ldp, true); /* "ldp;": LDP runs */
        return {};
    }
    if (iequals(what, "keepalive-interval") || iequals(what, "keepalive-timeout")) {
        if (!store_seconds(sub, 1, 65535, iequals(what, "keepalive-interval") ? ldp.keepalive : ldp.hold_time))
            return iequals(what, "keepalive-interval") ? "bad LDP keepalive interval" : "bad LDP keepalive timeout";
        return rest_unread(w, 2);
    }
    if (iequals(what, "targeted-hello")) {
        /* "targeted-hello { hello-interval N; hold-time N; }" */
        if (sub.empty()) {
            store(ldp.targeted, true);
            return {};
        }
        if (!iequals(sub, "hello-interval") && !iequals(sub, "hold-time")) return text::kNotModelled;
        if (!store_seconds(word(w, 2), 1, 65535, iequals(sub, "hello-interval") ? ldp.targeted_interval : ldp.targeted_hold_time))
            return iequals(sub, "hello-interval") ? "bad targeted hello interval" : "bad targeted hello hold time";
        store(ldp.targeted, true);
        return rest_unread(w, 3);
    }
    if (iequals(what, "import") || iequals(what, "export")) {
        const std::vector<std::string_view> names = names_from(w, 1);
        if (names.empty()) return "LDP policy not given";
        for (std::string_view name : names) add_unique(iequals(what, "import") ? ldp.import_policies : ldp.export_policies, name);
        return {};
    }
    if (iequals(what, "graceful-restart")) {
        /* "graceful-restart [disable | reconnect-time N | recovery-time N]" */
        if (sub.empty() || iequals(sub, "disable")) {
            store(ldp.graceful_restart, sub.empty() ? 1 : 0);
            return rest_unread(w, sub.empty() ? 1 : 2);
        }
        if (!iequals(sub, "reconnect-time") && !iequals(sub, "recovery-time")) return text::kNotModelled; /* helper-disable ... */
        const bool reconnect = iequals(sub, "reconnect-time");
        if (!store_number(word(w, 2), reconnect ? 30 : 120, reconnect ? 300 : 1800,
                          reconnect ? ldp.reconnect_timeout : ldp.forwarding_holdtime))
            return reconnect ? "bad LDP reconnect time" : "bad LDP recovery time";
        if (ldp.graceful_restart == -1) store(ldp.graceful_restart, 1);
        return rest_unread(w, 3);
    }
    if (iequals(what, "session")) {
        /* "session A authentication-key K": the neighbour and its (encrypted) key */
        const std::string_view addr = word(w, 1);
        if (!is_address(addr)) return "bad LDP session address";
        if (word(w, 2).empty()) {
            ldp_neighbor(ldp, addr);
            ledger::stored(); /* the neighbour named */
            return {};
        }
        if (!iequals(w[2], "authentication-key")) return text::kNotModelled;
        if (word(w, 3).empty()) return "LDP session key not given";
        MplsLdpNeighbor &n = ldp_neighbor(ldp, addr);
        store_text(n.password, w[3]);
        store(n.password_type, w[3].starts_with("$9$") ? 1 : 0);
        return rest_unread(w, 4);
    }
    if (iequals(what, "session-protection")) {
        if (!sub.empty() && !iequals(sub, "timeout")) return text::kNotModelled;
        if (iequals(sub, "timeout") && !store_number(word(w, 2), 1, 65535, ldp.protection_duration))
            return "bad session protection timeout";
        store(ldp.session_protection, 1);
        return rest_unread(w, sub.empty() ? 1 : 3);
    }
    if (iequals(what, "igp-synchronization")) {
        if (!iequals(sub, "holddown-interval")) return sub.empty() ? Verdict() : Verdict(text::kNotModelled);
        if (!store_number(word(w, 2), 10, 300, ldp.igp_sync_delay)) return "bad IGP synchronisation hold-down";
        return rest_unread(w, 3);
    }
    if (iequals(what, "explicit-null")) {
        MplsLdpLabelRule r;
        r.kind = 0;
        store_back(ldp.labels, std::move(r));
        return rest_unread(w, 1);
    }
    /* "traceoptions", "track-igp-metric", "deaggregate", "preference", "transport-address",
     * "egress-policy", "log-updown", "p2mp" ... have no place in the model */
    return text::kNotModelled;
}

/* "protocols rsvp interface X link-protection ..." from "link-protection" on: "disable",
 * "bandwidth B", "class-of-service N", "path A [loose|strict]"; the other settings of the bypass
 * (hop limits, priorities, admin groups, bypasses of their own) have no place and are reported,
 * the protection itself read. */
Verdict rsvp_link_protection(MplsLinkProtection &lp, text::Words w) {
    const std::string_view key = word(w, 1);
    if (key.empty()) {
        store(lp.status, 1);
        return {};
    }
    if (iequals(key, "disable")) {
        store(lp.status, 0);
        return rest_unread(w, 2);
    }
    if (iequals(key, "bandwidth")) {
        double bps = 0.0;
        if (!parse_bandwidth(word(w, 2), bps)) return "bad link-protection bandwidth";
        if (bps > 2147483647.0) return "a link-protection bandwidth above 2147483647 bit/s does not fit the model; not read";
        store(lp.bandwidth, static_cast<int32_t>(bps));
    } else if (iequals(key, "class-of-service")) {
        if (!store_number(word(w, 2), 0, 7, lp.class_of_service)) return "bad link-protection class of service";
    } else if (iequals(key, "path")) {
        MplsHop hop;
        if (!is_address(word(w, 2))) return "bad link-protection path address";
        hop.address = std::string(w[2]);
        std::size_t end = 3;
        if (iequals(word(w, 3), "loose")) hop.type = 1, end = 4;
        else if (iequals(word(w, 3), "strict")) end = 4;
        auto known = std::find_if(lp.path.begin(), lp.path.end(), [&](const MplsHop &h) { return h.address == hop.address; });
        if (known != lp.path.end()) store(*known, std::move(hop));
        else store_back(lp.path, std::move(hop));
        if (lp.status == -1) lp.status = 1;
        return rest_unread(w, end);
    } else {
        /* a setting of the bypass the model has no place for ("bypass B", "hop-limit N",
         * "no-node-protection" ...): the interface is protected all the same */
        if (lp.status == -1) store(lp.status, 1);
        return unread_from(1);
    }
    if (lp.status == -1) lp.status = 1;
    return rest_unread(w, 3);
}

/* JunOS "protocols rsvp interface X ..." from "interface" on. */
Verdict junos_rsvp_interface(MplsConfig &mpls, text::Words w) {
    const std::string_view name = word(w, 1);
    if (name.empty()) return "interface not given";
    if (iequals(name, "all")) return "RSVP on every interface has no place in the model (it is kept per interface); not read";
    const std::string_view key = word(w, 2);
    if (iequals(key, "disable")) {
        /* "interface X disable": X runs no RSVP */
        std::erase_if(mpls.rsvp_interfaces, [name](const MplsRsvpInterface &r) { return r.name == name; });
        ledger::stored();
        return rest_unread(w, 3);
    }
    if (key.empty()) {
        named(mpls.rsvp_interfaces, name);
        ledger::stored(); /* RSVP runs on the interface */
        return {};
    }
    if (iequals(key, "bandwidth")) {
        double bps = 0;
        if (!parse_bandwidth(word(w, 3), bps)) return "bad RSVP bandwidth";
        MplsRsvpInterface &r = named(mpls.rsvp_interfaces, name);
        store_text(r.bandwidth, w[3]);
        r.base = bps; /* the bandwidth the subscription is a percentage of */
        return rest_unread(w, 4);
    }
    if (iequals(key, "subscription")) {
        /* "subscription P": the percentage of the bandwidth RSVP may reserve; one per class type
         * ("subscription ct0 P") has no place in the model */
        if (text::istarts_with(word(w, 3), "ct")) return "a class type's RSVP subscription has no place in the model; not read";
        int32_t percent = 0;
        if (!number(word(w, 3), 0, 65000, percent)) return "bad RSVP subscription";
        store(named(mpls.rsvp_interfaces, name).subscription, static_cast<double>(percent));
        return rest_unread(w, 4);
    }
    if (iequals(key, "authentication-key")) {
        /* the key is a secret the model has no cell for: only that authentication is on is kept */
        if (word(w, 3).empty()) return "RSVP authentication key not given";
        store(named(mpls.rsvp_interfaces, name).authentication, true);
        return {};
    }
    if (iequals(key, "link-protection")) {
        /* the settings of several statements gather on the interface's entry; one not read leaves
         * it as it was */
        auto known = std::find_if(mpls.rsvp_interfaces.begin(), mpls.rsvp_interfaces.end(),
                                  [&](const MplsRsvpInterface &r) { return r.name == name; });
        MplsLinkProtection lp = known != mpls.rsvp_interfaces.end() ? known->link_protection : MplsLinkProtection{};
        const Verdict v = rsvp_link_protection(lp, w.subspan(2));
        if (!v.read() && !v.partly()) return v;
        named(mpls.rsvp_interfaces, name).link_protection = std::move(lp);
        return v.shifted(2);
    }
    /* "hello-interval", "update-threshold", "aggregate" ... */
    return text::kNotModelled;
}

/* JunOS "protocols rsvp ..." from the word after "rsvp". */
Verdict junos_rsvp(MplsConfig &mpls, text::Words w) {
    MplsRsvp &rsvp = mpls.rsvp;
    mpls.rsvp_configured = true;
    const std::string_view what = word(w, 0);
    const std::string_view sub = word(w, 1);
    if (iequals(what, "interface")) return junos_rsvp_interface(mpls, w);
    if (what.empty()) {
        ledger::stored(); /* "rsvp;": RSVP runs */
        return {};
    }
    int32_t v = 0;
    if (iequals(what, "keep-multiplier")) {
        if (!store_number(sub, 1, 255, rsvp.keep_multiplier)) return "bad RSVP keep multiplier";
    } else if (iequals(what, "refresh-time")) {
        if (!number(sub, 1, 65535, v)) return "bad RSVP refresh time";
        store(rsvp.refresh, static_cast<double>(v));
    } else if (iequals(what, "preemption")) {
        if (sub.empty()) return {}; /* "preemption {" */
        if (iequals(sub, "normal")) store(rsvp.preemption, 0);
        else if (iequals(sub, "aggressive")) store(rsvp.preemption, 1);
        else if (iequals(sub, "disabled")) store(rsvp.preemption, 2);
        else if (iequals(sub, "soft-preemption")) return text::kNotModelled;
        else return "preemption is neither normal, aggressive nor disabled";
    } else if (iequals(what, "graceful-restart")) {
        /* "graceful-restart [disable | maximum-helper-restart-time N]" */
        if (sub.empty() || iequals(sub, "disable")) {
            store(rsvp.graceful_restart, sub.empty() ? 1 : 0);
            return rest_unread(w, sub.empty() ? 1 : 2);
        }
        if (!iequals(sub, "maximum-helper-restart-time")) return text::kNotModelled; /* helper-disable ... */
        if (!number(word(w, 2), 1, 1800, v)) return "bad RSVP restart time";
        store(rsvp.restart_time, v);
        if (rsvp.graceful_restart == -1) store(rsvp.graceful_restart, 1);
        return rest_unread(w, 3);
    } else if (iequals(what, "authentication-key")) {
        if (sub.empty()) return "RSVP authentication key not given";
        store(rsvp.authentication, true);
        return {};
    } else {
        /* "traceoptions", "tunnel-services", "node-hello", "setup-protection", "load-balancing" ...
         * have no place in the model */
        return text::kNotModelled;
    }
    return rest_unread(w, 2);
}

/* "routing-options srlg NAME srlg-value N" */
Verdict junos_srlg(MplsConfig &mpls, text::Words p) {
    if (word(p, 2).empty() || word(p, 3).empty()) return {};           /* "srlg {", "srlg NAME {" */
    if (!iequals(word(p, 3), "srlg-value")) return text::kNotModelled; /* "srlg-cost" */
    int32_t v = 0;
    if (!number(word(p, 4), 0, 2147483647, v)) return "bad SRLG value";
    store_back(mpls.srlg_values, std::pair{std::string(word(p, 2)), v});
    return rest_unread(p, 5);
}

/* "path NAME", "path NAME A [strict|loose]" (words after "path") */
Verdict junos_mpls_path(MplsConfig &mpls, text::Words w) {
    if (word(w, 0).empty()) return "path without a name";
    if (w.size() > 1 && word(w, 1).find(':') != std::string_view::npos) {
        named(mpls.paths, word(w, 0)).ipv6 = true;
        return "not read: IPv6 has no place in the model; the path of IPv6 hops is left out";
    }
    if (w.size() > 1 && !is_address(word(w, 1))) return "bad path address";
    MplsPath &path = named(mpls.paths, word(w, 0));
    if (w.size() == 1) {
        ledger::stored(); /* the path named (a path of no hops: any route) */
        return {};
    }
    MplsHop hop;
    hop.address = std::string(word(w, 1));
    hop.type = iequals(word(w, 2), "loose") ? 1 : 0;
    store_back(path.hops, std::move(hop));
    return rest_unread(w, iequals(word(w, 2), "loose") || iequals(word(w, 2), "strict") ? 3 : 2);
}

/* "admin-groups { NAME BIT; }" (words after "admin-groups") */
Verdict junos_admin_group(MplsConfig &mpls, text::Words w) {
    if (word(w, 0).empty()) return {};
    int32_t bit = 0;
    if (!number(word(w, 1), 0, 31, bit)) return "bad admin group bit";
    auto it = std::find_if(mpls.resource_classes.begin(), mpls.resource_classes.end(),
                           [&](const MplsResourceClass &c) { return c.name == word(w, 0); });
    if (it == mpls.resource_classes.end()) store_back(mpls.resource_classes, MplsResourceClass{std::string(word(w, 0)), bit});
    else store(it->bit, bit);
    return rest_unread(w, 2);
}

/* "traffic-engineering bgp | bgp-igp | bgp-igp-both-ribs | mpls-forwarding" (words after it) */
Verdict junos_te_mode(MplsConfig &mpls, text::Words w) {
    const std::string_view mode = word(w, 0);
    if (mode.empty()) return {}; /* a block header */
    const int32_t value = iequals(mode, "bgp")                 ? 4
                          : iequals(mode, "bgp-igp")           ? 1
                          : iequals(mode, "bgp-igp-both-ribs") ? 2
                          : iequals(mode, "mpls-forwarding")   ? 3
                                                               : 0;
    if (value == 0) return text::kNotModelled;
    store(mpls.te_mode, value);
    return rest_unread(w, 1);
}

/* "bandwidth B" or "bandwidth ct0..ct3 B" of "protocols mpls" (words from the one after
 * "bandwidth"): the bandwidth every LSP asks for unless it gives its own; the bare "bandwidth {"
 * header gives nothing. */
Verdict junos_default_bandwidth(MplsConfig &mpls, text::Words w) {
    const std::string_view cls = word(w, 0);
    int32_t class_type = 4; /* no class type given */
    if (cls.size() == 3 && text::istarts_with(cls, "ct") && cls[2] >= '0' && cls[2] <= '3') class_type = cls[2] - '0';
    else if (text::istarts_with(cls, "ct")) return "bandwidth class type is not ct0..ct3";
    double bps = -1.0;
    const Verdict v = lsp_bandwidth(w, bps);
    if (bps < 0.0) return v;
    store_back(mpls.lsp_default_bandwidth, std::pair{class_type, bps});
    store(mpls.lsp_defaults.bandwidth, bps);
    return v;
}

/* "protocols mpls ..." */
Verdict junos_mpls(MplsConfig &mpls, text::Words p) {
    mpls.mpls = true;
    mpls.te = true;
    const std::string_view what = word(p, 2);
    if (what.empty()) {
        ledger::stored(); /* "mpls;": MPLS runs */
        return {};
    }
    if (iequals(what, "label-switched-path")) return junos_lsp(mpls, p.subspan(3)).shifted(3);
    if (iequals(what, "interface")) return junos_mpls_interface(mpls, p.subspan(3)).shifted(3);
    if (iequals(what, "path")) return junos_mpls_path(mpls, p.subspan(3)).shifted(3);
    if (iequals(what, "admin-groups")) return junos_admin_group(mpls, p.subspan(3)).shifted(3);
    if (iequals(what, "no-propagate-ttl")) {
        store(mpls.no_propagate_ttl, true);
        return rest_unread(p, 3);
    }
    if (iequals(what, "auto-policing")) return auto_policing(mpls, p.subspan(3)).shifted(3);
    if (iequals(what, "optimize-timer")) {
        if (!store_seconds(word(p, 3), 0, 65535, mpls.reoptimize)) return "bad optimize timer";
        return rest_unread(p, 4);
    }
    if (iequals(what, "revert-timer")) {
        if (!store_number(word(p, 3), 0, 65535, mpls.revert_timer)) return "bad revert timer";
        return rest_unread(p, 4);
    }
    if (iequals(what, "traffic-engineering")) return junos_te_mode(mpls, p.subspan(3)).shifted(3);
    if (iequals(what, "bandwidth")) return junos_default_bandwidth(mpls, p.subspan(3)).shifted(3);
    if (lsp_default_setting(what)) return junos_lsp_setting(mpls.lsp_defaults, p.subspan(1)).shifted(1);
    /* "statistics", "traceoptions", "icmp-tunneling", "ipv6-tunneling", "explicit-null",
     * "smart-optimize-timer" ... have no place in the model */
    return text::kNotModelled;
}

/* "protocols ospf area A label-switched-path L metric M" */
Verdict junos_ospf_lsp(MplsConfig &mpls, text::Words p) {
    if (word(p, 5).empty()) return "LSP not given";
    MplsLspAnnouncement a;
    a.lsp = std::string(word(p, 5));
    if (!text::read_area_id(word(p, 3), a.area)) return "unreadable OSPF area";
    const bool metric = iequals(word(p, 6), "metric");
    if (metric && !number(word(p, 7), 1, 65535, a.metric)) return "bad LSP metric";
    if (!metric && p.size() > 6) return text::kNotModelled;
    for (MplsLspAnnouncement &e : mpls.announcements)
        if (!e.isis && e.lsp == a.lsp && e.area == a.area) {
            if (a.metric != -1) store(e.metric, a.metric);
            else ledger::stored();
            return rest_unread(p, metric ? 8 : 6);
        }
    store_back(mpls.announcements, std::move(a));
    return rest_unread(p, metric ? 8 : 6);
}

/* "protocols isis label-switched-path L level N metric M" */
Verdict junos_isis_lsp(MplsConfig &mpls, text::Words p) {
    if (word(p, 3).empty()) return "LSP not given";
    int32_t level = -1, metric = -1;
    std::size_t end = 4;
    if (iequals(word(p, 4), "level")) {
        int32_t v = 0;
        if (!number(word(p, 5), 1, 2, v)) return "bad IS-IS level";
        level = v - 1;
        end = 6;
        if (iequals(word(p, 6), "metric")) {
            if (!number(word(p, 7), 1, 16777215, metric)) return "bad LSP metric";
            end = 8;
        }
    } else if (p.size() > 4) {
        return text::kNotModelled;
    }
    MplsLspAnnouncement *a = nullptr;
    for (MplsLspAnnouncement &e : mpls.announcements)
        if (e.isis && e.lsp == word(p, 3)) a = &e;
    if (!a) {
        mpls.announcements.push_back(MplsLspAnnouncement{});
        a = &mpls.announcements.back();
        a->isis = true;
        a->lsp = std::string(word(p, 3));
    }
    ledger::stored(); /* the LSP announced */
    if (level != -1) store(a->level, level);
    if (metric != -1) store(a->metric, metric);
    return rest_unread(p, end);
}

/* "protocols ospf|isis ...": traffic-engineering flooding and shortcuts, LSPs announced into the
 * IGP. Another statement of the process is the process reader's (not taken); so is an IS-IS
 * "traffic-engineering" statement other than shortcuts (IS-IS floods TE information unless told
 * not to). */
Verdict junos_igp(MplsConfig &mpls, text::Words p) {
    const std::string_view proto = p[1];
    const bool ospf = iequals(proto, "ospf");
    if (iequals(word(p, 2), "traffic-engineering")) {
        /* "traffic-engineering [family inet] shortcuts": LSPs are IGP shortcuts */
        std::size_t i = 3;
        if (iequals(word(p, 3), "family") && iequals(word(p, 4), "inet")) i = 5;
        const bool shortcuts = iequals(word(p, i), "shortcuts");
        if (shortcuts) store(mpls.igp_shortcuts, true), ++i;
        else i = 3;
        if (!ospf) return shortcuts ? rest_unread(p, i) : Verdict(text::kNotTaken);
        /* OSPF floods TE information once a "traffic-engineering" statement is given (JunOS OSPF
         * has no process number) */
        const bool flooding = std::any_of(mpls.flooding.begin(), mpls.flooding.end(),
                                          [](const MplsFlooding &f) { return !f.isis && f.process.empty(); });
        if (!flooding) {
            MplsFlooding f;
            f.area = AreaId{0, true, false};
            mpls.flooding.push_back(std::move(f));
        }
        ledger::stored();
        return rest_unread(p, i);
    }
    if (ospf && iequals(word(p, 2), "area") && iequals(word(p, 4), "label-switched-path")) return junos_ospf_lsp(mpls, p);
    if (iequals(proto, "isis") && iequals(word(p, 2), "label-switched-path")) return junos_isis_lsp(mpls, p);
    return text::kNotTaken;
}

} // namespace

void mpls_junos_finish(MplsConfig &mpls) {
    const MplsLsp &d = mpls.lsp_defaults;
    for (MplsLsp &l : mpls.lsps) {
        if (l.bandwidth < 0.0) l.bandwidth = d.bandwidth;
        if (l.setup_priority == -1) l.setup_priority = d.setup_priority, l.hold_priority = d.hold_priority;
        if (l.hop_limit == -1) l.hop_limit = d.hop_limit;
        if (l.preference == -1) l.preference = d.preference;
        if (l.class_of_service == -1) l.class_of_service = d.class_of_service;
        if (l.retry_timer < 0.0) l.retry_timer = d.retry_timer;
        if (l.retry_limit == -1) l.retry_limit = d.retry_limit;
        l.adaptive = l.adaptive || d.adaptive;
        l.no_cspf = l.no_cspf || d.no_cspf;
        l.standby = l.standby || d.standby;
        if (l.include_any.empty() && l.include_all.empty() && l.exclude.empty()) {
            l.include_any = d.include_any;
            l.include_all = d.include_all;
            l.exclude = d.exclude;
        }
    }
}

Verdict mpls_junos(MplsConfig &mpls, text::Words p) {
    if (p.size() >= 2 && iequals(p[0], "routing-options") && iequals(p[1], "srlg")) return junos_srlg(mpls, p);
    if (p.size() < 2 || !iequals(p[0], "protocols")) return text::kNotTaken;
    const std::string_view proto = p[1];
    if (iequals(proto, "mpls")) return junos_mpls(mpls, p);
    if (iequals(proto, "ldp")) {
        mpls.ldp = true;
        return junos_ldp(mpls, p.subspan(2)).shifted(2);
    }
    if (iequals(proto, "rsvp")) return junos_rsvp(mpls, p.subspan(2)).shifted(2);
    if (iequals(proto, "ospf") || iequals(proto, "isis")) return junos_igp(mpls, p);
    return text::kNotTaken;
}

} // namespace rtrcfg
