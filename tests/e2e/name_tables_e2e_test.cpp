/* The names a device takes in place of a number, each against the number assigned to it: the
 * TCP and UDP port names of the access-list entries of IOS, NX-OS, IOS-XR and ASA, their IP
 * protocol names, the ICMP message names of the IOS family, the JunOS filter's protocol, ICMP
 * type and ICMP code names, and the ScreenOS predefined services. The numbers below are written
 * from the assigned numbers (IANA's port and protocol registries, the ICMP types and codes) and
 * each vendor's documented keyword list, not from the readers' tables, so that a name the reader
 * maps to the wrong number, or does not know, fails here whatever the reader's own tests say.
 *
 * Each name becomes a list of its own: an entry of the name that permits, then a last entry that
 * denies every packet. The files are imported once; each saved list must permit a packet of the
 * assigned number and deny its neighbours (support/packet_verdicts.h reads the saved cells), and
 * no line of the files may be reported. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/json_rows.h"
#include "support/packet_verdicts.h"

using nlohmann::json;

namespace {

namespace pv = packet_verdicts;

/* ---- the assigned numbers ---- */

/* Port names and their numbers. One number per name across the vendors below (ASA's kerberos
 * is its own 750, radius and radius-acct the older 1645 and 1646, as the ASA documents them). */
const std::pair<const char *, int> kPortNumbers[] = {{"aol", 5190},
                                                     {"bgp", 179},
                                                     {"biff", 512},
                                                     {"bootpc", 68},
                                                     {"bootps", 67},
                                                     {"chargen", 19},
                                                     {"cifs", 3020},
                                                     {"citrix-ica", 1494},
                                                     {"cmd", 514},
                                                     {"ctiqbe", 2748},
                                                     {"daytime", 13},
                                                     {"diameter", 3868},
                                                     {"discard", 9},
                                                     {"dnsix", 195},
                                                     {"domain", 53},
                                                     {"drip", 3949},
                                                     {"echo", 7},
                                                     {"exec", 512},
                                                     {"finger", 79},
                                                     {"ftp", 21},
                                                     {"ftp-data", 20},
                                                     {"gopher", 70},
                                                     {"h323", 1720},
                                                     {"hostname", 101},
                                                     {"http", 80},
                                                     {"https", 443},
                                                     {"ident", 113},
                                                     {"imap4", 143},
                                                     {"irc", 194},
                                                     {"isakmp", 500},
                                                     {"kerberos", 750},
                                                     {"klogin", 543},
                                                     {"kshell", 544},
                                                     {"ldap", 389},
                                                     {"ldaps", 636},
                                                     {"ldp", 646},
                                                     {"login", 513},
                                                     {"lotusnotes", 1352},
                                                     {"lpd", 515},
                                                     {"mobile-ip", 434},
                                                     {"msrpc", 135},
                                                     {"nameserver", 42},
                                                     {"netbios-dgm", 138},
                                                     {"netbios-ns", 137},
                                                     {"netbios-ss", 139},
                                                     {"netbios-ssn", 139},
                                                     {"nfs", 2049},
                                                     {"nntp", 119},
                                                     {"non500-isakmp", 4500},
                                                     {"ntp", 123},
                                                     {"onep-plain", 15001},
                                                     {"onep-tls", 15002},
                                                     {"pcanywhere-data", 5631},
                                                     {"pcanywhere-status", 5632},
                                                     {"pim-auto-rp", 496},
                                                     {"pop2", 109},
                                                     {"pop3", 110},
                                                     {"pptp", 1723},
                                                     {"radius", 1645},
                                                     {"radius-acct", 1646},
                                                     {"rip", 520},
                                                     {"ripv6", 521},
                                                     {"rsh", 514},
                                                     {"rtsp", 554},
                                                     {"secureid-udp", 5510},
                                                     {"sip", 5060},
                                                     {"smtp", 25},
                                                     {"snmp", 161},
                                                     {"snmptrap", 162},
                                                     {"sqlnet", 1521},
                                                     {"ssh", 22},
                                                     {"sunrpc", 111},
                                                     {"syslog", 514},
                                                     {"tacacs", 49},
                                                     {"talk", 517},
                                                     {"telnet", 23},
                                                     {"tftp", 69},
                                                     {"time", 37},
                                                     {"uucp", 540},
                                                     {"vxlan", 4789},
                                                     {"who", 513},
                                                     {"whois", 43},
                                                     {"www", 80},
                                                     {"xdmcp", 177}};

/* IP protocol names and their numbers. */
const std::pair<const char *, int> kProtocolNumbers[] = {{"ah", 51},    {"ahp", 51},     {"dstopts", 60},  {"egp", 8},
                                                         {"eigrp", 88}, {"esp", 50},     {"fragment", 44}, {"gre", 47},
                                                         {"icmp", 1},   {"igmp", 2},     {"igrp", 9},      {"ipinip", 4},
                                                         {"ipip", 4},   {"ipsec", 50},   {"ipv6", 41},     {"nos", 94},
                                                         {"ospf", 89},  {"pcp", 108},    {"pim", 103},     {"no-next-header", 59},
                                                         {"pptp", 47},  {"routing", 43}, {"rsvp", 46},     {"sctp", 132},
                                                         {"snp", 109},  {"tcp", 6},      {"udp", 17},      {"vrrp", 112}};

