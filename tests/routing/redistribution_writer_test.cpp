/* The redistribution and per-prefix weight writers on the "Redistribution" tables of nodes of
 * the shipped "router" model: generic sources into an OSPF process, group sources into EIGRP. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_admin_weight.h"
#include "core/rtr_default_values.h"
#include "routing/grp_redistribution_writer.h"
#include "routing/redistribution_writer.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_redistribution.h"

namespace attrs_test {
namespace {

// Compound attributes are addressed by row, so each level carries an index. The paths build on
// each other: the process parameters, their redistribution row, then the row that holds one table
// per source such as RIP or EIGRP.
const std::string kOspfParams = "OSPF Parameters.Processes [0].Process Parameters [0]";
const std::string kOspfRedist = kOspfParams + ".Redistribution [0]";
const std::string kSources = kOspfRedist + ".Routing Protocols [0]";

// Most tests fill redist_, run write() and read the cells back with at(). The last two go through
// the whole attribute pass instead, and use records owned by the router description.
class RedistributionWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        Ets_Topo_Node_Create(&node_, top_, "R1", "router");
        ASSERT_EQ(Ets_Obj_Invalid(node_), 0);
        // The process row must exist before anything under kOspfParams can be read or written,
        // since those paths index row 0.
        ASSERT_EQ(Ets_Obj_Attr_Set(node_, "OSPF Parameters.Processes.count", 1), 1);
        redist_ = Rtr_Redistribution_Create();
    }
    void TearDown() override {
        // The redistribution record goes first because its slots point at the policies; destroying
        // the policies earlier would leave those pointers dangling for a while. The base teardown
        // comes last.
        Rtr_Redistribution_Destroy(redist_);
        for (RtrT_Policy *p : policies_) Rtr_Policy_Destroy(p);
        AttrsTest::TearDown();
    }
    /* The generic caller's sequence on the OSPF process's "Redistribution" table; the result of
     * the sources writer. */
    int32_t write(const char *target, const RtrT_Redistribution_Limit *limit = nullptr, RtrT_Router_Desc *d = nullptr) {
        // What is fetched with Ets_Obj_Attr_Get is changed, stored back and then destroyed, the
        // inner compound before the table that contains it.
        EtsT_Obj_Handle table, protocols, row;
        EXPECT_EQ(Ets_Obj_Attr_Get(node_, (kOspfParams + ".Redistribution").c_str(), &table), 1);
        Ets_Topo_Child_Get(&row, table, 0, 0);
        rtr_attrs_redist_limit_set(row, limit, target);
        EXPECT_EQ(Ets_Obj_Attr_Get(row, "Routing Protocols", &protocols), 1);
        const int32_t result = rtr_attrs_config_redist_from_protocols(d, protocols, redist_, target);
        // A result of 0 means no source needs writing, so the compound is dropped and the row
        // keeps its model values. The limit was set on the row itself, which is why the outer
        // table below is stored back whatever the result.
        if (result == 1) Ets_Obj_Attr_Set(row, "Routing Protocols", protocols);
        rtr_attrs_safe_Ets_Obj_Destroy(protocols);
        Ets_Obj_Attr_Set(node_, (kOspfParams + ".Redistribution").c_str(), table);
        rtr_attrs_safe_Ets_Obj_Destroy(table);
        return result;
    }
    // Builds a record for a slot or list of a redistribution record, which then owns it. A metric
    // of -5 means none was given: the cell for it reads "Not Configured".
    RtrT_Redist_Metrics *metrics(int32_t status, int32_t metric = -5) {
        RtrT_Redist_Metrics *m = Rtr_Redistribution_Metrics_Create(DCIC_VENDOR_CISCO);
        m->status = status;
        m->metric = metric;
        return m;
    }
    // Appends to the list, so the order of the calls is the order of the rows. The record is
    // returned for setting further fields but already belongs to the list.
    RtrT_Redist_Metrics *process(PrgT_List *list, int32_t status, int32_t number, int32_t metric = -5) {
        RtrT_Redist_Metrics *m = metrics(status, metric);
        m->process_number = number;
        prg_list_insert(list, m, -1);
        return m;
    }
    // Slots only borrow policies, so each one is remembered here for the teardown to free.
    RtrT_Policy *policy(const char *label) {
        RtrT_Policy *p = Rtr_Policy_Create();
        Rtr_Policy_Label_Set(p, label);
        policies_.push_back(p);
        return p;
    }
    std::string at(const std::string &path) { return text(node_, path); }

    EtsT_Obj_Handle node_{};
    // Created anew for each test and owned by the fixture, together with everything hung into it.
    RtrT_Redistribution *redist_ = nullptr;
    std::vector<RtrT_Policy *> policies_;
};

