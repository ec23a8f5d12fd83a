/* Router statements with a place of their own or none: VLANs declared on plain routers (reported:
 * the router model has no VLAN table), the routing modules' redundancy mode, the IPv4 services of
 * JunOS units, the VRF multicast statements and address families the records cannot hold
 * (reported with their lines, never merged into the global settings), and the reason a statement
 * not read is reported with: one the model has a place for but no reader stores, or one it has
 * no place for. */
#include "records_build_fixture.h"

#include <algorithm>
#include <string>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "import/rtr_dmsfc_redundancy.h"
#include "routing/rtr_bgp.h"

namespace {

// Checks router statements that lie at the edge of what the records hold: where such a setting
// lands when there is a place for it, and what is reported when there is none. Reports come from
// two sides, the issues of the parsed configuration and the messages posted while a device is
// built, so tests read one or both. Helpers turn them into plain strings that can be compared
// whole, which also shows up an unexpected extra report. Expected reports carry line numbers, so
// adding or removing a line in a sample shifts them. Messages pile up between builds, and tests
// that search them clear them first.
class RouterExtrasTest : public RecordsBuildTest {};

/* The reasons of a parse, "line: reason" each, with the count of a repeated one. */
std::vector<std::string> issues_of(const rtrcfg::DeviceConfig &cfg) {
    std::vector<std::string> out;
    for (const rtrcfg::Issue &i : cfg.issues)
        out.push_back(std::to_string(i.line) + ": " + i.reason +
                      (i.count > 1 ? " (" + std::to_string(i.count) + " statements)" : std::string()));
    return out;
}

// VLAN declarations are a fault only where the device has no table for them, so routers are set
// against a switch with the same "vlan 10" statement.
TEST_F(RouterExtrasTest, VlansDeclaredOnPlainRoutersAreReported) {
    struct Case {
        const char *name;
        const char *text;
        std::vector<std::string> issues;
    } const cases[] = {
        {"IOS router: one report, counting the declaring statements",
         "hostname r1\n"
         "vlan 10\n"
         " name USERS\n"
         "vlan 20,30-31\n"
         "interface GigabitEthernet0/0\n"
         " ip address 10.0.0.1 255.255.255.0\n",
         {"2: VLAN not read: a router has no VLAN table (2 statements)"}},
        {"JunOS router: the vlan-id line; a VLAN only named by a member is no declaration",
         "set system host-name j1\n"
         "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
         "set vlans V10 vlan-id 10\n",
         {"3: VLAN not read: a router has no VLAN table"}},
        {"IOS switch keeps its VLANs",
         "hostname sw1\n"
         "vlan 10\n"
         "interface FastEthernet0/1\n"
         " switchport mode access\n"
         " switchport access vlan 10\n",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // In the IOS case "vlan 10" and "vlan 20,30-31" declare four VLANs in two statements: the
        // count is 2 and the line is that of the first. The switch case expects an empty list, so
        // a report of any kind fails it.
        EXPECT_EQ(issues_of(rtrcfg::parse_any(c.text)), c.issues);
    }
}

// The same block is treated by the kind of device. Files with just a VLAN interface give a routing
// module's record; a file with a GigabitEthernet interface gives a plain router, which gets a
// report instead.
TEST_F(RouterExtrasTest, RedundancyModeOfRoutingModules) {
    /* A routing module's own file (VLAN interfaces only): the mode goes to its redundancy record. */
    RtrT_Router_Desc *module = make("hostname msfc1\n"
                                    "redundancy\n"
                                    " mode rpr-plus\n"
                                    " main-cpu\n"
                                    "  auto-sync standard\n"
                                    "interface Vlan10\n"
                                    " ip address 10.10.0.2 255.255.255.0\n");
    // The record is created on demand and is null on a plain router, so it is asserted before its
    // fields are read.
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->redundancy_ptr, nullptr);
    EXPECT_EQ(module->redundancy_ptr->redundancy_status, 1);
    // "mode rpr-plus" is kept as the number 9. The mode is read although other lines of its block
    // are not.
    EXPECT_EQ(module->redundancy_ptr->msfc_mode, 9);
    /* The block's other settings have no place in the model: each is reported with its line. */
    EXPECT_EQ(issues_of(rtrcfg::parse_any("hostname msfc1\nredundancy\n mode rpr-plus\n main-cpu\n  auto-sync standard\n")),
              (std::vector<std::string>{"4: redundancy setting not read: the model has no place for it",
                                        "5: in a block that is not read"}));

    /* A hybrid module's high availability: configuration synchronisation (mode 2) and
     * single-router mode (mode 5, whichever comes first). */
    struct Ha {
        // Lines placed inside the high-availability block, with their two-space indent, and the
        // mode they must give.
        const char *lines;
        int32_t mode;
    };
    // The last two cases swap the order of the same two lines. Both must give 5, so a later
    // "config-sync" may not put the mode back to 2.
    for (const Ha &c : {Ha{"  config-sync\n", 2}, Ha{"  single-router-mode\n", 5}, Ha{"  config-sync\n  single-router-mode\n", 5},
                        Ha{"  single-router-mode\n  config-sync\n", 5}}) {
        SCOPED_TRACE(c.lines);
        // The VLAN interface follows the lines under test, so the file still reads as a routing
        // module's.
        RtrT_Router_Desc *ha = make(std::string("hostname msfc2\nredundancy\n high-availability\n") + c.lines +
                                    "interface Vlan10\n ip address 10.10.0.3 255.255.255.0\n");
        ASSERT_NE(ha, nullptr);
        ASSERT_NE(ha->redundancy_ptr, nullptr);
        // High availability is a flag beside the mode: it is 1 in all four cases, while the mode
        // varies.
        EXPECT_EQ(ha->redundancy_ptr->high_availability, 1);
        EXPECT_EQ(ha->redundancy_ptr->msfc_mode, c.mode);
    }

    /* A plain router has no routing modules: the mode is reported, nothing recorded. */
    Ets_Msg_Entries_Clear();
    // The earlier builds' messages were cleared just above, so the report found below can come
    // only from this file.
    RtrT_Router_Desc *router = make("hostname asr\n"
                                    "redundancy\n"
                                    " mode sso\n"
                                    "interface GigabitEthernet0/0/0\n"
                                    " ip address 10.0.0.1 255.255.255.0\n");
    ASSERT_NE(router, nullptr);
    // No record at all, rather than one with an unset mode, tells that the device has no routing
    // modules.
    EXPECT_EQ(router->redundancy_ptr, nullptr);
    bool reported = false;
    for (const std::string &m : messages())
        reported =
            reported || m.find("line 3: redundancy mode: not read: the device has no routing modules") != std::string::npos;
    EXPECT_TRUE(reported);

    // The word "hot" is refused by the parser itself, so no device needs to be built to see the
    // report.
    const rtrcfg::DeviceConfig bad = rtrcfg::parse_any("hostname r\nredundancy\n mode hot\n");
    EXPECT_EQ(issues_of(bad), std::vector<std::string>{"3: unknown redundancy mode"});
    // The mode stays -1, so a word that is not known cannot pass for one of the numbered modes.
    EXPECT_EQ(bad.redundancy_mode, -1);
}

TEST_F(RouterExtrasTest, JunosUnitIpv4ServicesInBothForms) {
    // The same settings written as "set" lines and as nested braces; one set of checks for both
    // means the two ways of writing must build equal records. The filters named on the unit are
    // also defined in each text.
    const char *const forms[] = {
        "set system host-name j1\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
        "set interfaces ge-0/0/0 unit 0 family inet no-redirects\n"
        "set interfaces ge-0/0/0 unit 0 family inet targeted-broadcast forward-only\n"
        "set interfaces ge-0/0/0 unit 0 family inet filter input EDGE-IN\n"
        "set interfaces ge-0/0/0 unit 0 family inet filter output EDGE-OUT\n"
        "set interfaces ge-0/0/1 unit 0 family inet address 10.0.1.1/24\n"
        "set firewall family inet filter EDGE-IN term a then accept\n"
        "set firewall family inet filter EDGE-OUT term a then accept\n",
        "system { host-name j1; }\n"
        "interfaces {\n"
        "    ge-0/0/0 {\n"
        "        unit 0 {\n"
        "            family inet {\n"
        "                no-redirects;\n"
        "                targeted-broadcast forward-only;\n"
        "                filter { input EDGE-IN; output EDGE-OUT; }\n"
        "                address 10.0.0.1/24;\n"
        "            }\n"
        "        }\n"
        "    }\n"
        "    ge-0/0/1 { unit 0 { family inet { address 10.0.1.1/24; } } }\n"
        "}\n"
        "firewall { family inet { filter EDGE-IN { term a { then accept; } } filter EDGE-OUT { term a { then accept; } } } }\n",
    };
    // The trace carries the whole text, which shows in a failure which of the two forms broke.
    for (const char *text : forms) {
        SCOPED_TRACE(text);
        RtrT_Router_Desc *d = make(text);
        ASSERT_NE(d, nullptr);
        RtrT_Interface *ge0 = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/0");
        ASSERT_NE(ge0, nullptr);
        // The switches have three states: 0 for "no-redirects", 1 for the targeted broadcast, and
        // -1 on the second interface, where nothing was configured.
        EXPECT_EQ(ge0->redirects, 0);
        EXPECT_EQ(ge0->directed_broadcast, 1);
        EXPECT_STREQ(ge0->in_filter_name, "EDGE-IN");
        EXPECT_STREQ(ge0->out_filter_name, "EDGE-OUT");
        RtrT_Interface *ge1 = Rtr_Description_Interface_By_Name_Access(d, "ge-0/0/1");
        // The second interface has an address and nothing else, so settings of the first that
        // spread to its neighbour would be seen here.
        ASSERT_NE(ge1, nullptr);
        EXPECT_EQ(ge1->redirects, -1) << "nothing configured: unset";
        EXPECT_EQ(ge1->directed_broadcast, -1);
        EXPECT_EQ(ge1->in_filter_name, nullptr);
    }
}

/* VRF multicast and the address families the records have no place for are reported once by
 * their statement or block header, and their contents stay out of the global settings. */
TEST_F(RouterExtrasTest, UnheldVrfMulticastAndAddressFamiliesAreReported) {
    const char *text = "hostname pe\n"
                       "ip multicast-routing\n"
                       "ip multicast-routing vrf BLUE\n"
                       "ip pim vrf BLUE rp-address 10.9.9.9\n"
                       "ip msdp vrf BLUE peer 10.8.8.8\n"
                       "ip pim rp-address 10.1.1.1\n"
                       "router bgp 65000\n"
                       " neighbor 10.0.0.2 remote-as 65000\n"
                       " address-family ipv6 vrf BLUE\n"
                       "  neighbor 2001:db8::2 activate\n"
                       "  redistribute connected\n"
                       " exit-address-family\n"
                       " address-family ipv4 mdt\n"
                       "  neighbor 10.0.0.2 activate\n"
                       " exit-address-family\n"
                       " address-family ipv4 multicast vrf BLUE\n"
                       "  network 10.20.0.0 mask 255.255.0.0\n"
                       " exit-address-family\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    EXPECT_EQ(issues_of(cfg), (std::vector<std::string>{"3: VRF multicast not read", "4: VRF multicast not read",
                                                        "5: VRF multicast not read", "9: address family not read",
                                                        "10: in a block that is not read", "11: in a block that is not read",
                                                        "13: address family not read", "14: in a block that is not read"}));
    ASSERT_EQ(cfg.multicast.static_rps.size(), 1u) << "the VRF's RP is not the global one";
    RtrT_Router_Desc *d = make(text);
    ASSERT_NE(d, nullptr);
    // The BGP process must survive the families that were left out, and its family list is read
    // next.
    ASSERT_NE(d->bgp_ptr, nullptr);
    bool multicast_vrf = false;
    for (int32_t i = 0; i < prg_list_size(d->bgp_ptr->af_lptr); ++i) {
        const auto *af = at<RtrT_BGP_Address_Family>(d->bgp_ptr->af_lptr, i);
        // A family the records cannot hold must not leave an entry with an af of 0.
        EXPECT_NE(af->af, 0);
        // The name is tested for null before it is made a string, since a family outside a VRF may
        // have none. The pair 1 and 3 is what "ipv4 multicast" gives.
        if (af->af == 1 && af->af_type == 3 && af->vrf_name != nullptr && std::string(af->vrf_name) == "BLUE")
            multicast_vrf = true;
    }
    EXPECT_TRUE(multicast_vrf) << "IPv4 multicast of a VRF has its place";
}

