/* Filling a router description's static routes and prefix filters from a parsed configuration:
 * IOS "ip route [vrf V] PREFIX MASK NEXTHOP|INTF [ADDR] [DIST] [name N]", JunOS "routing-options
 * static route P next-hop A|INTF / discard / preference N", and IOS "ip prefix-list NAME
 * [seq N] permit|deny P/LEN [ge G] [le L] [eq N]" and "ip prefix-list NAME description TEXT". */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_POLICY_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_POLICY_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Appends the configuration's static routes (identical repeats once) and builds its prefix
 * filters on `desc`. Never throws; a prefix-list entry it cannot read is passed over and, with a
 * `file_name`, reported with its line. */
void policies_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name = nullptr) noexcept;

} // namespace rtrrec

#endif
