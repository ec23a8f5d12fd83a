/* Parsing small IOS-style and JunOS configurations into the intermediate representation. */
#include "common/ir/config_ir.h"
#include "config_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace rtrcfg;

namespace {

// Lets a test read fields of a named interface without a null check of its own. A missing name is
// recorded as a failure, and an empty Interface is returned so that the remaining expectations
// still run.
const Interface &intf(const DeviceConfig &cfg, const char *name) {
    const Interface *i = cfg.interface_by_name(name);
    if (i == nullptr) {
        ADD_FAILURE() << "no interface " << name;
        // Static, because the function returns a reference and a local object would be gone by
        // then.
        static Interface none;
        return none;
    }
    return *i;
}

// Shared by both tests below and by NotAConfiguration. Three interface lines are decoys: Fake0
// inside the banner, Bogus1 inside the certificate and AfterEnd0 after "end". The tests compare
// exact counts and positions of interfaces, processes, neighbors, routes and issues, so an added
// line usually means adjusting them.
const char *kIos = R"(!
version 15.2
hostname edge-1
!
ip domain name lab.local
banner motd ^C
interface Fake0
 ip address 9.9.9.9 255.255.255.0
^C
!
interface Loopback0
 ip address 10.255.0.1 255.255.255.255
!
interface GigabitEthernet0/0
 description uplink to core
 ip address 10.0.0.1 255.255.255.252
 ip address 10.0.1.1 255.255.255.0 secondary
 ip ospf cost 10
 ip ospf hello-interval 5
 standby 1 ip 10.0.1.254
 ip access-group blocktelnet in
 bandwidth 100000
 mtu 1500
 speed 1000
!
interface GigabitEthernet0/1
 no ip address
 shutdown
!
interface GigabitEthernet0/1.20
 encapsulation dot1Q 20
 ip vrf forwarding cust
 ip address 192.168.20.1 255.255.255.0
!
interface Serial0/0/0
 bandwidth 1544
 encapsulation ppp
 ip unnumbered Loopback0
!
interface Tunnel5
 ip address 172.16.0.1 255.255.255.252
!
interface Port-channel1
 ip address 10.9.0.1 255.255.255.0
!
router ospf 1
 router-id 10.255.0.1
 passive-interface default
 no passive-interface GigabitEthernet0/0
 network 10.0.0.0 0.0.0.3 area 0
 network 10.255.0.1 0.0.0.0 area 0
!
router bgp 65001
 bgp router-id 10.255.0.1
 neighbor core peer-group
 neighbor core remote-as 65001
 neighbor 10.255.0.2 peer-group core
 neighbor 10.255.0.2 update-source Loopback0
 neighbor 192.0.2.1 remote-as 65100
 neighbor 192.0.2.1 description upstream
 !
 address-family ipv4 vrf cust
  network 192.168.20.0 mask 255.255.255.0
  neighbor 192.168.20.2 remote-as 65200
 exit-address-family
!
router eigrp 100
 network 10.0.0.0
!
router rip
 version 2
 network 10.0.0.0
!
ip route 0.0.0.0 0.0.0.0 10.0.0.2
ip route 10.50.0.0 255.255.0.0 Null0 250 name blackhole
ip route vrf cust 172.20.0.0 255.255.0.0 GigabitEthernet0/1.20 192.168.20.2
!
ip access-list extended blocktelnet
 deny tcp any any eq telnet
 permit ip any any
!
crypto pki certificate chain TP-self-signed-1
 certificate self-signed 01
  3082022B 30820194 A0030201
  interface Bogus1
  	quit
!
line vty 0 4
 login
!
end
interface AfterEnd0
)";

// Covers the device-wide values, the reported statements and each interface of the shared text;
// the routing half of the same text is left to the next test.
TEST(IosParse, DeviceAndInterfaces) {
    DeviceConfig cfg = parse_ios(kIos);
    // Fatal, since nothing below means anything if the text was not recognised as IOS.
    ASSERT_EQ(cfg.syntax, Syntax::ios);
    EXPECT_EQ(cfg.vendor, Vendor::cisco);
    EXPECT_EQ(cfg.kind, DeviceKind::router);
    EXPECT_EQ(cfg.hostname, "edge-1");
    EXPECT_EQ(cfg.domain_name, "lab.local");
    EXPECT_EQ(cfg.os_version, "15.2");
    // A route's name has no place in the model: reported, the route kept. The certificate chain
    // has no place either: reported, and each line of it with it.
    ASSERT_EQ(cfg.issues.size(), 6u) << cfg.issues.back().statement << ": " << cfg.issues.back().reason;
    EXPECT_EQ(cfg.issues[0].statement + ": " + cfg.issues[0].reason,
              "ip route name: route name not read: the model has no place for it");
    EXPECT_EQ(cfg.issues[1].statement + ": " + cfg.issues[1].reason, "crypto pki certificate: crypto statement has no place");
    // Entries 2 to 5 are the lines inside the chain. Each must be the next source line after the
    // last: entry 2 is one below the chain's opening line, entry 5 four below. This shows that
    // lines with equal statements and reasons elsewhere may merge, but these keep their own
    // entries.
    for (std::size_t k = 2; k < cfg.issues.size(); ++k) {
        EXPECT_EQ(cfg.issues[k].reason, "in a block that is not read");
        EXPECT_EQ(cfg.issues[k].line, cfg.issues[1].line + static_cast<int32_t>(k - 1));
    }
    // The banner, the certificate and what follows "end" name no interface.
    ASSERT_EQ(cfg.interfaces.size(), 7u);
    EXPECT_EQ(cfg.interface_by_name("Fake0"), nullptr);
    EXPECT_EQ(cfg.interface_by_name("Bogus1"), nullptr);
    EXPECT_EQ(cfg.interface_by_name("AfterEnd0"), nullptr);

    const Interface &lo = intf(cfg, "Loopback0");
    EXPECT_EQ(lo.kind, IntfKind::loopback);
    EXPECT_EQ(lo.primary.value, ip("10.255.0.1"));
    EXPECT_EQ(lo.primary.mask, 0xffffffffu);

    // The busiest interface of the text: two addresses, three ways of stating a rate, and
    // statements without a field of their own.
    const Interface &g0 = intf(cfg, "GigabitEthernet0/0");
    EXPECT_EQ(g0.kind, IntfKind::physical);
    EXPECT_EQ(g0.media, Media::ethernet);
    EXPECT_EQ(g0.description, "uplink to core");
    EXPECT_EQ(g0.primary.value, ip("10.0.0.1"));
    EXPECT_EQ(g0.primary.mask, ip("255.255.255.252"));
    ASSERT_EQ(g0.secondary.size(), 1u);
    EXPECT_EQ(g0.secondary[0].value, ip("10.0.1.1"));
    // Three rates with three sources. "bandwidth 100000" is in kilobits, giving 100e6 bits per
    // second; "speed 1000" is in megabits, giving 1e9; the last comes from the word
    // GigabitEthernet in the name alone. They are kept apart so that one does not overwrite
    // another.
    EXPECT_DOUBLE_EQ(g0.bandwidth_bps, 100e6);
    EXPECT_DOUBLE_EQ(g0.speed_bps, 1e9);
    EXPECT_DOUBLE_EQ(g0.name_speed_bps, 1e9);
    EXPECT_EQ(g0.mtu, 1500);
    EXPECT_FALSE(g0.shutdown);
    // Statements kept as key and arguments, in source order: two "ip ospf" lines, "standby" and
    // "ip access-group". The key can be two words long. Description, addresses, bandwidth, MTU and
    // speed fill fields instead and are not repeated here.
    ASSERT_EQ(g0.settings.size(), 4u);
    EXPECT_EQ(g0.settings[0].key, "ip ospf");
    EXPECT_EQ(g0.settings[0].args, "cost 10");
    EXPECT_EQ(g0.settings[2].key, "standby");
    EXPECT_EQ(g0.settings[2].args, "1 ip 10.0.1.254");
    EXPECT_EQ(g0.settings[3].key, "ip access-group");
    EXPECT_EQ(g0.settings[3].args, "blocktelnet in");

    const Interface &g1 = intf(cfg, "GigabitEthernet0/1");
    EXPECT_TRUE(g1.shutdown);
    // "no ip address" is a statement about an address but must not count as having one.
    EXPECT_FALSE(g1.has_address);

    const Interface &sub = intf(cfg, "GigabitEthernet0/1.20");
    // The dot in the name makes it a subinterface, and the part before the dot is its parent. The
    // VLAN comes from the encapsulation line, not from the name, although both say 20 here.
    EXPECT_EQ(sub.kind, IntfKind::subinterface);
    EXPECT_EQ(sub.parent, "GigabitEthernet0/1");
    EXPECT_EQ(sub.encapsulation, "dot1Q");
    EXPECT_EQ(sub.vlan_id, 20);
    EXPECT_EQ(sub.vrf, "cust");

    const Interface &se = intf(cfg, "Serial0/0/0");
    EXPECT_EQ(se.media, Media::serial);
    EXPECT_EQ(se.encapsulation, "ppp");
    // An unnumbered interface keeps the name of the interface it borrows from, not a copy of that
    // address.
    EXPECT_EQ(se.unnumbered, "Loopback0");
    EXPECT_DOUBLE_EQ(se.bandwidth_bps, 1544000.0);

    EXPECT_EQ(intf(cfg, "Tunnel5").kind, IntfKind::tunnel);
    EXPECT_EQ(intf(cfg, "Port-channel1").kind, IntfKind::aggregate);
}

