/* The interface plan: which parsed interfaces get records of their own. */
#include "intf_plan.h"

#include <algorithm>
#include <string>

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
    /* The first interface of each name: indices sorted by name (stable, so the first of a name
     * leads its run), searched by the parents' names. */
    std::vector<int32_t> by_name(n);
    for (std::size_t i = 0; i < n; ++i) by_name[i] = static_cast<int32_t>(i);
    std::stable_sort(by_name.begin(), by_name.end(), [&](int32_t a, int32_t b) { return intfs[a].name < intfs[b].name; });
    auto first_named = [&](const std::string &name) -> int32_t {
        auto it = std::lower_bound(by_name.begin(), by_name.end(), name,
                                   [&](int32_t k, const std::string &key) { return intfs[k].name < key; });
        return it != by_name.end() && intfs[*it].name == name ? *it : -1;
    };

    std::vector<uint8_t> has_units(n, 0), has_other_units(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const rtrcfg::Interface &intf = intfs[i];
        if (intf.parent.empty()) continue;
        const int32_t p = first_named(intf.parent);
        if (p < 0 || p == static_cast<int32_t>(i)) continue;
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
