/* OSPF instance, neighbour and network-statement records and the RIP instance records: their
 * values at creation and the lookups that plugins use. */
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "igp_fixture.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_routing_records.h"

namespace {

using OspfRipRecordsTest = IgpRecordsTest;

// Collects the stored pointers in list order, so one comparison checks both which records are in a
// list and whether a lookup has moved them.
std::vector<void *> list_items(const PrgT_List *list) {
    std::vector<void *> out;
    for (int32_t i = 0; i < prg_list_size(list); ++i) out.push_back(prg_list_access(list, i));
    return out;
}

// Runs the same create function with four profile numbers. The differences show which fields come
// from the profile, and the repeated values, such as four paths for 0 and 3, where two profiles
// agree.
TEST_F(OspfRipRecordsTest, OspfInstanceDefaultsByProfile) {
    // Must come before the first create call, because the record takes its values from these
    // tables.
    rdv_default_values_init();
    RtrT_OSPF_Instance *ios = Rtr_OSPF_Instance_Create(0);
    EXPECT_EQ(ios->router_id_set, 0);
    EXPECT_EQ(ios->max_paths, 4);
    EXPECT_EQ(ios->spf_delay, 5);
    EXPECT_EQ(ios->opaque_lsas, -1);
    EXPECT_EQ(ios->nsf_type, -1);
    EXPECT_DOUBLE_EQ(ios->domain_tag, -1.0);
    // This list is left null while the summary address list is made at creation, so code that adds
    // a domain ID must first create the list.
    EXPECT_EQ(ios->vrf_domain_ids, nullptr);
    EXPECT_EQ(ios->lsa_threshold_interval, 5);
    EXPECT_EQ(ios->lsa_threshold_maximum, 30);
    EXPECT_EQ(ios->hello_threshold, -1);
    EXPECT_NE(ios->summary_addresses, nullptr);
    Rtr_OSPF_Instance_Destroy(ios);

    // Profile 3 carries its own route distances, 10 within and between areas and 150 for external
    // routes, and a shorter SPF delay: 1 against the 5 of profile 0.
    RtrT_OSPF_Instance *junos = Rtr_OSPF_Instance_Create(3);
    EXPECT_EQ(junos->spf_delay, 1);
    EXPECT_EQ(junos->spf_hold_time, 5);
    EXPECT_EQ(junos->intra_area_distance, 10);
    EXPECT_EQ(junos->inter_area_distance, 10);
    EXPECT_EQ(junos->external_distance, 150);
    EXPECT_EQ(junos->max_paths, 4);
    Rtr_OSPF_Instance_Destroy(junos);

    RtrT_OSPF_Instance *xr = Rtr_OSPF_Instance_Create(4);
    // Profile 4 has a definite 1 here, where profile 0 has -1, so the same field can start as set
    // or as unset depending on the profile.
    EXPECT_EQ(xr->opaque_lsas, 1);
    EXPECT_EQ(xr->nsf_flush_delay, 300);
    EXPECT_EQ(xr->nsf_lifetime, 95);
    Rtr_OSPF_Instance_Destroy(xr);

    RtrT_OSPF_Instance *none = Rtr_OSPF_Instance_Create(5);
    // Here the flag is nonzero while the ID itself is all ones; under profile 0 the flag starts at
    // 0. Code that reads the router ID should look at both fields.
    EXPECT_NE(none->router_id_set, 0);
    EXPECT_EQ(none->router_id, 0xFFFFFFFFu);
    EXPECT_DOUBLE_EQ(none->reference_bandwidth, -1.0);
    EXPECT_DOUBLE_EQ(none->domain_tag, -1.0);
    Rtr_OSPF_Instance_Destroy(none);
}

// Fills the instance with strings, child records and a hand-made list, then frees it with a single
// destroy call. The test itself frees none of the parts, so ownership has to pass to the instance
// as they are attached.
TEST_F(OspfRipRecordsTest, OspfInstanceReleasesEverythingItOwns) {
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(0);
    Rtr_OSPF_Process_ID_String_Set(ospf, "10");
    // The second set has to release the first string as well as store the new one.
    Rtr_OSPF_Process_ID_String_Set(ospf, "20");
    EXPECT_STREQ(Rtr_OSPF_Process_ID_String_Get(ospf), "20");
    Rtr_OSPF_VRF_Name_Set(ospf, "blue");
    char *stored = ospf->vrf_name;
    Rtr_OSPF_VRF_Name_Set(ospf, "blue");
    // Setting an equal name leaves the stored string in place, so pointers to it stay valid. The
    // comparison is case-sensitive: "BLUE" counts as a new name and replaces "blue".
    EXPECT_EQ(ospf->vrf_name, stored);
    Rtr_OSPF_VRF_Name_Set(ospf, "BLUE");
    EXPECT_STREQ(ospf->vrf_name, "BLUE");
    RtrT_OSPF_Neighbor *n = Rtr_OSPF_Neighbor_Create(0);
    // A copy from the library's allocator, not a literal, because the neighbor frees this string
    // when it is destroyed.
    n->interface_name = prg_string_copy("Serial0");
    prg_list_insert(ospf->neighbors, n, PRGC_LISTPOS_TAIL);
    prg_list_insert(ospf->actual_networks, Rtr_OSPF_Actual_Network_Create(0), PRGC_LISTPOS_TAIL);
    ospf->vrf_domain_ids = prg_list_create();
    RtrT_OSPF_VRF_Domain_Id *d = Rtr_OSPF_VRF_Domain_Id_Create();
    EXPECT_EQ(d->secondary, -1);
    d->type = prg_string_copy("type");
    prg_list_insert(ospf->vrf_domain_ids, d, PRGC_LISTPOS_TAIL);
    auto *s = static_cast<RtrT_OSPF_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_OSPF_Summary_Address)));
    s->address_mask = prg_string_copy("10.0.0.0/255.0.0.0");
    // The record comes from a plain allocation, so the unused tag is set to null explicitly;
    // otherwise its release would work on whatever the memory held.
    s->tag = nullptr;
    prg_list_insert(ospf->summary_addresses, s, PRGC_LISTPOS_TAIL);
    prg_list_insert(ospf->route_maps_in, prg_string_copy("IN"), PRGC_LISTPOS_TAIL);
    // Null clears the process ID, and the getter then returns null, not an empty string.
    Rtr_OSPF_Process_ID_String_Set(ospf, nullptr);
    EXPECT_EQ(Rtr_OSPF_Process_ID_String_Get(ospf), nullptr);
    Rtr_OSPF_Instance_Destroy(ospf);
    Rtr_OSPF_VRF_Domain_Id_Destroy(nullptr);
}

