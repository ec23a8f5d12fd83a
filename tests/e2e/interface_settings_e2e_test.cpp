/* End to end for what subinterfaces and redistributions carry: `pellarin import` of the small
 * configurations in interface-settings/ (our own), then the saved project. A dot1Q or port-channel
 * subinterface keeps its secondary addresses, IP MTU, bandwidth and delay, HSRP group, IS-IS,
 * LDP and RSVP values as a physical interface does; "redistribute bgp N" names its AS in every
 * target (and a JunOS export of BGP routes the router's AS, or none); IOS-XR sources are subnets
 * and keep their route policy; an EIGRP or IGRP process claims only the interfaces of its own
 * VRF; OSPF domain IDs are read; service-router interfaces forward directed broadcasts when told.
 * The last test imports every configuration the project ships with the host reporting each write
 * a node model refuses, and fails on any (in the plain build). */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/corpora.h"
#include "support/e2e_import.h"
#include "support/shared_data.h"
#include "support/skips.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

fs::path source_root() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    return env && *env ? fs::path(env) : fs::path(PELLARIN_SETTINGS_E2E_SOURCE_DIR);
}

fs::path settings_dir() { return source_root() / "tests" / "e2e" / "interface-settings"; }

const ImportRun &settings_import() {
    static const ImportRun run = import_run(PELLARIN_E2E_BIN, "intf-settings",
                                            "--cisco " + quoted((settings_dir() / "cisco").string()) + " --juniper " +
                                                quoted((settings_dir() / "juniper").string()) + " --both " +
                                                quoted((settings_dir() / "service-router").string()));
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(settings_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* A cell as text: a number in decimal, a text as it is, "" when the row has no such cell. */
std::string cell(const json &row, const std::string &column) {
    if (!row.is_object() || !row.contains(column)) return "";
    const json &v = row[column];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/* The row of `rows` whose "Name" (or "Interface Name") is `name`; NULL when none is. */
const json *row_named(const json &rows, const std::string &name) {
    if (!rows.is_array()) return nullptr;
    for (const json &r : rows)
        if (cell(r, "Name") == name || cell(r, "Interface Name") == name) return &r;
    return nullptr;
}

/* The value at "A[0].B" below `row` ("" when a step is missing). */
std::string value_at(const json &row, const std::string &path) {
    const json *at = &row;
    std::stringstream steps(path);
    std::string step;
    std::vector<std::string> parts;
    while (std::getline(steps, step, '.')) parts.push_back(step);
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string name = parts[i];
        const size_t bracket = name.find('[');
        if (bracket == std::string::npos) return i + 1 == parts.size() ? cell(*at, name) : "";
        const int index = std::stoi(name.substr(bracket + 1));
        name.resize(bracket);
        if (!at->is_object() || !at->contains(name) || !(*at)[name].is_array() || (*at)[name].size() <= size_t(index)) return "";
        at = &(*at)[name][size_t(index)];
    }
    return "";
}

/* Every row below `v` that a key named `source` holds (the redistribution sources of that name). */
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

/* Every "AS Number" below `v` with value -1, as the key path that holds it. */
void minus_one_as_numbers(const json &v, const std::string &at, std::vector<std::string> &out) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == "AS Number" && it.value().is_number() && it.value().get<double>() == -1) out.push_back(at);
            minus_one_as_numbers(it.value(), at + "." + it.key(), out);
        }
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) minus_one_as_numbers(v[i], at + "[" + std::to_string(i) + "]", out);
    }
}

} // namespace

