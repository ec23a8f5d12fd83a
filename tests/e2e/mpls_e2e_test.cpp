// End to end for MPLS traffic engineering: `pellarin import` of small configurations written for
// each test, then the saved project. A JunOS head end shows its LSPs in "MPLS Parameters" whether
// or not the tail end is imported (both JunOS forms); the settings of a JunOS primary or
// secondary path reach the path's own TE parameters, and what the model keeps no place for on a
// path is reported with its line; an LSP without retry settings shows none; GRE tunnels are no
// LSPs; an IOS file with "l2vpn xconnect context" stays IOS; service-router LSPs carry no Cisco
// TE defaults.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

/* Imports the given files (folder/name -> text) with `--cisco cisco --juniper juniper`. */
ImportRun import_files(const std::string &tag, const std::map<std::string, std::string> &files) {
    test_support::ImportSteps steps;
    steps.before = [&files](const fs::path &work) {
        fs::create_directories(work / "cisco");
        fs::create_directories(work / "juniper");
        for (const auto &[name, text] : files) std::ofstream(work / name) << text;
    };
    return import_run(PELLARIN_E2E_BIN, "mpls-" + tag, "--cisco cisco --juniper juniper", steps);
}

void run_ok(const ImportRun &r) {
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error:"), std::string::npos) << r.err;
    ASSERT_TRUE(r.model.contains("nodes"));
}

const json &attrs_of(const json &model, const std::string &name) {
    static const json none = json::object();
    const json *node = node_named(model, name);
    EXPECT_NE(node, nullptr) << name;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* Row 0 of a compound or table value; an empty object when there is none. */
const json &row0(const json &parent, const std::string &column) {
    static const json none = json::object();
    if (!parent.is_object() || !parent.contains(column) || !parent[column].is_array() || parent[column].empty()) return none;
    return parent[column][0];
}

const json &rows(const json &parent, const std::string &column) {
    static const json empty = json::array();
    if (!parent.is_object() || !parent.contains(column) || !parent[column].is_array()) return empty;
    return parent[column];
}

/* The saved LSP object of that name; NULL when there is none. */
const json *lsp_named(const json &model, const std::string &name) {
    if (!model.contains("paths")) return nullptr;
    for (const json &p : model["paths"])
        if (p.value("name", "") == name) return &p;
    return nullptr;
}

/* "prefix -> LSP" of each traffic-mapping row of the node's MPLS parameters. */
std::string traffic_mapping(const json &attrs) {
    std::string out;
    for (const json &r : rows(row0(attrs, "MPLS Parameters"), "Traffic Mapping Configuration"))
        out +=
            r.value("FEC/Destination Prefix", "?") + " -> " + row0(row0(r, "LSP"), "Primary LSPs").value("LSP Name", "?") + ";";
    return out;
}

const char kHeadBraces[] = "system { host-name pe-j; }\n"
                           "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.23.1/30; } family mpls; } } }\n"
                           "protocols {\n"
                           "    mpls {\n"
                           "        label-switched-path to-pe2 { to 10.255.1.2; bandwidth 100m; primary via-p; }\n"
                           "        path via-p { 10.0.23.2 strict; }\n"
                           "        interface ge-0/0/0.0;\n"
                           "    }\n"
                           "}\n";

const char kHeadSet[] = "set system host-name pe-j\n"
                        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.23.1/30\n"
                        "set interfaces ge-0/0/0 unit 0 family mpls\n"
                        "set protocols mpls label-switched-path to-pe2 to 10.255.1.2\n"
                        "set protocols mpls label-switched-path to-pe2 bandwidth 100m\n"
                        "set protocols mpls label-switched-path to-pe2 primary via-p\n"
                        "set protocols mpls path via-p 10.0.23.2 strict\n"
                        "set protocols mpls interface ge-0/0/0.0\n";

} // namespace

/* The head end alone: its LSP, whose tail is not imported, is in its MPLS parameters, mapped to
 * the egress address, as the head end resolves that address onto it. */
TEST(MplsE2E, JunosHeadEndShowsItsLspWithoutItsTail) {
    for (const auto &[form, text] : {std::pair<const char *, const char *>{"braces", kHeadBraces}, {"set", kHeadSet}}) {
        SCOPED_TRACE(form);
        const ImportRun r = import_files(std::string("head-") + form, {{"juniper/pe-j.conf", text}});
        run_ok(r);
        const json &pe = attrs_of(r.model, "pe-j");
        const json &mpls = row0(pe, "MPLS Parameters");
        EXPECT_EQ(mpls.value("Status", ""), "Enabled");
        EXPECT_EQ(traffic_mapping(pe), "10.255.1.2/32 -> to-pe2;");
        EXPECT_EQ(row0(mpls, "Explicit Routes").value("Name", ""), "via-p");
        EXPECT_EQ(r.err.find("protocols mpls"), std::string::npos) << "nothing of the file is malformed:\n" << r.err;
    }
}

