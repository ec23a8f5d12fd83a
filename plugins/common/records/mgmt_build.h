/* Filling a device's management and access-security records from the management statements of
 * a parsed configuration. IOS: "service timestamps", "logging ...", "line con|aux|vty|tty" blocks,
 * "ip domain-list|name-server", "aaa new-model", the aaa method lists and accounting settings,
 * "aaa group server", "aaa dnis map", "aaa preauth", interface "ppp authentication|authorization|
 * accounting", "radius-server", "tacacs-server", "ip radius|tacacs source-interface", "kerberos",
 * "key config-key 1", "snmp-server community|host|view|location|contact|enable traps|..." with the
 * standard access lists of communities, "username", "enable secret|password". JunOS: "system
 * syslog", "system name-server|domain-search", "system login user", "system radius-server|
 * tacplus-server", "system authentication-order", "system services" and "snmp". The domain name
 * goes into the description's DNS record. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_MGMT_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_MGMT_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Device;

namespace rtrrec {

/* Builds the management record set of `config` and hands it to `device`, and the DNS record of
 * its description. Secrets (passwords, keys, community strings) go only into the record cells
 * that carry them. A statement it recognises but cannot read is posted to the message window
 * with the file and line (its leading keywords only, never its secret). Never throws. */
void mgmt_apply(RtrT_Device *device, const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

} // namespace rtrrec

#endif
