/* End to end, the references of routing policies and what a routing process applies where the
 * file names nothing (policy-refs/): a JunOS quoted community name, route-filter lists, filter
 * lists of interfaces, a RIP group's export chain, aggregate exports and an internal group's AS;
 * an access list and a prefix list of one name; NX-OS regular expressions in quotes; an IOS-XR
 * external neighbour without a route policy; IS-IS default origination; a named EIGRP multicast
 * family. The saved policies and filters are judged by what they do (support/route_verdicts.h,
 * support/packet_verdicts.h) against what the devices do, written by hand. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/json_rows.h"
#include "support/packet_verdicts.h"
#include "support/route_verdicts.h"

using nlohmann::json;
using route_verdicts::Ending;
using route_verdicts::Route;
using route_verdicts::Verdict;
using test_support::cell;
using test_support::ImportRun;
using test_support::row_at;

namespace {

std::filesystem::path refs_dir() { return test_support::source_dir() / "tests" / "e2e" / "policy-refs"; }

const ImportRun &refs_import() {
    static const ImportRun run =
        test_support::import_run(PELLARIN_E2E_BIN, "policy-refs",
                                 "--cisco " + test_support::quoted((refs_dir() / "cisco").string()) + " --juniper " +
                                     test_support::quoted((refs_dir() / "juniper").string()) + " --list-unaccounted");
    return run;
}

const json &attrs_of(const std::string &host) {
    static const json none = json::object();
    const json *node = test_support::node_named(refs_import().model, host);
    EXPECT_NE(node, nullptr) << host;
    return node != nullptr && node->contains("attributes") ? (*node)["attributes"] : none;
}

const json &routing_of(const std::string &host) { return test_support::first_row(attrs_of(host), "IP Routing Parameters"); }

Route route(const char *prefix, std::vector<std::string> lists = {}) {
    Route r;
    r.prefix = prefix;
    r.protocol = "bgp";
    r.lists = std::move(lists);
    return r;
}

/* The "Routing Policies" of a saved BGP neighbour's IPv4 unicast family, "In NAME" / "Out NAME"
 * in order. */
std::vector<std::string> neighbour_policies(const std::string &host, const std::string &peer) {
    std::vector<std::string> out;
    const json *af = route_verdicts::peer_family(attrs_of(host), peer);
    if (af == nullptr) return {"(no neighbour)"};
    for (const json &p : test_support::table(*af, "Routing Policies"))
        out.push_back(cell(p, "Applicable Direction") + " " + cell(p, "Route Map / Route Policy"));
    return out;
}

} // namespace

