/* End to end for values a reader stores that used to vanish between the parsed form and the
 * records, or to stay when a later line removed them: `pellarin import` of small files written by
 * the test, then the saved project and the message window. Each case is a few configuration lines
 * and what they must give: a record's value, a row count, or the message that names the line. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"

using nlohmann::json;
using test_support::ImportRun;
using test_support::node_named;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

/* What a case expects. A path walks the saved node's attributes: a key, a row index, "[C=V]" for
 * the row whose column C is V, and a last step "#" for the size of the table reached. */
struct Expect {
    // Decides which of the fields below a check reads; the others keep their empty values. It has
    // no default, so an Expect is best built through the helper functions that follow, which set
    // it first.
    enum Kind { cell, message, no_message, message_count, node_count } kind;
    std::string node;              /* cell: the node */
    std::vector<std::string> path; /* cell: the path */
    std::string value;             /* cell: the value as text ("" = absent); message: a text the window holds */
    int count = 0;                 /* message_count: times `value` occurs; node_count: nodes */
};

// The braces fill Expect by position, so the fields of the struct and the values in these helpers
// have to keep one order. `count` is left out here and takes its default of 0. An empty `value`
// asks for absence: the check then passes when a step of the path is missing.
Expect cell(std::string node, std::vector<std::string> path, std::string value) {
    return {Expect::cell, std::move(node), std::move(path), std::move(value)};
}
// The text is searched for as a plain substring of the whole window, so case, spaces and
// punctuation must agree exactly. Two `message` entries in one case are independent: nothing ties
// them to the same message or to an order.
Expect message(std::string text) { return {Expect::message, "", {}, std::move(text)}; }
// A broad text makes a strict check. With a file's own name, as in no_message("jlc.conf"), the
// case fails as soon as one message names that file, so it asserts that no line of it was
// reported.
Expect no_message(std::string text) { return {Expect::no_message, "", {}, std::move(text)}; }
// The number is exact: too many occurrences fail as well as too few. With 1 it shows that a
// repeated statement or a clashing pair of devices is reported once and not once for each line or
// device.
Expect message_count(std::string text, int n) { return {Expect::message_count, "", {}, std::move(text), n}; }
// Compares with the size of the saved "nodes" array, which shows whether two files became one
// device or two.
Expect node_count(int n) { return {Expect::node_count, "", {}, "", n}; }

// One row of the table below: the files of a single import and the checks on its result. A case
// with two files imports them together, which is what lets messages about a clash between devices
// arise.
struct Case {
    // A full sentence for the failure trace. It can't serve as the test's name, because GoogleTest
    // accepts only letters, digits and underscores there.
    const char *name;
    // Path first, then the text of the file. The node a `cell` check asks for carries the hostname
    // set inside the text, not the name of the file.
    Files files;
    // Checked in the order given. A `cell` whose node is missing ends the test at once, so the
    // entries after it are not checked; the other failures let the loop go on.
    std::vector<Expect> expects;
};

/* `v` walked along `path`; null when a step is missing. */
json walk(const json &v, const std::vector<std::string> &path) {
    // The pointer moves through `v` without copying; a copy is made only for the value returned,
    // so the result doesn't depend on `v` staying alive.
    const json *cur = &v;
    for (const std::string &step : path) {
        // Returns at once, so steps after "#" would be ignored. Something that is there but is no
        // array counts as 0, while a table missing altogether has already given null at the step
        // before. A check for "0" and a check for "" are therefore not the same.
        if (step == "#") return cur->is_array() ? json(cur->size()) : json(0);
        // Picks a row by content, for tables where the order of rows should not matter to the
        // case.
        if (!step.empty() && step.front() == '[' && step.back() == ']') {
            // The first '=' divides the step, so the value may hold another one but the column
            // name may not.
            const std::size_t eq = step.find('=');
            // For "[Name=irb.10]" the size is 13 and `eq` is 5: the column is 4 characters from
            // position 1, "Name", and the value is 13 - 5 - 2 = 6 characters from position 6,
            // "irb.10". The 2 stands for the '=' and the closing bracket.
            const std::string column = step.substr(1, eq - 1), want = step.substr(eq + 1, step.size() - eq - 2);
            const json *hit = nullptr;
            // The loop runs to the end without a break, so when several rows match, the last one
            // is taken. Rows lacking the column, or holding something other than a string in it,
            // are passed over; a number in that column never matches.
            if (cur->is_array())
                for (const json &row : *cur)
                    if (row.is_object() && row.contains(column) && row[column].is_string() && row[column] == want) hit = &row;
            // No matching row, or no array to search, ends the walk with null, which text_of turns
            // into "".
            if (hit == nullptr) return json();
            cur = hit;
        } else if (!step.empty() && step.find_first_not_of("0123456789") == std::string::npos) {
            // A step made of digits only is taken as a row index from 0, so an object key of
            // digits alone can't be reached by a path.
            const std::size_t i = std::stoul(step);
            if (!cur->is_array() || cur->size() <= i) return json();
            cur = &(*cur)[i];
        } else {
            // The test for the key has to come before the access: on a const json object,
            // operator[] with a key that isn't there is undefined and does not add or return null.
            if (!cur->is_object() || !cur->contains(step)) return json();
            cur = &(*cur)[step];
        }
    }
    // With an empty path this is `v` itself. A path may also stop at a table or a row, which comes
    // back whole.
    return *cur;
}

