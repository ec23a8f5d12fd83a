/* What the parsers make of a configuration written as a typed session or a configlet writes it:
 * blocks without indentation and the session's own commands, "no" forms under such a block, and
 * JunOS deactivations that a later line ends. */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/ir/config_ir.h"
#include "plugins/config_test_util.h"

namespace rtrcfg {
namespace {

const Interface *interface_named(const DeviceConfig &cfg, std::string_view name) {
    for (const Interface &i : cfg.interfaces)
        if (i.name == name) return &i;
    return nullptr;
}

/* A block typed without indentation takes the lines that are its own, up to the first line the
 * top level takes (which was once read into the block, and lost); a "no" form typed so takes
 * back a statement of the block. The session's commands configure nothing. */
TEST(SecondTouchRead, UnindentedBlocksEndAtTheNextTopLevelStatement) {
    const std::string text = "hostname flat\n"
                             "configure terminal\n"
                             "interface GigabitEthernet0/0\n"
                             "ip address 10.170.0.1 255.255.255.0\n"
                             "ip ospf cost 40\n"
                             "description first\n"
                             "no ip ospf cost\n"
                             "router ospf 1\n"
                             "network 10.170.0.0 0.0.0.255 area 0\n"
                             "ip route 192.168.170.0 255.255.255.0 10.170.0.2\n"
                             "commit\n"
                             "end\n";
    const DeviceConfig cfg = parse_any(text);
    ASSERT_EQ(cfg.syntax, Syntax::ios);
    const Interface *gi = interface_named(cfg, "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(gi->description, "first");
    for (const IntfProtocol &e : gi->protocol) EXPECT_NE(e.kind, IntfProtoKind::ospf) << "the cost was taken back";
    ASSERT_EQ(cfg.processes.size(), 1u);
    EXPECT_EQ(cfg.processes[0].networks.size(), 1u);
    ASSERT_EQ(cfg.static_routes.size(), 1u);
    EXPECT_EQ(cfg.static_routes[0].next_hop, ip("10.170.0.2"));
    EXPECT_EQ(line_states(text), "rnrrnrrrrrnn ");
}

/* A configlet typed without indentation takes back what its interface holds: the filter, the
 * helper, the OSPF cost, an HSRP group, the description. */
TEST(SecondTouchRead, UnindentedNoFormsTakeBackTheInterfacesSettings) {
    const std::string base = "hostname r16\n"
                             "interface GigabitEthernet0/0\n"
                             " description uplink\n"
                             " ip address 10.16.0.1 255.255.255.0\n"
                             " ip access-group 1 in\n"
                             " ip helper-address 10.16.9.9\n"
                             " ip ospf cost 40\n"
                             " standby 2 ip 10.16.0.254\n"
                             "!\n"
                             "access-list 1 permit any\n";
    const std::string configlet = "interface GigabitEthernet0/0\n"
                                  "no ip access-group 1 in\n"
                                  "no ip helper-address 10.16.9.9\n"
                                  "no ip ospf cost\n"
                                  "no standby 2\n"
                                  "no description\n"
                                  "end\n";
    const DeviceConfig cfg = parse_any(base + configlet);
    const Interface *gi = interface_named(cfg, "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(gi->description, "");
    EXPECT_TRUE(gi->protocol.empty()) << "no filter, helper, cost or group left";
    EXPECT_TRUE(cfg.issues.empty());
    EXPECT_EQ(line_states(base + configlet), "rrnrnnnnnrrrrrrrn ");
}

/* "no area N stub no-summary" takes back the option, not the stub area: the statement that made
 * the area a stub stays. */
TEST(SecondTouchRead, AnAreaOptionTakenBackLeavesTheStubArea) {
    const DeviceConfig cfg = parse_any("hostname r1\nrouter ospf 1\n area 1 stub no-summary\n no area 1 stub no-summary\n");
    ASSERT_EQ(cfg.processes.size(), 1u);
    bool stub = false;
    for (const ProcStatement &e : cfg.processes[0].statements.list) stub = stub || e.kind == ProcKind::area_stub;
    EXPECT_TRUE(stub);
}

/* A deactivation ends at a later "activate" of its path, or at a later deletion of a path above
 * it; statements set after the deletion stand. */
TEST(SecondTouchRead, JunosDeactivationsEndAtActivateOrDelete) {
    const std::string text = "set system host-name j4\n"
                             "set interfaces lo0 unit 0 family inet address 10.0.0.4/32\n"
                             "set interfaces lo0 description one\n"
                             "deactivate interfaces lo0 description\n"
                             "activate interfaces lo0 description\n"
                             "set interfaces ge-0/0/0 description two\n"
                             "deactivate interfaces ge-0/0/0\n"
                             "delete interfaces ge-0/0/0\n"
                             "set interfaces ge-0/0/0 description three\n";
    const DeviceConfig cfg = parse_any(text);
    ASSERT_EQ(cfg.syntax, Syntax::junos_set);
    const Interface *lo = interface_named(cfg, "lo0");
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(lo->description, "one");
    const Interface *ge = interface_named(cfg, "ge-0/0/0");
    ASSERT_NE(ge, nullptr);
    EXPECT_EQ(ge->description, "three");
    EXPECT_EQ(line_states(text), "rrrnrnnrr ");
}

} // namespace
} // namespace rtrcfg
