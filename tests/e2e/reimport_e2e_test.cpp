/* End to end for imports into an existing project: `pellarin import --mode merge` and `--mode
 * modified` over a project that an earlier import saved. The reimported routers get their frame
 * relay PVC mapping rows back once, the routers not read again keep theirs, no second link joins
 * ports a PVC already joins, and the port groups of an inferred switch are not added again. Also
 * the VLAN fix-ups of links that end on a named port (a VLAN interface) in a layer-3-only import. */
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
#include <set>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/project_file.h"
#include "support/shell_text.h"
#include "support/work_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::node_named;
using test_support::quoted;

namespace {

fs::path source_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    return env && *env ? fs::path(env) : fs::path(PELLARIN_REIMPORT_E2E_SOURCE_DIR);
}

/* A folder for one test: the configuration folders it writes and the project its runs share. */
class Work : public test_support::WorkFolder {
public:
    explicit Work(const std::string &tag) : WorkFolder("pellarin-reimport-", tag) {}

    /* `pellarin import --both DIR --subfolders OPTIONS --project p.json` in the folder; fails the
     * test on a bad exit status or a sanitizer report, and returns the saved project. */
    json import(const fs::path &dir, const std::string &options = "") {
        test_support::command_run(PELLARIN_E2E_BIN, path(),
                                  "import --both " + quoted(dir.string()) + " --subfolders " + options + " --project p.json");
        return test_support::project_json_file(path() / "p.json");
    }

    /* A folder of configuration files below the work folder. */
    fs::path configs(const std::string &name, const std::map<std::string, std::string> &files) {
        const fs::path dir = path() / name;
        fs::create_directories(dir);
        for (const auto &[file, text] : files) std::ofstream(dir / file) << text;
        return dir;
    }
};

/* "IP Address" of each "Frame Relay PVC Mapping" row of the subinterface `sub` of `intf`, as
 * "address" or "address broadcast", in address order (a reimport may write them in another order). */
std::vector<std::string> fr_rows(const json &model, const std::string &host, const std::string &intf, const std::string &sub) {
    std::vector<std::string> out;
    const json *node = node_named(model, host);
    if (!node) return {"no node " + host};
    for (const json &row : (*node)["attributes"]["IP Routing Parameters"][0]["Interface Information"]) {
        if (row.value("Name", "") != intf || !row.contains("Subinterface Information") ||
            !row["Subinterface Information"].is_array())
            continue;
        for (const json &s : row["Subinterface Information"]) {
            if (s.value("Name", "") != sub) continue;
            const json l2 = s.value("Layer 2 Mappings", json());
            if (!l2.is_array() || l2.empty() || !l2[0].contains("Frame Relay PVC Mapping")) continue;
            for (const json &m : l2[0]["Frame Relay PVC Mapping"])
                out.push_back(m.value("IP Address", "") + (m.value("Broadcast", "") == "Enabled" ? " broadcast" : ""));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

/* The links of a saved project as "a/port <-> b/port (model)". */
std::multiset<std::string> links_with_models(const json &model) {
    std::multiset<std::string> out;
    for (const json &link : model["links"]) {
        std::string ends[2];
        for (int e = 0; e < 2; ++e) ends[e] = link["ends"][e].value("name", "") + "/" + link["ends"][e].value("port", "");
        if (ends[1] < ends[0]) std::swap(ends[0], ends[1]);
        out.insert(ends[0] + " <-> " + ends[1] + " (" + link["attributes"].value("model", "") + ")");
    }
    return out;
}

/* The mapping rows of the three routers of the frame-relay example, as a full import writes them. */
void expect_fr_rows(const json &model) {
    EXPECT_EQ(fr_rows(model, "fr-hub", "Serial0/0", "Serial0/0.1"),
              (std::vector<std::string>{"10.20.0.2 broadcast", "10.20.0.3"}));
    EXPECT_EQ(fr_rows(model, "fr-spoke1", "Serial0/0", "Serial0/0.1"), (std::vector<std::string>{"10.20.0.1", "10.20.0.3"}));
    EXPECT_EQ(fr_rows(model, "fr-spoke2", "Serial0/0", "Serial0/0.1"), (std::vector<std::string>{"10.20.0.1", "10.20.0.2"}));
}

/* What the PVCs of a saved project hold, one line each: every PVC link's model, contract
 * parameters and interface aliases, and every frame-relay or ATM mapping row of every interface
 * and subinterface (node, interface, PVC name, address, broadcast). */
std::multiset<std::string> pvc_state(const json &model) {
    static const json none = json::array();
    /* The table under `key`, or an empty one when the value is no table (an unset cell). */
    auto table = [](const json &row, const char *key) -> const json & {
        return row.is_object() && row.contains(key) && row[key].is_array() ? row[key] : none;
    };
    std::multiset<std::string> out;
    for (const json &link : model["links"]) {
        const json &a = link["attributes"];
        const std::string kind = a.value("model", "");
        if (kind != "fr_pvc" && kind != "atm_spvx" && kind != "atm_fr_pvc") continue;
        out.insert(link.value("name", "") + " (" + kind + ") " + table(a, "Contract Parameters").dump() + " " +
                   table(a, "Traffic Contract").dump() + " source " + a.value("Source Node Interface Aliases", "") +
                   " destination " + a.value("Destination Node Interface Aliases", ""));
    }
    auto rows = [&](const std::string &where, const json &row) {
        const json &l2 = table(row, "Layer 2 Mappings");
        if (l2.empty()) return;
        for (const char *name : {"Frame Relay PVC Mapping", "ATM PVC Mapping"})
            for (const json &m : table(l2[0], name))
                out.insert(where + " " + m.value("Frame Relay PVC Name", m.value("ATM PVC Name", "")) + " -> " +
                           m.value("IP Address", "") + (m.value("Broadcast", "") == "Enabled" ? " broadcast" : ""));
    };
    for (const json &node : model["nodes"]) {
        const json &ip = table(node["attributes"], "IP Routing Parameters");
        if (ip.empty()) continue;
        for (const json &row : table(ip[0], "Interface Information")) {
            rows(node.value("name", "") + "/" + row.value("Name", ""), row);
            for (const json &sub : table(row, "Subinterface Information"))
                rows(node.value("name", "") + "/" + sub.value("Name", ""), sub);
        }
    }
    return out;
}

/* A copy of an example's folder below the work folder. */
fs::path example_copy(Work &work, const std::string &example, const std::string &folder) {
    const fs::path dir = work.configs(example, {});
    for (const auto &entry : fs::directory_iterator(source_dir() / "examples" / example / folder))
        fs::copy(entry.path(), dir / entry.path().filename(), fs::copy_options::recursive);
    return dir;
}

} // namespace

// The frame-relay example imported, then imported again into the same project: by a merge (twice),
// a reimport of every device selected by name and a reimport of the modified files. Every reimported
// router lists its PVC mapping rows again, once each, and the links stay those of the first import.
TEST(ReimportE2E, FrameRelayMappingRowsSurviveMergeAndModifiedRuns) {
    Work work("fr");
    const fs::path dir = work.configs("fr", {});
    for (const auto &entry : fs::directory_iterator(source_dir() / "examples" / "fr-hub-spoke" / "cisco"))
        fs::copy_file(entry.path(), dir / entry.path().filename());
    const json full = work.import(dir);
    {
        SCOPED_TRACE("full");
        expect_fr_rows(full);
    }
    const std::multiset<std::string> links = links_with_models(full);
    ASSERT_EQ(links.count("fr-hub/Serial0/0.1 <-> fr-spoke1/Serial0/0.1 (fr_pvc)"), 1u);
    for (const char *mode : {"merge", "merge", "selected --node fr-hub --node fr-spoke1 --node fr-spoke2"}) {
        SCOPED_TRACE(mode);
        const json merged = work.import(dir, std::string("--mode ") + mode);
        expect_fr_rows(merged);
        EXPECT_EQ(links_with_models(merged), links);
    }
    // Newer files: the modified-files reimport reads them all again.
    for (const auto &entry : fs::directory_iterator(dir))
        fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) + std::chrono::hours(1));
    {
        SCOPED_TRACE("modified");
        const json modified = work.import(dir, "--mode modified");
        expect_fr_rows(modified);
        EXPECT_EQ(links_with_models(modified), links);
    }
}

