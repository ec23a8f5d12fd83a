/* The legacy-protocol writer that the router attribute entry runs. */
#ifndef PELLARIN_LEGACY_WRITERS_H
#define PELLARIN_LEGACY_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

/* IPX, RSRB, DLSw+ and transparent bridging, each when its cache flag is set. */
void rtr_attrs_config_legacy_protocols(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept;
#endif
