/* End to end for MPLS traffic engineering: `pellarin import` of small configurations written for
 * each test, then the saved project. A JunOS head end shows its LSPs in "MPLS Parameters" whether
 * or not the tail end is imported (both JunOS forms); the settings of a JunOS primary or
 * secondary path reach the path's own TE parameters, and what the model keeps no place for on a
 * path is reported with its line; an LSP without retry settings shows none; GRE tunnels are no
 * LSPs; an IOS file with "l2vpn xconnect context" stays IOS; service-router LSPs carry no Cisco
 * TE defaults. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "support/e2e_import.h"
#include "support/project_cells.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

/* Imports the given files (folder/name -> text) with `--cisco cisco --juniper juniper`. */
ImportRun import_files(const std::string &tag, const std::map<std::string, std::string> &files) {
    // The lambda holds `files` by reference, which is enough because import_run is called, and has
    // returned, before this function ends. The files have to exist before the importer starts, so
    // they are written in the `before` step rather than after the call.
    test_support::ImportSteps steps;
    steps.before = [&files](const fs::path &work) {
        // Both folders are made even when a test fills just one of them, because the command line
        // below names both every time.
        fs::create_directories(work / "cisco");
        fs::create_directories(work / "juniper");
        // Each name is a path relative to the work folder and has to start with "cisco/" or
        // "juniper/": an ofstream creates no directories, so a file in another folder would not be
        // written. The stream is a temporary, destroyed at the end of each round, so every text is
        // flushed and closed before the import reads it.
        for (const auto &[name, text] : files) std::ofstream(work / name) << text;
    };
    // Every call in these tests passes a tag of its own; the loops append the form or the case to
    // it, as in "head-braces" and "head-set", so no two runs share a name.
    return import_run(PELLARIN_E2E_BIN, "mpls-" + tag, "--cisco cisco --juniper juniper", steps);
}

// A fatal ASSERT is allowed only in a function that returns void, and it leaves only that
// function. After a failure here the calling test therefore still goes on; the lookups that follow
// report their own failures on top of this one.
void run_ok(const ImportRun &r) {
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // The node lookups of the tests start from this member, so a model saved without it is
    // reported here first, before the more puzzling failures it would lead to.
    ASSERT_TRUE(r.model.contains("nodes"));
}

