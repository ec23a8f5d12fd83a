/* End to end for the interior-routing forms of fed-igp/ (our own): `pellarin import` of an IOS 15
 * router, an IOS-XR router, an NX-OS switch and a ScreenOS firewall, then the saved project. Each
 * value the files set lands in its column: IS-IS interface timers, passwords, mesh group and tag,
 * LSP generation and passwords; a RIP interface summary and IOS-XR RIP interfaces; EIGRP hop
 * limits and the release's automatic summary; the OSPF default route's route map or policy and
 * its removal, an IOS-XR VRF process, the NX-OS interface membership and silent mode; HSRP MAC
 * refresh and tracked objects without a phantom group; the NX-OS HSRP block; ScreenOS interface
 * OSPF values. What has no place (a key chain) is reported, never with its key. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

const ImportRun &fed_import() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    const fs::path source = env && *env ? fs::path(env) : fs::path(PELLARIN_FED_IGP_E2E_SOURCE_DIR);
    static const ImportRun run = import_run(
        PELLARIN_E2E_BIN, "fed-igp", "--both " + quoted((source / "tests" / "e2e" / "fed-igp").string()) + " --subfolders");
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(fed_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* A cell as text: a number as the file writes it, a text as it is; "" when there is none. */
std::string cell(const json &row, const char *column) {
    if (!row.is_object() || !row.contains(column)) return "";
    const json &v = row[column];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/* Row 0 of a compound cell, an empty object when there is none. */
const json &row0(const json &row, const char *column) {
    static const json none = json::object();
    if (!row.is_object() || !row.contains(column) || !row[column].is_array() || row[column].empty()) return none;
    return row[column][0];
}

/* The row of `table` (a compound cell of `parent`) whose `key` column is `value`. */
const json &row_where(const json &parent, const char *table, const char *key, const std::string &value) {
    static const json none = json::object();
    if (!parent.is_object() || !parent.contains(table)) return none;
    for (const json &r : parent[table])
        if (cell(r, key) == value) return r;
    return none;
}

} // namespace

TEST(FedIgpE2E, ImportRunsCleanly) {
    const ImportRun &r = fed_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.model["nodes"].size(), 4u);
    /* the key chain is reported by its name; no key or password reaches the output */
    const std::string said = r.out + r.err;
    EXPECT_NE(said.find("key chain EIGRP-KEYS: key chain not read"), std::string::npos) << said;
    for (const char *secret : {"0822455D0A16", "HelloL1", "HelloL2", "LspPass2"})
        EXPECT_EQ(said.find(secret), std::string::npos) << secret;
}

TEST(FedIgpE2E, IsisInterfaceValuesAndLspGeneration) {
    const json &isis = row0(attrs_of("fed-igp-r1"), "IS-IS Parameters");
    const json &g0 = row_where(isis, "Interface Information", "Name", "GigabitEthernet0/0");
    EXPECT_EQ(cell(g0, "Mesh Group"), "4");
    EXPECT_EQ(cell(g0, "Tag"), "120");
    const json &timers = row0(g0, "Timers");
    EXPECT_EQ(cell(timers, "LSP Interval"), "60.0");
    EXPECT_EQ(cell(timers, "Retransmit Interval"), "9.0");
    EXPECT_EQ(cell(timers, "Retransmit Throttle Interval"), "300.0");
    EXPECT_EQ(cell(row0(timers, "CSNP Interval"), "Level-1"), "10.0") << "level 2's alone";
    EXPECT_EQ(cell(row0(timers, "CSNP Interval"), "Level-2"), "20.0");
    EXPECT_EQ(cell(row0(timers, "Hello Multiplier"), "Level-2"), "5");
    EXPECT_EQ(cell(row0(g0, "Authentication"), "Level-1 Password"), "HelloL1");
    EXPECT_EQ(cell(row0(g0, "Authentication"), "Level-2 Password"), "HelloL2");
    EXPECT_EQ(cell(row0(g0, "Route Filters"), "Receive Filter"), "40");
    EXPECT_EQ(cell(row0(row0(row0(isis, "Processes"), "Process Parameters"), "Route Filters"), "Send Filter"), "41");
    const json &lsp = row0(row0(row0(isis, "Processes"), "Process Parameters"), "LS PDU Parameters");
    EXPECT_EQ(cell(lsp, "Min Generation Interval"), "5.0");

    const json &xr = row0(row0(row0(row0(attrs_of("fed-igp-xr1"), "IS-IS Parameters"), "Processes"), "Process Parameters"),
                          "LS PDU Parameters");
    EXPECT_EQ(cell(xr, "Min Generation Interval"), "5.0") << "maximum-wait 5000 ms";
    EXPECT_EQ(cell(row0(xr, "Authentication"), "Level-1 Password"), "");
    EXPECT_EQ(cell(row0(xr, "Authentication"), "Level-2 Password"), "LspPass2");
}

