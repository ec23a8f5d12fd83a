/* End to end for the routing-protocol forms of protocol-forms/ (our own): `pellarin import` of the
 * folder, then the saved project. IOS-XR IS-IS hello passwords and "metric maximum" (by the
 * level's metric style), the IOS form of the latter, JunOS IS-IS "interface all" beside named
 * interfaces and another instance's; the IOS-XR EIGRP address-family block and the NX-OS "stub"
 * and "distance"; NX-OS BGP peer templates, VRF static routes and VRRP groups, the IOS-XR "router
 * vrrp" block; JunOS RSVP bandwidth and subscription; RIP neighbours, NX-OS RIP's silent mode and
 * send style. Every line is read or reported (values of a protocol the interface runs no process
 * of among them), and no secret reaches the log. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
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

fs::path forms_dir() { return test_support::source_dir() / "tests" / "e2e" / "protocol-forms"; }

/* The import of the folder, with the lines no reader accounted for listed. */
const ImportRun &forms_import() {
    static const ImportRun run = import_run(PELLARIN_E2E_BIN, "protocol-forms",
                                            "--cisco " + quoted((forms_dir() / "cisco").string()) + " --juniper " +
                                                quoted((forms_dir() / "juniper").string()) + " --list-unaccounted");
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(forms_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr ? (*node)["attributes"] : none;
}

/* The value at a path from `at` ("IS-IS Parameters[0].Interface Information{GigabitEthernet0/0}.
 * Metrics[0].Level-2": `[i]` a row by index, `{name}` the row whose "Name" (or "Interface Name",
 * "IP Address") is `name`), as text; "" when absent. */
std::string value_at(const json &from, const std::string &path) {
    const json *at = &from;
    std::size_t i = 0;
    while (i < path.size() && at != nullptr) {
        const std::size_t end = path.find_first_of(".[{", i);
        const std::string key = path.substr(i, end - i);
        if (!key.empty()) at = at->is_object() && at->contains(key) ? &(*at)[key] : nullptr;
        i = end;
        while (at != nullptr && i < path.size() && (path[i] == '[' || path[i] == '{')) {
            const std::size_t close = path.find(path[i] == '[' ? ']' : '}', i);
            const std::string inner = path.substr(i + 1, close - i - 1);
            const json *next = nullptr;
            if (at->is_array() && path[i] == '[' && std::stoul(inner) < at->size()) next = &(*at)[std::stoul(inner)];
            else if (at->is_array() && path[i] == '{')
                for (const json &row : *at)
                    for (const char *column : {"Name", "Interface Name", "IP Address", "Neighbor Group Name"})
                        if (next == nullptr && row.is_object() && row.value(column, "") == inner) next = &row;
            at = next;
            i = close + 1;
        }
        if (i < path.size() && path[i] == '.') ++i;
    }
    if (at == nullptr) return "";
    return at->is_string() ? at->get<std::string>() : at->dump();
}

struct Case {
    const char *node, *path, *expected;
};

void expect_cases(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.path);
        EXPECT_EQ(value_at(attrs_of(c.node), c.path), c.expected);
    }
}

} // namespace

TEST(ProtocolFormsE2E, EveryLineReadOrReportedAndNoSecretLogged) {
    const ImportRun &r = forms_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.model["nodes"].size(), 5u) << "one node per configuration";
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);)
        if (line.rfind("unaccounted line: ", 0) == 0) ADD_FAILURE() << line;
    for (const char *report : {
             "line 32: hello-password: a hello key chain has no place in the model; not read",
             "line 65: vrrp version: VRRP version has no place in the model",
             "line 68: track interface: not read: the model has no place for it",
             /* values of a protocol no process of which runs on the interface: no row shows them */
             "line 5: ip ospf hello-interval: the interface runs no OSPF process; not read",
             "line 16: ip ospf cost: the interface runs no OSPF process; not read",
             "line 20: ip hello-interval eigrp: the interface runs no EIGRP process of this autonomous system; not read",
             "line 21: ip nhrp network-id: not read: the model keeps the NHRP settings of tunnel interfaces only",
             "line 33: neighbor 10.99.0.7: no interface's subnet holds the neighbour; not read",
             "line 40: metric maximum-hops: not read: the model has no place for it",
             "line 8: interfaces ge-0/0/2 ... address 10.86.2.1/30 preferred: flag not read",
         })
        EXPECT_NE(r.err.find(report), std::string::npos) << report << "\n" << r.err;
    /* the second "ip ospf hello-interval" (line 15) is counted with the first */
    EXPECT_NE(r.err.find("line 5: ip ospf hello-interval: the interface runs no OSPF process; not read\n"
                         "    The statement occurs 2 times, on lines 5 and 15."),
              std::string::npos)
        << r.err;
    for (const char *secret : {"0822455D0A16", "xrhello", "a667d47acc18ea6b", "nxvrrp", "xrvrrp"})
        EXPECT_EQ(r.err.find(secret), std::string::npos) << secret;
}

