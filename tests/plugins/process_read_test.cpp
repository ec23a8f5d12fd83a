/* The routing-process statement readers: what each statement of an OSPF, EIGRP, RIP, IGRP and
 * IS-IS process reads into, in file order, the values kept from a statement read in part, the
 * problems they carry, and what a statement takes from elsewhere in its process. */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "proc_detail_text.h"

namespace {

using rtrcfg::ProcKind;
using rtrcfg::ProcStatement;
using rtrcfg::RedistSource;

// Scans in order and gives back the first process whose protocol and VRF both match, or null when
// there is none, so every caller asserts on the pointer before using it. The default empty `vrf`
// finds the process kept under no VRF name; the EIGRP test passes "BLUE" to reach a family's
// process. The pointer leads into `cfg.processes`, so the configuration has to stay alive, in a
// named variable, for as long as the pointer is used.
const rtrcfg::RoutingProcess *process(const rtrcfg::DeviceConfig &cfg, const char *protocol, const char *vrf = "") {
    for (const rtrcfg::RoutingProcess &p : cfg.processes)
        if (p.protocol == protocol && p.vrf == vrf) return &p;
    return nullptr;
}

// One statement a test expects. `line` is the 1-based line of the configuration text, counted by
// the `\n` in the literals, so inserting a configuration line shifts the number of each row after
// it. `reason` says only whether there is a problem; where the wording matters, the tests compare
// it separately.
struct Expect {
    ProcKind kind;
    int32_t line;
    const char *detail; /* what the form sets, as proc_detail_text::text() shows it */
    bool reason;        /* a problem is carried */
};

// Compares the two lists position by position, so order is part of what is tested. The lengths are
// asserted first because the loop runs to the size of `want` and indexes `got` with the same
// number.
void expect_statements(const std::vector<ProcStatement> &got, const std::vector<Expect> &want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Puts the position and the line the reader recorded into each failure message, which
        // tells apart rows that share a kind.
        SCOPED_TRACE("statement " + std::to_string(i) + " at line " + std::to_string(got[i].line));
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].line, want[i].line);
        // An empty `detail` is still a check: the statement must set nothing that `text()` shows.
        // This is how a row proves that an unread value left no half-set field behind.
        EXPECT_EQ(proc_detail_text::text(got[i]), want[i].detail);
        // Reduces the problem pointer to present or absent, so rewording a message does not
        // disturb the tables that use this helper.
        EXPECT_EQ(got[i].reason != nullptr, want[i].reason);
    }
}

TEST(ProcessRead, IosOspfStatementsInFileOrderWithTheirProblems) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios("hostname r1\n"                                    // 1
                                                       "router ospf 1\n"                                  // 2
                                                       " auto-cost reference-bandwidth 1000\n"            // 3
                                                       " auto-cost reference-bandwidth lots\n"            // 4
                                                       " timers lsa arrival 100\n"                        // 5
                                                       " default-information originate metric x always\n" // 6
                                                       " distance ospf intra-area 80 inter-area zz\n"     // 7
                                                       " area 1 range 10.1.0.0 255.255.0.0 cost 30\n"     // 8
                                                       " area 2 sham-link 10.0.0.1 10.0.0.2 cost x\n"     // 9
                                                       " area x stub\n"                                   // 10
                                                       " area 3 authentication\n"                         // 11
                                                       " Redistribute static\n"                           // 12
                                                       " no passive-interface Gi0/1\n");                  // 13
    // No VRF is given, so this finds the OSPF process of the global table.
    const rtrcfg::RoutingProcess *ospf = process(cfg, "ospf");
    ASSERT_NE(ospf, nullptr);
    /* "timers lsa" and the area authentication have no place in the model and "Redistribute"
     * (the key as written) is no statement the reader knows: each is kept with its problem;
     * "area x" names no area, which the parser reports itself */
    expect_statements(ospf->statements.list, {
                                                 {ProcKind::ospf_reference_bandwidth, 3, "bits_per_second=1e+09", false},
                                                 {ProcKind::problem, 4, "", true},
                                                 {ProcKind::problem, 5, "", true},
                                                 /* originated, the metric unread, "always" after it not reached */
                                                 {ProcKind::default_originate, 6, "", true},
                                                 {ProcKind::ospf_distance, 7, "intra_area=80", true},
                                                 {ProcKind::area_range, 8, "cost=30", false},
                                                 {ProcKind::area_sham_link, 9, "", true},
                                                 {ProcKind::area, 11, "", true},
                                                 {ProcKind::problem, 12, "", true},
                                                 {ProcKind::no_passive, 13, "", false},
                                             });
    const std::vector<ProcStatement> &list = ospf->statements.list;
    // The key takes in the second keyword, which tells this from other "timers" statements, and
    // stops before "arrival 100".
    EXPECT_EQ(list[2].key, "timers lsa");
    // The area number is kept in a field of its own, which `expect_statements` does not compare,
    // so it is checked here.
    EXPECT_EQ(list[5].area, 1u);
    EXPECT_STREQ(list[6].reason, "unreadable OSPF sham-link cost");
    // The key names the area and the keyword but leaves out both end addresses and the bad cost.
    EXPECT_EQ(list[6].key, "area 2 sham-link");
    EXPECT_EQ(list[7].key, "area 3 authentication");
    EXPECT_STREQ(list[8].reason, "OSPF process statement not read");
    // The short interface name is expanded: "Gi0/1" is kept as "GigabitEthernet0/1".
    EXPECT_EQ(list[9].name, "GigabitEthernet0/1");
    // Exactly one issue is expected although seven statements above carry a problem: those stay
    // with their statements, and only the unreadable area is among the parser's own issues.
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].line, 10);
    EXPECT_EQ(cfg.issues[0].reason, "unreadable OSPF area");
}

