/* The least of the multicast records that the device model core needs now: the device
 * multicast record type with its destroy, and an interface's multicast settings with Create and
 * Destroy. The multicast subsystem completes these families in place. */
#ifndef PELLARIN_RTR_MC_INTF_MIN_H
#define PELLARIN_RTR_MC_INTF_MIN_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "multicast/rtr_mc.h"
#include "dci_vendor.h"

#ifdef __cplusplus
extern "C" {
#endif


/* An interface's multicast settings (pooled). Plugin contract: append new members at the end only. */
typedef struct RtrT_Interface_MC {
    DciT_Vendor vendor; /* the vendor whose defaults it holds */
} RtrT_Interface_MC;


/* New settings with the vendor's defaults; never NULL. */
RTR_API RtrT_Interface_MC *Rtr_Interface_MC_Create(DciT_Vendor vendor) noexcept;
/* Releases the settings; NULL is ignored. */
RTR_API void Rtr_Interface_MC_Destroy(RtrT_Interface_MC *mc_intf) noexcept;

#ifdef __cplusplus
}
#endif

#endif
