/* End to end for statement forms of built families that real files write, imported by the
 * command from small files written by the test: the minimum links of IOS, NX-OS and IOS-XR channels;
 * flow-based WRED with the device's own defaults and each of its settings; "priority level N"
 * classes; IOS-XR policing and shaping rates with their units (kbit/s without one); DHCP relay
 * addresses as helper addresses; the port types of NX-OS Ethernet ports (of a file with or without
 * a "feature" line) and of a parent interface only its subinterfaces name; a JunOS "show arp"
 * listing in the device's ARP table. What a form cannot give is reported with its line. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/e2e_import.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::ImportRun;
using test_support::node_named;

namespace {

const char *const kIosXe = R"(hostname xe1
!
policy-map OUT
 class VOICE
  priority level 1
 class VIDEO
  priority level 2 percent 20
 class class-default
  fair-queue
!
interface GigabitEthernet0/0
 ip address 10.1.1.1 255.255.255.0
 random-detect
 random-detect flow
 random-detect flow count
!
interface GigabitEthernet0/1
 ip address 10.1.2.1 255.255.255.0
 random-detect
 random-detect flow
 random-detect flow average-depth-factor 8
 random-detect flow count 100
!
interface GigabitEthernet0/2
 ip address 10.1.3.1 255.255.255.0
 random-detect
 random-detect flow average-depth-factor 16 count 512
!
interface Port-channel1
 ip address 10.1.4.1 255.255.255.0
 port-channel min-links 2
!
interface GigabitEthernet0/3
 channel-group 1 mode active
 port-channel min-links 2
!
interface GigabitEthernet0/5.10
 encapsulation dot1Q 10
 ip address 10.1.5.1 255.255.255.0
 ip dhcp relay address 10.9.9.9
 ip dhcp relay address relay-host
!
class-map match-any VOICE
class-map match-any VIDEO
!
end
)";

// The channel asks for 3 links where the other two families ask for 2, so its expected cell
// differs from theirs. Ethernet1/1 has two relay addresses, one with a "use-vrf" part; both must
// end up in one helper address cell.
const char *const kNxOs = R"(hostname nx1
feature lacp
feature interface-vlan
!
interface port-channel5
  lacp min-links 3
!
interface Ethernet1/1
  no switchport
  ip address 10.2.1.1/24
  ip dhcp relay address 10.9.9.9
  ip dhcp relay address 10.9.9.10 use-vrf mgmt
!
interface Ethernet1/2
  channel-group 5 mode active
!
)";

/* NX-OS as its "show running-config" writes it, without a "feature" line. */
const char *const kNxOsPlain = R"(!Command: show running-config
!Time: Thu Mar  5 10:11:12 2020

version 9.3(8) Bios:version
hostname nx2
vrf context management
interface Ethernet1/2
  no switchport
  ip address 10.2.2.1/24
  no shutdown
)";

const char *const kIosXr = R"(hostname xr1
policy-map XOUT
 class VOICE
  priority level 1
  police rate 100 mbps
 !
 class DATA
  shape average 200 mbps
  police rate percent 10
 !
 class BULK
  shape average percent 30
  police rate 2 gbps burst 10 kbytes
 !
 class SLOW
  police rate 512 kbps
  shape average 1000000
 !
 class PPS
  police rate 1000 pps
 !
 class class-default
 !
end-policy-map
!
interface GigabitEthernet0/0/0/0
 ipv4 address 10.3.1.1 255.255.255.0
 service-policy output XOUT
!
interface Bundle-Ether1
 ipv4 address 10.3.2.1 255.255.255.0
 bundle minimum-active links 2
!
interface GigabitEthernet0/0/0/1
 bundle id 1 mode active
!
class-map match-any VOICE
 end-class-map
class-map match-any DATA
 end-class-map
class-map match-any BULK
 end-class-map
class-map match-any SLOW
 end-class-map
class-map match-any PPS
 end-class-map
!
end
)";

// Gives the node j1 that the ARP listing belongs to. It configures ge-0/0/0 alone: the listing's
// irb.100 has no interface here, and its ARP row is expected all the same.
const char *const kJunos = R"(system {
    host-name j1;
}
interfaces {
    ge-0/0/0 {
        unit 0 {
            family inet {
                address 10.4.1.1/24;
            }
        }
    }
}
)";

/* Both forms of the listing: without names (no Name column) and with them. */
const char *const kJunosArp = R"(ops@j1> show arp no-resolve
MAC Address       Address         Interface                Flags
00:05:85:8b:bc:22 10.4.1.2        ge-0/0/0.0               none
00:05:85:8b:bc:23 10.4.100.5      irb.100 [ge-0/0/1.0]     none
10.4.1.9          bogus
Total entries: 2

