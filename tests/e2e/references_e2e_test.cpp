/* Names one statement gives another: an interface's packet filter, a route map's access list, a
 * process's or neighbour's route map, a JunOS interface's filter. A reference kept names what the
 * saved model holds, and gives the device's verdict; a name the file does not define is reported
 * at its line, with what the model now does. The smallest form of each, in a few files imported
 * once. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/packet_verdicts.h"
#include "support/route_verdicts.h"

using nlohmann::json;

namespace {

namespace pv = packet_verdicts;
namespace rv = route_verdicts;

/* A firewall route map matching one of the firewall's own access lists; an access group naming
 * a list the file does not define beside one naming a list it does. */
const char *const kAsa = "ASA Version 9.8(1)\n"
                         "hostname ref-asa\n"
                         "interface GigabitEthernet0/0\n"
                         " nameif outside\n"
                         " security-level 0\n"
                         " ip address 198.51.100.1 255.255.255.0\n"
                         "interface GigabitEthernet0/1\n"
                         " nameif inside\n"
                         " security-level 100\n"
                         " ip address 10.66.0.1 255.255.255.0\n"
                         "access-list RM-ACL standard permit 10.66.0.0 255.255.255.0\n"
                         "access-list IN-OK extended permit ip any any\n"
                         "access-group NOPE-ASA in interface outside\n"
                         "access-group IN-OK in interface inside\n"
                         "route-map CONN-OSPF permit 10\n"
                         " match ip address RM-ACL\n"
                         "router ospf 1\n"
                         " network 198.51.100.0 255.255.255.0 area 0\n"
                         " redistribute connected subnets route-map CONN-OSPF\n";

const char *const kIos = "hostname ref-ios\n"
                         "interface GigabitEthernet0/0\n"
                         " ip address 10.1.0.1 255.255.255.0\n"
                         " ip access-group NOPE-IN in\n"
                         " ip access-group 101 out\n"
                         "interface GigabitEthernet0/1\n"
                         " ip address 10.2.0.1 255.255.255.0\n"
                         "interface GigabitEthernet0/1.10\n"
                         " encapsulation dot1Q 10\n"
                         " ip address 10.3.0.1 255.255.255.0\n"
                         " ip access-group NOPE-SUB in\n"
                         "access-list 101 permit ip any any\n"
                         "route-map RM deny 10\n"
                         " match ip route-source 5\n"
                         "route-map RM deny 20\n"
                         " match ip route-source 6\n"
                         "route-map RM permit 30\n"
                         "router ospf 1\n"
                         " network 10.0.0.0 0.255.255.255 area 0\n"
                         " redistribute static subnets route-map RM\n"
                         " redistribute connected subnets route-map NOPE-MAP\n"
                         "router bgp 65000\n"
                         " neighbor 10.1.0.2 remote-as 65001\n"
                         " neighbor 10.1.0.2 route-map NOPE-BGP in\n"
                         "router rip\n"
                         " distribute-list NOPE-RIP in\n"
                         " distribute-list prefix NOPE-PL out\n"
                         "router eigrp 10\n"
                         " network 10.0.0.0\n"
                         " distribute-list route-map NOPE-DRM in\n"
                         " distribute-list NOPE-SRC out static\n"
                         " distribute-list prefix REFUSED in GigabitEthernet0/0\n"
                         "ip prefix-list REFUSED seq 5 permit 10.0.0.0/24 ge 24\n"
                         "class-map match-any CM\n"
                         " match dscp ef\n"
                         "policy-map PM\n"
                         " class NOPE-CLASS\n"
                         "  set dscp cs1\n"
                         " class CM\n"
                         "  set dscp af41\n"
                         "end\n";

const char *const kNx = "hostname ref-nx\n"
                        "feature ospf\n"
                        "interface Ethernet1/1\n"
                        "  no switchport\n"
                        "  ip address 10.7.0.1/24\n"
                        "  ip access-group NOPE-NX in\n";

