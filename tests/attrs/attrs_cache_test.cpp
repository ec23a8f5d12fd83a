/* Set-up, write-back and release of the node handle cache on fixture nodes. */
#include "attrs/attrs_warn.h"
#include "attrs_fixture.h"
#include "run/node_cache_writeback.h"
#include "run/rtr_description_lists.h"

namespace attrs_test {

// Runs rtr_attrs_IP_H_init on fixture nodes and checks the cache it fills: the row counts, the
// flags, which handles are valid and which messages were logged. The write-back tests go further:
// they change cached copies as a writer would, call rtr_attrs_IP_H_reset to store them, release
// the cache and only then read the node. That order matters, since the cache holds copies and the
// node changes only at the write-back. All tests share the one cache h_ of the fixture, so a test
// that sets up several times releases in between.
class AttrsCacheTest : public AttrsTest {
protected:
    /* Runs the set-up; on success writes back nothing and releases, so no copy stays. */
    int32_t setup(RtrT_Router_Desc *d, int32_t device_type = 1) {
        // A result of 1 leaves the cache filled and its copies alive, so the test has to call
        // release() afterwards. After a result of 0 there is nothing left to release.
        const int32_t r = rtr_attrs_IP_H_init(d, &h_, device_type);
        return r;
    }
    // Frees the cached copies without storing them; a test that wants its changes on the node
    // calls rtr_attrs_IP_H_reset first.
    void release() { rtr_attrs_IP_H_destroy(&h_); }
    RtrT_Attrs_IP_H h_;
};

TEST_F(AttrsCacheTest, FullRouterFetchesEveryTableAndSetsEveryFlag) {
    EtsT_Obj_Handle n = node();
    // Three ports are expected to give three interface rows, which intf_row_count is checked
    // against below.
    ports(n, {"a", "b", "c"});
    // The tables start with two rows each, so that a table the set-up empties (0) can be told from
    // one it keeps (2).
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.VLAN Interfaces.count", 2);
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.Tunnel Interfaces.count", 2);
    Ets_Obj_Attr_Set(n, "RIP Parameters.Interface Information.count", 3);
    Ets_Obj_Attr_Set(n, "LDP Parameters.VLAN Interfaces.count", 2);
    Ets_Obj_Attr_Set(n, "MPLS Parameters.VLAN Interfaces.count", 2);
    ASSERT_EQ(setup(desc(n)), 1);
    // A complete node must log nothing; the comparison with an empty list shows the text of any
    // stray message when it fails.
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(h_.intf_row_count, 3);
    EXPECT_EQ(h_.rip_intf_row_count, 3);
    const int32_t flags[] = {h_.ospf_flag,     h_.bgp_flag,  h_.rip_flag,  h_.igrp_flag,      h_.eigrp_flag, h_.isis_flag,
                             h_.mpls_flag,     h_.rsvp_flag, h_.ldp_flag,  h_.hsrp_flag,      h_.vrrp_flag,  h_.ipsec_flag,
                             h_.legacy_flag,   h_.ipx_flag,  h_.rsrb_flag, h_.dlsw_flag,      h_.tb_flag,    h_.nat_flag,
                             h_.firewall_flag, h_.pix_flag,  h_.vrf_flag,  h_.bgp_based_flag, h_.nhrp_flag,  h_.nscr_flag};
    for (int32_t f : flags) EXPECT_EQ(f, 1);
    // The empty path makes count() read the rows of the cached table itself, not of a table below
    // it.
    EXPECT_EQ(count(h_.ip_vlan_h, ""), 0) << "VLAN interfaces are emptied";
    EXPECT_EQ(count(h_.ip_tunnel_h, ""), 2) << "tunnel interfaces keep their rows";
    EXPECT_EQ(count(h_.ldp_vlan_h, ""), 2) << "LDP keeps its VLAN rows";
    EXPECT_EQ(count(h_.mpls_vlan_h, ""), 0) << "MPLS empties its VLAN rows";
    release();
}

// Each of these four tables is required: without it the set-up gives up with 0 and one message.
// The later three lie inside "IP Routing Parameters", so there the set-up fails after that parent
// was already reachable.
TEST_F(AttrsCacheTest, FatalGapsReturnZeroWithTheirMessageAndLeaveNoCopy) {
    const struct {
        const char *drop;
        const char *message;
    } cases[] = {
        {"IP Routing Parameters", "Cannot access the 'IP Routing Parameters' attributes."},
        {"IP Routing Parameters/Interface Information",
         "Cannot access the attribute for IP Routing Parameters and IP interface configurations."},
        {"IP Routing Parameters/Loopback Interfaces", "Cannot access the attribute for definition of loopback interface."},
        {"IP Routing Parameters/Static Routing Table", "Cannot access the attribute for the Static Routing Table."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drop);
        // The cases share one message log, and the exact comparison below would also see the
        // message of the case before.
        Ets_Msg_Entries_Clear();
        EtsT_Obj_Handle n = node({c.drop});
        EXPECT_EQ(setup(desc(n)), 0);
        EXPECT_EQ(messages(),
                  std::vector<std::string>{std::string("Error while processing the router (R1).|") + c.message + "|"});
        // No release() runs in this test, so the count can only match if the failing set-up freed
        // what it had fetched.
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_);
        // The handle must end up invalid even when the gap is a table below this one, so that
        // nothing can use a copy that is gone.
        EXPECT_NE(Ets_Obj_Invalid(h_.ip_comp_h), 0);
    }
}

