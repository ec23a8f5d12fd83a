/* End to end for CatOS switches: `pellarin import` of the catos-campus example, a folder that
 * mixes CatOS, IOS and JunOS "set" files, then the saved project: each file read by its language,
 * the CatOS switches with their VLAN and port rows, "Management IP Parameters" with sc0 and me1,
 * the IP permit list, the session information, the local users and the TACACS+ and RADIUS servers
 * the sessions authenticate with; and a bad or cut CatOS file reported with its file and line
 * while the rest of the folder imports. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

const json *row_named(const json &rows, const std::string &column, const std::string &name) {
    for (const json &r : rows)
        if (r.value(column, "") == name) return &r;
    return nullptr;
}

} // namespace

TEST(CatosE2E, MixedFolderWithCatosSwitches) {
    const ImportRun r =
        import_run(PELLARIN_E2E_BIN, "catos",
                   "--both " + quoted((test_support::source_dir() / "examples" / "catos-campus").string()) + " --subfolders",
                   {.shared = true});
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes"));

    // Each file by its language: two CatOS switches, the IOS router, the JunOS "set" router.
    for (const char *name : {"cat-acc1", "cat-dist", "campus-gw", "wan-edge"})
        EXPECT_NE(node_named(r.model, name), nullptr) << name;
    const json *acc = node_named(r.model, "cat-acc1");
    const json *dist = node_named(r.model, "cat-dist");
    ASSERT_TRUE(acc && dist);
    EXPECT_EQ(acc->value("model", ""), "switch");
    const json &a = (*acc)["attributes"];

    // VLANs and ports.
    ASSERT_TRUE(a.contains("Switch Port Information")) << a.dump();
    EXPECT_EQ(a["Switch Port Information"].size(), 26u) << "the supervisor's 2 ports and the 24 of module 2";
    ASSERT_TRUE(a.contains("VLAN Information")) << a.dump();
    EXPECT_NE(row_named(a["VLAN Information"], "VLAN Name", "Users"), nullptr) << a["VLAN Information"].dump();

    // sc0 in VLAN 99 and the primary gateway; cat-dist's me1 out of band.
    const json &mip = a["Switch System Management Parameters"][0]["Management IP Parameters"][0];
    const json *sc0 = row_named(mip["Interface Information"], "Name", "sc0");
    ASSERT_NE(sc0, nullptr) << mip.dump();
    EXPECT_EQ(sc0->value("Address", ""), "10.30.99.11");
    EXPECT_EQ(sc0->value("VLAN Membership", ""), "VLAN99");
    EXPECT_EQ(mip["Gateway Information"][0].value("Address", ""), "10.30.99.1");
    EXPECT_EQ(mip["Gateway Information"][0].value("Status", ""), "Primary");
    const json &dmip = (*dist)["attributes"]["Switch System Management Parameters"][0]["Management IP Parameters"][0];
    const json *me1 = row_named(dmip["Interface Information"], "Name", "me1");
    ASSERT_NE(me1, nullptr) << dmip.dump();
    EXPECT_EQ(me1->value("Interface Type", ""), "Out-band");
    EXPECT_EQ(me1->value("Address", ""), "192.168.250.12");
    EXPECT_EQ(dmip["Gateway Information"].size(), 3u);

    // The IP permit list among the SNMP access lists.
    const json &snmp = a["Switch System Management Parameters"][0]["SNMP Parameters"][0];
    const json *permit = row_named(snmp["Access List Information"], "Number", "SNMP_IP_PERMIT_LIST");
    ASSERT_NE(permit, nullptr) << snmp.dump();
    ASSERT_EQ((*permit)["Configuration"].size(), 2u);
    EXPECT_EQ((*permit)["Configuration"][0].value("Subnet Mask", ""), "255.255.255.0");

    // Session information: Telnet and Console login lists.
    const json &session = a["Switch Security Parameters"][0]["AAA Parameters"][0]["Session Information"][0];
    const json &auth = session["Authentication Information"];
    const json *telnet = row_named(auth, "Session", "Telnet");
    ASSERT_NE(telnet, nullptr) << session.dump();
    EXPECT_EQ(telnet->value("Type", ""), "login");
    ASSERT_NE(row_named(auth, "Session", "Console"), nullptr) << auth.dump();
    EXPECT_FALSE(session["Authorization Information"].empty());
    EXPECT_FALSE(session["Accounting Information"].empty());

    // The local users (netops privileged, viewer at level 0) and local-user authentication.
    const json &uac = a["Switch System Management Parameters"][0]["User Access Control"][0];
    EXPECT_EQ(uac.value("Local User Authentication", ""), "Enabled") << uac.dump();
    ASSERT_EQ(uac.value("Username Database", json::array()).size(), 2u) << uac.dump();
    EXPECT_EQ(uac["Username Database"][0].value("Username", ""), "netops");
    EXPECT_FALSE(uac["Username Database"][0].contains("Privilege Level")) << "15, the record's own";
    EXPECT_EQ(uac["Username Database"][1].value("Privilege Level", -1), 0);
    EXPECT_FALSE(uac.contains("Cisco Login Password")) << "saved hashed: no place";

    // cat-acc1 authenticates Telnet with TACACS+: its servers, the primary one first, with the
    // key and timeout; cat-dist authenticates with RADIUS.
    const json &tac = a["Switch Security Parameters"][0]["TACACS+ Parameters"][0];
    EXPECT_EQ(tac.value("Key", ""), "campus-tac-key");
    EXPECT_EQ(tac.value("Directed Request", ""), "Disabled");
    ASSERT_EQ(tac.value("Server Information", json::array()).size(), 2u) << tac.dump();
    EXPECT_EQ(tac["Server Information"][0].value("Server Identifier", ""), "10.30.99.30");
    EXPECT_EQ(tac["Server Information"][1].value("Server Identifier", ""), "10.30.99.31");
    EXPECT_EQ(tac["Server Information"][1].value("Timeout", -1), 10);
    const json &rad = (*dist)["attributes"]["Switch Security Parameters"][0]["RADIUS Parameters"][0];
    ASSERT_EQ(rad.value("Server Information", json::array()).size(), 2u) << rad.dump();
    const json &primary = rad["Server Information"][0];
    EXPECT_EQ(primary.value("Server Identifier", ""), "10.30.99.41");
    EXPECT_FALSE(primary.contains("Authentication Port")) << "1645, as configured";
    EXPECT_EQ(primary.value("Deadtime", -1), 10);
    EXPECT_FALSE(primary.contains("Dead Criteria")) << "CatOS has none";
    EXPECT_EQ(rad["Server Information"][1].value("Authentication Port", -1), 1812) << "CatOS's own";
    EXPECT_EQ(rad["Server Information"][1].value("Accounting Port", -1), 1813);

    // What the model has no place for is named with its file and line.
    EXPECT_NE(r.err.find("cat-acc1.cfg"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("set ntp: NTP and clock settings not read"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 17: set password: not read: the login password is saved hashed"), std::string::npos) << r.err;
    for (const char *secret : {"$2$FMFQ", "$2$Xz7a", "campus-tac-key", "campus-rad-key"})
        EXPECT_EQ(r.err.find(secret), std::string::npos) << "no secret in the log: " << secret;
}

TEST(CatosE2E, BadAndCutFilesAreReportedAndTheRestImports) {
    test_support::ImportSteps steps;
    steps.before = [](const fs::path &work) {
        fs::create_directories(work / "in");
        std::ofstream(work / "in" / "bad.cfg") << "begin\n#version 8.4(4)\nset system name bad-sw\nset vlan 10 2/1-4\n"
                                                  "set port speed 2/1 fast\nset interface sc0 1 10.0.0.2/24\n";
        std::ofstream(work / "in" / "good.cfg") << "set system name good-sw\nset vlan 20 3/1-2\n"
                                                   "set interface sc0 1 10.0.1.2/24\nset port name 3/1\n";
    };
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "catos-bad", "--cisco in", steps);
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_NE(node_named(r.model, "bad-sw"), nullptr);
    EXPECT_NE(node_named(r.model, "good-sw"), nullptr);
    EXPECT_NE(r.err.find("bad.cfg"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 5: set port speed: bad speed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ends inside an open block"), std::string::npos) << r.err;
}