// Reads the same text again and checks the processes, their neighbors and networks, and the static
// routes. All are addressed by index, so their order in the result is part of what is tested: the
// order of the text.
TEST(IosParse, RoutingAndStaticRoutes) {
    DeviceConfig cfg = parse_ios(kIos);
    ASSERT_EQ(cfg.processes.size(), 4u);
    const RoutingProcess &ospf = cfg.processes[0];
    EXPECT_EQ(ospf.protocol, "ospf");
    EXPECT_EQ(ospf.id, "1");
    EXPECT_EQ(ospf.router_id, ip("10.255.0.1"));
    // The later "no passive-interface GigabitEthernet0/0" is an exception for one interface and
    // must not clear the default.
    EXPECT_TRUE(ospf.passive_default);
    ASSERT_EQ(ospf.networks.size(), 2u);
    EXPECT_EQ(ospf.networks[0].prefix.value, ip("10.0.0.0"));
    EXPECT_EQ(ospf.networks[0].prefix.mask, ip("255.255.255.252"));
    EXPECT_EQ(ospf.networks[0].area, (rtrcfg::AreaId{0, true, false}));

    const RoutingProcess &bgp = cfg.processes[1];
    EXPECT_EQ(bgp.protocol, "bgp");
    EXPECT_EQ(bgp.id, "65001");
    EXPECT_EQ(bgp.router_id, ip("10.255.0.1"));
    ASSERT_EQ(bgp.neighbors.size(), 4u);
    EXPECT_TRUE(bgp.neighbors[0].is_group);
    EXPECT_EQ(bgp.neighbors[0].remote_as, "65001");
    EXPECT_EQ(bgp.neighbors[1].peer, "10.255.0.2");
    EXPECT_EQ(bgp.neighbors[1].peer_group, "core");
    EXPECT_EQ(bgp.neighbors[1].update_source, "Loopback0");
    EXPECT_EQ(bgp.neighbors[2].description, "upstream");
    // The VRF comes from the enclosing "address-family ipv4 vrf cust" line, for the neighbor and
    // the network alike. The lone "!" before that line must not end the BGP block, or both would
    // be lost to it.
    EXPECT_EQ(bgp.neighbors[3].vrf, "cust");
    ASSERT_EQ(bgp.networks.size(), 1u);
    EXPECT_EQ(bgp.networks[0].vrf, "cust");
    // After the word "mask" the value is an ordinary mask and is stored as written, unlike the
    // wildcard of the OSPF network statement.
    EXPECT_EQ(bgp.networks[0].prefix.mask, ip("255.255.255.0"));

    EXPECT_EQ(cfg.processes[2].protocol, "eigrp");
    EXPECT_EQ(cfg.processes[2].id, "100");
    EXPECT_EQ(cfg.processes[3].protocol, "rip");
    // RIP is started without a number, so the id is empty rather than a made-up value.
    EXPECT_EQ(cfg.processes[3].id, "");
    ASSERT_EQ(cfg.processes[3].settings.size(), 1u);
    EXPECT_EQ(cfg.processes[3].settings[0].key, "version");

    ASSERT_EQ(cfg.static_routes.size(), 3u);
    EXPECT_EQ(cfg.static_routes[0].next_hop, ip("10.0.0.2"));
    EXPECT_EQ(cfg.static_routes[0].destination.mask, 0u);
    // A route to Null0 drops its traffic, so it is stored as a discard route. The 250 after it is
    // the administrative distance.
    EXPECT_TRUE(cfg.static_routes[1].discard);
    EXPECT_EQ(cfg.static_routes[1].distance, 250);
    EXPECT_EQ(cfg.static_routes[1].name, ""); /* reported above */
    EXPECT_EQ(cfg.static_routes[2].vrf, "cust");
    // This route names both an exit interface and a next hop, and both are kept.
    EXPECT_EQ(cfg.static_routes[2].interface, "GigabitEthernet0/1.20");
    EXPECT_EQ(cfg.static_routes[2].next_hop, ip("192.168.20.2"));
}

