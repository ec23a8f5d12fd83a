/* The management readers: which statements open blocks, what the SNMP statements read into and
 * the problems they report. */
#include <gtest/gtest.h>

#include "common/ir/config_ir.h"
#include "common/ir/mgmt_ir.h"
#include "common/text/config_text.h"
#include "support/line_states.h"

namespace {

using rtrcfg::KeptLine;
using rtrcfg::MgmtSnmp;
using rtrcfg::MgmtSnmpKind;

// The reader returns one statement per input line, in input order, so the index of a statement
// below is the index of its line in the list. A line inserted in the middle shifts every index
// after it.
TEST(MgmtRead, IosSnmpStatementsAndBlockRoles) {
    // In a KeptLine the third value is the line number that comes back in an issue, and the fourth
    // is the nesting depth: a line of depth 1 belongs to the nearest line of depth 0 above it.
    const std::vector<KeptLine> lines = {
        {"line vty 0 4", "", 1, 0},
        {"snmp-server location nested", "", 2, 1}, /* under the line block: not a header */
        {"snmp-server host 10.0.0.1 version 2c", "", 3, 0},
        {"snmp-server host 10.0.0.2 public udp-port x", "", 4, 0},
        {"snmp-server community pub view V ro 10", "", 5, 0},
        {"no snmp-server enable traps bgp ospf", "", 6, 0},
        {"snmp-server view V 1.3 bogus", "", 7, 0},
        {"snmp-server tftp-server-list 5", "", 8, 0},
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    // This must stop the test when it fails, since the checks below index the statements without a
    // bound. The nested line and the statements that could not be read count too, which makes
    // eight.
    ASSERT_EQ(ir.statements.size(), 8u);
    EXPECT_FALSE(ir.statements[1].header);
    // get returns a null pointer when the statement holds another form or none. The words are
    // those of an SNMP statement, but under "line vty" they are not read as one.
    EXPECT_FALSE(ir.statements[1].get<MgmtSnmp>());

    // A fault does not discard the form. This host has a version but no community, so the record
    // still asks for the host to be made, and the one issue says what is wrong with it.
    const auto &missing = ir.statements[2];
    ASSERT_TRUE(missing.get<MgmtSnmp>() && missing.issues.size() == 1);
    EXPECT_TRUE(missing.get<MgmtSnmp>()->make_host); /* the host stays, without a community */
    // The version is stored as a code and not as the digit in the text: "2c" gives 1.
    EXPECT_EQ(missing.get<MgmtSnmp>()->version, 1);
    EXPECT_FALSE(missing.get<MgmtSnmp>()->community);
    EXPECT_EQ(missing.issues[0].key, "snmp-server host");
    EXPECT_EQ(missing.issues[0].line, 3);

    const auto &port = ir.statements[3];
    // Both parts are needed before going on: the first guards the pointer, the second the access
    // to the first issue.
    ASSERT_TRUE(port.get<MgmtSnmp>() && port.issues.size() == 1);
    // The community stands before the bad port and is kept, so a bad option costs the statement
    // only that option.
    EXPECT_EQ(port.get<MgmtSnmp>()->community, "public");
    EXPECT_EQ(port.issues[0].reason, "bad udp port");

    const auto &community = *ir.statements[4].get<MgmtSnmp>();
    EXPECT_EQ(community.kind, MgmtSnmpKind::community);
    EXPECT_EQ(community.view_name, "V");
    // "ro" in lower case gives privilege 0, and the words "view V" before it do not disturb the
    // access or the list after it.
    EXPECT_EQ(community.privilege, 0);
    // The access list is kept as text, because a community can also name its list by a word, as
    // later tests do.
    EXPECT_EQ(community.acl, "10");

    // The "no" form keeps the trap names as a list, one element for each word after "traps", so
    // the removal can be limited to those traps.
    EXPECT_EQ(ir.statements[5].get<MgmtSnmp>()->traps, (std::vector<std::string>{"bgp", "ospf"}));
    /* a statement read in nothing: its form stays begun (the builder writes nothing of it) */
    EXPECT_EQ(ir.statements[6].get<MgmtSnmp>()->kind, MgmtSnmpKind::begun);
    // at() throws on an empty list, which fails the test instead of reading past the end; no size
    // check stands before it here.
    EXPECT_EQ(ir.statements[6].issues.at(0).reason, "bad view mode");
    EXPECT_EQ(ir.statements[7].get<MgmtSnmp>()->kind, MgmtSnmpKind::begun);
    ASSERT_EQ(ir.statements[7].issues.size(), 1u);
    // The key is the statement's leading keywords without its value, so the 5 does not appear in
    // the report.
    EXPECT_EQ(ir.statements[7].issues[0].key, "snmp-server tftp-server-list");
    EXPECT_EQ(ir.statements[7].issues[0].reason, rtrcfg::text::kNotModelled);
}

TEST(MgmtRead, FirewallHostHasItsOwnForm) {
    const std::vector<KeptLine> lines = {{"snmp-server host inside 10.0.0.1 community c poll", "", 1, 0}};
    // The second argument selects the firewall's reading. The same line is read again with false
    // at the end of the test, and only that flag makes the results differ.
    const rtrcfg::MgmtIr fw = rtrcfg::mgmt_read_ios(lines, true);
    const MgmtSnmp *host = fw.statements[0].get<MgmtSnmp>();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->kind, MgmtSnmpKind::firewall_host);
    // The firewall form has an interface name, "inside", before the address. The host's name has
    // to be the address, so a reader that took the first word after "host" would fail here.
    EXPECT_EQ(host->name, "10.0.0.1");
    EXPECT_EQ(host->community, "c");
    EXPECT_FALSE(host->all_traps); /* a polling host receives no traps */
    // Without the flag the statement gets the router's kind; nothing else of that reading is
    // checked, since the line is not written in the router's word order.
    EXPECT_EQ(rtrcfg::mgmt_read_ios(lines, false).statements[0].get<MgmtSnmp>()->kind, MgmtSnmpKind::host);
}

TEST(MgmtRead, JunosSnmp) {
    const std::vector<KeptLine> lines = {
        {"snmp trap-group G targets 10.1.1.1", "", 1, 0},
        {"snmp view V oid 1.3.6 exclude", "", 2, 0},
        {"system services ssh", "", 3, 0},
    };
    // The JunOS reader takes statements as full paths without the leading "set", so each line
    // carries all its parent words and has depth 0.
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_junos(lines);
    ASSERT_EQ(ir.statements.size(), 3u);
    const auto &host = *ir.statements[0].get<MgmtSnmp>();
    EXPECT_EQ(host.name, "10.1.1.1");
    // A trap group has no separate community in this line, so the name of the group, G, is stored
    // as the community of its target.
    EXPECT_EQ(host.community, "G");
    // No categories are given for the group, and the target is then marked as receiving all traps.
    EXPECT_TRUE(host.all_traps);
    const auto &view = *ir.statements[1].get<MgmtSnmp>();
    EXPECT_EQ(view.kind, MgmtSnmpKind::view);
    EXPECT_EQ(view.oid, "1.3.6");
    // The word "exclude" is what turns the view entry into one that is not included; the OID
    // before it is kept as written.
    EXPECT_FALSE(view.included);
    // A statement that is not SNMP still takes its place in the result, which keeps the indexes in
    // step with the lines, but it holds no SNMP form.
    EXPECT_FALSE(ir.statements[2].get<MgmtSnmp>());
}

} // namespace

