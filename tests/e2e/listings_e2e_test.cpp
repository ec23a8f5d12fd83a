/* End to end, the saved show listings of the example networks: session logs, route and ARP
 * listings, CDP listings, the listings the import cannot use, reported with file and line, and the
 * ARP table a router keeps when imported again. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

/* The tables of an output-table file, by table name: each with its site and rows of cells
 * ("" for an empty cell). */
struct OtTable {
    // The route tables checked below carry the bare host name here ("hq-core"), hq-core's ARP
    // table the longer "Imported Network.hq-core".
    std::string site;
    // Rows keep the order of the file, which the tests rely on: in a route table the last row is
    // the "* indicates candidate default" legend and the row before it the gateway of last resort.
    std::vector<std::vector<std::string>> rows;
};
// Text that is not JSON, or has no "tables", gives an empty map instead of a failure here. Callers
// therefore check count() before at(), which throws on a missing name.
std::map<std::string, OtTable> ot_tables(const fs::path &file) {
    std::map<std::string, OtTable> tables;
    // The false turns parse exceptions off: bad text comes back as a discarded value, which the
    // next line tests.
    const json doc = json::parse(read_file(file), nullptr, false);
    if (doc.is_discarded() || !doc.contains("tables")) return tables;
    for (const json &t : doc["tables"]) {
        // operator[] makes the entry on first use, so two tables of one name in a file would share
        // it: their rows join up and the later site stays.
        OtTable &table = tables[t.value("name", "")];
        table.site = t.value("site", "");
        // The document is const, so this lookup cannot add a missing key: a table in the file must
        // have "rows", if only an empty array.
        for (const json &row : t["rows"]) {
            std::vector<std::string> cells;
            // A number or null becomes "" too, so an expected cell such as "110" matches only when
            // the file holds it as a string.
            for (const json &cell : row) cells.push_back(cell.is_string() ? cell.get<std::string>() : "");
            table.rows.push_back(cells);
        }
    }
    return tables;
}

/* branch-wan's saved listings: a session log of hq-core (show version, abbreviated "sh ip ro",
 * "sh stand" and "sh ip arp"), hq-edge's routes without prompt (named by the file) and its status
 * log, hq-gw's JunOS "show route", and branch1's CDP listing naming hq-core by an old name and
 * its serial number. */
