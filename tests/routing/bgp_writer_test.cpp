/* The BGP router writer and the OSPF process rows, on nodes of the shipped "router" model and
 * on the writers' own entries. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "routing/bgp_peer_writer.h"
#include "routing/bgp_writer.h"
#include "routing/ospf_writer.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_policy.h"

namespace attrs_test {
namespace {

// Shared ground for the writer tests: it creates router nodes, fills a small BGP record and reads
// the written columns back as text. Each test changes the record first and runs the writer
// afterwards, because the columns show only what the record held when it was written.
class BgpWriterTest : public AttrsTest {
protected:
    // Uses EXPECT because the fatal ASSERT macros only work in functions returning void. An
    // invalid handle is therefore reported but still returned.
    EtsT_Obj_Handle router(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    static uint32_t addr(const char *dotted) { return Rtr_Address_String_To_Value(dotted); }
    /* BGP with one IPv4 unicast family carrying `network`/`mask` and one neighbour. */
    static RtrT_BGP *bgp_of(RtrT_Router_Desc *d, const char *peer, int32_t remote_as, const char *network, uint32_t mask) {
        // Replaces bgp_ptr without releasing an earlier record, so call this at most once for a
        // given description.
        d->bgp_ptr = Rtr_BGP_Create();
        RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
        af->af = 1;
        af->af_type = 2;
        af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(0);
        af->global_af_props_ptr->network_lptr = prg_list_create();
        RtrT_BGP_Network *net = Rtr_BGP_Network_Create(0);
        net->network = addr(network);
        net->mask = mask;
        // Position -1 appends, so the network given here is row 0 and any that a test adds later
        // follow it.
        prg_list_insert(af->global_af_props_ptr->network_lptr, net, -1);
        prg_list_insert(d->bgp_ptr->af_lptr, af, -1);
        RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(0);
        nb->address = addr(peer);
        nb->remote_as = remote_as;
        prg_list_insert(d->bgp_ptr->neighbor_lptr, nb, -1);
        // Already attached to the description. The pointer is returned only so that a test can
        // adjust the record, not free it.
        return d->bgp_ptr;
    }
    // Reads a column through a table handle instead of a path from the node, for tables that were
    // fetched or written directly.
    static std::string cell(EtsT_Obj_Handle table_h, int32_t row, const char *column) {
        EtsT_Obj_Handle r;
        Ets_Topo_Child_Get(&r, table_h, 0, row);
        return text(r, column);
    }
    // Keeps only messages that contain "BGP", "OSPF", "Neighbor" or "Network". An empty result
    // means none of those appeared, not that the writers reported nothing at all.
    static std::vector<std::string> problems() {
        std::vector<std::string> out;
        for (const std::string &m : messages())
            if (m.find("BGP") != std::string::npos || m.find("OSPF") != std::string::npos ||
                m.find("Neighbor") != std::string::npos || m.find("Network") != std::string::npos)
                out.push_back(m);
        return out;
    }
};

/* The whole attribute pass on a router node: the BGP record and the OSPF instance reach the
 * node, with no message about a missing table. */
TEST_F(BgpWriterTest, AttributePassWritesBgpAndOspfOntoRouterNode) {
    const EtsT_Obj_Handle n = router("hq-edge");
    RtrT_Router_Desc *d = desc(n);
    bgp_of(d, "203.0.113.2", 64500, "10.0.0.0", 0xFFFFFF00u);
    // The description may already carry an instance list. It is kept if so, as overwriting the
    // pointer would lose it.
    d->ospf_instance_lptr = d->ospf_instance_lptr ? d->ospf_instance_lptr : prg_list_create();
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(0);
    ospf->process_id = prg_string_copy("1");
    // The router ID counts only together with its flag, so a test that sets an ID should set both.
    ospf->router_id_set = 1;
    ospf->router_id = addr("10.255.0.1");
    prg_list_insert(d->ospf_instance_lptr, ospf, -1);

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    // Compared with an empty vector, not tested with empty(), so that a failure prints the
    // offending messages.
    EXPECT_EQ(problems(), std::vector<std::string>{});
    EXPECT_EQ(count(n, "BGP Parameters.Neighbors"), 1);
    EXPECT_EQ(count(n, "OSPF Parameters.Processes"), 1);
    const std::string af = "BGP Parameters.Address Family Parameters [0]";
    const std::string nri = af + ".Address Family Properties.Network Reachability Information [0]";
    expect_texts(n, {
                        {"BGP Parameters.Status", "Enabled"},
                        {"BGP Parameters.Neighbors [0].IP Address", "203.0.113.2"},
                        {"BGP Parameters.Neighbors [0].Remote AS", "64500"},
                        {"BGP Parameters.Neighbors [0].Neighbor Properties.Timers.Hold Timer", "Same as Router-Wide Setting"},
                        {af + ".Address Family", "IPv4"},
                        {af + ".Address Family Type", "Unicast"},
                        {nri + ".Address", "10.0.0.0"},
                        {nri + ".Mask", "255.255.255.0"},
                        {"OSPF Parameters.Processes [0].Process Tag", "1"},
                        {"OSPF Parameters.Processes [0].Process Parameters.Router ID", "10.255.0.1"},
                    });
}

