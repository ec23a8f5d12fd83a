/* The multicast records: vendor defaults, get-or-create chains, lookups that reorder, removals,
 * and destruction through the router description with every pool back at its start. */
#include <gtest/gtest.h>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_fixed_defaults.h"
#include "core/rtr_interface.h"
#include "multicast/rtr_mc_intf.h"
#include "multicast/rtr_mc_msdp.h"
#include "multicast/rtr_mc_pim.h"
#include "support/list_append.h"
#include "support/pool_balance.h"

namespace {

using test_support::list_append;

// Each test works on its own desc_. SetUp runs the base fixture first and creates the description
// second, so the description and everything hung on it live inside the span the base class covers.
// Records linked under desc_ go when it is destroyed, but a record a test creates and never links
// has to be destroyed by that test, or the pools do not return to their start.
class McRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        desc_ = Rtr_Description_Create();
    }
    void TearDown() override {
        // This mirrors SetUp in reverse: the tree must be gone before the base TearDown runs,
        // since otherwise its records would still be allocated at that point.
        Rtr_Description_Destroy(desc_);
        PoolBalanceTest::TearDown();
    }
    static RtrT_MC_Static_Route *route(uint32_t value, const char *protocol, const char *route_map, const char *next_hop) {
        RtrT_MC_Static_Route *r = Rtr_MC_Static_Route_Create(RTRC_FIXED_DEFAULTS_IOS);
        r->address = RtrT_Address{value, 0xffffff00u};
        r->protocol_str = protocol ? prg_string_copy(protocol) : nullptr;
        r->route_map_str = route_map ? prg_string_copy(route_map) : nullptr;
        r->next_hop_str = next_hop ? prg_string_copy(next_hop) : nullptr;
        return r;
    }
    RtrT_Router_Desc *desc_ = nullptr;
};

// One table drives every Create function through three vendor codes. The last row passes
// DCIC_VENDOR_CISCO, for which these functions apply no profile, so its numbers are all zero.
TEST_F(McRecordsTest, VendorProfilesOfTheDeviceRecords) {
    struct Case {
        DciT_Vendor vendor;
        int32_t routing;
        double limit;
        double threshold;
        int32_t triggered;
        int32_t query;
        int32_t querier;
        int32_t lmqc;
        int32_t dvmrp;
        double pd_limit;
    };
    const Case cases[] = {
        {RTRC_FIXED_DEFAULTS_IOS, 0, 2147483647.0, -2.0, 1, 60, 120, 2, 0, 7000.0},
        {RTRC_FIXED_DEFAULTS_JUNOS, 1, 2147483647.0, -2.0, 1, 125, -1, -1, 1, 0.0},
        {DCIC_VENDOR_CISCO, 0, 0.0, 0.0, 0, 0, 0, 0, 0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vendor);
        RtrT_MC *mc = Rtr_MC_Create(c.vendor);
        EXPECT_EQ(mc->multicast_routing, c.routing);
        EXPECT_EQ(mc->route_limit, c.limit);
        EXPECT_EQ(mc->route_limit_threshold, c.threshold);
        EXPECT_EQ(mc->rpf_timers.triggered_check, c.triggered);
        RtrT_MC_IGMP *igmp = Rtr_MC_IGMP_Create(c.vendor);
        EXPECT_EQ(igmp->timers.query_interval, c.query);
        EXPECT_EQ(igmp->timers.querier_timeout, c.querier);
        EXPECT_EQ(igmp->timers.last_member_query_count, c.lmqc);
        // Linking the sub-records into mc hands them over, so the single Rtr_MC_Destroy at the end
        // of the pass covers all four records.
        mc->igmp_ptr = igmp;
        mc->dvmrp_ptr = Rtr_MC_DVMRP_Create(c.vendor);
        EXPECT_EQ(mc->dvmrp_ptr->status, c.dvmrp);
        mc->pim_dvmrp_ptr = Rtr_MC_PIM_DVMRP_Create(c.vendor);
        EXPECT_EQ(mc->pim_dvmrp_ptr->route_limit, c.pd_limit);
        Rtr_MC_Destroy(mc);
    }
}

