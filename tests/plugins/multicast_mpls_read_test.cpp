/* The multicast and MPLS statement readers: a form the model has no place for (an unknown
 * sub-keyword of "ip pim", "ip msdp", an interface's "ip pim", "ip igmp", "ip rsvp" ...) is
 * reported by its words, with its line, and stores nothing; the words after a form read are
 * reported and the form kept; a statement's line is marked read by a store and by nothing else;
 * a secret never reaches a report. */
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "common/text/line_ledger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace rtrcfg;

namespace {

std::vector<std::string_view> words(const char *statement) {
    std::vector<std::string_view> w;
    text::split_words(statement, w);
    return w;
}

/* "hostname r1", an interface Gi0/0 (and its subinterface Gi0/0.10) with an address, and the
 * statement on line 6: at the top, or under the interface named. */
std::string ios_file(const char *statement, const char *interface = nullptr) {
    std::string text = "hostname r1\n"
                       "interface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n"
                       "interface GigabitEthernet0/0.10\n ip address 10.0.10.1 255.255.255.0\n";
    if (interface == nullptr) return text + statement + "\n";
    return text + "interface " + interface + "\n " + statement + "\n";
}

/* Nothing of the multicast or MPLS statements stored. */
bool nothing_stored(const DeviceConfig &c) {
    return !c.multicast.any() && c.multicast.interfaces.empty() && c.mpls.rsvp_interfaces.empty() && !c.mpls.rsvp_configured &&
           c.mpls.lsps.empty() && !c.mpls.ldp;
}

TEST(MulticastMplsReaders, UnknownSubKeywordsAreReportedByTheirWordsAndStoreNothing) {
    const struct Case {
        const char *statement;
        const char *interface; /* nullptr: a global statement */
    } cases[] = {
        /* global "ip pim" */
        {"ip pim autorp listener", nullptr},
        {"ip pim bfd", nullptr},
        {"ip pim log-neighbor-changes", nullptr},
        {"ip pim sg-expiry-timer 180", nullptr},
        {"ip pim event-history hello size small", nullptr},
        /* global "ip msdp", "ip multicast", "ip dvmrp", "ip mfib" */
        {"ip msdp timer 30", nullptr},
        {"ip msdp keepalive 10.9.0.1 30 75", nullptr},
        {"ip msdp sa-filter in 10.9.0.1", nullptr}, /* every SA filtered: no list to hold */
        {"ip multicast helper-map 224.0.0.1 10.0.0.255 100", nullptr},
        {"ip dvmrp prune-lifetime 100", nullptr},
        {"ip mfib", nullptr},
        {"ip sdr cache-timeout 30", nullptr},
        {"ip igmp snooping", nullptr},
        {"ip igmp ssm-map enable", nullptr},
        /* an interface's "ip pim", "ip igmp", "ip multicast", "ip mfib", "ip rsvp", "mpls" */
        {"ip pim passive", "GigabitEthernet0/0"},
        {"ip pim bfd", "GigabitEthernet0/0.10"},
        {"ip pim join-prune-interval 60", "GigabitEthernet0/0"},
        {"ip igmp limit 200", "GigabitEthernet0/0"},
        {"ip igmp helper-address 10.0.0.9", "GigabitEthernet0/0.10"},
        {"ip igmp v3-query-max-response-time 10", "GigabitEthernet0/0"},
        {"ip igmp tcn query count 2", "GigabitEthernet0/0"},
        {"ip multicast helper-map broadcast 10.0.0.255 120", "GigabitEthernet0/0"},
        {"ip mfib forwarding input", "GigabitEthernet0/0"},
        {"ip sdr listen", "GigabitEthernet0/0.10"},
        {"ip rsvp signalling hello", "GigabitEthernet0/0"},
        {"ip rsvp resource-provider none", "GigabitEthernet0/0.10"},
        {"ip rsvp signalling refresh reduction", "GigabitEthernet0/0"},
        {"mpls mtu 1514", "GigabitEthernet0/0"},
    };
    /* the group lists the statements name, so that each names a list the file defines */
    const std::string lists = "access-list 5 permit 239.5.0.0 0.0.255.255\n"
                              "access-list 20 permit 239.20.0.0 0.0.255.255\n"
                              "access-list 30 permit 239.30.0.0 0.0.255.255\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const DeviceConfig cfg = parse_any(ios_file(c.statement, c.interface) + lists);
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].line, c.interface ? 7 : 6);
        EXPECT_EQ(cfg.issues[0].statement, c.statement);
        EXPECT_EQ(cfg.issues[0].reason, text::kNotModelled);
        EXPECT_TRUE(nothing_stored(cfg));
    }
}