TEST(InterfaceSettingsE2E, ImportRunsCleanly) {
    const ImportRun &r = settings_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes"));
    EXPECT_EQ(r.model["nodes"].size(), 8u) << "one node per configuration";
    EXPECT_EQ(r.out.find("is not configured correctly"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("is not configured correctly"), std::string::npos) << r.err;
}

/* Each value the files give a subinterface, found under the subinterface's row in the table of
 * its parent, as on a physical interface. */
TEST(InterfaceSettingsE2E, SubinterfacesKeepEverySetting) {
    const struct {
        const char *node, *parameters, *table, *parent, *sub, *path, *expected;
    } cases[] = {
        {"subs-r1", "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Secondary Address Information[0].Address", "10.131.0.1"},
        {"subs-r1", "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Secondary Address Information[0].Subnet Mask", "255.255.255.0"},
        {"subs-r1", "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Protocol MTUs[0].MTU", "1400"},
        {"subs-r1", "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Metric Information[0].Bandwidth", "5000"},
        {"subs-r1", "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Metric Information[0].Delay", "300.0"},
        {"subs-r1", "IP Routing Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50", "MTU",
         "Same as Parent"},
        {"subs-r1", "HSRP Parameters", nullptr, "GigabitEthernet0/1", "GigabitEthernet0/1.50", "Status", "Enabled"},
        {"subs-r1", "HSRP Parameters", nullptr, "GigabitEthernet0/1", "GigabitEthernet0/1.50", "Group Information[0].Number",
         "20"},
        {"subs-r1", "HSRP Parameters", nullptr, "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Group Information[0].Interface Priority", "120"},
        {"subs-r1", "HSRP Parameters", nullptr, "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Group Information[0].Preemption Parameters[0].Status", "Enabled"},
        {"subs-r1", "HSRP Parameters", nullptr, "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Group Information[0].Virtual Address Information[0].Primary IP Address", "10.131.50.254"},
        {"subs-r1", "IS-IS Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Metrics[0].Level-2", "25"},
        {"subs-r1", "IS-IS Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Priority[0].Level-1", "90"},
        {"subs-r1", "LDP Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Discovery Configuration[0].Transport Address", "10.131.50.1"},
        {"subs-r1", "RSVP Protocol Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50",
         "Bandwidth[0].Value", "1000"},
        {"subs-r1", "MPLS Parameters", "Interface Information", "GigabitEthernet0/1", "GigabitEthernet0/1.50", "Status",
         "Enabled"},
        {"subs-r1", "IP Routing Parameters", "Aggregate Interfaces", "Port-channel2", "Port-channel2.20",
         "Secondary Address Information[0].Address", "10.151.0.1"},
        {"subs-r1", "IP Routing Parameters", "Aggregate Interfaces", "Port-channel2", "Port-channel2.20",
         "Metric Information[0].Bandwidth", "20000"},
        {"subs-j1", "IS-IS Parameters", "Interface Information", "ge-0/0/2", "ge-0/0/2.10", "Metrics[0].Level-2", "40"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.parameters + " " + c.sub + " " + c.path);
        const json &attrs = attrs_of(c.node);
        ASSERT_TRUE(attrs.contains(c.parameters));
        /* HSRP's table is the parameters themselves; the others hold it in their row 0. */
        const json &table = c.table ? attrs[c.parameters][0][c.table] : attrs[c.parameters];
        const json *parent = row_named(table, c.parent);
        ASSERT_NE(parent, nullptr);
        const json *sub = row_named((*parent)["Subinterface Information"], c.sub);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(value_at(*sub, c.path), c.expected);
    }
}

/* "redistribute bgp N" into OSPF (global and VRF), RIP (global and VRF family), EIGRP, IGRP and
 * IS-IS names AS N; a JunOS export of BGP routes names the router's AS, and none when the file
 * gives no AS. */
TEST(InterfaceSettingsE2E, BgpRedistributionNamesItsAs) {
    const struct {
        const char *node;
        size_t sources;
        const char *as_number; /* "" = no "AS Number" */
    } cases[] = {
        {"redist-r2", 7, "65002"},
        {"xr-r3", 1, "65003"},
        {"subs-j1", 1, "65010"},
        {"noas-j2", 1, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node);
        std::vector<const json *> bgp;
        source_rows(attrs_of(c.node), "BGP", bgp);
        std::vector<const json *> enabled;
        for (const json *r : bgp)
            if (cell(*r, "Redistribution") == "Enabled") enabled.push_back(r);
        EXPECT_EQ(enabled.size(), c.sources);
        for (const json *r : enabled) EXPECT_EQ(cell(*r, "AS Number"), c.as_number) << r->dump();
    }
    std::vector<std::string> minus_one;
    minus_one_as_numbers(settings_import().model, "", minus_one);
    EXPECT_TRUE(minus_one.empty()) << minus_one.front();
}

TEST(InterfaceSettingsE2E, IosXrSourcesAreSubnetsAndKeepTheirRoutePolicy) {
    std::vector<const json *> connected;
    source_rows(attrs_of("xr-r3")["OSPF Parameters"], "Directly Connected", connected);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(cell(*connected[0], "Redistribution"), "Enabled");
    EXPECT_EQ(cell(*connected[0], "Subnet Redistribution"), "Enabled");
    EXPECT_EQ(cell(*connected[0], "Route Map / Route Policy"), "CONN-TO-OSPF");
    /* the route policy named there is no route map of its own */
    const json &routing = attrs_of("xr-r3")["IP Routing Parameters"];
    ASSERT_TRUE(routing.is_array() && !routing.empty());
    EXPECT_FALSE(routing[0].contains("Route Map Configuration") && routing[0]["Route Map Configuration"].is_array())
        << routing[0]["Route Map Configuration"].dump();
    std::vector<const json *> bgp;
    source_rows(attrs_of("xr-r3")["OSPF Parameters"], "BGP", bgp);
    ASSERT_EQ(bgp.size(), 1u);
    EXPECT_EQ(cell(*bgp[0], "Subnet Redistribution"), "Enabled");
}

/* NX-OS redistributes classless, as IOS-XR does: every OSPF source gives its subnets. Its PIM
 * interface forms reach the row (the hello interval in milliseconds, "border" as the bootstrap
 * border), an interface without its own query interval queries every 125 s, "ssm range none"
 * leaves no SSM range, and the MSDP interfaces are named as the interface rows are. */
TEST(InterfaceSettingsE2E, NxosSourcesAreSubnetsAndItsMulticastForms) {
    const json &nx = attrs_of("nx-r5");
    for (const char *source : {"Static", "Directly Connected"}) {
        SCOPED_TRACE(source);
        std::vector<const json *> rows;
        source_rows(nx["OSPF Parameters"], source, rows);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(cell(*rows[0], "Redistribution"), "Enabled");
        EXPECT_EQ(cell(*rows[0], "Subnet Redistribution"), "Enabled");
    }
    const json *e1 = nullptr, *e2 = nullptr, *ig1 = nullptr, *ig2 = nullptr;
    for (const json &row : nx["PIM Parameters"][0]["Interface Information"]) {
        if (cell(row, "Name") == "Ethernet1/1") e1 = &row;
        if (cell(row, "Name") == "Ethernet1/2") e2 = &row;
    }
    for (const json &row : nx["IGMP Parameters"][0]["Interface Information"]) {
        if (cell(row, "Name") == "Ethernet1/1") ig1 = &row;
        if (cell(row, "Name") == "Ethernet1/2") ig2 = &row;
    }
    ASSERT_TRUE(e1 && e2 && ig1 && ig2) << nx.dump();
    EXPECT_EQ(cell(*e1, "Hello Interval"), "15000");
    EXPECT_EQ(cell(*e1, "Bootstrap Border"), "Enabled");
    EXPECT_EQ(cell(*e2, "Bootstrap Border"), "Disabled");
    EXPECT_EQ(cell((*ig1)["Timers"][0], "Query Interval"), "125");
    EXPECT_EQ(cell((*ig2)["Timers"][0], "Query Interval"), "30");
    const json &pim = nx["PIM Parameters"][0];
    if (pim.contains("SSM Address Range") && pim["SSM Address Range"].is_array())
        for (const json &row : pim["SSM Address Range"]) {
            EXPECT_EQ(cell(row, "Group Filter ACL"), "") << "\"none\" names no access list";
            EXPECT_FALSE(row.contains("Groups") && row["Groups"].is_array() && !row["Groups"].empty()) << row.dump();
        }
    const json &bsr = pim["Bootstrap Configuration"][0]["Candidate BSR Configuration"][0];
    EXPECT_EQ(cell(bsr, "Local Interface"), "Loopback0");
    EXPECT_EQ(cell(bsr, "Priority"), "10");
    const json &msdp = nx["MSDP Parameters"][0];
    EXPECT_EQ(cell(msdp, "Originator Interface"), "Loopback0");
    EXPECT_EQ(cell(msdp["Peer Configuration"][0], "Local Interface/Address"), "Loopback0");
    for (const char *form : {": ip pim hello-interval", ": ip pim border", ": ip pim bsr", ": ip pim ssm", ": ip msdp"})
        EXPECT_EQ(settings_import().err.find(form), std::string::npos) << form << "\n" << settings_import().err;
}

/* A global EIGRP process and an EIGRP VRF family both name 10.0.0.0: the VRF interface runs AS
 * 200 only, the global one AS 100 only; the global IGRP process claims no VRF interface. */
TEST(InterfaceSettingsE2E, EigrpAndIgrpClaimOnlyTheirOwnVrfsInterfaces) {
    const json &r4 = attrs_of("vrf-r4");
    const struct {
        const char *parameters, *interface, *ases;
    } cases[] = {
        {"EIGRP Parameters", "GigabitEthernet0/0", "100"},
        {"EIGRP Parameters", "GigabitEthernet0/1", "200"},
        {"IGRP Parameters", "GigabitEthernet0/0", "7"},
        {"IGRP Parameters", "GigabitEthernet0/1", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.parameters) + " " + c.interface);
        const json *row = row_named(r4[c.parameters][0]["Interface Information"], c.interface);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(cell(*row, "AS(es)"), c.ases);
    }
    const json *vrf_intf = row_named(r4["IP Routing Parameters"][0]["Interface Information"], "GigabitEthernet0/1");
    ASSERT_NE(vrf_intf, nullptr);
    EXPECT_EQ(cell(*vrf_intf, "Routing Protocol(s)"), "EIGRP");
}

