/* End to end for service routers: `pellarin import` of the service-edge example, its files put
 * in one folder together with an IOS and a JunOS router, a broken service-router file and a
 * text file, so that each file is taken by its content. The saved project holds the routers
 * with their customers, SDPs, the four subscriber-service tables, the VPRN's VRF, the local
 * Epipe's cross-connect, and the links between the routers and to the customer's router; the
 * broken file is reported with its lines and imports all the same. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/e2e_import.h"
#include "support/project_links.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::ImportSteps;
using test_support::node_named;
using test_support::quoted;

namespace {

fs::path source_dir() {
    const char *env = std::getenv("PELLARIN_TEST_SOURCE_DIR");
    return env && *env ? fs::path(env) : fs::path(PELLARIN_SERVICE_E2E_SOURCE_DIR);
}

const json *row_with(const json &rows, const std::string &column, const json &value) {
    for (const json &r : rows)
        if (r.contains(column) && r[column] == value) return &r;
    return nullptr;
}

/* A service router whose SDP block is never closed and whose far end is no address; the file
 * ends inside its service block. */
const char *const kBroken = R"(exit all
configure
    system
        name "pe9"
    exit
    router Base
        interface "system"
            address 10.0.0.9/32
        exit
    exit
    service
        customer 100 create
            description "Acme"
        exit
        sdp 91 mpls create
            far-end pe1
        epipe 900 customer 100 create
            sap 1/1/1:900 create
            exit
)";

/* The service-edge example's files (its service routers and the customer's router) in `to`. */
void service_edge_copy(const fs::path &to) {
    fs::create_directories(to);
    const fs::path edge = source_dir() / "examples" / "service-edge";
    for (const auto &sub : {"service-router", "cisco"})
        for (const auto &e : fs::directory_iterator(edge / sub)) fs::copy_file(e.path(), to / e.path().filename());
}

ImportRun import_mixed() {
    ImportSteps steps;
    steps.before = [](const fs::path &work) {
        const fs::path mixed = work / "mixed";
        service_edge_copy(mixed);
        fs::copy_file(source_dir() / "examples" / "metro-ring" / "juniper" / "metro-b.conf", mixed / "metro-b.conf");
        std::ofstream(mixed / "pe9.cfg") << kBroken;
        std::ofstream(mixed / "notes.txt") << "To configure a service, enter configure service, then exit all.\n";
    };
    return import_run(PELLARIN_E2E_BIN, "sr", "--both mixed", steps);
}

} // namespace

