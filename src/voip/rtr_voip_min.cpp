// The least of the voice configuration the device model core needs: its release.
#include "voip/rtr_voip_min.h"

#include "core/rtr_description.h"
#include "core/rtr_list.h"

namespace {

void rtr_voip_voice_port_destroy(RtrT_VoIP_Voice_Ports *port) {
    if (!port) return;
    prg_mem_free(port->name);
    prg_mem_free(port);
}

}  // namespace

void Rtr_VoIP_Configuration_Destroy(RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    prg_mem_free(rtr_desc->h323_gateway_ptr);
    prg_mem_free(rtr_desc->h323_gk_ptr);
    prg_mem_free(rtr_desc->sip_ptr);
    prg_mem_free(rtr_desc->mgcp_ptr);
    prg_mem_free(rtr_desc->cac_ptr);
    /* Dial peers carry nothing of their own yet: each is released whole. */
    prg_list_destroy(rtr_desc->dial_peer_lptr, 1);
    rtr_list_destroy_with<RtrT_VoIP_Voice_Ports>(rtr_desc->voice_port_lptr, rtr_voip_voice_port_destroy);
}
