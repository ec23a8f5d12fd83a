/* Filling the interior-routing records of a router description from a parsed configuration: the
 * OSPF, EIGRP, RIP, IGRP and IS-IS processes of the description, and on every interface that runs
 * one of them (decided as the routers decide: network statements against the interface
 * addresses, "ip router isis", passive-interface, JunOS "protocols ospf area A interface X") its
 * protocol settings with the interface statements of the file; HSRP groups and packet filters
 * too. Only exported Rtr_* functions and members the plugin contract lets a plugin write. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_PROTOCOL_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_PROTOCOL_BUILD_H

#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

struct IntfPlan;

/* `records` holds, per parsed interface of `config` (same index), its interface record or NULL
 * (JunOS units folded into their interface, containers); folded units are found through the
 * interface plan. Never throws; a process statement it recognises but cannot read is reported
 * with the file and line. */
void protocols_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const char *file_name = nullptr) noexcept;
/* The same with the interface plan of `config` the caller already made (NULL: made here). */
void protocols_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const IntfPlan *plan, const char *file_name) noexcept;

} // namespace rtrrec

#endif