TEST_F(RedistributionWriterTest, NothingRedistributedLeavesRoutingProtocolsUnwritten) {
    // The metric of 5 is there to be ignored: with this status the slot does not count as
    // redistributed, so the writer returns 0 and the cell stays "Not Configured".
    redist_->rip_ptr = metrics(RTRC_REDIST_STATUS_NONE, 5);
    EXPECT_EQ(write("OSPF"), 0);
    EXPECT_EQ(at(kSources + ".RIP [0].Metric"), "Not Configured");
    EXPECT_EQ(at(kSources + ".RIP [0].Redistribution"), "Disabled");
    EXPECT_TRUE(messages().empty());
}

TEST_F(RedistributionWriterTest, SingleSourcesIntoOspf) {
    redist_->rip_ptr = metrics(RTRC_REDIST_STATUS_DEFAULT_METRIC, 5); // metric written whatever the status
    redist_->rip_ptr->subnets = 0;
    // The metric type is written as an OSPF external type: 2 here becomes "External Type-2", and 1
    // on the connected slot becomes "External Type-1".
    redist_->rip_ptr->metric_type = 2;
    redist_->rip_ptr->policy_ptr = policy("RIP-IN");
    // The status asks for a metric but the value stays at -5, so the source is enabled while its
    // metric reads "Not Configured".
    redist_->connected_ptr = metrics(RTRC_REDIST_STATUS_METRIC);
    redist_->connected_ptr->subnets = 1;
    redist_->connected_ptr->metric_type = 1;
    redist_->connected_ptr->route_filter = prg_string_copy("10");
    // Static has its own create call because its metrics are nested beside the VRF list; metrics()
    // would build the wrong type for this slot.
    redist_->static_ptr = Rtr_Redistribution_Metrics_Static_Create(DCIC_VENDOR_CISCO);
    redist_->static_ptr->metrics.status = RTRC_REDIST_STATUS_NONE; // written for its VRF list, not enabled
    // The list is empty on purpose: its presence, not its entries, is the condition under test.
    redist_->static_ptr->vrf_lptr = prg_list_create();
    redist_->bgp_ptr = metrics(RTRC_REDIST_STATUS_METRIC, 20);
    redist_->bgp_ptr->process_number = 65002;                     // the AS of "redistribute bgp 65002"
    redist_->default_ptr = metrics(RTRC_REDIST_STATUS_METRIC, 7); // the default slot is never written
    RtrT_Router_Desc *d = desc(node_);
    // This flag lives on the router description, not on the BGP slot, so the writer needs the
    // description to reach "IBGP and EBGP". The other direct calls in this fixture pass none.
    d->bgp_redistribute_internal = 1;

    EXPECT_EQ(write("OSPF", nullptr, d), 1);

    const struct {
        std::string path, expected;
    } cases[] = {
        {kSources + ".RIP [0].Metric", "5"},
        {kSources + ".RIP [0].Subnet Redistribution", "Disabled"},
        {kSources + ".RIP [0].Metric Type", "External Type-2"},
        {kSources + ".RIP [0].Route Map / Route Policy", "RIP-IN"},
        {kSources + ".RIP [0].Redistribution", "Enabled"},
        {kSources + ".Directly Connected [0].Metric", "Not Configured"},
        {kSources + ".Directly Connected [0].Subnet Redistribution", "Enabled"},
        {kSources + ".Directly Connected [0].Metric Type", "External Type-1"},
        {kSources + ".Directly Connected [0].Route Filter", "10"},
        {kSources + ".Static [0].Redistribution", "Disabled"},
        {kSources + ".Static [0].Subnet Redistribution", "Disabled"},
        {kSources + ".BGP [0].Metric", "20"},
        {kSources + ".BGP [0].AS Number", "65002"},
        {kSources + ".BGP [0].Redistribution Type", "IBGP and EBGP"},
        {kSources + ".Discovered [0].Redistribution", "Disabled"},
    };
    // Every row is checked even after a failure, and the trace names the cell. The last row is a
    // source with no slot at all, which must stay disabled.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(at(c.path), c.expected);
    }
    EXPECT_TRUE(messages().empty());
}

