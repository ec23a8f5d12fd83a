/* End to end for JunOS statement forms, in braces and in the set form (junos-forms/): the values
 * of IS-IS interface statements (a level disabled, CSNP and LSP intervals, mesh groups, a
 * level's hello password) and of the IS-IS process (LSP lifetime, a level's key), BGP prefix
 * limits of a group and a neighbour (with and without a teardown) and the communities a JunOS
 * peer sends, the IP MTU a unit takes from its interface's media MTU, a group whose wildcard
 * holds bracket expressions, an interface range and a static route's qualified next hop reach
 * the saved project; what the model has no place for is reported with its line; and (a line
 * counts as read only where a value from it is stored) no line of these
 * files is left unaccounted. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

fs::path forms_dir() { return test_support::source_dir() / "tests" / "e2e" / "junos-forms"; }

const ImportRun &forms_import() {
    static const ImportRun run =
        import_run(PELLARIN_E2E_BIN, "junos-forms", "--juniper " + quoted((forms_dir() / "juniper").string()));
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(forms_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

const json *row_named(const json &rows, const std::string &name, const char *column = "Name") {
    for (const json &r : rows)
        if (r.value(column, "") == name) return &r;
    return nullptr;
}

/* The row of `name` in a table of interface rows: a physical interface's, or a unit's among its
 * interface's subinterface rows ("ge-0/0/0.10"). */
const json *interface_row(const json &table, const std::string &name) {
    if (const json *row = row_named(table, name)) return row;
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return nullptr;
    const json *parent = row_named(table, name.substr(0, dot));
    return parent != nullptr && parent->contains("Subinterface Information")
               ? row_named((*parent)["Subinterface Information"], name)
               : nullptr;
}

/* The value at a path of a row ("Timers[0].CSNP Interval[0].Level-2"), as text ("" when absent). */
std::string value_at(const json &row, const std::string &path) {
    const json *at = &row;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        std::size_t index = 0;
        const std::size_t open = part.find('[');
        if (open != std::string::npos) {
            index = std::stoul(part.substr(open + 1));
            part.resize(open);
        }
        if (!at->is_object() || !at->contains(part)) return "";
        at = &(*at)[part];
        if (open != std::string::npos) {
            if (!at->is_array() || at->size() <= index) return "";
            at = &(*at)[index];
        }
    }
    return at->is_string() ? at->get<std::string>() : at->dump();
}

/* The BGP neighbour row of `address`. */
const json *bgp_neighbour(const json &attrs, const std::string &address) {
    if (!attrs.contains("BGP Parameters") || !attrs["BGP Parameters"][0].contains("Neighbors")) return nullptr;
    return row_named(attrs["BGP Parameters"][0]["Neighbors"], address, "IP Address");
}

} // namespace

TEST(JunosFormsE2E, ImportRunsCleanly) {
    const ImportRun &r = forms_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes"));
    EXPECT_EQ(r.model["nodes"].size(), 2u) << "one node per configuration";
}

/* An IS-IS interface's JunOS statements, braces and set form: the circuit type a disabled level
 * leaves, the CSNP and LSP intervals, the mesh group (or blocked), a level's metric and hello
 * password. */
