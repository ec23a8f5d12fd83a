/* End to end, the mpls-core example: MPLS parameters and interface rows, the settings the files
 * configure and nothing else, and the LSP objects joining head and tail. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

// mpls-core: MPLS, RSVP and LDP parameters of both vendors (both JunOS forms), explicit routes
// with strict and loose hops, TE flooding, and the interface rows of the three protocols.
TEST(ImportE2E, MplsCoreParametersAndInterfaceRows) {
    const Import &imp = example("mpls-core");
    // SCOPED_TRACE attaches the run's trace to each failure reported below it, and the inner one
    // with the node name tells which of the four passes of the loop failed. ASSERT_TRUE then
    // leaves the test at once, so that no later line reads the model of a failed import.
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos) << "every MPLS statement of the example is read";
    for (const char *name : {"pe1", "p1", "pe2", "pe3"}) {
        SCOPED_TRACE(name);
        const json *node = node_named(imp.model, name);
        ASSERT_NE(node, nullptr);
        const json &attrs = (*node)["attributes"];
        // On a const json, [] does not create a missing key, so these tables and their first row
        // must exist. value() is the tolerant form: a missing key gives the default, which differs
        // from the expected text or number and so shows up as an ordinary failed comparison.
        const json &mpls = attrs["MPLS Parameters"][0];
        EXPECT_EQ(mpls.value("Status", ""), "Enabled");
        EXPECT_EQ(mpls.value("Retry Timer", 0), 120);
        // pe2 alone is expected to be "Aggressive"; the other three nodes must show "Normal".
        EXPECT_EQ(attrs["RSVP Protocol Parameters"][0].value("Preemption", ""),
                  std::string(name) == "pe2" ? "Aggressive" : "Normal");
        EXPECT_EQ(attrs["LDP Parameters"][0].value("Status", ""), "Enabled");
        // True for pe2 and pe3. pe1 fails on its third character, and p1 already fails on its
        // second, so name[2] is not looked at there. The result picks the port name, because the
        // two vendors name their interfaces differently and row_named looks the row up by that
        // name.
        const bool junos = name[0] == 'p' && name[1] == 'e' && name[2] != '1';
        const std::string port = junos ? "ge-0/0/0" : "GigabitEthernet0/0";
        const json *rsvp = row_named(*node, "RSVP Protocol Parameters", "Interface Information", port);
        ASSERT_NE(rsvp, nullptr);
        EXPECT_EQ(rsvp->value("RSVP Status", ""), "Enabled");
        const json *ldp = row_named(*node, "LDP Parameters", "Interface Information", port);
        ASSERT_NE(ldp, nullptr);
        EXPECT_EQ(ldp->value("Status", ""), "Enabled");
        // Here only the presence of the row counts; the second test reads what such MPLS rows
        // hold.
        EXPECT_NE(row_named(*node, "MPLS Parameters", "Interface Information", port), nullptr);
        if (junos) {
            EXPECT_EQ(mpls["DiffServ TE Parameters"][0].value("Mode", ""), "IETF");
        }
    }
    const json &pe1 = (*node_named(imp.model, "pe1"))["attributes"];
    const json &route = pe1["MPLS Parameters"][0]["Explicit Routes"][0];
    EXPECT_EQ(route.value("Name", ""), "via-p1");
    // The size is asserted, not just expected, because the next lines index hop 1. The first hop
    // of via-p1 is not examined; the second must be the loose one.
    ASSERT_EQ(route["Path Details"].size(), 2u);
    EXPECT_EQ(route["Path Details"][1].value("Node Name/IP Address", ""), "10.255.0.3");
    EXPECT_EQ(route["Path Details"][1].value("Hop Type", ""), "Loose");
    // Both router IDs are kept as the name of the interface, not as the address it carries.
    EXPECT_EQ(pe1["MPLS Parameters"][0]["TE Router ID"][0].value("Interface Name", ""), "Loopback0");
    EXPECT_EQ(pe1["MPLS Parameters"][0]["TE Flooding"][0]["OSPF"][0].value("Area ID", ""), "0.0.0.0");
    EXPECT_EQ(pe1["LDP Parameters"][0].value("Router ID", ""), "Loopback0");
    const json *pe1_rsvp =
        row_named(*node_named(imp.model, "pe1"), "RSVP Protocol Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(pe1_rsvp, nullptr);
    // The default passed to value() also fixes the type it reads: "" asks for a string, 0 for an
    // int, 0.0 for a double. The bandwidth is therefore stored as text, and a number in its place
    // would throw instead of comparing unequal.
    EXPECT_EQ(pe1_rsvp->value("Maximum Reservable BW", ""), "100000000");

    const json &pe2 = (*node_named(imp.model, "pe2"))["attributes"]["MPLS Parameters"][0];
    // any-path has no hops to list, so only the number of rows proves it was kept. The strict hop
    // read next belongs to the first route.
    ASSERT_EQ(pe2["Explicit Routes"].size(), 2u) << "the hop-less path any-path still gets its row";
    EXPECT_EQ(pe2["Explicit Routes"][0]["Path Details"][0].value("Hop Type", ""), "Strict");
    const json &pe3 = (*node_named(imp.model, "pe3"))["attributes"]["MPLS Parameters"][0];
    EXPECT_EQ(pe3["Explicit Routes"][0]["Path Details"][0].value("Node Name/IP Address", ""), "10.60.0.9");
}

// mpls-core: the instance, LDP and RSVP settings the files configure (resource classes,
// reoptimisation and revert timers, RSVP multiplier, refresh and preemption, LDP session and
// hello timers, neighbours, TE link costs, SRLGs, IGP LSP metrics), and no MPLS or LDP value that
// no file configured: a row never shows a configured 0 for a timer or a link cost left out.
TEST(ImportE2E, MplsCoreConfiguredSettingsAndNothingElse) {
    const Import &imp = example("mpls-core");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    // Narrower than the first test, which accepts no "[Warning]" at all: this one looks just for
    // the word "malformed" in the error output.
    EXPECT_EQ(imp.run.err.find("malformed"), std::string::npos) << "the examples read without a malformed statement";
    const json &pe1 = (*node_named(imp.model, "pe1"))["attributes"];
    const json &pe1_mpls = pe1["MPLS Parameters"][0];
    // Exact comparison of doubles is fine here, since whole numbers such as 900 and 30 have an
    // exact double form. A missing timer would read as 0.0 and fail.
    EXPECT_EQ(pe1_mpls["Reoptimization Parameters"][0].value("Reoptimization Time", 0.0), 900.0);
    EXPECT_EQ(pe1_mpls["Reoptimization Parameters"][0]["Delay"][0].value("Cleanup Delay", 0.0), 30.0);
    EXPECT_EQ(pe1_mpls["CSPF Parameters"][0].value("Optimization Metric", ""), "TE Link Cost");
    const json &pe1_ldp = pe1["LDP Parameters"][0];
    EXPECT_EQ(pe1_ldp["Discovery Configuration"][0].value("Link Hello Message Interval", 0.0), 5.0);
    EXPECT_EQ(pe1_ldp["Discovery Configuration"][0].value("Link Hello Hold Time", 0.0), 15.0);
    EXPECT_EQ(pe1_ldp["Session Configuration"][0].value("Hold Time/Timeout", 0.0), 90.0);
    // contains() is needed for absence: value() with a default of 0.0 gives the same answer for a
    // key left out and for a written 0. pe1 has a hold time of 90 but no keepalive, and none may
    // be filled in from it.
    EXPECT_FALSE(pe1_ldp["Session Configuration"][0].contains("Keepalive Interval"));
    EXPECT_EQ(pe1_ldp["Graceful Restart"][0].value("Status", ""), "Enabled");
    EXPECT_EQ(pe1_ldp["Neighbor Configuration"][0].value("Neighbor", ""), "10.255.0.3");
    EXPECT_EQ(pe1_ldp["Neighbor Configuration"][0].value("Targeted Hellos", ""), "Enabled");
    EXPECT_EQ(pe1["RSVP Protocol Parameters"][0].value("Refresh Interval", 0.0), 45.0);
    EXPECT_EQ(pe1["RSVP Protocol Parameters"][0].value("Lifetime Multiplier", 0.0), 5.0);
    const json *gi0 = row_named(*node_named(imp.model, "pe1"), "MPLS Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(gi0, nullptr);
    EXPECT_EQ(gi0->value("Status", ""), "Enabled");
    EXPECT_EQ(gi0->value("TE Link Cost", 0), 20);
    EXPECT_EQ(gi0->value("SRLG Membership", ""), "101");
    // The resource classes keep the form of their source: a hexadecimal mask on this node, a class
    // name such as "gold" on pe2.
    EXPECT_EQ(gi0->value("Supported Resource Classes", ""), "0x3");
    // The bypass is held as a name only. Tunnel3 stays listed here although the third test expects
    // no path object for it.
    EXPECT_EQ((*gi0)["Bypass Tunnel Configuration"][0].value("LSP Name", ""), "Tunnel3");
    const json *gi0_rsvp =
        row_named(*node_named(imp.model, "pe1"), "RSVP Protocol Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(gi0_rsvp, nullptr);
    EXPECT_EQ((*gi0_rsvp)["Authentication"][0].value("Key-Source Key-Chain", ""), "CORE-KEYS");

    const json &pe2 = (*node_named(imp.model, "pe2"))["attributes"];
    const json &pe2_mpls = pe2["MPLS Parameters"][0];
    ASSERT_EQ(pe2_mpls["Resource Class Configuration"].size(), 2u);
    EXPECT_EQ(pe2_mpls["Resource Class Configuration"][1].value("Name", ""), "silver");
    EXPECT_EQ(pe2_mpls["Resource Class Configuration"][1].value("Bit Number", ""), "2");
    EXPECT_EQ(pe2_mpls.value("Traffic Engineering", ""), "bgp-igp");
    EXPECT_EQ(pe2_mpls.value("Revert Timer", 0), 30);
    EXPECT_EQ(pe2_mpls["Reoptimization Parameters"][0].value("Reoptimization Time", 0.0), 900.0);
    const json &lsp_flooding = pe2_mpls["TE Flooding"][0]["OSPF"];
    // Must come before the next lines: size() is unsigned, so size() - 1 on an empty list would
    // wrap to a huge index. The entry for the LSP is expected last, whatever number of OSPF
    // entries stands before it.
    ASSERT_FALSE(lsp_flooding.empty());
    EXPECT_EQ(lsp_flooding[lsp_flooding.size() - 1].value("LSP Tag", ""), "to-pe1");
    EXPECT_EQ(lsp_flooding[lsp_flooding.size() - 1].value("Metric", 0), 30);
    const json &pe2_rsvp = pe2["RSVP Protocol Parameters"][0];
    EXPECT_EQ(pe2_rsvp.value("Lifetime Multiplier", 0.0), 4.0);
    EXPECT_EQ(pe2_rsvp.value("Refresh Interval", 0.0), 40.0);
    EXPECT_EQ(pe2_rsvp.value("Preemption", ""), "Aggressive");
    const json &pe2_ldp = pe2["LDP Parameters"][0];
    EXPECT_EQ(pe2_ldp["Session Configuration"][0].value("Keepalive Interval", 0.0), 10.0);
    EXPECT_EQ(pe2_ldp["Session Configuration"][0].value("Hold Time/Timeout", 0.0), 30.0);
    EXPECT_EQ(pe2_ldp["Discovery Configuration"][0].value("Targeted Hello Message Interval", 0.0), 15.0);
    EXPECT_EQ(pe2_ldp["Advertisement Policies"][0].value("Import Policies", ""), "LDP-IN");
    EXPECT_EQ(pe2_ldp["Neighbor Configuration"][0].value("Neighbor", ""), "10.255.0.1");
    // Only the type of the password is compared, not its text.
    EXPECT_EQ(pe2_ldp["Neighbor Configuration"][0]["Password"][0].value("Type", ""), "Encrypted");
    const json *ge0 = row_named(*node_named(imp.model, "pe2"), "MPLS Parameters", "Interface Information", "ge-0/0/0");
    ASSERT_NE(ge0, nullptr);
    EXPECT_EQ(ge0->value("Supported Resource Classes", ""), "gold");
    EXPECT_EQ(ge0->value("SRLG Membership", ""), "101");
    const json *ge0_ldp = row_named(*node_named(imp.model, "pe2"), "LDP Parameters", "Interface Information", "ge-0/0/0");
    ASSERT_NE(ge0_ldp, nullptr);
    // This is the interval in the interface's own row, a separate key from the node-wide "Link
    // Hello Message Interval" checked on pe1.
    EXPECT_EQ((*ge0_ldp)["Discovery Configuration"][0].value("Hello Interval", 0), 5);

    /* Nothing configured, nothing written: p1 configures no LDP timer and no link cost. */
    const json &p1 = (*node_named(imp.model, "p1"))["attributes"];
    const json &p1_ldp_row = p1["LDP Parameters"][0];
    // Two outcomes pass: no session table at all, or a table without the hold time. The && order
    // matters, because [] may be applied only once contains() has found the table.
    EXPECT_FALSE(p1_ldp_row.contains("Session Configuration") &&
                 p1_ldp_row["Session Configuration"][0].contains("Hold Time/Timeout"));
    // The discovery table itself must exist even on p1; only the timers inside it have to be
    // absent.
    EXPECT_FALSE(p1_ldp_row["Discovery Configuration"][0].contains("Link Hello Message Interval"));
    EXPECT_FALSE(p1_ldp_row["Discovery Configuration"][0].contains("Link Hello Hold Time"));
    const json *p1_gi0 =
        row_named(*node_named(imp.model, "p1"), "MPLS Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(p1_gi0, nullptr);
    // Shows that the row is there and filled, so the missing link cost on the next line means a
    // value left out and not a row left out.
    EXPECT_EQ(p1_gi0->value("Status", ""), "Enabled");
    EXPECT_FALSE(p1_gi0->contains("TE Link Cost"));
    const json *p1_ldp = row_named(*node_named(imp.model, "p1"), "LDP Parameters", "Interface Information", "GigabitEthernet0/0");
    ASSERT_NE(p1_ldp, nullptr);
    EXPECT_FALSE((*p1_ldp)["Discovery Configuration"][0].contains("Hello Holdtime"));
}