/* The reports of line `line`: the parser's issues and the messages the builder posted,
 * "statement: reason" each, a report both give counted once. */
std::vector<std::string> reports_of_line(const rtrcfg::DeviceConfig &cfg, const std::vector<std::string> &messages,
                                         int32_t line) {
    std::vector<std::string> out;
    // The parser and the builder may report one statement in the same words; dropping equal
    // strings lets a caller expect a single report. Two different texts for the line stay two
    // entries.
    const auto add = [&out](std::string report) {
        if (std::find(out.begin(), out.end(), report) == out.end()) out.push_back(std::move(report));
    };
    for (const rtrcfg::Issue &i : cfg.issues)
        if (i.line == line) add(i.statement + ": " + i.reason);
    const std::string key = "line " + std::to_string(line) + ": ";
    for (const std::string &m : messages) {
        const std::size_t at = m.find(key);
        if (at == std::string::npos) continue;
        // The report runs from behind the key to the next '|', which cuts off an added note such
        // as the one on repeats. Without a '|' the length is far too large, and substr stops at
        // the end of the string. What remains has the "statement: reason" form of the parser's
        // issues.
        const std::size_t from = at + key.size();
        add(m.substr(from, m.find('|', from) - from));
    }
    return out;
}

/* A statement no reader stores is reported as not read; the reason says whether the model has a
 * place for its value (a writer fills its column, no reader stores it yet) or none at all. */
