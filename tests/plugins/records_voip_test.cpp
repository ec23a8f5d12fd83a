/* Voice records the IOS stand-in builds: dial peers of both kinds with their sub-records, voice
 * ports, the H.323 gateway from "voice service voip" and interface statements, the gatekeeper,
 * MGCP, SIP, voice register pools and call admission control; the voice flag only when voice
 * configuration is there; statements it cannot read reported with file and line. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "ets_msg.h"
#include "plugins/records_build_fixture.h"
#include "prg.h"
#include "voip/rtr_voip_cac.h"
#include "voip/rtr_voip_codes.h"
#include "voip/rtr_voip_config.h"
#include "voip/rtr_voip_gk.h"
#include "voip/rtr_voip_h323_gateway.h"
#include "voip/rtr_voip_mgcp.h"
#include "voip/rtr_voip_sip.h"

namespace {

// Every test here feeds configuration text through the builder and then checks two results: the
// voice records hanging off the router description, and the messages the build left behind. The
// fixed file name matters because the expected messages quote it, and their line numbers count
// from the first line of the text passed in, so adding a line to a configuration shifts the
// numbers expected after it.
class VoiceRecordsBuildTest : public RecordsBuildTest {
protected:
    // The base name has to be spelled out: this one-argument make() hides the base's, and an
    // unqualified call with two arguments would not compile.
    RtrT_Router_Desc *make(const std::string &text) { return RecordsBuildTest::make(text, "gw.cfg"); }
};

// The two dial peers show how one record type serves both kinds. The POTS peer sets little, which
// shows the values a bare peer starts with; the VoIP peer sets nearly everything, including the
// statements that go to sub-records instead of plain fields.
TEST_F(VoiceRecordsBuildTest, DialPeersAndVoicePorts) {
    RtrT_Router_Desc *d = make("hostname gw\n"
                               "voice-port 1/0/0\n shutdown\n"
                               "voice-port 0/1:23\n"
                               "dial-peer voice 10 pots\n destination-pattern 1001\n port 1/0/0\n"
                               "dial-peer voice 20 voip\n Description \"to hq\"\n destination-pattern 2...\n"
                               " session target ipv4:10.0.0.1\n session protocol sipv2\n codec g729r8 bytes 30\n"
                               " voice-class codec 1\n preference 2\n max-conn 5\n no vad\n incoming called-number 9T\n"
                               " prefix 9\n application session\n translation-profile incoming in-prof\n"
                               " playout-delay maximum 200\n playout-delay mode fixed\n media flow-around\n"
                               "end\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->voip_configured, 1);
    ASSERT_EQ(prg_list_size(d->voice_port_lptr), 2);
    auto *p0 = at<RtrT_VoIP_Voice_Ports>(d->voice_port_lptr, 0);
    EXPECT_STREQ(p0->name, "1/0/0");
    // "shutdown" gives status 0; a later test brings a port back up and expects 1.
    EXPECT_EQ(p0->status, 0);
    // The second port has no settings at all, so its type can come only from its name, here one
    // with a channel part after the colon (0/1:23).
    EXPECT_STREQ(at<RtrT_VoIP_Voice_Ports>(d->voice_port_lptr, 1)->type, "digital");
    ASSERT_EQ(prg_list_size(d->dial_peer_lptr), 2);
    auto *pots = at<RtrT_VoIP_Dial_Peers>(d->dial_peer_lptr, 0);
    EXPECT_EQ(pots->number, 10);
    EXPECT_STREQ(pots->type, "pots");
    // The same field holds the port of a POTS peer and the session target of a VoIP peer, so the
    // type has to be known before the value is interpreted.
    EXPECT_STREQ(pots->target_identifier, "1/0/0");
    // The POTS peer has no vad statement and still reads 0, the value "no vad" gives the VoIP peer
    // below.
    EXPECT_EQ(pots->voice_activity_detection, 0);
    auto *voip = at<RtrT_VoIP_Dial_Peers>(d->dial_peer_lptr, 1);
    // The statement is written with a capital D and quotes: keywords match in either case, and the
    // quotes are not part of the stored text.
    EXPECT_STREQ(voip->description, "to hq");
    EXPECT_STREQ(voip->pattern, "2...");
    EXPECT_STREQ(voip->target_identifier, "ipv4:10.0.0.1");
    EXPECT_STREQ(voip->session_protocol, "sipv2");
    EXPECT_EQ(voip->preference, 2);
    EXPECT_EQ(voip->max_connections, 5);
    EXPECT_EQ(voip->voice_activity_detection, 0);
    EXPECT_STREQ(voip->called_number, "9T");
    EXPECT_STREQ(voip->prefix, "9");
    EXPECT_STREQ(voip->application, "session");
    EXPECT_EQ(voip->media_flow_around, 1);
    // "codec g729r8 bytes 30" becomes one sub-record, with the name and the payload size held
    // apart.
    ASSERT_EQ(prg_list_size(voip->codec_lptr), 1);
    EXPECT_STREQ(at<RtrT_VoIP_Dial_Peer_Codec>(voip->codec_lptr, 0)->codec_name, "g729r8");
    EXPECT_EQ(at<RtrT_VoIP_Dial_Peer_Codec>(voip->codec_lptr, 0)->payload_size, 30);
    ASSERT_EQ(prg_list_size(voip->voice_class_lptr), 1);
    // The tag is kept as text, not as a number, so it is compared as a string.
    EXPECT_STREQ(at<RtrT_VoIP_Dial_Peer_Voice_Class>(voip->voice_class_lptr, 0)->tag, "1");
    // A translation profile of a direction goes into the translation rule list as one entry.
    EXPECT_EQ(prg_list_size(voip->translation_rule_lptr), 1);
    // Two playout-delay lines share one jitter buffer record: the first fills the maximum, the
    // second the mode. The mode is stored as the model's own word, "Fixed", not as the keyword
    // "fixed" from the line.
    ASSERT_NE(voip->jitter_buffer_ptr, nullptr);
    EXPECT_EQ(voip->jitter_buffer_ptr->maximum, 200);
    EXPECT_STREQ(voip->jitter_buffer_ptr->playout_mode, "Fixed");
}

TEST_F(VoiceRecordsBuildTest, NoVoiceNoFlag) {
    // Despite the test's name, this first device does have voice configuration, a codec class, and
    // therefore expects the flag. The router without the flag is the second one, built below.
    RtrT_Router_Desc *d = make("hostname r1\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n"
                               "voice class codec 1\n codec preference 1 g711ulaw\nend\n");
    ASSERT_NE(d, nullptr);
    /* A codec class alone is voice configuration; a router without any voice block is not. */
    EXPECT_EQ(d->voip_configured, 1);
    RtrT_Router_Desc *plain = make("hostname r2\ninterface Gi0/0\n ip address 10.0.0.2 255.255.255.0\nend\n");
    EXPECT_EQ(plain->voip_configured, 0);
    // Besides the flag, no empty voice records may be made: a null gateway record is how a plain
    // router shows that it has none.
    EXPECT_EQ(plain->h323_gateway_ptr, nullptr);
    EXPECT_EQ(prg_list_size(plain->dial_peer_lptr), 0);
}

