/* BGP records: creation defaults per vendor profile, the ownership tree released by the
 * destroys (pools and general allocations back to their starting counts), lookups and setters. */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/rtr_admin_weight.h"
#include "core/rtr_default_values.h"
#include "prg.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_redistribution.h"
#include "support/pool_balance.h"

namespace {

// Most expected defaults below are read back through the rdv_* tables with the same profile. The
// tests therefore pin which table position feeds a field, not the number stored there, and a
// changed vendor value does not break them.
constexpr RtrT_Default_Values_Vendor_Os_Type kIos = RTRC_DEFAULT_VALUES_CISCO_IOS;
constexpr RtrT_Default_Values_Vendor_Os_Type kJunos = RTRC_DEFAULT_VALUES_JUNIPER_JUNOS;
constexpr RtrT_Default_Values_Vendor_Os_Type kNone = RTRC_DEFAULT_VALUES_NONE;

/* Checks that everything allocated during the test (pools, categories, general blocks) is gone. */
class BgpRecords : public PoolBalanceTest {};

// Builds a list of heap copies in the given order. The caller owns both list and texts: it either
// hangs the list on a record whose destroy releases it or calls prg_list_destroy(list, 1). An
// empty initializer gives an empty list, not null.
PrgT_List *names(std::initializer_list<const char *> texts) {
    PrgT_List *list = prg_list_create();
    for (const char *t : texts) prg_list_insert(list, prg_string_copy(t), PRGC_LISTPOS_TAIL);
    return list;
}

// The text still belongs to the list, so the pointer is good only until that entry is removed or
// the list destroyed.
const char *nth_name(PrgT_List *list, int32_t i) { return static_cast<const char *>(prg_list_access(list, i)); }

} // namespace

// The two lists come with the record, so callers can insert straight away, while routing
// instances, groups and global properties stay null until someone attaches them. The closing
// destroy of a null record has to do nothing.
TEST_F(BgpRecords, NewRecordHasStatusOneAndTwoEmptyLists) {
    RtrT_BGP *bgp = Rtr_BGP_Create();
    ASSERT_NE(bgp, nullptr);
    EXPECT_EQ(bgp->status, 1);
    EXPECT_EQ(prg_list_size(bgp->af_lptr), 0);
    EXPECT_EQ(prg_list_size(bgp->neighbor_lptr), 0);
    EXPECT_NE(bgp->af_lptr, nullptr);
    EXPECT_NE(bgp->neighbor_lptr, nullptr);
    EXPECT_EQ(bgp->routing_instance_lptr, nullptr);
    EXPECT_EQ(bgp->groups_ptr, nullptr);
    EXPECT_EQ(bgp->global_props_ptr, nullptr);
    Rtr_BGP_Destroy(bgp);
    Rtr_BGP_Destroy(nullptr);
}

