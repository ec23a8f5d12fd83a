/* Rules a reader applies by itself, each against what the device does, written by hand: entries
 * written with a sequence number another entry has (IOS-family access lists and prefix lists,
 * a re-entered route-map clause, a ScreenOS route access list), entries out of sequence order,
 * ScreenOS "default-route", and the metric type a route map sets. The end-to-end corpus check
 * judges the saved lists against the parsed form of their files, which holds whatever the reader
 * decided: these rules need expectations of their own. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/json_rows.h"
#include "support/packet_verdicts.h"
#include "support/route_verdicts.h"

using nlohmann::json;

namespace {

namespace pv = packet_verdicts;
namespace rv = route_verdicts;

/* IOS: a named list whose entries come out of order, one with a number already taken, one
 * without a number, and the block entered again; a prefix list whose entry of a number is
 * replaced; a route-map clause entered again to add a set, and one entered again with the other
 * action; the metric types. */
const char *const kIos = "hostname lr-ios\n"
                         "!\n"
                         "ip access-list extended SEQ\n"                /* 3 */
                         " 20 deny tcp any any eq 23\n"                 /* 4 */
                         " 10 permit tcp any any eq 23\n"               /* 5 */
                         " permit udp any any\n"                        /* 6: 30, the highest plus 10 */
                         " 10 deny ip any any\n"                        /* 7: refused */
                         " 15 deny udp any any eq 53\n"                 /* 8 */
                         "!\n"                                          /* 9 */
                         "ip access-list extended SEQ\n"                /* 10 */
                         " 5 deny tcp any any eq 22\n"                  /* 11 */
                         "!\n"                                          /* 12 */
                         "ip prefix-list PL seq 10 permit 10.0.0.0/8\n" /* 13: replaced */
                         "ip prefix-list PL seq 10 deny 10.0.0.0/8\n"   /* 14 */
                         "ip prefix-list PL seq 5 deny 10.1.0.0/16\n"   /* 15 */
                         "ip prefix-list PL permit 10.2.0.0/16\n"       /* 16: 15, the highest plus 5 */
                         "ip prefix-list P10 seq 5 permit 10.0.0.0/8 le 24\n"
                         "!\n"
                         "route-map RE permit 10\n"
                         " match ip address prefix-list P10\n"
                         "route-map RE deny 20\n"
                         "route-map RE permit 10\n"
                         " set metric 5\n"
                         "route-map RA permit 10\n"
                         " match ip address prefix-list P10\n"
                         "route-map RA deny 10\n"
                         "route-map RA permit 20\n"
                         "route-map MT-INT permit 10\n"
                         " set metric-type internal\n"
                         "route-map MT-EXT permit 10\n"
                         " set metric-type external\n"
                         "route-map MT-1 permit 10\n"
                         " set metric-type type-1\n"
                         "route-map MT-2 permit 10\n"
                         " set metric-type type-2\n"
                         "!\n"
                         "interface GigabitEthernet0/0\n"
                         " ip address 10.9.0.1 255.255.255.0\n"
                         "!\n"
                         "end\n";

/* NX-OS: the list and the prefix list with a number written twice. */
const char *const kNx = "hostname lr-nx\n"
                        "feature ospf\n"
                        "ip access-list SEQ\n"            /* 3 */
                        "  20 deny tcp any any eq 23\n"   /* 4 */
                        "  10 permit tcp any any eq 23\n" /* 5 */
                        "  10 deny ip any any\n"          /* 6: refused */
                        "  permit udp any any\n"          /* 7: 30 */
                        "ip prefix-list PL seq 10 permit 10.0.0.0/8\n"
                        "ip prefix-list PL seq 10 deny 10.0.0.0/8\n" /* 9: replaces */
                        "interface Ethernet1/1\n"
                        "  no switchport\n"
                        "  ip address 10.3.0.1/24\n";

