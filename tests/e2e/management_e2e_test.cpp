/* End to end, management: the mgmt-site and example-campus management and security rows,
 * Kerberos, views and JunOS syslog levels. */
#include <gtest/gtest.h>

#include "networks_e2e.h"

using namespace import_e2e;

// mgmt-site in detail: the IOS edge's timestamps, logging, lines, AAA method lists and server
// groups, RADIUS and TACACS+ servers, SNMP communities and receivers, local users and enable
// secret; the JunOS core's syslog host, login users, services, servers and SNMP. Every
// management statement of the example is read.
TEST(ImportE2E, MgmtSiteManagementAndSecurityRows) {
    const Import &imp = example("mgmt-site"); // run, nodes, links and a clean log: ExampleNetworks
    // gtest adds this text to any failure reported further down in the test, so a mismatch in a
    // single cell comes with the output of its run.
    SCOPED_TRACE(run_trace(imp));
    // ASSERT leaves the test here, because the reads that follow need a model to read from.
    ASSERT_TRUE(imp.ok);
    EXPECT_EQ(imp.run.err.find("malformed"), std::string::npos) << "every management statement of the example is read";

    const json *edge = node_named(imp.model, "mgmt-edge");
    // The pointer is dereferenced on the next line, so a missing node has to end the test and not
    // just be recorded.
    ASSERT_NE(edge, nullptr);
    // On a const json, [] adds nothing and needs the key or index to exist. value() instead
    // returns its second argument when the cell is missing, so an absent cell shows up as a plain
    // mismatch with "" or 0.
    const json &a = (*edge)["attributes"];
    const json &logging = a["Logging"][0];
    EXPECT_EQ(logging.value("Status", ""), "Enabled");
    const json &log_ts = logging["Timestamp Options"][0]["Log Message Timestamp Options"][0];
    EXPECT_EQ(log_ts.value("Timestamp Mode", ""), "Datetime");
    EXPECT_EQ(log_ts.value("Granularity", ""), "Milliseconds");
    EXPECT_EQ(log_ts.value("Log Datetime as", ""), "Local Time");
    const json &options = logging["Logging Options"][0];
    // The default also fixes the type that value() reads: with 0 the cell must be a number, and
    // with "" it must be text. The wrong default for a cell that exists throws instead of failing
    // the comparison.
    EXPECT_EQ(options["Internal Buffer Logging"][0].value("Buffer Size", 0), 16384);
    const json &syslog = options["Syslog Servers"][0];
    // The count is asserted first because the next line reads row 1, which must exist.
    ASSERT_EQ(syslog["Server(s)"].size(), 2u);
    EXPECT_EQ(syslog["Server(s)"][1].value("Server Name", ""), "10.50.0.11");
    // Levels are written as the IOS name with the syslog number in brackets. Level, facility and
    // source interface stand beside the server table, so they are read once for both servers.
    EXPECT_EQ(syslog.value("Severity Level", ""), "Notifications (5)");
    EXPECT_EQ(syslog.value("Syslog Facility", ""), "local6");
    EXPECT_EQ(syslog.value("Syslog Source Interface", ""), "Loopback0");

    const json &lines = a["Line Information"];
    // The rows are read by position below, so both their number and their order are part of the
    // check.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].value("Line Type", ""), "Console");
    EXPECT_EQ(lines[1].value("Line Type", ""), "AUX");
    EXPECT_EQ(lines[2].value("Line Number/Range", ""), "0-4");
    // The access list is text here even when it is a number: "10", not 10.
    EXPECT_EQ(lines[2]["Access-Class"][0].value("Name", ""), "10");
    // Incoming protocols have a row apiece; telnet at index 1 means another protocol comes before
    // it.
    EXPECT_EQ(lines[3]["Transport Services"][0]["Incoming"][1].value("Protocols", ""), "telnet");

    const json &aaa = a["AAA Parameters"][0];
    EXPECT_EQ(aaa.value("Status", ""), "Enabled");
    // This "Line Information" belongs to the AAA row and tells which method lists a line uses. It
    // is a different table from the one of the same name read above, which holds the lines
    // themselves.
    EXPECT_EQ(aaa["Line Information"][0]["Method Lists"][0].value("Name", ""), "CONSOLE");
    const json &lists = aaa["Method List Configuration"][0];
    ASSERT_EQ(lists["Authentication Method Lists"].size(), 3u);
    // The keyword and the group name make up one method name, so "group tacacs+" is a single row.
    EXPECT_EQ(lists["Authentication Method Lists"][0]["Methods"][0].value("Name", ""), "group tacacs+");
    EXPECT_EQ(lists["Accounting Method Lists"][0].value("Accounting Notice", ""), "Start-Stop");
    EXPECT_EQ(lists["Authorization Method Lists"][0].value("Type", ""), "exec");

    const json &radius = a["RADIUS Parameters"][0];
    EXPECT_EQ(radius["Server Information"][0].value("Server Identifier", ""), "10.50.0.30");
    EXPECT_EQ(radius["Server Information"][0].value("Authentication Port", 0), 1812);
    EXPECT_EQ(radius["Server Information"][0].value("Key", ""), "ExampleRadKey");
    EXPECT_EQ(radius["Groups"][0].value("Name", ""), "NET-RAD");
    const json &tacacs = a["TACACS+ Parameters"][0];
    EXPECT_EQ(tacacs["Server Information"][0].value("Key", ""), "ExampleTacKey");
    // A group has server rows of its own, apart from the servers' own table, so membership is
    // checked separately from the key.
    EXPECT_EQ(tacacs["Groups"][0]["Server Information"][0].value("Server Identifier", ""), "10.50.0.20");

    const json &snmp = a["SNMP Parameters"][0];
    ASSERT_EQ(snmp["Communities"].size(), 2u);
    EXPECT_EQ(snmp["Communities"][0].value("Community String", ""), "ExampleRO");
    EXPECT_EQ(snmp["Communities"][1].value("Privilege", ""), "Read and Write");
    // "Enabled Traps" is text when all traps are on. Where a file names single trap types, the
    // same column is a table of rows, as the IOS-XR checks in mgmt_forms_e2e_test.cpp show.
    EXPECT_EQ(snmp.value("Enabled Traps", ""), "All");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("Host", ""), "10.50.0.40");
    EXPECT_EQ(snmp["SNMP Host(s)"][0].value("SNMP Version", ""), "2c");
    EXPECT_EQ(snmp["Descriptions"][0].value("Location Information", ""), "Example lab, rack 2");

    const json &uac = a["User Access Control"][0];
    ASSERT_EQ(uac["Username Database"].size(), 2u);
    EXPECT_EQ(uac["Username Database"][0].value("Username", ""), "netadmin");
    EXPECT_EQ(uac["Username Database"][1].value("Privilege Level", 0), 5);
    // The encryption type is text, while the privilege level just above is a number, hence the two
    // kinds of default.
    EXPECT_EQ(uac["Cisco Privilege Level Secret"][0].value("Encryption Type", ""), "5");

    const json *core = node_named(imp.model, "mgmt-core");
    ASSERT_NE(core, nullptr);
    // The JunOS node fills the same attribute tables as the IOS one, so the paths below repeat
    // those used for the edge.
    const json &c = (*core)["attributes"];
    const json &core_syslog = c["Logging"][0]["Logging Options"][0]["Syslog Servers"][0]["Server(s)"];
    ASSERT_EQ(core_syslog.size(), 1u);
    EXPECT_EQ(core_syslog[0].value("Server Name", ""), "10.50.0.10");
    const json &users = c["User Access Control"][0]["Username Database"];
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].value("Username", ""), "operator1");
    EXPECT_EQ(users[1].value("Privilege Level", 0), 1);
    EXPECT_EQ(c["Line Information"][0]["Transport Services"][0]["Incoming"][0].value("Protocols", ""), "ssh");
    // The method keeps its JunOS word, tacplus; it is not turned into the IOS form "group
    // tacacs+".
    EXPECT_EQ(
        c["AAA Parameters"][0]["Method List Configuration"][0]["Authentication Method Lists"][0]["Methods"][0].value("Name", ""),
        "tacplus");
    EXPECT_EQ(c["TACACS+ Parameters"][0]["Server Information"][0].value("Server Identifier", ""), "10.50.0.20");
    EXPECT_EQ(c["SNMP Parameters"][0]["SNMP Host(s)"][0].value("Host", ""), "10.50.0.40");
    EXPECT_EQ(c["SNMP Parameters"][0]["Descriptions"][0].value("Location Information", ""), "Example lab, rack 3");
}