// Without a BGP record the writer has to return before it touches the table it was given. The
// checks confirm that no status and no neighbour row appeared.
TEST_F(BgpWriterTest, NoBgpRecordLeavesBgpParametersUntouched) {
    const EtsT_Obj_Handle n = router("R1");
    RtrT_Router_Desc *d = desc(n);
    rtr_attrs_config_bgp_core(d, n); // the node itself stands in for "BGP Parameters"
    // "<unreadable>" is the text these tests expect for a column that was not written, so it
    // stands for "left alone" throughout.
    EXPECT_EQ(text(n, "BGP Parameters.Status"), "<unreadable>");
    EXPECT_EQ(count(n, "BGP Parameters.Neighbors"), 0);
}

/* Fetched copies are handled on the node's "BGP Parameters" as the cache holds it. */
class BgpCoreTest : public BgpWriterTest {
protected:
    void SetUp() override {
        BgpWriterTest::SetUp();
        node_ = router("R1");
        // The base set-up has to run first, because the node is created in its topology.
        Ets_Obj_Attr_Get_Compound(node_, "BGP Parameters", &bgp_);
    }
    void TearDown() override {
        // Releases the fetched table before the base tear-down, in the reverse order of the
        // set-up.
        rtr_attrs_safe_Ets_Obj_Destroy(bgp_);
        BgpWriterTest::TearDown();
    }
    // The writer fills the fetched table, and setting it back on the node is what makes the values
    // visible to checks that read through node_. A test that changes bgp_ itself sees the change
    // on the node only after the next write.
    void write(RtrT_Router_Desc *d) {
        rtr_attrs_config_bgp_core(d, bgp_);
        Ets_Obj_Attr_Set_Compound(node_, "BGP Parameters", bgp_);
    }
    EtsT_Obj_Handle node_{}, bgp_{};
};

