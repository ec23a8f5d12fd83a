/* Grammar tables of the firewall list families: a row per keyword of an ASA/PIX access-list entry
 * (with its objects and services), a ScreenOS policy (with its services and addresses) and a
 * Check Point rule (with its services), each with its fate:
 * - held: the saved list decides the row's packets as the device does;
 * - nothing: the keyword decides nothing the entry matches (a log, a count), or the device itself
 *   takes the entry out (inactive, disabled), or the entry matches no IPv4 packet: the saved list
 *   decides as the device does;
 * - narrower: a permit keeps the members the model holds, and what a member it has no place for
 *   matched meets the entries after it (reported): the probes of that member name the saved
 *   list's verdict beside the device's;
 * - wider: a deny keeps the members the model holds, and what a member it has no place for
 *   matched meets the entries after it, which may let it through (reported): the probes of that
 *   member name the saved list's verdict beside the device's;
 * - left out: the model has no place for a condition of the entry, or the entry names what the
 *   file does not define; it is reported at its line, and being a deny, with where its traffic
 *   goes now: the saved list passes the row's packets to the permit after it.
 * Each row becomes a list (a policy pair of zones, a rule base) of its own: a deny of a host none
 * of the packets comes from, the row's entry, a permit of everything (or the row's own last
 * entries). The rows of each family are generated into a few files (a file's reports beyond a
 * few dozen are only counted), all read by one import. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/packet_verdicts.h"

using nlohmann::json;
using namespace packet_verdicts;

namespace {

// Only left_out changes what check_rows expects: the permit's verdict for each probe and fixed
// wording in the report. The other four share one path, where a probe's own `saved` value decides
// whether the list may differ from the device. Marking a row wider or narrower therefore changes
// no expectation by itself; the differing probe has to name its second verdict.
enum class Fate { held, nothing, narrower, wider, left_out };

// Aggregate filled by position in the tables. `{tcp(80), D}` leaves `saved` empty, so the saved
// list must answer deny as the device does; `{icmp_echo(), D, P}` says the device denies the echo
// while the saved list must permit it. A saved list that answers deny for that second probe fails
// the row, even though it would agree with the device.
struct Probe {
    Packet packet;
    // What the device does with the packet. In a left_out row this value is not compared:
    // check_rows expects permit there whatever stands here, so it only records what the entry
    // would have decided.
    Verdict device;
    /* the saved list's verdict where it is not the device's (a narrower row's member left out) */
    std::optional<Verdict> saved = std::nullopt;
};

// Aggregate filled by position, so a row that sets `last` has to give `report` before it. A row
// carries no number of its own: its index k in the table yields the list name, the zones or rule
// base, the policy ids and the file it lands in. Inserting a row renumbers the ones behind it
// consistently, because the generator and the checks both derive their names from k.
struct Row {
    const char *keyword; /* what the row shows */
    /* The row's entry. ASA: the words after "access-list LIST extended". ScreenOS: lines where
     * "{p}" stands for "id N from "SRC" to "DST"" of the row's own zones. Check Point: the
     * entries of the rule after its "(". */
    const char *entry;
    // A left_out entry has to be a deny: check_rows then demands the report that names the traffic
    // the entry denied, and expects the permit behind it to answer. With a permit in its place
    // neither expectation would fit.
    Fate fate;
    // The probes carry the row's proof, so they should sit on both sides of each boundary. For
    // `range 20 21` they are 19 and 22 (permit) beside 20 and 21 (deny); a bound saved one too
    // high or too low then flips a verdict. A list with only matching packets would also pass if
    // the saved entry matched too much.
    std::vector<Probe> probes;
    // A substring looked for in the reports of the row's own lines. The default empty string is
    // found in any text, even in an empty one, so a row that leaves it out makes no demand on the
    // wording.
    const char *report = ""; /* held in the report of the row's line (left out, nothing) */
    /* ASA and Check Point: the entries after the row's, one a line ("" a permit of everything) */
    const char *last = "";
};

// One-letter names keep a table row readable as pairs of packet and verdict.
constexpr Verdict P = Verdict::permit, D = Verdict::deny;

Packet packet(int proto, int sport, int dport, const char *dst = "198.51.100.9", const char *src = "192.0.2.7") {
    Packet p;
    p.proto = proto;
    p.src = ip(src);
    p.dst = ip(dst);
    // Ports exist only for TCP (6) and UDP (17); for another protocol both fields become -1
    // whatever was passed in. Without this a GRE packet could carry a port number and seem to
    // match a port condition.
    p.sport = proto == 6 || proto == 17 ? sport : -1;
    p.dport = proto == 6 || proto == 17 ? dport : -1;
    return p;
}
// The source port 40000 lies outside the source ports and ranges the tables test (53, 80,
// 1000-2000, 1024-2048, 5000-5010, 8000-8080). A destination probe therefore cannot match an entry
// by its source port by accident: `tcp(53)` passes SG-SRC, although that group takes TCP from
// 5000-5010 to any port.
Packet tcp(int dport, const char *dst = "198.51.100.9") { return packet(6, 40000, dport, dst); }
Packet udp(int dport, const char *dst = "198.51.100.9") { return packet(17, 40000, dport, dst); }
// The source port comes first: `udp_from(53, 1024)` is a reply from port 53 to port 1024. Swapping
// the two numbers still compiles and gives a different packet.
Packet udp_from(int sport, int dport) { return packet(17, sport, dport); }
Packet tcp_from(int sport, int dport) { return packet(6, sport, dport); }
// Makes a packet from a protocol number alone. `proto(1)` is ICMP with no type set here, which is
// enough for the rows that match ICMP as a whole or leave the entry out; a probe that must meet a
// particular ICMP type uses icmp_echo instead.
Packet proto(int number, const char *dst = "198.51.100.9") { return packet(number, -1, -1, dst); }
Packet icmp_echo(const char *dst = "198.51.100.9") {
    Packet p = proto(1, dst);
    // Type 8 with code 0 is the ICMP echo request, the packet that `echo` in an ASA entry, `icmp
    // type 8 code 0` in a ScreenOS service and `:icmp_type (8)` in a Check Point service describe.
    // Both fields are set because the ScreenOS form names the code as well.
    p.icmp_type = 8;
    p.icmp_code = 0;
    return p;
}
/* UDP from, and TCP to, the address of a firewall interface whose address the file does not give. */
Packet udp_from_interface(const char *name, int dport) {
    Packet p = udp(dport);
    // The interface `wan` gets its address by DHCP, so no literal address could be written in a
    // probe. interface_probe_address supplies the address from the interface's name, and the probe
    // `udp(53)` from the ordinary source in the same row shows that the entry does not match every
    // sender.
    p.src = interface_probe_address(name);
    return p;
}
Packet tcp_to_interface(const char *name, int dport) {
    Packet p = tcp(dport);
    // Here the interface is the destination. The row using it is left_out, unlike the one with the
    // interface as source, so the packet is expected to pass to the permit behind the entry.
    p.dst = interface_probe_address(name);
    return p;
}

/* ---- ASA/PIX ---- */

