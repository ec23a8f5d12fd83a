// End to end for Check Point gateways: `pellarin import` of the checkpoint-perimeter example (a
// management server's object database and rule base beside two IOS routers in the Cisco folder,
// told apart by their content), then the saved project: a firewall node with the global
// properties, the applied rule base, the meshed and star communities, the gateway objects with
// nested interfaces, the rules as access-list entries and the translations; and a damaged export
// reported with its file and line while the rest of the folder imports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::ImportSteps;
using test_support::node_named;
using test_support::quoted;

namespace {

// The environment variable wins over the path compiled in, so one binary can run against a source
// tree that has moved since the build. perimeter() builds the path of the example folder on the
// result.
fs::path source_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    // getenv gives null for an unset variable, so the pointer is tested before its first character
    // is read. A variable set to nothing counts as unset: an empty path would make the example
    // folder relative to the current directory.
    return env && *env ? fs::path(env) : fs::path(PELLARIN_CHECKPOINT_E2E_SOURCE_DIR);
}

// The import runs at the first call and its result is kept for the life of the process, so the two
// tests that read the example share one run and either of them can run alone or first. A failed
// run is kept too, which is why both tests check its outcome before they read the model.
const ImportRun &perimeter() {
    // The folder becomes part of a single command-line string, so it passes through quoted() to
    // stay one argument when the source directory has a blank in its name.
    static const ImportRun r = import_run(
        PELLARIN_E2E_BIN, "cp", "--cisco " + quoted((source_dir() / "examples" / "checkpoint-perimeter" / "cisco").string()),
        {.shared = true});
    return r;
}

/* j[key][index]..., or null where the project has no such column or row. */
const json &at(const json &j, std::initializer_list<std::variant<const char *, std::size_t>> path) {
    // The fallback has to be static because the function returns a reference that outlives the
    // call. A null value equals none of the expected strings or numbers, has size 0 and can be
    // passed to at() again, so a missing column ends in a failed check with a dump and not in a
    // crash.
    static const json none;
    const json *cur = &j;
    // The walk moves a pointer into the caller's document and copies nothing, so the result is
    // valid only as long as that document. An empty path gives the document itself.
    for (const auto &step : path) {
        if (const char *const *key = std::get_if<const char *>(&step)) {
            // Both tests must come before the subscript: on a const json, operator[] with an
            // absent key is undefined, not a way to get null.
            if (!cur->is_object() || !cur->contains(*key)) return none;
            cur = &(*cur)[*key];
        } else {
            // A step that is not a key is a row index and must have the type std::size_t. Callers
            // therefore write 0ul or std::size_t{0}: the variant takes no plain int, which would
            // have to be narrowed.
            const std::size_t i = std::get<std::size_t>(step);
            // An index equal to the size is already past the end, so in an array of two rows 0 and
            // 1 pass and 2 gives null.
            if (!cur->is_array() || i >= cur->size()) return none;
            cur = &(*cur)[i];
        }
    }
    return *cur;
}

// Tells whether a link joins the named port of node a to node b. The port is checked at a's end
// alone, so the caller need not know the neighbour's interface name. The model must have "links"
// and two "ends" in each, as these are read without a presence check.
bool linked(const json &model, const std::string &a, const std::string &port, const std::string &b) {
    for (const json &link : model["links"]) {
        const json &e = link["ends"];
        // Which device comes first in a link is not fixed, so both orders are tried: with first =
        // 0 the ends 0 and 1 are a and b, with first = 1 they are 1 and 0.
        for (int first = 0; first < 2; ++first)
            if (e[first].value("name", "") == a && e[first].value("port", "") == port && e[1 - first].value("name", "") == b)
                return true;
    }
    return false;
}

} // namespace