// Each saved policy gives the device's verdict: the JunOS quoted community "c one" is one name in
// both forms (a route carrying it is rejected, never passed on because the name was cut at the
// blank), a route-filter list's entries are the term's route filters, and a route map's address
// match through an access list or a prefix list of one name takes the list of the kind it names.
TEST(PolicyRefsE2E, SavedPoliciesGiveTheDevicesVerdicts) {
    const ImportRun &r = refs_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const struct {
        const char *name, *host, *policy;
        Ending ending;
        Route route;
        Verdict device;
    } cases[] = {
        {"braces: the quoted community", "pr-junos", "IN", Ending::fall_through, route("20.1.0.0/16", {"c one"}),
         Verdict::reject},
        {"braces: a bogon of the list's first entry", "pr-junos", "IN", Ending::fall_through, route("10.1.0.0/16"),
         Verdict::reject},
        {"braces: a bogon of its second entry", "pr-junos", "IN", Ending::fall_through, route("192.168.5.0/24"), Verdict::reject},
        {"braces: the policy's own accept", "pr-junos", "IN", Ending::fall_through, route("20.1.0.0/16", {"c2"}),
         Verdict::accept},
        {"braces: a quoted prefix list's policy", "pr-junos", "OUT ONE", Ending::fall_through, route("10.97.0.0/16"),
         Verdict::accept},
        {"braces: outside the quoted prefix list", "pr-junos", "OUT ONE", Ending::fall_through, route("10.98.0.0/16"),
         Verdict::reject},
        {"set: the quoted community", "pr-jset", "IN", Ending::fall_through, route("20.1.0.0/16", {"c one"}), Verdict::reject},
        {"set: a bogon", "pr-jset", "IN", Ending::fall_through, route("192.168.0.0/16"), Verdict::reject},
        {"set: neither", "pr-jset", "IN", Ending::fall_through, route("20.1.0.0/16"), Verdict::accept},
        {"the access list FOO denies its network", "pr-ios", "NS-ACL", Ending::implicit_deny, route("10.90.1.0/24"),
         Verdict::reject},
        {"the access list FOO: the prefix list's network passes", "pr-ios", "NS-ACL", Ending::implicit_deny,
         route("172.16.1.0/24"), Verdict::accept},
        {"the prefix list FOO denies its network", "pr-ios", "NS-PL", Ending::implicit_deny, route("172.16.1.0/24"),
         Verdict::reject},
        {"the prefix list FOO: the access list's network passes", "pr-ios", "NS-PL", Ending::implicit_deny, route("10.90.1.0/24"),
         Verdict::accept},
        {"a prefix list of a name of its own", "pr-ios", "NS-ONLY", Ending::implicit_deny, route("10.91.1.0/24"),
         Verdict::reject},
        {"an IOS-XR external neighbour's direction without a policy", "pr-xr", "(ebgp-default-deny)", Ending::implicit_deny,
         route("10.1.0.0/16"), Verdict::reject},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const route_verdicts::Evaluator saved(routing_of(c.host));
        ASSERT_GE(saved.terms(c.policy), 0) << c.policy << " is saved";
        EXPECT_EQ(std::string(route_verdicts::verdict_name(saved.verdict(c.policy, c.route, c.ending))),
                  route_verdicts::verdict_name(c.device));
    }
    /* two communities of one condition are two names, either taking the route */
    const json *in =
        test_support::row_named(test_support::table(routing_of("pr-junos"), "Route Map Configuration"), "Map Label", "IN");
    ASSERT_NE(in, nullptr) << routing_of("pr-junos").dump();
    const json *term = test_support::row_named(test_support::table(*in, "Map Configuration"), "Term", "two");
    ASSERT_NE(term, nullptr) << in->dump();
    std::vector<std::string> communities;
    for (const json &m : test_support::table(*term, "Match Info")) communities.push_back(cell(m, "Match Value"));
    EXPECT_EQ(communities, (std::vector<std::string>{"c one", "c2"}));
}

// A JunOS filter list is one filter holding its filters' terms in order, the first term that
// decides a packet deciding and the list's end discarding the rest, in either order of the list.
TEST(PolicyRefsE2E, JunosFilterListsFilterAsTheDeviceDoes) {
    const ImportRun &r = refs_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    using packet_verdicts::Verdict;
    packet_verdicts::Packet icmp = packet_verdicts::tcp("192.0.2.1", "10.95.0.1", -1);
    icmp.proto = 1;
    icmp.sport = -1;
    icmp.icmp_type = 8;
    const struct {
        const char *name, *host, *interface;
        bool out;
        packet_verdicts::Packet packet;
        Verdict device;
    } cases[] = {
        {"F-A's web term accepts", "pr-junos", "ge-0/0/0", false, packet_verdicts::tcp("192.0.2.1", "10.95.0.1", 80),
         Verdict::permit},
        {"F-A's ssh term discards", "pr-junos", "ge-0/0/0", false, packet_verdicts::tcp("192.0.2.1", "10.95.0.1", 22),
         Verdict::deny},
        {"no term of F-A: F-B's icmp term accepts", "pr-junos", "ge-0/0/0", false, icmp, Verdict::permit},
        {"no term of either: the list's end", "pr-junos", "ge-0/0/0", false, packet_verdicts::udp("192.0.2.1", "10.95.0.1", 53),
         Verdict::deny},
        {"set form, F-B first: icmp", "pr-jset", "ge-0/0/0", false, icmp, Verdict::permit},
        {"set form, F-B first: F-A's web term", "pr-jset", "ge-0/0/0", false, packet_verdicts::tcp("192.0.2.1", "10.97.0.1", 80),
         Verdict::permit},
        {"set form: the list's end", "pr-jset", "ge-0/0/0", false, packet_verdicts::tcp("192.0.2.1", "10.97.0.1", 22),
         Verdict::deny},
        /* the set form's list given a filter a line: F-A, then F-B */
        {"set form, a line a filter: F-A's web term", "pr-jset", "ge-0/0/1", true,
         packet_verdicts::tcp("192.0.2.1", "10.97.1.2", 80), Verdict::permit},
        {"set form, a line a filter: F-B's icmp term", "pr-jset", "ge-0/0/1", true, icmp, Verdict::permit},
        {"set form, a line a filter: the list's end", "pr-jset", "ge-0/0/1", true,
         packet_verdicts::udp("192.0.2.1", "10.97.1.2", 53), Verdict::deny},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        packet_verdicts::Trouble t;
        const Verdict got = packet_verdicts::applied_verdict(attrs_of(c.host), c.interface, c.out, c.packet, t);
        EXPECT_TRUE(t.why.empty()) << t.why;
        EXPECT_EQ(std::string(packet_verdicts::verdict_name(got)), packet_verdicts::verdict_name(c.device));
    }
    /* a list naming a filter the file does not define is not committed: no filter out; a list of
     * one filter is that filter */
    const json &routing = routing_of("pr-junos");
    const json *ge1 = packet_verdicts::unit_row(routing, "ge-0/0/1");
    ASSERT_NE(ge1, nullptr);
    EXPECT_EQ(packet_verdicts::applied_filter(*ge1, true), "");
    const json *ge2 = packet_verdicts::unit_row(routing, "ge-0/0/2");
    ASSERT_NE(ge2, nullptr);
    EXPECT_EQ(packet_verdicts::applied_filter(*ge2, true), "F-B");
}

