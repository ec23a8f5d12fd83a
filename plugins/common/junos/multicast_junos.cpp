/* The readers of JunOS multicast statement paths under "protocols pim | igmp | msdp | dvmrp" and
 * "routing-options multicast". A statement whose arguments cannot be read keeps nothing and says
 * why; one the model has no place for ("traceoptions", "bfd-liveness-detection", an MSDP peer's
 * key) is reported by its path; of a statement read up to a word the reader does not take, the
 * words from there on are reported. */
#include "common/ir/config_ir.h"
#include "common/ir/multicast_read.h"
#include "common/text/config_text.h"
#include "multicast/rtr_mc_codes.h"

namespace rtrcfg {
namespace {

using namespace mcread;

using text::list_items;
using text::list_items_joined;
using text::word;

/* The list "[ A B ]" (or one name) from p[from] on appended to `out`, the statement read; false
 * when it names nothing. */
bool store_list(Words p, std::size_t from, std::vector<std::string> &out) {
    const std::vector<std::string_view> items = list_items(p, from);
    for (std::string_view item : items) store_back(out, std::string(item));
    return !items.empty();
}

/* The words of "group-ranges P" at p[at] (a list or one prefix) into the groups; the index after
 * them into `next`; false when a range is no group prefix. */
bool junos_ranges(Words p, std::size_t at, McGroups &groups, std::size_t &next) {
    const std::vector<std::string_view> ranges = list_items(p, at + 1);
    for (std::string_view r : ranges)
        if (!group_prefix(r)) return false;
    for (std::string_view r : ranges) groups.ranges.emplace_back(r);
    next = p.size();
    return true;
}

/* "protocols pim interface X [SETTING]" */
Verdict junos_pim_interface(McConfig &mc, Words p) {
    if (p.size() < 4) return "missing interface";
    /* read into a copy: a setting not read leaves the interface as it was */
    McInterface m = mc.find_interface(p[3]) != nullptr ? *mc.find_interface(p[3]) : McInterface{};
    m.name.assign(p[3]);
    const std::string_view what = word(p, 4);
    std::size_t end = 6;
    if (what.empty()) {
        store(m.pim, true); /* PIM runs on the interface with its defaults */
        end = 4;
    } else if (what == "mode") {
        const std::string_view mode = word(p, 5);
        if (mode == "sparse" || mode == "bidirectional-sparse") store(m.pim_mode, RTR_MC_PIM_SPARSE);
        else if (mode == "dense") store(m.pim_mode, RTR_MC_PIM_DENSE);
        else if (mode == "sparse-dense" || mode == "bidirectional-sparse-dense") store(m.pim_mode, RTR_MC_PIM_SPARSE_DENSE);
        else return "bad mode";
    } else if (what == "priority") {
        if (!store_number(word(p, 5), 0, 4294967295LL, m.pim_priority))
            return number_not_stored(word(p, 5), 0, 4294967295LL, "bad priority");
    } else if (what == "hello-interval") {
        int32_t s = 0;
        if (!number(word(p, 5), 0, 255, s)) return "bad hello interval";
        store(m.pim_hello_ms, s * 1000);
    } else if (what == "version") {
        if (!store_number(word(p, 5), 1, 2, m.pim_version)) return "bad version";
    } else if (what == "neighbor-policy") {
        if (word(p, 5).empty()) return "missing policy";
        store(m.pim_neighbor_filter, list_items_joined(p, 5));
        end = p.size();
    } else if (what == "disable") {
        store(m.pim_mode, RTR_MC_PIM_DISABLED);
        end = 5;
    } else {
        return text::kNotModelled; /* BFD, join-prune timers, family settings and the like */
    }
    m.pim = true;
    mc.interface(p[3]) = std::move(m);
    return p.size() > end ? unread_from(end) : Verdict();
}

/* The static RP of that address, added at the end when missing. */
McStaticRp &static_rp(McConfig &mc, uint32_t address) {
    for (McStaticRp &e : mc.static_rps)
        if (e.address == address) return e;
    mc.static_rps.emplace_back();
    mc.static_rps.back().address = address;
    return mc.static_rps.back();
}

/* "protocols pim rp static address A [version N | override | group-ranges P]" */
Verdict junos_pim_static_rp(McConfig &mc, Words p) {
    if (word(p, 4) != "address") return p.size() > 4 ? Verdict(text::kNotModelled) : Verdict(); /* "static {" */
    uint32_t a = 0;
    if (!addr(word(p, 5), a)) return "bad RP address";
    const std::string_view what = word(p, 6);
    int32_t version = -1;
    McGroups groups;
    std::size_t end = 7;
    if (what == "version") {
        if (!number(word(p, 7), 1, 2, version)) return "bad version";
        end = 8;
    } else if (what == "group-ranges") {
        if (!junos_ranges(p, 6, groups, end)) return "bad group range";
    } else if (!what.empty() && what != "override") {
        return text::kNotModelled;
    } else if (what.empty()) {
        end = 6;
    }
    McStaticRp &rp = static_rp(mc, a);
    ledger::stored();
    if (version >= 0) store(rp.version, version);
    if (what == "override") store(rp.override_rp, true);
    for (std::string &r : groups.ranges) store_back(rp.groups.ranges, std::move(r));
    mc.pim = true;
    return p.size() > end ? unread_from(end) : Verdict();
}

/* "protocols pim rp local [family inet] address A | priority N | hold-time S | group-ranges P" */
Verdict junos_pim_local_rp(McConfig &mc, Words p) {
    std::size_t at = 4;
    if (word(p, at) == "family") {
        if (word(p, at + 1) != "inet") return "RP of an address family other than IPv4 not read";
        at += 2;
    }
    const std::string_view what = word(p, at);
    std::size_t end = at + 2;
    if (what.empty()) {
        store(mc.local_rp, true); /* "local {" */
        end = at;
    } else if (what == "address") {
        if (!addr(word(p, at + 1), mc.local_rp_address)) return "bad local RP address";
        ledger::stored();
    } else if (what == "priority") {
        if (!store_number(word(p, at + 1), 0, 255, mc.local_rp_priority)) return "bad priority";
    } else if (what == "hold-time") {
        if (!store_number(word(p, at + 1), 0, 65535, mc.local_rp_hold_time)) return "bad hold time";
    } else if (what == "group-ranges") {
        McGroups groups;
        if (!junos_ranges(p, at, groups, end)) return "bad group range";
        for (std::string &r : groups.ranges) store_back(mc.local_rp_groups.ranges, std::move(r));
    } else {
        return text::kNotModelled;
    }
    mc.local_rp = mc.pim = true;
    return p.size() > end ? unread_from(end) : Verdict();
}

/* "protocols pim rp bootstrap [family inet] priority N | import P | export P", "rp
 * bootstrap-priority N", "rp bootstrap-import P", "rp bootstrap-export P" */
Verdict junos_pim_bootstrap(McConfig &mc, Words p) {
    std::size_t at = 4;
    std::string_view what = word(p, 3);
    if (what == "bootstrap") {
        if (word(p, at) == "family") {
            if (word(p, at + 1) != "inet") return "bootstrap of an address family other than IPv4 not read";
            at += 2;
        }
        what = word(p, at++);
        if (what.empty()) {
            store(mc.bsr, true);
            mc.pim = true;
            return {};
        }
    } else {
        what.remove_prefix(std::string_view("bootstrap-").size());
    }
    if (what == "priority") {
        if (!store_number(word(p, at), 0, 255, mc.bsr_priority)) return "bad priority";
        if (p.size() > at + 1) return unread_from(at + 1);
    } else if (what == "import" || what == "export") {
        if (!store_list(p, at, what == "import" ? mc.bsr_import : mc.bsr_export)) return "missing policy";
    } else {
        return text::kNotModelled;
    }
    mc.bsr = mc.pim = true;
    return {};
}

/* "protocols pim rp auto-rp discovery | announce | mapping" */
Verdict junos_pim_auto_rp(McConfig &mc, Words p) {
    const std::string_view mode = word(p, 4);
    if (mode == "discovery") store(mc.autorp_discovery, true);
    else if (mode == "announce") store(mc.autorp_discovery, true), store(mc.autorp_announce, true);
    else if (mode == "mapping") store(mc.autorp_discovery, true), store(mc.mapping_agent, true);
    else return "bad auto-rp mode";
    mc.pim = true;
    return p.size() > 5 ? unread_from(5) : Verdict();
}

/* "protocols pim rp ..." */
Verdict junos_pim_rp(McConfig &mc, Words p) {
    const std::string_view what = word(p, 3);
    if (what == "static") return junos_pim_static_rp(mc, p);
    if (what == "local") return junos_pim_local_rp(mc, p);
    if (what == "bootstrap" || what == "bootstrap-priority" || what == "bootstrap-import" || what == "bootstrap-export")
        return junos_pim_bootstrap(mc, p);
    if (what == "auto-rp") return junos_pim_auto_rp(mc, p);
    return what.empty() ? Verdict() : Verdict(text::kNotModelled); /* "rp {", embedded RPs, dense groups of RPs ... */
}

/* Each protocol runs once a statement of its block is given, whatever the statement. */
Verdict junos_pim(McConfig &mc, Words p) {
    mc.pim = true;
    const std::string_view what = word(p, 2);
    if (what == "interface") return junos_pim_interface(mc, p);
    if (what == "rp") return junos_pim_rp(mc, p);
    if (what.empty()) {
        store(mc.pim, true); /* "pim;": PIM runs with its defaults */
        return {};
    }
    std::size_t end = 3;
    if (what == "disable") {
        store(mc.pim_disabled, true);
    } else if (what == "import" || what == "dense-groups") {
        if (!store_list(p, 3, what == "import" ? mc.pim_import : mc.dense_groups)) return "missing list";
        end = p.size();
    } else if (what == "spt-threshold") {
        if (word(p, 3) != "infinity" || word(p, 4).empty()) return text::kNotModelled;
        for (std::string_view policy : list_items(p, 4)) store_back(mc.spt_thresholds, McSptThreshold{std::string(policy), -2.0});
        end = p.size();
    } else if (what == "join-prune-timeout") {
        if (!store_number(word(p, 3), 0, 65535, mc.join_prune_interval)) return "bad timeout";
        end = 4;
    } else {
        return text::kNotModelled; /* traceoptions, BFD, join load balancing, graceful restart and the like */
    }
    mc.pim = true;
    return p.size() > end ? unread_from(end) : Verdict();
}

/* "protocols igmp interface X [SETTING]" */
Verdict junos_igmp_interface(McConfig &mc, Words p) {
    if (p.size() < 4) return "missing interface";
    McInterface m = mc.find_interface(p[3]) != nullptr ? *mc.find_interface(p[3]) : McInterface{};
    m.name.assign(p[3]);
    const std::string_view item = word(p, 4);
    std::size_t end = 6;
    if (item.empty()) {
        store(m.igmp, true); /* IGMP runs on the interface with its defaults */
        end = 4;
    } else if (item == "version") {
        if (!store_number(word(p, 5), 1, 3, m.igmp_version)) return "bad version";
    } else if (item == "static" && word(p, 5) == "group") {
        McIgmpGroup g;
        if (!addr(word(p, 6), g.group)) return "bad group address";
        end = 7;
        if (word(p, 7) == "source") {
            uint32_t s = 0;
            if (!addr(word(p, 8), s)) return "bad source address";
            g.sources.push_back(s);
            end = 9;
        }
        igmp_group_add(m.static_groups, std::move(g));
    } else if (item == "disable") {
        store(m.igmp_disabled, true);
        end = 5;
    } else if (item == "group-policy") {
        if (word(p, 5).empty()) return "missing policy";
        store(m.igmp_access_group, list_items_joined(p, 5));
        end = p.size();
    } else if (item == "explicit-tracking") {
        store(m.igmp_explicit_tracking, true);
        end = 5;
    } else {
        /* immediate leave of every group, group limits, SSM maps and the like */
        return text::kNotModelled;
    }
    m.igmp = true;
    mc.interface(p[3]) = std::move(m);
    return p.size() > end ? unread_from(end) : Verdict();
}

Verdict junos_igmp(McConfig &mc, Words p) {
    mc.igmp = true;
    const std::string_view what = word(p, 2);
    if (what == "interface") return junos_igmp_interface(mc, p);
    int32_t *timer = what == "query-interval"               ? &mc.igmp_query_interval
                     : what == "robust-count"               ? &mc.igmp_robustness
                     : what == "query-response-interval"    ? &mc.igmp_query_response
                     : what == "query-last-member-interval" ? &mc.igmp_last_member_interval
                                                            : nullptr;
    if (what.empty()) {
        store(mc.igmp, true);
        return {};
    }
    if (timer == nullptr) return text::kNotModelled; /* traceoptions, accounting and the like */
    const int64_t lo = timer == &mc.igmp_robustness ? 2 : 1;
    const int64_t hi = timer == &mc.igmp_robustness ? 10 : timer == &mc.igmp_last_member_interval ? 10000 : 1024;
    if (!store_number(word(p, 3), lo, hi, *timer)) return "bad value";
    mc.igmp = true;
    return p.size() > 4 ? unread_from(4) : Verdict();
}

/* "active-source-limit maximum N | threshold N" of MSDP, a group or a peer: `limit` takes the
 * maximum; a threshold is kept only where the model has one (`threshold` not null). */
Verdict msdp_source_limit(Words p, std::size_t at, double &limit, double *threshold) {
    if (p.size() <= at) return {}; /* "active-source-limit {" */
    for (std::size_t i = at; i < p.size(); i += 2) {
        if (p[i] == "threshold" && threshold == nullptr)
            return "an MSDP peer's active-source threshold has no place in the model; not read";
        if (p[i] != "maximum" && p[i] != "threshold") return i > at ? unread_from(i) : Verdict(text::kNotModelled);
    }
    for (std::size_t i = at; i < p.size(); i += 2)
        if (!store_real(word(p, i + 1), p[i] == "maximum" ? limit : *threshold)) return "bad limit";
    return {};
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
Verdict junos_msdp_group(McConfig &mc, std::string_view name, Words p, std::size_t base) {
    const std::string_view what = word(p, base);
    if (what.empty()) {
        msdp_group(mc, name);
        ledger::stored(); /* "group G {" with nothing else: a group of no settings */
        return {};
    }
    if (what == "mode") {
        if (word(p, base + 1) != "mesh-group") return text::kNotModelled;
        store_back(mc.msdp_mesh_groups, std::string(name));
        return p.size() > base + 2 ? unread_from(base + 2) : Verdict();
    }
    if (what == "active-source-limit") return msdp_source_limit(p, base + 1, msdp_group(mc, name).sa_limit, nullptr);
    std::size_t end = base + 2;
    if (what == "disable") {
        store(msdp_group(mc, name).shutdown, true);
        end = base + 1;
    } else if (what == "local-address") {
        if (word(p, base + 1).empty()) return "missing address";
        store(msdp_group(mc, name).local, std::string(p[base + 1]));
    } else if (what == "import" || what == "export") {
        McMsdpGroup &g = msdp_group(mc, name);
        if (!store_list(p, base + 1, what == "import" ? g.import_policies : g.export_policies)) return "missing policy";
        end = p.size();
    } else {
        return text::kNotModelled; /* traceoptions, hold times, keys and the like */
    }
    return p.size() > end ? unread_from(end) : Verdict();
}

/* "protocols msdp [group G] peer X [SETTING]" from the word after "peer". */
Verdict junos_msdp_peer(McConfig &mc, Words p, std::size_t base, const std::string &group) {
    McMsdpPeer *peer = msdp_peer(mc, p, base);
    if (!peer) return "missing peer";
    if (!group.empty()) store(peer->peer_group, group);
    const std::string_view item = word(p, base + 1);
    std::size_t end = base + 3;
    if (item.empty()) {
        ledger::stored(); /* the peer itself */
        end = base + 1;
    } else if (item == "local-address") {
        if (word(p, base + 2).empty()) return "missing address";
        store(peer->local, std::string(p[base + 2]));
    } else if (item == "import" || item == "export") {
        if (!store_list(p, base + 2, item == "import" ? peer->import_policies : peer->export_policies)) return "missing policy";
        end = p.size();
    } else if (item == "disable") {
        store(peer->shutdown, true);
        end = base + 2;
    } else if (item == "active-source-limit") {
        return msdp_source_limit(p, base + 2, peer->sa_limit, nullptr);
    } else {
        return text::kNotModelled; /* authentication keys, hold times, traceoptions and the like */
    }
    return p.size() > end ? unread_from(end) : Verdict();
}

Verdict junos_msdp(McConfig &mc, Words p) {
    mc.msdp = true;
    std::size_t base = 2;
    std::string group;
    if (word(p, 2) == "group") {
        if (word(p, 3).empty()) return "missing group name";
        group.assign(word(p, 3));
        base = 4;
        if (word(p, base) != "peer") return junos_msdp_group(mc, group, p, base);
    }
    const std::string_view what = word(p, base);
    if (what == "peer") return junos_msdp_peer(mc, p, base + 1, group);
    if (what == "active-source-limit") return msdp_source_limit(p, base + 1, mc.msdp_sa_limit, &mc.msdp_sa_threshold);
    std::size_t end = base + 2;
    if (what.empty()) {
        ledger::stored(); /* "msdp;": MSDP runs */
        return {};
    }
    if (what == "disable") {
        store(mc.msdp_disabled, true);
        end = base + 1;
    } else if (what == "local-address") {
        if (word(p, base + 1).empty()) return "missing address";
        store(mc.msdp_local_address, std::string(p[base + 1]));
    } else if (what == "import" || what == "export") {
        if (!store_list(p, base + 1, what == "import" ? mc.msdp_import : mc.msdp_export)) return "missing policy";
        end = p.size();
    } else {
        return text::kNotModelled; /* traceoptions, rib groups, data encapsulation and the like */
    }
    return p.size() > end ? unread_from(end) : Verdict();
}

Verdict junos_dvmrp(McConfig &mc, Words p) {
    mc.dvmrp = true;
    const std::string_view what = word(p, 2);
    std::size_t end = 3;
    if (what.empty()) {
        store(mc.dvmrp, true);
        return {};
    }
    if (what == "disable") {
        store(mc.dvmrp_disabled, true);
    } else if (what == "import" || what == "export") {
        if (!store_list(p, 3, what == "import" ? mc.dvmrp_import : mc.dvmrp_export)) return "missing policy";
        end = p.size();
    } else if (what == "interface") {
        if (p.size() < 4) return "missing interface";
        McInterface m = mc.find_interface(p[3]) != nullptr ? *mc.find_interface(p[3]) : McInterface{};
        m.name.assign(p[3]);
        const std::string_view item = word(p, 4);
        end = 6;
        if (item.empty()) {
            store(m.dvmrp, true);
            end = 4;
        } else if (item == "metric") {
            if (!store_number(word(p, 5), 1, 31, m.dvmrp_metric)) return "bad metric";
        } else if (item == "hold-time") {
            if (!store_number(word(p, 5), 1, 255, m.dvmrp_hold_time)) return "bad hold time";
        } else if (item == "mode") {
            if (word(p, 5) != "unicast-routing" && word(p, 5) != "forwarding") return "bad mode";
            store(m.dvmrp_mode, word(p, 5) == "unicast-routing" ? RTR_MC_DVMRP_UNICAST_ROUTING : RTR_MC_DVMRP_FORWARDING);
        } else if (item == "disable") {
            store(m.dvmrp_disabled, true);
            end = 5;
        } else {
            return text::kNotModelled;
        }
        m.dvmrp = true;
        mc.interface(p[3]) = std::move(m);
    } else {
        return text::kNotModelled; /* rib groups, traceoptions and the like */
    }
    mc.dvmrp = true;
    return p.size() > end ? unread_from(end) : Verdict();
}

/* "routing-options multicast ..." */
Verdict junos_routing_options(McConfig &mc, Words p) {
    const std::string_view what = word(p, 2);
    std::size_t end = p.size();
    if (what.empty()) {
        return {}; /* "multicast {" */
    } else if (what == "ssm-groups") {
        const std::vector<std::string_view> ranges = list_items(p, 3);
        if (ranges.empty()) return "missing group range";
        for (std::string_view range : ranges)
            if (!group_prefix(range)) return "bad group range";
        for (std::string_view range : ranges) store_back(mc.ssm.ranges, std::string(range));
        mc.ssm_set = mc.pim = true;
    } else if (what == "scope-policy") {
        if (word(p, 3).empty()) return "missing policy";
        store(mc.scope_policy, list_items_joined(p, 3));
    } else if (what == "scope") {
        /* scope NAME prefix P | interface I */
        const std::string_view item = word(p, 4);
        if (word(p, 3).empty()) return "missing scope name";
        if (item != "prefix" && item != "interface") return item.empty() ? Verdict() : unread_from(4);
        const std::vector<std::string_view> values = list_items(p, 5);
        for (std::string_view v : values)
            if (item == "prefix" && !group_prefix(v)) return "bad scope prefix";
        McScope *scope = nullptr;
        for (McScope &e : mc.scopes)
            if (e.name == word(p, 3)) scope = &e;
        if (!scope) {
            mc.scopes.emplace_back();
            scope = &mc.scopes.back();
            scope->name.assign(word(p, 3));
        }
        for (std::string_view v : values) store_back(item == "prefix" ? scope->ranges : scope->interfaces, std::string(v));
    } else {
        return text::kNotModelled; /* RPF check policies, SSM maps, forwarding cache and the like */
    }
    mc.routing = true;
    return p.size() > end ? unread_from(end) : Verdict();
}

} // namespace

Verdict mc_junos(McConfig &mc, Words p) {
    if (p.size() < 2) return {};
    if (p[0] == "routing-options") return p[1] == "multicast" ? junos_routing_options(mc, p) : Verdict();
    if (p[1] == "pim") return junos_pim(mc, p);
    if (p[1] == "igmp") return junos_igmp(mc, p);
    if (p[1] == "msdp") return junos_msdp(mc, p);
    if (p[1] == "dvmrp") return junos_dvmrp(mc, p);
    return {};
}

} // namespace rtrcfg
