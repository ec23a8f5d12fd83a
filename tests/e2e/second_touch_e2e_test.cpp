/* End to end for blocks entered again and statements taken back: the configurations of
 * second-touch/ (our own), one folder per way of writing the same devices. once/ holds each
 * device as the device holds it, every block entered once with its final values; twice/ reaches
 * the same device by entering its blocks again (a route-map clause, a named access list, an
 * interface, a routing process, a VRF, a crypto map written a second time, JunOS leaves set
 * again); removed/ by configuring more and taking it back with "no" forms or JunOS "delete". Each
 * folder is imported once; every device of twice/ and removed/ must save as its once/ device does
 * (its host name and Import Information aside), and each family's row checks cells of the once/
 * device written by hand from what the device holds, so that equal devices are the right ones
 * too. Two rows run a one-device configlet on a device of configlets/ and compare it the same way.
 * A family is a row of kFamilies with its three files ("FAMILY.cfg" or ".conf" in each folder,
 * host names FAMILY-once, FAMILY-twice, FAMILY-removed): rows for QoS policy maps, management
 * blocks and dial peers go the same way. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/json_rows.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::cell;
using test_support::file_reports;
using test_support::import_run;
using test_support::ImportRun;
using test_support::ImportSteps;
using test_support::node_named;
using test_support::quoted;
using test_support::row_at;
using test_support::row_named;
using test_support::table;

namespace {

// PELLARIN_TEST_SOURCE_DIR wins over the directory compiled in, so a built test can read its
// fixtures from another source tree. A variable that is set but empty counts as unset; without
// that check the path would become relative to the working directory.
fs::path fixtures() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    const fs::path source = env && *env ? fs::path(env) : fs::path(PELLARIN_SECOND_TOUCH_SOURCE_DIR);
    return source / "tests" / "e2e" / "second-touch";
}

/* The import of one way of writing the devices ("once", "twice", "removed"), shared by the tests
 * of a run. */
const ImportRun &way(const std::string &name) {
    // Kept for the life of the process, so a folder is imported at its first use, whichever test
    // asks first. Callers hold references into the map while they ask for another way; std::map
    // never moves its elements on insertion, so those references stay good, which a vector of runs
    // would not give. Whatever import_run returns is kept, a failed run included.
    static std::map<std::string, ImportRun> runs;
    auto it = runs.find(name);
    if (it != runs.end()) return it->second;
    const fs::path dir = fixtures() / name;
    ImportSteps steps;
    steps.shared = true;
    return runs
        .emplace(name, import_run(PELLARIN_E2E_BIN, "second-touch-" + name,
                                  "--cisco " + quoted((dir / "cisco").string()) + " --juniper " +
                                      quoted((dir / "juniper").string()) + " --list-unaccounted",
                                  steps))
        .first->second;
}

/* The saved device as the device holds it: its model, ports, aliases and rows, without what
 * names the file it came from (its Import Information) and with its host name written "HOST"
 * wherever a cell or alias holds it. A discarded value when the project has no such node. */
json device_of(const json &model, const std::string &host) {
    // Callers test is_discarded() before they read "attributes", since indexing a discarded value
    // by key throws in nlohmann::json instead of giving a readable test failure.
    const json *node = node_named(model, host);
    if (node == nullptr) return json(json::value_t::discarded);
    // These are copies, so the erase and the renaming below leave the model in the shared run as
    // it was for the next test. The node is const, and operator[] on a const object must not be
    // given an absent key: a node has to carry all four.
    json out = {{"model", (*node)["model"]},
                {"ports", (*node)["ports"]},
                {"aliases", (*node)["aliases"]},
                {"attributes", (*node)["attributes"]}};
    out["attributes"].erase("Import Information");
    // The host name is replaced in the dumped text, so it is found in any cell or key at any
    // depth, also inside a longer string. With hosts "intf-once" and "intf-twice" both devices end
    // up saying "HOST" at the same places and can be compared with ==. The host must not be empty,
    // and must be long enough not to turn up in ordinary values by chance.
    std::string text = out.dump();
    for (std::size_t at = text.find(host); at != std::string::npos; at = text.find(host, at))
        text.replace(at, host.size(), "HOST");
    return json::parse(text);
}

