/* The voice-over-IP attribute writers. The attribute entry runs the H.323 gateway writer and
 * then the voice writer for a description whose voip_configured flag is set; the voice writer
 * runs the gatekeeper, MGCP, SIP and call-admission writers. None of them reports anything but
 * the gateway writer's result: a table or compound the node lacks is skipped. */
#ifndef PELLARIN_VOIP_WRITERS_H
#define PELLARIN_VOIP_WRITERS_H

#include <stdint.h>

#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"
#include "voip/rtr_voip_cac.h"
#include "voip/rtr_voip_config.h"
#include "voip/rtr_voip_gk.h"
#include "voip/rtr_voip_h323_gateway.h"
#include "voip/rtr_voip_mgcp.h"
#include "voip/rtr_voip_sip.h"

#ifdef __cplusplus
extern "C" {
#endif
/* The H.323 gateway record into the node's "Gateway Parameters" and its voice classes into
 * "VoIP Parameters.Voice Class Information"; 0 when the node lacks "Gateway Parameters" (nothing
 * written), 1 otherwise, also for a NULL record. */
RTR_API int32_t rtr_attrs_config_voip_h323_gateway(RtrT_VoIP_H323_Gateway *gateway_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* The dial peers and voice ports into "VoIP Parameters", then the gatekeeper, MGCP, SIP and
 * call-admission records; nothing for a NULL description. */
RTR_API void rtr_attrs_config_voip_attrs(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle obj_h) noexcept;
#ifdef __cplusplus
}
#endif

/* "Gatekeeper Parameters" of the node; nothing for a NULL record. */
void rtr_attrs_config_voip_gk(RtrT_VoIP_GK *gk_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* "MGCP Parameters" of the node; nothing for a NULL record. */
void rtr_attrs_config_voip_mgcp(RtrT_VoIP_MGCP *mgcp_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* "SIP Parameters" of the node with its survivable registration; nothing for a NULL record. */
void rtr_attrs_config_voip_sip(RtrT_VoIP_SIP *sip_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* "Remote Site Survivability Information" of a "SIP Parameters" row; nothing for NULL. */
void rtr_attrs_config_voip_sip_srst(RtrT_VoIP_SIP_SRST *srst_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* Call fallback, thresholds and treatment into row 0 of the node's "VoIP Parameters". */
void rtr_attrs_config_voip_cac(RtrT_VoIP_CAC *cac_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* "Type" and "Tag" of one voice-class row (dial peers and registration pools). */
void rtr_attrs_config_voip_dial_peer_voice_class(RtrT_VoIP_Dial_Peer_Voice_Class *class_ptr, EtsT_Obj_Handle obj_h) noexcept;

#endif