TEST(ServiceRouterE2E, ServicesOfTheExampleNetwork) {
    ASSERT_TRUE(fs::exists(source_dir() / "examples" / "metro-ring" / "juniper" / "metro-b.conf"));
    const ImportRun r = import_mixed();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes"));

    for (const char *name : {"pe1", "pe2", "pe3", "pe9", "ce-acme", "metro-b"})
        EXPECT_NE(node_named(r.model, name), nullptr) << name;

    // The broken file: its lines in the message window, and only its as malformed (the others
    // report only the statements the model has no place for).
    EXPECT_NE(r.err.find("pe9.cfg"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 15: sdp: block not closed by exit"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 16: far-end: value cannot be read"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ends inside an open block"), std::string::npos) << r.err;
    for (const char *file : {"pe1.cfg", "pe2.cfg", "pe3.cfg"})
        EXPECT_EQ(r.err.find(std::string("Skipped a malformed statement in file (mixed/") + file), std::string::npos) << r.err;

    // The core links between the routers and the customer's link to the VPRN interface.
    for (const auto &[a, b] : {std::pair{"pe1", "pe2"}, {"pe1", "pe3"}, {"pe2", "pe3"}, {"ce-acme", "pe1"}}) {
        bool found = false;
        for (const std::string &l : test_support::project_links(r.model))
            found =
                found || (l.rfind(std::string(a) + "/", 0) == 0 && l.find(" <-> " + std::string(b) + "/") != std::string::npos);
        EXPECT_TRUE(found) << a << " - " << b;
    }

    const json *pe1 = node_named(r.model, "pe1");
    ASSERT_NE(pe1, nullptr);
    const json &a1 = (*pe1)["attributes"];

    const json &customers = a1["Customers"];
    ASSERT_EQ(customers.size(), 3u);
    const json *acme = row_with(customers, "Customer ID", 100);
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ((*acme)["Customer Information"][0].value("Description", ""), "Acme Corp");
    EXPECT_EQ((*acme)["Customer Information"][0].value("Phone", ""), "555-0100");

    const json &sdps = a1["Service Distribution Points"];
    ASSERT_EQ(sdps.size(), 2u);
    const json *sdp12 = row_with(sdps, "Identifier", 12);
    ASSERT_NE(sdp12, nullptr);
    EXPECT_EQ(sdp12->value("Type", ""), "MPLS");
    EXPECT_EQ(sdp12->value("Far End", ""), "10.0.0.2");
    const json &params = (*sdp12)["SDP Parameters"][0];
    EXPECT_EQ(params.value("LDP", ""), "Enabled");
    EXPECT_EQ(params.value("Path MTU", 0), 9000);
    EXPECT_EQ(params["Keep Alives"][0].value("Status", ""), "Enabled");
    EXPECT_EQ(params["Keep Alives"][0].value("Hello Time", 0), 10);
    const json *sdp13 = row_with(sdps, "Identifier", 13);
    ASSERT_NE(sdp13, nullptr);
    EXPECT_EQ((*sdp13)["SDP Parameters"][0]["LSPs"][0].value("LSP Name", ""), "pe1-pe3");

    const json &subs = a1["Subscriber Services"][0];
    const json &vll = subs["Virtual Leased Line Services"];
    ASSERT_EQ(vll.size(), 1u);
    EXPECT_EQ(vll[0].value("VLL Type", ""), "Epipe");
    EXPECT_EQ(vll[0].value("Service ID", 0), 100);
    EXPECT_EQ(vll[0].value("Customer ID", 0), 100);
    EXPECT_EQ(vll[0]["Service Access Points"][0].value("Identifier", ""), "1/1/3:100");
    EXPECT_EQ(vll[0]["Associated SDP"][0].value("Identifier", ""), "12:100");
    EXPECT_EQ(vll[0]["Associated SDP"][0].value("VC ID", 0), 100);

    const json &vpls = subs["Virtual Private LAN Services"];
    ASSERT_EQ(vpls.size(), 1u);
    EXPECT_EQ(vpls[0].value("Service MTU", 0), 1518);
    EXPECT_EQ(vpls[0]["Associated SDPs"].size(), 2u);
    EXPECT_EQ(vpls[0]["Associated SDPs"][1].value("Type", ""), "Mesh");
    EXPECT_EQ(vpls[0]["Service Access Points"][0]["STP Parameters"][0].value("Path Cost", 0), 20);

    const json &vprn = subs["Virtual Private Routed Network Services"];
    ASSERT_EQ(vprn.size(), 1u);
    EXPECT_EQ(vprn[0].value("VRF Name", ""), "vprn400");
    EXPECT_EQ(vprn[0].value("Auto Binding", ""), "LDP");
    EXPECT_EQ(vprn[0]["Associated Interfaces"][0].value("Interface Name", ""), "acme-north");
    EXPECT_TRUE(!subs.contains("Internet Enhanced Services") || subs["Internet Enhanced Services"].empty());

    // pe2's IES, pe3's local Epipe as a cross-connect and its VPRN's route targets.
    const json *pe2 = node_named(r.model, "pe2");
    ASSERT_NE(pe2, nullptr);
    const json &ies = (*pe2)["attributes"]["Subscriber Services"][0]["Internet Enhanced Services"];
    ASSERT_EQ(ies.size(), 1u);
    EXPECT_EQ(ies[0]["Associated Interfaces"][0]["Service Access Point"][0].value("Identifier", ""), "1/1/4:300");
    const json *pe3 = node_named(r.model, "pe3");
    ASSERT_NE(pe3, nullptr);
    const json &cc = (*pe3)["attributes"]["Cross-Connects Parameters"][0]["Layer 2 Switching"];
    ASSERT_EQ(cc.size(), 1u);
    EXPECT_EQ(cc[0].value("Interface 1", ""), "1/1/3:110");
    EXPECT_EQ(cc[0].value("Interface 2", ""), "1/1/4:110");
}

// The interfaces of IES and VPRN services are service interfaces: rows of "Service Interfaces"
// with the service's number and type, their addresses, descriptions, state and routing instance,
// and no longer subinterfaces of their SAP's port; the customer's router still links to the
// VPRN interface. A second file adds the other forms: a shut-down IES interface with a
// description and a secondary address, and a named VPRN's loopback and SDP-bound interfaces.
TEST(ServiceRouterE2E, ServiceInterfacesOfIesAndVprn) {
    ImportSteps steps;
    steps.before = [](const fs::path &work) {
        const fs::path sr = work / "sr";
        service_edge_copy(sr);
        std::ofstream(sr / "pe8.cfg") << R"(exit all
configure
    system
        name "pe8"
    exit
    service
        customer 100 create
            description "Acme"
        exit
        ies 500 customer 100 create
            interface "lab-lan" create
                description "lab LAN"
                address 10.50.1.1/24
                secondary 10.50.2.1/24
                sap 2/1/1:50 create
                exit
                shutdown
            exit
            no shutdown
        exit
        vprn 600 customer 100 create
            service-name "blue"
            route-distinguisher 65000:600
            interface "blue-lo" create
                address 10.60.0.1/32
                loopback
            exit
            interface "blue-core" create
                address 10.60.1.1/30
                spoke-sdp 12:600 create
                exit
            exit
            no shutdown
        exit
    exit
exit all
)";
    };
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "sr-svc", "--both sr", steps);
    ASSERT_TRUE(test_support::ran_cleanly(r));

    struct Row {
        const char *node, *name;
        std::initializer_list<std::pair<const char *, json>> cells;
    };
    const Row rows[] = {
        {"pe1",
         "acme-north",
         {{"Address", "172.16.40.1"},
          {"Subnet Mask", "255.255.255.0"},
          {"Service ID", 400},
          {"Service Type", "VPRN"},
          {"Routing Instance", "vprn400"},
          {"Status", "Active"}}},
        {"pe2", "acme-internet", {{"Address", "172.16.30.1"}, {"Service ID", 300}, {"Service Type", "IES"}}},
        {"pe3", "acme-east", {{"Service ID", 400}, {"Service Type", "VPRN"}, {"Routing Instance", "vprn400"}}},
        {"pe8",
         "lab-lan",
         {{"Address", "10.50.1.1"},
          {"Description", "lab LAN"},
          {"Status", "Shutdown"},
          {"Service ID", 500},
          {"Service Type", "IES"}}},
        {"pe8", "blue-lo", {{"Address", "10.60.0.1"}, {"Subnet Mask", "255.255.255.255"}, {"Routing Instance", "blue"}}},
        {"pe8", "blue-core", {{"Address", "10.60.1.1"}, {"Service ID", 600}, {"Service Type", "VPRN"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.node) + " " + row.name);
        const json *node = node_named(r.model, row.node);
        ASSERT_NE(node, nullptr);
        const json &ip = (*node)["attributes"]["IP Routing Parameters"][0];
        ASSERT_TRUE(ip.contains("Service Interfaces")) << ip.dump();
        const json *svc = row_with(ip["Service Interfaces"], "Name", row.name);
        ASSERT_NE(svc, nullptr) << ip["Service Interfaces"].dump();
        for (const auto &[column, value] : row.cells)
            EXPECT_EQ(svc->value(column, json()), value) << column << " in " << svc->dump();
        // Not a subinterface of a port any more.
        for (const json &port : ip.value("Interface Information", json::array()))
            EXPECT_EQ(row_with(port.value("Subinterface Information", json::array()), "Name", row.name), nullptr) << port.dump();
    }
    const json &lab = *row_with((*node_named(r.model, "pe8"))["attributes"]["IP Routing Parameters"][0]["Service Interfaces"],
                                "Name", "lab-lan");
    ASSERT_EQ(lab.value("Secondary Address Information", json::array()).size(), 1u) << lab.dump();
    EXPECT_EQ(lab["Secondary Address Information"][0].value("Address", ""), "10.50.2.1");

    // The customer's router links to the VPRN interface, by their shared subnet.
    bool linked = false;
    for (const std::string &l : test_support::project_links(r.model))
        linked = linked || (l.rfind("ce-acme/", 0) == 0 && l.find(" <-> pe1/acme-north") != std::string::npos);
    EXPECT_TRUE(linked);
}

// An ATM SAP's "atm" block: its traffic descriptors, encapsulation and OAM alarm cells in the
// SAP's "ATM Parameters"; an ATM setting the model has no place for is reported with its line.
TEST(ServiceRouterE2E, AtmSapParameters) {
    ImportSteps steps;
    steps.before = [](const fs::path &work) {
        fs::create_directories(work / "sr");
        std::ofstream(work / "sr" / "pe7.cfg") << R"(exit all
configure
    system
        name "pe7"
    exit
    port 1/2/1
        sonet-sdh
            path
                atm
                exit
                no shutdown
            exit
        exit
        no shutdown
    exit
    service
        customer 100 create
            description "Acme"
        exit
        apipe 700 customer 100 create
            sap 1/2/1:0/100 create
                atm
                    encapsulation aal5mux-ip
                    ingress
                        traffic-desc 10
                    exit
                    egress
                        traffic-desc 20
                    exit
                    oam
                        no alarm-cells
                        periodic-loopback
                    exit
                exit
            exit
            no shutdown
        exit
    exit
exit all
)";
    };
    const ImportRun r = import_run(PELLARIN_E2E_BIN, "sr-atm", "--juniper sr", steps);
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const json *pe7 = node_named(r.model, "pe7");
    ASSERT_NE(pe7, nullptr);
    const json &vll = (*pe7)["attributes"]["Subscriber Services"][0]["Virtual Leased Line Services"];
    ASSERT_EQ(vll.size(), 1u) << (*pe7)["attributes"].dump();
    const json &sap = vll[0]["Service Access Points"][0];
    EXPECT_EQ(sap.value("Identifier", ""), "1/2/1:0/100");
    ASSERT_TRUE(sap.contains("ATM Parameters")) << sap.dump();
    const json &atm = sap["ATM Parameters"][0];
    EXPECT_EQ(atm["Traffic Descriptor"][0].value("Ingress", ""), "10") << atm.dump();
    EXPECT_EQ(atm["Traffic Descriptor"][0].value("Egress", ""), "20") << atm.dump();
    EXPECT_EQ(atm.value("Encapsulation", ""), "aal5mux-ip") << atm.dump();
    EXPECT_EQ(atm["OAM"][0].value("Alarm Cells", ""), "Disabled") << atm.dump();
    EXPECT_NE(r.err.find("line 32: periodic-loopback: not read"), std::string::npos) << r.err;
}
