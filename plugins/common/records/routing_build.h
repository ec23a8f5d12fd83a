/* Filling the device's BGP record from a parsed configuration: IOS "router bgp" (networks,
 * neighbours, peer groups, peer templates, router-wide and per-family statements,
 * address-family VRFs) and JunOS "protocols bgp" (groups, neighbours) with the JunOS aggregate
 * routes. Interior protocols
 * (OSPF router id and areas, EIGRP, RIP, IGRP, IS-IS) are filled by protocol_build. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_ROUTING_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_ROUTING_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Hangs a BGP record on `desc` when the configuration has a BGP process. Never throws; a
 * neighbour, template or process statement whose values cannot be read is reported with
 * `file_name` and its line, and passed over. */
void routing_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name = nullptr) noexcept;

} // namespace rtrrec

#endif
