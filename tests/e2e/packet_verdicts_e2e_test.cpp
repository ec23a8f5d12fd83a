/* The packet filters of saved projects judged by what they do, not by their rows: one import of
 * small IOS, IOS-XR, NX-OS, ASA, PIX, ScreenOS and JunOS (set and braces) configurations, and a
 * table of packets each with the verdict its device gives. For every entry the model holds, the
 * saved list's verdict (support/packet_verdicts.h) is the device's; where the entry deciding the
 * device's verdict is left out, the saved list gives the verdict of the entries after it, and
 * the messages say so. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/packet_verdicts.h"

using nlohmann::json;
using namespace packet_verdicts;

namespace {

const std::vector<std::pair<std::string, std::string>> kFiles = {
    {"cisco/pv-ios.cfg", "hostname pv-ios\n"
                         "!\n"
                         "interface GigabitEthernet0/0\n"
                         " ip address 10.1.0.1 255.255.255.0\n"
                         " ip access-group EDGE in\n"
                         "!\n"
                         "ip access-list extended EDGE\n"
                         " deny tcp any any rst\n"                      /* line 8: left out */
                         " deny tcp host 10.9.0.5 any eq 22\n"          /* line 9 */
                         " permit tcp 10.9.0.0 0.0.255.255 any eq 22\n" /* line 10 */
                         " deny ip 10.66.0.0 0.0.255.255 any\n"         /* line 11 */
                         " permit ip any any\n"                         /* line 12 */
                         "ip access-list extended NONE-KEPT\n"          /* line 13 */
                         " deny tcp any any ttl eq 1\n"                 /* line 14: left out, the list's only entry */
                         "!\nend\n"},
    {"cisco/pv-xr.cfg", "hostname pv-xr\n"
                        "ipv4 access-list XR-OWN\n"
                        " 10 deny udp any any eq 53\n"
                        " 20 permit ipv4 any any\n"
                        "!\n"
                        "ipv4 access-list XR-COMMON\n"
                        " 10 permit tcp any any eq 22\n"
                        " 20 deny tcp 10.20.0.0 0.0.255.255 any\n"
                        "!\n"
                        "interface GigabitEthernet0/0/0/0\n"
                        " ipv4 address 10.2.0.1 255.255.255.0\n"
                        " ipv4 access-group common XR-COMMON XR-OWN ingress\n"
                        "!\nend\n"},
    {"cisco/pv-nx.cfg", "hostname pv-nx\n"
                        "feature ospf\n"
                        "ip access-list NX-IN\n"
                        "  10 permit tcp 10.3.0.0/16 any eq 443\n"
                        "  20 deny tcp any any eq 443\n"
                        "  30 permit ip any any\n"
                        "interface Ethernet1/1\n"
                        "  no switchport\n"
                        "  ip address 10.3.0.1/24\n"
                        "  ip access-group NX-IN in\n"},
    {"cisco/pv-asa.cfg", "ASA Version 9.8(1)\n"
                         "!\n"
                         "hostname pv-asa\n"
                         "interface GigabitEthernet0/0\n"
                         " nameif outside\n"
                         " security-level 0\n"
                         " ip address 198.51.100.2 255.255.255.0\n"
                         "!\n"
                         "interface GigabitEthernet0/1\n"
                         " nameif dmz\n"
                         " security-level 50\n"
                         " ip address dhcp\n"
                         "!\n"
                         "object-group service ALL-TCP\n"
                         " service-object tcp\n"
                         "object-group network BAD-HOSTS\n"
                         " network-object host 203.0.113.9\n"
                         "access-list OUT-IN extended deny object-group ALL-TCP object-group BAD-HOSTS any\n"
                         "access-list OUT-IN extended permit tcp any interface outside eq https\n"
                         "access-list OUT-IN extended permit tcp any interface dmz eq ssh\n"       /* line 20: left out */
                         "access-list OUT-IN extended deny tcp any any eq 8080 time-range NIGHT\n" /* line 21: left out */
                         "access-list OUT-IN extended permit tcp any any eq 8080\n"
                         "access-group OUT-IN in interface outside\n"},
    {"cisco/pv-pix.cfg", "PIX Version 6.3(5)\n"
                         "nameif ethernet0 outside security0\n"
                         "nameif ethernet1 inside security100\n"
                         "hostname pv-pix\n"
                         "access-list ACL-IN permit tcp any interface outside eq www\n"
                         "access-list ACL-IN deny tcp interface inside any eq smtp\n"
                         "access-list ACL-IN permit tcp any any eq smtp\n"
                         "interface ethernet0 auto\n"
                         "interface ethernet1 auto\n"
                         "ip address outside 198.51.100.10 255.255.255.0\n"
                         "ip address inside 10.6.0.1 255.255.255.0\n"
                         "access-group ACL-IN in interface outside\n"},
    {"juniper/pv-ns.cfg", "set hostname pv-ns\n"
                          "set interface \"ethernet0/0\" zone \"Untrust\"\n"
                          "set interface \"ethernet0/1\" zone \"Trust\"\n"
                          "set interface ethernet0/0 ip 203.0.113.130/25\n"
                          "set interface ethernet0/1 ip 10.7.0.1/16\n"
                          "set address \"Trust\" \"lan-a\" 10.7.1.0 255.255.255.0\n"
                          "set address \"Trust\" \"lan-b\" 10.7.2.0 255.255.255.0\n"
                          "set address \"Trust\" \"lan-c\" 10.7.3.0 255.255.255.0\n"
                          "set address \"Untrust\" \"mail\" 203.0.113.25 255.255.255.255\n"
                          "set address \"Untrust\" \"web\" 203.0.113.80 255.255.255.255\n"
                          "set policy id 1 from \"Trust\" to \"Untrust\" \"lan-a\" \"web\" \"ANY\" permit\n"
                          "set policy id 1\n"
                          "set src-address \"lan-b\"\n"
                          "set dst-address \"mail\"\n"
                          "exit\n"
                          "set policy id 2 from \"Trust\" to \"Untrust\" \"Any\" \"Any\" \"ANY\" deny\n"
                          "set policy id 2 disable\n"
                          "set policy id 3 from \"Trust\" to \"Untrust\" \"lan-c\" \"Any\" \"ANY\" deny\n"
                          "set policy id 3\n"
                          "set src-address negate\n" /* line 20: the policy left out */
                          "exit\n"
                          "set policy id 4 from \"Trust\" to \"Untrust\" \"Any\" \"Any\" \"ANY\" permit\n"},
    {"juniper/pv-jset.conf",
     "set system host-name pv-jset\n"
     "set interfaces ge-0/0/0 unit 0 family inet address 10.8.0.1/24\n"
     "set interfaces ge-0/0/0 unit 0 family inet filter input \"edge in\"\n"
     "set firewall family inet filter \"edge in\" term \"block bad\" from source-address 10.9.0.0/16\n"
     "set firewall family inet filter \"edge in\" term \"block bad\" then discard\n"
     "set firewall family inet filter \"edge in\" term hop from destination-address 10.50.0.0/16\n"
     "set firewall family inet filter \"edge in\" term hop then next-ip 10.8.0.254\n"                     /* line 7: left out */
     "set firewall family inet filter \"edge in\" term odd from source-address 10.60.0.7/255.255.0.255\n" /* line 8: left out */
     "set firewall family inet filter \"edge in\" term odd then discard\n"
     "set firewall family inet filter \"edge in\" term no-web from ip-protocol tcp\n"
     "set firewall family inet filter \"edge in\" term no-web from destination-port 80\n"
     "set firewall family inet filter \"edge in\" term no-web then discard\n"
     "set firewall family inet filter \"edge in\" term \"say \\\"no\\\"\" from protocol udp\n"
     "set firewall family inet filter \"edge in\" term \"say \\\"no\\\"\" then reject\n"
     "set class-of-service code-point-aliases dscp gold 101000\n"
     "set firewall family inet filter \"edge in\" term voice from dscp gold\n"
     "set firewall family inet filter \"edge in\" term voice then discard\n"
     "set firewall family inet filter \"edge in\" term odd-dscp from dscp silver\n" /* line 18: left out */
     "set firewall family inet filter \"edge in\" term odd-dscp then discard\n"
     "set firewall family inet filter \"edge in\" term rest then accept\n"},
    {"juniper/pv-jbr.conf", "system { host-name pv-jbr; }\n"
                            "interfaces {\n"
                            "    ge-0/0/0 {\n"
                            "        unit 0 {\n"
                            "            family inet {\n"
                            "                filter { input \"core in\"; }\n"
                            "                address 10.9.0.1/24;\n"
                            "            }\n"
                            "        }\n"
                            "    }\n"
                            "}\n"
                            "firewall {\n"
                            "    family inet {\n"
                            "        filter \"core in\" {\n"
                            "            term \"ssh from mgmt\" {\n"
                            "                from {\n"
                            "                    source-address {\n"
                            "                        10.10.0.0/16;\n"
                            "                    }\n"
                            "                    protocol tcp;\n"
                            "                    destination-port ssh;\n"
                            "                }\n"
                            "                then accept;\n"
                            "            }\n"
                            "            term \"no ssh\" {\n"
                            "                from {\n"
                            "                    ip-protocol tcp;\n"
                            "                    destination-port 22;\n"
                            "                }\n"
                            "                then {\n"
                            "                    count ssh-drops;\n"
                            "                    discard;\n"
                            "                }\n"
                            "            }\n"
                            "            term \"to lab\" {\n"
                            "                from { destination-address 10.70.0.0/16; }\n"
                            "                then { next-ip 10.9.0.254; }\n" /* line 37: left out */
                            "            }\n"
                            "            term \"odd mask\" {\n"
                            "                from { destination-address 10.80.0.1/255.255.0.255; }\n" /* line 40: left out */
                            "                then reject;\n"
                            "            }\n"
                            "            term all { then accept; }\n"
                            "        }\n"
                            "    }\n"
                            "}\n"},
    /* IOS forms each of which a writer or an evaluator could lose: "established", a source port,
     * a port range, "neq", TCP flags that must be clear, ICMP messages, DSCP, fragments, and
     * standard lists */
    {"cisco/pv-forms.cfg", "hostname pv-forms\n"
                           "!\n"
                           "interface GigabitEthernet0/0\n"
                           " ip address 10.11.0.1 255.255.255.0\n"
                           " ip access-group FORMS in\n"
                           "!\n"
                           "ip access-list extended FORMS\n"
                           " permit tcp any 10.11.0.0 0.0.255.255 established\n"
                           " deny tcp any 10.11.0.0 0.0.255.255\n"
                           " permit udp any eq 53 any range 1024 2047\n"
                           " deny udp any any range 1024 2047\n"
                           " permit tcp any host 10.12.0.3 neq 23\n"
                           " deny tcp any host 10.12.0.3\n"
                           " permit tcp any host 10.12.0.4 match-all +syn -ack\n"
                           " deny tcp any host 10.12.0.4\n"
                           " permit icmp any any echo-reply\n"
                           " deny icmp any any\n"
                           " permit ip any host 10.12.0.1 dscp af21\n"
                           " deny ip any host 10.12.0.1\n"
                           " deny ip any host 10.12.0.2 fragments\n"
                           " permit ip any any\n"
                           "access-list 10 deny host 10.21.0.5\n"
                           "access-list 10 permit 10.21.0.0 0.0.0.255\n"
                           "!\nend\n"},
    /* ASA object groups (network with a nested object, service, protocol) and a source port */
    {"cisco/pv-asa2.cfg", "ASA Version 9.8(1)\n"
                          "!\n"
                          "hostname pv-asa2\n"
                          "interface GigabitEthernet0/0\n"
                          " nameif outside\n"
                          " security-level 0\n"
                          " ip address 198.51.100.20 255.255.255.0\n"
                          "!\n"
                          "object network WEB\n"
                          " host 203.0.113.200\n"
                          "object-group network SERVERS\n"
                          " network-object 203.0.113.0 255.255.255.128\n"
                          " network-object object WEB\n"
                          "object-group service WEBPORTS tcp\n"
                          " port-object eq www\n"
                          " port-object range 8000 8080\n"
                          "object-group protocol TCPUDP\n"
                          " protocol-object tcp\n"
                          " protocol-object udp\n"
                          "access-list IN2 extended deny udp any eq 53 any\n"
                          "access-list IN2 extended permit tcp any object-group SERVERS object-group WEBPORTS\n"
                          "access-list IN2 extended deny object-group TCPUDP any host 203.0.113.201\n"
                          "access-list IN2 extended permit ip any any\n"
                          "access-group IN2 in interface outside\n"},
    /* JunOS negations inside a field (an address and its exception, a port "-except"), prefix
     * lists, ICMP types and DSCP */
    {"juniper/pv-jneg.conf", "set system host-name pv-jneg\n"
                             "set interfaces ge-0/0/0 unit 0 family inet address 10.13.0.1/24\n"
                             "set interfaces ge-0/0/0 unit 0 family inet filter input NEG\n"
                             "set policy-options prefix-list MGMT 172.30.0.0/16\n"
                             "set firewall family inet filter NEG term nets from source-address 10.0.0.0/8\n"
                             "set firewall family inet filter NEG term nets from source-address 10.1.0.0/16 except\n"
                             "set firewall family inet filter NEG term nets then discard\n"
                             "set firewall family inet filter NEG term mgmt from source-prefix-list MGMT\n"
                             "set firewall family inet filter NEG term mgmt then accept\n"
                             "set firewall family inet filter NEG term web from protocol tcp\n"
                             "set firewall family inet filter NEG term web from destination-port-except 22\n"
                             "set firewall family inet filter NEG term web then reject\n"
                             "set firewall family inet filter NEG term ping from protocol icmp\n"
                             "set firewall family inet filter NEG term ping from icmp-type echo-request\n"
                             "set firewall family inet filter NEG term ping then accept\n"
                             "set firewall family inet filter NEG term ef from dscp ef\n"
                             "set firewall family inet filter NEG term ef then accept\n"
                             "set firewall family inet filter NEG term udp from protocol udp\n"
                             "set firewall family inet filter NEG term udp then discard\n"
                             "set firewall family inet filter NEG term rest then accept\n"},
    /* JunOS address lists with "except": the routing-engine guard, its peers listed and taken
     * from the BGP neighbours by "apply-path" */
    {"juniper/pv-jexc.conf", "set system host-name pv-jexc\n"
                             "set interfaces lo0 unit 0 family inet address 10.255.0.1/32\n"
                             "set interfaces lo0 unit 0 family inet filter input RE-GUARD\n"
                             "set protocols bgp group EXT neighbor 192.0.2.1 peer-as 65001\n"
                             "set policy-options prefix-list BGP-PEERS 192.0.2.1/32\n"
                             "set policy-options prefix-list BGP-PEERS 192.0.2.2/32\n"
                             "set policy-options prefix-list RE-PEERS apply-path \"protocols bgp group <*> neighbor <*>\"\n"
                             "set firewall family inet filter RE-GUARD term bgp from source-address 0.0.0.0/0\n"
                             "set firewall family inet filter RE-GUARD term bgp from source-prefix-list BGP-PEERS except\n"
                             "set firewall family inet filter RE-GUARD term bgp from protocol tcp\n"
                             "set firewall family inet filter RE-GUARD term bgp from port bgp\n"
                             "set firewall family inet filter RE-GUARD term bgp then discard\n"
                             "set firewall family inet filter RE-GUARD term ssh from source-address 0.0.0.0/0\n"
                             "set firewall family inet filter RE-GUARD term ssh from source-prefix-list RE-PEERS except\n"
                             "set firewall family inet filter RE-GUARD term ssh from protocol tcp\n"
                             "set firewall family inet filter RE-GUARD term ssh from destination-port ssh\n"
                             "set firewall family inet filter RE-GUARD term ssh then discard\n"
                             "set firewall family inet filter RE-GUARD term rest then accept\n"},
    /* braces: an excepted destination list beside 0/0; a prefix inside an except inside a prefix
     * and a lone except, which rows cannot say, left out */
    {"juniper/pv-jexb.conf",
     "system { host-name pv-jexb; }\n"
     "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.9.0.1/24; filter { input LISTS; } } } } }\n"
     "policy-options { prefix-list MGMT { 192.0.2.53/32; } }\n"
     "firewall {\n"
     "    family inet {\n"
     "        filter LISTS {\n"
     "            term udp-but-mgmt {\n"
     "                from {\n"
     "                    destination-address {\n"
     "                        0.0.0.0/0;\n"
     "                    }\n"
     "                    destination-prefix-list {\n"
     "                        MGMT except;\n"
     "                    }\n"
     "                    protocol udp;\n"
     "                }\n"
     "                then discard;\n"
     "            }\n"
     "            term nested {\n"
     "                from {\n"
     "                    destination-address {\n"
     "                        10.0.0.0/8;\n"
     "                        10.1.0.0/16 except;\n" /* line 23: left out */
     "                        10.1.1.0/24;\n"
     "                    }\n"
     "                }\n"
     "                then discard;\n"
     "            }\n"
     "            term lone {\n"
     "                from {\n"
     "                    source-address {\n"
     "                        10.20.0.0/16 except;\n" /* line 32: left out */
     "                    }\n"
     "                }\n"
     "                then discard;\n"
     "            }\n"
     "            term rest { then accept; }\n"
     "        }\n"
     "    }\n"
     "}\n"},
};

