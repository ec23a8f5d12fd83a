/* LSP model objects: the attributes an LSP object gets from its record, with the recovery and
 * traffic-engineering compounds, configured paths and operational routes. */
#include <gtest/gtest.h>

#include <cstring>

#include "attrs/attrs_fixture.h"
#include "core/rtr_address.h"
#include "core/rtr_description_protocols.h"
#include "ets_path.h"
#include "mpls/lsp_writer.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_te_params.h"

namespace attrs_test {
namespace {

// Each test fills an LSP record, has it written into a model object and reads the object's
// attributes back by their dotted names. lsp_ and obj_ serve the simple cases; tests that write
// more than once mostly make further objects, so that text from an earlier write can't pass for a
// new result.
class LspObjectsTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        lsp_ = Rtr_MPLS_LSP_Create();
        obj_ = lsp_object();
    }
    void TearDown() override {
        Rtr_MPLS_LSP_Destroy(lsp_);
        Ets_Obj_Destroy(obj_);
        AttrsTest::TearDown();
    }
    // The model has to be set before attributes are written. The check is an EXPECT because an
    // ASSERT returns without a value and can't be used in a function that returns the handle. The
    // caller destroys the object.
    static EtsT_Obj_Handle lsp_object() {
        EtsT_Obj_Handle obj;
        Ets_Obj_Create(&obj, ETSC_OBJTYPE_PATH);
        EXPECT_EQ(Ets_Obj_Attr_Set(obj, "model", "MPLS_E-LSP_DYNAMIC"), 1);
        return obj;
    }
    // The strings are pool copies, so the record that receives the list can release them along
    // with it. Inserting at the tail keeps the given order, which shows in the joined text: red,
    // blue gives "red,blue".
    static PrgT_List *names(std::initializer_list<const char *> items) {
        PrgT_List *l = prg_list_create();
        for (const char *s : items) prg_list_insert(l, prg_string_copy(s), PRGC_LISTPOS_TAIL);
        return l;
    }
    RtrT_MPLS_LSP *lsp_ = nullptr;
    EtsT_Obj_Handle obj_{};
};

TEST_F(LspObjectsTest, FreshLspWritesItsDefaultsAndDashedName) {
    Rtr_MPLS_LSP_Name_Set(lsp_, "to.pe1.core");
    // The null stands for a missing router description; what depends on one falls back to its
    // default.
    rtr_attrs_set_path_attrs(obj_, lsp_, nullptr);
    // The dots are replaced in the record itself, not just in the text written to the object.
    EXPECT_STREQ(lsp_->name, "to-pe1-core");
    // Three kinds of "nothing" are told apart here: a default text such as "Not Configured", an
    // empty text, and kNotWritten for values the writer leaves to the model.
    expect_texts(obj_, {{"name", "to-pe1-core"},
                        {"Hot Standby", "Disabled"},
                        {"CSPF Equal Cost Path Selection", "Random"},
                        {"LSP Metric.Value", "0"},
                        {"LSP Metric.Type", "None"},
                        {"LDP Tunneling", "Disabled"},
                        /* not configured, so not written: the model's empty values (the saved
                         * project has neither, see the MPLS end-to-end tests) */
                        {"Recovery Parameters.Retry Timer", test_support::kNotWritten},
                        {"Recovery Parameters.Number of Attempts", test_support::kNotWritten},
                        {"Recovery Parameters.Fast Reroute Configuration.Protection Scheme", "None"},
                        {"Operational Route", "Not Configured"},
                        {"Revert Timer", "Not Configured"},
                        {"creation data", ""}});
    EXPECT_EQ(count(obj_, "Configured Paths"), 0);
    EXPECT_EQ(text(obj_, "Address - Destination"), "");
}

