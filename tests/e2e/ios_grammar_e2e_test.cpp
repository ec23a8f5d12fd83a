/* Grammar tables of the IOS-family lists: the access-list entries of IOS and IOS-XE, NX-OS and
 * IOS-XR, and the "match" and "set" statements of IOS route maps. A row per keyword of the
 * vendor's grammar gives its fate: held (the saved entry takes exactly the packets or routes the
 * device's does), deciding nothing (a log tag, a counter: the entry is read and the unread part
 * reported), or left out (the entry is not saved, and the report says so). Each row becomes a
 * list of its own between its entry and a last entry of the other action, generated into a few
 * files and imported once; the saved list's verdict on the row's packets or routes
 * (support/packet_verdicts.h, support/route_verdicts.h) is checked against the device's, and
 * the messages on the row's lines against its fate. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/packet_verdicts.h"
#include "support/route_verdicts.h"

using nlohmann::json;

namespace {

namespace pv = packet_verdicts;
namespace rv = route_verdicts;

/* The second report of a deny left out. */
constexpr const char *kDenyLeftOut = "left out: traffic this entry denied now meets the next entries";

// The fate decides which checks a row gets in the tests below. For a route-map row any fate but
// held means the statement itself is absent from the saved map: a match row then loses its whole
// clause, while a set row keeps its clause and loses only the action.
enum class Fate {
    held,     /* saved, taking what the device's entry takes; no report */
    nothing,  /* saved; a part that decides nothing (a log tag) is reported */
    left_out, /* not saved; reported (a left-out deny twice) */
};

/* ---- packets ---- */

pv::Packet packet(int proto, int dport = -1) {
    pv::Packet p;
    p.proto = proto;
    p.src = pv::ip("10.1.1.1");
    p.dst = pv::ip("10.2.2.2");
    // The default of -1 leaves both ports at the defaults of Packet, for protocols that have none
    // such as 47 or 89. Port 0 is a real port here, which the "range 0 100" row needs, so the test
    // is >= 0 and not a plain truth test.
    if (dport >= 0) {
        p.sport = 40000;
        p.dport = dport;
    }
    return p;
}
// 6 is the IP protocol number of TCP and 17 that of UDP, so that a "tcp" row can use a UDP packet
// to the same port as a probe it must not take.
pv::Packet tcp(int dport) { return packet(6, dport); }
pv::Packet udp(int dport) { return packet(17, dport); }
pv::Packet from(const char *src, pv::Packet p) {
    p.src = pv::ip(src);
    return p;
}
pv::Packet to(const char *dst, pv::Packet p) {
    p.dst = pv::ip(dst);
    return p;
}
// Replaces the source port 40000 that packet() gives. It has to wrap the packet builder, as in
// sport(20, tcp(80)), since packet() writes the source port itself.
pv::Packet sport(int port, pv::Packet p) {
    p.sport = port;
    return p;
}
// All three flags are set in one call, so a probe states each of them: flags(false, false, true,
// p) is a packet with RST alone, which "established" takes just as it takes one with ACK alone.
pv::Packet flags(bool syn, bool ack, bool rst, pv::Packet p) {
    p.syn = syn;
    p.ack = ack;
    p.rst = rst;
    return p;
}
/* The packet's type-of-service byte: DSCP its six high bits, precedence its three high bits. */
pv::Packet tos_byte(int byte, pv::Packet p) {
    // The two low bits of the byte are dropped. DSCP af11 is written 10 << 2 = 40 and gives 10;
    // precedence 5 is written 5 << 5 = 160 and gives 40, whose three high bits are 5 again; the
    // "max-reliability" row's 2 << 1 = 4 gives 1.
    p.dscp = byte >> 2;
    return p;
}
/* A fragment after the first. */
pv::Packet fragment(pv::Packet p) {
    // Any offset other than zero marks a later fragment. The ports the inner builder set stay in
    // the packet, so fragment(udp(53)) and udp(53) differ in the offset alone and a "fragments"
    // row is judged on that alone.
    p.fragment_offset = 1;
    return p;
}
pv::Packet option(const char *name, pv::Packet p) {
    p.ip_option = name;
    return p;
}
pv::Packet icmp(int type, int code) {
    // Protocol 1 is ICMP. No port is passed, so the type and code are the only things besides the
    // addresses that a row can decide on.
    pv::Packet p = packet(1);
    p.icmp_type = type;
    p.icmp_code = code;
    return p;
}
pv::Packet igmp(int type) {
    pv::Packet p = packet(2);
    p.igmp_type = type;
    return p;
}

/* ---- access-list rows ---- */

/* A packet, and whether the device's entry of the row takes it. */
using Probe = std::pair<pv::Packet, bool>;

// One row becomes one list: the lines of "before", a header, the entry, and the last entry. The
// trailing fields have defaults, so a held row can stop after its probes. The action of the entry
// and of the last one must differ, or a hit and a miss would give the same verdict and the probes
// would prove nothing.
struct AclRow {
    const char *os;   /* "ios" (IOS and IOS-XE), "nx", "xr" */
    const char *line; /* the entry; one that starts with neither "permit" nor another entry keyword denies */
    Fate fate;
    // The flag is the answer of the device's entry, not the verdict: the test turns a hit into the
    // entry's action and a miss into that of the last entry. For a left-out row the expected
    // verdict is the last entry's whichever way the flag stands.
    std::vector<Probe> probes;
    // Needed on rows that are not held. Since the check is a substring search, an empty text there
    // would be satisfied by whatever message the line has.
    const char *report = ""; /* what the report of the entry's line holds */
    const char *before = ""; /* lines before the list: the object groups it names */
    // A row that writes "permit" itself has to give a deny here. The "reflect MIRROR" row does:
    // its list permits TCP 22 and "deny ip any any" catches TCP 23.
    const char *last = "";   /* the list's last entry; "" a permit of every packet */
};

