/* Reader of the IOS voice blocks into the voice IR. A top-level statement is matched against the
 * block table, whose handler reads the header (the lines under a header it did not read are
 * passed over); each block reads its lines through a table of statement handlers (the first
 * pattern that matches the statement's leading words takes it). Every handler returns what it
 * made of its statement (reader_verdict.h), which one place (VoiceReader::report) turns into the
 * problem the record builder reports. */
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/voip_ir.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"
#include "voip/rtr_voip_codes.h"

namespace rtrcfg {
namespace {

using text::iequals;

/* One statement: its words and where it came from. */
struct Statement {
    std::vector<std::string_view> w;
    const KeptLine *src = nullptr;

    std::string rest(std::size_t i) const { return i < w.size() ? std::string(text::rest_from(src->text, w, i)) : std::string(); }
};

using text::kw;
using text::number;
using text::word;

/* The reason of a line under a first-level line of its block that is not read. */
constexpr char kInUnreadBlock[] = "in a block that is not read";
/* A verdict whose problem the handler has already put on its statement. */
constexpr char kReportedHere[] = "reported by the handler";

/* A dial peer's kind as the device's documentation writes it ("VoIP", "POTS"...). */
std::string peer_kind(std::string_view type) {
    static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
        {"voip", "VoIP"}, {"pots", "POTS"}, {"vofr", "VoFR"}, {"voatm", "VoATM"}, {"mmoip", "MMoIP"}, {"vohdlc", "VoHDLC"}};
    for (const auto &[typed, kind] : kKinds)
        if (text::iequals(type, typed)) return std::string(kind);
    return std::string(type);
}

/* Whether a statement of kind `op` keeps a value of its line in the records (the "..._line"
 * kinds store nothing: what they say has no place, or could not be read). */
bool keeps_value(VoiceOp op) {
    return op != VoiceOp::none && op != VoiceOp::gk_line && op != VoiceOp::mgcp_line && op != VoiceOp::fallback_line &&
           op != VoiceOp::cac_line && op != VoiceOp::if_gw_line && op != VoiceOp::mgcp_profile_line;
}

class VoiceReader;
using Handler = Verdict (VoiceReader::*)(const Statement &);

/* A statement pattern ("*" any word) and its handler. */
struct LineRow {
    std::string_view pattern;
    Handler handler;
};

/* The blocks: the header's pattern, the header handler (the lines under a header it does not
 * read are passed over) and the handler of the lines under it. */
struct BlockRow {
    std::string_view pattern;
    Handler header;
    Handler line;
};

class VoiceReader {
public:
    explicit VoiceReader(const std::vector<KeptLine> &lines) : lines_(lines) {}
    VoiceIr run();

    static const std::span<const BlockRow> kBlocks;
    static const std::span<const LineRow> kDialPeer, kVoicePort, kGateway, kAccounting, kCodecClass, kH323Class, kService,
        kServiceH323, kServiceSip, kPool, kGatekeeper, kMgcp, kMgcpProfile, kSipUa, kCall, kInterface;

    /* The voice tables list a specific row before a general one: the first row that matches
     * takes the statement. */
    static constexpr text::MatchRule kRule = text::MatchRule::first;

    /* The verdict of the handler of the row that takes the statement; text::kNotTaken when
     * none does. */
    Verdict dispatch(std::span<const LineRow> rows, const Statement &s) {
        const LineRow *row = row_of(rows, s);
        return row != nullptr ? (this->*row->handler)(s) : Verdict(text::kNotTaken);
    }
    static const LineRow *row_of(std::span<const LineRow> rows, const Statement &s) {
        std::size_t matched = 0;
        return text::find_row(rows, s.w, matched, kRule);
    }

    /* What a handler did not read of its statement, as the problem the record builder reports,
     * the statement named by its first words (two unless the verdict says): on the statement the
     * handler made of the line (one that has its effect without a value: the record it belongs
     * to is made all the same), else on a statement of its own. A statement a handler leaves to
     * the line accounting (text::kNotTaken) is reported there. */
    void report(const Statement &s, const Verdict &v) {
        if (v.read() || v.reason == text::kNotTaken || v.reason == kReportedHere) return;
        const auto index = static_cast<int32_t>(s.src - lines_.data());
        VoiceStatement &st =
            !ir_.statements.empty() && ir_.statements.back().line_index == index ? ir_.statements.back() : add(VoiceOp::none, s);
        /* a setting the model has no place for says what the block's record keeps */
        std::string reason = v.reason;
        if (v.reason == text::kNotModelled && !holder_.empty()) reason.append("; ").append(holder_);
        st.problems.push_back(problem(s, reason, v.named_by != 0 ? v.named_by : 2));
    }

    /* A statement of the line being read; a statement of a kind that keeps a value marks its
     * line read (the others carry a problem the builder reports, or are reported as having no
     * place). */
    VoiceStatement &add(VoiceOp op, const Statement &s) {
        VoiceStatement &st = ir_.statements.emplace_back();
        st.op = op;
        st.line_index = static_cast<int32_t>(s.src - lines_.data());
        if (keeps_value(op)) ledger::stored();
        return st;
    }
    VoiceStatement &add(VoiceOp op, const Statement &s, std::string_view text) {
        VoiceStatement &st = add(op, s);
        st.text.assign(text);
        return st;
    }
    VoiceStatement &add(VoiceOp op, const Statement &s, int32_t n) {
        VoiceStatement &st = add(op, s);
        st.number = n;
        return st;
    }
    /* The statement (its first words) as unreadable. */
    static VoiceProblem problem(const Statement &s, std::string reason, std::size_t key_words = 2) {
        return {rtrrec::leading_words(s.w, key_words), std::move(reason), s.src->line};
    }
    /* The statement is not read for a reason made for it, named by its first `key_words` words. */
    Verdict reported(const Statement &s, std::string reason, std::size_t key_words) {
        add(VoiceOp::none, s).problems.push_back(problem(s, std::move(reason), key_words));
        return kReportedHere;
    }
    /* The statement made of a line read whole. */
    static Verdict kept(const VoiceStatement &) { return {}; }
    /* The statement is not read, named by its first `key_words` words; made a statement of kind
     * `op` all the same (one that has its effect without a value). */
    Verdict bad(const Statement &s, const char *reason, std::size_t key_words = 2, VoiceOp op = VoiceOp::none) {
        if (op != VoiceOp::none) add(op, s);
        return Verdict(reason).named(key_words);
    }

    /* block headers */
    Verdict dial_peer_begin(const Statement &s);
    Verdict no_dial_peer(const Statement &s);
    Verdict no_voice_class(const Statement &s);
    Verdict voice_port_begin(const Statement &s);
    Verdict voice_class_begin(const Statement &s);
    Verdict service_begin(const Statement &s);
    Verdict register_begin(const Statement &s);
    Verdict gateway_begin(const Statement &s);
    Verdict accounting_begin(const Statement &s);
    Verdict ccm_manager(const Statement &s);
    Verdict gatekeeper_begin(const Statement &s);
    Verdict mgcp_profile_begin(const Statement &s);
    Verdict mgcp_statement(const Statement &s);
    Verdict sip_ua_begin(const Statement &s);
    Verdict call_statement(const Statement &s);

    /* A line no row of its block takes: a setting the model has no place for (the block reads
     * every one it has), reported by its keyword ("no" and the keyword), never by a value that
     * may be a key, with what the block's record keeps. */
    Verdict not_read(const Statement &s, VoiceOp op = VoiceOp::none) {
        return bad(s, text::kNotModelled, kw(s.w, 0, "no") ? 2 : 1, op);
    }
    /* A line under a first-level line of its block that is not read. */
    Verdict in_unread_block(const Statement &s, VoiceOp op = VoiceOp::none) { return bad(s, kInUnreadBlock, 1, op); }
    Verdict read_or_report(std::span<const LineRow> rows, const Statement &s) {
        const LineRow *row = row_of(rows, s);
        return row != nullptr ? (this->*row->handler)(s) : not_read(s);
    }

    /* the lines of each block */
    Verdict dial_peer_line(const Statement &s) { return read_or_report(kDialPeer, s); }
    Verdict voice_port_line(const Statement &s) { return read_or_report(kVoicePort, s); }
    Verdict gateway_line(const Statement &s) { return read_or_report(kGateway, s); }
    Verdict accounting_line(const Statement &s) { return read_or_report(kAccounting, s); }
    Verdict voice_class_line(const Statement &s) { return read_or_report(codec_class_ ? kCodecClass : kH323Class, s); }
    Verdict service_line(const Statement &s);
    /* A pool's lines; the global registration settings ("mode cme", "source-address A port P",
     * "max-pool N") have no place in the model. */
    Verdict pool_line(const Statement &s) {
        if (register_global_) return bad(s, "the global registration settings have no place in the model; not read", 1);
        if (register_dn_ >= 0) return dn_line(s);
        return read_or_report(kPool, s);
    }
    /* A line of "voice register dn N": its "number P" is the pattern of the pool rules that name
     * the DN ("number TAG dn N"), taken once every block is read; the model has no place for a
     * DN's other settings. */
    Verdict dn_line(const Statement &s);
    /* The patterns of the pool rules that name a DN, from the DN's "number". */
    void pool_dns_resolve();
    Verdict gatekeeper_line(const Statement &s);
    Verdict mgcp_profile_line(const Statement &s) { return read_or_report(kMgcpProfile, s); }
    Verdict sip_ua_line(const Statement &s) { return read_or_report(kSipUa, s); }
    /* An "h323-gateway voip" line no row takes is a statement that keeps nothing. */
    Verdict interface_line(const Statement &s) {
        if (const LineRow *row = row_of(kInterface, s)) return (this->*row->handler)(s);
        add(VoiceOp::if_gw_line, s);
        return text::kNotTaken;
    }