/* The cell `column` of the row `path` leads to from `a` ("" when the row is missing). */
std::string at(const json &a, std::initializer_list<std::variant<const char *, int>> path, const char *column) {
    // A missing row and an empty cell give the same result here. An expectation of an empty string
    // therefore proves something about the cell only if another check shows that the row exists,
    // as the receive filter check in intf_holds does for the send filter beside it.
    const json *row = row_at(a, path);
    return row != nullptr ? cell(*row, column) : std::string();
}

/* What each once/ device holds, by hand from its configuration: what the second touch of twice/
 * and removed/ changes is then checked twice over (the devices equal, and equal to this). */
void intf_holds(const json &a) {
    const json &ports = table(*row_at(a, {"IP Routing Parameters", 0}), "Interface Information");
    // Ports are looked up by name, so their order in the table does not matter. The secondary
    // address, filter and helper below are read by index instead, and the size check on the
    // secondary addresses rules out a second one behind the expected row.
    const json *gi0 = row_named(ports, "Name", "GigabitEthernet0/0");
    ASSERT_NE(gi0, nullptr);
    EXPECT_EQ(cell(*gi0, "Description"), "uplink to core");
    EXPECT_EQ(cell(*gi0, "Address"), "10.10.1.1");
    EXPECT_EQ(at(*gi0, {"Secondary Address Information", 0}, "Address"), "10.10.2.1");
    EXPECT_EQ(table(*gi0, "Secondary Address Information").size(), 1u);
    EXPECT_EQ(at(*gi0, {"Packet Filter", 0}, "Receive Filter"), "EDGE-IN");
    // The interface configlet at the end of this file has "no ip access-group EXTRA out", so a
    // send filter still there means that the statement was not taken back. The receive filter on
    // the same row must survive it.
    EXPECT_EQ(at(*gi0, {"Packet Filter", 0}, "Send Filter"), "");
    EXPECT_EQ(at(*gi0, {"Interface Configurations", 0}, "Helper Address"), "10.10.9.9");
    const json *gi1 = row_named(ports, "Name", "GigabitEthernet0/1");
    ASSERT_NE(gi1, nullptr);
    EXPECT_EQ(cell(*gi1, "Status"), "Shutdown");
    EXPECT_EQ(cell(*gi1, "Description"), "");
    EXPECT_EQ(at(a, {"OSPF Parameters", 0, "Interface Information", 0}, "Cost"), "20");
    EXPECT_EQ(table(a, "HSRP Parameters").size(), 1u);
    // Counting the groups catches a leftover that reading row 0 would miss: the configlet's "no
    // standby 2" has to remove the whole group, while "standby 1 priority 120" has to change group
    // 1 in place instead of adding a row.
    EXPECT_EQ(table(*row_at(a, {"HSRP Parameters", 0}), "Group Information").size(), 1u) << "group 1 only";
    EXPECT_EQ(at(a, {"HSRP Parameters", 0, "Group Information", 0}, "Interface Priority"), "120");
    EXPECT_EQ(at(a, {"HSRP Parameters", 0, "Group Information", 0, "Virtual Address Information", 0}, "Primary IP Address"),
              "10.10.1.254");
    // The model writes the absence of secondary addresses as this text, not as an empty cell.
    EXPECT_EQ(at(a, {"HSRP Parameters", 0, "Group Information", 0, "Virtual Address Information", 0}, "Secondary IP Addresses"),
              "No IP Address");
    EXPECT_EQ(at(a, {"VRRP Parameters", 0, "Interface Information", 0, "Group Information", 0}, "Interface Priority"), "150");
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0}), "Loopback Interfaces").size(), 1u) << "Loopback0 only";
}