// The import runs once, at the first call, because the result is a function-local static; later
// calls from any test get the same run. That keeps the tests independent of their order, and a
// single test picked by a filter still triggers the import. The object lives until the program
// ends, which lets the functions below hand out references into its model. It reads kFiles, which
// is ready by then because the calls come from test bodies, after the namespace-scope objects are
// built.
const test_support::ImportRun &imported() {
    static const test_support::ImportRun run = test_support::import_files(PELLARIN_E2E_BIN, "packet-verdicts", kFiles);
    return run;
}

// Gives the saved attributes of the device with this host name as a reference into the shared
// model, so nothing is copied and the reference stays good for the whole run. A host the model
// lacks yields an empty object instead of a null, which callers can pass on like real attributes;
// the missing data then shows up when a list is looked for.
const json &attrs(const std::string &host) {
    // This has to be static: the function returns a reference, and a plain local would be gone as
    // soon as the caller used it.
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    // The node is const, and operator[] on a const json object does not create a missing key but
    // requires it to be there. A node that is found must therefore carry "attributes".
    return node != nullptr ? (*node)["attributes"] : none;
}

// Attributes are nested tables, each held as a list of rows, and many have one row of interest.
// Because this returns a reference, calls can be nested to walk down the levels, as in
// row0(row0(a, "Netscreen Parameters"), "Global Configurations").
const json &row0(const json &row, const char *name) { return first_row(row, name); }

