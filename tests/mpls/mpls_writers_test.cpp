/* The MPLS, RSVP and LDP parameter writers on the shipped router model: values as stored,
 * symbols by code (reals read back in the host's short form), hop ordering, traffic mapping by tag or name, TE flooding rows and the
 * neighbour and label tables. */
#include <gtest/gtest.h>

#include "attrs/attrs_fixture.h"
#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description_protocols.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "mpls/rtr_rsvp_instance.h"
#include "run/node_cache_writeback.h"
#include "support/list_append.h"

namespace attrs_test {
namespace {

using test_support::list_append;

// Fills a router description with MPLS, RSVP and LDP records, runs the three writers on it, and
// reads the result back as text from the router's model node. The set-up fetches the node and its
// description, a test attaches its records to the description, and a single call of write has to
// come before the expectations. Attributes are addressed by path, with a row index in brackets for
// tables. The text <unreadable> is what the tests expect where a value was not written, which sets
// an unset value apart from a stored default.
class MplsWritersTest : public AttrsTest {
protected:
    // The node has to be fetched before the description, which is looked up from it.
    void SetUp() override {
        AttrsTest::SetUp();
        rdv_default_values_init();
        node_ = shipped_router("PE1");
        d_ = desc(node_);
    }
    /* Runs the three writers through the node's handle cache and writes the tables back. */
    void write() {
        RtrT_Attrs_IP_H h;
        // The writers need an initialised handle cache. A failed assertion leaves just this
        // helper, so the calling test would go on to its own expectations.
        ASSERT_EQ(rtr_attrs_IP_H_init(d_, &h, 1), 1);
        rtr_attrs_config_mpls(d_, &h);
        rtr_attrs_config_rsvp(d_, &h);
        rtr_attrs_config_ldp(d_, &h);
        // The cache is reset while it is still alive and destroyed last; the tests read the node
        // after both steps.
        rtr_attrs_IP_H_reset(&h, d_, 0);
        rtr_attrs_IP_H_destroy(&h);
    }
    // Returns a hop that belongs to no path yet, so the caller has to append it to one. An index
    // of -1 means that the hop has none.
    static RtrT_MPLS_Named_Path_Next_Hop *hop(const char *name, int32_t type, int32_t index) {
        RtrT_MPLS_Named_Path_Next_Hop *h = Rtr_MPLS_Named_Path_Next_Hop_Create();
        Rtr_MPLS_Named_Path_Next_Hop_Name_Set(h, name);
        h->hop_type = type;
        h->index = index;
        return h;
    }
    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *d_ = nullptr;
};

// With no MPLS, RSVP or LDP instance on the description, the writers must leave the node as it
// was.
TEST_F(MplsWritersTest, NothingWithoutInstances) {
    write();
    // The untouched router PE2 supplies the expected text, so the check does not depend on what
    // the model ships as its default.
    EXPECT_EQ(text(node_, "MPLS Parameters.Status"), text(shipped_router("PE2"), "MPLS Parameters.Status"));
    EXPECT_EQ(count(node_, "MPLS Parameters.Explicit Routes"), 0);
}

// Writes instances straight after creation, which shows which defaults reach the model and which
// stay unset.
TEST_F(MplsWritersTest, FreshInstancesWriteTheirDefaults) {
    d_->vendor_name = prg_string_copy("Juniper Networks");
    Rtr_Description_MPLS_Instance_Get(d_)->ldp_instance = Rtr_LDP_Instance_Create(0);
    // Called for its side effect alone: the first call makes the RSVP instance.
    Rtr_RSVP_instance_get(d_);
    write();
    // Reals come back in a short form, so 3600 reads as 3.6e+03, 20 as 2e+01 and 120 as 1.2e+02,
    // while the integer retry timer reads as 120. The revert timer is -1 at creation and is
    // therefore not written.
    expect_texts(node_, {{"MPLS Parameters.Status", "Enabled"},
                         {"MPLS Parameters.Traffic Assignment Mode", "Egress"},
                         {"MPLS Parameters.Reoptimization Parameters.Reoptimization Time", "3.6e+03"},
                         {"MPLS Parameters.Reoptimization Parameters.Delay.Cleanup Delay", "2e+01"},
                         {"MPLS Parameters.Retry Timer", "120"},
                         {"MPLS Parameters.DiffServ TE Parameters [0].Mode", "IETF"},
                         {"MPLS Parameters.Revert Timer", "<unreadable>"},
                         {"RSVP Protocol Parameters.Lifetime Multiplier", "3.0"},
                         {"RSVP Protocol Parameters.Refresh Interval", "3e+01"},
                         {"RSVP Protocol Parameters.Preemption", "Normal"},
                         {"LDP Parameters.Status", "Enabled"},
                         {"LDP Parameters.Discovery Configuration.Link Hellos", "Enabled"},
                         /* timers no file configured are not written */
                         {"LDP Parameters.Discovery Configuration.Link Hello Message Interval", "<unreadable>"},
                         {"LDP Parameters.Discovery Configuration.Link Hello Hold Time", "<unreadable>"},
                         {"LDP Parameters.Session Configuration.Keepalive Interval", "<unreadable>"},
                         {"LDP Parameters.Session Configuration.Hold Time/Timeout", "<unreadable>"},
                         {"LDP Parameters.Discovery Configuration.Backoff Delay.Initial Delay", "15.0"},
                         {"LDP Parameters.Discovery Configuration.Backoff Delay.Maximum Delay", "1.2e+02"},
                         {"LDP Parameters.Graceful Restart.Status", "<unreadable>"}});
}

// Uses codes with and without a symbol, hops given out of order, and LSPs with and without a tag.
TEST_F(MplsWritersTest, InstanceSettingsExplicitRoutesAndTrafficMapping) {
    RtrT_MPLS_Instance *m = Rtr_Description_MPLS_Instance_Get(d_);
    // A revert timer of 0 is a real setting, written as "Indefinite", in contrast to the unset -1.
    // For the retry timer it is the other way round: its 0 is not written.
    m->revert_timer = 0;
    m->traffic_engineering_mode = 4;
    m->srlg_exclude_mode = 1;
    m->retry_timer = 0;
    m->te_router_id_intf = prg_string_copy("Loopback0");
    RtrT_MPLS_Resource_Class *rc = Rtr_MPLS_Resource_Class_Create();
    Rtr_MPLS_Resource_Class_Name_Set(rc, "gold");
    rc->bit_number = 5;
    list_append(&m->resource_classes, rc);
    // Class type 4 is written as "All", but action 3 has no symbol and leaves its attribute
    // unwritten.
    list_append(&m->auto_policing, Rtr_MPLS_Auto_Policing_Create(4, 3));
    m->dste_params = Rtr_MPLS_DSTE_Param_Create();
    // The codes 9 and 7 come out as te0 and ct0, whereas the priority 3 is written as a plain
    // number.
    list_append(&m->dste_params->te_classes, Rtr_MPLS_TE_Class_Create(9, 7, 3));
    // Code 4 reads as "Default" in this table although it reads as "All" under auto policing, so
    // the two symbol tables must not be swapped.
    list_append(&m->class_based_bw, rtr_class_bw_create(4, 50.0));

    // The three paths differ in their hop list: filled for the first, null for the second and
    // empty for the third.
    for (const char *name : {"first", "no-hops", "third"}) {
        RtrT_MPLS_Named_Path *p = Rtr_MPLS_Named_Path_Create();
        Rtr_MPLS_Named_Path_Path_Name_Set(p, name);
        list_append(&m->named_paths, p);
    }
    RtrT_MPLS_Named_Path *first = static_cast<RtrT_MPLS_Named_Path *>(prg_list_access(m->named_paths, 0));
    list_append(&first->next_hops, hop("10.0.0.30", 0, 30));
    list_append(&first->next_hops, hop("10.0.0.10", 1, 10));
    list_append(&first->next_hops, hop("10.0.0.20", 3, 20));
    list_append(&first->next_hops, hop("p1", 2, -1));
    // An empty list is enough to get the path a row of its own. The path "no-hops" keeps its null
    // list and is left out, which is why "third" is expected at index 1.
    static_cast<RtrT_MPLS_Named_Path *>(prg_list_access(m->named_paths, 2))->next_hops = prg_list_create();

    RtrT_MPLS_LSP *tagged = Rtr_MPLS_LSP_Create(), *plain = Rtr_MPLS_LSP_Create();
    Rtr_MPLS_LSP_Name_Set(tagged, "to.pe2");
    // A tag takes precedence over the name in the traffic mapping: this LSP is written as "T-PE2",
    // while the untagged one falls back to "to.pe3".
    Rtr_MPLS_LSP_Tag_Set(tagged, "T-PE2");
    Rtr_MPLS_LSP_Name_Set(plain, "to.pe3");
    for (const char *prefix : {"10.1.0.0", "10.2.0.0"}) {
        RtrT_Address *a = Rtr_Address_Create();
        Rtr_Address_Parse(prefix, "255.255.0.0", a);
        list_append(&tagged->fec_prefixes, a);
    }
    RtrT_Address *a = Rtr_Address_Create();
    Rtr_Address_Parse("10.3.0.0", "255.255.255.0", a);
    list_append(&plain->fec_prefixes, a);
    // The rows of the traffic mapping follow the order in which the LSPs are appended.
    list_append(&m->lsps, tagged);
    list_append(&m->lsps, plain);
    write();

    expect_texts(node_, {{"MPLS Parameters.Revert Timer", "Indefinite"},
                         {"MPLS Parameters.Traffic Engineering", "bgp"},
                         {"MPLS Parameters.SRLG Exclude Status", "Preferred"},
                         {"MPLS Parameters.Retry Timer", "<unreadable>"},
                         {"MPLS Parameters.TE Router ID.Interface Name", "Loopback0"},
                         {"MPLS Parameters.Resource Class Configuration [0].Bit Number", "5"},
                         {"MPLS Parameters.Resource Class Configuration [0].Name", "gold"},
                         {"MPLS Parameters.Auto Policing [0].Class Type", "All"},
                         {"MPLS Parameters.Auto Policing [0].Policer Action", "<unreadable>"},
                         {"MPLS Parameters.DiffServ TE Parameters [0].TE Class Matrix [0].TE Class", "te0"},
                         {"MPLS Parameters.DiffServ TE Parameters [0].TE Class Matrix [0].Class Type", "ct0"},
                         {"MPLS Parameters.DiffServ TE Parameters [0].TE Class Matrix [0].Priority", "3"},
                         {"MPLS Parameters.Min Bandwidth [0].Class Type", "Default"},
                         {"MPLS Parameters.Explicit Routes [0].Name", "first"},
                         {"MPLS Parameters.Explicit Routes [1].Name", "third"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [0].Node Name/IP Address", "p1"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [0].Hop Type", "Skip"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [0].Index", "<unreadable>"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [1].Index", "10"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [1].Hop Type", "Loose"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [2].Hop Type", "<unreadable>"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [2].Used Link Name", "Undefined"},
                         {"MPLS Parameters.Explicit Routes [0].Path Details [3].Index", "30"},
                         {"MPLS Parameters.Traffic Mapping Configuration [0].FEC/Destination Prefix", "10.1.0.0/16"},
                         {"MPLS Parameters.Traffic Mapping Configuration [0].LSP [0].Primary LSPs [0].LSP Name", "T-PE2"},
                         {"MPLS Parameters.Traffic Mapping Configuration [2].FEC/Destination Prefix", "10.3.0.0/24"},
                         {"MPLS Parameters.Traffic Mapping Configuration [2].LSP [0].Primary LSPs [0].LSP Name", "to.pe3"}});
    // Counts catch surplus rows that the text checks by index would not notice.
    EXPECT_EQ(count(node_, "MPLS Parameters.Explicit Routes"), 2);
    EXPECT_EQ(count(node_, "MPLS Parameters.Explicit Routes [1].Path Details"), 0) << "an empty hop list gets no details";
    EXPECT_EQ(count(node_, "MPLS Parameters.Traffic Mapping Configuration"), 3);
}

// The OSPF and IS-IS entries share one flooding row and become nested tables inside it.
TEST_F(MplsWritersTest, TeFloodingRows) {
    RtrT_MPLS_Instance *m = Rtr_Description_MPLS_Instance_Get(d_);
    m->te_flooding = Rtr_MPLS_TE_Flooding_Create();
    // Two adds for the same process without a tag make one entry, whose areas are written as one
    // text separated by a comma.
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, "0", 0, nullptr, -1);
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, "0", 1, nullptr, -1);
    // The tag keeps this entry apart from the one above, and the metric -1 is not written.
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, "10", 0, "T1", -1);
    // Levels 0 and 1 merge into the combined level, written as "Level-1-2".
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(m->te_flooding, "0", 0, nullptr, -1);
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(m->te_flooding, "0", 1, nullptr, -1);
    write();
    // Process "0" is left unwritten for OSPF but appears as "0" for IS-IS, so the two tables
    // handle the same text differently.
    expect_texts(node_, {{"MPLS Parameters.TE Flooding [0].OSPF [0].Process Tag", "<unreadable>"},
                         {"MPLS Parameters.TE Flooding [0].OSPF [0].Area ID", "0.0.0.0,0.0.0.1"},
                         {"MPLS Parameters.TE Flooding [0].OSPF [1].Process Tag", "10"},
                         {"MPLS Parameters.TE Flooding [0].OSPF [1].LSP Tag", "T1"},
                         {"MPLS Parameters.TE Flooding [0].OSPF [1].Metric", "<unreadable>"},
                         {"MPLS Parameters.TE Flooding [0].IS-IS [0].Process Tag", "0"},
                         {"MPLS Parameters.TE Flooding [0].IS-IS [0].ISIS Level", "Level-1-2"}});
}

