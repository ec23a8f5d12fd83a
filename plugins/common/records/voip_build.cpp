/* Voice records of a router description, built only through the module's exported Rtr_VoIP_*
 * functions and the record fields of the plugin contract. The voice reader (voip_ios.cpp) gives
 * the statements in configuration order; typed ones are turned into records here, and the blocks
 * it hands over raw (their header line and the lines indented under it, and each interface
 * "h323-gateway voip" line) are still read here, block by block. Unknown voice statements are
 * passed over; a known one with a missing or bad value is posted with its file and line. */
#include "voip_build.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/config_text.h"
#include "common/voip_ir.h"
#include "core/rtr_description.h"
#include "plugin_records.h"
#include "prg.h"
#include "voip/rtr_voip_cac.h"
#include "voip/rtr_voip_config.h"
#include "voip/rtr_voip_gk.h"
#include "voip/rtr_voip_h323_gateway.h"
#include "voip/rtr_voip_ipipgw.h"
#include "voip/rtr_voip_mgcp.h"
#include "voip/rtr_voip_sip.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::VoiceIr;
using rtrcfg::VoiceLine;
using rtrcfg::VoiceOp;
using rtrcfg::VoiceStatement;
using rtrcfg::text::iequals;

namespace {

constexpr DciT_Vendor V = kVoiceVendor;

/* One statement: its words and where it came from. */
struct Words {
    std::vector<std::string_view> w;
    const VoiceLine *src = nullptr;

    std::string_view at(std::size_t i) const { return i < w.size() ? w[i] : std::string_view{}; }
    bool is(std::size_t i, std::string_view word) const { return iequals(at(i), word); }
    std::string rest(std::size_t i) const {
        return i < w.size() ? std::string(rtrcfg::text::rest_from(src->text, w, i)) : std::string();
    }
};

/* "ipv4:10.1.1.1[:5060]" or "dns:name[:port]" into the host part and the port (-1 without one). */
void split_target(std::string_view target, std::string &host, int32_t &port) {
    port = -1;
    host.assign(target);
    auto colon = target.rfind(':');
    int32_t p = 0;
    if (colon != std::string_view::npos && colon > 0 && number(target.substr(colon + 1), p, 0, 65535)) {
        port = p;
        host.assign(target.substr(0, colon));
    }
}

class VoiceBuilder {
public:
    VoiceBuilder(RtrT_Router_Desc *desc, DeviceConfig &issues) : desc_(desc), issues_(issues) {}
    ~VoiceBuilder() { Rtr_VoIP_IPIPGW_Destroy(ipipgw_); }
    void run(const VoiceIr &ir, const std::vector<VoiceLine> &lines);
    bool has_voice() const { return has_voice_; }

private:
    /* Reports the statement (its first words) as unreadable; always answers false. */
    bool bad(const Words &s, const char *reason, std::size_t key_words = 2) {
        rtrcfg::text::add_issue(issues_, leading_words(s.w, key_words), reason, s.src->line);
        return false;
    }

    void apply(const VoiceStatement &st);
    void header(const Words &s);
    void child(const Words &sub, const Words &s, bool nested);
    void interface_line(const Words &s);

    void dial_peer(const VoiceStatement &st);
    void service_line(const Words &sub, const Words &s, bool nested);
    void register_pool_line(const Words &s);
    void gatekeeper_line(const Words &s, const Words &sub, bool nested);
    void mgcp_line(const Words &s);
    void mgcp_profile_begin(const Words &s);
    void mgcp_profile_line(const Words &s);
    void gatekeeper_security_line(const Words &s);
    void sip_ua_line(const Words &s);
    void call_line(const Words &s);