// example-campus's routers show their management settings: log and debug timestamps in
// datetime with milliseconds, one syslog server row per "logging host", console, AUX and VTY
// line rows, and AAA enabled where "aaa new-model" is set.
TEST(ImportE2E, ExampleCampusManagementRows) {
    // The macro supplies the name configs that the next line uses.
    SHARED_DATA_DIR(configs, "samples/example-campus/configs");
    const Import &imp = imported(configs, "example-campus");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    const json *core = node_named(imp.model, "as1core1");
    ASSERT_NE(core, nullptr);
    const json &logging = (*core)["attributes"]["Logging"][0];
    // Both timestamp tables have the same columns, so one loop checks them; the streamed name
    // tells which table failed.
    for (const char *kind : {"Log Message Timestamp Options", "Debug Message Timestamp Options"}) {
        const json &ts = logging["Timestamp Options"][0][kind][0];
        EXPECT_EQ(ts.value("Timestamp Mode", ""), "Datetime") << kind;
        EXPECT_EQ(ts.value("Granularity", ""), "Milliseconds") << kind;
    }
    const json &servers = logging["Logging Options"][0]["Syslog Servers"][0]["Server(s)"];
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[0].value("Server Name", ""), "1.1.1.1");
    EXPECT_EQ(servers[1].value("Server Name", ""), "2.2.2.2");

    const json *border = node_named(imp.model, "as1border1");
    ASSERT_NE(border, nullptr);
    const json &lines = (*border)["attributes"]["Line Information"];
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].value("Line Type", ""), "Console");
    EXPECT_EQ(lines[1].value("Line Type", ""), "AUX");
    EXPECT_EQ(lines[2].value("Line Type", ""), "VTY");
    EXPECT_EQ(lines[2].value("Line Number/Range", ""), "0-4");
    EXPECT_EQ(lines[2].value("Login Type", ""), "Line Password");

    /* "AAA Parameters" is enabled on the one router with "aaa new-model" only. */
    EXPECT_NE((*border)["attributes"]["AAA Parameters"][0].value("Status", ""), "Enabled");
    // This is the other half of the check above: the same cell on a router that has the statement.
    // Together they show that the status follows the file and is not one fixed value.
    const json *aaa_border = node_named(imp.model, "as2border1");
    ASSERT_NE(aaa_border, nullptr);
    EXPECT_EQ((*aaa_border)["attributes"]["AAA Parameters"][0].value("Status", ""), "Enabled");
}

