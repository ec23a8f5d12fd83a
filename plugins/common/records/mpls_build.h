/* Filling the MPLS records of a router description from a parsed configuration: the MPLS
 * instance with its named explicit paths, LSPs (IOS TE tunnels, JunOS label-switched paths),
 * TE flooding entries and TE router id; the LDP and RSVP instances; and the MPLS, LDP and RSVP
 * settings of the interfaces that run them. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_MPLS_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_MPLS_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* Never throws; nothing is made for a configuration without MPLS statements. */
void mpls_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept;

} // namespace rtrrec

#endif