void acl_holds(const json &a) {
    const json *edge =
        row_named(table(*row_at(a, {"IP Routing Parameters", 0}), "Extended ACL Configuration"), "List Name", "EDGE");
    ASSERT_NE(edge, nullptr);
    const json &entries = table(*edge, "List Configuration");
    // Fatal, because the loop and the check of entries[3] below index a const array, where
    // nlohmann::json does no bounds check.
    ASSERT_EQ(entries.size(), 4u);
    /* in the order of their numbers: 10 ssh, 15 https, 20 dns, 30 the deny */
    const char *ports[] = {"22", "443", "53", ""};
    // This is a check of order as well as of content. Entry 15 has to stand between 10 and 20: an
    // import that appended it at the end would show 53 at index 1, where 443 is expected. The
    // index is printed to tell which entry differs.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(at(entries[i], {"Port Configuration", 0}, "Port Value"), ports[i]) << i;
    EXPECT_EQ(cell(entries[3], "Action"), "Deny");
    const json *l110 =
        row_named(table(*row_at(a, {"IP Routing Parameters", 0}), "Extended ACL Configuration"), "List Name", "110");
    ASSERT_NE(l110, nullptr);
    EXPECT_EQ(table(*l110, "List Configuration").size(), 2u);
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0}), "Extended ACL Configuration").size(), 2u) << "no EXTRA, no 120";
}

void plist_holds(const json &a) {
    const json &entries = table(*row_at(a, {"IP Routing Parameters", 0, "Prefix Filter Configuration", 0}), "List Configuration");
    // Three entries also prove the replacement checked below: had the second writing of seq 5 been
    // appended instead of taking the place of the first, there would be four.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(cell(entries[0], "Network/Length"), "10.0.0.0/8");
    EXPECT_EQ(cell(entries[0], "LE Value"), "24") << "seq 5 written again replaces the entry";
    EXPECT_EQ(cell(entries[1], "Permit/Deny"), "Deny");
    EXPECT_EQ(cell(entries[2], "Network/Length"), "192.168.0.0/16");
    EXPECT_EQ(cell(entries[2], "GE Value"), "24");
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0}), "Prefix Filter Configuration").size(), 1u) << "no OLD";
}

void rmap_holds(const json &a) {
    const json &maps = table(*row_at(a, {"IP Routing Parameters", 0}), "Route Map Configuration");
    ASSERT_EQ(maps.size(), 1u) << "no OLD";
    const json &clauses = table(maps[0], "Map Configuration");
    ASSERT_EQ(clauses.size(), 3u) << "10, 20, 40";
    EXPECT_EQ(cell(clauses[0], "Term"), "10");
    EXPECT_EQ(at(clauses[0], {"Match Info", 0}, "Match Value"), "A B") << "one match of both lists";
    // Together with the value "A B" this separates the two ways of reading a repeated match: a
    // second list named in the clause joins the existing row, it does not open a second one.
    EXPECT_EQ(table(clauses[0], "Match Info").size(), 1u);
    EXPECT_EQ(at(clauses[0], {"Set Info", 0}, "Set Value"), "300") << "the later set replaces the earlier";
    // Two rows for two different settings. If the earlier value of the replaced set had stayed
    // beside 300, there would be three.
    EXPECT_EQ(table(clauses[0], "Set Info").size(), 2u);
    EXPECT_EQ(cell(clauses[1], "Term"), "20");
    EXPECT_EQ(cell(clauses[1], "Action"), "Deny");
    EXPECT_EQ(at(clauses[1], {"Match Info", 0}, "Match Value"), "C1");
    EXPECT_EQ(cell(clauses[2], "Term"), "40");
}

void lists_holds(const json &a) {
    const json &communities = table(*row_at(a, {"IP Routing Parameters", 0}), "Community Lists");
    ASSERT_EQ(communities.size(), 2u) << "no OLD";
    EXPECT_EQ(table(communities[0], "Community Number Groups").size(), 1u) << "CL without 65050:2";
    EXPECT_EQ(at(communities[0], {"Community Number Groups", 0}, "Community Number"), "65050:1");
    const json &paths = table(*row_at(a, {"IP Routing Parameters", 0}), "AS Path Lists");
    ASSERT_EQ(paths.size(), 1u) << "no list 6";
    EXPECT_EQ(at(paths[0], {"AS Path Configuration", 1}, "Match Expression"), ".*");
}

void ospf_holds(const json &a) {
    const json *process = row_at(a, {"OSPF Parameters", 0, "Processes", 0, "Process Parameters", 0});
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(cell(*process, "Router ID"), "10.60.255.1") << "the router ID written again replaces the earlier";
    const json &networks = table(*process, "Network Information");
    ASSERT_EQ(networks.size(), 2u);
    // Address, wildcard mask and area share one cell, so a statement that came back with another
    // area fails here even though its network is right.
    EXPECT_EQ(cell(networks[1], "Network"), "10.60.2.0 0.0.0.255 area 0.0.0.1");
    EXPECT_EQ(table(*row_at(a, {"OSPF Parameters", 0}), "Processes").size(), 1u) << "no process 2";
}