// IOS lists "gatekeeper" with " shutdown" and "mgcp behavior ..." lines on routers without any
// voice: they alone must not make a voice (multi-service) device.
TEST_F(VoiceRecordsBuildTest, DefaultLinesAloneSetNoVoiceFlag) {
    const std::string base = "hostname r\ninterface Gi0/0\n ip address 10.0.0.1 255.255.255.0\n";
    // These lines are put in front of other statements in the last case below, which shows that
    // they do not hold the flag down once real voice configuration follows.
    const std::string defaults = "gatekeeper\n shutdown\n!\nmgcp behavior rsip-range tgcp-only\n"
                                 "mgcp behavior comedia-role none\nmgcp profile default\n!\n";
    // The gatekeeper cases separate what counts: a zone brings the flag, and so does "no shutdown"
    // without any zone, while a gatekeeper that is merely listed and shut down does not. For MGCP,
    // the bare "mgcp" line with a call agent counts, and the behavior and profile lines do not.
    struct Case {
        const char *name;
        std::string text;
        int32_t voice;
    } const cases[] = {
        {"defaults only", base + defaults + "end\n", 0},
        {"gatekeeper with a zone", base + "gatekeeper\n zone local gk1 example.com\n no shutdown\n!\nend\n", 1},
        {"gatekeeper brought up", base + "gatekeeper\n no shutdown\n!\nend\n", 1},
        {"mgcp enabled beside the defaults", base + defaults + "mgcp\nmgcp call-agent 10.0.0.9\nend\n", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *d = make(c.text);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->voip_configured, c.voice);
    }
}

