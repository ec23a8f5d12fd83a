/* Internal helpers of the layer-2 mappings for the library's own writers. */
#ifndef PELLARIN_RTR_LAYER2_INTERNAL_H
#define PELLARIN_RTR_LAYER2_INTERNAL_H

#include <cstddef>

#include "core/rtr_layer2.h"

/* Writes the record's VLAN numbers, ", "-separated, into buf of `size` bytes (always
 * terminated when size > 0); a number that does not fit whole ends the text before it. */
void rtr_layer2_vlan_ids_to_buffer(RtrT_Interface_Layer2_Mappings *rec, char *buf, size_t size) noexcept;

#endif
