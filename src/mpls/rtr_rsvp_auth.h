/* RSVP authentication parameters: status, key chain, lifetime and window size. An interface's
 * RSVP settings hold one (the authentication field). */
#ifndef PELLARIN_RTR_RSVP_AUTH_H
#define PELLARIN_RTR_RSVP_AUTH_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only. */
typedef struct RtrT_RSVP_Auth_Params {
    int32_t status;      /* -1 unset, 1 enabled, else disabled */
    char *key_chain;     /* owned; NULL = unset */
    int32_t life_time;   /* -1 unset */
    int32_t window_size; /* -1 unset */
} RtrT_RSVP_Auth_Params;

/* A new record (plain allocation); status, lifetime and window size from the vendor-OS integer
 * defaults, key chain NULL. Never NULL. `vendor_os` is a RtrT_Default_Values_Vendor_Os_Type. */
RTR_API RtrT_RSVP_Auth_Params *Rtr_RSVP_Auth_Params_Create(int32_t vendor_os) noexcept;
/* Frees the key chain text when present, then the record. NULL is ignored. */
RTR_API void Rtr_RSVP_Auth_Params_Destroy(RtrT_RSVP_Auth_Params *auth_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_RSVP_Auth_Params) == 24 && offsetof(RtrT_RSVP_Auth_Params, key_chain) == 8 &&
                  offsetof(RtrT_RSVP_Auth_Params, window_size) == 20,
              "plugin contract");
#endif

#endif