// In contrast to the required tables, a gap here lets the set-up succeed; it costs one flag and,
// for most tables, one message.
TEST_F(AttrsCacheTest, MissingTablesAreReportedAndLeaveTheirFlagClear) {
    const struct {
        const char *drop;
        const char *message; /* NULL: no message */
        // A pointer to member lets each case name the flag it expects to be clear. It is null for
        // the tunnel interfaces, where no flag is checked.
        int32_t RtrT_Attrs_IP_H::*flag;
    } cases[] = {
        {"IP Routing Parameters/Tunnel Interfaces", "Cannot access the attribute for definition of tunnel interface.", nullptr},
        {"IPSec Parameters", "Cannot access the 'IP Sec Parameters' attributes.", &RtrT_Attrs_IP_H::ipsec_flag},
        {"OSPF Parameters/Interface Information", "OSPF Parameters doesn't have attribute `Interface Information.'",
         &RtrT_Attrs_IP_H::ospf_flag},
        {"IGRP Parameters/Tunnel Interfaces", "IGRP Parameters doesn't have attribute 'Tunnel Interfaces'",
         &RtrT_Attrs_IP_H::igrp_flag},
        {"EIGRP Parameters/Process Parameters", "EIGRP Parameters doesn't have attribute 'Process Parameters'",
         &RtrT_Attrs_IP_H::eigrp_flag},
        {"MPLS Parameters", "Cannot access MPLS attribute table.", &RtrT_Attrs_IP_H::mpls_flag},
        {"NHRP Parameters/Tunnel Interfaces", "Cannot access the 'NHRP Parameters->Tunnel Interfaces' attributes.",
         &RtrT_Attrs_IP_H::nhrp_flag},
        {"NAT Parameters", nullptr, &RtrT_Attrs_IP_H::nat_flag},
        {"Firewall Parameters", nullptr, &RtrT_Attrs_IP_H::firewall_flag},
        {"VRF Instances", "Cannot access VRF Configuration attribute table.", &RtrT_Attrs_IP_H::vrf_flag},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drop);
        Ets_Msg_Entries_Clear();
        EtsT_Obj_Handle n = node({c.drop});
        ASSERT_EQ(setup(desc(n)), 1);
        // NAT and firewall parameters may be absent without a word, so a null message demands an
        // empty log and does not skip the check.
        if (c.message)
            EXPECT_EQ(messages(),
                      std::vector<std::string>{std::string("Error while processing the router (R1).|") + c.message + "|"});
        else EXPECT_EQ(messages(), std::vector<std::string>{});
        if (c.flag) {
            // The dot binds tighter than the pointer-to-member operator, so this reads the member
            // of h_ that c.flag points to.
            EXPECT_EQ(h_.*c.flag, 0);
        }
        release();
    }
}

// Shows two ways a group can react to a gap. A clear flag therefore says nothing about the group's
// handles: IGRP ends with flag 0 and yet holds a valid aggregate copy, which the release must free
// as well.
TEST_F(AttrsCacheTest, GroupThatEndsEarlyFetchesNoLaterTable) {
    /* EIGRP without "Process Parameters": its tunnel, VLAN, BVI and aggregate tables stay unfetched. */
    EtsT_Obj_Handle n = node({"EIGRP Parameters/Process Parameters"});
    ASSERT_EQ(setup(desc(n)), 1);
    EXPECT_NE(Ets_Obj_Invalid(h_.eigrp_tunnel_h), 0);
    EXPECT_NE(Ets_Obj_Invalid(h_.eigrp_aggregate_h), 0);
    release();
    /* IGRP without "Tunnel Interfaces": flag 0, later tables still fetched. */
    EtsT_Obj_Handle m = node({"IGRP Parameters/Tunnel Interfaces"});
    ASSERT_EQ(setup(desc(m)), 1);
    EXPECT_EQ(h_.igrp_flag, 0);
    EXPECT_EQ(Ets_Obj_Invalid(h_.igrp_aggregate_h), 0);
    release();
}

