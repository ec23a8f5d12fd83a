// Reader of the IOS voice blocks into the voice IR: one handler per block for the header line
// and one for the lines under it. Blocks without a handler here go over as raw lines, with the
// context the record builder needs to read them.
#include <string>
#include <string_view>
#include <vector>

#include "config_ir.h"
#include "config_text.h"
#include "voip_ir.h"

namespace rtrcfg {
namespace {

using text::iequals;

/* One statement: its words and where it came from. */
struct Words {
    // Views, not copies: the characters they show must outlive this object, so anything kept in
    // the IR is copied into a std::string.
    std::vector<std::string_view> w;
    const VoiceLine *src = nullptr;

    // Past the last word the answer is an empty view, so handlers may ask for any index without
    // checking the word count; a missing value is found by testing for empty.
    std::string_view at(std::size_t i) const { return i < w.size() ? w[i] : std::string_view{}; }
    bool is(std::size_t i, std::string_view word) const { return iequals(at(i), word); }
    std::string rest(std::size_t i) const { return i < w.size() ? std::string(text::rest_from(src->text, w, i)) : std::string(); }
};

bool number(std::string_view s, int32_t &out, int64_t lo = 0, int64_t hi = 2147483647) { return rtrrec::number(s, out, lo, hi); }

class VoiceReader;
using HeaderHandler = bool (VoiceReader::*)(const Words &);
using LineHandler = void (VoiceReader::*)(const Words &);

// Holds the state of one pass: run() groups the lines into blocks by indent and sends them to the
// handlers, which append to ir_ through add() and bad(). An object serves for one run(), as that
// moves ir_ out.
class VoiceReader {
public:
    // Keeps a reference, so the vector must outlive the reader and stay unchanged while it works.
    explicit VoiceReader(const std::vector<VoiceLine> &lines) : lines_(lines) {}
    VoiceIr run();

    bool dial_peer_begin(const Words &s);
    void dial_peer_line(const Words &s);
    bool voice_port_begin(const Words &s);
    void voice_port_line(const Words &s);
    bool gateway_begin(const Words &s);
    void gateway_line(const Words &s);
    bool accounting_begin(const Words &s);
    void accounting_line(const Words &s);
    bool voice_class_begin(const Words &s);
    bool ccm_manager(const Words &s);
    void voice_class_line(const Words &s);

private:
    // The reference points into a growing vector: fill the statement in before the next add(),
    // which may move it.
    VoiceStatement &add(VoiceOp op, const Words &s) {
        VoiceStatement &st = ir_.statements.emplace_back();
        st.op = op;
        // Pointer difference, valid because src points at an element of lines_ itself; the third
        // line gives 2.
        st.line_index = static_cast<int32_t>(s.src - lines_.data());
        return st;
    }
    VoiceStatement &add(VoiceOp op, const Words &s, std::string_view text) {
        VoiceStatement &st = add(op, s);
        st.text.assign(text);
        return st;
    }
    VoiceStatement &add(VoiceOp op, const Words &s, int32_t n) {
        VoiceStatement &st = add(op, s);
        st.number = n;
        return st;
    }
    /* The statement (its first words) as unreadable. */
    static VoiceProblem problem(const Words &s, const char *reason, std::size_t key_words = 2) {
        return {rtrrec::leading_words(s.w, key_words), reason, s.src->line};
    }
    /* Reports the statement as unreadable; always answers false. */
    bool bad(const Words &s, const char *reason, std::size_t key_words = 2) {
        // The problem rides on a statement of its own with op none, so it keeps its place in
        // configuration order. The false lets a header handler return bad(...) directly, which
        // makes run() skip the lines under that header.
        add(VoiceOp::none, s).problems.push_back(problem(s, reason, key_words));
        return false;
    }

