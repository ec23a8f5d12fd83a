/* The IOS parser's own statements: static routes as IOS, NX-OS and IOS-XR write them (interface
 * and next hop, VRFs, Null0, distance, tag, the words the model has no place for), interface
 * settings (speed forms, MTUs, addresses, encapsulations), frame-relay PVCs and map classes, VLAN
 * lists, and the statements and trailing words no reader takes, each reported with its line. */
#include "common/ir/config_ir.h"
#include "config_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rtrcfg;

namespace {

/* The issues of a parse, one a text: "line N: statement: reason". */
std::vector<std::string> issue_texts(const DeviceConfig &cfg) {
    std::vector<std::string> out;
    for (const Issue &i : cfg.issues) out.push_back("line " + std::to_string(i.line) + ": " + i.statement + ": " + i.reason);
    return out;
}

/* Whether an issue of the parse holds `part` (in "line N: statement: reason"). */
bool has_issue(const DeviceConfig &cfg, const std::string &part) {
    for (const std::string &t : issue_texts(cfg))
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// Puts one issue on each line for the message of a failed check, so that a failure shows what the
// parser did report and not only what was missing.
std::string joined(const std::vector<std::string> &texts) {
    std::string out;
    for (const std::string &t : texts) out += t + "\n";
    return out;
}

// What one static route must hold after the parse. The cases fill it by position, so a new field
// or another order of fields means going through every row of the route table.
struct RouteWant {
    const char *dest;
    uint32_t mask_len;
    // A route without a next hop gives nullptr here, and expect_route turns that into the address
    // value 0, which is how the parsed route shows that it has none.
    const char *hop; /* nullptr: none */
    // An interface or VRF that the statement does not name is an empty text, not nullptr as for
    // the hop.
    const char *intf;
    const char *vrf;
    int32_t distance, tag, metric;
    // Both are set for "Null0 permanent". The XR route to Null0 without that word has only the
    // first, and the XR route ending in "permanent" through a real next hop only the second.
    bool discard, permanent;
};

// Compares field by field with checks that do not stop the test, so one wrong route shows all its
// differing fields in one run.
void expect_route(const StaticRoute &r, const RouteWant &w) {
    EXPECT_EQ(r.destination.value, ip(w.dest));
    EXPECT_EQ(r.destination.mask, prefix_mask(static_cast<int>(w.mask_len)));
    EXPECT_EQ(r.next_hop, w.hop ? ip(w.hop) : 0u);
    EXPECT_EQ(r.interface, w.intf);
    EXPECT_EQ(r.vrf, w.vrf);
    EXPECT_EQ(r.distance, w.distance);
    EXPECT_EQ(r.tag, w.tag);
    EXPECT_EQ(r.metric, w.metric);
    EXPECT_EQ(r.discard, w.discard);
    EXPECT_EQ(r.permanent, w.permanent);
    // The wanted line number is not in the table; it is only checked that the route carries one,
    // as lines count from 1.
    EXPECT_GT(r.line, 0);
}

// One route statement per case: what the route keeps, and what is reported (the route's line is
// then reported too, never silently passed over).
TEST(IosStaticRoutes, EveryFormKeepsWhatTheModelHoldsAndReportsTheRest) {
    // One row gives a configuration, the routes it must leave and the reports it must raise. An
    // empty list is a real expectation: no routes means the statement must make none, and no
    // reports means it must be read in full.
    struct Case {
        const char *name;
        // Written without a host name line, which the loop puts in front. Line numbers in the
        // reports therefore count from the first line of this text.
        std::string text;
        // Compared by index, so the rows follow the order in which the parser keeps the routes,
        // with the global ones before the VRF's in the XR case.
        std::vector<RouteWant> routes;
        std::vector<std::string> reports; /* parts of the issues expected, in order */
    } cases[] = {
        {"IOS interface and next hop, distance and tag",
         "ip route 10.9.0.0 255.255.0.0 GigabitEthernet0/0 10.0.0.2 200 tag 5\n",
         {{"10.9.0.0", 16, "10.0.0.2", "GigabitEthernet0/0", "", 200, 5, -1, false, false}},
         {}},
        {"IOS VRF route through an abbreviated interface",
         "ip route vrf CUST 10.120.0.0 255.255.0.0 Gi0/1 10.111.0.9 30\n",
         {{"10.120.0.0", 16, "10.111.0.9", "GigabitEthernet0/1", "CUST", 30, -1, -1, false, false}},
         {}},
        {"IOS discard route",
         "ip route 192.0.2.0 255.255.255.0 Null0 permanent\n",
         {{"192.0.2.0", 24, nullptr, "Null0", "", -1, -1, -1, true, true}},
         {}},
        {"name and track are reported, the route kept",
         "ip route 10.1.0.0 255.255.0.0 10.0.0.1 name UPLINK track 9\n",
         {{"10.1.0.0", 16, "10.0.0.1", "", "", -1, -1, -1, false, false}},
         {"line 1: ip route name: route name not read", "line 1: ip route track: route tracking not read"}},
        {"a quoted name holding blanks is one name, whatever its words say",
         "ip route vrf management 0.0.0.0 0.0.0.0 1.2.3.4 name \"mgmt vrf default route\" tag 5\n",
         {{"0.0.0.0", 0, "1.2.3.4", "", "management", -1, 5, -1, false, false}},
         {"line 1: ip route name: route name not read"}},
        {"unknown trailing words are reported with the words",
         "ip route 10.3.0.0 255.255.0.0 10.0.0.1 5 frobnicate 7\n",
         {{"10.3.0.0", 16, "10.0.0.1", "", "", 5, -1, -1, false, false}},
         {"words not read: frobnicate 7"}},
        {"a tag the records cannot hold is reported, the route kept",
         "ip route 10.4.0.0 255.255.0.0 10.0.0.1 tag 4000000000\n",
         {{"10.4.0.0", 16, "10.0.0.1", "", "", -1, -1, -1, false, false}},
         {"tag above 2147483647 not read"}},
        {"a next hop learned by DHCP has no place", "ip route 0.0.0.0 0.0.0.0 dhcp 250\n", {}, {"next hop learned by DHCP"}},
        {"a multicast-only route is never a unicast route",
         "ip route 10.8.0.0 255.255.0.0 10.0.0.3 multicast\n",
         {},
         {"multicast static route not read"}},
        {"a no form that finds no such route, and IPv6 routes, are reported",
         "no ip route 10.5.0.0 255.255.0.0 10.0.0.1\nipv6 route ::/0 2001:db8::1\n",
         {},
         {"line 1: no ip route 10.5.0.0 255.255.0.0 10.0.0.1: removes nothing: the configuration has no such static route",
          "line 2: ipv6 route ::/0"}},
        {"a no form takes back the routes above it that it names; one written after it stands",
         "ip route 10.5.0.0 255.255.0.0 10.0.0.1\nip route 10.5.0.0 255.255.0.0 10.0.0.2\nip route 10.6.0.0 255.255.0.0 "
         "10.0.0.1\n"
         "no ip route 10.5.0.0 255.255.0.0\nno ip route 10.6.0.0 255.255.0.0 10.0.0.1\nip route 10.5.0.0 255.255.0.0 10.0.0.3\n",
         {{"10.5.0.0", 16, "10.0.0.3", "", "", -1, -1, -1, false, false}},
         {}},
        {"NX-OS prefix length, interface, next hop, preference, tag and next-hop VRF",
         "ip route 10.2.0.0/16 Ethernet1/1 10.0.0.1 250 tag 7 vrf OTHER\n",
         {{"10.2.0.0", 16, "10.0.0.1", "Ethernet1/1", "", 250, 7, -1, false, false}},
         {"ip route vrf: next hop in another VRF not read"}},
        /* an interface whose kind and number are written apart is one name: the distance
         * follows its number */
        {"loopback written in two words, then a distance",
         "ip route 0.0.0.0 0.0.0.0 loopback 66 100\n",
         {{"0.0.0.0", 0, nullptr, "Loopback66", "", 100, -1, -1, false, false}},
         {}},
        {"VRF route through a dialer in two words",
         "ip route vrf CUST 10.9.0.0 255.255.0.0 dialer 1 250\n",
         {{"10.9.0.0", 16, nullptr, "Dialer1", "CUST", 250, -1, -1, false, false}},
         {}},
        {"interface in two words with a next hop; Null in two words discards",
         "ip route 10.7.0.0 255.255.0.0 GigabitEthernet 0/1 10.0.0.2 20\nip route 10.6.0.0 255.255.0.0 Null 0 permanent\n",
         {{"10.7.0.0", 16, "10.0.0.2", "GigabitEthernet0/1", "", 20, -1, -1, false, false},
          {"10.6.0.0", 16, nullptr, "Null0", "", -1, -1, -1, true, true}},
         {}},
        {"NX-OS interface in two words, next hop and preference",
         "ip route 10.2.0.0/16 Ethernet 1/1 10.0.0.1 250\n",
         {{"10.2.0.0", 16, "10.0.0.1", "Ethernet1/1", "", 250, -1, -1, false, false}},
         {}},
        {"IOS-XR families, VRFs, Null0, distance, tag, metric; IPv6 and description reported",
         "router static\n"
         " address-family ipv4 unicast\n"
         "  0.0.0.0/0 10.160.0.254\n"
         "  10.162.0.0/16 GigabitEthernet0/0/0/0 10.160.0.253 200 tag 44 description \"to the core\" metric 3\n"
         "  10.175.128.0/17 Null0\n"
         "  10.177.0.0/16 Loopback 7 250\n"
         "  10.176.0.0/16 10.160.0.252 bfd fast-detect minimum-interval 300 multiplier 3 permanent\n"
         " !\n"
         " address-family ipv6 unicast\n"
         "  ::/0 2001:db8::1\n"
         " !\n"
         " vrf CUST\n"
         "  address-family ipv4 unicast\n"
         "   10.1.0.0/16 vrf OTHER 10.0.0.9 track T1\n"
         "  !\n"
         " !\n"
         " maximum path ipv4 2000\n",
         {{"0.0.0.0", 0, "10.160.0.254", "", "", -1, -1, -1, false, false},
          {"10.162.0.0", 16, "10.160.0.253", "GigabitEthernet0/0/0/0", "", 200, 44, 3, false, false},
          {"10.175.128.0", 17, nullptr, "Null0", "", -1, -1, -1, true, false},
          {"10.177.0.0", 16, nullptr, "Loopback7", "", 250, -1, -1, false, false},
          {"10.176.0.0", 16, "10.160.0.252", "", "", -1, -1, -1, false, true},
          {"10.1.0.0", 16, "10.0.0.9", "", "CUST", -1, -1, -1, false, false}},
         {"line 4: router static description: route description not read",
          "line 7: router static bfd fast-detect: BFD of a static route not read",
          "line 9: address-family ipv6 unicast: address family not read",
          "line 10: ::/0 2001:db8::1: in a block that is not read",
          "line 14: router static vrf: next hop in another VRF not read", "line 14: router static track: route tracking not read",
          "line 17: maximum path: statement of router static not read"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The added first line moves every line of the case down by one, which is why the expected
        // reports are shifted below before they are looked up.
        const DeviceConfig cfg = parse_ios("hostname r1\n" + c.text);
        // This has to be a fatal check, because the loop after it indexes static_routes by the
        // number of wanted routes. When it fails it leaves the whole test, so the cases after this
        // one do not run.
        ASSERT_EQ(cfg.static_routes.size(), c.routes.size()) << joined(issue_texts(cfg));
        for (std::size_t i = 0; i < c.routes.size(); ++i) {
            // Tells which route of a case failed, as several cases expect more than one and
            // expect_route itself does not know the index.
            SCOPED_TRACE("route " + std::to_string(i));
            expect_route(cfg.static_routes[i], c.routes[i]);
        }
        /* every report names its statement's line (+1: the hostname line comes first) */
        std::vector<std::string> want;
        for (const std::string &r : c.reports) {
            // Works on a copy, since the case is const and the text is also needed unshifted in
            // the table.
            std::string shifted = r;
            // A report may also be given without a line, such as "words not read: frobnicate 7".
            // It has no number to shift and is looked up as it stands.
            if (shifted.rfind("line ", 0) == 0) {
                const std::size_t colon = shifted.find(':');
                shifted = "line " + std::to_string(std::stoi(shifted.substr(5, colon - 5)) + 1) + shifted.substr(colon);
            }
            // Searched for among all issues of the parse, so this check alone would let an
            // unexpected extra issue pass; the count after the loop catches that.
            EXPECT_TRUE(has_issue(cfg, shifted)) << shifted << "\n" << joined(issue_texts(cfg));
        }
        // With every wanted text found, equal counts leave no room for a report nobody expected.
        // The XR case, for example, must raise seven and no more, although two of them come from
        // the same line.
        EXPECT_EQ(cfg.issues.size(), c.reports.size()) << joined(issue_texts(cfg));
    }
}

// The statements of the IOS parser's own rows that carry words no reader takes, or name a kind
// the model has no place for: each is reported by the words that name it, with its line, and
// what is indented under it with it.
TEST(IosStatements, WordsAndFormsNoReaderTakesAreReported) {
    // Unlike the route cases, each text here is a complete file with its own host name line, so
    // the line numbers in the reports are used as written, without a shift.
    struct Case {
        const char *name;
        std::string text;
        std::string report; /* part of the one issue expected */
    } cases[] = {
        {"trailing words of the host name", "hostname r1 extra\n", "line 1: hostname r1: words not read: extra"},
        {"trailing words of an interface header", "hostname r1\ninterface GigabitEthernet0/1 foo\n",
         "line 2: interface GigabitEthernet0/1: words not read: foo"},
        {"shutdown with a word", "hostname r1\ninterface Serial0\n shutdown force\n", "line 3: shutdown: words not read: force"},
        {"an inner VLAN tag", "hostname r1\ninterface Gi0/1.10\n encapsulation dot1Q 10 second-dot1q 20\n",
         "words not read: second-dot1q 20"},
        {"a speed the model has no place for", "hostname r1\ninterface Gi0/1\n speed nonegotiate\n",
         "line 3: speed: not read: the model has no place for it"},
        {"a bandwidth that names no rate", "hostname r1\ninterface Gi0/1.5\n bandwidth inherit\n",
         "line 3: bandwidth: not read: the model has no place for it"},
        {"a frame-relay map of another protocol", "hostname r1\ninterface Serial0\n frame-relay map ipx 1.1 100\n",
         "map of another protocol not read"},
        {"a map-class setting other than CIR, Bc and Be",
         "hostname r1\nmap-class frame-relay C1\n frame-relay cir 64000\n frame-relay mincir 32000\n",
         "line 4: frame-relay mincir: map class setting not read"},
        {"a map class of another kind, with its block", "hostname r1\nmap-class dialer D1\n dialer idle-timeout 60\n",
         "line 2: map-class: map class of this kind not read"},
        {"an ATM PVC setting", "hostname r1\ninterface ATM0/0.1 point-to-point\n pvc 1/32\n  encapsulation aal5snap\n",
         "line 4: encapsulation aal5snap: PVC setting not read"},
        {"inverse ARP on an ATM PVC", "hostname r1\ninterface ATM0/0\n pvc 1/33\n  protocol ip inarp\n",
         "line 4: protocol ip: not read: the model has no place for it"},
        {"a routing process the model has no place for", "hostname r1\nrouter odr\n timers basic 5\n",
         "line 2: router odr: routing process not read"},
        {"a tracked object of another kind", "hostname r1\ntrack 3 ip sla 1 reachability\n",
         "line 2: track 3 ip: tracked object not read"},
        {"another kind of access list", "hostname r1\nip access-list logging interval 10\n",
         "line 2: ip access-list logging: access list kind not read"},
        {"a redundancy command", "hostname r1\nredundancy inter-device\n", "line 2: redundancy: redundancy setting not read"},
        {"a redundancy block setting", "hostname r1\nredundancy\n main-cpu\n", "line 3: main-cpu: redundancy setting not read"},
        {"a VLAN setting", "hostname r1\nvlan 30\n state active\n", "line 3: state active: VLAN setting not read"},
        {"a cable plant statement", "hostname r1\ncable service class 1 name BE\n", "line 2: cable service class: not read"},
        {"an EOS management block", "hostname r1\nmanagement ssh\n idle-timeout 600\n",
         "line 3: idle-timeout 600: in a block that is not read"},
        {"interface QoS propagation through BGP", "hostname r1\ninterface Gi0/1\n no bgp-policy accounting input\n",
         "line 3: no bgp-policy accounting input: not read"},
        {"a router's static ARP entry", "hostname r1\narp 10.0.0.9 0011.2233.4455 ARPA\n", "line 2: arp 10.0.0.9 0011.2233.4455"},
        {"NX-OS channel-group force", "hostname n1\ninterface Ethernet1/1\n channel-group 7 force mode active\n",
         "line 3: channel-group force: not read: the model has no place for it"},
        {"a global OSPFv3 setting", "hostname r1\nospfv3 name-lookup\n", "line 2: ospfv3: OSPFv3 not read"},
        {"IOS port-channel load balancing by fields the model has no code for",
         "hostname r1\nport-channel load-balance src-dst-mixed-ip-port\n",
         "line 2: port-channel load-balance src-dst-mixed-ip-port: not read: the model has no place for it"},
        {"NX-OS port-channel load balancing by fields the model has no code for",
         "hostname n1\nport-channel load-balance src-dst ip-l4port-vlan\n",
         "line 2: port-channel load-balance src-dst ip-l4port-vlan: not read: the model has no place for it"},
        {"a second crypto connect VLAN", "hostname r1\ninterface Gi1/1\n crypto connect vlan 10\n crypto connect vlan 20\n",
         "line 4: crypto connect vlan: a second crypto connect VLAN not read"},
        /* global VLAN statements that make no VLAN, with what stands under them */
        {"a VLAN configuration block", "hostname r1\nvlan configuration 100,200\n device-tracking attach-policy P\n",
         "line 2: vlan configuration 100,200: not read: the model has no place for it"},
        {"a setting of a VLAN configuration block", "hostname r1\nvlan configuration 300\n device-tracking attach-policy P\n",
         "line 3: device-tracking attach-policy: in a VLAN statement the model has no place for"},
        {"a VLAN access map", "hostname r1\nvlan access-map VM 10\n match ip address 101\n action drop\n",
         "line 4: action drop: in a VLAN statement the model has no place for"},
        {"a VLAN filter", "hostname r1\nvlan filter VM vlan-list 10\n", "line 2: vlan filter VM: not read"},
        {"the internal VLAN allocation", "hostname r1\nvlan internal allocation policy ascending\n",
         "line 2: vlan internal allocation: not read"},
        {"native VLAN tagging", "hostname r1\nvlan dot1q tag native\n", "line 2: vlan dot1q tag: not read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceConfig cfg = parse_ios(c.text);
        EXPECT_TRUE(has_issue(cfg, c.report)) << joined(issue_texts(cfg));
        const std::size_t at = c.report.rfind("line ", 0) == 0 ? static_cast<std::size_t>(std::stoi(c.report.substr(5))) : 0;
        if (at > 0) {
            // The issue list and the ledger are two records of the same parse. A line that raised
            // an issue must also be marked as reported there, or a reader of the ledger would take
            // it for one that was dealt with.
            EXPECT_EQ(cfg.ledger.state(static_cast<int32_t>(at)), LineState::reported);
        }
    }
}

// "vlan configuration LIST" sets what VLANs the file may make elsewhere: it makes none; a word
// that is neither a VLAN nor one of those statements is refused as the device refuses it.
TEST(IosStatements, VlanStatementsThatMakeNoVlan) {
    // The block header names VLANs 100 and 200, while "vlan 300" is an ordinary VLAN with a name.
    // Both stand in one file, so the test also shows that the statement that makes no VLAN does
    // not swallow the one that follows it.
    const DeviceConfig cfg = parse_ios("hostname r1\nvlan configuration 100,200\nvlan 300\n name USERS\n");
    // Exactly one: a parser that took the configuration list for VLANs would leave three here. It
    // is fatal because the next lines index the list.
    ASSERT_EQ(cfg.vlans.size(), 1u);
    EXPECT_EQ(cfg.vlans[0].id, 300);
    EXPECT_EQ(cfg.vlans[0].name, "USERS");
    // Parsed as a file of its own, so the refused word cannot affect the VLAN count above.
    EXPECT_TRUE(has_issue(parse_ios("hostname r1\nvlan bogus\n"), "line 2: vlan: bad VLAN"));
}

// The interface settings of the parser's own rows.
TEST(IosStatements, InterfaceSettings) {
    // The order of the lines is part of the test. On GigabitEthernet0/0 later lines take back
    // earlier ones: "speed auto" after "speed 100", and the "no" forms after the DHCP and the
    // secondary address. Moving a "no" line above what it removes would change the result. The
    // other interfaces each try one other way of writing a setting.
    const DeviceConfig cfg = parse_ios("hostname r1\n"
                                       "interface GigabitEthernet0/0\n"
                                       " speed 100\n"
                                       " speed auto\n" /* back to the nominal speed: what was set goes */
                                       " mtu 1400\n"
                                       " ip address dhcp\n"
                                       " no ip address dhcp\n"
                                       " ip address 10.0.0.1 255.255.255.0\n"
                                       " ip address 10.0.1.1 255.255.255.0 secondary\n"
                                       " no ip address 10.0.1.1 255.255.255.0 secondary\n"
                                       "interface Ethernet1/1\n"
                                       " speed forced 10000full\n"
                                       " ip mtu 9000\n"
                                       "interface GigabitEthernet0/0/0/1\n"
                                       " ipv4 address 10.2.0.1 255.255.255.0\n"
                                       " ipv4 mtu 1500\n"
                                       " no ipv4 address\n"
                                       "interface Serial1\n"
                                       " encap fr ietf\n"
                                       "interface Ethernet1/2\n"
                                       " channel-group 7 force mode active\n"
                                       "vlan 1,20\n"
                                       "vlan 10-12\n");
    const Interface *gi = cfg.interface_by_name("GigabitEthernet0/0");
    // Fatal, since the pointer is used right after it and interface_by_name gives a null pointer
    // for a name it does not find.
    ASSERT_NE(gi, nullptr);
    // 0.0 stands for no speed set. Had "speed auto" been passed over, the 100 Mbit/s of the line
    // before it would still be here.
    EXPECT_EQ(gi->speed_bps, 0.0);
    EXPECT_EQ(gi->mtu, 1400);
    EXPECT_EQ(gi->ip_mtu, -1); /* "ip mtu" not given: the builder derives it */
    EXPECT_FALSE(gi->dhcp_address);
    EXPECT_TRUE(gi->has_address);
    EXPECT_EQ(gi->primary.value, ip("10.0.0.1"));
    EXPECT_TRUE(gi->secondary.empty());
    const Interface *eth = cfg.interface_by_name("Ethernet1/1");
    ASSERT_NE(eth, nullptr);
    // "forced 10000full" packs two settings into one word: 10000 in Mbit/s gives 10e9 bit/s, and
    // the rest gives the duplex that is checked below.
    EXPECT_EQ(eth->speed_bps, 10e9);
    EXPECT_EQ(eth->ip_mtu, 9000);
    // Calling back() on an empty list is undefined, so this check has to stop the test first.
    ASSERT_FALSE(eth->settings.empty());
    EXPECT_EQ(eth->settings.back().key, "duplex"); /* the forced duplex, read with the switch port's */
    EXPECT_EQ(eth->settings.back().args, "full");
    const Interface *xr = cfg.interface_by_name("GigabitEthernet0/0/0/1");
    ASSERT_NE(xr, nullptr);
    // The XR spelling "ipv4 mtu" fills the same field as "ip mtu" on the Ethernet port above.
    EXPECT_EQ(xr->ip_mtu, 1500);
    // "no ipv4 address" without an address removes whatever the interface had, here 10.2.0.1.
    EXPECT_FALSE(xr->has_address);
    // Both words were abbreviated in the file as "encap fr"; the stored value has the full name,
    // so later readers need to know one spelling only.
    EXPECT_EQ(cfg.interface_by_name("Serial1")->encapsulation, "frame-relay ietf"); /* the frame format with it */
    const Interface *member = cfg.interface_by_name("Ethernet1/2");
    ASSERT_NE(member, nullptr);
    // The group number becomes the name of the aggregate interface, 7 giving "Port-channel7",
    // though the file has no such interface of its own.
    EXPECT_EQ(member->aggregate, "Port-channel7");
    // The word "force" stands between the group number and the mode and must not keep the mode
    // from being read.
    EXPECT_EQ(member->channel_mode, "active");
    std::vector<int32_t> vlans;
    for (const Vlan &v : cfg.vlans) vlans.push_back(v.id);
    // The list keeps the order of the file and is not sorted: "1,20" comes first, then the range
    // "10-12" spelled out as three VLANs. A check that relied on ascending order would fail here.
    EXPECT_EQ(vlans, (std::vector<int32_t>{1, 20, 10, 11, 12}));
    // Holds when nothing was reported, or when the issue about the VLAN table is among the
    // reports. Other issues beside that one do not fail it.
    EXPECT_TRUE(cfg.issues.empty() || has_issue(cfg, "a router has no VLAN table")) << joined(issue_texts(cfg));
}

// A PIX 6 port's hardware setting on its interface line: speed, duplex and state; a word of
// another kind is reported.
/* NX-OS is told by the forms its own "show running-config" writes, with or without a "feature"
 * line; its EthernetS/P ports are then of the common 10 Gbit/s, never IOS's 10 Mbit/s Ethernet.
 * IOS forms that look alike tell nothing. */
TEST(IosStatements, NxOsToldByItsOwnForms) {
    // Put into most cases below. It must tell nothing by itself: the plain IOS case contains it
    // too and has to stay IOS, so in the other cases the verdict comes from the lines in front of
    // it. Its address is written with a dotted mask because a prefix length on an Ethernet port is
    // one of the telling forms.
    const std::string port = "interface Ethernet1/2\n  no switchport\n  ip address 10.9.2.1 255.255.255.0\n";
    const struct Case {
        const char *name;
        std::string text;
        // Stands for two expectations at once: the dialect flag and the speed that the port's name
        // implies.
        bool nx_os;
    } cases[] = {
        {"the saved file's head", "!Command: show running-config\nhostname n1\n" + port, true},
        {"the time line", "!Time: Thu Mar  5 10:11:12 2020\nhostname n1\n" + port, true},
        {"a version with the release in parentheses", "version 9.3(8) Bios:version\nhostname n1\n" + port, true},
        {"boot nxos", "hostname n1\nboot nxos bootflash:/nxos.9.3.8.bin\n" + port, true},
        {"vrf context", "hostname n1\nvrf context management\n  ip route 0.0.0.0/0 10.0.0.1\n" + port, true},
        {"an address with its length on an Ethernet port", "hostname n1\ninterface Ethernet1/2\n  ip address 10.9.2.1/24\n",
         true},
        {"switchname", "switchname n1\n" + port, true},
        {"feature", "hostname n1\nfeature ospf\n" + port, true},
        {"IOS", "version 15.2\nhostname r1\n! Last configuration change\n" + port, false},
        {"IOS with a prefix length elsewhere", "hostname r1\ninterface GigabitEthernet0/1\n ip address 10.9.2.1/24\n" + port,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceConfig cfg = parse_ios(c.text);
        EXPECT_EQ(cfg.nx_os, c.nx_os);
        // Every case has this port, including the one that writes it out with "/24", so the speed
        // can be checked the same way for all.
        const Interface *eth = cfg.interface_by_name("Ethernet1/2");
        ASSERT_NE(eth, nullptr);
        // Compares two truth values: the speed from the name must be 10e9 when NX-OS is expected
        // and anything else when it is not. Comparing the speed itself would need a second column
        // in the table.
        EXPECT_EQ(eth->name_speed_bps == 10e9, c.nx_os) << eth->name_speed_bps;
    }
    /* the BIOS release NX-OS writes beside its own configures nothing: the version is read whole */
    for (const char *bios : {"version 9.3(8) Bios:version 05.45\n", "version 9.3(8) Bios:version\n"}) {
        SCOPED_TRACE(bios);
        // The brackets are needed: bios is a plain character pointer, and adding a literal to it
        // directly would not compile. Adding port first makes a std::string that the pointer can
        // then be joined to.
        const DeviceConfig cfg = parse_ios(bios + ("hostname n1\n" + port));
        // The version ends before the "Bios:" word, with or without a number after it.
        EXPECT_EQ(cfg.os_version, "9.3(8)");
        // The BIOS words must not come out as trailing words that were not read, which is how
        // other statements treat what follows their last known word.
        EXPECT_TRUE(cfg.issues.empty()) << joined(issue_texts(cfg));
    }
}

// The hardware word stands on the interface line itself and carries speed and duplex together, so
// one line has to fill several fields. The names are written in lower case in the file and looked
// up as "Ethernet0", which is the form the parser stores.
TEST(IosStatements, PixInterfaceHardwareSpeed) {
    const DeviceConfig cfg = parse_ios("PIX Version 6.3(5)\n"
                                       "interface ethernet0 auto\n"
                                       "interface ethernet1 100full\n"
                                       "interface ethernet2 1000sxfull shutdown\n"
                                       "interface ethernet3 aui\n"
                                       "nameif ethernet0 outside security0\n");
    // "auto" sets no speed, so the field holds the same 0.0 as after "speed auto" on an IOS port.
    EXPECT_EQ(cfg.interface_by_name("Ethernet0")->speed_bps, 0.0);
    const Interface *e1 = cfg.interface_by_name("Ethernet1");
    ASSERT_NE(e1, nullptr);
    EXPECT_EQ(e1->speed_bps, 100e6);
    ASSERT_FALSE(e1->settings.empty());
    // "100full" is split into 100 Mbit/s, checked above as 100e6, and a duplex setting stored
    // under the key and argument that an ordinary duplex statement would have.
    EXPECT_EQ(e1->settings[0].key + " " + e1->settings[0].args, "duplex full");
    // The letters between the number and the duplex, as in "1000sxfull", do not keep the speed
    // from being read.
    EXPECT_EQ(cfg.interface_by_name("Ethernet2")->speed_bps, 1000e6);
    // The state follows the hardware word on the same line and must still be taken after it.
    EXPECT_TRUE(cfg.interface_by_name("Ethernet2")->shutdown);
    EXPECT_TRUE(has_issue(cfg, "line 5: interface ethernet3: words not read: aui")) << joined(issue_texts(cfg));
}

// Frame relay: a DLCI's class (its block) and the interface's class, maps with their broadcast
// flag, a map class's rates per direction.
TEST(IosStatements, FrameRelayPvcsAndMapClasses) {
    // Interface Serial0/0.1 names DLCI 103 twice, once in a map and once in its own statement with
    // a class under it. The order matters for the checks below, which take the PVCs by index.
    const DeviceConfig cfg = parse_ios("hostname r1\n"
                                       "map-class frame-relay C1\n"
                                       " frame-relay cir 256000\n"
                                       " frame-relay bc out 32000\n"
                                       "interface Serial0/0\n"
                                       " encapsulation frame-relay\n"
                                       " frame-relay class C1\n"
                                       "interface Serial0/0.1 multipoint\n"
                                       " frame-relay map ip 10.20.0.2 102 broadcast\n"
                                       " frame-relay map ip 10.20.0.3 103\n"
                                       " frame-relay interface-dlci 103\n"
                                       "  class C2\n"
                                       "interface Serial0/0.2 point-to-point\n"
                                       " frame-relay interface-dlci 104 ietf\n");
    ASSERT_EQ(cfg.fr_map_classes.size(), 1u);
    const FrMapClass &mc = cfg.fr_map_classes[0];
    // A CIR written without a direction applies to both, so the first two rates are both 256000.
    EXPECT_EQ(mc.rates[0], 256000.0);
    EXPECT_EQ(mc.rates[1], 256000.0);
    // "bc out" sets one direction only. The other keeps -1, the mark for a rate that was not
    // given, and must not be filled from its partner as the CIR was.
    EXPECT_EQ(mc.rates[2], -1.0);
    EXPECT_EQ(mc.rates[3], 32000.0);
    EXPECT_EQ(cfg.interface_by_name("Serial0/0")->fr_class, "C1");
    const Interface *multi = cfg.interface_by_name("Serial0/0.1");
    ASSERT_NE(multi, nullptr);
    // The word after the subinterface name ends up as a number: 2 for multipoint here and 1 for
    // point-to-point below.
    EXPECT_EQ(multi->scope, 2);
    // Three statements but two PVCs: the "interface-dlci 103" line has to find the PVC that the
    // map already made instead of adding another.
    ASSERT_EQ(multi->pvcs.size(), 2u);
    EXPECT_EQ(multi->pvcs[0].dlci, 102);
    ASSERT_EQ(multi->pvcs[0].maps.size(), 1u);
    EXPECT_TRUE(multi->pvcs[0].maps[0].broadcast);
    EXPECT_EQ(multi->pvcs[1].dlci, 103);
    // The class comes from the line indented under "interface-dlci 103" and belongs to that PVC
    // alone. It is kept as a name, although no map class C2 is defined in this file.
    EXPECT_EQ(multi->pvcs[1].map_class, "C2");
    EXPECT_FALSE(multi->pvcs[1].maps[0].broadcast);
    const Interface *p2p = cfg.interface_by_name("Serial0/0.2");
    ASSERT_NE(p2p, nullptr);
    EXPECT_EQ(p2p->scope, 1);
    ASSERT_EQ(p2p->pvcs.size(), 1u);
    // The PVC itself is kept, as the count above shows; only the word after its number is
    // reported.
    EXPECT_TRUE(has_issue(cfg, "line 14: frame-relay interface-dlci 104: words not read: ietf")) << joined(issue_texts(cfg));
}

// What follows the configuration's "end": comments are comments (an IOS-XR admin part after its
// marker is read as configuration), and the first other line ends the reading. An IPv6 route
// "::/0" is never a firewall's ": comment".
TEST(IosStatements, LinesAfterTheEndAndColonLines) {
    // Line numbers carry the test: 3 and 4 are comments after the first "end", 5 is the VLAN of
    // the admin part, 6 the second "end", 7 a comment and 8 plain text.
    const DeviceConfig cfg = parse_ios("hostname xr1\n"
                                       "end\n"
                                       "!\n"
                                       "############ MultiConfigPart admin configuration\n"
                                       "vlan 33\n"
                                       "end\n"
                                       "!\n"
                                       "trailing text of a session\n");
    // A comment after the end is still looked at and found to carry nothing, which is a different
    // state from a line that was never reached.
    EXPECT_EQ(cfg.ledger.state(3), LineState::nothing);
    EXPECT_EQ(cfg.ledger.state(4), LineState::nothing);
    // The VLAN stands after the first "end", so its presence shows that the marker line made the
    // parser go on reading.
    ASSERT_EQ(cfg.vlans.size(), 1u);
    EXPECT_EQ(cfg.vlans[0].id, 33);
    EXPECT_EQ(cfg.ledger.state(7), LineState::nothing);
    // The first line after the second "end" that is no comment stops the reading, so it is left as
    // unseen and raises no state of its own.
    EXPECT_EQ(cfg.ledger.state(8), LineState::unseen);

    const DeviceConfig xr = parse_ios("hostname xr2\nrouter static\n address-family ipv6 unicast\n  ::/0 2001:db8::1\n");
    // Had the leading colon been taken for a firewall comment, the line would count as carrying
    // nothing and the lost route would go unnoticed.
    EXPECT_EQ(xr.ledger.state(4), LineState::reported);
}

} // namespace

/* A line's message text between delimiters spans lines: the statement is kept for the
 * management reader and its text carries nothing, so the settings after it stay the line's. */
TEST(IosStatements, LineMessageTextBetweenDelimiters) {
    const std::string text = "hostname r1\nline vty 0 4\n vacant-message ^C\n   Go away\n^C\n exec-timeout 5 0\n";
    const DeviceConfig cfg = parse_ios(text);
    const std::string states = test_support::line_states(text, cfg.ledger);
    EXPECT_EQ(states.substr(3, 2), "nn") << states; /* the text and its closing delimiter */
    EXPECT_NE(states[5], '-') << states;            /* exec-timeout: kept for the management reader */
}