/* ---- each vendor's keyword lists ---- */

using Names = std::vector<const char *>;

// ios_family turns each word into an entry such as "permit tcp any any eq ntp" and takes the
// expected number from port_of. A word added here therefore needs a row in kPortNumbers as well,
// or generating the files records a test failure for it.
const Names kIosTcp = {"bgp",    "chargen", "cmd",      "daytime", "discard",    "domain",   "drip",        "echo",   "exec",
                       "finger", "ftp",     "ftp-data", "gopher",  "hostname",   "ident",    "irc",         "klogin", "kshell",
                       "login",  "lpd",     "msrpc",    "nntp",    "onep-plain", "onep-tls", "pim-auto-rp", "pop2",   "pop3",
                       "smtp",   "sunrpc",  "tacacs",   "talk",    "telnet",     "time",     "uucp",        "whois",  "www"};
// TCP and UDP lists are kept apart because the same number carries different words under each: 512
// is exec over TCP and biff over UDP, 513 is login and who, 514 is cmd and syslog. Words such as
// domain, echo and sunrpc stand in both lists and are tried once per protocol.
const Names kIosUdp = {"biff",   "bootpc",      "bootps",     "discard",     "dnsix",      "domain",     "echo",
                       "isakmp", "mobile-ip",   "nameserver", "netbios-dgm", "netbios-ns", "netbios-ss", "non500-isakmp",
                       "ntp",    "pim-auto-rp", "rip",        "ripv6",       "snmp",       "snmptrap",   "sunrpc",
                       "syslog", "tacacs",      "talk",       "tftp",        "time",       "who",        "xdmcp"};
// These words stand where the protocol goes in an entry ("permit ahp any any"), so their numbers
// come from kProtocolNumbers through protocol_of, not from the port table.
const Names kIosProtocols = {"ahp", "eigrp", "esp", "gre", "icmp", "igmp", "ipinip", "nos", "ospf", "pcp", "pim", "tcp", "udp"};

// The IOS TCP words without msrpc, onep-plain and onep-tls. A word listed here is expected to be
// read without a report from an NX-OS file, so the list must not simply be shared with IOS.
const Names kNxTcp = {"bgp",    "chargen", "cmd",      "daytime",     "discard",  "domain", "drip", "echo",   "exec",
                      "finger", "ftp",     "ftp-data", "gopher",      "hostname", "ident",  "irc",  "klogin", "kshell",
                      "login",  "lpd",     "nntp",     "pim-auto-rp", "pop2",     "pop3",   "smtp", "sunrpc", "tacacs",
                      "talk",   "telnet",  "time",     "uucp",        "whois",    "www"};
// The IOS UDP words without ripv6.
const Names kNxUdp = {"biff",   "bootpc",      "bootps",     "discard",     "dnsix",      "domain",     "echo",
                      "isakmp", "mobile-ip",   "nameserver", "netbios-dgm", "netbios-ns", "netbios-ss", "non500-isakmp",
                      "ntp",    "pim-auto-rp", "rip",        "snmp",        "snmptrap",   "sunrpc",     "syslog",
                      "tacacs", "talk",        "tftp",       "time",        "who",        "xdmcp"};
// The IOS protocol words without ipinip.
const Names kNxProtocols = {"ahp", "eigrp", "esp", "gre", "icmp", "igmp", "nos", "ospf", "pcp", "pim", "tcp", "udp"};

// The NX-OS TCP words with ldp (646) added and drip left out.
const Names kXrTcp = {"bgp",   "chargen",  "cmd",    "daytime",     "discard", "domain", "echo",   "exec",   "finger",
                      "ftp",   "ftp-data", "gopher", "hostname",    "ident",   "irc",    "klogin", "kshell", "ldp",
                      "login", "lpd",      "nntp",   "pim-auto-rp", "pop2",    "pop3",   "smtp",   "sunrpc", "tacacs",
                      "talk",  "telnet",   "time",   "uucp",        "whois",   "www"};
// The NX-OS UDP words without non500-isakmp.
const Names kXrUdp = {"biff",        "bootpc",    "bootps",     "discard",     "dnsix",      "domain",     "echo",
                      "isakmp",      "mobile-ip", "nameserver", "netbios-dgm", "netbios-ns", "netbios-ss", "ntp",
                      "pim-auto-rp", "rip",       "snmp",       "snmptrap",    "sunrpc",     "syslog",     "tacacs",
                      "talk",        "tftp",      "time",       "who",         "xdmcp"};
// The IOS protocol words with igrp (9) and sctp (132) added.
const Names kXrProtocols = {"ahp", "eigrp", "esp", "gre", "icmp", "igmp", "igrp", "ipinip",
                            "nos", "ospf",  "pcp", "pim", "sctp", "tcp",  "udp"};