// Only the hub merged again: its rows come back from its file, the spokes keep theirs (under the
// PVCs made again), and no link is added beside the spoke-to-spoke PVC. A hub whose new file no
// longer maps fr-spoke2 loses that row and that PVC; fr-spoke2 loses its row for it too.
TEST(ReimportE2E, HubAloneMergedKeepsTheSpokesAndAddsNoLink) {
    // With fully meshed PVCs the run makes the PVCs and writes both ends at once; without, link
    // inference makes them from the hub's maps (the spokes map no address, so their rows read
    // "Any") and the pass over the whole model writes their rows.
    for (const std::string mesh : {"--option create_pvc=on", "--option create_pvc=off"}) {
        SCOPED_TRACE(mesh);
        Work work("hub");
        const fs::path example = source_dir() / "examples" / "fr-hub-spoke" / "cisco";
        const json full = work.import(example, mesh);
        const std::multiset<std::string> links = links_with_models(full);
        auto spoke = [](const json &model, const char *host) { return fr_rows(model, host, "Serial0/0", "Serial0/0.1"); };
        ASSERT_EQ(fr_rows(full, "fr-hub", "Serial0/0", "Serial0/0.1"),
                  (std::vector<std::string>{"10.20.0.2 broadcast", "10.20.0.3"}));

        std::ifstream in(example / "fr-hub.cfg");
        const std::string hub((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const json merged = work.import(work.configs("hub", {{"fr-hub.cfg", hub}}), "--mode merge " + mesh);
        EXPECT_EQ(fr_rows(merged, "fr-hub", "Serial0/0", "Serial0/0.1"),
                  (std::vector<std::string>{"10.20.0.2 broadcast", "10.20.0.3"}));
        for (const char *host : {"fr-spoke1", "fr-spoke2"}) EXPECT_EQ(spoke(merged, host), spoke(full, host)) << host;
        EXPECT_EQ(links_with_models(merged), links);

        // fr-spoke2's row for the PVC to the hub goes with that PVC.
        std::string dropped = hub;
        const std::string map = " frame-relay map ip 10.20.0.3 103\n";
        ASSERT_NE(dropped.find(map), std::string::npos);
        dropped.erase(dropped.find(map), map.size());
        const json again = work.import(work.configs("hub2", {{"fr-hub.cfg", dropped}}), "--mode merge " + mesh);
        EXPECT_EQ(fr_rows(again, "fr-hub", "Serial0/0", "Serial0/0.1"), (std::vector<std::string>{"10.20.0.2 broadcast"}));
        EXPECT_EQ(spoke(again, "fr-spoke1"), spoke(full, "fr-spoke1"));
        std::vector<std::string> spoke2 = spoke(full, "fr-spoke2");
        spoke2.erase(spoke2.begin()); // its hub row: "10.20.0.1" or "Any", first in address order
        EXPECT_EQ(spoke(again, "fr-spoke2"), spoke2);
        std::multiset<std::string> expected = links;
        expected.erase("fr-hub/Serial0/0.1 <-> fr-spoke2/Serial0/0.1 (fr_pvc)");
        EXPECT_EQ(links_with_models(again), expected);
    }
}

// Host names with dots ("fr.hub") name the nodes with dashes ("fr-hub") while the run knows the
// devices as "fr_hub": the PVCs of such routers get their mapping rows all the same, whether the
// run makes the PVCs itself or link inference makes them, in a full import and in a merge.
TEST(ReimportE2E, FrameRelayRowsOfDottedHostNames) {
    const fs::path example = source_dir() / "examples" / "fr-hub-spoke" / "cisco";
    std::map<std::string, std::string> files;
    for (const char *host : {"fr-hub", "fr-spoke1", "fr-spoke2"}) {
        std::ifstream in(example / (std::string(host) + ".cfg"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = std::string("hostname ") + host + "\n";
        ASSERT_NE(text.find(name), std::string::npos) << host;
        std::string dotted = host;
        dotted[2] = '.';
        text.replace(text.find(name), name.size(), "hostname " + dotted + "\n");
        files[std::string(host) + ".cfg"] = text;
    }
    auto rows = [](const json &model) {
        std::vector<std::vector<std::string>> out;
        for (const char *host : {"fr-hub", "fr-spoke1", "fr-spoke2"})
            out.push_back(fr_rows(model, host, "Serial0/0", "Serial0/0.1"));
        return out;
    };
    for (const std::string mesh : {"--option create_pvc=on", "--option create_pvc=off"}) {
        SCOPED_TRACE(mesh);
        Work plain("plain");
        const auto expected = rows(plain.import(example, mesh));
        ASSERT_EQ(expected[0], (std::vector<std::string>{"10.20.0.2 broadcast", "10.20.0.3"}));
        Work work("dotted");
        const fs::path dir = work.configs("fr", files);
        EXPECT_EQ(rows(work.import(dir, mesh)), expected);
        EXPECT_EQ(rows(work.import(dir, "--mode merge " + mesh)), expected) << "merged";
    }
}

// The switched example merged twice over its own project: the inferred switch that faces the
// router's port channel keeps one port group per channel, and its member ports still name it.
TEST(ReimportE2E, PortGroupsAreNotAddedAgainByMerges) {
    Work work("campus");
    const fs::path dir = source_dir() / "examples" / "switched-campus";
    auto groups = [](const json &model) {
        std::vector<std::string> names;
        for (const json &n : model["nodes"])
            if (n["attributes"].contains("Switch Port Group Configuration") && n.value("name", "").find('/') != std::string::npos)
                for (const json &g : n["attributes"]["Switch Port Group Configuration"])
                    names.push_back(n.value("name", "") + " " + g.value("Name", ""));
        return names;
    };
    auto members = [](const json &model) {
        std::multiset<std::string> named;
        for (const json &n : model["nodes"])
            if (n["attributes"].contains("Switch Port Configuration"))
                for (const json &p : n["attributes"]["Switch Port Configuration"])
                    if (p.contains("Port Grouping Parameters") && p["Port Grouping Parameters"].is_array() &&
                        !p["Port Grouping Parameters"].empty())
                        named.insert(p["Port Grouping Parameters"][0].value("Group Name", ""));
        return named;
    };
    const json full = work.import(dir);
    const std::vector<std::string> first = groups(full);
    ASSERT_FALSE(first.empty());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("merge " + std::to_string(run));
        const json merged = work.import(dir, "--mode merge");
        EXPECT_EQ(groups(merged), first);
        EXPECT_EQ(members(merged), members(full));
    }
}

// A layer-3 switch configured with VLAN interfaces only, imported with the layer-3-only option:
// the inferred switch of its VLAN 10 subnet reaches it through the port named Vlan10, and that
// port carries all of its VLAN interfaces on a trunk; the switch supports those VLANs.
TEST(ReimportE2E, Layer3OnlyImportFixesUpLinksToVlanInterfaces) {
    Work work("l3");
    const fs::path dir = work.configs("l3", {{"l3sw.cfg", "hostname l3sw\n"
                                                          "interface Vlan10\n"
                                                          " ip address 10.40.10.1 255.255.255.0\n"
                                                          "interface Vlan20\n"
                                                          " ip address 10.40.20.1 255.255.255.0\n"
                                                          "end\n"},
                                             {"r8.cfg", "hostname r8\n"
                                                        "interface GigabitEthernet0/0\n"
                                                        " ip address 10.40.10.8 255.255.255.0\n"
                                                        "end\n"},
                                             {"r9.cfg", "hostname r9\n"
                                                        "interface GigabitEthernet0/0\n"
                                                        " ip address 10.40.10.9 255.255.255.0\n"
                                                        "end\n"}});
    const json model = work.import(dir, "--option layer3_only_import=on");
    const json *sw = node_named(model, "10_40_10_0/24");
    ASSERT_NE(sw, nullptr) << model["links"].dump();
    // The switch's port that faces l3sw's Vlan10, from the link's transmitter texts.
    std::string port;
    for (const json &link : model["links"]) {
        const std::string a = link["attributes"].value("transmitter a", ""), b = link["attributes"].value("transmitter b", "");
        if (a == "l3sw.Vlan10" && b.rfind("10_40_10_0/24.", 0) == 0) port = b.substr(b.find('.') + 1);
        if (b == "l3sw.Vlan10" && a.rfind("10_40_10_0/24.", 0) == 0) port = a.substr(a.find('.') + 1);
    }
    ASSERT_FALSE(port.empty()) << model["links"].dump();
    const json *row = nullptr;
    for (const json &p : (*sw)["attributes"]["Switch Port Configuration"])
        if (p.value("Name", "") == port) row = &p;
    ASSERT_NE(row, nullptr) << (*sw)["attributes"].dump();
    const json &vlan = (*row)["VLAN Parameters"][0];
    EXPECT_EQ(vlan.value("Port Type", ""), "Trunk") << vlan.dump();
    std::vector<int> ids;
    for (const json &v : vlan["Supported VLANs"]) ids.push_back(v.value("Identifier (VID)", 0));
    EXPECT_EQ(ids, (std::vector<int>{1, 10, 20})) << vlan.dump();
    std::vector<int> supported;
    for (const json &v : (*sw)["attributes"]["VLAN Parameters"][0]["Supported VLANs"])
        supported.push_back(v.value("Identifier (VID)", 0));
    EXPECT_EQ(supported, (std::vector<int>{1, 10, 20})) << (*sw)["attributes"]["VLAN Parameters"].dump();
}

// A project first imported from an inventory server (its import information names the server's
// project) with a frame-relay PVC whose name carries both ends. Merging the two routers' files
// rebuilds their nodes; each end's subinterface then maps the address the name gives for the
// other end.
TEST(ReimportE2E, InventoryServerPvcNameMapsBothEndsAfterAMerge) {
    Work work("tovisi");
    const fs::path dir = work.configs("lab", {{"r1.cfg", "hostname r1.lab\n"
                                                         "interface Serial0/0\n"
                                                         " no ip address\n"
                                                         " encapsulation frame-relay\n"
                                                         "interface Serial0/0.1 point-to-point\n"
                                                         " ip address 10.0.0.2 255.255.255.252\n"
                                                         "end\n"},
                                              {"r2.cfg", "hostname r2.lab\n"
                                                         "interface Serial1/0\n"
                                                         " no ip address\n"
                                                         " encapsulation frame-relay\n"
                                                         "interface Serial1/0.7 point-to-point\n"
                                                         " ip address 10.0.0.1 255.255.255.252\n"
                                                         "end\n"}});
    ASSERT_TRUE(work.import(dir, "--option create_pvc=off").contains("nodes"));
    // What the server import would have left: its project name, both kinds of data imported, and
    // its PVC between the two subinterfaces instead of the link the file import made. The file
    // keys attributes by the short keys of its column table.
    using ojson = nlohmann::ordered_json;
    ojson file = ojson::parse(test_support::read_file(work.path() / "p.json"), nullptr, false);
    ASSERT_TRUE(file.is_object() && file.contains("columns"));
    auto key = [&file](const std::string &name) {
        for (const auto &[k, v] : file["columns"].items())
            if (v == name) return k;
        const std::string k = "t" + std::to_string(file["columns"].size());
        file["columns"][k] = name;
        return k;
    };
    for (ojson &o : file["objects"])
        if (o.value("name", "") == "import_information") {
            o["attributes"][key("ToviS Project Name")] = "lab";
            ojson &options = o["attributes"][key("Import Options")][0];
            options[key("Import Configurations")] = 1;
            options[key("Import Attributes")] = 1;
        }
    int r1 = -1, r2 = -1;
    for (size_t i = 0; i < file["nodes"].size(); ++i) {
        if (file["nodes"][i].value("name", "") == "r1-lab") r1 = static_cast<int>(i);
        if (file["nodes"][i].value("name", "") == "r2-lab") r2 = static_cast<int>(i);
    }
    ASSERT_TRUE(r1 >= 0 && r2 >= 0) << file["nodes"].dump();
    const std::string name = "r1_lab/Serial0/0.1(10.0.0.2)<->r2_lab/Serial1/0.7(10.0.0.1)";
    ojson link = {{"name", name}, {"duplex", false}};
    link["ends"] = ojson::array({{{"node", r1}, {"name", "r1-lab"}, {"port", "Serial0/0.1"}},
                                 {{"node", r2}, {"name", "r2-lab"}, {"port", "Serial1/0.7"}}});
    link["attributes"] = ojson::object();
    for (const auto &[column, value] : std::map<std::string, std::string>{{"model", "fr_pvc"},
                                                                          {"creation source", "TOVISI Import"},
                                                                          {"creation data", "TOVISI.Configuration"},
                                                                          {"transmitter a", "r1-lab.Serial0/0.1"},
                                                                          {"transmitter b", "r2-lab.Serial1/0.7"}})
        link["attributes"][key(column)] = value;
    file["links"] = ojson::array({link});
    std::ofstream(work.path() / "p.json") << file.dump(1);

    const json merged = work.import(dir, "--mode merge --option create_pvc=off");
    ASSERT_EQ(merged["links"].size(), 1u) << merged["links"].dump();
    EXPECT_EQ(merged["links"][0].value("name", ""), name);
    auto rows = [&](const char *host, const char *intf, const char *sub) {
        std::vector<std::string> out;
        const json *node = node_named(merged, host);
        if (!node) return out;
        for (const json &row : (*node)["attributes"]["IP Routing Parameters"][0]["Interface Information"])
            if (row.value("Name", "") == intf)
                for (const json &s : row.value("Subinterface Information", json::array()))
                    if (s.value("Name", "") == sub)
                        for (const json &l2 : s.value("Layer 2 Mappings", json::array()))
                            for (const json &m : l2.value("Frame Relay PVC Mapping", json::array()))
                                out.push_back(m.value("Frame Relay PVC Name", "") + " " + m.value("IP Address", ""));
        return out;
    };
    EXPECT_EQ(rows("r1-lab", "Serial0/0", "Serial0/0.1"), (std::vector<std::string>{name + " 10.0.0.1"}));
    EXPECT_EQ(rows("r2-lab", "Serial1/0", "Serial1/0.7"), (std::vector<std::string>{name + " 10.0.0.2"}));
}

// One spoke of a hub-and-spoke frame-relay network read again alone, by a merge of its file or
// by a reimport of modified files after only its file changed: its PVCs come from the hub's maps
// (the spoke's point-to-point subinterface maps no address), which this run did not read, so
// every PVC stays with its contract and aliases, the hub's and the other spoke's rows stay, and
// the spoke gets its rows back. IOS with and without fully meshed PVCs, and JunOS.
TEST(ReimportE2E, SpokeReadAgainAloneKeepsEveryPvc) {
    struct Case {
        const char *example, *folder, *spoke, *options;
    } cases[] = {{"fr-hub-spoke", "cisco", "fr-spoke1.cfg", "--option create_pvc=on"},
                 {"fr-hub-spoke", "cisco", "fr-spoke1.cfg", "--option create_pvc=off"},
                 {"fr-junos", "juniper", "jfr-spoke1.conf", ""}};
    for (const Case &c : cases) {
        for (const std::string mode : {"merge", "modified"}) {
            SCOPED_TRACE(std::string(c.example) + " " + c.options + " " + mode);
            Work work("spoke");
            const fs::path dir = example_copy(work, c.example, c.folder);
            const json full = work.import(dir, c.options);
            const std::multiset<std::string> links = links_with_models(full);
            const std::multiset<std::string> pvcs = pvc_state(full);
            ASSERT_GE(links.size(), 2u);
            json again;
            if (mode == "merge") {
                const std::string text = test_support::read_file(dir / c.spoke);
                again = work.import(work.configs("one", {{c.spoke, text}}), std::string("--mode merge ") + c.options);
            } else {
                fs::last_write_time(dir / c.spoke, fs::last_write_time(dir / c.spoke) + std::chrono::hours(1));
                again = work.import(dir, std::string("--mode modified ") + c.options);
            }
            EXPECT_EQ(links_with_models(again), links);
            EXPECT_EQ(pvc_state(again), pvcs);
        }
    }
}

// The hub read again alone: its PVCs are made again from its maps, and each keeps the contract
// and aliases the full import gave it. The spokes were not read, so the hub's direction reaches
// each spoke's address in the model (its DLCI and map class), and the spoke's direction is the
// one it had.
TEST(ReimportE2E, HubAloneMergedKeepsThePvcContracts) {
    for (const std::string mesh : {"--option create_pvc=on", "--option create_pvc=off"}) {
        SCOPED_TRACE(mesh);
        Work work("contract");
        const fs::path example = source_dir() / "examples" / "fr-hub-spoke" / "cisco";
        const json full = work.import(example, mesh);
        const std::string hub = test_support::read_file(example / "fr-hub.cfg");
        const json merged = work.import(work.configs("hub", {{"fr-hub.cfg", hub}}), "--mode merge " + mesh);
        EXPECT_EQ(pvc_state(merged), pvc_state(full));
        const json *to_spoke2 = nullptr;
        for (const json &link : merged["links"])
            if (link.value("name", "") == "fr-hub : Serial0/0.1 <-> fr-spoke2 : Serial0/0.1") to_spoke2 = &link;
        ASSERT_NE(to_spoke2, nullptr) << merged["links"].dump();
        const json &a = (*to_spoke2)["attributes"];
        const json &contract = a["Contract Parameters"][0];
        EXPECT_EQ(contract.value("Outgoing CIR", 0.0), 128000.0);
        EXPECT_EQ(contract.value("Outgoing Bc", 0.0), 7000.0);
        EXPECT_EQ(contract.value("Outgoing Be", 0.0), 7000.0);
        EXPECT_EQ(contract.value("Incoming CIR", 0.0), 64000.0);
        EXPECT_EQ(contract.value("Incoming Bc", 0.0), 8000.0);
        EXPECT_EQ(contract.value("Incoming Be", 0.0), 7000.0);
        EXPECT_NE(a.value("Source Node Interface Aliases", "").find("DLCI:103"), std::string::npos);
        EXPECT_NE(a.value("Destination Node Interface Aliases", "").find("DLCI:202"), std::string::npos);
    }
}

// mpls-core read again in part: a merge of the JunOS folder alone, of the IOS folder alone, and
// a reimport of modified files after one PE's file changed. An LSP is made again by its head end
// only, so the LSPs that start on routers the run did not read stay.
TEST(ReimportE2E, PartialReimportsKeepTheLspsOfRoutersNotReadAgain) {
    Work work("lsp");
    const fs::path dir = work.path() / "mpls-core";
    fs::copy(source_dir() / "examples" / "mpls-core", dir, fs::copy_options::recursive);
    auto routes = [](const json &model) {
        std::set<std::string> out;
        const json &nodes = model["nodes"];
        for (const json &p : model.value("paths", json::array())) {
            std::string route = p.value("name", "") + ":";
            for (const json &n : p["nodes"])
                route += (route.back() == ':' ? "" : "->") + nodes[n.get<size_t>()].value("name", "");
            out.insert(route);
        }
        return out;
    };
    const std::set<std::string> all = {"Tunnel1:pe1->pe2", "Tunnel2:pe1->pe3", "to-pe1:pe2->pe1", "to-pe1:pe3->pe1"};
    ASSERT_EQ(routes(work.import(dir)), all);
    for (const char *vendor : {"juniper", "cisco"}) EXPECT_EQ(routes(work.import(dir / vendor, "--mode merge")), all) << vendor;
    const fs::path pe1 = dir / "cisco" / "pe1.cfg";
    std::ofstream(pe1, std::ios::app) << "!\n";
    fs::last_write_time(pe1, fs::last_write_time(pe1) + std::chrono::hours(1));
    EXPECT_EQ(routes(work.import(dir, "--mode modified")), all);
}

namespace {

/* The mapping rows of a saved project that name a PVC the project has no link of: each as
 * "node/interface PVC name". */
std::vector<std::string> rows_of_missing_pvcs(const json &model) {
    std::set<std::string> pvcs;
    for (const json &link : model["links"]) pvcs.insert(link.value("name", ""));
    std::vector<std::string> out;
    for (const std::string &row : pvc_state(model)) {
        const size_t name = row.find(' '), arrow = row.rfind(" -> ");
        if (name == std::string::npos || arrow == std::string::npos || arrow <= name) continue;
        if (!pvcs.count(row.substr(name + 1, arrow - name - 1))) out.push_back(row.substr(0, arrow));
    }
    return out;
}

} // namespace

// One spoke of the frame-relay example merged again after its PVC's subinterface went (its serial
// runs PPP now), was renamed, or starts mapping the hub: without the subinterface the spoke's PVCs
// go, and with them every mapping row that named them, at the hub and (with fully meshed PVCs) at
// the other spoke. A renamed subinterface carries the same circuit (DLCI and address): its PVCs
// move to it, with their contracts and the hub's row (its broadcast flag). A spoke that maps the
// hub keeps the hub's PVC as the hub's maps made it and the mesh PVCs. Each merged project is the
// one a full import of the same files gives; a spoke merged as it was keeps every PVC and row.
TEST(ReimportE2E, MergedSpokeLosingItsPvcSubinterfaceLeavesNoRowOfThePvc) {
    const fs::path example = source_dir() / "examples" / "fr-hub-spoke" / "cisco";
    const std::string spoke = test_support::read_file(example / "fr-spoke1.cfg");
    const std::string subinterface = "interface Serial0/0.1 point-to-point\n"
                                     " ip address 10.20.0.2 255.255.255.0\n"
                                     " frame-relay class BRANCH\n"
                                     " frame-relay interface-dlci 201\n"
                                     "!\n";
    ASSERT_NE(spoke.find(subinterface), std::string::npos);
    std::string gone = spoke;
    gone.erase(gone.find(subinterface), subinterface.size());
    gone.replace(gone.find("encapsulation frame-relay"), 25, "encapsulation ppp");
    std::string renamed = spoke;
    renamed.replace(renamed.find("Serial0/0.1 point"), 11, "Serial0/0.5");
    std::string maps = spoke;
    maps.replace(maps.find(" frame-relay interface-dlci 201"), 0, " frame-relay map ip 10.20.0.1 201 broadcast\n");
    struct Case {
        const char *name;
        const std::string &spoke1;
    } cases[] = {
        {"unchanged", spoke}, {"subinterface gone", gone}, {"subinterface renamed", renamed}, {"spoke maps the hub", maps}};
    for (const std::string mesh : {"--option create_pvc=on", "--option create_pvc=off"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(mesh + " " + c.name);
            Work work("gone");
            const fs::path dir = example_copy(work, "fr-hub-spoke", "cisco");
            const json full = work.import(dir, mesh);
            ASSERT_TRUE(rows_of_missing_pvcs(full).empty());
            const json merged = work.import(work.configs("one", {{"fr-spoke1.cfg", c.spoke1}}), "--mode merge " + mesh);
            EXPECT_EQ(rows_of_missing_pvcs(merged), std::vector<std::string>{}) << merged["links"].dump();
            Work fresh("fresh");
            const json expected =
                fresh.import(fresh.configs("all", {{"fr-hub.cfg", test_support::read_file(example / "fr-hub.cfg")},
                                                   {"fr-spoke1.cfg", c.spoke1},
                                                   {"fr-spoke2.cfg", test_support::read_file(example / "fr-spoke2.cfg")}}),
                             mesh);
            EXPECT_EQ(pvc_state(merged), pvc_state(expected));
            EXPECT_EQ(links_with_models(merged), links_with_models(expected));
        }
    }
}

// An ATM spoke merged alone after its point-to-point subinterface was renamed: the circuit its
// new subinterface carries (on the far ends' subnet; ATM PVCs carry no number in the records)
// keeps its PVCs, moved to it with their contracts and the hub's row, as a full import of the
// same files gives them. Without the subinterface the PVCs go.
TEST(ReimportE2E, MergedAtmSpokeOnARenamedSubinterfaceKeepsItsPvcs) {
    const std::string hub = "hostname atm-hub\n"
                            "interface ATM0/0\n no ip address\n"
                            "interface ATM0/0.1 multipoint\n ip address 10.30.0.1 255.255.255.0\n"
                            " pvc 0/102\n  protocol ip 10.30.0.2 broadcast\n  vbr-nrt 512 256 32\n"
                            " pvc 0/103\n  protocol ip 10.30.0.3\n"
                            "end\n";
    auto spoke = [](const std::string &name, const std::string &sub, const std::string &address) {
        return "hostname " + name + "\ninterface ATM0/0\n no ip address\ninterface " + sub + " point-to-point\n ip address " +
               address + " 255.255.255.0\n pvc 0/201\n  ubr 1000\nend\n";
    };
    const std::string spoke2 = spoke("atm-spoke2", "ATM0/0.1", "10.30.0.3");
    const struct {
        const char *name;
        std::string spoke1;
    } cases[] = {
        {"unchanged", spoke("atm-spoke1", "ATM0/0.1", "10.30.0.2")},
        {"subinterface renamed", spoke("atm-spoke1", "ATM0/0.5", "10.30.0.2")},
        {"subinterface gone", "hostname atm-spoke1\ninterface ATM0/0\n ip address 10.31.0.2 255.255.255.0\nend\n"},
    };
    for (const std::string mesh : {"--option create_pvc=on", "--option create_pvc=off"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(mesh + " " + c.name);
            Work work("atm");
            work.import(work.configs("full", {{"atm-hub.cfg", hub},
                                              {"atm-spoke1.cfg", spoke("atm-spoke1", "ATM0/0.1", "10.30.0.2")},
                                              {"atm-spoke2.cfg", spoke2}}),
                        mesh);
            const json merged = work.import(work.configs("one", {{"atm-spoke1.cfg", c.spoke1}}), "--mode merge " + mesh);
            EXPECT_EQ(rows_of_missing_pvcs(merged), std::vector<std::string>{});
            Work fresh("atm-fresh");
            const json expected = fresh.import(
                fresh.configs("all", {{"atm-hub.cfg", hub}, {"atm-spoke1.cfg", c.spoke1}, {"atm-spoke2.cfg", spoke2}}), mesh);
            EXPECT_EQ(pvc_state(merged), pvc_state(expected));
            EXPECT_EQ(links_with_models(merged), links_with_models(expected));
        }
    }
}

// Point-to-point ATM and frame-relay subinterfaces that map no address get a PVC only from the
// full mesh; without it they are linked as any two interfaces of one subnet, so that a full
// import and a later merge of any one router give the same links (examples/fr-junos: jfr-hub and
// jfr-spoke2 on their ATM subnet).
TEST(ReimportE2E, MergeOfAnyOneRouterKeepsTheLinksOfTheFullImport) {
    struct Case {
        const char *example, *folder, *mesh, *link; /* link: one the full import must have, or NULL */
    } cases[] = {
        {"fr-junos", "juniper", "--option create_pvc=off", "jfr-hub/at-1/0/0 <-> jfr-spoke2/at-1/0/0 (ATM_adv)"},
        {"fr-junos", "juniper", "--option create_pvc=on", nullptr},
        {"fr-hub-spoke", "cisco", "--option create_pvc=off", nullptr},
        {"fr-hub-spoke", "cisco", "--option create_pvc=on", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.mesh);
        Work work("links");
        const fs::path dir = example_copy(work, c.example, c.folder);
        const std::multiset<std::string> links = links_with_models(work.import(dir, c.mesh));
        if (c.link) {
            EXPECT_EQ(links.count(c.link), 1u) << ::testing::PrintToString(links);
        }
        for (const auto &entry : fs::directory_iterator(dir)) {
            const std::string file = entry.path().filename().string();
            SCOPED_TRACE(file);
            const json merged = work.import(work.configs("one-" + file, {{file, test_support::read_file(entry.path())}}),
                                            std::string("--mode merge ") + c.mesh);
            EXPECT_EQ(links_with_models(merged), links);
        }
    }
}

// The system configuration of a multi-context firewall merged again without its contexts' files
// (examples/fw-site, fw-core.cfg alone): each context keeps every row the full import gave it, and
// the message window names each file the import looked for. A context whose file comes along is
// read again: of the module only its rows change.
TEST(ReimportE2E, FirewallContextsNotReadAgainKeepTheirRows) {
    Work work("fwctx");
    const fs::path dir = example_copy(work, "fw-site", "cisco");
    auto module = [](const json &model) {
        const json *core = node_named(model, "fw-core");
        return core ? (*core)["attributes"].value("PIX Parameters", json()) : json();
    };
    const json full = module(work.import(dir));
    ASSERT_EQ(full[0]["Context Parameters"].size(), 3u) << full.dump();
    EXPECT_EQ(test_support::read_file(work.path() / "err.txt").find("was not read"), std::string::npos);

    const std::string system = test_support::read_file(dir / "fw-core.cfg");
    EXPECT_EQ(module(work.import(work.configs("system", {{"fw-core.cfg", system}}), "--mode merge")), full);
    const std::string err = test_support::read_file(work.path() / "err.txt");
    for (const char *context : {"admin", "tenant-a", "tenant-b"}) {
        EXPECT_NE(err.find(std::string("The configuration of security context ") + context + " was not read"), std::string::npos)
            << err;
        EXPECT_NE(err.find(std::string("config-url disk0:/contexts/") + context + ".cfg: looked for as "), std::string::npos)
            << err;
    }

    const fs::path with_one = work.configs("with-one", {{"fw-core.cfg", system}});
    fs::create_directories(with_one / "contexts");
    std::string tenant = test_support::read_file(dir / "contexts" / "tenant-a.cfg");
    tenant.replace(tenant.find("hostname tenant-a"), 17, "hostname tenant-a2");
    std::ofstream(with_one / "contexts" / "tenant-a.cfg") << tenant;
    json expected = full;
    expected[0]["Context Parameters"][1]["Host Name"] = "tenant-a2";
    EXPECT_EQ(module(work.import(with_one, "--mode merge")), expected);
}

// A reimport of modified files sees an edit of a stored copy made in the import's own second
// (the copy's time was settled to whole seconds when it was made), names the devices it read
// again on the terminal and in the summary, and every import ends with its counts.
TEST(ReimportE2E, ModifiedRunSeesAnEditInTheImportsSecondAndNamesWhatItReadAgain) {
    Work work("same-second");
    const fs::path dir = work.configs("net", {{"r1.cfg", "version 15.2\nhostname r1\ninterface Loopback0\n"
                                                         " description first\n ip address 10.0.0.1 255.255.255.255\nend\n"},
                                              {"r2.cfg", "version 15.2\nhostname r2\ninterface Loopback0\n"
                                                         " ip address 10.0.0.2 255.255.255.255\n widget 7\nend\n"}});
    const std::string first =
        test_support::command_run(PELLARIN_E2E_BIN, work.path(), "import --both " + quoted(dir.string()) + " --project p.json");
    EXPECT_NE(first.find("Imported 2 devices, 0 links; 1 statement reported (see the messages above); 0 files skipped"),
              std::string::npos)
        << first;
    const fs::path copy = work.path() / "dci_backup_configs" / "r1.cfg";
    const auto settled = fs::last_write_time(copy);
    EXPECT_EQ(settled, std::chrono::floor<std::chrono::seconds>(settled)) << "a stored copy's time is whole seconds";
    std::ofstream(copy, std::ios::binary) << "version 15.2\nhostname r1\ninterface Loopback0\n"
                                             " description edited\n ip address 10.0.0.1 255.255.255.255\nend\n";
    fs::last_write_time(copy, settled + std::chrono::milliseconds(300)); /* edited in the same second */
    const std::string again = test_support::command_run(PELLARIN_E2E_BIN, work.path(), "import --mode modified --project p.json");
    EXPECT_NE(again.find("Devices read again: r1\n"), std::string::npos) << again;
    const json model = test_support::project_json_file(work.path() / "p.json");
    const json *r1 = node_named(model, "r1");
    ASSERT_NE(r1, nullptr);
    EXPECT_NE((*r1)["attributes"].dump().find("\"edited\""), std::string::npos);
    std::string summary;
    for (const fs::directory_entry &e : fs::directory_iterator(work.path()))
        if (e.path().filename().string().find("-inc.gdf") != std::string::npos) summary = test_support::read_file(e.path());
    EXPECT_NE(summary.find("\nDevices read again\n------------------\n\tDevice Name:\tr1\n"), std::string::npos) << summary;
}

// A multi-context firewall's context files are stored beside its system configuration's copy
// and recorded as "Configuration (FWSM)" rows; a reimport of modified files reads them with the
// system copy, and an edit of a context's stored copy alone makes the firewall modified.
TEST(ReimportE2E, ModifiedRunReadsTheStoredCopiesOfAFirewallsContexts) {
    Work work("fwctx-modified");
    const fs::path dir = example_copy(work, "fw-site", "cisco");
    auto module = [](const json &model) {
        const json *core = node_named(model, "fw-core");
        return core ? (*core)["attributes"].value("PIX Parameters", json()) : json();
    };
    const json full = work.import(dir);
    const json *core = node_named(full, "fw-core");
    ASSERT_NE(core, nullptr);
    int contexts = 0;
    for (const json &row : (*core)["attributes"]["Import Information"][0]["Files"])
        if (row.value("Type", "") == "Configuration (FWSM)") ++contexts;
    EXPECT_EQ(contexts, 3) << (*core)["attributes"]["Import Information"].dump();
    const fs::path copy = work.path() / "dci_backup_configs" / "tenant-a.cfg";
    ASSERT_TRUE(fs::exists(copy));

    /* Nothing edited: nothing read again, nothing lost. */
    std::string out = test_support::command_run(PELLARIN_E2E_BIN, work.path(), "import --mode modified --project p.json");
    EXPECT_NE(out.find("Devices read again: none"), std::string::npos) << out;

    std::string tenant = test_support::read_file(copy);
    tenant.replace(tenant.find("hostname tenant-a"), 17, "hostname tenant-a2");
    const auto settled = fs::last_write_time(copy);
    std::ofstream(copy, std::ios::binary) << tenant;
    fs::last_write_time(copy, settled + std::chrono::seconds(5));
    out = test_support::command_run(PELLARIN_E2E_BIN, work.path(), "import --mode modified --project p.json");
    EXPECT_NE(out.find("Devices read again: fw-core"), std::string::npos) << out;
    EXPECT_EQ(out.find("was not read"), std::string::npos) << out;
    json expected = module(full);
    expected[0]["Context Parameters"][1]["Host Name"] = "tenant-a2";
    EXPECT_EQ(module(test_support::project_json_file(work.path() / "p.json")), expected);
}
