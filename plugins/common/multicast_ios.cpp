/* The readers of IOS-style multicast statements: global and interface statements ("ip
 * multicast-routing", "ip mroute", "ip pim ...", "ip msdp ...", "ip igmp ...", "ip dvmrp ...", "ip
 * cgmp"), and the lines of the IOS-XR "multicast-routing", "router pim" and "router igmp" blocks,
 * read as the IOS statements that say the same. Keywords may be abbreviated as far as IOS accepts (each keyword names its shortest
 * unambiguous prefix); a statement whose arguments cannot be read returns the reason, and nothing
 * of it is kept. */
#include "common/config_text.h"
#include "common/multicast_read.h"

#include <cctype>

namespace rtrcfg {

McInterface &McConfig::interface(std::string_view name) {
    auto [it, added] = interface_index.try_emplace(std::string(name), interfaces.size());
    if (added) {
        interfaces.emplace_back();
        interfaces.back().name.assign(name);
    }
    return interfaces[it->second];
}

const McInterface *McConfig::find_interface(std::string_view name) const {
    auto it = interface_index.find(std::string(name));
    return it == interface_index.end() ? nullptr : &interfaces[it->second];
}

namespace {

using namespace mcread;

/* ---- IOS global ---------------------------------------------------------------------------- */

const char *ios_mroute(McConfig &mc, Words w) {
    /* ip mroute SRC MASK [PROTOCOL [PROCESS]] [route-map RM] {RPF-ADDRESS | INTERFACE} [DISTANCE] */
    McMroute r;
    if (!addr(w[2 < w.size() ? 2 : 0], r.source) || w.size() < 4 || !text::parse_mask(w[3], r.mask)) return "bad source or mask";
    std::size_t i = 4;
    static constexpr std::string_view kProtocols[] = {"bgp",  "connected", "dvmrp", "egp",  "eigrp", "igrp",  "isis",
                                                      "mbgp", "mobile",    "odr",   "ospf", "rip",   "static"};
    if (i < w.size())
        for (std::string_view p : kProtocols)
            if (text::iequals(w[i], p)) {
                r.protocol.assign(p);
                ++i;
                int32_t n = 0;
                if (i + 1 < w.size() && number(w[i], 0, 4294967295LL, n)) r.process.assign(w[i++]);
                break;
            }
    if (i + 1 < w.size() && kw(w[i], "route-map", 3)) {
        r.route_map = str(w[i + 1]);
        i += 2;
    }
    if (i >= w.size()) return "missing RPF neighbor";
    r.next_hop.assign(w[i++]);
    if (i < w.size() && !number(w[i], 0, 255, r.distance)) return "bad distance";
    mc.mroutes.push_back(std::move(r));
    return nullptr;
}

const char *ios_multicast(McConfig &mc, Words w) {
    /* w[0] "ip", w[1] "multicast" */
    if (w.size() < 3) return "missing keyword";
    if (kw(w[2], "multipath", 5)) {
        mc.multipath = true;
        return nullptr;
    }
    if (kw(w[2], "route-limit", 7)) {
        if (w.size() < 4 || !real_arg(w[3], mc.route_limit)) return "bad route limit";
        if (w.size() > 4 && !real_arg(w[4], mc.route_limit_threshold)) return "bad threshold";
        return nullptr;
    }
    if (kw(w[2], "rpf", 3) && w.size() >= 5 && kw(w[3], "interval", 3)) {
        McRpfInterval r;
        if (!number(w[4], 1, 2147483, r.interval_ms)) return "bad interval";
        r.interval_ms *= 1000;
        if (w.size() >= 7 && kw(w[5], "list", 2)) r.acl = str(w[6]);
        else if (w.size() >= 7 && kw(w[5], "route-map", 3)) r.route_map = str(w[6]);
        mc.rpf_intervals.push_back(std::move(r));
        return nullptr;
    }
    if (kw(w[2], "rpf", 3) && w.size() >= 4 && kw(w[3], "backoff", 3)) {
        if (w.size() < 6 || !number(w[4], 0, 2147483647, mc.rpf_backoff_min) || !number(w[5], 0, 2147483647, mc.rpf_backoff_max))
            return "bad backoff";
        mc.rpf_triggered_off = w.size() > 6 && kw(w[6], "disable", 3);
        return nullptr;
    }
    return nullptr; /* other "ip multicast" statements carry nothing the records hold */
}

const char *ios_pim_candidate(McCandidateRp &c, Words w, std::size_t i) {
    for (; i < w.size(); ++i) {
        if (kw(w[i], "scope", 2) && i + 1 < w.size()) {
            if (!number(w[++i], 1, 255, c.scope)) return "bad scope";
        } else if (kw(w[i], "group-list", 2) && i + 1 < w.size()) {
            c.groups.acl = str(w[++i]);
        } else if (kw(w[i], "interval", 3) && i + 1 < w.size()) {
            if (!number(w[++i], 1, 16383, c.interval)) return "bad interval";
        } else if (kw(w[i], "priority", 3) && i + 1 < w.size()) {
            if (!number(w[++i], 0, 255, c.priority)) return "bad priority";
        } else if (kw(w[i], "bidir", 3)) {
            c.bidir = true;
        }
    }
    return nullptr;
}

const char *ios_pim(McConfig &mc, Words w) {
    if (w.size() < 3) return "missing keyword";
    std::string_view what = w[2];
    mc.pim = true;
    if (kw(what, "rp-address", 4)) {
        McStaticRp rp;
        if (w.size() < 4 || !addr(w[3], rp.address)) return "bad RP address";
        for (std::size_t i = 4; i < w.size(); ++i) {
            if (kw(w[i], "override", 2)) rp.override_rp = true;
            else if (kw(w[i], "bidir", 3)) rp.bidir = true;
            else if (rp.groups.acl.empty()) rp.groups.acl = str(w[i]);
        }
        mc.static_rps.push_back(std::move(rp));
    } else if (kw(what, "send-rp-announce", 11)) {
        McCandidateRp c;
        if (w.size() < 4) return "missing interface";
        c.interface.assign(w[3]);
        std::size_t i = 4;
        if (i < w.size() && !kw(w[i], "scope", 2) && !kw(w[i], "group-list", 2)) c.interface.append(w[i++]); /* "Loopback 0" */
        if (const char *err = ios_pim_candidate(c, w, i)) return err;
        if (c.scope < 0) return "missing scope";
        mc.autorp_candidates.push_back(std::move(c));
    } else if (kw(what, "send-rp-discovery", 11)) {
        mc.mapping_agent = true;
        std::size_t i = 3;
        if (i < w.size() && !kw(w[i], "scope", 2)) {
            mc.mapping_agent_interface.assign(w[i++]);
            if (i < w.size() && !kw(w[i], "scope", 2)) mc.mapping_agent_interface.append(w[i++]);
        }
        if (i + 1 < w.size() && kw(w[i], "scope", 2) && !number(w[i + 1], 1, 255, mc.mapping_agent_scope)) return "bad scope";
    } else if (kw(what, "rp-announce-filter", 4)) {
        std::string rp, groups;
        for (std::size_t i = 3; i + 1 < w.size(); ++i) {
            if (kw(w[i], "rp-list", 4)) rp = str(w[++i]);
            else if (kw(w[i], "group-list", 2)) groups = str(w[++i]);
        }
        if (rp.empty() && groups.empty()) return "missing rp-list";
        mc.announce_filters.emplace_back(std::move(rp), std::move(groups));
    } else if (kw(what, "bsr-candidate", 3)) {
        if (w.size() < 4) return "missing interface";
        mc.bsr = true;
        mc.bsr_interface.assign(w[3]);
        std::size_t i = 4;
        if (i < w.size() && !std::isdigit(static_cast<unsigned char>(w[i][0]))) mc.bsr_interface.append(w[i++]);
        if (i < w.size() && !number(w[i++], 0, 32, mc.bsr_hash_length)) return "bad hash mask length";
        if (i < w.size() && kw(w[i], "priority", 3)) ++i;
        if (i < w.size() && !number(w[i], 0, 255, mc.bsr_priority)) return "bad priority";
    } else if (kw(what, "rp-candidate", 4)) {
        McCandidateRp c;
        if (w.size() < 4) return "missing interface";
        c.interface.assign(w[3]);
        std::size_t i = 4;
        if (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i][0]))) c.interface.append(w[i++]);
        if (const char *err = ios_pim_candidate(c, w, i)) return err;
        mc.bsr = true;
        mc.bsr_candidates.push_back(std::move(c));
    } else if (kw(what, "accept-rp", 4)) {
        McAcceptRp a;
        if (w.size() < 4) return "missing RP address";
        if (kw(w[3], "auto-rp", 4)) a.auto_rp = true;
        else if (!addr(w[3], a.address)) return "bad RP address";
        if (w.size() > 4) a.acl = str(w[4]);
        mc.accept_rps.push_back(std::move(a));
    } else if (kw(what, "spt-threshold", 3)) {
        McSptThreshold t;
        if (w.size() < 4) return "missing threshold";
        if (kw(w[3], "infinity", 3)) t.kbps = -2.0;
        else if (!real_arg(w[3], t.kbps)) return "bad threshold";
        if (w.size() >= 6 && kw(w[4], "group-list", 2)) t.acl = str(w[5]);
        mc.spt_thresholds.push_back(std::move(t));
    } else if (kw(what, "ssm", 3)) {
        if (w.size() >= 4 && kw(w[3], "default", 3)) mc.ssm.ranges.assign(1, "232.0.0.0/8");
        else if (w.size() >= 5 && kw(w[3], "range", 3)) mc.ssm.acl = str(w[4]);
        else return "missing range";
        mc.ssm_set = true;
    } else if (kw(what, "register-rate-limit", 10)) {
        if (w.size() < 4 || !real_arg(w[3], mc.register_rate_limit)) return "bad rate";
    } else if (kw(what, "register-source", 10)) {
        if (w.size() < 4) return "missing interface";
        mc.register_source.assign(w[3]);
        if (w.size() > 4) mc.register_source.append(w[4]);
    } else if (kw(what, "accept-register", 4)) {
        if (w.size() >= 5 && kw(w[3], "list", 2)) mc.accept_register_acl = str(w[4]);
        else if (w.size() >= 5 && kw(w[3], "route-map", 3)) mc.accept_register_route_map = str(w[4]);
        else return "missing list or route-map";
    } else if (kw(what, "bidir-enable", 3)) {
        mc.bidir = true;
    }
    return nullptr;
}