// The position in the table is the row's identity: row i is saved as list G<i> and its place is
// recorded at index i. As an example, "tcp any any eq 22" is written as a deny before "permit ip
// any any", so tcp(22) must be denied and tcp(23) permitted. An "os" outside the three that
// generate() loops over would get no list at all.
const AclRow kAclRows[] = {
    /* IOS and IOS-XE: protocols */
    {"ios", "ip any any", Fate::held, {{tcp(80), true}, {udp(53), true}}},
    {"ios", "tcp any any", Fate::held, {{tcp(80), true}, {udp(80), false}}},
    {"ios", "udp any any", Fate::held, {{udp(53), true}, {tcp(53), false}}},
    {"ios", "icmp any any", Fate::held, {{icmp(8, 0), true}, {tcp(80), false}}},
    {"ios", "gre any any", Fate::held, {{packet(47), true}, {tcp(80), false}}},
    {"ios", "ospf any any", Fate::held, {{packet(89), true}, {packet(88), false}}},
    {"ios", "eigrp any any", Fate::held, {{packet(88), true}, {packet(89), false}}},
    {"ios", "pim any any", Fate::held, {{packet(103), true}, {udp(53), false}}},
    {"ios", "esp any any", Fate::held, {{packet(50), true}, {packet(51), false}}},
    {"ios", "ahp any any", Fate::held, {{packet(51), true}, {packet(50), false}}},
    {"ios", "112 any any", Fate::held, {{packet(112), true}, {udp(53), false}}},
    /* addresses */
    {"ios", "ip host 10.1.1.1 any", Fate::held, {{tcp(80), true}, {from("10.1.1.2", tcp(80)), false}}},
    {"ios",
     "ip 10.1.0.0 0.0.255.255 10.2.0.0 0.0.255.255",
     Fate::held,
     {{tcp(80), true}, {from("10.3.0.1", tcp(80)), false}, {to("10.3.0.1", tcp(80)), false}}},
    {"ios", "ip 10.0.0.0 0.255.0.255 any", Fate::held, {{from("10.7.0.9", tcp(80)), true}, {from("10.7.1.9", tcp(80)), false}}},
    /* port operators, one port or several, named ports, on either side */
    {"ios", "tcp any any eq 22", Fate::held, {{tcp(22), true}, {tcp(23), false}}},
    {"ios", "tcp any any eq 22 80", Fate::held, {{tcp(22), true}, {tcp(80), true}, {tcp(443), false}}},
    {"ios",
     "tcp any eq 20 21 any eq 80 443",
     Fate::held,
     {{sport(20, tcp(80)), true}, {sport(21, tcp(443)), true}, {sport(22, tcp(80)), false}, {sport(20, tcp(8080)), false}}},
    {"ios", "tcp any any neq 22", Fate::held, {{tcp(23), true}, {tcp(22), false}}},
    {"ios", "tcp any any neq 22 23", Fate::held, {{tcp(24), true}, {tcp(22), false}, {tcp(23), false}}},
    {"ios",
     "udp any neq 53 123 any eq 53 123",
     Fate::held,
     {{sport(500, udp(53)), true}, {sport(500, udp(123)), true}, {sport(53, udp(53)), false}, {sport(500, udp(54)), false}}},
    {"ios", "tcp any any gt 1023", Fate::held, {{tcp(1024), true}, {tcp(1023), false}}},
    {"ios", "tcp any any lt 1024", Fate::held, {{tcp(1023), true}, {tcp(1024), false}}},
    {"ios", "tcp any any range 100 200", Fate::held, {{tcp(100), true}, {tcp(200), true}, {tcp(99), false}, {tcp(201), false}}},
    {"ios", "tcp any any range 0 100", Fate::held, {{tcp(0), true}, {tcp(50), true}, {tcp(100), true}, {tcp(101), false}}},
    {"ios",
     "tcp any range 1000 2000 any",
     Fate::held,
     {{sport(1000, tcp(80)), true}, {sport(2000, tcp(80)), true}, {sport(999, tcp(80)), false}, {sport(2001, tcp(80)), false}}},
    {"ios", "tcp any any eq www", Fate::held, {{tcp(80), true}, {tcp(8080), false}}},
    {"ios", "udp any any eq domain", Fate::held, {{udp(53), true}, {udp(54), false}}},
    {"ios", "tcp any eq bgp any", Fate::held, {{sport(179, tcp(40000)), true}, {tcp(179), false}}},
    /* the protocol and port names of switches' control-plane lists (VRRP, BFD, MLAG) */
    {"ios", "vrrp any any", Fate::held, {{packet(112), true}, {tcp(80), false}}},
    {"ios", "udp any any eq bfd", Fate::held, {{udp(3784), true}, {udp(3785), false}}},
    {"ios", "udp any any eq bfd-echo multihop-bfd", Fate::held, {{udp(3785), true}, {udp(4784), true}, {udp(3784), false}}},
    {"ios", "tcp any any eq mlag", Fate::held, {{tcp(4432), true}, {tcp(4433), false}}},
    /* TCP flags: SYN and ACK have their places, the others and a choice of flags none */
    {"ios",
     "tcp any any established",
     Fate::held,
     {{flags(false, true, false, tcp(80)), true},
      {flags(false, false, true, tcp(80)), true},
      {flags(true, false, false, tcp(80)), false}}},
    {"ios",
     "tcp any any syn",
     Fate::held,
     {{flags(true, false, false, tcp(80)), true}, {flags(false, true, false, tcp(80)), false}}},
    {"ios",
     "tcp any any ack",
     Fate::held,
     {{flags(false, true, false, tcp(80)), true}, {flags(true, false, false, tcp(80)), false}}},
    {"ios",
     "tcp any any match-all +syn -ack",
     Fate::held,
     {{flags(true, false, false, tcp(80)), true}, {flags(true, true, false, tcp(80)), false}}},
    {"ios", "tcp any any rst", Fate::left_out, {{flags(false, true, true, tcp(80)), true}}, "(rst)"},
    {"ios", "tcp any any fin", Fate::left_out, {{tcp(80), false}}, "(fin)"},
    {"ios",
     "tcp any any match-any +syn +ack",
     Fate::left_out,
     {{flags(true, false, false, tcp(80)), true}},
     "(match-any +syn +ack)"},
    /* ICMP and IGMP types */
    {"ios", "icmp any any echo", Fate::held, {{icmp(8, 0), true}, {icmp(0, 0), false}}},
    {"ios", "icmp any any 3 4", Fate::held, {{icmp(3, 4), true}, {icmp(3, 1), false}}},
    {"ios", "icmp any any host-unreachable", Fate::held, {{icmp(3, 1), true}, {icmp(3, 0), false}}},
    {"ios", "icmp any any unreachable", Fate::held, {{icmp(3, 0), true}, {icmp(3, 13), true}, {icmp(11, 0), false}}},
    {"ios", "igmp any any host-query", Fate::held, {{igmp(17), true}, {igmp(18), false}}},
    /* IP header fields */
    {"ios", "ip any any dscp af11", Fate::held, {{tos_byte(10 << 2, tcp(80)), true}, {tcp(80), false}}},
    {"ios", "ip any any dscp 46", Fate::held, {{tos_byte(46 << 2, udp(5060)), true}, {tos_byte(10 << 2, udp(5060)), false}}},
    {"ios", "ip any any precedence critical", Fate::held, {{tos_byte(5 << 5, tcp(80)), true}, {tcp(80), false}}},
    {"ios", "ip any any precedence 3", Fate::held, {{tos_byte(3 << 5, tcp(80)), true}, {tos_byte(5 << 5, tcp(80)), false}}},
    {"ios", "ip any any tos max-reliability", Fate::held, {{tos_byte(2 << 1, tcp(80)), true}, {tcp(80), false}}},
    {"ios", "ip any any fragments", Fate::held, {{fragment(udp(53)), true}, {udp(53), false}}},
    {"ios", "ip any any option record-route", Fate::held, {{option("record-route", tcp(80)), true}, {tcp(80), false}}},
    {"ios",
     "tcp any any eq 22 dscp af11 log",
     Fate::held,
     {{tos_byte(10 << 2, tcp(22)), true}, {tcp(22), false}, {tos_byte(10 << 2, tcp(23)), false}}},
    {"ios", "ip any any time-range NIGHT", Fate::left_out, {{tcp(80), true}}, "(time-range NIGHT)"},
    {"ios", "ip any any ttl eq 1", Fate::left_out, {{tcp(80), false}}, "(ttl eq 1)"},
    /* what decides nothing: logging, a log tag, a reflexive list's name */
    {"ios", "ip any any log", Fate::held, {{tcp(80), true}}},
    {"ios", "ip any any log-input", Fate::held, {{udp(53), true}}},
    {"ios",
     "tcp any any eq 22 log TAG1",
     Fate::nothing,
     {{tcp(22), true}, {tcp(23), false}},
     "log tag has no place in the model"},
    {"ios",
     "permit tcp any any eq 22 reflect MIRROR",
     Fate::nothing,
     {{tcp(22), true}, {tcp(23), false}},
     "reflexive access list has no place in the model",
     "",
     "deny ip any any"},
    /* entries the device makes or enables as it runs: the packets meet the next entries */
    {"ios",
     "evaluate REFL",
     Fate::left_out,
     {{tcp(80), false}},
     "reflexive list makes as traffic passes; left out (evaluate REFL)"},
    {"ios",
     "dynamic DYN timeout 10 deny tcp any any eq 23",
     Fate::left_out,
     {{tcp(23), false}},
     "a lock-and-key entry, which holds once a user authenticates; left out (dynamic DYN)"},
    /* IOS-XE object groups */
    {"ios",
     "ip object-group OGN1 any",
     Fate::held,
     {{tcp(80), true}, {from("10.5.3.3", udp(53)), true}, {from("10.6.0.1", tcp(80)), false}},
     "",
     "object-group network OGN1\n host 10.1.1.1\n 10.5.0.0 255.255.0.0\n!\n"},
    {"ios",
     "object-group OGS1 any any",
     Fate::held,
     {{tcp(22), true}, {udp(53), true}, {tcp(53), false}, {udp(22), false}},
     "",
     "object-group service OGS1\n tcp eq 22\n udp eq 53\n!\n"},
    /* NX-OS */
    {"nx", "tcp 10.1.0.0/16 any eq 443", Fate::held, {{tcp(443), true}, {from("10.3.0.1", tcp(443)), false}, {tcp(80), false}}},
    {"nx", "ip any 10.2.2.0/24", Fate::held, {{udp(53), true}, {to("10.2.3.1", udp(53)), false}}},
    {"nx",
     "tcp any any range 1000 2000",
     Fate::held,
     {{tcp(1000), true}, {tcp(2000), true}, {tcp(2001), false}, {tcp(999), false}}},
    {"nx",
     "udp any range 1000 2000 any",
     Fate::held,
     {{sport(1000, udp(53)), true}, {sport(2000, udp(53)), true}, {sport(999, udp(53)), false}, {sport(2001, udp(53)), false}}},
    {"nx", "tcp any any", Fate::held, {{tcp(1), true}, {tcp(65535), true}, {udp(53), false}}},
    {"nx", "ip any any dscp af21", Fate::held, {{tos_byte(18 << 2, tcp(80)), true}, {tcp(80), false}}},
    {"nx", "ip any any precedence 5", Fate::held, {{tos_byte(5 << 5, tcp(80)), true}, {tcp(80), false}}},
    {"nx", "ip any any fragments", Fate::held, {{fragment(udp(53)), true}, {udp(53), false}}},
    {"nx", "icmp any any echo-reply", Fate::held, {{icmp(0, 0), true}, {icmp(8, 0), false}}},
    {"nx",
     "ip addrgroup AG1 any",
     Fate::held,
     {{tcp(80), true}, {from("10.9.0.1", tcp(80)), false}},
     "",
     "object-group ip address AG1\n  10 10.1.0.0/16\n"},
    {"nx",
     "tcp any any portgroup PG1",
     Fate::held,
     {{tcp(22), true}, {tcp(150), true}, {tcp(80), false}},
     "",
     "object-group ip port PG1\n  10 eq 22\n  20 range 100 200\n"},
    {"nx", "udp any any eq 53 log", Fate::held, {{udp(53), true}, {udp(54), false}}},
    {"nx", "ip any any packet-length gt 100", Fate::left_out, {{tcp(80), true}}, "(packet-length gt 100)"},
    {"nx", "ip any any ttl 5", Fate::left_out, {{tcp(80), false}}, "(ttl 5)"},
    /* IOS-XR */
    {"xr", "tcp any any eq 22", Fate::held, {{tcp(22), true}, {tcp(23), false}}},
    {"xr", "tcp any any", Fate::held, {{tcp(1), true}, {tcp(65535), true}, {udp(53), false}}},
    {"xr",
     "tcp any any range 1000 2000",
     Fate::held,
     {{tcp(1000), true}, {tcp(2000), true}, {tcp(999), false}, {tcp(2001), false}}},
    {"xr",
     "udp any range 1000 2000 any",
     Fate::held,
     {{sport(1000, udp(53)), true}, {sport(2000, udp(53)), true}, {sport(999, udp(53)), false}, {sport(2001, udp(53)), false}}},
    {"xr", "ipv4 10.1.0.0/16 any", Fate::held, {{udp(53), true}, {from("10.3.0.1", udp(53)), false}}},
    {"xr", "ipv4 10.1.0.0 0.0.255.255 any", Fate::held, {{udp(53), true}, {from("10.3.0.1", udp(53)), false}}},
    {"xr", "ipv4 any any fragments", Fate::held, {{fragment(udp(53)), true}, {udp(53), false}}},
    {"xr", "ipv4 any any precedence critical", Fate::held, {{tos_byte(5 << 5, tcp(80)), true}, {tcp(80), false}}},
    {"xr", "ipv4 any any dscp ef", Fate::held, {{tos_byte(46 << 2, tcp(80)), true}, {tcp(80), false}}},
    {"xr", "icmp any any echo", Fate::held, {{icmp(8, 0), true}, {icmp(0, 0), false}}},
    {"xr",
     "tcp any any match-all +syn -ack",
     Fate::held,
     {{flags(true, false, false, tcp(80)), true}, {flags(true, true, false, tcp(80)), false}}},
    {"xr",
     "ipv4 net-group NG1 any",
     Fate::held,
     {{tcp(80), true}, {from("10.3.0.1", tcp(80)), false}},
     "",
     "object-group network ipv4 NG1\n 10.1.0.0/16\n!\n"},
    {"xr",
     "tcp any any port-group PGX",
     Fate::held,
     {{tcp(22), true}, {tcp(23), false}},
     "",
     "object-group port PGX\n eq 22\n!\n"},
    /* what decides nothing: logging, a counter, the ICMP message sent for a denied packet, a capture */
    {"xr", "ipv4 any any log", Fate::held, {{tcp(80), true}}},
    {"xr", "tcp any any eq 22 log-input", Fate::held, {{tcp(22), true}, {tcp(23), false}}},
    {"xr",
     "ipv4 any any icmp-off",
     Fate::nothing,
     {{tcp(80), true}, {udp(53), true}},
     "the ICMP message for a denied packet has no place in the model (icmp-off)"},
    {"xr",
     "udp any any eq 53 icmp-on",
     Fate::nothing,
     {{udp(53), true}, {udp(54), false}},
     "the ICMP message for a denied packet has no place in the model (icmp-on)"},
    {"xr",
     "tcp any any eq 22 capture",
     Fate::nothing,
     {{tcp(22), true}, {tcp(23), false}},
     "packet capture has no place in the model"},
    {"xr",
     "udp any any eq 53 counter C1",
     Fate::nothing,
     {{udp(53), true}, {udp(54), false}},
     "counter has no place in the model"},
    {"xr",
     "permit ipv4 any any nexthop1 ipv4 10.0.0.1",
     Fate::nothing,
     {{tcp(80), true}},
     "forwarding to a next hop has no place in the model",
     "",
     "deny ipv4 any any"},
    {"xr", "ipv4 any any ttl eq 1", Fate::left_out, {{tcp(80), false}}, "(ttl eq 1)"},
    {"xr", "ipv4 any any packet-length gt 100", Fate::left_out, {{tcp(80), true}}, "(packet-length gt 100)"},
    {"xr", "ipv4 any any fragment-type is-fragment", Fate::left_out, {{fragment(tcp(80)), true}}, "(fragment-type is-fragment)"},
};

