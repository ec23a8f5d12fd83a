/* Voice records of a router description, built only through the module's exported Rtr_VoIP_*
 * functions and the record fields of the plugin contract. The voice reader (voip_ios.cpp) gives
 * the typed voice statements in configuration order; each is turned into its records here, and
 * the problems found in it are posted with the file and line. */
#include "common/records/voip_build.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/voip_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "prg.h"
#include "voip/rtr_voip_cac.h"
#include "voip/rtr_voip_codes.h"
#include "voip/rtr_voip_config.h"
#include "voip/rtr_voip_gk.h"
#include "voip/rtr_voip_h323_gateway.h"
#include "voip/rtr_voip_ipipgw.h"
#include "voip/rtr_voip_mgcp.h"
#include "voip/rtr_voip_sip.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::VoiceIr;
using rtrcfg::VoiceOp;
using rtrcfg::VoiceStatement;

namespace {

// The vendor argument shared by the create and current-record calls below. Records are made and
// looked up under the same value, so the two kinds of call have to keep using this one constant.
constexpr DciT_Vendor V = kVoiceVendor;

/* Appends an owned record to a list, creating the list when absent; false, with the record passed
 * to `destroy`, when the list cannot be made. */
template <typename T, typename Destroy>
bool append(PrgT_List *&list, T *item, Destroy destroy) {
    // The list pointer is taken by reference, so a list made here is stored straight into the
    // record that will hold it. A second call then finds it non-null and adds to the same list.
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) {
        // The caller has already given the item up, so it is destroyed here. After a false result
        // the caller must not use its pointer to the item again; mgcp_profile sets its kept
        // pointer to null for that reason.
        destroy(item);
        return false;
    }
    // Adding at the tail keeps the entries in configuration order.
    prg_list_insert(list, item, PRGC_LISTPOS_TAIL);
    return true;
}

// Replays voice statements into records of one router description. Most settings do not name the
// block they belong to, so the builder remembers the block last opened, either as a pointer or as
// a flag saying that its record was made. Statements must therefore arrive in configuration order,
// with a block's header before its settings. One builder serves one description and one run.
class VoiceBuilder {
public:
    // The three arguments are kept as a pointer and two references, not copied, so they must
    // outlive the builder. Problems are collected in `issues`; `lines` serves to turn a
    // statement's line index into a line number.
    VoiceBuilder(RtrT_Router_Desc *desc, DeviceConfig &issues, const std::vector<rtrcfg::KeptLine> &lines)
        : desc_(desc), issues_(issues), lines_(lines) {}
    // The IP-to-IP gateway record is the one record the builder itself owns. The others hang on
    // the description or on a record under it. The pointer is still null here when no "allow
    // connections" statement was replayed.
    ~VoiceBuilder() { Rtr_VoIP_IPIPGW_Destroy(ipipgw_); }
    void run(const VoiceIr &ir);
    bool has_voice() const { return has_voice_; }

    /* The statements of one block of the reader (a block header and the lines under it), the
     * range of their kinds in VoiceOp and the function that replays them. */
    struct Block {
        // Both ends are inclusive and are compared as VoiceOp values, so the order of the
        // enumerators matters: a kind moved inside VoiceOp can land in another block's range.
        VoiceOp first, last;
        void (VoiceBuilder::*apply)(const VoiceStatement &);
    };
    // Only declared here, because a constexpr static member would need its initialiser inside the
    // class. The definition after the class is constexpr, which lets the coverage check below it
    // read the rows at compile time.
    static const Block kBlocks[];

private:
    void apply(const VoiceStatement &st);
    void dial_peer(const VoiceStatement &st);
    void dial_peer_setting(const VoiceStatement &st);
    void dial_peer_list_setting(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st);
    void dial_peer_clear(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st);
    void dial_peer_number_clear(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st);
    void translation_remove(RtrT_VoIP_Dial_Peers *peer, const std::string &kind);
    void voice_class_setting(RtrT_VoIP_Gateway_Voice_Class *vc, const VoiceStatement &st);
    /* A source interface's bindings ("bind control|media|all ..."), which the SIP and MGCP
     * records hold as one mode and one interface. */
    struct Binding {
        // An empty string means that this side has not been bound yet. Both sides are remembered
        // because the record has room for one interface only, and a later "bind" has to be judged
        // against what the earlier ones said.
        std::string control, media;
        std::string media_statement; /* the statement that bound media, and its line */
        int32_t media_line = 0;
    };
    // `mode` and `source_interface` refer to fields of the SIP or MGCP record, so one function
    // serves both protocols. `protocol` is just the word put into the report.
    void bind(Binding &b, int32_t &mode, char *&source_interface, const VoiceStatement &st, const char *protocol);
    int32_t line_of(const VoiceStatement &st) const {
        return st.line_index >= 0 && static_cast<std::size_t>(st.line_index) < lines_.size()
                   ? lines_[static_cast<std::size_t>(st.line_index)].line
                   : 0;
    }
    void jitter_buffer(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st);
    void voice_port(const VoiceStatement &st);
    void gateway(const VoiceStatement &st);
    void accounting(const VoiceStatement &st);
    void voice_class(const VoiceStatement &st);
    void ccm_manager(const VoiceStatement &st);
    void service(const VoiceStatement &st);
    void pool(const VoiceStatement &st);
    void gatekeeper(const VoiceStatement &st);
    void gk_zone(const VoiceStatement &st);
    void gk_cluster(const VoiceStatement &st);
    void gk_zone_prefix(const VoiceStatement &st);
    void gk_tech_prefix(const VoiceStatement &st);
    void gk_static_alias(const VoiceStatement &st);
    void gk_bandwidth(RtrT_VoIP_GK *gk, const VoiceStatement &st);
    void gk_password_group(const VoiceStatement &st);
    void gk_security(const VoiceStatement &st);
    void gk_load_balance(const VoiceStatement &st);
    void mgcp(const VoiceStatement &st);
    void mgcp_profile(const VoiceStatement &st);
    void sip_ua(const VoiceStatement &st);
    void call_admission(const VoiceStatement &st);
    void interface_line(const VoiceStatement &st);

    // The description is not owned: the records are made in it and stay there after the builder is
    // gone.
    RtrT_Router_Desc *desc_;
    DeviceConfig &issues_;
    const std::vector<rtrcfg::KeptLine> &lines_;
    /* the voice port and voice class being read (re-entered ones are found again) */
    RtrT_VoIP_Voice_Ports *voice_port_ = nullptr;
    // Both pointers refer to records owned by the description's lists. Null means that no block is
    // open or that its record could not be made, and settings that follow are then dropped.
    RtrT_VoIP_Gateway_Voice_Class *voice_class_ = nullptr;
    /* the voice classes made, by "TYPE N" (the records hold no type) */
    std::vector<std::pair<std::string, RtrT_VoIP_Gateway_Voice_Class *>> voice_classes_;
    /* the kind and direction of each dial-peer translation ("translation-profile incoming") */
    std::unordered_map<const RtrT_VoIP_Translation_Rules *, std::string> translation_kinds_;
    // One for each protocol, kept for the whole run, so that "bind control" and "bind media" on
    // separate lines can be combined.
    Binding sip_binding_, mgcp_binding_;
    // Made on the first "allow connections" statement and freed by the destructor.
    RtrT_VoIP_IPIPGW *ipipgw_ = nullptr;
    RtrT_VoIP_MGCP_Profile *profile_ = nullptr; /* the "mgcp profile" block last opened (null: not made) */
    // Set by statements that count as voice configuration. Some handlers leave it alone on
    // purpose, so a record can exist without this flag; voice_apply reads it once the run is over.
    bool has_voice_ = false;
    bool dial_peer_ok_ = false;  /* the last "dial-peer voice" made its record */
    bool accounting_ok_ = false; /* the last "gw-accounting" made its record */
    bool pool_ok_ = false;       /* the last "voice register pool" made its record */
};

/* The first row whose range holds a statement's kind replays it. "bind ... source-interface"
 * comes under "voice service voip / sip" as under "sip-ua", and sets the SIP record either way. */
constexpr VoiceBuilder::Block VoiceBuilder::kBlocks[] = {
    {VoiceOp::dial_peer, VoiceOp::dp_clear, &VoiceBuilder::dial_peer},
    {VoiceOp::voice_port, VoiceOp::vp_status, &VoiceBuilder::voice_port},
    {VoiceOp::gateway, VoiceOp::gw_security_password, &VoiceBuilder::gateway},
    {VoiceOp::gw_accounting, VoiceOp::gw_accounting_list, &VoiceBuilder::accounting},
    {VoiceOp::voice_class, VoiceOp::vc_codec_removal, &VoiceBuilder::voice_class},
    {VoiceOp::ccm_manager, VoiceOp::ccm_manager, &VoiceBuilder::ccm_manager},
    {VoiceOp::sip_bind, VoiceOp::sip_bind, &VoiceBuilder::sip_ua},
    {VoiceOp::svc_allow_connections, VoiceOp::srst_registrar_server, &VoiceBuilder::service},
    {VoiceOp::register_global, VoiceOp::pool_number, &VoiceBuilder::pool},
    {VoiceOp::gatekeeper, VoiceOp::gk_status, &VoiceBuilder::gatekeeper},
    {VoiceOp::mgcp_line, VoiceOp::mgcp_request_timeout, &VoiceBuilder::mgcp},
    {VoiceOp::mgcp_profile, VoiceOp::mgcp_profile_timeout, &VoiceBuilder::mgcp_profile},
    {VoiceOp::sip_ua, VoiceOp::sip_server, &VoiceBuilder::sip_ua},
    {VoiceOp::call_spike, VoiceOp::treatment_action, &VoiceBuilder::call_admission},
    {VoiceOp::if_gw_line, VoiceOp::if_gw_gatekeeper, &VoiceBuilder::interface_line},
};

