/* The traffic classes and policers of saved projects judged by what they do to packets, not by
 * their rows: a grammar table of the class-map "match" criteria of IOS, NX-OS and IOS-XR and of
 * the policer forms (with the JunOS ones), each row a small policy on an interface, all in one
 * import. For every row the saved policy's outcome on a few packets (support/class_verdicts.h) is
 * the device's; a class the model cannot hold as the device's is left out with its policy class
 * and reported, and a policer whose rate is not read is never made. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/class_verdicts.h"
#include "support/e2e_import.h"
#include "support/shared_data.h"

using nlohmann::json;
using namespace class_verdicts;

namespace {

/* What becomes of a row's statement: the model holds it, its class is left out (reported), or
 * the statement stands with a part reported that changes no packet's fate here. */
enum class Fate { held, left_out, reported };

/* A packet and the outcome the device gives it ("CLASS: actions", "-" when no class takes it). */
struct Try {
    // The fields a helper does not set keep the defaults of Packet, so a packet differs from a
    // plain one in just the property that its row is about.
    Packet packet;
    // For a class that takes the packet the text begins with "CM", which the test replaces by the
    // row's own class name before it compares.
    const char *device;
};

// One helper for each property keeps the rows short. A precedence is tried with this one too, as
// it is the upper three bits of the DSCP: precedence 3 is DSCP 24.
Packet dscp(int v) {
    Packet p;
    p.dscp = v;
    return p;
}
// Sets a field that has no helper of its own. The parameter is a plain function pointer, so the
// lambdas in the table may capture nothing. The packet comes in by value, and the changed copy is
// returned.
Packet with(Packet p, void (*set)(Packet &)) {
    set(p);
    return p;
}
Packet cos(int v) {
    Packet p;
    p.cos = v;
    return p;
}
// A complete five-tuple, so that an access list can be applied to it. The port given is the
// destination port.
Packet tcp(int port) {
    Packet p;
    // 6 is the IP protocol number of TCP.
    p.ip.proto = 6;
    p.ip.src = packet_verdicts::ip("192.0.2.1");
    p.ip.dst = packet_verdicts::ip("198.51.100.1");
    // The source port is fixed outside the RTP range of the table, 16384 to 32767, so a packet can
    // fall into that range by its destination port alone.
    p.ip.sport = 40000;
    p.ip.dport = port;
    return p;
}
// The same addresses and ports as the TCP packet with protocol 17, so a pair such as udp(53) and
// tcp(53) differs in the protocol and nothing else.
Packet udp(int port) {
    Packet p = tcp(port);
    p.ip.proto = 17;
    return p;
}
// The application is given by name, as a "match protocol" line names it; no ports are set, so the
// outcome cannot come from them.
Packet app(const char *name) {
    Packet p;
    p.protocol = name;
    return p;
}
Packet length(int n) {
    Packet p;
    p.length = n;
    return p;
}

/* One class map of the grammar table: its mode and match lines, which the generator puts into
 * "class-map MODE CMn" with "policy-map PMn" / "class CMn" / "set qos-group 7" on an interface of
 * its own. The outcome of a held row's packets names the class ("CM": the row's class). */
struct MatchRow {
    // Selects the syntax around the lines and the files the row goes into. A value other than
    // these three would match no pass of the generator and leave the row without a place.
    const char *os; /* "ios", "nx", "xr" */
    // Written into the class map's header as it stands. It decides the fate of a class with an
    // unsupported criterion: the match-any row of "dscp ef" with a security group keeps its class,
    // the match-all row of "dscp af21" with the same group loses it.
    const char *mode;
    // Without indentation, which the generator adds for each system. The first line also labels
    // the row in failure messages, so there must be at least one.
    std::vector<const char *> lines;
    Fate fate;
    // Tried whatever the fate is. When the class is left out they expect "-", which shows that the
    // policy does not catch the packet by some other way.
    std::vector<Try> tries;
};

// The number 7 is the queue group the generator sets in every policy of the match table, so this
// one text serves all of its rows.
constexpr const char *T = "CM: set QoS Group=7"; /* the row's class takes the packet */
constexpr const char *N = "-";                   /* no class does */

