/* End to end for management statements of other systems than IOS: `pellarin import` of small
 * files written by the test, then the saved project. An IOS-XR router shows its task and user
 * groups, default task group and method lists under "AAA Parameters" (AAA is always on there),
 * its console, default and template lines with the VTY pools that take them, its users' secrets
 * given on lines of their own, the key under a TACACS+ host, its trap types and its domain name;
 * firewall and JunOS nodes show their own logging levels and server settings, not IOS'. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/e2e_import.h"
#include "support/project_cells.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::import_run;
using test_support::ImportRun;
using test_support::node_named;

namespace {

const char kXr[] = "!! IOS XR Configuration 6.5.3\n"
                   "hostname xr-aaa\n"
                   "domain name example.net\n"
                   "taskgroup netops\n"
                   " task read bgp\n"
                   " task write ospf\n"
                   " task execute basic-services\n"
                   " task debug sysmgr\n"
                   " inherit taskgroup operator\n"
                   " inherit taskgroup peering\n"
                   " description Network operations\n"
                   "!\n"
                   "usergroup noc\n"
                   " taskgroup netops\n"
                   " inherit usergroup operator\n"
                   " description NOC staff\n"
                   "!\n"
                   "aaa default-taskgroup netops\n"
                   "username opuser\n"
                   " group noc\n"
                   " secret 5 $1$abcd$0123456789abcdefghij\n"
                   "!\n"
                   "aaa authentication login default group tacacs+ local\n"
                   "aaa authorization exec default group tacacs+ local\n"
                   "aaa accounting exec default start-stop group tacacs+\n"
                   "tacacs-server host 10.9.0.5 port 49\n"
                   " key 7 0822455D0A16\n"
                   "!\n"
                   "snmp-server community XR-RO RO SystemOwner\n"
                   "snmp-server community XR-ACL RO SDROwner IPv4 SNMP-IN\n"
                   "snmp-server traps bgp\n"
                   "snmp-server traps bgp cbgp2\n"
                   "snmp-server traps rf\n"
                   "logging source-interface MgmtEth0/RP0/CPU0/0 vrf MGMT\n"
                   "line console\n"
                   " transport input ssh\n"
                   " login authentication CONSOLE\n"
                   "!\n"
                   "line default\n"
                   " access-class ingress VTY-IN\n"
                   " access-class egress VTY-OUT\n"
                   " transport input ssh\n"
                   " login authentication default\n"
                   " authorization exec default\n"
                   "!\n"
                   "line template OPS\n"
                   " transport input ssh telnet\n"
                   "!\n"
                   "line template UNUSED\n"
                   " transport input telnet\n"
                   "!\n"
                   "vty-pool default 0 4 line-template default\n"
                   "vty-pool ops 5 10 line-template OPS\n"
                   "vty-pool eem 100 105 line-template EEM\n"
                   "ipv4 access-list VTY-IN\n"
                   " 10 permit ipv4 10.0.0.0/8 any\n"
                   "ipv4 access-list VTY-OUT\n"
                   " 10 permit ipv4 any 10.0.0.0/8\n"
                   "ipv4 access-list SNMP-IN\n"
                   " 10 permit ipv4 10.0.0.0/8 any\n"
                   "interface MgmtEth0/RP0/CPU0/0\n"
                   " ipv4 address 10.9.0.1 255.255.255.0\n"
                   "!\n"
                   "end\n";

/* An IOS-XR file with method lists only: AAA is on all the same. */
const char kXrLists[] = "!! IOS XR Configuration 6.5.3\n"
                        "hostname xr-m\n"
                        "aaa authentication login default group tacacs+ local\n"
                        "aaa authorization exec default group tacacs+ local\n"
                        "aaa accounting exec default start-stop group tacacs+\n"
                        "interface GigabitEthernet0/0/0/0\n"
                        " ipv4 address 10.9.1.1 255.255.255.0\n"
                        "!\n"
                        "end\n";

/* IOS-XE names the VRF after the source interface too; TACACS+ without a directed-request statement. */
const char kXe[] = "hostname xe-log\n"
                   "logging source-interface Loopback0 vrf Mgmt-intf\n"
                   "tacacs-server host 10.9.2.5 key 7 0822455D0A16\n"
                   "interface Loopback0\n"
                   " ip address 10.9.2.1 255.255.255.255\n"
                   "!\n"
                   "end\n";

const char kXeNoDirected[] = "hostname xe-dr\n"
                             "tacacs-server host 10.9.3.5\n"
                             "no tacacs-server directed-request\n"
                             "interface Loopback0\n"
                             " ip address 10.9.3.1 255.255.255.255\n"
                             "!\n"
                             "end\n";

const char kAsa[] = "ASA Version 9.8(2)\n"
                    "hostname asa-v\n"
                    "interface GigabitEthernet0/0\n"
                    " nameif outside\n"
                    " security-level 0\n"
                    " ip address 198.51.100.2 255.255.255.0\n"
                    "!\n"
                    "logging enable\n"
                    "logging timestamp\n"
                    "logging buffered warnings\n"
                    "aaa-server TACS protocol tacacs+\n"
                    "aaa-server TACS (outside) host 198.51.100.10\n"
                    " key tacskey\n"
                    "aaa-server RAD protocol radius\n"
                    "aaa-server RAD (outside) host 198.51.100.11\n"
                    " key radkey\n"
                    "aaa authentication ssh console TACS LOCAL\n";

const char kJunos[] = "system {\n"
                      "    host-name j-v;\n"
                      "    radius-server {\n"
                      "        192.0.2.10 secret \"$9$abc\";\n"
                      "    }\n"
                      "    tacplus-server {\n"
                      "        192.0.2.11 secret \"$9$def\";\n"
                      "    }\n"
                      "    syslog {\n"
                      "        file messages {\n"
                      "            any notice;\n"
                      "        }\n"
                      "    }\n"
                      "}\n"
                      "interfaces {\n"
                      "    ge-0/0/0 {\n"
                      "        unit 0 {\n"
                      "            family inet {\n"
                      "                address 192.0.2.1/24;\n"
                      "            }\n"
                      "        }\n"
                      "    }\n"
                      "}\n";

/* An ASA without a logging buffer, with its domain name. */
const char kAsaDomain[] = "ASA Version 9.8(4)\n"
                          "hostname asa-d\n"
                          "domain-name example.net\n"
                          "interface GigabitEthernet0/0\n"
                          " nameif outside\n"
                          " security-level 0\n"
                          " ip address 198.51.100.6 255.255.255.0\n"
                          "!\n"
                          "logging enable\n"
                          "logging trap informational\n";

/* IOS accounting with "broadcast" after the notice, and users of IOS and NX-OS forms. */
const char kAccounting[] = "hostname r-acct\n"
                           "aaa new-model\n"
                           "aaa accounting network NET start-stop broadcast group RAD1 group RAD2\n"
                           "username alice password 5 $5$abc role network-admin\n"
                           "username bob password 0 two words\n"
                           "username carol secret 5 $1$xyz$abc\n"
                           "interface FastEthernet0/0\n"
                           " ip address 10.9.4.1 255.255.255.0\n";

/* NX-OS: method lists without "aaa new-model". */
const char kNxos[] = "hostname nx-m\n"
                     "feature tacacs+\n"
                     "aaa authentication login default group TACS\n"
                     "interface Ethernet1/1\n"
                     " ip address 10.9.5.1 255.255.255.0\n";

/* A JunOS community's clients, in both forms: the usual list of one admitted prefix, the rest
 * refused. */
const char kJunosClients[] = "system {\n"
                             "    host-name j-snmp;\n"
                             "}\n"
                             "snmp {\n"
                             "    community PUBLIC {\n"
                             "        authorization read-only;\n"
                             "        clients {\n"
                             "            10.27.0.0/24;\n"
                             "            0.0.0.0/0 restrict;\n"
                             "        }\n"
                             "    }\n"
                             "}\n";