/* IS-IS interface rows: IOS-XR hello passwords per level, "metric maximum" as the largest metric
 * of each level's style (wide on level 2 only here; IOS narrow by default); JunOS "interface all"
 * for the interfaces no statement names, in braces and set form, never over a named interface or
 * one of another instance. */
TEST(ProtocolFormsE2E, IsisInterfaceForms) {
    expect_cases({
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/0}.Metrics[0].Level-1", "63"},
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/0}.Metrics[0].Level-2", "16777215"},
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/0}.Authentication[0].Level-1 Password", ""},
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/0}.Authentication[0].Level-2 Password",
         "0822455D0A16"},
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/1}.Metrics[0].Level-1", "10"},
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/1}.Metrics[0].Level-2", "16777215"},
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/1}.Authentication[0].Level-1 Password",
         "xrhello"},
        {"pf-xr", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0/0/1}.Authentication[0].Level-2 Password",
         "xrhello"},
        {"pf-ios", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0}.Metrics[0].Level-1", "10"},
        {"pf-ios", "IS-IS Parameters[0].Interface Information{GigabitEthernet0/0}.Metrics[0].Level-2", "63"},
        {"pf-junos", "IS-IS Parameters[0].Interface Information{ge-0/0/0}.Metrics[0].Level-2", "50"},
        {"pf-junos", "IS-IS Parameters[0].Interface Information{ge-0/0/0}.Timers[0].CSNP Interval[0].Level-2", "20.0"},
        {"pf-junos", "IS-IS Parameters[0].Interface Information{ge-0/0/1}.Metrics[0].Level-2", "30"},
        {"pf-junos", "IS-IS Parameters[0].Interface Information{ge-0/0/1}.Timers[0].CSNP Interval[0].Level-2", "10.0"},
        {"pf-junos", "IS-IS Parameters[0].Interface Information{ge-0/0/3}.Metrics[0].Level-2", "70"},
        {"pf-jset", "IS-IS Parameters[0].Interface Information{ge-0/0/0}.Metrics[0].Level-2", "50"},
        {"pf-jset", "IS-IS Parameters[0].Interface Information{ge-0/0/1}.Metrics[0].Level-2", "30"},
        /* named without its unit (unit 0), before "interface all": its own metric */
        {"pf-junos", "IS-IS Parameters[0].Interface Information{ge-0/0/2}.Metrics[0].Level-2", "40"},
        {"pf-jset", "IS-IS Parameters[0].Interface Information{ge-0/0/2}.Metrics[0].Level-2", "40"},
    });
}

/* RIP: an IOS "neighbor A" on the interface whose subnet holds A, a JunOS group neighbour's
 * "peer A" on its interface; NX-OS "ip rip passive-interface" as the silent mode, NX-OS updates
 * by multicast. A JunOS address with a flag keeps the address; a JunOS interface block given
 * twice keeps the units of both. */
TEST(ProtocolFormsE2E, RipNeighboursSilentModeAndSendStyle) {
    expect_cases({
        {"pf-ios", "RIP Parameters[0].Interface Information{GigabitEthernet0/1}.Neighbor List[0].Neighbor Address", "10.85.1.7"},
        {"pf-ios", "RIP Parameters[0].Interface Information{GigabitEthernet0/1}.Neighbor List[1].Neighbor Address", ""},
        {"pf-ios", "RIP Parameters[0].Interface Information{GigabitEthernet0/0}.Neighbor List[0].Neighbor Address", ""},
        {"pf-jset", "RIP Parameters[0].Interface Information{ge-0/0/1}.Neighbor List[0].Neighbor Address", "10.86.1.2"},
        {"pf-nx", "RIP Parameters[0].Interface Information{Ethernet1/3}.Silent Mode", "Enabled"},
        {"pf-nx", "RIP Parameters[0].Process Parameters[0].Process Parameters[0].Send Style", "Broadcast & Multicast"},
        {"pf-ios", "RIP Parameters[0].Process Parameters[0].Process Parameters[0].Send Style", "Broadcast"},
        {"pf-jset", "IP Routing Parameters[0].Interface Information{ge-0/0/2}.Address", "10.86.2.1"},
        {"pf-junos", "IP Routing Parameters[0].Loopback Interfaces{lo0.0}.Address", "10.81.255.1"},
        {"pf-junos", "IP Routing Parameters[0].Loopback Interfaces{lo0.10}.Address", "10.81.255.10"},
    });
}

