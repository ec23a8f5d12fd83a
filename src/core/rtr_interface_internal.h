/* Internal to the interface files: the interface pool, string category and protocol MTU
 * entries. */
#ifndef PELLARIN_RTR_INTERFACE_INTERNAL_H
#define PELLARIN_RTR_INTERFACE_INTERNAL_H

#include "core/rtr_interface.h"
#include "core/rtr_pool.h"

RTR_POOL(RtrT_Interface, 64);

/* A copy from the interface string category (name, description, backup name, VRF name,
 * creation port type, alias information and alias texts). */
inline char *rtr_interface_string(const char *text) noexcept { return rtr_pool_string<RtrT_Interface>(text); }

/* Releases one protocol MTU entry and its protocol text; NULL is ignored. */
inline void rtr_interface_protocol_mtu_destroy(RtrT_Interface_Protocol_MTU *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->protocol_str);
    prg_mem_free(entry);
}

#endif
