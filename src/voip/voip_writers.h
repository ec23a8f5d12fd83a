/* The voice-over-IP writers that the router attribute entry runs. */
#ifndef PELLARIN_VOIP_WRITERS_H
#define PELLARIN_VOIP_WRITERS_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

/* The H.323 gateway record into "Gateway Parameters"; 0 when the node lacks that attribute,
 * 1 otherwise (also for a NULL record). */
int32_t rtr_attrs_config_voip_h323_gateway(RtrT_VoIP_H323_Gateway *gateway_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
void rtr_attrs_config_voip_attrs(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle node_obj_h) noexcept;
#endif
