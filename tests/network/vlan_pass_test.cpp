/* The VLAN pass: link row indexes from transmitter texts, VLANs found at the far end of an
 * inferred switch's links, and the switch's port and VLAN tables written from them. */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/rtr_layer2.h"
#include "network/rtr_network_aggr.h"
#include "network/rtr_network_clouds.h"
#include "network/rtr_network_vlan.h"
#include "network_fixture.h"
#include "prg_pref.h"
#include "run/intf_writers.h"
#include "run/rtr_network_build.h"
#include "support/cell_text.h"

namespace network_test {
namespace {

using test_support::cell_text;

// The one table layout serves both the switch-wide and the per-port VLAN lists, so both take the
// same columns. It starts with no rows, so a row count read after the pass counts what the test or
// the pass put there. Being open, it also accepts a column it does not declare, such as the "Note"
// cell one test plants. The J delimiter is needed because the text holds a closing parenthesis
// followed by a quote, after "VID", which would end a plain raw string.
const char *kVlanTable = R"J({"type": "compound", "rows": 0, "open": true, "columns": {
  "Identifier (VID)": "integer", "Name": "text", "Tagging": "text"}})J";

// The JSON is joined from raw pieces around two uses of kVlanTable, so the braces of each piece
// balance only in the finished text. The port table has four rows, which is why the tests link to
// ports 0 to 3; a test that needs a higher port must raise that count. The port group table starts
// empty, so its rows come from the pass. PVID defaults to 1, and its symbol "Not Configured"
// stands for -1.
std::string switch_model_json() {
    return std::string(R"({"name": "vlan_switch", "machine_type": "switch", "attributes": {
      "creation source": "text", "creation data": "text",
      "VLAN Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
        "Scheme": "text", "Supported VLANs": )") +
           kVlanTable + R"J(}},
      "Switch Port Group Configuration": {"type": "compound", "rows": 0, "open": true},
      "Switch Port Configuration": {"type": "compound", "rows": 4, "open": true, "columns": {
        "Status": "text", "Port Grouping Parameters": {"type": "compound", "rows": 1, "open": true},
        "VLAN Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
          "Port Type": "text",
          "Port VLAN Identifier (PVID)": {"type": "integer", "default": 1, "symbols": {"Not Configured": -1}},
          "Supported VLANs": )J" +
           kVlanTable + R"J(}}}}}})J";
}

// Registers a switch, router, host and cloud model of its own for each test and offers short
// helpers to build a topology from them. The tests then run the whole pass and read the switch's
// cells back.
class VlanPassTest : public NetworkTest {
protected:
    // The base set-up runs first. Each registration is asserted, because a node of a model that
    // failed to register would make the later checks meaningless; err carries the reason into the
    // failure message.
    void SetUp() override {
        NetworkTest::SetUp();
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register("vlan_switch", switch_model_json().c_str(), err, sizeof err), 1) << err;
        // The router model is the shared fixture's text with one more column spliced in, so it
        // follows changes made there. The assertion on the key catches a renamed column, which
        // would otherwise leave the aggregation columns out without a word.
        std::string router = router_model_json("vlan_router");
        const std::string key = "\"Subinterface Information\": ";
        ASSERT_NE(router.find(key), std::string::npos);
        // The inserted text is 156 characters long and goes in front of the key, so the key just
        // handled now starts at at + 156. Searching again from at + 200 passes it; a step of 156
        // or less would find the same key again and insert forever. A longer insertion needs a
        // longer step.
        for (size_t at = router.find(key); at != std::string::npos; at = router.find(key, at + 200))
            router.insert(at, "\"Aggregation Parameters\": {\"type\": \"compound\", \"rows\": 1, \"open\": true, "
                              "\"columns\": {\"Ethernet Parameters\": {\"type\": \"compound\", \"rows\": 1, \"open\": true}}}, ");
        // A host keeps its interface table under "IP Host Parameters" and not under the router's
        // "IP Routing Parameters", so links to hosts make the pass read the far interface from
        // another place.
        const std::string host = std::string(R"({"name": "vlan_host", "machine_type": "host", "attributes": {
          "creation source": "text", "creation data": "text",
          "IP Host Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
            "Interface Information": )") +
                                 interface_table_json() + "}}}}";
        ASSERT_EQ(Ets_Node_Model_Register("vlan_host", host.c_str(), err, sizeof err), 1) << err;
        // The cloud needs no more than the two creation attributes; the serial switch model of a
        // later test extends it and takes them over.
        ASSERT_EQ(Ets_Node_Model_Register("vlan_cloud", R"({"name": "vlan_cloud", "machine_type": "cloud",
          "attributes": {"creation source": "text", "creation data": "text"}})",
                                          err, sizeof err),
                  1)
            << err;
        ASSERT_EQ(Ets_Node_Model_Register("vlan_router", router.c_str(), err, sizeof err), 1) << err;
    }
    // This overload hides the node helpers of the base fixture, so tests here pass all three
    // arguments. The creation text decides whether the pass fills a switch: the tests use
    // "DCI.Inferred", "DCI.Post Import" and "TOVISI.Inferred" for switches it fills, and an empty
    // text for one it leaves alone.
    EtsT_Obj_Handle node(const char *name, const char *model, const char *creation) {
        EtsT_Obj_Handle n{};
        Ets_Topo_Node_Create(&n, top_, name, model);
        Ets_Obj_Attr_Set(n, "creation data", creation);
        return n;
    }
    // The link is made without port names and the ends are described by their transmitter texts
    // alone, which is where the pass gets the switch port and the far row. Each text must belong
    // to the node at the same end, a or b.
    void link(EtsT_Obj_Handle a, const char *tx_a, EtsT_Obj_Handle b, const char *tx_b) {
        EtsT_Obj_Handle l{};
        Ets_Topo_Link_Create(&l, a, nullptr, b, nullptr, nullptr, 1);
        Ets_Obj_Attr_Set(l, "transmitter a", tx_a);
        Ets_Obj_Attr_Set(l, "transmitter b", tx_b);
    }
    /* Router interface row 0 with subinterfaces: VLAN 10 (native) and VLAN 20. */
    void router_subifs(EtsT_Obj_Handle r, bool native) {
        // The rows are put in as 20 and then 10, so a test that expects 10 before 20 also proves
        // that the pass sorts them. The interface count is set to 1 here, so a test that wants
        // more interface rows has to raise it after this call.
        Ets_Obj_Attr_Set(r, "IP Routing Parameters [0].Interface Information.count", 1);
        const std::string base = "IP Routing Parameters [0].Interface Information [0].Subinterface Information";
        Ets_Obj_Attr_Set(r, (base + ".count").c_str(), 2);
        Ets_Obj_Attr_Set(r, (base + " [0].Layer 2 Mappings.VLAN Identifier").c_str(), 20);
        Ets_Obj_Attr_Set(r, (base + " [1].Layer 2 Mappings.VLAN Identifier").c_str(), 10);
        Ets_Obj_Attr_Set(r, (base + " [1].Layer 2 Mappings.Native VLAN").c_str(), native ? 1 : 0);
    }
};