// Two words may share a number here: http and www are both 80, cmd and rsh both 514. Each still
// gets a list of its own, so a reader that knows one spelling and not the other fails on the
// missing one.
const Names kAsaTcp = {
    "aol",         "bgp",    "chargen", "cifs",       "citrix-ica", "cmd",         "ctiqbe",   "daytime", "diameter",
    "discard",     "domain", "echo",    "exec",       "finger",     "ftp",         "ftp-data", "gopher",  "h323",
    "hostname",    "http",   "https",   "ident",      "imap4",      "irc",         "kerberos", "klogin",  "kshell",
    "ldap",        "ldaps",  "login",   "lotusnotes", "lpd",        "netbios-ssn", "nfs",      "nntp",    "pcanywhere-data",
    "pim-auto-rp", "pop2",   "pop3",    "pptp",       "rsh",        "rtsp",        "sip",      "smtp",    "sqlnet",
    "ssh",         "sunrpc", "tacacs",  "talk",       "telnet",     "uucp",        "whois",    "www"};
// Some words repeat from the TCP list (http, cifs, nfs, sip, kerberos) and are tried again under
// protocol 17, since a reader could know a word for one protocol and not for the other.
const Names kAsaUdp = {"biff",        "bootpc",      "bootps",      "cifs",   "discard",      "dnsix",
                       "domain",      "echo",        "http",        "isakmp", "kerberos",     "mobile-ip",
                       "nameserver",  "netbios-dgm", "netbios-ns",  "nfs",    "ntp",          "pcanywhere-status",
                       "pim-auto-rp", "radius",      "radius-acct", "rip",    "secureid-udp", "sip",
                       "snmp",        "snmptrap",    "sunrpc",      "syslog", "tacacs",       "talk",
                       "tftp",        "time",        "vxlan",       "who",    "xdmcp"};
// Several pairs are synonyms: ah and ahp are 51, esp and ipsec 50, gre and pptp 47. The word pptp
// is also a TCP port name with number 1723, which is why ports and protocols are looked up in
// separate tables: "permit pptp any any" must mean 47, while "eq pptp" must mean 1723.
const Names kAsaProtocols = {"ah",  "ahp",  "eigrp", "esp", "gre",  "icmp", "igmp", "igrp", "ipinip", "ipsec",
                             "nos", "ospf", "pcp",   "pim", "pptp", "sctp", "snp",  "tcp",  "udp"};

/* The JunOS filter's "protocol" names of an IPv4 filter (icmp6 and hop-by-hop aside: no IPv4
 * packet is one). */
const Names kJunosProtocols = {"ah",   "dstopts",        "egp",  "esp", "fragment", "gre",  "icmp", "igmp", "ipip",
                               "ipv6", "no-next-header", "ospf", "pim", "routing",  "rsvp", "sctp", "tcp",  "udp",
                               "vrrp"};

/* ICMP message names: the type, and the code a name fixes (-1: every code of the type). */
struct IcmpName {
    // The keyword exactly as it is written into the generated file; it also labels the row in a
    // failure message.
    const char *name;
    // A code of -1 changes which probes icmp_probes builds, so it must not be used for a name that
    // fixes a code. For example {11, -1} is time-exceeded with any code, while {11, 0} is
    // ttl-exceeded alone.
    int type, code;
};

/* The IOS family's names (IOS, IOS-XE, NX-OS and IOS-XR take the same list). */
const IcmpName kIosIcmp[] = {{"administratively-prohibited", 3, 13},
                             {"alternate-address", 6, -1},
                             {"conversion-error", 31, -1},
                             {"dod-host-prohibited", 3, 10},
                             {"dod-net-prohibited", 3, 9},
                             {"echo", 8, -1},
                             {"echo-reply", 0, -1},
                             {"general-parameter-problem", 12, 0},
                             {"host-isolated", 3, 8},
                             {"host-precedence-unreachable", 3, 14},
                             {"host-redirect", 5, 1},
                             {"host-tos-redirect", 5, 3},
                             {"host-tos-unreachable", 3, 12},
                             {"host-unknown", 3, 7},
                             {"host-unreachable", 3, 1},
                             {"information-reply", 16, -1},
                             {"information-request", 15, -1},
                             {"mask-reply", 18, -1},
                             {"mask-request", 17, -1},
                             {"mobile-redirect", 32, -1},
                             {"net-redirect", 5, 0},
                             {"net-tos-redirect", 5, 2},
                             {"net-tos-unreachable", 3, 11},
                             {"net-unreachable", 3, 0},
                             {"network-unknown", 3, 6},
                             {"no-room-for-option", 12, 2},
                             {"option-missing", 12, 1},
                             {"packet-too-big", 3, 4},
                             {"parameter-problem", 12, -1},
                             {"port-unreachable", 3, 3},
                             {"precedence-unreachable", 3, 15},
                             {"protocol-unreachable", 3, 2},
                             {"reassembly-timeout", 11, 1},
                             {"redirect", 5, -1},
                             {"router-advertisement", 9, -1},
                             {"router-solicitation", 10, -1},
                             {"source-quench", 4, -1},
                             {"source-route-failed", 3, 5},
                             {"time-exceeded", 11, -1},
                             {"timestamp-reply", 14, -1},
                             {"timestamp-request", 13, -1},
                             {"traceroute", 30, -1},
                             {"ttl-exceeded", 11, 0},
                             {"unreachable", 3, -1}};

