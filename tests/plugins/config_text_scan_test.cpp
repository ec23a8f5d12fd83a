/* The text scanners every file goes through before and while it is parsed: statement patterns
 * matched against words, lines split on any line end, binary data told from text, the language
 * recognised whatever the case of its keywords. Each is checked on a table of edge cases and
 * against a plain reference (the obvious per-character reading) on many random texts. */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace {

using rtrcfg::Syntax;
namespace text = rtrcfg::text;

/* The pattern read word by word: "*" takes any word, other words are compared ignoring case. */
bool reference_match(std::string_view pattern, const std::vector<std::string_view> &words, std::size_t &matched) {
    std::vector<std::string_view> pw;
    text::split_words(pattern, pw); /* patterns separate their words by spaces only */
    if (pw.empty() || pw.size() > words.size()) return false;
    for (std::size_t i = 0; i < pw.size(); ++i)
        if (pw[i] != "*" && !text::iequals(pw[i], words[i])) return false;
    matched = pw.size();
    return true;
}

TEST(TextScan, PatternMatch) {
    struct Case {
        const char *pattern;
        std::vector<std::string_view> words;
        bool match;
        std::size_t matched;
    };
    const Case cases[] = {
        {"ip address * *", {"ip", "address", "10.0.0.1", "255.0.0.0"}, true, 4},
        {"ip address * *", {"IP", "Address", "10.0.0.1", "255.0.0.0", "secondary"}, true, 4},
        {"ip address * *", {"ip", "address", "10.0.0.1"}, false, 0}, /* too few words */
        {"ip address", {"ip", "addresses"}, false, 0},               /* longer word */
        {"ip addresses", {"ip", "address"}, false, 0},               /* shorter word */
        {"ip address", {"ip", "adress"}, false, 0},
        {"  ip   address  ", {"ip", "address"}, true, 2}, /* extra spaces */
        {"*", {"anything"}, true, 1},
        {"* x", {"a", "X"}, true, 2},
        {"*x", {"ax"}, false, 0}, /* not a wildcard */
        {"*x", {"*X"}, true, 1},
        {"x*", {"x*"}, true, 1},
        {"", {"ip"}, false, 0},
        {"   ", {"ip"}, false, 0},
        {"ip", {}, false, 0},
        {"interfaces * unit * family inet address *",
         {"interfaces", "ge-0/0/0", "unit", "0", "family", "inet", "address", "10.1.1.1/30"},
         true,
         8},
        {"interfaces * unit * family inet6", {"interfaces", "ge-0/0/0", "unit", "0", "family", "inet"}, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        std::size_t matched = 99;
        EXPECT_EQ(text::pattern_match(c.pattern, c.words, matched), c.match);
        if (c.match) {
            EXPECT_EQ(matched, c.matched);
        }
    }

    /* Random patterns and words of a small alphabet, so that partial matches are frequent. */
    std::mt19937 rng(7);
    const std::string_view pool[] = {"a", "A", "ab", "aB", "b", "*", "abc", "ip", "IP", "", "x*"};
    for (int round = 0; round < 20000; ++round) {
        std::string pattern;
        const int pn = static_cast<int>(rng() % 5);
        for (int i = 0; i < pn; ++i) {
            pattern.append(rng() % 4 == 0 ? "  " : " ");
            pattern.append(pool[rng() % std::size(pool)]);
        }
        if (rng() % 3 == 0) pattern.push_back(' ');
        std::vector<std::string_view> words;
        const int wn = static_cast<int>(rng() % 5);
        for (int i = 0; i < wn; ++i) words.push_back(pool[rng() % (std::size(pool) - 2)]);
        std::size_t got = 0, want = 0;
        const bool g = text::pattern_match(pattern, words, got), w = reference_match(pattern, words, want);
        ASSERT_EQ(g, w) << "'" << pattern << "'";
        if (g) {
            ASSERT_EQ(got, want) << "'" << pattern << "'";
        }
    }
}

struct TestRow {
    std::string_view pattern;
    int id;
};

constexpr TestRow kTestRows[] = {
    {"interfaces * unit * family inet address *", 1},
    {"interfaces * unit * family inet", 2},
    {"interfaces * unit *", 3},
    {"interfaces * description *", 4},
    {"interfaces  *  unit * family inet address * primary", 5}, /* extra spaces */
    {"Interfaces * MTU *", 6},
    {"interfaces * unit * family inet address *", 7}, /* same as the first: never picked */
    {"*", 8},
    {"* *", 9},
    {"ip route * *", 10},
    {" ip", 11}, /* leading space: never passes the letter test */
};

/* The row the table search must pick among those whose pattern matches: the first of the ones
 * that match the most words, or the first of all under the first-match rule. */
const TestRow *reference_row(const std::vector<std::string_view> &words, std::size_t &matched, text::MatchRule rule) {
    const TestRow *best = nullptr;
    matched = 0;
    if (words.empty()) return nullptr;
    const char first = text::ascii_lower(words[0].empty() ? '\0' : words[0][0]);
    for (const TestRow &row : kTestRows) {
        std::size_t n = 0;
        if (row.pattern[0] != '*' && text::ascii_lower(row.pattern[0]) != first) continue;
        if (reference_match(row.pattern, words, n) && (best == nullptr || n > matched)) {
            best = &row;
            matched = n;
            if (rule == text::MatchRule::first) break;
        }
    }
    return best;
}

TEST(TextScan, TableSearchPicksByTheTablesRule) {
    struct Pick {
        int id; /* 0: none */
        std::size_t matched;
    };
    struct Case {
        std::vector<std::string_view> words;
        Pick longest, first;
    };
    const Case cases[] = {
        {{"interfaces", "ge-0/0/0", "unit", "0", "family", "inet", "address", "10.0.0.1/24"}, {1, 8}, {1, 8}},
        {{"INTERFACES", "ge-0/0/0", "UNIT", "0", "family", "inet", "address", "10.0.0.1/24", "primary"}, {5, 9}, {1, 8}},
        {{"interfaces", "ge-0/0/0", "unit", "0", "family", "inet"}, {2, 6}, {2, 6}},
        {{"interfaces", "ge-0/0/0", "unit", "0", "family", "inet6"}, {3, 4}, {3, 4}},
        {{"interfaces", "ge-0/0/0", "mtu", "9000"}, {6, 4}, {6, 4}},
        {{"interfaces", "ge-0/0/0"}, {9, 2}, {8, 1}},
        {{"ip", "route", "0.0.0.0/0", "10.0.0.1"}, {10, 4}, {8, 1}},
        {{"version"}, {8, 1}, {8, 1}},
        {{}, {0, 0}, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        for (const auto &[rule, want] :
             {std::pair{text::MatchRule::longest, c.longest}, std::pair{text::MatchRule::first, c.first}}) {
            std::size_t matched = 0;
            const TestRow *row =
                text::find_row(std::span<const TestRow>(kTestRows), std::span<const std::string_view>(c.words), matched, rule);
            EXPECT_EQ(row ? row->id : 0, want.id) << (rule == text::MatchRule::first ? "first" : "longest");
            if (row) {
                EXPECT_EQ(matched, want.matched);
            }
        }
    }
    /* Random statements, on this thread and on others (each keeps its own split table). */
    auto random_rounds = [](unsigned seed, int rounds) {
        std::mt19937 rng(seed);
        const std::string_view pool[] = {"interfaces", "Interfaces", "unit",  "family", "inet",    "address",    "mtu",
                                         "x",          "ip",         "route", "",       "primary", "description"};
        int failures = 0;
        for (int round = 0; round < rounds; ++round) {
            std::vector<std::string_view> words;
            const int wn = static_cast<int>(rng() % 10);
            for (int i = 0; i < wn; ++i) words.push_back(pool[rng() % std::size(pool)]);
            for (const text::MatchRule rule : {text::MatchRule::longest, text::MatchRule::first}) {
                std::size_t got = 0, want = 0;
                const TestRow *g =
                    text::find_row(std::span<const TestRow>(kTestRows), std::span<const std::string_view>(words), got, rule);
                const TestRow *w = reference_row(words, want, rule);
                if (g != w || (g && got != want)) ++failures;
            }
        }
        return failures;
    };
    EXPECT_EQ(random_rounds(3, 20000), 0);
    int other = -1;
    std::thread worker([&] { other = random_rounds(5, 5000); });
    worker.join();
    EXPECT_EQ(other, 0);
}

/* A row with a `fewest` count takes its keyword abbreviated down to that many letters; of two
 * keywords a word abbreviates both of, the first row's in table order, and a word that is a
 * row's keyword in full that row's; the handler's words have the keyword written in full. A row
 * without one, and a word too short, take whole words only. */
TEST(TextScan, TableSearchTakesAKeywordAbbreviatedByItsRow) {
    struct AbbrevRow {
        std::string_view pattern;
        int id;
        std::size_t fewest = 0;
    };
    static constexpr AbbrevRow kRows[] = {
        {"rp-address", 1, 4}, {"rp-announce-filter", 2, 4}, {"rpf interval", 3, 3}, {"spt-threshold", 5, 3}, {"spt", 4}, {"*", 9},
    };
    struct Case {
        std::vector<std::string_view> words;
        int id;
        std::size_t matched;
        std::string_view spelled; /* the first word as the handler reads it */
    };
    const Case cases[] = {
        {{"rp-a", "10.0.0.1"}, 1, 1, "rp-address"},
        {{"RP-ADDRESS"}, 1, 1, "rp-address"},
        {{"rp-an", "5"}, 2, 1, "rp-announce-filter"},
        {{"rp-"}, 9, 1, "rp-"},
        {{"rp-addressx"}, 9, 1, "rp-addressx"},
        {{"rpf", "interval", "5"}, 3, 2, "rpf"},
        {{"rpf", "backoff"}, 9, 1, "rpf"},
        {{"sp"}, 9, 1, "sp"},
        {{"spt"}, 4, 1, "spt"}, /* a keyword in full before one it abbreviates */
        {{"spt-t", "9"}, 5, 1, "spt-threshold"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.words[0]));
        std::size_t matched = 0;
        const AbbrevRow *row =
            text::find_row(std::span<const AbbrevRow>(kRows), std::span<const std::string_view>(c.words), matched);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.id);
        EXPECT_EQ(matched, c.matched);
        EXPECT_EQ(text::spelled_out(std::span<const AbbrevRow>(kRows), std::span<const std::string_view>(c.words))[0], c.spelled);
    }
}

/* A keyword table gives a row's value for the whole name in any case; a part of a name, an
 * empty word or an unknown one leave the value as it was. */
TEST(TextScan, KeywordTableTakesWholeNamesOnly) {
    static constexpr text::Named kTable[] = {{"tcp", 6}, {"udp", 17}, {"tcp-udp", 0}};
    struct Case {
        std::string_view word;
        bool found;
        int32_t value;
    };
    const Case cases[] = {
        {"tcp", true, 6},    {"UDP", true, 17}, {"Tcp-Udp", true, 0}, {"tc", false, -1},
        {"tcp-", false, -1}, {"", false, -1},   {"icmp", false, -1},
    };
    for (const Case &c : cases) {
        int32_t value = -1;
        EXPECT_EQ(text::find_named(kTable, c.word, value), c.found) << c.word;
        EXPECT_EQ(value, c.value) << c.word;
    }
}

struct ReadLine {
    std::string text, body;
    int32_t number, indent;
    bool operator==(const ReadLine &) const = default;
};

std::vector<ReadLine> lines_of(std::string_view t) {
    std::vector<ReadLine> out;
    text::LineReader reader(t);
    text::Line line;
    while (reader.next(line)) out.push_back({std::string(line.text), std::string(line.body), line.number, line.indent});
    return out;
}

/* Lines cut at each "\n", "\r\n" or lone "\r", one character at a time. */
std::vector<ReadLine> reference_lines(std::string_view t) {
    std::vector<ReadLine> out;
    std::size_t pos = 0;
    int32_t number = 0;
    while (pos < t.size()) {
        std::size_t end = pos;
        while (end < t.size() && t[end] != '\n' && t[end] != '\r') ++end;
        std::string_view l = t.substr(pos, end - pos);
        int32_t indent = 0;
        while (static_cast<std::size_t>(indent) < l.size() && text::is_blank(l[static_cast<std::size_t>(indent)])) ++indent;
        out.push_back({std::string(l), std::string(text::trim(l)), ++number, indent});
        pos = end < t.size() && t[end] == '\r' && end + 1 < t.size() && t[end + 1] == '\n' ? end + 2 : end + 1;
    }
    return out;
}

TEST(TextScan, LinesOnEveryLineEnd) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"one\r\rtwo", {"one", "", "two"}},
        {"one\n\r\ntwo", {"one", "", "two"}},
        {"one\n\ntwo\n", {"one", "", "two"}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a\r", {"a"}},
        {" \tindented \n", {" \tindented "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        const std::vector<ReadLine> got = lines_of(c.text);
        ASSERT_EQ(got.size(), c.lines.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.lines[i]);
            EXPECT_EQ(got[i].number, static_cast<int32_t>(i + 1));
        }
        EXPECT_EQ(got, reference_lines(c.text));
    }
    std::mt19937 rng(11);
    const char alphabet[] = {'a', ' ', '\t', '\n', '\r', 'b', '\0', '!'};
    for (int round = 0; round < 3000; ++round) {
        std::string t(rng() % 60, 'x');
        for (char &ch : t) ch = alphabet[rng() % sizeof alphabet];
        ASSERT_EQ(lines_of(t), reference_lines(t)) << testing::PrintToString(t);
    }
}

