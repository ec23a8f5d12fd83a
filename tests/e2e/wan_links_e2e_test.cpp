/* End to end, WAN links and what the network build adds: frame-relay and ATM PVC rows of both
 * vendors, inferred switches with their VLANs, model-assistant links, external AS nodes and edge LANs. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

namespace {

/* An import of an example network with extra command-line options, run once per option set. */
const Import &example_with(const std::string &network, const std::string &options) {
    static std::map<std::string, Import> cache;
    const std::string key = network + " " + options;
    auto hit = cache.find(key);
    if (hit != cache.end()) return hit->second;
    Import &imp = cache[key];
    const fs::path dir = source_dir() / "examples" / network;
    for (const fs::path &file : files_below(dir)) {
        if (listing_file(file)) continue;
        ++imp.files;
        imp.devices.push_back(read_config(file));
    }
    shared_import(dir, options, [&imp](const RunResult &run, const fs::path &work) {
        imp.run = run;
        const fs::path project = work / "project.json";
        const bool saved = fs::exists(project);
        if (saved) imp.model = test_support::project_json_file(project);
        imp.ok = imp.run.status == 0 && saved && !imp.model.is_discarded() && imp.model.contains("nodes");
    });
    return imp;
}

/* The interface row named `name` of the node, among its interfaces and their subinterfaces. */
const json *intf_row(const json &node, const std::string &name) {
    for (const json &row : interface_rows(node)) {
        if (row.value("Name", "") == name) return &row;
        if (row.contains("Subinterface Information") && row["Subinterface Information"].is_array())
            for (const json &sub : row["Subinterface Information"])
                if (sub.value("Name", "") == name) return &sub;
    }
    return nullptr;
}

/* "<PVC name>|<IP Address>|<Broadcast>" of the row's frame-relay PVC mapping rows ("" for a
 * broadcast flag left at its default). */