// One IOS OSPF or RIP statement per case, alone in its process: what it reads into, or the
// problem it is reported with and the key that names it (never a value after a secret's keyword).
TEST(ProcessRead, IosOspfAndRipFormsReadOrReportedByTheirKeywords) {
    // These texts are compared word for word, so they must match the reader's messages exactly.
    // The wording tells apart a setting the model cannot hold, at process, area or virtual link
    // level, from a value that could not be read.
    const char *const no_place = "not read: the model has no place for it";
    const char *const area = "OSPF area statement not read: the model has no place for it";
    const char *const area_setting = "OSPF area setting not read: the model has no place for it";
    const char *const link = "OSPF virtual link setting not read: the model has no place for it";
    // A null `reason` is a demand, not an omission: the statement must then carry no problem. A
    // null `key` does the opposite and switches the key check off. `ProcKind::ignored` serves here
    // as a marker for an empty list, unlike in the JunOS tables, where an ignored statement is
    // kept and reported.
    struct Case {
        const char *statement;
        ProcKind kind;      /* ignored: nothing is kept */
        const char *detail; /* what the form sets, as proc_detail_text::text() shows it */
        const char *key;    /* NULL: the statement's own key */
        const char *reason;
    };
    // A setting that is switched off shows as empty text, so "no capability opaque" differs from
    // "capability opaque" only in its detail. Statements read in part keep what came before the
    // trouble: "maximum-prefix 500 80 withdraw now" still gives 500, 80 and withdraw, and the
    // extra word "now" only adds a reason. With "maximum-prefix lots" the first value already
    // fails, so nothing is kept but the problem. In the NSSA rows "no-redistribution" gives
    // `redistribute=0`, and a line without it gives 1.
    const Case ospf[] = {
        {"capability opaque", ProcKind::ospf_opaque, "on", nullptr, nullptr},
        {"no capability opaque", ProcKind::ospf_opaque, "", nullptr, nullptr},
        {"capability vrf-lite", ProcKind::ospf_down_bit_check, "", nullptr, nullptr},
        {"capability transit", ProcKind::problem, "", "capability", no_place},
        {"mpls ldp sync", ProcKind::ospf_ldp_sync, "on", nullptr, nullptr},
        {"mpls ldp autoconfig area 0", ProcKind::problem, "", "mpls ldp autoconfig", no_place},
        {"mpls traffic-eng area 0", ProcKind::ignored, "", nullptr, nullptr},
        {"redistribute maximum-prefix 1000 80 warning-only", ProcKind::redistribution_limit,
         "maximum=1000 threshold=80 warning_only", nullptr, nullptr},
        {"redistribute maximum-prefix 500", ProcKind::redistribution_limit, "maximum=500", nullptr, nullptr},
        {"redistribute maximum-prefix 500 80 withdraw", ProcKind::redistribution_limit, "maximum=500 threshold=80 withdraw",
         nullptr, nullptr},
        {"redistribute maximum-prefix 500 80 withdraw now", ProcKind::redistribution_limit, "maximum=500 threshold=80 withdraw",
         nullptr, "the words after the value not read"},
        {"redistribute maximum-prefix lots", ProcKind::problem, "", nullptr, "unreadable OSPF process value"},
        {"timers throttle lsa all 0 1 1", ProcKind::problem, "", "timers throttle lsa", no_place},
        {"timers pacing flood 50", ProcKind::problem, "", "timers pacing", no_place},
        {"area 3 nssa no-redistribution default-information-originate metric 20 metric-type 1", ProcKind::area_stub,
         "nssa default_originate default_metric=20 default_metric_type=1 redistribute=0", nullptr, nullptr},
        {"area 3 nssa default-information-originate", ProcKind::area_stub, "nssa default_originate redistribute=1", nullptr,
         nullptr},
        {"area 3 nssa translate type7 always", ProcKind::area_stub, "nssa summaries_unsaid", "area 3 nssa translate",
         "OSPF NSSA translation not read: the model has no place for it"},
        {"area 3 stub no-ext-capability", ProcKind::area_stub, "", "area 3 stub", area_setting},
        {"area 5 virtual-link 10.0.0.9 hello-interval 5 dead-interval 20", ProcKind::area_virtual_link,
         "hello_interval=5 dead_interval=20", nullptr, nullptr},
        {"area 5 virtual-link 10.0.0.9 transmit-delay 2 authentication-key s3cr3t", ProcKind::area_virtual_link,
         "transmit_delay=2", "area 5 virtual-link", link},
        {"area 5 virtual-link 10.0.0.9 hello-interval fast", ProcKind::area_virtual_link, "", "area 5 virtual-link",
         "unreadable OSPF virtual link timer"},
        {"area 4 default-cost 30", ProcKind::area, "", "area 4 default-cost", area},
        {"area 7 filter-list prefix AREA7-IN in", ProcKind::area, "", "area 7 filter-list", area},
        {"ispf", ProcKind::problem, "", nullptr, no_place},
        {"prefix-suppression", ProcKind::problem, "", nullptr, no_place},
        {"no log-adjacency-changes", ProcKind::problem, "", "no log-adjacency-changes", no_place},
        {"segment-routing mpls", ProcKind::problem, "", nullptr, "OSPF process statement not read"},
        {"exit-address-family", ProcKind::ignored, "", nullptr, nullptr},
    };
    // The last row negates a statement that was never given, and that is reported. The same line
    // after a matching positive statement is silent, which is tested separately after the loop.
    const Case rip[] = {
        {"no validate-update-source", ProcKind::rip_source_validation, "", nullptr, nullptr},
        {"validate-update-source", ProcKind::rip_source_validation, "on", nullptr, nullptr},
        {"output-delay 8", ProcKind::problem, "", nullptr, "RIP process statement not read"},
        {"no default-information originate", ProcKind::problem, "", "no default-information", no_place},
    };
    // The two tables are arrays of different lengths and so of different types. Wrapping each in a
    // span, and letting the pair hold the protocol name as a plain pointer, gives both elements
    // the one type that a braced list needs.
    for (const auto &[protocol, cases] :
         {std::pair{"ospf", std::span<const Case>(ospf)}, std::pair{"rip", std::span<const Case>(rip)}}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.statement);
            const std::string header = std::string(protocol) == "ospf" ? "router ospf 1" : "router rip";
            const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios("hostname r1\n" + header + "\n " + c.statement + "\n");
            const rtrcfg::RoutingProcess *proc = process(cfg, protocol);
            ASSERT_NE(proc, nullptr);
            const std::vector<ProcStatement> &list = proc->statements.list;
            // With nothing kept there is no first statement to look at, so the remaining checks
            // must be skipped.
            if (c.kind == ProcKind::ignored) {
                EXPECT_TRUE(list.empty());
                continue;
            }
            // An assertion, because `list[0]` is read straight after. It also shows that one
            // statement makes one entry: an area statement on IOS adds no separate entry for its
            // area.
            ASSERT_EQ(list.size(), 1u);
            const ProcStatement &e = list[0];
            EXPECT_EQ(e.kind, c.kind);
            EXPECT_EQ(e.line, 3);
            EXPECT_EQ(proc_detail_text::text(e), c.detail);
            // The null test comes first because comparing a string with a null pointer is
            // undefined.
            if (c.key != nullptr) {
                EXPECT_EQ(e.key, c.key);
            }
            // When a case expects no problem but one turns up, its text is printed; the bare
            // pointer would say nothing useful.
            if (c.reason == nullptr) EXPECT_EQ(e.reason, nullptr) << (e.reason != nullptr ? e.reason : "");
            else EXPECT_STREQ(e.reason, c.reason);
            // Runs for every case, but matters for the virtual link whose authentication key has
            // this value: the key of the report must end at "area 5 virtual-link" and not carry
            // the secret along.
            EXPECT_EQ(e.key.find("s3cr3t"), std::string::npos);
        }
    }
    /* "no default-information originate" takes back the statement above it, whose reader is then
     * left nothing to read */
    const rtrcfg::DeviceConfig cfg =
        rtrcfg::parse_ios("hostname r1\nrouter rip\n default-information originate\n no default-information originate\n");
    // The process itself must still be found. Only its statement is gone, and the cancelling line
    // leaves neither an entry nor an issue.
    const rtrcfg::RoutingProcess *taken_back = process(cfg, "rip");
    ASSERT_NE(taken_back, nullptr);
    EXPECT_TRUE(taken_back->statements.list.empty());
    EXPECT_TRUE(cfg.issues.empty());
}

