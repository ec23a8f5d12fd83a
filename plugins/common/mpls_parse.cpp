// Readers of the MPLS, traffic-engineering, LDP and RSVP statements (IOS and JunOS) into the
// MPLS IR. Statements beyond what the records hold are taken and left.
#include <algorithm>

#include "config_ir.h"
#include "config_text.h"
#include "mpls_ir.h"

namespace rtrcfg {
namespace {

using text::iequals;

std::string_view word(MplsWords w, std::size_t i) { return i < w.size() ? w[i] : std::string_view{}; }

bool is_address(std::string_view s) {
    uint32_t v = 0;
    return parse_ipv4(s, v);
}

bool small_int(std::string_view s, int64_t lo, int64_t hi, int32_t &out) {
    int64_t v = 0;
    if (!text::parse_int(s, lo, hi, v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

/* JunOS bandwidths: "100m", "2g", "64k", "1500000"; bits per second. */
bool parse_bandwidth(std::string_view s, double &bps) {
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

template <typename T>
T &named(std::vector<T> &list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T &e) { return e.name == name; });
    if (it != list.end()) return *it;
    list.push_back(T{});
    list.back().name = std::string(name);
    return list.back();
}

void add_unique(std::vector<std::string> &list, std::string_view name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.emplace_back(name);
}

/* "tunnel mpls traffic-eng ..." words from "traffic-eng" on. */
const char *ios_tunnel_te(MplsLsp &lsp, MplsWords w) {
    const std::string_view what = word(w, 1);
    if (iequals(what, "bandwidth")) {
        /* "bandwidth [sub-pool|global] N" */
        std::size_t at = iequals(word(w, 2), "sub-pool") || iequals(word(w, 2), "global") ? 3 : 2;
        int64_t bw = 0;
        if (!text::parse_int(word(w, at), 0, 4294967295LL, bw)) return "bad tunnel bandwidth";
        lsp.bandwidth = static_cast<double>(bw);
        return nullptr;
    }
    if (iequals(what, "priority")) {
        int32_t setup = 0, hold = 0;
        if (!small_int(word(w, 2), 0, 7, setup)) return "bad tunnel priority";
        hold = setup;
        if (w.size() > 3 && !small_int(word(w, 3), 0, 7, hold)) return "bad tunnel priority";
        lsp.setup_priority = setup;
        lsp.hold_priority = hold;
        return nullptr;
    }
    if (iequals(what, "path-option")) {
        /* "path-option [protect] N explicit name X | explicit identifier N | dynamic [lockdown]" */
        std::size_t at = iequals(word(w, 2), "protect") ? 3 : 2;
        MplsLspPath path;
        if (!small_int(word(w, at), 1, 1000, path.priority)) return "bad path option number";
        const std::string_view kind = word(w, at + 1);
        if (iequals(kind, "explicit")) {
            if (!(iequals(word(w, at + 2), "name") || iequals(word(w, at + 2), "identifier")) || word(w, at + 3).empty())
                return "explicit path option without a path name";
            path.name = std::string(word(w, at + 3));
        } else if (!iequals(kind, "dynamic")) {
            return "path option is neither explicit nor dynamic";
        }
        path.standby = at == 3;
        lsp.paths.push_back(std::move(path));
        return nullptr;
    }
    if (iequals(what, "autoroute")) {
        lsp.autoroute = true;
        return nullptr;
    }
    if (iequals(what, "fast-reroute")) {
        lsp.fast_reroute = true;
        return nullptr;
    }
    if (iequals(what, "load-share")) {
        if (!small_int(word(w, 2), 1, 1000000, lsp.load_share)) return "bad tunnel load share";
        return nullptr;
    }
    if (iequals(what, "path-selection") && iequals(word(w, 2), "metric")) {
        if (iequals(word(w, 3), "te")) lsp.cspf_metric = 1;
        else if (iequals(word(w, 3), "igp")) lsp.cspf_metric = 2;
        else return "path-selection metric is neither te nor igp";
        return nullptr;
    }
    if (iequals(what, "forwarding-adjacency")) {
        /* "forwarding-adjacency [holdtime MS]" */
        lsp.forwarding_adjacency = true;
        if (iequals(word(w, 2), "holdtime") && !small_int(word(w, 3), 0, 100000, lsp.fa_holdtime))
            return "bad forwarding-adjacency holdtime";
        return nullptr;
    }
    if (iequals(what, "auto-bw")) {
        lsp.auto_bw = true;
        return nullptr;
    }
    return nullptr; /* other tunnel TE options are not modelled */
}

/* JunOS "protocols mpls label-switched-path NAME ..." from NAME on. */
const char *junos_lsp(MplsConfig &mpls, MplsWords w) {
    if (word(w, 0).empty()) return "label-switched-path without a name";
    MplsLsp &lsp = named(mpls.lsps, word(w, 0));
    lsp.te_tunnel = true;
    const std::string_view what = word(w, 1);
    if (iequals(what, "to") || iequals(what, "from")) {
        if (!is_address(word(w, 2))) return "bad LSP end address";
        (iequals(what, "to") ? lsp.to : lsp.from) = std::string(word(w, 2));
    } else if (iequals(what, "bandwidth")) {
        /* "bandwidth 10m" or "bandwidth ct0 10m" */
        std::string_view value = word(w, 2).starts_with("ct") ? word(w, 3) : word(w, 2);
        double bps = 0;
        if (!parse_bandwidth(value, bps)) return "bad LSP bandwidth";
        lsp.bandwidth = bps;
    } else if (iequals(what, "priority")) {
        if (!small_int(word(w, 2), 0, 7, lsp.setup_priority) || !small_int(word(w, 3), 0, 7, lsp.hold_priority))
            return "bad LSP priority";
    } else if (iequals(what, "primary") || iequals(what, "secondary")) {
        if (word(w, 2).empty()) return "LSP path without a name";
        auto it = std::find_if(lsp.paths.begin(), lsp.paths.end(), [&](const MplsLspPath &p) { return p.name == word(w, 2); });
        if (it == lsp.paths.end()) {
            MplsLspPath path;
            path.name = std::string(word(w, 2));
            path.priority = iequals(what, "primary") ? 1 : 2 + static_cast<int32_t>(lsp.paths.size());
            lsp.paths.push_back(std::move(path));
            it = lsp.paths.end() - 1;
        }
        if (iequals(word(w, 3), "standby")) it->standby = true;
    } else if (iequals(what, "fast-reroute")) {
        lsp.fast_reroute = true;
    } else if (iequals(what, "install")) {
        /* "install PREFIX/LEN [active]" */
        Address prefix;
        if (!text::parse_prefix(word(w, 2), prefix)) return "bad install prefix";
        add_unique(lsp.install, word(w, 2));
    } else if (iequals(what, "metric")) {
        if (!small_int(word(w, 2), 1, 16777215, lsp.metric)) return "bad LSP metric";
    } else if (iequals(what, "ldp-tunneling")) {
        lsp.ldp_tunneling = true;
    } else if (iequals(what, "adaptive")) {
        lsp.adaptive = true;
    } else if (iequals(what, "no-cspf")) {
        lsp.no_cspf = true;
    } else if (iequals(what, "hop-limit")) {
        if (!small_int(word(w, 2), 2, 255, lsp.hop_limit)) return "bad LSP hop limit";
    } else if (iequals(what, "retry-timer")) {
        int32_t seconds = 0;
        if (!small_int(word(w, 2), 1, 600, seconds)) return "bad LSP retry timer";
        lsp.retry_timer = seconds;
    } else if (iequals(what, "retry-limit")) {
        if (!small_int(word(w, 2), 0, 10000, lsp.retry_limit)) return "bad LSP retry limit";
    } else if (iequals(what, "preference")) {
        if (!small_int(word(w, 2), 1, 255, lsp.preference)) return "bad LSP preference";
    } else if (iequals(what, "link-protection") || iequals(what, "node-link-protection")) {
        lsp.protection = iequals(what, "link-protection") ? 0 : 1;
    } else if (iequals(what, "admin-group")) {
        /* "admin-group include-any|include-all|exclude [ a b ]" or one name */
        std::vector<std::string> *list = iequals(word(w, 2), "include-any")   ? &lsp.include_any
                                         : iequals(word(w, 2), "include-all") ? &lsp.include_all
                                         : iequals(word(w, 2), "exclude")     ? &lsp.exclude
                                                                              : nullptr;
        if (!list) return "admin-group is neither include-any, include-all nor exclude";
        for (std::size_t i = 3; i < w.size(); ++i)
            if (word(w, i) != "[" && word(w, i) != "]") add_unique(*list, word(w, i));
    }
    return nullptr;
}

} // namespace

const char *mpls_ios_global(MplsConfig &mpls, MplsWords w) {
    /* "mpls ip", "mpls label protocol ldp", "mpls ldp router-id X [force]", "mpls traffic-eng tunnels" */
    const std::string_view what = word(w, 1);
    if (iequals(what, "ip")) {
        mpls.mpls = true;
    } else if (iequals(what, "label") && iequals(word(w, 2), "protocol")) {
        if (iequals(word(w, 3), "ldp")) mpls.ldp = true;
        else if (word(w, 3).empty()) return "label protocol not given";
    } else if (iequals(what, "ldp")) {
        mpls.ldp = true;
        if (iequals(word(w, 2), "router-id")) {
            if (word(w, 3).empty()) return "LDP router id not given";
            mpls.ldp_router_id = std::string(word(w, 3));
        }
    } else if (iequals(what, "traffic-eng")) {
        if (iequals(word(w, 2), "tunnels")) mpls.te = true;
    }
    return nullptr;
}

const char *mpls_ios_explicit_path(MplsConfig &mpls, MplsWords w) {
    /* "ip explicit-path name NAME [enable|disable]" or "ip explicit-path identifier N" */
    if (!(iequals(word(w, 2), "name") || iequals(word(w, 2), "identifier")) || word(w, 3).empty())
        return "explicit path without a name";
    mpls.paths.push_back(MplsPath{std::string(word(w, 3)), {}});
    return nullptr;
}

const char *mpls_ios_path_line(MplsConfig &mpls, MplsWords w) {
    if (mpls.paths.empty()) return nullptr;
    MplsHop hop;
    std::size_t at = 0;
    if (iequals(word(w, 0), "index")) {
        if (!small_int(word(w, 1), 1, 65535, hop.index)) return "bad hop index";
        at = 2;
    }
    const std::string_view kind = word(w, at);
    if (iequals(kind, "exclude-address")) hop.type = 2;
    else if (!iequals(kind, "next-address")) return nullptr; /* append-after and the like: not modelled */
    std::size_t addr = at + 1;
    if (iequals(word(w, addr), "loose")) {
        hop.type = 1;
        ++addr;
    } else if (iequals(word(w, addr), "strict")) {
        ++addr;
    }
    if (!is_address(word(w, addr))) return "bad explicit-path address";
    hop.address = std::string(word(w, addr));
    mpls.paths.back().hops.push_back(std::move(hop));
    return nullptr;
}

const char *mpls_ios_interface(MplsConfig &mpls, std::string_view intf, MplsWords w) {
    const std::string_view first = word(w, 0);
    if (iequals(first, "mpls")) {
        /* "mpls ip", "mpls traffic-eng tunnels", "mpls label protocol ldp" */
        if (iequals(word(w, 1), "ip")) {
            mpls.mpls = true;
            add_unique(mpls.ldp_interfaces, intf);
        } else if (iequals(word(w, 1), "traffic-eng") && iequals(word(w, 2), "tunnels")) {
            add_unique(mpls.mpls_interfaces, intf);
        } else if (iequals(word(w, 1), "label") && iequals(word(w, 3), "ldp")) {
            mpls.ldp = true;
        }
        return nullptr;
    }
    if (iequals(first, "ip") && iequals(word(w, 1), "rsvp")) {
        /* "ip rsvp bandwidth [total [per-flow]]" (values in kbps, or "percent N") */
        if (!iequals(word(w, 2), "bandwidth")) return nullptr;
        MplsRsvpInterface &r = named(mpls.rsvp_interfaces, intf);
        std::size_t at = 3;
        if (iequals(word(w, at), "percent")) ++at;
        int64_t v = 0;
        if (!word(w, at).empty()) {
            if (!text::parse_int(word(w, at), 0, 4294967295LL, v)) return "bad RSVP bandwidth";
            r.bandwidth = std::string(word(w, at));
            if (!word(w, at + 1).empty()) {
                if (!text::parse_int(word(w, at + 1), 0, 4294967295LL, v)) return "bad RSVP per-flow bandwidth";
                r.per_flow = std::string(word(w, at + 1));
            }
        }
        return nullptr;
    }
    if (iequals(first, "tunnel")) {
        const std::string_view what = word(w, 1);
        if (iequals(what, "mode")) {
            if (iequals(word(w, 2), "mpls") && iequals(word(w, 3), "traffic-eng")) named(mpls.lsps, intf).te_tunnel = true;
            return nullptr;
        }
        if (iequals(what, "destination")) {
            if (!is_address(word(w, 2))) return nullptr; /* a host name: GRE tunnels may use one */
            named(mpls.lsps, intf).to = std::string(word(w, 2));
            return nullptr;
        }
        if (iequals(what, "mpls") && iequals(word(w, 2), "traffic-eng"))
            return ios_tunnel_te(named(mpls.lsps, intf), w.subspan(2));
    }
    return nullptr;
}

const char *mpls_ios_router(MplsConfig &mpls, std::string_view protocol, std::string_view process, MplsWords w) {
    /* "mpls traffic-eng router-id IF", "mpls traffic-eng area N" (OSPF), "mpls traffic-eng level-1|level-2" (IS-IS) */
    if (!iequals(word(w, 1), "traffic-eng")) return nullptr;
    const std::string_view what = word(w, 2);
    if (iequals(what, "router-id")) {
        if (word(w, 3).empty()) return "TE router id not given";
        mpls.te_router_id = std::string(word(w, 3));
        return nullptr;
    }
    MplsFlooding f;
    f.process = std::string(process);
    if (iequals(protocol, "ospf") && iequals(what, "area")) {
        if (word(w, 3).empty()) return "TE area not given";
        f.area = std::string(word(w, 3));
    } else if (iequals(protocol, "isis") && (iequals(what, "level-1") || iequals(what, "level-2"))) {
        f.isis = true;
        f.isis_level = iequals(what, "level-1") ? 0 : 1;
    } else {
        return nullptr;
    }
    mpls.flooding.push_back(std::move(f));
    return nullptr;
}

const char *mpls_junos(MplsConfig &mpls, MplsWords p) {
    if (p.size() < 2 || !iequals(p[0], "protocols")) return nullptr;
    const std::string_view proto = p[1];
    if (iequals(proto, "mpls")) {
        mpls.mpls = true;
        mpls.te = true;
        const std::string_view what = word(p, 2);
        if (iequals(what, "label-switched-path")) return junos_lsp(mpls, p.subspan(3));
        if (iequals(what, "interface")) {
            if (word(p, 3).empty()) return "interface not given";
            if (!iequals(word(p, 3), "all") && !iequals(word(p, 4), "disable")) add_unique(mpls.mpls_interfaces, word(p, 3));
            return nullptr;
        }
        if (iequals(what, "path")) {
            /* "path NAME", "path NAME A [strict|loose]" */
            if (word(p, 3).empty()) return "path without a name";
            MplsPath &path = named(mpls.paths, word(p, 3));
            if (p.size() > 4) {
                if (!is_address(word(p, 4))) return "bad path address";
                MplsHop hop;
                hop.address = std::string(word(p, 4));
                hop.type = iequals(word(p, 5), "loose") ? 1 : 0;
                path.hops.push_back(std::move(hop));
            }
        }
        return nullptr;
    }
    if (iequals(proto, "ldp")) {
        mpls.ldp = true;
        if (iequals(word(p, 2), "interface")) {
            if (word(p, 3).empty()) return "interface not given";
            if (!iequals(word(p, 3), "all")) add_unique(mpls.ldp_interfaces, word(p, 3));
        }
        return nullptr;
    }
    if (iequals(proto, "rsvp") && iequals(word(p, 2), "interface")) {
        if (word(p, 3).empty()) return "interface not given";
        if (iequals(word(p, 3), "all")) return nullptr;
        MplsRsvpInterface &r = named(mpls.rsvp_interfaces, word(p, 3));
        if (iequals(word(p, 4), "bandwidth")) {
            double bps = 0;
            if (!parse_bandwidth(word(p, 5), bps)) return "bad RSVP bandwidth";
            r.bandwidth = std::string(word(p, 5));
        }
        return nullptr;
    }
    if (iequals(proto, "ospf") && iequals(word(p, 2), "traffic-engineering")) {
        MplsFlooding f;
        f.process = "0";
        f.area = "0";
        mpls.flooding.push_back(std::move(f));
    }
    return nullptr;
}

} // namespace rtrcfg
