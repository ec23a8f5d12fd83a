/* The multicast writers against the shipped router model: router-wide tables with their special
 * values, PIM and MSDP sub-tables, interface and subinterface rows, and tables the node lacks.
 * Each test checks its cells as one {path, expected text} table, then the row counts and reals. */
#include "../attrs/attrs_fixture.h"

#include <string>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_fixed_defaults.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "ets_obj.h"
#include "ets_topo.h"
#include "multicast/multicast_writers.h"

namespace attrs_test {
namespace {

// Each test hangs records on desc_, runs a writer against node_, and reads the cells back by path.
// node_ is a fresh "router" node, so a cell the writer leaves alone still shows the model's own
// value, and many expectations rely on that.
class McWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        node_ = node("router");
        desc_ = desc(node_);
    }
    // The static counter gives every node made in this process a different name (R1, R2 and so
    // on), which matters for tests that make several. The check is an EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value.
    EtsT_Obj_Handle node(const char *model) {
        static int serial = 0;
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, ("R" + std::to_string(++serial)).c_str(), model);
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    // The interface is appended to desc_ before it is returned, so callers only borrow the pointer
    // and may go on adding records to it.
    RtrT_Interface *physical(const char *name) {
        RtrT_Interface *i = Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(i, name);
        Rtr_Description_Interface_Append(desc_, i);
        return i;
    }
    EtsT_Obj_Handle node_{};
    RtrT_Router_Desc *desc_ = nullptr;
};

// With no multicast record on desc_ the writer must not create one or fall back to a profile. The
// limit stays at the model's 0.0, where a record made with either profile would hold 2147483647.
TEST_F(McWriterTest, NoMulticastRecordTouchesNothing) {
    Rtr_Attrs_Config_Multicast(desc_, node_);
    EXPECT_EQ(text(node_, "IP Multicast Parameters [0].Multicast Routing"), "Disabled");
    EXPECT_EQ(real_at(node_, "IP Multicast Parameters [0].Route Limit Configuration [0].Limit"), 0.0);
}

