/* Redistribution records: slot creation by source code, vendor defaults, default tests, the
 * share count and string setters; pools back to zero after each test. */
#include <gtest/gtest.h>

#include "prg.h"
#include "routing/rtr_redistribution.h"
#include "support/pool_balance.h"

namespace {

// Holds no state of its own. Each test hands every record it creates to the matching destroy call,
// directly or through a parent record; one left over fails the pool balance, not an expectation.
class Redistribution : public PoolBalanceTest {};

} // namespace

TEST_F(Redistribution, SettersCreateOnlyTheirSourceSlot) {
    RtrT_Redistribution *r = Rtr_Redistribution_Create();
    Rtr_Redistribution_Status_Set(r, RTRC_REDIST_SOURCE_STATIC, -1, 7);
    ASSERT_NE(r->static_ptr, nullptr);
    // The static slot is a wrapper: its metrics sit in a nested record beside a VRF list that
    // starts null, while the RIP, BGP and connected slots are plain metrics records.
    EXPECT_EQ(r->static_ptr->metrics.status, -1);
    EXPECT_EQ(r->static_ptr->vrf_lptr, nullptr);
    EXPECT_EQ(r->rip_ptr, nullptr);
    EXPECT_EQ(r->bgp_ptr, nullptr);
    EXPECT_EQ(r->connected_ptr, nullptr);

    // The static slot already exists here, so the unchanged -2 shows that the level setter rejects
    // the source code itself and does not merely miss a slot.
    Rtr_Redistribution_Level_Set(r, RTRC_REDIST_SOURCE_STATIC, 1, 7); // not a level source
    EXPECT_EQ(r->static_ptr->metrics.target_level, -2);
    // A level alone is enough to create the BGP slot; no status was set for it before.
    Rtr_Redistribution_Level_Set(r, RTRC_REDIST_SOURCE_BGP, 1, 7);
    ASSERT_NE(r->bgp_ptr, nullptr);
    EXPECT_EQ(r->bgp_ptr->target_level, 1);
    EXPECT_EQ(r->rip_ptr, nullptr);

    // No slot belongs to these codes, so all three setters have to ignore them without creating
    // anything.
    for (int32_t code : {260, 0, -1}) {
        SCOPED_TRACE(code);
        Rtr_Redistribution_Status_Set(r, code, -1, 7);
        Rtr_Redistribution_Level_Set(r, code, 1, 7);
        Rtr_Redistribution_Policy_Set(r, code, nullptr, 7);
    }
    EXPECT_EQ(r->rip_ptr, nullptr);
    EXPECT_EQ(r->connected_ptr, nullptr);
    // The cast only supplies a recognisable non-null address. It is still in the slot when the
    // record is destroyed, so the destroy must not free or follow policy pointers: a slot borrows
    // its policy.
    Rtr_Redistribution_Policy_Set(r, RTRC_REDIST_SOURCE_CONNECTED, reinterpret_cast<RtrT_Policy *>(r), 7);
    ASSERT_NE(r->connected_ptr, nullptr);
    EXPECT_EQ(r->connected_ptr->policy_ptr, reinterpret_cast<RtrT_Policy *>(r));

    // Owned contents released by the destroy: VRF entries, per-process lists, texts.
    r->static_ptr->vrf_lptr = prg_list_create();
    // The static slot does not come with a VRF list, so one was made first. Once inserted, the
    // entry and its name belong to the record.
    RtrT_Redistribution_VRF *vrf = Rtr_Redistribution_VRF_Create();
    EXPECT_EQ(vrf->settings.status, -4);
    Rtr_Redistribution_VRF_Name_Set(vrf, "blue");
    prg_list_insert(r->static_ptr->vrf_lptr, vrf, -1);
    // The IS-IS and OSPF lists are used without being created here, as the new record already has
    // them.
    RtrT_Redist_Metrics *isis = Rtr_Redistribution_Metrics_Create(7);
    Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(isis, "All");
    prg_list_insert(r->isis_lptr, isis, -1);
    for (int i = 0; i < 3; ++i) prg_list_insert(r->ospf_lptr, Rtr_Redistribution_Metrics_Create(7), -1);
    // The setter walks the whole OSPF list, so all three entries must change from their created
    // value to 3.
    rtr_redistribution_OSPF_match_external_set(r, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<RtrT_Redist_Metrics *>(prg_list_access(r->ospf_lptr, i))->match_external, 3);
    EXPECT_EQ(r->bgp_ptr->match_external, 1); // single slots untouched
    // A null record is accepted and does nothing.
    rtr_redistribution_OSPF_match_external_set(nullptr, 3);
    Rtr_Redistribution_Destroy(r);
}