// A Get builds the missing levels above its record with the code it is given, and a later Get
// returns what exists without applying its own code. The expected numbers come from the first code
// used at each level.
TEST_F(McRecordsTest, GetCreatesEachLevelOnceWithTheFirstCode) {
    EXPECT_EQ(Rtr_MC_PIM_Access(desc_), nullptr);
    // Checked after the PIM lookup on purpose: an Access must not leave a half-built parent
    // behind.
    EXPECT_EQ(Rtr_Description_MC_Access(desc_), nullptr);
    RtrT_MC_IGMP *igmp = Rtr_MC_IGMP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    EXPECT_EQ(Rtr_MC_IGMP_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS), igmp);
    // Still 60 from the first call; had the second Get applied its profile, this would read 125.
    EXPECT_EQ(igmp->timers.query_interval, 60);
    // The multicast record was made on the way to the IGMP one, with the same code, hence 0 and
    // not the 1 of the Junos profile.
    EXPECT_EQ(Rtr_Description_MC_Access(desc_)->multicast_routing, 0);
    RtrT_MC_PIM_Bootstrap_Candidate_BSR *bsr = Rtr_MC_PIM_Bootstrap_Candidate_BSR_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS);
    EXPECT_EQ(Rtr_MC_PIM_Bootstrap_Candidate_BSR_Access(desc_), bsr);
    // No test line asked for the PIM record itself; the bootstrap Get made it as a parent.
    EXPECT_EQ(Rtr_MC_PIM_Access(desc_)->status, 1);
    EXPECT_EQ(Rtr_MC_PIM_Auto_RP_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS)->discover, 1);
    EXPECT_EQ(Rtr_MC_PIM_Auto_RP_Mapping_Agent_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS)->status, 1);
    EXPECT_EQ(Rtr_MC_MSDP_Get(desc_, RTRC_FIXED_DEFAULTS_JUNOS)->active_source_limit, 25000.0);
    EXPECT_EQ(Rtr_MC_DVMRP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS)->status, 0);
    EXPECT_NE(Rtr_MC_PIM_DVMRP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS), nullptr);
}

// The key is compared by address, protocol and route map. Protocol names match ignoring case, the
// next hop plays no part, and one call removes at most the first match.
TEST_F(McRecordsTest, StaticRouteMatchingRemove) {
    RtrT_MC *mc = Rtr_Description_MC_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    list_append(&mc->static_route_lptr, route(0x0a000000u, "ospf", nullptr, "10.0.0.1"));
    list_append(&mc->static_route_lptr, route(0x0a000000u, "ospf", nullptr, "10.0.0.2"));
    list_append(&mc->static_route_lptr, route(0x0b000000u, nullptr, nullptr, nullptr));
    RtrT_MC_Static_Route *key = route(0x0a000000u, "OSPF", nullptr, "192.0.2.9");
    Rtr_MC_Static_Route_Matching_Remove(mc, key);
    ASSERT_EQ(prg_list_size(mc->static_route_lptr), 2);
    EXPECT_STREQ(static_cast<RtrT_MC_Static_Route *>(prg_list_access(mc->static_route_lptr, 0))->next_hop_str, "10.0.0.2");
    /* No route map never matches an empty one. */
    RtrT_MC_Static_Route *empty_map = route(0x0b000000u, nullptr, "", nullptr);
    // Address and protocol agree with the third route here, so the route map alone decides that
    // nothing is removed.
    Rtr_MC_Static_Route_Matching_Remove(mc, empty_map);
    EXPECT_EQ(prg_list_size(mc->static_route_lptr), 2);
    // A null record is accepted and does nothing. The key is still alive after being used for a
    // removal, so it stays the caller's to destroy.
    Rtr_MC_Static_Route_Matching_Remove(nullptr, key);
    Rtr_MC_Static_Route_Destroy(key);
    Rtr_MC_Static_Route_Destroy(empty_map);
}

