/* The vendor whose fixed defaults the voice records take. */
#ifndef PELLARIN_RTR_VOIP_DEFAULTS_H
#define PELLARIN_RTR_VOIP_DEFAULTS_H

#include <cstdint>

/* Voice records take their fixed defaults for vendor code 1 only; every other code leaves the
 * zeroed record. */
inline bool voip_vendor_defaults(int32_t vendor) noexcept { return vendor == 1; }

#endif
