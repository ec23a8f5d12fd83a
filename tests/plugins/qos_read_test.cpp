/* The QoS readers: which typed statement each line becomes, in which block, and the problem it
 * carries (the builder reports it, after what the statement makes before the problem shows). */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/qos_ir.h"
#include "qos/rtr_qos_codes.h"

namespace {

using rtrcfg::DeviceConfig;
using rtrcfg::KeptLine;
using rtrcfg::QosStatement;
using K = QosStatement::Kind;

// Wraps the kept lines in a DeviceConfig that is otherwise at its defaults, so a test sees what
// these lines alone give. The initializers are text, scope (an interface name or empty), line
// number and nesting depth. Order and depth matter: the cases below open a block at depth 0 and
// put its contents at 1, 2 and 3. Setting `xr` picks the IOS-XR reading, which turns the same
// words into other kinds.
std::vector<QosStatement> read_ios(const std::vector<KeptLine> &lines, bool xr = false) {
    DeviceConfig cfg;
    cfg.qos_statements = lines;
    cfg.ios_xr = xr;
    return rtrcfg::read_ios_qos(cfg);
}

// Each path spells out its whole hierarchy from the top, so every line is kept at depth 0 with an
// empty scope, and no enclosing block has to be supplied as for IOS. Lines are numbered from 1 in
// the order given. The syntax is set to junos_set before the reader runs.
std::vector<QosStatement> read_junos(const std::vector<std::string> &paths) {
    DeviceConfig cfg;
    cfg.syntax = rtrcfg::Syntax::junos_set;
    int32_t line = 0;
    for (const std::string &p : paths) cfg.qos_statements.push_back(KeptLine{p, "", ++line, 0, {}});
    return rtrcfg::read_junos_qos(cfg);
}

// One row of a table: a single line, the kind its statement must get and the report it must carry.
// The IOS policy-class test and the JunOS path test share it, the first placing the text inside a
// class and the second reading it as a full path.
struct Case {
    const char *text;
    K kind;
    const char *problem; /* "" none; else "leading words: reason" */
};

// Joins the statement's leading words and its reason, so one comparison checks both where the
// reader stopped and why. A statement without a problem gives an empty string even though its text
// is filled in, which is what lets rows with "" pass.
std::string problem_of(const QosStatement &s) { return s.problem() ? s.text + ": " + s.reason : ""; }

// A line that fails mostly turns into class_issue, but not in every case: "random-detect dscp af11
// 20 x" stays class_random_detect and carries "bad thresholds", because what comes before the
// problem still has an effect. Changing such a kind to class_issue would lose that part.
TEST(QosRead, PolicyClassLinesBecomeClassStatementsWithTheirProblems) {
    // The words in a report show where reading ended. A bad value is left out, so "queue-limit 0"
    // is reported as "queue-limit", while an unknown keyword is included, so "shape foo" is
    // reported whole. A missing value is told apart from a bad one: "bandwidth" alone says
    // missing, "priority level 0" says bad.
    const Case cases[] = {
        {"bandwidth remaining percent 10", K::class_bandwidth, ""},
        {"bandwidth", K::class_issue, "bandwidth: missing bandwidth"},
        {"priority", K::class_bandwidth, ""},
        {"queue-limit 0", K::class_issue, "queue-limit: bad queue limit"},
        {"set dscp AF31", K::class_set_dscp, ""},
        {"set precedence bogus", K::class_issue, "set precedence: bad precedence"},
        {"set dscp cos table T1", K::class_set_table, ""},
        {"set qos-group cos table T1", K::class_issue, "set qos-group cos table: mapping not read"},
        {"set something", K::class_issue, "set something: marking not read"},
        {"police 8000 conform-action transmit", K::class_police, ""},
        {"police", K::class_issue, "police: missing rate"},
        {"shape average percent 200", K::class_issue, "shape average percent: bad shaping rate"},
        {"shape foo", K::class_issue, "shape foo: shaping form not read"},
        {"random-detect dscp af11 20 x", K::class_random_detect, "random-detect dscp: bad thresholds"},
        {"service-policy CHILD", K::class_service_policy, ""},
        {"drop", K::class_action, ""},
        {"compress header ip", K::class_issue, "compress: not read"}, /* no row takes it: reported */
        {"queue-limit 10 ms", K::class_issue, "queue-limit 10 ms: queue limit in bytes or time: no place in the model"},
        {"queue-limit 64 packets", K::class_queue_limit, ""},
        {"priority level 1 percent 10", K::class_bandwidth, ""},
        {"priority level 0", K::class_issue, "priority level: bad priority level"},
        {"random-detect flow count", K::class_random_detect, "random-detect flow: bad flow-based setting"},
    };
    /* IOS-XR queueing: the class's MDRR profile */
    const Case xr_cases[] = {
        {"bandwidth 100 mbps", K::xr_bandwidth, ""},
        {"bandwidth 100 tbps", K::class_issue, "bandwidth: bandwidth not read"},
        {"queue-limit 400 bytes", K::class_issue, "queue-limit: queue limit not read"},
        {"priority", K::xr_priority, ""},
        {"priority level 1", K::xr_priority, ""},
        {"shape average 10 gbps", K::class_issue, "shape average: shaping rate above 2147483647 bit/s not read"},
        {"shape average 100 cellsps", K::class_issue, "shape average: shaping rate not read"},
        {"police rate 100 mbps burst 5 packets", K::class_issue,
         "police: a rate or burst in packets or cells has no place in the model: the class is saved without this policer"},
    };
    // Runs the IOS table first, then the IOS-XR one. The two arrays differ in length and so in
    // type, and the conditional needs one common type, hence the spans. Plain "priority" is in
    // both tables with different results: class_bandwidth for IOS, xr_priority for IOS-XR.
    for (bool xr : {false, true}) {
        for (const Case &c : xr ? std::span<const Case>(xr_cases) : std::span<const Case>(cases)) {
            // The policy map and the class give the first two statements, so the line under test
            // is out[2] with line number 3. Without those two lines there would be no open class
            // for it to belong to.
            const auto out = read_ios({{"policy-map P", "", 1, 0}, {"class C", "", 2, 1}, {c.text, "", 3, 2}}, xr);
            ASSERT_EQ(out.size(), c.problem ? 3u : 2u) << c.text;
            if (!c.problem) continue;
            EXPECT_EQ(out[2].kind, c.kind) << c.text;
            EXPECT_EQ(problem_of(out[2]), c.problem) << c.text;
            EXPECT_EQ(out[2].line, 3) << c.text;
        }
    }
    // The unit is applied while reading: 100 mbps is stored as 100 x 1000 = 100000, that is in
    // kbit/s. The table above checks the kind and the problem but not this number.
    EXPECT_EQ(read_ios({{"policy-map P", "", 1, 0}, {"class C", "", 2, 1}, {"bandwidth 100 mbps", "", 3, 2}}, true)[2]
                  .form<rtrcfg::QosXrBandwidth>()
                  .value,
              100000);
}

// Covers two rules the reader keeps for names and actions: DSCP names come out in lower case and
// unresolved, and policing actions are kept in the order written, including one that cannot be
// read. The last input line sits one level below the policer, so it shows the form where actions
// follow on lines of their own.
TEST(QosRead, DscpNamesAndPolicingActionsAreKeptForTheBuilder) {
    const auto out = read_ios({{"class-map match-any C", "", 1, 0},
                               {"match ip dscp EF 46 default", "", 2, 1},
                               {"policy-map P", "", 3, 0},
                               {"class C", "", 4, 1},
                               {"police 8000 conform-action set-dscp-transmit AF11 exceed-action bogus", "", 5, 2},
                               {"violate-action drop", "", 6, 3}});
    // Six lines give six statements in the same order, so index n is line n + 1. The checks below
    // rely on this: out[1] is the match, out[4] the policer and out[5] the separate violate line.
    ASSERT_EQ(out.size(), 6u);
    // The three words take three routes: "EF" is kept as the name "ef", "46" is a number at once,
    // and "default" gives a point without a name, so nothing is left to look up for it. The text
    // stops at the keywords and leaves the values out, even when there is no problem.
    const QosStatement &match = out[1];
    ASSERT_EQ(match.kind, K::class_match);
    ASSERT_EQ(match.points.size(), 3u);
    EXPECT_EQ(match.points[0].name, "ef"); /* looked up in the alias table by the builder */
    EXPECT_EQ(match.points[1].value, 46);
    EXPECT_TRUE(match.points[2].name.empty());
    EXPECT_EQ(match.text, "match ip dscp");

    // Only the actions on the policer's own line belong to this statement. "violate-action drop"
    // from the next line is not added here, so the size is 2 and not 3; it arrives as a
    // police_actions statement of its own.
    const QosStatement &police = out[4];
    ASSERT_EQ(police.kind, K::class_police);
    ASSERT_EQ(police.actions.size(), 2u); /* an action not read is kept, not readable */
    EXPECT_EQ(police.actions[0].stage, rtrcfg::QosPoliceAction::stage_conform);
    EXPECT_EQ(police.actions[0].value.name, "af11");
    EXPECT_EQ(police.actions[1].stage, rtrcfg::QosPoliceAction::stage_exceed);
    EXPECT_FALSE(police.actions[1].readable);
    EXPECT_EQ(out[5].kind, K::police_actions);
    // at(0) throws if the vector is empty, which fails the test cleanly; indexing with [0] would
    // be undefined behaviour, and no size check comes before this line.
    EXPECT_EQ(out[5].actions.at(0).stage, rtrcfg::QosPoliceAction::stage_violate);
}

/* Each form of a policing stage's action, as IOS writes it on the policer's line or under it,
 * NX-OS on the line, and IOS-XR as "set" statements under the policer: the stage, the action and
 * the marking the model holds, or a marking it has no place for (`unheld`: the stage transmits),
 * or an action not read. An action not read leaves the stages after it read. */
TEST(QosRead, PolicingActionsOfEachFormKeepTheirStageActionAndMarking) {
    using A = rtrcfg::QosPoliceAction;
    // Short names for the two action codes, to keep the table rows narrow. A marking has no action
    // code of its own here: it is a transmit together with a set_type and a value.
    constexpr int32_t T = RTR_QOS_POLICER_ACTION_TRANSMIT, D = RTR_QOS_POLICER_ACTION_DROP;
    // What a row must match depends on its flags. With `readable` false the fields from `action`
    // on are placeholders and are not compared. With `unheld` true the action is compared, but the
    // marking's type, value and name are not.
    struct Action {
        const char *words;
        A::Stage stage;
        bool readable, unheld;
        int32_t action, set_type, value;
        const char *name; /* a DSCP name the builder looks up */
    };
    // Markings given by name resolve in two ways. Precedence names become numbers here ("critical"
    // is 5, "flash" is 3), while a DSCP name stays a name with value 0 until the builder looks it
    // up. Precedence 8 and 9 lie outside 0 to 7 and make the action unreadable. "set fr-de 1" is a
    // marking the model holds, but "set fr-de 0" is unheld and leaves a plain transmit.
    const Action cases[] = {
        {"conform-action transmit", A::stage_conform, true, false, T, 0, 0, ""},
        {"exceed-action set-dscp-transmit AF11", A::stage_exceed, true, false, T, RTR_QOS_POLICER_SET_DSCP, 0, "af11"},
        {"exceed-action set-prec-transmit critical", A::stage_exceed, true, false, T, RTR_QOS_POLICER_SET_PRECEDENCE, 5, ""},
        {"exceed-action set-prec-transmit 8", A::stage_exceed, false, false, 0, 0, 0, ""},
        {"violate-action set-qos-transmit 12", A::stage_violate, true, false, T, RTR_QOS_POLICER_SET_QOS_GROUP, 12, ""},
        {"exceed-action policed-dscp-transmit", A::stage_exceed, true, true, T, 0, 0, ""},
        {"conform-action set-cos-transmit 3", A::stage_conform, true, true, T, 0, 0, ""},
        {"conform-action set-discard-class-transmit 2", A::stage_conform, true, true, T, 0, 0, ""},
        {"exceed-action set-dscp-transmit", A::stage_exceed, false, false, 0, 0, 0, ""},
        {"exceed-action bogus", A::stage_exceed, false, false, 0, 0, 0, ""},
        {"violate drop", A::stage_violate, true, false, D, 0, 0, ""},
        {"exceed set dscp dscp table cir-markdown-map", A::stage_exceed, true, true, T, 0, 0, ""},
        /* IOS-XR */
        {"exceed-action set dscp af11", A::stage_exceed, true, false, T, RTR_QOS_POLICER_SET_DSCP, 0, "af11"},
        {"conform-action set dscp default", A::stage_conform, true, false, T, RTR_QOS_POLICER_SET_DSCP, 0, ""},
        {"conform-action set dscp 46", A::stage_conform, true, false, T, RTR_QOS_POLICER_SET_DSCP, 46, ""},
        {"exceed-action set precedence 1", A::stage_exceed, true, false, T, RTR_QOS_POLICER_SET_PRECEDENCE, 1, ""},
        {"exceed-action set precedence flash", A::stage_exceed, true, false, T, RTR_QOS_POLICER_SET_PRECEDENCE, 3, ""},
        {"conform-action set qos-group 2", A::stage_conform, true, false, T, RTR_QOS_POLICER_SET_QOS_GROUP, 2, ""},
        {"violate-action set mpls experimental imposition 3", A::stage_violate, true, false, T,
         RTR_QOS_POLICER_SET_MPLS_EXP_IMPOSITION, 3, ""},
        {"exceed-action set atm-clp", A::stage_exceed, true, false, T, RTR_QOS_POLICER_SET_ATM_CLP, 0, ""},
        {"exceed-action set fr-de 1", A::stage_exceed, true, false, T, RTR_QOS_POLICER_SET_FR_DE, 0, ""},
        {"exceed-action set fr-de 0", A::stage_exceed, true, true, T, 0, 0, ""},
        {"conform-action set cos 3", A::stage_conform, true, true, T, 0, 0, ""},
        {"conform-action set cos inner 3", A::stage_conform, true, true, T, 0, 0, ""},
        {"exceed-action set discard-class 1", A::stage_exceed, true, true, T, 0, 0, ""},
        {"exceed-action set dscp tunnel af11", A::stage_exceed, true, true, T, 0, 0, ""},
        {"exceed-action set mpls experimental topmost 3", A::stage_exceed, true, true, T, 0, 0, ""},
        {"exceed-action set precedence 9", A::stage_exceed, false, false, 0, 0, 0, ""},
        {"exceed-action set dscp", A::stage_exceed, false, false, 0, 0, 0, ""},
        {"exceed-action set", A::stage_exceed, false, false, 0, 0, 0, ""},
        {"conform-action transmit extra", A::stage_conform, false, false, 0, 0, 0, ""},
        {"conform-color GREEN", A::stage_none, false, false, 0, 0, 0, ""},
    };
    for (const Action &c : cases) {
        SCOPED_TRACE(c.words);
        // The words go on a line of their own at depth 3, below the policer at depth 2, so every
        // row passes through the same reading of a stage whichever platform's wording it uses.
        const auto out =
            read_ios({{"policy-map P", "", 1, 0}, {"class C", "", 2, 1}, {"police 8000", "", 3, 2}, {c.words, "", 4, 3}});
        ASSERT_EQ(out.size(), 4u);
        ASSERT_EQ(out[3].kind, K::police_actions);
        // The whole line is one action, also when it fails: "conform-action transmit extra" is one
        // unreadable action, not a transmit with a word left over. Reading it as a transmit would
        // drop the extra word silently.
        ASSERT_EQ(out[3].actions.size(), 1u);
        const A &a = out[3].actions[0];
        EXPECT_EQ(a.text, c.words) << "a report names the stage's own words";
        EXPECT_EQ(a.stage, c.stage);
        EXPECT_EQ(a.readable, c.readable);
        EXPECT_EQ(a.unheld, c.unheld);
        if (!c.readable) continue;
        EXPECT_EQ(a.action, c.action);
        // For an unheld marking the field is compared with itself, so the check passes whatever
        // the reader left there; for the others it must equal the row's type.
        EXPECT_EQ(a.set_type, c.unheld ? a.set_type : c.set_type);
        if (c.unheld) continue;
        EXPECT_EQ(a.value.value, c.value);
        EXPECT_EQ(a.value.name, c.name);
    }
    /* on one line: a stage not read, and the stages after it */
    const auto line =
        read_ios({{"policy-map P", "", 1, 0},
                  {"class C", "", 2, 1},
                  {"police 8000 conform-action bogus 1 exceed-action set-dscp-transmit af11 violate-action drop", "", 3, 2}});
    // The three stages share the policer's line, so they are found in the policer statement at
    // out[2], unlike the rows above, where a separate line gave a statement of its own.
    ASSERT_EQ(line.size(), 3u);
    const std::vector<A> &acts = line[2].actions;
    ASSERT_EQ(acts.size(), 3u);
    // An unreadable stage takes the words up to the next stage keyword, so the stray "1" belongs
    // to it. If it stopped at "bogus", the "1" would be left over in front of "exceed-action".
    EXPECT_EQ(acts[0].text, "conform-action bogus 1");
    EXPECT_FALSE(acts[0].readable);
    EXPECT_TRUE(acts[1].readable);
    EXPECT_EQ(acts[1].value.name, "af11");
    EXPECT_EQ(acts[2].action, D);
}

/* Words a handler does not take are reported with the statement (which keeps what it read), and
 * a block of another type than QoS is reported with the lines under it: never passed over. */
TEST(QosRead, WordsAndBlocksNotTakenAreReported) {
    // Each row brings its full input, because the statements live in different places: class maps
    // and policy maps at the top, "drop" and "priority" inside a class, and the last two under an
    // interface scope.
    struct Trailing {
        std::vector<KeptLine> lines;
        K kind;             /* what the statement itself becomes */
        const char *report; /* the report that comes with it */
    };
    const Trailing cases[] = {
        {{{"class-map match-all C extra", "", 1, 0}},
         K::class_map,
         "class-map match-all C extra: words after the statement not read"},
        {{{"policy-map P x", "", 1, 0}}, K::policy_map, "policy-map P x: words after the statement not read"},
        {{{"policy-map P", "", 1, 0}, {"class C", "", 2, 1}, {"drop log", "", 3, 2}},
         K::class_action,
         "drop log: words after the statement not read"},
        {{{"policy-map P", "", 1, 0}, {"class C", "", 2, 1}, {"priority 100 200 300", "", 3, 2}},
         K::class_bandwidth,
         "priority 100 200 300: words after the statement not read"},
        {{{"service-policy input P now", "Gi0/0", 1, 0}},
         K::intf_service_policy,
         "service-policy input P now: words after the statement not read"},
        {{{"hold-queue 100 out 5", "Gi0/0", 1, 0}},
         K::intf_hold_queue,
         "hold-queue 100 out 5: words after the statement not read"},
    };
    for (const Trailing &c : cases) {
        // Unlike a bad value, extra words give two statements: the one that was read, free of
        // problems, and a separate K::issue that holds the report. "priority 100 200 300" thus
        // still gives its class_bandwidth, and the full line is reported beside it.
        const auto out = read_ios(c.lines);
        SCOPED_TRACE(c.report);
        // The statements are searched for, not indexed, since the rows have one to three input
        // lines and the test does not fix where the report stands relative to the statement it
        // belongs to.
        bool kept = false, reported = false;
        for (const QosStatement &s : out) {
            kept = kept || (s.kind == c.kind && !s.problem());
            reported = reported || (s.kind == K::issue && problem_of(s) == c.report);
        }
        EXPECT_TRUE(kept) << "the statement keeps what it read";
        EXPECT_TRUE(reported);
    }
    /* an inspection class map (zone-based firewall) and a control policy: the header is
     * reported, the lines under it with it; a policy of another type on an interface too */
    const auto other = read_ios({{"class-map type inspect match-any CI", "", 1, 0},
                                 {"match protocol tcp", "", 2, 1},
                                 {"policy-map type control subscriber P", "", 3, 0},
                                 {"class type inspect CI", "", 4, 1},
                                 {"inspect", "", 5, 2},
                                 {"service-policy type control subscriber P", "Gi0/1", 6, 0}});
    // Every statement is turned into "line problem" and the complete list is compared, so an
    // extra, missing or reordered report fails as well. A statement without a problem would show
    // up as a bare line number and a space.
    std::vector<std::string> reported;
    for (const QosStatement &s : other) reported.push_back(std::to_string(s.line) + " " + problem_of(s));
    EXPECT_EQ(reported, (std::vector<std::string>{
                            "1 class-map type inspect: not read: the model has no place for it",
                            "2 match protocol: in a block that is not read",
                            "3 policy-map type control: not read: the model has no place for it",
                            "4 class type: in a block that is not read",
                            "5 inspect: in a block that is not read",
                            "6 service-policy type control: not read: the model has no place for it",
                        }));
}

// These statements need no class around them: they are global, or belong to the interface given as
// scope. Several keep their own kind and a problem at the same time, so the part read before the
// problem must survive along with the report.
TEST(QosRead, GlobalsAndInterfaceStatementsKeepWhatComesBeforeTheirProblem) {
    const auto out = read_ios({{"priority-list 1 queue-limit 10 20 x 40", "", 1, 0},
                               {"priority-list 99 default high", "", 2, 0},
                               {"queue-list 1 queue 3 limit 40 bogus 5", "", 3, 0},
                               {"traffic-shape adaptive 2000", "Ethernet0", 4, 0},
                               {"fair-queue tos 3 bogus 20", "Ethernet0", 5, 0},
                               {"bandwidth 100", "", 6, 2}}); /* no block open: reported */
    // One statement per line, in order, whether or not it has a problem. The indexed checks below
    // depend on it.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].kind, K::priority_list);
    // Reading stops at the first bad value: 10 and 20 are kept, "x" is the problem, and the valid
    // 40 after it is not taken, since its place in the list would no longer be certain.
    EXPECT_EQ(out[0].form<rtrcfg::QosQueueList>().settings, (std::vector<int32_t>{10, 20})); /* set before the bad one */
    EXPECT_EQ(problem_of(out[0]), "priority-list 1 queue-limit: bad queue limit");
    EXPECT_EQ(out[1].kind, K::issue); /* before the list exists */
    // The limit of 40 is complete before "bogus" is met, so it stays in the settings; "bogus 5"
    // adds nothing to them and only gives rise to the problem.
    EXPECT_EQ(out[2].form<rtrcfg::QosQueueList>().settings, (std::vector<int32_t>{1, 40}));
    EXPECT_EQ(problem_of(out[2]), "queue-list 1 queue 3: form not read");
    EXPECT_EQ(out[3].kind, K::intf_traffic_shape);
    // The scope is copied from the kept line and is what ties the statement to its interface,
    // since the text itself does not name one.
    EXPECT_EQ(out[3].scope, "Ethernet0");
    EXPECT_EQ(out[3].form<rtrcfg::QosTrafficShape>().adaptive_rate, 2000);
    EXPECT_EQ(out[4].kind, K::intf_dwfq); /* the profile is made, then the problem reported */
    EXPECT_EQ(problem_of(out[4]), "fair-queue tos: bad class setting");
    EXPECT_EQ(out[5].kind, K::issue);
    EXPECT_EQ(problem_of(out[5]), "bandwidth 100: in a block that is not read");
}

/* Each class-map criterion: its values (IOS lists, NX-OS comma lists and ranges, IOS-XR's ipv4
 * qualifier), or, when it is not read whole, a mark of it that carries why (never a part of it,
 * which would match more than the device's criterion). */
TEST(QosRead, ClassMatchCriteriaAreReadWholeOrMarkedUnread) {
    // One criterion and what it must read into. `values` is compared only when `problem` is empty,
    // so its empty list in the other rows makes no claim about points left behind by a failed
    // read.
    struct Row {
        const char *text;
        std::vector<int32_t> values; /* -1: a name for the builder */
        bool negated;
        const char *problem; /* "": read */
    };
    // Ranges include both ends, so "10-12" gives 10, 11 and 12, and commas, ranges and spaces may
    // be mixed: "10-12,af41 ef" gives those three and two names. A reversed range (12-10), a
    // trailing comma or a CoS above 7 makes the whole criterion bad instead of shortening it.
    const Row rows[] = {
        {"match dscp 26,34", {26, 34}, false, ""},
        {"match dscp 10-12", {10, 11, 12}, false, ""},
        {"match dscp 10-12,af41 ef", {10, 11, 12, -1, -1}, false, ""},
        {"match cos 3,4", {3, 4}, false, ""},
        {"match cos 0-2", {0, 1, 2}, false, ""},
        {"match precedence 3,5", {3, 5}, false, ""},
        {"match ip precedence flash-override critical", {4, 5}, false, ""},
        {"match dscp ipv4 cs4", {-1}, false, ""},
        {"match not dscp ipv4 cs2 cs3 cs4", {-1, -1, -1}, true, ""},
        {"match precedence ipv4 3", {3}, false, ""},
        {"match dscp ipv6 ef", {}, false, "match dscp ipv6: a criterion of IPv6 packets has no place in the model"},
        {"match cos inner 3", {}, false, "match cos inner: the inner tag of a double-tagged frame has no place in the model"},
        {"match dscp 12-10", {}, false, "match dscp: bad value"},
        {"match dscp 10,", {}, false, "match dscp: bad value"},
        {"match cos 8", {}, false, "match cos: bad value"},
        {"match not dscp", {}, true, "match not dscp: missing value"},
        {"match security-group source tag 10", {}, false, "match security-group: match criterion not read"},
        {"match protocol http url \"*.exe\"", {}, false, "match protocol http url \"*.exe\": words after the criterion not read"},
        {"match not any", {}, true, "match not any: a criterion that takes no packet has no place in the model"},
        {"match not packet length min 100",
         {},
         true,
         "match not packet length: a negated packet length has no place in the model"},
        {"match not ip rtp 16384 100", {}, true, "match not ip rtp: a negated port range has no place in the model"},
        {"match access-group ipv6 V6",
         {},
         false,
         "match access-group ipv6: a criterion of IPv6 packets has no place in the model"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        const auto out = read_ios({{"class-map C", "", 1, 0}, {r.text, "", 2, 1}});
        ASSERT_EQ(out.size(), 2u);
        const QosStatement &m = out[1];
        // An unread criterion keeps the kind class_match, where a failed policy-class line mostly
        // becomes class_issue. This way the class map still shows that a criterion was there; if
        // it went missing, the class would seem to match more than it does.
        EXPECT_EQ(m.kind, K::class_match);
        EXPECT_EQ(m.line, 2);
        // The negation is kept even when the criterion fails: "match not dscp" has no value to
        // read but is still marked negated.
        EXPECT_EQ(m.form<rtrcfg::QosClassMatch>().negated, r.negated);
        // The flag and the problem must agree in both directions: a row with a report is marked
        // unread, and one without is not.
        EXPECT_EQ(m.form<rtrcfg::QosClassMatch>().unread, *r.problem != '\0');
        EXPECT_EQ(problem_of(m), r.problem);
        std::vector<int32_t> values;
        // Flattens the points so that they compare as plain integers. A point with a name has no
        // final number yet and is shown as -1, which cannot be mistaken for a DSCP, precedence or
        // CoS value.
        for (const rtrcfg::QosCodePoint &p : m.points) values.push_back(p.name.empty() ? p.value : -1);
        if (*r.problem == '\0') {
            EXPECT_EQ(values, r.values);
        }
    }
    /* "match any" makes no criterion; IOS-XR names an access list after "ipv4" */
    const auto any = read_ios({{"class-map C", "", 1, 0}, {"match any", "", 2, 1}, {"match access-group ipv4 WEB", "", 3, 1}});
    ASSERT_EQ(any.size(), 3u);
    // "match any" still gives a class_match statement, told apart by this flag and free of
    // problems, so it is neither dropped nor reported. "match not any" in the table above is the
    // opposite case and is unread.
    EXPECT_TRUE(any[1].form<rtrcfg::QosClassMatch>().any);
    EXPECT_FALSE(any[1].problem());
    // The qualifier "ipv4" is skipped and must not be taken for the list's name. With "ipv6" in
    // its place the criterion is unread, as the table above shows.
    EXPECT_EQ(any[2].name, "WEB");
}

/* A class map needs all its criteria unless it says "match-any"; a table map's default copies,
 * ignores or sets a value. */
TEST(QosRead, ClassMapModeAndTableMapDefaultKeepWhatTheLineSays) {
    // The word after "class-map" may be a mode, a type or the name itself. "type qos" is accepted
    // and passed over, while "type inspect" in the test above is reported as a block that is not
    // read. With no mode word the result is `all`.
    const struct {
        const char *text;
        rtrcfg::QosMatchMode mode;
    } modes[] = {
        {"class-map match-any C", rtrcfg::QosMatchMode::any},
        {"class-map match-all C", rtrcfg::QosMatchMode::all},
        {"class-map type qos match-any C", rtrcfg::QosMatchMode::any},
        {"class-map C", rtrcfg::QosMatchMode::all},
    };
    for (const auto &c : modes) {
        const auto out = read_ios({{c.text, "", 1, 0}});
        ASSERT_EQ(out.size(), 1u) << c.text;
        EXPECT_EQ(out[0].kind, K::class_map) << c.text;
        // The name has to be found after the optional words. Taking the second word of the line
        // would give "match-any" or "type" in three of the four rows.
        EXPECT_EQ(out[0].name, "C") << c.text;
        EXPECT_EQ(out[0].form<rtrcfg::QosClassMap>().mode, c.mode) << c.text;
    }
    using rtrcfg::QosTableDefault;
    // One integer field serves two purposes: kCopy and kIgnore stand for the two keywords, and
    // anything else is the value to set. The row "default 0" makes sure that a zero is read as a
    // value and not as a missing one.
    const struct {
        const char *text;
        int32_t to;
    } defaults[] = {{"default copy", QosTableDefault::kCopy}, {"default ignore", QosTableDefault::kIgnore}, {"default 0", 0}};
    for (const auto &c : defaults) {
        // The default line is placed at depth 1 because it belongs to the table map opened above
        // it, which is why the statement to check is out[1].
        const auto out = read_ios({{"table-map T", "", 1, 0}, {c.text, "", 2, 1}});
        ASSERT_EQ(out.size(), 2u) << c.text;
        EXPECT_EQ(out[1].kind, K::table_map_default) << c.text;
        EXPECT_EQ(out[1].form<QosTableDefault>().to, c.to) << c.text;
    }
}

// Every path is read in a config of its own, so a result cannot depend on a policer, scheduler or
// classifier defined by another path. Many failed paths keep a specific kind such as jn_policer or
// jn_scheduler along with their problem; class-of-service paths that fit none of these become
// jn_cos.
TEST(QosRead, JunosPathsBecomeCosPolicerAndInterfaceStatements) {
    const Case cases[] = {
        {"firewall policer P1 then discard", K::jn_policer, ""},
        {"firewall policer P1", K::other_block, "firewall policer P1: not read: the model has no place for it"},
        {"firewall policer P3 if-exceeding bandwidth-percent 200", K::jn_policer,
         "firewall policer P3 if-exceeding bandwidth-percent: bad bandwidth percentage"},
        {"class-of-service forwarding-classes queue 5 high5", K::jn_cos,
         "class-of-service forwarding-classes queue 5 high5: queue above 3: no place in the model"},
        {"class-of-service forwarding-classes queue x bad", K::jn_cos, "class-of-service forwarding-classes queue x: bad queue"},
        {"class-of-service code-point-aliases dscp my-bad 10x", K::jn_cos,
         "class-of-service code-point-aliases dscp: bad code point"},
        {"class-of-service drop-profiles D3 interpolate fill-level [ 1 x ]", K::jn_drop_profile,
         "class-of-service drop-profiles D3 interpolate fill-level: bad value list"},
        {"class-of-service schedulers S3 priority bogus", K::jn_scheduler,
         "class-of-service schedulers S3 priority: priority not read"},
        {"class-of-service schedulers S3 transmit-rate exact", K::jn_scheduler, ""},
        {"class-of-service classifiers bogus C3 forwarding-class be loss-priority low code-points 000", K::jn_cos,
         "class-of-service classifiers bogus: classifier kind not read"},
        {"class-of-service classifiers dscp C3 import default", K::jn_classifier, ""},
        {"class-of-service classifiers dscp C3 forwarding-class be", K::jn_cos,
         "class-of-service classifiers dscp C3 forwarding-class be: entry without its code points: not read"},
        {"class-of-service classifiers dscp C3 import C4", K::jn_cos,
         "class-of-service classifiers dscp C3 import: import of another classifier not read"},
        {"class-of-service classifiers dscp C3 forwarding-class be loss-priority medium-high code-points 000001", K::jn_cos,
         "class-of-service classifiers dscp C3 forwarding-class be loss-priority medium-high: loss priority not read"},
        {"class-of-service classifiers exp C3 bogus 1", K::jn_cos, "class-of-service classifiers exp C3 bogus: form not read"},
        {"class-of-service rewrite-rules exp R3 import default", K::jn_rewrite, ""},
        {"class-of-service rewrite-rules dscp-ipv6 R3 forwarding-class be loss-priority low code-point 000000", K::jn_cos,
         "class-of-service rewrite-rules dscp-ipv6: rewrite rule kind not read"},
        {"class-of-service rewrite-rules dscp R3 forwarding-class be code-point 000000", K::jn_cos,
         "class-of-service rewrite-rules dscp R3 forwarding-class: form not read"},
        {"class-of-service interfaces ge-0/0/1 shaping-rate bogus", K::jn_cos_interface,
         "class-of-service interfaces ge-0/0/1 shaping-rate: bad shaping rate"},
        {"class-of-service forwarding-policy next-hop-map NH forwarding-class be next-hop [ 10.0.0.1 bad ]", K::jn_next_hop_map,
         "class-of-service forwarding-policy next-hop-map NH forwarding-class be next-hop [ 10.0.0.1: bad next-hop "
         "address"},
        {"class-of-service bogus-section thing", K::jn_cos,
         "class-of-service bogus-section thing: not read: the model has no place for it"},
        /* a statement that keeps nothing is reported, never passed over */
        {"class-of-service schedulers S3 excess-rate percent 20", K::jn_scheduler,
         "class-of-service schedulers S3 excess-rate: not read: the model has no place for it"},
        {"class-of-service forwarding-policy next-hop-map NH forwarding-class be discard", K::jn_cos,
         "class-of-service forwarding-policy next-hop-map NH forwarding-class be discard: not read: the model has no place for "
         "it"},
        {"class-of-service interfaces ge-0/0/1 unit 0 forwarding-class be", K::jn_cos_interface,
         "class-of-service interfaces ge-0/0/1 unit 0 forwarding-class: not read: the model has no place for it"},
        {"firewall policer P4 then out-of-profile", K::jn_policer,
         "firewall policer P4 then: not read: the model has no place for it"},
        {"firewall policer P5 then loss-priority medium-high", K::jn_policer, ""},
        {"firewall policer P5 then loss-priority bogus", K::jn_policer,
         "firewall policer P5 then loss-priority: bad loss priority"},
    };
    for (const Case &c : cases) {
        const auto out = read_junos({c.text});
        // One path gives exactly one statement, also when it fails: the problem travels on the
        // statement itself and not in a second one, as it does for extra words in the IOS reader.
        ASSERT_EQ(out.size(), 1u) << c.text;
        EXPECT_EQ(out[0].kind, c.kind) << c.text;
        EXPECT_EQ(problem_of(out[0]), c.problem) << c.text;
    }
    /* the loss priorities the model holds (1 low, 2 high) and the medium ones it has none for (0) */
    for (const auto &[word, priority] : {std::pair{"low", 1}, std::pair{"high", 2}, std::pair{"medium-low", 0}}) {
        // The three words differ only at the end of the path, so a difference in the result comes
        // from the loss priority alone. "medium-low" must still give a statement, with 0 in the
        // field.
        const auto p = read_junos({std::string("firewall policer P then loss-priority ") + word});
        EXPECT_EQ(p.at(0).form<rtrcfg::QosJnPolicer>().loss_priority, priority) << word;
    }
    // The bracketed list stays together: both code points land in one classifier statement that
    // shares the forwarding class and the loss priority, rather than in one statement per code
    // point.
    const auto cls =
        read_junos({"class-of-service classifiers dscp C forwarding-class be loss-priority high code-points [ 001010 ef ]"});
    ASSERT_EQ(cls.at(0).points.size(), 2u);
    // Code points are written in binary: 001010 is 8 + 2 = 10. Read as a decimal number it would
    // be 1010, far outside the six bits of a DSCP.
    EXPECT_EQ(cls[0].points[0].value, 10);
    // A word that is not binary digits is kept as a name for a later lookup, the same split
    // between value and name as in the IOS match criteria.
    EXPECT_EQ(cls[0].points[1].name, "ef");
    EXPECT_TRUE(cls[0].form<rtrcfg::QosClassifier>().high_loss);
    EXPECT_EQ(cls[0].form<rtrcfg::QosClassifier>().forwarding_class, "be");
}

} // namespace