TEST(CheckpointE2E, GatewayPropertiesCommunitiesAndGatewayObjects) {
    const ImportRun &r = perimeter();
    // The subscripts below assume a complete model, so a failed run has to stop the test here.
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // Messages can appear although the run succeeds, so the error stream is searched for signs
    // that part of the example was not read.
    EXPECT_EQ(r.err.find("malformed"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("File skipped"), std::string::npos) << "the rule base is read with the database: " << r.err;
    // The three are gw-perim and the two routers it is linked to below. The branch gateway, which
    // the database also defines as an object, must not become a node of its own.
    ASSERT_EQ(r.model["nodes"].size(), 3u);
    const json *fw = node_named(r.model, "gw-perim");
    // A null pointer would be dereferenced by the lines that follow, so this check ends the test
    // while the others let it go on.
    ASSERT_NE(fw, nullptr);
    EXPECT_EQ(fw->value("model", ""), "firewall");
    // The links tie the interfaces of the gateway object to the routers' configurations, which
    // come from different kinds of input: eth0 leads to the edge and eth1 to the core.
    EXPECT_TRUE(linked(r.model, "gw-perim", "eth0", "edge-rtr"));
    EXPECT_TRUE(linked(r.model, "gw-perim", "eth1", "core-rtr"));
    // Each section is an array of rows even where it holds one, hence the [0] after the names.
    // These subscripts need the sections to exist; the second test uses at() where a missing one
    // should give a readable failure.
    const json &fp = (*fw)["attributes"]["Firewall Parameters"][0];

    // Global properties: the keys the database gives, the product's defaults beside them.
    const json &gp = fp["CheckPoint Global Properties"][0];
    // An implied rule is one text that joins its switch and its placement: "Disabled" when off,
    // otherwise "First", "Before Last" or "Last". The empty default of value() matches none of
    // them, so an absent rule fails the comparison.
    const json &implied = gp["Implied Rules"][0];
    EXPECT_EQ(implied.value("VPN-1 & Firewall-1 control connections", ""), "First");
    EXPECT_EQ(implied.value("Remote Access control connections", ""), "First");
    EXPECT_EQ(implied.value("Outgoing Packets Originating From Gateway", ""), "Before Last");
    EXPECT_EQ(implied.value("RIP", ""), "Disabled");
    EXPECT_EQ(implied.value("ICMP Requests", ""), "Last");
    EXPECT_EQ(gp["Stateful Inspection"][0].value("Stateful UDP Replies", ""), "Accept");
    EXPECT_EQ(gp["Stateful Inspection"][0].value("Out of State TCP", ""), "Drop");
    EXPECT_EQ(gp["NAT"][0].value("Allow bi-directional NAT", ""), "Enabled");
    EXPECT_EQ(gp["Log and Alert"][0].value("Administrative notifications", ""), "Popup Alert");
    // A log option the database does not give stays absent. Filling it with a default would show a
    // setting the gateway was not given.
    EXPECT_FALSE(gp["Log and Alert"][0].contains("SLA violation")) << "not in the database";
    EXPECT_EQ(gp["Product Options"][0].value("VPN-1", ""), "Enabled");
    EXPECT_EQ(gp["Product Options"][0].value("SmartView Monitor", ""), "Disabled");
    EXPECT_EQ(gp["VPN"][0].value("Enable Backup Gateway", ""), "Enabled");
    EXPECT_EQ(gp["VPN Net"][0].value("Security Policy", ""), "Accept All Encrypted Connections");
    EXPECT_EQ(gp["VPN Net"][0].value("NAT Policy", ""), "Hide All Connections");

    // The applied rule base is named once for the whole gateway. The second test finds the access
    // list of the same name, "Standard", which holds its rules.
    ASSERT_EQ(fp["Packet Filters"].size(), 1u);
    EXPECT_EQ(fp["Packet Filters"][0].value("Name", ""), "Standard");
    EXPECT_EQ(fp["Packet Filters"][0].value("Apply", ""), "In & Out");

    // Communities: the meshed one as configured, the star one with a new community's algorithms.
    const json &vpn = fp["VPN Community Configuration"][0];
    // The size is asserted before row 0 is read, since an index past the end of a const array is
    // undefined.
    ASSERT_EQ(vpn["Meshed Community Definitions"].size(), 1u);
    const json &mesh = vpn["Meshed Community Definitions"][0];
    EXPECT_EQ(mesh.value("Name", ""), "corp-mesh");
    EXPECT_EQ(mesh.value("Participating Gateways", ""), "gw-perim, gw-branch");
    EXPECT_EQ(mesh.value("Security Policy", ""), "Accept All Encrypted Traffic");
    EXPECT_EQ(mesh["IKE Properties"][0].value("IKE Encryption Algorithm", ""), "AES-256");
    // The default 0 is an int, so value() converts the stored number to int. The rekey time is
    // expected as a number and not as text.
    EXPECT_EQ(mesh["IPSec Properties"][0].value("IPSec Rekey Time", 0), 1800);
    ASSERT_EQ(vpn["Star Community Definitions"].size(), 1u);
    const json &star = vpn["Star Community Definitions"][0];
    EXPECT_EQ(star.value("Central Gateways", ""), "gw-perim");
    EXPECT_EQ(star.value("Satellite Gateways", ""), "gw-branch");
    // These four algorithms differ from the mesh's AES-256 where both are checked, so settings
    // leaking from one community into the other would show here.
    EXPECT_EQ(star["IKE Properties"][0].value("IKE Encryption Algorithm", ""), "CAST");
    EXPECT_EQ(star["IKE Properties"][0].value("IKE Hash Algorithm", ""), "MD5");
    EXPECT_EQ(star["IPSec Properties"][0].value("IPSec Encryption Algorithm", ""), "AES-128");
    EXPECT_EQ(star["IPSec Properties"][0].value("IPSec Hash Algorithm", ""), "MD5");
    // An option without a value in the export has to be missing from the star, not present with an
    // empty text.
    EXPECT_FALSE(star.contains("Satellite Routing"));

    // Gateway objects with nested interfaces, and no placeholder backup gateway.
    const json &gws = fp["Object Group Configuration"][0]["Gateway"];
    // Both gateways of the database are objects here, in the order gw-perim, gw-branch, although
    // one of them alone is a node. The indexes below rely on that order.
    ASSERT_EQ(gws.size(), 2u);
    EXPECT_EQ(gws[0].value("Name", ""), "gw-perim");
    const json &gwc = gws[0]["Gateway Configuration"][0];
    EXPECT_EQ(gwc.value("VPN Domain", ""), "net-lan");
    // The backup is a reference by name to the other gateway object, which is at index 1 of the
    // same list.
    EXPECT_EQ(gwc.value("Backup Gateway", ""), "gw-branch");
    const json &intfs = gwc["Interface Information"];
    ASSERT_EQ(intfs.size(), 3u);
    EXPECT_EQ(intfs[0].value("Alias", ""), "outside");
    // Two secondary addresses on one interface must both survive; checking the last one shows that
    // the second did not overwrite the first.
    ASSERT_EQ(intfs[0]["Secondary Address Information"].size(), 2u);
    EXPECT_EQ(intfs[0]["Secondary Address Information"][1].value("Address", ""), "198.51.100.4");
    EXPECT_EQ(intfs[1]["Inside Networks"][0].value("Nework Group Name", ""), "net-lan");
    // The subinterface eth1.20 is nested in its parent eth1, so it is not counted among the three
    // interfaces above.
    ASSERT_EQ(intfs[1]["Subinterface Information"].size(), 1u);
    EXPECT_EQ(intfs[1]["Subinterface Information"][0].value("Name", ""), "eth1.20");
    // The parent eth1 has net-lan behind it, and the subinterface must not inherit that network.
    EXPECT_EQ(intfs[1]["Subinterface Information"][0]["Inside Networks"].size(), 0u);
    // Either no backup at all, read here as "none", or a real name passes. What may not appear is
    // the placeholder "dummy" taken over as if it were a gateway.
    EXPECT_NE(gws[1]["Gateway Configuration"][0].value("Backup Gateway", "none"), "dummy");
}

TEST(CheckpointE2E, RulesAsAccessListEntriesAndTranslations) {
    const ImportRun &r = perimeter();
    ASSERT_EQ(r.status, 0) << r.err;
    const json *fw = node_named(r.model, "gw-perim");
    ASSERT_NE(fw, nullptr);
    const json &fp = (*fw)["attributes"]["Firewall Parameters"][0];
    const json &defs = fp["Access List Configuration"][0]["Access List Definitions"];
    // One list is expected, although the rule base also holds a rule of the branch gateway: rules
    // are filtered by where they are installed, not put into a list for each gateway.
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].value("List Name", ""), "Standard");
    const json &rows = defs[0]["List Configuration"];
    // Seven rules on this gateway (one is the branch's, one disabled); the user-authentication
    // rule has two services, the either-port rule takes two rows.
    ASSERT_EQ(rows.size(), 9u);
    // Row by row: 0 is the web rule, 1 the encrypted one, 2 and 3 the either-port rule, 4 and 5
    // the two services of the user-authentication rule, 6 client encryption, 7 the tunnel and 8
    // the final deny. That is 7 rules plus 2 extra rows, 9 in all.
    EXPECT_EQ(rows[0].value("Action", ""), "Permit");
    EXPECT_EQ(rows[0]["Destination Port"][0].value("Service Object Group", ""), "web");
    EXPECT_EQ(rows[1].value("Action", ""), "Encrypt");
    EXPECT_EQ(rows[1].value("Track", ""), "Alert");
    // The community is a nested row of the entry, reached with at() so that its absence prints the
    // whole row instead of failing in a subscript.
    EXPECT_EQ(at(rows, {1ul, "VPN Community", 0ul, "VPN Community Name"}), "corp-mesh") << rows[1].dump();
    // The either-port service: its port as the source port on row r, the destination on r + 1.
    EXPECT_EQ(at(rows, {2ul, "Source Port", 0ul, "Port", 0ul, "Port Value"}), 53) << rows[2].dump();
    // The source-port row must have no destination port. A row with both would demand port 53 at
    // both ends, while the service means either end, and that is why it takes two rows.
    EXPECT_TRUE(at(rows, {2ul, "Destination Port", 0ul, "Port", 0ul}).is_null()) << rows[2].dump();
    EXPECT_EQ(at(rows, {3ul, "Destination Port", 0ul, "Port", 0ul, "Port Value"}), 53) << rows[3].dump();
    EXPECT_EQ(at(rows, {2ul, "Protocol", 0ul, "Protocol"}), "UDP");
    EXPECT_EQ(rows[4].value("Action", ""), "User Authentication");
    EXPECT_EQ(rows[4].value("Track", ""), "MailAlert");
    EXPECT_EQ(at(rows, {4ul, "Source Address", 0ul, "Network Object Group"}), "admins");
    // This row belongs to the same rule as row 4 and carries its second service, a port range
    // written with the operator "gt" and not as a single port.
    EXPECT_EQ(at(rows, {5ul, "Destination Port", 0ul, "Port", 0ul, "Operator"}), "gt");
    EXPECT_EQ(rows[6].value("Action", ""), "Client Encrypt");
    EXPECT_EQ(rows[6].value("Track", ""), "SNMPTrapAlert");
    EXPECT_EQ(rows[7].value("Action", ""), "Tunnel");
    EXPECT_EQ(rows[7].value("Tunnel Name", ""), "to-branch");
    EXPECT_EQ(rows[8].value("Action", ""), "Deny");

    // The database's groups as object groups.
    const json &og = at(fp, {"Object Group Configuration", 0ul});
    // The groups are found by the names that the rows use: "admins" is the source of row 4 and
    // "web" the service of row 0, so both references lead to an object that exists.
    EXPECT_EQ(at(og, {"Network", 0ul, "Name"}), "admins") << og.dump();
    EXPECT_EQ(at(og, {"Service", 0ul, "Name"}), "web") << og.dump();

    // The three lookups build on each other: if the NAT section is missing, nat is null, the two
    // below it are null as well, and the size checks fail with a dump.
    const json &nat = at(*fw, {"attributes", "NAT Parameters", 0ul});
    const json &xlates = at(nat, {"Translation Configuration"});
    const json &applied = at(nat, {"Translations"});
    ASSERT_EQ(xlates.size(), 2u) << nat.dump();
    ASSERT_EQ(applied.size(), 2u) << nat.dump();
    // Each applied translation must name the definition at the same index. The defaults differ, ""
    // against "?", so a pair in which both names are missing does not pass as equal.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(applied[i].value("Name", ""), xlates[i].value("Translation ID", "?"));
    // The first translation hides sources behind the interface address with port overloading. The
    // second rewrites the destination of inbound packets to 172.16.5.10.
    EXPECT_EQ(at(xlates, {0ul, "Translated Packets", 0ul, "Source", 0ul, "Interface"}), "Yes") << xlates[0].dump();
    EXPECT_EQ(at(xlates, {0ul, "Translation Parameters", 0ul, "Translation Mode"}), "Overload");
    EXPECT_EQ(at(xlates, {1ul, "Translated Packets", 0ul, "Destination", 0ul, "IP Address"}), "172.16.5.10");
    EXPECT_EQ(at(xlates, {1ul, "Translation Parameters", 0ul, "Direction"}), "Inbound");
}