TEST(TextScan, BinaryData) {
    struct Case {
        const char *name;
        std::string text;
        bool binary;
    };
    std::string at_bound(100, 'a'), over_bound(100, 'a');
    at_bound[0] = at_bound[1] = '\x01';                     /* 2 in 100: not more than 1 in 50 */
    over_bound[0] = over_bound[1] = over_bound[2] = '\x02'; /* 3 in 100 */
    std::string late_nul(70 * 1024, 'a');
    late_nul[66 * 1024] = '\0'; /* beyond the head looked at */
    std::string early_nul(70 * 1024, 'a');
    early_nul[60 * 1024] = '\0';
    const std::string nul_padded = "hostname r1\n" + std::string(400, '\0');
    /* Counted in blocks: controls spread over every position of a long text and its last bytes. */
    std::string spread_at(5003, 'a'), spread_over(5003, 'a');
    for (std::size_t i = 0; i < 100; ++i) spread_at[5002 - i * 50] = spread_over[5002 - i * 50] = '\x1f';
    spread_over[1] = '\x05'; /* 101 in 5003: more than 1 in 50 */
    /* A banner may hold any control byte: those in its text do not make the file binary; the
     * same bytes outside a banner, or in a banner without end, still do. */
    std::string controls;
    for (char c : std::string("\x01\x02\x04\x05\x06\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1c\x1d\x1e\x1f"))
        controls += std::string(3, c);
    const std::string drawn = "hostname r1\nbanner motd ^C\n" + controls + "\n" + controls + "^C\nbanner exec #" + controls +
                              "#\ninterface Ethernet0\n ip address 10.0.0.1 255.0.0.0\n";
    const std::string loose = "hostname r1\n" + controls + "\n" + controls + "\ninterface Ethernet0\n";
    const std::string unclosed = "hostname r1\nbanner motd ^C\n" + controls + "\n" + controls + "\ninterface Ethernet0\n";
    const Case cases[] = {
        {"empty", "", false},
        {"text", "hostname r1\ninterface Gi0/0\n", false},
        {"a NUL among few bytes", std::string("host\0name", 9), true},
        {"ordinary controls", std::string(40, '\t') + std::string(40, '\f') + "\r\n\x03\x03\x03\x03", false},
        {"a banner's terminal controls", "banner ^C\x1b[1m\x1b(0lqk\x1b(B\x0e\x0f\x07\x08\x1b[0m^C\n", false},
        {"two in a hundred", at_bound, false},
        {"three in a hundred", over_bound, true},
        {"bytes above ASCII", std::string(200, '\xe9'), false},
        {"NUL past the head", late_nul, false},
        {"one NUL in a long text: a damaged byte, not a binary file", early_nul, false},
        {"NUL bytes as many as a binary file holds", nul_padded, true},
        {"controls only, longer than a count can hold", std::string(20000, '\x01'), true},
        {"a hundred spread over 5003", spread_at, false},
        {"one more spread over 5003", spread_over, true},
        {"banners drawn with any control byte", drawn, false},
        {"the same controls outside a banner", loose, true},
        {"the same controls in a banner without end", unclosed, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text::looks_binary(c.text), c.binary);
    }
}

