/* The MPLS, TE, LDP and RSVP records: values at creation and per vendor profile, lookups with
 * their reordering, the TE flooding merges and removes, Juniper path inheritance, and release
 * of everything they own (pools and general allocations back at zero). */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_mpls_intf.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "mpls/rtr_rsvp_instance.h"
#include "support/list_append.h"
#include "support/pool_balance.h"

namespace {

using test_support::list_append;

// Builds MPLS, TE, LDP and RSVP records through their create functions, links them into owners
// with list_append, and checks field values, list order and pointer identity. Ownership runs
// through the whole set: a record appended or assigned to an owner goes with that owner's destroy,
// while a record taken off a list is destroyed by the test itself. Each test therefore releases
// what it built before it ends, so that the pool balance can come out even. The default values are
// loaded in the set-up, ahead of the first create call. Where a lookup reorders a list, the later
// steps of the test depend on the new order.
class MplsRecordsTest : public PoolBalanceTest {
protected:
    // An override hides the base set-up from the test runner, so the base version has to be called
    // here by hand.
    void SetUp() override {
        PoolBalanceTest::SetUp();
        rdv_default_values_init(); // as the import run does before any record is made
    }
};

// The list holds untyped pointers, so T must be the type that was appended; nothing checks the
// cast. The element still belongs to the list. Indexes start at zero.
template <typename T>
T *at(const PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

RtrT_Address_Value addr(const char *dotted) {
    unsigned a, b, c, d;
    std::sscanf(dotted, "%u.%u.%u.%u", &a, &b, &c, &d);
    return (a << 24) | (b << 16) | (c << 8) | d;
}

// The first half shows that the profile number changes none of the checked values; the second half
// fills one instance and leaves its release to a single destroy.
TEST_F(MplsRecordsTest, FreshInstanceIsTheSameForEveryProfileAndReleasesAllItOwns) {
    for (int profile = 0; profile <= 5; ++profile) {
        RtrT_MPLS_Instance *m = Rtr_MPLS_Instance_Create(profile);
        EXPECT_EQ(m->retry_timer, 120);
        // Exact comparison of reals works here because whole numbers of this size have an exact
        // double form.
        EXPECT_EQ(m->reoptimization_time, 3600.0);
        EXPECT_EQ(m->cleanup_delay, 20.0);
        EXPECT_EQ(m->installation_delay, 20.0);
        EXPECT_EQ(m->srlg_exclude_mode, 2);
        EXPECT_EQ(m->revert_timer, -1);
        // A list member starts as a null pointer, not as an empty list. That is why list_append is
        // given the address of the member: the first append has to put a list there.
        EXPECT_EQ(m->lsps, nullptr);
        EXPECT_EQ(m->te_router_id_intf, nullptr);
        Rtr_MPLS_Instance_Destroy(m);
    }
    /* Every owned member filled once: the destroy releases them all. */
    RtrT_MPLS_Instance *m = Rtr_MPLS_Instance_Create(0);
    RtrT_MPLS_Resource_Class *rc = Rtr_MPLS_Resource_Class_Create();
    Rtr_MPLS_Resource_Class_Name_Set(rc, "gold");
    list_append(&m->resource_classes, rc);
    // The hop goes into the path and the path into the instance, so the destroy has to go down two
    // levels to reach the hop's name.
    RtrT_MPLS_Named_Path *path = Rtr_MPLS_Named_Path_Create();
    Rtr_MPLS_Named_Path_Path_Name_Set(path, "via-p1");
    RtrT_MPLS_Named_Path_Next_Hop *hop = Rtr_MPLS_Named_Path_Next_Hop_Create();
    Rtr_MPLS_Named_Path_Next_Hop_Name_Set(hop, "10.0.0.1");
    list_append(&path->next_hops, hop);
    list_append(&m->named_paths, path);
    m->ldp_instance = Rtr_LDP_Instance_Create(0);
    m->te_flooding = Rtr_MPLS_TE_Flooding_Create();
    // Adds a flooding entry for process "1" and area 0, with no tag and with -1 for the metric, so
    // the release also covers an entry with an area list of its own.
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, "1", 0, nullptr, -1);
    m->dste_params = Rtr_MPLS_DSTE_Param_Create();
    list_append(&m->dste_params->te_classes, Rtr_MPLS_TE_Class_Create(1, 1, 7));
    list_append(&m->auto_policing, Rtr_MPLS_Auto_Policing_Create(0, 0));
    list_append(&m->class_based_bw, rtr_class_bw_create(1, 100.0));
    m->te_auto_bw = Rtr_MPLS_TE_Auto_BW_Create();
    m->cspf_params = Rtr_MPLS_CSPF_Parameters_Create();
    m->te_router_id_intf = prg_string_copy("Loopback0");
    // The elements of this list are bare string copies, not records, so they are released as
    // strings along with the list.
    list_append(&m->te_router_secondary_ids, prg_string_copy("10.9.9.9"));
    Rtr_MPLS_Instance_Destroy(m);
}

// An LSP marked as handed over is passed by when its instance is destroyed, while its unmarked
// neighbour in the same list is released.
TEST_F(MplsRecordsTest, HandedOverLspOutlivesItsInstance) {
    RtrT_MPLS_Instance *m = Rtr_MPLS_Instance_Create(3);
    RtrT_MPLS_LSP *kept = Rtr_MPLS_LSP_Create();
    // The mark must be set before the instance is destroyed; from then on the test owns this LSP
    // and has to destroy it itself.
    kept->handed_over = 1;
    list_append(&m->lsps, Rtr_MPLS_LSP_Create());
    list_append(&m->lsps, kept);
    Rtr_MPLS_Instance_Destroy(m);
    // Setting a name writes to the record after its instance is gone, which shows that the record
    // is still usable and not merely that the pointer is non-null.
    Rtr_MPLS_LSP_Name_Set(kept, "still-alive");
    EXPECT_STREQ(kept->name, "still-alive");
    Rtr_MPLS_LSP_Destroy(kept);
}

// Covers when a setter keeps or replaces its text, what a new record holds, and how one LSP
// releases the sub-records hung on it.
TEST_F(MplsRecordsTest, SubRecordDefaultsAndSetters) {
    RtrT_MPLS_Resource_Class *rc = Rtr_MPLS_Resource_Class_Create();
    Rtr_MPLS_Resource_Class_Name_Set(rc, "red");
    // The buffer address is kept because comparing texts could not tell a kept buffer from a new
    // one with the same content.
    char *first = rc->name;
    Rtr_MPLS_Resource_Class_Name_Set(rc, "red");
    EXPECT_EQ(rc->name, first) << "an equal text keeps its buffer";
    // The comparison is case-sensitive for this setter, so "RED" replaces "red".
    Rtr_MPLS_Resource_Class_Name_Set(rc, "RED");
    EXPECT_STREQ(rc->name, "RED");
    Rtr_MPLS_Resource_Class_Destroy(rc);

    RtrT_MPLS_TE_Auto_BW *cisco = Rtr_MPLS_TE_Auto_BW_Create(), *juniper = Rtr_MPLS_TE_Auto_BW_Create();
    // The two vendor defaults agree on the sampling interval of 300 and differ in whether the
    // feature starts enabled.
    Rtr_MPLS_TE_Auto_BW_Cisco_Defaults_Set(cisco);
    Rtr_MPLS_TE_Auto_BW_Juniper_Defaults_Set(juniper);
    EXPECT_EQ(cisco->enabled, 1);
    EXPECT_EQ(juniper->enabled, 0);
    EXPECT_EQ(cisco->sampling_interval, 300);
    EXPECT_EQ(juniper->sampling_interval, 300);
    Rtr_MPLS_TE_Auto_BW_Destroy(cisco);
    Rtr_MPLS_TE_Auto_BW_Destroy(juniper);
    // Both of these calls must accept a null record and do nothing with it.
    Rtr_MPLS_TE_Auto_BW_Cisco_Defaults_Set(nullptr);
    Rtr_MPLS_DSTE_Param_Destroy(nullptr);
    // Here the record is destroyed with its class list never filled.
    Rtr_MPLS_DSTE_Param_Destroy(Rtr_MPLS_DSTE_Param_Create());

    RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
    // Unlike the lists of the instance, the path list exists from creation and is merely empty.
    // The assertion stops the test before the size is read through a null pointer.
    ASSERT_NE(lsp->paths, nullptr);
    EXPECT_EQ(prg_list_size(lsp->paths), 0);
    // In this record -1 stands for a value that nobody has configured, which keeps it apart from a
    // configured 0.
    EXPECT_EQ(lsp->protection_scheme, -1);
    EXPECT_EQ(lsp->many_to_one_scheme, -1);
    EXPECT_EQ(lsp->revert_timer, -1);
    EXPECT_EQ(lsp->load_share, -1);
    EXPECT_EQ(lsp->object_id, -1);
    EXPECT_EQ(lsp->retry_timer, -1.0) << "no retry timer configured";
    EXPECT_EQ(lsp->retry_attempts, -1) << "no number of attempts configured";
    EXPECT_EQ(lsp->spare_flag, 1);
    Rtr_MPLS_LSP_Src_Intf_Name_Set(lsp, "Loopback0");
    char *src = lsp->src_intf_name;
    // The setter sees "LOOPBACK0" as equal to the stored "Loopback0", so both the old buffer and
    // the old spelling stay.
    Rtr_MPLS_LSP_Src_Intf_Name_Set(lsp, "LOOPBACK0");
    EXPECT_EQ(lsp->src_intf_name, src) << "source interface compares ignoring case";
    Rtr_MPLS_LSP_Name_Set(lsp, "t1");
    Rtr_MPLS_LSP_Name_Set(lsp, "T1");
    EXPECT_STREQ(lsp->name, "T1") << "the LSP name compares exactly";

    RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *detour = Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create();
    // These defaults limit the detour to 6 hops and turn on both class string flags, but leave the
    // class lists to the caller; the string appended below makes the first one.
    Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Juniper_Defaults_Set(detour);
    EXPECT_EQ(detour->hop_limit, 6);
    EXPECT_EQ(detour->resource_class_type, 1);
    EXPECT_EQ(detour->use_class_string_a, 1);
    EXPECT_EQ(detour->use_class_string_b, 1);
    list_append(&detour->resource_classes_a, prg_string_copy("red"));
    // From here the LSP owns the detour record and the string in its class list, so neither is
    // destroyed separately.
    lsp->detour_params = detour;
    lsp->backup_bw = Rtr_MPLS_LSP_Backup_BW_Create();
    EXPECT_EQ(lsp->backup_bw->subpool_backup_bw, -1);
    lsp->policing = Rtr_MPLS_LSP_Policing_Create();
    EXPECT_EQ(lsp->policing->auto_policing, 1);
    RtrT_LSP_Route_Data *route = Rtr_MPLS_LSP_Operational_Route_Data_Create();
    route->ip_address = prg_string_copy("10.1.1.1");
    list_append(&lsp->operational_routes, route);
    // A null element is put in on purpose: the destroy has to step over it and still release the
    // rest.
    list_append(&lsp->operational_routes, nullptr);
    list_append(&lsp->fec_prefixes, Rtr_Address_Create());
    Rtr_MPLS_LSP_Destroy(lsp);
}

// A successful lookup moves its element to the end of the list, so repeated lookups and the
// removals that take no key depend on what was looked up before.
TEST_F(MplsRecordsTest, LookupsMoveTheirHitToTheTail) {
    RtrT_MPLS_Instance *m = Rtr_MPLS_Instance_Create(0);
    // The list type is spelled out because it cannot be deduced from string literals mixed with
    // nullptr.
    for (const char *name : std::initializer_list<const char *>{"alpha", "beta", nullptr}) {
        RtrT_MPLS_Named_Path *p = Rtr_MPLS_Named_Path_Create();
        if (name) Rtr_MPLS_Named_Path_Path_Name_Set(p, name);
        list_append(&m->named_paths, p);
    }
    // The name matches ignoring case. The order alpha, beta, nameless becomes beta, nameless,
    // alpha, so the hit is found at index 2.
    RtrT_MPLS_Named_Path *hit = Rtr_MPLS_Named_Path_By_Label_Access(m, "ALPHA");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(at<RtrT_MPLS_Named_Path>(m->named_paths, 2), hit);
    EXPECT_EQ(Rtr_MPLS_Named_Path_By_Label_Access(m, nullptr), nullptr) << "a NULL name finds not even a nameless path";

    for (const char *name : std::initializer_list<const char *>{"10.0.0.1", nullptr, "10.0.0.3"}) {
        RtrT_MPLS_Named_Path_Next_Hop *h = Rtr_MPLS_Named_Path_Next_Hop_Create();
        if (name) Rtr_MPLS_Named_Path_Next_Hop_Name_Set(h, name);
        list_append(&hit->next_hops, h);
    }
    // For hops a null name does match a hop without a name, the opposite of the path lookup above.
    // The nameless hop moves from the middle to the end.
    RtrT_MPLS_Named_Path_Next_Hop *nameless = Rtr_MPLS_Named_Path_Next_Hop_Access(hit, nullptr);
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->next_hop_name, nullptr);
    EXPECT_EQ(at<RtrT_MPLS_Named_Path_Next_Hop>(hit->next_hops, 2), nameless);
    // The call takes no key, and the count drops from three to two. The nameless pointer is not
    // used after this.
    Rtr_MPLS_Named_Path_Next_Hop_Curr_Remove(hit);
    EXPECT_EQ(prg_list_size(hit->next_hops), 2);
    // This too takes no key; three paths become two, and hit is not used any more.
    Rtr_MPLS_Named_Path_Curr_Remove_Destroy(m);
    EXPECT_EQ(prg_list_size(m->named_paths), 2);

    RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
    RtrT_MPLS_LSP_Path *first = Rtr_MPLS_LSP_Path_Create(), *second = Rtr_MPLS_LSP_Path_Create();
    first->priority = second->priority = 1;
    list_append(&lsp->paths, first);
    list_append(&lsp->paths, second);
    // Both paths have priority 1. The first lookup returns first and moves it behind second, so
    // the same lookup then returns second; callers can step through equal priorities this way.
    EXPECT_EQ(Rtr_MPLS_LSP_Path_By_Priority_Access(lsp, 1), first);
    EXPECT_EQ(Rtr_MPLS_LSP_Path_By_Priority_Access(lsp, 1), second);
    EXPECT_EQ(Rtr_MPLS_LSP_Path_By_Priority_Access(lsp, 9), nullptr);
    // One of the two paths leaves the LSP here, and the destroy of the LSP takes care of the one
    // that remains.
    Rtr_MPLS_LSP_Path_Curr_Remove(lsp);
    EXPECT_EQ(prg_list_size(lsp->paths), 1);
    Rtr_MPLS_LSP_Destroy(lsp);
    Rtr_MPLS_Instance_Destroy(m);
}

// Removal by tag detaches the LSP without releasing it, and returns null when there is nothing to
// remove.
TEST_F(MplsRecordsTest, LspByTagRemoveLeavesTheLspToTheCaller) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    EXPECT_EQ(Rtr_MPLS_LSP_By_Tag_Remove(d, "t"), nullptr);
    // The getter makes the instance when the description has none, so the result can be used at
    // once. The removal above ran before that and found no LSP.
    RtrT_MPLS_Instance *m = Rtr_Description_MPLS_Instance_Get(d);
    RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
    Rtr_MPLS_LSP_Tag_Set(lsp, "Tag-A");
    list_append(&m->lsps, lsp);
    // Tags compare ignoring case, so "tag-a" finds "Tag-A".
    EXPECT_EQ(Rtr_MPLS_LSP_By_Tag_Remove(d, "tag-a"), lsp);
    EXPECT_EQ(prg_list_size(m->lsps), 0);
    // The description goes first and the LSP after it, which works just because the removal has
    // taken the LSP out of the instance's list.
    Rtr_Description_Destroy(d);
    Rtr_MPLS_LSP_Destroy(lsp);

    RtrT_Interface_MPLS *intf = Rtr_Interface_MPLS_Create();
    Rtr_MPLS_Intf_Backup_LSP_Name_Set(intf, "bk1");
    // An exact repeat is dropped, while the next call with "BK1" counts as a new name because case
    // matters here: three calls leave two entries.
    Rtr_MPLS_Intf_Backup_LSP_Name_Set(intf, "bk1");
    Rtr_MPLS_Intf_Backup_LSP_Name_Set(intf, "BK1");
    EXPECT_EQ(prg_list_size(intf->bypass_tunnel_lptr), 2);
    Rtr_Interface_MPLS_Destroy(intf);
}

