/* End to end for the statement forms of fed-ios-forms/ (our own): `pellarin import` of the folder,
 * then the saved project. Static routes as IOS, IOS-XR and ScreenOS write them (the interface and
 * gateway of a route with a next hop, VRFs, Null0, distance, tag, metric, the preference a
 * ScreenOS route has without one); an interface's IP MTU from its "mtu" or "ip mtu" and none
 * written where no file gives one; the contract a point-to-point subinterface's DLCI class gives
 * its PVC; and every line of the IOS files read (a value of it stored) or reported, the
 * words the model has no place for named with their lines. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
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
    const fs::path source = env && *env ? fs::path(env) : fs::path(PELLARIN_FED_IOS_E2E_SOURCE_DIR);
    return source / "tests" / "e2e" / "fed-ios-forms";
}

/* The import of the folder, with the lines no reader accounted for listed. */
const ImportRun &forms_import() {
    static const ImportRun run =
        import_run(PELLARIN_E2E_BIN, "fed-ios", "--both " + quoted(forms_dir().string()) + " --list-unaccounted");
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(forms_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

std::string cell(const json &row, const char *column) {
    if (!row.is_object() || !row.contains(column)) return "";
    const json &v = row[column];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/* The static routes of a routing-parameters row, one text a row with the cells the test reads. */
std::vector<std::string> routes_of(const json &ip_row) {
    std::vector<std::string> out;
    for (const json &r : ip_row.value("Static Routing Table", json::array()))
        out.push_back(cell(r, "Destination Address") + "/" + cell(r, "Subnet Mask") + " via " + cell(r, "Next Hop") + " if " +
                      cell(r, "Interface") + " gw " + cell(r, "Gateway") + " weight " + cell(r, "Administrative Weight") +
                      " tag " + cell(r, "Route Tag") + " metric " + cell(r, "Metric") + " vrf " + cell(r, "VRF Name") +
                      " permanent " + cell(r, "Permanent"));
    return out;
}

/* The interface row named `name` of the node's interface tables (a subinterface too). */
const json *intf_row(const json &attrs, const std::string &name) {
    if (!attrs.contains("IP Routing Parameters")) return nullptr;
    const json &ip = attrs["IP Routing Parameters"][0];
    for (const char *table : {"Interface Information", "Loopback Interfaces"}) {
        if (!ip.contains(table) || !ip[table].is_array()) continue;
        for (const json &row : ip[table]) {
            if (!row.is_object()) continue;
            if (cell(row, "Name") == name) return &row;
            if (!row.contains("Subinterface Information") || !row["Subinterface Information"].is_array()) continue;
            for (const json &sub : row["Subinterface Information"])
                if (cell(sub, "Name") == name) return &sub;
        }
    }
    return nullptr;
}

/* "Protocol = MTU" of each row of an interface's protocol MTUs. */
std::vector<std::string> protocol_mtus(const json &attrs, const std::string &intf) {
    std::vector<std::string> out;
    const json *row = intf_row(attrs, intf);
    EXPECT_NE(row, nullptr) << intf;
    if (row == nullptr) return out;
    if (!row->contains("Protocol MTUs") || !(*row)["Protocol MTUs"].is_array()) return out;
    for (const json &m : (*row)["Protocol MTUs"]) out.push_back(cell(m, "Protocol") + " = " + cell(m, "MTU"));
    return out;
}

} // namespace

TEST(FedIosFormsE2E, StaticRoutesKeepTheirInterfaceGatewayAndOptions) {
    ASSERT_EQ(forms_import().status, 0) << forms_import().err;
    EXPECT_EQ(
        routes_of(attrs_of("forms-xr1")["IP Routing Parameters"][0]),
        (std::vector<std::string>{
            "0.0.0.0/0.0.0.0 via 10.160.0.254 if  gw  weight 1 tag  metric  vrf  permanent Disabled",
            "10.162.0.0/255.255.0.0 via 10.160.0.253 if GigabitEthernet0/0/0/0 gw  weight 200 tag 44 metric  vrf  permanent "
            "Disabled",
            "10.175.128.0/255.255.128.0 via Null0 if  gw  weight 1 tag  metric  vrf  permanent Disabled",
            "10.120.0.0/255.255.0.0 via 10.111.0.9 if  gw  weight 30 tag  metric  vrf CUST permanent Disabled",
        }));
    EXPECT_EQ(
        routes_of(attrs_of("forms-r1")["IP Routing Parameters"][0]),
        (std::vector<std::string>{
            "10.9.0.0/255.255.0.0 via 10.30.2.2 if GigabitEthernet0/1 gw  weight 20 tag 5 metric  vrf  permanent Disabled",
            "10.10.0.0/255.255.0.0 via 10.30.2.2 if  gw  weight 1 tag  metric  vrf  permanent Disabled",
            "10.120.0.0/255.255.0.0 via 10.30.1.9 if GigabitEthernet0/0 gw  weight 30 tag  metric  vrf CUST permanent Disabled",
        }));
    /* ScreenOS: the routes of the virtual router's row; 20 where the route gives no preference */
    const json &ns = attrs_of("forms-ns1");
    std::vector<std::string> ns_routes;
    for (const json &vr : ns.value("Netscreen Parameters", json::array()))
        for (const json &row : vr.value("Virtual Routers", json::array()))
            for (const json &ip : row.value("IP Routing Parameters", json::array()))
                for (const std::string &r : routes_of(ip)) ns_routes.push_back(r);
    EXPECT_EQ(ns_routes, (std::vector<std::string>{
                             "0.0.0.0/0.0.0.0 via 198.51.100.1 if ethernet0/0 gw 198.51.100.1 weight 20 tag 9 metric 5 vrf  "
                             "permanent Enabled",
                             "10.50.0.0/255.255.0.0 via 198.51.100.3 if ethernet0/0 gw 198.51.100.3 weight 20 tag  metric  vrf  "
                             "permanent Disabled",
                         }))
        << ns.dump().substr(0, 2000);
}

TEST(FedIosFormsE2E, IpMtuOnlyWhereAFileGivesIt) {
    const json &r1 = attrs_of("forms-r1");
    EXPECT_EQ(protocol_mtus(r1, "GigabitEthernet0/0"), std::vector<std::string>{"IP = 1400"}); /* "mtu 1400": IOS's IP MTU too */
    EXPECT_EQ(protocol_mtus(r1, "GigabitEthernet0/1"), std::vector<std::string>{"IP = 1480"}); /* "ip mtu 1480" */
    EXPECT_EQ(protocol_mtus(r1, "Serial0/0"), std::vector<std::string>{});                     /* none given */
    const json &xr = attrs_of("forms-xr1");
    EXPECT_EQ(protocol_mtus(xr, "GigabitEthernet0/0/0/0"), std::vector<std::string>{}); /* IOS-XR "mtu" counts the frame */
    EXPECT_EQ(protocol_mtus(xr, "GigabitEthernet0/0/0/1"), std::vector<std::string>{"IP = 1500"}); /* "ipv4 mtu 1500" */
    const json *gi = intf_row(r1, "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(cell(*gi, "MTU"), "1400");
    EXPECT_EQ(cell(*intf_row(r1, "Serial0/0"), "Encapsulation"), "frame-relay ietf");
}

TEST(FedIosFormsE2E, PointToPointDlciClassGivesThePvcContract) {
    const json *pvc = nullptr;
    for (const json &link : forms_import().model["links"])
        if (link.value("name", "") == "forms-r2 : Serial1/0.201 <-> forms-r1 : Serial0/0.102") pvc = &link;
    ASSERT_NE(pvc, nullptr) << forms_import().model["links"].dump();
    const json &contract = (*pvc)["attributes"]["Contract Parameters"][0];
    /* the incoming direction comes from forms-r1, whose only DLCI names the class FAST */
    EXPECT_EQ(contract.value("Incoming CIR", 0.0), 256000.0);
    EXPECT_EQ(contract.value("Incoming Bc", 0.0), 32000.0);
    EXPECT_EQ(contract.value("Incoming Be", 0.0), 7000.0);
    EXPECT_EQ(contract.value("Outgoing CIR", 0.0), 56000.0); /* forms-r2 names no class */
}

TEST(FedIosFormsE2E, EveryIosLineReadOrReported) {
    const ImportRun &r = forms_import();
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);) {
        if (line.rfind("unaccounted line: ", 0) != 0) continue;
        /* the ScreenOS file's other statements are its own reader's; its routes are read here */
        const bool screenos = line.find("forms-ns1.cfg") != std::string::npos;
        if (!screenos || line.find(": set route ") != std::string::npos) ADD_FAILURE() << line;
    }
    for (const char *report : {
             "line 29: frame-relay mincir: map class setting not read: the model has no place for it",
             "line 32: ip route name: route name not read: the model has no place for it",
             "line 32: ip route track: route tracking not read: the model has no place for it",
             "line 33: ip route: next hop learned by DHCP not read: the model has no place for it",
             "line 21: router static description: route description not read: the model has no place for it",
             "line 24: address-family ipv6 unicast: address family not read: the model has no place for it",
             "line 25: ::/0 2001:db8::1: in a block that is not read",
             "line 6: set route 10.50.0.0/16: route description not read: the model has no place for it",
         })
        EXPECT_NE(r.err.find(report), std::string::npos) << report << "\n" << r.err;
}
