/* Line accounting: the ledger's states (a later mark never lowers a line; a row that takes a line
 * the parser kept for a later reader leaves it kept), the debug listing's text of a line (never a
 * secret's value), and what the parsers of each syntax make of comments, block ends, banners,
 * statements read, statements reported and statements no reader takes. */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/line_ledger.h"
#include "plugins/config_test_util.h"

namespace rtrcfg {
namespace {

TEST(LineLedger, StatesOnlyRise) {
    LineLedger l;
    const ledger::Scope scope(l);
    ledger::read(3);
    ledger::kept(3); /* a read line stays read */
    EXPECT_EQ(l.state(3), LineState::read);
    ledger::reported(3); /* a builder's report of a line read wins */
    ledger::read(3);
    EXPECT_EQ(l.state(3), LineState::reported);
    /* A line the parser kept for a later reader is unaccounted until that reader takes it. */
    ledger::kept(5);
    EXPECT_EQ(l.state(5), LineState::kept);
    EXPECT_FALSE(l.accounted(5));
    ledger::nothing(7, CarriesNothing::comment);
    EXPECT_TRUE(l.accounted(7));
    /* Lines never marked, and lines 0 and below, are unseen; marking them changes nothing. */
    ledger::read(0);
    ledger::read(-4);
    EXPECT_EQ(l.state(4), LineState::unseen);
    EXPECT_EQ(l.state(1000), LineState::unseen);
}

/* A statement a later one removed carries nothing, whatever its reader made of it (kept for a
 * later reader, read for an interface's record), and no builder is left to place it; a report
 * already made of it stands. */
TEST(LineLedger, ARemovedStatementCarriesNothing) {
    LineLedger l;
    const ledger::Scope scope(l);
    ledger::kept(2);
    {
        const ledger::Statement reading(3);
        const ledger::Holder holding(1);
        ledger::stored();
    }
    ledger::reported(4);
    for (const int32_t line : {2, 3, 4}) ledger::removed(line);
    EXPECT_EQ(l.state(2), LineState::nothing);
    EXPECT_EQ(l.state(3), LineState::nothing);
    EXPECT_EQ(l.state(4), LineState::reported);
    l.place_held([](int32_t holder) { return holder == 1; });
    EXPECT_TRUE(l.unplaced().empty());
    EXPECT_FALSE(l.placed(3));
}

TEST(LineLedger, ScopesNestAndMarksOutsideAnyAreDropped) {
    LineLedger outer, inner;
    ledger::read(1); /* no scope: nothing happens */
    {
        const ledger::Scope a(outer);
        {
            const ledger::Scope b(inner);
            ledger::read(2);
        }
        ledger::read(3);
    }
    EXPECT_EQ(inner.state(2), LineState::read);
    EXPECT_EQ(outer.state(2), LineState::unseen);
    EXPECT_EQ(outer.state(3), LineState::read);
    EXPECT_EQ(ledger::current(), nullptr);
}

TEST(LineLedger, OnlyAStoreMarksTheStatementBeingRead) {
    LineLedger l;
    const ledger::Scope scope(l);
    int32_t field = -1;
    std::vector<int32_t> list;
    {
        const ledger::Statement reading(4);
        EXPECT_EQ(ledger::statement_line(), 4);
        EXPECT_EQ(l.state(4), LineState::unseen) << "opening a statement stores nothing";
        {
            /* A reader the first one calls reads a statement of its own. */
            const ledger::Statement inner(9);
            store_back(list, 7);
        }
        EXPECT_EQ(ledger::statement_line(), 4);
        EXPECT_EQ(l.state(4), LineState::unseen);
        store(field, 12);
    }
    EXPECT_EQ(field, 12);
    EXPECT_EQ(list, std::vector<int32_t>{7});
    EXPECT_EQ(l.state(4), LineState::read);
    EXPECT_EQ(l.state(9), LineState::read);
    /* Outside any statement a store marks no line. */
    EXPECT_EQ(ledger::statement_line(), 0);
    store(field, 13);
    EXPECT_EQ(l.state(0), LineState::unseen);
}

TEST(LineLedger, LinesNoReaderTookAreReportedOrKeptForTheirReport) {
    /* Lines 3 and 5 are statements no row knows: reported once the parse is done, by their
     * leading words (never the secret of line 5). The text after the end, lines 7 and 8, is no
     * statement: kept with the words a report may show. */
    const DeviceConfig cfg = parse_any("hostname r1\n"
                                       "!\n"
                                       "widget 7 up\n"
                                       "\n"
                                       "frobnicate key 7 0822455D0A16\n"
                                       "end\n"
                                       "widget 8 down\n"
                                       "frobnicate key 7 0822455D0A16\n");
    ASSERT_EQ(cfg.not_taken.size(), 2u);
    EXPECT_EQ(cfg.not_taken[0].line, 7);
    EXPECT_EQ(cfg.not_taken[0].text, "widget 8 down");
    EXPECT_EQ(cfg.not_taken[1].line, 8);
    EXPECT_EQ(cfg.not_taken[1].text, "frobnicate key <secret not shown>");
    std::vector<std::string> reported;
    for (const Issue &i : cfg.issues) reported.push_back(std::to_string(i.line) + " " + i.statement + ": " + i.reason);
    EXPECT_EQ(reported, (std::vector<std::string>{"3 widget 7: " + std::string(text::kNotKnown),
                                                  "5 frobnicate key: " + std::string(text::kNotKnown)}));
    EXPECT_EQ(cfg.ledger.state(3), LineState::reported);
    EXPECT_EQ(cfg.ledger.state(7), LineState::unseen);
}

TEST(LineLedger, UnaccountedLinesSkipBlankLinesAndFollowTheText) {
    LineLedger l;
    l.mark(1, LineState::read);
    l.mark(3, LineState::kept);
    l.mark(4, LineState::nothing);
    const std::vector<UnaccountedLine> u = unaccounted_lines("hostname r1\n\n  widget 1\r\nfoo\nbar", l);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].line, 3);
    EXPECT_EQ(u[0].text, "widget 1");
    EXPECT_EQ(u[1].line, 5);
    EXPECT_EQ(u[1].text, "bar");
}