const char *ios_msdp(McConfig &mc, Words w) {
    if (w.size() < 3) return "missing keyword";
    mc.msdp = true;
    std::string_view what = w[2];
    if (kw(what, "peer", 4)) {
        McMsdpPeer *p = msdp_peer(mc, w, 3);
        if (!p) return "missing peer";
        for (std::size_t i = 4; i + 1 < w.size(); ++i) {
            if (kw(w[i], "connect-source", 3)) {
                p->local.assign(w[++i]);
                if (i + 1 < w.size() && std::isdigit(static_cast<unsigned char>(w[i + 1][0]))) p->local.append(w[++i]);
            } else if (kw(w[i], "remote-as", 3) && !number(w[++i], 1, 4294967295LL, p->remote_as)) {
                return "bad remote AS";
            }
        }
    } else if (kw(what, "sa-filter", 4)) {
        if (w.size() < 5 || !(text::iequals(w[3], "in") || text::iequals(w[3], "out"))) return "missing direction";
        const bool in = text::iequals(w[3], "in");
        McMsdpPeer *p = msdp_peer(mc, w, 4);
        for (std::size_t i = 5; i + 1 < w.size(); i += 2) {
            std::string value = str(w[i + 1]);
            if (kw(w[i], "list", 2)) (in ? p->sa_in_acl : p->sa_out_acl) = value;
            else if (kw(w[i], "route-map", 3)) (in ? p->sa_in_route_map : p->sa_out_route_map) = value;
            else if (kw(w[i], "rp-list", 4)) (in ? p->sa_in_rp_acl : p->sa_out_rp_acl) = value;
            else if (kw(w[i], "rp-route-map", 4)) (in ? p->sa_in_rp_route_map : p->sa_out_rp_route_map) = value;
            else return "unknown filter";
        }
    } else if (kw(what, "sa-request", 4)) {
        McMsdpPeer *p = msdp_peer(mc, w, 3);
        if (!p) return "missing peer";
        p->sa_request = true;
    } else if (kw(what, "filter-sa-request", 3)) {
        McMsdpPeer *p = msdp_peer(mc, w, 3);
        if (!p) return "missing peer";
        if (w.size() >= 6 && kw(w[4], "list", 2)) p->sa_request_acl = str(w[5]);
    } else if (kw(what, "ttl-threshold", 3)) {
        McMsdpPeer *p = msdp_peer(mc, w, 3);
        if (!p || w.size() < 5 || !number(w[4], 0, 255, p->ttl_threshold)) return "bad TTL threshold";
    } else if (kw(what, "mesh-group", 3)) {
        if (w.size() < 5) return "missing peer";
        msdp_peer(mc, w, 4)->mesh_group = str(w[3]);
    } else if (kw(what, "description", 3)) {
        McMsdpPeer *p = msdp_peer(mc, w, 3);
        if (!p || w.size() < 5) return "missing description";
        p->description = text::join(w, 4);
    } else if (kw(what, "shutdown", 2)) {
        if (McMsdpPeer *p = msdp_peer(mc, w, 3)) p->shutdown = true;
    } else if (kw(what, "sa-limit", 4)) {
        McMsdpPeer *p = msdp_peer(mc, w, 3);
        if (!p || w.size() < 5 || !real_arg(w[4], p->sa_limit)) return "bad SA limit";
    } else if (kw(what, "redistribute", 3)) {
        mc.msdp_redistribute = true;
        for (std::size_t i = 3; i + 1 < w.size(); i += 2) {
            if (kw(w[i], "list", 2)) mc.msdp_redist_acl = str(w[i + 1]);
            else if (kw(w[i], "asn", 3)) mc.msdp_redist_as_path = str(w[i + 1]);
            else if (kw(w[i], "route-map", 3)) mc.msdp_redist_route_map = str(w[i + 1]);
            else return "unknown filter";
        }
    } else if (kw(what, "default-peer", 3)) {
        if (w.size() < 4) return "missing peer";
        McDefaultPeer d;
        d.name.assign(w[3]);
        if (w.size() >= 6 && kw(w[4], "prefix-list", 3)) d.prefix_list = str(w[5]);
        mc.msdp_default_peers.push_back(std::move(d));
    } else if (kw(what, "cache-sa-state", 3)) {
        mc.msdp_cache_sa_state = true;
    } else if (kw(what, "originator-id", 3)) {
        if (w.size() < 4) return "missing interface";
        mc.msdp_originator = text::join(w, 3);
    } else if (kw(what, "border", 3)) {
        if (w.size() >= 5 && kw(w[3], "sa-address", 3)) mc.msdp_border = text::join(w, 4);
    }
    return nullptr;
}