// Covers a named EIGRP process, whose statements sit one level deeper, under an address family.
// The VRF and the autonomous system number both come from the family line and not from "router
// eigrp NAMED".
TEST(ProcessRead, GrpRedistributeAndEigrpFamilyAs) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_ios("hostname r1\n"
                                                       "router eigrp NAMED\n"
                                                       " address-family ipv4 unicast vrf BLUE autonomous-system 200\n"
                                                       "  redistribute ospf 10 metric 1 2 3 4 5 match internal\n"
                                                       "  redistribute isis CORE level-2 metric-type 1\n"
                                                       "  redistribute connected metric 1 2\n"
                                                       "  redistribute maximum-prefix 100 75 withdraw 3 60\n");
    // The lookup uses the VRF of the address family, since the family's statements are kept in a
    // process of that VRF.
    const rtrcfg::RoutingProcess *eigrp = process(cfg, "eigrp", "BLUE");
    ASSERT_NE(eigrp, nullptr);
    EXPECT_EQ(eigrp->statements.eigrp_family_as, 200);
    const std::vector<ProcStatement> &list = eigrp->statements.list;
    // Four entries for the four lines inside the family. The family line adds none; its number is
    // held beside the list, in `eigrp_family_as`.
    ASSERT_EQ(list.size(), 4u);
    const rtrcfg::Redistribute &ospf = list[0].redistribute;
    EXPECT_EQ(ospf.source, RedistSource::ospf);
    EXPECT_EQ(ospf.process_number, 10);
    // One option for the metric and one for the match, in the order written. The metric's five
    // numbers share a single option, so `composite[4]` is the fifth of them, 5.
    ASSERT_EQ(ospf.options.size(), 2u);
    EXPECT_EQ(ospf.options[0].composite[4], 5);
    EXPECT_EQ(ospf.options[1].match_internal, 2);
    /* a tag, the level of the IS-IS source; "metric-type" has no place in the composite form */
    const rtrcfg::Redistribute &isis = list[1].redistribute;
    // The source is told apart by a name here, where the OSPF source above uses a process number.
    EXPECT_EQ(isis.process_tag, "CORE");
    // Two options are written after the tag but one is kept.
    ASSERT_EQ(isis.options.size(), 1u);
    EXPECT_EQ(isis.options[0].value, 1);
    // The metric needs five numbers and has two. The problem is recorded twice: the precise one on
    // the redistribution and a general one on the statement, which is what a report of the whole
    // statement uses.
    EXPECT_STREQ(list[2].redistribute.issue, "bad metric");
    EXPECT_STREQ(list[2].reason, "unreadable EIGRP process value");
    EXPECT_EQ(list[3].kind, ProcKind::redistribution_limit);
    // Pins the order of the numbers: 100 is the maximum, 75 the threshold, and the two after
    // "withdraw" are the restart count, 3, and the reset time, 60.
    EXPECT_EQ(proc_detail_text::text(list[3]), "maximum=100 threshold=75 withdraw restart_count=3 reset_time=60");

    /* a static neighbour's interface, written in one word or two */
    const rtrcfg::DeviceConfig classic = rtrcfg::parse_ios("hostname r1\n"
                                                           "router eigrp 100\n"
                                                           " neighbor 10.1.1.2 Serial 0/0\n"
                                                           " neighbor 10.1.1.3 Se0/1\n");
    // Static neighbours are kept in the process's own `neighbors` list, not among its statements.
    ASSERT_NE(process(classic, "eigrp"), nullptr);
    const std::vector<rtrcfg::Neighbor> &neighbors = process(classic, "eigrp")->neighbors;
    ASSERT_EQ(neighbors.size(), 2u);
    // The separate words "Serial" and "0/0" are joined into one name, and "Se0/1" below is
    // expanded, so both spellings end in the same form and can be matched with an interface.
    EXPECT_EQ(neighbors[0].igp.interface, "Serial0/0");
    EXPECT_EQ(neighbors[1].igp.interface, "Serial0/1");
}

