/* End to end for statement forms and device kinds that real networks use: `pellarin import` of
 * the small configurations in statement-forms/ (our own), then the saved project. Firewalls keep
 * the routing their files configure (an ASA's "router bgp", a JunOS security device's BGP and
 * OSPF); interfaces of every common kind and spelling get their rows (short and long names,
 * cable and VASI interfaces, /31 masks, JunOS secure-tunnel, flexible-tunnel, discard, vtnet and
 * "ae-" interfaces); OSPF membership by process name and JunOS "disable"; and what cannot be
 * read (an AS number the model cannot hold) is reported with its file and line; router access
 * lists that name object groups (IOS network and service groups, NX-OS address and port groups)
 * get one row per member; JunOS classifiers and rewrite rules that import the default ones; the
 * IOS-XR explicit paths, IGP TE flooding, HSRP, IS-IS interface blocks and multicast blocks; IOS
 * LDP advertisement, SRLG exclusion, HSRP authentication and redirects and DVMRP interfaces; the
 * IOS and JunOS RSVP interface options and the IGMP immediate-leave groups of a device; the
 * IOS OSPF and RIP process, area and virtual-link options and a NetScreen virtual router's RIP and
 * OSPF options, read into their places or reported; firewall crypto maps, IKE and IPsec proposals,
 * fixups, aliases and ICMP type groups; IOS NAT, access-list and AAA text forms; and ScreenOS
 * policy NAT. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;

namespace {

fs::path forms_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    const fs::path source = env && *env ? fs::path(env) : fs::path(PELLARIN_FORMS_E2E_SOURCE_DIR);
    return source / "tests" / "e2e" / "statement-forms";
}

const ImportRun &forms_import() {
    static const ImportRun run = import_run(PELLARIN_E2E_BIN, "forms",
                                            "--cisco " + quoted((forms_dir() / "cisco").string()) + " --juniper " +
                                                quoted((forms_dir() / "juniper").string()));
    return run;
}

const json *row_named(const json &rows, const std::string &name) {
    for (const json &r : rows)
        if (r.value("Name", "") == name) return &r;
    return nullptr;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(forms_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* A cell as text: a number in decimal, a text as it is, "" when the row has no such cell. */
std::string cell(const json &row, const char *column) {
    if (!row.contains(column)) return "";
    const json &v = row[column];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/* The node's BGP neighbour rows by address, with their remote AS ("" when the row has none). */
std::map<std::string, std::string> bgp_neighbours(const json &attrs) {
    std::map<std::string, std::string> out;
    if (!attrs.contains("BGP Parameters")) return out;
    for (const json &row : attrs["BGP Parameters"][0].value("Neighbors", json::array()))
        out[cell(row, "IP Address")] = cell(row, "Remote AS");
    return out;
}

/* "address/mask" of an interface row. */
std::string address_of(const json &row) { return cell(row, "Address") + "/" + cell(row, "Subnet Mask"); }

/* Row 0 of a compound cell, an empty object when there is none. */
const json &row0(const json &row, const char *column) {
    static const json none = json::object();
    if (!row.is_object() || !row.contains(column) || !row[column].is_array() || row[column].empty()) return none;
    return row[column][0];
}

} // namespace

TEST(StatementFormsE2E, ImportRunsCleanly) {
    const ImportRun &r = forms_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes"));
    EXPECT_EQ(r.model["nodes"].size(), 23u) << "one node per configuration";
}

TEST(StatementFormsE2E, FirewallsKeepTheRoutingTheirFilesConfigure) {
    const json &asa = attrs_of("asa-edge");
    EXPECT_EQ(bgp_neighbours(asa), (std::map<std::string, std::string>{{"192.0.2.2", "65020"}}));
    EXPECT_EQ(cell(asa["IP Routing Parameters"][0], "Autonomous System Number"), "65010");

    const json &srx = attrs_of("srx-edge");
    EXPECT_EQ(bgp_neighbours(srx), (std::map<std::string, std::string>{{"198.51.100.2", "65040"}}));
    ASSERT_TRUE(srx.contains("OSPF Parameters"));
    const json *st01 = row_named(srx["OSPF Parameters"][0]["Tunnel Interfaces"], "st0.1");
    ASSERT_NE(st01, nullptr) << "OSPF on a secure tunnel unit";
    EXPECT_EQ(st01->value("Status", ""), "Enabled");
    EXPECT_EQ(st01->value("Area ID", ""), "0.0.0.0");
}

