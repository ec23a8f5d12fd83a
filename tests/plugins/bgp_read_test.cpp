/* The typed readers of BGP statements: the IOS "redistribute" statement (the source, its process
 * tag or number, the options in the order written, where a statement stops being readable), the
 * IOS and JunOS peer statements, and the process statements a parsed file keeps. */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/bgp_ir.h"
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "common/text/reader_verdict.h"

namespace {

using rtrcfg::RedistOptionKind;
using rtrcfg::RedistSource;

const char *source_name(RedistSource s) {
    switch (s) {
    case RedistSource::none:
        return "none";
    case RedistSource::connected:
        return "connected";
    case RedistSource::rip:
        return "rip";
    case RedistSource::static_routes:
        return "static";
    case RedistSource::bgp:
        return "bgp";
    case RedistSource::eigrp:
        return "eigrp";
    case RedistSource::igrp:
        return "igrp";
    case RedistSource::ospf:
        return "ospf";
    case RedistSource::isis:
        return "isis";
    case RedistSource::other:
        return "other";
    }
    return "?";
}

/* "SOURCE[ tag=T][ #N]: option option ...[ ! reason]", options as "metric=N", "type=N",
 * "subnets", "map=R", "match=I/E/N", "level=L". */
std::string render(const rtrcfg::Redistribute &r) {
    std::string out = source_name(r.source);
    if (!r.process_tag.empty()) out += " tag=" + r.process_tag;
    if (r.process_number != 0) out += " #" + std::to_string(r.process_number);
    out += ":";
    for (const rtrcfg::RedistOption &o : r.options) {
        switch (o.kind) {
        case RedistOptionKind::metric:
            out += " metric=" + std::to_string(o.value);
            break;
        case RedistOptionKind::metric_type:
            out += " type=" + std::to_string(o.value);
            break;
        case RedistOptionKind::subnets:
            out += " subnets";
            break;
        case RedistOptionKind::route_map:
            out += " map=" + o.name;
            break;
        case RedistOptionKind::match:
            out += " match=" + std::to_string(o.match_internal) + "/" + std::to_string(o.match_external) + "/" +
                   std::to_string(o.match_nssa_external);
            break;
        case RedistOptionKind::level:
            out += " level=" + std::to_string(o.value);
            break;
        case RedistOptionKind::into_level:
            out += " into=" + std::to_string(o.value);
            break;
        case RedistOptionKind::inter_level_filter:
            out += " filter=" + o.name;
            break;
        }
    }
    if (r.issue != nullptr) out += std::string(" ! ") + r.issue;
    return out;
}

TEST(BgpRead, RedistributeStatementsReadInOrder) {
    struct Case {
        const char *words, *expected;
    };
    const Case cases[] = {
        /* each source, with its process tag or number */
        {"connected", "connected:"},
        {"static subnets", "static: subnets"},
        {"rip route-map RIP-IN", "rip: map=RIP-IN"},
        {"bgp 65001 metric 5", "bgp #65001: metric=5"}, // the AS is kept for "AS Number"
        {"eigrp 10 metric 100", "eigrp #10: metric=100"},
        {"eigrp metric 7", "eigrp: metric=7"},
        {"igrp 7", "igrp #7:"},
        {"ospf 1", "ospf tag=1 #1:"},
        {"ospf CORE subnets", "ospf tag=CORE: subnets"},
        {"isis level-2 metric 20", "isis: level=1 metric=20"},
        {"isis CORE level-1-2", "isis tag=CORE: level=2"},
        {"isis CORE level-1", "isis tag=CORE: level=0"},
        {"lisp 3 metric 1", "other:"},
        {"CONNECTED METRIC 3 SUBNETS", "connected: metric=3 subnets"},
        /* options in the order written; words no record holds are passed over */
        {"ospf 1 metric 10 metric-type 1 subnets route-map RM", "ospf tag=1 #1: metric=10 type=1 subnets map=RM"},
        {"connected tag 5 metric 2", "connected: metric=2"},
        {"isis CORE metric-type external metric 4", "isis tag=CORE: metric=4"},
        {"eigrp 1 metric 10000 100 255 1 1500", "eigrp #1: metric=10000"},
        /* OSPF route kinds: named kinds all (2) or one external type (3, 4), the others not */
        {"ospf 1 match internal external 2", "ospf tag=1 #1: match=2/4/0"},
        {"ospf 2 match nssa-external 1 subnets", "ospf tag=2 #2: match=0/0/3 subnets"},
        {"ospf 2 match external", "ospf tag=2 #2: match=0/2/0"},
        {"rip match internal", "rip:"},
        /* levels of an IS-IS target read from any source */
        {"static level-2", "static: level=1"},
        /* malformed: what was read before the problem stays */
        {"", "none: ! missing source"},
        {"static metric", "static: ! bad metric"},
        {"connected subnets metric -1", "connected: subnets ! bad metric"},
        {"connected metric-type 3", "connected: ! bad metric type"},
        {"connected subnets route-map", "connected: subnets ! missing route map"},
        {"ospf 1 subnets match foo", "ospf tag=1 #1: subnets match=0/0/0 ! bad route match"},
    };
    for (const Case &c : cases) {
        std::vector<std::string_view> w;
        rtrcfg::text::split_words(c.words, w);
        EXPECT_EQ(render(rtrcfg::read_redistribute(w)), c.expected) << c.words;
    }
}

using rtrcfg::BgpPeerKind;
using rtrcfg::BgpPeerStatement;

const char *peer_kind_name(BgpPeerKind k) {
    static const char *const kNames[] = {"password",
                                         "password-disable",
                                         "timers",
                                         "hold-time",
                                         "keepalive",
                                         "ebgp-multihop",
                                         "shutdown",
                                         "local-as",
                                         "adv-interval",
                                         "inherit-session",
                                         "cluster-id",
                                         "send-community",
                                         "rr-client",
                                         "next-hop-self",
                                         "activate",
                                         "policy",
                                         "prefix-list",
                                         "distribute-list",
                                         "filter-list",
                                         "soft-reconfig",
                                         "nh-unchanged",
                                         "send-community-ebgp",
                                         "as-override",
                                         "allowas-in",
                                         "weight",
                                         "maximum-prefix",
                                         "default-originate",
                                         "inherit-policy",
                                         "family",
                                         "junos-policy",
                                         "cluster",
                                         "authentication-key",
                                         "multihop"};
    return kNames[static_cast<int>(k)];
}

/* "KIND[ @AF/TYPE][ =VALUE[/VALUE2]][ 'NAME'][ NAMES...][ in][ bad][ + PARTIAL]", or "-" when not
 * kept. */
std::string render_peer(bool kept, const BgpPeerStatement &st) {
    if (!kept) return "-";
    std::string out = peer_kind_name(st.kind);
    if (st.family_entry || st.kind == BgpPeerKind::junos_family)
        out += " @" + std::to_string(st.af) + "/" + std::to_string(st.af_type);
    if (st.value != 0 || st.value_2 != 0) out += " =" + std::to_string(st.value);
    if (st.value_2 != 0) out += "/" + std::to_string(st.value_2);
    if (!st.name.empty()) out += " '" + st.name + "'";
    for (const std::string &n : st.names) out += " " + n;
    if (st.inbound) out += " in";
    if (st.bad) out += " bad";
    if (!st.partial.empty()) out += " + " + st.partial;
    return out;
}

TEST(BgpRead, IosPeerStatementsAtSessionAndFamilyLevel) {
    struct Case {
        const char *family, *statement, *expected;
    };
    const Case cases[] = {
        /* session statements; the switches both levels hold stay with the session there */
        {"", "password 7 0822455D0A16", "password =1 '0822455D0A16'"},
        {"", "password clear s3cret", "password 's3cret'"},
        {"", "password clear", "password 'clear' bad"},
        {"", "password", "password bad"},
        {"", "timers 10 30", "timers =10/30"},
        {"", "timers 10", "timers =10 bad"},
        {"", "ebgp-multihop", "ebgp-multihop =255"},
        {"", "ebgp-multihop 300", "ebgp-multihop =255 bad"},
        {"", "send-community both", "send-community =1"},
        {"", "next-hop-self", "next-hop-self"},
        {"", "inherit peer-session BASE", "inherit-session 'BASE'"},
        {"", "inherit peer-session", "inherit-session bad"},
        {"", "advertisement-interval 601", "adv-interval bad"},
        /* per-family statements at the session level are IPv4 unicast */
        {"", "route-map RM-IN in", "policy @1/2 'RM-IN' in"},
        {"", "route-map RM-IN both", "policy @1/2 'RM-IN' bad"},
        {"", "maximum-prefix 1000 80 warning-only", "maximum-prefix @1/2 =1000/80 in"},
        {"", "allowas-in", "allowas-in @1/2 =3"},
        {"", "allowas-in 11", "allowas-in @1/2 =3 bad"},
        {"", "default-originate route-map DEF", "default-originate @1/2 'DEF'"},
        {"", "inherit peer-policy POL", "inherit-policy 'POL'"},
        {"", "inherit peer-policy", "inherit-policy bad"},
        {"", "update-group 4", "-"},
        /* words after the values: what was read is kept, the rest is named for the report */
        {"", "password inheritance-disable", "password-disable"},
        {"", "cluster-id 10.0.0.9", "cluster-id '10.0.0.9'"},
        {"", "cluster-id", "cluster-id bad"},
        {"", "timers 10 30 30", "timers =10/30 + minimum hold time not read: the model has no place for it"},
        {"", "local-as 65095 no-prepend replace-as",
         "local-as =65095 + words not read: no-prepend replace-as (the model has no place for them)"},
        {"", "send-community large", "send-community bad"},
        {"", "next-hop-self all", "next-hop-self + words not read: all"},
        {"", "maximum-prefix 5000 90 restart 10",
         "maximum-prefix @1/2 =5000/90 + restart interval not read: the model has no place for it"},
        {"", "maximum-prefix 1000 restart 5",
         "maximum-prefix @1/2 =1000 + restart interval not read: the model has no place for it"},
        {"", "maximum-prefix 1000 85 warning-only", "maximum-prefix @1/2 =1000/85 in"},
        {"", "maximum-prefix 1000 85 discard-extra-paths", "maximum-prefix @1/2 =1000/85 + words not read: discard-extra-paths"},
        {"", "soft-reconfiguration inbound always", "soft-reconfig @1/2 + words not read: always"},
        {"", "soft-reconfiguration", "soft-reconfig @1/2 bad"},
        {"", "route-map RM-IN in extra", "policy @1/2 'RM-IN' in + words not read: extra"},
        {"ipv4 unicast", "default-originate route-policy DEF", "default-originate @1/2 'DEF'"},
        {"ipv4 unicast", "default-originate route-policy", "default-originate @1/2 bad"},
        /* in a family block: the family's codes; the shared switches go to the family */
        {"vpnv4 unicast", "send-community extended", "send-community @2/2 =3"},
        {"ipv4 multicast", "prefix-list PL out", "prefix-list @1/3 'PL'"},
        {"ipv4 unicast", "send-community-ebgp", "send-community-ebgp @1/2"},
        {"ipv4 unicast", "send-extended-community-ebgp", "send-community-ebgp @1/2 in"},
        {"ipv4 unicast", "timers 5 15", "timers =5/15"},
        {"ipv6 unicast", "activate", "-"},
        {"ipv4 unicast", "", "-"},
    };
    for (const Case &c : cases) {
        BgpPeerStatement st;
        const bool kept = rtrcfg::bgp_ios_peer_read(c.family, c.statement, st);
        EXPECT_EQ(render_peer(kept, st), c.expected) << c.family << " | " << c.statement;
    }
}

/* A JunOS statement of a group or neighbour (the protocol level's when `process`): what it stores
 * ("; " between statements), then "!" and the words a report names when it is not read. */
std::string junos_peer(std::string_view statement, rtrcfg::BgpPeer &peer, rtrcfg::BgpProcess *process = nullptr) {
    std::vector<std::string_view> w;
    rtrcfg::text::split_words(statement, w);
    const std::size_t before = peer.statements.size();
    std::size_t unread = 0;
    const char *reason = rtrcfg::bgp_junos_peer_statement(peer, process, w, 7, unread);
    std::string out;
    for (std::size_t i = before; i < peer.statements.size(); ++i)
        out += (out.empty() ? "" : "; ") + render_peer(true, peer.statements[i]);
    if (reason == rtrcfg::kWordsNotRead) /* read up to a word: those from it on are named alone */
        out += " + words not read: " + rtrcfg::text::join(std::span<const std::string_view>(w).subspan(unread), 0);
    else if (reason != nullptr)
        out += (out.empty() ? "!" : " !") +
               rtrcfg::text::join(std::span<const std::string_view>(w).first(std::min(w.size(), unread + 1)), 0);
    return out;
}

TEST(BgpRead, JunosPeerStatements) {
    struct Case {
        const char *statement, *expected;
    };
    const Case cases[] = {
        {"family inet-vpn unicast", "family @2/2"},
        {"family l2vpn signaling", "family @3/2"},
        {"export [ OUT-A OUT-B ]", "junos-policy OUT-A OUT-B"},
        {"import IN", "junos-policy IN in"},
        {"cluster 10.0.0.1", "cluster '10.0.0.1'"},
        {"authentication-key $9$abc", "authentication-key =1 '$9$abc'"},
        {"authentication-key plain", "authentication-key 'plain'"},
        {"multihop ttl 3", "multihop =3 in"},
        {"multihop", "multihop"},
        {"hold-time 90", "hold-time =90"},
        {"disable", "shutdown"},
        {"as-override", "as-override @1/2"},
        /* a limit without a teardown only warns */
        {"family inet unicast prefix-limit maximum 2000", "maximum-prefix @1/2 =2000 in"},
        {"family inet multicast prefix-limit maximum 50", "maximum-prefix @1/3 =50 in"},
        /* read in part: what comes before the words not read is kept */
        {"multihop no-nexthop-change", "multihop + words not read: no-nexthop-change"},
        {"local-as 65000 private", "local-as =65000 + words not read: private"},
        /* values that cannot be read set nothing */
        {"multihop ttl 0", "!multihop"},
        {"local-as x", "!local-as"},
        {"cluster east", "!cluster"},
        {"family inet unicast prefix-limit maximum lots", "!family"},
    };
    for (const Case &c : cases) {
        rtrcfg::BgpPeer peer;
        EXPECT_EQ(junos_peer(c.statement, peer), c.expected) << c.statement;
    }
    /* "type" says whether the peers are internal; it stores no statement */
    rtrcfg::BgpPeer peer;
    EXPECT_EQ(junos_peer("type internal", peer), "");
    EXPECT_TRUE(peer.internal);
}

/* A JunOS peer statement no row takes, or a known one with words it does not take, is reported by
 * its leading words (never a key after them) and sets nothing. */
TEST(BgpRead, JunosPeerStatementsWithoutAPlaceAreReported) {
    struct Case {
        const char *statement, *named;
    };
    const Case cases[] = {
        {"log-updown", "log-updown"},
        {"bfd-liveness-detection minimum-interval 300", "bfd-liveness-detection"},
        {"remove-private all", "remove-private"},
        {"multipath multiple-as", "multipath"},
        {"graceful-restart restart-time 120", "graceful-restart"},
        {"family inet6 unicast", "family inet6 unicast"},
        {"family evpn signaling", "family evpn signaling"},
        {"family inet labeled-unicast rib inet.3", "family inet labeled-unicast"},
        {"family inet unicast add-path receive", "family inet unicast add-path"},
        {"family inet unicast accepted-prefix-limit maximum 10", "family inet unicast accepted-prefix-limit"},
        {"family inet unicast prefix-limit drop-excess", "family inet unicast prefix-limit drop-excess"},
        {"authentication-algorithm md5", "authentication-algorithm"},
        {"authentication-key-chain KC", "authentication-key-chain"},
        {"type confederation", "type confederation"},
    };
    for (const Case &c : cases) {
        rtrcfg::BgpPeer peer;
        EXPECT_EQ(junos_peer(c.statement, peer), std::string("!") + c.named) << c.statement;
        EXPECT_TRUE(peer.statements.empty()) << c.statement;
    }
}

/* "prefix-limit teardown [P]" makes a limit tear the session down (not only warn), at P percent
 * its threshold, whichever of the two statements comes first; "idle-timeout" has no place. */
TEST(BgpRead, JunosPrefixLimitTeardown) {
    rtrcfg::BgpPeer peer;
    EXPECT_EQ(junos_peer("family inet unicast prefix-limit maximum 2000", peer), "maximum-prefix @1/2 =2000 in");
    EXPECT_EQ(junos_peer("family inet unicast prefix-limit teardown 80", peer), "");
    ASSERT_EQ(peer.statements.size(), 1u);
    EXPECT_EQ(render_peer(true, peer.statements[0]), "maximum-prefix @1/2 =2000/80");

    rtrcfg::BgpPeer later;
    EXPECT_EQ(junos_peer("family inet unicast prefix-limit teardown 75 idle-timeout 10", later),
              "maximum-prefix @1/2 =0/75 + words not read: idle-timeout 10");
    EXPECT_EQ(junos_peer("family inet unicast prefix-limit maximum 300", later), "");
    ASSERT_EQ(later.statements.size(), 1u);
    EXPECT_EQ(render_peer(true, later.statements[0]), "maximum-prefix @1/2 =300/75");

    /* a teardown whose limit never comes is reported once the file is read */
    std::vector<rtrcfg::RoutingProcess> processes(1);
    processes[0].protocol = "bgp";
    processes[0].neighbors.emplace_back();
    junos_peer("family inet unicast prefix-limit teardown", processes[0].neighbors[0].bgp);
    rtrcfg::bgp_junos_read(processes);
    ASSERT_EQ(processes[0].neighbors[0].bgp.statements.size(), 1u);
    EXPECT_TRUE(processes[0].neighbors[0].bgp.statements[0].not_read);
}

/* Above group level: the protocol's own statements, and the peer settings every group takes. */
TEST(BgpRead, JunosProtocolLevelStatements) {
    rtrcfg::BgpProcess process;
    EXPECT_EQ(junos_peer("local-preference 120", process.defaults, &process), "");
    ASSERT_EQ(process.statements.size(), 1u);
    EXPECT_EQ(process.statements[0].kind, rtrcfg::BgpProcessKind::default_local_pref);
    EXPECT_EQ(process.statements[0].values[0], 120);
    EXPECT_EQ(junos_peer("path-selection always-compare-med", process.defaults, &process), "");
    EXPECT_EQ(process.statements.back().kind, rtrcfg::BgpProcessKind::always_compare_med);
    EXPECT_EQ(junos_peer("path-selection cisco-non-deterministic", process.defaults, &process),
              "!path-selection cisco-non-deterministic");
    EXPECT_EQ(junos_peer("hold-time 30", process.defaults, &process), "hold-time =30");
    EXPECT_EQ(process.statements.size(), 2u);
    /* "local-preference" of a group has no place */
    rtrcfg::BgpPeer group;
    EXPECT_EQ(junos_peer("local-preference 120", group), "!local-preference");
}

/* The process statements a parsed file keeps: the process level first, family blocks after,
 * each statement of a block once, with its family and VRF; problems with their keywords. */
TEST(BgpRead, ParsedProcessStatementsKeepTheirFamilyAndProblem) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios("hostname r1\n"
                                                       "router bgp 65001\n"
                                                       " bgp cluster-id 1.1.1.1\n"
                                                       " timers bgp 10\n"
                                                       " neighbor 10.0.0.2 remote-as 4294967295\n"
                                                       " neighbor 10.0.0.2 type internal\n"
                                                       " address-family ipv4 vrf BLUE\n"
                                                       "  aggregate-address 10.1.0.0 255.255.0.0 summary-only suppress-map\n"
                                                       "  redistribute static metric\n"
                                                       " exit-address-family\n");
    ASSERT_EQ(cfg.processes.size(), 1u);
    const rtrcfg::BgpProcess &bgp = cfg.processes[0].bgp;
    EXPECT_EQ(bgp.as_number, 65001);
    ASSERT_EQ(bgp.statements.size(), 5u);
    EXPECT_EQ(bgp.statements[0].kind, rtrcfg::BgpProcessKind::cluster_id);
    EXPECT_EQ(bgp.statements[1].kind, rtrcfg::BgpProcessKind::global_bad);
    EXPECT_EQ(bgp.statements[1].keys, "timers bgp");
    EXPECT_EQ(bgp.statements[1].line, 4);
    EXPECT_EQ(bgp.statements[2].kind, rtrcfg::BgpProcessKind::family_block);
    EXPECT_EQ(bgp.statements[2].vrf, "BLUE");
    const rtrcfg::BgpProcessStatement &agg = bgp.statements[3];
    EXPECT_TRUE(agg.in_family);
    EXPECT_EQ(agg.kind, rtrcfg::BgpProcessKind::aggregate);
    EXPECT_EQ(agg.vrf, "BLUE");
    EXPECT_EQ(agg.values[1], 1) << "summary-only read before the problem";
    EXPECT_STREQ(agg.issue, "missing route map");
    EXPECT_EQ(bgp.statements[4].kind, rtrcfg::BgpProcessKind::redistribute);
    EXPECT_STREQ(bgp.statements[4].issue, "bad metric");
    ASSERT_EQ(cfg.processes[0].neighbors.size(), 1u);
    const rtrcfg::BgpPeer &peer = cfg.processes[0].neighbors[0].bgp;
    EXPECT_TRUE(peer.address_read);
    EXPECT_EQ(peer.remote_as, -1);
    EXPECT_STREQ(peer.remote_as_issue, "AS number above 2147483647 not read");
    EXPECT_TRUE(peer.internal);
}