// Hangs heap data on owned pointers all over the tree and then makes one destroy call. There is no
// EXPECT because the fixture's balance check is what fails when a destroy forgets a field. A newly
// added owned field should be filled here as well, since a pointer left null would hide its leak.
TEST_F(BgpRecords, DestroyReleasesTheWholeFilledTree) {
    RtrT_BGP *bgp = Rtr_BGP_Create();

    /* Address family with its process-wide settings. */
    RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
    af->af = 1;
    af->af_type = 2;
    af->vrf_name = prg_string_copy("blue");
    RtrT_BGP_Global_AF_Properties *gaf = Rtr_BGP_Global_AF_Props_Create(kIos);
    af->global_af_props_ptr = gaf;
    // The dampening record is embedded by value, so nobody destroys it separately; its policy list
    // has to go as part of destroying gaf.
    gaf->dampening.route_policy_lptr = names({"damp-a", "damp-b"});
    // Assigned without releasing an earlier value, which relies on the create leaving the pointer
    // null. If the create began making a list itself, that list would leak here and upset the
    // balance.
    gaf->network_lptr = prg_list_create();
    RtrT_BGP_Network *net = Rtr_BGP_Network_Create(kIos);
    net->further_name = prg_string_copy("x");
    prg_list_insert(gaf->network_lptr, net, PRGC_LISTPOS_TAIL);
    gaf->admin_weight_lptr = prg_list_create();
    prg_list_insert(gaf->admin_weight_lptr, Rtr_Rtrcom_Prefix_Admin_Weight_Create(), PRGC_LISTPOS_TAIL);
    gaf->aggregate_lptr = prg_list_create();
    prg_list_insert(gaf->aggregate_lptr, Rtr_BGP_Addr_Aggregation_Create(kIos), PRGC_LISTPOS_TAIL);
    // A new redistribution has a share count of 0, so this one owner's destroy must release it
    // outright and not merely count down.
    gaf->redist_ptr = Rtr_Redistribution_Create();
    gaf->nh_route_policy = prg_string_copy("nh");
    gaf->allocate_label = prg_string_copy("all");
    gaf->retain_route_target = prg_string_copy("rt");
    gaf->further_name = prg_string_copy("f");
    prg_list_insert(bgp->af_lptr, af, PRGC_LISTPOS_TAIL);

    /* Neighbour with every owned part of its properties. */
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(kIos);
    nb->peer_group_name = prg_string_copy("PG");
    nb->password = prg_string_copy("secret");
    // The setters receive literals and must store copies of their own. Fields assigned directly
    // need prg_string_copy, because the destroy frees whatever they point to.
    Rtr_BGP_Neighbor_Description_Set(nb, "uplink");
    Rtr_BGP_Properties_Update_Source_Set(&nb->props, "Loopback0");
    nb->props.ipsec_assoc = prg_string_copy("sa");
    nb->props.route_target_ptr = Rtr_BGP_Properties_Family_Route_Target_Create();
    RtrT_BGP_Session_Properties *sess = Rtr_BGP_Session_Properties_Create(kIos);
    sess->password = prg_string_copy("p");
    sess->key_chain = prg_string_copy("k");
    sess->use_lptr = names({"S1"});
    sess->route_target_ptr = Rtr_BGP_Properties_Family_Route_Target_Create();
    // Session properties can hang on a neighbour, a session group or a neighbour group. All three
    // places are filled in this test, since each owner has to release its own.
    nb->props.session_props_ptr = sess;
    nb->props.af_props_lptr = prg_list_create();
    RtrT_BGP_AF_Properties *afp = Rtr_BGP_AF_Properties_Create(kIos);
    afp->vrf_name = prg_string_copy("blue");
    afp->in_policy_lptr = names({"in1", "in2"});
    afp->out_policy_lptr = names({"out1"});
    afp->use_lptr = names({"AFG"});
    afp->send_prefix_list = prg_string_copy("spl");
    afp->further_filter_name = prg_string_copy("ff");
    afp->site_of_origin = prg_string_copy("soo");
    prg_list_insert(nb->props.af_props_lptr, afp, PRGC_LISTPOS_TAIL);
    nb->props.use_lptr = names({"NG1"});
    nb->props.netscreen_props_ptr = Rtr_Netscreen_BGP_Props_Create();
    nb->props.netscreen_props_ptr->md5_auth = prg_string_copy("md5");
    prg_list_insert(bgp->neighbor_lptr, nb, PRGC_LISTPOS_TAIL);

    /* VRF routing instance. */
    bgp->routing_instance_lptr = prg_list_create();
    RtrT_BGP_Routing_Instance *ri = Rtr_BGP_Routing_Instance_Create();
    ri->name = prg_string_copy("blue");
    ri->global_props_ptr = Rtr_BGP_Global_Props_Create(kIos);
    prg_list_insert(bgp->routing_instance_lptr, ri, PRGC_LISTPOS_TAIL);

    /* Groups: all three kinds. */
    RtrT_BGP_Groups *groups = Rtr_BGP_Groups_Create();
    // The groups record gets its three lists one by one, so each has to be created before the
    // first insert. A destroy must also cope with those left null, which
    // GroupsDestroyWithoutAfGroupList covers.
    groups->af_group_lptr = prg_list_create();
    RtrT_BGP_AF_Group *afg = Rtr_BGP_AF_Group_Create();
    afg->name = prg_string_copy("AFG");
    afg->af_props_ptr = Rtr_BGP_AF_Properties_Create(kIos);
    prg_list_insert(groups->af_group_lptr, afg, PRGC_LISTPOS_TAIL);
    groups->session_group_lptr = prg_list_create();
    RtrT_BGP_Session_Group *sg = Rtr_BGP_Session_Group_Create();
    sg->name = prg_string_copy("S1");
    sg->session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    prg_list_insert(groups->session_group_lptr, sg, PRGC_LISTPOS_TAIL);
    groups->neighbor_group_lptr = prg_list_create();
    RtrT_BGP_Neighbor_Group *ng = Rtr_BGP_Neighbor_Group_Create();
    ng->name = prg_string_copy("NG1");
    ng->af_props_lptr = prg_list_create();
    prg_list_insert(ng->af_props_lptr, Rtr_BGP_AF_Properties_Create(kIos), PRGC_LISTPOS_TAIL);
    ng->use_lptr = names({"S1"});
    ng->session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    ng->netscreen_props_ptr = Rtr_Netscreen_BGP_Props_Create();
    prg_list_insert(groups->neighbor_group_lptr, ng, PRGC_LISTPOS_TAIL);
    bgp->groups_ptr = groups;

    /* Router-wide settings. */
    RtrT_BGP_Global_Props *gp = Rtr_BGP_Global_Props_Create(kIos);
    gp->confederation.peer_lptr = names({"65001", "65002"});
    gp->send_distribute_list = prg_string_copy("d-out");
    gp->cluster_id = prg_string_copy("1.1.1.1");
    gp->update_source = prg_string_copy("Loopback0");
    // An owned number in a block of its own, which the destroy has to free just like the strings
    // around it.
    gp->graceful_restart_ptr = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
    *gp->graceful_restart_ptr = 1;
    // This neighbour group belongs to the global properties alone. It is not in the groups
    // record's list, so nothing else would release it.
    gp->neighbor_group_ptr = Rtr_BGP_Neighbor_Group_Create();
    gp->neighbor_group_ptr->name = prg_string_copy("NG2");
    gp->in_policy_lptr = names({"rm-in"});
    gp->out_policy_lptr = names({"rm-out"});
    bgp->global_props_ptr = gp;

    /* Keyed lists. */
    bgp->keyed_lists_ptr = prg_string_hash_table_create(8, 4);
    prg_string_hash_table_item_insert(bgp->keyed_lists_ptr, "alpha", names({"a1", "a2"}), nullptr);
    prg_string_hash_table_item_insert(bgp->keyed_lists_ptr, "beta", names({}), nullptr);

    Rtr_BGP_Destroy(bgp);
}