TEST_F(LspObjectsTest, SettingsOfTheRecord) {
    Rtr_MPLS_LSP_Name_Set(lsp_, "t1");
    Rtr_MPLS_LSP_Tag_Set(lsp_, "Tunnel1");
    // Addresses are held as values and turned back into text by the writer, so the same dotted
    // form is expected again.
    lsp_->dest_address = Rtr_Address_String_To_Value("10.255.0.3");
    lsp_->src_address = Rtr_Address_String_To_Value("10.255.0.1");
    lsp_->adaptive = 1;
    lsp_->policing = Rtr_MPLS_LSP_Policing_Create();
    lsp_->policing->filter = prg_string_copy("police-in");
    lsp_->policing->auto_policing = 0;
    // 0 is a setting of its own and reads "Indefinite"; only the value of a fresh record reads
    // "Not Configured".
    lsp_->revert_timer = 0;
    lsp_->hot_standby = 1;
    // 1 enables the shortcuts outright, without a router description; the value 2 needs one, as
    // the next test shows.
    lsp_->announce_igp_shortcuts = 1;
    // The numbered choices become texts: selection 2 is "Most Fill", where a fresh record gives
    // "Random", and metric type 2 is "Absolute", where a fresh one gives "None".
    lsp_->cspf_path_selection = 2;
    lsp_->metric_value = 12;
    lsp_->metric_type = 2;
    lsp_->ldp_tunneling = 1;
    lsp_->load_share = 40;
    // 0 is a valid id and ends up in the creation data as "TOVISI.Configuration:0". A record
    // without an id writes an empty text.
    lsp_->object_id = 0;
    lsp_->backup_bw = Rtr_MPLS_LSP_Backup_BW_Create();
    // The three fields cover the three readings of a bandwidth: 5000 is written as a number, -2 as
    // "Unlimited", and -1 is not written at all.
    lsp_->backup_bw->backup_bw = 5000;
    lsp_->backup_bw->subpool_backup_bw = -2;
    lsp_->backup_bw->globalpool_backup_bw = -1;
    rtr_attrs_set_path_attrs(obj_, lsp_, nullptr);
    expect_texts(obj_, {{"LSP Tag", "Tunnel1"},
                        {"Address - Destination", "10.255.0.3"},
                        {"Address - Source", "10.255.0.1"},
                        {"Adaptive", "Enabled"},
                        {"Policing.Filter", "police-in"},
                        {"Policing.Auto Policing", "Disabled"},
                        {"Revert Timer", "Indefinite"},
                        {"Hot Standby", "Enabled"},
                        {"Announce IGP Shortcuts", "Enabled"},
                        {"CSPF Equal Cost Path Selection", "Most Fill"},
                        {"LSP Metric.Value", "12"},
                        {"LSP Metric.Type", "Absolute"},
                        {"LDP Tunneling", "Enabled"},
                        {"Load Share", "40"},
                        {"creation data", "TOVISI.Configuration:0"},
                        {"Backup Bandwidth Protection.Backup Bandwidth", "5000"},
                        {"Backup Bandwidth Protection.Sub-pool Backup Bandwidth", "Unlimited"},
                        {"Backup Bandwidth Protection.Global-pool Backup Bandwidth", test_support::kNotWritten}});
}

TEST_F(LspObjectsTest, AnnounceByTheInstanceAssignmentMode) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    // Handed to the fixture's list, so this test does not destroy the description itself.
    descs_.push_back(d);
    // 2 leaves the decision to the router's MPLS instance: shortcuts are announced only if there
    // is an instance and its traffic assignment mode asks for it.
    lsp_->announce_igp_shortcuts = 2;
    rtr_attrs_set_path_attrs(obj_, lsp_, d); // no MPLS instance
    EXPECT_EQ(text(obj_, "Announce IGP Shortcuts"), "Disabled");
    // The get creates the instance if there is none, so it may be called only after the case
    // without an instance has been checked. Mode 0 then gives the same "Disabled" as a missing
    // instance, and mode 1 turns it to "Enabled".
    Rtr_Description_MPLS_Instance_Get(d)->traffic_assignment_mode = 0;
    rtr_attrs_set_path_attrs(obj_, lsp_, d);
    EXPECT_EQ(text(obj_, "Announce IGP Shortcuts"), "Disabled");
    Rtr_Description_MPLS_Instance_Get(d)->traffic_assignment_mode = 1;
    rtr_attrs_set_path_attrs(obj_, lsp_, d);
    EXPECT_EQ(text(obj_, "Announce IGP Shortcuts"), "Enabled");
}

