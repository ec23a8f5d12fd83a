/* The JunOS parser's statements one by one: a statement no row takes, or a known one with words
 * it does not take, is reported by its leading words and the first word not read (what was read
 * before it kept); group wildcards with bracket expressions, quoted or not, in both forms;
 * interface ranges and their members; the IP MTU a unit takes from its interface's media MTU; a
 * unit's own encapsulation and VLAN tags; a unit's address kept whatever flag follows it. */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace {

using rtrcfg::DeviceConfig;
using rtrcfg::Interface;

const Interface *intf(const DeviceConfig &cfg, const std::string &name) {
    for (const Interface &i : cfg.interfaces)
        if (i.name == name) return &i;
    return nullptr;
}

/* The issues of a parse as "LINE STATEMENT: REASON". */
std::vector<std::string> issues(const DeviceConfig &cfg) {
    std::vector<std::string> out;
    for (const rtrcfg::Issue &i : cfg.issues) out.push_back(std::to_string(i.line) + " " + i.statement + ": " + i.reason);
    return out;
}

constexpr const char *kNoPlace = "not read: the model has no place for it";

/* Each statement alone after the host name (line 2): the report it gives, and, for a statement
 * read in part, a check of what it read. */
TEST(JunosStatements, WordsNotReadAreReported) {
    struct Case {
        const char *statement;
        const char *report; /* the statement's words in the report, then its reason */
    };
    const Case cases[] = {
        {"interfaces ge-0/0/0 damping enable", "interfaces ge-0/0/0 damping"},
        {"interfaces ge-0/0/0 hold-time up 100 down 0", "interfaces ge-0/0/0 hold-time"},
        {"interfaces ge-0/0/0 gigether-options auto-negotiation", "interfaces ge-0/0/0 gigether-options auto-negotiation"},
        {"interfaces ge-0/0/0 aggregated-ether-options link-speed 10g",
         "interfaces ge-0/0/0 aggregated-ether-options link-speed"},
        {"interfaces ae0 aggregated-ether-options lacp system-priority 100",
         "interfaces ae0 aggregated-ether-options lacp system-priority"},
        {"interfaces ge-0/0/0 unit 0 proxy-arp", "interfaces ge-0/0/0 unit 0 proxy-arp"},
        {"interfaces ge-0/0/0 unit 0 family inet sampling input", "interfaces ge-0/0/0 unit 0 family inet sampling"},
        {"interfaces ge-0/0/0 unit 0 family mpls mtu 1500", "interfaces ge-0/0/0 unit 0 family mpls mtu"},
        {"interfaces ge-0/0/0 unit 0 family bridge interface-mode trunk",
         "interfaces ge-0/0/0 unit 0 family bridge interface-mode"},
        {"interfaces ge-0/0/0 unit 0 family evpn", "interfaces ge-0/0/0 unit 0 family evpn"},
        {"interfaces ge-0/0/0 unit 0 family ethernet-switching storm-control default",
         "interfaces ge-0/0/0 ... ethernet-switching storm-control"}, /* a long one by its last words */
        {"interfaces traceoptions file intf.log", "interfaces traceoptions"},
        {"routing-options static route 10.1.0.0/16 next-hop 10.0.0.1 resolve",
         "routing-options static ... next-hop 10.0.0.1 resolve"},
        {"routing-options static route 10.1.0.0/16 qualified-next-hop 10.0.0.1 interface ge-0/0/0.0",
         "routing-options static ... 10.0.0.1 interface"},
        {"routing-options aggregate route 10.0.0.0/8 community 65000:1", "routing-options aggregate route 10.0.0.0/8 community"},
        {"routing-options autonomous-system 65000 loops 2", "routing-options autonomous-system 65000 loops"},
        /* the options on a statement of their own: no AS number */
        {"routing-options autonomous-system loops 2", "routing-options autonomous-system loops"},
        {"routing-options autonomous-system asdot-notation", "routing-options autonomous-system asdot-notation"},
        {"routing-options router-id 10.0.0.1 extra", "routing-options router-id 10.0.0.1 extra"},
        {"routing-options fate-sharing group G use-for-post-convergence",
         "routing-options fate-sharing group G use-for-post-convergence"},
        {"protocols bgp group G neighbor 10.0.0.2 bfd-liveness-detection minimum-interval 300",
         "protocols bgp group G neighbor 10.0.0.2 bfd-liveness-detection"},
        {"protocols bgp group G peer-as 65001 private", "protocols bgp group G peer-as 65001 private"},
        {"protocols bgp local-as 65001 loops 2", "protocols bgp local-as 65001 loops"},
        {"protocols isis interface ge-0/0/0.0 passive remote-node-id 10.0.0.2",
         "protocols isis interface ge-0/0/0.0 passive remote-node-id"},
        {"system host-name a b", "system host-name a b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const DeviceConfig cfg = rtrcfg::parse_junos("set system host-name j1\nset " + std::string(c.statement) + "\n");
        EXPECT_EQ(issues(cfg), std::vector<std::string>{"2 " + std::string(c.report) + ": " + kNoPlace});
    }
    /* an option on a line of its own leaves the AS number another line gives, before or after it */
    for (const char *text : {"set routing-options autonomous-system 65000\nset routing-options autonomous-system loops 2\n",
                             "set routing-options autonomous-system loops 2\nset routing-options autonomous-system 65000\n"}) {
        SCOPED_TRACE(text);
        const DeviceConfig cfg = rtrcfg::parse_junos(std::string("set system host-name j1\n") + text);
        EXPECT_EQ(cfg.as_number, "65000");
        EXPECT_EQ(cfg.as_value, 65000);
    }
}

/* Statements whose value has no place, reported with their own reason; what came before it read. */
TEST(JunosStatements, ValuesWithoutAPlaceAreReportedWithTheirReason) {
    const DeviceConfig cfg = rtrcfg::parse_junos("set system host-name j1\n"                                      // 1
                                                 "set interfaces ge-0/0/0 unit 5 vlan-tags outer 100 inner 200\n" // 2
                                                 "set interfaces ge-0/0/0 unit 6 family inet6 address ::1/128\n"  // 3
                                                 "set protocols bgp group G neighbor 2001:db8::2\n"               // 4
                                                 "set routing-instances R routing-options router-id 10.9.9.9\n"   // 5
                                                 "set interfaces <ge-*> mtu 9000\n"                               // 6
                                                 "set interfaces ge-0/0/0 unit 7 bandwidth 10c\n");               // 7
    EXPECT_EQ(issues(cfg),
              (std::vector<std::string>{
                  "2 interfaces ge-0/0/0 unit 5 vlan-tags outer 100 inner: inner VLAN tag not read: the model "
                  "keeps one tag per unit",
                  "3 interfaces ge-0/0/0 unit 6 family inet6 address: IPv6 not read: the model has no place for it",
                  "4 protocols bgp group G neighbor 2001:db8::2: IPv6 neighbor not read: the model has no place for it",
                  "5 routing-options router-id: router ID of a routing instance not read: the model keeps the main "
                  "instance's only",
                  "6 interfaces <ge-*>: interface wildcard outside a group not read",
                  "7 interfaces ge-0/0/0 unit 7 bandwidth: bandwidth in cells not read: it is no whole number of kbit/s, "
                  "which the model holds",
              }));
    ASSERT_NE(intf(cfg, "ge-0/0/0.5"), nullptr);
    EXPECT_EQ(intf(cfg, "ge-0/0/0.5")->vlan_id, 100) << "the outer tag is read";
    EXPECT_EQ(cfg.router_id, std::nullopt);
}

/* A group's wildcard holds bracket expressions ("<[xe][et]-*>", "<ge-0/0/[0-3]>") quoted or not,
 * in both forms: its statements apply to the names it matches, and to no other. */
TEST(JunosStatements, GroupWildcardsWithBracketExpressions) {
    const char *const texts[] = {
        "set system host-name j1\n"
        "set groups G interfaces \"<[xe][et]-*>\" mtu 9300\n"
        "set groups G interfaces <ge-0/0/[0-1]> mtu 1600\n"
        "set interfaces apply-groups G\n"
        "set interfaces xe-0/0/0 unit 0 family inet address 10.0.0.1/30\n"
        "set interfaces et-0/0/1 unit 0 family inet address 10.0.1.1/30\n"
        "set interfaces ge-0/0/1 unit 0 family inet address 10.0.2.1/30\n"
        "set interfaces ge-0/0/2 unit 0 family inet address 10.0.3.1/30\n"
        "set interfaces fe-0/0/3 unit 0 family inet address 10.0.4.1/30\n",
        "system { host-name j1; }\n"
        "groups {\n"
        "    G {\n"
        "        interfaces {\n"
        "            <[xe][et]-*> { mtu 9300; }\n"
        "            \"<ge-0/0/[0-1]>\" { mtu 1600; }\n"
        "        }\n"
        "    }\n"
        "}\n"
        "interfaces {\n"
        "    apply-groups G;\n"
        "    xe-0/0/0 { unit 0 { family inet { address 10.0.0.1/30; } } }\n"
        "    et-0/0/1 { unit 0 { family inet { address 10.0.1.1/30; } } }\n"
        "    ge-0/0/1 { unit 0 { family inet { address 10.0.2.1/30; } } }\n"
        "    ge-0/0/2 { unit 0 { family inet { address 10.0.3.1/30; } } }\n"
        "    fe-0/0/3 { unit 0 { family inet { address 10.0.4.1/30; } } }\n"
        "}\n",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const DeviceConfig cfg = rtrcfg::parse_junos(text);
        EXPECT_TRUE(cfg.issues.empty()) << issues(cfg).front();
        const struct {
            const char *name;
            int32_t mtu;
        } want[] = {{"xe-0/0/0", 9300}, {"et-0/0/1", 9300}, {"ge-0/0/1", 1600}, {"ge-0/0/2", -1}, {"fe-0/0/3", -1}};
        for (const auto &w : want) {
            SCOPED_TRACE(w.name);
            ASSERT_NE(intf(cfg, w.name), nullptr);
            EXPECT_EQ(intf(cfg, w.name)->mtu, w.mtu);
        }
    }
}

/* An interface range's statements apply to each of its members ("member" with a number pattern,
 * "member-range" over the last number), before the members' own statements, which win; members
 * that cannot be read are reported. */
TEST(JunosStatements, InterfaceRanges) {
    const DeviceConfig cfg = rtrcfg::parse_junos("set system host-name j1\n"                                            // 1
                                                 "set interfaces interface-range R description \"range\"\n"             // 2
                                                 "set interfaces interface-range R mtu 9000\n"                          // 3
                                                 "set interfaces interface-range R member \"ge-0/0/[0,2]\"\n"           // 4
                                                 "set interfaces interface-range R member-range xe-1/0/4 to xe-1/0/5\n" // 5
                                                 "set interfaces interface-range R member-range ge-0/0/0 to ge-1/0/0\n" // 6
                                                 "set interfaces interface-range R member ge-0/0/[9-x]\n"               // 7
                                                 "set interfaces ge-0/0/2 description own\n"                            // 8
                                                 "set interfaces interface-range E mtu 1500\n");                        // 9
    for (const char *name : {"ge-0/0/0", "ge-0/0/2", "xe-1/0/4", "xe-1/0/5"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(intf(cfg, name), nullptr);
        EXPECT_EQ(intf(cfg, name)->mtu, 9000);
    }
    EXPECT_EQ(intf(cfg, "ge-0/0/1"), nullptr);
    EXPECT_EQ(intf(cfg, "ge-0/0/0")->description, "range");
    EXPECT_EQ(intf(cfg, "ge-0/0/2")->description, "own") << "the interface's own statement wins";
    EXPECT_EQ(issues(cfg),
              (std::vector<std::string>{
                  "6 interfaces interface-range R member-range: interface range across slots not read: the member names must "
                  "differ in their last number only",
                  "7 interfaces interface-range R member: unreadable interface range member",
                  "9 interfaces interface-range E: interface range with no member not read",
              }));
}

/* A unit's IP MTU: its own "family inet mtu", else its interface's media MTU less the encapsulation's
 * overhead; none where the interface gives no media MTU or the encapsulation's overhead is not
 * known. A unit's own encapsulation is its own but on a VLAN-tagged unit (a dot1Q unit). */
TEST(JunosStatements, UnitIpMtusAndEncapsulations) {
    const DeviceConfig cfg = rtrcfg::parse_junos("set system host-name j1\n"                                        // 1
                                                 "set interfaces ge-0/0/0 mtu 1514\n"                               // 2
                                                 "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/30\n" // 3
                                                 "set interfaces ge-0/0/1 mtu 9192\n"                               // 4
                                                 "set interfaces ge-0/0/1 stacked-vlan-tagging\n"                   // 5
                                                 "set interfaces ge-0/0/1 unit 7 vlan-id 7\n"                       // 6
                                                 "set interfaces ge-0/0/1 unit 7 family inet address 10.0.1.1/30\n" // 7
                                                 "set interfaces ge-0/0/1 unit 8 vlan-id 8\n"                       // 8
                                                 "set interfaces ge-0/0/1 unit 8 encapsulation vlan-ccc\n"          // 9
                                                 "set interfaces so-1/0/0 mtu 4474\n"                               // 10
                                                 "set interfaces so-1/0/0 unit 0 family inet address 10.0.2.1/30\n" // 11
                                                 "set interfaces at-1/0/0 mtu 4482\n"                               // 12
                                                 "set interfaces at-1/0/0 encapsulation atm-pvc\n"                  // 13
                                                 "set interfaces at-1/0/0 unit 0 encapsulation atm-snap\n"          // 14
                                                 "set interfaces at-1/0/0 unit 0 vci 0.100\n"                       // 15
                                                 "set interfaces at-1/0/0 unit 0 family inet address 10.0.3.1/30\n" // 16
                                                 "set interfaces ge-0/0/2 unit 0 family inet address 10.0.4.1/30\n" // 17
                                                 "set interfaces ge-0/0/3 mtu 9000\n"                               // 18
                                                 "set interfaces ge-0/0/3 unit 0 family inet mtu 8000\n"            // 19
                                                 "set interfaces ge-0/0/3 unit 0 family inet address 10.0.5.1/30\n" // 20
                                                 "set interfaces ge-0/0/4 mtu 9000\n"                               // 21
                                                 "set interfaces ge-0/0/4 unit 0 family iso\n");                    // 22
    const struct {
        const char *unit;
        int32_t ip_mtu;
    } want[] = {
        {"ge-0/0/0.0", 1500}, /* 1514 - 14 */
        {"ge-0/0/1.7", 9170}, /* stacked: two tags, 9192 - 22 */
        {"so-1/0/0.0", 4470}, /* PPP, the default of SONET: 4474 - 4 */
        {"at-1/0/0.0", 4470}, /* an ATM PVC: 4482 - 12 */
        {"ge-0/0/2.0", -1},   /* no media MTU */
        {"ge-0/0/3.0", 8000}, /* its own */
        {"ge-0/0/4.0", -1},   /* no IPv4 */
    };
    for (const auto &w : want) {
        SCOPED_TRACE(w.unit);
        ASSERT_NE(intf(cfg, w.unit), nullptr);
        EXPECT_EQ(intf(cfg, w.unit)->ip_mtu, w.ip_mtu);
    }
    EXPECT_EQ(intf(cfg, "at-1/0/0.0")->encapsulation, "atm-snap");
    EXPECT_EQ(intf(cfg, "ge-0/0/1.8")->encapsulation, "dot1Q");
    EXPECT_EQ(issues(cfg), (std::vector<std::string>{
                               "9 interfaces ge-0/0/1 unit 8 encapsulation: not read: a unit with a VLAN tag is kept as dot1Q"}));
}

} // namespace

namespace {

/* The ledger's state of each line of a parse: 'r' read, 'p' reported, 'n' carries nothing, '-'
 * none of these, ' ' a blank line. */
std::string line_states(const std::string &text) {
    const DeviceConfig cfg = rtrcfg::parse_junos(text);
    std::string out;
    int32_t number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        ++number;
        if (text.find_first_not_of(" \t", pos) >= end) out.push_back(' ');
        else switch (cfg.ledger.state(number)) {
            case rtrcfg::LineState::read:
                out.push_back('r');
                break;
            case rtrcfg::LineState::reported:
                out.push_back('p');
                break;
            case rtrcfg::LineState::nothing:
                out.push_back('n');
                break;
            default:
                out.push_back('-');
            }
        pos = end + 1;
    }
    return out;
}

} // namespace

/* Lines of the set form that are no "set" statement: a deletion is reported (the statements it
 * names are read as written), "protect" carries nothing, and any other line is reported; a
 * group's statement that matches no place where the group applies applies nowhere (it carries
 * nothing); wildcards match names six levels deep. */
TEST(JunosStatements, SetFormLinesAndGroupStatements) {
    EXPECT_EQ(line_states("set system host-name j1\n"
                          "set interfaces lo0 unit 0 family inet address 10.0.0.1/32\n"
                          "set interfaces ge-0/0/0 unit 0 family inet address 10.0.1.1/30\n"
                          "set interfaces ge-0/0/1 unit 0 family inet address 10.0.2.1/30\n"
                          "set routing-options router-id 10.0.0.1\n"
                          "set routing-options autonomous-system 65000\n"
                          "set routing-options static route 0.0.0.0/0 next-hop 10.0.1.2\n"
                          "set routing-options static route 10.9.0.0/16 discard\n"
                          "protect system\n"
                          "delete protocols mpls interface fti0.10\n"
                          "error\n"
                          "set\n"),
              "rrrrrrrrnppp");
    /* "<*>" of an area and of an interface under it; a unit pattern no unit of the level matches */
    const std::string groups = "set system host-name j1\n"                                                  // 1
                               "set groups G protocols ospf area <*> interface <*> ldp-synchronization\n"   // 2
                               "set groups G interfaces <*> unit <1*> family inet address 10.1.0.1/31\n"    // 3
                               "set groups G interfaces <xe-*> unit <2*> description from-group\n"          // 4
                               "set apply-groups G\n"                                                       // 5
                               "set protocols ospf area 0.0.0.0 interface xe-0/0/0.20 interface-type p2p\n" // 6
                               "set interfaces xe-0/0/0 unit 20 family inet address 10.2.0.1/31\n";         // 7
    EXPECT_EQ(line_states(groups), "rrnrrrr");
    const DeviceConfig cfg = rtrcfg::parse_junos(groups);
    ASSERT_NE(intf(cfg, "xe-0/0/0.20"), nullptr);
    EXPECT_EQ(intf(cfg, "xe-0/0/0.20")->description, "from-group");
    ASSERT_EQ(cfg.processes.size(), 1u);
    ASSERT_EQ(cfg.processes[0].interfaces.size(), 1u);
    bool sync = false;
    for (const rtrcfg::IntfProtocol &e : cfg.processes[0].interfaces[0].protocol)
        sync = sync ||
               (e.kind == rtrcfg::IntfProtoKind::ospf && e.form<rtrcfg::OspfValue>().value == rtrcfg::IntfProtoValue::ldp_sync);
    EXPECT_TRUE(sync) << "the group's statement six levels deep";
}

/* A BGP peer's empty quoted description is one JunOS takes: the peer has none, the one an
 * earlier line gave gone. */
TEST(JunosStatements, EmptyPeerDescription) {
    for (const std::string &text : {std::string("set system host-name j1\n"
                                                "set protocols bgp group G neighbor 10.0.0.1 description old\n"
                                                "set protocols bgp group G neighbor 10.0.0.1 description \"\"\n"
                                                "set protocols bgp group G description \"\"\n"),
                                    std::string("system { host-name j1; }\n"
                                                "protocols { bgp { group G { description \"\";\n"
                                                "    neighbor 10.0.0.1 { description \"\"; } } } }\n")}) {
        SCOPED_TRACE(text);
        const DeviceConfig cfg = rtrcfg::parse_junos(text);
        EXPECT_TRUE(cfg.issues.empty()) << issues(cfg).front();
        ASSERT_EQ(cfg.processes.size(), 1u);
        bool peer = false;
        for (const rtrcfg::Neighbor &n : cfg.processes[0].neighbors) {
            EXPECT_EQ(n.description, "") << n.peer;
            peer = peer || n.peer == "10.0.0.1";
        }
        EXPECT_TRUE(peer);
    }
    /* a description with no value at all is refused */
    EXPECT_EQ(issues(rtrcfg::parse_junos("set system host-name j1\nset protocols bgp group G neighbor 10.0.0.1 description\n")),
              std::vector<std::string>{"2 protocols bgp group G neighbor 10.0.0.1: missing value"});
}

/* "apply-groups ${node}": each member of a chassis cluster applies its own node's group, and the
 * file does not say which member it is: the application and the nodes' groups are reported as
 * not read (never as naming a group the file lacks), in both forms; the other groups apply. */
TEST(JunosStatements, ClusterNodeGroups) {
    const std::string reason = "not read: the group applies to one node of a cluster (node0 or node1), and the file does "
                               "not say which";
    const std::string set_form = "set system host-name j1\n"                                         // 1
                                 "set groups node0 system host-name j1-node0\n"                      // 2
                                 "set groups node1 system host-name j1-node1\n"                      // 3
                                 "set groups common interfaces ge-0/0/0 description shared\n"        // 4
                                 "set apply-groups [ common \"${node}\" ]\n"                         // 5
                                 "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"; // 6
    const std::string braces = "system { host-name j1; }\n"                                          // 1
                               "groups {\n"                                                          // 2
                               "    node0 { system { host-name j1-node0; } }\n"                      // 3
                               "    node1 { system { host-name j1-node1; } }\n"                      // 4
                               "    common { interfaces { ge-0/0/0 { description shared; } } }\n"    // 5
                               "}\n"                                                                 // 6
                               "apply-groups [ common \"${node}\" ];\n"                              // 7
                               "interfaces { ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/24; } } } }\n";
    /* A file that names its device only in the nodes' groups is known by the first one's name
     * (it was once skipped as no configuration); a name of the file's own, later, still wins. */
    const std::string nodes_only = "set groups node0 system host-name j1-node0\n"               // 1
                                   "set groups node1 system host-name j1-node1\n"               // 2
                                   "set groups common interfaces ge-0/0/0 description shared\n" // 3
                                   "set apply-groups [ common \"${node}\" ]\n"                  // 4
                                   "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n";
    const std::string name_after = nodes_only + "set system host-name j1\n";
    const struct {
        const std::string &text;
        std::vector<std::string> issues;
        const char *hostname;
    } cases[] = {
        {set_form, {"5 apply-groups ${node}: " + reason, "2 groups node0: " + reason, "3 groups node1: " + reason}, "j1"},
        {braces, {"7 apply-groups ${node}: " + reason, "3 groups node0: " + reason, "4 groups node1: " + reason}, "j1"},
        {nodes_only, {"4 apply-groups ${node}: " + reason, "2 groups node1: " + reason}, "j1-node0"},
        {name_after, {"4 apply-groups ${node}: " + reason, "2 groups node1: " + reason, "1 groups node0: " + reason}, "j1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const DeviceConfig cfg = rtrcfg::parse_junos(c.text);
        EXPECT_EQ(issues(cfg), c.issues);
        EXPECT_EQ(cfg.hostname, c.hostname);
        ASSERT_NE(intf(cfg, "ge-0/0/0"), nullptr);
        EXPECT_EQ(intf(cfg, "ge-0/0/0")->description, "shared");
        EXPECT_EQ(line_states(c.text).find('-'), std::string::npos) << line_states(c.text);
    }
}

/* An interface's or unit's statement, alone, and the value it leaves on the interface. */
TEST(JunosStatements, InterfaceValues) {
    struct Case {
        const char *statement, *intf;
        std::string (*value)(const Interface &);
        const char *expected;
    };
    const auto speed = [](const Interface &i) { return std::to_string(static_cast<long long>(i.speed_bps)); };
    const Case cases[] = {
        {"interfaces ge-0/0/0 speed 100m", "ge-0/0/0", speed, "100000000"},
        {"interfaces ge-0/0/0 ether-options speed 1g", "ge-0/0/0", speed, "1000000000"},
        {"interfaces ge-0/0/0 enable", "ge-0/0/0", [](const Interface &i) { return std::string(i.shutdown ? "down" : "up"); },
         "up"},
        {"interfaces ge-0/0/0 flexible-vlan-tagging", "ge-0/0/0", [](const Interface &i) { return std::to_string(i.vlan_tags); },
         "1"},
        {"interfaces ge-0/0/0 gigether-options 802.3ad ae1", "ge-0/0/0", [](const Interface &i) { return i.aggregate; }, "ae1"},
        {"interfaces ge-0/0/0 gigether-options redundant-parent reth0", "ge-0/0/0",
         [](const Interface &i) { return i.aggregate; }, "reth0"},
        {"interfaces ae0 aggregated-ether-options lacp passive", "ae0", [](const Interface &i) { return i.channel_mode; },
         "passive"},
        {"interfaces ae0 aggregated-ether-options minimum-links 2", "ae0",
         [](const Interface &i) { return std::to_string(i.minimum_links); }, "2"},
        {"interfaces ge-0/0/0 unit 0 bandwidth 10m", "ge-0/0/0.0",
         [](const Interface &i) { return std::to_string(static_cast<long long>(i.bandwidth_bps)); }, "10000000"},
        /* cells per second, 384 bits each */
        {"interfaces ge-0/0/0 unit 0 bandwidth 125c", "ge-0/0/0.0",
         [](const Interface &i) { return std::to_string(static_cast<long long>(i.bandwidth_bps)); }, "48000"},
        {"interfaces ge-0/0/0 unit 0 family inet unnumbered-address lo0.0", "ge-0/0/0.0",
         [](const Interface &i) { return i.unnumbered; }, "lo0.0"},
        {"interfaces ge-0/0/0 unit 0 family inet dhcp", "ge-0/0/0.0",
         [](const Interface &i) { return std::string(i.dhcp_address ? "dhcp" : ""); }, "dhcp"},
        {"interfaces ge-0/0/0 unit 0 point-to-point", "ge-0/0/0.0", [](const Interface &i) { return std::to_string(i.scope); },
         "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        for (const std::string &text : {"set system host-name j1\nset " + std::string(c.statement) + "\n",
                                        "system { host-name j1; }\n" + std::string(c.statement) + ";\n"}) {
            const DeviceConfig cfg = rtrcfg::parse_junos(text);
            EXPECT_TRUE(cfg.issues.empty()) << issues(cfg).front();
            const Interface *i = intf(cfg, c.intf);
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(c.value(*i), c.expected);
        }
    }
    /* LACP is configured with the rate of its packets; a rate that is neither fast nor slow is
     * reported */
    const DeviceConfig lacp =
        rtrcfg::parse_junos("set system host-name j1\nset interfaces ae0 aggregated-ether-options lacp periodic fast\n");
    ASSERT_NE(intf(lacp, "ae0"), nullptr);
    EXPECT_EQ(intf(lacp, "ae0")->channel_mode, "lacp");
    EXPECT_EQ(intf(lacp, "ae0")->lacp_fast, 1);
    EXPECT_TRUE(lacp.issues.empty());
    EXPECT_EQ(
        issues(rtrcfg::parse_junos("set system host-name j1\nset interfaces ae0 aggregated-ether-options lacp periodic often\n")),
        std::vector<std::string>{"2 interfaces ae0 aggregated-ether-options lacp: bad LACP period"});
    /* the aggregate's LACP administrative key, in both forms; a key out of range is reported */
    for (const std::string text : {"set system host-name j1\nset interfaces ae0 aggregated-ether-options lacp admin-key 300\n",
                                   "system { host-name j1; }\ninterfaces { ae0 { aggregated-ether-options { lacp { "
                                   "active; admin-key 300; } } } }\n"}) {
        SCOPED_TRACE(text);
        const DeviceConfig key = rtrcfg::parse_junos(text);
        ASSERT_NE(intf(key, "ae0"), nullptr);
        EXPECT_EQ(intf(key, "ae0")->lacp_admin_key, 300);
        EXPECT_FALSE(intf(key, "ae0")->channel_mode.empty());
        EXPECT_TRUE(key.issues.empty()) << issues(key).front();
    }
    EXPECT_EQ(issues(rtrcfg::parse_junos(
                  "set system host-name j1\nset interfaces ae0 aggregated-ether-options lacp admin-key 70000\n")),
              std::vector<std::string>{"2 interfaces ae0 aggregated-ether-options lacp: bad LACP admin key"});
    /* "speed auto" names no rate: reported, as a speed that cannot be read */
    EXPECT_EQ(issues(rtrcfg::parse_junos("set system host-name j1\nset interfaces ge-0/0/0 speed auto\n")),
              std::vector<std::string>{"2 interfaces ge-0/0/0 speed auto: " + std::string(kNoPlace)});
    EXPECT_EQ(issues(rtrcfg::parse_junos("set system host-name j1\nset interfaces ge-0/0/0 speed fast\n")),
              std::vector<std::string>{"2 interfaces ge-0/0/0 speed: bad speed"});
}

/* A unit's address with a flag after it, in the set form (a line of its own) and in braces: the
 * address is kept, primary or secondary as written, and only the flag's words are reported. A
 * bare address is a host address. */
TEST(JunosStatements, UnitAddressesWhateverFlagFollows) {
    struct Case {
        const char *statements; /* after "set interfaces " */
        const char *unit, *primary;
        std::vector<std::string> secondaries;
        const char *report; /* the words reported, from the unit's address on; nullptr: none */
    };
    const Case cases[] = {
        {"ge-0/0/0 unit 0 family inet address 10.246.0.1/24 preferred", "ge-0/0/0.0", "10.246.0.1/24", {}, "preferred"},
        {"lo0 unit 0 family inet address 10.246.255.1/32 preferred", "lo0.0", "10.246.255.1/32", {}, "preferred"},
        {"so-0/1/0 unit 0 family inet address 10.246.3.1/30 destination 10.246.3.2",
         "so-0/1/0.0",
         "10.246.3.1/30",
         {},
         "destination"},
        {"ge-0/0/3 unit 0 family inet address 10.246.4.1/24 arp 10.246.4.9 mac 00:11:22:33:44:55",
         "ge-0/0/3.0",
         "10.246.4.1/24",
         {},
         "arp"},
        {"ge-0/0/4 unit 0 family inet address 10.246.5.1/24 broadcast 10.246.5.255",
         "ge-0/0/4.0",
         "10.246.5.1/24",
         {},
         "broadcast"},
        {"irb unit 30 family inet address 10.0.3.111/24 virtual-gateway-address 10.0.3.1",
         "irb.30",
         "10.0.3.111/24",
         {},
         "virtual-gateway-address"},
        {"ge-0/0/5 unit 0 family inet address 88.1.2.3", "ge-0/0/5.0", "88.1.2.3/32", {}, nullptr},
        /* a second address with a flag is a secondary, unless the flag makes it the primary */
        {"ge-0/0/2 unit 0 family inet address 10.246.2.1/24\n"
         "set interfaces ge-0/0/2 unit 0 family inet address 10.246.22.1/24 preferred",
         "ge-0/0/2.0",
         "10.246.2.1/24",
         {"10.246.22.1/24"},
         "preferred"},
        {"ge-0/0/2 unit 0 family inet address 10.246.2.1/24\n"
         "set interfaces ge-0/0/2 unit 0 family inet address 10.246.22.1/24 primary",
         "ge-0/0/2.0",
         "10.246.22.1/24",
         {"10.246.2.1/24"},
         nullptr},
    };
    const auto prefix = [](const rtrcfg::Address &a) {
        int len = 0;
        for (uint32_t m = a.mask; m != 0; m <<= 1) ++len;
        return std::to_string(a.value >> 24) + "." + std::to_string((a.value >> 16) & 255) + "." +
               std::to_string((a.value >> 8) & 255) + "." + std::to_string(a.value & 255) + "/" + std::to_string(len);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statements);
        const DeviceConfig cfg =
            rtrcfg::parse_junos("set system host-name j1\nset interfaces " + std::string(c.statements) + "\n");
        const Interface *u = intf(cfg, c.unit);
        ASSERT_NE(u, nullptr);
        ASSERT_TRUE(u->has_address);
        EXPECT_EQ(prefix(u->primary), c.primary);
        std::vector<std::string> secondaries;
        for (const rtrcfg::Address &a : u->secondary) secondaries.push_back(prefix(a));
        EXPECT_EQ(secondaries, c.secondaries);
        if (c.report == nullptr) {
            EXPECT_TRUE(cfg.issues.empty()) << issues(cfg).front();
            continue;
        }
        ASSERT_EQ(cfg.issues.size(), 1u);
        const std::string statement = cfg.issues[0].statement;
        EXPECT_EQ(statement.substr(statement.rfind(' ') + 1), c.report) << statement;
        EXPECT_EQ(cfg.issues[0].reason, "flag not read: the model has no place for it (the address is read)");
    }
    /* the braces form: "address X { preferred; }" */
    const DeviceConfig braces = rtrcfg::parse_junos("system { host-name j1; }\n"
                                                    "interfaces {\n"
                                                    "    lo0 {\n"
                                                    "        unit 0 {\n"
                                                    "            family inet {\n"
                                                    "                address 10.246.255.1/32 {\n"
                                                    "                    preferred;\n"
                                                    "                }\n"
                                                    "            }\n"
                                                    "        }\n"
                                                    "    }\n"
                                                    "}\n");
    ASSERT_NE(intf(braces, "lo0.0"), nullptr);
    EXPECT_EQ(prefix(intf(braces, "lo0.0")->primary), "10.246.255.1/32");
    EXPECT_EQ(braces.issues.size(), 1u);
}