/* Every kind but `none` has its block, and the ranges follow one another without a gap. */
constexpr bool blocks_cover_every_kind() {
    // `next` is the value the following row has to start with. The walk begins just after `none`,
    // so a first row starting later would fail at once.
    int next = static_cast<int>(VoiceOp::none) + 1;
    for (const VoiceBuilder::Block &b : VoiceBuilder::kBlocks) {
        // This row repeats a kind that the service row also covers. Counting it would break the
        // chain, since its start is not the value after the previous row's end.
        if (b.first == VoiceOp::sip_bind && b.last == VoiceOp::sip_bind) continue; /* inside the service range */
        // A gap or an overlap makes `first` differ from `next`, and a reversed row has `last`
        // below `first`. If one row ends at value 10, for example, the next must start at 11: a
        // start of 12 leaves kind 11 without a handler, and a start of 10 claims a kind twice.
        if (static_cast<int>(b.first) != next || b.last < b.first) return false;
        next = static_cast<int>(b.last) + 1;
    }
    // The last row must end at if_gw_gatekeeper. A kind appended to VoiceOp after it needs this
    // bound moved together with the last row.
    return next == static_cast<int>(VoiceOp::if_gw_gatekeeper) + 1;
}
// Makes a hole in the table a build error; at run time, apply would pass over a statement of such
// a kind without a word.
static_assert(blocks_cover_every_kind(), "a voice statement kind without its block");

void VoiceBuilder::run(const VoiceIr &ir) {
    for (const VoiceStatement &st : ir.statements) {
        // Problems are collected before the statement is replayed and whatever its kind, so a line
        // the reader could not turn into a setting (kind `none`) is still reported.
        for (const rtrcfg::VoiceProblem &p : st.problems) rtrcfg::text::add_issue(issues_, p.statement, p.reason, p.line);
        if (st.op != VoiceOp::none) apply(st);
    }
}

void VoiceBuilder::apply(const VoiceStatement &st) {
    // The first match wins, so row order counts where ranges overlap: sip_bind also lies inside
    // the service range, and its own row stands earlier so that sip_ua gets it. Behind the service
    // row it would reach service, which has no case for it.
    for (const Block &b : kBlocks) {
        if (st.op >= b.first && st.op <= b.last) {
            (this->*b.apply)(st);
            // Stopping here keeps a statement from being replayed twice, which would happen to
            // sip_bind.
            return;
        }
    }
}

/* ---- dial peers, voice ports, the gateway, voice classes, the call manager -------------------- */

/* "dial-peer voice N [TYPE]" and the settings under it. */
void VoiceBuilder::dial_peer(const VoiceStatement &st) {
    // The number identifies a dial peer, both for removal and for finding one that is named again.
    const auto numbered = [&](const RtrT_VoIP_Dial_Peers *p) { return p->number == st.number; };
    if (st.op == VoiceOp::dial_peer_removal) {
        // Entries with this number are destroyed together with their removal from the list.
        rtr_list_remove_all<RtrT_VoIP_Dial_Peers>(desc_->dial_peer_lptr, numbered, Rtr_VoIP_Dial_Peers_Destroy);
        // Closes the block. Settings are applied to the description's current dial peer, and after
        // a removal that would be a different peer from the one the lines were written under.
        dial_peer_ok_ = false;
        return;
    }
    if (st.op != VoiceOp::dial_peer) return dial_peer_setting(st);
    /* a dial peer named again (a configlet's) is the same one: its settings change it */
    RtrT_VoIP_Dial_Peers *peer = rtr_list_find_to_tail<RtrT_VoIP_Dial_Peers>(desc_->dial_peer_lptr, numbered);
    // A peer found again keeps its type and voice activity detection; the values on the repeated
    // header are not applied. The lookup is the find_to_tail variant, unlike the plain find for
    // voice ports, because the settings fetch the peer through the description and not through a
    // pointer kept here.
    if (peer != nullptr) {
        dial_peer_ok_ = true;
        return;
    }
    peer = Rtr_VoIP_Dial_Peers_Create_Add(V, desc_);
    // Recorded before the null check, so a failed creation also closes the block and the settings
    // below it do not fall on the peer before it.
    dial_peer_ok_ = peer != nullptr;
    if (peer == nullptr) return;
    peer->number = st.number;
    if (!st.text.empty()) set_text(peer->type, st.text);
    // The header statement carries the starting value for voice activity detection in its second
    // number; a later dp_vad statement overwrites it.
    peer->voice_activity_detection = st.number2;
    has_voice_ = true;
}

/* the settings of the dial peer last opened */
void VoiceBuilder::dial_peer_setting(const VoiceStatement &st) {
    // The flag is tested first: without it, the current dial peer could be an earlier one whose
    // block has ended.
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
    case VoiceOp::dp_voice_class:
    case VoiceOp::dp_translation:
        // These three live in lists, so an earlier entry has to be taken out before the new one
        // goes in. The plain fields around them are simply overwritten.
        dial_peer_list_setting(peer, st);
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
    case VoiceOp::dp_clear:
        dial_peer_clear(peer, st);
        break;
    case VoiceOp::dp_jitter:
    case VoiceOp::dp_jitter_max:
    case VoiceOp::dp_jitter_nominal:
    case VoiceOp::dp_jitter_min:
    case VoiceOp::dp_jitter_mode:
        jitter_buffer(peer, st);
        break;
    case VoiceOp::dp_redirect:
        // The statement can only switch redirection on. The way back is a dp_clear statement for
        // "redirect ip2ip", handled in dial_peer_number_clear.
        peer->redirection = 1;
        break;
    case VoiceOp::dp_media_flow:
        peer->media_flow_around = st.number;
        break;
    default:
        break;
    }
}

/* A dial peer's codec, voice class or translation: one codec, one voice class of each type and
 * one translation of each kind and direction, a later one replacing it. */
void VoiceBuilder::dial_peer_list_setting(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st) {
    if (st.op == VoiceOp::dp_codec) {
        // The predicate accepts every entry, so the list is emptied before the new codec is made.
        // If that creation fails, the peer is left without a codec and not with the old one.
        rtr_list_remove_all<RtrT_VoIP_Dial_Peer_Codec>(
            peer->codec_lptr, [](const RtrT_VoIP_Dial_Peer_Codec *) { return true; }, Rtr_VoIP_Dial_Peer_Codec_Destroy);
        if (RtrT_VoIP_Dial_Peer_Codec *codec = Rtr_VoIP_Dial_Peer_Codec_Create_Add(V, desc_)) {
            set_text(codec->codec_name, st.text);
            codec->payload_size = st.number;
        }
    } else if (st.op == VoiceOp::dp_voice_class) {
        // Types are compared without regard to case, and an entry that has no type is left alone.
        // With classes "codec 1" and "h323 2" on the peer, a new "codec 3" removes the first and
        // keeps the second.
        rtr_list_remove_all<RtrT_VoIP_Dial_Peer_Voice_Class>(
            peer->voice_class_lptr,
            [&st](const RtrT_VoIP_Dial_Peer_Voice_Class *vc) { return vc->type && rtrcfg::text::iequals(vc->type, st.text); },
            Rtr_VoIP_Dial_Peer_Voice_Class_Destroy);
        if (RtrT_VoIP_Dial_Peer_Voice_Class *vc = Rtr_VoIP_Dial_Peer_Voice_Class_Create_Add(V, desc_)) {
            set_text(vc->type, st.text);
            set_text(vc->tag, st.text2);
        }
    } else {
        // The old rule of this kind goes first. Afterwards the new rule would carry the same kind
        // and be removed as well.
        translation_remove(peer, st.text2);
        RtrT_VoIP_Translation_Rules *rule = Rtr_VoIP_Translation_Rules_Create(V);
        if (rule == nullptr) return;
        if (st.value) rule->value = *st.value;
        // The kind is noted only once the rule is in the list. When append fails it has destroyed
        // the rule, and the map must not hold the address of a freed record, because
        // translation_remove looks rules up by address.
        if (append(peer->translation_rule_lptr, rule, Rtr_VoIP_Translation_Rules_Destroy)) translation_kinds_[rule] = st.text2;
    }
}