TEST(ProcessRead, JunosFormsTakeWhatTheProcessSaysElsewhere) {
    const rtrcfg::DeviceConfig cfg =
        rtrcfg::parse_junos("set system host-name j1\n"
                            "set protocols ospf area 0.0.0.2 sham-link-remote 10.0.0.7 metric 5\n"
                            "set protocols ospf sham-link local 10.0.0.1\n"
                            "set protocols ospf area 0.0.0.0 virtual-link neighbor-id 10.0.0.9 transit-area 0.0.0.1\n"
                            "set protocols rip preference 50\n"
                            "set protocols rip group G preference 300\n"
                            "set protocols isis level 1 authentication-key \"k1\"\n");
    const rtrcfg::RoutingProcess *ospf = process(cfg, "ospf");
    ASSERT_NE(ospf, nullptr);
    const std::vector<ProcStatement> &list = ospf->statements.list;
    // Three lines give three entries, but not one each: the local end of the sham link is folded
    // into the first entry, and the virtual link line makes two.
    ASSERT_EQ(list.size(), 3u);
    /* the local end given after the remote one */
    EXPECT_EQ(list[0].kind, ProcKind::area_sham_link);
    EXPECT_EQ(proc_detail_text::text(list[0]), "source=10.0.0.1 destination=10.0.0.7 cost=5");
    /* the area named first, then the link in its transit area */
    EXPECT_EQ(list[1].kind, ProcKind::area);
    EXPECT_EQ(list[1].area, 0u);
    EXPECT_EQ(list[2].kind, ProcKind::area_virtual_link);
    EXPECT_EQ(list[2].area, 1u);
    const rtrcfg::RoutingProcess *rip = process(cfg, "rip");
    ASSERT_NE(rip, nullptr);
    /* a group's unreadable preference leaves the protocol's own in place */
    expect_statements(rip->statements.list, {{ProcKind::rip_preference, 5, "value=50", false}, {ProcKind::problem, 6, "", true}});
    const rtrcfg::RoutingProcess *isis = process(cfg, "isis");
    ASSERT_NE(isis, nullptr);
    // The level and its key make a single entry, a password whose text is held in `name` without
    // the quotes.
    ASSERT_EQ(isis->statements.list.size(), 1u);
    EXPECT_EQ(isis->statements.list[0].kind, ProcKind::isis_password);
    EXPECT_EQ(isis->statements.list[0].name, "k1");
}