// A single configuration with one block for each remaining part of the voice model. The statements
// of one record may be far apart: the H.323 gateway collects its data from the interface,
// "gateway", "gw-accounting", "voice service voip" and "voice class" blocks, so the checks on it
// cover merging as well as reading.
TEST_F(VoiceRecordsBuildTest, GatewayGatekeeperMgcpSipAndCac) {
    RtrT_Router_Desc *d =
        make("hostname gw\n"
             "interface FastEthernet0/0\n ip address 10.1.1.2 255.255.255.0\n h323-gateway voip interface\n"
             " h323-gateway voip id GK1 ipaddr 10.1.1.1 1718 priority 50\n h323-gateway voip h323-id gw1\n"
             " h323-gateway voip tech-prefix 1#\n h323-gateway voip bind srcaddr 10.1.1.2\n"
             "gateway\n security password s3cr3t level per-call\n security password x level none\n"
             "gw-accounting h323\n method acct-list\n"
             "voice service voip\n h323\n  h225 timeout tcp call-idle never\n  ras retry all 4\n"
             "voice class h323 3\n h225 timeout setup 5\n call start fast\n"
             "gatekeeper\n zone local GK1 ex.com 10.1.1.1\n zone remote GK2 ex2.com 10.2.2.2 1719 cost 10 priority 20\n"
             " zone cluster remote RC ex3.com\n  element GK3 10.3.3.3 1720\n"
             " alias static 10.1.1.9 gkid GK1 gateway voip e164 100\n bandwidth session zone GK1 64\n"
             " security izct password izct-secret\n no shutdown\n"
             "mgcp\nmgcp call-agent ca1 service-type mgcp version 1.0\nccm-manager switchback uptime-delay 5\n"
             "sip-ua\n registrar 1 dns:reg.ex.com expires 600 tcp secondary\n sip-server dns:proxy.ex.com\n"
             "call threshold poll-interval memory 5\ncall treatment action playmsg\n"
             "end\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->voip_configured, 1);
    RtrT_VoIP_H323_Gateway *gw = d->h323_gateway_ptr;
    ASSERT_NE(gw, nullptr);
    EXPECT_EQ(gw->status, 1);
    // "never" is stored as 0, so 0 here stands for no idle timeout, not for an immediate one.
    EXPECT_EQ(gw->h225_tcp_call_idle_timeout, 0);
    ASSERT_NE(gw->gw_id_ptr, nullptr);
    EXPECT_STREQ(gw->gw_id_ptr->interface_name, "FastEthernet0/0");
    // The interface names two ids: "h323-id gw1" is the gateway's own, checked here, while GK1
    // belongs to the gatekeeper entry in the list below.
    EXPECT_STREQ(gw->gw_id_ptr->h323_gateway_id, "gw1");
    // Addresses are 32-bit numbers with the first part in the highest byte: 10, 1, 1, 2 gives 0A
    // 01 01 02.
    EXPECT_EQ(gw->gw_id_ptr->source_ip_address, 0x0A010102u);
    auto *gk_id = at<RtrT_VoIP_H323_Gateway_Inf_GK_Id>(gw->gw_id_ptr->gk_id_lptr, 0);
    ASSERT_NE(gk_id, nullptr);
    // The port stands right after the address in the same statement, and the priority after its
    // keyword; both go to the gatekeeper entry and not to the gateway.
    EXPECT_EQ(gk_id->port, 1718);
    EXPECT_EQ(gk_id->priority, 50);
    // The message name stays text, so "all" is an ordinary value in the list and is not spread
    // over the separate messages.
    EXPECT_STREQ(at<RtrT_VoIP_Gateway_RAS_Timers_Msg_Value>(gw->ras_timers_ptr->retry_lptr, 0)->message, "all");
    ASSERT_NE(gw->password_validation_ptr, nullptr);
    EXPECT_EQ(gw->password_validation_ptr->level, 3);
    EXPECT_STREQ(gw->password_validation_ptr->password, "s3cr3t");
    ASSERT_NE(gw->acct_ptr, nullptr);
    // The method comes from the "gw-accounting h323" line, and the list named by the indented
    // "method" line goes to the sub-list checked next.
    EXPECT_STREQ(gw->acct_ptr->method, "h323");
    EXPECT_EQ(prg_list_size(gw->acct_ptr->method_list_lptr), 1);
    auto *vc = at<RtrT_VoIP_Gateway_Voice_Class>(gw->voice_class_lptr, 0);
    EXPECT_EQ(vc->number, 3);
    // This 5 comes from "voice class h323 3"; the timeouts of the gateway itself are separate
    // fields, so the two must not be mixed up.
    EXPECT_EQ(vc->h225_setup_timeout, 5);
    EXPECT_STREQ(vc->call_start_mode, "fast");

    RtrT_VoIP_GK *gk = d->h323_gk_ptr;
    ASSERT_NE(gk, nullptr);
    EXPECT_EQ(gk->status, 1);
    // The remote zone line has optional parts after its address: the port, then cost 10 and
    // priority 20 by keyword.
    EXPECT_EQ(at<RtrT_VoIP_GK_Zone>(gk->remote_zone_lptr, 0)->cost, 10);
    EXPECT_EQ(at<RtrT_VoIP_GK_Zone>(gk->remote_zone_lptr, 0)->priority, 20);
    auto *cluster = at<RtrT_VoIP_GK_Zone_Cluster>(gk->zone_cluster_lptr, 0);
    // Type 0 marks the cluster as remote. Its element stands one level deeper in the text and must
    // end up in the cluster's own member list.
    EXPECT_EQ(cluster->type, 0);
    EXPECT_EQ(at<RtrT_VoIP_GK_Zone_Cluster_Member_Element>(cluster->member_element_lptr, 0)->port, 1720);
    // The words "gateway voip" together are stored as node type 6.
    EXPECT_EQ(at<RtrT_VoIP_GK_Static_Alias_Mapping>(gk->static_alias_mapping_lptr, 0)->node_type, 6);
    auto *bw = at<RtrT_VoIP_GK_Bandwidth_Value>(gk->bandwidth_value_lptr, 0);
    // "session zone GK1 64" gives type 3, and the zone name is kept beside it because the limit
    // applies to that zone.
    EXPECT_EQ(bw->type, 3);
    EXPECT_STREQ(bw->zone_name, "GK1");
    EXPECT_STREQ(gk->security_ptr->izct_password, "izct-secret");

    auto *agent = at<RtrT_VoIP_MGCP_Call_Agent>(d->mgcp_ptr->call_agent_lptr, 0);
    EXPECT_STREQ(agent->host_identifier, "ca1");
    // The call-agent line gives no port, so 2727 is filled in; a later test gives 2427 and expects
    // it unchanged.
    EXPECT_EQ(agent->port, 2727);
    EXPECT_STREQ(agent->version, "1.0");
    EXPECT_EQ(d->mgcp_ptr->status, 1);
    // The switchback settings are written under "ccm-manager", yet they belong to the MGCP record.
    // The mode and its value are separate strings, so the 5 is compared as text.
    EXPECT_STREQ(d->mgcp_ptr->switchback_mode, "uptime-delay");
    EXPECT_STREQ(d->mgcp_ptr->switchback_value, "5");

    auto *reg = at<RtrT_VoIP_SIP_Registrar>(d->sip_ptr->registrar_lptr, 0);
    EXPECT_STREQ(reg->identifier, "dns:reg.ex.com");
    EXPECT_EQ(reg->expiry_timer, 600);
    // "tcp" is stored as transport 1. The word "secondary" at the end of the same line sets its
    // own flag.
    EXPECT_EQ(reg->transport, 1);
    EXPECT_EQ(reg->secondary, 1);
    auto *server = at<RtrT_VoIP_SIP_Server>(d->sip_ptr->server_lptr, 0);
    EXPECT_STREQ(server->host_identifier, "dns:proxy.ex.com");
    // A SIP server without a port keeps -1, meaning not given, unlike the MGCP agent above, whose
    // missing port is filled in.
    EXPECT_EQ(server->port, -1);
    // The "call threshold" and "call treatment" lines are separate top-level statements that fill
    // the same call admission record.
    EXPECT_STREQ(d->cac_ptr->polling_interval_type, "memory");
    EXPECT_STREQ(d->cac_ptr->call_treatment_action, "playmsg");
    /* The unreadable password statement is reported without its password. */
    EXPECT_EQ(messages(), std::vector<std::string>{"Device Configuration Import : Skipped a malformed statement in file "
                                                   "(gw.cfg)|line 11: security password: expected PASSWORD level "
                                                   "all|endpt|per-call"});
}

// Groups of lines that build one record between them: two lines for password group PG1, one
// mapping that refers to it by name, and an MGCP profile with an agent and timeouts. "call spike"
// is a single line whose numbers are combined into one limit.
TEST_F(VoiceRecordsBuildTest, PasswordGroupsZoneMappingsCallLimitsAndMgcpProfiles) {
    RtrT_Router_Desc *d = make("hostname gw\n"
                               "gatekeeper\n"
                               " zone local gk1 example.com 10.0.0.1\n"
                               " security password-group PG1 expiry-time 3600 send-password 7 0822455D0A16\n"
                               " security password-group PG1 receive-password in-secret\n"
                               " security password-group PG2 send-password 0 out-secret\n"
                               " security remote-zone gk2 password-group PG1\n"
                               " no shutdown\n"
                               "!\n"
                               "call spike 30 steps 4 size 250\n"
                               "mgcp profile branch\n"
                               " call-agent 10.0.0.9 2427 service-type mgcp version 1.0\n"
                               " timeout tcrit 4000\n"
                               " timeout tone busy 30000\n"
                               " max1 retries 5\n"
                               "!\nend\n");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->h323_gk_ptr, nullptr);
    const RtrT_VoIP_GK_Security *sec = d->h323_gk_ptr->security_ptr;
    ASSERT_NE(sec, nullptr);
    ASSERT_EQ(prg_list_size(sec->password_groups_lptr), 2) << "one group per name, whatever the lines";
    // PG1 takes its expiry time and send password from one line and its receive password from the
    // next, so the second line has to find the group instead of adding another.
    const RtrT_VoIP_GK_Password_Groups *pg1 = at<RtrT_VoIP_GK_Password_Groups>(sec->password_groups_lptr, 0);
    EXPECT_STREQ(pg1->group_name, "PG1");
    EXPECT_STREQ(pg1->password_expiry_time, "3600");
    // The digit before a password tells its form: 7 is stored as type 1 with the text kept exactly
    // as written. A password without a digit, like the receive password, gets type 0.
    EXPECT_EQ(pg1->send_password_type, 1);
    EXPECT_STREQ(pg1->send_password, "0822455D0A16");
    EXPECT_EQ(pg1->receive_password_type, 0);
    EXPECT_STREQ(pg1->receive_password, "in-secret");
    EXPECT_STREQ(at<RtrT_VoIP_GK_Password_Groups>(sec->password_groups_lptr, 1)->send_password, "out-secret");
    ASSERT_EQ(prg_list_size(sec->zone_pass_group_mapping_lptr), 1);
    const auto *map = at<RtrT_VoIP_GK_Zone_Name_Pass_Group_Mapping>(sec->zone_pass_group_mapping_lptr, 0);
    // The mapping holds the group's name, not a pointer to the group, so both ends are compared as
    // text.
    EXPECT_STREQ(map->zone_name, "gk2");
    EXPECT_STREQ(map->password_group, "PG1");

    // No "gateway" statement is present; the call spike line alone is enough to create the gateway
    // record that holds its limit.
    ASSERT_NE(d->h323_gateway_ptr, nullptr);
    const RtrT_VoIP_Gateway_Max_Calls_Allowed *limit = d->h323_gateway_ptr->max_calls_allowed_ptr;
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->call_type, 0);
    EXPECT_EQ(limit->max_calls, 30);
    // The period is the number of steps times their size: 4 steps of 250 give 1000, and the 30
    // calls are allowed within that span.
    EXPECT_EQ(limit->period, 1000.0);

    ASSERT_NE(d->mgcp_ptr, nullptr);
    ASSERT_EQ(prg_list_size(d->mgcp_ptr->profile_lptr), 1);
    const RtrT_VoIP_MGCP_Profile *profile = at<RtrT_VoIP_MGCP_Profile>(d->mgcp_ptr->profile_lptr, 0);
    EXPECT_STREQ(profile->name, "branch");
    ASSERT_EQ(prg_list_size(profile->call_agent_lptr), 1);
    const RtrT_VoIP_MGCP_Call_Agent *agent = at<RtrT_VoIP_MGCP_Call_Agent>(profile->call_agent_lptr, 0);
    EXPECT_STREQ(agent->host_identifier, "10.0.0.9");
    EXPECT_EQ(agent->port, 2427);
    EXPECT_STREQ(agent->version, "1.0");
    ASSERT_EQ(prg_list_size(profile->timeout_lptr), 2);
    // The timeout's type may be two words: from "timeout tone busy 30000", "tone busy" is the type
    // and the last word the value. Index 1 is right because the tcrit line stands before it.
    EXPECT_STREQ(at<RtrT_VoIP_MGCP_Profile_Timeout>(profile->timeout_lptr, 1)->timeout_type, "tone busy");
    EXPECT_EQ(at<RtrT_VoIP_MGCP_Profile_Timeout>(profile->timeout_lptr, 1)->timeout_value, 30000);
    EXPECT_EQ(prg_list_size(d->mgcp_ptr->call_agent_lptr), 0) << "a profile's agent is not the device's";
    EXPECT_EQ(d->voip_configured, 1);
    /* A profile line the reader does not take is reported, not dropped. */
    EXPECT_EQ(messages(), std::vector<std::string>{"Device Configuration Import : A statement not read in file "
                                                   "(gw.cfg)|line 15: max1: not read: the model has no place for it"});
    // Without this the messages of the first configuration would still be in the list, and the
    // count of two below would not hold.
    Ets_Msg_Entries_Clear();

    /* A malformed password-group line is reported by its first words, never with a password. */
    make("hostname gw2\ngatekeeper\n security password-group PG3 send-password\n"
         " security password-group PG4 colour blue\n no shutdown\nend\n");
    const std::vector<std::string> m = messages();
    // Fatal, because both entries are indexed right after it.
    ASSERT_EQ(m.size(), 2u);
    // Only part of the message is searched for, and the whole text is printed on failure. The
    // expected wording names the statement and the problem and stops there, so nothing typed after
    // the keyword has to appear in it.
    EXPECT_NE(m[0].find("line 3: security password-group: missing password"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("line 4: security password-group: bad password-group setting"), std::string::npos) << m[1];
}

