/* The service-interface parameters of a carrier IES or VPRN service interface (hung on the
 * interface's service field, NULL when none). Plugin contract: append new members at the end. */
#ifndef PELLARIN_RTR_SERVICES_INTF_PARAMS_H
#define PELLARIN_RTR_SERVICES_INTF_PARAMS_H

#include <stdint.h>

#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Carrier_Service {
    int32_t service_type; /* 0 IES, 1 VPRN; 2 at creation (none) */
    int32_t service_id;   /* -1 at creation = unset */
};

/* A new record: type 2, identifier -1. NULL only when memory runs out. */
RTR_API struct RtrT_Carrier_Service *Rtr_Services_Interface_Params_Create(void) noexcept;
/* Frees the record; NULL is ignored. */
RTR_API void Rtr_Services_Interface_Params_Destroy(struct RtrT_Carrier_Service *params) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Carrier_Service) == 8, "plugin contract");
#endif

#endif