namespace {

using rtrcfg::MgmtAaa;
using rtrcfg::MgmtAaaKind;
using rtrcfg::MgmtLine;
using rtrcfg::MgmtLineKind;
using rtrcfg::MgmtLogging;
using rtrcfg::MgmtProto;
using rtrcfg::MgmtServer;
using rtrcfg::MgmtServerKind;
using rtrcfg::MgmtUser;

/* The reasons reported for a statement, in order. */
std::vector<std::string> reasons(const rtrcfg::MgmtStatement &st) {
    // Collecting the reasons into a list lets one comparison check their number, order and text at
    // once, and an empty list stands for a statement without issues. Keys and line numbers are not
    // part of it, so tests that care about those look at the issues themselves.
    std::vector<std::string> out;
    for (const rtrcfg::MgmtIssue &issue : st.issues) out.push_back(issue.reason);
    return out;
}

// What a nested line means depends on the block above it: "password" is a setting of a line under
// "line vty", but not under a server group. The reader therefore has to carry the last header
// along, and the order of the input lines is part of what is tested.
TEST(MgmtRead, IosBlockLinesAreReadByTheirBlock) {
    const std::vector<KeptLine> lines = {
        {"line vty 0 4", "", 1, 0},
        {"password 7 0822455D0A16", "", 2, 1},
        {"transport input ssh telnet", "", 3, 1},
        {"aaa group server radius RAD", "", 4, 0},
        {"server 10.0.0.5 auth-port 1645", "", 5, 1},
        {"password under-a-group", "", 6, 1}, /* not a line's statement here */
        {"aaa preauth", "", 7, 0},
        {"dnis required password", "", 8, 1},
        {"kerberos srvtab entry host/r1 1 2 3 4 x 6 KEYTAB", "", 9, 0},
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    ASSERT_EQ(ir.statements.size(), lines.size());

    const MgmtLine *vty = ir.statements[0].get<MgmtLine>();
    ASSERT_TRUE(vty);
    // The header itself becomes a record of kind begin that holds the range: for "line vty 0 4"
    // the type is 0 and the last line is 4.
    EXPECT_EQ(vty->kind, MgmtLineKind::begin);
    EXPECT_EQ(vty->line_type, 0);
    EXPECT_EQ(vty->last, 4);
    // The 7 before the password tells its encoding and is not part of the stored text.
    EXPECT_EQ(ir.statements[1].get<MgmtLine>()->text, "0822455D0A16");
    // A transport statement can name several protocols; each becomes one element, in the order
    // written.
    EXPECT_EQ(ir.statements[2].get<MgmtLine>()->words, (std::vector<std::string>{"ssh", "telnet"}));

    const MgmtServer *member = ir.statements[4].get<MgmtServer>();
    ASSERT_TRUE(member);
    EXPECT_EQ(member->kind, MgmtServerKind::group_member);
    // The member line does not say which protocol it uses. RADIUS comes from the "aaa group server
    // radius" header above it, so losing the block would also lose the protocol.
    EXPECT_EQ(member->proto, MgmtProto::radius);
    // A member can be given by address or by name, and this flag tells that an address was read.
    EXPECT_TRUE(member->has_address);
    EXPECT_EQ(member->auth_port, 1645);
    EXPECT_FALSE(ir.statements[5].get<MgmtLine>());

    const MgmtAaa *preauth = ir.statements[7].get<MgmtAaa>();
    // The statement keeps its form although it is faulty: "password" is the last word and has no
    // value after it, which gives the issue, while the kind and the condition are still read from
    // the words before it.
    ASSERT_TRUE(preauth);
    EXPECT_EQ(preauth->kind, MgmtAaaKind::preauth_method);
    EXPECT_EQ(preauth->condition, 2);
    EXPECT_EQ(reasons(ir.statements[7]), std::vector<std::string>{"missing password"});

    /* the keytab is a secret: the report names the keywords only */
    ASSERT_EQ(ir.statements[8].issues.size(), 1u);
    EXPECT_EQ(ir.statements[8].issues[0].key, "kerberos srvtab entry");
    EXPECT_EQ(ir.statements[8].issues[0].reason, "bad srvtab number");
}

/* IOS-XR blocks: the lines under a task group, a user group, a user and a server host belong to
 * them; a line elsewhere with the same words does not. */
TEST(MgmtRead, IosXrBlockLinesAreReadByTheirBlock) {
    const std::vector<KeptLine> lines = {
        {"taskgroup netops", "", 1, 0},
        {"task write ospf", "", 2, 1},
        {"task fly kites", "", 3, 1},
        {"inherit usergroup x", "", 4, 1}, /* a task group inherits task groups only */
        {"usergroup noc", "", 5, 0},
        {"taskgroup netops", "", 6, 1},
        {"username opuser", "", 7, 0},
        {"secret 5 $1$ab$cd", "", 8, 1},
        {"group root-lr", "", 9, 1},
        {"tacacs-server host 10.0.0.5 port 49", "", 10, 0},
        {"key 7 0822455D0A16", "", 11, 1},
        {"vty-pool ops 10 5", "", 12, 0},
        {"vty-pool ops 5 10", "", 13, 0},
        {"line template OPS", "", 14, 0},
        {"access-class egress OUT", "", 15, 1},
        {"accounting commands 15 CMDS", "", 16, 1},
        {"secret 5 $1$not$auser", "", 17, 1}, /* under a line: not a user's */
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    ASSERT_EQ(ir.statements.size(), lines.size());
    // A shorthand for the AAA form of a statement. It gives a null pointer when the statement
    // holds another form, so an ASSERT_TRUE comes before the first use of each index. It refers to
    // ir, which lives to the end of the test.
    const auto aaa = [&ir](std::size_t i) { return ir.statements[i].get<MgmtAaa>(); };
    ASSERT_TRUE(aaa(1));
    EXPECT_EQ(aaa(1)->kind, MgmtAaaKind::group_task);
    // The access word is stored as a code, 1 for "write", and the name holds the task it applies
    // to. "fly" in the next line is no access word, so that line is reported as a bad task.
    EXPECT_EQ(aaa(1)->method, 1);
    EXPECT_EQ(aaa(1)->name, "ospf");
    EXPECT_EQ(reasons(ir.statements[2]), std::vector<std::string>{"bad task"});
    // The x does not count as a group name here, because it follows "usergroup" and a task group
    // takes only another task group.
    EXPECT_EQ(reasons(ir.statements[3]), std::vector<std::string>{"missing group name"});
    ASSERT_TRUE(aaa(5));
    // The same words open a block at depth 0 and are a reference at depth 1: under "usergroup noc"
    // the line gives the user group a task group and does not start a new one.
    EXPECT_EQ(aaa(5)->kind, MgmtAaaKind::group_task_group);

    const MgmtUser *secret = ir.statements[7].get<MgmtUser>();
    ASSERT_TRUE(secret);
    // The user's name stands only on the header line, so the nested secret has to take it from
    // there. The record is complete in itself: it asks for the user to be made and carries the
    // name with the secret.
    EXPECT_TRUE(secret->make);
    EXPECT_EQ(secret->name, "opuser");
    EXPECT_EQ(secret->secret, "$1$ab$cd");
    // The 5 in front of the secret sets this field and is left out of the secret's text.
    EXPECT_EQ(secret->md5, 1);
    /* the user's group, which gives its level once the file is read */
    EXPECT_TRUE(ir.statements[8].issues.empty());
    ASSERT_TRUE(ir.statements[8].get<MgmtUser>());
    EXPECT_EQ(ir.statements[8].get<MgmtUser>()->groups, std::vector<std::string>{"root-lr"});

    const MgmtServer *key = ir.statements[10].get<MgmtServer>();
    ASSERT_TRUE(key);
    // A key under a server host is its own record, tied to the host by the block; its protocol
    // comes from the word "tacacs-server" in the header, and the 7 is not part of the key.
    EXPECT_EQ(key->kind, MgmtServerKind::host_key);
    EXPECT_EQ(key->proto, MgmtProto::tacacs);
    EXPECT_EQ(key->key, "0822455D0A16");

    // A range has to run upwards: 10 to 5 is refused, while the next line with 5 to 10 is taken.
    // The pair differs only in the order of the two numbers.
    EXPECT_EQ(reasons(ir.statements[11]), std::vector<std::string>{"bad line range"});
    const MgmtLine *pool = ir.statements[12].get<MgmtLine>();
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->kind, MgmtLineKind::vty_pool);
    // The statement names no line template, so the record is given the name "default" instead of
    // an empty list.
    EXPECT_EQ(pool->words, std::vector<std::string>{"default"});
    EXPECT_EQ(ir.statements[13].get<MgmtLine>()->kind, MgmtLineKind::template_begin);
    // Here the direction stands before the list's name. "egress" selects the outgoing kind, and
    // only OUT is left as the text.
    EXPECT_EQ(ir.statements[14].get<MgmtLine>()->kind, MgmtLineKind::access_class_out);
    EXPECT_EQ(ir.statements[14].get<MgmtLine>()->text, "OUT");
    const MgmtLine *acct = ir.statements[15].get<MgmtLine>();
    ASSERT_TRUE(acct);
    EXPECT_EQ(acct->kind, MgmtLineKind::login_method);
    // One kind serves the method lists of a line, and the number tells them apart; accounting
    // gives 2. The type and its level are kept together as the single element "commands 15", and
    // the list's name goes into the text.
    EXPECT_EQ(acct->number, 2);
    EXPECT_EQ(acct->words, std::vector<std::string>{"commands 15"});
    EXPECT_EQ(acct->text, "CMDS");
    EXPECT_FALSE(ir.statements[16].get<MgmtUser>());
}

TEST(MgmtRead, FirewallFormsGoBeforeTheRouterForms) {
    const std::vector<KeptLine> lines = {
        {"aaa authentication ssh console LOCAL", "", 1, 0},
        {"aaa-server RAD protocol radius", "", 2, 0},
        {"aaa-server RAD (inside) host 10.1.1.1 k3y timeout 5", "", 3, 0},
        {"key other", "", 4, 1},
        {"aaa-server TAC (inside) host 10.1.1.2", "", 5, 0},
    };
    // With the flag set, the firewall's forms have to be tried first. The first line would also
    // fit the router's method list, so trying the router's forms before them would give the wrong
    // kind without any issue.
    const rtrcfg::MgmtIr fw = rtrcfg::mgmt_read_ios(lines, true);
    const MgmtAaa *list = fw.statements[0].get<MgmtAaa>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->kind, MgmtAaaKind::firewall_method_list);
    EXPECT_EQ(list->name, "console");
    // The keyword LOCAL is stored in lower case, so later code has one spelling to compare with.
    EXPECT_EQ(list->methods, std::vector<std::string>{"local"});

    const MgmtServer *host = fw.statements[2].get<MgmtServer>();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->kind, MgmtServerKind::firewall_host);
    // The host is accepted because its group, RAD, was given a protocol in the line before. The
    // key and the timeout stand on the same line, and the key must end at the space so that
    // "timeout 5" is still read.
    EXPECT_EQ(host->group, "RAD");
    EXPECT_EQ(host->key, "k3y");
    EXPECT_EQ(host->timeout, 5);
    // A setting under the host is read as a host key in the same way as under a router's server
    // host, even though this host already has a key on its own line.
    EXPECT_EQ(fw.statements[3].get<MgmtServer>()->kind, MgmtServerKind::host_key);
    // TAC has no "protocol" line, so nothing tells which kind of server the host is, and the host
    // is reported.
    EXPECT_EQ(reasons(fw.statements[4]), std::vector<std::string>{"server group without protocol"});

