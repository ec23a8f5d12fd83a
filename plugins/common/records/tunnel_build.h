/* Tunnel interfaces' parameters and NHRP settings from the IOS interface statements ("tunnel
 * source|destination|mode|key|ttl", "ip nhrp ..."). Only exported Rtr_* functions and members
 * the plugin contract lets a plugin write. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_TUNNEL_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_TUNNEL_BUILD_H

#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

/* `records` holds, per parsed interface of `config` (same index), its interface record or NULL.
 * A statement it recognises but cannot read is reported with the file and line; the secret of
 * "ip nhrp authentication" never goes into a report. Never throws. */
void tunnels_apply(const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                   const char *file_name) noexcept;

} // namespace rtrrec

#endif