// Pins how numeric codes turn into texts. Only status 1 is "Enabled"; 0 and 2 both give
// "Disabled". For the other columns -1 means unset and leaves the column unwritten, except for the
// remote AS, where -1 is "Unassigned" and 0 is the value left out.
TEST_F(BgpCoreTest, StatusAndNeighbourCodes) {
    const struct {
        const char *label;
        int32_t status, remote_as, multihop, next_hop_self, prefix_limit;
        const char *status_text, *remote_text, *multihop_text, *nhs_text, *limit_text;
    } cases[] = {
        {"status 1, AS, hop count", 1, 65000, 255, 1, 1000, "Enabled", "65000", "255", "Enabled", "1000"},
        {"status 0, unassigned, no multihop", 0, -1, 1, 0, -2, "Disabled", "Unassigned", "No EBGP Multihop", "Disabled",
         "No Max Limit"},
        {"status 2, AS 0, unset", 2, 0, -1, -1, -1, "Disabled", "<unreadable>", "<unreadable>", "<unreadable>", "<unreadable>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the neighbour rows of the previous case, since all cases share one table.
        // Otherwise values such as "255" could still stand in row 0 when the third case expects
        // its columns unwritten.
        Ets_Obj_Attr_Set(bgp_, "Neighbors.count", 0);
        RtrT_Router_Desc *d = desc(node_);
        RtrT_BGP *bgp = bgp_of(d, "192.0.2.1", c.remote_as, "10.0.0.0", RTRC_BGP_NETWORK_NO_MASK);
        bgp->status = c.status;
        auto *nb = static_cast<RtrT_BGP_Neighbor *>(prg_list_access(bgp->neighbor_lptr, 0));
        // A multihop of 1 becomes "No EBGP Multihop" while 255 is written as a number. In the same
        // way a prefix limit of -2 becomes "No Max Limit" and 1000 stays a number.
        nb->props.ebgp_multihop = c.multihop;
        nb->props.next_hop_self = c.next_hop_self;
        nb->props.prefix_limit = c.prefix_limit;
        write(d);
        const std::string p = "BGP Parameters.Neighbors [0]";
        expect_texts(node_, {
                                {"BGP Parameters.Status", c.status_text},
                                {p + ".Remote AS", c.remote_text},
                                {p + ".Neighbor Properties.EBGP Multihop", c.multihop_text},
                                {p + ".Neighbor Properties.Next Hop Self", c.nhs_text},
                                {p + ".Neighbor Properties.Prefix Limit", c.limit_text},
                                {p + ".Neighbor Properties.Update Source", "Not Used"},
                                // a network given without a mask is written as "Auto Assigned", never as the marker value
                                {"BGP Parameters.Address Family Parameters [0].Address Family Properties."
                                 "Network Reachability Information [0].Mask",
                                 "Auto Assigned"},
                            });
    }
}

// Shows that zero means different things in neighbouring timer columns, and that a neighbour's
// address families come out in the reverse of their list order.
TEST_F(BgpCoreTest, NeighbourTimersAndFamiliesInReverseOrder) {
    RtrT_Router_Desc *d = desc(node_);
    RtrT_BGP *bgp = bgp_of(d, "192.0.2.1", 65000, "10.0.0.0", 0xFF000000u);
    auto *nb = static_cast<RtrT_BGP_Neighbor *>(prg_list_access(bgp->neighbor_lptr, 0));
    nb->props.hold_time = 3;
    // A keepalive of 0 is treated as not set for this neighbour and points to the router-wide
    // value, whereas an advertisement interval of 0 is a real value and is written as 0.
    nb->props.keepalive = 0;
    nb->props.min_route_adv_interval = 0;
    nb->props.af_props_lptr = prg_list_create();
    const char *vrfs[] = {"A", "B", "C"};
    for (const char *v : vrfs) {
        RtrT_BGP_AF_Properties *af = Rtr_BGP_AF_Properties_Create(0);
        // Family code 2 is written as "VPNv4", where code 1 gives "IPv4".
        af->af = 2;
        af->vrf_name = prg_string_copy(v);
        prg_list_insert(nb->props.af_props_lptr, af, -1);
    }
    write(d);
    const std::string p = "BGP Parameters.Neighbors [0].Neighbor Properties";
    EXPECT_EQ(real_at(node_, p + ".Timers.Hold Timer"), 3.0);
    EXPECT_EQ(text(node_, p + ".Timers.Keep Alive Timer"), "Same as Router-Wide Setting");
    EXPECT_EQ(real_at(node_, p + ".Timers.Min Route Advertisement Interval"), 0.0);
    EXPECT_EQ(count(node_, p + ".Address Family Parameters"), 3);
    // The list holds A, B, C and the rows hold C, B, A. Code that pairs rows with list entries
    // must count from the other end.
    expect_texts(node_, {
                            {p + ".Address Family Parameters [0].VRF Name", "C"},
                            {p + ".Address Family Parameters [2].VRF Name", "A"},
                            {p + ".Address Family Parameters [2].Address Family", "VPNv4"},
                        });
}

// The router-wide properties and the VRF instances share one table. This test checks which values
// are left out, the order of the policy rows and where each instance lands.
TEST_F(BgpCoreTest, GlobalAndVrfInstanceProperties) {
    RtrT_Router_Desc *d = desc(node_);
    RtrT_BGP *bgp = bgp_of(d, "192.0.2.1", 65000, "10.0.0.0", 0xFF000000u);
    RtrT_BGP_Global_Props *gp = Rtr_BGP_Global_Props_Create(0);
    bgp->global_props_ptr = gp;
    gp->hold_time = 2; // not written
    gp->keepalive = 30;
    gp->scan_time = 4; // not written
    gp->min_route_adv_interval = 0;
    // An ID of 0 is left out, but the peers beside it are still written, joined by commas as
    // "65001,65002".
    gp->confederation.id = 0;
    gp->confederation.peer_lptr = prg_list_create();
    prg_list_strings_append(gp->confederation.peer_lptr, "65001", "65002", nullptr);
    // -2.0 is a code, not a metric: the value column gets "Use IGP Metric" and the offset stays
    // unwritten.
    gp->default_metric_value = -2.0;
    gp->default_metric_offset = 0.0;
    gp->in_policy_lptr = prg_list_create();
    prg_list_strings_append(gp->in_policy_lptr, "IN1", "IN2", nullptr);
    gp->out_policy_lptr = prg_list_create();
    prg_list_strings_append(gp->out_policy_lptr, "OUT1", nullptr);
    bgp->routing_instance_lptr = prg_list_create();
    // The three instances cover a name without properties, properties without a name, and both.
    // Absent parts leave their columns unwritten, but the instance still gets its row.
    for (int i = 0; i < 3; ++i) {
        RtrT_BGP_Routing_Instance *ri = Rtr_BGP_Routing_Instance_Create();
        if (i != 1) ri->name = prg_string_copy(i == 0 ? "red" : "blue");
        if (i != 0) {
            ri->global_props_ptr = Rtr_BGP_Global_Props_Create(0);
            ri->global_props_ptr->confederation.id = 100;
        }
        prg_list_insert(bgp->routing_instance_lptr, ri, -1);
    }
    write(d);
    const std::string g = "BGP Parameters.Instances [0].Instance Properties";
    EXPECT_EQ(text(node_, g + ".Timers.Hold Timer"), "<unreadable>");
    EXPECT_EQ(real_at(node_, g + ".Timers.Keep Alive Timer"), 30.0);
    EXPECT_EQ(real_at(node_, g + ".Timers.Min Route Advertisement Interval"), 0.0);
    expect_texts(node_, {
                            {g + ".Scan Time", "<unreadable>"},
                            {g + ".Confederation Configuration.Confederation ID", "<unreadable>"},
                            {g + ".Confederation Configuration.Confederation Peers", "65001,65002"},
                            {g + ".Default Metric.Value", "Use IGP Metric"},
                            {g + ".Default Metric.Offset", "<unreadable>"},
                        });
    // Two inbound names plus one outbound name give three rows. The inbound ones come first, so
    // row 1 is "In" and row 2 is "Out".
    EXPECT_EQ(count(node_, g + ".Routing Policies"), 3);
    expect_texts(node_, {
                            {g + ".Routing Policies [1].Applicable Direction", "In"},
                            {g + ".Routing Policies [2].Route Map / Route Policy", "OUT1"},
                            {g + ".Routing Policies [2].Applicable Direction", "Out"},
                        });
    // Row 0 is taken by the router-wide properties, so three VRF instances make four rows and
    // instance i sits in row i + 1. Unlike the neighbour's families, they keep their list order.
    EXPECT_EQ(count(node_, "BGP Parameters.Instances"), 4);
    expect_texts(
        node_,
        {
            {"BGP Parameters.Instances [1].Routing Instance / VRF Name", "red"},
            {"BGP Parameters.Instances [1].Instance Properties.Confederation Configuration.Confederation ID", "<unreadable>"},
            {"BGP Parameters.Instances [2].Routing Instance / VRF Name", "<unreadable>"},
            {"BGP Parameters.Instances [2].Instance Properties.Confederation Configuration.Confederation ID", "100"},
            {"BGP Parameters.Instances [3].Routing Instance / VRF Name", "blue"},
        });
}

// Hands the writer a row that has none of the BGP tables. Each absent table has to produce one
// message and let the writer carry on to the next, instead of stopping at the first.
TEST_F(BgpCoreTest, MissingTablesAreReportedUnderTheRouter) {
    RtrT_Router_Desc *d = desc(node_);
    bgp_of(d, "192.0.2.1", 65000, "10.0.0.0", 0xFF000000u);
    EtsT_Obj_Handle bare;
    Ets_Obj_Attr_Get_Compound(node_, "VRF Instances", &bare); // a table without the BGP tables
    // Creates one row, as the writer needs a valid handle to work on and not merely an empty
    // table.
    Ets_Obj_Attr_Set(bare, "count", 1);
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, bare, 0, 0);
    rtr_attrs_config_bgp_core(d, row);
    // The row was taken from this table, so the table is released only after the writer is done
    // with it.
    rtr_attrs_safe_Ets_Obj_Destroy(bare);
    const std::vector<std::string> m = messages();
    // ASSERT, because the checks below index into the vector. The exact count also rules out
    // additional messages, and the order shows that families are handled first, then neighbours,
    // then instances.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NE(m[0].find("Cannot access BGP Address Family Parameters"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("Cannot access BGP Neighbors attribute"), std::string::npos) << m[1];
    EXPECT_NE(m[2].find("Cannot access BGP Instances Properties"), std::string::npos) << m[2];
}

