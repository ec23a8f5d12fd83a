/* Voice statements of an IOS configuration as the voice reader gives them: an ordered list of
 * typed statements, each with the problem found in it (if any), which the record builder replays
 * in order so records and reported problems come out in configuration order. Blocks the reader
 * does not type yet are handed over as raw lines with their block context. */
#ifndef PELLARIN_PLUGINS_COMMON_VOIP_IR_H
#define PELLARIN_PLUGINS_COMMON_VOIP_IR_H

#include <cstdint>
#include <string>
#include <vector>

#include "config_ir.h"

namespace rtrcfg {

enum class VoiceOp : uint8_t {
    none,          /* only a problem to report */
    raw_header,    /* a block header the builder reads itself */
    raw_child,     /* a line under a raw header */
    raw_interface, /* an interface "h323-gateway voip" line */
    /* "dial-peer voice N [TYPE]": number, text = type (may be empty) */
    dial_peer,
    /* settings of the dial peer last opened */
    dp_description,    /* text */
    dp_pattern,        /* text */
    dp_target,         /* text: session target or port */
    dp_protocol,       /* text */
    dp_codec,          /* text = codec, number = payload bytes (0 not given) */
    dp_voice_class,    /* text = type, text2 = tag */
    dp_preference,     /* number */
    dp_max_conn,       /* number */
    dp_vad,            /* number: 1 on, 0 off */
    dp_called_number,  /* text */
    dp_prefix,         /* text */
    dp_application,    /* text */
    dp_translation,    /* text = rule word (read as a number when it is one) */
    dp_jitter,         /* jitter buffer only (made when missing) */
    dp_jitter_max,     /* number */
    dp_jitter_nominal, /* number */
    dp_jitter_min,     /* number: 0 default, 1 low, 2 high */
    dp_jitter_mode,    /* text */
    dp_redirect,       /* redirection on */
    dp_media_flow,     /* number: 1 flow-around, 2 flow-through */
    /* "voice-port NAME": text = name, text2 = "analog" or "digital" */
    voice_port,
    vp_status, /* number: 0 shutdown, 1 no shutdown */
    /* "gateway": the H.323 gateway is on */
    gateway,
    gw_security_password, /* text = password, number: level 1 all, 2 endpt, 3 per-call */
    /* "gw-accounting METHOD": text = method */
    gw_accounting,
    gw_accounting_list, /* "method LIST": text = list */
    /* "voice class codec|h323 N": number, text = "codec" or "h323" */
    voice_class,
    vc_codec,         /* text = codec, number = preference, number2 = payload bytes (0 not given) */
    vc_setup_timeout, /* number */
    vc_call_start,    /* text */
    vc_media_flow,    /* number: 1 flow-around, 2 flow-through */
    /* "ccm-manager ...": number 0 other, 1 mgcp, 2 fallback-mgcp, 3 redundant hosts (texts),
     * 4 switchback (text = mode, text2 = value) */
    ccm_manager
};

/* A problem in one statement: the statement's leading words, the reason, its line. */
struct VoiceProblem {
    std::string statement;
    std::string reason;
    int32_t line = 0;
};

struct VoiceStatement {
    VoiceOp op = VoiceOp::none;
    std::string text, text2;
    int32_t number = 0, number2 = 0;
    std::vector<std::string> texts;
    /* raw statements: the line, the block header's first-level line above it and whether the
     * line sits under that one (indexes into the voice lines; -1 none) */
    int32_t line_index = -1, sub_index = -1;
    bool nested = false;
    std::vector<VoiceProblem> problems;
};

struct VoiceIr {
    std::vector<VoiceStatement> statements;
};

/* Reads the voice lines an IOS configuration kept (DeviceConfig::voice_lines). */
VoiceIr read_ios_voice(const std::vector<VoiceLine> &lines);

} // namespace rtrcfg

#endif