/* ---- route-map rows ---- */

rv::Route route(const char *prefix) {
    // Attributes other than the prefix keep the defaults of Route; a row that matches on one of
    // them sets it through with().
    rv::Route r;
    r.prefix = prefix;
    return r;
}
// Takes the route by value, so that a table row can derive a probe from kIn10 inside an
// initializer without changing kIn10. The callable gets the copy by reference and sets the one or
// two attributes that the row is about.
template <typename F>
rv::Route with(rv::Route r, F f) {
    f(r);
    return r;
}

using RouteProbe = std::pair<rv::Route, bool>;

// A match row is judged by its probes, a set row by "set" and "value"; the two kinds are told
// apart by the first word of the statement, both when the files are generated and when the result
// is checked.
struct MapRow {
    const char *statement; /* "match ..." (in a deny clause before a permit-all one) or "set ..." */
    Fate fate;
    // Left empty in set rows: the test judges their clause with two fixed routes of its own, one
    // inside P10 and one outside.
    std::vector<RouteProbe> probes; /* match rows: the route and whether the device's match takes it */
    const char *report = "";        /* what the report of the statement's line holds */
    // The name is looked up among the saved actions of the clause, so a held set row must give it.
    const char *set = "";           /* a set held: its "Set Attribute" */
    // Left empty, the value is not compared at all: the "set metric -10" row checks only that a
    // Metric action was saved, the "set metric +10" row also that its value is "10".
    const char *value = "";         /* and its "Set Value", when given */
};