TEST(JunosFormsE2E, IsisInterfaceStatementsReachTheirColumns) {
    const struct {
        const char *node, *intf, *path, *expected;
    } cases[] = {
        {"jf-isis", "ge-0/0/0.10", "Circuit Type", "Level-2-only"},
        {"jf-isis", "ge-0/0/0.10", "Timers[0].CSNP Interval[0].Level-1", "20.0"},
        {"jf-isis", "ge-0/0/0.10", "Timers[0].CSNP Interval[0].Level-2", "20.0"},
        {"jf-isis", "ge-0/0/0.10", "Timers[0].LSP Interval", "50.0"},
        {"jf-isis", "ge-0/0/0.10", "Mesh Group", "7"},
        {"jf-isis", "ge-0/0/0.10", "Metrics[0].Level-2", "30"},
        {"jf-isis", "ge-0/0/0.10", "Authentication[0].Level-2 Password", "$9$jf.isis.hello"},
        {"jf-isis", "ge-0/0/1", "Circuit Type", "Level-1-only"}, /* unit 0 is its interface's row */
        {"jf-isis", "ge-0/0/2", "Circuit Type", "Level-1-2"},
        {"jf-isis", "ge-0/0/2", "Mesh Group", "Blocked"},
        {"jf-set", "ge-0/0/2", "Circuit Type", "Level-2-only"},
        {"jf-set", "ge-0/0/2", "Timers[0].CSNP Interval[0].Level-2", "15.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.intf + " " + c.path);
        const json &attrs = attrs_of(c.node);
        ASSERT_TRUE(attrs.contains("IS-IS Parameters"));
        const json *row = interface_row(attrs["IS-IS Parameters"][0]["Interface Information"], c.intf);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(value_at(*row, c.path), c.expected);
    }
    /* the unit with neither level left runs no IS-IS */
    const json *none = interface_row(attrs_of("jf-isis")["IS-IS Parameters"][0]["Interface Information"], "ge-0/0/0.20");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(value_at(*none, "Status"), "");
    EXPECT_EQ(value_at(*none, "Circuit Type"), "");
}

/* The process: "lsp-lifetime" sets both levels' Max Lifetime; a level's authentication key is
 * that level's area or domain password and its LSP password. */
TEST(JunosFormsE2E, IsisProcessLifetimeAndKeys) {
    const struct {
        const char *node, *path, *expected;
    } cases[] = {
        {"jf-isis", "LS PDU Parameters[0].Max Lifetime[0].Level-1", "3600"},
        {"jf-isis", "LS PDU Parameters[0].Max Lifetime[0].Level-2", "3600"},
        {"jf-isis", "Authentication[0].Domain Password", "$9$jf.isis.domain"},
        {"jf-isis", "LS PDU Parameters[0].Authentication[0].Level-2 Password", "$9$jf.isis.domain"},
        {"jf-isis", "LS PDU Parameters[0].Authentication[0].Level-1 Password", ""},
        {"jf-set", "LS PDU Parameters[0].Max Lifetime[0].Level-2", "7200"},
        {"jf-set", "Authentication[0].Area Password", "$9$jf.set.area"},
        {"jf-set", "LS PDU Parameters[0].Authentication[0].Level-1 Password", "$9$jf.set.area"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.path);
        const json &attrs = attrs_of(c.node);
        ASSERT_TRUE(attrs.contains("IS-IS Parameters"));
        EXPECT_EQ(value_at(attrs["IS-IS Parameters"][0]["Processes"][0]["Process Parameters"][0], c.path), c.expected);
    }
    /* keys never reach the messages or the terminal */
    EXPECT_EQ(forms_import().err.find("jf.isis"), std::string::npos);
    EXPECT_EQ(forms_import().out.find("jf.isis"), std::string::npos);
}

/* "prefix-limit maximum N" of a group's family and of a neighbour's: the limit, with "teardown
 * P" its threshold and without one a limit that only warns (the statements in either order);
 * every JunOS peer sends communities. */
TEST(JunosFormsE2E, BgpPrefixLimitsAndCommunities) {
    const struct {
        const char *node, *peer, *maximum, *threshold, *warning_only;
    } cases[] = {
        {"jf-isis", "10.71.255.2", "2000.0", "80", "Disabled"}, /* the group's, with a teardown */
        {"jf-isis", "10.71.0.2", "500.0", "", "Enabled"},       /* the neighbour's own, no teardown */
        {"jf-set", "10.71.0.1", "300.0", "75", "Disabled"},     /* teardown written before the maximum */
        {"jf-set", "10.73.0.2", "100.0", "", "Enabled"},        /* a routing instance's group */
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.peer);
        const json *row = bgp_neighbour(attrs_of(c.node), c.peer);
        ASSERT_NE(row, nullptr);
        const json &props = (*row)["Neighbor Properties"][0];
        EXPECT_EQ(value_at(props, "Send-Community"), "Both") << "a JunOS peer sends communities unless a policy strips them";
        const json &af = props["Address Family Parameters"][0]["Address Family Properties"][0];
        EXPECT_EQ(value_at(af, "Maximum Prefix[0].Maximum"), c.maximum);
        EXPECT_EQ(value_at(af, "Maximum Prefix[0].Threshold"), c.threshold);
        EXPECT_EQ(value_at(af, "Maximum Prefix[0].Warning Only"), c.warning_only);
        EXPECT_EQ(value_at(af, "Send-Community"), "Both");
    }
}

