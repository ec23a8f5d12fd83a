/* The multicast writer that the router attribute entry runs. */
#ifndef PELLARIN_MULTICAST_WRITERS_H
#define PELLARIN_MULTICAST_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif
/* The device multicast record into the node's multicast parameter compounds. */
RTR_API void Rtr_Attrs_Config_Multicast(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;
#ifdef __cplusplus
}
#endif
#endif