// The first argument names the switch, and that decides which text gives the port and which the
// far row, whatever their order. For "SW.pt_3" and "R1.pt_2_1" the port is 3 and the row is 2, the
// number between the first and second underscore; "R1.if_5" gives row 5.
TEST(VlanConnInfo, RowIndexesFromTransmitters) {
    struct Case {
        const char *tx_a, *tx_b;
        // There are two kinds of success. A numbered far port gives a row and an empty far name; a
        // far port such as "Vlan10" gives row -1 and its name, and the caller must look it up by
        // that name. On refusal both numbers are -1.
        int32_t ok, intf, port;
        const char *far_name;
        const char *far_node = nullptr; // the far node's own name, when the caller knows it
    } cases[] = {
        {"SW.pt_3", "R1.pt_2_1", 1, 2, 3, ""}, // far end b, further "_"
        {"R1.pt_2_1", "SW.pt_3", 1, 2, 3, ""}, // far end a, digit after further "_"
        {"SW.pt_1", "R1.if_5", 1, 5, 1, ""},   // single underscore
        {"R1.if_5", "SW.pt_1", 1, 5, 1, ""},
        {"SW.pt_1", "R1.NONE", 0, -1, -1, ""},        // no index derived
        {"SW.pt_1", "R1", 0, -1, -1, ""},             // not "<node>.<port>"
        {"SW.pt_1", "R1.Vlan10", 1, -1, 1, "Vlan10"}, // a far port named as its interface: no row
        {"Port-channel1", "SW.pt_4", 0, -1, -1, ""},  // no "<node>.<port>" on the far side
        {"R1.Port-channel1", "SW.pt_4", 1, -1, 4, "Port-channel1"},
        {"SW.eth", "R1.pt_2_1", 0, -1, -1, ""}, // the switch's own port has no number
        {"SW.pt_1", "R1.", 0, -1, -1, ""},      // an empty far port
        // A far port holding dots is cut after the far node's name, on either side.
        {"SW.pt_1", "pa.Port-channel1.10", 1, -1, 1, "Port-channel1.10", "pa"},
        {"pa.Port-channel1.10", "SW.pt_2", 1, -1, 2, "Port-channel1.10", "pa"},
        {"SW.pt_1", "pa.Port-channel1.10", 1, -1, 1, "10", nullptr}, // without the name: at the last dot
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tx_a) + " / " + c.tx_b);
        // The outputs start from values that no case expects, so a call that returns without
        // setting them is noticed, also on refusal, where -1 has to be written.
        int32_t intf = 7, port = 7;
        std::string far_name = "x";
        EXPECT_EQ(rtr_core_link_conn_info_parse("SW", c.tx_a, c.tx_b, &intf, &port, &far_name, c.far_node), c.ok);
        EXPECT_EQ(intf, c.intf);
        EXPECT_EQ(port, c.port);
        // The far name is part of the result only on success, so a refused pair is not checked for
        // it.
        if (c.ok) {
            EXPECT_EQ(far_name, c.far_name);
        }
    }
}

TEST_F(VlanPassTest, RouterSubinterfacesGiveTaggedAndNativeRows) {
    for (bool native : {true, false}) {
        SCOPED_TRACE(native ? "native 10" : "no native");
        // Each round works in a new model, so the second one does not start from the rows written
        // by the first. top_ must be fetched again as well, since the node helper creates under
        // it.
        Ets_Model_New(&model_, "test");
        Ets_Topo_Top_Get(&top_, model_);
        EtsT_Obj_Handle sw = node("SW", "vlan_switch", "DCI.Inferred");
        EtsT_Obj_Handle r = node("R1", "router", "");
        router_subifs(r, native);
        // This ties switch port 2 to router row 0, the row that router_subifs fills.
        link(sw, "SW.pt_2", r, "R1.pt_0_0");
        // The count is taken once the topology stands and compared straight after the pass, so a
        // table the pass obtained and did not release shows up as a difference.
        const int64_t copies = Ets_Obj_Live_Copies_Count();
        rtr_core_network_vlan_attrs_set();
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), copies);
        const std::string port = "Switch Port Configuration [2].VLAN Parameters";
        int32_t count = 0;
        Ets_Obj_Attr_Get(sw, (port + ".Supported VLANs.count").c_str(), &count);
        // VLAN 1 is added to the two VLANs of the subinterfaces, which makes three rows. The
        // assertion stops the test before the loop reads rows that are not there.
        ASSERT_EQ(count, 3);
        const int32_t ids[] = {1, 10, 20};
        for (int32_t i = 0; i < 3; ++i) {
            const std::string row = port + ".Supported VLANs [" + std::to_string(i) + "]";
            int32_t id = 0;
            Ets_Obj_Attr_Get(sw, (row + ".Identifier (VID)").c_str(), &id);
            EXPECT_EQ(id, ids[i]);
            EXPECT_EQ(cell_text(sw, row + ".Name"), "VLAN " + std::to_string(ids[i]));
            // The condition groups as native and second row together: VLAN 10 goes untagged only
            // in the round where its subinterface is native, and the other rows are tagged in both
            // rounds.
            EXPECT_EQ(cell_text(sw, row + ".Tagging"), native && i == 1 ? "Send Untagged" : "Send Tagged");
        }
        // One untagged VLAN among tagged ones makes the port a hybrid; with all three tagged it is
        // a trunk.
        EXPECT_EQ(cell_text(sw, port + ".Port Type"), native ? "Hybrid" : "Trunk");
        // The model's default is 1, so this text shows that the pass wrote the cell and did not
        // just leave it.
        EXPECT_EQ(cell_text(sw, port + ".Port VLAN Identifier (PVID)"), "Not Configured");
        EXPECT_EQ(cell_text(sw, "VLAN Parameters.Scheme"), "Port-Based VLAN");
        Ets_Obj_Attr_Get(sw, "VLAN Parameters.Supported VLANs.count", &count);
        EXPECT_EQ(count, 3);
        // Other port rows are untouched.
        EXPECT_EQ(cell_text(sw, "Switch Port Configuration [0].VLAN Parameters.Port Type"), "");
    }
}

// The router offers VLAN 20 and native VLAN 10 over a link that would fill port 1 of an inferred
// switch. Because this switch has an empty creation text, both its scheme and its port type must
// keep the empty text they had before.
TEST_F(VlanPassTest, SwitchesFromConfigFilesAndHostOnlySwitchesStayAsTheyWere) {
    EtsT_Obj_Handle own = node("SW", "vlan_switch", "");
    EtsT_Obj_Handle r = node("R1", "router", "");
    router_subifs(r, true);
    link(own, "SW.pt_1", r, "R1.pt_0_0");
    rtr_core_network_vlan_attrs_set();
    EXPECT_EQ(cell_text(own, "VLAN Parameters.Scheme"), "");
    EXPECT_EQ(cell_text(own, "Switch Port Configuration [1].VLAN Parameters.Port Type"), "");
}