/* IOS-XR: the list, and route policies setting the metric types (the model keeps an IOS-XR
 * route policy as the file's own text, which it names: no set of it is a cell). */
const char *const kXr = "hostname lr-xr\n"
                        "ipv4 access-list SEQ\n"         /* 2 */
                        " 20 deny tcp any any eq 23\n"   /* 3 */
                        " 10 permit tcp any any eq 23\n" /* 4 */
                        " 10 deny ipv4 any any\n"        /* 5: refused */
                        "!\n"
                        "route-policy MT-1\n"
                        "  set metric-type type-1\n"
                        "end-policy\n"
                        "!\n"
                        "route-policy MT-2\n"
                        "  set metric-type type-2\n"
                        "end-policy\n"
                        "!\n"
                        "interface GigabitEthernet0/0/0/0\n"
                        " ipv4 address 10.2.0.1 255.255.255.0\n"
                        "!\n"
                        "end\n";

/* JunOS: the OSPF external metric types a policy sets. */
const char *const kJunos = "set system host-name lr-junos\n"
                           "set interfaces ge-0/0/0 unit 0 family inet address 10.61.0.1/24\n"
                           "set policy-options policy-statement MT-1 term a then external type 1\n"
                           "set policy-options policy-statement MT-1 term a then accept\n"
                           "set policy-options policy-statement MT-2 term a then external type 2\n"
                           "set policy-options policy-statement MT-2 term a then accept\n";

/* ScreenOS: a route access list entry written again with its sequence number (the later one
 * replaces the first), and "default-route". */
const char *const kNs = "set hostname lr-ns\n"
                        "set interface ethernet0/0 zone Untrust\n"
                        "set interface ethernet0/0 ip 198.51.100.1/24\n"
                        "set vrouter \"trust-vr\"\n"
                        "set access-list 1 permit ip 10.0.0.0/8 10\n" /* 5: replaced */
                        "set access-list 1 deny ip 10.0.0.0/8 10\n"   /* 6 */
                        "set access-list 1 permit ip 10.1.0.0/16 5\n" /* 7 */
                        "set access-list 2 permit default-route 1\n"  /* 8 */
                        "set route-map name \"R1\" permit 10\n"
                        "set match ip 1\n"
                        "exit\n"
                        "set route-map name \"R2\" permit 10\n"
                        "set match ip 2\n"
                        "exit\n"
                        "exit\n";

const test_support::ImportRun &imported() {
    static const test_support::ImportRun run = test_support::import_files(PELLARIN_E2E_BIN, "list-rules",
                                                                          {{"cisco/lr-ios.cfg", kIos},
                                                                           {"cisco/lr-nx.cfg", kNx},
                                                                           {"cisco/lr-xr.cfg", kXr},
                                                                           {"juniper/lr-junos.conf", kJunos},
                                                                           {"juniper/lr-ns.cfg", kNs}});
    return run;
}

const json &attributes(const std::string &host) {
    static const json none = json::object();
    const json *node = test_support::node_named(imported().model, host);
    return node != nullptr && node->contains("attributes") ? (*node)["attributes"] : none;
}

const json &routing(const std::string &host) { return test_support::first_row(attributes(host), "IP Routing Parameters"); }

/* The reports of the file `name` at `line`, one a line. */
std::string reports_at(const std::string &name, int line) {
    std::string out;
    for (const test_support::FileReport &r : test_support::reports_of_file(test_support::file_reports(imported().err), name))
        if (r.line == line) out += r.text + "\n";
    return out;
}

/* Every report of the file `name`, "line N: TEXT" a line. */
std::string reports_of(const std::string &name) {
    std::string out;
    for (const test_support::FileReport &r : test_support::reports_of_file(test_support::file_reports(imported().err), name))
        out += "line " + std::to_string(r.line) + ": " + r.text + "\n";
    return out;
}

