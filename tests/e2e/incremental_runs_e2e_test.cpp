/* Incremental runs compared with the full import they start from, with the built `pellarin`
 * command. Each network (an example, or a small one written here) is imported; then each run
 * starts again from that project: a merge of the network's folder, a reimport of every device
 * node named on the command line, a reimport of modified devices after every stored copy was saved again, and a
 * configlet run on one device of the Cisco plugin. Every device node of the full import must come
 * out of each run with every value it had (its "Import Information" files by kind and name; a
 * configlet run adds a row of its own), no value may appear that the full import did not give,
 * and every link must stay. Beside the table: edited stored copies of the devices whose
 * configuration the Cisco or Juniper plugin reads under another vendor's name are reimported,
 * and without stored copies a reimport reads the files the import read, or says which is gone. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/project_file.h"
#include "support/shell_text.h"
#include "support/switch_listings.h"
#include "support/work_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::quoted;
using test_support::read_file;

namespace {

/* Whether a run's output tells of anything skipped: a file, a statement, a device. The counts
 * line that ends every import says "0 files skipped" when none was. */
bool mentions_a_skip(std::string out) {
    for (std::size_t at; (at = out.find("; 0 files skipped")) != std::string::npos;) out.erase(at, 17);
    return out.find("skipped") != std::string::npos;
}

fs::path examples_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    return (env && *env ? fs::path(env) : fs::path(PELLARIN_INCREMENTAL_E2E_SOURCE_DIR)) / "examples";
}

/* `pellarin ARGS` in `dir` (test_support::command_run). */
std::string pellarin(const fs::path &dir, const std::string &args) {
    return test_support::command_run(PELLARIN_E2E_BIN, dir, args);
}

/* A folder of the test's own, removed afterwards. */
class Work : public test_support::WorkFolder {
public:
    explicit Work(const std::string &tag) : WorkFolder("pellarin-incremental-", tag) {}
};

/* Every value under `v` as "path = value", the paths of rows by their positions. */
void flatten(const json &v, const std::string &at, std::map<std::string, std::string> &out) {
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) flatten(v[i], at + "[" + std::to_string(i) + "]", out);
    } else if (v.is_object()) {
        for (const auto &[key, cell] : v.items()) flatten(cell, at + "." + key, out);
    } else {
        out[at] = v.dump();
    }
}

/* The files of a node's "Import Information" row 0 as "kind: name" (without folder: a reimport
 * names the stored copies it read). */
std::multiset<std::string> import_files(const json &attrs) {
    std::multiset<std::string> out;
    if (!attrs.contains("Import Information") || !attrs["Import Information"].is_array()) return out;
    const json &info = attrs["Import Information"];
    if (info.empty() || !info[0].contains("Files")) return out;
    for (const json &f : info[0]["Files"])
        out.insert(f.value("Type", "") + ": " + fs::path(f.value("File", "")).filename().string());
    return out;
}

/* The rows of the tables whose order means nothing (a PVC mapping row per PVC of an interface) in
 * one order, below `v`. */
void unordered_tables_sort(json &v) {
    if (v.is_array()) {
        for (json &row : v) unordered_tables_sort(row);
        return;
    }
    if (!v.is_object()) return;
    for (auto &[key, cell] : v.items()) {
        unordered_tables_sort(cell);
        if ((key == "Frame Relay PVC Mapping" || key == "ATM PVC Mapping") && cell.is_array())
            std::sort(cell.begin(), cell.end(), [](const json &a, const json &b) { return a.dump() < b.dump(); });
    }
}

/* A device node as the comparison sees it: its model and attributes, the import rows aside. */
std::map<std::string, std::string> node_values(const json &node) {
    std::map<std::string, std::string> out;
    json attrs = node["attributes"];
    attrs.erase("Import Information");
    unordered_tables_sort(attrs);
    flatten(attrs, "", out);
    out["model"] = node.value("model", "");
    return out;
}

/* What differs between a node of the full import and the same node after a run, one line each. */
std::vector<std::string> node_changes(const json &full, const json *after) {
    std::vector<std::string> changes;
    if (!after) return {"the node is gone"};
    const auto before_values = node_values(full), after_values = node_values(*after);
    for (const auto &[path, value] : before_values) {
        const auto it = after_values.find(path);
        if (it == after_values.end()) changes.push_back("lost " + path + " = " + value);
        else if (it->second != value) changes.push_back("changed " + path + " = " + value + " -> " + it->second);
    }
    for (const auto &[path, value] : after_values)
        if (!before_values.count(path)) changes.push_back("added " + path + " = " + value);
    if (import_files(full["attributes"]) != import_files((*after)["attributes"])) {
        std::string text = "import files";
        for (const std::string &f : import_files(full["attributes"])) text += " [" + f + "]";
        text += " ->";
        for (const std::string &f : import_files((*after)["attributes"])) text += " [" + f + "]";
        changes.push_back(text);
    }
    return changes;
}