// Malformed statements are skipped and reported once per statement and reason, with a count.
TEST(IosParse, MalformedStatementsReportedOnce) {
    // Each fault sits on a known line, counting from 1 with "hostname r9". The last line is a
    // hostname without a name, and it must not erase the name read at the top.
    DeviceConfig cfg = parse_ios("hostname r9\n"
                                 "interface Ethernet0\n"
                                 " ip address 10.1.1.300 255.255.255.0\n"
                                 " ip address 10.1.1.1\n"
                                 " mtu 12\n"
                                 "interface Ethernet1\n"
                                 " ip address 10.1.2.256 255.255.255.0\n"
                                 " ip address 10.1.2.1 255.0.255.0\n"
                                 "ip route 10.0.0.0 255.0.0.0\n"
                                 "router ospf 1\n"
                                 " network 10.0.0.0 0.255.255.255\n"
                                 "hostname\n");
    ASSERT_EQ(cfg.syntax, Syntax::ios);
    EXPECT_EQ(cfg.hostname, "r9");
    EXPECT_EQ(cfg.interfaces.size(), 2u);
    // A rejected address leaves the interface as if none had been given; the interface itself is
    // still kept.
    EXPECT_FALSE(cfg.interfaces[0].has_address);
    EXPECT_FALSE(cfg.interfaces[1].has_address);
    EXPECT_TRUE(cfg.static_routes.empty());
    struct Want {
        const char *statement, *reason;
        int line, count;
    } want[] = {
        {"ip address", "bad address", 3, 2}, {"ip address", "missing mask", 4, 1},   {"mtu", "bad MTU", 5, 1},
        {"ip address", "bad mask", 8, 1},    {"ip route", "missing next hop", 9, 1}, {"network", "missing area", 11, 1},
        {"hostname", "missing name", 12, 1},
    };
    // Checked before the loop, which indexes both lists with the same number.
    ASSERT_EQ(cfg.issues.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].statement + std::string(" / ") + want[i].reason);
        EXPECT_EQ(cfg.issues[i].statement, want[i].statement);
        EXPECT_EQ(cfg.issues[i].reason, want[i].reason);
        EXPECT_EQ(cfg.issues[i].line, want[i].line);
        EXPECT_EQ(cfg.issues[i].count, want[i].count);
    }
}

