/* Internal to the interface files: the interface pool and string category. */
#ifndef PELLARIN_RTR_INTERFACE_INTERNAL_H
#define PELLARIN_RTR_INTERFACE_INTERNAL_H

#include "core/rtr_interface.h"
#include "core/rtr_pool.h"

RTR_POOL(RtrT_Interface, 64);

/* A copy from the interface string category (name, description, backup name, VRF name,
 * creation port type, alias information and alias texts). */
inline char *rtr_interface_string(const char *text) noexcept { return rtr_pool_string<RtrT_Interface>(text); }

#endif