/* A line read stays unplaced until a builder places it, whatever marks follow; a line reported
 * or carrying nothing is never unplaced. The holder a store names (the open Holder scope, or
 * held_by inside a statement) is the one kept at the line's first read, and placing by holder
 * takes only its lines. */
TEST(LineLedger, ReadLinesStayUnplacedUntilABuilderPlacesThem) {
    LineLedger l;
    const ledger::Scope scope(l);
    {
        const ledger::Statement reading(2);
        ledger::stored(); /* the device's */
    }
    {
        const ledger::Holder interface(10);
        const ledger::Statement reading(11);
        ledger::stored();
    }
    {
        const ledger::Statement reading(12);
        ledger::held_by(10); /* a parser's accessor of interface 10 */
        ledger::stored();
    }
    {
        const ledger::Holder by_value(kPlacedByValue);
        const ledger::Statement reading(13);
        ledger::stored();
        ledger::held_by(10); /* names the holder of what comes next, not of a line already read */
        ledger::stored();
    }
    ledger::held_by(10); /* outside a statement: nothing would end it, so it names nothing */
    ledger::read(14);
    ledger::read(15);
    ledger::reported(15);
    ledger::nothing(16, CarriesNothing::comment);
    EXPECT_EQ(ledger::current_holder(), kHeldByDevice);
    EXPECT_EQ(l.holder(2), kHeldByDevice);
    EXPECT_EQ(l.holder(11), 10);
    EXPECT_EQ(l.holder(12), 10);
    EXPECT_EQ(l.holder(13), kPlacedByValue);
    EXPECT_EQ(l.holder(14), kHeldByDevice);
    EXPECT_EQ(l.unplaced(), (std::vector<int32_t>{2, 11, 12, 13, 14}));

    ledger::placed(13);
    ledger::reported(13); /* a later mark keeps the placement, and placing keeps the state */
    EXPECT_TRUE(l.placed(13));
    EXPECT_EQ(l.state(13), LineState::reported);
    l.place_held([](int32_t holder) { return holder == 10; });
    EXPECT_EQ(l.unplaced(), (std::vector<int32_t>{2, 14}));
    ledger::placed_device_values();
    EXPECT_TRUE(l.unplaced().empty());
    EXPECT_FALSE(l.placed(16)); /* placing by holder takes read lines only */
}

/* The report of the lines left unplaced: each with its text (no secret) and the interface whose
 * block held it, when the interface is known. */
TEST(LineLedger, UnplacedLinesNameTheirTextAndInterface) {
    LineLedger l;
    l.mark(2, LineState::read, 2);
    l.mark(3, LineState::read, 2);
    l.mark(4, LineState::read, 9); /* an interface the list does not name */
    l.mark(5, LineState::read);
    l.place(3);
    const std::pair<int32_t, std::string_view> interfaces[] = {{1, "Serial0"}, {2, "Tunnel0"}};
    const std::vector<UnplacedLine> u = unplaced_lines("hostname r1\ninterface Tunnel0\n service-policy output P\n key 7 ABCDEF\n"
                                                       " snmp-server community s3cr3t RO\n",
                                                       l, interfaces);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[0].line, 2);
    EXPECT_EQ(u[0].text, "interface Tunnel0");
    EXPECT_EQ(u[0].reason, "read, but no record takes it on interface Tunnel0");
    EXPECT_EQ(u[1].text, "key <secret not shown>");
    EXPECT_EQ(u[1].reason, "read, but no record takes it");
    EXPECT_EQ(u[2].text, "snmp-server community <secret not shown>");
}

