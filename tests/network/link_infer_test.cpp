/* Link inference from shared IP subnets: point-to-point links, LAN switches, what takes no
 * part, PVCs from the PVC mapping table and their full mesh. */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_layer2.h"
#include "ets_project.h"
#include "network/rtr_network_assist_model.h"
#include "network_fixture.h"
#include "run/rtr_network_build.h"
#include "support/messages.h"

namespace network_test {
namespace {

class LinkInfer : public NetworkTest {
protected:
    void TearDown() override {
        if (pvc_) Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(pvc_);
        NetworkTest::TearDown();
    }
    /* Maps `far` on "<router>\t<intf>" in a PVC mapping table of the test's own. */
    void map(const char *router, const char *intf, const char *far) {
        if (!pvc_) pvc_ = prg_string_hash_table_create(64, 64);
        Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(pvc_, router, intf);
        if (far) Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(pvc_, router, intf, Rtr_Address_String_To_Value(far), 0);
    }
    EtsT_Obj_Handle link(int i) { return Ets_Topo_Object_Get(nullptr, model_, ETSC_OBJTYPE_LINK, i); }
    PrgT_String_Hash_Table *pvc_ = nullptr;
};

/* A port of an imported switch: a row of its "Switch Port Information". */
void switch_port(EtsT_Obj_Handle n, const char *name, const char *description, const char *vlans = "") {
    int32_t count = 0;
    Ets_Obj_Attr_Get(n, "Switch Port Information.count", &count);
    Ets_Obj_Attr_Set(n, "Switch Port Information.count", count + 1);
    const std::string r = "Switch Port Information [" + std::to_string(count) + "].";
    Ets_Obj_Attr_Set(n, (r + "Port Name").c_str(), name);
    Ets_Obj_Attr_Set(n, (r + "Description").c_str(), description);
    Ets_Obj_Attr_Set(n, (r + "VLANs").c_str(), vlans);
}

TEST_F(LinkInfer, PointToPointLinkOnceWithBothEndsRight) {
    EtsT_Obj_Handle a = node("r1"), b = node("r2");
    row(a, "Loopback0", "1.1.1.1", "255.255.255.255", "Loopback Interfaces");
    row(a, "FastEthernet0/0", "192.168.0.1", "255.255.255.0");
    row(a, "Serial0/0", "10.1.1.1", "255.255.255.252");
    row(b, "Serial1/0", "10.1.1.2", "255.255.255.252");
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 1);
    ASSERT_EQ(link_ends(), std::vector<std::string>{"r1:Serial0/0|r2:Serial1/0"});
    EtsT_Obj_Handle l = link(0);
    EXPECT_EQ(text(l, "name"), "r1 / Serial0/0 (10_1_1_1) <-> r2 / Serial1/0 (10_1_1_2)");
    EXPECT_EQ(text(l, "model"), "ppp_adv");
    EXPECT_EQ(text(l, "creation source"), "DCI Import");
    EXPECT_EQ(text(l, "creation data"), "DCI.Inferred");
    EXPECT_EQ(text(l, "transmitter a"), "r1.pt_1_0"); // row 1 of "Interface Information"
    EXPECT_EQ(text(l, "transmitter b"), "r2.pt_0_0");
}

TEST_F(LinkInfer, WhatMakesNoLink) {
    struct Case {
        const char *name;
        const char *addr_b, *mask_b, *status_b, *table_b;
        const char *addr_a = "10.1.1.1", *mask_a = "255.255.255.252";
    } cases[] = {
        {"other subnet", "10.1.2.2", "255.255.255.252", nullptr, "Interface Information"},
        {"host mask", "10.1.1.2", "255.255.255.255", nullptr, "Interface Information"},
        {"shut down", "10.1.1.2", "255.255.255.252", "Shutdown", "Interface Information"},
        {"no address", "No IP Address", "Auto Assigned", nullptr, "Interface Information"},
        {"loopback", "10.1.1.2", "255.255.255.252", nullptr, "Loopback Interfaces"},
        /* both ends alike but for the rule the row names */
        {"non-contiguous mask", "10.1.1.2", "255.255.0.252", nullptr, "Interface Information", "10.1.1.1", "255.255.0.252"},
        {"address 0", "0.0.0.1", "255.255.255.252", nullptr, "Interface Information", "0.0.0.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Model_New(&model_, "case");
        Ets_Topo_Top_Get(&top_, model_);
        EtsT_Obj_Handle a = node("r1"), b = node("r2");
        row(a, "Serial0/0", c.addr_a, c.mask_a);
        row(b, "Serial1/0", c.addr_b, c.mask_b, c.table_b, c.status_b);
        EXPECT_EQ(Dci_Link_Infer(0, nullptr), 0);
        EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK), 0);
    }
}

