/* Voice ports and dial peers of a router description, and the release of its voice configuration. */
#include "voip/rtr_voip_config.h"

#include "core/rtr_description.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "voip/rtr_voip_cac.h"
#include "voip/rtr_voip_defaults.h"
#include "voip/rtr_voip_gk.h"
#include "voip/rtr_voip_h323_gateway.h"
#include "voip/rtr_voip_mgcp.h"
#include "voip/rtr_voip_sip.h"

// Builds and releases the voice port and dial peer records of a router description. Voice ports
// hang directly off the description, while codecs and voice classes go to whichever dial peer is
// current, so a reader must append a dial peer before the entries that belong to it. Jitter
// buffers and translation-rule entries are only created here, and the caller attaches them.
// Rtr_VoIP_Configuration_Destroy takes down the whole voice part, including the gateway,
// gatekeeper, SIP, MGCP and call-admission records whose destroy functions live in the sibling
// modules.
RTR_POOL(RtrT_VoIP_Voice_Ports, 16);
RTR_POOL(RtrT_VoIP_Dial_Peers, 16);
RTR_POOL(RtrT_VoIP_Dial_Peer_Codec, 16);
RTR_POOL(RtrT_VoIP_Dial_Peer_Voice_Class, 16);
RTR_POOL(RtrT_VoIP_Dial_Peer_Jitter_Buffer, 16);
RTR_POOL(RtrT_VoIP_Translation_Rules, 16);

RtrT_VoIP_Voice_Ports *Rtr_VoIP_Voice_Ports_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_VoIP_Voice_Ports>(); }

// The owner list is named by a member pointer and the create function is passed along, so the
// shared helper does the null check, the list creation and the append. The returned record already
// belongs to the description, so the caller fills it in but must not free it.
RtrT_VoIP_Voice_Ports *Rtr_VoIP_Voice_Ports_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_append(rtr_desc_ptr, &RtrT_Router_Desc::voice_port_lptr, Rtr_VoIP_Voice_Ports_Create, vendor);
}

void Rtr_VoIP_Voice_Ports_Destroy(RtrT_VoIP_Voice_Ports *port_ptr) noexcept {
    if (!port_ptr) return;
    prg_mem_free(port_ptr->name);
    prg_mem_free(port_ptr->type);
    prg_mem_free(port_ptr);
}

RtrT_VoIP_Dial_Peers *Rtr_VoIP_Dial_Peers_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_Dial_Peers *peer = rtr_pool_alloc<RtrT_VoIP_Dial_Peers>();
    // Vendor code 1 starts at 2 (disabled), while other codes keep the zeroed 0 (not set). A
    // reader that finds no such setting can therefore leave the field alone.
    if (peer && voip_vendor_defaults(vendor)) peer->media_flow_around = 2;
    return peer;
}

RtrT_VoIP_Dial_Peers *Rtr_VoIP_Dial_Peers_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_append(rtr_desc_ptr, &RtrT_Router_Desc::dial_peer_lptr, Rtr_VoIP_Dial_Peers_Create, vendor);
}

// Looks only at the end of the list, so "current" means the most recently appended dial peer,
// whatever its number. The append function receives the description again because it finds the
// list through it.
RtrT_VoIP_Dial_Peers *Rtr_VoIP_Curr_Dial_Peer_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_current(rtr_desc_ptr, &RtrT_Router_Desc::dial_peer_lptr, Rtr_VoIP_Dial_Peers_Create_Add, vendor,
                                  rtr_desc_ptr);
}

void Rtr_VoIP_Dial_Peers_Destroy(RtrT_VoIP_Dial_Peers *peer_ptr) noexcept {
    if (!peer_ptr) return;
    // The texts and sub-lists are reached through the record, so they must go before the record
    // itself. A new text member has to be added to this list or it leaks.
    rtr_texts_free({peer_ptr->spare_text, peer_ptr->type, peer_ptr->pattern, peer_ptr->target_identifier, peer_ptr->called_number,
                    peer_ptr->prefix, peer_ptr->application, peer_ptr->session_protocol, peer_ptr->description});
    rtr_list_destroy_clear(&peer_ptr->codec_lptr, Rtr_VoIP_Dial_Peer_Codec_Destroy);
    rtr_list_destroy_clear(&peer_ptr->translation_rule_lptr, Rtr_VoIP_Translation_Rules_Destroy);
    rtr_list_destroy_clear(&peer_ptr->voice_class_lptr, Rtr_VoIP_Dial_Peer_Voice_Class_Destroy);
    // Accepts NULL, the usual state of a dial peer without a buffer. The pointer is not cleared
    // because the record holding it is freed next.
    Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy(peer_ptr->jitter_buffer_ptr);
    prg_mem_free(peer_ptr);
}