const char *const kXr = "hostname ref-xr\n"
                        "ipv4 access-list OWN\n"
                        " 10 deny ipv4 host 10.9.9.9 any\n"
                        " 20 permit ipv4 any any\n"
                        "!\n"
                        "interface GigabitEthernet0/0/0/0\n"
                        " ipv4 address 10.2.0.1 255.255.255.0\n"
                        " ipv4 access-group common NOPE1 NOPE2 ingress\n"
                        "!\n"
                        "interface GigabitEthernet0/0/0/1\n"
                        " ipv4 address 10.4.0.1 255.255.255.0\n"
                        " ipv4 access-group common NOPE3 OWN ingress\n"
                        "!\n"
                        "end\n";

/* A filter every term of which is left out, applied; a filter the file does not define. */
const char *const kJunos = "set system host-name ref-j\n"
                           "set interfaces xe-0/0/0 unit 0 family inet address 10.5.0.1/24\n"
                           "set interfaces xe-0/0/0 unit 0 family inet filter input SHORT\n"
                           "set interfaces xe-0/0/1 unit 0 family inet address 10.6.0.1/24\n"
                           "set interfaces xe-0/0/1 unit 0 family inet filter output NOFILTER\n"
                           "set firewall family inet filter SHORT term a from packet-length 0-64\n"
                           "set firewall family inet filter SHORT term a then accept\n";

/* Route references to what the file does not define, the smallest form of each per vendor:
 * IOS default routes through a route map, a neighbour's prefix list, AS-path list and access
 * list (a peer group member's own beside its group's); IOS-XR attach points of route policies, a
 * RIP interface's among them; JunOS import and export chains. */
const char *const kIosRoutes = "hostname ref-ios2\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.1.0.1 255.255.255.0\n"
                               "ip prefix-list PL-OK seq 5 permit 10.0.0.0/8 le 24\n"
                               "router ospf 1\n"
                               " network 10.0.0.0 0.255.255.255 area 0\n"
                               " default-information originate always route-map NOPE-DEF\n"
                               "router bgp 65000\n"
                               " neighbor 10.1.0.2 remote-as 65001\n"
                               " neighbor 10.1.0.2 default-originate route-map NOPE-ORIG\n"
                               " neighbor 10.1.0.2 prefix-list NOPE-PL in\n"
                               " neighbor 10.1.0.2 prefix-list PL-OK out\n"
                               " neighbor 10.1.0.2 filter-list 7 in\n"
                               " neighbor GRP peer-group\n"
                               " neighbor GRP prefix-list PL-OK in\n"
                               " neighbor GRP filter-list 7 out\n"
                               " neighbor 10.1.0.3 remote-as 65002\n"
                               " neighbor 10.1.0.3 peer-group GRP\n"
                               " neighbor 10.1.0.3 prefix-list NOPE-PL2 in\n"
                               " neighbor 10.1.0.3 filter-list 9 out\n"
                               " neighbor 10.1.0.4 remote-as 65003\n"
                               " neighbor 10.1.0.4 distribute-list 55 in\n"
                               "ip as-path access-list 7 permit ^65001$\n"
                               "end\n";

const char *const kXrRoutes = "hostname ref-xr2\n"
                              "route-policy PASS\n"
                              "  pass\n"
                              "end-policy\n"
                              "!\n"
                              "router ospf 1\n"
                              " default-information originate route-policy NOPE-DEF\n"
                              " redistribute connected route-policy NOPE-RED\n"
                              " redistribute static route-policy PASS\n"
                              "!\n"
                              "router bgp 65000\n"
                              " address-family ipv4 unicast\n"
                              "  redistribute connected route-policy NOPE-BGP\n"
                              "  aggregate-address 10.0.0.0/8 route-policy NOPE-AGG\n"
                              " !\n"
                              " neighbor 10.1.0.2\n"
                              "  remote-as 65001\n"
                              "  address-family ipv4 unicast\n"
                              "   route-policy NOPE-IN in\n"
                              "   route-policy PASS out\n"
                              "!\n"
                              "interface GigabitEthernet0/0/0/3\n"
                              " ipv4 address 10.3.0.1 255.255.255.0\n"
                              "!\n"
                              "router rip\n"
                              " interface GigabitEthernet0/0/0/3\n"
                              "  route-policy PASS in\n"
                              "  route-policy NOPE-RIP out\n"
                              "end\n";