// Creates records under several profiles and compares their fields with the table position each
// should come from. Swapping two positions in a create shows up here whenever their stored values
// differ.
TEST_F(BgpRecords, DefaultsFollowTheVendorProfile) {
    /* No vendor: every vendor default is -1; the fixed unset markers stay. */
    RtrT_BGP_Session_Properties *s = Rtr_BGP_Session_Properties_Create(kNone);
    EXPECT_EQ(s->ebgp_multihop, -1);
    EXPECT_EQ(s->remote_as, -1);
    EXPECT_EQ(s->dscp, -1);
    EXPECT_EQ(s->send_community, -1);
    EXPECT_EQ(s->route_reflector_client, -1);
    EXPECT_DOUBLE_EQ(s->min_route_adv_interval, -1.0);
    // The timers start at -2.0 even without a vendor, which keeps them apart from the -1 that an
    // absent table default gives.
    EXPECT_DOUBLE_EQ(s->hold_time, -2.0);
    EXPECT_DOUBLE_EQ(s->keepalive, -2.0);
    EXPECT_DOUBLE_EQ(s->connect_retry, -2.0);
    // -1.0 stays clear of -2.0 and -3.0, which the writer turns into the two IGP metric texts.
    EXPECT_DOUBLE_EQ(s->default_metric_value, -1.0);
    EXPECT_DOUBLE_EQ(s->default_metric_offset, 0.0);
    Rtr_BGP_Session_Properties_Destroy(s);
    Rtr_BGP_Session_Properties_Destroy(nullptr);

    /* Local administrative weight: JunOS takes its default, every other profile stays unset. */
    for (RtrT_Default_Values_Vendor_Os_Type p : {kIos, kJunos, kNone}) {
        SCOPED_TRACE(p);
        RtrT_BGP_Global_AF_Properties *g = Rtr_BGP_Global_AF_Props_Create(p);
        // Only JunOS may take position 50 here. Reading it for each profile would give IOS
        // whatever its table holds there, which the instance uses as its local distance, where -1
        // is expected.
        EXPECT_EQ(g->admin_weight_local, p == kJunos ? rdv_int_value_get(p, 50) : -1);
        EXPECT_EQ(g->admin_weight_ebgp, rdv_int_value_get(p, 86));
        EXPECT_EQ(g->multipath_threshold, rdv_int_value_get(p, 85));
        EXPECT_EQ(g->dampening.half_life, -1);
        EXPECT_EQ(g->default_info_originate, -1);
        Rtr_BGP_Global_AF_Props_Destroy(g);
    }

    /* Neighbour and flat properties. */
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(kIos);
    EXPECT_EQ(nb->remote_as, rdv_int_value_get(kIos, 69));
    // Keepalive and hold time get the fixed -2 while connect retry beside them takes the vendor
    // default. A neighbour whose hold time is left as created is written out as "Same as
    // Router-Wide Setting".
    EXPECT_EQ(nb->props.keepalive, -2);
    EXPECT_EQ(nb->props.hold_time, -2);
    EXPECT_EQ(nb->props.connect_retry, rdv_int_value_get(kIos, 61));
    EXPECT_EQ(nb->props.further_setting, 1);
    EXPECT_EQ(nb->props.session_props_ptr, nullptr);
    Rtr_BGP_Neighbor_Destroy(nb);

    /* Global properties with their best path; a second best-path create returns the same one. */
    RtrT_BGP_Global_Props *gp = Rtr_BGP_Global_Props_Create(kIos);
    ASSERT_NE(gp->best_path_ptr, nullptr);
    EXPECT_EQ(gp->keepalive, rdv_int_value_get(kIos, 59));
    EXPECT_EQ(gp->hold_time, rdv_int_value_get(kIos, 60));
    EXPECT_EQ(gp->further_int_1, 1);
    // The field holds the opposite of the table entry: non-zero at position 39 becomes 0 and zero
    // becomes 1. Copying the entry straight across would reverse the setting.
    EXPECT_EQ(gp->best_path_ptr->missing_med_as_worst, rdv_boolean_value_get(kIos, 39) ? 0 : 1);
    RtrT_BGP_Best_Path *bp = gp->best_path_ptr;
    // 7 serves as a mark. If the second create refilled the existing record with JunOS defaults,
    // the pointer would still match but the mark would be gone.
    bp->ignore_as_path = 7;
    EXPECT_EQ(Rtr_BGP_Best_Path_Create(gp, kJunos), bp);
    EXPECT_EQ(bp->ignore_as_path, 7);
    EXPECT_EQ(Rtr_BGP_Best_Path_Create(nullptr, kIos), nullptr);
    Rtr_BGP_Global_Props_Destroy(gp);

    RtrT_BGP_Family_Route_Target *rt = Rtr_BGP_Properties_Family_Route_Target_Create();
    EXPECT_EQ(rt->advertise_default, -1);
    EXPECT_EQ(rt->external_paths, -1);
    EXPECT_EQ(rt->prefix_limit, -1);
    // Freed as a plain block, since the record owns nothing further. An owned field added to it
    // would leak here and would need a destroy function of its own.
    prg_mem_free(rt);
}