// Guards the rule that a node is never linked to itself: two of its own interfaces on one
// point-to-point subnet (a looped cable, a copied address) make no link.
TEST_F(LinkInfer, TwoInterfacesOfOneNodeOnASubnetMakeNoLink) {
    EtsT_Obj_Handle a = node("r1");
    row(a, "Serial0/0", "10.1.1.1", "255.255.255.252");
    row(a, "Serial0/1", "10.1.1.2", "255.255.255.252");
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 0);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK), 0);
}

TEST_F(LinkInfer, LanOfThreeGetsAnInferredSwitch) {
    EtsT_Obj_Handle net;
    Ets_Topo_Subnet_Create(&net, top_, "Imported Network");
    EtsT_Obj_Handle a = node("r1", net), b = node("r2", net), c = node("r3", net);
    row(a, "Gi0/0", "10.0.0.1", "255.255.255.0");
    row(b, "Gi0/0", "10.0.0.2", "255.255.255.0", "Aggregate Interfaces");
    int p = row(c, "Gi0/1", "No IP Address", "Auto Assigned");
    subrow(c, p, "Gi0/1.5", "10.0.0.3", "255.255.255.0");
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 3);
    EtsT_Obj_Handle sw;
    Ets_Topo_Node_Find(&sw, model_, "10_0_0_0/24");
    ASSERT_FALSE(Ets_Obj_Invalid(sw));
    EXPECT_EQ(text(sw, "creation data"), "DCI.Inferred");
    EXPECT_EQ(Ets_Topo_Child_Count_Get(net, ETSC_OBJTYPE_NODE), 4);
    std::vector<std::string> ends = link_ends();
    EXPECT_EQ(ends, (std::vector<std::string>{"r1:Gi0/0|10_0_0_0/24:pt_0", "r2:Gi0/0|10_0_0_0/24:pt_1",
                                              "r3:Gi0/1.5|10_0_0_0/24:pt_2"}));
    EXPECT_EQ(text(link(0), "name"), "r1 / Gi0/0 (10_0_0_1) <-> 10_0_0_0/24");
    EXPECT_EQ(text(link(0), "model"), "1000BaseX");
    EXPECT_EQ(text(link(2), "transmitter a"), "r3.pt_0_0");
    EXPECT_EQ(text(link(2), "transmitter b"), "10_0_0_0/24.pt_2");
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0); // every fetched table released
}

// Without fully meshed PVCs the link inference makes the PVCs the mapping table asks for; with
// them it leaves those to the PVC pass, so that they reach the pass's list with the mesh.
TEST_F(LinkInfer, PvcsFromTheMappingTableAndTheFullMesh) {
    for (VosT_Boolean mesh : {0, 1}) {
        SCOPED_TRACE(mesh ? "full mesh" : "configured only");
        Ets_Model_New(&model_, "test");
        Ets_Topo_Top_Get(&top_, model_);
        EtsT_Obj_Handle a = node("r1"), b = node("r2"), c = node("r3");
        row(a, "Serial0/0", "10.9.0.1", "255.255.255.0");
        row(b, "ATM1/0", "10.9.0.2", "255.255.255.0");
        row(c, "Serial2/0", "10.9.0.3", "255.255.255.0");
        if (pvc_) Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(pvc_);
        pvc_ = nullptr;
        map("r1", "Serial0/0", "10.9.0.2");
        map("r2", "ATM1/0", "10.9.0.1"); // the same PVC from the other side: made once
        map("r3", "Serial2/0", nullptr);
        EXPECT_EQ(Dci_Link_Infer(mesh, pvc_), mesh ? 0 : 1);
        if (!mesh) {
            ASSERT_EQ(link_ends(), std::vector<std::string>{"r1:Serial0/0|r2:ATM1/0"});
            EXPECT_EQ(text(link(0), "name"), "r1 : Serial0/0 <-> r2 : ATM1/0");
            EXPECT_EQ(text(link(0), "model"), "atm_fr_pvc");
            EXPECT_EQ(Ets_Topo_Assoc_Count_Get(b, 4, ETSC_OBJTYPE_LINK), 1);
            EXPECT_EQ(Ets_Topo_Assoc_Count_Get(b, 3, ETSC_OBJTYPE_LINK), 0);
            continue;
        }
        EXPECT_TRUE(link_ends().empty()) << "PVC ends get no link of their own";
        PrgT_String_Hash_Table *imported = prg_string_hash_table_create(8, 8);
        static int mark = 1;
        for (const char *n : {"r1", "r2", "r3"}) prg_string_hash_table_item_insert(imported, n, &mark, nullptr);
        EtsT_Obj_List *made = Dci_PVC_Infer(imported, pvc_);
        ASSERT_EQ(Ets_Obj_List_Count_Get(made), 3);
        EXPECT_EQ(link_ends(),
                  (std::vector<std::string>{"r1:Serial0/0|r2:ATM1/0", "r1:Serial0/0|r3:Serial2/0", "r2:ATM1/0|r3:Serial2/0"}));
        EXPECT_EQ(text(Ets_Obj_List_Object_Get(nullptr, made, 0), "model"), "atm_fr_pvc") << "the configured one first";
        EXPECT_EQ(text(Ets_Obj_List_Object_Get(nullptr, made, 1), "model"), "fr_pvc");
        Ets_Obj_List_Destroy(made);
        prg_string_hash_table_free(imported);
    }
}