    /* a router reads the same words as its own method list; "aaa-server" is no router statement */
    const rtrcfg::MgmtIr router = rtrcfg::mgmt_read_ios(lines, false);
    const MgmtAaa *own = router.statements[0].get<MgmtAaa>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->kind, MgmtAaaKind::method_list);
    // Read as a router's statement, the word after "authentication" is the type of the list and
    // the next word its name; the firewall reading above also gives the name "console", but under
    // another kind.
    EXPECT_EQ(own->type, "ssh");
    EXPECT_EQ(own->name, "console");
    EXPECT_FALSE(router.statements[2].get<MgmtServer>());
}

TEST(MgmtRead, JunosSystemStatements) {
    const std::vector<KeptLine> lines = {
        {"system login user bob uid 2001 class ops", "", 1, 0},
        {"system syslog host 10.0.0.9 any warning", "", 2, 0},
        {"system name-server ns1", "", 3, 0},
        {"system radius-server 10.0.0.7 secret s3", "", 4, 0},
        {"system syslog", "", 5, 0}, /* a block header of the braces form */
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_junos(lines);
    ASSERT_EQ(ir.statements.size(), lines.size());
    const MgmtUser *bob = ir.statements[0].get<MgmtUser>();
    // The user is still to be made although two parts of the statement are reported below; a
    // reported part does not remove the account.
    ASSERT_TRUE(bob && bob->make);
    EXPECT_EQ(bob->privilege, 0) << "a class the file does not define gives the lowest level";
    EXPECT_EQ(
        reasons(ir.statements[0]),
        (std::vector<std::string>{"uid not read", "login class the file does not define: the user is given the lowest level"}));

    const MgmtLogging *host = ir.statements[1].get<MgmtLogging>();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->text, "10.0.0.9");
    // The severity word is stored as its syslog number, so "warning" gives 4.
    EXPECT_EQ(host->level, 4);
    EXPECT_TRUE(host->most_verbose);

    // A name server has to be given by address, so the host name ns1 is refused.
    EXPECT_EQ(reasons(ir.statements[2]), std::vector<std::string>{"bad address"});
    const MgmtServer *radius = ir.statements[3].get<MgmtServer>();
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->kind, MgmtServerKind::junos_host);
    EXPECT_EQ(radius->key, "s3");
    // The form is a variant whose empty alternative is std::monostate. A bare header leaves it
    // empty but keeps its place in the list, so the size still equals the number of lines.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ir.statements[4].form));
}

