/* The interface addresses the devices of one import run configure, so that an address configured
 * on two devices is named in the message window with both devices, their files and lines. The
 * plugins note each device's addresses as they build it; the run driver forgets them when a run
 * starts and once the run's files are parsed, so that they take no memory through the network
 * build and the save. A hash by routing instance and address: one lookup per address. */
#ifndef PELLARIN_RTR_ADDRESS_REGISTRY_H
#define PELLARIN_RTR_ADDRESS_REGISTRY_H

#include <stdint.h>

#include "core/rtr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Forgets every address noted and releases their memory (the start of a run, the end of its parse). */
RTR_API void Rtr_Address_Registry_Reset(void) noexcept;

/* Notes that `device`'s interface `intf` configures `address` (host byte order) with a prefix of
 * `prefix_len` bits in the routing instance `vrf` (NULL or "" = the global one), at `line` of
 * `file_name`. When another device noted the same address in the same instance first, posts the
 * duplicate (both devices, files and lines) to the message window and returns 1; else 0, also for
 * a NULL device or a zero address. The first device keeps the address. */
RTR_API int32_t Rtr_Address_Registry_Note(const char *vrf, uint32_t address, int32_t prefix_len, const char *device,
                                          const char *intf, const char *file_name, int32_t line) noexcept;

/* The number of addresses noted since the last reset. */
RTR_API int32_t Rtr_Address_Registry_Count(void) noexcept;

#ifdef __cplusplus
}
#endif
#endif