    /* dial peers */
    Verdict dp_description(const Statement &s);
    Verdict dp_pattern(const Statement &s);
    Verdict dp_target(const Statement &s);
    Verdict dp_protocol(const Statement &s);
    Verdict dp_port(const Statement &s);
    Verdict dp_codec(const Statement &s);
    Verdict dp_voice_class(const Statement &s);
    Verdict dp_preference(const Statement &s);
    Verdict dp_max_conn(const Statement &s);
    Verdict dp_vad(const Statement &s) { return kept(add(VoiceOp::dp_vad, s, 1)); }
    Verdict dp_no_vad(const Statement &s) { return kept(add(VoiceOp::dp_vad, s, 0)); }
    Verdict dp_called_number(const Statement &s);
    Verdict dp_prefix(const Statement &s);
    Verdict dp_application(const Statement &s);
    Verdict dp_translation(const Statement &s);
    Verdict dp_playout_delay(const Statement &s);
    Verdict dp_redirect(const Statement &s) { return kept(add(VoiceOp::dp_redirect, s)); }
    Verdict dp_media_flow(const Statement &s) { return kept(add(VoiceOp::dp_media_flow, s, kw(s.w, 1, "flow-around") ? 1 : 2)); }
    Verdict dp_clear(const Statement &s);
    /* voice ports, the gateway, accounting, voice classes */
    Verdict vp_shutdown(const Statement &s) { return kept(add(VoiceOp::vp_status, s, 0)); }
    Verdict vp_no_shutdown(const Statement &s) { return kept(add(VoiceOp::vp_status, s, 1)); }
    Verdict gw_security_password(const Statement &s);
    Verdict accounting_method(const Statement &s);
    Verdict vc_codec(const Statement &s);
    Verdict vc_setup_timeout(const Statement &s);
    Verdict vc_call_start(const Statement &s);
    Verdict vc_media_flow(const Statement &s) { return kept(add(VoiceOp::vc_media_flow, s, kw(s.w, 1, "flow-around") ? 1 : 2)); }
    Verdict vc_no_codec(const Statement &s);
    /* Settings the model has no place for, named by their keywords: the H.323 gateway's media
     * inactivity timer, the voice service's trusted address list. */
    Verdict gw_timer(const Statement &s) { return bad(s, text::kNotModelled, 2); }
    Verdict svc_trusted_list(const Statement &s) { return bad(s, text::kNotModelled, 4); }
    /* voice service */
    Verdict svc_allow_connections(const Statement &s);
    Verdict svc_h323(const Statement &s) { return kept(add(VoiceOp::svc_h323, s)); }
    Verdict svc_sip(const Statement &s) { return kept(add(VoiceOp::svc_sip, s)); }
    Verdict svc_redirect(const Statement &s) { return kept(add(VoiceOp::svc_redirect, s)); }
    Verdict h323_call_idle(const Statement &s);
    Verdict h323_transport(const Statement &s);
    Verdict h323_ras(const Statement &s);
    Verdict h323_ras_ttl(const Statement &s);
    Verdict sip_bind(const Statement &s);
    Verdict srst_registrar_server(const Statement &s);
    /* voice register pools */
    Verdict pool_id(const Statement &s);
    Verdict pool_proxy(const Statement &s);
    Verdict pool_voice_class(const Statement &s);
    Verdict pool_preference(const Statement &s);
    Verdict pool_application(const Statement &s);
    Verdict pool_max_registrations(const Statement &s);
    Verdict pool_translation(const Statement &s);
    Verdict pool_alias(const Statement &s);
    Verdict pool_cor(const Statement &s);
    Verdict pool_number(const Statement &s);
    /* the gatekeeper */
    Verdict gk_zone(const Statement &s);
    Verdict gk_cluster(const Statement &s);
    Verdict gk_zone_prefix(const Statement &s);
    Verdict gk_tech_prefix(const Statement &s);
    Verdict gk_static_alias(const Statement &s);
    Verdict gk_endpoint(const Statement &s);
    Verdict gk_resource_low(const Statement &s) { return kept(add(VoiceOp::gk_resource_low, s)); }
    Verdict gk_bandwidth(const Statement &s);
    Verdict gk_password_group(const Statement &s);
    Verdict gk_zone_group(const Statement &s);
    Verdict gk_security(const Statement &s);
    Verdict gk_load_balance(const Statement &s);
    Verdict gk_shutdown(const Statement &s) {
        add(VoiceOp::gk_status, s, 0).quiet = s.w.size() == 1;
        return {};
    }
    Verdict gk_no_shutdown(const Statement &s) { return kept(add(VoiceOp::gk_status, s, 1)); }
    Verdict gk_no_zone(const Statement &s);
    Verdict gk_no_zone_prefix(const Statement &s);
    static void zone_options(const Statement &s, std::size_t from, VoiceZoneOptions &o);
    /* MGCP */
    Verdict mgcp_call_agent(const Statement &s);
    Verdict mgcp_restart_delay(const Statement &s);
    Verdict mgcp_package(const Statement &s);
    Verdict mgcp_default_package(const Statement &s);
    Verdict mgcp_bind(const Statement &s);
    Verdict mgcp_codec(const Statement &s);
    Verdict mgcp_request_timeout(const Statement &s);
    Verdict profile_call_agent(const Statement &s);
    Verdict profile_timeout(const Statement &s);
    /* SIP user agent */
    Verdict sip_registrar(const Statement &s);
    Verdict sip_retries(const Statement &s);
    Verdict sip_request_timeout(const Statement &s);
    Verdict sip_timer(const Statement &s);
    Verdict sip_server(const Statement &s);
    /* call admission control */
    Verdict call_spike(const Statement &s);
    Verdict fallback_active(const Statement &s) { return kept(add(VoiceOp::fallback_active, s)); }
    Verdict fallback_monitor(const Statement &s) { return kept(add(VoiceOp::fallback_monitor, s)); }
    Verdict fallback_priority_queue(const Statement &s) { return kept(add(VoiceOp::fallback_priority_queue, s)); }
    Verdict fallback_probe_value(const Statement &s);
    Verdict fallback_probe_timeout(const Statement &s);
    Verdict fallback_weight(const Statement &s);
    Verdict fallback_threshold(const Statement &s);
    Verdict fallback_other(const Statement &s) {
        add(VoiceOp::fallback_line, s);
        return text::kNotTaken;
    }
    Verdict cac_poll_interval(const Statement &s);
    Verdict cac_threshold(const Statement &s);
    Verdict treatment_on(const Statement &s) { return kept(add(VoiceOp::treatment_on, s)); }
    Verdict treatment_cause(const Statement &s);
    Verdict treatment_reject(const Statement &s);
    Verdict treatment_action(const Statement &s);
    Verdict treatment_other(const Statement &s) { return bad(s, "bad call treatment", 3, VoiceOp::cac_line); }
    /* interface "h323-gateway voip ..." lines */
    Verdict if_interface(const Statement &s) { return kept(add(VoiceOp::if_gw_interface, s, s.src->interface)); }
    Verdict if_h323_id(const Statement &s);
    Verdict if_tech_prefix(const Statement &s);
    Verdict if_source(const Statement &s);
    Verdict if_gatekeeper(const Statement &s);

private:
    const std::vector<KeptLine> &lines_;
    VoiceIr ir_;
    bool codec_class_ = false;     /* the voice class being read is a codec class */
    bool register_global_ = false; /* the registration block being read is "voice register global" */
    int32_t register_dn_ = -1;     /* the DN whose block is being read ("voice register dn N"), else -1 */
    /* "voice register dn N" / "number P": N to P and the line */
    struct DnNumber {
        std::string pattern;
        int32_t line = 0;
        int32_t line_index = -1; /* into the voice lines */
        bool used = false;
    };
    std::unordered_map<int32_t, DnNumber> dn_numbers_;
    /* pool rules "number TAG dn N": the statement's index and N */
    std::vector<std::pair<std::size_t, int32_t>> pool_dns_;
    std::unordered_map<int32_t, std::string> dial_peers_; /* the dial peers made so far: number, type */
    std::unordered_set<std::string> voice_classes_;       /* the voice classes made so far: "TYPE N" */
    std::unordered_set<std::string> gk_entries_;          /* the gatekeeper's zones and zone prefixes so far */
    /* What the record of the block being read keeps when a line of it has no place in the model
     * ("dial peer 101 is kept without it"); empty outside a block. */
    std::string holder_;
    Statement sub_;       /* the block's first-level line above the line being read */
    bool nested_ = false; /* the line sits under sub_ */
};

/* ---- the tables ------------------------------------------------------------------------------ */

using R = VoiceReader;

constexpr BlockRow kBlockRows[] = {
    {"dial-peer", &R::dial_peer_begin, &R::dial_peer_line},
    {"no dial-peer", &R::no_dial_peer, nullptr},
    {"no voice class", &R::no_voice_class, nullptr},
    {"voice-port", &R::voice_port_begin, &R::voice_port_line},
    {"voice class", &R::voice_class_begin, &R::voice_class_line},
    {"voice service", &R::service_begin, &R::service_line},
    {"voice register", &R::register_begin, &R::pool_line},
    {"gateway", &R::gateway_begin, &R::gateway_line},
    {"gw-accounting", &R::accounting_begin, &R::accounting_line},
    {"ccm-manager", &R::ccm_manager, nullptr},
    {"gatekeeper", &R::gatekeeper_begin, &R::gatekeeper_line},
    {"mgcp profile", &R::mgcp_profile_begin, &R::mgcp_profile_line},
    {"mgcp", &R::mgcp_statement, nullptr},
    {"sip-ua", &R::sip_ua_begin, &R::sip_ua_line},
    {"call", &R::call_statement, nullptr},
};

constexpr LineRow kDialPeerRows[] = {
    {"description", &R::dp_description},
    {"destination-pattern", &R::dp_pattern},
    {"session target", &R::dp_target},
    {"session protocol", &R::dp_protocol},
    {"port", &R::dp_port},
    {"codec", &R::dp_codec},
    {"voice-class", &R::dp_voice_class},
    {"preference", &R::dp_preference},
    {"max-conn", &R::dp_max_conn},
    {"vad", &R::dp_vad},
    {"no vad", &R::dp_no_vad},
    {"incoming called-number", &R::dp_called_number},
    {"prefix", &R::dp_prefix},
    {"application", &R::dp_application},
    {"service", &R::dp_application},
    {"translation-profile", &R::dp_translation},
    {"translate-outgoing", &R::dp_translation},
    {"playout-delay", &R::dp_playout_delay},
    {"redirect ip2ip", &R::dp_redirect},
    {"media flow-around", &R::dp_media_flow},
    {"media flow-through", &R::dp_media_flow},
    {"no description", &R::dp_clear},
    {"no destination-pattern", &R::dp_clear},
    {"no session target", &R::dp_clear},
    {"no session protocol", &R::dp_clear},
    {"no port", &R::dp_clear},
    {"no codec", &R::dp_clear},
    {"no voice-class", &R::dp_clear},
    {"no preference", &R::dp_clear},
    {"no max-conn", &R::dp_clear},
    {"no incoming called-number", &R::dp_clear},
    {"no prefix", &R::dp_clear},
    {"no application", &R::dp_clear},
    {"no service", &R::dp_clear},
    {"no translation-profile", &R::dp_clear},
    {"no translate-outgoing", &R::dp_clear},
    {"no playout-delay", &R::dp_clear},
    {"no redirect ip2ip", &R::dp_clear},
    {"no media", &R::dp_clear},
};

constexpr LineRow kVoicePortRows[] = {{"shutdown", &R::vp_shutdown}, {"no shutdown", &R::vp_no_shutdown}};
constexpr LineRow kGatewayRows[] = {{"security password", &R::gw_security_password}, {"timer receive-rtp", &R::gw_timer}};
constexpr LineRow kAccountingRows[] = {{"method", &R::accounting_method}};
constexpr LineRow kCodecClassRows[] = {{"codec preference", &R::vc_codec}, {"no codec preference", &R::vc_no_codec}};
constexpr LineRow kH323ClassRows[] = {
    {"h225 timeout setup", &R::vc_setup_timeout},
    {"call start", &R::vc_call_start},
    {"media flow-around", &R::vc_media_flow},
    {"media flow-through", &R::vc_media_flow},
};

/* "voice service ...": the first-level lines, then the lines under its "h323" and "sip" */
constexpr LineRow kServiceRows[] = {
    {"allow-connections", &R::svc_allow_connections},
    {"h323", &R::svc_h323},
    {"sip", &R::svc_sip},
    {"redirect ip2ip", &R::svc_redirect},
    {"ip address trusted", &R::svc_trusted_list},
};
constexpr LineRow kServiceH323Rows[] = {
    {"h225 timeout tcp call-idle", &R::h323_call_idle},
    {"session transport", &R::h323_transport},
    {"ras timeout", &R::h323_ras},
    {"ras retry", &R::h323_ras},
    {"ras rrq ttl", &R::h323_ras_ttl},
};
constexpr LineRow kServiceSipRows[] = {
    {"bind * source-interface", &R::sip_bind},
    {"registrar server", &R::srst_registrar_server},
};

constexpr LineRow kPoolRows[] = {
    {"id", &R::pool_id},
    {"proxy", &R::pool_proxy},
    {"voice-class", &R::pool_voice_class},
    {"preference", &R::pool_preference},
    {"application", &R::pool_application},
    {"max-registrations", &R::pool_max_registrations},
    {"translate-outgoing", &R::pool_translation},
    {"alias", &R::pool_alias},
    {"cor", &R::pool_cor},
    {"number", &R::pool_number},
};

constexpr LineRow kGatekeeperRows[] = {
    {"zone local", &R::gk_zone},
    {"zone remote", &R::gk_zone},
    {"zone cluster", &R::gk_cluster},
    {"zone prefix", &R::gk_zone_prefix},
    {"gw-type-prefix", &R::gk_tech_prefix},
    {"alias static", &R::gk_static_alias},
    {"endpoint max-calls", &R::gk_endpoint},
    {"lrq reject-resource-low", &R::gk_resource_low},
    {"bandwidth", &R::gk_bandwidth},
    {"security password-group", &R::gk_password_group},
    {"security remote-zone", &R::gk_zone_group},
    {"security", &R::gk_security},
    {"load-balance", &R::gk_load_balance},
    {"shutdown", &R::gk_shutdown},
    {"no shutdown", &R::gk_no_shutdown},
    {"no zone local", &R::gk_no_zone},
    {"no zone remote", &R::gk_no_zone},
    {"no zone prefix", &R::gk_no_zone_prefix},
};

/* top-level "mgcp ..." statements other than "mgcp" alone and "mgcp profile" */
constexpr LineRow kMgcpRows[] = {
    {"mgcp call-agent", &R::mgcp_call_agent},           {"mgcp restart-delay", &R::mgcp_restart_delay},
    {"mgcp package-capability", &R::mgcp_package},      {"mgcp default-package", &R::mgcp_default_package},
    {"mgcp bind * source-interface", &R::mgcp_bind},    {"mgcp codec", &R::mgcp_codec},
    {"mgcp request timeout", &R::mgcp_request_timeout},
};
constexpr LineRow kMgcpProfileRows[] = {{"call-agent", &R::profile_call_agent}, {"timeout", &R::profile_timeout}};

constexpr LineRow kSipUaRows[] = {
    {"registrar", &R::sip_registrar},
    {"retry register", &R::sip_retries},
    {"timers register", &R::sip_request_timeout},
    {"timers", &R::sip_timer},
    {"retry", &R::sip_timer},
    {"sip-server", &R::sip_server},
    {"bind * source-interface", &R::sip_bind},
};

constexpr LineRow kCallRows[] = {
    {"call spike", &R::call_spike},
    {"call fallback active", &R::fallback_active},
    {"call fallback monitor", &R::fallback_monitor},
    {"call fallback jitter-probe priority-queue", &R::fallback_priority_queue},
    {"call fallback jitter-probe num-packets", &R::fallback_probe_value},
    {"call fallback jitter-probe precedence", &R::fallback_probe_value},
    {"call fallback probe-timeout", &R::fallback_probe_timeout},
    {"call fallback instantaneous-value-weight", &R::fallback_weight},
    {"call fallback threshold", &R::fallback_threshold},
    {"call fallback", &R::fallback_other},
    {"call threshold poll-interval", &R::cac_poll_interval},
    {"call threshold", &R::cac_threshold},
    {"call treatment on", &R::treatment_on},
    {"call treatment cause-code", &R::treatment_cause},
    {"call treatment isdn-reject", &R::treatment_reject},
    {"call treatment action", &R::treatment_action},
    {"call treatment", &R::treatment_other},
};

constexpr LineRow kInterfaceRows[] = {
    {"h323-gateway voip interface", &R::if_interface},     {"h323-gateway voip h323-id", &R::if_h323_id},
    {"h323-gateway voip tech-prefix", &R::if_tech_prefix}, {"h323-gateway voip bind srcaddr", &R::if_source},
    {"h323-gateway voip id", &R::if_gatekeeper},
};

const std::span<const BlockRow> VoiceReader::kBlocks = kBlockRows;
const std::span<const LineRow> VoiceReader::kDialPeer = kDialPeerRows, VoiceReader::kVoicePort = kVoicePortRows,
                               VoiceReader::kGateway = kGatewayRows, VoiceReader::kAccounting = kAccountingRows,
                               VoiceReader::kCodecClass = kCodecClassRows, VoiceReader::kH323Class = kH323ClassRows,
                               VoiceReader::kService = kServiceRows, VoiceReader::kServiceH323 = kServiceH323Rows,
                               VoiceReader::kServiceSip = kServiceSipRows, VoiceReader::kPool = kPoolRows,
                               VoiceReader::kGatekeeper = kGatekeeperRows, VoiceReader::kMgcp = kMgcpRows,
                               VoiceReader::kMgcpProfile = kMgcpProfileRows, VoiceReader::kSipUa = kSipUaRows,
                               VoiceReader::kCall = kCallRows, VoiceReader::kInterface = kInterfaceRows;

/* ---- blocks ---------------------------------------------------------------------------------- */

VoiceIr VoiceReader::run() {
    const Statement none;
    int32_t head_indent = -1, sub_indent = -1;
    bool in_block = false;
    Handler line_handler = nullptr;
    for (const KeptLine &line : lines_) {
        Statement s;
        s.src = &line;
        text::split_words(line.text, s.w);
        if (s.w.empty()) continue;
        const ledger::Statement reading(line.line);
        if (!line.interface.empty()) {
            report(s, interface_line(s));
            continue;
        }
        if (head_indent < 0 || line.indent <= head_indent) {
            head_indent = line.indent;
            sub_ = none;
            sub_indent = -1;
            line_handler = nullptr;
            holder_.clear();
            std::size_t matched = 0;
            if (const BlockRow *b = text::find_row(kBlocks, s.w, matched, kRule)) {
                const Verdict v = (this->*b->header)(s);
                report(s, v);
                in_block = v.read();
                line_handler = b->line;
            }
            if (line_handler == nullptr) in_block = false;
            continue;
        }
        nested_ = sub_.src != nullptr && line.indent > sub_indent;
        if (!nested_) {
            sub_ = s;
            sub_indent = line.indent;
        }
        if (in_block) report(s, (this->*line_handler)(s));
    }
    pool_dns_resolve();
    return std::move(ir_);
}

/* ---- dial peers ------------------------------------------------------------------------------ */

Verdict VoiceReader::dial_peer_begin(const Statement &s) {
    int32_t n = 0;
    if (!kw(s.w, 1, "voice")) return text::kNotTaken;
    if (!number(word(s.w, 2), 1, INT32_MAX, n)) return bad(s, "bad dial-peer number");
    /* A dial peer keeps the type it was made with: its number named with another type is
     * refused, and the lines under it change nothing. */
    const auto known = dial_peers_.find(n);
    if (known != dial_peers_.end() && !word(s.w, 3).empty() && !known->second.empty() &&
        !text::iequals(known->second, word(s.w, 3)))
        return reported(s,
                        "not read: dial peer " + std::to_string(n) + " is a " + peer_kind(known->second) +
                            " dial peer, and the device takes its number with that type only: it is kept as it is",
                        4);
    VoiceStatement &st = add(VoiceOp::dial_peer, s, n);
    st.text.assign(word(s.w, 3));
    if (known == dial_peers_.end() || known->second.empty()) dial_peers_[n] = st.text;
    /* Voice activity detection is on by default for VoIP dial peers. */
    st.number2 = kw(s.w, 3, "voip") ? 1 : 0;
    holder_ = "dial peer " + std::to_string(n) + " is kept without it";
    return {};
}

/* "no dial-peer voice N [voip|pots|...]": the dial peer an earlier statement made, removed. One
 * the device does not have (or has of another type) removes nothing: reported, the statement
 * named with its type. */
Verdict VoiceReader::no_dial_peer(const Statement &s) {
    int32_t n = 0;
    if (!kw(s.w, 2, "voice")) return text::kNotTaken;
    if (!number(word(s.w, 3), 1, INT32_MAX, n)) return bad(s, "bad dial-peer number", 3);
    const auto found = dial_peers_.find(n);
    const std::string_view type = word(s.w, 4);
    const std::size_t named = type.empty() ? 4 : 5;
    if (found == dial_peers_.end())
        return reported(s, "removes nothing: the device has no dial peer " + std::to_string(n), named);
    if (!type.empty() && !found->second.empty() && !text::iequals(found->second, type))
        return reported(s,
                        "removes nothing: the device has no " + peer_kind(type) + " dial peer " + std::to_string(n) +
                            " (dial peer " + std::to_string(n) + " is a " + peer_kind(found->second) + " dial peer)",
                        named);
    add(VoiceOp::dial_peer_removal, s, n);
    dial_peers_.erase(found);
    return s.w.size() > 5 ? Verdict(kWordsNotRead, 5).named(5) : Verdict();
}

/* "no SETTING ..." under a dial peer: the setting goes back to what a dial peer starts with. */
Verdict VoiceReader::dp_clear(const Statement &s) {
    const std::size_t keywords = kw(s.w, 1, "session") || kw(s.w, 1, "incoming") || kw(s.w, 1, "redirect") ? 2 : 1;
    std::string setting(word(s.w, 1));
    if (keywords == 2) setting.append(" ").append(word(s.w, 2));
    VoiceStatement &st = add(VoiceOp::dp_clear, s, setting);
    st.text2 = word(s.w, 1 + keywords);
    return {};
}

Verdict VoiceReader::dp_description(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_description, s, text::unquote(s.rest(1))));
}