// A router ID is read once, as an address, where the process gives it; the per-VRF automatic
// choice keeps none and reports nothing; anything else is reported with its line.
TEST(IosParse, RouterIdForms) {
    struct Case {
        const char *block, *statement;
        std::optional<uint32_t> id;
        const char *reason; /* nullptr: no issue */
    } cases[] = {
        {"router ospf 1", "router-id 10.0.0.1", ip("10.0.0.1"), nullptr},
        {"router ospf 1", "Router-Id 0.0.0.0", 0u, nullptr},
        {"router ospf 1", "router-id 10.0.0", std::nullopt, "bad router ID"},
        {"router ospf 1", "router-id", std::nullopt, "missing router ID"},
        {"router bgp 65001", "bgp router-id 10.0.0.2", ip("10.0.0.2"), nullptr},
        /* the automatic choice is what a process does without a router ID: reported, nothing read */
        {"router bgp 65001", "bgp router-id vrf auto-assign", std::nullopt,
         "an automatically chosen router ID is what a process has without one; nothing to read"},
        {"router bgp 65001\n address-family ipv4 vrf c", " bgp router-id auto-assign", std::nullopt,
         "an automatically chosen router ID is what a process has without one; nothing to read"},
        {"router bgp 65001", "bgp router-id interface Loopback0", std::nullopt, "router ID taken from an interface not read"},
        {"router bgp 65001", "bgp router-id Loopback0", std::nullopt, "bad router ID"},
        {"router eigrp 10", "eigrp router-id 10.0.0.3", ip("10.0.0.3"), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        // One space is put before the statement to place it inside the block. The row with an
        // address family brings a second space of its own, which puts its statement one level
        // deeper than the address-family line.
        const std::string text = std::string("hostname r\n") + c.block + "\n " + c.statement + "\n";
        DeviceConfig cfg = parse_ios(text);
        ASSERT_FALSE(cfg.processes.empty());
        // Only the last process in the list may hold the expected ID. If a text yields more than
        // one, the earlier ones must have none.
        for (const RoutingProcess &proc : cfg.processes)
            EXPECT_EQ(proc.router_id, &proc == &cfg.processes.back() ? c.id : std::nullopt);
        EXPECT_FALSE(cfg.router_id) << "a process's router ID is its own";
        ASSERT_EQ(cfg.issues.size(), c.reason ? 1u : 0u);
        if (c.reason) {
            EXPECT_EQ(cfg.issues[0].reason, c.reason);
            // The statement is the last line and ends with a line break, so the number of line
            // breaks equals its line number. With "hostname r", "router ospf 1" and " router-id"
            // that is 3.
            EXPECT_EQ(cfg.issues[0].line, std::count(text.begin(), text.end(), '\n'));
        }
    }
}

// IOS routed VLAN and BVI interfaces carry the number their name ends with, within the range
// of what it names.
TEST(IosParse, RoutedInterfaceNameNumbers) {
    // A number of -1 means none was taken. The rows sit on both sides of the limits: Vlan4094 is
    // accepted, Vlan4095 and Vlan0 are not, and BVI256 is refused although a VLAN could have that
    // number. Loopback3 ends in a digit too, but is not a kind of interface whose number is kept.
    struct Case {
        const char *name;
        int32_t number;
    } cases[] = {
        {"Vlan10", 10}, {"Vlan4094", 4094}, {"Vlan4095", -1}, {"Vlan0", -1},     {"Vlan123456", -1},         {"BVI7", 7},
        {"BVI256", -1}, {"BDI20", 20},      {"Vlan10.5", -1}, {"Loopback3", -1}, {"GigabitEthernet0/1", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg = parse_ios(std::string("hostname r\ninterface ") + c.name + "\n shutdown\n");
        EXPECT_EQ(intf(cfg, c.name).name_number, c.number);
    }
}

TEST(IosParse, LayoutVariants) {
    // Each row changes the layout or the kind of device while the contents stay minimal. The
    // hostname differs from row to row, so a failure message shows which text was read.
    struct Case {
        const char *name;
        const char *text;
        const char *hostname;
        std::size_t interfaces;
        // With a null pointer the address is not compared at all. In the router switch row the
        // first interface is a switch port, and the address belongs to the second one.
        const char *address_of_first; // nullptr: none
        DeviceKind kind;
    } cases[] = {
        {"crlf line ends", "hostname r1\r\ninterface Ethernet0\r\n ip address 10.0.0.1 255.0.0.0\r\n!\r\nend\r\n", "r1", 1,
         "10.0.0.1", DeviceKind::router},
        {"contents not indented", "hostname r2\n!\ninterface Ethernet0\nip address 10.0.0.2 255.0.0.0\nshutdown\n!\n", "r2", 1,
         "10.0.0.2", DeviceKind::router},
        {"everything indented", "  hostname r3\n  interface Ethernet0\n    ip address 10.0.0.3 255.0.0.0\n", "r3", 1, "10.0.0.3",
         DeviceKind::router},
        {"interface name in two words", "hostname r4\ninterface GigabitEthernet 0/1\n ip address 10.0.0.4/24\n", "r4", 1,
         "10.0.0.4", DeviceKind::router},
        {"unterminated banner is one line", "hostname r5\nbanner motd ^C\ninterface Ethernet0\n ip address 10.0.0.5 255.0.0.0\n",
         "r5", 1, "10.0.0.5", DeviceKind::router},
        {"one-line firewall banner",
         "ASA Version 9.8(2)\nhostname fw1\nbanner motd Welcome\ninterface GigabitEthernet0/0\n nameif outside\n ip address "
         "10.0.0.6 255.0.0.0\n",
         "fw1", 1, "10.0.0.6", DeviceKind::firewall},
        {"layer-2 switch",
         "hostname sw1\nvlan 10\n name users\ninterface FastEthernet0/1\n switchport access vlan 10\ninterface Vlan1\n no ip "
         "address\n",
         "sw1", 2, nullptr, DeviceKind::switch_l2},
        {"router switch",
         "hostname rs1\nip routing\ninterface FastEthernet0/1\n switchport mode trunk\ninterface Vlan10\n ip address 10.0.0.7 "
         "255.255.255.0\n",
         "rs1", 2, nullptr, DeviceKind::router_switch},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg = parse_ios(c.text);
        ASSERT_EQ(cfg.syntax, Syntax::ios);
        EXPECT_EQ(cfg.hostname, c.hostname);
        EXPECT_EQ(cfg.interfaces.size(), c.interfaces);
        // The kind follows from the statements present: the ASA row gives a firewall, switch ports
        // without routing a layer-2 switch, and switch ports together with "ip routing" a router
        // switch.
        EXPECT_EQ(cfg.kind, c.kind);
        // The emptiness check avoids indexing an empty list after the non-fatal size check above
        // has failed.
        if (c.address_of_first && !cfg.interfaces.empty()) {
            EXPECT_EQ(cfg.interfaces[0].primary.value, ip(c.address_of_first));
        }
    }
}

// The braces form of the configuration that kJunosSet gives as set lines. BothForms applies one
// list of expectations to both, so a change here needs its counterpart there. It deliberately
// contains an inactive unit, a second address marked primary, quoted strings, comments and a
// bracketed list of next hops.
const char *kJunosBraces = R"(## Last commit: 2020-01-01 by admin
version 12.1R1;
system {
    host-name j1;
    domain-name lab.local;
}
interfaces {
    ge-0/0/0 {
        description "To r2 core";
        vlan-tagging;
        mtu 9000;
        unit 10 {
            vlan-id 10;
            family inet {
                address 10.0.0.1/24;
                address 10.0.5.1/24 {
                    primary;
                }
            }
        }
        inactive: unit 11 {
            vlan-id 11;
            family inet {
                address 11.0.0.1/24;
            }
        }
    }
    ge-0/0/1 {
        disable;
        speed 1g;
        unit 0 {
            family inet {
                filter {
                    input protect-re;
                }
                address 10.1.0.1/30;
            }
        }
    }
    /* management */
    fxp0 {
        unit 0 {
            family inet {
                address 192.168.1.1/24;
            }
        }
    }
    lo0 {
        unit 0 {
            family inet {
                address 10.255.0.1/32;
            }
        }
    }
}
routing-options {
    router-id 10.255.0.1;
    autonomous-system 65001;
    static {
        route 0.0.0.0/0 next-hop [ 10.1.0.2 10.0.0.2 ];
        route 10.99.0.0/16 discard;
        route 10.98.0.0/16 {
            next-hop 10.0.0.3;
            preference 200;
        }
    }
}
protocols {
    ospf {
        area 0.0.0.0 {
            interface ge-0/0/1.0 {
                metric 10;
            }
            interface lo0.0 {
                passive;
            }
        }
    }
    bgp {
        group ext {
            type external;
            peer-as 65100;
            neighbor 10.1.0.2 {
                description "upstream";
            }
        }
    }
}
firewall {
    filter protect-re {
        term a {
            then accept;
        }
    }
}
routing-instances {
    cust {
        instance-type vrf;
        interface ge-0/0/0.10;
        routing-options {
            static {
                route 172.16.0.0/12 next-hop 10.0.0.9;
            }
        }
    }
}
)";

const char *kJunosSet = R"(#
set version 12.1R1
set system host-name j1
set system domain-name lab.local
set interfaces ge-0/0/0 description "To r2 core"
set interfaces ge-0/0/0 vlan-tagging
set interfaces ge-0/0/0 mtu 9000
set interfaces ge-0/0/0 unit 10 vlan-id 10
set interfaces ge-0/0/0 unit 10 family inet address 10.0.0.1/24
set interfaces ge-0/0/0 unit 10 family inet address 10.0.5.1/24 primary
set interfaces ge-0/0/0 unit 11 vlan-id 11
set interfaces ge-0/0/0 unit 11 family inet address 11.0.0.1/24
deactivate interfaces ge-0/0/0 unit 11
set interfaces ge-0/0/1 disable
set interfaces ge-0/0/1 speed 1g
set interfaces ge-0/0/1 unit 0 family inet filter input protect-re
set interfaces ge-0/0/1 unit 0 family inet address 10.1.0.1/30
set interfaces fxp0 unit 0 family inet address 192.168.1.1/24
set interfaces lo0 unit 0 family inet address 10.255.0.1/32
set routing-options router-id 10.255.0.1
set routing-options autonomous-system 65001
set routing-options static route 0.0.0.0/0 next-hop 10.1.0.2
set routing-options static route 0.0.0.0/0 next-hop 10.0.0.2
set routing-options static route 10.99.0.0/16 discard
set routing-options static route 10.98.0.0/16 next-hop 10.0.0.3
set routing-options static route 10.98.0.0/16 preference 200
set protocols ospf area 0.0.0.0 interface ge-0/0/1.0 metric 10
set protocols ospf area 0.0.0.0 interface lo0.0 passive
set protocols bgp group ext type external
set protocols bgp group ext peer-as 65100
set protocols bgp group ext neighbor 10.1.0.2 description upstream
set routing-instances cust instance-type vrf
set routing-instances cust interface ge-0/0/0.10
set routing-instances cust routing-options static route 172.16.0.0/12 next-hop 10.0.0.9
set firewall filter protect-re term a then accept
)";

