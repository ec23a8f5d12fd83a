/* RSVP authentication parameters, made with the vendor-OS defaults of their profile. */
#include "mpls/rtr_rsvp_auth.h"

#include "core/rtr_default_values.h"
#include "mpls/rtr_rsvp_defaults.h"
#include "prg.h"
#include "vos.h"

extern "C" {

// Makes and frees the record that an RSVP instance or a neighbor owns through its auth_params
// field. Creation assigns just the three vendor-dependent integers; key_chain is left as the
// allocation gives it and has to be NULL until a caller fills it, because destruction frees
// whatever it holds.
RtrT_RSVP_Auth_Params *Rtr_RSVP_Auth_Params_Create(int32_t vendor_os) noexcept {
    FIN("Rtr_RSVP_Auth_Params_Create (vendor_os)");
    auto *auth = static_cast<RtrT_RSVP_Auth_Params *>(prg_mem_alloc(sizeof(RtrT_RSVP_Auth_Params)));
    if (!auth) return nullptr;
    auth->status = rtr_default(vendor_os, RTR_RSVP_INT_AUTH_STATUS);
    auth->life_time = rtr_default(vendor_os, RTR_RSVP_INT_AUTH_LIFETIME);
    auth->window_size = rtr_default(vendor_os, RTR_RSVP_INT_AUTH_WINDOW_SIZE);
    return auth;
}

void Rtr_RSVP_Auth_Params_Destroy(RtrT_RSVP_Auth_Params *auth_ptr) noexcept {
    FIN("Rtr_RSVP_Auth_Params_Destroy (auth_ptr)");
    if (!auth_ptr) return;
    // The text goes first: its pointer is read from the record that the next line releases.
    prg_mem_free(auth_ptr->key_chain);
    prg_mem_free(auth_ptr);
}

} // extern "C"