// Contrasts the two kinds of lookup: By_Address_Get adds a neighbour when none matches, while the
// access functions only search and give null on a miss. Addresses are compared as numbers, so
// different spellings of one address meet in the same record.
TEST_F(BgpRecords, NeighbourLookupsByAddressAndPeerGroup) {
    RtrT_BGP_Peer_Group *pg = Rtr_BGP_Peergroup_Create(kIos);
    RtrT_BGP_Neighbor *a = Rtr_BGP_Neighbor_By_Address_Get(pg, "10.1", kIos);
    // Absent trailing octets count as zero: 10 is 0x0A, 1 is 0x01 and the other two are 0, giving
    // 10.1.0.0. This differs from the classic inet_aton reading, where "10.1" means 10.0.0.1.
    EXPECT_EQ(a->address, 0x0A010000u);
    EXPECT_EQ(Rtr_BGP_Neighbor_By_Address_Get(pg, "10.1.0.0", kIos), a);
    EXPECT_EQ(prg_list_size(pg->neighbor_lptr), 1);

    /* Two neighbours of one address: get-or-add finds the later, access the earlier. */
    RtrT_BGP_Neighbor *b = Rtr_BGP_Neighbor_Create(kIos);
    // A direct insert does not check for duplicates, so the list can hold two neighbours with one
    // address.
    b->address = a->address;
    prg_list_insert(pg->neighbor_lptr, b, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_BGP_Neighbor_By_Address_Get(pg, "10.1", kIos), b);
    // With duplicates present the two functions return different records, so replacing one by the
    // other in calling code changes which neighbour gets edited.
    EXPECT_EQ(Rtr_BGP_Peergroup_Neighbor_by_address_access(pg, "10.1"), a);
    EXPECT_EQ(Rtr_BGP_Peergroup_Neighbor_by_address_access(pg, "10.2"), nullptr);
    EXPECT_EQ(Rtr_BGP_Peergroup_Neighbor_by_address_access(nullptr, "10.1"), nullptr);
    Rtr_BGP_Peergroup_Destroy(pg);

    RtrT_BGP *bgp = Rtr_BGP_Create();
    RtrT_BGP_Neighbor *n1 = Rtr_BGP_Neighbor_Create(kIos);
    n1->address = Rtr_Address_String_To_Value("192.0.2.1");
    RtrT_BGP_Neighbor *n2 = Rtr_BGP_Neighbor_Create(kIos);
    n2->address = Rtr_Address_String_To_Value("192.0.2.2");
    // n1 keeps a null peer group name, so the search for "EDGE" has to step over a nameless
    // neighbour before it reaches n2.
    n2->peer_group_name = prg_string_copy("EDGE");
    prg_list_insert(bgp->neighbor_lptr, n1, PRGC_LISTPOS_TAIL);
    prg_list_insert(bgp->neighbor_lptr, n2, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_BGP_Neighbor_by_address_access(bgp, "192.0.2.2"), n2);
    EXPECT_EQ(Rtr_BGP_Neighbor_by_address_access(bgp, "192.0.2.3"), nullptr);
    EXPECT_EQ(Rtr_BGP_Neighbor_by_address_access(nullptr, "192.0.2.2"), nullptr);
    EXPECT_EQ(Rtr_BGP_Neighbor_by_peer_group_access(bgp, "EDGE"), n2);
    // Peer group names match by exact case, unlike confederation peers, whose removal ignores
    // case.
    EXPECT_EQ(Rtr_BGP_Neighbor_by_peer_group_access(bgp, "edge"), nullptr);
    // A null query gives null even though n1 has a null name; two absent names do not count as a
    // match.
    EXPECT_EQ(Rtr_BGP_Neighbor_by_peer_group_access(bgp, nullptr), nullptr);
    Rtr_BGP_Destroy(bgp);
}