// What the devices apply where the file names no list, or names one the model cannot tell apart:
// an IOS-XR external neighbour exchanges nothing in a direction without a route policy (an
// internal one everything); a JunOS internal group's peers are in its local AS; a RIP group's
// export chain and an OSPF export of static and aggregate routes redistribute as the device
// does; a distribute list and a neighbour's prefix list naming a list of both kinds are left out.
TEST(PolicyRefsE2E, ReferencesAndDefaultsTheDevicesApply) {
    const ImportRun &r = refs_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    EXPECT_EQ(neighbour_policies("pr-xr", "10.94.0.2"), (std::vector<std::string>{"In PASS", "Out (ebgp-default-deny)"}));
    EXPECT_EQ(neighbour_policies("pr-xr", "10.94.0.3"), std::vector<std::string>{}) << "an internal neighbour";
    /* the policy the file does not define is not committed: the direction names none */
    EXPECT_EQ(neighbour_policies("pr-xr", "10.94.0.4"), (std::vector<std::string>{"In PASS", "Out (ebgp-default-deny)"}));
    /* the family and its outbound policy the neighbour group gives */
    EXPECT_EQ(neighbour_policies("pr-xr", "10.94.0.5"), (std::vector<std::string>{"In (ebgp-default-deny)", "Out PASS"}));

    std::map<std::string, std::string> remote;
    for (const json &n : test_support::table(test_support::first_row(attrs_of("pr-jset"), "BGP Parameters"), "Neighbors"))
        remote[cell(n, "IP Address")] = cell(n, "Remote AS");
    EXPECT_EQ(remote,
              (std::map<std::string, std::string>{{"10.97.0.2", "65202"}, {"10.97.0.3", "65202"}, {"10.97.0.4", "Unassigned"}}));

    /* the RIP group's chain: statics through STATICS-ONLY, direct routes through CONNECTED */
    const json *rip = row_at(attrs_of("pr-junos"), {"RIP Parameters", 0, "Process Parameters", 0, "Process Parameters", 0,
                                                    "Redistribution", 0, "Routing Protocols", 0});
    ASSERT_NE(rip, nullptr) << attrs_of("pr-junos").dump();
    EXPECT_EQ(cell(test_support::first_row(*rip, "Static"), "Route Map / Route Policy"), "STATICS-ONLY");
    EXPECT_EQ(cell(test_support::first_row(*rip, "Directly Connected"), "Route Map / Route Policy"), "CONNECTED");
    const json *ospf = row_at(attrs_of("pr-junos"), {"OSPF Parameters", 0, "Processes", 0, "Process Parameters", 0,
                                                     "Redistribution", 0, "Routing Protocols", 0});
    ASSERT_NE(ospf, nullptr);
    EXPECT_EQ(cell(test_support::first_row(*ospf, "Static"), "Route Map / Route Policy"), "EXP-AGG");

    /* the access list and the prefix list FOO: the process's inbound list and the neighbour's
     * outbound one are left out, the prefix list of a name of its own kept */
    const json *filters =
        row_at(attrs_of("pr-ios"), {"OSPF Parameters", 0, "Processes", 0, "Process Parameters", 0, "Route Filters", 0});
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(cell(*filters, "Send Filter"), "ONLY-PL");
    EXPECT_FALSE(test_support::has_cell(*filters, "Receive Filter")) << filters->dump();
    const json *peer = route_verdicts::peer_family(attrs_of("pr-ios"), "10.90.0.2");
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->dump().find("FOO"), std::string::npos) << peer->dump();
    /* a next-hop match through such a list leaves its clause out: the map keeps clause 20 */
    const route_verdicts::Evaluator saved(routing_of("pr-ios"));
    EXPECT_EQ(saved.terms("NS-NH"), 1);
}

