/* End to end, legacy protocols: the legacy-campus example's IPX, bridging, RSRB and DLSw rows, and
 * the IPX and source-route bridging forms of the reference-forms fixture. */
#include <gtest/gtest.h>

#include "networks_e2e.h"
#include "support/file_reports.h"
#include "support/json_rows.h"

using namespace import_e2e;

// legacy-campus: the IPX, transparent bridging, RSRB and DLSw+ tables of novell-hq as its file
// configures them; sna-branch, which configures only DLSw+, leaves the other legacy tables as the
// model makes them.
TEST(ImportE2E, LegacyCampusIpxBridgingRsrbDlsw) {
    // The run's result is held by reference, and the node, row and table references taken below
    // lead into its model, so imp has to stay in scope for the whole test.
    const Import &imp = example("legacy-campus");
    SCOPED_TRACE(run_trace(imp));
    // A failed import ends the test here, because the lookups that follow need a complete model.
    ASSERT_TRUE(imp.ok);
    // The exit state alone would not show a statement that was skipped, so the error stream must
    // also hold neither an error nor a warning tag.
    EXPECT_EQ(imp.run.err.find("[Error]"), std::string::npos);
    EXPECT_EQ(imp.run.err.find("[Warning]"), std::string::npos);
    const json *hq = node_named(imp.model, "novell-hq");
    ASSERT_NE(hq, nullptr);
    // Tables are arrays of row objects, so even a table with a single row is reached through [0].
    // On a const json, [] cannot add a missing key: the key has to be there already, while value()
    // falls back on its default.
    const json &ipx = (*hq)["attributes"]["IPX Parameters"][0];
    EXPECT_EQ(ipx.value("IPX Routing Status", ""), "Enabled");
    EXPECT_EQ(ipx.value("Router ID", ""), "0000.0c12.3456");
    // The default passed to value() also sets the type that is read. With 0 the column must hold a
    // number, and text there throws instead of comparing unequal; a missing column gives 0, which
    // differs from 15.
    EXPECT_EQ(ipx.value("Maximum Hop", 0), 15);
    EXPECT_EQ(ipx.value("Default Route", ""), "Disabled");
    EXPECT_EQ(ipx.value("Type-20 Broadcast Helped", ""), "Enabled");
    // This has to stop the test on a mismatch, since rows 0 and 1 are indexed right after it. The
    // rows are checked by position, so the order of the static routes matters too.
    ASSERT_EQ(ipx["Static Route Table"].size(), 2u);
    // The next hop is written as network.node: AA1 is the IPX network and 0000.0c01.2345 the
    // 48-bit node address.
    EXPECT_EQ(ipx["Static Route Table"][0].value("Next Hop", ""), "AA1.0000.0c01.2345");
    EXPECT_EQ(ipx["Static Route Table"][0].value("Tick Delay", 0), 3);
    EXPECT_EQ(ipx["Static Route Table"][1].value("Network", ""), "default");
    EXPECT_EQ(ipx["Static Route Table"][1].value("Floating Static Route", ""), "Yes");

    // Interface rows are looked up by name, so these checks hold whatever order the ports have in
    // the table. The lookup gives null when there is no such row, hence the assertion before the
    // pointer is used.
    const json *e0 = row_named(*hq, "IPX Parameters", "Interface Information", "Ethernet0");
    ASSERT_NE(e0, nullptr);
    EXPECT_EQ((*e0)["Primary Network Configuration"][0].value("Address", ""), "AA1");
    EXPECT_EQ((*e0)["Primary Network Configuration"][0].value("IPX Encapsulation", ""), "ARPA");
    EXPECT_EQ((*e0)["Secondary Network Configuration"][0].value("Address", ""), "AA2");
    EXPECT_EQ((*e0)["Filter Configuration"][0]["Packet Filter"][0].value("Receive Filter", ""), "800");
    EXPECT_EQ((*e0)["Metric Information"][0].value("Delay in Ticks", 0), 4);
    const json *s0 = row_named(*hq, "IPX Parameters", "Interface Information", "Serial0");
    ASSERT_NE(s0, nullptr);
    EXPECT_EQ((*s0)["Primary Network Configuration"][0].value("IPX Encapsulation", ""), "HDLC") << "the serial default";
    EXPECT_EQ((*s0)["Routing Protocol(s)"][0].value("RIP", ""), "Disabled") << "no network BB2 under RIP";
    EXPECT_EQ((*s0)["Routing Protocol(s)"][0].value("EIGRP", ""), "Enabled");
    EXPECT_EQ((*s0)["Filter Configuration"][0].value("Routing Neighbor Filter", ""), "801");

    const json &rip = ipx["RIP Configuration"][0];
    EXPECT_EQ(rip.value("Status", ""), "Enabled");
    // SAP list 1000 is expected in three places: sent here with RIP's periodic updates, received
    // in the SAP table's interface row, and sent in EIGRP's incremental SAP filter. Checking the
    // direction each time catches a filter put in the wrong table or column.
    EXPECT_EQ(rip["Periodic SAP Filter"][0].value("Send Filter", ""), "1000");
    ASSERT_EQ(rip["Interface Configuration"].size(), 2u);
    EXPECT_EQ(rip["Interface Configuration"][0]["Route Filter"][0].value("Send Filter", ""), "801");
    const json &eigrp = ipx["EIGRP Configuration"][0];
    // The AS number is a number in the process row but text in the interface's "AS(es)" column, so
    // the two reads need defaults of different types.
    EXPECT_EQ(eigrp["AS Parameters"][0].value("AS Number", 0), 10);
    EXPECT_EQ(eigrp["Interface Information"][0].value("AS(es)", ""), "10");
    EXPECT_EQ(eigrp["Interface Information"][0]["Hello Interval"][0].value("Hello Interval", 0), 10);
    EXPECT_EQ(eigrp["Interface Information"][0]["Incremental SAP"][0].value("Rsup-only", ""), "Enabled");
    EXPECT_EQ(ipx["SAP Configuration"][0]["Interface Configuration"][0]["SAP Filter"][0].value("Receive Filter", ""), "1000");
    EXPECT_EQ(eigrp["Interface Information"][0]["Incremental SAP"][0]["Incremental SAP Filter"][0].value("Send Filter", ""),
              "1000")
        << "distribute-sap-list 1000 out Serial0";
    /* The SAP process: static SAP routes and its timers. */
    const json &sap = ipx["SAP Configuration"][0];
    ASSERT_EQ(sap["Static Route"].size(), 2u);
    const json &fs = sap["Static Route"][0];
    // Four text columns are joined with spaces so that one comparison covers the row and a failure
    // prints all of it. The service type and socket are text here, while the hop count is a number
    // and is read on its own.
    EXPECT_EQ(fs.value("Service Type", "") + " " + fs.value("Server Name", "") + " " + fs.value("Address", "") + " " +
                  fs.value("Socket Number", ""),
              "4 HQ-FS1 AA1.0000.0c00.1111 451");
    EXPECT_EQ(fs.value("Hop Count", 0), 2);
    const json &timer = sap["Timer"][0];
    // The two interpacket delays sit in a one-row table nested in the timer row, but the holddown
    // and the GNS delay are columns of the timer row itself.
    EXPECT_EQ(timer["Interpacket Delay"][0].value("Periodical Update", 0), 55);
    EXPECT_EQ(timer["Interpacket Delay"][0].value("Triggered Update", 0), 35);
    EXPECT_EQ(timer.value("Triggered Holddown", 0), 500);
    EXPECT_EQ(timer.value("GNS Response Delay", 0), 20);
    const json &acl = ipx["ACL Configuration"][0];
    // IPX and SAP access lists are kept in separate tables, each with its own indices. Cisco
    // numbers standard IPX lists 800-899, extended ones 900-999 and SAP lists 1000-1099.
    ASSERT_EQ(acl["IPX"].size(), 3u);
    EXPECT_EQ(acl["IPX"][0].value("List Name", ""), "800");
    EXPECT_EQ(acl["IPX"][0]["List Configuration"][1]["Source"][0].value("Address", ""), "Any");
    // A protocol and a destination socket belong to the extended form of an IPX list, so this row
    // shows that both forms share one table.
    EXPECT_EQ(acl["IPX"][2]["List Configuration"][0].value("Protocol", ""), "SPX");
    EXPECT_EQ(acl["IPX"][2]["List Configuration"][0]["Destination"][0].value("Socket", ""), "451");
    ASSERT_EQ(acl["SAP"].size(), 2u);
    EXPECT_EQ(acl["SAP"][0]["List Configuration"][0].value("Server Name", ""), "FS1");
    // A list can have a name instead of a number, which is why "List Name" is compared as text
    // even for 800.
    EXPECT_EQ(acl["SAP"][1].value("List Name", ""), "TRUSTED");

    const json &tb = (*hq)["attributes"]["Transparent Bridge Parameters"][0];
    EXPECT_EQ(tb.value("Mode", ""), "IRB");
    EXPECT_EQ(tb["Interface Information"][0].value("Name", ""), "FastEthernet0/0");
    // The default 0.0 reads the cost as a floating-point value. With 0 the result would be an int,
    // and a wrong cost of 19.5 would be cut to 19 and pass.
    EXPECT_EQ(tb["Interface Information"][0].value("Path Cost", 0.0), 19.0);
    EXPECT_EQ(tb["Interface Information"][0]["Subinterface Information"][0].value("STP Status", ""), "Disabled");
    EXPECT_EQ(tb["Bridge Groups"][0].value("Routed Protocols", ""), "ip");
    EXPECT_EQ(tb["Bridge Groups"][0]["STP Parameters"][0].value("Protocol", ""), "ieee");

    const json &rsrb = (*hq)["attributes"]["RSRB Parameters"][0];
    EXPECT_EQ(rsrb["Ring Group"][0].value("Ring Number", 0), 100);
    // The router's own end counts as a peer: row 0 is the local one, and the acknowledgement and
    // backup ring group are checked on row 1.
    ASSERT_EQ(rsrb["Peer Configuration"].size(), 2u);
    EXPECT_EQ(rsrb["Peer Configuration"][0].value("Status", ""), "Local");
    EXPECT_EQ(rsrb["Peer Configuration"][1].value("Local Acknowledgement", ""), "Enabled");
    EXPECT_EQ(rsrb["Peer Configuration"][1].value("Backup Ring Group", ""), "200");
    EXPECT_EQ(rsrb["Interface Information"][0].value("Name", ""), "TokenRing0");
    EXPECT_EQ(rsrb["Interface Information"][0].value("Ring Speed", ""), "16");
    // MAC address lists carry a numeric "List Number", unlike the text "List Name" of the IPX and
    // SAP lists.
    EXPECT_EQ(rsrb["MAC Address List"][0].value("List Number", 0), 700);
    const json &dlsw = (*hq)["attributes"]["DLSw+ Parameters"][0];
    EXPECT_EQ(dlsw["Local Peer"][0].value("Peer Address", ""), "10.1.1.1");
    EXPECT_EQ(dlsw["Local Peer"][0].value("Promiscuous Mode", ""), "Enabled");
    ASSERT_EQ(dlsw["Remote Peer"].size(), 3u);
    // Both ends of the reference are checked: the third peer holds number 2, and the port list
    // table has a row with that number, which leads to the interface.
    EXPECT_EQ(dlsw["Remote Peer"][2].value("Port List", 0), 2) << "the peer names the port list";
    EXPECT_EQ(dlsw["Port List"][0].value("List Number", 0), 2);
    EXPECT_EQ(dlsw["Port List"][0].value("Interface Name", ""), "Serial0") << "dlsw port-list 2 serial 0";
    EXPECT_EQ(dlsw["Remote Peer"][0]["Backup Peer"][0].value("Peer ID", ""), "10.1.1.3");
    EXPECT_EQ(dlsw["Remote Peer"][0]["Backup Peer"][0].value("Linger", 0), 5);
    EXPECT_EQ(dlsw["Bridge List"][0].value("Bridge Number", ""), "1");
    EXPECT_EQ(dlsw["Timer"][0].value("Explorer Wait Time", 0), 5);
    EXPECT_EQ(dlsw["Interface Information"][0].value("Name", ""), "TokenRing0") << "the bridging instance under both rows";

    const json *branch = node_named(imp.model, "sna-branch");
    ASSERT_NE(branch, nullptr);
    const json &battrs = (*branch)["attributes"];
    /* The saved project keeps only what differs from the model's defaults: nothing but the
     * port rows the host gives every "Interface Information" table. */
    for (const char *untouched : {"IPX Parameters", "Transparent Bridge Parameters", "RSRB Parameters"}) {
        // The same assertions run for three tables, so the trace tells which one failed.
        SCOPED_TRACE(untouched);
        // The key must exist before [] is used on the const object below. A table that is present
        // but has no rows passes, as the loops then have nothing to visit.
        ASSERT_TRUE(battrs.contains(untouched));
        for (const json &row : battrs[untouched])
            for (const auto &[key, value] : row.items()) {
                EXPECT_EQ(key, "Interface Information");
                for (const json &port : value) EXPECT_EQ(port.size(), 1u) << port.dump();
            }
    }
    // This is the address that novell-hq has as its local peer, so the peering is seen from both
    // ends.
    EXPECT_EQ(battrs["DLSw+ Parameters"][0]["Remote Peer"][0].value("Peer Address", ""), "10.1.1.1");
}