// Here the far end is itself a switch, so the VLANs come from the supported-VLAN table of its port
// 3, as named in "SW2.pt_3", and not from interface rows. The far switch has no creation text of
// its own and still serves as a source.
TEST_F(VlanPassTest, FarSwitchPortVlansAreFilteredAndMerged) {
    EtsT_Obj_Handle sw = node("SW", "vlan_switch", "DCI.Post Import");
    EtsT_Obj_Handle far = node("SW2", "vlan_switch", "");
    const std::string sup = "Switch Port Configuration [3].VLAN Parameters.Supported VLANs";
    Ets_Obj_Attr_Set(far, (sup + ".count").c_str(), 3);
    // The ids sit at and around the ends of the range. Two rows remain of the three, the last of
    // them 4095, so the upper end is kept.
    const int32_t ids[] = {0, 5, 4095};
    for (int32_t i = 0; i < 3; ++i)
        Ets_Obj_Attr_Set(far, (sup + " [" + std::to_string(i) + "].Identifier (VID)").c_str(), ids[i]);
    link(sw, "SW.pt_0", far, "SW2.pt_3");
    rtr_core_network_vlan_attrs_set();
    int32_t count = 0, id = 0;
    Ets_Obj_Attr_Get(sw, "Switch Port Configuration [0].VLAN Parameters.Supported VLANs.count", &count);
    EXPECT_EQ(count, 2);
    Ets_Obj_Attr_Get(sw, "Switch Port Configuration [0].VLAN Parameters.Supported VLANs [1].Identifier (VID)", &id);
    EXPECT_EQ(id, 4095);
    EXPECT_EQ(cell_text(sw, "Switch Port Configuration [0].VLAN Parameters.Supported VLANs [0].Tagging"), "Send Untagged");
    EXPECT_EQ(cell_text(sw, "Switch Port Configuration [0].VLAN Parameters.Port Type"), "Trunk");
}

TEST_F(VlanPassTest, AggregateMemberAndLayer3OnlyImports) {
    struct Case {
        const char *name;
        bool l3_only, incremental;
        int32_t expected_count; // rows of the port's supported VLANs (VLAN 1 included)
    } cases[] = {
        {"aggregate VLANs", false, false, 2}, // 1 and 30
        {"layer 3 only", true, false, 3},     // 1, 40, 50 (60 shut down)
        {"incremental ignores layer 3 only", true, true, 2},
    };
    // Both switches are globals of the whole test program, so later tests would run with whatever
    // is left in them. The loop uses EXPECT checks only; an ASSERT that failed inside it would
    // leave the function before the two restoring lines at the end.
    const VosT_Boolean saved_l3 = RtrE_L3_Only_Import, saved_inc = RtrE_Incremental_Import;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Model_New(&model_, "test");
        Ets_Topo_Top_Get(&top_, model_);
        RtrE_L3_Only_Import = c.l3_only;
        RtrE_Incremental_Import = c.incremental;
        EtsT_Obj_Handle sw = node("SW", "vlan_switch", "TOVISI.Inferred");
        EtsT_Obj_Handle r = node("R1", "vlan_router", "");
        const std::string ip = "IP Routing Parameters [0].";
        Ets_Obj_Attr_Set(r, (ip + "Interface Information.count").c_str(), 1);
        // VLAN 99 sits on the member interface itself and must not turn up in the result. The
        // interface belongs to Po1, so its link carries the VLAN of the aggregate, 30.
        Ets_Obj_Attr_Set(r, (ip + "Interface Information [0].Layer 2 Mappings.VLAN Identifier").c_str(), 99);
        Ets_Obj_Attr_Set(r, (ip + "Interface Information [0].Aggregation Parameters.Aggregate Interface").c_str(), "Po1");
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces.count").c_str(), 1);
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Name").c_str(), "Po1");
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Layer 2 Mappings.VLAN Identifier").c_str(), 30);
        // The VLAN interfaces matter in the layer-3-only case alone: 40 and 50 join VLAN 1 there,
        // while 60 is dropped by the shutdown set below. In the other two cases none of them may
        // appear.
        Ets_Obj_Attr_Set(r, (ip + "VLAN Interfaces.count").c_str(), 3);
        const int32_t vids[] = {40, 50, 60};
        for (int32_t i = 0; i < 3; ++i)
            Ets_Obj_Attr_Set(r, (ip + "VLAN Interfaces [" + std::to_string(i) + "].VLAN Identifier").c_str(), vids[i]);
        Ets_Obj_Attr_Symbol_Set(r, (ip + "VLAN Interfaces [2].Status").c_str(), "Shutdown");
        link(sw, "SW.pt_0", r, "R1.pt_0_0");
        rtr_core_network_vlan_attrs_set();
        int32_t count = 0, last = 0;
        const std::string sup = "Switch Port Configuration [0].VLAN Parameters.Supported VLANs";
        Ets_Obj_Attr_Get(sw, (sup + ".count").c_str(), &count);
        EXPECT_EQ(count, c.expected_count);
        Ets_Obj_Attr_Get(sw, (sup + " [" + std::to_string(count - 1) + "].Identifier (VID)").c_str(), &last);
        // Rows are in ascending order, so the last one tells which source was used: 50 from the
        // VLAN interfaces, or 30 from the aggregate. With both flags set the incremental import
        // wins and the result is the same as in the normal case.
        EXPECT_EQ(last, c.l3_only && !c.incremental ? 50 : 30);
    }
    RtrE_L3_Only_Import = saved_l3;
    RtrE_Incremental_Import = saved_inc;
}

