// End to end for switches: `pellarin import` of the switched-campus example and of the switched
// samples next to the source tree, then the saved project: switches and the layer-3 switch come
// in as switch and router_switch nodes with their switch port and VLAN rows, the router-switch
// keeps VLAN interface rows and only its routed port among its interfaces, CDP and shared
// subnets give the links, and `pellarin show` names the node kinds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "support/e2e_import.h"
#include "support/project_links.h"
#include "support/shared_data.h"
#include "support/switch_listings.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

fs::path source_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    return env && *env ? fs::path(env) : fs::path(PELLARIN_SWITCH_E2E_SOURCE_DIR);
}

/* One import into a fresh folder, with `show`'s output and the summary file in `saved`. */
ImportRun import_folder(const fs::path &dir, const std::string &name, const std::string &options = "") {
    test_support::ImportSteps steps;
    steps.show = true;
    steps.shared = true;
    steps.after = [](const fs::path &work, ImportRun &r) {
        for (const auto &entry : fs::directory_iterator(work))
            if (entry.path().filename().string().find("-dci_summary-") != std::string::npos)
                r.saved += test_support::read_file(entry.path());
    };
    return import_run(PELLARIN_E2E_BIN, "sw-" + name,
                      "--both " + quoted(dir.string()) + " --subfolders" + (options.empty() ? "" : " " + options), steps);
}

/* "Port Name" -> row of the node's "Switch Port Information". */
std::map<std::string, json> switch_ports(const json &node) {
    std::map<std::string, json> out;
    const json &attrs = node["attributes"];
    if (attrs.contains("Switch Port Information"))
        for (const json &row : attrs["Switch Port Information"]) out[row.value("Port Name", "")] = row;
    return out;
}

using test_support::project_links;

void run_ok(const ImportRun &r) {
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes"));
}

} // namespace

TEST(SwitchE2E, SwitchedCampusExample) {
    const ImportRun r = import_folder(source_dir() / "examples" / "switched-campus", "campus");
    run_ok(r);

    // Node kinds, in the project and in `pellarin show`; the two LANs the routers share get a
    // switch each.
    const std::map<std::string, std::string> kinds = {
        {"acc-sw1", "switch"},        {"acc-sw2", "switch"},       {"ex-sw3", "switch"},
        {"dist-l3", "router_switch"}, {"campus-rtr", "router"},    {"edge-rtr", "router"},
        {"lab-rtr", "router"},        {"10_50_10_0/24", "switch"}, {"10_60_0_0/24", "switch"}};
    ASSERT_EQ(r.model["nodes"].size(), kinds.size());
    for (const auto &[name, kind] : kinds) {
        SCOPED_TRACE(name);
        const json *node = node_named(r.model, name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value("model", ""), kind);
        EXPECT_NE(r.show.find(name), std::string::npos);
    }
    EXPECT_NE(r.show.find("router_switch"), std::string::npos);

    // Port rows with mode and VLANs; the access switch's trunk carries its allowed VLANs.
    struct PortRow {
        const char *node, *port, *mode, *vlans, *status;
    } rows[] = {
        {"acc-sw1", "FastEthernet0/1", "Access", "10,20", "Active"},
        {"acc-sw1", "FastEthernet0/3", "Access", "10", "Shutdown"},
        {"acc-sw1", "GigabitEthernet0/1", "Trunk", "10,20,99", "Active"},
        {"acc-sw2", "Port-channel1", "Trunk", "10,20,99", "Active"},
        {"acc-sw2", "GigabitEthernet0/2", "Trunk", "10,20,99", "Active"},
        {"dist-l3", "GigabitEthernet1/0/4", "Trunk", "10,99", "Active"},
        {"ex-sw3", "ge-0/0/0", "Trunk", "10,99", "Active"},
        {"ex-sw3", "ge-0/0/1", "Access", "10", "Active"},
    };
    for (const PortRow &row : rows) {
        SCOPED_TRACE(std::string(row.node) + " " + row.port);
        const auto ports = switch_ports(*node_named(r.model, row.node));
        ASSERT_TRUE(ports.count(row.port));
        const json &p = ports.at(row.port);
        EXPECT_EQ(p.value("Port Mode", ""), row.mode);
        EXPECT_EQ(p.value("VLANs", ""), row.vlans);
        EXPECT_EQ(p.value("Status", ""), row.status);
    }
    EXPECT_EQ(switch_ports(*node_named(r.model, "acc-sw1")).size(), 4u);
    EXPECT_EQ(switch_ports(*node_named(r.model, "dist-l3")).size(), 5u);
    const json &vlans = (*node_named(r.model, "acc-sw1"))["attributes"]["VLAN Information"];
    ASSERT_EQ(vlans.size(), 4u);
    EXPECT_EQ(vlans[1].value("VLAN ID", 0), 10);
    EXPECT_EQ(vlans[1].value("VLAN Name", ""), "users");

    // The layer-3 switch: VLAN interface rows, its routed port the only interface row, one
    // import row for its one file, and one for its CDP listing.
    const json &dist = (*node_named(r.model, "dist-l3"))["attributes"];
    const json &ip = dist["IP Routing Parameters"][0];
    ASSERT_EQ(ip["Interface Information"].size(), 1u);
    EXPECT_EQ(ip["Interface Information"][0].value("Name", ""), "GigabitEthernet1/0/24");
    ASSERT_EQ(ip["VLAN Interfaces"].size(), 3u);
    EXPECT_EQ(ip["VLAN Interfaces"][0].value("Name", ""), "Vlan10");
    EXPECT_EQ(ip["VLAN Interfaces"][0].value("Address", ""), "10.1.10.1");
    std::multiset<std::string> dist_files;
    for (const json &f : dist["Import Information"][0]["Files"])
        dist_files.insert(f.value("Type", "") + ": " + f.value("File", ""));
    EXPECT_EQ(dist_files, (std::multiset<std::string>{"Configuration: dist-l3.cfg", "Show Listings: dist-l3-cdp.txt"}))
        << "one file for both halves";

    // A switch's management address in its switch management tables; a JunOS switch's import
    // row names its own vendor.
    const json &mgmt = (*node_named(r.model, "acc-sw1"))["attributes"]["Switch System Management Parameters"][0];
    EXPECT_EQ(mgmt["Management IP Parameters"][0]["Interface Information"][0].value("Address", ""), "10.1.99.11");
    EXPECT_EQ((*node_named(r.model, "ex-sw3"))["attributes"]["Import Information"][0].value("Vendor", ""), "Juniper Networks");

    // Links through switch ports from the CDP listing, the routed /30 once.
    const std::set<std::string> want = {
        "acc-sw1/GigabitEthernet0/1 <-> dist-l3/GigabitEthernet1/0/1",
        "acc-sw2/GigabitEthernet0/1 <-> dist-l3/GigabitEthernet1/0/2",
        "acc-sw2/GigabitEthernet0/2 <-> dist-l3/GigabitEthernet1/0/3",
        "campus-rtr/GigabitEthernet0/0 <-> dist-l3/GigabitEthernet1/0/24",
        // Not in the CDP listing: the two port descriptions name each other.
        "dist-l3/GigabitEthernet1/0/4 <-> ex-sw3/ge-0/0/0",
        // The VLAN 10 LAN: edge-rtr through its VLAN 10 subinterface.
        "10_50_10_0/24/pt_0 <-> campus-rtr/GigabitEthernet0/2",
        "10_50_10_0/24/pt_1 <-> edge-rtr/GigabitEthernet0/0.10",
        "10_50_10_0/24/pt_2 <-> lab-rtr/ge-0/0/0",
        // The port-channel LAN: one link per member, none to the channels themselves.
        "10_60_0_0/24/pt_0 <-> campus-rtr/GigabitEthernet0/3",
        "10_60_0_0/24/pt_1 <-> campus-rtr/GigabitEthernet0/4",
        "10_60_0_0/24/pt_2 <-> edge-rtr/GigabitEthernet0/1",
        "10_60_0_0/24/pt_3 <-> edge-rtr/GigabitEthernet0/2",
        "10_60_0_0/24/pt_4 <-> lab-rtr/ge-0/0/1",
        "10_60_0_0/24/pt_5 <-> lab-rtr/ge-0/0/2",
    };
    EXPECT_EQ(project_links(r.model), want);
}

