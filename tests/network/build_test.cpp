/* The network build sequence and the layout: order of the steps, timing messages, the network
 * browser threshold, model-assistant files (CDP-neighbour file first), default extent and scaling. */
#include <cstdio>
#include <fstream>

#include "core/rtr_address.h"
#include "core/rtr_layer2.h"
#include "ets_project.h"
#include "import/rtr_state.h"
#include "import/rtr_state_pending.h"
#include "import/rtr_summary.h"
#include "network/rtr_network_import_services.h"
#include "network/rtr_network_layout.h"
#include "network/rtr_network_messages.h"
#include "network_fixture.h"
#include "prg_pref.h"
#include "run/rtr_network_build.h"
#include "support/messages.h"

namespace network_test {
namespace {

// Runs the network build, or one of its steps, on a small model and checks what it leaves behind.
// The fixture supplies a run state and an "Imported Network" subnet under the top object, with
// incremental import off. A test adds nodes and interface rows, starts the build, then reads the
// links, attributes, logged messages, layout log and counts of service calls. The import options
// are process-wide flags, so a test that changes one puts it back, either itself or through the
// teardown. The location cases at the end need no model and run outside the fixture.
class Build : public NetworkTest {
protected:
    // The base set-up comes first because the subnet is created under top_, which the base fixture
    // holds.
    void SetUp() override {
        NetworkTest::SetUp();
        state_ = Rtr_State_Create();
        Ets_Topo_Subnet_Create(&net_, top_, "Imported Network");
        saved_incremental_ = RtrE_Incremental_Import;
        // Tests start as full imports. One that needs an incremental run sets the flag itself and
        // leaves the restoring to TearDown, which also happens when an ASSERT ends the test early.
        RtrE_Incremental_Import = 0;
    }
    // Undoes SetUp in reverse: the run state goes while the base fixture's model still stands.
    void TearDown() override {
        RtrE_Incremental_Import = saved_incremental_;
        Rtr_State_Destroy(state_);
        NetworkTest::TearDown();
    }
    /* r1 Serial0/0 and r2 Serial1/0 on one subnet with a PVC each (r1 mapping r2's address with
     * broadcast when `mapped`), built with fully meshed PVCs. */
    void build_pvc_pair(EtsT_Obj_Handle a, EtsT_Obj_Handle b, bool mapped) {
        row(a, "Serial0/0", "10.9.0.1", "255.255.255.0");
        row(b, "Serial1/0", "10.9.0.2", "255.255.255.0");
        PrgT_String_Hash_Table *t = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get();
        // Each end counts one PVC whether or not a mapping is given. An address mapping is only
        // ever added for r1, so whatever r2 ends up with has been worked out by the build.
        Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(t, "r1", "Serial0/0");
        if (mapped)
            Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(t, "r1", "Serial0/0", Rtr_Address_String_To_Value("10.9.0.2"),
                                                                  1);
        Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(t, "r2", "Serial1/0");
        // Full meshing is on for the build alone; the earlier value returns before the caller
        // checks anything.
        const VosT_Boolean saved = RtrE_Full_Mesh_PVC_Create;
        RtrE_Full_Mesh_PVC_Create = 1;
        rtr_network_from_state_build(state_);
        RtrE_Full_Mesh_PVC_Create = saved;
    }
    RtrT_State *state_ = nullptr;
    EtsT_Obj_Handle net_{};
    VosT_Boolean saved_incremental_ = 0;
};

TEST_F(Build, LinksLayoutAndMessages) {
    EtsT_Obj_Handle a = node("r1", net_), b = node("r2", net_);
    row(a, "Serial0/0", "10.1.1.1", "255.255.255.252");
    row(b, "Serial0/0", "10.1.1.2", "255.255.255.252");
    rtr_network_from_state_build(state_);
    EXPECT_EQ(link_ends(), std::vector<std::string>{"r1:Serial0/0|r2:Serial0/0"});
    EXPECT_EQ(text(a, "creation source"), "DCI Import");
    // The wording "less than 1s" is what zero whole seconds produce, so this line also expects the
    // node step to finish within a second.
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Node import using Incr Import took less than 1s"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Setting attributes took"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Layout of subnet(s) took"), 1);
    // No import option is switched on here, so that step must not log a time.
    // ImportOptionsStepRunsOnlyWhenAsked covers the other case.
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Import Options took"), 0);
    // The other subnets first (here the top object), the imported network by the scaling step.
    ASSERT_GE(Ets_Layout_Count_Get(), 2);
    EXPECT_STREQ(Ets_Layout_Nth_Get(0), "top");
    EXPECT_STREQ(Ets_Layout_Nth_Get(1), "Imported Network");
    // Fewer than 4 nodes: the default extent, then stretched to the 1200 x 800 view and doubled.
    const double s = 0.00269500370022;
    // With s = 0.002695..., the y span is 4s, about 0.01078. The x span is 1200/800 = 1.5 times
    // that, 6s or about 0.01617.
    EXPECT_DOUBLE_EQ(real(net_, "y span"), 2 * (2 * s));
    EXPECT_DOUBLE_EQ(real(net_, "x span"), 2 * (1200.0 / 800.0 * 2 * s));
    EXPECT_NE(real(a, "x position"), real(b, "x position"));
    // Object copies taken during the build must all have been released by its end.
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0);
}

// An incremental run sets the view from the subnet's spans, as a full run does, and leaves the
// spans as they are.
TEST_F(Build, IncrementalScalingKeepsTheViewOfTheSpans) {
    node("r1", net_);
    // The spans have a ratio of 2:1, unlike the 1.5:1 of the 1200 x 800 view, so a stretch to the
    // view's shape would show in the numbers below.
    ASSERT_EQ(Ets_Obj_Attr_Set(net_, "x span", 4.0), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(net_, "y span", 2.0), 1);
    RtrE_Incremental_Import = 1;
    EtsT_Layout_Options options{};
    rtr_scale_subnet_span(net_, &options);
    double left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(Ets_Nt_Subnet_View_Coords_Get(net_, &left, &top, &right, &bottom), 1);
    EXPECT_DOUBLE_EQ(right - left, 4.0);
    // The vertical coordinate grows upwards, so the height is top minus bottom: 2.0 here, equal to
    // the y span.
    EXPECT_DOUBLE_EQ(top - bottom, 2.0);
    EXPECT_DOUBLE_EQ(real(net_, "x span"), 4.0);
    EXPECT_DOUBLE_EQ(real(net_, "y span"), 2.0);
}

TEST_F(Build, FullMeshPvcsGetTheirRowsAndTheMappingTableGoes) {
    EtsT_Obj_Handle a = node("r1", net_), b = node("r2", net_);
    // With no mapping configured, the addresses in the rows below can only come from the meshing
    // itself.
    build_pvc_pair(a, b, false);
    ASSERT_EQ(link_ends(), std::vector<std::string>{"r1:Serial0/0|r2:Serial1/0"});
    // Each router has a single interface row, so index 0 is the serial interface under test.
    const std::string fr = "IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.Frame Relay PVC Mapping";
    EXPECT_EQ(integer(a, fr + ".count"), 1);
    EXPECT_EQ(text(a, fr + " [0].IP Address"), "10.9.0.2");
    EXPECT_EQ(integer(b, fr + ".count"), 1);
    // The build drops the mapping table once it is used; otherwise PVC counts from this run would
    // be added to those of the next.
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access(), nullptr);
    EXPECT_EQ(real(Ets_Topo_Object_Get(nullptr, model_, ETSC_OBJTYPE_LINK, 0), "Contract Parameters.Outgoing CIR"), -999.0);
}

