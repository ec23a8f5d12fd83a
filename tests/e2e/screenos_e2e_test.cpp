/* End to end for NetScreen firewalls: `pellarin import` of the screenos-fw example (a ScreenOS
 * configuration in the Juniper folder), then the saved project: a firewall node whose "Netscreen
 * Parameters" hold the zones, the interface rows with their zones, the address and service books,
 * the policies and the virtual routers with their static routes and OSPF. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

// The environment variable lets an already built test binary run against another source tree. An
// unset variable and an empty one both fall back to the path compiled in; the null test has to
// come before the dereference.
fs::path source_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    return env && *env ? fs::path(env) : fs::path(PELLARIN_SCREENOS_E2E_SOURCE_DIR);
}

// Runs the importer binary with the directory as its `--juniper` argument, quoted because the
// arguments travel as one string. Tests that name the same directory issue the same command, so a
// change to an example's files has to satisfy each test that reads it.
ImportRun import_juniper(const fs::path &dir) {
    return import_run(PELLARIN_E2E_BIN, "ns", "--juniper " + quoted(dir.string()), {.shared = true});
}

// Linear search that returns the first match, or nullptr when no row has the name or `rows` is
// null. A row without the column reads as an empty string, so `name` should not be empty. The
// pointer goes into `rows`, which therefore has to outlive it and must not be a temporary.
const json *row_named(const json &rows, const std::string &column, const std::string &name) {
    for (const json &r : rows)
        if (r.value(column, "") == name) return &r;
    return nullptr;
}

} // namespace

TEST(ScreenosE2E, FirewallWithZonesPoliciesAndVirtualRouters) {
    const ImportRun r = import_juniper(source_dir() / "examples" / "screenos-fw" / "juniper");
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.err.find("malformed"), std::string::npos) << r.err;
    ASSERT_TRUE(r.model.contains("nodes"));
    ASSERT_EQ(r.model["nodes"].size(), 1u);
    // `fw` and the references taken below point into `r.model`, so they are valid for as long as
    // `r` is.
    const json *fw = node_named(r.model, "ns-edge");
    ASSERT_NE(fw, nullptr);
    EXPECT_EQ(fw->value("model", ""), "firewall");
    // Parameter groups are arrays even when they hold a single row, hence the repeated `[0]`. On a
    // const json, `operator[]` needs the key or index to exist, while `value()` supplies its
    // default for an absent key; use `value()` or a preceding ASSERT for anything that may be
    // missing.
    const json &ns = (*fw)["attributes"]["Netscreen Parameters"][0];

    // Zones, with the untrusted zone's blocking, TCP reset and screens, and the tunnel zone.
    const json &zones = ns["Zone Configuration"];
    // The count covers zones that are not looked up by name below, so a zone added to the example
    // has to be counted here too.
    ASSERT_EQ(zones.size(), 4u);
    const json *untrust = row_named(zones, "Name", "Untrust");
    ASSERT_NE(untrust, nullptr);
    // The zone belongs to trust-vr in spite of its name: a zone's virtual router is a setting of
    // its own and cannot be derived from the zone's name.
    EXPECT_EQ(untrust->value("Virtual Router", ""), "trust-vr");
    EXPECT_EQ(untrust->value("Intra-Zone Blocking", ""), "Enabled");
    EXPECT_EQ(untrust->value("TCP RST", ""), "Enabled");
    // An ASSERT and not an EXPECT, because the next line indexes the second screen. The screens
    // are checked by position, so their order matters as well.
    ASSERT_EQ((*untrust)["Screen Configuration"].size(), 3u);
    EXPECT_EQ((*untrust)["Screen Configuration"][1].value("Firewall Service Name", ""), "syn-flood");
    const json *tunnel = row_named(zones, "Name", "vpn-tun");
    ASSERT_NE(tunnel, nullptr);
    EXPECT_EQ(tunnel->value("Zone Type", ""), "Tunnel");
    EXPECT_EQ(tunnel->value("Outer Zone", ""), "Untrust");

    // Interface rows with their NetScreen columns.
    const json &global = ns["Global Configurations"][0];
    const json &intfs = global["Interface Information"];
    ASSERT_EQ(intfs.size(), 3u);
    const json *e01 = row_named(intfs, "Name", "ethernet0/1");
    ASSERT_NE(e01, nullptr);
    EXPECT_EQ(e01->value("Security Zone", ""), "Trust");
    EXPECT_EQ(row_named(intfs, "Name", "ethernet0/0")->value("Security Zone", ""), "Untrust");
    // The interface's address is read from the node's general routing parameters, not from the
    // NetScreen rows above that carry the security zone. The two tables are joined by interface
    // name.
    const json &ip = (*fw)["attributes"]["IP Routing Parameters"][0];
    const json *routed = row_named(ip["Interface Information"], "Name", "ethernet0/2");
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(routed->value("Address", ""), "10.20.2.1");

    // Address and service books.
    const json &og = global["Object Group Configuration"][0];
    ASSERT_EQ(og["Network"].size(), 3u);
    EXPECT_EQ(og["Network"][1].value("Name", ""), "web-server");
    ASSERT_EQ(og["Service"].size(), 3u);
    EXPECT_EQ(og["Service"][0].value("Name", ""), "web-8080");
    // The service has two port entries although its name mentions one port; the second, 8443,
    // shows that a further port extends the same object and does not start a new one.
    ASSERT_EQ(og["Service"][0]["Port Configuration"].size(), 2u);
    EXPECT_EQ(og["Service"][0]["Port Configuration"][1].value("Port Number/Range", ""), "8443");
    // The predefined service policy 2 names, as its usual port.
    EXPECT_EQ(og["Service"][2].value("Name", ""), "HTTP");
    // The predefined service is an entry of the book like the others, and is one of the three
    // counted above. Without it the policy that names HTTP would refer to an object the book does
    // not hold.
    EXPECT_EQ(og["Service"][2]["Port Configuration"][0].value("Port Number/Range", ""), "80");

    // Policies: one row per policy id, one definition per service.
    const json &policies = global["Policy Configurations"];
    ASSERT_EQ(policies.size(), 3u);
    // Policy ids are text here, whereas the policy routing entry ids in the next test are numbers.
    // The type of the default decides how `value()` converts, and a stored value of the other type
    // throws instead of yielding the default.
    EXPECT_EQ(policies[0].value("Policy ID", ""), "1");
    const json &p1 = policies[0]["Policy Definitions"][0];
    EXPECT_EQ(p1.value("Action", ""), "Permit");
    EXPECT_EQ(p1.value("Source Zone", ""), "Trust");
    EXPECT_EQ(p1.value("Destination Zone", ""), "Untrust");
    EXPECT_EQ(p1.value("Track", ""), "Log");
    EXPECT_EQ(p1["Source Address"][0].value("Network Object Group", ""), "lan-hosts");
    const json &p2 = policies[1]["Policy Definitions"];
    ASSERT_EQ(p2.size(), 2u) << "the service added in the policy's context";
    // The definitions keep the order in which the services were given: the policy's own service
    // first, then the one added in its context.
    EXPECT_EQ(p2[0]["Destination Port"][0].value("Service Object Group", ""), "web-8080");
    EXPECT_EQ(p2[1]["Destination Port"][0].value("Service Object Group", ""), "HTTP");
    EXPECT_EQ(policies[2]["Policy Definitions"][0].value("Action", ""), "Deny");

    // Virtual routers: trust-vr with its static routes and OSPF, untrust-vr empty.
    const json &vrs = ns["Virtual Routers"];
    ASSERT_EQ(vrs.size(), 2u);
    const json &trust = vrs[0];
    EXPECT_EQ(trust.value("Name", ""), "trust-vr");
    EXPECT_EQ(trust.value("Sharable", ""), "Enabled");
    EXPECT_EQ(vrs[1].value("Name", ""), "untrust-vr");
    const json &params = trust["IP Routing Parameters"][0];
    EXPECT_EQ(params.value("Default Virtual Router", ""), "Yes");
    const json &routes = params["Static Routing Table"];
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(routes[0].value("Destination Address", ""), "0.0.0.0");
    EXPECT_EQ(routes[0].value("Next Hop", ""), "198.51.100.1");
    EXPECT_EQ(routes[2].value("Destination Address", ""), "172.16.0.0");
    // The empty array as default makes a missing table and an empty one equivalent, so either form
    // passes for a virtual router without static routes.
    EXPECT_EQ(vrs[1]["IP Routing Parameters"][0].value("Static Routing Table", json::array()).size(), 0u);

    const json &protocols = trust["IP Routing Protocols"][0];
    const json &ospf = protocols["OSPF Parameters"][0];
    ASSERT_EQ(ospf["Processes"].size(), 1u);
    const json &areas = ospf["Processes"][0]["Process Parameters"][0]["Area Information"];
    ASSERT_EQ(areas.size(), 1u);
    const json &ospf_intfs = ospf["Interface Information"];
    // Being listed does not mean that OSPF runs on an interface, since all three appear here. The
    // Status column tells them apart: ethernet0/1 must be Enabled, while ethernet0/0 may have
    // another status or none at all.
    ASSERT_EQ(ospf_intfs.size(), 3u) << "every interface of the firewall";
    const json *lan = row_named(ospf_intfs, "Name", "ethernet0/1");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->value("Status", ""), "Enabled");
    const json *outside = row_named(ospf_intfs, "Name", "ethernet0/0");
    ASSERT_NE(outside, nullptr);
    EXPECT_NE(outside->value("Status", ""), "Enabled");
    EXPECT_EQ(vrs[1]["IP Routing Protocols"][0]["OSPF Parameters"][0].value("Processes", json::array()).size(), 0u);
}

// The virtual routers' own settings: route options and route-lookup preferences, policy-based
// routing with its match and action groups and the extended access list they use, route
// import/export between the two virtual routers; and the tunnel interface's next-hop bindings and
// a LAN interface's policy; the outside interface's mapped address and address pool.
TEST(ScreenosE2E, VirtualRouterPolicyRoutingOptionsAndTunnelBindings) {
    const ImportRun r = import_juniper(source_dir() / "examples" / "screenos-fw" / "juniper");
    ASSERT_EQ(r.status, 0) << r.err;
    const json *fw = node_named(r.model, "ns-edge");
    ASSERT_NE(fw, nullptr);
    const json &ns = (*fw)["attributes"]["Netscreen Parameters"][0];
    const json &vrs = ns["Virtual Routers"];
    ASSERT_EQ(vrs.size(), 2u);
    const json &trust = vrs[0]["IP Routing Parameters"][0];

    const json &options = trust["Route Options"][0];
    // The default of -1 differs from every number expected in this test, so an absent option fails
    // the comparison instead of passing unnoticed.
    EXPECT_EQ(options.value("Maximum Routes", -1), 500);
    EXPECT_EQ(options.value("Advertise Inactive Interface", ""), "Enabled");
    EXPECT_EQ(options.value("NSRP Configuration Sync", ""), "Enabled");
    EXPECT_EQ(options.value("Source Based Routing", ""), "Enabled");
    // An option the configuration does not set leaves no key at all; writing it as disabled would
    // fail here.
    EXPECT_FALSE(options.contains("Auto Route Export")) << "unset in trust-vr";
    const json &lookup = trust["Route-Lookup Preference"][0];
    // The three preferences are all different, so values exchanged between the lookup kinds would
    // be caught.
    EXPECT_EQ(lookup.value("Destination Routing", -1), 1);
    EXPECT_EQ(lookup.value("Source Routing", -1), 2);
    EXPECT_EQ(lookup.value("Source Interface Based Routing", -1), 3);

    const json &pbr = trust["Policy Based Routing"];
    ASSERT_EQ(pbr.size(), 1u);
    EXPECT_EQ(pbr[0].value("Policy Name", ""), "web-via-dmz");
    ASSERT_EQ(pbr[0]["Policy Configuration"].size(), 1u);
    EXPECT_EQ(pbr[0]["Policy Configuration"][0].value("Entry ID", -1), 1);
    EXPECT_EQ(pbr[0]["Policy Configuration"][0].value("Match Group Name", ""), "web-traffic");
    EXPECT_EQ(pbr[0]["Policy Configuration"][0].value("Action Group Name", ""), "via-dmz");
    const json &action = trust["Action Groups"][0];
    EXPECT_EQ(action.value("Name", ""), "via-dmz");
    EXPECT_EQ(action["Definition"][0].value("Next Hop", ""), "10.20.2.254");
    EXPECT_EQ(action["Definition"][0].value("Next Interface", ""), "ethernet0/2");
    EXPECT_EQ(action["Definition"][0].value("Sequence Number", -1), 1);
    const json &match = trust["Match Groups"][0];
    EXPECT_EQ(match.value("Name", ""), "web-traffic");
    EXPECT_EQ(match["Definition"][0].value("Extended ACL", ""), "10");
    // The type is checked before the size because `size()` is also 1 for a plain string or number
    // and for an object with one member, either of which would satisfy the count.
    ASSERT_TRUE(trust["Extended Access List"].is_array()) << trust["Extended Access List"].dump();
    ASSERT_EQ(trust["Extended Access List"].size(), 1u);

    // Each virtual router holds the rule from its own side: trust-vr an export towards untrust-vr,
    // untrust-vr an import. Neither rule is mirrored into the other's table, which is why both
    // counts are 1.
    const json &out = trust["Route Import/Export"];
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].value("Import from/Export to", ""), "Export to");
    EXPECT_EQ(out[0].value("Virtual Router Name", ""), "untrust-vr");
    EXPECT_EQ(out[0].value("Route Map", ""), "to-untrust");
    EXPECT_EQ(out[0].value("Protocols", ""), "static");
    const json &in = vrs[1]["IP Routing Parameters"][0]["Route Import/Export"];
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].value("Import from/Export to", ""), "Import from");
    // Several protocols share one field, separated by a space, so their order is part of the
    // expected text.
    EXPECT_EQ(in[0].value("Protocols", ""), "connected static");
    EXPECT_EQ(in[0].value("Default Route", ""), "Enabled");

    const json &global = ns["Global Configurations"][0];
    const json &tunnels = global["Tunnel Interfaces"];
    ASSERT_EQ(tunnels.size(), 1u);
    EXPECT_EQ(tunnels[0].value("Name", ""), "tunnel.1");
    const json &nhtb = tunnels[0]["NHTB Table"];
    // One tunnel interface carries both bindings, each pairing a peer address with its VPN; the
    // rows are checked in order.
    ASSERT_EQ(nhtb.size(), 2u);
    EXPECT_EQ(nhtb[0].value("Remote Peer IP Address", ""), "203.0.113.1");
    EXPECT_EQ(nhtb[0].value("VPN Tunnel", ""), "to-partner");
    EXPECT_EQ(nhtb[1].value("VPN Tunnel", ""), "to-branch");
    const json *lan = row_named(global["Interface Information"], "Name", "ethernet0/1");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->value("Policy Based Routing", ""), "web-via-dmz");

    // The outside interface's mapped address, a static translation on its NAT row, and its
    // dynamic address pool.
    const json &nat = (*fw)["attributes"]["NAT Parameters"][0];
    ASSERT_EQ(nat["Translation Configuration"].size(), 1u);
    EXPECT_EQ(nat["Translation Configuration"][0]["Translation Parameters"][0].value("Translation Mode", ""), "Static");
    EXPECT_EQ(nat["Translation Configuration"][0]["Translated Packets"][0]["Source"][0].value("IP Address", ""), "198.51.100.10");
    EXPECT_EQ(nat["Translation Configuration"][0]["Original Packets"][0]["Source"][0].value("IP Address", ""), "10.20.2.10")
        << "a host";
    ASSERT_EQ(nat["Interface Information"].size(), 1u);
    EXPECT_EQ(nat["Interface Information"][0].value("Name", ""), "ethernet0/0");
    ASSERT_EQ(nat["Pool Configuration"].size(), 1u);
    EXPECT_EQ(nat["Pool Configuration"][0].value("Pool Name", ""), "dip 4");
}

namespace {

/* The first object under `j` (depth first) whose `column` is `value`. */
const json *find_row(const json &j, const std::string &column, const std::string &value) {
    if (j.is_object() && j.contains(column) && j[column].is_string() && j[column].get<std::string>() == value) return &j;
    if (j.is_object() || j.is_array())
        for (const json &k : j)
            if (const json *hit = find_row(k, column, value)) return hit;
    return nullptr;
}

} // namespace

