/* End to end for VPNs: `pellarin import` of the vpn-pe example (IOS, IOS-XR and both JunOS forms),
 * the junos-conditional-export sample and the IOS-XR fixtures next to the source tree, then the
 * saved project: "VRF Instances" rows with distinguishers, targets and policies, the BGP-signalled
 * VPLS and L2VPN rows, OSPF sham links, cross-connect groups, pseudowire classes, VFIs as VPLS
 * profiles and L2TP classes. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/shared_data.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::quoted;

namespace {

// The environment variable overrides the path compiled in, so the tests can run against a source
// tree in another place. A variable that is set but empty counts as unset.
fs::path source_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    return env && *env ? fs::path(env) : fs::path(PELLARIN_VPN_E2E_SOURCE_DIR);
}

// Imports a folder with both vendors' readers, searching its subfolders, and names the run after
// the test with a "vpn-" prefix. Tests that need an extra step after the import call import_run
// directly, because this helper takes no steps.
ImportRun import_folder(const fs::path &dir, const std::string &name) {
    return import_run(PELLARIN_E2E_BIN, "vpn-" + name, "--both " + quoted(dir.string()) + " --subfolders", {.shared = true});
}

// The function returns void because ASSERT_TRUE leaves the enclosing function with a plain return.
// A failure ends this helper and not the test that called it. The "nodes" check comes second,
// since attrs_of iterates over that key.
void run_ok(const ImportRun &r) {
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes"));
}

// The result refers into the model, so the run that owns the model must outlive it; the tests keep
// the run in a local variable for this reason. The first node with the name is taken.
const json &attrs_of(const json &model, const std::string &name) {
    static const json none = json::object();
    for (const json &n : model["nodes"])
        if (n.value("name", "") == name) return n["attributes"];
    // A function that returns a value can't use ASSERT, so the failure is recorded and an empty
    // object is returned. Passed to rows(), that object gives empty tables, and the caller's own
    // assertion then stops the test.
    ADD_FAILURE() << "no node " << name;
    return none;
}

/* The rows of a table value (an empty array for a symbol or a missing table). */
const json &rows(const json &parent, const std::string &column) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const json empty = json::array();
    // The order of the tests matters: contains() comes before the indexing, since operator[] on a
    // const object needs the key to exist.
    if (!parent.is_object() || !parent.contains(column) || !parent[column].is_array()) return empty;
    return parent[column];
}

// Finds the first row whose cell is a string equal to the value, or gives null. A number is not
// matched even if its digits agree, so this suits name columns and not integer ones. The pointer
// refers into the table and lives as long as the run's model.
const json *row_where(const json &table, const std::string &column, const std::string &value) {
    for (const json &r : table)
        if (r.is_object() && r.contains(column) && r[column].is_string() && r[column].get<std::string>() == value) return &r;
    return nullptr;
}

std::string text(const json &row, const std::string &column) {
    if (!row.contains(column)) return "<none>";
    const json &v = row[column];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/* Steps that keep `pellarin show` of one node of the imported project in the run's `saved`. */
test_support::ImportSteps show_steps(const std::string &node) {
    test_support::ImportSteps steps;
    // The node name is captured by value because the step runs later, inside import_run, when the
    // parameter of show_steps no longer exists.
    steps.after = [node](const fs::path &work, ImportRun &run) {
        // The command first changes into the run's folder, since project.json and node.txt are
        // relative names. Both output streams go into the file, so an error message would be kept
        // as well.
        const std::string cmd = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) + " show project.json --node " +
                                quoted(node) + " >node.txt 2>&1";
        // The output is kept only if the command succeeds. After a failure `saved` is left as it
        // was, so the tests also look for text that must be present, not just for text that must
        // be absent.
        if (std::system(cmd.c_str()) == 0) {
            std::ifstream in(work / "node.txt");
            std::stringstream ss;
            ss << in.rdbuf();
            run.saved = ss.str();
        }
    };
    return steps;
}