// IS-IS default origination reaches the process's IPv4 unicast family with its route map or
// policy, on IOS and IOS-XR; a map the file does not define is saved with no clause, as the
// router originates no default through it. A named EIGRP multicast family is an instance of its
// own. NX-OS regular expressions are saved without the quotes NX-OS writes them in.
TEST(PolicyRefsE2E, ProcessFamiliesAndRegularExpressions) {
    const ImportRun &r = refs_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const struct {
        const char *host, *tag, *policy;
    } isis[] = {
        {"pr-ios", "CORE", "DEF-COND"}, {"pr-isis", "EDGE", ""}, {"pr-isis", "NOPE", "NO-SUCH-MAP"}, {"pr-xr", "CORE", "PASS"}};
    for (const auto &c : isis) {
        SCOPED_TRACE(std::string(c.host) + " " + c.tag);
        bool originates = false, held = false;
        EXPECT_EQ(route_verdicts::default_origin_map(attrs_of(c.host), "isis", c.tag, "", originates, held), c.policy);
        EXPECT_TRUE(held);
        EXPECT_TRUE(originates);
    }
    const route_verdicts::Evaluator nope(routing_of("pr-isis"));
    EXPECT_EQ(nope.terms("NO-SUCH-MAP"), 0) << "a map with no clause";

    std::vector<std::string> families;
    for (const json &p :
         test_support::table(test_support::first_row(attrs_of("pr-eigrp"), "EIGRP Parameters"), "Process Parameters"))
        for (const json &f : test_support::table(p, "Process Parameters"))
            families.push_back(cell(f, "Address Family") + " variance " +
                               cell(test_support::first_row(f, "Address Family Parameters"), "Variance"));
    EXPECT_EQ(families, (std::vector<std::string>{"IPv4 - Unicast variance 3", "IPv4 - Multicast variance 2"}));

    const json &nx = routing_of("pr-nx");
    std::vector<std::string> expressions;
    for (const json &l : test_support::table(nx, "AS Path Lists"))
        for (const json &e : test_support::table(l, "AS Path Configuration"))
            expressions.push_back(cell(l, "List Name") + " " + cell(e, "Match Expression"));
    for (const json &l : test_support::table(nx, "Community Lists"))
        for (const json &e : test_support::table(l, "Community Number Groups"))
            expressions.push_back(cell(l, "Community List Number") + " " + cell(e, "Community Number"));
    EXPECT_EQ(expressions, (std::vector<std::string>{"PRIV _6[4-5][0-9][0-9][0-9]_", "EMPTY ^$", "CX 65000:1.*"}));
    /* an EOS AS-path entry's trailing "any" is no part of its expression */
    const json *eos = row_at(routing_of("pr-ios"), {"AS Path Lists", 0, "AS Path Configuration", 0});
    ASSERT_NE(eos, nullptr);
    EXPECT_EQ(cell(*eos, "Match Expression"), "^65000_");
}

