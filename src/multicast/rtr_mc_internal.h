/* What the multicast record families share besides the record helpers of core/rtr_record.h:
 * the vendor codes with default profiles and the IGMP timer defaults. */
#ifndef PELLARIN_RTR_MC_INTERNAL_H
#define PELLARIN_RTR_MC_INTERNAL_H

#include "core/rtr_fixed_defaults.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "multicast/rtr_mc.h"
#include "prg.h"

/* True for the two codes that have default profiles (core/rtr_fixed_defaults.h). */
inline bool rtr_mc_vendor_known(int32_t vendor) noexcept {
    return vendor == RTRC_FIXED_DEFAULTS_IOS || vendor == RTRC_FIXED_DEFAULTS_JUNOS;
}

/* The IGMP timer defaults of a vendor profile (device and interface IGMP records share them);
 * other codes leave the block as it is. */
void rtr_mc_igmp_timers_init(RtrT_MC_IGMP_Timers *timers, DciT_Vendor vendor) noexcept;

#endif
