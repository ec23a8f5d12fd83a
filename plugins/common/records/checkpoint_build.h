/* Check Point records of a gateway read from its management server's exports: the PIX instance
 * with the global properties, applied rule bases, VPN communities and gateway objects; the rules
 * as packet-filter entries and the address translation rules as NAT translations. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_CHECKPOINT_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_CHECKPOINT_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Nothing for a configuration that is no Check Point one. What the records cannot hold is
 * reported against `file_name` with its line. Never throws. */
void checkpoint_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

} // namespace rtrrec

#endif
