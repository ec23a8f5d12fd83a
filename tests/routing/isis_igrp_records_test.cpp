/* IS-IS and IGRP records: vendor-dependent creation values, the tag lookup that unlinks, the
 * process-tag setter, the lookups over summaries, NETs and per-prefix distances, and release. */
#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "igp_fixture.h"
#include "routing/rtr_igp_records.h"

namespace {

using IsisRecords = IgpRecordsTest;

RtrT_ISIS_Instance *tagged(const char *tag) {
    RtrT_ISIS_Instance *in = Rtr_ISIS_Instance_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    Rtr_ISIS_Instance_Process_ID_Set(in, tag);
    return in;
}

RtrT_ISIS_Summary_Address *summary(const char *addr, const char *mask) {
    auto *s = static_cast<RtrT_ISIS_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_ISIS_Summary_Address)));
    *s = {};
    s->address = Rtr_Address_String_To_Value(addr);
    s->mask = Rtr_Address_String_To_Value(mask);
    return s;
}

} // namespace

TEST_F(IsisRecords, CreationValuesFollowTheProfile) {
    rdv_default_values_init();
    struct Case {
        const char *name;
        RtrT_Default_Values_Vendor_Os_Type os;
        int32_t max_paths, hostname, nsf_timer, nsf_expires, nsf_lifetime, adjacency, ispf, originate;
        double lifetime, refresh;
    } cases[] = {
        {"Cisco IOS", RTRC_DEFAULT_VALUES_CISCO_IOS, -1, -1, -1, -1, -1, -1, -1, -1, 1200.0, 900.0},
        {"Cisco IOS XR", RTRC_DEFAULT_VALUES_CISCO_IOS_XR, 8, 1, 10, 3, 60, 1, 0, 0, 1200.0, 900.0},
        {"no vendor", RTRC_DEFAULT_VALUES_NONE, -1, -1, -1, -1, -1, -1, -1, -1, -1.0, -1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_ISIS_Instance *in = Rtr_ISIS_Instance_Create(c.os);
        EXPECT_EQ(in->is_type, 0); /* level-1 */
        EXPECT_EQ(in->maximum_paths, c.max_paths);
        EXPECT_EQ(in->dynamic_hostname, c.hostname);
        EXPECT_EQ(in->nsf_type, -1);
        EXPECT_EQ(in->nsf_interface_timer, c.nsf_timer);
        EXPECT_EQ(in->nsf_interface_expires, c.nsf_expires);
        EXPECT_EQ(in->nsf_lifetime, c.nsf_lifetime);
        EXPECT_EQ(in->lsp_max_lifetime_level_1, c.lifetime);
        EXPECT_EQ(in->lsp_max_lifetime_level_2, c.lifetime);
        EXPECT_EQ(in->lsp_refresh_interval_level_1, c.refresh);
        EXPECT_EQ(in->lsp_refresh_interval_level_2, c.refresh);
        EXPECT_EQ(in->overload_suppress, -1);
        EXPECT_EQ(in->level_1.password_str, nullptr);
        ASSERT_NE(in->spf_level_1, nullptr);
        ASSERT_NE(in->spf_level_2, nullptr);
        EXPECT_EQ(in->spf_level_1->minimum_interval, -1.0);
        EXPECT_EQ(in->spf_level_2->prefix_priority_tag, -1);
        EXPECT_NE(in->redistribution, nullptr);
        RtrT_ISIS_Address_Family *af = Rtr_ISIS_Address_Family_Create(c.os);
        EXPECT_EQ(af->afi, 1);
        EXPECT_EQ(af->safi, 2);
        EXPECT_EQ(af->adjacency_check, c.adjacency);
        EXPECT_EQ(af->ispf_level_1, c.ispf);
        EXPECT_EQ(af->ispf_level_2, c.ispf);
        EXPECT_EQ(af->propagation, -1);
        EXPECT_EQ(af->default_originate, c.originate);
        af->default_originate_policy = prg_string_copy("POL");
        prg_list_insert(in->address_families, af, PRGC_LISTPOS_TAIL);
        Rtr_ISIS_Instance_Destroy(in);
    }
    Rtr_ISIS_SPF_Calc_Params_Destroy(nullptr);
    Rtr_ISIS_Address_Family_Destroy(nullptr);
}

TEST_F(IsisRecords, DestroyReleasesEverythingTheInstanceHolds) {
    RtrT_ISIS_Instance *in = tagged("core");
    prg_list_insert(in->nets, prg_string_copy("49.0001.0000.0000.0001.00"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->summary_addresses, summary("10.0.0.0", "255.0.0.0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Create(), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->passive_interfaces, prg_string_copy("Lo0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->interfaces, prg_string_copy("Gi0/0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->route_policies_in, prg_string_copy("IN"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->route_policies_out, prg_string_copy("OUT"), PRGC_LISTPOS_TAIL);
    in->send_filter = prg_string_copy("s");
    in->receive_filter = prg_string_copy("r");
    in->area_password = prg_string_copy("a");
    in->domain_password = prg_string_copy("d");
    in->lsp_password_level_1 = prg_string_copy("l1");
    in->lsp_password_level_2 = prg_string_copy("l2");
    in->spf_level_1->prefix_priority_access_list = prg_string_copy("acl");
    in->redistribution_limit =
        static_cast<RtrT_ISIS_Redistribution_Limit *>(prg_mem_alloc(sizeof(RtrT_ISIS_Redistribution_Limit)));
    /* an address family with the texts it owns: its default route's policy and the access list
     * of its route propagation */
    RtrT_ISIS_Address_Family *af = Rtr_ISIS_Address_Family_Create(RTRC_DEFAULT_VALUES_NONE);
    af->default_originate_policy = prg_string_copy("ORIG");
    af->propagation_access_list = prg_string_copy("LEAK");
    prg_list_insert(in->address_families, af, PRGC_LISTPOS_TAIL);
    Rtr_ISIS_Instance_Destroy(in);
    Rtr_ISIS_Instance_Destroy(nullptr);
}

TEST_F(IsisRecords, TagLookupUnlinksAndProcessIdSetter) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    RtrT_ISIS_Instance *core = tagged("Core");
    RtrT_ISIS_Instance *none1 = tagged(nullptr);
    RtrT_ISIS_Instance *none2 = tagged("");
    for (RtrT_ISIS_Instance *in : {core, none1, none2}) prg_list_insert(d->isis_instance_lptr, in, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(none2->process_tag, nullptr) << "an empty text leaves no tag";

    EXPECT_EQ(Rtr_ISIS_Instance_By_Tag_Access_Remove(d, nullptr), none1) << "the first instance without a tag";
    EXPECT_EQ(prg_list_size(d->isis_instance_lptr), 2);
    EXPECT_EQ(Rtr_ISIS_Instance_By_Tag_Access_Remove(d, "CORE"), core) << "case is ignored";
    EXPECT_EQ(Rtr_ISIS_Instance_By_Tag_Access_Remove(d, "edge"), nullptr);
    EXPECT_EQ(Rtr_ISIS_Instance_By_Tag_Access_Remove(nullptr, "core"), nullptr);

    char *tag = core->process_tag;
    Rtr_ISIS_Instance_Process_ID_Set(core, "Core");
    EXPECT_EQ(core->process_tag, tag) << "an equal text keeps the same tag";
    Rtr_ISIS_Instance_Process_ID_Set(core, "");
    EXPECT_EQ(Rtr_ISIS_Instance_Process_ID_Get(core), nullptr);
    EXPECT_EQ(Rtr_ISIS_Instance_Process_ID_Get(nullptr), nullptr);

    Rtr_ISIS_Instance_Destroy(core);
    Rtr_ISIS_Instance_Destroy(none1);
    Rtr_ISIS_Instance_Curr_Remove(d); /* destroys none2 */
    EXPECT_EQ(prg_list_size(d->isis_instance_lptr), 0);
    Rtr_ISIS_Instance_Curr_Remove(d);
    Rtr_Description_Destroy(d);
}

TEST_F(IsisRecords, RedistributionGetCreatesOnce) {
    RtrT_ISIS_Instance *in = tagged("x");
    Rtr_Redistribution_Destroy(in->redistribution);
    in->redistribution = nullptr;
    RtrT_Redistribution *r = Rtr_ISIS_Instance_Redistribution_Get(in);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(in->redistribution, r);
    EXPECT_EQ(Rtr_ISIS_Instance_Redistribution_Get(in), r);
    Rtr_ISIS_Instance_Destroy(in);
}

TEST_F(IsisRecords, SummaryNetAndDistanceLookups) {
    RtrT_ISIS_Instance *in = tagged("x");
    RtrT_ISIS_Summary_Address *wide = summary("10.0.0.0", "255.0.0.0");
    RtrT_ISIS_Summary_Address *narrow = summary("10.0.0.0", "255.255.0.0");
    prg_list_insert(in->summary_addresses, wide, PRGC_LISTPOS_TAIL);
    prg_list_insert(in->summary_addresses, narrow, PRGC_LISTPOS_TAIL);
    const RtrT_Address_Value ten = Rtr_Address_String_To_Value("10.0.0.0");
    EXPECT_EQ(Rtr_ISIS_Instance_Summary_Address_Access(in, ten), wide) << "the first, whatever the mask";
    EXPECT_EQ(Rtr_ISIS_Instance_Summary_Address_Access_Core(in, ten, 0), wide);
    EXPECT_EQ(prg_list_size(in->summary_addresses), 2);
    EXPECT_EQ(Rtr_ISIS_Instance_Summary_Address_Remove(in, ten), wide);
    EXPECT_EQ(Rtr_ISIS_Instance_Summary_Address_Access(in, ten), narrow);
    Rtr_ISIS_Instance_Summary_Address_Destroy(wide);
    EXPECT_EQ(Rtr_ISIS_Instance_Summary_Address_Access(nullptr, ten), nullptr);

    prg_list_insert(in->nets, prg_string_copy("49.0001.AAAA.0000.0001.00"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->nets, prg_string_copy("49.0002.0000.0000.0001.00"), PRGC_LISTPOS_TAIL);
    char *net = Rtr_ISIS_Instance_Net_Access(in, "49.0001.aaaa.0000.0001.00");
    ASSERT_NE(net, nullptr);
    EXPECT_STREQ(net, "49.0001.AAAA.0000.0001.00");
    EXPECT_EQ(Rtr_ISIS_Instance_Net_Access(in, nullptr), nullptr);
    EXPECT_EQ(Rtr_ISIS_Instance_Net_Remove(in, "49.0001.AAAA.0000.0001.00"), net);
    EXPECT_EQ(prg_list_size(in->nets), 1);
    Rtr_ISIS_Instance_Net_Destroy(net);
    Rtr_ISIS_Instance_Net_Curr_Remove(in);
    EXPECT_EQ(prg_list_size(in->nets), 0);
    Rtr_ISIS_Instance_Net_Curr_Remove(in);
    Rtr_ISIS_Instance_Net_Destroy(nullptr);

    RtrT_Prefix_Admin_Weight *w1 = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    w1->address = ten;
    w1->wildcard = Rtr_Address_String_To_Value("0.255.255.255");
    RtrT_Prefix_Admin_Weight *w2 = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    w2->address = ten;
    w2->wildcard = Rtr_Address_String_To_Value("0.0.255.255");
    prg_list_insert(in->prefix_admin_weights, w1, PRGC_LISTPOS_TAIL);
    prg_list_insert(in->prefix_admin_weights, w2, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_ISIS_Instance_Admin_Weight_By_Address_Access(in, ten, w2->wildcard), w2) << "address and mask both";
    EXPECT_EQ(Rtr_ISIS_Instance_Admin_Weight_By_Address_Access(in, ten, 0), nullptr);
    EXPECT_EQ(Rtr_ISIS_Instance_Admin_Weight_By_Address_Remove(in, ten, w1->wildcard), w1);
    Rtr_Rtrcom_Prefix_Admin_Weight_Destroy(w1);
    Rtr_ISIS_Instance_Admin_Weight_Curr_Remove(in);
    EXPECT_EQ(prg_list_size(in->prefix_admin_weights), 0);
    Rtr_ISIS_Instance_Admin_Weight_Curr_Remove(nullptr);
    Rtr_ISIS_Instance_Destroy(in);
}

TEST_F(IsisRecords, IgrpInstanceCreationValuesAndRelease) {
    RtrT_IGRP_Instance *in = Rtr_IGRP_Instance_Create();
    EXPECT_EQ(in->as_number, 0);
    EXPECT_EQ(in->maximum_paths, -1);
    EXPECT_EQ(prg_list_size(in->networks), 0);
    EXPECT_EQ(prg_list_size(in->neighbors), 0);
    EXPECT_EQ(prg_list_size(in->passive_interfaces), 0);
    // The router's own values at creation, not zeros no file configured.
    EXPECT_EQ(in->k1, 1);
    EXPECT_EQ(in->k3, 1);
    for (int32_t k : {in->k2, in->k4, in->k5}) EXPECT_EQ(k, 0);
    EXPECT_EQ(in->variance, 1.0);
    EXPECT_EQ(in->update_interval, 90.0);
    EXPECT_EQ(in->invalid_interval, 270.0);
    EXPECT_EQ(in->holddown_interval, 280.0);
    EXPECT_EQ(in->flush_interval, 630.0);
    EXPECT_EQ(in->admin_weight, 100);
    EXPECT_EQ(in->default_metric.maximum_hops, 0);
    for (double v : {in->default_metric.bandwidth, in->default_metric.delay, in->default_metric.reliability,
                     in->default_metric.load, in->default_metric.mtu})
        EXPECT_EQ(v, -1.0);
    EXPECT_NE(in->redistribution, nullptr);
    prg_list_insert(in->networks, prg_string_copy("10.0.0.0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->neighbors, prg_string_copy("10.0.0.2"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->passive_interfaces, prg_string_copy("Gi0/1"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->reserved_lptr, prg_string_copy("x"), PRGC_LISTPOS_TAIL);
    RtrT_Prefix_Admin_Weight *w = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
    w->access_list_str = prg_string_copy("5");
    prg_list_insert(in->prefix_admin_weights, w, PRGC_LISTPOS_TAIL);
    in->send_filter = prg_string_copy("s");
    in->receive_filter = prg_string_copy("r");
    Rtr_IGRP_Instance_Destroy(in);
    Rtr_IGRP_Instance_Destroy(nullptr);
}