const char *const kAsaHead = "ASA Version 9.8(1)\n"
                             "hostname fw-grammar\n"
                             "interface GigabitEthernet0/0\n"
                             " nameif outside\n"
                             " security-level 0\n"
                             " ip address 198.51.100.1 255.255.255.0\n"
                             "interface GigabitEthernet0/1\n"
                             " nameif wan\n"
                             " security-level 0\n"
                             " ip address dhcp\n"
                             "object network OBJ-HOST\n"
                             " host 198.51.100.9\n"
                             "object network OBJ-SUBNET\n"
                             " subnet 10.20.0.0 255.255.0.0\n"
                             "object network OBJ-RANGE\n"
                             " range 198.51.100.8 198.51.100.11\n"
                             "object network OBJ-FQDN\n"
                             " fqdn www.example.com\n"
                             "object network OBJ-V6\n"
                             " host 2001:db8::9\n"
                             "object service SVC-TCP80\n"
                             " service tcp destination eq 80\n"
                             "object service SVC-SRC53\n"
                             " service udp source eq 53 destination range 1024 65535\n"
                             "object-group network NG\n"
                             " network-object host 198.51.100.9\n"
                             " network-object object OBJ-SUBNET\n"
                             "object-group network NG-FQDN\n"
                             " network-object host 198.51.100.9\n"
                             " network-object object OBJ-FQDN\n"
                             "object-group service PORTS tcp\n"
                             " port-object eq 80\n"
                             " port-object range 8000 8080\n"
                             "object-group service SG\n"
                             " service-object tcp destination eq 22\n"
                             " service-object udp destination eq 53\n"
                             "object-group service SG-ICMP\n"
                             " service-object tcp destination eq 22\n"
                             " service-object icmp echo\n"
                             "object-group service SG-NEST\n"
                             " group-object PORTS\n"
                             "object-group service SG-NEST-ICMP\n"
                             " group-object SG-ICMP\n"
                             " service-object udp destination eq 53\n"
                             "object-group network NG-NEST-FQDN\n"
                             " group-object NG-FQDN\n"
                             " network-object object OBJ-SUBNET\n"
                             "object-group network NG-V6\n"
                             " network-object host 198.51.100.9\n"
                             " network-object host 2001:db8::9\n"
                             "object service SVC-SRCR\n"
                             " service tcp source range 1024 2048 destination eq 80\n"
                             "object service SVC-SRC1024\n"
                             " service tcp source eq 1024\n"
                             "object service SVC-GRE\n"
                             " service gre\n"
                             "object-group service SG-SRC\n"
                             " service-object tcp source eq 1024 destination eq 80\n"
                             " service-object udp destination eq 53\n"
                             " service-object tcp-udp source range 5000 5010\n"
                             "object-group service SG-GRE\n"
                             " service-object gre\n"
                             " service-object tcp destination eq 22\n"
                             "object-group service SG-NEST-SRC\n"
                             " group-object SG-SRC\n"
                             " service-object tcp destination eq 25\n"
                             "time-range TR\n"
                             " periodic weekdays 8:00 to 18:00\n";