TEST(ImportE2E, BranchWanSavedListings) {
    // The checks run inside a void lambda, and a failed ASSERT leaves the lambda at once. Later
    // lines count on this when they use nodes and tables that an earlier ASSERT has established.
    shared_import(source_dir() / "examples" / "branch-wan", "", [](const RunResult &run, const fs::path &work) {
        const fs::path project = work / "project.json";
        ASSERT_EQ(run.status, 0) << run.err;
        // The whole error output is searched for the word, so a report about any listing of the
        // example fails here, whichever host it concerns.
        EXPECT_EQ(run.err.find("listing"), std::string::npos) << "the example's listings read cleanly:\n" << run.err;
        const json model = test_support::project_json_file(project);
        ASSERT_TRUE(model.contains("nodes"));

        /* Route output tables, one per router with a listing, and the "Forwarding Table" rows. */
        const fs::path ot = work / "dci_ot_files";
        // These are the three hosts with a route listing; branch1, which has only a CDP listing,
        // is checked further down for the opposite.
        for (const char *host : {"hq-core", "hq-edge", "hq-gw"}) {
            SCOPED_TRACE(host);
            const auto tables = ot_tables(ot / (std::string(host) + " Show IP Route.ot"));
            ASSERT_EQ(tables.count("Operational Data.Table Info"), 1u);
            const OtTable &main = tables.at("Operational Data.Table Info");
            EXPECT_EQ(main.site, host);
            // One route and the two closing rows are the least a listing can give. This also makes
            // the size() - 2 lookups below valid for hq-core and hq-gw.
            ASSERT_GE(main.rows.size(), 3u);
            EXPECT_EQ(main.rows.back()[0], "* indicates candidate default");
            const json *node = node_named(model, host);
            ASSERT_NE(node, nullptr);
            const json &files = (*node)["attributes"]["Import Information"][0]["Files"];
            // The flag is needed because the checks in the loop run only on a matching entry:
            // without it, a node with no "Forwarding Table" row at all would pass.
            bool forwarding = false;
            for (const json &f : files)
                if (f.value("Type", "") == "Forwarding Table") {
                    forwarding = true;
                    // The file name must contain the host's own name, so a row pointing at another
                    // router's table is caught.
                    EXPECT_NE(f.value("File", "").find(host), std::string::npos) << f.dump();
                    EXPECT_EQ(f.value("Description", ""), "Forwarding Table Information File");
                }
            EXPECT_TRUE(forwarding) << files.dump();
        }
        // at() needs no count() check here: the loop above has asserted this table for each of the
        // three hosts.
        const auto core = ot_tables(ot / "hq-core Show IP Route.ot").at("Operational Data.Table Info").rows;
        // The cells are destination, whether the route is in use, protocol, administrative
        // distance, metric, next hop and interface. An OSPF route shown as [110/65] thus gives
        // "110" and "65" in two cells.
        const std::vector<std::string> ospf_ia = {"172.16.1.0/24", "Yes", "OSPF", "110", "65", "10.1.12.2", "Serial0/0"};
        // A connected route has no distance, metric or next hop: those cells stay in place as "",
        // so the interface is still the seventh.
        const std::vector<std::string> loopback = {"192.168.255.1/32", "Yes", "Direct", "", "", "", "Loopback0"};
        EXPECT_NE(std::find(core.begin(), core.end(), ospf_ia), core.end());
        EXPECT_NE(std::find(core.begin(), core.end(), loopback), core.end()) << "a classful header gives the length";
        EXPECT_EQ(core[core.size() - 2][0], "Gateway of last resort is 10.0.0.2 to network 0.0.0.0");
        const auto gw = ot_tables(ot / "hq-gw Show IP Route.ot").at("Operational Data.Table Info").rows;
        /* JunOS prints no gateway line either: its active static default route gives it */
        EXPECT_EQ(gw[gw.size() - 2][0], "Gateway of last resort is 10.0.0.2 to network 0.0.0.0");
        // The losing OSPF default route is kept and marked "No". It has the same next hop as the
        // gateway row, so this row is what shows that both default routes were read.
        const std::vector<std::string> inactive = {"0.0.0.0/0", "No", "OSPF", "150", "1", "10.0.0.2", "ge-0/0/0.0"};
        EXPECT_NE(std::find(gw.begin(), gw.end(), inactive), gw.end());
        for (const json &f : node_named(model, "branch1")->at("attributes")["Import Information"][0]["Files"])
            EXPECT_NE(f.value("Type", ""), "Forwarding Table") << "no forwarding table without a route listing";

        /* The ARP table of hq-core. */
        const auto arp = ot_tables(work / "dci_arp_files" / "hq-core Show ARP.ot");
        ASSERT_EQ(arp.count("Operational Data.Table Info"), 1u);
        EXPECT_EQ(arp.at("Operational Data.Table Info").site, "Imported Network.hq-core");
        // An ARP row keeps the address, the MAC address and the interface, in that order; the
        // other columns of the listing have no cell.
        const std::vector<std::string> edge_arp = {"10.0.0.2", "5254.0012.3402", "GigabitEthernet0/0"};
        const auto &arp_rows = arp.at("Operational Data.Table Info").rows;
        // The count is exact, so a header line taken for an entry, or an entry stored twice, would
        // fail even though the row searched for is present.
        EXPECT_EQ(arp_rows.size(), 4u);
        EXPECT_NE(std::find(arp_rows.begin(), arp_rows.end(), edge_arp), arp_rows.end());

        /* HSRP status: hq-core active, hq-edge standby, each naming the other. */
        struct HsrpCase {
            const char *node, *state, *active, *standby;
            // The router's own priority. The active and standby routers' priorities, 110 and 100,
            // must read the same from both sides, so they are constants in the loop and not part
            // of the case.
            int current;
        };
        // Both cases name the same active and standby addresses: the two routers describe one
        // group, and only the state and the router's own priority differ.
        for (const HsrpCase &c : {HsrpCase{"hq-core", "Active", "10.0.0.1", "10.0.0.2", 110},
                                  HsrpCase{"hq-edge", "Standby", "10.0.0.1", "10.0.0.2", 100}}) {
            SCOPED_TRACE(c.node);
            // The node pointer is used without a null check because the loop over the three hosts
            // has already asserted that hq-core and hq-edge exist.
            const json &oper = (*node_named(model, c.node))["attributes"]["HSRP Operational Data"];
            ASSERT_EQ(oper.size(), 1u);
            EXPECT_EQ(oper[0].value("Interface Name", ""), "GigabitEthernet0/0");
            ASSERT_EQ(oper[0]["Group Information"].size(), 1u);
            const json &g = oper[0]["Group Information"][0];
            // The default of -1 cannot be taken for a saved value, so a missing number fails the
            // comparison. The same holds for the other numeric cells below.
            EXPECT_EQ(g.value("Number", -1), 1);
            EXPECT_EQ(g.value("State", ""), c.state);
            EXPECT_EQ(g["Active Router"][0].value("Address", ""), c.active);
            EXPECT_EQ(g["Active Router"][0].value("Priority", -1), 110);
            EXPECT_EQ(g["Standby Router"][0].value("Address", ""), c.standby);
            EXPECT_EQ(g["Standby Router"][0].value("Priority", -1), 100);
            EXPECT_EQ(g["Priority"][0].value("Current", -1), c.current);
            EXPECT_EQ(g["Virtual Address Information"][0].value("Primary IP Address", ""), "10.0.0.254");
            // The default is written -1.0 because value() returns the type of its default: with -1
            // the interval would be converted to an int, and a fraction would be lost before the
            // comparison.
            EXPECT_EQ(g["Timers"][0].value("Hello Interval", -1.0), 3.0);
        }
        const json &tracked = (*node_named(
            model, "hq-core"))["attributes"]["HSRP Operational Data"][0]["Group Information"][0]["Tracking Information"];
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].value("Interface Name", ""), "Serial0/0");
        EXPECT_EQ(tracked[0].value("State", ""), "Up");
        // With this decrement, losing Serial0/0 takes hq-core from 110 to 90, below hq-edge's 100,
        // which is why the tracked interface matters to the group.
        EXPECT_EQ(tracked[0].value("Priority Decrement", -1), 20);
        // hq-edge is the standby, so the MAC address in its listing is its neighbour's: it ends in
        // 3401, where hq-core's ARP table gives hq-edge's own as 3402.
        EXPECT_EQ(
            (*node_named(model, "hq-edge"))["attributes"]["HSRP Operational Data"][0]["Group Information"][0]["Active Router"][0]
                .value("MAC Address", ""),
            "5254.0012.3401");
        const json &branch1 = (*node_named(model, "branch1"))["attributes"];
        // A missing table and an empty one both count as no HSRP status.
        EXPECT_TRUE(!branch1.contains("HSRP Operational Data") || branch1["HSRP Operational Data"].empty());

        /* System information from "show version". */
        const json &sys = (*node_named(model, "hq-core"))["attributes"]["System Information"];
        ASSERT_EQ(sys.size(), 1u);
        EXPECT_EQ(sys[0].value("Serial Number", ""), "FTX1840A0B1");
        EXPECT_EQ(sys[0].value("OS Version", ""), "15.4(3)M2");
        EXPECT_EQ(sys[0].value("DRAM", -1), 487424);
        EXPECT_EQ(sys[0].value("Flash RAM", -1), 250880);
        EXPECT_EQ(sys[0].value("NVRAM", -1), 255);

        /* branch1's CDP neighbour "core-01(FTX1840A0B1)" is hq-core by its serial number. */
        std::string cdp;
        // The file is found by part of its name. Directory order is unspecified, so if several
        // names matched, the last one visited would be kept; if none did, the text stays empty and
        // the next check fails.
        for (const auto &entry : fs::directory_iterator(work))
            if (entry.path().filename().string().find("cdp_neighbors") != std::string::npos) cdp = read_file(entry.path());
        // The link is written as node, interface, neighbour, neighbour's interface. The third
        // field must be the model's name for the router, not the name CDP printed.
        EXPECT_NE(cdp.find("branch1|Serial0/0|hq-core|Serial0/0|"), std::string::npos) << cdp;
        // The old name must be replaced, not carried along in a second link or as an extra node.
        EXPECT_EQ(cdp.find("core-01"), std::string::npos) << cdp;
    });
}

