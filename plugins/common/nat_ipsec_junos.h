/* The JunOS "security" statements of NAT, IKE, IPsec and zones, read into
 * DeviceConfig::nat_ipsec: "security ike proposal|policy|gateway", "security ipsec
 * proposal|policy|vpn", "security nat source|destination|static", "security zones security-zone
 * Z interfaces I". Each statement arrives as its full path (braces and "set" forms alike); block
 * headers arrive too and only name their record. Returns nullptr when taken (unknown forms are
 * taken and ignored) or the reason it is malformed; no reason quotes a key. Internal to
 * plugin_parsers. */
#ifndef PELLARIN_PLUGINS_COMMON_NAT_IPSEC_JUNOS_H
#define PELLARIN_PLUGINS_COMMON_NAT_IPSEC_JUNOS_H

#include <span>
#include <string_view>

#include "common/config_ir.h"

namespace rtrcfg::junos {

const char *security(NatIpsecConfig &cfg, std::span<const std::string_view> path);

} // namespace rtrcfg::junos

#endif
