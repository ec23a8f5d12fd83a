/* The interface plan: which parsed interfaces get records of their own. */
#include "intf_plan.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::IntfKind;

IntfPlan plan_interfaces(const DeviceConfig &config) {
    const auto &intfs = config.interfaces;
    const std::size_t n = intfs.size();
    IntfPlan plan;
    plan.parent.assign(n, -1);
    plan.folded_unit.assign(n, -1);
    plan.skip.assign(n, 0);
    plan.by_name.reserve(n);
    for (std::size_t i = 0; i < n; ++i) plan.by_name.try_emplace(intfs[i].name, static_cast<int32_t>(i));

    std::vector<uint8_t> has_units(n, 0), has_other_units(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const rtrcfg::Interface &intf = intfs[i];
        if (intf.parent.empty()) continue;
        auto it = plan.by_name.find(intf.parent);
        if (it == plan.by_name.end() || it->second == static_cast<int32_t>(i)) continue;
        const int32_t p = it->second;
        plan.parent[i] = p;
        if (intf.unit < 0) continue;
        has_units[p] = 1;
        if (intf.kind != IntfKind::loopback && intf.kind != IntfKind::vlan) has_other_units[p] = 1;
        if (intf.kind == IntfKind::subinterface && intf.unit == 0 && intf.vlan_id < 0 && plan.folded_unit[p] < 0 &&
            intfs[p].unit < 0) {
            plan.folded_unit[p] = static_cast<int32_t>(i);
            plan.skip[i] = 1;
        }
    }
    for (std::size_t p = 0; p < n; ++p)
        if (has_units[p] && !has_other_units[p] && !intfs[p].has_address && plan.folded_unit[p] < 0) plan.skip[p] = 1;
    return plan;
}

} // namespace rtrrec