// The fed-campus branch router: each value its file sets lands in its own column, a
// subinterface's IPX RIP settings in its row under its interface (not the interface's values),
// the SAP settings of an interface in its SAP row, a token ring that names no "multiring"
// collects no routing information fields, and the RSRB and DLSw+ peers over TCP and frame relay,
// the translational bridge and the DLSw+ timers land in their rows.
TEST(ImportE2E, CampusBranchLegacyValuesLandInTheirColumns) {
    const Import &imp = imported(source_dir() / "tests" / "e2e" / "fed-campus", "fed-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    // A report that names this one file fails the test, whatever its severity. Messages about
    // other files of the network are not checked here.
    EXPECT_EQ(imp.run.err.find("fed-campus-sna.cfg"), std::string::npos) << "every statement read";
    const json *sna = node_named(imp.model, "fed-campus-sna");
    ASSERT_NE(sna, nullptr);
    // These prefixes are JSON pointers, in which a number picks a row. The names are initialised
    // from left to right, so ipx must come before rip and sap. The rip prefix stops at the table
    // because two of its rows are checked, while sap already includes row 0. A slash inside a key
    // is written ~1, so "SR~1TLB" below means the key "SR/TLB".
    const std::string ipx = "/attributes/IPX Parameters/0", rip = ipx + "/RIP Configuration/0/Interface Configuration",
                      sap = ipx + "/SAP Configuration/0/Interface Configuration/0";
    // The expected value is json so that text and numbers fit in one array, and the comparison
    // keeps them apart: "4" for the SAP multiplier is text and would not equal the number 4, while
    // the RIP aging multiplier is the number 3.
    const struct {
        std::string pointer;
        json expected;
    } cases[] = {
        {ipx + "/Static Route Table/0/Subnet Mask", "FFFFF000"},
        {ipx + "/ACL Configuration/0/IPX/0/List Configuration/0/Destination/0/Mask", "0000.0000.ffff"},
        {ipx + "/Interface Information/0/Helper Address Configuration/0/Helper Address List", "910"},
        {rip + "/0/Name", "Ethernet0"},
        {rip + "/0/Maximum RIP Packet Size", 1024},
        {rip + "/0/Timer/0/Update Interval", 120},
        {rip + "/1/Name", "FastEthernet0/0"},
        {rip + "/1/Subinterface Information/0/Name", "FastEthernet0/0.30"},
        {rip + "/1/Subinterface Information/0/Maximum RIP Packet Size", 576},
        {rip + "/1/Subinterface Information/0/Route Filter/0/Receive Filter", "821"},
        {rip + "/1/Subinterface Information/0/Timer/0/Response Delay", 55},
        {rip + "/1/Subinterface Information/0/Timer/0/Aging Multiplier", 3},
        {sap + "/Name", "Ethernet0"},
        {sap + "/GNS Reply", "Disabled"},
        {sap + "/Incremental Split Horizon", "Enabled"},
        {sap + "/Timer/0/GNS Response Delay", 100},
        {sap + "/Timer/0/SAP Multiplier", "4"},
        {sap + "/Timer/0/Update Interval", 120},
        {ipx + "/EIGRP Configuration/0/AS Parameters/0/Process Parameters/0/Route Filter/0/Receive Filter", "820"},
        {ipx + "/EIGRP Configuration/0/Interface Information/0/Split Horizon/0/Split Horizon", "Disabled"},
        {ipx + "/EIGRP Configuration/0/Interface Information/0/Incremental SAP/0/Incremental SAP Filter/0/Receive Filter",
         "1030"},
        {"/attributes/DLSw+ Parameters/0/Ring List/1/Ring Number", "20"},
        {"/attributes/DLSw+ Parameters/0/Interface Information/0/RIF Collection", "Disabled"},
        {"/attributes/RSRB Parameters/0/Interface Information/0/RIF Collection", "Disabled"},
        {"/attributes/RSRB Parameters/0/Interface Information/0/Output MAC Address List", 701},
        {"/attributes/RSRB Parameters/0/Interface Information/0/Transparent Bridge Group", 1},
        {"/attributes/RSRB Parameters/0/Peer Configuration/2/TCP Receive Window Size", 20000},
        {"/attributes/RSRB Parameters/0/Peer Configuration/3/Interface Name", "Serial0"},
        {"/attributes/RSRB Parameters/0/Peer Configuration/3/DLCI", 30},
        {"/attributes/RSRB Parameters/0/SR~1TLB/0/Pseudoring", 300},
        {"/attributes/DLSw+ Parameters/0/Local Peer/0/Cost", 2},
        {"/attributes/DLSw+ Parameters/0/Remote Peer/1/Interface Name", "Serial0"},
        {"/attributes/DLSw+ Parameters/0/Remote Peer/1/DLCI", 31},
        {"/attributes/DLSw+ Parameters/0/Timer/0/Explorer Delay Time", 2},
        {"/attributes/DLSw+ Parameters/0/Timer/0/NetBIOS Explorer Timeout", 6},
        {"/attributes/DLSw+ Parameters/0/Timer/0/SNA Explorer Timeout", 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pointer);
        // A path that does not resolve gives null, which equals none of the expected values. A
        // missing table therefore fails its own case and the loop goes on to the rest.
        EXPECT_EQ(sna->value(json::json_pointer(c.pointer), json()), c.expected);
    }
    // The 576 set on FastEthernet0/0.30 must not show up on its parent. A missing row would also
    // make contains() false, but the cases above already require row 1 to be FastEthernet0/0.
    EXPECT_FALSE(sna->contains(json::json_pointer(rip + "/1/Maximum RIP Packet Size"))) << "the interface sets none";
}

namespace {

/* The reports of the file `name` at `line`, one a line. */
std::string reports_at(const Import &imp, const std::string &name, int line) {
    return test_support::reports_at_line(imp.run.err, name, line);
}

} // namespace

// reference-forms rf-ipx: an IPX extended entry with a condition the model has no place for (a
// time range, a packet type it has no symbol for) is left out, reported, the entries around it
// kept; "no network N" takes N out of an IPX EIGRP process of "network all"; source-route
// bridging without RSRB or DLSw+ peers, which the model has no place for, is reported line by line.
TEST(ImportE2E, IpxListsEigrpNetworksAndLocalSourceRouteBridging) {
    const Import &imp = imported(source_dir() / "tests" / "e2e" / "reference-forms", "reference-forms");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *ipx_node = node_named(imp.model, "rf-ipx");
    ASSERT_NE(ipx_node, nullptr);
    const json &ipx = test_support::first_row((*ipx_node)["attributes"], "IPX Parameters");
    // The path alternates table names and row indices, going down to the first IPX access list. It
    // yields null if a step is absent, and the assertion then prints the IPX table.
    const json *list = test_support::row_at(ipx, {"ACL Configuration", 0, "IPX", 0});
    ASSERT_NE(list, nullptr) << ipx.dump();
    EXPECT_EQ(test_support::cell(*list, "List Name"), "903");
    const json &entries = test_support::table(*list, "List Configuration");
    // The expected entries stand in list order, because an access list acts on the first entry
    // that matches and the catch-all deny has to come last.
    const struct {
        const char *action, *protocol, *source, *destination;
    } kept[] = {{"Deny", "Any", "196C", "196A"}, {"Permit", "SPX", "196B", "196A"}, {"Deny", "Any", "Any", "Any"}};
    // The count shows that the unrepresentable entries were not kept in a broader form, and it
    // keeps the index in the loop within the table.
    ASSERT_EQ(entries.size(), std::size(kept)) << list->dump();
    for (std::size_t k = 0; k < std::size(kept); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(test_support::cell(entries[k], "Action"), kept[k].action);
        EXPECT_EQ(test_support::cell(entries[k], "Protocol"), kept[k].protocol);
        EXPECT_EQ(test_support::cell(test_support::first_row(entries[k], "Source"), "Address"), kept[k].source);
        EXPECT_EQ(test_support::cell(test_support::first_row(entries[k], "Destination"), "Address"), kept[k].destination);
    }
    // The reports are searched for a fragment, so other text on the same configuration line does
    // not disturb the check.
    EXPECT_NE(reports_at(imp, "rf-ipx.cfg", 26).find("left out: condition not representable (time-range WORK)"),
              std::string::npos)
        << reports_at(imp, "rf-ipx.cfg", 26);
    // Two reports are expected for this entry. Leaving out a deny changes what the list does,
    // since a packet it would have stopped goes on to the later entries, and the user has to be
    // told that as well as the reason.
    const std::string type2 = reports_at(imp, "rf-ipx.cfg", 27);
    EXPECT_NE(type2.find("left out: condition not representable (packet type 2)"), std::string::npos) << type2;
    EXPECT_NE(type2.find("left out: traffic this entry denied now meets the next entries"), std::string::npos) << type2;

    // The rows are flattened to "name=AS " pieces and compared as a whole, so an extra interface
    // fails as surely as a missing one. Each piece ends in a space, and so does the expected text.
    std::string eigrp_interfaces;
    for (const json &row : test_support::table(test_support::first_row(ipx, "EIGRP Configuration"), "Interface Information"))
        eigrp_interfaces += test_support::cell(row, "Name") + "=" + test_support::cell(row, "AS(es)") + " ";
    EXPECT_EQ(eigrp_interfaces, "Ethernet0/0=196 Serial0/0=196 ") << "network all, less no network 196B";

    /* the interface's three "source-bridge" lines are one report, counted */
    const char *const srb = "the model holds source-route bridging with RSRB or DLSw+ peers only";
    // Zero stays in place when no report matches, so the expectation of 3 then fails.
    int interface_lines = 0;
    // The count is assigned and not summed: three separate reports with a count of 1 would leave 1
    // here and fail, which is what proves the grouping.
    for (const test_support::FileReport &r : test_support::reports_of_file(test_support::file_reports(imp.run.err), "rf-ipx.cfg"))
        if (r.line == 8 && r.text.find(srb) != std::string::npos) interface_lines = r.count;
    EXPECT_EQ(interface_lines, 3) << reports_at(imp, "rf-ipx.cfg", 8);
    // These two statements are outside the interface's group, so each must have the report at its
    // own place.
    for (int line : {22, 24}) {
        SCOPED_TRACE(line);
        EXPECT_NE(reports_at(imp, "rf-ipx.cfg", line).find(srb), std::string::npos) << reports_at(imp, "rf-ipx.cfg", line);
    }
    for (const char *params : {"RSRB Parameters", "DLSw+ Parameters"}) {
        // Inside this loop srb is the parameter row and hides the message text of the same name
        // declared above.
        const json &srb = test_support::first_row((*ipx_node)["attributes"], params);
        // Statements reported as not held must not be half stored either, so neither protocol may
        // have gained a ring group or a MAC address list from them.
        EXPECT_TRUE(test_support::table(srb, "Ring Group").empty()) << params << ": " << srb.dump();
        EXPECT_TRUE(test_support::table(srb, "MAC Address List").empty()) << params << ": " << srb.dump();
    }
}