/* Process statements read into their kind, or read in part (the words after their values named
 * for the report), or with the reason they are not read; the IOS, IOS-XR "vrf" block and NX-OS
 * forms, the "no" forms. */
TEST(BgpRead, ProcessStatementFormsReadOrReported) {
    using K = rtrcfg::BgpProcessKind;
    struct Case {
        const char *statement;
        K kind;
        const char *issue;   /* nullptr: none */
        const char *partial; /* "": none */
    };
    const Case cases[] = {
        {"bgp log-neighbor-changes", K::none, rtrcfg::text::kNotModelled, ""},
        {"bgp graceful-restart", K::graceful_restart, nullptr, ""},
        {"bgp graceful-restart restart-time 120", K::none, rtrcfg::text::kNotModelled, ""},
        {"no bgp graceful-restart", K::graceful_restart, nullptr, ""},
        {"no bgp confederation peers 65093", K::confederation_peers, nullptr, ""},
        {"no bgp confederation peers x", K::global_bad, "value cannot be read", ""},
        {"distribute-list 40 in", K::distribute_list, nullptr, ""},
        {"distribute-list 30 out ospf 11", K::route_filter, nullptr, ""},
        {"distribute-list 30 out lisp", K::route_filter, "not read: the model has no place for the source", ""},
        {"bgp bestpath med always confed extra", K::bestpath_med, nullptr, "words not read: extra"},
        {"timers bgp 10 30 5", K::timers, nullptr, "words not read: 5"},
        {"maximum-paths 64 ecmp 64", K::maximum_paths, nullptr, "words not read: ecmp 64"},
        {"maximum-paths ibgp x", K::maximum_paths, "bad path count", ""},
        {"aggregate-address 10.0.0.0/8 as-set route-policy AGG", K::aggregate, nullptr, "words not read: route-policy AGG"},
        {"no auto-summary", K::auto_summary, nullptr, ""},
        {"vrf CUST", K::vrf_block, nullptr, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        /* the route policy an aggregate names is defined: the router commits no aggregate naming
         * one it does not hold */
        const rtrcfg::DeviceConfig cfg =
            rtrcfg::parse_ios(std::string("hostname r1\nroute-policy AGG\nend-policy\nrouter bgp 65001\n ") + c.statement + "\n");
        ASSERT_EQ(cfg.processes.size(), 1u);
        ASSERT_EQ(cfg.processes[0].bgp.statements.size(), 1u);
        const rtrcfg::BgpProcessStatement &st = cfg.processes[0].bgp.statements[0];
        EXPECT_EQ(st.kind, c.kind);
        EXPECT_STREQ(st.issue, c.issue);
        EXPECT_EQ(st.partial, c.partial);
    }
    /* "no redistribute ..." takes back the redistribution above it; one that finds none says so */
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios(
        "hostname r1\nrouter bgp 65001\n redistribute connected\n no redistribute connected\n no redistribute static\n");
    ASSERT_EQ(cfg.processes.size(), 1u);
    EXPECT_TRUE(cfg.processes[0].bgp.statements.empty());
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].line, 5);
    EXPECT_EQ(cfg.issues[0].reason, "removes nothing: the process has no such statement");
}

