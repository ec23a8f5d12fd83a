/* Filling the VPN records of a router description from a parsed configuration: VRFs and
 * routing instances (BGP VPN instances), and the layer-2 VPN, L2TP and content-switching
 * records the configuration describes. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_VPN_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_VPN_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Never throws; nothing is made for a configuration without VPN statements. A pseudowire of an
 * interface whose kind attaches none in the model (a loopback, tunnel or BVI) is reported with its
 * file name `file_name`. */
void vpn_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name = nullptr) noexcept;

} // namespace rtrrec

#endif