/* A statement the reader reads up to a word it does not take: what it read is kept, the words
 * from there on are named in the report. `kept` checks each value read. */
TEST(MulticastMplsReaders, WordsAfterAFormReadAreReportedAndTheFormKept) {
    const struct Case {
        const char *statement;
        const char *interface;
        const char *reason;
        std::function<void(const DeviceConfig &)> kept;
    } cases[] = {
        {"ip multicast multipath s-g-hash basic", nullptr, "words not read: s-g-hash basic",
         [](const DeviceConfig &c) { EXPECT_TRUE(c.multicast.multipath); }},
        {"ip pim rp-address 10.9.9.9 20 override sometimes", nullptr, "words not read: sometimes",
         [](const DeviceConfig &c) {
             ASSERT_EQ(c.multicast.static_rps.size(), 1u);
             EXPECT_EQ(c.multicast.static_rps[0].groups.acl, "20");
             EXPECT_TRUE(c.multicast.static_rps[0].override_rp);
         }},
        {"ip pim spt-threshold infinity group-list 5 later", nullptr, "words not read: later",
         [](const DeviceConfig &c) {
             ASSERT_EQ(c.multicast.spt_thresholds.size(), 1u);
             EXPECT_EQ(c.multicast.spt_thresholds[0].acl, "5");
         }},
        {"ip msdp peer 10.9.0.1 connect-source Loopback0 remote-as 65001 password", nullptr,
         "words not read: password <secret not shown>",
         [](const DeviceConfig &c) {
             ASSERT_EQ(c.multicast.msdp_peers.size(), 1u);
             EXPECT_EQ(c.multicast.msdp_peers[0].local, "Loopback0");
             EXPECT_EQ(c.multicast.msdp_peers[0].remote_as, 65001);
         }},
        {"ip pim sparse-mode proxy-register list 5", "GigabitEthernet0/0", "words not read: proxy-register list 5",
         [](const DeviceConfig &c) {
             const McInterface *m = c.multicast.find_interface("GigabitEthernet0/0");
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->pim_mode, 1);
         }},
        {"ip igmp join-group 239.1.1.1 source 10.1.1.1 always", "GigabitEthernet0/0.10", "words not read: always",
         [](const DeviceConfig &c) {
             const McInterface *m = c.multicast.find_interface("GigabitEthernet0/0.10");
             ASSERT_NE(m, nullptr);
             ASSERT_EQ(m->join_groups.size(), 1u);
             EXPECT_EQ(m->join_groups[0].sources.size(), 1u);
         }},
        {"ip multicast boundary 30 filter-autorp", "GigabitEthernet0/0", "words not read: filter-autorp",
         [](const DeviceConfig &c) {
             const McInterface *m = c.multicast.find_interface("GigabitEthernet0/0");
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->boundary.acl, "30");
         }},
        {"ip rsvp bandwidth 1000 100 sub-pool 200 extra", "GigabitEthernet0/0", "words not read: extra",
         [](const DeviceConfig &c) {
             ASSERT_EQ(c.mpls.rsvp_interfaces.size(), 1u);
             EXPECT_EQ(c.mpls.rsvp_interfaces[0].sub_pool, 200.0);
         }},
        {"ip rsvp authentication key 7 0822455D0A16", "GigabitEthernet0/0", "words not read: key <secret not shown>",
         [](const DeviceConfig &c) {
             ASSERT_EQ(c.mpls.rsvp_interfaces.size(), 1u);
             EXPECT_TRUE(c.mpls.rsvp_interfaces[0].authentication);
         }},
        {"ip rsvp signalling rate-limit burst 9 maxsize 2100 period 30", nullptr,
         "the message limit and queue size of a rate limit have no place in the model; not read",
         [](const DeviceConfig &c) {
             EXPECT_EQ(c.mpls.rsvp.rate_limit, 9);
             EXPECT_EQ(c.mpls.rsvp.rate_limit_interval, 30);
         }},
    };
    /* the group lists the statements name, so that each names a list the file defines */
    const std::string lists = "access-list 5 permit 239.5.0.0 0.0.255.255\n"
                              "access-list 20 permit 239.20.0.0 0.0.255.255\n"
                              "access-list 30 permit 239.30.0.0 0.0.255.255\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const DeviceConfig cfg = parse_any(ios_file(c.statement, c.interface) + lists);
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].reason, c.reason);
        EXPECT_EQ(cfg.issues[0].reason.find("0822455D0A16"), std::string::npos);
        EXPECT_EQ(cfg.issues[0].statement.find("0822455D0A16"), std::string::npos);
        c.kept(cfg);
    }
}

