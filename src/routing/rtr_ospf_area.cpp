/* OSPF areas and the ranges, virtual links and sham links they own. */
#include "routing/rtr_ospf_area.h"

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "routing/rtr_ospf_defaults.h"
#include "routing/rtr_ospf_instance.h"
#include "vos.h"

// Builds, looks up and releases the areas of an OSPF instance and the ranges, virtual links and
// sham links below them. The create functions return records that are in no list; a caller fills
// in the keys and appends them, after which the owning area frees them. Lookups by key funnel into
// three file-local helpers whose remove flag decides whether the hit stays linked or passes to the
// caller, except Rtr_OSPF_Range_By_Addr_Access, which reorders the list. Destruction runs
// downwards, from an area through its three lists to the single records.
RTR_POOL(RtrT_OSPF_Area, 4);
RTR_POOL(RtrT_OSPF_Range, 4);
RTR_POOL(RtrT_OSPF_Virtual_Link, 4);

namespace {

// Backs the four area lookups, so the guard for a missing instance or area list lives here alone.
// A miss is not tested separately: the position found is passed straight to rtr_list_take, which
// has to turn "not found" into NULL.
RtrT_OSPF_Area *area_manipulate(RtrT_OSPF_Instance *ospf, RtrT_Address_Value area_id, bool remove) noexcept {
    if (!ospf || !ospf->areas) return nullptr;
    const int32_t pos = rtr_list_find_pos<const RtrT_OSPF_Area>(
        ospf->areas, [area_id](const RtrT_OSPF_Area *area) { return area->area_id == area_id; });
    return rtr_list_take<RtrT_OSPF_Area>(ospf->areas, pos, remove);
}

RtrT_OSPF_Range *range_find(RtrT_OSPF_Area *area, RtrT_Address_Value address, RtrT_Address_Value mask, bool remove) noexcept {
    if (!area) return nullptr;
    return rtr_list_find_unlink<RtrT_OSPF_Range>(
        area->ranges, [&](const RtrT_OSPF_Range *r) { return r->address == address && r->mask == mask; }, remove);
}

// Takes a bare list instead of an area, so it also works on virtual links that are not held by an
// area. Two links to the same neighbour through different transit areas are distinct entries.
RtrT_OSPF_Virtual_Link *vlink_find(PrgT_List *list, RtrT_Address_Value router_id, RtrT_Address_Value area_id,
                                   bool remove) noexcept {
    return rtr_list_find_unlink<RtrT_OSPF_Virtual_Link>(
        list, [&](const RtrT_OSPF_Virtual_Link *l) { return l->neighbor_router_id == router_id && l->transit_area == area_id; },
        remove);
}

} // namespace

extern "C" {

// Takes the starting values from the vendor-OS profile. sham_links gets no list here although the
// destroyer passes it on, so the NULL promised in the header must come with the allocated record.
RtrT_OSPF_Area *Rtr_OSPF_Area_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_OSPF_Area_Create (vendor_os)");
    auto *area = rtr_pool_alloc<RtrT_OSPF_Area>();
    if (!area) return nullptr;
    // The cast carries a default of -1 over to (RtrT_Address_Value)-1, the "not set" mark, so an
    // area without a configured ID stays distinct from area 0.
    area->area_id = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_AREA_AREA_ID));
    area->stub_default_cost = rtr_default(vendor_os, RTR_OSPF_INT_AREA_STUB_DEFAULT_COST);
    area->nssa = rtr_default(vendor_os, RTR_OSPF_BOOL_AREA_NSSA);
    area->redistribute_into_nssa = rtr_default(vendor_os, RTR_OSPF_BOOL_AREA_REDISTRIBUTE_INTO_NSSA);
    area->nssa_summary_address = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_AREA_NSSA_SUMMARY_ADDRESS));
    area->nssa_summary_mask = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_AREA_NSSA_SUMMARY_MASK));
    area->nssa_summary = rtr_default(vendor_os, RTR_OSPF_BOOL_AREA_NSSA_SUMMARY);
    area->stub = rtr_default(vendor_os, RTR_OSPF_BOOL_AREA_STUB);
    area->summaries = rtr_default(vendor_os, RTR_OSPF_BOOL_AREA_SUMMARIES);
    area->virtual_links = prg_list_create();
    area->ranges = prg_list_create();
    area->nssa_default_metric = rtr_default(vendor_os, RTR_OSPF_INT_AREA_NSSA_DEFAULT_METRIC);
    // Shares its default with default_route_metric_type of the instance; changing that one default
    // changes both.
    area->nssa_default_metric_type = rtr_default(vendor_os, RTR_OSPF_INT_DEFAULT_ROUTE_METRIC_TYPE);
    area->further_last = -1;
    area->demand_circuit = rtr_default(vendor_os, RTR_OSPF_INT_AREA_DEMAND_CIRCUIT);
    area->mpls_ldp_sync = rtr_default(vendor_os, RTR_OSPF_INT_AREA_MPLS_LDP_SYNC);
    // Hands over the lists made above together with the destroyer. Another list created in this
    // function belongs in this call and in Rtr_OSPF_Area_Destroy as well.
    return rtr_create_done(area, Rtr_OSPF_Area_Destroy, area->virtual_links, area->ranges);
}