TEST_F(RouterExtrasTest, StatementsNotReadSayWhetherTheModelHasAPlace) {
    using rtrcfg::text::kNotModelled;
    using rtrcfg::text::kNotReadYet;
    // The text is a std::string because most samples join a shared beginning to the statement
    // under test.
    struct Case {
        const char *name;
        const char *file;
        std::string text;
        int32_t line;
        const char *reason;
    };
    const std::string ios = "hostname r1\ninterface FastEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n";
    const std::string ios_bgp = "hostname r1\nrouter bgp 100\n neighbor 10.0.0.2 remote-as 200\n";
    // Ends inside the neighbour's block, so the indent of the added text decides what it belongs
    // to: two spaces stay with the neighbour, as with "keychain KC", and one space returns to the
    // BGP process, as with "distributed speaker 2".
    const std::string xr_bgp = "hostname xr1\nrouter bgp 100\n neighbor 10.0.0.2\n  remote-as 200\n";
    // Ends inside the address family. " nsf interval 5" with one space therefore belongs to the
    // IS-IS process, while "  ispf level-1" belongs to the family.
    const std::string xr_isis = "hostname xr1\nrouter isis 1\n net 49.0001.0000.0000.0001.00\n address-family ipv4 unicast\n";
    const std::string junos_bgp = "set system host-name j1\nset protocols bgp group G type external\n";
    const std::string screenos = "set hostname ns1\nset interface ethernet1 zone Trust\nset interface ethernet1 ip 10.0.0.1/24\n";
    const std::string asa = ": Saved\nASA Version 9.8(4)\nhostname asa1\n";
    // Many cases come in pairs from one area, one statement with a place in the model and one
    // without, such as the IGMP membership interval and the IGMP proxy. This keeps a reader from
    // passing by giving one reason for the whole area.
    const Case cases[] = {
        {"IOS IGMP membership interval", "r1.cfg", ios + " ip igmp membership-interval 100\n", 4, kNotReadYet},
        {"IOS IGMP proxy: no place", "r1.cfg", ios + " ip igmp proxy-service\n", 4, kNotModelled},
        {"IOS OSPF multi-area interface", "r1.cfg", ios + " ip ospf multi-area 2\n", 4, kNotReadYet},
        {"IOS OSPF MTU check: no place", "r1.cfg", ios + " ip ospf mtu-ignore\n", 4, kNotModelled},
        {"IOS TE passive neighbour", "r1.cfg", ios + " mpls traffic-eng passive-interface nbr-te-id 10.0.0.9\n", 4, kNotReadYet},
        {"IOS TE LSP attribute list", "r1.cfg", "hostname r1\nmpls traffic-eng lsp attributes L1\n auto-bw\n", 2, kNotReadYet},
        {"IOS TE reoptimisation events: no place", "r1.cfg", "hostname r1\nmpls traffic-eng reoptimize events link-up\n", 2,
         kNotModelled},
        {"IOS BGP next-hop trigger delay", "r1.cfg", ios_bgp + " bgp nexthop trigger delay 10\n", 4, kNotReadYet},
        {"IOS BGP peer's outbound route filter", "r1.cfg", ios_bgp + " neighbor 10.0.0.2 capability orf prefix-list both\n", 4,
         kNotReadYet},
        {"IOS-XR BGP distributed speaker", "xr1.cfg", xr_bgp + " distributed speaker 2\n", 5, kNotReadYet},
        {"IOS-XR BGP peer's key chain", "xr1.cfg", xr_bgp + "  keychain KC\n", 5, kNotReadYet},
        {"IOS-XR BGP peer's DSCP", "xr1.cfg", xr_bgp + "  dscp af11\n", 5, kNotReadYet},
        {"IOS-XR BGP family's label allocation", "xr1.cfg", xr_bgp + " address-family ipv4 unicast\n  allocate-label all\n", 6,
         kNotReadYet},
        {"IOS-XR BGP VRF label mode", "xr1.cfg", xr_bgp + " vrf V\n  rd 1:1\n  label mode per-ce\n", 7, kNotReadYet},
        {"IOS-XR IS-IS family's SPF prefix priority", "xr1.cfg", xr_isis + "  spf prefix-priority critical tag 5\n", 5,
         kNotReadYet},
        {"IOS-XR IS-IS family's ISPF", "xr1.cfg", xr_isis + "  ispf level-1\n", 5, kNotReadYet},
        {"IOS-XR IS-IS graceful-restart interval: no place", "xr1.cfg", xr_isis + " nsf interval 5\n", 5, kNotModelled},
        {"JunOS BGP group's key chain", "j1.conf", junos_bgp + "set protocols bgp group G authentication-key-chain KC\n", 3,
         kNotReadYet},
        {"JunOS BGP neighbour's IPsec SA", "j1.conf",
         junos_bgp +
             "set protocols bgp group G neighbor 10.0.0.2 peer-as 200\nset protocols bgp group G neighbor 10.0.0.2 ipsec-sa SA\n",
         4, kNotReadYet},
        {"JunOS BGP MED of the AIGP: no place", "j1.conf", junos_bgp + "set protocols bgp group G metric-out effective-aigp\n", 3,
         kNotModelled},
        {"JunOS BGP route-target filter", "j1.conf",
         junos_bgp + "set protocols bgp group G family route-target prefix-limit maximum 10\n", 3, kNotReadYet},
        {"JunOS static route kept out of exports: no place", "j1.conf",
         "set system host-name j1\nset routing-options static route 10.9.0.0/16 next-hop 192.0.2.1 no-readvertise\n", 2,
         kNotModelled},
        {"JunOS BGP up/down logging: no place", "j1.conf", junos_bgp + "set protocols bgp group G log-updown\n", 3, kNotModelled},
        {"JunOS l2circuit bandwidth", "j1.conf",
         "set system host-name j1\nset protocols l2circuit neighbor 10.0.0.9 interface ge-0/0/1.0 bandwidth ct0 10m\n", 2,
         kNotReadYet},
        {"ScreenOS OSPF neighbour list", "ns1.cfg", screenos + "set interface ethernet1 protocol ospf neighbor-list 5\n", 4,
         kNotReadYet},
        {"ScreenOS OSPF unknown interface setting: no place", "ns1.cfg",
         screenos + "set interface ethernet1 protocol ospf ignore-mtu\n", 4, kNotModelled},
        {"ASA traffic zone", "asa1.cfg", asa + "zone Z1\n", 4, kNotReadYet},
        {"ASA interface zone member", "asa1.cfg", asa + "interface GigabitEthernet0/0\n nameif outside\n zone-member Z1\n", 6,
         kNotReadYet},
        {"IOS zone-based firewall zone: no place", "r1.cfg", "hostname r1\nzone security INSIDE\n", 2, kNotModelled},
        {"IOS AAA session MIB", "r1.cfg", "hostname r1\naaa new-model\naaa session-mib disconnect\n", 3, kNotReadYet},
        {"IOS RADIUS host's alias", "r1.cfg", "hostname r1\nradius-server host 10.0.0.5 alias 10.0.0.6\n", 2, kNotReadYet},
        {"IOS RADIUS attribute: no place", "r1.cfg", "hostname r1\nradius-server attribute 44 include-in-access-req\n", 2,
         kNotModelled},
        {"IOS port-channel load balancing by mixed fields: no place", "r1.cfg",
         "hostname r1\nport-channel load-balance src-dst-mixed-ip-port\n", 2, kNotModelled},
        {"CatOS TACACS+ login attempts: no place", "cat1.cfg", "#version 8.4(1)\nset system name cat1\nset tacacs attempts 3\n",
         3, kNotModelled},
        {"CatOS VTP domain: no place", "cat1.cfg", "#version 8.4(1)\nset system name cat1\nset vtp domain LAB\n", 3,
         kNotModelled},
        {"service-router VRRP control policy", "sr1.cfg",
         "# TiMOS\nexit all\nconfigure\n    system\n        name \"sr1\"\n    exit\n    router Base\n"
         "        interface \"system\"\n            address 10.0.0.1/32\n            vrrp 1\n                policy 5\n"
         "            exit\n        exit\n    exit\nexit all\n",
         11, kNotReadYet},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Msg_Entries_Clear();
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(c.text);
        // Built for the messages it posts; the description is not used. The file name goes along,
        // as it differs by system in the table.
        make(c.text, c.file);
        const std::vector<std::string> reports = reports_of_line(cfg, messages(), c.line);
        // None means the statement vanished silently, and two mean it was reported in different
        // words. The text for a failure looks at the first entry only when there is one.
        ASSERT_EQ(reports.size(), 1u) << (reports.empty() ? std::string("no report") : reports[0] + " ...");
        // The reason must follow a colon, after the statement, so the check does not depend on how
        // the statement itself is quoted.
        EXPECT_NE(reports[0].find(std::string(": ") + c.reason), std::string::npos) << reports[0];
    }
}

} // namespace