// Two kinds of message are kept apart: "Skipped a malformed statement" for a line whose own words
// are wrong, and "A statement not read" for a line that may be fine but has nowhere to go.
TEST_F(VoiceRecordsBuildTest, UnreadableStatementsAreReportedWithFileAndLine) {
    RtrT_Router_Desc *d = make("hostname gw\n"              /* 1 */
                               "dial-peer voice abc voip\n" /* 2 */
                               " destination-pattern 1\n"   /* 3 */
                               "dial-peer voice 5 voip\n"   /* 4 */
                               " preference high\n"         /* 5 */
                               "gatekeeper\n"               /* 6 */
                               " zone remote GK2 ex.com\n"  /* 7 */
                               "end\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(prg_list_size(d->dial_peer_lptr), 1) << "the unreadable header makes no dial peer";
    // The pattern under the rejected header "abc" must not slip into the next peer. Peer 5 has no
    // pattern line of its own, so null shows that the line was dropped with its block.
    EXPECT_EQ(at<RtrT_VoIP_Dial_Peers>(d->dial_peer_lptr, 0)->pattern, nullptr);
    const std::vector<std::string> expected = {
        "Device Configuration Import : Skipped a malformed statement in file (gw.cfg)|line 2: dial-peer voice: bad dial-peer "
        "number",
        "Device Configuration Import : A statement not read in file (gw.cfg)|line 3: destination-pattern 1: in a block that is "
        "not read",
        "Device Configuration Import : Skipped a malformed statement in file (gw.cfg)|line 5: preference: bad preference",
        "Device Configuration Import : Skipped a malformed statement in file (gw.cfg)|line 7: zone remote: expected NAME DOMAIN "
        "ADDRESS"};
    EXPECT_EQ(messages(), expected);
}

// "no dial-peer voice N [TYPE]" removes the dial peer of that number (and type) an earlier
// statement made; one the device does not have, or has of another type, is reported with the
// type it names and removes nothing. A dial peer named again (as a configlet names it) is the
// same one, its settings changed.
TEST_F(VoiceRecordsBuildTest, NoDialPeerRemovesThePeerItNames) {
    RtrT_Router_Desc *d = make("hostname gw\n"                                         /* 1 */
                               "dial-peer voice 101 voip\n destination-pattern 1...\n" /* 2, 3 */
                               "dial-peer voice 200 pots\n destination-pattern 2...\n" /* 4, 5 */
                               "dial-peer voice 300 voip\n destination-pattern 3...\n" /* 6, 7 */
                               "no dial-peer voice 101 voip\n"                         /* 8 */
                               "no dial-peer voice 200 voip\n"                         /* 9 */
                               "no dial-peer voice 999\n"                              /* 10 */
                               "dial-peer voice 300 voip\n destination-pattern 4...\n" /* 11, 12 */
                               "end\n");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(prg_list_size(d->dial_peer_lptr), 2);
    auto *pots = at<RtrT_VoIP_Dial_Peers>(d->dial_peer_lptr, 0);
    EXPECT_EQ(pots->number, 200) << "a removal of another type removes nothing";
    // With 101 gone, 200 is at index 0 and 300 at index 1. The count of two also shows that the
    // second "dial-peer voice 300" did not add another peer.
    auto *again = at<RtrT_VoIP_Dial_Peers>(d->dial_peer_lptr, 1);
    EXPECT_EQ(again->number, 300);
    EXPECT_STREQ(again->pattern, "4...");
    const std::vector<std::string> expected = {
        "Device Configuration Import : A statement not read in file (gw.cfg)|line 9: no dial-peer voice 200 voip: removes "
        "nothing: the device has no VoIP dial peer 200 (dial peer 200 is a POTS dial peer)",
        "Device Configuration Import : A statement not read in file (gw.cfg)|line 10: no dial-peer voice 999: removes nothing: "
        "the device has no dial peer 999"};
    EXPECT_EQ(messages(), expected);
}

// Blocks entered again change what they name, as the device does: a dial peer's pattern, target,
// codec, voice class of a type and translation of a direction are replaced, and its "no" forms
// clear them; a voice port, a voice class and a gatekeeper zone or zone prefix named again are
// the same one, in their place; "no" removes a voice class, a class's codec preference, a zone
// and a zone prefix. A dial peer number named with another type, and a "no" form that finds
// nothing, change nothing and are reported.
TEST_F(VoiceRecordsBuildTest, BlocksEnteredAgainOrRemovedChangeWhatTheyName) {
    // The first 22 lines set everything up, and the rest changes or removes it in later blocks, so
    // each check below compares the end state with what the first half alone would give. The
    // numbers at the ends of the lines are those the expected messages use.
    RtrT_Router_Desc *d = make("hostname gw\n"                        /* 1 */
                               "voice-port 1/0/0\n shutdown\n"        /* 2, 3 */
                               "dial-peer voice 101 voip\n"           /* 4 */
                               " destination-pattern 1...\n"          /* 5 */
                               " session target ipv4:10.0.0.1\n"      /* 6 */
                               " codec g711ulaw\n"                    /* 7 */
                               " voice-class codec 1\n"               /* 8 */
                               " translation-profile incoming IN1\n"  /* 9 */
                               " preference 3\n"                      /* 10 */
                               "dial-peer voice 102 pots\n"           /* 11 */
                               " destination-pattern 2...\n"          /* 12 */
                               "voice class codec 1\n"                /* 13 */
                               " codec preference 1 g711ulaw\n"       /* 14 */
                               " codec preference 2 g729r8\n"         /* 15 */
                               "voice class h323 1\n"                 /* 16 */
                               " h225 timeout setup 5\n"              /* 17 */
                               "gatekeeper\n"                         /* 18 */
                               " zone local GK1 ex.com 10.1.1.1\n"    /* 19 */
                               " zone local GK2 ex2.com\n"            /* 20 */
                               " zone prefix GK1 1...\n"              /* 21 */
                               " zone prefix GK1 2...\n"              /* 22 */
                               "dial-peer voice 101 voip\n"           /* 23 */
                               " destination-pattern 3...\n"          /* 24 */
                               " session target ipv4:10.0.0.2\n"      /* 25 */
                               " codec g729r8 bytes 30\n"             /* 26 */
                               " voice-class codec 2\n"               /* 27 */
                               " translation-profile incoming IN2\n"  /* 28 */
                               " translation-profile outgoing OUT1\n" /* 29 */
                               " no preference\n"                     /* 30 */
                               "dial-peer voice 102 voip\n"           /* 31 */
                               " destination-pattern 9...\n"          /* 32 */
                               "voice-port 1/0/0\n no shutdown\n"     /* 33, 34 */
                               "voice class codec 1\n"                /* 35 */
                               " codec preference 2 g723r63\n"        /* 36 */
                               " no codec preference 1\n"             /* 37 */
                               "no voice class h323 1\n"              /* 38 */
                               "no voice class h323 9\n"              /* 39 */
                               "gatekeeper\n"                         /* 40 */
                               " zone local GK1 ex.com 10.1.1.9\n"    /* 41 */
                               " no zone local GK2\n"                 /* 42 */
                               " no zone prefix GK1 2...\n"           /* 43 */
                               " no zone remote GK9\n"                /* 44 */
                               "dial-peer voice 101 voip\n"           /* 45 */
                               " no destination-pattern\n"            /* 46 */
                               " no translation-profile outgoing\n"   /* 47 */
                               "end\n");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(prg_list_size(d->voice_port_lptr), 1);
    EXPECT_EQ(at<RtrT_VoIP_Voice_Ports>(d->voice_port_lptr, 0)->status, 1);

    ASSERT_EQ(prg_list_size(d->dial_peer_lptr), 2);
    // Peer 101 comes first in the text but is found after 102: a dial peer entered again goes
    // behind the others. Code that looks for a peer by position must allow for this.
    auto *pots = at<RtrT_VoIP_Dial_Peers>(d->dial_peer_lptr, 0);
    EXPECT_EQ(pots->number, 102);
    EXPECT_STREQ(pots->type, "pots");
    EXPECT_STREQ(pots->pattern, "2...") << "named with another type, the dial peer keeps its settings";
    auto *peer = at<RtrT_VoIP_Dial_Peers>(d->dial_peer_lptr, 1);
    EXPECT_EQ(peer->number, 101);
    EXPECT_EQ(peer->pattern, nullptr);
    EXPECT_STREQ(peer->target_identifier, "ipv4:10.0.0.2");
    EXPECT_EQ(peer->preference, 0);
    ASSERT_EQ(prg_list_size(peer->codec_lptr), 1);
    EXPECT_STREQ(at<RtrT_VoIP_Dial_Peer_Codec>(peer->codec_lptr, 0)->codec_name, "g729r8");
    // The payload of 30 belongs to the new codec line. The old g711ulaw entry is replaced as a
    // whole, so the list still holds one entry.
    EXPECT_EQ(at<RtrT_VoIP_Dial_Peer_Codec>(peer->codec_lptr, 0)->payload_size, 30);
    ASSERT_EQ(prg_list_size(peer->voice_class_lptr), 1);
    EXPECT_STREQ(at<RtrT_VoIP_Dial_Peer_Voice_Class>(peer->voice_class_lptr, 0)->tag, "2");
    EXPECT_EQ(prg_list_size(peer->translation_rule_lptr), 1) << "incoming IN2 alone";

    // Codec classes and H.323 classes share this one list, so a class is identified by its kind
    // and number together: "no voice class h323 1" has to leave codec class 1 alone.
    PrgT_List *classes = d->h323_gateway_ptr->voice_class_lptr;
    ASSERT_EQ(prg_list_size(classes), 1) << "h323 1 removed, codec 1 once";
    auto *codecs = at<RtrT_VoIP_Gateway_Voice_Class>(classes, 0)->codec_lptr;
    ASSERT_EQ(prg_list_size(codecs), 1);
    EXPECT_EQ(at<RtrT_VoIP_Gateway_VC_Codec>(codecs, 0)->preference, 2);
    EXPECT_STREQ(at<RtrT_VoIP_Gateway_VC_Codec>(codecs, 0)->codec, "g723r63");

    RtrT_VoIP_GK *gk = d->h323_gk_ptr;
    ASSERT_EQ(prg_list_size(gk->local_zone_lptr), 1);
    EXPECT_STREQ(at<RtrT_VoIP_GK_Zone>(gk->local_zone_lptr, 0)->name, "GK1");
    EXPECT_EQ(at<RtrT_VoIP_GK_Zone>(gk->local_zone_lptr, 0)->ip_address, 0x0A010109u);
    ASSERT_EQ(prg_list_size(gk->zone_prefix_lptr), 1);
    // Both prefixes belong to GK1, so a removal has to compare the prefix as well as the zone
    // name, or the wrong one could go.
    EXPECT_STREQ(at<RtrT_VoIP_GK_Zone_Prefix>(gk->zone_prefix_lptr, 0)->e164_prefix, "1...");

    const std::string kNotRead = "Device Configuration Import : A statement not read in file (gw.cfg)|";
    const std::vector<std::string> expected = {
        kNotRead + "line 31: dial-peer voice 102 voip: not read: dial peer 102 is a POTS dial peer, and the device takes its "
                   "number with that type only: it is kept as it is",
        kNotRead + "line 32: destination-pattern 9...: in a block that is not read",
        kNotRead + "line 39: no voice class h323 9: removes nothing: the device has no voice class h323 9",
        kNotRead + "line 44: no zone remote GK9: removes nothing: the gatekeeper has no remote GK9 zone",
    };
    EXPECT_EQ(messages(), expected);
}

// A source interface of SIP (under "voice service voip / sip" or "sip-ua") and of MGCP binds
// signalling and media: both on one interface bind it all, one alone binds its own; bound to two
// interfaces, the record keeps the control binding and the media statement is reported.
TEST_F(VoiceRecordsBuildTest, SourceInterfaceBindingsCombineAsTheDeviceBindsThem) {
    const struct {
        const char *name, *lines;
        bool mgcp;
        int32_t mode;
        const char *report; /* nullptr: none */
    } cases[] = {
        {"control, then media", "sip-ua\n bind control source-interface Loopback0\n bind media source-interface Loopback0\n",
         false, RTR_VOIP_BIND_ALL, nullptr},
        {"media, then control, in the voice service",
         "voice service voip\n sip\n  bind media source-interface Loopback0\n  bind control source-interface Loopback0\n", false,
         RTR_VOIP_BIND_ALL, nullptr},
        {"all", "sip-ua\n bind all source-interface Loopback0\n", false, RTR_VOIP_BIND_ALL, nullptr},
        {"control alone", "sip-ua\n bind control source-interface Loopback0\n", false, RTR_VOIP_BIND_CONTROL, nullptr},
        {"media alone", "sip-ua\n bind media source-interface Loopback0\n", false, RTR_VOIP_BIND_MEDIA, nullptr},
        {"apart", "sip-ua\n bind control source-interface Loopback0\n bind media source-interface Loopback1\n", false,
         RTR_VOIP_BIND_CONTROL,
         "line 4: bind media source-interface: not read: the model holds one SIP source interface, which keeps the control "
         "binding to Loopback0; media bound to Loopback1 is not kept"},
        {"MGCP control, then media",
         "mgcp\nmgcp bind control source-interface Loopback0\nmgcp bind media source-interface Loopback0\n", true,
         RTR_VOIP_BIND_ALL, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages stay until they are cleared, so without this the report of the "apart" case
        // would also be counted against the MGCP case after it.
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(std::string("hostname gw\n") + c.lines + "end\n");
        ASSERT_NE(d, nullptr);
        // A missing record gives -1 instead of a null dereference, so the case fails with its name
        // in the trace and the loop goes on.
        const int32_t mode = c.mgcp ? (d->mgcp_ptr ? d->mgcp_ptr->bind_mode : -1) : (d->sip_ptr ? d->sip_ptr->bind_mode : -1);
        const char *source = c.mgcp ? (d->mgcp_ptr ? d->mgcp_ptr->source_interface : nullptr)
                                    : (d->sip_ptr ? d->sip_ptr->source_interface : nullptr);
        EXPECT_EQ(mode, c.mode);
        // All cases expect Loopback0. In "apart", that shows that the later media statement for
        // Loopback1 did not overwrite the control binding. A null source also counts as a
        // difference here.
        EXPECT_STREQ(source, "Loopback0");
        // A case without a report expects an empty list, so an unexpected message fails it just as
        // a missing one would.
        const std::vector<std::string> reports =
            c.report ? std::vector<std::string>{"Device Configuration Import : A statement not read in file (gw.cfg)|" +
                                                std::string(c.report)}
                     : std::vector<std::string>{};
        EXPECT_EQ(messages(), reports);
    }
}

// A voice statement the model has no place for says so and what the model keeps of its block;
// the lines under a first-level line that is not read stand in a block that is not read.
TEST_F(VoiceRecordsBuildTest, StatementsWithoutAPlaceSayWhatTheModelKeeps) {
    // The returned description is not used, since what matters here is the messages. The lines of
    // interest stand in four different blocks, because the second half of each message names what
    // is kept and so depends on the block.
    make("hostname gw\n"                    /* 1 */
         "voice service voip\n"             /* 2 */
         " allow-connections h323 to sip\n" /* 3 */
         " ip address trusted list\n"       /* 4 */
         "  ipv4 10.0.0.0 255.0.0.0\n"      /* 5 */
         "dial-peer voice 101 voip\n"       /* 6 */
         " dtmf-relay rtp-nte\n"            /* 7 */
         "voice-port 1/0/0\n"               /* 8 */
         " description analog phone\n"      /* 9 */
         "gateway\n"                        /* 10 */
         " timer receive-rtp 1200\n"        /* 11 */
         "end\n");
    const std::string kNotRead = "Device Configuration Import : A statement not read in file (gw.cfg)|";
    const std::vector<std::string> expected = {
        kNotRead + "line 4: ip address trusted list: not read: the model has no place for it; the voice service's other "
                   "settings are kept",
        kNotRead + "line 5: ipv4: in a block that is not read",
        kNotRead + "line 7: dtmf-relay: not read: the model has no place for it; dial peer 101 is kept without it",
        kNotRead + "line 9: description: not read: the model has no place for it; voice port 1/0/0 is kept without it",
        kNotRead + "line 11: timer receive-rtp: not read: the model has no place for it; the H.323 gateway is kept without it",
    };
    EXPECT_EQ(messages(), expected);
}

// The register-message rules of a voice register pool, each with its optional preference and
// huntstop, go to the pool they are written under; a pool statement the reader does not know
// and a rule option it cannot read are reported with their line.
TEST_F(VoiceRecordsBuildTest, RegisterPoolNumberRules) {
    RtrT_Router_Desc *d = make("hostname gw\n"                          /* 1 */
                               "voice register pool 1\n"                /* 2 */
                               " number 1 5... preference 1 huntstop\n" /* 3 */
                               " number 2 6000\n"                       /* 4 */
                               " dtmf-relay rtp-nte\n"                  /* 5 */
                               "voice register pool 2\n"                /* 6 */
                               " number 3 7... blocked\n"               /* 7 */
                               " number 4\n"                            /* 8 */
                               "end\n");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->sip_ptr, nullptr);
    ASSERT_NE(d->sip_ptr->srst_ptr, nullptr);
    // The pools hang off the SIP record's SRST part, which exists here although no "sip-ua" block
    // was written.
    PrgT_List *pools = d->sip_ptr->srst_ptr->registration_lptr;
    ASSERT_EQ(prg_list_size(pools), 2);
    struct Want {
        int pool;
        const char *tag, *pattern;
        int32_t preference, huntstop;
    };
    // An option left out reads 0, both for preference and for huntstop. Rule 3 has the option
    // "blocked", which has no place in the model; the rule itself is still made, with both values
    // at 0.
    const Want want[] = {{0, "1", "5...", 1, 1}, {0, "2", "6000", 0, 0}, {1, "3", "7...", 0, 0}};
    // Counts the rules already checked in each pool. A rule's index starts again at 0 in every
    // pool, so rules 1 and 2 are entries 0 and 1 of the first pool, and rule 3 is entry 0 of the
    // second.
    int seen[2] = {0, 0};
    for (const Want &w : want) {
        SCOPED_TRACE(w.tag);
        auto *pool = at<RtrT_VoIP_SIP_SRST_Registration>(pools, w.pool);
        // The increment comes after the use, so the first rule of a pool is looked up at index 0.
        // A missing rule is expected to come back as null, which the assert below turns into a
        // failure before it is dereferenced.
        auto *rule = at<RtrT_VoIP_SIP_SRST_Registration_Msg_Handling>(pool->msg_handling_lptr, seen[w.pool]++);
        ASSERT_NE(rule, nullptr);
        EXPECT_STREQ(rule->tag, w.tag);
        EXPECT_STREQ(rule->phone_number_pattern, w.pattern);
        EXPECT_EQ(rule->preference, w.preference);
        EXPECT_EQ(rule->huntstop, w.huntstop);
    }
    // "number 4" has no pattern and makes no rule, so the second pool is left with rule 3.
    EXPECT_EQ(prg_list_size(at<RtrT_VoIP_SIP_SRST_Registration>(pools, 1)->msg_handling_lptr), 1);
    const std::vector<std::string> expected = {
        "Device Configuration Import : A statement not read in file (gw.cfg)|line 5: dtmf-relay: not read: the model has no "
        "place for it; voice register pool 1 is kept without it",
        "Device Configuration Import : A statement not read in file (gw.cfg)|line 7: number: option not read: the model has no "
        "place for it; the rule is kept without it",
        "Device Configuration Import : Skipped a malformed statement in file (gw.cfg)|line 8: number: expected TAG PATTERN"};
    EXPECT_EQ(messages(), expected);
}

// A pool's proxies: the preference, the probe kind and the alternate address a failed probe
// moves the registrations to; a probe without an alternate leaves the address unset.
TEST_F(VoiceRecordsBuildTest, RegisterPoolProxyProbeAndAlternate) {
    // The three proxies go from a full statement to a bare one: preference, probe and alternate
    // address, then the first two of these, then none.
    RtrT_Router_Desc *d = make("hostname gw\n"
                               "voice register pool 1\n"
                               " proxy 10.1.1.50 preference 1 monitor probe icmp-ping 10.1.1.51\n"
                               " proxy 10.1.1.60 preference 2 monitor probe rtr\n"
                               " proxy 10.1.1.70\n"
                               "end\n");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->sip_ptr, nullptr);
    ASSERT_NE(d->sip_ptr->srst_ptr, nullptr);
    auto *pool = at<RtrT_VoIP_SIP_SRST_Registration>(d->sip_ptr->srst_ptr->registration_lptr, 0);
    ASSERT_NE(pool, nullptr);
    struct Want {
        const char *host;
        int32_t preference, monitoring;
        const char *alternate;
    };
    // For the probe, 1 stands for icmp-ping, 2 for rtr and 0 for no monitoring. A preference that
    // is not written is 0, as in the pool's number rules.
    const Want want[] = {{"10.1.1.50", 1, 1, "10.1.1.51"}, {"10.1.1.60", 2, 2, nullptr}, {"10.1.1.70", 0, 0, nullptr}};
    // Fatal, so that the loop below does not go past the end of a shorter list.
    ASSERT_EQ(prg_list_size(pool->regt_proxy_lptr), 3);
    for (int i = 0; i < 3; ++i) {
        const Want &w = want[i];
        SCOPED_TRACE(w.host);
        auto *proxy = at<RtrT_VoIP_SIP_SRST_Regt_Proxy>(pool->regt_proxy_lptr, i);
        EXPECT_STREQ(proxy->host_identifier, w.host);
        EXPECT_EQ(proxy->preference, w.preference);
        EXPECT_EQ(proxy->monitoring_method, w.monitoring);
        // EXPECT_STREQ takes two null pointers as equal, so nullptr in the table means that the
        // address must be unset; an empty string would fail.
        EXPECT_STREQ(proxy->alternate_ip_address, w.alternate);
    }
    // All three forms of the statement are read in full, so not even an option may be reported.
    EXPECT_TRUE(messages().empty());
}