pv::Packet packet(int proto, int dport) {
    pv::Packet p;
    p.proto = proto;
    p.src = pv::ip("10.1.1.1");
    p.dst = pv::ip("10.2.2.2");
    if (dport >= 0) p.sport = 40000, p.dport = dport;
    return p;
}

rv::Route route(const char *prefix) {
    rv::Route r;
    r.prefix = prefix;
    return r;
}

TEST(ListRulesE2E, ImportRunsCleanly) { ASSERT_TRUE(test_support::ran_cleanly(imported())); }

/* The entries of an access list decide in the order of their numbers; a number written twice
 * keeps its first entry, the second reported; an entry without a number goes last. */
TEST(ListRulesE2E, AccessListEntriesTakeTheirSequenceNumbers) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const struct {
        const char *host, *file;
        int refused;
        std::vector<std::pair<pv::Packet, const char *>> probes;
    } kCases[] = {
        {"lr-ios",
         "lr-ios.cfg",
         7,
         {{packet(6, 22), "deny"}, /* 5, the block entered again */
          {packet(6, 23), "permit"},
          {packet(17, 53), "deny"},
          {packet(17, 54), "permit"},
          {packet(6, 80), "deny"},
          {packet(47, -1), "deny"}}},
        {"lr-nx", "lr-nx.cfg", 6, {{packet(6, 23), "permit"}, {packet(17, 54), "permit"}, {packet(6, 80), "deny"}}},
        {"lr-xr", "lr-xr.cfg", 5, {{packet(6, 23), "permit"}, {packet(6, 80), "deny"}, {packet(47, -1), "deny"}}},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.host);
        const json *list =
            test_support::row_named(test_support::table(routing(c.host), "Extended ACL Configuration"), "List Name", "SEQ");
        ASSERT_NE(list, nullptr) << routing(c.host).dump();
        for (const auto &[p, want] : c.probes) {
            pv::Trouble t;
            EXPECT_EQ(pv::verdict_name(pv::router_list_verdict(*list, p, t)), std::string(want))
                << "proto " << p.proto << " port " << p.dport << "\n"
                << list->dump();
            EXPECT_EQ(t.why, "");
        }
        EXPECT_NE(reports_at(c.file, c.refused).find("the device refuses a second"), std::string::npos) << reports_of(c.file);
        int refused = 0;
        for (const test_support::FileReport &r :
             test_support::reports_of_file(test_support::file_reports(imported().err), c.file))
            refused += r.text.find("access-list") != std::string::npos && r.text.find("refuses") != std::string::npos;
        EXPECT_EQ(refused, 1) << "one entry of the access list refused\n" << reports_of(c.file);
    }
}

/* A prefix list's entries go in the order of their numbers, one written without a number 5 past
 * the list's highest; an entry written with a number the list holds replaces the entry of that
 * number (nothing to report: the device holds the later entry). */
TEST(ListRulesE2E, PrefixListEntriesTakeTheirSequenceNumbers) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const rv::Evaluator ios(routing("lr-ios"));
    const struct {
        const char *prefix, *verdict;
    } kProbes[] = {{"10.1.0.0/16", "reject"}, {"10.0.0.0/8", "reject"}, {"10.2.0.0/16", "accept"}, {"10.3.0.0/16", "none"}};
    for (const auto &p : kProbes) {
        SCOPED_TRACE(p.prefix);
        EXPECT_EQ(rv::verdict_name(ios.prefix_list_decision("PL", route(p.prefix)).verdict), std::string(p.verdict));
    }
    const rv::Evaluator nx(routing("lr-nx"));
    EXPECT_EQ(rv::verdict_name(nx.prefix_list_decision("PL", route("10.0.0.0/8")).verdict), std::string("reject"));
    for (int line = 13; line <= 16; ++line) EXPECT_EQ(reports_at("lr-ios.cfg", line), "") << line;
    EXPECT_EQ(reports_at("lr-nx.cfg", 9), "");
}

/* A route-map clause entered again by its number is the clause made before: a set adds to it,
 * an action changes its action. */
