// Reading IOS voice blocks into the voice statements the record builder replays.
#include "common/config_ir.h"
#include "common/voip_ir.h"

#include <gtest/gtest.h>

#include <string>

using namespace rtrcfg;

namespace {

const char *kVoice = "hostname gw\n"
                     "dial-peer voice 7 voip\n"
                     " codec g711ulaw bytes 160\n"
                     " preference 11\n"          /* out of range */
                     " playout-delay mode odd\n" /* bad, but the buffer is made */
                     " no vad\n"
                     "voice-port 0/1:23\n"
                     " shutdown\n"
                     "voice service voip\n"
                     " h323\n"
                     "  session transport udp\n"
                     "gateway\n"
                     " security password k3y level endpt\n"
                     " security password k3y level some\n"
                     "voice class codec 3\n"
                     " codec preference 1 g729r8 bytes 30\n"
                     " h225 timeout setup 5\n" /* an H.323 class setting: passed over here */
                     "voice class h323 4\n"
                     " h225 timeout setup x\n"
                     "gw-accounting aaa\n"
                     " method acct-list\n"
                     "ccm-manager redundant-host cm2 cm3\n"
                     "ccm-manager switchback\n"
                     "dial-peer voice x pots\n" /* bad number: its lines are passed over */
                     " destination-pattern 1\n"
                     "voice-port\n";

TEST(VoipIosReader, StatementsInOrderWithProblemsAndRawBlocks) {
    const DeviceConfig cfg = parse_ios(kVoice);
    const VoiceIr ir = read_ios_voice(cfg.voice_lines);
    struct Want {
        VoiceOp op;
        const char *text;
        int32_t number;
        const char *problem; /* "statement: reason", empty for none */
    };
    const Want want[] = {
        {VoiceOp::dial_peer, "voip", 7, ""},
        {VoiceOp::dp_codec, "g711ulaw", 160, ""},
        {VoiceOp::none, "", 0, "preference: bad preference"},
        {VoiceOp::dp_jitter, "", 0, "playout-delay mode: bad playout delay"},
        {VoiceOp::dp_vad, "", 0, ""},
        {VoiceOp::voice_port, "0/1:23", 0, ""},
        {VoiceOp::vp_status, "", 0, ""},
        {VoiceOp::raw_header, "", 0, ""},
        {VoiceOp::raw_child, "", 0, ""},
        {VoiceOp::raw_child, "", 0, ""},
        {VoiceOp::gateway, "", 0, ""},
        {VoiceOp::gw_security_password, "k3y", 2, ""},
        {VoiceOp::none, "", 0, "security password: expected PASSWORD level all|endpt|per-call"},
        {VoiceOp::voice_class, "codec", 3, ""},
        {VoiceOp::vc_codec, "g729r8", 1, ""},
        {VoiceOp::voice_class, "h323", 4, ""},
        {VoiceOp::none, "", 0, "h225 timeout setup: bad time-out"},
        {VoiceOp::gw_accounting, "aaa", 0, ""},
        {VoiceOp::gw_accounting_list, "acct-list", 0, ""},
        {VoiceOp::ccm_manager, "", 3, ""},
        {VoiceOp::ccm_manager, "", 0, "ccm-manager switchback: missing mode"},
        {VoiceOp::none, "", 0, "dial-peer voice: bad dial-peer number"},
        {VoiceOp::none, "", 0, "voice-port: missing port"},
    };
    ASSERT_EQ(ir.statements.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const VoiceStatement &st = ir.statements[i];
        EXPECT_EQ(st.op, want[i].op);
        EXPECT_EQ(st.text, want[i].text);
        EXPECT_EQ(st.number, want[i].number);
        std::string problem;
        for (const VoiceProblem &p : st.problems) problem += p.statement + ": " + p.reason;
        EXPECT_EQ(problem, want[i].problem);
        if (!st.problems.empty()) EXPECT_EQ(st.problems[0].line, cfg.voice_lines[st.line_index].line);
    }
    EXPECT_EQ(ir.statements[5].text2, "digital");
    EXPECT_EQ(ir.statements[14].number2, 30); /* the codec's payload bytes */
    EXPECT_EQ(ir.statements[19].texts, (std::vector<std::string>{"cm2", "cm3"}));
    /* the raw lines carry the first-level line they sit under */
    const VoiceStatement &h323 = ir.statements[8], &transport = ir.statements[9];
    EXPECT_FALSE(h323.nested);
    EXPECT_TRUE(transport.nested);
    EXPECT_EQ(transport.sub_index, h323.line_index);
    EXPECT_EQ(cfg.voice_lines[transport.line_index].text, "session transport udp");
}

} // namespace
