/* The inventory-server steps of the network build: PVC names split into their two sides, each
 * end's half written into the mapping table of its interface or subinterface row, and the subnet
 * layout that lays the innermost subnets out first. */
#include "network/rtr_network_tovisi.h"
#include "network_fixture.h"

namespace network_test {
namespace {

TEST(TovisiPvcName, SidesSplitIntoNodeInterfaceAndAddress) {
    struct Case {
        const char *side, *node, *intf, *address;
    } cases[] = {
        {"r1.lab/Serial0/0.1(10.0.0.2)", "r1.lab", "Serial0/0.1", "10.0.0.2"},
        {"r2/ATM1/0.100", "r2", "ATM1/0.100", ""},                // no address
        {"r3/Serial1/0(10.0.0.9", "r3", "Serial1/0", "10.0.0.9"}, // unclosed parenthesis
        {"no-slash(10.0.0.1)", "", "", ""},                       // no "/": nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side);
        char node[64] = "x", intf[64] = "x", address[64] = "x";
        rtr_network_dci_over_tovisi_pvc_name_parse(c.side, node, intf, address, sizeof node);
        EXPECT_STREQ(node, c.node);
        EXPECT_STREQ(intf, c.intf);
        EXPECT_STREQ(address, c.address);
    }
    // Texts are cut to the buffers, never written past them.
    char node[4], intf[4], address[4];
    rtr_network_dci_over_tovisi_pvc_name_parse("router9/Serial9/9(10.9.9.9)", node, intf, address, sizeof node);
    EXPECT_STREQ(node, "rou");
    EXPECT_STREQ(intf, "Ser");
    EXPECT_STREQ(address, "10.");
}

class Tovisi : public NetworkTest {
protected:
    EtsT_Obj_Handle pvc(EtsT_Obj_Handle a, const char *port_a, EtsT_Obj_Handle b, const char *port_b, const char *model,
                        const char *name) {
        EtsT_Obj_Handle l;
        Ets_Topo_Link_Create(&l, a, port_a, b, port_b, name, 0);
        Ets_Obj_Attr_Set(l, "model", model);
        return l;
    }
    static EtsT_Obj_List *list_of(std::initializer_list<EtsT_Obj_Handle> nodes) {
        EtsT_Obj_List *list = Ets_Obj_List_Create();
        for (EtsT_Obj_Handle n : nodes) Ets_Obj_List_Insert(list, n, -1);
        return list;
    }
    static constexpr const char *kSub0 = "IP Routing Parameters [0].Interface Information [0].Subinterface Information [0]";
};

// Each end of a PVC named after both its ends records the far end's address on its own
// subinterface; a side without an address adds a row without one; an interworking PVC on an
// interface named ATM goes into the ATM table under the frame-relay name column; a NULL node list
// changes nothing.
TEST_F(Tovisi, EachEndRecordsTheFarAddressOnItsInterface) {
    EtsT_Obj_Handle r1 = node("r1-lab"), r2 = node("r2-lab"), r3 = node("r3");
    subrow(r1, row(r1, "Serial0/0", nullptr, nullptr), "Serial0/0.1", "10.0.0.1", "255.255.255.0");
    subrow(r2, row(r2, "Serial1/0", nullptr, nullptr), "Serial1/0.7", "10.0.0.2", "255.255.255.0");
    row(r3, "ATM1/0", "10.1.0.3", "255.255.255.0");
    const char *name = "r1_lab/Serial0/0.1(10.0.0.2)<->r2_lab/Serial1/0.7(10.0.0.1)";
    pvc(r1, "Serial0/0.1", r2, "Serial1/0.7", "fr_pvc", name);
    pvc(r3, "ATM1/0", r1, "Serial0/0.1", "atm_fr_pvc", "r3/ATM1/0 <-> r1_lab/Serial0/0.1");
    pvc(r1, "Serial0/0", r2, "Serial1/0", "ppp_adv", "r1_lab/Serial0/0(1.1.1.1)<->r2_lab/Serial1/0(2.2.2.2)");

    rtr_network_dci_over_tovisi_l2_map_configure(nullptr);
    EXPECT_EQ(integer(r1, std::string(kSub0).append(".Layer 2 Mappings.Frame Relay PVC Mapping.count")), 0);

    EtsT_Obj_List *nodes = list_of({r1, r2, r3});
    rtr_network_dci_over_tovisi_l2_map_configure(nodes);
    Ets_Obj_List_Destroy(nodes);

    const std::string fr1 = std::string(kSub0).append(".Layer 2 Mappings.Frame Relay PVC Mapping");
    ASSERT_EQ(integer(r1, fr1 + ".count"), 2);
    EXPECT_EQ(text(r1, fr1 + " [0].Frame Relay PVC Name"), name);
    EXPECT_EQ(text(r1, fr1 + " [0].IP Address"), "10.0.0.1");
    EXPECT_EQ(text(r1, fr1 + " [1].Frame Relay PVC Name"), "r3/ATM1/0 <-> r1_lab/Serial0/0.1");
    EXPECT_EQ(text(r1, fr1 + " [1].IP Address"), "");
    EXPECT_EQ(integer(r2, fr1 + ".count"), 1);
    EXPECT_EQ(text(r2, fr1 + " [0].IP Address"), "10.0.0.2");
    const std::string atm3 = "IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.ATM PVC Mapping";
    ASSERT_EQ(integer(r3, atm3 + ".count"), 1);
    EXPECT_EQ(text(r3, atm3 + " [0].Frame Relay PVC Name"), "r3/ATM1/0 <-> r1_lab/Serial0/0.1");
    EXPECT_EQ(text(r3, atm3 + " [0].ATM PVC Name"), "");
}

// The subnets are laid out deepest first, each after its own children, the given subnet last;
// with a list of objects, only the subnet's own children among them are placed in it.
TEST_F(Tovisi, SubnetLayoutGoesInnermostFirst) {
    EtsT_Obj_Handle outer, inner, innermost, side;
    Ets_Topo_Subnet_Create(&outer, top_, "outer");
    Ets_Topo_Subnet_Create(&inner, outer, "inner");
    Ets_Topo_Subnet_Create(&innermost, inner, "innermost");
    Ets_Topo_Subnet_Create(&side, top_, "side");
    Ets_Obj_Attr_Set(side, "x position", 10.0);
    Ets_Obj_Attr_Set(side, "y position", 5.0);
    EtsT_Obj_Handle far = node("far", side);
    EtsT_Obj_List *objects = list_of({node("deep", innermost), far});
    Ets_Layout_Reset();
    tovisi_subnet_layout(model_, top_, objects);
    std::vector<std::string> order;
    for (int32_t i = 0; i < Ets_Layout_Count_Get(); ++i) order.push_back(Ets_Layout_Nth_Get(i));
    EXPECT_EQ(order, (std::vector<std::string>{"outer.inner.innermost", "outer.inner", "outer", "side", "top"}));
    // The one object of "side" sits at its centre; the layout of "top" did not move it.
    EXPECT_EQ(real(far, "x position"), 10.0);
    EXPECT_EQ(real(far, "y position"), 5.0);
    Ets_Obj_List_Destroy(objects);
}

} // namespace
} // namespace network_test