// Scans the rows in order and returns the first whose cell in the column equals the name exactly,
// so with duplicate names the earlier row wins. The pointer refers into `rows` and is only good
// while the caller keeps that array alive; saved_verdict holds its arrays in named locals for this
// reason. A temporary array passed here would leave the result dangling.
const json *named_row(const json &rows, const char *column, const std::string &name) {
    for (const json &r : rows)
        if (cell(r, column) == name) return &r;
    // Reached when no row matches, and at once for an empty array. Callers have to test for null
    // before they evaluate the list.
    return nullptr;
}

/* How a device's list is found in its saved attributes. */
enum class Kind { router, standard, firewall, screenos, junos };

struct Case {
    const char *name;
    const char *host;
    Kind kind;
    const char *list; /* the list or filter; ScreenOS: "FROM>TO" */
    Packet packet;
    Verdict device; /* what the device does with the packet */
    Verdict saved;  /* what the saved list does: the device's, or where the deciding entry is left
                     * out the verdict of the entries after it */
};

// Takes the packet by value, so the change is made to a copy and the call can stand inside a row
// of the table. The value is the six-bit code point as a decimal number: the alias "gold" in
// pv-jset.conf is 101000, which is 32 + 8 = 40. The case with 40 is discarded by the term "voice",
// and its neighbour with 41 goes on to "rest" and is accepted.
Packet with_dscp(Packet p, int dscp) {
    p.dscp = dscp;
    return p;
}
// A TCP reset with ACK set beside RST. Both flags matter when a case is added: a list with
// "established" holds for either of them, so this packet would be let through by such an entry
// whichever of the two the evaluator looks at.
Packet rst(const char *src, const char *dst, int dport) {
    Packet p = tcp(src, dst, dport);
    p.rst = p.ack = true;
    return p;
}
/* A packet changed by `change`. */
template <typename F>
Packet with(Packet p, F change) {
    // The callable must take its argument by reference. One that takes a Packet by value would
    // compile, but would alter its own copy, and the packet returned here would be the unchanged
    // one.
    change(p);
    return p;
}
Packet syn(const char *src, const char *dst, int dport) {
    return with(tcp(src, dst, dport), [](Packet &p) { p.syn = true; });
}
// Starts from a TCP packet to reuse its address handling, then overwrites what makes it TCP. Type
// and code are separate arguments: 8 and 0 are an echo request, 0 and 0 an echo reply. In the list
// FORMS the reply meets "permit icmp any any echo-reply", while the request misses it and is
// stopped by "deny icmp any any".
Packet icmp(const char *src, const char *dst, int type, int code) {
    // The lambda captures `type` and `code` by reference, which is fine because with() calls it
    // before icmp() returns and does not keep it.
    return with(tcp(src, dst, -1), [&](Packet &p) {
        p.proto = 1;
        // ICMP has no ports, so the source port is given the same -1 that tcp() was passed for the
        // destination. Real ports run from 0 to 65535, so -1 cannot equal a port an entry names.
        p.sport = -1;
        p.icmp_type = type;
        p.icmp_code = code;
    });
}