const json *node_named(const json &model, const std::string &name) {
    for (const json &n : model["nodes"])
        if (n.value("name", "") == name) return &n;
    return nullptr;
}

std::multiset<std::string> links(const json &model) {
    std::multiset<std::string> out;
    for (const json &l : model["links"]) out.insert(l.value("name", "") + " (" + l["attributes"].value("model", "") + ")");
    return out;
}

/* The run's stored copies and other files beside the project, for a run of its own. */
void project_copy(const fs::path &from, const fs::path &to) {
    fs::create_directories(to);
    for (const auto &entry : fs::directory_iterator(from))
        if (entry.is_directory() || entry.path().filename() == "p.json")
            fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
}

/* One network of the table. */
struct Network {
    const char *name;
    /* The files of a network written here (file -> text), in place of the example of `name`. */
    std::map<std::string, std::string> files;
    /* A device the configlet dialog offers (a router, switch or firewall the Cisco plugin read);
     * nullptr for a network without one. */
    const char *configlet_node;
};

/* A switch whose "show module" names its two routing modules and whose modules' "show version"
 * listings give their serial numbers, memory and OS version: the first module's values are the
 * switch's second system-information row. */
std::map<std::string, std::string> dual_module_switch() {
    auto version = [](const std::string &module, const std::string &serial) {
        return module +
               "#show version\n"
               "Cisco IOS Software, s72033_rp Software (s72033_rp-ADVIPSERVICESK9_WAN-M), Version 12.2(33)SXJ6, "
               "RELEASE SOFTWARE (fc3)\n" +
               module +
               " uptime is 3 weeks\n"
               "cisco WS-SUP720-3BXL (R7000) processor (revision 1.4) with 983008K/65536K bytes of memory.\n"
               "Processor board ID " +
               serial +
               "\n"
               "1917K bytes of non-volatile configuration memory.\n"
               "65536K bytes of Flash internal SIMM (Sector size 512K).\n";
    };
    return {{"cat65.cfg", test_support::kCat65Config},
            {"cat65-show.log", test_support::kCat65ModuleListing},
            {"msfc-a.cfg", "hostname msfc-a\ninterface Vlan10\n ip address 10.65.10.2 255.255.255.0\nend\n"},
            {"msfc-a.log", version("msfc-a", "SAL0951C3CA")},
            {"msfc-b.cfg", "hostname msfc-b\ninterface Vlan10\n ip address 10.65.10.3 255.255.255.0\nend\n"},
            {"msfc-b.log", version("msfc-b", "SAL0951C3CB")}};
}

void PrintTo(const Network &network, std::ostream *os) { *os << network.name; }

std::vector<Network> networks() {
    return {
        {"branch-wan", {}, "hq-core"},
        {"catos-campus", {}, "cat-dist"},
        {"checkpoint-perimeter", {}, "gw-perim"},
        {"fr-hub-spoke", {}, "fr-hub"},
        {"fr-junos", {}, nullptr},
        {"fw-site", {}, "asa-edge"},
        {"igp-site", {}, "vrrp-hub"},
        {"legacy-campus", {}, "novell-hq"},
        {"metro-ring", {}, "metro-a"},
        {"mgmt-site", {}, "mgmt-edge"},
        {"mpls-core", {}, "pe1"},
        {"multicast-campus", {}, "mc-rp"},
        {"nat-vpn", {}, "edge"},
        {"policy-edge", {}, "pe-border"},
        {"qos-edge", {}, "edge-qos"},
        {"screenos-fw", {}, nullptr},
        {"service-edge", {}, "ce-acme"},
        {"shared-lan", {}, "lan-sw"},
        {"switched-campus", {}, "dist-l3"},
        {"unnumbered-serials", {}, "r1"},
        {"voice-site", {}, "site-gw"},
        {"vpn-pe", {}, "pe-a"},
        {"dual-module-switch", dual_module_switch(), "cat65"},
    };
}

class IncrementalRunsE2E : public ::testing::TestWithParam<Network> {};

std::string network_name(const ::testing::TestParamInfo<Network> &info) {
    std::string name = info.param.name;
    for (char &c : name)
        if (c == '-') c = '_';
    return name;
}

} // namespace