std::vector<std::string> fr_pvc_rows(const json &row) {
    std::vector<std::string> out;
    if (!row.contains("Layer 2 Mappings") || row["Layer 2 Mappings"].empty()) return out;
    const json &l2 = row["Layer 2 Mappings"][0];
    if (!l2.contains("Frame Relay PVC Mapping")) return out;
    for (const json &m : l2["Frame Relay PVC Mapping"])
        out.push_back(m.value("Frame Relay PVC Name", "") + "|" + m.value("IP Address", "") + "|" + m.value("Broadcast", ""));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// A frame-relay hub and two spokes: every PVC gets its mapping rows at both ends, with the fully
// meshed PVCs on (the configured PVCs and the spoke-to-spoke one) and off (the configured ones).
TEST(ImportE2E, FrameRelayHubAndSpokePvcRows) {
    struct Case {
        const char *options;
        size_t pvcs;
    } cases[] = {{"--option create_pvc=on", 3}, {"--option create_pvc=off", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options);
        const Import &imp = example_with("fr-hub-spoke", c.options);
        SCOPED_TRACE(run_trace(imp));
        ASSERT_TRUE(imp.ok);
        EXPECT_TRUE(test_support::ran_cleanly(imp.run));
        size_t pvcs = 0;
        for (const json &link : imp.model["links"])
            if (link.value("name", "").find(" : ") != std::string::npos) ++pvcs;
        EXPECT_EQ(pvcs, c.pvcs);
        const json *hub = node_named(imp.model, "fr-hub");
        const json *spoke1 = node_named(imp.model, "fr-spoke1");
        const json *spoke2 = node_named(imp.model, "fr-spoke2");
        ASSERT_TRUE(hub && spoke1 && spoke2);
        const json *hub_row = intf_row(*hub, "Serial0/0.1");
        const json *s1_row = intf_row(*spoke1, "Serial0/0.1");
        const json *s2_row = intf_row(*spoke2, "Serial0/0.1");
        ASSERT_TRUE(hub_row && s1_row && s2_row);
        const std::string to1 = "fr-hub : Serial0/0.1 <-> fr-spoke1 : Serial0/0.1";
        const std::string to2 = "fr-hub : Serial0/0.1 <-> fr-spoke2 : Serial0/0.1";
        /* The hub maps both spokes, the first with broadcast: its rows carry the spokes'
         * addresses either way. */
        EXPECT_EQ(fr_pvc_rows(*hub_row), (std::vector<std::string>{to1 + "|10.20.0.2|Enabled", to2 + "|10.20.0.3|"}));
        const std::vector<std::string> s1 = fr_pvc_rows(*s1_row);
        if (c.pvcs == 3) {
            /* The list pass writes the far addresses; the spokes also see each other. */
            ASSERT_EQ(s1.size(), 2u);
            EXPECT_EQ(s1[0], to1 + "|10.20.0.1|");
            EXPECT_NE(s1[1].find("fr-spoke1 : Serial0/0.1 <-> fr-spoke2 : Serial0/0.1|10.20.0.3"), std::string::npos) << s1[1];
        } else {
            /* One PVC on the spoke's interface and no mapped address: "Any". */
            EXPECT_EQ(s1, (std::vector<std::string>{to1 + "|Any|"}));
        }
        EXPECT_EQ(fr_pvc_rows(*s2_row).size(), c.pvcs == 3 ? 2u : 1u);
        /* Contract parameters from the map classes: the hub's interface class for the PVC to
         * spoke 1, the class under DLCI 103 for the PVC to spoke 2, the spokes' own inbound. */
        std::map<std::string, json> contracts;
        for (const json &link : imp.model["links"])
            if (link.contains("attributes") && link["attributes"].contains("Contract Parameters"))
                contracts[link.value("name", "")] = link["attributes"]["Contract Parameters"][0];
        ASSERT_TRUE(contracts.count(to1) && contracts.count(to2));
        EXPECT_EQ(contracts[to1].value("Outgoing CIR", 0.0), 256000.0);
        EXPECT_EQ(contracts[to1].value("Outgoing Bc", 0.0), 32000.0);
        EXPECT_EQ(contracts[to1].value("Outgoing Be", 0.0), 16000.0);
        EXPECT_EQ(contracts[to1].value("Incoming CIR", 0.0), 64000.0);
        EXPECT_EQ(contracts[to1].value("Incoming Bc", 0.0), 8000.0);
        EXPECT_EQ(contracts[to2].value("Outgoing CIR", 0.0), 128000.0);
        EXPECT_EQ(contracts[to2].value("Outgoing Bc", 0.0), 7000.0) << "a class without Bc: the default";
    }
}

// Four routers sharing two VLAN subnets on their trunks: an inferred switch per subnet with a port
// row per router carrying the routers' VLANs, and the VLANs in the switch's table.
TEST(ImportE2E, SharedLanGivesInferredSwitchesWithVlans) {
    const Import &imp = example("shared-lan");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    for (const char *lan : {"10_1_10_0/24", "10_1_20_0/24"}) {
        SCOPED_TRACE(lan);
        const json *sw = node_named(imp.model, lan);
        ASSERT_NE(sw, nullptr);
        const json &attrs = (*sw)["attributes"];
        ASSERT_TRUE(attrs.contains("Switch Port Configuration"));
        const json &ports = attrs["Switch Port Configuration"];
        ASSERT_EQ(ports.size(), 4u);
        for (const json &port : ports) {
            const json &vlan = port["VLAN Parameters"][0];
            EXPECT_EQ(vlan.value("Port Type", ""), "Trunk");
            std::vector<int> ids;
            for (const json &v : vlan["Supported VLANs"]) ids.push_back(v.value("Identifier (VID)", -1));
            EXPECT_EQ(ids, (std::vector<int>{1, 10, 20}));
        }
        const json &vp = attrs["VLAN Parameters"][0];
        EXPECT_EQ(vp.value("Scheme", ""), "Port-Based VLAN");
        std::vector<std::string> names;
        for (const json &v : vp["Supported VLANs"]) names.push_back(v.value("Name", ""));
        EXPECT_EQ(names, (std::vector<std::string>{"VLAN 1", "VLAN 10", "VLAN 20"}));
    }
}

namespace {

/* "<PVC name>|<IP Address>" of the row's ATM PVC mapping rows. */
std::vector<std::string> atm_pvc_rows(const json &row) {
    std::vector<std::string> out;
    if (!row.contains("Layer 2 Mappings") || row["Layer 2 Mappings"].empty()) return out;
    const json &l2 = row["Layer 2 Mappings"][0];
    if (!l2.contains("ATM PVC Mapping")) return out;
    for (const json &m : l2["ATM PVC Mapping"]) out.push_back(m.value("ATM PVC Name", "") + "|" + m.value("IP Address", ""));
    std::sort(out.begin(), out.end());
    return out;
}

/* The links whose name holds `part`. */
std::vector<const json *> links_named(const json &model, const std::string &part) {
    std::vector<const json *> out;
    for (const json &link : model["links"])
        if (link.value("name", "").find(part) != std::string::npos) out.push_back(&link);
    return out;
}

} // namespace

// JunOS frame-relay and ATM units in both forms: the hub's multipoint unit maps both spokes by
// DLCI, the spokes' units carry their DLCI or VCI, and each unit gets its PVC mapping rows.
TEST(ImportE2E, JunosFrameRelayAndAtmUnitsGetPvcRows) {
    const Import &imp = example("fr-junos");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    const json *hub = node_named(imp.model, "jfr-hub");
    const json *spoke1 = node_named(imp.model, "jfr-spoke1");
    const json *spoke2 = node_named(imp.model, "jfr-spoke2");
    ASSERT_TRUE(hub && spoke1 && spoke2);
    const json *hub_fr = intf_row(*hub, "se-0/0/0"); /* unit 0 is the interface's own row */
    const json *s1_fr = intf_row(*spoke1, "se-0/0/0.201");
    const json *s2_fr = intf_row(*spoke2, "se-0/0/0.301");
    ASSERT_TRUE(hub_fr && s1_fr && s2_fr);
    const std::vector<std::string> hub_rows = fr_pvc_rows(*hub_fr);
    ASSERT_EQ(hub_rows.size(), 2u);
    EXPECT_NE(hub_rows[0].find("|10.40.0.2|"), std::string::npos) << hub_rows[0];
    EXPECT_NE(hub_rows[1].find("|10.40.0.3|"), std::string::npos) << hub_rows[1];
    EXPECT_FALSE(fr_pvc_rows(*s1_fr).empty());
    EXPECT_FALSE(fr_pvc_rows(*s2_fr).empty());
    const json *hub_atm = intf_row(*hub, "at-1/0/0");
    const json *s2_atm = intf_row(*spoke2, "at-1/0/0");
    ASSERT_TRUE(hub_atm && s2_atm);
    EXPECT_EQ(atm_pvc_rows(*hub_atm).size(), 1u);
    EXPECT_EQ(atm_pvc_rows(*s2_atm).size(), 1u);
    EXPECT_FALSE(links_named(imp.model, "jfr-hub : se-0/0/0 <-> jfr-spoke1 : se-0/0/0.201").empty());
}

// A model-assistant file's link between two free router ports becomes a link of the model with
// its ports' transmitter names; the same link given again with another rate only changes the rate;
// a link on a port already in use is reported and not made.
TEST(ImportE2E, ModelAssistantLinksJoinRouterPorts) {
    const fs::path ma = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-links.ma");
    {
        std::ofstream out(ma);
        out << "link_specifications\n"
               "\tlink = jfr-hub|ge-0/0/0|jfr-spoke1|ge-0/0/0|1e+08|0\n"
               "\tlink = jfr-spoke1|ge-0/0/0|jfr-hub|ge-0/0/0|1e+09|0\n"
               "\tlink = jfr-spoke2|se-0/0/0.301|jfr-hub|ge-0/0/0|64000|0\n";
    }
    const Import &imp = example_with("fr-junos", "--assist " + ma.string());
    fs::remove(ma);
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    const std::vector<const json *> links = links_named(imp.model, "jfr-hub / ge-0/0/0 (192_168_40_1) <-> jfr-spoke1");
    ASSERT_EQ(links.size(), 1u);
    const json &attrs = (*links[0])["attributes"];
    EXPECT_EQ(attrs.value("data rate", 0.0), 1e9) << "the repeated link set the rate";
    EXPECT_EQ(attrs.value("transmitter a", ""), "jfr-hub.pt_0_0");
    EXPECT_EQ(attrs.value("model", ""), "100BaseT") << "an Ethernet port at the first rate";
    EXPECT_NE(imp.run.err.find("Link addition from Import Assistant will not be made."), std::string::npos);
}

// With external AS nodes and edge LANs asked for, the border router's provider peer becomes an
// external AS node on its uplink (multihop peers on the interface they are reached from) and the
// lone LAN of a JunOS hub an edge LAN.
TEST(ImportE2E, ExternalAsAndEdgeLansAreCreated) {
    const Import &imp = example_with("policy-edge", "--option create_ebgp_node=on --option create_edge_lans=on");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    const json *as = node_named(imp.model, "AS 64500");
    ASSERT_NE(as, nullptr);
    EXPECT_EQ((*as)["attributes"].value("External AS Node", ""), "Enabled");
    EXPECT_EQ((*as)["attributes"].value("creation data", ""), "DCI.Post Import");
    EXPECT_EQ(links_named(imp.model, "pe-border / GigabitEthernet0/0 (198_51_100_1) <-> AS 64500").size(), 1u);
    EXPECT_EQ(node_named(imp.model, "198_51_100_0/30"), nullptr) << "the uplink reaches the AS node, no edge LAN";
    /* Multihop peers outside every subnet: the IOS one through its update source, the JunOS one
     * (a group's "multihop { ttl 2; no-nexthop-change; }") through the interface of its static
     * route; both in AS 64520, one AS node. Single-hop peers outside the subnets get none. */
    ASSERT_NE(node_named(imp.model, "AS 64520"), nullptr);
    EXPECT_EQ(links_named(imp.model, "pe-border / Loopback0 (10_20_255_1) <-> AS 64520").size(), 1u);
    EXPECT_EQ(links_named(imp.model, "pe-mx / ge-0/0/1 (192_168_77_1) <-> AS 64520").size(), 1u);
    EXPECT_EQ(node_named(imp.model, "AS 64530"), nullptr);
    EXPECT_EQ(node_named(imp.model, "AS 64550"), nullptr);
    EXPECT_EQ(node_named(imp.model, "192_168_77_0/30"), nullptr) << "ge-0/0/1 reaches the AS node, no edge LAN";

    const Import &lans = example_with("fr-junos", "--option create_edge_lans=on");
    SCOPED_TRACE(run_trace(lans));
    ASSERT_TRUE(lans.ok);
    const json *lan = node_named(lans.model, "192_168_40_0/24");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->value("model", ""), "lan");
    EXPECT_EQ(links_named(lans.model, "jfr-hub / ge-0/0/0 (192_168_40_1) <-> 192_168_40_0/24").size(), 1u);
}