// A static RP lookup moves its hit to the end of the list, so repeating it walks through records
// with equal addresses. Code that holds an index across such a lookup would read a different
// record.
TEST_F(McRecordsTest, PimLookupsReorderAndRemoveTheCurrent) {
    RtrT_MC_PIM *pim = Rtr_MC_PIM_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    const uint32_t a = 0x0a000001u, b = 0x0a000002u;
    RtrT_MC_PIM_Static_RP *rps[3];
    for (int i = 0; i < 3; ++i) {
        rps[i] = Rtr_MC_PIM_Static_RP_Create(RTRC_FIXED_DEFAULTS_IOS);
        // The addresses run a, b, a, giving two records that only their position tells apart.
        rps[i]->address = i == 1 ? b : a;
        list_append(&pim->static_rp_lptr, rps[i]);
    }
    // From [0, 1, 2] the first hit moves record 0 to the end, giving [1, 2, 0]. The second lookup
    // then meets record 2 first and leaves [1, 0, 2].
    EXPECT_EQ(Rtr_MC_PIM_Static_RP_Access(pim, a), rps[0]);
    EXPECT_EQ(prg_list_access(pim->static_rp_lptr, 0), rps[1]);
    EXPECT_EQ(Rtr_MC_PIM_Static_RP_Access(pim, a), rps[2]);
    EXPECT_EQ(prg_list_access(pim->static_rp_lptr, 2), rps[2]);
    // The remove takes no address, so which record goes depends on the state the earlier lookups
    // left. Pointers held in rps must not all be taken as valid afterwards.
    Rtr_MC_PIM_Static_RP_Curr_Remove_Destroy(pim);
    EXPECT_EQ(prg_list_size(pim->static_rp_lptr), 2);
    EXPECT_EQ(Rtr_MC_PIM_Static_RP_Access(pim, 0x01020304u), nullptr);

    RtrT_MC_PIM_SPT_Filter *any = Rtr_MC_PIM_SPT_Filter_Create(RTRC_FIXED_DEFAULTS_IOS),
                           *acl = Rtr_MC_PIM_SPT_Filter_Create(RTRC_FIXED_DEFAULTS_IOS);
    acl->group_acl_str = prg_string_copy("Groups");
    list_append(&pim->spt_filter_lptr, any);
    list_append(&pim->spt_filter_lptr, acl);
    // Null is a usable key here: it finds the filter that has no group ACL. Named ACLs match
    // ignoring case.
    EXPECT_EQ(Rtr_MC_PIM_SPT_Filter_Access(pim, nullptr), any);
    EXPECT_EQ(Rtr_MC_PIM_SPT_Filter_Access(pim, "GROUPS"), acl);

    RtrT_MC_PIM_Auto_RP *auto_rp = Rtr_MC_PIM_Auto_RP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    RtrT_MC_PIM_Auto_RP_Candidate_RP *c1 = Rtr_MC_PIM_Auto_RP_Candidate_RP_Create(RTRC_FIXED_DEFAULTS_IOS),
                                     *c2 = Rtr_MC_PIM_Auto_RP_Candidate_RP_Create(RTRC_FIXED_DEFAULTS_JUNOS);
    EXPECT_EQ(c1->hold_time, 180);
    EXPECT_EQ(c2->hold_time, 150);
    c1->intf_address_str = prg_string_copy("Loopback0");
    c2->intf_address_str = prg_string_copy("Loopback1");
    list_append(&auto_rp->candidate_rp_lptr, c1);
    list_append(&auto_rp->candidate_rp_lptr, c2);
    EXPECT_EQ(Rtr_MC_PIM_Auto_RP_Candidate_RP_By_Intf_Access(auto_rp, "loopback0"), c1);
    // Unlike the static RP lookup, this one leaves the order alone: c1 is still first after being
    // found.
    EXPECT_EQ(prg_list_access(auto_rp->candidate_rp_lptr, 0), c1);
    // A null interface name finds nothing, in contrast to the null ACL name above.
    EXPECT_EQ(Rtr_MC_PIM_Auto_RP_Candidate_RP_By_Intf_Access(auto_rp, nullptr), nullptr);

    RtrT_MC_PIM_Bootstrap *boot = Rtr_MC_PIM_Bootstrap_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    Rtr_MC_PIM_Bootstrap_Candidate_RP_Curr_Remove_Destroy(boot); /* no list: nothing */
    RtrT_MC_PIM_Bootstrap_Candidate_RP *bc = Rtr_MC_PIM_Bootstrap_Candidate_RP_Create(RTRC_FIXED_DEFAULTS_JUNOS);
    EXPECT_EQ(bc->hold_time, 0);
    EXPECT_EQ(bc->priority, 1);
    // This builds a string inside a filter inside a candidate inside the bootstrap record, so that
    // destroying desc_ has to reach every level.
    bc->group_filter_ptr = Rtr_MC_Group_Filter_Create();
    list_append(&bc->group_filter_ptr->range_lptr, prg_string_copy("239.0.0.0/8"));
    list_append(&boot->candidate_rp_lptr, bc);
}