// Links that end on a router port named as its interface: a VLAN interface gives its VLAN (not
// when shut down), an aggregate interface its own encapsulation, a BVI nothing; in a layer-3-only
// import each such link carries every VLAN interface of the router.
TEST_F(VlanPassTest, LinksToNamedPortsFindTheirInterfaceByName) {
    // The saved value goes back after the loop, so the checks inside must not leave the function
    // early.
    const VosT_Boolean saved_l3 = RtrE_L3_Only_Import;
    for (bool l3_only : {false, true}) {
        SCOPED_TRACE(l3_only ? "layer 3 only" : "normal");
        Ets_Model_New(&model_, "test");
        Ets_Topo_Top_Get(&top_, model_);
        RtrE_L3_Only_Import = l3_only;
        EtsT_Obj_Handle sw = node("SW", "vlan_switch", "DCI.Inferred");
        EtsT_Obj_Handle r = node("R1", "vlan_router", "");
        const std::string ip = "IP Routing Parameters [0].";
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces.count").c_str(), 1);
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Name").c_str(), "Port-channel1");
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Layer 2 Mappings.VLAN Identifier").c_str(), 30);
        Ets_Obj_Attr_Set(r, (ip + "VLAN Interfaces.count").c_str(), 2);
        Ets_Obj_Attr_Set(r, (ip + "VLAN Interfaces [0].Name").c_str(), "Vlan40");
        Ets_Obj_Attr_Set(r, (ip + "VLAN Interfaces [0].VLAN Identifier").c_str(), 40);
        Ets_Obj_Attr_Set(r, (ip + "VLAN Interfaces [1].Name").c_str(), "Vlan60");
        Ets_Obj_Attr_Set(r, (ip + "VLAN Interfaces [1].VLAN Identifier").c_str(), 60);
        Ets_Obj_Attr_Symbol_Set(r, (ip + "VLAN Interfaces [1].Status").c_str(), "Shutdown");
        link(sw, "SW.pt_0", r, "R1.vlan40"); // names compare without regard to case
        // The router is at end a here and the switch at end b, unlike the other three links, so
        // the name lookup is tried from both ends.
        link(r, "R1.Port-channel1", sw, "SW.pt_1");
        link(sw, "SW.pt_2", r, "R1.Vlan60");
        link(sw, "SW.pt_3", r, "R1.BVI1");
        rtr_core_network_vlan_attrs_set();
        // Gives the VLAN ids of one port in row order, so comparing with a vector checks their
        // order and number as well. It refers to this round's switch and is therefore made anew in
        // each round.
        auto ids = [&](int port) {
            std::vector<int32_t> out;
            const std::string sup = "Switch Port Configuration [" + std::to_string(port) + "].VLAN Parameters.Supported VLANs";
            int32_t count = 0;
            Ets_Obj_Attr_Get(sw, (sup + ".count").c_str(), &count);
            for (int32_t i = 0; i < count; ++i) {
                int32_t id = 0;
                Ets_Obj_Attr_Get(sw, (sup + " [" + std::to_string(i) + "].Identifier (VID)").c_str(), &id);
                out.push_back(id);
            }
            return out;
        };
        if (l3_only) {
            // The far port no longer matters in this mode: even the links to the shut down Vlan60
            // and to BVI1 carry VLAN 40. VLAN 60 is missing because its interface is down, and the
            // aggregate's 30 because it is not a VLAN interface.
            for (int port = 0; port < 4; ++port) EXPECT_EQ(ids(port), (std::vector<int32_t>{1, 40})) << port;
        } else {
            EXPECT_EQ(ids(0), (std::vector<int32_t>{1, 40}));
            EXPECT_EQ(ids(1), (std::vector<int32_t>{1, 30}));
            // Nothing may be found for the shut down interface or the BVI. The loop accepts an
            // empty table as well as one that holds VLAN 1 alone, and fails on any other id.
            for (int port : {2, 3})
                for (int32_t id : ids(port)) EXPECT_EQ(id, 1) << port;
        }
    }
    RtrE_L3_Only_Import = saved_l3;
}

// A link that found no VLANs borrows those of VLAN subinterfaces, on the switch's other links,
// whose subnet holds its far interface; VLAN 1 and untagged interfaces are never lent.
TEST_F(VlanPassTest, HostLinksBorrowVlansBySubnet) {
    EtsT_Obj_Handle sw = node("SW", "vlan_switch", "DCI.Inferred");
    EtsT_Obj_Handle r = node("R1", "router", "");
    row(r, "GigabitEthernet0/0", "10.9.0.1", "255.255.255.0");
    // This VLAN belongs to the main interface, not to a subinterface. It counts towards the VLANs
    // of the whole switch but is not there to be lent.
    Ets_Obj_Attr_Set(r, "IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.VLAN Identifier", 5);
    subrow(r, 0, "GigabitEthernet0/0.30", "10.3.0.1", "255.255.255.0");
    subrow(r, 0, "GigabitEthernet0/0.1", "10.1.0.1", "255.255.255.0");
    const std::string subs = "IP Routing Parameters [0].Interface Information [0].Subinterface Information";
    Ets_Obj_Attr_Set(r, (subs + " [0].Layer 2 Mappings.VLAN Identifier").c_str(), 30);
    Ets_Obj_Attr_Set(r, (subs + " [1].Layer 2 Mappings.VLAN Identifier").c_str(), 1);
    struct Host {
        const char *name, *address;
    } hosts[] = {{"H30", "10.3.0.9"}, {"H1", "10.1.0.9"}, {"HX", "10.77.0.9"}};
    // Port 0 faces the router and is the link whose subinterfaces can lend. The hosts follow on
    // ports 1 to 3 in the order of the array, which the checks below rely on.
    link(sw, "SW.pt_0", r, "R1.pt_0_0");
    int port = 1;
    for (const Host &h : hosts) {
        EtsT_Obj_Handle n = node(h.name, "vlan_host", "");
        Ets_Obj_Attr_Set(n, "IP Host Parameters.Interface Information.count", 1);
        Ets_Obj_Attr_Set(n, "IP Host Parameters.Interface Information [0].Address", h.address);
        Ets_Obj_Attr_Set(n, "IP Host Parameters.Interface Information [0].Subnet Mask", "255.255.255.0");
        link(sw, ("SW.pt_" + std::to_string(port++)).c_str(), n, (std::string(h.name) + ".pt_0_0").c_str());
    }
    const int64_t copies = Ets_Obj_Live_Copies_Count();
    rtr_core_network_vlan_attrs_set();
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), copies);
    const std::string p1 = "Switch Port Configuration [1].VLAN Parameters";
    // A borrowed VLAN makes an access port: VLAN 30 is its PVID and its single row, sent untagged.
    // VLAN 1 is not added here, unlike on a port that finds VLANs on its own link.
    EXPECT_EQ(cell_text(sw, p1 + ".Port Type"), "Access");
    int32_t count = -1;
    EXPECT_EQ(cell_text(sw, p1 + ".Port VLAN Identifier (PVID)"), "30");
    Ets_Obj_Attr_Get(sw, (p1 + ".Supported VLANs.count").c_str(), &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(cell_text(sw, p1 + ".Supported VLANs [0].Tagging"), "Send Untagged");
    for (int p : {2, 3}) {
        SCOPED_TRACE(p);
        const std::string pp = "Switch Port Configuration [" + std::to_string(p) + "].VLAN Parameters";
        EXPECT_EQ(cell_text(sw, pp + ".Port Type"), "Trunk") << "nothing to borrow";
        EXPECT_EQ(cell_text(sw, pp + ".Port VLAN Identifier (PVID)"), "Not Configured");
        // count still holds 1 from the check above, or 0 from port 2 in the second round. For port
        // 2 a read that failed would therefore not pass for an empty table.
        Ets_Obj_Attr_Get(sw, (pp + ".Supported VLANs.count").c_str(), &count);
        EXPECT_EQ(count, 0);
    }
    Ets_Obj_Attr_Get(sw, "VLAN Parameters.Supported VLANs.count", &count);
    EXPECT_EQ(count, 3) << "1, 5 and 30 once each";
}