TEST(MgmtRead, SnmpCommunityAccessListPermits) {
    const std::vector<KeptLine> lines = {
        {"snmp-server community pub RO 10", "", 1, 0},
        {"snmp-server community ext RO 150", "", 2, 0}, /* an extended list: left to the filters */
    };
    // Not const, because the access lists are added to this same object in a second step. That
    // step needs the communities already read, since they decide which lists matter.
    rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    const std::vector<rtrcfg::Setting> acls = {
        {"access-list", "10 permit 10.0.0.0 0.0.0.255", 3},
        {"access-list", "10 deny any", 4},
        {"access-list", "150 permit any", 5},
        {"access-list", "20 permit any", 6},
        {"access-list", "10 permit host 10.9.9.9", 7},
        {"access-list", "10 permit any", 8},
    };
    // Of the six entries only the permits of list 10 are kept: the deny, list 150 as an extended
    // list, and list 20, which no community names, are passed over.
    rtrcfg::mgmt_read_snmp_acls(ir, acls);
    ASSERT_EQ(ir.snmp_acl_permits.size(), 3u);
    const std::pair<std::string, std::string> expected[] = {
        {"10.0.0.0", "255.255.255.0"}, {"10.9.9.9", "255.255.255.255"}, {"0.0.0.0", "0.0.0.0"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ir.snmp_acl_permits[i].number, 10);
        EXPECT_EQ(ir.snmp_acl_permits[i].address, expected[i].first);
        EXPECT_EQ(ir.snmp_acl_permits[i].mask, expected[i].second);
    }
}

/* The lists that restrict communities as the SNMP server keeps them: a community named again
 * takes its last list, each list counts once, extended lists and communities without one are
 * left out; only the permits of those lists are kept. */