TEST_F(LspObjectsTest, ConfiguredPathsAndNotUsed) {
    // The first path sets all the fields the test reads, the second as few as possible, so that
    // the texts for missing values show up in [1].
    RtrT_MPLS_LSP_Path *named = Rtr_MPLS_LSP_Path_Create();
    Rtr_MPLS_LSP_Path_Path_Name_Set(named, "via-p1");
    named->path_type = 1;
    named->priority = 1;
    named->hot_standby = 1;
    named->adaptive = 1;
    named->te_params = Rtr_MPLS_TE_Parameters_Create();
    named->te_params->hop_limit = 4;
    // Hot standby and adaptive are not set here, and their created values read differently:
    // "Inherit From LSP" for the first, but plain "Disabled" for the second. The missing name
    // reads "None".
    RtrT_MPLS_LSP_Path *anonymous = Rtr_MPLS_LSP_Path_Create();
    anonymous->path_type = 0;
    anonymous->priority = 2;
    // The paths belong to the LSP from here on and are released with it in TearDown. Their order
    // in the list gives the indexes [0] and [1].
    prg_list_insert(lsp_->paths, named, PRGC_LISTPOS_TAIL);
    prg_list_insert(lsp_->paths, anonymous, PRGC_LISTPOS_TAIL);
    rtr_attrs_config_lsp_config_paths(obj_, lsp_->paths);
    ASSERT_EQ(count(obj_, "Configured Paths"), 2);
    expect_texts(obj_, {{"Configured Paths [0].Name", "via-p1"},
                        {"Configured Paths [0].Type", "Explicit Route"},
                        {"Configured Paths [0].Priority", "1"},
                        {"Configured Paths [0].Hot Standby", "Enabled"},
                        {"Configured Paths [0].Adaptive", "Enabled"},
                        {"Configured Paths [0].TE Parameters.Hop Limit", "4"},
                        {"Configured Paths [1].Name", "None"},
                        {"Configured Paths [1].Type", "Dynamic Route"},
                        {"Configured Paths [1].Hot Standby", "Inherit From LSP"},
                        {"Configured Paths [1].Adaptive", "Disabled"}});
    // A null list replaces the two rows written before with the single text "Not Used".
    rtr_attrs_config_lsp_config_paths(obj_, nullptr);
    EXPECT_EQ(text(obj_, "Configured Paths"), "Not Used");
}