const char kJunosClientsSet[] = "set system host-name j-snmp-set\n"
                                "set snmp community PUBLIC authorization read-only\n"
                                "set snmp community PUBLIC clients 10.27.0.0/24\n"
                                "set snmp community PUBLIC clients 0.0.0.0/0 restrict\n";

/* IOS server groups with a deadtime of their own (one bad), RADIUS hosts with and without
 * "non-standard". */
const char kGroups[] = "hostname r-groups\n"
                       "aaa new-model\n"
                       "aaa group server tacacs+ TAC-A\n"
                       " server 10.9.6.5\n"
                       " deadtime 10\n"
                       "aaa group server radius RAD-A\n"
                       " server 10.9.6.6\n"
                       " deadtime 5\n"
                       "aaa group server tacacs+ TAC-B\n"
                       " server 10.9.6.7\n"
                       " deadtime 9999\n"
                       "radius-server host 10.9.6.6 non-standard key 7 0822455D0A16\n"
                       "radius-server host 10.9.6.8\n"
                       "interface FastEthernet0/0\n"
                       " ip address 10.9.6.1 255.255.255.0\n";

const ImportRun &forms_import() {
    static const ImportRun run = [] {
        test_support::ImportSteps steps;
        steps.before = [](const fs::path &work) {
            fs::create_directories(work / "cisco");
            fs::create_directories(work / "juniper");
            std::ofstream(work / "cisco" / "xr-aaa.cfg") << kXr;
            std::ofstream(work / "cisco" / "xr-m.cfg") << kXrLists;
            std::ofstream(work / "cisco" / "xe-log.cfg") << kXe;
            std::ofstream(work / "cisco" / "xe-dr.cfg") << kXeNoDirected;
            std::ofstream(work / "cisco" / "asa-v.cfg") << kAsa;
            std::ofstream(work / "juniper" / "j-v.conf") << kJunos;
            std::ofstream(work / "cisco" / "asa-d.cfg") << kAsaDomain;
            std::ofstream(work / "cisco" / "r-acct.cfg") << kAccounting;
            std::ofstream(work / "cisco" / "nx-m.cfg") << kNxos;
            std::ofstream(work / "juniper" / "j-snmp.conf") << kJunosClients;
            std::ofstream(work / "juniper" / "j-snmp-set.conf") << kJunosClientsSet;
            std::ofstream(work / "cisco" / "r-groups.cfg") << kGroups;
        };
        return import_run(PELLARIN_E2E_BIN, "mgmt-forms", "--cisco cisco --juniper juniper", steps);
    }();
    return run;
}

const json &node(const std::string &host) {
    static const json none = json::object();
    const json *n = node_named(forms_import().model, host);
    EXPECT_NE(n, nullptr) << host << "\n" << forms_import().err;
    return n != nullptr ? *n : none;
}

const json &attrs(const std::string &host) {
    static const json none = json::object();
    const json &n = node(host);
    return n.contains("attributes") ? n["attributes"] : none;
}

/* The rows of `column` under `parent` (a row), or an empty table. */
const json &rows(const json &parent, const std::string &column) {
    static const json empty = json::array();
    if (!parent.is_object() || !parent.contains(column) || !parent[column].is_array()) return empty;
    return parent[column];
}

/* Row 0 of `column`, or an empty row; "A.B" is B in row 0 of A. */
const json &row0(const json &parent, const std::string &column) {
    static const json none = json::object();
    const std::size_t dot = column.find('.');
    if (dot != std::string::npos) return row0(row0(parent, column.substr(0, dot)), column.substr(dot + 1));
    const json &t = rows(parent, column);
    return t.empty() ? none : t[0];
}

/* The rows of a path "A.B.TABLE": TABLE in row 0 of B in row 0 of A. */
const json &table(const json &parent, const std::string &path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? rows(parent, path) : rows(row0(parent, path.substr(0, dot)), path.substr(dot + 1));
}

/* The text of a cell "A.B.CELL", or "". */
std::string text(const json &parent, const std::string &path) {
    const std::size_t dot = path.rfind('.');
    const json &row = dot == std::string::npos ? parent : row0(parent, path.substr(0, dot));
    return row.value(path.substr(dot == std::string::npos ? 0 : dot + 1), std::string());
}

const json *row_named(const json &table, const std::string &column, const std::string &name) {
    for (const json &r : table)
        if (r.is_object() && r.value(column, "") == name) return &r;
    return nullptr;
}

/* The "Name" cells of a table, joined by ",". */
std::string names(const json &table, const char *column = "Name") {
    std::string out;
    for (const json &r : table) out += (out.empty() ? "" : ",") + r.value(column, std::string("-"));
    return out;
}

} // namespace

TEST(MgmtFormsE2E, ImportRunsCleanly) {
    const ImportRun &r = forms_import();
    ASSERT_TRUE(test_support::ran_cleanly(r));
}

/* Task groups with their tasks and inherited groups, user groups, the default task group and
 * every method list reach "AAA Parameters". */
TEST(MgmtFormsE2E, XrTaskAndUserGroupsAndMethodLists) {
    const json &aaa = row0(attrs("xr-aaa"), "AAA Parameters");
    EXPECT_EQ(aaa.value("Status", ""), "Enabled") << aaa;
    EXPECT_EQ(text(aaa, "Authentication.Default Task Group"), "netops") << aaa;
    const json &tg = table(aaa, "Groups.Task Group");
    ASSERT_EQ(tg.size(), 1u) << aaa;
    EXPECT_EQ(tg[0].value("Task Group Name", ""), "netops");
    EXPECT_EQ(tg[0].value("Description", ""), "Network operations");
    const json &tasks = rows(tg[0], "Task Configuration");
    const struct {
        const char *id, *type;
    } want[] = {{"bgp", "Read"}, {"ospf", "Write"}, {"basic-services", "Execute"}, {"sysmgr", "Debug"}};
    ASSERT_EQ(tasks.size(), std::size(want)) << tg[0];
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(tasks[i].value("Task ID", ""), want[i].id);
        EXPECT_EQ(tasks[i].value("Task Type", ""), want[i].type);
    }
    /* A built-in group inherited is also named by its flag; a group of the file only by name. */
    const json &inherit = rows(tg[0], "Inherit Task Group");
    ASSERT_EQ(inherit.size(), 2u) << tg[0];
    EXPECT_EQ(inherit[0].value("Task Group Name", ""), "operator");
    EXPECT_EQ(inherit[0].value("Operator", ""), "Inherit");
    EXPECT_FALSE(inherit[0].contains("Net Admin")) << inherit[0];
    EXPECT_EQ(inherit[1].value("Task Group Name", ""), "peering");
    EXPECT_FALSE(inherit[1].contains("Operator")) << inherit[1];

    const json &ug = table(aaa, "Groups.User Group");
    ASSERT_EQ(ug.size(), 1u) << aaa;
    EXPECT_EQ(ug[0].value("User Group Name", ""), "noc");
    EXPECT_EQ(ug[0].value("Description", ""), "NOC staff");
    EXPECT_EQ(names(rows(ug[0], "Inherit User Group"), "User Group Name"), "operator");

    const json &lists = row0(aaa, "Method List Configuration");
    for (const char *table : {"Authentication Method Lists", "Authorization Method Lists", "Accounting Method Lists"}) {
        SCOPED_TRACE(table);
        ASSERT_EQ(rows(lists, table).size(), 1u) << lists;
        EXPECT_EQ(rows(lists, table)[0].value("Name", ""), "default");
    }
    EXPECT_EQ(rows(lists, "Accounting Method Lists")[0].value("Accounting Notice", ""), "Start-Stop");
}