TEST_F(Redistribution, VendorDefaultsAndDefaultTests) {
    struct Case {
        RtrT_Vendor vendor;
        int32_t subnets, isis_type, match;
    };
    // Vendor 0 gets the same created values as Cisco, yet the default test further down treats it
    // differently, so it needs its own row.
    for (const Case &k : {Case{DCIC_VENDOR_JUNIPER, 1, 2, 2}, Case{DCIC_VENDOR_CISCO, 0, 1, 1}, Case{0, 0, 1, 1}}) {
        SCOPED_TRACE(k.vendor);
        RtrT_Redist_Metrics *m = Rtr_Redistribution_Metrics_Create(k.vendor);
        EXPECT_EQ(m->status, -4);
        EXPECT_EQ(m->metric, -5);
        EXPECT_EQ(m->process_number, 1);
        EXPECT_EQ(m->metric_type, 2);
        EXPECT_EQ(m->subnets, k.subnets);
        EXPECT_EQ(m->isis_metric_type, k.isis_type);
        EXPECT_EQ(m->match_internal, k.match);
        EXPECT_EQ(m->match_external, k.match);
        EXPECT_EQ(m->match_nssa_external, k.match);
        EXPECT_EQ(rtr_redistribution_metrics_is_default(m, k.vendor, 1), 0); // IS-IS metric type is not 0
        // These are the values the default test compares with, and they differ from some of the
        // created ones. The status is moved off -4 so that a later reset by the test can be seen.
        m->isis_metric_type = 0;
        m->subnets = 0;
        m->match_internal = m->match_external = m->match_nssa_external = 1;
        m->status = -1;
        if (k.vendor == DCIC_VENDOR_CISCO) {
            // With a last argument of 0 the metric type counts, so type 2 fails and the status
            // stays -1.
            EXPECT_EQ(rtr_redistribution_metrics_is_default(m, DCIC_VENDOR_CISCO, 0), 0); // metric type 2, not 0
            EXPECT_EQ(m->status, -1);
            // With 1 the metric type is ignored. The call also has a side effect: on success it
            // puts the status back from -1 to -4, so it is not a pure query.
            EXPECT_EQ(rtr_redistribution_metrics_is_default(m, DCIC_VENDOR_CISCO, 1), 1);
            EXPECT_EQ(m->status, -4);
            m->metric_type = 0;
            EXPECT_EQ(rtr_redistribution_metrics_is_default(m, DCIC_VENDOR_CISCO, 0), 1);
        } else {
            // The fields are the same as in the Cisco branch, but the result is 0 for the other
            // two vendors.
            EXPECT_EQ(rtr_redistribution_metrics_is_default(m, k.vendor, 1), 0);
        }
        Rtr_Redistribution_Metrics_Destroy(m);
    }
    Rtr_Redistribution_Metrics_Destroy(nullptr);

    // Reset for a distribute list keeps the route filter, frees the inter-level filter.
    RtrT_Redist_Metrics *m = Rtr_Redistribution_Metrics_Create(16);
    // Both filters are pool copies owned by the record, so the reset has to free the one it drops
    // and the destroy frees the one it keeps.
    m->route_filter = prg_string_copy("DL");
    m->inter_level_route_filter = prg_string_copy("IL");
    m->metric = 20;
    m->status = -1;
    rtr_redistribution_metrics_defaults_dist_list_set(m, 16);
    EXPECT_STREQ(m->route_filter, "DL");
    EXPECT_EQ(m->inter_level_route_filter, nullptr);
    EXPECT_EQ(m->metric, -5);
    EXPECT_EQ(m->status, -4);
    EXPECT_EQ(m->subnets, 1); // kept for non-Cisco vendors
    // The second reset starts from an already reset record; only the vendor argument differs, and
    // it turns subnets from 1 to 0.
    rtr_redistribution_metrics_defaults_dist_list_set(m, 7);
    EXPECT_EQ(m->subnets, 0);
    Rtr_Redistribution_Metrics_Destroy(m);
}