// CME pools name a directory number by its number ("number 1 dn 5"): the rule's pattern is that
// DN's "number", whether the DN block comes before or after the pool; a DN without a number makes
// no rule (reported), and a DN's number no pool names has no place (reported). The CME telephony
// and SCCP blocks have no place in the model: each line is reported, none dropped.
TEST_F(VoiceRecordsBuildTest, CmePoolRulesTakeTheDnNumberAndCmeBlocksAreReported) {
    // The pool refers to three DNs: 5 stands before it, 6 after it, and 7 does not exist. DN 8 is
    // the reverse case, a number that no pool uses. The rules can therefore be settled only when
    // the whole file has been read.
    RtrT_Router_Desc *d = make("hostname cme\n"                           /* 1 */
                               "voice register dn 5\n"                    /* 2 */
                               " number 2005\n"                           /* 3 */
                               " name Front Desk\n"                       /* 4 */
                               "voice register pool 1\n"                  /* 5 */
                               " id mac 0011.2233.4455\n"                 /* 6 */
                               " number 1 dn 5\n"                         /* 7 */
                               " number 2 dn 6 preference 2\n"            /* 8 */
                               " number 3 dn 7\n"                         /* 9 */
                               "voice register dn 6\n"                    /* 10 */
                               " number 2006\n"                           /* 11 */
                               "voice register dn 8\n"                    /* 12 */
                               " number 2008\n"                           /* 13 */
                               "telephony-service\n"                      /* 14 */
                               " max-ephones 10\n"                        /* 15 */
                               "ephone-dn 1\n"                            /* 16 */
                               " number 3001\n"                           /* 17 */
                               "ephone 1\n"                               /* 18 */
                               " button 1:1\n"                            /* 19 */
                               "voice class codec 2\n"                    /* 20 */
                               " codec preference 1 g729r8\n"             /* 21 */
                               " codec preference 2 g711ulaw bytes 160\n" /* 22 */
                               "end\n");
    ASSERT_NE(d, nullptr);
    PrgT_List *pools = d->sip_ptr->srst_ptr->registration_lptr;
    ASSERT_EQ(prg_list_size(pools), 1);
    PrgT_List *rules = at<RtrT_VoIP_SIP_SRST_Registration>(pools, 0)->msg_handling_lptr;
    // Rule 3 makes no entry and leaves no gap, so the two rules are at indexes 0 and 1.
    ASSERT_EQ(prg_list_size(rules), 2) << "the rule of DN 7, which has no number, is not made";
    EXPECT_STREQ(at<RtrT_VoIP_SIP_SRST_Registration_Msg_Handling>(rules, 0)->phone_number_pattern, "2005");
    EXPECT_STREQ(at<RtrT_VoIP_SIP_SRST_Registration_Msg_Handling>(rules, 1)->phone_number_pattern, "2006");
    // The preference is written on the pool's rule and the pattern in the DN block; the finished
    // rule joins the two.
    EXPECT_EQ(at<RtrT_VoIP_SIP_SRST_Registration_Msg_Handling>(rules, 1)->preference, 2);
    /* a codec without "bytes" leaves its payload unset */
    auto *vc = at<RtrT_VoIP_Gateway_Voice_Class>(d->h323_gateway_ptr->voice_class_lptr, 0);
    ASSERT_EQ(prg_list_size(vc->codec_lptr), 2);
    // -1 stands for no size given and must not be taken for a payload of that size; the second
    // codec, with "bytes 160", shows a size that was given.
    EXPECT_EQ(at<RtrT_VoIP_Gateway_VC_Codec>(vc->codec_lptr, 0)->payload, -1);
    EXPECT_EQ(at<RtrT_VoIP_Gateway_VC_Codec>(vc->codec_lptr, 1)->payload, 160);
    const std::string kNotRead = "Device Configuration Import : A statement not read in file (gw.cfg)|";
    const std::vector<std::string> expected = {
        kNotRead + "line 4: name: not read: the model has no place for it",
        "Device Configuration Import : Skipped a malformed statement in file (gw.cfg)|line 9: number: DN 7 has no number; no "
        "rule made",
        kNotRead + "line 12: voice register: not read: the model has no place for it",
        kNotRead + "line 13: number: a DN's number no pool names: no place in the model",
        kNotRead + "line 14: telephony-service: not read: the model has no place for it",
        kNotRead + "line 15: max-ephones 10: in a block that is not read",
        kNotRead + "line 16: ephone-dn 1: not read: the model has no place for it",
        kNotRead + "line 17: number 3001: in a block that is not read",
        kNotRead + "line 18: ephone 1: not read: the model has no place for it",
        kNotRead + "line 19: button 1:1: in a block that is not read",
    };
    EXPECT_EQ(messages(), expected);
}

} // namespace