// Most records here use the Junos profile. The test covers plain values, values that stand for a
// keyword, and values that must leave the cell as the model made it.
TEST_F(McWriterTest, RouterWideValuesAndSpecialValues) {
    RtrT_MC *mc = Rtr_Description_MC_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS);
    RtrT_MC_Static_Route *r = Rtr_MC_Static_Route_Create(RTRC_FIXED_DEFAULTS_JUNOS);
    r->address = RtrT_Address{0x0a010000u, 0xffff0000u};
    r->next_hop_str = prg_string_copy("192.0.2.1");
    r->admin_distance = 5;
    rtr_list_append(&mc->static_route_lptr, r);
    RtrT_MC_RPF_Timers_Interval *iv = Rtr_MC_RPF_Timers_Interval_Create(RTRC_FIXED_DEFAULTS_JUNOS);
    iv->route_filter_acl_str = prg_string_copy("rpf");
    rtr_list_append(&mc->rpf_timers.interval_lptr, iv);
    mc->route_limit = 5000.0;
    mc->route_limit_threshold = 0.0;
    mc->load_splitting = 2;
    RtrT_MC_IGMP *igmp = Rtr_MC_IGMP_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS);
    // A count of 0 is a genuine setting, distinct from the -1 that marks a value as unset.
    igmp->timers.startup_query_count = 0;
    RtrT_MC_DVMRP *dvmrp = Rtr_MC_DVMRP_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS);
    dvmrp->import_into_table = 3;
    dvmrp->export_from_table = 1;
    // The repeated "a" checks that the names are joined in list order with duplicates kept, giving
    // "a,b,a".
    for (const char *p : {"a", "b", "a"}) rtr_list_append(&dvmrp->import_policy_lptr, prg_string_copy(p));
    Rtr_MC_PIM_DVMRP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS)->admin_distance = 7; /* made now, with the code 1 profile */

    // All records are in place before this call, because the writer copies what it finds at that
    // moment. A change to desc_ afterwards would need another call to show in the node.
    Rtr_Attrs_Config_Multicast(desc_, node_);
    const std::string ip = "IP Multicast Parameters [0].";
    const std::string t = "IGMP Parameters [0].Timers [0].";
    // The meaning of -1 depends on the field. The Junos profile's querier timeout of -1 is written
    // as "Auto-Calculate", while a startup query interval of -1 is not written at all. An export
    // table of 1 selects "DVMRP Unicast Routing Table".
    expect_texts(node_, {{ip + "Multicast Routing", "Enabled"},
                         {ip + "Load Splitting", "Disabled"},
                         {ip + "Static Routing Table [0].Multicast Source Address", "10.1.0.0"},
                         {ip + "Static Routing Table [0].Subnet Mask", "255.255.0.0"},
                         {ip + "Static Routing Table [0].Next Hop", "192.0.2.1"},
                         {ip + "Static Routing Table [0].Routing Protocol", ""},
                         {ip + "Static Routing Table [0].Administrative Weight", "5"},
                         {ip + "Route Limit Configuration [0].Reuse Value", "Limit - 1"},
                         {ip + "RPF Timers [0].RPF Interval Configuration [0].Interval", "10000"},
                         {ip + "RPF Timers [0].RPF Interval Configuration [0].Route Filter ACL", "rpf"},
                         {ip + "RPF Timers [0].RPF Triggered Check Configuration [0].Maximum Backoff Interval", "5000"},
                         {t + "Query Interval", "125"},
                         {t + "Querier Timeout", "Auto-Calculate"},
                         {t + "Startup Query Count", "0"},
                         {t + "Startup Query Interval", "0"}, /* -1 leaves the model's value */
                         {"DVMRP Parameters [0].Status", "Enabled"},
                         {"DVMRP Parameters [0].Import Policies", "a,b,a"},
                         {"DVMRP Parameters [0].Import Into Routing Table", "IP Unicast Routing Table"}, /* 3 is not written */
                         {"DVMRP Parameters [0].Export From Routing Table", "DVMRP Unicast Routing Table"},
                         {"PIM-DVMRP Interoperability Parameters [0].Administrative Weight", "7"}});
    // One route must give exactly one row, so the writer may not leave an extra blank row in the
    // table.
    EXPECT_EQ(count(node_, ip + "Static Routing Table"), 1);
    EXPECT_EQ(real_at(node_, ip + "Route Limit Configuration [0].Limit"), 5000.0);
    EXPECT_EQ(real_at(node_, ip + "Route Limit Configuration [0].Threshold"), 0.0);
    // The 7000.0 shows that this record took the profile it was created with, although its parent
    // was made with the Junos one, whose limit is 0.0.
    EXPECT_EQ(real_at(node_, "PIM-DVMRP Interoperability Parameters [0].Route Limit"), 7000.0);
}

