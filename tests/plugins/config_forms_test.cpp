/* The forms real configurations come in: how a text is recognised, encodings and line ends,
 * abbreviated IOS interface names, JunOS management and service interfaces, inactive and
 * deactivated statements, configuration groups, a missing ';', and the routing statement forms. */
#include "common/ir/config_ir.h"
#include "config_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace rtrcfg;

namespace {

// The result is null when the configuration has no interface of that name, and several tests use
// that to prove an interface was left out. Names must be in full: "GigabitEthernet0/1", not
// "Gi0/1".
const Interface *find(const DeviceConfig &cfg, const char *name) { return cfg.interface_by_name(name); }

TEST(ConfigDetect, Rules) {
    // The texts are std::string and not plain literals because some are put together at run time,
    // from repeated banner lines or runs of control bytes.
    struct Case {
        const char *name;
        std::string text;
        Syntax syntax;
    } cases[] = {
        {"IOS without a version line", "hostname r1\n!\ninterface Ethernet0\n ip address 10.0.0.1 255.0.0.0\n", Syntax::ios},
        {"IOS-XR with unknown top-level words",
         "!RANCID-CONTENT-TYPE: cisco-xr\n!\nhostname xr1\n!\ncommunity-set universe\n  *:*\nend-set\n\n"
         "community-set wellknown\n  # a comment\n  internet,\n  no-export\nend-set\n",
         Syntax::ios},
        {"ASA with lists only",
         "! This is an ASA device.\nASA Version 9.9\n!\nhostname fw\n!\ncommunity-list standard a permit 1:1\n"
         "community-list standard a permit internet\ncommunity-list standard b deny 2:2\n",
         Syntax::ios},
        {"IOS behind a byte-order mark", "\xEF\xBB\xBFhostname r2\ninterface Loopback0\n ip address 10.0.0.2 255.255.255.255\n",
         Syntax::ios},
        {"JunOS braces with commit header and comments",
         "## Last commit: 2024-01-01 10:00:00 UTC by admin\nversion 12.1X46-D20;\n/* the lab router\n   second line */\n"
         "system {\n    host-name j1;\n}\n# trailing\ninterfaces {\n    ge-0/0/0 {\n        disable;\n    }\n}\n",
         Syntax::junos_braces},
        {"JunOS braces, version at the end", "system {\n    host-name j2;\n}\nversion 20.4R3;\n", Syntax::junos_braces},
        {"JunOS braces, inactive section", "inactive: interfaces {\n    ge-0/0/0;\n}\nsystem {\n    host-name j3;\n}\n",
         Syntax::junos_braces},
        {"JunOS set form with comments",
         "## Last changed: 2024-01-01\n# set version 18.1\nset version 18.1R3\nset system host-name j4\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\ndeactivate interfaces ge-0/0/1\n",
         Syntax::junos_set},
        {"JunOS set form behind a byte-order mark and CR/LF",
         "\xEF\xBB\xBFset system host-name j5\r\nset interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\r\n",
         Syntax::junos_set},
        {"IOS with a banner longer than its statements",
         "hostname r3\n!\nbanner motd ^C\n" +
             [] {
                 // Thirty banner lines far outnumber the handful of statements around them.
                 // Detection that weighed known lines against unknown ones without setting the
                 // banner aside would take this text for prose.
                 std::string art;
                 for (int i = 0; i < 30; ++i) art += "*** Authorised access only. All sessions are LOGGED. ***\n";
                 return art;
             }() +
             "^C\n!\ninterface Ethernet0\n ip address 10.0.0.3 255.0.0.0\n!\nend\n",
         Syntax::ios},
        {"IOS banner closed mid-line, with terminal controls",
         "hostname r4\n!\nbanner login #\x1b[2J\x1b[1;31m\n\x1b(0lqqqk\x1b(B\x0e\x0f\x07\x08\n\x1b[0mbye#\n"
         "banner exec ^CWelcome ^C\ninterface Ethernet0\n ip address 10.0.0.4 255.0.0.0\n!\nend\n",
         Syntax::ios},
        {"IOS banner whose text holds other control bytes",
         "hostname r6\n!\nbanner motd ^C\n" + std::string(60, '\x01') + "\x02\x04\x05\x06\n" + std::string(60, '\x10') +
             "\x11\x12\x1a\x1f\n^C\ninterface Ethernet0\n ip address 10.0.0.6 255.0.0.0\n!\nend\n",
         Syntax::ios},
        {"IOS pasted with every line indented by a blank",
         " hostname r5\n !\n interface Ethernet0\n  ip address 10.0.0.5 255.0.0.0\n !\n end\n", Syntax::ios},
        {"JunOS braces with a comment after every statement",
         "system { ## s\n    host-name j6; ## name\n} ## end\ninterfaces { ## i\n    ge-0/0/0 { ## uplink\n"
         "        unit 0 { family inet { address 10.0.0.6/24; } } ## a\n    } ## x\n} ## x\nprotocols { ## p\n"
         "    ospf { area 0.0.0.0 { interface ge-0/0/0.0; } } ## o\n} ## x\n",
         Syntax::junos_braces},
        {"JunOS set form that starts with interfaces and comments",
         "/* exported\n   by ops */\nset interfaces ge-0/0/0 unit 0 family inet address 10.0.0.7/24 ## uplink\n"
         "set protocols ospf area 0 interface ge-0/0/0.0\nset system host-name j7\n",
         Syntax::junos_set},
        {"prose with a keyword", "Notes\nThe hostname of the router is r1.\nAsk the team.\n", Syntax::none},
        {"markdown", "# Source\n\nCopied verbatim (data files only).\n\n- Repository: somewhere\n  - commit: abc\n",
         Syntax::none},
        {"comments only", "# nothing\n/* here */\n", Syntax::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detect_syntax(c.text), c.syntax);
        // Recognition alone and the full parse must give the same answer, so a caller may use
        // either one to learn the syntax.
        DeviceConfig cfg = parse_any(c.text);
        EXPECT_EQ(cfg.syntax, c.syntax);
        // Every recognised text in the table sets a host name, so an empty one means that the
        // syntax was found but its statements were not read. Keep a host name in any new case that
        // expects a syntax.
        if (c.syntax != Syntax::none) {
            EXPECT_FALSE(cfg.hostname.empty());
        }
    }
}

// Matching ignores case, drops a blank before the number and carries a subinterface or channel
// suffix over unchanged. Near neighbours pin the choice between prefixes: "Tw" is two-gigabit but
// "Twe" twenty-five, "Fi" is five but "Fift" fifty. A word that is not expanded comes back as
// written, as "G0/1" and the numberless "Loopback" do.
TEST(ConfigNames, IosForms) {
    struct Case {
        const char *written;
        const char *full;
    } cases[] = {
        {"Gi0/1", "GigabitEthernet0/1"},
        {"gi0/1.100", "GigabitEthernet0/1.100"},
        {"Gig 0/2", "GigabitEthernet0/2"},
        {"Fa0/1", "FastEthernet0/1"},
        {"Te1/1/1", "TenGigabitEthernet1/1/1"},
        {"Eth1/1", "Ethernet1/1"},
        {"Po1", "Port-channel1"},
        {"port-channel10", "Port-channel10"},
        {"POS0/0", "POS0/0"},
        {"Lo0", "Loopback0"},
        {"Tu0", "Tunnel0"},
        {"Se0/0/0", "Serial0/0/0"},
        {"Se0/0/0:1.5", "Serial0/0/0:1.5"},
        {"Vl10", "Vlan10"},
        {"Mu1", "Multilink1"},
        {"BE1.100", "Bundle-Ether1.100"},
        {"Twe1/0/1", "TwentyFiveGigE1/0/1"},
        {"Tw1/0/1", "TwoGigabitEthernet1/0/1"},
        {"GigabitEthernet0/0/0/0", "GigabitEthernet0/0/0/0"},
        {"TenGigE0/0/0/1", "TenGigE0/0/0/1"},
        {"MgmtEth0/RSP0/CPU0/0", "MgmtEth0/RSP0/CPU0/0"},
        {"mgmt0", "mgmt0"},
        {"Null0", "Null0"},
        {"nve1", "nve1"},
        {"G0/1", "G0/1"},
        {"e0/0", "Ethernet0/0"},
        {"Fift1/0/0", "FiftyGigabitEthernet1/0/0"},
        {"Fi1/0/1", "FiveGigabitEthernet1/0/1"},
        {"Loopback", "Loopback"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        // The vendor is part of the question, since the abbreviations belong to IOS. The Juniper
        // name checked after the loop comes back untouched.
        EXPECT_EQ(canonical_intf_name(c.written, Vendor::cisco), c.full);
    }
    EXPECT_EQ(canonical_intf_name("ge-0/0/0", Vendor::juniper), "ge-0/0/0");
    EXPECT_EQ(intf_kind_from_name("Bundle-Ether1", Vendor::cisco), IntfKind::aggregate);
    // Kinds that carry a port of their own: a media by name, so none of them is left without a row.
    const struct {
        const char *name;
        Vendor vendor;
        IntfKind kind;
        Media media;
    } kinds[] = {
        {"FiftyGigabitEthernet1/0/0", Vendor::cisco, IntfKind::physical, Media::ethernet},
        {"Cable1/2/3:4", Vendor::cisco, IntfKind::physical, Media::ethernet},
        {"vasileft1", Vendor::cisco, IntfKind::physical, Media::ethernet},
        {"vasiright1", Vendor::cisco, IntfKind::physical, Media::ethernet},
        {"Dialer1", Vendor::cisco, IntfKind::physical, Media::serial},
        {"BDI10", Vendor::cisco, IntfKind::vlan, Media::vlan},
        {"st0", Vendor::juniper, IntfKind::tunnel, Media::tunnel},
        {"fti0", Vendor::juniper, IntfKind::tunnel, Media::tunnel},
        {"dsc", Vendor::juniper, IntfKind::loopback, Media::loopback},
        {"vtnet0", Vendor::juniper, IntfKind::physical, Media::ethernet},
        {"ae-1", Vendor::juniper, IntfKind::aggregate, Media::etherchannel},
        {"ems0", Vendor::juniper, IntfKind::physical, Media::none},
    };
    // Kind and media come from two separate functions and need not agree in an obvious way:
    // Dialer1 is physical in kind but serial in media, and ems0 is physical with no media at all.
    // Both are therefore checked for every name.
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(intf_kind_from_name(k.name, k.vendor), k.kind);
        EXPECT_EQ(intf_media_from_name(k.name, k.vendor), k.media);
    }
}

// An abbreviated block is one interface with the statements that name it in full, and the
// references to it (unnumbered, passive, static routes, update source) use the full name.
TEST(ConfigNames, AbbreviatedBlocksKeepTheirStatements) {
    // The text mixes short and full names on purpose. Gi0/1 is opened twice, once in each
    // spelling, and the later references use "Gi 0/1", "Gi0/1" and "Lo0", so a name left
    // unexpanded anywhere breaks a lookup below.
    DeviceConfig cfg = parse_ios("hostname r1\n"
                                 "interface Gi0/1\n description uplink\n ip address 10.0.0.1 255.255.255.0\n"
                                 "interface GigabitEthernet0/1\n ip ospf cost 5\n"
                                 "interface Lo0\n ip address 10.255.0.1/32\n"
                                 "interface Se0/0/0\n ip unnumbered Lo0\n"
                                 "interface Fa0/1\n channel-group 1 mode active\n"
                                 "interface Po1\n ip address 10.1.0.1 255.255.255.0\n"
                                 "interface Vl10\n ip address 10.10.0.1 255.255.255.0\n"
                                 "router ospf 1\n passive-interface Gi 0/1\n network 10.0.0.0 0.0.0.255 area 0\n"
                                 "router bgp 65000\n neighbor 10.0.0.2 remote-as 65001\n neighbor 10.0.0.2 update-source Lo0\n"
                                 "ip route 0.0.0.0 0.0.0.0 Gi0/1 10.0.0.2\n");
    ASSERT_EQ(cfg.syntax, Syntax::ios);
    // Seven interface lines give six interfaces, because the two spellings of GigabitEthernet0/1
    // fall together.
    EXPECT_EQ(cfg.interfaces.size(), 6u);
    const Interface *gi = find(cfg, "GigabitEthernet0/1");
    ASSERT_NE(gi, nullptr);
    // The description and address come from the first block of this interface and the OSPF cost
    // from the second. Finding all of them here shows that the second block added to the first and
    // did not replace it.
    EXPECT_EQ(gi->description, "uplink");
    EXPECT_EQ(gi->primary.value, ip("10.0.0.1"));
    EXPECT_EQ(gi->media, Media::ethernet);
    // No bandwidth statement is given: the speed of 1e9 bits per second comes from the interface's
    // name.
    EXPECT_DOUBLE_EQ(gi->name_speed_bps, 1e9);
    EXPECT_EQ(gi->settings.size(), 1u);
    ASSERT_NE(find(cfg, "Loopback0"), nullptr);
    EXPECT_EQ(find(cfg, "Loopback0")->kind, IntfKind::loopback);
    ASSERT_NE(find(cfg, "Serial0/0/0"), nullptr);
    EXPECT_EQ(find(cfg, "Serial0/0/0")->unnumbered, "Loopback0");
    ASSERT_NE(find(cfg, "FastEthernet0/1"), nullptr);
    // "channel-group 1" gives a bare number. The reader builds the full name from it, so the
    // member's link matches the block written as "Po1".
    EXPECT_EQ(find(cfg, "FastEthernet0/1")->aggregate, "Port-channel1");
    ASSERT_NE(find(cfg, "Port-channel1"), nullptr);
    EXPECT_EQ(find(cfg, "Port-channel1")->kind, IntfKind::aggregate);
    ASSERT_NE(find(cfg, "Vlan10"), nullptr);
    EXPECT_EQ(find(cfg, "Vlan10")->kind, IntfKind::vlan);
    // Processes keep the order of the file, so index 0 is OSPF and index 1 is BGP in the checks
    // that follow.
    ASSERT_EQ(cfg.processes.size(), 2u);
    ASSERT_EQ(cfg.processes[0].passive_interfaces.size(), 1u);
    EXPECT_EQ(cfg.processes[0].passive_interfaces[0], "GigabitEthernet0/1");
    ASSERT_EQ(cfg.processes[1].neighbors.size(), 1u);
    EXPECT_EQ(cfg.processes[1].neighbors[0].update_source, "Loopback0");
    ASSERT_EQ(cfg.static_routes.size(), 1u);
    EXPECT_EQ(cfg.static_routes[0].interface, "GigabitEthernet0/1");

    // An interface range is reported, not taken for an interface named "range".
    DeviceConfig range = parse_ios("hostname r2\ninterface range Gi0/1 - 4\n switchport mode access\n"
                                   "interface Gi0/5\n ip address 10.0.0.5 255.255.255.0\n");
    // Only the single interface after the range is kept, which also shows that skipping the range
    // stops at the next interface line.
    ASSERT_EQ(range.interfaces.size(), 1u);
    EXPECT_EQ(range.interfaces[0].name, "GigabitEthernet0/5");
    ASSERT_EQ(range.issues.size(), 2u);
    EXPECT_EQ(range.issues[0].statement, "interface");
    EXPECT_EQ(range.issues[0].reason, "interface ranges are not read");
    EXPECT_EQ(range.issues[0].line, 2);
    /* and what the range holds is reported with it */
    EXPECT_EQ(range.issues[1].reason, "in a block that is not read");
    EXPECT_EQ(range.issues[1].line, 3);
}

// An interface whose kind and number are written apart ("loopback 0", "dialer 1") is one name
// wherever a statement names it: its number is never taken for the statement's next value.
TEST(ConfigNames, InterfaceWrittenInTwoWordsIsOneName) {
    // Most of these names are followed or preceded by another value, which is where a split name
    // does harm. In "dialer 1 250", taking "dialer" alone as the interface would leave 1 to be
    // read as the distance and 250 as a surplus word.
    const DeviceConfig cfg = parse_ios("hostname r1\n"
                                       "interface Loopback0\n ip address 10.255.0.1 255.255.255.255\n"
                                       "interface Dialer1\n ip address negotiated\n"
                                       "interface Serial0/0\n ip unnumbered loopback 0\n"
                                       "interface Tunnel1\n tunnel source loopback 0\n tunnel destination 10.9.9.9\n"
                                       "router eigrp 10\n network 10.0.0.0\n distribute-list 20 in serial 0/0\n"
                                       " offset-list 0 in 5 serial 0/0\n"
                                       "router bgp 65000\n neighbor 10.0.0.2 remote-as 65001\n"
                                       " neighbor 10.0.0.2 update-source loopback 0\n"
                                       "ip nat inside source list 1 interface dialer 1 overload\n"
                                       "ip route 0.0.0.0 0.0.0.0 dialer 1 250\n"
                                       "access-list 20 permit any\n");
    // The loop turns every issue into a failure of its own with line and statement, which tells
    // more than a check that the list is empty.
    for (const Issue &i : cfg.issues) ADD_FAILURE() << "line " << i.line << ": " << i.statement << ": " << i.reason;
    ASSERT_NE(find(cfg, "Serial0/0"), nullptr);
    EXPECT_EQ(find(cfg, "Serial0/0")->unnumbered, "Loopback0");
    const Interface *tunnel = find(cfg, "Tunnel1");
    ASSERT_NE(tunnel, nullptr);
    // The tunnel holds a statement for its source and one for its destination, so the list is
    // searched and no position is assumed.
    bool source = false;
    for (const TunnelStatement &t : tunnel->tunnel.statements)
        source = source || (t.op == TunnelOp::source_interface && t.text == "Loopback0");
    EXPECT_TRUE(source);
    ASSERT_EQ(cfg.processes.size(), 2u);
    // The count guards the loop: with no filter statement found, the check inside would never run
    // and the test would pass without proving anything.
    int filters = 0;
    for (const ProcStatement &e : cfg.processes[0].statements.list)
        if (e.kind == ProcKind::distribute_list || e.kind == ProcKind::offset_list) {
            // The kind is tested first because it says which form the statement holds;
            // form<ProcFilterList>() is asked for just these two kinds.
            EXPECT_EQ(e.form<ProcFilterList>().interface_full, "Serial0/0");
            ++filters;
        }
    EXPECT_EQ(filters, 2);
    ASSERT_EQ(cfg.processes[1].neighbors.size(), 1u);
    EXPECT_EQ(cfg.processes[1].neighbors[0].update_source, "Loopback0");
    ASSERT_EQ(cfg.nat_ipsec.nat.rules.size(), 1u);
    EXPECT_EQ(cfg.nat_ipsec.nat.rules[0].interface, "Dialer1");
    // The word "overload" comes right after the two-word name. Finding mode 2 shows that the
    // reader went on from the proper place.
    EXPECT_EQ(cfg.nat_ipsec.nat.rules[0].mode, 2) << "overload";
    ASSERT_EQ(cfg.static_routes.size(), 1u);
    EXPECT_EQ(cfg.static_routes[0].interface, "Dialer1");
    // This is the number after "dialer 1", not the 1 that belongs to the name.
    EXPECT_EQ(cfg.static_routes[0].distance, 250);
}

// A byte-order mark, CR/LF line ends, tab indentation and bytes beyond ASCII in a description
// and a banner are read like any other text.
TEST(ConfigEncodings, BomCrLfTabsAndNonAscii) {
    // The text mixes encodings as real files do: the host name is UTF-8, the banner has single
    // Latin-1 bytes, and the description has both. No one decoding fits the whole file, so the
    // reader has to pass the bytes through.
    const std::string ios = "\xEF\xBB\xBF!\r\nversion 15.2\r\nhostname caf\xC3\xA9-r1\r\n"
                            "banner motd ^C\r\nBienvenue \xE0 la caf\xE9t\xE9ria\r\n^C\r\n"
                            "interface GigabitEthernet0/0\r\n\tdescription vers S\xE3o Paulo \xE2\x80\x94 lien\r\n"
                            "\tip address 10.0.0.1 255.255.255.0\r\n!\r\ninterface Loopback0\r\n"
                            "\tip address 10.255.0.1 255.255.255.255\r\n!\r\nend\r\n";
    DeviceConfig cfg = parse_any(ios);
    ASSERT_EQ(cfg.syntax, Syntax::ios);
    EXPECT_EQ(cfg.hostname, "caf\xC3\xA9-r1");
    ASSERT_EQ(cfg.interfaces.size(), 2u);
    // The bytes must come back exactly as written. The comparison also fails if the carriage
    // return of the line end stays on the description.
    EXPECT_EQ(cfg.interfaces[0].description, "vers S\xE3o Paulo \xE2\x80\x94 lien");
    EXPECT_EQ(cfg.interfaces[0].primary.value, ip("10.0.0.1"));
    // Neither the banner's odd bytes nor the carriage returns may give rise to an issue.
    EXPECT_TRUE(cfg.issues.empty());

    // In the brace form the carriage return stands after "{", "}" and ";", so it has to count as
    // white space there and must not become part of a word.
    const std::string junos = "\xEF\xBB\xBF## Last commit: 2024-01-01\r\nsystem {\r\n\thost-name j1;\r\n}\r\n"
                              "interfaces {\r\n\tge-0/0/0 {\r\n\t\tdescription \"Z\xFCrich\";\r\n\t\tunit 0 {\r\n"
                              "\t\t\tfamily inet {\r\n\t\t\t\taddress 10.1.0.1/24;\r\n\t\t\t}\r\n\t\t}\r\n\t}\r\n}\r\n";
    DeviceConfig j = parse_any(junos);
    ASSERT_EQ(j.syntax, Syntax::junos_braces);
    EXPECT_EQ(j.hostname, "j1");
    ASSERT_NE(find(j, "ge-0/0/0"), nullptr);
    // The quotes around the value are dropped, while the single byte beyond ASCII inside them is
    // kept.
    EXPECT_EQ(find(j, "ge-0/0/0")->description, "Z\xFCrich");
    ASSERT_NE(find(j, "ge-0/0/0.0"), nullptr);
    EXPECT_EQ(find(j, "ge-0/0/0.0")->primary.value, ip("10.1.0.1"));
    EXPECT_TRUE(j.issues.empty());
}

// Text saved as UTF-16 with its byte-order mark (little or big end first) is read as UTF-8.
TEST(ConfigEncodings, Utf16Files) {
    // Every character here fits one 16-bit unit, which lets the loop below write one pair of bytes
    // for each without surrogate pairs.
    const std::u16string text = u"hostname r\u00e9\r\ninterface Gi0/0\r\n ip address 10.0.0.1 255.255.255.0\r\n";
    for (bool little : {true, false}) {
        SCOPED_TRACE(little ? "UTF-16LE" : "UTF-16BE");
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char16_t c : text) {
            // The unit is split by hand so that the result does not depend on the byte order of
            // the machine. For the accented letter, 0x00E9, lo is 0xE9 and hi is 0x00; little end
            // first writes lo before hi.
            const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
            bytes.push_back(little ? lo : hi);
            bytes.push_back(little ? hi : lo);
        }
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "pellarin_utf16_test.cfg";
        // Binary mode keeps the line ends and the zero bytes exactly as they were built.
        std::FILE *f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The length is passed explicitly because plain ASCII characters have a zero high byte, at
        // which a C string would end.
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // Closing flushes the buffered bytes, so it has to come before the file is read back.
        std::fclose(f);
        std::string read, error;
        ASSERT_TRUE(read_config_file(file.c_str(), kMaxConfigBytes, read, error));
        // The file is removed before the contents are compared, so a failed comparison leaves
        // nothing behind. Both passes use the same name.
        std::filesystem::remove(file);
        // The byte-order mark is gone and the accented letter has become two bytes, while the
        // CR/LF line ends are kept: conversion changes the encoding and nothing else.
        EXPECT_EQ(read, "hostname r\xC3\xA9\r\ninterface Gi0/0\r\n ip address 10.0.0.1 255.255.255.0\r\n");
        DeviceConfig cfg = parse_any(read);
        EXPECT_EQ(cfg.hostname, "r\xC3\xA9");
        ASSERT_NE(find(cfg, "GigabitEthernet0/0"), nullptr);
    }
}

