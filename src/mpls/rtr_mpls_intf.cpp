/* Interface MPLS-family settings: LDP, MPLS-TE, RSVP and BGP VPLS records and their parts. */
#include "core/rtr_mpls_intf.h"

#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_rsvp_auth.h"
#include "vos.h"

// Creates, initialises and destroys the LDP, MPLS, RSVP and BGP VPLS settings of an interface,
// with the smaller records that hang off them. A create function returns null when allocation
// fails, and numeric settings nobody has given yet start at -1. The destroy functions accept null
// and release what a record owns before the record itself, so a parent can pass its sub-record
// pointers unchecked. Vendor defaults for RSVP are a separate step after creation. The getters at
// the end reach the MPLS, LDP and RSVP records through the interface, which keeps them.
RTR_POOL(RtrT_Interface_LDP, 32);
RTR_POOL(RtrT_Interface_MPLS, 16);
RTR_POOL(Rtr_Interface_BGP_L2VPN_VPLS_Interface, 16);
RTR_POOL(RtrT_Interface_RSVP, 4);

namespace {

// Overwrites these four fields whatever they held, so it has to run before configured values are
// stored. On a freshly created record base_bandwidth and sub_pool_bw stay at -1.0.
void rtr_mpls_intf_rsvp_vendor_defaults(RtrT_Interface_RSVP *rsvp, double reservable) noexcept {
    if (!rsvp) return;
    rsvp->status = 1;
    rsvp->percent = 1;
    rsvp->max_reservable_bw = reservable;
    rsvp->max_bw_per_flow = 100.0;
}

} // namespace