/* A TE tunnel's affinity is its bits (and mask); the IOS-XR named constraints give no bits and
 * are reported, never written as a value ("include" is no affinity). */
TEST(MulticastMplsReaders, TunnelAffinityBitsAndNamedConstraints) {
    const struct Case {
        const char *affinity;
        const char *value, *mask; /* "": none written */
        const char *groups;       /* "any|all|excluded" names, "," between names */
        bool reported;
    } cases[] = {
        {"affinity 0x4 mask 0xF", "0x4", "0xF", "||", false},
        {"affinity 12", "12", "", "||", false},
        {"affinity include RED", "", "", "RED||", false},
        {"affinity include RED GREEN", "", "", "|RED,GREEN|", false},
        {"affinity exclude BLUE GREEN", "", "", "||BLUE,GREEN", false},
        {"affinity ignore", "0x0", "0x0", "||", false},
        {"affinity include-strict RED", "", "", "||", true},
        {"affinity exclude-all", "", "", "||", true},
        {"affinity 0xZZ", "", "", "||", true},
    };
    const auto joined = [](const std::vector<std::string> &names) {
        std::string out;
        for (const std::string &n : names) out += (out.empty() ? "" : ",") + n;
        return out;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.affinity);
        const DeviceConfig cfg = parse_any(std::string("hostname xr\n"
                                                       "interface Loopback0\n ipv4 address 10.0.0.1 255.255.255.255\n!\n"
                                                       "interface tunnel-te100\n ipv4 unnumbered Loopback0\n"
                                                       " destination 10.0.0.9\n ") +
                                           c.affinity + "\n!\nend\n");
        ASSERT_EQ(cfg.mpls.lsps.size(), 1u);
        const MplsLsp &lsp = cfg.mpls.lsps[0];
        EXPECT_EQ(lsp.affinity, c.value);
        EXPECT_EQ(lsp.affinity_mask, c.mask);
        EXPECT_EQ(joined(lsp.include_any) + "|" + joined(lsp.include_all) + "|" + joined(lsp.exclude), c.groups);
        const bool reported = std::any_of(cfg.issues.begin(), cfg.issues.end(), [](const Issue &i) { return i.line == 8; });
        EXPECT_EQ(reported, c.reported);
    }
}

/* The state of line 1 after a reader read `statement` as the statement of line 1. */
LineState state_after(const std::function<void()> &read) {
    LineLedger ledger;
    const ledger::Scope scope(ledger);
    const ledger::Statement reading(1);
    read();
    return ledger.state(1);
}

/* A statement's line is read when a value of it is stored, and only then: an unknown form or a
 * value that cannot be read leaves it for the report the parser makes. */
