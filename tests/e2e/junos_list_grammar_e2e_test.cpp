/* The grammar of JunOS filter terms and policy terms, one row per keyword of the device's
 * grammar (the match conditions and actions of "firewall family inet filter" and of
 * "policy-options policy-statement"), each with its fate: held (the model's field), its term left
 * out (and reported), or deciding nothing (a counter, a log, the forwarding table's load
 * balancing). Each row is a list of one term between a term that denies and a term that permits,
 * all of them in a few generated files imported at once; the saved list's verdict on the row's
 * packets or routes (support/packet_verdicts.h, support/route_verdicts.h) is the device's, or,
 * for a term left out, that of the permit after it with the term's report in the messages.
 * Beside them, the policies a routing process names by a quoted name, and a quoted RIP group's
 * values, reach the process in both forms. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/packet_verdicts.h"
#include "support/route_verdicts.h"

using nlohmann::json;

namespace {

// The tests branch on left_out alone; held and decides_nothing are checked alike. For those two
// the term "row" must be in the saved list, must not be reported as left out, and must give the
// verdict written in the probe. For left_out the term must be absent and reported, and the
// expected verdict becomes that of the permit after it, whatever the probe says.
enum class Fate { held, left_out, decides_nothing };

/* ---- filters ---- */

using packet_verdicts::Packet;
using PV = packet_verdicts::Verdict;

// A packet and the verdict expected for it. In a left_out row the test replaces the verdict with a
// permit, so the value written there only records what the device does; "ttl 1" has D for kIn, yet
// the saved list is expected to permit it.
struct Probe {
    Packet packet;
    // This is the verdict of the whole three-term list, not of the row's term alone: a packet the
    // term does not match falls to the last term and is permitted.
    PV device; /* what the device's list does with it */
};

using packet_verdicts::tcp;
using packet_verdicts::udp;
/* A TCP or UDP packet from a source port of its own. */
Packet from_port(Packet p, int sport) {
    // The packet is taken by value, so the change stays in this copy. Rows that leave from_port
    // out count on the source port tcp() and udp() give: "source-port-except 40000" expects its
    // plain UDP packet to pass, which holds only when that port is 40000.
    p.sport = sport;
    return p;
}
Packet icmp(int type, int code) {
    // The packet starts as a TCP one just for its addresses and other defaults; what follows turns
    // it into ICMP. Type and code are set together, so the icmp-code row can hold type 3 still and
    // vary the code: icmp(3, 3) is port-unreachable and discarded, icmp(3, 1) is another code of
    // the same type and passes.
    Packet p = tcp("192.0.2.7", "10.9.0.1", -1);
    // Protocol number 1 is ICMP, which has no ports, so both ports are -1: the destination through
    // the argument above, the source by the next assignment.
    p.proto = 1;
    p.sport = -1;
    p.icmp_type = type;
    p.icmp_code = code;
    return p;
}
// The value is the six-bit code point, 0 to 63, which is why the row "dscp 64" is out of range.
// The precedence rows use the same helper, as IP precedence is the top three of those bits: 40 is
// 101000, so its precedence is 5, critical-ecp, while 0 gives precedence 0. The file's alias MY,
// 001000, is 8 in this scale, and b001010 is 10, the value of af11.
Packet dscp(int value) {
    Packet p = udp("192.0.2.7", "10.9.0.1", 53);
    p.dscp = value;
    return p;
}
// The two bits tell apart the states the TCP rows ask about. SYN without ACK opens a connection,
// so tcp-initial takes it and tcp-established does not. SYN with ACK is taken by "tcp-flags syn",
// which tests that one bit, but not by tcp-initial, which also needs ACK clear.
Packet flags(bool syn, bool ack) {
    Packet p = tcp("192.0.2.7", "10.9.0.1", 80);
    p.syn = syn;
    p.ack = ack;
    return p;
}
// The offset counts units of eight bytes. Offset 0 with more set is a first fragment, offset 0
// without it is a whole packet, and an offset above 0 is a later fragment. So is-fragment takes
// fragment(8, false) but not fragment(0, true), since that condition asks for an offset other than
// 0, and first-fragment takes the second but not fragment(8, true).
Packet fragment(int offset, bool more) {
    Packet p = udp("192.0.2.7", "10.9.0.1", 53);
    p.fragment_offset = offset;
    p.more_fragments = more;
    return p;
}

// Short names keep a row on a line or two. A row whose action is reject expects D just as a
// discard does, because a filter's verdict here says whether the packet goes through and not what
// is sent back.
constexpr PV P = PV::permit, D = PV::deny;

/* One row: the term's conditions (after "from") and actions (after "then"), set form. */
struct FilterRow {
    // The keyword is used in the trace of a failed check and nowhere in the generated
    // configuration. It need not be unique, as the trace adds the filter's name to it.
    const char *keyword;
    std::vector<std::string> from;
    // The order is kept in the file. A row that tests a counter or a log adds discard or accept
    // after it, so that the term still ends with a verdict the probes can see.
    std::vector<std::string> then;
    Fate fate;
    // The test dereferences this pointer to see whether it is empty, so a row must give "" and
    // never a null pointer.
    const char *written; /* held: the "Match Property" (or "Set Attribute") the term writes; "" none */
    // The list may be empty, as in the "ip-options" row. The test then still checks that the term
    // is kept and writes its property, and sends the one packet that the term "first" denies.
    std::vector<Probe> probes;
};

const Packet kIn = tcp("10.1.0.5", "192.0.2.1", 80), kOut = tcp("10.2.0.5", "192.0.2.1", 80);
const Packet kToIn = tcp("192.0.2.1", "10.1.0.5", 80);

/* The device's grammar: conditions first (each row's term discards what it matches), then
 * actions (of UDP packets). The prefix list L holds 10.1.0.0/16. */