Verdict VoiceReader::dp_pattern(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_pattern, s, word(s.w, 1)));
}

Verdict VoiceReader::dp_target(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_target, s, word(s.w, 2)));
}

Verdict VoiceReader::dp_protocol(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_protocol, s, word(s.w, 2)));
}

Verdict VoiceReader::dp_port(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_target, s, word(s.w, 1)));
}

Verdict VoiceReader::dp_codec(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing value");
    int32_t bytes = 0;
    if (kw(s.w, 2, "bytes") && !number(word(s.w, 3), 1, INT32_MAX, bytes)) return bad(s, "bad payload size", 1);
    add(VoiceOp::dp_codec, s, word(s.w, 1)).number = bytes;
    return {};
}

/* "voice-class TYPE TAG": a voice class the dial peer uses. The "voice-class sip ..." settings
 * ("voice-class sip bind control ...", "options-keepalive") name no class: not read. */
Verdict VoiceReader::dp_voice_class(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing voice class");
    if (s.w.size() > 3) return not_read(s);
    add(VoiceOp::dp_voice_class, s, word(s.w, 1)).text2 = word(s.w, 2);

    return {};
}

Verdict VoiceReader::dp_preference(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 1), 0, 10, n)) return bad(s, "bad preference", 1);
    return kept(add(VoiceOp::dp_preference, s, n));
}