TEST_F(AttrsCacheTest, ServerNodesStopAfterThePixTablesAndFirewallsGoOn) {
    const struct {
        const char *name;
        const char *machine_type;
        int32_t device_type;
        // The value is the expected sum of the twelve flags named here: 0 when the set-up stops
        // early, 12 when every one of them is set.
        int32_t later_flags; /* BGP, IGRP, EIGRP, IS-IS, MPLS, RSVP, LDP, legacy, bridging, VRF, BGP-based, NHRP */
    } cases[] = {{"server", "router", 10, 0},
                 {"workstation", "router", 11, 0},
                 /* A firewall's file may run BGP, EIGRP, IS-IS or MPLS as a router's does. */
                 {"firewall machine type", "firewall", 5, 12}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EtsT_Obj_Handle n = node({}, c.machine_type);
        // The first two cases have the machine type "router", so it is the device type, 10 or 11,
        // that makes the set-up stop early.
        ASSERT_EQ(setup(desc(n), c.device_type), 1);
        // These six groups are set up for every kind of node, so the sum is 6 in all three cases.
        EXPECT_EQ(h_.ospf_flag + h_.rip_flag + h_.nat_flag + h_.firewall_flag + h_.pix_flag + h_.nscr_flag, 6);
        EXPECT_EQ(h_.bgp_flag + h_.igrp_flag + h_.eigrp_flag + h_.isis_flag + h_.mpls_flag + h_.rsvp_flag + h_.ldp_flag +
                      h_.legacy_flag + h_.tb_flag + h_.vrf_flag + h_.bgp_based_flag + h_.nhrp_flag,
                  c.later_flags);
        // The handle must agree with the flags: with a sum of 0 the BGP table was not fetched and
        // its handle is invalid (1), otherwise it is valid (0).
        EXPECT_EQ(Ets_Obj_Invalid(h_.bgp_comp_h), c.later_flags == 0 ? 1 : 0);
        release();
    }
}

TEST_F(AttrsCacheTest, ServerKindsAreQuietAboutTheFirstProtocolTables) {
    const std::set<std::string> drop = {"IPSec Parameters", "OSPF Parameters", "RIP Parameters", "HSRP Parameters",
                                        "VRRP Parameters"};
    // The same five tables are missing in both halves and both set-ups succeed; only the device
    // type differs, so it alone decides whether the gaps are reported.
    ASSERT_EQ(setup(desc(node(drop)), 10), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    release();
    ASSERT_EQ(setup(desc(node(drop)), 1), 1);
    // One message for each missing table. The log needs no clearing before this, as the first half
    // was just shown to leave it empty.
    EXPECT_EQ(messages().size(), 5u);
    release();
}

TEST_F(AttrsCacheTest, WriteBackSetsTablesOnTheirParentsAndLeavesNoCopy) {
    EtsT_Obj_Handle n = node();
    ports(n, {"a"});
    // The two rows are on the node before the set-up; they let the last check tell a table that
    // was left alone from one stored empty.
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.VLAN Interfaces.count", 2);
    RtrT_Router_Desc *d = desc(n);
    Rtr_Description_OS_Version_Set(d, "15.2");
    ASSERT_EQ(setup(d), 1);
    /* A writer's work: a tunnel row, an OSPF loopback row, a row in the emptied BVI table. */
    Ets_Obj_Attr_Set(h_.ip_tunnel_h, "count", 1);
    Ets_Obj_Attr_Set(h_.ip_tunnel_h, "Name", "Tunnel0");
    Ets_Obj_Attr_Set(h_.ospf_loopback_h, "count", 1);
    Ets_Obj_Attr_Set(h_.ospf_aggregate_h, "count", 1);
    Ets_Obj_Attr_Set(h_.igrp_loopback_h, "count", 0);
    Ets_Obj_Attr_Set(h_.ip_intf_info_h, "Description", "written");
    // Stores the cached copies on the node. It has to run before the release, which would
    // otherwise drop the changes made above.
    rtr_attrs_IP_H_reset(&h_, d, RTRC_ATTRS_MODE_ROUTER);
    release();
    // The live copies are back at the fixture's starting count, so neither the write-back nor the
    // release leaves one behind.
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_);
    // The node is read after the cache is gone, so the values seen here are stored on the node and
    // not in a copy.
    EXPECT_EQ(text(n, "IP Routing Parameters.Tunnel Interfaces.Name"), "Tunnel0");
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information.Description"), "written");
    EXPECT_EQ(text(n, "IP Routing Parameters.OS Version"), "15.2");
    EXPECT_EQ(count(n, "OSPF Parameters.Loopback Interfaces"), 1);
    EXPECT_EQ(count(n, "OSPF Parameters.Aggregate Interfaces"), 1);
    /* The emptied VLAN table got no row: not set back, the node keeps its rows. */
    EXPECT_EQ(count(n, "IP Routing Parameters.VLAN Interfaces"), 2);
}