namespace {

/* "Name" -> row of an inferred switch's "Switch Port Configuration". */
std::map<std::string, json> port_configurations(const json &node) {
    std::map<std::string, json> out;
    for (const json &row : node["attributes"].value("Switch Port Configuration", json::array())) out[row.value("Name", "")] = row;
    return out;
}

/* "id:tagging" of a port row's supported VLANs, in order. */
std::string supported_vlans(const json &port) {
    std::string out;
    for (const json &v : port["VLAN Parameters"][0].value("Supported VLANs", json::array()))
        out += (out.empty() ? "" : ",") + std::to_string(v.value("Identifier (VID)", 0)) + ":" + v.value("Tagging", "");
    return out;
}

} // namespace

// The VLAN pass on the switched example's inferred switches, with the shipped node models: the
// port facing edge-rtr's trunk carries VLAN 1 tagged, its native VLAN 10 untagged and VLAN 20
// tagged, as a hybrid port; the port-channel LAN's ports are grouped per router, and no VLAN of
// another interface of the routers reaches it.
TEST(SwitchE2E, InferredSwitchesTakeTheRoutersVlansAndChannels) {
    const ImportRun r = import_folder(source_dir() / "examples" / "switched-campus", "campus-vlans");
    run_ok(r);
    const json *lan = node_named(r.model, "10_50_10_0/24");
    ASSERT_NE(lan, nullptr);
    const auto ports = port_configurations(*lan);
    struct Port {
        const char *name, *type, *vlans;
    } want[] = {
        {"pt_0", "Trunk", "1:Send Tagged,10:Send Tagged"}, /* campus-rtr: VLAN 10 by its subnet */
        {"pt_1", "Hybrid", "1:Send Tagged,10:Send Untagged,20:Send Tagged"},
        {"pt_2", "Trunk", "1:Send Tagged,10:Send Tagged"}, /* lab-rtr: VLAN 10 by its subnet */
    };
    for (const Port &p : want) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(ports.count(p.name));
        const json &row = ports.at(p.name);
        EXPECT_EQ(row["VLAN Parameters"][0].value("Port Type", ""), p.type);
        EXPECT_EQ(row["VLAN Parameters"][0].value("Port VLAN Identifier (PVID)", ""), "Not Configured");
        EXPECT_EQ(supported_vlans(row), p.vlans);
    }
    const json &vlan = (*lan)["attributes"]["VLAN Parameters"][0];
    EXPECT_EQ(vlan.value("Scheme", ""), "Port-Based VLAN");
    ASSERT_EQ(vlan["Supported VLANs"].size(), 3u);
    EXPECT_EQ(vlan["Supported VLANs"][1].value("Name", ""), "VLAN 10");

    const json *channels = node_named(r.model, "10_60_0_0/24");
    ASSERT_NE(channels, nullptr);
    EXPECT_EQ((*channels)["attributes"].dump().find("VLAN Parameters"), std::string::npos)
        << "no VLAN of another interface: " << (*channels)["attributes"].dump();
    std::set<std::string> groups;
    for (const json &g : (*channels)["attributes"]["Switch Port Group Configuration"]) groups.insert(g.value("Name", ""));
    EXPECT_EQ(groups, (std::set<std::string>{"campus-rtr_Port-channel1", "edge-rtr_Port-channel1", "lab-rtr_ae0"}));
    const std::map<std::string, std::string> member_group = {{"pt_0", "campus-rtr_Port-channel1"},
                                                             {"pt_1", "campus-rtr_Port-channel1"},
                                                             {"pt_2", "edge-rtr_Port-channel1"},
                                                             {"pt_3", "edge-rtr_Port-channel1"},
                                                             {"pt_4", "lab-rtr_ae0"},
                                                             {"pt_5", "lab-rtr_ae0"}};
    const auto members = port_configurations(*channels);
    for (const auto &[port, group] : member_group) {
        SCOPED_TRACE(port);
        ASSERT_TRUE(members.count(port));
        const json &grouping = members.at(port)["Port Grouping Parameters"][0];
        EXPECT_EQ(grouping.value("Group Name", ""), group);
        EXPECT_EQ(grouping.value("Aggregation Protocol", ""), "LACP");
    }
}

// What the routers and switches of the example bring besides: VLAN, bridge-group and IP service
// settings of router interfaces, a loopback's OSPF area, the system information of every device
// and the switches' gateways.
TEST(SwitchE2E, InterfaceSettingsSystemInformationAndGateways) {
    const ImportRun r = import_folder(source_dir() / "examples" / "switched-campus", "campus-settings");
    run_ok(r);
    const json &edge = (*node_named(r.model, "edge-rtr"))["attributes"];
    const json &ip = edge["IP Routing Parameters"][0];
    const json &sub10 = ip["Interface Information"][0]["Subinterface Information"][0];
    ASSERT_EQ(sub10.value("Name", ""), "GigabitEthernet0/0.10");
    EXPECT_EQ(sub10["Layer 2 Mappings"][0].value("VLAN Identifier", 0), 10);
    EXPECT_EQ(sub10["Layer 2 Mappings"][0].value("Native VLAN", ""), "Enabled");
    EXPECT_EQ(sub10.value("Policy Routing", ""), "PBR");
    const json &services = sub10["Interface Configurations"][0];
    EXPECT_EQ(services.value("Helper Address", ""), "10.1.99.50");
    EXPECT_EQ(services.value("Redirects", ""), "Disabled");
    EXPECT_EQ(services.value("ICMP Unreachable Message", ""), "Disabled");
    EXPECT_EQ(services.value("Directed Broadcast", ""), "Forward");
    EXPECT_EQ(services.value("Mask Reply", ""), "Enabled");
    const json &sub20 = ip["Interface Information"][0]["Subinterface Information"][1];
    EXPECT_FALSE(sub20["Layer 2 Mappings"][0].contains("Native VLAN"));
    EXPECT_FALSE(sub20.contains("Policy Routing"));
    EXPECT_EQ(ip["BVI Interfaces"][0].value("Bridge Group ID", 0), 1);
    EXPECT_EQ(edge["OSPF Parameters"][0]["Loopback Interfaces"][0].value("Area ID", ""), "0.0.0.0");

    // The layer-3 switch's VLAN interfaces name their VLANs.
    const json &dist = (*node_named(r.model, "dist-l3"))["attributes"];
    std::map<std::string, int> vlan_ids;
    for (const json &row : dist["IP Routing Parameters"][0]["VLAN Interfaces"])
        vlan_ids[row.value("Name", "")] = row.value("VLAN Identifier", 0);
    EXPECT_EQ(vlan_ids, (std::map<std::string, int>{{"Vlan10", 10}, {"Vlan20", 20}, {"Vlan99", 99}}));

    // Every device's own entry: its name, OS name and, where its file gives it, OS version.
    struct Sys {
        const char *node, *os, *version;
    } systems[] = {{"edge-rtr", "Router IOS", "15.4"}, {"campus-rtr", "Router IOS", nullptr}, {"dist-l3", "Native IOS", nullptr},
                   {"acc-sw1", "Switch IOS", nullptr}, {"ex-sw3", "JUNOS", nullptr},          {"lab-rtr", "JUNOS", nullptr}};
    for (const Sys &sys : systems) {
        SCOPED_TRACE(sys.node);
        const json &rows = (*node_named(r.model, sys.node))["attributes"]["System Information"];
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].value("Module Name", ""), sys.node);
        EXPECT_EQ(rows[0].value("OS Type", ""), sys.os);
        EXPECT_EQ(rows[0].value("OS Version", ""), sys.version ? sys.version : "");
    }

    // The switches' own gateways: IOS "ip default-gateway", JunOS "system backup-router".
    struct Gateway {
        const char *node, *address, *destination, *mask;
    } gateways[] = {{"acc-sw1", "10.1.99.1", "", ""}, {"ex-sw3", "10.1.99.1", "10.0.0.0", "255.0.0.0"}};
    for (const Gateway &g : gateways) {
        SCOPED_TRACE(g.node);
        const json &mgmt = (*node_named(r.model, g.node))["attributes"]["Switch System Management Parameters"][0];
        const json &rows = mgmt["Management IP Parameters"][0]["Gateway Information"];
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].value("Address", ""), g.address);
        EXPECT_EQ(rows[0].value("Status", ""), "Primary");
        EXPECT_EQ(rows[0].value("Destination Identifier", ""), g.destination);
        EXPECT_EQ(rows[0].value("Destination Mask", ""), g.mask);
    }
}