// Checks the conversions. "40g" is 40 x 1e9, so 4e+10 bits per second. SPF times are given in
// milliseconds: a delay of 1500 becomes 2 seconds and a holddown of 20000 becomes 20. A delay of
// 10 is reported, not rounded up to 1. The trailing numbers on the configuration lines are the
// ones the expected rows use.
TEST(ProcessRead, JunosOspfOptionsAndRipStatementsReadOrReported) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_junos("set system host-name j1\n"                                     // 1
                                                         "set protocols ospf reference-bandwidth 40g\n"                  // 2
                                                         "set protocols ospf reference-bandwidth lots\n"                 // 3
                                                         "set protocols ospf preference 12\n"                            // 4
                                                         "set protocols ospf external-preference 170\n"                  // 5
                                                         "set protocols ospf spf-options delay 1500\n"                   // 6
                                                         "set protocols ospf spf-options holddown 20000\n"               // 7
                                                         "set protocols ospf spf-options delay 10\n"                     // 8
                                                         "set protocols ospf spf-options rapid-runs 5\n"                 // 9
                                                         "set protocols rip group G neighbor ge-0/0/0.0 import NI\n"     // 10
                                                         "set protocols rip group G neighbor ge-0/0/0.0 send none\n"     // 11
                                                         "set protocols rip holddown 200\n"                              // 12
                                                         "set protocols rip traceoptions file rip.log\n"                 // 13
                                                         "set protocols rip group G neighbor ge-0/0/0.0 peer 10.0.0.2\n" // 14
                                                         "set protocols rip group G neighbor ge-0/0/0.0 peer far\n"      // 15
                                                         "set policy-options policy-statement NI then accept\n");        // 16
    // The two preference lines stay separate entries of one kind, each setting only its own
    // fields, so neither can overwrite the other with an unset value.
    const rtrcfg::RoutingProcess *ospf = process(cfg, "ospf");
    ASSERT_NE(ospf, nullptr);
    /* preferences: intra- and inter-area, then external; SPF waits in whole seconds, rounded up */
    expect_statements(ospf->statements.list, {
                                                 {ProcKind::ospf_reference_bandwidth, 2, "bits_per_second=4e+10", false},
                                                 {ProcKind::problem, 3, "", true},
                                                 {ProcKind::ospf_distance, 4, "intra_area=12 inter_area=12", false},
                                                 {ProcKind::ospf_distance, 5, "external=170", false},
                                                 {ProcKind::ospf_spf_timers, 6, "delay=2", false},
                                                 {ProcKind::ospf_spf_timers, 7, "hold=20", false},
                                                 {ProcKind::problem, 8, "", true},
                                                 {ProcKind::ignored, 9, "", true},
                                             });
    const rtrcfg::RoutingProcess *rip = process(cfg, "rip");
    ASSERT_NE(rip, nullptr);
    /* a neighbour's import policy, versions and peers are its interface's; a holddown above JunOS's 180 s,
     * a peer that is no address and the statements the model has no place for are reported */
    expect_statements(rip->statements.list,
                      {
                          {ProcKind::rip_interface_policy, 10, "group=G neighbor=ge-0/0/0.0", false},
                          {ProcKind::rip_interface_version, 11, "outbound version=0 group=G neighbor=ge-0/0/0.0", false},
                          {ProcKind::problem, 12, "", true},
                          {ProcKind::ignored, 13, "", true},
                          {ProcKind::rip_peer, 14, "group=G neighbor=ge-0/0/0.0", false},
                          {ProcKind::problem, 15, "group=G neighbor=ge-0/0/0.0", true},
                      });
    // The policy name is held in `names`, which the detail text does not show. Nothing says
    // "outbound" in that row because this is an import policy.
    EXPECT_EQ(rip->statements.list[0].names, std::vector<std::string>{"NI"});
    // The address is a number with the first octet highest: 0x0A is 10, followed by 0, 0 and 2.
    EXPECT_EQ(rip->statements.list[4].address, 0x0A000002u) << "a neighbour interface's unicast peer";
}