/* "redistribute bgp N" gives the BGP source the AS the file named; a BGP source whose AS no file
 * named leaves "AS Number" as the model made it, never -1. */
TEST_F(RedistributionWriterTest, BgpSourceWritesTheAsItWasGivenOrNone) {
    const std::string path = kSources + ".BGP [0].AS Number";
    // Read before the first write, so the two cases without an AS expect whatever the model holds
    // and no number is fixed here.
    const std::string model_default = at(path);
    const struct {
        int32_t as_number;
        std::string expected;
    } cases[] = {{65002, "65002"}, {1, "1"}, {-1, model_default}, {0, model_default}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.as_number);
        // The slot owns its record, so the previous one is freed before being replaced. In the
        // first round it is null, which the destroy accepts.
        Rtr_Redistribution_Metrics_Destroy(redist_->bgp_ptr);
        redist_->bgp_ptr = metrics(RTRC_REDIST_STATUS_DEFAULT_METRIC);
        redist_->bgp_ptr->process_number = c.as_number;
        // The cell is put back before each round. Without this the -1 case would still read the
        // "1" left by the round before it and could not show that nothing was written.
        ASSERT_EQ(Ets_Obj_Attr_Set_From_String(node_, path.c_str(), model_default.c_str()), 1);
        EXPECT_EQ(write("OSPF"), 1);
        EXPECT_EQ(at(path), c.expected);
        EXPECT_EQ(at(kSources + ".BGP [0].Redistribution"), "Enabled");
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(RedistributionWriterTest, PerProcessSourcesAndOspfRouteMatch) {
    // Both EIGRP entries carry a metric of 30 but differ in status, so only row 0 shows "30" and
    // row 1 reads "Not Configured". The single RIP slot in the test above has no such condition.
    process(redist_->eigrp_lptr, RTRC_REDIST_STATUS_METRIC, 100, 30);
    process(redist_->eigrp_lptr, RTRC_REDIST_STATUS_DEFAULT_METRIC, 200, 30); // metric only with status -1
    RtrT_Redist_Metrics *ospf = process(redist_->ospf_lptr, RTRC_REDIST_STATUS_METRIC, 2);
    // The tag is a pool copy because the record frees it when it is destroyed.
    ospf->process_tag = prg_string_copy("2");
    ospf->match_internal = 1; // not given: nothing
    // The match numbers turn into symbols: 4 gives "Type-2" and 0 gives "None", while the 1 above
    // leaves the cell as it was.
    ospf->match_external = 4;
    ospf->match_nssa_external = 0;
    RtrT_Redist_Metrics *all = process(redist_->isis_lptr, RTRC_REDIST_STATUS_METRIC, 1);
    all->process_tag = prg_string_copy("All");
    // The stored level is not the printed number: 1 is written as "Level-2".
    all->source_level = 1;
    process(redist_->isis_lptr, RTRC_REDIST_STATUS_NONE, 9); // a tagged row without a tag: no tag, no AS

    // The table is still the one of the OSPF process; only the target text changes. It is this
    // text, not the place of the table, that decides whether cells meant for OSPF are written.
    EXPECT_EQ(write("BGP"), 1);

    // Each list entry gets a row, enabled or not, so the IS-IS entry with status NONE still counts
    // and keeps the row numbers in step with the list.
    EXPECT_EQ(count(node_, kSources + ".EIGRP"), 2);
    EXPECT_EQ(count(node_, kSources + ".IS-IS"), 2);
    const struct {
        std::string path, expected;
    } cases[] = {
        {kSources + ".EIGRP [0].AS Number", "100"},
        {kSources + ".EIGRP [0].Metric", "30"},
        {kSources + ".EIGRP [0].Redistribution", "Enabled"},
        {kSources + ".EIGRP [1].AS Number", "200"},
        {kSources + ".EIGRP [1].Metric", "Not Configured"},
        {kSources + ".OSPF [0].Process Tag", "2"},
        {kSources + ".OSPF [0].Route Match [0].Internal", "All"}, // model value kept
        {kSources + ".OSPF [0].Route Match [0].External", "Type-2"},
        {kSources + ".OSPF [0].Route Match [0].NSSA External", "None"},
        {kSources + ".OSPF [0].Redistribution", "Enabled"},
        {kSources + ".OSPF [0].Subnet Redistribution", "Disabled"}, // only for an OSPF target
        {kSources + ".IS-IS [0].Process Tag", "All"},
        {kSources + ".IS-IS [0].Source Level", "Level-2"},
        {kSources + ".IS-IS [1].Process Tag", ""},
        {kSources + ".IS-IS [1].Redistribution", "Disabled"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(at(c.path), c.expected);
    }
}

TEST_F(RedistributionWriterTest, LimitPerTarget) {
    const std::string l = kOspfRedist + ".Redistribution Limit [0].";
    // One set of numbers serves both targets, so any difference between the two results comes from
    // the target text alone.
    RtrT_Redistribution_Limit limit = {500, 75, 1, 1, 15, 5, 3};
    // No source is redistributed, so write() returns 0 and stores no sources. The limit must reach
    // the node all the same.
    redist_->rip_ptr = metrics(RTRC_REDIST_STATUS_NONE);
    write("OSPF", &limit);
    expect_texts(node_, {
                            {l + "Maximum Prefixes Allowed", "500"},
                            {l + "Threshold", "75"},
                            {l + "Warning Only", "Enabled"},
                            {l + "Withdraw", "Enabled"},
                            {l + "Dampened", "Disabled"},
                            {l + "Restart Timer", "0"},
                        });

    // EIGRP gets a process row of its own, as cells already written for OSPF in row 0 would hide
    // which ones this target leaves alone.
    EtsT_Obj_Handle table, row;
    const char *redist = "OSPF Parameters.Processes [1].Process Parameters [0].Redistribution";
    // The count has to grow to 2 before the path with index [1] can be fetched.
    Ets_Obj_Attr_Set(node_, "OSPF Parameters.Processes.count", 2);
    Ets_Obj_Attr_Get(node_, redist, &table);
    Ets_Topo_Child_Get(&row, table, 0, 0);
    rtr_attrs_redist_limit_set(row, &limit, "EIGRP");
    // Only the maximum differs from the limit above. This call and the null one come after the
    // real one, so they would show up by overwriting or clearing what it wrote.
    const RtrT_Redistribution_Limit none = {0, 75, 1, 1, 15, 5, 3};
    rtr_attrs_redist_limit_set(row, &none, "EIGRP"); // maximum 0: nothing
    rtr_attrs_redist_limit_set(row, nullptr, "EIGRP");
    Ets_Obj_Attr_Set(node_, redist, table);
    rtr_attrs_safe_Ets_Obj_Destroy(table);
    const std::string e = "OSPF Parameters.Processes [1].Process Parameters [0].Redistribution [0].Redistribution Limit [0].";
    expect_texts(node_, {
                            {e + "Dampened", "Enabled"},
                            {e + "Withdraw", "Disabled"},
                            {e + "Reset Timer", "15"},
                            {e + "Restart Timer", "5"},
                            {e + "Restart Counter", "3"},
                        });
}

TEST_F(RedistributionWriterTest, MissingSourceCompoundsAreReportedAlone) {
    redist_->rip_ptr = metrics(RTRC_REDIST_STATUS_METRIC);
    redist_->static_ptr = Rtr_Redistribution_Metrics_Static_Create(DCIC_VENDOR_CISCO);
    redist_->static_ptr->metrics.status = RTRC_REDIST_STATUS_METRIC;
    process(redist_->ospf_lptr, RTRC_REDIST_STATUS_METRIC, 1);
    EtsT_Obj_Handle protocols;
    Ets_Obj_Attr_Get(node_, "OSPF Parameters.Processes", &protocols); // rows 1, no source columns
    // The result is still 1 though no source could be written: it tells that something is
    // redistributed, not that the cells were reached. The description may be null here.
    EXPECT_EQ(rtr_attrs_config_redist_from_protocols(nullptr, protocols, redist_, "OSPF"), 1);
    rtr_attrs_safe_Ets_Obj_Destroy(protocols);
    // Each source gives one message and no further ones for its single cells. Static comes first
    // although its slot was filled after RIP, and the wording differs between the kinds of source.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Cannot access redist protocols Static\n||",
                                                    "Cannot access redist protocols protocol: RIP.\n||",
                                                    "Cannot access redist protocols protocol: OSPF\n||"}));
}

