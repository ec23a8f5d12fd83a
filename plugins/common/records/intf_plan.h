/* Which parsed interfaces become interface records, and how JunOS units map onto them. Shared by
 * the device builder and the pre-parse builder so both name the same interfaces. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_INTF_PLAN_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_INTF_PLAN_H

#include <cstdint>
#include <vector>

#include "common/ir/config_ir.h"

namespace rtrrec {

/* The plan for a configuration's interfaces, by index into `DeviceConfig::interfaces`:
 * - a JunOS unit 0 without a VLAN id of an interface is folded into that interface (one record
 *   named like the interface; the record model adds the ".0" when it names Juniper interfaces);
 * - an interface whose units are all loopback, VLAN, tunnel or multilink bundle units (lo0, irb,
 *   vlan, st0, gr-, lsq-)
 *   without an address or a folded unit 0 of its own is a mere container and gets no record;
 *   its units do;
 * - every other interface gets one record, subinterfaces under their parent. */
struct IntfPlan {
    std::vector<int32_t> parent;      /* index of the parent interface; -1 none or not parsed */
    std::vector<int32_t> folded_unit; /* per interface: index of the unit folded into it, or -1 */
    std::vector<uint8_t> skip;        /* 1: no record of its own (folded unit or container) */
};

IntfPlan plan_interfaces(const rtrcfg::DeviceConfig &config);

} // namespace rtrrec

#endif
