/* PIX/ASA firewall records of a device: the PIX instance (names, object groups, transparent
 * mode, system options, idle durations, content filters, connection lists), the interfaces'
 * firewall names, security levels, fragment settings, anti-spoof checks, outbound lists and NAT
 * rows, the firewall access lists with their access groups, fixups, and the firewall module
 * with the security contexts of a multi-context system configuration. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_PIX_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_PIX_BUILD_H

#include <string>
#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

/* Nothing for a configuration that is no firewall's. The security contexts' own configurations
 * are those config_complete() read from their files when parsing ended; a context whose file
 * was not read is reported against `file_name`, the system configuration's. */
void pix_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
               const char *file_name) noexcept;

/* The files of the security contexts a system configuration names ("config-url"), in the
 * folder of the system configuration; empty for any other configuration. */
std::vector<std::string> pix_context_files(const rtrcfg::DeviceConfig &config, const char *file_name);

} // namespace rtrrec

#endif