/* "Local Policy" names the description's local policy, in router and security-context mode;
 * without one nothing is written. */
TEST_F(AttrsCacheTest, LocalPolicyIsWrittenWhenTheDescriptionHasOne) {
    // A fresh node and description for each mode, so that the second pass cannot succeed on text
    // written by the first.
    for (int32_t mode : {RTRC_ATTRS_MODE_ROUTER, RTRC_ATTRS_MODE_SECURITY_CONTEXT}) {
        SCOPED_TRACE(mode);
        EtsT_Obj_Handle n = node();
        RtrT_Router_Desc *d = desc(n);
        // The policy belongs to the description and is looked up by its label, the same text the
        // attribute must show afterwards.
        d->local_policy_ptr = Rtr_Description_Policy_By_Label_Get(d, "LOCAL-PBR");
        ASSERT_EQ(setup(d), 1);
        rtr_attrs_IP_H_reset(&h_, d, mode);
        release();
        EXPECT_EQ(text(n, "IP Routing Parameters.Local Policy"), "LOCAL-PBR");
    }
    EtsT_Obj_Handle bare = node();
    ASSERT_EQ(setup(desc(bare)), 1);
    // The description made for the bare node was not kept in a variable; the last entry of descs_
    // is used for it.
    rtr_attrs_IP_H_reset(&h_, descs_.back(), RTRC_ATTRS_MODE_ROUTER);
    release();
    EXPECT_EQ(text(bare, "IP Routing Parameters.Local Policy"), "");
}

TEST_F(AttrsCacheTest, SecurityContextModePutsOspfAndRipOnTheContextTarget) {
    EtsT_Obj_Handle n = node();
    RtrT_Router_Desc *d = desc(n);
    Rtr_Description_OS_Version_Set(d, "9.1");
    ASSERT_EQ(setup(d), 1);
    rtr_handle_guard target;
    // The target is a fetched copy of "PIX Parameters" that the test itself holds, apart from the
    // copies in the cache.
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "PIX Parameters", target.out()), 1);
    // The cache's own row handle is put aside while the test points pix_row_h at row 0 of its
    // target, which is where this mode writes.
    EtsT_Obj_Handle saved_pix_row = h_.pix_row_h;
    Ets_Topo_Child_Get(&h_.pix_row_h, target.get(), ETSC_OBJTYPE_ROW, 0);
    Ets_Obj_Attr_Set(h_.ospf_intf_info_h, "count", 4);
    rtr_attrs_IP_H_reset(&h_, d, RTRC_ATTRS_MODE_SECURITY_CONTEXT);
    // The cache gets its own handle back before the release, which should see the cache as the
    // set-up left it and not a row of the test's target.
    h_.pix_row_h = saved_pix_row;
    release();
    // The description has version 9.1, but this mode leaves the OS version of the node unwritten.
    EXPECT_EQ(text(n, "IP Routing Parameters.OS Version"), "");
    // The four rows arrive on the target alone. The node still counts 0, because the target is
    // never set back on it.
    EXPECT_EQ(count(target.get(), "OSPF Parameters.Interface Information"), 4);
    EXPECT_EQ(count(n, "OSPF Parameters.Interface Information"), 0);
}

/* An emptied interface table whatever the node held there (rows, the symbol "None", nothing):
 * set back only when a writer gave it rows, and then with those rows alone. */
