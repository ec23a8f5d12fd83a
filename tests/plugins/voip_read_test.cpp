/* Reading IOS voice blocks into the voice statements the record builder replays. */
#include "common/ir/config_ir.h"
#include "common/ir/voip_ir.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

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
                     " h225 timeout setup 5\n" /* an H.323 class setting: reported here */
                     "voice class h323 4\n"
                     " h225 timeout setup x\n"
                     "gw-accounting aaa\n"
                     " method acct-list\n"
                     "ccm-manager redundant-host cm2 cm3\n"
                     "ccm-manager switchback\n"
                     "dial-peer voice x pots\n" /* bad number */
                     " destination-pattern 1\n" /* reported with its block */
                     "voice-port\n"
                     "dial-peer voice 8 voip\n"
                     " translation-profile\n"           /* the device asks for a direction and a name */
                     " translation-profile incoming\n"; /* and for the profile's name */

TEST(VoipIosReader, StatementsInOrderWithProblems) {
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
        {VoiceOp::svc_h323, "", 0, ""},
        {VoiceOp::h323_transport, "", 0, ""},
        {VoiceOp::gateway, "", 0, ""},
        {VoiceOp::gw_security_password, "k3y", 2, ""},
        {VoiceOp::none, "", 0, "security password: expected PASSWORD level all|endpt|per-call"},
        {VoiceOp::voice_class, "codec", 3, ""},
        {VoiceOp::vc_codec, "g729r8", 1, ""},
        {VoiceOp::none, "", 0, "h225: not read: the model has no place for it; voice class codec 3 is kept without it"},
        {VoiceOp::voice_class, "h323", 4, ""},
        {VoiceOp::none, "", 0, "h225 timeout setup: bad time-out"},
        {VoiceOp::gw_accounting, "aaa", 0, ""},
        {VoiceOp::gw_accounting_list, "acct-list", 0, ""},
        {VoiceOp::ccm_manager, "", 3, ""},
        {VoiceOp::ccm_manager, "", 0, "ccm-manager switchback: missing mode"},
        {VoiceOp::none, "", 0, "dial-peer voice: bad dial-peer number"},
        {VoiceOp::none, "", 0, "destination-pattern 1: in a block that is not read"},
        {VoiceOp::none, "", 0, "voice-port: missing port"},
        {VoiceOp::dial_peer, "voip", 8, ""},
        {VoiceOp::none, "", 0, "translation-profile: missing direction and profile name"},
        {VoiceOp::none, "", 0, "translation-profile incoming: missing profile name"},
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
        if (!st.problems.empty()) {
            EXPECT_EQ(st.problems[0].line, cfg.voice_lines[st.line_index].line);
        }
    }
    EXPECT_EQ(ir.statements[5].text2, "digital");
    EXPECT_EQ(ir.statements[13].number2, 30); /* the codec's payload bytes */
    EXPECT_EQ(ir.statements[19].texts, (std::vector<std::string>{"cm2", "cm3"}));
    /* a line under "voice service voip / h323" is read as a setting of the H.323 gateway */
    const VoiceStatement &transport = ir.statements[8];
    EXPECT_EQ(transport.value, 2);
    EXPECT_FALSE(transport.value2.has_value()) << "no call count given";
    EXPECT_EQ(cfg.voice_lines[transport.line_index].text, "session transport udp");
}

// A line no row of its block takes is reported by its keyword with its line, never dropped:
// the global registration settings, dial-peer, gatekeeper and "voice service" lines (the service's
// own, and those of its h323 and sip sub-blocks) the model has no place for, each saying what the
// model keeps of its block. The words after the keyword (a key, perhaps) are never named.
TEST(VoipIosReader, LinesNoRowTakesAreReported) {
    const DeviceConfig cfg = parse_ios("hostname gw\n"
                                       "voice service voip\n"
                                       " allow-connections h323 to sip\n"
                                       " fax protocol t38\n"
                                       " h323\n"
                                       "  call start slow\n"
                                       "  session transport udp\n"
                                       " sip\n"
                                       "  early-offer forced\n"
                                       "voice register global\n"
                                       " mode cme\n"
                                       " source-address 10.3.3.1 port 5060\n"
                                       " max-pool 10\n"
                                       "dial-peer voice 100 voip\n"
                                       " destination-pattern 1...\n"
                                       " dtmf-relay rtp-nte\n"
                                       " fax protocol t38\n"
                                       " ip qos dscp ef media\n"
                                       " password S3CRET\n"
                                       "gatekeeper\n"
                                       " lrq forward-queries\n"
                                       " endpoint ttl 60\n"
                                       " no shutdown\n");
    const VoiceIr ir = read_ios_voice(cfg.voice_lines);
    std::vector<std::string> reported;
    for (const VoiceStatement &st : ir.statements)
        for (const VoiceProblem &p : st.problems)
            reported.push_back(std::to_string(p.line) + " " + p.statement + ": " + p.reason);
    const std::string kGlobal = "the global registration settings have no place in the model; not read";
    const std::string kNoPlace = "not read: the model has no place for it; ";
    const std::string kService = kNoPlace + "the voice service's other settings are kept";
    const std::string kPeer = kNoPlace + "dial peer 100 is kept without it";
    const std::string kGatekeeper = kNoPlace + "the gatekeeper is kept without it";
    EXPECT_EQ(reported, (std::vector<std::string>{
                            "4 fax: " + kService,
                            "6 call: " + kService,
                            "9 early-offer: " + kService,
                            "11 mode: " + kGlobal,
                            "12 source-address: " + kGlobal,
                            "13 max-pool: " + kGlobal,
                            "16 dtmf-relay: " + kPeer,
                            "17 fax: " + kPeer,
                            "18 ip: " + kPeer,
                            "19 password: " + kPeer,
                            "21 lrq: " + kGatekeeper,
                            "22 endpoint: " + kGatekeeper,
                        }));
    bool transport = false, status = false;
    for (const VoiceStatement &st : ir.statements) {
        transport = transport || st.op == VoiceOp::h323_transport;
        status = status || st.op == VoiceOp::gk_status;
    }
    EXPECT_TRUE(transport) << "the readable lines around them are still read";
    EXPECT_TRUE(status);
}