ops@j1> show arp
MAC Address       Address         Name                      Interface               Flags
00:05:85:8b:bc:24 10.4.1.3        host3.example.net         ge-0/0/0.0              permanent
Total entries: 1
)";

// The import runs once, at the first call, since a local static is initialised a single time;
// later calls from the tests and from the two lookup helpers get the same result. So a test can
// run alone or in any order, and none may depend on changing the run. The inputs go to disk in the
// "before" step, the command reads them, and "after" picks up a file the command wrote.
const ImportRun &forms_run() {
    static const ImportRun run = [] {
        test_support::ImportSteps steps;
        steps.before = [](const fs::path &work) {
            // The folders must exist before the loop below, because an ofstream does not create
            // directories and would fail without a word. Their names are the ones passed to
            // --cisco and --juniper.
            fs::create_directories(work / "cisco");
            fs::create_directories(work / "juniper");
            // Each stream is a temporary that closes at the end of its statement, so the text is
            // on disk before the next file is begun. Binary mode keeps the line ends as written
            // here on any platform.
            for (const auto &[name, text] : std::vector<std::pair<const char *, const char *>>{{"cisco/xe1.cfg", kIosXe},
                                                                                               {"cisco/nx1.cfg", kNxOs},
                                                                                               {"cisco/nx2.cfg", kNxOsPlain},
                                                                                               {"cisco/xr1.cfg", kIosXr},
                                                                                               {"juniper/j1.conf", kJunos},
                                                                                               {"juniper/j1-arp.log", kJunosArp}})
                std::ofstream(work / name, std::ios::binary) << text;
        };
        // Keeps the text of j1's ARP file in the run's result, where the ARP test parses it later.
        steps.after = [](const fs::path &work, ImportRun &r) {
            r.saved = test_support::read_file(work / "dci_arp_files" / "j1 Show ARP.ot");
        };
        return test_support::import_run(PELLARIN_E2E_BIN, "family-forms", "--cisco cisco --juniper juniper", steps);
    }();
    return run;
}

/* The cell at `path` of a node's attributes, as text ("" when missing): steps joined by '|',
 * each a member name, a row index, or "Column=Value" for the first row whose column holds the
 * value. */
std::string cell_at(const std::string &host, std::string_view path) {
    // An unknown host gives "", the same answer as a missing cell, so a test that expects a value
    // fails rather than crashes.
    const json *node = node_named(forms_run().model, host);
    if (node == nullptr) return "";
    const json *cur = &(*node)["attributes"];
    while (!path.empty()) {
        // Cuts the first step off the path. For "Policer Profiles|Name=XOUT/VOICE" the step is
        // "Policer Profiles" and the rest is "Name=XOUT/VOICE"; in the next round there is no bar,
        // substr takes all that is left, and the empty path ends the loop.
        const std::size_t bar = path.find('|');
        const std::string step(path.substr(0, bar));
        path = bar == std::string_view::npos ? std::string_view() : path.substr(bar + 1);
        // Digits count as a row index just in an array; in an object they are a member name. The
        // empty step is ruled out first because all_of is true for an empty range and stoul would
        // then throw.
        if (cur->is_array() && !step.empty() && std::all_of(step.begin(), step.end(), ::isdigit)) {
            const std::size_t i = std::stoul(step);
            if (i >= cur->size()) return "";
            cur = &(*cur)[i];
        } else if (cur->is_array() && step.find('=') != std::string::npos) {
            // Splits at the first '=', so a value may itself hold one. The comparison is of the
            // whole text: "Name=GigabitEthernet0/0" does not match a row named
            // GigabitEthernet0/0.1. A row without the column counts as "".
            const std::string column = step.substr(0, step.find('=')), value = step.substr(step.find('=') + 1);
            const auto row = std::find_if(cur->begin(), cur->end(), [&](const json &r) { return r.value(column, "") == value; });
            if (row == cur->end()) return "";
            cur = &*row;
        } else {
            // The member is checked before it is read: on a const json, operator[] cannot add a
            // missing key and needs it to be there.
            if (!cur->is_object() || !cur->contains(step)) return "";
            cur = &(*cur)[step];
        }
    }
    // Strings come back without quotes, other values as JSON text. A floating-point 10 therefore
    // reads "10.0" and an integer 10 reads "10", which is why some expected rates end in ".0"; a
    // null would read "null", not "".
    return cur->is_string() ? cur->get<std::string>() : cur->dump();
}

/* The type of a node's port. */
std::string port_type(const std::string &host, const std::string &port) {
    const json *node = node_named(forms_run().model, host);
    if (node == nullptr || !node->contains("ports")) return "";
    // A port is expected as a pair of name and type. The size is tested first so that p[0] and
    // p[1] exist; a port that is not found gives "".
    for (const json &p : (*node)["ports"])
        if (p.size() == 2 && p[0] == port) return p[1].get<std::string>();
    return "";
}

} // namespace