/* "value action" of each route target, in row order. */
std::string targets(const json &row) {
    // Each target ends with a semicolon, the last one included: two rows give "65000:10
    // Both;65000:99 Import;". Row order is part of the comparison, and a row without the table
    // gives an empty string.
    std::string out;
    for (const json &t : rows(row, "Route Target")) out += text(t, "Route Target") + " " + text(t, "Action") + ";";
    return out;
}

} // namespace

// One import of the example serves all the blocks below, which go from the VRF rows to the layer 2
// tables node by node. Named rows are found by their name column where possible; positions are
// used for nested tables, after a size check or through at().
TEST(VpnE2E, VpnPeExample) {
    const ImportRun r = import_folder(source_dir() / "examples" / "vpn-pe", "vpn-pe");
    run_ok(r);
    EXPECT_EQ(r.err.find("[Error]"), std::string::npos) << r.err;

    struct Vrf {
        const char *node, *vrf, *rd, *targets, *imports, *exports;
    } vrfs[] = {
        {"pe-a", "BLUE", "65000:10", "65000:10 Both;65000:99 Import;", "BLUE-IN", "<none>"},
        {"pe-a", "RED", "65000:20", "65000:20 Both;", "<none>", "RED-OUT"},
        {"pe-x", "GREEN", "<none>", "65000:30 Both;65000:31 Import;", "GREEN-IN", "<none>"},
        {"pe-b", "BLUE", "65000:11", "65000:10 Both;", "BLUE-IMPORT,BLUE-EXTRA", "BLUE-EXPORT"},
        {"pe-c", "RED", "65000:21", "65000:20 Both;", "<none>", "RED-EXPORT"},
    };
    for (const Vrf &v : vrfs) {
        SCOPED_TRACE(std::string(v.node) + " " + v.vrf);
        const json *row = row_where(rows(attrs_of(r.model, v.node), "VRF Instances"), "VRF Name", v.vrf);
        // The lookup gives null for a missing node, table or row alike; the trace set above tells
        // which VRF it was. A null row ends the whole test, not just this turn of the loop.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(*row, "Route Distinguisher <ASN/IP:nn>"), v.rd);
        EXPECT_EQ(targets(*row), v.targets);
        // Several policies share one cell in the order they apply: for BLUE on pe-b the whole text
        // "BLUE-IMPORT,BLUE-EXTRA" must match.
        EXPECT_EQ(text(*row, "Import Policies"), v.imports);
        EXPECT_EQ(text(*row, "Export Policies"), v.exports);
    }
    const json *red = row_where(rows(attrs_of(r.model, "pe-a"), "VRF Instances"), "VRF Name", "RED");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(text(*red, "VPN ID"), "1A:20");
    const json *blue = row_where(rows(attrs_of(r.model, "pe-a"), "VRF Instances"), "VRF Name", "BLUE");
    ASSERT_NE(blue, nullptr);
    // at(0) throws when the table is empty, which gtest reports as a failure, while [0] on an
    // empty const array would be undefined. The tests use at(0) where no size check comes first.
    EXPECT_EQ(text(rows(*blue, "Maximum Routes").at(0), "Limit"), "500");
    /* The virtual router of pe-b is a VRF without route distinguisher. */
    const json *mgmt = row_where(rows(attrs_of(r.model, "pe-b"), "VRF Instances"), "VRF Name", "mgmt");
    ASSERT_NE(mgmt, nullptr);
    // The column must be absent, not empty, which is why the key itself is tested.
    EXPECT_FALSE(mgmt->contains("Route Distinguisher <ASN/IP:nn>"));

    // BGP-signalled VPLS and L2VPN instances.
    const json &pe_b_bgp = rows(attrs_of(r.model, "pe-b"), "BGP Based");
    // The table must hold exactly one row; its nested tables are read through index 0 below.
    ASSERT_EQ(pe_b_bgp.size(), 1u);
    const json *vpls = row_where(rows(pe_b_bgp[0], "Instance Information"), "Instance Name", "CUST-VPLS");
    ASSERT_NE(vpls, nullptr);
    EXPECT_EQ(text(*vpls, "Instance Type"), "VPLS");
    EXPECT_EQ(text(*vpls, "MAC Table Size"), "1024");
    // Import and export use different targets here, 300 and 301, so each has a row of its own
    // instead of one marked Both.
    EXPECT_EQ(targets(*vpls), "65000:300 Import;65000:301 Export;");
    const json &site_info = rows(*vpls, "Site Information");
    ASSERT_EQ(site_info.size(), 1u);
    EXPECT_EQ(text(site_info[0], "Site Range"), "10");
    EXPECT_EQ(text(rows(site_info[0], "Sites").at(0), "Site Name"), "east");
    EXPECT_EQ(text(rows(site_info[0], "Sites").at(0), "Site ID"), "2");
    /* The instance's interface gets its VPLS row. */
    const json *vpls_port = row_where(rows(pe_b_bgp[0], "Interface Information"), "Instance Name", "CUST-VPLS");
    // The interface row is found by the instance it belongs to, so the test ties the port to
    // CUST-VPLS without depending on the name of the port.
    ASSERT_NE(vpls_port, nullptr);
    EXPECT_EQ(text(*vpls_port, "Site Name"), "east");
    const json &pe_c_bgp = rows(attrs_of(r.model, "pe-c"), "BGP Based");
    ASSERT_EQ(pe_c_bgp.size(), 1u);
    const json *l2 = row_where(rows(pe_c_bgp[0], "Instance Information"), "Instance Name", "CUST-L2");
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(text(*l2, "Instance Type"), "L2VPN");
    EXPECT_EQ(text(*l2, "MAC Table Size"), "N/A");
    EXPECT_EQ(text(*l2, "Encapsulation Type"), "ethernet");

    // Pseudowire classes, the VFI as a VPLS profile, L2TP classes (IOS).
    const json &pe_a = attrs_of(r.model, "pe-a");
    const json *pw = row_where(rows(pe_a, "Pseudowire Classes"), "Name", "PW-MPLS");
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(text(*pw, "Encapsulation"), "MPLS");
    EXPECT_EQ(text(*pw, "Sequencing"), "Both");
    EXPECT_EQ(text(*pw, "Preferred Interface"), "Tunnel1");
    EXPECT_EQ(text(*pw, "Fallback"), "Disabled");
    const json &ldp_based = rows(pe_a, "LDP Based");
    ASSERT_EQ(ldp_based.size(), 1u);
    const json *lan = row_where(rows(ldp_based[0], "VPLS Profiles"), "Profile Name", "CUST-LAN");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(text(rows(*lan, "VLAN IDs").at(0), "VLAN ID/Range"), "300");
    const json &peers = rows(*lan, "Remote Peer Configurations");
    ASSERT_EQ(peers.size(), 2u);
    EXPECT_EQ(text(peers[1], "IP Address"), "10.70.255.3");
    EXPECT_EQ(text(peers[1], "Split Horizon"), "Disabled");
    // Interface xconnects: the leased line's virtual circuit and the VLAN bound to the VFI.
    const json *line_port = row_where(rows(ldp_based[0], "Interface Information"), "Name", "GigabitEthernet0/3");
    ASSERT_NE(line_port, nullptr);
    EXPECT_EQ(text(*line_port, "VC ID"), "100");
    EXPECT_FALSE(line_port->contains("VC Type")) << "encapsulation mpls carries the pseudowire; it is no VC type";
    EXPECT_EQ(text(rows(*line_port, "Remote Peers").at(0), "IP Address"), "10.70.255.2");
    const json *vlan_port = row_where(rows(ldp_based[0], "Interface Information"), "Name", "Vlan300");
    ASSERT_NE(vlan_port, nullptr);
    // The VLAN interface is tied to its VFI by name alone: the text here must equal the Profile
    // Name of the VPLS profile looked up above.
    EXPECT_EQ(text(*vlan_port, "VFI Name"), "CUST-LAN");
    const json *l2tp = row_where(rows(pe_a, "L2TP Control Channel Parameters"), "L2TP Class Name", "L2TP-A");
    ASSERT_NE(l2tp, nullptr);
    EXPECT_EQ(text(*l2tp, "Hello Interval"), "30");
    EXPECT_EQ(text(*l2tp, "Receive Window Size"), "100");

    // IOS-XR cross-connect and bridge groups.
    const json &pe_x = attrs_of(r.model, "pe-x");
    const json *p2p = row_where(rows(pe_x, "Cross Connect Groups"), "Cross Connect Group Name", "CUST-P2P");
    ASSERT_NE(p2p, nullptr);
    // The connection is taken by position, so the name check that follows also confirms that the
    // cells after it belong to LINE-1.
    const json &line = rows(*p2p, "Cross Connects").at(0);
    EXPECT_EQ(text(line, "Cross Connect Name"), "LINE-1");
    EXPECT_EQ(text(rows(line, "Interfaces").at(0), "Interface Name"), "GigabitEthernet0/0/0/2.100");
    EXPECT_EQ(text(rows(line, "Neighbors").at(0), "Neighbor Address"), "10.70.255.2");
    EXPECT_EQ(text(rows(line, "Neighbors").at(0), "Pseudowire ID"), "100");
    EXPECT_EQ(text(rows(line, "Neighbors").at(0), "Pseudowire Class"), "PW-X");
    const json *campus = row_where(rows(pe_x, "Cross Connect Groups"), "Cross Connect Group Name", "CAMPUS");
    ASSERT_NE(campus, nullptr);
    // A bridge group shares the table of the cross-connect groups, and its bridge domain takes the
    // place of a cross-connect, named after the domain.
    EXPECT_EQ(text(rows(*campus, "Cross Connects").at(0), "Cross Connect Name"), "BD-200");
    EXPECT_NE(row_where(rows(pe_x, "Pseudowire Classes"), "Name", "PW-X"), nullptr);
    const json &x_ldp = rows(pe_x, "LDP Based");
    ASSERT_EQ(x_ldp.size(), 1u);
    EXPECT_NE(row_where(rows(x_ldp[0], "VPLS Profiles"), "Profile Name", "VFI-200"), nullptr);
}