/* "playout-delay ..." of a dial peer: its jitter buffer, made on the first. */
void VoiceBuilder::jitter_buffer(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st) {
    // The settings arrive as separate statements that fill one buffer. A dp_jitter statement
    // matches no branch below, so it does no more than make the buffer.
    if (peer->jitter_buffer_ptr == nullptr) peer->jitter_buffer_ptr = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(V);
    RtrT_VoIP_Dial_Peer_Jitter_Buffer *jb = peer->jitter_buffer_ptr;
    if (jb == nullptr) return;
    if (st.op == VoiceOp::dp_jitter_max) jb->maximum = st.number;
    else if (st.op == VoiceOp::dp_jitter_nominal) jb->nominal = st.number;
    else if (st.op == VoiceOp::dp_jitter_min) jb->minimum = st.number;
    else if (st.op == VoiceOp::dp_jitter_mode) set_text(jb->playout_mode, st.text);
}

/* The dial-peer translations of `kind` ("translation-profile incoming"), removed. */
void VoiceBuilder::translation_remove(RtrT_VoIP_Dial_Peers *peer, const std::string &kind) {
    // `kind` is the text stored when the rule was added. For a "no" form the caller joins the
    // setting and its direction: "translation-profile" and "incoming" give "translation-profile
    // incoming". Both sides must build the text the same way or nothing matches.
    rtr_list_remove_all<RtrT_VoIP_Translation_Rules>(
        peer->translation_rule_lptr,
        [this, &kind](const RtrT_VoIP_Translation_Rules *rule) {
            // The rule record has no field for its kind, so the map is asked. A rule the map does
            // not know stays in the list.
            const auto known = translation_kinds_.find(rule);
            if (known == translation_kinds_.end() || !rtrcfg::text::iequals(known->second, kind)) return false;
            // The entry is dropped while the rule still exists. An address left in the map could
            // later belong to a new rule, which would then appear to have the old kind.
            translation_kinds_.erase(known);
            return true;
        },
        Rtr_VoIP_Translation_Rules_Destroy);
}

/* "no SETTING ..." under a dial peer: the setting goes back to what a dial peer starts with
 * (a text or a list left empty, a number the record's own). */
void VoiceBuilder::dial_peer_clear(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st) {
    // The setting's name decides the branch, compared without regard to case, and st.text2 narrows
    // it where a setting has parts. Texts and lists are handled in this chain; a name it does not
    // know goes on to dial_peer_number_clear, which ignores names it does not know either.
    const std::string &what = st.text;
    const auto is = [&what](const char *setting) { return rtrcfg::text::iequals(what, setting); };
    if (is("description")) set_text_or_null(&peer->description, "");
    else if (is("destination-pattern")) set_text_or_null(&peer->pattern, "");
    else if (is("session target") || is("port")) set_text_or_null(&peer->target_identifier, "");
    else if (is("session protocol")) set_text_or_null(&peer->session_protocol, "");
    else if (is("incoming called-number")) set_text_or_null(&peer->called_number, "");
    else if (is("prefix")) set_text_or_null(&peer->prefix, "");
    else if (is("application") || is("service")) set_text_or_null(&peer->application, "");
    else if (is("codec"))
        rtr_list_remove_all<RtrT_VoIP_Dial_Peer_Codec>(
            peer->codec_lptr, [](const RtrT_VoIP_Dial_Peer_Codec *) { return true; }, Rtr_VoIP_Dial_Peer_Codec_Destroy);
    else if (is("voice-class"))
        rtr_list_remove_all<RtrT_VoIP_Dial_Peer_Voice_Class>(
            peer->voice_class_lptr,
            [&st](const RtrT_VoIP_Dial_Peer_Voice_Class *vc) {
                // A bare "no voice-class" has an empty second text and removes the whole list.
                // With a type given, just the entries of that type go.
                return st.text2.empty() || (vc->type && rtrcfg::text::iequals(vc->type, st.text2));
            },
            Rtr_VoIP_Dial_Peer_Voice_Class_Destroy);
    else if (is("translation-profile") || is("translate-outgoing")) translation_remove(peer, what + " " + st.text2);
    else dial_peer_number_clear(peer, st);
}

/* The numbers and the jitter buffer's values a "no" form gives back their start values. */
void VoiceBuilder::dial_peer_number_clear(RtrT_VoIP_Dial_Peers *peer, const VoiceStatement &st) {
    const auto is = [&st](const char *setting) { return rtrcfg::text::iequals(st.text, setting); };
    // A new dial peer, attached to nothing, supplies the start values. The defaults thus stay in
    // the create function and are not repeated as numbers here.
    RtrT_VoIP_Dial_Peers *fresh = Rtr_VoIP_Dial_Peers_Create(V);
    if (fresh == nullptr) return;
    if (is("preference")) peer->preference = fresh->preference;
    else if (is("max-conn")) peer->max_connections = fresh->max_connections;
    else if (is("redirect ip2ip")) peer->redirection = fresh->redirection;
    else if (is("media")) peer->media_flow_around = fresh->media_flow_around;
    // The sample peer is freed before the jitter buffer is looked at, so the early return below
    // does not leak it.
    Rtr_VoIP_Dial_Peers_Destroy(fresh);
    if (!is("playout-delay") || peer->jitter_buffer_ptr == nullptr) return;
    RtrT_VoIP_Dial_Peer_Jitter_Buffer *jb = peer->jitter_buffer_ptr;
    // Same method for the jitter buffer: an unattached one gives the start values. The peer's own
    // buffer is kept and reset, not removed.
    RtrT_VoIP_Dial_Peer_Jitter_Buffer *start = Rtr_VoIP_Dial_Peer_Jitter_Buffer_Create(V);
    if (start == nullptr) return;
    // An empty second text selects every part. "no playout-delay maximum" therefore resets the
    // maximum alone, and "no playout-delay" resets all four values.
    const auto part = [&st](const char *name) { return st.text2.empty() || rtrcfg::text::iequals(st.text2, name); };
    if (part("maximum")) jb->maximum = start->maximum;
    if (part("nominal")) jb->nominal = start->nominal;
    if (part("minimum")) jb->minimum = start->minimum;
    // The mode is a text owned by `start`, which is destroyed on the next line. It goes through
    // set_text_or_null for that reason, where the numbers above are plainly assigned. A missing
    // mode is passed as an empty text.
    if (part("mode")) set_text_or_null(&jb->playout_mode, start->playout_mode ? start->playout_mode : "");
    Rtr_VoIP_Dial_Peer_Jitter_Buffer_Destroy(start);
}

/* "voice-port NAME" and its shutdown state; a port named again is the same one. */
void VoiceBuilder::voice_port(const VoiceStatement &st) {
    if (st.op == VoiceOp::vp_status) {
        // A status line without an open port is dropped, for instance after the port's record
        // could not be made.
        if (voice_port_ != nullptr) voice_port_->status = st.number;
        return;
    }
    // Names are compared exactly, with case. The result goes straight into the member, so the
    // status line that follows reaches the port found as well as one newly made.
    voice_port_ = rtr_list_find<RtrT_VoIP_Voice_Ports>(
        desc_->voice_port_lptr, [&st](const RtrT_VoIP_Voice_Ports *p) { return p->name != nullptr && st.text == p->name; });
    // A port found again keeps its status and type until a status line changes it.
    if (voice_port_ != nullptr) return;
    voice_port_ = Rtr_VoIP_Voice_Ports_Create_Add(V, desc_);
    if (voice_port_ == nullptr) return;
    set_text(voice_port_->name, st.text);
    // A new port starts as up; a vp_status statement in its block replaces this value.
    voice_port_->status = 1;
    set_text(voice_port_->type, st.text2);
    has_voice_ = true;
}

/* "gateway" (the H.323 gateway on) and its "security password". */
void VoiceBuilder::gateway(const VoiceStatement &st) {
    if (st.op == VoiceOp::gateway) {
        // Having voice is noted even if the gateway record cannot be had: the flag reflects the
        // configuration, not the success of the record.
        if (RtrT_VoIP_H323_Gateway *gw = Rtr_VoIP_Curr_H323_Gateway_Get(V, desc_)) gw->status = 1;
        has_voice_ = true;
        return;
    }
    if (RtrT_VoIP_Gateway_Password_Validation *pv = Rtr_VoIP_Curr_Gateway_Password_Validation_Get(V, desc_)) {
        pv->level = st.number;
        set_text(pv->password, st.text);
    }
}

/* "gw-accounting METHOD" and its method lists. */
void VoiceBuilder::accounting(const VoiceStatement &st) {
    if (st.op == VoiceOp::gw_accounting_list) {
        // The record is used without a null check because accounting_ok_ says that the same call
        // gave one for the header. A method list without a successful header is dropped.
        if (accounting_ok_) push_text(Rtr_VoIP_Curr_Gateway_Acct_Get(V, desc_)->method_list_lptr, st.text);
        return;
    }
    RtrT_VoIP_Gateway_Acct *acct = Rtr_VoIP_Curr_Gateway_Acct_Get(V, desc_);
    accounting_ok_ = acct != nullptr;
    if (acct == nullptr) return;
    acct->status = 1;
    set_text(acct->method, st.text);
    has_voice_ = true;
}