// A virtual router's BGP neighbours keep the firewall's own neighbour options in their
// "Neighbor Properties", and none of the options is reported as not read.
TEST(ScreenosE2E, BgpNeighbourOptionsOfTheFirewall) {
    const ImportRun r = import_juniper(source_dir() / "examples" / "screenos-fw" / "juniper");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("BGP neighbor setting not read"), std::string::npos) << r.err;
    const json *fw = node_named(r.model, "ns-edge");
    ASSERT_NE(fw, nullptr);
    // The same address is the next hop of trust-vr's default route, but that row keeps it under
    // "Next Hop". Searching by the "IP Address" column passes over it.
    const json *isp = find_row((*fw)["attributes"], "IP Address", "198.51.100.1");
    ASSERT_NE(isp, nullptr) << (*fw)["attributes"].dump();
    // The search covers all the attributes, so this also confirms that the row found is a
    // neighbour's before its properties are indexed.
    ASSERT_TRUE(isp->contains("Neighbor Properties")) << isp->dump();
    const json &props = (*isp)["Neighbor Properties"][0];
    EXPECT_EQ(props.value("Weight", -1), 300) << props.dump();
    EXPECT_EQ(props.value("MED", -1), 50);
    EXPECT_EQ(props.value("MD5 Authentication", ""), "isp-bgp-key");
    for (const char *on : {"Reject Default Route", "Remove Private AS", "Send Community", "Force Reconnect"})
        EXPECT_EQ(props.value(on, ""), "Enabled") << on;
    // Passes when the key is absent and when it holds something other than Enabled. The `contains`
    // test has to come first, as the const lookup needs the key to exist.
    EXPECT_FALSE(props.contains("Reflector Client") && props["Reflector Client"] == "Enabled");
    EXPECT_EQ(props.value("Local IP", ""), "198.51.100.2");
    EXPECT_EQ(props.value("Outgoing Interface", ""), "ethernet0/0");
    // Map and direction are joined into one string so that their pairing is checked: from-isp
    // applied outbound would give "from-isp Out" and not be found. The order of the policies is
    // left free.
    std::vector<std::string> policies;
    for (const json &p : props.value("Routing Policies", json::array()))
        policies.push_back(p.value("Route Map / Route Policy", "") + " " + p.value("Applicable Direction", ""));
    EXPECT_NE(std::find(policies.begin(), policies.end(), "from-isp In"), policies.end()) << props.dump();
    EXPECT_NE(std::find(policies.begin(), policies.end(), "to-untrust Out"), policies.end()) << props.dump();

    // A second neighbour with a different set of options, to show that settings stay with their
    // own neighbour: this one is a reflector client and has no MED, the reverse of the first.
    const json *client = find_row((*fw)["attributes"], "IP Address", "10.20.1.2");
    ASSERT_NE(client, nullptr);
    const json &client_props = (*client)["Neighbor Properties"][0];
    EXPECT_EQ(client_props.value("Reflector Client", ""), "Enabled") << client_props.dump();
    EXPECT_EQ(client_props.value("Advertise Default Route", ""), "Enabled");
    EXPECT_FALSE(client_props.contains("MED")) << "not configured";
}