const char *ios_dvmrp_global(McConfig &mc, Words w) {
    if (w.size() < 4) return "missing value";
    if (kw(w[2], "route-limit", 7)) {
        if (!real_arg(w[3], mc.dvmrp_route_limit)) return "bad route limit";
    } else if (kw(w[2], "routehog-notification", 6)) {
        if (!real_arg(w[3], mc.dvmrp_routehog)) return "bad notification value";
    } else {
        return nullptr;
    }
    mc.pim_dvmrp = true;
    return nullptr;
}

/* ---- IOS interface -------------------------------------------------------------------------- */

/* "GROUP [source SRC]" at w[i]. */
const char *igmp_group(Words w, std::size_t i, McIgmpGroup &g) {
    if (i >= w.size() || !addr(w[i], g.group)) return "bad group address";
    if (i + 2 < w.size() && kw(w[i + 1], "source", 3)) {
        uint32_t s = 0;
        if (!addr(w[i + 2], s)) return "bad source address";
        g.sources.push_back(s);
    }
    return nullptr;
}

const char *ios_intf_pim(McInterface &m, Words w) {
    if (w.size() < 3) return "missing keyword";
    std::string_view what = w[2];
    m.pim = true;
    if (kw(what, "sparse-mode", 6)) m.pim_mode = 1;
    else if (kw(what, "dense-mode", 5)) m.pim_mode = 2;
    else if (kw(what, "sparse-dense-mode", 7)) m.pim_mode = 3;
    else if (kw(what, "dr-priority", 2)) {
        if (w.size() < 4 || !number(w[3], 0, 4294967295LL, m.pim_priority)) return "bad priority";
    } else if (kw(what, "query-interval", 2)) {
        if (w.size() < 4 || !number(w[3], 1, 65535, m.pim_hello_ms)) return "bad interval";
        if (!(w.size() > 4 && kw(w[4], "msec", 2))) m.pim_hello_ms *= 1000;
    } else if (kw(what, "neighbor-filter", 2)) {
        if (w.size() < 4) return "missing access list";
        m.pim_neighbor_filter = str(w[3]);
    } else if (kw(what, "bsr-border", 2)) {
        m.pim_bsr_border = true;
    } else if (kw(what, "nbma-mode", 2)) {
        m.pim_nbma = true;
    } else if (kw(what, "version", 2)) {
        if (w.size() < 4 || !number(w[3], 1, 2, m.pim_version)) return "bad version";
    } else if (kw(what, "state-refresh", 2)) {
        if (w.size() >= 5 && !number(w[4], 1, 100, m.pim_refresh_interval)) return "bad interval";
    }
    return nullptr;
}