// The JunOS samples with ethernet-switching ports: their switches come in as switch nodes with a
// port row per switching interface.
TEST(SwitchE2E, SwitchedSamples) {
    struct Sample {
        const char *folder;
        const char *node;
        std::set<std::string> ports;
        std::set<std::string> links; /* every link of the network */
    } samples[] = {
        {"samples/junos-l2-topology/configs",
         "sw",
         {"xe-0/0/0", "xe-0/0/1", "xe-0/0/3"},
         {"r1/xe-0/0/0 <-> sw/xe-0/0/0", "r2/xe-0/0/1 <-> sw/xe-0/0/1", "fw/xe-0/0/3 <-> sw/xe-0/0/3"}},
        {"fixtures/switched-network/configs",
         "sw-1",
         {"xe-0/0/0", "xe-0/0/1", "xe-0/0/3"},
         {"rtr-1/xe-0/0/0 <-> sw-1/xe-0/0/0", "rtr-isp-1/xe-0/0/1 <-> sw-1/xe-0/0/1", "fw-1/xe-0/0/3 <-> sw-1/xe-0/0/3"}},
    };
    for (const Sample &s : samples) {
        SCOPED_TRACE(s.folder);
        SHARED_DATA_DIR(dir, s.folder);
        const ImportRun r = import_folder(dir, fs::path(s.folder).parent_path().filename().string());
        run_ok(r);
        const json *node = node_named(r.model, s.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value("model", ""), "switch");
        std::set<std::string> got;
        for (const auto &[name, row] : switch_ports(*node)) {
            got.insert(name);
            EXPECT_EQ(row.value("Port Mode", ""), "Trunk") << name;
        }
        EXPECT_EQ(got, s.ports);
        // The switches are linked to the ports their descriptions name; the routers' shared
        // subnets reach each other through the switches, so they make no direct link.
        EXPECT_EQ(project_links(r.model), s.links);
    }
}

