/* An interface's multicast record family: IGMP with member and static groups, DVMRP, PIM,
 * PIM-DVMRP and the rate-limit filter. */
#include "multicast/rtr_mc_intf.h"

#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "multicast/rtr_mc_codes.h"
#include "multicast/rtr_mc_internal.h"
#include "vos.h"

// Manages an interface's multicast settings: it makes records on demand, fills in vendor defaults,
// frees them and edits the IGMP group lists. Each Get passes through Rtr_Interface_Settings_MC_Get
// to reach the interface's RtrT_Interface_MC and then its protocol record, whereas the Access
// functions for IGMP and PIM create nothing. The tail of the member group list serves as the
// current group: Rtr_MC_IGMP_Member_Group_Access moves a group there and
// Rtr_MC_IGMP_Member_Group_Curr_Remove_Destroy takes it off again. Static groups sit in a separate
// list of the same element type and are removed by address and optional source.
RTR_POOL(RtrT_Interface_MC, 16);
RTR_POOL(RtrT_Interface_MC_IGMP, 16);
RTR_POOL(RtrT_Interface_MC_DVMRP, 16);
RTR_POOL(RtrT_Interface_MC_PIM, 16);
RTR_POOL(RtrT_Interface_MC_PIM_DVMRP, 16);
RTR_POOL(RtrT_MC_Rate_Limit_Filter, 16);
RTR_POOL(RtrT_MC_IGMP_Member_Group, 16);

namespace {

// Gives the position of the first group with this address and a negative number when there is
// none, which is what the callers test for. With duplicate addresses the one nearest the head
// wins.
int32_t rtr_mc_group_pos(const PrgT_List *list, RtrT_Address_Value address) noexcept {
    return rtr_list_find_pos<RtrT_MC_IGMP_Member_Group>(
        list, [address](const RtrT_MC_IGMP_Member_Group *g) { return g->address == address; });
}

/* Removes every source of the group equal to `src` (compared as dotted texts ignoring case, so
 * "010.0.0.1"-style spellings a plugin stored as values still match their value). */
void rtr_mc_group_sources_remove(RtrT_MC_IGMP_Member_Group *g, const char *src) noexcept {
    // The text is converted once and the stored sources are compared as numbers, so its spelling
    // plays no part after this line.
    const RtrT_Address_Value key = Rtr_Address_String_To_Value(src);
    // Duplicates of the source go in the same pass. Each source is a single allocated value with
    // nothing below it, so prg_mem_free is enough to release it.
    rtr_list_remove_all<RtrT_Address_Value>(
        g->source_lptr, [key](const RtrT_Address_Value *v) { return *v == key; }, prg_mem_free);
}

} // namespace