// Six files are written but five nodes expected: the ARP listing adds to j1 and makes no node of
// its own.
TEST(FamilyFormsE2E, ImportRunsCleanly) {
    ASSERT_TRUE(test_support::ran_cleanly(forms_run()));
    EXPECT_EQ(forms_run().model["nodes"].size(), 5u) << forms_run().err;
}

TEST(FamilyFormsE2E, FormsReachTheirCells) {
    // The prefix stops inside a step, and each case completes it: adding "GigabitEthernet0/1|Flow
    // Based|0|Average Depth" makes the step "Name=GigabitEthernet0/1" and goes on from there.
    const std::string xe_wred = "IP QoS Parameters|0|RED/WRED Profiles|Name=";
    // Rows of this kind are named policy/class, so the prefix ends in "OUT/" and the case adds the
    // class, as in "OUT/VIDEO".
    const std::string xe_cbwfq = "IP QoS Parameters|0|WFQ/DWFQ Profiles|0|Class-based WFQ Profiles|Name=OUT/";
    // Expected rates are in bit/s: 512 kbps is 512 * 1000 = 512000.0, and a burst of 10 kbytes is
    // 10 * 1000 = 10000, not 10240. A percentage stays as it is, 10.0. The closing check on PPS
    // expects "", which a mistyped path would give too; the other cases that use this prefix show
    // that it resolves.
    const std::string xr_police = "IP QoS Parameters|0|Policer Profiles|Name=XOUT/";
    // "shape average 1000000" has no unit and is read as kbit/s: 1000000 * 1000 = 1000000000.0.
    // With "percent 30" the rate cell holds 30.0 and the bandwidth type tells that it is relative.
    const std::string xr_shape = "IP QoS Parameters|0|Traffic Shaping Profiles|Name=XOUT/";
    const struct {
        const char *form, *host;
        std::string path;
        const char *value;
    } cases[] = {
        {"port-channel min-links", "xe1",
         "IP Routing Parameters|0|Aggregate Interfaces|Name=Port-channel1|Aggregation Parameters|0|Minimum Links", "2"},
        {"lacp min-links", "nx1",
         "IP Routing Parameters|0|Aggregate Interfaces|Name=Port-channel5|Aggregation Parameters|0|Minimum Links", "3"},
        {"bundle minimum-active links (IOS-XR)", "xr1",
         "IP Routing Parameters|0|Aggregate Interfaces|Name=Bundle-Ether1|Aggregation Parameters|0|Minimum Links", "2"},
        {"random-detect flow: the defaults", "xe1", xe_wred + "GigabitEthernet0/0|Flow Based|0|Average Depth", "4"},
        {"random-detect flow: the defaults", "xe1", xe_wred + "GigabitEthernet0/0|Flow Based|0|Maximum Flows", "256"},
        {"random-detect flow, one setting a line", "xe1", xe_wred + "GigabitEthernet0/1|Flow Based|0|Average Depth", "8"},
        {"random-detect flow, one setting a line", "xe1", xe_wred + "GigabitEthernet0/1|Flow Based|0|Maximum Flows", "100"},
        {"random-detect flow, both on one line", "xe1", xe_wred + "GigabitEthernet0/2|Flow Based|0|Average Depth", "16"},
        {"random-detect flow, both on one line", "xe1", xe_wred + "GigabitEthernet0/2|Flow Based|0|Maximum Flows", "512"},
        {"priority level 1", "xe1", xe_cbwfq + "VOICE|Priority", "Enabled"},
        {"priority level 2 percent 20", "xe1", xe_cbwfq + "VIDEO|Priority", "Enabled"},
        {"priority level 2 percent 20", "xe1", xe_cbwfq + "VIDEO|Bandwidth Type", "Relative"},
        {"priority level 2 percent 20", "xe1", xe_cbwfq + "VIDEO|Bandwidth Value", "20"},
        {"IOS-XR priority level 1", "xr1", "IP QoS Parameters|0|MDRR Profiles|Name=XOUT/VOICE|Priority", "Enabled"},
        {"police rate 100 mbps", "xr1", xr_police + "VOICE|Policer Details|0|Average Rate", "100000000.0"},
        {"police rate percent 10", "xr1", xr_police + "DATA|Policer Details|0|Average Rate", "10.0"},
        {"police rate 2 gbps burst 10 kbytes", "xr1", xr_police + "BULK|Policer Details|0|Average Rate", "2000000000.0"},
        {"police rate 2 gbps burst 10 kbytes", "xr1", xr_police + "BULK|Policer Details|0|Conform Burst Size", "10000"},
        {"police rate 512 kbps", "xr1", xr_police + "SLOW|Policer Details|0|Average Rate", "512000.0"},
        {"shape average 200 mbps", "xr1", xr_shape + "DATA|Committed Information Rate", "200000000.0"},
        {"shape average percent 30", "xr1", xr_shape + "BULK|Bandwidth Type", "Relative"},
        {"shape average percent 30", "xr1", xr_shape + "BULK|Committed Information Rate", "30.0"},
        {"shape average N: kbit/s", "xr1", xr_shape + "SLOW|Committed Information Rate", "1000000000.0"},
        {"ip dhcp relay address (IOS-XE)", "xe1",
         "IP Routing Parameters|0|Interface Information|Name=GigabitEthernet0/5|Subinterface Information|0|Interface "
         "Configurations|0|Helper Address",
         "10.9.9.9"},
        {"ip dhcp relay address [use-vrf V] (NX-OS)", "nx1",
         "IP Routing Parameters|0|Interface Information|Name=Ethernet1/1|Interface Configurations|0|Helper Address",
         "10.9.9.9, 10.9.9.10"},
    };
    // No expected value in the table is empty, so a path that leads nowhere fails its case. EXPECT
    // lets the remaining cases run, and the trace names the form and path that failed.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.form) + ": " + c.path);
        EXPECT_EQ(cell_at(c.host, c.path), c.value);
    }
    /* A policer in packets has no place: the class has none. */
    EXPECT_EQ(cell_at("xr1", xr_police + "PPS|Name"), "");
}