// Lines of a full listing the model has no place for are reported by the parser with the block
// they open: the interface default "no h323-gateway voip interface" and a zone pair's inspection
// policy ("service-policy type inspect P" under "zone-pair security"); none is left unaccounted.
TEST(VoipIosReader, ListingDefaultsAndInspectionPairsAreReported) {
    const DeviceConfig cfg = parse_ios("hostname gw\n"                                    // 1
                                       "interface GigabitEthernet0/0\n"                   // 2
                                       " no h323-gateway voip interface\n"                // 3
                                       " h323-gateway voip bind srcaddr 10.0.0.1\n"       // 4
                                       "zone-pair security zp source z0 destination z1\n" // 5
                                       " service-policy type inspect pmi\n");             // 6
    for (int32_t line : {3, 5, 6}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(cfg.ledger.state(line), LineState::reported);
    }
    EXPECT_EQ(cfg.voice_lines.size(), 1u) << "the gateway binding is kept for the voice reader";
}

// The blocks read line by line: a statement that has its effect even when a value in it is bad
// (the gatekeeper line counts as voice configuration, the record it belongs to is made, the
// values before the fault are kept) keeps its kind and carries the problem; the defaults IOS
// lists on routers without voice are marked quiet, and reported when the model has no place for
// them ("mgcp behavior").
TEST(VoipIosReader, BlockLinesKeepTheirKindWithTheirProblems) {
    const DeviceConfig cfg = parse_ios("hostname gw\n"
                                       "interface Fa0/0\n"
                                       " h323-gateway voip id GK1 multicast priority 9\n"
                                       " h323-gateway voip bind srcaddr x\n"
                                       "voice register pool 1\n"
                                       " cor incoming internal 1 2000 - 2999\n"
                                       "voice register pool x\n"
                                       " id mac 0011.2233.4455\n" /* under a bad pool: reported with it */
                                       "gatekeeper\n"
                                       " zone remote GK2 ex.com\n"
                                       " gw-type-prefix 1#* gw ipaddr 10.0.0.1 1721 gw ipaddr bad hopoff GK9\n"
                                       " load-balance calls 10 cpu x memory 5\n"
                                       " shutdown\n"
                                       "mgcp behavior comedia-role none\n"
                                       "mgcp restart-delay soon\n"
                                       "mgcp profile p1\n"
                                       " timeout tcrit\n"
                                       "sip-ua\n"
                                       " sip-server ipv4:10.1.1.20:5060\n"
                                       "call fallback threshold delay 150 loss x\n"
                                       "call spike 10 steps 4\n"
                                       "call treatment cause-code\n");
    const VoiceIr ir = read_ios_voice(cfg.voice_lines);
    struct Want {
        VoiceOp op;
        const char *problem;
    };
    const Want want[] = {
        {VoiceOp::if_gw_gatekeeper, ""},
        {VoiceOp::if_gw_line, "h323-gateway voip bind srcaddr: bad address"},
        {VoiceOp::register_pool, ""},
        {VoiceOp::pool_cor, ""},
        {VoiceOp::none, "voice register pool: bad pool number"},
        {VoiceOp::none, "id mac: in a block that is not read"},
        {VoiceOp::gatekeeper, ""},
        {VoiceOp::gk_line, "zone remote: expected NAME DOMAIN ADDRESS"},
        {VoiceOp::gk_tech_prefix, "gw-type-prefix: bad gateway address"},
        {VoiceOp::gk_load_balance, "load-balance: bad load-balance limit"},
        {VoiceOp::gk_status, ""},
        {VoiceOp::mgcp_line, "mgcp behavior: not read: the model has no place for it"},
        {VoiceOp::mgcp_line, "mgcp restart-delay: bad delay"},
        {VoiceOp::mgcp_profile, ""},
        {VoiceOp::mgcp_profile_line, "timeout: expected KIND VALUE"},
        {VoiceOp::sip_ua, ""},
        {VoiceOp::sip_server, ""},
        {VoiceOp::fallback_threshold, "call fallback threshold: bad threshold"},
        {VoiceOp::call_spike, ""},
        {VoiceOp::cac_line, "call treatment cause-code: bad call treatment"},
    };
    ASSERT_EQ(ir.statements.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const VoiceStatement &st = ir.statements[i];
        EXPECT_EQ(st.op, want[i].op);
        std::string problem;
        for (const VoiceProblem &p : st.problems) problem += p.statement + ": " + p.reason;
        EXPECT_EQ(problem, want[i].problem);
    }
    const auto &gk = std::get<VoiceGatewayGk>(ir.statements[0].detail);
    EXPECT_FALSE(gk.address.has_value()) << "found by multicast";
    EXPECT_EQ(gk.priority, 9);
    const auto &cor = std::get<VoicePoolCor>(ir.statements[3].detail);
    EXPECT_EQ(cor.list_number, 1);
    EXPECT_EQ(cor.start, "2000");
    EXPECT_EQ(cor.end, "2999");
    /* the gateways read before the bad address are kept; the words after it are not read */
    const auto &tp = std::get<VoiceGkTechPrefix>(ir.statements[8].detail);
    ASSERT_EQ(tp.gateways.size(), 1u);
    EXPECT_EQ(tp.gateways[0].port, 1721);
    EXPECT_TRUE(tp.hopoffs.empty());
    const auto &lb = std::get<VoiceGkLoadBalance>(ir.statements[9].detail);
    EXPECT_EQ(lb.calls, 10);
    EXPECT_FALSE(lb.memory.has_value());
    EXPECT_TRUE(ir.statements[10].quiet) << "a bare shutdown";
    EXPECT_TRUE(ir.statements[11].quiet) << "mgcp behavior";
    EXPECT_FALSE(ir.statements[12].quiet);
    EXPECT_EQ(ir.statements[16].text, "ipv4:10.1.1.20");
    EXPECT_EQ(ir.statements[16].number, 5060);
    EXPECT_EQ(ir.statements[17].value, 150);
    EXPECT_FALSE(ir.statements[17].value2.has_value());
    EXPECT_EQ(ir.statements[18].number2, 800) << "4 steps of 200 ms";
}

