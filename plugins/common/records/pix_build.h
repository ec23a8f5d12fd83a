/* PIX/ASA firewall records of a device: the PIX instance (names, object groups, transparent
 * mode), the interfaces' firewall names and security levels, the firewall access lists with
 * their access groups, fixups, and the firewall module with the security contexts of a
 * multi-context system configuration. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_PIX_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_PIX_BUILD_H

#include <vector>

#include "common/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

/* Nothing for a configuration that is no firewall's. `file_name` locates the files of the
 * security contexts ("config-url"): they are read from the folder of the system configuration. */
void pix_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
               const char *file_name) noexcept;

} // namespace rtrrec

#endif