// A truncated database and a rule base with a malformed rule are reported with their files and
// lines; the gateway imports with what could be read, the router beside it as usual. A rule base
// alone in a folder is named as skipped.
TEST(CheckpointE2E, DamagedExportsReportedWithFileAndLine) {
    // This test needs input of its own, so it has its own run under the name "cp-bad" and leaves
    // the shared one alone.
    ImportSteps steps;
    steps.before = [](const fs::path &work) {
        // Two folders keep the cases apart: "mgmt" has a rule base beside its database, "lone" has
        // a rule base with no database to go with it.
        fs::create_directories(work / "in" / "mgmt");
        fs::create_directories(work / "in" / "lone");
        std::ofstream(work / "in" / "mgmt" / "db.C")
            << "(\n\t:netobj (netobj\n\t\t: (fw9 :type (gateway)\n"
               "\t\t\t:interfaces ( : ( :officialname (eth0) :ipaddr (10.9.0.1) :netmask (255.255.255.0) ) )\n"
               "\t\t)\n";
        std::ofstream(work / "in" / "mgmt" / "rules.W") << "(rule-base \"##P\"\n\t:rule ( :action ( : (bounce) ) )\n"
                                                           "\t:rule ( :action ( : (accept) ) )\n)\n";
        std::ofstream(work / "in" / "mgmt" / "r9.cfg") << "hostname r9\ninterface Gi0/0\n ip address 10.9.0.2 255.255.255.0\n";
        std::ofstream(work / "in" / "lone" / "only-rules.txt") << "(rule-base \"##Q\"\n\t:rule ( :action ( : (drop) ) )\n)\n";
    };
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "cp-bad", "--cisco in --subfolders", steps);
    // Damaged input is no failure of the run: it has to finish cleanly and say what it did not
    // read.
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_NE(r.err.find("db.C"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 6"), std::string::npos) << "the truncated database: " << r.err;
    EXPECT_NE(r.err.find("rules.W"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 2: rule 1 of P"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("only-rules.txt"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("without an object database"), std::string::npos) << r.err;
    // fw9 is complete in the text before the truncation, so it must become a firewall although the
    // sections around it never close.
    const json *fw = node_named(r.model, "fw9");
    ASSERT_NE(fw, nullptr);
    EXPECT_EQ(fw->value("model", ""), "firewall");
    EXPECT_NE(node_named(r.model, "r9"), nullptr);
    // Unlike the rows of the test above, these are the list definitions; the entries are one level
    // further down, under "List Configuration".
    const json &rows = (*fw)["attributes"]["Firewall Parameters"][0]["Access List Configuration"][0]["Access List Definitions"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["List Configuration"].size(), 1u) << "the rule with an unknown action is left out";
}

// The implied rules as object databases write them: directly under ":props", in a named
// ":firewall_properties" entry or in an element, with the "_p" placements; the project's longer
// names read alike. A ":props" section of which nothing is read, and the established-TCP rule the
// model has no place for, are reported with the file and line.
TEST(CheckpointE2E, ImpliedRulesInTheFormsObjectDatabasesWriteThem) {
    // One database for each form of writing the same properties, with the placements expected from
    // it. An empty expectation means that the case says nothing of that rule and it is not
    // checked.
    struct Case {
        // This is the name of the gateway object and of the folder its database is written to, so
        // it must be usable as both.
        const char *gateway;
        const char *props;
        const char *control, *icmp, *rip, *dns_udp;
    };
    // In "fw-named", for example, fw1enable is true with placement last, which gives "Last";
    // icmpenable is false, which gives "Disabled"; rip is true and first, which gives "First". The
    // UDP name queries are not written there, so that expectation is empty.
    const Case cases[] = {
        {"fw-flat",
         ":fw1enable (true)\n\t\t:fw1enable_p (first)\n\t\t:icmpenable (true)\n\t\t:icmpenable_p (\"before last\")\n"
         "\t\t:rip (false)\n\t\t:domain_udp (true)\n\t\t:domain_udp_p (last)\n",
         "First", "Before Last", "Disabled", "Last"},
        {"fw-named",
         ":firewall_properties (\n\t\t\t:fw1enable (true)\n\t\t\t:fw1enable_p (last)\n\t\t\t:icmpenable (false)\n"
         "\t\t\t:rip (true)\n\t\t\t:rip_p (first)\n\t\t)\n",
         "Last", "Disabled", "First", ""},
        {"fw-element",
         ": (firewall_properties\n\t\t\t:fw1enable (false)\n\t\t\t:domain_udp (true)\n\t\t\t:domain_udp_p (first)\n\t\t)\n",
         "Disabled", "", "", "First"},
        {"fw-longer",
         ":fw_control (true)\n\t\t:fw_control_position (before_last)\n\t\t:fw_icmp (true)\n\t\t:fw_icmp_position (last)\n",
         "Before Last", "Last", "", ""},
    };
    ImportSteps steps;
    // The list is captured by reference, which is enough because it lives in the test body until
    // after import_run has returned.
    steps.before = [&cases](const fs::path &work) {
        for (const Case &c : cases) {
            // The databases share one file name and one interface address, so a folder for each is
            // what keeps a gateway with its own properties.
            fs::create_directories(work / "in" / c.gateway);
            std::ofstream(work / "in" / c.gateway / "objects_5_0.C") << "(\n\t:netobj (netobj\n\t\t: (" << c.gateway
                                                                     << " :type (gateway)\n\t\t\t:interfaces ( : ( :officialname "
                                                                        "(eth0) :ipaddr (10.9.0.1) :netmask (255.255.255.0) ) )\n"
                                                                        "\t\t)\n\t)\n\t:props (\n\t\t"
                                                                     << c.props << "\t)\n)\n";
        }
        fs::create_directories(work / "in" / "fw-none");
        std::ofstream(work / "in" / "fw-none" / "objects_5_0.C")
            << "(\n\t:netobj (netobj\n\t\t: (fw-none :type (gateway)\n"
               "\t\t\t:interfaces ( : ( :officialname (eth0) :ipaddr (10.9.0.1) :netmask (255.255.255.0) ) )\n"
               "\t\t)\n\t)\n\t:props (\n\t\t:established (true)\n\t\t:established_p (first)\n\t\t:accept_something "
               "(true)\n\t)\n)\n";
    };
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "cp-props", "--cisco in --subfolders", steps);
    ASSERT_TRUE(test_support::ran_cleanly(r));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gateway);
        const json *fw = node_named(r.model, c.gateway);
        ASSERT_NE(fw, nullptr);
        const json &implied = at((*fw)["attributes"], {"Firewall Parameters", std::size_t{0}, "CheckPoint Global Properties",
                                                       std::size_t{0}, "Implied Rules", std::size_t{0}});
        // Without this check a missing section would be null, and value() throws on anything but
        // an object.
        ASSERT_TRUE(implied.is_object()) << (*fw)["attributes"].dump();
        const std::pair<const char *, const char *> expected[] = {{"VPN-1 & Firewall-1 control connections", c.control},
                                                                  {"ICMP Requests", c.icmp},
                                                                  {"RIP", c.rip},
                                                                  {"Domain Name over UDP (Queries)", c.dns_udp}};
        for (const auto &[key, value] : expected) {
            // The first character alone tells whether an expectation was given.
            if (*value) {
                EXPECT_EQ(implied.value(key, ""), value) << key;
            }
        }
    }
    // The path is joined by the filesystem library so that its separator is the one the messages
    // use on the running platform.
    const std::string none = (fs::path("fw-none") / "objects_5_0.C").string();
    EXPECT_NE(r.err.find(none), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 8: :established: the implied rule for established TCP connections has no place in the model"),
              std::string::npos)
        << r.err;
    // None of the three keys in this section gives a property, so the section as a whole is
    // reported as well, on its own line.
    EXPECT_NE(r.err.find("line 7: :props: no global property this reader knows"), std::string::npos) << r.err;
}

