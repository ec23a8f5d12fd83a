/* End to end: what the network build of `pellarin import` leaves beyond the nodes and links --
 * the subnets and links of the run's options taken together (full or merge, edge LANs, the
 * user's model-assistant links), the XML network description a run writes when asked, the ports
 * every node keeps with their types, the other names a node is found by, model-assistant
 * locations the host cannot place, and BGP peers that take their group's or their templates'
 * settings. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/project_links.h"
#include "support/shell_text.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::ImportSteps;
using test_support::node_named;
using test_support::quoted;
using test_support::read_file;

namespace {

fs::path examples() { return test_support::source_dir() / "examples"; }

/* TMPDIR of the command (and of this test's folders) for the life of the object: the run writes
 * its temporary files there. */
class TempRoot {
public:
    explicit TempRoot(const std::string &tag)
        : old_(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : ""), had_(std::getenv("TMPDIR") != nullptr) {
        path_ = fs::temp_directory_path() / ("pellarin-netb-" + std::to_string(::getpid()) + "-" + tag);
        fs::remove_all(path_);
        fs::create_directories(path_);
        ::setenv("TMPDIR", path_.c_str(), 1);
    }
    ~TempRoot() {
        if (had_) ::setenv("TMPDIR", old_.c_str(), 1);
        else ::unsetenv("TMPDIR");
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
    std::string old_;
    bool had_;
};

std::set<std::string> node_names(const json &model) {
    std::set<std::string> names;
    for (const json &n : model["nodes"]) names.insert(n.value("name", ""));
    return names;
}

int count_of(const std::string &text, const std::string &pattern) {
    const std::regex re(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

/* The element of node `name` in the description, from its start tag to its end tag; "" when
 * there is none. */
std::string node_element(const std::string &xml, const std::string &name) {
    const size_t at = xml.find("<node name=\"" + name + "\"");
    if (at == std::string::npos) return "";
    const size_t end = xml.find("</node>", at);
    return xml.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

/* Whether the run logged an entry holding `message` and naming `node` after it. */
bool logged_for(const std::string &err, const std::string &message, const std::string &node) {
    for (size_t at = err.find(message); at != std::string::npos; at = err.find(message, at + 1)) {
        const size_t title = err.rfind("Device Import:", at);
        const std::string rest = err.substr(at + message.size(), 200);
        if (title != std::string::npos && rest.find(node) != std::string::npos) return true;
    }
    return false;
}

/* The node's saved ports as name -> type. */
std::map<std::string, std::string> ports_of(const json &node) {
    std::map<std::string, std::string> ports;
    if (!node.contains("ports")) return ports;
    for (const json &p : node["ports"]) ports[p[0].get<std::string>()] = p[1].get<std::string>();
    return ports;
}

/* Steps that write one configuration file into the folder "cfg" of the run. */
ImportSteps config_file(const std::string &name, const std::string &text) {
    ImportSteps steps;
    steps.before = [name, text](const fs::path &work) {
        fs::create_directories(work / "cfg");
        std::ofstream(work / "cfg" / name) << text;
    };
    return steps;
}

/* `pellarin show project.json ARGS` in the run's folder, into the run's `saved`. */
ImportSteps show_after(const std::string &args) {
    ImportSteps steps;
    steps.after = [args](const fs::path &work, ImportRun &r) {
        const std::string cmd =
            "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) + " show project.json " + args + " >show.txt 2>&1";
        if (std::system(cmd.c_str()) != 0) r.saved = "show failed";
        else r.saved = read_file(work / "show.txt");
    };
    return steps;
}

/* The "BGP Parameters" of node `host` after an import of the one configuration file `text`, and
 * its neighbour rows by address; null (with a failure) when the import or the node is missing. */
struct BgpOfNode {
    json bgp;
    std::map<std::string, json> neighbors;
};
BgpOfNode bgp_of(const std::string &tag, const std::string &host, const std::string &text) {
    BgpOfNode out;
    const ImportRun run = import_run(PELLARIN_E2E_BIN, tag, "--cisco cfg", config_file(host + ".cfg", text));
    const json *node = run.status == 0 ? node_named(run.model, host) : nullptr;
    if (node == nullptr) {
        ADD_FAILURE() << "no node " << host << ": " << run.err;
        return out;
    }
    out.bgp = (*node)["attributes"]["BGP Parameters"][0];
    for (const json &row : out.bgp["Neighbors"]) out.neighbors[row.value("IP Address", "")] = row;
    return out;
}

} // namespace

// The network build's options together, on the frame-relay JunOS example: a full import or a
// merge into the project a plain import saved, edge LANs off or on, without a model-assistant
// file or with one that links the hub's LAN port to the first spoke's. Every node (the edge LANs
// too) lies in the "Imported Network" subnet, the links are the PVCs, the ATM link and what the
// options add, and the user's link is always made: made before the edge objects, it takes both
// LAN ports, so no edge LAN is made beside it.
TEST(NetworkBuildE2E, RunOptionsTogetherKeepSubnetsAndTheUsersLinks) {
    const fs::path dir = examples() / "fr-junos" / "juniper";
    const std::set<std::string> always = {
        "jfr-hub/se-0/0/0 <-> jfr-spoke1/se-0/0/0.201",
        "jfr-hub/se-0/0/0 <-> jfr-spoke2/se-0/0/0.301",
        "jfr-spoke1/se-0/0/0.201 <-> jfr-spoke2/se-0/0/0.301",
        "jfr-hub/at-1/0/0 <-> jfr-spoke2/at-1/0/0",
    };
    const std::string users_link = "jfr-hub/ge-0/0/0 <-> jfr-spoke1/ge-0/0/0";
    const std::set<std::string> edge_lan_links = {"192_168_40_0/24/pt_0 <-> jfr-hub/ge-0/0/0",
                                                  "192_168_41_0/24/pt_0 <-> jfr-spoke1/ge-0/0/0"};
    for (const bool merge : {false, true})
        for (const bool edge_lans : {false, true})
            for (const bool assist : {false, true}) {
                const std::string tag =
                    std::string(merge ? "merge" : "full") + (edge_lans ? "-lans" : "") + (assist ? "-ma" : "");
                SCOPED_TRACE(tag);
                ImportSteps steps;
                steps.before = [&](const fs::path &work) {
                    std::ofstream(work / "links.ma")
                        << "link_specifications\n\tlink = jfr-hub|ge-0/0/0|jfr-spoke1|ge-0/0/0|1e+08|0\n";
                    if (!merge) return;
                    const std::string first = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) +
                                              " import --juniper " + quoted(dir.string()) +
                                              " --project project.json >first.txt 2>&1";
                    EXPECT_EQ(std::system(first.c_str()), 0) << "the first import";
                };
                const std::string args = "--juniper " + quoted(dir.string()) + " --mode " + (merge ? "merge" : "full") +
                                         " --option create_edge_lans=" + (edge_lans ? "on" : "off") +
                                         (assist ? " --assist links.ma" : "");
                const ImportRun r = import_run(PELLARIN_E2E_BIN, "options-" + tag, args, steps);
                ASSERT_TRUE(test_support::ran_cleanly(r));
                EXPECT_EQ(r.err.find("will not be made"), std::string::npos) << r.err;

                ASSERT_TRUE(r.model.contains("subnets"));
                int imported = -1;
                for (size_t i = 0; i < r.model["subnets"].size(); ++i)
                    if (r.model["subnets"][i].value("name", "") == "Imported Network") imported = static_cast<int>(i);
                ASSERT_GE(imported, 0) << r.model["subnets"].dump();
                EXPECT_EQ(r.model["subnets"].size(), 1u) << r.model["subnets"].dump();
                std::set<std::string> want_nodes = {"jfr-hub", "jfr-spoke1", "jfr-spoke2"};
                std::set<std::string> want_links = always;
                if (assist) want_links.insert(users_link);
                if (edge_lans && !assist) {
                    want_nodes.insert({"192_168_40_0/24", "192_168_41_0/24"});
                    want_links.insert(edge_lan_links.begin(), edge_lan_links.end());
                }
                std::set<std::string> nodes;
                for (const json &n : r.model["nodes"]) {
                    nodes.insert(n.value("name", ""));
                    EXPECT_EQ(n.value("subnet", -2), imported) << n.value("name", "") << " lies outside \"Imported Network\"";
                }
                EXPECT_EQ(nodes, want_nodes);
                EXPECT_EQ(test_support::project_links(r.model), want_links);
            }
}

// Two routers whose ports share no subnet, joined only by the first one's CDP listing: the CDP
// link is made in a full import, left out of a layer-3-only one, and made by an incremental run
// (a merge into the layer-3-only project), layer-3-only or not.
TEST(NetworkBuildE2E, CdpLinksByRunKind) {
    const std::string r1 = "hostname r1\ninterface GigabitEthernet0/1\n ip address 10.1.1.1 255.255.255.0\nend\n";
    const std::string r2 = "hostname r2\ninterface GigabitEthernet0/1\n ip address 10.2.2.1 255.255.255.0\nend\n";
    const std::string cdp = "r1#show cdp neighbors detail\n-------------------------\nDevice ID: r2\nEntry address(es):\n"
                            "  IP address: 10.2.2.1\nPlatform: cisco 2911,  Capabilities: Router\n"
                            "Interface: GigabitEthernet0/1,  Port ID (outgoing port): GigabitEthernet0/1\nHoldtime : 150 sec\n";
    const std::string l3_only = "--option layer3_only_import=on";
    const struct {
        const char *name;
        std::string first, args; /* first: the import that saves the project a merge goes into */
        bool linked;
    } cases[] = {
        {"full", "", "", true},
        {"full layer-3 only", "", l3_only, false},
        {"merge layer-3 only", l3_only, "--mode merge " + l3_only, true},
        {"merge", l3_only, "--mode merge", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImportSteps steps;
        steps.before = [&](const fs::path &work) {
            fs::create_directories(work / "cfg");
            std::ofstream(work / "cfg" / "r1.cfg") << r1;
            std::ofstream(work / "cfg" / "r2.cfg") << r2;
            std::ofstream(work / "cfg" / "r1-cdp.txt") << cdp;
            if (c.first.empty()) return;
            const std::string first = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) + " import --cisco cfg " +
                                      c.first + " --project project.json >first.txt 2>&1";
            EXPECT_EQ(std::system(first.c_str()), 0) << "the first import";
        };
        const ImportRun r = import_run(PELLARIN_E2E_BIN, std::string("cdp-") + c.name, "--cisco cfg " + c.args, steps);
        ASSERT_TRUE(test_support::ran_cleanly(r));
        const std::set<std::string> links = test_support::project_links(r.model);
        EXPECT_EQ(links.count("r1/GigabitEthernet0/1 <-> r2/GigabitEthernet0/1"), c.linked ? 1u : 0u) << r.model["links"].dump();
        EXPECT_EQ(links.size(), c.linked ? 1u : 0u) << r.model["links"].dump();
    }
}

// The description holds a node element per imported device (routers with their interfaces,
// switches with their switch ports) below the subnet "Imported Network"; the run imports it
// into the model that already holds those nodes, which leaves every node once.
TEST(NetworkBuildE2E, XmlNetworkDescriptionOfTheRunsDevices) {
    struct Case {
        const char *example;
        const char *router;
        const char *router_port;
        const char *switch_node; // a switch of the example, or ""
    } cases[] = {{"fr-hub-spoke", "fr-hub", "Serial0/0", ""},
                 {"switched-campus", "campus-rtr", "GigabitEthernet0/0", "acc-sw1"},
                 {"fw-site", "", "", ""}}; // firewalls, a firewall switch (fwsm-core) among them
    for (const Case &c : cases) {
        SCOPED_TRACE(c.example);
        const std::string dirs = "--both " + quoted((examples() / c.example).string()) + " --subfolders";
        const ImportRun plain = import_run(PELLARIN_E2E_BIN, std::string("xml-plain-") + c.example, dirs);
        ASSERT_EQ(plain.status, 0) << plain.err;
        TempRoot tmp(std::string("xml-") + c.example);
        std::string xml;
        ImportSteps steps;
        steps.after = [&](const fs::path &, ImportRun &) { xml = read_file(tmp.path() / "rtr_import_xml_network.xml"); };
        const ImportRun run =
            import_run(PELLARIN_E2E_BIN, std::string("xml-") + c.example, dirs + " --option write_xml_network=on", steps);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_FALSE(xml.empty()) << "no description was written";
        EXPECT_NE(run.err.find("XML network description written to"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("XML import:"), std::string::npos) << "the host read all of it: " << run.err;

        EXPECT_TRUE(std::regex_search(xml, std::regex("<network>\\s*<subnet name=\"Imported Network\">"))) << xml;
        EXPECT_TRUE(std::regex_search(xml, std::regex("<attr name=\"x span\" value=\"0.000898335\"/>\\s*"
                                                      "<attr name=\"y span\" value=\"0.000898335\"/>\\s*</subnet>")));
        /* One node element per device the run imported, each once. */
        const json &model = run.model;
        int devices = 0;
        for (const json &n : model["nodes"])
            if (n["attributes"].contains("Import Information")) {
                ++devices;
                const std::string name = n.value("name", "");
                EXPECT_EQ(count_of(xml, "<node name=\"" + name + "\""), 1) << name;
            }
        EXPECT_EQ(count_of(xml, "<node name="), devices);
        if (*c.router) {
            EXPECT_NE(node_element(xml, c.router).find(std::string("<port name=\"") + c.router_port + "\" type=\""),
                      std::string::npos)
                << c.router << " lists " << c.router_port;
        }
        if (*c.switch_node) {
            EXPECT_TRUE(std::regex_search(
                node_element(xml, c.switch_node),
                std::regex("^<node [^>]*type=\"switch\"[^>]*>\\s*<port name=\"([^\"]+)\" type=\"ethernet:[^\"]+\">\\s*"
                           "<characteristic name=\"Port Name\" value=\"\\1\"/>")))
                << c.switch_node << " starts with its switch ports";
        }
        /* Importing the description made nothing new. */
        EXPECT_EQ(node_names(model), node_names(plain.model));
        EXPECT_EQ(model["links"].size(), plain.model["links"].size());
    }
}

// Every node keeps the ports it was made with and their types in the project, and
// `pellarin show --node` lists them; a serial line that carries frame relay is a frame-relay
// port. An interface a model-assistant link names takes a serial type (of its rate) unless
// "device_import.create_serial_cloud" is FALSE.
TEST(NetworkBuildE2E, NodePortsKeepTheirTypes) {
    const std::string dirs = "--cisco " + quoted((examples() / "fr-hub-spoke" / "cisco").string());
    const ImportRun run = import_run(PELLARIN_E2E_BIN, "ports", dirs, show_after("--node fr-hub"));
    ASSERT_EQ(run.status, 0) << run.err;
    const json *hub = node_named(run.model, "fr-hub");
    ASSERT_NE(hub, nullptr);
    const std::map<std::string, std::string> ports = ports_of(*hub);
    EXPECT_EQ(ports, (std::map<std::string, std::string>{{"GigabitEthernet0/0", "ethernet:1000BaseX"},
                                                         {"Serial0/0", "frame relay:T1"}}));
    EXPECT_TRUE(std::regex_search(run.saved, std::regex("  ports:\n    GigabitEthernet0/0 +ethernet:1000BaseX\n"
                                                        "    Serial0/0 +frame relay:T1\n")))
        << run.saved;

    const std::string assist = "link_specifications\n\tlink = fr-hub|GigabitEthernet0/0|fr-spoke1|GigabitEthernet0/0|1e+09|0\n"
                               "\tlink = fr-hub|Serial0/0|fr-spoke2|Serial0/0|64000|0\n";
    struct Case {
        const char *serial_cloud; // the preference, or nullptr for its default
        bool serial;
        const char *line_model; // the model of the link between the two frame-relay lines
    } cases[] = {{nullptr, true, "ppp_adv"}, {"FALSE", false, "FR_link_adv"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial_cloud ? c.serial_cloud : "default");
        TempRoot prefs("prefs");
        if (c.serial_cloud) {
            std::ofstream(prefs.path() / "prefs.json")
                << json{{"DCI", {{"device_import.create_serial_cloud", c.serial_cloud}}}}.dump();
            ::setenv("PELLARIN_PREFS", (prefs.path() / "prefs.json").c_str(), 1);
        }
        ImportSteps steps;
        steps.before = [&](const fs::path &work) { std::ofstream(work / "links.ma") << assist; };
        const ImportRun with = import_run(PELLARIN_E2E_BIN, "ports-ma", dirs + " --assist links.ma", steps);
        ::unsetenv("PELLARIN_PREFS");
        ASSERT_EQ(with.status, 0) << with.err;
        const json *h = node_named(with.model, "fr-hub");
        ASSERT_NE(h, nullptr);
        const std::map<std::string, std::string> typed = ports_of(*h);
        /* The ports the links name take the serial type of their interface's rate, the
         * frame-relay line as well as the Ethernet port. */
        EXPECT_EQ(typed,
                  (std::map<std::string, std::string>{{"GigabitEthernet0/0", c.serial ? "serial:DS0" : "ethernet:1000BaseX"},
                                                      {"Serial0/0", c.serial ? "serial:DS1" : "frame relay:T1"}}));
        std::string line_model = "no link";
        for (const json &link : with.model["links"]) {
            std::set<std::string> ends;
            for (const json &e : link["ends"]) ends.insert(e.value("name", "") + "/" + e.value("port", ""));
            if (ends == std::set<std::string>{"fr-hub/Serial0/0", "fr-spoke2/Serial0/0"})
                line_model = link["attributes"].value("model", "");
        }
        EXPECT_EQ(line_model, c.line_model);
    }
}

/* Steps that write configuration files into the run's folders ("cisco/NAME", "juniper/NAME"). */
ImportSteps config_files(const std::vector<std::pair<std::string, std::string>> &files) {
    ImportSteps steps;
    steps.before = [files](const fs::path &work) {
        for (const auto &[path, text] : files) {
            fs::create_directories((work / path).parent_path());
            std::ofstream(work / path) << text;
        }
    };
    return steps;
}

// A link takes the model of its interface's media: between IOS port channels and JunOS
// aggregates (with members or without), ASA redundant interfaces, SRX redundant Ethernet
// interfaces and their units an EtherChannel model (gigabit when a member is), between JunOS
// "et-" ports and "irb" units an Ethernet one (the fastest the models name for "et-"); a serial
// line and a multilink PPP bundle (IOS or JunOS) stay point-to-point ones, an IMA group an ATM one.
TEST(NetworkBuildE2E, LinksTakeTheModelOfTheirInterfacesMedia) {
    const auto ios = [](const char *host, int last) {
        return std::string("hostname ") + host + "\n" + "interface Port-channel1\n ip address 10.60.0." + std::to_string(last) +
               " 255.255.255.252\n" + "interface GigabitEthernet0/1\n channel-group 1 mode active\n" +
               "interface GigabitEthernet0/2\n channel-group 1 mode active\n" +
               "interface Port-channel2.100\n encapsulation dot1Q 100\n ip address 10.60.2." + std::to_string(last) +
               " 255.255.255.252\n" + "interface Serial0/0\n ip address 10.60.9." + std::to_string(last) + " 255.255.255.252\n" +
               "interface Multilink1\n ip address 10.60.3." + std::to_string(last) + " 255.255.255.252\n ppp multilink\n" +
               " ppp multilink group 1\ninterface Serial0/1\n encapsulation ppp\n ppp multilink\n ppp multilink group 1\n" +
               "interface Serial0/2\n encapsulation ppp\n ppp multilink\n ppp multilink group 1\n" +
               "interface ATM0/IMA0\n ip address 10.60.4." + std::to_string(last) + " 255.255.255.252\n" +
               "interface ATM0/0\n ima-group 0\ninterface ATM0/1\n ima-group 0\n";
    };
    const auto junos = [](const char *host, int last) {
        const std::string n = std::to_string(last);
        return std::string("set system host-name ") + host + "\n" + "set interfaces ge-0/0/1 gigether-options 802.3ad ae0\n" +
               "set interfaces ae0 unit 0 family inet address 10.61.0." + n + "/30\n" +
               "set interfaces et-0/0/0 unit 0 family inet address 10.61.1." + n + "/30\n" +
               "set interfaces ge-0/0/2 gigether-options redundant-parent reth1\n" +
               "set interfaces reth1 unit 0 family inet address 10.61.2." + n + "/30\n" +
               "set interfaces irb unit 30 family inet address 10.61.3." + n + "/24\n" +
               "set interfaces t1-1/0/0 unit 0 family mlppp bundle lsq-0/0/0.0\n" +
               "set interfaces lsq-0/0/0 unit 0 family inet address 10.61.4." + n + "/30\n";
    };
    const auto asa = [](const char *host, int last) {
        return std::string("ASA Version 9.8(2)\nhostname ") + host + "\n" +
               "interface GigabitEthernet0/0\n no nameif\ninterface GigabitEthernet0/1\n no nameif\n" +
               "interface Redundant1\n member-interface GigabitEthernet0/0\n member-interface GigabitEthernet0/1\n" +
               " nameif inside\n security-level 100\n ip address 10.70.0." + std::to_string(last) + " 255.255.255.0\n";
    };
    const ImportRun run = import_run(PELLARIN_E2E_BIN, "link-models", "--cisco cisco --juniper juniper",
                                     config_files({{"cisco/pa.cfg", ios("pa", 1)},
                                                   {"cisco/pb.cfg", ios("pb", 2)},
                                                   {"cisco/fw1.cfg", asa("fw1", 1)},
                                                   {"cisco/fw2.cfg", asa("fw2", 2)},
                                                   {"juniper/ja.conf", junos("ja", 1)},
                                                   {"juniper/jb.conf", junos("jb", 2)}}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> models; /* by the first end's port */
    for (const json &link : run.model["links"]) {
        const std::string port = link["ends"][0].value("name", "") + "/" + link["ends"][0].value("port", "");
        models[port] = link["attributes"].value("model", "");
    }
    EXPECT_EQ(models, (std::map<std::string, std::string>{
                          {"pa/Port-channel1", "Gig_EthCh_adv"},      /* gigabit members */
                          {"pa/Port-channel2.100", "Fast_EthCh_adv"}, /* a channel without members */
                          {"pa/Serial0/0", "ppp_adv"},
                          {"pa/Multilink1", "ppp_adv"}, /* a multilink PPP bundle of serial members */
                          {"pa/ATM0/IMA0", "ATM_adv"},  /* an IMA group of ATM members */
                          {"fw1/Redundant1", "Gig_EthCh_adv"},
                          {"ja/ae0", "Gig_EthCh_adv"},
                          {"ja/reth1", "Gig_EthCh_adv"},
                          {"ja/et-0/0/0", "10Gbps_Ethernet"}, /* 100 Gbit/s: the fastest Ethernet model there is */
                          {"ja/irb.30", "10BaseT"},
                          {"ja/lsq-0/0/0.0", "ppp_adv"},
                      }))
        << run.model["links"].dump();
}

// A JunOS port with a switching unit and a routed unit is one port of its router switch, the
// routed interface's, in the project and in the XML network description; a port that only
// switches is a switch port.
TEST(NetworkBuildE2E, APortBothSwitchedAndRoutedIsListedOnce) {
    const std::string text = "set system host-name jmx1\n"
                             "set interfaces ge-0/6/0 unit 0 family ethernet-switching vlan members v100\n"
                             "set interfaces ge-0/6/0 unit 1 vlan-id 100\n"
                             "set interfaces ge-0/6/0 unit 1 family inet address 10.248.0.1/24\n"
                             "set interfaces ge-0/6/1 unit 0 family ethernet-switching\n"
                             "set interfaces ge-0/0/0 unit 0 family inet address 10.247.0.1/24\n"
                             "set vlans v100 vlan-id 100\n";
    TempRoot tmp("mixed-port");
    std::string xml;
    ImportSteps steps = config_files({{"juniper/jmx1.conf", text}});
    steps.after = [&](const fs::path &, ImportRun &) { xml = read_file(tmp.path() / "rtr_import_xml_network.xml"); };
    const ImportRun run = import_run(PELLARIN_E2E_BIN, "mixed-port", "--juniper juniper --option write_xml_network=on", steps);
    ASSERT_EQ(run.status, 0) << run.err;
    /* the XML network description writes the port once too, as the routed interface's */
    EXPECT_EQ(count_of(xml, "<port name=\"ge-0/6/0\""), 1) << xml;
    EXPECT_EQ(count_of(xml, "<port name=\"ge-0/6/0\" type=\"[^\"]*\" ifclass=\"ip\""), 1) << xml;
    EXPECT_EQ(count_of(xml, "<port name=\"ge-0/6/1\""), 1) << xml;
    const json *node = node_named(run.model, "jmx1");
    ASSERT_NE(node, nullptr);
    std::vector<std::string> ports;
    for (const json &p : (*node)["ports"]) ports.push_back(p[0].get<std::string>());
    std::sort(ports.begin(), ports.end());
    EXPECT_EQ(ports, (std::vector<std::string>{"ge-0/0/0", "ge-0/6/0", "ge-0/6/1"}));
    /* the routed unit keeps its row, the switched one its switch port */
    bool routed_row = false;
    for (const json &row : (*node)["attributes"]["IP Routing Parameters"][0]["Interface Information"])
        if (row.value("Name", "") == "ge-0/6/0")
            for (const json &sub : row.value("Subinterface Information", json::array()))
                routed_row = routed_row || sub.value("Address", "") == "10.248.0.1";
    EXPECT_TRUE(routed_row) << (*node)["attributes"]["IP Routing Parameters"].dump();
    std::vector<std::string> switch_ports;
    for (const json &row : (*node)["attributes"].value("Switch Port Configuration", json::array()))
        switch_ports.push_back(row.value("Name", row.value("Port Name", "")));
    std::sort(switch_ports.begin(), switch_ports.end());
    EXPECT_EQ(switch_ports, (std::vector<std::string>{"ge-0/6/0", "ge-0/6/1"}));
}

// A hub whose host name has a dot ("fr.hub", node "fr-hub"): a model-assistant link that names
// it by either spelling is made, and the serial line it names takes the serial type of its rate.
TEST(NetworkBuildE2E, AssistLinksNameADottedHostEitherWay) {
    const fs::path example = examples() / "fr-hub-spoke" / "cisco";
    std::string hub = read_file(example / "fr-hub.cfg");
    const std::string name = "hostname fr-hub\n";
    ASSERT_NE(hub.find(name), std::string::npos);
    hub.replace(hub.find(name), name.size(), "hostname fr.hub\n");
    for (const std::string spelling : {"fr-hub", "fr.hub"}) {
        SCOPED_TRACE(spelling);
        ImportSteps steps;
        steps.before = [&](const fs::path &work) {
            fs::create_directories(work / "cfg");
            std::ofstream(work / "cfg" / "fr-hub.cfg") << hub;
            for (const char *spoke : {"fr-spoke1.cfg", "fr-spoke2.cfg"}) fs::copy_file(example / spoke, work / "cfg" / spoke);
            std::ofstream(work / "links.ma")
                << "link_specifications\n\tlink = " << spelling << "|Serial0/0|fr-spoke2|Serial0/0|64000|0\n";
        };
        const ImportRun run = import_run(PELLARIN_E2E_BIN, "dotted-ma-" + spelling, "--cisco cfg --assist links.ma", steps);
        ASSERT_EQ(run.status, 0) << run.err;
        const json *h = node_named(run.model, "fr-hub");
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(ports_of(*h)["Serial0/0"], "serial:DS1");
        bool linked = false;
        for (const json &link : run.model["links"]) {
            std::set<std::string> ends;
            for (const json &e : link["ends"]) ends.insert(e.value("name", "") + "/" + e.value("port", ""));
            linked = linked || ends == std::set<std::string>{"fr-hub/Serial0/0", "fr-spoke2/Serial0/0"};
        }
        EXPECT_TRUE(linked) << run.model["links"].dump();
    }
}

// A serial line is a frame-relay port when it carries frame relay: its JunOS encapsulation says
// so in either form (the set form may name the units first), or its units carry DLCIs, as do
// the subinterfaces of an IOS line the file names only through them; a line with another
// encapsulation stays a serial port.
TEST(NetworkBuildE2E, FrameRelayLinesMakeFrameRelayPorts) {
    const std::string dirs = "--juniper " + quoted((examples() / "fr-junos" / "juniper").string());
    const ImportRun run = import_run(PELLARIN_E2E_BIN, "fr-junos-ports", dirs, show_after("--node jfr-hub --node jfr-spoke1"));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char *node : {"jfr-hub", "jfr-spoke1", "jfr-spoke2"}) {
        const json *n = node_named(run.model, node);
        ASSERT_NE(n, nullptr) << node;
        EXPECT_EQ(ports_of(*n)["se-0/0/0"], "frame relay:T1") << node;
    }
    // The hub's ports listing (found first: a pattern spanning the listing up to it would recurse
    // once a character in the regex engine and overflow the stack).
    const size_t hub = run.saved.find("Node jfr-hub ");
    ASSERT_NE(hub, std::string::npos) << run.saved;
    const size_t hub_ports = run.saved.find("  ports:\n", hub);
    ASSERT_NE(hub_ports, std::string::npos) << run.saved;
    EXPECT_TRUE(
        std::regex_search(run.saved.substr(hub_ports), std::regex("^  ports:\n(    .*\n)*    se-0/0/0 +frame relay:T1\n")))
        << run.saved;

    ImportSteps steps = config_file("j1.conf", "set system host-name jfr-set\n"
                                               "set interfaces se-0/0/0 unit 5 family inet address 10.45.0.1/30\n"
                                               "set interfaces se-0/0/0 encapsulation frame-relay\n"
                                               "set interfaces se-0/0/0 unit 5 dlci 105\n"
                                               "set interfaces se-0/0/1 unit 7 dlci 107\n"
                                               "set interfaces se-0/0/1 unit 7 family inet address 10.45.1.1/30\n"
                                               "set interfaces se-0/0/2 encapsulation ppp\n"
                                               "set interfaces se-0/0/2 unit 0 family inet address 10.45.2.1/30\n");
    const ImportRun set = import_run(PELLARIN_E2E_BIN, "fr-junos-set", "--juniper cfg", steps);
    ASSERT_EQ(set.status, 0) << set.err;
    const json *n = node_named(set.model, "jfr-set");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(ports_of(*n), (std::map<std::string, std::string>{
                                {"se-0/0/0", "frame relay:T1"}, {"se-0/0/1", "frame relay:T1"}, {"se-0/0/2", "serial:DS1"}}));

    const ImportRun ios = import_run(PELLARIN_E2E_BIN, "fr-ios-parent", "--cisco cfg",
                                     config_file("p.cfg", "hostname pfr\n!\ninterface Serial1/0.7 multipoint\n"
                                                          " ip address 10.8.0.1 255.255.255.0\n"
                                                          " frame-relay map ip 10.8.0.2 107 broadcast\n!\n"
                                                          "interface Serial2/0.1 point-to-point\n"
                                                          " ip address 10.8.1.1 255.255.255.252\n!\nend\n"));
    ASSERT_EQ(ios.status, 0) << ios.err;
    const json *p = node_named(ios.model, "pfr");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ports_of(*p), (std::map<std::string, std::string>{{"Serial1/0", "frame relay:T1"}, {"Serial2/0", "serial:DS1"}}));
}

// A node is found by any of its other names: the host name as configured, the AS number and
// its interface addresses, also in a project loaded again.
TEST(NetworkBuildE2E, NodeIsFoundByItsOtherNames) {
    ImportSteps steps = config_file("core.cfg", "hostname core.r1\n!\n"
                                                "interface GigabitEthernet0/0\n ip address 10.77.1.1 255.255.255.0\n!\n"
                                                "interface Loopback0\n ip address 10.77.255.1 255.255.255.255\n!\n"
                                                "router bgp 65001\n neighbor 10.77.1.2 remote-as 65002\n!\nend\n");
    steps.after = [](const fs::path &work, ImportRun &r) {
        const std::vector<std::string> names = {"core-r1", "core.r1", "AS_65001", "10.77.1.1/24", "10.77.255.1"};
        auto show = [&work](const std::vector<std::string> &asked, int &rc) {
            std::string cmd = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) + " show project.json";
            for (const std::string &name : asked) cmd += " --node " + quoted(name);
            rc = std::system((cmd + " >show.txt 2>&1").c_str());
            return read_file(work / "show.txt");
        };
        /* All names in one call: each shows the node from its own "Node" line on. */
        int rc = 0;
        const std::string all = show(names, rc);
        std::size_t found = 0;
        for (std::size_t at = all.find("Node core-r1 "); at != std::string::npos; at = all.find("\nNode core-r1 ", at + 1))
            ++found;
        const bool each = rc == 0 && all.rfind("Node core-r1 ", 0) == 0 && found == names.size();
        for (const std::string &name : names) {
            /* When a name is not found, its own call says why. */
            const std::string out = each ? all : show({name}, rc);
            r.saved += name + ": " + (rc == 0 && out.rfind("Node core-r1 ", 0) == 0 ? "found" : out) + "\n";
        }
    };
    const ImportRun run = import_run(PELLARIN_E2E_BIN, "aliases", "--cisco cfg", steps);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.saved, "core-r1: found\ncore.r1: found\nAS_65001: found\n10.77.1.1/24: found\n10.77.255.1: found\n");
    const json *node = node_named(run.model, "core-r1");
    ASSERT_NE(node, nullptr);
    const std::vector<std::string> aliases = (*node).value("aliases", std::vector<std::string>{});
    ASSERT_FALSE(aliases.empty());
    EXPECT_EQ(aliases.front(), "core.r1") << "the configured host name leads";
    EXPECT_EQ(std::set<std::string>(aliases.begin(), aliases.end()).size(), aliases.size()) << "each name once";
}

// Model-assistant locations are placed as they are attached: a city or exchange the host does
// not know is logged with the node it was meant for; a known one and a latitude/longitude pair
// log nothing.
TEST(NetworkBuildE2E, UnknownLocationsAreLogged) {
    ImportSteps steps;
    steps.before = [](const fs::path &work) {
        std::ofstream(work / "places.ma") << "location_specifications\n"
                                             "\tfr-hub = CityState:Nowhere, ZZ\n"
                                             "\tfr-spoke1 = CityState: Boston , MA\n"
                                             "\tfr-spoke2 = PhoneExchange:999,999\n"
                                             "\tnot-imported = CityState:Nowhere, ZZ\n";
    };
    const std::string dirs = "--cisco " + quoted((examples() / "fr-hub-spoke" / "cisco").string());
    const ImportRun run = import_run(PELLARIN_E2E_BIN, "locations", dirs + " --assist places.ma", steps);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(logged_for(run.err, "No match for City State information for node", "fr-hub")) << run.err;
    EXPECT_TRUE(logged_for(run.err, "No match for NPA NXX information for node", "fr-spoke2")) << run.err;
    EXPECT_EQ(count_of(run.err, "No match for"), 2) << "Boston is known; a name of no node gets no location" << run.err;
}

// A neighbour of a peer group takes the group's remote AS, update source, timers, description
// and per-family settings where it sets none itself, and keeps what it sets; the group keeps its
// own row.
TEST(NetworkBuildE2E, PeerGroupMembersTakeTheGroupsSettings) {
    const BgpOfNode g1 = bgp_of("bgp-groups", "g1",
                                "hostname g1\n!\n"
                                "interface Loopback0\n ip address 10.0.0.1 255.255.255.255\n!\n"
                                "router bgp 65001\n"
                                " neighbor IBGP peer-group\n"
                                " neighbor IBGP remote-as 65001\n"
                                " neighbor IBGP update-source Loopback0\n"
                                " neighbor IBGP timers 10 30\n"
                                " neighbor IBGP description core mesh\n"
                                " neighbor IBGP next-hop-self\n"
                                " neighbor 10.0.0.2 peer-group IBGP\n"
                                " neighbor 10.0.0.3 peer-group IBGP\n"
                                " neighbor 10.0.0.3 timers 5 15\n"
                                " neighbor 10.0.0.3 description own words\n"
                                "!\nend\n");
    const std::map<std::string, json> &rows = g1.neighbors;
    struct Case {
        const char *peer;
        double keepalive, hold;
        const char *description;
    } cases[] = {{"10.0.0.2", 10.0, 30.0, "core mesh"}, {"10.0.0.3", 5.0, 15.0, "own words"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.peer);
        ASSERT_EQ(rows.count(c.peer), 1u);
        const json &row = rows.at(c.peer);
        EXPECT_EQ(row.value("Remote AS", 0), 65001);
        const json &props = row["Neighbor Properties"][0];
        EXPECT_EQ(props.value("Update Source", ""), "Loopback0");
        EXPECT_EQ(props["Timers"][0].value("Keep Alive Timer", 0.0), c.keepalive);
        EXPECT_EQ(props["Timers"][0].value("Hold Timer", 0.0), c.hold);
        EXPECT_EQ(props.value("Description", ""), c.description);
        EXPECT_EQ(props.value("Next Hop Self", ""), "Enabled");
        EXPECT_EQ(props["Use Neighbor Group"][0].value("Group Name", ""), "IBGP");
    }
    const json &group = g1.bgp["Groups"][0]["Neighbor Groups"][0];
    EXPECT_EQ(group.value("Neighbor Group Name", ""), "IBGP");
    EXPECT_EQ(group["Neighbor Group Properties"][0].value("Update Source", ""), "Loopback0");
}

// A neighbour that inherits an IOS session template takes the template's remote AS, update
// source, timers, description and password (and those of the template it inherits in turn)
// where it sets none itself; a neighbour that inherits a policy template in a family takes the
// template's route maps and send-community there (and those of the policy template it inherits),
// beside its own. Each keeps naming the templates it inherits.
TEST(NetworkBuildE2E, TemplateInheritorsTakeTheTemplatesSettings) {
    const BgpOfNode t1 = bgp_of("bgp-templates", "t1",
                                "hostname t1\n!\n"
                                "interface Loopback0\n ip address 10.0.0.1 255.255.255.255\n!\n"
                                "router bgp 65001\n"
                                " template peer-session BASE\n"
                                "  remote-as 65001\n"
                                "  update-source Loopback0\n"
                                "  timers 10 30\n"
                                " exit-peer-session\n"
                                " template peer-session IBGP\n"
                                "  inherit peer-session BASE\n"
                                "  description core mesh\n"
                                " exit-peer-session\n"
                                " template peer-policy COMMON\n"
                                "  send-community both\n"
                                "  route-map COMMON-OUT out\n"
                                " exit-peer-policy\n"
                                " template peer-policy RR\n"
                                "  route-map RR-IN in\n"
                                "  inherit peer-policy COMMON 10\n"
                                " exit-peer-policy\n"
                                " neighbor 10.0.0.2 inherit peer-session IBGP\n"
                                " neighbor 10.0.0.3 remote-as 65003\n"
                                " neighbor 10.0.0.3 inherit peer-session IBGP\n"
                                " neighbor 10.0.0.3 timers 5 15\n"
                                " neighbor 10.0.0.3 description own words\n"
                                " address-family ipv4\n"
                                "  neighbor 10.0.0.2 activate\n"
                                "  neighbor 10.0.0.2 inherit peer-policy RR\n"
                                "  neighbor 10.0.0.3 activate\n"
                                "  neighbor 10.0.0.3 send-community\n"
                                "  neighbor 10.0.0.3 route-map OWN-IN in\n"
                                "  neighbor 10.0.0.3 inherit peer-policy RR\n"
                                " exit-address-family\n"
                                "!\nend\n");
    const std::map<std::string, json> &rows = t1.neighbors;
    struct Case {
        const char *peer;
        int remote_as;
        double keepalive, hold;
        const char *description, *route_map_in, *send_community;
    } cases[] = {{"10.0.0.2", 65001, 10.0, 30.0, "core mesh", "RR-IN", "Both"},
                 {"10.0.0.3", 65003, 5.0, 15.0, "own words", "OWN-IN", "Standard"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.peer);
        ASSERT_EQ(rows.count(c.peer), 1u);
        const json &row = rows.at(c.peer);
        EXPECT_EQ(row.value("Remote AS", 0), c.remote_as);
        const json &props = row["Neighbor Properties"][0];
        EXPECT_EQ(props.value("Update Source", ""), "Loopback0");
        EXPECT_EQ(props["Timers"][0].value("Keep Alive Timer", 0.0), c.keepalive);
        EXPECT_EQ(props["Timers"][0].value("Hold Timer", 0.0), c.hold);
        EXPECT_EQ(props.value("Description", ""), c.description);
        EXPECT_EQ(props["Use Session Template"][0].value("Template Name", ""), "IBGP");
        EXPECT_EQ(props["Use Neighbor Template"].size(), 1u) << "the template RR inherits is RR's own";
        EXPECT_EQ(props["Use Neighbor Template"][0].value("Template Name", ""), "RR");
        const json &family = props["Address Family Parameters"][0];
        EXPECT_EQ(family.value("Address Family", ""), "IPv4");
        const json &af = family["Address Family Properties"][0];
        EXPECT_EQ(af.value("Send-Community", ""), c.send_community);
        std::map<std::string, std::string> maps;
        for (const json &p : af["Routing Policies"])
            maps[p.value("Applicable Direction", "")] = p.value("Route Map / Route Policy", "");
        EXPECT_EQ(maps, (std::map<std::string, std::string>{{"In", c.route_map_in}, {"Out", "COMMON-OUT"}}));
    }
}

// A router with IOS templates and a peer group: the templates go under "Templates", the peer
// group stays a group under "Groups", and the member's "Use Neighbor Group" names that group.
TEST(NetworkBuildE2E, PeerGroupBesideTemplatesStaysAGroup) {
    const BgpOfNode m1 = bgp_of("bgp-mixed", "m1",
                                "hostname m1\n!\n"
                                "interface Loopback0\n ip address 10.0.0.1 255.255.255.255\n!\n"
                                "router bgp 65001\n"
                                " template peer-session BASE\n"
                                "  remote-as 65001\n"
                                " exit-peer-session\n"
                                " template peer-policy POL\n"
                                "  send-community\n"
                                " exit-peer-policy\n"
                                " neighbor IBGP peer-group\n"
                                " neighbor IBGP remote-as 65001\n"
                                " neighbor IBGP update-source Loopback0\n"
                                " neighbor 10.0.0.2 peer-group IBGP\n"
                                " neighbor 10.0.0.3 inherit peer-session BASE\n"
                                " address-family ipv4\n"
                                "  neighbor 10.0.0.3 activate\n"
                                "  neighbor 10.0.0.3 inherit peer-policy POL\n"
                                " exit-address-family\n"
                                "!\nend\n");
    auto names = [](const json &table, const char *column) {
        std::vector<std::string> out;
        if (table.is_array())
            for (const json &row : table) out.push_back(row.value(column, ""));
        return out;
    };
    ASSERT_TRUE(m1.bgp.contains("Groups"));
    const json &groups = m1.bgp["Groups"][0];
    EXPECT_EQ(names(groups["Neighbor Groups"], "Neighbor Group Name"), std::vector<std::string>{"IBGP"});
    EXPECT_EQ(groups["Neighbor Groups"][0]["Neighbor Group Properties"][0].value("Update Source", ""), "Loopback0");
    const json &templates = m1.bgp["Templates"][0];
    EXPECT_EQ(names(templates["Neighbor Templates"], "Neighbor Template Name"), std::vector<std::string>{"POL"});
    EXPECT_EQ(names(templates["Session Templates"], "Session Template Name"), std::vector<std::string>{"BASE"});
    ASSERT_EQ(m1.neighbors.count("10.0.0.2"), 1u);
    EXPECT_EQ(m1.neighbors.at("10.0.0.2")["Neighbor Properties"][0]["Use Neighbor Group"][0].value("Group Name", ""), "IBGP");
}

// External-AS nodes follow their peers through a merge: a router whose EBGP peer in AS 64601
// is gone from its file, merged again, leaves that AS node without a link, and the merge removes
// it; the AS node of a peer the file keeps stays with its link.
TEST(NetworkBuildE2E, MergeRemovesTheExternalAsNodeAPeerNoLongerReaches) {
    const std::string both =
        "hostname ebgp-r\n"
        "interface GigabitEthernet0/0\n ip address 198.51.100.1 255.255.255.252\n!\n"
        "interface GigabitEthernet0/1\n ip address 198.51.100.5 255.255.255.252\n!\n"
        "router bgp 64600\n neighbor 198.51.100.2 remote-as 64601\n neighbor 198.51.100.6 remote-as 64602\n!\nend\n";
    std::string one = both;
    one.replace(one.find(" neighbor 198.51.100.2 remote-as 64601\n"), 38, "");
    ImportSteps steps;
    steps.before = [&](const fs::path &work) {
        fs::create_directories(work / "cfg");
        std::ofstream(work / "cfg" / "ebgp-r.cfg") << both;
        const std::string first = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) +
                                  " import --cisco cfg --option create_ebgp_node=on --project project.json >first.txt 2>&1";
        EXPECT_EQ(std::system(first.c_str()), 0) << "the first import";
        const json first_model = test_support::project_json_file(work / "project.json");
        EXPECT_NE(node_named(first_model, "AS 64601"), nullptr) << "the full import makes both AS nodes";
        EXPECT_NE(node_named(first_model, "AS 64602"), nullptr);
        std::ofstream(work / "cfg" / "ebgp-r.cfg") << one;
    };
    const ImportRun r =
        import_run(PELLARIN_E2E_BIN, "ebgp-merge", "--cisco cfg --mode merge --option create_ebgp_node=on", steps);
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(node_named(r.model, "AS 64601"), nullptr) << "an AS node left without its link goes";
    EXPECT_NE(node_named(r.model, "AS 64602"), nullptr);
    std::set<std::string> links;
    for (const json &l : r.model["links"]) links.insert(l.value("name", ""));
    EXPECT_EQ(links.count("ebgp-r / GigabitEthernet0/1 (198_51_100_5) <-> AS 64602"), 1u) << r.model["links"].dump();
}

