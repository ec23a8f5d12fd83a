/* End to end for the router-wide IP settings and redistribution forms of fed-ip-routing/ (our
 * own): `pellarin import` of the folder, then the saved project. A RIP process's
 * "distribute-list LIST out SOURCE [ID]" becomes the route filter of that source; an IS-IS
 * "redistribute isis ip level-2 into level-1 distribute-list ACL" keeps its two levels and its
 * filter (the word "ip" is no process tag); "[no] ip source-route" and "[no] ip route static
 * inter-vrf" reach the router-wide rows; a JunOS static route keeps its metric and communities,
 * the main instance its forwarding-table policies and a routing instance its table label and
 * auto-export. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/project_cells.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

const ImportRun &fed_import() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    const fs::path source = env && *env ? fs::path(env) : fs::path(PELLARIN_FED_IP_E2E_SOURCE_DIR);
    static const ImportRun run =
        import_run(PELLARIN_E2E_BIN, "fed-ip", "--both " + quoted((source / "tests" / "e2e" / "fed-ip-routing").string()));
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(fed_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

std::string cell(const json &row, const char *column) {
    if (!row.is_object() || !row.contains(column)) return "";
    const json &v = row[column];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/* Every row below `v` of the table named `source`. */
void source_rows(const json &v, const std::string &source, std::vector<const json *> &out) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == source && it.value().is_array())
                for (const json &r : it.value()) out.push_back(&r);
            source_rows(it.value(), source, out);
        }
    } else if (v.is_array()) {
        for (const json &e : v) source_rows(e, source, out);
    }
}

/* The redistribution rows of `source` under the protocol table `protocol` that name a filter. */
std::vector<std::string> filters_of(const json &attrs, const char *protocol, const char *source) {
    std::vector<const json *> rows;
    if (attrs.contains(protocol)) source_rows(attrs[protocol], source, rows);
    std::vector<std::string> out;
    for (const json *r : rows)
        if (!cell(*r, "Route Filter").empty()) out.push_back(cell(*r, "Route Filter"));
    return out;
}

} // namespace

TEST(FedIpRoutingE2E, ImportRunsCleanly) { ASSERT_TRUE(test_support::ran_cleanly(fed_import())); }

TEST(FedIpRoutingE2E, RipDistributeListOutNamesTheFilterOfItsSource) {
    const json &r1 = attrs_of("fed-ip-routing-r1");
    const struct {
        const char *source, *filter;
    } cases[] = {
        {"Directly Connected", "31"},
        {"Static", "32"},
        {"EIGRP", "33"},
        {"IGRP", "34"},
        {"IS-IS", "35"},
        {"OSPF", "36"},
        {"BGP", "37"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(filters_of(r1, "RIP Parameters", c.source), std::vector<std::string>{c.filter});
    }
}

TEST(FedIpRoutingE2E, IsisLevelLeakKeepsBothLevelsAndItsFilter) {
    std::vector<const json *> rows;
    source_rows(attrs_of("fed-ip-routing-r1")["IS-IS Parameters"], "IS-IS", rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(cell(*rows[0], "Source Level"), "Level-2");
    EXPECT_EQ(cell(*rows[0], "Target Level"), "Level-1");
    EXPECT_EQ(cell(*rows[0], "Route Filter"), "120");
    EXPECT_EQ(cell(*rows[0], "Process Tag"), "") << "\"ip\" names the routes, not a process";
}

TEST(FedIpRoutingE2E, RouterWideSettingsReachTheirRows) {
    const json &ios = attrs_of("fed-ip-routing-r1")["IP Routing Parameters"][0];
    EXPECT_EQ(cell(ios["IPv4 Configurations"][0], "Datagram with Source Route"), "Discard");
    EXPECT_TRUE(test_support::absent(ios["IPv4 Configurations"][0], "Maximum Static Routes")) << "no file sets a limit";
    EXPECT_EQ(cell(ios, "Static Routes Across VRFs"), "Disabled");

    const json &junos = attrs_of("fed-ip-routing-j1")["IP Routing Parameters"][0];
    EXPECT_EQ(cell(junos, "Forwarding Table Policies"), "FIPR-LOAD-BALANCE");
    std::vector<const json *> routes;
    source_rows(junos, "Static Routing Table", routes);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(cell(*routes[0], "Metric"), "25");
    EXPECT_EQ(cell(*routes[0], "Community"), "65197:100, 65197:200");
}

TEST(FedIpRoutingE2E, RoutingInstanceKeepsTableLabelAndAutoExport) {
    std::vector<const json *> vrfs;
    source_rows(attrs_of("fed-ip-routing-j1"), "VRF Instances", vrfs);
    ASSERT_EQ(vrfs.size(), 1u);
    EXPECT_EQ(cell(*vrfs[0], "VRF Name"), "FIPR-BLUE");
    EXPECT_EQ(cell(*vrfs[0], "Label"), "Enabled");
    EXPECT_EQ(cell(*vrfs[0], "Auto-Export"), "Enabled");
}