const std::vector<Row> kAsa = {
    {"eq", "deny tcp any any eq 80", Fate::held, {{tcp(80), D}, {tcp(81), P}, {udp(80), P}}},
    {"port name", "deny tcp any any eq www", Fate::held, {{tcp(80), D}, {tcp(443), P}}},
    {"gt", "deny tcp any any gt 1023", Fate::held, {{tcp(1024), D}, {tcp(1023), P}}},
    {"lt", "deny tcp any any lt 1024", Fate::held, {{tcp(1023), D}, {tcp(1024), P}}},
    {"neq", "deny tcp any any neq 80", Fate::held, {{tcp(81), D}, {tcp(80), P}}},
    {"range", "deny udp any any range 20 21", Fate::held, {{udp(20), D}, {udp(21), D}, {udp(22), P}, {udp(19), P}}},
    {"range to the top", "deny tcp any any range 1024 65535", Fate::held, {{tcp(1024), D}, {tcp(65535), D}, {tcp(1023), P}}},
    {"source port range",
     "deny udp any range 1000 2000 any",
     Fate::held,
     {{udp_from(1000, 53), D}, {udp_from(2000, 53), D}, {udp_from(2001, 53), P}, {udp_from(999, 53), P}}},
    {"no port", "deny tcp any any", Fate::held, {{tcp(1), D}, {tcp(65535), D}, {udp(53), P}}},
    {"source port", "deny udp any eq domain any", Fate::held, {{udp_from(53, 1025), D}, {udp_from(54, 53), P}}},
    {"host", "deny ip any host 198.51.100.9", Fate::held, {{tcp(80), D}, {tcp(80, "198.51.100.10"), P}}},
    {"address and mask", "deny ip any 10.20.0.0 255.255.0.0", Fate::held, {{udp(53, "10.20.3.3"), D}, {udp(53, "10.21.3.3"), P}}},
    {"protocol number", "deny 47 any any", Fate::held, {{proto(47), D}, {proto(50), P}, {tcp(80), P}}},
    {"protocol name", "deny gre any any", Fate::held, {{proto(47), D}, {tcp(80), P}}},
    {"icmp", "deny icmp any any", Fate::held, {{proto(1), D}, {proto(47), P}}},
    {"object network host", "deny ip any object OBJ-HOST", Fate::held, {{tcp(80), D}, {tcp(80, "198.51.100.10"), P}}},
    {"object network subnet", "deny ip any object OBJ-SUBNET", Fate::held, {{tcp(80, "10.20.9.9"), D}, {tcp(80), P}}},
    {"object network range",
     "deny ip any object OBJ-RANGE",
     Fate::held,
     {{tcp(80, "198.51.100.8"), D}, {tcp(80, "198.51.100.11"), D}, {tcp(80, "198.51.100.12"), P}}},
    {"object network fqdn",
     "deny ip any object OBJ-FQDN",
     Fate::left_out,
     {{tcp(80), D}},
     "left out: condition not representable (fqdn"},
    {"object network IPv6 host",
     "deny ip any object OBJ-V6",
     Fate::nothing,
     {{tcp(80), P}},
     "left out: the entry matches no IPv4 packet (every address of OBJ-V6 is an IPv6 one)"},
    {"object-group network with an IPv6 member",
     "deny ip any object-group NG-V6",
     Fate::held,
     {{tcp(80), D}, {tcp(80, "198.51.100.10"), P}}},
    {"object-group network",
     "deny ip any object-group NG",
     Fate::held,
     {{tcp(80), D}, {tcp(80, "10.20.1.1"), D}, {tcp(80, "10.30.1.1"), P}}},
    {"object-group network with fqdn",
     "deny ip any object-group NG-FQDN",
     Fate::wider,
     {{tcp(80), D}, {tcp(80, "198.51.100.10"), P}},
     "fqdn www.example.com in OBJ-FQDN has no place in the model and is left out of the entry, which keeps the "
     "other members: what it denied now meets the next entries"},
    {"object-group network nesting one with fqdn",
     "deny ip any object-group NG-NEST-FQDN",
     Fate::wider,
     {{tcp(80), D}, {tcp(80, "10.20.3.3"), D}, {tcp(80, "198.51.100.10"), P}},
     "fqdn www.example.com in OBJ-FQDN has no place in the model"},
    {"object service", "deny object SVC-TCP80 any any", Fate::held, {{tcp(80), D}, {udp(80), P}, {tcp(81), P}}},
    {"object service source port",
     "deny object SVC-SRC53 any any",
     Fate::held,
     {{udp_from(53, 2000), D},
      {udp_from(53, 65535), D},
      {udp_from(54, 2000), P},
      {udp_from(53, 1023), P},
      {tcp_from(53, 2000), P}}},
    {"object service source range",
     "deny object SVC-SRCR any any",
     Fate::held,
     {{tcp_from(1024, 80), D},
      {tcp_from(2048, 80), D},
      {tcp_from(2049, 80), P},
      {tcp_from(1023, 80), P},
      {tcp_from(1500, 81), P}}},
    {"object service source port alone",
     "deny object SVC-SRC1024 any any",
     Fate::held,
     {{tcp_from(1024, 5), D}, {tcp_from(1024, 65535), D}, {tcp_from(1025, 80), P}}},
    {"object service protocol", "deny object SVC-GRE any any", Fate::held, {{proto(47), D}, {tcp(80), P}}},
    {"object service not defined",
     "deny object SVC-NONE any any",
     Fate::left_out,
     {{tcp(80), D}},
     "service object SVC-NONE is not defined"},
    {"object network not defined",
     "deny ip any object NET-NONE",
     Fate::left_out,
     {{tcp(80), D}},
     "network object NET-NONE is not defined"},
    {"object-group service port-object",
     "deny tcp any any object-group PORTS",
     Fate::held,
     {{tcp(80), D}, {tcp(8040), D}, {tcp(81), P}, {udp(80), P}}},
    {"object-group service service-object",
     "deny object-group SG any any",
     Fate::held,
     {{tcp(22), D}, {udp(53), D}, {tcp(53), P}}},
    {"object-group service group-object", "deny tcp any any object-group SG-NEST", Fate::held, {{tcp(8080), D}, {tcp(8081), P}}},
    {"object-group service as source ports",
     "deny tcp any object-group PORTS any",
     Fate::held,
     {{tcp_from(80, 5000), D}, {tcp_from(8080, 5000), D}, {tcp_from(81, 80), P}, {tcp_from(8081, 80), P}}},
    {"object-group service with source ports",
     "deny object-group SG-SRC any any",
     Fate::held,
     {{tcp_from(1024, 80), D},
      {tcp_from(1025, 80), P},
      {udp(53), D},
      {tcp(53), P},
      {tcp_from(5000, 7), D},
      {udp_from(5010, 7), D},
      {udp_from(5011, 7), P},
      {tcp_from(4999, 7), P}}},
    {"object-group service with a protocol",
     "deny object-group SG-GRE any any",
     Fate::held,
     {{proto(47), D}, {tcp(22), D}, {tcp(23), P}}},
    {"object-group service nesting source ports",
     "deny object-group SG-NEST-SRC any any",
     Fate::held,
     {{tcp(25), D}, {tcp_from(1024, 80), D}, {udp(53), D}, {tcp(26), P}}},
    {"object-group service with icmp",
     "deny object-group SG-ICMP any any",
     Fate::wider,
     {{tcp(22), D}, {tcp(23), P}, {icmp_echo(), D, P}},
     "service-object icmp echo in SG-ICMP has no place in the model and is left out of the entry, which keeps the "
     "other members: what it denied now meets the next entries"},
    {"object-group service with icmp, a deny the next entries complete",
     "deny object-group SG-ICMP any any",
     Fate::held,
     {{tcp(22), D}, {icmp_echo(), D}, {tcp(23), P}},
     "service-object icmp echo in SG-ICMP has no place in the model and is left out of the entry, which keeps the "
     "other members: the entries after it deny what it matched",
     "deny icmp any any\npermit ip any any"},
    {"object-group service with icmp, a deny a later host entry may not complete",
     "deny object-group SG-ICMP any any",
     Fate::wider,
     {{tcp(22), D}, {tcp(23), P}, {icmp_echo(), D}, {icmp_echo("198.51.100.10"), D, P}},
     "service-object icmp echo in SG-ICMP has no place in the model and is left out of the entry, which keeps the "
     "other members: what it denied now meets the next entries",
     "deny icmp any host 198.51.100.9\npermit ip any any"},
    {"object-group service nesting one with icmp",
     "deny object-group SG-NEST-ICMP any any",
     Fate::wider,
     {{tcp(22), D}, {udp(53), D}, {tcp(23), P}, {icmp_echo(), D, P}},
     "service-object icmp echo in SG-ICMP has no place in the model and is left out of the entry, which keeps the "
     "other members: what it denied now meets the next entries"},
    {"object-group service with icmp, a permit",
     "permit object-group SG-ICMP any any",
     Fate::narrower,
     {{tcp(22), P}, {tcp(23), D}, {icmp_echo(), P, D}},
     "service-object icmp echo in SG-ICMP has no place in the model and is left out of the entry, which keeps the "
     "other members: what it matched now meets the next entries",
     "deny ip any any"},
    {"interface", "deny tcp any interface outside eq 22", Fate::held, {{tcp(22, "198.51.100.1"), D}, {tcp(22), P}}},
    {"interface by DHCP as source",
     "deny udp interface wan any eq 53",
     Fate::held,
     {{udp_from_interface("wan", 53), D}, {udp(53), P}, {udp_from_interface("wan", 54), P}}},
    {"interface by DHCP as destination",
     "deny tcp any interface wan eq 22",
     Fate::left_out,
     {{tcp_to_interface("wan", 22), D}},
     "(interface wan: the file gives the interface no address)"},
    {"icmp type", "deny icmp any any echo", Fate::left_out, {{proto(1), D}}, "left out: condition not representable (echo)"},
    {"log", "deny tcp any any eq 80 log", Fate::nothing, {{tcp(80), D}, {tcp(81), P}}},
    {"log level interval", "deny tcp any any eq 80 log 4 interval 300", Fate::nothing, {{tcp(80), D}, {tcp(81), P}}},
    {"log disable", "deny tcp any any eq 80 log disable", Fate::nothing, {{tcp(80), D}, {tcp(81), P}}},
    {"log default", "deny udp any any eq 53 log default", Fate::nothing, {{udp(53), D}, {udp(54), P}}},
    {"inactive", "deny tcp any any eq 80 inactive", Fate::nothing, {{tcp(80), P}}, "inactive entry not read"},
    {"time-range",
     "deny tcp any any eq 80 time-range TR",
     Fate::left_out,
     {{tcp(80), D}},
     "condition not representable (time-range TR)"},
    {"object-group-user",
     "deny ip object-group-user ADMINS any any",
     Fate::left_out,
     {{tcp(80), D}},
     "condition not representable (object-group-user ADMINS)"},
};

/* ---- ScreenOS ---- */

const char *const kNsHead = "set hostname ns-grammar\n"
                            "set interface ethernet0/0 zone Untrust\n"
                            "set interface ethernet0/0 ip 198.51.100.1/24\n"
                            "set interface ethernet0/0 mip 198.51.100.50 host 10.50.0.5 netmask 255.255.255.255 vr trust-vr\n"
                            "set address \"Untrust\" \"never\" 203.0.113.254/32\n"
                            "set address \"Untrust\" \"h9\" 198.51.100.9/32\n"
                            "set address \"Untrust\" \"net20\" 10.20.0.0 255.255.0.0\n"
                            "set address \"Untrust\" \"www\" www.example.com\n"
                            "set group address \"Untrust\" \"grp\" add \"h9\"\n"
                            "set group address \"Untrust\" \"grp\" add \"net20\"\n"
                            "set service \"tcp80\" protocol tcp src-port 0-65535 dst-port 80-80\n"
                            "set service \"hi\" protocol tcp src-port 0-65535 dst-port 1024-65535\n"
                            "set service \"mid\" protocol tcp src-port 0-65535 dst-port 1024-2048\n"
                            "set service \"srcmid\" protocol udp src-port 1000-2000 dst-port 0-65535\n"
                            "set service \"tcpall\" protocol tcp\n"
                            "set service \"mixmid\" protocol tcp src-port 0-65535 dst-port 1024-2048\n"
                            "set service \"mixmid\" + 47\n"
                            "set service \"dnsrep\" protocol udp src-port 53-53 dst-port 1024-65535\n"
                            "set service \"gre47\" protocol 47\n"
                            "set service \"echo\" protocol icmp type 8 code 0\n"
                            "set service \"two\" protocol tcp src-port 0-65535 dst-port 22-22\n"
                            "set service \"two\" + udp src-port 0-65535 dst-port 514-514\n"
                            "set service \"rpc\" protocol ms-rpc uuid 12345678-1234-abcd-ef00-0123456789ab\n"
                            "set group service \"g-rows\" add \"tcp80\"\n"
                            "set group service \"g-rows\" add \"SSH\"\n"
                            "set group service \"g-mixed\" add \"gre47\"\n"
                            "set group service \"g-mixed\" add \"HTTP\"\n"
                            "set group service \"g-ping\" add \"HTTP\"\n"
                            "set group service \"g-ping\" add \"PING\"\n"
                            "set service \"web-echo\" protocol tcp src-port 0-65535 dst-port 8080-8080\n"
                            "set service \"web-echo\" + icmp type 8 code 0\n";

