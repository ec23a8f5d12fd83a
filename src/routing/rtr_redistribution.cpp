/* Redistribution records: generic and group forms, their metrics, setters and default tests. */
#include "routing/rtr_redistribution.h"

#include <initializer_list>

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

// These are the types the create functions below pass to rtr_pool_alloc, which selects by record
// type.
RTR_POOL(RtrT_Redistribution, 4);
RTR_POOL(RtrT_Redistribution_IGRP, 4);
RTR_POOL(RtrT_Redist_Metrics, 16);
RTR_POOL(RtrT_Redist_Metrics_IGRP, 4);
RTR_POOL(RtrT_Redist_Metrics_Static, 4);
RTR_POOL(RtrT_Redistribution_VRF, 4);

namespace {

// Copy functions in the one-argument form that rtr_text_replace_unless_equal_with takes, each tied
// to the record type that owns the text.
char *rtr_redist_metrics_string(const char *text) noexcept { return rtr_pool_string<RtrT_Redist_Metrics>(text); }
char *rtr_redist_vrf_string(const char *text) noexcept { return rtr_pool_string<RtrT_Redistribution_VRF>(text); }

// Releases the texts but not the struct, so it also serves the metrics embedded in static and VRF
// records. policy_ptr is left alone because the metrics only refer to the policy.
void rtr_redist_metrics_contents_free(RtrT_Redist_Metrics *m) noexcept {
    rtr_text_free(&m->process_tag);
    rtr_text_free(&m->route_filter);
    rtr_text_free(&m->inter_level_route_filter);
}

template <typename T>
T *rtr_redist_slot_get(T **slot, T *(*create)(RtrT_Vendor), RtrT_Vendor vendor) noexcept {
    // A failed create leaves the slot NULL, so the caller gets NULL and the next call tries again.
    // The vendor matters only on the call that fills the slot; later calls return the existing
    // record unchanged.
    if (!*slot) *slot = create(vendor);
    return *slot;
}

/* The settings of a source code's slot, made when empty; NULL for other codes. */
RtrT_Redist_Metrics *rtr_redist_source_metrics(RtrT_Redistribution *r, int32_t protocol_type, RtrT_Vendor vendor) noexcept {
    switch (protocol_type) {
    case RTRC_REDIST_SOURCE_BGP:
        return rtr_redistribution_metrics_from_BGP_get(r, vendor);
    case RTRC_REDIST_SOURCE_RIP:
        return rtr_redistribution_metrics_from_RIP_get(r, vendor);
    case RTRC_REDIST_SOURCE_STATIC: {
        RtrT_Redist_Metrics_Static *s = rtr_redistribution_metrics_from_static_get(r, vendor);
        // The static record embeds its metrics, and handing out the address of that member lets
        // the setters treat all four sources alike.
        return s ? &s->metrics : nullptr;
    }
    case RTRC_REDIST_SOURCE_CONNECTED:
        return rtr_redistribution_metrics_from_direct_get(r, vendor);
    default:
        return nullptr;
    }
}

} // namespace

// Overwrites the text pointers without freeing them, so it is meant for a record that owns no
// texts yet; on one in use the old texts would be lost.
void rtr_redistribution_metrics_defaults_set(RtrT_Redist_Metrics *m, RtrT_Vendor vendor) noexcept {
    if (!m) return;
    m->status = RTRC_REDIST_STATUS_NONE;
    m->process_tag = nullptr;
    m->policy_ptr = nullptr;
    m->metric = -5;
    m->route_filter = nullptr;
    m->inter_level_route_filter = nullptr;
    m->source_level = -2;
    m->target_level = -2;
    // Juniper gets 2 for the three match fields and the ISIS metric type, with subnets 1; other
    // vendors get 1 for those four, with subnets 0.
    int32_t v = vendor == DCIC_VENDOR_JUNIPER ? 2 : 1;
    m->subnets = vendor == DCIC_VENDOR_JUNIPER ? 1 : 0;
    m->match_internal = v;
    m->match_external = v;
    m->match_nssa_external = v;
    m->isis_metric_type = v;
    m->process_number = 1;
    m->metric_type = 2;
}

