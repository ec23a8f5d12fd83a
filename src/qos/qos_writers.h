/* The quality-of-service writers: the router-wide one that the router attribute entry runs and
 * the interface ones that the interface writers run. */
#ifndef PELLARIN_QOS_WRITERS_H
#define PELLARIN_QOS_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "core/rtr_interface.h"
#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif
/* "IP QoS Parameters" row 0 of the node. */
RTR_API void Rtr_Attrs_Config_QoS(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;
/* An interface's row of "IP QoS Parameters" / "Interface Information" (a subinterface's row
 * under its parent's "Subinterface Information"); nothing for an interface without QoS. */
RTR_API void Rtr_Attrs_Config_Physical_Interface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Subinterface_QoS(RtrT_Interface *intf_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
#ifdef __cplusplus
}
#endif
#endif