/* "voice class codec|h323 N" and the settings under it; a class named again is the same one,
 * and "no voice class ..." removes it. */
void VoiceBuilder::voice_class(const VoiceStatement &st) {
    if (st.op == VoiceOp::voice_class || st.op == VoiceOp::voice_class_removal) {
        // Type and number together name a class. "codec 1" and "h323 1" are two classes although
        // both records carry number 1, so a search of the records by number could not tell them
        // apart.
        const std::string key = st.text + " " + std::to_string(st.number);
        auto known = std::find_if(voice_classes_.begin(), voice_classes_.end(), [&key](const auto &k) { return k.first == key; });
        if (st.op == VoiceOp::voice_class_removal) {
            // The block is closed even when the class is unknown, so a setting line that follows
            // cannot change the class that was open before.
            voice_class_ = nullptr;
            if (known == voice_classes_.end()) return;
            // The classes are held in the H.323 gateway's list, so removal goes there. The match
            // is on the record's address, taken from the entry found above.
            if (RtrT_VoIP_H323_Gateway *gw = Rtr_VoIP_Curr_H323_Gateway_Get(V, desc_))
                rtr_list_remove_all<RtrT_VoIP_Gateway_Voice_Class>(
                    gw->voice_class_lptr, [&known](const RtrT_VoIP_Gateway_Voice_Class *vc) { return vc == known->second; },
                    Rtr_VoIP_Gateway_Voice_Class_Destroy);
            // This comes last because the removal above still reads `known`, and erasing would
            // invalidate that iterator.
            voice_classes_.erase(known);
            return;
        }
        if (known != voice_classes_.end()) {
            voice_class_ = known->second;
            return;
        }
        voice_class_ = Rtr_VoIP_Gateway_Voice_Class_Create_Add(V, desc_);
        if (voice_class_ == nullptr) return;
        voice_class_->number = st.number;
        // The vector keeps a plain pointer beside the key; the record belongs to the gateway's
        // list. The two must change together, as the removal branch does.
        voice_classes_.emplace_back(key, voice_class_);
        has_voice_ = true;
        return;
    }
    if (voice_class_ != nullptr) voice_class_setting(voice_class_, st);
}

/* A setting of the voice class being read. */
void VoiceBuilder::voice_class_setting(RtrT_VoIP_Gateway_Voice_Class *vc, const VoiceStatement &st) {
    if (st.op == VoiceOp::vc_codec || st.op == VoiceOp::vc_codec_removal) {
        /* one codec of each preference: a later one replaces it, "no codec preference N" removes it */
        rtr_list_remove_all<RtrT_VoIP_Gateway_VC_Codec>(
            vc->codec_lptr, [&st](const RtrT_VoIP_Gateway_VC_Codec *c) { return c->preference == st.number; },
            Rtr_VoIP_Gateway_VC_Codec_Destroy);
        // A "no codec preference N" shares the removal above and ends here. For a new codec the
        // removal is the first half of the replacement.
        if (st.op == VoiceOp::vc_codec_removal) return;
        RtrT_VoIP_Gateway_VC_Codec *codec = Rtr_VoIP_Gateway_VC_Codec_Create(V);
        if (codec == nullptr) return;
        codec->preference = st.number;
        set_text(codec->codec, st.text);
        /* a codec without "bytes N" leaves its payload unset */
        if (st.number2 > 0) codec->payload = st.number2;
        // A replaced preference moves to the end of the list. After preferences 1 and 2, a new
        // codec for 1 leaves the order 2, 1, so the rank must be read from `preference` and not
        // from the position.
        append(vc->codec_lptr, codec, Rtr_VoIP_Gateway_VC_Codec_Destroy);
    } else if (st.op == VoiceOp::vc_setup_timeout) {
        vc->h225_setup_timeout = st.number;
    } else if (st.op == VoiceOp::vc_call_start) {
        set_text(vc->call_start_mode, st.text);
    } else {
        // Whatever kind of this block was not handled above is taken as the media flow setting. A
        // new voice class kind needs its own branch before this one.
        vc->media_flow_around = st.number;
    }
}

/* "ccm-manager ...": the call manager's MGCP settings. */
void VoiceBuilder::ccm_manager(const VoiceStatement &st) {
    RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(V, desc_);
    if (mgcp == nullptr) return;
    has_voice_ = true;
    // The reader passes the form of the line as a number: 1 switches on MGCP communication, 2 the
    // fallback, 3 adds hosts and 4 sets the switchback. Another number changes no field, though
    // the device then still counts as having voice.
    if (st.number == 1) {
        mgcp->ccm_mgcp_communication = 1;
    } else if (st.number == 2) {
        mgcp->fallback = 1;
    } else if (st.number == 3) {
        // Hosts are added to those of earlier lines, not put in their place.
        for (const std::string &host : st.texts) push_text(mgcp->host_lptr, host);
    } else if (st.number == 4) {
        set_text(mgcp->switchback_mode, st.text);
        if (!st.text2.empty()) set_text(mgcp->switchback_value, st.text2);
    }
}

/* ---- voice service voip ------------------------------------------------------------------------ */

void VoiceBuilder::service(const VoiceStatement &st) {
    // The cases in this switch finish their statement and return. Those that fall out of it are
    // settings of the H.323 gateway, which share the record fetched below.
    switch (st.op) {
    case VoiceOp::svc_allow_connections: {
        /* Kept the way the IP-to-IP gateway records hold it; they hang on no description. */
        if (ipipgw_ == nullptr) ipipgw_ = Rtr_VoIP_IPIPGW_Create(V);
        RtrT_VoIP_IPIPGW_Allowed_Connections *c = Rtr_VoIP_IPIPGW_Allowed_Connections_Create(V);
        // Either of the two may have failed. The connection is not yet in a list, so it is handed
        // to its destroy function here; a gateway record that was made stays for the next
        // statement.
        if (ipipgw_ == nullptr || c == nullptr) {
            Rtr_VoIP_IPIPGW_Allowed_Connections_Destroy(c);
            return;
        }
        set_text(c->first_text, st.text);
        set_text(c->second_text, st.text2);
        append(ipipgw_->allowed_connection_lptr, c, Rtr_VoIP_IPIPGW_Allowed_Connections_Destroy);
        return;
    }
    case VoiceOp::svc_h323:
        // The result is not needed: the call is made so that the description gets its gateway
        // record, and no status is set. The "gateway" statement is what turns it on.
        Rtr_VoIP_Curr_H323_Gateway_Get(V, desc_);
        has_voice_ = true;
        return;
    case VoiceOp::svc_sip:
        if (RtrT_VoIP_SIP *sip = Rtr_VoIP_Curr_SIP_Get(V, desc_)) sip->status = 1;
        has_voice_ = true;
        return;
    case VoiceOp::svc_redirect:
        if (RtrT_VoIP_SIP *sip = Rtr_VoIP_Curr_SIP_Get(V, desc_)) sip->redirection = 1;
        return;
    case VoiceOp::srst_registrar_server:
        if (RtrT_VoIP_SIP_SRST *srst = Rtr_VoIP_Curr_SIP_SRST_Get(V, desc_)) {
            srst->status = 1;
            // The two expiry values are optional. One that is not given leaves the record's value
            // as it was.
            if (st.value) srst->expiry_max = *st.value;
            if (st.value2) srst->expiry_min = *st.value2;
        }
        return;
    default:
        break;
    }
    /* the settings under "h323" */
    RtrT_VoIP_H323_Gateway *gw = Rtr_VoIP_Curr_H323_Gateway_Get(V, desc_);
    if (gw == nullptr) return;
    if (st.op == VoiceOp::h323_call_idle) {
        gw->h225_tcp_call_idle_timeout = st.number;
    } else if (st.op == VoiceOp::h323_transport) {
        if (st.value) gw->transport_protocol = *st.value;
        if (st.value2) gw->max_calls_per_tcp_connection = *st.value2;
    } else if (st.op == VoiceOp::h323_ras) {
        RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *v = st.number2 == 0 ? Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(V, desc_)
                                                                    : Rtr_VoIP_Gateway_RAS_Timers_Retry_Create_Add(V, desc_);
        if (v != nullptr) {
            // st.number2 chose the list (0 for time-outs, otherwise retries) and st.number is the
            // value itself. Both lists use the same record type, so the filling is shared.
            set_text(v->message, st.text);
            v->value = st.number;
        }
    } else if (st.op == VoiceOp::h323_ras_ttl) {
        RtrT_VoIP_Gateway_RAS_Timers *t = Rtr_VoIP_Curr_Gateway_RAS_Timers_Get(V, desc_);
        if (t == nullptr) return;
        if (st.value) t->request_ttl = *st.value;
        if (st.value2) t->margin = *st.value2;
    }
}