/* A quoted name is one word, in both JunOS forms: an OSPF import or export policy named with a
 * blank (alone or in a list), a RIP group's and its export policy's. Cut at the blank, the
 * OSPF policies were two policies nothing defines and the RIP group's values found no group. */
TEST(ProcessRead, JunosQuotedPolicyAndGroupNamesAreOneWord) {
    // The set form and the brace form below are laid out so that each statement falls on the same
    // line number in both. One table of expected rows then serves the two, and a line added to one
    // text has to be matched in the other.
    const char *set_text = "set system host-name j1\n"                                           // 1
                           "set protocols ospf export \"reject bad\"\n"                          // 2
                           "set protocols ospf import [ \"tag it\" OTHER ]\n"                    // 3
                           "set protocols rip group \"rip one\" export \"rip out\"\n"            // 4
                           "set protocols rip group \"rip one\" receive version-2\n"             // 5
                           "set protocols rip group \"rip one\" neighbor ge-0/0/1.0 send none\n" // 6
                           "set policy-options policy-statement \"reject bad\" then reject\n"
                           "set policy-options policy-statement \"tag it\" then accept\n"
                           "set policy-options policy-statement OTHER then accept\n"
                           "set policy-options policy-statement \"rip out\" then accept\n";
    const char *braces_text = "system { host-name j1; }\n"                      // 1
                              "protocols { ospf { export \"reject bad\";\n"     // 2
                              "import [ \"tag it\" OTHER ]; }\n"                // 3
                              "rip { group \"rip one\" { export \"rip out\";\n" // 4
                              "receive version-2;\n"                            // 5
                              "neighbor ge-0/0/1.0 { send none; } } } }\n"      // 6
                              "policy-options { policy-statement \"reject bad\" { then reject; }\n"
                              "policy-statement \"tag it\" { then accept; }\n"
                              "policy-statement OTHER { then accept; }\n"
                              "policy-statement \"rip out\" { then accept; } }\n";
    for (const char *text : {set_text, braces_text}) {
        // Prints the whole configuration on failure, which shows which of the two forms went
        // wrong.
        SCOPED_TRACE(text);
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_junos(text);
        const rtrcfg::RoutingProcess *ospf = process(cfg, "ospf");
        const rtrcfg::RoutingProcess *rip = process(cfg, "rip");
        ASSERT_NE(ospf, nullptr);
        ASSERT_NE(rip, nullptr);
        ASSERT_EQ(ospf->statements.list.size(), 2u);
        EXPECT_EQ(ospf->statements.list[0].names, std::vector<std::string>{"reject bad"});
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma between the two names would otherwise split the macro's argument.
        EXPECT_EQ(ospf->statements.list[1].names, (std::vector<std::string>{"tag it", "OTHER"}));
        expect_statements(rip->statements.list,
                          {
                              {ProcKind::rip_interface_policy, 4, "outbound group=rip one", false},
                              {ProcKind::rip_interface_version, 5, "version=2 group=rip one", false},
                              {ProcKind::rip_interface_version, 6, "outbound version=0 group=rip one neighbor=ge-0/0/1.0", false},
                          });
        EXPECT_EQ(rip->statements.list[0].names, std::vector<std::string>{"rip out"});
        // `front()` is reached only when the check fails, and then the list has at least one
        // issue, so the message never reads from an empty list.
        EXPECT_TRUE(cfg.issues.empty()) << cfg.issues.front().statement << ": " << cfg.issues.front().reason;
    }
}

} // namespace