const char *const kJunosRoutes = "set system host-name ref-j2\n"
                                 "set policy-options policy-statement P1 term a from protocol static\n"
                                 "set policy-options policy-statement P1 term a then accept\n"
                                 "set protocols ospf export [ P1 NOEXPORT ]\n"
                                 "set protocols bgp group G type external\n"
                                 "set protocols bgp group G peer-as 65001\n"
                                 "set protocols bgp group G neighbor 10.1.0.2 import NOIMPORT\n"
                                 "set protocols bgp group G export [ NOEXP P1 ]\n"
                                 "set protocols bgp group G import P1\n";

const test_support::ImportRun &imported() {
    static const test_support::ImportRun run = test_support::import_files(PELLARIN_E2E_BIN, "references",
                                                                          {{"cisco/ref-asa.cfg", kAsa},
                                                                           {"cisco/ref-ios.cfg", kIos},
                                                                           {"cisco/ref-nx.cfg", kNx},
                                                                           {"cisco/ref-xr.cfg", kXr},
                                                                           {"juniper/ref-j.conf", kJunos},
                                                                           {"cisco/ref-ios2.cfg", kIosRoutes},
                                                                           {"cisco/ref-xr2.cfg", kXrRoutes},
                                                                           {"juniper/ref-j2.conf", kJunosRoutes}});
    return run;
}

const json &attributes(const std::string &host) {
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    return node != nullptr ? (*node)["attributes"] : none;
}

const json &routing(const std::string &host) { return pv::first_row(attributes(host), "IP Routing Parameters"); }

/* The table `column` of a row (an empty one when the row has none, or the symbol "None"). */
const json &table(const json &row, const char *column) {
    static const json none = json::array();
    return row.is_object() && row.contains(column) && row[column].is_array() ? row[column] : none;
}

const json *row_named(const json &rows, const char *column, const std::string &name) {
    if (!rows.is_array()) return nullptr;
    for (const json &r : rows)
        if (pv::cell(r, column) == name) return &r;
    return nullptr;
}

/* The routing row of an interface or subinterface. */
const json *interface_row(const std::string &host, const std::string &name) {
    const json &rows = table(routing(host), "Interface Information");
    if (const json *r = row_named(rows, "Name", name)) return r;
    for (const json &r : rows)
        if (const json *sub = row_named(table(r, "Subinterface Information"), "Name", name)) return sub;
    return nullptr;
}

/* The reports of a file at a line. */
std::vector<std::string> reports_at(const std::string &file, int line) {
    std::vector<std::string> out;
    for (const test_support::FileReport &r : test_support::reports_of_file(test_support::file_reports(imported().err), file))
        if (r.line == line) out.push_back(r.text);
    return out;
}

bool said(const std::vector<std::string> &at, const std::string &what) {
    for (const std::string &r : at)
        if (r.find(what) != std::string::npos) return true;
    return false;
}

std::string listed(const std::vector<std::string> &at) {
    std::string out;
    for (const std::string &r : at) out += "  " + r + "\n";
    return out;
}

TEST(References, ImportRunsCleanlyWithEveryLineAccounted) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    EXPECT_EQ(imported().err.find("unaccounted line"), std::string::npos) << imported().err;
    EXPECT_EQ(imported().err.find("unplaced line"), std::string::npos) << imported().err;
}