// Switches the records hold as "nonzero is set" are written as set for any nonzero value; the
// LDP tunneling switch is set by 1 alone.
TEST_F(LspObjectsTest, SwitchesSetByAnyNonzeroValue) {
    // One value goes into five switches at once, and each row lists the text expected for each.
    // The rows for 2 and -1 are the telling ones: four switches read "Enabled" while LDP tunneling
    // falls back to "Disabled".
    struct Case {
        int32_t value;
        const char *hot_standby, *adaptive, *path_adaptive, *adjacency, *ldp_tunneling;
    } cases[] = {{0, "Disabled", "Disabled", "Disabled", "Disabled", "Disabled"},
                 {1, "Enabled", "Enabled", "Enabled", "Enabled", "Enabled"},
                 {2, "Enabled", "Enabled", "Enabled", "Enabled", "Disabled"},
                 {-1, "Enabled", "Enabled", "Enabled", "Enabled", "Disabled"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // A new record and a new object for each value keep the cases independent. Both are
        // destroyed at the end of the round, with the path and the TE parameters going along with
        // the record.
        RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
        lsp->hot_standby = lsp->adaptive = lsp->ldp_tunneling = c.value;
        lsp->te_params = Rtr_MPLS_TE_Parameters_Create();
        lsp->te_params->forwarding_adj = Rtr_MPLS_LSP_Forwarding_Adj_Create();
        lsp->te_params->forwarding_adj->enabled = c.value;
        RtrT_MPLS_LSP_Path *path = Rtr_MPLS_LSP_Path_Create();
        path->adaptive = c.value;
        prg_list_insert(lsp->paths, path, PRGC_LISTPOS_TAIL);
        EtsT_Obj_Handle obj = lsp_object();
        rtr_attrs_set_path_attrs(obj, lsp, nullptr);
        expect_texts(obj, {{"Hot Standby", c.hot_standby},
                           {"Adaptive", c.adaptive},
                           {"Configured Paths [0].Adaptive", c.path_adaptive},
                           {"TE Parameters.Forwarding Adjacency.Status", c.adjacency},
                           {"LDP Tunneling", c.ldp_tunneling}});
        Ets_Obj_Destroy(obj);
        Rtr_MPLS_LSP_Destroy(lsp);
    }
}

TEST_F(LspObjectsTest, OperationalRoutesStopAtAnEntryWithoutAddress) {
    // The list is made by the test but belongs to the record, which releases it in TearDown
    // together with the entries added later.
    lsp_->operational_routes = prg_list_create();
    RtrT_LSP_Route_Data *first = Rtr_MPLS_LSP_Operational_Route_Data_Create();
    first->ip_address = prg_string_copy("10.60.0.2");
    first->address_family = prg_string_copy("IPv4");
    prg_list_insert(lsp_->operational_routes, first, PRGC_LISTPOS_TAIL);
    rtr_attrs_set_lsp_operation_route_data(obj_, lsp_->operational_routes);
    ASSERT_EQ(count(obj_, "Operational Route"), 1);
    EXPECT_EQ(text(obj_, "Operational Route [0].IP Address"), "10.60.0.2");
    EXPECT_EQ(text(obj_, "Operational Route [0].Address Family"), "IPv4");
    // The added entry has no address. That voids the whole route, including the good first entry:
    // the attribute goes back from one row to "Not Configured".
    prg_list_insert(lsp_->operational_routes, Rtr_MPLS_LSP_Operational_Route_Data_Create(), PRGC_LISTPOS_TAIL);
    rtr_attrs_set_lsp_operation_route_data(obj_, lsp_->operational_routes);
    EXPECT_EQ(text(obj_, "Operational Route"), "Not Configured");
    // An invalid object handle has to be tolerated; there is nothing to read back, so the call
    // just has to return.
    rtr_attrs_set_lsp_operation_route_data(Ets_Obj_Invalid_Get(nullptr), lsp_->operational_routes);
}

TEST_F(LspObjectsTest, RecoveryProtectionSchemes) {
    // The many-to-one scheme counts only when the protection scheme is 0. The last row shows it:
    // its 0 would mean "Link Protection", but with scheme -1 the text is "Not Configured". An
    // unknown number such as 5 reads the same.
    struct Case {
        int32_t scheme, many_to_one;
        bool detour;
        const char *protection, *backup;
    } cases[] = {{1, -1, false, "One-to-one Backup", "Not Configured"},
                 {0, 0, false, "Many-to-one Backup", "Link Protection"},
                 {0, 1, false, "Many-to-one Backup", "Node Protection"},
                 {0, 5, false, "Many-to-one Backup", "Not Configured"},
                 {-1, 0, false, "None", "Not Configured"}};
    for (const Case &c : cases) {
        // Packs both numbers into one label that is different for each row: 9, 0, 1, 5 and -10.
        SCOPED_TRACE(c.scheme * 10 + c.many_to_one);
        EtsT_Obj_Handle obj = lsp_object();
        // lsp_ is shared by all rows, so both scheme fields are set anew each time, while the
        // object is fresh and can't show the text of the row before.
        lsp_->protection_scheme = c.scheme;
        lsp_->many_to_one_scheme = c.many_to_one;
        // A negative timer counts as not configured and is left out, independently of the number
        // of attempts, which is written as 3.
        lsp_->retry_timer = -1.0;
        lsp_->retry_attempts = 3;
        rtr_attrs_set_path_attrs(obj, lsp_, nullptr);
        expect_texts(obj, {{"Recovery Parameters.Fast Reroute Configuration.Protection Scheme", c.protection},
                           {"Recovery Parameters.Fast Reroute Configuration.Many-to-one Backup Scheme", c.backup},
                           {"Recovery Parameters.Retry Timer", test_support::kNotWritten},
                           {"Recovery Parameters.Number of Attempts", "3"}});
        Ets_Obj_Destroy(obj);
    }
}

TEST_F(LspObjectsTest, DetourClassStringsInheritFromTheLsp) {
    lsp_->protection_scheme = 1;
    lsp_->detour_params = Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create();
    lsp_->detour_params->hop_limit = 3;
    // Only list B is filled. The detour thus has no list A, first without one in the LSP and then,
    // further down, with one.
    lsp_->detour_params->resource_classes_b = names({"gold"});
    rtr_attrs_set_path_attrs(obj_, lsp_, nullptr);
    const std::string detour = "Recovery Parameters.Fast Reroute Configuration.One-to-one Detour Constraints";
    EXPECT_EQ(text(obj_, detour + ".Hop Limit"), "3");
    EXPECT_EQ(text(obj_, detour + ".Resource Class Strings.Resource Class String A"), ""); // no list anywhere
    EXPECT_EQ(text(obj_, detour + ".Resource Class Strings.Resource Class String B"), "gold");

    EtsT_Obj_Handle obj = lsp_object();
    lsp_->te_params = Rtr_MPLS_TE_Parameters_Create();
    // Now the LSP has a list A of its own while the detour still has none, so the detour's text
    // changes from empty to "Inherit". The LSP's "red" is not copied into it.
    lsp_->te_params->resource_classes_a = names({"red"});
    rtr_attrs_set_path_attrs(obj, lsp_, nullptr);
    EXPECT_EQ(text(obj, detour + ".Resource Class Strings.Resource Class String A"), "Inherit");
    Ets_Obj_Destroy(obj);
}

TEST_F(LspObjectsTest, TeParametersFreshAndFull) {
    RtrT_MPLS_TE_Params *te = Rtr_MPLS_TE_Parameters_Create();
    lsp_->te_params = te;
    // First pass with untouched parameters, to pin the defaults. The parameters are changed only
    // afterwards and written into a second object.
    rtr_attrs_set_path_attrs(obj_, lsp_, nullptr);
    expect_texts(obj_, {{"TE Parameters.Resource Class Strings.Resource Class Type", "Include-All"},
                        {"TE Parameters.Bandwidth Pool", "Global Pool"},
                        {"TE Parameters.Priorities.Setup Priority", "7"},
                        {"TE Parameters.Hop Limit", test_support::kNotWritten}});

    // 0 selects the sub-pool; untouched parameters gave "Global Pool", so 0 can't be taken for
    // "not set".
    te->bandwidth_pool = 0;
    te->resource_classes_a = names({"red", "blue"});
    te->resource_class_type = 1;
    te->include_all = 1;
    te->setup_priority = 7; // holding priority still -1: no priorities
    // The field has the opposite sense of the attribute: 1 here makes "CSPF Computation" read
    // "Disabled".
    te->cspf_disabled = 1;
    te->cspf_metric = 2;
    te->preference = 5;
    te->class_of_service = 3;
    te->exp_values = prg_string_copy("1,2");
    // Nothing is set in this record, so the Auto-Bandwidth texts below are its defaults. The
    // limits read "Unconstrained" and the interval has the number 86400, while the threshold and
    // the last recorded value read "Not Configured".
    te->auto_bw = RtrT_MPLS_LSP_TE_Auto_BW_Create();
    te->forwarding_adj = Rtr_MPLS_LSP_Forwarding_Adj_Create();
    te->forwarding_adj->enabled = 1;
    // Only the OSPF cost is set; the Level-1 metric of 10 expected below is what a fresh
    // forwarding adjacency brings along.
    te->forwarding_adj->ospf_cost = 20;
    EtsT_Obj_Handle obj = lsp_object();
    rtr_attrs_set_path_attrs(obj, lsp_, nullptr);
    expect_texts(obj, {{"TE Parameters.Bandwidth Pool", "Sub-pool"},
                       {"TE Parameters.Resource Class Strings.Resource Class String A", "red,blue"},
                       {"TE Parameters.Resource Class Strings.Resource Class Type", "Include-All"},
                       {"TE Parameters.Priorities.Setup Priority", "7"},
                       {"TE Parameters.CSPF Computation", "Disabled"},
                       {"TE Parameters.CSPF Optimization Metric", "IGP Link Cost"},
                       {"TE Parameters.Preference", "5"},
                       {"TE Parameters.Class of Service", "3"},
                       {"TE Parameters.EXP for Class Based Tunnel Selection", "1,2"},
                       {"TE Parameters.Auto-Bandwidth.Auto-Bandwidth Mode", "Disabled"},
                       {"TE Parameters.Auto-Bandwidth.Minimum Bandwidth", "Unconstrained"},
                       {"TE Parameters.Auto-Bandwidth.Maximum Bandwidth", "Unconstrained"},
                       {"TE Parameters.Auto-Bandwidth.Last Recorded Bandwidth", "Not Configured"},
                       {"TE Parameters.Auto-Bandwidth.Bandwidth Adjustment Threshold", "Not Configured"},
                       {"TE Parameters.Auto-Bandwidth.Bandwidth Adjustment Interval", "86400"},
                       {"TE Parameters.Forwarding Adjacency.Status", "Enabled"},
                       {"TE Parameters.Forwarding Adjacency.OSPF Cost", "20"},
                       {"TE Parameters.Forwarding Adjacency.ISIS Metrics.Level-1", "10"}});
    EXPECT_EQ(te->exp_values, nullptr); // consumed: a second write leaves it out
    Ets_Obj_Destroy(obj);
    // The second write needs a new object, as the previous one still carries "1,2" and would hide
    // that the values are gone from the record.
    obj = lsp_object();
    rtr_attrs_set_path_attrs(obj, lsp_, nullptr);
    EXPECT_EQ(text(obj, "TE Parameters.EXP for Class Based Tunnel Selection"), "");
    Ets_Obj_Destroy(obj);
}

TEST(LspClassStringTest, JoinsNamesWithCommas) {
    // A null list and an empty list both give null, not an empty string, so the caller has to
    // check the result before using it.
    EXPECT_EQ(rtr_attrs_config_lsp_te_params_rsrc_class_str(nullptr), nullptr);
    PrgT_List *empty = prg_list_create();
    EXPECT_EQ(rtr_attrs_config_lsp_te_params_rsrc_class_str(empty), nullptr);
    // The same list is filled now, so the name no longer fits from here on. Two names need one
    // comma, with none at the end.
    prg_list_insert(empty, prg_string_copy("red"), PRGC_LISTPOS_TAIL);
    prg_list_insert(empty, prg_string_copy("blue"), PRGC_LISTPOS_TAIL);
    char *joined = rtr_attrs_config_lsp_te_params_rsrc_class_str(empty);
    EXPECT_STREQ(joined, "red,blue");
    // The joined text is a new allocation that belongs to the caller. This test runs without the
    // fixture, so it releases both the text and the list with its strings itself.
    prg_mem_free(joined);
    prg_list_destroy(empty, 1);
}

} // namespace
} // namespace attrs_test