// Calls the metric and use-group writers directly on fetched tables, without going through a whole
// BGP record. Results are read from those same handles, so nothing needs to be set back on the
// node.
TEST_F(BgpCoreTest, SharedRowWriters) {
    const struct {
        double metric, offset;
        const char *value;
        double value_real, offset_real;
    } cases[] = {{-2.0, 0.0, "Use IGP Metric", -999.0, -999.0},
                 {-3.0, 0.0, "Use Minimum IGP Metric", -999.0, -999.0},
                 {50.0, 10.0, nullptr, 50.0, 10.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metric);
        EtsT_Obj_Handle t;
        ASSERT_EQ(Ets_Obj_Attr_Get_Compound(bgp_, "Instances [0].Instance Properties.Default Metric", &t), 1);
        rtr_attrs_config_bgp_med_config(t, c.metric, c.offset);
        // A case with a text is checked as text and its value_real is not looked at; a null text
        // means the value is a number. -999.0 is what an unwritten offset reads as.
        if (c.value) EXPECT_EQ(text(t, "Value"), c.value);
        else EXPECT_EQ(real_at(t, "Value"), c.value_real);
        EXPECT_EQ(real_at(t, "Offset"), c.offset_real);
        rtr_attrs_safe_Ets_Obj_Destroy(t);
    }
    EtsT_Obj_Handle uses;
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(bgp_, "Neighbors", &uses), 1);
    // A null list is accepted and leaves the table without rows.
    rtr_attrs_config_bgp_use_groups_config(nullptr, uses);
    EXPECT_EQ(count(uses, ""), 0);
    PrgT_List *names = prg_list_create();
    prg_list_insert(names, prg_string_copy("G1"), -1);
    // A null name in the middle still takes up a row, with its column unwritten, so G3 stays in
    // row 2 and does not move up to row 1.
    prg_list_insert(names, nullptr, -1);
    prg_list_insert(names, prg_string_copy("G3"), -1);
    rtr_attrs_config_bgp_use_groups_config(names, uses);
    EXPECT_EQ(count(uses, ""), 3);
    EXPECT_EQ(cell(uses, 0, "Group Name"), "G1");
    EXPECT_EQ(cell(uses, 1, "Group Name"), "<unreadable>");
    EXPECT_EQ(cell(uses, 2, "Group Name"), "G3");
    rtr_attrs_safe_Ets_Obj_Destroy(uses);
    prg_list_destroy(names, 1);
}