/* Regression: a firewall's route map names the firewall's own access list, which it holds. */
TEST(References, FirewallRouteMapMatchesItsOwnAccessList) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    EXPECT_TRUE(reports_at("ref-asa.cfg", 16).empty()) << listed(reports_at("ref-asa.cfg", 16));
    const json *map = row_named(table(routing("ref-asa"), "Route Map Configuration"), "Map Label", "CONN-OSPF");
    ASSERT_NE(map, nullptr) << routing("ref-asa").dump();
    const json &match = pv::first_row(pv::first_row(*map, "Map Configuration"), "Match Info");
    EXPECT_EQ(pv::cell(match, "Match Property"), "IP Address") << map->dump();
    EXPECT_EQ(pv::cell(match, "Match Value"), "RM-ACL") << map->dump();
    const json &lists = pv::first_row(pv::first_row(attributes("ref-asa"), "Firewall Parameters"), "Access List Configuration");
    const json *acl = row_named(table(lists, "Access List Definitions"), "List Name", "RM-ACL");
    ASSERT_NE(acl, nullptr) << lists.dump();
    const json &entry = pv::first_row(*acl, "List Configuration");
    EXPECT_EQ(pv::cell(entry, "Action"), "Permit");
    EXPECT_EQ(pv::cell(pv::first_row(entry, "Destination Address"), "IP Address"), "10.66.0.0") << acl->dump();
    EXPECT_EQ(pv::cell(pv::first_row(entry, "Destination Address"), "Subnet Mask"), "255.255.255.0") << acl->dump();
}

/* Each interface filter names a list the file defines, or none; a name the file does not
 * define is reported at its line with what the interface keeps. */
TEST(References, InterfaceFiltersNameOnlyListsTheFileDefines) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const struct {
        const char *host, *file, *intf, *column;
        const char *filter; /* what the interface keeps; "" none */
        int line;           /* where the statement stands */
        const char *report; /* "" none */
    } rows[] = {
        {"ref-ios", "ref-ios.cfg", "GigabitEthernet0/0", "Receive Filter", "", 4,
         "access list NOPE-IN not read: the file does not define it, and the router filters nothing through a list it does "
         "not hold: the interface keeps no inbound filter"},
        {"ref-ios", "ref-ios.cfg", "GigabitEthernet0/0", "Send Filter", "101", 5, ""},
        {"ref-ios", "ref-ios.cfg", "GigabitEthernet0/1.10", "Receive Filter", "", 11, "access list NOPE-SUB not read"},
        {"ref-nx", "ref-nx.cfg", "Ethernet1/1", "Receive Filter", "", 6, "access list NOPE-NX not read"},
        {"ref-xr", "ref-xr.cfg", "GigabitEthernet0/0/0/0", "Receive Filter", "", 8,
         "access lists NOPE1 NOPE2 not read: the file does not define them, so the interface keeps no inbound filter"},
        {"ref-xr", "ref-xr.cfg", "GigabitEthernet0/0/0/1", "Receive Filter", "OWN", 12,
         "access list NOPE3 not read: the file does not define it, so the interface applies OWN alone inbound"},
        {"ref-asa", "ref-asa.cfg", "GigabitEthernet0/0", "Receive Filter", "", 13,
         "access list NOPE-ASA not read: the file does not define it (the firewall refuses an access group of a list it does "
         "not hold), so interface outside keeps no inbound list"},
        {"ref-asa", "ref-asa.cfg", "GigabitEthernet0/1", "Receive Filter", "IN-OK", 14, ""},
        {"ref-j", "ref-j.conf", "xe-0/0/1", "Send Filter", "", 5,
         "filter NOFILTER not read: the file does not define it (the device commits no reference to a missing filter), so the "
         "interface keeps no output filter"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.host) + " " + row.intf + " " + row.column);
        const json *intf = interface_row(row.host, row.intf);
        ASSERT_NE(intf, nullptr) << routing(row.host).dump();
        EXPECT_EQ(pv::cell(pv::first_row(*intf, "Packet Filter"), row.column), row.filter) << intf->dump();
        const std::vector<std::string> at = reports_at(row.file, row.line);
        if (*row.report == '\0') EXPECT_TRUE(at.empty()) << listed(at);
        else EXPECT_TRUE(said(at, row.report)) << row.report << "\n" << listed(at);
    }
    /* the chain of the lists defined is the list itself, whose first entry decides first */
    const json *own = row_named(table(routing("ref-xr"), "Extended ACL Configuration"), "List Name", "OWN");
    ASSERT_NE(own, nullptr);
    pv::Packet p;
    p.src = pv::ip("10.9.9.9");
    p.dst = pv::ip("10.4.0.9");
    pv::Trouble t;
    EXPECT_EQ(pv::verdict_name(pv::router_list_verdict(*own, p, t)), std::string("deny"));
    EXPECT_EQ(t.why, "");
}