/* ---- voice register: survivable registration and its pools ------------------------------------ */

void VoiceBuilder::pool(const VoiceStatement &st) {
    if (st.op == VoiceOp::register_global) {
        /* Survivable registration is on as soon as the global registration settings exist. */
        if (RtrT_VoIP_SIP_SRST *srst = Rtr_VoIP_Curr_SIP_SRST_Get(V, desc_)) srst->status = 1;
        has_voice_ = true;
        return;
    }
    if (st.op == VoiceOp::register_pool) {
        RtrT_VoIP_SIP_SRST_Registration *pool = Rtr_VoIP_SIP_SRST_Registration_Create_Add(V, desc_);
        // As with dial peers, a failed creation closes the block; the settings below would
        // otherwise go to the pool before it.
        pool_ok_ = pool != nullptr;
        if (pool == nullptr) return;
        pool->pool_id = st.number;
        // A pool alone also turns survivable registration on, without a global registration block.
        if (RtrT_VoIP_SIP_SRST *srst = Rtr_VoIP_Curr_SIP_SRST_Get(V, desc_)) srst->status = 1;
        has_voice_ = true;
        return;
    }
    /* the settings of the pool last opened */
    RtrT_VoIP_SIP_SRST_Registration *pool = pool_ok_ ? Rtr_VoIP_Curr_SIP_SRST_Registration_Get(V, desc_) : nullptr;
    if (pool == nullptr) return;
    switch (st.op) {
    case VoiceOp::pool_id_network:
    case VoiceOp::pool_id_mac:
        // Both forms of "id" give one record, which holds either a MAC address or a network with
        // its mask. The fields of the other form stay as they were created.
        if (RtrT_VoIP_SIP_SRST_Regt_ID *id = Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add(V, desc_)) {
            if (st.op == VoiceOp::pool_id_mac) {
                set_text(id->mac_address, st.text);
            } else {
                set_text(id->network_address, st.text);
                set_text(id->mask, st.text2);
            }
        }
        break;
    case VoiceOp::pool_proxy:
        // The create functions in this switch get the description, not the pool. They rely on the
        // pool fetched above being the current one, which is why pool_ok_ is checked before any of
        // them runs.
        if (RtrT_VoIP_SIP_SRST_Regt_Proxy *proxy = Rtr_VoIP_SIP_SRST_Registration_Proxy_Create_Add(V, desc_)) {
            set_text(proxy->host_identifier, st.text);
            if (st.value) proxy->preference = *st.value;
            if (st.value2) proxy->monitoring_method = *st.value2;
            if (!st.text2.empty()) set_text(proxy->alternate_ip_address, st.text2);
        }
        break;
    case VoiceOp::pool_voice_class:
        if (RtrT_VoIP_Dial_Peer_Voice_Class *vc = Rtr_VoIP_SIP_SRST_Registration_Voice_Class_Create_Add(V, desc_)) {
            set_text(vc->type, st.text);
            set_text(vc->tag, st.text2);
        }
        break;
    case VoiceOp::pool_preference:
        pool->preference = st.number;
        break;
    case VoiceOp::pool_application:
        set_text(pool->application, st.text);
        break;
    case VoiceOp::pool_max_registrations:
        pool->max_registrations = st.number;
        break;
    case VoiceOp::pool_translation:
        if (RtrT_VoIP_SIP_SRST_Translation *t = Rtr_VoIP_SIP_SRST_Translations_Create_Add(V, desc_)) {
            set_text(t->rule_tag, st.text);
            t->target = st.number;
        }
        break;
    case VoiceOp::pool_alias:
        if (RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *a = Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create_Add(V, desc_)) {
            a->tag = st.number;
            set_text(a->pattern, st.text);
            set_text(a->alternate_target_number, st.text2);
            if (st.value) a->preference = *st.value;
        }
        break;
    case VoiceOp::pool_number:
        if (RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *h = Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create_Add(V, desc_)) {
            set_text(h->tag, st.text);
            set_text(h->phone_number_pattern, st.text2);
            if (st.value) h->preference = *st.value;
            h->huntstop = st.number;
        }
        break;
    case VoiceOp::pool_cor: {
        // The detail must be of the type that belongs to this kind. std::get throws on a mismatch,
        // and voice_apply catches it, which ends the replay for the whole description.
        const auto &cor = std::get<rtrcfg::VoicePoolCor>(st.detail);
        RtrT_VoIP_SIP_SRST_Call_Restr *c = Rtr_VoIP_SIP_SRST_COR_Create_Add(V, desc_);
        if (c == nullptr) break;
        c->direction = cor.direction;
        set_text(c->list_name, cor.list);
        // A list can be given by name or number and the range is optional, so parts that are
        // absent leave the new record's own values in place.
        if (cor.list_number) c->list_number = *cor.list_number;
        if (cor.is_default) c->is_default = 1;
        if (cor.start) set_text(c->starting_number, *cor.start);
        if (cor.end) set_text(c->ending_number, *cor.end);
        break;
    }
    default:
        break;
    }
}

/* ---- H.323 gateway identification on interfaces ------------------------------------------------ */

void VoiceBuilder::interface_line(const VoiceStatement &st) {
    RtrT_VoIP_Gateway_Inf_GW_Id *id = Rtr_VoIP_Curr_Gateway_GW_Id_Get(V, desc_);
    if (id == nullptr) return;
    has_voice_ = true;
    switch (st.op) {
    case VoiceOp::if_gw_interface:
        set_text(id->interface_name, st.text);
        break;
    case VoiceOp::if_gw_h323_id:
        set_text(id->h323_gateway_id, st.text);
        break;
    case VoiceOp::if_gw_tech_prefix:
        push_text(id->technology_prefix_lptr, st.text);
        break;
    case VoiceOp::if_gw_source:
        id->source_ip_address = st.address;
        break;
    case VoiceOp::if_gw_gatekeeper: {
        const auto &g = std::get<rtrcfg::VoiceGatewayGk>(st.detail);
        RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk = Rtr_VoIP_Gateway_GK_Id_Create_Add(V, desc_);
        if (gk == nullptr) break;
        set_text(gk->h323_id, g.id);
        // A gatekeeper given without an address is one to be found by multicast. The two are
        // exclusive: the record gets an address or the multicast mark.
        if (g.address) gk->ip_address = *g.address;
        else gk->multicast_requests = 1;
        if (g.port) gk->port = *g.port;
        if (g.priority) gk->priority = *g.priority;
        break;
    }
    default:
        break;
    }
}

/* ---- gatekeeper ------------------------------------------------------------------------------ */

/* The optional words zones and clusters share. */
void set_zone_options(const rtrcfg::VoiceZoneOptions &o, int32_t &cost, int32_t &priority, char *&in, char *&out) {
    // An option that is not given leaves its field untouched. The callers pass fields of a newly
    // made record, so the field then holds its start value.
    if (o.cost) cost = *o.cost;
    if (o.priority) priority = *o.priority;
    if (o.inbound) set_text(in, *o.inbound);
    if (o.outbound) set_text(out, *o.outbound);
}

