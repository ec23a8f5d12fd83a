/* The IS-IS writer through the attribute pass, on nodes of the shipped "router" model, and the
 * routing-policy reference rows. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "routing/routing_policy_refs.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_redistribution.h"
#include "vos.h"

namespace attrs_test {
namespace {

// Both prefixes point at row 0, the row of the first instance inserted. A test that adds a second
// instance has to spell out its own path with [1].
const std::string kRow = "IS-IS Parameters.Processes [0]";
const std::string kQ = kRow + ".Process Parameters [0]";

// Each test starts from its own "router" node and works on that node's description: it fills the
// records, runs one attribute pass, then reads the cells back from the same node by path.
class IsisWriterTest : public AttrsTest {
protected:
    // The default tables are loaded before a test can create an instance, since the
    // untouched-instance test expects profile values to come out of them. The node must exist
    // before its description can be fetched.
    void SetUp() override {
        AttrsTest::SetUp();
        rdv_default_values_init();
        // Cleared here so that the record counts asserted at the end of a test start from zero and
        // are not raised by earlier tests.
        Vos_Error_Records_Clear();
        Ets_Topo_Node_Create(&node_, top_, "R1", "router");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with an invalid node or an unset desc_.
        ASSERT_EQ(Ets_Obj_Invalid(node_), 0);
        desc_ = desc(node_);
    }
    // Position -1 appends, so the order of calls decides the row: the first instance becomes
    // Processes [0], the second Processes [1]. The returned pointer is for setting fields; the
    // list keeps the record.
    RtrT_ISIS_Instance *instance(RtrT_Default_Values_Vendor_Os_Type os) {
        RtrT_ISIS_Instance *in = Rtr_ISIS_Instance_Create(os);
        prg_list_insert(desc_->isis_instance_lptr, in, -1);
        return in;
    }
    std::string at(const std::string &path) { return text(node_, path); }
    double real(const std::string &path) { return real_at(node_, path); }
    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *desc_ = nullptr;
};

// No field is changed after creation, so what the cells show comes from the vendor profile or,
// where the profile leaves a value unset, from the model. The two instances differ in profile,
// which shows that each row follows its own instance.
TEST_F(IsisWriterTest, UntouchedInstancesPerVendorProfile) {
    instance(RTRC_DEFAULT_VALUES_CISCO_IOS);
    instance(RTRC_DEFAULT_VALUES_CISCO_IOS_XR);
    Rtr_Attrs_From_Description_Set(desc_, nullptr, 1);

    ASSERT_EQ(count(node_, "IS-IS Parameters.Processes"), 2);
    const std::string x = "IS-IS Parameters.Processes [1].Process Parameters [0]";
    // Rows under kQ belong to the IOS instance, rows under x to the IOS XR one. The multipath
    // threshold shows the difference: "0" in the first row, "8" in the second.
    const struct {
        std::string path, expected;
    } cases[] = {
        {kQ + ".System Type", "Level-1"},
        {kQ + ".Startup Parameters [0].Overload Bit", "Disabled"},
        {kQ + ".Startup Parameters [0].Overload Suppress", "None"},
        {kQ + ".Metric Style [0].Level-1", "Narrow"},
        {kQ + ".Hello Padding", "Disabled"},
        {kQ + ".LS PDU Parameters [0].Max Lifetime [0].Level-1", "1200"},
        {kQ + ".LS PDU Parameters [0].Max Lifetime [0].Level-2", "1200"},
        {kQ + ".Partition Handling", "No Special Handling"},
        {kQ + ".Administrative Weight", "115"}, // the vendor's distance, not a configured 0
        {kQ + ".Maximum Area Addresses", "3"},
        {kQ + ".Dynamic Hostname", "Enabled"}, // model value: IOS leaves it unset
        {kQ + ".Nonstop Forwarding [0].Type", "Not Configured"},
        {kQ + ".Multipath Routes Threshold", "0"},
        {kQ + ".Redistribution [0].Default Metric", "Not Configured"},
        {x + ".Nonstop Forwarding [0].Interface Expires", "3"},
        {x + ".Nonstop Forwarding [0].Interface Timer", "10"},
        {x + ".Nonstop Forwarding [0].Lifetime", "60"},
        {x + ".Multipath Routes Threshold", "8"},
    };
    for (const auto &c : cases) {
        // The cells are checked with non-fatal expectations in one loop; the trace adds the path
        // to a failure, which would otherwise name just this loop.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(at(c.path), c.expected);
    }
    EXPECT_EQ(real(kQ + ".LS PDU Parameters [0].Refresh Interval [0].Level-2"), 900.0);
    // The helper tells a cell that was not written from one that holds a value. A plain text read
    // could not, because an untouched cell may still show a model value.
    EXPECT_EQ(test_support::cell_text_or_unset(node_, kQ + ".SPF Calculation Parameters [0].Level-1 [0].Minimum Interval"),
              test_support::kNotWritten);
    // An empty address family list must leave the table without rows, not with one default row.
    EXPECT_EQ(count(node_, kRow + ".Address Family Configuration"), 0);
    // Values that a profile leaves unset are a normal case for the writer and must not be reported
    // as errors.
    EXPECT_EQ(Vos_Error_Records_Count(), 0);
}

// Covers coded values, lists and nested records in one pass. The numbers are chosen to hit the
// edges of the conversions: fractions, negative values, codes with a special meaning and one value
// out of range.
TEST_F(IsisWriterTest, SettingsListsRedistributionAndAddressFamilies) {
    RtrT_ISIS_Instance *in = instance(RTRC_DEFAULT_VALUES_CISCO_IOS);
    Rtr_ISIS_Instance_Process_ID_Set(in, "core");
    // Level codes count from zero here: 1 is written as "Level-2", and the summary address below
    // uses 2 for "Level-1-2".
    in->is_type = 1;
    // A negative timeout can be a code and not a time: -2 has to come out as the text "Wait for
    // BGP".
    in->overload_timeout = -2.0;
    in->overload_suppress = 2;
    // The null pointer ends the variable argument list; without it the append could not tell where
    // the strings stop.
    prg_list_strings_append(in->nets, "49.0001.0000.0000.0001.00", "49.0002.0000.0000.0001.00", nullptr);
    in->spf_level_2->minimum_interval = -0.5; // integer part 0: written
    in->spf_level_2->initial_wait = -1.5;     // integer part -1: not written
    in->spf_level_2->prefix_priority = 4;     // out of range
    in->spf_level_2->prefix_priority_tag = 0;
    in->metric_style_level_2 = 7;
    in->hello_padding = 1;
    // The lifetime cell drops the fraction, so 1200.7 reads "1200", while the refresh interval set
    // next keeps it and reads back as 900.5.
    in->lsp_max_lifetime_level_1 = 1200.7;
    in->lsp_refresh_interval_level_1 = 900.5;
    in->lsp_password_level_2 = prg_string_copy("secret");
    in->partition_handling = 2;
    in->receive_filter = prg_string_copy("IN");
    // The summary record is allocated by hand, so its level, address and mask are each assigned
    // before it enters the list.
    auto *sum = static_cast<RtrT_ISIS_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_ISIS_Summary_Address)));
    sum->level = 2;
    sum->address = Rtr_Address_String_To_Value("10.0.0.0");
    sum->mask = Rtr_Address_String_To_Value("255.0.0.0");
    prg_list_insert(in->summary_addresses, sum, -1);
    RtrT_Redist_Metrics *conn = Rtr_Redistribution_Metrics_Create(DCIC_VENDOR_CISCO);
    // This status is what the "Redistribution" cell shows as "Enabled"; the metric type 2 set next
    // appears as "External".
    conn->status = RTRC_REDIST_STATUS_METRIC;
    conn->isis_metric_type = 2;
    in->redistribution->connected_ptr = conn;
    prg_list_strings_append(in->route_policies_in, "P1", "P2", nullptr);
    prg_list_strings_append(in->route_policies_out, "P3", nullptr);
    RtrT_ISIS_Address_Family *af = Rtr_ISIS_Address_Family_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    // The two numbers are written as one text: afi 6 with safi 3 gives "IPv6 - Multicast".
    // Propagation 1 gives "Level 2 to 1".
    af->afi = 6;
    af->safi = 3;
    af->propagation = 1;
    af->adjacency_check = 0;
    prg_list_insert(in->address_families, af, -1);
    // The process row is made first because the next path runs through row 0. The pass then fills
    // this existing row, so the instance is still found under kQ.
    Ets_Obj_Attr_Set(node_, "IS-IS Parameters.Processes.count", 1);
    Ets_Obj_Attr_Set(node_, (kQ + ".Routing Policies.count").c_str(), 2); // rows the model already has

    Rtr_Attrs_From_Description_Set(desc_, nullptr, 1);

    const std::string afp = kRow + ".Address Family Configuration [0]";
    // The policy rows start at index 2, behind the two rows made beforehand: P1 and P2 from the
    // inbound list take 2 and 3, and P3 from the outbound list takes 4.
    const struct {
        std::string path, expected;
    } cases[] = {
        {kRow + ".Process Tag", "core"},
        {kQ + ".System Type", "Level-2"},
        {kQ + ".Startup Parameters [0].Overload Timeout", "Wait for BGP"},
        {kQ + ".Startup Parameters [0].Overload Suppress", "Interlevel and External"},
        {kQ + ".Network Entity Titles [1].Network Entity Title", "49.0002.0000.0000.0001.00"},
        {kQ + ".SPF Calculation Parameters [0].Level-2 [0].Prefix Priority [0].Priority", "0"},
        {kQ + ".SPF Calculation Parameters [0].Level-2 [0].Prefix Priority [0].Tag", "0"},
        {kQ + ".Metric Style [0].Level-2", "Both"},
        {kQ + ".Hello Padding", "Enabled"},
        {kQ + ".LS PDU Parameters [0].Max Lifetime [0].Level-1", "1200"},
        {kQ + ".LS PDU Parameters [0].Authentication [0].Level-2 Password", "secret"},
        {kQ + ".Partition Handling", "Repair Partitioned Areas"},
        {kQ + ".Route Filters [0].Receive Filter", "IN"},
        {kQ + ".Address Summarization [0].Address", "10.0.0.0"},
        {kQ + ".Address Summarization [0].Subnet Mask", "255.0.0.0"},
        {kQ + ".Address Summarization [0].Level", "Level-1-2"},
        {kQ + ".Redistribution [0].Routing Protocols [0].Directly Connected [0].Metric Type", "External"},
        {kQ + ".Redistribution [0].Routing Protocols [0].Directly Connected [0].Redistribution", "Enabled"},
        {kQ + ".Routing Policies [2].Route Map / Route Policy", "P1"},
        {kQ + ".Routing Policies [3].Route Map / Route Policy", "P2"},
        {kQ + ".Routing Policies [3].Applicable Direction", "In"},
        {kQ + ".Routing Policies [4].Route Map / Route Policy", "P3"},
        {kQ + ".Routing Policies [4].Applicable Direction", "Out"},
        {afp + ".Address Family", "IPv6 - Multicast"},
        {afp + ".Address Family Parameters [0].Adjacency Check", "Disabled"},
        {afp + ".Address Family Parameters [0].Routes Propagation [0].Propagate From", "Level 2 to 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(at(c.path), c.expected);
    }
    // Two rows present before the pass plus three policies make five; overwriting the old rows
    // would leave fewer.
    EXPECT_EQ(count(node_, kQ + ".Routing Policies"), 5);
    // Truncation toward zero decides what is written: -0.5 becomes 0 and passes with its fraction
    // intact, while -1.5 becomes -1 and is held back, so the next cell reads 0.0.
    EXPECT_EQ(real(kQ + ".SPF Calculation Parameters [0].Level-2 [0].Minimum Interval"), -0.5);
    EXPECT_EQ(real(kQ + ".SPF Calculation Parameters [0].Level-2 [0].Initial Wait"), 0.0);
    EXPECT_EQ(real(kQ + ".LS PDU Parameters [0].Refresh Interval [0].Level-1"), 900.5);
    EXPECT_EQ(count(node_, kQ + ".Network Entity Titles"), 2);
}

// One bad field must cost just that field: the writer reports it once, leaves its cell alone and
// carries on with the others.
TEST_F(IsisWriterTest, InvalidSystemTypeIsReportedAndTheRestWritten) {
    RtrT_ISIS_Instance *in = instance(RTRC_DEFAULT_VALUES_CISCO_IOS);
    // The codes 0 to 2 cover the three level texts, so 5 has no text to map to.
    in->is_type = 5;
    in->admin_weight = 115;
    Rtr_Attrs_From_Description_Set(desc_, nullptr, 1);
    // Fatal on purpose: the next line dereferences record 0, which exists only if the count is
    // right.
    ASSERT_EQ(Vos_Error_Records_Count(), 1);
    EXPECT_STREQ(Vos_Error_Records_Get(0)->lines[0], "Invalid IS-IS Level Type");
    // An untouched IOS instance writes "Level-1", so "Level-1-2" here shows that the writer did
    // not fall back to the profile value.
    EXPECT_EQ(at(kQ + ".System Type"), "Level-1-2"); // model value
    EXPECT_EQ(at(kQ + ".Administrative Weight"), "115");
}

} // namespace
} // namespace attrs_test