TEST_F(AttrsCacheTest, EmptiedTablesGoBackOnlyWithTheRowsWritersGaveThem) {
    const std::string bvi = "IP Routing Parameters.BVI Interfaces";
    enum class Before { Rows, None, Unset };
    // Each starting state is tried with and without a writer's row. From two old rows, a written
    // row leaves 1 row named "BVI1", not 3; without one the node keeps its 2 rows and "old0".
    const struct {
        Before before;
        bool writer_adds_row;
        int32_t rows_after;
        const char *name_after;
    } cases[] = {
        {Before::Rows, false, 2, "old0"}, {Before::Rows, true, 1, "BVI1"},           {Before::None, false, 0, "<unreadable>"},
        {Before::None, true, 1, "BVI1"},  {Before::Unset, false, 0, "<unreadable>"}, {Before::Unset, true, 1, "BVI1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.before) << " " << c.writer_adds_row);
        EtsT_Obj_Handle n = node();
        if (c.before == Before::Rows) {
            Ets_Obj_Attr_Set(n, (bvi + ".count").c_str(), 2);
            Ets_Obj_Attr_Set(n, (bvi + " [0].Name").c_str(), "old0");
        } else if (c.before == Before::None) {
            ASSERT_EQ(Ets_Obj_Attr_Symbol_Set(n, bvi.c_str(), "None"), 1);
        }
        RtrT_Router_Desc *d = desc(n);
        ASSERT_EQ(setup(d), 1);
        // Whatever the node held, the cached copy starts without rows, so a writer need not clear
        // it first.
        EXPECT_EQ(count(h_.ip_bvi_h, ""), 0);
        if (c.writer_adds_row) {
            Ets_Obj_Attr_Set(h_.ip_bvi_h, "count", 1);
            Ets_Obj_Attr_Set(h_.ip_bvi_h, "Name", "BVI1");
        }
        rtr_attrs_IP_H_reset(&h_, d, RTRC_ATTRS_MODE_ROUTER);
        release();
        EXPECT_EQ(count(n, bvi), c.rows_after);
        EXPECT_EQ(text(n, bvi + ".Name"), c.name_after);
        // A node that said "None" and got no row must still say so: the empty copy may not replace
        // the symbol.
        if (c.before == Before::None && !c.writer_adds_row) {
            EXPECT_EQ(text(n, bvi), "None");
        }
        if (c.writer_adds_row) {
            // Reading the table itself as text works only while it holds a symbol, so
            // "<unreadable>" shows that real rows took its place.
            EXPECT_EQ(text(n, bvi), "<unreadable>") << "rows, no symbol";
        }
    }
}

/* OSPF's loopback table goes back whatever it holds: emptied, so rows and a "None" the node had
 * are both gone afterwards. */
TEST_F(AttrsCacheTest, OspfLoopbackTableGoesBackEmptied) {
    const std::string loopbacks = "OSPF Parameters.Loopback Interfaces";
    // No writer adds a row in either pass, yet the node changes: two rows become 0 and the symbol
    // goes. The BVI table in the test before would have kept both.
    for (bool symbol : {false, true}) {
        SCOPED_TRACE(symbol ? "None" : "rows");
        EtsT_Obj_Handle n = node();
        if (symbol) ASSERT_EQ(Ets_Obj_Attr_Symbol_Set(n, loopbacks.c_str(), "None"), 1);
        else ASSERT_EQ(Ets_Obj_Attr_Set(n, (loopbacks + ".count").c_str(), 2), 1);
        RtrT_Router_Desc *d = desc(n);
        ASSERT_EQ(setup(d), 1);
        rtr_attrs_IP_H_reset(&h_, d, RTRC_ATTRS_MODE_ROUTER);
        release();
        EXPECT_EQ(count(n, loopbacks), 0);
        EXPECT_EQ(text(n, loopbacks), "<unreadable>") << "no symbol left";
    }
}

/* A writer may release a cached copy itself; the release afterwards leaves alone the copy that
 * took its place in the host since, and every other copy of the cache goes. */
TEST_F(AttrsCacheTest, ReleaseSkipsCopiesAWriterReleasedAlready) {
    EtsT_Obj_Handle n = node();
    ports(n, {"a"});
    ASSERT_EQ(setup(desc(n)), 1);
    // Two copies are released behind the cache's back, so h_ still holds their handles when
    // release() runs.
    Ets_Obj_Destroy(h_.ip_vlan_h);
    Ets_Obj_Destroy(h_.ospf_processes_h);
    rtr_handle_guard later;
    // A new copy fetched now may take the place of a released one. The cache's old handles must
    // not be mistaken for it.
    ASSERT_EQ(Ets_Obj_Attr_Get(n, "IP Routing Parameters", later.out()), 1);
    release();
    EXPECT_EQ(Ets_Obj_Invalid(later.get()), 0) << "the newer copy survives the release";
    // The one extra live copy is the one held by the guard; everything else the cache had fetched
    // is gone.
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_ + 1);
    // The cache's node handle refers to the node itself and not to a copy, so the release must
    // leave it valid.
    EXPECT_EQ(Ets_Obj_Invalid(n), 0) << "the node stays";
}

} // namespace attrs_test