// Short names that keep a table row readable. Each row ends in two of them, the device's verdict
// first and the saved list's second, so "D, P" reads as denied by the device and permitted by what
// was saved.
constexpr Verdict P = Verdict::permit, D = Verdict::deny;

// Cases mostly come in pairs that differ in one respect, so that an entry matching too much or too
// little turns one of them. With source port 53, UDP to port 2047 is inside the range 1024 to 2047
// and permitted there; from source port 54 to port 1024 it misses that permit and meets the deny;
// to port 2048 it misses both and reaches the last permit. The middle case is the one that shows a
// lost source port. A new case needs a host, kind and list name that fit together, as
// saved_verdict uses them to find the list.
const Case kCases[] = {
    /* IOS: a host deny before its network's permit; "rst" has no place, so the deny of resets is
     * left out and a reset meets the later entries */
    {"ios host deny before network permit", "pv-ios", Kind::router, "EDGE", tcp("10.9.0.5", "10.1.0.9", 22), D, D},
    {"ios network permit", "pv-ios", Kind::router, "EDGE", tcp("10.9.1.1", "10.1.0.9", 22), P, P},
    {"ios network deny", "pv-ios", Kind::router, "EDGE", udp("10.66.1.1", "10.1.0.9", 53), D, D},
    {"ios last permit", "pv-ios", Kind::router, "EDGE", udp("192.0.2.1", "10.1.0.9", 53), P, P},
    {"ios reset denied by a left-out entry", "pv-ios", Kind::router, "EDGE", rst("192.0.2.1", "10.1.0.9", 80), D, P},
    /* IOS-XR: the common list applies before the interface's own */
    {"xr common permit first", "pv-xr", Kind::router, "XR-COMMON+XR-OWN", tcp("10.20.1.1", "10.2.0.9", 22), P, P},
    {"xr common deny", "pv-xr", Kind::router, "XR-COMMON+XR-OWN", tcp("10.20.1.1", "10.2.0.9", 80), D, D},
    {"xr own deny after common", "pv-xr", Kind::router, "XR-COMMON+XR-OWN", udp("192.0.2.1", "10.2.0.9", 53), D, D},
    {"xr own permit", "pv-xr", Kind::router, "XR-COMMON+XR-OWN", udp("192.0.2.1", "10.2.0.9", 123), P, P},
    /* NX-OS: prefix-length addresses */
    {"nx permit from prefix", "pv-nx", Kind::router, "NX-IN", tcp("10.3.4.4", "192.0.2.1", 443), P, P},
    {"nx deny others", "pv-nx", Kind::router, "NX-IN", tcp("10.4.4.4", "192.0.2.1", 443), D, D},
    {"nx permit the rest", "pv-nx", Kind::router, "NX-IN", udp("10.4.4.4", "192.0.2.1", 443), P, P},
    /* ASA: a service group of TCP on every port; "interface outside" is the interface's address;
     * an interface without an address and a time range leave their entries out */
    {"asa deny every tcp port of bad host", "pv-asa", Kind::firewall, "OUT-IN", tcp("203.0.113.9", "198.51.100.2", 443), D, D},
    {"asa permit to the interface", "pv-asa", Kind::firewall, "OUT-IN", tcp("192.0.2.7", "198.51.100.2", 443), P, P},
    {"asa not another address", "pv-asa", Kind::firewall, "OUT-IN", tcp("192.0.2.7", "198.51.100.3", 443), D, D},
    {"asa dhcp interface left out", "pv-asa", Kind::firewall, "OUT-IN", tcp("192.0.2.7", "10.5.0.9", 22), P, D},
    {"asa time-range deny left out", "pv-asa", Kind::firewall, "OUT-IN", tcp("192.0.2.7", "10.5.0.9", 8080), D, P},
    /* PIX 6: "interface NAME" as destination and as source, its address given further down */
    {"pix permit to the interface", "pv-pix", Kind::firewall, "ACL-IN", tcp("192.0.2.7", "198.51.100.10", 80), P, P},
    {"pix not another address", "pv-pix", Kind::firewall, "ACL-IN", tcp("192.0.2.7", "198.51.100.11", 80), D, D},
    {"pix deny from the interface", "pv-pix", Kind::firewall, "ACL-IN", tcp("10.6.0.1", "192.0.2.7", 25), D, D},
    {"pix permit from elsewhere", "pv-pix", Kind::firewall, "ACL-IN", tcp("10.6.0.2", "192.0.2.7", 25), P, P},
    /* ScreenOS: addresses added in the policy's context, a disabled policy, a negated source */
    {"screenos added addresses", "pv-ns", Kind::screenos, "Trust>Untrust", tcp("10.7.2.5", "203.0.113.25", 25), P, P},
    {"screenos first addresses", "pv-ns", Kind::screenos, "Trust>Untrust", tcp("10.7.1.5", "203.0.113.80", 80), P, P},
    {"screenos past a disabled deny", "pv-ns", Kind::screenos, "Trust>Untrust", tcp("10.7.3.5", "203.0.113.99", 80), P, P},
    {"screenos negated source left out", "pv-ns", Kind::screenos, "Trust>Untrust", tcp("10.7.9.9", "203.0.113.99", 80), D, P},
    /* JunOS set form: quoted names whole, "ip-protocol", "next-ip" and a non-contiguous mask left out */
    {"junos set quoted term discards", "pv-jset", Kind::junos, "edge in", tcp("10.9.1.1", "10.8.0.9", 443), D, D},
    {"junos set next-ip left out", "pv-jset", Kind::junos, "edge in", tcp("192.0.2.1", "10.50.0.1", 8080), P, P},
    {"junos set odd mask left out", "pv-jset", Kind::junos, "edge in", tcp("10.60.5.7", "10.8.0.9", 22), D, P},
    {"junos set ip-protocol", "pv-jset", Kind::junos, "edge in", tcp("192.0.2.1", "10.8.0.9", 80), D, D},
    {"junos set escaped quote term", "pv-jset", Kind::junos, "edge in", udp("192.0.2.1", "10.8.0.9", 53), D, D},
    {"junos set rest accepted", "pv-jset", Kind::junos, "edge in", tcp("192.0.2.1", "10.8.0.9", 443), P, P},
    /* a DSCP alias of the file's class of service is its code point; one it lacks leaves the term out */
    {"junos set the file's dscp alias", "pv-jset", Kind::junos, "edge in", with_dscp(tcp("192.0.2.1", "10.8.0.9", 443), 40), D,
     D},
    {"junos set dscp beside the alias", "pv-jset", Kind::junos, "edge in", with_dscp(tcp("192.0.2.1", "10.8.0.9", 443), 41), P,
     P},
    /* JunOS braces form */
    {"junos braces quoted term accepts", "pv-jbr", Kind::junos, "core in", tcp("10.10.1.1", "10.9.0.9", 22), P, P},
    {"junos braces ip-protocol discards", "pv-jbr", Kind::junos, "core in", tcp("192.0.2.1", "10.9.0.9", 22), D, D},
    {"junos braces next-ip left out", "pv-jbr", Kind::junos, "core in", tcp("192.0.2.1", "10.70.1.1", 80), P, P},
    {"junos braces odd mask left out", "pv-jbr", Kind::junos, "core in", udp("192.0.2.1", "10.80.3.1", 53), D, P},
    {"junos braces rest accepted", "pv-jbr", Kind::junos, "core in", udp("192.0.2.1", "10.80.3.2", 53), P, P},
    /* IOS: "established" holds for an ACK or RST, not for a first SYN */
    {"ios established ack", "pv-forms", Kind::router, "FORMS",
     with(tcp("192.0.2.1", "10.11.0.9", 80), [](Packet &p) { p.ack = true; }), P, P},
    {"ios established not a syn", "pv-forms", Kind::router, "FORMS", syn("192.0.2.1", "10.11.0.9", 80), D, D},
    /* a source port and a destination range */
    {"ios source port in range", "pv-forms", Kind::router, "FORMS",
     with(udp("192.0.2.1", "10.9.9.9", 2047), [](Packet &p) { p.sport = 53; }), P, P},
    {"ios other source port", "pv-forms", Kind::router, "FORMS",
     with(udp("192.0.2.1", "10.9.9.9", 1024), [](Packet &p) { p.sport = 54; }), D, D},
    {"ios source port past the range", "pv-forms", Kind::router, "FORMS",
     with(udp("192.0.2.1", "10.9.9.9", 2048), [](Packet &p) { p.sport = 53; }), P, P},
    {"ios neq holds", "pv-forms", Kind::router, "FORMS", tcp("192.0.2.1", "10.12.0.3", 24), P, P},
    {"ios neq port", "pv-forms", Kind::router, "FORMS", tcp("192.0.2.1", "10.12.0.3", 23), D, D},
    /* "+syn -ack": a SYN-ACK is no first SYN */
    {"ios syn without ack", "pv-forms", Kind::router, "FORMS", syn("192.0.2.1", "10.12.0.4", 80), P, P},
    {"ios syn-ack", "pv-forms", Kind::router, "FORMS", with(syn("192.0.2.1", "10.12.0.4", 80), [](Packet &p) { p.ack = true; }),
     D, D},
    {"ios icmp echo-reply", "pv-forms", Kind::router, "FORMS", icmp("192.0.2.1", "10.9.9.9", 0, 0), P, P},
    {"ios icmp echo", "pv-forms", Kind::router, "FORMS", icmp("192.0.2.1", "10.9.9.9", 8, 0), D, D},
    {"ios dscp af21", "pv-forms", Kind::router, "FORMS", with(udp("192.0.2.1", "10.12.0.1", 9), [](Packet &p) { p.dscp = 18; }),
     P, P},
    {"ios other dscp", "pv-forms", Kind::router, "FORMS", with(udp("192.0.2.1", "10.12.0.1", 9), [](Packet &p) { p.dscp = 46; }),
     D, D},
    {"ios later fragment", "pv-forms", Kind::router, "FORMS",
     with(udp("192.0.2.1", "10.12.0.2", 9), [](Packet &p) { p.fragment_offset = 185; }), D, D},
    {"ios first fragment", "pv-forms", Kind::router, "FORMS",
     with(udp("192.0.2.1", "10.12.0.2", 9), [](Packet &p) { p.more_fragments = true; }), P, P},
    /* a standard list: the host before its network */
    {"standard host deny", "pv-forms", Kind::standard, "10", tcp("10.21.0.5", "192.0.2.1", 80), D, D},
    {"standard network permit", "pv-forms", Kind::standard, "10", tcp("10.21.0.6", "192.0.2.1", 80), P, P},
    {"standard implicit deny", "pv-forms", Kind::standard, "10", tcp("10.21.1.6", "192.0.2.1", 80), D, D},
    /* ASA: a source port, groups of networks (a nested object), ports and protocols */
    {"asa source port 53 denied", "pv-asa2", Kind::firewall, "IN2",
     with(udp("192.0.2.7", "203.0.113.9", 1024), [](Packet &p) { p.sport = 53; }), D, D},
    {"asa other source port", "pv-asa2", Kind::firewall, "IN2",
     with(udp("192.0.2.7", "203.0.113.9", 1024), [](Packet &p) { p.sport = 1053; }), P, P},
    {"asa group port and network", "pv-asa2", Kind::firewall, "IN2", tcp("192.0.2.7", "203.0.113.127", 8080), P, P},
    {"asa nested object", "pv-asa2", Kind::firewall, "IN2", tcp("192.0.2.7", "203.0.113.200", 80), P, P},
    {"asa port outside the group", "pv-asa2", Kind::firewall, "IN2", tcp("192.0.2.7", "203.0.113.201", 8081), D, D},
    {"asa protocol group", "pv-asa2", Kind::firewall, "IN2", udp("192.0.2.7", "203.0.113.201", 9), D, D},
    {"asa not in the protocol group", "pv-asa2", Kind::firewall, "IN2", icmp("192.0.2.7", "203.0.113.201", 8, 0), P, P},
    /* JunOS: an address and its exception in one field, a port "-except", a prefix list */
    {"junos address in the field", "pv-jneg", Kind::junos, "NEG", tcp("10.2.0.1", "10.13.0.9", 22), D, D},
    {"junos address excepted", "pv-jneg", Kind::junos, "NEG", tcp("10.1.0.1", "10.13.0.9", 22), P, P},
    {"junos prefix list", "pv-jneg", Kind::junos, "NEG", udp("172.30.4.4", "10.13.0.9", 53), P, P},
    {"junos port except holds", "pv-jneg", Kind::junos, "NEG", tcp("192.0.2.1", "10.13.0.9", 80), D, D},
    {"junos port excepted", "pv-jneg", Kind::junos, "NEG", tcp("192.0.2.1", "10.13.0.9", 22), P, P},
    {"junos icmp type", "pv-jneg", Kind::junos, "NEG", icmp("192.0.2.1", "10.13.0.9", 8, 0), P, P},
    {"junos other icmp type", "pv-jneg", Kind::junos, "NEG", icmp("192.0.2.1", "10.13.0.9", 0, 0), P, P},
    {"junos dscp ef", "pv-jneg", Kind::junos, "NEG", with(udp("192.0.2.1", "10.13.0.9", 9), [](Packet &p) { p.dscp = 46; }), P,
     P},
    {"junos other dscp", "pv-jneg", Kind::junos, "NEG", udp("192.0.2.1", "10.13.0.9", 9), D, D},
    /* JunOS "except": the guard discards BGP from everyone but its peers (the list's own, and
     * the neighbours "apply-path" takes), a list ending in the implicit "0/0 except" */
    {"junos guard: bgp from a peer passes", "pv-jexc", Kind::junos, "RE-GUARD", tcp("192.0.2.1", "10.255.0.1", 179), P, P},
    {"junos guard: bgp from the other peer", "pv-jexc", Kind::junos, "RE-GUARD", tcp("192.0.2.2", "10.255.0.1", 179), P, P},
    {"junos guard: bgp from elsewhere discarded", "pv-jexc", Kind::junos, "RE-GUARD", tcp("203.0.113.9", "10.255.0.1", 179), D,
     D},
    {"junos guard: apply-path peer's ssh passes", "pv-jexc", Kind::junos, "RE-GUARD", tcp("192.0.2.1", "10.255.0.1", 22), P, P},
    {"junos guard: ssh from a non-neighbour", "pv-jexc", Kind::junos, "RE-GUARD", tcp("192.0.2.2", "10.255.0.1", 22), D, D},
    {"junos guard: other traffic accepted", "pv-jexc", Kind::junos, "RE-GUARD", udp("203.0.113.9", "10.255.0.1", 53), P, P},
    {"junos destination list except: mgmt passes", "pv-jexb", Kind::junos, "LISTS", udp("10.30.0.1", "192.0.2.53", 53), P, P},
    {"junos destination list except: others discarded", "pv-jexb", Kind::junos, "LISTS", udp("10.30.0.1", "172.16.0.9", 53), D,
     D},
    /* the nested term left out: what it discarded meets the terms after it */
    {"junos nested: inner prefix discarded", "pv-jexb", Kind::junos, "LISTS", tcp("10.30.0.1", "10.1.1.5", 80), D, P},
    {"junos nested: inside the except", "pv-jexb", Kind::junos, "LISTS", tcp("10.30.0.1", "10.1.2.5", 80), P, P},
    {"junos nested: outer prefix discarded", "pv-jexb", Kind::junos, "LISTS", tcp("10.30.0.1", "10.2.0.1", 80), D, P},
    /* a lone except matches nothing on the device: leaving its term out changes no verdict */
    {"junos lone except matches nothing", "pv-jexb", Kind::junos, "LISTS", tcp("10.30.0.1", "172.16.0.9", 80), P, P},
    {"junos lone except: inside it", "pv-jexb", Kind::junos, "LISTS", tcp("10.20.0.1", "172.16.0.9", 80), P, P},
};

