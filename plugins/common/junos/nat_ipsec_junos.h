/* The JunOS "security" statements of NAT, IKE, IPsec and zones, read into
 * DeviceConfig::nat_ipsec: "security ike proposal|policy|gateway", "security ipsec
 * proposal|policy|vpn", "security nat source|destination|static", "security zones security-zone
 * Z interfaces I". Each statement arrives as its full path (braces and "set" forms alike); a block
 * header (`block_header`) is passed over, its statements following. Returns nullptr when the
 * statement's value was stored, or the reason it is malformed or has no place in the model (the
 * other security statements: policies, screens, address books ...); no reason quotes a key.
 * Internal to plugin_parsers. */
#ifndef PELLARIN_PLUGINS_COMMON_NAT_IPSEC_JUNOS_H
#define PELLARIN_PLUGINS_COMMON_NAT_IPSEC_JUNOS_H

#include <span>
#include <string_view>

#include "common/ir/config_ir.h"

namespace rtrcfg::junos {

const char *security(NatIpsecConfig &cfg, std::span<const std::string_view> path, bool block_header);
/* Once the file is read: the lines of each NAT rule are read, or, for a rule left out (a match
 * condition the model has no place for), reported, and the rule is dropped. */
void security_finish(DeviceConfig &cfg);

} // namespace rtrcfg::junos

#endif