// What a report keeps of a statement: its leading words, each whole, and no secret.
TEST(TextScan, IssueStatementsKeepWholeWordsAndMaskSecrets) {
    struct Case {
        std::string statement;
        const char *kept;
    } cases[] = {
        {"policy-options policy-statement loadbal then load-balance per-packet",
         "policy-options policy-statement loadbal then load-balance"},
        {"short statement", "short statement"},
        {"snmp-server community s3cr3t-string RO 10", "snmp-server community ***** RO 10"},
        {"neighbor 10.0.0.1 password 7 0822455D0A16 and more words after it",
         "neighbor 10.0.0.1 password 7 ***** and more words"},
        {"authentication-key \"$9$abcdefgh\" extra", "authentication-key ***** extra"},
        {"encrypted-password $6$salt$hash", "encrypted-password *****"},
        {"tunnel-key 1234 extra", "tunnel-key ***** extra"},
        /* the fields of a load-balancing hash are no key */
        {"forwarding-options hash-key family inet layer-4", "forwarding-options hash-key family inet layer-4"},
        {std::string(100, 'x'), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        rtrcfg::DeviceConfig cfg;
        text::add_issue(cfg, c.statement, "not read", 3);
        ASSERT_EQ(cfg.issues.size(), 1u);
        if (c.kept != nullptr) EXPECT_EQ(cfg.issues[0].statement, c.kept);
        else EXPECT_EQ(cfg.issues[0].statement, std::string(64, 'x') + "...");
    }
}

TEST(TextScan, LanguageWordsIgnoreCase) {
    struct Case {
        const char *text;
        Syntax syntax;
    };
    const Case cases[] = {
        {"HOSTNAME r1\nINTERFACE Gi0/0\n IP ADDRESS 10.0.0.1 255.0.0.0\nSNMP-SERVER community x\n", Syntax::ios},
        {"Cisco IOS Software\nhostname r1\ninterface Gi0/0\n", Syntax::ios},
        {"set SYSTEM host-name r1\nset INTERFACES ge-0/0/0 unit 0\n", Syntax::junos_set},
        {"system {\n    host-name r1;\n}\nINTERFACES {\n    ge-0/0/0;\n}\n", Syntax::junos_braces},
        /* A first word far longer than any keyword is no keyword. */
        {"hostname r1\ninterface Gi0/0\naaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa b\n",
         Syntax::ios},
        {"Hello there,\nThis is a letter about interfaces.\nRegards\n", Syntax::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rtrcfg::detect_syntax(c.text), c.syntax);
        /* Parsing as the detected language is parsing after detecting it. */
        const rtrcfg::DeviceConfig any = rtrcfg::parse_any(c.text);
        const rtrcfg::DeviceConfig as = rtrcfg::parse_as(c.text, rtrcfg::detect_syntax(c.text));
        EXPECT_EQ(any.syntax, as.syntax);
        EXPECT_EQ(any.hostname, as.hostname);
        EXPECT_EQ(any.interfaces.size(), as.interfaces.size());
        EXPECT_EQ(any.statements, as.statements);
    }
}

} // namespace