// Each entry must end with a newline: the generator counts the newlines to find the row's last
// line and appends the closing permit directly behind. `{p}` opens the policy; `{i}` names the
// same policy again, to enter its context or disable it, and a context ends with `exit` so that
// the permit is not read inside it. The row for `mid` probes 1024 and 2048 (deny) and 1023 and
// 2049 (permit), while `mixmid` adds protocol 47 to the same range, so one entry has to hold both
// kinds of member.
const std::vector<Row> kScreenos = {
    {"custom service port",
     "set policy {p} \"Any\" \"Any\" \"tcp80\" deny\n",
     Fate::held,
     {{tcp(80), D}, {tcp(81), P}, {udp(80), P}}},
    {"custom service port range",
     "set policy {p} \"Any\" \"Any\" \"hi\" deny\n",
     Fate::held,
     {{tcp(1024), D}, {tcp(65535), D}, {tcp(1023), P}}},
    {"custom service port range ending below the top",
     "set policy {p} \"Any\" \"Any\" \"mid\" deny\n",
     Fate::held,
     {{tcp(1024), D}, {tcp(2048), D}, {tcp(1023), P}, {tcp(2049), P}}},
    {"custom service port range ending below the top, in the entry's own columns",
     "set policy {p} \"Any\" \"Any\" \"mixmid\" deny\n",
     Fate::held,
     {{tcp(1024), D}, {tcp(2048), D}, {proto(47), D}, {tcp(1023), P}, {tcp(2049), P}}},
    {"custom service source port range",
     "set policy {p} \"Any\" \"Any\" \"srcmid\" deny\n",
     Fate::held,
     {{udp_from(1000, 53), D}, {udp_from(2000, 53), D}, {udp_from(999, 53), P}, {udp_from(2001, 53), P}}},
    {"custom service without ports",
     "set policy {p} \"Any\" \"Any\" \"tcpall\" deny\n",
     Fate::held,
     {{tcp(1), D}, {tcp(65535), D}, {udp(53), P}}},
    {"custom service source port",
     "set policy {p} \"Any\" \"Any\" \"dnsrep\" deny\n",
     Fate::held,
     {{udp_from(53, 1024), D}, {udp_from(54, 1024), P}, {udp_from(53, 53), P}, {tcp_from(53, 1024), P}}},
    {"custom service protocol number",
     "set policy {p} \"Any\" \"Any\" \"gre47\" deny\n",
     Fate::held,
     {{proto(47), D}, {proto(50), P}, {tcp(80), P}}},
    {"custom service of two members",
     "set policy {p} \"Any\" \"Any\" \"two\" deny\n",
     Fate::held,
     {{tcp(22), D}, {udp(514), D}, {udp(22), P}}},
    {"custom service icmp type",
     "set policy {p} \"Any\" \"Any\" \"echo\" deny\n",
     Fate::left_out,
     {{proto(1), D}},
     "left out: condition not representable (service \"echo\": icmp type 8 code 0)"},
    {"custom service of another kind",
     "set policy {p} \"Any\" \"Any\" \"rpc\" deny\n",
     Fate::left_out,
     {{tcp(135), D}},
     "(service \"rpc\": ms-rpc uuid"},
    {"predefined service", "set policy {p} \"Any\" \"Any\" \"HTTP\" deny\n", Fate::held, {{tcp(80), D}, {tcp(443), P}}},
    {"predefined service of two protocols",
     "set policy {p} \"Any\" \"Any\" \"DNS\" deny\n",
     Fate::held,
     {{udp(53), D}, {tcp(53), D}, {udp(54), P}}},
    {"predefined protocol service", "set policy {p} \"Any\" \"Any\" \"GRE\" deny\n", Fate::held, {{proto(47), D}, {tcp(80), P}}},
    {"predefined icmp type service",
     "set policy {p} \"Any\" \"Any\" \"PING\" deny\n",
     Fate::left_out,
     {{proto(1), D}},
     "icmp type 8"},
    {"service group with an icmp type service",
     "set policy {p} \"Any\" \"Any\" \"g-ping\" deny\n",
     Fate::wider,
     {{tcp(80), D}, {tcp(81), P}, {icmp_echo(), D, P}},
     "service \"g-ping\": icmp type 8 has no place in the model and is left out of the entry, which keeps the "
     "other members: what it denied now meets the next entries"},
    {"custom service with an icmp type member",
     "set policy {p} \"Any\" \"Any\" \"web-echo\" deny\n",
     Fate::wider,
     {{tcp(8080), D}, {tcp(8081), P}, {icmp_echo(), D, P}},
     "service \"web-echo\": icmp type 8 code 0 has no place in the model"},
    {"service nothing defines",
     "set policy {p} \"Any\" \"Any\" \"NO-SUCH\" deny\n",
     Fate::left_out,
     {{tcp(80), D}},
     "left out: service \"NO-SUCH\" is neither defined in the file nor a predefined service the import knows"},
    {"service group", "set policy {p} \"Any\" \"Any\" \"g-rows\" deny\n", Fate::held, {{tcp(80), D}, {tcp(22), D}, {tcp(23), P}}},
    {"service group with a protocol number",
     "set policy {p} \"Any\" \"Any\" \"g-mixed\" deny\n",
     Fate::held,
     {{proto(47), D}, {tcp(80), D}, {tcp(22), P}}},
    /* a group a service group row cannot hold (GRE beside TCP ports) makes an entry per member,
     * source and destination: 64 members, two sources and two destinations are 256 entries, the
     * most a policy may be; one member more leaves the policy out */
    {"service group expanded to 256 entries",
     "set policy {p} \"Any\" \"Any\" \"g-cap\" deny\nset policy {i}\nset src-address \"h9\"\n"
     "set dst-address \"net20\"\nexit\n",
     Fate::held,
     {{tcp(1001), D}, {tcp(1063), D}, {proto(47), D}, {tcp(1064), P}}},
    {"service group expanded past 256 entries",
     "set policy {p} \"Any\" \"Any\" \"g-over\" deny\nset policy {i}\nset src-address \"h9\"\n"
     "set dst-address \"net20\"\nexit\n",
     Fate::left_out,
     {{tcp(1001), D}, {tcp(1064), D}},
     "left out: the policy's services, sources and destinations make more than 256 entries"},
    {"address book entry",
     "set policy {p} \"Any\" \"h9\" \"ANY\" deny\n",
     Fate::held,
     {{tcp(80), D}, {tcp(80, "198.51.100.10"), P}}},
    {"address group",
     "set policy {p} \"Any\" \"grp\" \"ANY\" deny\n",
     Fate::held,
     {{tcp(80, "10.20.1.1"), D}, {tcp(80, "10.21.1.1"), P}}},
    {"mapped IP",
     "set policy {p} \"Any\" \"MIP(198.51.100.50)\" \"ANY\" deny\n",
     Fate::held,
     {{tcp(80, "198.51.100.50"), D}, {tcp(80), P}}},
    {"host name address",
     "set policy {p} \"Any\" \"www\" \"ANY\" deny\n",
     Fate::left_out,
     {{tcp(80), D}},
     "left out: condition not representable (address \"www\": a host name)"},
    {"address nothing defines",
     "set policy {p} \"Any\" \"nowhere\" \"ANY\" deny\n",
     Fate::left_out,
     {{tcp(80), D}},
     "address \"nowhere\" is not defined"},
    {"context service",
     "set policy {p} \"Any\" \"Any\" \"tcp80\" deny\nset policy {i}\nset service \"GRE\"\nexit\n",
     Fate::held,
     {{proto(47), D}, {tcp(80), D}, {tcp(81), P}}},
    {"context address",
     "set policy {p} \"Any\" \"h9\" \"ANY\" deny\nset policy {i}\nset dst-address \"net20\"\nexit\n",
     Fate::held,
     {{tcp(80, "10.20.1.1"), D}, {tcp(80), D}, {tcp(80, "10.30.1.1"), P}}},
    {"negate",
     "set policy {p} \"Any\" \"h9\" \"ANY\" deny\nset policy {i}\nset dst-address negate\nexit\n",
     Fate::left_out,
     {{tcp(80, "10.30.1.1"), D}},
     "(dst-address negate)"},
    {"schedule",
     "set policy {p} \"Any\" \"Any\" \"ANY\" deny schedule \"work-hours\"\n",
     Fate::left_out,
     {{tcp(80), D}},
     "left out: condition not representable (schedule \"work-hours\")"},
    {"reject", "set policy {p} \"Any\" \"Any\" \"tcp80\" reject\n", Fate::held, {{tcp(80), D}, {tcp(81), P}}},
    {"log", "set policy {p} \"Any\" \"Any\" \"tcp80\" deny log\n", Fate::nothing, {{tcp(80), D}, {tcp(81), P}}},
    {"count",
     "set policy {p} \"Any\" \"Any\" \"tcp80\" deny count\n",
     Fate::nothing,
     {{tcp(80), D}, {tcp(81), P}},
     "no place in the model: count"},
    {"disable",
     "set policy {p} \"Any\" \"Any\" \"tcp80\" deny\nset policy {i} disable\n",
     Fate::nothing,
     {{tcp(80), P}},
     "disabled policy left out"},
};

