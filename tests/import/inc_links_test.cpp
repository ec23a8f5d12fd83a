/* Links that survive a node's replacement in incremental runs: links to edge-connectivity
 * objects kept aside and put back on the new node, and the links of a model imported from the
 * server kept by their ends' hierarchical names and reconnected by port. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ets_install.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "run/incremental_links.h"
#include "support/cell_text.h"

namespace {

using test_support::cell_text;

const char *kDevice = R"({"attributes": {
    "creation data": "text",
    "IP Routing Parameters": {"type": "compound", "rows": 1, "columns": {
      "Interface Information": {"type": "compound", "rows": 0, "columns": {"Name": "text", "Address": "text"}}}}}})";
const char *kPlain = R"({"attributes": {"creation data": "text"}})";

class IncLinksTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{}, top{};

    void SetUp() override {
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register("inc_device", kDevice, err, sizeof err), 1) << err;
        ASSERT_EQ(Ets_Node_Model_Register("inc_plain", kPlain, err, sizeof err), 1) << err;
        Ets_Model_New(&model, "inc_links");
        Ets_Topo_Top_Get(&top, model);
    }
    void TearDown() override {
        EXPECT_EQ(rtr_state_tovisi_link_info_hptr, nullptr);
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0);
    }
    EtsT_Obj_Handle node(const char *name, const char *model_name, const char *creation = nullptr,
                         std::initializer_list<const char *> ports = {}) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top, name, model_name);
        if (creation) Ets_Obj_Attr_Set(n, "creation data", creation);
        int32_t i = 0;
        Ets_Obj_Attr_Set(n, "IP Routing Parameters [0].Interface Information.count", static_cast<int32_t>(ports.size()));
        for (const char *p : ports)
            Ets_Obj_Attr_Set(n, ("IP Routing Parameters [0].Interface Information [" + std::to_string(i++) + "].Name").c_str(),
                             p);
        return n;
    }
    EtsT_Obj_Handle link(EtsT_Obj_Handle a, const char *pa, EtsT_Obj_Handle b, const char *pb, const char *tx) {
        EtsT_Obj_Handle l;
        Ets_Topo_Link_Create(&l, a, pa, b, pb, nullptr, 1);
        Ets_Obj_Attr_Set(l, "transmitter a", tx);
        Ets_Obj_Attr_Set(l, "receiver b", "rx-b");
        return l;
    }
    static std::string end_name(EtsT_Obj_Handle l, int32_t e) {
        EtsT_Obj_Handle n;
        return Ets_Topo_Link_End_Get(l, e, &n, nullptr, 0) == 1 ? cell_text(n, "name") : "<out>";
    }
};

TEST_F(IncLinksTest, EdgeConnectivityLinksComeBackOnTheNewNode) {
    EtsT_Obj_Handle old = node("R1", "inc_device");
    EtsT_Obj_Handle ecw = node("LAN-A", "inc_plain", "DCI.Edge Connectivity");
    EtsT_Obj_Handle ecw2 = node("LAN-B", "inc_plain", "X.Edge Connectivity.Y");
    EtsT_Obj_Handle other = node("R2", "inc_device", "DCI.Post Import");
    EtsT_Obj_Handle to_a = link(old, "Gi0/0", ecw, "", "tx-1"); // the device is end 0: the peer is end 1
    EtsT_Obj_Handle to_b = link(ecw2, "", old, "Gi0/1", "tx-2");
    EtsT_Obj_Handle plain = link(old, "Gi0/2", other, "eth0", "tx-3");

    PrgT_List *kept = prg_list_create();
    rtr_inc_node_link_to_ecw_create(&kept, old);
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(prg_list_size(kept), 2);
    EXPECT_EQ(Ets_Obj_Installed(to_a), 0);
    EXPECT_EQ(Ets_Obj_Installed(to_b), 0);
    EXPECT_EQ(Ets_Obj_Installed(plain), 1);

    ASSERT_EQ(Ets_Obj_Delete(old), 1); // the node is replaced
    EtsT_Obj_Handle fresh = node("R1", "inc_device");
    rtr_inc_node_link_to_ecw_reinstall(kept, fresh);
    rtr_inc_node_link_to_ecw_destroy(kept);
    for (EtsT_Obj_Handle l : {to_a, to_b}) {
        EXPECT_EQ(Ets_Obj_Installed(l), 1);
        EXPECT_EQ(end_name(l, 1), "R1"); // the new node is always end b
        EXPECT_EQ(cell_text(l, "receiver b"), "rx-b");
    }
    EXPECT_EQ(end_name(to_a, 0), "LAN-A");
    EXPECT_EQ(cell_text(to_a, "transmitter a"), "tx-1");
    EXPECT_EQ(end_name(to_b, 0), "LAN-B");
    EXPECT_EQ(cell_text(to_b, "transmitter a"), "tx-2");
}

TEST_F(IncLinksTest, NoEdgeConnectivityLinksLeaveNoList) {
    EtsT_Obj_Handle r1 = node("R1", "inc_device"), r2 = node("R2", "inc_device");
    link(r1, "Gi0/0", r2, "Gi0/0", "tx");
    PrgT_List *kept = prg_list_create();
    rtr_inc_node_link_to_ecw_create(&kept, r1);
    EXPECT_EQ(kept, nullptr);
    rtr_inc_node_link_to_ecw_create(nullptr, r1);
    rtr_inc_node_link_to_ecw_reinstall(nullptr, r1);
    rtr_inc_node_link_to_ecw_destroy(nullptr);
}

TEST_F(IncLinksTest, ServerLinksAreKeptOnceAndReconnectedByPort) {
    EtsT_Obj_Handle r1 = node("R1", "inc_device", nullptr, {"Gi0/0"});
    EtsT_Obj_Handle r2 = node("R2", "inc_device", nullptr, {"Gi0/9", "Gi0/1"});
    EtsT_Obj_Handle l = link(r2, "Gi0/1", r1, "Gi0/0", "old");
    rtr_state_dci_over_tovisi_link_info_store(r1);
    ASSERT_NE(rtr_state_tovisi_link_info_hptr, nullptr);
    EXPECT_EQ(Ets_Obj_Installed(l), 0);
    rtr_state_dci_over_tovisi_link_info_store(r2); // the same link from its other end: kept once
    EXPECT_EQ(prg_string_hash_table_count(rtr_state_tovisi_link_info_hptr), 1);
    EXPECT_NE(prg_string_hash_table_item_get(rtr_state_tovisi_link_info_hptr, "R1-Gi0/0-R2-Gi0/1"), nullptr);

    ASSERT_EQ(Ets_Obj_Delete(r1), 1); // both devices reimported
    ASSERT_EQ(Ets_Obj_Delete(r2), 1);
    EtsT_Obj_Handle n1 = node("R1", "inc_device", nullptr, {"Gi0/0"});
    node("R2", "inc_device", nullptr, {"Gi0/9", "Gi0/1"});
    rtr_state_dci_over_tovisi_link_connect(model);
    ASSERT_EQ(Ets_Obj_Installed(l), 1);
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(n1, 4, ETSC_OBJTYPE_LINK), 1);
    // End 0 of the record is the end that was the link's end 0 (R2).
    EXPECT_EQ(end_name(l, 0), "R2");
    EXPECT_EQ(cell_text(l, "transmitter a"), "R2.pt_1_0");
    EXPECT_EQ(cell_text(l, "receiver b"), "R1.pr_0_0");
}

// The port a server link was on is gone from the reimported node: the link is put back between
// its ends as it was instead of being lost.
TEST_F(IncLinksTest, ServerLinksWithoutTheirPortGoBackAsTheyWere) {
    EtsT_Obj_Handle r1 = node("R1", "inc_device", nullptr, {"Gi0/0"});
    EtsT_Obj_Handle r2 = node("R2", "inc_device", nullptr, {"Gi0/1"});
    EtsT_Obj_Handle l = link(r1, "Gi0/0", r2, "Gi0/1", "old-tx");
    rtr_state_dci_over_tovisi_link_info_store(r1);
    ASSERT_EQ(Ets_Obj_Installed(l), 0);
    Ets_Obj_Attr_Set(r2, "IP Routing Parameters [0].Interface Information [0].Name", "Gi0/7"); // renamed
    rtr_state_dci_over_tovisi_link_connect(model);
    ASSERT_EQ(Ets_Obj_Installed(l), 1);
    EXPECT_EQ(end_name(l, 0), "R1");
    EXPECT_EQ(end_name(l, 1), "R2");
    EXPECT_EQ(cell_text(l, "transmitter a"), "old-tx");
    EXPECT_EQ(cell_text(l, "receiver b"), "rx-b");
}

TEST_F(IncLinksTest, ServerLinksOfVanishedEndsStayOut) {
    EtsT_Obj_Handle r1 = node("R1", "inc_device", nullptr, {"Gi0/0"});
    EtsT_Obj_Handle r2 = node("R2", "inc_device", nullptr, {"Gi0/0"});
    EtsT_Obj_Handle l = link(r1, "Gi0/0", r2, "Gi0/0", "old");
    rtr_state_dci_over_tovisi_link_info_store(r1);
    ASSERT_EQ(Ets_Obj_Delete(r2), 1); // not in the model any more
    rtr_state_dci_over_tovisi_link_connect(model);
    EXPECT_EQ(Ets_Obj_Installed(l), 0);
    rtr_state_dci_over_tovisi_link_connect(model); // nothing kept: nothing to do
}

// Only what an import made ("DCI.Post Import") goes with the device: its edge LANs and
// workstations, and post-import switches and clouds with the LANs behind them. What the user or
// the edge-connectivity wizard placed stays, whatever its kind.
TEST_F(IncLinksTest, EdgeLansAndPostImportSwitchesGoWithTheirDevice) {
    char err[512] = "";
    for (const char *kind : {"LAN", "workstation", "switch", "router"}) {
        const std::string spec = std::string(R"({"machine_type": ")") + kind + R"(", "attributes": {"creation data": "text"}})";
        ASSERT_EQ(Ets_Node_Model_Register((std::string("inc_") + kind).c_str(), spec.c_str(), err, sizeof err), 1) << err;
    }
    EtsT_Obj_Handle r1 = node("R1", "inc_device");
    const struct {
        const char *name, *model, *creation;
        bool removed;
    } neighbours[] = {
        {"LAN-edge", "inc_LAN", "DCI.Post Import", true},
        {"WS-edge", "inc_workstation", "DCI.Post Import", true},
        {"SW", "inc_switch", "DCI.Post Import", true},
        {"LAN-user", "inc_LAN", nullptr, false}, // placed by the user
        {"LAN-user-marked", "inc_LAN", "User placed", false},
        {"WS-wizard", "inc_workstation", "DCI.Edge Connectivity", false},
        {"SW-user", "inc_switch", nullptr, false},      // not post-import
        {"R2", "inc_router", "DCI.Post Import", false}, // no switch or cloud
    };
    std::vector<EtsT_Obj_Handle> made;
    for (const auto &n : neighbours) {
        made.push_back(node(n.name, n.model, n.creation));
        link(r1, "", made.back(), "", "tx");
    }
    EtsT_Obj_Handle sw = made[2];
    EtsT_Obj_Handle behind = node("LAN-behind", "inc_LAN", "DCI.Post Import");
    EtsT_Obj_Handle user_behind = node("LAN-user-behind", "inc_LAN");
    link(sw, "", behind, "", "tx");
    link(sw, "", user_behind, "", "tx");
    link(sw, "", r1, "", "tx"); // a loop back to the device is not followed
    rtr_state_remove_edge_LAN_for_device(r1);
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(Ets_Obj_Invalid(made[i]), neighbours[i].removed ? 1 : 0) << neighbours[i].name;
    EXPECT_EQ(Ets_Obj_Invalid(behind), 1) << "an edge LAN behind a post-import switch";
    EXPECT_EQ(Ets_Obj_Invalid(user_behind), 0) << "a user's LAN behind a post-import switch";
    EXPECT_EQ(Ets_Obj_Invalid(r1), 0);
    rtr_state_remove_edge_LAN_for_device(Ets_Obj_Invalid_Get(nullptr));
}

} // namespace