// Management and service interfaces keep their units and addresses, in both forms.
TEST(JunosForms, ManagementAndServiceInterfaces) {
    // No line names a physical interface by itself; each gives a unit with an address. The parents
    // looked up below must therefore be created from the unit lines.
    const char *set = "set system host-name j1\n"
                      "set interfaces fxp0 unit 0 family inet address 192.168.0.1/24\n"
                      "set interfaces em0 unit 0 family inet address 192.168.1.1/24\n"
                      "set interfaces me0 unit 0 family inet address 192.168.2.1/24\n"
                      "set interfaces vme unit 0 family inet address 192.168.3.1/24\n"
                      "set interfaces st0 unit 1 family inet address 10.9.0.1/30\n"
                      "set interfaces gr-0/0/0 unit 0 family inet address 10.9.1.1/30\n"
                      "set interfaces ip-0/0/0 unit 0 family inet address 10.9.2.1/30\n"
                      "set interfaces lt-0/0/0 unit 1 family inet address 10.9.3.1/30\n"
                      "set interfaces irb unit 10 family inet address 10.10.0.1/24\n"
                      "set interfaces vlan unit 20 family inet address 10.20.0.1/24\n"
                      "set interfaces reth0 unit 0 family inet address 10.30.0.1/24\n";
    // A unit is looked up as interface name, dot, unit number, so "unit 20" under "vlan" is
    // "vlan.20". The kind expected is that of the parent, not of the unit.
    struct Case {
        const char *unit;
        IntfKind parent_kind;
        const char *address;
    } cases[] = {
        {"fxp0.0", IntfKind::management, "192.168.0.1"}, {"em0.0", IntfKind::management, "192.168.1.1"},
        {"me0.0", IntfKind::management, "192.168.2.1"},  {"vme.0", IntfKind::management, "192.168.3.1"},
        {"st0.1", IntfKind::tunnel, "10.9.0.1"},         {"gr-0/0/0.0", IntfKind::tunnel, "10.9.1.1"},
        {"ip-0/0/0.0", IntfKind::tunnel, "10.9.2.1"},    {"lt-0/0/0.1", IntfKind::tunnel, "10.9.3.1"},
        {"irb.10", IntfKind::vlan, "10.10.0.1"},         {"vlan.20", IntfKind::vlan, "10.20.0.1"},
        {"reth0.0", IntfKind::aggregate, "10.30.0.1"},
    };
    DeviceConfig cfg = parse_junos(set);
    ASSERT_EQ(cfg.syntax, Syntax::junos_set);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        const Interface *u = find(cfg, c.unit);
        ASSERT_NE(u, nullptr);
        // The parent is found through the name stored in the unit. This assertion stops a broken
        // link from being followed as a null pointer in the next check.
        ASSERT_NE(find(cfg, u->parent.c_str()), nullptr);
        EXPECT_EQ(find(cfg, u->parent.c_str())->kind, c.parent_kind);
        EXPECT_TRUE(u->has_address);
        EXPECT_EQ(u->primary.value, ip(c.address));
    }
    EXPECT_TRUE(cfg.issues.empty());
}