TEST_F(RedistributionWriterTest, PrefixAdministrativeWeights) {
    PrgT_List *weights = prg_list_create();
    RtrT_Prefix_Admin_Weight *a = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    a->distance = 120;
    a->address = 0x0A000000;
    a->wildcard = 0x00FFFFFF;
    a->access_list_str = prg_string_copy("7");
    RtrT_Prefix_Admin_Weight *b = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    // Only the address is set, 0xC0A80101 or 192.168.1.1. The distance is then written as "0", the
    // wildcard as an empty text and not as 0.0.0.0.
    b->address = 0xC0A80101;
    prg_list_insert(weights, a, -1);
    prg_list_insert(weights, b, -1);
    PrgT_List *empty = prg_list_create();

    EtsT_Obj_Handle params;
    Ets_Obj_Attr_Get(node_, "OSPF Parameters.Processes [0].Process Parameters", &params);
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, params, 0, 0);
    // The calls that should do nothing run first, while a count of 0 can still prove it; after the
    // real list the table has two rows.
    rtr_attrs_config_administrative_weight(row, empty); // leaves the table as it is
    rtr_attrs_config_administrative_weight(row, nullptr);
    EXPECT_EQ(count(row, "Administrative Weight (Prefix)"), 0);
    rtr_attrs_config_administrative_weight(row, weights);
    // The rows were added to a child of params, so they appear on the node only once params is
    // stored back.
    Ets_Obj_Attr_Set(node_, "OSPF Parameters.Processes [0].Process Parameters", params);
    rtr_attrs_safe_Ets_Obj_Destroy(params);

    const std::string w = kOspfParams + ".Administrative Weight (Prefix)";
    EXPECT_EQ(count(node_, w), 2);
    expect_texts(node_, {
                            {w + " [0].Administrative Weight", "120"},
                            {w + " [0].IP Address", "10.0.0.0"},
                            {w + " [0].Wildcard", "0.255.255.255"},
                            {w + " [0].Route Filter", "7"},
                            {w + " [1].Administrative Weight", "0"},
                            {w + " [1].IP Address", "192.168.1.1"},
                            {w + " [1].Wildcard", ""},
                        });

    // The entries are destroyed one by one while the list can still be walked. The list destroy
    // with 0 then releases only the list.
    for (int32_t i = 0; i < prg_list_size(weights); ++i)
        Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(static_cast<RtrT_Prefix_Admin_Weight *>(prg_list_access(weights, i)));
    prg_list_destroy(weights, 0);
    prg_list_destroy(empty, 0);
}

} // namespace
} // namespace attrs_test