namespace {

/* The last statement of `process` read from `line` (one that makes an area first keeps it before
 * itself), NULL when the reader kept none. */
const ProcStatement *statement_at(const rtrcfg::RoutingProcess &process, int32_t line) {
    // The loop has no early exit, so a later match replaces an earlier one. For a line that yields
    // an area and then a stub, the caller gets the stub, which is what the tables below describe.
    // The result points into `process`, a parameter that hides the lookup function of the same
    // name here.
    const ProcStatement *found = nullptr;
    for (const ProcStatement &e : process.statements.list)
        if (e.line == line) found = &e;
    return found;
}

} // namespace

/* A JunOS process statement no row takes, or a known one with words it does not take, is kept
 * with its problem and the words a report names (never a key after them); a statement read in
 * part keeps what it read. */
TEST(ProcessRead, JunosUnknownProcessStatementsCarryTheirReport) {
    // `named` is compared with the whole key, so it fixes both where a report's words begin and
    // where they stop.
    struct Case {
        const char *protocol, *statement;
        ProcKind kind; /* what was read before the words not read */
        const char *named;
    };
    // The key normally ends at the last keyword, before its value: "stub default-metric 10" is
    // named without the 10. `ignored` marks a statement from which nothing was taken. `area_stub`,
    // `area_range` and `isis_overload` show that the part before the unread words still counts:
    // the range with "exact" remains a range. The password followed by "extra" is a `problem`, so
    // no password is taken from it.
    const Case cases[] = {
        {"ospf", "traceoptions file ospf.log", ProcKind::ignored, "traceoptions"},
        {"ospf", "no-rfc-1583", ProcKind::ignored, "no-rfc-1583"},
        {"ospf", "graceful-restart restart-duration 30", ProcKind::ignored, "graceful-restart"},
        {"ospf", "spf-options rapid-runs 3", ProcKind::ignored, "spf-options rapid-runs"},
        {"ospf", "area 0.0.0.1 stub default-metric 10", ProcKind::area_stub, "area 0.0.0.1 stub default-metric"},
        {"ospf", "area 0.0.0.2 nssa default-lsa type-7", ProcKind::area_stub, "area 0.0.0.2 nssa default-lsa type-7"},
        {"ospf", "area 0.0.0.3 area-range 10.3.0.0/16 exact", ProcKind::area_range, "area 0.0.0.3 area-range 10.3.0.0/16 exact"},
        {"ospf", "area 0.0.0.4 authentication-type md5", ProcKind::area, "area 0.0.0.4 authentication-type"},
        {"ospf", "sham-link local 10.0.0.1", ProcKind::problem, "sham-link local"}, /* no remote end names it */
        {"isis", "traceoptions flag error", ProcKind::ignored, "traceoptions"},
        {"isis", "reference-bandwidth 100g", ProcKind::ignored, "reference-bandwidth"},
        {"isis", "level 2 authentication-type md5", ProcKind::ignored, "level 2 authentication-type"},
        {"isis", "level 1 external-preference 160", ProcKind::ignored, "level 1 external-preference"},
        {"isis", "level 2 authentication-key KEY extra", ProcKind::problem, "level 2 authentication-key"},
        {"isis", "spf-options holddown 5000", ProcKind::ignored, "spf-options holddown"},
        {"isis", "overload advertise-high-metrics", ProcKind::isis_overload, "overload advertise-high-metrics"},
        {"isis", "level 2", ProcKind::ignored, "level"},
        {"rip", "send multicast extra", ProcKind::problem, "send multicast extra"},
        {"rip", "authentication-type md5", ProcKind::ignored, "authentication-type"},
        {"rip", "group G metric-out 3", ProcKind::ignored, "group G metric-out"},
        {"rip", "group G neighbor ge-0/0/0.0 authentication-key KEY", ProcKind::ignored,
         "group G neighbor ge-0/0/0.0 authentication-key"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + c.statement);
        const rtrcfg::DeviceConfig cfg =
            rtrcfg::parse_junos("set system host-name j1\nset protocols " + std::string(c.protocol) + " " + c.statement + "\n");
        const rtrcfg::RoutingProcess *p = process(cfg, c.protocol);
        // A process whose only statement was not read must still exist, or there would be nowhere
        // to keep the report.
        ASSERT_NE(p, nullptr);
        const ProcStatement *e = statement_at(*p, 2);
        // Has to stop the test on null, since each check after it reads through the pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_NE(e->reason, nullptr);
        EXPECT_EQ(e->kind, c.kind);
        EXPECT_EQ(e->key, c.named);
        // The search is case-sensitive, so the keyword "authentication-key" in lower case does not
        // trip it; only the secret's value, written KEY in the table, would.
        EXPECT_EQ(e->key.find("KEY"), std::string::npos);
    }
}

/* JunOS IS-IS "overload timeout S" takes 60 to 1800 seconds; the device refuses a timeout
 * outside them, and the report says so rather than calling the value unreadable. */