const std::vector<FilterRow> &filter_rows() {
    static const std::vector<FilterRow> rows = {
        /* addresses and prefix lists: one longest-match list per field */
        {"address", {"address 10.1.0.0/16"}, {"discard"}, Fate::held, "IP Address", {{kIn, D}, {kToIn, D}, {kOut, P}}},
        {"source-address", {"source-address 10.1.0.0/16"}, {"discard"}, Fate::held, "Source IP Address", {{kIn, D}, {kToIn, P}}},
        {"destination-address",
         {"destination-address 10.1.0.0/16"},
         {"discard"},
         Fate::held,
         "Dest IP Address",
         {{kToIn, D}, {kIn, P}}},
        {"source-address except",
         {"source-address 0.0.0.0/0", "source-address 10.1.0.0/16 except"},
         {"discard"},
         Fate::held,
         "Source IP Address",
         {{kIn, P}, {kOut, D}}},
        {"source-prefix-list except",
         {"source-address 0.0.0.0/0", "source-prefix-list L except"},
         {"discard"},
         Fate::held,
         "Source IP Address",
         {{kIn, P}, {kOut, D}}},
        {"destination-prefix-list except",
         {"destination-address 0.0.0.0/0", "destination-prefix-list L except"},
         {"discard"},
         Fate::held,
         "Dest IP Address",
         {{kToIn, P}, {kIn, D}}},
        {"source-prefix-list", {"source-prefix-list L"}, {"discard"}, Fate::held, "Source IP Address", {}},
        {"destination-prefix-list", {"destination-prefix-list L"}, {"discard"}, Fate::held, "Dest IP Address", {}},
        {"prefix-list", {"prefix-list L"}, {"discard"}, Fate::held, "IP Address", {}},
        {"an except alone", {"source-address 10.1.0.0/16 except"}, {"discard"}, Fate::left_out, "", {{kOut, P}}},
        {"a prefix inside an except",
         {"source-address 10.0.0.0/8", "source-address 10.1.0.0/16 except", "source-address 10.1.1.0/24"},
         {"discard"},
         Fate::left_out,
         "",
         {{tcp("10.1.1.5", "192.0.2.1", 80), D}, {kIn, P}, {kOut, D}}},
        {"address except", {"address 0.0.0.0/0", "address 10.1.0.0/16 except"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"a list not defined", {"source-prefix-list NONE"}, {"discard"}, Fate::left_out, "", {{kIn, P}}},
        /* protocols and ports */
        {"protocol",
         {"protocol udp"},
         {"discard"},
         Fate::held,
         "Protocol",
         {{udp("192.0.2.7", "10.9.0.1", 53), D}, {tcp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"protocol-except",
         {"protocol-except tcp"},
         {"discard"},
         Fate::held,
         "Protocol",
         {{udp("192.0.2.7", "10.9.0.1", 53), D}, {tcp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"ip-protocol", {"ip-protocol udp"}, {"discard"}, Fate::held, "Protocol", {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"port",
         {"port 53"},
         {"discard"},
         Fate::held,
         "Port",
         {{udp("192.0.2.7", "10.9.0.1", 53), D},
          {from_port(udp("192.0.2.7", "10.9.0.1", 1024), 53), D},
          {udp("192.0.2.7", "10.9.0.1", 54), P}}},
        {"source-port",
         {"source-port 1024-2047"},
         {"discard"},
         Fate::held,
         "Source Port",
         {{from_port(udp("192.0.2.7", "10.9.0.1", 53), 1500), D},
          {from_port(udp("192.0.2.7", "10.9.0.1", 53), 1024), D},
          {from_port(udp("192.0.2.7", "10.9.0.1", 53), 2047), D},
          {from_port(udp("192.0.2.7", "10.9.0.1", 53), 2048), P},
          {from_port(udp("192.0.2.7", "10.9.0.1", 53), 1023), P},
          {udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"destination-port range",
         {"destination-port 1024-2047"},
         {"discard"},
         Fate::held,
         "Dest Port",
         {{tcp("192.0.2.7", "10.9.0.1", 1024), D},
          {tcp("192.0.2.7", "10.9.0.1", 2047), D},
          {tcp("192.0.2.7", "10.9.0.1", 2048), P},
          {tcp("192.0.2.7", "10.9.0.1", 1023), P}}},
        {"destination-port",
         {"destination-port ssh"},
         {"discard"},
         Fate::held,
         "Dest Port",
         {{tcp("192.0.2.7", "10.9.0.1", 22), D}, {tcp("192.0.2.7", "10.9.0.1", 80), P}}},
        {"destination-port-except",
         {"destination-port-except 22"},
         {"discard"},
         Fate::held,
         "Dest Port",
         {{tcp("192.0.2.7", "10.9.0.1", 80), D}, {tcp("192.0.2.7", "10.9.0.1", 22), P}}},
        {"source-port-except",
         {"source-port-except 40000"},
         {"discard"},
         Fate::held,
         "Source Port",
         {{from_port(udp("192.0.2.7", "10.9.0.1", 53), 1500), D}, {udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"port-except", {"port-except 53"}, {"discard"}, Fate::held, "Port", {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        /* header fields */
        {"dscp", {"dscp ef"}, {"discard"}, Fate::held, "DSCP", {{dscp(46), D}, {dscp(0), P}}},
        {"dscp-except", {"dscp-except af11"}, {"discard"}, Fate::held, "DSCP", {{dscp(0), D}, {dscp(10), P}}},
        /* code points by the class of service's aliases (MY is the file's 001000), numbers in hex,
         * binary and ranges */
        {"dscp (the file's alias)", {"dscp MY"}, {"discard"}, Fate::held, "DSCP", {{dscp(8), D}, {dscp(0), P}}},
        {"dscp-except (the file's alias)", {"dscp-except MY"}, {"discard"}, Fate::held, "DSCP", {{dscp(0), D}, {dscp(8), P}}},
        {"dscp (standard aliases)",
         {"dscp [ cs0 nc1 af43 ]"},
         {"discard"},
         Fate::held,
         "DSCP",
         {{dscp(0), D}, {dscp(48), D}, {dscp(38), D}, {dscp(46), P}}},
        {"dscp (numbers)",
         {"dscp [ 0x2e b001010 3-4 ]"},
         {"discard"},
         Fate::held,
         "DSCP",
         {{dscp(46), D}, {dscp(10), D}, {dscp(3), D}, {dscp(4), D}, {dscp(5), P}}},
        {"dscp (an alias the file lacks)", {"dscp NONE"}, {"discard"}, Fate::left_out, "", {{dscp(8), P}}},
        {"dscp (out of range)", {"dscp 64"}, {"discard"}, Fate::left_out, "", {{dscp(0), P}}},
        {"precedence", {"precedence critical-ecp"}, {"discard"}, Fate::held, "IP Precedence", {{dscp(40), D}, {dscp(0), P}}},
        {"precedence-except", {"precedence-except 0"}, {"discard"}, Fate::held, "IP Precedence", {{dscp(40), D}, {dscp(0), P}}},
        {"icmp-type", {"icmp-type echo-request"}, {"discard"}, Fate::held, "ICMP Type", {{icmp(8, 0), D}, {icmp(0, 0), P}}},
        {"icmp-type-except",
         {"icmp-type-except echo-reply"},
         {"discard"},
         Fate::held,
         "ICMP Type",
         {{icmp(8, 0), D}, {icmp(0, 0), P}}},
        {"icmp-code", {"icmp-code port-unreachable"}, {"discard"}, Fate::held, "ICMP Code", {{icmp(3, 3), D}, {icmp(3, 1), P}}},
        {"fragment-offset",
         {"fragment-offset 1-8191"},
         {"discard"},
         Fate::held,
         "Fragment Offset",
         {{fragment(100, false), D}, {fragment(0, false), P}}},
        {"fragment-offset-except",
         {"fragment-offset-except 0"},
         {"discard"},
         Fate::held,
         "Fragment Offset",
         {{fragment(100, false), D}, {fragment(0, true), P}}},
        {"is-fragment",
         {"is-fragment"},
         {"discard"},
         Fate::held,
         "Fragment-Flags",
         {{fragment(8, false), D}, {fragment(0, true), P}}},
        {"first-fragment",
         {"first-fragment"},
         {"discard"},
         Fate::held,
         "Fragment-Flags",
         {{fragment(0, true), D}, {fragment(8, true), P}}},
        {"fragment-flags",
         {"fragment-flags more-fragments"},
         {"discard"},
         Fate::held,
         "Fragment-Flags",
         {{fragment(0, true), D}, {fragment(0, false), P}}},
        {"tcp-established",
         {"tcp-established"},
         {"discard"},
         Fate::held,
         "TCP Flags",
         {{flags(false, true), D}, {flags(true, false), P}}},
        {"tcp-initial", {"tcp-initial"}, {"discard"}, Fate::held, "TCP Flags", {{flags(true, false), D}, {flags(true, true), P}}},
        {"tcp-flags", {"tcp-flags syn"}, {"discard"}, Fate::held, "TCP Flags", {{flags(true, true), D}, {flags(false, true), P}}},
        {"ip-options", {"ip-options record-route"}, {"discard"}, Fate::held, "IP Options", {}},
        /* conditions the model has no place for: each packet below is one the condition takes */
        {"packet-length", {"packet-length 0-64"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"packet-length-except", {"packet-length-except 1500"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"ttl", {"ttl 1"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"ttl-except", {"ttl-except 64"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"interface", {"interface ge-0/0/0.0"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"interface-group", {"interface-group 1"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"interface-set", {"interface-set EDGE"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"forwarding-class", {"forwarding-class expedited-forwarding"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"forwarding-class-except", {"forwarding-class-except best-effort"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"loss-priority", {"loss-priority high"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"source-class", {"source-class GOLD"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"destination-class", {"destination-class GOLD"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"ah-spi", {"ah-spi 5"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"esp-spi", {"esp-spi 5"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"service-filter-hit", {"service-filter-hit"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        {"flexible-match-range", {"flexible-match-range match-start layer-3"}, {"discard"}, Fate::left_out, "", {{kIn, D}}},
        /* actions, of UDP packets */
        {"accept", {"protocol udp"}, {"accept"}, Fate::held, "", {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"discard", {"protocol udp"}, {"discard"}, Fate::held, "", {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"reject", {"protocol udp"}, {"reject"}, Fate::held, "", {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"reject with a message",
         {"protocol udp"},
         {"reject port-unreachable"},
         Fate::held,
         "",
         {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"next term", {"protocol udp"}, {"next term"}, Fate::held, "", {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"count",
         {"protocol udp"},
         {"count UDP", "discard"},
         Fate::decides_nothing,
         "Count",
         {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"log", {"protocol udp"}, {"log", "discard"}, Fate::decides_nothing, "Log", {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"syslog",
         {"protocol udp"},
         {"syslog", "discard"},
         Fate::decides_nothing,
         "Syslog",
         {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"sample",
         {"protocol udp"},
         {"sample", "accept"},
         Fate::decides_nothing,
         "Sample",
         {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"forwarding-class (action)",
         {"protocol udp"},
         {"forwarding-class expedited-forwarding", "accept"},
         Fate::decides_nothing,
         "Forwarding Class",
         {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"loss-priority (action)",
         {"protocol udp"},
         {"loss-priority high", "accept"},
         Fate::decides_nothing,
         "Loss Priority",
         {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"policer", {"protocol udp"}, {"policer P1M", "accept"}, Fate::held, "Policer", {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"port-mirror",
         {"protocol udp"},
         {"port-mirror", "discard"},
         Fate::decides_nothing,
         "",
         {{udp("192.0.2.7", "10.9.0.1", 53), D}}},
        {"dscp (action)",
         {"protocol udp"},
         {"dscp af11", "accept"},
         Fate::decides_nothing,
         "",
         {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        /* actions that send the packet elsewhere, which the model has no place for: the device
         * forwards it (no discard), as the permit after the term does */
        {"routing-instance",
         {"protocol udp"},
         {"routing-instance BLUE"},
         Fate::left_out,
         "",
         {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"next-ip", {"protocol udp"}, {"next-ip 10.9.0.254"}, Fate::left_out, "", {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"next-interface",
         {"protocol udp"},
         {"next-interface ge-0/0/1.0"},
         Fate::left_out,
         "",
         {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"topology", {"protocol udp"}, {"topology BLUE"}, Fate::left_out, "", {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
        {"decapsulate", {"protocol udp"}, {"decapsulate gre"}, Fate::left_out, "", {{udp("192.0.2.7", "10.9.0.1", 53), P}}},
    };
    return rows;
}

/* ---- policies ---- */

using route_verdicts::Route;
using RV = route_verdicts::Verdict;
// N is the verdict of a policy that ends without accepting or rejecting. The row "next policy"
// expects it although its last term accepts all routes, because that action leaves the policy
// before the last term is reached.
constexpr RV A = RV::accept, R = RV::reject, N = RV::none;

// The counterpart of Probe for policies. In a left_out row the test puts accept in place of the
// verdict written here.
struct RouteProbe {
    Route route;
    RV device;
};

// A static, internal route with the given prefix. Rows that test another field count on the rest
// of Route's own defaults: "family inet" and "rib inet.0" expect this plain route to be rejected,
// so it must start out in family inet and table inet.0.
Route route(const char *prefix) {
    Route r;
    r.prefix = prefix;
    // Static is the protocol none of the rows' conditions name, so a plain route is the
    // counterexample for "protocol ospf": it passes the row's term and is accepted by the last
    // one.
    r.protocol = "static";
    r.type = "Internal";
    return r;
}
// Builds the plain route and lets the callable change it, so the change wins over the defaults: a
// route with r.protocol = "ospf" is no longer static. The callable runs at once and is not kept,
// which allows a lambda written in the row itself.
template <class F>
Route with(const char *prefix, F &&set) {
    Route r = route(prefix);
    set(r);
    return r;
}

// The policy form of a filter row: its term rejects where a filter's discards. The two members at
// the end have default values, so a row may stop after its probes. The last row is the one that
// fills them, to put a term after its own that tests what its action changes.
struct PolicyRow {
    const char *keyword;
    std::vector<std::string> from;
    // With actions such as "metric 10" the rows add reject, since the routes' verdicts cannot show
    // a changed attribute. The reject shows that the term is kept and still decides, and `written`
    // shows that the attribute was saved.
    std::vector<std::string> then;
    Fate fate;
    // As in the filter rows, "" and never a null pointer means that nothing is checked.
    const char *written; /* held: the "Match Property" (or "Set Attribute") the term writes; "" none */
    // Empty for rows such as "community" and "neighbor": those are checked for the kept term and
    // the property it writes, and by the one route the term "first" rejects.
    std::vector<RouteProbe> probes;
    /* a term between the row's and the last one: its conditions and actions (none when empty) */
    std::vector<std::string> next_from = {}, next_then = {};
};

const Route k10 = route("10.1.0.0/16"), k20 = route("20.1.0.0/16");

/* The device's grammar: conditions (each row's term rejects what it matches), then actions (of
 * the routes in 10.0.0.0/8). The prefix list PL holds 10.0.0.0/8; the policy OTHER accepts
 * 10.0.0.0/8 and longer, and rejects the rest. */
const std::vector<PolicyRow> &policy_rows() {
    static const std::vector<PolicyRow> rows = {
        {"route-filter exact",
         {"route-filter 10.1.0.0/16 exact"},
         {"reject"},
         Fate::held,
         "IP Address",
         {{k10, R}, {route("10.1.1.0/24"), A}}},
        {"route-filter orlonger",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"reject"},
         Fate::held,
         "IP Address",
         {{k10, R}, {k20, A}}},
        {"route-filter longer",
         {"route-filter 10.0.0.0/8 longer"},
         {"reject"},
         Fate::held,
         "IP Address",
         {{k10, R}, {route("10.0.0.0/8"), A}}},
        {"route-filter upto",
         {"route-filter 10.0.0.0/8 upto /16"},
         {"reject"},
         Fate::held,
         "IP Address",
         {{k10, R}, {route("10.1.1.0/24"), A}}},
        {"route-filter prefix-length-range",
         {"route-filter 10.0.0.0/8 prefix-length-range /16-/24"},
         {"reject"},
         Fate::held,
         "IP Address",
         {{k10, R}, {route("10.0.0.0/8"), A}}},
        {"prefix-list", {"prefix-list PL"}, {"reject"}, Fate::held, "IP Address", {{route("10.0.0.0/8"), R}, {k10, A}}},
        {"prefix-list-filter", {"prefix-list-filter PL orlonger"}, {"reject"}, Fate::held, "IP Address", {{k10, R}, {k20, A}}},
        {"protocol",
         {"protocol ospf"},
         {"reject"},
         Fate::held,
         "Redistribution Protocol",
         {{with("10.1.0.0/16", [](Route &r) { r.protocol = "ospf"; }), R}, {k10, A}}},
        {"route-type",
         {"route-type external"},
         {"reject"},
         Fate::held,
         "Route Type",
         {{with("10.1.0.0/16", [](Route &r) { r.type = "External Type 1"; }), R}, {k10, A}}},
        {"external",
         {"external"},
         {"reject"},
         Fate::held,
         "Route Type",
         {{with("10.1.0.0/16", [](Route &r) { r.type = "External Type 2"; }), R}, {k10, A}}},
        {"external type",
         {"external type 2"},
         {"reject"},
         Fate::held,
         "External",
         {{with("10.1.0.0/16", [](Route &r) { r.type = "External Type 2"; }), R},
          {with("10.1.0.0/16", [](Route &r) { r.type = "External Type 1"; }), A}}},
        {"level",
         {"level 1"},
         {"reject"},
         Fate::held,
         "Level",
         {{with("10.1.0.0/16", [](Route &r) { r.level = 1; }), R}, {with("10.1.0.0/16", [](Route &r) { r.level = 2; }), A}}},
        {"next-hop",
         {"next-hop 192.0.2.1"},
         {"reject"},
         Fate::held,
         "Next Hop",
         {{with("10.1.0.0/16", [](Route &r) { r.next_hop = "192.0.2.1"; }), R},
          {with("10.1.0.0/16", [](Route &r) { r.next_hop = "192.0.2.2"; }), A}}},
        {"origin",
         {"origin igp"},
         {"reject"},
         Fate::held,
         "Origin",
         {{with("10.1.0.0/16", [](Route &r) { r.origin = "IGP"; }), R},
          {with("10.1.0.0/16", [](Route &r) { r.origin = "EGP"; }), A}}},
        {"metric",
         {"metric 10"},
         {"reject"},
         Fate::held,
         "Metric",
         {{with("10.1.0.0/16", [](Route &r) { r.metric = 10; }), R}, {with("10.1.0.0/16", [](Route &r) { r.metric = 20; }), A}}},
        {"tag",
         {"tag 5"},
         {"reject"},
         Fate::held,
         "Route Tag",
         {{with("10.1.0.0/16", [](Route &r) { r.tag = 5; }), R}, {with("10.1.0.0/16", [](Route &r) { r.tag = 6; }), A}}},
        {"family",
         {"family inet"},
         {"reject"},
         Fate::held,
         "Address Family",
         {{k10, R}, {with("10.1.0.0/16", [](Route &r) { r.family = "inet6"; }), A}}},
        {"rib",
         {"rib inet.0"},
         {"reject"},
         Fate::held,
         "RIB",
         {{k10, R}, {with("10.1.0.0/16", [](Route &r) { r.rib = "inet.3"; }), A}}},
        {"color",
         {"color 100"},
         {"reject"},
         Fate::held,
         "Color",
         {{with("10.1.0.0/16", [](Route &r) { r.color = "100"; }), R}, {k10, A}}},
        {"as-path-calc-length",
         {"as-path-calc-length 3 equal"},
         {"reject"},
         Fate::held,
         "AS Path Length",
         {{with("10.1.0.0/16", [](Route &r) { r.as_path_length = 3; }), R}, {k10, A}}},
        {"policy", {"policy OTHER"}, {"reject"}, Fate::held, "Route Policy", {{k10, R}, {k20, A}}},
        {"community", {"community C1"}, {"reject"}, Fate::held, "Community", {}},
        {"as-path", {"as-path AP1"}, {"reject"}, Fate::held, "AS Path", {}},
        {"interface", {"interface ge-0/0/0.0"}, {"reject"}, Fate::held, "Interface", {}},
        {"neighbor", {"neighbor 192.0.2.9"}, {"reject"}, Fate::held, "Neighbor", {}},
        {"area", {"area 0.0.0.1"}, {"reject"}, Fate::held, "Area", {}},
        /* "to": where the route is sent, beside what it is */
        {"to level",
         {"to level 1"},
         {"reject"},
         Fate::held,
         "Level",
         {{with("10.1.0.0/16", [](Route &r) { r.to.level = 1; }), R},
          {with("10.1.0.0/16",
                [](Route &r) {
                    // The route's own level is 1 and the one it is sent to is 2. A "to level 1"
                    // wrongly read as a condition on the route itself would reject it, so the
                    // accept expected here proves that the destination is what counts.
                    r.level = 1;
                    r.to.level = 2;
                }),
           A}}},
        {"to protocol",
         {"to protocol bgp"},
         {"reject"},
         Fate::held,
         "Redistribution Protocol",
         {{with("10.1.0.0/16", [](Route &r) { r.to.protocol = "bgp"; }), R},
          {with("10.1.0.0/16",
                [](Route &r) {
                    // The same check for the protocol: the route comes from bgp but goes to ospf,
                    // and "to protocol bgp" must not take it.
                    r.protocol = "bgp";
                    r.to.protocol = "ospf";
                }),
           A}}},
        {"to rib",
         {"to rib inet.3"},
         {"reject"},
         Fate::held,
         "RIB",
         {{with("10.1.0.0/16", [](Route &r) { r.to.rib = "inet.3"; }), R},
          {with("10.1.0.0/16",
                [](Route &r) {
                    // The route sits in inet.3 and is sent to inet.0, so "to rib inet.3" must let
                    // it pass.
                    r.rib = "inet.3";
                    r.to.rib = "inet.0";
                }),
           A}}},
        {"to neighbor",
         {"to neighbor 192.0.2.9"},
         {"reject"},
         Fate::held,
         "Neighbor",
         {{with("10.1.0.0/16", [](Route &r) { r.to.neighbor = "192.0.2.9"; }), R},
          {with("10.1.0.0/16", [](Route &r) { r.neighbor = "192.0.2.9"; }), A}}},
        {"from and to protocol",
         {"protocol ospf", "to protocol bgp"},
         {"reject"},
         Fate::held,
         "Redistribution Protocol",
         {{with("10.1.0.0/16",
                [](Route &r) {
                    // Both halves hold: learned from ospf and sent to bgp, so the term rejects it.
                    // The two routes after it break one half each, which proves that the
                    // conditions are joined by "and" although both are saved under the same
                    // property.
                    r.protocol = "ospf";
                    r.to.protocol = "bgp";
                }),
           R},
          {with("10.1.0.0/16",
                [](Route &r) {
                    // The source holds but the destination does not, so the term must not match.
                    r.protocol = "ospf";
                    r.to.protocol = "ospf";
                }),
           A},
          {with("10.1.0.0/16",
                [](Route &r) {
                    // The destination holds but the source does not. A match on either half alone
                    // would reject this route.
                    r.protocol = "bgp";
                    r.to.protocol = "bgp";
                }),
           A}}},
        {"to metric",
         {"to metric 10"},
         {"reject"},
         Fate::held,
         "Metric",
         {{with("10.1.0.0/16", [](Route &r) { r.metric = 10; }), R}, {k10, A}}},
        /* conditions the model has no place for: each route below is one the condition takes */
        {"instance", {"instance BLUE"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"condition", {"condition UP"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"local-preference", {"local-preference 200"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"preference", {"preference 10"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"as-path-group", {"as-path-group G"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"community-count", {"community-count 2 equal"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"tag2", {"tag2 5"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"aggregate-contributor", {"aggregate-contributor"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"multipath", {"multipath"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"state", {"state active"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"route-distinguisher", {"route-distinguisher RD"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"source-address-filter", {"source-address-filter 10.0.0.0/8 orlonger"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"nlri-route-type", {"nlri-route-type 5"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"route-filter with an action", {"route-filter 10.0.0.0/8 orlonger reject"}, {"accept"}, Fate::left_out, "", {{k10, R}}},
        {"route-filter with next-hop self",
         {"route-filter 10.0.0.0/8 exact next-hop self"},
         {"reject"},
         Fate::left_out,
         "",
         {{route("10.0.0.0/8"), A}}},
        {"route-filter with accept", {"route-filter 10.0.0.0/8 orlonger accept"}, {"reject"}, Fate::left_out, "", {{k10, A}}},
        {"route-filter upto with an action",
         {"route-filter 10.0.0.0/8 upto /16 metric 10"},
         {"reject"},
         Fate::left_out,
         "",
         {{k10, A}}},
        /* route filters of one term: the longest prefix holding the route decides by its type */
        {"route-filters alike by longest match",
         {"route-filter 10.0.0.0/8 orlonger", "route-filter 10.1.0.0/16 orlonger"},
         {"reject"},
         Fate::held,
         "IP Address",
         {{k10, R}, {route("10.2.0.0/16"), R}, {k20, A}}},
        {"route-filters: exact inside upto",
         {"route-filter 10.0.0.0/8 upto /16", "route-filter 10.1.0.0/16 exact"},
         {"reject"},
         Fate::held,
         "IP Address",
         {{k10, R}, {route("10.2.0.0/16"), R}, {route("10.1.1.0/24"), A}}},
        {"route-filters: exact inside orlonger",
         {"route-filter 10.0.0.0/8 orlonger", "route-filter 10.1.0.0/16 exact"},
         {"reject"},
         Fate::left_out,
         "",
         {{route("10.1.1.0/24"), A}, {k10, R}}},
        {"route-filters: longer inside prefix-length-range",
         {"route-filter 10.1.0.0/16 longer", "route-filter 10.0.0.0/8 prefix-length-range /16-/24"},
         {"reject"},
         Fate::left_out,
         "",
         {{k10, A}, {route("10.2.0.0/16"), R}}},
        {"prefix-list-filter of no list", {"prefix-list-filter NONE orlonger"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"policy expression", {"policy (OTHER && OTHER)"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        /* names the file does not define: the device commits no such policy, and the term matches nothing */
        {"community not defined", {"community NOCOMM"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"as-path not defined", {"as-path NOAP"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"prefix-list not defined", {"prefix-list NOPL"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        {"policy not defined", {"policy NOPOL"}, {"reject"}, Fate::left_out, "", {{k10, R}}},
        /* actions, of the routes in 10.0.0.0/8 */
        {"accept", {"route-filter 10.0.0.0/8 orlonger"}, {"accept"}, Fate::held, "", {{k10, A}}},
        {"reject", {"route-filter 10.0.0.0/8 orlonger"}, {"reject"}, Fate::held, "", {{k10, R}, {k20, A}}},
        {"next term", {"route-filter 10.0.0.0/8 orlonger"}, {"next term"}, Fate::held, "", {{k10, A}}},
        {"next policy", {"route-filter 10.0.0.0/8 orlonger"}, {"next policy"}, Fate::held, "", {{k10, N}}},
        {"metric", {"route-filter 10.0.0.0/8 orlonger"}, {"metric 10", "reject"}, Fate::held, "Metric", {{k10, R}}},
        {"metric add", {"route-filter 10.0.0.0/8 orlonger"}, {"metric add 5", "reject"}, Fate::held, "Metric", {{k10, R}}},
        {"local-preference (action)",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"local-preference 200", "reject"},
         Fate::held,
         "Local Preference",
         {{k10, R}}},
        {"tag (action)", {"route-filter 10.0.0.0/8 orlonger"}, {"tag 7", "reject"}, Fate::held, "Route Tag", {{k10, R}}},
        {"preference (action)",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"preference 20", "reject"},
         Fate::held,
         "Preference",
         {{k10, R}}},
        {"community add",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"community add C1", "reject"},
         Fate::held,
         "Community",
         {{k10, R}}},
        {"community set",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"community set C1", "reject"},
         Fate::held,
         "Community",
         {{k10, R}}},
        {"community delete",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"community delete C1", "reject"},
         Fate::held,
         "Community",
         {{k10, R}}},
        {"next-hop (action)",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"next-hop 192.0.2.1", "reject"},
         Fate::held,
         "Next Hop",
         {{k10, R}}},
        {"as-path-prepend",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"as-path-prepend \"65000 65000\"", "reject"},
         Fate::held,
         "AS Path",
         {{k10, R}}},
        {"origin (action)", {"route-filter 10.0.0.0/8 orlonger"}, {"origin egp", "reject"}, Fate::held, "Origin", {{k10, R}}},
        {"damping", {"route-filter 10.0.0.0/8 orlonger"}, {"damping DAMP", "reject"}, Fate::held, "Damping", {{k10, R}}},
        {"external type (action)",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"external type 1", "reject"},
         Fate::held,
         "Metric Type",
         {{k10, R}}},
        /* actions that change nothing of the route's fate: reported, the term kept */
        {"community add not defined",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"community add NOCOMM", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"load-balance",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"load-balance per-packet", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"default-action",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"default-action accept", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        /* actions the model has no place for: they change the route, or what the device does with
         * it, never its fate; reported, the term kept with its accept or reject */
        {"trace", {"route-filter 10.0.0.0/8 orlonger"}, {"trace", "reject"}, Fate::decides_nothing, "", {{k10, R}}},
        {"install-nexthop",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"install-nexthop lsp L1", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"priority", {"route-filter 10.0.0.0/8 orlonger"}, {"priority high", "reject"}, Fate::decides_nothing, "", {{k10, R}}},
        {"forwarding-class (policy)",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"forwarding-class FC", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"destination-class",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"destination-class GOLD", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"source-class",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"source-class GOLD", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"cos-next-hop-map",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"cos-next-hop-map M", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"as-path-expand",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"as-path-expand last-as count 2", "reject"},
         Fate::decides_nothing,
         "",
         {{k10, R}}},
        {"tag2 (action)", {"route-filter 10.0.0.0/8 orlonger"}, {"tag2 5", "reject"}, Fate::decides_nothing, "", {{k10, R}}},
        {"tag2 on a term that goes on", {"route-filter 10.0.0.0/8 orlonger"}, {"tag2 6"}, Fate::decides_nothing, "", {{k10, A}}},
        /* ... unless the term goes on to a term that tests what the action changes: that term
         * would see another route than the device's, so the term is left out (the device rejects
         * the route once its path is expanded) */
        {"as-path-expand before a term testing the path",
         {"route-filter 10.0.0.0/8 orlonger"},
         {"as-path-expand last-as count 2"},
         Fate::left_out,
         "",
         {{with("10.1.0.0/16", [](Route &r) { r.as_path_length = 1; }), R}},
         {"as-path-calc-length 3 equal"},
         {"reject"}},
    };
    return rows;
}

/* The filter of row i ("G<i>") and the policy of row i ("P<i>"). */
std::string filter_name(std::size_t i) { return "G" + std::to_string(i); }
// The same index may stand for a filter G<i> and a policy P<i>. They do not clash, as the two
// kinds have different prefixes and go into different devices.
std::string policy_name(std::size_t i) { return "P" + std::to_string(i); }

/* The rows go into files of a few rows each, so that every report of a file is shown (a file's
 * messages beyond a few dozen are only counted): the filters of rows k*kRowsPerFile... in the
 * device "gf<k>", the policies in "gp<k>". */
constexpr std::size_t kRowsPerFile = 8;
// The division drops the remainder, so row 17 goes to gf2 together with rows 16 to 23. The tests
// call the same function to find the device of a row, which keeps them in step when kRowsPerFile
// changes.
std::string filter_host(std::size_t i) { return "gf" + std::to_string(i / kRowsPerFile); }
std::string policy_host(std::size_t i) { return "gp" + std::to_string(i / kRowsPerFile); }

/* What every file holds besides its rows: the lists, communities and policies rows name. */
const char *const kCommon = "set policy-options prefix-list L 10.1.0.0/16\n"
                            "set policy-options prefix-list PL 10.0.0.0/8\n"
                            "set policy-options community C1 members 65000:1\n"
                            "set policy-options as-path AP1 \"65000 .*\"\n"
                            "set policy-options damping DAMP half-life 10\n"
                            "set class-of-service code-point-aliases dscp MY 001000\n"
                            "set policy-options policy-statement OTHER term a from route-filter 10.0.0.0/8 orlonger\n"
                            "set policy-options policy-statement OTHER term a then accept\n"
                            "set policy-options policy-statement OTHER term b then reject\n"
                            "set firewall policer P1M if-exceeding bandwidth-limit 1m burst-size-limit 15k\n"
                            "set firewall policer P1M then discard\n";

/* One term's statements under `head`; a condition "to ..." is written as one (the route's
 * destination), the others after "from". */
void term(std::string &out, const std::string &head, const char *name, const std::vector<std::string> &from,
          const std::vector<std::string> &then) {
    // Searching backwards from position 0 can find "to " only at the very start, so this is a test
    // for a prefix. "to level 1" becomes "term row to level 1" and "protocol ospf" becomes "term
    // row from protocol ospf".
    for (const std::string &f : from) out += head + " term " + name + (f.rfind("to ", 0) == 0 ? " " : " from ") + f + "\n";
    // With no conditions only these lines are written, and the term then takes whatever reaches
    // it; that is how "last" is made. With both lists empty nothing would be written and the term
    // would not exist.
    for (const std::string &t : then) out += head + " term " + name + " then " + t + "\n";
}

/* The generated files: name to text. */
std::vector<std::pair<std::string, std::string>> grammar_files() {
    // A vector of pairs keeps the files in the order in which rows first need them. A search by
    // name is enough for a few dozen entries.
    std::vector<std::pair<std::string, std::string>> files;
    // Gives the text of a host's file and creates it on first use. The reference points into the
    // vector, and creating another file may move the elements, so it is good only until the next
    // call; each loop pass below asks for it once and finishes its row with it.
    const auto file_of = [&files](const std::string &host) -> std::string & {
        for (auto &[name, text] : files)
            if (name == host) return text;
        // A new file starts with its host name and the common definitions. Each file is a device
        // of its own, so the lists, communities and policies that its rows name have to be defined
        // in it again.
        files.emplace_back(host, "set system host-name " + host + "\n" + kCommon);
        return files.back().second;
    };
    const std::vector<FilterRow> &filters = filter_rows();
    for (std::size_t i = 0; i < filters.size(); ++i) {
        std::string &out = file_of(filter_host(i));
        const std::string head = "set firewall family inet filter " + filter_name(i);
        // A deny ahead of the row, for an address that no row's probe uses. The test sends a
        // packet from it to every filter, which shows that the terms before the row survive even
        // when the row's own term is left out.
        term(out, head, "first", {"source-address 198.51.100.66/32"}, {"discard"});
        term(out, head, "row", filters[i].from, filters[i].then);
        // Accepts what the row's term let through. A JunOS filter discards by default what no term
        // takes, so without this term a packet that the row does not match would be denied too,
        // and the probes could not tell a match from a miss.
        term(out, head, "last", {}, {"accept"});
    }
    const std::vector<PolicyRow> &policies = policy_rows();
    for (std::size_t i = 0; i < policies.size(); ++i) {
        std::string &out = file_of(policy_host(i));
        const std::string head = "set policy-options policy-statement " + policy_name(i);
        term(out, head, "first", {"route-filter 198.51.100.0/24 exact"}, {"reject"});
        term(out, head, "row", policies[i].from, policies[i].then);
        // Written between the row and the last term, and only when the row gives it actions. In
        // the last row the device expands an AS path of length 1 by two, the next term finds
        // length 3 and the route is rejected. Had the importer kept the term without the
        // expansion, that next term would have seen length 1.
        if (!policies[i].next_then.empty()) term(out, head, "next", policies[i].next_from, policies[i].next_then);
        // Gives a route that nothing before it decided a verdict of its own. It is also the term
        // that "next policy" must skip.
        term(out, head, "last", {}, {"accept"});
    }
    return files;
}

// Imports the generated files once, on the first call, and gives later calls the same result. The
// grammar tests all read this one run, so each can be run alone and in any order, and the
// references they take into its model stay valid to the end of the process.
const test_support::ImportRun &imported() {
    static const test_support::ImportRun run = [] {
        test_support::ImportSteps steps;
        // Hands the run a step that gets the work directory and fills it; the option "--juniper
        // juniper" below names the directory it makes there.
        steps.before = [](const std::filesystem::path &work) {
            // An output stream does not create missing directories, so without this the writes
            // below would open nothing.
            std::filesystem::create_directories(work / "juniper");
            // The stream is a temporary that lives for one statement, so each file is flushed and
            // closed before the next is written and before the step returns. Binary mode keeps the
            // line ends as they are in the text.
            for (const auto &[host, text] : grammar_files())
                std::ofstream(work / "juniper" / (host + ".conf"), std::ios::binary) << text;
        };
        return test_support::import_run(PELLARIN_E2E_BIN, "junos-list-grammar", "--juniper juniper --list-unaccounted", steps);
    }();
    return run;
}

/* The "IP Routing Parameters" row of the device `host`. */
const json &routing(const std::string &host) {
    // Missing data gives a reference to an empty object that lives as long as the program. The
    // lookups made on it then find nothing, and the test stops at its own check for null under the
    // row's trace rather than here.
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    if (node == nullptr || !(*node)["attributes"].contains("IP Routing Parameters")) return none;
    return (*node)["attributes"]["IP Routing Parameters"][0];
}

/* The report lines of the messages that name `what` ("filter G3 term row") and say "left out". */
bool left_out_reported(const std::string &what) {
    // Both texts must be on the same line, since other lines may name the same term for another
    // reason. The space after the name in "filter G1 term row" matters: without it the search for
    // G1 would also be satisfied by the report of G10.
    std::istringstream lines(imported().err);
    for (std::string line; std::getline(lines, line);)
        if (line.find(what) != std::string::npos && line.find(": left out: ") != std::string::npos) return true;
    return false;
}

/* The table `column` of a row (an empty one when the row has none, or the symbol "None"). */
const json &table_of(const json &row, const char *column) {
    // The empty table is static because the function returns a reference. Both sides of the
    // conditional are constant json values, so it yields a reference into the row and no copy; the
    // row passed in must therefore outlive the result.
    static const json none = json::array();
    return row.contains(column) && row[column].is_array() ? row[column] : none;
}

/* The first row of the table `column` of a row (an empty one when there is none). */
const json &first_of(const json &row, const char *column) {
    // An empty object rather than null lets calls be nested: when one level is missing, the levels
    // below come out empty as well, and a final value(column, "") gives its default.
    static const json none = json::object();
    const json &rows = table_of(row, column);
    return rows.empty() ? none : rows[0];
}

// Returns a pointer into the table, so it is valid as long as the table is, and null when no row
// has the name. Of several rows with the same name the first is taken.
const json *row_named(const json &rows, const char *column, const std::string &name) {
    if (!rows.is_array()) return nullptr;
    // The check for an object comes first because value() throws on any other kind of json. A row
    // without the column counts as having the name "".
    for (const json &r : rows)
        if (r.is_object() && r.value(column, "") == name) return &r;
    return nullptr;
}

/* Whether the term's saved rows name `written`: a match's property or a set's attribute. */
bool term_writes(const json &term, const char *column_of_matches, const std::string &written) {
    // Both tables are searched for either column, so a row need not say whether its keyword is a
    // condition or an action. A column that a saved row lacks reads as "", so an empty `written`
    // would match almost any row; the callers test for that before calling.
    for (const char *table : {"Match Info", "Set Info"})
        if (term.contains(table) && term[table].is_array())
            for (const json &r : term[table])
                if (r.value(column_of_matches, "") == written || r.value("Set Attribute", "") == written) return true;
    return false;
}

} // namespace

// The rows include terms that are left out and conditions that are not understood, so this also
// requires that the lines of such terms count as accounted for once they are reported.
TEST(JunosListGrammar, ImportRunsCleanlyWithEveryLineAccounted) {
    const test_support::ImportRun &r = imported();
    // A run that failed may have no model and partial messages, so the checks stop here.
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.err.find("unaccounted line"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("unplaced line"), std::string::npos) << r.err;
}

// Checks each filter row in four ways: whether its term is in the saved filter, whether it is
// reported as left out, whether it wrote the expected property, and what the saved filter does
// with the row's packets. The last check works on the imported model and not on the text, so it
// catches a term that was saved with a wrong value.
TEST(JunosListGrammar, FilterTermsGiveTheDevicesVerdictOrAreLeftOut) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const std::vector<FilterRow> &rows = filter_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FilterRow &row = rows[i];
        // The trace names the row in each failure message below, which is needed because all the
        // rows run through the same few checks.
        SCOPED_TRACE(std::string(row.keyword) + " (" + filter_name(i) + ")");
        const json *filter =
            row_named(table_of(routing(filter_host(i)), "Firewall Filter Configuration"), "Filter Name", filter_name(i));
        // A missing filter ends the whole test, as nothing below could be read. The checks on the
        // term use EXPECT instead, so one wrong row does not hide the rows after it.
        ASSERT_NE(filter, nullptr);
        // Null is a proper result here: it is what a left_out row must give.
        const json *term = row_named(table_of(*filter, "Filter Configuration"), "Term Name", "row");
        const bool left_out = row.fate == Fate::left_out;
        // Comparing the two conditions covers both mistakes: a term kept that should have gone,
        // and a term gone that should have been kept.
        EXPECT_EQ(term == nullptr, left_out) << "the term is kept, or left out";
        // The report must also be absent for a term that is kept, so a needless report fails as
        // well.
        EXPECT_EQ(left_out_reported("filter " + filter_name(i) + " term row"), left_out) << "a term left out is reported";
        // The null check has to come first, since a left-out term has no rows to search. Rows with
        // an empty `written` skip the check.
        if (term != nullptr && *row.written) {
            EXPECT_TRUE(term_writes(*term, "Match Property", row.written)) << term->dump();
        }
        /* the deny before the row decides first; a term left out: the permit after it decides
         * what the term took */
        std::vector<Probe> probes = {{tcp("198.51.100.66", "10.9.0.1", 80), D}};
        // For a term left out, the expected verdict is a permit for each packet. The row
        // "interface" has D for kIn on the device, but with its term gone the packet reaches
        // "last" and must be permitted.
        for (const Probe &p : row.probes) probes.push_back({p.packet, left_out ? P : p.device});
        for (const Probe &p : probes) {
            // A fresh record for each packet, so a complaint about one cell is charged to the
            // packet that met it and does not carry over to the next.
            packet_verdicts::Trouble t;
            const PV saved = packet_verdicts::junos_filter_verdict(*filter, p.packet, t);
            // Checked beside the verdict because a cell that could not be read might still lead to
            // the expected verdict by chance.
            EXPECT_EQ(t.why, "") << "a saved cell the evaluator cannot read";
            // The names are compared in place of the enum values so that a failure prints words.
            // Turning one side into a std::string makes this a comparison of text and not of
            // pointers.
            EXPECT_EQ(std::string(packet_verdicts::verdict_name(saved)), packet_verdicts::verdict_name(p.device));
        }
    }
}

// The same four checks as for the filters, with routes in place of packets and with a route map's
// terms in place of a filter's.
TEST(JunosListGrammar, PolicyTermsGiveTheDevicesVerdictOrAreLeftOut) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const std::vector<PolicyRow> &rows = policy_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PolicyRow &row = rows[i];
        SCOPED_TRACE(std::string(row.keyword) + " (" + policy_name(i) + ")");
        // The evaluator gets the device's whole routing row and not just one map, because a policy
        // can lean on others: the row "policy" calls OTHER, which is saved as a map of its own.
        const route_verdicts::Evaluator saved(routing(policy_host(i)));
        // The map is looked up as well, since the evaluator gives only verdicts and the checks on
        // the term need its saved rows.
        const json *map = row_named(table_of(routing(policy_host(i)), "Route Map Configuration"), "Map Label", policy_name(i));
        ASSERT_NE(map, nullptr);
        const json *term = row_named(table_of(*map, "Map Configuration"), "Term", "row");
        const bool left_out = row.fate == Fate::left_out;
        EXPECT_EQ(term == nullptr, left_out) << "the term is kept, or left out";
        EXPECT_EQ(left_out_reported("policy-statement " + policy_name(i) + " term row"), left_out)
            << "a term left out is reported";
        if (term != nullptr && *row.written) {
            EXPECT_TRUE(term_writes(*term, "Match Property", row.written)) << term->dump();
        }
        // Each policy is first asked about the prefix that its term "first" rejects, so the terms
        // around the row are tested even when the row has no probes.
        std::vector<RouteProbe> probes = {{route("198.51.100.0/24"), R}};
        // A left-out term leaves its routes to "last", which accepts. In the last row the device's
        // R becomes A: without the expansion the path length stays 1, the term "next" looks for 3
        // and does not match, and "last" takes the route.
        for (const RouteProbe &p : row.probes) probes.push_back({p.route, left_out ? A : p.device});
        // The evaluator is asked to let a policy that decides nothing fall through, so "next
        // policy" comes back as N instead of being turned into an accept or a reject.
        for (const RouteProbe &p : probes)
            EXPECT_EQ(std::string(route_verdicts::verdict_name(
                          saved.verdict(policy_name(i), p.route, route_verdicts::Ending::fall_through))),
                      route_verdicts::verdict_name(p.device))
                << p.route.prefix;
    }
}

/* An action that decides nothing of the fate is reported where the model has no place for it
 * (once, by its keyword), and its list is never said to filter nothing. */
TEST(JunosListGrammar, ActionsDecidingNothingAreReportedOnce) {
    // The messages of all the generated files are searched as one text, so "once" means once in
    // the whole run and not once for each device.
    const std::string &err = imported().err;
    // The texts carry no policy name, so each must come from a single row. The row "tag2 on a term
    // that goes on" uses the value 6 to keep clear of "tag2 5". The as-path-expand action stands
    // in two rows, but the second one's term is left out as a whole and must not add this message
    // too.
    for (const char *said : {"term row then: not read: the model has no place for it (load-balance per-packet)",
                             "term row then: not read: the model has no place for it (default-action accept)",
                             "term row then: not read: the model has no place for it (tag2 5)",
                             "term row then: not read: the model has no place for it (as-path-expand last-as count 2)",
                             "term row then: not read: the model has no place for it (trace)"}) {
        const std::size_t at = err.find(said);
        EXPECT_NE(at, std::string::npos) << said << "\n" << err;
        if (at != std::string::npos) {
            // Searching again from one place further on finds a second copy if there is one.
            EXPECT_EQ(err.find(said, at + 1), std::string::npos) << "reported once: " << said;
        }
    }
    // A term whose action is not read still has its conditions and its verdict, so no list of
    // these rows may be described as one without effect.
    EXPECT_EQ(err.find("filtering nothing"), std::string::npos) << err;
}

namespace {

/* A routing process's policies and a RIP group named with a blank, in both forms. */
const char *const kQuotedSet = "set system host-name jq-set\n"
                               "set interfaces ge-0/0/0 unit 0 family inet address 10.61.0.1/24\n"
                               "set interfaces ge-0/0/1 unit 0 family inet address 10.61.1.1/24\n"
                               "set protocols ospf export [ \"tag it\" OTHER ]\n"
                               "set protocols ospf area 0 interface ge-0/0/0.0\n"
                               "set protocols rip group \"rip one\" export \"rip out\"\n"
                               "set protocols rip group \"rip one\" receive version-2\n"
                               "set protocols rip group \"rip one\" send version-1\n"
                               "set protocols rip group \"rip one\" neighbor ge-0/0/1.0\n"
                               "set policy-options policy-statement \"tag it\" term a from protocol static\n"
                               "set policy-options policy-statement \"tag it\" term a then accept\n"
                               "set policy-options policy-statement OTHER term a from protocol bgp\n"
                               "set policy-options policy-statement OTHER term a then accept\n"
                               "set policy-options policy-statement \"rip out\" term a from protocol direct\n"
                               "set policy-options policy-statement \"rip out\" term a then accept\n";
const char *const kQuotedBraces = "system { host-name jq-br; }\n"
                                  "interfaces {\n"
                                  "    ge-0/0/0 { unit 0 { family inet { address 10.62.0.1/24; } } }\n"
                                  "    ge-0/0/1 { unit 0 { family inet { address 10.62.1.1/24; } } }\n"
                                  "}\n"
                                  "protocols {\n"
                                  "    ospf {\n"
                                  "        export [ \"tag it\" OTHER ];\n"
                                  "        area 0.0.0.0 { interface ge-0/0/0.0; }\n"
                                  "    }\n"
                                  "    rip {\n"
                                  "        group \"rip one\" {\n"
                                  "            export \"rip out\";\n"
                                  "            receive version-2;\n"
                                  "            send version-1;\n"
                                  "            neighbor ge-0/0/1.0;\n"
                                  "        }\n"
                                  "    }\n"
                                  "}\n"
                                  "policy-options {\n"
                                  "    policy-statement \"tag it\" { term a { from protocol static; then accept; } }\n"
                                  "    policy-statement OTHER { term a { from protocol bgp; then accept; } }\n"
                                  "    policy-statement \"rip out\" { term a { from protocol direct; then accept; } }\n"
                                  "}\n";

const test_support::ImportRun &quoted_import() {
    // Both files go through one import, as two devices told apart by their host names.
    static const test_support::ImportRun run =
        test_support::import_files(PELLARIN_E2E_BIN, "junos-quoted-process-names",
                                   {{"juniper/jq-set.conf", kQuotedSet}, {"juniper/jq-br.conf", kQuotedBraces}});
    return run;
}

} // namespace

// A quoted name holds a blank, so a reader that splits a statement at blanks would see two names
// or one with a stray quote. The test follows such names to where they are used: the OSPF
// process's policy list, the redistribution rows and the RIP interface.
TEST(JunosQuotedProcessNames, PoliciesAndRipGroupsReachTheirProcess) {
    const test_support::ImportRun &r = quoted_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // The names must be found among the defined policies in both forms, so no complaint about a
    // policy chain and no unread statement may appear.
    EXPECT_EQ(r.err.find("policy chain"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("not read"), std::string::npos) << r.err;
    for (const char *host : {"jq-set", "jq-br"}) {
        SCOPED_TRACE(host);
        const json *node = test_support::node_named(r.model, host);
        ASSERT_NE(node, nullptr);
        // The attributes belong to the static import's model, so this reference and those taken
        // from it below stay valid.
        const json &attrs = (*node)["attributes"];
        /* OSPF: the two policies named, the statics "tag it" accepts redistributed through it */
        const json &ospf = first_of(first_of(first_of(attrs, "OSPF Parameters"), "Processes"), "Process Parameters");
        std::vector<std::string> names;
        for (const json &p : table_of(ospf, "Routing Policies")) names.push_back(p.value("Route Map / Route Policy", ""));
        // The whole list is compared, so the order of the export statement must be kept and the
        // name "tag it" must be one entry without its quotes.
        EXPECT_EQ(names, (std::vector<std::string>{"tag it", "OTHER"}));
        // The term of "tag it" takes static routes and that of OTHER takes bgp, so the static row
        // has to name the first of the two policies.
        const json &statics = table_of(first_of(first_of(ospf, "Redistribution"), "Routing Protocols"), "Static");
        ASSERT_FALSE(statics.empty()) << ospf.dump();
        EXPECT_EQ(statics[0].value("Route Map / Route Policy", ""), "tag it");
        /* RIP: the group's versions and export policy on its interface, its directly connected
         * routes redistributed through the policy */
        const json &rip = first_of(attrs, "RIP Parameters");
        // The configuration names the logical interface ge-0/0/1.0, while the saved row goes by
        // the interface without its unit.
        const json *intf = row_named(table_of(rip, "Interface Information"), "Name", "ge-0/0/1");
        ASSERT_NE(intf, nullptr) << rip.dump();
        // The versions are set on the group and not on the neighbor, so finding them here shows
        // that the interface inherits them from a group with a quoted name.
        EXPECT_EQ(intf->value("Receive Version", ""), "Version2");
        EXPECT_EQ(intf->value("Send Version", ""), "Version1");
        // The group's export policy has a second effect beside the redistribution: it is saved as
        // the filter on what this interface sends.
        EXPECT_EQ(first_of(*intf, "Route Filters").value("Send Filter", ""), "rip out");
        // The name "Process Parameters" occurs at two levels, a table whose row holds another
        // table of that name, hence the two nested calls.
        const json &process = first_of(first_of(rip, "Process Parameters"), "Process Parameters");
        const json &direct = table_of(first_of(first_of(process, "Redistribution"), "Routing Protocols"), "Directly Connected");
        ASSERT_FALSE(direct.empty()) << process.dump();
        // "protocol direct" in the policy is saved under "Directly Connected", and the row must
        // name the policy without its quotes.
        EXPECT_EQ(direct[0].value("Route Map / Route Policy", ""), "rip out");
    }
}

namespace {

/* ---- policy chains ---- */

/* An OSPF "export [ P1 P2 ]" chain: what the saved process redistributes, the policy its static
 * and its directly connected routes go through ("" none), and whether the direct routes are left
 * out, reported at the export line. Each case is a device of its own ("jc<i>"). */
struct ChainCase {
    const char *name;
    // An entry such as "then reject", without a term, is the policy's own final action and applies
    // after its terms. Entries that share a term name are statements of one term.
    std::vector<std::string> p1, p2; /* each policy's statements after "policy-statement Pn" */
    // The comparison is with the name in the saved row, and "" stands for no such row, so these
    // must not be null pointers.
    const char *statics, *direct;
    // True where both policies have a say over the direct routes, so that naming either one alone
    // would be wrong. It is false where no direct routes are exported simply because the first
    // policy rejects them: that is the right result and needs no report.
    bool reported;
};

const std::vector<ChainCase> &chain_cases() {
    // The second policy is the same in each case: it accepts direct routes and says nothing of
    // static ones. A static row can therefore name P1 or nothing, and the cases differ in what P1
    // leaves for P2.
    const std::vector<std::string> direct_accepted = {"term c from protocol direct", "term c then accept"};
    static const std::vector<ChainCase> cases = {
        {"the first policy's own reject decides the direct routes",
         {"term s from protocol static", "term s then accept", "then reject"},
         direct_accepted,
         "P1",
         "",
         false},
        {"a term without conditions rejects them",
         {"term s from protocol static", "term s then accept", "term r then reject"},
         direct_accepted,
         "P1",
         "",
         false},
        {"the first policy passes them on",
         {"term s from protocol static", "term s then accept"},
         direct_accepted,
         "P1",
         "P2",
         false},
        {"a term that goes on passes them on",
         {"term d from protocol direct", "term d then next term"},
         direct_accepted,
         "",
         "P2",
         false},
        {"the first policy accepts them all", direct_accepted, direct_accepted, "", "P1", false},
        /* a term naming no protocol takes the routes of each */
        {"the first policy decides them all without naming them",
         {"term t from route-filter 10.0.0.0/8 orlonger", "term t then accept", "then reject"},
         direct_accepted,
         "P1",
         "P1",
         false},
        {"the first policy rejects some of them",
         {"term p from protocol direct", "term p from route-filter 10.0.0.0/8 orlonger", "term p then reject"},
         direct_accepted,
         "",
         "",
         true},
        {"the first policy changes them and goes on",
         {"term m from protocol direct", "term m then metric 5", "term m then next policy"},
         direct_accepted,
         "",
         "",
         true},
        /* the model holds no term for what the left-out term took (reported with the term) */
        {"the first policy's term is left out",
         {"term a from protocol direct", "term a from aggregate-contributor", "term a then reject"},
         direct_accepted,
         "",
         "P2",
         false},
    };
    return cases;
}

// The index also picks the third octet of the device's interface address, 10.70.<i>.1, and the
// name of its file, which the test uses to find its reports.
std::string chain_host(std::size_t i) { return "jc" + std::to_string(i); }

// The export statement is the third line of each generated case, after the host name and the
// interface address. A line added before it in chains_import changes the number expected here.
constexpr const char *kChainLeftOut = "line 3: export: direct routes left out: several policies of the chain decide them, and "
                                      "the model redistributes them through one policy; the process now exports none of them";

/* The chain in a routing instance's OSPF and in RIP, and a policy expression. */
const char *const kChainOthers = "set system host-name jc-others\n"
                                 "set interfaces ge-0/0/0 unit 0 family inet address 10.71.0.1/24\n"
                                 "set interfaces ge-0/0/1 unit 0 family inet address 10.71.1.1/24\n"
                                 "set interfaces ge-0/0/2 unit 0 family inet address 10.71.2.1/24\n"
                                 "set routing-instances RI instance-type vrf\n"
                                 "set routing-instances RI interface ge-0/0/0.0\n"
                                 "set routing-instances RI route-distinguisher 65000:1\n"
                                 "set routing-instances RI vrf-target target:65000:1\n"
                                 "set routing-instances RI protocols ospf export [ STATICS-ONLY CONNECTED ]\n"
                                 "set routing-instances RI protocols ospf area 0 interface ge-0/0/0.0\n"
                                 "set protocols rip export [ STATICS-ONLY CONNECTED ]\n"
                                 "set protocols rip group R neighbor ge-0/0/1.0\n"
                                 "set protocols ospf export ( STATICS-ONLY || CONNECTED )\n"
                                 "set protocols ospf area 0 interface ge-0/0/2.0\n"
                                 "set policy-options policy-statement STATICS-ONLY term s from protocol static\n"
                                 "set policy-options policy-statement STATICS-ONLY term s then accept\n"
                                 "set policy-options policy-statement STATICS-ONLY then reject\n"
                                 "set policy-options policy-statement CONNECTED term c from protocol direct\n"
                                 "set policy-options policy-statement CONNECTED term c then accept\n";

/* BGP: the protocol's import and export, a group's import chain, a neighbour's own import, in
 * braces; the most specific level's chain is the one the router applies. */
const char *const kChainBgp = "system { host-name jc-bgp; }\n"
                              "routing-options { autonomous-system 65000; }\n"
                              "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.72.0.1/24; } } } }\n"
                              "protocols {\n"
                              "    bgp {\n"
                              "        import TOP;\n"
                              "        export [ OUT1 OUT2 ];\n"
                              "        group G {\n"
                              "            type external;\n"
                              "            peer-as 65001;\n"
                              "            import [ IN1 IN2 ];\n"
                              "            neighbor 10.72.0.2;\n"
                              "            neighbor 10.72.0.3 {\n"
                              "                import OWN;\n"
                              "            }\n"
                              "        }\n"
                              "        group X {\n"
                              "            type external;\n"
                              "            peer-as 65002;\n"
                              "            import ( IN1 && IN2 );\n"
                              "            neighbor 10.72.0.4;\n"
                              "        }\n"
                              "    }\n"
                              "}\n"
                              "policy-options {\n"
                              "    policy-statement TOP { then accept; }\n"
                              "    policy-statement IN1 { term t { from { route-filter 10.0.0.0/8 orlonger; } then accept; } }\n"
                              "    policy-statement IN2 { then reject; }\n"
                              "    policy-statement OWN { then accept; }\n"
                              "    policy-statement OUT1 { term s { from protocol static; then accept; } }\n"
                              "    policy-statement OUT2 { then reject; }\n"
                              "}\n";

// One import serves the three chain tests: the two fixed configurations and one generated device
// for each chain case. They are in the same run, so the tests have to pick reports by file name.
const test_support::ImportRun &chains_import() {
    static const test_support::ImportRun run = [] {
        std::vector<std::pair<std::string, std::string>> files = {{"juniper/jc-others.conf", kChainOthers},
                                                                  {"juniper/jc-bgp.conf", kChainBgp}};
        const std::vector<ChainCase> &cases = chain_cases();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // The two policies are written after the process that names them, so the chain has to
            // be resolved once the whole file has been read. The export must stay on the third
            // line, the one the expected report names.
            std::string text = "set system host-name " + chain_host(i) + "\n" +
                               "set interfaces ge-0/0/0 unit 0 family inet address 10.70." + std::to_string(i) + ".1/24\n" +
                               "set protocols ospf export [ P1 P2 ]\n" + "set protocols ospf area 0 interface ge-0/0/0.0\n";
            // The statements are written in the order of the case, and that order counts: a
            // policy's terms are tried from the top.
            for (const std::string &st : cases[i].p1) text += "set policy-options policy-statement P1 " + st + "\n";
            for (const std::string &st : cases[i].p2) text += "set policy-options policy-statement P2 " + st + "\n";
            files.emplace_back("juniper/" + chain_host(i) + ".conf", text);
        }
        return test_support::import_files(PELLARIN_E2E_BIN, "junos-policy-chains", files);
    }();
    return run;
}

// Reads the chains run, unlike routing(), which reads the grammar run. An unknown host gives an
// empty object, so the lookups below end in "" or an empty list and the comparison fails with a
// readable difference.
const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = test_support::node_named(chains_import().model, host);
    return node != nullptr ? (*node)["attributes"] : none;
}

/* The "Route Map / Route Policy" of a source's row of a process's "Redistribution" ("" none). */
std::string redistributed_through(const json &process, const char *source) {
    const json &rows = table_of(first_of(first_of(process, "Redistribution"), "Routing Protocols"), source);
    // No row and a row without a policy both read as "", so a source that is redistributed without
    // any policy is not told apart from one that is not redistributed.
    return rows.empty() ? "" : rows[0].value("Route Map / Route Policy", "");
}

/* The OSPF process of the VRF ("" the main instance's). */
const json &ospf_process(const json &attrs, const std::string &vrf) {
    static const json none = json::object();
    // A process saved without a "VRF Name" reads as "", which is how the empty argument finds the
    // main instance. The first process that fits is taken.
    for (const json &p : table_of(first_of(attrs, "OSPF Parameters"), "Processes"))
        if (p.value("VRF Name", "") == vrf) return first_of(p, "Process Parameters");
    return none;
}

/* The policy names of a "Routing Policies" table of one direction, in order. */
std::vector<std::string> policies_of(const json &row, const char *direction) {
    // Policies of the other direction are skipped and the order of the rest is kept, as the order
    // of a chain decides which policy acts first.
    std::vector<std::string> out;
    for (const json &p : table_of(row, "Routing Policies"))
        if (p.value("Applicable Direction", "") == direction) out.push_back(p.value("Route Map / Route Policy", ""));
    return out;
}

} // namespace

// A process redistributes a protocol's routes through the first policy of its export chain that
// acts on them, when that policy decides them all or no later one may accept them: a policy
// before it passes them on untouched, and one that decides them all (its own reject, a term
// without conditions) leaves nothing for the next. A chain whose policies decide them between
// them is left out for that protocol, reported at the export line.
TEST(JunosPolicyChains, ExportRedistributesThroughThePolicyThatDecides) {
    const test_support::ImportRun &r = chains_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(r.err.find("unaccounted line"), std::string::npos) << r.err;
    const std::vector<ChainCase> &cases = chain_cases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ChainCase &c = cases[i];
        SCOPED_TRACE(std::string(c.name) + " (" + chain_host(i) + ")");
        const json &ospf = ospf_process(attrs_of(chain_host(i)), "");
        // The process keeps both names in order even in the cases where the direct routes are left
        // out; what is dropped there is the redistribution and not the chain.
        EXPECT_EQ(policies_of(ospf, "Out"), (std::vector<std::string>{"P1", "P2"})) << "the chain is kept";
        EXPECT_EQ(redistributed_through(ospf, "Static"), c.statics);
        // This is where the cases differ most: P1, P2 or none, depending on which policy has the
        // whole say over the direct routes.
        EXPECT_EQ(redistributed_through(ospf, "Directly Connected"), c.direct);
        // The full list of this file's export reports is compared, so a case that needs no report
        // fails on any report, and one that needs it fails when it comes twice or with another
        // line number.
        EXPECT_EQ(test_support::report_lines(r.err, chain_host(i) + ".conf", {"export:"}),
                  c.reported ? std::vector<std::string>{kChainLeftOut} : std::vector<std::string>{});
    }
}

// The same rule in a routing instance's OSPF and in RIP; a policy expression is not a chain.
TEST(JunosPolicyChains, RoutingInstanceAndRipChainsAndExpressions) {
    const test_support::ImportRun &r = chains_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const json &attrs = attrs_of("jc-others");
    // The routing instance's process has the chain STATICS-ONLY, CONNECTED, and the main one has
    // the policy expression, so taking the wrong process would fail the checks below.
    const json &vrf = ospf_process(attrs, "RI");
    EXPECT_EQ(redistributed_through(vrf, "Static"), "STATICS-ONLY") << vrf.dump();
    // STATICS-ONLY ends in a reject of its own, so direct routes never reach CONNECTED and none
    // are exported. This is the first chain case again with other names.
    EXPECT_EQ(redistributed_through(vrf, "Directly Connected"), "");
    const json &rip = first_of(first_of(first_of(attrs, "RIP Parameters"), "Process Parameters"), "Process Parameters");
    // RIP's chain is set on the protocol itself and not on a group, and it must be kept and
    // resolved as the OSPF one is.
    EXPECT_EQ(policies_of(rip, "Out"), (std::vector<std::string>{"STATICS-ONLY", "CONNECTED"}));
    EXPECT_EQ(redistributed_through(rip, "Static"), "STATICS-ONLY") << rip.dump();
    EXPECT_EQ(redistributed_through(rip, "Directly Connected"), "");
    /* "( A || B )": reported, and no policy named "(" or "||" */
    const json &main = ospf_process(attrs, "");
    EXPECT_EQ(policies_of(main, "Out"), std::vector<std::string>{});
    // STATICS-ONLY would accept static routes by itself, so an empty result shows that no single
    // policy was picked out of the expression.
    EXPECT_EQ(redistributed_through(main, "Static"), "");
    EXPECT_EQ(test_support::report_lines(r.err, "jc-others.conf", {"policy expression"}),
              std::vector<std::string>{"line 13: export: not read: a policy expression combines policies, and the model holds "
                                       "a chain of policies in order only; no policy of it is applied here"});
}

// A BGP group's or neighbour's import or export chain replaces the one of the level above (the
// protocol's, the group's); a level without one takes the nearest level's.
TEST(JunosPolicyChains, BgpPeersTakeTheMostSpecificChain) {
    const test_support::ImportRun &r = chains_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const json &bgp = first_of(attrs_of("jc-bgp"), "BGP Parameters");
    // Maps a neighbor's address to its import and export chains. Looking up an address that was
    // not imported gives two empty lists, so the comparison below fails and shows them.
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> seen;
    for (const json &n : table_of(bgp, "Neighbors")) {
        const json &props = first_of(n, "Neighbor Properties");
        const json &af = first_of(first_of(props, "Address Family Parameters"), "Address Family Properties");
        seen[n.value("IP Address", "")] = {policies_of(af, "In"), policies_of(af, "Out")};
    }
    // The export chain is set at the protocol level alone, so the three neighbors inherit the same
    // two policies while their imports differ.
    const std::vector<std::string> out = {"OUT1", "OUT2"};
    // This neighbor has no import of its own and takes its group's two policies. TOP, set on the
    // protocol, must not appear: the group's chain replaces it and is not added to it.
    EXPECT_EQ(seen["10.72.0.2"], std::make_pair(std::vector<std::string>{"IN1", "IN2"}, out));
    // The neighbor's own import replaces its group's chain in full, so IN1 and IN2 must be gone.
    EXPECT_EQ(seen["10.72.0.3"], std::make_pair(std::vector<std::string>{"OWN"}, out));
    /* a policy expression is reported, and the protocol's import is the group's then */
    EXPECT_EQ(seen["10.72.0.4"], std::make_pair(std::vector<std::string>{"TOP"}, out));
    EXPECT_EQ(test_support::report_lines(r.err, "jc-bgp.conf", {"policy expression"}),
              std::vector<std::string>{"line 20: protocols bgp group X import: not read: a policy expression combines "
                                       "policies, and the model holds a chain of policies in order only; no policy of it is "
                                       "applied here"});
}