void bgp_holds(const json &a) {
    const json &neighbors = table(*row_at(a, {"BGP Parameters", 0}), "Neighbors");
    // The count guards against neighbors that should be gone, and the lookups by address that
    // follow do not depend on the order in which the neighbor statements were entered.
    ASSERT_EQ(neighbors.size(), 4u) << "10.70.0.9 and .11, 10.71.0.9 and .10";
    const json *nine = row_named(neighbors, "IP Address", "10.70.0.9");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(cell(*nine, "Remote AS"), "65009");
    EXPECT_EQ(at(*nine, {"Neighbor Properties", 0}, "Description"), "to nine");
    const json *eleven = row_named(neighbors, "IP Address", "10.70.0.11");
    ASSERT_NE(eleven, nullptr);
    EXPECT_TRUE(table(*row_at(*eleven, {"Neighbor Properties", 0}), "Address Family Parameters").empty()) << "not activated";
    EXPECT_NE(row_named(neighbors, "IP Address", "10.71.0.10"), nullptr) << "added by the family block entered again";
}

void static_holds(const json &a) {
    const json &routes = table(*row_at(a, {"IP Routing Parameters", 0}), "Static Routing Table");
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(cell(routes[0], "Destination Address"), "192.168.80.0");
    EXPECT_EQ(cell(routes[0], "Administrative Weight"), "200") << "the route written again takes its later distance";
    // 1 is the distance IOS gives a static route when its line writes none. A route written again
    // without its options must fall back to that and lose its tag, not inherit them from the
    // earlier line.
    EXPECT_EQ(cell(routes[1], "Administrative Weight"), "1");
    EXPECT_EQ(cell(routes[1], "Route Tag"), "") << "nor keeps an option the later line does not write";
    EXPECT_EQ(cell(routes[2], "VRF Name"), "CUST");
}

void vpn_holds(const json &a) {
    const json &targets = table(*row_at(a, {"VRF Instances", 0}), "Route Target");
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(cell(targets[0], "Action"), "Export");
    EXPECT_EQ(cell(targets[1], "Action"), "Import");
    const json *map =
        row_at(a, {"IPSec Parameters", 0, "IPSec Information", 0, "Security Associations/Static Crypto Map Sets", 0});
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(table(*map, "Security Associations/Crypto Maps").size(), 1u) << "no entry 20";
    const json *entry = row_at(
        *map, {"Security Associations/Crypto Maps", 0, "IKE SA/Crypto Map Properties", 0, "Static Crypto Map Properties", 0});
    ASSERT_NE(entry, nullptr);
    // Entering a crypto map entry again is not one rule for all its statements: peers pile up, so
    // two are expected here, whereas the transform set in the next check is a single value.
    EXPECT_EQ(table(*entry, "Peers").size(), 2u) << "a peer set again adds to the entry's peers";
    EXPECT_EQ(cell(*entry, "IPSec Proposals/Transform Sets"), "TS");
    EXPECT_EQ(table(*row_at(a, {"NAT Parameters", 0}), "Translation Configuration").size(), 1u);
}

void xr_holds(const json &a) {
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Interface Information", 0}, "Description"), "to core");
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0}), "Loopback Interfaces").size(), 1u);
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0, "Extended ACL Configuration", 0}), "List Configuration").size(), 2u);
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0}), "Static Routing Table").size(), 1u);
    const json &ospf = table(*row_at(a, {"OSPF Parameters", 0}), "Interface Information");
    const json *gi = row_named(ospf, "Name", "GigabitEthernet0/0/0/0");
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(cell(*gi, "Cost"), "20");
    EXPECT_EQ(at(a, {"BGP Parameters", 0, "Neighbors", 0}, "Remote AS"), "65009");
    EXPECT_EQ(table(*row_at(a, {"BGP Parameters", 0}), "Neighbors").size(), 1u);
}

