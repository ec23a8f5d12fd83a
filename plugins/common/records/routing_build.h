/* Filling the device's BGP record from a parsed configuration: IOS "router bgp" (network,
 * neighbor remote-as / peer-group / update-source / description, address-family VRFs) and JunOS
 * "protocols bgp" (group, neighbor, peer-as, local-address, description). Interior protocols
 * (OSPF router id and areas, EIGRP, RIP, IGRP, IS-IS) are filled by protocol_build. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_ROUTING_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_ROUTING_BUILD_H

#include "common/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Hangs a BGP record on `desc` when the configuration has a BGP process. Never throws; a value
 * it cannot read (an AS number out of range, a bad address) is passed over. */
void routing_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept;

} // namespace rtrrec

#endif
