/* Filling the multicast records of a router description from a parsed configuration: the device
 * multicast record with its static routes, RPF timers, IGMP, DVMRP, PIM, PIM-DVMRP and MSDP
 * records, and the multicast record of every interface the configuration gives multicast
 * settings. Cisco configurations take the vendor profile 1, JunOS ones the profile 2. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_MULTICAST_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_MULTICAST_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Never throws; nothing is made for a configuration without multicast statements. */
void multicast_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept;

} // namespace rtrrec

#endif