Verdict VoiceReader::dp_max_conn(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 1), 1, INT32_MAX, n)) return bad(s, "bad connection count", 1);
    return kept(add(VoiceOp::dp_max_conn, s, n));
}

Verdict VoiceReader::dp_called_number(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_called_number, s, word(s.w, 2)));
}

Verdict VoiceReader::dp_prefix(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_prefix, s, word(s.w, 1)));
}

Verdict VoiceReader::dp_application(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing value");
    return kept(add(VoiceOp::dp_application, s, word(s.w, 1)));
}

/* "translation-profile incoming NAME", "translate-outgoing called RULE": the rule is kept by its
 * number when it has one */
Verdict VoiceReader::dp_translation(const Statement &s) {
    const bool profile = kw(s.w, 0, "translation-profile");
    if (word(s.w, 1).empty()) return bad(s, profile ? "missing direction and profile name" : "missing number and rule");
    if (word(s.w, 2).empty()) return bad(s, profile ? "missing profile name" : "missing rule");
    VoiceStatement &st = add(VoiceOp::dp_translation, s, word(s.w, 2));
    /* which translation it is: a later one of the same kind and direction replaces it */
    st.text2 = std::string(word(s.w, 0)) + " " + std::string(word(s.w, 1));
    int32_t rule = 0;
    if (number(word(s.w, 2), 0, INT32_MAX, rule)) st.value = rule;
    return {};
}

Verdict VoiceReader::dp_playout_delay(const Statement &s) {
    int32_t n = 0;
    if (kw(s.w, 1, "maximum") && number(word(s.w, 2), 0, INT32_MAX, n)) add(VoiceOp::dp_jitter_max, s, n);
    else if (kw(s.w, 1, "nominal") && number(word(s.w, 2), 0, INT32_MAX, n)) add(VoiceOp::dp_jitter_nominal, s, n);
    else if (kw(s.w, 1, "minimum") && (kw(s.w, 2, "default") || kw(s.w, 2, "low") || kw(s.w, 2, "high")))
        add(VoiceOp::dp_jitter_min, s, kw(s.w, 2, "default") ? 0 : kw(s.w, 2, "low") ? 1 : 2);
    else if (kw(s.w, 1, "mode") && (kw(s.w, 2, "adaptive") || kw(s.w, 2, "fixed") || kw(s.w, 2, "passthrough")))
        add(VoiceOp::dp_jitter_mode, s, kw(s.w, 2, "adaptive") ? "Adaptive" : kw(s.w, 2, "fixed") ? "Fixed" : "Passthrough");
    else /* the buffer exists once the statement is seen, even when its value is bad */
        return bad(s, "bad playout delay", 2, VoiceOp::dp_jitter);
    return {};
}

/* ---- voice ports ----------------------------------------------------------------------------- */

Verdict VoiceReader::voice_port_begin(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing port", 1);
    /* "slot/subunit/port" is an analog port, "slot/port:group" a channel group of a digital trunk. */
    add(VoiceOp::voice_port, s, word(s.w, 1)).text2 = word(s.w, 1).find(':') != std::string_view::npos ? "digital" : "analog";
    holder_ = "voice port " + std::string(word(s.w, 1)) + " is kept without it";
    return {};
}

/* ---- the H.323 gateway ------------------------------------------------------------------------- */

Verdict VoiceReader::gateway_begin(const Statement &s) {
    if (s.w.size() != 1) return text::kNotTaken;
    holder_ = "the H.323 gateway is kept without it";
    return kept(add(VoiceOp::gateway, s));
}

/* "security password PASSWORD level all|endpt|per-call": the password goes only into the
 * record's password cell, never into a message. */
Verdict VoiceReader::gw_security_password(const Statement &s) {
    int32_t level = kw(s.w, 4, "all") ? 1 : kw(s.w, 4, "endpt") ? 2 : kw(s.w, 4, "per-call") ? 3 : -1;
    if (word(s.w, 2).empty() || !kw(s.w, 3, "level") || level < 0) return bad(s, "expected PASSWORD level all|endpt|per-call");
    add(VoiceOp::gw_security_password, s, word(s.w, 2)).number = level;
    return {};
}

/* "gw-accounting aaa|h323|syslog" with "method LIST" lines under it */
Verdict VoiceReader::accounting_begin(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing method", 1);
    holder_ = "the gateway accounting is kept without it";
    return kept(add(VoiceOp::gw_accounting, s, word(s.w, 1)));
}

Verdict VoiceReader::accounting_method(const Statement &s) {
    if (word(s.w, 1).empty()) return text::kNotTaken; /* reported by the line accounting */
    return kept(add(VoiceOp::gw_accounting_list, s, word(s.w, 1)));
}

/* ---- voice classes ----------------------------------------------------------------------------- */

Verdict VoiceReader::voice_class_begin(const Statement &s) {
    if (!kw(s.w, 2, "codec") && !kw(s.w, 2, "h323")) return text::kNotTaken;
    int32_t n = 0;
    if (!number(word(s.w, 3), 1, INT32_MAX, n)) return bad(s, "bad voice class number", 3);
    codec_class_ = kw(s.w, 2, "codec");
    add(VoiceOp::voice_class, s, n).text.assign(word(s.w, 2));
    const std::string name = "voice class " + std::string(word(s.w, 2)) + " " + std::to_string(n);
    voice_classes_.insert(name);
    holder_ = name + " is kept without it";
    return {};
}

/* "no voice class codec|h323 N": the class an earlier statement made, removed; one the device
 * does not have removes nothing. */
Verdict VoiceReader::no_voice_class(const Statement &s) {
    if (!kw(s.w, 3, "codec") && !kw(s.w, 3, "h323")) return text::kNotTaken;
    int32_t n = 0;
    if (!number(word(s.w, 4), 1, INT32_MAX, n)) return bad(s, "bad voice class number", 4);
    const std::string name = "voice class " + std::string(word(s.w, 3)) + " " + std::to_string(n);
    if (voice_classes_.erase(name) == 0) return reported(s, "removes nothing: the device has no " + name, 5);
    add(VoiceOp::voice_class_removal, s, n).text.assign(word(s.w, 3));
    return s.w.size() > 5 ? Verdict(kWordsNotRead, 5).named(5) : Verdict();
}

/* "no codec preference N": the class's codec of that preference removed. */
Verdict VoiceReader::vc_no_codec(const Statement &s) {
    int32_t preference = 0;
    if (!number(word(s.w, 3), 1, INT32_MAX, preference)) return bad(s, "expected preference", 3);
    return kept(add(VoiceOp::vc_codec_removal, s, preference));
}

Verdict VoiceReader::vc_codec(const Statement &s) {
    int32_t preference = 0, bytes = 0;
    if (!number(word(s.w, 2), 1, INT32_MAX, preference) || word(s.w, 3).empty() ||
        (kw(s.w, 4, "bytes") && !number(word(s.w, 5), 1, INT32_MAX, bytes))) {
        return bad(s, "expected preference and codec");
    }
    VoiceStatement &st = add(VoiceOp::vc_codec, s, word(s.w, 3));
    st.number = preference;
    st.number2 = bytes;
    return {};
}

Verdict VoiceReader::vc_setup_timeout(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 3), 1, INT32_MAX, n)) return bad(s, "bad time-out", 3);
    return kept(add(VoiceOp::vc_setup_timeout, s, n));
}

Verdict VoiceReader::vc_call_start(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing mode");
    return kept(add(VoiceOp::vc_call_start, s, word(s.w, 2)));
}

/* ---- the call manager ------------------------------------------------------------------------- */

/* One statement without lines under it. */
Verdict VoiceReader::ccm_manager(const Statement &s) {
    VoiceStatement &st = add(VoiceOp::ccm_manager, s);
    if (kw(s.w, 1, "mgcp")) {
        st.number = 1;
    } else if (kw(s.w, 1, "fallback-mgcp")) {
        st.number = 2;
    } else if (kw(s.w, 1, "redundant-host")) {
        st.number = 3;
        for (std::size_t i = 2; i < s.w.size(); ++i) st.texts.emplace_back(word(s.w, i));
        if (word(s.w, 2).empty()) return "missing host";
    } else if (kw(s.w, 1, "switchback")) {
        if (word(s.w, 2).empty()) return "missing mode";
        st.number = 4;
        st.text.assign(word(s.w, 2));
        if (!word(s.w, 3).empty()) st.text2 = s.rest(3);
    }
    return {};
}

/* ---- voice service voip ---------------------------------------------------------------------- */

Verdict VoiceReader::service_begin(const Statement &) {
    holder_ = "the voice service's other settings are kept";
    return {};
}

/* The first-level lines, and the lines under its "h323" and "sip" lines; the lines under
 * another first-level line stand in a block that is not read. */
Verdict VoiceReader::service_line(const Statement &s) {
    if (!nested_) return read_or_report(kService, s);
    if (kw(sub_.w, 0, "h323")) return read_or_report(kServiceH323, s);
    if (kw(sub_.w, 0, "sip")) return read_or_report(kServiceSip, s);
    return in_unread_block(s);
}

/* "allow-connections h323 to sip": kept the way the IP-to-IP gateway records hold it */
Verdict VoiceReader::svc_allow_connections(const Statement &s) {
    if (word(s.w, 1).empty() || !kw(s.w, 2, "to") || word(s.w, 3).empty()) return bad(s, "expected PROTOCOL to PROTOCOL", 1);
    add(VoiceOp::svc_allow_connections, s, word(s.w, 1)).text2 = word(s.w, 3);

    return {};
}

/* "h225 timeout tcp call-idle never|value N" */
Verdict VoiceReader::h323_call_idle(const Statement &s) {
    int32_t n = 0;
    if (kw(s.w, 4, "never")) add(VoiceOp::h323_call_idle, s, 0);
    else if (kw(s.w, 4, "value") && number(word(s.w, 5), 1, INT32_MAX, n)) add(VoiceOp::h323_call_idle, s, n);
    else return bad(s, "bad idle time-out", 4);
    return {};
}

/* "session transport tcp|udp [calls-per-connection N]": each part read on its own */
Verdict VoiceReader::h323_transport(const Statement &s) {
    VoiceStatement &st = add(VoiceOp::h323_transport, s);
    int32_t n = 0;
    Verdict v;
    if (kw(s.w, 2, "tcp") || kw(s.w, 2, "udp")) st.value = kw(s.w, 2, "tcp") ? 1 : 2;
    else v = "bad transport";
    if (kw(s.w, 3, "calls-per-connection") && !number(word(s.w, 4), 1, INT32_MAX, n)) {
        report(s, v); /* both parts are bad */
        return "bad call count";
    }
    if (kw(s.w, 3, "calls-per-connection")) st.value2 = n;
    return v;
}

/* "ras timeout|retry MESSAGE N" */
Verdict VoiceReader::h323_ras(const Statement &s) {
    int32_t n = 0;
    if (word(s.w, 2).empty() || !number(word(s.w, 3), 1, INT32_MAX, n)) return bad(s, "bad RAS value");
    VoiceStatement &st = add(VoiceOp::h323_ras, s, word(s.w, 2));
    st.number = n;
    st.number2 = kw(s.w, 1, "retry") ? 1 : 0;
    return {};
}

