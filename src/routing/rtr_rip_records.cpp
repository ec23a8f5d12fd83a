/* RIP instances and the timers, networks, offset lists and default routes they own. */
#include "routing/rtr_rip_records.h"

#include "core/rtr_admin_weight.h"
#include "core/rtr_description.h"
#include "core/rtr_intf_protocols.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_redistribution.h"
#include "vos.h"

// Builds, searches and tears down the records of a RIP routing instance. Creation fills an
// instance with empty lists, a timers record and a redistribution record; the contents release
// walks the same fields and lets go of what they own. Networks and offset lists share a
// convention: a lookup leaves the element of interest at the tail of its list, and the matching
// remove call destroys whatever is at the tail. A remove therefore has to follow its successful
// lookup with no other insertion or lookup on that list in between.
RTR_POOL(RtrT_RIP_Instance, 2);
RTR_POOL(RtrT_RIP_Timers, 2);
RTR_POOL(RtrT_RIP_Network, 4);
RTR_POOL(RtrT_RIP_Default_Route, 4);

namespace {

/* The offset-list swap: the first entry with the probe's name (exact) and direction is
 * unlinked and returned, and the probe takes the tail. */
RtrT_RIP_Offset_List *offset_list_swap(PrgT_List *list, RtrT_RIP_Offset_List *probe) noexcept {
    // A match changes ownership both ways: the caller receives the old entry and the list takes
    // the probe. With entries A, B, C and a probe equal to B in name and direction, position 1 is
    // removed and the list becomes A, C, probe, with B returned.
    if (!list || !probe) return nullptr;
    const int32_t pos = rtr_list_find_pos<RtrT_RIP_Offset_List>(list, [&](const RtrT_RIP_Offset_List *e) {
        return rtr_text_exact(e->access_list_str, probe->access_list_str) && e->direction == probe->direction;
    });
    // Leaving before any change keeps the list as it was and the probe with the caller, so a NULL
    // result tells the caller that it still has to append or free the probe.
    if (pos < 0) return nullptr;
    auto *found = static_cast<RtrT_RIP_Offset_List *>(prg_list_remove(list, pos));
    prg_list_insert(list, probe, PRGC_LISTPOS_TAIL);
    return found;
}

} // namespace

RtrT_RIP_Timers *rtr_RIP_timers_create() noexcept { return rtr_pool_alloc<RtrT_RIP_Timers>(); }

void rtr_RIP_timers_destroy(RtrT_RIP_Timers *RIP_timers_ptr) noexcept { prg_mem_free(RIP_timers_ptr); }

// Releases what the instance owns but not the instance record itself. Pointers are cleared as
// their targets go, so the record holds no stale references afterwards.
void rtr_rip_instance_contents_free(RtrT_RIP_Instance *instance) noexcept {
    if (!instance) return;
    rtr_list_destroy_clear<RtrT_RIP_Network>(&instance->networks, Rtr_RIP_Network_Destroy);
    rtr_text_list_destroy(&instance->neighbors);
    rtr_text_list_destroy(&instance->passive_intf_lptr);
    rtr_text_list_destroy(&instance->further_list);
    rtr_RIP_timers_destroy(instance->timers);
    instance->timers = nullptr;
    // This gives up one share only: a record with other holders survives the call. The field is
    // cleared in either case because this instance no longer counts as a holder.
    Rtr_Redistribution_Destroy(instance->redistribution);
    instance->redistribution = nullptr;
    Rtr_RIP_Default_Route_Destroy(instance->default_route);
    instance->default_route = nullptr;
    prg_mem_free(instance->vrf_instance_name);
    prg_mem_free(instance->send_filter);
    prg_mem_free(instance->receive_filter);
    instance->vrf_instance_name = instance->send_filter = instance->receive_filter = nullptr;
    rtr_list_destroy_clear<RtrT_RIP_Offset_List>(&instance->offset_lists, Rtr_RIP_Offset_List_Destroy);
    rtr_list_destroy_clear<RtrT_Prefix_Admin_Weight>(&instance->prefix_admin_weights, Rtr_Rtrcom_Prefix_Admin_Weight_Destroy);
    // Summary entries are allocated by the plugin and have no destroy function in this interface,
    // so the release is spelled out here. The text goes first because it is reachable only through
    // the entry.
    rtr_list_destroy_clear<RtrT_RIP_Summary_Address>(&instance->summary_addresses, [](RtrT_RIP_Summary_Address *entry) {
        if (!entry) return;
        prg_mem_free(entry->address_mask);
        prg_mem_free(entry);
    });
    rtr_text_list_destroy(&instance->route_maps_in);
    rtr_text_list_destroy(&instance->route_maps_out);
}