const char *ios_intf_igmp(McInterface &m, Words w) {
    if (w.size() < 3) return "missing keyword";
    std::string_view what = w[2];
    m.igmp = true;
    struct Timer {
        std::string_view keyword;
        std::size_t min;
        int32_t McInterface::*field;
        int64_t max;
    };
    static constexpr Timer kTimers[] = {
        {"query-interval", 7, &McInterface::igmp_query_interval, 65535},
        {"query-max-response-time", 7, &McInterface::igmp_query_response, 25},
        {"querier-timeout", 8, &McInterface::igmp_querier_timeout, 65535},
        {"last-member-query-interval", 18, &McInterface::igmp_last_member_interval, 65535},
        {"last-member-query-count", 18, &McInterface::igmp_last_member_count, 7},
    };
    for (const Timer &t : kTimers)
        if (kw(what, t.keyword, t.min)) {
            if (w.size() < 4 || !number(w[3], 0, t.max, m.*(t.field))) return "bad value";
            return nullptr;
        }
    if (kw(what, "version", 2)) {
        if (w.size() < 4 || !number(w[3], 1, 3, m.igmp_version)) return "bad version";
    } else if (kw(what, "join-group", 2)) {
        McIgmpGroup g;
        if (const char *err = igmp_group(w, 3, g)) return err;
        igmp_group_add(m.join_groups, std::move(g));
    } else if (kw(what, "static-group", 2)) {
        if (w.size() >= 4 && w[3] == "*") {
            m.igmp_static_all = true;
            return nullptr;
        }
        McIgmpGroup g;
        if (const char *err = igmp_group(w, 3, g)) return err;
        igmp_group_add(m.static_groups, std::move(g));
    } else if (kw(what, "access-group", 2)) {
        if (w.size() < 4) return "missing access list";
        m.igmp_access_group = str(w[3]);
    } else if (kw(what, "explicit-tracking", 2)) {
        m.igmp_explicit_tracking = true;
    } else if (kw(what, "immediate-leave", 2)) {
        if (w.size() >= 5 && kw(w[3], "group-list", 2)) m.igmp_immediate_leave_acl = str(w[4]);
    }
    return nullptr;
}