// A row's index is its identity: it names the class CMn and the policy PMn and is the index of its
// place in generated(). Rows can be inserted anywhere, since no test writes such a number down.
const std::vector<MatchRow> &match_rows() {
    // The packets sit on both sides of a limit where there is one. "ip rtp 16384 16383" is a first
    // port and a span: 16384 + 16383 = 32767, so 32767 is taken and 32768 is not, nor is TCP port
    // 20000 inside the range. "packet length min 100 max 200" takes both 100 and 200. Names are
    // tried by number: af21 is 18, ef 46, cs4 32, and precedence "critical" is 5, or DSCP 40.
    static const std::vector<MatchRow> rows = {
        /* IOS and IOS-XE */
        {"ios", "match-all", {"match dscp af21"}, Fate::held, {{dscp(18), T}, {dscp(20), N}}},
        {"ios", "match-all", {"match ip dscp 10 12"}, Fate::held, {{dscp(12), T}, {dscp(11), N}}},
        {"ios", "match-all", {"match dscp default"}, Fate::held, {{dscp(0), T}, {dscp(1), N}}},
        {"ios", "match-all", {"match not dscp ef"}, Fate::held, {{dscp(46), N}, {dscp(0), T}}},
        {"ios", "match-all", {"match precedence 3 critical"}, Fate::held, {{dscp(24), T}, {dscp(40), T}, {dscp(16), N}}},
        {"ios", "match-all", {"match ip precedence flash-override"}, Fate::held, {{dscp(32), T}, {dscp(24), N}}},
        {"ios", "match-all", {"match cos 3 4"}, Fate::held, {{cos(3), T}, {cos(4), T}, {cos(5), N}}},
        {"ios", "match-all", {"match access-group name WEB"}, Fate::held, {{tcp(80), T}, {tcp(22), N}}},
        {"ios", "match-all", {"match access-group 101"}, Fate::held, {{udp(53), T}, {tcp(53), N}}},
        {"ios", "match-all", {"match protocol http"}, Fate::held, {{app("http"), T}, {app("https"), N}}},
        {"ios", "match-all", {"match protocol http url \"*.exe\""}, Fate::left_out, {{app("http"), N}}},
        {"ios",
         "match-all",
         {"match input-interface GigabitEthernet1/1"},
         Fate::held,
         {{with({}, [](Packet &p) { p.in_interface = "GigabitEthernet1/1"; }), T},
          {with({}, [](Packet &p) { p.in_interface = "GigabitEthernet1/2"; }), N}}},
        {"ios", "match-all", {"match class-map INNER-EF"}, Fate::held, {{dscp(46), T}, {dscp(0), N}}},
        {"ios",
         "match-all",
         {"match ip rtp 16384 16383"},
         Fate::held,
         {{udp(16384), T}, {udp(32767), T}, {udp(32768), N}, {udp(16383), N}, {tcp(20000), N}}},
        {"ios", "match-all", {"match not ip rtp 16384 100"}, Fate::left_out, {{udp(80), N}}},
        {"ios",
         "match-all",
         {"match packet length min 100 max 200"},
         Fate::held,
         {{length(100), T}, {length(200), T}, {length(99), N}, {length(201), N}}},
        {"ios", "match-all", {"match not packet length min 100"}, Fate::left_out, {{length(50), N}}},
        {"ios",
         "match-all",
         {"match qos-group 5"},
         Fate::held,
         {{with({}, [](Packet &p) { p.qos_group = 5; }), T}, {with({}, [](Packet &p) { p.qos_group = 4; }), N}}},
        {"ios",
         "match-all",
         {"match discard-class 2"},
         Fate::held,
         {{with({}, [](Packet &p) { p.discard_class = 2; }), T}, {with({}, [](Packet &p) { p.discard_class = 1; }), N}}},
        {"ios",
         "match-all",
         {"match fr-dlci 100"},
         Fate::held,
         {{with({}, [](Packet &p) { p.dlci = 100; }), T}, {with({}, [](Packet &p) { p.dlci = 101; }), N}}},
        {"ios",
         "match-all",
         {"match fr-de"},
         Fate::held,
         {{with({}, [](Packet &p) { p.de = 1; }), T}, {with({}, [](Packet &p) { p.de = 0; }), N}}},
        {"ios",
         "match-all",
         {"match mpls experimental topmost 3 4"},
         Fate::held,
         {{with({}, [](Packet &p) { p.exp = 3; }), T}, {with({}, [](Packet &p) { p.exp = 5; }), N}}},
        {"ios",
         "match-all",
         {"match source-address mac 0000.1111.2222"},
         Fate::held,
         {{with({}, [](Packet &p) { p.src_mac = "0000.1111.2222"; }), T},
          {with({}, [](Packet &p) { p.src_mac = "0000.1111.3333"; }), N}}},
        {"ios",
         "match-all",
         {"match destination-address mac 0000.1111.2222"},
         Fate::held,
         {{with({}, [](Packet &p) { p.dst_mac = "0000.1111.2222"; }), T},
          {with({}, [](Packet &p) { p.dst_mac = "0000.1111.3333"; }), N}}},
        {"ios",
         "match-all",
         {"match vlan 10-20"},
         Fate::held,
         {{with({}, [](Packet &p) { p.vlan = 15; }), T}, {with({}, [](Packet &p) { p.vlan = 21; }), N}}},
        {"ios", "match-all", {"match security-group source tag 10"}, Fate::left_out, {{dscp(0), N}}},
        {"ios", "match-all", {"match dscp af21", "match security-group source tag 10"}, Fate::left_out, {{dscp(18), N}}},
        {"ios", "match-any", {"match dscp ef", "match security-group source tag 10"}, Fate::held, {{dscp(46), T}, {dscp(10), N}}},
        {"ios", "match-any", {"match security-group source tag 10"}, Fate::left_out, {{dscp(0), N}}},
        {"ios", "match-all", {"match any"}, Fate::held, {{dscp(0), T}, {dscp(46), T}}},
        {"ios", "match-any", {"match dscp ef", "match any"}, Fate::held, {{dscp(0), T}, {dscp(46), T}}},
        {"ios", "match-all", {"match any", "match dscp ef"}, Fate::held, {{dscp(46), T}, {dscp(0), N}}},
        {"ios", "match-all", {"match not any"}, Fate::left_out, {{dscp(0), N}}},
        {"ios", "match-all", {"match atm clp"}, Fate::left_out, {{dscp(0), N}}},
        {"ios", "match-all", {"match cos inner 3"}, Fate::left_out, {{cos(3), N}}},
        {"ios", "match-all", {"match dscp bogus"}, Fate::left_out, {{dscp(0), N}}},
        {"ios", "match-all", {"match class-map OUTER-LEFT"}, Fate::left_out, {{dscp(46), N}}},
        /* a class a match-any class names that the model does not hold: the class keeps its other criteria */
        {"ios", "match-any", {"match class-map INNER-LEFT", "match dscp cs1"}, Fate::held, {{dscp(8), T}, {dscp(0), N}}},
        {"ios", "match-any", {"match class-map NOCLASS", "match dscp cs3"}, Fate::held, {{dscp(24), T}, {dscp(0), N}}},
        {"ios", "match-all", {"match class-map NOCLASS", "match dscp cs4"}, Fate::left_out, {{dscp(32), N}}},
        /* NX-OS: lists and ranges */
        {"nx", "match-all", {"match dscp 26,34"}, Fate::held, {{dscp(26), T}, {dscp(34), T}, {dscp(30), N}}},
        {"nx",
         "match-all",
         {"match dscp 10-12"},
         Fate::held,
         {{dscp(10), T}, {dscp(11), T}, {dscp(12), T}, {dscp(13), N}, {dscp(9), N}}},
        {"nx", "match-any", {"match dscp 10-12,af41"}, Fate::held, {{dscp(34), T}, {dscp(11), T}, {dscp(36), N}}},
        {"nx", "match-all", {"match cos 3,4"}, Fate::held, {{cos(4), T}, {cos(2), N}}},
        {"nx", "match-all", {"match cos 0-2"}, Fate::held, {{cos(0), T}, {cos(2), T}, {cos(3), N}}},
        {"nx", "match-all", {"match precedence 3,5"}, Fate::held, {{dscp(40), T}, {dscp(32), N}}},
        {"nx", "match-all", {"match not dscp 0-7"}, Fate::held, {{dscp(8), T}, {dscp(3), N}}},
        {"nx", "match-all", {"match access-group name WEB"}, Fate::held, {{tcp(80), T}, {tcp(443), N}}},
        {"nx", "match-all", {"match dscp 12-10"}, Fate::left_out, {{dscp(11), N}}},
        /* IOS-XR: the ipv4 and ipv6 qualifiers */
        {"xr", "match-any", {"match dscp ipv4 cs4"}, Fate::held, {{dscp(32), T}, {dscp(0), N}}},
        {"xr", "match-any", {"match not dscp ipv4 cs2 cs3 cs4"}, Fate::held, {{dscp(16), N}, {dscp(0), T}}},
        {"xr", "match-any", {"match dscp ipv6 ef"}, Fate::left_out, {{dscp(46), N}}},
        {"xr", "match-all", {"match precedence ipv4 3"}, Fate::held, {{dscp(24), T}, {dscp(0), N}}},
        {"xr", "match-any", {"match dscp af11 af12"}, Fate::held, {{dscp(12), T}, {dscp(14), N}}},
        {"xr", "match-any", {"match dscp 10-12"}, Fate::held, {{dscp(11), T}, {dscp(13), N}}},
        {"xr", "match-any", {"match access-group ipv4 WEB"}, Fate::held, {{tcp(80), T}, {tcp(22), N}}},
        {"xr", "match-any", {"match access-group ipv6 WEB6"}, Fate::left_out, {{tcp(80), N}}},
        {"xr",
         "match-any",
         {"match qos-group 3"},
         Fate::held,
         {{with({}, [](Packet &p) { p.qos_group = 3; }), T}, {with({}, [](Packet &p) { p.qos_group = 2; }), N}}},
        {"xr",
         "match-any",
         {"match mpls experimental topmost 5"},
         Fate::held,
         {{with({}, [](Packet &p) { p.exp = 5; }), T}, {with({}, [](Packet &p) { p.exp = 4; }), N}}},
    };
    return rows;
}