/* OSPF "domain-id" and "nsf" are read; "max-metric" and "l2protocol-tunnel" are reported with
 * their lines; a service-router interface's "allow-directed-broadcasts" forwards directed
 * broadcasts and its "vrrp" group gets its VRRP row; "arp-timeout" and a group line the model has
 * no place for are reported. */
TEST(InterfaceSettingsE2E, StatementsAreReadOrReported) {
    const json &r2 = attrs_of("redist-r2");
    const json &vrf_process = r2["OSPF Parameters"][0]["Processes"][1];
    ASSERT_EQ(cell(vrf_process, "Process Tag"), "2");
    EXPECT_EQ(value_at(vrf_process, "Process Parameters[0].VRF Domain ID[0].Value"), "0.0.0.7");
    EXPECT_EQ(value_at(vrf_process, "Process Parameters[0].VRF Domain ID[0].Secondary"), "No");
    EXPECT_EQ(value_at(vrf_process, "Process Parameters[0].Nonstop Forwarding[0].Type"), "Cisco");

    const std::string &log = settings_import().err;
    for (const char *report :
         {"line 21: max-metric: not read", "line 47: l2protocol-tunnel: not read: the import does not read this setting",
          "line 29: arp-timeout: not read", "line 44: init-delay: not read"})
        EXPECT_NE(log.find(report), std::string::npos) << report << "\n" << log;
    EXPECT_EQ(log.find("no: not read"), std::string::npos) << "\"no shutdown\" is read";

    const json &sr = attrs_of("sr-ies");
    const struct {
        const char *table, *name;
    } forwarding[] = {{"Interface Information", "to-core"}, {"Service Interfaces", "ies-lan"}};
    for (const auto &f : forwarding) {
        SCOPED_TRACE(f.name);
        const json *row = nullptr;
        for (const json &parent : sr["IP Routing Parameters"][0]["Interface Information"])
            if (!row && parent.contains("Subinterface Information")) row = row_named(parent["Subinterface Information"], f.name);
        if (!row) row = row_named(sr["IP Routing Parameters"][0][f.table], f.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(value_at(*row, "Interface Configurations[0].Directed Broadcast"), "Forward");
    }

    ASSERT_TRUE(sr.contains("VRRP Parameters"));
    const json *vrrp = row_named(sr["VRRP Parameters"][0]["Interface Information"], "ies-lan");
    ASSERT_NE(vrrp, nullptr) << sr["VRRP Parameters"].dump();
    for (const auto &[path, expected] : std::vector<std::pair<std::string, std::string>>{
             {"Group Information[0].Number", "1"},
             {"Group Information[0].Interface Priority", "200"},
             {"Group Information[0].Ping Reply", "Enabled"},
             {"Group Information[0].Virtual Address Information[0].Primary IP Address", "172.16.90.254"}})
        EXPECT_EQ(value_at(*vrrp, path), expected) << path;
}

/* Every configuration the project ships (examples, our fixtures, the command's import fixtures)
 * and the shared samples, device fixtures and real-world files (support/corpora.h) imported with
 * the host printing each write a node model refuses: a writer whose
 * table or column the model lacks would lose what the file configured. The host prints as well
 * each -1 written into an integer column that has no such symbol, and each number outside the
 * range its column declares: a value no file configured, written as if one had. No saved project
 * holds an "AS Number" of -1. The host's own placement of nodes (their positions) is no
 * writer's. */
struct CorpusSlice {
    const char *part;  /* "project", or a part of the shared data */
    int slice, slices; /* this test takes the part's imports i with i % slices == slice */
};

void PrintTo(const CorpusSlice &c, std::ostream *os) {
    *os << c.part;
    if (c.slices > 1) *os << " " << c.slice + 1 << "/" << c.slices;
}

class NoNodeModelRefusesAWrite : public ::testing::TestWithParam<CorpusSlice> {};

TEST_P(NoNodeModelRefusesAWrite, OfTheCorpus) {
    /* The writes an import makes do not depend on the sanitizers, and the sanitizer build's line
     * accounting imports every one of these files already: a second import of the whole corpus
     * there would add minutes to its run and nothing to what it checks. */
    if (test_support::corpus_sanitized_build())
        GTEST_SKIP() << test_support::kSkipPlainOnly << "the sanitizer build imports the corpus in the line accounting";
    /* One corpus (the real-world files: a slice of them) per test, so that a parallel run
     * imports them side by side. */
    const CorpusSlice &c = GetParam();
    const std::string part = c.part;
    std::vector<test_support::CorpusImport> all, imports;
    if (part == "project") all = test_support::project_corpus(source_root());
    else if (test_support::shared_data_widens(part)) all = test_support::shared_corpus(part);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i % static_cast<std::size_t>(c.slices)) == c.slice) imports.push_back(std::move(all[i]));
    ::setenv("PELLARIN_REFUSED_ATTRS", "1", 1);
    for (const auto &[tag, folder] : imports) {
        SCOPED_TRACE(folder.string());
        const ImportRun r = import_run(PELLARIN_E2E_BIN, "refused-" + tag, "--both " + quoted(folder.string()) + " --subfolders");
        ASSERT_TRUE(test_support::corpus_import_ended(r.status, r.err));
        /* Writes a node model refuses, and writes it takes of a value that looks wrong for the
         * column: -1 in an integer column without such a symbol (an unset value written as if
         * configured), or a number outside the range the column declares. */
        std::set<std::string> refused;
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);)
            if ((line.rfind("refused attribute write", 0) == 0 && line.find("position'") == std::string::npos) ||
                line.rfind("doubtful attribute value", 0) == 0)
                refused.insert(line);
        for (const std::string &line : refused) ADD_FAILURE() << line;
        EXPECT_EQ(r.err.find("is not configured correctly"), std::string::npos) << r.err;
        std::vector<std::string> minus_one;
        minus_one_as_numbers(r.model, "", minus_one);
        for (const std::string &at : minus_one) ADD_FAILURE() << "AS Number -1 at " << at;
    }
    ::unsetenv("PELLARIN_REFUSED_ATTRS");
}

INSTANTIATE_TEST_SUITE_P(InterfaceSettingsE2E, NoNodeModelRefusesAWrite,
                         ::testing::Values(CorpusSlice{"project", 0, 1}, CorpusSlice{"samples", 0, 1},
                                           CorpusSlice{"fixtures", 0, 1}, CorpusSlice{"realworld", 0, 4},
                                           CorpusSlice{"realworld", 1, 4}, CorpusSlice{"realworld", 2, 4},
                                           CorpusSlice{"realworld", 3, 4}),
                         [](const ::testing::TestParamInfo<CorpusSlice> &info) {
                             const CorpusSlice &c = info.param;
                             return std::string(c.part) + (c.slices > 1 ? "_" + std::to_string(c.slice) : std::string());
                         });