// vpn-pe: the JunOS route-distinguisher id, l2circuits, LDP-signalled VPLS, cross-connects, the
// IOS-XR pseudowire details and LDP block, IOS xconnect contexts and L2TP class passwords (shown
// masked), and no malformed statement.
TEST(VpnE2E, VpnPeLayerTwoDetails) {
    /* `pellarin show` of pe-a, whose L2TP class has a password */
    const test_support::ImportSteps steps = show_steps("pe-a");
    // The same example is imported again under a different run name, because the test also needs
    // the output of `pellarin show`, which import_folder has no way to ask for.
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "vpn-pe-l2",
                                   "--both " + quoted((source_dir() / "examples" / "vpn-pe").string()) + " --subfolders", steps);
    run_ok(r);
    // The word is searched for in the whole error output, so a single malformed report from any
    // device of the example fails the test.
    EXPECT_EQ(r.err.find("malformed"), std::string::npos) << r.err;

    const json &pe_b = attrs_of(r.model, "pe-b");
    const json *gold = row_where(rows(pe_b, "VRF Instances"), "VRF Name", "GOLD");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(text(*gold, "Route Distinguisher <ASN/IP:nn>"), "10.70.255.2:1") << "numbered from the route-distinguisher id";
    const json &b_ldp = rows(pe_b, "LDP Based");
    ASSERT_EQ(b_ldp.size(), 1u);
    const json *circuit = row_where(rows(b_ldp[0], "Interface Information"), "Name", "ge-0/0/4.0");
    ASSERT_NE(circuit, nullptr);
    EXPECT_EQ(text(*circuit, "VC ID"), "100");
    EXPECT_EQ(text(rows(*circuit, "Remote Peers").at(0), "IP Address"), "10.70.255.1");
    const json *profile = row_where(rows(b_ldp[0], "VPLS Profiles"), "Profile Name", "CUST-LDP");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(text(*profile, "Customer ID"), "300");
    ASSERT_EQ(rows(*profile, "Remote Peer Configurations").size(), 2u);
    EXPECT_EQ(text(rows(*profile, "Remote Peer Configurations")[1], "IP Address"), "10.70.255.3");
    // The profile must appear just once, under LDP Based. A VRF row of the same name would mean
    // that the instance had been taken for a BGP one too.
    EXPECT_EQ(row_where(rows(pe_b, "VRF Instances"), "VRF Name", "CUST-LDP"), nullptr) << "an LDP VPLS is no BGP VPN";
    const json &cc = rows(pe_b, "Cross-Connects Parameters");
    ASSERT_EQ(cc.size(), 1u);
    const json &sw = rows(cc[0], "Layer 2 Switching");
    ASSERT_EQ(sw.size(), 1u);
    EXPECT_EQ(text(sw[0], "Connection Name"), "LOCAL-X");
    EXPECT_EQ(text(sw[0], "Interface 1"), "ge-0/0/6.0");
    EXPECT_EQ(text(sw[0], "Interface 2"), "ge-0/0/7.0");

    const json &pe_x = attrs_of(r.model, "pe-x");
    const json *p2p = row_where(rows(pe_x, "Cross Connect Groups"), "Cross Connect Group Name", "CUST-P2P");
    ASSERT_NE(p2p, nullptr);
    // Both lines of the group are looked up by name, so their order in the table does not matter
    // here.
    const json *line1 = row_where(rows(*p2p, "Cross Connects"), "Cross Connect Name", "LINE-1");
    ASSERT_NE(line1, nullptr);
    const json &labelled = rows(*line1, "Neighbors").at(0);
    EXPECT_EQ(text(rows(labelled, "Pseudowire Static Label").at(0), "Local Label"), "16001");
    EXPECT_EQ(text(rows(labelled, "Pseudowire Static Label").at(0), "Remote Label"), "16002");
    EXPECT_EQ(text(labelled, "Control Word"), "Enabled");
    const json *line2 = row_where(rows(*p2p, "Cross Connects"), "Cross Connect Name", "LINE-2");
    ASSERT_NE(line2, nullptr);
    // Two tables are crossed in one step: the first neighbour of LINE-2, then its manual session
    // table. at(0) throws if there is no neighbour, and the count below is what checks the session
    // row.
    const json &manual = rows(rows(*line2, "Neighbors").at(0), "L2TPv3 Manual Session Parameters");
    ASSERT_EQ(manual.size(), 1u);
    EXPECT_EQ(text(manual[0], "Local Session ID"), "501");
    EXPECT_EQ(text(manual[0], "Remote Session ID"), "502");
    const json &x_ldp = rows(pe_x, "LDP Parameters");
    ASSERT_EQ(x_ldp.size(), 1u);
    EXPECT_EQ(text(x_ldp[0], "Router ID"), "10.70.255.3") << "the IOS-XR mpls ldp block is read";
    EXPECT_EQ(text(rows(x_ldp[0], "Graceful Restart").at(0), "Reconnect Timeout"), "120") << "the IOS-XR profile";
    EXPECT_EQ(text(rows(x_ldp[0], "Neighbor Configuration").at(0), "Neighbor"), "10.70.255.2");

    const json &pe_a = attrs_of(r.model, "pe-a");
    const json *ctx = row_where(rows(pe_a, "Cross Connect Groups"), "Cross Connect Group Name", "CUST-X");
    ASSERT_NE(ctx, nullptr);
    const json &member = rows(*ctx, "Cross Connects").at(0);
    EXPECT_EQ(text(rows(member, "Interfaces").at(0), "Interface Name"), "GigabitEthernet0/4");
    EXPECT_EQ(text(rows(member, "Neighbors").at(0), "Pseudowire ID"), "400");
    const json *l2tp = row_where(rows(pe_a, "L2TP Control Channel Parameters"), "L2TP Class Name", "L2TP-A");
    ASSERT_NE(l2tp, nullptr);
    const json &auth = rows(*l2tp, "Authentication");
    ASSERT_EQ(auth.size(), 1u);
    // The model and the display are checked apart: the password must be in the saved project in
    // full, and the same text must be missing from the output of `pellarin show` further down.
    EXPECT_EQ(text(auth[0], "Password"), "example-l2tp") << "kept in the model as the file gives it";
    EXPECT_EQ(text(auth[0], "Hidden"), "1");
    const json *pw = row_where(rows(pe_a, "Pseudowire Classes"), "Name", "PW-MPLS");
    ASSERT_NE(pw, nullptr);

    /* `pellarin show` masks the password. */
    EXPECT_NE(r.saved.find("L2TP-A"), std::string::npos) << r.saved;
    EXPECT_EQ(r.saved.find("example-l2tp"), std::string::npos) << "a password is not shown in clear";
    // The mask itself must be there, so a display that simply dropped the password row would not
    // pass.
    EXPECT_NE(r.saved.find("********"), std::string::npos);
}