// Does not unlink the area. One that is still in an instance's list must be taken out first, or
// the instance would later destroy it a second time.
void Rtr_OSPF_Area_Destroy(RtrT_OSPF_Area *OSPF_area_ptr) noexcept {
    FIN("Rtr_OSPF_Area_Destroy (OSPF_area_ptr)");
    if (!OSPF_area_ptr) return;
    // The lists go before the area because their pointers are stored in it. Each kind has its own
    // destroyer; sham links need theirs, since they own two texts.
    rtr_list_destroy_with<RtrT_OSPF_Range>(OSPF_area_ptr->ranges, Rtr_OSPF_Range_Destroy);
    rtr_list_destroy_with<RtrT_OSPF_Virtual_Link>(OSPF_area_ptr->virtual_links, Rtr_OSPF_Virtual_Link_Destroy);
    rtr_list_destroy_with<RtrT_OSPF_Sham_Link>(OSPF_area_ptr->sham_links, Rtr_OSPF_Sham_Link_Destroy);
    prg_mem_free(OSPF_area_ptr);
}

// Does not look for another area with the same ID. Lookups return the first match from the head,
// so a duplicate further back becomes unreachable by ID.
void Rtr_OSPF_Area_Area_ID_Set(RtrT_OSPF_Area *OSPF_area_ptr, RtrT_Address_Value area_id) noexcept {
    if (OSPF_area_ptr) OSPF_area_ptr->area_id = area_id;
}

RtrT_OSPF_Area *Rtr_OSPF_Area_Manipulate(RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id, int32_t is_remove) noexcept {
    return area_manipulate(ospf_ptr, area_id, is_remove != 0);
}

RtrT_OSPF_Area *Rtr_OSPF_Area_By_Id_Access(RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id) noexcept {
    return area_manipulate(ospf_ptr, area_id, false);
}

// The caller owns the returned area and has to append it to a list again or destroy it.
RtrT_OSPF_Area *Rtr_OSPF_Area_By_Id_Remove(RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id) noexcept {
    return area_manipulate(ospf_ptr, area_id, true);
}

// Unlinks before destroying, so the instance's list never holds a freed area. An unknown ID yields
// NULL, which the destroyer ignores.
void Rtr_OSPF_Area_By_Id_Remove_Destroy(RtrT_OSPF_Instance *ospf_ptr, RtrT_Address_Value area_id) noexcept {
    Rtr_OSPF_Area_Destroy(area_manipulate(ospf_ptr, area_id, true));
}

// Address and mask get no default here; they form the lookup key, so the caller sets them before
// the range can be found.
RtrT_OSPF_Range *Rtr_OSPF_Range_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_OSPF_Range_Create (vendor_os)");
    auto *range = rtr_pool_alloc<RtrT_OSPF_Range>();
    if (!range) return nullptr;
    range->advertise = rtr_default(vendor_os, RTR_OSPF_BOOL_RANGE_ADVERTISE);
    range->cost = rtr_default(vendor_os, RTR_OSPF_INT_RANGE_COST);
    return range;
}

// One free is enough because a range holds plain values only. It must already be out of its area's
// list.
void Rtr_OSPF_Range_Destroy(RtrT_OSPF_Range *OSPF_range_ptr) noexcept { prg_mem_free(OSPF_range_ptr); }