/* JunOS "icmp-type" names. */
const IcmpName kJunosIcmpTypes[] = {{"echo-reply", 0, -1},      {"unreachable", 3, -1},      {"source-quench", 4, -1},
                                    {"redirect", 5, -1},        {"echo-request", 8, -1},     {"router-advertisement", 9, -1},
                                    {"router-solicit", 10, -1}, {"time-exceeded", 11, -1},   {"parameter-problem", 12, -1},
                                    {"timestamp", 13, -1},      {"timestamp-reply", 14, -1}, {"info-request", 15, -1},
                                    {"info-reply", 16, -1},     {"mask-request", 17, -1},    {"mask-reply", 18, -1}};

/* JunOS "icmp-code" names, with the type whose codes they name. */
const IcmpName kJunosIcmpCodes[] = {{"network-unreachable", 3, 0},
                                    {"host-unreachable", 3, 1},
                                    {"protocol-unreachable", 3, 2},
                                    {"port-unreachable", 3, 3},
                                    {"fragmentation-needed", 3, 4},
                                    {"source-route-failed", 3, 5},
                                    {"destination-network-unknown", 3, 6},
                                    {"destination-host-unknown", 3, 7},
                                    {"source-host-isolated", 3, 8},
                                    {"destination-network-prohibited", 3, 9},
                                    {"destination-host-prohibited", 3, 10},
                                    {"network-unreachable-for-tos", 3, 11},
                                    {"host-unreachable-for-tos", 3, 12},
                                    {"communication-prohibited-by-filtering", 3, 13},
                                    {"host-precedence-violation", 3, 14},
                                    {"precedence-cutoff-in-effect", 3, 15},
                                    {"redirect-for-network", 5, 0},
                                    {"redirect-for-host", 5, 1},
                                    {"redirect-for-tos-and-net", 5, 2},
                                    {"redirect-for-tos-and-host", 5, 3},
                                    {"ttl-eq-zero-during-transit", 11, 0},
                                    {"ttl-eq-zero-during-reassembly", 11, 1},
                                    {"ip-header-bad", 12, 0},
                                    {"required-option-missing", 12, 1}};

/* ScreenOS predefined services a policy names without defining them: each member's protocol and
 * destination ports (-1: every port). */
struct Service {
    // The service name as the policy quotes it, in capitals as ScreenOS writes it.
    const char *name;
    // A service may have several members, and a packet of any one of them must be permitted. The
    // range is inclusive at both ends, and a single port is written twice, as in {179, 179}. A
    // negative first port marks a member that has no ports to test.
    std::vector<std::pair<int, std::pair<int, int>>> members; /* protocol, destination port range */
};
// DNS is the one service here with two members, port 53 over UDP and over TCP, so a reader that
// keeps just one of them fails on the other's probes. MAIL and SMTP are both TCP 25. GRE and OSPF
// are matched by protocol number alone.
const Service kScreenosServices[] = {{"BGP", {{6, {179, 179}}}},   {"DNS", {{17, {53, 53}}, {6, {53, 53}}}},
                                     {"FINGER", {{6, {79, 79}}}},  {"FTP", {{6, {21, 21}}}},
                                     {"GOPHER", {{6, {70, 70}}}},  {"GRE", {{47, {-1, -1}}}},
                                     {"HTTP", {{6, {80, 80}}}},    {"HTTPS", {{6, {443, 443}}}},
                                     {"IKE", {{17, {500, 500}}}},  {"IMAP", {{6, {143, 143}}}},
                                     {"LDAP", {{6, {389, 389}}}},  {"MAIL", {{6, {25, 25}}}},
                                     {"NBDS", {{17, {138, 138}}}}, {"NBNAME", {{17, {137, 137}}}},
                                     {"NNTP", {{6, {119, 119}}}},  {"OSPF", {{89, {-1, -1}}}},
                                     {"POP3", {{6, {110, 110}}}},  {"PPTP", {{6, {1723, 1723}}}},
                                     {"RIP", {{17, {520, 520}}}},  {"SMTP", {{6, {25, 25}}}},
                                     {"SSH", {{6, {22, 22}}}},     {"SYSLOG", {{17, {514, 514}}}},
                                     {"TELNET", {{6, {23, 23}}}},  {"TFTP", {{17, {69, 69}}}}};

// Searches from the front by exact, case-sensitive comparison, so the order of the table does not
// matter, but if a name stood in it twice the first row would win.
int assigned(const std::pair<const char *, int> *table, std::size_t n, const std::string &name) {
    for (std::size_t i = 0; i < n; ++i)
        if (name == table[i].first) return table[i].second;
    // A non-fatal failure is used because the function has to return a value, which gtest's ASSERT
    // macros do not allow. Generation carries on with -1, and the failure is charged to whichever
    // test first calls for the generated files.
    ADD_FAILURE() << "no assigned number written for " << name;
    return -1;
}
// The protocol is not a parameter, so a port name must have the same number over TCP and UDP. A
// name whose number depended on the protocol could not be held in this table.
int port_of(const std::string &name) { return assigned(kPortNumbers, std::size(kPortNumbers), name); }
// Same lookup over the protocol table; the message for a missing name does not say which of the
// two tables lacked it.
int protocol_of(const std::string &name) { return assigned(kProtocolNumbers, std::size(kProtocolNumbers), name); }

/* ---- the probes ---- */

