/* Carrier-service records of a service router: the customers, SDPs and subscriber services of
 * its `service` block, as one services tree on the router description. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_SERVICES_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_SERVICES_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Nothing for a configuration without carrier services. Never throws. */
void services_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept;

} // namespace rtrrec

#endif