TEST_P(IncrementalRunsE2E, EveryRunKeepsWhatTheFullImportGave) {
    const Network &network = GetParam();
    Work work(network.name);
    const fs::path net = work.path() / "net";
    if (network.files.empty()) {
        fs::copy(examples_dir() / network.name, net, fs::copy_options::recursive);
    } else {
        fs::create_directories(net);
        for (const auto &[file, text] : network.files) std::ofstream(net / file, std::ios::binary) << text;
    }
    const fs::path full_dir = work.path() / "full";
    fs::create_directories(full_dir);
    const std::string import = "import --both ../net --subfolders --project p.json";
    pellarin(full_dir, import);
    const json full = test_support::project_json_file(full_dir / "p.json");
    ASSERT_TRUE(full.contains("nodes")) << network.name;

    struct Run {
        const char *name;
        void (*prepare)(const fs::path &dir, const json &model);
        std::string args;
    };
    // Every device node is named for the reimport of selected devices.
    std::string every_device;
    for (const json &node : full["nodes"])
        if (node["attributes"].contains("Import Information")) every_device += " --node " + quoted(node.value("name", ""));
    const std::vector<Run> runs = {
        {"merge", nullptr, import + " --mode merge"},
        {"selected", nullptr, import + " --mode selected" + every_device},
        {"modified",
         [](const fs::path &dir, const json &) {
             // Every stored copy saved again: each device counts as modified.
             for (const auto &entry : fs::directory_iterator(dir / "dci_backup_configs"))
                 fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) + std::chrono::hours(1));
         },
         import + " --mode modified"},
    };
    std::vector<Run> all = runs;
    if (network.configlet_node) {
        // A configlet line that changes nothing: the device is read again with it.
        all.push_back({"configlet",
                       [](const fs::path &dir, const json &) {
                           std::ofstream(dir / "cgt.txt") << "set area_cmd \"!\"\nclick button_save\nok\n";
                       },
                       std::string("configlet --project p.json --node ") + network.configlet_node + " --script cgt.txt"});
    }
    for (const Run &run : all) {
        SCOPED_TRACE(std::string(network.name) + ", " + run.name);
        const fs::path dir = work.path() / run.name;
        project_copy(full_dir, dir);
        if (run.prepare) run.prepare(dir, full);
        const std::string out = pellarin(dir, run.args);
        EXPECT_FALSE(mentions_a_skip(out)) << out;
        /* "!" is a comment of the IOS-style and JunOS files; a Check Point database has no such
         * line, so there the configlet's one line is reported and the run says so. */
        if (std::string(run.name) == "configlet") {
            EXPECT_NE(out.find(std::string(network.name) == "checkpoint-perimeter"
                                   ? "The configlet file is not applied to the device: none of its statements was read."
                                   : "The configlet file is applied to the device."),
                      std::string::npos)
                << out;
        }
        const json after = test_support::project_json_file(dir / "p.json");
        ASSERT_TRUE(after.contains("nodes"));
        for (const json &node : full["nodes"]) {
            const std::string name = node.value("name", "");
            if (!node["attributes"].contains("Import Information")) continue; /* not a device of the files */
            const json *again = node_named(after, name);
            std::vector<std::string> changes = node_changes(node, again);
            // A configlet run records the configlet in a row of its own, after row 0.
            if (std::string(run.name) == "configlet")
                std::erase_if(changes, [](const std::string &c) { return c.rfind("added .Import Information", 0) == 0; });
            std::string text;
            for (const std::string &c : changes) text += "\n  " + c;
            EXPECT_TRUE(changes.empty()) << name << ":" << text;
            if (std::string(run.name) == "modified" && again) {
                // Each device was read again: its configuration row has the copy's new date.
                auto stamp = [](const json &n) {
                    for (const json &f : n["attributes"]["Import Information"][0]["Files"])
                        if (f.value("Type", "") == "Configuration") return f.value("Timestamp", "");
                    return std::string();
                };
                EXPECT_NE(stamp(node), stamp(*again)) << name << " was not reimported";
            }
        }
        EXPECT_EQ(links(after), links(full));
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, IncrementalRunsE2E, ::testing::ValuesIn(networks()), network_name);