pv::Packet packet(int proto) {
    // Addresses are fixed because the generated entries match any source and any destination; what
    // a probe varies is the protocol, the ports or the ICMP fields.
    pv::Packet p;
    p.proto = proto;
    p.src = pv::ip("10.1.1.1");
    p.dst = pv::ip("10.2.2.2");
    // Only TCP and UDP packets get ports; for other protocols the fields keep the defaults of the
    // packet type. The two values differ from each other and lie above the highest named port in
    // the table (15002), so neither can match a port name by accident.
    if (proto == 6 || proto == 17) p.sport = 40000, p.dport = 40001;
    return p;
}
// Just the destination port is replaced; for TCP and UDP the source stays 40000. An entry whose
// port was saved on the source side would therefore not take the packet, and the permit probe
// would fail.
pv::Packet port(int proto, int dport) {
    pv::Packet p = packet(proto);
    p.dport = dport;
    return p;
}
// Builds on protocol 1, so the packet carries no ports, and sets both ICMP fields, since an entry
// may test the type alone or the type with a code.
pv::Packet icmp(int type, int code) {
    pv::Packet p = packet(1);
    p.icmp_type = type;
    p.icmp_code = code;
    return p;
}

/* A packet and whether the name's entry takes it. */
using Probe = std::pair<pv::Packet, bool>;

/* The packets of a port: the port itself, and its neighbours, which it does not take. */
std::vector<Probe> port_probes(int proto, int number) {
    // For ntp this gives 123 taken, 122 and 124 not taken. The number must lie between 1 and 65534
    // for both neighbours to be real ports; the names in use run from 7 (echo) to 15002
    // (onep-tls). A neighbour may have a name of its own, as 67 and 68 do, without harm, because
    // each list holds a single name.
    return {{port(proto, number), true}, {port(proto, number - 1), false}, {port(proto, number + 1), false}};
}
// For gre this gives a packet of protocol 47 that is taken and one of 48 that is not. The packets
// come from packet(), so an entry for tcp or udp is tried with ports filled in and has to take
// them whatever they are.
std::vector<Probe> protocol_probes(int number) {
    return {{packet(number), true}, {packet(number == 255 ? 254 : number + 1), number == 255}};
}
/* An ICMP name: its type with its code (or code 0 and 255 when it takes every code); the next
 * type, and the next code of a name that fixes one, are not taken. */
std::vector<Probe> icmp_probes(const IcmpName &n) {
    // The probe of the next type keeps the code of the name, so that the type is the one thing
    // that differs. For ttl-exceeded (11, 0) it is 12/0, which a reader that saved the code and
    // lost the type would wrongly permit. A code of -1 is replaced by 0 here, since it is not a
    // value a packet can carry.
    std::vector<Probe> out{{icmp(n.type + 1, n.code < 0 ? 0 : n.code), false}};
    if (n.code < 0) {
        // Codes 0 and 255 are the two ends of the one-byte code field. An entry wrongly saved with
        // a fixed code 0 passes this probe but fails the next one. For echo the full set is 9/0
        // denied, 8/0 and 8/255 permitted.
        out.push_back({icmp(n.type, 0), true});
        out.push_back({icmp(n.type, 255), true});
    } else {
        out.push_back({icmp(n.type, n.code), true});
        // The next code shows that the code was really saved: host-unreachable (3, 1) must deny
        // 3/2, whereas an entry that kept only type 3 would permit it. The highest code in the
        // tables is 15, so the sum stays within the field.
        out.push_back({icmp(n.type, n.code + 1), false});
    }
    return out;
}

/* ---- the generated files ---- */

enum class Os { ios, nx, xr, asa, junos, screenos };

/* One name's list: where it is saved and what it must decide. */
struct Row {
    // Decides which saved table saved_verdict reads and which evaluator judges the packets.
    Os os;
    std::string what; /* "ios tcp ntp" */
    // The host must equal the name the device's file gives itself, because the saved node is found
    // by it. The list is the name used in the file, except for ScreenOS, where it is the number
    // shared by a pair of zones and saved_verdict puts the "S" and "D" back in front.
    std::string host, list;
    // Each probe is judged on its own against the saved list; their order has no effect on the
    // result.
    std::vector<Probe> probes;
};

// The files and the rows are filled side by side by the generator functions, so that each list
// written to a file has the row that checks it.
struct Generated {
    // Relative path and full text of each file, in the form import_files takes them.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<Row> rows;
};

/* The entries of one IOS-family file: each a name's entry (`entry`, the words after "permit")
 * in a list of its own before a last entry that denies. */