const rv::Route kIn10 = route("10.1.0.0/16");

const MapRow kMapRows[] = {
    /* matches */
    {"match ip address prefix-list P10",
     Fate::held,
     {{kIn10, true}, {route("20.0.0.0/8"), false}, {route("10.1.1.0/25"), false}}},
    {"match ip address prefix-list P10 P20",
     Fate::held,
     {{kIn10, true}, {route("20.0.0.0/8"), true}, {route("30.0.0.0/8"), false}}},
    {"match ip address 10", Fate::held, {{route("10.1.2.0/24"), true}, {route("10.2.0.0/16"), false}}},
    {"match ip next-hop prefix-list NH",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.next_hop = "192.0.2.1"; }), true},
      {with(kIn10, [](rv::Route &r) { r.next_hop = "198.51.100.1"; }), false}}},
    {"match ip next-hop 11",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.next_hop = "192.0.2.9"; }), true},
      {with(kIn10, [](rv::Route &r) { r.next_hop = "198.51.100.1"; }), false}}},
    {"match ip route-source 10", Fate::left_out, {{kIn10, false}}, "the route source has no place in the model"},
    {"match ip route-source prefix-list NH", Fate::left_out, {{kIn10, false}}, "the route source has no place in the model"},
    {"match metric 20",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.metric = 20; }), true}, {with(kIn10, [](rv::Route &r) { r.metric = 21; }), false}}},
    {"match metric 20 +- 5", Fate::left_out, {{kIn10, false}}, "the model has no place for a metric deviation"},
    {"match metric external 20", Fate::left_out, {{kIn10, false}}, "the model has no place for an external metric match"},
    {"match tag 5 6",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.tag = 6; }), true}, {with(kIn10, [](rv::Route &r) { r.tag = 7; }), false}}},
    {"match interface GigabitEthernet0/1",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.interface = "GigabitEthernet0/1"; }), true},
      {with(kIn10, [](rv::Route &r) { r.interface = "GigabitEthernet0/2"; }), false}}},
    {"match as-path 5", Fate::held, {{with(kIn10, [](rv::Route &r) { r.lists = {"5"}; }), true}, {kIn10, false}}},
    {"match community 7 CX",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.lists = {"7"}; }), true},
      {with(kIn10, [](rv::Route &r) { r.lists = {"CX"}; }), true},
      {with(kIn10, [](rv::Route &r) { r.lists = {"5"}; }), false}}},
    {"match community 7 exact-match", Fate::left_out, {{kIn10, false}}, "exact-match has no place in the model"},
    {"match route-type internal",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.type = "Internal"; }), true},
      {with(kIn10, [](rv::Route &r) { r.type = "External Type 2"; }), false}}},
    {"match route-type external type-2",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.type = "External Type 2"; }), true},
      {with(kIn10, [](rv::Route &r) { r.type = "External Type 1"; }), false}}},
    {"match route-type local internal",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.type = "Local"; }), true},
      {with(kIn10, [](rv::Route &r) { r.type = "Internal"; }), true},
      {with(kIn10, [](rv::Route &r) { r.type = "External Type 1"; }), false}}},
    {"match route-type level-1",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.level = 1; }), true}, {with(kIn10, [](rv::Route &r) { r.level = 2; }), false}}},
    {"match route-type nssa-external", Fate::left_out, {{kIn10, false}}, "route type has no place in the model"},
    {"match length 64 1500",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.length = 64; }), true},
      {with(kIn10, [](rv::Route &r) { r.length = 1500; }), true},
      {with(kIn10, [](rv::Route &r) { r.length = 63; }), false},
      {with(kIn10, [](rv::Route &r) { r.length = 1501; }), false}}},
    {"match source-protocol static",
     Fate::held,
     {{with(kIn10, [](rv::Route &r) { r.protocol = "static"; }), true},
      {with(kIn10, [](rv::Route &r) { r.protocol = "ospf"; }), false}}},
    {"match local-preference 200", Fate::left_out, {{kIn10, false}}, "the model has no place for this match"},
    {"match extcommunity 100", Fate::left_out, {{kIn10, false}}, "an extended-community match has no place in the model"},
    {"match ipv6 address prefix-list V6", Fate::left_out, {{kIn10, false}}, "the model has no place for this match"},
    {"match track 5", Fate::left_out, {{kIn10, false}}, "the model has no place for this match"},
    {"match mpls-label", Fate::left_out, {{kIn10, false}}, "the model has no place for this match"},
    {"match rpki valid", Fate::left_out, {{kIn10, false}}, "the model has no place for this match"},
    {"match policy-list PL1", Fate::left_out, {{kIn10, false}}, "the model has no place for this match"},
    /* sets (in a permit clause of P10's routes): an action held, or reported and not read */
    {"set metric 100", Fate::held, {}, "", "Metric"},
    {"set metric +10", Fate::held, {}, "", "Metric", "10"},
    {"set metric -10", Fate::held, {}, "", "Metric"},
    {"set metric 10000 100 255 1 1500", Fate::held, {}, "", "Metric", "10000, 100, 255, 1, 1500"},
    {"set local-preference 200", Fate::held, {}, "", "Local Preference"},
    {"set weight 100", Fate::held, {}, "", "Weight"},
    {"set tag 77", Fate::held, {}, "", "Route Tag"},
    {"set as-path prepend 65001 65001", Fate::held, {}, "", "AS Path", "65001 65001"},
    {"set as-path prepend last-as 3", Fate::nothing, {}, "the model has no place for prepending the neighbour's AS"},
    {"set as-path tag", Fate::nothing, {}, "the model has no place for this AS-path change"},
    {"set community 65000:1 additive", Fate::held, {}, "", "Community"},
    {"set community no-export", Fate::held, {}, "", "Community"},
    {"set comm-list 7 delete", Fate::held, {}, "", "Community"},
    {"set extcommunity rt 65000:1", Fate::held, {}, "", "Extcommunity", "65000:1"},
    {"set extcommunity soo 65000:1", Fate::nothing, {}, "the model has no place for this extended-community kind"},
    {"set origin igp", Fate::held, {}, "", "Origin"},
    {"set origin egp 65001", Fate::held, {}, "", "Origin"},
    {"set metric-type type-1", Fate::held, {}, "", "Metric Type"},
    {"set ip next-hop 10.0.0.1", Fate::held, {}, "", "Next Hop", "10.0.0.1"},
    {"set ip default next-hop 10.0.0.2", Fate::held, {}, "", "Default Next Hop"},
    {"set interface Null0", Fate::held, {}, "", "Interface Name"},
    {"set dampening 15 750 2000 60", Fate::held, {}, "", "Damping"},
    {"set ip precedence 5", Fate::nothing, {}, "the model has no place for this action"},
    {"set automatic-tag", Fate::nothing, {}, "the model has no place for this action"},
    {"set level level-2", Fate::nothing, {}, "the model has no place for this action"},
};