/* IOS-XR has no "aaa new-model": method lists alone are shown. */
TEST(MgmtFormsE2E, XrMethodListsWithoutAnythingElse) {
    const json &aaa = row0(attrs("xr-m"), "AAA Parameters");
    EXPECT_EQ(aaa.value("Status", ""), "Enabled") << aaa;
    const json &lists = row0(aaa, "Method List Configuration");
    EXPECT_EQ(names(rows(lists, "Authentication Method Lists")), "default") << aaa;
    EXPECT_EQ(names(rows(lists, "Authorization Method Lists")), "default") << aaa;
    EXPECT_EQ(names(rows(lists, "Accounting Method Lists")), "default") << aaa;
}

/* The console, the default template with the default pool and the OPS template with its pool; a
 * pool whose template has no block gets a row of its own; a template no pool takes has none. */
TEST(MgmtFormsE2E, XrLinesAndVtyPools) {
    const json &a = attrs("xr-aaa");
    const json &lines = rows(a, "Line Information");
    ASSERT_EQ(lines.size(), 4u) << lines;
    EXPECT_EQ(lines[0].value("Line Type", ""), "Console");
    EXPECT_EQ(lines[0].value("Line Number/Range", ""), "0");

    const struct {
        const char *range, *pool, *tmpl;
        int first, last;
        const char *transport;
    } want[] = {{"0-4", "default", "default", 0, 4, "ssh"},
                {"5-10", "ops", "OPS", 5, 10, "ssh,telnet"},
                {"100-105", "eem", "EEM", 100, 105, ""}};
    for (const auto &w : want) {
        SCOPED_TRACE(w.pool);
        const json *line = row_named(lines, "Line Number/Range", w.range);
        ASSERT_NE(line, nullptr) << lines;
        EXPECT_EQ(line->value("Line Type", ""), "VTY");
        const json &pools = rows(*line, "VTY Pool");
        ASSERT_EQ(pools.size(), 1u) << *line;
        EXPECT_EQ(pools[0].value("Name", ""), w.pool);
        EXPECT_EQ(pools[0].value("Line Template", ""), w.tmpl);
        EXPECT_EQ(pools[0].value("First VTY", -1), w.first);
        EXPECT_EQ(pools[0].value("Last VTY", -1), w.last);
        EXPECT_EQ(names(rows(row0(*line, "Transport Services"), "Incoming"), "Protocols"), w.transport);
    }
    /* "access-class ingress|egress ACL" */
    const json *vty = row_named(lines, "Line Number/Range", "0-4");
    ASSERT_NE(vty, nullptr);
    const json &acl = rows(*vty, "Access-Class");
    ASSERT_EQ(acl.size(), 2u) << *vty;
    EXPECT_EQ(acl[0].value("Name", ""), "VTY-IN");
    EXPECT_FALSE(acl[0].contains("Direction"));
    EXPECT_EQ(acl[1].value("Name", ""), "VTY-OUT");
    EXPECT_EQ(acl[1].value("Direction", ""), "OUT");

    /* The lines' method lists: the console's login list, the default template's login and exec
     * authorization lists. */
    const json &aaa_lines = rows(row0(a, "AAA Parameters"), "Line Information");
    ASSERT_EQ(aaa_lines.size(), 2u) << aaa_lines;
    EXPECT_EQ(aaa_lines[0].value("Line Type", ""), "Console");
    EXPECT_EQ(names(rows(aaa_lines[0], "Method Lists")), "CONSOLE");
    EXPECT_EQ(aaa_lines[1].value("Line Number/Range", ""), "0-4");
    const json &methods = rows(aaa_lines[1], "Method Lists");
    ASSERT_EQ(methods.size(), 2u) << aaa_lines[1];
    EXPECT_EQ(methods[1].value("Type", ""), "exec");
    EXPECT_EQ(methods[1].value("Functionality", ""), "Authorization");

    const std::string &err = forms_import().err;
    EXPECT_EQ(err.find("bad line number"), std::string::npos) << err;
    EXPECT_NE(err.find("line template UNUSED: used by no vty-pool"), std::string::npos) << err;
}

/* The user's secret on a line of its own and its level from its group (noc inherits the
 * operators' group), the key under the TACACS+ host, the trap type, the owner keyword (no access
 * list), the source interface before "vrf", the domain name as alias. */
TEST(MgmtFormsE2E, XrUsersServersSnmpLoggingAndDomain) {
    const json &a = attrs("xr-aaa");
    const json *user = row_named(rows(row0(a, "User Access Control"), "Username Database"), "Username", "opuser");
    ASSERT_NE(user, nullptr) << a.value("User Access Control", json());
    EXPECT_NE(user->dump().find("$1$abcd$0123456789abcdefghij"), std::string::npos) << *user;
    EXPECT_EQ(user->value("Privilege Level", -1), 1) << *user;

    const json &tacacs = row0(a, "TACACS+ Parameters");
    const json *host = row_named(rows(tacacs, "Server Information"), "Server Identifier", "10.9.0.5");
    ASSERT_NE(host, nullptr) << tacacs;
    EXPECT_EQ(host->value("Key", ""), "0822455D0A16");
    EXPECT_FALSE(tacacs.contains("Directed Request")) << tacacs;

    const json &snmp = row0(a, "SNMP Parameters");
    const json &communities = rows(snmp, "Communities");
    ASSERT_EQ(communities.size(), 2u) << snmp;
    for (const json &c : communities) EXPECT_NE(c.value("Access Control List", ""), "SystemOwner") << c;
    EXPECT_FALSE(communities[0].contains("Access Control List")) << communities[0];
    EXPECT_EQ(communities[1].value("Access Control List", ""), "SNMP-IN");
    EXPECT_EQ(names(rows(snmp, "Enabled Traps"), "Trap"), "Bgp") << snmp; /* named twice, one row */

    EXPECT_EQ(text(a, "Logging.Logging Options.Syslog Servers.Syslog Source Interface"), "MgmtEth0/RP0/CPU0/0");
    EXPECT_EQ(text(attrs("xe-log"), "Logging.Logging Options.Syslog Servers.Syslog Source Interface"), "Loopback0");

    const json aliases = node("xr-aaa").value("aliases", json::array());
    EXPECT_NE(std::find(aliases.begin(), aliases.end(), json("xr-aaa.example.net")), aliases.end()) << aliases;

    /* What has no cell is named with its line; secrets never are. */
    const std::string &err = forms_import().err;
    for (const char *said : {"line 14: taskgroup netops: not read: the model has no place for a user group's task groups",
                             "line 29: snmp-server community: SystemOwner not read: the model has no place for it",
                             "line 33: snmp-server traps rf: trap type not read: the model has no place for it",
                             "line 32: snmp-server traps bgp cbgp2: trap option not read: the model has no place for it"})
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
    for (const char *secret : {"0123456789abcdefghij", "0822455D0A16"}) EXPECT_EQ(err.find(secret), std::string::npos) << err;
}

/* TACACS+ without a directed-request statement shows none on IOS too (its default is on); "no
 * tacacs-server directed-request" turns it off. */
TEST(MgmtFormsE2E, IosDirectedRequestOnlyWhenConfigured) {
    for (const auto &[host, want] : {std::pair{"xe-log", ""}, std::pair{"xe-dr", "Disabled"}}) {
        SCOPED_TRACE(host);
        const json &tacacs = row0(attrs(host), "TACACS+ Parameters");
        ASSERT_FALSE(tacacs.empty());
        EXPECT_EQ(tacacs.value("Directed Request", ""), want) << tacacs;
    }
}

/* A server group's deadtime goes to the group of its block, and only when given and in range (a
 * bad one is reported with its line); "non-standard" marks its RADIUS host alone. */