struct IosFile {
    // Chooses the dialect in which add writes the list, and is copied into each row.
    Os os;
    std::string host, text;
    // Counts the lists of this one file. Names restart at N1 for the next device, which is
    // harmless because a row is looked up by host first and by list name second.
    int lists = 0;
    // Text and row are written by the same call, so the list name in the file and the one in the
    // row cannot drift apart. The counter is raised before use, which makes the first list N1.
    void add(Generated &g, const std::string &what, const std::string &entry, std::vector<Probe> probes) {
        const std::string list = "N" + std::to_string(++lists);
        // The permit must come before the deny, as an access list stops at its first matching
        // entry. The dialects differ in more than the header: IOS entries carry no sequence
        // numbers, NX-OS and IOS-XR ones do, and IOS-XR writes ipv4 where the others write ip. Any
        // value other than ios or nx gets the IOS-XR form.
        if (os == Os::ios) text += "ip access-list extended " + list + "\n permit " + entry + "\n deny ip any any\n!\n";
        else if (os == Os::nx) text += "ip access-list " + list + "\n  10 permit " + entry + "\n  20 deny ip any any\n";
        else text += "ipv4 access-list " + list + "\n 10 permit " + entry + "\n 20 deny ipv4 any any\n!\n";
        // The braces follow the order of the members of Row, so reordering that struct would
        // change what is stored here.
        g.rows.push_back({os, what, host, list, std::move(probes)});
    }
};

void ios_family(Generated &g, Os os, const char *host, const Names &tcp, const Names &udp, const Names &protocols) {
    // The host name in the text has to match the one in the rows. NX-OS files also get a feature
    // line, which NoNameIsReported later leaves out of its count of reports.
    IosFile f{os, host, std::string("hostname ") + host + "\n" + (os == Os::nx ? "feature ospf\n" : "") + "!\n"};
    // The protocol appears twice, as the word in the entry and as 6 in the probes, and the two
    // must agree; 17 goes with udp in the same way.
    for (const char *n : tcp) f.add(g, std::string("tcp ") + n, std::string("tcp any any eq ") + n, port_probes(6, port_of(n)));
    for (const char *n : udp) f.add(g, std::string("udp ") + n, std::string("udp any any eq ") + n, port_probes(17, port_of(n)));
    /* a source port name too, the other side of the entry */
    pv::Packet from_bgp = port(6, 40001);
    // The source is set by hand because port() fixes it at 40000; the destination stays at 40001,
    // which no name covers.
    from_bgp.sport = 179;
    // The second probe swaps the sides: source 40000, destination 179. A reader that took "eq bgp"
    // after the source for a destination port would deny the first packet and permit this one.
    f.add(g, "tcp source bgp", "tcp any eq bgp any", {{from_bgp, true}, {port(6, 179), false}});
    // The protocol word replaces "tcp" or "udp" at the head of the entry, and no port follows, so
    // icmp here takes a packet whatever its ICMP type.
    for (const char *n : protocols)
        f.add(g, std::string("protocol ") + n, std::string(n) + " any any", protocol_probes(protocol_of(n)));
    // The one ICMP table serves all three systems, unlike the port and protocol words, which are
    // passed in by the caller.
    for (const IcmpName &n : kIosIcmp)
        f.add(g, std::string("icmp ") + n.name, std::string("icmp any any ") + n.name, icmp_probes(n));
    if (os == Os::xr) f.text += "interface GigabitEthernet0/0/0/0\n ipv4 address 10.2.0.1 255.255.255.0\n!\nend\n";
    else if (os == Os::nx) f.text += "interface Ethernet1/1\n  no switchport\n  ip address 10.3.0.1/24\n";
    else f.text += "interface GigabitEthernet0/0\n ip address 10.1.0.1 255.255.255.0\n!\nend\n";
    // The text is copied into the result here, so anything appended to it later would not reach
    // the file. The path for IOS comes out as cisco/nt-ios.cfg.
    g.files.emplace_back(std::string("cisco/") + host + ".cfg", f.text);
}

void asa(Generated &g) {
    // Used in the file text, in the rows and in the path, so the three stay in step.
    const std::string host = "nt-asa";
    std::string text =
        "ASA Version 9.8(1)\nhostname " + host +
        "\ninterface GigabitEthernet0/0\n nameif outside\n security-level 0\n ip address 198.51.100.1 255.255.255.0\n";
    int lists = 0;
    // Captures by reference, so the text, the counter and the result are changed in place; it is
    // used only within this function, while those variables live.
    const auto add = [&](const std::string &what, const std::string &entry, std::vector<Probe> probes) {
        const std::string list = "N" + std::to_string(++lists);
        // An ASA list has no header or block of its own: each line names the list, and the lines
        // with one name form it in the order written. Both lines must therefore carry the same
        // name, with the permit first.
        text += "access-list " + list + " extended permit " + entry + "\naccess-list " + list + " extended deny ip any any\n";
        g.rows.push_back({Os::asa, what, host, list, std::move(probes)});
    };
    // The same three kinds of entry as in the IOS family, but without the ICMP message names,
    // which are not tried for this device.
    for (const char *n : kAsaTcp) add(std::string("tcp ") + n, std::string("tcp any any eq ") + n, port_probes(6, port_of(n)));
    for (const char *n : kAsaUdp) add(std::string("udp ") + n, std::string("udp any any eq ") + n, port_probes(17, port_of(n)));
    for (const char *n : kAsaProtocols)
        add(std::string("protocol ") + n, std::string(n) + " any any", protocol_probes(protocol_of(n)));
    g.files.emplace_back("cisco/" + host + ".cfg", text);
}

