/* Where every syntax starts the readers that type what its parse kept: the statements a parser
 * keeps whole (voice, QoS, management, policy lines), the settings it collects (routing
 * processes, access lists, prefix lists, switch ports) and the files read with a configuration.
 * Each list runs in the order the readers depend on one another. */
#include "common/config_ir.h"

namespace rtrcfg {

void read_ios_statements_before_kind(DeviceConfig &cfg, bool firewall) {
    bgp_read(cfg.processes, false);
    if (firewall) pix_read(cfg);
    if (!cfg.vpn.lines.empty()) vpn_ios_read(cfg);
}

namespace {

void read_ios(DeviceConfig &cfg) {
    for (Interface &intf : cfg.interfaces) intf.tunnel = read_ios_tunnel(intf);
    cfg.voice = read_ios_voice(cfg.voice_lines);
    cfg.qos = read_ios_qos(cfg);
    /* A firewall (PIX/ASA/FWSM) has forms of its own of some management statements. */
    cfg.mgmt = mgmt_read_ios(cfg.mgmt_lines, cfg.kind == DeviceKind::firewall);
    mgmt_read_snmp_acls(cfg.mgmt, cfg.filter_statements);
    cfg.policy_lists = policy_lists_read_ios(cfg.policy_lines);
    cfg.acl = acl_read_ios(cfg.filter_statements);
    cfg.prefix_lists = prefix_lists_read(cfg.filter_statements);
    switch_ports_read(cfg);
    read_process_statements(cfg);
}

void read_junos(DeviceConfig &cfg) {
    bgp_read(cfg.processes, true);
    for (Interface &intf : cfg.interfaces) intf.tunnel = read_junos_tunnel(intf);
    cfg.qos = read_junos_qos(cfg);
    cfg.mgmt = mgmt_read_junos(cfg.mgmt_lines);
    cfg.policy_lists = policy_lists_read_junos(cfg.policy_lines);
    cfg.junos_policy = junos_policy_read(cfg.policy_lines);
    cfg.prefix_lists = prefix_lists_read(cfg.filter_statements);
    switch_ports_read(cfg);
    read_process_statements(cfg);
    mpls_junos_finish(cfg.mpls);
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

void config_complete(DeviceConfig &config, const char *file_name, const std::vector<std::string> *rule_bases) noexcept {
    checkpoint_complete(config, file_name, rule_bases);
    pix_contexts_read(config, file_name);
}

} // namespace rtrcfg
