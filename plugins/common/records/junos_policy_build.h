/* Filling a router description's routing policies and firewall filters from the parsed JunOS
 * paths: "policy-options policy-statement P [term T] from|to|then ..." as policies with their
 * terms, matches and set actions, and "firewall [family inet] filter F term T from|then ..." as
 * firewall filters. Prefix lists, communities, AS paths and damping are built elsewhere
 * (policy_build.cpp, policy_list_build.cpp). */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_JUNOS_POLICY_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_JUNOS_POLICY_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Never throws; a condition or action that cannot be read is reported with the file and line. */
void junos_policies_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

} // namespace rtrrec

#endif