// "inactive:" blocks and statements, and "deactivate" lines (before or after what they name),
// are left out with everything under them.
TEST(JunosForms, InactiveAndDeactivated) {
    // The marker stands at four depths here: a whole interface, a single statement, one of two
    // addresses and a top-level section. At each depth it must take out what it precedes and leave
    // its neighbours alone.
    DeviceConfig braces =
        parse_junos("system { host-name j1; }\n"
                    "interfaces {\n"
                    "    inactive: ge-0/0/1 {\n        unit 0 { family inet { address 10.1.0.1/24; } }\n    }\n"
                    "    ge-0/0/2 {\n        inactive: description \"old\";\n"
                    "        unit 0 { family inet { address 10.2.0.1/24; inactive: address 10.3.0.1/24; } }\n    }\n"
                    "}\n"
                    "inactive: protocols { ospf { area 0 { interface ge-0/0/2.0; } } }\n");
    // The inactive interface is absent as a whole: neither it nor the unit inside it may be
    // listed.
    EXPECT_EQ(find(braces, "ge-0/0/1"), nullptr);
    EXPECT_EQ(find(braces, "ge-0/0/1.0"), nullptr);
    ASSERT_NE(find(braces, "ge-0/0/2.0"), nullptr);
    EXPECT_TRUE(find(braces, "ge-0/0/2")->description.empty());
    // The active first address stays, and the inactive one must not turn up as a secondary
    // address.
    EXPECT_TRUE(find(braces, "ge-0/0/2.0")->secondary.empty());
    EXPECT_TRUE(braces.processes.empty());

    // The first line deactivates an interface that is set later, and the last line a protocol set
    // earlier. A reader that acted on each line as it came would miss the first, so the
    // deactivations have to be applied to the whole text.
    DeviceConfig set = parse_junos("deactivate interfaces ge-0/0/1\n"
                                   "set system host-name j2\n"
                                   "set interfaces ge-0/0/1 unit 0 family inet address 10.1.0.1/24\n"
                                   "set interfaces ge-0/0/2 unit 0 family inet address 10.2.0.1/24\n"
                                   "set protocols ospf area 0 interface ge-0/0/2.0\n"
                                   "deactivate protocols ospf\n");
    EXPECT_EQ(find(set, "ge-0/0/1.0"), nullptr);
    ASSERT_NE(find(set, "ge-0/0/2.0"), nullptr);
    // Deactivating "protocols ospf" takes the area and interface below it along, so no process is
    // left at all.
    EXPECT_TRUE(set.processes.empty());
}