namespace {

/* A folder of configuration files made for one test. */
fs::path write_configs(const std::string &name, const std::map<std::string, std::string> &files) {
    const fs::path dir = fs::temp_directory_path() / ("pellarin-sw-cfg-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto &[file, text] : files) std::ofstream(dir / file) << text;
    return dir;
}

} // namespace

// A router on a stick over a port channel: the inferred switch of the VLAN 10 subnet (shared with
// two other routers) reaches it through a port named with dots ("Port-channel1.10"); that port
// carries the channel's VLANs, the native one untagged, as a hybrid port, and the switch supports
// them all. The port channel with member interfaces and without.
TEST(SwitchE2E, InferredSwitchReachesAPortChannelSubinterface) {
    const std::string subinterfaces = "interface Port-channel1\n no ip address\n!\n"
                                      "interface Port-channel1.10\n encapsulation dot1Q 10\n"
                                      " ip address 10.60.10.1 255.255.255.0\n!\n"
                                      "interface Port-channel1.20\n encapsulation dot1Q 20 native\n"
                                      " ip address 10.60.20.1 255.255.255.0\n!\n";
    const std::string members = "interface GigabitEthernet0/1\n no ip address\n channel-group 1 mode active\n!\n"
                                "interface GigabitEthernet0/2\n no ip address\n channel-group 1 mode active\n!\n";
    for (const bool with_members : {false, true}) {
        SCOPED_TRACE(with_members ? "with members" : "without members");
        const std::string tag = with_members ? "stick-members" : "stick";
        const fs::path dir = write_configs(
            tag, {{"pa.cfg", "hostname pa\n!\n" + (with_members ? members : std::string()) + subinterfaces + "end\n"},
                  {"pb.cfg", "hostname pb\n!\ninterface GigabitEthernet0/0\n"
                             " ip address 10.60.10.2 255.255.255.0\n!\nend\n"},
                  {"pc.cfg", "hostname pc\n!\ninterface GigabitEthernet0/0\n"
                             " ip address 10.60.10.3 255.255.255.0\n!\nend\n"}});
        const ImportRun r = import_folder(dir, tag);
        fs::remove_all(dir);
        run_ok(r);
        const json *lan = node_named(r.model, "10_60_10_0/24");
        ASSERT_NE(lan, nullptr) << r.model["links"].dump();
        std::string port; // the switch's port facing pa's subinterface
        for (const json &link : r.model["links"]) {
            const std::string a = link["attributes"].value("transmitter a", ""),
                              b = link["attributes"].value("transmitter b", "");
            if (a == "pa.Port-channel1.10" && b.rfind("10_60_10_0/24.", 0) == 0) port = b.substr(b.find('.') + 1);
            if (b == "pa.Port-channel1.10" && a.rfind("10_60_10_0/24.", 0) == 0) port = a.substr(a.find('.') + 1);
        }
        ASSERT_FALSE(port.empty()) << r.model["links"].dump();
        const auto ports = port_configurations(*lan);
        ASSERT_TRUE(ports.count(port)) << port;
        EXPECT_EQ(ports.at(port)["VLAN Parameters"][0].value("Port Type", ""), "Hybrid");
        EXPECT_EQ(supported_vlans(ports.at(port)), "1:Send Tagged,10:Send Tagged,20:Send Untagged");
        std::vector<int> supported;
        for (const json &v : (*lan)["attributes"]["VLAN Parameters"][0]["Supported VLANs"])
            supported.push_back(v.value("Identifier (VID)", 0));
        EXPECT_EQ(supported, (std::vector<int>{1, 10, 20}));
    }
}

// A JunOS router on a stick: "native-vlan-id 20" on its tagged interface makes the unit of vlan-id
// 20 the untagged one, so the inferred switch's port facing it is hybrid with VLAN 20 untagged (not
// a trunk with every VLAN tagged), in both JunOS forms.
TEST(SwitchE2E, JunosNativeVlanIdReachesTheInferredSwitchPort) {
    const std::map<std::string, std::string> forms = {
        {"braces", "system { host-name jr1; }\n"
                   "interfaces {\n"
                   "    ge-0/0/1 {\n"
                   "        vlan-tagging;\n"
                   "        native-vlan-id 20;\n"
                   "        unit 10 { vlan-id 10; family inet { address 10.61.10.1/24; } }\n"
                   "        unit 20 { vlan-id 20; family inet { address 10.61.20.1/24; } }\n"
                   "    }\n"
                   "}\n"},
        {"set", "set system host-name jr1\n"
                "set interfaces ge-0/0/1 vlan-tagging\n"
                "set interfaces ge-0/0/1 native-vlan-id 20\n"
                "set interfaces ge-0/0/1 unit 10 vlan-id 10\n"
                "set interfaces ge-0/0/1 unit 10 family inet address 10.61.10.1/24\n"
                "set interfaces ge-0/0/1 unit 20 vlan-id 20\n"
                "set interfaces ge-0/0/1 unit 20 family inet address 10.61.20.1/24\n"},
    };
    for (const auto &[form, text] : forms) {
        SCOPED_TRACE(form);
        const std::string tag = "junos-native-" + form;
        const fs::path dir = write_configs(tag, {{"jr1.conf", text},
                                                 {"pb.cfg", "hostname pb\n!\ninterface GigabitEthernet0/0\n"
                                                            " ip address 10.61.10.2 255.255.255.0\n!\nend\n"},
                                                 {"pc.cfg", "hostname pc\n!\ninterface GigabitEthernet0/0\n"
                                                            " ip address 10.61.10.3 255.255.255.0\n!\nend\n"}});
        const ImportRun r = import_folder(dir, tag);
        fs::remove_all(dir);
        run_ok(r);
        const json *lan = node_named(r.model, "10_61_10_0/24");
        ASSERT_NE(lan, nullptr) << r.model["links"].dump();
        std::string port; // the switch's port facing jr1's unit
        for (const json &link : r.model["links"]) {
            const std::string a = link["attributes"].value("transmitter a", ""),
                              b = link["attributes"].value("transmitter b", "");
            if (a.rfind("jr1.", 0) == 0 && b.rfind("10_61_10_0/24.", 0) == 0) port = b.substr(b.find('.') + 1);
            if (b.rfind("jr1.", 0) == 0 && a.rfind("10_61_10_0/24.", 0) == 0) port = a.substr(a.find('.') + 1);
        }
        ASSERT_FALSE(port.empty()) << r.model["links"].dump();
        const auto ports = port_configurations(*lan);
        ASSERT_TRUE(ports.count(port)) << port;
        EXPECT_EQ(ports.at(port)["VLAN Parameters"][0].value("Port Type", ""), "Hybrid");
        EXPECT_EQ(supported_vlans(ports.at(port)), "1:Send Tagged,10:Send Tagged,20:Send Untagged");
        EXPECT_EQ(r.err.find("native-vlan-id"), std::string::npos) << r.err;
    }
}

// Switch statements read into the switch model, names with dots, a router-switch's management in
// both halves, and links from port descriptions.
TEST(SwitchE2E, SwitchStatementsNamesAndDescriptionLinks) {
    const fs::path dir =
        write_configs("stmts", {{"sw9.cfg", "hostname sw9.corp.example\n"
                                            "!\n"
                                            "interface FastEthernet0/1\n"
                                            " description to core\n"
                                            " duplex full\n"
                                            " spanning-tree portfast\n"
                                            "!\n"
                                            "interface FastEthernet0/2\n"
                                            " switchport mode access\n"
                                            " switchport access vlan 20\n"
                                            " duplex half\n"
                                            "!\n"
                                            "end\n"},
                                {"l3.cfg", "hostname l3\n"
                                           "ip routing\n"
                                           "snmp-server community campus RO\n"
                                           "!\n"
                                           "interface GigabitEthernet0/1\n"
                                           " switchport mode trunk\n"
                                           "!\n"
                                           "interface Vlan10\n"
                                           " ip address 10.9.10.1 255.255.255.0\n"
                                           "!\n"
                                           "end\n"},
                                {"ex1.conf", "system { host-name ex1; }\n"
                                             "vlans {\n"
                                             "    v10 { vlan-id 10; interface ge-0/0/1.0; }\n"
                                             "    v20 { vlan-id 20; interface ge-0/0/2; }\n"
                                             "}\n"
                                             "interfaces {\n"
                                             "    ge-0/0/1 { description \"to ex2\"; ether-options { link-mode full-duplex; } }\n"
                                             "    ge-0/0/2 { description \"to ex2 spare\"; }\n"
                                             "}\n"},
                                {"ex2.conf", "set system host-name ex2\n"
                                             "set vlans v10 vlan-id 10\n"
                                             "set vlans v10 interface ge-0/0/5.0\n"
                                             "set interfaces ge-0/0/5 description \"uplink ex1\"\n"
                                             "set interfaces ge-0/0/5 ether-options link-mode half-duplex\n"}});
    const ImportRun r = import_folder(dir, "stmts");
    fs::remove_all(dir);
    run_ok(r);

    struct PortRow {
        const char *node, *port, *vlans, *duplex;
    } rows[] = {
        {"sw9-corp-example", "FastEthernet0/1", "1", "Full"},
        {"sw9-corp-example", "FastEthernet0/2", "20", "Half"},
        {"ex1", "ge-0/0/1", "10", "Full"},
        {"ex1", "ge-0/0/2", "20", "Auto"},
        {"ex2", "ge-0/0/5", "10", "Half"},
    };
    for (const PortRow &row : rows) {
        SCOPED_TRACE(std::string(row.node) + " " + row.port);
        const json *node = node_named(r.model, row.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value("model", ""), "switch");
        const auto ports = switch_ports(*node);
        ASSERT_TRUE(ports.count(row.port));
        EXPECT_EQ(ports.at(row.port).value("VLANs", ""), row.vlans);
        EXPECT_EQ(ports.at(row.port).value("Duplex Mode", ""), row.duplex);
    }

    // The router-switch's one configuration manages both halves.
    const json *l3 = node_named(r.model, "l3");
    ASSERT_NE(l3, nullptr);
    EXPECT_EQ(l3->value("model", ""), "router_switch");
    const json &attrs = (*l3)["attributes"];
    ASSERT_TRUE(attrs.contains("SNMP Parameters"));
    EXPECT_NE(attrs["SNMP Parameters"].dump().find("campus"), std::string::npos);
    ASSERT_TRUE(attrs.contains("Switch System Management Parameters"));
    EXPECT_NE(attrs["Switch System Management Parameters"].dump().find("campus"), std::string::npos);

    // ex1's first port and ex2's port name each other; ex1's second port names ex2 too, but
    // ex2 has no other port, and a port description naming no imported device links nothing.
    EXPECT_EQ(project_links(r.model), std::set<std::string>{"ex1/ge-0/0/1 <-> ex2/ge-0/0/5"});
}

// VLANs declared on layer-3 switches: an IOS VLAN database (VLANs no port uses included) and
// JunOS "vlans" (with units bound to them and routed "l3-interface" units) reach the VLAN table,
// and the routed VLAN interfaces name their VLAN.
TEST(SwitchE2E, DeclaredVlansAndRoutedVlanUnits) {
    const fs::path dir =
        write_configs("declared", {{"l3a.cfg", "hostname l3a\n"
                                               "ip routing\n"
                                               "vlan 30\n"
                                               " name lab\n"
                                               "vlan 40\n"
                                               "!\n"
                                               "interface GigabitEthernet0/1\n"
                                               " no switchport\n"
                                               " ip address 10.30.1.1 255.255.255.252\n"
                                               "interface GigabitEthernet0/2\n"
                                               " switchport access vlan 30\n"
                                               "interface Vlan30\n"
                                               " ip address 10.30.0.1 255.255.255.0\n"
                                               "end\n"},
                                   {"exl3.conf", "system { host-name exl3; }\n"
                                                 "vlans {\n"
                                                 "    lab { vlan-id 30; l3-interface irb.7; interface ge-0/0/3.0; }\n"
                                                 "    voice { vlan-id 40; }\n"
                                                 "}\n"
                                                 "interfaces {\n"
                                                 "    irb { unit 7 { family inet { address 10.31.0.1/24; } } }\n"
                                                 "    vlan { unit 40 { family inet { address 10.31.40.1/24; } } }\n"
                                                 "}\n"}});
    const ImportRun r = import_folder(dir, "declared");
    fs::remove_all(dir);
    run_ok(r);
    struct Device {
        const char *node;
        std::map<int, std::string> vlans;  /* VLAN Information: id -> name */
        std::map<std::string, int> routed; /* VLAN Interfaces: name -> VLAN Identifier */
    } devices[] = {
        {"l3a", {{1, "default"}, {30, "lab"}, {40, ""}}, {{"Vlan30", 30}}},
        // irb.7 routes VLAN 30 (bound by "l3-interface"); vlan.40 is bound to nothing: its unit.
        {"exl3", {{30, "lab"}, {40, "voice"}}, {{"irb.7", 30}, {"vlan.40", 40}}},
    };
    for (const Device &d : devices) {
        SCOPED_TRACE(d.node);
        const json *node = node_named(r.model, d.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value("model", ""), "router_switch");
        const json &attrs = (*node)["attributes"];
        std::map<int, std::string> vlans;
        for (const json &row : attrs.value("VLAN Information", json::array()))
            vlans[row.value("VLAN ID", 0)] = row.value("VLAN Name", "");
        EXPECT_EQ(vlans, d.vlans);
        std::map<std::string, int> routed;
        for (const json &row : attrs["IP Routing Parameters"][0].value("VLAN Interfaces", json::array()))
            routed[row.value("Name", "")] = row.value("VLAN Identifier", 0);
        EXPECT_EQ(routed, d.routed);
    }
}

// A switch whose CDP listing shows routing modules on their VLAN interfaces: the first module's
// configuration becomes the switch's router half, the second is its redundant partner, and
// neither is imported as a router of its own.
TEST(SwitchE2E, RoutingModulesSeenOnVlanInterfacesJoinTheirSwitch) {
    const fs::path dir =
        write_configs("msfc", {{"cat6k.cfg", "hostname cat6k\n"
                                             "interface GigabitEthernet1/1\n"
                                             " switchport mode trunk\n"
                                             "interface GigabitEthernet1/2\n"
                                             " switchport access vlan 10\n"
                                             "end\n"},
                               {"msfc1.cfg", "hostname msfc1\n"
                                             "snmp-server community six RO\n"
                                             "interface Vlan10\n"
                                             " ip address 10.6.10.1 255.255.255.0\n"
                                             "end\n"},
                               {"msfc2.cfg", "hostname msfc2\n"
                                             "interface Vlan10\n"
                                             " ip address 10.6.10.2 255.255.255.0\n"
                                             "end\n"},
                               {"cat6k-cdp.txt", "cat6k#show cdp neighbors detail\n"
                                                 "-------------------------\n"
                                                 "Device ID: msfc1\n"
                                                 "Platform: cisco MSFC2,  Capabilities: Router\n"
                                                 "Interface: GigabitEthernet1/1,  Port ID (outgoing port): Vlan10\n"
                                                 "Holdtime : 150 sec\n"
                                                 "-------------------------\n"
                                                 "Device ID: msfc2\n"
                                                 "Platform: cisco MSFC2,  Capabilities: Router\n"
                                                 "Interface: GigabitEthernet1/2,  Port ID (outgoing port): Vlan10\n"
                                                 "Holdtime : 150 sec\n"}});
    const ImportRun r = import_folder(dir, "msfc");
    fs::remove_all(dir);
    run_ok(r);
    EXPECT_EQ(node_named(r.model, "msfc1"), nullptr);
    EXPECT_EQ(node_named(r.model, "msfc2"), nullptr);
    const json *sw = node_named(r.model, "cat6k");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->value("model", ""), "router_switch");
    EXPECT_EQ(switch_ports(*sw).size(), 2u);
    const json &attrs = (*sw)["attributes"];
    ASSERT_TRUE(attrs.contains("IP Routing Parameters"));
    const std::string routing = attrs["IP Routing Parameters"].dump();
    EXPECT_NE(routing.find("10.6.10.1"), std::string::npos);
    EXPECT_EQ(routing.find("10.6.10.2"), std::string::npos);
    ASSERT_TRUE(attrs.contains("SNMP Parameters"));
    EXPECT_NE(attrs["SNMP Parameters"].dump().find("six"), std::string::npos);