TEST(MgmtRead, SnmpCommunityAccessListNumbers) {
    const std::vector<KeptLine> lines = {
        {"snmp-server community c1 RO 30", "", 1, 0},  {"snmp-server community c2 RO 12", "", 2, 0},
        {"snmp-server community c1 RW 11", "", 3, 0},  {"snmp-server community c3 RO 12", "", 4, 0},
        {"snmp-server community c4 RO 150", "", 5, 0}, {"snmp-server community c5 RO", "", 6, 0},
    };
    rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    const std::vector<rtrcfg::Setting> acls = {
        {"access-list", "12 permit any", 7},
        {"access-list", "30 permit any", 8},
        {"access-list", "11 permit host 10.1.1.1", 9},
    };
    rtrcfg::mgmt_read_snmp_acls(ir, acls);
    // Traced: c1 starts with 30 and is then changed to 11, c2 and c3 share 12, c4 has an extended
    // list and c5 has none. That leaves 11 and 12, and 30 is gone because no community uses it any
    // more.
    EXPECT_EQ(ir.snmp_acl_numbers, (std::vector<int32_t>{11, 12}));
    ASSERT_EQ(ir.snmp_acl_permits.size(), 2u);
    // The permits follow the order of the access-list lines and not that of the numbers above: the
    // line for 12 comes before the line for 11. The permit of 30 is dropped with its list.
    EXPECT_EQ(ir.snmp_acl_permits[0].number, 12);
    EXPECT_EQ(ir.snmp_acl_permits[1].number, 11);
    EXPECT_EQ(ir.snmp_acl_permits[1].address, "10.1.1.1");
}

} // namespace

