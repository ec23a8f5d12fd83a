/* The small readers the IOS and JunOS VPN readers share: route targets, name lists. Internal to vpn_ios.cpp and vpn_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_VPN_READ_H
#define PELLARIN_PLUGINS_COMMON_VPN_READ_H

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg::vpnread {

/* Adds a route target; the same value given for import and export becomes "both". */
inline void add_target(VpnInstance &vrf, std::string_view value, int32_t action) {
    for (VpnRouteTarget &t : vrf.targets)
        if (t.value == value) {
            t.action |= action;
            return;
        }
    vrf.targets.push_back(VpnRouteTarget{std::string(value), action});
}

inline void add_name(std::vector<std::string> &names, std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

} // namespace rtrcfg::vpnread

#endif