// A PVC the configuration maps gets its rows when the PVCs are fully meshed too: the link
// inference leaves it to the PVC pass instead of making it where the first pass cannot see it.
TEST_F(Build, ConfiguredPvcGetsItsRowsWithFullMesh) {
    EtsT_Obj_Handle a = node("r1", net_), b = node("r2", net_);
    // Only r1 maps an address. r2 must still get its own row, pointing back at 10.9.0.1.
    build_pvc_pair(a, b, true);
    ASSERT_EQ(link_ends(), std::vector<std::string>{"r1:Serial0/0|r2:Serial1/0"});
    const std::string fr = "IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.Frame Relay PVC Mapping";
    ASSERT_EQ(integer(a, fr + ".count"), 1);
    // The PVC name joins both ends as "node : interface", r1 first, in the same order as the link.
    EXPECT_EQ(text(a, fr + " [0].Frame Relay PVC Name"), "r1 : Serial0/0 <-> r2 : Serial1/0");
    EXPECT_EQ(text(a, fr + " [0].IP Address"), "10.9.0.2");
    // Comes from the last argument of the mapping call in build_pvc_pair, which is 1 for
    // broadcast.
    EXPECT_EQ(text(a, fr + " [0].Broadcast"), "Enabled");
    ASSERT_EQ(integer(b, fr + ".count"), 1);
    EXPECT_EQ(text(b, fr + " [0].IP Address"), "10.9.0.1");
}