// An inferred switch joined by the user's model-assistant file to an imported switch's trunk:
// the imported switch lists its ports with their VLANs in "Switch Port Configuration" (a trunk's
// native VLAN untagged and its PVID, an access port's VLAN), the link's transmitters name the
// rows facing it, and the VLAN pass gives the inferred switch's new port the far trunk's VLANs
// (untagged towards a switch) and adds them to the switch's VLAN table; the router ports keep
// their dot1Q VLANs.
TEST(ImportE2E, InferredSwitchTakesTheVlansOfAnImportedSwitchPort) {
    const fs::path ma = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-uplink.ma");
    {
        std::ofstream out(ma);
        out << "link_specifications\n"
               "\tlink = 10_1_10_0/24|pt_4|lan-sw|GigabitEthernet0/1|1e+09|0\n";
    }
    const Import &imp = example_with("shared-lan", "--assist " + ma.string());
    fs::remove(ma);
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));

    const json *lan_sw = node_named(imp.model, "lan-sw");
    ASSERT_NE(lan_sw, nullptr);
    const json &sw_ports = (*lan_sw)["attributes"]["Switch Port Configuration"];
    ASSERT_EQ(sw_ports.size(), 2u);
    struct PortWant {
        const char *name, *type;
        int pvid;
        std::vector<std::string> vlans; /* "id:tagging" */
    };
    const PortWant port_wants[] = {
        {"GigabitEthernet0/1", "Trunk", 30, {"10:Send Tagged", "20:Send Tagged", "30:Send Untagged"}},
        {"FastEthernet0/1", "Access", 10, {"10:Send Untagged"}},
    };
    for (size_t i = 0; i < sw_ports.size(); ++i) {
        const PortWant &w = port_wants[i];
        SCOPED_TRACE(w.name);
        EXPECT_EQ(sw_ports[i].value("Name", ""), w.name);
        const json &vp = sw_ports[i]["VLAN Parameters"][0];
        EXPECT_EQ(vp.value("Port Type", ""), w.type);
        EXPECT_EQ(vp.value("Port VLAN Identifier (PVID)", 0), w.pvid);
        std::vector<std::string> got;
        for (const json &v : vp["Supported VLANs"])
            got.push_back(std::to_string(v.value("Identifier (VID)", -1)) + ":" + v.value("Tagging", ""));
        EXPECT_EQ(got, w.vlans);
    }

    const std::vector<const json *> uplink = links_named(imp.model, "10_1_10_0/24 / pt_4 <-> lan-sw / GigabitEthernet0/1");
    ASSERT_EQ(uplink.size(), 1u);
    EXPECT_EQ((*uplink[0])["attributes"].value("transmitter a", ""), "10_1_10_0/24.pt_4");
    EXPECT_EQ((*uplink[0])["attributes"].value("transmitter b", ""), "lan-sw.pt_0");
    EXPECT_EQ((*uplink[0])["attributes"].value("model", ""), "1000BaseX");

    const json *lan = node_named(imp.model, "10_1_10_0/24");
    ASSERT_NE(lan, nullptr);
    const json &ports = (*lan)["attributes"]["Switch Port Configuration"];
    ASSERT_EQ(ports.size(), 5u);
    auto vlans_of = [](const json &port) {
        std::vector<std::string> out;
        for (const json &v : port["VLAN Parameters"][0]["Supported VLANs"])
            out.push_back(std::to_string(v.value("Identifier (VID)", -1)) + ":" + v.value("Tagging", ""));
        return out;
    };
    EXPECT_EQ(vlans_of(ports[0]), (std::vector<std::string>{"1:Send Tagged", "10:Send Tagged", "20:Send Tagged"}))
        << "a router's dot1Q subinterfaces";
    EXPECT_EQ(ports[4].value("Name", ""), "pt_4");
    EXPECT_EQ(vlans_of(ports[4]), (std::vector<std::string>{"10:Send Untagged", "20:Send Untagged", "30:Send Untagged"}));
    EXPECT_EQ(ports[4]["VLAN Parameters"][0].value("Port Type", ""), "Trunk");
    std::vector<int> table;
    for (const json &v : (*lan)["attributes"]["VLAN Parameters"][0]["Supported VLANs"])
        table.push_back(v.value("Identifier (VID)", -1));
    EXPECT_EQ(table, (std::vector<int>{1, 10, 20, 30}));
    /* The other LAN has no link to the switch: its VLANs stay the routers'. */
    const json *other = node_named(imp.model, "10_1_20_0/24");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ((*other)["attributes"]["VLAN Parameters"][0]["Supported VLANs"].size(), 3u);
}
