/* End to end for interface-kinds/ (our own configurations): `pellarin import` of the folder, then
 * the saved project and the reports. Multilink PPP bundles (IOS "MultilinkN" with its members'
 * "ppp multilink group N" or "multilink-group N", JunOS link services units named by "family mlppp
 * bundle") and ATM IMA groups ("ATMx/IMAn", "ima-group n") are aggregates with their aggregation
 * type, minimum links, members and protocol rows, linked to their peers as PPP and ATM links; a
 * firewall's redundant pair negotiates nothing; a JunOS port whose switching units carry VLAN tags
 * is a trunk; Ethernet ports faster than 10 Gbit/s take the fastest Ethernet type; and each value
 * an interface carries is written where its kind's rows have a place for it, or reported with the
 * kind named (a management port's and a layer-2 switch's addressed interface keep their address
 * and status). */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/json_rows.h"
#include "support/project_links.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::cell;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;
using test_support::quoted;
using test_support::row_at;
using test_support::row_named;
using test_support::table;

namespace {

fs::path kinds_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    const fs::path source = env && *env ? fs::path(env) : fs::path(PELLARIN_KINDS_E2E_SOURCE_DIR);
    return source / "tests" / "e2e" / "interface-kinds";
}

const ImportRun &kinds_import() {
    static const ImportRun run = import_run(PELLARIN_E2E_BIN, "intf-kinds",
                                            "--cisco " + quoted((kinds_dir() / "cisco").string()) + " --juniper " +
                                                quoted((kinds_dir() / "juniper").string()) + " --list-unaccounted");
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(kinds_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* The table `name` of row 0 of the node's compound `parameters` ("IP Routing Parameters" ...). */
const json &table_of(const std::string &host, const char *parameters, const char *name) {
    return table(test_support::first_row(attrs_of(host), parameters), name);
}

/* The cell `column` of the row `path` leads to from `row`; "" when a row on the way is missing. */
std::string cell_at(const json &row, std::initializer_list<std::variant<const char *, int>> path, const char *column) {
    const json *at = row_at(row, path);
    return at != nullptr ? cell(*at, column) : "";
}

/* The text of the report of line `line` of the file `file`; "" when none names that line. */
std::string report_of(const std::string &file, int line) {
    const ImportRun &r = kinds_import();
    for (const test_support::FileReport &rep : test_support::reports_of_file(test_support::file_reports(r.out + r.err), file))
        if (rep.line == line) return rep.text;
    return "";
}

/* The port types of a node, by port name. */
std::string port_type(const std::string &host, const std::string &port) {
    const json *node = node_named(kinds_import().model, host);
    if (node == nullptr || !node->contains("ports")) return "";
    for (const json &p : (*node)["ports"])
        if (p[0].get<std::string>() == port) return p[1].get<std::string>();
    return "";
}

} // namespace

TEST(InterfaceKindsE2E, ImportsEveryLineReadOrReported) {
    const ImportRun &r = kinds_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.model.value("nodes", json::array()).size(), 9u);
    EXPECT_EQ(r.err.find("unaccounted line:"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("unplaced line:"), std::string::npos) << r.err;
}

/* Each bundle is a row of "Aggregate Interfaces" with the type and minimum links the device runs it
 * with (one link when the file names none), each of its links names it, and its OSPF row sits
 * among the aggregates' as a port channel's does. */
TEST(InterfaceKindsE2E, MultilinkAndImaBundlesAreAggregates) {
    const struct {
        const char *node, *bundle, *type, *minimum, *ospf_cost;
        std::vector<std::string> members;
    } cases[] = {
        {"bundle-r1", "Multilink1", "Multilink PPP", "2", "20", {"Serial0/0", "Serial0/1"}},
        {"bundle-r1", "ATM0/IMA0", "ATM IMA", "2", "", {"ATM0/0", "ATM0/1"}},
        /* the older "multilink-group N" form of the members */
        {"bundle-r2", "Multilink1", "Multilink PPP", "1", "", {"Serial0/0", "Serial0/1"}},
        {"bundle-r2", "ATM0/IMA0", "ATM IMA", "1", "", {"ATM0/0"}},
        /* JunOS: each link services unit is a bundle, braces and set forms */
        {"bundle-j1", "lsq-0/0/0.0", "Multilink PPP", "2", "30", {"t1-1/0/0", "t1-1/0/1"}},
        {"bundle-j2", "lsq-0/0/0.0", "Multilink PPP", "1", "", {"t1-2/0/0", "t1-2/0/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.bundle);
        const json *row = row_named(table_of(c.node, "IP Routing Parameters", "Aggregate Interfaces"), "Name", c.bundle);
        ASSERT_NE(row, nullptr);
        const json *parms = row_at(*row, {"Aggregation Parameters", 0});
        ASSERT_NE(parms, nullptr);
        EXPECT_EQ(cell(*parms, "Aggregation Type"), c.type);
        EXPECT_EQ(cell(*parms, "Minimum Links"), c.minimum);
        /* no distribution method: that spreads an Ethernet channel's traffic */
        EXPECT_FALSE(test_support::has_cell(*parms, "Distribution Algorithm"));
        std::vector<std::string> members;
        for (const json &port : table_of(c.node, "IP Routing Parameters", "Interface Information")) {
            const json *aggr = row_at(port, {"Aggregation Parameters", 0});
            if (aggr == nullptr || cell(*aggr, "Aggregate Interface") != c.bundle) continue;
            members.push_back(cell(port, "Name"));
            /* a serial or ATM link negotiates no Ethernet aggregation */
            EXPECT_FALSE(test_support::has_cell(*aggr, "Ethernet Parameters")) << cell(port, "Name");
        }
        EXPECT_EQ(members, c.members);
        const json *ospf = row_named(table_of(c.node, "OSPF Parameters", "Aggregate Interfaces"), "Name", c.bundle);
        ASSERT_NE(ospf, nullptr);
        EXPECT_EQ(cell(*ospf, "Area ID"), "0.0.0.0");
        if (*c.ospf_cost) {
            EXPECT_EQ(cell(*ospf, "Cost"), c.ospf_cost);
        }
    }
    /* no bundle is a port of its own, nor a physical row */
    EXPECT_EQ(port_type("bundle-r1", "Multilink1"), "");
    EXPECT_EQ(row_named(table_of("bundle-r1", "IP Routing Parameters", "Interface Information"), "Name", "Multilink1"), nullptr);
}

/* Two routers' bundles on one subnet are linked as PPP (multilink) and ATM (IMA) links; a link a
 * re-entered block took out of its bundle ("no ppp multilink group") is a link of its own. */
TEST(InterfaceKindsE2E, BundlesLinkAsTheirMedia) {
    const ImportRun &r = kinds_import();
    std::set<std::string> models;
    const json links = r.model.value("links", json::array());
    for (const json &link : links) {
        const json ends = link.value("ends", json::array());
        const json end = ends.empty() ? json::object() : ends[0];
        models.insert(end.value("name", "") + "/" + end.value("port", "") + " " +
                      link.value("attributes", json::object()).value("model", ""));
    }
    EXPECT_EQ(models, (std::set<std::string>{"bundle-r1/Multilink1 ppp_adv", "bundle-r1/ATM0/IMA0 ATM_adv",
                                             "bundle-j1/lsq-0/0/0.0 ppp_adv"}))
        << links.dump();
    const json *serial2 = row_named(table_of("bundle-r1", "IP Routing Parameters", "Interface Information"), "Name", "Serial0/2");
    ASSERT_NE(serial2, nullptr);
    EXPECT_EQ(cell_at(*serial2, {"Aggregation Parameters", 0}, "Aggregate Interface"), "");
}

/* What a bundle's members, its bundles and a dialer say that the model has no place for, each
 * with its line; and the device-wide method port channels spread their traffic by where no
 * channel takes it: a layer-2 switch's port channels (which the switch model keeps no method
 * for), a router with bundles but no Ethernet channel (IOS and JunOS). */
TEST(InterfaceKindsE2E, LinkSettingsWithoutAPlaceAreReported) {
    const struct {
        const char *file;
        int line;
        const char *text;
    } cases[] = {
        {"bundle-r1.cfg", 12, "ppp multilink fragment disable: not read: the model has no place for it"},
        {"bundle-r1.cfg", 45, "ima clock-mode common: not read: the model has no place for it"},
        {"bundle-r1.cfg", 49, "ima-group: not read: the file has no interface of IMA group 3; the link belongs to no bundle"},
        {"bundle-r1.cfg", 54,
         "ppp multilink: not read: the interface joins no multilink bundle of the file; the model has no place for a bundle "
         "made while the device runs"},
        {"bundle-r1.cfg", 55, "dialer pool 1: not read: the model has no place for it"},
        {"bundle-j1.conf", 25, "interfaces lsq-0/0/0 unit 0 fragment-threshold: not read: the model has no place for it"},
        {"kinds-sw2.cfg", 21,
         "port-channel load-balance: not read: the switch model keeps no traffic-spreading method for its own port channels"},
        {"bundle-r2.cfg", 25,
         "port-channel load-balance: not read: no port channel of the file spreads its traffic by this method"},
        {"bundle-j2.conf", 9,
         "forwarding-options hash-key: not read: no port channel of the file spreads its traffic by this method"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.line));
        EXPECT_EQ(report_of(c.file, c.line), c.text);
    }
}

/* A firewall's redundant pair is an Ethernet aggregate whose members negotiate nothing: one is
 * active, the other stands by, which the model has no place for and each member's line says. */
TEST(InterfaceKindsE2E, RedundantPairMembersNegotiateNothing) {
    const json *pair = row_named(table_of("kinds-fw1", "IP Routing Parameters", "Aggregate Interfaces"), "Name", "Redundant1");
    ASSERT_NE(pair, nullptr);
    const json *parms = row_at(*pair, {"Aggregation Parameters", 0});
    ASSERT_NE(parms, nullptr);
    EXPECT_EQ(cell(*parms, "Aggregation Type"), "Ethernet");
    for (const char *member : {"GigabitEthernet0/1", "GigabitEthernet0/2"}) {
        SCOPED_TRACE(member);
        const json *row = row_named(table_of("kinds-fw1", "IP Routing Parameters", "Interface Information"), "Name", member);
        ASSERT_NE(row, nullptr);
        const json *aggr = row_at(*row, {"Aggregation Parameters", 0});
        ASSERT_NE(aggr, nullptr);
        EXPECT_EQ(cell(*aggr, "Aggregate Interface"), "Redundant1");
        const json *eth = row_at(*aggr, {"Ethernet Parameters", 0});
        ASSERT_NE(eth, nullptr);
        EXPECT_EQ(cell(*eth, "Protocol"), "NONE");
        EXPECT_FALSE(test_support::has_cell(*eth, "LACP Parameters"));
    }
    EXPECT_NE(report_of("kinds-fw1.cfg", 16).find("GigabitEthernet0/2 is the active member"), std::string::npos);
    EXPECT_NE(report_of("kinds-fw1.cfg", 17).find("GigabitEthernet0/1 is the standby member"), std::string::npos);
}

/* Each value written where the interface's kind has a row for it: a BVI's HSRP and VRRP groups,
 * IP MTU and secondary address; a tunnel's secondary address; address translation on a loopback,
 * tunnel, BVI and port channel alike; a port channel's crypto map; a pseudowire on a port
 * channel's subinterface, on a port channel's service instance and on a JunOS aggregate's unit. */
TEST(InterfaceKindsE2E, ValuesAreWrittenWhereTheKindHasAPlace) {
    const json *bvi = row_named(table_of("kinds-r1", "IP Routing Parameters", "BVI Interfaces"), "Name", "BVI1");
    ASSERT_NE(bvi, nullptr);
    EXPECT_EQ(cell_at(*bvi, {"Protocol MTUs", 0}, "MTU"), "1400");
    EXPECT_EQ(cell_at(*bvi, {"Secondary Address Information", 0}, "Address"), "10.132.39.1");
    const json *tunnel = row_named(table_of("kinds-r1", "IP Routing Parameters", "Tunnel Interfaces"), "Name", "Tunnel0");
    ASSERT_NE(tunnel, nullptr);
    EXPECT_EQ(cell_at(*tunnel, {"Secondary Address Information", 0}, "Address"), "10.132.101.1");

    const json *hsrp = row_named(table(attrs_of("kinds-r1"), "HSRP Parameters"), "Interface Name", "BVI1");
    ASSERT_NE(hsrp, nullptr);
    EXPECT_EQ(cell_at(*hsrp, {"Group Information", 0}, "Number"), "6");
    EXPECT_EQ(cell_at(*hsrp, {"Group Information", 0}, "Interface Priority"), "120");
    const json *vrrp = row_named(table_of("kinds-r1", "VRRP Parameters", "Interface Information"), "Interface Name", "BVI1");
    ASSERT_NE(vrrp, nullptr);
    EXPECT_EQ(cell_at(*vrrp, {"Group Information", 0}, "Number"), "8");

    /* a port channel's crypto map (its block entered a second time) among the ports' IPsec rows */
    const json *ipsec = row_named(table_of("kinds-r1", "IPSec Parameters", "Interface Information"), "Name", "Port-channel7");
    ASSERT_NE(ipsec, nullptr);
    EXPECT_EQ(cell(*ipsec, "Security Association/Crypto Map Set Name"), "CM");

    std::set<std::string> nat;
    for (const json &row : table_of("kinds-r1", "NAT Parameters", "Interface Information"))
        nat.insert(cell(row, "Name") + " " + cell(row, "Status"));
    EXPECT_EQ(nat, (std::set<std::string>{"Loopback0 Inside", "Tunnel0 Outside", "BVI1 Inside"}));

    const struct {
        const char *node, *parent, *sub, *vc_id, *peer;
    } wires[] = {
        {"kinds-r1", "Port-channel7", "Port-channel7.100", "7100", "10.72.255.9"},
        {"kinds-r1", "Port-channel5", nullptr, "5520", "10.55.255.9"},
        {"kinds-j1", "ae0", "ae0.100", "100", "10.85.255.2"},
    };
    for (const auto &w : wires) {
        SCOPED_TRACE(std::string(w.node) + " " + w.parent);
        const json *parent = row_named(table_of(w.node, "LDP Based", "Interface Information"), "Name", w.parent);
        ASSERT_NE(parent, nullptr);
        const json *vc = w.sub ? row_named(table(*parent, "Subinterface Information"), "Name", w.sub) : parent;
        ASSERT_NE(vc, nullptr);
        EXPECT_EQ(cell(*vc, "VC ID"), w.vc_id);
        EXPECT_EQ(cell_at(*vc, {"Remote Peers", 0}, "IP Address"), w.peer);
    }
}

/* Each value an interface's kind has no row for is reported with its line and the kind, never
 * dropped: a loopback's OSPF network type, cost and timers (IOS and JunOS), RIP values, VRRP group
 * and pseudowire; a tunnel's HSRP group; a BVI's crypto map; a virtual template's statements; a
 * management port's OSPF and description. */
TEST(InterfaceKindsE2E, ValuesWithoutAPlaceOnTheirKindAreReported) {
    const struct {
        const char *file;
        int line;
        const char *statement, *kind;
    } cases[] = {
        {"kinds-r1.cfg", 5, "ip ospf network", "Loopback"},
        {"kinds-r1.cfg", 6, "ip ospf cost", "Loopback"},
        {"kinds-r1.cfg", 7, "ip ospf hello-interval", "Loopback"},
        {"kinds-r1.cfg", 8, "ip rip", "Loopback"},
        {"kinds-r1.cfg", 9, "vrrp", "Loopback"},
        {"kinds-r1.cfg", 11, "xconnect", "Loopback"},
        {"kinds-r1.cfg", 16, "standby", "Tunnel"},
        {"kinds-r1.cfg", 50, "interface Virtual-Template1", "Virtual-Template"},
        {"kinds-r1.cfg", 52, "ip access-group", "Virtual-Template"},
        {"kinds-r1.cfg", 53, "ip ospf cost", "Virtual-Template"},
        {"kinds-r1.cfg", 75, "crypto map", "BVI"},
        {"kinds-j1.conf", 50, "interface lo0.0 metric", "Loopback"},
        {"kinds-j1.conf", 51, "interface lo0.0 hello-interval", "Loopback"},
        {"kinds-j1.conf", 54, "interface fxp0.0", "management"},
        {"kinds-j1.conf", 55, "interface fxp0.0 passive", "management"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.line));
        EXPECT_EQ(report_of(c.file, c.line),
                  std::string(c.statement) + ": not read: the model has no place for it on a " + c.kind + " interface");
    }
    /* the virtual template's unnumbered address is reported with its header (the same words) */
    const ImportRun &r = kinds_import();
    EXPECT_NE((r.out + r.err).find("The statement occurs 2 times, on lines 50-51."), std::string::npos);
    /* a management port, and a layer-2 switch's addressed VLAN interface, keep their address and
     * status; a description or helper address has no place */
    EXPECT_EQ(report_of("kinds-j1.conf", 39),
              "interface fxp0.0: not read: the model keeps a management interface's address and status only");
    EXPECT_EQ(report_of("kinds-sw2.cfg", 8),
              "interface Vlan1: not read: the model keeps a management interface's address and status only");
    EXPECT_NE((r.out + r.err).find("The statement occurs 2 times, on lines 8 and 10."), std::string::npos);
    /* the loopback's own rows keep what they have a place for */
    const json *lo = row_named(table_of("kinds-r1", "OSPF Parameters", "Loopback Interfaces"), "Name", "Loopback0");
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(cell(*lo, "Area ID"), "0.0.0.0");
    EXPECT_FALSE(test_support::has_cell(*lo, "Cost"));
}

/* A JunOS switch port whose switching units carry VLAN tags ("flexible-vlan-tagging", "vlan-id N")
 * is a trunk that sends each unit's VLAN tagged, not an access port of VLAN 1; its routed unit is
 * a dot1Q subinterface of the router. */
TEST(InterfaceKindsE2E, TaggedSwitchingUnitsMakeATrunk) {
    const json *port = row_named(table(attrs_of("kinds-sw1"), "Switch Port Configuration"), "Name", "ge-0/0/1");
    ASSERT_NE(port, nullptr);
    const json *vlans = row_at(*port, {"VLAN Parameters", 0});
    ASSERT_NE(vlans, nullptr);
    EXPECT_EQ(cell(*vlans, "Port Type"), "Trunk");
    std::set<std::string> supported;
    for (const json &v : table(*vlans, "Supported VLANs"))
        supported.insert(cell(v, "Identifier (VID)") + " " + cell(v, "Tagging"));
    EXPECT_EQ(supported, (std::set<std::string>{"10 Send Tagged", "20 Send Tagged"}));
    const json *routed = row_named(table_of("kinds-sw1", "IP Routing Parameters", "Interface Information"), "Name", "ge-0/0/1");
    ASSERT_NE(routed, nullptr);
    const json *unit = row_named(table(*routed, "Subinterface Information"), "Name", "ge-0/0/1.30");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(cell_at(*unit, {"Layer 2 Mappings", 0}, "VLAN Identifier"), "30");
}

/* Ethernet ports faster than 10 Gbit/s are typed with the fastest Ethernet type there is, as
 * their rate says, never as 10 Mbit/s ones. */
TEST(InterfaceKindsE2E, FastEthernetPortsTakeTheFastestEthernetType) {
    const struct {
        const char *node, *port, *type;
    } cases[] = {
        {"kinds-r1", "FortyGigabitEthernet1/0/1", "ethernet:10GBaseX"},
        {"kinds-r1", "HundredGigE1/0/2", "ethernet:10GBaseX"},
        {"kinds-j1", "et-0/0/1", "ethernet:10GBaseX"},
        {"kinds-j1", "ge-0/0/0", "ethernet:1000BaseX"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.port);
        EXPECT_EQ(port_type(c.node, c.port), c.type);
    }
}