// An incremental run forgets the existing objects a post-import step inferred, and deletes the
// inferred external-AS nodes the build left without links.
TEST_F(Build, InferredObjectsAreDroppedAndUnconnectedExternalAsNodesGo) {
    // The test registers a node model of its own because it needs the "External AS Node" symbol,
    // which is "Disabled" unless set.
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("ext_as", R"({"name": "ext_as", "machine_type": "router", "attributes": {
      "creation source": "text", "creation data": "text",
      "External AS Node": {"type": "symbol", "default": "Disabled", "symbols": {"Disabled": 0, "Enabled": 1}}}})",
                                      err, sizeof err),
              1)
        << err;
    // The first row meets every condition for deletion, and each other row fails one: it has a
    // link, has other creation data, or is not an external AS. The lower-case data of "as-linked"
    // shows that the comparison ignores case, as that node leaves the list too.
    struct Spec {
        const char *name, *data, *external;
        bool linked, stays;
    } specs[] = {{"as-lone", "DCI.Post Import", "Enabled", false, false},
                 {"as-linked", "dci.post import", "Enabled", true, true},
                 {"as-configured", "DCI.Configuration", "Enabled", false, true},
                 {"plain", "DCI.Post Import", "Disabled", false, true}};
    // Only serves as the far end of the one link; it is neither listed nor checked.
    EtsT_Obj_Handle peer = node("peer", net_);
    PrgT_List *existing = prg_list_create();
    for (const Spec &s : specs) {
        EtsT_Obj_Handle n{};
        Ets_Topo_Node_Create(&n, net_, s.name, "ext_as");
        Ets_Obj_Attr_Set(n, "creation data", s.data);
        Ets_Obj_Attr_Symbol_Set(n, "External AS Node", s.external);
        EtsT_Obj_Handle l{};
        if (s.linked) Ets_Topo_Link_Create(&l, n, nullptr, peer, nullptr, nullptr, 1);
        // The list is destroyed with its elements, so each handle must be a heap copy and not the
        // address of the loop variable.
        auto *copy = static_cast<EtsT_Obj_Handle *>(prg_mem_alloc(sizeof(EtsT_Obj_Handle)));
        *copy = n;
        prg_list_insert(existing, copy, PRGC_LISTPOS_TAIL);
    }
    // This step edits the list only. "plain" and "as-linked" drop out of it and yet remain in the
    // model.
    rtr_state_remove_inferred_objects_from_list(existing);
    std::vector<std::string> kept;
    for (int32_t i = 0; i < prg_list_size(existing); ++i)
        kept.push_back(text(*static_cast<EtsT_Obj_Handle *>(prg_list_access(existing, i)), "name"));
    EXPECT_EQ(kept, (std::vector<std::string>{"as-configured"})) << "post-import objects leave the list, in order";
    prg_list_destroy(existing, 1);
    // This step works on the model and not on the list, so it finds its candidates by their
    // attributes and links.
    rtr_state_remove_unconnected_inferred_devices(model_);
    for (const Spec &s : specs) {
        EtsT_Obj_Handle n{};
        // A find that fails leaves an invalid handle. The handle is made anew for each name, so an
        // earlier result cannot pass for this one.
        Ets_Topo_Node_Find(&n, model_, s.name);
        EXPECT_EQ(!Ets_Obj_Invalid(n), s.stays) << s.name;
    }
}

