/* Filling a router description's BGP policy lists, damping templates and default routes from
 * the parsed policy statements: IOS "ip as-path access-list", "ip community-list",
 * "ip extcommunity-list", "bgp dampening", "ip default-network", "ip default-gateway"; JunOS
 * "policy-options community|as-path|damping". */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_POLICY_LIST_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_POLICY_LIST_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Never throws; a statement that cannot be read is reported with the file and its line. */
void policy_lists_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

} // namespace rtrrec

#endif