    const std::vector<VoiceLine> &lines_;
    VoiceIr ir_;
    bool codec_class_ = false; /* the voice class being read is a codec class */
};

/* The blocks read here: the header's first words (an empty second word: any), the header
 * handler (false: the lines under it are passed over) and the handler of the lines under it. */
struct BlockHandler {
    std::string_view first, second;
    HeaderHandler header;
    LineHandler line;
};

// Searched from the top, and the first match wins. A "voice" header whose second word is not
// "class" matches no row and goes over raw. A null line handler is allowed only where the header
// handler never returns true, as with ccm_manager.
constexpr BlockHandler kBlocks[] = {
    {"dial-peer", "", &VoiceReader::dial_peer_begin, &VoiceReader::dial_peer_line},
    {"voice-port", "", &VoiceReader::voice_port_begin, &VoiceReader::voice_port_line},
    {"voice", "class", &VoiceReader::voice_class_begin, &VoiceReader::voice_class_line},
    {"gateway", "", &VoiceReader::gateway_begin, &VoiceReader::gateway_line},
    {"gw-accounting", "", &VoiceReader::accounting_begin, &VoiceReader::accounting_line},
    {"ccm-manager", "", &VoiceReader::ccm_manager, nullptr},
};

// Walks the lines once, remembering the open block header (head) and the first-level line under it
// (sub). Typed blocks go to their line handler, raw ones become raw_child statements, and skipped
// ones leave nothing.
VoiceIr VoiceReader::run() {
    Words head, sub;
    int32_t head_indent = -1, sub_indent = -1;
    int32_t sub_index = -1;
    enum class Mode : uint8_t { raw, typed, skip } mode = Mode::raw;
    LineHandler line_handler = nullptr;
    for (const VoiceLine &line : lines_) {
        Words s;
        s.src = &line;
        text::split_words(line.text, s.w);
        // Lines without words are dropped before the indent test, so they cannot close a block.
        if (s.w.empty()) continue;
        // Interface lines stand apart from the blocks: head, sub and mode stay as they were.
        if (!line.interface.empty()) {
            add(VoiceOp::raw_interface, s);
            continue;
        }
        // A line indented no deeper than the open header starts a new block. With indents 0, 1, 0
        // the third line is a header again.
        if (head.src == nullptr || line.indent <= head_indent) {
            head = s;
            head_indent = line.indent;
            sub = Words{};
            sub_indent = -1;
            sub_index = -1;
            mode = Mode::raw;
            for (const BlockHandler &b : kBlocks) {
                if (!s.is(0, b.first) || (!b.second.empty() && !s.is(1, b.second))) continue;
                // A refused header gives skip, not raw: its lines must not reach the builder as
                // children of a header it never received.
                mode = (this->*b.header)(s) ? Mode::typed : Mode::skip;
                line_handler = b.line;
                break;
            }
            if (mode == Mode::raw) add(VoiceOp::raw_header, s);
            continue;
        }
        // Compared with the first-level line, not the line just before. Indents 0, 1, 2, 3, 1 give
        // a header, a first-level line, two nested lines and a new first-level line.
        bool nested = sub.src != nullptr && line.indent > sub_indent;
        if (!nested) {
            sub = s;
            sub_indent = line.indent;
            // Set before the raw child is added, so a first-level line carries its own index as
            // sub_index and nested lines carry that of the line above them.
            sub_index = static_cast<int32_t>(&line - lines_.data());
        }
        if (mode == Mode::typed) {
            (this->*line_handler)(s);
        } else if (mode == Mode::raw) {
            VoiceStatement &st = add(VoiceOp::raw_child, s);
            st.sub_index = sub_index;
            st.nested = nested;
        }
    }
    // A member is not moved implicitly on return; without std::move all statements would be
    // copied.
    return std::move(ir_);
}

/* ---- dial peers ------------------------------------------------------------------------------ */

bool VoiceReader::dial_peer_begin(const Words &s) {
    int32_t n = 0;
    // Other dial-peer forms are passed over without a problem; a bad number in a voice peer is
    // reported.
    if (!s.is(1, "voice")) return false;
    if (!number(s.at(2), n, 1)) return bad(s, "bad dial-peer number");
    add(VoiceOp::dial_peer, s, n).text.assign(s.at(3));
    return true;
}

// Turns one line into at most one statement. Settings not named here fall off the end of the chain
// and leave no trace.
void VoiceReader::dial_peer_line(const Words &s) {
    int32_t n = 0;
    // Reports the missing word itself, so callers just skip their add() when it answers false.
    auto need = [&](std::size_t i) { return s.at(i).empty() ? bad(s, "missing value") : true; };
    if (s.is(0, "description")) {
        if (need(1)) add(VoiceOp::dp_description, s, text::unquote(s.rest(1)));
    } else if (s.is(0, "destination-pattern")) {
        if (need(1)) add(VoiceOp::dp_pattern, s, s.at(1));
    } else if (s.is(0, "session") && s.is(1, "target")) {
        if (need(2)) add(VoiceOp::dp_target, s, s.at(2));
    } else if (s.is(0, "session") && s.is(1, "protocol")) {
        if (need(2)) add(VoiceOp::dp_protocol, s, s.at(2));
    } else if (s.is(0, "port")) {
        // Shares dp_target with "session target": "port 0/1/0" gives the text "0/1/0".
        if (need(1)) add(VoiceOp::dp_target, s, s.at(1));
    } else if (s.is(0, "codec")) {
        if (!need(1)) return;
        int32_t bytes = 0;
        // "codec g729r8 bytes 40" gives number 40, and without "bytes" it stays 0. A bad size
        // drops the codec too, leaving just the problem.
        if (s.is(2, "bytes") && !number(s.at(3), bytes, 1)) {
            bad(s, "bad payload size", 1);
            return;
        }
        add(VoiceOp::dp_codec, s, s.at(1)).number = bytes;
    } else if (s.is(0, "voice-class")) {
        if (s.at(2).empty()) {
            bad(s, "missing voice class");
            return;
        }
        // The tag may be several words, so everything from the third word on goes into text2.
        add(VoiceOp::dp_voice_class, s, s.at(1)).text2 = s.rest(2);
    } else if (s.is(0, "preference")) {
        if (number(s.at(1), n, 0, 10)) add(VoiceOp::dp_preference, s, n);
        else bad(s, "bad preference", 1);
    } else if (s.is(0, "max-conn")) {
        if (number(s.at(1), n, 1)) add(VoiceOp::dp_max_conn, s, n);
        else bad(s, "bad connection count", 1);
    } else if (s.is(0, "vad")) {
        add(VoiceOp::dp_vad, s, 1);
    } else if (s.is(0, "no") && s.is(1, "vad")) {
        add(VoiceOp::dp_vad, s, 0);
    } else if (s.is(0, "incoming") && s.is(1, "called-number")) {
        if (need(2)) add(VoiceOp::dp_called_number, s, s.at(2));
    } else if (s.is(0, "prefix")) {
        if (need(1)) add(VoiceOp::dp_prefix, s, s.at(1));
    } else if (s.is(0, "application") || s.is(0, "service")) {
        if (need(1)) add(VoiceOp::dp_application, s, s.at(1));
    } else if (s.is(0, "translation-profile") || s.is(0, "translate-outgoing")) {
        if (s.at(2).empty()) {
            bad(s, "missing rule");
            return;
        }
        add(VoiceOp::dp_translation, s, s.at(2));
    } else if (s.is(0, "playout-delay")) {
        // Each branch tests its value as well as its keyword, so "maximum" with an unreadable
        // number falls through to the last else. That one avoids bad(), whose op none would not
        // create the jitter buffer.
        if (s.is(1, "maximum") && number(s.at(2), n)) add(VoiceOp::dp_jitter_max, s, n);
        else if (s.is(1, "nominal") && number(s.at(2), n)) add(VoiceOp::dp_jitter_nominal, s, n);
        else if (s.is(1, "minimum") && (s.is(2, "default") || s.is(2, "low") || s.is(2, "high")))
            add(VoiceOp::dp_jitter_min, s, s.is(2, "default") ? 0 : s.is(2, "low") ? 1 : 2);
        else if (s.is(1, "mode") && (s.is(2, "adaptive") || s.is(2, "fixed") || s.is(2, "passthrough")))
            add(VoiceOp::dp_jitter_mode, s, s.is(2, "adaptive") ? "Adaptive" : s.is(2, "fixed") ? "Fixed" : "Passthrough");
        else /* the buffer exists once the statement is seen, even when its value is bad */
            add(VoiceOp::dp_jitter, s).problems.push_back(problem(s, "bad playout delay"));
    } else if (s.is(0, "redirect") && s.is(1, "ip2ip")) {
        add(VoiceOp::dp_redirect, s);
    } else if (s.is(0, "media") && (s.is(1, "flow-around") || s.is(1, "flow-through"))) {
        add(VoiceOp::dp_media_flow, s, s.is(1, "flow-around") ? 1 : 2);
    }
}

/* ---- voice ports ----------------------------------------------------------------------------- */

bool VoiceReader::voice_port_begin(const Words &s) {
    if (s.at(1).empty()) return bad(s, "missing port", 1);
    /* "slot/subunit/port" is an analog port, "slot/port:group" a channel group of a digital trunk. */
    add(VoiceOp::voice_port, s, s.at(1)).text2 = s.at(1).find(':') != std::string_view::npos ? "digital" : "analog";
    return true;
}

// A port with neither line gets no vp_status, which leaves its state open for the builder.
void VoiceReader::voice_port_line(const Words &s) {
    if (s.is(0, "shutdown")) add(VoiceOp::vp_status, s, 0);
    else if (s.is(0, "no") && s.is(1, "shutdown")) add(VoiceOp::vp_status, s, 1);
}

/* ---- the H.323 gateway ------------------------------------------------------------------------- */

bool VoiceReader::gateway_begin(const Words &s) {
    // Any further word on the line makes it something other than the block header, and its lines
    // are skipped.
    if (s.w.size() != 1) return false;
    add(VoiceOp::gateway, s);
    return true;
}

void VoiceReader::gateway_line(const Words &s) {
    if (!s.is(0, "security") || !s.is(1, "password")) return;
    // "security password X level endpt" gives 2. An unknown or absent fifth word gives -1, which
    // the check below turns into a problem.
    int32_t level = s.is(4, "all") ? 1 : s.is(4, "endpt") ? 2 : s.is(4, "per-call") ? 3 : -1;
    if (s.at(2).empty() || !s.is(3, "level") || level < 0) {
        // The default of two key words names the statement as "security password" and keeps the
        // password out of the problem.
        bad(s, "expected PASSWORD level all|endpt|per-call");
        return;
    }
    add(VoiceOp::gw_security_password, s, s.at(2)).number = level;
}

/* "gw-accounting aaa|h323|syslog" with "method LIST" lines under it */
bool VoiceReader::accounting_begin(const Words &s) {
    if (s.at(1).empty()) return bad(s, "missing method", 1);
    add(VoiceOp::gw_accounting, s, s.at(1));
    return true;
}

void VoiceReader::accounting_line(const Words &s) {
    // A "method" line without a list is ignored, with no problem reported.
    if (s.is(0, "method") && !s.at(1).empty()) add(VoiceOp::gw_accounting_list, s, s.at(1));
}

/* ---- voice classes ----------------------------------------------------------------------------- */

bool VoiceReader::voice_class_begin(const Words &s) {
    if (!s.is(2, "codec") && !s.is(2, "h323")) return false;
    int32_t n = 0;
    if (!number(s.at(3), n, 1)) return bad(s, "bad voice class number", 3);
    // Picks the branch voice_class_line takes. A refused header leaves the old value, which does
    // no harm because its lines are skipped.
    codec_class_ = s.is(2, "codec");
    add(VoiceOp::voice_class, s, n).text.assign(s.at(2));
    return true;
}

void VoiceReader::voice_class_line(const Words &s) {
    int32_t n = 0;
    if (codec_class_ && s.is(0, "codec") && s.is(1, "preference")) {
        int32_t preference = 0, bytes = 0;
        // The size is checked only when "bytes" is there: "codec preference 1 g711ulaw bytes 160"
        // gives number 1, number2 160.
        if (!number(s.at(2), preference, 1) || s.at(3).empty() || (s.is(4, "bytes") && !number(s.at(5), bytes, 1))) {
            bad(s, "expected preference and codec");
            return;
        }
        VoiceStatement &st = add(VoiceOp::vc_codec, s, s.at(3));
        st.number = preference;
        st.number2 = bytes;
    } else if (!codec_class_) {
        if (s.is(0, "h225") && s.is(1, "timeout") && s.is(2, "setup")) {
            if (number(s.at(3), n, 1)) add(VoiceOp::vc_setup_timeout, s, n);
            else bad(s, "bad time-out", 3);
        } else if (s.is(0, "call") && s.is(1, "start")) {
            if (s.at(2).empty()) bad(s, "missing mode");
            else add(VoiceOp::vc_call_start, s, s.at(2));
        } else if (s.is(0, "media") && (s.is(1, "flow-around") || s.is(1, "flow-through"))) {
            add(VoiceOp::vc_media_flow, s, s.is(1, "flow-around") ? 1 : 2);
        }
    }
}

/* ---- the call manager ------------------------------------------------------------------------- */

/* One statement without lines under it. */
bool VoiceReader::ccm_manager(const Words &s) {
    // Added before the keyword is known, so an unrecognised form still yields a statement, with
    // number 0. The reference stays valid because problem() builds a value and adds no statement.
    VoiceStatement &st = add(VoiceOp::ccm_manager, s);
    if (s.is(1, "mgcp")) {
        st.number = 1;
    } else if (s.is(1, "fallback-mgcp")) {
        st.number = 2;
    } else if (s.is(1, "redundant-host")) {
        st.number = 3;
        if (s.at(2).empty()) st.problems.push_back(problem(s, "missing host"));
        for (std::size_t i = 2; i < s.w.size(); ++i) st.texts.emplace_back(s.at(i));
    } else if (s.is(1, "switchback")) {
        // Without a mode it returns before number is set, so the statement keeps 0 and carries the
        // problem. "switchback uptime-delay 10" gives text "uptime-delay" and text2 "10".
        if (s.at(2).empty()) {
            st.problems.push_back(problem(s, "missing mode"));
            return false;
        }
        st.number = 4;
        st.text.assign(s.at(2));
        if (!s.at(3).empty()) st.text2 = s.rest(3);
    }
    // False here means "no lines to read", not failure: run() then skips what follows and never
    // calls the null line handler.
    return false;
}

} // namespace

// The result owns its strings, but line_index and sub_index are positions in `lines`, so they have
// meaning only alongside that same vector.
VoiceIr read_ios_voice(const std::vector<VoiceLine> &lines) { return VoiceReader(lines).run(); }

} // namespace rtrcfg