void junos(Generated &g) {
    const std::string host = "nt-junos";
    std::string text = "set system host-name " + host + "\nset interfaces ge-0/0/0 unit 0 family inet address 10.61.0.1/24\n";
    int filters = 0;
    // Takes the match conditions as separate strings because a filter that tests an ICMP code
    // needs three of them, while a protocol name needs one.
    const auto add = [&](const std::string &what, const std::vector<std::string> &from, std::vector<Probe> probes) {
        const std::string filter = "N" + std::to_string(++filters);
        const std::string head = "set firewall family inet filter " + filter + " term ";
        // Each condition becomes a line of the same term "a". Different conditions in a JunOS term
        // must hold together, so "protocol icmp" with "icmp-type redirect" takes a packet that
        // meets both.
        for (const std::string &f : from) text += head + "a from " + f + "\n";
        // Term "z" has no conditions and so takes whatever "a" left. Terms are tried in the order
        // of the configuration, which is why "a" has to be written first.
        text += head + "a then accept\n" + head + "z then discard\n";
        g.rows.push_back({Os::junos, what, host, filter, std::move(probes)});
    };
    for (const char *n : kJunosProtocols)
        add(std::string("protocol ") + n, {std::string("protocol ") + n}, protocol_probes(protocol_of(n)));
    // The protocol condition goes with the type so that the term is confined to ICMP packets.
    for (const IcmpName &n : kJunosIcmpTypes)
        add(std::string("icmp-type ") + n.name, {"protocol icmp", std::string("icmp-type ") + n.name}, icmp_probes(n));
    // The type is written as a number here, so that the code name is the one word under test. For
    // redirect-for-host the conditions are icmp, 5 and the name, and the probes are 6/1 denied,
    // 5/1 permitted and 5/2 denied.
    for (const IcmpName &n : kJunosIcmpCodes)
        add(std::string("icmp-code ") + n.name,
            {"protocol icmp", "icmp-type " + std::to_string(n.type), std::string("icmp-code ") + n.name}, icmp_probes(n));
    g.files.emplace_back("juniper/" + host + ".conf", text);
}

void screenos(Generated &g) {
    const std::string host = "nt-ns";
    std::string text =
        "set hostname " + host + "\nset interface ethernet0/0 zone Untrust\nset interface ethernet0/0 ip 198.51.100.1/24\n";
    // Counts policies, not services: each service uses two ids in a row.
    int id = 0;
    for (const Service &s : kScreenosServices) {
        // Worked out before the two increments below, when id is even: 0 gives "1", 2 gives "2", 4
        // gives "3". Policies 1 and 2 thus share the zones S1 and D1, policies 3 and 4 share S2
        // and D2. A zone pair of its own keeps each service from being permitted by another one's
        // policy.
        const std::string k = std::to_string(id / 2 + 1), zones = " from \"S" + k + "\" to \"D" + k + "\" ";
        // The permit is written ahead of the deny because ScreenOS tries the policies of a zone
        // pair in order and stops at the first match.
        text += "set policy id " + std::to_string(++id) + zones + "\"Any\" \"Any\" \"" + s.name + "\" permit\n";
        text += "set policy id " + std::to_string(++id) + zones + "\"Any\" \"Any\" \"ANY\" deny\n";
        std::vector<Probe> probes;
        for (const auto &[proto, range] : s.members) {
            // A member without ports is tested by protocol number instead: OSPF must permit 89 and
            // deny 90. The port probes below would be meaningless with -1.
            if (range.first < 0) {
                for (const Probe &p : protocol_probes(proto)) probes.push_back(p);
                continue;
            }
            // Both ends of the range must be taken and the ports just outside it must not. With a
            // single port the first two probes are the same packet: HTTP gives 80 twice, then 79
            // and 81. The denied neighbours must not belong to another member of the same service;
            // the two DNS members share port 53, so none does.
            probes.push_back({port(proto, range.first), true});
            probes.push_back({port(proto, range.second), true});
            probes.push_back({port(proto, range.first - 1), false});
            probes.push_back({port(proto, range.second + 1), false});
        }
        // Stores the zone number alone, not a list name, as a ScreenOS policy set is found by its
        // pair of zones.
        g.rows.push_back({Os::screenos, std::string("service ") + s.name, host, k, std::move(probes)});
    }
    g.files.emplace_back("juniper/" + host + ".cfg", text);
}

const Generated &generated() {
    // Built once, on first use, and shared by the import and by the tests, so the rows always
    // describe the very files that were imported. The lambda lets the object be const although
    // several functions fill it.
    static const Generated g = [] {
        Generated out;
        ios_family(out, Os::ios, "nt-ios", kIosTcp, kIosUdp, kIosProtocols);
        ios_family(out, Os::nx, "nt-nx", kNxTcp, kNxUdp, kNxProtocols);
        ios_family(out, Os::xr, "nt-xr", kXrTcp, kXrUdp, kXrProtocols);
        asa(out);
        junos(out);
        screenos(out);
        return out;
    }();
    return g;
}

const test_support::ImportRun &imported() {
    // The import also runs once, at the first call, whichever test that is. Each test can
    // therefore be run alone, and running them together does not import again.
    static const test_support::ImportRun run = test_support::import_files(PELLARIN_E2E_BIN, "name-tables", generated().files);
    return run;
}