/* ---- Check Point ---- */

const char *const kCpHead = R"((
	:netobj (netobj
		: (gw :type (gateway) :interfaces ( : ( :officialname (eth0) :ipaddr (198.51.100.1) :netmask (255.255.255.0) ) ))
		: (never :type (host) :ipaddr (203.0.113.254))
		: (h9 :type (host) :ipaddr (198.51.100.9))
		: (net20 :type (network) :ipaddr (10.20.0.0) :netmask (255.255.0.0))
		: (grp :type (group) : (ReferenceObject :Name (h9)) : (ReferenceObject :Name (net20)))
	)
	:servobj (servobj
		: (http :type (Tcp) :port (80))
		: (hi :type (Tcp) :port (1024-65535))
		: (above :type (Tcp) :port (>1023))
		: (below :type (Tcp) :port (<1024))
		: (dns53 :type (Udp) :port (53))
		: (dns-reply :type (Udp) :port (>1023) :src_port (53))
		: (dns-either :type (Udp) :port (53) :either_port (true))
		: (gre :type (Other) :protocol (47))
		: (no-proto :type (Other))
		: (icmp-all :type (Icmp))
		: (echo :type (Icmp) :icmp_type (8))
		: (rpc-x :type (Rpc) :prognumber (100003))
		: (bad-port :type (Tcp) :port (80,443))
		: (g-rows :type (group) : (ReferenceObject :Name (http)) : (ReferenceObject :Name (above)) : (ReferenceObject :Name (dns53)))
		: (g-src :type (group) : (ReferenceObject :Name (http)) : (ReferenceObject :Name (dns-reply)))
		: (g-gre :type (group) : (ReferenceObject :Name (http)) : (ReferenceObject :Name (gre)))
		: (mid :type (Tcp) :port (1024-2048))
		: (src-mid :type (Udp) :src_port (1000-2000))
		: (tcp-any :type (Tcp))
		: (g-nest-src :type (group) : (ReferenceObject :Name (g-src)) : (ReferenceObject :Name (dns53)))
		: (g-echo :type (group) : (ReferenceObject :Name (http)) : (ReferenceObject :Name (echo)))
	)
)
)";

