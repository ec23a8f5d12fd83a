/* End to end, routing policy: route maps, BGP families, community and AS-path lists, dampening,
 * filters and JunOS policy statements of the policy-edge example and the sample networks. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

// policy-edge in detail: the border router's route maps with their terms, matches and sets as
// its file writes them, and the core router's redistribution route map.
TEST(ImportE2E, PolicyEdgeRouteMaps) {
    const Import &imp = example("policy-edge");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_TRUE(test_support::ran_cleanly(imp.run));
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    const json *border = node_named(imp.model, "pe-border");
    const json *core = node_named(imp.model, "pe-core");
    ASSERT_TRUE(border && core);
    const json &maps = (*border)["attributes"]["IP Routing Parameters"][0]["Route Map Configuration"];
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].value("Map Label", ""), "TO-ISP");
    const json &to_isp = maps[0]["Map Configuration"];
    ASSERT_EQ(to_isp.size(), 2u);
    EXPECT_EQ(to_isp[0].value("Term", ""), "10");
    EXPECT_EQ(to_isp[0].value("Action", ""), "Permit");
    EXPECT_EQ(to_isp[0]["Match Info"][0].value("Match Value", ""), "campus-nets");
    EXPECT_EQ(to_isp[0]["Set Info"][0].value("Set Attribute", ""), "AS Path");
    EXPECT_EQ(to_isp[0]["Set Info"][0].value("Set Value", ""), "65010 65010");
    EXPECT_EQ(to_isp[0]["Set Info"][1].value("Set Operation", ""), "Add To [+=]");
    EXPECT_EQ(to_isp[0]["Set Info"][1].value("Set Value", ""), "65010:100");
    EXPECT_EQ(to_isp[1].value("Action", ""), "Deny");
    const json &from_isp = maps[1]["Map Configuration"];
    ASSERT_EQ(from_isp.size(), 4u);
    EXPECT_EQ(from_isp[1].value("Action", ""), "Next Term") << "continue";
    /* a route clause 10 passed on that clause 30 does not take is permitted */
    EXPECT_EQ(from_isp[3].value("Term", ""), "10 continued");
    EXPECT_EQ(from_isp[3].value("Action", ""), "Permit");
    EXPECT_EQ(from_isp[3]["Match Info"], from_isp[1]["Match Info"]);
    EXPECT_EQ(from_isp[1]["Match Info"][1].value("Match Condition", ""), "AS Path List");
    EXPECT_EQ(from_isp[1]["Set Info"][0].value("Set Value", ""), "350");
    EXPECT_EQ(from_isp[2]["Match Info"][1].value("Match Value", ""), "GigabitEthernet0/0");
    EXPECT_EQ(from_isp[2]["Set Info"][1].value("Set Value", ""), "198.51.100.2");
    const json &redist = (*core)["attributes"]["IP Routing Parameters"][0]["Route Map Configuration"][0];
    EXPECT_EQ(redist.value("Map Label", ""), "STATIC-TO-OSPF");
    EXPECT_EQ(redist["Map Configuration"][0]["Match Info"][1].value("Match Value", ""), "Local");
    EXPECT_EQ(redist["Map Configuration"][0]["Set Info"][0].value("Set Value", ""), "1");
    EXPECT_EQ(redist["Map Configuration"][0]["Set Info"][1].value("Set Operation", ""), "Add To [+=]");
}

