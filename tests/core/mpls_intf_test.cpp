/* Interface MPLS-family settings: initial values, vendor RSVP defaults and complete release. */
#include <gtest/gtest.h>

#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_rsvp_auth.h"
#include "support/pool_balance.h"

namespace {

// Checks the per-interface records for LDP, MPLS, BGP VPLS and RSVP from creation to release. Each
// is created with fixed starting values, then filled by the test or by a vendor default function,
// and finally destroyed together with whatever was attached to it. Strings, lists and list
// elements are allocated one by one and handed over to the record, so after attaching them a test
// destroys only the record, or the interface that holds it.
class MplsIntfTest : public PoolBalanceTest {};

// The MPLS record releases the elements of its SRLG list, so each number needs a block of its own;
// the address of a local variable would not do.
int32_t *srlg(int32_t v) {
    auto *b = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    *b = v;
    return b;
}

} // namespace

TEST_F(MplsIntfTest, NewRecordsHoldTheirInitialValues) {
    RtrT_Interface_LDP *ldp = Rtr_Interface_LDP_Create();
    EXPECT_EQ(ldp->status, 0);
    // Born unset: a hello timer no file configured is never written as a configured 0.
    EXPECT_EQ(ldp->hello_interval, -1.0);
    EXPECT_EQ(ldp->hello_hold_time, -1.0);
    EXPECT_EQ(ldp->transport_address_str, nullptr);

    RtrT_Interface_MPLS *mpls = Rtr_Interface_MPLS_Create();
    EXPECT_EQ(mpls->te_link_cost, -1);
    EXPECT_EQ(mpls->resource_class_lptr, nullptr);
    EXPECT_EQ(mpls->passive_intf_lptr, nullptr);

    Rtr_Interface_BGP_L2VPN_VPLS_Interface *vpls = Rtr_Interface_BGP_VPLS_Create();
    // VPLS and link protection records start with status 1, unlike LDP and RSVP, which start at 0.
    EXPECT_EQ(vpls->status, 1);
    EXPECT_EQ(vpls->remote_site_id, -1);

    RtrT_Interface_RSVP *rsvp = Rtr_Interface_RSVP_Create();
    EXPECT_EQ(rsvp->status, 0);
    // Exact comparison of doubles is fine here because -1.0 is stored as it is and not computed.
    EXPECT_EQ(rsvp->base_bandwidth, -1.0);
    EXPECT_EQ(rsvp->max_reservable_bw, -1.0);
    EXPECT_EQ(rsvp->max_bw_per_flow, -1.0);
    EXPECT_EQ(rsvp->sub_pool_bw, -1.0);
    EXPECT_EQ(rsvp->signalling_dscp, -1);
    EXPECT_EQ(rsvp->rate_limit, -1);
    EXPECT_EQ(rsvp->rate_limit_interval, -1);
    EXPECT_EQ(rsvp->link_protection_ptr, nullptr);
    EXPECT_EQ(rsvp->auth_ptr, nullptr);

    RtrT_RSVP_Bandwidth_Params *bw = Rtr_RSVP_Bandwidth_Params_Create();
    EXPECT_EQ(bw->mode, -1);
    EXPECT_EQ(bw->pool_type, -1);
    RtrT_Interface_RSVP_Link_Protection *prot = Rtr_Interface_RSVP_Link_Protection_Create();
    EXPECT_EQ(prot->status, 1);
    EXPECT_EQ(prot->bandwidth, -1);
    EXPECT_EQ(prot->class_of_service, -1);

    Rtr_Interface_LDP_Destroy(ldp);
    Rtr_Interface_MPLS_Destroy(mpls);
    Rtr_Interface_BGP_VPLS_Destroy(vpls);
    Rtr_Interface_RSVP_Destroy(rsvp);
    Rtr_RSVP_Bandwidth_Params_Destroy(bw);
    Rtr_Interface_RSVP_Link_Protection_Destroy(prot);
}

TEST_F(MplsIntfTest, DestroyersAcceptNull) {
    Rtr_Interface_LDP_Destroy(nullptr);
    Rtr_Interface_MPLS_Destroy(nullptr);
    Rtr_Interface_RSVP_Destroy(nullptr);
    Rtr_RSVP_Bandwidth_Params_Destroy(nullptr);
}