TEST_F(Redistribution, GroupFormDefaultsAndDestroy) {
    RtrT_Redist_Metrics_IGRP *g = Rtr_Redistribution_Metrics_IGRP_Create();
    EXPECT_EQ(g->status, -4);
    EXPECT_EQ(g->bandwidth, -1.0);
    EXPECT_EQ(g->source_level, -2);
    g->status = -1;
    // With 0 the group form answers without touching the status; the same call with 1 resets it to
    // -4.
    EXPECT_EQ(rtr_redistribution_grp_metrics_is_default(g, 7, 0), 1);
    EXPECT_EQ(g->status, -1);
    EXPECT_EQ(rtr_redistribution_grp_metrics_is_default(g, 7, 1), 1);
    EXPECT_EQ(g->status, -4);
    g->route_filter = prg_string_copy("10");
    // A route filter counts against the default only when the last argument is 0. The delay set
    // below counts with 1 as well.
    EXPECT_EQ(rtr_redistribution_grp_metrics_is_default(g, 7, 0), 0);
    EXPECT_EQ(rtr_redistribution_grp_metrics_is_default(g, 7, 1), 1);
    g->delay = 100.0;
    EXPECT_EQ(rtr_redistribution_grp_metrics_is_default(g, 7, 1), 0);
    rtr_redistribution_grp_metrics_defaults_dist_list_set(g);
    EXPECT_EQ(g->delay, -1.0);
    EXPECT_STREQ(g->route_filter, "10");

    RtrT_Redistribution_IGRP *r = Rtr_Redistribution_IGRP_Create();
    // The record takes over g with its route filter still set, so g must not be destroyed
    // separately.
    r->static_ptr = g;
    r->default_ptr = Rtr_Redistribution_Metrics_IGRP_Create();
    RtrT_Redist_Metrics_IGRP *proc = Rtr_Redistribution_Metrics_IGRP_Create();
    proc->process_tag = prg_string_copy("core");
    prg_list_insert(r->isis_lptr, proc, -1);
    prg_list_insert(r->eigrp_lptr, Rtr_Redistribution_Metrics_IGRP_Create(), -1);
    // One call has to release the single slots, both process lists and the strings inside their
    // entries.
    Rtr_Redistribution_IGRP_Destroy(r);
}

TEST_F(Redistribution, ShareCountAndProcessTag) {
    RtrT_Redistribution *r = Rtr_Redistribution_Create();
    // Two holders are simulated. The first destroy only lowers the count from 2 to 1; the second
    // finds the last holder and frees the record with its RIP slot.
    r->share_count = 2;
    Rtr_Redistribution_Status_Set(r, RTRC_REDIST_SOURCE_RIP, -2, 7);
    Rtr_Redistribution_Destroy(r);
    EXPECT_EQ(r->share_count, 1);
    ASSERT_NE(r->rip_ptr, nullptr); // still alive for the other holder
    Rtr_Redistribution_Destroy(r);

    RtrT_Redist_Metrics *m = Rtr_Redistribution_Metrics_Create(7);
    Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(m, "core");
    // Comparing addresses, not texts, shows that setting an equal tag keeps the existing string.
    // Null then frees it and clears the field.
    char *kept = m->process_tag;
    Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(m, "core");
    EXPECT_EQ(m->process_tag, kept);
    Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(m, nullptr);
    EXPECT_EQ(m->process_tag, nullptr);
    Rtr_Redistribution_Metrics_Destroy(m);
}
