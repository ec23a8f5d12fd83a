/* The interface plan: which parsed interfaces get records of their own. */
#include "common/records/intf_plan.h"

#include <algorithm>
#include <string>

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::IntfKind;

namespace {

/* Up to this many parents are looked up by scanning the interfaces (a few subinterfaces); more
 * (JunOS, where every unit names its interface) through a sorted index. */
constexpr std::size_t kScannedLookups = 8;

} // namespace

IntfPlan plan_interfaces(const DeviceConfig &config) {
    const auto &intfs = config.interfaces;
    const std::size_t n = intfs.size();
    IntfPlan plan;
    plan.parent.assign(n, -1);
    plan.folded_unit.assign(n, -1);
    plan.skip.assign(n, 0);
    /* The first interface of each name, searched by the parents' names: a scan when few
     * interfaces name a parent (most IOS configurations: a few subinterfaces), else indices
     * sorted by name (stable, so the first of a name leads its run). */
    std::size_t children = 0;
    for (const rtrcfg::Interface &intf : intfs) children += intf.parent.empty() ? 0 : 1;
    std::vector<int32_t> by_name;
    if (children > kScannedLookups) {
        by_name.resize(n);
        for (std::size_t i = 0; i < n; ++i) by_name[i] = static_cast<int32_t>(i);
        std::stable_sort(by_name.begin(), by_name.end(), [&](int32_t a, int32_t b) { return intfs[a].name < intfs[b].name; });
    }
    auto first_named = [&](const std::string &name) -> int32_t {
        if (by_name.empty()) {
            for (std::size_t k = 0; k < n; ++k)
                if (intfs[k].name == name) return static_cast<int32_t>(k);
            return -1;
        }
        auto it = std::lower_bound(by_name.begin(), by_name.end(), name,
                                   [&](int32_t k, const std::string &key) { return intfs[k].name < key; });
        return it != by_name.end() && intfs[*it].name == name ? *it : -1;
    };

    /* Per interface: bit 1, it has units; bit 2, units other than loopback, VLAN or tunnel units. */
    constexpr uint8_t kUnits = 1, kOtherUnits = 2;
    std::vector<uint8_t> units(children > 0 ? n : 0, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const rtrcfg::Interface &intf = intfs[i];
        if (intf.parent.empty()) continue;
        const int32_t p = first_named(intf.parent);
        if (p < 0 || p == static_cast<int32_t>(i)) continue;
        plan.parent[i] = p;
        if (intf.unit < 0) continue;
        units[p] |= kUnits;
        const bool tunnel_unit = intf.kind == IntfKind::tunnel && intfs[p].kind == IntfKind::tunnel;
        /* each unit of a JunOS link services interface is a bundle of its own */
        const bool bundle_unit = intf.kind == IntfKind::aggregate && intfs[p].kind == IntfKind::aggregate;
        if (intf.kind != IntfKind::loopback && intf.kind != IntfKind::vlan && !tunnel_unit && !bundle_unit)
            units[p] |= kOtherUnits;
        if ((intf.kind == IntfKind::subinterface || tunnel_unit) && intf.unit == 0 && intf.vlan_id < 0 &&
            plan.folded_unit[p] < 0 && intfs[p].unit < 0) {
            plan.folded_unit[p] = static_cast<int32_t>(i);
            plan.skip[i] = 1;
        }
    }
    for (std::size_t p = 0; p < units.size(); ++p)
        if (units[p] == kUnits && !intfs[p].has_address && plan.folded_unit[p] < 0) plan.skip[p] = 1;
    return plan;
}

} // namespace rtrrec