/* "gatekeeper" and the lines under it. */
void VoiceBuilder::gatekeeper(const VoiceStatement &st) {
    /* IOS lists a gatekeeper block holding only " shutdown" on routers that carry no voice at
     * all: the block counts as voice configuration once it holds anything else. */
    if (st.op != VoiceOp::gatekeeper && !st.quiet) has_voice_ = true;
    RtrT_VoIP_GK *gk = Rtr_VoIP_Curr_H323_GK_Get(V, desc_);
    if (gk == nullptr) return;
    switch (st.op) {
    case VoiceOp::gk_element:
        // The element's cluster is not passed on, so it is the order of the statements that ties
        // an element to its cluster line.
        if (RtrT_VoIP_GK_Zone_Cluster_Member_Element *e = Rtr_VoIP_GK_Cluster_Memeber_Element_Create_Add(V, desc_)) {
            set_text(e->gatekeeper_name, st.text);
            e->ip_address = st.address;
            if (st.value) e->port = *st.value;
        }
        break;
    case VoiceOp::gk_zone:
        return gk_zone(st);
    case VoiceOp::gk_zone_removal:
        // Local and remote zones are separate lists, and st.number says which one to search (0 is
        // local). A zone of the same name in the other list is not touched. Names are compared
        // with case.
        rtr_list_remove_all<RtrT_VoIP_GK_Zone>(
            st.number != 0 ? gk->remote_zone_lptr : gk->local_zone_lptr,
            [&st](const RtrT_VoIP_GK_Zone *zone) { return zone->name != nullptr && st.text == zone->name; },
            Rtr_VoIP_GK_Zone_Destroy);
        break;
    case VoiceOp::gk_zone_prefix_removal:
        // Gatekeeper and prefix must both match: the same prefix may also be listed for another
        // gatekeeper, and that entry stays.
        rtr_list_remove_all<RtrT_VoIP_GK_Zone_Prefix>(
            gk->zone_prefix_lptr,
            [&st](const RtrT_VoIP_GK_Zone_Prefix *zp) {
                return zp->gatekeeper_name != nullptr && zp->e164_prefix != nullptr && st.text == zp->gatekeeper_name &&
                       st.text2 == zp->e164_prefix;
            },
            Rtr_VoIP_GK_Zone_Prefix_Destroy);
        break;
    case VoiceOp::gk_cluster:
        return gk_cluster(st);
    case VoiceOp::gk_zone_prefix:
        return gk_zone_prefix(st);
    case VoiceOp::gk_tech_prefix:
        return gk_tech_prefix(st);
    case VoiceOp::gk_static_alias:
        return gk_static_alias(st);
    case VoiceOp::gk_endpoint:
        if (RtrT_VoIP_GK_Endpoint *ep = Rtr_VoIP_GK_Endpoint_Create_Add(V, desc_)) {
            set_text(ep->endpoint_id, st.text);
            ep->max_calls = st.number;
        }
        break;
    case VoiceOp::gk_resource_low:
        // The statement is a plain switch with no thresholds to store.
        gk->resource_low_reject = 1;
        break;
    case VoiceOp::gk_bandwidth:
        return gk_bandwidth(gk, st);
    case VoiceOp::gk_password_group:
        return gk_password_group(st);
    case VoiceOp::gk_zone_group:
        if (RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping *m = Rtr_VoIP_GK_Security_Pass_Group_Mapping_Create_Add(V, desc_)) {
            set_text(m->zone_name, st.text);
            set_text(m->password_group, st.text2);
        }
        break;
    case VoiceOp::gk_security:
        return gk_security(st);
    case VoiceOp::gk_load_balance:
        return gk_load_balance(st);
    case VoiceOp::gk_status:
        gk->status = st.number;
        break;
    default:
        break;
    }
}

/* Puts `fresh` in place of the entry at `pos` of `list` (destroyed), or leaves it where its
 * Create_Add put it (pos < 0): an entry named again changes in place. */
template <typename T, typename Destroy>
void replace_at(PrgT_List *list, int32_t pos, T *fresh, Destroy destroy) {
    // The create-and-add call has put a first entry into its list already, so nothing is left to
    // do. `list` may still be null in this case, because callers read it before that call.
    if (pos < 0) return;
    // Removal comes first and insertion second, both at the same position. From A, B, C with
    // position 1, removing B leaves A, C, and inserting the new B at 1 gives A, B, C again.
    destroy(static_cast<T *>(prg_list_remove(list, pos)));
    prg_list_insert(list, fresh, pos);
}

/* "zone local|remote NAME DOMAIN [ADDRESS [PORT]] [...]": a zone named again is the same one, in
 * its place, with the later statement's settings. A local zone without an address has none (the
 * record's 0, which the writer leaves out). */
void VoiceBuilder::gk_zone(const VoiceStatement &st) {
    const auto &z = std::get<rtrcfg::VoiceGkZone>(st.detail);
    RtrT_VoIP_GK *gk = Rtr_VoIP_Curr_H323_GK_Get(V, desc_);
    if (gk == nullptr) return;
    // Read before a zone is made. It is used again by replace_at only when the zone was found, so
    // the list existed then.
    PrgT_List *zones = z.remote ? gk->remote_zone_lptr : gk->local_zone_lptr;
    const int32_t pos = rtr_list_find_pos<RtrT_VoIP_GK_Zone>(
        zones, [&z](const RtrT_VoIP_GK_Zone *zone) { return zone->name != nullptr && z.name == zone->name; });
    // A zone found again gets an unattached record, since replace_at will insert it; creating it
    // with an add function would put it in the list twice. A new zone is added to the list of its
    // own side.
    RtrT_VoIP_GK_Zone *zone = pos >= 0   ? Rtr_VoIP_GK_Zone_Create(V)
                              : z.remote ? Rtr_VoIP_GK_Remote_Zone_Create_Add(V, desc_)
                                         : Rtr_VoIP_GK_Local_Zone_Create_Add(V, desc_);
    if (zone == nullptr) return;
    set_text(zone->name, z.name);
    set_text(zone->domain_name, z.domain);
    zone->ip_address = z.address;
    // Nothing is carried over from the replaced zone. If the first statement gave a port and the
    // second does not, the port returns to the start value of a new record.
    if (z.port) zone->port = *z.port;
    set_zone_options(z.options, zone->cost, zone->priority, zone->inbound_gatekeeper, zone->outbound_gatekeeper);
    replace_at(zones, pos, zone, Rtr_VoIP_GK_Zone_Destroy);
}

/* "zone cluster local|remote NAME ZONE [...]" */
void VoiceBuilder::gk_cluster(const VoiceStatement &st) {
    const auto &c = std::get<rtrcfg::VoiceGkCluster>(st.detail);
    // Clusters are not looked up by name: each statement adds a record, so one cluster name can
    // occur in several entries.
    RtrT_VoIP_GK_Zone_Cluster *cluster = Rtr_VoIP_GK_Zone_Cluster_Create_Add(V, desc_);
    if (cluster == nullptr) return;
    cluster->type = c.type;
    set_text(cluster->name, c.name);
    set_text(cluster->zone_or_domain_name, c.zone);
    set_zone_options(c.options, cluster->cost, cluster->priority, cluster->inbound_gatekeeper, cluster->outbound_gatekeeper);
}

/* "zone prefix GK PREFIX [gw-priority N GW...] [seq|blast]" */
void VoiceBuilder::gk_zone_prefix(const VoiceStatement &st) {
    const auto &p = std::get<rtrcfg::VoiceGkZonePrefix>(st.detail);
    RtrT_VoIP_GK *gk = Rtr_VoIP_Curr_H323_GK_Get(V, desc_);
    if (gk == nullptr) return;
    /* a prefix of a zone named again is the same one, in its place, with the later settings */
    const int32_t pos =
        rtr_list_find_pos<RtrT_VoIP_GK_Zone_Prefix>(gk->zone_prefix_lptr, [&p](const RtrT_VoIP_GK_Zone_Prefix *zp) {
            // The pair is the identity of the entry, as in the removal above. Entries lacking
            // either text are passed over, which also keeps a null out of the string comparison.
            return zp->gatekeeper_name != nullptr && zp->e164_prefix != nullptr && p.gatekeeper == zp->gatekeeper_name &&
                   p.prefix == zp->e164_prefix;
        });
    RtrT_VoIP_GK_Zone_Prefix *zp = pos >= 0 ? Rtr_VoIP_GK_Zone_Prefix_Create(V) : Rtr_VoIP_GK_Zone_Prefix_Create_Add(V, desc_);
    if (zp == nullptr) return;
    set_text(zp->gatekeeper_name, p.gatekeeper);
    set_text(zp->e164_prefix, p.prefix);
    if (p.priority) zp->priority = *p.priority;
    // The list belongs to the new record, so the gateways of a replaced statement are gone.
    // "gw-priority 5 A B" followed by the same prefix with "gw-priority 5 C" leaves C alone.
    for (const std::string &alias : p.gateways) push_text(zp->gateway_alias_lptr, alias);
    if (p.mode) set_text(zp->request_mode, *p.mode);
    replace_at(gk->zone_prefix_lptr, pos, zp, Rtr_VoIP_GK_Zone_Prefix_Destroy);
}

/* "gw-type-prefix PREFIX [hopoff GK...] [seq|blast] [default-technology] [gw ipaddr A [PORT]...]" */
void VoiceBuilder::gk_tech_prefix(const VoiceStatement &st) {
    const auto &p = std::get<rtrcfg::VoiceGkTechPrefix>(st.detail);
    RtrT_VoIP_GK_Technology_Prefix *tp = Rtr_VoIP_GK_Technology_Prefix_Create_Add(V, desc_);
    if (tp == nullptr) return;
    set_text(tp->prefix, p.prefix);
    for (const std::string &hop : p.hopoffs) push_text(tp->next_hop_lptr, hop);
    if (p.mode) set_text(tp->request_mode, *p.mode);
    if (p.default_technology) tp->default_technology = 1;
    for (const rtrcfg::VoiceGkGateway &g : p.gateways) {
        RtrT_VoIP_GK_Tech_Prefix_No_Prefix_GW *gw = Rtr_VoIP_GK_Tech_Prefix_No_Prefix_GW_Create_Add(V, desc_);
        // Gateways made before the failure stay with the prefix; the rest are given up.
        if (gw == nullptr) break;
        gw->ip_address = g.address;
        gw->port = g.port;
    }
}

