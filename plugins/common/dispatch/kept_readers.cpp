/* Where every syntax starts the readers that type what its parse kept: the statements a parser
 * keeps whole (voice, QoS, management, policy lines), the settings it collects (routing
 * processes, access lists, prefix lists, switch ports) and the files read with a configuration.
 * Each list runs in the order the readers depend on one another. */
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "common/ir/config_ir.h"
#include "common/junos/nat_ipsec_junos.h"
#include "common/text/config_text.h"

namespace rtrcfg {

void read_ios_statements_before_kind(DeviceConfig &cfg, bool firewall) {
    vpn_ios_bgp_vrf_read(cfg); /* before the BGP reader, which reports what no reader took */
    bgp_read(cfg.processes, false);
    if (firewall) pix_read(cfg);
    else zone_firewall_read(cfg);
    if (!cfg.vpn.lines.empty()) vpn_ios_read(cfg);
    vpn_ios_circuits_check(cfg);
}

namespace {

/* The filter statements (access lists, object groups, prefix lists) and policy lines neither
 * reader took: statements of those families the model has no place for ("access-list NAME
 * extended ..." of an IOS router, JunOS "policy-options condition" ...), reported. */
void filter_lines_unread_report(DeviceConfig &cfg) {
    for (const Setting &s : cfg.filter_statements)
        if (ledger::unaccounted(s.line)) text::add_issue(cfg, s.key + " " + s.args, text::kNotModelled, s.line);
}
/* The interface statements kept in generic form that no reader took ("glbp", "ip proxy-arp",
 * "ip authentication", JunOS unit statements ...): the model has no place for them. */
void interface_settings_unread_report(DeviceConfig &cfg) {
    for (const Interface &intf : cfg.interfaces)
        for (const Setting &s : intf.settings)
            if (s.line > 0 && ledger::unaccounted(s.line)) text::add_issue(cfg, s.key, text::kNotModelled, s.line);
}
void policy_lines_unread_report(DeviceConfig &cfg) {
    for (const KeptLine &l : cfg.policy_lines)
        if (ledger::unaccounted(l.line)) text::add_issue(cfg, l.text, text::kNotModelled, l.line);
}

/* The properties of a route a "set" changes and a "match" tests, as bits. */
enum RouteProperty : unsigned {
    kMetric = 1u,
    kTag = 2u,
    kCommunity = 4u,
    kAsPath = 8u,
    kNextHop = 16u,
    kRouteType = 32u,
    kOrigin = 64u,
    kInterface = 128u,
};

unsigned set_changes(const RouteMapSet &s) {
    using K = RouteMapSet::Kind;
    switch (s.kind) {
    case K::metric:
    case K::eigrp_metric:
        return kMetric;
    case K::tag:
        return kTag;
    case K::community:
    case K::ext_community:
        return kCommunity;
    case K::as_path_prepend:
        return kAsPath;
    case K::next_hop:
    case K::default_next_hop:
        return kNextHop;
    case K::metric_type:
        return kRouteType;
    case K::origin:
        return kOrigin;
    case K::interface:
        return kInterface;
    default:
        return 0;
    }
}

unsigned match_tests(const RouteMapMatch &m) {
    using K = RouteMapMatch::Kind;
    switch (m.kind) {
    case K::metric:
        return kMetric;
    case K::tag:
        return kTag;
    case K::community:
        return kCommunity;
    case K::as_path:
    case K::as_path_length:
        return kAsPath;
    case K::next_hop:
    case K::next_hop_address:
        return kNextHop;
    case K::route_type:
    case K::external:
        return kRouteType;
    case K::origin:
        return kOrigin;
    case K::interface:
        return kInterface;
    default:
        return 0;
    }
}

constexpr const char *kContinueJump =
    "left out: the clause continues to a clause other than the next one, and the model's terms go on only to the next";
constexpr const char *kContinueSets =
    "left out: its sets (or those of the continuing clauses after it) change what it matches, so the routes it passes on "
    "could not be told apart at the end of the map";
constexpr const char *kContinueSetsLater =
    "left out: its sets change what a later clause matches, which the router tests on the route as it came; the routes "
    "it took meet the next clauses unchanged";

/* "continue [SEQ]" of the route maps' clauses, in the order the router evaluates them. A permit
 * clause that continues goes on to the next term after its sets; a route it took that no later
 * clause takes is permitted, as on the router (the route-map builder closes the map with a term
 * that takes it). The router applies a continuing clause's sets once the map is evaluated, so
 * every clause matches the route as it came; the model's terms apply them as they go. Left out,
 * reported: a clause that continues to a clause other than its next one; a clause whose own sets,
 * or the sets of the continuing clauses after it, change a property it matches on (the closing
 * term would no longer take what it passed on); and a clause whose sets change a property a
 * later clause matches on (that clause would see the route changed). A deny clause decides: its
 * continue goes nowhere. */
void route_map_continues_check(DeviceConfig &cfg) {
    for (const std::vector<std::size_t> &map : route_maps_in_sequence(cfg.route_maps)) {
        for (std::size_t i = 0; i < map.size(); ++i) {
            RouteMapClause &c = cfg.route_maps[map[i]];
            if (!c.continues || c.left_out) continue;
            if (c.deny) {
                text::add_issue(cfg, "continue", "not read: a deny clause decides, so the route goes on to no clause",
                                c.continue_line);
                continue;
            }
            if (c.continue_to < 0 || (i + 1 < map.size() && route_map_sequence(cfg.route_maps[map[i + 1]]) == c.continue_to))
                continue;
            text::add_issue(cfg, "continue", kContinueJump, c.continue_line);
            c.left_out = true;
            c.left_out_line = c.continue_line;
            c.left_out_why = kContinueJump;
        }
        unsigned after = 0; /* what the kept continuing clauses after this one change */
        unsigned later = 0; /* what the kept clauses after this one match on */
        for (std::size_t i = map.size(); i-- > 0;) {
            RouteMapClause &c = cfg.route_maps[map[i]];
            if (c.left_out) continue;
            unsigned own = 0, tests = 0;
            for (const RouteMapMatch &m : c.matches) tests |= match_tests(m);
            if (!c.continues || c.deny) {
                later |= tests;
                continue;
            }
            for (const RouteMapSet &s : c.sets) own |= set_changes(s);
            const bool self = ((own | after) & tests) != 0;
            if (!self && (own & later) == 0) {
                after |= own;
                later |= tests;
                continue;
            }
            c.left_out = true;
            c.left_out_line = c.line;
            c.left_out_why = self ? kContinueSets : kContinueSetsLater;
        }
    }
}

/* The words a report gives for a name the router holds both as an access list and as a prefix
 * list, which the model's filter and next-hop cells name by the name alone. */
std::string shared_name_words(const std::string &name) {
    return "the file defines both an access list and a prefix list " + name + ", and the model names the list by its name alone";
}

/* The first of `names` the router holds both as an access list and as a prefix list ("" none). */
std::string shared_list_name(const RouteMapListNames &lists, const std::vector<std::string> &names) {
    for (const std::string &n : names)
        if (lists.access_list(n) && lists.prefix_list(n)) return n;
    return std::string();
}

/* "match ip next-hop [prefix-list] NAME" naming a list the router holds as an access list and as
 * a prefix list alike: the model's next-hop row names the list by its name alone (a clause's
 * address rows tell the kinds apart, its next-hop rows do not), so the clause is left out,
 * reported, rather than written to match through the other list. */
void route_map_shared_names_settle(DeviceConfig &cfg) {
    const RouteMapListNames names(cfg);
    for (RouteMapClause &c : cfg.route_maps) {
        if (c.left_out) continue;
        for (const RouteMapMatch &m : c.matches) {
            if (m.kind != RouteMapMatch::Kind::next_hop) continue;
            const std::string shared = shared_list_name(names, m.names);
            if (shared.empty()) continue;
            std::string words = "match ip next-hop";
            if (m.prefix_lists) words += " prefix-list";
            for (const std::string &n : m.names) words.append(" ").append(n);
            text::add_issue(cfg, "match ip next-hop",
                            std::string(kConditionLeftOut) + " (" + words + "): " + shared_name_words(shared), m.line);
            c.left_out = true;
            c.left_out_line = m.line;
            break;
        }
    }
}

/* "match ip address|next-hop [prefix-list] NAME..." naming lists the router does not hold: the
 * router passes over such a name, and a match left with none takes every route (the route-map
 * builder writes the names it holds, or no match). The clause's matches of one kind are one
 * match, written on several lines or on one: a name another line gives that the router holds
 * still decides. */
void route_map_undefined_lists_report(DeviceConfig &cfg) {
    const RouteMapListNames names(cfg);
    for (const RouteMapClause &c : cfg.route_maps) {
        if (c.left_out) continue;
        for (const RouteMapMatch &m : c.matches) {
            if (!RouteMapListNames::names_lists(m)) continue;
            std::size_t total = 0;
            for (const std::string &n : m.names) total += names.holds(m, n) ? 0 : 1;
            if (total == 0) continue;
            bool others_held = total < m.names.size();
            for (const RouteMapMatch &o : c.matches)
                if (&o != &m && o.kind == m.kind && o.prefix_lists == m.prefix_lists)
                    for (const std::string &n : o.names) others_held = others_held || names.holds(o, n);
            /* one report per line that gave missing names (a match the clause's later lines added to) */
            std::vector<int32_t> lines;
            for (std::size_t i = 0; i < m.names.size(); ++i)
                if (!names.holds(m, m.names[i]) && std::find(lines.begin(), lines.end(), m.name_line(i)) == lines.end())
                    lines.push_back(m.name_line(i));
            for (const int32_t line : lines) {
                std::string missing;
                std::size_t count = 0;
                for (std::size_t i = 0; i < m.names.size(); ++i)
                    if (m.name_line(i) == line && !names.holds(m, m.names[i]))
                        missing.append(count++ == 0 ? "" : " ").append(m.names[i]);
                std::string why = std::string(m.prefix_lists ? "prefix list" : "access list") + (count > 1 ? "s " : " ") +
                                  missing + " not read: the file does not define " + (count > 1 ? "them" : "it") +
                                  ", and the router passes over ";
                if (others_held) why += count > 1 ? "them and matches the others" : "it and matches the others";
                else if (m.kind == RouteMapMatch::Kind::next_hop)
                    why += "the match, so the clause takes routes whatever their next hop";
                else why += "the match, so the clause takes routes whatever their address";
                text::add_issue(cfg, m.kind == RouteMapMatch::Kind::next_hop ? "match ip next-hop" : "match ip address", why,
                                line);
            }
        }
    }
}

/* How a report names a neighbour's filter of a list: its statement's keyword, the list's kind,
 * the filter the neighbour keeps none of. */
struct PeerListKind {
    const char *keyword, *list, *filter;
};

/* The neighbour statements that filter through a list; NULL for any other. */
const PeerListKind *peer_list_kind(BgpPeerKind kind) {
    static constexpr PeerListKind prefix{"prefix-list", "prefix list", "prefix list"};
    static constexpr PeerListKind access{"distribute-list", "access list", "distribute list"};
    static constexpr PeerListKind path{"filter-list", "AS-path list", "AS-path filter"};
    switch (kind) {
    case BgpPeerKind::prefix_list:
        return &prefix;
    case BgpPeerKind::distribute_list:
        return &access;
    case BgpPeerKind::filter_list:
        return &path;
    default:
        return nullptr;
    }
}

/* The AS-path lists the file defines: every "ip as-path access-list N ..." names N, read or not
 * (a line that cannot be read is reported for itself). */
std::unordered_set<std::string> as_path_lists_defined(const DeviceConfig &cfg) {
    std::unordered_set<std::string> names;
    std::vector<std::string_view> w;
    for (const KeptLine &l : cfg.policy_lines) {
        text::split_words(l.text, w);
        if (w.size() >= 4 && text::iequals(w[0], "ip") && text::iequals(w[1], "as-path") && text::iequals(w[2], "access-list"))
            names.emplace(w[3]);
    }
    return names;
}

/* The route maps statements name that the file does not define: "redistribute ... route-map R",
 * a process's "distribute-list route-map R in|out", a BGP neighbour's (or group's, or template's)
 * "route-map R in|out" and "default-originate route-map R", and "default-information originate
 * [always] ... route-map R". The router takes no route through a route map it does not hold: it
 * redistributes none, installs or sends none through the distribute list, takes none from or
 * gives none to the neighbour, and originates no default route (the map is the condition the
 * default must meet, "always" or not: with a route map the router originates the default only
 * when the map takes a route, and one it does not hold takes none). Each reference is reported,
 * and the map noted for the builder, which makes it a route map with no clause (its implicit deny
 * takes every route). A neighbour's "prefix-list P", "distribute-list A" or "filter-list N"
 * (in|out) naming a prefix list, access list or AS-path list the router does not hold filters
 * nothing: the statement is marked unheld, so that the neighbour keeps no filter of that kind
 * and direction (its own replaces its peer group's), reported. IOS-XR route policies are settled
 * by route_policy_references_undefined. */
void route_map_references_undefined(DeviceConfig &cfg) {
    if (cfg.ios_xr) return;
    std::unordered_set<std::string> defined;
    for (const RouteMapClause &c : cfg.route_maps) defined.insert(c.name);
    const RouteMapListNames lists(cfg);
    const std::unordered_set<std::string> as_paths = as_path_lists_defined(cfg);
    const auto check = [&](const std::string &name, const char *statement, const char *what, int32_t line) {
        if (name.empty() || defined.contains(name)) return;
        text::add_issue(cfg, statement,
                        "route map " + name + " not read: the file does not define it, and the router " + what +
                            " through it: saved with no clause, denying every route",
                        line);
        if (std::find(cfg.undefined_route_maps.begin(), cfg.undefined_route_maps.end(), name) == cfg.undefined_route_maps.end())
            cfg.undefined_route_maps.push_back(name);
    };
    const auto redistribution = [&](const Redistribute &r, int32_t line) {
        for (const RedistOption &o : r.options)
            if (o.kind == RedistOptionKind::route_map && o.value != 1) /* 1: an IOS-XR route policy */
                check(o.name, "redistribute", "redistributes no route", line);
    };
    const auto peers = [&](std::vector<Neighbor> &neighbors) {
        for (Neighbor &n : neighbors) {
            for (const BgpPeerStatement &st : n.bgp.statements)
                if (st.kind == BgpPeerKind::policy && st.what != "route-policy") /* IOS-XR: settled apart */
                    check(st.name, "neighbor route-map",
                          st.inbound ? "takes no route from the neighbour" : "sends no route to the neighbour", st.line);
                else if (st.kind == BgpPeerKind::default_originate)
                    check(st.name, "neighbor default-originate", "sends the neighbour no default route", st.line);
            for (BgpPeerStatement &st : n.bgp.statements) {
                if (st.af != 1 || st.bad || st.not_read) continue;
                const PeerListKind *kind = peer_list_kind(st.kind);
                if (kind == nullptr || (st.kind == BgpPeerKind::prefix_list   ? lists.prefix_list(st.name)
                                        : st.kind == BgpPeerKind::filter_list ? as_paths.contains(st.name)
                                                                              : lists.access_list(st.name)))
                    continue;
                st.unheld = true;
                text::add_issue(cfg, std::string("neighbor ") + kind->keyword,
                                std::string(kind->list) + " " + st.name +
                                    " not read: the file does not define it, and the router passes every route through it: "
                                    "the neighbour keeps no " +
                                    (st.inbound ? "inbound " : "outbound ") + kind->filter +
                                    (n.peer_group.empty() || n.is_group ? "" : ", nor its peer group's"),
                                st.line);
            }
        }
    };
    for (RoutingProcess &p : cfg.processes) {
        for (const ProcStatement &st : p.statements.list) {
            redistribution(st.redistribute, st.line);
            if (st.kind == ProcKind::default_originate && !st.form<ProcDefaultOriginate>().route_policy)
                check(st.name, "default-information originate",
                      st.form<ProcDefaultOriginate>().always ? "originates no default route, \"always\" or not,"
                                                             : "originates no default route",
                      st.line);
            if ((st.kind == ProcKind::distribute_list || st.kind == ProcKind::distribute_source) &&
                st.form<ProcFilterList>().list == ProcListKind::route_map)
                check(st.name, "distribute-list", st.form<ProcFilterList>().out ? "sends no route" : "takes no route it learns",
                      st.line);
        }
        for (const BgpProcessStatement &st : p.bgp.statements) redistribution(st.redistribute, st.line);
        peers(p.neighbors);
        peers(p.bgp_groups);
    }
}

/* The name of the IOS-XR route policy a "redistribute" statement attaches ("" none). */
std::string redistribute_route_policy(const Redistribute &r) {
    for (const RedistOption &o : r.options)
        if (o.kind == RedistOptionKind::route_map && o.value == 1) return o.name;
    return std::string();
}

/* IOS-XR statements attaching a route policy the file does not define: a BGP neighbour's (or
 * neighbour group's) "route-policy P in|out", a RIP interface's "route-policy P in|out",
 * "redistribute ... route-policy P", "aggregate-address ... route-policy P" and
 * "default-information originate ... route-policy P" (the words name a route policy: a file need
 * hold no other IOS-XR form). The router refuses to commit an attach point naming a policy it
 * does not hold, so the statement is not on the device: it is left out, reported with what the
 * device does without it. */
void route_policy_references_undefined(DeviceConfig &cfg) {
    std::unordered_set<std::string> defined;
    for (const PolicyListStatement &st : cfg.policy_lists)
        if (st.kind == PolicyListStatement::Kind::route_policy) defined.insert(st.name);
    const auto refused = [&](const std::string &name, std::string_view statement, std::string_view without, int32_t line) {
        if (name.empty() || defined.contains(name)) return false;
        text::add_issue(cfg, statement,
                        "left out: route policy " + name +
                            " is not defined in the file, and the router commits no statement attaching it, so " +
                            std::string(without),
                        line);
        return true;
    };
    for (RoutingProcess &p : cfg.processes) {
        std::erase_if(p.statements.list, [&](const ProcStatement &st) {
            if (st.kind == ProcKind::default_originate && st.form<ProcDefaultOriginate>().route_policy)
                return refused(st.name, "default-information originate", "the process originates no default route", st.line);
            return st.kind == ProcKind::redistribute && refused(redistribute_route_policy(st.redistribute), "redistribute",
                                                                "the process redistributes nothing here", st.line);
        });
        std::erase_if(p.bgp.statements, [&](const BgpProcessStatement &st) {
            if (st.kind == BgpProcessKind::aggregate)
                return refused(st.name, "aggregate-address", "the process makes no such aggregate", st.line);
            return st.kind == BgpProcessKind::redistribute && refused(redistribute_route_policy(st.redistribute), "redistribute",
                                                                      "the process redistributes nothing here", st.line);
        });
        for (ProcessInterface &pi : p.interfaces)
            std::erase_if(pi.protocol, [&](const IntfProtocol &e) {
                if (e.kind != IntfProtoKind::rip_policy) return false;
                const RipPolicy &policy = e.form<RipPolicy>();
                return refused(policy.policy, "route-policy",
                               std::string("the RIP interface ") + pi.name + " keeps no " +
                                   (policy.outbound ? "outbound" : "inbound") + " policy",
                               e.line);
            });
        for (std::vector<Neighbor> *peers : {&p.neighbors, &p.bgp_groups})
            for (Neighbor &n : *peers)
                std::erase_if(n.bgp.statements, [&](const BgpPeerStatement &st) {
                    return st.kind == BgpPeerKind::policy && st.what == "route-policy" &&
                           refused(st.name, "neighbor route-policy",
                                   st.inbound ? "the neighbour keeps no inbound policy"
                                              : "the neighbour keeps no outbound policy",
                                   st.line);
                });
    }
}

/* A VRF's import or export map (IOS "import|export map M", IOS-XR "import|export route-policy P")
 * naming what the file does not define. An IOS route map the router does not hold takes no route,
 * so the map is saved with no clause (its implicit deny takes every route: the VRF imports, or
 * exports, none through it), as a redistribution's is; IOS-XR commits no attach point naming a
 * route policy it does not hold, so the statement is left out. Each is reported at its line. */
void vrf_maps_undefined_settle(DeviceConfig &cfg) {
    std::unordered_set<std::string> maps, policies;
    for (const RouteMapClause &c : cfg.route_maps) maps.insert(c.name);
    for (const PolicyListStatement &st : cfg.policy_lists)
        if (st.kind == PolicyListStatement::Kind::route_policy) policies.insert(st.name);
    for (VpnInstance &vrf : cfg.vpn.instances)
        for (const bool import : {true, false}) {
            std::vector<std::string> &names = import ? vrf.import_policies : vrf.export_policies;
            const int32_t line = import ? vrf.import_line : vrf.export_line;
            const char *statement = import ? "import" : "export";
            std::erase_if(names, [&](const std::string &name) {
                if (vrf.route_policies) {
                    if (policies.contains(name)) return false;
                    text::add_issue(cfg, std::string(statement) + " route-policy",
                                    "left out: route policy " + name +
                                        " is not defined in the file, and the router commits no statement attaching it, so "
                                        "the VRF " +
                                        vrf.name + " keeps no " + statement + " policy",
                                    line);
                    return true;
                }
                if (maps.contains(name)) return false;
                text::add_issue(cfg, std::string(statement) + " map",
                                "route map " + name + " not read: the file does not define it, and the router " +
                                    (import ? "imports" : "exports") + " no route of the VRF " + vrf.name +
                                    " through it: saved with no clause, denying every route",
                                line);
                if (std::find(cfg.undefined_route_maps.begin(), cfg.undefined_route_maps.end(), name) ==
                    cfg.undefined_route_maps.end())
                    cfg.undefined_route_maps.push_back(name);
                return false;
            });
        }
}

/* The policy an IOS-XR eBGP neighbour's direction is saved with where it names none: no route
 * policy can hold the name (policy names hold no parentheses), and it is made a route map with no
 * clause, which denies every route. */
constexpr const char *kXrEbgpNoPolicy = "(ebgp-default-deny)";
/* A BGP statement's family: IPv4 unicast. */
constexpr int32_t kBgpIpv4 = 1;
constexpr int32_t kBgpUnicast = 2;

/* IOS-XR exchanges no route with an external BGP neighbour in a direction of the IPv4 unicast
 * family it names no route policy for (RFC 8212: an eBGP session needs a policy each way), its
 * own, its neighbour group's (or a group that group uses) or an af-group's. Such a direction is
 * saved with a policy that denies every route, reported (a policy the file does not define was
 * left out before: the direction then names none). An internal neighbour, one of the router's
 * confederation, one whose AS the file does not give and a file with "bgp unsafe-ebgp-policy"
 * are left as they are. */
void xr_ebgp_policies_settle(DeviceConfig &cfg) {
    if (!cfg.ios_xr) return;
    bool used = false;
    for (RoutingProcess &p : cfg.processes) {
        if (p.protocol != "bgp" || p.bgp.as_number <= 0) continue;
        if (std::any_of(p.settings.begin(), p.settings.end(),
                        [](const Setting &s) { return s.key == "bgp" && s.args.starts_with("unsafe-ebgp-policy"); }))
            continue;
        /* a member AS of the router's confederation is left alone: conservatively, as internal */
        std::unordered_set<std::string> confederation;
        for (const BgpProcessStatement &st : p.bgp.statements)
            if (st.kind == BgpProcessKind::confederation_peers && !st.no) confederation.insert(st.names.begin(), st.names.end());
        std::unordered_map<std::string, const Neighbor *> groups;
        for (const Neighbor &n : p.neighbors)
            if (n.is_group) groups.emplace(n.vrf + '\t' + n.peer, &n);
        /* the neighbour and the groups it uses, nearest first (eight deep) */
        const auto chain = [&](const Neighbor &n) {
            std::vector<const Neighbor *> out{&n};
            while (out.size() < 8 && !out.back()->peer_group.empty()) {
                auto it = groups.find(n.vrf + '\t' + out.back()->peer_group);
                if (it == groups.end()) it = groups.find('\t' + out.back()->peer_group);
                if (it == groups.end() || std::find(out.begin(), out.end(), it->second) != out.end()) break;
                out.push_back(it->second);
            }
            return out;
        };
        const auto unicast = [](const BgpPeerStatement &st) {
            return st.af == kBgpIpv4 && st.af_type == kBgpUnicast && !st.bad && !st.not_read;
        };
        for (Neighbor &n : p.neighbors) {
            if (n.is_group || !n.is_address) continue; /* a template or group is named, never addressed */
            const std::vector<const Neighbor *> levels = chain(n);
            int32_t remote_as = -1;
            const BgpPeerStatement *family = nullptr;
            bool policy[2] = {false, false}; /* out, in */
            for (const Neighbor *level : levels) {
                if (remote_as <= 0) remote_as = level->bgp.remote_as;
                for (const BgpPeerStatement &st : level->bgp.statements) {
                    if (!unicast(st)) continue;
                    if (st.kind == BgpPeerKind::activate && family == nullptr) family = &st;
                    if (st.kind == BgpPeerKind::policy) policy[st.inbound ? 1 : 0] = true;
                }
            }
            if (remote_as <= 0 || remote_as == p.bgp.as_number || confederation.contains(std::to_string(remote_as)) ||
                family == nullptr)
                continue;
            const int32_t line = family->line;
            for (const bool inbound : {true, false}) {
                if (policy[inbound ? 1 : 0]) continue;
                BgpPeerStatement st;
                st.kind = BgpPeerKind::policy;
                st.family_entry = st.in_family = true;
                st.inbound = inbound;
                st.name = kXrEbgpNoPolicy;
                st.what = "route-policy";
                st.line = line;
                n.bgp.statements.push_back(std::move(st));
                used = true;
                text::add_issue(cfg, "neighbor " + n.peer + " address-family ipv4 unicast",
                                std::string("no ") +
                                    (inbound ? "inbound route policy, so IOS-XR takes no route from"
                                             : "outbound route policy, so IOS-XR sends no route to") +
                                    " this external peer (RFC 8212), which the model has no place for: saved with the "
                                    "policy " +
                                    kXrEbgpNoPolicy + ", denying every route",
                                line);
            }
        }
    }
    if (used) cfg.undefined_route_maps.emplace_back(kXrEbgpNoPolicy);
}

/* The interfaces' packet filters ("ip access-group NAME in|out", IOS-XR "ipv4 access-group
 * [common C] [L] ingress|egress") naming lists the file does not define. IOS and NX-OS filter
 * nothing through a list they do not hold: the interface keeps no filter of that direction. Of an
 * IOS-XR chain the list the file defines is applied alone; with none the interface keeps no
 * filter either. Each name is reported. Runs before the chains are joined. */
void access_groups_undefined_settle(DeviceConfig &cfg) {
    const RouteMapListNames names(cfg);
    const auto held = [&](const std::vector<std::string> &lists) {
        return std::all_of(lists.begin(), lists.end(), [&](const std::string &n) { return names.access_list(n); });
    };
    std::unordered_map<std::string, std::vector<std::string>> chains; /* an applied chain's name: its lists */
    for (const AclChain &c : cfg.acl_chains) chains.try_emplace(c.name, c.lists);
    std::erase_if(cfg.acl_chains, [&](const AclChain &c) { return !held(c.lists); });
    for (Interface &intf : cfg.interfaces)
        std::erase_if(intf.protocol, [&](IntfProtocol &e) {
            if (e.kind != IntfProtoKind::access_group) return false;
            AccessGroup &g = e.set<AccessGroup>();
            const auto chain = chains.find(g.filter);
            const std::vector<std::string> lists = chain != chains.end() ? chain->second : std::vector<std::string>{g.filter};
            if (held(lists)) return false;
            std::string missing, kept;
            std::size_t count = 0;
            for (const std::string &n : lists)
                if (!names.access_list(n)) missing.append(count++ == 0 ? "" : " ").append(n);
                else kept = n;
            const char *direction = g.outbound ? "outbound" : "inbound";
            std::string why = std::string(count > 1 ? "access lists " : "access list ") + missing +
                              " not read: the file does not define " + (count > 1 ? "them" : "it");
            if (!kept.empty()) why += ", so the interface applies " + kept + " alone " + direction;
            else if (cfg.ios_xr) why += std::string(", so the interface keeps no ") + direction + " filter";
            else
                why += std::string(", and the router filters nothing through a list it does not hold: the interface keeps no ") +
                       direction + " filter";
            text::add_issue(cfg, cfg.ios_xr ? "ipv4 access-group" : "ip access-group", why, e.line);
            if (kept.empty()) return true;
            g.filter = kept;
            return false;
        });
}

/* A process's distribute list and a BGP neighbour's prefix list or distribute list naming a list
 * the router holds as an access list and as a prefix list alike: the model's filter cell names
 * the list by its name alone, which would take it through either, so the filter is left out
 * (marked as the router not holding it: the process or neighbour keeps no filter of that kind and
 * direction), reported. The statement stays for what reads the parse. */
void filters_shared_names_settle(DeviceConfig &cfg) {
    if (cfg.ios_xr || cfg.junos()) return;
    const RouteMapListNames names(cfg);
    const auto shared = [&](const std::string &name) { return names.access_list(name) && names.prefix_list(name); };
    for (RoutingProcess &p : cfg.processes) {
        for (ProcStatement &st : p.statements.list) {
            if ((st.kind != ProcKind::distribute_list && st.kind != ProcKind::distribute_source) || !shared(st.name)) continue;
            ProcFilterList &d = st.set<ProcFilterList>();
            if (d.unheld || (d.list != ProcListKind::access_list && d.list != ProcListKind::prefix_list)) continue;
            d.unheld = true;
            text::add_issue(cfg, "distribute-list",
                            "left out: " + shared_name_words(st.name) + ": the process keeps no " +
                                (d.out ? "outbound" : "inbound") + " distribute list" +
                                (st.kind == ProcKind::distribute_source ? " for that source"
                                 : d.interface.empty()                  ? ""
                                                                        : " on " + d.interface),
                            st.line);
        }
        for (std::vector<Neighbor> *peers : {&p.neighbors, &p.bgp_groups})
            for (Neighbor &n : *peers)
                for (BgpPeerStatement &st : n.bgp.statements) {
                    if ((st.kind != BgpPeerKind::prefix_list && st.kind != BgpPeerKind::distribute_list) || st.af != 1 ||
                        st.bad || st.not_read || st.unheld || !shared(st.name))
                        continue;
                    const PeerListKind *kind = peer_list_kind(st.kind);
                    st.unheld = true;
                    text::add_issue(cfg, std::string("neighbor ") + kind->keyword,
                                    "left out: " + shared_name_words(st.name) + ": the neighbour keeps no " +
                                        (st.inbound ? "inbound " : "outbound ") + kind->filter +
                                        (n.peer_group.empty() || n.is_group ? "" : ", nor its peer group's"),
                                    st.line);
                }
    }
}

/* A process's distribute lists ("distribute-list [prefix] NAME in|out [INTERFACE]",
 * "distribute-list [prefix] NAME out SOURCE") naming an access list or prefix list the router does
 * not hold (the file defines none, or none of its lines the router takes): the router filters no
 * route through a list it does not hold, so the process keeps no such filter (the statement stays,
 * marked, for what reads the parse); each is reported. A route map the file does not define is
 * the route-map rule's (route_map_references_undefined). IOS-XR is left alone. */
void distribute_lists_undefined_settle(DeviceConfig &cfg) {
    if (cfg.ios_xr) return;
    const RouteMapListNames names(cfg);
    for (RoutingProcess &p : cfg.processes)
        for (ProcStatement &st : p.statements.list) {
            if (st.kind != ProcKind::distribute_list && st.kind != ProcKind::distribute_source) continue;
            ProcFilterList &d = st.set<ProcFilterList>();
            const bool prefix = d.list == ProcListKind::prefix_list;
            if ((!prefix && d.list != ProcListKind::access_list) ||
                (prefix ? names.prefix_list(st.name) : names.access_list(st.name)))
                continue;
            d.unheld = true;
            std::string why = std::string(prefix ? "prefix list " : "access list ") + st.name +
                              " not read: the router holds no such list, and filters no route through it: the process "
                              "keeps no " +
                              (d.out ? "outbound" : "inbound") + " distribute list";
            if (st.kind == ProcKind::distribute_source) why += " for that source";
            else if (!d.interface.empty()) why += " on " + d.interface;
            text::add_issue(cfg, "distribute-list", why, st.line);
        }
}

/* The clauses a match left out (reported with the match): the clause's other lines are
 * reported with it, a clause that denied says that what it denied now meets the next clauses,
 * and a route map of which every clause is left out says so. */
void route_map_left_out_report(DeviceConfig &cfg) {
    std::unordered_map<std::string_view, std::pair<int32_t, bool>> maps; /* first line, every clause left out */
    for (const RouteMapClause &c : cfg.route_maps) {
        auto [it, added] = maps.try_emplace(c.name, c.line, true);
        it->second.second = it->second.second && c.left_out;
        if (!c.left_out) continue;
        /* each clause names itself: the reports of two clauses of a map are two, each with its line */
        const std::string clause = "route-map " + c.name + (c.deny ? " deny" : " permit") +
                                   (c.sequence >= 0 ? " " + std::to_string(c.sequence) : std::string());
        text::add_issue(cfg, clause,
                        c.deny           ? kDenyLeftOut
                        : c.left_out_why ? c.left_out_why
                                         : "left out: a match of the clause is not representable",
                        c.line);
        for (int32_t line : c.lines)
            if (line != c.left_out_line) text::add_issue(cfg, clause, "left out with its clause", line);
    }
    for (const RouteMapClause &c : cfg.route_maps) {
        const auto it = maps.find(c.name);
        if (it == maps.end() || it->second.first != c.line) continue;
        if (it->second.second) text::add_issue(cfg, "route-map " + c.name, kEveryClauseLeftOut, c.line);
        maps.erase(it);
    }
}

void read_ios(DeviceConfig &cfg) {
    for (Interface &intf : cfg.interfaces) intf.tunnel = read_ios_tunnel(intf);
    cfg.voice = read_ios_voice(cfg.voice_lines);
    {
        /* Each QoS statement carries its line: its builder places it where a record takes it. */
        const ledger::Holder by_value(kPlacedByValue);
        cfg.qos = read_ios_qos(cfg);
    }
    /* A firewall (PIX/ASA/FWSM) has forms of its own of some management statements. */
    cfg.mgmt = mgmt_read_ios(cfg.mgmt_lines, cfg.kind == DeviceKind::firewall);
    mgmt_read_snmp_acls(cfg.mgmt, cfg.filter_statements);
    cfg.policy_lists = policy_lists_read_ios(cfg);
    cfg.acl = acl_read_ios(cfg.filter_statements); /* each statement marked where it is stored */
    access_groups_undefined_settle(cfg);
    acl_chains_join(cfg.acl, cfg.acl_chains);
    cfg.prefix_lists = prefix_lists_read(cfg);
    route_map_shared_names_settle(cfg);
    route_map_continues_check(cfg);
    route_map_left_out_report(cfg);
    route_map_undefined_lists_report(cfg);
    filter_lines_unread_report(cfg);
    policy_lines_unread_report(cfg);
    switch_ports_read(cfg);
    read_process_statements(cfg);
    distribute_lists_undefined_settle(cfg);
    filters_shared_names_settle(cfg);
    mc_ios_lists_settle(cfg);
    legacy_srb_settle(cfg);
    route_map_references_undefined(cfg);
    route_policy_references_undefined(cfg);
    xr_ebgp_policies_settle(cfg);
    vrf_maps_undefined_settle(cfg);
    interface_settings_unread_report(cfg);
}

/* The file's own DSCP code-point aliases ("class-of-service code-point-aliases dscp NAME BITS"),
 * by name, as the class of service read them. */
std::unordered_map<std::string, int32_t> junos_dscp_aliases(const std::vector<QosStatement> &qos) {
    std::unordered_map<std::string, int32_t> aliases;
    for (const QosStatement &s : qos)
        if (s.kind == QosStatement::Kind::jn_alias && !s.problem() && s.form<QosAlias>().kind == cp_dscp && s.point.name.empty())
            aliases[s.name] = s.point.value;
    return aliases;
}

/* An interface's "filter input-list|output-list" statements of a direction as the one list they
 * make (the set form gives a filter a line), the later ones folded into the first; a list of one
 * filter is that filter. */
void junos_filter_list_statements_join(Interface &intf) {
    for (const bool out : {false, true}) {
        AccessGroup *first = nullptr;
        std::erase_if(intf.protocol, [&](IntfProtocol &e) {
            if (e.kind != IntfProtoKind::access_group || !e.form<AccessGroup>().list || e.form<AccessGroup>().outbound != out)
                return false;
            AccessGroup &g = e.set<AccessGroup>();
            if (first == nullptr) {
                first = &g;
                return false;
            }
            first->chain.insert(first->chain.end(), g.chain.begin(), g.chain.end());
            first->filter.append("+").append(g.filter);
            return true;
        });
        if (first != nullptr && first->chain.size() == 1) first->chain.clear();
    }
}

/* JunOS "filter input-list|output-list [ A B ]": the filters apply in order, a packet that no term
 * of one decides going on to the next, and the discard at the end of the last taking what none
 * decides. Saved as one filter "A+B" holding copies of A's terms and then B's (each named by its
 * filter and term, "A t1"), which decides every packet alike; the interface applies it (its chain
 * recorded, as an IOS-XR common list's is). A list naming a filter the file does not define is
 * not committed: the interface keeps no filter of that direction, reported. */
void junos_filter_lists_join(DeviceConfig &cfg) {
    std::unordered_map<std::string, std::vector<std::size_t>> lines; /* a filter: the places of its lines */
    for (std::size_t i = 0; i < cfg.junos_policy.size(); ++i) {
        const JunosPolicyLine &l = cfg.junos_policy[i];
        if (l.kind == JunosPolicyLine::Kind::filter || l.kind == JunosPolicyLine::Kind::filter_term) lines[l.name].push_back(i);
    }
    for (Interface &intf : cfg.interfaces) junos_filter_list_statements_join(intf);
    std::unordered_set<std::string> joined;
    for (Interface &intf : cfg.interfaces)
        std::erase_if(intf.protocol, [&](const IntfProtocol &e) {
            if (e.kind != IntfProtoKind::access_group || e.form<AccessGroup>().chain.empty()) return false;
            const AccessGroup &g = e.form<AccessGroup>();
            std::string missing;
            std::size_t count = 0;
            for (const std::string &name : g.chain)
                if (!lines.contains(name)) missing.append(count++ == 0 ? "" : " ").append(name);
            if (count > 0) {
                const std::string direction = g.outbound ? "output" : "input";
                text::add_issue(cfg, "family inet filter " + direction + "-list",
                                std::string(count > 1 ? "filters " : "filter ") + missing +
                                    " not read: the file does not define " + (count > 1 ? "them" : "it") +
                                    " (the device commits no filter list naming a missing filter), so the interface keeps "
                                    "no " +
                                    direction + " filter",
                                e.line);
                return true;
            }
            if (!joined.insert(g.filter).second) return false;
            cfg.acl_chains.push_back(AclChain{g.filter, g.chain});
            JunosPolicyLine header;
            header.kind = JunosPolicyLine::Kind::filter;
            header.name = g.filter;
            header.line = e.line;
            cfg.junos_policy.push_back(std::move(header));
            for (const std::string &name : g.chain)
                for (const std::size_t i : lines[name]) {
                    if (cfg.junos_policy[i].kind != JunosPolicyLine::Kind::filter_term) continue;
                    JunosPolicyLine copy = cfg.junos_policy[i];
                    copy.name = g.filter;
                    copy.term = name + " " + copy.term;
                    /* what the filter's own line reports is reported there once */
                    copy.reason = nullptr;
                    copy.deny_left_out = copy.filters_nothing = false;
                    cfg.junos_policy.push_back(std::move(copy));
                }
            return false;
        });
}

/* "family inet filter input|output F" naming a filter the file does not define: JunOS commits no
 * reference to a missing filter, so the device has no filter to apply; the interface keeps none
 * in that direction, reported. */
void junos_filters_undefined_settle(DeviceConfig &cfg) {
    std::unordered_set<std::string> filters;
    for (const JunosPolicyLine &l : cfg.junos_policy)
        if (l.kind == JunosPolicyLine::Kind::filter || l.kind == JunosPolicyLine::Kind::filter_term) filters.insert(l.name);
    for (Interface &intf : cfg.interfaces)
        std::erase_if(intf.protocol, [&](const IntfProtocol &e) {
            if (e.kind != IntfProtoKind::access_group) return false;
            const AccessGroup &g = e.form<AccessGroup>();
            if (filters.contains(g.filter)) return false;
            const std::string direction = g.outbound ? "output" : "input";
            text::add_issue(cfg, "family inet filter " + direction + " " + g.filter,
                            "filter " + g.filter +
                                " not read: the file does not define it (the device commits no reference to a missing "
                                "filter), so the interface keeps no " +
                                direction + " filter",
                            e.line);
            return true;
        });
}

/* JunOS "import|export [ P ... ]" chains naming policies the file does not define: a BGP level's
 * (the protocol, a group, a neighbour) and OSPF's, IS-IS's and RIP's (a RIP group's too). JunOS
 * commits no chain naming a missing policy. A chain is kept with the policies the file defines,
 * so that it passes no route they would not, each missing name reported; a chain left with none
 * is left out, so that the level takes what it takes where it names no chain: the chain of the
 * level above, else the protocol's default policy. */
void junos_policy_chains_settle(DeviceConfig &cfg) {
    std::unordered_set<std::string> defined;
    for (const JunosPolicyLine &l : cfg.junos_policy)
        if (l.kind == JunosPolicyLine::Kind::policy || l.kind == JunosPolicyLine::Kind::policy_term) defined.insert(l.name);
    /* true when the chain is left with no policy */
    const auto settle = [&](std::vector<std::string> &names, bool out, int32_t line, const char *prefix = "") {
        std::string missing;
        std::size_t count = 0;
        std::erase_if(names, [&](const std::string &n) {
            if (defined.contains(n)) return false;
            missing.append(count++ == 0 ? "" : " ").append(n);
            return true;
        });
        if (count == 0) return false;
        text::add_issue(
            cfg, std::string(prefix) + (out ? "export" : "import"),
            std::string(count > 1 ? "policies " : "policy ") + missing + " not read: the file does not define " +
                (count > 1 ? "them" : "it") + ", and the device commits no chain naming a missing policy: " +
                (names.empty() ? "the chain is left out, as if not written" : "the chain keeps the policies the file defines"),
            line);
        return names.empty();
    };
    const auto peer = [&](BgpPeer &level) {
        std::erase_if(level.statements, [&](BgpPeerStatement &st) {
            return st.kind == BgpPeerKind::junos_policy && !st.bad && settle(st.names, !st.inbound, st.line);
        });
    };
    /* a routing instance's "vrf-import|vrf-export [ P ... ]": left with none, the instance imports
     * and exports by its route targets alone, as where it names no chain */
    for (VpnInstance &vrf : cfg.vpn.instances) {
        settle(vrf.import_policies, false, vrf.import_line, "vrf-");
        settle(vrf.export_policies, true, vrf.export_line, "vrf-");
    }
    for (RoutingProcess &p : cfg.processes) {
        std::erase_if(p.statements.list, [&](ProcStatement &st) {
            if (st.kind == ProcKind::route_policies) return settle(st.names, st.form<ProcSwitch>().on, st.line);
            if (st.kind == ProcKind::rip_interface_policy) return settle(st.names, st.form<ProcRipScope>().outbound, st.line);
            return false;
        });
        peer(p.bgp.defaults);
        for (Neighbor &n : p.neighbors) peer(n.bgp);
        for (Neighbor &n : p.bgp_groups) peer(n.bgp);
    }
}

void read_junos(DeviceConfig &cfg) {
    bgp_read(cfg.processes, true);
    for (Interface &intf : cfg.interfaces) intf.tunnel = read_junos_tunnel(intf);
    {
        const ledger::Holder by_value(kPlacedByValue);
        cfg.qos = read_junos_qos(cfg);
    }
    cfg.mgmt = mgmt_read_junos(cfg.mgmt_lines);
    junos::security_finish(cfg);
    cfg.policy_lists = policy_lists_read_junos(cfg.policy_lines); /* each line marked where it is stored */
    cfg.junos_policy = junos_policy_read(cfg.policy_lines, junos_dscp_aliases(cfg.qos));
    junos_filter_lists_join(cfg);
    junos_filters_undefined_settle(cfg);
    cfg.prefix_lists = prefix_lists_read(cfg);
    /* A prefix-list line is kept twice, whole and in the IOS form of a filter statement: a line
     * none took is reported in its own words first. */
    policy_lines_unread_report(cfg);
    filter_lines_unread_report(cfg);
    switch_ports_read(cfg);
    read_process_statements(cfg);
    junos_policy_chains_settle(cfg);
    mpls_junos_finish(cfg.mpls);
    interface_settings_unread_report(cfg);
}

void read_sros(DeviceConfig &cfg) {
    bgp_read(cfg.processes, false);
    read_process_statements(cfg);
    switch_ports_read(cfg);
}

} // namespace

void read_kept_statements(DeviceConfig &cfg, Syntax syntax) {
    switch (syntax) {
    case Syntax::ios:
        read_ios(cfg);
        break;
    case Syntax::junos_braces:
    case Syntax::junos_set:
        read_junos(cfg);
        break;
    case Syntax::sros:
        read_sros(cfg);
        break;
    default:
        break;
    }
}

void config_complete(DeviceConfig &config, const char *file_name, const std::vector<std::string> *rule_bases,
                     const std::vector<std::string> *contexts) noexcept {
    checkpoint_complete(config, file_name, rule_bases);
    pix_contexts_read(config, file_name, contexts);
}

} // namespace rtrcfg
