/* Voice call admission control records: the CAC record, call fallback and call thresholds. */
#include "voip/rtr_voip_cac.h"

#include "core/rtr_description.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "voip/rtr_voip_defaults.h"

RTR_POOL(RtrT_VoIP_CAC, 16);
RTR_POOL(RtrT_VoIP_CAC_Call_Fallback, 16);
RTR_POOL(RtrT_VoIP_CAC_Call_Threshold, 16);

// The vendor makes no difference to this record. The two numbers start at -1 so that a configured
// 0 can be told from none.
RtrT_VoIP_CAC *Rtr_VoIP_CAC_Create(DciT_Vendor) noexcept {
    RtrT_VoIP_CAC *cac = rtr_pool_alloc<RtrT_VoIP_CAC>();
    if (cac) {
        /* left unwritten until a file sets them */
        cac->polling_interval = -1;
        cac->reject_value = -1;
    }
    return cac;
}

// The record is kept in the description's cac_ptr, so later calls get the same one; Create runs
// only when that slot is empty.
RtrT_VoIP_CAC *Rtr_VoIP_Curr_CAC_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    return rtr_record_get_or_create(&rtr_desc_ptr->cac_ptr, [&] { return Rtr_VoIP_CAC_Create(vendor); });
}

// Frees what the record owns before the record itself, since the pointers are read from it. The
// description's cac_ptr is not reset here, so a caller that keeps the description must do that.
void Rtr_VoIP_CAC_Destroy(RtrT_VoIP_CAC *cac_ptr) noexcept {
    if (!cac_ptr) return;
    prg_mem_free(cac_ptr->polling_interval_type);
    prg_mem_free(cac_ptr->cause_code);
    prg_mem_free(cac_ptr->call_treatment_action);
    Rtr_VoIP_CAC_Call_Fallback_Destroy(cac_ptr->call_fallback_ptr);
    rtr_list_destroy_clear(&cac_ptr->threshold_lptr, Rtr_VoIP_CAC_Call_Threshold_Destroy);
    prg_mem_free(cac_ptr);
}

RtrT_VoIP_CAC_Call_Fallback *Rtr_VoIP_CAC_Call_Fallback_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_CAC_Call_Fallback *fallback = rtr_pool_alloc<RtrT_VoIP_CAC_Call_Fallback>();
    if (fallback) {
        /* left unwritten until a file sets them */
        fallback->jitter_probe_timeout = -1;
        fallback->threshold_delay = -1;
        fallback->threshold_loss = -1;
    }
    // Vendors without these defaults keep the three fields as allocated, while the -1 marks above
    // apply to every vendor.
    if (fallback && voip_vendor_defaults(vendor)) {
        fallback->jitter_probe_packets = 15;
        fallback->jitter_probe_priority = 2;
        fallback->instantaneous_value_weight = 66;
    }
    return fallback;
}

// Asking for the fallback also creates the CAC record that owns it, if there is none yet.
RtrT_VoIP_CAC_Call_Fallback *Rtr_VoIP_Curr_CAC_Fallback_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    RtrT_VoIP_CAC *cac = Rtr_VoIP_Curr_CAC_Get(vendor, rtr_desc_ptr);
    if (!cac) return nullptr;
    return rtr_record_get_or_create(&cac->call_fallback_ptr, [&] { return Rtr_VoIP_CAC_Call_Fallback_Create(vendor); });
}

// The record has only number fields, so one free is enough; an owned pointer added to it must be
// freed here.
void Rtr_VoIP_CAC_Call_Fallback_Destroy(RtrT_VoIP_CAC_Call_Fallback *fallback_ptr) noexcept { prg_mem_free(fallback_ptr); }

RtrT_VoIP_CAC_Call_Threshold *Rtr_VoIP_CAC_Call_Threshold_Create(DciT_Vendor) noexcept {
    RtrT_VoIP_CAC_Call_Threshold *threshold = rtr_pool_alloc<RtrT_VoIP_CAC_Call_Threshold>();
    if (threshold) {
        /* left unwritten until a file sets them */
        threshold->low_value = -1.0;
        threshold->high_value = -1.0;
    }
    return threshold;
}

// Each call appends a new threshold, even if one with the same trigger exists.
RtrT_VoIP_CAC_Call_Threshold *Rtr_VoIP_CAC_Threshold_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_append(Rtr_VoIP_Curr_CAC_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_CAC::threshold_lptr,
                                 Rtr_VoIP_CAC_Call_Threshold_Create, vendor);
}

// Create_Add is passed as the maker, so a first threshold joins the list exactly as an added one
// does.
RtrT_VoIP_CAC_Call_Threshold *Rtr_VoIP_Curr_CAC_Threshold_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_current(Rtr_VoIP_Curr_CAC_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_CAC::threshold_lptr,
                                  Rtr_VoIP_CAC_Threshold_Create_Add, vendor, rtr_desc_ptr);
}

// Also the callback with which the CAC Destroy empties its threshold list.
void Rtr_VoIP_CAC_Call_Threshold_Destroy(RtrT_VoIP_CAC_Call_Threshold *threshold_ptr) noexcept {
    if (!threshold_ptr) return;
    prg_mem_free(threshold_ptr->trigger_name);
    prg_mem_free(threshold_ptr);
}
