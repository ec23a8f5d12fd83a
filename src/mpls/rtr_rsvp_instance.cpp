/* The RSVP instance of a device, its neighbours and graceful-restart parameters. */
#include "mpls/rtr_rsvp_instance.h"

#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "mpls/rtr_rsvp_defaults.h"
#include "vos.h"

// Builds and tears down the RSVP settings of one device. Rtr_RSVP_instance_get is the way in from
// a router description and makes the instance on first use through Rtr_RSVP_Instance_Create.
// Instances are drawn from the pool declared here, while neighbors and graceful-restart records
// are plain allocations that are hung on an instance later and from then on belong to it.
RTR_POOL(RtrT_RSVP_Instance, 4);

extern "C" {

RtrT_RSVP_Instance *Rtr_RSVP_instance_get(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    // The address of the device's slot is passed, not its value, so that a newly made instance can
    // be stored in the description.
    return rtr_record_get_or_create(&rtr_desc_ptr->rsvp_ptr, Rtr_RSVP_Instance_Create);
}

RtrT_RSVP_Instance *Rtr_RSVP_Instance_Create(void) noexcept {
    FIN("Rtr_RSVP_Instance_Create ()");
    auto *rsvp = rtr_pool_alloc<RtrT_RSVP_Instance>();
    if (!rsvp) return nullptr;
    rsvp->lifetime_multiplier = 3;
    rsvp->refresh_interval = 30.0;
    // -1 is needed because 0 already has a meaning here: do not drop.
    rsvp->default_deny_action = -1;
    return rsvp;
}

void Rtr_RSVP_Instance_Destroy(RtrT_RSVP_Instance *rsvp) noexcept {
    FIN("Rtr_RSVP_Instance_Destroy (rsvp)");
    if (!rsvp) return;
    // Each neighbor releases its own address and authentication record; the instance's auth_params
    // below is a separate record.
    rtr_list_destroy_clear<RtrT_RSVP_Neighbor>(&rsvp->neighbors, Rtr_RSVP_Neighbor_Destroy);
    Rtr_RSVP_Auth_Params_Destroy(rsvp->auth_params);
    Rtr_RSVP_Graceful_Restart_Params_Destroy(rsvp->graceful_restart);
    prg_mem_free(rsvp->prefix_filter_acl);
    prg_mem_free(rsvp);
}

RtrT_RSVP_Neighbor *Rtr_RSVP_Neighbor_Create(void) noexcept { return rtr_plain_alloc<RtrT_RSVP_Neighbor>(); }
void Rtr_RSVP_Neighbor_Destroy(RtrT_RSVP_Neighbor *neighbor) noexcept {
    if (!neighbor) return;
    prg_mem_free(neighbor->address);
    Rtr_RSVP_Auth_Params_Destroy(neighbor->auth_params);
    prg_mem_free(neighbor);
}

RtrT_RSVP_Graceful_Restart_Params *
Rtr_RSVP_Graceful_Restart_Params_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    auto *gr = rtr_plain_alloc<RtrT_RSVP_Graceful_Restart_Params>();
    if (!gr) return nullptr;
    gr->status = rtr_default(vendor_os, RTR_RSVP_INT_GR_STATUS);
    gr->restart_time = rtr_default(vendor_os, RTR_RSVP_INT_GR_RESTART_TIME);
    // Assigned even where the default is unset: a field left at 0 would read as disabled, not as
    // -1.
    gr->interface_based = rtr_default(vendor_os, RTR_RSVP_INT_GR_INTERFACE_BASED);
    gr->refresh_interval = rtr_default(vendor_os, RTR_RSVP_INT_GR_REFRESH_INTERVAL);
    gr->refresh_misses = rtr_default(vendor_os, RTR_RSVP_INT_GR_REFRESH_MISSES);
    return gr;
}
void Rtr_RSVP_Graceful_Restart_Params_Destroy(RtrT_RSVP_Graceful_Restart_Params *params) noexcept { prg_mem_free(params); }

} // extern "C"