// Devices the Cisco or Juniper plugin reads although their configuration names another vendor
// (a firewall module, a Check Point database, a service router): an edit of the stored copy
// reaches the node in a reimport of modified devices, with no file skipped. The edit leaves a
// time with part of a second, as an editor does, while the node records whole seconds: a second
// reimport of modified devices finds nothing changed and reads nothing.
TEST(IncrementalRunsE2E, EditedStoredCopiesOfEveryPluginsDevicesAreReimported) {
    struct Case {
        const char *example, *node, *copy, *before, *after;
    } cases[] = {
        {"fw-site", "fwsm-core", "fwsm-core.cfg", "switch module management", "module management, edited"},
        {"checkpoint-perimeter", "gw-perim", "perimeter-objects.C", "172.16.5.1", "172.16.5.9"},
        {"service-edge", "pe1", "pe1.cfg", "customer access", "customer access, edited"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.example);
        Work work(std::string("edit-") + c.example);
        fs::copy(examples_dir() / c.example, work.path() / "net", fs::copy_options::recursive);
        const std::string import = "import --both net --subfolders --project p.json";
        pellarin(work.path(), import);
        const fs::path copy = work.path() / "dci_backup_configs" / c.copy;
        std::string text = read_file(copy);
        ASSERT_NE(text.find(c.before), std::string::npos);
        text.replace(text.find(c.before), std::string(c.before).size(), c.after);
        std::ofstream(copy, std::ios::binary) << text;
        const auto edited = std::chrono::floor<std::chrono::seconds>(fs::last_write_time(copy)) + std::chrono::hours(1) +
                            std::chrono::milliseconds(618);
        fs::last_write_time(copy, edited);
        const std::string out = pellarin(work.path(), import + " --mode modified");
        EXPECT_FALSE(mentions_a_skip(out)) << out;
        EXPECT_NE(out.find("Devices read again: " + std::string(c.node)), std::string::npos) << out;
        const std::string again = pellarin(work.path(), import + " --mode modified");
        EXPECT_NE(again.find("Devices read again: none"), std::string::npos) << again;
        const json model = test_support::project_json_file(work.path() / "p.json");
        const json *node = node_named(model, c.node);
        ASSERT_NE(node, nullptr);
        const std::string values = (*node)["attributes"].dump();
        EXPECT_NE(values.find('"' + std::string(c.after) + '"'), std::string::npos) << values;
        EXPECT_EQ(values.find('"' + std::string(c.before) + '"'), std::string::npos) << values;
    }
}

// Without stored copies the import records the files it read by their full paths, listings
// included: a reimport of modified devices reads an edited configuration from its folder (with
// its listings), and names a configuration that is gone as a skipped file and leaves its node.
TEST(IncrementalRunsE2E, WithoutStoredCopiesAReimportReadsTheFilesTheImportRead) {
    Work work("no-copies");
    const fs::path net = work.path() / "net";
    fs::copy(examples_dir() / "branch-wan", net, fs::copy_options::recursive);
    const std::string import = "import --both net --subfolders --option backup_imported_files=off --project p.json";
    pellarin(work.path(), import);
    EXPECT_FALSE(fs::exists(work.path() / "dci_backup_configs"));
    const json full = test_support::project_json_file(work.path() / "p.json");
    const json *core = node_named(full, "hq-core");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(import_files((*core)["attributes"]),
              (std::multiset<std::string>{"Configuration: hq-core.cfg", "Forwarding Table: hq-core-status.log",
                                          "Show Listings: hq-core-status.log"}));
    for (const json &f : (*core)["attributes"]["Import Information"][0]["Files"])
        if (f.value("Type", "") != "Forwarding Table") {
            EXPECT_TRUE(fs::path(f.value("File", "")).is_absolute()) << f.dump();
        }

    // Run from another folder, as a later session may be.
    const fs::path elsewhere = work.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path cfg = net / "cisco" / "hq-core.cfg";
    std::string text = read_file(cfg);
    ASSERT_NE(text.find("description HQ server LAN"), std::string::npos);
    text.replace(text.find("description HQ server LAN"), 25, "description HQ server LAN, edited");
    std::ofstream(cfg, std::ios::binary) << text;
    fs::last_write_time(cfg, fs::last_write_time(cfg) + std::chrono::hours(1));
    std::string out = pellarin(elsewhere, "import --mode modified --project ../p.json");
    EXPECT_FALSE(mentions_a_skip(out)) << out;
    json model = test_support::project_json_file(work.path() / "p.json");
    core = node_named(model, "hq-core");
    ASSERT_NE(core, nullptr);
    EXPECT_NE((*core)["attributes"].dump().find("HQ server LAN, edited"), std::string::npos);
    std::vector<std::string> changes = node_changes(*node_named(full, "hq-core"), core);
    std::erase_if(changes, [](const std::string &c) { return c.find("HQ server LAN") != std::string::npos; });
    EXPECT_TRUE(changes.empty()) << changes.front();

    fs::remove(net / "cisco" / "branch1.cfg");
    fs::last_write_time(cfg, fs::last_write_time(cfg) + std::chrono::hours(1));
    out = pellarin(elsewhere, "import --mode modified --project ../p.json");
    EXPECT_NE(out.find("1 file skipped"), std::string::npos) << out;
    EXPECT_NE(out.find((net / "cisco" / "branch1.cfg").string() + ": File skipped because either the file does not exist"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("The configuration file of node (branch1) is not reimported"), std::string::npos) << out;
    model = test_support::project_json_file(work.path() / "p.json");
    ASSERT_NE(node_named(model, "branch1"), nullptr);
    EXPECT_TRUE(node_changes(*node_named(full, "branch1"), node_named(model, "branch1")).empty());
}