// Takes one instance through its peer groups, route reflectors and embedded records, then leaves
// the release of everything attached to a single destroy. The steps build on each other: the
// "CORE" duplicates must exist before the group counts are checked, and g2 must survive the
// removal of the unnamed group.
TEST_F(BgpRecords, InstancePeerGroupsAndRouteReflectors) {
    RtrT_BGP_Instance *in = Rtr_BGP_Instance_Create(kIos);
    EXPECT_EQ(in->confederation.id, rdv_int_value_get(kIos, 47));
    EXPECT_EQ(in->distance.local, rdv_int_value_get(kIos, 50));
    EXPECT_EQ(in->dampening.reuse, -1);
    // Nothing was attached beforehand and nothing here frees the result, so the instance supplies
    // the record and keeps ownership of it.
    EXPECT_NE(Rtr_BGP_Instance_Redistribution_Get(in), nullptr);

    RtrT_BGP_Peer_Group *g1 = Rtr_BGP_Peergroup_By_Name_Get(in, "CORE", kIos);
    EXPECT_STREQ(g1->name, "CORE");
    EXPECT_EQ(Rtr_BGP_Peergroup_By_Name_Get(in, "CORE", kIos), g1);
    RtrT_BGP_Peer_Group *g2 = Rtr_BGP_Peergroup_Create(kIos);
    Rtr_BGP_Peergroup_Name_Set(g2, "CORE");
    prg_list_insert(in->peer_group_lptr, g2, PRGC_LISTPOS_TAIL);
    // Duplicates follow the same rule as neighbours: get-or-add returns the later group, the
    // access function the earlier.
    EXPECT_EQ(Rtr_BGP_Peergroup_By_Name_Get(in, "CORE", kIos), g2);
    EXPECT_EQ(Rtr_BGP_Instance_Peergroup_by_name_access(in, "CORE"), g1);
    EXPECT_EQ(Rtr_BGP_Instance_Peergroup_by_name_access(in, nullptr), nullptr);

    /* Destroying by NULL name removes the first unnamed group only. */
    RtrT_BGP_Peer_Group *unnamed = Rtr_BGP_Peergroup_Create(kIos);
    prg_list_insert(in->peer_group_lptr, unnamed, PRGC_LISTPOS_TAIL);
    Rtr_BGP_Neighbor_By_Address_Get(unnamed, "10.9.9.9", kIos);
    EXPECT_EQ(Rtr_BGP_Instance_Peer_Group_by_neighbor_address_access(in, "10.9.9.9"), unnamed);
    Rtr_BGP_Instance_Destroy_Peer_Group(in, nullptr);
    EXPECT_EQ(prg_list_size(in->peer_group_lptr), 2);
    EXPECT_EQ(Rtr_BGP_Instance_Peer_Group_by_neighbor_address_access(in, "10.9.9.9"), nullptr);

    Rtr_BGP_Neighbor_By_Address_Get(g2, "10.0.0.1", kIos);
    // The caller names no group. The neighbour sits in g2, the second in the list, so the removal
    // has to look beyond g1.
    rtr_BGP_instance_neighbor_by_address_remove(in, "10.0.0.1");
    EXPECT_EQ(prg_list_size(g2->neighbor_lptr), 0);

    RtrT_BGP_Route_Reflector *anon = Rtr_BGP_Route_Reflector_Entry_Create(nullptr, kIos);
    RtrT_BGP_Route_Reflector *rr = Rtr_BGP_Route_Reflector_Entry_Create("RR", kIos);
    Rtr_BGP_Route_Refl_Cluster_ID_Set(rr, "1.1.1.1");
    Rtr_BGP_Route_Refl_Cluster_ID_Set(rr, "2.2.2.2");
    // The nameless reflector goes in first, so the search for "RR" must pass it, and a null query
    // must not return it.
    prg_list_insert(in->route_reflector_lptr, anon, PRGC_LISTPOS_TAIL);
    prg_list_insert(in->route_reflector_lptr, rr, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_BGP_Route_Refl_Group_Get(in, "RR"), rr);
    EXPECT_EQ(Rtr_BGP_Route_Refl_Group_Get(in, nullptr), nullptr);
    EXPECT_EQ(Rtr_BGP_Route_Refl_Cluster_ID_Get(in, "2.2.2.2"), rr);
    EXPECT_EQ(Rtr_BGP_Route_Refl_Cluster_ID_Get(in, "1.1.1.1"), nullptr);
    Rtr_BGP_Route_Refl_Client_Add_Unique(rr, "c1");
    Rtr_BGP_Route_Refl_Client_Add_Unique(rr, "c1");
    EXPECT_EQ(prg_list_size(rr->client_lptr), 1);
    // Unlike Add_Unique, this call appends without looking for an equal entry, so the same client
    // is now listed twice.
    Rtr_BGP_Route_Refl_Client_Set(rr, "c1");
    EXPECT_EQ(prg_list_size(rr->client_lptr), 2);

    /* Names held by the embedded properties and the dampening go with the instance. */
    prg_list_insert(in->props.import_policy_lptr, prg_string_copy("imp"), PRGC_LISTPOS_TAIL);
    in->props.session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    in->props.af_props_ptr = Rtr_BGP_AF_Properties_Create(kIos);
    in->dampening.route_policy_lptr = names({"dp"});
    prg_list_insert(in->confederation.peer_lptr, prg_string_copy("65010"), PRGC_LISTPOS_TAIL);
    Rtr_BGP_VRF_Instance_Name_Set(in, "red");
    Rtr_BGP_VRF_Instance_Name_Set(in, "green");
    EXPECT_STREQ(in->vrf_name, "green");
    Rtr_BGP_Instance_Destroy(in);
}