/* A JunOS filter every term of which is left out stays, with no term: what names it finds it,
 * and its implicit discard takes every packet, where the device accepts at most what its terms
 * accepted. */
TEST(References, JunosFilterWithEveryTermLeftOutDiscardsEverything) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const json *intf = interface_row("ref-j", "xe-0/0/0");
    ASSERT_NE(intf, nullptr);
    EXPECT_EQ(pv::cell(pv::first_row(*intf, "Packet Filter"), "Receive Filter"), "SHORT") << intf->dump();
    const json *filter = row_named(table(routing("ref-j"), "Firewall Filter Configuration"), "Filter Name", "SHORT");
    ASSERT_NE(filter, nullptr) << routing("ref-j").dump();
    pv::Packet small = pv::tcp("192.0.2.7", "10.5.0.9", 80);
    pv::Trouble t;
    EXPECT_EQ(pv::verdict_name(pv::junos_filter_verdict(*filter, small, t)), std::string("deny")) << filter->dump();
    EXPECT_EQ(t.why, "");
    EXPECT_TRUE(said(reports_at("ref-j.conf", 6),
                     "filter SHORT: every term is left out: the filter keeps none, and its implicit discard takes every packet"))
        << listed(reports_at("ref-j.conf", 6));
}

/* A route map named but not defined: the router takes no route through it. The saved map holds
 * no clause, so it denies every route, and each reference is reported. */
TEST(References, UndefinedRouteMapsDenyEveryRoute) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    rv::Route r;
    r.prefix = "10.2.0.0/24";
    r.protocol = "connected";
    rv::Route default_route;
    default_route.prefix = "0.0.0.0/0";
    default_route.protocol = "static";
    /* a redistribution's and a neighbour's; a default route's (ref-ios2: originated through
     * "default-information originate always route-map", sent through "default-originate") */
    for (const auto &[host, name, route] :
         {std::tuple{"ref-ios", "NOPE-MAP", r}, std::tuple{"ref-ios", "NOPE-BGP", r},
          std::tuple{"ref-ios2", "NOPE-DEF", default_route}, std::tuple{"ref-ios2", "NOPE-ORIG", default_route}}) {
        SCOPED_TRACE(name);
        const rv::Evaluator maps(routing(host));
        EXPECT_EQ(std::string(rv::verdict_name(maps.verdict(name, route, rv::Ending::implicit_deny))), "reject");
    }
    EXPECT_TRUE(said(reports_at("ref-ios.cfg", 21),
                     "route map NOPE-MAP not read: the file does not define it, and the router "
                     "redistributes no route through it: saved with no clause, denying every route"))
        << listed(reports_at("ref-ios.cfg", 21));
    EXPECT_TRUE(said(reports_at("ref-ios.cfg", 24), "route map NOPE-BGP not read: the file does not define it"))
        << listed(reports_at("ref-ios.cfg", 24));
    EXPECT_TRUE(reports_at("ref-ios.cfg", 20).empty()) << listed(reports_at("ref-ios.cfg", 20));
}

/* A process's distribute list naming an access list or prefix list the router does not hold
 * (none defined, or every line of it refused) filters nothing: the process keeps no such filter,
 * and each is reported at its line. One naming a route map the file does not define takes no
 * route: it names a map saved with no clause. */