    // The pair of modules: the first seen is designated, the second its partner, in the mode a
    // pair takes when its files name none; the pair runs redundant.
    const json &msfc = attrs["MSFC Parameters"][0];
    EXPECT_EQ(msfc.value("Designated MSFC", ""), "msfc1");
    EXPECT_EQ(msfc.value("Non-Designated MSFC", ""), "msfc2");
    EXPECT_EQ(msfc.value("MSFC Mode", ""), "Hybrid-Independent");
    EXPECT_EQ(attrs["Redundancy Parameters"][0].value("Status", ""), "Enabled");
    // The switch's own system information first, then its designated module's.
    const json &sys = attrs["System Information"];
    ASSERT_EQ(sys.size(), 2u) << sys.dump();
    EXPECT_EQ(sys[0].value("Module Name", ""), "cat6k");
    EXPECT_EQ(sys[1].value("Module Name", ""), "msfc1");
    EXPECT_EQ(sys[1].value("OS Type", ""), "Router IOS");
    EXPECT_NE(r.saved.find("with dual MSFC/RSFC/RSMs:\t     1"), std::string::npos) << r.saved;
}

namespace {

// The saved listings of a switch with two routing modules and no CDP listing: the switch's
// "show module" names the modules' serial numbers and its supervisor, each module's "show
// version" gives its own serial number. The pair joins its switch as one router-switch.
const char *const kCat65Modules = test_support::kCat65ModuleListing;

const char kModuleVlan10[] = "interface Vlan10\n"
                             " ip address 10.65.10.2 255.255.255.0\n";

std::map<std::string, std::string> cat65_files(const std::string &msfc_a_body = kModuleVlan10,
                                               const std::string &msfc_b_body = "interface Vlan10\n"
                                                                                " ip address 10.65.10.3 255.255.255.0\n") {
    return {{"cat65.cfg", test_support::kCat65Config},
            {"cat65-show.log", kCat65Modules},
            {"msfc-a.cfg", "hostname msfc-a\n" + msfc_a_body + "end\n"},
            {"msfc-a.log", "msfc-a#show version\n"
                           "msfc-a uptime is 3 weeks\n"
                           "Processor board ID SAL0951C3CA\n"},
            {"msfc-b.cfg", "hostname msfc-b\n" + msfc_b_body + "end\n"},
            {"msfc-b.log", "msfc-b#show version\n"
                           "msfc-b uptime is 3 weeks\n"
                           "Processor board ID SAL0951C3CB\n"}};
}

/* cat65 as one router-switch of the pair msfc-a (designated) and msfc-b, in the mode a pair takes
 * when its files name none, with the second module's file as its secondary configuration. */
void expect_cat65_pair(const json &model) {
    EXPECT_EQ(node_named(model, "msfc-a"), nullptr);
    EXPECT_EQ(node_named(model, "msfc-b"), nullptr);
    const json *sw = node_named(model, "cat65");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->value("model", ""), "router_switch");
    const json &attrs = (*sw)["attributes"];
    const json &msfc = attrs["MSFC Parameters"][0];
    EXPECT_EQ(msfc.value("Designated MSFC", ""), "msfc-a");
    EXPECT_EQ(msfc.value("Non-Designated MSFC", ""), "msfc-b");
    EXPECT_EQ(msfc.value("MSFC Mode", ""), "Hybrid-Independent");
    std::set<std::string> types;
    for (const json &f : attrs["Import Information"][0]["Files"]) types.insert(f.value("Type", ""));
    EXPECT_TRUE(types.count("Configuration (Layer 3) Secondary")) << attrs["Import Information"].dump();
}

} // namespace

TEST(SwitchE2E, RoutingModulesNamedByTheSwitchModuleListingJoinIt) {
    const fs::path dir = write_configs("msfc-serial", cat65_files());
    const ImportRun r = import_folder(dir, "msfc-serial");
    fs::remove_all(dir);
    run_ok(r);
    EXPECT_EQ(r.err.find("listing"), std::string::npos) << r.err;
    expect_cat65_pair(r.model);
    const json *sw = node_named(r.model, "cat65");
    ASSERT_NE(sw, nullptr);
    const json &redundancy = (*sw)["attributes"]["Redundancy Parameters"][0];
    EXPECT_EQ(redundancy.value("Status", ""), "Enabled");
    EXPECT_EQ(redundancy.value("Supervisor Type", ""), "Sup 720");
    EXPECT_NE(r.saved.find("with dual MSFC/RSFC/RSMs:\t     1"), std::string::npos) << r.saved;
}