extern "C" {

/* ---- get-or-create and access ------------------------------------------------------------------ */

RtrT_Interface_MC *Rtr_Interface_MC_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept {
    // Only forwards; the NULL check and the creation are in Rtr_Interface_Settings_MC_Get, which
    // the other Get functions here call directly.
    return Rtr_Interface_Settings_MC_Get(intf_ptr, vendor);
}

// The interface's multicast record is made first and the IGMP record is hung on it. An existing
// record comes back as it is, whatever vendor code is passed.
RtrT_Interface_MC_IGMP *Rtr_Interface_MC_IGMP_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept {
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Get(intf_ptr, vendor);
    return mc ? rtr_record_get_or_create(&mc->igmp_ptr, [&] { return Rtr_Interface_MC_IGMP_Create(vendor); }) : nullptr;
}

RtrT_Interface_MC_DVMRP *Rtr_Interface_MC_DVMRP_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept {
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Get(intf_ptr, vendor);
    return mc ? rtr_record_get_or_create(&mc->dvmrp_ptr, [&] { return Rtr_Interface_MC_DVMRP_Create(vendor); }) : nullptr;
}

RtrT_Interface_MC_PIM_DVMRP *Rtr_Interface_MC_PIM_DVMRP_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept {
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Get(intf_ptr, vendor);
    return mc ? rtr_record_get_or_create(&mc->pim_dvmrp_ptr, [&] { return Rtr_Interface_MC_PIM_DVMRP_Create(vendor); }) : nullptr;
}

RtrT_Interface_MC_PIM *Rtr_Interface_MC_PIM_Get(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr,
                                                DciT_Vendor vendor) noexcept {
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Get(intf_ptr, vendor);
    RtrT_Interface_MC_PIM *pim =
        mc ? rtr_record_get_or_create(&mc->pim_ptr, [&] { return Rtr_Interface_MC_PIM_Create(vendor); }) : nullptr;
    // A PIM interface also needs the device-wide PIM record, so it is made here as a side effect.
    // Its result is dropped: a failure there does not keep the caller from getting the interface
    // record. Without a description only the interface part is made.
    if (pim && rtr_desc_ptr) (void)Rtr_MC_PIM_Get(rtr_desc_ptr, vendor);
    return pim;
}

// NULL covers both an interface without a multicast record and one whose record has no IGMP part;
// callers that need a record use the Get function instead.
RtrT_Interface_MC_IGMP *Rtr_Interface_MC_IGMP_Access(const RtrT_Interface *intf_ptr) noexcept {
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Access(intf_ptr);
    return mc ? mc->igmp_ptr : nullptr;
}

RtrT_Interface_MC_PIM *Rtr_Interface_MC_PIM_Access(const RtrT_Interface *intf_ptr) noexcept {
    RtrT_Interface_MC *mc = Rtr_Interface_Settings_MC_Access(intf_ptr);
    return mc ? mc->pim_ptr : nullptr;
}

/* ---- create ------------------------------------------------------------------------------------- */

RtrT_Interface_MC *Rtr_Interface_MC_Create(DciT_Vendor) noexcept {
    FIN("Rtr_Interface_MC_Create (vendor)");
    auto *mc = rtr_pool_alloc<RtrT_Interface_MC>();
    if (!mc) return nullptr;
    // Set for every vendor code, unlike the protocol records below, so even an unknown code gives
    // an interface record with status 1.
    mc->status = 1;
    return mc;
}

RtrT_Interface_MC_IGMP *Rtr_Interface_MC_IGMP_Create(DciT_Vendor vendor) noexcept {
    auto *igmp = rtr_pool_alloc<RtrT_Interface_MC_IGMP>();
    if (!igmp) return nullptr;
    if (rtr_mc_vendor_known(vendor)) {
        igmp->status = 1;
        igmp->version = 2;
        // In the Juniper profile the interface is marked as following the router's timers, yet its
        // own timer block is still filled on the next line. Clearing the flag later therefore
        // leaves usable values, such as a query interval of 125, and not zeros.
        igmp->timers_same_as_router = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 1 : 0;
        rtr_mc_igmp_timers_init(&igmp->timers, vendor);
    }
    return igmp;
}

RtrT_Interface_MC_DVMRP *Rtr_Interface_MC_DVMRP_Create(DciT_Vendor vendor) noexcept {
    auto *d = rtr_pool_alloc<RtrT_Interface_MC_DVMRP>();
    if (!d) return nullptr;
    // Only Juniper has defaults here; any other code, Cisco included, leaves status, hold time and
    // metric at 0.
    if (vendor == RTRC_FIXED_DEFAULTS_JUNOS) {
        d->status = 1;
        d->hold_time = 35;
        d->metric = 1;
    }
    return d;
}

RtrT_Interface_MC_PIM *Rtr_Interface_MC_PIM_Create(DciT_Vendor vendor) noexcept {
    auto *p = rtr_pool_alloc<RtrT_Interface_MC_PIM>();
    if (!p) return nullptr;
    if (rtr_mc_vendor_known(vendor)) {
        const bool juniper = vendor == RTRC_FIXED_DEFAULTS_JUNOS;
        // A Cisco interface starts with PIM disabled until a mode is set, while a Juniper one
        // starts in sparse mode with priority 1.
        p->mode = juniper ? RTR_MC_PIM_SPARSE : RTR_MC_PIM_DISABLED;
        p->version = 1;
        p->priority = juniper ? 1 : 0;
        p->hello_interval = 30000;
        p->state_refresh_interval = -1;
    }
    return p;
}

RtrT_Interface_MC_PIM_DVMRP *Rtr_Interface_MC_PIM_DVMRP_Create(DciT_Vendor vendor) noexcept {
    auto *d = rtr_pool_alloc<RtrT_Interface_MC_PIM_DVMRP>();
    if (!d) return nullptr;
    // The reverse of the DVMRP record: here the Cisco profile alone has defaults and a Juniper
    // record stays zero-filled.
    if (vendor == RTRC_FIXED_DEFAULTS_IOS) {
        d->auto_summarization = 1;
        d->unicast_routing = 1;
        d->metric_offset_in = 1;
        d->report_delay_interval = 100;
        d->report_delay_burst = 2;
    }
    return d;
}

RtrT_MC_Rate_Limit_Filter *Rtr_MC_Rate_Limit_Filter_Create(DciT_Vendor vendor) noexcept {
    auto *f = rtr_pool_alloc<RtrT_MC_Rate_Limit_Filter>();
    if (!f) return nullptr;
    if (rtr_mc_vendor_known(vendor)) {
        // Written explicitly because a zero-filled record would hold 0.0, which is a different
        // value from -2.0. An unknown vendor code does keep 0.0 in both directions.
        f->rate_limit_in = -2.0;
        f->rate_limit_out = -2.0;
    }
    return f;
}

// Takes no vendor code, as a group has no defaults. The caller sets the address and puts the
// record into either the member or the static list.
RtrT_MC_IGMP_Member_Group *Rtr_MC_IGMP_Member_Group_Create(void) noexcept { return rtr_pool_alloc<RtrT_MC_IGMP_Member_Group>(); }

/* ---- destroy ------------------------------------------------------------------------------------ */

void Rtr_Interface_MC_Destroy(RtrT_Interface_MC *mc) noexcept {
    // The record owns everything it points to, so each part is destroyed before the record itself.
    // A new protocol pointer in RtrT_Interface_MC needs its own line here.
    if (!mc) return;
    Rtr_Interface_MC_IGMP_Destroy(mc->igmp_ptr);
    Rtr_Interface_MC_DVMRP_Destroy(mc->dvmrp_ptr);
    Rtr_Interface_MC_PIM_Destroy(mc->pim_ptr);
    Rtr_Interface_MC_PIM_DVMRP_Destroy(mc->pim_dvmrp_ptr);
    Rtr_MC_Rate_Limit_Filter_Destroy(mc->rate_limit_filter_ptr);
    Rtr_MC_Group_Filter_Destroy(mc->admin_scoping_ptr);
    prg_mem_free(mc);
}

void Rtr_Interface_MC_IGMP_Destroy(RtrT_Interface_MC_IGMP *igmp) noexcept {
    if (!igmp) return;
    // Both lists own their elements, so a group record may be in just one of them; a record shared
    // by the two would be freed twice.
    rtr_list_destroy_with<RtrT_MC_IGMP_Member_Group>(igmp->member_group_lptr, Rtr_MC_IGMP_Member_Group_Destroy);
    rtr_list_destroy_with<RtrT_MC_IGMP_Member_Group>(igmp->static_group_lptr, Rtr_MC_IGMP_Member_Group_Destroy);
    rtr_texts_free({igmp->allowed_groups_acl_str, igmp->immediate_leave_acl_str});
    prg_mem_free(igmp);
}

void Rtr_Interface_MC_DVMRP_Destroy(RtrT_Interface_MC_DVMRP *d) noexcept { prg_mem_free(d); }

void Rtr_Interface_MC_PIM_Destroy(RtrT_Interface_MC_PIM *p) noexcept {
    if (!p) return;
    rtr_texts_free(
        {p->neighbor_filter_acl_str, p->rp_boundary_acl_str, p->proxy_register_acl_str, p->proxy_register_route_map_str});
    prg_mem_free(p);
}

void Rtr_Interface_MC_PIM_DVMRP_Destroy(RtrT_Interface_MC_PIM_DVMRP *d) noexcept {
    if (!d) return;
    // The three element types are declared with the device records, and their destroy functions
    // come from there, but the lists belong to the interface.
    rtr_list_destroy_with<RtrT_MC_PIM_DVMRP_Route>(d->route_lptr, Rtr_MC_PIM_DVMRP_Route_Destroy);
    rtr_list_destroy_with<RtrT_MC_PIM_DVMRP_Summary_Route>(d->summary_route_lptr, Rtr_MC_PIM_DVMRP_Summary_Route_Destroy);
    rtr_list_destroy_with<RtrT_MC_PIM_DVMRP_Route_Filter>(d->route_filter_lptr, Rtr_MC_PIM_DVMRP_Route_Filter_Destroy);
    prg_mem_free(d);
}

void Rtr_MC_Rate_Limit_Filter_Destroy(RtrT_MC_Rate_Limit_Filter *f) noexcept {
    if (!f) return;
    rtr_texts_free({f->group_acl_in_str, f->source_acl_in_str, f->group_acl_out_str, f->source_acl_out_str});
    prg_mem_free(f);
}

void Rtr_MC_IGMP_Member_Group_Destroy(RtrT_MC_IGMP_Member_Group *g) noexcept {
    if (!g) return;
    // The elements are address values and not texts. The text list helper fits because each
    // element is one plain allocation, so a source added to the list must be allocated that way
    // too.
    rtr_text_list_destroy(&g->source_lptr);
    prg_mem_free(g);
}

/* ---- member groups ---------------------------------------------------------------------------- */

RtrT_MC_IGMP_Member_Group *Rtr_MC_IGMP_Member_Group_Find_By_Address(const PrgT_List *group_lptr,
                                                                    RtrT_Address_Value address) noexcept {
    // Looks up without changing the list order, so the current group at the tail stays the same.
    // Use Rtr_MC_IGMP_Member_Group_Access to make the found group current.
    const int32_t pos = rtr_mc_group_pos(group_lptr, address);
    return rtr_list_at<RtrT_MC_IGMP_Member_Group>(group_lptr, pos);
}

RtrT_MC_IGMP_Member_Group *Rtr_MC_IGMP_Member_Group_Access(RtrT_Interface_MC_IGMP *igmp, RtrT_Address_Value address) noexcept {
    if (!igmp) return nullptr;
    const int32_t pos = rtr_mc_group_pos(igmp->member_group_lptr, address);
    if (pos < 0) return nullptr;
    // Makes the group current by moving it to the tail. With groups A, B, C, accessing A gives B,
    // C, A, and A is returned from the tail. The list is therefore not in configuration order
    // afterwards, and positions held by a caller no longer apply.
    rtr_list_move_to_tail(igmp->member_group_lptr, pos);
    return rtr_list_tail<RtrT_MC_IGMP_Member_Group>(igmp->member_group_lptr);
}

// Removes the group at the tail, so it must follow directly on the Access call that chose it.
// After B, C, A loses A, the tail is C, and a second call would destroy C.
void Rtr_MC_IGMP_Member_Group_Curr_Remove_Destroy(RtrT_Interface_MC_IGMP *igmp) noexcept {
    if (!igmp || !igmp->member_group_lptr || prg_list_size(igmp->member_group_lptr) == 0) return;
    Rtr_MC_IGMP_Member_Group_Destroy(
        static_cast<RtrT_MC_IGMP_Member_Group *>(prg_list_remove(igmp->member_group_lptr, PRGC_LISTPOS_TAIL)));
}

// Has two forms. Without a source it aims at the entry that has no sources; with one it takes that
// source out of the group's entries and drops an entry once it is empty. The address may be listed
// more than once, which is why the source form scans on.
void Rtr_MC_IGMP_Member_Static_Group_Or_Address_Remove_Destroy(RtrT_Interface_MC_IGMP *igmp, RtrT_Address_Value address,
                                                               const char *src_addr) noexcept {
    if (!igmp || !igmp->static_group_lptr) return;
    PrgT_List *list = igmp->static_group_lptr;
    for (int32_t i = 0; i < prg_list_size(list); ++i) {
        auto *g = rtr_list_at<RtrT_MC_IGMP_Member_Group>(list, i);
        if (!g || g->address != address) continue;
        const bool has_sources = prg_list_size(g->source_lptr) > 0;
        // The first entry with the address decides: it is destroyed when it has no sources and
        // left alone when it has some, and the search ends either way.
        if (!src_addr) {
            if (!has_sources)
                Rtr_MC_IGMP_Member_Group_Destroy(static_cast<RtrT_MC_IGMP_Member_Group *>(prg_list_remove(list, i)));
            return;
        }
        // An entry without sources stands for the group as a whole, so removing a single source
        // must not touch it.
        if (!has_sources) continue;
        rtr_mc_group_sources_remove(g, src_addr);
        if (prg_list_size(g->source_lptr) == 0) {
            Rtr_MC_IGMP_Member_Group_Destroy(static_cast<RtrT_MC_IGMP_Member_Group *>(prg_list_remove(list, i)));
            return;
        }
    }
}

} // extern "C"