/* "alias static ADDRESS [PORT] ..." */
void VoiceBuilder::gk_static_alias(const VoiceStatement &st) {
    const auto &a = std::get<rtrcfg::VoiceGkStaticAlias>(st.detail);
    RtrT_VoIP_GK_Static_Alias_Mapping *m = Rtr_VoIP_GK_Static_Alias_Mapping_Create_Add(V, desc_);
    if (m == nullptr) return;
    // The signalling address is the one required part. The others are optional, and the two alias
    // lists may be empty.
    m->signaling_ip_address = a.address;
    if (a.port) m->port = *a.port;
    if (a.gatekeeper) set_text(m->local_gatekeeper, *a.gatekeeper);
    if (a.ras_address) m->ras_ip_address = *a.ras_address;
    if (a.ras_port) m->ras_port = *a.ras_port;
    if (a.node_type) m->node_type = *a.node_type;
    for (const std::string &e164 : a.e164) push_text(m->e164_address_lptr, e164);
    for (const std::string &h323_id : a.h323_ids) push_text(m->h323_id_lptr, h323_id);
}

/* "bandwidth ...": bandwidth management on, and one value. */
void VoiceBuilder::gk_bandwidth(RtrT_VoIP_GK *gk, const VoiceStatement &st) {
    // Set before the value record is made, so management is on even if that creation fails.
    gk->bandwidth_management = 1;
    RtrT_VoIP_GK_Bandwidth_Value *bw = Rtr_VoIP_GK_Bandwidth_Values_Create_Add(V, desc_);
    if (bw == nullptr) return;
    bw->type = st.number;
    bw->value = st.number2;
    // A limit without a zone leaves the name unset, which keeps it distinct from one for a named
    // zone.
    if (!st.text.empty()) set_text(bw->zone_name, st.text);
}

/* "security password-group NAME ...": the group by its name, made on the first. */
void VoiceBuilder::gk_password_group(const VoiceStatement &st) {
    const auto &p = std::get<rtrcfg::VoiceGkPasswordGroup>(st.detail);
    RtrT_VoIP_GK_Password_Groups *g = Rtr_VoIP_GK_Security_Password_Group_Create_Add(V, desc_, p.name.c_str());
    if (g == nullptr) return;
    // A group found again has its name already; this fills it in for a record that comes without
    // one.
    if (g->group_name == nullptr) set_text(g->group_name, p.name);
    if (p.expiry) set_text(g->password_expiry_time, *p.expiry);
    // Each part is written only when the statement has it. "send" on one line and "receive" on
    // another therefore add up in one group, while a repeated "send" replaces the earlier type and
    // password together.
    if (p.send) {
        g->send_password_type = p.send->type;
        set_text(g->send_password, p.send->password);
    }
    if (p.receive) {
        g->receive_password_type = p.receive->type;
        set_text(g->receive_password, p.receive->password);
    }
}

/* "security ..." lines other than password groups: st.number says which. */
void VoiceBuilder::gk_security(const VoiceStatement &st) {
    RtrT_VoIP_GK_Security *sec = Rtr_VoIP_Curr_GK_Security_Get(V, desc_);
    if (sec == nullptr) return;
    // These lines share one security record and set different fields of it, so they can come in
    // any order.
    switch (st.number) {
    case rtrcfg::gk_security_token:
        sec->status = 1;
        set_text(sec->security_suite, "h235");
        break;
    case rtrcfg::gk_security_any:
    case rtrcfg::gk_security_h323_id:
    case rtrcfg::gk_security_e164:
        // The means is the distance from gk_security_any plus one, so "any" gives 1. The order of
        // these constants in the voice IR is thus part of the stored value and cannot be changed
        // freely.
        sec->identification_means = st.number - rtrcfg::gk_security_any + 1;
        break;
    case rtrcfg::gk_security_default_password:
        set_text(sec->default_password, st.text);
        break;
    case rtrcfg::gk_security_separator:
        set_text(sec->password_separator, st.text);
        break;
    case rtrcfg::gk_security_izct_password:
        set_text(sec->izct_password, st.text);
        break;
    case rtrcfg::gk_security_answer_acl:
        // The access lists add up; the passwords and the separator above are replaced by a later
        // line.
        push_text(sec->tokenless_acl_lptr, st.text);
        break;
    default:
        break;
    }
}

/* "load-balance [endpoints N] [calls N] [cpu N] [memory N]" */
void VoiceBuilder::gk_load_balance(const VoiceStatement &st) {
    const auto &l = std::get<rtrcfg::VoiceGkLoadBalance>(st.detail);
    RtrT_VoIP_GK_Load_Balancing *lb = Rtr_VoIP_Curr_GK_Load_Balancing_Get(V, desc_);
    if (lb == nullptr) return;
    lb->status = 1;
    // A limit not given on the line keeps its value, so a plain "load-balance" turns the feature
    // on without touching the limits.
    if (l.endpoints) lb->max_endpoints = *l.endpoints;
    if (l.calls) lb->max_calls = *l.calls;
    if (l.cpu) lb->max_cpu = *l.cpu;
    if (l.memory) lb->max_memory = *l.memory;
}

/* ---- MGCP ---------------------------------------------------------------------------------------- */

void set_call_agent(RtrT_VoIP_MGCP_Call_Agent *agent, const rtrcfg::VoiceCallAgent &a) {
    // Shared by the global call agents and those of a profile. It fills a record without caring
    // whether that is already in a list, as the two callers differ in this.
    set_text(agent->host_identifier, a.host);
    if (a.port) agent->port = *a.port;
    if (a.service_type) set_text(agent->service_type, *a.service_type);
    if (a.version) set_text(agent->version, *a.version);
}

void VoiceBuilder::mgcp(const VoiceStatement &st) {
    RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(V, desc_);
    if (mgcp == nullptr) return;
    /* "mgcp behavior ..." is a default IOS lists on every router: alone it does not make the
     * device a voice device. */
    if (!st.quiet) has_voice_ = true;
    switch (st.op) {
    case VoiceOp::mgcp_status:
        mgcp->status = 1;
        break;
    case VoiceOp::mgcp_call_agent:
        if (RtrT_VoIP_MGCP_Call_Agent *agent = Rtr_VoIP_MGCP_Call_Agent_Create_Add(V, desc_))
            set_call_agent(agent, std::get<rtrcfg::VoiceCallAgent>(st.detail));
        break;
    case VoiceOp::mgcp_restart_delay:
        mgcp->restart_delay = st.number;
        break;
    case VoiceOp::mgcp_package:
        push_text(mgcp->package_lptr, st.text);
        break;
    case VoiceOp::mgcp_default_package:
        set_text(mgcp->default_package, st.text);
        break;
    case VoiceOp::mgcp_bind:
        // The record's own fields are passed, along with the MGCP binding memory, so a SIP binding
        // has no effect on the outcome here.
        bind(mgcp_binding_, mgcp->bind_mode, mgcp->source_interface, st, "MGCP");
        break;
    case VoiceOp::mgcp_codec:
        set_text(mgcp->default_codec, st.text);
        // The codec line may come without a period, and an earlier one is then kept.
        if (st.value) mgcp->packetization_period = *st.value;
        break;
    case VoiceOp::mgcp_request_timeout:
        mgcp->request_timeout_max = st.number;
        break;
    default:
        break;
    }
}

/* "mgcp profile NAME": a profile of its own call agents and time-outs. IOS lists "mgcp profile
 * default" on every router, so a profile alone does not make a voice device; a call agent or
 * time-out in it does. */
void VoiceBuilder::mgcp_profile(const VoiceStatement &st) {
    if (st.op == VoiceOp::mgcp_profile) {
        // Cleared before anything can fail. If the new profile is not made, its agents and
        // time-outs are dropped and do not end up in the profile before it.
        profile_ = nullptr;
        RtrT_VoIP_MGCP *mgcp = Rtr_VoIP_Curr_MGCP_Get(V, desc_);
        if (mgcp == nullptr) return;
        profile_ = Rtr_VoIP_MGCP_Profile_Create(V);
        if (profile_ == nullptr) return;
        set_text(profile_->name, st.text);
        // On failure append has destroyed the profile, so the pointer must not survive it.
        if (!append(mgcp->profile_lptr, profile_, Rtr_VoIP_MGCP_Profile_Destroy)) profile_ = nullptr;
        return;
    }
    if (profile_ == nullptr) return;
    has_voice_ = true;
    if (st.op == VoiceOp::mgcp_profile_agent) {
        // Made unattached and appended by hand, because the create-and-add function used for "mgcp
        // call-agent" takes just the description and has no way to name a profile.
        RtrT_VoIP_MGCP_Call_Agent *agent = Rtr_VoIP_MGCP_Call_Agent_Create(V);
        if (agent == nullptr) return;
        set_call_agent(agent, std::get<rtrcfg::VoiceCallAgent>(st.detail));
        append(profile_->call_agent_lptr, agent, Rtr_VoIP_MGCP_Call_Agent_Destroy);
    } else if (st.op == VoiceOp::mgcp_profile_timeout) {
        RtrT_VoIP_MGCP_Profile_Timeout *t = Rtr_VoIP_MGCP_Profile_Timeout_Create(V);
        if (t == nullptr) return;
        set_text(t->timeout_type, st.text);
        t->timeout_value = st.number;
        append(profile_->timeout_lptr, t, Rtr_VoIP_MGCP_Profile_Timeout_Destroy);
    }
}