// Shows the neutral, Cisco and Juniper starting values, then how a path takes over from its LSP
// what it has not set itself.
TEST_F(MplsRecordsTest, TeParametersDefaultsAndJuniperInheritance) {
    RtrT_MPLS_TE_Params *fresh = Rtr_MPLS_TE_Parameters_Create();
    EXPECT_EQ(fresh->bandwidth_pool, 1);
    EXPECT_EQ(fresh->hop_limit, -1);
    EXPECT_EQ(fresh->class_of_service, -1);
    EXPECT_EQ(fresh->resource_classes_a, nullptr);
    // Fills both class lists, which were null until now, with one string each.
    Rtr_MPLS_TE_Parameters_Cisco_Defaults_Set(fresh);
    EXPECT_STREQ(at<char>(fresh->resource_classes_a, 0), "0x00000000");
    EXPECT_STREQ(at<char>(fresh->resource_classes_b, 0), "0x0000FFFF");
    EXPECT_EQ(fresh->resource_class_type, 3);
    EXPECT_EQ(fresh->cspf_metric, 1);
    Rtr_MPLS_TE_Parameters_Destroy(fresh);

    RtrT_MPLS_TE_Params *lsp_te = Rtr_MPLS_TE_Parameters_Create();
    lsp_te->holding_priority = 3;
    lsp_te->preference = 9;
    lsp_te->cspf_disabled = 1;
    list_append(&lsp_te->resource_classes_a, prg_string_copy("red"));
    list_append(&lsp_te->resource_classes_b, prg_string_copy("blue"));
    list_append(&lsp_te->class_based_bw, rtr_class_bw_create(0, 10.0));
    RtrT_MPLS_TE_Params *path_te = Rtr_MPLS_TE_Parameters_Create();
    // The path has to carry the Juniper defaults before the merge, since the merge tells an unset
    // value from a configured one by comparing it with them.
    Rtr_MPLS_TE_Parameters_Juniper_Defaults_Set(path_te);
    path_te->setup_priority = 6;
    list_append(&path_te->resource_classes_a, prg_string_copy("own"));
    // Values flow from the LSP to the path only. Holding priority 0 gives way to 3, and preference
    // becomes 9, but the path's own setup priority 6 stays and cspf_disabled is not passed on.
    Rtr_MPLS_TE_Parameters_Juniper_LSP_To_Path_Apply(lsp_te, path_te);
    EXPECT_EQ(path_te->holding_priority, 3) << "holding priority 0 is the Juniper default";
    EXPECT_EQ(path_te->setup_priority, 6);
    EXPECT_EQ(path_te->preference, 9);
    EXPECT_EQ(path_te->cspf_disabled, 0);
    // A list the path already has is kept whole: "own" is not joined by the LSP's "red". The
    // second list was missing on the path, so it is inherited.
    EXPECT_STREQ(at<char>(path_te->resource_classes_a, 0), "own");
    /* The path owns copies of what it inherits (it once shared the LSP's lists and leaked the
     * containers); the path and the LSP each release their own, and the pools balance. */
    EXPECT_STREQ(at<char>(path_te->resource_classes_b, 0), "blue");
    // Equal text at different addresses proves a copy; a shared string would be released twice
    // once both owners are destroyed.
    EXPECT_NE(at<char>(path_te->resource_classes_b, 0), at<char>(lsp_te->resource_classes_b, 0));
    ASSERT_NE(path_te->class_based_bw, nullptr);
    EXPECT_NE(path_te->class_based_bw, lsp_te->class_based_bw);
    EXPECT_EQ(at<RtrT_Class_Based_BW>(path_te->class_based_bw, 0)->bandwidth, 10.0);
    RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
    // Both parameter records now belong to the LSP, one directly and one through its path, so the
    // single destroy below releases them.
    lsp->te_params = lsp_te;
    RtrT_MPLS_LSP_Path *path = Rtr_MPLS_LSP_Path_Create();
    path->te_params = path_te;
    list_append(&lsp->paths, path);
    /* A path given the Cisco defaults owns their two lists as well. */
    RtrT_MPLS_LSP_Path *cisco = Rtr_MPLS_LSP_Path_Create();
    cisco->te_params = Rtr_MPLS_TE_Parameters_Create();
    Rtr_MPLS_TE_Parameters_Cisco_Defaults_Set(cisco->te_params);
    list_append(&lsp->paths, cisco);
    Rtr_MPLS_LSP_Destroy(lsp);

    RtrT_MPLS_LSP_TE_Auto_BW *bw = RtrT_MPLS_LSP_TE_Auto_BW_Create();
    EXPECT_EQ(bw->mode, 0);
    EXPECT_EQ(bw->adjustment_interval, 86400);
    // A bandwidth or threshold of -1.0 means that none is configured.
    EXPECT_EQ(bw->min_bw, -1.0);
    EXPECT_EQ(bw->adjustment_threshold, -1.0);
    RtrT_MPLS_LSP_TE_Auto_BW_Destroy(bw);
}