// Every global property the reader does not know is reported with its line, also when other
// keys of the section are read; a log key written as a flag reads as the tracking option it
// stands for, never as the flag's text.
TEST(CheckpointE2E, UnknownGlobalPropertiesAreReportedBesideTheKnownOnes) {
    // Each case expects one value that is read and the reports of the keys beside it that are not,
    // since the two must not get in each other's way.
    struct Case {
        const char *gateway, *props, *implied_log;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"fw-flat",
         ":log_implied_rules (true)\n\t\t:accept_fw1_connections (true)\n\t\t:accept_icmp (false)\n\t\t:fw_rip (true)\n"
         "\t\t:fw_rip_position (first)\n\t\t:accept_rip (true)\n",
         "Log",
         {"line 9: :accept_fw1_connections: a global property this reader does not know; not read",
          "line 10: :accept_icmp: a global property", "line 13: :accept_rip: a global property"}},
        {"fw-element",
         ": (firewall_properties\n\t\t\t:log_implied_rules (false)\n\t\t\t:accept_ips1_mgmt (true)\n\t\t\t:log_sla_violation "
         "(Alert)\n\t\t)\n",
         "None",
         {"line 10: :accept_ips1_mgmt: a global property this reader does not know; not read"}},
    };
    ImportSteps steps;
    steps.before = [&cases](const fs::path &work) {
        // The text before the properties is seven lines long and the expected line numbers count
        // on it, so a line added here shifts every report of the table.
        for (const Case &c : cases) {
            fs::create_directories(work / "in" / c.gateway);
            std::ofstream(work / "in" / c.gateway / "objects_5_0.C") << "(\n\t:netobj (netobj\n\t\t: (" << c.gateway
                                                                     << " :type (gateway)\n\t\t\t:interfaces ( : ( :officialname "
                                                                        "(eth0) :ipaddr (10.9.0.1) :netmask (255.255.255.0) ) )\n"
                                                                        "\t\t)\n\t)\n\t:props (\n\t\t"
                                                                     << c.props << "\t)\n)\n";
        }
    };
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "cp-unknown-props", "--cisco in --subfolders", steps);
    ASSERT_TRUE(test_support::ran_cleanly(r));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gateway);
        const json *fw = node_named(r.model, c.gateway);
        ASSERT_NE(fw, nullptr);
        const json &log = at((*fw)["attributes"], {"Firewall Parameters", std::size_t{0}, "CheckPoint Global Properties",
                                                   std::size_t{0}, "Log and Alert", std::size_t{0}});
        // The flag true has to read as "Log" and false as "None".
        EXPECT_EQ(log.value("Implied Rules", ""), c.implied_log) << (*fw)["attributes"].dump();
        const std::string file = (fs::path(c.gateway) / "objects_5_0.C").string();
        /* the first report of the file, under the headline of a statement not read */
        const std::size_t from = r.err.find(file + ")");
        ASSERT_NE(from, std::string::npos) << r.err;
        // The headline's wording comes before the file name, hence the backward search from the
        // place found.
        EXPECT_NE(r.err.rfind("A statement not read in file (", from), std::string::npos) << r.err;
        for (const std::string &report : c.reports)
            EXPECT_NE(r.err.find(report, from), std::string::npos) << report << "\n" << r.err;
        // At least one key of each section was read, so the message that a section holds nothing
        // known would be false here.
        EXPECT_EQ(r.err.find(":props: no global property this reader knows", from), std::string::npos) << r.err;
    }
}