/* ---- the generated files ---- */

/* Rows per file: the reports of a file are counted beyond 32 different ones. */
constexpr std::size_t kRowsPerFile = 12;

/* Where a row ended up: its device, list and the lines of its statement and of its list. */
struct Placed {
    // "file" is the relative path the file is imported under. It must be spelled exactly as the
    // import's messages print it, because messages_at() uses it as half of its key.
    std::string host, file, list;
    // Line numbers count from 1, as in the messages. 0 means the row was not placed.
    int32_t line = 0, header = 0;
};

// "acl" and "maps" run parallel to kAclRows and kMapRows, index for index; "files" holds a
// relative path and the text for each file.
struct Generated {
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<Placed> acl, maps;
};

/* One file's text, with its line count kept. */
struct FileText {
    // The text grows only through add(); anything appended to it directly would leave "lines"
    // behind, and every line recorded afterwards would point too high in the file.
    std::string text;
    int32_t lines = 0;
    int32_t add(const std::string &block) {
        const int32_t first = lines + 1;
        text += block;
        for (char c : block) lines += c == '\n';
        return first;
    }
};

// Searching backwards from position 0 can only match at position 0, so this tests the prefix
// without scanning the rest of the text.
bool starts_with(const std::string &text, const char *word) { return text.rfind(word, 0) == 0; }

