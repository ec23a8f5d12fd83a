/* The management records of a CatOS switch: its management interfaces (sc0, sl0, me1) and IP
 * routes, the IP permit list, SNMP communities, notification types and receivers, syslog servers
 * and the authentication, authorization and accounting settings per session kind, all on the
 * switch half of the device's management records. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_CATOS_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_CATOS_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Device;

namespace rtrrec {

/* Nothing for a configuration that is no CatOS one. Never throws. */
void catos_apply(RtrT_Device *device, const rtrcfg::DeviceConfig &config) noexcept;

} // namespace rtrrec

#endif
