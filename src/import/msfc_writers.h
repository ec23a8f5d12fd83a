/* The MSFC and redundancy writers that the router attribute entry runs last among its feature writers. */
#ifndef PELLARIN_MSFC_WRITERS_H
#define PELLARIN_MSFC_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

/* Dual-MSFC and redundancy writers; each writes nothing for a description without the data.
 * The first returns 1 when it wrote, else 0. */
int32_t rtr_attrs_config_dual_msfc_non_designated_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_msfc_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept;
void rtr_attrs_config_redundancy_attributes_set(RtrT_Router_Desc *rtr_desc) noexcept;
#endif