TEST(ProcessRead, JunosIsisOverloadTimeouts) {
    // The two limits themselves are accepted, 60 and 1800, and 1801 is one step past the upper
    // one. "soon" is no number at all and must get a different reason from a number outside the
    // range.
    const struct {
        const char *timeout;
        int32_t seconds;    /* read; 0: not read */
        const char *reason; /* or nullptr */
    } cases[] = {
        {"60", 60, nullptr},
        {"1800", 1800, nullptr},
        {"30", 0, "IS-IS overload timeout out of range (60..1800 seconds)"},
        {"1801", 0, "IS-IS overload timeout out of range (60..1800 seconds)"},
        {"soon", 0, "unreadable IS-IS overload timeout"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.timeout);
        const rtrcfg::DeviceConfig cfg =
            rtrcfg::parse_junos(std::string("set system host-name j1\nset protocols isis overload timeout ") + c.timeout + "\n");
        const rtrcfg::RoutingProcess *p = process(cfg, "isis");
        ASSERT_NE(p, nullptr);
        const ProcStatement *e = statement_at(*p, 2);
        ASSERT_NE(e, nullptr);
        // A null reason is turned into empty text before the comparison, because building a string
        // from a null pointer is undefined.
        EXPECT_EQ(e->reason == nullptr ? std::string() : std::string(e->reason), c.reason == nullptr ? "" : c.reason);
        if (c.seconds != 0) {
            // The kind is asserted before the overload's own fields are asked for, so the form
            // requested always agrees with the kind of the statement.
            ASSERT_EQ(e->kind, ProcKind::isis_overload);
            EXPECT_EQ(e->form<rtrcfg::ProcOverload>().startup_seconds, c.seconds);
        } else {
            EXPECT_EQ(e->kind, ProcKind::problem) << "the overload is not set by the statement the device refuses";
        }
    }
}

/* The JunOS IS-IS process statements the model has a place for, braces and set form. */
TEST(ProcessRead, JunosIsisProcessStatements) {
    // Statements nested in a level block must come out with the level of the block around them,
    // and each keeps its own line. The lines that open and close blocks yield nothing, which is
    // why the expected numbers jump from 6 to 8 and from 10 to 12.
    const rtrcfg::DeviceConfig braces = rtrcfg::parse_junos("system { host-name j1; }\n"                  // 1
                                                            "protocols {\n"                               // 2
                                                            "    isis {\n"                                // 3
                                                            "        lsp-lifetime 3600;\n"                // 4
                                                            "        overload timeout 300;\n"             // 5
                                                            "        spf-options delay 100;\n"            // 6
                                                            "        level 2 {\n"                         // 7
                                                            "            authentication-key \"$9$k2\";\n" // 8
                                                            "            wide-metrics-only;\n"            // 9
                                                            "            preference 20;\n"                // 10
                                                            "        }\n"                                 // 11
                                                            "        level 1 disable;\n"                  // 12
                                                            "    }\n"
                                                            "}\n");
    const rtrcfg::RoutingProcess *isis = process(braces, "isis");
    ASSERT_NE(isis, nullptr);
    // The one-line "level 1 disable" outside the block must give level 1, so the level 2 of the
    // block just closed may not carry over to it.
    expect_statements(isis->statements.list, {
                                                 {ProcKind::isis_lsp_lifetime, 4, "seconds=3600", false},
                                                 {ProcKind::isis_overload, 5, "startup_seconds=300", false},
                                                 /* the delay is the initial wait */
                                                 {ProcKind::isis_spf_interval, 6, "initial_wait=100", false},
                                                 /* a level-2 key is the domain's */
                                                 {ProcKind::isis_password, 8, "domain junos_level=2", false},
                                                 {ProcKind::isis_wide_metrics, 9, "level=2", false},
                                                 {ProcKind::isis_preference, 10, "value=20", false},
                                                 {ProcKind::isis_level_disable, 12, "level=1", false},
                                             });
    EXPECT_EQ(isis->statements.list[3].name, "$9$k2");

    /* an LSP lifetime JunOS refuses, and a level that is no level */
    const rtrcfg::DeviceConfig set = rtrcfg::parse_junos("set system host-name j2\n"
                                                         "set protocols isis lsp-lifetime 100\n"
                                                         "set protocols isis level 3 wide-metrics-only\n");
    // From here the pointer leads into the second configuration. Both of its statements must be
    // kept as problems with no detail: the lifetime of 100 is not stored, and level 3 does not
    // fall back to level 1 or 2.
    isis = process(set, "isis");
    ASSERT_NE(isis, nullptr);
    expect_statements(isis->statements.list, {{ProcKind::problem, 2, "", true}, {ProcKind::problem, 3, "", true}});
}