/* A family's tables: every network with its mask and route map, only the weighted networks in
 * the weight table, aggregates with their advertise mode and maps, and the dampening values
 * with their route policies; unset numbers stay unwritten. */
TEST_F(BgpCoreTest, FamilyNetworksWeightsAggregatesAndDampening) {
    RtrT_Router_Desc *d = desc(node_);
    RtrT_BGP *bgp = bgp_of(d, "192.0.2.1", 65000, "10.0.0.0", 0xFF000000u);
    auto *af = static_cast<RtrT_BGP_Address_Family *>(prg_list_access(bgp->af_lptr, 0));
    RtrT_BGP_Global_AF_Properties *f = af->global_af_props_ptr;
    // One policy is referenced by both a network and an aggregate. Those records only point to it,
    // so the test remains its owner and destroys it itself at the end.
    RtrT_Policy *map = Rtr_Policy_Create();
    Rtr_Policy_Label_Set(map, "NET-MAP");
    RtrT_BGP_Network *weighted = Rtr_BGP_Network_Create(0);
    weighted->network = addr("172.16.0.0");
    weighted->mask = RTRC_BGP_NETWORK_NO_MASK;
    // This flag, not the weight itself, puts a network into the weight table. The network from
    // bgp_of lacks it, so two networks give two reachability rows but one weight row.
    weighted->weight_configured = 1;
    weighted->weight = 200;
    weighted->route_map_ptr = map;
    prg_list_insert(f->network_lptr, weighted, -1);
    if (!f->aggregate_lptr) f->aggregate_lptr = prg_list_create();
    // Mode 1 gives "Set-AS", 3 gives "Set-AS & Summary-Only" and 0 leaves the column unwritten.
    // The rows keep this insertion order, and only the first has a suppress map.
    for (int32_t mode : {1, 3, 0}) {
        RtrT_BGP_Addr_Aggregation *agg = Rtr_BGP_Addr_Aggregation_Create(0);
        agg->address = addr("10.0.0.0");
        agg->mask = 0xFFFF0000u;
        agg->advertise_mode = mode;
        if (mode == 1) agg->suppress_map_ptr = map;
        prg_list_insert(f->aggregate_lptr, agg, -1);
    }
    f->dampening.half_life = 15;
    f->dampening.reuse = 750;
    // -1 marks a dampening value as unset. Setting two values and leaving two unset shows that
    // each is judged separately.
    f->dampening.suppress = -1;
    f->dampening.max_suppress_time = -1;
    f->dampening.route_policy_lptr = prg_list_create();
    prg_list_strings_append(f->dampening.route_policy_lptr, "DAMP-1", "DAMP-2", nullptr);
    write(d);
    const std::string q = "BGP Parameters.Address Family Parameters [0].Address Family Properties";
    EXPECT_EQ(count(node_, q + ".Network Reachability Information"), 2);
    EXPECT_EQ(count(node_, q + ".Network Weight Configuration"), 1);
    EXPECT_EQ(count(node_, q + ".Address Aggregation"), 3);
    EXPECT_EQ(count(node_, q + ".Dampening.Route Policy"), 2);
    expect_texts(node_, {
                            {q + ".Network Reachability Information [0].Mask", "255.0.0.0"},
                            {q + ".Network Reachability Information [0].Route Map / Route Policy", "<unreadable>"},
                            {q + ".Network Reachability Information [1].Address", "172.16.0.0"},
                            {q + ".Network Reachability Information [1].Mask", "Auto Assigned"},
                            {q + ".Network Reachability Information [1].Route Map / Route Policy", "NET-MAP"},
                            {q + ".Network Weight Configuration [0].Network", "172.16.0.0"},
                            {q + ".Network Weight Configuration [0].Mask", "0.0.0.0"},
                            {q + ".Network Weight Configuration [0].Weight", "200"},
                            {q + ".Network Weight Configuration [0].Route Map / Route Policy", "NET-MAP"},
                            {q + ".Address Aggregation [0].Mask", "255.255.0.0"},
                            {q + ".Address Aggregation [0].Advertise Mode", "Set-AS"},
                            {q + ".Address Aggregation [0].Suppress Route Map", "NET-MAP"},
                            {q + ".Address Aggregation [1].Advertise Mode", "Set-AS & Summary-Only"},
                            {q + ".Address Aggregation [1].Suppress Route Map", "<unreadable>"},
                            {q + ".Address Aggregation [2].Advertise Mode", "<unreadable>"},
                            {q + ".Dampening.Half Life", "15"},
                            {q + ".Dampening.Reuse", "750"},
                            {q + ".Dampening.Suppress", "<unreadable>"},
                            {q + ".Dampening.Max Suppress Time", "<unreadable>"},
                            {q + ".Dampening.Route Policy [0].Policy Name", "DAMP-1"},
                            {q + ".Dampening.Route Policy [1].Policy Name", "DAMP-2"},
                        });
    // Has to come after the write, because the writer reads the policy's label through the
    // pointers held in the records.
    Rtr_Policy_Destroy(map);
}

