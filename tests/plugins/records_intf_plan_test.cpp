/* The interface plan: each subinterface's parent is the first interface of its parent's name,
 * whether the plan scans for the few parents of an IOS configuration or searches an index for the
 * many units of a JunOS one; unit 0 without a VLAN folds into its interface; an interface holding
 * only loopback or VLAN units and no address of its own gets no record. */
#include "common/records/intf_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rtrcfg::DeviceConfig;
using rtrcfg::IntfKind;

rtrcfg::Interface intf(const std::string &name, const std::string &parent = "", int32_t unit = -1,
                       IntfKind kind = IntfKind::physical) {
    rtrcfg::Interface i;
    i.name = name;
    i.parent = parent;
    i.unit = unit;
    i.kind = parent.empty() ? kind : (kind == IntfKind::physical ? IntfKind::subinterface : kind);
    return i;
}

/* The parent each interface should get: the first interface of that name, not itself. */
std::vector<int32_t> first_of_name(const DeviceConfig &config) {
    std::vector<int32_t> out;
    for (std::size_t i = 0; i < config.interfaces.size(); ++i) {
        int32_t p = -1;
        const std::string &parent = config.interfaces[i].parent;
        for (std::size_t k = 0; !parent.empty() && k < config.interfaces.size() && p < 0; ++k)
            if (config.interfaces[k].name == parent) p = static_cast<int32_t>(k);
        out.push_back(p == static_cast<int32_t>(i) ? -1 : p);
    }
    return out;
}

TEST(IntfPlan, ParentIsTheFirstInterfaceOfItsNameWithFewOrManyChildren) {
    for (int children : {0, 1, 3, 8, 9, 40}) {
        SCOPED_TRACE(children);
        DeviceConfig config;
        config.interfaces.push_back(intf("Gi0/1.5", "Gi0/1")); // named before its parent
        config.interfaces.push_back(intf("Gi0/1"));
        config.interfaces.push_back(intf("Gi0/0"));
        config.interfaces.push_back(intf("Gi0/1"));            // a second of the name: not the parent
        config.interfaces.push_back(intf("gi0/0.7", "gi0/0")); // names differ in case: no parent
        config.interfaces.push_back(intf("Loop", "Loop"));     // its own parent: none
        for (int c = 2; c < children; ++c)
            config.interfaces.push_back(
                intf("Gi0/" + std::to_string(c % 2) + "." + std::to_string(100 + c), "Gi0/" + std::to_string(c % 2)));
        const rtrcfg::Interface missing = intf("Se0/9.1", "Se0/9"); // a parent never named
        config.interfaces.push_back(missing);
        const rtrrec::IntfPlan plan = rtrrec::plan_interfaces(config);
        EXPECT_EQ(plan.parent, first_of_name(config));
        EXPECT_EQ(plan.parent[0], 1);
        EXPECT_EQ(plan.parent.back(), -1);
        EXPECT_EQ(plan.skip, std::vector<uint8_t>(config.interfaces.size(), 0));
        EXPECT_EQ(plan.folded_unit, std::vector<int32_t>(config.interfaces.size(), -1));
    }
}

TEST(IntfPlan, UnitsFoldIntoTheirInterfaceOrLeaveAContainerWithoutRecord) {
    for (int extra_units : {0, 12}) { // few parents scanned, many searched by index
        SCOPED_TRACE(extra_units);
        DeviceConfig config;
        config.interfaces.push_back(intf("ge-0/0/0"));
        config.interfaces.push_back(intf("ge-0/0/0.0", "ge-0/0/0", 0)); // folds into ge-0/0/0
        config.interfaces.push_back(intf("lo0"));
        config.interfaces.push_back(intf("lo0.0", "lo0", 0, IntfKind::loopback)); // lo0 is a container
        config.interfaces.push_back(intf("irb"));
        config.interfaces.push_back(intf("irb.10", "irb", 10, IntfKind::vlan));
        config.interfaces.back().vlan_id = 10;
        config.interfaces.push_back(intf("irb2"));
        config.interfaces.back().has_address = true; // an address of its own keeps it
        config.interfaces.push_back(intf("irb2.5", "irb2", 5, IntfKind::vlan));
        config.interfaces.push_back(intf("ge-0/0/1"));
        config.interfaces.push_back(intf("ge-0/0/1.0", "ge-0/0/1", 0));
        config.interfaces.back().vlan_id = 100; // a VLAN unit 0 stays a unit
        for (int u = 1; u <= extra_units; ++u) config.interfaces.push_back(intf("ge-0/0/1." + std::to_string(u), "ge-0/0/1", u));
        const rtrrec::IntfPlan plan = rtrrec::plan_interfaces(config);
        EXPECT_EQ(plan.parent, first_of_name(config));
        std::vector<int32_t> folded(config.interfaces.size(), -1);
        folded[0] = 1;
        EXPECT_EQ(plan.folded_unit, folded);
        std::vector<uint8_t> skip(config.interfaces.size(), 0);
        skip[1] = 1; // the folded unit
        skip[2] = 1; // lo0: loopback units only
        skip[4] = 1; // irb: VLAN units only
        EXPECT_EQ(plan.skip, skip);
    }
}

} // namespace