// The two JunOS forms of the same configuration give the same representation.
TEST(JunosParse, BothForms) {
    // The syntax is the only expected value that differs between the two rows; everything else in
    // the loop is common to both.
    struct Case {
        const char *name;
        const char *text;
        Syntax syntax;
    } cases[] = {{"braces", kJunosBraces, Syntax::junos_braces}, {"set", kJunosSet, Syntax::junos_set}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg = parse_junos(c.text);
        ASSERT_EQ(cfg.syntax, c.syntax);
        EXPECT_EQ(cfg.vendor, Vendor::juniper);
        EXPECT_EQ(cfg.kind, DeviceKind::router);
        EXPECT_EQ(cfg.hostname, "j1");
        EXPECT_EQ(cfg.domain_name, "lab.local");
        EXPECT_EQ(cfg.os_version, "12.1R1");
        EXPECT_EQ(cfg.router_id, ip("10.255.0.1"));
        EXPECT_EQ(cfg.as_number, "65001");
        // The streamed text is evaluated only when the check fails, and then there is at least one
        // issue, so front() has something to return.
        EXPECT_TRUE(cfg.issues.empty()) << cfg.issues.front().statement << ": " << cfg.issues.front().reason;
        EXPECT_FALSE(cfg.truncated);

        // ge-0/0/0, its unit 10 (unit 11 is inactive), ge-0/0/1 and unit 0, fxp0 and lo0 with units.
        std::vector<std::string> names;
        for (const Interface &i : cfg.interfaces) names.push_back(i.name);
        // Each unit becomes an interface of its own, named after its parent with a dot and the
        // unit number and placed right after that parent. Comparing whole lists also proves that
        // inactive unit 11 left nothing behind.
        EXPECT_EQ(names, (std::vector<std::string>{"ge-0/0/0", "ge-0/0/0.10", "ge-0/0/1", "ge-0/0/1.0", "fxp0", "fxp0.0", "lo0",
                                                   "lo0.0"}));
        const Interface &ge0 = intf(cfg, "ge-0/0/0");
        EXPECT_EQ(ge0.description, "To r2 core");
        EXPECT_EQ(ge0.mtu, 9000);
        EXPECT_EQ(ge0.media, Media::ethernet);
        const Interface &u10 = intf(cfg, "ge-0/0/0.10");
        EXPECT_EQ(u10.kind, IntfKind::subinterface);
        EXPECT_EQ(u10.parent, "ge-0/0/0");
        EXPECT_EQ(u10.unit, 10);
        EXPECT_EQ(u10.vlan_id, 10);
        // The VRF is not stated under the interface. It comes from the routing instance that lists
        // ge-0/0/0.10, much later in the text, so the two parts have to be joined.
        EXPECT_EQ(u10.vrf, "cust");
        EXPECT_EQ(u10.primary.value, ip("10.0.5.1"));
        ASSERT_EQ(u10.secondary.size(), 1u);
        EXPECT_EQ(u10.secondary[0].value, ip("10.0.0.1"));
        EXPECT_EQ(u10.secondary[0].mask, ip("255.255.255.0"));
        const Interface &ge1 = intf(cfg, "ge-0/0/1");
        EXPECT_TRUE(ge1.shutdown);
        EXPECT_DOUBLE_EQ(ge1.speed_bps, 1e9);
        const Interface &ge1u0 = intf(cfg, "ge-0/0/1.0");
        EXPECT_EQ(ge1u0.primary.value, ip("10.1.0.1"));
        EXPECT_EQ(ge1u0.primary.mask, ip("255.255.255.252"));
        // Fatal because the next lines call back(), which needs at least one element.
        ASSERT_FALSE(ge1u0.protocol.empty());
        EXPECT_EQ(ge1u0.protocol.back().kind, rtrcfg::IntfProtoKind::access_group);
        EXPECT_EQ(ge1u0.protocol.back().form<rtrcfg::AccessGroup>().filter, "protect-re");
        EXPECT_FALSE(ge1u0.protocol.back().form<rtrcfg::AccessGroup>().outbound) << "inbound";
        EXPECT_EQ(intf(cfg, "fxp0").kind, IntfKind::management);
        // A loopback unit keeps the kind of its parent, whereas unit 10 of the Ethernet interface
        // above is a subinterface.
        EXPECT_EQ(intf(cfg, "lo0.0").kind, IntfKind::loopback);

        // A route per next hop; the order of the set lines decides the order of the routes.
        ASSERT_EQ(cfg.static_routes.size(), 5u);
        // Finds a route by destination and next hop, so these checks do not depend on the order. A
        // null hop looks for a next hop of 0, as a discard route has. If nothing matches, a
        // failure is recorded and a static empty route is returned, so the arrow in the calls
        // below stays valid.
        auto route = [&](const char *dest, const char *hop) -> const StaticRoute * {
            uint32_t h = hop ? ip(hop) : 0;
            for (const StaticRoute &r : cfg.static_routes) {
                if (r.destination.value == ip(dest) && r.next_hop == h) return &r;
            }
            ADD_FAILURE() << "no route " << dest << " via " << (hop ? hop : "-");
            static StaticRoute none;
            return &none;
        };
        EXPECT_EQ(route("0.0.0.0", "10.1.0.2")->destination.mask, 0u);
        // No preference is given for this route, and -1 records that instead of filling in a
        // default.
        EXPECT_EQ(route("0.0.0.0", "10.0.0.2")->distance, -1);
        EXPECT_TRUE(route("10.99.0.0", nullptr)->discard);
        EXPECT_EQ(route("10.99.0.0", nullptr)->destination.mask, ip("255.255.0.0"));
        EXPECT_EQ(route("10.98.0.0", "10.0.0.3")->distance, 200);
        EXPECT_EQ(route("172.16.0.0", "10.0.0.9")->vrf, "cust");
        ASSERT_EQ(cfg.processes.size(), 2u);
        const RoutingProcess &ospf = cfg.processes[0];
        EXPECT_EQ(ospf.protocol, "ospf");
        ASSERT_EQ(ospf.interfaces.size(), 2u);
        EXPECT_EQ(ospf.interfaces[0].name, "ge-0/0/1.0");
        // The area comes from the enclosing block, or from the earlier words of the set line, and
        // is stored with each interface.
        EXPECT_EQ(ospf.interfaces[0].area, (rtrcfg::AreaId{0, true, true}));
        ASSERT_EQ(ospf.interfaces[0].protocol.size(), 1u);
        // JunOS says "metric" under the OSPF interface; the representation stores it as the OSPF
        // cost, with the value 10.
        EXPECT_EQ(ospf.interfaces[0].protocol[0].form<rtrcfg::OspfValue>().value, rtrcfg::IntfProtoValue::cost);
        EXPECT_EQ(ospf.interfaces[0].protocol[0].form<rtrcfg::OspfValue>().setting, 10);
        EXPECT_TRUE(ospf.interfaces[1].passive);
        const RoutingProcess &bgp = cfg.processes[1];
        // The BGP block does not give the local AS number. It comes from "autonomous-system" under
        // routing-options.
        EXPECT_EQ(bgp.id, "65001");
        // The group is an entry itself, placed before its member. The AS number stands on the
        // group, and the member points to it by name.
        ASSERT_EQ(bgp.neighbors.size(), 2u);
        EXPECT_TRUE(bgp.neighbors[0].is_group);
        EXPECT_EQ(bgp.neighbors[0].remote_as, "65100");
        EXPECT_EQ(bgp.neighbors[1].peer, "10.1.0.2");
        EXPECT_EQ(bgp.neighbors[1].peer_group, "ext");
        EXPECT_EQ(bgp.neighbors[1].description, "upstream");
    }
}

