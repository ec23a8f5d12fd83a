/* Filling a router description's NAT instance and IPsec records from the NAT/IPsec part of a
 * parsed configuration, and the interfaces' NAT settings (with their inside/outside side as the
 * interface's alias) and IPsec security settings (the crypto map set, IPsec profile or VPN that
 * applies to them). Only exported Rtr_* functions and members the plugin contract lets a plugin
 * write. Pre-shared keys go into the IKE policies' key members and nowhere else. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_NAT_IPSEC_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_NAT_IPSEC_BUILD_H

#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

/* `records` holds, per parsed interface of `config` (same index), its record or NULL. Never
 * throws; a description without NAT or IPsec statements is left as it is. A crypto map of an
 * interface whose kind keeps none in the model (a loopback, a BVI) is reported with the file
 * name `file_name`. */
void nat_ipsec_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const char *file_name = nullptr) noexcept;

} // namespace rtrrec

#endif