// An entry is placed between `:rule (` and `)`, so its parentheses have to balance and it must
// stay on one line, as its place is recorded as a single line. The either_port row needs three
// probes: 53 to 4000 and 4000 to 53 are both denied, and 4000 to 4000 passes, which shows that one
// of the two ports must be 53. For `>1023` the bound itself is outside: 1024 is denied and 1023
// passes.
const std::vector<Row> kCheckpoint = {
    {"tcp port",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (http)) )",
     Fate::held,
     {{tcp(80), D}, {tcp(81), P}, {udp(80), P}}},
    {"port range",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (hi)) )",
     Fate::held,
     {{tcp(1024), D}, {tcp(1023), P}}},
    {"port range ending below the top",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (mid)) )",
     Fate::held,
     {{tcp(1024), D}, {tcp(2048), D}, {tcp(1023), P}, {tcp(2049), P}}},
    {"src_port range",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (src-mid)) )",
     Fate::held,
     {{udp_from(1000, 53), D},
      {udp_from(2000, 53), D},
      {udp_from(999, 53), P},
      {udp_from(2001, 53), P},
      {tcp_from(1500, 53), P}}},
    {"service without a port",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (tcp-any)) )",
     Fate::held,
     {{tcp(1), D}, {tcp(65535), D}, {udp(53), P}}},
    {"port above",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (above)) )",
     Fate::held,
     {{tcp(1024), D}, {tcp(1023), P}}},
    {"port below",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (below)) )",
     Fate::held,
     {{tcp(1023), D}, {tcp(1024), P}}},
    {"src_port",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (dns-reply)) )",
     Fate::held,
     {{udp_from(53, 1024), D}, {udp_from(54, 1024), P}, {udp_from(53, 1023), P}}},
    {"either_port",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (dns-either)) )",
     Fate::held,
     {{udp_from(53, 4000), D}, {udp_from(4000, 53), D}, {udp_from(4000, 4000), P}}},
    {"IP protocol",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (gre)) )",
     Fate::held,
     {{proto(47), D}, {tcp(80), P}}},
    {"IP protocol without its number",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (no-proto)) )",
     Fate::left_out,
     {{proto(47), D}},
     "without its :protocol"},
    {"icmp",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (icmp-all)) )",
     Fate::held,
     {{proto(1), D}, {proto(47), P}}},
    {"icmp type",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (echo)) )",
     Fate::left_out,
     {{proto(1), D}},
     "(echo: icmp_type 8)"},
    {"service of another type",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (rpc-x)) )",
     Fate::left_out,
     {{udp(2049), D}},
     "a service of type rpc"},
    {"port that is no port",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (bad-port)) )",
     Fate::left_out,
     {{tcp(80), D}},
     ":port 80,443 is no port or range"},
    {"service nothing defines",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (nothing)) )",
     Fate::left_out,
     {{tcp(80), D}},
     "left out: service nothing is not defined"},
    {"service group",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (g-rows)) )",
     Fate::held,
     {{tcp(80), D}, {tcp(2000), D}, {udp(53), D}, {tcp(53), P}}},
    {"service group with a src_port",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (g-src)) )",
     Fate::held,
     {{tcp(80), D}, {udp_from(53, 1024), D}, {udp_from(54, 1024), P}, {udp_from(53, 1023), P}, {tcp(81), P}}},
    {"service group with an IP protocol",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (g-gre)) )",
     Fate::held,
     {{tcp(80), D}, {proto(47), D}, {tcp(81), P}, {proto(50), P}}},
    {"service group nesting one with a src_port",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (g-nest-src)) )",
     Fate::held,
     {{udp(53), D}, {udp_from(53, 1024), D}, {tcp(80), D}, {tcp(81), P}, {udp_from(54, 1024), P}}},
    {"service group with an ICMP type",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (g-echo)) )",
     Fate::wider,
     {{tcp(80), D}, {tcp(81), P}, {icmp_echo(), D, P}},
     "echo in group g-echo: icmp_type 8 has no place in the model and is left out of the entry, which keeps the "
     "other members: what it denied now meets the next entries"},
    {"service group with an ICMP type, a drop a later rule completes",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (g-echo)) )",
     Fate::held,
     {{tcp(80), D}, {icmp_echo(), D}, {tcp(81), P}},
     "echo in group g-echo: icmp_type 8 has no place in the model and is left out of the entry, which keeps the "
     "other members: the entries after it deny what it matched",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (icmp-all)) )\n:action ( : (accept) )"},
    {"service group with an ICMP type, an accept",
     ":action ( : (accept) ) :services ( : (ReferenceObject :Name (g-echo)) )",
     Fate::narrower,
     {{tcp(80), P}, {tcp(81), D}, {icmp_echo(), P, D}},
     "echo in group g-echo: icmp_type 8 has no place in the model and is left out of the entry, which keeps the "
     "other members: what it matched now meets the next entries",
     ":action ( : (drop) )"},
    {"network object nothing defines",
     ":action ( : (drop) ) :src ( : (ReferenceObject :Name (no-such-src)) )",
     Fate::left_out,
     {{tcp(80), D}},
     "left out: network object no-such-src of its :src cell is not defined in the object database"},
    {"host and network objects",
     ":action ( : (drop) ) :dst ( : (ReferenceObject :Name (h9)) : (ReferenceObject :Name (net20)) )",
     Fate::held,
     {{tcp(80), D}, {tcp(80, "10.20.1.1"), D}, {tcp(80, "10.21.1.1"), P}}},
    {"network group",
     ":action ( : (drop) ) :dst ( : (ReferenceObject :Name (grp)) )",
     Fate::held,
     {{tcp(80, "10.20.1.1"), D}, {tcp(80, "10.21.1.1"), P}}},
    {"reject", ":action ( : (reject) ) :services ( : (ReferenceObject :Name (http)) )", Fate::held, {{tcp(80), D}, {tcp(81), P}}},
    {"track",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (http)) ) :track ( : Log )",
     Fate::nothing,
     {{tcp(80), D}, {tcp(81), P}}},
    {"time",
     ":action ( : (drop) ) :services ( : (ReferenceObject :Name (http)) ) :time ( : (ReferenceObject :Name (nights)) )",
     Fate::left_out,
     {{tcp(80), D}},
     "condition not representable (:time)"},
    {"negated cell",
     ":action ( : (drop) ) :dst ( : (ReferenceObject :Name (h9)) :op (not in) )",
     Fate::left_out,
     {{tcp(80, "10.30.1.1"), D}},
     "a negated \":dst\" cell is not read"},
    {"disabled",
     ":action ( : (drop) ) :disabled (true) :services ( : (ReferenceObject :Name (http)) )",
     Fate::nothing,
     {{tcp(80), P}}},
};

/* A family's rows go into files of a few rows each, so that every report of a file is shown (the
 * reports of a file beyond a few dozen are only counted). */
constexpr std::size_t kRowsPerFile = 12;

/* Where a row is: the device of its file, the file's name, the first and last line of its entry. */
struct Place {
    // `host` is the name by which attrs finds the device in the imported model, such as
    // `fw-grammar-0`. `file` keeps its directory, such as `cisco/fw-grammar-0.cfg`, which
    // check_rows cuts off before looking for reports.
    std::string host, file;
    // Line numbers within the row's own file, counted from 1, both ends included. They differ only
    // for a ScreenOS row whose entry has several lines; the default pair of zeros names no line.
    int first = 0, last = 0;
};

/* The generated files, and where each family's rows are. */
struct Generated {
    // Path below the import's work directory, then the whole text. The last element is the file
    // still being filled; the earlier ones are complete.
    std::vector<std::pair<std::string, std::string>> files;
    // One place per table row, at the row's index. check_rows reads `places[k]` beside `rows[k]`
    // without comparing the sizes, so each family has to push its places in table order and skip
    // no row.
    std::vector<Place> asa, ns, cp;
};

