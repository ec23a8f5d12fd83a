/* The device multicast record and the records hung on it directly: static routes, RPF
 * intervals, device IGMP, DVMRP and PIM-DVMRP records and the interface PIM-DVMRP elements. */
#include "multicast/rtr_mc.h"

#include "core/rtr_description_protocols.h"
#include "core/rtr_string.h"
#include "multicast/rtr_mc_internal.h"
#include "multicast/rtr_mc_msdp.h"
#include "multicast/rtr_mc_pim.h"
#include "vos.h"

// Creates, finds and frees the device-wide multicast records that plugins fill field by field. A
// Get call walks from the router description to the RtrT_MC record, making it when missing, then
// to the protocol record below it, so the first vendor code to arrive fixes the defaults. The
// Create functions draw records from the pools and write only those defaults that differ from
// zero. Rtr_MC_Destroy takes the whole tree down, lists and protocol records before the record
// that points to them.
RTR_POOL(RtrT_MC, 16);
RTR_POOL(RtrT_MC_Static_Route, 16);
RTR_POOL(RtrT_MC_RPF_Timers_Interval, 16);
RTR_POOL(RtrT_MC_IGMP, 16);
RTR_POOL(RtrT_MC_DVMRP, 16);
RTR_POOL(RtrT_MC_PIM_DVMRP, 16);
RTR_POOL(RtrT_MC_PIM_DVMRP_Route, 16);
RTR_POOL(RtrT_MC_PIM_DVMRP_Summary_Route, 16);
RTR_POOL(RtrT_MC_PIM_DVMRP_Route_Filter, 16);

// Works in place on a block embedded in a device or interface IGMP record. With a code that has no
// profile it returns before writing, so a new record keeps 0 in the startup and membership fields,
// which is not the same as the -1 that marks them unset.
void rtr_mc_igmp_timers_init(RtrT_MC_IGMP_Timers *t, DciT_Vendor vendor) noexcept {
    if (!rtr_mc_vendor_known(vendor)) return;
    const bool juniper = vendor == RTRC_FIXED_DEFAULTS_JUNOS;
    t->robustness_variable = 2;
    t->query_interval = juniper ? 125 : 60;
    t->query_response_time = 10;
    // The Cisco profile stores a fixed timeout, twice its query interval (2 * 60 = 120), while the
    // Juniper profile stores -1 to have it calculated.
    t->querier_timeout = juniper ? -1 : 120;
    t->startup_query_interval = -1;
    t->startup_query_count = -1;
    // Milliseconds, unlike the query interval and response time above, which are in seconds: 1000
    // is one second.
    t->last_member_query_interval = 1000;
    t->last_member_query_count = juniper ? -1 : 2;
    t->group_membership_interval = -1;
}

extern "C" {

RtrT_MC *Rtr_MC_Create(DciT_Vendor vendor) noexcept {
    FIN("Rtr_MC_Create (vendor)");
    auto *mc = rtr_pool_alloc<RtrT_MC>();
    if (!mc) return nullptr;
    // The protocol pointers and the static route list stay NULL here; the Get functions or the
    // plugin add them later. Only the embedded RPF timers get their defaults with the record
    // itself.
    if (rtr_mc_vendor_known(vendor)) {
        mc->multicast_routing = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 1 : 0;
        mc->route_limit = 2147483647.0;
        mc->route_limit_threshold = -2.0;
        // With the default limit of 2147483647, this marker means a reuse value of 2147483646.
        mc->route_limit_reuse_value = -1.0;
        mc->rpf_timers.triggered_check = 1;
        mc->rpf_timers.min_backoff_interval = 500;
        mc->rpf_timers.max_backoff_interval = 5000;
    }
    return mc;
}

RtrT_MC_Static_Route *Rtr_MC_Static_Route_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_MC_Static_Route>(); }

RtrT_MC_RPF_Timers_Interval *Rtr_MC_RPF_Timers_Interval_Create(DciT_Vendor vendor) noexcept {
    auto *i = rtr_pool_alloc<RtrT_MC_RPF_Timers_Interval>();
    if (!i) return nullptr;
    // Twice the largest default backoff: 10000 ms against 5000 ms. A code without a profile leaves
    // 0.
    if (rtr_mc_vendor_known(vendor)) i->interval = 10000;
    return i;
}