// Row numbers follow list order throughout, so the index in each expected path is the position at
// which the record was appended.
TEST_F(McWriterTest, PimTables) {
    RtrT_MC_PIM *pim = Rtr_MC_PIM_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    // The stored version is a choice index and not the version number: 0 is written as "1" and 1
    // as "2". 5 is outside the choices.
    const int32_t versions[] = {0, 1, 5};
    for (int32_t v : versions) {
        RtrT_MC_PIM_Static_RP *rp = Rtr_MC_PIM_Static_RP_Create(RTRC_FIXED_DEFAULTS_IOS);
        rp->address = 0x0a000001u + static_cast<uint32_t>(v);
        rp->version = v;
        rtr_list_append(&pim->static_rp_lptr, rp);
    }
    // The list holds the records themselves, so adding a filter through this pointer changes what
    // the writer sees for row 0.
    RtrT_MC_PIM_Static_RP *first = static_cast<RtrT_MC_PIM_Static_RP *>(prg_list_access(pim->static_rp_lptr, 0));
    first->group_filter_ptr = Rtr_MC_Group_Filter_Create();
    first->group_filter_ptr->acl_str = prg_string_copy("grp");
    rtr_list_append(&first->group_filter_ptr->range_lptr, prg_string_copy("239.1.0.0/16"));
    // Two of the thresholds are written as words: -2.0 gives "Infinity" and 0.0 gives "First
    // Packet". 16.0 is written as a number and is therefore checked with real_at below.
    const double thresholds[] = {-2.0, 0.0, 16.0};
    for (double th : thresholds) {
        RtrT_MC_PIM_SPT_Filter *f = Rtr_MC_PIM_SPT_Filter_Create(RTRC_FIXED_DEFAULTS_IOS);
        f->threshold = th;
        rtr_list_append(&pim->spt_filter_lptr, f);
    }
    Rtr_MC_PIM_Auto_RP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS); /* no mapping agent, no filters */
    RtrT_MC_PIM_Bootstrap *boot = Rtr_MC_PIM_Bootstrap_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    rtr_list_append(&boot->export_policy_lptr, prg_string_copy("bsr-out"));
    RtrT_MC_PIM_Bootstrap_Candidate_RP *c = Rtr_MC_PIM_Bootstrap_Candidate_RP_Create(RTRC_FIXED_DEFAULTS_IOS);
    c->intf_address_str = prg_string_copy("Loopback0");
    rtr_list_append(&boot->candidate_rp_lptr, c);
    // A zero rate limit must arrive as a plain 0.0, unlike the zero threshold above, which has a
    // word of its own.
    pim->register_rate_limit = 0.0;
    pim->ssm_range_ptr = Rtr_MC_Group_Filter_Create();
    pim->ssm_range_ptr->acl_str = prg_string_copy("ssm");

    Rtr_Attrs_Config_Multicast(desc_, node_);
    const std::string p = "PIM Parameters [0].";
    // The interval is kept in seconds and written in milliseconds, so the profile's 60 reads
    // "60000". Bootstrap candidate hold time comes from the profile as well, since the test never
    // sets it.
    expect_texts(node_, {{p + "Status", "Enabled"},
                         {p + "Timers [0].Join/Prune Interval", "60000"},
                         {p + "Static RP Configuration [0].Address", "10.0.0.1"},
                         {p + "Static RP Configuration [0].Version", "1"},
                         {p + "Static RP Configuration [1].Version", "2"},
                         {p + "Static RP Configuration [2].Version", "2"}, /* 5 leaves the model default */
                         {p + "Static RP Configuration [0].Group Filter Configuration [0].Group Filter ACL", "grp"},
                         {p + "Static RP Configuration [0].Group Filter Configuration [0].Groups [0].Destination Address/Mask",
                          "239.1.0.0/16"},
                         {p + "SPT Threshold Configuration [0].PIM-SM Source Threshold", "Infinity"},
                         {p + "SPT Threshold Configuration [1].PIM-SM Source Threshold", "First Packet"},
                         {p + "Auto-RP Configuration [0].Discover", "Disabled"},
                         {p + "Bootstrap Configuration [0].Candidate RP Configuration [0].Address/Interface", "Loopback0"},
                         {p + "Bootstrap Configuration [0].Candidate RP Configuration [0].Hold Time", "180"},
                         {p + "Bootstrap Configuration [0].Export Policies", "bsr-out"},
                         {p + "SSM Address Range [0].Group Filter ACL", "ssm"},
                         {p + "Bidirectional PIM", "Disabled"}});
    EXPECT_EQ(count(node_, p + "Static RP Configuration"), 3);
    EXPECT_EQ(real_at(node_, p + "SPT Threshold Configuration [2].PIM-SM Source Threshold"), 16.0);
    EXPECT_EQ(real_at(node_, p + "Source DR Configuration [0].Register Rate Limit"), 0.0);
    // The SSM filter has an ACL but no ranges. Its own row is written while the nested group table
    // stays empty.
    EXPECT_EQ(count(node_, p + "SSM Address Range [0].Groups"), 0);
    EXPECT_EQ(count(node_, p + "Dense Groups"), 0);
}