// policy-edge's BGP families and the JunOS policy's default action: every address-family block
// of the IOS border is a family row with its own dampening, and a policy-level "then" is the
// policy's default action and default sets, not a term of its own.
TEST(ImportE2E, PolicyEdgeBgpFamiliesAndJunosDefaultAction) {
    const Import &imp = example("policy-edge");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *border = node_named(imp.model, "pe-border");
    ASSERT_NE(border, nullptr);
    const json &families = (*border)["attributes"]["BGP Parameters"][0]["Address Family Parameters"];
    ASSERT_EQ(families.size(), 3u);
    const struct {
        const char *family, *vrf;
        int half_life;
    } rows[] = {{"IPv4", "", 15}, {"VPNv4", "", 20}, {"IPv4", "CUST", -1}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(families[i].value("Address Family", ""), rows[i].family);
        EXPECT_EQ(families[i].value("VRF Name", ""), rows[i].vrf);
        EXPECT_EQ(families[i]["Address Family Properties"][0]["Dampening"][0].value("Half Life", -1), rows[i].half_life);
    }
    EXPECT_EQ(families[0]["Address Family Properties"][0]["Dampening"][0].value("Max Suppress Time", -1), 60);
    EXPECT_EQ(families[0]["Address Family Properties"][0]["Administrative Weight (Prefix)"][0].value("Administrative Weight", -1),
              25);
    EXPECT_EQ(families[2]["Address Family Properties"][0]["Dampening"][0]["Route Policy"][0].value("Policy Name", ""),
              "FROM-ISP");

    const json *mx = node_named(imp.model, "pe-mx");
    ASSERT_NE(mx, nullptr);
    const json *import = nullptr;
    for (const json &m : (*mx)["attributes"]["IP Routing Parameters"][0]["Route Map Configuration"])
        if (m.value("Map Label", "") == "IMPORT-CONTENT") import = &m;
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->value("Default Action", ""), "Deny");
    ASSERT_EQ((*import)["Map Configuration"].size(), 2u) << "no term for the policy-level then";
    EXPECT_EQ((*import)["Map Configuration"][0]["Set Info"][0].value("Set Attribute", ""), "Damping");
    EXPECT_EQ((*import)["Map Configuration"][0]["Set Info"][0].value("Set Value", ""), "FLAP");
    EXPECT_EQ((*import)["Default Set Info"][0].value("Set Attribute", ""), "Local Preference");
    EXPECT_EQ((*import)["Default Set Info"][0].value("Set Value", ""), "50");
}