/* "maximum-paths" per family: each kind (eBGP, iBGP, both) keeps its last count, and the family
 * takes the largest of them; a VRF family and the process-level statements of IPv4 unicast are
 * families of their own. */
TEST(BgpRead, MaximumPathsKeepTheLargestCountOfEachFamily) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios("hostname r1\n"
                                                       "router bgp 65001\n"
                                                       " maximum-paths 4\n"
                                                       " address-family ipv4\n"
                                                       "  maximum-paths ibgp 2\n"
                                                       "  maximum-paths 3\n"
                                                       " exit-address-family\n"
                                                       " address-family ipv4 vrf CUST\n"
                                                       "  maximum-paths ibgp 3\n"
                                                       "  maximum-paths eibgp 2\n"
                                                       "  maximum-paths ibgp 1\n"
                                                       " exit-address-family\n");
    ASSERT_EQ(cfg.processes.size(), 1u);
    std::vector<int32_t> applied;
    for (const rtrcfg::BgpProcessStatement &st : cfg.processes[0].bgp.statements)
        if (st.kind == rtrcfg::BgpProcessKind::maximum_paths) applied.push_back(st.values[2]);
    /* IPv4 unicast: 4 (eBGP), then iBGP 2 beside it, then eBGP 3; CUST: 3, 3, then iBGP 1 beside eBGP-and-iBGP 2 */
    EXPECT_EQ(applied, (std::vector<int32_t>{4, 4, 3, 3, 3, 2}));
}

} // namespace