// The result is a reference into `model`, so the ImportRun has to outlive it; the tests keep
// theirs in a local for that reason. A node that is found must have "attributes", since operator[]
// on a const json adds nothing and requires the key to exist.
const json &attrs_of(const json &model, const std::string &name) {
    // Static, because the function returns a reference: a local object would be gone by the time
    // the caller reads it.
    static const json none = json::object();
    const json *node = node_named(model, name);
    // EXPECT rather than ASSERT, as this function returns a value. The test is marked failed with
    // the node's name, and the empty object returned then lets the caller's lookups run on without
    // a null dereference.
    EXPECT_NE(node, nullptr) << name;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* Row 0 of a compound or table value; an empty object when there is none. */
const json &row0(const json &parent, const std::string &column) {
    // The fallback is an object and not null because callers go straight on with value() or
    // contains(): value() throws on anything but an object. It also lets calls be nested: a
    // missing outer column gives the empty object, in which the inner column is missing too, and
    // so on down to the default of the last value().
    static const json none = json::object();
    // The order matters: contains() comes before the const operator[], which needs an existing
    // key, and empty() comes before the index 0. A caller can't tell a missing column from an
    // empty array here. Checks that something is absent therefore also pass when the whole
    // compound is absent, while checks of a value fail on the default.
    if (!parent.is_object() || !parent.contains(column) || !parent[column].is_array() || parent[column].empty()) return none;
    return parent[column][0];
}

// Like row0, but for callers that need every row. The fallback is an empty array, so a loop over
// it runs zero times and a check of size() fails with 0 in place of a crash. The reference points
// into `parent` and lives no longer than the model does.
const json &rows(const json &parent, const std::string &column) {
    static const json empty = json::array();
    if (!parent.is_object() || !parent.contains(column) || !parent[column].is_array()) return empty;
    return parent[column];
}

/* The saved LSP object of that name; NULL when there is none. */
const json *lsp_named(const json &model, const std::string &name) {
    // A model without "paths" counts as one without LSPs, so tests can ask for an LSP without
    // checking the member first.
    if (!model.contains("paths")) return nullptr;
    // The first object of that name wins, whichever router it starts from, so LSPs that a test
    // looks up need names that are unique in its files. The pointer refers into `model` and stays
    // valid only as long as the model is neither changed nor destroyed.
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

// The same configuration as one full statement per line. The braces of the other form become
// repeated leading words here, so the LSP's three settings are three separate lines that the
// reader has to gather under the one name to-pe2.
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
    // The type is spelled out on the first pair alone; the list takes its element type from there,
    // and the second pair is converted to it.
    for (const auto &[form, text] : {std::pair<const char *, const char *>{"braces", kHeadBraces}, {"set", kHeadSet}}) {
        SCOPED_TRACE(form);
        const ImportRun r = import_files(std::string("head-") + form, {{"juniper/pe-j.conf", text}});
        run_ok(r);
        const json &pe = attrs_of(r.model, "pe-j");
        const json &mpls = row0(pe, "MPLS Parameters");
        EXPECT_EQ(mpls.value("Status", ""), "Enabled");
        EXPECT_EQ(traffic_mapping(pe), "10.255.1.2/32 -> to-pe2;");
        // The row comes from the "path" statement, which names the hops, and the LSP's "primary"
        // refers to it by the same name.
        EXPECT_EQ(row0(mpls, "Explicit Routes").value("Name", ""), "via-p");
        // The whole log is searched, and the statement reports checked in the other tests name a
        // JunOS statement by its words from "protocols" on. Any report on a line of this MPLS
        // block would hold these two words, so their absence means that all of the block was
        // taken.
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
    // Fatal, because the pointer is dereferenced on the next line.
    ASSERT_NE(lsp, nullptr) << "the LSP object joins pe-j and pe2";
    const json &a = (*lsp)["attributes"];
    const json &paths = rows(a, "Configured Paths");
    // Fatal as well: the const operator[] below does no range check, so paths[0] and paths[1] may
    // be read only once there are known to be two.
    ASSERT_EQ(paths.size(), 2u);

    const json &primary = paths[0];
    EXPECT_EQ(primary.value("Name", ""), "via-p");
    EXPECT_EQ(primary.value("Adaptive", ""), "Enabled");
    const json &te = row0(primary, "TE Parameters");
    // "bandwidth 10m" is ten million bits per second, 1e7. The default -1.0 is no possible
    // bandwidth, so a value that is not there can't pass for the expected one.
    EXPECT_EQ(row0(te, "Min Bandwidth").value("Bandwidth", -1.0), 1e7);
    EXPECT_EQ(te.value("Hop Limit", -1), 5);
    // The priorities are saved as text, the hop limit above as a number. The default handed to
    // value() also selects the type it returns, and nlohmann's value() throws when the saved type
    // can't be converted to it, so the defaults "" and -1 can't be swapped freely.
    EXPECT_EQ(row0(te, "Priorities").value("Setup Priority", ""), "3");
    EXPECT_EQ(row0(te, "Priorities").value("Holding Priority", ""), "3");
    // Neither the LSP nor the path sets a preference; 7 is the JunOS default for an RSVP LSP. It
    // shows that a path with TE settings of its own gets a full set, with the gaps filled from the
    // LSP, rather than only the values written under it.
    EXPECT_EQ(te.value("Preference", -1), 7) << "inherited from the LSP";
    /* The path's admin groups replace the LSP's. */
    const json &classes = row0(te, "Resource Class Strings");
    // String A holds the included groups and string B the excluded ones. Were the path's groups
    // merged with the LSP's, gold would appear in A beside red in B, and the type below would not
    // be a plain exclusion.
    EXPECT_FALSE(classes.contains("Resource Class String A")) << classes;
    EXPECT_EQ(classes.value("Resource Class String B", ""), "red");
    EXPECT_EQ(classes.value("Resource Class Type", ""), "Exclude-All");

    const json &secondary = paths[1];
    EXPECT_EQ(secondary.value("Name", ""), "backup");
    EXPECT_EQ(secondary.value("Hot Standby", ""), "Enabled");
    // Checked with contains(), since row0 would give an empty object whether the column is missing
    // or has no rows. "standby" and "select" are no TE settings, so this path gives no reason to
    // create the compound.
    EXPECT_FALSE(secondary.contains("TE Parameters")) << "a path without settings of its own has no TE parameters";
    EXPECT_NE(r.err.find("line 21: protocols mpls label-switched-path to-pe2 secondary: not read: the model has no place for it"),
              std::string::npos)
        << r.err;

    // The checks ask for absence, not for some default value: a retry setting that appears here
    // would look as if it had been configured.
    const json &recovery = row0(a, "Recovery Parameters");
    EXPECT_FALSE(recovery.contains("Retry Timer")) << "no retry-timer configured";
    EXPECT_FALSE(recovery.contains("Number of Attempts")) << "no retry-limit configured";
}

/* GRE and multipoint GRE tunnels are no traffic-engineering LSPs: no MPLS, no RSVP. A TE
 * tunnel still is one. */
TEST(MplsE2E, GreTunnelsAreNoLsps) {
    // Two ways to be GRE: Tunnel0 says so with its multipoint mode, Tunnel1 has no mode line at
    // all, and GRE is what IOS uses then. Tunnel1 also has a source and a destination, so having
    // both ends must not be enough to make a tunnel an LSP.
    const std::string gre = "hostname hub\n"
                            "interface GigabitEthernet0/0\n ip address 198.51.100.4 255.255.255.0\n!\n"
                            "interface Tunnel0\n ip address 10.40.0.1 255.255.255.0\n tunnel source GigabitEthernet0/0\n"
                            " tunnel mode gre multipoint\n!\n"
                            "interface Tunnel1\n ip address 10.41.0.1 255.255.255.252\n tunnel source 198.51.100.4\n"
                            " tunnel destination 198.51.100.30\n!\n";
    // The tunnel's destination stands before its mode line here, while the IOS text of
    // HeadEndAloneShowsItsLspInEveryReader has them the other way round. What kind of tunnel it is
    // can therefore be known only when the interface block has been read to its end.
    const std::string te = "hostname head\n"
                           "mpls traffic-eng tunnels\n"
                           "interface Loopback0\n ip address 10.255.9.1 255.255.255.255\n!\n"
                           "interface Tunnel5\n ip unnumbered Loopback0\n tunnel destination 10.255.9.9\n"
                           " tunnel mode mpls traffic-eng\n!\n";
    const ImportRun r = import_files("gre", {{"cisco/hub.cfg", gre}, {"cisco/head.cfg", te}});
    run_ok(r);
    const json &hub = attrs_of(r.model, "hub");
    // Written as "not Enabled" because both a status of another value and no MPLS row at all are
    // right for a router with nothing but GRE tunnels.
    EXPECT_NE(row0(hub, "MPLS Parameters").value("Status", ""), "Enabled");
    EXPECT_FALSE(row0(hub, "RSVP Protocol Parameters").contains("Refresh Interval")) << row0(hub, "RSVP Protocol Parameters");
    const json &head = attrs_of(r.model, "head");
    // The counterpart of the checks on the hub: the same column read in the same run is "Enabled"
    // for a real TE tunnel, so the hub does not pass merely because the status is never set.
    EXPECT_EQ(row0(head, "MPLS Parameters").value("Status", ""), "Enabled");
}

/* "l2vpn xconnect context" is IOS: the file keeps the IOS LDP values; an IOS-XR "l2vpn" block
 * with an xconnect group still tells an IOS-XR file. */
TEST(MplsE2E, IosL2vpnContextIsNoIosXrFile) {
    // Both texts go into the same folder with the same extension, so the operating system has to
    // be recognised from the statements. The word "l2vpn" starts a line in both; here it is
    // followed by "xconnect context", which must not count as a sign of IOS-XR.
    const std::string ios = "hostname pe-a\n"
                            "mpls label protocol ldp\n"
                            "interface GigabitEthernet0/0\n ip address 10.60.0.1 255.255.255.252\n mpls ip\n!\n"
                            "interface GigabitEthernet0/1\n no ip address\n service instance 10 ethernet\n"
                            "  encapsulation dot1q 10\n!\n"
                            "l2vpn xconnect context CUST-X\n member GigabitEthernet0/1 service-instance 10\n"
                            " member 10.60.255.2 100 encapsulation mpls\n!\n";
    // In this text "l2vpn" stands alone on its line and the "xconnect group" is nested below it,
    // unlike the one-line header of the IOS text.
    const std::string xr = "hostname pe-x\n"
                           "interface GigabitEthernet0/0/0/0\n ipv4 address 10.70.0.9 255.255.255.252\n!\n"
                           "interface GigabitEthernet0/0/0/2.100\n encapsulation dot1q 100\n!\n"
                           "mpls ldp\n router-id 10.70.255.3\n interface GigabitEthernet0/0/0/0\n !\n!\n"
                           "l2vpn\n xconnect group G\n  p2p L\n   interface GigabitEthernet0/0/0/2.100\n"
                           "   neighbor ipv4 10.70.255.2 pw-id 100\n   !\n  !\n !\n!\n";
    const ImportRun r = import_files("l2vpn", {{"cisco/pe-a.cfg", ios}, {"cisco/pe-x.cfg", xr}});
    run_ok(r);
    const json &ios_ldp = row0(attrs_of(r.model, "pe-a"), "LDP Parameters");
    // The two values checked here belong to the platform and not to a line of the text. If the
    // file were taken for IOS-XR because of its "l2vpn" line, they would be filled in.
    EXPECT_TRUE(test_support::absent(ios_ldp, "Maximum Interfaces"));
    EXPECT_TRUE(test_support::absent(ios_ldp, "Signalling DSCP"));
    const json &xr_ldp = row0(attrs_of(r.model, "pe-x"), "LDP Parameters");
    // Nothing in the text configures 100; it is filled in because the file is recognised as
    // IOS-XR. This keeps the IOS check above meaningful, as it shows that the column is written
    // for one platform and left out for the other.
    EXPECT_EQ(xr_ldp.value("Maximum Interfaces", -1), 100) << xr_ldp;
}

namespace {

/* True when the log reports "line N: STATEMENT: REASON" under the headline of a statement not
 * read (not under that of a malformed one). */
/* The line of `text` that first holds `what`, "?" when none does. */
std::string first_line_of(const std::string &text, const std::string &what) {
    // The line is one more than the number of newlines before the match: in "a\nb\n" the text "b"
    // is at offset 2 with one newline before it, so the result is "2". Only the first match
    // counts, so `what` has to be specific enough not to occur earlier. With "?" the expected
    // report becomes "line ?: ...", which is not in the log, so a wrong search text fails the
    // test.
    const std::size_t at = text.find(what);
    return at == std::string::npos ? std::string("?")
                                   : std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The log groups reports under headlines, so the nearest headline before the report decides. With
// the report at offset 180 and the unread headline at 100, a malformed headline at 40 gives true,
// but one at 150 gives false, since it starts a newer group. Just the first occurrence of `line`
// is looked at, and no unread headline before it means false.
bool reported_unread(const std::string &err, const std::string &line) {
    const std::size_t at = err.find(line);
    if (at == std::string::npos) return false;
    const std::size_t unread = err.rfind("A statement not read in file", at);
    const std::size_t malformed = err.rfind("Skipped a malformed statement", at);
    // npos is the largest value of its type, so a missing malformed headline has to be tested for
    // on its own; in the comparison alone it would look like the later of the two.
    return unread != std::string::npos && (malformed == std::string::npos || malformed < unread);
}

} // namespace

/* A head end whose tail is not imported shows its LSP in its MPLS parameters, mapped to the
 * egress address, whatever the reader: IOS, an IOS-XR "tunnel-te" interface, a service router;
 * the log says that the LSP is not kept without its tail. Recording the route of an LSP has no
 * place in the model: reported in both IOS forms. */
TEST(MplsE2E, HeadEndAloneShowsItsLspInEveryReader) {
    // `report` may be null, for a reader whose text holds nothing to report; the other members are
    // set in every case.
    struct Case {
        const char *tag, *file, *text, *node, *mapping, *report, *untailed;
    };
    const Case cases[] = {
        {"ios", "cisco/head.cfg",
         "hostname head\n"
         "mpls traffic-eng tunnels\n"
         "interface Loopback0\n ip address 10.255.9.1 255.255.255.255\n!\n"
         "interface Tunnel5\n ip unnumbered Loopback0\n tunnel mode mpls traffic-eng\n tunnel destination 10.255.9.9\n"
         " tunnel mpls traffic-eng bandwidth 20000\n tunnel mpls traffic-eng priority 3 3\n"
         " tunnel mpls traffic-eng record-route\n!\n",
         "head", "10.255.9.9/32 -> Tunnel5;",
         "line 12: tunnel mpls traffic-eng record-route: recording the route of an LSP has no place",
         "The LSP (Tunnel5) of router (head) is not kept\n    because no imported device has its destination address "
         "(10.255.9.9)"},
        {"xr", "cisco/xr-head.cfg",
         "hostname xr-head\n"
         "interface Loopback0\n ipv4 address 10.255.8.1 255.255.255.255\n!\n"
         "interface tunnel-te1\n ipv4 unnumbered Loopback0\n signalled-bandwidth 20000\n destination 10.255.8.8\n"
         " record-route\n path-option 10 dynamic\n!\n"
         "mpls traffic-eng\n interface GigabitEthernet0/0/0/0\n !\n!\n",
         "xr-head", "10.255.8.8/32 -> tunnel-te1;", "line 9: record-route: recording the route of an LSP has no place",
         "The LSP (tunnel-te1) of router (xr-head) is not kept\n    because no imported device has its destination address "
         "(10.255.8.8)"},
        {"sros", "juniper/sr-head.cfg",
         "exit all\nconfigure\n    system\n        name \"sr-head\"\n    exit\n    router Base\n"
         "        interface \"system\"\n            address 10.0.7.1/32\n        exit\n"
         "        mpls\n            lsp \"to-far\"\n                to 10.0.7.7\n                no shutdown\n            exit\n"
         "            no shutdown\n        exit\n    exit\nexit all\n",
         "sr-head", "10.0.7.7/32 -> to-far;", nullptr,
         "The LSP (to-far) of router (sr-head) is not kept\n    because no imported device has its destination address "
         "(10.0.7.7)"},
    };
    // Each case is a run of its own, so the log and the list of LSP objects that are checked
    // belong to that one head end alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const ImportRun r = import_files(std::string("alone-") + c.tag, {{c.file, c.text}});
        run_ok(r);
        const json &head = attrs_of(r.model, c.node);
        EXPECT_EQ(row0(head, "MPLS Parameters").value("Status", ""), "Enabled");
        EXPECT_EQ(traffic_mapping(head), c.mapping);
        // The guard is needed because reported_unread takes a std::string, and building one from a
        // null pointer is undefined behaviour.
        if (c.report != nullptr) {
            EXPECT_TRUE(reported_unread(r.err, c.report)) << r.err;
        }
        /* No LSP object without its tail: the log says so, and why its settings appear nowhere. */
        EXPECT_NE(r.err.find(c.untailed), std::string::npos) << r.err;
        // The default makes two outcomes equal: a model without "paths" and one whose "paths" is
        // empty both give size 0.
        EXPECT_EQ(r.model.value("paths", json::array()).size(), 0u);
    }
}

/* An IOS-XR "tunnel-te" interface is an LSP as an IOS TE tunnel is: with the tail imported it is
 * an LSP object with its bandwidth, priorities, path options and IGP announcement. */
TEST(MplsE2E, IosXrTunnelTeIsAnLsp) {
    // The two tunnels differ in how they name affinities: tunnel-te1 has one name on each include
    // line, tunnel-te2 has two names on one line and then a second line. Of the three l2transport
    // interfaces the first two are named by a cross-connect and the third is not. The second
    // writes the word on a line below its header, the others in the header itself.
    const std::string head = "hostname xr-a\n"
                             "interface Loopback0\n ipv4 address 10.255.8.1 255.255.255.255\n!\n"
                             "interface GigabitEthernet0/0/0/0\n ipv4 address 10.8.0.1 255.255.255.252\n!\n"
                             "interface GigabitEthernet0/0/0/1.300 l2transport\n encapsulation dot1q 300\n!\n"
                             "interface GigabitEthernet0/0/0/2\n l2transport\n !\n!\n"
                             "interface GigabitEthernet0/0/0/3.400 l2transport\n encapsulation dot1q 400\n!\n"
                             "interface tunnel-te1\n ipv4 unnumbered Loopback0\n signalled-bandwidth 20000\n"
                             " destination 10.255.8.2\n priority 3 4\n path-option 10 explicit name via-b\n"
                             " path-option 20 dynamic\n autoroute announce\n affinity include RED\n affinity include GREEN\n"
                             " affinity exclude BLUE\n!\n"
                             "interface tunnel-te2\n ipv4 unnumbered Loopback0\n destination 10.255.8.2\n"
                             " affinity include RED GREEN\n affinity include BLUE\n path-option 10 dynamic\n!\n"
                             "explicit-path name via-b\n index 1 next-address strict ipv4 unicast 10.8.0.2\n!\n"
                             "mpls traffic-eng\n affinity-map RED bit-position 3\n affinity-map GREEN 0x10\n"
                             " affinity-map BLUE bit-position 7\n affinity-map MANY 0x11\n"
                             " interface GigabitEthernet0/0/0/0\n  attribute-names RED BLUE\n !\n!\n"
                             "l2vpn\n xconnect group XG\n  p2p P300\n   interface GigabitEthernet0/0/0/1.300\n"
                             "   neighbor ipv4 10.255.8.2 pw-id 300\n   !\n  !\n  p2p P2\n"
                             "   interface GigabitEthernet0/0/0/2\n   neighbor ipv4 10.255.8.2 pw-id 2\n   !\n  !\n !\n!\n";
    const std::string tail = "hostname xr-b\n"
                             "interface Loopback0\n ipv4 address 10.255.8.2 255.255.255.255\n!\n"
                             "interface GigabitEthernet0/0/0/0\n ipv4 address 10.8.0.2 255.255.255.252\n!\n";
    const ImportRun r = import_files("xr-te", {{"cisco/xr-a.cfg", head}, {"cisco/xr-b.cfg", tail}});
    run_ok(r);
    const json *lsp = lsp_named(r.model, "tunnel-te1");
    // Looked up by the interface's name: a tunnel-te interface has no separate LSP name.
    ASSERT_NE(lsp, nullptr) << "the tunnel-te interface is an LSP object";
    const json &a = (*lsp)["attributes"];
    EXPECT_EQ(a.value("Address - Destination", ""), "10.255.8.2");
    EXPECT_EQ(a.value("Announce IGP Shortcuts", ""), "Enabled");
    const json &te = row0(a, "TE Parameters");
    EXPECT_EQ(row0(te, "Min Bandwidth").value("Bandwidth", -1.0), 20000.0);
    EXPECT_EQ(row0(te, "Priorities").value("Setup Priority", ""), "3");
    // "priority 3 4" is setup first and hold second. The two numbers differ so that a swap would
    // be noticed.
    EXPECT_EQ(row0(te, "Priorities").value("Holding Priority", ""), "4");
    const json &paths = rows(a, "Configured Paths");
    ASSERT_EQ(paths.size(), 2u);
    // The path takes its name from the explicit path that its option refers to. The dynamic option
    // has no such name, so the second path is recognised below by its type and by its option
    // number, 20, which is saved as the path's priority.
    EXPECT_EQ(paths[0].value("Name", ""), "via-b");
    EXPECT_EQ(paths[0].value("Type", ""), "Explicit Route");
    EXPECT_EQ(paths[1].value("Type", ""), "Dynamic Route");
    EXPECT_EQ(paths[1].value("Priority", -1), 20);

    /* Named affinities are the resource classes JunOS admin groups are (once "no place"): the
     * maps, the interface's names, the tunnel's include lines of one name each (any of them)
     * and its excluded names; the model has no place for a second constraint beside one of
     * several names, nor for a map of several bits. */
    const json &mpls = row0(attrs_of(r.model, "xr-a"), "MPLS Parameters");
    // The bit numbers come from two notations: RED gives its position 3 directly, GREEN gives the
    // mask 0x10, which is 16 or 1 shifted left by 4, hence bit 4. The mask 0x11 of MANY is 16 + 1,
    // bits 4 and 0 together, so it has no single position; comparing the full list also checks
    // that it gets no row.
    std::vector<std::string> classes;
    for (const json &c : rows(mpls, "Resource Class Configuration"))
        classes.push_back(c.value("Name", "") + "/" + c.value("Bit Number", ""));
    EXPECT_EQ(classes, (std::vector<std::string>{"RED/3", "GREEN/4", "BLUE/7"})) << mpls;
    const json *gi0 = nullptr;
    // The row is searched for by name, so the check does not depend on which other interfaces have
    // rows or in what order.
    for (const json &i : rows(mpls, "Interface Information"))
        if (i.value("Name", "") == "GigabitEthernet0/0/0/0") gi0 = &i;
    ASSERT_NE(gi0, nullptr) << mpls;
    EXPECT_EQ(gi0->value("Supported Resource Classes", ""), "RED,BLUE");
    const json &strings = row0(te, "Resource Class Strings");
    // The two single-name lines are joined with a comma, in the order of the file, and a path
    // matching either name is enough, hence Include-Any. The excluded name goes into the other
    // string and does not change the type.
    EXPECT_EQ(strings.value("Resource Class String A", ""), "RED,GREEN") << te;
    EXPECT_EQ(strings.value("Resource Class String B", ""), "BLUE");
    EXPECT_EQ(strings.value("Resource Class Type", ""), "Include-Any");
    const json *both = lsp_named(r.model, "tunnel-te2");
    ASSERT_NE(both, nullptr);
    const json &all = row0(row0((*both)["attributes"], "TE Parameters"), "Resource Class Strings");
    EXPECT_EQ(all.value("Resource Class String A", ""), "RED,GREEN") << all;
    // Several names on one include line have to be met together, so the same string "RED,GREEN"
    // has another meaning than on tunnel-te1. Only the type tells them apart. BLUE must not be
    // joined to the string, as the second line is a constraint of its own.
    EXPECT_EQ(all.value("Resource Class Type", ""), "Include-All");
    // tunnel-te1 has "exclude BLUE", so this text matches only the second include line of
    // tunnel-te2. The number is worked out from the text, so lines can be added to the
    // configuration without touching the check.
    const std::string second = first_line_of(head, "affinity include BLUE");
    EXPECT_TRUE(reported_unread(r.err, "line " + second +
                                           ": affinity include BLUE: a second affinity constraint beside one "
                                           "of several names has no place in the model; not read"))
        << r.err;
    EXPECT_TRUE(reported_unread(r.err, "affinity-map MANY 0x11: affinity value not read: it names no single bit")) << r.err;
    EXPECT_EQ(r.err.find("no place for it; not read: named"), std::string::npos) << r.err;
    /* an l2transport (sub)interface is the circuit of the cross-connect naming it, its word read
     * (it once was "words not read"); one no cross-connect names is reported */
    const std::string unnamed = "line " + first_line_of(head, "interface GigabitEthernet0/0/0/3.400") +
                                ": l2transport: attachment circuit not read: no cross-connect or bridge domain names it";
    // The subinterface 3.400 is the one no p2p block names. The report is expected at the
    // interface header, since that is where the word l2transport stands.
    EXPECT_TRUE(reported_unread(r.err, unnamed)) << r.err;
    // Looks for a second occurrence by starting one character after the first. Should there be
    // none at all, npos + 1 wraps round to 0 and the search finds nothing again, so this check
    // passes; the check above is what demands the first one.
    EXPECT_EQ(r.err.find(": l2transport: ", r.err.find(": l2transport: ") + 1), std::string::npos)
        << "only the circuit no cross-connect names\n"
        << r.err;
    EXPECT_EQ(r.err.find("words not read: l2transport"), std::string::npos) << r.err;
}

/* An IOS-XE Ethernet service instance with an "xconnect" is its interface's pseudowire (VC type
 * dot1Q, its VC ID and peer; once lines no reader took), one with a "bridge-domain" its
 * interface's bridge domain; the interface holds one, so a second instance is reported, and so
 * are an instance's VLAN and tag rewriting, and an instance without either that no cross-connect
 * names. */
TEST(MplsE2E, IosXeServiceInstancesArePseudowiresOrBridgeDomains) {
    // The instances cover the outcomes in turn: 2160 becomes the pseudowire of its interface, 2161
    // comes second on the same interface, 70 joins a bridge domain and 80 has neither. 2160 and
    // 2161 share a peer address, so their VC IDs are what tells them apart.
    const std::string pe = "hostname pe-evc\n"
                           "interface Loopback0\n ip address 10.216.255.1 255.255.255.255\n!\n"
                           "interface GigabitEthernet0/3\n no ip address\n"
                           " service instance 2160 ethernet\n  encapsulation dot1q 2160\n"
                           "  rewrite ingress tag pop 1 symmetric\n  xconnect 10.216.255.9 2160 encapsulation mpls\n !\n"
                           " service instance 2161 ethernet\n  encapsulation dot1q 2161\n"
                           "  xconnect 10.216.255.9 2161 encapsulation mpls\n !\n!\n"
                           "interface GigabitEthernet0/4\n no ip address\n"
                           " service instance 70 ethernet\n  encapsulation dot1q 70\n  bridge-domain 70\n !\n!\n"
                           "interface GigabitEthernet0/5\n no ip address\n"
                           " service instance 80 ethernet\n  encapsulation untagged\n !\n!\n";
    const ImportRun r = import_files("evc", {{"cisco/pe-evc.cfg", pe}});
    run_ok(r);
    const json &info = rows(row0(attrs_of(r.model, "pe-evc"), "LDP Based"), "Interface Information");
    // An index into `info`, holding pointers to its rows, so that the order of the interfaces does
    // not matter. It must not be used after the run `r` is gone.
    std::map<std::string, const json *> by_name;
    for (const json &row : info) by_name[row.value("Name", "")] = &row;
    // Checked before the lookup below because operator[] of a map inserts a null pointer for an
    // unknown name, and dereferencing that would crash the test. The check of GigabitEthernet0/4
    // further down guards its lookup in the same way.
    ASSERT_EQ(by_name.count("GigabitEthernet0/3"), 1u) << info;
    const json &pw = *by_name["GigabitEthernet0/3"];
    EXPECT_EQ(pw.value("VC ID", -1), 2160);
    EXPECT_EQ(pw.value("VC Type", ""), "dot1Q");
    EXPECT_EQ(row0(pw, "Remote Peers").value("IP Address", ""), "10.216.255.9");
    EXPECT_EQ(rows(pw, "Remote Peers").size(), 1u) << "the second instance is not the interface's";
    ASSERT_EQ(by_name.count("GigabitEthernet0/4"), 1u) << info;
    EXPECT_EQ(by_name["GigabitEthernet0/4"]->value("Bridge Domain ID", -1), 70);
    // An instance with neither pseudowire nor bridge domain gives the interface no row, not even
    // an empty one; it is found only in the log, as the last of the cases below demands.
    EXPECT_EQ(by_name.count("GigabitEthernet0/5"), 0u);
    struct Case {
        const char *statement, *reason;
    } reports[] = {
        {"rewrite ingress", "not read: the model has no place for it"},
        {"encapsulation dot1q 2160", "VLAN of a service instance not read: the model has no place for it"},
        {"service instance 2161", "a second service instance of the interface not read"},
        {"xconnect 10.216.255.9 2161", "a second service instance of the interface not read"},
        {"service instance 80", "not read: the model has no place for a service instance without a pseudowire"},
    };
    for (const Case &c : reports) {
        SCOPED_TRACE(c.statement);
        // The blank put in front matches the indentation, so the statement is found as a whole
        // word below its interface. The VLAN and VC numbers in the cases keep apart the instances
        // that have the same kind of line.
        const std::string line = first_line_of(pe, std::string(" ") + c.statement);
        EXPECT_TRUE(reported_unread(r.err, "line " + line + ": ")) << r.err;
        EXPECT_NE(r.err.find("line " + line + ": "), std::string::npos);
        // The reason is searched for from this report onwards, so a reason given only for an
        // earlier line does not satisfy the check.
        const std::size_t at = r.err.find("line " + line + ": ");
        EXPECT_NE(r.err.find(c.reason, at), std::string::npos) << r.err.substr(at, 300);
    }
}

/* A service router's LSP: adaptive, retry timer and limit, included and excluded groups and
 * CSPF (an LSP without "cspf" computes no CSPF path) are the LSP's; a path's bandwidth and hop
 * limit are the path's, the primary's as well as a secondary's. */
TEST(MplsE2E, ServiceRouterLspSettingsReachTheLspAndItsPaths) {
    const std::string head = "exit all\nconfigure\n    system\n        name \"sr-a\"\n    exit\n    router Base\n"
                             "        interface \"system\"\n            address 10.0.6.1/32\n        exit\n"
                             "        mpls\n"
                             "            path \"direct\"\n                no shutdown\n            exit\n"
                             "            path \"around\"\n                no shutdown\n            exit\n"
                             "            lsp \"to-b\"\n"
                             "                to 10.0.6.2\n"
                             "                adaptive\n"
                             "                retry-timer 30\n"
                             "                retry-limit 5\n"
                             "                include \"gold\"\n"
                             "                exclude \"red\"\n"
                             "                primary \"direct\"\n"
                             "                    bandwidth 100\n"
                             "                    hop-limit 9\n"
                             "                    priority 4 3\n"
                             "                exit\n"
                             "                secondary \"around\"\n"
                             "                    standby\n"
                             "                    bandwidth 40\n"
                             "                    priority 6 6\n"
                             "                exit\n"
                             "                no shutdown\n"
                             "            exit\n"
                             "            lsp \"to-b-cspf\"\n"
                             "                to 10.0.6.2\n"
                             "                cspf\n"
                             "                shutdown\n"
                             "            exit\n"
                             "            no shutdown\n"
                             "        exit\n    exit\nexit all\n";
    // The tail is an IOS router in the other folder: the ends of an LSP are matched by address
    // across vendors, so neither the folder nor the reader of the tail matters.
    const std::string tail = "hostname b\ninterface Loopback0\n ip address 10.0.6.2 255.255.255.255\n!\n";
    const ImportRun r = import_files("sros-lsp", {{"juniper/sr-a.cfg", head}, {"cisco/b.cfg", tail}});
    run_ok(r);
    const json *lsp = lsp_named(r.model, "to-b");
    ASSERT_NE(lsp, nullptr);
    const json &a = (*lsp)["attributes"];
    EXPECT_EQ(a.value("Adaptive", ""), "Enabled");
    const json &recovery = row0(a, "Recovery Parameters");
    EXPECT_EQ(recovery.value("Retry Timer", -1.0), 30.0);
    EXPECT_EQ(recovery.value("Number of Attempts", -1), 5);
    const json &te = row0(a, "TE Parameters");
    // contains() is used because a bandwidth copied up from the primary path would look like one
    // configured on the LSP. The 100 stands below "primary" and belongs to that path alone.
    EXPECT_FALSE(te.contains("Min Bandwidth")) << "the primary's bandwidth is its path's: " << te;
    EXPECT_EQ(te.value("CSPF Computation", ""), "Disabled");
    EXPECT_FALSE(te.contains("Priorities")) << "the priorities are the paths': " << te;
    const json &classes = row0(te, "Resource Class Strings");
    EXPECT_EQ(classes.value("Resource Class String A", ""), "gold");
    EXPECT_EQ(classes.value("Resource Class String B", ""), "red");
    // Including and excluding groups at once is expected as Include-Any with both strings filled;
    // a path that only excludes, as in JunosPathSettingsReachThePath, has the type Exclude-All and
    // no string A.
    EXPECT_EQ(classes.value("Resource Class Type", ""), "Include-Any");

    const json &paths = rows(a, "Configured Paths");
    ASSERT_EQ(paths.size(), 2u);
    const json &primary = row0(paths[0], "TE Parameters");
    // SR OS gives the bandwidth in Mbps: 100 becomes 100 x 1,000,000 = 1e8 here, and the
    // secondary's 40 becomes 4e7 below. The JunOS "10m" carries its unit in the text, so the
    // conversion belongs to each reader.
    EXPECT_EQ(row0(primary, "Min Bandwidth").value("Bandwidth", -1.0), 1e8);
    EXPECT_EQ(primary.value("Hop Limit", -1), 9);
    // The path has no CSPF line of its own. Having TE parameters because of its bandwidth, it must
    // also carry the LSP's value, or it would seem to compute a path where its LSP does not.
    EXPECT_EQ(primary.value("CSPF Computation", ""), "Disabled") << "as its LSP";
    EXPECT_EQ(paths[1].value("Hot Standby", ""), "Enabled");
    EXPECT_EQ(row0(row0(paths[1], "TE Parameters"), "Min Bandwidth").value("Bandwidth", -1.0), 4e7);
    /* "priority SETUP HOLD" of each path lands on that path */
    const std::pair<const char *, const char *> priorities[] = {{"4", "3"}, {"6", "6"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const json &p = row0(row0(paths[i], "TE Parameters"), "Priorities");
        EXPECT_EQ(p.value("Setup Priority", ""), priorities[i].first) << i << ": " << paths[i];
        EXPECT_EQ(p.value("Holding Priority", ""), priorities[i].second) << i << ": " << paths[i];
    }

    const json *cspf = lsp_named(r.model, "to-b-cspf");
    // The LSP is shut down, yet it is expected as an object all the same; the state itself is only
    // reported in the log.
    ASSERT_NE(cspf, nullptr);
    // Anything but "Disabled" will do, so the check holds whether the enabled value is written out
    // or left out.
    EXPECT_NE(row0((*cspf)["attributes"], "TE Parameters").value("CSPF Computation", ""), "Disabled");
    EXPECT_TRUE(reported_unread(r.err, "line 39: shutdown: LSP setting not read")) << r.err;
}

/* JunOS LSP and instance settings, both forms: a standby LSP, its fill choice and class of
 * service; TTL propagation, auto-policing and the OSPF shortcuts of the instance, which make the
 * LSP an IGP shortcut. A statement of an LSP the reader does not take is reported. */
TEST(MplsE2E, JunosLspAndInstanceSettingsReachTheirRows) {
    const std::string braces = "system { host-name pe-j; }\n"
                               "interfaces { lo0 { unit 0 { family inet { address 10.255.1.1/32; } } } }\n"
                               "protocols {\n"
                               "    mpls {\n"
                               "        no-propagate-ttl;\n"
                               "        auto-policing { class all drop; }\n"
                               "        label-switched-path to-pe2 {\n"
                               "            to 10.255.1.2;\n"
                               "            standby;\n"
                               "            least-fill;\n"
                               "            class-of-service 5;\n"
                               "            soft-preemption;\n"
                               "        }\n"
                               "    }\n"
                               "    ospf { traffic-engineering { shortcuts; } area 0.0.0.0 { interface lo0.0; } }\n"
                               "}\n";
    // Carries the same settings as the brace text and is checked against the same values; only the
    // position of the refused statement differs.
    const std::string set = "set system host-name pe-j\n"
                            "set interfaces lo0 unit 0 family inet address 10.255.1.1/32\n"
                            "set protocols mpls no-propagate-ttl\n"
                            "set protocols mpls auto-policing class all drop\n"
                            "set protocols mpls label-switched-path to-pe2 to 10.255.1.2\n"
                            "set protocols mpls label-switched-path to-pe2 standby\n"
                            "set protocols mpls label-switched-path to-pe2 least-fill\n"
                            "set protocols mpls label-switched-path to-pe2 class-of-service 5\n"
                            "set protocols mpls label-switched-path to-pe2 soft-preemption\n"
                            "set protocols ospf traffic-engineering shortcuts\n"
                            "set protocols ospf area 0.0.0.0 interface lo0.0\n";
    const std::string tail = "set system host-name pe2\nset interfaces lo0 unit 0 family inet address 10.255.1.2/32\n";
    // The expected position travels with each form as the third element, because the same
    // statement stands on a different line in the two texts.
    for (const auto &[form, text, line] :
         {std::tuple<const char *, std::string, const char *>{"braces", braces, "line 12: "}, {"set", set, "line 9: "}}) {
        SCOPED_TRACE(form);
        const ImportRun r =
            import_files(std::string("junos-lsp-") + form, {{"juniper/pe-j.conf", text}, {"juniper/pe2.conf", tail}});
        run_ok(r);
        const json &mpls = row0(attrs_of(r.model, "pe-j"), "MPLS Parameters");
        EXPECT_EQ(mpls.value("Propagate TTL", ""), "Disabled");
        // Set by "shortcuts" under OSPF, not by a line of the MPLS block, so the MPLS parameters
        // depend on another protocol's section. In the brace form that section comes after the
        // MPLS block, so the value can't be settled while the MPLS block is being read.
        EXPECT_EQ(mpls.value("Traffic Assignment Mode", ""), "IGP Shortcuts");
        const json &policing = rows(mpls, "Auto Policing");
        // "class all drop" becomes one row with two columns, the class and the action. The size is
        // checked fatally because the row is indexed next.
        ASSERT_EQ(policing.size(), 1u) << mpls;
        EXPECT_EQ(policing[0].value("Class Type", ""), "All");
        EXPECT_EQ(policing[0].value("Policer Action", ""), "Drop");
        const json *lsp = lsp_named(r.model, "to-pe2");
        ASSERT_NE(lsp, nullptr);
        const json &a = (*lsp)["attributes"];
        // "standby" directly under the LSP is an attribute of the LSP itself. In
        // JunosPathSettingsReachThePath the same word stands under a secondary path and marks only
        // that path.
        EXPECT_EQ(a.value("Hot Standby", ""), "Enabled");
        EXPECT_EQ(a.value("CSPF Equal Cost Path Selection", ""), "Least Fill");
        // The LSP has no such statement; the value follows from the OSPF shortcuts of its head
        // end.
        EXPECT_EQ(a.value("Announce IGP Shortcuts", ""), "Enabled");
        EXPECT_EQ(row0(a, "TE Parameters").value("Class of Service", -1), 5);
        // `line` is a plain pointer and two pointers can't be added, so the first part is made a
        // std::string before the literal is appended.
        EXPECT_TRUE(
            reported_unread(r.err, std::string(line) + "protocols mpls label-switched-path to-pe2 soft-preemption: not read"))
            << r.err;
    }
}

/* JunOS "protocols mpls" statements outside the LSPs, both forms: the LSP settings given there
 * hold for every LSP that does not set its own, named paths, admin groups and an interface's
 * groups are read, and what the model has no place for is reported with its line, each
 * statement by its own words (those of a block by the statements in it), as is a routing
 * instance's LDP. */
TEST(MplsE2E, JunosMplsInstanceStatementsAreReadOrReported) {
    // One statement per line where possible, so that a report can be told by its position: for a
    // block such as "statistics" the expected line is the one of the statement inside and not the
    // one with the opening brace. The two LSPs share a destination and differ only in that the
    // second sets its own priority.
    const std::string braces =
        "system { host-name pe-m; }\n"
        "interfaces {\n"
        "    lo0 { unit 0 { family inet { address 10.255.3.1/32; } } }\n"
        "    ge-0/0/0 { unit 0 { family inet { address 10.0.33.1/30; } family mpls; } }\n"
        "}\n"
        "protocols {\n"
        "    mpls {\n"
        "        statistics {\n"
        "            file mpls.stats;\n"
        "        }\n"
        "        traceoptions {\n"
        "            file mpls-log;\n"
        "        }\n"
        "        ipv6-tunneling;\n"
        "        icmp-tunneling;\n"
        "        explicit-null;\n"
        "        smart-optimize-timer 180;\n"
        "        priority 4 4;\n"
        "        hop-limit 12;\n"
        "        admin-groups {\n"
        "            gold 1;\n"
        "        }\n"
        "        label-switched-path to-pe4 {\n"
        "            to 10.255.3.2;\n"
        "        }\n"
        "        label-switched-path to-pe4-own {\n"
        "            to 10.255.3.2;\n"
        "            priority 2 2;\n"
        "        }\n"
        "        path via-q {\n"
        "            10.0.33.2 strict;\n"
        "        }\n"
        "        interface ge-0/0/0.0 {\n"
        "            admin-group gold;\n"
        "            label-map 1000001 {\n"
        "                pop;\n"
        "            }\n"
        "        }\n"
        "    }\n"
        "}\n"
        "routing-instances { VR { instance-type virtual-router; protocols { ldp { interface all; } } } }\n";
    // Here each inner statement carries the words of its block on the same line, so "statistics
    // file mpls.stats" is found as written, whereas in the brace form the report has to put the
    // words together from the nesting. The expected wording is the same for both.
    const std::string set = "set system host-name pe-m\n"
                            "set interfaces lo0 unit 0 family inet address 10.255.3.1/32\n"
                            "set interfaces ge-0/0/0 unit 0 family inet address 10.0.33.1/30\n"
                            "set interfaces ge-0/0/0 unit 0 family mpls\n"
                            "set protocols mpls statistics file mpls.stats\n"
                            "set protocols mpls traceoptions file mpls-log\n"
                            "set protocols mpls ipv6-tunneling\n"
                            "set protocols mpls icmp-tunneling\n"
                            "set protocols mpls explicit-null\n"
                            "set protocols mpls smart-optimize-timer 180\n"
                            "set protocols mpls priority 4 4\n"
                            "set protocols mpls hop-limit 12\n"
                            "set protocols mpls admin-groups gold 1\n"
                            "set protocols mpls label-switched-path to-pe4 to 10.255.3.2\n"
                            "set protocols mpls label-switched-path to-pe4-own to 10.255.3.2\n"
                            "set protocols mpls label-switched-path to-pe4-own priority 2 2\n"
                            "set protocols mpls path via-q 10.0.33.2 strict\n"
                            "set protocols mpls interface ge-0/0/0.0 admin-group gold\n"
                            "set protocols mpls interface ge-0/0/0.0 label-map 1000001 pop\n"
                            "set routing-instances VR instance-type virtual-router\n"
                            "set routing-instances VR protocols ldp interface all\n";
    const std::string tail = "set system host-name pe4\nset interfaces lo0 unit 0 family inet address 10.255.3.2/32\n";
    for (const auto &[form, text] : {std::pair<const char *, std::string>{"braces", braces}, {"set", set}}) {
        SCOPED_TRACE(form);
        const ImportRun r =
            import_files(std::string("junos-mpls-") + form, {{"juniper/pe-m.conf", text}, {"juniper/pe4.conf", tail}});
        run_ok(r);
        // `text` is a structured binding, which a lambda can't capture by name in C++17; the
        // capture with an initialiser gives it a name that can be.
        auto line_of = [&file = text](const std::string &what) { return first_line_of(file, what); };
        /* where the statement is, and the words its report names it by */
        const std::pair<const char *, const char *> unread[] = {
            {"file mpls.stats", "statistics file mpls.stats"},
            {"file mpls-log", "traceoptions file mpls-log"},
            {"ipv6-tunneling", "ipv6-tunneling"},
            {"icmp-tunneling", "icmp-tunneling"},
            {"explicit-null", "explicit-null"},
            {"smart-optimize-timer", "smart-optimize-timer"},
            {"pop", "interface ge-0/0/0.0 label-map 1000001"},
        };
        for (const auto &[where, words] : unread) {
            // This is only the beginning of the report, so the value after a statement and the
            // reason given for it are left open.
            const std::string report = "line " + line_of(where) + ": protocols mpls " + words;
            EXPECT_TRUE(reported_unread(r.err, report)) << report << "\n" << r.err;
        }
        /* a routing instance's LDP: the model keeps MPLS for the main instance */
        const std::string instance = "line " + line_of("interface all") + ": routing-instances VR protocols ldp: not read";
        EXPECT_TRUE(reported_unread(r.err, instance)) << instance << "\n" << r.err;
        // These words must not occur anywhere in the log, as each stands for something that was
        // read. "admin-group" covers "admin-groups" too, and "protocols mpls:" would be a report
        // on the whole block without naming a statement in it.
        for (const char *read : {"priority", "hop-limit", "admin-group", "protocols mpls path", "protocols mpls:"})
            EXPECT_EQ(r.err.find(read), std::string::npos) << read << "\n" << r.err;

        /* "priority" and "hop-limit" of the instance: every LSP's unless it sets its own */
        const struct { const char *lsp, *setup, *hold; } lsps[] = {{"to-pe4", "4", "4"}, {"to-pe4-own", "2", "2"}};
        for (const auto &l : lsps) {
            SCOPED_TRACE(l.lsp);
            const json *lsp = lsp_named(r.model, l.lsp);
            ASSERT_NE(lsp, nullptr);
            const json &te = row0((*lsp)["attributes"], "TE Parameters");
            EXPECT_EQ(row0(te, "Priorities").value("Setup Priority", ""), l.setup) << te;
            EXPECT_EQ(row0(te, "Priorities").value("Holding Priority", ""), l.hold) << te;
            // Each setting is inherited on its own: to-pe4-own replaces the priority with 2 and 2
            // but says nothing about the hop limit, so it still gets the 12 of the instance.
            EXPECT_EQ(te.value("Hop Limit", -1), 12) << te;
        }
        // No LSP uses via-q, so a named path is listed because it is defined and not because
        // something refers to it.
        EXPECT_EQ(row0(row0(attrs_of(r.model, "pe-m"), "MPLS Parameters"), "Explicit Routes").value("Name", ""), "via-q");
    }
}

/* JunOS LDP and RSVP of the main instance: what the model has a place for is read (an RSVP
 * interface's link protection among it), each statement it has none for is reported by its words
 * and line (never by a key), and an interface that is disabled runs neither protocol. */
TEST(MplsE2E, JunosLdpAndRsvpStatementsAreReadOrReported) {
    // Both keys contain the same marker, so a single search of the log shows whether either was
    // printed. Both protocols disable ge-0/0/1.0 while "interface all" stands under MPLS, so the
    // MPLS statement must not switch the other two on again.
    const std::string braces = "system { host-name pe-l; }\n"
                               "interfaces {\n"
                               "    lo0 { unit 0 { family inet { address 10.255.4.1/32; } } }\n"
                               "    ge-0/0/0 { unit 0 { family inet { address 10.0.44.1/30; } family mpls; } }\n"
                               "    ge-0/0/1 { unit 0 { family inet { address 10.0.45.1/30; } family mpls; } }\n"
                               "}\n"
                               "protocols {\n"
                               "    rsvp {\n"
                               "        traceoptions {\n"
                               "            file rsvp-log;\n"
                               "        }\n"
                               "        graceful-restart {\n"
                               "            maximum-helper-recovery-time 300;\n"
                               "        }\n"
                               "        keep-multiplier 5;\n"
                               "        interface ge-0/0/0.0 {\n"
                               "            bandwidth 100m;\n"
                               "            link-protection;\n"
                               "            authentication-key \"$9$RsvpSeCrEt\";\n"
                               "        }\n"
                               "        interface ge-0/0/1.0 {\n"
                               "            disable;\n"
                               "        }\n"
                               "    }\n"
                               "    mpls {\n"
                               "        interface all;\n"
                               "    }\n"
                               "    ldp {\n"
                               "        track-igp-metric;\n"
                               "        deaggregate;\n"
                               "        graceful-restart {\n"
                               "            helper-disable;\n"
                               "            recovery-time 240;\n"
                               "        }\n"
                               "        keepalive-interval 20;\n"
                               "        interface ge-0/0/0.0 {\n"
                               "            hello-interval 7;\n"
                               "        }\n"
                               "        interface ge-0/0/1.0 {\n"
                               "            disable;\n"
                               "        }\n"
                               "        session 10.255.4.2 {\n"
                               "            authentication-key \"$9$LdpSeCrEt\";\n"
                               "            authentication-algorithm hmac-sha-1-96;\n"
                               "        }\n"
                               "    }\n"
                               "}\n";
    // The same statements as above; expected positions are worked out from whichever text is in
    // use, so the two need not have their lines in step.
    const std::string set = "set system host-name pe-l\n"
                            "set interfaces lo0 unit 0 family inet address 10.255.4.1/32\n"
                            "set interfaces ge-0/0/0 unit 0 family inet address 10.0.44.1/30\n"
                            "set interfaces ge-0/0/0 unit 0 family mpls\n"
                            "set interfaces ge-0/0/1 unit 0 family inet address 10.0.45.1/30\n"
                            "set interfaces ge-0/0/1 unit 0 family mpls\n"
                            "set protocols rsvp traceoptions file rsvp-log\n"
                            "set protocols rsvp graceful-restart maximum-helper-recovery-time 300\n"
                            "set protocols rsvp keep-multiplier 5\n"
                            "set protocols rsvp interface ge-0/0/0.0 bandwidth 100m\n"
                            "set protocols rsvp interface ge-0/0/0.0 link-protection\n"
                            "set protocols rsvp interface ge-0/0/0.0 authentication-key \"$9$RsvpSeCrEt\"\n"
                            "set protocols rsvp interface ge-0/0/1.0 disable\n"
                            "set protocols mpls interface all\n"
                            "set protocols ldp track-igp-metric\n"
                            "set protocols ldp deaggregate\n"
                            "set protocols ldp graceful-restart helper-disable\n"
                            "set protocols ldp graceful-restart recovery-time 240\n"
                            "set protocols ldp keepalive-interval 20\n"
                            "set protocols ldp interface ge-0/0/0.0 hello-interval 7\n"
                            "set protocols ldp interface ge-0/0/1.0 disable\n"
                            "set protocols ldp session 10.255.4.2 authentication-key \"$9$LdpSeCrEt\"\n"
                            "set protocols ldp session 10.255.4.2 authentication-algorithm hmac-sha-1-96\n";
    for (const auto &[form, text] : {std::pair<const char *, std::string>{"braces", braces}, {"set", set}}) {
        SCOPED_TRACE(form);
        const ImportRun r = import_files(std::string("junos-ldp-rsvp-") + form, {{"juniper/pe-l.conf", text}});
        run_ok(r);
        auto line_of = [&file = text](const std::string &what) { return first_line_of(file, what); };
        /* where the statement is, and the report that names it */
        const std::pair<const char *, const char *> unread[] = {
            {"file rsvp-log", "protocols rsvp traceoptions file rsvp-log: not read"},
            {"maximum-helper-recovery-time", "protocols rsvp graceful-restart maximum-helper-recovery-time: not read"},
            {"track-igp-metric", "protocols ldp track-igp-metric: not read"},
            {"deaggregate", "protocols ldp deaggregate: not read"},
            {"helper-disable", "protocols ldp graceful-restart helper-disable: not read"},
            {"authentication-algorithm", "protocols ldp session 10.255.4.2 authentication-algorithm: not read"},
        };
        for (const auto &[where, words] : unread) {
            const std::string report = "line " + line_of(where) + ": " + words;
            EXPECT_TRUE(reported_unread(r.err, report)) << report << "\n" << r.err;
        }
        // Words that must not appear in the log at all. "recovery-time" needs its value 240,
        // because the expected report on "maximum-helper-recovery-time" contains the shorter word.
        // "SeCrEt" stands for both keys, and "ge-0/0/1.0" shows that "disable" was read and not
        // reported.
        for (const char *read :
             {"keep-multiplier", "keepalive", "recovery-time 240", "hello-interval", "bandwidth", "SeCrEt", "ge-0/0/1.0"})
            EXPECT_EQ(r.err.find(read), std::string::npos) << read << "\n" << r.err;

        const json &a = attrs_of(r.model, "pe-l");
        const json &rsvp = row0(a, "RSVP Protocol Parameters");
        // "keep-multiplier" has this name in the model; 5 is the configured number, taken over
        // unchanged.
        EXPECT_EQ(rsvp.value("Lifetime Multiplier", -1), 5) << rsvp;
        /* every interface has its row; only those running the protocol are enabled */
        auto enabled = [](const json &table, const char *status) {
            // Gives the enabled names in row order. The column is a parameter because the two
            // protocols name it differently: "RSVP Status" for one and "Status" for the other.
            std::vector<std::string> names;
            for (const json &i : rows(table, "Interface Information"))
                if (i.value(status, "") == "Enabled") names.push_back(i.value("Name", ""));
            return names;
        };
        // Comparing the whole list shows both that ge-0/0/0 runs the protocol and that no other
        // interface does, the loopback included. The names are those of the physical interface:
        // unit 0 of the configuration, ge-0/0/0.0, appears without its suffix.
        EXPECT_EQ(enabled(rsvp, "RSVP Status"), std::vector<std::string>{"ge-0/0/0"}) << "ge-0/0/1.0 is disabled: " << rsvp;
        /* "link-protection": the interface's link is protected by a bypass */
        for (const json &i : rows(rsvp, "Interface Information"))
            if (i.value("Name", "") == "ge-0/0/0") {
                // The loop makes no check when no row has this name; that the row exists is
                // already demanded by the list of enabled interfaces above.
                EXPECT_EQ(row0(i, "Link Protection").value("Status", ""), "Enabled") << i;
            }
        const json &ldp = row0(a, "LDP Parameters");
        // The same interface is disabled separately under LDP, so this checks a statement of its
        // own and not the outcome of the RSVP one.
        EXPECT_EQ(enabled(ldp, "Status"), std::vector<std::string>{"ge-0/0/0"}) << "ge-0/0/1.0 is disabled: " << ldp;
    }
}

/* IOS "mpls ldp label" block: its allocation rule is the LDP label configuration's. IOS-XR
 * "rsvp": prefix filtering, and a DiffServ-TE bandwidth with its maximum reservable bandwidth
 * and constraints; an RSVP line the reader does not take is reported. */
TEST(MplsE2E, IosLdpLabelBlockAndIosXrRsvpSettings) {
    // The allocation rule is nested in the "mpls ldp label" block, so its line means nothing
    // unless the reader keeps track of the block it is in.
    const std::string ios = "hostname pe-i\n"
                            "mpls label protocol ldp\n"
                            "mpls ldp label\n allocate global prefix-list LBL\n!\n"
                            "interface GigabitEthernet0/0\n ip address 10.61.0.1 255.255.255.252\n mpls ip\n!\n";
    const std::string xr = "hostname pe-x\n"
                           "interface GigabitEthernet0/0/0/0\n ipv4 address 10.62.0.1 255.255.255.252\n!\n"
                           "rsvp\n"
                           " signalling prefix-filtering access-list PF\n"
                           " signalling prefix-filtering default-deny-action drop\n"
                           " logging events nsr\n"
                           " interface GigabitEthernet0/0/0/0\n"
                           "  bandwidth mam max-reservable-bw 1000 bc0 800 bc1 200\n"
                           " !\n!\n"
                           "mpls traffic-eng\n interface GigabitEthernet0/0/0/0\n !\n!\n";
    const ImportRun r = import_files("ldp-rsvp", {{"cisco/pe-i.cfg", ios}, {"cisco/pe-x.cfg", xr}});
    run_ok(r);
    const json &ldp = row0(attrs_of(r.model, "pe-i"), "LDP Parameters");
    // The row is turned into text and searched, so the check holds wherever in the LDP parameters
    // the prefix list's name is kept.
    EXPECT_NE(ldp.dump().find("LBL"), std::string::npos) << ldp;
    // A report names the file it is about, so the absence of the name means that no line of this
    // text was refused. The other file does have a report, hence the search for the name rather
    // than for an empty log.
    EXPECT_EQ(r.err.find("pe-i.cfg"), std::string::npos) << r.err;

    const json &rsvp = row0(attrs_of(r.model, "pe-x"), "RSVP Protocol Parameters");
    EXPECT_EQ(row0(rsvp, "Prefix Filtering").value("Access List Name", ""), "PF") << rsvp;
    EXPECT_EQ(row0(rsvp, "Prefix Filtering").value("Default Deny Action", ""), "Drop") << rsvp;
    const json &intf = rows(rsvp, "Interface Information");
    ASSERT_EQ(intf.size(), 1u) << rsvp;
    // The line gives kbps: 1000 x 1000 = 1,000,000 bits per second, saved as text. The pool values
    // checked below hold the numbers as written, 800 and 200.
    EXPECT_EQ(intf[0].value("Maximum Reservable BW", ""), "1000000") << "1000 kbps: " << intf[0];
    const json &pools = rows(intf[0], "Bandwidth");
    // Two constraints are configured but three rows are expected: BC0 and BC1 follow a first row,
    // so they are at index 1 and 2. The size is checked fatally before they are indexed.
    ASSERT_EQ(pools.size(), 3u) << intf[0];
    EXPECT_EQ(pools[1].value("Pool Type", ""), "BC0 Pool");
    EXPECT_EQ(pools[1].value("Value", ""), "800");
    EXPECT_EQ(pools[2].value("Pool Type", ""), "BC1 Pool");
    EXPECT_EQ(pools[2].value("Value", ""), "200");
    EXPECT_TRUE(reported_unread(r.err, "line 8: logging events nsr: not read")) << r.err;
    // The bandwidth line begins with the word "mam" and not with a number, so a reader that
    // expects a number there would report it as bad.
    EXPECT_EQ(r.err.find("bad RSVP bandwidth"), std::string::npos) << r.err;
}

/* The IOS-XE VFI form: "l2vpn vfi context" with its members is a VPLS profile, in the bridge
 * domain that names it; its VPN id and the bridge domain's interface members have no place and
 * are reported. */
TEST(MplsE2E, IosXeVfiContextIsAVplsProfile) {
    const std::string ios = "hostname pe-v\n"
                            "mpls label protocol ldp\n"
                            "interface GigabitEthernet0/0\n ip address 10.63.0.1 255.255.255.252\n mpls ip\n!\n"
                            "interface GigabitEthernet0/1\n no ip address\n service instance 100 ethernet\n"
                            "  encapsulation dot1q 100\n!\n"
                            "l2vpn vfi context CORE\n vpn id 100\n member 10.63.255.2 encapsulation mpls\n"
                            " member 10.63.255.3 encapsulation mpls no-split-horizon\n!\n"
                            "bridge-domain 100\n member GigabitEthernet0/1 service-instance 100\n member vfi CORE\n!\n";
    const ImportRun r = import_files("vfi-context", {{"cisco/pe-v.cfg", ios}});
    run_ok(r);
    const json &pe = attrs_of(r.model, "pe-v");
    const json &profiles = rows(row0(pe, "LDP Based"), "VPLS Profiles");
    // Fatal, since the rest of the test reads this one profile by index.
    ASSERT_EQ(profiles.size(), 1u) << pe.dump();
    EXPECT_EQ(profiles[0].value("Profile Name", ""), "CORE");
    const json &peers = rows(profiles[0], "Remote Peer Configurations");
    ASSERT_EQ(peers.size(), 2u) << profiles[0];
    EXPECT_EQ(peers[0].value("IP Address", ""), "10.63.255.2");
    // Only the second member line ends in "no-split-horizon", so the setting is kept for each peer
    // and not for the whole profile.
    EXPECT_EQ(peers[1].value("Split Horizon", ""), "Disabled");
    // The number comes from "bridge-domain 100", which lists "member vfi CORE"; nothing in the VFI
    // block itself mentions a bridge domain.
    EXPECT_EQ(profiles[0].value("Bridge Domain ID", -1), 100) << profiles[0];
    EXPECT_TRUE(reported_unread(r.err, "line 13: vpn id: the VPN id of a VFI has no place in the model")) << r.err;
    EXPECT_TRUE(reported_unread(r.err, "line 18: member: a bridge-domain member other than a VFI")) << r.err;
}