// policy-edge's policy lists, damping, default routes and access lists, and the JunOS router's
// policy statement, prefix list, communities and firewall filter, as the files write them.
TEST(ImportE2E, PolicyEdgeListsDampingDefaultsAndFilters) {
    const Import &imp = example("policy-edge");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos) << "a clean import posts no error";
    const json *border = node_named(imp.model, "pe-border");
    const json *core = node_named(imp.model, "pe-core");
    const json *mx = node_named(imp.model, "pe-mx");
    ASSERT_TRUE(border && core && mx);
    const json &routing = (*border)["attributes"]["IP Routing Parameters"][0];

    const json &as_paths = routing["AS Path Lists"];
    ASSERT_EQ(as_paths.size(), 1u);
    EXPECT_EQ(as_paths[0].value("List Name", ""), "20");
    ASSERT_EQ(as_paths[0]["AS Path Configuration"].size(), 2u);
    EXPECT_EQ(as_paths[0]["AS Path Configuration"][0].value("Match Expression", ""), "^64500_");
    EXPECT_EQ(as_paths[0]["AS Path Configuration"][1].value("Action", ""), "Deny");
    const json &communities = routing["Community Lists"];
    ASSERT_EQ(communities.size(), 2u);
    EXPECT_EQ(communities[0].value("Community List Number", ""), "10");
    EXPECT_EQ(communities[0]["Community Number Groups"][0].value("Community Number", ""), "64500:100,NO_EXPORT");
    EXPECT_EQ(communities[1].value("Community List Type", ""), "Expanded");
    EXPECT_EQ(communities[1]["Community Number Groups"][0].value("Community Number", ""), "_64500:2[0-9][0-9]_");
    const json &ext = routing["Extended Community Lists"];
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_EQ(ext[0]["List Configuration"][0].value("Route Target", ""), "65010:1, 65010:2");
    EXPECT_FALSE(routing.contains("Damping Configuration") && !routing["Damping Configuration"].empty())
        << "bgp dampening is the family's own, not a damping template";
    ASSERT_EQ(routing["Default Network(s)"].size(), 1u);
    EXPECT_EQ(routing["Default Network(s)"][0].value("Network Address", ""), "10.20.0.0");
    EXPECT_EQ((*core)["attributes"]["IP Routing Parameters"][0].value("Default Gateway", ""), "10.20.0.1");

    /* the standard list only in the standard table, with its wildcards as written */
    const json &std_acls = routing["Standard ACL Configuration"];
    ASSERT_EQ(std_acls.size(), 1u);
    EXPECT_EQ(std_acls[0].value("List Name", ""), "20");
    ASSERT_EQ(std_acls[0]["List Configuration"].size(), 2u);
    EXPECT_EQ(std_acls[0]["List Configuration"][0].value("Wildcard/Subnet Mask", ""), "0.0.0.255");
    EXPECT_EQ(std_acls[0]["List Configuration"][1].value("Wildcard/Subnet Mask", ""), "255.255.255.255");
    const json &ext_acls = routing["Extended ACL Configuration"];
    ASSERT_EQ(ext_acls.size(), 2u) << "110 and 120, not the standard list 20";
    EXPECT_EQ(ext_acls[1]["List Configuration"].size(), 4u);

    const json &mx_routing = (*mx)["attributes"]["IP Routing Parameters"][0];
    const json &maps = mx_routing["Route Map Configuration"];
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].value("Map Label", ""), "EXPORT-CAMPUS");
    ASSERT_EQ(maps[0]["Map Configuration"].size(), 2u);
    EXPECT_EQ(maps[0]["Map Configuration"][0].value("Term", ""), "campus");
    EXPECT_EQ(maps[0]["Map Configuration"][0].value("Action", ""), "Permit");
    EXPECT_EQ(maps[0]["Map Configuration"][1].value("Action", ""), "Deny");
    ASSERT_EQ(mx_routing["Prefix Filter Configuration"].size(), 1u);
    EXPECT_EQ(mx_routing["Prefix Filter Configuration"][0].value("List Name", ""), "CAMPUS");
    ASSERT_EQ(mx_routing["Community Lists"].size(), 2u);
    EXPECT_EQ(mx_routing["Damping Configuration"][0].value("Name", ""), "FLAP");

    /* Firewall Filter Configuration > Filter Configuration > Match Info > Match Value(s) */
    const json &filters = mx_routing["Firewall Filter Configuration"];
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].value("Filter Name", ""), "PROTECT-RE");
    const json &terms = filters[0]["Filter Configuration"];
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0].value("Term Name", ""), "ssh");
    const json &matches = terms[0]["Match Info"];
    ASSERT_EQ(matches.size(), 3u);
    ASSERT_EQ(matches[0]["Match Value(s)"].size(), 1u);
    EXPECT_EQ(matches[0]["Match Value(s)"][0].value("Value", ""), "10.20.0.0/24");
    ASSERT_EQ(matches[2]["Match Value(s)"].size(), 2u);
    EXPECT_EQ(matches[2]["Match Value(s)"][0].value("Value", ""), "ssh");
    EXPECT_EQ(terms[2]["Set Info"][0].value("Set Attribute", ""), "Log");
}