// Peer names are compared with letter case, so "peer-a" and "PEER-A" are two peers, while ACL and
// interface names elsewhere ignore it.
TEST_F(McRecordsTest, MsdpPeersByExactName) {
    RtrT_MC_MSDP *msdp = Rtr_MC_MSDP_Get(desc_, RTRC_FIXED_DEFAULTS_IOS);
    EXPECT_EQ(Rtr_MC_MSDP_Peer_Access_By_Name(msdp, "10.1.1.1"), nullptr);
    // A failed lookup must not create the list either.
    EXPECT_EQ(msdp->peer_lptr, nullptr);
    RtrT_MC_MSDP_Peer *p = Rtr_MC_MSDP_Peer_Get_By_Name(msdp, "peer-a", RTRC_FIXED_DEFAULTS_IOS);
    EXPECT_EQ(Rtr_MC_MSDP_Peer_Get_By_Name(msdp, "peer-a", RTRC_FIXED_DEFAULTS_JUNOS), p);
    EXPECT_NE(Rtr_MC_MSDP_Peer_Get_By_Name(msdp, "PEER-A", RTRC_FIXED_DEFAULTS_IOS), p);
    EXPECT_EQ(prg_list_size(msdp->peer_lptr), 2);
    EXPECT_EQ(p->remote_as, -1);
    EXPECT_EQ(p->active_source_limit, -2.0);
    // Code 9 has no profile, so remote_as is 0 and not the -1 that p received. This peer is never
    // linked to msdp and needs its own destroy.
    RtrT_MC_MSDP_Peer *other = Rtr_MC_MSDP_Peer_Create(9);
    EXPECT_EQ(other->remote_as, 0);
    Rtr_MC_MSDP_Peer_Destroy(other);
    // From here on nothing is asserted directly. The filter strings, policy list and default peer
    // are filled so that tearing down desc_ has something to free in each place.
    p->message_filter_ptr = Rtr_MC_MSDP_Peer_Message_Filter_Create();
    p->message_filter_ptr->rp_acl_out_str = prg_string_copy("rp-out");
    list_append(&p->import_policy_lptr, prg_string_copy("pol"));
    Rtr_MC_MSDP_Redist_Filter_Get(msdp)->source_acl_str = prg_string_copy("120");
    RtrT_MC_MSDP_Default_Peer *dp = Rtr_MC_MSDP_Default_Peer_Create();
    dp->name_address_str = prg_string_copy("10.9.9.9");
    list_append(&msdp->default_peer_lptr, dp);
}