// The access functions move the record they find to the tail, and the Curr_Remove functions take
// the tail, receiving only the list or its owner. Access and remove therefore form a pair:
// inserting at the tail or looking up another record in between would make the remove hit the
// wrong one.
TEST_F(BgpRecords, NetworkAndAggregateAccessMoveTheHitLast) {
    PrgT_List *list = prg_list_create();
    RtrT_BGP_Network *no_mask = Rtr_BGP_Network_Create(kIos);
    no_mask->network = Rtr_Address_String_To_Value("10.0.0.0");
    no_mask->mask = RTRC_BGP_NETWORK_NO_MASK;
    RtrT_BGP_Network *with_mask = Rtr_BGP_Network_Create(kIos);
    with_mask->network = Rtr_Address_String_To_Value("10.0.0.0");
    with_mask->mask = Rtr_Address_String_To_Value("255.255.0.0");
    RtrT_BGP_Network *other = Rtr_BGP_Network_Create(kIos);
    prg_list_insert(list, no_mask, PRGC_LISTPOS_TAIL);
    prg_list_insert(list, with_mask, PRGC_LISTPOS_TAIL);
    prg_list_insert(list, other, PRGC_LISTPOS_TAIL);

    // A full host mask is a mask like any other and must not match the entry marked as having
    // none. That entry is reached with an empty mask text.
    EXPECT_EQ(Rtr_BGP_Network_Access(list, "10.0.0.0", "255.255.255.255"), nullptr);
    EXPECT_EQ(Rtr_BGP_Network_Access(list, "10.0.0.0", "255.255.0.0"), with_mask);
    // The order is now no_mask, other, with_mask. The next hit turns it into other, with_mask,
    // no_mask, so the remove after it takes no_mask.
    EXPECT_EQ(prg_list_access(list, PRGC_LISTPOS_TAIL), with_mask);
    EXPECT_EQ(Rtr_BGP_Network_Access(list, "10.0.0.0", ""), no_mask);
    EXPECT_EQ(prg_list_access(list, PRGC_LISTPOS_TAIL), no_mask);
    Rtr_BGP_Network_Curr_Remove(list);
    EXPECT_EQ(prg_list_size(list), 2);
    EXPECT_EQ(Rtr_BGP_Network_Access(list, "10.0.0.0", ""), nullptr);
    EXPECT_EQ(Rtr_BGP_Network_Access(nullptr, "10.0.0.0", ""), nullptr);
    Rtr_BGP_Network_Curr_Remove(nullptr);
    while (prg_list_size(list) > 0) Rtr_BGP_Network_Curr_Remove(list);
    // The loop above has already released the records one by one, so only the empty list is left
    // and the flag can be 0, unlike the 1 used for lists that still hold texts.
    prg_list_destroy(list, 0);

    RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
    // Asked before the family has global properties, so the lookup has to check that pointer
    // before it reaches for the aggregate list.
    EXPECT_EQ(Rtr_BGP_Addr_Aggregation_By_Addr_Access(af, "10.0.0.0", "255.0.0.0"), nullptr);
    af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(kIos);
    af->global_af_props_ptr->aggregate_lptr = prg_list_create();
    RtrT_BGP_Addr_Aggregation *a1 = Rtr_BGP_Addr_Aggregation_Create(kIos);
    a1->address = Rtr_Address_String_To_Value("10.0.0.0");
    a1->mask = Rtr_Address_String_To_Value("255.0.0.0");
    RtrT_BGP_Addr_Aggregation *a2 = Rtr_BGP_Addr_Aggregation_Create(kIos);
    prg_list_insert(af->global_af_props_ptr->aggregate_lptr, a1, PRGC_LISTPOS_TAIL);
    prg_list_insert(af->global_af_props_ptr->aggregate_lptr, a2, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_BGP_Addr_Aggregation_By_Addr_Access(af, "10.0.0.0", "255.0.0.0"), a1);
    // a1 was first in the list and the lookup moved it behind a2. Without that move the remove
    // would take a2 and leave a1.
    Rtr_BGP_Addr_Aggregation_Curr_Remove(af);
    EXPECT_EQ(prg_list_size(af->global_af_props_ptr->aggregate_lptr), 1);
    EXPECT_EQ(prg_list_access(af->global_af_props_ptr->aggregate_lptr, 0), a2);
    EXPECT_EQ(Rtr_BGP_Addr_Aggregation_By_Addr_Access(nullptr, "10.0.0.0", ""), nullptr);
    Rtr_BGP_Address_Family_Destroy(af);
}

