/* The packet filters of saved projects judged by what they do, not by their rows: one import of
 * small IOS, IOS-XR, NX-OS, ASA, PIX, ScreenOS and JunOS (set and braces) configurations, and a
 * table of packets each with the verdict its device gives. For every entry the model holds, the
 * saved list's verdict (support/packet_verdicts.h) is the device's; where the entry deciding the
 * device's verdict is left out, the saved list gives the verdict of the entries after it, and
 * the messages say so. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/e2e_import.h"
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

const test_support::ImportRun &imported() {
    static const test_support::ImportRun run = test_support::import_files(PELLARIN_E2E_BIN, "packet-verdicts", kFiles);
    return run;
}

const json &attrs(const std::string &host) {
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    return node != nullptr ? (*node)["attributes"] : none;
}

const json &row0(const json &row, const char *name) { return first_row(row, name); }

const json *named_row(const json &rows, const char *column, const std::string &name) {
    for (const json &r : rows)
        if (cell(r, column) == name) return &r;
    return nullptr;
}

/* How a device's list is found in its saved attributes. */
enum class Kind { router, firewall, screenos, junos };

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

Packet tcp(const char *src, const char *dst, int dport) {
    Packet p;
    p.src = ip(src);
    p.dst = ip(dst);
    p.sport = 40000;
    p.dport = dport;
    return p;
}
Packet udp(const char *src, const char *dst, int dport) {
    Packet p = tcp(src, dst, dport);
    p.proto = 17;
    return p;
}
Packet rst(const char *src, const char *dst, int dport) {
    Packet p = tcp(src, dst, dport);
    p.rst = p.ack = true;
    return p;
}

constexpr Verdict P = Verdict::permit, D = Verdict::deny;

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
    /* JunOS braces form */
    {"junos braces quoted term accepts", "pv-jbr", Kind::junos, "core in", tcp("10.10.1.1", "10.9.0.9", 22), P, P},
    {"junos braces ip-protocol discards", "pv-jbr", Kind::junos, "core in", tcp("192.0.2.1", "10.9.0.9", 22), D, D},
    {"junos braces next-ip left out", "pv-jbr", Kind::junos, "core in", tcp("192.0.2.1", "10.70.1.1", 80), P, P},
    {"junos braces odd mask left out", "pv-jbr", Kind::junos, "core in", udp("192.0.2.1", "10.80.3.1", 53), D, P},
    {"junos braces rest accepted", "pv-jbr", Kind::junos, "core in", udp("192.0.2.1", "10.80.3.2", 53), P, P},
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

Verdict saved_verdict(const Case &c, Trouble &t) {
    const json &a = attrs(c.host);
    switch (c.kind) {
    case Kind::router: {
        const json lists = row0(a, "IP Routing Parameters").value("Extended ACL Configuration", json::array());
        const json *list = named_row(lists, "List Name", c.list);
        if (list == nullptr) t.add("no list " + std::string(c.list));
        return list != nullptr ? router_list_verdict(*list, c.packet, t) : D;
    }
    case Kind::firewall:
        return firewall_list_verdict(row0(a, "Firewall Parameters"), c.list, c.packet, t);
    case Kind::screenos: {
        const std::string pair = c.list;
        const std::size_t gt = pair.find('>');
        return screenos_verdict(row0(row0(a, "Netscreen Parameters"), "Global Configurations"), pair.substr(0, gt),
                                pair.substr(gt + 1), c.packet, t);
    }
    case Kind::junos: {
        const json filters = row0(a, "IP Routing Parameters").value("Firewall Filter Configuration", json::array());
        const json *filter = named_row(filters, "Filter Name", c.list);
        if (filter == nullptr) t.add("no filter " + std::string(c.list));
        return filter != nullptr ? junos_filter_verdict(*filter, c.packet, t) : D;
    }
    }
    return D;
}

TEST(PacketVerdicts, SavedListsDecideAsTheirDevices) {
    const test_support::ImportRun &r = imported();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Trouble t;
        const Verdict v = saved_verdict(c, t);
        EXPECT_EQ(t.why, "") << "a saved cell the evaluator cannot read";
        EXPECT_EQ(std::string(verdict_name(v)), verdict_name(c.saved))
            << (c.saved == c.device ? "the device's verdict" : "the verdict of the entries after the one left out");
    }
}

/* The IOS-XR interface with a common list and its own applies the list joining them. */
TEST(PacketVerdicts, CommonListBoundToItsInterface) {
    const json &intf = row0(row0(attrs("pv-xr"), "IP Routing Parameters"), "Interface Information");
    EXPECT_EQ(cell(row0(intf, "Packet Filter"), "Receive Filter"), "XR-COMMON+XR-OWN") << intf.dump();
}

/* Each entry left out is reported; a left-out deny says where its traffic goes now, and a list
 * none of whose entries is kept says that it filters nothing. */
TEST(PacketVerdicts, LeftOutEntriesAreReported) {
    const std::string &err = imported().err;
    for (const char *said : {
             "pv-ios.cfg)\n    line 8: ip access-list extended EDGE: left out: condition not representable (rst)",
             "line 8: ip access-list extended EDGE: left out: traffic this entry denied now meets the next entries",
             "line 14: ip access-list extended NONE-KEPT: filtering nothing: every entry of the list is left out",
             "pv-asa.cfg)\n    line 20: access-list OUT-IN: left out: condition not representable (interface dmz: the file "
             "gives the interface no address)",
             "line 21: access-list OUT-IN: left out: traffic this entry denied now meets the next entries",
             "pv-ns.cfg)\n    line 17: set policy id 2: disabled policy left out",
             "line 20: policy id 3: left out: condition not representable (src-address negate)",
             "line 20: policy id 3: left out: traffic this entry denied now meets the next entries",
             "pv-jset.conf)\n    line 7: firewall family inet filter \"edge in\" term hop then: left out: action not "
             "representable (next-ip 10.8.0.254)",
             "line 8: firewall family inet filter \"edge in\" term odd from: left out: non-contiguous mask not representable "
             "(source-address 10.60.0.7/255.255.0.255)",
             "line 8: firewall family inet filter \"edge in\" term odd from: left out: traffic this entry denied now meets the "
             "next entries",
             "pv-jbr.conf)\n    line 40: firewall family inet filter \"core in\" term \"odd mask\": left out: non-contiguous "
             "mask not representable (destination-address 10.80.0.1/255.255.0.255)",
             "line 23: firewall family inet filter LISTS term nested from: left out: condition not "
             "representable (10.1.1.0/24 inside 10.1.0.0/16 except: the longest match has no place in the model)",
             "line 23: firewall family inet filter LISTS term nested from: left out: traffic this entry "
             "denied now meets the next entries",
             "line 32: firewall family inet filter LISTS term lone from: left out: the condition matches no "
             "packet (source-address: every entry is an except, and the list ends in 0.0.0.0/0 except)",
             "line 32: firewall family inet filter LISTS term lone from: left out: traffic this entry denied now "
             "meets the next entries",
         })
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
    EXPECT_EQ(err.find("expected permit or deny"), std::string::npos) << err;
}

} // namespace