namespace {

// A CatOS switch with two routing modules, its listings saved from an enable-mode session.
const char kCatosVersion[] = "WS-C6509 Software, Version NmpSW: 8.4(11)\n"
                             "Copyright (c) 1995-2006 by Cisco Systems\n"
                             "\n"
                             "Hardware Version: 2.0  Model: WS-C6509  Serial #: SCA0412345A\n"
                             "\n"
                             "Mod Port Model               Serial #    Versions\n"
                             "--- ---- ------------------- ----------- --------------------------------------\n"
                             "1   2    WS-X6K-SUP2-2GE     SAD04250A8X Hw : 3.9\n"
                             "15  1    WS-F6K-MSFC2        SAD04250AA1 Hw : 2.5\n"
                             "\n"
                             "       DRAM                    FLASH                   NVRAM\n"
                             "Module Total   Used    Free    Total   Used    Free    Total Used  Free\n"
                             "------ ------- ------- ------- ------- ------- ------- ----- ----- -----\n"
                             "1      131072K  70583K  60489K  16384K  14083K   2301K  512K  271K  241K\n"
                             "\n"
                             "Uptime is 8 days, 1 hour, 5 minutes\n";
const char kCatosCdpAndModules[] = "cat6509> (enable) show cdp neighbors detail\n"
                                   "Port (Our Port): 3/1\n"
                                   "Device-ID: edge1\n"
                                   "Platform: cisco 2811\n"
                                   "Port-ID (Port on Neighbors's Device): GigabitEthernet0/0\n"
                                   "cat6509> (enable) show module\n"
                                   "Mod Slot Ports Module-Type               Model               Sub Status\n"
                                   "--- ---- ----- ------------------------- ------------------- --- --------\n"
                                   "1   1    2     1000BaseX Supervisor      WS-X6K-SUP2-2GE     yes ok\n"
                                   "15  1    1     Multilayer Switch Feature WS-F6K-MSFC2        no  ok\n"
                                   "16  2    1     Multilayer Switch Feature WS-F6K-MSFC2        no  ok\n"
                                   "\n"
                                   "Mod Module-Name          Serial-Num\n"
                                   "--- -------------------- -----------\n"
                                   "1                        SAD04250A8X\n"
                                   "15                       SAD04250AA1\n"
                                   "16                       SAD04250AA2\n"
                                   "cat6509> (enable)\n";

std::map<std::string, std::string> cat6509_files() {
    return {
        {"cat6509.cfg", "begin\nset system name cat6509\nset interface sc0 1 10.70.1.2/255.255.255.0\nset vlan 10 3/1-4\nend\n"},
        {"edge1.cfg", "hostname edge1\ninterface GigabitEthernet0/0\n ip address 10.70.10.9 255.255.255.0\nend\n"},
        {"msfc-east.cfg", "hostname msfc-east\ninterface Vlan10\n ip address 10.70.10.2 255.255.255.0\nend\n"},
        {"msfc-west.cfg", "hostname msfc-west\ninterface Vlan10\n ip address 10.70.10.3 255.255.255.0\nend\n"},
        {"msfc-east.log", "msfc-east#show version\nmsfc-east uptime is 3 weeks\nProcessor board ID SAD04250AA1\n"},
        {"msfc-west.log", "msfc-west#show version\nmsfc-west uptime is 3 weeks\nProcessor board ID SAD04250AA2\n"}};
}

} // namespace