/* A virtual router's route maps are its own, matching its own route access lists: clauses in
 * sequence order whatever order the file gives them, each list's entries likewise; a reference
 * to a map the virtual router does not define is left out and reported (ScreenOS attaches no map
 * it does not hold), and a clause matching a list the import does not read is left out. */
TEST(ScreenosE2E, VirtualRouterRouteMapsMatchTheirOwnAccessLists) {
    // This directory yields more than one firewall, so the node is picked by name and the reports
    // are filtered by configuration file further down.
    const ImportRun r = import_juniper(source_dir() / "tests" / "e2e" / "list-verdicts" / "juniper");
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const json *fw = node_named(r.model, "lv-ns-routes");
    ASSERT_NE(fw, nullptr);
    const json &vrs = (*fw)["attributes"]["Netscreen Parameters"][0]["Virtual Routers"];
    const json *trust = row_named(vrs, "Name", "trust-vr");
    ASSERT_NE(trust, nullptr);
    const json &routing = (*trust)["IP Routing Parameters"][0];

    // Flattens one access list to "action address mask" strings in stored order. A list that is
    // not found gives an empty vector, so the comparison fails with readable output and no null
    // pointer is followed.
    const auto entries = [&](const std::string &list) {
        std::vector<std::string> out;
        if (const json *l = row_named(routing["Access List Configuration"], "List Name", list))
            for (const json &e : (*l)["List Configuration"])
                out.push_back(e.value("Action", "") + " " + e.value("Address", "") + " " + e.value("Wildcard/Subnet Mask", ""));
        return out;
    };
    EXPECT_EQ(entries("1"), (std::vector<std::string>{"Permit 10.218.0.0 0.0.255.255", "Deny 10.0.0.0 0.255.255.255"}));
    EXPECT_EQ(entries("2"), (std::vector<std::string>{"Permit 0.0.0.0 0.0.0.0"}));

    const json *in = row_named(routing["Route Map Configuration"], "Map Label", "lv-in");
    ASSERT_NE(in, nullptr) << routing.dump();
    const json &terms = (*in)["Map Configuration"];
    ASSERT_EQ(terms.size(), 3u) << in->dump();
    // One row per clause, in the order the model must hold them. For an "IP Address" match the
    // value is the label of an access list, not an address. A null `set` marks a clause without
    // settings. In the last row the operation matters as much as the value: a route with metric 5
    // matches and leaves with 5 + 3 = 8, where a plain assignment would leave 3.
    const struct {
        const char *term, *action, *property, *value, *set, *operation, *set_value;
    } kTerms[] = {{"5", "Deny", "IP Address", "2", nullptr, nullptr, nullptr},
                  {"10", "Permit", "IP Address", "1", "Local Preference", "Set As [=]", "120"},
                  {"20", "Permit", "Metric", "5", "Metric", "Add To [+=]", "3"}};
    // The index stays in range because the ASSERT above fixed three clauses, as many as the table
    // has rows.
    for (std::size_t k = 0; k < std::size(kTerms); ++k) {
        SCOPED_TRACE(kTerms[k].term);
        const json &t = terms[k];
        EXPECT_EQ(t.value("Term", ""), kTerms[k].term);
        EXPECT_EQ(t.value("Action", ""), kTerms[k].action);
        EXPECT_EQ(t["Match Info"][0].value("Match Property", ""), kTerms[k].property);
        EXPECT_EQ(t["Match Info"][0].value("Match Value", ""), kTerms[k].value);
        // Has to come before the comparisons below, which would otherwise compare a string with a
        // null pointer.
        if (kTerms[k].set == nullptr) {
            EXPECT_FALSE(t.contains("Set Info") && t["Set Info"].is_array()) << t.dump();
            continue;
        }
        ASSERT_TRUE(t.contains("Set Info") && t["Set Info"].size() == 1u) << t.dump(); /* the community set is reported */
        EXPECT_EQ(t["Set Info"][0].value("Set Attribute", ""), kTerms[k].set);
        EXPECT_EQ(t["Set Info"][0].value("Set Operation", ""), kTerms[k].operation);
        EXPECT_EQ(t["Set Info"][0].value("Set Value", ""), kTerms[k].set_value);
    }
    const json *out = row_named(routing["Route Map Configuration"], "Map Label", "lv-out");
    ASSERT_NE(out, nullptr);
    // The whole clause goes, not just its match, because a clause without a match would apply to
    // every route. A setting that is not read is treated differently: clause 10 of lv-in loses its
    // community setting and keeps its verdict.
    EXPECT_EQ((*out)["Map Configuration"].size(), 1u) << "the clause matching an AS-path list is left out";

    /* the one-line forms: a clause made, then a setting of it */
    const json *one = row_named(routing["Route Map Configuration"], "Map Label", "lv-one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ((*one)["Map Configuration"][0]["Match Info"][0].value("Match Value", ""), "2") << one->dump();
    EXPECT_EQ((*one)["Map Configuration"][0]["Set Info"][0].value("Set Value", ""), "40") << one->dump();

    const json &rules = routing["Route Import/Export"];
    // The configuration has a second export rule, naming the undefined map lv-nope. It is dropped
    // with a report and not kept without its map, which would export routes unfiltered.
    ASSERT_EQ(rules.size(), 1u) << rules.dump();
    EXPECT_EQ(rules[0].value("Route Map", ""), "lv-out");

    std::vector<std::string> reports;
    // `r.err` holds the reports of the whole import, so those of other configurations are filtered
    // out. The line number goes in front of the text, which ties the expected strings to positions
    // in lv-ns-routes.cfg: inserting a line there shifts the numbers after it.
    for (const test_support::FileReport &f : test_support::file_reports(r.err))
        if (f.file.find("lv-ns-routes.cfg") != std::string::npos) reports.push_back(std::to_string(f.line) + ": " + f.text);
    // Adjacent literals join into one string, so the commas separate the reports. Each has to be
    // present, in any order; further reports for the file are tolerated, as no total is checked.
    for (const char *expected :
         {"18: set community: not read: the virtual router's BGP community lists and AS-path access lists are not read; the "
          "clause keeps its verdict without this setting",
          "32: set match as-path: left out: the virtual router's BGP AS-path access lists and community lists are not read, "
          "so the clause cannot match as the device does",
          "31: route-map lv-out permit 20: left out: a match of the clause is not representable",
          "33: route-map lv-out permit 20: left out with its clause",
          "42: neighbor 203.0.113.134 route-map: left out: route map lv-nope is not defined in virtual router trust-vr, and "
          "ScreenOS attaches no route map it does not hold, so the neighbour takes its routes unfiltered",
          "46: export-to vrouter untrust-vr: left out: route map lv-nope is not defined in virtual router trust-vr, and "
          "ScreenOS attaches no route map it does not hold, so no route is exported by this rule"})
        EXPECT_NE(std::find(reports.begin(), reports.end(), expected), reports.end()) << expected << "\n" << r.err;
    const json &bgp = (*trust)["IP Routing Protocols"][0]["BGP Parameters"][0];
    const json *nope = row_named(bgp["Neighbors"], "IP Address", "203.0.113.134");
    ASSERT_NE(nope, nullptr);
    // The neighbour itself remains although its route map was left out. A missing, null or empty
    // policy list all count as having no map.
    const json policies = (*nope)["Neighbor Properties"][0].value("Routing Policies", json::array());
    EXPECT_TRUE(!policies.is_array() || policies.empty()) << nope->dump();
}

/* A virtual router's redistributions reach each process's source with the route map they name,
 * in the virtual router's own namespace; a map it does not define leaves the rule out, as does a
 * source the model has no place for; an interface's RIP route maps are its RIP route filters; a
 * neighbour no file gave a weight has none written. */
TEST(ScreenosE2E, VirtualRouterRedistributionsAndRipInterfaceMaps) {
    const ImportRun r = import_juniper(source_dir() / "tests" / "e2e" / "list-verdicts" / "juniper");
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const json *fw = node_named(r.model, "lv-ns-redist");
    ASSERT_NE(fw, nullptr);
    const json *trust = row_named((*fw)["attributes"]["Netscreen Parameters"][0]["Virtual Routers"], "Name", "trust-vr");
    ASSERT_NE(trust, nullptr);
    const json &protocols = (*trust)["IP Routing Protocols"][0];
    // Each of these three references ends at the object holding a process's "Redistribution"
    // table, but the way there depends on the protocol: OSPF goes through its process list, RIP
    // through two nested levels of the same name, and BGP through its address family. The loop
    // below can then treat them alike.
    const json &ospf = protocols["OSPF Parameters"][0]["Processes"][0]["Process Parameters"][0];
    const json &rip = protocols["RIP Parameters"][0]["Process Parameters"][0]["Process Parameters"][0];
    const json &bgp = protocols["BGP Parameters"][0]["Address Family Parameters"][0]["Address Family Properties"][0];
    // `process` is a reference into `r.model`, so the rows must not outlive `r`. The two null
    // values differ in meaning: a null `map` requires the source to be absent, while a null
    // `subnets` leaves that column unchecked.
    const struct {
        const char *name;
        const json &process;
        const char *source, *map, *subnets; /* map nullptr: no redistribution of the source */
    } kRows[] = {
        {"OSPF from static routes, each with its mask", ospf, "Static", "rd-static", "Enabled"},
        {"OSPF from connected routes through an undefined map", ospf, "Directly Connected", nullptr, nullptr},
        {"RIP from connected routes", rip, "Directly Connected", "rd-static", nullptr},
        {"BGP from OSPF, the one-line form", bgp, "OSPF", "rd-static", nullptr},
    };
    for (const auto &row : kRows) {
        SCOPED_TRACE(row.name);
        const json sources = row.process["Redistribution"][0]["Routing Protocols"][0];
        // A rule with an undefined map must leave no entry for its source; an entry without the
        // map would stand for unfiltered redistribution, while the device redistributes nothing.
        // The branch also keeps the null `map` out of the comparison below.
        if (row.map == nullptr) {
            EXPECT_FALSE(sources.contains(row.source)) << sources.dump();
            continue;
        }
        ASSERT_TRUE(sources.contains(row.source)) << sources.dump();
        const json &s = sources[row.source][0];
        // "Redistribution" occurs at two levels: above as the table of a process, here as the flag
        // of a single source.
        EXPECT_EQ(s.value("Redistribution", ""), "Enabled");
        EXPECT_EQ(s.value("Route Map / Route Policy", ""), row.map);
        if (row.subnets != nullptr) {
            EXPECT_EQ(s.value("Subnet Redistribution", ""), row.subnets);
        }
    }

    const json *lan = row_named(protocols["RIP Parameters"][0]["Interface Information"], "Name", "ethernet0/1");
    ASSERT_NE(lan, nullptr);
    // The whole array is compared, so an extra filter fails too. The interface's other route map
    // names the undefined rd-nope and must not show up as a second filter.
    EXPECT_EQ((*lan)["Route Filters"], json::parse(R"([{"Receive Filter": "rd-static"}])")) << lan->dump();

    const json *peer = row_named(protocols["BGP Parameters"][0]["Neighbors"], "IP Address", "203.0.113.138");
    ASSERT_NE(peer, nullptr);
    // Searching the dumped text finds the key at any depth of the neighbour's row, without
    // depending on which nested table would hold it. The quotes limit the match to the exact name.
    EXPECT_EQ(peer->dump().find("\"Weight\""), std::string::npos) << "no weight was configured: " << peer->dump();

    std::vector<std::string> reports;
    for (const test_support::FileReport &f : test_support::file_reports(r.err))
        if (f.file.find("lv-ns-redist.cfg") != std::string::npos) reports.push_back(std::to_string(f.line) + ": " + f.text);
    for (const char *expected :
         {"10: interface ethernet0/1 protocol rip route-map: left out: route map rd-nope is not defined in virtual router "
          "trust-vr, and ScreenOS attaches no route map it does not hold, so the interface sends its RIP routes unfiltered",
          "28: protocol ospf redistribute route-map: left out: route map rd-nope is not defined in virtual router trust-vr, "
          "and ScreenOS attaches no route map it does not hold, so the process redistributes no route through this statement",
          "29: set vrouter trust-vr protocol ospf redistribute route-map: not read: the model has no place for routes of "
          "protocol imported, so the process redistributes none of them"})
        EXPECT_NE(std::find(reports.begin(), reports.end(), expected), reports.end()) << expected << "\n" << r.err;
    // Together with the three distinct reports found above, this count makes the list exact: a new
    // report for this configuration fails the test, unlike in the route map test.
    EXPECT_EQ(reports.size(), 3u) << r.err;
}