// What the model cannot hold is reported with its file and line, and nothing goes unaccounted.
TEST(PolicyRefsE2E, ReportsNameWhatTheModelCannotHold) {
    const ImportRun &r = refs_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    const std::vector<std::string> marks = {"left out", "no place", "not read"};
    const struct {
        const char *file;
        std::vector<std::string> reports;
    } files[] = {
        {"pr-ios.cfg",
         {"line 18: ip as-path access-list: an AS-path entry's origin condition has no place in the model; the entry is not read",
          "line 29: match ip next-hop: left out: condition not representable (match ip next-hop FOO): the file defines both an "
          "access list and a prefix list FOO, and the model names the list by its name alone",
          "line 28: route-map NS-NH deny 10: left out: traffic this entry denied now meets the next entries",
          "line 43: distribute-list: left out: the file defines both an access list and a prefix list FOO, and the model names "
          "the list by its name alone: the process keeps no inbound distribute list",
          "line 54: neighbor prefix-list: left out: the file defines both an access list and a prefix list FOO, and the model "
          "names the list by its name alone: the neighbour keeps no outbound prefix list"}},
        {"pr-isis.cfg",
         {"line 13: default-information originate: route map NO-SUCH-MAP not read: the file does not define it, and the router "
          "originates no default route through it: saved with no clause, denying every route"}},
        {"pr-eigrp.cfg", {}},
        {"pr-xr.cfg",
         {"line 10: pass: the definition of a route policy or set is not read",
          "line 44: neighbor route-policy: left out: route policy NOPE is not defined in the file, and the router commits no "
          "statement attaching it, so the neighbour keeps no outbound policy",
          "line 32: neighbor 10.94.0.2 address-family ipv4 unicast: no outbound route policy, so IOS-XR sends no route to this "
          "external peer (RFC 8212), which the model has no place for: saved with the policy (ebgp-default-deny), denying every "
          "route",
          "line 43: neighbor 10.94.0.4 address-family ipv4 unicast: no outbound route policy, so IOS-XR sends no route to this "
          "external peer (RFC 8212), which the model has no place for: saved with the policy (ebgp-default-deny), denying every "
          "route",
          "line 50: neighbor 10.94.0.5 address-family ipv4 unicast: no inbound route policy, so IOS-XR takes no route from this "
          "external peer (RFC 8212), which the model has no place for: saved with the policy (ebgp-default-deny), denying every "
          "route"}},
        {"pr-junos.conf",
         {"line 19: family inet filter output-list: filter NOPE-F not read: the file does not define it (the device commits no "
          "filter list naming a missing filter), so the interface keeps no output filter",
          "line 54: group G export: a policy chain, which an interface's route filter has no place for: the interfaces keep no "
          "send filter of it, and what the chain exports is saved as the process's redistribution",
          "line 47: export: aggregate routes policy EXP-AGG accepts left out: the model's redistribution has no place for them, "
          "so the process exports none of them here"}},
        {"pr-jset.conf",
         {"line 21: policy-options route-filter-list ACTS 172.16.0.0/12: not read: the model has no place for it",
          "line 16: policy-options policy-statement IN term act from: left out: condition not representable (route-filter-list "
          "ACTS: 172.16.0.0/12 orlonger reject: the route filter's own action has no place in the model)",
          "line 17: policy-options policy-statement IN term act then: left out with its term: a condition of the term is not "
          "representable",
          "line 27: policy-options policy-statement UNDEF term u from: left out: condition not representable (route-filter-list "
          "NOPE-RFL: the list is not defined in the file, and the device commits no policy naming it)",
          "line 27: policy-options policy-statement UNDEF term u from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 28: policy-options policy-statement UNDEF term u then: left out with its term: a condition of the term is not "
          "representable"}},
    };
    for (const auto &f : files) EXPECT_EQ(test_support::report_lines(r.err, f.file, marks), f.reports) << f.file << "\n" << r.err;
    EXPECT_EQ(r.err.find("community c is not defined"), std::string::npos) << "a quoted name is one name\n" << r.err;
    EXPECT_EQ(r.err.find("unaccounted line"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("unplaced line"), std::string::npos) << r.err;
}