const char *ios_intf_multicast(McInterface &m, Words w) {
    if (w.size() < 3) return "missing keyword";
    if (kw(w[2], "ttl-threshold", 2)) {
        if (w.size() < 4 || !number(w[3], 0, 255, m.ttl_threshold)) return "bad TTL threshold";
    } else if (kw(w[2], "boundary", 2)) {
        if (w.size() < 4) return "missing access list";
        m.boundary.acl = str(w[3]);
    } else if (kw(w[2], "rate-limit", 2)) {
        if (w.size() < 4 || !(text::iequals(w[3], "in") || text::iequals(w[3], "out"))) return "missing direction";
        const bool in = text::iequals(w[3], "in");
        double kbps = 0.0;
        for (std::size_t i = 4; i < w.size(); ++i) {
            if (kw(w[i], "group-list", 2) && i + 1 < w.size()) (in ? m.rate_in_group_acl : m.rate_out_group_acl) = str(w[++i]);
            else if (kw(w[i], "source-list", 2) && i + 1 < w.size())
                (in ? m.rate_in_source_acl : m.rate_out_source_acl) = str(w[++i]);
            else if (kw(w[i], "video", 1) || kw(w[i], "whiteboard", 1)) continue;
            else if (!real_arg(w[i], kbps)) return "bad rate";
        }
        (in ? m.rate_in : m.rate_out) = kbps;
        (in ? m.rate_in_set : m.rate_out_set) = true;
    }
    return nullptr;
}

/* "ip dvmrp metric|summary-address|accept-filter|default-information|metric-offset|
 * reject-non-pruners|unicast-routing|auto-summary|output-report-delay ..."; `negated` for the
 * "no" form, of which only "no ip dvmrp auto-summary" changes anything. */
const char *ios_intf_dvmrp(McInterface &m, Words w, bool negated) {
    if (w.size() < 3) return "missing keyword";
    std::string_view what = w[2];
    if (negated) {
        if (kw(what, "auto-summary", 2)) m.dvmrp_auto_summary = 0;
        else if (kw(what, "unicast-routing", 2)) m.dvmrp_unicast_routing = 0;
        else return "DVMRP interface setting not read";
    } else if (kw(what, "metric-offset", 7)) {
        /* ip dvmrp metric-offset [in|out] INCREMENT */
        std::size_t i = 3;
        bool out = false;
        if (i < w.size() && (text::iequals(w[i], "in") || text::iequals(w[i], "out"))) out = text::iequals(w[i++], "out");
        if (i >= w.size() || !number(w[i], 0, 31, out ? m.dvmrp_offset_out : m.dvmrp_offset_in)) return "bad metric offset";
    } else if (kw(what, "metric", 3)) {
        /* ip dvmrp metric METRIC [list ACL] [PROTOCOL [PROCESS] | dvmrp] [route-map RM] */
        McDvmrpRoute r;
        if (w.size() < 4 || !number(w[3], 0, 32, r.metric)) return "bad metric";
        for (std::size_t i = 4; i < w.size(); ++i) {
            if (kw(w[i], "list", 2) && i + 1 < w.size()) r.acl = str(w[++i]);
            else if (kw(w[i], "route-map", 3) && i + 1 < w.size()) r.route_map = str(w[++i]);
            else if (r.protocol.empty()) r.protocol.assign(w[i]);
            else if (r.process.empty()) r.process.assign(w[i]);
        }
        m.dvmrp_routes.push_back(std::move(r));
    } else if (kw(what, "summary-address", 3)) {
        uint32_t a = 0, mask = 0;
        if (w.size() < 5 || !addr(w[3], a) || !text::parse_mask(w[4], mask)) return "bad summary address";
        int32_t metric = -1;
        if (w.size() >= 7 && kw(w[5], "metric", 3) && !number(w[6], 0, 32, metric)) return "bad metric";
        m.dvmrp_summaries.emplace_back(a, mask);
        m.dvmrp_summary_metrics.push_back(metric);
    } else if (kw(what, "accept-filter", 3)) {
        McDvmrpFilter f;
        if (w.size() < 4) return "missing access list";
        f.acl = str(w[3]);
        for (std::size_t i = 4; i < w.size(); ++i) {
            if (kw(w[i], "neighbor-list", 3) && i + 1 < w.size()) f.neighbor_acl = str(w[++i]);
            else if (!number(w[i], 0, 255, f.distance)) return "bad distance";
        }
        m.dvmrp_filters.push_back(std::move(f));
    } else if (kw(what, "default-information", 3)) {
        if (w.size() < 4) return "missing keyword";
        m.dvmrp_default_info = kw(w[3], "only", 2) ? 2 : 1;
    } else if (kw(what, "reject-non-pruners", 3)) {
        m.dvmrp_reject_non_pruners = true;
    } else if (kw(what, "unicast-routing", 2)) {
        m.dvmrp_unicast_routing = 1;
    } else if (kw(what, "auto-summary", 2)) {
        m.dvmrp_auto_summary = 1;
    } else if (kw(what, "output-report-delay", 2)) {
        /* ip dvmrp output-report-delay MS [BURST] */
        if (w.size() < 4 || !number(w[3], 1, 65535, m.dvmrp_report_delay)) return "bad report delay";
        if (w.size() > 4 && !number(w[4], 1, 65535, m.dvmrp_report_burst)) return "bad report burst";
    } else {
        return "DVMRP interface setting not read";
    }
    m.pim_dvmrp = true;
    return nullptr;
}