// A CatOS switch's enable-mode session ("cat6509> (enable) show module") saved under a name of
// its own: its CDP and module listings are both read and pair the routing modules with the
// switch, and its "show version", after a prompt or alone in a file named after the switch,
// gives the switch's serial number, memory sizes and OS version.
TEST(SwitchE2E, CatosEnableSessionPairsTheModulesAndGivesTheSystemInformation) {
    struct Case {
        const char *name;
        std::map<std::string, std::string> listings;
    } cases[] = {
        {"prompted",
         {{"session-0412.log", std::string("cat6509> (enable) show version\n") + kCatosVersion + kCatosCdpAndModules}}},
        {"version-file", {{"session-0412.log", kCatosCdpAndModules}, {"cat6509.txt", kCatosVersion}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> files = cat6509_files();
        files.insert(c.listings.begin(), c.listings.end());
        const fs::path dir = write_configs(std::string("catos-") + c.name, files);
        const ImportRun r = import_folder(dir, std::string("catos-") + c.name);
        fs::remove_all(dir);
        run_ok(r);
        EXPECT_EQ(r.err.find("listing"), std::string::npos) << r.err;
        EXPECT_EQ(node_named(r.model, "msfc-east"), nullptr);
        EXPECT_EQ(node_named(r.model, "msfc-west"), nullptr);
        const json *sw = node_named(r.model, "cat6509");
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->value("model", ""), "router_switch");
        const json &attrs = (*sw)["attributes"];
        const json &msfc = attrs["MSFC Parameters"][0];
        EXPECT_EQ(msfc.value("Designated MSFC", ""), "msfc-east");
        EXPECT_EQ(msfc.value("Non-Designated MSFC", ""), "msfc-west");
        EXPECT_EQ(attrs["Redundancy Parameters"][0].value("Supervisor Type", ""), "Sup 2");
        const json &sys = attrs["System Information"][0];
        EXPECT_EQ(sys.value("Module Name", ""), "cat6509");
        EXPECT_EQ(sys.value("OS Type", ""), "CatOS");
        EXPECT_EQ(sys.value("Serial Number", ""), "SCA0412345A");
        EXPECT_EQ(sys.value("OS Version", ""), "8.4(11)");
        EXPECT_EQ(sys.value("DRAM", -1), 131072);
        EXPECT_EQ(sys.value("Flash RAM", -1), 16384);
        EXPECT_EQ(sys.value("NVRAM", -1), 512);
        // The CDP listing of the session is read too: the import makes its model-assistant file.
        EXPECT_NE(r.saved.find("cdp_neighbors (created using CDP information)"), std::string::npos) << r.saved;
    }
}

// Two routing modules sharing one configuration (configuration synchronisation): the "alt"
// halves of its statements are the second module's own values. The node shows the pair's mode
// and the second module's configuration: its VLAN and loopback addresses, its own HSRP values
// (its priority is the default, so none is written, and never the first module's), its
// gateway, its BGP router ID (none given: assigned automatically) and the OSPF processes.
TEST(SwitchE2E, SynchronisedRoutingModulesShowTheSecondModulesConfiguration) {
    const std::string shared = "redundancy\n"
                               " high-availability\n"
                               "  config-sync\n"
                               "interface Loopback0\n"
                               " ip address 10.65.255.1 255.255.255.255 alt ip address 10.65.255.2 255.255.255.255\n"
                               "interface Vlan10\n"
                               " ip address 10.65.10.2 255.255.255.0 alt ip address 10.65.10.3 255.255.255.0\n"
                               " standby 1 ip 10.65.10.1\n"
                               " standby 1 priority 110 alt standby 1 priority 100\n"
                               " standby 1 preempt alt standby 1 preempt\n"
                               "router ospf 1\n"
                               " router-id 10.65.255.1\n"
                               " network 10.65.0.0 0.0.255.255 area 0\n"
                               "ip default-gateway 10.65.10.254 alt ip default-gateway 10.65.10.253\n";
    const fs::path dir = write_configs("msfc-sync", cat65_files(shared, shared));
    const ImportRun r = import_folder(dir, "msfc-sync");
    fs::remove_all(dir);
    run_ok(r);
    EXPECT_EQ(r.err.find("not read"), std::string::npos) << r.err;
    const json *sw = node_named(r.model, "cat65");
    ASSERT_NE(sw, nullptr);
    const json &attrs = (*sw)["attributes"];
    const json &msfc = attrs["MSFC Parameters"][0];
    EXPECT_EQ(msfc.value("MSFC Mode", ""), "Hybrid-DRM");
    EXPECT_EQ(msfc.value("Configuration Synchronization", ""), "Enabled");
    EXPECT_EQ(attrs["Redundancy Parameters"][0].value("High Availability", ""), "Enabled");
    EXPECT_EQ(attrs["Redundancy Parameters"][0].value("Supervisor Type", ""), "Sup 720");
    ASSERT_TRUE(attrs.contains("Non-Designated MSFC Configuration")) << attrs.dump();
    const json &nd = attrs["Non-Designated MSFC Configuration"][0];
    ASSERT_TRUE(nd.is_object()) << attrs["Non-Designated MSFC Configuration"].dump();
    EXPECT_EQ(nd.value("Default Gateway", ""), "10.65.10.253");
    EXPECT_EQ(nd.value("BGP Router ID", ""), "Auto Assigned");
    ASSERT_EQ(nd["VLAN Interfaces"].size(), 1u) << nd.dump();
    EXPECT_EQ(nd["VLAN Interfaces"][0].value("Name", ""), "Vlan10");
    EXPECT_NE(nd["VLAN Interfaces"][0].dump().find("10.65.10.3"), std::string::npos) << nd["VLAN Interfaces"].dump();
    ASSERT_EQ(nd["Loopback Interfaces"].size(), 1u) << nd.dump();
    EXPECT_NE(nd["Loopback Interfaces"][0].dump().find("10.65.255.2"), std::string::npos) << nd["Loopback Interfaces"].dump();
    EXPECT_EQ(nd.dump().find("10.65.10.2\""), std::string::npos) << "the first module's address is not the second's";
    ASSERT_EQ(nd["HSRP Parameters"].size(), 1u) << nd.dump();
    EXPECT_EQ(nd["HSRP Parameters"][0].value("Interface Name", ""), "Vlan10");
    const json &group = nd["HSRP Parameters"][0]["Group Information"][0];
    EXPECT_EQ(group.value("Number", -1), 1);
    EXPECT_FALSE(group.contains("Interface Priority")) << group.dump();
    EXPECT_EQ(group["Preemption Parameters"][0].value("Status", ""), "Enabled");
    EXPECT_EQ(group["Virtual Address Information"][0].value("Primary IP Address", ""), "10.65.10.1");
    ASSERT_EQ(nd["OSPF Parameters"].size(), 1u) << nd.dump();
    EXPECT_EQ(nd["OSPF Parameters"][0].value("Router ID", ""), "10.65.255.1");
}

// A synchronised pair whose both files are the same text, host names included ("hostname A alt
// hostname B"): the second file is the second module's, the pair keeps both names, and the
// second module's own IPX network ("ipx network 40 ... alt ipx network 41 ...") is its row of
// the non-designated configuration while the first module keeps network 40 ARPA. A statement
// whose second half is not read is reported, and its first half read.
TEST(SwitchE2E, SynchronisedModulesSharingOneTextKeepBothNamesAndTheirIpxNetworks) {
    const std::string shared = "hostname msfc-a alt hostname msfc-b\n"
                               "ipx routing\n"
                               "redundancy\n"
                               " high-availability\n"
                               "  config-sync\n"
                               "interface Vlan10\n"
                               " ip address 10.65.10.2 255.255.255.0 alt ip address 10.65.10.3 255.255.255.0\n"
                               " ipx network 40 encapsulation arpa alt ipx network 41 encapsulation snap\n"
                               " ip ospf cost 10 alt ip ospf cost 20\n"
                               "end\n";
    std::map<std::string, std::string> files = cat65_files();
    files["msfc-a.cfg"] = shared;
    files["msfc-b.cfg"] = shared;
    const fs::path dir = write_configs("msfc-one-text", files);
    const ImportRun r = import_folder(dir, "msfc-one-text");
    fs::remove_all(dir);
    run_ok(r);
    EXPECT_EQ(r.saved.find("same hostname"), std::string::npos) << r.saved;
    EXPECT_NE(r.err.find("line 9: ip ospf alt: the second routing module's half not read"), std::string::npos) << r.err;
    const json *sw = node_named(r.model, "cat65");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(node_named(r.model, "msfc-a"), nullptr);
    EXPECT_EQ(node_named(r.model, "msfc-b"), nullptr);
    const json &attrs = (*sw)["attributes"];
    const json &msfc = attrs["MSFC Parameters"][0];
    EXPECT_EQ(msfc.value("Designated MSFC", ""), "msfc-a");
    EXPECT_EQ(msfc.value("Non-Designated MSFC", ""), "msfc-b");
    EXPECT_EQ(msfc.value("MSFC Mode", ""), "Hybrid-DRM");
    EXPECT_EQ(attrs["Redundancy Parameters"][0].value("Supervisor Type", ""), "Sup 720");

    const json &ipx = attrs["IPX Parameters"][0]["Interface Information"];
    ASSERT_EQ(ipx.size(), 1u) << ipx.dump();
    const json &first = ipx[0]["Primary Network Configuration"][0];
    EXPECT_EQ(first.value("Address", ""), "40");
    EXPECT_EQ(first.value("IPX Encapsulation", ""), "ARPA");
    ASSERT_TRUE(attrs.contains("Non-Designated MSFC Configuration")) << attrs.dump();
    const json &nd = attrs["Non-Designated MSFC Configuration"][0];
    ASSERT_EQ(nd["IPX Interface Information"].size(), 1u) << nd.dump();
    const json &second = nd["IPX Interface Information"][0];
    EXPECT_EQ(second.value("Name", ""), "Vlan10");
    EXPECT_EQ(second["Primary Network Configuration"][0].value("Address", ""), "41");
    EXPECT_EQ(second["Primary Network Configuration"][0].value("IPX Encapsulation", ""), "Snap");
    EXPECT_FALSE(second["Primary Network Configuration"][0].contains("Status")) << second.dump();
}

namespace {

/* An `after` step of an import: the stored copy of msfc-a.cfg changes (10.65.10.2 becomes
 * 10.65.10.9) and the modified devices are imported again into the same project; the run then
 * holds the reimport's status, messages and project, and `first` (when given) the import's. */
std::function<void(const fs::path &, ImportRun &)> msfc_a_modified_reimport(json *first = nullptr) {
    return [first](const fs::path &work, ImportRun &r) {
        if (first) *first = r.model;
        fs::path copy;
        for (const auto &e : fs::directory_iterator(work / "dci_backup_configs"))
            if (e.path().filename().string().rfind("msfc-a.cfg", 0) == 0) copy = e.path();
        if (copy.empty()) {
            r.status = -2;
            return;
        }
        std::string text = test_support::read_file(copy);
        text.replace(text.find("10.65.10.2"), 10, "10.65.10.9");
        std::ofstream(copy, std::ios::binary | std::ios::trunc) << text;
        fs::last_write_time(copy, fs::file_time_type::clock::now() + std::chrono::hours(1));
        const std::string cmd = "cd " + quoted(work.string()) + " && " + quoted(PELLARIN_E2E_BIN) +
                                " import --mode modified --project project.json >out2.txt 2>err2.txt";
        const int rc = std::system(cmd.c_str());
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.err += test_support::read_file(work / "err2.txt");
        r.model = test_support::project_json_file(work / "project.json");
    };
}

} // namespace

// A reimport of modified devices after the designated module's stored copy changed: the node is
// read again from its files and stays one router-switch with both modules, their mode, the
// second module's file and the supervisor type; the second module is no router of its own.
TEST(SwitchE2E, RoutingModulePairSurvivesAReimportOfModifiedDevices) {
    const fs::path dir = write_configs("msfc-modified", cat65_files());
    test_support::ImportSteps steps;
    steps.after = msfc_a_modified_reimport();
    const ImportRun r =
        import_run(PELLARIN_E2E_BIN, "sw-msfc-modified", "--both " + quoted(dir.string()) + " --subfolders", steps);
    fs::remove_all(dir);
    run_ok(r);
    expect_cat65_pair(r.model);
    const json *sw = node_named(r.model, "cat65");
    ASSERT_NE(sw, nullptr);
    EXPECT_NE((*sw)["attributes"]["IP Routing Parameters"].dump().find("10.65.10.9"), std::string::npos) << "read again";
    EXPECT_EQ((*sw)["attributes"]["Redundancy Parameters"][0].value("Supervisor Type", ""), "Sup 720") << "kept";
}

// Two ways a switch knows less of its routing modules than two files and two serial numbers:
// - one configuration shared by both modules in the only module file ("hostname msfc-a alt
//   hostname msfc-b", beside the switch's module listing and both modules' "show version"): the
//   file stands for both modules, as two files with its text do (both names, the pair's mode, the
//   second module's configuration, and no listing said to have no configuration);
// - only one module's "show version": that module joins the switch, which keeps its supervisor
//   type and the pair's mode; the other module's file, known by no serial number, is a router.
// Either switch stays so through a reimport of modified devices.
TEST(SwitchE2E, SharedModuleFileOrOneKnownSerialKeepsThePair) {
    const std::string shared = "hostname msfc-a alt hostname msfc-b\n"
                               "redundancy\n"
                               " high-availability\n"
                               "  config-sync\n"
                               "interface Vlan10\n"
                               " ip address 10.65.10.2 255.255.255.0 alt ip address 10.65.10.3 255.255.255.0\n"
                               "ip default-gateway 10.65.10.254 alt ip default-gateway 10.65.10.253\n"
                               "end\n";
    std::map<std::string, std::string> one_file = cat65_files(), two_files = cat65_files(), one_serial = cat65_files();
    one_file["msfc-a.cfg"] = two_files["msfc-a.cfg"] = two_files["msfc-b.cfg"] = shared;
    one_file.erase("msfc-b.cfg");
    one_serial.erase("msfc-b.log");
    struct Case {
        const char *name;
        const std::map<std::string, std::string> &files;
        const char *non_designated, *mode, *nd_gateway; /* "": none */
        bool second_router;                             /* msfc-b is a router of its own */
    } cases[] = {
        {"one shared file", one_file, "msfc-b", "Hybrid-DRM", "10.65.10.253", false},
        {"one serial known", one_serial, "", "Hybrid-Independent", "", true},
    };
    const fs::path two_dir = write_configs("msfc-two-files", two_files);
    const ImportRun two = import_folder(two_dir, "msfc-two-files");
    fs::remove_all(two_dir);
    run_ok(two);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = write_configs(std::string("msfc-") + std::to_string(&c - cases), c.files);
        json first;
        test_support::ImportSteps steps;
        steps.after = msfc_a_modified_reimport(&first);
        const ImportRun r = import_run(PELLARIN_E2E_BIN, "sw-msfc-pair-" + std::to_string(&c - cases),
                                       "--both " + quoted(dir.string()) + " --subfolders", steps);
        fs::remove_all(dir);
        run_ok(r);
        EXPECT_EQ(r.err.find("no configuration of device"), std::string::npos) << r.err;
        EXPECT_EQ(node_named(first, "msfc-a"), nullptr);
        EXPECT_EQ(node_named(first, "msfc-b") != nullptr, c.second_router);
        const json *sw = node_named(first, "cat65");
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->value("model", ""), "router_switch");
        const json &attrs = (*sw)["attributes"];
        const json &msfc = attrs["MSFC Parameters"][0];
        EXPECT_EQ(msfc.value("Designated MSFC", ""), "msfc-a");
        EXPECT_EQ(msfc.value("Non-Designated MSFC", ""), c.non_designated);
        EXPECT_EQ(msfc.value("MSFC Mode", ""), c.mode);
        EXPECT_EQ(attrs["Redundancy Parameters"][0].value("Supervisor Type", ""), "Sup 720");
        EXPECT_EQ(attrs["Redundancy Parameters"][0].value("Status", ""), "Enabled");
        const json nd = attrs.value("Non-Designated MSFC Configuration", json());
        EXPECT_EQ(nd.is_array() && !nd.empty() ? nd[0].value("Default Gateway", "") : "", c.nd_gateway) << nd.dump();
        if (c.nd_gateway[0]) {
            const json &both = (*node_named(two.model, "cat65"))["attributes"];
            for (const char *table : {"MSFC Parameters", "Redundancy Parameters", "Non-Designated MSFC Configuration"})
                EXPECT_EQ(attrs[table], both[table]) << table;
        }
        // Read again from the changed copy, the switch keeps its pair.
        const json *again = node_named(r.model, "cat65");
        ASSERT_NE(again, nullptr);
        EXPECT_NE((*again)["attributes"]["IP Routing Parameters"].dump().find("10.65.10.9"), std::string::npos);
        for (const char *table : {"MSFC Parameters", "Redundancy Parameters"})
            EXPECT_EQ((*again)["attributes"][table], attrs[table]) << table;
    }
}