RtrT_Redist_Metrics *rtr_redistribution_metrics_from_BGP_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept {
    if (!r) return nullptr;
    // Has to be noted before the slot is filled, because afterwards a new record looks like an old
    // one. Without it, each later get would put a stored process number such as 65001 back to -1.
    const bool made = !r->bgp_ptr;
    RtrT_Redist_Metrics *m = rtr_redist_slot_get(&r->bgp_ptr, Rtr_Redistribution_Metrics_Create, vendor);
    /* The BGP source's AS is unknown until its statement names one. */
    if (made && m) m->process_number = -1;
    return m;
}
RtrT_Redist_Metrics *rtr_redistribution_metrics_from_RIP_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept {
    return r ? rtr_redist_slot_get(&r->rip_ptr, Rtr_Redistribution_Metrics_Create, vendor) : nullptr;
}
RtrT_Redist_Metrics_Static *rtr_redistribution_metrics_from_static_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept {
    return r ? rtr_redist_slot_get(&r->static_ptr, Rtr_Redistribution_Metrics_Static_Create, vendor) : nullptr;
}
RtrT_Redist_Metrics *rtr_redistribution_metrics_from_direct_get(RtrT_Redistribution *r, RtrT_Vendor vendor) noexcept {
    return r ? rtr_redist_slot_get(&r->connected_ptr, Rtr_Redistribution_Metrics_Create, vendor) : nullptr;
}