namespace {

/* What the parse of a configuration makes of each line (support/line_states.h). An IOS text is
 * parsed after a "hostname" line that tells its syntax, whose state is left out. */
std::string line_states(std::string_view text) {
    // The syntax is chosen by the first characters of the text alone. A new case in braces that
    // starts with a word other than "snmp", or a firewall text without its version line, would be
    // taken for IOS and get the extra line.
    const bool firewall = text.starts_with("ASA Version");
    const bool ios = !firewall && !text.starts_with("set ") && !text.starts_with("snmp {");
    // The added line puts one more state at the front, which has to be taken off again before the
    // result is returned; both depend on the same flag.
    const std::string whole = (ios ? std::string("hostname r1\n") : std::string()) + std::string(text);
    // The whole parse is run here and not just the management readers, so a line counts as read
    // only if a value of it reached the ledger. There is one character for each line, and for that
    // reason a fixed number can be cut from the front.
    std::string states = test_support::line_states(whole, rtrcfg::parse_any(whole).ledger);
    while (!states.empty() && states.back() == ' ') states.pop_back();
    /* the lines that tell the syntax (a firewall's version and host name) are not the reader's */
    return ios ? states.substr(1) : firewall ? states.substr(2) : states;
}

/* Every management statement ends read (a value of it stored) or reported, never passed over:
 * the forms the model has a place for with their neighbours (other systems' word orders, the "no"
 * form, an option the model has no place for), each line's state in order. A statement read in
 * part (a host with a VRF the model has no place for) is reported. */
TEST(MgmtRead, EachStatementIsReadOrReported) {
    // Each text is paired with one letter per line: r for read, p for reported and n for a line
    // that carries nothing, such as a brace or a block header in the braces form. A line added to
    // a text needs its letter at the same position. Adjacent string literals join into one, so the
    // comma after the last piece is what separates the text from its states.
    struct Case {
        const char *name;
        std::string_view text;
        std::string_view states;
    };
    // The state of a line can depend on its neighbours. "aaa authorization exec XE" is read
    // because the line under it gives a method, while the NONE list is reported together with its
    // only line, which gives none. A bad "line vty x" takes the password under it along, and a
    // RADIUS server without an IPv4 address makes its whole block reported, and later also the
    // group member that names it.
    const Case cases[] = {
        {"IOS line settings: the line table has a place for login, password, transport in and out, access classes",
         "line con 0\n"
         " exec-timeout 5 0\n"
         " logging synchronous\n"
         " privilege level 15\n"
         " stopbits 1\n"
         " login local\n"
         "line vty 0 4\n"
         " session-timeout 30\n"
         " transport preferred none\n"
         " transport input ssh\n"
         " absolute-timeout 9\n" /* below the model's 10 minutes */
         " access-class 10 in vrf-also\n"
         "line vty x\n" /* a bad header: its block is not read */
         " password 7 0822455D0A16\n",
         "rppppr"
         "rpprpp"
         "pp"},
        {"IOS and NX-OS AAA: lists in both word orders, settings without a cell, AAA off",
         "aaa new-model\n"
         "aaa authentication attempts login 5\n"
         "aaa authentication login default group tacacs+ local\n"
         "aaa authorization console\n"
         "aaa accounting default group TACS\n"
         "aaa accounting system guarantee-first\n"
         "aaa session-id common\n"
         "no aaa new-model\n"
         "aaa server radius dynamic-author\n"
         " client 10.0.0.1 server-key 7 0822455D0A16\n",
         "rprprpprpp"},
        {"IOS-XE method lists in block form, command levels, settings and rules that look like lists",
         "aaa accounting exec default\n"
         " action-type start-stop\n"
         " group tacacs+\n"
         "aaa accounting commands 0-1,15 default stop-only group tacacs+\n"
         "aaa accounting connection default wait-start group radius\n"
         "aaa accounting exec default none\n"
         "aaa authentication enable implicit-user\n"
         "aaa authentication include telnet outside 1.2.3.4 255.255.255.255\n"
         "aaa authorization exec XE\n" /* a method on the line under it */
         " group tacacs+\n"
         "aaa authorization exec NONE\n" /* none, and no notice of accounting: nothing of it is read */
         " action-type start-stop\n",
         "rrrrprpprrpp"},
        {"IOS SNMP: SNMPv3, the ifindex, an NX-OS host's VRF line and a community's IPv6 list have no place",
         "snmp-server community C RO 10\n"
         "snmp-server community C2 RO ipv6 V6ACL\n"
         "snmp-server ifindex persist\n"
         "snmp-server group G v3 priv\n"
         "snmp-server host 10.0.0.1 use-vrf management\n"
         "snmp-server enable traps\n"
         "snmp-server trap-timeout 60\n"
         "no snmp-server enable traps bgp\n"
         "no snmp-server\n",
         "rppppr"
         "rrp"},
        {"IOS servers: named blocks, a group's members by name, NX-OS and IOS host options",
         "tacacs server T1\n"
         " address ipv4 10.0.0.31\n"
         " key 7 0822455D0A16\n"
         " single-connection\n"
         "radius server R1\n" /* no IPv4 address: the block is reported whole */
         " address ipv6 2001:db8::1\n"
         " key 0 clear\n"
         "aaa group server radius G\n"
         " server name R1\n"
         " server name T1\n" /* a TACACS+ server's name in a RADIUS group */
         " deadtime 5\n"
         "aaa group server tacacs+ TG\n"
         " server name T1\n"
         "aaa group server ldap L\n"
         " server X\n"
         "radius-server host 10.0.0.5 auth-port 1645 acct-port 1646 test username u\n"
         "tacacs-server host 10.0.0.6 key 7 \"0822455D0A16\" port 49 timeout 5\n",
         "rrrp"
         "ppp"
         "rppr"
         "rr"
         "pp"
         "pr"},
        {"DNS: IOS, IOS-XR and NX-OS name servers and domain lists (the record has no VRF and no IPv6 server)",
         "ip name-server 10.0.0.53 10.0.0.54\n"
         "ip name-server vrf Mgmt 10.0.0.55\n"
         "ip name-server 10.0.0.56 use-vrf management\n"
         "ip name-server 2001:db8::53\n"
         "ip domain list corp.example\n"
         "ip domain-list lab.example\n"
         "domain name-server 10.0.0.57\n"
         "domain vrf Mgmt name-server 10.0.0.58\n"
         "domain lookup disable\n"
         "ip domain name example.net\n"
         "ip domain name vrf Mgmt mgmt.example.net\n", /* a VRF's own domain */
         "rppprrrpprp"},
        {"IOS, IOS-XR and NX-OS logging",
         "logging host ipv4 10.0.0.5\n"
         "logging 10.0.0.6 vrf default severity warning\n"
         "logging server 10.0.0.7 3\n"
         "logging logfile messages 6 size 4096\n"
         "logging console disable\n"
         "logging rate-limit 10\n"
         "logging buffered 16384 informational\n"
         "no logging monitor\n"
         "no logging host 10.0.0.5\n",
         "rprprprrr"},
        {"ASA: server groups and hosts with their settings, console lists, users, remote access, logging hosts",
         "ASA Version 9.8(2)\n"
         "hostname fw1\n"
         "aaa-server RAD protocol radius\n"
         " reactivation-mode depletion deadtime 5\n"
         " max-failed-attempts 4\n"
         "aaa-server RAD (inside) host 10.0.0.5\n"
         " key s3cret\n"
         " radius-common-pw s3cret2\n"
         "aaa authentication ssh console LOCAL\n"
         "aaa authorization exec authentication-server auto-enable\n"
         "aaa authentication listener http inside port www\n"
         "username admin password x encrypted privilege 15\n"
         "username admin attributes\n"
         " service-type admin\n"
         "ssh 10.0.0.0 255.0.0.0 inside\n"
         "ssh timeout 30\n"
         "logging host inside 10.0.0.9 17/1470\n",
         "rrprrprpp"
         "rpprpp"},
        {"JunOS set: system and snmp",
         "set system host-name j1\n"
         "set system syslog host 10.0.0.5 any warning\n"
         "set system syslog host 10.0.0.5 port 5514\n"
         "set system syslog archive size 1m\n"
         "set system syslog file messages any notice\n"
         "set system services ssh root-login deny\n"
         "set system services netconf ssh\n"
         "set system login user a class super-user\n"
         "set system login user a full-name \"A B\"\n"
         "set system login message hello\n"
         "set system radius-server 10.0.0.7 source-address 10.0.0.1\n"
         "set snmp location lab\n"
         "set snmp name j1\n"
         "set snmp trap-options source-address lo0\n"
         "set snmp trap-options agent-address outgoing-interface\n"
         "set snmp trap-group G version v2\n"
         "set snmp trap-group G categories link\n"
         "set snmp trap-group G categories rmon-alarm\n"
         "set snmp trap-group G targets 10.1.1.1\n"
         "set snmp trap-group H version v1\n", /* a group without targets */
         "rrppr"
         "ppr"
         "ppp"
         "rpr"
         "p"
         "rrpr"
         "p"},
        {"JunOS braces: block headers carry nothing, the statements inside them are read",
         "snmp {\n"
         "    trap-group G {\n"
         "        version v2;\n"
         "        categories {\n"
         "            link;\n"
         "        }\n"
         "        targets {\n"
         "            10.1.1.1;\n"
         "        }\n"
         "    }\n"
         "}\n",
         "nnrnrnnrnnn"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This does not stop the loop, so one run shows all the cases that differ, each with its
        // name from the trace. The position of the first differing letter is the position of the
        // line in the text.
        EXPECT_EQ(line_states(c.text), c.states);
    }
}

/* A reader that reports a statement attaches the problem to it, and the record builder posts
 * every one: the key names the statement's words up to the first not read, and stops at a
 * secret's keyword. */
TEST(MgmtRead, ReportsNameTheWordsNotRead) {
    // In each line something valid stands before or around the words that cannot be read, so the
    // test can check both the report and what was kept.
    const std::vector<KeptLine> lines = {
        {"radius-server host 10.0.0.5 key 7 0822455D0A16 authentication accounting", "", 1, 0},
        {"logging host 10.0.0.6 vrf Mgmt transport udp port 5514", "", 2, 0},
        {"username bob privilege 15 view NETOPS secret 5 $1$ab$cd", "", 3, 0},
        {"snmp-server community S3cret RO 10 extra", "", 4, 0},
    };
    rtrcfg::LineLedger ledger;
    // The scope makes this ledger the one that reports are written to, so it has to exist before
    // the reader is called. The ledger is declared first and therefore outlives it.
    const rtrcfg::ledger::Scope scope(ledger);
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    ASSERT_EQ(ir.statements.size(), lines.size());
    // The keys stand in the order of the lines. The first stops at "key", although the words not
    // read come later, because a secret follows; the second and third stop at "vrf" and "view",
    // the first words not read; the last stops before the community, which is itself a secret.
    const struct {
        const char *key;
    } want[] = {{"radius-server host 10.0.0.5 key"},
                {"logging host 10.0.0.6 vrf"},
                {"username bob privilege 15 view"},
                {"snmp-server community"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].text);
        // Several words not read, such as a VRF, a transport and a port together, still give one
        // issue for the statement and not one for each word.
        ASSERT_EQ(ir.statements[i].issues.size(), 1u);
        EXPECT_EQ(ir.statements[i].issues[0].key, want[i].key);
        EXPECT_EQ(ir.statements[i].issues[0].reason, "options not read: the model has no place for them");
        // The reader marks the line in the ledger at the same time as it attaches the issue, so
        // the state can be checked without running the record builder.
        EXPECT_EQ(ledger.state(lines[i].line), rtrcfg::LineState::reported);
    }
    /* what was read before the words not read stays read */
    const MgmtServer *host = ir.statements[0].get<MgmtServer>();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->key, "0822455D0A16");
    EXPECT_EQ(ir.statements[2].get<MgmtUser>()->secret, "$1$ab$cd");
    EXPECT_EQ(ir.statements[3].get<MgmtSnmp>()->acl, "10");

