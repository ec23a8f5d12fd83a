/* The readers of JunOS multicast statement paths under "protocols pim | igmp | msdp | dvmrp" and
 * "routing-options multicast"; a statement whose arguments cannot be read returns the reason, and
 * nothing of it is kept. */
#include "config_text.h"
#include "multicast_read.h"

namespace rtrcfg {
namespace {

using namespace mcread;

/* ---- JunOS ------------------------------------------------------------------------------------ */

/* Index of `word` in the path from `from`, or the path's size. */
std::size_t find(Words p, std::string_view word, std::size_t from = 0) {
    for (std::size_t i = from; i < p.size(); ++i)
        if (p[i] == word) return i;
    return p.size();
}

using text::word;

/* "group-ranges P" anywhere after `from` adds P to the groups. */
void junos_ranges(Words p, std::size_t from, McGroups &groups) {
    std::size_t g = find(p, "group-ranges", from);
    for (std::size_t i = g + 1; i < p.size(); ++i)
        if (group_prefix(p[i])) groups.ranges.emplace_back(p[i]);
}

const char *junos_pim_interface(McConfig &mc, Words p) {
    /* protocols pim interface X ... */
    if (p.size() < 4) return "missing interface";
    McInterface &m = mc.interface(p[3]);
    m.pim = true;
    std::string_view what = word(p, 4);
    if (what == "mode") {
        std::string_view mode = word(p, 5);
        if (mode == "sparse" || mode == "bidirectional-sparse") m.pim_mode = 1;
        else if (mode == "dense") m.pim_mode = 2;
        else if (mode == "sparse-dense" || mode == "bidirectional-sparse-dense") m.pim_mode = 3;
        else return "bad mode";
    } else if (what == "priority") {
        if (!number(word(p, 5), 0, 4294967295LL, m.pim_priority)) return "bad priority";
    } else if (what == "hello-interval") {
        if (!number(word(p, 5), 0, 255, m.pim_hello_ms)) return "bad hello interval";
        m.pim_hello_ms *= 1000;
    } else if (what == "version") {
        if (!number(word(p, 5), 1, 2, m.pim_version)) return "bad version";
    } else if (what == "neighbor-policy") {
        m.pim_neighbor_filter.assign(word(p, 5));
    } else if (what == "disable") {
        m.pim_mode = 0;
    }
    return nullptr;
}

const char *junos_pim_rp(McConfig &mc, Words p) {
    /* protocols pim rp ... */
    std::string_view what = word(p, 3);
    if (what == "static") {
        if (word(p, 4) != "address") return nullptr;
        uint32_t a = 0;
        if (!addr(word(p, 5), a)) return "bad RP address";
        McStaticRp *rp = nullptr;
        for (McStaticRp &e : mc.static_rps)
            if (e.address == a) rp = &e;
        if (!rp) {
            mc.static_rps.emplace_back();
            rp = &mc.static_rps.back();
            rp->address = a;
        }
        if (word(p, 6) == "version" && !number(word(p, 7), 1, 2, rp->version)) return "bad version";
        if (word(p, 6) == "override") rp->override_rp = true;
        junos_ranges(p, 6, rp->groups);
    } else if (what == "local") {
        mc.local_rp = true;
        std::size_t i = find(p, "address", 4);
        if (i < p.size() && !addr(word(p, i + 1), mc.local_rp_address)) return "bad local RP address";
        if (word(p, 4) == "priority" && !number(word(p, 5), 0, 255, mc.local_rp_priority)) return "bad priority";
        if (word(p, 4) == "hold-time" && !number(word(p, 5), 0, 65535, mc.local_rp_hold_time)) return "bad hold time";
        junos_ranges(p, 4, mc.local_rp_groups);
    } else if (what == "bootstrap" || what == "bootstrap-priority") {
        mc.bsr = true;
        std::size_t i = find(p, "priority", 3);
        if (what == "bootstrap-priority") i = 3;
        if (i < p.size() && !number(word(p, i + 1), 0, 255, mc.bsr_priority)) return "bad priority";
        std::size_t imp = find(p, "import", 4), exp = find(p, "export", 4);
        if (imp < p.size())
            for (std::size_t k = imp + 1; k < p.size(); ++k) mc.bsr_import.emplace_back(p[k]);
        if (exp < p.size())
            for (std::size_t k = exp + 1; k < p.size(); ++k) mc.bsr_export.emplace_back(p[k]);
    } else if (what == "bootstrap-import" || what == "bootstrap-export") {
        mc.bsr = true;
        for (std::size_t k = 4; k < p.size(); ++k)
            (what == "bootstrap-import" ? mc.bsr_import : mc.bsr_export).emplace_back(p[k]);
    } else if (what == "auto-rp") {
        std::string_view mode = word(p, 4);
        if (mode == "discovery") mc.autorp_discovery = true;
        else if (mode == "announce") mc.autorp_discovery = mc.autorp_announce = true;
        else if (mode == "mapping") mc.autorp_discovery = mc.mapping_agent = true;
        else return "bad auto-rp mode";
    }
    return nullptr;
}

const char *junos_pim(McConfig &mc, Words p) {
    mc.pim = true;
    std::string_view what = word(p, 2);
    if (what == "interface") return junos_pim_interface(mc, p);
    if (what == "rp") return junos_pim_rp(mc, p);
    if (what == "disable") mc.pim_disabled = true;
    else if (what == "import")
        for (std::size_t k = 3; k < p.size(); ++k) mc.pim_import.emplace_back(p[k]);
    else if (what == "dense-groups")
        for (std::size_t k = 3; k < p.size(); ++k) mc.dense_groups.emplace_back(p[k]);
    else if (what == "spt-threshold" && word(p, 3) == "infinity")
        for (std::size_t k = 4; k < p.size(); ++k) mc.spt_thresholds.push_back(McSptThreshold{std::string(p[k]), -2.0});
    else if (what == "join-prune-timeout" && !number(word(p, 3), 0, 65535, mc.join_prune_interval)) return "bad timeout";
    return nullptr;
}

const char *junos_igmp(McConfig &mc, Words p) {
    mc.igmp = true;
    std::string_view what = word(p, 2);
    if (what == "query-interval") return number(word(p, 3), 1, 1024, mc.igmp_query_interval) ? nullptr : "bad query interval";
    if (what == "robust-count") return number(word(p, 3), 2, 10, mc.igmp_robustness) ? nullptr : "bad robust count";
    if (what == "query-response-interval")
        return number(word(p, 3), 1, 1024, mc.igmp_query_response) ? nullptr : "bad response interval";
    if (what == "query-last-member-interval")
        return number(word(p, 3), 1, 10000, mc.igmp_last_member_interval) ? nullptr : "bad interval";
    if (what != "interface") return nullptr;
    if (p.size() < 4) return "missing interface";
    McInterface &m = mc.interface(p[3]);
    m.igmp = true;
    std::string_view item = word(p, 4);
    if (item == "version") {
        if (!number(word(p, 5), 1, 3, m.igmp_version)) return "bad version";
    } else if (item == "static" && word(p, 5) == "group") {
        McIgmpGroup g;
        if (!addr(word(p, 6), g.group)) return "bad group address";
        if (word(p, 7) == "source") {
            uint32_t s = 0;
            if (!addr(word(p, 8), s)) return "bad source address";
            g.sources.push_back(s);
        }
        igmp_group_add(m.static_groups, std::move(g));
    } else if (item == "disable") {
        m.igmp_disabled = true;
    } else if (item == "group-policy") {
        m.igmp_access_group.assign(word(p, 5));
    } else if (item == "explicit-tracking") {
        m.igmp_explicit_tracking = true;
    }
    return nullptr;
}

const char *junos_msdp(McConfig &mc, Words p) {
    mc.msdp = true;
    std::size_t base = 2;
    std::string group;
    if (word(p, 2) == "group") {
        group.assign(word(p, 3));
        base = 4;
    }
    std::string_view what = word(p, base);
    if (what == "disable" && group.empty()) {
        mc.msdp_disabled = true;
    } else if (what == "local-address" && group.empty()) {
        mc.msdp_local_address.assign(word(p, base + 1));
    } else if (what == "active-source-limit" && group.empty()) {
        for (std::size_t i = base + 1; i + 1 < p.size(); i += 2) {
            double v = 0.0;
            if (!real_arg(p[i + 1], v)) return "bad limit";
            if (p[i] == "maximum") mc.msdp_sa_limit = v;
            else if (p[i] == "threshold") mc.msdp_sa_threshold = v;
        }
    } else if ((what == "import" || what == "export") && group.empty()) {
        for (std::size_t k = base + 1; k < p.size(); ++k) (what == "import" ? mc.msdp_import : mc.msdp_export).emplace_back(p[k]);
    } else if (what == "peer") {
        McMsdpPeer *peer = msdp_peer(mc, p, base + 1);
        if (!peer) return "missing peer";
        if (!group.empty()) peer->peer_group = group;
        std::string_view item = word(p, base + 2);
        if (item == "local-address") peer->local.assign(word(p, base + 3));
        else if (item == "import" || item == "export")
            for (std::size_t k = base + 3; k < p.size(); ++k)
                (item == "import" ? peer->import_policies : peer->export_policies).emplace_back(p[k]);
        else if (item == "disable") peer->shutdown = true;
        else if (item == "active-source-limit" && word(p, base + 3) == "maximum" && !real_arg(word(p, base + 4), peer->sa_limit))
            return "bad limit";
    } else if (what == "mode" && word(p, base + 1) == "mesh-group" && !group.empty()) {
        mc.msdp_mesh_groups.push_back(std::move(group));
    }
    return nullptr;
}

const char *junos_dvmrp(McConfig &mc, Words p) {
    mc.dvmrp = true;
    std::string_view what = word(p, 2);
    if (what == "disable") {
        mc.dvmrp_disabled = true;
    } else if (what == "import" || what == "export") {
        for (std::size_t k = 3; k < p.size(); ++k) (what == "import" ? mc.dvmrp_import : mc.dvmrp_export).emplace_back(p[k]);
    } else if (what == "interface") {
        if (p.size() < 4) return "missing interface";
        McInterface &m = mc.interface(p[3]);
        m.dvmrp = true;
        std::string_view item = word(p, 4);
        if (item == "metric" && !number(word(p, 5), 1, 31, m.dvmrp_metric)) return "bad metric";
        if (item == "hold-time" && !number(word(p, 5), 1, 255, m.dvmrp_hold_time)) return "bad hold time";
        if (item == "mode") m.dvmrp_mode = word(p, 5) == "unicast-routing" ? 1 : 0;
        if (item == "disable") m.dvmrp_disabled = true;
    }
    return nullptr;
}

const char *junos_routing_options(McConfig &mc, Words p) {
    /* routing-options multicast ... */
    std::string_view what = word(p, 2);
    if (what == "ssm-groups") {
        for (std::size_t k = 3; k < p.size(); ++k) {
            if (!group_prefix(p[k])) return "bad group range";
            mc.ssm.ranges.emplace_back(p[k]);
        }
        mc.ssm_set = mc.pim = true;
    } else if (what == "scope-policy") {
        mc.scope_policy.assign(word(p, 3));
    } else if (what == "scope") {
        /* scope NAME prefix P | interface I */
        McScope *scope = nullptr;
        for (McScope &e : mc.scopes)
            if (e.name == word(p, 3)) scope = &e;
        if (!scope) {
            mc.scopes.emplace_back();
            scope = &mc.scopes.back();
            scope->name.assign(word(p, 3));
        }
        std::string_view item = word(p, 4);
        for (std::size_t k = 5; k < p.size(); ++k) {
            if (item == "prefix" && !group_prefix(p[k])) return "bad scope prefix";
            if (item == "prefix") scope->ranges.emplace_back(p[k]);
            else if (item == "interface") scope->interfaces.emplace_back(p[k]);
        }
    }
    mc.routing = true;
    return nullptr;
}

} // namespace

const char *mc_junos(McConfig &mc, Words p) {
    if (p.size() < 2) return nullptr;
    if (p[0] == "routing-options") return p[1] == "multicast" ? junos_routing_options(mc, p) : nullptr;
    if (p[1] == "pim") return junos_pim(mc, p);
    if (p[1] == "igmp") return junos_igmp(mc, p);
    if (p[1] == "msdp") return junos_msdp(mc, p);
    if (p[1] == "dvmrp") return junos_dvmrp(mc, p);
    return nullptr;
}

} // namespace rtrcfg
