/* Names of links, switches and edge LANs of the XML network description, built from link states
 * on a small graph. */
#include <gtest/gtest.h>

#include <string>

#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "network/rtr_network_xml_links.h"
#include "network/rtr_topo_link.h"
#include "support/pool_balance.h"

namespace {

// Each test builds vertices in a fresh topology, pairs them with interfaces into a link state, and
// compares the text that the name builder writes with a literal. The vertices live in the shared
// topology and the interfaces in a list beside it, so tests create both freely and release
// neither. The base class is set up before anything is created and torn down after everything is
// destroyed.
class XmlLinkNames : public PoolOnlyBalanceTest {
protected:
    void SetUp() override {
        PoolOnlyBalanceTest::SetUp();
        topo_ = rtr_IP_topo_create(rtr_topo_destroy_state_proc);
    }
    // The topology goes before the interfaces, and the base teardown runs last so that nothing the
    // fixture made is still held by then.
    void TearDown() override {
        rtr_IP_topo_destroy(topo_);
        for (RtrT_Interface *i : intfs_) Rtr_Interface_Destroy(i);
        PoolOnlyBalanceTest::TearDown();
    }
    // Without an address the interface stays unnumbered, and the link name then has no
    // parenthesised part. The fixture keeps ownership of the returned pointer.
    RtrT_Interface *intf(const char *name, const char *addr = nullptr) {
        RtrT_Interface *i = Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(i, name);
        if (addr) Rtr_Interface_Primary_IP_Address_From_Strings_Set(i, addr, "255.255.255.0");
        intfs_.push_back(i);
        return i;
    }
    // The link state takes the interface before the vertex on each side, the reverse of the
    // parameters here. Returning a std::string copies the text out of the local buffer.
    std::string name(int32_t kind, RtrtopoT_Vertex *a, RtrT_Interface *ia, RtrtopoT_Vertex *b, RtrT_Interface *ib) {
        RtrT_Topo_Link_State link{kind, 0, ia, a, ib, b};
        char buf[RTRC_XML_LINK_NAME_SIZE];
        rtr_network_xml_link_name_build(&link, buf);
        return buf;
    }
    RtrtopoT_Topology *topo_ = nullptr;
    std::vector<RtrT_Interface *> intfs_;
};

TEST_F(XmlLinkNames, BySideKinds) {
    RtrtopoT_Vertex *r1 = rtr_IP_topo_router_add(topo_, "R1", nullptr);
    RtrtopoT_Vertex *r2 = rtr_IP_topo_router_add(topo_, "R2.lab", nullptr);
    RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo_, 0x0a010200u, 0xffffff00u, rtr_network_topo_subnet_state_create());
    RtrT_Topo_Switch_State *dup_state = rtr_network_topo_switch_state_create();
    dup_state->duplicate_address = 1;
    RtrtopoT_Vertex *dup = rtr_IP_topo_switch_add(topo_, 0x0a030000u, 0xffffff00u, dup_state);
    // This second subnet is what the "(+)" stands for in the expected name; only the first,
    // 10_3_0_0/24, is spelled out.
    rtr_IP_topo_switch_ip_subnet_add(topo_, dup, 0x0a040000u, 0xffffff00u);
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_add(topo_, 0x0a050000u, 0xffffff00u, rtr_network_topo_switch_state_create());
    RtrtopoT_Vertex *l3 =
        rtr_IP_topo_layer3_switch_add(topo_, "core", "Tunnel0", 0x0a060000u, 0xffffff00u, rtr_network_topo_switch_state_create());
    RtrT_Interface *sub = intf("Serial0/0.1", "10.1.1.1"), *bare = intf("Serial0/0");
    RtrT_Interface *eth = intf("GigabitEthernet0/1", "10.1.2.1");

    struct {
        const char *title;
        std::string got, want;
    } cases[] = {
        {"router to router", name(1, r1, sub, r2, bare), "R1 / Serial0/0_1 (10_1_1_1) <-> R2_lab / Serial0/0"},
        {"edge LAN", name(3, r1, eth, lan, nullptr), "R1 / GigabitEthernet0/1 (10_1_2_1) <-> 10_1_2_0/24"},
        {"switch", name(2, r2, bare, sw, nullptr), "R2_lab / Serial0/0 <-> 10_5_0_0/24"},
        {"switch with duplicate addresses", name(2, r2, bare, dup, nullptr),
         "R2_lab / Serial0/0 <-> Duplicate Addresses In 10_3_0_0/24(+)"},
        {"layer-3 tunnel cloud", name(2, r1, eth, l3, nullptr), "R1 / GigabitEthernet0/1 (10_1_2_1) <-> Layer3_10_6_0_0/24"},
    };
    for (const auto &c : cases) EXPECT_EQ(c.got, c.want) << c.title;

    char problem[256];
    // The problem names carry the duplicate wording even for a LAN and a switch whose state was
    // not marked as duplicate.
    rtr_topo_problem_IP_subnet_name_get(lan, problem);
    EXPECT_STREQ(problem, "Duplicate Addresses In 10_1_2_0/24");
    rtr_topo_problem_switch_name_get(sw, problem);
    EXPECT_STREQ(problem, "Duplicate Addresses In 10_5_0_0/24");
    EXPECT_EQ(rtr_topo_vertex_duplicate_address_get(dup), 1);
    EXPECT_EQ(rtr_topo_vertex_duplicate_address_get(r1), 0);
}

// Each side is cut to 255 characters and the whole name to 511.
TEST_F(XmlLinkNames, LongNamesAreCut) {
    const std::string long_name(400, 'r');
    RtrtopoT_Vertex *a = rtr_IP_topo_router_add(topo_, long_name.c_str(), nullptr);
    RtrtopoT_Vertex *b = rtr_IP_topo_router_add(topo_, long_name.c_str(), nullptr);
    RtrT_Interface *ia = intf("Serial0/0"), *ib = intf("Serial0/1");
    const std::string got = name(1, a, ia, b, ib);
    // The second side gets what is left of the total: 511 - 255 - 5 for the separator = 251. The
    // router name alone fills each side, so no interface name appears.
    EXPECT_EQ(got, long_name.substr(0, 255) + " <-> " + long_name.substr(0, 251));
    // With no far end the separator is still written, with nothing after it.
    RtrT_Topo_Link_State none{0, 0, ia, a, nullptr, nullptr};
    char buf[RTRC_XML_LINK_NAME_SIZE];
    rtr_network_xml_link_name_build(&none, buf);
    EXPECT_EQ(std::string(buf), long_name.substr(0, 255) + " <-> ");
    // The buffer still holds the previous name, so this also shows that a null link overwrites it
    // with an empty string.
    rtr_network_xml_link_name_build(nullptr, buf);
    EXPECT_STREQ(buf, "");
}

} // namespace
