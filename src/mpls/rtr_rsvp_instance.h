/* A device's RSVP settings, hung on the router description, with its neighbours and
 * graceful-restart parameters. The plugins fill the fields directly: field order and widths
 * are the plugin contract (pinned below). */
#ifndef PELLARIN_RTR_RSVP_INSTANCE_H
#define PELLARIN_RTR_RSVP_INSTANCE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "mpls/rtr_rsvp_auth.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;

typedef struct RtrT_RSVP_Graceful_Restart_Params {
    int32_t status;           /* -1 unset, 1 enabled, else disabled */
    int32_t restart_time;     /* -1 unset */
    int32_t interface_based;  /* -1 unset, 0 disabled, else enabled */
    int32_t refresh_interval; /* -1 unset */
    int32_t refresh_misses;   /* -1 unset */
} RtrT_RSVP_Graceful_Restart_Params;

typedef struct RtrT_RSVP_Neighbor {
    char *address;                      /* owned */
    RtrT_RSVP_Auth_Params *auth_params; /* owned */
} RtrT_RSVP_Neighbor;

typedef struct RtrT_RSVP_Instance {
    int32_t lifetime_multiplier;                         /* 3 at creation */
    double refresh_interval;                             /* 30.0 at creation */
    int32_t preemption;                                  /* 0 normal, 1 aggressive, 2 disabled */
    PrgT_List *neighbors;                                /* RtrT_RSVP_Neighbor, owned */
    RtrT_RSVP_Auth_Params *auth_params;                  /* owned */
    RtrT_RSVP_Graceful_Restart_Params *graceful_restart; /* owned */
    char *prefix_filter_acl;                             /* owned */
    int32_t default_deny_action;                         /* -1 unset, 0 do not drop, else drop */
} RtrT_RSVP_Instance;

RTR_API RtrT_RSVP_Instance *Rtr_RSVP_instance_get(RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_RSVP_Instance *Rtr_RSVP_Instance_Create(void) noexcept;
RTR_API void Rtr_RSVP_Instance_Destroy(RtrT_RSVP_Instance *rsvp) noexcept;
RTR_API RtrT_RSVP_Neighbor *Rtr_RSVP_Neighbor_Create(void) noexcept;
RTR_API void Rtr_RSVP_Neighbor_Destroy(RtrT_RSVP_Neighbor *neighbor) noexcept;
RTR_API RtrT_RSVP_Graceful_Restart_Params *
Rtr_RSVP_Graceful_Restart_Params_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_RSVP_Graceful_Restart_Params_Destroy(RtrT_RSVP_Graceful_Restart_Params *params) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_RSVP_Instance) == 64 && offsetof(RtrT_RSVP_Instance, refresh_interval) == 8 &&
                  offsetof(RtrT_RSVP_Instance, neighbors) == 24 && offsetof(RtrT_RSVP_Instance, prefix_filter_acl) == 48 &&
                  offsetof(RtrT_RSVP_Instance, default_deny_action) == 56,
              "plugin contract: RtrT_RSVP_Instance");
static_assert(sizeof(RtrT_RSVP_Neighbor) == 16 && sizeof(RtrT_RSVP_Graceful_Restart_Params) == 20,
              "plugin contract: RSVP sub-records");
#endif

#endif
