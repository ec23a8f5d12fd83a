/* The device PIM record family and the group filter. */
#include "multicast/rtr_mc_pim.h"

#include "core/rtr_description_protocols.h"
#include "core/rtr_string.h"
#include "multicast/rtr_mc_internal.h"
#include "vos.h"

// Manages the life of a device's PIM settings: the PIM record, its rendezvous point, Auto-RP,
// bootstrap and SPT parts, and the group filter type that several of them use. The Get functions
// work down from the router description and create each absent level, while the Access functions
// give null at the first one missing. Some lookups move their match to the list tail, and the
// Curr_Remove_Destroy functions remove the tail, so the two work as a pair and nothing may reorder
// the list between them. The Destroy functions release owned parts first and the record last.
RTR_POOL(RtrT_MC_PIM, 16);
RTR_POOL(RtrT_MC_PIM_Static_RP, 16);
RTR_POOL(RtrT_MC_PIM_Local_RP, 16);
RTR_POOL(RtrT_MC_PIM_Auto_RP, 16);
RTR_POOL(RtrT_MC_PIM_Auto_RP_Candidate_RP, 16);
RTR_POOL(RtrT_MC_PIM_Auto_RP_Announce_Filter, 16);
RTR_POOL(RtrT_MC_PIM_Auto_RP_Mapping_Agent, 16);
RTR_POOL(RtrT_MC_PIM_Accept_RP_Filter, 16);
RTR_POOL(RtrT_MC_PIM_SPT_Filter, 16);
RTR_POOL(RtrT_MC_PIM_Bootstrap, 16);
RTR_POOL(RtrT_MC_PIM_Bootstrap_Candidate_BSR, 16);
RTR_POOL(RtrT_MC_PIM_Bootstrap_Candidate_RP, 16);
RTR_POOL(RtrT_MC_Group_Filter, 16);

extern "C" {

/* ---- get-or-create and access ------------------------------------------------------------- */

RtrT_MC_PIM *Rtr_MC_PIM_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept {
    RtrT_MC *mc = rtr_desc_ptr ? Rtr_Description_MC_Get(rtr_desc_ptr, vendor) : nullptr;
    // An existing PIM record is returned as it stands; the vendor code shapes only a record made
    // by this call.
    return mc ? rtr_record_get_or_create(&mc->pim_ptr, [&] { return Rtr_MC_PIM_Create(vendor); }) : nullptr;
}

RtrT_MC_PIM *Rtr_MC_PIM_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    RtrT_MC *mc = Rtr_Description_MC_Access(rtr_desc_ptr);
    // Null can mean no multicast record or no PIM record inside it; the caller cannot tell which.
    return mc ? mc->pim_ptr : nullptr;
}

RtrT_MC_PIM_Auto_RP *Rtr_MC_PIM_Auto_RP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept {
    // Going through Rtr_MC_PIM_Get means that a request for Auto-RP also leaves the device with a
    // multicast and a PIM record.
    RtrT_MC_PIM *pim = Rtr_MC_PIM_Get(rtr_desc_ptr, vendor);
    return pim ? rtr_record_get_or_create(&pim->auto_rp_ptr, [&] { return Rtr_MC_PIM_Auto_RP_Create(vendor); }) : nullptr;
}

RtrT_MC_PIM_Auto_RP_Mapping_Agent *Rtr_MC_PIM_Auto_RP_Mapping_Agent_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                        DciT_Vendor vendor) noexcept {
    // Up to four records can be made here, from the multicast record down to the mapping agent.
    // When a lower level fails, nothing undoes the levels already made.
    RtrT_MC_PIM_Auto_RP *a = Rtr_MC_PIM_Auto_RP_Get(rtr_desc_ptr, vendor);
    return a ? rtr_record_get_or_create(&a->mapping_agent_ptr, [&] { return Rtr_MC_PIM_Auto_RP_Mapping_Agent_Create(vendor); })
             : nullptr;
}