// Subnets of serial interfaces become WAN clouds, and with "Collapse All" the build gathers them
// into one "Network Cloud" subnet, their links left as they were.
TEST_F(Build, WanCloudsCollapseWhenThePreferenceAsks) {
    for (int i = 0; i < 3; ++i) {
        EtsT_Obj_Handle r = node(("r" + std::to_string(i)).c_str(), net_);
        row(r, "Serial0/0", ("10.8.0." + std::to_string(i + 1)).c_str(), "255.255.255.0");
        row(r, "Serial0/1", ("10.9.0." + std::to_string(i + 1)).c_str(), "255.255.255.0");
    }
    // The preference must be in place before the build reads it, and it is removed straight after
    // so that later tests do not collapse their clouds.
    ASSERT_EQ(prg_preference_value_set(0, "DCI", "device_import.collapse_clouds", "", 0, "Collapse All"), 1);
    rtr_network_from_state_build(state_);
    prg_preference_remove("DCI", "device_import.collapse_clouds");
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK), 6) << "one link per interface, none twice";
    EtsT_Obj_Handle clouds{};
    Ets_Obj_From_Hname_Get(&clouds, model_, "top.Imported Network.Network Cloud");
    ASSERT_FALSE(Ets_Obj_Invalid(clouds));
    EXPECT_EQ(Ets_Topo_Child_Count_Get(clouds, ETSC_OBJTYPE_NODE), 2);
    EtsT_Obj_Handle cloud{};
    Ets_Topo_Node_Find(&cloud, model_, "10_8_0_0/24");
    EXPECT_EQ(text(Ets_Topo_Object_Get(nullptr, model_, ETSC_OBJTYPE_LINK, 0), "model"), "FR_link_adv");
    EtsT_Obj_Handle parent{};
    Ets_Obj_Parent_Get(&parent, cloud);
    EXPECT_TRUE(Ets_Obj_Equal(parent, clouds));
}