TEST_F(McRecordsTest, InterfaceRecordsAndGroups) {
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    Rtr_Interface_Name_Set(intf, "Gi0/0");
    // Once appended, the interface is released through desc_, so the test never destroys it.
    Rtr_Description_Interface_Append(desc_, intf);
    EXPECT_EQ(Rtr_Interface_MC_IGMP_Access(intf), nullptr);
    EXPECT_EQ(Rtr_Interface_Settings_MC_Access(intf), nullptr);
    // This Get takes desc_ as well as the interface because it also makes sure the router-wide PIM
    // record exists, which is checked just below. It creates the interface's multicast record too.
    RtrT_Interface_MC_PIM *pim = Rtr_Interface_MC_PIM_Get(desc_, intf, RTRC_FIXED_DEFAULTS_JUNOS);
    EXPECT_EQ(pim->mode, 1);
    EXPECT_NE(Rtr_MC_PIM_Access(desc_), nullptr);
    EXPECT_EQ(Rtr_Interface_MC_PIM_Access(intf), pim);
    EXPECT_EQ(Rtr_Interface_Settings_MC_Access(intf)->status, 1);
    RtrT_Interface_MC *other = Rtr_Interface_MC_Create(5);
    // The status is 1 even for a code without a profile, whereas the IGMP record made below with
    // such a code starts at 0.
    EXPECT_EQ(other->status, 1);
    EXPECT_EQ(other->igmp_ptr, nullptr);
    Rtr_Interface_MC_Destroy(other);

    RtrT_Interface_MC_IGMP *igmp = Rtr_Interface_MC_IGMP_Get(intf, DCIC_VENDOR_CISCO);
    EXPECT_EQ(igmp->status, 0);
    EXPECT_EQ(igmp->version, 0);
    EXPECT_EQ(igmp->timers.query_interval, 0);
    RtrT_MC_IGMP_Member_Group *g1 = Rtr_MC_IGMP_Member_Group_Create(), *g2 = Rtr_MC_IGMP_Member_Group_Create();
    g1->address = g2->address = 0xef010101u;
    list_append(&igmp->member_group_lptr, g1);
    list_append(&igmp->member_group_lptr, g2);
    // Find only reads the list. If it reordered like Access, the next line would get g2 instead of
    // g1.
    EXPECT_EQ(Rtr_MC_IGMP_Member_Group_Find_By_Address(igmp->member_group_lptr, 0xef010101u), g1);
    // Access moves its hit to the end, so the same address gives g1 and then g2.
    EXPECT_EQ(Rtr_MC_IGMP_Member_Group_Access(igmp, 0xef010101u), g1);
    EXPECT_EQ(Rtr_MC_IGMP_Member_Group_Access(igmp, 0xef010101u), g2);
    Rtr_MC_IGMP_Member_Group_Curr_Remove_Destroy(igmp);
    EXPECT_EQ(prg_list_size(igmp->member_group_lptr), 1);

    /* Static groups: one with two sources, one without. */
    RtrT_MC_IGMP_Member_Group *s = Rtr_MC_IGMP_Member_Group_Create(), *bare = Rtr_MC_IGMP_Member_Group_Create();
    s->address = 0xef020202u;
    bare->address = 0xef030303u;
    for (uint32_t v : {0x0a000001u, 0x0a000002u}) {
        // The list stores pointers, so each address needs its own allocated block, which is
        // released along with the group or on removal.
        auto *block = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
        *block = v;
        list_append(&s->source_lptr, block);
    }
    list_append(&igmp->static_group_lptr, s);
    list_append(&igmp->static_group_lptr, bare);
    Rtr_MC_IGMP_Member_Static_Group_Or_Address_Remove_Destroy(igmp, 0xef020202u, nullptr);
    EXPECT_EQ(prg_list_size(s->source_lptr), 2) << "a group with sources stays without a source given";
    Rtr_MC_IGMP_Member_Static_Group_Or_Address_Remove_Destroy(igmp, 0xef020202u, "10.0.0.1");
    EXPECT_EQ(prg_list_size(s->source_lptr), 1);
    // Removing the last source removes the group as well, so s must not be read after this call.
    // The next call shows the other path: a group without sources goes when no source is named.
    Rtr_MC_IGMP_Member_Static_Group_Or_Address_Remove_Destroy(igmp, 0xef020202u, "10.0.0.2");
    Rtr_MC_IGMP_Member_Static_Group_Or_Address_Remove_Destroy(igmp, 0xef030303u, nullptr);
    EXPECT_EQ(prg_list_size(igmp->static_group_lptr), 0);

    RtrT_Interface_MC *mc = Rtr_Interface_MC_Get(intf, RTRC_FIXED_DEFAULTS_IOS);
    // The rest mostly fills the optional interface records, each with at least one owned string or
    // list entry, to exercise their destruction through desc_.
    mc->admin_scoping_ptr = Rtr_MC_Group_Filter_Create();
    mc->admin_scoping_ptr->acl_str = prg_string_copy("scope");
    list_append(&mc->admin_scoping_ptr->range_lptr, prg_string_copy("239.0.0.0/8"));
    RtrT_Interface_MC_PIM_DVMRP *pd = Rtr_Interface_MC_PIM_DVMRP_Get(intf, RTRC_FIXED_DEFAULTS_IOS);
    EXPECT_EQ(pd->report_delay_interval, 100);
    RtrT_MC_PIM_DVMRP_Route_Filter *f = Rtr_MC_PIM_DVMRP_Route_Filter_Create(RTRC_FIXED_DEFAULTS_IOS);
    f->source_filter_acl_str = prg_string_copy("src");
    f->neighbor_filter_acl_str = prg_string_copy("nbr");
    list_append(&pd->route_filter_lptr, f);
    RtrT_MC_PIM_DVMRP_Route *r = Rtr_MC_PIM_DVMRP_Route_Create(RTRC_FIXED_DEFAULTS_IOS);
    r->protocol_str = prg_string_copy("ospf");
    list_append(&pd->route_lptr, r);
    list_append(&pd->summary_route_lptr, Rtr_MC_PIM_DVMRP_Summary_Route_Create(RTRC_FIXED_DEFAULTS_IOS));
    mc->rate_limit_filter_ptr = Rtr_MC_Rate_Limit_Filter_Create(RTRC_FIXED_DEFAULTS_IOS);
    mc->rate_limit_filter_ptr->group_acl_in_str = prg_string_copy("g");
    EXPECT_EQ(Rtr_Interface_MC_DVMRP_Get(intf, RTRC_FIXED_DEFAULTS_JUNOS)->hold_time, 35);
}

} // namespace