// The join/prune interval in seconds is written in milliseconds, held at the ends of the 32-bit
// range rather than wrapping.
TEST_F(McWriterTest, JoinPruneIntervalIsHeldInRange) {
    // The cases sit on both sides of the limits. 2147483 seconds is 2147483000 ms and fits; one
    // second more is 2147484000, which is 353 over the 32-bit maximum and is held at 2147483647.
    // The negative case is held at the minimum in the same way. The product therefore cannot be
    // formed in plain 32-bit arithmetic.
    struct Case {
        int32_t seconds;
        const char *written;
    } cases[] = {
        {60, "60000"}, {2147483, "2147483000"}, {2147484, "2147483647"}, {INT32_MAX, "2147483647"}, {-2147484, "-2147483648"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each pass gets its own description and node. Two neighbouring cases expect the same
        // text, so on a shared node the second could pass on what the first had written.
        RtrT_Router_Desc *d = Rtr_Description_Create();
        d->obj_handle = node("router");
        Rtr_MC_PIM_Get(d, RTRC_FIXED_DEFAULTS_IOS)->join_prune_interval = c.seconds;
        Rtr_Attrs_Config_Multicast(d, d->obj_handle);
        EXPECT_EQ(text(d->obj_handle, "PIM Parameters [0].Timers [0].Join/Prune Interval"), c.written);
        // This description is separate from desc_, so it is released here, after the cell has been
        // read.
        Rtr_Description_Destroy(d);
    }
}

// Two peers are made with different codes so that profile values and plain zeros can be compared
// side by side in one table.
TEST_F(McWriterTest, MsdpTables) {
    RtrT_MC_MSDP *msdp = Rtr_MC_MSDP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    RtrT_MC_MSDP_Peer *a = Rtr_MC_MSDP_Peer_Get_By_Name(msdp, "10.0.0.2", RTRC_FIXED_DEFAULTS_IOS);
    a->message_filter_ptr = Rtr_MC_MSDP_Peer_Message_Filter_Create();
    // Only two of the filter's strings are set, one outbound and one inbound, so a mix-up of
    // direction or of RP and group columns would show.
    a->message_filter_ptr->rp_acl_out_str = prg_string_copy("out");
    a->message_filter_ptr->group_acl_in_str = prg_string_copy("in");
    for (const char *n : {"p1", "p2"}) rtr_list_append(&a->import_policy_lptr, prg_string_copy(n));
    // This code has no profile, so the peer's fields are zero: its status reads "Disabled" and its
    // active source limit is a real 0.0. The first peer's limit of -2.0 is written as "Infinity".
    Rtr_MC_MSDP_Peer_Get_By_Name(msdp, "10.0.0.3", DCIC_VENDOR_CISCO);
    Rtr_MC_MSDP_Redist_Filter_Get(msdp)->source_as_path_str = prg_string_copy("aspath");

    Rtr_Attrs_Config_Multicast(desc_, node_);
    const std::string m = "MSDP Parameters [0].";
    expect_texts(node_, {{m + "Status", "Enabled"},
                         {m + "Cache SA State", "Disabled"},
                         {m + "Active Source Limit", "Infinity"},
                         {m + "Active Source Threshold", "Infinity"},
                         {m + "Peer Configuration [0].Hostname/Address", "10.0.0.2"},
                         {m + "Peer Configuration [0].Remote AS", test_support::kNotWritten}, /* -1 */
                         {m + "Peer Configuration [0].Active Source Limit", "Infinity"},
                         {m + "Peer Configuration [0].Import Policies", "p1,p2"},
                         {m + "Peer Configuration [0].SA Message Filter Configuration [0].RP Filter ACL Out", "out"},
                         {m + "Peer Configuration [0].SA Message Filter Configuration [0].Gorup Filter ACL In", "in"},
                         {m + "Peer Configuration [1].Status", "Disabled"},
                         {m + "Redistribute Sources [0].Source Filter AS Path List", "aspath"}});
    EXPECT_EQ(count(node_, m + "Peer Configuration"), 2);
    EXPECT_EQ(real_at(node_, m + "Peer Configuration [1].Active Source Limit"), 0.0);
    // An empty list must add no row.
    EXPECT_EQ(count(node_, m + "Default Peer Configuration"), 0);
}

// The rows are built in a fixed order: physical interfaces first, then subinterfaces, which look
// for the row of their parent. The expected indexes below follow from that order.
TEST_F(McWriterTest, InterfaceAndSubinterfaceRows) {
    RtrT_Interface *plain = physical("Gi0/9"); /* no multicast: no rows */
    (void)plain;
    RtrT_Interface *gi = physical("Gi0/0");
    RtrT_Interface_MC_PIM *pim = Rtr_Interface_MC_PIM_Get(desc_, gi, RTRC_FIXED_DEFAULTS_IOS);
    // Both fields are choice indexes. Mode 2 gives "Dense" in the PIM table and "PIM-DM" in the IP
    // multicast table, so one field feeds two tables. Version 0 is written as "1".
    pim->mode = 2;
    pim->version = 0;
    RtrT_Interface_MC_DVMRP *dvmrp = Rtr_Interface_MC_DVMRP_Get(gi, RTRC_FIXED_DEFAULTS_JUNOS); /* enabled, but PIM decides */
    (void)dvmrp;
    // An Access is enough here because the PIM Get above already created the interface's multicast
    // record.
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Access(gi);
    mc->status = 2;
    mc->rate_limit_filter_ptr = Rtr_MC_Rate_Limit_Filter_Create(RTRC_FIXED_DEFAULTS_IOS);
    // Only the outbound limit is changed. It must be written as 0.0, while the untouched inbound
    // limit keeps its profile value and reads "Infinity".
    mc->rate_limit_filter_ptr->rate_limit_out = 0.0;
    RtrT_Interface_MC_IGMP *igmp = Rtr_Interface_MC_IGMP_Get(gi, RTRC_FIXED_DEFAULTS_IOS);
    RtrT_MC_IGMP_Member_Group *g = Rtr_MC_IGMP_Member_Group_Create();
    g->address = 0xef010101u;
    for (uint32_t v : {0x0a000001u, 0x0a000002u}) {
        auto *block = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
        *block = v;
        rtr_list_append(&g->source_lptr, block);
    }
    rtr_list_append(&igmp->static_group_lptr, g);

    RtrT_Interface *loop = physical("Lo1"); /* only the multicast record */
    Rtr_Interface_MC_Get(loop, RTRC_FIXED_DEFAULTS_IOS)->status = 0;

    // The parent is given at creation, and the writer later uses that link to choose the row under
    // which the subinterface goes.
    RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(gi);
    Rtr_Interface_Name_Set(sub, "Gi0/0.5");
    Rtr_Description_Interface_Append(desc_, sub);
    Rtr_Interface_MC_Get(sub, RTRC_FIXED_DEFAULTS_IOS)->status = 0;
    // The parent has no multicast record and is left out of the first writer loop below, so no row
    // named Gi0/7 exists when its subinterface is written. The subinterface writer has to add that
    // row itself, and it becomes row 2.
    RtrT_Interface *orphan_parent = physical("Gi0/7");
    RtrT_Interface *sub2 = Rtr_Interface_Logical_Subinterface_Create(orphan_parent);
    Rtr_Interface_Name_Set(sub2, "Gi0/7.1");
    Rtr_Description_Interface_Append(desc_, sub2);
    Rtr_Interface_MC_Get(sub2, RTRC_FIXED_DEFAULTS_IOS);

    // plain contributes nothing, so gi takes row 0 and loop takes row 1.
    for (RtrT_Interface *i : {plain, gi, loop}) Rtr_Attrs_Config_Non_Subinterface_Multicast(i, node_);
    /* The parent row is found ignoring letter case. */
    Ets_Obj_Attr_Set(node_, "IP Multicast Parameters [0].Interface Information [0].Name", "GI0/0");
    // Row 0 now carries the name GI0/0, yet sub must still land under it. A lookup that respected
    // case would add a further parent row and the count below would be 4.
    for (RtrT_Interface *i : {sub, sub2}) Rtr_Attrs_Config_Subinterface_Multicast(i, node_);
    // A null interface is accepted and adds no row, which the counts below confirm.
    Rtr_Attrs_Config_Non_Subinterface_Multicast(nullptr, node_);

    const std::string ip = "IP Multicast Parameters [0].Interface Information ";
    const std::string ig = "IGMP Parameters [0].Interface Information [0].";
    expect_texts(node_, {{ip + "[0].Status", "Enabled"},
                         {ip + "[0].Routing Protocol(s)", "PIM-DM"},
                         {ip + "[0].Rate Limit Configuration [0].Rate Limit In", "Infinity"},
                         {ip + "[0].CGMP Configuration [0].Status", "Disabled"},
                         {ip + "[0].Subinterface Information [0].Name", "Gi0/0.5"},
                         {ip + "[0].Subinterface Information [0].Status", "Enabled"},
                         {ip + "[1].Name", "Lo1"},
                         {ip + "[1].Status", "Disabled"},
                         {ip + "[1].Routing Protocol(s)", "None"},
                         {ip + "[2].Name", "Gi0/7"},
                         {ip + "[2].Subinterface Information [0].Name", "Gi0/7.1"},
                         {"PIM Parameters [0].Interface Information [0].Mode", "Dense"},
                         {"PIM Parameters [0].Interface Information [0].Version", "1"},
                         {"PIM Parameters [0].Interface Information [0].Dense Mode State Refresh Interval", "0"},
                         {ig + "Version", "2"},
                         {ig + "Fast-Switch Groups [0].Address", "239.1.1.1"},
                         {ig + "Fast-Switch Groups [0].Source Hosts [1].Address", "10.0.0.2"},
                         {ig + "Timers [0].Querier Timeout", "120"},
                         {"DVMRP Parameters [0].Interface Information [0].Hold Time", "35"}});
    // The three rows are Gi0/0, Lo1 and the Gi0/7 row added for its subinterface.
    EXPECT_EQ(count(node_, "IP Multicast Parameters [0].Interface Information"), 3);
    EXPECT_EQ(real_at(node_, ip + "[0].Rate Limit Configuration [0].Rate Limit Out"), 0.0);
    // The protocol tables list just the interfaces that have such a record. Lo1 has no PIM record
    // and is absent here, and nobody has a PIM-DVMRP record, so that table stays empty. The DVMRP
    // row for gi is written even though its protocol cell names PIM alone.
    EXPECT_EQ(count(node_, "PIM Parameters [0].Interface Information"), 1);
    EXPECT_EQ(count(node_, "DVMRP Parameters [0].Interface Information"), 1);
    EXPECT_EQ(count(node_, "PIM-DVMRP Interoperability Parameters [0].Interface Information"), 0);
}

// The host names a row per port in every per-port table: an interface fills its own row
// rather than adding a second one of the same name.
TEST_F(McWriterTest, PortRowsTheHostMadeAreFilledNotRepeated) {
    // Setting the count makes both rows before any writer runs, standing in for the rows the host
    // prepares.
    Ets_Obj_Attr_Set(node_, "PIM Parameters [0].Interface Information.count", 2);
    Ets_Obj_Attr_Set(node_, "PIM Parameters [0].Interface Information [0].Name", "Gi0/0");
    // The matching row is the second one and its name is in lower case, so neither taking the
    // first row nor comparing with case would pass.
    Ets_Obj_Attr_Set(node_, "PIM Parameters [0].Interface Information [1].Name", "gi0/1");
    RtrT_Interface *gi = physical("Gi0/1");
    Rtr_Interface_MC_PIM_Get(desc_, gi, RTRC_FIXED_DEFAULTS_IOS)->mode = 1;
    RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(gi);
    Rtr_Interface_Name_Set(sub, "Gi0/1.7");
    Rtr_Description_Interface_Append(desc_, sub);
    Rtr_Interface_MC_PIM_Get(desc_, sub, RTRC_FIXED_DEFAULTS_IOS)->mode = 2;
    // The parent goes first, as in normal use. The subinterface then has to find the same row 1 by
    // its parent's name and nest its own row there.
    Rtr_Attrs_Config_Non_Subinterface_Multicast(gi, node_);
    Rtr_Attrs_Config_Subinterface_Multicast(sub, node_);
    expect_texts(node_, {{"PIM Parameters [0].Interface Information [1].Mode", "Sparse"},
                         {"PIM Parameters [0].Interface Information [0].Mode", "Disabled"}, /* left as the model made it */
                         {"PIM Parameters [0].Interface Information [1].Subinterface Information [0].Mode", "Dense"}});
    // Still the two rows made at the start; a third would mean the name lookup had failed.
    EXPECT_EQ(count(node_, "PIM Parameters [0].Interface Information"), 2);
    EXPECT_EQ(count(node_, "PIM Parameters [0].Interface Information [1].Subinterface Information"), 1);
}

TEST_F(McWriterTest, PimDvmrpRowsAndProtocolKeywords) {
    RtrT_Interface *gi = physical("Se0/0");
    RtrT_Interface_MC_PIM_DVMRP *pd = Rtr_Interface_MC_PIM_DVMRP_Get(gi, RTRC_FIXED_DEFAULTS_IOS);
    // The protocol name has to match a keyword as a whole, ignoring case. "OSPF" becomes "Ospf",
    // but "ospfv3" is not taken for OSPF on the strength of its first letters. Its row is kept all
    // the same and its metric of 3 is written.
    for (const char *p : {"OSPF", "ospfv3"}) {
        RtrT_MC_PIM_DVMRP_Route *r = Rtr_MC_PIM_DVMRP_Route_Create(RTRC_FIXED_DEFAULTS_IOS);
        r->protocol_str = prg_string_copy(p);
        r->metric = 3;
        rtr_list_append(&pd->route_lptr, r);
    }
    pd->default_route_info = 3;
    RtrT_MC_PIM_DVMRP_Summary_Route *s = Rtr_MC_PIM_DVMRP_Summary_Route_Create(RTRC_FIXED_DEFAULTS_IOS);
    // The mask 0xfff00000 is written as 255.240.0.0. The metric is not set here, so the "1"
    // expected below is not a value from this test.
    s->address = RtrT_Address{0xac100000u, 0xfff00000u};
    rtr_list_append(&pd->summary_route_lptr, s);
    RtrT_Interface_MC_IGMP *igmp = Rtr_Interface_MC_IGMP_Get(gi, RTRC_FIXED_DEFAULTS_JUNOS);
    // This flag wins over the list: although a static group is appended next, the cell holds the
    // single word "All" and not a table of groups.
    igmp->fast_switch_all = 1;
    rtr_list_append(&igmp->static_group_lptr, Rtr_MC_IGMP_Member_Group_Create());
    Rtr_Attrs_Config_Non_Subinterface_Multicast(gi, node_);
    const std::string r = "PIM-DVMRP Interoperability Parameters [0].Interface Information [0].";
    const std::string ig = "IGMP Parameters [0].Interface Information [0].";
    expect_texts(node_, {{r + "Advertise Local Routes [0].Routing Protocol", "Ospf"},
                         {r + "Advertise Local Routes [1].Routing Protocol", "Connected"}, /* no keyword: model default */
                         {r + "Advertise Local Routes [1].Metric", "3"},
                         {r + "Default Route Information", "Not Configured"},
                         {r + "DVMRP Route Summarization [0].Mask", "255.240.0.0"},
                         {r + "DVMRP Route Summarization [0].Metric", "1"},
                         {r + "DVMRP Report Delay [0].Interval", "100"},
                         {ig + "Fast-Switch Groups", "All"},
                         {ig + "Timers", "Same as Router-Wide Setting"}});
}

// The model below has a PIM table with one column and none of the other multicast tables. Both the
// router-wide and the interface writer must pass over what is absent and carry on.
TEST_F(McWriterTest, MissingTablesAreSkippedSilently) {
    const char *json = R"({"name": "mc_trimmed", "extends": "node", "machine_type": "router", "attributes": {
        "PIM Parameters": {"type": "compound", "rows": 1, "columns": {"Status": "enabled"}}}})";
    char err[512] = "";
    // An ASSERT is used because without the registered model no later step would mean anything;
    // the message left in err is printed on failure.
    ASSERT_EQ(Ets_Node_Model_Register("mc_trimmed", json, err, sizeof err), 1) << err;
    node_ = node("mc_trimmed");
    // desc_ still refers to the node made in SetUp, so its handle has to follow the switch to the
    // trimmed node.
    desc_->obj_handle = node_;
    RtrT_MC_PIM *pim = Rtr_MC_PIM_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    // Each record added here and below has values to write but no table to receive them: the
    // static RP and interface rows are missing inside the PIM table, and the MSDP table is missing
    // entirely.
    rtr_list_append(&pim->static_rp_lptr, Rtr_MC_PIM_Static_RP_Create(RTRC_FIXED_DEFAULTS_IOS));
    Rtr_MC_MSDP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    RtrT_Interface *gi = physical("Gi0/0");
    Rtr_Interface_MC_PIM_Get(desc_, gi, RTRC_FIXED_DEFAULTS_IOS);
    Rtr_Attrs_Config_Multicast(desc_, node_);
    Rtr_Attrs_Config_Non_Subinterface_Multicast(gi, node_);
    EXPECT_EQ(text(node_, "PIM Parameters [0].Status"), "Enabled");
}

} // namespace
} // namespace attrs_test