RtrT_MC_IGMP *Rtr_MC_IGMP_Create(DciT_Vendor vendor) noexcept {
    auto *igmp = rtr_pool_alloc<RtrT_MC_IGMP>();
    if (!igmp) return nullptr;
    rtr_mc_igmp_timers_init(&igmp->timers, vendor);
    return igmp;
}

RtrT_MC_DVMRP *Rtr_MC_DVMRP_Create(DciT_Vendor vendor) noexcept {
    auto *d = rtr_pool_alloc<RtrT_MC_DVMRP>();
    if (!d) return nullptr;
    // The test is for Juniper alone, so an unknown code ends up with status 0 just as the Cisco
    // code does.
    d->status = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 1 : 0;
    return d;
}

RtrT_MC_PIM_DVMRP *Rtr_MC_PIM_DVMRP_Create(DciT_Vendor vendor) noexcept {
    auto *d = rtr_pool_alloc<RtrT_MC_PIM_DVMRP>();
    if (!d) return nullptr;
    // Only the Cisco profile has limits here; a Juniper record keeps 0.0 in both fields, so a
    // reader cannot take 0.0 for a configured value.
    if (vendor == RTRC_FIXED_DEFAULTS_IOS) {
        d->route_limit = 7000.0;
        d->routehog_notification = 10000.0;
    }
    return d;
}

RtrT_MC_PIM_DVMRP_Route *Rtr_MC_PIM_DVMRP_Route_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_MC_PIM_DVMRP_Route>(); }

RtrT_MC_PIM_DVMRP_Summary_Route *Rtr_MC_PIM_DVMRP_Summary_Route_Create(DciT_Vendor vendor) noexcept {
    auto *r = rtr_pool_alloc<RtrT_MC_PIM_DVMRP_Summary_Route>();
    if (!r) return nullptr;
    if (vendor == RTRC_FIXED_DEFAULTS_IOS) r->metric = 1;
    return r;
}

RtrT_MC_PIM_DVMRP_Route_Filter *Rtr_MC_PIM_DVMRP_Route_Filter_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_MC_PIM_DVMRP_Route_Filter>();
}

// Two steps, each creating on demand: first the device record, then its IGMP record. If the second
// allocation fails, the device record stays attached to the description and the caller gets NULL.
RtrT_MC_IGMP *Rtr_MC_IGMP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept {
    RtrT_MC *mc = rtr_desc_ptr ? Rtr_Description_MC_Get(rtr_desc_ptr, vendor) : nullptr;
    // The creator is passed as a lambda so that it runs only when the pointer is still empty. A
    // second call with another vendor code therefore returns the first record with its old
    // defaults.
    return mc ? rtr_record_get_or_create(&mc->igmp_ptr, [&] { return Rtr_MC_IGMP_Create(vendor); }) : nullptr;
}

RtrT_MC_DVMRP *Rtr_MC_DVMRP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept {
    RtrT_MC *mc = rtr_desc_ptr ? Rtr_Description_MC_Get(rtr_desc_ptr, vendor) : nullptr;
    return mc ? rtr_record_get_or_create(&mc->dvmrp_ptr, [&] { return Rtr_MC_DVMRP_Create(vendor); }) : nullptr;
}

RtrT_MC_PIM_DVMRP *Rtr_MC_PIM_DVMRP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept {
    RtrT_MC *mc = rtr_desc_ptr ? Rtr_Description_MC_Get(rtr_desc_ptr, vendor) : nullptr;
    return mc ? rtr_record_get_or_create(&mc->pim_dvmrp_ptr, [&] { return Rtr_MC_PIM_DVMRP_Create(vendor); }) : nullptr;
}