TEST(FedIgpE2E, RipSummariesAndIosXrRipInterfaces) {
    const json &rip = row0(attrs_of("fed-igp-r1"), "RIP Parameters");
    EXPECT_EQ(cell(row_where(rip, "Interface Information", "Name", "GigabitEthernet0/1"), "Route Summarization"), "Enabled");
    const json &xr = row0(attrs_of("fed-igp-xr1"), "RIP Parameters");
    const json &g1 = row_where(xr, "Interface Information", "Name", "GigabitEthernet0/0/0/1");
    EXPECT_EQ(cell(g1, "Status"), "Enabled");
    EXPECT_EQ(cell(g1, "Silent Mode"), "Enabled");
    EXPECT_EQ(cell(row0(row0(xr, "Process Parameters"), "Process Parameters"), "Auto Summary"), "Disabled")
        << "IOS-XR summarises only when told";
    const json &nx = row0(attrs_of("fed-igp-nx1"), "RIP Parameters");
    EXPECT_EQ(cell(row0(row0(nx, "Process Parameters"), "Process Parameters"), "Auto Summary"), "Disabled")
        << "NX-OS never summarises by itself";
}

// The versions a RIP interface sends and receives: its own, the process's "version N", or the
// vendor's when nothing is configured (IOS-XR: send 2, receive both; NX-OS, which runs version 2
// alone: send and receive 2); an IOS-XR interface's route policy is its own filter, not the
// process's.
TEST(FedIgpE2E, RipInterfaceVersionsAndRoutePolicies) {
    const struct {
        const char *host, *intf, *send, *receive, *send_filter;
    } cases[] = {
        {"fed-igp-xr1", "GigabitEthernet0/0/0/0", "Version1&2", "Version2", "DEFAULT-RP"},
        {"fed-igp-xr1", "GigabitEthernet0/0/0/1", "Version2", "Version1&2", ""},
        {"fed-igp-r1", "GigabitEthernet0/1", "Version2", "Version2", ""},
        {"fed-igp-nx1", "Ethernet1/2", "Version2", "Version2", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.intf);
        const json &row = row_where(row0(attrs_of(c.host), "RIP Parameters"), "Interface Information", "Name", c.intf);
        EXPECT_EQ(cell(row, "Send Version"), c.send);
        EXPECT_EQ(cell(row, "Receive Version"), c.receive);
        EXPECT_EQ(cell(row0(row, "Route Filters"), "Send Filter"), c.send_filter);
        EXPECT_EQ(cell(row0(row, "Route Filters"), "Receive Filter"), "");
    }
    const json &process = row0(row0(row0(attrs_of("fed-igp-xr1"), "RIP Parameters"), "Process Parameters"), "Process Parameters");
    for (const json &policy : process.value("Routing Policies", json::array()))
        EXPECT_EQ(cell(policy, "Route Map / Route Policy"), "") << "an interface's policy is not the process's";
}

TEST(FedIgpE2E, EigrpHopLimitAndTheReleasesSummarisation) {
    const json &af =
        row0(row0(row0(row0(attrs_of("fed-igp-r1"), "EIGRP Parameters"), "Process Parameters"), "Process Parameters"),
             "Address Family Parameters");
    EXPECT_EQ(cell(row0(af, "Metric Parameters"), "Maximum Hops"), "50");
    EXPECT_EQ(cell(af, "Auto Summary"), "Disabled") << "IOS 15 summarises only when told";
}