// Members of one router port channel share one port group; the same channel name on another
// router is another group; a row without an aggregate changes nothing.
TEST_F(VlanPassTest, RouterPortChannelsBecomeSwitchPortGroups) {
    EtsT_Obj_Handle sw = node("SW", "vlan_switch", "DCI.Inferred");
    const std::string ip = "IP Routing Parameters [0].";
    // Makes one router interface a member of a channel. The protocol is a cell of the interface
    // row, while the distribution algorithm is a cell of the aggregate's row, so the two can be
    // present independently of each other.
    auto member = [&](EtsT_Obj_Handle r, int i, const char *aggr, const char *protocol) {
        const std::string rr = ip + "Interface Information [" + std::to_string(i) + "].Aggregation Parameters.";
        Ets_Obj_Attr_Set(r, (rr + "Aggregate Interface").c_str(), aggr);
        Ets_Obj_Attr_Set(r, (rr + "Ethernet Parameters.Protocol").c_str(), protocol);
    };
    EtsT_Obj_Handle r1 = node("R1", "vlan_router", ""), r2 = node("R2", "vlan_router", "");
    // Rows 0 and 1 become members and row 2 stays without an aggregate; row 2 faces switch port 3,
    // the port that must stay ungrouped.
    Ets_Obj_Attr_Set(r1, (ip + "Interface Information.count").c_str(), 3);
    member(r1, 0, "Port-channel1", "LACP");
    member(r1, 1, "Port-channel1", "LACP");
    Ets_Obj_Attr_Set(r1, (ip + "Aggregate Interfaces.count").c_str(), 1);
    Ets_Obj_Attr_Set(r1, (ip + "Aggregate Interfaces [0].Name").c_str(), "Port-channel1");
    Ets_Obj_Attr_Set(r1, (ip + "Aggregate Interfaces [0].Aggregation Parameters.Distribution Algorithm").c_str(),
                     "src-mac-addr Based");
    // R2 gets a member but no row in its aggregate table. Its group is still made, with no
    // distribution algorithm to fill in.
    Ets_Obj_Attr_Set(r2, (ip + "Interface Information.count").c_str(), 1);
    member(r2, 0, "Port-channel1", "PAgP");
    link(sw, "SW.pt_0", r1, "R1.pt_0_0");
    link(sw, "SW.pt_1", r1, "R1.pt_1_0");
    link(sw, "SW.pt_2", r2, "R2.pt_0_0");
    link(sw, "SW.pt_3", r1, "R1.pt_2_0");
    rtr_core_network_vlan_attrs_set();
    // A second pass over the same switch (a later merge) joins the groups the first one added.
    rtr_core_network_vlan_attrs_set();
    EXPECT_EQ(integer(sw, "Switch Port Group Configuration.count"), 2);
    // The group name is the router's name, an underscore and the channel's name. The router part
    // keeps the two channels called "Port-channel1" apart.
    EXPECT_EQ(cell_text(sw, "Switch Port Group Configuration [0].Name"), "R1_Port-channel1");
    EXPECT_EQ(cell_text(sw, "Switch Port Group Configuration [0].Distribution Algorithm"), "src-mac-addr Based");
    EXPECT_EQ(cell_text(sw, "Switch Port Group Configuration [1].Name"), "R2_Port-channel1");
    EXPECT_EQ(cell_text(sw, "Switch Port Group Configuration [1].Distribution Algorithm"), "<unreadable>");
    // Port 3 was never grouped. These cells are not declared in the switch model, and the helper
    // gives "<unreadable>" for such a cell until something writes it; a declared text cell that
    // was not written reads as an empty text.
    const char *groups[] = {"R1_Port-channel1", "R1_Port-channel1", "R2_Port-channel1", "<unreadable>"};
    const char *protocols[] = {"LACP", "LACP", "PAgP", "<unreadable>"};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        const std::string g = "Switch Port Configuration [" + std::to_string(p) + "].Port Grouping Parameters.";
        EXPECT_EQ(cell_text(sw, g + "Group Name"), groups[p]);
        EXPECT_EQ(cell_text(sw, g + "Aggregation Protocol"), protocols[p]);
    }
}

// Inferred frame-relay clouds in two sibling subnets gather into one "Network Cloud" in their
// parent when the preference asks for it; the emptied subnets go, the links stay single.
TEST_F(VlanPassTest, CloudsCollapseIntoOneSubnetAndEmptySubnetsGo) {
    // The third case removes the preference instead of setting it, and expects the same result as
    // "Don't Collapse": without a preference the clouds stay where they are.
    struct Case {
        const char *pref;
        bool collapsed;
    } cases[] = {{"Collapse All", true}, {"Don't Collapse", false}, {nullptr, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pref ? c.pref : "no preference");
        Ets_Model_New(&model_, "test");
        Ets_Topo_Top_Get(&top_, model_);
        if (c.pref) prg_preference_value_set(0, "DCI", "device_import.collapse_clouds", "", 0, c.pref);
        else prg_preference_remove("DCI", "device_import.collapse_clouds");
        // A and B are the siblings that lose their clouds, and N, the subnet they share, is where
        // the new one must appear. Spare is empty from the start and lies outside N, so it shows
        // how far the removal of empty subnets reaches.
        EtsT_Obj_Handle net{}, a{}, b{}, spare{};
        Ets_Topo_Subnet_Create(&net, top_, "N");
        Ets_Topo_Subnet_Create(&a, net, "A");
        Ets_Topo_Subnet_Create(&b, net, "B");
        Ets_Topo_Subnet_Create(&spare, top_, "Spare");
        EtsT_Obj_Handle r{};
        Ets_Topo_Node_Create(&r, net, "R1", "router");
        EtsT_Obj_Handle clouds[2];
        EtsT_Obj_Handle holders[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            Ets_Topo_Node_Create(&clouds[i], holders[i], i ? "FR2" : "FR1", "vlan_cloud");
            Ets_Obj_Attr_Set(clouds[i], "creation data", "DCI.Inferred");
            EtsT_Obj_Handle l{};
            Ets_Topo_Link_Create(&l, r, "Serial0/0", clouds[i], "pt_0", nullptr, 1);
            // The link model marks the cloud as a frame-relay one. The router end stays in N, so
            // after collapsing the links run into the new subnet while their number must not
            // change.
            Ets_Obj_Attr_Set(l, "model", "fr_pvc");
        }
        const int32_t links_before = Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK);
        rtr_core_network_vlan_attrs_set();
        EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK), links_before);
        EtsT_Obj_Handle cs{};
        Ets_Obj_From_Hname_Get(&cs, model_, "top.N.Network Cloud");
        EXPECT_EQ(!Ets_Obj_Invalid(cs), c.collapsed);
        EtsT_Obj_Handle gone{};
        Ets_Obj_From_Hname_Get(&gone, model_, "top.N.A");
        EXPECT_EQ(Ets_Obj_Invalid(gone) != 0, c.collapsed) << "an emptied subnet is deleted";
        Ets_Obj_From_Hname_Get(&gone, model_, "top.Spare");
        EXPECT_EQ(Ets_Obj_Invalid(gone) != 0, c.collapsed) << "every empty subnet goes when collapsing";
        // What follows reads the gathered subnet, which does not exist in the rounds that leave
        // the clouds alone.
        if (!c.collapsed) continue;
        EXPECT_EQ(Ets_Topo_Child_Count_Get(cs, ETSC_OBJTYPE_NODE), 2);
        EXPECT_EQ(cell_text(cs, "creation data"), "DCI.Inferred.Clouds");
        EXPECT_EQ(cell_text(cs, "creation source"), "DCI.Import");
        EXPECT_EQ(cell_text(cs, "icon name"), "cloud_2");
        EXPECT_EQ(integer(cs, "outline color"), 0xC0C0C0);
    }
    // Preferences outlive the model, so the last setting is taken away for the tests that run
    // after this one.
    prg_preference_remove("DCI", "device_import.collapse_clouds");
}