RtrT_VoIP_Dial_Peer_Codec *Rtr_VoIP_Dial_Peer_Codec_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_Dial_Peer_Codec>();
}

/* Without a dial peer there is nothing to attach the codec to: nothing is made. */
RtrT_VoIP_Dial_Peer_Codec *Rtr_VoIP_Dial_Peer_Codec_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // On a description whose dial peer list is still NULL, the lookup first appends a dial peer,
    // so one call can create both the peer and its codec.
    return rtr_owner_list_append(Rtr_VoIP_Curr_Dial_Peer_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_Dial_Peers::codec_lptr,
                                 Rtr_VoIP_Dial_Peer_Codec_Create, vendor);
}

void Rtr_VoIP_Dial_Peer_Codec_Destroy(RtrT_VoIP_Dial_Peer_Codec *codec_ptr) noexcept {
    if (!codec_ptr) return;
    prg_mem_free(codec_ptr->codec_name);
    prg_mem_free(codec_ptr);
}

RtrT_VoIP_Dial_Peer_Voice_Class *Rtr_VoIP_Dial_Peer_Voice_Class_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_Dial_Peer_Voice_Class>();
}

RtrT_VoIP_Dial_Peer_Voice_Class *Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(DciT_Vendor vendor,
                                                                           RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Same path as for codecs: the class lands on the last dial peer, so appending another peer
    // first would move the reference to that one.
    return rtr_owner_list_append(Rtr_VoIP_Curr_Dial_Peer_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_Dial_Peers::voice_class_lptr,
                                 Rtr_VoIP_Dial_Peer_Voice_Class_Create, vendor);
}

void Rtr_VoIP_Dial_Peer_Voice_Class_Destroy(RtrT_VoIP_Dial_Peer_Voice_Class *class_ptr) noexcept {
    if (!class_ptr) return;
    prg_mem_free(class_ptr->type);
    prg_mem_free(class_ptr->tag);
    prg_mem_free(class_ptr);
}

RtrT_VoIP_Dial_Peer_Jitter_Buffer *Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_Dial_Peer_Jitter_Buffer *buffer = rtr_pool_alloc<RtrT_VoIP_Dial_Peer_Jitter_Buffer>();
    // Runs for every vendor code, since 0 would read as a real delay of 0 ms. With code 2, for
    // example, the result is maximum -1, nominal -1, minimum 0 and no playout mode.
    if (buffer) {
        /* left unwritten until a file sets them */
        buffer->maximum = -1;
        buffer->nominal = -1;
    }
    if (!buffer || !voip_vendor_defaults(vendor)) return buffer;
    buffer->playout_mode = prg_string_copy("Adaptive");
    // The copied text is passed along so that a failed copy can be told from success, with the
    // destroy function at hand to release the half-made buffer.
    return rtr_create_done(buffer, Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy, buffer->playout_mode);
}

void Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy(RtrT_VoIP_Dial_Peer_Jitter_Buffer *buffer_ptr) noexcept {
    if (!buffer_ptr) return;
    prg_mem_free(buffer_ptr->playout_mode);
    prg_mem_free(buffer_ptr);
}

RtrT_VoIP_Translation_Rules *Rtr_VoIP_Translation_Rules_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_Translation_Rules>();
}

void Rtr_VoIP_Translation_Rules_Destroy(RtrT_VoIP_Translation_Rules *rule_ptr) noexcept { prg_mem_free(rule_ptr); }

// Releases only the voice members; the description itself stays with its owner.
void Rtr_VoIP_Configuration_Destroy(RtrT_Router_Desc *rtr_desc) noexcept {
    if (!rtr_desc) return;
    Rtr_VoIP_H323_Gateway_Destroy(rtr_desc->h323_gateway_ptr);
    Rtr_VoIP_GK_Destroy(rtr_desc->h323_gk_ptr);
    Rtr_VoIP_SIP_Destroy(rtr_desc->sip_ptr);
    Rtr_VoIP_MGCP_Destroy(rtr_desc->mgcp_ptr);
    Rtr_VoIP_CAC_Destroy(rtr_desc->cac_ptr);
    /* Cleared so that a second release of the same description frees nothing twice. */
    rtr_desc->h323_gateway_ptr = nullptr;
    rtr_desc->h323_gk_ptr = nullptr;
    rtr_desc->sip_ptr = nullptr;
    rtr_desc->mgcp_ptr = nullptr;
    rtr_desc->cac_ptr = nullptr;
    // These two calls take the address of the list pointer, so the helper can clear it, unlike the
    // single records above, which are cleared by hand.
    rtr_list_destroy_clear(&rtr_desc->dial_peer_lptr, Rtr_VoIP_Dial_Peers_Destroy);
    rtr_list_destroy_clear(&rtr_desc->voice_port_lptr, Rtr_VoIP_Voice_Ports_Destroy);
}