// Both vendor functions must overwrite a bandwidth that is already set and leave the fields they
// do not cover alone.
TEST_F(MplsIntfTest, RsvpVendorDefaultsTouchOnlyTheirFields) {
    struct Case {
        const char *name;
        // Since C++17 noexcept is part of the function type, so a default function declared
        // without it could not be stored here.
        void (*apply)(RtrT_Interface_RSVP *) noexcept;
        double reservable;
    } cases[] = {
        {"cisco", Rtr_Interface_RSVP_Cisco_Defaults_Set, 75.0},
        {"juniper", Rtr_Interface_RSVP_Juniper_Defaults_Set, 100.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Interface_RSVP *rsvp = Rtr_Interface_RSVP_Create();
        // 20.0 differs from the initial -1.0, so a default function that reset the sub-pool would
        // be noticed. The 5.0 below is there to be replaced, by 75.0 for one vendor and 100.0 for
        // the other.
        rsvp->sub_pool_bw = 20.0;
        rsvp->max_reservable_bw = 5.0;
        c.apply(rsvp);
        EXPECT_EQ(rsvp->status, 1);
        EXPECT_EQ(rsvp->percent, 1);
        EXPECT_EQ(rsvp->max_reservable_bw, c.reservable);
        EXPECT_EQ(rsvp->max_bw_per_flow, 100.0);
        EXPECT_EQ(rsvp->sub_pool_bw, 20.0);
        EXPECT_EQ(rsvp->base_bandwidth, -1.0);
        Rtr_Interface_RSVP_Destroy(rsvp);
    }
}

TEST_F(MplsIntfTest, FullyPopulatedRecordsReleaseEverything) {
    RtrT_Interface_MPLS *mpls = Rtr_Interface_MPLS_Create();
    mpls->resource_class_lptr = prg_list_create();
    // The closing nullptr ends the variable argument list; without it the call would read past its
    // arguments.
    prg_list_strings_append(mpls->resource_class_lptr, "gold", "silver", nullptr);
    mpls->bypass_tunnel_lptr = prg_list_create();
    prg_list_strings_append(mpls->bypass_tunnel_lptr, "bypass1", nullptr);
    mpls->srlg_lptr = prg_list_create();
    prg_list_insert(mpls->srlg_lptr, srlg(10), -1);
    prg_list_insert(mpls->srlg_lptr, srlg(20), -1);
    mpls->passive_intf_lptr = prg_list_create();
    for (int i = 0; i < 3; ++i) {
        RtrT_MPLS_Passive_Intf *p = Rtr_MPLS_Passive_Interface_Create();
        EXPECT_EQ(p->igp, 0);
        p->neighbor_address_str = prg_string_copy("10.0.0.1");
        // The middle entry gets no system ID, so the release meets both a set and a null string in
        // one list.
        if (i != 1) p->system_id_str = prg_string_copy("1.1.1.1");
        prg_list_insert(mpls->passive_intf_lptr, p, -1);
    }
    mpls->flooding_threshold_up_str = prg_string_copy("15 30 45");
    Rtr_Interface_MPLS_Destroy(mpls);

    // A present but empty SRLG list (membership of all groups) goes the same way.
    RtrT_Interface_MPLS *all_groups = Rtr_Interface_MPLS_Create();
    all_groups->srlg_lptr = prg_list_create();
    Rtr_Interface_MPLS_Destroy(all_groups);

    RtrT_Interface_RSVP *rsvp = Rtr_Interface_RSVP_Create();
    rsvp->link_protection_ptr = Rtr_Interface_RSVP_Link_Protection_Create();
    rsvp->link_protection_ptr->path_lptr = prg_list_create();
    // Each hop owns its name, which makes this the deepest chain here: RSVP record, link
    // protection, path list, hop, string.
    for (const char *hop : {"10.1.1.1", "10.1.1.2"}) {
        RtrT_MPLS_Named_Path_Next_Hop *h = Rtr_MPLS_Named_Path_Next_Hop_Create();
        EXPECT_EQ(h->index, -1);
        h->next_hop_name = prg_string_copy(hop);
        prg_list_insert(rsvp->link_protection_ptr->path_lptr, h, -1);
    }
    rsvp->auth_ptr = Rtr_RSVP_Auth_Params_Create(0);
    rsvp->auth_ptr->key_chain = prg_string_copy("chain");
    rsvp->bw_constraint_lptr = prg_list_create();
    for (int i = 0; i < 2; ++i) {
        RtrT_RSVP_Bandwidth_Params *bw = Rtr_RSVP_Bandwidth_Params_Create();
        bw->value_str = prg_string_copy("100m");
        prg_list_insert(rsvp->bw_constraint_lptr, bw, -1);
    }
    // A single block with no field filled in; it only has to be released along with the record.
    rsvp->refresh_ptr = static_cast<RtrT_RSVP_Refresh_Message_Config *>(prg_mem_alloc(sizeof(RtrT_RSVP_Refresh_Message_Config)));
    Rtr_Interface_RSVP_Destroy(rsvp);
}

// The interface owns these four records, in contrast to its layer-2 mappings, which its destroy
// leaves alone. They must not be destroyed separately once attached.
TEST_F(MplsIntfTest, InterfaceDestroyReleasesItsMplsFamilyRecords) {
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    intf->mpls_ptr = Rtr_Interface_MPLS_Create();
    intf->mpls_ptr->resource_class_lptr = prg_list_create();
    prg_list_strings_append(intf->mpls_ptr->resource_class_lptr, "red", nullptr);
    // Left as created, so the interface destroy also meets a record with nothing attached to it.
    intf->rsvp_ptr = Rtr_Interface_RSVP_Create();
    intf->ldp_ptr = Rtr_Interface_LDP_Create();
    intf->ldp_ptr->transport_address_str = prg_string_copy("10.0.0.1");
    intf->bgp_vpls_ptr = Rtr_Interface_BGP_VPLS_Create();
    intf->bgp_vpls_ptr->site_name_str = prg_string_copy("site");
    Rtr_Interface_Destroy(intf);
}
