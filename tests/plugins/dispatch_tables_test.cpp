/* The statement tables of the parsers hold no dead row: no pattern is listed twice in a table, and
 * no pattern is taken by an earlier one that matches every statement it matches. A table searched
 * for the longest match loses a row to an earlier row of as many words that matches the same
 * statements or more ("*" takes any word); a first-match table also loses a row to an earlier,
 * shorter prefix of it. */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ios/ios_removals.h"
#include "common/ir/acl_ir.h"
#include "common/ir/config_ir.h"
#include "common/ir/mgmt_ir.h"
#include "common/ir/mpls_ir.h"
#include "common/ir/multicast_ir.h"
#include "common/ir/nat_ipsec_ir.h"
#include "common/ir/process_ir.h"
#include "common/ir/protocol_ir.h"
#include "common/ir/qos_ir.h"
#include "common/ir/routemap_ir.h"
#include "common/ir/voip_ir.h"
#include "common/text/config_text.h"

namespace {

namespace text = rtrcfg::text;

std::vector<std::string_view> words_of(std::string_view pattern) {
    std::vector<std::string_view> w;
    text::split_words(pattern, w);
    return w;
}

/* Whether `earlier` takes every statement `later` matches before `later` gets it. */
bool takes(const std::vector<std::string_view> &earlier, const std::vector<std::string_view> &later, text::MatchRule rule) {
    const bool longest = rule == text::MatchRule::longest;
    if (earlier.size() > later.size() || (longest && earlier.size() != later.size())) return false;
    for (std::size_t i = 0; i < earlier.size(); ++i)
        if (earlier[i] != "*" && !text::iequals(earlier[i], later[i])) return false;
    return true;
}

/* One line per dead row of the table: the row, and the earlier row that takes its statements. */
std::vector<std::string> dead_rows(const text::DispatchTable &table) {
    std::vector<std::string> faults;
    std::vector<std::vector<std::string_view>> seen;
    for (std::string_view pattern : table.patterns) {
        std::vector<std::string_view> w = words_of(pattern);
        for (std::size_t j = 0; j < seen.size(); ++j) {
            if (!takes(seen[j], w, table.rule)) continue;
            const bool twice = seen[j].size() == w.size() && takes(w, seen[j], text::MatchRule::longest);
            faults.push_back(std::string(table.name) + ": \"" + std::string(pattern) + "\" " +
                             (twice ? "listed twice" : "never matches, taken by \"" + std::string(table.patterns[j]) + "\""));
            break;
        }
        seen.push_back(std::move(w));
    }
    return faults;
}

TEST(DispatchTables, CheckFindsDuplicateAndShadowedRows) {
    struct Case {
        text::DispatchTable table;
        std::size_t dead;
    };
    constexpr text::MatchRule longest = text::MatchRule::longest, first = text::MatchRule::first;
    const Case cases[] = {
        {{"clean", {"ip route", "ip route vrf", "ip * static", "interface"}, longest}, 0},
        {{"twice", {"ip route", "IP Route"}, longest}, 1},
        /* a literal row after a "*" row of as many words */
        {{"star first", {"ip * static", "ip route static"}, longest}, 1},
        /* the literal row first leaves the "*" row its other statements */
        {{"star last", {"ip route static", "ip * static"}, longest}, 0},
        /* longest match: a shorter earlier row takes nothing from a longer one */
        {{"prefix longest", {"ip", "ip route"}, longest}, 0},
        {{"prefix first", {"ip", "ip route"}, first}, 1},
        {{"prefix first ok", {"ip route", "ip"}, first}, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(dead_rows(c.table).size(), c.dead) << c.table.name;
}

/* Every family of statement tables: the parsers' and the feature readers' that type the
 * statements the parsers keep. Each family has its tables (exactly or at least so many), none
 * empty and none with a dead row, each searched with the rule its reader follows. */
TEST(DispatchTables, TablesHaveNoDeadRows) {
    enum class Count { exactly, at_least };
    constexpr auto longest = text::MatchRule::longest, first = text::MatchRule::first;
    struct Family {
        const char *name;
        std::vector<text::DispatchTable> tables;
        Count count;
        std::size_t n;
        std::optional<text::MatchRule> rule; /* of every table of the family, when they share one */
    };
    const Family families[] = {
        {"IOS", text::ios_dispatch_tables(), Count::at_least, 11, longest},
        {"JunOS", text::junos_dispatch_tables(), Count::at_least, 6, std::nullopt}, /* sections first, their rows longest */
        {"voice", rtrcfg::voice_dispatch_tables(), Count::at_least, 11, first},
        {"access lists", rtrcfg::acl_dispatch_tables(), Count::at_least, 1, first},
        /* firewall, statements, line, server group, server host, named server, method list, snmp-server, kerberos, JunOS
         * system and snmp */
        {"management", rtrcfg::mgmt_dispatch_tables(), Count::exactly, 11, longest},
        {"MPLS", rtrcfg::mpls_dispatch_tables(), Count::exactly, 2, longest}, /* the LDP settings, interface RSVP */
        /* IOS global (5 families and their "ip" words), interface (4 families and their "ip" words), the
         * IOS-XR blocks (4, the interfaces of 3, MSDP peers) */
        {"multicast", rtrcfg::multicast_dispatch_tables(), Count::exactly, 19, longest},
        {"routing processes", rtrcfg::process_dispatch_tables(), Count::exactly, 5, first}, /* OSPF, EIGRP, RIP, IGRP, IS-IS */
        {"interface protocols", rtrcfg::protocol_dispatch_tables(), Count::exactly, 2, longest}, /* IOS, named-mode EIGRP */
        {"JunOS routing processes", rtrcfg::junos_process_dispatch_tables(), Count::exactly, 3, longest}, /* OSPF, IS-IS, RIP */
        {"JunOS BGP", rtrcfg::bgp_junos_dispatch_tables(), Count::exactly, 2, longest}, /* peers, the protocol level */
        /* VRRP groups, "family inet", interfaces under OSPF and IS-IS */
        {"JunOS interface protocols", rtrcfg::protocol_junos_dispatch_tables(), Count::exactly, 4, longest},
        {"QoS IOS", rtrcfg::ios_qos_tables(), Count::at_least, 7, longest},
        {"QoS JunOS", {rtrcfg::junos_qos_table()}, Count::exactly, 1, first},           /* class-of-service statements */
        {"route maps", rtrcfg::routemap_dispatch_tables(), Count::exactly, 2, longest}, /* match, set */
        {"crypto", rtrcfg::nat_ipsec_dispatch_tables(), Count::exactly, 3, longest}, /* statements, map entries, IKE proposals */
        /* the "no" forms the removals take: top level, interface, routing process, route-map clause, named
         * list, IOS-XR static routes, a process's interface */
        {"removals", rtrcfg::ios::removal_dispatch_tables(), Count::exactly, 7, longest},
    };
    for (const Family &f : families) {
        SCOPED_TRACE(f.name);
        if (f.count == Count::exactly) EXPECT_EQ(f.tables.size(), f.n);
        else EXPECT_GE(f.tables.size(), f.n);
        for (const text::DispatchTable &t : f.tables) {
            EXPECT_FALSE(t.patterns.empty()) << t.name;
            if (f.rule) {
                EXPECT_EQ(t.rule, *f.rule) << t.name;
            }
            for (const std::string &fault : dead_rows(t)) ADD_FAILURE() << fault;
        }
    }
}

} // namespace