/* One policer of the grammar table, in the class-default of "policy-map PPn" on an interface of
 * its own (IOS-XR: its actions on lines of their own under it). The policer profile
 * "PPn/class-default" holds `rate` (relative when `percent`) and `burst` ("Conform Burst Size",
 * -1: not written); its action for a packet of each stage is the device's. A policer not read
 * makes no profile and no action (`rate` -1). */
struct PoliceRow {
    // Decides more than syntax, since the same form can act differently: a policer without a peak
    // rate gives its violate action to all excess on NX-OS, and a bare rate is in kbit/s on
    // IOS-XR.
    const char *os;
    // The first is the police statement itself; those after it are actions in its block, each on a
    // line of its own that a report can name.
    std::vector<const char *> lines;
    Fate fate;
    // For a held row the empty text is also the search text, and it matches whatever is reported
    // on the row's lines, so any message at all makes such a row fail.
    const char *report; /* what the messages say of it, on its first line; "" nothing */
    // In bits per second, or in percent when `percent` is set. A negative value is the mark of a
    // policer that must not exist, and the fields after it are then not looked at.
    double rate;
    bool percent;
    // In bytes, also where the statement gives the burst as a time or in kbytes.
    long long burst;
    // Conform is within the committed rate, exceed above it and violate above the peak. Where a
    // device knows two outcomes only, exceed and violate are expected to be equal.
    const char *conform, *exceed, *violate;
};

// As in the match table, the index of a row names its policy, PPn, and finds its place in
// generated().
const std::vector<PoliceRow> &police_rows() {
    // A burst in time is the rate times the time, in bytes: 100 mbps for 200 ms is 20,000,000 bits
    // or 2,500,000 bytes, and 10 mbps for 5 ms is 50,000 bits or 6250 bytes. With a rate in
    // percent there is no rate to multiply, so that burst is reported and the cell left unwritten.
    // The IOS-XR rate 2000 has no unit and is 2000 kbit/s, or 2e6.
    static const std::vector<PoliceRow> rows = {
        {"ios", {"police 8000"}, Fate::held, "", 8000, false, -1, "police Transmit", "police Drop", "police Drop"},
        {"ios",
         {"police 8000 1500 3000 conform-action transmit exceed-action drop"},
         Fate::held,
         "",
         8000,
         false,
         1500,
         "police Transmit",
         "police Drop",
         "police Drop"},
        {"ios",
         {"police cir 50000000 bc 1000000 conform-action transmit violate-action drop"},
         Fate::held,
         "",
         5e7,
         false,
         1000000,
         "police Transmit",
         "police Drop",
         "police Drop"},
        {"ios", {"police cir percent 10"}, Fate::held, "", 10, true, -1, "police Transmit", "police Drop", "police Drop"},
        {"ios",
         {"police rate 2000000 bps burst 10000 bytes"},
         Fate::held,
         "",
         2e6,
         false,
         10000,
         "police Transmit",
         "police Drop",
         "police Drop"},
        {"ios", {"police rate percent 5"}, Fate::held, "", 5, true, -1, "police Transmit", "police Drop", "police Drop"},
        {"ios",
         {"police cir 8000 pir 16000 conform-action transmit exceed-action set-dscp-transmit af11 violate-action drop"},
         Fate::held,
         "",
         8000,
         false,
         -1,
         "police Transmit",
         "police Transmit DSCP=AF11",
         "police Drop"},
        {"ios",
         {"police 8000 conform-action set-cos-transmit 3 exceed-action drop"},
         Fate::reported,
         "conform-action set-cos-transmit 3: the marking has no place in the model: kept as transmit",
         8000,
         false,
         -1,
         "police Transmit",
         "police Drop",
         "police Drop"},
        {"ios",
         {"police rate 1000 pps"},
         Fate::left_out,
         "police: a rate or burst in packets or cells has no place in the model: the class is saved without this policer",
         -1,
         false,
         -1,
         "",
         "",
         ""},
        /* a two-rate policer drops above its peak rate unless its violate action says otherwise */
        {"ios",
         {"police cir 8000 pir 16000 conform-action transmit exceed-action set-dscp-transmit af11"},
         Fate::held,
         "",
         8000,
         false,
         -1,
         "police Transmit",
         "police Transmit DSCP=AF11",
         "police Drop"},
        {"ios",
         {"police cir percent 10 pir percent 20"},
         Fate::held,
         "",
         10,
         true,
         -1,
         "police Transmit",
         "police Drop",
         "police Drop"},
        /* the block form: actions of one stage on lines of their own, the markings adding up */
        {"ios",
         {"police cir 8000 bc 1500", " conform-action set-dscp-transmit cs3", " conform-action set-cos-transmit 5",
          " exceed-action drop"},
         Fate::reported,
         "conform-action set-cos-transmit 5: the marking has no place in the model: kept as transmit",
         8000,
         false,
         1500,
         "police Transmit DSCP=CS3",
         "police Drop",
         "police Drop"},
        {"ios",
         {"police rate 8000 bps peak-rate 16000 bps", " conform-action transmit", " exceed-action set-prec-transmit 2"},
         Fate::held,
         "",
         8000,
         false,
         -1,
         "police Transmit",
         "police Transmit Precedence=2",
         "police Drop"},
        /* marked down through the device's policed-DSCP map: sent on, the marking reported */
        {"ios",
         {"police 8000 conform-action transmit exceed-action policed-dscp-transmit"},
         Fate::reported,
         "exceed-action policed-dscp-transmit: the marking has no place in the model: kept as transmit",
         8000,
         false,
         -1,
         "police Transmit",
         "police Transmit",
         "police Transmit"},
        /* NX-OS, as it saves a policer */
        {"nx",
         {"police cir 100 mbps bc 200 ms conform transmit violate drop"},
         Fate::held,
         "",
         1e8,
         false,
         2500000,
         "police Transmit",
         "police Drop",
         "police Drop"},
        {"nx",
         {"police cir percent 10 bc 200 ms conform transmit violate drop"},
         Fate::reported,
         "police cir percent 10: a burst in time of a rate in percent has no place in the model",
         10,
         true,
         -1,
         "police Transmit",
         "police Drop",
         "police Drop"},
        {"nx",
         {"police cir 50 mbps bc 100 kbytes pir 100 mbps be 200 kbytes conform transmit exceed set dscp dscp table "
          "cir-markdown-map violate drop"},
         Fate::reported,
         "exceed set dscp dscp table cir-markdown-map: the marking has no place in the model: kept as transmit",
         5e7,
         false,
         100000,
         "police Transmit",
         "police Transmit",
         "police Drop"},
        {"nx",
         {"police 500 kbps conform transmit violate drop"},
         Fate::held,
         "",
         5e5,
         false,
         -1,
         "police Transmit",
         "police Drop",
         "police Drop"},
        /* without a peak rate NX-OS applies the violate action to all above the committed rate */
        {"nx",
         {"police cir 10 mbps conform transmit violate set-prec-transmit 1"},
         Fate::held,
         "",
         1e7,
         false,
         -1,
         "police Transmit",
         "police Transmit Precedence=1",
         "police Transmit Precedence=1"},
        {"nx",
         {"police cir 10 mbps pir 20 mbps conform transmit exceed set-dscp-transmit af11"},
         Fate::held,
         "",
         1e7,
         false,
         -1,
         "police Transmit",
         "police Transmit DSCP=AF11",
         "police Drop"},
        {"nx",
         {"police cir 1 gbps conform set-dscp-transmit af11 violate drop"},
         Fate::held,
         "",
         1e9,
         false,
         -1,
         "police Transmit DSCP=AF11",
         "police Drop",
         "police Drop"},
        /* IOS-XR: rates in kbit/s unless a unit says otherwise, bursts in bytes or time */
        {"xr",
         {"police rate 10 mbps burst 5 ms", " conform-action transmit", " exceed-action drop"},
         Fate::held,
         "",
         1e7,
         false,
         6250,
         "police Transmit",
         "police Drop",
         "police Drop"},
        {"xr", {"police rate percent 10"}, Fate::held, "", 10, true, -1, "police Transmit", "police Drop", "police Drop"},
        {"xr",
         {"police rate 2000 peak-rate 4000"},
         Fate::held,
         "",
         2e6,
         false,
         -1,
         "police Transmit",
         "police Drop",
         "police Drop"},
        /* markings written as "set" under the policer; what violates is dropped unless written */
        {"xr",
         {"police rate 10 mbps", " exceed-action set dscp af11"},
         Fate::held,
         "",
         1e7,
         false,
         -1,
         "police Transmit",
         "police Transmit DSCP=AF11",
         "police Drop"},
        {"xr",
         {"police rate 10 mbps", " conform-action set dscp default", " exceed-action set precedence 1"},
         Fate::held,
         "",
         1e7,
         false,
         -1,
         "police Transmit DSCP=BE",
         "police Transmit Precedence=1",
         "police Drop"},
        {"xr",
         {"police rate 10 mbps", " conform-action set qos-group 2", " conform-action set cos 3", " exceed-action transmit"},
         Fate::reported,
         "conform-action set cos 3: the marking has no place in the model: kept as transmit",
         1e7,
         false,
         -1,
         "police Transmit QoS Group=2",
         "police Transmit",
         "police Drop"},
        {"xr",
         {"police rate 10 mbps", " conform-action set dscp af21", " conform-action set precedence 2", " exceed-action drop"},
         Fate::reported,
         "conform-action set precedence 2: a second marking of a policing stage has no place in the model (it holds one per "
         "stage): the stage transmits without this one",
         1e7,
         false,
         -1,
         "police Transmit DSCP=AF21",
         "police Drop",
         "police Drop"},
        {"xr",
         {"police rate 10 mbps", " exceed-action set discard-class 1", " violate-action set mpls experimental imposition 3"},
         Fate::reported,
         "exceed-action set discard-class 1: the marking has no place in the model: kept as transmit",
         1e7,
         false,
         -1,
         "police Transmit",
         "police Transmit",
         "police Transmit MPLS EXP Imposition=3"},
    };
    return rows;
}