TEST_F(Build, TimingTextForms) {
    // Minutes appear only from 60 seconds on: 75 gives 1m 15s and 59 stays 59s. Zero has a wording
    // of its own.
    struct Case {
        int32_t seconds;
        const char *text;
    } cases[] = {{75, "DCI: Import Options took 1m 15s"},
                 {59, "DCI: Import Options took 59s"},
                 {0, "DCI: Import Options took less than 1s"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        // Without clearing, a message logged by an earlier case could satisfy the count.
        Ets_Msg_Entries_Clear();
        rtr_network_timing_log(RTR_MSG_IMPORT_OPTIONS_TIME, nullptr, c.seconds);
        EXPECT_EQ(Ets_Msg_Entries_Count_Containing(c.text), 1);
    }
    // This message has a place for a label, which supplies "Node import using Incr Import"; the
    // import options message takes none. 61 seconds gives 1m 1s, with no zero padding.
    rtr_network_timing_log(RTR_MSG_NODE_IMPORT_TIME, RTR_MSG_NODE_IMPORT_LABEL, 61);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Node import using Incr Import took 1m 1s"), 1);
}

TEST_F(Build, ImportOptionsStepRunsOnlyWhenAsked) {
    const VosT_Boolean saved = RtrE_EBGP_Node_Create;
    // Asking for external BGP nodes is enough to make the import options step run and log its
    // time.
    RtrE_EBGP_Node_Create = 1;
    rtr_network_from_state_build(state_);
    RtrE_EBGP_Node_Create = saved;
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Import Options took"), 1);
    // The sum fixes that one external-AS creation call is made, without fixing which of the three
    // forms the build picks.
    EXPECT_EQ(Dci_Link_Service_Calls_Get("Dci_Ext_As_Creation") + Dci_Link_Service_Calls_Get("Dci_Ext_As_Core_Topo_Creation(1)") +
                  Dci_Link_Service_Calls_Get("Dci_Ext_As_Core_Topo_Creation(0)"),
              1);
}

TEST_F(Build, CdpNeighbourFileIsAppliedFirstAndAlone) {
    char name[1024] = "";
    Ets_Project_And_Scenario_Name_Get(name);
    // The file is recognised by name alone: the project and scenario name followed by
    // "-cdp_neighbors".
    std::string cdp = std::string(name) + "-cdp_neighbors";
    prg_list_insert(state_->assist_file_lptr, const_cast<char *>("other.ma"), -1);
    // Position -1 appends, so the CDP file stands second in the list and its early turn cannot
    // come from list order. The list keeps the pointer itself, so the string has to outlive the
    // build.
    prg_list_insert(state_->assist_file_lptr, const_cast<char *>(cdp.c_str()), -1);
    rtr_network_from_state_build(state_);
    // Layer-2 link specifications, then the CDP file alone, then the rest, then the four blocks after layout.
    ASSERT_GE(Dci_Link_Service_Calls_Get("Ets_Ma_Files_Apply"), 3);
    EXPECT_STREQ(Dci_Ma_Apply_Call_Block_Get(0), "link_specifications");
    EXPECT_STREQ(Dci_Ma_Apply_Call_Block_Get(1), "");
    EXPECT_EQ(Dci_Ma_Apply_Call_File_Get(1), cdp);
    EXPECT_STREQ(Dci_Ma_Apply_Call_File_Get(2), "other.ma");
    EXPECT_STREQ(Dci_Ma_Apply_Call_Block_Get(3), "object_attributes");
    // The build changes the caller's list: one of the two names is gone from it afterwards.
    EXPECT_EQ(prg_list_size(state_->assist_file_lptr), 1);
}

TEST_F(Build, NetworkBrowserThreshold) {
    EXPECT_EQ(Dci_Link_Service_Calls_Get("nt_network_browser_show"), 0);
    Rtr_Network_Show_Network_Browser(100000); // no threshold set: stays closed
    EXPECT_EQ(Dci_Link_Service_Calls_Get("nt_network_browser_show"), 0);
    int32_t threshold = 10;
    // This kind of preference takes the address of an integer, while the text preference in the
    // cloud test takes the string itself.
    ASSERT_NE(prg_preference_value_set(2, "DCI", "show_network_browser_threshold", "", 0, &threshold), 0);
    // A count equal to the threshold does not open the browser; it must be greater, so 10 stays
    // closed and 11 opens it.
    Rtr_Network_Show_Network_Browser(10);
    EXPECT_EQ(Dci_Link_Service_Calls_Get("nt_network_browser_show"), 0);
    Rtr_Network_Show_Network_Browser(11);
    EXPECT_EQ(Dci_Link_Service_Calls_Get("nt_network_browser_show"), 1);
    prg_preference_remove("DCI", "show_network_browser_threshold");
}

TEST_F(Build, DefaultSpanAndSubnetSpecificationsTurnOffLogicalSubnets) {
    // Four nodes is where the larger extent begins: 3 gives 0.002695... and 4 gives 0.017966...
    EXPECT_DOUBLE_EQ(rtr_network_default_subnet_span_get(3), 0.00269500370022);
    EXPECT_DOUBLE_EQ(rtr_network_default_subnet_span_get(4), 0.01796669133484);
    const char *path = "larch_subnet_spec.ma";
    {
        // The block heading is what the scan looks for; the line under it is mere filler.
        std::ofstream out(path);
        out << "subnet_specifications\n  a b c\n";
    }
    PrgT_List *files = prg_list_create();
    prg_list_insert(files, const_cast<char *>(path), -1);
    rtr_check_ma_for_logical_subnet_use(files);
    EXPECT_EQ(rtr_ma_file_loc_info_set, 1);
    const VosT_Boolean saved = RtrE_Use_Logical_Subnets;
    // Logical subnets are asked for, but the location flag raised by the scan must win, so the
    // resize creates none.
    RtrE_Use_Logical_Subnets = 1;
    rtr_resize_subnet_span(net_, nullptr);
    // The count is looked at only when a run summary exists.
    if (RtrT_Summary *summary = Rtr_Summary_Access()) {
        EXPECT_EQ(summary->logical_subnets_created, 0);
    }
    RtrE_Use_Logical_Subnets = saved;
    // A null list clears the flag, which would otherwise carry over into later tests.
    rtr_check_ma_for_logical_subnet_use(nullptr);
    EXPECT_EQ(rtr_ma_file_loc_info_set, 0);
    // The list holds a string literal, so it is destroyed without freeing its elements.
    prg_list_destroy(files, 0);
    std::remove(path);
}

// The grid properties the layout leaves on a subnet: a full import's default extent, the
// logical-subnet extent on any subnet but "top", and the span marker on every subnet resized.
TEST_F(Build, GridPropertiesOfTheLaidOutSubnets) {
    struct Case {
        const char *name;
        bool logical;    /* RtrE_Use_Logical_Subnets */
        bool whole;      /* the whole layout, else the resize step alone */
        bool top_object; /* the subnet resized is the top object */
        double extent;
    } const cases[] = {
        {"full import, default extent", false, true, false, ETSC_GRID_EXTENT_IMPORT_DEFAULT},
        {"logical subnets", true, false, false, ETSC_GRID_EXTENT_LOGICAL_SUBNET},
        {"logical subnets, top object", true, false, true, 0.0},
        {"scaled without logical subnets", false, false, false, 0.0},
    };
    node("r1", net_);
    const VosT_Boolean saved = RtrE_Use_Logical_Subnets;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The last case expects extent 0.0 on the same subnet that earlier cases gave another
        // extent, so nothing may carry over between cases.
        Ets_Layout_Reset();
        Dci_Utility_Set_Logical_Subnet_Import_Option(0);
        RtrE_Use_Logical_Subnets = c.logical ? 1 : 0;
        EtsT_Obj_Handle subnet = c.top_object ? top_ : net_;
        // The whole layout finds the imported network by itself, while the resize step is handed
        // its subnet.
        if (c.whole) rtr_network_build_model_layout(nullptr);
        else rtr_resize_subnet_span(subnet, nullptr);
        // Starts from values that no case expects, so a property that was never written cannot
        // pass.
        double extent = -1, span = -1, unit = -1;
        ASSERT_EQ(Ets_Nt_Subnet_Grid_Properties_Get(subnet, ETSC_GRID_PROPERTY_EXTENT, &extent), 1);
        ASSERT_EQ(Ets_Nt_Subnet_Grid_Properties_Get(subnet, ETSC_GRID_PROPERTY_SPAN, &span), 1);
        ASSERT_EQ(Ets_Nt_Subnet_Grid_Properties_Get(subnet, ETSC_GRID_PROPERTY_UNIT, &unit), 1);
        EXPECT_EQ(extent, c.extent);
        EXPECT_EQ(span, ETSC_GRID_SPAN_SET);
        EXPECT_EQ(unit, 1.0);
    }
    RtrE_Use_Logical_Subnets = saved;
    Dci_Utility_Set_Logical_Subnet_Import_Option(0);
}