// The sample networks' policy: the campus border routers' community lists and dampening next to
// their route maps, and the JunOS border router's policy statements, prefix lists and communities.
TEST(ImportE2E, SamplePolicyListsAndJunosPolicyStatements) {
    SHARED_DATA_DIR(campus_configs, "samples/example-campus/configs");
    SHARED_DATA_DIR(mixed_configs, "samples/example-mixed-junos/configs");
    const Import &campus = imported(campus_configs, "example-campus");
    SCOPED_TRACE(run_trace(campus));
    ASSERT_TRUE(campus.ok);
    const json *border = node_named(campus.model, "as1border1");
    ASSERT_NE(border, nullptr);
    const json &routing = (*border)["attributes"]["IP Routing Parameters"][0];
    EXPECT_GE(routing["Route Map Configuration"].size(), 1u);
    const json &communities = routing["Community Lists"];
    ASSERT_GE(communities.size(), 3u);
    EXPECT_EQ(communities[0].value("Community List Number", ""), "as1_community");
    EXPECT_EQ(communities[0].value("Community List Type", ""), "Expanded");
    EXPECT_EQ(communities[0]["Community Number Groups"][0].value("Community Number", ""), "_1:");
    const json &border_families = (*border)["attributes"]["BGP Parameters"][0]["Address Family Parameters"];
    ASSERT_GE(border_families.size(), 1u);
    EXPECT_EQ(border_families[0]["Address Family Properties"][0]["Dampening"][0].value("Half Life", -1), 15)
        << "bgp dampening with the vendor's values";
    EXPECT_GE(routing["Prefix Filter Configuration"].size(), 1u);

    const Import &mixed = imported(mixed_configs, "example-mixed-junos");
    SCOPED_TRACE(run_trace(mixed));
    ASSERT_TRUE(mixed.ok);
    const json *jborder = node_named(mixed.model, "as1border1");
    ASSERT_NE(jborder, nullptr);
    const json &jrouting = (*jborder)["attributes"]["IP Routing Parameters"][0];
    const json &maps = jrouting["Route Map Configuration"];
    const json *as1_to_as2 = nullptr;
    for (const json &m : maps)
        if (m.value("Map Label", "") == "as1_to_as2") as1_to_as2 = &m;
    ASSERT_NE(as1_to_as2, nullptr);
    ASSERT_EQ((*as1_to_as2)["Map Configuration"].size(), 2u);
    EXPECT_EQ((*as1_to_as2)["Map Configuration"][0].value("Term", ""), "originate");
    EXPECT_EQ((*as1_to_as2)["Map Configuration"][1].value("Action", ""), "Permit");
    bool original_prefixes = false;
    for (const json &f : jrouting["Prefix Filter Configuration"])
        if (f.value("List Name", "") == "original_prefixes") original_prefixes = f["List Configuration"].size() == 2u;
    EXPECT_TRUE(original_prefixes);
    bool community = false;
    for (const json &c : jrouting["Community Lists"])
        if (c.value("Community List Number", "") == "as1_to_as2_community")
            community = c["Community Number Groups"][0].value("Community Number", "") == "1:2";
    EXPECT_TRUE(community);
}

namespace {

/* The lines `--list-unaccounted` lists in `err`, as "FILE:LINE: TEXT". */
std::vector<std::string> unaccounted_listed(const std::string &err) {
    static const std::string kMark = "unaccounted line: ";
    std::vector<std::string> out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(kMark, 0) == 0) out.push_back(line.substr(kMark.size()));
    return out;
}

/* Whether line `number` of the file stands in a BGP process, a route map or a policy list (its
 * block's top line opens one), or is an interface's "bgp-policy" statement. */
bool policy_family_line(const fs::path &file, int number) {
    std::ifstream in(file);
    std::string line, top;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line[0] != ' ' && line[0] != '!') top = line;
        if (n < number) continue;
        if (line.find("bgp-policy") != std::string::npos) return true;
        for (const char *family :
             {"router bgp", "route-map", "route-policy", "ip prefix-list", "ip community-list", "ip as-path"})
            if (top.rfind(family, 0) == 0) return true;
        return false;
    }
    return false;
}

/* The row of `rows` whose `column` holds `value`; null when none does. */
const json &row_with(const json &rows, const char *column, const std::string &value) {
    static const json none;
    for (const json &r : rows)
        if (r.contains(column) && (r[column].is_string() ? r[column].get<std::string>() : r[column].dump()) == value) return r;
    return none;
}

} // namespace

