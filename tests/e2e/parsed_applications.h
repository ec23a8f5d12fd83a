/* Where the lists of a configuration apply, read from its parsed form (plugins/common/ir) with the
 * names resolved as its device resolves them: each interface's packet filter of each direction
 * (IOS, NX-OS and IOS-XR access groups, the IOS-XR common list before the interface's own, JunOS
 * "filter input|output", ASA and PIX "access-group" with the global list after an interface's
 * own), each redistribution of an IOS-family routing process through its route map, each
 * process's own distribute lists, each BGP peer's filters of each direction (IOS route map,
 * prefix list, AS-path filter list and distribute list, a peer group's where the peer sets none;
 * JunOS import and export policy chains, the neighbour's, else its group's, else the
 * protocol's), each default route an OSPF process or BGP neighbour originates through a route
 * map, each JunOS interior protocol's export chain, and each class a traffic policy names
 * (nested class maps). A name the file does not define gives what the device does with it
 * (Undefined, and the route filters' rule at their decide()). The corpus check holds each
 * application's verdict through the chain against the saved model's through its saved
 * references. Nothing here is shared with the record builders or the writers. */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "parsed_verdicts.h"
#include "qos/rtr_qos_codes.h"
#include "support/class_verdicts.h"

namespace parsed_verdicts {

/* What a device does with a name an application gives that its file does not define: the
 * name takes every packet or route, takes none, or the device refuses the statement (JunOS
 * commits no such reference, an ASA takes no "access-group" of a list it lacks) and applies
 * nothing there. */
enum class Undefined { permit_all, deny_all, refused };

/* A verdict through a chain: "Permit" or "Deny" (what lets a packet or route through, whatever
 * the action's name), the line of the entry that decided (0: the chain's end or a name the file
 * does not define), and what decided it. */
struct ChainVerdict {
    std::string verdict;
    int line = 0;
    std::string by;
};

/* A list's action as a verdict: "Permit" for what lets the packet or route through. */
inline std::string verdict_of(const std::string &action) {
    static const char *const passes[] = {"Permit",
                                         "Accept",
                                         "Tunnel",
                                         "Encrypt",
                                         "Client Encrypt",
                                         "User Authentication",
                                         "Client Authentication",
                                         "Session Authentication"};
    for (const char *p : passes)
        if (action == p) return "Permit";
    return "Deny";
}

/* ---- packet filters applied to interfaces ---- */

struct PacketApplication {
    std::string what;      /* "interface Gi0/0 in", as the findings name it */
    std::string interface; /* the interface as the file names it */
    bool out = false;
    int line = 0;                          /* the statement that applies it (0: not recorded) */
    std::vector<int> lines;                /* each statement the chain is made of */
    std::vector<std::string> names;        /* the lists applied, in order */
    std::vector<const PacketList *> lists; /* each resolved; NULL: the file does not define it */
    Undefined undefined = Undefined::permit_all;
};

/* The device's verdict on the packet: the lists in order, the first entry of any that takes the
 * packet deciding; a name the file does not define takes every packet (permit_all) or is not
 * applied (refused); past the last list, the implicit deny, unless no list was applied at all. */
inline ChainVerdict decide(const PacketApplication &a, const Packet &p) {
    bool applied = false;
    for (std::size_t i = 0; i < a.lists.size(); ++i) {
        const PacketList *l = a.lists[i];
        if (l == nullptr) {
            if (a.undefined == Undefined::permit_all) return {"Permit", a.line, "undefined " + a.names[i]};
            if (a.undefined == Undefined::deny_all) return {"Deny", a.line, "undefined " + a.names[i]};
            continue;
        }
        applied = true;
        const auto [index, action] = decide(*l, p);
        if (index >= 0) {
            const auto &e = l->entries[static_cast<std::size_t>(index)];
            return {verdict_of(action), e.line, e.what + " (line " + std::to_string(e.line) + ")"};
        }
    }
    return {applied ? "Deny" : "Permit", 0, applied ? "the end of the chain" : "no list applied"};
}

/* The lists of the file by name (ScreenOS zone pairs and Check Point rule bases apply where they
 * are, as the list check judges them). */
inline std::map<std::string, const PacketList *> packet_lists_by_name(const std::vector<PacketList> &lists) {
    std::map<std::string, const PacketList *> out;
    for (const PacketList &l : lists) out.emplace(l.name, &l);
    return out;
}

/* The packet filters the interfaces of an IOS-family or JunOS file apply: IOS "ip access-group",
 * IOS-XR "ipv4 access-group [common C] L" (C before L), JunOS "family inet filter". IOS takes an
 * undefined list as no filter (every packet passes); JunOS commits no filter it lacks. */
inline std::vector<PacketApplication> interface_filters(const rtrcfg::DeviceConfig &c,
                                                        const std::map<std::string, const PacketList *> &lists) {
    std::vector<PacketApplication> out;
    const bool junos = c.syntax == rtrcfg::Syntax::junos_braces || c.syntax == rtrcfg::Syntax::junos_set;
    for (const rtrcfg::Interface &intf : c.interfaces)
        for (const rtrcfg::IntfProtocol &e : intf.protocol) {
            if (e.kind != rtrcfg::IntfProtoKind::access_group) continue;
            const rtrcfg::AccessGroup &g = e.form<rtrcfg::AccessGroup>();
            PacketApplication a;
            a.interface = intf.name;
            a.out = g.outbound;
            a.line = e.line;
            a.lines = {e.line};
            a.what = "interface " + intf.name + (g.outbound ? " out" : " in");
            a.undefined = junos ? Undefined::refused : Undefined::permit_all;
            a.names = {g.filter};
            for (const rtrcfg::AclChain &chain : c.acl_chains)
                if (chain.name == g.filter) a.names = chain.lists;
            for (const std::string &n : a.names) {
                const auto it = lists.find(n);
                a.lists.push_back(it == lists.end() ? nullptr : it->second);
            }
            out.push_back(std::move(a));
        }
    return out;
}

/* The access groups of an ASA, PIX or firewall module: each interface's inbound list, then the
 * global one ("access-group L global" applies after the interface's own), and its outbound list.
 * The device takes no access group of a list it lacks. `interface` is the interface's name (the
 * saved node's), from its firewall name. */
inline std::vector<PacketApplication> firewall_access_groups(const rtrcfg::DeviceConfig &c,
                                                             const std::map<std::string, const PacketList *> &lists) {
    std::map<std::string, std::string> by_nameif;
    for (const rtrcfg::PixInterfaceSetting &s : c.pix.interface_settings)
        if (s.nameif && s.interface < c.interfaces.size()) by_nameif[s.name] = c.interfaces[s.interface].name;
    const std::vector<rtrcfg::PixAccessGroup> &global = c.pix.global_groups;
    std::vector<PacketApplication> out;
    const auto add = [&](const std::string &nameif, bool outbound, std::vector<const rtrcfg::PixAccessGroup *> groups) {
        const auto it = by_nameif.find(nameif);
        if (it == by_nameif.end() || groups.empty()) return;
        PacketApplication a;
        a.interface = it->second;
        a.out = outbound;
        a.line = groups.front()->line;
        a.what = "interface " + it->second + " (" + nameif + ")" + (outbound ? " out" : " in");
        a.undefined = Undefined::refused;
        for (const rtrcfg::PixAccessGroup *g : groups) {
            a.names.push_back(g->list);
            a.lines.push_back(g->line);
            const auto l = lists.find(g->list);
            a.lists.push_back(l == lists.end() ? nullptr : l->second);
        }
        out.push_back(std::move(a));
    };
    std::set<std::pair<std::string, bool>> done;
    for (const rtrcfg::PixAccessGroup &g : c.pix.access_groups) {
        if (g.global || !done.insert({g.interface, g.out}).second) continue;
        /* a later "access-group" of the same interface and direction replaces an earlier one */
        const rtrcfg::PixAccessGroup *last = &g;
        for (const rtrcfg::PixAccessGroup &h : c.pix.access_groups)
            if (!h.global && h.interface == g.interface && h.out == g.out) last = &h;
        std::vector<const rtrcfg::PixAccessGroup *> chain{last};
        if (!g.out)
            for (const rtrcfg::PixAccessGroup &gl : global) chain.push_back(&gl);
        add(g.interface, g.out, chain);
    }
    /* the interfaces without an inbound list of their own take the global one alone */
    if (!global.empty())
        for (const auto &[nameif, name] : by_nameif)
            if (done.count({nameif, false}) == 0) {
                std::vector<const rtrcfg::PixAccessGroup *> chain;
                for (const rtrcfg::PixAccessGroup &gl : global) chain.push_back(&gl);
                add(nameif, false, chain);
            }
    return out;
}

/* The entries of every list of the application, for the probes' edges. */
inline PacketList packet_probe_list(const PacketApplication &a) {
    PacketList all;
    all.name = a.what;
    for (const PacketList *l : a.lists)
        if (l != nullptr) all.entries.insert(all.entries.end(), l->entries.begin(), l->entries.end());
    return all;
}

/* ---- route filters applied: redistribution, BGP peers, JunOS export chains ---- */

/* One filter a route application names, in the namespace of its kind. */
struct RouteFilter {
    enum class Kind { route_map, prefix_list, access_list, as_path };
    Kind kind = Kind::route_map;
    std::string name;
};

/* Where the saved model keeps an application. */
struct SavedRouteRef {
    enum class Kind { redistribution, bgp_peer, process_filter, default_origin };
    Kind kind = Kind::redistribution;
    std::string protocol;       /* the process applying it: "ospf", "eigrp", "rip", "isis", "bgp" */
    std::string process;        /* its number or tag ("" the only one) */
    std::string source;         /* redistribution: the saved source ("Static", "Directly Connected" ...) */
    std::string source_process; /* redistribution: the source's process tag or AS ("" none) */
    std::string peer;           /* bgp_peer, default_origin of a BGP neighbour: its address */
    bool out = false;           /* bgp_peer, process_filter: outbound */
};

struct RouteApplication {
    std::string what; /* "router ospf 1 redistribute static", "bgp neighbor 192.0.2.1 in" */
    int line = 0;
    std::vector<int> lines; /* each statement the application is made of */
    /* the route's own attributes the application fixes: the protocol it comes from, the peer it
     * comes from or goes to, the protocol it is sent into */
    Route base;
    /* chain (JunOS): the policies in order, the first that accepts or rejects deciding, else the
     * protocol's default; otherwise (IOS) every filter must permit */
    bool chain = false;
    std::vector<RouteFilter> filters;
    /* the protocol's default where no policy of a chain decides: protocols whose routes it
     * passes ("*" every route) */
    std::vector<std::string> default_passes;
    SavedRouteRef saved;
};

/* The route lists of a file by name, as applications resolve them: IOS route maps and JunOS
 * policies (one namespace: a file holds either), prefix lists, access lists, the names of the
 * AS-path lists. */
struct RouteNamespace {
    std::map<std::string, const RouteList *> maps;
    const PrefixLists *prefixes = nullptr;
    const RouteAcls *acls = nullptr;
    std::set<std::string> as_paths;
};

/* The AS-path lists an IOS-family file defines: each "ip as-path access-list N ..." line names N. */
inline std::set<std::string> as_path_lists(const rtrcfg::DeviceConfig &c) {
    std::set<std::string> out;
    for (const rtrcfg::KeptLine &l : c.policy_lines) {
        std::istringstream words(l.text);
        std::string ip, as_path, access_list, name;
        words >> ip >> as_path >> access_list >> name;
        if (ip == "ip" && as_path == "as-path" && access_list == "access-list" && !name.empty()) out.insert(name);
    }
    return out;
}

/* The default of a chain for the route: pass when the protocol's default passes its protocol. */
inline bool default_passes(const RouteApplication &a, const Route &r) {
    return std::any_of(a.default_passes.begin(), a.default_passes.end(),
                       [&r](const std::string &p) { return p == "*" || p == r.protocol; });
}

/* The device's verdict on the route through the application. A route map the file does not
 * define takes no route (IOS redistributes nothing through it, and a peer takes or sends nothing
 * through it); a prefix list, access list or AS-path list it does not define takes every route;
 * a JunOS policy it does not define is refused (JunOS commits none) and passed over. A defined
 * AS-path list is told by the route's `lists`: what it decides is its own. */
inline ChainVerdict decide(const RouteApplication &a, const RouteNamespace &ns, const Route &r) {
    if (a.chain) {
        for (const RouteFilter &f : a.filters) {
            const auto it = ns.maps.find(f.name);
            if (it == ns.maps.end()) continue;
            const auto [index, action] = decide(*it->second, r);
            if (action != "Permit" && action != "Deny") continue;
            const int line = index >= 0 ? it->second->entries[static_cast<std::size_t>(index)].line : 0;
            return {action, line,
                    f.name + (index >= 0 ? " " + it->second->entries[static_cast<std::size_t>(index)].what : " end")};
        }
        const bool pass = default_passes(a, r);
        return {pass ? "Permit" : "Deny", 0, "the protocol's default"};
    }
    for (const RouteFilter &f : a.filters) {
        ChainVerdict v{"Permit", a.line, f.name};
        switch (f.kind) {
        case RouteFilter::Kind::route_map: {
            const auto it = ns.maps.find(f.name);
            if (it == ns.maps.end()) {
                v = {"Deny", a.line, "undefined route map " + f.name};
                break;
            }
            const auto [index, action] = decide(*it->second, r);
            const int line = index >= 0 ? it->second->entries[static_cast<std::size_t>(index)].line : 0;
            v = {action == "Permit" ? "Permit" : "Deny", line, "route map " + f.name};
            break;
        }
        case RouteFilter::Kind::prefix_list: {
            const auto p = route_verdicts::prefix_of(r.prefix);
            if (!ns.prefixes->has(f.name) || !p) break;
            int index = -1;
            const bool permit = ns.prefixes->decide(f.name, *p, &index) == "Permit";
            v = {permit ? "Permit" : "Deny", ns.prefixes->line(f.name, index), "prefix list " + f.name};
            break;
        }
        case RouteFilter::Kind::access_list: {
            const auto p = route_verdicts::prefix_of(r.prefix);
            if (!ns.acls->has(f.name) || !p) break;
            bool plain = true;
            const bool permit = ns.acls->decide(f.name, p->value, mask_of_length(p->length), plain) == "Permit";
            v = {permit ? "Permit" : "Deny", 0, "access list " + f.name};
            break;
        }
        case RouteFilter::Kind::as_path: {
            if (ns.as_paths.count(f.name) == 0) break;
            const bool permit = std::find(r.lists.begin(), r.lists.end(), f.name) != r.lists.end();
            v = {permit ? "Permit" : "Deny", 0, "AS-path list " + f.name};
            break;
        }
        }
        if (v.verdict == "Deny") return v;
    }
    return {"Permit", 0, "every filter"};
}

/* The entries whose edges the probes of the application take. */
inline RouteList route_probe_list(const RouteApplication &a, const RouteNamespace &ns) {
    RouteList all;
    all.name = a.what;
    for (const RouteFilter &f : a.filters) {
        if (const auto it = ns.maps.find(f.name); f.kind == RouteFilter::Kind::route_map && it != ns.maps.end()) {
            all.entries.insert(all.entries.end(), it->second->entries.begin(), it->second->entries.end());
            continue;
        }
        RouteEntry e;
        e.action = "Permit";
        std::vector<Value> edges;
        if (f.kind == RouteFilter::Kind::prefix_list) edges = ns.prefixes->edges(f.name);
        else if (f.kind == RouteFilter::Kind::access_list) edges = ns.acls->edges(f.name);
        if (f.kind == RouteFilter::Kind::as_path)
            e.conds.push_back({RDim::lists, [](const Route &) { return true; }, {text(f.name), text("")}});
        else e.conds.push_back({RDim::prefix, [](const Route &) { return true; }, edges});
        all.entries.push_back(std::move(e));
    }
    return all;
}

/* The saved source of a redistribution from an IOS or JunOS source, by the model's column. */
inline std::string saved_source(rtrcfg::RedistSource s) {
    using S = rtrcfg::RedistSource;
    switch (s) {
    case S::connected:
        return "Directly Connected";
    case S::static_routes:
        return "Static";
    case S::rip:
        return "RIP";
    case S::bgp:
        return "BGP";
    case S::eigrp:
        return "EIGRP";
    case S::igrp:
        return "IGRP";
    case S::ospf:
        return "OSPF";
    case S::isis:
        return "IS-IS";
    default:
        return "";
    }
}

/* A source's protocol as route maps and policies name it ("match source-protocol", "from
 * protocol"): IOS and JunOS names. */
inline std::string source_protocol(rtrcfg::RedistSource s, bool junos) {
    using S = rtrcfg::RedistSource;
    switch (s) {
    case S::connected:
        return junos ? "direct" : "connected";
    case S::static_routes:
        return "static";
    case S::rip:
        return "rip";
    case S::bgp:
        return "bgp";
    case S::eigrp:
        return "eigrp";
    case S::igrp:
        return "igrp";
    case S::ospf:
        return "ospf";
    case S::isis:
        return "isis";
    default:
        return "";
    }
}

/* The route map of a "redistribute" statement ("" none); false for an IOS-XR route policy,
 * which no parsed list holds. */
inline bool redistribute_map(const rtrcfg::Redistribute &r, std::string &map) {
    map.clear();
    for (const rtrcfg::RedistOption &o : r.options)
        if (o.kind == rtrcfg::RedistOptionKind::route_map) {
            if (o.value == 1) return false;
            map = o.name;
        }
    return true;
}

/* Each IOS-family "redistribute SOURCE ... [route-map M]" of the main instance's OSPF, EIGRP,
 * RIP, IS-IS and BGP processes: the routes of the source through M (none: all of them). The last
 * statement of a source and process counts. IOS-XR route policies and VRF processes are not
 * applications this check reads. */
inline std::vector<RouteApplication> redistributions(const rtrcfg::DeviceConfig &c) {
    std::vector<RouteApplication> out;
    if (c.junos() || c.ios_xr) return out;
    const auto add = [&out](const rtrcfg::RoutingProcess &p, const rtrcfg::Redistribute &r, int line) {
        std::string map;
        const std::string source = saved_source(r.source);
        if (r.issue != nullptr || source.empty() || !redistribute_map(r, map)) return;
        RouteApplication a;
        a.base.protocol = source_protocol(r.source, false);
        a.saved.kind = SavedRouteRef::Kind::redistribution;
        a.saved.protocol = p.protocol;
        /* a named EIGRP process is kept by the AS of its family */
        const int32_t as = p.statements.as_number > 0 ? p.statements.as_number : p.statements.eigrp_family_as;
        a.saved.process = p.protocol == "bgp" ? "" : p.protocol == "eigrp" && as > 0 ? std::to_string(as) : p.id;
        a.saved.source = source;
        a.saved.source_process = !r.process_tag.empty() ? r.process_tag
                                 : r.process_number > 0 ? std::to_string(r.process_number)
                                                        : "";
        a.what = "router " + p.protocol + (p.id.empty() ? "" : " " + p.id) + " redistribute " + a.base.protocol +
                 (a.saved.source_process.empty() ? "" : " " + a.saved.source_process);
        a.line = line;
        a.lines = {line};
        if (!map.empty()) a.filters.push_back({RouteFilter::Kind::route_map, map});
        for (RouteApplication &earlier : out)
            if (earlier.what == a.what) {
                earlier = a;
                return;
            }
        out.push_back(std::move(a));
    };
    for (const rtrcfg::RoutingProcess &p : c.processes) {
        if (!p.vrf.empty() || p.multicast) continue; /* the unicast routes of the main instance */
        if (p.protocol == "bgp") {
            for (const rtrcfg::BgpProcessStatement &st : p.bgp.statements)
                if (st.kind == rtrcfg::BgpProcessKind::redistribute && st.vrf.empty() && st.af == 1 && st.af_type == 2)
                    add(p, st.redistribute, st.line);
            continue;
        }
        for (const rtrcfg::ProcStatement &st : p.statements.list)
            if (st.kind == rtrcfg::ProcKind::redistribute || st.kind == rtrcfg::ProcKind::redistribute_grp)
                add(p, st.redistribute, st.line);
    }
    return out;
}

/* Each IOS-family OSPF, EIGRP, IGRP and RIP process's own "distribute-list [prefix|route-map]
 * LIST in|out" (one that names no interface) of the main instance: the routes it learns, or all
 * it sends, through that access list, prefix list or route map (the statement's keyword read
 * from the process's statement of that line), every route where the file defines no such list.
 * The last statement of a direction counts. A "gateway" list (the routers routes come from) and
 * an access list whose entries name more than addresses are not applications this check reads. */
inline std::vector<RouteApplication> process_filters(const rtrcfg::DeviceConfig &c, const RouteNamespace &ns) {
    std::vector<RouteApplication> out;
    if (c.junos() || c.ios_xr) return out;
    for (const rtrcfg::RoutingProcess &p : c.processes) {
        if (!p.vrf.empty() || p.multicast ||
            (p.protocol != "ospf" && p.protocol != "eigrp" && p.protocol != "igrp" && p.protocol != "rip"))
            continue;
        const int32_t as = p.statements.as_number > 0 ? p.statements.as_number : p.statements.eigrp_family_as;
        for (const bool outbound : {false, true}) {
            const rtrcfg::ProcStatement *last = nullptr;
            for (const rtrcfg::ProcStatement &st : p.statements.list)
                if (st.kind == rtrcfg::ProcKind::distribute_list && st.reason == nullptr &&
                    st.form<rtrcfg::ProcFilterList>().out == outbound && st.form<rtrcfg::ProcFilterList>().interface.empty())
                    last = &st;
            if (last == nullptr) continue;
            std::string keyword;
            for (const rtrcfg::Setting &set : p.settings)
                if (set.line == last->line) keyword = set.args.substr(0, set.args.find(' '));
            const bool prefix = keyword == "prefix", map = keyword == "route-map";
            if (keyword == "gateway" || keyword == "route-policy" || (!prefix && !map && !ns.acls->plain(last->name))) continue;
            RouteApplication a;
            a.what = "router " + p.protocol + (p.id.empty() ? "" : " " + p.id) + " distribute-list " + (outbound ? "out" : "in");
            a.line = last->line;
            a.lines = {last->line};
            if (!outbound) a.base.protocol = p.protocol;
            a.filters.push_back({prefix ? RouteFilter::Kind::prefix_list
                                 : map  ? RouteFilter::Kind::route_map
                                        : RouteFilter::Kind::access_list,
                                 last->name});
            a.saved.kind = SavedRouteRef::Kind::process_filter;
            a.saved.protocol = p.protocol;
            a.saved.process = (p.protocol == "eigrp" || p.protocol == "igrp") && as > 0 ? std::to_string(as) : p.id;
            a.saved.out = outbound;
            out.push_back(std::move(a));
        }
    }
    return out;
}

/* The default routes an IOS-family file originates through a route map, of the main instance:
 * each OSPF and IS-IS process's "default-information originate [always] ... route-map M" (its
 * last statement counts) and each BGP neighbour's "default-originate route-map M" (its own, else its
 * peer group's). The routes of the routing table M takes are the condition: the default is
 * originated, or sent to the neighbour, while M takes one. "always" changes nothing here: with a
 * route map the router originates the default only while the map takes a route, and a map the
 * file does not define takes none. */
inline std::vector<RouteApplication> default_originations(const rtrcfg::DeviceConfig &c) {
    std::vector<RouteApplication> out;
    if (c.junos() || c.ios_xr) return out;
    const auto add = [&out](std::string what, const std::string &map, int line, SavedRouteRef saved) {
        RouteApplication a;
        a.what = std::move(what);
        a.line = line;
        a.lines = {line};
        a.filters.push_back({RouteFilter::Kind::route_map, map});
        saved.kind = SavedRouteRef::Kind::default_origin;
        a.saved = std::move(saved);
        out.push_back(std::move(a));
    };
    for (const rtrcfg::RoutingProcess &p : c.processes) {
        if (!p.vrf.empty()) continue;
        if (p.protocol == "ospf" || p.protocol == "isis") {
            const rtrcfg::ProcStatement *last = nullptr;
            for (const rtrcfg::ProcStatement &st : p.statements.list)
                if (st.kind == rtrcfg::ProcKind::default_originate || st.kind == rtrcfg::ProcKind::no_default_originate)
                    last = &st;
            if (last == nullptr || last->kind != rtrcfg::ProcKind::default_originate || last->name.empty() ||
                last->form<rtrcfg::ProcDefaultOriginate>().route_policy)
                continue;
            SavedRouteRef saved;
            saved.protocol = p.protocol;
            saved.process = p.id;
            add("router " + p.protocol + " " + p.id + " default-information originate", last->name, last->line, saved);
            continue;
        }
        if (p.protocol != "bgp") continue;
        std::map<std::string, const rtrcfg::Neighbor *> groups;
        for (const rtrcfg::Neighbor &n : p.neighbors)
            if (n.is_group) groups[n.peer] = &n;
        const auto originate = [](const rtrcfg::Neighbor &n) -> const rtrcfg::BgpPeerStatement * {
            const rtrcfg::BgpPeerStatement *found = nullptr;
            for (const rtrcfg::BgpPeerStatement &st : n.bgp.statements)
                if (st.kind == rtrcfg::BgpPeerKind::default_originate && st.af == 1 && st.af_type == 2 && !st.bad && !st.not_read)
                    found = &st;
            return found;
        };
        for (const rtrcfg::Neighbor &n : p.neighbors) {
            if (n.is_group || !n.is_address || !n.vrf.empty() || n.template_kind != 0) continue;
            const rtrcfg::BgpPeerStatement *st = originate(n);
            if (const auto g = groups.find(n.peer_group); st == nullptr && g != groups.end()) st = originate(*g->second);
            if (st == nullptr || st->name.empty()) continue;
            SavedRouteRef saved;
            saved.protocol = "bgp";
            saved.peer = n.peer;
            add("bgp neighbor " + n.peer + " default-originate", st->name, st->line, saved);
        }
    }
    return out;
}

/* The filters of one IOS BGP peer of a direction: its own of each kind, else its peer group's
 * (a kind the peer sets itself replaces the group's of that kind). */
inline std::vector<std::pair<RouteFilter, int>> ios_peer_filters(const rtrcfg::Neighbor &n, const rtrcfg::Neighbor *group,
                                                                 bool out) {
    using K = rtrcfg::BgpPeerKind;
    const std::pair<K, RouteFilter::Kind> kinds[] = {{K::policy, RouteFilter::Kind::route_map},
                                                     {K::prefix_list, RouteFilter::Kind::prefix_list},
                                                     {K::filter_list, RouteFilter::Kind::as_path},
                                                     {K::distribute_list, RouteFilter::Kind::access_list}};
    const auto last = [out](const rtrcfg::Neighbor &peer, K kind) -> const rtrcfg::BgpPeerStatement * {
        const rtrcfg::BgpPeerStatement *found = nullptr;
        for (const rtrcfg::BgpPeerStatement &st : peer.bgp.statements)
            if (st.kind == kind && st.inbound == !out && st.af == 1 && st.af_type == 2 && !st.bad && !st.not_read) found = &st;
        return found;
    };
    std::vector<std::pair<RouteFilter, int>> filters;
    for (const auto &[kind, filter] : kinds) {
        const rtrcfg::BgpPeerStatement *st = last(n, kind);
        if (st == nullptr && group != nullptr) st = last(*group, kind);
        if (st != nullptr) filters.push_back({RouteFilter{filter, st->name}, st->line});
    }
    return filters;
}

/* The policies of one JunOS BGP level (the protocol, a group, a neighbour) of a direction, in
 * order, each with its line: the "import"/"export" statements of the level are one list. JunOS
 * commits no chain naming a policy the file does not define (`defined`): of such a chain the
 * policies the file defines are taken, and a level left with none names no chain. */
inline std::vector<std::pair<std::string, int>> junos_level_policies(const rtrcfg::BgpPeer &level, bool out,
                                                                     const std::set<std::string> &defined) {
    std::vector<std::pair<std::string, int>> names;
    for (const rtrcfg::BgpPeerStatement &st : level.statements)
        if (st.kind == rtrcfg::BgpPeerKind::junos_policy && st.inbound == !out)
            for (const std::string &n : st.names)
                if (defined.count(n) != 0) names.push_back({n, st.line});
    return names;
}

/* Each BGP neighbour's filters of each direction, of the main instance. IOS: the route map,
 * prefix list, AS-path filter list and distribute list of the IPv4 unicast family (the peer
 * group's where the peer sets none of a kind), all of which must permit a route. JunOS: the
 * import and export chains of the neighbour, else of its group, else of the protocol (the most
 * specific level that names policies replaces the others), then the protocol's default: a
 * neighbour takes every route, and is sent the BGP routes only. A neighbour whose filters come
 * from templates, and the IOS-XR route policies, are not applications this check reads. */
inline std::vector<RouteApplication> bgp_peer_filters(const rtrcfg::DeviceConfig &c) {
    std::vector<RouteApplication> out;
    if (c.ios_xr) return out;
    for (const rtrcfg::RoutingProcess &p : c.processes) {
        if (p.protocol != "bgp" || !p.vrf.empty()) continue;
        std::map<std::string, const rtrcfg::Neighbor *> groups;
        for (const rtrcfg::Neighbor &n : p.neighbors)
            if (n.is_group) groups[n.peer] = &n;
        std::set<std::string> defined; /* the JunOS policies of the file */
        for (const rtrcfg::JunosPolicyLine &l : c.junos_policy)
            if (l.kind == rtrcfg::JunosPolicyLine::Kind::policy || l.kind == rtrcfg::JunosPolicyLine::Kind::policy_term)
                defined.insert(l.name);
        for (const rtrcfg::Neighbor &n : p.neighbors) {
            if (n.is_group || !n.is_address || !n.vrf.empty() || n.template_kind != 0) continue;
            if (std::any_of(n.bgp.statements.begin(), n.bgp.statements.end(),
                            [](const rtrcfg::BgpPeerStatement &st) { return st.kind == rtrcfg::BgpPeerKind::inherit_policy; }))
                continue;
            const auto g = groups.find(n.peer_group);
            const rtrcfg::Neighbor *group = g == groups.end() ? nullptr : g->second;
            for (const bool outbound : {false, true}) {
                RouteApplication a;
                a.what = "bgp neighbor " + n.peer + (outbound ? " out" : " in");
                a.saved.kind = SavedRouteRef::Kind::bgp_peer;
                a.saved.protocol = "bgp";
                a.saved.peer = n.peer;
                a.saved.out = outbound;
                if (outbound) {
                    a.base.to.neighbor = n.peer;
                    a.base.to.protocol = "bgp";
                } else {
                    a.base.protocol = "bgp";
                    a.base.neighbor = n.peer;
                }
                if (c.junos()) {
                    a.chain = true;
                    a.default_passes = {outbound ? "bgp" : "*"};
                    std::vector<std::pair<std::string, int>> names = junos_level_policies(n.bgp, outbound, defined);
                    if (names.empty() && group != nullptr) names = junos_level_policies(group->bgp, outbound, defined);
                    if (names.empty()) names = junos_level_policies(p.bgp.defaults, outbound, defined);
                    for (const auto &[name, line] : names) {
                        a.filters.push_back({RouteFilter::Kind::route_map, name});
                        a.lines.push_back(line);
                    }
                } else {
                    for (const auto &[filter, line] : ios_peer_filters(n, group, outbound)) {
                        a.filters.push_back(filter);
                        a.lines.push_back(line);
                    }
                }
                if (a.filters.empty()) continue;
                a.line = a.lines.front();
                out.push_back(std::move(a));
            }
        }
    }
    return out;
}

/* Each JunOS OSPF, IS-IS and RIP export chain of the main instance, one application per
 * protocol a route may come from (direct, static, BGP and the other interior ones): the
 * policies in order, then the protocol's default, which exports no route of another protocol.
 * RIP's group exports are not applications this check reads. */
inline std::vector<RouteApplication> junos_exports(const rtrcfg::DeviceConfig &c) {
    std::vector<RouteApplication> out;
    if (!c.junos()) return out;
    using S = rtrcfg::RedistSource;
    for (const rtrcfg::RoutingProcess &p : c.processes) {
        if ((p.protocol != "ospf" && p.protocol != "isis" && p.protocol != "rip") || !p.vrf.empty()) continue;
        std::vector<std::pair<std::string, int>> names;
        bool groups = false;
        for (const rtrcfg::ProcStatement &st : p.statements.list) {
            if (st.kind == rtrcfg::ProcKind::rip_interface_policy) groups = true;
            if (st.kind != rtrcfg::ProcKind::route_policies || !st.form<rtrcfg::ProcSwitch>().on) continue;
            for (const std::string &n : st.names) names.push_back({n, st.line});
        }
        if (names.empty() || groups) continue;
        for (const S source : {S::connected, S::static_routes, S::bgp, S::ospf, S::isis, S::rip}) {
            RouteApplication a;
            a.base.protocol = source_protocol(source, true);
            if (a.base.protocol == p.protocol) continue;
            a.base.to.protocol = p.protocol;
            a.chain = true;
            a.what = "protocols " + p.protocol + " export, routes of " + a.base.protocol;
            for (const auto &[name, line] : names) {
                a.filters.push_back({RouteFilter::Kind::route_map, name});
                a.lines.push_back(line);
            }
            a.line = a.lines.front();
            a.saved.kind = SavedRouteRef::Kind::redistribution;
            a.saved.protocol = p.protocol;
            a.saved.source = saved_source(source);
            out.push_back(std::move(a));
        }
    }
    return out;
}

/* ---- the classes a traffic policy names ---- */

/* One class map of the file: its mode and its criteria, in order. */
struct QosClass {
    bool all = true;
    std::vector<const rtrcfg::QosStatement *> criteria;
    int line = 0;
};

/* A policy map of the file and the classes it names, in order, each with its line. */
struct ClassApplication {
    std::string what; /* "policy-map NAME" */
    std::string policy;
    int line = 0;
    std::vector<std::pair<std::string, int>> classes;
};

/* The class maps and policy maps of an IOS-family file (the QoS statements in order: a class
 * map's criteria follow it, a policy's classes follow it). */
struct QosClasses {
    std::map<std::string, QosClass> classes;
    std::vector<ClassApplication> policies;
};

/* A criterion's code point: its number, or the standard DSCP name it gives ("ef", "af41",
 * "cs1", "default"); -1 for a name the check does not know (an alias the device defines). */
inline int point_value(const rtrcfg::QosCodePoint &p) { return p.name.empty() ? p.value : packet_verdicts::dscp_number(p.name); }

/* Whether the criteria of the class `name` (nested ones included) are all of the kinds the
 * check asks of a packet: DSCP, precedence, an access list, another class, CoS, QoS group,
 * protocol, "match any"; and read whole. */
inline bool class_judged(const QosClasses &q, const std::map<std::string, const PacketList *> &acls, const std::string &name,
                         int depth = 0) {
    const auto it = q.classes.find(name);
    if (it == q.classes.end() || depth > 8) return true; /* a class the file does not define matches nothing */
    for (const rtrcfg::QosStatement *s : it->second.criteria) {
        const rtrcfg::QosClassMatch &m = s->form<rtrcfg::QosClassMatch>();
        if (m.unread) return false;
        if (m.any) continue;
        for (const rtrcfg::QosCodePoint &p : s->points)
            if (point_value(p) < 0) return false;
        switch (m.type) {
        case RTR_QOS_MATCH_DSCP:
        case RTR_QOS_MATCH_PRECEDENCE:
        case RTR_QOS_MATCH_COS:
        case RTR_QOS_MATCH_QOS_GROUP:
        case RTR_QOS_MATCH_PROTOCOL:
            break;
        case RTR_QOS_MATCH_ACCESS_LIST: {
            const auto l = acls.find(s->name);
            if (l == acls.end() || !l->second->not_judged.empty() || l->second->kind != ListKind::extended) return false;
            break;
        }
        case RTR_QOS_MATCH_CLASS:
            if (!class_judged(q, acls, s->name, depth + 1)) return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

inline QosClasses qos_classes(const rtrcfg::DeviceConfig &c) {
    QosClasses q;
    if (c.junos()) return q;
    using K = rtrcfg::QosStatement::Kind;
    QosClass *open = nullptr;
    ClassApplication *policy = nullptr;
    for (const rtrcfg::QosStatement &s : c.qos) {
        switch (s.kind) {
        case K::class_map:
            open = &q.classes[s.name];
            open->all = s.form<rtrcfg::QosClassMap>().mode == rtrcfg::QosMatchMode::all;
            if (open->line == 0) open->line = s.line;
            policy = nullptr;
            break;
        case K::class_match:
            if (open != nullptr) open->criteria.push_back(&s);
            break;
        case K::policy_map:
            q.policies.push_back(ClassApplication{"policy-map " + s.name, s.name, s.line, {}});
            policy = &q.policies.back();
            open = nullptr;
            break;
        case K::policy_class:
            if (policy != nullptr) policy->classes.push_back({s.name, s.line});
            break;
        default:
            break;
        }
    }
    return q;
}

/* Whether the class `name` takes the packet on the device: all its criteria hold (match-all) or
 * one does (match-any); a class of no criterion takes every packet; an access list takes what it
 * permits; a class the file does not define takes none. */
inline bool class_takes(const QosClasses &q, const std::map<std::string, const PacketList *> &acls, const std::string &name,
                        const class_verdicts::Packet &p, int depth = 0) {
    const auto it = q.classes.find(name);
    if (it == q.classes.end() || depth > 8) return false;
    if (it->second.criteria.empty()) return true;
    bool all = true, any = false;
    for (const rtrcfg::QosStatement *s : it->second.criteria) {
        const rtrcfg::QosClassMatch &m = s->form<rtrcfg::QosClassMatch>();
        const auto in = [s](int v) {
            return std::any_of(s->points.begin(), s->points.end(),
                               [v](const rtrcfg::QosCodePoint &c) { return point_value(c) == v; });
        };
        bool hit = false;
        if (m.any) hit = true;
        else switch (m.type) {
            case RTR_QOS_MATCH_DSCP:
                hit = in(p.dscp);
                break;
            case RTR_QOS_MATCH_PRECEDENCE:
                hit = in(p.dscp >> 3);
                break;
            case RTR_QOS_MATCH_COS:
                hit = in(p.cos);
                break;
            case RTR_QOS_MATCH_QOS_GROUP:
                hit = p.qos_group == m.number;
                break;
            case RTR_QOS_MATCH_PROTOCOL:
                hit = p.protocol == s->name;
                break;
            case RTR_QOS_MATCH_ACCESS_LIST: {
                const auto l = acls.find(s->name);
                hit = l != acls.end() && decide(*l->second, p.ip).second == "Permit";
                break;
            }
            case RTR_QOS_MATCH_CLASS:
                hit = class_takes(q, acls, s->name, p, depth + 1);
                break;
            default:
                break;
            }
        if (m.negated) hit = !hit;
        all = all && hit;
        any = any || hit;
    }
    return it->second.all ? all : any;
}

/* The class of the policy that takes the packet on the device ("" none: it passes untouched),
 * and the line of its "class" statement. */
inline std::pair<std::string, int> policy_class(const QosClasses &q, const std::map<std::string, const PacketList *> &acls,
                                                const ClassApplication &a, const class_verdicts::Packet &p) {
    for (const auto &[name, line] : a.classes) {
        if (name == "class-default") return {name, line};
        if (q.classes.count(name) == 0) continue; /* the device takes no class it does not define */
        if (class_takes(q, acls, name, p)) return {name, line};
    }
    return {"", 0};
}

/* The packets the check asks of a policy: each criterion's values and their neighbours, each
 * access list's probes, over a packet that gives every field a criterion may ask about. */
inline std::vector<class_verdicts::Packet> class_probes(const QosClasses &q,
                                                        const std::map<std::string, const PacketList *> &acls,
                                                        const ClassApplication &a,
                                                        const std::function<std::vector<Packet>(const PacketList &)> &ip_probes) {
    class_verdicts::Packet base;
    base.dscp = 0;
    base.cos = 0;
    base.qos_group = 0;
    base.protocol = "other";
    base.ip = packet_default();
    std::vector<class_verdicts::Packet> out{base};
    std::set<std::string> seen_classes;
    std::function<void(const std::string &, int)> walk = [&](const std::string &name, int depth) {
        const auto it = q.classes.find(name);
        if (it == q.classes.end() || depth > 8 || !seen_classes.insert(name).second) return;
        for (const rtrcfg::QosStatement *s : it->second.criteria) {
            const rtrcfg::QosClassMatch &m = s->form<rtrcfg::QosClassMatch>();
            const auto each = [&](auto set) {
                for (const rtrcfg::QosCodePoint &c : s->points)
                    for (int v : {point_value(c), point_value(c) + 1, point_value(c) - 1})
                        if (v >= 0) {
                            class_verdicts::Packet p = base;
                            set(p, v);
                            out.push_back(p);
                        }
            };
            switch (m.type) {
            case RTR_QOS_MATCH_DSCP:
                each([](class_verdicts::Packet &p, int v) { p.dscp = v & 63; });
                break;
            case RTR_QOS_MATCH_PRECEDENCE:
                each([](class_verdicts::Packet &p, int v) { p.dscp = (v & 7) << 3; });
                break;
            case RTR_QOS_MATCH_COS:
                each([](class_verdicts::Packet &p, int v) { p.cos = v & 7; });
                break;
            case RTR_QOS_MATCH_QOS_GROUP:
                for (int v : {m.number, m.number + 1}) {
                    class_verdicts::Packet p = base;
                    p.qos_group = v;
                    out.push_back(p);
                }
                break;
            case RTR_QOS_MATCH_PROTOCOL: {
                class_verdicts::Packet p = base;
                p.protocol = s->name;
                out.push_back(p);
                break;
            }
            case RTR_QOS_MATCH_ACCESS_LIST:
                if (const auto l = acls.find(s->name); l != acls.end())
                    for (const Packet &ip : ip_probes(*l->second)) {
                        class_verdicts::Packet p = base;
                        p.ip = ip;
                        out.push_back(p);
                    }
                break;
            case RTR_QOS_MATCH_CLASS:
                walk(s->name, depth + 1);
                break;
            default:
                break;
            }
        }
    };
    for (const auto &[name, line] : a.classes) walk(name, 0);
    /* pairs of the values found, so that match-all classes meet packets holding two at once */
    const std::size_t single = out.size();
    for (std::size_t i = 1; i < single && out.size() < 4 * single + 64; ++i)
        for (std::size_t j = i + 1; j < single && j < i + 8; ++j) {
            class_verdicts::Packet p = out[i];
            const class_verdicts::Packet &o = out[j];
            if (o.dscp != base.dscp) p.dscp = o.dscp;
            if (o.cos != base.cos) p.cos = o.cos;
            if (o.qos_group != base.qos_group) p.qos_group = o.qos_group;
            if (o.protocol != base.protocol) p.protocol = o.protocol;
            if (o.ip.src != base.ip.src || o.ip.dst != base.ip.dst || o.ip.dport != base.ip.dport || o.ip.proto != base.ip.proto)
                p.ip = o.ip;
            out.push_back(p);
        }
    return out;
}

} // namespace parsed_verdicts