TEST(References, DistributeListsOfListsTheRouterDoesNotHold) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const json &attrs = attributes("ref-ios");
    rv::Route learned;
    learned.prefix = "10.9.0.0/24";
    const struct {
        const char *protocol, *process;
        bool out;
        int line;
        const char *report;
        const char *verdict; /* on a route learned or sent */
    } rows[] = {
        {"rip", "", false, 26, "access list NOPE-RIP not read: the router holds no such list", "accept"},
        {"rip", "", true, 27, "prefix list NOPE-PL not read: the router holds no such list", "accept"},
        {"eigrp", "10", false, 30,
         "route map NOPE-DRM not read: the file does not define it, and the router takes no route it learns through it",
         "reject"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.protocol) + (row.out ? " out" : " in"));
        EXPECT_TRUE(said(reports_at("ref-ios.cfg", row.line), row.report)) << listed(reports_at("ref-ios.cfg", row.line));
        rv::Route r = learned;
        r.protocol = row.out ? "static" : row.protocol;
        rv::Trouble t;
        EXPECT_EQ(std::string(rv::verdict_name(rv::process_filtered(attrs, row.protocol, row.process, row.out, r, t))),
                  row.verdict);
        EXPECT_EQ(t.why, "");
    }
    for (const auto &[line, report] : std::vector<std::pair<int, std::string>>{
             {31, "access list NOPE-SRC not read: the router holds no such list, and filters no route through it: the "
                  "process keeps no outbound distribute list for that source"},
             {32, "prefix list REFUSED not read: the router holds no such list"}}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(said(reports_at("ref-ios.cfg", line), report)) << listed(reports_at("ref-ios.cfg", line));
    }
    const json *intf = interface_row("ref-ios", "GigabitEthernet0/0");
    ASSERT_NE(intf, nullptr);
    EXPECT_EQ(intf->dump().find("REFUSED"), std::string::npos) << intf->dump();
}

/* A policy's class naming no class map the file defines is refused by the router, with the lines
 * under it: the policy keeps the classes it holds, and each refused line is reported. */
TEST(References, PolicyClassOfNoClassMapIsLeftOut) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const json &qos = pv::first_row(attributes("ref-ios"), "IP QoS Parameters");
    EXPECT_EQ(qos.dump().find("NOPE-CLASS"), std::string::npos) << qos.dump();
    EXPECT_NE(qos.dump().find("\"CM\""), std::string::npos) << qos.dump();
    EXPECT_TRUE(said(reports_at("ref-ios.cfg", 37),
                     "not read: the file defines no class map of that name, and the router refuses such a class in a "
                     "policy: the policy's later classes take the packets"))
        << listed(reports_at("ref-ios.cfg", 37));
    EXPECT_TRUE(said(reports_at("ref-ios.cfg", 38), "left out with its class")) << listed(reports_at("ref-ios.cfg", 38));
}

/* Every left-out clause that denied says where its routes go now, each at its own line. */
TEST(References, EveryLeftOutDenyClauseSaysWhereItsRoutesGo) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    for (const auto &[line, clause] :
         std::vector<std::pair<int, std::string>>{{13, "route-map RM deny 10"}, {15, "route-map RM deny 20"}}) {
        SCOPED_TRACE(clause);
        EXPECT_TRUE(
            said(reports_at("ref-ios.cfg", line), clause + ": left out: traffic this entry denied now meets the next entries"))
            << listed(reports_at("ref-ios.cfg", line));
    }
}

/* The route maps and policies every place of a node names ("Route Map / Route Policy", a
 * ScreenOS route exchange's "Route Map"), in order. */
void route_names(const json &v, std::vector<std::string> &out) {
    if (v.is_array())
        for (const json &x : v) route_names(x, out);
    if (!v.is_object()) return;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if ((it.key() == "Route Map / Route Policy" || it.key() == "Route Map") && it.value().is_string())
            out.push_back(it.value().get<std::string>());
        route_names(it.value(), out);
    }
}

/* A route map, policy or prefix list a file does not define, named where routes are taken, sent,
 * redistributed or originated: each reference gives what the device does with the missing name
 * and is reported at its line with what the model now does. IOS originates no default route
 * through a route map it does not hold (saved as a map with no clause, which denies every route)
 * and filters nothing through a prefix list it does not hold; IOS-XR and JunOS commit
 * no reference to a missing policy or route map, so the statement is left out (a JunOS chain
 * keeps the policies the file defines). */
