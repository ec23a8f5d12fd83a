/* EIGRP records: creation values, router id and text setters, network/summary matching, the
 * summary move-to-end, offset-list replacement and complete release. */
#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "igp_fixture.h"
#include "routing/rtr_igp_records.h"

namespace {

using EigrpRecords = IgpRecordsTest;

// A null mask leaves mask_text null, which the lookup test needs for its absent-mask cases. The
// caller owns the result until it is inserted into an instance's list.
RtrT_EIGRP_Network *network(const char *addr, const char *mask) {
    RtrT_EIGRP_Network *n = Rtr_EIGRP_Network_Create();
    n->address = Rtr_Address_String_To_Value(addr);
    n->mask_text = mask ? prg_string_copy(mask) : nullptr;
    return n;
}

// The offset takes no part in matching, so tests give records with the same name and direction
// different offsets to tell the stored one from the key.
RtrT_EIGRP_Offset_List *offset_list(const char *acl, int32_t direction, int32_t offset) {
    RtrT_EIGRP_Offset_List *o = Rtr_EIGRP_Offset_List_Create();
    o->access_list = prg_string_copy(acl);
    o->direction = direction;
    o->offset = offset;
    return o;
}

} // namespace

TEST_F(EigrpRecords, NewInstanceCarriesItsDefaults) {
    RtrT_EIGRP_Instance *in = Rtr_EIGRP_Instance_Create();
    EXPECT_EQ(in->auto_summary, 1);
    EXPECT_EQ(in->variance, 1);
    EXPECT_EQ(in->default_internal_distance, 90);
    EXPECT_EQ(in->default_external_distance, 170);
    EXPECT_EQ(in->k1, 1);
    EXPECT_EQ(in->k2, 0);
    EXPECT_EQ(in->k3, 1);
    EXPECT_EQ(in->traffic_share, 1);
    EXPECT_EQ(in->active_time, -1);
    EXPECT_EQ(in->maximum_paths, 4);
    EXPECT_EQ(in->maximum_hops, 100);
    EXPECT_EQ(in->afi, 1);
    EXPECT_EQ(in->safi, 2);
    EXPECT_EQ(in->default_metric.bandwidth, -1.0);
    EXPECT_EQ(in->default_metric.mtu, -1.0);
    EXPECT_EQ(in->redistribution_limit.reset_time, 15);
    EXPECT_EQ(in->redistribution_limit.restart_time, 5);
    EXPECT_EQ(in->redistribution_limit.restart_count, 3);
    EXPECT_EQ(in->redistribution_limit.maximum_prefixes, 0);
    // The lists must exist right after creation, because the other tests insert into them without
    // creating them first.
    EXPECT_NE(in->redistribution, nullptr);
    EXPECT_EQ(prg_list_size(in->networks), 0);
    EXPECT_NE(in->prefix_admin_weights, nullptr);
    Rtr_EIGRP_Instance_Destroy(in);
}