/* A neighbour's own columns beside the shared ones: the encrypted password, the firewall
 * switches (any non-zero value is on), the route-target filters and the firewall's in/out
 * route maps appended as routing policies. */
TEST_F(BgpCoreTest, NeighbourPasswordFirewallSwitchesAndRouteTarget) {
    RtrT_Router_Desc *d = desc(node_);
    RtrT_BGP *bgp = bgp_of(d, "192.0.2.1", 65000, "10.0.0.0", 0xFF000000u);
    auto *nb = static_cast<RtrT_BGP_Neighbor *>(prg_list_access(bgp->neighbor_lptr, 0));
    // Only the text is set here. The writer passes it on unchanged, gives its type as "Encrypted"
    // and writes "Password Disable" as "Disabled".
    nb->password = prg_string_copy("0x5eed");
    RtrT_Netscreen_BGP_Props *ns = Rtr_Netscreen_BGP_Props_Create();
    // 2 shows that any non-zero value counts as on. Force reconnect at 0 is left unwritten, not
    // written as "Disabled".
    ns->advertise_default_route = 2;
    ns->force_reconnect = 0;
    ns->med = 40;
    ns->weight = 100; // the default: left out
    ns->in_route_map = prg_string_copy("NS-IN");
    ns->out_route_map = prg_string_copy("NS-OUT");
    nb->props.netscreen_props_ptr = ns;
    RtrT_BGP_Family_Route_Target *rt = Rtr_BGP_Properties_Family_Route_Target_Create();
    // Here 0 is written as "Disabled", unlike the firewall switches above. -1 leaves a column out,
    // and a limit of -2 becomes "No Limit".
    rt->advertise_default = 0;
    rt->external_paths = -1;
    rt->prefix_limit = -2;
    nb->props.route_target_ptr = rt;
    write(d);
    const std::string p = "BGP Parameters.Neighbors [0].Neighbor Properties";
    // The neighbour has no policies of its own, so both rows come from the firewall's maps,
    // inbound before outbound.
    EXPECT_EQ(count(node_, p + ".Routing Policies"), 2);
    expect_texts(node_, {
                            {p + ".Password.Type", "Encrypted"},
                            {p + ".Password.Password", "0x5eed"},
                            {p + ".Password.Password Disable", "Disabled"},
                            {p + ".Advertise Default Route", "Enabled"},
                            {p + ".Force Reconnect", "<unreadable>"},
                            {p + ".MED", "40"},
                            {p + ".Weight", "<unreadable>"},
                            {p + ".Routing Policies [0].Route Map / Route Policy", "NS-IN"},
                            {p + ".Routing Policies [0].Applicable Direction", "In"},
                            {p + ".Routing Policies [1].Route Map / Route Policy", "NS-OUT"},
                            {p + ".Routing Policies [1].Applicable Direction", "Out"},
                            {p + ".Route Target Filters.Advertise Default", "Disabled"},
                            {p + ".Route Target Filters.External Paths", "<unreadable>"},
                            {p + ".Route Target Filters.Prefix Limit", "No Limit"},
                        });
    EXPECT_TRUE(problems().empty());
}