TEST(StatementFormsE2E, InterfacesOfEveryKindAndSpellingGetTheirRows) {
    const json &ip = attrs_of("forms-r1")["IP Routing Parameters"][0];
    const struct {
        const char *name;
        const char *address;
    } ios[] = {
        {"Ethernet0/0", "10.61.0.0/255.255.255.254"},               // "e0/0", a /31 mask
        {"FiftyGigabitEthernet1/0/0", "10.61.1.1/255.255.255.254"}, // "A/LEN" form
        {"Cable1/2/3:4", "10.61.2.1/255.255.255.0"},
        {"vasileft1", "10.61.3.1/255.255.255.252"},
        {"vasiright1", "10.61.3.2/255.255.255.252"},
        {"Vlan20", "10.61.20.1/255.255.255.0"},
    };
    for (const auto &c : ios) {
        SCOPED_TRACE(c.name);
        const json *row = row_named(ip["Interface Information"], c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(address_of(*row), c.address);
    }
    EXPECT_EQ(row_named(ip["Interface Information"], "Ethernet0/0")->value("Description", ""), "short name");
    EXPECT_FALSE(row_named(ip["Interface Information"], "Vlan20")->contains("Description")) << "an empty description";

    const json &sip = attrs_of("srx-edge")["IP Routing Parameters"][0];
    const struct {
        const char *table, *name, *address;
    } junos[] = {
        {"Interface Information", "ge-0/0/0", "198.51.100.1/255.255.255.252"},
        {"Interface Information", "ge-0/0/1", "10.62.0.1/255.255.255.254"},
        {"Interface Information", "vtnet0", "10.62.9.1/255.255.255.0"},
        {"Aggregate Interfaces", "ae-1", "10.62.10.1/255.255.255.252"},
        {"Tunnel Interfaces", "st0.1", "169.254.1.1/255.255.255.252"},
        {"Tunnel Interfaces", "st0.2", "169.254.2.1/255.255.255.252"},
        {"Tunnel Interfaces", "fti0.5", "169.254.5.1/255.255.255.252"},
        {"Loopback Interfaces", "dsc.0", "192.0.2.99/255.255.255.255"},
    };
    for (const auto &c : junos) {
        SCOPED_TRACE(c.name);
        const json *row = row_named(sip[c.table], c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(address_of(*row), c.address);
    }
    EXPECT_EQ(row_named(sip["Interface Information"], "ge-0/0/0")->value("Description", ""), "to isp")
        << "the physical interface's description on the row of its unit 0";
    EXPECT_FALSE(row_named(sip["Interface Information"], "ge-0/0/1")->contains("Description"));
    EXPECT_EQ(row_named(sip["Tunnel Interfaces"], "st0"), nullptr) << "st0 holds units only";

    // A kind no name table knows gets no port, so no row: it is reported with its line.
    EXPECT_EQ(row_named(ip["Interface Information"], "Widget0/1"), nullptr);
    EXPECT_NE(forms_import().err.find("line 35: interface Widget0/1: interface kind not known from its name; not imported"),
              std::string::npos)
        << forms_import().err;
}

TEST(StatementFormsE2E, OspfMembershipByProcessNameAndDisabledJunosInterface) {
    const json &ospf = attrs_of("forms-r1")["OSPF Parameters"][0];
    const struct {
        const char *name, *area, *process;
    } members[] = {{"Vlan20", "0.0.0.1", "7"}, {"GigabitEthernet0/1", "0.0.0.5", "CORE"}};
    for (const auto &c : members) {
        SCOPED_TRACE(c.name);
        const json *row = row_named(ospf["Interface Information"], c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->value("Status", ""), "Enabled");
        EXPECT_EQ(row->value("Area ID", ""), c.area);
        EXPECT_EQ(row->value("Process Tag(s)", ""), c.process);
    }
    // JunOS "interface ge-0/0/1.0 { disable; }": named under the area, OSPF does not run there;
    // the secure tunnel beside it does.
    const json &sip = attrs_of("srx-edge")["IP Routing Parameters"][0];
    EXPECT_EQ(cell(*row_named(sip["Interface Information"], "ge-0/0/1"), "Routing Protocol(s)"), "None");
    EXPECT_EQ(cell(*row_named(sip["Tunnel Interfaces"], "st0.1"), "Routing Protocol(s)"), "OSPF");
}

TEST(StatementFormsE2E, AsNumberTheModelCannotHoldIsReportedAndNeighboursStay) {
    const ImportRun &r = forms_import();
    const json &r1 = attrs_of("forms-r1");
    // Both neighbours are read; the one whose AS the model cannot hold has none ("Unassigned").
    EXPECT_EQ(bgp_neighbours(r1), (std::map<std::string, std::string>{{"10.61.4.2", "65001"}, {"10.61.4.3", "Unassigned"}}));
    EXPECT_FALSE(r1["IP Routing Parameters"][0].contains("Autonomous System Number"));
    EXPECT_NE(r.err.find("forms-r1.cfg)\n    line 31: router bgp 4200000001: AS number above 2147483647 not read"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("line 33: neighbor 10.61.4.3 remote-as: AS number above 2147483647 not read"), std::string::npos)
        << r.err;
}

/* The rows of a router's extended list as "SRC > DST PROTOCOL PORTS": an address as
 * "A/WILDCARD", any as "any", ports as "d eq 80" (destination) or "s gt 999" (source). */
std::vector<std::string> acl_rows(const json &attrs, const std::string &list) {
    std::vector<std::string> out;
    auto side = [](const json &row, const char *column) -> std::string {
        if (!row.contains(column) || !row[column].is_array() || row[column].empty()) return "any";
        return cell(row[column][0], "IP Address") + "/" + cell(row[column][0], "Wildcard/Subnet Mask");
    };
    for (const json &l : attrs["IP Routing Parameters"][0].value("Extended ACL Configuration", json::array())) {
        if (l.value("List Name", "") != list) continue;
        for (const json &row : l.value("List Configuration", json::array())) {
            std::string text = side(row, "Source") + " > " + side(row, "Destination") + " " + cell(row, "Protocol");
            if (row.contains("Port Configuration") && row["Port Configuration"].is_array())
                for (const json &p : row["Port Configuration"])
                    text += std::string(cell(p, "Source/Dest Port") == "Source" ? " s " : " d ") + cell(p, "Operator") + " " +
                            cell(p, "Port Value");
            if (row.contains("ICMP Type")) text += " icmp " + cell(row, "ICMP Type");
            out.push_back(text);
        }
    }
    return out;
}

TEST(StatementFormsE2E, RouterAccessListsNamingObjectGroupsGetARowPerMember) {
    const ImportRun &r = forms_import();
    const std::vector<std::string> ios = {
        "10.62.0.10/0.0.0.0 > 192.0.2.80/0.0.0.0 TCP d eq 8443",
        "10.62.8.0/0.0.7.255 > 192.0.2.80/0.0.0.0 TCP d eq 8443",
        "10.62.1.4/0.0.0.3 > 192.0.2.80/0.0.0.0 TCP d eq 8443", // range 10.62.1.4 - 10.62.1.9
        "10.62.1.8/0.0.0.1 > 192.0.2.80/0.0.0.0 TCP d eq 8443",
        "10.62.200.0/0.0.0.255 > 192.0.2.80/0.0.0.0 TCP d eq 8443",
        "any > 192.0.2.80/0.0.0.0 TCP d eq 80",
        "any > 192.0.2.80/0.0.0.0 TCP d eq 443",
        "any > 192.0.2.80/0.0.0.0 UDP d gt 3477 d lt 3480",
        "any > any ICMP icmp 8",
        "any > any IP",
    };
    EXPECT_EQ(acl_rows(attrs_of("forms-r2"), "BRANCH-IN"), ios);
    const std::vector<std::string> nxos = {
        "10.0.0.0/0.255.255.255 > 10.63.0.10/0.0.0.0 TCP d eq 22",
        "10.0.0.0/0.255.255.255 > 10.63.0.10/0.0.0.0 TCP d gt 8442 d lt 8445",
        "10.0.0.0/0.255.255.255 > 10.63.16.0/0.0.15.255 TCP d eq 22",
        "10.0.0.0/0.255.255.255 > 10.63.16.0/0.0.15.255 TCP d gt 8442 d lt 8445",
        "10.0.0.0/0.255.255.255 > 10.63.32.0/0.0.0.255 TCP d eq 22",
        "10.0.0.0/0.255.255.255 > 10.63.32.0/0.0.0.255 TCP d gt 8442 d lt 8445",
        "any > 10.63.0.10/0.0.0.0 UDP d eq 161",
        "any > 10.63.16.0/0.0.15.255 UDP d eq 161",
        "any > 10.63.32.0/0.0.0.255 UDP d eq 161",
        "any > any IP",
    };
    EXPECT_EQ(acl_rows(attrs_of("forms-n1"), "TO-SERVERS"), nxos);
    // What stays unread is said with the file and line.
    for (const char *said :
         {"acl-groups-r2.cfg)\n    line 18: object-group LOOPY: nested group LOOPY contains this group; not followed",
          "acl-groups-r2.cfg)\n    line 25: ip access-list extended BRANCH-IN: network object group "
          "NO-SUCH-GROUP not defined; entry not read",
          "nx-n1.cfg)\n    line 19: ip access-list TO-SERVERS: statistics not read: the model has no place for them",
          "nx-n1.cfg)\n    line 22: ip access-list TO-SERVERS: network object group NOT-DEFINED "
          "not defined; entry not read"})
        EXPECT_NE(r.err.find(said), std::string::npos) << said << "\n" << r.err;
}

namespace {

/* The "Routing Policies" rows of a row as "NAME In|Out". */
std::vector<std::string> policies_of(const json &row) {
    std::vector<std::string> out;
    for (const json &p : row.value("Routing Policies", json::array()))
        out.push_back(cell(p, "Route Map / Route Policy") + " " + cell(p, "Applicable Direction"));
    return out;
}

/* The redistributed protocols of a "Redistribution" table as "PROTOCOL=STATE". */
std::vector<std::string> redistributed(const json &params) {
    std::vector<std::string> out;
    for (const json &r : params.value("Redistribution", json::array()))
        for (const json &protocols : r.value("Routing Protocols", json::array()))
            for (const auto &[name, rows] : protocols.items())
                if (rows.is_array() && !rows.empty()) out.push_back(name + "=" + cell(rows[0], "Redistribution"));
    return out;
}

} // namespace

// JunOS OSPF and RIP import and export policies, in the main instance and a routing instance,
// at the protocol and group level: each a "Routing Policies" row with its direction; what an
// export policy accepts by protocol is the process's redistribution.
TEST(StatementFormsE2E, JunosInteriorProtocolPoliciesAndTheirRedistribution) {
    const json &attrs = attrs_of("j-igp");
    ASSERT_TRUE(attrs.contains("OSPF Parameters")) << attrs.dump();
    std::map<std::string, std::vector<std::string>> ospf, ospf_redist;
    for (const json &proc : attrs["OSPF Parameters"][0]["Processes"]) {
        const json &params = proc["Process Parameters"][0];
        ospf[cell(proc, "VRF Name")] = policies_of(params);
        ospf_redist[cell(proc, "VRF Name")] = redistributed(params);
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(ospf[""], (V{"OSPF-IN In", "OSPF-OUT Out"}));
    EXPECT_EQ(ospf["CUST"], (V{"OSPF-OUT Out"}));
    // OSPF-OUT accepts static and direct routes, and rejects BGP ones.
    for (const char *vrf : {"", "CUST"}) EXPECT_EQ(ospf_redist[vrf], (V{"Directly Connected=Enabled", "Static=Enabled"})) << vrf;

    ASSERT_TRUE(attrs.contains("RIP Parameters")) << attrs.dump();
    std::map<std::string, std::vector<std::string>> rip, rip_redist;
    for (const json &proc : attrs["RIP Parameters"][0]["Process Parameters"]) {
        const json &params = proc["Process Parameters"][0];
        rip[cell(proc, "Routing Instance / VRF Name")] = policies_of(params);
        rip_redist[cell(proc, "Routing Instance / VRF Name")] = redistributed(params);
    }
    // The protocol's import is the process's; a group's or neighbour's policies are its interfaces'.
    EXPECT_EQ(rip[""], (V{"RIP-IN In"}));
    EXPECT_EQ(rip["CUST"], (V{}));
    EXPECT_EQ(rip_redist[""], (V{"OSPF=Enabled"}));

    // Send and receive of the group and the neighbour, the nearest winning; JunOS sends version 2
    // and receives both unless told.
    const struct {
        const char *intf, *send, *receive, *send_filter, *receive_filter;
    } rows[] = {
        {"ge-0/0/1", "Version2", "Version2", "RIP-OUT", ""},
        {"ge-0/0/3", "None", "Version1&2", "RIP-OUT", "RIP-IN"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.intf);
        const json *row = row_named(attrs["RIP Parameters"][0]["Interface Information"], r.intf);
        ASSERT_NE(row, nullptr) << attrs["RIP Parameters"][0]["Interface Information"].dump();
        EXPECT_EQ(cell(*row, "Send Version"), r.send);
        EXPECT_EQ(cell(*row, "Receive Version"), r.receive);
        const json &filters = (*row)["Route Filters"][0];
        EXPECT_EQ(cell(filters, "Send Filter"), r.send_filter);
        EXPECT_EQ(cell(filters, "Receive Filter"), r.receive_filter);
    }
}

// IOS-XR af-groups and session groups: rows of their own in "Groups", named by the neighbour
// groups and neighbours that use them, whose own values still hold what the groups set.
TEST(StatementFormsE2E, IosXrAddressFamilyAndSessionGroups) {
    const json &attrs = attrs_of("forms-xr1");
    ASSERT_TRUE(attrs.contains("BGP Parameters")) << attrs.dump();
    const json &bgp = attrs["BGP Parameters"][0];
    ASSERT_TRUE(bgp.contains("Groups")) << bgp.dump();
    const json &groups = bgp["Groups"][0];
    ASSERT_EQ(groups["Address Family Groups"].size(), 1u) << groups.dump();
    const json &afg = groups["Address Family Groups"][0];
    EXPECT_EQ(cell(afg, "AF Group Name"), "AFG");
    const json &afg_props = afg["Address Family Properties"][0];
    EXPECT_EQ(policies_of(afg_props), (std::vector<std::string>{"PASS In", "PASS Out"}));
    EXPECT_EQ(cell(afg_props, "Send Community EBGP"), "Enabled");
    ASSERT_EQ(groups["Session Groups"].size(), 1u) << groups.dump();
    const json &sg = groups["Session Groups"][0];
    EXPECT_EQ(cell(sg, "Session Group Name"), "SG");
    EXPECT_EQ(cell(sg["Session Group Properties"][0], "Update Source"), "Loopback0");
    const json &ng = groups["Neighbor Groups"][0];
    EXPECT_EQ(cell(ng, "Neighbor Group Name"), "NG");
    const json &ng_props = ng["Neighbor Group Properties"][0];
    EXPECT_EQ(cell(ng_props["Use Session Group"][0], "Group Name"), "SG") << ng_props.dump();
    EXPECT_EQ(bgp_neighbours(attrs), (std::map<std::string, std::string>{{"10.80.1.2", "65080"}, {"10.80.1.3", "65080"}}));
}

// IOS BGP statements of the IPv4 family and route maps: the family's "default-metric" is the
// process's default metric, "bgp redistribute-internal" marks BGP redistributed into OSPF as
// IBGP and EBGP, and a route map's "set dampening" is a damping action.
TEST(StatementFormsE2E, IosBgpFamilyDefaultMetricRedistributeInternalAndRouteMapDampening) {
    const json &attrs = attrs_of("forms-r3");
    ASSERT_TRUE(attrs.contains("BGP Parameters")) << attrs.dump();
    const std::string all = attrs.dump();
    EXPECT_NE(all.find("\"Default Metric\":[{\"Value\":60.0}]"), std::string::npos) << all;
    EXPECT_NE(all.find("\"Redistribute Internal\":\"Enabled\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"Redistribution Type\":\"IBGP and EBGP\""), std::string::npos) << all;
    const json &ip = attrs["IP Routing Parameters"][0];
    const json &term = ip["Route Map Configuration"][0]["Map Configuration"][0];
    ASSERT_EQ(term["Set Info"].size(), 1u) << ip.dump();
    EXPECT_EQ(cell(term["Set Info"][0], "Set Attribute"), "Damping");
    EXPECT_EQ(cell(term["Set Info"][0], "Set Value"), "DAMP 10");
    const json &damping = ip["Damping Configuration"][0];
    EXPECT_EQ(cell(damping, "Name"), "DAMP 10");
    EXPECT_EQ(cell(damping, "Half Life") + " " + cell(damping, "Reuse") + " " + cell(damping, "Supress") + " " +
                  cell(damping, "Max Supress Time"),
              "15 750 2000 60");
    /* no statement of it goes unread (a message naming the file in brackets) */
    EXPECT_EQ(forms_import().err.find("bgp-family-r3.cfg)"), std::string::npos) << forms_import().err;
}

// JunOS classifiers and rewrite rules with "import default" hold the default entries of their
// kind beside their own (an explicit code point or forwarding class wins), an interface naming a
// default one gets it, and every policy an interface names is one of "Traffic Policies"; what
// cannot be read (importing another classifier, an undefined rule) is reported with its line.
TEST(StatementFormsE2E, JunosClassifiersAndRewriteRulesImportTheDefaults) {
    const json &attrs = attrs_of("j-cos");
    ASSERT_TRUE(attrs.contains("IP QoS Parameters")) << attrs.dump();
    const json &qos = attrs["IP QoS Parameters"][0];
    // policy -> class -> its set values, joined
    std::map<std::string, std::map<std::string, std::string>> policies;
    for (const json &p : qos["Traffic Policies"])
        for (const json &c : p.value("Configuration", json::array())) {
            std::string sets;
            for (const json &s : c.value("Set Info", json::array())) sets += (sets.empty() ? "" : ", ") + cell(s, "Set Value");
            policies[cell(p, "Policy Name")][cell(c, "Class Name")] = sets;
        }
    std::map<std::string, std::string> matches;
    for (const json &c : qos["Traffic Classes"]) matches[cell(c, "Class Name")] = cell(c["Match Info"][0], "Match Value");

    // DSCP-IN: its own high-loss EF, the rest of the default DSCP table (EF is not repeated).
    const auto &dscp = policies["DSCP-IN"];
    EXPECT_EQ(dscp.size(), 4u);
    EXPECT_EQ(dscp.at("DSCP-IN-expedited-forwarding"), "expedited-forwarding, High");
    EXPECT_EQ(dscp.at("DSCP-IN-assured-forwarding"), "assured-forwarding, Low");
    EXPECT_EQ(dscp.at("DSCP-IN-assured-forwarding-high"), "assured-forwarding, High");
    EXPECT_EQ(matches["DSCP-IN-expedited-forwarding"], "EF");
    EXPECT_EQ(matches["DSCP-IN-assured-forwarding-high"], "AF12,AF13");
    EXPECT_EQ(matches["DSCP-IN-network-control"], "CS6/NC1,CS7/NC2");
    // EXP-IN, only the import: eight code points, two loss priorities per forwarding class.
    EXPECT_EQ(policies["EXP-IN"].size(), 8u);
    EXPECT_EQ(matches["EXP-IN-expedited-forwarding-high"], "3");
    // The rewrite rules: the own best-effort low code point, the defaults elsewhere.
    const auto &rw = policies["RW-OUT"];
    EXPECT_EQ(rw.size(), 8u);
    EXPECT_EQ(rw.at("best-effort low"), "1");
    EXPECT_EQ(rw.at("best-effort high"), "BE");
    EXPECT_EQ(rw.at("assured-forwarding high"), "AF12");
    EXPECT_EQ(rw.at("network-control high"), "CS7/NC2");
    const auto &prec = policies["PREC-OUT"];
    EXPECT_EQ(prec.at("expedited-forwarding low"), "5");
    EXPECT_EQ(prec.at("assured-forwarding high"), "1");
    EXPECT_EQ(prec.at("network-control high"), "7");
    // "classifiers ieee-802.1 default" on an interface: the default classifier itself.
    EXPECT_EQ(policies["ieee-802.1-default"].size(), 8u);

    std::vector<std::string> schemes;
    for (const json &intf : qos["Interface Information"])
        for (const json &s : intf.value("QoS Scheme", json::array())) {
            schemes.push_back(cell(intf, "Name") + " " + cell(s, "Name"));
            EXPECT_EQ(policies.count(cell(s, "Name")), 1u) << cell(s, "Name") << " is no traffic policy";
        }
    std::sort(schemes.begin(), schemes.end());
    EXPECT_EQ(schemes, (std::vector<std::string>{"ge-0/0/0 DSCP-IN", "ge-0/0/0 EXP-IN", "ge-0/0/0 RW-OUT", "ge-0/0/1 PREC-OUT",
                                                 "ge-0/0/1 ieee-802.1-default"}));

    const std::string &err = forms_import().err;
    EXPECT_NE(err.find("line 32: class-of-service classifiers inet-precedence PREC-IN: import of another classifier not read"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("line 64: class-of-service interfaces ge-0/0/1 unit 0 rewrite-rules: undefined rewrite rule"),
              std::string::npos)
        << err;
}

/* An IOS-XR router's explicit path (its hops in index order), OSPF-area and IS-IS TE flooding,
 * IS-IS interface blocks, "router hsrp" group and multicast blocks reach its saved rows. */
TEST(StatementFormsE2E, IosXrMplsIsisHsrpAndMulticastBlocks) {
    const json &xr = attrs_of("forms-xr2");
    ASSERT_TRUE(xr.contains("MPLS Parameters"));
    const json &mpls = xr["MPLS Parameters"][0];
    const json *path = row_named(mpls["Explicit Routes"], "XR-VIA-B");
    ASSERT_NE(path, nullptr) << mpls.dump();
    std::vector<std::string> hops;
    for (const json &hop : (*path)["Path Details"])
        hops.push_back(cell(hop, "Index") + " " + cell(hop, "Node Name/IP Address") + " " + cell(hop, "Hop Type"));
    EXPECT_EQ(hops, (std::vector<std::string>{"10 10.81.0.2 Strict", "20 10.81.255.2 Loose"}));
    const json &flooding = mpls["TE Flooding"][0];
    EXPECT_EQ(cell(flooding["OSPF"][0], "Process Tag") + " " + cell(flooding["OSPF"][0], "Area ID"), "1 0.0.0.0");
    EXPECT_EQ(cell(flooding["IS-IS"][0], "Process Tag") + " " + cell(flooding["IS-IS"][0], "ISIS Level"), "CORE Level-2");

    const json *isis = row_named(xr["IS-IS Parameters"][0]["Interface Information"], "GigabitEthernet0/0/0/0");
    ASSERT_NE(isis, nullptr);
    EXPECT_EQ(cell(*isis, "Status"), "Enabled");
    EXPECT_EQ(cell(*isis, "Process"), "CORE");
    EXPECT_EQ(cell(*isis, "Circuit Type"), "Level-2-only");
    EXPECT_EQ(cell((*isis)["Metrics"][0], "Level-2"), "35");
    /* "hello-password hmac-md5 encrypted K": both levels' password, as the file gives it */
    EXPECT_EQ(cell((*isis)["Authentication"][0], "Level-2 Password"), "0822455D0A16544541");

    const json &hsrp = xr["HSRP Parameters"][0];
    EXPECT_EQ(cell(hsrp, "Interface Name"), "GigabitEthernet0/0/0/1");
    const json &group = hsrp["Group Information"][0];
    EXPECT_EQ(cell(group, "Number"), "10");
    EXPECT_EQ(cell(group, "Interface Priority"), "120");
    EXPECT_EQ(cell(group, "Authentication"), "GRP10");
    EXPECT_EQ(cell(group["Preemption Parameters"][0], "Status"), "Enabled");
    EXPECT_EQ(cell(group["Virtual Address Information"][0], "Primary IP Address"), "10.81.1.254");

    EXPECT_EQ(cell(xr["IP Multicast Parameters"][0], "Multicast Routing"), "Enabled");
    const json &pim = xr["PIM Parameters"][0];
    EXPECT_EQ(cell(pim["Static RP Configuration"][0], "Address"), "10.81.255.9");
    const json *pim_gi1 = row_named(pim["Interface Information"], "GigabitEthernet0/0/0/1");
    ASSERT_NE(pim_gi1, nullptr);
    EXPECT_EQ(cell(*pim_gi1, "Mode"), "Sparse");
    EXPECT_EQ(cell(*pim_gi1, "Priority"), "50");
    const json *pim_gi0 = row_named(pim["Interface Information"], "GigabitEthernet0/0/0/0");
    ASSERT_NE(pim_gi0, nullptr) << "interface all enable";
    EXPECT_EQ(cell(*pim_gi0, "Mode"), "Sparse");
    // An interface's own IGMP version, else the "router igmp" block's.
    for (const auto &[intf, version] : {std::pair{"GigabitEthernet0/0/0/1", "3"}, std::pair{"GigabitEthernet0/0/0/0", "2"}}) {
        const json *igmp = row_named(xr["IGMP Parameters"][0]["Interface Information"], intf);
        ASSERT_NE(igmp, nullptr) << intf;
        EXPECT_EQ(cell(*igmp, "Version"), version) << intf;
    }
}

/* NX-OS "feature pim" routes multicast; its "ip pim ssm range" names the groups, not a list. */
TEST(StatementFormsE2E, NxosPimFeatureAndSsmRange) {
    const json &n1 = attrs_of("forms-n1");
    ASSERT_TRUE(n1.contains("IP Multicast Parameters")) << n1.dump();
    EXPECT_EQ(cell(n1["IP Multicast Parameters"][0], "Multicast Routing"), "Enabled");
    ASSERT_TRUE(n1.contains("PIM Parameters")) << n1.dump();
    const json &ssm = n1["PIM Parameters"][0]["SSM Address Range"][0];
    EXPECT_EQ(cell(ssm, "Group Filter ACL"), "");
    ASSERT_EQ(ssm["Groups"].size(), 1u) << ssm.dump();
    EXPECT_EQ(cell(ssm["Groups"][0], "Destination Address/Mask"), "232.0.0.0/8");
}

/* The "Distribution Algorithm" of an aggregate row of the node, "" when the node has no such row. */
std::string distribution_of(const json &attrs, const std::string &aggregate) {
    if (!attrs.contains("IP Routing Parameters") || !attrs["IP Routing Parameters"][0].contains("Aggregate Interfaces"))
        return "";
    const json *row = row_named(attrs["IP Routing Parameters"][0]["Aggregate Interfaces"], aggregate);
    return row != nullptr ? cell(row0(*row, "Aggregation Parameters"), "Distribution Algorithm") : "";
}

/* The method each aggregate spreads its traffic by: an IOS-XR bundle's own, the device-wide one of
 * IOS and NX-OS on every port channel, JunOS's hash key on its aggregate; an aggregate of a device
 * that gives none shows none. */
TEST(StatementFormsE2E, AggregatesTakeTheirDevicesDistributionMethod) {
    const struct {
        const char *host, *aggregate, *method;
    } cases[] = {
        {"forms-xr12", "Bundle-Ether1", "src-ip-addr Based"},
        {"forms-nx7", "Port-channel1", "src-and-dest-ip-addr Based"},
        {"forms-nx7", "Port-channel2", "src-and-dest-ip-addr Based"},
        {"forms-r8", "Port-channel1", "src-and-dest-mac-addr Based"},
        {"forms-j9", "ae0", "src-and-dest-ip-addr Based"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(distribution_of(attrs_of(c.host), c.aggregate), c.method) << c.host << " " << c.aggregate;
    const std::string other = distribution_of(attrs_of("forms-xr12"), "Bundle-Ether2");
    EXPECT_TRUE(other.empty() || other == "None") << "a bundle without a method of its own: " << other;
}

/* IOS-XR candidate BSR, bootstrap candidate RP, Auto-RP candidate and mapping agent reach the PIM
 * rows; an interface whose PIM is disabled keeps the IGMP multicast routing runs on it. NX-OS
 * "auto-rp rp-candidate" with its group prefix, a mapping agent and a candidate BSR without their
 * TTL or hash length (NX-OS's 32 and 30), and an interface's IGMP robustness, last member query
 * time, group timeout, startup queries and static group reach theirs, with NX-OS's querier
 * timeout. */
TEST(StatementFormsE2E, BootstrapAutoRpAndInterfaceIgmpOfIosXrAndNxos) {
    const json &xr = attrs_of("forms-xr12");
    ASSERT_TRUE(xr.contains("PIM Parameters")) << xr.dump();
    const json &pim = xr["PIM Parameters"][0];
    const json &bsr = row0(row0(pim, "Bootstrap Configuration"), "Candidate BSR Configuration");
    EXPECT_EQ(cell(bsr, "Local Interface") + " " + cell(bsr, "Hash Mask Length") + " " + cell(bsr, "Priority"),
              "10.52.255.1 30 10");
    const json &crp = row0(row0(pim, "Bootstrap Configuration"), "Candidate RP Configuration");
    EXPECT_EQ(cell(crp, "Address/Interface") + " " + cell(crp, "Priority") + " " + cell(crp, "Hello Interval") + " " +
                  cell(row0(crp, "Group Filter Configuration"), "Group Filter ACL"),
              "10.52.255.1 192 60 MC-GROUPS");
    const json &auto_rp = row0(pim, "Auto-RP Configuration");
    const json &announce = row0(auto_rp, "Candidate RP Configuration");
    EXPECT_EQ(cell(announce, "Address/Interface") + " " + cell(announce, "Scope") + " " +
                  cell(row0(announce, "Group Filter Configuration"), "Group Filter ACL"),
              "Loopback0 16 MC-GROUPS");
    const json &map = row0(auto_rp, "Map Configuration");
    EXPECT_EQ(cell(map, "Local Interface") + " " + cell(map, "Scope"), "Loopback0 16");
    const json *pim_gi2 = row_named(pim["Interface Information"], "GigabitEthernet0/0/0/2");
    ASSERT_NE(pim_gi2, nullptr);
    EXPECT_EQ(cell(*pim_gi2, "Mode"), "Disabled");
    const json *igmp_gi2 = row_named(xr["IGMP Parameters"][0]["Interface Information"], "GigabitEthernet0/0/0/2");
    ASSERT_NE(igmp_gi2, nullptr);
    EXPECT_EQ(cell(*igmp_gi2, "Status") + " " + cell(*igmp_gi2, "Version"), "Enabled 3") << igmp_gi2->dump();

    const json &nx = attrs_of("forms-nx7");
    ASSERT_TRUE(nx.contains("PIM Parameters")) << nx.dump();
    const json &nx_auto_rp = row0(nx["PIM Parameters"][0], "Auto-RP Configuration");
    const json &nx_announce = row0(nx_auto_rp, "Candidate RP Configuration");
    EXPECT_EQ(cell(nx_announce, "Address/Interface") + " " + cell(nx_announce, "Scope") + " " +
                  cell(row0(row0(nx_announce, "Group Filter Configuration"), "Groups"), "Destination Address/Mask"),
              "Loopback0 16 239.0.0.0/8");
    EXPECT_EQ(cell(row0(nx_auto_rp, "Map Configuration"), "Scope"), "32");
    const json &nx_boot = row0(nx["PIM Parameters"][0], "Bootstrap Configuration");
    EXPECT_EQ(cell(row0(nx_boot, "Candidate BSR Configuration"), "Hash Mask Length"), "30");
    EXPECT_EQ(cell(row0(nx_boot, "Candidate BSR Configuration"), "Priority"), "64");
    EXPECT_EQ(cell(row0(nx_boot, "Candidate RP Configuration"), "Priority"), "192");
    const json *v50 = row_named(nx["IGMP Parameters"][0]["Interface Information"], "Vlan50");
    ASSERT_NE(v50, nullptr);
    const json &timers = row0(*v50, "Timers");
    const struct {
        const char *column, *value;
    } cells[] = {
        {"Robustness Variable", "3"}, {"Last Member Query Interval", "2000"}, {"Group Membership Interval", "300"},
        {"Startup Query Count", "3"}, {"Startup Query Interval", "40"},       {"Querier Timeout", "255"},
        {"Query Interval", "125"},
    };
    for (const auto &c : cells) EXPECT_EQ(cell(timers, c.column), c.value) << c.column << " " << v50->dump();
    EXPECT_EQ(cell(row0(*v50, "Fast-Switch Groups"), "Address"), "239.6.6.6") << v50->dump();

    const std::string &err = forms_import().err;
    const char *said = "xr-mc-bundle.cfg)\n    line 32: auto-rp mapping-agent Loopback0 scope 16 interval: not read: the model "
                       "has no place for it: interval 60";
    EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
}

/* An IOS router's "no mpls ldp advertise-labels", auto-tunnel SRLG exclusion, HSRP text
 * authentication and redirect timers and DVMRP interface statements reach its saved rows. */
TEST(StatementFormsE2E, IosLdpAdvertisementHsrpAndDvmrpForms) {
    const json &r4 = attrs_of("forms-r4");
    ASSERT_TRUE(r4.contains("MPLS Parameters"));
    EXPECT_EQ(cell(r4["MPLS Parameters"][0], "SRLG Exclude Status"), "Force");
    const json &advertise = r4["LDP Parameters"][0]["Label Configuration"][0]["Advertise Label"];
    ASSERT_EQ(advertise.size(), 2u);
    EXPECT_EQ(cell(advertise[0], "Status"), "Disabled");
    EXPECT_EQ(cell(advertise[0], "For Route"), "");
    EXPECT_EQ(cell(advertise[1], "Status") + " " + cell(advertise[1], "For Route"), "Enabled PFX-ADV");

    const json &hsrp = r4["HSRP Parameters"][0];
    const json &redirects = hsrp["ICMP Redirects"][0];
    EXPECT_EQ(cell(redirects, "Status"), "Enabled");
    EXPECT_EQ(cell(redirects["Passive HSRP Router Timer"][0], "Advertisement Interval"), "30.0");
    EXPECT_EQ(cell(redirects["Passive HSRP Router Timer"][0], "Holddown Interval"), "90.0");
    ASSERT_EQ(hsrp["Group Information"].size(), 2u);
    EXPECT_EQ(cell(hsrp["Group Information"][0], "Authentication"), "GRP10");
    EXPECT_EQ(cell(hsrp["Group Information"][1], "Authentication"), "") << "an MD5 key stays out of the model";

    const json *dvmrp = row_named(r4["PIM-DVMRP Interoperability Parameters"][0]["Interface Information"], "GigabitEthernet0/1");
    ASSERT_NE(dvmrp, nullptr);
    EXPECT_EQ(cell((*dvmrp)["Metric Offset"][0], "In"), "4");
    EXPECT_EQ(cell(*dvmrp, "Reject Non-Pruners"), "Enabled");
    EXPECT_EQ(cell(*dvmrp, "DVMRP Auto Summarization"), "Disabled");
    EXPECT_EQ(cell((*dvmrp)["DVMRP Report Delay"][0], "Interval") + "/" + cell((*dvmrp)["DVMRP Report Delay"][0], "Burst"),
              "200/3");
}

/* What of those files has no place in the model is reported with its file and line, by its
 * keywords: no key reaches the log. */
TEST(StatementFormsE2E, MplsHsrpAndIsisFormsWithoutAPlaceAreReported) {
    const std::string &err = forms_import().err;
    for (const char *said : {
             "xr-core.cfg)\n    line 53: fast-reroute timers promotion 300: not read: the model has no place for it",
             "xr-core.cfg)\n    line 57: log neighbor: not read: the model has no place for it",
             "xr-core.cfg)\n    line 70: hsrp version: HSRP version has no place in the model",
             "mpls-hsrp-r4.cfg)\n    line 12: standby version: HSRP version has no place in the model",
             "mpls-hsrp-r4.cfg)\n    line 17: standby authentication md5: HSRP MD5 authentication has no place in the model",
         })
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
    for (const char *key : {"0822455D0A16", "GRP10"}) EXPECT_EQ(err.find(key), std::string::npos) << key;
}

/* An interface's RSVP statements reach its row: a pre-standard DiffServ-TE sub-pool, an RDM
 * bandwidth model, the signalling DSCP (by its symbol, or as a number where it has none) and the
 * device's signalling rate limit on every RSVP interface; a JunOS interface's link protection with
 * its bypass settings. The device's IGMP immediate-leave groups reach its IGMP row. What has no
 * place (Auto-RP listening, MSDP timers, a passive PIM interface, IGMP limits, RSVP hellos) is
 * reported by its words, and a passive PIM interface keeps the mode its file gives. */
TEST(StatementFormsE2E, RsvpInterfaceOptionsAndImmediateLeaveGroupsReachTheirRows) {
    const json &r6 = attrs_of("forms-r6");
    ASSERT_TRUE(r6.contains("RSVP Protocol Parameters"));
    const json &rsvp = r6["RSVP Protocol Parameters"][0]["Interface Information"];
    const json *gi0 = row_named(rsvp, "GigabitEthernet0/0");
    const json *gi1 = row_named(rsvp, "GigabitEthernet0/1");
    ASSERT_NE(gi0, nullptr);
    ASSERT_NE(gi1, nullptr);
    const struct {
        const json *row;
        const char *column, *value;
    } cells[] = {
        {gi0, "Sub-pool Bandwidth", "20000000"}, /* 20000 kbit/s */
        {gi0, "Signalling DSCP", "CS6/NC1"},     /* 48 */
        {gi1, "Signalling DSCP", "41"},          /* no symbol of its own */
        {gi1, "Sub-pool Bandwidth", ""},         /* an RDM constraint is no pre-standard sub-pool */
    };
    for (const auto &c : cells) EXPECT_EQ(cell(*c.row, c.column), c.value) << c.column << " " << c.row->dump();
    for (const json *row : {gi0, gi1}) {
        EXPECT_EQ(cell(row0(*row, "Rate Limit"), "Rate"), "9") << row->dump();
        EXPECT_EQ(cell(row0(*row, "Rate Limit"), "Interval"), "30") << row->dump();
    }
    std::vector<std::string> pools;
    for (const json *row : {gi0, gi1})
        for (const json &bw : (*row)["Bandwidth"])
            pools.push_back(cell(bw, "Pool Type") + " " + cell(bw, "Mode") + " " + cell(bw, "Value"));
    EXPECT_EQ(pools, (std::vector<std::string>{"Total Reservable  100000", "Sub Pool  20000", "Total Reservable RDM 80000",
                                               "BC1 Pool RDM 20000"}));
    EXPECT_EQ(cell(r6["IGMP Parameters"][0], "Immediate Leave Groups ACL"), "45");
    const json *pim = row_named(r6["PIM Parameters"][0]["Interface Information"], "GigabitEthernet0/0");
    ASSERT_NE(pim, nullptr);
    EXPECT_EQ(cell(*pim, "Mode"), "Sparse") << "ip pim passive says nothing of the mode";

    /* An IOS-XR interface's own refresh reduction setting reaches its row. */
    const json *xr_gi =
        row_named(attrs_of("forms-xr2")["RSVP Protocol Parameters"][0]["Interface Information"], "GigabitEthernet0/0/0/0");
    ASSERT_NE(xr_gi, nullptr);
    EXPECT_EQ(cell(row0(row0(*xr_gi, "Refresh Message Configurations"), "Refresh Reduction"), "Status"), "Disabled")
        << xr_gi->dump();
    EXPECT_EQ(forms_import().err.find("signalling refresh reduction disable"), std::string::npos);

    const json &j6 = attrs_of("forms-j6");
    const json *ge = row_named(j6["RSVP Protocol Parameters"][0]["Interface Information"], "ge-0/0/0");
    ASSERT_NE(ge, nullptr);
    const json &protection = row0(*ge, "Link Protection");
    EXPECT_EQ(cell(protection, "Status"), "Enabled");
    EXPECT_EQ(cell(protection, "Bandwidth"), "10000000");
    EXPECT_EQ(cell(protection, "Class of Service"), "5");
    EXPECT_EQ(cell(row0(protection, "Path"), "Node Name/IP Address"), "10.86.2.2");

    const std::string &err = forms_import().err;
    for (const char *said : {
             "rsvp-mc-r6.cfg)\n    line 6: ip pim autorp listener: not read: the model has no place for it",
             "rsvp-mc-r6.cfg)\n    line 8: ip msdp timer 30: not read: the model has no place for it",
             "rsvp-mc-r6.cfg)\n    line 18: ip pim passive: not read: the model has no place for it",
             "rsvp-mc-r6.cfg)\n    line 19: ip igmp limit 200: not read: the model has no place for it",
             "rsvp-mc-r6.cfg)\n    line 29: ip rsvp signalling hello: not read: the model has no place for it",
         })
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
}

/* The process row of the OSPF process with the tag. */
const json *ospf_process(const json &attrs, const std::string &tag) {
    if (!attrs.contains("OSPF Parameters") || !attrs["OSPF Parameters"][0].contains("Processes")) return nullptr;
    for (const json &proc : attrs["OSPF Parameters"][0]["Processes"])
        if (cell(proc, "Process Tag") == tag) return &proc;
    return nullptr;
}

/* The row of a table whose column holds the value. */
const json *row_with(const json &rows, const char *column, const std::string &value) {
    for (const json &r : rows)
        if (cell(r, column) == value) return &r;
    return nullptr;
}

// IOS OSPF process and area options each reach their column: opaque LSAs, LDP synchronisation on
// the process's interfaces, the redistribution limit, an NSSA that redistributes nothing and
// originates a default route, a virtual link's timers, the down-bit check of a VRF's process; an
// interface's own area wins over the network statement that covers it; RIP's source validation.
TEST(StatementFormsE2E, IosOspfAndRipOptionsReachTheirColumns) {
    const json &attrs = attrs_of("ospf-r5");
    const json *p5 = ospf_process(attrs, "5");
    ASSERT_NE(p5, nullptr) << attrs.dump();
    const json &params = (*p5)["Process Parameters"][0];
    EXPECT_EQ(cell(params, "Opaque LSAs"), "Not Allowed");
    EXPECT_EQ(cell(params, "MPLS LDP Sync"), "Enabled");
    const json &limit = params["Redistribution"][0]["Redistribution Limit"][0];
    EXPECT_EQ(cell(limit, "Maximum Prefixes Allowed"), "2000");
    EXPECT_EQ(cell(limit, "Threshold"), "80");
    EXPECT_EQ(cell(limit, "Warning Only"), "Enabled");

    std::vector<std::string> areas;
    for (const json &a : params["Area Information"]) areas.push_back(cell(a, "Area ID"));
    EXPECT_EQ(areas, (std::vector<std::string>{"0.0.0.0", "0.0.0.3", "0.0.0.4", "0.0.0.6", "0.0.0.7", "0.0.0.8", "0.0.0.1"}));
    const json *nssa = row_with(params["Area Information"], "Area ID", "0.0.0.3");
    ASSERT_NE(nssa, nullptr);
    EXPECT_EQ(cell(*nssa, "Area Type"), "Not-So-Stubby-Area (NSSA)") << "the translation line keeps the area's summaries";
    EXPECT_EQ(cell(*nssa, "Redistribute into NSSA"), "Disabled");
    const json &def = (*nssa)["Default Route Information"][0];
    EXPECT_EQ(cell(def, "Status"), "Originate");
    EXPECT_EQ(cell(def, "Metric"), "20");
    EXPECT_EQ(cell(def, "Metric Type"), "External Type 1");

    ASSERT_EQ(params["Virtual Links"].size(), 1u);
    const json &link = params["Virtual Links"][0];
    EXPECT_EQ(cell(link, "Transit Area"), "0.0.0.8");
    EXPECT_EQ(cell(link, "Hello Interval"), "5.0");
    EXPECT_EQ(cell(link, "Router Dead Interval"), "20.0");
    EXPECT_EQ(cell(link, "Retransmission Interval"), "8.0");
    EXPECT_EQ(cell(link, "Transmission Delay"), "2.0");

    const json *p6 = ospf_process(attrs, "6");
    ASSERT_NE(p6, nullptr);
    EXPECT_EQ(cell((*p6)["Process Parameters"][0], "Down Bit Check"), "Disabled");
    EXPECT_EQ(cell(params, "Down Bit Check"), "") << "a process that says nothing of it";

    const json &ospf = attrs["OSPF Parameters"][0];
    const struct {
        const char *name, *area, *sync;
    } members[] = {{"GigabitEthernet0/0", "0.0.0.1", "Enabled"}, // its own "ip ospf 5 area 0.0.0.1"
                   {"GigabitEthernet0/1", "0.0.0.0", "Enabled"},
                   {"GigabitEthernet0/2", "0.0.0.0", "Disabled"}}; // process 6: no LDP synchronisation
    for (const auto &m : members) {
        SCOPED_TRACE(m.name);
        const json *row = row_named(ospf["Interface Information"], m.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(cell(*row, "Area ID"), m.area);
        EXPECT_EQ(cell(*row, "MPLS LDP Sync"), m.sync);
    }

    const json &rip = attrs["RIP Parameters"][0]["Process Parameters"][0]["Process Parameters"][0];
    EXPECT_EQ(cell(rip, "No Source Validation"), "Enabled");
}

// What of those processes has no place in the model is reported with its file and line, by its
// leading keywords; a virtual link's or an area's key never reaches the log.
TEST(StatementFormsE2E, IosOspfAndRipFormsWithoutAPlaceAreReported) {
    const std::string &err = forms_import().err;
    for (const char *said : {
             "line 27: timers pacing: not read: the model has no place for it",
             "line 28: ispf: not read: the model has no place for it",
             "line 30: area 3 nssa translate: OSPF NSSA translation not read: the model has no place for it",
             "line 31: area 4 default-cost: OSPF area statement not read: the model has no place for it",
             "line 32: area 6 authentication: OSPF area statement not read: the model has no place for it",
             "line 33: area 7 filter-list: OSPF area statement not read: the model has no place for it",
             "line 44: output-delay: RIP process statement not read",
         })
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
    EXPECT_NE(err.find("ospf-rip-r5.cfg)"), std::string::npos) << err;
    for (const char *read : {"line 23:", "line 24:", "line 25:", "line 29:", "line 34:", "line 38:", "line 43:"})
        EXPECT_EQ(err.find(std::string("ospf-rip-r5.cfg)\n    ") + read), std::string::npos) << read;
}

// Reasons true to the statement: forms that differ after their first words are reported (and
// counted) apart; the "no" form of a statement a reader takes is a setting not read, not one the
// model has no place for; a JunOS line is never named in the IOS words it is kept in.
TEST(StatementFormsE2E, ReasonsNameTheStatementAsWritten) {
    test_support::ImportSteps steps;
    steps.before = [](const fs::path &work) {
        fs::create_directories(work / "cisco");
        fs::create_directories(work / "juniper");
        std::ofstream(work / "cisco" / "reasons-r1.cfg")
            << "version 15.2\nhostname reasons-r1\nno ip icmp rate-limit unreachable\nno ip icmp redirect\n"
               "no ip domain lookup\nno ip domain-name\nno ip domain list corp.example.net\n"
               "interface GigabitEthernet0/0\n ip address 10.81.0.1 "
               "255.255.255.0\n!\nend\n";
        std::ofstream(work / "juniper" / "reasons-j1.conf")
            << "set system host-name reasons-j1\nset interfaces ge-0/0/0 unit 0 family inet address 10.81.0.2/24\n"
               "set policy-options prefix-list \"bad nets\" 10.0.0.0/8\nset policy-options prefix-list edge 10.1.0.0/16\n";
    };
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "reasons", "--cisco cisco --juniper juniper", steps);
    ASSERT_EQ(r.status, 0) << r.err;
    const struct {
        const char *text;
        bool said;
    } cases[] = {
        {"line 3: no ip icmp rate-limit unreachable: not read: the model has no place for it", true},
        {"line 4: no ip icmp redirect: not read: the model has no place for it", true},
        {"line 5: no ip domain lookup: not read: the model has no place for it", true},
        {"line 6: no ip domain-name: removes nothing: the device has no domain name", true},
        {"line 7: no ip domain list: not read: the import does not read this setting", true},
        {"The statement occurs", false},
        {"ip prefix-list", false},
        {"expected permit or deny", false},
    };
    for (const auto &c : cases) EXPECT_EQ(r.err.find(c.text) != std::string::npos, c.said) << c.text << "\n" << r.err;
}

// A NetScreen virtual router's RIP: the default route it advertises (always, with its metric,
// preserving the metric), default routes from neighbours rejected, its summary addresses; its
// OSPF: automatic virtual links, rejected default routes and the LSA and hello thresholds. The
// statements of both that have no place are reported.
TEST(StatementFormsE2E, ScreenosVirtualRouterRipAndOspfOptions) {
    const ImportRun &r = forms_import();
    const json &ns = attrs_of("ns-vr")["Netscreen Parameters"][0];
    const json &vr = ns["Virtual Routers"][0];
    ASSERT_EQ(cell(vr, "Name"), "trust-vr");
    const json &protocols = vr["IP Routing Protocols"][0];

    const json &rip = protocols["RIP Parameters"][0]["Process Parameters"][0]["Process Parameters"][0];
    EXPECT_EQ(cell(rip, "Version"), "Version 2");
    const json &adv = rip["Advertise Default Route"][0];
    EXPECT_EQ(cell(adv, "Status"), "Always");
    EXPECT_EQ(cell(adv, "Metric"), "5");
    EXPECT_EQ(cell(adv, "Preserve Metric"), "Enabled");
    EXPECT_FALSE(rip.contains("Default Information Originate")) << "the firewall's model has the other form";
    EXPECT_EQ(cell(rip, "Reject Default Route"), "Enabled");
    std::vector<std::string> summaries;
    for (const json &row : rip["Summary IP"])
        summaries.push_back(cell(row, "IP Address/Subnet Mask") + " " + cell(row, "Metric"));
    EXPECT_EQ(summaries, (std::vector<std::string>{"10.70.0.0/16 3", "10.71.0.0/16 "}));

    const json &ospf = protocols["OSPF Parameters"][0]["Processes"][0]["Process Parameters"][0];
    EXPECT_EQ(cell(ospf, "Auto Virtual Link"), "Enabled");
    EXPECT_EQ(cell(ospf, "Reject Default Route"), "Enabled");
    EXPECT_EQ(cell(ospf["LSA Threshold"][0], "Time Interval"), "10");
    EXPECT_EQ(cell(ospf["LSA Threshold"][0], "Maximum Number of LSAs"), "50");
    EXPECT_EQ(cell(ospf, "Hello Threshold"), "20");

    for (const char *said : {"line 18: protocol ospf rfc1583: OSPF process statement not read",
                             "line 27: protocol rip timer: RIP process statement not read"})
        EXPECT_NE(r.err.find(said), std::string::npos) << said << "\n" << r.err;
}

/* An ASA's one-line crypto map statements give one map row per sequence with its peers, access
 * list and transform sets; its IKEv1 policy, IKEv1 transform set and IKEv2 IPsec proposal their
 * rows (DH and PFS group 14 included); the map is applied on the interface its nameif names and
 * the first trustpoint is the certification authority. */
TEST(StatementFormsE2E, FirewallCryptoMapsProposalsAndCertificationAuthority) {
    const json &info = row0(row0(attrs_of("asa-vpn"), "IPSec Parameters"), "IPSec Information");
    const json &sets = info["Security Associations/Static Crypto Map Sets"];
    ASSERT_EQ(sets.size(), 1u) << info.dump();
    EXPECT_EQ(cell(sets[0], "Name"), "OUT-MAP");
    const json &maps = sets[0]["Security Associations/Crypto Maps"];
    ASSERT_EQ(maps.size(), 2u) << "one row per map and sequence";
    EXPECT_EQ(cell(maps[0], "Type") + " " + cell(maps[0], "Sequence Number"), "IKE 10");
    const json &m10 = row0(row0(maps[0], "IKE SA/Crypto Map Properties"), "Static Crypto Map Properties");
    EXPECT_EQ(cell(m10, "Access List"), "VPN-ACL");
    EXPECT_EQ(cell(m10, "IPSec Proposals/Transform Sets"), "TS-AES");
    EXPECT_EQ(cell(m10, "Perfect Forward Secrecy"), "Group 14");
    ASSERT_EQ(m10["Peers"].size(), 2u);
    EXPECT_EQ(cell(m10["Peers"][1], "Peer"), "198.51.100.2");
    const json &m20 = row0(row0(maps[1], "IKE SA/Crypto Map Properties"), "Static Crypto Map Properties");
    EXPECT_EQ(cell(maps[1], "Sequence Number"), "20");
    EXPECT_EQ(cell(m20, "IPSec Proposals/Transform Sets"), "P2");
    EXPECT_EQ(cell(m20["Peers"][0], "Peer"), "203.0.113.9");

    const json &ike = row0(info, "IKE Parameters");
    EXPECT_EQ(cell(ike, "Certification Authority"), "CORP-CA");
    const json &prop = row0(ike, "IKE Proposals")["Proposals"][0];
    EXPECT_EQ(cell(prop, "Priority"), "10");
    EXPECT_EQ(cell(prop, "Authentication Method"), "Preshared Keys");
    EXPECT_EQ(cell(prop, "Encryption Algorithm"), "AES");
    EXPECT_EQ(cell(prop, "DH Group"), "Group 14");
    EXPECT_EQ(cell(prop, "Lifetime"), "86400");
    const json &ts = row0(info, "IPSec Proposals/Transform Sets")["Proposals/Transform Sets"];
    ASSERT_EQ(ts.size(), 2u);
    EXPECT_EQ(cell(ts[0], "Name") + " " + cell(ts[0], "Encryption Algorithm") + " " + cell(ts[0], "Authentication Algorithm"),
              "TS-AES AES HMAC-SHA1");
    EXPECT_EQ(cell(ts[1], "Name") + " " + cell(ts[1], "Protocol"), "P2 ESP");

    const json &intfs = row0(attrs_of("asa-vpn"), "IPSec Parameters")["Interface Information"];
    ASSERT_EQ(intfs.size(), 1u) << "the map applied by its interface's name";
    EXPECT_EQ(cell(intfs[0], "Name"), "GigabitEthernet0/0");
    EXPECT_EQ(cell(intfs[0], "Security Association/Crypto Map Set Name"), "OUT-MAP");
}

/* A PIX's fixups keep their ports and transport, its "alias" is a dual translation and its
 * one-line "isakmp policy" settings one IKE proposal; an ASA entry naming an ICMP type group shows
 * the group where a service group stands. */
TEST(StatementFormsE2E, FirewallFixupsAliasesAndIcmpGroups) {
    const json &nat = row0(attrs_of("pix-nat"), "NAT Parameters");
    const json &fixups = nat["Fixup Protocols"];
    ASSERT_EQ(fixups.size(), 3u) << nat.dump();
    std::vector<std::string> seen;
    for (const json &f : fixups) seen.push_back(cell(f, "Name") + " " + cell(f, "Port Number") + " " + cell(f, "Protocol"));
    EXPECT_EQ(seen[0], "ftp 21 ") << "TCP, the model's default";
    EXPECT_EQ(seen[1], "h323 ras 1718-1719 UDP");
    EXPECT_EQ(seen[2], "sip 5060 UDP");
    const json &dual = nat["Dual NAT Configuration"];
    ASSERT_EQ(dual.size(), 1u);
    EXPECT_EQ(cell(dual[0], "DNAT IP Address"), "10.50.0.10");
    EXPECT_EQ(cell(dual[0], "Foreign IP Address"), "172.16.60.25");
    EXPECT_EQ(cell(dual[0], "Subnet Mask"), "255.255.255.255");
    const json &prop = row0(row0(row0(row0(attrs_of("pix-nat"), "IPSec Parameters"), "IPSec Information"), "IKE Parameters"),
                            "IKE Proposals")["Proposals"];
    ASSERT_EQ(prop.size(), 1u) << "one proposal of one-line settings";
    EXPECT_EQ(cell(prop[0], "Encryption Algorithm") + " " + cell(prop[0], "DH Group"), "3DES Group 2");

    const json &defs =
        row0(row0(attrs_of("asa-vpn"), "Firewall Parameters"), "Access List Configuration")["Access List Definitions"];
    const json *outside_in = nullptr;
    for (const json &d : defs)
        if (cell(d, "List Name") == "OUTSIDE-IN") outside_in = &d;
    ASSERT_NE(outside_in, nullptr) << defs.dump();
    EXPECT_EQ(cell(row0((*outside_in)["List Configuration"][0], "Destination Port"), "Service Object Group"), "PINGS");
}

/* An IOS router's "no crypto isakmp enable", match-host pool with its address lines, static
 * translation options, access-list IP options and TCP flags, and AAA banner (over several lines)
 * and fail message reach its saved rows. */
TEST(StatementFormsE2E, RouterIkeOffNatOptionsAccessListFlagsAndAaaTexts) {
    const json &r9 = attrs_of("forms-r9");
    const json &ike = row0(row0(row0(r9, "IPSec Parameters"), "IPSec Information"), "IKE Parameters");
    EXPECT_EQ(cell(ike, "Status"), "Disabled");

    const json &nat = row0(r9, "NAT Parameters");
    const json &pool = nat["Pool Configuration"][0];
    EXPECT_EQ(cell(pool, "Pool Name"), "HOSTS");
    EXPECT_EQ(cell(pool["Pool Configuration"][0], "Address"), "10.91.0.1-10.91.0.20");
    EXPECT_EQ(cell(pool["Pool Configuration"][0], "Match Host"), "Enabled");
    const json &xl = nat["Translation Configuration"];
    ASSERT_EQ(xl.size(), 2u);
    const json &p0 = row0(xl[0], "Translation Parameters");
    EXPECT_EQ(cell(p0, "Generate Translation Alias") + " " + cell(p0, "Payload Translation"), "Disabled Disabled");
    EXPECT_EQ(cell(row0(xl[1], "Translation Parameters"), "Add Route"), "Enable");

    const json &acls = row0(r9, "IP Routing Parameters")["Extended ACL Configuration"];
    ASSERT_EQ(acls.size(), 1u);
    const json &entries = acls[0]["List Configuration"];
    /* the entry matching any of several flags is left out: written without them it would match
     * every TCP packet */
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(cell(entries[0], "Option Present") + " " + cell(entries[0], "IP Option Value"), "True record-route");
    EXPECT_EQ(cell(entries[1], "TCP Syn") + " " + cell(entries[1], "TCP Ack"), "True False");

    const json &aaa = row0(r9, "AAA Parameters");
    EXPECT_EQ(cell(row0(aaa, "Authentication"), "Banner"), "Authorized access only\nDisconnect now otherwise");
    EXPECT_EQ(cell(row0(aaa, "Authentication"), "Fail Message"), "Access denied");
}

/* The NAT a ScreenOS policy asks for fills its NAT rule. */
TEST(StatementFormsE2E, ScreenosPolicyNatRules) {
    const json &global = row0(row0(attrs_of("ns-nat"), "Netscreen Parameters"), "Global Configurations");
    const json &policies = global["Policy Configurations"];
    ASSERT_EQ(policies.size(), 2u) << global.dump();
    const json &src = row0(policies[0]["Policy Definitions"][0], "NAT Rule");
    EXPECT_EQ(cell(src, "Mode") + " " + cell(src, "Source Dynamic IP Pool Id"), "Source NAT 4");
    const json &dst = row0(policies[1]["Policy Definitions"][0], "NAT Rule");
    EXPECT_EQ(cell(dst, "Mode") + " " + cell(dst, "IP Address/Address Range") + " " + cell(dst, "Port Number"),
              "Destination NAT 10.95.0.10-10.95.0.12 8080");
}

/* The crypto, access-list and NAT forms without a place in the model are reported with their file
 * and line. */
TEST(StatementFormsE2E, SecurityFormsWithoutAPlaceAreReported) {
    const std::string &err = forms_import().err;
    for (const char *said : {
             "asa-vpn.cfg)\n    line 34: crypto map OUT-MAP 20 set reverse-route: crypto map setting has no place",
             "asa-vpn.cfg)\n    line 37: enrollment: trustpoint setting has no place",
             "forms-r9.cfg)\n    line 29: ip access-list extended EDGE-IN: left out: condition not representable (match-any "
             "+fin +rst)",
         })
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
}

namespace {

fs::path firewall_forms_dir() { return forms_dir().parent_path() / "firewall-forms"; }

/* The firewall forms of firewall-forms/ (our own), imported with the listing of lines no reader
 * took (a line counts as read only where a reader stores a value of it). */
ImportRun firewall_forms_import() {
    return import_run(PELLARIN_E2E_BIN, "firewall-forms",
                      "--both " + quoted(firewall_forms_dir().string()) + " --subfolders --list-unaccounted");
}

const ImportRun &firewall_forms() {
    static const ImportRun run = firewall_forms_import();
    return run;
}

const json &firewall_attrs(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(firewall_forms().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

} // namespace

/* ASA inspections take their class's access list or ports, once per class and protocol, applied
 * by the service policy; a site-to-site tunnel group is an IKE peer with its key (kept out of the
 * messages); "access-group LIST global" binds every interface without a list of its own; PIX
 * globals are address pools of ranges, masks and the interface's address, and "no fixup" turns a
 * fixup off; IOS-XR interface access groups fill the interface's filters; a ScreenOS pool that
 * shifts addresses; a Check Point gateway's product flags written on the gateway. */
TEST(FirewallFormsE2E, ValuesInTheSavedProject) {
    const ImportRun &r = firewall_forms();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("ff-peer-secret"), std::string::npos) << "keys stay out of messages";
    EXPECT_EQ(r.err.find("ff-srx-secret"), std::string::npos);
    EXPECT_EQ(r.err.find("ff-keyring-secret"), std::string::npos);
    EXPECT_EQ(r.err.find("ff-part-secret"), std::string::npos);

    const json &asa = firewall_attrs("ff-asa");
    std::vector<std::string> fixups;
    for (const json &f : row0(asa, "NAT Parameters")["Fixup Protocols"])
        fixups.push_back(cell(f, "Name") + "|" + cell(f, "Port Number") + "|" + cell(f, "Protocol") + "|" +
                         cell(f, "Access Control List"));
    EXPECT_EQ(fixups, (std::vector<std::string>{"dns||UDP|", "ftp|||", "ftp|||FF-FTP", "ftp|2121||"}));
    const json &ike = row0(row0(row0(asa, "IPSec Parameters"), "IPSec Information"), "IKE Parameters");
    ASSERT_EQ(ike["IKE Policies"].size(), 1u) << ike.dump();
    EXPECT_EQ(cell(ike["IKE Policies"][0], "Remote Peer Name/Address"), "203.0.113.7");
    EXPECT_EQ(cell(row0(ike["IKE Policies"][0], "Authentication"), "Authentication Method"), "Preshared Keys");
    EXPECT_EQ(cell(row0(ike["IKE Policies"][0], "Authentication"), "Authentication Key"), "ff-peer-secret");
    std::map<std::string, std::string> receive;
    for (const json &row : row0(asa, "IP Routing Parameters")["Interface Information"])
        receive[cell(row, "Name")] = cell(row0(row, "Packet Filter"), "Receive Filter");
    EXPECT_EQ(receive, (std::map<std::string, std::string>{{"GigabitEthernet0/0", "FF-OUT-IN"},
                                                           {"GigabitEthernet0/1", "FF-GLOBAL"},
                                                           {"GigabitEthernet0/2", "FF-GLOBAL"}}));

    const json &pix_nat = row0(firewall_attrs("ff-pix"), "NAT Parameters");
    const json &pools = pix_nat["Pool Configuration"];
    ASSERT_EQ(pools.size(), 2u) << pix_nat.dump();
    EXPECT_EQ(cell(pools[0], "Pool Name"), "1");
    EXPECT_EQ(cell(pools[0]["Pool Configuration"][0], "Address") + " " + cell(pools[0]["Pool Configuration"][0], "Mask"),
              "203.0.113.70-203.0.113.78 255.255.255.240");
    EXPECT_EQ(cell(pools[0]["Pool Configuration"][1], "Address"), "203.0.113.79");
    EXPECT_EQ(cell(pools[1]["Pool Configuration"][0], "Interface Name") + " " +
                  cell(pools[1]["Pool Configuration"][0], "Address"),
              "outside Interface");
    const json &xl = pix_nat["Translation Configuration"];
    ASSERT_EQ(xl.size(), 2u);
    EXPECT_EQ(cell(row0(row0(xl[0], "Translated Packets"), "Source"), "Pool"), "1");
    EXPECT_EQ(cell(row0(xl[0], "Translation Parameters"), "Translation Mode"), "Dynamic");
    EXPECT_EQ(cell(row0(row0(xl[1], "Translated Packets"), "Source"), "Pool"), "2");
    std::vector<std::string> pix_fixups;
    for (const json &f : pix_nat["Fixup Protocols"]) pix_fixups.push_back(cell(f, "Name"));
    EXPECT_EQ(pix_fixups, std::vector<std::string>{"ftp"}) << "smtp turned off after it";

    const json &xr_intf = row0(firewall_attrs("ff-xr"), "IP Routing Parameters")["Interface Information"];
    ASSERT_FALSE(xr_intf.empty());
    EXPECT_EQ(cell(row0(xr_intf[0], "Packet Filter"), "Receive Filter"), "FF-XR-IN");
    EXPECT_EQ(cell(row0(xr_intf[0], "Packet Filter"), "Send Filter"), "FF-XR-IN");

    const json &ns_pools = row0(firewall_attrs("ff-ns"), "NAT Parameters")["Pool Configuration"];
    ASSERT_EQ(ns_pools.size(), 2u);
    EXPECT_EQ(cell(ns_pools[0]["Pool Configuration"][0], "Address") + " " +
                  cell(ns_pools[0]["Pool Configuration"][0], "Address Shift"),
              "203.0.113.140-203.0.113.149 Enabled");

    /* ScreenOS services of a protocol number or with a source port in the entries' own columns,
     * a tunnel policy's VPN, a subinterface's OSPF settings and an area's type */
    const json &ns_global = row0(row0(firewall_attrs("ff-ns"), "Netscreen Parameters"), "Global Configurations");
    std::map<std::string, json> ns_policies;
    for (const json &p : ns_global["Policy Configurations"]) ns_policies[cell(p, "Policy ID")] = row0(p, "Policy Definitions");
    const json &reply = ns_policies["2"];
    EXPECT_EQ(cell(row0(reply, "Protocol"), "Protocol"), "UDP") << reply.dump();
    EXPECT_EQ(cell(row0(row0(reply, "Source Port"), "Port"), "Operator") + " " +
                  cell(row0(row0(reply, "Source Port"), "Port"), "Port Value"),
              "eq 53");
    EXPECT_EQ(cell(row0(row0(reply, "Destination Port"), "Port"), "Operator") + " " +
                  cell(row0(row0(reply, "Destination Port"), "Port"), "Port Value"),
              "gt 1023");
    EXPECT_EQ(cell(row0(ns_policies["3"], "Protocol"), "Protocol"), "47") << ns_policies["3"].dump();
    EXPECT_EQ(cell(ns_policies["4"], "Tunnel Name"), "ff-hq") << ns_policies["4"].dump();
    const json &vr_ospf =
        row0(row0(row0(row0(firewall_attrs("ff-ns"), "Netscreen Parameters"), "Virtual Routers"), "IP Routing Protocols"),
             "OSPF Parameters");
    std::string sub;
    for (const json &intf : vr_ospf["Interface Information"])
        for (const json &s : intf.value("Subinterface Information", json::array()))
            if (cell(s, "Name") == "ethernet0/2.10") sub = cell(s, "Area ID") + " " + cell(s, "Cost");
    EXPECT_EQ(sub, "0.0.0.6 35") << vr_ospf.dump();
    const json &areas = row0(row0(vr_ospf["Processes"][0], "Process Parameters"), "Area Information");
    EXPECT_EQ(cell(areas, "Area ID") + " " + cell(areas, "Area Type"), "0.0.0.6 Totally Stub Area") << vr_ospf.dump();

    /* an ASA prefix list ("prefix-list" without "ip") read as a router's, named by a route map */
    const json &asa_ip = row0(asa, "IP Routing Parameters");
    ASSERT_FALSE(asa_ip["Prefix Filter Configuration"].empty()) << asa_ip.dump();
    const json &pl = asa_ip["Prefix Filter Configuration"][0];
    EXPECT_EQ(cell(pl, "List Name") + " " + cell(row0(pl, "List Configuration"), "Network/Length") + " le " +
                  cell(row0(pl, "List Configuration"), "LE Value"),
              "FF-PL 10.0.0.0/8 le 24");

    const std::string cp = firewall_attrs("ff-cp-gw").dump();
    EXPECT_NE(cp.find("\"Firewall\":\"Enabled\""), std::string::npos) << cp.substr(0, 2000);
    EXPECT_NE(cp.find("\"VPN-1\":\"Enabled\""), std::string::npos);
}

/* Nothing is written broader than configured: the JunOS filter terms with a TTL or packet-length
 * condition, the policy term of another address family and the NAT rule matching a protocol are
 * left out; the "-except" forms, a fragment-offset range, a named ICMP code and a bare host
 * address are read; the IOS, IOS-XR and ASA entries with flags, TTLs, time ranges and ICMP types
 * are left out, each reported with the condition's words. */
TEST(FirewallFormsE2E, EntriesWithConditionsWithoutAPlaceAreLeftOut) {
    const json &srx = firewall_attrs("ff-srx");
    const json &filters = row0(srx, "IP Routing Parameters")["Firewall Filter Configuration"];
    ASSERT_EQ(filters.size(), 1u);
    std::vector<std::string> terms;
    for (const json &t : filters[0]["Filter Configuration"]) {
        std::string s = cell(t, "Term Name") + ":";
        for (const json &m : t.value("Match Info", json::array())) {
            s += " " + cell(m, "Match Property") + (cell(m, "Match Condition") == "Not Equals" ? " not" : "");
            for (const json &v : m.value("Match Value(s)", json::array())) s += " " + cell(v, "Value");
        }
        terms.push_back(s);
    }
    EXPECT_EQ(terms, (std::vector<std::string>{
                         "no-telnet: Protocol 6 Dest Port not ssh https",
                         "frags: Fragment Offset not 0",
                         "unreach: Protocol 1 ICMP Type 3 ICMP Code 3",
                         "mgmt: Source IP Address 10.75.0.0/16 192.0.2.6/32 Source IP Address not 10.75.9.0/24",
                         "rest:",
                     }));
    const json &xl = row0(srx, "NAT Parameters")["Translation Configuration"];
    ASSERT_EQ(xl.size(), 1u) << "the rule matching a protocol is left out";
    EXPECT_EQ(cell(xl[0], "Translation ID"), "all");

    const std::string &err = firewall_forms().err;
    for (const char *said : {
             "ff-srx.conf)\n    line 64: firewall family inet filter FF-PROTECT term expiring: left out: condition not "
             "representable (ttl 1)",
             "ff-srx.conf)\n    line 66: firewall family inet filter FF-PROTECT term expiring: left out with its term: a "
             "condition of the term is not representable",
             "ff-srx.conf)\n    line 70: firewall family inet filter FF-PROTECT term small: left out: condition not "
             "representable (packet-length 0-64)",
             "ff-srx.conf)\n    line 87: policy-options policy-statement FF-EXPORT term present: left out: condition not "
             "representable (condition DEFAULT-PRESENT)",
             "ff-srx.conf)\n    line 87: policy-options policy-statement FF-EXPORT term present: left out: traffic this entry "
             "denied now meets the next entries",
             "ff-srx.conf)\n    line 130: security nat rule-set FF-OUT rule web: left out: condition not representable (protocol "
             "tcp)",
             "ff-zbf.cfg)\n    line 7: ip access-list extended FF-EDGE: left out: condition not representable (rst)",
             "ff-zbf.cfg)\n    line 8: ip access-list extended FF-EDGE: left out: condition not representable (match-any +syn "
             "+fin)",
             "ff-zbf.cfg)\n    line 10: ip access-list extended FF-EDGE: left out: condition not representable (ttl eq 1)",
             "ff-xr.cfg)\n    line 7: ipv4 access-list FF-XR-IN: left out: condition not representable (ttl eq 255)",
             "ff-asa.cfg)\n    line 31: access-list FF-OUT-IN: left out: condition not representable (echo-reply)",
             "ff-asa.cfg)\n    line 32: access-list FF-OUT-IN: left out: condition not representable (time-range NIGHT)",
             "ff-zbf.cfg)\n    line 15: class-map type inspect: zone-based firewall not read: the model has no place for it",
             "ff-zbf.cfg)\n    line 25: zone-pair security FF-IN-OUT: not read: the model has no place for it",
             /* a firewall's statements in a file without its version line, read as a router's */
             "ff-asa-part.cfg)\n    line 3: webvpn: not read: the model has no place for it",
             "ff-asa-part.cfg)\n    line 8: vpn load-balancing: not read: the model has no place for it",
             "ff-asa-part.cfg)\n    line 14: ikev1 pre-shared-key",
         })
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
    std::vector<std::string> edge;
    for (const json &l : row0(firewall_attrs("ff-zbf"), "IP Routing Parameters")["Extended ACL Configuration"])
        if (cell(l, "List Name") == "FF-EDGE") edge.push_back(std::to_string(l["List Configuration"].size()));
    EXPECT_EQ(edge, std::vector<std::string>{"3"}) << "established, 443 and the DNS entry (its log tag reported)";
}

/* Every line of the firewall forms is read (a value of it stored), reported or carries nothing. */
TEST(FirewallFormsE2E, EveryLineIsReadOrReported) {
    const ImportRun &r = firewall_forms();
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) EXPECT_NE(line.rfind("unaccounted line: ", 0), 0u) << line;
}