// VLAN lists as trunks and ranges give them: single numbers and ranges 1..4094, a range of one
// VLAN ("10-10") included; a reversed range, a number out of range or an empty item refuses the
// list.
TEST(TextScan, VlanLists) {
    const struct {
        const char *list;
        bool ok;
        const char *spans;
    } cases[] = {
        {"10", true, "10-10"},      {"10-10", true, "10-10"},
        {"1-4094", true, "1-4094"}, {"10,20-30,4094", true, "10-10 20-30 4094-4094"},
        {"11-10", false, ""},       {"0", false, ""},
        {"4095", false, ""},        {"10-4095", false, ""},
        {"10,,20", false, ""},      {"", false, ""},
        {"x", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        std::vector<std::pair<int32_t, int32_t>> spans;
        EXPECT_EQ(text::parse_vlan_list(c.list, spans), c.ok);
        if (!c.ok) continue;
        std::string got;
        for (const auto &[lo, hi] : spans) got += (got.empty() ? "" : " ") + std::to_string(lo) + "-" + std::to_string(hi);
        EXPECT_EQ(got, c.spans);
    }
}

/* A number read into an int32 within [lo, hi]: a bound wider than an int32 never lets a number it
 * cannot hold through (4294967295 is no -1), and a refused text leaves the value as it was. */
TEST(TextScan, NumbersStayWithinTheirBoundsAndAnInt32) {
    const struct {
        const char *text;
        int64_t lo, hi;
        bool read;
        int32_t want;
    } cases[] = {
        {"4294967295", 0, 4294967295LL, false, 7},
        {"2147483648", 0, 4294967295LL, false, 7},
        {"2147483647", 0, 4294967295LL, true, INT32_MAX},
        {"-2147483648", -4294967296LL, 0, true, INT32_MIN},
        {"-2147483649", -4294967296LL, 0, false, 7},
        {"5", 1, 4, false, 7},
        {"5", 5, 5, true, 5},
        {"0", 0, 0, true, 0},
        {"", 0, 10, false, 7},
        {"5x", 0, 10, false, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in [" + std::to_string(c.lo) + ", " + std::to_string(c.hi) + "]");
        int32_t v = 7;
        EXPECT_EQ(text::number(c.text, c.lo, c.hi, v), c.read);
        EXPECT_EQ(v, c.want);
    }
}