TEST(References, UndefinedRouteReferencesGiveTheDevicesVerdict) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const struct {
        const char *file;
        int line;
        const char *report;
    } reports[] = {
        {"ref-ios2.cfg", 7,
         "route map NOPE-DEF not read: the file does not define it, and the router originates no default route, \"always\" or "
         "not, through it: saved with no clause, denying every route"},
        {"ref-ios2.cfg", 10,
         "route map NOPE-ORIG not read: the file does not define it, and the router sends the neighbour no "
         "default route through it"},
        {"ref-ios2.cfg", 11,
         "prefix list NOPE-PL not read: the file does not define it, and the router passes every route through it: the "
         "neighbour keeps no inbound prefix list"},
        {"ref-xr2.cfg", 7,
         "left out: route policy NOPE-DEF is not defined in the file, and the router commits no statement attaching it, so the "
         "process originates no default route"},
        {"ref-xr2.cfg", 8, "left out: route policy NOPE-RED is not defined in the file"},
        {"ref-xr2.cfg", 13, "left out: route policy NOPE-BGP is not defined in the file"},
        {"ref-xr2.cfg", 14,
         "left out: route policy NOPE-AGG is not defined in the file, and the router commits no "
         "statement attaching it, so the process makes no such aggregate"},
        {"ref-xr2.cfg", 19, "so the neighbour keeps no inbound policy"},
        {"ref-xr2.cfg", 28,
         "left out: route policy NOPE-RIP is not defined in the file, and the router commits no statement attaching it, so "
         "the RIP interface GigabitEthernet0/0/0/3 keeps no outbound policy"},
        {"ref-j2.conf", 4,
         "policy NOEXPORT not read: the file does not define it, and the device commits no chain naming a missing policy: the "
         "chain keeps the policies the file defines"},
        {"ref-j2.conf", 7,
         "policy NOIMPORT not read: the file does not define it, and the device commits no chain naming a "
         "missing policy: the chain is left out, as if not written"},
        {"ref-j2.conf", 8, "policy NOEXP not read"},
    };
    for (const auto &r : reports) {
        SCOPED_TRACE(std::string(r.file) + ":" + std::to_string(r.line));
        EXPECT_TRUE(said(reports_at(r.file, r.line), r.report)) << r.report << "\n" << listed(reports_at(r.file, r.line));
    }
    /* the names kept resolve; the missing ones are kept only where IOS denies every route */
    const struct {
        const char *host;
        std::vector<std::string> names; /* the references saved, sorted */
    } kept[] = {
        {"ref-ios2", {"NOPE-DEF", "NOPE-ORIG"}},
        /* the neighbour's and the redistribution's (the RIP interface's below); the external
         * neighbour's inbound NOPE-IN is not committed, and IOS-XR takes no route from an external
         * peer without a policy: the policy that denies every route */
        {"ref-xr2", {"(ebgp-default-deny)", "PASS", "PASS"}},
        {"ref-j2",
         {"P1", "P1", "P1", "P1", "P1", "P1"}}, /* the OSPF export, the BGP group's chains where each saved place names them */
    };
    for (const auto &k : kept) {
        SCOPED_TRACE(k.host);
        std::vector<std::string> names;
        route_names(attributes(k.host), names);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, k.names);
    }
    /* the neighbour filters inbound through nothing, outbound through the prefix list defined */
    const json *af = rv::peer_family(attributes("ref-ios2"), "10.1.0.2");
    ASSERT_NE(af, nullptr);
    const json &filters = pv::first_row(*af, "Route Filters");
    EXPECT_EQ(pv::cell(filters, "Receive Prefix/Distribute List"), "") << af->dump();
    EXPECT_EQ(pv::cell(filters, "Send Prefix/Distribute List"), "PL-OK") << af->dump();
    /* a JunOS neighbour's chain of no policy the file defines is left out: the neighbour takes
     * its group's, as where it names none */
    const json *j = rv::peer_family(attributes("ref-j2"), "10.1.0.2");
    ASSERT_NE(j, nullptr);
    std::vector<std::string> in;
    for (const json &p : table(*j, "Routing Policies"))
        if (pv::cell(p, "Applicable Direction") == "In") in.push_back(pv::cell(p, "Route Map / Route Policy"));
    EXPECT_EQ(in, std::vector<std::string>{"P1"}) << j->dump();
}