/* ---- IOS-XR blocks: "multicast-routing", "router pim", "router igmp" ------------------------ */

using text::iequals;
using text::word;

/* A line of an IOS-XR multicast block: the interface block it stands in (its name in full spelling,
 * empty outside one) and its words. */
struct XrLine {
    std::string interface;
    Words w;
};

using XrHandler = const char *(*)(McConfig &, const XrLine &);

struct XrRow {
    std::string_view pattern;
    XrHandler handler;
};

/* The IOS statement that says the same: "ip KEYWORD" in front of the line's words. */
std::vector<std::string_view> xr_as_ios(std::string_view keyword, Words w) {
    std::vector<std::string_view> ios{"ip", keyword};
    ios.insert(ios.end(), w.begin(), w.end());
    return ios;
}

/* The interface statement `ios` ("ip pim dr-priority 50") of the line's interface. */
const char *xr_interface_ios(McConfig &mc, const XrLine &l, const std::vector<std::string_view> &ios) {
    return mc_ios_interface(mc, l.interface, ios);
}

/* "interface X [enable]": opens the interface's block; with "enable" on the same line, as
 * "enable" inside it. */
const char *xr_interface(McConfig &mc, const XrLine &l);

/* PIM runs on the interface: IOS-XR runs PIM sparse mode wherever multicast routing is enabled. */
const char *xr_enable(McConfig &mc, const XrLine &l) {
    McInterface &m = mc.interface(l.interface);
    m.pim = true;
    m.pim_mode = 1;
    return nullptr;
}

const char *xr_disable(McConfig &mc, const XrLine &l) {
    McInterface &m = mc.interface(l.interface);
    m.pim = true;
    m.pim_mode = 0;
    return nullptr;
}

const char *xr_interface(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "interface not given";
    const XrLine inner{iequals(word(l.w, 1), "all") ? std::string("all") : canonical_intf_name(word(l.w, 1), Vendor::cisco),
                       l.w.subspan(2)};
    if (inner.w.empty()) return nullptr; /* the block's statements follow */
    if (iequals(word(inner.w, 0), "enable") && inner.w.size() == 1) return xr_enable(mc, inner);
    if (iequals(word(inner.w, 0), "disable") && inner.w.size() == 1) return xr_disable(mc, inner);
    return "multicast interface setting not read";
}

const char *xr_not_read(McConfig &, const XrLine &) { return "multicast setting not read"; }

const char *xr_multipath(McConfig &mc, const XrLine &l) {
    if (l.w.size() > 1) return "multicast multipath setting not read"; /* "multipath hash ..." */
    mc.multipath = true;
    return nullptr;
}

/* "boundary ACL", "ttl-threshold N" of a multicast-routing interface */
const char *xr_boundary(McConfig &mc, const XrLine &l) { return xr_interface_ios(mc, l, xr_as_ios("multicast", l.w)); }

/* The lines of "multicast-routing" / "address-family ipv4": the interfaces multicast runs on. */
constexpr XrRow kXrRoutingRows[] = {
    {"interface", xr_interface},
    {"multipath", xr_multipath},
    {"*", xr_not_read}, /* MDT, accounting, NSF, static RPF and the like */
};

constexpr XrRow kXrRoutingIntfRows[] = {
    {"enable", xr_enable}, {"disable", xr_disable}, {"boundary", xr_boundary}, {"ttl-threshold", xr_boundary}, {"*", xr_not_read},
};

/* "rp-address A [ACL] [override] [bidir]", "spt-threshold infinity [group-list ACL]", "ssm range
 * ACL", "register-source IF": as their IOS "ip pim" forms. */
const char *xr_pim_global(McConfig &mc, const XrLine &l) {
    const std::vector<std::string_view> ios = xr_as_ios("pim", l.w);
    return mc_ios_global(mc, ios);
}

/* "accept-register ACL" (IOS: "ip pim accept-register list ACL") */
const char *xr_pim_accept_register(McConfig &mc, const XrLine &l) {
    if (word(l.w, 1).empty()) return "missing access list";
    mc.pim = true;
    mc.accept_register_acl = str(word(l.w, 1));
    return nullptr;
}

constexpr XrRow kXrPimRows[] = {
    {"interface", xr_interface},  {"rp-address", xr_pim_global},      {"spt-threshold", xr_pim_global},
    {"ssm range", xr_pim_global}, {"register-source", xr_pim_global}, {"accept-register", xr_pim_accept_register},
    {"*", xr_not_read}, /* auto-RP, BSR candidates, interface defaults, NSF, logging and the like */
};