/* A configuration being written, counting its lines. */
struct Text {
    // Grows through add() alone; text appended directly would not be counted.
    std::string text;
    // The number of the last line written, 0 while the text is empty.
    int line = 0;
    // Returns the number of the line just added, counted from 1 as the messages count. The text
    // given must be a single line without a line end, or the numbers after it would be too low.
    int add(const std::string &l) {
        text += l + "\n";
        return ++line;
    }
};

/* Where the generator put a row: its file (and device), its interface and the line a report of
 * it names (a class map's header, a policer's first line). */
struct Place {
    // The host is the node's name in the model and also the file's name without ".cfg", so it
    // serves both the lookup and the search in the messages.
    std::string host, intf;
    int line = 0;
};

// The configurations and the map back to the rows are made together, so the expected line numbers
// follow from the text and need no upkeep by hand.
struct Generated {
    // Pairs of a path below the import folder and the content of the file.
    std::vector<std::pair<std::string, std::string>> files;
    // As long as the two tables and filled by row index, not in the order of writing, so test i
    // reads entry i.
    std::vector<Place> match, police; /* by row */
};

// The same name is written to the configuration and later looked up in the saved project. On IOS
// the numbers also matter to the "match input-interface" row: they start at 1 in each file, so
// GigabitEthernet1/1 exists beside it.
std::string interface_name(const std::string &os, int n) {
    return os == "nx"   ? "Ethernet1/" + std::to_string(n)
           : os == "xr" ? "GigabitEthernet0/0/0/" + std::to_string(n)
                        : "GigabitEthernet1/" + std::to_string(n);
}

/* The interface block of the `n`th policy of the `file`th file, which applies `policy` inbound. */
void interface_block(Text &t, const std::string &os, int file, int n, const std::string &policy) {
    t.add("interface " + interface_name(os, n));
    // An Ethernet port of NX-OS may be a switched port by default, and it has to be a routed one
    // before it takes an address.
    if (os == "nx") t.add("  no switchport");
    // File and policy number make the subnet unique: file 2, policy 3 gives 10.102.3.1. Starting
    // at 100 keeps the networks apart from 10.1 and 10.2 of the JunOS files, so no two interfaces
    // of the import share one by accident.
    const std::string net = "10." + std::to_string(100 + file) + "." + std::to_string(n) + ".1";
    // The three systems differ in both keyword and mask: NX-OS takes a prefix length, IOS-XR says
    // "ipv4", IOS says "ip", and the last two write the mask out.
    if (os == "nx") t.add("  ip address " + net + "/24");
    else if (os == "xr") t.add(" ipv4 address " + net + " 255.255.255.0");
    else t.add(" ip address " + net + " 255.255.255.0");
    // NX-OS names the policy type here as it does in the class map and policy map headers; the
    // three must agree for the policy to be found.
    t.add(os == "nx" ? "  service-policy type qos input " + policy : " service-policy input " + policy);
    t.add("!");
}

/* The head of a file of `os`: its name, an access list WEB of web traffic, and on IOS a
 * numbered list, a class named by another and a class naming one left out. */
void file_head(Text &t, const std::string &os, const std::string &host) {
    // The tests find the device by this name, so it has to equal the host stored in Place.
    t.add("hostname " + host);
    if (os == "nx") {
        t.add("feature interface-vlan");
        // The list has the same name and effect on all three systems, which lets tcp(80) and
        // tcp(22) or tcp(443) decide the access-group rows everywhere.
        t.add("ip access-list WEB");
        t.add("  10 permit tcp any any eq 80");
    } else if (os == "xr") {
        t.add("ipv4 access-list WEB");
        t.add(" 10 permit tcp any any eq 80");
        t.add("!");
    } else {
        t.add("ip access-list extended WEB");
        t.add(" permit tcp any any eq 80");
        // For the row that names its list by number: UDP to port 53 passes and TCP to the same
        // port does not.
        t.add("access-list 101 permit udp any any eq 53");
        // A supported class for another class to name; that row must give the verdict of this
        // criterion, DSCP 46 and nothing else.
        t.add("class-map match-all INNER-EF");
        t.add(" match dscp ef");
        // The security group is its only criterion and has no place in the model, so this class is
        // left out. A row that names it in a match-any class keeps its other criterion.
        t.add("class-map match-any INNER-LEFT");
        t.add(" match security-group source tag 5");
        // Leaving a class out has to carry on through references. INNER-LEFT is lost, so this
        // class is lost, and so is the row's class that names this one, two steps from the cause.
        // The name NOCLASS in other rows is the different case of a class defined nowhere.
        t.add("class-map match-all OUTER-LEFT");
        t.add(" match class-map INNER-LEFT");
    }
}