/* The entry as the list holds it: a bare condition denies. */
std::string entry_of(const AclRow &row) {
    const std::string line = row.line;
    // The keywords carry their trailing space so that only a whole word counts. "tcp any any eq
    // 22" becomes "deny tcp any any eq 22", while "evaluate REFL" and "permit tcp ..." are
    // returned as they are. The tests call this again to learn the action, so file and expectation
    // cannot drift apart.
    for (const char *kw : {"permit ", "deny ", "evaluate ", "dynamic "})
        if (starts_with(line, kw)) return line;
    return "deny " + line;
}

std::string last_of(const AclRow &row) {
    // An explicit last entry is used as written and must therefore be in the syntax of the row's
    // system. In the default, IOS and NX-OS share the "ip" form and only IOS-XR says "ipv4".
    if (*row.last != '\0') return row.last;
    return std::string(row.os) == "xr" ? "permit ipv4 any any" : "permit ip any any";
}

const char *kMapPreamble = "ip prefix-list P10 seq 5 permit 10.0.0.0/8 le 24\n"
                           "ip prefix-list P20 seq 5 permit 20.0.0.0/8\n"
                           "ip prefix-list NH seq 5 permit 192.0.2.0/24 le 32\n"
                           "access-list 10 permit 10.1.0.0 0.0.255.255\n"
                           "access-list 11 permit 192.0.2.0 0.0.0.255\n"
                           "ip as-path access-list 5 permit ^65001_\n"
                           "ip community-list 7 permit 65000:7\n"
                           "ip community-list expanded CX permit 65000:1[0-9]\n"
                           "!\n";

Generated generate() {
    Generated g;
    // Sized before the loops, because rows are visited system by system but recorded at their
    // table index; the reference p into the vector also stays valid while its row is written.
    g.acl.resize(std::size(kAclRows));
    for (const char *os : {"ios", "nx", "xr"}) {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < std::size(kAclRows); ++i)
            if (std::string(kAclRows[i].os) == os) rows.push_back(i);
        // Cuts the rows of one system into files of kRowsPerFile. With 12 per file, rows 0 to 11
        // of "ios" go to ga-ios-1 and rows 12 to 23 to ga-ios-2. The numbering is of the rows of
        // that system, not of the whole table.
        for (std::size_t from = 0; from < rows.size(); from += kRowsPerFile) {
            const std::string host = std::string("ga-") + os + "-" + std::to_string(from / kRowsPerFile + 1);
            FileText f;
            f.add("hostname " + host + "\n" + (std::string(os) == "nx" ? "feature ospf\n" : "") + "!\n");
            for (std::size_t k = from; k < rows.size() && k < from + kRowsPerFile; ++k) {
                const std::size_t i = rows[k];
                const AclRow &row = kAclRows[i];
                Placed &p = g.acl[i];
                p.host = host;
                p.file = "cisco/" + host + ".cfg";
                p.list = "G" + std::to_string(i);
                // The object groups go in ahead of the header, so the line numbers recorded next
                // already count them. Most rows have none and add no lines.
                f.add(row.before);
                if (std::string(os) == "ios") {
                    // Header and entry are added as separate blocks so that each one's line is
                    // known. IOS entries are written without sequence numbers; the NX-OS and
                    // IOS-XR branches below number the two entries 10 and 20, which fixes their
                    // order.
                    p.header = f.add("ip access-list extended " + p.list + "\n");
                    p.line = f.add(" " + entry_of(row) + "\n");
                    f.add(" " + last_of(row) + "\n!\n");
                } else if (std::string(os) == "nx") {
                    p.header = f.add("ip access-list " + p.list + "\n");
                    p.line = f.add("  10 " + entry_of(row) + "\n");
                    f.add("  20 " + last_of(row) + "\n");
                } else {
                    p.header = f.add("ipv4 access-list " + p.list + "\n");
                    p.line = f.add(" 10 " + entry_of(row) + "\n");
                    f.add(" 20 " + last_of(row) + "\n!\n");
                }
            }
            /* an interface for the files to be the routers they are */
            if (std::string(os) == "xr")
                f.add("interface GigabitEthernet0/0/0/0\n ipv4 address 10.2.0.1 255.255.255.0\n!\nend\n");
            else if (std::string(os) == "nx") f.add("interface Ethernet1/1\n  no switchport\n  ip address 10.3.0.1/24\n");
            else f.add("interface GigabitEthernet0/0\n ip address 10.1.0.1 255.255.255.0\n!\nend\n");
            // The same path as in Placed::file of the rows written above; the two must be changed
            // together.
            g.files.emplace_back("cisco/" + host + ".cfg", f.text);
        }
    }
    g.files.emplace_back("cisco/ga-nx-stats.cfg", "hostname ga-nx-stats\n"
                                                  "feature ospf\n"
                                                  "ip access-list STATS\n"
                                                  "  statistics per-entry\n"
                                                  "  10 permit ip any any\n"
                                                  "interface Ethernet1/1\n"
                                                  "  no switchport\n"
                                                  "  ip address 10.3.0.1/24\n");
    g.maps.resize(std::size(kMapRows));
    for (std::size_t from = 0; from < std::size(kMapRows); from += kRowsPerFile) {
        const std::string host = "gm-ios-" + std::to_string(from / kRowsPerFile + 1);
        FileText f;
        f.add("hostname " + host + "\n!\ninterface GigabitEthernet0/1\n ip address 10.1.0.1 255.255.255.0\n!\n");
        f.add(kMapPreamble);
        for (std::size_t i = from; i < std::size(kMapRows) && i < from + kRowsPerFile; ++i) {
            const MapRow &row = kMapRows[i];
            Placed &p = g.maps[i];
            p.host = host;
            p.file = "cisco/" + host + ".cfg";
            p.list = "M" + std::to_string(i);
            // The match stands in a deny clause and the empty clause 20 permits the rest, so a
            // route the match takes is rejected and any other accepted. If the deny clause is left
            // out, every route is accepted, which is how the test sees the difference.
            if (starts_with(row.statement, "match ")) {
                p.header = f.add("route-map " + p.list + " deny 10\n");
                p.line = f.add(std::string(" ") + row.statement + "\n");
                f.add("route-map " + p.list + " permit 20\n!\n");
            } else {
                // This block is two lines long, so the set statement stands two lines below the
                // header. The match on P10 gives the clause something to decide: a route in P10 is
                // accepted and one outside falls to the implicit deny, so the test can tell that
                // the clause survived when its action did not.
                p.header = f.add("route-map " + p.list + " permit 10\n match ip address prefix-list P10\n");
                p.line = f.add(std::string(" ") + row.statement + "\n");
                f.add("!\n");
            }
        }
        f.add("end\n");
        g.files.emplace_back("cisco/" + host + ".cfg", f.text);
    }
    return g;
}

