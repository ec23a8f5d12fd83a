// Out of memory, the routing records are not made: a protocol instance, failing at any of its
// allocations, is NULL with nothing left behind, and so is a copy of a static route or a policy
// match.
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

constexpr RtrT_Default_Values_Vendor_Os_Type kIos = RTRC_DEFAULT_VALUES_CISCO_IOS;

} // namespace

TEST(RoutingAllocFailure, ProtocolInstances) {
    alloc_failure_walk_create(
        "OSPF", 12, [] { return Rtr_OSPF_Instance_Create(kIos); }, Rtr_OSPF_Instance_Destroy);
    alloc_failure_walk_create(
        "IS-IS", 14, [] { return Rtr_ISIS_Instance_Create(kIos); }, Rtr_ISIS_Instance_Destroy);
    alloc_failure_walk_create("RIP", 13, Rtr_RIP_Instance_Create, Rtr_RIP_Instance_Destroy);
    alloc_failure_walk_create("EIGRP", 9, Rtr_EIGRP_Instance_Create, Rtr_EIGRP_Instance_Destroy);
    alloc_failure_walk_create(
        "BGP", 11, [] { return Rtr_BGP_Instance_Create(kIos); }, Rtr_BGP_Instance_Destroy);
}

TEST(RoutingAllocFailure, Copies) {
    RtrT_Static_Route *route = Rtr_Static_Route_Create();
    ASSERT_NE(route, nullptr);
    route->VRF_name = prg_string_copy("blue");
    route->intf_name = prg_string_copy("Serial0/0");
    route->community_lptr = prg_list_create();
    prg_list_strings_append(route->community_lptr, "65000:1", "65000:2", nullptr);
    route->gateway_str = prg_string_copy("10.0.0.1");
    alloc_failure_walk_create(
        "static route", 7, [route] { return Rtr_Static_Route_Copy(route); }, Rtr_Static_Route_Destroy);
    Rtr_Static_Route_Destroy(route);

    RtrT_Policy_Match *match = Rtr_Policy_Match_Create();
    ASSERT_NE(match, nullptr);
    match->kind = RTRC_POLICY_MATCH_NEXT_HOP;
    match->slot1.lptr = prg_list_create();
    prg_list_strings_append(match->slot1.lptr, "pfx-a", nullptr);
    match->slot3.text = prg_string_copy("10.1.1.1");
    alloc_failure_walk_create(
        "next-hop match", 4, [match] { return Rtr_Policy_Match_Copy(match); }, Rtr_Policy_Match_Destroy);
    Rtr_Policy_Match_Destroy(match);
}