extern "C" {

RtrT_Interface_LDP *Rtr_Interface_LDP_Create(void) noexcept {
    FIN("Rtr_Interface_LDP_Create ()");
    auto *ldp = rtr_pool_alloc<RtrT_Interface_LDP>();
    if (!ldp) return nullptr;
    /* Unset until a file configures them: a zero would be written as a configured hello. */
    ldp->hello_interval = -1.0;
    ldp->hello_hold_time = -1.0;
    return ldp;
}

// The record owns its transport address text, so whatever is stored there must be a block that
// prg_mem_free can release.
void Rtr_Interface_LDP_Destroy(RtrT_Interface_LDP *ldp_ptr) noexcept {
    FIN("Rtr_Interface_LDP_Destroy (ldp_ptr)");
    if (!ldp_ptr) return;
    prg_mem_free(ldp_ptr->transport_address_str);
    prg_mem_free(ldp_ptr);
}

RtrT_Interface_MPLS *Rtr_Interface_MPLS_Create(void) noexcept {
    FIN("Rtr_Interface_MPLS_Create ()");
    auto *mpls = rtr_pool_alloc<RtrT_Interface_MPLS>();
    if (!mpls) return nullptr;
    mpls->te_link_cost = -1; /* unset until a file configures it */
    return mpls;
}

void Rtr_Interface_MPLS_Destroy(RtrT_Interface_MPLS *mpls_ptr) noexcept {
    FIN("Rtr_Interface_MPLS_Destroy (mpls_ptr)");
    if (!mpls_ptr) return;
    // These three lists are released together with their entries. The passive interfaces further
    // down own texts of their own, so they go through their own destroy function instead.
    prg_list_destroy(mpls_ptr->resource_class_lptr, 1);
    prg_list_destroy(mpls_ptr->bypass_tunnel_lptr, 1);
    prg_list_destroy(mpls_ptr->srlg_lptr, 1);
    prg_mem_free(mpls_ptr->flooding_threshold_up_str);
    prg_mem_free(mpls_ptr->flooding_threshold_down_str);
    rtr_list_destroy_with<RtrT_MPLS_Passive_Intf>(mpls_ptr->passive_intf_lptr, Rtr_MPLS_Passive_Interface_Destroy);
    prg_mem_free(mpls_ptr);
}

RtrT_MPLS_Passive_Intf *Rtr_MPLS_Passive_Interface_Create(void) noexcept {
    FIN("Rtr_MPLS_Passive_Interface_Create ()");
    return rtr_plain_alloc<RtrT_MPLS_Passive_Intf>();
}

void Rtr_MPLS_Passive_Interface_Destroy(RtrT_MPLS_Passive_Intf *passive_ptr) noexcept {
    FIN("Rtr_MPLS_Passive_Interface_Destroy (passive_ptr)");
    if (!passive_ptr) return;
    prg_mem_free(passive_ptr->neighbor_address_str);
    prg_mem_free(passive_ptr->system_id_str);
    prg_mem_free(passive_ptr);
}

Rtr_Interface_BGP_L2VPN_VPLS_Interface *Rtr_Interface_BGP_VPLS_Create(void) noexcept {
    FIN("Rtr_Interface_BGP_VPLS_Create ()");
    auto *vpls = rtr_pool_alloc<Rtr_Interface_BGP_L2VPN_VPLS_Interface>();
    if (!vpls) return nullptr;
    vpls->status = 1;
    // Site 0 stays distinguishable from a remote site that was not given.
    vpls->remote_site_id = -1;
    return vpls;
}

void Rtr_Interface_BGP_VPLS_Destroy(Rtr_Interface_BGP_L2VPN_VPLS_Interface *vpls_ptr) noexcept {
    FIN("Rtr_Interface_BGP_VPLS_Destroy (vpls_ptr)");
    if (!vpls_ptr) return;
    prg_mem_free(vpls_ptr->site_name_str);
    prg_mem_free(vpls_ptr->send_filter_str);
    prg_mem_free(vpls_ptr->receive_filter_str);
    prg_mem_free(vpls_ptr);
}

// The bandwidths, the DSCP and both rate limits start at -1, so a configured 0 can be told from a
// setting that was left out. The vendor setters later replace two of these bandwidths.
RtrT_Interface_RSVP *Rtr_Interface_RSVP_Create(void) noexcept {
    FIN("Rtr_Interface_RSVP_Create ()");
    auto *rsvp = rtr_pool_alloc<RtrT_Interface_RSVP>();
    if (!rsvp) return nullptr;
    rsvp->base_bandwidth = -1.0;
    rsvp->max_reservable_bw = -1.0;
    rsvp->max_bw_per_flow = -1.0;
    rsvp->sub_pool_bw = -1.0;
    rsvp->signalling_dscp = -1;
    rsvp->rate_limit = -1;
    rsvp->rate_limit_interval = -1;
    return rsvp;
}

void Rtr_Interface_RSVP_Destroy(RtrT_Interface_RSVP *rsvp_ptr) noexcept {
    FIN("Rtr_Interface_RSVP_Destroy (rsvp_ptr)");
    if (!rsvp_ptr) return;
    // Most interfaces need no check here: both sub-record pointers may be null for link
    // protection, whose destroy function returns at once in that case.
    Rtr_Interface_RSVP_Link_Protection_Destroy(rsvp_ptr->link_protection_ptr);
    Rtr_RSVP_Auth_Params_Destroy(rsvp_ptr->auth_ptr);
    if (PrgT_List *list = rsvp_ptr->bw_constraint_lptr) {
        // Taken from the tail, as the entries were last added there.
        while (list->size > 0)
            Rtr_RSVP_Bandwidth_Params_Destroy(
                static_cast<RtrT_RSVP_Bandwidth_Params *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
        // The loop has already destroyed the entries with their value texts, so only the empty
        // list is left to release, hence 0 instead of 1.
        prg_list_destroy(list, 0);
    }
    // Freed as a single block, so nothing that hangs off the refresh record would be released with
    // it.
    prg_mem_free(rsvp_ptr->refresh_ptr);
    prg_mem_free(rsvp_ptr);
}

RtrT_Interface_RSVP_Link_Protection *Rtr_Interface_RSVP_Link_Protection_Create(void) noexcept {
    FIN("Rtr_Interface_RSVP_Link_Protection_Create ()");
    auto *prot = rtr_plain_alloc<RtrT_Interface_RSVP_Link_Protection>();
    if (!prot) return nullptr;
    prot->status = 1;
    // Bandwidth and class of service are marked as not given, while status already counts the
    // protection as present.
    prot->bandwidth = -1;
    prot->class_of_service = -1;
    return prot;
}

void Rtr_Interface_RSVP_Link_Protection_Destroy(RtrT_Interface_RSVP_Link_Protection *prot_ptr) noexcept {
    FIN("Rtr_Interface_RSVP_Link_Protection_Destroy (prot_ptr)");
    if (!prot_ptr) return;
    // The hops go through their own destroy function, and the path list goes with them.
    rtr_list_destroy_with<RtrT_MPLS_Named_Path_Next_Hop>(prot_ptr->path_lptr, Rtr_MPLS_Named_Path_Next_Hop_Destroy);
    prg_mem_free(prot_ptr);
}

RtrT_RSVP_Bandwidth_Params *Rtr_RSVP_Bandwidth_Params_Create(void) noexcept {
    FIN("Rtr_RSVP_Bandwidth_Params_Create ()");
    auto *bw = rtr_plain_alloc<RtrT_RSVP_Bandwidth_Params>();
    if (!bw) return nullptr;
    // Neither the mode nor the pool type has been chosen yet; -1 keeps that apart from a value of
    // 0.
    bw->mode = -1;
    bw->pool_type = -1;
    return bw;
}

void Rtr_RSVP_Bandwidth_Params_Destroy(RtrT_RSVP_Bandwidth_Params *bw_ptr) noexcept {
    FIN("Rtr_RSVP_Bandwidth_Params_Destroy (bw_ptr)");
    if (!bw_ptr) return;
    prg_mem_free(bw_ptr->value_str);
    prg_mem_free(bw_ptr);
}

// A new record passed here ends with status 1, percent 1, max_reservable_bw 75.0 and
// max_bw_per_flow 100.0.
void Rtr_Interface_RSVP_Cisco_Defaults_Set(RtrT_Interface_RSVP *rsvp_ptr) noexcept {
    FIN("Rtr_Interface_RSVP_Cisco_Defaults_Set (rsvp_ptr)");
    rtr_mpls_intf_rsvp_vendor_defaults(rsvp_ptr, 75.0);
}

// Differs from the Cisco setter only in max_reservable_bw, which becomes 100.0 here.
void Rtr_Interface_RSVP_Juniper_Defaults_Set(RtrT_Interface_RSVP *rsvp_ptr) noexcept {
    FIN("Rtr_Interface_RSVP_Juniper_Defaults_Set (rsvp_ptr)");
    rtr_mpls_intf_rsvp_vendor_defaults(rsvp_ptr, 100.0);
}

} // extern "C"

/* ---- the settings slots of an interface, made on first use ---- */

RtrT_Interface_MPLS *Rtr_Interface_Settings_MPLS_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_MPLS_Get (intf_ptr)");
    // An existing record is returned as it is, with its settings untouched. Null means that there
    // was no interface or that the record could not be allocated. The interface owns the result,
    // so callers must not destroy it.
    return intf_ptr ? rtr_record_get_or_create(&intf_ptr->mpls_ptr, Rtr_Interface_MPLS_Create) : nullptr;
}

RtrT_Interface_LDP *Rtr_Interface_Settings_LDP_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_LDP_Get (intf_ptr)");
    return intf_ptr ? rtr_record_get_or_create(&intf_ptr->ldp_ptr, Rtr_Interface_LDP_Create) : nullptr;
}

RtrT_Interface_RSVP *Rtr_Interface_Settings_RSVP_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_RSVP_Get (intf_ptr)");
    // A record made here holds the -1 starting values and no vendor's defaults; a caller that
    // wants those must call the Cisco or Juniper setter itself.
    return intf_ptr ? rtr_record_get_or_create(&intf_ptr->rsvp_ptr, Rtr_Interface_RSVP_Create) : nullptr;
}