TEST(ListRulesE2E, RouteMapClauseEnteredAgainIsTheSameClause) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const rv::Evaluator maps(routing("lr-ios"));
    EXPECT_EQ(maps.terms("RE"), 2) << routing("lr-ios").value("Route Map Configuration", json()).dump();
    const rv::Decision in10 = maps.decision("RE", route("10.1.0.0/16"), rv::Ending::implicit_deny);
    EXPECT_EQ(rv::verdict_name(in10.verdict), std::string("accept"));
    EXPECT_EQ(in10.attributes.text(), "metric 5");
    EXPECT_EQ(rv::verdict_name(maps.verdict("RE", route("30.0.0.0/8"), rv::Ending::implicit_deny)), std::string("reject"));
    EXPECT_EQ(rv::verdict_name(maps.verdict("RA", route("10.1.0.0/16"), rv::Ending::implicit_deny)), std::string("reject"));
    EXPECT_EQ(rv::verdict_name(maps.verdict("RA", route("30.0.0.0/8"), rv::Ending::implicit_deny)), std::string("accept"));
}

/* A ScreenOS route access list entry written again with its number replaces the first (which
 * is reported); "default-route" takes the default route and no other. */
TEST(ListRulesE2E, ScreenosRouteAccessListsReplaceAndTakeTheDefaultRoute) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const json *vr = test_support::row_named(
        test_support::table(test_support::first_row(attributes("lr-ns"), "Netscreen Parameters"), "Virtual Routers"), "Name",
        "trust-vr");
    ASSERT_NE(vr, nullptr);
    /* the virtual router's route maps match its own route access lists, kept as standard lists */
    json params = test_support::first_row(*vr, "IP Routing Parameters");
    params["Standard ACL Configuration"] = test_support::table(params, "Access List Configuration");
    const rv::Evaluator maps(params);
    const struct {
        const char *map, *prefix, *verdict;
    } kProbes[] = {{"R1", "10.1.0.0/16", "accept"},
                   {"R1", "10.0.0.0/8", "reject"}, /* the entry that replaced the permit */
                   {"R2", "0.0.0.0/0", "accept"},
                   {"R2", "10.0.0.0/8", "reject"},
                   {"R2", "192.0.2.0/24", "reject"}};
    for (const auto &p : kProbes) {
        SCOPED_TRACE(std::string(p.map) + " " + p.prefix);
        EXPECT_EQ(rv::verdict_name(maps.verdict(p.map, route(p.prefix), rv::Ending::implicit_deny)), std::string(p.verdict));
    }
    EXPECT_NE(reports_at("lr-ns.cfg", 5).find("replaced: the entry of line 6"), std::string::npos) << reports_of("lr-ns.cfg");
}

/* The metric type each set names, saved as that type. */
TEST(ListRulesE2E, MetricTypesAreSavedAsSet) {
    ASSERT_TRUE(test_support::ran_cleanly(imported()));
    const struct {
        const char *host, *map, *type;
    } kCases[] = {{"lr-ios", "MT-INT", "Internal"}, {"lr-ios", "MT-EXT", "External"}, {"lr-ios", "MT-1", "1"},
                  {"lr-ios", "MT-2", "2"},          {"lr-junos", "MT-1", "1"},        {"lr-junos", "MT-2", "2"}};
    for (const auto &c : kCases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.map);
        const json *map =
            test_support::row_named(test_support::table(routing(c.host), "Route Map Configuration"), "Map Label", c.map);
        ASSERT_NE(map, nullptr) << routing(c.host).dump();
        const json *set = test_support::row_at(*map, {"Map Configuration", 0, "Set Info", 0});
        ASSERT_NE(set, nullptr) << map->dump();
        EXPECT_EQ(test_support::cell(*set, "Set Attribute"), "Metric Type") << map->dump();
        EXPECT_EQ(test_support::cell(*set, "Set Value"), c.type) << map->dump();
    }
}

} // namespace