// nat-vpn's manual crypto map: one direction row per session key with its SPI and keys, kept in
// the model as the file gives them and shown masked by `pellarin show`, as the IKE key is.
TEST(VpnE2E, ManualCryptoMapKeysAreKeptAndShownMasked) {
    const test_support::ImportSteps steps = show_steps("edge");
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "nat-vpn-manual",
                                   "--both " + quoted((source_dir() / "examples" / "nat-vpn").string()) + " --subfolders", steps);
    run_ok(r);
    EXPECT_EQ(r.err.find("malformed"), std::string::npos) << r.err;
    const json &edge = attrs_of(r.model, "edge");
    // The crypto map lies several tables deep, and the outer ones are entered at their first row.
    // at(0) throws on an empty table, so a missing level fails the test at once.
    const json &info = rows(rows(edge, "IPSec Parameters").at(0), "IPSec Information").at(0);
    const json &sa = rows(info, "Security Associations/Static Crypto Map Sets").at(0);
    // row_where compares strings only, and the sequence number is an integer, so the rows are
    // searched by hand. A row without the column reads as 0 and is passed over.
    const json *manual = nullptr;
    for (const json &m : rows(sa, "Security Associations/Crypto Maps"))
        if (m.value("Sequence Number", 0) == 20) manual = &m;
    ASSERT_NE(manual, nullptr);
    const json &props = rows(*manual, "Manual SA/Crypto Map Properties").at(0);
    const json &dirs = rows(props, "Direction Specific Properties");
    // Both directions are indexed below and expected in a fixed order: inbound with index 4096,
    // then outbound with 4097.
    ASSERT_EQ(dirs.size(), 2u);
    EXPECT_EQ(text(dirs[0], "Direction"), "Inbound");
    EXPECT_EQ(text(dirs[0], "Protocol"), "ESP");
    EXPECT_EQ(text(dirs[0], "Security Parameter Index"), "4096");
    EXPECT_EQ(text(dirs[0], "Encryption Algorithm"), "AES");
    EXPECT_EQ(text(dirs[0], "Authentication Algorithm"), "HMAC-SHA1");
    EXPECT_EQ(text(dirs[0], "Encryption Key"), "0a46fc85654be9ab03e7805a8788162e") << "kept as the file gives it";
    EXPECT_EQ(text(dirs[1], "Direction"), "Outbound");
    EXPECT_EQ(text(dirs[1], "Security Parameter Index"), "4097");

    // An empty text would pass every check for an absent key, so the output must exist before the
    // keys are searched for.
    ASSERT_FALSE(r.saved.empty());
    // The first key is the one found in the model above, so the pair of checks shows that it is
    // stored in full and yet not displayed. The loop uses EXPECT, so each exposed key is reported
    // and not just the first.
    for (const char *secret : {"0a46fc85654be9ab03e7805a8788162e", "00112233445566778899aabbccddeeff00112233",
                               "9ff3bcff2243182040e21a35f4d81590", "example-psk-not-secret"})
        EXPECT_EQ(r.saved.find(secret), std::string::npos) << secret << " shown in clear";
    // The index column must be in the output, which shows that the manual map was displayed and
    // its keys masked, not left out altogether. The failure message is cut to 2000 characters.
    EXPECT_NE(r.saved.find("Security Parameter Index"), std::string::npos) << r.saved.substr(0, 2000);
}