// Runs the symbol tables of RSVP and LDP with codes in and out of their range, along with the
// neighbour and label rows.
TEST_F(MplsWritersTest, RsvpAndLdpTables) {
    RtrT_RSVP_Instance *rsvp = Rtr_RSVP_instance_get(d_);
    // Preemption 3 has no symbol and is not written; at creation the value is 0, which reads as
    // "Normal".
    rsvp->preemption = 3;
    // Here 0 is a configured choice, written as "Do Not Drop"; the value at creation is -1.
    rsvp->default_deny_action = 0;
    rsvp->graceful_restart = Rtr_RSVP_Graceful_Restart_Params_Create(4);
    // The null neighbour still takes up row 0, so the real one is expected at index 1 and the
    // table has two rows.
    list_append(&rsvp->neighbors, nullptr);
    RtrT_RSVP_Neighbor *nb = Rtr_RSVP_Neighbor_Create();
    nb->address = prg_string_copy("10.0.0.2");
    list_append(&rsvp->neighbors, nb);

    // Profile 4 brings graceful restart 0, written as "Disabled", and a maximum of 100 interfaces;
    // the settings below replace some of its other values.
    RtrT_MPLS_LDP_Instance *ldp = Rtr_LDP_Instance_Create(4);
    Rtr_Description_MPLS_Instance_Get(d_)->ldp_instance = ldp;
    ldp->router_id = prg_string_copy("10.0.0.1");
    ldp->keepalive_interval = -1.0;
    ldp->hold_time = -1.0;
    // A delay of 4.9 is not written, whereas the default of 15.0 is in the test of fresh
    // instances.
    ldp->backoff_initial_delay = 4.9;
    // Replaces the 48 that profile 4 sets; 46 is written by its symbol, "EF".
    ldp->signalling_dscp = 46;
    // The policies are joined into one text in list order, separated by commas without spaces.
    for (const char *p : {"p1", "p2", "p3"}) list_append(&ldp->import_policies, prg_string_copy(p));
    RtrT_MPLS_LDP_Neighbor_Configs *n = Rtr_MPLS_LDP_Neighbor_Configs_Create();
    n->neighbor = prg_string_copy("10.0.0.3");
    // Password type 7 reads as "Encrypted", and the targeted hello code 2 in the next line as
    // "Disabled".
    n->password_type = 7;
    n->targeted_hellos = 2;
    list_append(&ldp->neighbor_configs, n);
    ldp->label_configs = Rtr_MPLS_LDP_Label_Configs_Create();
    RtrT_MPLS_LDP_Label_Advertise_Configs *adv = Rtr_MPLS_LDP_Label_Advertise_Configs_Create();
    // The status is given as 5 and is expected to read as "Enabled".
    adv->status = 5;
    list_append(&ldp->label_configs->advertise, adv);
    list_append(&ldp->label_configs->allocate, prg_string_copy("host-routes"));
    write();
    expect_texts(node_, {{"RSVP Protocol Parameters.Preemption", "<unreadable>"},
                         {"RSVP Protocol Parameters.Prefix Filtering.Default Deny Action", "Do Not Drop"},
                         {"RSVP Protocol Parameters.Graceful Restart.Status", "Disabled"},
                         {"RSVP Protocol Parameters.Graceful Restart.Restart Time", "120"},
                         {"RSVP Protocol Parameters.Graceful Restart.Interface Based", "<unreadable>"},
                         {"RSVP Protocol Parameters.Neighbor Configuration [1].Neighbor Address", "10.0.0.2"},
                         {"LDP Parameters.Router ID", "10.0.0.1"},
                         {"LDP Parameters.Session Configuration.Keepalive Interval", "<unreadable>"},
                         {"LDP Parameters.Session Configuration.Hold Time/Timeout", "<unreadable>"},
                         {"LDP Parameters.Discovery Configuration.Backoff Delay.Initial Delay", "<unreadable>"},
                         {"LDP Parameters.Signalling DSCP", "EF"},
                         {"LDP Parameters.Graceful Restart.Status", "Disabled"},
                         {"LDP Parameters.Maximum Interfaces", "100"},
                         {"LDP Parameters.Advertisement Policies.Import Policies", "p1,p2,p3"},
                         {"LDP Parameters.Neighbor Configuration [0].Password.Type", "Encrypted"},
                         {"LDP Parameters.Neighbor Configuration [0].Targeted Hellos", "Disabled"},
                         {"LDP Parameters.Label Configuration.Advertise Label [0].Status", "Enabled"},
                         {"LDP Parameters.Label Configuration.Allocate Label [0].For Route", "host-routes"}});
    EXPECT_EQ(count(node_, "RSVP Protocol Parameters.Neighbor Configuration"), 2);
}

} // namespace
} // namespace attrs_test