// "apply-groups" brings a group's statements in where it stands, wildcards matching the
// configuration's own names; the configuration's statements win over the group's, the first
// group named over later ones; groups applied nowhere give nothing but the host name fallback.
TEST(JunosForms, GroupsExpansion) {
    // Groups are applied at three levels: re0 and re1 at the top, jumbo under interfaces and
    // ospf-all under protocols. Each group still spells its statements from the top of the
    // hierarchy, so jumbo's "interfaces" part has to be matched to the place where it is applied.
    const char *braces = "groups {\n"
                         "    re0 {\n        system { host-name from-re0; }\n"
                         "        interfaces { fxp0 { unit 0 { family inet { address 192.168.0.1/24; } } } }\n    }\n"
                         "    re1 {\n        system { host-name from-re1; }\n    }\n"
                         "    jumbo {\n        interfaces { <ge-*> { mtu 9000; description \"from group\"; } }\n    }\n"
                         "    ospf-all {\n        protocols { ospf { area 0.0.0.0 { interface <*>; } } }\n    }\n"
                         "    unused {\n        interfaces { ge-9/9/9 { mtu 1600; } }\n    }\n"
                         "}\n"
                         "apply-groups [ re0 re1 ];\n"
                         "interfaces {\n"
                         "    apply-groups jumbo;\n"
                         "    ge-0/0/0 { description \"own\"; unit 0 { family inet { address 10.0.0.1/24; } } }\n"
                         "    ge-0/0/1 { unit 0 { family inet { address 10.0.1.1/24; } } }\n"
                         "    xe-0/0/0 { unit 0 { family inet { address 10.0.2.1/24; } } }\n"
                         "}\n"
                         "protocols { apply-groups ospf-all; ospf { area 0.0.0.0 { interface lo0.0; } } }\n";
    DeviceConfig cfg = parse_junos(braces);
    ASSERT_EQ(cfg.syntax, Syntax::junos_braces);
    // Both re0 and re1 give a host name and the configuration gives none of its own, so the order
    // of the apply-groups list decides.
    EXPECT_EQ(cfg.hostname, "from-re0");
    ASSERT_NE(find(cfg, "fxp0.0"), nullptr);
    // fxp0 appears in group re0 alone, so a group can add a whole interface with its unit and
    // address.
    EXPECT_EQ(find(cfg, "fxp0.0")->primary.value, ip("192.168.0.1"));
    ASSERT_NE(find(cfg, "ge-0/0/0"), nullptr);
    // The group and the interface are merged statement by statement: ge-0/0/0 takes the group's
    // MTU but keeps its own description. ge-0/0/1 has no description, so it takes both from the
    // group.
    EXPECT_EQ(find(cfg, "ge-0/0/0")->mtu, 9000);
    EXPECT_EQ(find(cfg, "ge-0/0/0")->description, "own");
    EXPECT_EQ(find(cfg, "ge-0/0/1")->mtu, 9000);
    EXPECT_EQ(find(cfg, "ge-0/0/1")->description, "from group");
    // The pattern <ge-*> does not match an xe- name, so the MTU keeps -1, the value for not given.
    EXPECT_EQ(find(cfg, "xe-0/0/0")->mtu, -1);
    // The group that names this interface is never applied. Its statements must not leak into the
    // result.
    EXPECT_EQ(find(cfg, "ge-9/9/9"), nullptr);
    // The apply-groups statement sits among the interface names, where a reader could take it for
    // one more interface.
    EXPECT_EQ(find(cfg, "apply-groups"), nullptr);
    EXPECT_EQ(cfg.interfaces.size(), 8u); /* fxp0, ge-0/0/0, ge-0/0/1, xe-0/0/0 and their units 0 */
    ASSERT_EQ(cfg.processes.size(), 1u);
    EXPECT_EQ(cfg.processes[0].protocol, "ospf");
    EXPECT_EQ(cfg.processes[0].interfaces.size(), 1u); /* "interface <*>" names the area's own interfaces only */
    EXPECT_TRUE(cfg.issues.empty());

    // The set form, with the apply-groups line before the group and an unknown group reported.
    DeviceConfig set = parse_junos("set apply-groups [ common missing ]\n"
                                   "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
                                   "set groups common system host-name from-common\n"
                                   "set groups common interfaces <ge-*> unit 0 family inet mtu 1400\n");
    EXPECT_EQ(set.hostname, "from-common");
    ASSERT_NE(find(set, "ge-0/0/0.0"), nullptr);
    // An MTU under "family inet" is the protocol's, kept in ip_mtu, which is a different field
    // from the interface's own mtu checked above.
    EXPECT_EQ(find(set, "ge-0/0/0.0")->ip_mtu, 1400);
    ASSERT_EQ(set.issues.size(), 1u);
    // The statement text is completed with the name of the group that was not found, which tells
    // it apart from the valid one on the same line.
    EXPECT_EQ(set.issues[0].statement, "apply-groups missing");
    EXPECT_EQ(set.issues[0].reason, "no such group");
    EXPECT_EQ(set.issues[0].line, 1);
}