// mpls-core: every LSP becomes a path object from its head end to the router owning its
// destination (a loopback address), with its settings from both vendors and both JunOS forms;
// the tunnel towards an address outside the network is dropped, and installed prefixes map
// traffic onto their LSP.
TEST(ImportE2E, MplsCoreLspObjectsJoinHeadAndTail) {
    const Import &imp = example("mpls-core");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    ASSERT_TRUE(imp.model.contains("paths"));
    const json &nodes = imp.model["nodes"];
    // The key is the LSP name plus both ends, such as "to-pe1:pe2->pe1", because pe2 and pe3 each
    // have an LSP called to-pe1 and the bare name would make one replace the other. The values
    // point into imp.model, which the test does not change.
    std::map<std::string, const json *> by_route;
    for (const json &p : imp.model["paths"]) {
        ASSERT_EQ(p["nodes"].size(), 2u);
        EXPECT_EQ(p.value("model", ""), "MPLS_E-LSP_DYNAMIC");
        // A path stores its ends as indices into the model's node array, head first and tail
        // second. Each index is turned into a node name here, so the checks do not depend on the
        // order of the nodes.
        const std::string route = p.value("name", "") + ":" + nodes[p["nodes"][0].get<size_t>()].value("name", "") + "->" +
                                  nodes[p["nodes"][1].get<size_t>()].value("name", "");
        by_route[route] = &p;
    }
    // Four remain: Tunnel1 and Tunnel2 from pe1, and one to-pe1 each from pe2 and pe3.
    ASSERT_EQ(by_route.size(), 4u) << "Tunnel3 leads outside the network";
    for (const char *route : {"Tunnel1:pe1->pe2", "Tunnel2:pe1->pe3", "to-pe1:pe2->pe1", "to-pe1:pe3->pe1"})
        ASSERT_TRUE(by_route.count(route)) << route;
    // [] on a std::map inserts a null pointer for an unknown key, which would then be
    // dereferenced. The loop above has asserted each of the four keys, so the lookups from here on
    // find a real path.
    const json &t1 = (*by_route["Tunnel1:pe1->pe2"])["attributes"];
    EXPECT_EQ(t1.value("Address - Destination", ""), "10.255.0.3");
    EXPECT_EQ(t1.value("Announce IGP Shortcuts", ""), "Enabled");
    EXPECT_EQ(t1["TE Parameters"][0]["Priorities"][0].value("Setup Priority", ""), "2");
    EXPECT_EQ(t1["Recovery Parameters"][0]["Fast Reroute Configuration"][0].value("Protection Scheme", ""), "Many-to-one Backup");
    ASSERT_EQ(t1["Configured Paths"].size(), 2u);
    // The order of the configured paths is part of the check: the explicit one first, bearing the
    // name of the pe1 route from the first test, then the dynamic one.
    EXPECT_EQ(t1["Configured Paths"][0].value("Name", ""), "via-p1");
    EXPECT_EQ(t1["Configured Paths"][1].value("Type", ""), "Dynamic Route");
    const json &t2 = (*by_route["Tunnel2:pe1->pe3"])["attributes"];
    EXPECT_EQ(t2.value("Load Share", 0), 10);
    EXPECT_EQ(t2["TE Parameters"][0].value("CSPF Optimization Metric", ""), "IGP Link Cost");
    EXPECT_EQ(t2["TE Parameters"][0]["Forwarding Adjacency"][0].value("Holdtime", 0), 1000);
    EXPECT_EQ(t2["TE Parameters"][0]["Auto-Bandwidth"][0].value("Auto-Bandwidth Mode", ""), "Collect And Adjust");
    const json &braces = (*by_route["to-pe1:pe2->pe1"])["attributes"];
    EXPECT_EQ(braces.value("LDP Tunneling", ""), "Enabled");
    EXPECT_EQ(braces["LSP Metric"][0].value("Value", 0), 20);
    // Several class names are joined by a comma into one string. String A holds this list, while
    // the LSP from pe3 uses String B for "red".
    EXPECT_EQ(braces["TE Parameters"][0]["Resource Class Strings"][0].value("Resource Class String A", ""), "gold,silver");
    EXPECT_EQ(braces["Recovery Parameters"][0]["Fast Reroute Configuration"][0].value("Protection Scheme", ""),
              "One-to-one Backup");
    const json &set_form = (*by_route["to-pe1:pe3->pe1"])["attributes"];
    EXPECT_EQ(set_form.value("Adaptive", ""), "Enabled");
    EXPECT_EQ(set_form["Recovery Parameters"][0].value("Retry Timer", 0.0), 45.0);
    EXPECT_EQ(set_form["Recovery Parameters"][0]["Fast Reroute Configuration"][0].value("Many-to-one Backup Scheme", ""),
              "Node Protection");
    EXPECT_EQ(set_form["TE Parameters"][0]["Resource Class Strings"][0].value("Resource Class String B", ""), "red");

    /* The egress address of a JunOS LSP, then what `install` adds. */
    const json &mapping = (*node_named(imp.model, "pe2"))["attributes"]["MPLS Parameters"][0]["Traffic Mapping Configuration"];
    // The order is fixed as well: entry 0 is the /32 of the LSP's own end point on pe1, entry 1
    // the installed prefix, and the latter must name to-pe1 as its primary LSP.
    ASSERT_EQ(mapping.size(), 2u);
    EXPECT_EQ(mapping[0].value("FEC/Destination Prefix", ""), "10.255.0.1/32");
    EXPECT_EQ(mapping[1].value("FEC/Destination Prefix", ""), "10.61.0.0/24");
    EXPECT_EQ(mapping[1]["LSP"][0]["Primary LSPs"][0].value("LSP Name", ""), "to-pe1");

    /* Reimported in a merge, the devices' LSP objects are made anew, not added twice. */
    TempDir work("mpls-again");
    // The project goes into a temporary directory of this test, so the merge works on a fresh file
    // and leaves the shared example result alone.
    const fs::path project = work.path() / "again.json";
    const fs::path dir = source_dir() / "examples" / "mpls-core";
    // This first import creates the project that the second merges into, so it has to succeed
    // first. Both runs take the same source directory and the same project file.
    ASSERT_EQ(run_import(dir, project, work.path()).status, 0);
    const RunResult again = run_import(dir, project, work.path(), "--mode merge");
    ASSERT_EQ(again.status, 0) << again.err;
    const json merged = test_support::project_json_file(project);
    ASSERT_FALSE(merged.is_discarded());
    // The count must equal that of the single import. Had the merge appended the four paths again,
    // there would be eight.
    EXPECT_EQ(merged["paths"].size(), imp.model["paths"].size());
}