/* `install` adds its prefixes after the egress address, which is not mapped twice, nor at all
 * with `no-install-to-address`. */
TEST(MplsE2E, JunosInstalledPrefixesFollowTheEgressAddress) {
    const ImportRun r =
        import_files("install", {{"juniper/pe-j.conf", "set system host-name pe-j\n"
                                                       "set protocols mpls label-switched-path a to 10.255.1.2\n"
                                                       "set protocols mpls label-switched-path a install 10.9.0.0/16\n"
                                                       "set protocols mpls label-switched-path b to 10.255.1.3\n"
                                                       "set protocols mpls label-switched-path b install 10.255.1.3/32\n"
                                                       "set protocols mpls label-switched-path c to 10.255.1.4\n"
                                                       "set protocols mpls label-switched-path c no-install-to-address\n"
                                                       "set protocols mpls label-switched-path c install 10.8.0.0/16\n"}});
    run_ok(r);
    EXPECT_EQ(traffic_mapping(attrs_of(r.model, "pe-j")),
              "10.255.1.2/32 -> a;10.9.0.0/16 -> a;10.255.1.3/32 -> b;10.8.0.0/16 -> c;");
}

/* With the tail imported the LSP is a model object: a path's own settings are its TE
 * parameters (the rest inherited from the LSP), standby and adaptive are the path's, and a
 * setting the model has no place for on a path is reported with its line. No retry setting is
 * configured, so none is shown. */
TEST(MplsE2E, JunosPathSettingsReachThePath) {
    const std::string head = "system { host-name pe-j; }\n"
                             "interfaces {\n"
                             "    ge-0/0/0 { unit 0 { family inet { address 10.0.23.1/30; } family mpls; } }\n"
                             "    lo0 { unit 0 { family inet { address 10.255.1.1/32; } } }\n"
                             "}\n"
                             "protocols {\n"
                             "    mpls {\n"
                             "        admin-groups { gold 1; red 2; }\n"
                             "        label-switched-path to-pe2 {\n"
                             "            to 10.255.1.2;\n"
                             "            admin-group { include-any gold; }\n"
                             "            primary via-p {\n"
                             "                bandwidth 10m;\n"
                             "                priority 3 3;\n"
                             "                hop-limit 5;\n"
                             "                adaptive;\n"
                             "                admin-group { exclude red; }\n"
                             "            }\n"
                             "            secondary backup {\n"
                             "                standby;\n"
                             "                select manual;\n"
                             "            }\n"
                             "        }\n"
                             "        path via-p { 10.0.23.2 strict; }\n"
                             "        path backup;\n"
                             "        interface ge-0/0/0.0;\n"
                             "    }\n"
                             "}\n";
    const std::string tail = "set system host-name pe2\n"
                             "set interfaces ge-0/0/0 unit 0 family inet address 10.0.23.2/30\n"
                             "set interfaces lo0 unit 0 family inet address 10.255.1.2/32\n";
    const ImportRun r = import_files("paths", {{"juniper/pe-j.conf", head}, {"juniper/pe2.conf", tail}});
    run_ok(r);
    const json *lsp = lsp_named(r.model, "to-pe2");
    ASSERT_NE(lsp, nullptr) << "the LSP object joins pe-j and pe2";
    const json &a = (*lsp)["attributes"];
    const json &paths = rows(a, "Configured Paths");
    ASSERT_EQ(paths.size(), 2u);

    const json &primary = paths[0];
    EXPECT_EQ(primary.value("Name", ""), "via-p");
    EXPECT_EQ(primary.value("Adaptive", ""), "Enabled");
    const json &te = row0(primary, "TE Parameters");
    EXPECT_EQ(row0(te, "Min Bandwidth").value("Bandwidth", -1.0), 1e7);
    EXPECT_EQ(te.value("Hop Limit", -1), 5);
    EXPECT_EQ(row0(te, "Priorities").value("Setup Priority", ""), "3");
    EXPECT_EQ(row0(te, "Priorities").value("Holding Priority", ""), "3");
    EXPECT_EQ(te.value("Preference", -1), 7) << "inherited from the LSP";
    /* The path's admin groups replace the LSP's. */
    const json &classes = row0(te, "Resource Class Strings");
    EXPECT_FALSE(classes.contains("Resource Class String A")) << classes;
    EXPECT_EQ(classes.value("Resource Class String B", ""), "red");
    EXPECT_EQ(classes.value("Resource Class Type", ""), "Exclude-All");

    const json &secondary = paths[1];
    EXPECT_EQ(secondary.value("Name", ""), "backup");
    EXPECT_EQ(secondary.value("Hot Standby", ""), "Enabled");
    EXPECT_FALSE(secondary.contains("TE Parameters")) << "a path without settings of its own has no TE parameters";
    EXPECT_NE(r.err.find("line 21: protocols mpls: LSP path setting not read"), std::string::npos) << r.err;

    const json &recovery = row0(a, "Recovery Parameters");
    EXPECT_FALSE(recovery.contains("Retry Timer")) << "no retry-timer configured";
    EXPECT_FALSE(recovery.contains("Number of Attempts")) << "no retry-limit configured";
}