// The BGP limits and routing-policy forms of bgp-policy-forms/ (IOS, IOS-XR, NX-OS), imported
// with the line ledger (a line counts as read only where a value of it is stored): no line
// of their BGP, route-map or policy statements is left unaccounted, what the model has no place
// for is reported with its line and why, and the values reach their columns.
TEST(ImportE2E, BgpPolicyFormsReadOrReportedLineByLine) {
    const fs::path dir = test_support::source_dir() / "tests" / "e2e" / "bgp-policy-forms";
    const test_support::ImportRun r = test_support::import_run(
        PELLARIN_E2E_BIN, "bgp-policy-forms", "--both " + quoted(dir.string()) + " --subfolders --list-unaccounted");
    ASSERT_TRUE(test_support::ran_cleanly(r));
    for (const std::string &listed : unaccounted_listed(r.err)) {
        const std::size_t colon = listed.find(':'), second = listed.find(':', colon + 1);
        const fs::path file = dir / "cisco" / fs::path(listed.substr(0, colon)).filename();
        EXPECT_FALSE(policy_family_line(file, std::stoi(listed.substr(colon + 1, second - colon - 1)))) << listed;
    }
    /* reported, with what was not read */
    for (const char *report : {
             "line 9: no bgp-policy accounting input: not read: the model has no place for it",
             "line 19: bgp log-neighbor-changes: not read: the model has no place for it",
             "line 26: neighbor 10.91.1.2 timers: minimum hold time not read",
             "line 27: neighbor 10.91.1.2 local-as: words not read: no-prepend",
             "line 28: neighbor 2001:db8::2: not read: an IPv6 neighbour has no place in the model",
             "line 36: neighbor 10.91.1.2 maximum-prefix: restart interval not read",
             "line 50: ip as-path regex-mode: not read: the model has no place for it",
             "line 54: description: not read: the model has no place for it",
             "line 55: match community: left out: condition not representable (match community CL exact-match)",
             "line 53: route-map RM-IN permit 10: left out: a match of the clause is not representable",
             "line 56: route-map RM-IN permit 10: left out with its clause",
             "line 21: neighbor IBGP maximum-prefix: restart interval not read",
         })
        EXPECT_NE(r.err.find(report), std::string::npos) << report;
    /* a VRF's route distinguisher under router bgp is read */
    EXPECT_EQ(r.err.find("line 33: rd:"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("inheritance-disable"), std::string::npos) << "never a password text";

    const json *ios = node_named(r.model, "bp-ios1");
    const json *xr = node_named(r.model, "bp-xr1");
    const json *nx = node_named(r.model, "bp-nx1");
    ASSERT_TRUE(ios && xr && nx);
    const json &ios_bgp = (*ios)["attributes"]["BGP Parameters"][0];
    const json &families = ios_bgp["Address Family Parameters"];
    /* maximum-paths 4 then ibgp 2: 4; the VRF family's ibgp 3 and eibgp 2: 3 */
    ASSERT_EQ(families.size(), 2u) << families.dump();
    EXPECT_EQ(families[0]["Address Family Properties"][0].value("Multipath Routes Threshold", 0), 4);
    EXPECT_EQ(families[1].value("VRF Name", ""), "CUST");
    EXPECT_EQ(families[1]["Address Family Properties"][0].value("Multipath Routes Threshold", 0), 3);
    /* distribute-list 30 out ospf 11: the filter of process 11's redistribution, not 12's */
    const json &ospf = families[0]["Address Family Properties"][0]["Redistribution"][0]["Routing Protocols"][0]["OSPF"];
    EXPECT_EQ(row_with(ospf, "Process Tag", "11").value("Route Filter", ""), "30") << ospf.dump();
    EXPECT_FALSE(row_with(ospf, "Process Tag", "12").contains("Route Filter")) << ospf.dump();
    const json &peer = row_with(ios_bgp["Neighbors"], "IP Address", "10.91.1.2")["Neighbor Properties"][0];
    EXPECT_EQ(peer.value("Local AS", 0), 65095);
    const json &limit = peer["Address Family Parameters"][0]["Address Family Properties"][0]["Maximum Prefix"][0];
    EXPECT_EQ(limit.value("Maximum", 0.0), 5000.0);
    EXPECT_EQ(limit.value("Threshold", 0), 90) << "T is the threshold, never the restart interval 10";
    const json &instance = ios_bgp["Instances"][0]["Instance Properties"][0];
    EXPECT_EQ(instance["Confederation Configuration"][0].value("Confederation Peers", ""), "65092,65094");
    EXPECT_EQ(instance["Route Filters"][0].value("Receive Distribute List", ""), "40");
    EXPECT_EQ(instance["Graceful Restart"][0].value("Status", ""), "Enabled");
    const json &maps = (*ios)["attributes"]["IP Routing Parameters"][0]["Route Map Configuration"];
    EXPECT_NE(maps.dump().find("Subtract From [-=]"), std::string::npos) << "set comm-list CE delete";

    /* IOS-XR: password inheritance-disable leaves no password; the group's other member keeps it */
    const json &xr_bgp = (*xr)["attributes"]["BGP Parameters"][0];
    const json &off = row_with(xr_bgp["Neighbors"], "IP Address", "10.190.0.2")["Neighbor Properties"][0]["Password"][0];
    EXPECT_EQ(off.value("Password Disable", ""), "Enabled");
    EXPECT_FALSE(off.contains("Password")) << off.dump();
    const json &kept = row_with(xr_bgp["Neighbors"], "IP Address", "10.190.0.3")["Neighbor Properties"][0]["Password"][0];
    EXPECT_EQ(kept.value("Type", ""), "Encrypted");
    EXPECT_FALSE(kept.contains("Password Disable"));
    EXPECT_EQ(xr_bgp["Address Family Parameters"][0]["Address Family Properties"][0].value("Multipath Routes Threshold", 0), 4);
    const json &xr_limit =
        row_with(xr_bgp["Neighbors"], "IP Address", "10.190.0.2")["Neighbor Properties"][0]["Address Family Parameters"][0]
                                                                 ["Address Family Properties"][0]["Maximum Prefix"][0];
    EXPECT_EQ(xr_limit.value("Threshold", 0), 85);

    /* NX-OS */
    const json &nx_bgp = (*nx)["attributes"]["BGP Parameters"][0];
    EXPECT_EQ(nx_bgp["Address Family Parameters"][0]["Address Family Properties"][0].value("Multipath Routes Threshold", 0), 8);
    const json &nx_limit = nx_bgp["Neighbors"][0]["Neighbor Properties"][0]["Address Family Parameters"][0]
                                 ["Address Family Properties"][0]["Maximum Prefix"][0];
    EXPECT_EQ(nx_limit.value("Maximum", 0.0), 200.0);
    EXPECT_EQ(nx_limit.value("Threshold", 0), 75);
    EXPECT_EQ(nx_limit.value("Warning Only", ""), "Enabled");
}

// The BGP peer forms of bgp-peer-forms/: JunOS "metric-out" at protocol, group and neighbour
// level as the Default Metric of the router, the groups and the neighbours (the IGP codes as
// their symbols, the offset), the chains of NX-OS peer templates and IOS-XR neighbour groups a
// neighbour inherits, a switch turned off against its groups, and a later route map of one
// direction replacing the earlier one.
TEST(ImportE2E, BgpPeerFormsReachTheirColumns) {
    const fs::path dir = test_support::source_dir() / "tests" / "e2e" / "bgp-peer-forms";
    const test_support::ImportRun r =
        test_support::import_run(PELLARIN_E2E_BIN, "bgp-peer-forms", "--both " + quoted(dir.string()) + " --subfolders");
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.err.find("metric-out"), std::string::npos) << "every form read:\n" << r.err;
    const json *junos = node_named(r.model, "bp-metric");
    const json *nx = node_named(r.model, "bp-nx2");
    const json *xr = node_named(r.model, "bp-xr2");
    ASSERT_TRUE(junos && nx && xr);

    const json &jbgp = (*junos)["attributes"]["BGP Parameters"][0];
    const json &router = jbgp["Instances"][0]["Instance Properties"][0]["Default Metric"][0];
    EXPECT_EQ(router.value("Value", ""), "Use Minimum IGP Metric") << router.dump();
    EXPECT_EQ(router.value("Offset", 0.0), 10.0);
    const struct {
        const char *peer, *value;
        double number, offset;
    } peers[] = {
        {"10.160.0.2", "Use IGP Metric", 0, 0}, {"10.160.0.3", "", 50, 0}, {"10.160.0.4", "Use Minimum IGP Metric", 0, 10}};
    for (const auto &p : peers) {
        SCOPED_TRACE(p.peer);
        const json &metric = row_with(jbgp["Neighbors"], "IP Address", p.peer)["Neighbor Properties"][0]["Default Metric"][0];
        if (*p.value != '\0') EXPECT_EQ(metric.value("Value", ""), p.value) << metric.dump();
        else EXPECT_EQ(metric.value("Value", 0.0), p.number) << metric.dump();
        if (p.offset != 0) EXPECT_EQ(metric.value("Offset", 0.0), p.offset) << metric.dump();
        else EXPECT_FALSE(metric.contains("Offset")) << metric.dump();
    }
    const json &group = row_with(jbgp["Groups"][0]["Neighbor Groups"], "Neighbor Group Name", "EXT1");
    const json &group_metric = group["Neighbor Group Properties"][0]["Default Metric"][0];
    EXPECT_EQ(group_metric.value("Value", ""), "Use IGP Metric") << group.dump();
    EXPECT_EQ(group_metric.value("Offset", 0.0), 20.0);

    /* NX-OS: the peer template's session template gives the AS and update source */
    const json &nx_peer = row_with((*nx)["attributes"]["BGP Parameters"][0]["Neighbors"], "IP Address", "10.220.0.2");
    EXPECT_EQ(nx_peer.value("Remote AS", 0), 65220) << nx_peer.dump();
    const json &nx_props = nx_peer["Neighbor Properties"][0];
    EXPECT_EQ(nx_props.value("Update Source", ""), "Loopback0");
    EXPECT_EQ(nx_props["Use Neighbor Group"].dump().find("POL"), std::string::npos) << nx_props.dump();
    const json &nx_family = nx_props["Address Family Parameters"][0]["Address Family Properties"][0];
    EXPECT_EQ(nx_family.value("Route Reflector Client", ""), "Enabled") << nx_family.dump();
    const json &nx_maps = row_with((*nx)["attributes"]["BGP Parameters"][0]["Neighbors"], "IP Address", "10.220.0.3");
    const json &nx_policies =
        nx_maps["Neighbor Properties"][0]["Address Family Parameters"][0]["Address Family Properties"][0]["Routing Policies"];
    ASSERT_EQ(nx_policies.size(), 1u) << nx_policies.dump();
    EXPECT_EQ(nx_policies[0].value("Route Map / Route Policy", ""), "B");

    /* IOS-XR: EDGE passes on BASE's values; a switch turned off stays off */
    const json &xr_neighbors = (*xr)["attributes"]["BGP Parameters"][0]["Neighbors"];
    const json &member = row_with(xr_neighbors, "IP Address", "10.221.0.2");
    EXPECT_EQ(member.value("Remote AS", 0), 65221) << member.dump();
    EXPECT_EQ(member["Neighbor Properties"][0].value("Update Source", ""), "Loopback0");
    const json &member_family = member["Neighbor Properties"][0]["Address Family Parameters"][0]["Address Family Properties"][0];
    EXPECT_EQ(member_family.value("Route Reflector Client", ""), "Enabled");
    const json &off = row_with(xr_neighbors, "IP Address", "10.221.0.3");
    const json &off_family = off["Neighbor Properties"][0]["Address Family Parameters"][0]["Address Family Properties"][0];
    EXPECT_EQ(off_family.value("Route Reflector Client", ""), "Disabled") << off_family.dump();
    EXPECT_EQ(off_family.value("Next Hop Self", ""), "Enabled");
    const json &off_policies = off_family["Routing Policies"];
    ASSERT_EQ(off_policies.size(), 1u) << off_policies.dump();
    EXPECT_EQ(off_policies[0].value("Route Map / Route Policy", ""), "B");
}