/* A file keeps at most this many rows, so that its reports stay below the number the message
 * window lists per file. */
constexpr std::size_t kRowsPerFile = 6;

// Built once at first use and then constant, because the import and the tests must see the same
// hosts and line numbers. The import takes the files, the tests the places.
const Generated &generated() {
    static const Generated g = [] {
        Generated out;
        // Sized before the loops, since the rows are visited system by system and written to by
        // index.
        out.match.resize(match_rows().size());
        out.police.resize(police_rows().size());
        // For each system the match rows come first, in files of a few rows, and then all its
        // policers in one file.
        for (const std::string o : {"ios", "nx", "xr"}) {
            // On NX-OS the type is part of the class map and policy map headers; the other two
            // systems have the plain form.
            const std::string cm = o == "nx" ? "class-map type qos " : "class-map ";
            const std::string pm = o == "nx" ? "policy-map type qos " : "policy-map ";
            // One and two levels of indentation in the style of the system, which its block
            // structure is read from.
            const std::string in1 = o == "nx" ? "  " : " ", in2 = o == "nx" ? "    " : "  ";
            // Indexes into the whole table are collected, not rows, so that names and places keep
            // the table's numbering after the selection.
            std::vector<std::size_t> rows;
            for (std::size_t r = 0; r < match_rows().size(); ++r)
                if (o == match_rows()[r].os) rows.push_back(r);
            // The first six IOS rows, for instance, go to cv-ios-0 on the interfaces 1/1 to 1/6,
            // and the seventh starts cv-ios-1 on 1/1 again. The last file of a system takes what
            // is left.
            for (std::size_t first = 0; first < rows.size(); first += kRowsPerFile) {
                Text t;
                const std::string host = "cv-" + o + "-" + std::to_string(first / kRowsPerFile);
                // The head is repeated in each file because the lists and classes that rows refer
                // to are local to a device.
                file_head(t, o, host);
                // Counts the policies of this file and numbers both their interfaces and their
                // subnets, so it restarts with each file.
                int n = 0;
                for (std::size_t k = first; k < rows.size() && k < first + kRowsPerFile; ++k) {
                    const std::size_t r = rows[k];
                    const MatchRow &row = match_rows()[r];
                    const std::string name = std::to_string(r);
                    // The line of the header is kept because a class left out is reported there
                    // and not at the criterion that caused it.
                    const int header = t.add(cm + row.mode + " CM" + name);
                    for (const char *l : row.lines) t.add(in1 + l);
                    // IOS-XR closes class maps and policy maps explicitly; the other two end them
                    // with the next statement.
                    if (o == "xr") t.add(" end-class-map");
                    t.add(pm + "PM" + name);
                    t.add(in1 + "class CM" + name);
                    // The mark by which the tests recognise that the class took a packet.
                    t.add(in2 + "set qos-group 7");
                    if (o == "xr") t.add(" end-policy-map");
                    // The file is not in the list yet, so the size of the list is its own index.
                    // It goes into the subnet and must be read before the file is appended below.
                    interface_block(t, o, static_cast<int>(out.files.size()), ++n, "PM" + name);
                    // A separate statement after the block, so n has already been raised and names
                    // the same interface that was just written.
                    out.match[r] = {host, interface_name(o, n), header};
                }
                if (o != "nx") t.add("end");
                // The folder "cisco" selects the vendor, not the system: the three are told apart
                // by their content.
                out.files.emplace_back("cisco/" + host + ".cfg", t.text);
            }
            Text t;
            const std::string host = "cv-" + o + "-police";
            file_head(t, o, host);
            int n = 0;
            for (std::size_t r = 0; r < police_rows().size(); ++r) {
                const PoliceRow &row = police_rows()[r];
                // The index still advances over rows of other systems, so PPn keeps the numbering
                // of the table.
                if (o != row.os) continue;
                const std::string name = std::to_string(r);
                t.add(pm + "PP" + name);
                // This class takes whatever no other class took, and here there is no other, so
                // the outcome depends on the policing stage of the packet alone.
                t.add(in1 + "class class-default");
                // Only the first line's number is stored. The lines after it follow without a gap,
                // so line k of the row is at first + k, which the test relies on.
                const int first = t.add(in2 + row.lines[0]);
                // One blank is added to the one the row writes itself, which puts the actions a
                // level below the police statement.
                for (std::size_t k = 1; k < row.lines.size(); ++k) t.add(in2 + " " + row.lines[k]);
                if (o == "xr") t.add(" end-policy-map");
                interface_block(t, o, static_cast<int>(out.files.size()), ++n, "PP" + name);
                out.police[r] = {host, interface_name(o, n), first};
            }
            // NX-OS saves its configuration without a closing "end".
            if (o != "nx") t.add("end");
            out.files.emplace_back("cisco/" + host + ".cfg", t.text);
        }
        return out;
    }();
    return g;
}