/* A statement read in part keeps what it read and carries each fault it met, in the order met;
 * one with two bad parts carries both. */
TEST(VoipIosReader, PartlyReadStatementsCarryEachFault) {
    const DeviceConfig cfg = parse_ios("hostname gw\n"
                                       "voice service voip\n"
                                       " h323\n"
                                       "  session transport sctp calls-per-connection x\n"
                                       "  session transport tcp calls-per-connection 0\n"
                                       "  ras rrq ttl x margin 5\n"
                                       "ccm-manager redundant-host\n"
                                       "voice register pool 2\n"
                                       " number 1 5001 preference 2 blast\n");
    const VoiceIr ir = read_ios_voice(cfg.voice_lines);
    struct Want {
        VoiceOp op;
        std::vector<std::string> problems;
    };
    const Want want[] = {
        {VoiceOp::svc_h323, {}},
        {VoiceOp::h323_transport, {"session transport: bad transport", "session transport: bad call count"}},
        {VoiceOp::h323_transport, {"session transport: bad call count"}},
        {VoiceOp::h323_ras_ttl, {"ras rrq: bad time-to-live"}},
        {VoiceOp::ccm_manager, {"ccm-manager redundant-host: missing host"}},
        {VoiceOp::register_pool, {}},
        {VoiceOp::pool_number, {"number: option not read: the model has no place for it; the rule is kept without it"}},
    };
    ASSERT_EQ(ir.statements.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const VoiceStatement &st = ir.statements[i];
        EXPECT_EQ(st.op, want[i].op);
        std::vector<std::string> problems;
        for (const VoiceProblem &p : st.problems) problems.push_back(p.statement + ": " + p.reason);
        EXPECT_EQ(problems, want[i].problems);
    }
    EXPECT_EQ(ir.statements[2].value, 1) << "tcp, read before the bad count";
    EXPECT_EQ(ir.statements[3].value2, 5) << "the margin after a bad time-to-live";
    EXPECT_EQ(ir.statements[6].value, 2) << "the preference before the option not read";
}

} // namespace