// Some lookups move their hit to the tail of the list and others leave the order alone. Callers
// that walk a list by index, or rely on its last entry, need to know which kind they use.
TEST_F(OspfRipRecordsTest, OspfLookupsMoveOnlyWhereTheyShould) {
    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(0);
    // Appends a network statement and returns a borrowed pointer, so the order of the calls gives
    // the starting order of the list.
    auto net = [&](RtrT_Address_Value a, RtrT_Address_Value w, RtrT_Address_Value area) {
        RtrT_OSPF_Actual_Network *n = Rtr_OSPF_Actual_Network_Create(0);
        n->network = a;
        n->wildcard = w;
        n->area_id = area;
        prg_list_insert(ospf->actual_networks, n, PRGC_LISTPOS_TAIL);
        return n;
    };
    RtrT_OSPF_Actual_Network *first = net(0x0A000000, 0xFF, 0);
    RtrT_OSPF_Actual_Network *second = net(0x0A010000, 0xFF, 1);
    // The area is part of the key: network and wildcard match the first entry, but area 1 does
    // not. The next call, with area 0, finds it.
    EXPECT_EQ(Rtr_OSPF_Actual_Network_Access(ospf->actual_networks, 0x0A000000, 0xFF, 1), nullptr);
    EXPECT_EQ(Rtr_OSPF_Actual_Network_Access(ospf->actual_networks, 0x0A000000, 0xFF, 0), first);
    EXPECT_EQ(list_items(ospf->actual_networks), (std::vector<void *>{first, second}));
    EXPECT_EQ(Rtr_OSPF_Actual_Network_By_Addr_Access(ospf, 0x0A000000, 0xFF), first); // any area
    // The lookup by address moved its hit to the tail, turning first, second into second, first.
    // The full-key lookup before it had left the order unchanged.
    EXPECT_EQ(list_items(ospf->actual_networks), (std::vector<void *>{second, first}));
    // Removal just unlinks the entry and returns it, so the result goes straight to the destroy
    // function.
    Rtr_OSPF_Actual_Network_Destroy(Rtr_OSPF_Actual_Network_Remove(ospf->actual_networks, 0x0A010000, 0xFF, 1));
    EXPECT_EQ(list_items(ospf->actual_networks), (std::vector<void *>{first}));

    RtrT_OSPF_Area *area = Rtr_OSPF_Area_Create(0);
    prg_list_insert(ospf->areas, area, PRGC_LISTPOS_TAIL);
    std::vector<RtrT_OSPF_Range *> r;
    // Three ranges are enough to tell a move to the tail from a swap with a neighbor.
    for (RtrT_Address_Value a : {1u, 2u, 3u}) {
        r.push_back(Rtr_OSPF_Range_Create(0));
        r.back()->address = a;
        r.back()->mask = 0xFFFFFF00;
        prg_list_insert(area->ranges, r.back(), PRGC_LISTPOS_TAIL);
    }
    EXPECT_EQ(Rtr_OSPF_Range_Access(area, 1, 0xFFFFFF00), r[0]);
    EXPECT_EQ(list_items(area->ranges), (std::vector<void *>{r[0], r[1], r[2]}));
    EXPECT_EQ(Rtr_OSPF_Range_By_Addr_Access(area, 1, 0xFFFFFF00), r[0]);
    // The hit went from the front to the end and the other two kept their order. The plain access
    // two lines earlier found the same range and moved nothing.
    EXPECT_EQ(list_items(area->ranges), (std::vector<void *>{r[1], r[2], r[0]}));
    // The address matches but the mask is shorter, 16 bits against 24, and the lookup compares
    // both.
    EXPECT_EQ(Rtr_OSPF_Range_Access(area, 1, 0xFFFF0000), nullptr);

    RtrT_OSPF_Virtual_Link *vl = Rtr_OSPF_Virtual_Link_Create(0);
    vl->neighbor_router_id = 7;
    Rtr_OSPF_Virtual_Link_Transit_Area_Set(vl, 1);
    prg_list_insert(area->virtual_links, vl, PRGC_LISTPOS_TAIL);
    // The neighbor router ID 7 matches, but the link's transit area is 1, so asking for area 2
    // finds nothing.
    EXPECT_EQ(Rtr_OSPF_Virtual_Link_Access(area->virtual_links, 7, 2), nullptr);
    // With 0 as the last argument the link is returned but stays in the list, as the size check
    // shows; the area still owns it.
    EXPECT_EQ(Rtr_OSPF_Virtual_Link_Access_Remove(area->virtual_links, 7, 1, 0), vl);
    EXPECT_EQ(prg_list_size(area->virtual_links), 1);

    // The lookup below asks for 5, the first of the two, because a hit already at the tail would
    // not show whether it moves.
    for (RtrT_Address_Value a : {5u, 6u}) {
        RtrT_OSPF_Neighbor *n = Rtr_OSPF_Neighbor_Create(0);
        n->address = a;
        prg_list_insert(ospf->neighbors, n, PRGC_LISTPOS_TAIL);
    }
    RtrT_OSPF_Neighbor *hit = Rtr_OSPF_Neighbor_By_Addr_Access(ospf, 5);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(prg_list_access(ospf->neighbors, PRGC_LISTPOS_TAIL), hit);
    EXPECT_EQ(Rtr_OSPF_Neighbor_By_Addr_Access(nullptr, 5), nullptr);
    Rtr_OSPF_Instance_Destroy(ospf);
}