    /* a firewall server's setting no row takes is named by its first word: its value may be a
     * secret under a keyword the reports do not know */
    const std::vector<KeptLine> fw_lines = {{"aaa-server RAD protocol radius", "", 5, 0},
                                            {"aaa-server RAD (inside) host 10.0.0.5", "", 6, 0},
                                            {"radius-common-pw s3cret2", "", 7, 1}};
    // The first two lines are needed only as context: the group gets its protocol and the host
    // opens the block, so that the third line is read as a setting of that host.
    const rtrcfg::MgmtIr fw = rtrcfg::mgmt_read_ios(fw_lines, true);
    ASSERT_EQ(fw.statements.at(2).issues.size(), 1u);
    EXPECT_EQ(fw.statements[2].issues[0].key, "radius-common-pw");
}

/* A statement with several faults reports each, in the order met, and keeps what it read
 * around them. */
TEST(MgmtRead, SeveralFaultsOfOneStatementAreReportedInOrder) {
    const std::vector<KeptLine> lines = {
        {"ip name-server vrf Mgmt 10.0.0.1 2001:db8::1", "", 1, 0},
        {"snmp-server community pub SystemOwner ro 10 extra", "", 2, 0},
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    ASSERT_EQ(ir.statements.size(), lines.size());
    const std::string options = "options not read: the model has no place for them";
    // The issue about the servers comes first and the one about the options last, although "vrf
    // Mgmt" stands before the addresses in the text.
    EXPECT_EQ(reasons(ir.statements[0]),
              (std::vector<std::string>{"IPv6 or named servers not read: the model keeps IPv4 name servers only", options}));
    // Of the two servers only the IPv4 one is kept; the IPv6 address beside it is reported and
    // does not spoil the rest of the list.
    EXPECT_EQ(ir.statements[0].get<rtrcfg::MgmtDns>()->words, std::vector<std::string>{"10.0.0.1"});
    EXPECT_EQ(reasons(ir.statements[1]),
              (std::vector<std::string>{"SystemOwner not read: the model has no place for it", options}));
    // Both keys end before the community's name, so neither report shows it, whichever word the
    // report is about.
    for (const rtrcfg::MgmtIssue &issue : ir.statements[1].issues) EXPECT_EQ(issue.key, "snmp-server community");
    // The list is found behind "SystemOwner" and "ro", so a word that is reported must be stepped
    // over and must not end the reading.
    EXPECT_EQ(ir.statements[1].get<MgmtSnmp>()->acl, "10");

    /* a firewall method list reads its methods on past one it does not take */
    const std::vector<KeptLine> fw_lines = {{"aaa authentication ssh console LOCAL auto-enable RADGRP", "", 3, 0}};
    const rtrcfg::MgmtIr fw = rtrcfg::mgmt_read_ios(fw_lines, true);
    ASSERT_EQ(fw.statements.size(), 1u);
    EXPECT_EQ(reasons(fw.statements[0]), std::vector<std::string>{options});
    const auto *list = fw.statements[0].get<rtrcfg::MgmtAaa>();
    ASSERT_TRUE(list);
    // "auto-enable" is left out and reported once, and the word after it is still taken. The
    // keyword LOCAL turns to lower case, while another name is taken as a server group, with
    // "group" put in front and its own spelling kept.
    EXPECT_EQ(list->methods, (std::vector<std::string>{"local", "group RADGRP"}));
}

/* Forms the devices take that the model has no place for are reported as not read, each reason
 * naming the words it is about (an SNMP community's report names the statement up to the
 * community only), beside what the statement gives that is read. */
TEST(MgmtRead, ValidFormsWithoutAPlaceNameWhatIsNotRead) {
    // The keys and the reasons are parallel lists: the same index in both belongs to the same
    // issue, so they must have the same length in every case.
    struct Case {
        const char *name;
        std::vector<KeptLine> lines;
        std::size_t at; /* the statement checked */
        std::vector<std::string> keys, reasons;
    };
    const std::string no_place = ": the model has no place for it";
    // The cases at index 0, 3 and 4 are read again by number after the loop. A new case belongs at
    // the end, or those numbers must be changed with it.
    const Case cases[] = {
        {"IOS-XR community: owner and IPv6 list not read, its access and IPv4 list read",
         {{"snmp-server community xxxxxxxx RO SystemOwner IPv4 ipv4acl1 IPv6 ipv6acl1", "", 1, 0}},
         0,
         {"snmp-server community", "snmp-server community"},
         {"SystemOwner not read" + no_place, "IPv6 access list not read" + no_place}},
        {"IOS-XR community of the SDR owner",
         {{"snmp-server community C SDROwner", "", 1, 0}},
         0,
         {"snmp-server community"},
         {"SDROwner not read" + no_place}},
        {"NX-OS community's role",
         {{"snmp-server community C group network-operator", "", 1, 0}},
         0,
         {"snmp-server community"},
         {"group not read" + no_place}},
        {"IOS buffer logging through a discriminator: its size and level read",
         {{"logging buffered discriminator D1 8192 informational", "", 1, 0}},
         0,
         {"logging buffered discriminator"},
         {"discriminator not read" + no_place}},
        {"IOS-XR discriminator block",
         {{"logging console discriminator", "", 1, 0}, {"match1 a", "", 2, 1}},
         0,
         {"logging console discriminator"},
         {"discriminator not read" + no_place}},
        {"IOS-XR discriminator on one line",
         {{"logging monitor discriminator nomatch2 b", "", 1, 0}},
         0,
         {"logging monitor discriminator"},
         {"discriminator not read" + no_place}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(c.lines, false);
        ASSERT_EQ(ir.statements.size(), c.lines.size());
        const rtrcfg::MgmtStatement &st = ir.statements[c.at];
        // The call is to the helper function at the top of this group of tests; the member of the
        // same name holds what is expected.
        EXPECT_EQ(reasons(st), c.reasons);
        std::vector<std::string> keys;
        for (const rtrcfg::MgmtIssue &issue : st.issues) keys.push_back(issue.key);
        EXPECT_EQ(keys, c.keys);
    }
    /* what those statements give that the model holds */
    const rtrcfg::MgmtIr xr = rtrcfg::mgmt_read_ios(cases[0].lines, false);
    // The IPv6 list comes last in the statement, yet the record must hold the IPv4 one: the model
    // has one place for a list, and the reported one must not overwrite it.
    const MgmtSnmp *community = xr.statements[0].get<MgmtSnmp>();
    ASSERT_TRUE(community);
    EXPECT_EQ(community->acl, "ipv4acl1");
    EXPECT_EQ(community->privilege, 0);
    const rtrcfg::MgmtIr buffered = rtrcfg::mgmt_read_ios(cases[3].lines, false);
    const MgmtLogging *log = buffered.statements[0].get<MgmtLogging>();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->dest, rtrcfg::MgmtLogDest::buffer);
    // The discriminator's name is skipped together with its keyword, so D1 is not mistaken for the
    // size; 8192 is then read as the size and "informational" as level 6.
    EXPECT_EQ(log->buffer_size, 8192);
    EXPECT_EQ(log->level, 6);
    /* the IOS-XR discriminator sets nothing of its destination */
    const rtrcfg::MgmtIr console = rtrcfg::mgmt_read_ios(cases[4].lines, false);
    // A form here would change the console's logging although the statement only describes a
    // filter, so the pointer has to be null. The line under it is reported as well and not passed
    // over.
    EXPECT_EQ(console.statements[0].get<MgmtLogging>(), nullptr);
    EXPECT_FALSE(console.statements[1].issues.empty());
}

} // namespace