TEST_F(LinkInfer, ASecondImportAddsNoDuplicateAndReusesTheLanSwitch) {
    EtsT_Obj_Handle a = node("r1"), b = node("r2"), c = node("r3");
    row(a, "Serial0/0", "10.1.1.1", "255.255.255.252");
    row(b, "Serial1/0", "10.1.1.2", "255.255.255.252");
    row(a, "Gi0/0", "10.0.0.1", "255.255.255.0");
    row(b, "Gi0/0", "10.0.0.2", "255.255.255.0");
    row(c, "Gi0/0", "10.0.0.3", "255.255.255.0");
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 4);
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 0);
    EtsT_Obj_Handle d = node("r4");
    row(d, "Gi0/0", "10.0.0.4", "255.255.255.0");
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 1);
    EXPECT_EQ(link_ends().back(), "r4:Gi0/0|10_0_0_0/24:pt_3");
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_NODE), 5);
}

TEST_F(LinkInfer, ManyDevicesShareSubnetsInOnePass) {
    // A chain r0 - r1 - ... - r199: each /30 between neighbours gives one link.
    std::vector<EtsT_Obj_Handle> nodes;
    for (int i = 0; i < 200; ++i) nodes.push_back(node(("r" + std::to_string(i)).c_str()));
    for (int i = 0; i + 1 < 200; ++i) {
        const std::string net = "10." + std::to_string(i / 64) + "." + std::to_string((i % 64) * 4);
        row(nodes[i], "Serial0/1", (net + ".1").c_str(), "255.255.255.252");
        row(nodes[i + 1], "Serial0/0", (net + ".2").c_str(), "255.255.255.252");
    }
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 199);
}

// A model-assistant file's link specifications add their links between the named ports; the
// same specification again only updates the data rate; the host's passes leave router-to-router
// links to the module, which applies them through the topology graph of the model.
TEST_F(LinkInfer, ModelAssistantLinksAreAdded) {
    EtsT_Obj_Handle a = node("r1"), b = node("r2");
    row(a, "GigabitEthernet0/0", "10.1.0.1", "255.255.255.0");
    row(a, "GigabitEthernet0/1", nullptr, nullptr);
    row(b, "GigabitEthernet0/1", nullptr, nullptr);
    const std::string path = ::testing::TempDir() + "netb_ma_links.ma";
    /* The module copies file states through a file next to the project. */
    Ets_Project_File_Set((::testing::TempDir() + "netb_ma_links.prj").c_str(), "s");
    auto write = [&](const char *rate) {
        std::FILE *f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f,
                     "link_specifications\n\tlink = r1|GigabitEthernet0/1|r2|GigabitEthernet0/1|%s|0\n"
                     "\tlink = r1|GigabitEthernet0/1|nowhere|Gi0/0|10|0\n",
                     rate);
        std::fclose(f);
    };
    write("1e+08");
    PrgT_List *files = prg_list_create();
    prg_list_insert(files, const_cast<char *>(path.c_str()), -1);
    Ets_Ma_Files_Apply(files, "link_specifications", Dci_Ma_Link_Apply_Layer2_Only, 0);
    EXPECT_TRUE(link_ends().empty()) << "router to router is no layer-2 link";
    Ets_Ma_Files_Apply(files, nullptr, nullptr, 0);
    EXPECT_TRUE(link_ends().empty()) << "links between routing nodes are the module's";
    rtr_network_ma_links_apply(nullptr, files, 0);
    ASSERT_EQ(link_ends(), std::vector<std::string>{"r1:GigabitEthernet0/1|r2:GigabitEthernet0/1"});
    EXPECT_EQ(text(link(0), "name"), "r1 / GigabitEthernet0/1 <-> r2 / GigabitEthernet0/1");
    EXPECT_EQ(text(link(0), "model"), "100BaseT") << "an Ethernet port at the link's rate";
    EXPECT_EQ(text(link(0), "transmitter a"), "r1.pt_1_0");
    EXPECT_EQ(text(link(0), "receiver b"), "r2.pr_0_0");
    EXPECT_DOUBLE_EQ(real(link(0), "data rate"), 1e8);
    write("1e+09");
    rtr_network_ma_links_apply(nullptr, files, 0);
    Ets_Ma_Files_Apply(files, nullptr, nullptr, 0);
    EXPECT_EQ(link_ends().size(), 1u) << "no second link";
    EXPECT_DOUBLE_EQ(real(link(0), "data rate"), 1e9);
    EXPECT_TRUE(message_entries().empty()) << "a repeated specification is no conflict";

    /* Another specification on a port in use is reported and not added. */
    std::FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "link_specifications\n\tlink = r2|GigabitEthernet0/1|r1|GigabitEthernet0/0|1e+08|0\n");
    std::fclose(f);
    rtr_network_ma_links_apply(nullptr, files, 0);
    EXPECT_EQ(link_ends().size(), 1u);
    EXPECT_EQ(message_entries(), std::vector<std::string>{"Interface GigabitEthernet0/1 on router r2|already has a "
                                                          "connection.|Link addition from Import Assistant will not be made."});
    prg_list_destroy(files, 0);
    std::remove(path.c_str());
    Ets_Project_File_Set(nullptr, nullptr);
}

} // namespace
} // namespace network_test