void nxos_holds(const json &a) {
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Interface Information", 0, "Packet Filter", 0}, "Receive Filter"), "EDGE");
    const json &edge = table(*row_at(a, {"IP Routing Parameters", 0, "Extended ACL Configuration", 0}), "List Configuration");
    ASSERT_EQ(edge.size(), 2u);
    // The order is by entry number, not by the order of entry, so port 22 of entry 10 has to be at
    // index 0 in all three ways of writing the list.
    EXPECT_EQ(at(edge[0], {"Port Configuration", 0}, "Port Value"), "22") << "entry 10 before entry 30";
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Prefix Filter Configuration", 0, "List Configuration", 0}, "Network/Length"),
              "11.0.0.0/8");
    EXPECT_EQ(at(a, {"OSPF Parameters", 0, "Interface Information", 0}, "Cost"), "30");
    EXPECT_EQ(table(*row_at(a, {"BGP Parameters", 0}), "Neighbors").size(), 1u);
}

void asa_holds(const json &a) {
    const json &entries =
        table(*row_at(a, {"Firewall Parameters", 0, "Access List Configuration", 0, "Access List Definitions", 0}),
              "List Configuration");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(at(entries[0], {"Protocol", 0}, "Protocol"), "ICMP") << "the entry put in at line 1";
    EXPECT_EQ(at(entries[1], {"Destination Port", 0, "Port", 0}, "Port Value"), "80");
    EXPECT_EQ(cell(entries[2], "Action"), "Deny");
}

void jset_holds(const json &a) {
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Interface Information", 0}, "Description"), "uplink");
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Interface Information", 0, "Packet Filter", 0}, "Receive Filter"), "PROTECT");
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Interface Information", 0, "Packet Filter", 0}, "Send Filter"), "");
    // A port without subinterfaces holds the text "None" in this column where others hold a table,
    // so it is read as a cell. It turns into a table again if unit 5 survives its delete.
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Interface Information", 0}, "Subinterface Information"), "None") << "no unit 5";
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0}), "Static Routing Table").size(), 1u);
    const json &terms =
        table(*row_at(a, {"IP Routing Parameters", 0, "Firewall Filter Configuration", 0}), "Filter Configuration");
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(cell(terms[1], "Term Name"), "rest");
    EXPECT_EQ(at(a, {"OSPF Parameters", 0, "Interface Information", 0}, "Cost"), "20");
    const json &neighbors = table(*row_at(a, {"BGP Parameters", 0}), "Neighbors");
    ASSERT_EQ(neighbors.size(), 1u) << "no 10.130.0.10, no group OLD";
    EXPECT_EQ(cell(neighbors[0], "Remote AS"), "65009");
    const json *policies =
        row_at(neighbors[0], {"Neighbor Properties", 0, "Address Family Parameters", 0, "Address Family Properties", 0});
    ASSERT_NE(policies, nullptr);
    // Setting "export B" on a group that already exports A adds to the list, as JunOS does for a
    // leaf that takes several values. The order counts, because policies are evaluated in turn, so
    // B is looked for at index 1.
    ASSERT_EQ(table(*policies, "Routing Policies").size(), 2u) << "export A, then B";
    EXPECT_EQ(at(*policies, {"Routing Policies", 1}, "Route Map / Route Policy"), "B");
    const json &maps = table(*row_at(a, {"IP Routing Parameters", 0}), "Route Map Configuration");
    const json *policy_a = row_named(maps, "Map Label", "A");
    ASSERT_NE(policy_a, nullptr);
    EXPECT_EQ(table(*policy_a, "Map Configuration").size(), 1u) << "no term two";
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0, "Prefix Filter Configuration", 0}), "List Configuration").size(), 1u);
}