TEST_F(EigrpRecords, RouterIdIsSetOnceAndTextsKeepEqualCopies) {
    RtrT_EIGRP_Instance *in = Rtr_EIGRP_Instance_Create();
    Rtr_EIGRP_Router_Id_Set(in, nullptr);
    EXPECT_EQ(in->router_id_set, 0);
    Rtr_EIGRP_Router_Id_Set(in, "1.1.1.1");
    Rtr_EIGRP_Router_Id_Set(in, "2.2.2.2");
    EXPECT_EQ(in->router_id_set, 1);
    EXPECT_EQ(in->router_id, Rtr_Address_String_To_Value("1.1.1.1"));

    Rtr_EIGRP_VRF_Instance_Name_Set(in, "RED");
    // The pointer is kept, not just the text, so the check below can tell an untouched string from
    // a fresh copy with the same characters.
    char *first = in->vrf_name;
    Rtr_EIGRP_VRF_Instance_Name_Set(in, "RED");
    EXPECT_EQ(in->vrf_name, first) << "an equal name keeps the same text";
    // A name that differs only in case counts as a new name here, unlike the mask texts in network
    // lookup.
    Rtr_EIGRP_VRF_Instance_Name_Set(in, "red");
    EXPECT_STREQ(in->vrf_name, "red");

    RtrT_EIGRP_Neighbor *nb = Rtr_EIGRP_Neighbor_Create();
    Rtr_EIGRP_Neighbor_Interface_Set(nb, "Serial0/0");
    char *name = nb->interface_name;
    Rtr_EIGRP_Neighbor_Interface_Set(nb, "Serial0/0");
    EXPECT_EQ(nb->interface_name, name);
    // From here the neighbor belongs to the instance, so the test does not destroy it itself.
    prg_list_insert(in->neighbors, nb, PRGC_LISTPOS_TAIL);

    /* Everything the instance owns goes with it. */
    prg_list_insert(in->passive_interfaces, prg_string_copy("Gi0/0"), PRGC_LISTPOS_TAIL);
    // The lists hold both plain strings and records, so one release has to cope with both kinds of
    // element.
    prg_list_insert(in->reserved_lptr, prg_string_copy("x"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->networks, network("10.0.0.0", "255.0.0.0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->offset_lists, offset_list("10", 0, 5), PRGC_LISTPOS_TAIL);
    prg_list_insert(in->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Create(), PRGC_LISTPOS_TAIL);
    in->send_filter = prg_string_copy("out");
    in->receive_filter = prg_string_copy("in");
    RtrT_EIGRP_Process *process = Rtr_EIGRP_Process_Create();
    // The process takes over the instance, which is why no Rtr_EIGRP_Instance_Destroy follows. The
    // second instance makes the release go through more than one entry.
    prg_list_insert(process->instances, in, PRGC_LISTPOS_TAIL);
    prg_list_insert(process->instances, Rtr_EIGRP_Instance_Create(), PRGC_LISTPOS_TAIL);
    Rtr_EIGRP_Process_Destroy(process);
}

TEST_F(EigrpRecords, NetworkLookupMatchesAddressAndMaskIgnoringCase) {
    RtrT_EIGRP_Instance *in = Rtr_EIGRP_Instance_Create();
    // This record shares its address with the key and comes first in the list, so a lookup that
    // compared addresses alone would return it instead of the second one.
    RtrT_EIGRP_Network *no_mask = network("10.0.0.0", nullptr);
    // Digits and dots have no case, so a trailing letter is added to make the case-insensitive
    // comparison visible.
    RtrT_EIGRP_Network *upper = network("10.0.0.0", "0.0.0.255X");
    prg_list_insert(in->networks, no_mask, PRGC_LISTPOS_TAIL);
    prg_list_insert(in->networks, upper, PRGC_LISTPOS_TAIL);

    RtrT_EIGRP_Network *key = network("10.0.0.0", "0.0.0.255x");
    EXPECT_EQ(Rtr_EIGRP_Network_Access(in, key), upper) << "mask texts compare ignoring case";
    // The list does hold a record with this address and no mask, yet two absent masks do not count
    // as equal.
    RtrT_EIGRP_Network *key_no_mask = network("10.0.0.0", nullptr);
    EXPECT_EQ(Rtr_EIGRP_Network_Access(in, key_no_mask), nullptr) << "an absent mask never matches";
    RtrT_EIGRP_Network *other = network("10.0.0.1", "0.0.0.255x");
    EXPECT_EQ(Rtr_EIGRP_Network_Access(in, other), nullptr);
    EXPECT_EQ(Rtr_EIGRP_Network_Access(nullptr, key), nullptr);

    // With 0 as the last argument the hit stays in the list; with 1 it is unlinked and the caller
    // becomes its owner.
    EXPECT_EQ(Rtr_EIGRP_Network_Access_Core(in, key, 0), upper);
    EXPECT_EQ(prg_list_size(in->networks), 2);
    EXPECT_EQ(Rtr_EIGRP_Network_Access_Core(in, key, 1), upper);
    EXPECT_EQ(prg_list_size(in->networks), 1) << "unlinked, not destroyed";
    // The record is no longer in the list, so destroying the instance would not release it.
    Rtr_EIGRP_Network_Destroy(upper);

    prg_list_insert(in->networks, network("10.0.0.0", "0.0.0.255x"), PRGC_LISTPOS_TAIL);
    // The key only selects the record and is not consumed: the list goes from two entries to one,
    // and the key is still destroyed separately below.
    Rtr_EIGRP_Network_Matching_Remove_Destroy(in, key);
    EXPECT_EQ(prg_list_size(in->networks), 1);
    // No key is passed; the one record left is no_mask, and removing it empties the list.
    Rtr_EIGRP_Network_Curr_Remove_Destroy(in);
    EXPECT_EQ(prg_list_size(in->networks), 0);
    Rtr_EIGRP_Network_Curr_Remove_Destroy(in); /* empty: nothing */

    for (RtrT_EIGRP_Network *k : {key, key_no_mask, other}) Rtr_EIGRP_Network_Destroy(k);
    Rtr_EIGRP_Network_Destroy(nullptr);
    Rtr_EIGRP_Instance_Destroy(in);
}

// The middle of three summaries is looked up so that the move shows: the order s0, s1, s2 becomes
// s0, s2, s1, and removing the current entry then leaves s0, s2. Without the move, the removal
// would not hit the summary just found.
TEST_F(EigrpRecords, SummaryAccessMovesTheHitToTheEndForCurrRemoval) {
    RtrT_Interface_EIGRP_AS *as = Rtr_Interface_EIGRP_AS_Create();
    RtrT_EIGRP_Summary_Info *s[3];
    const char *addrs[3] = {"10.1.0.0", "10.2.0.0", "10.3.0.0"};
    for (int i = 0; i < 3; ++i) {
        s[i] = Rtr_EIGRP_Summary_Info_Create();
        s[i]->address = Rtr_Address_String_To_Value(addrs[i]);
        s[i]->mask_text = prg_string_copy("255.255.0.0");
        s[i]->display_mask_text = prg_string_copy("/16");
        prg_list_insert(as->summary_lptr, s[i], PRGC_LISTPOS_TAIL);
    }
    RtrT_EIGRP_Summary_Info *key = Rtr_EIGRP_Summary_Info_Create();
    key->address = s[1]->address;
    // The key has no display mask text and a distance of its own, yet it matches, as address and
    // mask_text decide.
    key->mask_text = prg_string_copy("255.255.0.0");
    key->distance = 99; /* takes no part */
    EXPECT_EQ(Rtr_EIGRP_Summary_Info_Access(as, key), s[1]);
    EXPECT_EQ(prg_list_access(as->summary_lptr, PRGC_LISTPOS_TAIL), s[1]);
    Rtr_EIGRP_Summary_Info_Curr_Remove_Destroy(as);
    // This must hold before going on, since positions 0 and 1 are read next.
    ASSERT_EQ(prg_list_size(as->summary_lptr), 2);
    EXPECT_EQ(prg_list_access(as->summary_lptr, 0), s[0]);
    EXPECT_EQ(prg_list_access(as->summary_lptr, 1), s[2]) << "the third summary stays";
    // The summary lookup leaves the key with the caller, unlike the offset-list lookup, which puts
    // its key into the list.
    Rtr_EIGRP_Summary_Info_Destroy(key);
    Rtr_EIGRP_Summary_Info_Destroy(nullptr);
    Rtr_Interface_EIGRP_AS_Destroy(as);
}

TEST_F(EigrpRecords, OffsetListAccessReplacesTheMatchWithTheKey) {
    RtrT_EIGRP_Instance *in = Rtr_EIGRP_Instance_Create();
    RtrT_EIGRP_Offset_List *a = offset_list("ACL", 0, 1);
    // Same name as the first record but the other direction, so the lookup has to compare both to
    // pick the right one.
    RtrT_EIGRP_Offset_List *b = offset_list("ACL", 1, 2);
    prg_list_insert(in->offset_lists, a, PRGC_LISTPOS_TAIL);
    prg_list_insert(in->offset_lists, b, PRGC_LISTPOS_TAIL);

    RtrT_EIGRP_Offset_List *lower = offset_list("acl", 0, 9);
    EXPECT_EQ(Rtr_EIGRP_Offset_List_Access(in, lower), nullptr) << "names compare exactly";
    EXPECT_EQ(prg_list_size(in->offset_lists), 2) << "a key that matches nothing is not inserted";
    // A key that found no match still belongs to the caller.
    Rtr_EIGRP_Offset_List_Destroy(lower);

    // On a match, ownership swaps: the list a, b becomes b, key, and the old record a is handed
    // back for the caller to destroy. The offsets 1 and 7 differ without preventing the match.
    RtrT_EIGRP_Offset_List *key = offset_list("ACL", 0, 7);
    EXPECT_EQ(Rtr_EIGRP_Offset_List_Access(in, key), a);
    ASSERT_EQ(prg_list_size(in->offset_lists), 2);
    EXPECT_EQ(prg_list_access(in->offset_lists, 0), b);
    EXPECT_EQ(prg_list_access(in->offset_lists, 1), key);
    Rtr_EIGRP_Offset_List_Destroy(a);
    // The key belongs to the list by now, so it is not destroyed separately, whether it is removed
    // here or released with the instance.
    Rtr_EIGRP_Offset_List_Curr_Remove_Destroy(in);
    EXPECT_EQ(prg_list_size(in->offset_lists), 1);

    /* The same on an interface's EIGRP settings, which release the key with themselves. */
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Get(intf);
    prg_list_insert(eigrp->offset_list_lptr, offset_list("10", 1, 3), PRGC_LISTPOS_TAIL);
    RtrT_EIGRP_Offset_List *ikey = offset_list("10", 1, 4);
    RtrT_EIGRP_Offset_List *old = Rtr_EIGRP_Interface_Offset_List_Access(eigrp, ikey);
    ASSERT_NE(old, nullptr);
    // Offset 3 identifies the stored record; the key carries 4.
    EXPECT_EQ(old->offset, 3);
    Rtr_EIGRP_Offset_List_Destroy(old);
    // The list is now ikey, "11". Removing the current entry takes the last one, so ikey must be
    // what remains.
    prg_list_insert(eigrp->offset_list_lptr, offset_list("11", 0, 1), PRGC_LISTPOS_TAIL);
    Rtr_EIGRP_Interface_Offset_List_Curr_Remove_Destroy(eigrp);
    EXPECT_EQ(prg_list_access(eigrp->offset_list_lptr, PRGC_LISTPOS_TAIL), ikey);
    Rtr_EIGRP_Interface_Offset_List_Curr_Remove_Destroy(nullptr);
    // The settings came from the interface and go with it, including ikey, so neither is destroyed
    // on its own.
    Rtr_Interface_Destroy(intf);
    Rtr_EIGRP_Instance_Destroy(in);
}
