/* Filling a router description's legacy-protocol records (IPX, transparent bridging,
 * source-route bridging, RSRB, DLSw+) from the legacy part of a parsed IOS configuration. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_LEGACY_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_LEGACY_BUILD_H

#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

/* `records` holds, per parsed interface of `config` (same index), its interface record or NULL.
 * Never throws; nothing happens for a configuration without legacy statements. */
void legacy_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config,
                  const std::vector<RtrT_Interface *> &records) noexcept;

} // namespace rtrrec

#endif