// A routing module's file imported without its switch: an ordinary import keeps it as a router
// with the interfaces its file has; the layer-3-only option makes it a router-switch with a trunk
// carrying its VLANs; the option that skips partial devices leaves it out and says why.
TEST(SwitchE2E, LoneRoutingModuleFollowsTheImportOptions) {
    const fs::path dir = write_configs("lone", {{"msfc9.cfg", "hostname msfc9\n"
                                                              "interface Vlan10\n"
                                                              " ip address 10.9.10.1 255.255.255.0\n"
                                                              "interface Vlan20\n"
                                                              " ip address 10.9.20.1 255.255.255.0\n"
                                                              "end\n"},
                                                {"r9.cfg", "hostname r9\n"
                                                           "interface GigabitEthernet0/0\n"
                                                           " ip address 10.9.10.2 255.255.255.0\n"
                                                           "end\n"}});
    struct Case {
        const char *name, *options, *model; /* model NULL: not imported */
    } cases[] = {
        {"plain", "", "router"},
        {"layer 3 only", "--option layer3_only_import=on", "router_switch"},
        {"skip partial", "--option skip_partial_devices=on", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ImportRun r = import_folder(dir, std::string("lone-") + std::to_string(&c - cases), c.options);
        run_ok(r);
        ASSERT_NE(node_named(r.model, "r9"), nullptr);
        const json *module = node_named(r.model, "msfc9");
        if (c.model == nullptr) {
            EXPECT_EQ(module, nullptr);
            EXPECT_NE(r.saved.find("msfc9.cfg"), std::string::npos) << r.saved;
            continue;
        }
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->value("model", ""), c.model);
        // The file has no interface but its VLAN interfaces: a router keeps no other in any of
        // its interface tables.
        if (std::string(c.model) == "router") {
            EXPECT_EQ((*module)["attributes"].dump().find("Unassigned"), std::string::npos) << (*module)["attributes"].dump();
        }
        if (std::string(c.model) == "router_switch") {
            const auto ports = switch_ports(*module);
            ASSERT_TRUE(ports.count("Dummy")) << (*module)["attributes"].dump();
            EXPECT_EQ(ports.at("Dummy").value("VLANs", ""), "10,20");
        }
    }
    fs::remove_all(dir);
}

// A routing module's saved "show ip route" becomes its switch's route table: the file is named
// after the switch, its tables carry the switch as their site, the module's own file is gone, and
// the switch's "Import Information" has the "Forwarding Table" row.
TEST(SwitchE2E, RoutingModuleRouteListingBecomesTheSwitchTable) {
    const fs::path dir =
        write_configs("msfc-routes", {{"cat6k.cfg", "hostname cat6k\n"
                                                    "interface GigabitEthernet1/1\n"
                                                    " switchport mode trunk\n"
                                                    "end\n"},
                                      {"msfc1.cfg", "hostname msfc1\n"
                                                    "interface Vlan10\n"
                                                    " ip address 10.6.10.1 255.255.255.0\n"
                                                    "end\n"},
                                      {"cat6k-cdp.txt", "cat6k#show cdp neighbors detail\n"
                                                        "-------------------------\n"
                                                        "Device ID: msfc1\n"
                                                        "Platform: cisco MSFC2,  Capabilities: Router\n"
                                                        "Interface: GigabitEthernet1/1,  Port ID (outgoing port): Vlan10\n"},
                                      {"msfc1-session.log", "msfc1#sh ip ro\n"
                                                            "Gateway of last resort is not set\n"
                                                            "\n"
                                                            "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks\n"
                                                            "C        10.6.10.0/24 is directly connected, Vlan10\n"
                                                            "L        10.6.10.1/32 is directly connected, Vlan10\n"}});
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "sw-msfc-routes", "--both " + quoted(dir.string()) + " --subfolders",
                                   {.after = [](const fs::path &work, ImportRun &run) {
                                       for (const auto &e : fs::directory_iterator(work / "dci_ot_files"))
                                           run.saved += e.path().filename().string() + "\n";
                                       run.saved += test_support::read_file(work / "dci_ot_files" / "cat6k Show IP Route.ot");
                                   }});
    fs::remove_all(dir);
    run_ok(r);
    EXPECT_EQ(r.saved.find("msfc1 Show IP Route.ot"), std::string::npos) << r.saved;
    ASSERT_EQ(r.saved.find("cat6k Show IP Route.ot\n"), 0u) << r.saved;
    const json table = json::parse(r.saved.substr(r.saved.find('\n') + 1), nullptr, false);
    ASSERT_FALSE(table.is_discarded());
    ASSERT_EQ(table["tables"].size(), 1u);
    EXPECT_EQ(table["tables"][0]["site"], "cat6k");
    EXPECT_EQ(table["tables"][0]["rows"][0][0], "10.6.10.0/24");
    const json *sw = node_named(r.model, "cat6k");
    ASSERT_NE(sw, nullptr);
    std::set<std::string> types;
    for (const json &f : (*sw)["attributes"]["Import Information"][0]["Files"]) types.insert(f.value("Type", ""));
    EXPECT_EQ(types, (std::set<std::string>{"Configuration", "Configuration (Layer 3)", "Forwarding Table", "Show Listings"}));
}