TEST(MgmtFormsE2E, IosGroupDeadtimeAndNonStandardRadiusHost) {
    const json &tacacs = table(attrs("r-groups"), "TACACS+ Parameters.Groups");
    const json *tac_a = row_named(tacacs, "Name", "TAC-A");
    const json *tac_b = row_named(tacacs, "Name", "TAC-B");
    ASSERT_TRUE(tac_a && tac_b) << tacacs;
    EXPECT_EQ(tac_a->value("Deadtime Interval", 0), 10) << *tac_a;
    EXPECT_FALSE(tac_b->contains("Deadtime Interval")) << *tac_b;
    const json *rad_a = row_named(table(attrs("r-groups"), "RADIUS Parameters.Groups"), "Name", "RAD-A");
    ASSERT_TRUE(rad_a);
    EXPECT_EQ(rad_a->value("Deadtime Interval", 0), 5) << *rad_a;

    const json &hosts = table(attrs("r-groups"), "RADIUS Parameters.Server Information");
    const json *odd = row_named(hosts, "Server Identifier", "10.9.6.6");
    const json *plain = row_named(hosts, "Server Identifier", "10.9.6.8");
    ASSERT_TRUE(odd && plain) << hosts;
    EXPECT_EQ(odd->value("Type", ""), "Non-Standard");
    EXPECT_EQ(odd->value("Key", ""), "0822455D0A16") << "the key after the keyword is still the key";
    EXPECT_FALSE(plain->contains("Type")) << *plain;

    const std::string &err = forms_import().err;
    EXPECT_NE(err.find("line 11: deadtime: bad deadtime"), std::string::npos) << err;
}

/* A firewall logs to neither console nor terminal unless told, stamps its log messages with the
 * date and time when told, and has no IOS deadtime, dead criteria or directed request; JunOS
 * states no console or terminal level of its own. */
TEST(MgmtFormsE2E, FirewallAndJunosTakeTheirOwnValues) {
    const json &asa = attrs("asa-v");
    const json &log = row0(asa, "Logging.Logging Options");
    EXPECT_EQ(log.value("Console Logging", ""), "Disabled") << log;
    EXPECT_EQ(log.value("Terminal Line Logging", ""), "Disabled") << log;
    EXPECT_EQ(text(asa, "Logging.Timestamp Options.Log Message Timestamp Options.Timestamp Mode"), "Datetime");
    EXPECT_EQ(text(asa, "Logging.Timestamp Options.Log Message Timestamp Options.Log Datetime as"), "Local Time");

    const json &jlog = row0(attrs("j-v"), "Logging.Logging Options");
    ASSERT_FALSE(jlog.empty());
    EXPECT_FALSE(jlog.contains("Console Logging")) << jlog;
    EXPECT_FALSE(jlog.contains("Terminal Line Logging")) << jlog;

    /* The buffer: its own level where the file gives one, off on a firewall that gives none, and
     * never IOS's 4096 bytes. */
    const struct {
        const char *host, *level;
    } buffers[] = {{"asa-v", "Warnings (4)"}, {"asa-d", "Disabled"}, {"j-v", "Notifications (5)"}};
    for (const auto &b : buffers) {
        SCOPED_TRACE(b.host);
        const json &buffer = row0(attrs(b.host), "Logging.Logging Options.Internal Buffer Logging");
        EXPECT_EQ(buffer.value("Logging", ""), b.level) << buffer;
        EXPECT_FALSE(buffer.contains("Buffer Size")) << buffer;
    }

    for (const char *host : {"asa-v", "j-v"}) {
        SCOPED_TRACE(host);
        const json &a = attrs(host);
        const json &radius = row0(a, "RADIUS Parameters");
        const json &servers = rows(radius, "Server Information");
        ASSERT_FALSE(servers.empty()) << radius;
        for (const char *cell : {"Deadtime", "Dead Criteria"}) EXPECT_FALSE(servers[0].contains(cell)) << servers[0];
        const json &tacacs = row0(a, "TACACS+ Parameters");
        ASSERT_FALSE(tacacs.empty());
        EXPECT_FALSE(tacacs.contains("Directed Request")) << tacacs;
    }
}

/* Management values of other forms: an ASA's domain name gives its fully qualified alias,
 * "broadcast" after an accounting notice is kept, an NX-OS user's password ends before its role
 * (which is reported without the password), a SHA-256 hash ("password 5") is reported, not shown
 * as a clear password, NX-OS method lists without "aaa new-model" are shown, and a JunOS
 * community's clients are the access list of the sources it admits, in both forms (the saved
 * community once admitted every client). */
TEST(MgmtFormsE2E, ManagementValuesOfOtherForms) {
    const json aliases = node("asa-d").value("aliases", json::array());
    EXPECT_NE(std::find(aliases.begin(), aliases.end(), json("asa-d.example.net")), aliases.end()) << aliases;

    const json &acct = table(row0(attrs("r-acct"), "AAA Parameters.Method List Configuration"), "Accounting Method Lists");
    ASSERT_EQ(acct.size(), 1u);
    EXPECT_EQ(acct[0].value("Accounting Notice", ""), "Start-Stop");
    EXPECT_EQ(acct[0].value("Broadcast", ""), "Enabled");
    EXPECT_EQ(names(rows(acct[0], "Methods")), "group RAD1,group RAD2");

    const json &users = table(attrs("r-acct"), "User Access Control.Username Database");
    const struct { const char *user, *password; } passwords[] = {{"alice", ""}, {"bob", "two words"}};
    for (const auto &p : passwords) {
        SCOPED_TRACE(p.user);
        const json *user = row_named(users, "Username", p.user);
        ASSERT_NE(user, nullptr) << users;
        EXPECT_EQ(user->value("Password", ""), p.password);
    }

    const json &nx = table(row0(attrs("nx-m"), "AAA Parameters.Method List Configuration"), "Authentication Method Lists");
    ASSERT_EQ(nx.size(), 1u) << attrs("nx-m");
    EXPECT_EQ(nx[0].value("Name", ""), "default");
    EXPECT_EQ(names(rows(nx[0], "Methods")), "group TACS");

    for (const char *host : {"j-snmp", "j-snmp-set"}) {
        SCOPED_TRACE(host);
        const json &snmp = row0(attrs(host), "SNMP Parameters");
        const json &community = row0(snmp, "Communities");
        EXPECT_EQ(community.value("Privilege", ""), "Read Only") << snmp;
        EXPECT_EQ(community.value("Access Control List", ""), "1") << snmp;
        const json &lists = rows(snmp, "Access List Information");
        ASSERT_EQ(lists.size(), 1u) << snmp;
        EXPECT_EQ(lists[0].value("Number", -1), 1);
        const json &admitted = rows(lists[0], "Configuration");
        ASSERT_EQ(admitted.size(), 1u) << lists[0];
        EXPECT_EQ(admitted[0].value("IP Address", ""), "10.27.0.0");
        EXPECT_EQ(admitted[0].value("Subnet Mask", ""), "255.255.255.0");
    }

    const std::string &err = forms_import().err;
    const char *reports[] = {
        "line 4: username alice role network-admin: not read: the model has no place for a user's role or group in a file read "
        "as IOS",
        "line 4: username alice password: not read: a password hashed with SHA-256 has no place in the model",
    };
    for (const char *r : reports) EXPECT_NE(err.find(r), std::string::npos) << r << "\n" << err;
    EXPECT_EQ(err.find("clients"), std::string::npos) << err;
    EXPECT_EQ(err.find("$5$abc"), std::string::npos) << "no password in the log";
}

/* ---- the shipped configurations of mgmt-servers/ --------------------------------------------- */