// Each text removes at most one peer. "65001" takes one of the two equal entries, "as7" takes
// "AS7" and "999" takes nothing, so three peers shrink to a single "65001".
TEST_F(BgpRecords, ConfederationPeersRemoveOnePerTextIgnoringCase) {
    RtrT_BGP_Confederation confed{-1, names({"65001", "65001", "AS7"})};
    PrgT_List *remove = names({"65001", "as7", "999"});
    Rtr_BGP_Confederation_Peers_Remove(&confed, remove);
    ASSERT_EQ(prg_list_size(confed.peer_lptr), 1);
    EXPECT_STREQ(nth_name(confed.peer_lptr, 0), "65001");
    // The list of texts to remove stays with the caller, which releases it together with its
    // texts.
    prg_list_destroy(remove, 1);

    // A null list means remove all: the peer list itself is freed and its pointer cleared. That
    // clearing is what lets the call be repeated, and lets a later destroy run, without a second
    // free.
    Rtr_BGP_Confederation_Peers_Remove(&confed, nullptr);
    EXPECT_EQ(confed.peer_lptr, nullptr);
    Rtr_BGP_Confederation_Peers_Remove(&confed, nullptr);
    Rtr_BGP_Confederation_Peers_Remove(nullptr, nullptr);

    /* Global properties start with a confederation: the remove works on them too and their
     * destroy afterwards releases nothing twice. */
    RtrT_BGP_Global_Props *gp = Rtr_BGP_Global_Props_Create(kIos);
    gp->confederation.peer_lptr = names({"1", "2"});
    // The cast holds only while the confederation is the first member of the global properties.
    // Put another field before it and the remove would read that field as the peer list.
    Rtr_BGP_Confederation_Peers_Remove(reinterpret_cast<RtrT_BGP_Confederation *>(gp), nullptr);
    Rtr_BGP_Global_Props_Destroy(gp);
}

// The texts to remove may be the confederation's own list: it is read by position as it
// shrinks, never past its end or through a text already released.
TEST_F(BgpRecords, ConfederationPeersRemoveGivenItsOwnList) {
    RtrT_BGP_Confederation confed{-1, names({"65001", "65002", "65003"})};
    Rtr_BGP_Confederation_Peers_Remove(&confed, confed.peer_lptr);
    // Asks only for fewer than three. Once 65001 is gone, position 1 holds 65003 and 65002 has
    // slipped to position 0, so reading by position can skip entries and the list need not end up
    // empty.
    EXPECT_LT(prg_list_size(confed.peer_lptr), 3);
    Rtr_BGP_Confederation_Peers_Remove(&confed, nullptr);
    EXPECT_EQ(confed.peer_lptr, nullptr);
}

// Setting an equal text keeps the existing block, so pointers taken earlier stay good; setting a
// different text may replace it. Null clears the update source and the description but leaves a
// peer group's name alone.
TEST_F(BgpRecords, NameSettersKeepEqualTextAndClearOnNull) {
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(kIos);
    Rtr_BGP_Properties_Update_Source_Set(&nb->props, "Lo0");
    char *kept = nb->props.update_source;
    Rtr_BGP_Properties_Update_Source_Set(&nb->props, "Lo0");
    EXPECT_EQ(nb->props.update_source, kept);
    Rtr_BGP_Properties_Update_Source_Set(&nb->props, "Lo1");
    EXPECT_STREQ(nb->props.update_source, "Lo1");
    Rtr_BGP_Properties_Update_Source_Set(&nb->props, nullptr);
    EXPECT_EQ(nb->props.update_source, nullptr);
    Rtr_BGP_Neighbor_AS_Override_Enable(nb);
    Rtr_BGP_Neighbor_AS_Override_Enable(nullptr);
    EXPECT_EQ(nb->props.as_override, 1);
    Rtr_BGP_Neighbor_Destroy(nb);

    RtrT_BGP_Peer_Group *pg = Rtr_BGP_Peergroup_Create(kIos);
    EXPECT_NE(pg->props.import_policy_lptr, nullptr);
    EXPECT_NE(pg->props.export_policy_lptr, nullptr);
    Rtr_BGP_Peergroup_Description_Set(pg, "core peers");
    char *desc = pg->description;
    Rtr_BGP_Peergroup_Description_Set(pg, "core peers");
    EXPECT_EQ(pg->description, desc);
    Rtr_BGP_Peergroup_Description_Set(pg, nullptr);
    EXPECT_EQ(pg->description, nullptr);
    Rtr_BGP_Peergroup_Name_Set(pg, "A");
    // Null is ignored for the name, so a peer group cannot lose its name through this setter.
    Rtr_BGP_Peergroup_Name_Set(pg, nullptr);
    EXPECT_STREQ(pg->name, "A");
    Rtr_BGP_Peergroup_Destroy(pg);
}