RtrT_MC_PIM_Bootstrap *Rtr_MC_PIM_Bootstrap_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept {
    RtrT_MC_PIM *pim = Rtr_MC_PIM_Get(rtr_desc_ptr, vendor);
    return pim ? rtr_record_get_or_create(&pim->bootstrap_ptr, [&] { return Rtr_MC_PIM_Bootstrap_Create(vendor); }) : nullptr;
}

RtrT_MC_PIM_Bootstrap *Rtr_MC_PIM_Bootstrap_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    RtrT_MC_PIM *pim = Rtr_MC_PIM_Access(rtr_desc_ptr);
    return pim ? pim->bootstrap_ptr : nullptr;
}

RtrT_MC_PIM_Bootstrap_Candidate_BSR *Rtr_MC_PIM_Bootstrap_Candidate_BSR_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                            DciT_Vendor vendor) noexcept {
    // Fills in the multicast, PIM and bootstrap levels on the way. Code that only wants to look
    // should use the Access counterpart, since this call changes the device's configuration.
    RtrT_MC_PIM_Bootstrap *b = Rtr_MC_PIM_Bootstrap_Get(rtr_desc_ptr, vendor);
    return b ? rtr_record_get_or_create(&b->candidate_bsr_ptr, [&] { return Rtr_MC_PIM_Bootstrap_Candidate_BSR_Create(vendor); })
             : nullptr;
}

RtrT_MC_PIM_Bootstrap_Candidate_BSR *Rtr_MC_PIM_Bootstrap_Candidate_BSR_Access(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Each Access layer passes null on, so a gap at any level above ends as null here.
    RtrT_MC_PIM_Bootstrap *b = Rtr_MC_PIM_Bootstrap_Access(rtr_desc_ptr);
    return b ? b->candidate_bsr_ptr : nullptr;
}

/* ---- create -------------------------------------------------------------------------------- */

RtrT_MC_PIM *Rtr_MC_PIM_Create(DciT_Vendor vendor) noexcept {
    FIN("Rtr_MC_PIM_Create (vendor)");
    auto *pim = rtr_pool_alloc<RtrT_MC_PIM>();
    if (!pim) return nullptr;
    // Both known codes share these values. Under any other code the fields stay zero, status
    // included, so the record exists but is not switched on.
    if (rtr_mc_vendor_known(vendor)) {
        pim->status = 1;
        pim->join_prune_interval = 60;
        pim->dense_mode_state_refresh = 1;
        pim->register_suppression_timeout = 60;
        pim->register_rate_limit = -2.0;
    }
    return pim;
}

RtrT_MC_PIM_Static_RP *Rtr_MC_PIM_Static_RP_Create(DciT_Vendor vendor) noexcept {
    auto *rp = rtr_pool_alloc<RtrT_MC_PIM_Static_RP>();
    if (!rp) return nullptr;
    // The address stays zero under every code; the caller must set it before
    // Rtr_MC_PIM_Static_RP_Access can find the record by it.
    if (rtr_mc_vendor_known(vendor)) rp->version = 1;
    return rp;
}

RtrT_MC_PIM_Local_RP *Rtr_MC_PIM_Local_RP_Create(DciT_Vendor vendor) noexcept {
    auto *rp = rtr_pool_alloc<RtrT_MC_PIM_Local_RP>();
    if (!rp) return nullptr;
    if (rtr_mc_vendor_known(vendor)) rp->register_stop_suppression_timeout = 1;
    return rp;
}

RtrT_MC_PIM_Auto_RP *Rtr_MC_PIM_Auto_RP_Create(DciT_Vendor vendor) noexcept {
    auto *a = rtr_pool_alloc<RtrT_MC_PIM_Auto_RP>();
    if (!a) return nullptr;
    // Only the Junos code turns this on. No test for a known code is needed, because the other
    // known code and unknown codes alike give 0.
    a->discover = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 1 : 0;
    return a;
}