// The tag is compared as text, not as a number: exactly "0" is left out, while "00" and "0 " are
// written as they stand. Parsing the ID first would drop those two as well.
TEST_F(BgpWriterTest, OspfProcessTagRule) {
    const EtsT_Obj_Handle n = router("R1");
    const struct {
        const char *id, *expected;
    } cases[] = {{"0", "<unreadable>"}, {"00", "00"}, {"0 ", "0 "}, {"7", "7"}, {nullptr, "<unreadable>"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id ? c.id : "NULL");
        // Going to 0 and back to 1 gives each case a new blank row. Otherwise the tag written by
        // one case could still be there when the next expects nothing.
        Ets_Obj_Attr_Set(n, "OSPF Parameters.Processes.count", 0);
        Ets_Obj_Attr_Set(n, "OSPF Parameters.Processes.count", 1);
        EtsT_Obj_Handle t, row;
        ASSERT_EQ(Ets_Obj_Attr_Get_Compound(n, "OSPF Parameters.Processes", &t), 1);
        Ets_Topo_Child_Get(&row, t, 0, 0);
        rtr_attrs_ospf_process_tag_set(row, c.id);
        EXPECT_EQ(cell(t, 0, "Process Tag"), c.expected);
        rtr_attrs_safe_Ets_Obj_Destroy(t);
    }
    rtr_attrs_ospf_process_tag_set(Ets_Obj_Invalid_Get(nullptr), "5"); // quietly nothing
}

/* Groups mode writes "Groups" (neighbour group with its use list, session columns and families
 * in reverse order) and leaves "Templates"; templates mode writes only "Templates". */
TEST_F(BgpCoreTest, GroupsOrTemplatesTreeFromTheGroupsRecord) {
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // Both rounds work on the same table, so the neighbour rows of the first round are dropped
        // before the second.
        Ets_Obj_Attr_Set(bgp_, "Neighbors.count", 0);
        RtrT_Router_Desc *d = desc(node_);
        RtrT_BGP *bgp = bgp_of(d, "192.0.2.1", 65000, "10.0.0.0", 0xFF000000u);
        bgp->groups_ptr = Rtr_BGP_Groups_Create();
        // This flag alone chooses the tree. The same records are written under "Groups" or
        // "Templates", and only the table and column names differ.
        bgp->groups_ptr->templates = mode;
        bgp->groups_ptr->neighbor_group_lptr = prg_list_create();
        RtrT_BGP_Neighbor_Group *g = Rtr_BGP_Neighbor_Group_Create();
        g->name = prg_string_copy("RR");
        g->use_lptr = prg_list_create();
        prg_list_insert(g->use_lptr, prg_string_copy("BASE"), -1);
        g->session_props_ptr = Rtr_BGP_Session_Properties_Create(0);
        g->session_props_ptr->remote_as = 65000;
        // A send-community code of 1 is written as "Both", and a password type of 0 below as
        // "Clear".
        g->session_props_ptr->send_community = 1;
        g->session_props_ptr->route_reflector_client = 1;
        g->session_props_ptr->hold_time = 30.0;
        g->session_props_ptr->password = prg_string_copy("s3cret");
        g->session_props_ptr->password_type = 0;
        g->af_props_lptr = prg_list_create();
        // IPv4 goes in first and VPNv4 second, so with the reversed rows VPNv4 is expected in row
        // 0.
        for (int32_t af : {1, 2}) {
            RtrT_BGP_AF_Properties *f = Rtr_BGP_AF_Properties_Create(0);
            f->af = af;
            f->af_type = 2;
            prg_list_insert(g->af_props_lptr, f, -1);
        }
        prg_list_insert(bgp->groups_ptr->neighbor_group_lptr, g, -1);
        bgp->groups_ptr->session_group_lptr = prg_list_create();
        RtrT_BGP_Session_Group *sg = Rtr_BGP_Session_Group_Create();
        sg->name = prg_string_copy("SESS");
        prg_list_insert(bgp->groups_ptr->session_group_lptr, sg, -1);
        write(d);
        // The paths are built from the mode so that one set of expectations serves both trees. A
        // column added to the groups should get its template name here too.
        const std::string tree =
            mode ? "BGP Parameters.Templates.Neighbor Templates [0]" : "BGP Parameters.Groups.Neighbor Groups [0]";
        const std::string props = tree + (mode ? ".Neighbor Template Properties" : ".Neighbor Group Properties");
        const std::string session = mode ? "BGP Parameters.Templates.Session Templates [0].Session Template Name"
                                         : "BGP Parameters.Groups.Session Groups [0].Session Group Name";
        expect_texts(
            node_,
            {
                {tree + (mode ? ".Neighbor Template Name" : ".Neighbor Group Name"), "RR"},
                {props + (mode ? ".Use Neighbor Template [0].Template Name" : ".Use Neighbor Group [0].Group Name"), "BASE"},
                {props + ".Remote AS", "65000"},
                {props + ".Send-Community", "Both"},
                {props + ".Route Reflector Client", "Enabled"},
                {props + ".Password.Type", "Clear"},
                {props + ".Address Family Parameters [0].Address Family", "VPNv4"},
                {props + ".Address Family Parameters [1].Address Family", "IPv4"},
                {session, "SESS"},
            });
        EXPECT_EQ(real_at(node_, props + ".Timers.Hold Timer"), 30.0);
        EXPECT_EQ(count(node_, props + ".Address Family Parameters"), 2);
        // Checked in groups mode only, before anything has written templates. The reverse check
        // would fail in the second round, because the group rows from the first are still in the
        // table.
        if (mode == 0) {
            EXPECT_EQ(count(node_, "BGP Parameters.Templates.Neighbor Templates"), 0); // runs first
        }
        rtr_attrs_config_bgp_groups(nullptr, bgp_); // without a description: nothing, no crash
    }
    EXPECT_TRUE(problems().empty());
}

