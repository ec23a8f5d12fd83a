/* The vendor whose fixed defaults the voice records take. */
#ifndef PELLARIN_RTR_VOIP_DEFAULTS_H
#define PELLARIN_RTR_VOIP_DEFAULTS_H

#include <cstdint>

#include "core/rtr_fixed_defaults.h"

/* Voice records take their fixed defaults for the IOS profile only; every other code leaves the
 * zeroed record. */
inline bool voip_vendor_defaults(int32_t vendor) noexcept { return vendor == RTRC_FIXED_DEFAULTS_IOS; }

#endif