RtrT_MC_PIM_Auto_RP_Candidate_RP *Rtr_MC_PIM_Auto_RP_Candidate_RP_Create(DciT_Vendor vendor) noexcept {
    auto *c = rtr_pool_alloc<RtrT_MC_PIM_Auto_RP_Candidate_RP>();
    if (!c) return nullptr;
    if (rtr_mc_vendor_known(vendor)) {
        c->status = 1;
        c->hello_interval = 60;
        // Junos holds for 150, two and a half times the hello interval of 60; the other known code
        // holds for 180, three times the interval.
        c->hold_time = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 150 : 180;
    }
    return c;
}

RtrT_MC_PIM_Auto_RP_Announce_Filter *Rtr_MC_PIM_Auto_RP_Announce_Filter_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_MC_PIM_Auto_RP_Announce_Filter>();
}

RtrT_MC_PIM_Auto_RP_Mapping_Agent *Rtr_MC_PIM_Auto_RP_Mapping_Agent_Create(DciT_Vendor vendor) noexcept {
    auto *m = rtr_pool_alloc<RtrT_MC_PIM_Auto_RP_Mapping_Agent>();
    if (!m) return nullptr;
    if (rtr_mc_vendor_known(vendor)) m->status = 1;
    return m;
}

RtrT_MC_PIM_Accept_RP_Filter *Rtr_MC_PIM_Accept_RP_Filter_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_MC_PIM_Accept_RP_Filter>();
}

// The vendor parameter is unnamed because no default depends on it: every code gives the same
// blank filter.
RtrT_MC_PIM_SPT_Filter *Rtr_MC_PIM_SPT_Filter_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_MC_PIM_SPT_Filter>(); }

RtrT_MC_PIM_Bootstrap *Rtr_MC_PIM_Bootstrap_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_MC_PIM_Bootstrap>(); }

RtrT_MC_PIM_Bootstrap_Candidate_BSR *Rtr_MC_PIM_Bootstrap_Candidate_BSR_Create(DciT_Vendor) noexcept {
    // Blank under every code, unlike the candidate RP below, whose status, priority and timers are
    // set for known codes.
    return rtr_pool_alloc<RtrT_MC_PIM_Bootstrap_Candidate_BSR>();
}

RtrT_MC_PIM_Bootstrap_Candidate_RP *Rtr_MC_PIM_Bootstrap_Candidate_RP_Create(DciT_Vendor vendor) noexcept {
    auto *c = rtr_pool_alloc<RtrT_MC_PIM_Bootstrap_Candidate_RP>();
    if (!c) return nullptr;
    if (rtr_mc_vendor_known(vendor)) {
        c->status = 1;
        c->priority = 1;
        c->hello_interval = 60;
        // Junos gets 0 here, although its Auto-RP candidate gets 150. The other known code uses
        // 180 in both places, so the two creators cannot share one set of defaults.
        c->hold_time = vendor == RTRC_FIXED_DEFAULTS_JUNOS ? 0 : 180;
    }
    return c;
}

// Static RPs, both kinds of candidate RP and the SSM range hold a filter of this type, and each
// owner destroys its own. One filter must therefore not be attached to two owners, or it would be
// freed twice.
RtrT_MC_Group_Filter *Rtr_MC_Group_Filter_Create(void) noexcept { return rtr_pool_alloc<RtrT_MC_Group_Filter>(); }

/* ---- lookups --------------------------------------------------------------------------------- */

RtrT_MC_PIM_Static_RP *Rtr_MC_PIM_Static_RP_Access(RtrT_MC_PIM *pim_ptr, RtrT_Address_Value address) noexcept {
    if (!pim_ptr) return nullptr;
    // A match also moves to the list tail, where Rtr_MC_PIM_Static_RP_Curr_Remove_Destroy will
    // take it. For a list A, B, C, finding A leaves B, C, A, so a caller must not rely on the list
    // keeping its configured order.
    return rtr_list_find_to_tail<RtrT_MC_PIM_Static_RP>(pim_ptr->static_rp_lptr,
                                                        [&](const RtrT_MC_PIM_Static_RP *rp) { return rp->address == address; });
}