/* "ras rrq ttl N [margin M]" */
Verdict VoiceReader::h323_ras_ttl(const Statement &s) {
    VoiceStatement &st = add(VoiceOp::h323_ras_ttl, s);
    int32_t n = 0;
    const bool ttl = number(word(s.w, 3), 1, INT32_MAX, n);
    if (ttl) st.value = n;
    if (kw(s.w, 4, "margin") && number(word(s.w, 5), 1, INT32_MAX, n)) st.value2 = n;
    return ttl ? Verdict() : Verdict("bad time-to-live");
}

/* "bind all|control|media source-interface NAME" */
Verdict VoiceReader::sip_bind(const Statement &s) {
    if ((!kw(s.w, 1, "all") && !kw(s.w, 1, "control") && !kw(s.w, 1, "media")) || word(s.w, 3).empty())
        return bad(s, "bad binding");
    add(VoiceOp::sip_bind, s, intf_name_at(s.w, 3)).number = kw(s.w, 1, "all")       ? RTR_VOIP_BIND_ALL
                                                             : kw(s.w, 1, "control") ? RTR_VOIP_BIND_CONTROL
                                                                                     : RTR_VOIP_BIND_MEDIA;
    const std::size_t end = 3 + intf_name_words(s.w, 3);
    return s.w.size() > end ? Verdict(kWordsNotRead, end).named(end) : Verdict();
}

/* "registrar server [expires max N min M]" */
Verdict VoiceReader::srst_registrar_server(const Statement &s) {
    VoiceStatement &st = add(VoiceOp::srst_registrar_server, s);
    int32_t n = 0;
    for (std::size_t i = 2; i + 1 < s.w.size(); ++i) {
        if (kw(s.w, i, "max") && number(word(s.w, i + 1), 1, INT32_MAX, n)) st.value = n;
        else if (kw(s.w, i, "min") && number(word(s.w, i + 1), 1, INT32_MAX, n)) st.value2 = n;
    }
    return {};
}

/* ---- voice register -------------------------------------------------------------------------- */

/* "voice register global" (no lines read under it), "voice register pool N" or "voice
 * register dn N" (its number only) */
Verdict VoiceReader::register_begin(const Statement &s) {
    register_global_ = kw(s.w, 2, "global");
    register_dn_ = -1;
    if (register_global_) {
        add(VoiceOp::register_global, s);
        return {};
    }
    if (kw(s.w, 2, "dn")) {
        int32_t n = 0;
        if (!number(word(s.w, 3), 1, INT32_MAX, n) || s.w.size() > 4) return bad(s, "bad DN number", 3);
        register_dn_ = n;
        return {};
    }
    if (!kw(s.w, 2, "pool")) return text::kNotTaken;
    int32_t n = 0;
    if (!number(word(s.w, 3), 1, INT32_MAX, n)) return bad(s, "bad pool number", 3);
    holder_ = "voice register pool " + std::to_string(n) + " is kept without it";
    return kept(add(VoiceOp::register_pool, s, n));
}

/* "id network|ip A mask M", "id mac M" */
Verdict VoiceReader::pool_id(const Statement &s) {
    if ((kw(s.w, 1, "network") || kw(s.w, 1, "ip")) && kw(s.w, 3, "mask") && !word(s.w, 4).empty())
        add(VoiceOp::pool_id_network, s, word(s.w, 2)).text2 = word(s.w, 4);
    else if (kw(s.w, 1, "mac") && !word(s.w, 2).empty()) add(VoiceOp::pool_id_mac, s, word(s.w, 2));
    else return bad(s, "bad identification", 1);
    return {};
}

/* "proxy HOST [preference N] [monitor probe icmp-ping|rtr [ALTERNATE]]": the probe watches the
 * proxy and, when it fails, the pool registers with the alternate address. */
Verdict VoiceReader::pool_proxy(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing proxy", 1);
    VoiceStatement &st = add(VoiceOp::pool_proxy, s, word(s.w, 1));
    int32_t n = 0;
    uint32_t alternate = 0;
    for (std::size_t i = 2; i < s.w.size(); ++i) {
        if (kw(s.w, i, "preference") && number(word(s.w, i + 1), 0, INT32_MAX, n)) st.value = n;
        else if (kw(s.w, i, "icmp-ping") || kw(s.w, i, "rtr")) {
            st.value2 = kw(s.w, i, "icmp-ping") ? 1 : 2;
            if (parse_ipv4(word(s.w, i + 1), alternate)) st.text2 = word(s.w, ++i);
        }
    }
    return {};
}

Verdict VoiceReader::pool_voice_class(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing voice class");
    add(VoiceOp::pool_voice_class, s, word(s.w, 1)).text2 = s.rest(2);

    return {};
}

Verdict VoiceReader::pool_preference(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 1), 0, INT32_MAX, n)) return bad(s, "bad preference", 1);
    return kept(add(VoiceOp::pool_preference, s, n));
}

Verdict VoiceReader::pool_application(const Statement &s) {
    if (word(s.w, 1).empty()) return text::kNotTaken; /* reported by the line accounting */
    return kept(add(VoiceOp::pool_application, s, word(s.w, 1)));
}

Verdict VoiceReader::pool_max_registrations(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 1), 0, INT32_MAX, n)) return bad(s, "bad registration count", 1);
    return kept(add(VoiceOp::pool_max_registrations, s, n));
}

/* "translate-outgoing called|calling TAG" */
Verdict VoiceReader::pool_translation(const Statement &s) {
    if ((!kw(s.w, 1, "called") && !kw(s.w, 1, "calling")) || word(s.w, 2).empty()) return bad(s, "bad translation", 1);
    add(VoiceOp::pool_translation, s, word(s.w, 2)).number = kw(s.w, 1, "called") ? 1 : 0;
    return {};
}

/* "alias TAG PATTERN to TARGET [preference N]" */
Verdict VoiceReader::pool_alias(const Statement &s) {
    int32_t tag = 0, n = 0;
    if (!number(word(s.w, 1), 0, INT32_MAX, tag) || word(s.w, 2).empty() || !kw(s.w, 3, "to") || word(s.w, 4).empty())
        return bad(s, "expected TAG PATTERN to TARGET", 1);
    VoiceStatement &st = add(VoiceOp::pool_alias, s, word(s.w, 2));
    st.number = tag;
    st.text2 = word(s.w, 4);
    if (kw(s.w, 5, "preference") && number(word(s.w, 6), 0, INT32_MAX, n)) st.value = n;
    return {};
}

/* "cor incoming|outgoing LIST [N] [default | START - END]" */
Verdict VoiceReader::pool_cor(const Statement &s) {
    if ((!kw(s.w, 1, "incoming") && !kw(s.w, 1, "outgoing")) || word(s.w, 2).empty())
        return bad(s, "bad class of restriction", 1);
    VoicePoolCor c;
    c.direction = kw(s.w, 1, "incoming") ? 0 : 1;
    c.list = word(s.w, 2);
    std::size_t i = 3;
    int32_t n = 0;
    if (number(word(s.w, i), 0, INT32_MAX, n)) {
        c.list_number = n;
        ++i;
    }
    if (kw(s.w, i, "default")) {
        c.is_default = true;
    } else if (!word(s.w, i).empty()) {
        c.start = std::string(word(s.w, i));
        if (kw(s.w, i + 1, "-") && !word(s.w, i + 2).empty()) c.end = std::string(word(s.w, i + 2));
    }
    add(VoiceOp::pool_cor, s).detail = std::move(c);

    return {};
}

/* "number TAG PATTERN [preference N] [huntstop]" or "number TAG dn N ...": a register-message
 * handling rule; with "dn N" its pattern is DN N's number (pool_dns_resolve). */
Verdict VoiceReader::pool_number(const Statement &s) {
    int32_t dn = 0;
    const bool by_dn = kw(s.w, 2, "dn");
    if (word(s.w, 1).empty() || word(s.w, 2).empty() || (by_dn && !number(word(s.w, 3), 1, INT32_MAX, dn)))
        return bad(s, by_dn ? "expected TAG dn N" : "expected TAG PATTERN", 1);
    VoiceStatement &st = add(VoiceOp::pool_number, s, word(s.w, 1));
    if (by_dn) pool_dns_.emplace_back(ir_.statements.size() - 1, dn);
    else st.text2 = word(s.w, 2);
    int32_t n = 0;
    for (std::size_t i = by_dn ? 4 : 3; i < s.w.size(); ++i) {
        if (kw(s.w, i, "preference") && number(word(s.w, i + 1), 0, INT32_MAX, n)) {
            st.value = n;
            ++i;
        } else if (kw(s.w, i, "huntstop")) {
            st.number = 1;
        } else {
            return Verdict("option not read: the model has no place for it; the rule is kept without it", i).named(1);
        }
    }
    return {};
}

Verdict VoiceReader::dn_line(const Statement &s) {
    if (!kw(s.w, 0, "number")) return not_read(s);
    if (word(s.w, 1).empty() || s.w.size() > 2) return bad(s, "expected number PATTERN", 1);
    /* read when a pool rule takes it; reported as having no place otherwise */
    dn_numbers_[register_dn_] =
        DnNumber{std::string(word(s.w, 1)), s.src->line, static_cast<int32_t>(s.src - lines_.data()), false};
    return {};
}

void VoiceReader::pool_dns_resolve() {
    for (const auto &[index, dn] : pool_dns_) {
        VoiceStatement &st = ir_.statements[index];
        const auto it = dn_numbers_.find(dn);
        if (it == dn_numbers_.end()) {
            /* no pattern to match: no rule */
            st.op = VoiceOp::none;
            const KeptLine &src = lines_[static_cast<std::size_t>(st.line_index)];
            st.problems.push_back({"number", "DN " + std::to_string(dn) + " has no number; no rule made", src.line});
            continue;
        }
        st.text2 = it->second.pattern;
        it->second.used = true;
        ledger::read(it->second.line); /* the DN's number is the rule's pattern */
    }
    for (const auto &[dn, n] : dn_numbers_) {
        if (n.used) continue;
        VoiceStatement &st = ir_.statements.emplace_back();
        st.line_index = n.line_index;
        st.problems.push_back({"number", "a DN's number no pool names: no place in the model", n.line});
    }
}

/* ---- the gatekeeper -------------------------------------------------------------------------- */

Verdict VoiceReader::gatekeeper_begin(const Statement &s) {
    if (s.w.size() != 1) return text::kNotTaken;
    holder_ = "the gatekeeper is kept without it";
    return kept(add(VoiceOp::gatekeeper, s));
}

/* Every line under the gatekeeper is a statement of it, read or not. */
Verdict VoiceReader::gatekeeper_line(const Statement &s) {
    if (!nested_) {
        if (const LineRow *row = row_of(kGatekeeper, s)) return (this->*row->handler)(s);
        return not_read(s, VoiceOp::gk_line);
    }
    /* "element NAME ADDRESS [PORT]" under "zone cluster ..."; the lines under another line
     * stand in a block that is not read */
    if (!kw(sub_.w, 0, "zone") || !kw(sub_.w, 1, "cluster")) return in_unread_block(s, VoiceOp::gk_line);
    if (!kw(s.w, 0, "element")) return not_read(s, VoiceOp::gk_line);
    uint32_t addr = 0;
    int32_t n = 0;
    if (word(s.w, 1).empty() || !parse_ipv4(word(s.w, 2), addr)) return bad(s, "expected NAME ADDRESS", 1, VoiceOp::gk_line);
    VoiceStatement &st = add(VoiceOp::gk_element, s, word(s.w, 1));
    st.address = addr;
    if (number(word(s.w, 3), 1, 65535, n)) st.value = n;
    return {};
}

