/* NetScreen firewall records of a ScreenOS configuration: the NetScreen record with its zones
 * and virtual routers (each a device of its own with static routes and routing processes), the
 * interfaces' NetScreen settings and the policies as packet filters. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_NETSCREEN_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_NETSCREEN_BUILD_H

#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

/* Nothing for a configuration that is no ScreenOS one. `records` holds, per parsed interface of
 * `config` (same index), its interface record or NULL. Never throws. */
void netscreen_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const char *file_name) noexcept;

} // namespace rtrrec

#endif