void Rtr_MC_Destroy(RtrT_MC *mc_ptr) noexcept {
    FIN("Rtr_MC_Destroy (mc_ptr)");
    if (!mc_ptr) return;
    rtr_list_destroy_with<RtrT_MC_Static_Route>(mc_ptr->static_route_lptr, Rtr_MC_Static_Route_Destroy);
    prg_mem_free(mc_ptr->admin_scoping_policy_str);
    // The RPF timers are part of RtrT_MC and not a separate allocation, so just their interval
    // list is freed here.
    rtr_list_destroy_with<RtrT_MC_RPF_Timers_Interval>(mc_ptr->rpf_timers.interval_lptr, Rtr_MC_RPF_Timers_Interval_Destroy);
    // These pointers are NULL for each protocol never configured; the destroy functions ignore
    // NULL, so no test is needed.
    Rtr_MC_IGMP_Destroy(mc_ptr->igmp_ptr);
    Rtr_MC_DVMRP_Destroy(mc_ptr->dvmrp_ptr);
    Rtr_MC_PIM_Destroy(mc_ptr->pim_ptr);
    Rtr_MC_PIM_DVMRP_Destroy(mc_ptr->pim_dvmrp_ptr);
    Rtr_MC_MSDP_Destroy(mc_ptr->msdp_ptr);
    prg_mem_free(mc_ptr);
}

void Rtr_MC_Static_Route_Destroy(RtrT_MC_Static_Route *r) noexcept {
    if (!r) return;
    // A new text field in the record must be added to this list as well, or it leaks with each
    // destroyed route.
    rtr_texts_free({r->protocol_str, r->process_id_str, r->next_hop_str, r->route_map_str});
    prg_mem_free(r);
}

void Rtr_MC_RPF_Timers_Interval_Destroy(RtrT_MC_RPF_Timers_Interval *i) noexcept {
    if (!i) return;
    rtr_texts_free({i->route_filter_acl_str, i->route_filter_route_map_str});
    prg_mem_free(i);
}

void Rtr_MC_IGMP_Destroy(RtrT_MC_IGMP *igmp_ptr) noexcept {
    if (!igmp_ptr) return;
    prg_mem_free(igmp_ptr->immediate_leave_acl_str);
    prg_mem_free(igmp_ptr);
}

void Rtr_MC_DVMRP_Destroy(RtrT_MC_DVMRP *d) noexcept {
    if (!d) return;
    rtr_text_list_destroy(&d->import_policy_lptr);
    rtr_text_list_destroy(&d->export_policy_lptr);
    prg_mem_free(d);
}

void Rtr_MC_PIM_DVMRP_Destroy(RtrT_MC_PIM_DVMRP *d) noexcept { prg_mem_free(d); }

void Rtr_MC_PIM_DVMRP_Route_Destroy(RtrT_MC_PIM_DVMRP_Route *r) noexcept {
    if (!r) return;
    rtr_texts_free({r->protocol_str, r->process_id_str, r->route_filter_acl_str, r->route_filter_route_map_str});
    prg_mem_free(r);
}

void Rtr_MC_PIM_DVMRP_Summary_Route_Destroy(RtrT_MC_PIM_DVMRP_Summary_Route *r) noexcept { prg_mem_free(r); }

void Rtr_MC_PIM_DVMRP_Route_Filter_Destroy(RtrT_MC_PIM_DVMRP_Route_Filter *f) noexcept {
    if (!f) return;
    rtr_texts_free({f->source_filter_acl_str, f->neighbor_filter_acl_str});
    prg_mem_free(f);
}

void Rtr_MC_Static_Route_Matching_Remove(RtrT_MC *mc_ptr, const RtrT_MC_Static_Route *key) noexcept {
    if (!mc_ptr || !key || !mc_ptr->static_route_lptr) return;
    rtr_list_remove_first<RtrT_MC_Static_Route>(
        mc_ptr->static_route_lptr,
        [key](const RtrT_MC_Static_Route *r) {
            // All four parts must agree. Two listed routes that differ only in next hop both match
            // the same key; one call removes the first and leaves the other.
            return Rtr_Address_Compare(r->address, key->address) &&
                   rtr_string_match_possible_empty(r->protocol_str, key->protocol_str) &&
                   rtr_string_match_possible_empty(r->process_id_str, key->process_id_str) &&
                   rtr_string_match_possible_empty(r->route_map_str, key->route_map_str);
        },
        Rtr_MC_Static_Route_Destroy);
}

} // extern "C"
