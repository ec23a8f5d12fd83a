/* The readers of JunOS multicast statement paths under "protocols pim | igmp | msdp | dvmrp" and
 * "routing-options multicast"; a statement whose arguments cannot be read returns the reason, and
 * nothing of it is kept. */
#include "common/config_text.h"
#include "common/multicast_read.h"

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

using text::list_items;
using text::list_items_append;
using text::list_items_joined;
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
        m.pim_neighbor_filter = list_items_joined(p, 5);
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
        if (imp < p.size()) list_items_append(p, imp + 1, mc.bsr_import);
        if (exp < p.size()) list_items_append(p, exp + 1, mc.bsr_export);
    } else if (what == "bootstrap-import" || what == "bootstrap-export") {
        mc.bsr = true;
        list_items_append(p, 4, what == "bootstrap-import" ? mc.bsr_import : mc.bsr_export);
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
    else if (what == "import") list_items_append(p, 3, mc.pim_import);
    else if (what == "dense-groups") list_items_append(p, 3, mc.dense_groups);
    else if (what == "spt-threshold" && word(p, 3) == "infinity")
        for (std::string_view policy : list_items(p, 4)) mc.spt_thresholds.push_back(McSptThreshold{std::string(policy), -2.0});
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
        m.igmp_access_group = list_items_joined(p, 5);
    } else if (item == "explicit-tracking") {
        m.igmp_explicit_tracking = true;
    }
    return nullptr;
}

/* "active-source-limit maximum N | threshold N" of MSDP, a group or a peer: `limit` takes the
 * maximum; a threshold is kept only where the model has one (`threshold` not null). */
const char *msdp_source_limit(Words p, std::size_t at, double &limit, double *threshold) {
    for (std::size_t i = at; i < p.size(); i += 2) {
        if (p[i] == "threshold" && threshold == nullptr)
            return "an MSDP peer's active-source threshold has no place in the model; not read";
        double *out = p[i] == "maximum" ? &limit : p[i] == "threshold" ? threshold : nullptr;
        if (out != nullptr && !real_arg(word(p, i + 1), *out)) return "bad limit";
    }
    return nullptr;
}

/* The group of that name, added at the end when missing. */
McMsdpGroup &msdp_group(McConfig &mc, std::string_view name) {
    for (McMsdpGroup &g : mc.msdp_groups)
        if (g.name == name) return g;
    mc.msdp_groups.emplace_back();
    mc.msdp_groups.back().name.assign(name);
    return mc.msdp_groups.back();
}

/* A statement of "protocols msdp group G ..." that is not about a peer. */
const char *junos_msdp_group(McConfig &mc, std::string_view name, Words p, std::size_t base) {
    std::string_view what = word(p, base);
    if (what == "mode") {
        if (word(p, base + 1) == "mesh-group") mc.msdp_mesh_groups.emplace_back(name);
        return nullptr;
    }
    McMsdpGroup &g = msdp_group(mc, name);
    if (what == "disable") g.shutdown = true;
    else if (what == "local-address") g.local.assign(word(p, base + 1));
    else if (what == "import") list_items_append(p, base + 1, g.import_policies);
    else if (what == "export") list_items_append(p, base + 1, g.export_policies);
    else if (what == "active-source-limit") return msdp_source_limit(p, base + 1, g.sa_limit, nullptr);
    return nullptr;
}

const char *junos_msdp(McConfig &mc, Words p) {
    mc.msdp = true;
    std::size_t base = 2;
    std::string group;
    if (word(p, 2) == "group") {
        if (word(p, 3).empty()) return "missing group name";
        group.assign(word(p, 3));
        base = 4;
        if (word(p, base) != "peer") return junos_msdp_group(mc, group, p, base);
    }
    std::string_view what = word(p, base);
    if (what == "disable") {
        mc.msdp_disabled = true;
    } else if (what == "local-address") {
        mc.msdp_local_address.assign(word(p, base + 1));
    } else if (what == "active-source-limit") {
        return msdp_source_limit(p, base + 1, mc.msdp_sa_limit, &mc.msdp_sa_threshold);
    } else if (what == "import" || what == "export") {
        list_items_append(p, base + 1, what == "import" ? mc.msdp_import : mc.msdp_export);
    } else if (what == "peer") {
        McMsdpPeer *peer = msdp_peer(mc, p, base + 1);
        if (!peer) return "missing peer";
        if (!group.empty()) peer->peer_group = group;
        std::string_view item = word(p, base + 2);
        if (item == "local-address") peer->local.assign(word(p, base + 3));
        else if (item == "import" || item == "export")
            list_items_append(p, base + 3, item == "import" ? peer->import_policies : peer->export_policies);
        else if (item == "disable") peer->shutdown = true;
        else if (item == "active-source-limit") return msdp_source_limit(p, base + 3, peer->sa_limit, nullptr);
    }
    return nullptr;
}

const char *junos_dvmrp(McConfig &mc, Words p) {
    mc.dvmrp = true;
    std::string_view what = word(p, 2);
    if (what == "disable") {
        mc.dvmrp_disabled = true;
    } else if (what == "import" || what == "export") {
        list_items_append(p, 3, what == "import" ? mc.dvmrp_import : mc.dvmrp_export);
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
        for (std::string_view range : list_items(p, 3)) {
            if (!group_prefix(range)) return "bad group range";
            mc.ssm.ranges.emplace_back(range);
        }
        mc.ssm_set = mc.pim = true;
    } else if (what == "scope-policy") {
        mc.scope_policy = list_items_joined(p, 3);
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
        for (std::string_view v : list_items(p, 5)) {
            if (item == "prefix" && !group_prefix(v)) return "bad scope prefix";
            if (item == "prefix") scope->ranges.emplace_back(v);
            else if (item == "interface") scope->interfaces.emplace_back(v);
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