// Moves the hit to the tail of the list, unlike the three functions below. Do not call it while
// walking the same ranges or where their order matters; Rtr_OSPF_Range_Access finds the same key
// without reordering.
RtrT_OSPF_Range *Rtr_OSPF_Range_By_Addr_Access(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address_value,
                                               RtrT_Address_Value mask_value) noexcept {
    if (!area_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_OSPF_Range>(
        area_ptr->ranges, [&](const RtrT_OSPF_Range *r) { return r->address == address_value && r->mask == mask_value; });
}

RtrT_OSPF_Range *Rtr_OSPF_Range_Access(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address, RtrT_Address_Value mask) noexcept {
    return range_find(area_ptr, address, mask, false);
}

RtrT_OSPF_Range *Rtr_OSPF_Range_Remove(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address, RtrT_Address_Value mask) noexcept {
    return range_find(area_ptr, address, mask, true);
}

RtrT_OSPF_Range *Rtr_OSPF_Range_Access_Remove(RtrT_OSPF_Area *area_ptr, RtrT_Address_Value address, RtrT_Address_Value mask,
                                              int32_t remove) noexcept {
    return range_find(area_ptr, address, mask, remove != 0);
}

// Both key fields come from the profile and serve as placeholders until the caller sets the real
// neighbour and transit area.
RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_OSPF_Virtual_Link_Create (vendor_os)");
    auto *link = rtr_pool_alloc<RtrT_OSPF_Virtual_Link>();
    if (!link) return nullptr;
    link->neighbor_router_id = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_VLINK_NEIGHBOR_ROUTER_ID));
    link->transit_area = static_cast<RtrT_Address_Value>(rtr_default(vendor_os, RTR_OSPF_INT_VLINK_TRANSIT_AREA));
    link->hello_interval = rtr_default(vendor_os, RTR_OSPF_INT_VLINK_HELLO_INTERVAL);
    link->dead_interval = rtr_default(vendor_os, RTR_OSPF_INT_VLINK_DEAD_INTERVAL);
    link->retransmit_interval = rtr_default(vendor_os, RTR_OSPF_INT_VLINK_RETRANSMIT_INTERVAL);
    link->transmit_delay = rtr_default(vendor_os, RTR_OSPF_INT_VLINK_TRANSMIT_DELAY);
    return link;
}

void Rtr_OSPF_Virtual_Link_Destroy(RtrT_OSPF_Virtual_Link *OSPF_virtual_link_ptr) noexcept {
    prg_mem_free(OSPF_virtual_link_ptr);
}

// Changes half of the lookup key: a link already in a list is found only under the new transit
// area afterwards.
void Rtr_OSPF_Virtual_Link_Transit_Area_Set(RtrT_OSPF_Virtual_Link *OSPF_virtual_link_ptr,
                                            RtrT_Address_Value transit_area_id) noexcept {
    if (OSPF_virtual_link_ptr) OSPF_virtual_link_ptr->transit_area = transit_area_id;
}

RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Access(PrgT_List *lptr, RtrT_Address_Value rem_router_id,
                                                     RtrT_Address_Value area_id) noexcept {
    return vlink_find(lptr, rem_router_id, area_id, false);
}

RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Remove(PrgT_List *lptr, RtrT_Address_Value rem_router_id,
                                                     RtrT_Address_Value area_id) noexcept {
    return vlink_find(lptr, rem_router_id, area_id, true);
}

RtrT_OSPF_Virtual_Link *Rtr_OSPF_Virtual_Link_Access_Remove(PrgT_List *lptr, RtrT_Address_Value rem_router_id,
                                                            RtrT_Address_Value area_id, int32_t remove) noexcept {
    return vlink_find(lptr, rem_router_id, area_id, remove != 0);
}

RtrT_OSPF_Sham_Link *Rtr_OSPF_Sham_Link_Create(RtrT_Address_Value area_id, const char *source_ip_address,
                                               const char *dest_ip_address, int32_t cost) noexcept {
    FIN("Rtr_OSPF_Sham_Link_Create (area_id, source_ip_address, dest_ip_address, cost)");
    // Allocated directly, not from a typed pool, so each field is assigned below; a field added to
    // the struct needs its own assignment here.
    auto *link = static_cast<RtrT_OSPF_Sham_Link *>(prg_mem_alloc(sizeof(RtrT_OSPF_Sham_Link)));
    if (!link) return nullptr;
    link->area_id = area_id;
    // Copies the texts, so the caller keeps its own strings and may free them. A NULL text is
    // stored as NULL.
    link->source_address = source_ip_address ? prg_string_copy(source_ip_address) : nullptr;
    link->destination_address = dest_ip_address ? prg_string_copy(dest_ip_address) : nullptr;
    link->cost = cost;
    return link;
}

// Frees both copies before the record that holds their pointers.
void Rtr_OSPF_Sham_Link_Destroy(RtrT_OSPF_Sham_Link *sham_link_ptr) noexcept {
    if (!sham_link_ptr) return;
    prg_mem_free(sham_link_ptr->source_address);
    prg_mem_free(sham_link_ptr->destination_address);
    prg_mem_free(sham_link_ptr);
}

} // extern "C"
