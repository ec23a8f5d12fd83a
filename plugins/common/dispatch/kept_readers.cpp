/* Where every syntax starts the readers that type what its parse kept: the statements a parser
 * keeps whole (voice, QoS, management, policy lines), the settings it collects (routing
 * processes, access lists, prefix lists, switch ports) and the files read with a configuration.
 * Each list runs in the order the readers depend on one another. */
#include <string_view>
#include <unordered_map>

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

/* "continue [SEQ]" of the route maps' clauses, in the order the router evaluates them. A permit
 * clause that continues goes on to the next term after its sets; a route it took that no later
 * clause takes is permitted, as on the router (the route-map builder closes the map with a term
 * that takes it). Left out, reported: a clause that continues to a clause other than its next
 * one, and a clause whose own sets, or the sets of the continuing clauses after it, change a
 * property it matches on (the closing term would no longer take what it passed on). A deny
 * clause decides: its continue goes nowhere. */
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
        for (std::size_t i = map.size(); i-- > 0;) {
            RouteMapClause &c = cfg.route_maps[map[i]];
            if (!c.continues || c.deny || c.left_out) continue;
            unsigned changes = after, tests = 0;
            for (const RouteMapSet &s : c.sets) changes |= set_changes(s);
            for (const RouteMapMatch &m : c.matches) tests |= match_tests(m);
            if ((changes & tests) == 0) {
                after = changes;
                continue;
            }
            c.left_out = true;
            c.left_out_line = c.line;
            c.left_out_why = kContinueSets;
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
            std::string missing;
            std::size_t count = 0;
            for (const std::string &n : m.names)
                if (!names.holds(m, n)) missing.append(count++ == 0 ? "" : " ").append(n);
            if (count == 0) continue;
            bool others_held = count < m.names.size();
            for (const RouteMapMatch &o : c.matches)
                if (&o != &m && o.kind == m.kind && o.prefix_lists == m.prefix_lists)
                    for (const std::string &n : o.names) others_held = others_held || names.holds(o, n);
            std::string why = std::string(m.prefix_lists ? "prefix list" : "access list") + (count > 1 ? "s " : " ") + missing +
                              " not read: the file does not define " + (count > 1 ? "them" : "it") +
                              ", and the router passes over ";
            if (others_held) why += count > 1 ? "them and matches the others" : "it and matches the others";
            else if (m.kind == RouteMapMatch::Kind::next_hop)
                why += "the match, so the clause takes routes whatever their next hop";
            else why += "the match, so the clause takes routes whatever their address";
            text::add_issue(cfg, m.kind == RouteMapMatch::Kind::next_hop ? "match ip next-hop" : "match ip address", why, m.line);
        }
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
        text::add_issue(cfg, "route-map " + c.name,
                        c.deny           ? kDenyLeftOut
                        : c.left_out_why ? c.left_out_why
                                         : "left out: a match of the clause is not representable",
                        c.line);
        for (int32_t line : c.lines)
            if (line != c.left_out_line) text::add_issue(cfg, "route-map " + c.name, "left out with its clause", line);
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
    acl_chains_join(cfg.acl, cfg.acl_chains);
    cfg.prefix_lists = prefix_lists_read(cfg);
    route_map_continues_check(cfg);
    route_map_left_out_report(cfg);
    route_map_undefined_lists_report(cfg);
    filter_lines_unread_report(cfg);
    policy_lines_unread_report(cfg);
    switch_ports_read(cfg);
    read_process_statements(cfg);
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
    cfg.prefix_lists = prefix_lists_read(cfg);
    /* A prefix-list line is kept twice, whole and in the IOS form of a filter statement: a line
     * none took is reported in its own words first. */
    policy_lines_unread_report(cfg);
    filter_lines_unread_report(cfg);
    switch_ports_read(cfg);
    read_process_statements(cfg);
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