    RtrT_Router_Desc *desc_;
    DeviceConfig &issues_;
    RtrT_VoIP_IPIPGW *ipipgw_ = nullptr;
    enum class Block : uint8_t {
        none,
        service,
        register_pool,
        gatekeeper,
        sip_ua,
        mgcp_profile,
        other
    };
    RtrT_VoIP_MGCP_Profile *profile_ = nullptr; /* the "mgcp profile" block being read */
    Block block_ = Block::none;
    bool has_voice_ = false;
    bool dial_peer_ok_ = false;  /* the last "dial-peer voice" made its record */
    bool voice_port_ok_ = false; /* the last "voice-port" made its record */
    bool accounting_ok_ = false; /* the last "gw-accounting" made its record */
    bool voice_class_ok_ = false; /* the last "voice class" made its record */
};

/* ---- blocks ------------------------------------------------------------------------------ */

void VoiceBuilder::run(const VoiceIr &ir, const std::vector<VoiceLine> &lines) {
    auto words = [&](int32_t index) {
        Words w;
        if (index < 0) return w;
        w.src = &lines[static_cast<std::size_t>(index)];
        rtrcfg::text::split_words(w.src->text, w.w);
        return w;
    };
    for (const VoiceStatement &st : ir.statements) {
        for (const rtrcfg::VoiceProblem &p : st.problems) rtrcfg::text::add_issue(issues_, p.statement, p.reason, p.line);
        switch (st.op) {
        case VoiceOp::none:
            break;
        case VoiceOp::raw_header:
            header(words(st.line_index));
            break;
        case VoiceOp::raw_child: {
            const Words sub = words(st.sub_index), s = words(st.line_index);
            child(sub, s, st.nested);
            break;
        }
        case VoiceOp::raw_interface:
            interface_line(words(st.line_index));
            break;
        default:
            apply(st);
            break;
        }
    }
}

void VoiceBuilder::header(const Words &s) {
    block_ = Block::other;
    if (s.is(0, "voice") && s.is(1, "service")) {
        block_ = Block::service;
    } else if (s.is(0, "voice") && s.is(1, "register") && s.is(2, "global")) {
        /* Survivable registration is on as soon as the global registration settings exist. */
        if (RtrT_VoIP_SIP_SRST *srst = Rtr_VoIP_Curr_SIP_SRST_Get(V, desc_)) srst->status = 1;
        has_voice_ = true;
    } else if (s.is(0, "voice") && s.is(1, "register") && s.is(2, "pool")) {
        int32_t n = 0;
        if (!number(s.at(3), n, 1)) {
            bad(s, "bad pool number", 3);
            return;
        }
        RtrT_VoIP_SIP_SRST_Registration *pool = Rtr_VoIP_SIP_SRST_Registration_Create_Add(V, desc_);
        if (pool == nullptr) return;
        pool->pool_id = n;
        Rtr_VoIP_Curr_SIP_SRST_Get(V, desc_)->status = 1;
        block_ = Block::register_pool;
        has_voice_ = true;
    } else if (s.is(0, "gatekeeper") && s.w.size() == 1) {
        /* IOS lists a gatekeeper block holding only " shutdown" on routers that carry no voice
         * at all: the block counts as voice configuration once it holds anything else. */
        Rtr_VoIP_Curr_H323_GK_Get(V, desc_);
        block_ = Block::gatekeeper;
    } else if (s.is(0, "mgcp") && s.is(1, "profile")) {
        mgcp_profile_begin(s);
    } else if (s.is(0, "mgcp")) {
        mgcp_line(s);
    } else if (s.is(0, "sip-ua")) {
        Rtr_VoIP_Curr_SIP_Get(V, desc_)->status = 1;
        block_ = Block::sip_ua;
        has_voice_ = true;
    } else if (s.is(0, "call")) {
        call_line(s);
    }
}

void VoiceBuilder::child(const Words &sub, const Words &s, bool nested) {
    switch (block_) {
    case Block::service:
        service_line(sub, s, nested);
        break;
    case Block::register_pool:
        register_pool_line(s);
        break;
    case Block::gatekeeper:
        gatekeeper_line(s, sub, nested);
        break;
    case Block::sip_ua:
        sip_ua_line(s);
        break;
    case Block::mgcp_profile:
        mgcp_profile_line(s);
        break;
    case Block::none:
    case Block::other:
        break;
    }
}

/* ---- dial peers and voice ports ---------------------------------------------------------- */

void VoiceBuilder::dial_peer(const VoiceStatement &st) {
    RtrT_VoIP_Dial_Peers *peer = Rtr_VoIP_Dial_Peers_Create_Add(V, desc_);
    dial_peer_ok_ = peer != nullptr;
    if (peer == nullptr) return;
    peer->number = st.number;
    if (!st.text.empty()) set_text(peer->type, st.text);
    /* Voice activity detection is on by default for VoIP dial peers. */
    peer->voice_activity_detection = iequals(st.text, "voip") ? 1 : 0;
    has_voice_ = true;
}

void VoiceBuilder::apply(const VoiceStatement &st) {
    if (st.op == VoiceOp::dial_peer) {
        dial_peer(st);
        return;
    }
    if (st.op == VoiceOp::voice_port) {
        RtrT_VoIP_Voice_Ports *port = Rtr_VoIP_Voice_Ports_Create_Add(V, desc_);
        voice_port_ok_ = port != nullptr;
        if (port == nullptr) return;
        set_text(port->name, st.text);
        port->status = 1;
        set_text(port->type, st.text2);
        has_voice_ = true;
        return;
    }
    if (st.op == VoiceOp::gateway) {
        Rtr_VoIP_Curr_H323_Gateway_Get(V, desc_)->status = 1;
        has_voice_ = true;
        return;
    }
    if (st.op == VoiceOp::gw_security_password) {
        RtrT_VoIP_Gateway_Password_Validation *pv = Rtr_VoIP_Curr_Gateway_Password_Validation_Get(V, desc_);
        if (pv == nullptr) return;
        pv->level = st.number;
        set_text(pv->password, st.text);
        return;
    }
    switch (st.op) {
    case VoiceOp::ccm_manager: {
        RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(V, desc_);
        if (mgcp == nullptr) return;
        has_voice_ = true;
        if (st.number == 1) {
            mgcp->ccm_mgcp_communication = 1;
        } else if (st.number == 2) {
            mgcp->fallback = 1;
        } else if (st.number == 3) {
            for (const std::string &host : st.texts) push_text(mgcp->host_lptr, host);
        } else if (st.number == 4) {
            set_text(mgcp->switchback_mode, st.text);
            if (!st.text2.empty()) set_text(mgcp->switchback_value, st.text2);
        }
        return;
    }
    case VoiceOp::gw_accounting:
        if (RtrT_VoIP_Gateway_Acct *acct = Rtr_VoIP_Curr_Gateway_Acct_Get(V, desc_)) {
            accounting_ok_ = true;
            acct->status = 1;
            set_text(acct->method, st.text);
            has_voice_ = true;
        } else {
            accounting_ok_ = false;
        }
        return;
    case VoiceOp::gw_accounting_list:
        if (accounting_ok_) push_text(Rtr_VoIP_Curr_Gateway_Acct_Get(V, desc_)->method_list_lptr, st.text);
        return;
    case VoiceOp::voice_class: {
        RtrT_VoIP_Gateway_Voice_Class *vc = Rtr_VoIP_Gateway_Voice_Class_Create_Add(V, desc_);
        voice_class_ok_ = vc != nullptr;
        if (vc == nullptr) return;
        vc->number = st.number;
        has_voice_ = true;
        return;
    }
    case VoiceOp::vc_codec:
    case VoiceOp::vc_setup_timeout:
    case VoiceOp::vc_call_start:
    case VoiceOp::vc_media_flow: {
        RtrT_VoIP_Gateway_Voice_Class *vc = voice_class_ok_ ? Rtr_VoIP_Curr_Gateway_Voice_Class_Get(V, desc_) : nullptr;
        if (vc == nullptr) return;
        if (st.op == VoiceOp::vc_codec) {
            if (RtrT_VoIP_Gateway_VC_Codec *codec = Rtr_VoIP_Gateway_Voice_Class_Codec_Create_Add(V, desc_)) {
                codec->preference = st.number;
                set_text(codec->codec, st.text);
                codec->payload = st.number2;
            }
        } else if (st.op == VoiceOp::vc_setup_timeout) {
            vc->h225_setup_timeout = st.number;
        } else if (st.op == VoiceOp::vc_call_start) {
            set_text(vc->call_start_mode, st.text);
        } else {
            vc->media_flow_around = st.number;
        }
        return;
    }
    default:
        break;
    }
    if (st.op == VoiceOp::vp_status) {
        auto *port = static_cast<RtrT_VoIP_Voice_Ports *>(prg_list_access(desc_->voice_port_lptr, PRGC_LISTPOS_TAIL));
        if (voice_port_ok_ && port != nullptr) port->status = st.number;
        return;
    }
    /* the settings of the dial peer last opened */
    RtrT_VoIP_Dial_Peers *peer = dial_peer_ok_ ? Rtr_VoIP_Curr_Dial_Peer_Get(V, desc_) : nullptr;
    if (peer == nullptr) return;
    switch (st.op) {
    case VoiceOp::dp_description:
        set_text(peer->description, st.text);
        break;
    case VoiceOp::dp_pattern:
        set_text(peer->pattern, st.text);
        break;
    case VoiceOp::dp_target:
        set_text(peer->target_identifier, st.text);
        break;
    case VoiceOp::dp_protocol:
        set_text(peer->session_protocol, st.text);
        break;
    case VoiceOp::dp_codec:
        if (RtrT_VoIP_Dial_Peer_Codec *codec = Rtr_VoIP_Dial_Peer_Codec_Create_Add(V, desc_)) {
            set_text(codec->codec_name, st.text);
            codec->payload_size = st.number;
        }
        break;
    case VoiceOp::dp_voice_class:
        if (RtrT_VoIP_Dial_Peer_Voice_Class *vc = Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(V, desc_)) {
            set_text(vc->type, st.text);
            set_text(vc->tag, st.text2);
        }
        break;
    case VoiceOp::dp_preference:
        peer->preference = st.number;
        break;
    case VoiceOp::dp_max_conn:
        peer->max_connections = st.number;
        break;
    case VoiceOp::dp_vad:
        peer->voice_activity_detection = st.number;
        break;
    case VoiceOp::dp_called_number:
        set_text(peer->called_number, st.text);
        break;
    case VoiceOp::dp_prefix:
        set_text(peer->prefix, st.text);
        break;
    case VoiceOp::dp_application:
        set_text(peer->application, st.text);
        break;
    case VoiceOp::dp_translation: {
        RtrT_VoIP_Translation_Rules *rule = Rtr_VoIP_Translation_Rules_Create(V);
        if (rule == nullptr) break;
        number(st.text, rule->value);
        if (peer->translation_rule_lptr == nullptr) peer->translation_rule_lptr = prg_list_create();
        prg_list_insert(peer->translation_rule_lptr, rule, PRGC_LISTPOS_TAIL);
        break;
    }
    case VoiceOp::dp_jitter:
    case VoiceOp::dp_jitter_max:
    case VoiceOp::dp_jitter_nominal:
    case VoiceOp::dp_jitter_min:
    case VoiceOp::dp_jitter_mode: {
        if (peer->jitter_buffer_ptr == nullptr) peer->jitter_buffer_ptr = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(V);
        RtrT_VoIP_Dial_Peer_Jitter_Buffer *jb = peer->jitter_buffer_ptr;
        if (jb == nullptr) break;
        if (st.op == VoiceOp::dp_jitter_max) jb->maximum = st.number;
        else if (st.op == VoiceOp::dp_jitter_nominal) jb->nominal = st.number;
        else if (st.op == VoiceOp::dp_jitter_min) jb->minimum = st.number;
        else if (st.op == VoiceOp::dp_jitter_mode) set_text(jb->playout_mode, st.text);
        break;
    }
    case VoiceOp::dp_redirect:
        peer->redirection = 1;
        break;
    case VoiceOp::dp_media_flow:
        peer->media_flow_around = st.number;
        break;
    default:
        break;
    }
}

/* ---- voice service voip, voice classes, voice register pools ------------------------------ */

void VoiceBuilder::service_line(const Words &sub, const Words &s, bool nested) {
    int32_t n = 0;
    if (!nested) {
        if (s.is(0, "allow-connections")) {
            /* Kept the way the IP-to-IP gateway records hold it; they hang on no description. */
            if (s.at(1).empty() || !s.is(2, "to") || s.at(3).empty()) {
                bad(s, "expected PROTOCOL to PROTOCOL", 1);
                return;
            }
            if (ipipgw_ == nullptr) ipipgw_ = Rtr_VoIP_IPIPGW_Create(V);
            RtrT_VoIP_IPIPGW_Allowed_Connections *c = Rtr_VoIP_IPIPGW_Allowed_Connections_Create(V);
            if (ipipgw_ == nullptr || c == nullptr) {
                Rtr_VoIP_IPIPGW_Allowed_Connections_Destroy(c);
                return;
            }
            set_text(c->first_text, s.at(1));
            set_text(c->second_text, s.at(3));
            if (ipipgw_->allowed_connection_lptr == nullptr) ipipgw_->allowed_connection_lptr = prg_list_create();
            prg_list_insert(ipipgw_->allowed_connection_lptr, c, PRGC_LISTPOS_TAIL);
        } else if (s.is(0, "h323")) {
            Rtr_VoIP_Curr_H323_Gateway_Get(V, desc_);
            has_voice_ = true;
        } else if (s.is(0, "sip")) {
            Rtr_VoIP_Curr_SIP_Get(V, desc_)->status = 1;
            has_voice_ = true;
        } else if (s.is(0, "redirect") && s.is(1, "ip2ip")) {
            Rtr_VoIP_Curr_SIP_Get(V, desc_)->redirection = 1;
        }
        return;
    }
    if (sub.is(0, "h323")) {
        RtrT_VoIP_H323_Gateway *gw = Rtr_VoIP_Curr_H323_Gateway_Get(V, desc_);
        if (s.is(0, "h225") && s.is(1, "timeout") && s.is(2, "tcp") && s.is(3, "call-idle")) {
            if (s.is(4, "never")) gw->h225_tcp_call_idle_timeout = 0;
            else if (s.is(4, "value") && number(s.at(5), n, 1)) gw->h225_tcp_call_idle_timeout = n;
            else bad(s, "bad idle time-out", 4);
        } else if (s.is(0, "session") && s.is(1, "transport")) {
            if (s.is(2, "tcp") || s.is(2, "udp")) gw->transport_protocol = s.is(2, "tcp") ? 1 : 2;
            else bad(s, "bad transport");
            if (s.is(3, "calls-per-connection")) {
                if (number(s.at(4), n, 1)) gw->max_calls_per_tcp_connection = n;
                else bad(s, "bad call count");
            }
        } else if (s.is(0, "ras") && (s.is(1, "timeout") || s.is(1, "retry"))) {
            if (s.at(2).empty() || !number(s.at(3), n, 1)) {
                bad(s, "bad RAS value");
                return;
            }
            RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *v = s.is(1, "timeout")
                                                            ? Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(V, desc_)
                                                            : Rtr_VoIP_Gateway_RAS_Timers_Retry_Create_Add(V, desc_);
            if (v != nullptr) {
                set_text(v->message, s.at(2));
                v->value = n;
            }
        } else if (s.is(0, "ras") && s.is(1, "rrq") && s.is(2, "ttl")) {
            RtrT_VoIP_Gateway_RAS_Timers *t = Rtr_VoIP_Curr_Gateway_RAS_Timers_Get(V, desc_);
            if (!number(s.at(3), n, 1)) bad(s, "bad time-to-live");
            else t->request_ttl = n;
            if (s.is(4, "margin") && number(s.at(5), n, 1)) t->margin = n;
        }
    } else if (sub.is(0, "sip")) {
        RtrT_VoIP_SIP *sip = Rtr_VoIP_Curr_SIP_Get(V, desc_);
        if (s.is(0, "bind") && s.is(2, "source-interface")) {
            if ((!s.is(1, "all") && !s.is(1, "control") && !s.is(1, "media")) || s.at(3).empty()) {
                bad(s, "bad binding");
                return;
            }
            sip->bind_mode = s.is(1, "all") ? 1 : s.is(1, "control") ? 2 : 3;
            set_text(sip->source_interface, s.at(3));
        } else if (s.is(0, "registrar") && s.is(1, "server")) {
            RtrT_VoIP_SIP_SRST *srst = Rtr_VoIP_Curr_SIP_SRST_Get(V, desc_);
            srst->status = 1;
            for (std::size_t i = 2; i + 1 < s.w.size(); ++i) {
                if (s.is(i, "max") && number(s.at(i + 1), n, 1)) srst->expiry_max = n;
                else if (s.is(i, "min") && number(s.at(i + 1), n, 1)) srst->expiry_min = n;
            }
        }
    }
}

void VoiceBuilder::register_pool_line(const Words &s) {
    RtrT_VoIP_SIP_SRST_Registration *pool = Rtr_VoIP_Curr_SIP_SRST_Registration_Get(V, desc_);
    if (pool == nullptr) return;
    int32_t n = 0;
    if (s.is(0, "id")) {
        RtrT_VoIP_SIP_SRST_Regt_ID *id = nullptr;
        if ((s.is(1, "network") || s.is(1, "ip")) && s.is(3, "mask") && !s.at(4).empty()) {
            id = Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add(V, desc_);
            if (id != nullptr) {
                set_text(id->network_address, s.at(2));
                set_text(id->mask, s.at(4));
            }
        } else if (s.is(1, "mac") && !s.at(2).empty()) {
            id = Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add(V, desc_);
            if (id != nullptr) set_text(id->mac_address, s.at(2));
        } else {
            bad(s, "bad identification", 1);
        }
    } else if (s.is(0, "proxy")) {
        if (s.at(1).empty()) {
            bad(s, "missing proxy", 1);
            return;
        }
        RtrT_VoIP_SIP_SRST_Regt_Proxy *proxy = Rtr_VoIP_SIP_SRST_Registration_Proxy_Create_Add(V, desc_);
        if (proxy == nullptr) return;
        set_text(proxy->host_identifier, s.at(1));
        for (std::size_t i = 2; i < s.w.size(); ++i) {
            if (s.is(i, "preference") && number(s.at(i + 1), n)) proxy->preference = n;
            else if (s.is(i, "icmp-ping")) proxy->monitoring_method = 1;
            else if (s.is(i, "rtr")) proxy->monitoring_method = 2;
        }
    } else if (s.is(0, "voice-class")) {
        if (s.at(2).empty()) {
            bad(s, "missing voice class");
            return;
        }
        RtrT_VoIP_Dial_Peer_Voice_Class *vc = Rtr_VoIP_SIP_SRST_Registration_Voice_Class_Create_Add(V, desc_);
        if (vc != nullptr) {
            set_text(vc->type, s.at(1));
            set_text(vc->tag, s.rest(2));
        }
    } else if (s.is(0, "preference")) {
        if (number(s.at(1), n)) pool->preference = n;
        else bad(s, "bad preference", 1);
    } else if (s.is(0, "application")) {
        if (!s.at(1).empty()) set_text(pool->application, s.at(1));
    } else if (s.is(0, "max-registrations")) {
        if (number(s.at(1), n)) pool->max_registrations = n;
        else bad(s, "bad registration count", 1);
    } else if (s.is(0, "translate-outgoing")) {
        if ((!s.is(1, "called") && !s.is(1, "calling")) || s.at(2).empty()) {
            bad(s, "bad translation", 1);
            return;
        }
        RtrT_VoIP_SIP_SRST_Translation *t = Rtr_VoIP_SIP_SRST_Translations_Create_Add(V, desc_);
        if (t != nullptr) {
            set_text(t->rule_tag, s.at(2));
            t->target = s.is(1, "called") ? 1 : 0;
        }
    } else if (s.is(0, "alias")) {
        /* "alias TAG PATTERN to TARGET [preference N]" */
        int32_t tag = 0;
        if (!number(s.at(1), tag) || s.at(2).empty() || !s.is(3, "to") || s.at(4).empty()) {
            bad(s, "expected TAG PATTERN to TARGET", 1);
            return;
        }
        RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *a = Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create_Add(V, desc_);
        if (a == nullptr) return;
        a->tag = tag;
        set_text(a->pattern, s.at(2));
        set_text(a->alternate_target_number, s.at(4));
        if (s.is(5, "preference") && number(s.at(6), n)) a->preference = n;
    } else if (s.is(0, "cor")) {
        /* "cor incoming|outgoing LIST [N] [default | START - END]" */
        if ((!s.is(1, "incoming") && !s.is(1, "outgoing")) || s.at(2).empty()) {
            bad(s, "bad class of restriction", 1);
            return;
        }
        RtrT_VoIP_SIP_SRST_Call_Restr *c = Rtr_VoIP_SIP_SRST_COR_Create_Add(V, desc_);
        if (c == nullptr) return;
        c->direction = s.is(1, "incoming") ? 0 : 1;
        set_text(c->list_name, s.at(2));
        std::size_t i = 3;
        if (number(s.at(i), n)) {
            c->list_number = n;
            ++i;
        }
        if (s.is(i, "default")) {
            c->is_default = 1;
        } else if (!s.at(i).empty()) {
            set_text(c->starting_number, s.at(i));
            if (s.is(i + 1, "-") && !s.at(i + 2).empty()) set_text(c->ending_number, s.at(i + 2));
        }
    }
}

/* ---- H.323 gateway ------------------------------------------------------------------------------ */

/* Under "gateway": "security password PASSWORD level all|endpt|per-call". The password goes only
 * into the record's password cell. */
void VoiceBuilder::interface_line(const Words &s) {
    /* "h323-gateway voip interface|id|h323-id|tech-prefix|bind ..." */
    RtrT_VoIP_Gateway_Inf_GW_Id *id = Rtr_VoIP_Curr_Gateway_GW_Id_Get(V, desc_);
    if (id == nullptr) return;
    has_voice_ = true;
    uint32_t addr = 0;
    int32_t n = 0;
    if (s.is(2, "interface")) {
        set_text(id->interface_name, s.src->interface);
    } else if (s.is(2, "h323-id")) {
        if (s.at(3).empty()) bad(s, "missing identifier", 3);
        else set_text(id->h323_gateway_id, s.at(3));
    } else if (s.is(2, "tech-prefix")) {
        if (s.at(3).empty()) bad(s, "missing prefix", 3);
        else push_text(id->technology_prefix_lptr, s.at(3));
    } else if (s.is(2, "bind") && s.is(3, "srcaddr")) {
        if (rtrcfg::parse_ipv4(s.at(4), addr)) id->source_ip_address = addr;
        else bad(s, "bad address", 4);
    } else if (s.is(2, "id")) {
        /* "id GK ipaddr A [PORT] [priority N]" or "id GK multicast [priority N]" */
        bool ip = s.is(4, "ipaddr") && rtrcfg::parse_ipv4(s.at(5), addr);
        if (s.at(3).empty() || (!ip && !s.is(4, "multicast"))) {
            bad(s, "expected GATEKEEPER ipaddr ADDRESS or multicast", 3);
            return;
        }
        RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk = Rtr_VoIP_Gateway_GK_Id_Create_Add(V, desc_);
        if (gk == nullptr) return;
        set_text(gk->h323_id, s.at(3));
        std::size_t i = 5;
        if (ip) {
            gk->ip_address = addr;
            i = 6;
            if (number(s.at(i), n, 1, 65535)) {
                gk->port = n;
                ++i;
            }
        } else {
            gk->multicast_requests = 1;
        }
        if (s.is(i, "priority") && number(s.at(i + 1), n, 1, 127)) gk->priority = n;
    }
}

/* ---- gatekeeper ------------------------------------------------------------------------------ */

void VoiceBuilder::gatekeeper_line(const Words &s, const Words &sub, bool nested) {
    if (nested || !(s.is(0, "shutdown") && s.w.size() == 1)) has_voice_ = true;
    RtrT_VoIP_GK *gk = Rtr_VoIP_Curr_H323_GK_Get(V, desc_);
    uint32_t addr = 0;
    int32_t n = 0;
    if (nested) {
        /* "element NAME ADDRESS [PORT]" under "zone cluster ..." */
        if (sub.is(0, "zone") && sub.is(1, "cluster") && s.is(0, "element")) {
            if (s.at(1).empty() || !rtrcfg::parse_ipv4(s.at(2), addr)) {
                bad(s, "expected NAME ADDRESS", 1);
                return;
            }
            RtrT_VoIP_GK_Zone_Cluster_Member_Element *e = Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(V, desc_);
            if (e == nullptr) return;
            set_text(e->gatekeeper_name, s.at(1));
            e->ip_address = addr;
            if (number(s.at(3), n, 1, 65535)) e->port = n;
        }
        return;
    }
    /* The optional words that zones and clusters share. */
    auto zone_options = [&](std::size_t from, int32_t &cost, int32_t &priority, char *&in, char *&out) {
        for (std::size_t i = from; i < s.w.size(); ++i) {
            if (s.is(i, "cost") && number(s.at(i + 1), n, 1, 100)) cost = n;
            else if (s.is(i, "priority") && number(s.at(i + 1), n, 1, 100)) priority = n;
            else if (s.is(i, "invia") && !s.at(i + 1).empty()) set_text(in, s.at(i + 1));
            else if (s.is(i, "outvia") && !s.at(i + 1).empty()) set_text(out, s.at(i + 1));
        }
    };
    if (s.is(0, "zone") && (s.is(1, "local") || s.is(1, "remote"))) {
        /* "zone local NAME DOMAIN [ADDRESS [PORT]]", "zone remote NAME DOMAIN ADDRESS [PORT] [cost C [priority P]]" */
        bool remote = s.is(1, "remote");
        bool has_addr = rtrcfg::parse_ipv4(s.at(4), addr);
        if (s.at(2).empty() || s.at(3).empty() || (remote && !has_addr)) {
            bad(s, remote ? "expected NAME DOMAIN ADDRESS" : "expected NAME DOMAIN");
            return;
        }
        RtrT_VoIP_GK_Zone *zone =
            remote ? Rtr_VoIP_GK_Remote_Zone_Create_Add(V, desc_) : Rtr_VoIP_GK_Local_Zone_Create_Add(V, desc_);
        if (zone == nullptr) return;
        set_text(zone->name, s.at(2));
        set_text(zone->domain_name, s.at(3));
        zone->ip_address = addr;
        if (has_addr && number(s.at(5), n, 1, 65535)) zone->port = n;
        zone_options(4, zone->cost, zone->priority, zone->inbound_gatekeeper, zone->outbound_gatekeeper);
    } else if (s.is(0, "zone") && s.is(1, "cluster")) {
        /* "zone cluster local NAME ZONE", "zone cluster remote NAME DOMAIN [cost C] [priority P]" */
        if ((!s.is(2, "local") && !s.is(2, "remote")) || s.at(3).empty() || s.at(4).empty()) {
            bad(s, "expected local|remote NAME ZONE");
            return;
        }
        RtrT_VoIP_GK_Zone_Cluster *cluster = Rtr_VoIP_GK_Zone_Cluster_Create_Add(V, desc_);
        if (cluster == nullptr) return;
        cluster->type = s.is(2, "local") ? 1 : 0;
        set_text(cluster->name, s.at(3));
        set_text(cluster->zone_or_domain_name, s.at(4));
        zone_options(5, cluster->cost, cluster->priority, cluster->inbound_gatekeeper, cluster->outbound_gatekeeper);
    } else if (s.is(0, "zone") && s.is(1, "prefix")) {
        /* "zone prefix GK PREFIX [gw-priority PRI GW...] [seq|blast]" */
        if (s.at(2).empty() || s.at(3).empty()) {
            bad(s, "expected GATEKEEPER PREFIX");
            return;
        }
        RtrT_VoIP_GK_Zone_Prefix *zp = Rtr_VoIP_GK_Zone_Prefix_Create_Add(V, desc_);
        if (zp == nullptr) return;
        set_text(zp->gatekeeper_name, s.at(2));
        set_text(zp->e164_prefix, s.at(3));
        for (std::size_t i = 4; i < s.w.size(); ++i) {
            if (s.is(i, "gw-priority") && number(s.at(i + 1), n, 0, 10)) {
                zp->priority = n;
                for (i += 2; i < s.w.size() && !s.is(i, "seq") && !s.is(i, "blast"); ++i)
                    push_text(zp->gateway_alias_lptr, s.at(i));
                --i;
            } else if (s.is(i, "seq") || s.is(i, "blast")) {
                set_text(zp->request_mode, s.is(i, "seq") ? "Sequential" : "Blast");
            }
        }
    } else if (s.is(0, "gw-type-prefix")) {
        /* "gw-type-prefix P [hopoff GK]... [seq|blast] [default-technology] [gw ipaddr A [PORT]]" */
        if (s.at(1).empty()) {
            bad(s, "missing prefix", 1);
            return;
        }
        RtrT_VoIP_GK_Technology_Prefix *tp = Rtr_VoIP_GK_Technology_Prefix_Create_Add(V, desc_);
        if (tp == nullptr) return;
        set_text(tp->prefix, s.at(1));
        for (std::size_t i = 2; i < s.w.size(); ++i) {
            if (s.is(i, "hopoff") && !s.at(i + 1).empty()) {
                push_text(tp->next_hop_lptr, s.at(++i));
            } else if (s.is(i, "seq") || s.is(i, "blast")) {
                set_text(tp->request_mode, s.is(i, "seq") ? "Sequential" : "Blast");
            } else if (s.is(i, "default-technology")) {
                tp->default_technology = 1;
            } else if (s.is(i, "gw") && s.is(i + 1, "ipaddr")) {
                if (!rtrcfg::parse_ipv4(s.at(i + 2), addr)) {
                    bad(s, "bad gateway address", 1);
                    break;
                }
                RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *gw = Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(V, desc_);
                if (gw == nullptr) break;
                gw->ip_address = addr;
                gw->port = 1720;
                i += 2;
                if (number(s.at(i + 1), n, 1, 65535)) {
                    gw->port = n;
                    ++i;
                }
            }
        }
    } else if (s.is(0, "alias") && s.is(1, "static")) {
        /* "alias static ADDRESS [PORT] gkid GK [ras ADDRESS [PORT]] [terminal|mcu|gateway KIND] [e164 N]... [h323id ID]..." */
        if (!rtrcfg::parse_ipv4(s.at(2), addr) || s.w.size() < 5) {
            bad(s, "expected ADDRESS ... gkid GATEKEEPER");
            return;
        }
        RtrT_VoIP_GK_Static_Alias_Mapping *m = Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add(V, desc_);
        if (m == nullptr) return;
        m->signaling_ip_address = addr;
        std::size_t i = 3;
        if (number(s.at(i), n, 1, 65535)) {
            m->port = n;
            ++i;
        }
        for (; i < s.w.size(); ++i) {
            if (s.is(i, "gkid") && !s.at(i + 1).empty()) {
                set_text(m->local_gatekeeper, s.at(++i));
            } else if (s.is(i, "ras") && rtrcfg::parse_ipv4(s.at(i + 1), addr)) {
                m->ras_ip_address = addr;
                ++i;
                if (number(s.at(i + 1), n, 1, 65535)) {
                    m->ras_port = n;
                    ++i;
                }
            } else if (s.is(i, "terminal")) {
                m->node_type = 1;
            } else if (s.is(i, "mcu")) {
                m->node_type = 2;
            } else if (s.is(i, "gateway")) {
                m->node_type = s.is(i + 1, "h320") ? 4 : s.is(i + 1, "h323-proxy") ? 5 : s.is(i + 1, "voip") ? 6 : 3;
                if (m->node_type != 3) ++i;
            } else if (s.is(i, "e164") && !s.at(i + 1).empty()) {
                push_text(m->e164_address_lptr, s.at(++i));
            } else if (s.is(i, "h323id") && !s.at(i + 1).empty()) {
                push_text(m->h323_id_lptr, s.at(++i));
            }
        }
    } else if (s.is(0, "endpoint") && s.is(1, "max-calls")) {
        /* "endpoint max-calls h323id ID N" */
        if (!s.is(2, "h323id") || s.at(3).empty() || !number(s.at(4), n, 1)) {
            bad(s, "expected h323id ID CALLS");
            return;
        }
        RtrT_VoIP_GK_Endpoint *ep = Rtr_VoIP_GK_Endpoint_Create_Add(V, desc_);
        if (ep != nullptr) {
            set_text(ep->endpoint_id, s.at(3));
            ep->max_calls = n;
        }
    } else if (s.is(0, "lrq") && s.is(1, "reject-resource-low")) {
        gk->resource_low_reject = 1;
    } else if (s.is(0, "bandwidth")) {
        /* "bandwidth interzone|total|session default|zone NAME KBPS", "bandwidth remote KBPS" */
        int32_t type = s.is(1, "interzone") ? 1 : s.is(1, "total") ? 2 : s.is(1, "session") ? 3 : s.is(1, "remote") ? 4 : -1;
        std::size_t value_at = type == 4 ? 2 : s.is(2, "zone") ? 4 : 3;
        bool zone_ok = type == 4 || s.is(2, "default") || (s.is(2, "zone") && !s.at(3).empty());
        if (type < 0 || !zone_ok || !number(s.at(value_at), n, 1)) {
            bad(s, "bad bandwidth");
            return;
        }
        gk->bandwidth_management = 1;
        RtrT_VoIP_GK_Bandwidth_Value *bw = Rtr_VoIP_GK_Bandwidth_Values_Create_Add(V, desc_);
        if (bw == nullptr) return;
        bw->type = type;
        bw->value = n;
        if (s.is(2, "zone")) set_text(bw->zone_name, s.at(3));
    } else if (s.is(0, "security") && (s.is(1, "password-group") || s.is(1, "remote-zone"))) {
        gatekeeper_security_line(s);
    } else if (s.is(0, "security")) {
        RtrT_VoIP_GK_Security *sec = Rtr_VoIP_Curr_GK_Security_Get(V, desc_);
        if (s.is(1, "token") && s.is(2, "required-for")) {
            sec->status = 1;
            set_text(sec->security_suite, "h235");
        } else if (s.is(1, "any") || s.is(1, "h323-id") || s.is(1, "e164")) {
            sec->identification_means = s.is(1, "any") ? 1 : s.is(1, "h323-id") ? 2 : 3;
        } else if (s.is(1, "password") && s.is(2, "default") && !s.at(3).empty()) {
            set_text(sec->default_password, s.at(3));
        } else if (s.is(1, "password") && s.is(2, "separator") && !s.at(3).empty()) {
            set_text(sec->password_separator, s.at(3));
        } else if (s.is(1, "izct") && s.is(2, "password") && !s.at(3).empty()) {
            set_text(sec->izct_password, s.at(3));
        } else if (s.is(1, "acl") && s.is(2, "answerarq") && !s.at(3).empty()) {
            push_text(sec->tokenless_acl_lptr, s.at(3));
        } else {
            bad(s, "bad security setting");
        }
    } else if (s.is(0, "load-balance")) {
        RtrT_VoIP_GK_Load_Balancing *lb = Rtr_VoIP_Curr_GK_Load_Balancing_Get(V, desc_);
        lb->status = 1;
        for (std::size_t i = 1; i + 1 < s.w.size(); i += 2) {
            if (!number(s.at(i + 1), n)) {
                bad(s, "bad load-balance limit", 1);
                break;
            }
            if (s.is(i, "endpoints")) lb->max_endpoints = n;
            else if (s.is(i, "calls")) lb->max_calls = n;
            else if (s.is(i, "cpu")) lb->max_cpu = n;
            else if (s.is(i, "memory")) lb->max_memory = n;
        }
    } else if (s.is(0, "shutdown")) {
        gk->status = 0;
    } else if (s.is(0, "no") && s.is(1, "shutdown")) {
        gk->status = 1;
    }
}

/* "security password-group NAME [expiry-time TIME] [send-password [0|7] PASSWORD]
 * [receive-password [0|7] PASSWORD]": the passwords of location requests to and from the zones
 * mapped to the group, which "security remote-zone ZONE password-group NAME" names. The words of
 * a password never reach a message. */
void VoiceBuilder::gatekeeper_security_line(const Words &s) {
    if (s.is(1, "remote-zone")) {
        if (s.at(2).empty() || !s.is(3, "password-group") || s.at(4).empty()) {
            bad(s, "expected ZONE password-group GROUP");
            return;
        }
        RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *m = Rtr_VoIP_GK_Security_Pass_Group_Mapping_Create_Add(V, desc_);
        if (m == nullptr) return;
        set_text(m->zone_name, s.at(2));
        set_text(m->password_group, s.at(4));
        return;
    }
    if (s.at(2).empty()) {
        bad(s, "missing group name");
        return;
    }
    const std::string name(s.at(2));
    RtrT_VoIP_GK_Password_Groups *g = Rtr_VoIP_GK_Security_Password_Group_Create_Add(V, desc_, name.c_str());
    if (g == nullptr) return;
    if (g->group_name == nullptr) set_text(g->group_name, name);
    for (std::size_t i = 3; i < s.w.size(); ++i) {
        const bool send = s.is(i, "send-password"), receive = s.is(i, "receive-password");
        if (s.is(i, "expiry-time") && !s.at(i + 1).empty()) {
            set_text(g->password_expiry_time, s.at(++i));
        } else if (send || receive) {
            int32_t type = 0;
            if ((s.is(i + 1, "0") || s.is(i + 1, "7")) && !s.at(i + 2).empty()) type = s.is(++i, "7") ? 1 : 0;
            if (s.at(i + 1).empty()) {
                bad(s, "missing password");
                return;
            }
            (send ? g->send_password_type : g->receive_password_type) = type;
            set_text(send ? g->send_password : g->receive_password, s.at(++i));
        } else {
            bad(s, "bad password-group setting");
            return;
        }
    }
}

/* ---- MGCP and the call manager -------------------------------------------------------------- */

void VoiceBuilder::mgcp_line(const Words &s) {
    RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(V, desc_);
    if (mgcp == nullptr) return;
    /* "mgcp behavior ..." and "mgcp profile default" are defaults IOS lists on every router;
     * they alone do not make the device a voice device. */
    if (!s.is(1, "behavior") && !(s.is(1, "profile") && s.is(2, "default"))) has_voice_ = true;
    int32_t n = 0;
    if (s.w.size() == 1) {
        mgcp->status = 1;
    } else if (s.is(1, "call-agent")) {
        /* "mgcp call-agent HOST [PORT] [service-type T] [version V]" */
        if (s.at(2).empty()) {
            bad(s, "missing call agent");
            return;
        }
        RtrT_VoIP_MGCP_Call_Agent *agent = Rtr_VoIP_MGCP_Call_Agent_Create_Add(V, desc_);
        if (agent == nullptr) return;
        set_text(agent->host_identifier, s.at(2));
        for (std::size_t i = 3; i < s.w.size(); ++i) {
            if (number(s.at(i), n, 1, 65535) && i == 3) agent->port = n;
            else if (s.is(i, "service-type") && !s.at(i + 1).empty()) set_text(agent->service_type, s.at(++i));
            else if (s.is(i, "version") && !s.at(i + 1).empty()) set_text(agent->version, s.at(++i));
        }
    } else if (s.is(1, "restart-delay")) {
        if (number(s.at(2), n)) mgcp->restart_delay = n;
        else bad(s, "bad delay");
    } else if (s.is(1, "package-capability")) {
        if (s.at(2).empty()) bad(s, "missing package");
        else push_text(mgcp->package_lptr, s.at(2));
    } else if (s.is(1, "default-package")) {
        if (s.at(2).empty()) bad(s, "missing package");
        else set_text(mgcp->default_package, s.at(2));
    } else if (s.is(1, "bind") && s.is(3, "source-interface")) {
        if ((!s.is(2, "control") && !s.is(2, "media")) || s.at(4).empty()) {
            bad(s, "bad binding");
            return;
        }
        mgcp->bind_mode = s.is(2, "control") ? 2 : 3;
        set_text(mgcp->source_interface, s.at(4));
    } else if (s.is(1, "codec")) {
        if (s.at(2).empty()) {
            bad(s, "missing codec");
            return;
        }
        set_text(mgcp->default_codec, s.at(2));
        if (s.is(3, "packetization-period") && number(s.at(4), n, 1)) mgcp->packetization_period = n;
    } else if (s.is(1, "request") && s.is(2, "timeout")) {
        if (number(s.at(3), n, 1)) mgcp->request_timeout_max = n;
        else bad(s, "bad time-out", 3);
    }
}

/* "mgcp profile NAME": a profile of its own call agents and time-outs. IOS lists "mgcp profile
 * default" on every router, so a profile alone does not make a voice device. */
void VoiceBuilder::mgcp_profile_begin(const Words &s) {
    if (s.at(2).empty()) {
        bad(s, "missing profile name");
        return;
    }
    RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(V, desc_);
    if (mgcp == nullptr) return;
    profile_ = Rtr_VoIP_MGCP_Profile_Create(V);
    if (profile_ == nullptr) return;
    set_text(profile_->name, s.at(2));
    if (mgcp->profile_lptr == nullptr) mgcp->profile_lptr = prg_list_create();
    prg_list_insert(mgcp->profile_lptr, profile_, PRGC_LISTPOS_TAIL);
    block_ = Block::mgcp_profile;
}

/* "call-agent HOST [PORT] [service-type T] [version V]", "timeout KIND [KIND...] VALUE" */
void VoiceBuilder::mgcp_profile_line(const Words &s) {
    if (profile_ == nullptr) return;
    if (!s.is(0, "call-agent") && !s.is(0, "timeout")) return;
    has_voice_ = true;
    int32_t n = 0;
    if (s.is(0, "call-agent")) {
        if (s.at(1).empty()) {
            bad(s, "missing call agent", 1);
            return;
        }
        RtrT_VoIP_MGCP_Call_Agent *agent = Rtr_VoIP_MGCP_Call_Agent_Create(V);
        if (agent == nullptr) return;
        set_text(agent->host_identifier, s.at(1));
        for (std::size_t i = 2; i < s.w.size(); ++i) {
            if (i == 2 && number(s.at(i), n, 1, 65535)) agent->port = n;
            else if (s.is(i, "service-type") && !s.at(i + 1).empty()) set_text(agent->service_type, s.at(++i));
            else if (s.is(i, "version") && !s.at(i + 1).empty()) set_text(agent->version, s.at(++i));
        }
        if (profile_->call_agent_lptr == nullptr) profile_->call_agent_lptr = prg_list_create();
        prg_list_insert(profile_->call_agent_lptr, agent, PRGC_LISTPOS_TAIL);
        return;
    }
    /* "timeout tcrit 4000", "timeout tone busy 30000": the kind is every word before the value */
    if (s.w.size() < 3 || !number(s.w.back(), n)) {
        bad(s, "expected KIND VALUE", 1);
        return;
    }
    RtrT_VoIP_MGCP_Profile_Timeout *t = Rtr_VoIP_MGCP_Profile_Timeout_Create(V);
    if (t == nullptr) return;
    std::string kind(s.at(1));
    for (std::size_t i = 2; i + 1 < s.w.size(); ++i) kind.append(" ").append(s.at(i));
    set_text(t->timeout_type, kind);
    t->timeout_value = n;
    if (profile_->timeout_lptr == nullptr) profile_->timeout_lptr = prg_list_create();
    prg_list_insert(profile_->timeout_lptr, t, PRGC_LISTPOS_TAIL);
}

/* ---- SIP user agent ------------------------------------------------------------------------ */

void VoiceBuilder::sip_ua_line(const Words &s) {
    RtrT_VoIP_SIP *sip = Rtr_VoIP_Curr_SIP_Get(V, desc_);
    int32_t n = 0;
    if (s.is(0, "registrar")) {
        /* "registrar [N] ipv4:A|dns:NAME [expires N] [tcp|udp] [secondary]" */
        std::size_t i = number(s.at(1), n) ? 2 : 1;
        if (s.at(i).empty()) {
            bad(s, "missing registrar", 1);
            return;
        }
        RtrT_VoIP_SIP_Registrar *reg = Rtr_VoIP_SIP_Registrar_Create_Add(V, desc_);
        if (reg == nullptr) return;
        set_text(reg->identifier, s.at(i));
        for (++i; i < s.w.size(); ++i) {
            if (s.is(i, "expires") && number(s.at(i + 1), n, 1)) reg->expiry_timer = n, ++i;
            else if (s.is(i, "tcp")) reg->transport = 1;
            else if (s.is(i, "udp")) reg->transport = 2;
            else if (s.is(i, "secondary")) reg->secondary = 1;
        }
    } else if (s.is(0, "retry") && s.is(1, "register")) {
        if (number(s.at(2), n)) sip->registrar_retries = n;
        else bad(s, "bad retry count");
    } else if (s.is(0, "timers") && s.is(1, "register")) {
        if (number(s.at(2), n)) sip->registrar_request_timeout = n;
        else bad(s, "bad time-out");
    } else if (s.is(0, "timers") || s.is(0, "retry")) {
        /* "timers trying 500", "retry invite 4": kept as named timers */
        if (s.at(1).empty() || !number(s.at(2), n)) {
            bad(s, "expected NAME VALUE", 1);
            return;
        }
        RtrT_VoIP_SIP_Timers *t = Rtr_VoIP_SIP_Timers_Create_Add(V, desc_);
        if (t != nullptr) {
            set_text(t->type, std::string(s.at(0)) + " " + std::string(s.at(1)));
            t->value = n;
        }
    } else if (s.is(0, "sip-server")) {
        if (s.at(1).empty()) {
            bad(s, "missing server", 1);
            return;
        }
        std::string host;
        int32_t port = -1;
        split_target(s.at(1), host, port);
        RtrT_VoIP_SIP_Server *server = Rtr_VoIP_SIP_Server_Create_Add(V, desc_);
        if (server != nullptr) {
            set_text(server->host_identifier, host);
            server->port = port;
        }
    } else if (s.is(0, "bind") && s.is(2, "source-interface")) {
        if ((!s.is(1, "all") && !s.is(1, "control") && !s.is(1, "media")) || s.at(3).empty()) {
            bad(s, "bad binding");
            return;
        }
        sip->bind_mode = s.is(1, "all") ? 1 : s.is(1, "control") ? 2 : 3;
        set_text(sip->source_interface, s.at(3));
    }
}

/* ---- call admission control ------------------------------------------------------------------ */

void VoiceBuilder::call_line(const Words &s) {
    int32_t n = 0, m = 0;
    if (s.is(1, "spike")) {
        /* "call spike N [steps S size MS]": at most N incoming calls in a sliding window of S
         * steps of MS milliseconds (5 of 200 when not given) */
        int32_t steps = 5, size = 200;
        bool ok = number(s.at(2), n, 1);
        for (std::size_t i = 3; ok && i < s.w.size(); i += 2) {
            if (s.is(i, "steps")) ok = number(s.at(i + 1), steps, 1, 100);
            else if (s.is(i, "size")) ok = number(s.at(i + 1), size, 1, 100000);
            else ok = false;
        }
        if (!ok) {
            bad(s, "expected CALLS [steps N] [size MS]");
            return;
        }
        RtrT_VoIP_Gateway_Max_Calls_Allowed *limit = Rtr_VoIP_Curr_Gateway_Max_Calls_Get(V, desc_);
        if (limit == nullptr) return;
        has_voice_ = true;
        limit->call_type = 0;
        limit->max_calls = n;
        limit->period = static_cast<double>(steps) * size;
    } else if (s.is(1, "fallback")) {
        RtrT_VoIP_CAC_Call_Fallback *fb = Rtr_VoIP_Curr_CAC_Fallback_Get(V, desc_);
        if (fb == nullptr) return;
        has_voice_ = true;
        if (s.is(2, "active")) {
            fb->status = 1;
        } else if (s.is(2, "monitor")) {
            fb->destination_monitoring = 1;
        } else if (s.is(2, "jitter-probe") && s.is(3, "priority-queue")) {
            fb->jitter_probe_priority_queue = 1;
        } else if (s.is(2, "jitter-probe") && (s.is(3, "num-packets") || s.is(3, "precedence"))) {
            if (!number(s.at(4), n)) bad(s, "bad jitter probe value", 4);
            else (s.is(3, "num-packets") ? fb->jitter_probe_packets : fb->jitter_probe_priority) = n;
        } else if (s.is(2, "probe-timeout")) {
            if (number(s.at(3), n)) fb->jitter_probe_timeout = n;
            else bad(s, "bad time-out", 3);
        } else if (s.is(2, "instantaneous-value-weight")) {
            if (number(s.at(3), n, 0, 100)) fb->instantaneous_value_weight = n;
            else bad(s, "bad weight", 3);
        } else if (s.is(2, "threshold")) {
            for (std::size_t i = 3; i < s.w.size(); i += 2) {
                if (!number(s.at(i + 1), n)) {
                    bad(s, "bad threshold", 3);
                    break;
                }
                if (s.is(i, "delay")) fb->threshold_delay = n;
                else if (s.is(i, "loss")) fb->threshold_loss = n;
            }
        }
    } else if (s.is(1, "threshold")) {
        RtrT_VoIP_CAC *cac = Rtr_VoIP_Curr_CAC_Get(V, desc_);
        if (cac == nullptr) return;
        has_voice_ = true;
        if (s.is(2, "poll-interval")) {
            if (s.at(3).empty() || !number(s.at(4), n, 1)) {
                bad(s, "expected TYPE SECONDS", 3);
                return;
            }
            set_text(cac->polling_interval_type, s.at(3));
            cac->polling_interval = n;
            return;
        }
        /* "call threshold global TRIGGER low N high M [busyout] [treatment]",
         * "call threshold interface NAME int-calls low N high M" */
        std::size_t low_at = s.is(2, "interface") ? 5 : 4;
        bool ok = (s.is(2, "global") || s.is(2, "interface")) && !s.at(3).empty() && s.is(low_at, "low") &&
                  number(s.at(low_at + 1), n) && s.is(low_at + 2, "high") && number(s.at(low_at + 3), m);
        if (!ok) {
            bad(s, "expected global|interface ... low N high M", 3);
            return;
        }
        RtrT_VoIP_CAC_Call_Threshold *t = Rtr_VoIP_CAC_Threshold_Create_Add(V, desc_);
        if (t == nullptr) return;
        set_text(t->trigger_name, s.at(3));
        t->low_value = n;
        t->high_value = m;
        for (std::size_t i = low_at + 4; i < s.w.size(); ++i) {
            if (s.is(i, "busyout")) t->action = 2;
            else if (s.is(i, "treatment") && t->action == 0) t->action = 1;
        }
    } else if (s.is(1, "treatment")) {
        RtrT_VoIP_CAC *cac = Rtr_VoIP_Curr_CAC_Get(V, desc_);
        if (cac == nullptr) return;
        has_voice_ = true;
        if (s.is(2, "on")) {
            cac->call_treatment_status = 1;
        } else if (s.is(2, "cause-code") && !s.at(3).empty()) {
            set_text(cac->cause_code, s.at(3));
        } else if (s.is(2, "isdn-reject")) {
            if (number(s.at(3), n)) cac->reject_value = n;
            else bad(s, "bad cause", 3);
        } else if (s.is(2, "action") && !s.at(3).empty()) {
            set_text(cac->call_treatment_action, s.at(3));
        } else {
            bad(s, "bad call treatment", 3);
        }
    }
}

} // namespace

void voice_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr || config.voice_lines.empty()) return;
    try {
        DeviceConfig issues;
        {
            const VoiceIr ir = rtrcfg::read_ios_voice(config.voice_lines);
            VoiceBuilder builder(desc, issues);
            builder.run(ir, config.voice_lines);
            if (builder.has_voice()) desc->voip_configured = 1;
        }
        if (!issues.issues.empty()) post_parse_issues(issues, file_name);
    } catch (...) {
        /* Out of memory on a pathological file: the records made so far stay with the description. */
    }
}

} // namespace rtrrec
