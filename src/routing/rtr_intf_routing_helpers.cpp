/* Routing-writer routines used by the interface writers. */
#include "routing/rtr_intf_routing_helpers.h"

#include <cstring>

#include "core/rtr_intf_protocols.h"

// Hands an interface to the EIGRP timer default routine, and compares two OSPF process ids as C
// strings, where two nulls count as equal.
void rtr_attrs_eigrp_intf_timers_default_set(RtrT_Interface *intf_ptr) noexcept {
    Rtr_Interface_EIGRP_Set_Cisco_Timer_Defaults(intf_ptr);
}

int32_t rtr_attrs_ospf_process_id_test_equal_proc(const void *a, const void *b) noexcept {
    if (!a || !b) return a == b ? 1 : 0;
    return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b)) == 0 ? 1 : 0;
}