/* The JunOS policers and class of service with quoted names, in the set form and in braces. */
const std::vector<std::pair<std::string, std::string>> kJunosFiles = {
    {"juniper/cv-jset.conf", "set system host-name cv-jset\n"
                             "set interfaces ge-0/0/1 unit 0 family inet address 10.1.1.1/24\n"
                             "set interfaces ge-0/0/1 unit 0 family inet policer input \"P 5M\"\n"
                             "set interfaces ge-0/0/2 unit 0 family inet address 10.1.2.1/24\n"
                             "set interfaces ge-0/0/2 unit 0 family inet policer input PPS\n" /* line 5: rate not read */
                             "set interfaces ge-0/0/3 unit 0 family inet address 10.1.3.1/24\n"
                             "set interfaces ge-0/0/3 unit 0 family inet policer input NOSUCH\n" /* line 7: undefined */
                             "set interfaces ge-0/0/4 unit 0 family inet address 10.1.4.1/24\n"
                             "set interfaces ge-0/0/4 unit 0 family inet policer input PCT\n"
                             "set firewall policer \"P 5M\" if-exceeding bandwidth-limit 5m\n"
                             "set firewall policer \"P 5M\" if-exceeding burst-size-limit 100k\n"
                             "set firewall policer \"P 5M\" then discard\n"
                             "set firewall policer PPS if-exceeding-pps pps-limit 1000\n" /* line 13 */
                             "set firewall policer PPS then discard\n"                    /* line 14 */
                             "set firewall policer PCT if-exceeding bandwidth-percent 20\n"
                             "set firewall policer PCT if-exceeding burst-size-limit 10k\n"
                             "set firewall policer PCT then loss-priority high\n"
                             "set class-of-service forwarding-classes queue 1 ef\n"
                             "set class-of-service schedulers \"S EF\" transmit-rate percent 30\n"
                             "set class-of-service schedulers \"S EF\" priority strict-high\n"
                             "set class-of-service scheduler-maps \"SM one\" forwarding-class ef scheduler \"S EF\"\n"
                             "set class-of-service interfaces ge-0/0/1 scheduler-map \"SM one\"\n"
                             "set class-of-service interfaces ge-0/0/2 scheduler-map \"SM one\"\n"
                             "set interfaces ge-0/0/5 unit 0 family inet address 10.1.5.1/24\n"
                             "set interfaces ge-0/0/5 unit 0 family inet policer input FC\n"
                             "set firewall policer FC if-exceeding bandwidth-limit 1m\n"
                             "set firewall policer FC if-exceeding burst-size-limit 10k\n"
                             "set firewall policer FC then loss-priority low\n"
                             "set firewall policer FC then forwarding-class ef\n" /* line 29 */
                             "set firewall policer MH if-exceeding bandwidth-limit 1m\n"
                             "set firewall policer MH if-exceeding burst-size-limit 10k\n"
                             "set firewall policer MH then loss-priority medium-high\n" /* line 32 */
                             "set firewall policer DL if-exceeding bandwidth-limit 1m\n"
                             "set firewall policer DL if-exceeding burst-size-limit 10k\n"
                             "set firewall policer DL then loss-priority high\n" /* line 35 */
                             "set firewall policer DL then discard\n"},
    {"juniper/cv-jbr.conf", "system { host-name cv-jbr; }\n"
                            "interfaces {\n"
                            "    ge-0/0/1 {\n"
                            "        unit 0 {\n"
                            "            family inet {\n"
                            "                policer { input \"P 5M\"; }\n"
                            "                address 10.2.1.1/24;\n"
                            "            }\n"
                            "        }\n"
                            "    }\n"
                            "    ge-0/0/3 {\n"
                            "        unit 30 {\n"
                            "            family inet {\n"
                            "                policer { input PPS; }\n" /* line 14 */
                            "                address 10.2.3.1/24;\n"
                            "            }\n"
                            "        }\n"
                            "    }\n"
                            "}\n"
                            "firewall {\n"
                            "    policer \"P 5M\" {\n"
                            "        if-exceeding {\n"
                            "            bandwidth-limit 5m;\n"
                            "            burst-size-limit 100k;\n"
                            "        }\n"
                            "        then discard;\n"
                            "    }\n"
                            "    policer PPS {\n"
                            "        if-exceeding-pps {\n"
                            "            pps-limit 1000;\n" /* line 30 */
                            "        }\n"
                            "        then discard;\n" /* line 32 */
                            "    }\n"
                            "    policer FC {\n"
                            "        if-exceeding {\n"
                            "            bandwidth-limit 1m;\n"
                            "            burst-size-limit 10k;\n"
                            "        }\n"
                            "        then {\n"
                            "            loss-priority low;\n"
                            "            forwarding-class ef;\n" /* line 41 */
                            "        }\n"
                            "    }\n"
                            "    policer MH {\n"
                            "        if-exceeding {\n"
                            "            bandwidth-limit 1m;\n"
                            "            burst-size-limit 10k;\n"
                            "        }\n"
                            "        then loss-priority medium-high;\n" /* line 49 */
                            "    }\n"
                            "    policer DL {\n"
                            "        if-exceeding {\n"
                            "            bandwidth-limit 1m;\n"
                            "            burst-size-limit 10k;\n"
                            "        }\n"
                            "        then {\n"
                            "            loss-priority high;\n" /* line 57 */
                            "            discard;\n"
                            "        }\n"
                            "    }\n"
                            "}\n"
                            "class-of-service {\n"
                            "    forwarding-classes { queue 1 ef; }\n"
                            "    interfaces {\n"
                            "        ge-0/0/1 { scheduler-map \"SM one\"; }\n"
                            "        ge-0/0/3 { unit 30 { scheduler-map \"SM one\"; } }\n"
                            "    }\n"
                            "    scheduler-maps {\n"
                            "        \"SM one\" { forwarding-class ef scheduler \"S EF\"; }\n"
                            "    }\n"
                            "    schedulers {\n"
                            "        \"S EF\" {\n"
                            "            transmit-rate percent 30;\n"
                            "            priority strict-high;\n"
                            "        }\n"
                            "    }\n"
                            "}\n"},
};

/* The real-world IOS-XR class maps with the ipv4 qualifier, when the shared data is there. */
constexpr const char *kXrClassMaps = "realworld/unit-ios/configs/ios_xr_class_map";