/* A neighbour's prefix list, AS-path list or access list the file does not define filters
 * nothing on the router: the neighbour keeps no filter of that kind and direction, a peer group
 * member not its group's either (its own statement replaces the group's), and each is reported
 * at its line. An AS-path list the file defines reaches the neighbour and the node's lists. */
TEST(References, UndefinedNeighbourListsPassEveryRoute) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const json &attrs = attributes("ref-ios2");
    const struct {
        const char *peer;
        bool out;
        const char *column; /* of the family's "Route Filters" */
        const char *kept;   /* what the neighbour keeps there ("" none) */
        int line;
        const char *report; /* "" none */
    } rows[] = {
        {"10.1.0.2", false, "Receive Path List", "7", 13, ""},
        {"10.1.0.3", false, "Receive Prefix/Distribute List", "", 19,
         "prefix list NOPE-PL2 not read: the file does not define it, and the router passes every route through it: the "
         "neighbour keeps no inbound prefix list, nor its peer group's"},
        {"10.1.0.3", true, "Send Path List", "", 20,
         "AS-path list 9 not read: the file does not define it, and the router passes every route through it: the neighbour "
         "keeps no outbound AS-path filter, nor its peer group's"},
        {"10.1.0.4", false, "Receive Prefix/Distribute List", "", 22,
         "access list 55 not read: the file does not define it, and the router passes every route through it: the neighbour "
         "keeps no inbound distribute list"},
    };
    rv::Route r;
    r.prefix = "11.0.0.0/8"; /* the group's prefix list denies it */
    r.protocol = "bgp";
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.peer) + (row.out ? " out" : " in"));
        const json *af = rv::peer_family(attrs, row.peer);
        ASSERT_NE(af, nullptr) << attributes("ref-ios2").dump();
        EXPECT_EQ(pv::cell(pv::first_row(*af, "Route Filters"), row.column), row.kept) << af->dump();
        const std::vector<std::string> at = reports_at("ref-ios2.cfg", row.line);
        if (*row.report == '\0') EXPECT_TRUE(at.empty()) << listed(at);
        else EXPECT_TRUE(said(at, row.report)) << row.report << "\n" << listed(at);
        if (*row.kept != '\0') continue;
        if (!row.out) {
            EXPECT_EQ(pv::cell(*af, "Prefix List In"), "") << af->dump();
        }
        rv::Trouble t;
        const rv::Verdict v = rv::peer_decision(attrs, row.peer, row.out, r, rv::Ending::implicit_deny, rv::Verdict::accept, t);
        EXPECT_EQ(std::string(rv::verdict_name(v)), "accept");
        EXPECT_EQ(t.why, "");
    }
    const json *paths = row_named(table(routing("ref-ios2"), "AS Path Lists"), "List Name", "7");
    ASSERT_NE(paths, nullptr) << routing("ref-ios2").dump();
    EXPECT_EQ(pv::cell(pv::first_row(*paths, "AS Path Configuration"), "Match Expression"), "^65001$") << paths->dump();
}

/* An IOS-XR RIP interface's route policies: the one the file defines filters what the interface
 * takes; the one it does not define is refused by the router, so the interface sends through
 * none. */
TEST(References, XrRipInterfaceKeepsOnlyDefinedPolicies) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const json &rip = pv::first_row(attributes("ref-xr2"), "RIP Parameters");
    const json *intf = row_named(table(rip, "Interface Information"), "Name", "GigabitEthernet0/0/0/3");
    ASSERT_NE(intf, nullptr) << rip.dump();
    const json &filters = pv::first_row(*intf, "Route Filters");
    EXPECT_EQ(pv::cell(filters, "Receive Filter"), "PASS") << intf->dump();
    EXPECT_EQ(pv::cell(filters, "Send Filter"), "") << intf->dump();
    EXPECT_TRUE(reports_at("ref-xr2.cfg", 27).empty()) << listed(reports_at("ref-xr2.cfg", 27));
}

} // namespace