// A routing instance without a route distinguisher must still give a VRF row: the row is required,
// and only its distinguisher column is expected to be missing.
TEST(VpnE2E, ConditionalExportSampleGivesTheVrfRow) {
    SHARED_DATA_DIR(dir, "samples/junos-conditional-export");
    const ImportRun r = import_folder(dir, "cond-export");
    run_ok(r);
    const json *row = row_where(rows(attrs_of(r.model, "c"), "VRF Instances"), "VRF Name", "ri2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "Route Distinguisher <ASN/IP:nn>"), "<none>");
}

TEST(VpnE2E, XrFixturesReachTheirRows) {
    SHARED_DATA_DIR(dir, "fixtures/xr-fixtures");
    const ImportRun r = import_folder(dir, "xr");
    run_ok(r);
    // l2vpn: bridge group BG1 with its bridge domains and their attachment and routed interfaces.
    const json *bg1 = row_where(rows(attrs_of(r.model, "l2vpn"), "Cross Connect Groups"), "Cross Connect Group Name", "BG1");
    ASSERT_NE(bg1, nullptr);
    const json &domains = rows(*bg1, "Cross Connects");
    // The exact count is fatal because the first domain is indexed next.
    ASSERT_EQ(domains.size(), 3u);
    EXPECT_EQ(text(domains[0], "Cross Connect Name"), "BD1");
    // The attachment and routed interfaces of a bridge domain are counted together, as they share
    // one table.
    EXPECT_EQ(rows(domains[0], "Interfaces").size(), 4u);
    // VRF route targets in the one-line and block forms.
    const json &vrfs = rows(attrs_of(r.model, "xr-vrf-route-target"), "VRF Instances");
    const json *single_block = row_where(vrfs, "VRF Name", "single-block");
    ASSERT_NE(single_block, nullptr);
    // The export target comes first here and the import target second; as targets() keeps row
    // order, swapping them would fail.
    EXPECT_EQ(targets(*single_block), "3:3 Export;4:4 Import;");
    const json *multiple = row_where(vrfs, "VRF Name", "multiple");
    ASSERT_NE(multiple, nullptr);
    EXPECT_EQ(targets(*multiple), "5:5 Export;6:6 Export;7:7 Import;0.0.0.8:9 Import;10.11:12 Import;");
}

// A VRF peer group's family settings reach its members: as-override, allowas-in and
// next-hop-unchanged set on the group in "address-family ipv4 vrf", a member that sets its own
// allowas-in keeps it.
TEST(VpnE2E, VrfPeerGroupMembersTakeTheGroupsFamilySettings) {
    const ImportRun r = import_folder(source_dir() / "tests" / "e2e" / "vrf-peer-group", "vrf-peer-group");
    run_ok(r);
    const json &bgp = rows(attrs_of(r.model, "pe-pg"), "BGP Parameters").at(0);
    // The two members are expected to differ only in the number of own AS occurrences allowed, 3
    // against 5: one takes the group's value and the other keeps its own. The remaining settings
    // are the same for both.
    const struct { const char *address, *allow_own_as; } members[] = {{"10.1.1.2", "3"}, {"10.1.1.6", "5"}};
    for (const auto &m : members) {
        SCOPED_TRACE(m.address);
        const json *nb = row_where(rows(bgp, "Neighbors"), "IP Address", m.address);
        ASSERT_NE(nb, nullptr);
        const json &props = rows(*nb, "Neighbor Properties").at(0);
        // The family row is chosen by its VRF name, not by position, so other address families of
        // the neighbour would not disturb the check.
        const json *family = row_where(rows(props, "Address Family Parameters"), "VRF Name", "CUST");
        ASSERT_NE(family, nullptr);
        const json &f = rows(*family, "Address Family Properties").at(0);
        // These settings and Next Hop Unchanged are given on the group, so finding them on the
        // member's own row shows that they were carried over.
        EXPECT_EQ(text(f, "AS Override"), "Enabled");
        EXPECT_EQ(text(f, "Allow Own AS Number"), m.allow_own_as);
        EXPECT_EQ(text(f, "Next Hop Unchanged"), "Enabled");
    }
}

// reference-forms: a VRF's import or export map the file does not define. IOS takes no route
// through a route map it does not hold, so RED's import map is saved with no clause (the VRF
// imports nothing through it); JunOS commits no vrf-import chain naming a missing policy, so
// BLUE's keeps the policy the file defines and its vrf-export of none is left out. Each name is
// reported at its line; the maps the files define stay as written.
TEST(VpnE2E, VrfMapsTheFileDoesNotDefine) {
    const ImportRun r = import_folder(source_dir() / "tests" / "e2e" / "reference-forms", "reference-forms");
    run_ok(r);
    const struct {
        const char *node, *vrf, *imports, *exports;
    } vrfs[] = {
        {"rf-pe", "RED", "NOPE-IMPORT", "RED-EXPORT"},
        {"rf-pe", "BLUE", "BLUE-IMPORT", "<none>"},
        {"rf-srx", "BLUE", "BLUE-IMP", "<none>"},
        {"rf-srx", "GREEN", "<none>", "<none>"},
    };
    for (const auto &v : vrfs) {
        SCOPED_TRACE(std::string(v.node) + " " + v.vrf);
        const json *row = row_where(rows(attrs_of(r.model, v.node), "VRF Instances"), "VRF Name", v.vrf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(*row, "Import Policies"), v.imports);
        EXPECT_EQ(text(*row, "Export Policies"), v.exports);
    }
    const json &routing = rows(attrs_of(r.model, "rf-pe"), "IP Routing Parameters");
    // An empty table would make the index below undefined, so this check is fatal.
    ASSERT_FALSE(routing.empty());
    const json *nope = row_where(rows(routing[0], "Route Map Configuration"), "Map Label", "NOPE-IMPORT");
    ASSERT_NE(nope, nullptr) << "the VRF's import map names a map the node holds";
    // rows() gives an empty array for a missing table and for an empty one, so both ways of saving
    // a map without clauses pass.
    EXPECT_TRUE(rows(*nope, "Map Configuration").empty()) << "a map with no clause denies every route: " << nope->dump();

    const auto reports = test_support::file_reports(r.err);
    // Joins the texts of all reports for one line of a file, each followed by a line break, and
    // gives an empty string if there are none. The same helper thus serves to find a message and
    // to show that a line has no report.
    const auto at = [&](const char *file, int line) {
        std::string out;
        for (const test_support::FileReport &f : test_support::reports_of_file(reports, file))
            if (f.line == line) out += f.text + "\n";
        return out;
    };
    EXPECT_NE(at("rf-pe.cfg", 7)
                  .find("route map NOPE-IMPORT not read: the file does not define it, and the router imports no "
                        "route of the VRF RED through it: saved with no clause, denying every route"),
              std::string::npos)
        << at("rf-pe.cfg", 7);
    EXPECT_EQ(at("rf-pe.cfg", 8), "");
    EXPECT_EQ(at("rf-pe.cfg", 13), "");
    // On the JunOS side the message must say what happens to the rest of the chain, which agrees
    // with the BLUE-IMP cell expected above.
    EXPECT_NE(at("rf-srx.conf", 47)
                  .find("policy NOPE-POL not read: the file does not define it, and the device commits no "
                        "chain naming a missing policy: the chain keeps the policies the file defines"),
              std::string::npos)
        << at("rf-srx.conf", 47);
    EXPECT_NE(at("rf-srx.conf", 48).find("policy NOPE-EXP not read"), std::string::npos) << at("rf-srx.conf", 48);
}