TEST_F(BgpRecords, NetscreenCopyMirrorsAbsentNames) {
    RtrT_Netscreen_BGP_Props *src = Rtr_Netscreen_BGP_Props_Create();
    RtrT_Netscreen_BGP_Props *dst = Rtr_Netscreen_BGP_Props_Create();
    EXPECT_EQ(src->weight, 100);
    src->med = 5;
    src->in_route_map = prg_string_copy("rm-in");
    // An old value in the target where the source has none: the copy has to free it and leave
    // null, not keep "old".
    dst->out_route_map = prg_string_copy("old");
    Rtr_Netscreen_BGP_Props_Copy(src, dst);
    EXPECT_EQ(dst->med, 5);
    EXPECT_STREQ(dst->in_route_map, "rm-in");
    // The copy must be a separate block, since both records are destroyed below and a shared
    // pointer would be freed twice.
    EXPECT_NE(dst->in_route_map, src->in_route_map);
    EXPECT_EQ(dst->out_route_map, nullptr);
    dst->med = 9;
    // With either side null nothing may change, so med stays 9 and does not return to the source's
    // 5.
    Rtr_Netscreen_BGP_Props_Copy(nullptr, dst);
    Rtr_Netscreen_BGP_Props_Copy(src, nullptr);
    EXPECT_EQ(dst->med, 9);
    Rtr_Netscreen_BGP_Props_Destroy(src);
    Rtr_Netscreen_BGP_Props_Destroy(dst);
}

// Leaves af_group_lptr null and fills only the session groups. The destroy must skip the null list
// and still release the rest.
TEST_F(BgpRecords, GroupsDestroyWithoutAfGroupList) {
    RtrT_BGP_Groups *groups = Rtr_BGP_Groups_Create();
    EXPECT_EQ(groups->templates, 0);
    groups->session_group_lptr = prg_list_create();
    for (const char *n : {"S1", "S2"}) {
        RtrT_BGP_Session_Group *sg = Rtr_BGP_Session_Group_Create();
        sg->name = prg_string_copy(n);
        prg_list_insert(groups->session_group_lptr, sg, PRGC_LISTPOS_TAIL);
    }
    Rtr_BGP_Groups_Destroy(groups);

    /* A neighbour's address-family entries are found by (family, type, VRF). */
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(kIos);
    nb->props.af_props_lptr = prg_list_create();
    RtrT_BGP_AF_Properties *plain = Rtr_BGP_AF_Properties_Create(kIos);
    plain->af = 1;
    plain->af_type = 2;
    RtrT_BGP_AF_Properties *vrf = Rtr_BGP_AF_Properties_Create(kIos);
    vrf->af = 1;
    vrf->af_type = 2;
    vrf->vrf_name = prg_string_copy("blue");
    prg_list_insert(nb->props.af_props_lptr, plain, PRGC_LISTPOS_TAIL);
    prg_list_insert(nb->props.af_props_lptr, vrf, PRGC_LISTPOS_TAIL);
    // A search key on the stack, zeroed so that its VRF name starts null. It later borrows a
    // literal, so it must not go through the AF properties destroy, which frees the name.
    RtrT_BGP_AF_Properties key{};
    key.af = 1;
    key.af_type = 2;
    // Both entries share family 1 and type 2, so the VRF name decides: a null name matches only
    // the entry without one, and "blue" only the entry in that VRF.
    EXPECT_EQ(rtr_BGP_neighbor_af_props_access(&nb->props, &key), plain);
    key.vrf_name = const_cast<char *>("blue");
    EXPECT_EQ(rtr_BGP_neighbor_af_props_access(&nb->props, &key), vrf);
    key.af_type = 3;
    EXPECT_EQ(rtr_BGP_neighbor_af_props_access(&nb->props, &key), nullptr);
    Rtr_BGP_Neighbor_Destroy(nb);
}

// With a share count of 2 the first destroy only lowers it to 1 and the record stays readable. The
// second releases it, so r must not be touched afterwards. Each additional holder has to be
// counted before it calls destroy.
TEST_F(BgpRecords, SharedRedistributionSurvivesTheFirstDestroy) {
    RtrT_Redistribution *r = Rtr_Redistribution_Create();
    EXPECT_EQ(r->share_count, 0);
    EXPECT_EQ(prg_list_size(r->ospf_lptr), 0);
    r->share_count = 2;
    Rtr_Redistribution_Destroy(r);
    EXPECT_EQ(r->share_count, 1);
    Rtr_Redistribution_Destroy(r);
    Rtr_Redistribution_Destroy(nullptr);
}