/* The AS node of a router the user deleted from the project has no link left before the merge:
 * it is next to no node the merge looks at first, so only the sweep after the network build
 * finds it. The AS node of the router the merge rereads stays with its link. */
TEST(NetworkBuildE2E, MergeRemovesTheExternalAsNodeOfADeletedRouter) {
    const auto router = [](const std::string &name, const std::string &own, const std::string &peer, const std::string &as) {
        return "hostname " + name + "\ninterface GigabitEthernet0/0\n ip address " + own +
               " 255.255.255.252\n!\nrouter bgp 64600\n neighbor " + peer + " remote-as " + as + "\n!\nend\n";
    };
    ImportSteps steps;
    steps.before = [&](const fs::path &work) {
        fs::create_directories(work / "cfg");
        std::ofstream(work / "cfg" / "r1.cfg") << router("r1", "198.51.100.1", "198.51.100.2", "64601");
        std::ofstream(work / "cfg" / "r2.cfg") << router("r2", "198.51.100.5", "198.51.100.6", "64602");
        const std::string first = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) +
                                  " import --cisco cfg --option create_ebgp_node=on --project project.json >first.txt 2>&1";
        ASSERT_EQ(std::system(first.c_str()), 0) << "the first import";
        /* The user deletes r1 from the project: its node and links go, its AS node stays. */
        ASSERT_NE(node_named(test_support::project_json_file(work / "project.json"), "AS 64601"), nullptr);
        /* The file keeps its key order: it begins with "format". */
        nlohmann::ordered_json project = nlohmann::ordered_json::parse(std::ifstream(work / "project.json"), nullptr, false);
        ASSERT_TRUE(project.is_object());
        nlohmann::ordered_json &nodes = project["nodes"];
        int gone = -1;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].value("name", "") == "r1") gone = static_cast<int>(i);
        ASSERT_GE(gone, 0);
        nodes.erase(nodes.begin() + gone);
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (auto &l : project["links"]) {
            bool touches = false;
            for (auto &e : l["ends"]) {
                const int at = e.value("node", -1);
                touches = touches || at == gone;
                if (at > gone) e["node"] = at - 1;
            }
            if (!touches) kept.push_back(l);
        }
        project["links"] = kept;
        std::ofstream(work / "project.json") << project.dump();
        fs::remove(work / "cfg" / "r1.cfg");
    };
    const ImportRun r =
        import_run(PELLARIN_E2E_BIN, "ebgp-deleted", "--cisco cfg --mode merge --option create_ebgp_node=on", steps);
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(node_named(r.model, "AS 64601"), nullptr) << "an AS node left without links goes";
    EXPECT_NE(node_named(r.model, "AS 64602"), nullptr);
    std::set<std::string> links;
    for (const json &l : r.model["links"]) links.insert(l.value("name", ""));
    EXPECT_EQ(links, std::set<std::string>{"r2 / GigabitEthernet0/0 (198_51_100_5) <-> AS 64602"});
}