// Built once and shared, so the recorded lines belong to the very files that were imported. Being
// local to the function, it is made at the first call, when the tables above are already
// initialized.
const Generated &generated() {
    static const Generated g = generate();
    return g;
}

// The import runs once per process, at the first call, and the tests below all read this one
// result.
const test_support::ImportRun &imported() {
    static const test_support::ImportRun run = test_support::import_files(PELLARIN_E2E_BIN, "ios-grammar", generated().files);
    return run;
}

/* The messages of the run by file and line: each its kind's words ("A statement not read",
 * "Skipped a malformed statement") and its text after the line number. */
struct Message {
    // Taken from the heading the message stands under, not from its own text.
    bool malformed = false;
    std::string text;
};

const std::map<std::pair<std::string, int32_t>, std::vector<Message>> &messages() {
    // Reads the error output line by line with two pieces of state: a heading that ends in "in
    // file (PATH)" sets the current file and kind, and the indented "line N: text" lines after it
    // are filed under them until the next heading. Other lines are passed over. The map is built
    // once, from the shared import.
    static const auto by_line = [] {
        std::map<std::pair<std::string, int32_t>, std::vector<Message>> out;
        std::string file;
        bool malformed = false;
        std::size_t at = 0;
        const std::string &err = imported().err;
        while (at < err.size()) {
            std::size_t end = err.find('\n', at);
            // A last line without a newline still counts; "at" then moves past the end and stops
            // the loop.
            if (end == std::string::npos) end = err.size();
            const std::string line = err.substr(at, end - at);
            at = end + 1;
            if (const std::size_t open = line.rfind("in file ("); open != std::string::npos && line.back() == ')') {
                // "in file (" is 9 characters long, and the length leaves out those 9 and the
                // closing parenthesis. For "X in file (cisco/a.cfg)" the size is 23 and open is 2,
                // so 23 - 2 - 10 = 11 characters are taken: "cisco/a.cfg".
                file = line.substr(open + 9, line.size() - open - 10);
                malformed = line.find("malformed") != std::string::npos;
            } else if (starts_with(line, "    line ")) {
                const std::size_t colon = line.find(": ");
                if (colon == std::string::npos) continue;
                out[{file, std::stoi(line.substr(9, colon - 9))}].push_back(Message{malformed, line.substr(colon + 2)});
            }
        }
        return out;
    }();
    return by_line;
}

const std::vector<Message> &messages_at(const std::string &file, int32_t line) {
    // One shared empty vector lets the function return a reference even when a line has no
    // message. That is an ordinary result, and the one held rows expect.
    static const std::vector<Message> none;
    const auto it = messages().find({file, line});
    return it == messages().end() ? none : it->second;
}

bool said(const std::vector<Message> &at, const std::string &what) {
    // It is enough that one message holds the text somewhere. With no messages the answer is false
    // even for an empty text.
    for (const Message &m : at)
        if (m.text.find(what) != std::string::npos) return true;
    return false;
}

std::string listed(const std::vector<Message> &at) {
    std::string out;
    for (const Message &m : at) out += (m.malformed ? "  [malformed] " : "  ") + m.text + "\n";
    return out;
}

const json &node_attributes(const std::string &host) {
    // A host without a node yields this empty object, so a configuration that was not imported
    // shows up as a missing list or map in the row's own trace and not as a null pointer.
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    return node != nullptr ? (*node)["attributes"] : none;
}

const json &routing_of(const std::string &host) { return pv::first_row(node_attributes(host), "IP Routing Parameters"); }

const json *named(const json &rows, const char *column, const std::string &name) {
    // The result points into "rows", so the caller must keep that value alive: the tests copy the
    // saved tables into a local before searching them. Anything but an array counts as having no
    // rows, and the first row with the name wins.
    if (!rows.is_array()) return nullptr;
    for (const json &r : rows)
        if (pv::cell(r, column) == name) return &r;
    return nullptr;
}

// The other tests repeat this assertion, since each can be run alone and would otherwise report a
// failed import as one failure per row.
TEST(IosGrammar, ImportRunsCleanly) { ASSERT_TRUE(test_support::ran_cleanly(imported())); }

/* Each access-list row: the saved list's verdicts and the messages on the entry's line. */
TEST(IosGrammar, AccessListEntriesKeepTheirFate) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    for (std::size_t i = 0; i < std::size(kAclRows); ++i) {
        const AclRow &row = kAclRows[i];
        const Placed &p = generated().acl[i];
        SCOPED_TRACE(std::string(row.os) + ": " + entry_of(row));
        const std::vector<Message> &at = messages_at(p.file, p.line);
        for (const Message &m : at) EXPECT_FALSE(m.malformed) << "a valid form called malformed:\n" << listed(at);
        // A bare condition counts as a deny because entry_of() has put the word in front. A
        // "dynamic" entry carries its action further along, as in "dynamic DYN timeout 10 deny tcp
        // ...", so it is searched for inside the text.
        const bool denies = starts_with(entry_of(row), "deny ") ||
                            (starts_with(entry_of(row), "dynamic ") && entry_of(row).find(" deny ") != std::string::npos);
        switch (row.fate) {
        case Fate::held:
            EXPECT_TRUE(at.empty()) << listed(at);
            break;
        case Fate::nothing:
            EXPECT_TRUE(said(at, row.report)) << row.report << "\n" << listed(at);
            // The line must be reported, but only for the part that decides nothing. Words saying
            // that the entry was left out would contradict the saved list, whose verdicts are
            // checked below.
            EXPECT_FALSE(said(at, "left out")) << listed(at);
            break;
        case Fate::left_out:
            EXPECT_TRUE(said(at, row.report)) << row.report << "\n" << listed(at);
            // An equality, so it works both ways: a left-out deny must carry the second report,
            // and an entry that denies nothing by itself, such as "evaluate REFL", must not.
            EXPECT_EQ(said(at, kDenyLeftOut), denies) << listed(at);
            break;
        }
        EXPECT_FALSE(said(at, "filtering nothing")) << "the list keeps its last entry";
        // A copy held in a local, because "list" points into it through the rest of the row.
        const json lists = routing_of(p.host).value("Extended ACL Configuration", json::array());
        const json *list = named(lists, "List Name", p.list);
        ASSERT_NE(list, nullptr) << p.host << " " << p.list;
        // True only for an entry written with "permit". The "evaluate" and "dynamic" rows are all
        // left out, so their verdict comes from the last entry and this value does not reach it.
        const bool entry_permits = !denies && !starts_with(entry_of(row), "evaluate ") && !starts_with(entry_of(row), "dynamic ");
        const pv::Verdict last = starts_with(last_of(row), "permit") ? pv::Verdict::permit : pv::Verdict::deny;
        for (std::size_t k = 0; k < row.probes.size(); ++k) {
            SCOPED_TRACE("probe " + std::to_string(k));
            const auto &[packet, hit] = row.probes[k];
            // For "tcp any any eq 22", tcp(22) is a hit and gets the entry's deny, while tcp(23)
            // is a miss and gets the last entry's permit.
            const pv::Verdict device = hit ? (entry_permits ? pv::Verdict::permit : pv::Verdict::deny) : last;
            // With the entry gone from the saved list, its packets meet the last entry. The "tcp
            // any any rst" probe is a hit that the device denies, yet the saved list is expected
            // to permit it, and the reports checked above are what tell the user so.
            const pv::Verdict want = row.fate == Fate::left_out ? last : device;
            pv::Trouble t;
            const pv::Verdict saved = pv::router_list_verdict(*list, packet, t);
            // Checked next to the verdict, since a verdict reached past a cell the evaluator could
            // not read might agree by chance. The Trouble is new for each probe, so a reason
            // belongs to the probe it is printed with.
            EXPECT_EQ(t.why, "") << "a saved cell the evaluator cannot read";
            EXPECT_EQ(pv::verdict_name(saved), pv::verdict_name(want)) << list->dump();
        }
    }
}

