/* The multicast record of a router description. The router description makes it on first use
 * with the defaults of the vendor code its caller gives (core/rtr_description_protocols.h). */
#ifndef PELLARIN_RTR_MC_H
#define PELLARIN_RTR_MC_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Plugin contract: field order and widths are fixed; append new members at the end only (the
 * multicast subsystem adds the RPF timers and the protocol sub-records). */
typedef struct RtrT_MC {
    int32_t multicast_routing;         /* flag */
    int32_t load_splitting;            /* flag */
    PrgT_List *static_route_lptr;      /* owned; NULL until the plugin makes it */
    char *admin_scoping_policy_str;    /* owned; NULL = none */
    double route_limit;
    double route_limit_threshold;      /* -2.0 = none */
    double route_limit_reuse_value;    /* -1.0 = limit - 1 */
} RtrT_MC;

/* A new zeroed record from its pool; vendor codes 1 and 2 set their defaults (code 2 enables
 * multicast routing), any other code leaves it zero. Never NULL. */
RTR_API RtrT_MC *Rtr_MC_Create(DciT_Vendor vendor) noexcept;
/* Frees the static routes, the text and the record. NULL is ignored. */
RTR_API void Rtr_MC_Destroy(RtrT_MC *mc) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MC) == 48 && offsetof(RtrT_MC, route_limit) == 24, "plugin contract: RtrT_MC");
#endif

#endif