// One run serves all tests of the file, because a run per row would start the program far more
// often than needed. The files do not disturb each other as each is a device with its own name and
// networks.
const test_support::ImportRun &imported() {
    static const test_support::ImportRun run = [] {
        // A copy, since generated() must stay as it is for the tests while more files are added
        // here.
        std::vector<std::pair<std::string, std::string>> files = generated().files;
        files.insert(files.end(), kJunosFiles.begin(), kJunosFiles.end());
        // The data is optional: without it the import still has the generated and the JunOS files,
        // and the other tests are not affected.
        if (test_support::shared_data_present(kXrClassMaps)) {
            // Read in binary so that the file reaches the importer byte for byte, with its own
            // line ends.
            std::ifstream in(test_support::shared_data_path(kXrClassMaps), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files.emplace_back("cisco/ios_xr_class_map.cfg", text.str());
        }
        return test_support::import_files(PELLARIN_E2E_BIN, "class-verdicts", files);
    }();
    return run;
}

// A device missing from the model gives an empty object in place of a null pointer, so the checks
// of its rows fail one by one and the loop goes on to the others. It is static because a reference
// to it is returned.
const json &attrs(const std::string &host) {
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    return node != nullptr ? (*node)["attributes"] : none;
}
const json &qos_of(const std::string &host) { return first_row(attrs(host), "IP QoS Parameters"); }
const json &routing_of(const std::string &host) { return first_row(attrs(host), "IP Routing Parameters"); }

/* Whether the messages report `what` on line `line` of the file named `file`. */
bool reported(const std::string &err, const std::string &file, int line, const std::string &what) {
    return err.find("/" + file + ")\n    line " + std::to_string(line) + ": " + what) != std::string::npos;
}

TEST(ClassVerdicts, EveryMatchCriterionGivesTheDevicesVerdictOrLeavesItsClassOut) {
    const test_support::ImportRun &r = imported();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const Generated &g = generated();
    // Each row is checked from three sides: what the saved policy does to its packets, what the
    // messages say on its line, and whether its class is in the model. Non-fatal checks let one
    // run show all rows that fail.
    for (std::size_t i = 0; i < match_rows().size(); ++i) {
        const MatchRow &row = match_rows()[i];
        const std::string cls = "CM" + std::to_string(i);
        SCOPED_TRACE(std::string(row.os) + " " + row.mode + " " + row.lines[0]);
        const Place &at = g.match[i];
        const Evaluator e(qos_of(at.host), routing_of(at.host));
        // The policy stays on its interface even when its class was left out. Without this check a
        // policy that was lost altogether would look the same as one that takes no packet.
        EXPECT_EQ(e.interface_scheme(at.intf, "Inbound Traffic Policy"), "PM" + std::to_string(i));
        for (const Try &t : row.tries) {
            // Fresh for each packet, so a complaint belongs to the packet that caused it.
            Trouble trouble;
            std::string device = t.device;
            // Turns the general text of the table into this row's: for row 12 "CM: set QoS
            // Group=7" becomes "CM12: set QoS Group=7". The outcome "-" begins with another
            // character and stays as it is.
            if (device[0] == 'C') device.replace(0, 2, cls);
            EXPECT_EQ(e.policy("PM" + std::to_string(i), t.packet, trouble).text(), device);
            // A cell the evaluator could not read might also end in "-", so the outcome counts
            // only together with an empty complaint.
            EXPECT_EQ(trouble.why, "") << "a saved cell the evaluator cannot read";
        }
        // The report is looked for at the class map's header with its reason, which is that
        // dropping one criterion of the class would widen it.
        const bool left_out = reported(r.err, at.host + ".cfg", at.line,
                                       "class-map " + cls + ": left out: the class would match more than the device's");
        // Checked in both directions: a class left out must be reported, and one that is held must
        // not be.
        EXPECT_EQ(left_out, row.fate == Fate::left_out) << r.err;
        if (row.fate == Fate::held) {
            EXPECT_FALSE(reported(r.err, at.host + ".cfg", at.line, "")) << "a class held whole";
        }
        // The message and the model have to agree; a class reported as left out may not stand in
        // the saved table after all.
        EXPECT_EQ(e.named("Traffic Classes", "Class Name", cls) == nullptr, row.fate == Fate::left_out);
    }
}

TEST(ClassVerdicts, EveryPolicerFormGivesTheDevicesActions) {
    const test_support::ImportRun &r = imported();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const Generated &g = generated();
    for (std::size_t i = 0; i < police_rows().size(); ++i) {
        const PoliceRow &row = police_rows()[i];
        SCOPED_TRACE(std::string(row.os) + " " + row.lines[0]);
        const Place &at = g.police[i];
        const Evaluator e(qos_of(at.host), routing_of(at.host));
        const std::string policy = "PP" + std::to_string(i);
        EXPECT_EQ(e.interface_scheme(at.intf, "Inbound Traffic Policy"), policy);
        /* a policer held whole is reported nowhere; one with a part reported or not read, on one
         * of its lines */
        bool any = false;
        // A report may be on the police statement or on an action line under it, so each line of
        // the row is tried. For a held row the text searched is empty and finds any message on
        // those lines.
        for (std::size_t k = 0; k < row.lines.size(); ++k)
            any = any || reported(r.err, at.host + ".cfg", at.line + static_cast<int>(k), row.report);
        EXPECT_EQ(any, row.fate != Fate::held) << r.err;
        // The profile takes its name from policy and class, which keeps the policers of different
        // policies apart although each is in a class-default.
        const json *prof = e.named("Policer Profiles", "Name", policy + "/class-default");
        // No profile may be made when the rate is not read, as one without a rate would police in
        // a way the device does not. There is then nothing further to compare.
        if (row.rate < 0) {
            EXPECT_EQ(prof, nullptr);
            continue;
        }
        ASSERT_NE(prof, nullptr);
        const json &rule = first_row(*prof, "Policer Details");
        // Exact comparison is sound here: the expected rates are whole numbers, which a double
        // holds without rounding.
        EXPECT_EQ(rule.value("Average Rate", -1.0), row.rate);
        // Tells whether the rate is a share of the interface or bits per second: the number 10
        // alone could be either.
        EXPECT_EQ(cell(rule, "Bandwidth Type"), row.percent ? "Relative" : "Absolute");
        // A burst the statement does not give must be absent from the row, not written as 0 or as
        // some default.
        if (row.burst < 0) EXPECT_FALSE(rule.contains("Conform Burst Size")) << rule.dump();
        else EXPECT_EQ(rule.value("Conform Burst Size", -1LL), row.burst);
        // The three stages are tried even where a policer names fewer, because the actions it
        // leaves out have defaults that differ between the systems.
        const std::pair<Stage, const char *> stages[] = {
            {Stage::conform, row.conform}, {Stage::exceed, row.exceed}, {Stage::violate, row.violate}};
        for (const auto &[stage, device] : stages) {
            // Nothing but the stage is set, which is enough because class-default does not look at
            // the packet.
            Packet p;
            p.stage = stage;
            Trouble trouble;
            EXPECT_EQ(e.policy(policy, p, trouble).text(), std::string("class-default: ") + device);
            EXPECT_EQ(trouble.why, "");
        }
    }
}

/* A JunOS policer is applied whole or not at all: a quoted name with a blank is one name, a
 * policer whose rate is not read (a packet rate) is not made, and an interface naming it or a
 * policer the file does not define keeps no policer, each reported. */
TEST(ClassVerdicts, JunosPolicersAreAppliedWholeOrNotAtAll) {
    const test_support::ImportRun &r = imported();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // The two files define these policers alike, once as set commands and once in braces, so both
    // forms have to give the same result.
    for (const char *host : {"cv-jset", "cv-jbr"}) {
        SCOPED_TRACE(host);
        const Evaluator e(qos_of(host), routing_of(host));
        // JunOS applies the policer to the interface itself, so the name is in the policing column
        // and not in that of the traffic policy.
        EXPECT_EQ(e.interface_scheme("ge-0/0/1", "Inbound Policing"), "P 5M");
        const json *p5 = e.named("Policer Profiles", "Name", "P 5M");
        ASSERT_NE(p5, nullptr);
        const json &rule = first_row(*p5, "Policer Details");
        // The suffixes are decimal: 5m is 5,000,000 bits per second and 100k is 100,000 bytes.
        EXPECT_EQ(rule.value("Average Rate", -1.0), 5e6);
        EXPECT_EQ(rule.value("Conform Burst Size", -1), 100000);
        for (const auto &[stage, device] :
             {std::pair{Stage::conform, "police Transmit"}, std::pair{Stage::exceed, "police Drop"}}) {
            Packet p;
            p.stage = stage;
            Trouble t;
            EXPECT_EQ(e.policer("P 5M", p, t), device);
            EXPECT_EQ(t.why, "");
        }
        EXPECT_EQ(e.named("Policer Profiles", "Name", "PPS"), nullptr);
        // This name would appear if the quoted "P 5M" were split at its blank.
        EXPECT_EQ(e.named("Policer Profiles", "Name", "P"), nullptr);
        EXPECT_EQ(e.named("Policer Profiles", "Name", "NOSUCH"), nullptr);
    }
    // The checks from here on need interfaces that only the set form has, such as one with an
    // undefined policer and one with a rate in percent.
    const Evaluator set(qos_of("cv-jset"), routing_of("cv-jset"));
    // The reference is cleared and not just reported, so no interface in the model names a profile
    // that does not exist.
    EXPECT_EQ(set.interface_scheme("ge-0/0/2", "Inbound Policing"), "");
    EXPECT_EQ(set.interface_scheme("ge-0/0/3", "Inbound Policing"), "");
    Packet over;
    over.stage = Stage::exceed;
    Trouble t;
    // The policer is looked up by the name in the interface's own cell, so the reference and the
    // profile are tested in one step. It marks the excess and sends it on, as its action is a loss
    // priority and no discard.
    EXPECT_EQ(set.policer(set.interface_scheme("ge-0/0/4", "Inbound Policing"), over, t),
              "police Transmit Packet Loss Priority=High");
    EXPECT_EQ(t.why, "");
    // The numbers are line numbers of the text in kJunosFiles, where the lines concerned are
    // marked; inserting a line above one of them changes its number here. The unread rate is
    // reported at the limit and again at the action and the interface that depend on it.
    for (const auto &[line, what] : std::vector<std::pair<int, std::string>>{
             {5, "interfaces ge-0/0/2 ... inet policer input PPS: left out: the policer's rate is not read"},
             {7, "interfaces ge-0/0/3 ... inet policer input NOSUCH: undefined policer"},
             {13, "firewall policer PPS if-exceeding-pps: not read: the model has no place for it"},
             {14, "firewall policer PPS: left out with its policer, whose rate is not read"}})
        EXPECT_TRUE(reported(r.err, "cv-jset.conf", line, what)) << what << "\n" << r.err;
    // In braces the same faults are on other lines, and the line given is that of the innermost
    // statement, such as "pps-limit" on 30 within a block that begins on 29. NOSUCH is not used in
    // this file, hence three entries.
    for (const auto &[line, what] : std::vector<std::pair<int, std::string>>{
             {14, "interfaces ge-0/0/3 ... inet policer input PPS: left out: the policer's rate is not read"},
             {30, "firewall policer PPS if-exceeding-pps: not read: the model has no place for it"},
             {32, "firewall policer PPS: left out with its policer, whose rate is not read"}})
        EXPECT_TRUE(reported(r.err, "cv-jbr.conf", line, what)) << what << "\n" << r.err;
}

/* What a JunOS policer does with what exceeds its rate, in both forms: discarded, or sent on with
 * its loss priority set; a forwarding class and a medium loss priority have no place among the
 * policer's markings (reported: the policer sends on unmarked), and an action beside "then
 * discard" is none the device applies. */
TEST(ClassVerdicts, JunosPolicerActionsAreTheDevices) {
    const test_support::ImportRun &r = imported();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // FC keeps the marking the model can hold and loses the other, MH has one it cannot hold and
    // so sends on unmarked, and DL has a discard that makes its marking pointless.
    const struct {
        const char *policer, *exceed;
        // The same statement stands on different lines in the two files, so each case carries
        // both.
        int set_line, braces_line; /* the line reported, in each form */
        const char *report;
    } cases[] = {
        {"FC", "police Transmit Packet Loss Priority=Low", 29, 41,
         "firewall policer FC then forwarding-class: the marking has no place in the model: kept as transmit"},
        {"MH", "police Transmit", 32, 49,
         "firewall policer MH then loss-priority: the marking has no place in the model: kept as transmit"},
        {"DL", "police Drop", 35, 57,
         "firewall policer DL then loss-priority: not read: the policer discards what exceeds its rate"},
    };
    for (const char *host : {"cv-jset", "cv-jbr"}) {
        const Evaluator e(qos_of(host), routing_of(host));
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(host) + " " + c.policer);
            // A policer of this form has one rate, so there is no second limit to tell exceed from
            // violate, and both must give the action for the excess. What conforms is sent on
            // without a mark.
            for (const auto &[stage, device] : {std::pair{Stage::conform, "police Transmit"}, std::pair{Stage::exceed, c.exceed},
                                                std::pair{Stage::violate, c.exceed}}) {
                Packet p;
                p.stage = stage;
                Trouble t;
                // The policer is evaluated by its name and not through an interface, since MH and
                // DL are defined but applied nowhere.
                EXPECT_EQ(e.policer(c.policer, p, t), device);
                EXPECT_EQ(t.why, "");
            }
            const int line = std::string(host) == "cv-jset" ? c.set_line : c.braces_line;
            EXPECT_TRUE(reported(r.err, std::string(host) + ".conf", line, c.report)) << c.report << "\n" << r.err;
        }
    }
    // Only the set form applies FC to an interface. Losing one of its markings must not take it
    // off there, unlike a policer whose rate is not read.
    EXPECT_EQ(Evaluator(qos_of("cv-jset"), routing_of("cv-jset")).interface_scheme("ge-0/0/5", "Inbound Policing"), "FC");
}