/* EIGRP: the IOS-XR address-family block (its stub, the passive interface of an interface block,
 * the interface rows of the interfaces it names with their timers), NX-OS "stub direct",
 * "distance INTERNAL EXTERNAL" and the row of the interface that names the process. An interface
 * no block names runs no EIGRP. */
TEST(ProtocolFormsE2E, EigrpProcessForms) {
    const std::string af = "EIGRP Parameters[0].Process Parameters[0].Process Parameters[0].Address Family Parameters[0].";
    const auto row = [](const char *intf) { return std::string("EIGRP Parameters[0].Interface Information{") + intf + "}."; };
    const std::string xr0 = row("GigabitEthernet0/0/0/0"), xr2 = row("GigabitEthernet0/0/0/2"),
                      xr3 = row("GigabitEthernet0/0/0/3"), nx1 = row("Ethernet1/1"), nx2 = row("Ethernet1/2");
    expect_cases({
        {"pf-xr", "EIGRP Parameters[0].Process Parameters[0].Process ID", "100"},
        {"pf-xr", (af + "Stub").c_str(), "Connected, Summary"},
        {"pf-xr", (af + "Passive Interfaces[0].Interface Name").c_str(), "GigabitEthernet0/0/0/2"},
        {"pf-xr", (af + "Passive Interfaces[1].Interface Name").c_str(), ""},
        {"pf-xr", (xr2 + "Status").c_str(), "Enabled"},
        {"pf-xr", (xr2 + "AS(es)").c_str(), "100"},
        {"pf-xr", (xr2 + "Hello Interval[0].Hello Interval").c_str(), "3.0"},
        {"pf-xr", (xr2 + "Hold Time[0].Hold Time").c_str(), "9.0"},
        {"pf-xr", (xr3 + "Hello Interval[0].Hello Interval").c_str(), "5.0"}, /* the default of a fast link */
        {"pf-xr", (xr3 + "Hold Time[0].AS").c_str(), "100"},
        {"pf-xr", (xr3 + "Hold Time[0].Hold Time").c_str(), "20.0"},
        {"pf-xr", (xr0 + "Status").c_str(), ""},
        {"pf-xr", (xr0 + "AS(es)").c_str(), ""},
        {"pf-nx", (af + "Stub").c_str(), "Connected"},
        {"pf-nx", (af + "Administrative Weight (Internal)").c_str(), "80"},
        {"pf-nx", (af + "Administrative Weight (External)").c_str(), "160"},
        {"pf-nx", (nx1 + "AS(es)").c_str(), "10"},
        {"pf-nx", (nx1 + "Hello Interval[0].Hello Interval").c_str(), "5.0"},
        {"pf-nx", (nx1 + "Hold Time[0].Hold Time").c_str(), "15.0"},
        {"pf-nx", (nx2 + "AS(es)").c_str(), ""},
    });
}

/* NX-OS "template peer T" and "inherit peer T": the template is the neighbours' group; each
 * neighbour takes its remote AS, update source, timers, password and family settings unless it
 * sets them itself. */
TEST(ProtocolFormsE2E, NxosBgpPeerTemplates) {
    const std::string n2 = "BGP Parameters[0].Neighbors{10.83.255.2}.";
    const std::string n3 = "BGP Parameters[0].Neighbors{10.83.255.3}.";
    const std::string group = "BGP Parameters[0].Groups[0].Neighbor Groups{IBGP}.Neighbor Group Properties[0].";
    const std::string af = "Address Family Parameters[0].Address Family Properties[0].";
    expect_cases({
        {"pf-nx", (group + "Remote AS").c_str(), "65083"},
        {"pf-nx", (group + "Password[0].Type").c_str(), "Encrypted"},
        {"pf-nx", (n2 + "Remote AS").c_str(), "65083"},
        {"pf-nx", (n2 + "Neighbor Properties[0].Use Neighbor Group[0].Group Name").c_str(), "IBGP"},
        {"pf-nx", (n2 + "Neighbor Properties[0].Update Source").c_str(), "Loopback0"},
        {"pf-nx", (n2 + "Neighbor Properties[0].Timers[0].Keep Alive Timer").c_str(), "10.0"},
        {"pf-nx", (n2 + "Neighbor Properties[0].Timers[0].Hold Timer").c_str(), "30.0"},
        {"pf-nx", (n2 + "Neighbor Properties[0].Password[0].Password").c_str(), "a667d47acc18ea6b"},
        {"pf-nx", (n2 + "Neighbor Properties[0]." + af + "Route Reflector Client").c_str(), "Enabled"},
        {"pf-nx", (n2 + "Neighbor Properties[0]." + af + "Send-Community").c_str(), "Standard"},
        {"pf-nx", (n3 + "Remote AS").c_str(), "65083"},
        {"pf-nx", (n3 + "Neighbor Properties[0].Timers[0].Keep Alive Timer").c_str(), "20.0"}, /* its own */
        {"pf-nx", (n3 + "Neighbor Properties[0].Timers[0].Hold Timer").c_str(), "60.0"},
    });
}