/* The optional words that zones and clusters share, anywhere from `from` on. */
void VoiceReader::zone_options(const Statement &s, std::size_t from, VoiceZoneOptions &o) {
    int32_t n = 0;
    for (std::size_t i = from; i < s.w.size(); ++i) {
        if (kw(s.w, i, "cost") && number(word(s.w, i + 1), 1, 100, n)) o.cost = n;
        else if (kw(s.w, i, "priority") && number(word(s.w, i + 1), 1, 100, n)) o.priority = n;
        else if (kw(s.w, i, "invia") && !word(s.w, i + 1).empty()) o.inbound = std::string(word(s.w, i + 1));
        else if (kw(s.w, i, "outvia") && !word(s.w, i + 1).empty()) o.outbound = std::string(word(s.w, i + 1));
    }
}

/* "zone local NAME DOMAIN [ADDRESS [PORT]]", "zone remote NAME DOMAIN ADDRESS [PORT] [cost C [priority P]]" */
Verdict VoiceReader::gk_zone(const Statement &s) {
    VoiceGkZone z;
    z.remote = kw(s.w, 1, "remote");
    bool has_addr = parse_ipv4(word(s.w, 4), z.address);
    if (word(s.w, 2).empty() || word(s.w, 3).empty() || (z.remote && !has_addr))
        return bad(s, z.remote ? "expected NAME DOMAIN ADDRESS" : "expected NAME DOMAIN", 2, VoiceOp::gk_line);
    z.name = word(s.w, 2);
    z.domain = word(s.w, 3);
    int32_t n = 0;
    if (has_addr && number(word(s.w, 5), 1, 65535, n)) z.port = n;
    zone_options(s, 4, z.options);
    gk_entries_.insert(std::string(z.remote ? "remote " : "local ") + z.name);
    add(VoiceOp::gk_zone, s).detail = std::move(z);

    return {};
}

/* "no zone local|remote NAME": the zone an earlier statement made, removed; one the gatekeeper
 * does not have removes nothing. */
Verdict VoiceReader::gk_no_zone(const Statement &s) {
    if (word(s.w, 3).empty()) return bad(s, "expected NAME", 3, VoiceOp::gk_line);
    const bool remote = kw(s.w, 2, "remote");
    const std::string key = std::string(remote ? "remote " : "local ") + std::string(word(s.w, 3));
    if (gk_entries_.erase(key) == 0) return reported(s, "removes nothing: the gatekeeper has no " + key + " zone", 4);
    add(VoiceOp::gk_zone_removal, s, word(s.w, 3)).number = remote ? 1 : 0;
    return s.w.size() > 4 ? Verdict(kWordsNotRead, 4).named(4) : Verdict();
}

/* "no zone prefix GK PREFIX": the zone prefix an earlier statement made, removed. */
Verdict VoiceReader::gk_no_zone_prefix(const Statement &s) {
    if (word(s.w, 3).empty() || word(s.w, 4).empty()) return bad(s, "expected GATEKEEPER PREFIX", 3, VoiceOp::gk_line);
    const std::string key = "prefix " + std::string(word(s.w, 3)) + " " + std::string(word(s.w, 4));
    if (gk_entries_.erase(key) == 0) return reported(s, "removes nothing: the gatekeeper has no zone " + key, 5);
    add(VoiceOp::gk_zone_prefix_removal, s, word(s.w, 3)).text2 = word(s.w, 4);
    return s.w.size() > 5 ? Verdict(kWordsNotRead, 5).named(5) : Verdict();
}

/* "zone cluster local NAME ZONE", "zone cluster remote NAME DOMAIN [cost C] [priority P]" */
Verdict VoiceReader::gk_cluster(const Statement &s) {
    if ((!kw(s.w, 2, "local") && !kw(s.w, 2, "remote")) || word(s.w, 3).empty() || word(s.w, 4).empty())
        return bad(s, "expected local|remote NAME ZONE", 2, VoiceOp::gk_line);
    VoiceGkCluster c;
    c.type = kw(s.w, 2, "local") ? 1 : 0;
    c.name = word(s.w, 3);
    c.zone = word(s.w, 4);
    zone_options(s, 5, c.options);
    add(VoiceOp::gk_cluster, s).detail = std::move(c);

    return {};
}

/* "zone prefix GK PREFIX [gw-priority PRI GW...] [seq|blast]" */
Verdict VoiceReader::gk_zone_prefix(const Statement &s) {
    if (word(s.w, 2).empty() || word(s.w, 3).empty()) return bad(s, "expected GATEKEEPER PREFIX", 2, VoiceOp::gk_line);
    VoiceGkZonePrefix zp;
    zp.gatekeeper = word(s.w, 2);
    zp.prefix = word(s.w, 3);
    int32_t n = 0;
    for (std::size_t i = 4; i < s.w.size(); ++i) {
        if (kw(s.w, i, "gw-priority") && number(word(s.w, i + 1), 0, 10, n)) {
            zp.priority = n;
            for (i += 2; i < s.w.size() && !kw(s.w, i, "seq") && !kw(s.w, i, "blast"); ++i)
                zp.gateways.emplace_back(word(s.w, i));
            --i;
        } else if (kw(s.w, i, "seq") || kw(s.w, i, "blast")) {
            zp.mode = kw(s.w, i, "seq") ? "Sequential" : "Blast";
        }
    }
    gk_entries_.insert("prefix " + zp.gatekeeper + " " + zp.prefix);
    add(VoiceOp::gk_zone_prefix, s).detail = std::move(zp);

    return {};
}

/* "gw-type-prefix P [hopoff GK]... [seq|blast] [default-technology] [gw ipaddr A [PORT]]...":
 * read up to a bad gateway address */
Verdict VoiceReader::gk_tech_prefix(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing prefix", 1, VoiceOp::gk_line);
    VoiceStatement &st = add(VoiceOp::gk_tech_prefix, s);
    VoiceGkTechPrefix tp;
    tp.prefix = word(s.w, 1);
    uint32_t addr = 0;
    int32_t n = 0;
    Verdict v;
    for (std::size_t i = 2; i < s.w.size(); ++i) {
        if (kw(s.w, i, "hopoff") && !word(s.w, i + 1).empty()) {
            tp.hopoffs.emplace_back(word(s.w, ++i));
        } else if (kw(s.w, i, "seq") || kw(s.w, i, "blast")) {
            tp.mode = kw(s.w, i, "seq") ? "Sequential" : "Blast";
        } else if (kw(s.w, i, "default-technology")) {
            tp.default_technology = true;
        } else if (kw(s.w, i, "gw") && kw(s.w, i + 1, "ipaddr")) {
            if (!parse_ipv4(word(s.w, i + 2), addr)) {
                v = Verdict("bad gateway address", i).named(1);
                break;
            }
            VoiceGkGateway &gw = tp.gateways.emplace_back();
            gw.address = addr;
            i += 2;
            if (number(word(s.w, i + 1), 1, 65535, n)) {
                gw.port = n;
                ++i;
            }
        }
    }
    st.detail = std::move(tp);
    return v;
}

/* "alias static ADDRESS [PORT] gkid GK [ras ADDRESS [PORT]] [terminal|mcu|gateway KIND] [e164 N]... [h323id ID]..." */
Verdict VoiceReader::gk_static_alias(const Statement &s) {
    uint32_t addr = 0;
    if (!parse_ipv4(word(s.w, 2), addr) || s.w.size() < 5)
        return bad(s, "expected ADDRESS ... gkid GATEKEEPER", 2, VoiceOp::gk_line);
    VoiceGkStaticAlias m;
    m.address = addr;
    int32_t n = 0;
    std::size_t i = 3;
    if (number(word(s.w, i), 1, 65535, n)) {
        m.port = n;
        ++i;
    }
    for (; i < s.w.size(); ++i) {
        if (kw(s.w, i, "gkid") && !word(s.w, i + 1).empty()) {
            m.gatekeeper = std::string(word(s.w, ++i));
        } else if (kw(s.w, i, "ras") && parse_ipv4(word(s.w, i + 1), addr)) {
            m.ras_address = addr;
            ++i;
            if (number(word(s.w, i + 1), 1, 65535, n)) {
                m.ras_port = n;
                ++i;
            }
        } else if (kw(s.w, i, "terminal")) {
            m.node_type = 1;
        } else if (kw(s.w, i, "mcu")) {
            m.node_type = 2;
        } else if (kw(s.w, i, "gateway")) {
            m.node_type = kw(s.w, i + 1, "h320") ? 4 : kw(s.w, i + 1, "h323-proxy") ? 5 : kw(s.w, i + 1, "voip") ? 6 : 3;
            if (*m.node_type != 3) ++i;
        } else if (kw(s.w, i, "e164") && !word(s.w, i + 1).empty()) {
            m.e164.emplace_back(word(s.w, ++i));
        } else if (kw(s.w, i, "h323id") && !word(s.w, i + 1).empty()) {
            m.h323_ids.emplace_back(word(s.w, ++i));
        }
    }
    add(VoiceOp::gk_static_alias, s).detail = std::move(m);

    return {};
}

/* "endpoint max-calls h323id ID N" */
Verdict VoiceReader::gk_endpoint(const Statement &s) {
    int32_t n = 0;
    if (!kw(s.w, 2, "h323id") || word(s.w, 3).empty() || !number(word(s.w, 4), 1, INT32_MAX, n))
        return bad(s, "expected h323id ID CALLS", 2, VoiceOp::gk_line);
    add(VoiceOp::gk_endpoint, s, word(s.w, 3)).number = n;
    return {};
}

/* "bandwidth interzone|total|session default|zone NAME KBPS", "bandwidth remote KBPS" */
Verdict VoiceReader::gk_bandwidth(const Statement &s) {
    int32_t n = 0;
    int32_t type = kw(s.w, 1, "interzone") ? 1
                   : kw(s.w, 1, "total")   ? 2
                   : kw(s.w, 1, "session") ? 3
                   : kw(s.w, 1, "remote")  ? 4
                                           : -1;
    std::size_t value_at = type == 4 ? 2 : kw(s.w, 2, "zone") ? 4 : 3;
    bool zone_ok = type == 4 || kw(s.w, 2, "default") || (kw(s.w, 2, "zone") && !word(s.w, 3).empty());
    if (type < 0 || !zone_ok || !number(word(s.w, value_at), 1, INT32_MAX, n))
        return bad(s, "bad bandwidth", 2, VoiceOp::gk_line);
    VoiceStatement &st = add(VoiceOp::gk_bandwidth, s, kw(s.w, 2, "zone") ? word(s.w, 3) : std::string_view{});
    st.number = type;
    st.number2 = n;
    return {};
}

/* "security password-group NAME [expiry-time TIME] [send-password [0|7] PASSWORD]
 * [receive-password [0|7] PASSWORD]": the passwords of location requests to and from the zones
 * mapped to the group. The group is kept with what was read before a fault; the words of a
 * password never reach a message. */