/* GRE and multipoint GRE tunnels are no traffic-engineering LSPs: no MPLS, no RSVP. A TE
 * tunnel still is one. */
TEST(MplsE2E, GreTunnelsAreNoLsps) {
    const std::string gre = "hostname hub\n"
                            "interface GigabitEthernet0/0\n ip address 198.51.100.4 255.255.255.0\n!\n"
                            "interface Tunnel0\n ip address 10.40.0.1 255.255.255.0\n tunnel source GigabitEthernet0/0\n"
                            " tunnel mode gre multipoint\n!\n"
                            "interface Tunnel1\n ip address 10.41.0.1 255.255.255.252\n tunnel source 198.51.100.4\n"
                            " tunnel destination 198.51.100.30\n!\n";
    const std::string te = "hostname head\n"
                           "mpls traffic-eng tunnels\n"
                           "interface Loopback0\n ip address 10.255.9.1 255.255.255.255\n!\n"
                           "interface Tunnel5\n ip unnumbered Loopback0\n tunnel destination 10.255.9.9\n"
                           " tunnel mode mpls traffic-eng\n!\n";
    const ImportRun r = import_files("gre", {{"cisco/hub.cfg", gre}, {"cisco/head.cfg", te}});
    run_ok(r);
    const json &hub = attrs_of(r.model, "hub");
    EXPECT_NE(row0(hub, "MPLS Parameters").value("Status", ""), "Enabled");
    EXPECT_FALSE(row0(hub, "RSVP Protocol Parameters").contains("Refresh Interval")) << row0(hub, "RSVP Protocol Parameters");
    const json &head = attrs_of(r.model, "head");
    EXPECT_EQ(row0(head, "MPLS Parameters").value("Status", ""), "Enabled");
}

/* "l2vpn xconnect context" is IOS: the file keeps the IOS LDP values; an IOS-XR "l2vpn" block
 * with an xconnect group still tells an IOS-XR file. */
TEST(MplsE2E, IosL2vpnContextIsNoIosXrFile) {
    const std::string ios = "hostname pe-a\n"
                            "mpls label protocol ldp\n"
                            "interface GigabitEthernet0/0\n ip address 10.60.0.1 255.255.255.252\n mpls ip\n!\n"
                            "interface GigabitEthernet0/1\n no ip address\n service instance 10 ethernet\n"
                            "  encapsulation dot1q 10\n!\n"
                            "l2vpn xconnect context CUST-X\n member GigabitEthernet0/1 service-instance 10\n"
                            " member 10.60.255.2 100 encapsulation mpls\n!\n";
    const std::string xr = "hostname pe-x\n"
                           "interface GigabitEthernet0/0/0/0\n ipv4 address 10.70.0.9 255.255.255.252\n!\n"
                           "interface GigabitEthernet0/0/0/2.100\n encapsulation dot1q 100\n!\n"
                           "mpls ldp\n router-id 10.70.255.3\n interface GigabitEthernet0/0/0/0\n !\n!\n"
                           "l2vpn\n xconnect group G\n  p2p L\n   interface GigabitEthernet0/0/0/2.100\n"
                           "   neighbor ipv4 10.70.255.2 pw-id 100\n   !\n  !\n !\n!\n";
    const ImportRun r = import_files("l2vpn", {{"cisco/pe-a.cfg", ios}, {"cisco/pe-x.cfg", xr}});
    run_ok(r);
    const json &ios_ldp = row0(attrs_of(r.model, "pe-a"), "LDP Parameters");
    EXPECT_FALSE(ios_ldp.contains("Maximum Interfaces")) << ios_ldp;
    EXPECT_FALSE(ios_ldp.contains("Signalling DSCP")) << ios_ldp;
    const json &xr_ldp = row0(attrs_of(r.model, "pe-x"), "LDP Parameters");
    EXPECT_EQ(xr_ldp.value("Maximum Interfaces", -1), 100) << xr_ldp;
}