void jmixed_holds(const json &a) {
    EXPECT_EQ(at(a, {"IP Routing Parameters", 0, "Interface Information", 0}, "Description"), "core");
    EXPECT_EQ(table(*row_at(a, {"IP Routing Parameters", 0}), "Static Routing Table").size(), 1u);
    EXPECT_EQ(at(a, {"OSPF Parameters", 0, "Interface Information", 0}, "Cost"), "30");
    const json &neighbors = table(*row_at(a, {"BGP Parameters", 0}), "Neighbors");
    ASSERT_EQ(neighbors.size(), 1u);
    EXPECT_EQ(cell(neighbors[0], "IP Address"), "10.140.0.9");
    const json *family =
        row_at(neighbors[0], {"Neighbor Properties", 0, "Address Family Parameters", 0, "Address Family Properties", 0});
    ASSERT_NE(family, nullptr);
    // The opposite case to jset: one value is taken out of the export list and the rest of the
    // list must stay, so a delete that cleared the whole statement would fail here with 0 rows.
    ASSERT_EQ(table(*family, "Routing Policies").size(), 1u) << "export A (B taken out of the list)";
    EXPECT_EQ(at(*family, {"Routing Policies", 0}, "Route Map / Route Policy"), "A");
}

struct Family {
    const char *name; /* the files' name and the host names' first part */
    // Gets the attributes of the once/ device. It has to return void, since the fatal gtest
    // assertions return from the function they stand in. Such a failure ends this function but not
    // the calling test, which goes on to compare the other ways.
    void (*holds)(const json &attributes);
};

const Family kFamilies[] = {
    {"intf", intf_holds}, {"acl", acl_holds}, {"plist", plist_holds},   {"rmap", rmap_holds},     {"lists", lists_holds},
    {"ospf", ospf_holds}, {"bgp", bgp_holds}, {"static", static_holds}, {"vpn", vpn_holds},       {"xr", xr_holds},
    {"nxos", nxos_holds}, {"asa", asa_holds}, {"jset", jset_holds},     {"jmixed", jmixed_holds},
};

/* The reports of a way's import, "FILE:LINE: TEXT", without those of `unless` (a form every way
 * writes alike). */
std::vector<std::string> reports_of(const ImportRun &run, const std::string &unless) {
    // Paths are cut down to the file name, so the expected texts do not depend on where the source
    // tree lies. The order of the reports is kept and callers compare whole vectors, so a report
    // that is added, lost or moved fails the test. An empty `unless` would be found in any text
    // and drop all of them.
    std::vector<std::string> out;
    for (const test_support::FileReport &r : file_reports(run.err))
        if (r.text.find(unless) == std::string::npos)
            out.push_back(fs::path(r.file).filename().string() + ":" + std::to_string(r.line) + ": " + r.text);
    return out;
}

} // namespace