namespace attrs_test {
namespace {

/* The OSPF writer hands each instance's redistribution, limit and weights to these writers. */
TEST_F(RedistributionWriterTest, OspfInstancesThroughTheAttributePass) {
    rdv_default_values_init(); // as the import run does before any record is made
    RtrT_Router_Desc *d = desc(node_);
    // The description's list order gives the process rows: the plain instance becomes row 0 and
    // shows what an untouched one writes, the full one becomes row 1.
    RtrT_OSPF_Instance *plain = Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    RtrT_OSPF_Instance *full = Rtr_OSPF_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    prg_list_insert(d->ospf_instance_lptr, plain, -1);
    prg_list_insert(d->ospf_instance_lptr, full, -1);
    full->default_metric = 20;
    full->redist_max_prefixes = 300;
    full->redist_warning_only = 1;
    // The instance comes with a redistribution record of its own, so the fixture's redist_ plays
    // no part in this test.
    RtrT_Redist_Metrics *eigrp = process(full->redistribution->eigrp_lptr, RTRC_REDIST_STATUS_DEFAULT_METRIC, 100);
    eigrp->subnets = 1;
    RtrT_Prefix_Admin_Weight *w = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    w->distance = 200;
    // The weight now belongs to the instance, unlike in the test above, where the list is local
    // and freed by hand.
    prg_list_insert(full->prefix_admin_weights, w, -1);

    // The pass creates the process rows itself and replaces the sequence that write() imitates.
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string p0 = "OSPF Parameters.Processes [0].Process Parameters [0]";
    const std::string p1 = "OSPF Parameters.Processes [1].Process Parameters [0]";
    const std::string s1 = p1 + ".Redistribution [0].Routing Protocols [0]";
    const struct {
        std::string path, expected;
    } cases[] = {
        {p0 + ".Redistribution [0].Default Metric", "Not Configured"},
        {p0 + ".Redistribution [0].Redistribution Limit [0].Maximum Prefixes Allowed", "0"},
        {p1 + ".Redistribution [0].Default Metric", "20"},
        {p1 + ".Redistribution [0].Redistribution Limit [0].Maximum Prefixes Allowed", "300"},
        {p1 + ".Redistribution [0].Redistribution Limit [0].Warning Only", "Enabled"},
        {s1 + ".EIGRP [0].AS Number", "100"},
        {s1 + ".EIGRP [0].Subnet Redistribution", "Enabled"},
        {s1 + ".EIGRP [0].Redistribution", "Enabled"},
        {p1 + ".Administrative Weight (Prefix) [0].Administrative Weight", "200"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(at(c.path), c.expected);
    }
    // The plain instance redistributes nothing, so its source table must not have gained a row
    // from the second one.
    EXPECT_EQ(count(node_, p0 + ".Redistribution [0].Routing Protocols [0].EIGRP"), 0);
    // Only messages that mention these writers matter here; the pass runs many others that may
    // report on their own.
    for (const std::string &m : messages()) EXPECT_EQ(m.find("redist"), std::string::npos) << m;
}

} // namespace
} // namespace attrs_test

namespace attrs_test {
namespace {

/* Redistribution into BGP: one router-wide default metric for every family, no limit. */
TEST_F(RedistributionWriterTest, BgpAddressFamiliesThroughTheAttributePass) {
    RtrT_Router_Desc *d = desc(node_);
    d->bgp_ptr = Rtr_BGP_Create();
    d->bgp_ptr->global_props_ptr = Rtr_BGP_Global_Props_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    // The fraction shows the conversion: 25.7 is cut to "25", not rounded to 26.
    d->bgp_ptr->global_props_ptr->default_metric_value = 25.7;
    // Both families have the same type and properties, so the redistribution record is the only
    // difference between row 0 and row 1.
    for (int32_t i = 0; i < 2; ++i) {
        RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
        af->af = 1;
        af->af_type = 2;
        af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
        prg_list_insert(d->bgp_ptr->af_lptr, af, -1);
        // The family is already in the list at this point, so it gets its row; only the record is
        // left out.
        if (i == 1) continue; // the second family has no redistribution record
        RtrT_Redistribution *r = Rtr_Redistribution_Create();
        r->connected_ptr = metrics(RTRC_REDIST_STATUS_METRIC, 5);
        // The helper returns the entry it inserted, so the match can be set in the same statement.
        // The value 2 is written as "All".
        process(r->ospf_lptr, RTRC_REDIST_STATUS_DEFAULT_METRIC, 1)->match_external = 2;
        // From here the family's properties own the record and the sources in it.
        af->global_af_props_ptr->redist_ptr = r;
    }

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    const std::string q = "BGP Parameters.Address Family Parameters [0].Address Family Properties [0].Redistribution [0]";
    expect_texts(node_, {
                            {q + ".Default Metric", "25"},
                            {q + ".Redistribution Limit [0].Maximum Prefixes Allowed", "0"},
                            {q + ".Routing Protocols [0].Directly Connected [0].Metric", "5"},
                            {q + ".Routing Protocols [0].OSPF [0].Route Match [0].External", "All"},
                            {q + ".Routing Protocols [0].OSPF [0].Subnet Redistribution", "Disabled"}, // OSPF targets only
                        });
    // The default metric is router-wide, yet it reaches a family only through its redistribution
    // record, so this row does not read "25".
    EXPECT_EQ(at("BGP Parameters.Address Family Parameters [1].Address Family Properties [0].Redistribution [0].Default Metric"),
              "Not Configured"); // model value: nothing written without a record
    for (const std::string &m : messages()) EXPECT_EQ(m.find("Redist"), std::string::npos) << m;
}

} // namespace
} // namespace attrs_test
