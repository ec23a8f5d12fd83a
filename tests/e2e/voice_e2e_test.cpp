/* End to end, voice: the voice-site example (dial peers, voice ports, gateways, gatekeeper,
 * SIP, MGCP) and a voice register pool's message rules. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

// voice-site: an IOS voice gateway (dial peers of both kinds, voice ports, H.323 gateway to the
// site's gatekeeper, SIP registrar, MGCP, call admission control), the gatekeeper, and a router
// without voice whose node gets none of the voice attributes.
TEST(ImportE2E, VoiceSiteRows) {
    // One import feeds all the checks below: the shared checkers look at the run as a whole first,
    // then single cells are compared for the gateway, the gatekeeper and the router without voice,
    // in that order.
    const Import &imp = example("voice-site");
    SCOPED_TRACE(run_trace(imp));
    // A failed import stops the test here, since everything after it reads the imported model.
    ASSERT_TRUE(imp.ok);
    check_run_and_nodes(imp, 0);
    check_devices_against_configs(imp);
    check_links(imp, true);
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos);
    EXPECT_EQ(imp.run.err.find("malformed"), std::string::npos) << "every voice statement of the example is read";
    EXPECT_EQ(imp.run.err.find("Cannot access Gateway"), std::string::npos);

    // The lookup gives a pointer, so it is asserted before it is dereferenced; the other two nodes
    // are handled in the same way.
    const json *gw = node_named(imp.model, "site-gw");
    ASSERT_NE(gw, nullptr);
    const json &attrs = (*gw)["attributes"];
    // The attributes are read through a const reference, where operator[] on a missing key is
    // undefined instead of adding the key. The key is therefore asserted before it is indexed.
    ASSERT_TRUE(attrs.contains("VoIP Parameters"));
    const json &voip = attrs["VoIP Parameters"][0];
    // The exact count is fatal because rows 0, 1 and 2 are indexed below. The checks depend on row
    // order: the pots peer comes first, then the H.323 one, then the SIP one.
    ASSERT_EQ(voip["Dial Peers"].size(), 3u);
    const json &pots = voip["Dial Peers"][0];
    // value() returns its second argument when the column is missing, so each default is chosen to
    // differ from the expected value: an absent Number reads as 0 and fails against 100.
    EXPECT_EQ(pots.value("Number", 0), 100);
    EXPECT_EQ(pots.value("Type", ""), "pots");
    EXPECT_EQ(pots.value("Pattern", ""), "2001");
    EXPECT_EQ(pots.value("Target Identifier", ""), "1/0/0");
    const json &peer = voip["Dial Peers"][1];
    EXPECT_EQ(peer.value("Type", ""), "voip");
    EXPECT_EQ(peer.value("Target Identifier", ""), "ras");
    EXPECT_EQ(peer.value("Maximum Connections", 0), 8);
    EXPECT_EQ(peer.value("Voice Activity Detection", ""), "Enabled");
    EXPECT_EQ(peer["VoIP Codec"][0].value("Codec Name", ""), "g729r8");
    EXPECT_EQ(peer["VoIP Codec"][0].value("Payload Size", 0), 30);
    // The tag is compared as the text "10", not as a number. The type of the default must suit the
    // stored type, because value() throws when it can't convert the cell.
    EXPECT_EQ(peer["Voice Class"][1].value("Tag", ""), "10");
    EXPECT_EQ(peer["Jitter Buffer Information"][0].value("Minimum", ""), "Low");
    const json &sip_peer = voip["Dial Peers"][2];
    EXPECT_EQ(sip_peer.value("Session Protocol", ""), "sipv2");
    EXPECT_EQ(sip_peer.value("Voice Activity Detection", ""), "Disabled");
    EXPECT_EQ(sip_peer.value("Media Flow Around", ""), "Enabled");
    EXPECT_EQ(sip_peer["Translation Rules"].size(), 1u);
    ASSERT_EQ(voip["Voice Port Information"].size(), 3u);
    EXPECT_EQ(voip["Voice Port Information"][1].value("Name", ""), "1/0/1");
    EXPECT_EQ(voip["Voice Port Information"][1].value("Status", ""), "Disabled");
    EXPECT_EQ(voip["Voice Port Information"][2].value("Type", ""), "digital");
    EXPECT_EQ(voip["Voice Class Information"][0]["Codec"][1].value("Codec", ""), "g729r8");
    EXPECT_EQ(voip["Voice Class Information"][1].value("Call Start Mode", ""), "slow");
    EXPECT_EQ(voip["Call Fallback Information"][0].value("Jitter Probe Packets", 0), 20);
    EXPECT_EQ(voip["Call Fallback Information"][0]["Threshold Values"][0].value("Packet Delay", 0), 150);
    const json &thresholds = voip["Call Threshold Information"][0]["Threshold Information"];
    // Both rows are indexed next, so the count must hold first. Row 0 is recognised by its action
    // and row 1 by the interface that triggers it.
    ASSERT_EQ(thresholds.size(), 2u);
    EXPECT_EQ(thresholds[0].value("Action", ""), "Channel Busyout");
    EXPECT_EQ(thresholds[1].value("Trigger/Interface Name", ""), "Serial0/0");
    EXPECT_EQ(voip["Call Treatment Information"][0].value("Reject Value", 0), 34);

    const json &gateway = attrs["Gateway Parameters"][0];
    const json &limit = gateway["Maximum Calls Allowed"][0];
    EXPECT_EQ(limit.value("Type Of Calls", ""), "Incoming") << "call spike";
    EXPECT_EQ(limit.value("Maximum Calls", 0), 40);
    // The 0.0 default makes value() read the cell as a double, which also accepts a stored
    // integer. 1000 is exact in a double, so plain equality is enough.
    EXPECT_EQ(limit.value("Period Of Time", 0.0), 1000.0);
    EXPECT_EQ(gateway.value("Status", ""), "Enabled");
    EXPECT_EQ(gateway.value("Transport Protocol", ""), "TCP");
    EXPECT_EQ(gateway.value("H225 TCP Call Idle Timeout", 0), 30);
    const json &identity = gateway["Gateway Information"][0];
    EXPECT_EQ(identity.value("Interface Name", ""), "FastEthernet0/0");
    EXPECT_EQ(identity.value("Source IP Address", ""), "10.1.1.2");
    EXPECT_EQ(identity["Gatekeeper Information"][0].value("H323 ID", ""), "GK-SITE");
    EXPECT_EQ(identity["Gatekeeper Information"][0].value("IP Address", ""), "10.1.1.1");
    EXPECT_EQ(identity["Gatekeeper Information"][0].value("Priority", 0), 100);
    EXPECT_EQ(gateway["RAS Timers"][0]["TTL"][0].value("Request TTL", 0), 120);
    EXPECT_EQ(gateway["Password Validation"][0].value("Level", ""), "End Point");
    EXPECT_EQ(gateway["Accounting Information"][0].value("Status", ""), "Enabled");
    EXPECT_EQ(gateway["Accounting Information"][0].value("Accounting Method", ""), "aaa");
    EXPECT_EQ(gateway["Accounting Information"][0]["Method Lists"][0].value("Methods", ""), "voip-acct");

    const json &mgcp = attrs["MGCP Parameters"][0];
    EXPECT_EQ(mgcp.value("Status", ""), "Enabled");
    // A timeout range is one text cell, "500-4000", and not two numbers; the survivability expiry
    // time further down, "300-1200", has the same form.
    EXPECT_EQ(mgcp.value("Request Timeout", ""), "500-4000");
    EXPECT_EQ(mgcp["Call Agent Information"][0].value("Host Identifier", ""), "10.1.1.30");
    EXPECT_EQ(mgcp["Call Manager Configuration"][0]["Host Lists"].size(), 2u);
    EXPECT_EQ(mgcp["Default Codec"][0].value("Packetization Period", 0), 20);

    const json &sip = attrs["SIP Parameters"][0];
    EXPECT_EQ(sip["Registrar Information"][0]["Registrars"][0].value("Identifier", ""), "ipv4:10.1.1.20");
    EXPECT_EQ(sip["Registrar Information"][0]["Registrars"][0].value("Expiry Timer", 0), 1800);
    EXPECT_EQ(sip["Server Information"][0].value("Port Number", 0), 5060);
    const json &srst = sip["Remote Site Survivability Information"][0];
    EXPECT_EQ(srst.value("Registrar Expiry Time", ""), "300-1200");
    EXPECT_EQ(srst["Registration Information"][0]["PSTN-SIP Alias Information"][0].value("Alternate Target Number", ""), "2001");
    // contains() is used because absence is the expected result here, and indexing a missing key
    // of a const object is not allowed.
    EXPECT_FALSE(attrs.contains("Gatekeeper Parameters")) << "the gateway has no gatekeeper of its own";

    const json *gk = node_named(imp.model, "site-gk");
    ASSERT_NE(gk, nullptr);
    const json &gkp = (*gk)["attributes"]["Gatekeeper Parameters"][0];
    EXPECT_EQ(gkp.value("Status", ""), "Enabled");
    EXPECT_EQ(gkp["Local Zone Configuration"][0].value("Gatekeeper/Zone Name", ""), "GK-SITE");
    EXPECT_EQ(gkp["Remote Zone Configuration"][0]["Remote Gatekeeper Information"][0].value("Cost", 0), 20);
    EXPECT_EQ(gkp["Local Zone Cluster"][0]["Member Elements"][0].value("IP Address", ""), "10.1.1.5");
    EXPECT_EQ(gkp["Zone Prefix"][0]["Gateway Alias"][0].value("Alias", ""), "hq-gw");
    EXPECT_EQ(gkp["Technology Prefix"][1]["No Prefix Gateway"][0].value("IP Address", ""), "10.1.1.2");
    EXPECT_EQ(gkp["Static Alias Mapping"][0].value("Node Type", ""), "Terminal");
    // Several access lists share one cell, joined by a comma without a space, so both their order
    // and the separator count in this comparison.
    EXPECT_EQ(gkp["Security Configuration"][0].value("Tokenless Authorization ACLs", ""), "10,20");
    const json &group = gkp["Security Configuration"][0]["Password Groups"][0];
    EXPECT_EQ(group.value("Group Name", ""), "HQ-LRQ");
    // This expiry time is text, unlike the registrar's Expiry Timer above, which is read as the
    // integer 1800; the string default matches that.
    EXPECT_EQ(group.value("Password Expiry Time", ""), "3600");
    EXPECT_EQ(group["Send Location Request Password"][0].value("Password Type", ""), "Cleartext");
    const json &zone_group = gkp["Security Configuration"][0]["Remote Zone - Password Group Mapping"][0];
    // Zone and group are joined into one string so that a single comparison checks the pair, and a
    // failure prints both halves.
    EXPECT_EQ(zone_group.value("Zone Name", "") + "=" + zone_group.value("Password Group", ""), "GK-HQ=HQ-LRQ");
    EXPECT_EQ(gkp["Load Balance Configuration"][0].value("Max CPU", 0), 80);
    EXPECT_EQ(gkp["Bandwidth Management"][0]["Bandwidth Values"].size(), 3u);

    const json *core = node_named(imp.model, "site-core");
    ASSERT_NE(core, nullptr);
    for (const char *name :
         {"VoIP Parameters", "Gateway Parameters", "Gatekeeper Parameters", "MGCP Parameters", "SIP Parameters"})
        EXPECT_FALSE((*core)["attributes"].contains(name)) << name << " stays as the model made it";
}

// A voice register pool's register-message rules reach the pool's "Register Message Handling"
// rows; a pool statement the import does not read is named on the terminal with its line.
TEST(ImportE2E, RegisterPoolRulesReachTheirPoolRows) {
    // The configuration gets a folder of its own, apart from the one that receives the project, so
    // the import searches a folder that holds just this one file.
    TempDir dir("register-rules-input");
    std::ofstream(dir.path() / "srst.cfg") << "hostname srst\n!\nvoice register global\n"
                                           << "voice register pool 1\n id network 10.30.0.0 mask 255.255.255.0\n"
                                           << " number 1 5... preference 1 huntstop\n number 2 6000\n"
                                           << " dtmf-relay rtp-nte\n!\nend\n";
    TempDir work("register-rules");
    const fs::path project = work.path() / "register-rules.json";
    // The result is put together by hand from a direct run, filling just the run and the model, so
    // this test checks the project file and the exit status itself.
    Import imp;
    imp.run = run_import(dir.path(), project, work.path());
    // The file must exist before it is parsed on the next line; otherwise the test would fail on
    // the parsing and not on the missing output.
    ASSERT_TRUE(fs::exists(project));
    imp.model = test_support::project_json_file(project);
    SCOPED_TRACE(run_trace(imp));
    ASSERT_EQ(imp.run.status, 0);
    const json *node = node_named(imp.model, "srst");
    ASSERT_NE(node, nullptr);
    const json &pool =
        (*node)["attributes"]["SIP Parameters"][0]["Remote Site Survivability Information"][0]["Registration Information"][0];
    const json &rules = pool["Register Message Handling"];
    // The count is fatal because both rows are indexed below, and the whole pool is printed to
    // show what was stored instead.
    ASSERT_EQ(rules.size(), 2u) << pool.dump();
    EXPECT_EQ(rules[0].value("Tag", ""), "1");
    EXPECT_EQ(rules[0].value("Phone Number Pattern", ""), "5...");
    // The default is -1 because 0 is a real preference: the second rule expects 0, and with a
    // default of 0 a missing column would pass as one.
    EXPECT_EQ(rules[0].value("Preference", -1), 1);
    EXPECT_EQ(rules[0].value("Huntstop", ""), "Enabled");
    EXPECT_EQ(rules[1].value("Tag", ""), "2");
    EXPECT_EQ(rules[1].value("Preference", -1), 0);
    // Rule 2 is written as "number 2 6000" with neither option, so its row must spell out
    // preference 0 and huntstop Disabled instead of leaving the columns out.
    EXPECT_EQ(rules[1].value("Huntstop", ""), "Disabled");
    // Just the start of the message is matched: the line number, the statement and the fact that
    // it was not read. The reason that follows is free to change.
    EXPECT_NE(imp.run.err.find("line 8: dtmf-relay: not read"), std::string::npos) << imp.run.err;
}