/* Each route-map row: a match's clause decides as the device's, or is left out and reported; a
 * set is held as its action, or reported with its clause kept. */
TEST(IosGrammar, RouteMapStatementsKeepTheirFate) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    for (std::size_t i = 0; i < std::size(kMapRows); ++i) {
        const MapRow &row = kMapRows[i];
        const Placed &p = generated().maps[i];
        SCOPED_TRACE(row.statement);
        const std::vector<Message> &at = messages_at(p.file, p.line);
        for (const Message &m : at) EXPECT_FALSE(m.malformed) << "a valid form called malformed:\n" << listed(at);
        const rv::Evaluator maps(routing_of(p.host));
        // Set rows are judged completely in this branch: first that the clause still decides by
        // P10, then what became of the action.
        if (starts_with(row.statement, "set ")) {
            /* the clause is kept whatever becomes of its action */
            EXPECT_EQ(rv::verdict_name(maps.verdict(p.list, kIn10, rv::Ending::implicit_deny)), std::string("accept"));
            EXPECT_EQ(rv::verdict_name(maps.verdict(p.list, route("30.0.0.0/8"), rv::Ending::implicit_deny)),
                      std::string("reject"));
            const json maps_saved = routing_of(p.host).value("Route Map Configuration", json::array());
            const json *map = named(maps_saved, "Map Label", p.list);
            ASSERT_NE(map, nullptr);
            const json sets = pv::first_row(*map, "Map Configuration").value("Set Info", json::array());
            if (row.fate == Fate::held) {
                EXPECT_TRUE(at.empty()) << listed(at);
                const json *set = named(sets, "Set Attribute", row.set);
                ASSERT_NE(set, nullptr) << map->dump();
                if (*row.value != '\0') {
                    EXPECT_EQ(pv::cell(*set, "Set Value"), row.value) << map->dump();
                }
            } else {
                // The action is reported on its own line and the clause must hold no set row at
                // all, so that no half-read action is saved in its place. A table that is absent
                // reads as an empty array and passes.
                EXPECT_TRUE(said(at, row.report)) << row.report << "\n" << listed(at);
                EXPECT_TRUE(!sets.is_array() || sets.empty()) << map->dump();
            }
            // Set rows have no probes, and the checks below are about a deny clause that they do
            // not have.
            continue;
        }
        if (row.fate == Fate::held) EXPECT_TRUE(at.empty()) << listed(at);
        else {
            // A match left out is reported in two places: the statement's line says that the
            // condition cannot be held and why, and the clause's header line says what losing a
            // deny means. In an access list both reports stand on the entry's line.
            EXPECT_TRUE(said(at, "left out: condition not representable")) << listed(at);
            EXPECT_TRUE(said(at, row.report)) << row.report << "\n" << listed(at);
            EXPECT_TRUE(said(messages_at(p.file, p.header), kDenyLeftOut)) << listed(messages_at(p.file, p.header));
            EXPECT_FALSE(said(messages_at(p.file, p.header), "every clause is left out")) << "the map keeps its last clause";
        }
        for (std::size_t k = 0; k < row.probes.size(); ++k) {
            SCOPED_TRACE("route " + std::to_string(k));
            const auto &[r, hit] = row.probes[k];
            const bool taken = row.fate == Fate::held && hit;
            EXPECT_EQ(rv::verdict_name(maps.verdict(p.list, r, rv::Ending::implicit_deny)),
                      std::string(taken ? "reject" : "accept"));
        }
    }
}

/* A setting of an NX-OS list beside its entries is reported under the list's own header, as
 * the device writes it ("ip access-list NAME"), and the list keeps its entries. */
TEST(IosGrammar, ListSettingsNameTheirOwnHeader) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const std::vector<Message> &at = messages_at("cisco/ga-nx-stats.cfg", 4);
    EXPECT_TRUE(said(at, "ip access-list STATS: statistics not read: the model has no place for them")) << listed(at);
    // "extended" belongs to the IOS form of the header, "ip access-list extended NAME"; the file
    // writes the NX-OS form without it, and the message has to quote that one.
    EXPECT_FALSE(said(at, "extended")) << listed(at);
    const json lists = routing_of("ga-nx-stats").value("Extended ACL Configuration", json::array());
    const json *list = named(lists, "List Name", "STATS");
    ASSERT_NE(list, nullptr);
    pv::Trouble t;
    // The list's one entry permits every packet, so a permit shows that the entry was saved even
    // though the setting before it was not read.
    EXPECT_EQ(pv::verdict_name(pv::router_list_verdict(*list, tcp(80), t)), std::string("permit"));
}

} // namespace
