/* End to end for what a device's own file says about it: `pellarin import` of small
 * configurations written into a fresh folder, then the saved project. The operating system and
 * its version, the management plane (out-of-band ports, JunOS backup routers, IOS default
 * gateways), a port channel's QoS on its members, links between a switch and a router whose
 * port descriptions name each other, files saved in unusual shapes (indented, UTF-16, JunOS
 * comments and mixed forms), and interface and tunnel values that used to be dropped. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/project_links.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;

namespace {

struct File {
    std::string folder; /* "cisco" or "juniper" */
    std::string name;
    std::string bytes;
};

/* One import of `files`, each written as given into its vendor's folder. */
ImportRun import_files(const std::string &tag, const std::vector<File> &files) {
    test_support::ImportSteps steps;
    steps.before = [&files](const fs::path &work) {
        fs::create_directories(work / "cisco");
        fs::create_directories(work / "juniper");
        for (const File &f : files) std::ofstream(work / f.folder / f.name, std::ios::binary) << f.bytes;
    };
    return import_run(PELLARIN_E2E_BIN, "dev-" + tag, "--cisco cisco --juniper juniper", steps);
}

void run_ok(const ImportRun &r) {
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes")) << r.err;
}

/* A member of an object; null when the object has none (the const operator[] would assert). */
const json &field(const json &j, const std::string &key) {
    static const json none;
    return j.is_object() && j.contains(key) ? j[key] : none;
}

/* Row 0 of the table `key` of `j`; null when there is none. */
const json &row0(const json &j, const std::string &key) {
    static const json none;
    const json &t = field(j, key);
    return t.is_array() && !t.empty() ? t[0] : none;
}

const json &attrs_of(const ImportRun &r, const std::string &host) {
    static const json none = json::object();
    const json *node = node_named(r.model, host);
    EXPECT_NE(node, nullptr) << host << "\n" << r.err;
    return node != nullptr ? field(*node, "attributes") : none;
}

/* The row of `rows` whose `column` is `name`; NULL when none. */
const json *row_where(const json &rows, const char *column, const std::string &name) {
    if (!rows.is_array()) return nullptr;
    for (const json &row : rows)
        if (row.value(column, "") == name) return &row;
    return nullptr;
}

std::string utf16(const std::string &ascii, bool little, bool bom) {
    std::string out;
    if (bom) out += little ? std::string("\xFF\xFE") : std::string("\xFE\xFF");
    for (char c : ascii) {
        if (little) {
            out += c;
            out += '\0';
        } else {
            out += '\0';
            out += c;
        }
    }
    return out;
}

} // namespace