// A statement without its ';' ends at its line: it is read, reported with its line, and the
// rest of the block is read as usual.
TEST(JunosForms, MissingSemicolonRecovery) {
    DeviceConfig cfg = parse_junos("system {\n"
                                   "    host-name r1\n"
                                   "    domain-name lab.example;\n"
                                   "}\n"
                                   "interfaces {\n"
                                   "    ge-0/0/0 {\n"
                                   "        description \"to core\"\n"
                                   "        mtu 9000\n"
                                   "        unit 0 {\n"
                                   "            family inet {\n"
                                   "                address 10.0.0.1/24\n"
                                   "            }\n"
                                   "        }\n"
                                   "    }\n"
                                   "    ge-0/0/1 {\n"
                                   "        unit 0 { family inet { address 10.0.1.1/24; } }\n"
                                   "    }\n"
                                   "}\n");
    ASSERT_EQ(cfg.syntax, Syntax::junos_braces);
    // Read as one statement up to the next ';', the host name would have swallowed the domain name
    // line. The two values checked here show that the line end separated them.
    EXPECT_EQ(cfg.hostname, "r1");
    EXPECT_EQ(cfg.domain_name, "lab.example");
    const Interface *ge0 = find(cfg, "ge-0/0/0");
    ASSERT_NE(ge0, nullptr);
    EXPECT_EQ(ge0->description, "to core");
    // The line after this statement opens "unit 0 {". The MTU must not be joined to it as part of
    // the block's name, or the unit would be lost.
    EXPECT_EQ(ge0->mtu, 9000);
    ASSERT_NE(find(cfg, "ge-0/0/0.0"), nullptr);
    EXPECT_EQ(find(cfg, "ge-0/0/0.0")->primary.value, ip("10.0.0.1"));
    ASSERT_NE(find(cfg, "ge-0/0/1.0"), nullptr);
    // The next interface is complete and must be read as if nothing had happened before it, which
    // shows that the nesting of braces stayed in step.
    EXPECT_EQ(find(cfg, "ge-0/0/1.0")->primary.value, ip("10.0.1.1"));
    // The braces balance, so the text must not be marked as cut off because of the lost
    // semicolons.
    EXPECT_FALSE(cfg.truncated);
    // Reported once per statement form, at the first line, with the count.
    ASSERT_FALSE(cfg.issues.empty());
    struct Want {
        const char *statement;
        int32_t line;
        int32_t count;
    } want[] = {{"host-name", 2, 1}, {"description", 7, 1}, {"mtu", 8, 1}, {"address", 11, 1}};
    // The sizes are compared first, so an extra report fails the test and the indexed loop stays
    // within both lists.
    ASSERT_EQ(cfg.issues.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].statement);
        EXPECT_EQ(cfg.issues[i].statement, want[i].statement);
        EXPECT_EQ(cfg.issues[i].reason, "no ';' ends the statement: read as ending at its line");
        EXPECT_EQ(cfg.issues[i].line, want[i].line);
        // Each form lacks its ending once in this text, hence a count of 1. A second unended
        // statement of the same form would raise the count and not add an issue.
        EXPECT_EQ(cfg.issues[i].count, want[i].count);
    }
}