// mgmt-site's Kerberos settings, SNMP views and access lists, TACACS+ settings, the DNIS
// mapping, the dial interface's AAA method lists and the JunOS syslog destinations reach their
// rows; the SNMPv3 user's passwords, which have no cell, appear neither in the model nor in the
// run's log.
TEST(ImportE2E, MgmtSiteKerberosViewsAndJunosSyslogLevels) {
    const Import &imp = example("mgmt-site");
    SCOPED_TRACE(run_trace(imp));
    ASSERT_TRUE(imp.ok);
    // These two have no cell, so they must be found nowhere, unlike the RADIUS and TACACS+ keys,
    // which the model does show. Both output streams are searched.
    for (const char *secret : {"ExampleAuthPass", "ExamplePrivPass"}) {
        EXPECT_EQ(imp.run.out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(imp.run.err.find(secret), std::string::npos) << secret;
        // dump() writes the whole model as text, so a password would be found in any node, key or
        // value.
        EXPECT_EQ(imp.model.dump().find(secret), std::string::npos) << secret;
    }

    const json *edge = node_named(imp.model, "mgmt-edge");
    ASSERT_NE(edge, nullptr);
    const json &a = (*edge)["attributes"];
    const json &krb = a["Kerberos Parameters"][0];
    EXPECT_EQ(krb.value("Local Realm", ""), "EXAMPLE.TEST");
    EXPECT_EQ(krb.value("Credentials Forward", ""), "Enabled");
    ASSERT_EQ(krb["Server Information"].size(), 1u);
    EXPECT_EQ(krb["Server Information"][0].value("Host Identifier", ""), "10.50.0.60");
    // The leading dot is part of the value: in a Kerberos realm mapping it stands for the hosts
    // below that domain.
    EXPECT_EQ(krb["Host-Realm Mapping"][0].value("Host Name", ""), ".example.test");
    EXPECT_EQ(krb["Instance-Privilege Mapping"][0].value("Privilege-Level", 0), 15);
    const json &dnis = a["AAA Parameters"][0]["DNIS-Server Group Mapping"][0];
    EXPECT_EQ(dnis.value("Status", ""), "Enabled");
    EXPECT_EQ(dnis["Mapping Information"][0].value("DNIS Number", ""), "5551234");
    const json &aaa_intf = a["AAA Parameters"][0]["Interface Information"];
    ASSERT_EQ(aaa_intf.size(), 1u);
    EXPECT_EQ(aaa_intf[0].value("Name", ""), "Serial0/1/0");
    // Row 0 is the call-in list with its protocol and row 1 the authorization list, so the order
    // matters here too.
    ASSERT_EQ(aaa_intf[0]["Method Lists"].size(), 2u);
    EXPECT_EQ(aaa_intf[0]["Method Lists"][0].value("Call-In Value", ""), "Enabled");
    // The protocol's name is in a column called "List", inside the "Protocols" table.
    EXPECT_EQ(aaa_intf[0]["Method Lists"][0]["Protocols"][0].value("List", ""), "chap");
    EXPECT_EQ(aaa_intf[0]["Method Lists"][1].value("Functionality", ""), "Authorization");
    EXPECT_EQ(a["SNMP Parameters"][0].value("Queue Length", 0), 20);
    const json &snmp_acls = a["SNMP Parameters"][0]["Access List Information"];
    ASSERT_EQ(snmp_acls.size(), 2u);
    // Here the list's number is an integer, unlike the text "10" in a line's access class.
    EXPECT_EQ(snmp_acls[0].value("Number", 0), 10);
    EXPECT_EQ(snmp_acls[0]["Configuration"][0].value("Subnet Mask", ""), "255.255.255.0");
    EXPECT_EQ(snmp_acls[1]["Configuration"][0].value("IP Address", ""), "10.50.0.40");
    const json &tacacs = a["TACACS+ Parameters"][0];
    // This cell takes more values than on and off; the "no" form of the statement gives "Disabled"
    // in mgmt_forms_e2e_test.cpp.
    EXPECT_EQ(tacacs.value("Directed Request", ""), "No-Truncate");
    EXPECT_EQ(tacacs.value("Source Interface", ""), "Loopback0");
    const json &views = a["SNMP Parameters"][0]["View(s)"];
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("View Name", ""), "OPS-VIEW");
    // Two OIDs under one view row: the view's name is not repeated for its second entry, which is
    // the excluded one.
    ASSERT_EQ(views[0]["OIDs"].size(), 2u);
    EXPECT_EQ(views[0]["OIDs"][1].value("Filter", ""), "Exclude");

    const json *core = node_named(imp.model, "mgmt-core");
    ASSERT_NE(core, nullptr);
    const json &c = (*core)["attributes"];
    const json &options = c["Logging"][0]["Logging Options"][0];
    // JunOS severities are shown with the IOS names and numbers; "any notice", for example, reads
    // "Notifications (5)".
    EXPECT_EQ(options.value("Console Logging", ""), "Critical (2)");
    EXPECT_EQ(options.value("Terminal Line Logging", ""), "Emergencies (0)");
    // A JunOS syslog file fills the buffer's row: in mgmt_forms_e2e_test.cpp, "file messages" with
    // "any notice" gives the buffer level "Notifications (5)".
    EXPECT_EQ(options["Internal Buffer Logging"][0].value("Logging", ""), "Debugging (7)");
    EXPECT_EQ(options["Syslog Servers"][0].value("Severity Level", ""), "Notifications (5)");
    // The OID keeps its leading dot; .1 is the iso branch, which the standard MIBs and the
    // vendors' own trees lie under.
    EXPECT_EQ(c["SNMP Parameters"][0]["View(s)"][0]["OIDs"][0].value("OID", ""), ".1");
}
