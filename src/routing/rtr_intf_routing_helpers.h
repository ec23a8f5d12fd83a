/* Two small routing-writer routines that the interface writers call (EIGRP timer defaults of an
 * interface, the process-id equality for de-duplicating OSPF process lists) and the accessor of
 * an OSPF instance's passive-interface names. */
#ifndef PELLARIN_RTR_INTF_ROUTING_HELPERS_H
#define PELLARIN_RTR_INTF_ROUTING_HELPERS_H

#include <stdint.h>

#include "core/rtr_interface.h"
#include "prg.h"
#include "routing/rtr_ospf_instance.h"

/* Fills the unset EIGRP hello and hold timers of the interface's AS entries. */
void rtr_attrs_eigrp_intf_timers_default_set(RtrT_Interface *intf_ptr) noexcept;
/* 1 when the two texts are equal byte for byte, else 0 (host list equality callback). */
int32_t rtr_attrs_ospf_process_id_test_equal_proc(const void *a, const void *b) noexcept;
/* The instance's passive-interface names, or NULL while the OSPF instance record has none. */
PrgT_List *rtr_ospf_instance_passive_intf_list_get(const RtrT_OSPF_Instance *instance) noexcept;

#endif