int lines_in(const std::string &text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Replaces from left to right in place. `from` must not be empty: an empty string is found at
// every position, and the loop would go on inserting. When `from` does not occur, the text stays
// as it is and nothing signals it.
void replace_all(std::string &s, const std::string &from, const std::string &to) {
    // The search goes on behind the text just inserted, so a replacement that contains `from` is
    // not replaced again. Going on from `at` would never end in such a case.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

/* Two service groups of GRE and TCP ports 1001 and up: "g-cap" of 64 members, "g-over" of 65. */
std::string ns_wide_groups() {
    // The GRE service is the first member of both groups. It is what keeps them from fitting a
    // plain group of TCP ports, so the policy has to be expanded into single entries.
    std::string out = "set group service \"g-cap\" add \"gre47\"\nset group service \"g-over\" add \"gre47\"\n";
    // The ports 1001 to 1063 and the GRE member make 64 for g-cap: with two sources (Any, h9) and
    // two destinations (Any, net20) that is 64 x 2 x 2 = 256 entries. Port 1064 makes g-over 65
    // members and 260 entries, just past the limit. Changing the bounds here means changing the
    // probes of the two rows as well.
    for (int port = 1001; port <= 1064; ++port) {
        const std::string name = "\"c" + std::to_string(port) + "\"";
        out += "set service " + name + " protocol tcp src-port 0-65535 dst-port " + std::to_string(port) + "-" +
               std::to_string(port) + "\n";
        // Port 1064 stays out of g-cap, which is why the row of that group expects `tcp(1064)` to
        // pass while 1063 is denied.
        if (port < 1064) out += "set group service \"g-cap\" add " + name + "\n";
        out += "set group service \"g-over\" add " + name + "\n";
    }
    return out;
}

/* A row's last entries, one a line; `otherwise` when it gives none. */
std::vector<std::string> last_entries(const char *last, const char *otherwise) {
    std::vector<std::string> out;
    // An empty string, the default of Row, selects `otherwise`. The pointer is read at once, so it
    // must not be null.
    std::istringstream lines(*last ? last : otherwise);
    // A text without a newline at its end still gives its last line, and one that has it gives no
    // empty entry after it. "deny icmp any any\npermit ip any any" becomes two entries in that
    // order, which is the order they are matched in.
    for (std::string line; std::getline(lines, line);) out.push_back(line);
    return out;
}

/* The file of a family's row k: made from `head` (with the file's part number for "{n}") when k
 * is the first row of its part. */
std::string &part_of(Generated &out, std::size_t k, const std::string &path, std::string head) {
    // Integer division groups the rows: with 12 to a file, rows 0 to 11 go to part 0 and row 12
    // opens part 1. host_of uses the same division, so the device name and the file of a row
    // always agree.
    const std::string n = std::to_string(k / kRowsPerFile);
    std::string name = path;
    replace_all(name, "{n}", n);
    // A file is opened only by the first row of its part, and `head` is used only then; for the
    // other rows it is ignored. The caller's head therefore has to be complete, with what later
    // rows of the part need, when the first of them asks.
    if (k % kRowsPerFile == 0) {
        replace_all(head, "{n}", n);
        out.files.emplace_back(name, head);
    }
    // Returns the file opened last, so the rows of a family have to be asked for in rising order
    // and one family finished before the next begins. The reference points into the vector: the
    // next call may open a file and move the elements, so it must not be kept past that.
    return out.files.back().second;
}

/* The device name of a family's row k. */
std::string host_of(const char *host, std::size_t k) { return host + std::string("-") + std::to_string(k / kRowsPerFile); }

// Builds the files and places once, on first use, and hands the same object to the import and to
// the tests. The line numbers the tests look for are therefore those of the very text that was
// imported.
const Generated &generated() {
    static const Generated g = [] {
        Generated out;
        std::string asa_head = kAsaHead, ns_head = kNsHead, cp_head = kCpHead;
        // Each part becomes a device of its own through `{n}`, which part_of fills in. The text
        // searched for has to match the head exactly: if the head's hostname line were edited
        // alone, nothing would be replaced and attrs would look for `fw-grammar-0` in vain. The
        // same holds for the ScreenOS hostname and the Check Point gateway below.
        replace_all(asa_head, "hostname fw-grammar\n", "hostname fw-grammar-{n}\n");
        replace_all(ns_head, "set hostname ns-grammar\n", "set hostname ns-grammar-{n}\n");
        replace_all(cp_head, ": (gw :type (gateway)", ": (gw-{n} :type (gateway)");
        for (std::size_t k = 0; k < kAsa.size(); ++k) {
            std::string &asa = part_of(out, k, "cisco/fw-grammar-{n}.cfg", asa_head);
            const std::string list = "access-list L" + std::to_string(k + 1) + " extended ";
            // The row's entry comes second in its list. This deny of an address that no probe uses
            // as source stands in front, so the verdict has to come from the right entry of a list
            // and not merely from its first one.
            asa += list + "deny ip host 203.0.113.254 any\n";
            // Taken before the entry is appended: the text so far ends with a newline, so the
            // entry lands on the next line. Appending first would shift the place by one, and the
            // reports would be looked for on the line after the entry.
            out.asa.push_back({host_of("fw-grammar", k), out.files.back().first, lines_in(asa) + 1, lines_in(asa) + 1});
            asa += list + kAsa[k].entry + "\n";
            for (const std::string &entry : last_entries(kAsa[k].last, "permit ip any any")) asa += list + entry + "\n";
        }
        for (std::size_t k = 0; k < kScreenos.size(); ++k) {
            /* the wide service groups only in the file of the rows naming them (each service a
             * policy does not hold is reported) */
            bool wide = false;
            // Looks through the whole part that row k belongs to, up to the end of the table. Row
            // 20 names g-cap, but its file is opened by row 12; the answer is needed there, since
            // part_of takes the head only from that first row. For k = 20 the loop runs from 20 -
            // 8 = 12 to 23.
            for (std::size_t r = k - k % kRowsPerFile; r < std::min(kScreenos.size(), k - k % kRowsPerFile + kRowsPerFile); ++r)
                wide = wide || std::string(kScreenos[r].entry).find("g-cap") != std::string::npos ||
                       std::string(kScreenos[r].entry).find("g-over") != std::string::npos;
            std::string &ns = part_of(out, k, "juniper/ns-grammar-{n}.cfg", ns_head + (wide ? ns_wide_groups() : ""));
            // A pair of zones per row keeps the policies of the rows apart: row 20 uses S21 and
            // D21, and its packets are asked of that pair alone.
            const std::string n = std::to_string(k + 1), zones = "from \"S" + n + "\" to \"D" + n + "\"";
            // Three ids a row, without overlap: row 0 has 1, 2 and 3, row 1 has 4, 5 and 6. The
            // first is the leading deny, the second the row's own policy and the third the closing
            // permit.
            const int id = 3 * static_cast<int>(k) + 1;
            ns += "set policy id " + std::to_string(id) + " " + zones + " \"never\" \"Any\" \"ANY\" deny\n";
            std::string row = kScreenos[k].entry;
            // Done before the lines are counted; neither replacement contains a newline, so the
            // count is the same as in the table. `{i}` gives the id alone, for the lines that
            // return to the policy after `{p}` has created it.
            replace_all(row, "{p}", "id " + std::to_string(id + 1) + " " + zones);
            replace_all(row, "{i}", "id " + std::to_string(id + 1));
            // The entry may span several lines, so the last one is found by adding the newlines of
            // `row` to those already in the file. With 40 lines written and an entry of four
            // lines, the place is 41 to 44. A report on any of these lines then counts as the
            // row's.
            out.ns.push_back({host_of("ns-grammar", k), out.files.back().first, lines_in(ns) + 1, lines_in(ns) + lines_in(row)});
            ns += row + "set policy id " + std::to_string(id + 2) + " " + zones + " \"Any\" \"Any\" \"ANY\" permit\n";
        }
        for (std::size_t k = 0; k < kCheckpoint.size(); ++k) {
            std::string &cp = part_of(out, k, "cisco/cp-grammar-{n}.C", cp_head);
            // Written with the `##` prefix in the file; the test asks for the list as `R1`,
            // without it. Each row has a rule base of its own, so the numbering of rules starts
            // again.
            cp += "(rule-base \"##R" + std::to_string(k + 1) + "\"\n";
            cp += "\t:rule ( :action ( : (drop) ) :src ( : (ReferenceObject :Name (never)) ) )\n";
            // The row's rule is the second of its rule base, behind the drop of `never`. The Check
            // Point test relies on this when it looks for reports that begin with `rule 2 of R`;
            // another rule in front would have to change that text too.
            out.cp.push_back({host_of("gw", k), out.files.back().first, lines_in(cp) + 1, lines_in(cp) + 1});
            cp += std::string("\t:rule ( ") + kCheckpoint[k].entry + " )\n";
            for (const std::string &rule : last_entries(kCheckpoint[k].last, ":action ( : (accept) )"))
                cp += "\t:rule ( " + rule + " )\n";
            // Closes the rule base before the next row opens one. Without it the following rule
            // bases would be nested in this one.
            cp += ")\n";
        }
        return out;
    }();
    return g;
}

/* The import of the generated files, listing the lines no reader accounted for. */
const test_support::ImportRun &imported() {
    // Runs the import once for all tests of the file, which share its messages and its model. Each
    // test first asserts that the run was clean, because a static result would otherwise make them
    // all judge the output of a failed run.
    static const test_support::ImportRun run = [] {
        test_support::ImportSteps steps;
        // The directories are made first, since opening a file for writing does not create them; a
        // family writing to a third directory needs it here and in the arguments below. Binary
        // mode keeps the newlines as they were generated on every platform.
        steps.before = [](const std::filesystem::path &work) {
            std::filesystem::create_directories(work / "cisco");
            std::filesystem::create_directories(work / "juniper");
            for (const auto &[name, text] : generated().files) std::ofstream(work / name, std::ios::binary) << text;
        };
        // `--list-unaccounted` asks for the messages that EveryLineIsAccountedFor searches for.
        // Without the option, that test would look for lines the import was never asked to print.
        return test_support::import_run(PELLARIN_E2E_BIN, "firewall-grammar",
                                        "--cisco cisco --juniper juniper --list-unaccounted", steps);
    }();
    return run;
}

const json &attrs(const std::string &host) {
    // A static empty object, because the function returns a reference and a local one would be
    // gone by then. A device missing from the model thus yields empty attributes, and the rows of
    // that device are judged against a node without any saved list.
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    return node != nullptr ? (*node)["attributes"] : none;
}

/* The report lines of one file in the messages: "line N: STATEMENT: REASON". */
std::string reports_of(const std::string &file) {
    const std::string &err = imported().err;
    std::string out;
    // A report is recognised by the line before it, which ends with the file's name and a closing
    // parenthesis; the statement is on the line that follows. The parenthesis and newline in the
    // search text keep other mentions of the name in the messages from counting.
    for (std::size_t at = err.find(file + ")\n"); at != std::string::npos; at = err.find(file + ")\n", at + 1)) {
        // Skips the name and the two characters `)` and newline, then takes one line. If the
        // messages end without a newline, `end` is npos and substr takes the rest. The newline
        // added back lets check_rows cut each report at its end.
        const std::size_t from = at + file.size() + 2, end = err.find('\n', from);
        out += err.substr(from, end - from) + "\n";
    }
    return out;
}

/* Every row's packets against the saved list (`saved` asked with the row's index and device),
 * and its line's reports against its fate. */
template <typename Verdictor>
void check_rows(const std::vector<Row> &rows, const std::vector<Place> &places, const std::string &statement_prefix,
                Verdictor saved) {
    // Two independent checks for each row: its probes against the saved list, then its reports
    // against its fate. They use EXPECT, so one wrong row does not hide the results of the rows
    // after it.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row &r = rows[k];
        // Puts the keyword and the entry into each failure message, since the loop has only one
        // set of lines for every row.
        SCOPED_TRACE(std::string(r.keyword) + " (" + r.entry + ")");
        const Place &at = places[k];
        const std::string reports = reports_of(at.file.substr(at.file.find('/') + 1));
        for (const Probe &probe : r.probes) {
            // A fresh one for each probe, so that trouble with one packet is not blamed on the
            // next. The reason is compared with the empty string to have it printed: a verdict
            // reached despite an unreadable cell proves nothing, even when it happens to be the
            // expected one.
            Trouble t;
            // The verdict function gets the row's index and builds the list's name from it as the
            // generator did, which lets the three families share this loop although their lists
            // are named and stored differently.
            const Verdict v = saved(k, attrs(at.host), probe.packet, t);
            EXPECT_EQ(t.why, "") << "a saved cell the evaluator cannot read";
            // Three cases. A left_out row expects permit, as the entry is absent and the one
            // behind it lets everything through. A probe with `saved` set, as `{icmp_echo(), D,
            // P}`, expects that second verdict, P. Any other expects the device's: `{tcp(22), D}`
            // expects D.
            const Verdict expected = r.fate == Fate::left_out ? P : probe.saved.value_or(probe.device);
            // One side is made a std::string so that the names are compared as text, and a failure
            // prints them instead of bare enum values.
            EXPECT_EQ(std::string(verdict_name(v)), verdict_name(expected))
                << (r.fate == Fate::left_out ? "the verdict of the permit after the entry left out"
                    : probe.saved            ? "the verdict of the entries after the member left out"
                                             : "the device's verdict");
        }
        std::string own; /* the reports of the row's lines */
        // Gathers the reports of the row's lines only, so that a report on the entry before or
        // after cannot satisfy the row. For a ScreenOS context entry this takes in the lines that
        // follow the opening one.
        for (int line = at.first; line <= at.last; ++line) {
            const std::string at = "line " + std::to_string(line) + ": " + statement_prefix;
            // One line may have several reports, so the search goes on after each hit, and each is
            // kept up to the end of its line.
            for (std::size_t found = reports.find(at); found != std::string::npos; found = reports.find(at, found + 1))
                own += reports.substr(found, reports.find('\n', found) - found) + "\n";
        }
        if (r.fate == Fate::left_out) {
            EXPECT_NE(own.find("left out"), std::string::npos) << reports;
            // The import has to say not only that the entry is gone but also where its traffic
            // goes. This is the wording for a deny; it is asked of every left_out row, in addition
            // to the row's own `report`.
            EXPECT_NE(own.find("left out: traffic this entry denied now meets the next entries"), std::string::npos) << own;
        } else {
            // Only this exact phrase is refused, because "left out" alone is legitimate in other
            // fates: a wider row reports a member "left out of the entry", the IPv6 host row an
            // entry that "matches no IPv4 packet", and a disabled policy is "left out" too.
            EXPECT_EQ(own.find("left out: condition"), std::string::npos) << own;
        }
        // Compared with the row's own reports and not with the whole file's, so the expected
        // reason has to stand at the right line. On failure both texts are printed, which is the
        // quickest way to see how a message was reworded.
        EXPECT_NE(own.find(r.report), std::string::npos) << "expected \"" << r.report << "\" in:\n" << own;
    }
}

/* Every line of the generated files is read, reported or carries nothing: an entry left out is
 * reported with its lines (a Check Point rule's own entries included). */
TEST(FirewallGrammarE2E, EveryLineIsAccountedFor) {
    // ASSERT ends the test here when the import failed; messages cut short by a failure could lack
    // the lines searched for below, and the test would pass for the wrong reason.
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    // Both searches expect to find nothing, and on failure the complete messages are printed,
    // since the line at fault is named there.
    EXPECT_EQ(imported().err.find("unaccounted line: "), std::string::npos) << imported().err;
    EXPECT_EQ(imported().err.find("unplaced line: "), std::string::npos) << imported().err;
}

TEST(FirewallGrammarE2E, AsaEntriesDecideAsTheDeviceOrAreReported) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    // The prefix stops at `access-list L`, before the number, so it fits every row; the line
    // number already tells the rows apart.
    check_rows(kAsa, generated().asa, "access-list L", [](std::size_t k, const json &node, const Packet &p, Trouble &t) {
        // The list name is k + 1, as the generator wrote it: row 0 is asked of L1. This family
        // also hands over the device's row of IP routing parameters, which the Check Point call
        // below does without.
        return firewall_list_verdict(first_row(node, "Firewall Parameters"), first_row(node, "IP Routing Parameters"),
                                     "L" + std::to_string(k + 1), p, t);
    });
}