// RIP creation takes no profile argument: the timers start at zero, while path limit and default
// metric start at -1. The second half attaches one record of several kinds, so that the destroy
// call has them to release.
TEST_F(OspfRipRecordsTest, RipInstanceAtCreation) {
    RtrT_RIP_Instance *rip = Rtr_RIP_Instance_Create();
    const RtrT_RIP_Timers *t = rip->timers;
    // Fatal, since the timer checks that follow dereference this pointer.
    ASSERT_NE(t, nullptr);
    for (double v : {t->update_interval, t->invalid_interval, t->holddown_interval, t->flush_interval, t->retransmit_interval,
                     t->poll_interval})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(t->retransmit_retry_count, 0);
    EXPECT_EQ(t->poll_retry_count, 0);
    EXPECT_EQ(rip->max_paths, -1);
    EXPECT_EQ(rip->default_metric, -1);
    EXPECT_EQ(rip->version, 0);
    EXPECT_EQ(rip->afi, 1);
    EXPECT_EQ(rip->safi, 1);
    EXPECT_NE(rip->redistribution, nullptr);
    Rtr_RIP_VRF_Instance_Name_Set(rip, "red");
    // The names differ in case alone, and the new spelling must still replace the old one.
    Rtr_RIP_VRF_Instance_Name_Set(rip, "RED");
    EXPECT_STREQ(rip->vrf_instance_name, "RED");
    rip->default_route = Rtr_RIP_Default_Route_Create();
    EXPECT_EQ(rip->default_route->metric, 1);
    rip->default_route->route_map = prg_string_copy("DEF");
    prg_list_insert(rip->neighbors, prg_string_copy("10.0.0.1"), PRGC_LISTPOS_TAIL);
    // Allocated by hand like the OSPF summary record, so both fields are assigned before the
    // insert.
    auto *s = static_cast<RtrT_RIP_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_RIP_Summary_Address)));
    s->address_mask = prg_string_copy("10.0.0.0/255.0.0.0");
    s->metric = 2;
    prg_list_insert(rip->summary_addresses, s, PRGC_LISTPOS_TAIL);
    Rtr_RIP_Instance_Destroy(rip);
}