extern "C" {

RtrT_Redistribution *Rtr_Redistribution_Create(void) noexcept {
    FIN("Rtr_Redistribution_Create ()");
    RtrT_Redistribution *redist = rtr_pool_alloc<RtrT_Redistribution>();
    if (!redist) return nullptr;
    // The four lists exist from the start, while the single-source slots stay empty until a getter
    // fills them. The getters test for NULL, so the pool must deliver those pointers cleared.
    redist->igrp_lptr = prg_list_create();
    redist->ospf_lptr = prg_list_create();
    redist->isis_lptr = prg_list_create();
    redist->eigrp_lptr = prg_list_create();
    return rtr_create_done(redist, Rtr_Redistribution_Destroy, redist->igrp_lptr, redist->ospf_lptr, redist->isis_lptr,
                           redist->eigrp_lptr);
}

void Rtr_Redistribution_Destroy(RtrT_Redistribution *r) noexcept {
    FIN("Rtr_Redistribution_Destroy (redist_ptr)");
    if (!r) return;
    // Each call gives up one hold: a count of 2 drops to 1 and the record survives, then the next
    // call reaches 0 and frees it. A holder must call this once and then forget its pointer.
    if (--r->share_count > 0) return; /* another holder keeps it */
    Rtr_Redistribution_Metrics_Destroy(r->rip_ptr);
    Rtr_Redistribution_Metrics_Destroy(r->bgp_ptr);
    Rtr_Redistribution_Metrics_Static_Destroy(r->static_ptr);
    Rtr_Redistribution_Metrics_Destroy(r->connected_ptr);
    Rtr_Redistribution_Metrics_Destroy(r->default_ptr);
    Rtr_Redistribution_Metrics_Destroy(r->imported_ptr);
    Rtr_Redistribution_Metrics_Destroy(r->discovered_ptr);
    // The lists own their metrics just as the slots do, so one metrics record must not sit in both
    // a slot and a list, or it would be freed twice.
    for (PrgT_List *list : {r->igrp_lptr, r->ospf_lptr, r->eigrp_lptr, r->isis_lptr})
        rtr_list_destroy_with<RtrT_Redist_Metrics>(list, Rtr_Redistribution_Metrics_Destroy);
    prg_mem_free(r);
}

RtrT_Redistribution_IGRP *Rtr_Redistribution_IGRP_Create(void) noexcept {
    FIN("Rtr_Redistribution_IGRP_Create ()");
    auto *r = rtr_pool_alloc<RtrT_Redistribution_IGRP>();
    if (!r) return nullptr;
    r->igrp_lptr = prg_list_create();
    r->ospf_lptr = prg_list_create();
    r->isis_lptr = prg_list_create();
    r->eigrp_lptr = prg_list_create();
    return rtr_create_done(r, Rtr_Redistribution_IGRP_Destroy, r->igrp_lptr, r->ospf_lptr, r->isis_lptr, r->eigrp_lptr);
}

// There is no share count in this form: the first call frees everything, so the record must have a
// single owner.
void Rtr_Redistribution_IGRP_Destroy(RtrT_Redistribution_IGRP *r) noexcept {
    FIN("Rtr_Redistribution_IGRP_Destroy (redist_ptr)");
    if (!r) return;
    for (RtrT_Redist_Metrics_IGRP *m : {r->rip_ptr, r->bgp_ptr, r->static_ptr, r->connected_ptr, r->default_ptr})
        Rtr_Redistribution_Metrics_IGRP_Destroy(m);
    for (PrgT_List *list : {r->igrp_lptr, r->ospf_lptr, r->eigrp_lptr, r->isis_lptr})
        rtr_list_destroy_with<RtrT_Redist_Metrics_IGRP>(list, Rtr_Redistribution_Metrics_IGRP_Destroy);
    prg_mem_free(r);
}

RtrT_Redist_Metrics *Rtr_Redistribution_Metrics_Create(RtrT_Vendor vendor) noexcept {
    auto *m = rtr_pool_alloc<RtrT_Redist_Metrics>();
    // A failed allocation needs no test here, since the defaults function ignores NULL and NULL is
    // then returned.
    rtr_redistribution_metrics_defaults_set(m, vendor);
    return m;
}

void Rtr_Redistribution_Metrics_Destroy(RtrT_Redist_Metrics *m) noexcept {
    if (!m) return;
    rtr_redist_metrics_contents_free(m);
    prg_mem_free(m);
}

RtrT_Redist_Metrics_Static *Rtr_Redistribution_Metrics_Static_Create(RtrT_Vendor vendor) noexcept {
    auto *m = rtr_pool_alloc<RtrT_Redist_Metrics_Static>();
    // The test is needed because the address of a member must not be formed from a NULL record.
    // The VRF list is not created here.
    if (m) rtr_redistribution_metrics_defaults_set(&m->metrics, vendor);
    return m;
}

void Rtr_Redistribution_Metrics_Static_Destroy(RtrT_Redist_Metrics_Static *m) noexcept {
    if (!m) return;
    // Only the texts are released, because the metrics are part of m and go with it at the end;
    // Rtr_Redistribution_Metrics_Destroy would free the struct as well.
    rtr_redist_metrics_contents_free(&m->metrics);
    rtr_list_destroy_with<RtrT_Redistribution_VRF>(m->vrf_lptr, Rtr_Redistribution_VRF_Destroy);
    prg_mem_free(m);
}

RtrT_Redist_Metrics_IGRP *Rtr_Redistribution_Metrics_IGRP_Create(void) noexcept {
    auto *m = rtr_pool_alloc<RtrT_Redist_Metrics_IGRP>();
    rtr_redistribution_metrics_grp_defaults_set(m);
    return m;
}

void Rtr_Redistribution_Metrics_IGRP_Destroy(RtrT_Redist_Metrics_IGRP *m) noexcept {
    if (!m) return;
    prg_mem_free(m->process_tag);
    prg_mem_free(m->route_filter);
    prg_mem_free(m);
}

RtrT_Redistribution_VRF *Rtr_Redistribution_VRF_Create(void) noexcept {
    auto *v = rtr_pool_alloc<RtrT_Redistribution_VRF>();
    // Sets the status alone; the vendor defaults, such as metric -5 and levels -2, are not applied
    // to VRF settings.
    if (v) v->settings.status = RTRC_REDIST_STATUS_NONE;
    return v;
}

void Rtr_Redistribution_VRF_Destroy(RtrT_Redistribution_VRF *v) noexcept {
    if (!v) return;
    /* The settings' texts are never set by this system; release them if a plugin did. */
    rtr_redist_metrics_contents_free(&v->settings);
    prg_mem_free(v->VRF_name);
    prg_mem_free(v);
}

void Rtr_Redistribution_Status_Set(RtrT_Redistribution *r, int32_t protocol_type, int32_t status, RtrT_Vendor vendor) noexcept {
    if (!r) return;
    // Fetching the settings creates them when the slot is empty, so setting a status can add a
    // record with vendor defaults. A code outside the four sources gives NULL and changes nothing.
    if (RtrT_Redist_Metrics *m = rtr_redist_source_metrics(r, protocol_type, vendor)) m->status = status;
}

void Rtr_Redistribution_Level_Set(RtrT_Redistribution *r, int32_t protocol_type, int32_t level, RtrT_Vendor vendor) noexcept {
    // Other codes are turned away before the fetch, which would otherwise create a static or
    // connected record that nothing was stored in.
    if (!r || (protocol_type != RTRC_REDIST_SOURCE_BGP && protocol_type != RTRC_REDIST_SOURCE_RIP)) return;
    if (RtrT_Redist_Metrics *m = rtr_redist_source_metrics(r, protocol_type, vendor)) m->target_level = level;
}

void Rtr_Redistribution_Policy_Set(RtrT_Redistribution *r, int32_t protocol_type, RtrT_Policy *policy_ptr,
                                   RtrT_Vendor vendor) noexcept {
    if (!r) return;
    // Stores the pointer without a copy, and the destroy functions here do not free it, so the
    // policy must stay valid for as long as the metrics use it. NULL clears the reference.
    if (RtrT_Redist_Metrics *m = rtr_redist_source_metrics(r, protocol_type, vendor)) m->policy_ptr = policy_ptr;
}

void Rtr_Redistribution_Metrics_ISIS_Process_ID_Set(RtrT_Redist_Metrics *m, const char *process_id_str) noexcept {
    if (m) rtr_text_replace_unless_equal_with(&m->process_tag, process_id_str, rtr_redist_metrics_string);
}

void Rtr_Redistribution_VRF_Name_Set(RtrT_Redistribution_VRF *v, const char *VRF_name_buf) noexcept {
    if (v && VRF_name_buf) rtr_text_replace_unless_equal_with(&v->VRF_name, VRF_name_buf, rtr_redist_vrf_string);
}

// Changes the entries in the OSPF list at the time of the call; metrics added later keep the value
// they were created with.
void rtr_redistribution_OSPF_match_external_set(RtrT_Redistribution *r, int32_t value) noexcept {
    if (!r) return;
    for (RtrT_Redist_Metrics *m : rtr_list_of<RtrT_Redist_Metrics>(r->ospf_lptr))
        if (m) m->match_external = value;
}

// Meant for a record already in use: it keeps process_tag, route_filter and process_number, and
// frees the inter-level filter where the full defaults would only overwrite its pointer.
void rtr_redistribution_metrics_defaults_dist_list_set(RtrT_Redist_Metrics *m, RtrT_Vendor vendor) noexcept {
    if (!m) return;
    m->status = RTRC_REDIST_STATUS_NONE;
    m->metric = -5;
    m->policy_ptr = nullptr;
    rtr_text_free(&m->inter_level_route_filter);
    m->source_level = -2;
    m->target_level = -2;
    // For other vendors these five fields keep their present values, so a Juniper record still
    // holding subnets 1 and match values 2 is left with them.
    if (vendor == DCIC_VENDOR_CISCO) {
        m->subnets = 0;
        m->match_internal = 1;
        m->match_external = 1;
        m->match_nssa_external = 1;
        m->isis_metric_type = 1;
    }
    m->metric_type = 2;
}

// Drops the text pointers without freeing them, so it fits a newly allocated record. The five
// metric values use -1.0 as their default.
void rtr_redistribution_metrics_grp_defaults_set(RtrT_Redist_Metrics_IGRP *m) noexcept {
    if (!m) return;
    m->status = RTRC_REDIST_STATUS_NONE;
    m->process_number = 1;
    m->process_tag = nullptr;
    m->route_filter = nullptr;
    m->bandwidth = m->delay = m->reliability = m->load = m->mtu = -1.0;
    m->source_level = -2;
    m->match_internal = m->match_external = m->match_nssa_external = 1;
}

// Leaves process_number, process_tag and route_filter as they are, so a record that already owns
// texts can be reset without losing them.
void rtr_redistribution_grp_metrics_defaults_dist_list_set(RtrT_Redist_Metrics_IGRP *m) noexcept {
    if (!m) return;
    m->status = RTRC_REDIST_STATUS_NONE;
    m->bandwidth = m->delay = m->reliability = m->load = m->mtu = -1.0;
    m->source_level = -2;
    m->match_internal = m->match_external = m->match_nssa_external = 1;
}

// Not a pure test: with is_dist_list set, a positive answer also resets the status to none. Call
// it only where that change is wanted.
int32_t rtr_redistribution_metrics_is_default(RtrT_Redist_Metrics *m, RtrT_Vendor vendor, EtsT_Boolean is_dist_list) noexcept {
    if (!m) return 0;
    if (m->metric != -5 || m->policy_ptr || m->inter_level_route_filter || m->source_level != -2 || m->target_level != -2)
        return 0;
    // The fields below are compared with fixed values for Cisco alone; a record of another vendor
    // is always reported as not default.
    if (vendor != DCIC_VENDOR_CISCO) return 0;
    if (m->subnets != 0 || m->match_internal != 1 || m->match_external != 1 || m->match_nssa_external != 1 ||
        m->isis_metric_type != 0)
        return 0;
    if (is_dist_list) {
        if (m->metric_type != 2) return 0;
        m->status = RTRC_REDIST_STATUS_NONE;
        return 1;
    }
    return m->metric_type == 0 && !m->route_filter ? 1 : 0;
}

int32_t rtr_redistribution_grp_metrics_is_default(RtrT_Redist_Metrics_IGRP *m, RtrT_Vendor /*vendor*/,
                                                  EtsT_Boolean is_dist_list) noexcept {
    if (!m) return 0;
    // Exact comparison of floating-point values works here because -1.0 is assigned rather than
    // computed and has an exact binary form.
    if (m->bandwidth != -1.0 || m->delay != -1.0 || m->reliability != -1.0 || m->load != -1.0 || m->mtu != -1.0 ||
        m->match_internal != 1 || m->match_external != 1 || m->match_nssa_external != 1 || m->source_level != -2)
        return 0;
    // A distribution-list check ignores route_filter and resets the status when it succeeds. In
    // the other case the status is untouched and a route filter by itself turns the answer to 0.
    if (is_dist_list) {
        m->status = RTRC_REDIST_STATUS_NONE;
        return 1;
    }
    return m->route_filter ? 0 : 1;
}

} // extern "C"