// The routing statement forms: the all-covering OSPF network, prefix-length and secondary
// addresses, unnumbered interfaces, OSPF and BGP in a VRF; JunOS BGP given by local-as alone.
TEST(RoutingForms, IosAndJunos) {
    DeviceConfig cfg =
        parse_ios("hostname r1\n"
                  "interface GigabitEthernet0/0\n ip address 10.0.0.1/24\n ip address 10.0.5.1 255.255.255.0 secondary\n"
                  "interface GigabitEthernet0/1\n ip vrf forwarding blue\n ip address 172.16.0.1 255.255.255.0\n"
                  "interface Serial0/0\n ip unnumbered GigabitEthernet0/0\n"
                  "router ospf 1\n network 0.0.0.0 255.255.255.255 area 0\n"
                  "router ospf 2 vrf blue\n network 172.16.0.0 0.0.0.255 area 1\n"
                  "router bgp 65000\n address-family ipv4 vrf blue\n  neighbor 172.16.0.2 remote-as 65010\n"
                  " exit-address-family\n");
    const Interface *gi = find(cfg, "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    // The address is written with a prefix length here and with a dotted mask on the line after
    // it. Both spellings have to end up as the same kind of mask.
    EXPECT_EQ(gi->primary.mask, prefix_mask(24));
    ASSERT_EQ(gi->secondary.size(), 1u);
    EXPECT_EQ(gi->secondary[0].value, ip("10.0.5.1"));
    EXPECT_EQ(find(cfg, "Serial0/0")->unnumbered, "GigabitEthernet0/0");
    // The three processes are OSPF 1, OSPF 2 and BGP. The address family inside BGP does not make
    // a fourth.
    ASSERT_EQ(cfg.processes.size(), 3u);
    ASSERT_EQ(cfg.processes[0].networks.size(), 1u);
    // OSPF writes a wildcard, in which set bits are ignored. Inverting one with all bits set gives
    // mask 0, and mask_given records that this zero was really written.
    EXPECT_TRUE(cfg.processes[0].networks[0].mask_given);
    EXPECT_EQ(cfg.processes[0].networks[0].prefix.mask, 0u); /* covers every interface */
    // OSPF carries the VRF on the process, as it stands on the router line. BGP carries it on the
    // neighbor, because one process serves several address families.
    EXPECT_EQ(cfg.processes[1].vrf, "blue");
    ASSERT_EQ(cfg.processes[2].neighbors.size(), 1u);
    EXPECT_EQ(cfg.processes[2].neighbors[0].vrf, "blue");
    EXPECT_TRUE(cfg.issues.empty());

    // IOS-XR: interfaces named in an area block, a VRF block inside the process.
    DeviceConfig xr = parse_ios("hostname xr1\n"
                                "interface GigabitEthernet0/0/0/0\n ipv4 address 10.1.0.1 255.255.255.0\n"
                                "interface GigabitEthernet0/0/0/1\n vrf red\n ipv4 address 10.3.0.1 255.255.255.0\n"
                                "router ospf 1\n network point-to-point\n area 0\n  interface Loopback0\n   passive enable\n"
                                "  interface Gi0/0/0/0\n   cost 10\n !\n"
                                " vrf red\n  area 1\n   interface GigabitEthernet0/0/0/1\n"
                                "router bgp 65000\n neighbor-group ibgp\n  remote-as 65000\n  update-source Lo0\n"
                                " neighbor 10.0.0.2\n  use neighbor-group ibgp\n  description core\n"
                                " vrf red\n  address-family ipv4 unicast\n  neighbor 10.2.0.2\n"
                                "   remote-as 65001\n");
    // IOS-XR writes "vrf red" under the interface where the IOS text above has "ip vrf
    // forwarding"; both fill the same field.
    EXPECT_EQ(find(xr, "GigabitEthernet0/0/0/1")->vrf, "red");
    /* the OSPF process's VRF block is an instance of its own, as IOS "router ospf 1 vrf red" is */
    ASSERT_EQ(xr.processes.size(), 3u);
    const RoutingProcess &ospf = xr.processes[0];
    // The main process has two interfaces. The third one named under OSPF belongs to the VRF's
    // instance and must not be counted here as well.
    ASSERT_EQ(ospf.interfaces.size(), 2u);
    EXPECT_EQ(ospf.interfaces[0].name, "Loopback0");
    // The fields of AreaId are the number, whether it is set, and whether it was written as a
    // dotted quad. Area 0 written "0" is therefore {0, true, false}; the second field is what
    // tells it from no area.
    EXPECT_EQ(ospf.interfaces[0].area, (rtrcfg::AreaId{0, true, false}));
    EXPECT_EQ(ospf.interfaces[1].name, "GigabitEthernet0/0/0/0");
    const RoutingProcess &red = xr.processes[1];
    EXPECT_EQ(red.protocol, "ospf");
    // The VRF's instance takes over protocol and number from the process it is written in, so it
    // is told apart by its VRF alone.
    EXPECT_EQ(red.id, "1");
    EXPECT_EQ(red.vrf, "red");
    ASSERT_EQ(red.interfaces.size(), 1u);
    EXPECT_EQ(red.interfaces[0].name, "GigabitEthernet0/0/0/1");
    EXPECT_EQ(red.interfaces[0].area, (rtrcfg::AreaId{1, true, false}));
    const std::vector<Neighbor> &peers = xr.processes[2].neighbors;
    // The neighbor group, the plain neighbor and the VRF's neighbor share one list in file order.
    // Code that walks it has to look at is_group before treating an entry as a peer.
    ASSERT_EQ(peers.size(), 3u);
    EXPECT_TRUE(peers[0].is_group);
    EXPECT_EQ(peers[0].remote_as, "65000");
    // The source interface is expanded from "Lo0" inside a group too.
    EXPECT_EQ(peers[0].update_source, "Loopback0");
    EXPECT_EQ(peers[1].peer, "10.0.0.2");
    // The neighbor points at its group by name; the AS number is written in the group and not
    // under the neighbor.
    EXPECT_EQ(peers[1].peer_group, "ibgp");
    EXPECT_EQ(peers[1].description, "core");
    EXPECT_EQ(peers[2].vrf, "red");
    EXPECT_EQ(peers[2].remote_as, "65001");
    EXPECT_TRUE(xr.issues.empty());

    // A firewall subinterface takes its tag from "vlan N".
    /* an ASA address learned by PPPoE is the interface's, with no value of its own in the file */
    const DeviceConfig pppoe = parse_ios("ASA Version 9.8\nhostname fw\ninterface GigabitEthernet0/0\n nameif outside\n"
                                         " ip address pppoe setroute\n");
    ASSERT_FALSE(pppoe.interfaces.empty());
    // The flag dhcp_address also stands for an address learned by PPPoE. With has_address false,
    // nothing may use the interface's address value.
    EXPECT_TRUE(pppoe.interfaces[0].dhcp_address);
    EXPECT_FALSE(pppoe.interfaces[0].has_address);
    ASSERT_EQ(pppoe.issues.size(), 1u);
    EXPECT_NE(pppoe.issues[0].reason.find("not read"), std::string::npos) << pppoe.issues[0].reason;
    DeviceConfig asa = parse_ios("ASA Version 9.8\nhostname fw\ninterface GigabitEthernet0/1.10\n vlan 10\n nameif dmz\n"
                                 " ip address 10.10.0.1 255.255.255.0\n");
    ASSERT_NE(find(asa, "GigabitEthernet0/1.10"), nullptr);
    EXPECT_EQ(find(asa, "GigabitEthernet0/1.10")->vlan_id, 10);
    EXPECT_EQ(asa.kind, DeviceKind::firewall);

    DeviceConfig j = parse_junos("set system host-name j1\n"
                                 "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
                                 "set protocols bgp local-as 65100\n"
                                 "set protocols bgp group up neighbor 10.0.0.2 peer-as 65200\n");
    // Both BGP lines belong to one process. The text gives no routing-options AS, so the process
    // takes its ID from local-as.
    ASSERT_EQ(j.processes.size(), 1u);
    EXPECT_EQ(j.processes[0].protocol, "bgp");
    EXPECT_EQ(j.processes[0].id, "65100");
}

// An OSPF area in every statement that names one, in each language: a number or a dotted quad
// is the area ID (how it was spelled kept apart); anything else, or nothing, is reported with
// the statement's line, and the statement makes nothing.
TEST(RoutingForms, OspfAreaInEveryStatementThatNamesOne) {
    // Every statement is tried with every spelling of the area: 8 statements by 6 forms make 48
    // pairs, less the two JunOS ones that cannot lack the word, so 46 texts are parsed.
    struct Form {
        const char *area;
        bool read;
        AreaId want;
        bool missing; // no area word at all
    };
    const Form forms[] = {
        {"0", true, {0, true, false}, false},
        {"2147483647", true, {0x7FFFFFFFu, true, false}, false},
        {"0.0.0.10", true, {10, true, true}, false},
        {"4294967296", false, {}, false},
        {"area51", false, {}, false},
        {"", false, {}, true},
    };
    using Get = const AreaId *(*)(const DeviceConfig &);
    // A case is built as before + area + after. The getter digs the stored area out of the place
    // where that language keeps it and returns null when the statement left nothing behind.
    struct Statement {
        const char *name;
        std::string before;
        const char *after; // the text around the area
        int32_t line;
        const char *bad, *missing; // the reasons; missing NULL: the form cannot lack the word
        Get get;
    };
    const std::string screenos = "set hostname ns1\nset zone \"Trust\" vrouter \"trust-vr\"\n"
                                 "set interface \"ethernet1\" zone \"Trust\"\nset interface ethernet1 ip 10.1.1.1/24\n";
    // The JunOS cases have a null reason for a missing area because the next word, such as
    // "interface", would then stand in the area's place. IOS-XR and SR OS put lines after the area
    // so that the area has something to hold.
    const Statement statements[] = {
        {"IOS network", "hostname r1\nrouter ospf 1\n network 10.0.0.0 0.0.0.255 area ", "\n", 3, "unreadable OSPF area",
         "missing area",
         [](const DeviceConfig &c) -> const AreaId * {
             // Both lists are tested before they are indexed, since an area that is refused leaves
             // the process without a network.
             return c.processes.empty() || c.processes[0].networks.empty() ? nullptr : &c.processes[0].networks[0].area;
         }},
        {"IOS-XR area block", "hostname xr1\nrouter ospf 1\n area ", "\n  interface Loopback0\n   cost 5\n", 3,
         "unreadable OSPF area", "missing area",
         [](const DeviceConfig &c) -> const AreaId * {
             return c.processes.empty() || c.processes[0].interfaces.empty() ? nullptr : &c.processes[0].interfaces[0].area;
         }},
        {"JunOS area interface", "set system host-name j1\nset protocols ospf area ", " interface ge-0/0/0.0 metric 5\n", 2,
         "unreadable OSPF area", nullptr,
         [](const DeviceConfig &c) -> const AreaId * {
             return c.processes.empty() || c.processes[0].interfaces.empty() ? nullptr : &c.processes[0].interfaces[0].area;
         }},
        {"JunOS LSP announcement", "set system host-name j1\nset protocols ospf area ", " label-switched-path to-r2 metric 5\n",
         2, "unreadable OSPF area", nullptr,
         [](const DeviceConfig &c) -> const AreaId * {
             // An LSP announced into OSPF is kept with the MPLS data, not among the interfaces of
             // the process.
             return c.mpls.announcements.empty() ? nullptr : &c.mpls.announcements[0].area;
         }},
        {"IOS TE area", "hostname r1\nrouter ospf 1\n mpls traffic-eng area ", "\n", 3, "unreadable TE area", "TE area not given",
         [](const DeviceConfig &c) -> const AreaId * { return c.mpls.flooding.empty() ? nullptr : &c.mpls.flooding[0].area; }},
        {"ScreenOS interface", screenos + "set interface ethernet1 protocol ospf area ", "\n", 5, "unreadable OSPF area",
         "unreadable OSPF area",
         [](const DeviceConfig &c) -> const AreaId * {
             // The prefix already creates the interface, so its presence proves nothing. The
             // search goes by the set flag of the area.
             for (const ScreenosInterface &i : c.screenos.interfaces)
                 if (i.ospf_area.set) return &i.ospf_area;
             return nullptr;
         }},
        {"ScreenOS virtual router", screenos + "set vrouter trust-vr protocol ospf area ", "\n", 5, "unreadable OSPF area",
         "no area",
         [](const DeviceConfig &c) -> const AreaId * {
             // The virtual router and its process can exist without an area, so the first process
             // that holds an interface is the one looked for.
             for (const ScreenosVrouter &vr : c.screenos.vrouters)
                 for (const RoutingProcess &p : vr.processes)
                     if (!p.interfaces.empty()) return &p.interfaces[0].area;
             return nullptr;
         }},
        {"SR OS area", "configure\n    router Base\n        ospf\n            area ",
         "\n                interface \"system\"\n                exit\n            exit\n        exit\n    exit\nexit all\n", 4,
         "value cannot be read", "value cannot be read",
         [](const DeviceConfig &c) -> const AreaId * {
             return c.processes.empty() || c.processes[0].interfaces.empty() ? nullptr : &c.processes[0].interfaces[0].area;
         }},
    };
    for (const Statement &st : statements) {
        for (const Form &f : forms) {
            // A null reason marks a statement that has no form without the area word, so that pair
            // is skipped.
            if (f.missing && st.missing == nullptr) continue;
            SCOPED_TRACE(std::string(st.name) + " [" + f.area + "]");
            const std::string text = st.before + f.area + st.after;
            const DeviceConfig cfg = parse_any(text);
            // The pointer leads into cfg and is valid for this turn of the loop only.
            const AreaId *got = st.get(cfg);
            if (f.read) {
                EXPECT_TRUE(cfg.issues.empty());
                ASSERT_NE(got, nullptr);
                // The whole AreaId is compared, so a right number with the wrong spelling flag
                // fails too.
                EXPECT_EQ(*got, f.want);
            } else {
                // A refused area must not leave a half-made entry, for instance one that falls
                // back to area 0 and puts an interface in the backbone.
                EXPECT_EQ(got, nullptr);
                ASSERT_FALSE(cfg.issues.empty());
                // The order of the issues matters: the area itself has to be reported first,
                // before the lines that were dropped with it.
                EXPECT_EQ(cfg.issues[0].reason, f.missing ? st.missing : st.bad);
                EXPECT_EQ(cfg.issues[0].line, st.line);
                /* what an IOS-XR area block holds goes with the area, each line reported */
                for (std::size_t k = 1; k < cfg.issues.size(); ++k) {
                    EXPECT_EQ(cfg.issues[k].reason, "in a block that is not read");
                    EXPECT_EQ(cfg.issues[k].line, st.line + static_cast<int32_t>(k));
                }
            }
        }
    }
    // The area statements ("area A stub" and the like) are reported likewise and not kept.
    for (const auto &[text, line] : {std::pair{"hostname r1\nrouter ospf 1\n area backbone stub no-summary\n", 3},
                                     std::pair{"set system host-name j1\nset protocols ospf area backbone stub\n", 2}}) {
        // "backbone" is neither a number nor a dotted quad, so it is refused like any other word,
        // although it sounds like a name for area 0.
        SCOPED_TRACE(text);
        const DeviceConfig cfg = parse_any(text);
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].reason, "unreadable OSPF area");
        EXPECT_EQ(cfg.issues[0].line, line);
        // The process itself stays: what is refused is the one area statement, which must appear
        // neither among the settings nor in the statement list.
        ASSERT_EQ(cfg.processes.size(), 1u);
        EXPECT_TRUE(cfg.processes[0].settings.empty());
        EXPECT_TRUE(cfg.processes[0].statements.list.empty());
    }
}