/* JunOS class of service with quoted names: the scheduler map and its scheduler whole, on the
 * interfaces that name the map. */
TEST(ClassVerdicts, JunosQuotedSchedulerMapsReachTheirInterfaces) {
    const test_support::ImportRun &r = imported();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // In the braces file the interfaces name the map before it is defined, and the map names its
    // scheduler before that is defined. A reader that resolved names at once would report them as
    // undefined.
    EXPECT_EQ(r.err.find("undefined scheduler map"), std::string::npos) << r.err;
    // The braces file attaches one map to a unit, so it is looked for on the logical interface
    // ge-0/0/3.30. The others are attached to the physical interface.
    const std::pair<const char *, std::vector<const char *>> hosts[] = {{"cv-jset", {"ge-0/0/1", "ge-0/0/2"}},
                                                                        {"cv-jbr", {"ge-0/0/1", "ge-0/0/3.30"}}};
    for (const auto &[host, interfaces] : hosts) {
        SCOPED_TRACE(host);
        const Evaluator e(qos_of(host), routing_of(host));
        // A scheduler map governs what leaves the interface, so it is found in the outbound
        // column.
        for (const char *intf : interfaces) EXPECT_EQ(e.interface_scheme(intf, "Outbound Traffic Policy"), "SM one") << intf;
        // Map and scheduler are stored in two tables and joined by name, so both are checked first
        // and the link between them last.
        const json *sched = e.named("DWRR Profiles", "Name", "S EF");
        ASSERT_NE(sched, nullptr);
        EXPECT_EQ(cell(*sched, "Bandwidth Type"), "Relative");
        EXPECT_EQ(sched->value("Bandwidth Value", -1), 30);
        EXPECT_EQ(cell(*sched, "Priority"), "Strict High");
        const json *map = e.named("Traffic Policies", "Policy Name", "SM one");
        ASSERT_NE(map, nullptr);
        const json &entry = first_row(*map, "Configuration");
        EXPECT_EQ(cell(entry, "Class Name"), "ef");
        // The entry may set several properties in an order this test does not assume, so it
        // searches for the one that names the scheduler. Without "Set Info" the default is an
        // empty array and the check fails with a dump.
        bool dwrr = false;
        for (const json &s : entry.value("Set Info", json::array()))
            dwrr = dwrr || (cell(s, "Set Property") == "DWRR Profile" && cell(s, "Set Value") == "S EF");
        EXPECT_TRUE(dwrr) << entry.dump();
    }
}

/* The real-world IOS-XR class maps: "match dscp ipv4 cs4" is DSCP CS4, its negation with three
 * values the same negated. */
TEST(ClassVerdicts, RealWorldXrClassMapsKeepTheirIpv4Criteria) {
    // imported() adds this file only when the shared data is present, so the device looked up
    // below exists only then.
    SHARED_DATA_DIR(dir, kXrClassMaps);
    const json &q = qos_of("ios_xr_class_map");
    const Evaluator e(q, routing_of("ios_xr_class_map"));
    const json *abc = e.named("Traffic Classes", "Class Name", "ABC");
    ASSERT_NE(abc, nullptr);
    const json &m = first_row(*abc, "Match Info");
    // The three cells are joined into one text so that a failure shows the whole criterion. The
    // qualifier ipv4 has no trace in it: the value has to be CS4 and not the qualifier.
    EXPECT_EQ(cell(m, "Match Property") + " " + cell(m, "Match Condition") + " " + cell(m, "Match Value"), "DSCP Equals CS4");
    const json *abcd = e.named("Traffic Classes", "Class Name", "ABCD");
    ASSERT_NE(abcd, nullptr);
    const json &n = first_row(*abcd, "Match Info");
    // The negation covers the list as a whole: a packet matches when its DSCP is none of the
    // three, so they stay together in one row.
    EXPECT_EQ(cell(n, "Match Property") + " " + cell(n, "Match Condition") + " " + cell(n, "Match Value"),
              "DSCP Not Equals CS2,CS3,CS4");
}

} // namespace