const json &attributes(const std::string &host) {
    // Static because the function returns a reference: an empty object made on the spot would be
    // gone by the time the caller read it.
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    // The key is checked first because reading a missing key of a const json object is undefined.
    // An unknown host or a node without attributes yields the empty object, so the lookup goes on
    // to find no list instead of crashing.
    return node != nullptr && node->contains("attributes") ? (*node)["attributes"] : none;
}

/* The saved list's verdict on the packet; trouble when the node holds no such list. */
pv::Verdict saved_verdict(const Row &r, const pv::Packet &p, pv::Trouble &t) {
    const json &node = attributes(r.host);
    // Read ahead of the switch because the router, ASA and JunOS branches need it; ScreenOS
    // policies are read from the node's own table instead.
    const json &routing = test_support::first_row(node, "IP Routing Parameters");
    switch (r.os) {
    case Os::ios:
    case Os::nx:
    case Os::xr:
        // When no row has the list's name, the branch breaks out of the switch to the common
        // report below.
        if (const json *l =
                test_support::row_named(test_support::table(routing, "Extended ACL Configuration"), "List Name", r.list))
            return pv::router_list_verdict(*l, p, t);
        break;
    case Os::asa:
        // The list name is handed on instead of a row, together with both the firewall and the
        // routing tables, so finding the list is left to the evaluator. This branch and the
        // ScreenOS one return directly and do not reach the report below.
        return pv::firewall_list_verdict(test_support::first_row(node, "Firewall Parameters"), routing, r.list, p, t);
    case Os::junos:
        // The evaluator gets the routing table as well as the filter's own row.
        if (const json *f =
                test_support::row_named(test_support::table(routing, "Firewall Filter Configuration"), "Filter Name", r.list))
            return pv::junos_filter_verdict(*f, routing, p, t);
        break;
    case Os::screenos:
        // Rebuilds the zone names from the stored number, so row "3" is judged from S3 to D3. The
        // prefixes must stay the same as those screenos() writes into the policies.
        return pv::screenos_verdict(
            test_support::first_row(test_support::first_row(node, "Netscreen Parameters"), "Global Configurations"), "S" + r.list,
            "D" + r.list, p, t);
    }
    // The deny returned next is just a placeholder. On its own it would satisfy each probe that
    // expects a deny, so the trouble recorded here is what makes a missing list fail on those too.
    t.add("no saved list " + r.list + " on " + r.host);
    return pv::Verdict::deny;
}

const char *os_name(Os os) {
    switch (os) {
    case Os::ios:
        return "IOS";
    case Os::nx:
        return "NX-OS";
    case Os::xr:
        return "IOS-XR";
    case Os::asa:
        return "ASA";
    case Os::junos:
        return "JunOS";
    case Os::screenos:
        return "ScreenOS";
    }
    // Needed for a value outside the enum. The switch has no default, so a compiler that checks
    // enum switches can point out a newly added system that has no name here.
    return "";
}

// Gives a failed import a test of its own. The other tests assert the same thing and stop early,
// so they do not bury the cause under a failure for each name.
TEST(NameTablesE2E, ImportRunsCleanly) { ASSERT_TRUE(test_support::ran_cleanly(imported())); }

/* Each name's saved entry takes the packets of its assigned number and no other. */
TEST(NameTablesE2E, EachNameTakesItsAssignedNumber) {
    // Fatal on purpose: without a finished import there is no model worth probing.
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    for (const Row &r : generated().rows) {
        // Added to each failure inside the loop body, since the checks below are shared by every
        // row and their own line would not tell which name failed.
        SCOPED_TRACE(std::string(os_name(r.os)) + " " + r.what + " (list " + r.list + ")");
        for (const auto &[p, taken] : r.probes) {
            // A fresh object per probe, so that a problem found with one packet is not reported
            // again for the next.
            pv::Trouble t;
            const pv::Verdict v = saved_verdict(r, p, t);
            // Checked apart from the verdict, because an evaluator that met trouble still returns
            // one, and that verdict may happen to be the expected one. Being non-fatal, it lets
            // the remaining probes and names run.
            EXPECT_EQ(t.why, "") << "a saved cell the evaluator cannot read";
            // Verdicts are compared by name, so that a failure prints words and not enum values;
            // the packet's fields are added to show which probe went wrong.
            EXPECT_EQ(std::string(pv::verdict_name(v)), pv::verdict_name(taken ? pv::Verdict::permit : pv::Verdict::deny))
                << "proto " << p.proto << " port " << p.sport << "->" << p.dport << " icmp " << p.icmp_type << "/" << p.icmp_code;
        }
    }
}

/* Every name is one the reader knows: no line of the files is reported. */
TEST(NameTablesE2E, NoNameIsReported) {
    // Without this an import that failed before reading the files could produce no reports and let
    // the test pass.
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    std::string reports;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // It leaves out that line's report and keeps the others, in whichever file they occur.
    for (const test_support::FileReport &f : test_support::file_reports(imported().err))
        if (f.text.rfind("feature ospf:", 0) != 0) /* what makes the NX-OS file one */
            reports += f.file + " line " + std::to_string(f.line) + ": " + f.text + "\n";
    // Comparing the collected text with an empty string lists all unexpected reports in a single
    // failure, each with its file and line, instead of stopping at the first.
    EXPECT_EQ(reports, "");
}

} // namespace
