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

/* "continue SEQ" of a route-map clause that names a clause other than the map's next one: the
 * model's terms go on to the next term only, so the jump is reported. */
void route_map_continues_check(DeviceConfig &cfg) {
    std::unordered_map<std::string_view, std::size_t> previous; /* a map's name: its clause before */
    const auto check = [&cfg](const RouteMapClause &c, const RouteMapClause *next) {
        if (c.continue_to < 0 || (next != nullptr && next->sequence == c.continue_to)) return;
        text::add_issue(cfg, "continue", "not read: the clause continues to the next clause, not to the one it names",
                        c.continue_line);
    };
    for (std::size_t i = 0; i < cfg.route_maps.size(); ++i) {
        const RouteMapClause &c = cfg.route_maps[i];
        auto [it, added] = previous.try_emplace(c.name, i);
        if (!added) {
            check(cfg.route_maps[it->second], &c);
            it->second = i;
        }
    }
    for (const auto &[name, last] : previous) check(cfg.route_maps[last], nullptr);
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
                        c.deny ? kDenyLeftOut : "left out: a match of the clause is not representable", c.line);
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
    route_map_continues_check(cfg);
    route_map_left_out_report(cfg);
    cfg.acl = acl_read_ios(cfg.filter_statements); /* each statement marked where it is stored */
    acl_chains_join(cfg.acl, cfg.acl_chains);
    cfg.prefix_lists = prefix_lists_read(cfg);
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