// Network removal and offset list removal take no key. They act on the entry found by the lookup
// before them, so the two calls belong together and in this order.
TEST_F(OspfRipRecordsTest, RipNetworksAndOffsetLists) {
    RtrT_RIP_Instance *rip = Rtr_RIP_Instance_Create();
    for (RtrT_Address_Value a : {0x0A000000u, 0xC0A80000u}) {
        RtrT_RIP_Network *n = Rtr_RIP_Network_Create();
        n->address = a;
        n->mask = 0xFF000000u;
        prg_list_insert(rip->networks, n, PRGC_LISTPOS_TAIL);
    }
    // The network looked up is the first of two, so finding it at the tail afterwards proves that
    // the lookup moved it.
    RtrT_RIP_Network *found = Rtr_RIP_Network_By_Addr_Access(rip, 0x0A000000u);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(prg_list_access(rip->networks, PRGC_LISTPOS_TAIL), found);
    Rtr_RIP_Network_Remove(rip); // destroys the one just accessed
    EXPECT_EQ(Rtr_RIP_Network_By_Addr_Access(rip, 0x0A000000u), nullptr);
    EXPECT_EQ(prg_list_size(rip->networks), 1);

    // Builds an entry that is not yet in a list. The caller owns it until it is inserted or taken
    // over by the lookup below.
    auto offset = [](const char *name, int32_t dir, int32_t value) {
        RtrT_RIP_Offset_List *o = Rtr_RIP_Offset_List_Create();
        o->access_list_str = prg_string_copy(name);
        o->direction = dir;
        o->offset = value;
        return o;
    };
    RtrT_RIP_Offset_List *in = offset("ACL", 0, 1);
    prg_list_insert(rip->offset_lists, in, PRGC_LISTPOS_TAIL);
    struct Case {
        const char *name;
        int32_t direction;
        bool hit;
    };
    // Each probe differs from the stored entry in one part of the key: the first in direction, the
    // second in the case of the name. On a miss the probe is not inserted, so the loop destroys
    // it.
    for (const Case &c : {Case{"ACL", 1, false}, Case{"acl", 0, false}}) {
        RtrT_RIP_Offset_List *probe = offset(c.name, c.direction, 3);
        EXPECT_EQ(Rtr_RIP_Offset_List_Access(rip, probe), nullptr) << c.name << c.direction;
        EXPECT_EQ(prg_list_size(rip->offset_lists), 1);
        Rtr_RIP_Offset_List_Destroy(probe);
    }
    // Name and direction match while the offset is 9, not 1, so the offset takes no part in the
    // key.
    RtrT_RIP_Offset_List *probe = offset("ACL", 0, 9);
    EXPECT_EQ(Rtr_RIP_Offset_List_Access(rip, probe), in);
    // On a hit the probe takes the place of the stored entry and the old one is returned.
    // Ownership swaps with it: the test must now destroy in and must leave probe to the list.
    EXPECT_EQ(prg_list_access(rip->offset_lists, PRGC_LISTPOS_TAIL), probe);
    Rtr_RIP_Offset_List_Destroy(in);
    // Removes the probe that the lookup put in. The list is then empty, which confirms that the
    // old entry had been replaced and not kept beside it.
    Rtr_RIP_Offset_List_Curr_Remove_Destroy(rip);
    EXPECT_EQ(prg_list_size(rip->offset_lists), 0);
    Rtr_RIP_Instance_Destroy(rip);
}

// The instances are freed but the list itself stays, so new instances can be inserted without
// creating it again.
TEST_F(OspfRipRecordsTest, RemoveAllRipInstancesKeepsTheList) {
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    // Creates the list just when the description has none, so that the inserts below have a list
    // to go into.
    if (!desc->rip_instance_lptr) desc->rip_instance_lptr = prg_list_create();
    for (int i = 0; i < 3; ++i) prg_list_insert(desc->rip_instance_lptr, Rtr_RIP_Instance_Create(), PRGC_LISTPOS_TAIL);
    Rtr_RIP_All_Instances_Remove(desc);
    ASSERT_NE(desc->rip_instance_lptr, nullptr);
    EXPECT_EQ(prg_list_size(desc->rip_instance_lptr), 0);
    Rtr_Description_Destroy(desc);
}

} // namespace
