/* End to end, multicast: the multicast-campus example's tables, and the multicast forms of the
 * reference-forms fixture (statements naming lists, NX-OS and IOS-XR forms). */
#include <gtest/gtest.h>

#include "networks_e2e.h"
#include "support/file_reports.h"
#include "support/json_rows.h"

using namespace import_e2e;

// multicast-campus: the multicast tables of the IOS rendezvous point and the two JunOS routers
// hold the configured values (router-wide settings, static routes, RPs, MSDP peers, IGMP and one
// filled row per multicast interface), and importing the network again into the same project
// (merging into the nodes it made) leaves every multicast table exactly as the first import made
// it.
TEST(ImportE2E, MulticastCampusTables) {
    // The import is held by reference, so its model can be compared again at the end of the test
    // with two further runs.
    const Import &imp = example("multicast-campus");
    // The trace is attached to any later failure in this test, so a wrong cell is reported
    // together with the run that produced it.
    SCOPED_TRACE(run_trace(imp));
    // An ASSERT ends the test here. After a failed import the lookups below would only add
    // failures that hide the real one.
    ASSERT_TRUE(imp.ok);
    const json *rp = node_named(imp.model, "mc-rp");
    const json *gw = node_named(imp.model, "mc-gw");
    const json *edge = node_named(imp.model, "mc-edge");
    // The three pointers are dereferenced without further checks down to the final loop, so a node
    // that was not found has to stop the test at this point.
    ASSERT_TRUE(rp && gw && edge);

    /* mc-rp, IOS: router-wide values. */
    const json &ip = (*rp)["attributes"]["IP Multicast Parameters"][0];
    EXPECT_EQ(ip["Multicast Routing"], "Enabled");
    EXPECT_EQ(ip["Load Splitting"], "Enabled");
    // The row count is an ASSERT because rows 0 and 1 are indexed next, and operator[] on a const
    // json neither checks the bounds nor adds a missing entry.
    ASSERT_EQ(ip["Static Routing Table"].size(), 2u);
    EXPECT_EQ(ip["Static Routing Table"][0]["Multicast Source Address"], "10.40.0.0");
    EXPECT_EQ(ip["Static Routing Table"][0]["Next Hop"], "10.30.0.2");
    EXPECT_EQ(ip["Static Routing Table"][1]["Routing Protocol"], "ospf");
    // The JSON type counts as well as the value: the process ID is the text "1", while the weight
    // below is the number 5. A number 1 stored here would not compare equal to "1".
    EXPECT_EQ(ip["Static Routing Table"][1]["Routing Protocol Process ID"], "1");
    EXPECT_EQ(ip["Static Routing Table"][1]["Administrative Weight"], 5);
    // A floating-point literal also matches an integer cell, since the JSON library converts
    // between number types when comparing: 20000 equals 20000.0. Only the value is fixed here, not
    // how the number is stored.
    EXPECT_EQ(ip["Route Limit Configuration"][0]["Limit"], 20000.0);
    EXPECT_EQ(ip["Route Limit Configuration"][0]["Threshold"], 18000.0);
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Interval Configuration"][0]["Interval"], 15000);
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Interval Configuration"][0]["Route Filter ACL"], "30");
    EXPECT_EQ(ip["RPF Timers"][0]["RPF Triggered Check Configuration"][0]["Minimum Backoff Interval"], 200);

    /* One filled row per multicast interface; the port without multicast keeps its bare row. */
    const json *g0 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_TRUE(g0);
    EXPECT_EQ((*g0)["Routing Protocol(s)"], "PIM-SM");
    EXPECT_EQ((*g0)["TTL Threshold"], 16);
    EXPECT_EQ((*g0)["Administrative Scoping Filter Configuration"][0]["Group Filter ACL"], "60");
    const json *g1 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_TRUE(g1);
    EXPECT_EQ((*g1)["Routing Protocol(s)"], "PIM-SDM");
    EXPECT_EQ((*g1)["CGMP Configuration"][0]["Status"], "Enabled");
    EXPECT_EQ((*g1)["Rate Limit Configuration"][0]["Rate Limit Out"], 2000.0);
    const json *g2 = row_named(*rp, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/2");
    ASSERT_TRUE(g2);
    // The row was just asserted to exist, so this shows that the interface is listed but has no
    // "Status" key. A missing row would fail earlier, at the ASSERT.
    EXPECT_FALSE(g2->contains("Status")) << "no multicast settings on GigabitEthernet0/2";
    for (const char *table : {"IP Multicast Parameters", "PIM Parameters", "IGMP Parameters"}) {
        // The lookup by name hands back a single row, so it cannot reveal a duplicate. Counting
        // the rows does: an import that appended a filled row beside the bare one would give 2
        // here, and one that lost the row would give 0.
        int named = 0;
        for (const json &row : (*rp)["attributes"][table][0]["Interface Information"])
            named += row.value("Name", "") == "GigabitEthernet0/0";
        EXPECT_EQ(named, 1) << table;
    }
    const json *g3 = row_named(*rp, "PIM Parameters", "Interface Information", "GigabitEthernet0/3");
    ASSERT_TRUE(g3);
    // Settings made on GigabitEthernet0/3.100 belong in a nested row under the parent port, not in
    // a top-level interface row. The lookup therefore asks for the parent and then expects exactly
    // one subinterface in it.
    ASSERT_EQ((*g3)["Subinterface Information"].size(), 1u);
    EXPECT_EQ((*g3)["Subinterface Information"][0]["Name"], "GigabitEthernet0/3.100");
    EXPECT_EQ((*g3)["Subinterface Information"][0]["Mode"], "Dense");
    const json *pg0 = row_named(*rp, "PIM Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_TRUE(pg0);
    EXPECT_EQ((*pg0)["Priority"], 10);
    EXPECT_EQ((*pg0)["Hello Interval"], 10000);
    const json *ig1 = row_named(*rp, "IGMP Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_TRUE(ig1);
    EXPECT_EQ((*ig1)["Version"], "3");
    EXPECT_EQ((*ig1)["Membership Groups"][0]["Address"], "239.1.1.1");
    EXPECT_EQ((*ig1)["Fast-Switch Groups"][0]["Source Hosts"][0]["Address"], "10.30.9.1");
    EXPECT_EQ((*ig1)["Allowed Groups ACL"], "40");
    EXPECT_EQ((*ig1)["Timers"][0]["Query Interval"], 30);
    const json *d3 = row_named(*rp, "PIM-DVMRP Interoperability Parameters", "Interface Information", "GigabitEthernet0/3");
    ASSERT_TRUE(d3);
    // The DVMRP interoperability table nests in the same way: the values are read from the first
    // subinterface row of the port, not from the port's own row.
    EXPECT_EQ((*d3)["Subinterface Information"][0]["Advertise Local Routes"][0]["Routing Protocol"], "Ospf");
    EXPECT_EQ((*d3)["Subinterface Information"][0]["DVMRP Route Summarization"][0]["Metric"], 3);

    /* mc-rp PIM and MSDP. */
    const json &pim = (*rp)["attributes"]["PIM Parameters"][0];
    ASSERT_EQ(pim["Static RP Configuration"].size(), 2u);
    EXPECT_EQ(pim["Static RP Configuration"][0]["Address"], "10.255.10.1");
    EXPECT_EQ(pim["Static RP Configuration"][0]["Override"], "Enabled");
    EXPECT_EQ(pim["Static RP Configuration"][0]["Group Filter Configuration"][0]["Group Filter ACL"], "20");
    EXPECT_EQ(pim["Auto-RP Configuration"][0]["Candidate RP Configuration"][0]["Address/Interface"], "Loopback0");
    EXPECT_EQ(pim["Auto-RP Configuration"][0]["Candidate RP Configuration"][0]["Scope"], 16);
    EXPECT_EQ(
        pim["Auto-RP Configuration"][0]["Map Configuration"][0]["Announce Filter Configuration"][0]["Announce RP Filter ACL"],
        "22");
    EXPECT_EQ(pim["Bootstrap Configuration"][0]["Candidate BSR Configuration"][0]["Priority"], 100);
    EXPECT_EQ(pim["Bootstrap Configuration"][0]["Candidate RP Configuration"][0]["Priority"], 5);
    EXPECT_EQ(pim["Accept RP Filter Configuration"][0]["RP Address"], "10.255.20.1");
    ASSERT_EQ(pim["SPT Threshold Configuration"].size(), 2u);
    // The two threshold rows are told apart by what they carry: the first is identified by its
    // access list 26, the second by its finite threshold of 64. Swapping their order would fail
    // both checks.
    EXPECT_EQ(pim["SPT Threshold Configuration"][0]["Group Filter ACL"], "26");
    EXPECT_EQ(pim["SPT Threshold Configuration"][1]["PIM-SM Source Threshold"], 64.0);
    EXPECT_EQ(pim["SSM Address Range"][0]["Groups"][0]["Destination Address/Mask"], "232.0.0.0/8");
    EXPECT_EQ(pim["Source DR Configuration"][0]["Register Rate Limit"], 10.0);
    EXPECT_EQ(pim["Source DR Configuration"][0]["Register Source"], "Loopback0");
    const json &msdp = (*rp)["attributes"]["MSDP Parameters"][0];
    // One row has to gather all the settings of the peer. If the AS, mesh group, TTL threshold,
    // description and SA filter were turned into rows of their own, the count would exceed 1.
    ASSERT_EQ(msdp["Peer Configuration"].size(), 1u);
    const json &peer = msdp["Peer Configuration"][0];
    EXPECT_EQ(peer["Hostname/Address"], "10.255.20.1");
    EXPECT_EQ(peer["Remote AS"], 65020);
    EXPECT_EQ(peer["Mesh Group"], "CAMPUS");
    EXPECT_EQ(peer["TTL Threshold"], 8);
    EXPECT_EQ(peer["Description"], "to the JunOS domain");
    EXPECT_EQ(peer["SA Message Filter Configuration"][0]["RP Filter ACL Out"], "81");
    // The default peer, the SA cache state and the originator are router-wide, so they are read
    // from the MSDP row itself and not from the peer row checked above.
    EXPECT_EQ(msdp["Default Peer Configuration"][0]["Prefix List"], "MSDP-DEFAULT");
    EXPECT_EQ(msdp["Cache SA State"], "Enabled");
    EXPECT_EQ(msdp["Originator Interface"], "Loopback0");

    /* mc-gw, JunOS braces. */
    const json &gpim = (*gw)["attributes"]["PIM Parameters"][0];
    // Here the group range is held in the filter row as a prefix, whereas the static RP of mc-rp
    // names an access list in "Group Filter ACL". Both forms sit under the same "Group Filter
    // Configuration" table.
    EXPECT_EQ(gpim["Static RP Configuration"][0]["Group Filter Configuration"][0]["Groups"][0]["Destination Address/Mask"],
              "239.0.0.0/8");
    EXPECT_EQ(gpim["Static RP Configuration"][1]["Version"], "1");
    EXPECT_EQ(gpim["Auto-RP Configuration"][0]["Discover"], "Enabled");
    EXPECT_EQ(gpim["Bootstrap Configuration"][0]["Candidate BSR Configuration"][0]["Priority"], 200);
    const json *gw1 = row_named(*gw, "PIM Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(gw1);
    EXPECT_EQ((*gw1)["Mode"], "Sparse-Dense");
    EXPECT_EQ((*gw1)["Hello Interval"], 20000);
    const json &gigmp = (*gw)["attributes"]["IGMP Parameters"][0];
    EXPECT_EQ(gigmp["Timers"][0]["Query Interval"], 100);
    EXPECT_EQ(gigmp["Timers"][0]["Robustness Variable"], 3);
    // Cells of one timers row can mix types: the interval and robustness variable are numbers,
    // while a querier timeout that is calculated is kept as text.
    EXPECT_EQ(gigmp["Timers"][0]["Querier Timeout"], "Auto-Calculate");
    const json *gi1 = row_named(*gw, "IGMP Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(gi1);
    // On the interface the cell holds a text in place of a nested table. It points back to the
    // router-wide row checked above, with its query interval of 100 and robustness variable of 3,
    // so those values are not copied per interface.
    EXPECT_EQ((*gi1)["Timers"], "Same as Router-Wide Setting");
    EXPECT_EQ((*gi1)["Fast-Switch Groups"][0]["Address"], "232.1.1.1");
    const json &gmsdp = (*gw)["attributes"]["MSDP Parameters"][0];
    EXPECT_EQ(gmsdp["Active Source Limit"], 30000.0);
    EXPECT_EQ(gmsdp["Peer Configuration"][0]["Import Policies"], "MSDP-IN");
    const json *gw2 = row_named(*gw, "IP Multicast Parameters", "Interface Information", "ge-0/0/2");
    ASSERT_TRUE(gw2);
    EXPECT_EQ((*gw2)["Administrative Scoping Filter Configuration"][0]["Groups"][0]["Group Address/Prefix"], "239.255.0.0/16");

    /* mc-edge, JunOS "set" form: "interface all" and the disabled interface. */
    const json *e0 = row_named(*edge, "PIM Parameters", "Interface Information", "ge-0/0/0");
    const json *e2 = row_named(*edge, "PIM Parameters", "Interface Information", "ge-0/0/2");
    // Both rows must exist, including the one for the disabled interface: disabling PIM is
    // recorded as a mode of the row and does not remove it.
    ASSERT_TRUE(e0 && e2);
    EXPECT_EQ((*e0)["Mode"], "Sparse");
    EXPECT_EQ((*e2)["Mode"], "Disabled");
    const json &epim = (*edge)["attributes"]["PIM Parameters"][0];
    EXPECT_EQ(epim["Bootstrap Configuration"][0]["Candidate RP Configuration"][0]["Address/Interface"], "10.255.30.1");
    EXPECT_EQ(epim["Bootstrap Configuration"][0]["Import Policies"], "BSR-IN");
    const json *ed1 = row_named(*edge, "DVMRP Parameters", "Interface Information", "ge-0/0/1");
    ASSERT_TRUE(ed1);
    EXPECT_EQ((*ed1)["Metric"], 4);

    /* The same network imported twice into one project: identical multicast tables. */
    TempDir work("multicast-again");
    // Both runs write to this one path in a fresh temporary directory, so the first finds no
    // project there and the second starts from the result of the first.
    const fs::path project = work.path() / "again.json";
    const fs::path dir = source_dir() / "examples" / "multicast-campus";
    ASSERT_EQ(run_import(dir, project, work.path()).status, 0);
    // The first result has to be parsed into memory before the second run, because that run writes
    // to the same file.
    const json first = test_support::project_json_file(project);
    /* Merge keeps the nodes of the first import and writes their tables again. */
    const RunResult again = run_import(dir, project, work.path(), "--mode merge");
    ASSERT_EQ(again.status, 0) << again.err;
    const json second = test_support::project_json_file(project);
    // A file that does not parse gives a discarded value, and indexing into that would throw, so
    // both documents are checked before use.
    ASSERT_FALSE(first.is_discarded() || second.is_discarded());
    // An unchanged node count shows that the merge matched the existing nodes. A merge that added
    // copies would raise the count even if the tables compared below were identical.
    EXPECT_EQ(second["nodes"].size(), first["nodes"].size());
    for (const char *host : {"mc-rp", "mc-gw", "mc-edge"})
        for (const char *table : {"IP Multicast Parameters", "IGMP Parameters", "DVMRP Parameters", "PIM Parameters",
                                  "PIM-DVMRP Interoperability Parameters", "MSDP Parameters"}) {
            // The nodes are looked up again in each document, since a merge need not keep their
            // order in the array.
            const json *a = node_named(first, host), *b = node_named(second, host);
            ASSERT_TRUE(a && b) << host;
            // A table the node does not have reads as null. Absent on both sides therefore passes,
            // for a router that does not use that protocol, while a table that appears or vanishes
            // in the second run fails.
            EXPECT_EQ((*a)["attributes"].value(table, json()), (*b)["attributes"].value(table, json())) << host << " " << table;
            // This ties the fresh runs to the import checked cell by cell above, so those
            // expectations hold for this project too. The lookup in imp.model is dereferenced
            // directly because the same three hosts were asserted at the start of the test.
            EXPECT_EQ((*a)["attributes"].value(table, json()), (*node_named(imp.model, host))["attributes"].value(table, json()))
                << host << " " << table;
        }
}

namespace {

/* The statement forms of tests/e2e/reference-forms, imported once. */
const Import &reference_forms() { return imported(source_dir() / "tests" / "e2e" / "reference-forms", "reference-forms"); }

/* The reports of the file `name` at `line`, one a line. */
std::string reports_at(const Import &imp, const std::string &name, int line) {
    // The reports are taken from the error output of the import run, so this works for any import
    // that kept its run result.
    return test_support::reports_at_line(imp.run.err, name, line);
}

} // namespace

// A multicast statement naming an access list the file does not define is left out (the router's
// handling of a missing list there is not documented): no static RP, filter, threshold or
// candidate names a list the node does not hold, each is reported at its line with what the
// model keeps, and the statements naming list 21, which the file defines, keep it.
TEST(ImportE2E, MulticastStatementsNamingListsTheFileDoesNotDefine) {
    const Import &imp = reference_forms();
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *mc = node_named(imp.model, "rf-mc");
    ASSERT_TRUE(mc);
    const json &pim = test_support::first_row((*mc)["attributes"], "PIM Parameters");
    const json &rps = test_support::table(pim, "Static RP Configuration");
    ASSERT_EQ(rps.size(), 1u) << pim.dump();
    EXPECT_EQ(test_support::cell(rps[0], "Address"), "10.190.255.2");
    EXPECT_EQ(test_support::cell(test_support::first_row(rps[0], "Group Filter Configuration"), "Group Filter ACL"), "21");
    const json &accept = test_support::table(pim, "Accept RP Filter Configuration");
    ASSERT_EQ(accept.size(), 1u);
    EXPECT_EQ(test_support::cell(accept[0], "RP Address"), "10.190.255.1");
    const json &spt = test_support::table(pim, "SPT Threshold Configuration");
    ASSERT_EQ(spt.size(), 1u);
    EXPECT_EQ(test_support::cell(spt[0], "Group Filter ACL"), "21");
    // The missing list removes the candidate row itself. A candidate kept without its list would
    // no longer show that its groups had been restricted.
    EXPECT_TRUE(test_support::table(test_support::first_row(pim, "Auto-RP Configuration"), "Candidate RP Configuration").empty())
        << "the Auto-RP candidate announced the groups of NOPE-ANNOUNCE";
    EXPECT_TRUE(test_support::table(pim, "SSM Address Range").empty()) << pim.dump();
    const json *peer = test_support::row_at((*mc)["attributes"], {"MSDP Parameters", 0, "Peer Configuration", 0});
    // The peer must survive even though one of its filters does not: only the incoming SA filter
    // is left out, and the outgoing lists 21 and 121 stay in the filter row.
    ASSERT_TRUE(peer);
    const json &sa = test_support::first_row(*peer, "SA Message Filter Configuration");
    EXPECT_EQ(test_support::cell(sa, "Gorup Filter ACL In"), "") << sa.dump();
    EXPECT_EQ(test_support::cell(sa, "RP Filter ACL Out"), "21");
    EXPECT_EQ(test_support::cell(sa, "Group Filter ACL Out"), "121");

    const json *igmp0 = row_named(*mc, "IGMP Parameters", "Interface Information", "GigabitEthernet0/0");
    const json *igmp1 = row_named(*mc, "IGMP Parameters", "Interface Information", "GigabitEthernet0/1");
    // GigabitEthernet0/0 carries the statements with undefined lists and GigabitEthernet0/1 the
    // counterpart naming list 21. The second is the control: without it, an importer that ignored
    // these statements entirely would pass the empty-cell checks.
    ASSERT_TRUE(igmp0 && igmp1);
    EXPECT_EQ(test_support::cell(*igmp0, "Allowed Groups ACL"), "");
    EXPECT_EQ(test_support::cell(*igmp0, "Immediate Leave Groups ACL"), "");
    EXPECT_EQ(test_support::cell(*igmp1, "Allowed Groups ACL"), "21");
    const json *mc0 = row_named(*mc, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/0");
    const json *mc1 = row_named(*mc, "IP Multicast Parameters", "Interface Information", "GigabitEthernet0/1");
    ASSERT_TRUE(mc0 && mc1);
    // For the boundary and the rate limit the nested row must be gone, not merely lack its list,
    // so the table is tested for emptiness instead of one cell.
    EXPECT_TRUE(test_support::table(*mc0, "Administrative Scoping Filter Configuration").empty()) << mc0->dump();
    EXPECT_TRUE(test_support::table(*mc0, "Rate Limit Configuration").empty()) << mc0->dump();
    EXPECT_EQ(
        test_support::cell(test_support::first_row(*mc1, "Administrative Scoping Filter Configuration"), "Group Filter ACL"),
        "21");
    const json *pim0 = row_named(*mc, "PIM Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_TRUE(pim0);
    EXPECT_EQ(test_support::cell(*pim0, "Neighbor Filter ACL"), "");

    // Each entry pairs a line of rf-mc.cfg with a fragment of the report expected there. The
    // numbers are positions in that fixture, so adding a line near its top shifts all the entries
    // below it, and also the list of quiet lines after the loop.
    const struct {
        int line;
        const char *report;
    } reported[] = {
        {14, "access list NOPE-NEIGHBORS not read: the file does not define it"},
        {15, "so the interface keeps no IGMP access group"},
        {16, "so the interface keeps no immediate-leave groups"},
        {17, "so the interface keeps no multicast boundary"},
        {18, "so its rate limit is left out"},
        {27, "access list NOPE-GROUPS not read: the file does not define it, and what the router does with a missing list "
             "here is not documented, so the static RP 10.190.255.1 is left out"},
        {29, "so the accept-RP filter of 10.190.255.2 is left out"},
        {31, "so the SPT threshold of its groups is left out"},
        {33, "so the Auto-RP candidate RP Loopback0 is left out"},
        {35, "so the model keeps no SSM range"},
        {37, "so the peer 10.190.255.9 keeps no incoming SA filter of that list"},
    };
    for (const auto &r : reported) {
        SCOPED_TRACE(r.line);
        EXPECT_NE(reports_at(imp, "rf-mc.cfg", r.line).find(r.report), std::string::npos) << reports_at(imp, "rf-mc.cfg", r.line);
    }
    // These lines must give no report at all, which is stricter than the search above. Several of
    // them sit directly beside a failing one, such as 28 between 27 and 29, so a report given the
    // wrong line number is caught too.
    for (int line : {24, 25, 28, 30, 32, 34, 38})
        EXPECT_EQ(reports_at(imp, "rf-mc.cfg", line), "") << "line " << line << " names a list the file defines";
}

// NX-OS writes an MSDP mesh group's peer first, and its "auto-rp listen" is the model's Auto-RP
// discovery (forwarding the messages on has no place, reported); IOS-XR's "interface all enable"
// of the default VRF's multicast routing leaves the interfaces of other VRFs alone.
TEST(ImportE2E, NxOsMeshGroupAutoRpAndXrInterfaceAll) {
    const Import &imp = reference_forms();
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *nx = node_named(imp.model, "rf-nx");
    ASSERT_TRUE(nx);
    const json &peers =
        test_support::table(test_support::first_row((*nx)["attributes"], "MSDP Parameters"), "Peer Configuration");
    // Reading the two words in the IOS order, group name first, would take MG1 for the peer. That
    // would show as an extra row here or as swapped cells in the next two checks.
    ASSERT_EQ(peers.size(), 1u) << peers.dump();
    EXPECT_EQ(test_support::cell(peers[0], "Hostname/Address"), "10.196.255.2");
    EXPECT_EQ(test_support::cell(peers[0], "Mesh Group"), "MG1");
    const json *auto_rp = test_support::row_at((*nx)["attributes"], {"PIM Parameters", 0, "Auto-RP Configuration", 0});
    ASSERT_TRUE(auto_rp);
    EXPECT_EQ(test_support::cell(*auto_rp, "Discover"), "Enabled");
    // What the model cannot hold must not disappear silently: listening is stored in the cell
    // above, and forwarding has to be reported at its line.
    EXPECT_NE(reports_at(imp, "rf-nx.cfg", 16).find("forwarding Auto-RP messages has no place in the model"), std::string::npos)
        << reports_at(imp, "rf-nx.cfg", 16);

    const json *xr = node_named(imp.model, "rf-xr");
    ASSERT_TRUE(xr);
    for (const char *table : {"PIM Parameters", "IGMP Parameters"}) {
        SCOPED_TRACE(table);
        const json *global = row_named(*xr, table, "Interface Information", "GigabitEthernet0/0/0/0");
        const json *red = row_named(*xr, table, "Interface Information", "GigabitEthernet0/0/0/1");
        ASSERT_TRUE(global && red);
        // Only the presence of the cell is tested, not its value, and its name depends on the
        // table: "Mode" for PIM, "Status" for IGMP. Wrapping the name in std::string makes the
        // comparison one of text and not of pointers.
        EXPECT_TRUE(test_support::has_cell(*global, std::string(table) == "PIM Parameters" ? "Mode" : "Status"));
        // The size of a JSON object is its number of keys, so 1 leaves room for the name alone. A
        // single setting leaking in from "interface all" would make it 2.
        EXPECT_EQ(red->size(), 1u) << "the VRF RED interface keeps its bare row: " << red->dump();
    }
}