namespace {

/* The import of tests/e2e/mgmt-servers (our own files, also read by the accounting and
 * unfed-columns checks): IOS-XE server blocks, NX-OS and IOS-XR logging and lists, JunOS trap
 * groups in both forms. */
const ImportRun &servers_import() {
    static const ImportRun run = [] {
        const fs::path dir = test_support::source_dir() / "tests" / "e2e" / "mgmt-servers";
        return import_run(PELLARIN_E2E_BIN, "mgmt-servers",
                          "--cisco " + test_support::quoted((dir / "cisco").string()) + " --juniper " +
                              test_support::quoted((dir / "juniper").string()));
    }();
    return run;
}

const json &servers_attrs(const std::string &host) {
    static const json none = json::object();
    const json *n = node_named(servers_import().model, host);
    EXPECT_NE(n, nullptr) << host << "\n" << servers_import().err;
    return n != nullptr && n->contains("attributes") ? (*n)["attributes"] : none;
}

/* A cell as text ("" when the row has none): a number in decimal. */
std::string cell(const json &row, const std::string &column) {
    if (!row.is_object() || !row.contains(column)) return "";
    const json &v = row[column];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

} // namespace

TEST(MgmtServersE2E, ImportRunsCleanly) {
    const ImportRun &r = servers_import();
    EXPECT_TRUE(test_support::ran_cleanly(r.status, r.err));
    for (const char *secret : {"0822455D0A16", "0822455D0A17", "AuthPass", "PrivPass", "Xe-Ro"})
        EXPECT_EQ(r.err.find(secret), std::string::npos) << "no secret in the log: " << secret;
}

/* IOS-XE "tacacs server NAME" and "radius server NAME" blocks are the servers of the groups that
 * name them ("server name NAME"), kept by address with their ports, timeout, retries and key; a
 * name no block gives, a block without an IPv4 address and the settings without a cell are
 * reported with their lines. */
TEST(MgmtServersE2E, NamedServerBlocksFillTheServersAndTheirGroups) {
    const json &a = servers_attrs("mgmt-xe");
    const json &tacacs = row0(a, "TACACS+ Parameters");
    const json &tac_hosts = rows(tacacs, "Server Information");
    ASSERT_EQ(tac_hosts.size(), 1u) << tacacs;
    EXPECT_EQ(cell(tac_hosts[0], "Server Identifier"), "10.70.0.31");
    EXPECT_EQ(cell(tac_hosts[0], "Port"), "4949");
    EXPECT_EQ(cell(tac_hosts[0], "Timeout"), "7");
    EXPECT_EQ(cell(tac_hosts[0], "Key"), "0822455D0A16");
    EXPECT_EQ(names(rows(row0(tacacs, "Groups"), "Server Information"), "Server Identifier"), "10.70.0.31");

    const json &radius = row0(a, "RADIUS Parameters");
    const json &rad_hosts = rows(radius, "Server Information");
    ASSERT_EQ(rad_hosts.size(), 1u) << radius;
    const struct {
        const char *column, *value;
    } host_cells[] = {{"Server Identifier", "10.70.0.32"},
                      {"Authentication Port", "1812"},
                      {"Accounting Port", "1813"},
                      {"Timeout", "4"},
                      {"Retries", "2"},
                      {"Key", "0822455D0A17"}};
    for (const auto &c : host_cells) EXPECT_EQ(cell(rad_hosts[0], c.column), c.value) << c.column;
    const json &groups = rows(radius, "Groups");
    ASSERT_EQ(groups.size(), 2u) << radius;
    EXPECT_EQ(cell(groups[0], "Name"), "RADGRP");
    EXPECT_EQ(cell(groups[0], "VRF Name"), "MGMT");
    const json &member = row0(groups[0], "Server Information");
    EXPECT_EQ(cell(member, "Server Identifier"), "10.70.0.32") << "not 0.0.0.0";
    EXPECT_EQ(cell(member, "Host Name"), "RAD1");
    EXPECT_EQ(cell(member, "Authentication Port"), "1812");
    EXPECT_EQ(cell(groups[1], "Name"), "GHOSTS");
    EXPECT_TRUE(rows(groups[1], "Server Information").empty()) << groups[1];

    const std::string &err = servers_import().err;
    for (const char *said : {"line 12: server name NOBODY: not read: no server of that name with an IPv4 address",
                             "line 37: single-connection: not read: the model has no place for it",
                             "line 43: radius server V6ONLY: not read: the server has no IPv4 address",
                             "line 44: address: not read: the model has no place for it",
                             "line 45: key: not read: the block it stands in is not read"})
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
}

/* The syslog servers' level is the level a host is given (IOS-XR "severity", NX-OS "logging server
 * A LEVEL"; of several, the most verbose), else IOS' own; "logging host ipv4 A" names the host A.
 * NX-OS shows no console, terminal or buffer level nor buffer size it does not configure; its log
 * file's level is the buffer's. */
TEST(MgmtServersE2E, SyslogLevelsAndHostsOfEachSystem) {
    const struct {
        const char *node, *syslog, *console, *terminal, *buffer, *size, *servers;
    } cases[] = {
        {"mgmt-xe", "Informational (6)", "Debugging (7)", "Debugging (7)", "Debugging (7)", "4096", "10.70.0.10,10.70.0.11"},
        {"mgmt-xr", "Warnings (4)", "Disabled", "Debugging (7)", "Debugging (7)", "4096", "10.72.0.5,10.72.0.6"},
        {"mgmt-nx", "Notifications (5)", "Critical (2)", "", "Informational (6)", "", "10.71.0.5,10.71.0.6"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node);
        const json &options = row0(servers_attrs(c.node), "Logging.Logging Options");
        EXPECT_EQ(cell(row0(options, "Syslog Servers"), "Severity Level"), c.syslog);
        EXPECT_EQ(cell(options, "Console Logging"), c.console);
        EXPECT_EQ(cell(options, "Terminal Line Logging"), c.terminal);
        EXPECT_EQ(cell(row0(options, "Internal Buffer Logging"), "Logging"), c.buffer);
        EXPECT_EQ(cell(row0(options, "Internal Buffer Logging"), "Buffer Size"), c.size);
        EXPECT_EQ(names(rows(row0(options, "Syslog Servers"), "Server(s)"), "Server Name"), c.servers);
    }
}

/* NX-OS "aaa accounting default group G" is the default accounting list (of no type), "aaa
 * authentication login default group G local" the login list; "line vty" names no line number. */
TEST(MgmtServersE2E, NxosListsAndLines) {
    const json &a = servers_attrs("mgmt-nx");
    const json &acct = table(row0(a, "AAA Parameters.Method List Configuration"), "Accounting Method Lists");
    ASSERT_EQ(acct.size(), 1u) << a;
    EXPECT_EQ(cell(acct[0], "Name"), "default");
    EXPECT_EQ(cell(acct[0], "Type"), "");
    EXPECT_EQ(names(rows(acct[0], "Methods")), "group TACS");
    const json &login = table(row0(a, "AAA Parameters.Method List Configuration"), "Authentication Method Lists");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(cell(login[0], "Type"), "login");
    EXPECT_EQ(names(rows(login[0], "Methods")), "group TACS,local");
    const json &lines = rows(a, "Line Information");
    ASSERT_EQ(lines.size(), 1u) << a;
    EXPECT_EQ(cell(lines[0], "Line Type"), "VTY");
    EXPECT_EQ(cell(lines[0], "Line Number/Range"), "");
    const json &tac = row0(row0(a, "TACACS+ Parameters"), "Server Information");
    EXPECT_EQ(cell(tac, "Server Identifier"), "10.71.0.31");
    EXPECT_EQ(cell(tac, "Timeout"), "5");
    EXPECT_EQ(cell(tac, "Key"), "0822455D0A16") << "the quoted key, without the options after it";
}

/* A JunOS trap group's version, categories and port reach its targets (braces and set forms); a
 * target of a group without "version" sends v1 and v2 traps, no one version of the model; the
 * trap options' source address is the traps' source. */
TEST(MgmtServersE2E, JunosTrapGroupsReachTheirTargets) {
    const struct {
        const char *node, *host, *version, *port, *traps;
    } cases[] = {
        {"mgmt-mx", "10.73.0.9", "2c", "1162", "LinkUp,LinkDown,Chassis"},
        {"mgmt-mx", "10.73.0.10", "", "162", ""},
        {"mgmt-mx-set", "10.74.0.9", "1", "162", "Authentication,Coldstart,Warmstart"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.host);
        const json &snmp = row0(servers_attrs(c.node), "SNMP Parameters");
        const json *host = row_named(rows(snmp, "SNMP Host(s)"), "Host", c.host);
        ASSERT_NE(host, nullptr) << snmp;
        EXPECT_EQ(cell(*host, "SNMP Version"), c.version);
        EXPECT_EQ(cell(*host, "UDP Port"), c.port);
        if (*c.traps != '\0') EXPECT_EQ(names(rows(*host, "Traps"), "Trap"), c.traps);
        else EXPECT_EQ(cell(*host, "Traps"), "All Globally Enabled Traps");
    }
    EXPECT_EQ(cell(row0(servers_attrs("mgmt-mx"), "SNMP Parameters"), "Source Interface"), "10.73.255.1");
    const std::string &err = servers_import().err;
    for (const char *said :
         {"line 17: snmp trap-group ops categories rmon-alarm: trap category not read: the model has no notification type for it",
          "line 24: snmp trap-group legacy version: not read: the model keeps one SNMP version per host",
          "line 6: snmp trap-group lonely version: not read: the trap group has no targets"})
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
}

/* The SNMP queue length, packet size and trap timeout a file sets are written, and none where a
 * file sets none; notification options name child types ("snmp linkdown linkup"), a type the
 * model does not know is reported. The line settings the line table has no place for, SNMPv3
 * groups and users and the AAA prompts are reported with their lines. */
TEST(MgmtServersE2E, SnmpValuesAndSettingsWithoutACell) {
    const json &xe = row0(servers_attrs("mgmt-xe"), "SNMP Parameters");
    EXPECT_EQ(cell(xe, "Queue Length"), "20");
    EXPECT_EQ(cell(xe, "Packet Size"), "4096");
    EXPECT_EQ(cell(xe, "Timeout"), "60");
    EXPECT_EQ(names(rows(xe, "Enabled Traps"), "Trap"), "LinkDown,LinkUp");
    const json &mx = row0(servers_attrs("mgmt-mx"), "SNMP Parameters");
    for (const char *column : {"Queue Length", "Packet Size", "Timeout"}) EXPECT_TRUE(test_support::absent(mx, column));

    const std::string &err = servers_import().err;
    for (const char *said :
         {"line 15: aaa authentication attempts: not read", "line 16: aaa authentication password-prompt: not read",
          "line 23: snmp-server ifindex persist: not read", "line 24: snmp-server group V3GROUP: not read",
          "line 25: snmp-server user v3user: not read",
          "line 27: snmp-server enable traps ospf: trap type not read: the model has no place for it",
          "line 30: logging host 10.70.0.11 vrf: options not read", "line 51: exec-timeout: not read",
          "line 52: logging synchronous: not read", "line 53: privilege level: not read", "line 54: stopbits: not read",
          "line 56: session-timeout: not read", "line 57: transport preferred none: not read"})
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
}

/* ---- blocks entered twice and removed, as a configlet gives them ----------------------------- */

namespace {

/* IOS-XE: each management family given twice (a block entered again with a changed value) and
 * once with its "no" form. */
const char kXeTwice[] = "hostname xe-twice\n"
                        "service timestamps log datetime msec\n"
                        "service timestamps debug uptime\n"
                        "no service timestamps log\n"
                        "aaa new-model\n"
                        "username u1 privilege 5 secret 5 $1$abcd$abcdefghijklmnop\n"
                        "username u1 privilege 3\n"
                        "username u2 password 0 pw2\n"
                        "no username u2\n"
                        "enable secret 5 $1$old$abcdefghijklmnopq\n"
                        "enable secret 5 $1$new$abcdefghijklmnopq\n"
                        "enable password 7 0822455D0A16\n"
                        "no enable password\n"
                        "snmp-server community C1 RW 10\n"
                        "snmp-server community C1 RO\n"
                        "snmp-server community C2 RO\n"
                        "no snmp-server community C2\n"
                        "snmp-server host 10.1.0.60 version 2c C1\n"
                        "snmp-server host 10.1.0.60 version 2c C1 udp-port 1162\n"
                        "logging host 10.1.0.70\n"
                        "logging host 10.1.0.70\n"
                        "logging host 10.1.0.71\n"
                        "no logging host 10.1.0.71\n"
                        "tacacs server T2\n"
                        " address ipv4 10.1.0.31\n"
                        " key 0 first\n"
                        "tacacs server T2\n"
                        " key 0 rotated\n"
                        "tacacs-server host 10.1.0.32 key 0 k1\n"
                        "tacacs-server host 10.1.0.32 key 0 k2\n"
                        "radius-server host 10.1.0.41 auth-port 1812 acct-port 1813 key 0 r1\n"
                        "radius-server host 10.1.0.41 auth-port 1812 acct-port 1813 key 0 r2\n"
                        "aaa group server tacacs+ TG\n"
                        " server name T2\n"
                        "aaa group server tacacs+ TG\n"
                        " server 10.1.0.32\n"
                        " server name T2\n"
                        "aaa group server tacacs+ OLD\n"
                        " server 10.1.0.32\n"
                        "no aaa group server tacacs+ OLD\n"
                        "aaa authentication login L1 group TG local\n"
                        "aaa authentication login L1 local\n"
                        "aaa authentication login L2 local\n"
                        "no aaa authentication login L2\n"
                        "line vty 0 4\n"
                        " access-class 10 in\n"
                        " transport input telnet\n"
                        " login authentication L1\n"
                        "line vty 0 4\n"
                        " access-class 11 in\n"
                        " transport input ssh\n"
                        " login authentication default\n"
                        "ip domain-name example.net\n"
                        "no ip domain-name\n"
                        "no ntp server 10.1.0.80\n"
                        "no banner motd\n"
                        "access-list 10 permit 10.0.0.0 0.255.255.255\n"
                        "access-list 11 permit 10.2.0.0 0.0.255.255\n"
                        "interface GigabitEthernet0/0\n"
                        " ip address 10.1.0.1 255.255.255.0\n";

/* NX-OS: a user's roles (the last taken away), a role given again, a community's IPv4 list, a
 * server and a group entered again, a syslog server's level given again. */
const char kNxTwice[] = "version 9.3(9)\n"
                        "hostname nx-twice\n"
                        "username ops password 5 $1$salt$abcdefghijklmnopqrstuv role network-operator\n"
                        "username ops role network-admin\n"
                        "no username ops role network-admin\n"
                        "username boss password 0 pw role network-admin\n"
                        "username plain password 0 pw\n"
                        "username mine password 0 pw role my-role\n"
                        "snmp-server community public use-ipv4acl SNMP-NX\n"
                        "snmp-server community pub6 use-ipv6acl SNMP6\n"
                        "tacacs-server host 10.71.0.31 key 7 \"0822455D0A16\"\n"
                        "tacacs-server host 10.71.0.31 key 7 \"0822455D0A17\" port 4949\n"
                        "aaa group server tacacs+ TACS\n"
                        "  server 10.71.0.31\n"
                        "aaa group server tacacs+ TACS\n"
                        "  server 10.71.0.32\n"
                        "  no server 10.71.0.31\n"
                        "logging server 10.71.0.5 6\n"
                        "logging server 10.71.0.5 4\n"
                        "ip access-list SNMP-NX\n"
                        "  10 permit ip 10.0.0.0/8 any\n"
                        "interface Ethernet1/1\n"
                        "  ip address 10.71.1.1/24\n";

/* IOS-XR: users' levels from their groups (a user block entered again adds a group), a server
 * block entered again adds to it, a line template entered again. */
const char kXrTwice[] = "!! IOS XR Configuration 7.9.2\n"
                        "hostname xr-twice\n"
                        "usergroup noc\n"
                        " inherit usergroup operator\n"
                        "!\n"
                        "username root1\n"
                        " group root-lr\n"
                        "!\n"
                        "username op1\n"
                        " group operator\n"
                        "!\n"
                        "username op1\n"
                        " group netadmin\n"
                        "!\n"
                        "username noc1\n"
                        " group noc\n"
                        "!\n"
                        "username none1\n"
                        " secret 5 $1$abcd$0123456789abcdefghij\n"
                        "!\n"
                        "username cs1\n"
                        " group cisco-support\n"
                        "!\n"
                        "username ro1\n"
                        " group netadmin\n"
                        "!\n"
                        "username ro1\n"
                        " no group netadmin\n"
                        " group operator\n"
                        "!\n"
                        "usergroup noc\n"
                        " description NOC staff\n"
                        "!\n"
                        "tacacs-server host 10.9.0.5 port 49\n"
                        " key 7 0822455D0A16\n"
                        "!\n"
                        "tacacs-server host 10.9.0.5 port 49\n"
                        " timeout 7\n"
                        "!\n"
                        "ipv4 access-list VTY-IN\n"
                        " 10 permit ipv4 10.0.0.0/8 any\n"
                        "!\n"
                        "line default\n"
                        " access-class ingress VTY-IN\n"
                        " transport input telnet\n"
                        "!\n"
                        "line default\n"
                        " transport input ssh\n"
                        "!\n"
                        "interface MgmtEth0/RP0/CPU0/0\n"
                        " ipv4 address 10.9.0.1 255.255.255.0\n"
                        "!\n"
                        "end\n";

/* ASA: the enable password, a user, a server group and its host, a permitted network, an SNMP
 * host and a syslog host given twice. */
const char kAsaTwice[] = "ASA Version 9.16(3)\n"
                         "hostname asa-twice\n"
                         "interface GigabitEthernet0/0\n"
                         " nameif inside\n"
                         " security-level 100\n"
                         " ip address 10.18.1.1 255.255.255.0\n"
                         "!\n"
                         "enable password 8Ry2YjIyt7RRXU24 encrypted\n"
                         "enable password 9Ry2YjIyt7RRXU24 encrypted\n"
                         "username u2 password plain privilege 3\n"
                         "username u2 password plain2 privilege 4\n"
                         "aaa-server TACS protocol tacacs+\n"
                         "aaa-server TACS (inside) host 10.18.1.30\n"
                         " key k1\n"
                         "aaa-server TACS protocol tacacs+\n"
                         " reactivation-mode depletion deadtime 5\n"
                         "aaa-server TACS (inside) host 10.18.1.30\n"
                         " key k2\n"
                         "ssh 10.0.0.0 255.0.0.0 inside\n"
                         "ssh 10.0.0.0 255.0.0.0 inside\n"
                         "ssh 10.9.0.0 255.255.0.0 inside\n"
                         "snmp-server host inside 10.18.1.40 community C1 version 2c\n"
                         "snmp-server host inside 10.18.1.40 community C1 version 2c udp-port 1162\n"
                         "logging host inside 10.18.1.20\n"
                         "logging host inside 10.18.1.20\n";

/* JunOS set form: values set again and objects deleted, as a configlet gives them. */
const char kJunosTwice[] = "set system host-name j-twice\n"
                           "set system login user alice class super-user\n"
                           "set system login user bob class read-only\n"
                           "set system login user bob class operator\n"
                           "set system syslog host 10.30.0.10 any notice\n"
                           "set system syslog host 10.30.0.11 any warning\n"
                           "set system syslog host 10.30.0.10 any info\n"
                           "set snmp community PUB authorization read-only\n"
                           "set snmp community OLD authorization read-write\n"
                           "set snmp trap-group G1 targets 10.30.0.20\n"
                           "set snmp trap-group G1 targets 10.30.0.20\n"
                           "set system authentication-order radius\n"
                           "set system authentication-order password\n"
                           "set system authentication-order radius\n"
                           "set system radius-server 10.30.0.40 secret \"$9$abc\"\n"
                           "set system radius-server 10.30.0.41 secret \"$9$def\"\n"
                           "set system radius-server 10.30.0.40 port 1812\n"
                           "delete system login user alice\n"
                           "delete snmp community OLD\n"
                           "delete system syslog host 10.30.0.11\n"
                           "delete system radius-server 10.30.0.41\n"
                           "delete system login user nobody\n"
                           "set interfaces ge-0/0/0 unit 0 family inet address 10.30.0.1/24\n";

/* Access lists a community and a line name that the file does not define. */
const char kXeUndefined[] = "hostname xe-undef\n"
                            "snmp-server community RO2 RO NOPE-ACL\n"
                            "snmp-server community RO3 RO 12\n"
                            "line vty 0 4\n"
                            " access-class NOPE-VTY in\n"
                            " access-class 12 out\n"
                            "access-list 12 permit 10.0.0.0 0.255.255.255\n"
                            "interface GigabitEthernet0/0\n"
                            " ip address 10.1.9.1 255.255.255.0\n";

const ImportRun &twice_import() {
    static const ImportRun run = [] {
        test_support::ImportSteps steps;
        steps.before = [](const fs::path &work) {
            fs::create_directories(work / "cisco");
            fs::create_directories(work / "juniper");
            std::ofstream(work / "cisco" / "xe-twice.cfg") << kXeTwice;
            std::ofstream(work / "cisco" / "nx-twice.cfg") << kNxTwice;
            std::ofstream(work / "cisco" / "xr-twice.cfg") << kXrTwice;
            std::ofstream(work / "cisco" / "asa-twice.cfg") << kAsaTwice;
            std::ofstream(work / "cisco" / "xe-undef.cfg") << kXeUndefined;
            std::ofstream(work / "juniper" / "j-twice.set") << kJunosTwice;
        };
        return import_run(PELLARIN_E2E_BIN, "mgmt-twice", "--cisco cisco --juniper juniper --list-unaccounted", steps);
    }();
    return run;
}

/* The rows of a table as "cell|cell;cell|cell", the cells of `columns` in order ("" for a cell a
 * row has not). */
std::string digest(const json &rows, const std::vector<const char *> &columns) {
    std::string out;
    for (const json &r : rows) {
        if (!out.empty()) out += ';';
        bool first = true;
        for (const char *c : columns) {
            if (!first) out += '|';
            first = false;
            out += cell(r, c);
        }
    }
    return out;
}

} // namespace

TEST(MgmtTwiceE2E, ImportRunsCleanly) {
    const ImportRun &r = twice_import();
    EXPECT_TRUE(test_support::ran_cleanly(r.status, r.err));
    EXPECT_EQ(r.err.find("unaccounted line"), std::string::npos) << r.err;
    for (const char *secret : {"rotated", "0822455D0A17", "plain2", "pw2"})
        EXPECT_EQ(r.err.find(secret), std::string::npos) << "no secret in the log: " << secret;
}

/* What each family holds after its block was given twice or removed, as the device holds it: one
 * entry, with the later values. */
TEST(MgmtTwiceE2E, BlocksGivenAgainOrRemovedLeaveWhatTheDeviceKeeps) {
    const struct Case {
        const char *node, *table;
        std::vector<const char *> columns;
        const char *want;
    } cases[] = {
        /* IOS-XE */
        {"xe-twice", "Logging.Timestamp Options", {"Status"}, "Enabled"},
        {"xe-twice", "Logging.Timestamp Options.Log Message Timestamp Options", {"Timestamp Mode"}, ""},
        {"xe-twice", "Logging.Timestamp Options.Debug Message Timestamp Options", {"Timestamp Mode"}, "Uptime"},
        {"xe-twice", "User Access Control.Username Database", {"Username", "Privilege Level"}, "u1|3"},
        {"xe-twice", "User Access Control.Cisco Privilege Level Secret", {"Encrypted-Password"}, "$1$new$abcdefghijklmnopq"},
        {"xe-twice", "User Access Control.Cisco Privilege Level Password", {"Encrypted-Password"}, ""},
        {"xe-twice", "SNMP Parameters.Communities", {"Community String", "Privilege", "Access Control List"}, "C1|Read Only|"},
        {"xe-twice", "SNMP Parameters.SNMP Host(s)", {"Host", "UDP Port"}, "10.1.0.60|1162"},
        {"xe-twice", "Logging.Logging Options.Syslog Servers.Server(s)", {"Server Name"}, "10.1.0.70"},
        {"xe-twice", "TACACS+ Parameters.Server Information", {"Server Identifier", "Key"}, "10.1.0.31|rotated;10.1.0.32|k2"},
        {"xe-twice", "TACACS+ Parameters.Groups", {"Name"}, "TG"},
        {"xe-twice", "TACACS+ Parameters.Groups.Server Information", {"Server Identifier"}, "10.1.0.31;10.1.0.32"},
        {"xe-twice", "RADIUS Parameters.Server Information", {"Server Identifier", "Key"}, "10.1.0.41|r2"},
        {"xe-twice", "AAA Parameters.Method List Configuration.Authentication Method Lists", {"Name"}, "L1"},
        {"xe-twice", "AAA Parameters.Method List Configuration.Authentication Method Lists.Methods", {"Name"}, "local"},
        {"xe-twice", "Line Information.Access-Class", {"Name", "Direction"}, "11|"},
        {"xe-twice", "Line Information.Transport Services.Incoming", {"Protocols"}, "ssh"},
        {"xe-twice", "AAA Parameters.Line Information.Method Lists", {"Name", "Type"}, "default|login"},
        /* NX-OS: ops keeps the operator's role and its MD5 secret; a user without a role is an
         * operator; a role of the file's own gives no level */
        {"nx-twice", "User Access Control.Username Database", {"Username", "Privilege Level"}, "ops|1;boss|;plain|1;mine|0"},
        {"nx-twice", "User Access Control.Username Database.Encryption", {"Format"}, "MD 5 Encrypted"},
        {"nx-twice", "SNMP Parameters.Communities", {"Community String", "Access Control List"}, "public|SNMP-NX;pub6|"},
        {"nx-twice",
         "TACACS+ Parameters.Server Information",
         {"Server Identifier", "Port", "Key"},
         "10.71.0.31|4949|0822455D0A17"},
        {"nx-twice", "TACACS+ Parameters.Groups.Server Information", {"Server Identifier"}, "10.71.0.32"},
        {"nx-twice", "Logging.Logging Options.Syslog Servers", {"Severity Level"}, "Warnings (4)"},
        /* IOS-XR: the highest level of a user's groups; none for a user without a group or with
         * a group whose level is unknown */
        {"xr-twice",
         "User Access Control.Username Database",
         {"Username", "Privilege Level"},
         "root1|;op1|;noc1|1;none1|0;cs1|0;ro1|1"},
        {"xr-twice", "AAA Parameters.Groups.User Group", {"User Group Name", "Description"}, "noc|NOC staff"},
        {"xr-twice", "TACACS+ Parameters.Server Information", {"Server Identifier", "Timeout", "Key"}, "10.9.0.5|7|0822455D0A16"},
        {"xr-twice", "Line Information", {"Line Number/Range"}, "0-4"},
        {"xr-twice", "Line Information.Access-Class", {"Name"}, "VTY-IN"},
        {"xr-twice", "Line Information.Transport Services.Incoming", {"Protocols"}, "ssh"},
        /* ASA */
        {"asa-twice", "User Access Control.Cisco Privilege Level Password", {"Encrypted-Password"}, "9Ry2YjIyt7RRXU24"},
        {"asa-twice", "User Access Control.Username Database", {"Username", "Password", "Privilege Level"}, "u2|plain2|4"},
        {"asa-twice", "TACACS+ Parameters.Server Information", {"Server Identifier", "Key"}, "10.18.1.30|k2"},
        {"asa-twice", "TACACS+ Parameters.Groups", {"Name", "Deadtime Interval"}, "TACS|5"},
        {"asa-twice", "TACACS+ Parameters.Groups.Server Information", {"Server Identifier"}, "10.18.1.30"},
        {"asa-twice", "Line Information.Access-Class", {"Name"}, "10.0.0.0 255.0.0.0 inside;10.9.0.0 255.255.0.0 inside"},
        {"asa-twice", "SNMP Parameters.SNMP Host(s)", {"Host", "UDP Port"}, "10.18.1.40|1162"},
        {"asa-twice", "Logging.Logging Options.Syslog Servers.Server(s)", {"Server Name"}, "10.18.1.20"},
        /* JunOS */
        {"j-twice", "User Access Control.Username Database", {"Username", "Privilege Level"}, "bob|5"},
        {"j-twice", "Logging.Logging Options.Syslog Servers.Server(s)", {"Server Name"}, "10.30.0.10"},
        {"j-twice", "Logging.Logging Options.Syslog Servers", {"Severity Level"}, "Informational (6)"},
        {"j-twice", "SNMP Parameters.Communities", {"Community String"}, "PUB"},
        {"j-twice", "SNMP Parameters.SNMP Host(s)", {"Host"}, "10.30.0.20"},
        {"j-twice", "AAA Parameters.Method List Configuration.Authentication Method Lists.Methods", {"Name"}, "radius;password"},
        {"j-twice", "RADIUS Parameters.Server Information", {"Server Identifier", "Authentication Port"}, "10.30.0.40|1812"},
        /* names the file does not define */
        {"xe-undef", "SNMP Parameters.Communities", {"Community String", "Access Control List"}, "RO2|;RO3|12"},
        {"xe-undef", "Line Information.Access-Class", {"Name", "Direction"}, "12|OUT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.node) + ": " + c.table);
        const json *n = node_named(twice_import().model, c.node);
        ASSERT_NE(n, nullptr) << twice_import().err;
        EXPECT_EQ(digest(table(n->value("attributes", json::object()), c.table), c.columns), c.want);
    }
    /* the domain name removed: no alias of it */
    const json *xe = node_named(twice_import().model, "xe-twice");
    ASSERT_NE(xe, nullptr);
    EXPECT_EQ(xe->value("aliases", json::array()).dump().find("example.net"), std::string::npos);
}

/* A "no" form or deletion that finds nothing, a role or group whose level is unknown and a name
 * the file does not define are each named with their line and what the model holds instead. */
TEST(MgmtTwiceE2E, WhatIsNotAppliedIsReported) {
    const std::string &err = twice_import().err;
    for (const char *said : {
             "line 8: username mine role my-role: not read: the level this group or role gives is unknown; the user is given the "
             "lowest level",
             "line 22: group cisco-support: not read: the level this group or role gives is unknown",
             "line 22: delete system login user: removes nothing: the configuration holds no statement by that path above it",
             "line 2: snmp-server community: not read: access list NOPE-ACL is not defined in the file; the community is kept "
             "without it, admitting every source",
             "line 5: access-class NOPE-VTY: not read: the access list is not defined in the file; the line is kept without an "
             "access class in that direction",
             "line 10: snmp-server community: IPv6 access list not read: the model has no place for it",
             "line 55: no ntp server: not read: the model has no place for it",
         })
        EXPECT_NE(err.find(said), std::string::npos) << said << "\n" << err;
}