/* ---- SIP user agent ------------------------------------------------------------------------ */

void VoiceBuilder::sip_ua(const VoiceStatement &st) {
    RtrT_VoIP_SIP *sip = Rtr_VoIP_Curr_SIP_Get(V, desc_);
    if (sip == nullptr) return;
    switch (st.op) {
    case VoiceOp::sip_ua:
        // Opening "sip-ua" turns SIP on and counts as voice. The other cases set neither, so a
        // "bind" under "voice service voip" does not turn the user agent on by itself.
        sip->status = 1;
        has_voice_ = true;
        break;
    case VoiceOp::sip_bind:
        bind(sip_binding_, sip->bind_mode, sip->source_interface, st, "SIP");
        break;
    case VoiceOp::sip_registrar:
        if (RtrT_VoIP_SIP_Registrar *reg = Rtr_VoIP_SIP_Registrar_Create_Add(V, desc_)) {
            set_text(reg->identifier, st.text);
            if (st.value) reg->expiry_timer = *st.value;
            if (st.value2) reg->transport = *st.value2;
            // A non-zero number marks the secondary registrar. Each registrar line makes its own
            // record, so a primary and a secondary stand side by side.
            if (st.number != 0) reg->secondary = 1;
        }
        break;
    case VoiceOp::sip_retries:
        sip->registrar_retries = st.number;
        break;
    case VoiceOp::sip_request_timeout:
        sip->registrar_request_timeout = st.number;
        break;
    case VoiceOp::sip_timer:
        if (RtrT_VoIP_SIP_Timers *t = Rtr_VoIP_SIP_Timers_Create_Add(V, desc_)) {
            set_text(t->type, st.text);
            t->value = st.number;
        }
        break;
    case VoiceOp::sip_server:
        if (RtrT_VoIP_SIP_Server *server = Rtr_VoIP_SIP_Server_Create_Add(V, desc_)) {
            set_text(server->host_identifier, st.text);
            server->port = st.number;
        }
        break;
    default:
        break;
    }
}

/* "bind control|media|all source-interface NAME": the device binds signalling and media each to
 * its interface; the record holds one mode and one interface: both on one interface are "all",
 * one alone its own mode. Bound to two interfaces, the record keeps the control binding, and the
 * statement that bound media is reported with what the model holds. */
void VoiceBuilder::bind(Binding &b, int32_t &mode, char *&source_interface, const VoiceStatement &st, const char *protocol) {
    // "all" stores the interface on both sides. A later "media" or "control" then replaces just
    // its own side: "bind all A" followed by "bind media B" leaves control on A and media on B.
    if (st.number == RTR_VOIP_BIND_ALL || st.number == RTR_VOIP_BIND_CONTROL) b.control = st.text;
    if (st.number == RTR_VOIP_BIND_ALL || st.number == RTR_VOIP_BIND_MEDIA) {
        b.media = st.text;
        b.media_statement = st.number == RTR_VOIP_BIND_ALL ? "bind all source-interface" : "bind media source-interface";
        // The line is kept along with the binding because the conflict may show up later. With
        // "bind media B" first and "bind control A" after it, the report is made on the second
        // statement but names the line of the first.
        b.media_line = line_of(st);
    }
    const bool apart = !b.control.empty() && !b.media.empty() && b.control != b.media;
    // Worked out afresh from both sides on each call. Control on A alone gives "control"; adding
    // media on A gives "all"; media on B instead leaves "control" with A and sets `apart`.
    if (!b.control.empty() && b.control == b.media) mode = RTR_VOIP_BIND_ALL;
    else if (!b.control.empty()) mode = RTR_VOIP_BIND_CONTROL;
    else mode = RTR_VOIP_BIND_MEDIA;
    // Control has precedence, so the media interface is stored only while no control binding is
    // known.
    set_text(source_interface, b.control.empty() ? b.media : b.control);
    if (!apart) return;
    rtrcfg::text::add_issue(issues_, b.media_statement,
                            std::string("not read: the model holds one ") + protocol +
                                " source interface, which keeps the control binding to " + b.control + "; media bound to " +
                                b.media + " is not kept",
                            b.media_line);
}

/* ---- call admission control ------------------------------------------------------------------ */

void VoiceBuilder::call_admission(const VoiceStatement &st) {
    if (st.op == VoiceOp::call_spike) {
        RtrT_VoIP_Gateway_Max_Calls_Allowed *limit = Rtr_VoIP_Curr_Gateway_Max_Calls_Get(V, desc_);
        if (limit == nullptr) return;
        has_voice_ = true;
        // A "call spike" limit is stored with call type 0, and the period comes from the
        // statement's second number.
        limit->call_type = 0;
        limit->max_calls = st.number;
        limit->period = static_cast<double>(st.number2);
        return;
    }
    switch (st.op) {
    case VoiceOp::fallback_line:
    case VoiceOp::fallback_active:
    case VoiceOp::fallback_monitor:
    case VoiceOp::fallback_priority_queue:
    case VoiceOp::fallback_probe_packets:
    case VoiceOp::fallback_probe_priority:
    case VoiceOp::fallback_probe_timeout:
    case VoiceOp::fallback_weight:
    case VoiceOp::fallback_threshold: {
        // These kinds share the fallback record, and fetching it once serves them all. A
        // fallback_line statement matches no branch below: it yields the record and the voice mark
        // without changing a field.
        RtrT_VoIP_CAC_Call_Fallback *fb = Rtr_VoIP_Curr_CAC_Fallback_Get(V, desc_);
        if (fb == nullptr) return;
        has_voice_ = true;
        if (st.op == VoiceOp::fallback_active) fb->status = 1;
        else if (st.op == VoiceOp::fallback_monitor) fb->destination_monitoring = 1;
        else if (st.op == VoiceOp::fallback_priority_queue) fb->jitter_probe_priority_queue = 1;
        else if (st.op == VoiceOp::fallback_probe_packets) fb->jitter_probe_packets = st.number;
        else if (st.op == VoiceOp::fallback_probe_priority) fb->jitter_probe_priority = st.number;
        else if (st.op == VoiceOp::fallback_probe_timeout) fb->jitter_probe_timeout = st.number;
        else if (st.op == VoiceOp::fallback_weight) fb->instantaneous_value_weight = st.number;
        else if (st.op == VoiceOp::fallback_threshold) {
            // Delay and loss are optional separately, so a line giving one of them does not
            // disturb the other.
            if (st.value) fb->threshold_delay = *st.value;
            if (st.value2) fb->threshold_loss = *st.value2;
        }
        return;
    }
    default:
        break;
    }
    // Reached by the polling, threshold and treatment kinds; the spike and fallback kinds have
    // returned above, so they do not create this record.
    RtrT_VoIP_CAC *cac = Rtr_VoIP_Curr_CAC_Get(V, desc_);
    if (cac == nullptr) return;
    has_voice_ = true;
    switch (st.op) {
    case VoiceOp::cac_poll_interval:
        set_text(cac->polling_interval_type, st.text);
        cac->polling_interval = st.number;
        break;
    case VoiceOp::cac_threshold:
        if (RtrT_VoIP_CAC_Call_Threshold *t = Rtr_VoIP_CAC_Threshold_Create_Add(V, desc_)) {
            set_text(t->trigger_name, st.text);
            t->low_value = st.number;
            t->high_value = st.number2;
            // Without an action on the line, the record keeps the one it was created with.
            if (st.value) t->action = *st.value;
        }
        break;
    case VoiceOp::treatment_on:
        cac->call_treatment_status = 1;
        break;
    case VoiceOp::treatment_cause:
        set_text(cac->cause_code, st.text);
        break;
    case VoiceOp::treatment_reject:
        cac->reject_value = st.number;
        break;
    case VoiceOp::treatment_action:
        set_text(cac->call_treatment_action, st.text);
        break;
    default:
        break;
    }
}

} // namespace

// The function is noexcept, so an exception that escaped would end the program. That is why the
// whole replay, including the posting, stands inside the try block.
void voice_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    // Without kept voice lines the description is left as it is: no records are made and
    // voip_configured is not touched.
    if (desc == nullptr || config.voice_lines.empty()) return;
    try {
        // An empty configuration that serves as a collector for problems, because `config` is
        // const and cannot take them.
        DeviceConfig issues;
        {
            // The inner scope ends the builder, and with it the gateway record it owns, before the
            // problems are posted.
            VoiceBuilder builder(desc, issues, config.voice_lines);
            builder.run(config.voice);
            // Only ever set to 1, so a value from elsewhere is not cleared. An exception during
            // the run skips this line and the posting below.
            if (builder.has_voice()) desc->voip_configured = 1;
        }
        if (!issues.issues.empty()) post_parse_issues(issues, file_name);
    } catch (...) {
        /* Out of memory on a pathological file: the records made so far stay with the description. */
    }
}

} // namespace rtrrec
