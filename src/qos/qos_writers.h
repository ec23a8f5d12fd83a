/* The quality-of-service writer that the router attribute entry runs. */
#ifndef PELLARIN_QOS_WRITERS_H
#define PELLARIN_QOS_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif
/* "IP QoS Parameters" row 0 of the node. */
RTR_API void Rtr_Attrs_Config_QoS(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;
#ifdef __cplusplus
}
#endif
#endif