// Entries without a tag gather areas under one process, while a tagged entry keeps a single area
// and takes a new metric when it is added again.
TEST_F(MplsRecordsTest, OspfFloodingMergesAreasAndTagsIntoEntries) {
    RtrT_MPLS_TE_Flooding_Info *f = Rtr_MPLS_TE_Flooding_Create();
    for (const char *area : {"0.0.0.0", "0.0.0.1", "0.0.0.0"})
        Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(f, "1", addr(area), nullptr, -1);
    ASSERT_EQ(prg_list_size(f->ospf_entries), 1);
    // The pointer is kept so that the same entry can be recognised after the list has been
    // reordered.
    auto *e = at<RtrT_MPLS_TE_OSPF_Flooding_Info>(f->ospf_entries, 0);
    ASSERT_EQ(prg_list_size(e->areas), 2);
    EXPECT_EQ(*at<RtrT_Address_Value>(e->areas, 1), addr("0.0.0.1"));

    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(f, "1", 0, "T", 10);
    // Process, tag and area all match the previous add, so the metric 10 is overwritten with 20
    // and no entry is added.
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(f, "1", 0, "T", 20);
    ASSERT_EQ(prg_list_size(f->ospf_entries), 2);
    EXPECT_EQ(at<RtrT_MPLS_TE_OSPF_Flooding_Info>(f->ospf_entries, 1)->lsp_flooding->metric, 20);
    // The tag is the same but the area differs, so this becomes a third entry instead of a second
    // area on the tagged one.
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(f, "1", addr("0.0.0.1"), "T", 5);
    EXPECT_EQ(prg_list_size(f->ospf_entries), 3);
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(f, nullptr, 0, nullptr, -1);
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(f, nullptr, 0, nullptr, -1);
    EXPECT_EQ(prg_list_size(f->ospf_entries), 5) << "an absent process never matches";

    /* Removing an area the entry lacks moves it to the end; removing the last area destroys it. */
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Remove_Destroy(f, "1", addr("0.0.0.9"));
    EXPECT_EQ(at<RtrT_MPLS_TE_OSPF_Flooding_Info>(f->ospf_entries, 4), e);
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Remove_Destroy(f, "1", addr("0.0.0.0"));
    // The entry loses area 0 in the call before and its last area here, so five entries become
    // four and e must not be read from now on.
    Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Remove_Destroy(f, "1", addr("0.0.0.1"));
    EXPECT_EQ(prg_list_size(f->ospf_entries), 4);

    // Two entries carry the tag "T", and the one for area 0 is picked, recognisable by its metric
    // 20. The tag matches ignoring case, and the caller becomes the owner of the result.
    RtrT_MPLS_TE_OSPF_Flooding_Info *taken = Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_By_PID_LSP_Remove(f, "1", "t");
    ASSERT_NE(taken, nullptr) << "the entry whose single area is 0";
    EXPECT_EQ(taken->lsp_flooding->metric, 20);
    Rtr_MPLS_TE_OSPF_Flooding_Destroy(taken);
    Rtr_MPLS_TE_Flooding_Destroy(f);
}