// "Collapse per Protocol": ATM clouds gather into an "ATM Cloud", frame-relay clouds and serial
// switches into a "Serial Cloud", each in the subnet their clouds share.
TEST_F(VlanPassTest, CloudsCollapsePerProtocol) {
    char err[256] = "";
    // The model takes its creation attributes from vlan_cloud, which SetUp has already registered,
    // and changes the machine type. That type, and not its ppp link, is what marks SW1 for the
    // serial cloud.
    ASSERT_EQ(Ets_Node_Model_Register("serial_switch_t", R"({"name": "serial_switch_t", "extends": "vlan_cloud",
                                                              "machine_type": "serial switch"})",
                                      err, sizeof err),
              1)
        << err;
    prg_preference_value_set(0, "DCI", "device_import.collapse_clouds", "", 0, "Collapse per Protocol");
    EtsT_Obj_Handle net{}, r{};
    Ets_Topo_Subnet_Create(&net, top_, "N");
    Ets_Topo_Node_Create(&r, net, "R1", "router");
    // Each node gets a subnet of its own, so N is the nearest subnet that the members of either
    // group share. The four clouds use one model; apart from their names, the model of their link
    // is what tells frame relay from ATM.
    const struct {
        const char *subnet, *node, *model, *link_model;
    } nodes[] = {{"A", "FR1", "vlan_cloud", "fr_pvc"},
                 {"B", "FR2", "vlan_cloud", "fr_pvc"},
                 {"C", "ATM1", "vlan_cloud", "atm_pvc"},
                 {"D", "ATM2", "vlan_cloud", "atm_pvc"},
                 {"E", "SW1", "serial_switch_t", "ppp"}};
    for (const auto &n : nodes) {
        // The nodes are made by direct calls because the fixture's helper places its nodes in the
        // top subnet; the local variable also hides that helper inside the loop.
        EtsT_Obj_Handle holder{}, node{}, l{};
        Ets_Topo_Subnet_Create(&holder, net, n.subnet);
        Ets_Topo_Node_Create(&node, holder, n.node, n.model);
        Ets_Obj_Attr_Set(node, "creation data", "DCI.Inferred");
        Ets_Topo_Link_Create(&l, r, "Serial0/0", node, "pt_0", nullptr, 1);
        Ets_Obj_Attr_Set(l, "model", n.link_model);
    }
    rtr_core_network_vlan_attrs_set();
    // The preference goes right after the pass, ahead of the assertions below, which could end the
    // test early and leave it set for others.
    prg_preference_remove("DCI", "device_import.collapse_clouds");
    const struct {
        const char *cloud, *icon;
        std::vector<std::string> members;
    } clouds[] = {{"top.N.Serial Cloud", "fr_cloud", {"FR1", "FR2", "SW1"}}, {"top.N.ATM Cloud", "atm_cloud", {"ATM1", "ATM2"}}};
    for (const auto &c : clouds) {
        SCOPED_TRACE(c.cloud);
        EtsT_Obj_Handle cs{};
        Ets_Obj_From_Hname_Get(&cs, model_, c.cloud);
        ASSERT_FALSE(Ets_Obj_Invalid(cs));
        EXPECT_EQ(cell_text(cs, "icon name"), c.icon);
        std::vector<std::string> members;
        EtsT_Obj_List *children = Ets_Obj_List_Create();
        Ets_Topo_Child_List_Get(cs, ETSC_OBJTYPE_NODE, children);
        for (int32_t i = 0, n = Ets_Obj_List_Count_Get(children); i < n; ++i)
            members.push_back(cell_text(Ets_Obj_List_Object_Get(nullptr, children, i), "name"));
        Ets_Obj_List_Destroy(children);
        // The order of the children is not part of what is tested. The expected names must
        // therefore be written in sorted order.
        std::sort(members.begin(), members.end());
        EXPECT_EQ(members, c.members);
    }
    // Gathering per protocol takes the place of the common cloud, so that one must not appear
    // beside the two.
    EtsT_Obj_Handle network_cloud{};
    Ets_Obj_From_Hname_Get(&network_cloud, model_, "top.N.Network Cloud");
    EXPECT_TRUE(Ets_Obj_Invalid(network_cloud));
}

// The pass reads a router that several switches reach once and keeps its tables for the whole
// pass: each link must still read its own far row (interface VLAN, subinterfaces, an aggregate
// member's aggregate), on every switch, and every table is released at the end.
TEST_F(VlanPassTest, RouterReachedBySeveralSwitchesGivesEachLinkItsOwnRow) {
    EtsT_Obj_Handle sw1 = node("SW1", "vlan_switch", "DCI.Inferred");
    EtsT_Obj_Handle sw2 = node("SW2", "vlan_switch", "DCI.Inferred");
    EtsT_Obj_Handle r = node("R1", "vlan_router", "");
    router_subifs(r, true); // row 0: VLAN 20 and native VLAN 10 on subinterfaces
    const std::string ip = "IP Routing Parameters [0].";
    // This must come after router_subifs, which sets the same count to 1. Row 0 keeps its
    // subinterfaces when the table grows.
    Ets_Obj_Attr_Set(r, (ip + "Interface Information.count").c_str(), 3);
    // The three rows differ in where their VLAN comes from: row 0 has subinterfaces, row 1 an id
    // of its own, and row 2 the aggregate Po1 with VLAN 30. A link that was given another link's
    // row would show the wrong ids.
    Ets_Obj_Attr_Set(r, (ip + "Interface Information [1].Layer 2 Mappings.VLAN Identifier").c_str(), 7);
    Ets_Obj_Attr_Set(r, (ip + "Interface Information [2].Aggregation Parameters.Aggregate Interface").c_str(), "Po1");
    Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces.count").c_str(), 1);
    Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Name").c_str(), "Po1");
    Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Layer 2 Mappings.VLAN Identifier").c_str(), 30);
    link(sw1, "SW1.pt_0", r, "R1.pt_0_0");
    link(sw1, "SW1.pt_1", r, "R1.pt_2_0");
    link(r, "R1.pt_1_0", sw2, "SW2.pt_0"); // the router at end a
    // Row 2 is reached a second time, now from the other switch, so the aggregate must be found
    // again from tables that have already been used for SW1.
    link(sw2, "SW2.pt_1", r, "R1.pt_2_0");
    const int64_t copies = Ets_Obj_Live_Copies_Count();
    rtr_core_network_vlan_attrs_set();
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), copies);
    // Each entry pairs a switch port with the ids of its own far row, VLAN 1 included. SW1 port 1
    // and SW2 port 1 both face row 2 and must agree on 1 and 30.
    struct Port {
        EtsT_Obj_Handle sw;
        int port;
        std::vector<int32_t> ids;
    } ports[] = {{sw1, 0, {1, 10, 20}}, {sw1, 1, {1, 30}}, {sw2, 0, {1, 7}}, {sw2, 1, {1, 30}}};
    for (const Port &p : ports) {
        SCOPED_TRACE(cell_text(p.sw, "name") + " port " + std::to_string(p.port));
        const std::string sup = "Switch Port Configuration [" + std::to_string(p.port) + "].VLAN Parameters.Supported VLANs";
        std::vector<int32_t> got;
        for (int32_t i = 0, n = integer(p.sw, sup + ".count"); i < n; ++i)
            got.push_back(integer(p.sw, sup + " [" + std::to_string(i) + "].Identifier (VID)"));
        EXPECT_EQ(got, p.ids);
    }
}