/* A "tacacs server NAME" block entered again changes the server the first block made: it keeps
 * that block's address (it names it in `replaces`), and a group's " no server name NAME" finds
 * it by that address; NX-OS roles are the user's groups, a community's "use-ipv4acl" its list. */
TEST(MgmtRead, BlocksEnteredAgainNameWhatTheEarlierOneMade) {
    // The order matters: the first block gives T2 its address, the second has only a key, and the
    // removal comes after both. The short type names used here come from the unnamed namespaces
    // above, which stay visible to the end of the file.
    const std::vector<KeptLine> lines = {
        {"tacacs server T2", "", 1, 0},
        {"address ipv4 10.0.0.31", "", 2, 1},
        {"tacacs server T2", "", 3, 0},
        {"key 0 rotated", "", 4, 1},
        {"aaa group server tacacs+ TG", "", 5, 0},
        {"no server name T2", "", 6, 1},
        {"username ops password 0 pw role network-operator role vdc-admin", "", 7, 0},
        {"snmp-server community public use-ipv4acl SNMP-NX", "", 8, 0},
    };
    const rtrcfg::MgmtIr ir = rtrcfg::mgmt_read_ios(lines, false);
    ASSERT_EQ(ir.statements.size(), lines.size());
    // The header's statement holds the record of the whole block, so the key from the line under
    // it is found here. The block gives no address itself; host and replaces both take the one
    // read in the first block.
    const rtrcfg::MgmtServer *again = ir.statements[2].get<rtrcfg::MgmtServer>();
    ASSERT_TRUE(again) << (ir.statements[2].issues.empty() ? "" : ir.statements[2].issues[0].reason);
    EXPECT_EQ(again->host, "10.0.0.31");
    EXPECT_EQ(again->replaces, "10.0.0.31");
    EXPECT_EQ(again->key, "rotated");
    const rtrcfg::MgmtServer *gone = ir.statements[5].get<rtrcfg::MgmtServer>();
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->kind, rtrcfg::MgmtServerKind::group_member_removal);
    // The name is the address and not T2: the reader looks the name up among the servers it has
    // read, so a removal must come after the block that defines the server.
    EXPECT_EQ(gone->name, "10.0.0.31");
    const rtrcfg::MgmtUser *ops = ir.statements[6].get<rtrcfg::MgmtUser>();
    ASSERT_TRUE(ops);
    EXPECT_EQ(ops->password, "pw");
    // "role" can be given more than once, and each one adds a group in the order written; the last
    // does not replace the first.
    EXPECT_EQ(ops->groups, (std::vector<std::string>{"network-operator", "vdc-admin"}));
    ASSERT_TRUE(ir.statements[7].get<MgmtSnmp>());
    EXPECT_EQ(ir.statements[7].get<MgmtSnmp>()->acl, "SNMP-NX");
    // The message after the check is evaluated only when the check fails, and then the list is not
    // empty, so its first issue can be read.
    for (const rtrcfg::MgmtStatement &st : ir.statements) EXPECT_TRUE(st.issues.empty()) << st.issues[0].reason;
}