TEST(LineLedger, ListingTextNeverShowsASecret) {
    struct Case {
        std::string_view line, shown;
    };
    const Case cases[] = {
        {"  interface GigabitEthernet0/1  ", "interface GigabitEthernet0/1"},
        {"username admin privilege 15 password 7 0822455D0A16", "username admin privilege 15 password <secret not shown>"},
        {"enable secret 5 $1$mERr$hx5rVt7rPNoS4wqbXKX7m0", "enable secret <secret not shown>"},
        {"snmp-server community s3cr3t RO 10", "snmp-server community <secret not shown>"},
        {"crypto isakmp key MyKey address 192.0.2.1", "crypto isakmp key <secret not shown>"},
        {"authentication-key \"$9$dkfjdkjf\";", "authentication-key <secret not shown>"},
        {"pre-shared-key ascii-text \"$9$xyz\"; ## SECRET-DATA", "pre-shared-key <secret not shown>"},
        {"set ike gateway gw1 address 192.0.2.9 preshare \"pw\" sec-level standard",
         "set ike gateway gw1 address 192.0.2.9 preshare <secret not shown>"},
        {"ip ospf message-digest-key 1 md5 KEY", "ip ospf message-digest-key <secret not shown>"},
        {"neighbor 10.0.0.1 password clear-text", "neighbor 10.0.0.1 password <secret not shown>"},
        {"set password hunter2", "set password <secret not shown>"},
        {"tacacs-server host 10.1.1.1 key-string k3y", "tacacs-server host 10.1.1.1 key-string <secret not shown>"},
        {"encrypted-password \"$6$salt$hash\";", "encrypted-password <secret not shown>"},
        {"description bell\x07here", "description bell?here"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(unaccounted_text(c.line), c.shown);
    }
    const std::string long_line = "description " + std::string(400, 'x');
    const std::string shown = unaccounted_text(long_line);
    EXPECT_LT(shown.size(), 200u);
    EXPECT_TRUE(shown.ends_with("..."));
}

TEST(LineLedger, WhatEachSyntaxMakesOfItsLines) {
    struct Case {
        const char *name;
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"IOS: comments, the end, a banner, statements read, reported, and one no row knows",
         "Building configuration...\n"
         "!\n"
         "hostname r1\n"
         "banner motd ^C\n"
         "Authorised use only\n"
         "^C\n"
         "ntp server 192.0.2.1\n" /* no place in the model: reported */
         "interface Loopback0\n"
         " ip address 10.0.0.1 255.255.255.255\n"
         " negotiation auto\n" /* no place: reported */
         " widget 7\n"         /* no row knows it: reported once the parse is done */
         "control-plane\n"     /* reported with what its block holds */
         " service-policy input CP\n"
         "router ospf 1\n"
         " network 10.0.0.0 0.0.0.255 area 0\n"
         " frobnicate yes\n" /* a process setting no row takes: left to the builder, which reports it */
         "!\n"
         "end",
         "nnrnnnprrpppprr-nn"},
        {"IOS: a kept block read by its reader",
         "hostname r2\n"
         "line vty 0 4\n"
         " transport input ssh\n"
         " exec-timeout 5 0\n" /* the line table has no place for it: reported by its reader */
         "end",
         "rrrpn"},
        {"JunOS braces: block ends and openings, comments, inactive statements",
         "## Last commit: 2024-01-01\n"
         "system {\n"
         "    host-name j1;\n"
         "    /* a note */\n"
         "    inactive: domain-name x.example;\n"
         "}\n"
         "interfaces {\n"
         "    lo0 {\n"
         "        unit 0 {\n"
         "            family inet {\n"
         "                address 10.0.0.9/32;\n"
         "            }\n"
         "        }\n"
         "    }\n"
         "}\n"
         "chassis {\n"
         "    aggregated-devices ethernet device-count 2;\n" /* a section no row takes: reported */
         "}",
         "nnrnnnnrrrrnnnnnpn"},
        {"JunOS set: deactivated statements, comments",
         "# saved\n"
         "set system host-name j2\n"
         "set interfaces lo0 unit 0 family inet address 10.0.0.2/32\n"
         "set interfaces lo0 description loop\n"
         "deactivate interfaces lo0 description\n"
         "set snmp location lab",
         "nrrnnr"},
        {"IOS: statements a later \"no\" removes, the \"no\" read, one that removes nothing reported",
         "hostname r3\n"
         "interface Loopback7\n"
         " ip address 10.0.0.7 255.255.255.255\n"
         "interface Loopback0\n"
         " ip address 10.0.0.1 255.255.255.255\n"
         " ip ospf cost 5\n"
         " no ip ospf cost\n"
         "no interface Loopback7\n"
         "no interface Loopback9\n"
         "interface Loopback7\n" /* written again after its removal: it stands */
         " ip address 10.0.0.8 255.255.255.255\n"
         "end",
         "rnnrrnrrprrn"},
        {"JunOS: statements a later \"delete\" removes, in either form, the deletion read",
         "system {\n"
         "    host-name j3;\n"
         "}\n"
         "interfaces {\n"
         "    lo0 {\n"
         "        description loop;\n"
         "        unit 0 {\n"
         "            family inet {\n"
         "                address 10.0.0.3/32;\n"
         "            }\n"
         "        }\n"
         "    }\n"
         "}\n"
         "delete interfaces lo0 description\n"
         "set interfaces lo0 description again\n"
         "delete snmp",
         "nrnnrnrrrnnnnrrp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(line_states(c.text), c.expected);
    }
}

} // namespace
} // namespace rtrcfg