// Two single levels are merged into one combined level on add and split again on removal.
TEST_F(MplsRecordsTest, IsisFloodingMergesLevels) {
    RtrT_MPLS_TE_Flooding_Info *f = Rtr_MPLS_TE_Flooding_Create();
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(f, nullptr, 0, nullptr, -1);
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(f, nullptr, 1, nullptr, -1);
    ASSERT_EQ(prg_list_size(f->isis_entries), 1) << "absent processes match each other";
    auto *e = at<RtrT_MPLS_TE_ISIS_Flooding_Info>(f->isis_entries, 0);
    // Levels 0 and 1 are the single ones, and having both is stored as 2. Taking 0 away below
    // leaves 1, and taking 1 away leaves nothing, which drops the entry.
    EXPECT_EQ(e->isis_level, 2);
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Remove_Destroy(f, nullptr, 0);
    EXPECT_EQ(e->isis_level, 1);
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Remove_Destroy(f, nullptr, 1);
    EXPECT_EQ(prg_list_size(f->isis_entries), 0);

    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(f, "core", -2, nullptr, -1);
    // An entry added with level -2 is stored with -1. Removing level 1 from it drops the whole
    // entry, as there is no other level to keep.
    EXPECT_EQ(at<RtrT_MPLS_TE_ISIS_Flooding_Info>(f->isis_entries, 0)->isis_level, -1);
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Remove_Destroy(f, "core", 1);
    EXPECT_EQ(prg_list_size(f->isis_entries), 0);
    // Left in place so that the final destroy also has a tagged entry to release.
    Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(f, "core", 0, "T", 7);
    Rtr_MPLS_TE_Flooding_Destroy(f);
}