TEST(FedIgpE2E, OspfDefaultRoutePolicyRemovalVrfAndNxosInterfaces) {
    const json &r1 = row0(row0(row0(attrs_of("fed-igp-r1"), "OSPF Parameters"), "Processes"), "Process Parameters");
    const json &def = row0(r1, "Default Route Information");
    EXPECT_EQ(cell(def, "Status"), "Originate Always");
    EXPECT_EQ(cell(def, "Metric Type"), "External Type 1");
    EXPECT_EQ(cell(def, "Route Map / Route Policy"), "DEFAULT-ORIG");

    const json &xr = row0(attrs_of("fed-igp-xr1"), "OSPF Parameters");
    ASSERT_TRUE(xr.contains("Processes"));
    ASSERT_EQ(xr["Processes"].size(), 3u) << "process 1, its VRF RED, process 2";
    const json &p1 = row0(xr["Processes"][0], "Process Parameters");
    EXPECT_EQ(cell(row0(p1, "Default Route Information"), "Route Map / Route Policy"), "DEFAULT-RP");
    EXPECT_EQ(cell(xr["Processes"][1], "VRF Name"), "RED");
    EXPECT_FALSE(row0(xr["Processes"][2], "Process Parameters").contains("Default Route Information"))
        << "\"no default-information originate\" removed it";
    EXPECT_EQ(cell(row_where(xr, "Interface Information", "Name", "GigabitEthernet0/0/0/2"), "Cost"), "44");

    const json &nx = row0(attrs_of("fed-igp-nx1"), "OSPF Parameters");
    const json &vlan20 = row_where(nx, "Interface Information", "Name", "Vlan20");
    EXPECT_EQ(cell(vlan20, "Status"), "Enabled");
    EXPECT_EQ(cell(vlan20, "Area ID"), "0.0.0.1");
    EXPECT_EQ(cell(vlan20, "Cost"), "15");
    EXPECT_EQ(cell(vlan20, "Silent Mode"), "Enabled");
    EXPECT_EQ(cell(row_where(nx, "Interface Information", "Name", "Ethernet1/1"), "Area ID"), "0.0.0.0");
}

TEST(FedIgpE2E, HsrpGroupsWithoutAPhantomAndTheNxosBlock) {
    const json &hsrp = row0(attrs_of("fed-igp-r1"), "HSRP Parameters");
    ASSERT_TRUE(hsrp.contains("Group Information"));
    ASSERT_EQ(hsrp["Group Information"].size(), 2u) << "no group 0 made of \"standby bfd\" or \"standby mac-refresh\"";
    const json &g1 = hsrp["Group Information"][0];
    EXPECT_EQ(cell(g1, "Number"), "1");
    EXPECT_EQ(cell(row0(g1, "Timers"), "MAC Refresh Interval"), "20.0");
    EXPECT_EQ(cell(row0(hsrp["Group Information"][1], "Timers"), "MAC Refresh Interval"), "20.0");
    EXPECT_EQ(cell(row0(g1, "Tracking Information"), "Interface Name"), "GigabitEthernet0/3") << "object 5's interface";
    EXPECT_EQ(cell(row0(g1, "Tracking Information"), "Priority Decrement"), "20");

    const json &nx = row0(attrs_of("fed-igp-nx1"), "HSRP Parameters");
    EXPECT_EQ(cell(nx, "Interface Name"), "Vlan20");
    const json &g20 = row0(nx, "Group Information");
    EXPECT_EQ(cell(g20, "Number"), "20");
    EXPECT_EQ(cell(g20, "Interface Priority"), "110");
    EXPECT_EQ(cell(row0(g20, "Timers"), "Hello Interval"), "1.0");
    EXPECT_EQ(cell(row0(g20, "Preemption Parameters"), "Delay"), "60.0");
    EXPECT_EQ(cell(row0(g20, "Virtual Address Information"), "Primary IP Address"), "10.90.20.1");
}

TEST(FedIgpE2E, ScreenosInterfaceOspfValues) {
    const json &vr = row0(row0(attrs_of("fed-igp-ns1"), "Netscreen Parameters"), "Virtual Routers");
    const json &ospf = row0(row0(vr, "IP Routing Protocols"), "OSPF Parameters");
    const json &e01 = row_where(ospf, "Interface Information", "Name", "ethernet0/1");
    EXPECT_EQ(cell(e01, "Status"), "Enabled");
    EXPECT_EQ(cell(e01, "Cost"), "20");
    EXPECT_EQ(cell(e01, "Router Priority"), "10");
    EXPECT_EQ(cell(row0(e01, "Timers"), "Hello Interval"), "5.0");
    EXPECT_EQ(cell(row0(e01, "Timers"), "Router Dead Interval"), "20.0");
}