RtrT_MC_PIM_SPT_Filter *Rtr_MC_PIM_SPT_Filter_Access(RtrT_MC_PIM *pim_ptr, const char *group_acl_str) noexcept {
    if (!pim_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_MC_PIM_SPT_Filter>(pim_ptr->spt_filter_lptr, [&](const RtrT_MC_PIM_SPT_Filter *f) {
        // A null group_acl_str is not refused beforehand, unlike in the interface lookups below;
        // how absent or empty texts compare is left to this match. Only a result of exactly 1
        // counts as a hit.
        return rtr_string_match_possible_empty(f->group_acl_str, group_acl_str) == 1;
    });
}

RtrT_MC_PIM_Auto_RP_Candidate_RP *Rtr_MC_PIM_Auto_RP_Candidate_RP_By_Intf_Access(RtrT_MC_PIM_Auto_RP *auto_rp_ptr,
                                                                                 const char *intf_address_str) noexcept {
    if (!auto_rp_ptr || !intf_address_str) return nullptr;
    // A plain search that leaves the order alone. Candidates of Auto-RP have no current-element
    // removal below, so the match need not go to the tail.
    return rtr_list_find<RtrT_MC_PIM_Auto_RP_Candidate_RP>(
        auto_rp_ptr->candidate_rp_lptr, [&](const RtrT_MC_PIM_Auto_RP_Candidate_RP *c) {
            return rtr_string_match_nonempty(c->intf_address_str, intf_address_str) == 1;
        });
}

RtrT_MC_PIM_Bootstrap_Candidate_RP *Rtr_MC_PIM_Bootstrap_Candidate_RP_Access(RtrT_MC_PIM_Bootstrap *bootstrap_ptr,
                                                                             const char *intf_address_str) noexcept {
    if (!bootstrap_ptr || !intf_address_str) return nullptr;
    // The match becomes the tail, ready for Rtr_MC_PIM_Bootstrap_Candidate_RP_Curr_Remove_Destroy.
    // A null text is turned away first, so it leaves the order unchanged.
    return rtr_list_find_to_tail<RtrT_MC_PIM_Bootstrap_Candidate_RP>(
        bootstrap_ptr->candidate_rp_lptr, [&](const RtrT_MC_PIM_Bootstrap_Candidate_RP *c) {
            return rtr_string_match_nonempty(c->intf_address_str, intf_address_str) == 1;
        });
}

/* ---- current-element removal -------------------------------------------------------------------- */

void Rtr_MC_PIM_Static_RP_Curr_Remove_Destroy(RtrT_MC_PIM *pim_ptr) noexcept {
    // Destroys whatever is at the tail, without checking which static RP that is. A lookup that
    // found nothing leaves an unrelated record there, so call this only after
    // Rtr_MC_PIM_Static_RP_Access returned a match.
    if (pim_ptr) rtr_list_tail_destroy<RtrT_MC_PIM_Static_RP>(pim_ptr->static_rp_lptr, Rtr_MC_PIM_Static_RP_Destroy);
}

void Rtr_MC_PIM_SPT_Filter_Curr_Remove_Destroy(RtrT_MC_PIM *pim_ptr) noexcept {
    // The same tail rule applies: a filter appended between the lookup and this call would be the
    // one destroyed. The pointer that the lookup returned is dead afterwards.
    if (pim_ptr) rtr_list_tail_destroy<RtrT_MC_PIM_SPT_Filter>(pim_ptr->spt_filter_lptr, Rtr_MC_PIM_SPT_Filter_Destroy);
}

void Rtr_MC_PIM_Bootstrap_Candidate_RP_Curr_Remove_Destroy(RtrT_MC_PIM_Bootstrap *bootstrap_ptr) noexcept {
    // Takes the bootstrap record rather than the PIM record, because the candidate list hangs
    // there.
    if (bootstrap_ptr)
        rtr_list_tail_destroy<RtrT_MC_PIM_Bootstrap_Candidate_RP>(bootstrap_ptr->candidate_rp_lptr,
                                                                  Rtr_MC_PIM_Bootstrap_Candidate_RP_Destroy);
}

/* ---- destroy ------------------------------------------------------------------------------------- */

void Rtr_MC_PIM_Destroy(RtrT_MC_PIM *pim_ptr) noexcept {
    FIN("Rtr_MC_PIM_Destroy (pim_ptr)");
    if (!pim_ptr) return;
    // The destroyers of the parts accept null, so a record with only some parts filled in needs no
    // tests here. Record lists are given an element destroyer because their elements own further
    // memory; text lists have a helper of their own.
    rtr_list_destroy_with<RtrT_MC_PIM_Static_RP>(pim_ptr->static_rp_lptr, Rtr_MC_PIM_Static_RP_Destroy);
    Rtr_MC_PIM_Local_RP_Destroy(pim_ptr->local_rp_ptr);
    Rtr_MC_PIM_Auto_RP_Destroy(pim_ptr->auto_rp_ptr);
    Rtr_MC_PIM_Bootstrap_Destroy(pim_ptr->bootstrap_ptr);
    rtr_list_destroy_with<RtrT_MC_PIM_Accept_RP_Filter>(pim_ptr->accept_rp_filter_lptr, Rtr_MC_PIM_Accept_RP_Filter_Destroy);
    rtr_list_destroy_with<RtrT_MC_PIM_SPT_Filter>(pim_ptr->spt_filter_lptr, Rtr_MC_PIM_SPT_Filter_Destroy);
    rtr_text_list_destroy(&pim_ptr->dense_group_lptr);
    rtr_text_list_destroy(&pim_ptr->import_policy_lptr);
    prg_mem_free(pim_ptr->register_source_str);
    Rtr_MC_Group_Filter_Destroy(pim_ptr->ssm_range_ptr);
    // The pim_ptr field of the parent multicast record is not cleared here. A caller that destroys
    // a PIM record still attached must reset that field itself, or a later Access returns freed
    // memory.
    prg_mem_free(pim_ptr);
}

void Rtr_MC_PIM_Static_RP_Destroy(RtrT_MC_PIM_Static_RP *rp_ptr) noexcept {
    if (!rp_ptr) return;
    Rtr_MC_Group_Filter_Destroy(rp_ptr->group_filter_ptr);
    prg_mem_free(rp_ptr);
}

void Rtr_MC_PIM_Local_RP_Destroy(RtrT_MC_PIM_Local_RP *rp_ptr) noexcept {
    if (!rp_ptr) return;
    rtr_texts_free({rp_ptr->source_filter_acl_str, rp_ptr->source_filter_route_map_str});
    prg_mem_free(rp_ptr);
}

void Rtr_MC_PIM_Auto_RP_Destroy(RtrT_MC_PIM_Auto_RP *rp_ptr) noexcept {
    if (!rp_ptr) return;
    // Candidates and announce filters own texts, and a candidate also owns a group filter, so each
    // element goes through its own destroyer; freeing the list alone would leak them.
    rtr_list_destroy_with<RtrT_MC_PIM_Auto_RP_Candidate_RP>(rp_ptr->candidate_rp_lptr, Rtr_MC_PIM_Auto_RP_Candidate_RP_Destroy);
    rtr_list_destroy_with<RtrT_MC_PIM_Auto_RP_Announce_Filter>(rp_ptr->announce_filter_lptr,
                                                               Rtr_MC_PIM_Auto_RP_Announce_Filter_Destroy);
    Rtr_MC_PIM_Auto_RP_Mapping_Agent_Destroy(rp_ptr->mapping_agent_ptr);
    prg_mem_free(rp_ptr);
}

void Rtr_MC_PIM_Auto_RP_Candidate_RP_Destroy(RtrT_MC_PIM_Auto_RP_Candidate_RP *rp_ptr) noexcept {
    if (!rp_ptr) return;
    prg_mem_free(rp_ptr->intf_address_str);
    Rtr_MC_Group_Filter_Destroy(rp_ptr->group_filter_ptr);
    prg_mem_free(rp_ptr);
}

void Rtr_MC_PIM_Auto_RP_Announce_Filter_Destroy(RtrT_MC_PIM_Auto_RP_Announce_Filter *f) noexcept {
    if (!f) return;
    rtr_texts_free({f->rp_acl_str, f->group_acl_str});
    prg_mem_free(f);
}

void Rtr_MC_PIM_Auto_RP_Mapping_Agent_Destroy(RtrT_MC_PIM_Auto_RP_Mapping_Agent *agent_ptr) noexcept {
    if (!agent_ptr) return;
    // The agent owns this text, so whoever fills the field must store memory that prg_mem_free can
    // release, not a literal or a borrowed pointer.
    prg_mem_free(agent_ptr->local_intf_str);
    prg_mem_free(agent_ptr);
}

void Rtr_MC_PIM_Accept_RP_Filter_Destroy(RtrT_MC_PIM_Accept_RP_Filter *filter_ptr) noexcept {
    if (!filter_ptr) return;
    prg_mem_free(filter_ptr->group_acl_str);
    prg_mem_free(filter_ptr);
}

void Rtr_MC_PIM_SPT_Filter_Destroy(RtrT_MC_PIM_SPT_Filter *filter_ptr) noexcept {
    if (!filter_ptr) return;
    // This text is also the key that Rtr_MC_PIM_SPT_Filter_Access compares, so a caller that still
    // needs the name must copy it before the filter goes.
    prg_mem_free(filter_ptr->group_acl_str);
    prg_mem_free(filter_ptr);
}

void Rtr_MC_PIM_Bootstrap_Destroy(RtrT_MC_PIM_Bootstrap *b) noexcept {
    if (!b) return;
    // The parts do not refer to one another here, so their order is free; only the release of b
    // must come last.
    rtr_list_destroy_with<RtrT_MC_PIM_Bootstrap_Candidate_RP>(b->candidate_rp_lptr, Rtr_MC_PIM_Bootstrap_Candidate_RP_Destroy);
    Rtr_MC_PIM_Bootstrap_Candidate_BSR_Destroy(b->candidate_bsr_ptr);
    rtr_text_list_destroy(&b->import_policy_lptr);
    rtr_text_list_destroy(&b->export_policy_lptr);
    prg_mem_free(b);
}

void Rtr_MC_PIM_Bootstrap_Candidate_BSR_Destroy(RtrT_MC_PIM_Bootstrap_Candidate_BSR *bsr_ptr) noexcept {
    if (!bsr_ptr) return;
    prg_mem_free(bsr_ptr->local_intf_str);
    prg_mem_free(bsr_ptr);
}

void Rtr_MC_PIM_Bootstrap_Candidate_RP_Destroy(RtrT_MC_PIM_Bootstrap_Candidate_RP *rp_ptr) noexcept {
    if (!rp_ptr) return;
    prg_mem_free(rp_ptr->intf_address_str);
    // The group filter belongs to this candidate alone and may be null when none was attached.
    Rtr_MC_Group_Filter_Destroy(rp_ptr->group_filter_ptr);
    prg_mem_free(rp_ptr);
}

void Rtr_MC_Group_Filter_Destroy(RtrT_MC_Group_Filter *filter_ptr) noexcept {
    if (!filter_ptr) return;
    // The ACL text and the range list are both released, whichever of them was filled in.
    prg_mem_free(filter_ptr->acl_str);
    rtr_text_list_destroy(&filter_ptr->range_lptr);
    prg_mem_free(filter_ptr);
}

} // extern "C"