extern "C" {

RtrT_RIP_Instance *Rtr_RIP_Instance_Create(void) noexcept {
    FIN("Rtr_RIP_Instance_Create ()");
    RtrT_RIP_Instance *instance = rtr_pool_alloc<RtrT_RIP_Instance>();
    if (!instance) return nullptr;
    instance->networks = prg_list_create();
    instance->neighbors = prg_list_create();
    instance->passive_intf_lptr = prg_list_create();
    instance->further_list = prg_list_create();
    instance->timers = rtr_RIP_timers_create();
    // Here -1 means not configured, so it has to be stored explicitly; the same holds for the
    // default metric below.
    instance->max_paths = -1;
    instance->default_metric = -1;
    instance->redistribution = Rtr_Redistribution_Create();
    instance->prefix_admin_weights = prg_list_create();
    instance->offset_lists = prg_list_create();
    instance->afi = 1;
    instance->safi = 1;
    instance->summary_addresses = prg_list_create();
    instance->route_maps_in = prg_list_create();
    instance->route_maps_out = prg_list_create();
    // Every member allocated above is handed over together with the destroy function, so one check
    // covers them all. The default route is not among them because NULL is a valid state there,
    // meaning none.
    return rtr_create_done(instance, Rtr_RIP_Instance_Destroy, instance->networks, instance->neighbors,
                           instance->passive_intf_lptr, instance->further_list, instance->timers, instance->redistribution,
                           instance->prefix_admin_weights, instance->offset_lists, instance->summary_addresses,
                           instance->route_maps_in, instance->route_maps_out);
}

void Rtr_RIP_All_Instances_Remove(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr || !rtr_desc_ptr->rip_instance_lptr) return;
    // Each pass unlinks the head before destroying it, so the list never holds a destroyed
    // instance, and a NULL element still shortens the list and cannot stall the loop.
    while (prg_list_size(rtr_desc_ptr->rip_instance_lptr) > 0) {
        auto *instance = static_cast<RtrT_RIP_Instance *>(prg_list_remove(rtr_desc_ptr->rip_instance_lptr, PRGC_LISTPOS_HEAD));
        if (instance) Rtr_RIP_Instance_Destroy(instance);
    }
}

RtrT_Redistribution *Rtr_RIP_Instance_Redistribution_Get(RtrT_RIP_Instance *RIP_instance_ptr) noexcept {
    if (!RIP_instance_ptr) return nullptr;
    // Creation already stores a record, so a new one is made only when the field has since become
    // NULL. The instance keeps ownership of what is returned.
    return rtr_record_get_or_create(&RIP_instance_ptr->redistribution, Rtr_Redistribution_Create);
}

void Rtr_RIP_VRF_Instance_Name_Set(RtrT_RIP_Instance *RIP_instance_ptr, const char *VRF_name_buf) noexcept {
    // A NULL text leaves the stored name alone, so this call cannot turn a VRF instance back into
    // a global one.
    if (!RIP_instance_ptr || !VRF_name_buf) return;
    rtr_text_replace_unless_equal_with(&RIP_instance_ptr->vrf_instance_name, VRF_name_buf, rtr_pool_string<RtrT_RIP_Instance>);
}

RtrT_RIP_Network *Rtr_RIP_Network_Create(void) noexcept { return rtr_pool_alloc<RtrT_RIP_Network>(); }

void Rtr_RIP_Network_Destroy(RtrT_RIP_Network *RIP_network_ptr) noexcept { prg_mem_free(RIP_network_ptr); }

RtrT_RIP_Network *Rtr_RIP_Network_By_Addr_Access(RtrT_RIP_Instance *rip_ptr, RtrT_Address_Value network_value) noexcept {
    if (!rip_ptr || !rip_ptr->networks) return nullptr;
    // The mask is not compared. If N1 and N2 share an address, the first call returns N1 and
    // leaves N2, N1; the next call returns N2.
    return rtr_list_find_to_tail<RtrT_RIP_Network>(rip_ptr->networks,
                                                   [&](const RtrT_RIP_Network *n) { return n->address == network_value; });
}

void Rtr_RIP_Network_Remove(RtrT_RIP_Instance *rip_ptr) noexcept {
    if (rip_ptr) rtr_list_tail_destroy<RtrT_RIP_Network>(rip_ptr->networks, Rtr_RIP_Network_Destroy);
}

RtrT_RIP_Offset_List *Rtr_RIP_Offset_List_Create(void) noexcept { return rtr_plain_alloc<RtrT_RIP_Offset_List>(); }

RtrT_RIP_Offset_List *Rtr_RIP_Offset_List_Access(RtrT_RIP_Instance *rip_ptr, RtrT_RIP_Offset_List *offset_list_ptr) noexcept {
    return rip_ptr ? offset_list_swap(rip_ptr->offset_lists, offset_list_ptr) : nullptr;
}

RtrT_RIP_Offset_List *Rtr_RIP_Interface_Offset_List_Access(RtrT_Interface_RIP *rip_intf_ptr,
                                                           RtrT_RIP_Offset_List *offset_list_ptr) noexcept {
    return rip_intf_ptr ? offset_list_swap(rip_intf_ptr->offset_list_lptr, offset_list_ptr) : nullptr;
}

void Rtr_RIP_Offset_List_Curr_Remove_Destroy(RtrT_RIP_Instance *rip_ptr) noexcept {
    // After a matching access the tail is the probe just inserted, not the entry that was
    // returned; that entry remains the caller's to free.
    if (rip_ptr) rtr_list_tail_destroy<RtrT_RIP_Offset_List>(rip_ptr->offset_lists, Rtr_RIP_Offset_List_Destroy);
}

void Rtr_RIP_Interface_Offset_List_Curr_Remove_Destroy(RtrT_Interface_RIP *rip_intf_ptr) noexcept {
    if (rip_intf_ptr) rtr_list_tail_destroy<RtrT_RIP_Offset_List>(rip_intf_ptr->offset_list_lptr, Rtr_RIP_Offset_List_Destroy);
}

RtrT_RIP_Default_Route *Rtr_RIP_Default_Route_Create(void) noexcept {
    auto *route = rtr_pool_alloc<RtrT_RIP_Default_Route>();
    if (!route) return nullptr;
    // A metric of 1 lies below the written range of 2 to 15, so an untouched route produces no
    // metric.
    route->metric = 1;
    return route;
}

void Rtr_RIP_Default_Route_Destroy(RtrT_RIP_Default_Route *default_route) noexcept {
    if (!default_route) return;
    prg_mem_free(default_route->route_map);
    prg_mem_free(default_route);
}

} // extern "C"