TEST_F(Build, NoImportedNetworkStillLaysOutTheRest) {
    // Replaces the fixture's model with one that has no "Imported Network"; net_ belongs to the
    // old model and must not be used from here on.
    Ets_Model_New(&model_, "bare");
    Ets_Topo_Top_Get(&top_, model_);
    EtsT_Obj_Handle site;
    Ets_Topo_Subnet_Create(&site, top_, "Site");
    Ets_Msg_Entries_Clear();
    rtr_network_build_model_layout(nullptr);
    EXPECT_EQ(Ets_Layout_Count_Get(), 2); // "Site", then "top"
    EXPECT_STREQ(Ets_Layout_Nth_Get(0), "Site");
    // The layout time is logged for the imported network only, so laying out "Site" and "top" adds
    // no such message.
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Layout of subnet(s)"), 0);
}

// A location is computed once: a latitude/longitude pair as written (also when it does not
// read), an exchange and a city through the host's lookups, which log the node when they know no
// such place; a city without its state is left alone.
TEST(Locations, LatitudeLongitudeFromEachKind) {
    // The type selects how the text is read: 1 as coordinates, 2 as an exchange, 3 as city and
    // state, while 0 computes nothing. Fractions in an exchange are dropped, so "212.9,555.2"
    // finds the same place as "212,555", and 1e300 must end as an unknown exchange. City names are
    // trimmed and matched without case, and a third field is ignored.
    struct Case {
        int32_t type;
        const char *data;
        bool computed;
        double latitude, longitude;
        const char *message; // logged for the node, or nullptr
    } cases[] = {
        {1, "40.5,-73.25", true, 40.5, -73.25, nullptr},
        {1, "north", true, 0.0, 0.0, nullptr},
        {2, "212,555", true, 40.7128, -74.0060, nullptr},
        {2, "212.9,555.2", true, 40.7128, -74.0060, nullptr},
        {2, "999,999", false, 0.0, 0.0, RTR_MSG_LOCATION_NO_NPA_NXX},
        {2, "1e300,555", false, 0.0, 0.0, RTR_MSG_LOCATION_NO_NPA_NXX},
        {3, " Boston ,  ma ", true, 42.3601, -71.0589, nullptr},
        {3, "Boston, MA, extra", true, 42.3601, -71.0589, nullptr},
        {3, "Nowhere, ZZ", false, 0.0, 0.0, RTR_MSG_LOCATION_NO_CITY_STATE},
        {3, "Boston", false, 0.0, 0.0, nullptr},
        {0, "40,50", false, 0.0, 0.0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.data);
        Ets_Msg_Entries_Clear();
        RtrT_Location *l = rtr_location_create();
        ASSERT_NE(l, nullptr);
        l->type = c.type;
        l->data = prg_string_copy(c.data);
        rtr_location_calculate_lat_longs("m1", l);
        EXPECT_EQ(l->computed != 0, c.computed);
        EXPECT_DOUBLE_EQ(l->latitude, c.latitude);
        EXPECT_DOUBLE_EQ(l->longitude, c.longitude);
        const std::vector<std::string> logged = message_entries();
        if (c.message) {
            ASSERT_EQ(logged.size(), 1u);
            // An entry is the source label, the message and the node name, joined by bars.
            EXPECT_EQ(logged[0], std::string("Device Import:|") + c.message + "|m1");
        } else {
            EXPECT_TRUE(logged.empty()) << logged[0];
        }
        /* Once computed, a location is not read again. */
        if (c.computed) {
            // Read again as type 1, a city text would give 0.0 as "north" does, so an unchanged
            // latitude shows that the stored result was kept.
            l->type = 1;
            rtr_location_calculate_lat_longs("m1", l);
            EXPECT_DOUBLE_EQ(l->latitude, c.latitude);
        }
        rtr_location_destroy(l);
    }
}

} // namespace
} // namespace network_test