// Each text has one fault placed after or beside a valid hostname. The parser has to report the
// fault and still deliver what it could read.
TEST(JunosParse, MalformedAndTruncated) {
    struct Case {
        const char *name;
        const char *text;
        const char *hostname;
        // Only the first issue is compared, so a text may cause further ones without failing the
        // test.
        const char *issue_reason; // first issue
        // True only for the rows whose text stops inside an open block or quote. A surplus closing
        // brace is an error too, but nothing is missing from the end, so that row expects false.
        bool truncated;
    } cases[] = {
        {"bad address",
         "system { host-name a; }\ninterfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.300/24; } } } }\n", "a",
         "bad address", false},
        {"bad unit", "set system host-name b\nset interfaces ge-0/0/0 unit x family inet address 10.0.0.1/24\n", "b",
         "bad unit number", false},
        {"truncated block", "system {\n    host-name c;\n}\ninterfaces {\n    ge-0/0/0 {\n        unit 0 {\n", "c",
         "configuration ends inside a statement", true},
        {"unbalanced brace", "system { host-name d; }\n}\ninterfaces { ge-0/0/0 { disable; } }\n", "d", "unbalanced '}'", false},
        {"unterminated quote", "system {\n    host-name e;\n}\ninterfaces {\n    ge-0/0/0 {\n        description \"open\n", "e",
         "configuration ends inside a statement", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg = parse_junos(c.text);
        ASSERT_NE(cfg.syntax, Syntax::none);
        EXPECT_EQ(cfg.hostname, c.hostname);
        ASSERT_FALSE(cfg.issues.empty());
        EXPECT_EQ(cfg.issues[0].reason, c.issue_reason);
        EXPECT_EQ(cfg.truncated, c.truncated);
    }
}

// "routing-options router-id" in both forms: the device's router ID when dotted, reported
// otherwise; a routing instance's own router ID is not the device's (reported: the model keeps
// none per instance).
TEST(JunosParse, RouterIdForms) {
    // The expected ID is optional, so a rejected value must leave the field unset and not zero.
    // Both forms are given the same kinds of fault, because each reaches the statement in its own
    // way.
    struct Case {
        const char *name, *text;
        std::optional<uint32_t> id;
        const char *reason; /* nullptr: no issue */
    } cases[] = {
        {"braces", "system { host-name j; }\nrouting-options { router-id 10.0.0.1; }\n", ip("10.0.0.1"), nullptr},
        {"set", "set system host-name j\nset routing-options router-id 10.0.0.1\n", ip("10.0.0.1"), nullptr},
        {"braces, garbage", "system { host-name j; }\nrouting-options {\n    router-id lo0;\n}\n", std::nullopt, "bad router ID"},
        {"set, garbage", "set system host-name j\nset routing-options router-id 10.0.0.256\n", std::nullopt, "bad router ID"},
        {"set, missing", "set system host-name j\nset routing-options router-id\n", std::nullopt, "missing router ID"},
        {"routing instance", "set system host-name j\nset routing-instances c routing-options router-id 10.0.0.9\n", std::nullopt,
         "router ID of a routing instance not read: the model keeps the main instance's only"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg = parse_junos(c.text);
        EXPECT_EQ(cfg.router_id, c.id);
        // Exactly one issue where a reason is given and none otherwise, so a good value that is
        // read but also reported would fail.
        ASSERT_EQ(cfg.issues.size(), c.reason ? 1u : 0u);
        if (c.reason) {
            EXPECT_EQ(cfg.issues[0].reason, c.reason);
        }
    }
}

// The device's AS number as the records can hold it (1..2147483647), read where it is given;
// the last statement holds.
TEST(ConfigParse, DeviceAsNumberValue) {
    // Zero stands for no usable number. 4200000000 is a valid 32-bit AS number but exceeds
    // 2147483647, so it gives 0, and when it follows 65001 it replaces that value with 0 as well.
    // The dotted 1.10 also gives 0, not 65546.
    struct Case {
        const char *name, *text;
        int32_t as;
    } cases[] = {
        {"JunOS braces", "system { host-name j; }\nrouting-options { autonomous-system 65001; }\n", 65001},
        {"JunOS set", "set system host-name j\nset routing-options autonomous-system 65001\n", 65001},
        {"JunOS beyond the records", "set system host-name j\nset routing-options autonomous-system 4200000000\n", 0},
        {"JunOS last holds",
         "set system host-name j\nset routing-options autonomous-system 65001\n"
         "set routing-options autonomous-system 4200000000\n",
         0},
        {"JunOS dotted", "set system host-name j\nset routing-options autonomous-system 1.10\n", 0},
        {"service router", "configure\n    router Base\n        autonomous-system 65002\n    exit\nexit all\n", 65002},
        {"service router beyond the records",
         "configure\n    router Base\n        autonomous-system 4200000000\n    exit\nexit all\n", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are in three different syntaxes, so parse_any has to recognise each one first.
        EXPECT_EQ(parse_any(c.text).as_value, c.as);
    }
}

TEST(JunosParse, SwitchAndFirewallKinds) {
    // Nothing in a JunOS text names the kind of device, so it is derived from what is configured.
    // Ethernet switching on a unit makes this one a layer-2 switch.
    DeviceConfig sw = parse_junos("system { host-name sw; }\n"
                                  "interfaces { xe-0/0/0 { unit 0 { family ethernet-switching { interface-mode trunk; } } } }\n");
    EXPECT_EQ(sw.kind, DeviceKind::switch_l2);
    // The switch port mark belongs to the unit, where the family is configured, which is why the
    // name ends in ".0".
    EXPECT_TRUE(intf(sw, "xe-0/0/0.0").switchport);
    // The interface here has an ordinary routed address; the security zone is what makes the
    // device a firewall.
    DeviceConfig fw = parse_junos("set system host-name fw\nset security zones security-zone trust interfaces ge-0/0/0.0\n"
                                  "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n");
    EXPECT_EQ(fw.kind, DeviceKind::firewall);
    // The hostname occurs only inside a configuration group, and it still counts as the device's
    // own.
    DeviceConfig grp = parse_junos(
        "set groups re0 system host-name from-group\nset interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n");
    EXPECT_EQ(grp.hostname, "from-group");
}

// "mtu" and "ip mtu" fill their own fields, and a bad value leaves the field unset.
TEST(IosParse, MtuAndIpMtuFields) {
    // The short name "Gi0/0" is expanded while parsing, so the lookups below use the full
    // interface name.
    DeviceConfig cfg = parse_ios("hostname r\ninterface Gi0/0\n mtu 9000\n ip mtu 1400\n"
                                 "interface Gi0/1\n ip mtu 70000\n");
    EXPECT_EQ(intf(cfg, "GigabitEthernet0/0").mtu, 9000);
    EXPECT_EQ(intf(cfg, "GigabitEthernet0/0").ip_mtu, 1400);
    // This interface has no "mtu" line, so its -1 shows that the bad "ip mtu" did not spill into
    // the other field.
    EXPECT_EQ(intf(cfg, "GigabitEthernet0/1").mtu, -1);
    EXPECT_EQ(intf(cfg, "GigabitEthernet0/1").ip_mtu, -1);
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].reason, "bad MTU");
}

// A listing of every default line ("show running-config all") says "no ip address secondary"
// after the address: it removes nothing; the negations of one address remove only it.
TEST(IosParse, NoIpAddressForms) {
    // Three interfaces for three forms: negating one secondary address by value, negating the
    // primary address by value, and the bare form that removes what is there.
    DeviceConfig cfg = parse_ios("hostname r\ninterface Gi0/0\n ip address 10.1.0.1 255.255.255.0\n"
                                 " ip address 10.2.0.1 255.255.255.0 secondary\n ip address 10.3.0.1/24 secondary\n"
                                 " no ip address secondary\n no ip address 10.2.0.1 255.255.255.0 secondary\n"
                                 "interface Gi0/1\n ip address 10.4.0.1 255.255.255.0\n no ip address 10.4.0.1 255.255.255.0\n"
                                 "interface Gi0/2\n ip address 10.5.0.1 255.255.255.0\n no ip address\n");
    const Interface &a = intf(cfg, "GigabitEthernet0/0");
    EXPECT_TRUE(a.has_address);
    EXPECT_EQ(a.primary.value, 0x0A010001u);
    ASSERT_EQ(a.secondary.size(), 1u);
    EXPECT_EQ(a.secondary[0].value, 0x0A030001u);
    EXPECT_FALSE(intf(cfg, "GigabitEthernet0/1").has_address);
    EXPECT_FALSE(intf(cfg, "GigabitEthernet0/2").has_address);
    EXPECT_TRUE(cfg.issues.empty());
}

// A VLAN named again takes the later id and stays one entry, in first-seen order.
TEST(JunosParse, VlansByName) {
    // The name "blue" is given the id 10 and then 30, with "red" in between. The second mention
    // updates the first entry in place, so blue stays ahead of red.
    DeviceConfig cfg = parse_junos("set system host-name sw\nset vlans blue vlan-id 10\nset vlans red vlan-id 20\n"
                                   "set vlans blue vlan-id 30\n");
    ASSERT_EQ(cfg.vlans.size(), 2u);
    EXPECT_EQ(cfg.vlans[0].name, "blue");
    EXPECT_EQ(cfg.vlans[0].id, 30);
    EXPECT_EQ(cfg.vlans[1].name, "red");
    EXPECT_EQ(cfg.vlans[1].id, 20);
}

TEST(ConfigParse, NotAConfiguration) {
    struct Case {
        const char *name;
        // A std::string rather than a pointer, because the binary row contains NUL bytes and
        // passes its length explicitly; a plain literal would end at the first NUL. The words
        // "hostname" and "interface" inside it must not be enough to make it a configuration.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"blank lines", "\n\n   \n"},
        {"prose", "This router is in the lab.\nThe interface was shut down yesterday.\nCall me.\n"},
        {"binary", std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0hostname x\ninterface y\n",
                               30)},
        {"json", "{\"hostname\": \"r1\", \"interfaces\": []}\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Detection and both parsers have to agree, since a parser can also be called directly
        // without detection before it.
        EXPECT_EQ(detect_syntax(c.text), Syntax::none);
        EXPECT_EQ(parse_ios(c.text).syntax, Syntax::none);
        EXPECT_EQ(parse_junos(c.text).syntax, Syntax::none);
        DeviceConfig any = parse_any(c.text);
        EXPECT_EQ(any.syntax, Syntax::none);
        EXPECT_TRUE(any.interfaces.empty());
    }
    // Each parser passes over the other vendor's configurations.
    EXPECT_EQ(parse_ios(kJunosBraces).syntax, Syntax::none);
    EXPECT_EQ(parse_ios(kJunosSet).syntax, Syntax::none);
    EXPECT_EQ(parse_junos(kIos).syntax, Syntax::none);
    // The same three texts through parse_any, which has to pick the one syntax that fits,
    // including which of the two JunOS forms it is.
    EXPECT_EQ(parse_any(kIos).syntax, Syntax::ios);
    EXPECT_EQ(parse_any(kJunosSet).syntax, Syntax::junos_set);
    EXPECT_EQ(parse_any(kJunosBraces).syntax, Syntax::junos_braces);
}

TEST(ConfigParse, InterfaceNames) {
    // A speed of 0 means that the name implies no rate. The vendor is part of the input because
    // the naming schemes differ: an IOS "Multilink1.5" is a subinterface, while the JunOS bundle
    // unit "lsq-0/0/0.1" is still an aggregate. "ATM0/IMAX" has no number after IMA, so it stays a
    // physical port with the ATM rate.
    struct Case {
        const char *name;
        Vendor vendor;
        IntfKind kind;
        Media media;
        double speed;
    } cases[] = {
        {"Loopback0", Vendor::cisco, IntfKind::loopback, Media::loopback, 0},
        {"FastEthernet0/1", Vendor::cisco, IntfKind::physical, Media::ethernet, 100e6},
        {"TenGigabitEthernet1/1", Vendor::cisco, IntfKind::physical, Media::ethernet, 10e9},
        {"Serial0/0:1.5", Vendor::cisco, IntfKind::subinterface, Media::serial, 1.544e6},
        {"ATM0/0", Vendor::cisco, IntfKind::physical, Media::atm, 155.52e6},
        {"Vlan10", Vendor::cisco, IntfKind::vlan, Media::vlan, 0},
        {"BVI1", Vendor::cisco, IntfKind::bvi, Media::none, 0},
        {"Virtual-Template1", Vendor::cisco, IntfKind::virtual_template, Media::none, 0},
        {"Port-channel1.100", Vendor::cisco, IntfKind::subinterface, Media::etherchannel, 0},
        {"xe-0/0/0", Vendor::juniper, IntfKind::physical, Media::ethernet, 10e9},
        {"ae1", Vendor::juniper, IntfKind::aggregate, Media::etherchannel, 0},
        {"lo0", Vendor::juniper, IntfKind::loopback, Media::loopback, 0},
        {"lt-0/0/0", Vendor::juniper, IntfKind::tunnel, Media::tunnel, 0},
        {"em0", Vendor::juniper, IntfKind::management, Media::management, 0},
        {"irb", Vendor::juniper, IntfKind::vlan, Media::vlan, 0},
        /* bundles: a multilink PPP bundle and an IMA group take their members' rate */
        {"Multilink1", Vendor::cisco, IntfKind::aggregate, Media::multilink, 0},
        {"Multilink1.5", Vendor::cisco, IntfKind::subinterface, Media::multilink, 0},
        {"ATM0/IMA0", Vendor::cisco, IntfKind::aggregate, Media::atm, 0},
        {"ATM1/0/ima12", Vendor::cisco, IntfKind::aggregate, Media::atm, 0},
        {"ATM0/IMA0.100", Vendor::cisco, IntfKind::subinterface, Media::atm, 0},
        {"ATM0/IMAX", Vendor::cisco, IntfKind::physical, Media::atm, 155.52e6},
        {"lsq-0/0/0", Vendor::juniper, IntfKind::aggregate, Media::multilink, 0},
        {"lsq-0/0/0.1", Vendor::juniper, IntfKind::aggregate, Media::multilink, 0},
        {"ls-0/3/0.0", Vendor::juniper, IntfKind::aggregate, Media::multilink, 0},
        {"ml-1/0/0.10", Vendor::juniper, IntfKind::aggregate, Media::multilink, 0},
        {"lsi", Vendor::juniper, IntfKind::physical, Media::none, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Kind, media and speed are asked separately and can point in different directions:
        // "Serial0/0:1.5" is a subinterface by kind but keeps the serial media and the 1.544
        // Mbit/s rate.
        EXPECT_EQ(intf_kind_from_name(c.name, c.vendor), c.kind);
        EXPECT_EQ(intf_media_from_name(c.name, c.vendor), c.media);
        EXPECT_DOUBLE_EQ(intf_speed_from_name(c.name, c.vendor), c.speed);
    }
}

} // namespace

/* An empty block is the statement its path names (JunOS shows an empty container as "family
 * inet;"): read or reported as that statement, never left unaccounted. */
TEST(JunosParse, EmptyBlockIsTheStatementItsPathNames) {
    const std::string text = "system {\n"
                             "    host-name j1;\n"
                             "    root-authentication {\n"
                             "# Sensitive line SCRUBBED\n"
                             "    }\n"
                             "    login { /* OMITTED */ };\n"
                             "}\n";
    const DeviceConfig cfg = parse_junos(text);
    // Every issue on a line of its own. It serves as the failure message and also as the text
    // searched below.
    std::string said;
    for (const auto &i : cfg.issues) said += std::to_string(i.line) + ": " + i.statement + ": " + i.reason + "\n";
    EXPECT_EQ(test_support::line_states(text, cfg.ledger), "nrpnnpn ") << said;
    // The search text includes the line number, so the report must point to the line that opens
    // the block, not to its closing brace.
    EXPECT_NE(said.find("3: system root-authentication: "), std::string::npos) << said;
}

/* A service router's statement is read where a value of it is stored: a form the reader knows
 * but keeps nothing of (MPLS and RSVP on the system interface, a static route shut down, an
 * area holding only what is not read) is reported, not counted read. "no shutdown" states the
 * default and stays read. */
TEST(SrosParse, StatementsReadWhereAValueIsStored) {
    // The numbers at the right are the positions in the string of line states below. Inserting a
    // line shifts every later position, as well as the line numbers searched for in the issues.
    const std::string text = "configure\n"                                                 /* 1 */
                             "    router Base\n"                                           /* 2 */
                             "        autonomous-system 65002\n"                           /* 3 */
                             "        mpls\n"                                              /* 4 */
                             "            interface \"system\"\n"                          /* 5 */
                             "            exit\n"                                          /* 6 */
                             "            interface \"to-b\"\n"                            /* 7 */
                             "                no shutdown\n"                               /* 8 */
                             "            exit\n"                                          /* 9 */
                             "        exit\n"                                              /* 10 */
                             "        rsvp\n"                                              /* 11 */
                             "            interface \"system\"\n"                          /* 12 */
                             "            exit\n"                                          /* 13 */
                             "        exit\n"                                              /* 14 */
                             "        static-route-entry 10.9.0.0/16\n"                    /* 15 */
                             "            next-hop 10.0.0.2\n"                             /* 16 */
                             "                preference 20\n"                             /* 17 */
                             "                no shutdown\n"                               /* 18 */
                             "            exit\n"                                          /* 19 */
                             "            next-hop 10.0.0.3\n"                             /* 20 */
                             "                shutdown\n"                                  /* 21 */
                             "            exit\n"                                          /* 22 */
                             "        exit\n"                                              /* 23 */
                             "        ospf\n"                                              /* 24 */
                             "            area 0.0.0.1\n"                                  /* 25 */
                             "                virtual-link 1.1.1.1 transit-area 0.0.0.2\n" /* 26 */
                             "                exit\n"                                      /* 27 */
                             "            exit\n"                                          /* 28 */
                             "        exit\n"                                              /* 29 */
                             "    exit\n"                                                  /* 30 */
                             "exit all\n";                                                 /* 31 */
    // The syntax is passed in, so this test does not depend on whether the text would be
    // recognised.
    const DeviceConfig cfg = parse_as(text, Syntax::sros);
    std::string said;
    for (const auto &i : cfg.issues) said += std::to_string(i.line) + ": " + i.statement + ": " + i.reason + "\n";
    EXPECT_EQ(test_support::line_states(text, cfg.ledger), "nrrrpnrrnnrpnnrrrrnppnnrppnnnnn ") << said;
    EXPECT_NE(said.find("5: interface system: "), std::string::npos) << said;
    EXPECT_NE(said.find("25: area 0.0.0.1: "), std::string::npos) << said;
    // The system interface is listed under MPLS in the text but is not stored, so only "to-b"
    // remains.
    EXPECT_EQ(cfg.mpls.mpls_interfaces, std::vector<std::string>{"to-b"});
    // Two next hops are configured for the prefix. The one that is shut down gives no route, which
    // leaves the one with preference 20.
    ASSERT_EQ(cfg.static_routes.size(), 1u);
    EXPECT_EQ(cfg.static_routes[0].distance, 20);
}