Verdict VoiceReader::gk_password_group(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing group name", 2, VoiceOp::gk_line);
    VoiceStatement &st = add(VoiceOp::gk_password_group, s);
    VoiceGkPasswordGroup g;
    g.name = word(s.w, 2);
    Verdict v;
    for (std::size_t i = 3; i < s.w.size(); ++i) {
        const bool send = kw(s.w, i, "send-password"), receive = kw(s.w, i, "receive-password");
        if (kw(s.w, i, "expiry-time") && !word(s.w, i + 1).empty()) {
            g.expiry = std::string(word(s.w, ++i));
        } else if (send || receive) {
            int32_t type = 0;
            if ((kw(s.w, i + 1, "0") || kw(s.w, i + 1, "7")) && !word(s.w, i + 2).empty()) type = kw(s.w, ++i, "7") ? 1 : 0;
            if (word(s.w, i + 1).empty()) {
                v = "missing password";
                break;
            }
            (send ? g.send : g.receive) = VoicePassword{type, std::string(word(s.w, ++i))};
        } else {
            v = Verdict("bad password-group setting", i);
            break;
        }
    }
    st.detail = std::move(g);
    return v;
}

/* "security remote-zone ZONE password-group NAME" */
Verdict VoiceReader::gk_zone_group(const Statement &s) {
    if (word(s.w, 2).empty() || !kw(s.w, 3, "password-group") || word(s.w, 4).empty())
        return bad(s, "expected ZONE password-group GROUP", 2, VoiceOp::gk_line);
    add(VoiceOp::gk_zone_group, s, word(s.w, 2)).text2 = word(s.w, 4);

    return {};
}

/* The other "security ..." lines: the security record is made even for one not read. */
Verdict VoiceReader::gk_security(const Statement &s) {
    VoiceStatement &st = add(VoiceOp::gk_security, s);
    if (kw(s.w, 1, "token") && kw(s.w, 2, "required-for")) {
        st.number = gk_security_token;
    } else if (kw(s.w, 1, "any") || kw(s.w, 1, "h323-id") || kw(s.w, 1, "e164")) {
        st.number = kw(s.w, 1, "any") ? gk_security_any : kw(s.w, 1, "h323-id") ? gk_security_h323_id : gk_security_e164;
    } else if (kw(s.w, 1, "password") && kw(s.w, 2, "default") && !word(s.w, 3).empty()) {
        st.number = gk_security_default_password;
    } else if (kw(s.w, 1, "password") && kw(s.w, 2, "separator") && !word(s.w, 3).empty()) {
        st.number = gk_security_separator;
    } else if (kw(s.w, 1, "izct") && kw(s.w, 2, "password") && !word(s.w, 3).empty()) {
        st.number = gk_security_izct_password;
    } else if (kw(s.w, 1, "acl") && kw(s.w, 2, "answerarq") && !word(s.w, 3).empty()) {
        st.number = gk_security_answer_acl;
    } else {
        return "bad security setting";
    }
    if (st.number >= gk_security_default_password) st.text.assign(word(s.w, 3));
    return {};
}

/* "load-balance [endpoints N] [calls N] [cpu N] [memory N]" */
Verdict VoiceReader::gk_load_balance(const Statement &s) {
    VoiceStatement &st = add(VoiceOp::gk_load_balance, s);
    VoiceGkLoadBalance lb;
    int32_t n = 0;
    Verdict v;
    for (std::size_t i = 1; i + 1 < s.w.size(); i += 2) {
        if (!number(word(s.w, i + 1), 0, INT32_MAX, n)) {
            v = Verdict("bad load-balance limit", i).named(1);
            break;
        }
        if (kw(s.w, i, "endpoints")) lb.endpoints = n;
        else if (kw(s.w, i, "calls")) lb.calls = n;
        else if (kw(s.w, i, "cpu")) lb.cpu = n;
        else if (kw(s.w, i, "memory")) lb.memory = n;
    }
    st.detail = lb;
    return v;
}

/* ---- MGCP -------------------------------------------------------------------------------------- */

/* A top-level "mgcp ..." statement (no lines under it). "mgcp behavior ..." is a default IOS
 * lists on every router: alone it does not make a voice device. */
Verdict VoiceReader::mgcp_statement(const Statement &s) {
    if (s.w.size() == 1) {
        add(VoiceOp::mgcp_status, s);
        return {};
    }
    if (const LineRow *row = row_of(kMgcp, s)) return (this->*row->handler)(s);
    /* a statement that keeps nothing: the line accounting reports it */
    add(VoiceOp::mgcp_line, s).quiet = kw(s.w, 1, "behavior");
    return text::kNotTaken;
}

/* Reads "HOST [PORT] [service-type T] [version V]" from word `at` (the port only right after the host). */
VoiceCallAgent call_agent(const Statement &s, std::size_t at) {
    VoiceCallAgent agent;
    agent.host = word(s.w, at);
    int32_t n = 0;
    for (std::size_t i = at + 1; i < s.w.size(); ++i) {
        if (i == at + 1 && number(word(s.w, i), 1, 65535, n)) agent.port = n;
        else if (kw(s.w, i, "service-type") && !word(s.w, i + 1).empty()) agent.service_type = std::string(word(s.w, ++i));
        else if (kw(s.w, i, "version") && !word(s.w, i + 1).empty()) agent.version = std::string(word(s.w, ++i));
    }
    return agent;
}

Verdict VoiceReader::mgcp_call_agent(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing call agent", 2, VoiceOp::mgcp_line);
    add(VoiceOp::mgcp_call_agent, s).detail = call_agent(s, 2);

    return {};
}

Verdict VoiceReader::mgcp_restart_delay(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 2), 0, INT32_MAX, n)) return bad(s, "bad delay", 2, VoiceOp::mgcp_line);
    return kept(add(VoiceOp::mgcp_restart_delay, s, n));
}

Verdict VoiceReader::mgcp_package(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing package", 2, VoiceOp::mgcp_line);
    return kept(add(VoiceOp::mgcp_package, s, word(s.w, 2)));
}

Verdict VoiceReader::mgcp_default_package(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing package", 2, VoiceOp::mgcp_line);
    return kept(add(VoiceOp::mgcp_default_package, s, word(s.w, 2)));
}

/* "mgcp bind control|media source-interface NAME" */
Verdict VoiceReader::mgcp_bind(const Statement &s) {
    if ((!kw(s.w, 2, "control") && !kw(s.w, 2, "media")) || word(s.w, 4).empty())
        return bad(s, "bad binding", 2, VoiceOp::mgcp_line);
    add(VoiceOp::mgcp_bind, s, intf_name_at(s.w, 4)).number = kw(s.w, 2, "control") ? RTR_VOIP_BIND_CONTROL : RTR_VOIP_BIND_MEDIA;
    const std::size_t end = 4 + intf_name_words(s.w, 4);
    return s.w.size() > end ? Verdict(kWordsNotRead, end).named(end) : Verdict();
}

/* "mgcp codec NAME [packetization-period N]" */
Verdict VoiceReader::mgcp_codec(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing codec", 2, VoiceOp::mgcp_line);
    VoiceStatement &st = add(VoiceOp::mgcp_codec, s, word(s.w, 2));
    int32_t n = 0;
    if (kw(s.w, 3, "packetization-period") && number(word(s.w, 4), 1, INT32_MAX, n)) st.value = n;
    return {};
}

Verdict VoiceReader::mgcp_request_timeout(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 3), 1, INT32_MAX, n)) return bad(s, "bad time-out", 3, VoiceOp::mgcp_line);
    return kept(add(VoiceOp::mgcp_request_timeout, s, n));
}

/* "mgcp profile NAME": a profile of its own call agents and time-outs. IOS lists "mgcp profile
 * default" on every router, so a profile alone does not make a voice device. */
Verdict VoiceReader::mgcp_profile_begin(const Statement &s) {
    if (word(s.w, 2).empty()) return bad(s, "missing profile name");
    return kept(add(VoiceOp::mgcp_profile, s, word(s.w, 2)));
}

Verdict VoiceReader::profile_call_agent(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing call agent", 1, VoiceOp::mgcp_profile_line);
    add(VoiceOp::mgcp_profile_agent, s).detail = call_agent(s, 1);

    return {};
}

/* "timeout tcrit 4000", "timeout tone busy 30000": the kind is every word before the value */
Verdict VoiceReader::profile_timeout(const Statement &s) {
    int32_t n = 0;
    if (s.w.size() < 3 || !number(s.w.back(), 0, INT32_MAX, n))
        return bad(s, "expected KIND VALUE", 1, VoiceOp::mgcp_profile_line);
    std::string kind(word(s.w, 1));
    for (std::size_t i = 2; i + 1 < s.w.size(); ++i) kind.append(" ").append(word(s.w, i));
    add(VoiceOp::mgcp_profile_timeout, s, kind).number = n;
    return {};
}

/* ---- SIP user agent ------------------------------------------------------------------------ */

Verdict VoiceReader::sip_ua_begin(const Statement &s) {
    holder_ = "the SIP user agent is kept without it";
    return kept(add(VoiceOp::sip_ua, s));
}

/* "registrar [N] ipv4:A|dns:NAME [expires N] [tcp|udp] [secondary]" */
Verdict VoiceReader::sip_registrar(const Statement &s) {
    int32_t n = 0;
    std::size_t i = number(word(s.w, 1), 0, INT32_MAX, n) ? 2 : 1;
    if (word(s.w, i).empty()) return bad(s, "missing registrar", 1);
    VoiceStatement &st = add(VoiceOp::sip_registrar, s, word(s.w, i));
    for (++i; i < s.w.size(); ++i) {
        if (kw(s.w, i, "expires") && number(word(s.w, i + 1), 1, INT32_MAX, n)) st.value = n, ++i;
        else if (kw(s.w, i, "tcp")) st.value2 = 1;
        else if (kw(s.w, i, "udp")) st.value2 = 2;
        else if (kw(s.w, i, "secondary")) st.number = 1;
    }
    return {};
}

Verdict VoiceReader::sip_retries(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 2), 0, INT32_MAX, n)) return bad(s, "bad retry count");
    return kept(add(VoiceOp::sip_retries, s, n));
}

Verdict VoiceReader::sip_request_timeout(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 2), 0, INT32_MAX, n)) return bad(s, "bad time-out");
    return kept(add(VoiceOp::sip_request_timeout, s, n));
}

/* "timers trying 500", "retry invite 4": kept as named timers */
Verdict VoiceReader::sip_timer(const Statement &s) {
    int32_t n = 0;
    if (word(s.w, 1).empty() || !number(word(s.w, 2), 0, INT32_MAX, n)) return bad(s, "expected NAME VALUE", 1);
    add(VoiceOp::sip_timer, s, std::string(word(s.w, 0)) + " " + std::string(word(s.w, 1))).number = n;
    return {};
}

/* "sip-server ipv4:10.1.1.1[:5060]" or "dns:name[:port]": the host part and the port */
Verdict VoiceReader::sip_server(const Statement &s) {
    if (word(s.w, 1).empty()) return bad(s, "missing server", 1);
    const std::string_view target = word(s.w, 1);
    VoiceStatement &st = add(VoiceOp::sip_server, s, target);
    st.number = -1;
    auto colon = target.rfind(':');
    int32_t p = 0;
    if (colon != std::string_view::npos && colon > 0 && number(target.substr(colon + 1), 0, 65535, p)) {
        st.number = p;
        st.text.assign(target.substr(0, colon));
    }
    return {};
}