// The operating system's name follows the device: IOS-XR routers and firewall modules are not
// "Router IOS", and the version IOS-XR writes in its banner is read.
TEST(DeviceReadingE2E, OsTypeAndVersionFollowTheDevice) {
    const ImportRun r = import_files(
        "os", {{"cisco", "xr1.cfg",
                "!! IOS XR Configuration 6.5.3\n!! Last configuration change at Mon Jan 4 10:00:00 2021\n!\n"
                "hostname xr1\ninterface Loopback0\n ipv4 address 10.9.0.1 255.255.255.255\n!\n"
                "interface GigabitEthernet0/0/0/0\n ipv4 address 10.9.1.1 255.255.255.0\n!\nend\n"},
               {"cisco", "ios1.cfg",
                "version 15.2\nhostname ios1\ninterface GigabitEthernet0/0\n ip address 10.9.1.2 255.255.255.0\n!\nend\n"},
               {"cisco", "fwsm1.cfg",
                "FWSM Version 4.1(5)\nhostname fwsm1\ninterface Vlan10\n nameif outside\n security-level 0\n"
                " ip address 10.9.2.1 255.255.255.0\n!\ninterface Vlan20\n nameif inside\n security-level 100\n"
                " ip address 10.9.3.1 255.255.255.0\n!\n"},
               {"cisco", "asa1.cfg",
                "ASA Version 9.8(2)\nhostname asa1\ninterface GigabitEthernet0/0\n nameif outside\n security-level 0\n"
                " ip address 10.9.4.1 255.255.255.0\n!\n"}});
    run_ok(r);
    const struct {
        const char *host, *os, *version;
    } cases[] = {
        {"xr1", "IOS XR", "6.5.3"},
        {"ios1", "Router IOS", "15.2"},
        {"fwsm1", "PIX", "4.1(5)"},
        {"asa1", "PIX", "9.8(2)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host);
        const json &info = field(attrs_of(r, c.host), "System Information");
        ASSERT_TRUE(info.is_array() && !info.empty()) << r.err;
        EXPECT_EQ(info[0].value("OS Type", ""), c.os);
        EXPECT_EQ(info[0].value("OS Version", ""), c.version);
    }
}

// Out-of-band management ports and gateway routes reach "Management IP Parameters": on the
// node of a router (JunOS and IOS alike), inside the switch management of a switch and of a
// router-switch. A JunOS backup router without destinations is the default gateway, as IOS's
// "ip default-gateway" is.
TEST(DeviceReadingE2E, ManagementPlaneReachesTheNode) {
    const ImportRun r = import_files(
        "mgmt", {{"juniper", "j-rtr.conf",
                  "system {\n    host-name j-rtr;\n    backup-router 10.12.0.254;\n}\ninterfaces {\n"
                  "    ge-0/0/0 {\n        unit 0 {\n            family inet {\n                address 10.12.1.1/24;\n"
                  "            }\n        }\n    }\n    fxp0 {\n        unit 0 {\n            family inet {\n"
                  "                address 10.12.0.5/24;\n            }\n        }\n    }\n}\n"},
                 {"juniper", "ex-sw.conf",
                  "system {\n    host-name ex-sw;\n    backup-router 10.13.99.1 destination [ 10.0.0.0/8 172.16.0.0/12 ];\n}\n"
                  "vlans {\n    users {\n        vlan-id 10;\n    }\n}\ninterfaces {\n    ge-0/0/1 {\n        unit 0 {\n"
                  "            family ethernet-switching {\n                interface-mode access;\n"
                  "                vlan {\n                    members users;\n                }\n            }\n"
                  "        }\n    }\n    me0 {\n        unit 0 {\n            family inet {\n"
                  "                address 10.13.99.13/24;\n            }\n        }\n    }\n}\n"},
                 {"juniper", "ex-rs.conf",
                  "system {\n    host-name ex-rs;\n    backup-router 172.16.70.1;\n}\nvlans {\n    lab {\n        vlan-id 70;\n"
                  "        l3-interface vlan.70;\n    }\n}\ninterfaces {\n    ge-0/0/2 {\n        unit 0 {\n"
                  "            family ethernet-switching {\n                port-mode access;\n"
                  "                vlan {\n                    members lab;\n                }\n            }\n"
                  "        }\n    }\n    em0 {\n        unit 0 {\n            family inet {\n"
                  "                address 172.16.99.7/24;\n            }\n        }\n    }\n    vlan {\n"
                  "        unit 70 {\n            family inet {\n                address 172.16.70.2/24;\n"
                  "            }\n        }\n    }\n}\n"},
                 {"cisco", "ios-rtr.cfg",
                  "version 15.2\nhostname ios-rtr\ninterface GigabitEthernet0/0\n ip address 10.14.0.2 255.255.255.0\n!\n"
                  "ip default-gateway 10.14.0.1\nend\n"}});
    run_ok(r);

    struct Want {
        const char *host;
        bool in_switch; /* under "Switch System Management Parameters" */
        const char *port, *address, *mask, *port_type;
        std::vector<std::pair<std::string, std::string>> gateways; /* address, destination */
        const char *default_gateway;                               /* "" none */
    };
    const Want wants[] = {
        {"j-rtr", false, "fxp0", "10.12.0.5", "255.255.255.0", "Out-band", {{"10.12.0.254", ""}}, "10.12.0.254"},
        {"ex-sw",
         true,
         "me0",
         "10.13.99.13",
         "255.255.255.0",
         "",
         {{"10.13.99.1", "10.0.0.0"}, {"10.13.99.1", "172.16.0.0"}},
         ""},
        {"ex-rs", true, "em0", "172.16.99.7", "255.255.255.0", "", {{"172.16.70.1", ""}}, "172.16.70.1"},
        {"ios-rtr", false, "", "", "", "", {{"10.14.0.1", ""}}, "10.14.0.1"},
    };
    for (const Want &w : wants) {
        SCOPED_TRACE(w.host);
        const json &attrs = attrs_of(r, w.host);
        const json &parent = w.in_switch ? row0(attrs, "Switch System Management Parameters") : attrs;
        ASSERT_TRUE(parent.contains("Management IP Parameters")) << attrs.dump(1);
        const json &mgmt = row0(parent, "Management IP Parameters");
        if (*w.port) {
            const json *port = row_where(field(mgmt, "Interface Information"), "Name", w.port);
            ASSERT_NE(port, nullptr) << mgmt.dump(1);
            EXPECT_EQ(port->value("Address", ""), w.address);
            EXPECT_EQ(port->value("Subnet Mask", ""), w.mask);
            EXPECT_EQ(port->value("Status", ""), "Up");
            EXPECT_EQ(port->value("Interface Type", ""), w.port_type);
        }
        const json &gateways = field(mgmt, "Gateway Information");
        ASSERT_EQ(gateways.size(), w.gateways.size()) << mgmt.dump(1);
        for (std::size_t i = 0; i < w.gateways.size(); ++i) {
            EXPECT_EQ(gateways[i].value("Address", ""), w.gateways[i].first);
            EXPECT_EQ(gateways[i].value("Destination Identifier", ""), w.gateways[i].second);
            EXPECT_EQ(gateways[i].value("Status", ""), i == 0 ? "Primary" : "Secondary");
        }
        if (*w.default_gateway) {
            EXPECT_EQ(row0(attrs, "IP Routing Parameters").value("Default Gateway", ""), w.default_gateway);
        }
    }
    // A backup router for some destinations only is no default gateway.
    EXPECT_FALSE(row0(attrs_of(r, "ex-sw"), "IP Routing Parameters").contains("Default Gateway"));
}

// A port channel's policy reaches the members that configure none of their own; a member with
// its own policy keeps it and takes the rest from the channel.
TEST(DeviceReadingE2E, PortChannelQosReachesItsMembers) {
    const ImportRun r =
        import_files("qos", {{"cisco", "agg.cfg",
                              "version 15.2\nhostname agg\nclass-map match-any VOICE\n match dscp ef\n!\n"
                              "policy-map LAG-OUT\n class VOICE\n  priority percent 20\n!\npolicy-map EDGE-IN\n class VOICE\n"
                              "  set dscp ef\n!\ninterface Port-channel1\n ip address 10.15.0.1 255.255.255.252\n"
                              " service-policy output LAG-OUT\n!\ninterface GigabitEthernet0/1\n no ip address\n"
                              " channel-group 1 mode active\n!\ninterface GigabitEthernet0/2\n no ip address\n"
                              " channel-group 1 mode active\n!\ninterface GigabitEthernet0/3\n no ip address\n"
                              " service-policy input EDGE-IN\n channel-group 1 mode active\n!\nend\n"}});
    run_ok(r);
    const json &qos = field(row0(attrs_of(r, "agg"), "IP QoS Parameters"), "Interface Information");
    const struct {
        const char *port;
        std::vector<std::string> scheme; /* "Type=Name" in row order */
    } cases[] = {
        {"GigabitEthernet0/1", {"Outbound Traffic Policy=LAG-OUT"}},
        {"GigabitEthernet0/2", {"Outbound Traffic Policy=LAG-OUT"}},
        {"GigabitEthernet0/3", {"Outbound Traffic Policy=LAG-OUT", "Inbound Traffic Policy=EDGE-IN"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.port);
        const json *row = row_where(qos, "Name", c.port);
        ASSERT_NE(row, nullptr) << qos.dump(1);
        std::vector<std::string> got;
        for (const json &s : field(*row, "QoS Scheme")) got.push_back(s.value("Type", "") + "=" + s.value("Name", ""));
        EXPECT_EQ(got, c.scheme);
    }
}

// A switch port and a router interface whose descriptions name each other are linked, one link
// per member when a port channel runs over them, and with no port channel too.
TEST(DeviceReadingE2E, DescriptionsLinkSwitchAndRouter) {
    const std::string sw_channel =
        "version 15.2\nhostname sw-core\nvlan 10\n!\ninterface Port-channel1\n switchport mode trunk\n!\n"
        "interface GigabitEthernet1/0/1\n description to rtr-edge Gi0/1\n switchport mode trunk\n"
        " channel-group 1 mode active\n!\ninterface GigabitEthernet1/0/2\n description to rtr-edge Gi0/2\n"
        " switchport mode trunk\n channel-group 1 mode active\n!\ninterface Vlan10\n"
        " ip address 10.16.10.2 255.255.255.0\n!\nend\n";
    const std::string rtr_channel =
        "version 15.2\nhostname rtr-edge\ninterface Port-channel1\n ip address 10.16.10.1 255.255.255.0\n!\n"
        "interface GigabitEthernet0/1\n description to sw-core Gi1/0/1\n no ip address\n channel-group 1\n!\n"
        "interface GigabitEthernet0/2\n description to sw-core Gi1/0/2\n no ip address\n channel-group 1\n!\nend\n";
    const std::string sw_plain = "version 15.2\nhostname sw-core\nvlan 10\n!\ninterface GigabitEthernet1/0/1\n"
                                 " description to rtr-edge Gi0/1\n switchport access vlan 10\n switchport mode access\n!\n"
                                 "interface Vlan10\n ip address 10.16.10.2 255.255.255.0\n!\nend\n";
    const std::string rtr_plain = "version 15.2\nhostname rtr-edge\ninterface GigabitEthernet0/1\n"
                                  " description to sw-core Gi1/0/1\n no ip address\n!\n"
                                  "interface GigabitEthernet0/1.10\n encapsulation dot1Q 10\n"
                                  " ip address 10.16.10.1 255.255.255.0\n!\nend\n";
    const struct {
        const char *tag;
        std::string sw, rtr;
        std::set<std::string> links;
    } cases[] = {
        {"channel",
         sw_channel,
         rtr_channel,
         {"rtr-edge/GigabitEthernet0/1 <-> sw-core/GigabitEthernet1/0/1",
          "rtr-edge/GigabitEthernet0/2 <-> sw-core/GigabitEthernet1/0/2"}},
        {"plain", sw_plain, rtr_plain, {"rtr-edge/GigabitEthernet0/1 <-> sw-core/GigabitEthernet1/0/1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        const ImportRun r =
            import_files(std::string("links-") + c.tag, {{"cisco", "sw-core.cfg", c.sw}, {"cisco", "rtr-edge.cfg", c.rtr}});
        run_ok(r);
        std::set<std::string> links;
        for (const std::string &l : test_support::project_links(r.model))
            if (l.find("rtr-edge/") != std::string::npos && l.find("sw-core/") != std::string::npos) links.insert(l);
        EXPECT_EQ(links, c.links) << r.err;
    }
}

// Configurations saved in unusual shapes are read: IOS indented by one space (with its comments
// and listing header at the margin or not) or saved as
// UTF-16 (either byte order, with or without a byte-order mark), JunOS with a comment in front
// of its first block, or "set" lines followed by blocks. Damaged UTF-16 does not stop the import.
TEST(DeviceReadingE2E, FilesInUnusualShapesAreRead) {
    const std::string ios =
        "version 15.2\nhostname HOST\ninterface GigabitEthernet0/0\n"
        " ip address 10.17.0.1 255.255.255.0\n!\nrouter ospf 1\n network 10.17.0.0 0.0.0.255 area 0\n!\nend\n";
    auto ios_for = [&ios](const std::string &host) {
        std::string s = ios;
        s.replace(s.find("HOST"), 4, host);
        return s;
    };
    /* Every line one blank further in; `header` stays at the margin, as a saved listing has it. */
    auto indented = [&ios_for](const std::string &host, const std::string &header) {
        std::string out = header;
        const std::string plain = ios_for(host);
        for (std::size_t pos = 0; pos < plain.size();) {
            const std::size_t end = plain.find('\n', pos);
            out += " " + plain.substr(pos, end - pos) + "\n";
            pos = end + 1;
        }
        return out;
    };
    /* JunOS files whose first block follows a comment: `head` stands in front of "system {" (on its
     * line, or on the lines before it). */
    const struct {
        const char *host, *head;
    } commented[] = {
        {"j-comment", "/* edited by hand */ "},
        {"j-comment-lines", "/*\n * saved by the operator\n * before the change\n */ "},
        {"j-comment-two", "/* one */ /* two */ "},
        {"j-comment-hash", "# saved 2026-06-01\n## Last commit: 2026-06-01 12:00:00 UTC by ops\n/* edited */ "},
        {"j-comment-version", "/* edited */ version 12.1X46-D20;\n"},
        {"j-comment-tabs", "\t/* edited */\t"},
        {"j-comment-blank", "\n\n/* edited\n\n   by hand */\n\n"},
    };
    auto junos_commented = [](const std::string &host, const std::string &head, const std::string &address) {
        return head + "system {\n    host-name " + host +
               ";\n}\n"
               "interfaces {\n    ge-0/0/0 {\n        unit 0 {\n            family inet {\n"
               "                address " +
               address + "/24;\n            }\n        }\n    }\n}\n";
    };
    const std::string junos_mixed = "set system host-name j-mixed\nset interfaces ge-0/0/1 unit 0 family inet address "
                                    "10.17.2.1/24\ninterfaces {\n    ge-0/0/0 {\n        unit 0 {\n"
                                    "            family inet {\n                address 10.17.3.1/24;\n"
                                    "            }\n        }\n    }\n}\n";
    std::string damaged = utf16(ios_for("ios-damaged"), true, true);
    damaged += std::string("\x00\xD8", 2); /* a lone high surrogate */
    damaged += std::string("\x00\xDC", 2); /* a lone low surrogate */
    damaged += "\x41";                     /* an odd byte at the end */
    std::vector<File> files = {{"cisco", "ios-indent.cfg", indented("ios-indent", "")},
                               {"cisco", "ios-bang.cfg", indented("ios-bang", "!\n")},
                               {"cisco", "ios-listing.cfg",
                                indented("ios-listing", "Building configuration...\n\n"
                                                        "Current configuration : 1234 bytes\n!\n")},
                               {"cisco", "ios-le-bom.cfg", utf16(ios_for("ios-le-bom"), true, true)},
                               {"cisco", "ios-be-bom.cfg", utf16(ios_for("ios-be-bom"), false, true)},
                               {"cisco", "ios-le.cfg", utf16(ios_for("ios-le"), true, false)},
                               {"cisco", "ios-be.cfg", utf16(ios_for("ios-be"), false, false)},
                               {"cisco", "ios-damaged.cfg", damaged},
                               {"juniper", "j-mixed.conf", junos_mixed}};
    for (const auto &c : commented)
        files.push_back({"juniper", std::string(c.host) + ".conf", junos_commented(c.host, c.head, "10.17.1.1")});
    const ImportRun r = import_files("shapes", files);
    run_ok(r);
    struct Case {
        std::string host, intf, address;
    };
    std::vector<Case> cases = {
        {"ios-indent", "GigabitEthernet0/0", "10.17.0.1"},
        {"ios-bang", "GigabitEthernet0/0", "10.17.0.1"},
        {"ios-listing", "GigabitEthernet0/0", "10.17.0.1"},
        {"ios-le-bom", "GigabitEthernet0/0", "10.17.0.1"},
        {"ios-be-bom", "GigabitEthernet0/0", "10.17.0.1"},
        {"ios-le", "GigabitEthernet0/0", "10.17.0.1"},
        {"ios-be", "GigabitEthernet0/0", "10.17.0.1"},
        {"ios-damaged", "GigabitEthernet0/0", "10.17.0.1"},
        {"j-mixed", "ge-0/0/0", "10.17.3.1"},
        {"j-mixed", "ge-0/0/1", "10.17.2.1"},
    };
    for (const auto &c : commented) cases.push_back({c.host, "ge-0/0/0", "10.17.1.1"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host + " " + c.intf);
        const json &attrs = attrs_of(r, c.host);
        const json *row = row_where(field(row0(attrs, "IP Routing Parameters"), "Interface Information"), "Name", c.intf);
        EXPECT_NE(row, nullptr) << field(attrs, "IP Routing Parameters").dump(1);
        if (row != nullptr) {
            EXPECT_EQ(row->value("Address", ""), c.address);
        }
    }
    EXPECT_TRUE(field(attrs_of(r, "ios-indent"), "OSPF Parameters").is_array());
}

// Regression: one NUL byte in a description made the whole router "not a text file". A few NUL
// bytes leave a configuration a text: each is read as a blank, and each line that held one is
// named with its file and line (the NUL shown as '?'); a file of mostly NUL bytes is still no
// text and is skipped.
TEST(DeviceReadingE2E, ANulByteIsReadAsABlankAndItsLineReported) {
    using namespace std::string_literals;
    const std::string ios = "version 15.2\nhostname nul-desc\ninterface GigabitEthernet0/0\n"
                            " description to r1\0core\n ip address 10.18.0.1 255.255.255.0\n!\nend\n"s;
    const std::string junos = "system {\n    host-name nul-junos;\n}\ninterfaces {\n    ge-0/0/0 {\n"
                              "        description \"up\0link\";\n        unit 0 {\n            family inet {\n"
                              "                address 10.18.1.1/24;\n            }\n        }\n    }\n}\n"s;
    const ImportRun r = import_files("nul", {{"cisco", "nul-desc.cfg", ios},
                                             {"juniper", "nul-junos.conf", junos},
                                             {"cisco", "padded.cfg", "hostname padded\n" + std::string(400, '\0')}});
    ASSERT_TRUE(r.model.contains("nodes")) << r.err;
    struct Case {
        std::string host, intf, description, file, line;
    } cases[] = {
        {"nul-desc", "GigabitEthernet0/0", "to r1 core", "cisco/nul-desc.cfg", "line 4: description to r1?core"},
        {"nul-junos", "ge-0/0/0", "up link", "juniper/nul-junos.conf", "line 6: description \"up?link\";"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host);
        const json &attrs = attrs_of(r, c.host);
        const json *row = row_where(field(row0(attrs, "IP Routing Parameters"), "Interface Information"), "Name", c.intf);
        ASSERT_NE(row, nullptr) << field(attrs, "IP Routing Parameters").dump(1);
        EXPECT_EQ(row->value("Description", ""), c.description);
        const std::size_t report = r.err.find("A line holding a NUL byte in file (");
        ASSERT_NE(report, std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.file + ")\n    " + c.line + ": the NUL byte (shown as '?') is read as a blank"), std::string::npos)
            << r.err;
    }
    EXPECT_EQ(node_named(r.model, "padded"), nullptr);
    EXPECT_NE(r.out.find("padded.cfg: File skipped because it is not a text file."), std::string::npos) << r.out;
}

// Interface and tunnel values that are read into their columns: an interface's delay and VRF
// site map, GRE checksum, sequence numbers and transport VRF, a backup tunnel's protected
// bandwidth, and a firewall tunnel's source named by its nameif. A site map on an interface
// whose row has no place for it, and a tunnel setting the model has no place for, are reported.
TEST(DeviceReadingE2E, InterfaceAndTunnelValuesReachTheirColumns) {
    const ImportRun r = import_files(
        "values", {{"cisco", "pe-a.cfg",
                    "version 15.2\nhostname pe-a\nip vrf CUST\n rd 65000:1\n!\nmpls traffic-eng tunnels\n"
                    "interface Loopback0\n ip address 10.18.255.1 255.255.255.255\n!\n"
                    "interface GigabitEthernet0/0\n ip vrf forwarding CUST\n ip vrf sitemap SOO-SITE1\n"
                    " ip address 10.18.0.1 255.255.255.0\n delay 2000\n!\n"
                    "interface GigabitEthernet0/1\n ip address 10.18.1.1 255.255.255.0\n mpls traffic-eng tunnels\n!\n"
                    "interface GigabitEthernet0/1.5\n encapsulation dot1Q 5\n ip vrf sitemap SOO-SUB\n"
                    " ip address 10.18.5.1 255.255.255.0\n!\n"
                    "interface Tunnel1\n ip address 10.18.9.1 255.255.255.252\n tunnel source GigabitEthernet0/1\n"
                    " tunnel destination 10.18.1.2\n tunnel vrf TRANSPORT\n tunnel checksum\n tunnel sequence-datagrams\n"
                    " tunnel path-mtu-discovery\n!\n"
                    "interface Tunnel2\n ip unnumbered Loopback0\n tunnel mode mpls traffic-eng\n"
                    " tunnel destination 10.18.255.2\n tunnel mpls traffic-eng path-option 1 dynamic\n"
                    " tunnel mpls traffic-eng backup-bw sub-pool 5000 global-pool Unlimited\n!\n"
                    "interface Tunnel3\n ip unnumbered Loopback0\n tunnel mode mpls traffic-eng\n"
                    " tunnel destination 10.18.255.2\n tunnel mpls traffic-eng path-option 1 dynamic\n"
                    " tunnel mpls traffic-eng backup-bw 20000\n!\nend\n"},
                   {"cisco", "pe-b.cfg",
                    "version 15.2\nhostname pe-b\nmpls traffic-eng tunnels\ninterface Loopback0\n"
                    " ip address 10.18.255.2 255.255.255.255\n!\ninterface GigabitEthernet0/1\n"
                    " ip address 10.18.1.2 255.255.255.0\n mpls traffic-eng tunnels\n!\nend\n"},
                   {"cisco", "asa-t.cfg",
                    "ASA Version 9.8(2)\nhostname asa-t\ninterface GigabitEthernet0/0\n nameif outside\n security-level 0\n"
                    " ip address 10.18.20.1 255.255.255.0\n!\ninterface Tunnel1\n nameif vti\n"
                    " ip address 10.18.21.1 255.255.255.252\n tunnel source interface outside\n"
                    " tunnel destination 10.18.30.1\n tunnel mode ipsec ipv4\n!\ninterface Tunnel2\n nameif vti2\n"
                    " ip address 10.18.22.1 255.255.255.252\n tunnel source interface nowhere\n"
                    " tunnel destination 10.18.30.2\n tunnel mode ipsec ipv4\n!\n"}});
    run_ok(r);
    const json &pe = attrs_of(r, "pe-a");
    const json &ip = row0(pe, "IP Routing Parameters");
    const json *gi0 = row_where(field(ip, "Interface Information"), "Name", "GigabitEthernet0/0");
    ASSERT_NE(gi0, nullptr);
    EXPECT_EQ(row0(*gi0, "Metric Information").value("Delay", -1.0), 2000.0);
    EXPECT_EQ(gi0->value("VRF Sitemap", ""), "SOO-SITE1");
    EXPECT_NE(r.err.find("ip vrf sitemap: site map on an interface of this kind not modelled"), std::string::npos) << r.err;

    const json *t1 = row_where(field(ip, "Tunnel Interfaces"), "Name", "Tunnel1");
    ASSERT_NE(t1, nullptr) << ip.dump(1);
    const json &tunnel = row0(*t1, "Tunnel Information");
    EXPECT_EQ(tunnel.value("GRE Tunnel Checksum", ""), "Enabled");
    EXPECT_EQ(tunnel.value("GRE Sequence Datagrams", ""), "Enabled");
    EXPECT_EQ(tunnel.value("VRF Name", ""), "TRANSPORT");
    EXPECT_NE(r.err.find("tunnel path-mtu-discovery: tunnel setting not modelled"), std::string::npos) << r.err;

    std::map<std::string, json> lsps;
    for (const json &p : r.model.value("paths", json::array())) lsps[p.value("name", "")] = field(p, "attributes");
    ASSERT_TRUE(lsps.count("Tunnel2") && lsps.count("Tunnel3")) << r.model.value("paths", json::array()).dump(1);
    const json &pools = row0(lsps["Tunnel2"], "Backup Bandwidth Protection");
    EXPECT_EQ(pools.value("Sub-pool Backup Bandwidth", -1), 5000);
    EXPECT_EQ(pools.value("Global-pool Backup Bandwidth", ""), "Unlimited");
    EXPECT_FALSE(pools.contains("Backup Bandwidth"));
    EXPECT_EQ(row0(lsps["Tunnel3"], "Backup Bandwidth Protection").value("Backup Bandwidth", -1), 20000);

    const json &asa = row0(attrs_of(r, "asa-t"), "IP Routing Parameters");
    const json *vti = row_where(field(asa, "Tunnel Interfaces"), "Name", "Tunnel1");
    ASSERT_NE(vti, nullptr) << asa.dump(1);
    EXPECT_EQ(row0(*vti, "Tunnel Information").value("Tunnel Source", ""), "GigabitEthernet0/0");
    const json *lost = row_where(field(asa, "Tunnel Interfaces"), "Name", "Tunnel2");
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(row0(*lost, "Tunnel Information").contains("Tunnel Source"));
    EXPECT_NE(r.err.find("tunnel source interface: no interface has this nameif"), std::string::npos) << r.err;
}