// Finds the saved list that belongs to the case and runs the packet through the evaluator for its
// kind. The kind decides where in the attributes the list is stored and how it is identified.
// Problems go into `t` and not into the return value, since a verdict is returned in any event; a
// caller that ignores `t` cannot tell a real deny from a list that was not found.
Verdict saved_verdict(const Case &c, Trouble &t) {
    const json &a = attrs(c.host);
    switch (c.kind) {
    case Kind::router: {
        // value() returns a copy, so `lists` owns the rows that named_row points into and has to
        // stay in scope until the evaluator is done. The default array covers a row without this
        // column: the search then finds nothing and the missing list is noted, where reading an
        // absent key could not go on.
        const json lists = row0(a, "IP Routing Parameters").value("Extended ACL Configuration", json::array());
        const json *list = named_row(lists, "List Name", c.list);
        // The note names the list looked for, so a renamed list or a wrong table row is told apart
        // from a wrong verdict.
        if (list == nullptr) t.add("no list " + std::string(c.list));
        // The deny for a missing list is only a placeholder and would agree with any case that
        // expects D. The line above is what makes such a case fail.
        return list != nullptr ? router_list_verdict(*list, c.packet, t) : D;
    }
    case Kind::standard: {
        const json lists = row0(a, "IP Routing Parameters").value("Standard ACL Configuration", json::array());
        const json *list = named_row(lists, "List Name", c.list);
        if (list == nullptr) t.add("no standard list " + std::string(c.list));
        return list != nullptr ? standard_list_verdict(*list, c.packet, t) : D;
    }
    case Kind::firewall:
        return firewall_list_verdict(row0(a, "Firewall Parameters"), c.list, c.packet, t);
    case Kind::screenos: {
        const std::string pair = c.list;
        // The text must contain a '>'. For "Trust>Untrust" the position is 5, which gives "Trust"
        // before it and "Untrust" from position 6. Without the sign find() returns npos, and since
        // npos + 1 wraps to 0 both zones would become the whole text, without an exception to
        // point at the mistake.
        const std::size_t gt = pair.find('>');
        return screenos_verdict(row0(row0(a, "Netscreen Parameters"), "Global Configurations"), pair.substr(0, gt),
                                pair.substr(gt + 1), c.packet, t);
    }
    case Kind::junos: {
        const json filters = row0(a, "IP Routing Parameters").value("Firewall Filter Configuration", json::array());
        const json *filter = named_row(filters, "Filter Name", c.list);
        if (filter == nullptr) t.add("no filter " + std::string(c.list));
        // Besides the filter's own row the evaluator receives the routing row that contains it. As
        // with the router lists, the deny for a missing filter counts only together with the note
        // made above.
        return filter != nullptr ? junos_filter_verdict(*filter, row0(a, "IP Routing Parameters"), c.packet, t) : D;
    }
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enumeration. The switch has no default on purpose of coverage: compilers can then warn when
    // a new Kind is added without a branch here.
    return D;
}

TEST(PacketVerdicts, SavedListsDecideAsTheirDevices) {
    const test_support::ImportRun &r = imported();
    // A fatal check, unlike the ones in the loop: if the import itself did not run cleanly, the
    // test stops here and does not report a failure for each row of the table on top of the real
    // cause.
    ASSERT_TRUE(test_support::ran_cleanly(r));
    for (const Case &c : kCases) {
        // Adds the case's name to failures raised in this pass of the loop, which would otherwise
        // share the same source line and be hard to tell apart.
        SCOPED_TRACE(c.name);
        // A new Trouble for each case, so that a note made for one list is not blamed on the cases
        // after it.
        Trouble t;
        // Has to come before both checks, as the call also fills `t`. The two checks are
        // non-fatal, so one run shows the state of the whole table.
        const Verdict v = saved_verdict(c, t);
        // This is the check that catches lists not found. "ios network deny", for one, expects D,
        // which is also what saved_verdict returns when EDGE is missing, so the verdict alone
        // would pass.
        EXPECT_EQ(t.why, "") << "a saved cell the evaluator cannot read";
        // Names are compared in place of the enumerators so that a failure prints words. The
        // std::string on the left makes it a comparison of the text; two plain character pointers
        // would be compared by address. The message then tells whether the row expects the
        // device's own verdict or the one left after an entry was dropped.
        EXPECT_EQ(std::string(verdict_name(v)), verdict_name(c.saved))
            << (c.saved == c.device ? "the device's verdict" : "the verdict of the entries after the one left out");
    }
}

/* The IOS-XR interface with a common list and its own applies the list joining them. */
TEST(PacketVerdicts, CommonListBoundToItsInterface) {
    // Takes the first interface row, which is the right one as long as pv-xr.cfg configures a
    // single interface. An interface added before it in the model would have to be picked by name
    // here.
    const json &intf = row0(row0(attrs("pv-xr"), "IP Routing Parameters"), "Interface Information");
    // The ingress binding is saved as the receive filter. Its text has to equal the name the
    // IOS-XR cases use to look up the list: those cases show that the joined list decides
    // correctly, and this check shows that the interface really refers to that list and not to one
    // of its two halves. The row is printed on failure to show what was bound.
    EXPECT_EQ(cell(row0(intf, "Packet Filter"), "Receive Filter"), "XR-COMMON+XR-OWN") << intf.dump();
}

/* Each entry left out is reported, and nothing else is: per file, the whole list of "left out"
 * and "filtering nothing" reports. A left-out deny says where its traffic goes now, and only a
 * list none of whose entries is kept says that it filters nothing. */
TEST(PacketVerdicts, LeftOutEntriesAreReported) {
    // The messages of all files are in this one text, as they were imported in a single run, so
    // reports have to be picked out by file name below.
    const std::string &err = imported().err;
    // The first mark also covers the longer wordings "left out with its term" and "disabled policy
    // left out". Messages with neither mark are not compared, so other notes from the importer do
    // not disturb the lists below.
    const std::vector<std::string> marks = {"left out", "filtering nothing"};
    const struct {
        const char *file;
        std::vector<std::string> reports;
    } files[] = {
        {"pv-ios.cfg",
         {"line 8: ip access-list extended EDGE: left out: condition not representable (rst)",
          "line 8: ip access-list extended EDGE: left out: traffic this entry denied now meets the next entries",
          "line 14: ip access-list extended NONE-KEPT: left out: condition not representable (ttl eq 1)",
          "line 14: ip access-list extended NONE-KEPT: left out: traffic this entry denied now meets the next entries",
          "line 14: ip access-list extended NONE-KEPT: filtering nothing: every entry of the list is left out"}},
        {"pv-asa.cfg",
         {"line 21: access-list OUT-IN: left out: condition not representable (time-range NIGHT)",
          "line 21: access-list OUT-IN: left out: traffic this entry denied now meets the next entries",
          "line 20: access-list OUT-IN: left out: condition not representable (interface dmz: the file gives the interface no "
          "address)"}},
        {"pv-ns.cfg",
         {"line 17: set policy id 2: disabled policy left out",
          "line 20: policy id 3: left out: condition not representable (src-address negate)",
          "line 20: policy id 3: left out: traffic this entry denied now meets the next entries"}},
        {"pv-jset.conf",
         {"line 6: firewall family inet filter \"edge in\" term hop from: left out with its term: an action of the term is not "
          "representable",
          "line 7: firewall family inet filter \"edge in\" term hop then: left out: action not representable (next-ip "
          "10.8.0.254)",
          "line 8: firewall family inet filter \"edge in\" term odd from: left out: non-contiguous mask not representable "
          "(source-address 10.60.0.7/255.255.0.255)",
          "line 8: firewall family inet filter \"edge in\" term odd from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 9: firewall family inet filter \"edge in\" term odd then: left out with its term: a condition of the term is not "
          "representable",
          "line 18: firewall family inet filter \"edge in\" term odd-dscp: left out: condition not representable (dscp "
          "silver: neither a code point nor an alias the file defines)",
          "line 18: firewall family inet filter \"edge in\" term odd-dscp: left out: traffic this entry denied now meets "
          "the next entries",
          "line 19: firewall family inet filter \"edge in\" term odd-dscp: left out with its term: a condition of the term "
          "is not representable"}},
        {"pv-jbr.conf",
         {"line 36: firewall family inet filter \"core in\" term \"to lab\": left out with its term: an action of the term is "
          "not "
          "representable",
          "line 37: firewall family inet filter \"core in\" term \"to lab\": left out: action not representable (next-ip "
          "10.9.0.254)",
          "line 40: firewall family inet filter \"core in\" term \"odd mask\": left out: non-contiguous mask not representable "
          "(destination-address 10.80.0.1/255.255.0.255)",
          "line 40: firewall family inet filter \"core in\" term \"odd mask\": left out: traffic this entry denied now meets the "
          "next entries",
          "line 41: firewall family inet filter \"core in\" term \"odd mask\": left out with its term: a condition of the term "
          "is "
          "not representable"}},
        {"pv-jexb.conf",
         {"line 22: firewall family inet filter LISTS term nested from: left out with its term: a condition of the term is not "
          "representable",
          "line 23: firewall family inet filter LISTS term nested from: left out: condition not representable (10.1.1.0/24 "
          "inside "
          "10.1.0.0/16 except: the longest match has no place in the model)",
          "line 23: firewall family inet filter LISTS term nested from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 27: firewall family inet filter LISTS term nested then: left out with its term: a condition of the term is not "
          "representable",
          "line 32: firewall family inet filter LISTS term lone from: left out: the condition matches no packet (source-address: "
          "every entry is an except, and the list ends in 0.0.0.0/0 except)",
          "line 32: firewall family inet filter LISTS term lone from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 35: firewall family inet filter LISTS term lone then: left out with its term: a condition of the term is not "
          "representable"}},
    };
    // The whole message text is attached on failure, because a report with a wrong file name or
    // other wording would be absent from the filtered list and could only be found there.
    for (const auto &f : files) EXPECT_EQ(test_support::report_lines(err, f.file, marks), f.reports) << f.file << "\n" << err;
    // The other half of the check: a file without a row in the table must yield no such report.
    // This is what proves, for example, that the "established" and fragment entries of
    // pv-forms.cfg were all kept. A configuration added to kFiles is held to this rule until it
    // gets a row above.
    for (const auto &[file, text] : kFiles) {
        // Drops the directory, so "cisco/pv-xr.cfg" becomes "pv-xr.cfg", the form used in the
        // table. File names must therefore be unique across the directories. Keeping it in an
        // ordinary variable also lets the lambda below capture it, which C++17 does not allow for
        // the structured bindings themselves.
        const std::string name = std::filesystem::path(file).filename().string();
        // `name` is a std::string, so the comparison with the character pointer in `f.file` is by
        // content.
        if (std::none_of(std::begin(files), std::end(files), [&](const auto &f) { return name == f.file; })) {
            EXPECT_EQ(test_support::report_lines(err, name, marks), std::vector<std::string>{}) << name;
        }
    }
    // Searches the text of all files at once and without the marks: a complaint in these words
    // alone has neither mark, so the comparisons above would pass over it.
    EXPECT_EQ(err.find("expected permit or deny"), std::string::npos) << err;
}

} // namespace
