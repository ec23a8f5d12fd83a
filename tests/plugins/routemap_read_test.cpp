/* Reading route-map "match" and "set" statements: each form into what the records hold, and a
 * malformed one, or one the records have no place for, into the reason reported with its line. */
#include "common/ir/config_ir.h"
#include "common/ir/routemap_ir.h"
#include "common/text/config_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rtrcfg;

namespace {

// Single match and set statements, cut into words, go straight to their readers, and the tests
// compare the record filled in and the reason returned. Tables hold one statement per row with its
// expected outcome, and shorter tests check fields the tables leave out. The last test sends a
// whole configuration through parse_any() to see how those reasons reach the issue list and what
// becomes of the clause. The words are views and not copies, so a statement must outlive them, as
// the string literals here do.
std::vector<std::string_view> words(const char *statement) {
    std::vector<std::string_view> w;
    text::split_words(statement, w);
    return w;
}

// The readers return null for a statement read in full. It becomes an empty string here, because a
// std::string cannot be built from null and the tables write success as "".
std::string reason_of(const char *why) { return why ? why : ""; }

// A reason and a filled record can come together. "community c1 c2 exact-match" keeps its kind and
// text and still returns a reason, and "route-type internal nssa-external" keeps the one type it
// understood. Whoever calls the reader has to go by the reason and not by the kind alone.
TEST(RouteMapReader, MatchForms) {
    using Kind = RouteMapMatch::Kind;
    // Numbers fail in two ways. 99999999999 does not fit in 32 bits and is out of range, while
    // 4294967295 is a valid 32-bit value that a signed 32-bit field cannot hold, so its reason
    // speaks of the model. One such value refuses the whole statement, as in "tag 5 4294967295".
    const struct Case {
        const char *statement; /* the words after "match" */
        Kind kind;
        std::vector<std::string> names; /* or the text, as one entry */
        // The types are compared in the order they were written. In "external type-2 local
        // external" the first two words make one type, and the last "external" stands alone, so
        // four words give three types.
        std::vector<RouteType> types;
        const char *reason;
    } cases[] = {
        {"ip address prefix-list pl1 pl2", Kind::destination, {"pl1", "pl2"}, {}, ""},
        {"ipv4 next-hop 10", Kind::next_hop, {"10"}, {}, ""},
        /* the advertising router: no property of the policy terms holds it */
        {"ip route-source prefix-list PEERS", Kind::none, {}, {}, "the route source has no place in the model"},
        {"ipv4 route-source 10 20", Kind::none, {}, {}, "the route source has no place in the model"},
        {"ip address prefix-list", Kind::none, {}, {}, "missing list name"},
        {"ip flowspec F", Kind::none, {}, {}, "unsupported ip match"},
        {"ip address ip prefix-list PL", Kind::none, {}, {}, "expected ip address|next-hop [prefix-list] NAME..."},
        {"community c1 c2", Kind::community, {"c1 c2"}, {}, ""},
        /* an exact match has no place (the parser leaves the clause out) */
        {"community c1 c2 exact-match", Kind::community, {"c1 c2"}, {}, "exact-match has no place in the model"},
        {"community exact-match", Kind::none, {}, {}, "missing community list"},
        {"extcommunity E1", Kind::none, {}, {}, "an extended-community match has no place in the model; not read"},
        {"as-path 5 6", Kind::as_path, {"5", "6"}, {}, ""},
        {"interface Gi0/1", Kind::interface, {"Gi0/1"}, {}, ""},
        {"metric 20", Kind::metric, {}, {}, ""},
        {"metric 99999999999", Kind::none, {}, {}, "number out of range (0..4294967295)"},
        /* the router takes 32-bit values; the records hold 31 bits */
        {"metric 4294967295", Kind::none, {}, {}, "value above 2147483647 not read: the model has no place for it"},
        {"tag 5 4294967295", Kind::none, {}, {}, "value above 2147483647 not read: the model has no place for it"},
        /* a deviation and an EIGRP external metric have no place; two metrics are no form */
        {"metric 20 +- 5", Kind::none, {}, {}, "the model has no place for a metric deviation"},
        {"metric external 20", Kind::none, {}, {}, "the model has no place for an external metric match"},
        {"metric 20 30", Kind::none, {}, {}, "expected metric N [+- DEVIATION]"},
        {"mpls-label", Kind::none, {}, {}, "the model has no place for this match"},
        {"tag 5 6", Kind::tag, {"5 6"}, {}, ""},
        {"length 100 1500", Kind::packet_length, {}, {}, ""},
        {"length 1500", Kind::none, {}, {}, "expected length MIN MAX"},
        {"length 1500 100", Kind::none, {}, {}, "expected length MIN MAX"},
        {"source-protocol ospf 1", Kind::source_protocol, {"ospf 1"}, {}, ""},
        {"route-type external type-2 local external",
         Kind::route_type,
         {},
         {RouteType::external_type_2, RouteType::local, RouteType::external},
         ""},
        /* IS-IS levels, or route types, not both: one condition of two kinds */
        {"route-type level-1 level-2", Kind::level, {}, {}, ""},
        {"route-type internal level-1",
         Kind::none,
         {},
         {RouteType::internal},
         "a route type beside an IS-IS level has no place in the model"},
        {"route-type internal nssa-external", Kind::none, {}, {RouteType::internal}, "route type has no place in the model"},
        {"frobnicate 7", Kind::none, {}, {}, "unsupported match"},
        {"metric", Kind::none, {}, {}, "missing match value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        // Each row starts from a fresh record, so a field that the reader fails to set cannot pass
        // with a value left by the row before.
        RouteMapMatch m;
        EXPECT_EQ(reason_of(route_map_match_read(words(c.statement), m)), c.reason);
        EXPECT_EQ(m.kind, c.kind);
        // These three kinds keep their words as one text, so the row's single entry is compared
        // with that text: "tag 5 6" is held as "5 6", not as two names. The other kinds are
        // compared word by word.
        if (c.kind == Kind::community || c.kind == Kind::tag || c.kind == Kind::source_protocol)
            EXPECT_EQ(std::vector<std::string>{m.text}, c.names);
        else EXPECT_EQ(m.names, c.names);
        // The types are compared on failing rows too, which is how the table shows that "internal"
        // remains in the record when the word after it is refused.
        EXPECT_EQ(m.route_types, c.types);
    }
    // The table has no column for numbers, so the bounds of a length match are checked here: the
    // lower goes to value and the upper to high. The table already shows that 1500 before 100 is
    // refused, so the lower bound does not exceed the upper in a match that was read.
    RouteMapMatch length;
    route_map_match_read(words("length 100 1500"), length);
    EXPECT_EQ(length.value, 100);
    EXPECT_EQ(length.high, 1500);
    // Prefix lists share the names field with other lists, and the names alone do not say which
    // kind they belong to. This flag does, so it has to be looked at together with them.
    RouteMapMatch prefixes;
    route_map_match_read(words("ip address prefix-list pl1"), prefixes);
    EXPECT_TRUE(prefixes.prefix_lists);
}

// The reasons fall into two groups that must stay apart. "expected ..." or "out of range" tells
// the user that the statement is wrong, while "not read" tells them that a valid statement has no
// place in the model. A row put in the wrong group would send the user looking for a mistake that
// is not there.
TEST(RouteMapReader, SetForms) {
    using Kind = RouteMapSet::Kind;
    const struct Case {
        const char *statement; /* the words after "set" */
        Kind kind;
        // The field is a signed 32-bit number, so 2147483647 is the largest value it takes, and
        // "tag 2147483648" is refused for being one above it. For an origin, -1 means that no AS
        // was written, since 0 lies in the accepted range. The numbers on rows of kind none are
        // not compared.
        int32_t value;
        // This holds the words left once the keywords are taken off: "community 1:2 additive"
        // leaves "1:2" and "comm-list CE delete" leaves "CE". Lists of values stay one text, as in
        // "65000 65000".
        const char *text;
        const char *reason;
        bool remove; /* the communities of the list are taken away ("additive" adds) */
    } cases[] = {
        {"metric 50", Kind::metric, 50, "", "", false},
        {"metric 10000 100 255 1 1500", Kind::eigrp_metric, 0, "", "", false},
        {"metric abc", Kind::none, 0, "", "expected a number", false},
        {"metric 99999999999", Kind::none, 0, "", "number out of range (0..4294967295)", false},
        /* values the router takes that the records cannot hold: not read, not malformed */
        {"metric 3000000000", Kind::none, 0, "", "value above 2147483647 not read: the model has no place for it", false},
        {"metric +4294967295", Kind::none, 0, "", "value above 2147483647 not read: the model has no place for it", false},
        {"local-preference 4294967295", Kind::none, 0, "", "value above 2147483647 not read: the model has no place for it",
         false},
        {"tag 2147483648", Kind::none, 0, "", "value above 2147483647 not read: the model has no place for it", false},
        {"local-preference 350", Kind::local_preference, 350, "", "", false},
        {"weight 200", Kind::weight, 200, "", "", false},
        {"tag 77", Kind::tag, 77, "", "", false},
        {"tag +5", Kind::none, 0, "", "expected a number", false},
        /* a word past the values is no form: never dropped */
        {"metric 50 60", Kind::none, 0, "", "expected metric [+|-]N or BANDWIDTH DELAY RELIABILITY LOAD MTU", false},
        {"local-preference 200 300", Kind::none, 200, "", "expected one number", false},
        {"tag 77 88", Kind::none, 77, "", "expected one tag", false},
        {"origin igp 65001", Kind::none, -1, "", "expected igp, egp [AS] or incomplete", false},
        {"metric-type type-1 x", Kind::none, 0, "", "expected type-1, type-2, internal or external", false},
        {"interface Tunnel1 Null0", Kind::interface, 0, "Tunnel1 Null0", "", false},
        {"as-path prepend 65000 65000", Kind::as_path_prepend, 0, "65000 65000", "", false},
        {"as-path prepend 1.10 65000", Kind::as_path_prepend, 0, "1.10 65000", "", false},
        {"as-path prepend 65000 dup", Kind::none, 0, "", "expected as-path prepend AS...", false},
        /* valid forms without a place: reported as not read, not as malformed */
        {"as-path prepend last-as 3", Kind::none, 0, "", "not read: the model has no place for prepending the neighbour's AS",
         false},
        {"as-path tag", Kind::none, 0, "", "not read: the model has no place for this AS-path change", false},
        {"as-path replace any", Kind::none, 0, "", "not read: the model has no place for this AS-path change", false},
        {"extcommunity soo 65000:1", Kind::none, 0, "", "not read: the model has no place for this extended-community kind",
         false},
        {"automatic-tag", Kind::none, 0, "", "not read: the model has no place for this action", false},
        {"community 1:2 additive", Kind::community, 0, "1:2", "", false},
        {"extcommunity rt 65000:1", Kind::ext_community, 0, "65000:1", "", false},
        /* the communities of a list taken away */
        {"comm-list CE delete", Kind::community, 0, "CE", "", true},
        {"extcomm-list XE delete", Kind::ext_community, 0, "XE", "", true},
        {"comm-list CE", Kind::none, 0, "", "expected comm-list LIST delete", false},
        {"comm-list CE delete now", Kind::none, 0, "", "expected comm-list LIST delete", false},
        {"origin egp 65001", Kind::origin, 65001, "", "", false},
        {"origin egp", Kind::origin, -1, "", "", false},
        {"origin incomplete", Kind::origin, -1, "", "", false},
        {"origin egp 99999999999", Kind::none, 0, "", "AS number out of range (0..4294967295)", false},
        {"origin egp 4200000000", Kind::none, 0, "", "AS number above 2147483647 not read", false},
        {"origin egp 65001.5", Kind::none, 0, "", "expected an AS number", false},
        {"origin bgp", Kind::none, 0, "", "expected igp, egp or incomplete", false},
        {"metric-type internal", Kind::metric_type, 0, "", "", false},
        {"metric-type type-3", Kind::none, 0, "", "expected type-1, type-2, internal or external", false},
        {"interface Null0", Kind::interface, 0, "Null0", "", false},
        {"ip next-hop 10.0.0.1 10.0.0.2", Kind::next_hop, 0, "10.0.0.1 10.0.0.2", "", false},
        {"ip default next-hop 10.0.0.3", Kind::default_next_hop, 0, "10.0.0.3", "", false},
        {"ip next-hop", Kind::none, 0, "", "expected ip [default] next-hop ADDRESS", false},
        {"ip precedence 5", Kind::none, 0, "", "not read: the model has no place for this action", false},
        {"ip frobnicate 5", Kind::none, 0, "", "expected ip [default] next-hop ADDRESS", false},
        /* forms the device takes that the model has no place for: not read, never malformed */
        {"nlri unicast multicast", Kind::none, 0, "", "not read: the model has no place for this action", false},
        {"qos-group 3", Kind::none, 0, "", "not read: the model has no place for this action", false},
        {"ip address prefix-list ODR", Kind::none, 0, "", "not read: the model has no place for this action", false},
        {"dampening 15 750 2000 60", Kind::damping, 0, "", "", false},
        {"dampening 15 750", Kind::none, 0, "", "expected dampening HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS", false},
        {"bogus 1", Kind::none, 0, "", "unsupported set", false},
        {"weight", Kind::none, 0, "", "missing set value", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        RouteMapSet s;
        EXPECT_EQ(reason_of(route_map_set_read(words(c.statement), s)), c.reason);
        EXPECT_EQ(s.kind, c.kind);
        // A refused statement makes no promise about its value, and the EIGRP metric and dampening
        // forms carry five and four numbers, which the single value cannot stand for. Those rows
        // are left out of this comparison.
        if (c.kind != Kind::none && c.kind != Kind::eigrp_metric && c.kind != Kind::damping) {
            EXPECT_EQ(s.value, c.value);
        }
        // The text is compared on refused rows as well, so "as-path prepend 65000 dup" must not
        // leave the 65000 it had already passed.
        EXPECT_EQ(s.text, c.text);
        // Both the add and the delete forms give the same kind, so this flag alone separates a
        // list to be taken away from communities to be set. It is checked on each row to catch it
        // being set by mistake.
        EXPECT_EQ(s.remove, c.remove);
    }
}

/* The operators, origins, metric types and well-known communities the set forms name. */
TEST(RouteMapReader, SetOperatorsAndCodes) {
    // The sign goes into the operator and the value stays positive: "metric -50" gives subtract
    // and 50, not -50. Code that applies the value has to look at the operator, or it would set
    // the metric where it should change it.
    const struct {
        const char *statement;
        NumberOp op;
        int32_t value;
    } ops[] = {{"metric +50", NumberOp::add, 50}, {"metric -50", NumberOp::subtract, 50}, {"weight 5", NumberOp::set, 5}};
    for (const auto &c : ops) {
        RouteMapSet s;
        EXPECT_EQ(route_map_set_read(words(c.statement), s), nullptr) << c.statement;
        EXPECT_EQ(s.op, c.op) << c.statement;
        EXPECT_EQ(s.value, c.value) << c.statement;
    }
    // The kind says that an origin is set, and this field says which one. The AS number after egp
    // belongs to the value and must not affect the origin.
    const struct {
        const char *statement;
        Origin origin;
    } origins[] = {{"origin igp", Origin::igp}, {"origin egp 1", Origin::egp}, {"origin incomplete", Origin::incomplete}};
    for (const auto &c : origins) {
        RouteMapSet s;
        route_map_set_read(words(c.statement), s);
        EXPECT_EQ(s.origin, c.origin) << c.statement;
    }
    // The metric type has a field of its own; in the table above, a metric-type row leaves the
    // value at 0, so the type cannot be read from there.
    const struct {
        const char *statement;
        MetricType type;
    } types[] = {{"metric-type type-1", MetricType::type_1},
                 {"metric-type type-2", MetricType::type_2},
                 {"metric-type internal", MetricType::internal},
                 {"metric-type external", MetricType::external}};
    for (const auto &c : types) {
        RouteMapSet s;
        route_map_set_read(words(c.statement), s);
        EXPECT_EQ(s.metric_type, c.type) << c.statement;
    }
    // A well-known community given by name is held as a code and leaves the text empty. A written
    // one such as "1:2" does the reverse: it is kept as text, and the code says kCommunityWritten.
    const struct {
        const char *statement;
        int32_t community;
    } communities[] = {{"community no-export", RouteMapSet::kCommunityNoExport},
                       {"community no-advertise", RouteMapSet::kCommunityNoAdvertise},
                       {"community local-as", RouteMapSet::kCommunityLocalAs},
                       {"community internet", RouteMapSet::kCommunityInternet}};
    for (const auto &c : communities) {
        RouteMapSet s;
        route_map_set_read(words(c.statement), s);
        EXPECT_EQ(s.community, c.community) << c.statement;
        // Were the name left in the text as well, the same community would be held twice, once as
        // a code and once as words.
        EXPECT_EQ(s.text, "") << c.statement;
    }
    RouteMapSet additive;
    route_map_set_read(words("community 1:2 additive"), additive);
    // The word "additive" becomes this flag and is not part of the community text, as the row in
    // the table above shows with "1:2".
    EXPECT_TRUE(additive.additive);
    // This code tells a reader of the record to take the communities from the text, since none of
    // the well-known codes applies.
    EXPECT_EQ(additive.community, RouteMapSet::kCommunityWritten);
}

/* The reasons reach the file's issues with their lines. A set read in part keeps what it read; a
 * match not read whole leaves its clause out, reported with each of its lines, and a map left
 * with no clause says so. */
TEST(RouteMapReader, IosParserReportsWithTheLine) {
    const DeviceConfig cfg = parse_any("hostname r1\n"
                                       "route-map M deny 10\n"
                                       " set origin egp 99999999999\n"
                                       " set origin egp 65001\n"
                                       " match route-type internal nssa-external\n"
                                       "route-map N permit 10\n"
                                       " match route-type level-2\n");
    ASSERT_EQ(cfg.route_maps.size(), 2u);
    // The clause is marked and stays in the list, which is why two entries are counted above. Code
    // that walks the route maps has to test this mark before it uses an entry.
    EXPECT_TRUE(cfg.route_maps[0].left_out);
    // The reader by itself keeps "internal" from this statement, as the match table shows, but the
    // parser drops it. A clause with half its condition would match more routes than the device
    // does.
    EXPECT_TRUE(cfg.route_maps[0].matches.empty()) << "no part of the match is kept";
    EXPECT_FALSE(cfg.route_maps[1].left_out);
    ASSERT_EQ(cfg.route_maps[1].matches.size(), 1u);
    // "level-2" is stored as the number 2 in a list of its own, apart from the route types.
    EXPECT_EQ(cfg.route_maps[1].matches[0].levels, std::vector<int32_t>{2});
    std::vector<std::string> seen;
    // The issues are taken in the order they were recorded and not sorted, so the comparison below
    // fixes their order as well as their text.
    for (const auto &issue : cfg.issues) seen.push_back(std::to_string(issue.line) + ": " + issue.reason);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "3: AS number out of range (0..4294967295)",
                        "5: left out: condition not representable (match route-type internal nssa-external): route type has no "
                        "place in the model",
                        "2: left out: traffic this entry denied now meets the next entries",
                        "4: left out with its clause",
                        "2: every clause is left out: the route map keeps none and denies every route",
                    }));
}

} // namespace