/* ---- call admission control ------------------------------------------------------------------ */

Verdict VoiceReader::call_statement(const Statement &s) { return dispatch(kCall, s); }

/* "call spike N [steps S size MS]": at most N incoming calls in a sliding window of S steps of
 * MS milliseconds (5 of 200 when not given) */
Verdict VoiceReader::call_spike(const Statement &s) {
    int32_t n = 0, steps = 5, size = 200;
    bool ok = number(word(s.w, 2), 1, INT32_MAX, n);
    for (std::size_t i = 3; ok && i < s.w.size(); i += 2) {
        if (kw(s.w, i, "steps")) ok = number(word(s.w, i + 1), 1, 100, steps);
        else if (kw(s.w, i, "size")) ok = number(word(s.w, i + 1), 1, 100000, size);
        else ok = false;
    }
    if (!ok) return bad(s, "expected CALLS [steps N] [size MS]");
    VoiceStatement &st = add(VoiceOp::call_spike, s, n);
    st.number2 = steps * size;
    return {};
}

/* "call fallback jitter-probe num-packets|precedence N" */
Verdict VoiceReader::fallback_probe_value(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 4), 0, INT32_MAX, n)) return bad(s, "bad jitter probe value", 4, VoiceOp::fallback_line);
    return kept(add(kw(s.w, 3, "num-packets") ? VoiceOp::fallback_probe_packets : VoiceOp::fallback_probe_priority, s, n));
}

Verdict VoiceReader::fallback_probe_timeout(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 3), 0, INT32_MAX, n)) return bad(s, "bad time-out", 3, VoiceOp::fallback_line);
    return kept(add(VoiceOp::fallback_probe_timeout, s, n));
}

Verdict VoiceReader::fallback_weight(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 3), 0, 100, n)) return bad(s, "bad weight", 3, VoiceOp::fallback_line);
    return kept(add(VoiceOp::fallback_weight, s, n));
}

/* "call fallback threshold delay N loss M": read up to a bad value */
Verdict VoiceReader::fallback_threshold(const Statement &s) {
    VoiceStatement &st = add(VoiceOp::fallback_threshold, s);
    int32_t n = 0;
    Verdict v;
    for (std::size_t i = 3; i < s.w.size(); i += 2) {
        if (!number(word(s.w, i + 1), 0, INT32_MAX, n)) {
            v = Verdict("bad threshold", i).named(3);
            break;
        }
        if (kw(s.w, i, "delay")) st.value = n;
        else if (kw(s.w, i, "loss")) st.value2 = n;
    }
    return v;
}

Verdict VoiceReader::cac_poll_interval(const Statement &s) {
    int32_t n = 0;
    if (word(s.w, 3).empty() || !number(word(s.w, 4), 1, INT32_MAX, n))
        return bad(s, "expected TYPE SECONDS", 3, VoiceOp::cac_line);
    add(VoiceOp::cac_poll_interval, s, word(s.w, 3)).number = n;
    return {};
}

/* "call threshold global TRIGGER low N high M [busyout] [treatment]",
 * "call threshold interface NAME int-calls low N high M" */
Verdict VoiceReader::cac_threshold(const Statement &s) {
    int32_t n = 0, m = 0;
    std::size_t low_at = kw(s.w, 2, "interface") ? 5 : 4;
    bool ok = (kw(s.w, 2, "global") || kw(s.w, 2, "interface")) && !word(s.w, 3).empty() && kw(s.w, low_at, "low") &&
              number(word(s.w, low_at + 1), 0, INT32_MAX, n) && kw(s.w, low_at + 2, "high") &&
              number(word(s.w, low_at + 3), 0, INT32_MAX, m);
    if (!ok) return bad(s, "expected global|interface ... low N high M", 3, VoiceOp::cac_line);
    VoiceStatement &st = add(VoiceOp::cac_threshold, s, word(s.w, 3));
    st.number = n;
    st.number2 = m;
    int32_t action = 0;
    for (std::size_t i = low_at + 4; i < s.w.size(); ++i) {
        if (kw(s.w, i, "busyout")) action = 2;
        else if (kw(s.w, i, "treatment") && action == 0) action = 1;
    }
    if (action != 0) st.value = action;
    return {};
}

Verdict VoiceReader::treatment_cause(const Statement &s) {
    if (word(s.w, 3).empty()) return treatment_other(s);
    return kept(add(VoiceOp::treatment_cause, s, word(s.w, 3)));
}

Verdict VoiceReader::treatment_reject(const Statement &s) {
    int32_t n = 0;
    if (!number(word(s.w, 3), 0, INT32_MAX, n)) return bad(s, "bad cause", 3, VoiceOp::cac_line);
    return kept(add(VoiceOp::treatment_reject, s, n));
}

Verdict VoiceReader::treatment_action(const Statement &s) {
    if (word(s.w, 3).empty()) return treatment_other(s);
    return kept(add(VoiceOp::treatment_action, s, word(s.w, 3)));
}

/* ---- interface "h323-gateway voip ..." lines -------------------------------------------------- */

Verdict VoiceReader::if_h323_id(const Statement &s) {
    if (word(s.w, 3).empty()) return bad(s, "missing identifier", 3, VoiceOp::if_gw_line);
    return kept(add(VoiceOp::if_gw_h323_id, s, word(s.w, 3)));
}

Verdict VoiceReader::if_tech_prefix(const Statement &s) {
    if (word(s.w, 3).empty()) return bad(s, "missing prefix", 3, VoiceOp::if_gw_line);
    return kept(add(VoiceOp::if_gw_tech_prefix, s, word(s.w, 3)));
}

Verdict VoiceReader::if_source(const Statement &s) {
    uint32_t addr = 0;
    if (!parse_ipv4(word(s.w, 4), addr)) return bad(s, "bad address", 4, VoiceOp::if_gw_line);
    add(VoiceOp::if_gw_source, s).address = addr;
    return {};
}

/* "id GK ipaddr A [PORT] [priority N]" or "id GK multicast [priority N]" */
Verdict VoiceReader::if_gatekeeper(const Statement &s) {
    uint32_t addr = 0;
    int32_t n = 0;
    bool ip = kw(s.w, 4, "ipaddr") && parse_ipv4(word(s.w, 5), addr);
    if (word(s.w, 3).empty() || (!ip && !kw(s.w, 4, "multicast")))
        return bad(s, "expected GATEKEEPER ipaddr ADDRESS or multicast", 3, VoiceOp::if_gw_line);
    VoiceGatewayGk gk;
    gk.id = word(s.w, 3);
    std::size_t i = 5;
    if (ip) {
        gk.address = addr;
        i = 6;
        if (number(word(s.w, i), 1, 65535, n)) {
            gk.port = n;
            ++i;
        }
    }
    if (kw(s.w, i, "priority") && number(word(s.w, i + 1), 1, 127, n)) gk.priority = n;
    add(VoiceOp::if_gw_gatekeeper, s).detail = std::move(gk);

    return {};
}

} // namespace

namespace {

/* The statements that store nothing: what they say has no place in the model (a statement IOS
 * lists by default on any router, `quiet`, included: it is reported like the others). */
bool stores_nothing(const VoiceStatement &st) { return st.problems.empty() && !keeps_value(st.op); }

/* Line accounting of the voice lines the reader made nothing of: a statement that stores nothing
 * is reported as a voice setting the model has no place for; a line no statement was made of is
 * reported too (in a block that is not read when it stands under a header the reader did not
 * take), but for a block header whose lines were read (ledger::read_headers_over_stored). The
 * lines a reader read were marked where their values were kept. */
void voice_lines_account(const std::vector<KeptLine> &lines, VoiceIr &ir) {
    std::vector<bool> made(lines.size(), false);
    for (VoiceStatement &st : ir.statements) {
        if (st.line_index < 0 || static_cast<std::size_t>(st.line_index) >= lines.size()) continue;
        const KeptLine &src = lines[static_cast<std::size_t>(st.line_index)];
        made[static_cast<std::size_t>(st.line_index)] = true;
        if (stores_nothing(st) && ledger::unaccounted(src.line)) {
            std::vector<std::string_view> w;
            text::split_words(src.text, w);
            st.problems.push_back({rtrrec::leading_words(w, 2), text::kNotModelled, src.line});
        }
    }
    ledger::read_headers_over_stored(lines, [&made](std::size_t k) { return made[k]; });
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (made[k] || !lines[k].interface.empty() || !ledger::unaccounted(lines[k].line)) continue;
        std::vector<std::string_view> w;
        text::split_words(lines[k].text, w);
        if (w.empty()) continue;
        VoiceStatement &st = ir.statements.emplace_back();
        st.line_index = static_cast<int32_t>(k);
        /* an indented line the reader passed over stands in a block it does not read (a dial
         * peer or pool whose header is bad, a CME block): reported with it */
        st.problems.push_back(
            {rtrrec::leading_words(w, 2), lines[k].indent > 0 ? kInUnreadBlock : text::kNotModelled, lines[k].line});
    }
    /* the problems come out in configuration order */
    std::stable_sort(ir.statements.begin(), ir.statements.end(),
                     [](const VoiceStatement &a, const VoiceStatement &b) { return a.line_index < b.line_index; });
}

} // namespace

VoiceIr read_ios_voice(const std::vector<KeptLine> &lines) {
    /* the reader's marks settle which headers are read: without a ledger in scope, one of its own */
    LineLedger own;
    std::optional<ledger::Scope> scope;
    if (ledger::current() == nullptr) scope.emplace(own);
    VoiceReader reader(lines);
    VoiceIr ir = reader.run();
    voice_lines_account(lines, ir);
    return ir;
}

std::vector<text::DispatchTable> voice_dispatch_tables() {
    using text::dispatch_table;
    constexpr text::MatchRule rule = VoiceReader::kRule;
    return {
        dispatch_table("voice blocks", VoiceReader::kBlocks, rule),
        dispatch_table("voice dial-peer", VoiceReader::kDialPeer, rule),
        dispatch_table("voice-port", VoiceReader::kVoicePort, rule),
        dispatch_table("voice gateway", VoiceReader::kGateway, rule),
        dispatch_table("voice gw-accounting", VoiceReader::kAccounting, rule),
        dispatch_table("voice class codec", VoiceReader::kCodecClass, rule),
        dispatch_table("voice class h323", VoiceReader::kH323Class, rule),
        dispatch_table("voice service", VoiceReader::kService, rule),
        dispatch_table("voice service h323", VoiceReader::kServiceH323, rule),
        dispatch_table("voice service sip", VoiceReader::kServiceSip, rule),
        dispatch_table("voice register pool", VoiceReader::kPool, rule),
        dispatch_table("gatekeeper", VoiceReader::kGatekeeper, rule),
        dispatch_table("mgcp", VoiceReader::kMgcp, rule),
        dispatch_table("mgcp profile", VoiceReader::kMgcpProfile, rule),
        dispatch_table("sip-ua", VoiceReader::kSipUa, rule),
        dispatch_table("call", VoiceReader::kCall, rule),
        dispatch_table("h323-gateway voip", VoiceReader::kInterface, rule),
    };
}

} // namespace rtrcfg