/* A unit's IP MTU is what JunOS derives from its interface's media MTU (less 14 bytes of
 * Ethernet header, 4 more per VLAN tag) unless "family inet mtu" gives its own; a group's
 * wildcard with bracket expressions, quoted, applies to the names it matches; an interface
 * range's statements apply to its members. */
TEST(JunosFormsE2E, MtusFollowTheMediaMtu) {
    const struct {
        const char *node, *intf, *mtu, *ip_mtu;
    } cases[] = {
        {"jf-isis", "ge-0/0/0.10", "", "8982"},  /* 9000 - 18: one tag */
        {"jf-isis", "ge-0/0/0.20", "", "1500"},  /* its own "family inet mtu" */
        {"jf-isis", "ge-0/0/1", "9192", "9178"}, /* the range's MTU, unit 0 untagged */
        {"jf-isis", "ge-0/0/2", "9192", "9178"}, /* the range's other member */
        {"jf-set", "xe-0/0/0", "9300", "9000"},  /* the group's "<[xe][et]-*>" and its unit's own */
        {"jf-set", "et-0/0/1", "9300", "9000"},  {"jf-set", "ge-0/0/2", "1600", "1586"}, /* no group match: its own media MTU */
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.intf);
        const json *row = interface_row(attrs_of(c.node)["IP Routing Parameters"][0]["Interface Information"], c.intf);
        ASSERT_NE(row, nullptr);
        if (*c.mtu) {
            EXPECT_EQ(value_at(*row, "MTU"), c.mtu);
        }
        EXPECT_EQ(value_at(*row, "Protocol MTUs[0].Protocol"), "IP");
        EXPECT_EQ(value_at(*row, "Protocol MTUs[0].MTU"), c.ip_mtu);
    }
    const json *member = interface_row(attrs_of("jf-isis")["IP Routing Parameters"][0]["Interface Information"], "ge-0/0/1");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(value_at(*member, "Description"), "core ports");
}

/* "qualified-next-hop A preference P": that next hop's route keeps its own preference when the
 * route's "preference" is given after it. */
TEST(JunosFormsE2E, QualifiedNextHopKeepsItsPreference) {
    const json &routes = attrs_of("jf-set")["IP Routing Parameters"][0]["Static Routing Table"];
    std::vector<std::string> got;
    for (const json &r : routes)
        if (value_at(r, "Destination Address") == "10.72.128.0")
            got.push_back(value_at(r, "Next Hop") + " " + value_at(r, "Administrative Weight"));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"10.72.0.2 20", "10.72.1.2 7"}));
}

/* A routing instance's OSPF interface takes its metric as the main instance's does. */
TEST(JunosFormsE2E, RoutingInstanceOspfInterface) {
    const json *row = row_named(attrs_of("jf-set")["OSPF Parameters"][0]["Interface Information"], "ge-0/0/3");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(value_at(*row, "Status"), "Enabled");
    EXPECT_EQ(value_at(*row, "Cost"), "50");
}

/* What the model has no place for is named with its file and line, never with a key. */
TEST(JunosFormsE2E, StatementsWithoutAPlaceAreReported) {
    const std::string &err = forms_import().err;
    for (const char *expected : {
             "line 94: protocols bgp log-updown: not read: the model has no place for it",
             "line 86: protocols isis interface ge-0/0/2.0 bfd-liveness-detection: not read: the model has no place for it",
             "line 29: protocols bgp group ebgp bfd-liveness-detection: not read: the model has no place for it",
         })
        EXPECT_NE(err.find(expected), std::string::npos) << expected << "\n" << err;
}

/* Every line of these files is read (a value of it stored), reported or carries nothing. */
TEST(JunosFormsE2E, EveryLineAccounted) {
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "junos-forms-strict",
                                   "--juniper " + quoted((forms_dir() / "juniper").string()) + " --list-unaccounted");
    ASSERT_TRUE(test_support::ran_cleanly(r));
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("unaccounted line: ", 0) == 0) ADD_FAILURE() << line;
}