TEST(MulticastMplsReaders, AStoreMarksTheStatementAndNothingElseDoes) {
    const struct Case {
        const char *name;
        std::function<void(DeviceConfig &)> read;
        bool read_mark;
    } cases[] = {
        {"ip pim register-source", [](DeviceConfig &c) { mc_ios_global(c.multicast, words("ip pim register-source Loopback0")); },
         true},
        {"ip igmp immediate-leave",
         [](DeviceConfig &c) { mc_ios_global(c.multicast, words("ip igmp immediate-leave group-list 45")); }, true},
        {"ip pim autorp listener", [](DeviceConfig &c) { mc_ios_global(c.multicast, words("ip pim autorp listener")); }, false},
        {"ip msdp peer", [](DeviceConfig &c) { mc_ios_global(c.multicast, words("ip msdp peer 10.9.0.1")); }, true},
        {"ip msdp ttl-threshold bad",
         [](DeviceConfig &c) { mc_ios_global(c.multicast, words("ip msdp ttl-threshold 10.9.0.1 999")); }, false},
        {"interface ip pim sparse-mode",
         [](DeviceConfig &c) { mc_ios_interface(c.multicast, "Gi0/0", words("ip pim sparse-mode")); }, true},
        {"interface ip pim passive", [](DeviceConfig &c) { mc_ios_interface(c.multicast, "Gi0/0", words("ip pim passive")); },
         false},
        {"interface ip igmp limit", [](DeviceConfig &c) { mc_ios_interface(c.multicast, "Gi0/0", words("ip igmp limit 5")); },
         false},
        {"interface ip igmp version", [](DeviceConfig &c) { mc_ios_interface(c.multicast, "Gi0/0", words("ip igmp version 3")); },
         true},
        {"JunOS pim interface mode",
         [](DeviceConfig &c) { mc_junos(c.multicast, words("protocols pim interface ge-0/0/0.0 mode sparse")); }, true},
        {"JunOS pim traceoptions",
         [](DeviceConfig &c) { mc_junos(c.multicast, words("protocols pim traceoptions file pim.log")); }, false},
        {"JunOS msdp peer key",
         [](DeviceConfig &c) { mc_junos(c.multicast, words("protocols msdp peer 10.9.0.1 authentication-key $9$abc")); }, false},
        {"interface ip rsvp signalling dscp",
         [](DeviceConfig &c) { mpls_ios_interface(c.mpls, "Gi0/0", words("ip rsvp signalling dscp 48")); }, true},
        {"interface ip rsvp signalling hello",
         [](DeviceConfig &c) { mpls_ios_interface(c.mpls, "Gi0/0", words("ip rsvp signalling hello")); }, false},
        {"ip rsvp signalling rate-limit",
         [](DeviceConfig &c) { mpls_ios_rsvp_global(c.mpls, words("ip rsvp signalling rate-limit burst 9")); }, true},
        {"ip rsvp signalling rate-limit alone",
         [](DeviceConfig &c) { mpls_ios_rsvp_global(c.mpls, words("ip rsvp signalling rate-limit")); }, false},
        {"mpls ldp router-id", [](DeviceConfig &c) { mpls_ios_global(c.mpls, words("mpls ldp router-id Loopback0 force")); },
         true},
        {"mpls label range", [](DeviceConfig &c) { mpls_ios_global(c.mpls, words("mpls label range 100 200")); }, false},
        {"JunOS rsvp link-protection",
         [](DeviceConfig &c) { mpls_junos(c.mpls, words("protocols rsvp interface ge-0/0/0.0 link-protection")); }, true},
        {"JunOS mpls statistics", [](DeviceConfig &c) { mpls_junos(c.mpls, words("protocols mpls statistics file s")); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceConfig cfg;
        EXPECT_EQ(state_after([&] { c.read(cfg); }), c.read_mark ? LineState::read : LineState::unseen);
    }
}

/* A key is never shown: a statement is named up to a secret's keyword, in both syntaxes. */
TEST(MulticastMplsReaders, ReportsStopAtASecretsKeyword) {
    const DeviceConfig ios = parse_any(ios_file("ip msdp password peer 10.9.0.1 7 0822455D0A16"));
    ASSERT_EQ(ios.issues.size(), 1u);
    EXPECT_EQ(ios.issues[0].statement, "ip msdp password");
    /* PIM hello authentication: the key follows its digest's name */
    const DeviceConfig hello = parse_any(ios_file("ip pim hello-authentication ah-md5 3 0822455D0A16", "GigabitEthernet0/0"));
    ASSERT_EQ(hello.issues.size(), 1u);
    EXPECT_EQ(hello.issues[0].statement, "ip pim hello-authentication ah-md5");
    EXPECT_EQ((hello.issues[0].statement + hello.issues[0].reason).find("0822455D0A16"), std::string::npos);
    const DeviceConfig junos =
        parse_any("set system host-name j1\n"
                  "set protocols msdp peer 10.9.0.1 authentication-key \"$9$SeCrEtKeY\"\n"
                  "set routing-instances V protocols msdp peer 10.9.0.2 authentication-key \"$9$SeCrEtKeY\"\n");
    ASSERT_EQ(junos.issues.size(), 2u);
    EXPECT_EQ(junos.issues[0].statement, "protocols msdp peer 10.9.0.1 authentication-key");
    EXPECT_EQ(junos.issues[1].statement, "routing-instances V protocols msdp peer 10.9.0.2"); /* cut at 48 characters */
    for (const Issue &i : junos.issues) EXPECT_EQ((i.statement + i.reason).find("SeCrEt"), std::string::npos);
}

} // namespace