/* A neighbour's family row: its own policies, then the router-wide ones; the route filters and
 * the session columns that replace the neighbour's own. */
TEST_F(BgpCoreTest, NeighbourSessionAndFamilyColumns) {
    RtrT_Router_Desc *d = desc(node_);
    RtrT_BGP *bgp = bgp_of(d, "192.0.2.1", 65000, "10.0.0.0", 0xFF000000u);
    bgp->global_props_ptr = Rtr_BGP_Global_Props_Create(0);
    bgp->global_props_ptr->in_policy_lptr = prg_list_create();
    prg_list_insert(bgp->global_props_ptr->in_policy_lptr, prg_string_copy("global-in"), -1);
    auto *nb = static_cast<RtrT_BGP_Neighbor *>(prg_list_access(bgp->neighbor_lptr, 0));
    // The neighbour says 5 and its session record says 7. The written value is 7, so the session
    // record wins.
    nb->props.ebgp_multihop = 5;
    nb->props.session_props_ptr = Rtr_BGP_Session_Properties_Create(0);
    nb->props.session_props_ptr->ebgp_multihop = 7;
    nb->props.session_props_ptr->update_source = prg_string_copy("Loopback0");
    // The flag shows up as "Enabled" in the "Password Disable" column, and the password column
    // itself stays unwritten.
    nb->props.session_props_ptr->password_disable = 1; /* a group's password turned off: no password */
    nb->props.af_props_lptr = prg_list_create();
    RtrT_BGP_AF_Properties *f = Rtr_BGP_AF_Properties_Create(0);
    f->af = 1;
    f->af_type = 2;
    f->in_policy_lptr = prg_list_create();
    prg_list_insert(f->in_policy_lptr, prg_string_copy("rm-in"), -1);
    f->out_policy_lptr = prg_list_create();
    prg_list_insert(f->out_policy_lptr, prg_string_copy("rm-out1"), -1);
    prg_list_insert(f->out_policy_lptr, prg_string_copy("rm-out2"), -1);
    f->receive_path_list = prg_string_copy("10");
    // A threshold of 101 is left out while the maximum of 500 beside it is still written, so one
    // rejected value does not hold back the other.
    f->threshold = 101;
    f->max_prefix = 500.0;
    f->next_hop_self = 1;
    prg_list_insert(nb->props.af_props_lptr, f, -1);
    write(d);
    const std::string p = "BGP Parameters.Neighbors [0].Neighbor Properties";
    const std::string q = p + ".Address Family Parameters [0].Address Family Properties";
    // One inbound and two outbound policies of the family plus one router-wide inbound policy make
    // four rows. The router-wide one comes last, so the directions run In, Out, Out, In and are
    // not grouped.
    EXPECT_EQ(count(node_, q + ".Routing Policies"), 4);
    const char *names[] = {"rm-in", "rm-out1", "rm-out2", "global-in"};
    const char *dirs[] = {"In", "Out", "Out", "In"};
    for (int i = 0; i < 4; ++i) {
        const std::string row = q + ".Routing Policies [" + std::to_string(i) + "]";
        EXPECT_EQ(text(node_, row + ".Route Map / Route Policy"), names[i]);
        EXPECT_EQ(text(node_, row + ".Applicable Direction"), dirs[i]);
    }
    expect_texts(node_, {
                            {p + ".EBGP Multihop", "7"},
                            {p + ".Update Source", "Loopback0"},
                            {p + ".Password.Password Disable", "Enabled"},
                            {p + ".Password.Password", "<unreadable>"},
                            {q + ".Route Filters.Receive Path List", "10"},
                            {q + ".Route Filters.Send Path List", "<unreadable>"},
                            {q + ".Maximum Prefix.Threshold", "<unreadable>"},
                            {q + ".Next Hop Self", "Enabled"},
                        });
    EXPECT_EQ(real_at(node_, q + ".Maximum Prefix.Maximum"), 500.0);
    EXPECT_TRUE(problems().empty());
}

} // namespace
} // namespace attrs_test
