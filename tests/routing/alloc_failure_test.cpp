/* Out of memory, the routing records are not made: a protocol instance, failing at any of its
 * allocations, is NULL with nothing left behind, and so is a copy of a static route or a policy
 * match. */
#include <gtest/gtest.h>

#include "core/rtr_default_values.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_routing_records.h"
#include "routing/rtr_static_route.h"
#include "support/alloc_failure.h"

namespace {

// Vendor OS handed to the creators that take one, so the instance, neighbour, session and
// address-family records in these tests are all made for the same platform.
constexpr RtrT_Default_Values_Vendor_Os_Type kIos = RTRC_DEFAULT_VALUES_CISCO_IOS;

} // namespace

TEST(RoutingAllocFailure, ProtocolInstances) {
    // The walk calls its create argument with no arguments, so a creator that needs the vendor OS
    // is wrapped in a lambda that supplies it.
    alloc_failure_walk_create(
        "OSPF", 12, [] { return Rtr_OSPF_Instance_Create(kIos); }, Rtr_OSPF_Instance_Destroy);
    alloc_failure_walk_create(
        "IS-IS", 14, [] { return Rtr_ISIS_Instance_Create(kIos); }, Rtr_ISIS_Instance_Destroy);
    // RIP and EIGRP creators take no vendor OS, so the functions are passed as they are.
    alloc_failure_walk_create("RIP", 13, Rtr_RIP_Instance_Create, Rtr_RIP_Instance_Destroy);
    alloc_failure_walk_create("EIGRP", 9, Rtr_EIGRP_Instance_Create, Rtr_EIGRP_Instance_Destroy);
    alloc_failure_walk_create(
        "BGP", 11, [] { return Rtr_BGP_Instance_Create(kIos); }, Rtr_BGP_Instance_Destroy);
}

TEST(RoutingAllocFailure, Copies) {
    // The source route is filled before the walk starts, so building it is not part of what the
    // walk exercises; only the copy is.
    RtrT_Static_Route *route = Rtr_Static_Route_Create();
    ASSERT_NE(route, nullptr);
    route->VRF_name = prg_string_copy("blue");
    route->intf_name = prg_string_copy("Serial0/0");
    route->community_lptr = prg_list_create();
    // The closing nullptr ends the variable argument list and must stay last when strings are
    // added.
    prg_list_strings_append(route->community_lptr, "65000:1", "65000:2", nullptr);
    route->gateway_str = prg_string_copy("10.0.0.1");
    // The pieces to copy are the record, its three strings, the community list and the two entries
    // in it: 1 + 3 + 1 + 2 = 7. A field filled in above changes this sum.
    alloc_failure_walk_create(
        "static route", 7, [route] { return Rtr_Static_Route_Copy(route); }, Rtr_Static_Route_Destroy);
    // The lambda holds only the pointer and reads the source on every call, so the source has to
    // outlive the walk.
    Rtr_Static_Route_Destroy(route);

    RtrT_Policy_Match *match = Rtr_Policy_Match_Create();
    ASSERT_NE(match, nullptr);
    // The slots filled below go with this kind: for a next-hop match, a list in slot1 and text in
    // slot3.
    match->kind = RTRC_POLICY_MATCH_NEXT_HOP;
    match->slot1.lptr = prg_list_create();
    prg_list_strings_append(match->slot1.lptr, "pfx-a", nullptr);
    match->slot3.text = prg_string_copy("10.1.1.1");
    // Here the pieces are the record, the list, its one entry and the text, which makes 4.
    alloc_failure_walk_create(
        "next-hop match", 4, [match] { return Rtr_Policy_Match_Copy(match); }, Rtr_Policy_Match_Destroy);
    Rtr_Policy_Match_Destroy(match);
}

/* A neighbour copy is whole or not made: every name, session, address-family and NetScreen part
 * of its properties is copied, and a failed part makes the copy NULL with nothing left behind
 * (before, the copy was handed out with that part empty). */