// Compares the profiles in a table, then fills the LDP and RSVP records with nested members and
// null list elements before releasing them.
TEST_F(MplsRecordsTest, LdpAndRsvpDefaultsFollowTheProfile) {
    struct Row {
        int profile;
        double initial, maximum;
        int32_t graceful, reconnect, holdtime, max_intf, protection, dscp;
    };
    // Profile 4 is the one row with values for restart, interfaces, protection and DSCP, and
    // profile 5 the one row without backoff delays; -1 means unset.
    const Row rows[] = {{0, 15.0, 120.0, -1, -1, -1, -1, -1, -1},
                        {3, 15.0, 120.0, -1, -1, -1, -1, -1, -1},
                        {4, 15.0, 120.0, 0, 120, 180, 100, 0, 48},
                        {5, -1.0, -1.0, -1, -1, -1, -1, -1, -1}};
    for (const Row &r : rows) {
        RtrT_MPLS_LDP_Instance *ldp = Rtr_LDP_Instance_Create(r.profile);
        // Adds the profile number to failure messages for the rest of this pass, since the same
        // checks run for each row.
        SCOPED_TRACE(r.profile);
        EXPECT_EQ(ldp->backoff_initial_delay, r.initial);
        EXPECT_EQ(ldp->backoff_maximum_delay, r.maximum);
        EXPECT_EQ(ldp->graceful_restart, r.graceful);
        EXPECT_EQ(ldp->reconnect_timeout, r.reconnect);
        EXPECT_EQ(ldp->forwarding_state_holdtime, r.holdtime);
        EXPECT_EQ(ldp->igp_sync_delay, -1);
        EXPECT_EQ(ldp->maximum_interfaces, r.max_intf);
        EXPECT_EQ(ldp->session_protection, r.protection);
        EXPECT_EQ(ldp->session_protection_duration, -1);
        EXPECT_EQ(ldp->signalling_dscp, r.dscp);
        EXPECT_EQ(prg_list_size(ldp->import_policies), 0);
        // The policy list exists though it is empty, whereas the neighbour list stays null until
        // the first append.
        EXPECT_NE(ldp->import_policies, nullptr);
        EXPECT_EQ(ldp->neighbor_configs, nullptr);
        /* timers are unset until a file configures them */
        EXPECT_EQ(ldp->keepalive_interval, -1.0);
        EXPECT_EQ(ldp->hold_time, -1.0);
        EXPECT_EQ(ldp->link_hello_interval, -1.0);
        EXPECT_EQ(ldp->link_hello_hold_time, -1.0);
        Rtr_LDP_Instance_Destroy(ldp);
    }
    RtrT_MPLS_LDP_Instance *ldp = Rtr_LDP_Instance_Create(0);
    RtrT_MPLS_LDP_Neighbor_Configs *n = Rtr_MPLS_LDP_Neighbor_Configs_Create();
    EXPECT_EQ(n->password_type, -1);
    EXPECT_EQ(n->targeted_hellos, -1);
    n->neighbor = prg_string_copy("10.0.0.2");
    list_append(&ldp->neighbor_configs, n);
    list_append(&ldp->neighbor_configs, nullptr);
    ldp->targeted_hello = Rtr_LDP_Targeted_Hello_Parameters_Create();
    EXPECT_EQ(ldp->targeted_hello->interval, -1.0);
    EXPECT_EQ(ldp->targeted_hello->hold_time, -1.0);
    ldp->targeted_hello->receive_filter = prg_string_copy("f");
    ldp->label_configs = Rtr_MPLS_LDP_Label_Configs_Create();
    RtrT_MPLS_LDP_Label_Advertise_Configs *adv = Rtr_MPLS_LDP_Label_Advertise_Configs_Create();
    EXPECT_EQ(adv->status, -1);
    adv->interface = prg_string_copy("Gi0/0");
    list_append(&ldp->label_configs->advertise, adv);
    list_append(&ldp->label_configs->advertise, nullptr);
    // This list holds plain strings, while the advertise, explicit null and accept lists hold
    // records; the destroy has to treat them differently.
    list_append(&ldp->label_configs->allocate, prg_string_copy("host-routes"));
    list_append(&ldp->label_configs->explicit_null, Rtr_MPLS_LDP_Label_Exp_Null_Configs_Create());
    list_append(&ldp->label_configs->accept, Rtr_MPLS_LDP_Label_Accepts_Configs_Create());
    list_append(&ldp->import_policies, prg_string_copy("p1"));
    Rtr_LDP_Instance_Destroy(ldp);
    Rtr_LDP_Instance_Destroy(nullptr);

    RtrT_Router_Desc *d = Rtr_Description_Create();
    RtrT_RSVP_Instance *rsvp = Rtr_RSVP_instance_get(d);
    // The first call makes the instance and the second returns the same one, so values set through
    // either pointer are shared.
    EXPECT_EQ(Rtr_RSVP_instance_get(d), rsvp);
    EXPECT_EQ(rsvp->lifetime_multiplier, 3);
    EXPECT_EQ(rsvp->refresh_interval, 30.0);
    EXPECT_EQ(rsvp->preemption, 0);
    EXPECT_EQ(rsvp->default_deny_action, -1);
    rsvp->graceful_restart = Rtr_RSVP_Graceful_Restart_Params_Create(4);
    EXPECT_EQ(rsvp->graceful_restart->restart_time, 120);
    EXPECT_EQ(rsvp->graceful_restart->interface_based, -1);
    EXPECT_EQ(rsvp->graceful_restart->refresh_interval, 5000);
    EXPECT_EQ(rsvp->graceful_restart->refresh_misses, 3);
    rsvp->auth_params = Rtr_RSVP_Auth_Params_Create(4);
    EXPECT_EQ(rsvp->auth_params->life_time, 1800);
    RtrT_RSVP_Neighbor *nb = Rtr_RSVP_Neighbor_Create();
    nb->address = prg_string_copy("10.0.0.9");
    nb->auth_params = Rtr_RSVP_Auth_Params_Create(0);
    nb->auth_params->key_chain = prg_string_copy("kc");
    // The null comes first so that the release has to go on past it to reach the real neighbour
    // with its nested key chain.
    list_append(&rsvp->neighbors, nullptr);
    list_append(&rsvp->neighbors, nb);
    rsvp->prefix_filter_acl = prg_string_copy("acl");
    // The description owns the RSVP instance, and through it the restart, authentication and
    // neighbour records.
    Rtr_Description_Destroy(d);
}

} // namespace
