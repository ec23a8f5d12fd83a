/* Filling a router description's QoS record and its interfaces' QoS records from the typed QoS
 * statements the readers make of a parsed configuration (qos_ir.h): IOS class maps, policy
 * maps with their classes (marking, bandwidth, priority, policing, shaping, RED/WRED, fair
 * queueing, queue limits, nested policies, code points set through table maps), table maps,
 * priority and custom queue lists, rate-limit access lists, and the interface statements that
 * apply them; on IOS-XR the queueing of a policy-map class as an MDRR profile; JunOS
 * class-of-service (forwarding classes, schedulers, scheduler maps, drop profiles, code-point
 * aliases, classifiers, rewrite rules, next-hop maps, interfaces) and firewall policers. Only
 * exported Rtr_* functions and members the plugin contract lets a plugin write. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_QOS_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_QOS_BUILD_H

#include <vector>

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

namespace rtrrec {

/* `records` holds per parsed interface (same index as config.interfaces) its record or NULL. A
 * statement recognised but unreadable is reported with `file_name` and its line in the message
 * window. Never throws. A configuration without QoS statements gets no QoS record. */
void qos_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
               const char *file_name) noexcept;

} // namespace rtrrec

#endif