TEST(FirewallGrammarE2E, ScreenosPoliciesDecideAsTheDeviceOrAreReported) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    // No statement prefix: for ScreenOS the line number alone selects the reports, as an entry can
    // consist of lines that begin differently.
    check_rows(kScreenos, generated().ns, "", [](std::size_t k, const json &node, const Packet &p, Trouble &t) {
        const std::string n = std::to_string(k + 1);
        // The saved policies are reached in two steps, the Netscreen row and then the global
        // configuration inside it. The list is chosen by its pair of zones instead of by a name,
        // and both zones must be spelled as in generated(): row 0 is S1 to D1.
        return screenos_verdict(first_row(first_row(node, "Netscreen Parameters"), "Global Configurations"), "S" + n, "D" + n, p,
                                t);
    });
}

TEST(FirewallGrammarE2E, CheckpointRulesDecideAsTheGatewayOrAreReported) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    // A rule is reported by its position in its rule base, and the row's rule is the second one
    // there. Reports about the first rule or the closing ones do not begin this way and are not
    // counted as the row's.
    check_rows(kCheckpoint, generated().cp, "rule 2 of R", [](std::size_t k, const json &node, const Packet &p, Trouble &t) {
        return firewall_list_verdict(first_row(node, "Firewall Parameters"), "R" + std::to_string(k + 1), p, t);
    });
}

} // namespace
