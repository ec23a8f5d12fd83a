/* The voice attribute writer: dial peers and voice ports into "VoIP Parameters", then the
 * gatekeeper, MGCP, SIP and call-admission writers. */
#include "attrs/attrs_writer.h"
#include "voip/voip_writers.h"

namespace {

/* "VoIP Parameters.Voice Port Information" row. */
void rtr_attrs_config_voip_voice_ports(RtrT_VoIP_Voice_Ports *ports_ptr, rtr_row &row) noexcept {
    row.text("Name", ports_ptr->name).enabled_disabled("Status", ports_ptr->status).text("Type", ports_ptr->type);
}

/* "Jitter Buffer Information" of a dial-peer row. */
void rtr_attrs_config_voip_dial_peer_jitter_buffer(RtrT_VoIP_Dial_Peer_Jitter_Buffer *buffer_ptr,
                                                   EtsT_Obj_Handle obj_h) noexcept {
    if (!buffer_ptr) return;
    rtr_attrs_compound_row(obj_h, "Jitter Buffer Information", [buffer_ptr](rtr_row &row) {
        row.integer("Maximum", buffer_ptr->maximum)
            .integer("Nominal", buffer_ptr->nominal)
            .symbol_of("Minimum", buffer_ptr->minimum, 0, {"Default", "Low", "High"})
            .text("Playout Mode", buffer_ptr->playout_mode);
    });
}

/* "VoIP Parameters.Dial Peers" row with its translation-rule, voice-class and codec tables. */
void rtr_attrs_config_voip_dial_peers(RtrT_VoIP_Dial_Peers *peers_ptr, rtr_row &row) noexcept {
    row.integer_always("Number", peers_ptr->number)
        .text("Type", peers_ptr->type)
        .text("Pattern", peers_ptr->pattern)
        .text("Target Identifier", peers_ptr->target_identifier)
        .text("Called Number", peers_ptr->called_number);
    if (peers_ptr->max_connections != 0) row.integer_always("Maximum Connections", peers_ptr->max_connections);
    row.integer_always("Preference", peers_ptr->preference)
        .text("Prefix", peers_ptr->prefix)
        .text("Application", peers_ptr->application)
        .text("Session Protocol", peers_ptr->session_protocol)
        .text("Description", peers_ptr->description)
        .enabled_disabled("Voice Activity Detection", peers_ptr->voice_activity_detection)
        .enabled_disabled("Redirection", peers_ptr->redirection);
    EtsT_Obj_Handle peer_h = row.handle();
    /* Translation rules only count: their rows are made and left as the model makes them. */
    rtr_attrs_sub_table_fill<RtrT_VoIP_Translation_Rules>(peer_h, "Translation Rules", peers_ptr->translation_rule_lptr,
                                                          rtr_bad_row::skip, [](RtrT_VoIP_Translation_Rules *, rtr_row &) {});
    rtr_attrs_sub_table_fill<RtrT_VoIP_Dial_Peer_Voice_Class>(
        peer_h, "Voice Class", peers_ptr->voice_class_lptr, rtr_bad_row::skip,
        [](RtrT_VoIP_Dial_Peer_Voice_Class *vc, rtr_row &r) { rtr_attrs_config_voip_dial_peer_voice_class(vc, r.handle()); });
    rtr_attrs_sub_table_fill<RtrT_VoIP_Dial_Peer_Codec>(
        peer_h, "VoIP Codec", peers_ptr->codec_lptr, rtr_bad_row::skip, [](RtrT_VoIP_Dial_Peer_Codec *codec, rtr_row &r) {
            r.text("Codec Name", codec->codec_name).integer_in("Payload Size", codec->payload_size, 1); /* 0: not given */
        });
    rtr_attrs_config_voip_dial_peer_jitter_buffer(peers_ptr->jitter_buffer_ptr, peer_h);
    row.symbol_of("Media Flow Around", peers_ptr->media_flow_around, 0, {"Not Set", "Enabled", "Disabled"});
}

} // namespace

void rtr_attrs_config_voip_dial_peer_voice_class(RtrT_VoIP_Dial_Peer_Voice_Class *class_ptr, EtsT_Obj_Handle obj_h) noexcept {
    if (!class_ptr) return;
    rtr_row(obj_h).text("Type", class_ptr->type).text("Tag", class_ptr->tag);
}

/* Writes "VoIP Parameters.Dial Peers", "VoIP Parameters.Voice Port Information" and, through
 * their writers, "Gatekeeper Parameters", "MGCP Parameters", "SIP Parameters" and the call
 * admission cells of "VoIP Parameters". */
void rtr_attrs_config_voip_attrs(RtrT_Router_Desc *rtr_desc, EtsT_Obj_Handle obj_h) noexcept {
    if (!rtr_desc) return;
    rtr_attrs_sub_table_fill<RtrT_VoIP_Dial_Peers>(obj_h, "VoIP Parameters.Dial Peers", rtr_desc->dial_peer_lptr,
                                                   rtr_bad_row::skip, rtr_attrs_config_voip_dial_peers);
    rtr_attrs_sub_table_fill<RtrT_VoIP_Voice_Ports>(obj_h, "VoIP Parameters.Voice Port Information", rtr_desc->voice_port_lptr,
                                                    rtr_bad_row::skip, rtr_attrs_config_voip_voice_ports);
    rtr_attrs_config_voip_gk(rtr_desc->h323_gk_ptr, obj_h);
    rtr_attrs_config_voip_mgcp(rtr_desc->mgcp_ptr, obj_h);
    rtr_attrs_config_voip_sip(rtr_desc->sip_ptr, obj_h);
    rtr_attrs_config_voip_cac(rtr_desc->cac_ptr, obj_h);
}
