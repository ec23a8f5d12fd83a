/* The voice-over-IP attribute writers, not written yet. The gateway writer already gives the
 * answer its caller reports on: whether the node has "Gateway Parameters". */
#include "voip/voip_writers.h"

int32_t rtr_attrs_config_voip_h323_gateway(RtrT_VoIP_H323_Gateway *, EtsT_Obj_Handle node_obj_h) noexcept {
    return Ets_Obj_Attr_Exists(node_obj_h, "Gateway Parameters") == 1 ? 1 : 0;
}
void rtr_attrs_config_voip_attrs(RtrT_Router_Desc *, EtsT_Obj_Handle) noexcept {}