// Frame relay is an encapsulation, whatever the interface's name: the interface that has it (in
// any abbreviation IOS takes, in either JunOS form) and each of its subinterfaces or units are
// frame-relay interfaces, and so is one whose subinterfaces or units carry a DLCI. Other
// encapsulations, ATM PVCs and the interfaces beside them keep the media their names give.
TEST(ConfigForms, FrameRelayMediaComesFromTheEncapsulation) {
    // Each case lists the interfaces to check with the media expected of them. Interfaces beside
    // the frame-relay ones are listed as well, to show that the media does not spread too far.
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::pair<const char *, Media>> media;
    } const cases[] = {
        {"IOS, in full with ietf",
         "hostname r1\ninterface Serial0/0\n encapsulation frame-relay ietf\n"
         "interface Serial0/0.1 point-to-point\n ip address 10.0.0.1 255.255.255.252\n frame-relay interface-dlci 101\n"
         "interface Serial0/1\n encapsulation ppp\ninterface Serial0/1.5\n ip address 10.0.1.1 255.255.255.252\n",
         {{"Serial0/0", Media::frame_relay},
          {"Serial0/0.1", Media::frame_relay},
          {"Serial0/1", Media::serial},
          {"Serial0/1.5", Media::serial}}},
        {"IOS, abbreviated",
         "hostname r2\ninterface Se0/0\n encap frame\ninterface Se0/1\n enca fr ietf\ninterface Se0/2\n encap hdlc\n",
         {{"Serial0/0", Media::frame_relay}, {"Serial0/1", Media::frame_relay}, {"Serial0/2", Media::serial}}},
        {"IOS, a subinterface's DLCI under a parent the file leaves out",
         "hostname r3\ninterface Serial1/0.7 multipoint\n frame-relay map ip 10.0.0.2 107 broadcast\n"
         "interface ATM2/0.1 point-to-point\n pvc 0/100\n",
         {{"Serial1/0.7", Media::frame_relay}, {"ATM2/0.1", Media::atm}}},
        {"JunOS braces",
         "system { host-name j1; }\ninterfaces {\n se-0/0/0 {\n  encapsulation frame-relay;\n"
         "  unit 0 { family inet { address 10.40.0.1/24 { multipoint-destination 10.40.0.2 dlci 102; } } }\n }\n"
         " t1-0/0/1 { encapsulation ppp; unit 0 { family inet { address 10.41.0.1/30; } } }\n"
         " so-0/1/0 { encapsulation frame-relay-ccc; unit 100 { dlci 100; } }\n}\n",
         {{"se-0/0/0", Media::frame_relay},
          {"se-0/0/0.0", Media::frame_relay},
          {"t1-0/0/1", Media::serial},
          {"t1-0/0/1.0", Media::serial},
          {"so-0/1/0", Media::frame_relay},
          {"so-0/1/0.100", Media::frame_relay}}},
        {"JunOS set, the units named before the encapsulation",
         "set system host-name j2\nset interfaces se-0/0/0 unit 201 family inet address 10.40.0.2/24\n"
         "set interfaces se-0/0/0 unit 202 family inet address 10.40.1.2/24\n"
         "set interfaces se-0/0/0 encapsulation frame-relay\n"
         "set interfaces se-0/0/1 unit 301 dlci 301\nset interfaces se-0/0/1 unit 302 family inet address 10.40.2.2/24\n"
         "set interfaces se-0/0/2 unit 0 family inet address 10.40.3.2/30\n",
         {{"se-0/0/0", Media::frame_relay},
          {"se-0/0/0.201", Media::frame_relay},
          {"se-0/0/0.202", Media::frame_relay},
          {"se-0/0/1", Media::frame_relay},
          {"se-0/0/1.302", Media::frame_relay},
          {"se-0/0/2.0", Media::serial}}},
    };
    // In the set form the units come before the encapsulation, so their media can be settled only
    // after all lines are read. On se-0/0/1 no encapsulation is given: the DLCI of unit 301 makes
    // the parent frame relay, and through the parent also unit 302, which has no DLCI. On se-0/0/2
    // there is neither, and unit 0 stays serial.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The IOS texts here start with "hostname" and the JunOS ones with "system" or "set", and
        // that picks the parser. A new IOS case has to start the same way.
        const DeviceConfig cfg = c.text.starts_with("hostname") ? parse_ios(c.text) : parse_junos(c.text);
        // front() is evaluated only when the check fails, and then the list has an entry.
        EXPECT_TRUE(cfg.issues.empty()) << cfg.issues.front().statement << ": " << cfg.issues.front().reason;
        for (const auto &[name, media] : c.media) {
            const Interface *intf = find(cfg, name);
            // The assertion stops a misspelt or dropped interface from being followed as a null
            // pointer, and names it in the message.
            ASSERT_NE(intf, nullptr) << name;
            EXPECT_EQ(intf->media, media) << name;
        }
    }
}

} // namespace