TEST(SecondTouchE2E, EachWayImportsWithNoLineLeftUnaccounted) {
    for (const char *name : {"once", "twice", "removed"}) {
        SCOPED_TRACE(name);
        const ImportRun &run = way(name);
        ASSERT_TRUE(test_support::ran_cleanly(run));
        EXPECT_EQ(run.err.find("unaccounted line:"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("unplaced line:"), std::string::npos) << run.err;
    }
    /* "no bgp default ipv4-unicast" has no place in the model, whichever way the process is
     * written; the numbered entry a list holds already is refused, as by the device */
    const std::string unless = "no bgp default ipv4-unicast";
    EXPECT_EQ(reports_of(way("once"), unless), std::vector<std::string>{});
    EXPECT_EQ(reports_of(way("twice"), unless),
              std::vector<std::string>{"acl.cfg:24: ip access-list extended EDGE: not read: the list holds an entry of this "
                                       "number already, and the device refuses a second"});
}

TEST(SecondTouchE2E, DevicesWrittenTwiceOrTakenBackSaveAsTheDevicesHoldThem) {
    for (const Family &f : kFamilies) {
        SCOPED_TRACE(f.name);
        const std::string family = f.name;
        // For the family "intf" this asks for node "intf-once" in the import of once/. The loop
        // below builds "intf-twice" and "intf-removed" the same way, so the folder's name doubles
        // as the host name's suffix.
        const json once = device_of(way("once").model, family + "-once");
        ASSERT_FALSE(once.is_discarded()) << "no node " << family << "-once";
        // The hand-written values are checked on the once/ device alone. The equality below
        // carries them over to the other two, so a mistake that all three imports share is still
        // caught here.
        f.holds(once["attributes"]);
        for (const char *other : {"twice", "removed"}) {
            const json device = device_of(way(other).model, family + "-" + other);
            ASSERT_FALSE(device.is_discarded()) << "no node " << family << "-" << other;
            // The message is a JSON patch that would turn the once/ device into the other one: its
            // paths lead to the cells that differ, and its values are those of the twice/ or
            // removed/ device.
            EXPECT_EQ(device, once) << other << " differs from once: " << json::diff(once, device).dump();
        }
    }
}

/* A "no" form that names nothing the device holds says so, with what it found missing; the
 * device keeps what it has (a port's interface among it). */
TEST(SecondTouchE2E, StatementsThatTakeBackNothingAreReportedWithWhy) {
    // This is the complete list for the removed/ folder, not just for the "nothing" files: a
    // report from another family there, say for a "no" form that found nothing, makes the
    // comparison fail. Adjacent string literals are joined by the compiler, so an entry split over
    // several lines is one report.
    const std::vector<std::string> expected = {
        "nothing.cfg:10: no ip access-group NOPE in: removes nothing: the interface has no packet filter of that name and "
        "direction",
        "nothing.cfg:11: no standby 5: removes nothing: the interface has no such HSRP setting",
        "nothing.cfg:12: no ip ospf cost: removes nothing: the interface has no such setting",
        "nothing.cfg:13: no description: removes nothing: the interface has no such setting",
        "nothing.cfg:17: no network 10.150.9.0 0.0.0.255 area 0: removes nothing: the process has no such statement",
        "nothing.cfg:19: no interface Loopback99: removes nothing: the configuration has no such interface",
        "nothing.cfg:20: no interface GigabitEthernet0/0: removes nothing: the device keeps a port's interface; only a logical "
        "one "
        "is removed",
        "nothing.cfg:21: no route-map NOPE: removes nothing: the configuration has no such route map or clause",
        "nothing.cfg:22: no ip prefix-list NOPE: removes nothing: the configuration has no such list or entry",
        "nothing.cfg:23: no access-list 199: removes nothing: the configuration has no such list or entry",
        "nothing.cfg:24: no ip route 192.168.150.0 255.255.255.0 10.150.0.2: removes nothing: the configuration has no such "
        "static "
        "route",
        "nothing.conf:4: delete protocols bgp group: removes nothing: the configuration holds no statement by that path above it",
        "nothing.conf:5: delete interfaces ge-0/0/0 unit: removes nothing: the configuration holds no statement by that path "
        "above it",
        "nothing.conf:6: activate: not read: no statement by that path is deactivated above it, so it activates nothing",
    };
    EXPECT_EQ(reports_of(way("removed"), "no bgp default ipv4-unicast"), expected);
    const json device = device_of(way("removed").model, "nothing-removed");
    ASSERT_FALSE(device.is_discarded());
    // "nothing" has no row in kFamilies and so no once/ device to be compared with. Reading the
    // address shows that the refused "no interface GigabitEthernet0/0" left the port's interface
    // and its settings in place.
    const json *gi0 = row_named(table(*row_at(device["attributes"], {"IP Routing Parameters", 0}), "Interface Information"),
                                "Name", "GigabitEthernet0/0");
    ASSERT_NE(gi0, nullptr);
    EXPECT_EQ(cell(*gi0, "Address"), "10.150.0.1");
}

namespace {

/* A one-device configlet played on `host` of configlets/ (imported first), the project then read
 * as `pellarin show` leaves it. */
ImportRun configlet_run(const std::string &tag, const std::string &host, const std::string &configlet) {
    // The configlet has to fit in one quoted argument on one line of the script, so a line break
    // becomes a backslash and an n, and quotes and backslashes get a backslash in front.
    // "interface X", line break, " shutdown" thus becomes "interface X\n shutdown" on a single
    // line. One pass over the source keeps the added backslashes from being escaped again.
    std::string escaped;
    for (const char c : configlet) {
        if (c == '\n') escaped += "\\n";
        else if (c == '"' || c == '\\') escaped += std::string("\\") + c;
        else escaped += c;
    }
    ImportSteps steps;
    // Captures locals by reference, which holds because import_run is called with these steps
    // before this function returns. The steps must not be kept for later use.
    steps.after = [&](const fs::path &work, ImportRun &run) {
        // The stream is a temporary, destroyed at the end of this statement, so the script is
        // flushed and closed before the command below reads it.
        std::ofstream(work / "script.txt") << "set area_cmd \"" << escaped << "\"\nclick button_save\nok\n";
        // The command runs inside the work directory, which is why the project, the script and the
        // output have bare file names. The host is put in unquoted and has to be a plain word such
        // as "intf-cgt".
        const std::string cmd = "cd " + quoted(work.string()) + " && " + test_support::kSanitizerEnv + quoted(PELLARIN_E2E_BIN) +
                                " configlet --project project.json --node " + host + " --script script.txt >cgt.txt 2>&1";
        // Replaces the status of the import with that of the configlet command, reduced to 0 or 1.
        // If the cd fails, the && chain stops and this is 1 as well.
        run.status = std::system(cmd.c_str()) == 0 ? 0 : 1;
        std::ifstream in(work / "cgt.txt");
        std::stringstream text;
        text << in.rdbuf();
        run.saved = text.str();
        // Read again from disk, because the command changes the project file; the model from the
        // import would still show the device before the configlet. The caller checks the status
        // before it uses this.
        run.model = test_support::project_json_file(work / "project.json");
    };
    const fs::path dir = fixtures() / "configlets";
    // Not cached as in way(): the configlet alters the project, so a run starts from a fresh
    // import, and the tag gives it a name of its own.
    return import_run(PELLARIN_E2E_BIN, "second-touch-cgt-" + tag,
                      "--cisco " + quoted((dir / "cisco").string()) + " --juniper " + quoted((dir / "juniper").string()), steps);
}

} // namespace

/* A configlet re-enters the blocks of its device and takes statements back: the device it leaves
 * is the once/ one. */
TEST(SecondTouchE2E, ConfigletsChangeTheirDeviceAsTheDeviceChanges) {
    // The family names the once/ device to compare with, and the host in configlets/ is the same
    // name with "-cgt". A configlet has to bring its device all the way to the once/ state, so
    // changing a value in a once/ file may call for the same change in the text here.
    const struct {
        const char *family;
        const char *configlet;
    } kRuns[] = {
        {"intf", "interface GigabitEthernet0/0\n description uplink to core\n ip address 10.10.1.1 255.255.255.0\n"
                 " ip address 10.10.2.1 255.255.255.0 secondary\n no ip access-group EXTRA out\n ip ospf cost 20\n"
                 " standby 1 ip 10.10.1.254\n standby 1 priority 120\n no standby 1 preempt\n no standby 2\n"
                 " vrrp 3 priority 150\n!\ninterface GigabitEthernet0/1\n shutdown\n!\nno interface Loopback77\n"
                 "no ip access-list extended EXTRA\n"},
        {"jset", "set interfaces ge-0/0/0 description uplink\ndelete interfaces ge-0/0/0 unit 0 family inet filter output\n"
                 "set interfaces ge-0/0/0 unit 0 family inet filter input PROTECT\ndelete interfaces ge-0/0/0 unit 5\n"
                 "delete interfaces ge-0/0/0 vlan-tagging\ndelete routing-options static route 192.168.131.0/24\n"
                 "set protocols ospf area 0.0.0.0 interface ge-0/0/0.0 metric 20\nset protocols bgp group EXT export B\n"
                 "delete protocols bgp group EXT neighbor 10.130.0.10\ndelete policy-options prefix-list PL 172.16.0.0/12\n"
                 "delete policy-options policy-statement A term two\nset policy-options policy-statement B then accept\n"},
    };
    for (const auto &r : kRuns) {
        SCOPED_TRACE(r.family);
        const std::string family = r.family;
        const ImportRun run = configlet_run(family, family + "-cgt", r.configlet);
        ASSERT_EQ(run.status, 0) << run.saved;
        EXPECT_NE(run.saved.find("The configlet file is applied to the device."), std::string::npos) << run.saved;
        // The success message alone is not enough, since a configlet can be applied in part; this
        // second text must be absent for the comparison below to be about a configlet read in
        // full.
        EXPECT_EQ(run.saved.find("the others are reported"), std::string::npos) << "every statement read: " << run.saved;
        const json device = device_of(run.model, family + "-cgt");
        ASSERT_FALSE(device.is_discarded());
        const json once = device_of(way("once").model, family + "-once");
        EXPECT_EQ(device, once) << json::diff(once, device).dump();
    }
}