TEST(RoutingAllocFailure, NeighborCopyIsWholeOrNotMade) {
    RtrT_BGP_Neighbor *nb = Rtr_BGP_Neighbor_Create(kIos);
    ASSERT_NE(nb, nullptr);
    nb->peer_group_name = prg_string_copy("core");
    // A reference to the properties embedded in the neighbour, so everything set through it
    // belongs to nb and is reached by copying nb.
    RtrT_BGP_Neighbor_Properties &props = nb->props;
    props.update_source = prg_string_copy("Loopback0");
    props.description = prg_string_copy("to the core");
    props.use_lptr = prg_list_create();
    prg_list_strings_append(props.use_lptr, "tmpl-a", nullptr);
    props.session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    ASSERT_NE(props.session_props_ptr, nullptr);
    props.session_props_ptr->password = prg_string_copy("secret");
    props.session_props_ptr->key_chain = prg_string_copy("chain");
    props.af_props_lptr = prg_list_create();
    RtrT_BGP_AF_Properties *af = Rtr_BGP_AF_Properties_Create(kIos);
    ASSERT_NE(af, nullptr);
    af->vrf_name = prg_string_copy("blue");
    af->send_path_list = prg_string_copy("out-paths");
    af->in_policy_lptr = prg_list_create();
    prg_list_strings_append(af->in_policy_lptr, "in-a", "in-b", nullptr);
    // From here the address-family record is held by the neighbour's list, and the test does not
    // destroy it separately.
    prg_list_insert(props.af_props_lptr, af, PRGC_LISTPOS_TAIL);
    props.netscreen_props_ptr = Rtr_Netscreen_BGP_Props_Create();
    ASSERT_NE(props.netscreen_props_ptr, nullptr);
    props.netscreen_props_ptr->md5_auth = prg_string_copy("md5");

    // The neighbour holds its properties inside its own record, so copying it involves one piece
    // more than copying the properties alone: the peer group name.
    alloc_failure_walk_create(
        "neighbour", 17, [nb] { return Rtr_BGP_Neighbor_Copy_Get(nb); }, Rtr_BGP_Neighbor_Destroy);
    // A properties copy made alone is its own block, with no single destroy call used for it. The
    // contents are freed first, because the pointers to them are in the block that prg_mem_free
    // then releases.
    alloc_failure_walk(
        "neighbour properties", 16, [nb] { return rtr_BGP_neighbor_properties_copy_get(&nb->props); },
        [](const RtrT_BGP_Neighbor_Properties *made) { return made == nullptr; },
        [](RtrT_BGP_Neighbor_Properties *made) {
            rtr_BGP_neighbor_properties_contents_free(made);
            prg_mem_free(made);
        });

    // With the walks done, an ordinary copy is made to check that the nested values really arrive,
    // not just that a pointer comes back.
    RtrT_BGP_Neighbor *copy = Rtr_BGP_Neighbor_Copy_Get(nb);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->props.session_props_ptr, nullptr);
    EXPECT_STREQ(copy->props.session_props_ptr->key_chain, "chain");
    // The size must be asserted before entry 0 is read and dereferenced below.
    ASSERT_EQ(prg_list_size(copy->props.af_props_lptr), 1);
    const auto *af_copy = static_cast<const RtrT_BGP_AF_Properties *>(prg_list_access(copy->props.af_props_lptr, 0));
    EXPECT_STREQ(af_copy->send_path_list, "out-paths");
    EXPECT_EQ(prg_list_size(af_copy->in_policy_lptr), 2);
    ASSERT_NE(copy->props.netscreen_props_ptr, nullptr);
    EXPECT_STREQ(copy->props.netscreen_props_ptr->md5_auth, "md5");
    // Copy and source are destroyed separately, so the copy must share no string, list or record
    // with the source, or that piece would be released twice.
    Rtr_BGP_Neighbor_Destroy(copy);
    Rtr_BGP_Neighbor_Destroy(nb);
}