/* "dr-priority N", "neighbor-filter ACL", "bsr-border" of a PIM interface, as "ip pim ..." */
const char *xr_pim_intf(McConfig &mc, const XrLine &l) { return xr_interface_ios(mc, l, xr_as_ios("pim", l.w)); }

/* The IOS statement "ip PROTOCOL KEYWORD" with the line's words after its own keyword. */
std::vector<std::string_view> xr_renamed(std::string_view protocol, std::string_view keyword, Words w) {
    std::vector<std::string_view> ios{"ip", protocol, keyword};
    ios.insert(ios.end(), w.begin() + 1, w.end());
    return ios;
}

/* "hello-interval S": the IOS "ip pim query-interval S" */
const char *xr_pim_hello(McConfig &mc, const XrLine &l) {
    return xr_interface_ios(mc, l, xr_renamed("pim", "query-interval", l.w));
}

constexpr XrRow kXrPimIntfRows[] =
    {
        {"dr-priority", xr_pim_intf}, {"neighbor-filter", xr_pim_intf},
        {"bsr-border", xr_pim_intf},  {"hello-interval", xr_pim_hello},
        {"enable", xr_enable},        {"disable", xr_disable},
        {"*", xr_not_read}, /* join-prune interval, BFD, override interval and the like */
};

/* "query-interval S", "query-max-response-time S", "robustness-count N": the device's IGMP
 * timers. */
const char *xr_igmp_global(McConfig &mc, const XrLine &l) {
    const std::string_view what = word(l.w, 0);
    int32_t *field = iequals(what, "query-interval")            ? &mc.igmp_query_interval
                     : iequals(what, "query-max-response-time") ? &mc.igmp_query_response
                                                                : &mc.igmp_robustness;
    const int64_t max = field == &mc.igmp_query_response ? 12 : field == &mc.igmp_robustness ? 10 : 3600;
    if (!number(word(l.w, 1), 1, max, *field)) return "bad value";
    mc.igmp = true;
    return nullptr;
}

constexpr XrRow kXrIgmpRows[] = {
    {"interface", xr_interface},
    {"query-interval", xr_igmp_global},
    {"query-max-response-time", xr_igmp_global},
    {"robustness-count", xr_igmp_global},
    {"*", xr_not_read}, /* the default version, SSM maps, limits and the like */
};

/* "version N", "query-interval S", "query-max-response-time S", "access-group ACL",
 * "static-group A [source S]", "join-group A [source S]", "explicit-tracking" of an IGMP
 * interface, as "ip igmp ..." */
const char *xr_igmp_intf(McConfig &mc, const XrLine &l) {
    std::vector<std::string_view> ios = xr_as_ios("igmp", l.w);
    /* "static-group|join-group GROUP SOURCE": IOS-XR writes the source after the group */
    uint32_t source = 0;
    if ((iequals(word(l.w, 0), "static-group") || iequals(word(l.w, 0), "join-group")) && addr(word(l.w, 2), source))
        ios.insert(ios.begin() + 4, "source");
    return xr_interface_ios(mc, l, ios);
}

/* "query-timeout S": the IOS "ip igmp querier-timeout S" */
const char *xr_igmp_query_timeout(McConfig &mc, const XrLine &l) {
    return xr_interface_ios(mc, l, xr_renamed("igmp", "querier-timeout", l.w));
}

/* "router disable": the interface runs no IGMP */
const char *xr_igmp_router(McConfig &mc, const XrLine &l) {
    if (!iequals(word(l.w, 1), "disable") && !iequals(word(l.w, 1), "enable")) return "multicast interface setting not read";
    McInterface &m = mc.interface(l.interface);
    m.igmp = true;
    m.igmp_disabled = iequals(word(l.w, 1), "disable");
    return nullptr;
}

constexpr XrRow kXrIgmpIntfRows[] = {
    {"version", xr_igmp_intf},
    {"query-interval", xr_igmp_intf},
    {"query-max-response-time", xr_igmp_intf},
    {"query-timeout", xr_igmp_query_timeout},
    {"access-group", xr_igmp_intf},
    {"static-group", xr_igmp_intf},
    {"join-group", xr_igmp_intf},
    {"explicit-tracking", xr_igmp_intf},
    {"router", xr_igmp_router},
    {"*", xr_not_read}, /* maximum groups, SSM maps and the like */
};

} // namespace

std::vector<text::DispatchTable> multicast_dispatch_tables() {
    return {text::dispatch_table("xr multicast-routing", kXrRoutingRows),
            text::dispatch_table("xr multicast-routing interface", kXrRoutingIntfRows),
            text::dispatch_table("xr router pim", kXrPimRows),
            text::dispatch_table("xr router pim interface", kXrPimIntfRows),
            text::dispatch_table("xr router igmp", kXrIgmpRows),
            text::dispatch_table("xr router igmp interface", kXrIgmpIntfRows)};
}