// The port-group fix-up reads the router's interface from its row as it reads it by path from
// the router: the same groups, names, algorithms and protocols either way.
TEST_F(VlanPassTest, PortGroupFixUpFromTheRowMatchesTheFixUpByPath) {
    struct Case {
        const char *name;
        const char *aggregate; // nullptr: not set
        const char *protocol;  // nullptr: not set
        int32_t row;           // the router row the link faces
    } cases[] = {
        {"member with protocol", "Port-channel1", "LACP", 0},
        {"member without protocol", "Port-channel1", nullptr, 0},
        {"not a member", nullptr, "LACP", 0},
        {"aggregate not configured", "Not Configured", "LACP", 0},
        {"row outside the table", "Port-channel1", "LACP", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Model_New(&model_, "test");
        Ets_Topo_Top_Get(&top_, model_);
        // Both switches start out equal and are joined to the same router, port and names, so a
        // difference in the results can come only from which of the two functions was called.
        EtsT_Obj_Handle by_path = node("SWA", "vlan_switch", "DCI.Inferred");
        EtsT_Obj_Handle by_row = node("SWB", "vlan_switch", "DCI.Inferred");
        EtsT_Obj_Handle r = node("R1", "vlan_router", "");
        const std::string ip = "IP Routing Parameters [0].";
        const std::string agg = ip + "Interface Information [0].Aggregation Parameters.";
        Ets_Obj_Attr_Set(r, (ip + "Interface Information.count").c_str(), 1);
        if (c.aggregate) Ets_Obj_Attr_Set(r, (agg + "Aggregate Interface").c_str(), c.aggregate);
        if (c.protocol) Ets_Obj_Attr_Set(r, (agg + "Ethernet Parameters.Protocol").c_str(), c.protocol);
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces.count").c_str(), 1);
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Name").c_str(), "Port-channel1");
        Ets_Obj_Attr_Set(r, (ip + "Aggregate Interfaces [0].Aggregation Parameters.Distribution Algorithm").c_str(),
                         "src-mac-addr Based");
        std::set<std::string> groups_a, groups_b;
        rtr_post_op_aggr_proc(by_path, r, 2, c.row, "R1", &groups_a);
        EtsT_Obj_Handle table{}, row{};
        ASSERT_EQ(Ets_Obj_Attr_Get(r, (ip + "Interface Information").c_str(), &table), 1);
        // In the last case this asks for row 5 of a table with one row. The handle is passed on
        // without a check, so the row form must treat a row that is not there as the path form
        // treats an index outside the table.
        Ets_Topo_Child_Get(&row, table, ETSC_OBJTYPE_ROW, c.row);
        rtr_post_op_aggr_row_proc(by_row, r, row, 2, "R1", &groups_b);
        // The table handle belongs to the test and is released only after the call that uses one
        // of its rows.
        Ets_Obj_Destroy(table);
        EXPECT_EQ(groups_a, groups_b);
        for (const char *path : {"Switch Port Group Configuration.count", "Switch Port Group Configuration [0].Name",
                                 "Switch Port Group Configuration [0].Distribution Algorithm",
                                 "Switch Port Configuration [2].Port Grouping Parameters.Group Name",
                                 "Switch Port Configuration [2].Port Grouping Parameters.Aggregation Protocol"}) {
            // Cells that neither function wrote compare equal as well, so in the cases that form
            // no group this checks that both left the switch alone.
            SCOPED_TRACE(path);
            EXPECT_EQ(cell_text(by_row, path), cell_text(by_path, path));
        }
        // Comparing the two forms would also succeed if neither did anything, so one case is held
        // against a known group name.
        if (std::string(c.name) == "member with protocol") {
            EXPECT_EQ(cell_text(by_row, "Switch Port Configuration [2].Port Grouping Parameters.Group Name"), "R1_Port-channel1");
        }
    }
}

// A port's supported-VLAN table that already held rows is written as if its rows were added one
// at a time: the first row keeps its other cells, the rows after it are fresh, surplus rows go.
TEST_F(VlanPassTest, SupportedVlanRowsReplaceEarlierRowsAsAppendingDid) {
    EtsT_Obj_Handle sw = node("SW", "vlan_switch", "DCI.Inferred");
    EtsT_Obj_Handle r = node("R1", "router", "");
    Ets_Obj_Attr_Set(r, "IP Routing Parameters [0].Interface Information.count", 1);
    Ets_Obj_Attr_Set(r, "IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.VLAN Identifier", 20);
    const std::string sup = "Switch Port Configuration [0].VLAN Parameters.Supported VLANs";
    Ets_Obj_Attr_Set(sw, (sup + ".count").c_str(), 3);
    for (int i = 0; i < 3; ++i) {
        const std::string row = sup + " [" + std::to_string(i) + "].";
        Ets_Obj_Attr_Set(sw, (row + "Name").c_str(), "old");
        // "Note" is a cell the pass does not write, so it shows afterwards whether a row is the
        // old one or a fresh one. "Name" is written by the pass and could not tell.
        Ets_Obj_Attr_Set(sw, (row + "Note").c_str(), "stale");
    }
    link(sw, "SW.pt_0", r, "R1.pt_0_0");
    rtr_core_network_vlan_attrs_set();
    // VLAN 1 and the interface's VLAN 20 need two rows, so the third of the old rows must be gone.
    EXPECT_EQ(integer(sw, sup + ".count"), 2);
    EXPECT_EQ(cell_text(sw, sup + " [0].Name"), "VLAN 1");
    EXPECT_EQ(cell_text(sw, sup + " [0].Note"), "stale");
    EXPECT_EQ(cell_text(sw, sup + " [1].Name"), "VLAN 20");
    EXPECT_EQ(cell_text(sw, sup + " [1].Note"), "<unreadable>");
    EXPECT_EQ(integer(sw, "VLAN Parameters.Supported VLANs.count"), 2);
}

// The shipped node models (no model registered here): the interface writer's "Native VLAN"
// symbol and "VLAN Identifier" are what the pass reads, so the trunk facing a router whose VLAN 10
// subinterface is native carries VLAN 10 untagged and becomes a hybrid port.
TEST(VlanPassShippedModels, WrittenNativeSubinterfaceMakesTheTrunkHybrid) {
    // Other tests of this program register trimmed models under these names: the shipped files
    // take their place again.
    for (const char *name : {"router", "switch"}) {
        // The directory comes from the build as a macro. A file that cannot be opened gives an
        // empty text, which the assertion below reports under the model's name.
        std::ifstream in(std::string(PELLARIN_TEST_MODEL_DIR) + "/" + name + ".json");
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function and not a string.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << name;
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register(name, text.c_str(), err, sizeof err), 1) << err;
    }
    EtsT_Obj_Handle model{}, top{};
    Ets_Model_New(&model, "shipped");
    Ets_Topo_Top_Get(&top, model);
    EtsT_Obj_Handle sw{}, r{};
    Ets_Topo_Node_Create(&sw, top, "SW", "switch");
    Ets_Topo_Node_Create(&r, top, "R1", "router");
    ASSERT_FALSE(Ets_Obj_Invalid(sw));
    ASSERT_FALSE(Ets_Obj_Invalid(r));
    Ets_Obj_Attr_Set(sw, "creation data", "DCI.Inferred");
    Ets_Obj_Attr_Set(sw, "Switch Port Configuration.count", 1);

    // Subinterface rows written by the interface writer from layer-2 records: VLAN 20, then
    // VLAN 10 native, then an interface without VLAN.
    struct Sub {
        // A value of -1 means no VLAN: the loop below then leaves the record without layer-2
        // settings, and the pass must add no row for it.
        int32_t vlan;
        bool native;
    } subs[] = {{20, false}, {10, true}, {-1, false}};
    // The records are kept until the end of the test, because they have to be destroyed by hand
    // there.
    std::vector<RtrT_Interface *> records;
    const std::string ip = "IP Routing Parameters [0].Interface Information";
    Ets_Obj_Attr_Set(r, (ip + ".count").c_str(), 1);
    EtsT_Obj_Handle table{};
    // The order matters here: fetch the table, give it three rows, let the writer fill each one,
    // set the table back at its path, and only then destroy the handle.
    ASSERT_EQ(Ets_Obj_Attr_Get(r, (ip + " [0].Subinterface Information").c_str(), &table), 1);
    Ets_Obj_Attr_Set(table, "count", 3);
    for (int32_t i = 0; i < 3; ++i) {
        RtrT_Interface *sub = Rtr_Interface_Physical_Create();
        records.push_back(sub);
        if (subs[i].vlan > 0) {
            RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(sub);
            Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, RTRC_LAYER2_ENCAP_VLAN);
            Rtr_Interface_Layer2_Mappings_VLAN_Add(l2, subs[i].vlan, 0);
            // The native mark is set on the record, and the interface writer turns it into the
            // cell the pass reads. The test would fail if the two sides came to disagree on how
            // that cell is written.
            if (subs[i].native) Rtr_Interface_Layer2_Mapping_Set_Native_VLAN(l2);
        }
        EtsT_Obj_Handle row{};
        Ets_Topo_Child_Get(&row, table, ETSC_OBJTYPE_ROW, i);
        rtr_run_intf_config_interface_layer2_mappings(row, sub);
    }
    ASSERT_EQ(Ets_Obj_Attr_Set(r, (ip + " [0].Subinterface Information").c_str(), table), 1);
    Ets_Obj_Destroy(table);

    EtsT_Obj_Handle l{};
    Ets_Topo_Link_Create(&l, sw, nullptr, r, nullptr, nullptr, 1);
    Ets_Obj_Attr_Set(l, "transmitter a", "SW.pt_0");
    Ets_Obj_Attr_Set(l, "transmitter b", "R1.pt_0_0");
    rtr_core_network_vlan_attrs_set();

    const std::string port = "Switch Port Configuration [0].VLAN Parameters";
    int32_t count = 0;
    Ets_Obj_Attr_Get(sw, (port + ".Supported VLANs.count").c_str(), &count);
    ASSERT_EQ(count, 3);
    const struct {
        // Two subinterfaces have a VLAN and VLAN 1 is added, which gives three rows in ascending
        // order although 20 was written before 10. VLAN 1 stays tagged, because the native VLAN
        // here is 10.
        int32_t id;
        const char *tagging;
    } want[] = {{1, "Send Tagged"}, {10, "Send Untagged"}, {20, "Send Tagged"}};
    for (int32_t i = 0; i < 3; ++i) {
        const std::string row = port + ".Supported VLANs [" + std::to_string(i) + "]";
        int32_t id = 0;
        char tagging[64] = "";
        Ets_Obj_Attr_Get(sw, (row + ".Identifier (VID)").c_str(), &id);
        Ets_Obj_Attr_Symbol_Get(sw, (row + ".Tagging").c_str(), tagging);
        EXPECT_EQ(id, want[i].id);
        EXPECT_STREQ(tagging, want[i].tagging);
    }
    char type[64] = "";
    Ets_Obj_Attr_Symbol_Get(sw, (port + ".Port Type").c_str(), type);
    EXPECT_STREQ(type, "Hybrid");
    /* The interface's destroy leaves its layer-2 mappings to whoever made them. */
    for (RtrT_Interface *sub : records) {
        Rtr_Interface_Layer2_Mappings_Destroy(sub->layer2_ptr);
        // The mappings are already destroyed at this point, so the pointer is cleared before the
        // interface is destroyed in its turn.
        sub->layer2_ptr = nullptr;
        Rtr_Interface_Destroy(sub);
    }
}

// Names are compared level by level, not letter by letter. "N.A" and "N.AB" share the letters
// "N.A" but only the level "N", so "N" is the answer. Equal names give the whole name, a name and
// its own ancestor give the ancestor, and names with no common level give an empty text.
TEST(CloudNames, CommonSubnetOfWholeLevels) {
    struct Case {
        const char *a, *b, *common;
    } cases[] = {{"N.A", "N.B", "N"}, {"N.A", "N.AB", "N"}, {"N.A", "N.A", "N.A"}, {"X", "Y", ""}, {"N.A.C", "N", "N"}};
    for (const Case &c : cases) {
        // Both arguments are fresh copies made for this call, and the test keeps no pointer to
        // them. What it frees afterwards is the returned text.
        char *got = rtr_core_common_subnet_get(prg_string_copy(c.a), prg_string_copy(c.b));
        EXPECT_STREQ(got, c.common) << c.a << " / " << c.b;
        prg_mem_free(got);
    }
}

} // namespace
} // namespace network_test