TEST(FamilyFormsE2E, PortsAreTypedByTheirNames) {
    const struct {
        const char *host, *port, *type;
    } cases[] = {
        {"nx1", "Ethernet1/1", "ethernet:1000BaseX"},        /* NX-OS Ethernet ports are no 10 Mbit/s ports */
        {"nx2", "Ethernet1/2", "ethernet:1000BaseX"},        /* told NX-OS by its own file without "feature" */
        {"xe1", "GigabitEthernet0/5", "ethernet:1000BaseX"}, /* known only from its subinterface */
        {"xe1", "GigabitEthernet0/0", "ethernet:1000BaseX"},
    };
    for (const auto &c : cases) EXPECT_EQ(port_type(c.host, c.port), c.type) << c.host << " " << c.port;
}

TEST(FamilyFormsE2E, JunosArpListingFillsTheArpTable) {
    // With exceptions off, text that is not JSON, an empty one included, gives a discarded value,
    // and the assertion below then shows the command's own messages.
    const json table = json::parse(forms_run().saved, nullptr, false);
    ASSERT_FALSE(table.is_discarded()) << forms_run().err;
    std::vector<std::vector<std::string>> rows;
    // Other tables in the file are passed over; rows are gathered in file order.
    for (const json &t : table["tables"])
        if (t.value("name", "") == "Operational Data.Table Info")
            for (const json &row : t["rows"]) rows.push_back(row.get<std::vector<std::string>>());
    // Columns are address, MAC, interface, while the listing puts the MAC first. Both listings
    // land in one table. The bracketed port after irb.100 is dropped, so are the host name and the
    // flags, and the "bogus" line leaves no row.
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"10.4.1.2", "00:05:85:8b:bc:22", "ge-0/0/0.0"},
                                                           {"10.4.100.5", "00:05:85:8b:bc:23", "irb.100"},
                                                           {"10.4.1.3", "00:05:85:8b:bc:24", "ge-0/0/0.0"}}));
}

TEST(FamilyFormsE2E, WhatAFormCannotGiveIsReportedWithItsLine) {
    const std::string &err = forms_run().err;
    // The numbers count from the first line of each text above. The entries need not be in line
    // order, as every search starts afresh.
    const struct {
        const char *file, *line;
    } reports[] = {
        {"xe1.cfg", "line 15: random-detect flow: bad flow-based setting"},
        {"xe1.cfg", "line 7: priority level 2: a level below the first has no place in the model: the class is a priority class"},
        {"xe1.cfg", "line 35: port-channel: minimum links of an interface that is no channel"},
        {"xe1.cfg", "line 41: ip dhcp relay address: expected a relay address"},
        {"xr1.cfg", "line 20: police: a rate or burst in packets or cells has no place in the model: the class is saved without "
                    "this policer"},
        {"j1-arp.log", "line 5: 10.4.1.9          bogus"},
    };
    for (const auto &r : reports) {
        SCOPED_TRACE(r.line);
        // The message is looked for from the first mention of its file onwards, so one printed
        // before that mention does not count. If the file is never named, the assertion ends the
        // test, since there is no position to search from.
        const std::size_t file = err.find(r.file);
        ASSERT_NE(file, std::string::npos) << err;
        EXPECT_NE(err.find(r.line, file), std::string::npos) << err;
    }
}