/* Listings that cannot be used are reported with their file and line, and the import goes on: a
 * listing of a device without configuration, a "show version" of another device, a cut route
 * listing, an empty command and a command form that is not read. */
TEST(ImportE2E, UnusableListingsAreReported) {
    TempDir configs("listings-configs");
    // The stream is a temporary, closed at the end of the statement, so each file is complete on
    // disk before the import reads it.
    const auto write = [&](const char *name, const std::string &text) { std::ofstream(configs.path() / name) << text; };
    write("r1.cfg", "hostname r1\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n!\nend\n");
    write("r1-session.log", "r1#show ip route\n"
                            "Gateway of last resort is not set\n"
                            "\n"
                            "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks\n"
                            "C        10.0.0.0/24 is directly connected, GigabitEthernet0/0\n"
                            "r1#show standby\n"
                            "r1#show standby brief\n"
                            "                     P indicates configured to preempt.\n"
                            "r1#show version\n"
                            "r2 uptime is 2 days, 3 hours\n"
                            "Processor board ID FTX0000X001\n");
    // No file configures r9, so its listing has no node to go to, although the file name, the
    // prompt and the output all agree on the device.
    write("r9.txt", "r9#sh ver\nr9 uptime is 1 day\nProcessor board ID FTX0000X009\n");
    TempDir work("listings-run");
    const fs::path project = work.path() / "l.json";
    const RunResult run = run_import(configs.path(), project, work.path());
    // Unusable listings must not change the exit status: the reports in the error output are the
    // only sign of them.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string session = (configs.path() / "r1-session.log").string();
    struct Case {
        std::string file;
        const char *line;
        // Only a label for the failure trace; it is not searched for in the output.
        const char *what;
    };
    // One case for each kind of report, in the order of the session's lines, then the separate
    // file of r9.
    for (const Case &c :
         {Case{session, "line 1: is cut short", "show ip route"}, Case{session, "line 6: holds no output", "show standby"},
          Case{session, "line 7: the output of this form of the command is not read", "show standby brief"},
          Case{session, "line 9: it is the listing of device r2, not of r1", "show version"},
          Case{(configs.path() / "r9.txt").string(), "line 1: no configuration of device r9 was imported", "show version"}}) {
        SCOPED_TRACE(c.what);
        // The reports give the full path in parentheses. The path and the line's text are looked
        // for separately, so their order within a report is free.
        const std::size_t at = run.err.find("(" + c.file + ")");
        ASSERT_NE(at, std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
    }
    const json model = test_support::project_json_file(project);
    const json *r1 = node_named(model, "r1");
    ASSERT_NE(r1, nullptr) << "the import goes on";
    const auto routes = ot_tables(work.path() / "dci_ot_files" / "r1 Show IP Route.ot");
    ASSERT_EQ(routes.count("Operational Data.Table Info"), 1u) << "what a cut listing holds is read";
    EXPECT_EQ(routes.at("Operational Data.Table Info").rows[0][0], "10.0.0.0/24");
    // value() gives "" both for a missing and for an empty serial number. Storing FTX0000X001 here
    // would give r1 the identity of r2.
    EXPECT_EQ((*r1)["attributes"]["System Information"][0].value("Serial Number", ""), "")
        << "another device's serial number is not taken";
}

/* NX-OS "show ip arp" and "show ip route" and an IOS-XR session ("RP/0/RP0/CPU0:xrl1#") with its
 * "show route" and "show arp" fill the devices' tables; a line of a listing the reader cannot
 * take is reported with its file and line, never dropped. */
TEST(ImportE2E, NxosAndIosXrListingsFillTheTables) {
    TempDir configs("nx-xr-listings-configs");
    const auto write = [&](const char *name, const std::string &text) { std::ofstream(configs.path() / name) << text; };
    write("nxl1.cfg", "version 9.3(8)\nhostname nxl1\ninterface Ethernet1/1\n  no switchport\n"
                      "  ip address 10.218.0.1/24\n");
    write("nxl1-session.log", "nxl1# show ip arp\n"
                              "\n"
                              "Flags: * - Adjacencies learnt on non active FHRP router\n"
                              "       + - Adjacencies synced via CFSoE\n"
                              "\n"
                              "IP ARP Table for context default\n"
                              "Total number of entries: 1\n"
                              "Address         Age       MAC Address     Interface       Flags\n"
                              "10.218.0.2      00:01:12  5254.0012.3456  Ethernet1/1\n"
                              "nxl1# show ip route\n"
                              "IP Route Table for VRF \"default\"\n"
                              "'*' denotes best ucast next-hop\n"
                              "\n"
                              "0.0.0.0/0, ubest/mbest: 1/0\n"
                              "    *via 10.218.0.2, [1/0], 00:10:00, static\n"
                              "10.218.0.0/24, ubest/mbest: 1/0, attached\n"
                              "    *via 10.218.0.1, Eth1/1, [0/0], 00:10:00, direct\n"
                              "    not a path\n");
    write("xrl1.cfg", "hostname xrl1\ninterface GigabitEthernet0/0/0/0\n ipv4 address 10.219.0.1 255.255.255.0\n!\nend\n");
    // The device name is what follows the colon in this prompt. Each command is also followed by a
    // time stamp line before its output starts.
    write("xrl1-session.log", "RP/0/RP0/CPU0:xrl1#show route\n"
                              "Thu Mar  5 10:11:12.345 UTC\n"
                              "\n"
                              "Codes: C - connected, S - static, R - RIP, B - BGP, (>) - Diversion path\n"
                              "\n"
                              "Gateway of last resort is 10.219.0.2 to network 0.0.0.0\n"
                              "\n"
                              "S*   0.0.0.0/0 [1/0] via 10.219.0.2, 00:10:00\n"
                              "C    10.219.0.0/24 is directly connected, 00:10:00, GigabitEthernet0/0/0/0\n"
                              "RP/0/RP0/CPU0:xrl1#show arp\n"
                              "Thu Mar  5 10:11:13.345 UTC\n"
                              "\n"
                              "-------------------------------------------------------------------------------\n"
                              "0/RP0/CPU0\n"
                              "-------------------------------------------------------------------------------\n"
                              "Address         Age        Hardware Addr   State      Type  Interface\n"
                              "10.219.0.2      00:01:12   5254.0012.3457  Dynamic    ARPA  GigabitEthernet0/0/0/0\n");
    TempDir work("nx-xr-listings-run");
    const RunResult run = run_import(configs.path(), work.path() / "l.json", work.path());
    ASSERT_EQ(run.status, 0) << run.err;
    // Had the whole IOS-XR prompt, or another part of it, been taken as the device name, the
    // session would match no configuration and this message would appear.
    EXPECT_EQ(run.err.find("no configuration of device"), std::string::npos) << run.err;
    const std::string nx_session = (configs.path() / "nxl1-session.log").string();
    EXPECT_NE(run.err.find("(" + nx_session + ")"), std::string::npos) << run.err;
    // The report quotes the text of the line as well as its number.
    EXPECT_NE(run.err.find("line 18: not a path"), std::string::npos) << run.err;
    using Rows = std::vector<std::vector<std::string>>;
    // A missing table gives no rows instead of an exception, so the comparisons below fail with
    // both values printed.
    const auto rows_of = [&](const fs::path &file) {
        const auto tables = ot_tables(file);
        return tables.count("Operational Data.Table Info") ? tables.at("Operational Data.Table Info").rows : Rows{};
    };
    const Rows nx_arp = rows_of(work.path() / "dci_arp_files" / "nxl1 Show ARP.ot");
    // The whole table is compared: the flag legend, the count and the column titles must not
    // become rows.
    EXPECT_EQ(nx_arp, (Rows{{"10.218.0.2", "5254.0012.3456", "Ethernet1/1"}}));
    const Rows xr_arp = rows_of(work.path() / "dci_arp_files" / "xrl1 Show ARP.ot");
    EXPECT_EQ(xr_arp, (Rows{{"10.219.0.2", "5254.0012.3457", "GigabitEthernet0/0/0/0"}}));
    const Rows nx_routes = rows_of(work.path() / "dci_ot_files" / "nxl1 Show IP Route.ot");
    // "[1/0]" is split into distance "1" and metric "0", and the "*" before "via" makes the route
    // "Yes". The path names no interface, so the last cell is empty.
    const std::vector<std::string> nx_default = {"0.0.0.0/0", "Yes", "Static", "1", "0", "10.218.0.2", ""};
    EXPECT_NE(std::find(nx_routes.begin(), nx_routes.end(), nx_default), nx_routes.end());
    /* NX-OS prints no gateway of last resort: the table's is its default route's next hop (it
     * once said "not set" under that route) */
    ASSERT_GE(nx_routes.size(), 2u);
    EXPECT_EQ(nx_routes[nx_routes.size() - 2][0], "Gateway of last resort is 10.218.0.2 to network 0.0.0.0");
    const Rows xr_routes = rows_of(work.path() / "dci_ot_files" / "xrl1 Show IP Route.ot");
    // The interface comes after the age on this line ("00:10:00, GigabitEthernet0/0/0/0"), so the
    // age must be skipped and not taken for the interface.
    const std::vector<std::string> xr_connected = {"10.219.0.0/24", "Yes", "Direct", "", "", "", "GigabitEthernet0/0/0/0"};
    EXPECT_NE(std::find(xr_routes.begin(), xr_routes.end(), xr_connected), xr_routes.end());
}

/* A protocol's routes listed twice in one session: the section's table holds each route and its
 * gateway rows once, and the listing, whose header counts the routes of every protocol, is not
 * reported as cut short. */
TEST(ImportE2E, RepeatedProtocolRouteListingIsReadOnce) {
    TempDir configs("ospf-twice-configs");
    std::ofstream(configs.path() / "e6.cfg") << "hostname e6\ninterface GigabitEthernet0/0\n"
                                             << " ip address 10.5.0.1 255.255.255.0\n!\nend\n";
    // The header counts 5 subnets while one route follows. In a plain "show ip route" that means a
    // cut listing, as in the test of unusable listings; under a command limited to one protocol it
    // does not.
    const std::string ospf = "Gateway of last resort is not set\n"
                             "\n"
                             "      10.0.0.0/8 is variably subnetted, 5 subnets, 2 masks\n"
                             "O        10.6.0.0/16 [110/2] via 10.5.0.2, 00:00:10, GigabitEthernet0/0\n";
    // Both the command and its output are repeated word for word, so the second listing adds
    // nothing new to the table.
    std::ofstream(configs.path() / "e6-session.log") << "e6#show ip route ospf 1\n"
                                                     << ospf << "e6#show ip route ospf 1\n"
                                                     << ospf;
    TempDir work("ospf-twice-run");
    const RunResult run = run_import(configs.path(), work.path() / "o.json", work.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("cut short"), std::string::npos) << run.err;
    const auto tables = ot_tables(work.path() / "dci_ot_files" / "e6 Show IP Route.ot");
    // The table is named after the protocol and the process number of the command. The space
    // before ".Table Info" is part of the name.
    ASSERT_EQ(tables.count("Operational Data PROTO - OSPF ID - 1 .Table Info"), 1u);
    std::vector<std::string> first_cells;
    for (const auto &row : tables.at("Operational Data PROTO - OSPF ID - 1 .Table Info").rows)
        first_cells.push_back(row.empty() ? "" : row[0]);
    // Comparing the full list proves order and number together: one route and two closing rows
    // make 3, where reading both listings in full would give 6.
    EXPECT_EQ(first_cells,
              (std::vector<std::string>{"10.6.0.0/16", "Gateway of last resort is not set", "* indicates candidate default"}));
}

// Imported again, a router keeps one table of its latest ARP listing under "<host> Show ARP.ot"
// (no "_dup" file collects the later runs, whether the import replaces the model or merges into
// it), and its node keeps the dotted configured name as its one alias.
TEST(ImportE2E, ReimportsReplaceTheArpTableAndKeepOneAlias) {
    TempDir dir("arp-again-input");
    TempDir work("arp-again");
    // The directories and the project path are made once, outside the loop, so each run finds the
    // model and the ARP table that the run before it left.
    const fs::path project = work.path() / "arp-again.json";
    auto write = [&](const char *mac) {
        std::ofstream(dir.path() / "e5.cfg") << "hostname e5.lab\n!\ninterface GigabitEthernet0/0\n"
                                             << " ip address 10.55.0.1 255.255.255.0\n!\nend\n";
        std::ofstream(dir.path() / "e5-session.log")
            << "e5.lab#show ip arp\n"
            << "Protocol  Address          Age (min)  Hardware Addr   Type   Interface\n"
            << "Internet  10.55.0.1               -   0011.2233.4401  ARPA   GigabitEthernet0/0\n"
            << "Internet  10.55.0.2               3   " << mac << "  ARPA   GigabitEthernet0/0\n";
    };
    struct Run {
        const char *mac, *options;
    };
    // The first run creates the project, the second imports over it with the default mode, and the
    // last two merge into it. Each run has its own MAC address, so a table left from an earlier
    // run cannot pass for the latest.
    for (const Run &r : {Run{"0011.2233.4402", ""}, Run{"00aa.bbbb.cccc", ""}, Run{"00dd.eeee.ffff", "--mode merge"},
                         Run{"0012.3456.789a", "--mode merge"}}) {
        SCOPED_TRACE(std::string(r.mac) + " " + r.options);
        write(r.mac);
        const RunResult run = run_import(dir.path(), project, work.path(), r.options);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<fs::path> arp_files;
        // Everything in the directory is collected, whatever its name, so a leftover under an
        // unexpected name is counted too.
        for (const auto &e : fs::directory_iterator(work.path() / "dci_arp_files")) arp_files.push_back(e.path());
        ASSERT_EQ(arp_files.size(), 1u) << "no second file collects a later run";
        EXPECT_NE(arp_files[0].filename().string().find(" Show ARP.ot"), std::string::npos) << arp_files[0];
        EXPECT_EQ(arp_files[0].filename().string().find("_dup"), std::string::npos) << arp_files[0];
        const auto arp = ot_tables(arp_files[0]);
        ASSERT_EQ(arp.count("Operational Data.Table Info"), 1u);
        const std::vector<std::string> latest = {"10.55.0.2", r.mac, "GigabitEthernet0/0"};
        const auto &rows = arp.at("Operational Data.Table Info").rows;
        // The row has this run's MAC address, which fails if the import kept the old file because
        // one of that name was already there.
        EXPECT_NE(std::find(rows.begin(), rows.end(), latest), rows.end());
        const json model = test_support::project_json_file(project);
        // Each import must recognise e5 as the node it already has; a merge that did not would
        // leave two.
        ASSERT_EQ(model["nodes"].size(), 1u);
        /* The configured host name leads the node's other names, once, whatever the run. */
        const json aliases = model["nodes"][0].value("aliases", json::array());
        // Asserted first because aliases[0] on an empty const array is undefined.
        ASSERT_FALSE(aliases.empty());
        EXPECT_EQ(aliases[0], "e5.lab") << aliases;
        // Other aliases may follow, but the configured name must not be added again by each run:
        // four imports still leave one.
        EXPECT_EQ(std::count(aliases.begin(), aliases.end(), json("e5.lab")), 1) << aliases;
    }
}