// Brings a value to the form the expectations are written in. A string loses its JSON quotes, a
// number such as 1 becomes "1", and a table becomes its JSON text. Null becomes "", so an absent
// value equals the empty expectation, but a table holding one empty row gives "[{}]" and does not.
// That difference is what the enable secret and SNMP host checks rely on when their path ends at a
// table.
std::string text_of(const json &v) {
    if (v.is_null()) return "";
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Counts without overlap, since each search resumes behind the last hit: "aa" occurs twice in
// "aaaa". `what` must not be empty, because the search would then find the same position again and
// never end.
int occurrences(const std::string &text, const std::string &what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

const std::string kIosHead = "version 15.2\n";

/* One router's QoS policy applied on every kind of interface. */
const std::string kQosRouter = kIosHead + "hostname qos-r\n"
                                          "class-map match-any VOICE\n match dscp ef\n"
                                          "policy-map WAN-OUT\n class VOICE\n  priority 512\n!\n"
                                          "interface Loopback0\n ip address 10.255.0.1 255.255.255.255\n"
                                          " service-policy output WAN-OUT\n!\n"
                                          "interface Tunnel0\n ip address 10.9.9.1 255.255.255.252\n"
                                          " tunnel source GigabitEthernet0/0\n tunnel destination 192.0.2.2\n"
                                          " service-policy output WAN-OUT\n!\n"
                                          "interface Virtual-Template1\n ip unnumbered Loopback0\n"
                                          " service-policy input WAN-OUT\n!\n"
                                          "interface GigabitEthernet0/0\n ip address 192.0.2.1 255.255.255.0\n"
                                          " service-policy output WAN-OUT\n!\n";

const std::string kDuplexRouter = kIosHead + "hostname duplex-r\n"
                                             "interface GigabitEthernet0/0\n ip address 192.0.2.1 255.255.255.0\n"
                                             " duplex full\n speed 100\n!\n"
                                             "interface GigabitEthernet0/1\n ip address 198.51.100.1 255.255.255.0\n"
                                             " duplex auto\n!\n";

// Begins with its own version line instead of kIosHead, as a firewall's configuration does. The
// single duplex statement must be reported exactly once, with wording that speaks of a firewall
// interface and not of a router one.
const std::string kDuplexFirewall = "ASA Version 9.8(2)\nhostname duplex-fw\n"
                                    "interface GigabitEthernet0/0\n nameif outside\n security-level 0\n"
                                    " ip address 203.0.113.1 255.255.255.0\n duplex full\n!\n";

// The counterpart of the two texts before it: on a switch port, duplex must give no message. The
// case looks for the bare word "duplex", which is also part of this hostname and of the file's
// name, so a message that names either would fail it too.
const std::string kDuplexSwitch = kIosHead + "hostname duplex-sw\n"
                                             "vlan 10\n name users\n!\n"
                                             "interface FastEthernet0/1\n switchport mode access\n"
                                             " switchport access vlan 10\n duplex full\n!\n"
                                             "interface Vlan10\n ip address 10.10.10.2 255.255.255.0\n!\n";

// Each kind of setting has something to lose, and the public community and the contact must
// survive, so removing too much fails as well as removing too little. The "no" lines give less
// than the lines they undo: no RW for the community, no text for the location, no community for
// the host. They must match all the same, and must not be reported themselves.
const std::string kSnmpRouter = kIosHead + "hostname snmp-r\n"
                                           "interface GigabitEthernet0/0\n ip address 192.0.2.9 255.255.255.0\n!\n"
                                           "snmp-server community public RO\n"
                                           "snmp-server community private RW\n"
                                           "snmp-server location Lab A\n"
                                           "snmp-server contact ops\n"
                                           "snmp-server host 192.0.2.50 public\n"
                                           "no snmp-server location\n"
                                           "no snmp-server community private\n"
                                           "no snmp-server host 192.0.2.50\n";

// Group 1 tracks in two ways. The first names GigabitEthernet0/2 directly, ahead of that
// interface's own block, and gives no decrement; it must yield the one tracking row. The second
// refers to object 2, which watches GigabitEthernet0/1, and asks for a shutdown; it must yield a
// message and no row, so a count of 2 would mean that it was stored as ordinary tracking.
const std::string kHsrpRouter = kIosHead + "hostname hsrp-r\n"
                                           "track 2 interface GigabitEthernet0/1 line-protocol\n"
                                           "interface GigabitEthernet0/0\n ip address 192.0.2.1 255.255.255.0\n"
                                           " standby 1 ip 192.0.2.254\n"
                                           " standby 1 track GigabitEthernet0/2\n"
                                           " standby 1 track 2 shutdown\n!\n"
                                           "interface GigabitEthernet0/1\n ip address 198.51.100.1 255.255.255.0\n!\n"
                                           "interface GigabitEthernet0/2\n ip address 198.51.101.1 255.255.255.0\n!\n";

// The first definition of the default list has two methods, group tacacs+ and local, the second
// only local. Checking for one list, with one method named "local", tells replacement apart from
// keeping the first definition (two methods), joining the two, or saving two lists of one name.
const std::string kAaaRouter = kIosHead + "hostname aaa-r\n"
                                          "aaa new-model\n"
                                          "aaa authentication login default group tacacs+ local\n"
                                          "aaa authentication login default local\n"
                                          "interface GigabitEthernet0/0\n ip address 192.0.2.7 255.255.255.0\n!\n";

/* The same shared routing-module configuration in two files, with nothing pairing them. */
const std::string kSharedModules = kIosHead + "hostname msfc-a alt hostname msfc-b\n"
                                              "interface Loopback0\n"
                                              " ip address 10.77.0.1 255.255.255.255 alt ip address 10.77.0.2 255.255.255.255\n"
                                              "!\n"
                                              "interface Vlan10\n"
                                              " ip address 10.77.10.2 255.255.255.0 alt ip address 10.77.10.3 255.255.255.0\n"
                                              " standby 10 ip 10.77.10.1\n!\n";

std::string fw_with(const std::string &host) {
    return "ASA Version 9.8(2)\nhostname " + host +
           "\ninterface GigabitEthernet0/0\n nameif inside\n security-level 100\n"
           " ip address 10.0.0.1 255.255.255.0\n!\n";
}

const std::string kLeafJunos = "system {\n    host-name leaf-1;\n}\n"
                               "interfaces {\n"
                               "    xe-0/0/0 {\n        unit 0 {\n            family inet {\n"
                               "                address 172.16.0.5/31;\n            }\n        }\n    }\n"
                               "    xe-0/0/1 {\n        unit 0 {\n            family ethernet-switching {\n"
                               "                interface-mode access;\n                vlan {\n"
                               "                    members v10;\n                }\n            }\n        }\n    }\n"
                               "}\n"
                               "vlans {\n    v10 {\n        vlan-id 10;\n    }\n}\n";
const std::string kLeafSet = "set system host-name leaf-2\n"
                             "set interfaces xe-0/0/0 unit 0 family inet address 172.16.0.5/31\n"
                             "set interfaces xe-0/0/1 unit 0 family ethernet-switching interface-mode access\n"
                             "set interfaces xe-0/0/1 unit 0 family ethernet-switching vlan members v10\n"
                             "set vlans v10 vlan-id 10\n";

/* A JunOS switch that does not route (its one address on lo0), and a leaf whose gateway
 * interface gives a virtual gateway address. */
const std::string kJunosSwitch = "set system host-name jsw-1\n"
                                 "set interfaces xe-0/0/1 unit 0 family ethernet-switching interface-mode access\n"
                                 "set interfaces xe-0/0/1 unit 0 family ethernet-switching vlan members v10\n"
                                 "set interfaces lo0 unit 0 family inet address 10.255.255.3/32 primary\n"
                                 "set vlans v10 vlan-id 10\n";
const std::string kJunosGateway =
    "set system host-name jleaf-1\n"
    "set interfaces xe-0/0/1 unit 0 family ethernet-switching interface-mode access\n"
    "set interfaces xe-0/0/1 unit 0 family ethernet-switching vlan members v10\n"
    "set interfaces irb unit 10 family inet address 10.1.10.3/24 virtual-gateway-address 10.1.10.1\n"
    "set vlans v10 vlan-id 10\n"
    "set vlans v10 l3-interface irb.10\n";

/* Management values set, then removed by their "no" forms (a line block named again is the same
 * lines, whose one inbound access class 6 replaced 5). */
const std::string kNoFormsRouter = kIosHead + "hostname no-r\n"
                                              "aaa new-model\n"
                                              "aaa authentication login VTY group tacacs+ local\n"
                                              "aaa authentication login default local\n"
                                              "username keep privilege 5 password 0 k\n"
                                              "username gone privilege 15 password 0 g\n"
                                              "tacacs-server host 10.16.0.31 key T\n"
                                              "tacacs-server host 10.16.0.32\n"
                                              "radius-server host 10.16.0.41 key R\n"
                                              "logging host 10.70.0.21\n"
                                              "logging 10.70.0.22\n"
                                              "line vty 0 4\n access-class 5 in\n access-class 6 in\n"
                                              " transport input ssh telnet\n!\n"
                                              "no username gone\n"
                                              "no tacacs-server host 10.16.0.31\n"
                                              "no radius-server host 10.16.0.41\n"
                                              "no logging host 10.70.0.22\n"
                                              "no aaa authentication login VTY\n"
                                              "line vty 0 4\n no transport input\n no access-class 6 in\n"
                                              "access-list 5 permit 10.5.0.0 0.0.255.255\n"
                                              "access-list 6 permit 10.6.0.0 0.0.255.255\n";

const std::string kEnableSecret9 = kIosHead + "hostname en9\n"
                                              "enable secret 9 $9$nhEmQVczB7dqsO$X.HsgL6x1il0RxkOSSvyQYwucySCt7qFm4v7pqCxkKM\n";

// The user line gives only a class name and no level, so the expected level 1 has to come by way
// of the class. The class allows viewing only and is one the text defines, not one of the system's
// predefined classes.
const std::string kJunosLoginClass = "set system host-name jlc\n"
                                     "set system login class noc-ro permissions [ view view-configuration ]\n"
                                     "set system login user noc class noc-ro\n";

// "interface all enable" covers both interfaces, while only the second has a version of its own.
// The case expects 1 for that one and 3 for the other, so it fails if the general statement
// overwrites the particular one, and also if the particular version spreads to every interface.
const std::string kXrIgmpVersion = "hostname xr-igmp\n"
                                   "interface GigabitEthernet0/0/0/0\n ipv4 address 10.71.0.5 255.255.255.0\n!\n"
                                   "interface GigabitEthernet0/0/0/1\n ipv4 address 10.71.1.5 255.255.255.0\n!\n"
                                   "multicast-routing\n address-family ipv4\n  interface all enable\n !\n!\n"
                                   "router igmp\n interface GigabitEthernet0/0/0/1\n  version 1\n !\n!\n";

// The RP address is the router's own lo0 address, and the text has no bootstrap or Auto-RP
// statement. The group range must arrive as a filter row below the static RP, which is why its
// path goes two tables deeper than the address.
const std::string kJunosLocalRp = "set system host-name jrp\n"
                                  "set interfaces lo0 unit 0 family inet address 10.40.255.1/32\n"
                                  "set protocols pim rp local address 10.40.255.1\n"
                                  "set protocols pim rp local group-ranges 239.0.0.0/8\n";

const std::string kVrfForms = kIosHead + "hostname vrf-r\n"
                                         "vrf definition C\n"
                                         " description customer C\n"
                                         " rd 65000:1\n"
                                         " address-family ipv4\n"
                                         " exit-address-family\n"
                                         "!\n";

// A case's place in this array is its number in the test name, so a case put in the middle renames
// all those after it. The texts used here have to be defined above, since the array copies them
// while it is being initialized.
const Case kCases[] = {
    {"IOS no forms remove the users, servers, syslog hosts, method lists, transports and access classes set before",
     {{"cisco/no-r.cfg", kNoFormsRouter}},
     {
         cell("no-r", {"User Access Control", "0", "Username Database", "#"}, "1"),
         cell("no-r", {"User Access Control", "0", "Username Database", "0", "Username"}, "keep"),
         cell("no-r", {"TACACS+ Parameters", "0", "Server Information", "#"}, "1"),
         cell("no-r", {"TACACS+ Parameters", "0", "Server Information", "0", "Server Identifier"}, "10.16.0.32"),
         cell("no-r", {"Logging", "0", "Logging Options", "0", "Syslog Servers", "0", "Server(s)", "#"}, "1"),
         cell("no-r", {"Logging", "0", "Logging Options", "0", "Syslog Servers", "0", "Server(s)", "0", "Server Name"},
              "10.70.0.21"),
         cell("no-r", {"AAA Parameters", "0", "Method List Configuration", "0", "Authentication Method Lists", "#"}, "1"),
         cell("no-r", {"Line Information", "#"}, "1"),
         cell("no-r", {"Line Information", "0", "Access-Class"}, ""),
         cell("no-r", {"Line Information", "0", "Transport Services"}, ""),
         no_message("no-r.cfg"),
     }},
    {"an enable secret of type 9 is reported, not saved as an empty row",
     {{"cisco/en9.cfg", kEnableSecret9}},
     {
         message("line 3: enable secret: not read: an enable secret of type 9 has no place in the model"),
         cell("en9", {"User Access Control", "0", "Cisco Privilege Level Secret"}, ""),
     }},
    {"a JunOS user of a login class the file defines gets the class's level",
     {{"juniper/jlc.conf", kJunosLoginClass}},
     {
         cell("jlc", {"User Access Control", "0", "Username Database", "0", "Privilege Level"}, "1"),
         no_message("jlc.conf"),
     }},
    {"an IOS-XR interface's own IGMP version stays under interface all enable",
     {{"cisco/xr-igmp.cfg", kXrIgmpVersion}},
     {
         cell("xr-igmp", {"IGMP Parameters", "0", "Interface Information", "[Name=GigabitEthernet0/0/0/1]", "Version"}, "1"),
         cell("xr-igmp", {"IGMP Parameters", "0", "Interface Information", "[Name=GigabitEthernet0/0/0/0]", "Version"}, "3"),
     }},
    {"a JunOS local RP without bootstrap or Auto-RP is a static RP of its own address",
     {{"juniper/jrp.conf", kJunosLocalRp}},
     {
         cell("jrp", {"PIM Parameters", "0", "Static RP Configuration", "0", "Address"}, "10.40.255.1"),
         cell("jrp",
              {"PIM Parameters", "0", "Static RP Configuration", "0", "Group Filter Configuration", "0", "Groups", "0",
               "Destination Address/Mask"},
              "239.0.0.0/8"),
     }},
    {"a VRF's description is reported; its empty IPv4 family is read",
     {{"cisco/vrf-r.cfg", kVrfForms}},
     {
         message("line 4: description: not read: the model has no place for it"),
         no_message("address-family"),
         cell("vrf-r", {"VRF Instances", "0", "VRF Name"}, "C"),
     }},

    {"QoS policies of interfaces without QoS rows are reported with their kind",
     {{"cisco/qos-r.cfg", kQosRouter}},
     {
         message("not read: the model has no QoS row for a Loopback interface"),
         message("not read: the model has no QoS row for a Tunnel interface"),
         message("not read: the model has no QoS row for a Virtual-Template interface"),
         cell("qos-r", {"IP QoS Parameters", "0", "Interface Information", "#"}, "1"),
         cell("qos-r", {"IP QoS Parameters", "0", "Interface Information", "0", "Name"}, "GigabitEthernet0/0"),
     }},
    {"a router's duplex is reported, its repeats counted",
     {{"cisco/duplex-r.cfg", kDuplexRouter}},
     {
         message_count("line 5: duplex: not read: the model has no place for a router interface's duplex mode", 1),
         message("The statement occurs 2 times, on lines 5 and 10."),
     }},
    {"a firewall's duplex is reported",
     {{"cisco/duplex-fw.cfg", kDuplexFirewall}},
     {
         message_count("duplex: not read: the model has no place for a firewall interface's duplex mode", 1),
     }},
    {"a switch port's duplex is read",
     {{"cisco/duplex-sw.cfg", kDuplexSwitch}},
     {
         no_message("duplex"),
     }},
    {"a JunOS switch's loopback address is a management address",
     {{"juniper/jsw-1.conf", kJunosSwitch}},
     {
         cell("jsw-1",
              {"Switch System Management Parameters", "0", "Management IP Parameters", "0", "Interface Information", "0", "Name"},
              "lo0"),
         cell("jsw-1",
              {"Switch System Management Parameters", "0", "Management IP Parameters", "0", "Interface Information", "0",
               "Address"},
              "10.255.255.3"),
     }},
    {"a JunOS gateway interface keeps its address; its virtual gateway address is reported",
     {{"juniper/jleaf-1.conf", kJunosGateway}},
     {
         cell("jleaf-1", {"IP Routing Parameters", "0", "VLAN Interfaces", "[Name=irb.10]", "Address"}, "10.1.10.3"),
         message("line 4: interfaces irb ... inet address 10.1.10.3/24 virtual-gateway-address: flag not read"),
     }},
    {"no snmp-server removes what an earlier line set",
     {{"cisco/snmp-r.cfg", kSnmpRouter}},
     {
         cell("snmp-r", {"SNMP Parameters", "0", "Communities", "#"}, "1"),
         cell("snmp-r", {"SNMP Parameters", "0", "Communities", "0", "Community String"}, "public"),
         cell("snmp-r", {"SNMP Parameters", "0", "Descriptions", "0", "Location Information"}, ""),
         cell("snmp-r", {"SNMP Parameters", "0", "Descriptions", "0", "Contact Information"}, "ops"),
         cell("snmp-r", {"SNMP Parameters", "0", "SNMP Host(s)"}, ""),
         no_message("no snmp-server"),
     }},
    {"HSRP tracking: the default decrement, no row for a group shut down by its object",
     {{"cisco/hsrp-r.cfg", kHsrpRouter}},
     {
         cell("hsrp-r", {"HSRP Parameters", "0", "Group Information", "0", "Tracking Information", "#"}, "1"),
         cell("hsrp-r", {"HSRP Parameters", "0", "Group Information", "0", "Tracking Information", "0", "Interface Name"},
              "GigabitEthernet0/2"),
         /* the protocol's decrement of 10 is the column's default: left unwritten */
         cell("hsrp-r", {"HSRP Parameters", "0", "Group Information", "0", "Tracking Information", "0", "Priority Decrement"},
              ""),
         message("shutting an HSRP group down with its tracked object has no place in the model"),
     }},
    {"an AAA method list defined again replaces the earlier definition",
     {{"cisco/aaa-r.cfg", kAaaRouter}},
     {
         cell("aaa-r", {"AAA Parameters", "0", "Method List Configuration", "0", "Authentication Method Lists", "#"}, "1"),
         cell("aaa-r",
              {"AAA Parameters", "0", "Method List Configuration", "0", "Authentication Method Lists", "0", "Methods", "#"}, "1"),
         cell("aaa-r",
              {"AAA Parameters", "0", "Method List Configuration", "0", "Authentication Method Lists", "0", "Methods", "0",
               "Name"},
              "local"),
     }},
    {"two files of one shared routing-module configuration: one device, the second file named",
     {{"cisco/msfc-1.cfg", kSharedModules}, {"cisco/msfc-2.cfg", kSharedModules}},
     {
         node_count(1),
         cell("msfc-a", {"IP Routing Parameters", "0", "Loopback Interfaces", "#"}, "1"),
         message("msfc-2.cfg"),
     }},
    {"two firewalls of one address: both named",
     {{"cisco/fw-a.cfg", fw_with("fw-a")}, {"cisco/fw-b.cfg", fw_with("fw-b")}},
     {
         message_count("Two devices configure the address 10.0.0.1/24", 1),
         message("on fw-b (GigabitEthernet0/0), file "),
         message("and on fw-a (GigabitEthernet0/0), file "),
         message("fw-a.cfg line 6"),
     }},
    {"two leaves of one /31 address: both named, in both syntaxes",
     {{"juniper/leaf-1.conf", kLeafJunos}, {"juniper/leaf-2.conf", kLeafSet}},
     {
         message_count("Two devices configure the address 172.16.0.5/31", 1),
         message("leaf-1.conf line 8"),
         message("leaf-2.conf line 2"),
     }},
};

// Holds no state: each case runs its own import, so the cases can run alone or in any order.
class StoredValues : public ::testing::TestWithParam<Case> {};

// Runs the import once for the case and then takes every expectation from that one result: cells
// and node counts from the saved model, messages from the text in `r.err`.
TEST_P(StoredValues, LinesReachTheModelOrTheMessageWindow) {
    const Case &c = GetParam();
    // For a parameterized test this is the test's name, a slash and the name from case_name, for
    // example "LinesReachTheModelOrTheMessageWindow/case3". It is different for each case, which
    // keeps their imports apart.
    std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Without this the slash would act as a path separator wherever the tag becomes part of a file
    // or directory name.
    for (char &ch : tag)
        if (ch == '/') ch = '-';
    // Adds the case's sentence to every failure below, as the test's name shows only a number.
    SCOPED_TRACE(c.name);
    const ImportRun r = test_support::import_files(PELLARIN_E2E_BIN, "stored-" + tag, c.files);
    // Fatal, because the checks that follow mean nothing after a failed run: a `no_message` would
    // pass on an empty window.
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // `r` is const, so reading "nodes" from a model without that key would be undefined; both the
    // node lookup and the node count depend on this check.
    ASSERT_TRUE(r.model.contains("nodes")) << r.err;
    for (const Expect &e : c.expects) {
        switch (e.kind) {
        case Expect::cell: {
            const json *node = node_named(r.model, e.node);
            // Fatal, unlike the comparisons below, because the pointer is dereferenced next. The
            // window's text is printed along with it, since it may tell why the device wasn't
            // saved.
            ASSERT_NE(node, nullptr) << e.node << "\n" << r.err;
            // Only for the failure output: the steps joined as in "/SNMP
            // Parameters/0/Communities/#".
            std::string where;
            for (const std::string &s : e.path) where += "/" + s;
            // The path starts below "attributes", so the paths in the cases leave that key out.
            EXPECT_EQ(text_of(walk((*node)["attributes"], e.path)), e.value) << e.node << where;
            break;
        }
        case Expect::message:
            EXPECT_NE(r.err.find(e.value), std::string::npos) << e.value << "\n" << r.err;
            break;
        case Expect::no_message:
            EXPECT_EQ(r.err.find(e.value), std::string::npos) << e.value << "\n" << r.err;
            break;
        case Expect::message_count:
            // Uses the count and not a plain find, so that a message given twice is noticed.
            EXPECT_EQ(occurrences(r.err, e.value), e.count) << e.value << "\n" << r.err;
            break;
        case Expect::node_count:
            // The cast gives both sides the same unsigned type, since comparing size() with an int
            // draws a sign warning.
            EXPECT_EQ(r.model["nodes"].size(), static_cast<std::size_t>(e.count)) << r.err;
            break;
        }
    }
}

// Builds "case0", "case1" and so on from the index. GoogleTest needs these names to be unique
// within the suite and free of spaces and punctuation, which the sentences in the table are not.
std::string case_name(const ::testing::TestParamInfo<Case> &info) { return "case" + std::to_string(info.index); }

// Together with the prefix, the first case is
// Faults/StoredValues.LinesReachTheModelOrTheMessageWindow/case0, which is the form a test filter
// has to match.
INSTANTIATE_TEST_SUITE_P(Faults, StoredValues, ::testing::ValuesIn(kCases), case_name);

} // namespace