namespace network_test {
namespace {

// Switch ports are linked to the port their description names: the far port that names them
// back, else the one far port left; never router to router, never a port channel, never a
// second link on a port, and a router interface linked so gets no subnet link.
TEST_F(LinkInfer, SwitchPortsFollowTheirDescriptions) {
    struct Case {
        const char *name;
        const char *sw_port, *sw_desc;              // the switch's port
        const char *r1_first_desc, *r1_second_desc; // r1's Gi0/0 and Gi0/1 (nullptr: no row)
        const char *r2_desc;                        // r2's Gi0/0 description, 10.0.0.2/24
        std::vector<std::string> links;
    } cases[] = {
        {"named back", "ge-0/0/1", "to r1", "to r2", "uplink sw", "to r1", {"r1:Gi0/0|r2:Gi0/0", "sw:ge-0/0/1|r1:Gi0/1"}},
        {"one far port left", "ge-0/0/1", "TO r1", "To r2", nullptr, "", {"sw:ge-0/0/1|r1:Gi0/0"}},
        {"two far ports, neither named back", "ge-0/0/1", "to r1", "", "", "", {"r1:Gi0/0|r2:Gi0/0"}},
        {"names nothing imported", "ge-0/0/1", "to core", "", nullptr, "", {"r1:Gi0/0|r2:Gi0/0"}},
        {"a port channel is no end", "ae0", "to r1", "", nullptr, "", {"r1:Gi0/0|r2:Gi0/0"}},
        {"routers naming each other", "ge-0/0/1", "", "to r2", nullptr, "to r1", {"r1:Gi0/0|r2:Gi0/0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Model_New(&model_, "case");
        Ets_Topo_Top_Get(&top_, model_);
        EtsT_Obj_Handle sw;
        Ets_Topo_Node_Create(&sw, top_, "sw", "switch");
        switch_port(sw, c.sw_port, c.sw_desc, "10");
        EtsT_Obj_Handle r1 = node("r1"), r2 = node("r2");
        row(r1, "Gi0/0", "10.0.0.1", "255.255.255.0");
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters [0].Interface Information [0].Description", c.r1_first_desc);
        if (c.r1_second_desc) {
            row(r1, "Gi0/1", "10.1.0.1", "255.255.255.0");
            Ets_Obj_Attr_Set(r1, "IP Routing Parameters [0].Interface Information [1].Description", c.r1_second_desc);
        }
        row(r2, "Gi0/0", "10.0.0.2", "255.255.255.0");
        Ets_Obj_Attr_Set(r2, "IP Routing Parameters [0].Interface Information [0].Description", c.r2_desc);
        Dci_Link_Infer(0, nullptr);
        std::vector<std::string> got = link_ends();
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.links);
    }
}

// A port already linked (by an earlier import or a model-assistant file) gets no second link.
TEST_F(LinkInfer, ALinkedSwitchPortIsLeftAlone) {
    EtsT_Obj_Handle sw, r1 = node("r1");
    Ets_Topo_Node_Create(&sw, top_, "sw", "switch");
    switch_port(sw, "ge-0/0/1", "to r1");
    row(r1, "Gi0/0", nullptr, nullptr);
    Ets_Obj_Attr_Set(r1, "IP Routing Parameters [0].Interface Information [0].Description", "to sw");
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 1);
    Dci_Link_Infer_Mem_Cleanup();
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 0);
    EXPECT_EQ(link_ends(), std::vector<std::string>{"r1:Gi0/0|sw:ge-0/0/1"});
}

// Address and mask texts are read as dotted quads of decimal numbers: the usual form and the
// forms the C library's reading takes as well (leading zeros, a leading blank or sign, long runs
// of digits) join a subnet; anything else (a trailing blank, a missing or extra part, a part
// above 255, an empty part) joins none.
TEST_F(LinkInfer, AddressTextsThatJoinASubnet) {
    struct Case {
        const char *addr_b, *mask_b;
        bool linked;
    } cases[] = {
        {"10.1.1.2", "255.255.255.252", true},
        {"010.001.001.002", "255.255.255.252", true},
        {" 10.1.1.2", "255.255.255.252", true},
        {"+10.1.1.2", "255.255.255.252", true},
        {"0000000010.1.1.2", "255.255.255.252", true},
        {"10.1.1.2", "255.255.255.0252", true},
        {"10.1.1.2 ", "255.255.255.252", false},
        {"10.1.1", "255.255.255.252", false},
        {"10.1.1.2.5", "255.255.255.252", false},
        {"10.1.1.256", "255.255.255.252", false},
        {"10..1.2", "255.255.255.252", false},
        {"10.1.1.2", "255.255.255.", false},
        {"", "255.255.255.252", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("'") + c.addr_b + "' '" + c.mask_b + "'");
        Ets_Model_New(&model_, "case");
        Ets_Topo_Top_Get(&top_, model_);
        EtsT_Obj_Handle a = node("r1"), b = node("r2");
        row(a, "Serial0/0", "10.1.1.1", "255.255.255.252");
        row(b, "Serial1/0", c.addr_b, c.mask_b);
        EXPECT_EQ(Dci_Link_Infer(0, nullptr), c.linked ? 1 : 0);
        if (c.linked) {
            EXPECT_EQ(text(link(0), "name"), "r1 / Serial0/0 (10_1_1_1) <-> r2 / Serial1/0 (10_1_1_2)");
        }
    }
}

// One pass over many rows: each row's own mask text decides its subnet, whatever the rows before
// it held (the same text again, another one, one that is not a mask), and link names show every
// dot of a name or an address as an underscore.
TEST_F(LinkInfer, RowsOfOnePassKeepTheirOwnMasksAndNames) {
    EtsT_Obj_Handle a = node("r1"), b = node("r2");
    row(a, "Serial0/0", "10.0.1.1", "255.255.255.252");
    row(b, "Serial1/0", "10.0.1.2", "255.255.255.252");
    row(a, "Gi0/0.100", "192.168.100.1", "255.255.255.0");
    row(b, "Gi0/0.200", "192.168.100.20", "255.255.255.0");
    row(a, "Serial0/1", "10.3.3.1", "255.255.255.x"); // not a mask, twice: no subnet
    row(b, "Serial1/1", "10.3.3.2", "255.255.255.x");
    row(a, "Gi0/1", "10.4.0.1", "255.255.255.0");     // 10.4.0.0/24 ...
    row(b, "Gi0/1", "10.4.0.130", "255.255.255.128"); // ... and 10.4.0.128/25: no link
    row(a, "Serial0/2", "10.5.5.1", "255.255.255.252");
    row(b, "Serial1/2", "10.5.5.2", "255.255.255.252");
    EXPECT_EQ(Dci_Link_Infer(0, nullptr), 3);
    EXPECT_EQ(link_ends(),
              (std::vector<std::string>{"r1:Serial0/0|r2:Serial1/0", "r1:Gi0/0.100|r2:Gi0/0.200", "r1:Serial0/2|r2:Serial1/2"}));
    EXPECT_EQ(text(link(0), "name"), "r1 / Serial0/0 (10_0_1_1) <-> r2 / Serial1/0 (10_0_1_2)");
    EXPECT_EQ(text(link(1), "name"), "r1 / Gi0/0_100 (192_168_100_1) <-> r2 / Gi0/0_200 (192_168_100_20)");
}
} // namespace
} // namespace network_test