/* NX-OS "vrf context V" with its "ip route" lines: static routes of V. */
TEST(ProtocolFormsE2E, NxosVrfStaticRoutes) {
    std::vector<std::string> routes;
    for (const json &r : attrs_of("pf-nx")["IP Routing Parameters"][0].value("Static Routing Table", json::array()))
        routes.push_back(r.value("VRF Name", "") + " " + r.value("Destination Address", "") + "/" + r.value("Subnet Mask", "") +
                         " via " + r.value("Next Hop", "") + " if " + r.value("Interface", "") + " weight " +
                         std::to_string(r.value("Administrative Weight", 0)));
    EXPECT_EQ(routes, (std::vector<std::string>{
                          "CUST 10.84.0.0/255.255.0.0 via 10.83.0.9 if  weight 1",
                          "CUST 0.0.0.0/0.0.0.0 via 10.83.1.9 if Ethernet1/2 weight 250",
                          "management 0.0.0.0/0.0.0.0 via 192.0.2.1 if  weight 1",
                      }));
}

/* JunOS RSVP: "bandwidth B" is the base the subscription's percentage (100 unless given) is
 * taken of; a subscription alone stays a percentage. */
TEST(ProtocolFormsE2E, JunosRsvpBandwidthAndSubscription) {
    const std::string rows = "RSVP Protocol Parameters[0].Interface Information";
    expect_cases({
        {"pf-junos", (rows + "{ge-0/0/0}.Maximum Reservable BW").c_str(), "320000000"}, /* 400m at 80% */
        {"pf-junos", (rows + "{ge-0/0/1}.Maximum Reservable BW").c_str(), "60%"},
        {"pf-jset", (rows + "{ge-0/0/0}.Maximum Reservable BW").c_str(), "500000000"}, /* 1g at 50% */
    });
}

/* VRRP groups of NX-OS interfaces ("vrrp N" blocks, shut down until "no shutdown") and of the
 * IOS-XR "router vrrp" block. */
TEST(ProtocolFormsE2E, VrrpGroupBlocks) {
    const std::string rows = "VRRP Parameters[0].Interface Information";
    const auto group = [&](const char *intf) { return rows + "{" + intf + "}.Group Information[0]."; };
    const std::string nx1 = group("Ethernet1/1"), nx2 = group("Ethernet1/2");
    const std::string xr2 = group("GigabitEthernet0/0/0/2"), xr3 = group("GigabitEthernet0/0/0/3");
    expect_cases({
        {"pf-nx", (nx1 + "Number").c_str(), "10"},
        {"pf-nx", (nx1 + "Status").c_str(), "Enabled"},
        {"pf-nx", (nx1 + "Interface Priority").c_str(), "110"},
        {"pf-nx", (nx1 + "Virtual Address Information[0].Primary IP Address").c_str(), "10.83.0.254"},
        {"pf-nx", (nx1 + "Timers[0].Advertisement Interval").c_str(), "3.0"},
        {"pf-nx", (nx1 + "Authentication[0].Type").c_str(), "Simple"},
        {"pf-nx", (nx2 + "Number").c_str(), "20"},
        {"pf-nx", (nx2 + "Status").c_str(), "Disabled"}, /* no "no shutdown" */
        {"pf-nx", (nx2 + "Virtual Address Information[0].Primary IP Address").c_str(), "10.83.1.254"},
        {"pf-xr", (xr2 + "Number").c_str(), "2"},
        {"pf-xr", (xr2 + "Status").c_str(), "Enabled"},
        {"pf-xr", (xr2 + "Interface Priority").c_str(), "120"},
        {"pf-xr", (xr2 + "Virtual Address Information[0].Primary IP Address").c_str(), "10.82.2.254"},
        {"pf-xr", (xr2 + "Preemption Parameters[0].Hold Time").c_str(), "15.0"},
        {"pf-xr", (xr2 + "Timers[0].Advertisement Interval").c_str(), "2.0"},
        {"pf-xr", (xr2 + "Authentication[0].Key").c_str(), "xrvrrp"},
        {"pf-xr", (xr3 + "Number").c_str(), "3"},
        {"pf-xr", (xr3 + "Preemption Parameters[0].Status").c_str(), "Disabled"},
    });
}