const char *mc_xr_line(McConfig &mc, std::span<const std::string_view> headers, Words w) {
    if (headers.empty() || w.empty()) return nullptr;
    std::vector<std::string_view> root;
    text::split_words(headers[0], root);
    const bool routing = kw(word(root, 0), "multicast-routing", 11);
    const bool pim = !routing && iequals(word(root, 1), "pim");
    if (!routing && !pim && !iequals(word(root, 1), "igmp")) return nullptr;
    XrLine line{{}, w};
    std::vector<std::string_view> h;
    for (std::size_t i = 1; i < headers.size(); ++i) {
        text::split_words(headers[i], h);
        if (iequals(word(h, 0), "interface"))
            line.interface = iequals(word(h, 1), "all") ? std::string("all") : canonical_intf_name(word(h, 1), Vendor::cisco);
    }
    if (pim) mc.pim = true;
    if (!pim && !routing) mc.igmp = true;
    /* The address family and VRF blocks directly under the block's header. */
    if (headers.size() == 1 && (iequals(word(w, 0), "address-family") || iequals(word(w, 0), "vrf"))) {
        if (iequals(word(w, 0), "vrf")) return "VRF multicast not read";
        if (!iequals(word(w, 1), "ipv4")) return "address family not read";
        if (routing) mc.routing = true;
        return nullptr;
    }
    std::span<const XrRow> rows;
    if (routing)
        rows = line.interface.empty() ? std::span<const XrRow>(kXrRoutingRows) : std::span<const XrRow>(kXrRoutingIntfRows);
    else if (pim) rows = line.interface.empty() ? std::span<const XrRow>(kXrPimRows) : std::span<const XrRow>(kXrPimIntfRows);
    else rows = line.interface.empty() ? std::span<const XrRow>(kXrIgmpRows) : std::span<const XrRow>(kXrIgmpIntfRows);
    std::size_t matched = 0;
    const XrRow *row = text::find_row(rows, w, matched);
    return row != nullptr ? row->handler(mc, line) : "multicast setting not read";
}

void mc_xr_finish(McConfig &mc) {
    /* "interface all enable" runs PIM sparse mode on every interface; an interface the other
     * blocks give settings of its own keeps that mode unless it says otherwise. */
    const McInterface *all = mc.find_interface("all");
    if (all == nullptr || !all->pim || all->pim_mode < 0) return;
    const int32_t mode = all->pim_mode;
    for (McInterface &m : mc.interfaces)
        if (m.name != "all" && m.pim && m.pim_mode < 0) m.pim_mode = mode;
}

const char *mc_ios_global(McConfig &mc, Words w) {
    if (w.size() < 2) return "missing keyword";
    std::string_view what = w[1];
    /* The records hold one multicast configuration per device, the global table's: a VRF's
     * multicast routing, RPs, MSDP peers and static routes have no place. */
    if (w.size() > 2 && kw(w[2], "vrf", 3) &&
        (kw(what, "multicast-routing", 11) || kw(what, "pim", 3) || kw(what, "msdp", 4) || kw(what, "mroute", 3) ||
         kw(what, "multicast", 9)))
        return "VRF multicast not read";
    if (kw(what, "multicast-routing", 11)) {
        mc.routing = true;
        return nullptr;
    }
    if (kw(what, "mroute", 3)) return ios_mroute(mc, w);
    if (kw(what, "multicast", 9)) return ios_multicast(mc, w);
    if (kw(what, "pim", 3)) return ios_pim(mc, w);
    if (kw(what, "msdp", 4)) return ios_msdp(mc, w);
    if (kw(what, "dvmrp", 3)) return ios_dvmrp_global(mc, w);
    return nullptr;
}

const char *mc_ios_interface(McConfig &mc, std::string_view interface, Words w) {
    const bool negated = !w.empty() && text::iequals(w[0], "no");
    if (negated) w = w.subspan(1);
    if (w.size() < 2) return "missing keyword";
    std::string_view what = w[1];
    if (negated && !kw(what, "dvmrp", 3)) return "not read";
    /* Read into a copy so a malformed statement leaves nothing behind. */
    const McInterface *known = mc.find_interface(interface);
    McInterface m = known ? *known : McInterface{};
    m.name.assign(interface);
    const char *err = nullptr;
    if (kw(what, "pim", 3)) err = ios_intf_pim(m, w);
    else if (kw(what, "igmp", 4)) err = ios_intf_igmp(m, w);
    else if (kw(what, "multicast", 9)) err = ios_intf_multicast(m, w);
    else if (kw(what, "dvmrp", 3)) err = ios_intf_dvmrp(m, w, negated);
    else if (kw(what, "cgmp", 4)) {
        m.cgmp = true;
        m.cgmp_proxy = w.size() > 2 && kw(w[2], "proxy", 2);
    }
    if (err == nullptr) mc.interface(interface) = std::move(m);
    return err;
}

} // namespace rtrcfg
