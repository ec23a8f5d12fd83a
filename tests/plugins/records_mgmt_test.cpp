/* Management and access-security records the stand-in plugins build: IOS timestamps, logging,
 * lines, DNS, AAA, RADIUS/TACACS+, SNMP, local users and enable secrets; JunOS syslog, DNS,
 * login users, servers, services and SNMP; secrets only in their cells, never in messages;
 * unreadable statements reported with file and line. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_xml_export.h"
#include "ets_msg.h"
#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_dns.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_kerberos.h"
#include "mgmt/rtr_line_table.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_tacacs.h"
#include "mgmt/rtr_uac.h"
#include "prg.h"
#include "support/pool_balance.h"
#include "support/shared_data.h"

namespace {

// The list hands back untyped elements, so the caller names the record type and nothing checks it.
// A wrong type still compiles and reads the memory through another layout, so the type given here
// must be the one the list's field is filled with. Most tests check the size of a list with
// ASSERT_EQ before they reach into it.
template <typename T>
T *at(PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

// A null element comes back as an empty string, because building a std::string from a null pointer
// is undefined behaviour. A test that finds nothing in the cell then fails with a readable
// difference. The result is a copy and does not depend on the list afterwards.
std::string text_at(PrgT_List *list, int32_t i) {
    // The elements are read as C strings, which fits lists of words and addresses such as
    // syslog_hosts or transport_in. Lists of records go through at with their own type instead.
    const char *t = at<const char>(list, i);
    return t ? t : "";
}

/* The device's XML export as text. */
std::string xml_export(RtrT_Device *dev) {
    // A throwaway document gives the exporter a root to write under. The whole tree is turned into
    // one string, so a test can search for a name without knowing which element carries it.
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr root = xmlNewNode(nullptr, BAD_CAST "nodes");
    // Attaching the root hands it over to the document, so the single xmlFreeDoc below also frees
    // the root and what the exporter hung under it. Without this step the root would need a
    // release of its own.
    xmlDocSetRootElement(doc, root);
    Rtr_Device_XML_Export(dev, root);
    xmlBufferPtr buf = xmlBufferCreate();
    // Both trailing zeros matter to the text: the dump starts at indentation level 0 and with
    // formatting off, so no line breaks or blanks are added between the nodes.
    xmlNodeDump(buf, doc, root, 0, 0);
    // The buffer still owns the characters at this point. The string copies them, which is why the
    // buffer and the document can be freed before the string is returned.
    std::string xml(reinterpret_cast<const char *>(xmlBufferContent(buf)));
    xmlBufferFree(buf);
    xmlFreeDoc(doc);
    return xml;
}

// Fixture of the tests here: make turns configuration text into a device, the test reads the
// device's records through the model's accessors, and all_messages returns what was reported on
// the way. The fixture owns the devices, so a test does not release them, and the message store is
// shared by all the devices of one test.
class MgmtRecordsBuildTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        // The default values are set up and the message store is emptied before the base class
        // starts, so a test begins with no report left from an earlier one. Several tests compare
        // the complete message text, and one leftover entry would fail them.
        rdv_default_values_init();
        Ets_Msg_Entries_Clear();
        PoolBalanceTest::SetUp();
    }
    void TearDown() override {
        // The devices are released before the base class's tear-down, which therefore runs with
        // the test's devices gone. GoogleTest runs TearDown after a failed ASSERT too, so a test
        // that stops halfway still has its devices released.
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
        PoolBalanceTest::TearDown();
    }
    // Parses the text and builds the device in one call, the path nearly every check here starts
    // from. No platform is passed in: parse_any has only the text to go by, which is why many
    // texts open with a version or banner line. The name "r1.cfg" is what the reports quote as the
    // file.
    RtrT_Device *make(const std::string &text) {
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), "r1.cfg");
        // A fatal ASSERT can stand only in a function that returns void, so the failure is
        // recorded here and the pointer is returned regardless. The tests follow with their own
        // ASSERT_NE to stop before they dereference it.
        EXPECT_NE(device, nullptr);
        // A null device is kept out of the list, so TearDown hands release_device nothing but
        // devices that were built.
        if (device != nullptr) devices_.push_back(device);
        return device;
    }
    // Joins the lines of the stored entries with a newline after each, in the order the store
    // returns them. A report of a statement that was not read takes two lines: a heading with the
    // file name, then "line N: ...". Reports of several devices built in one test add up unless
    // the test clears the store in between.
    static std::string all_messages() {
        std::string out;
        for (int32_t i = 0; i < Ets_Msg_Entries_Count(); ++i) {
            const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(i);
            for (int32_t l = 0; l < e->line_count; ++l) out += std::string(e->lines[l]) + "\n";
        }
        return out;
    }

private:
    // Filled by make in the order of building and emptied by no one during the test, so a pointer
    // returned by make stays valid until TearDown, even after more devices are built.
    std::vector<RtrT_Device *> devices_;
};

TEST_F(MgmtRecordsBuildTest, IosTimestampsLoggingLinesAndDns) {
    RtrT_Device *dev = make("hostname r1\n"
                            "service timestamps debug uptime\n"
                            "service timestamps log datetime msec localtime show-timezone\n"
                            "ip domain name example.net\n"
                            "ip domain list corp.example.net\n"
                            "ip name-server 10.0.0.53 10.0.1.53\n"
                            "logging buffered 16384 informational\n"
                            "no logging console\n"
                            "logging trap warnings\n"
                            "logging facility local5\n"
                            "logging source-interface Lo0\n"
                            "logging host 10.9.9.1\n"
                            "logging 10.9.9.2\n"
                            "logging host 10.9.9.1\n"
                            "line con 0\n exec-timeout 5 0\n login local\n"
                            "line aux 0\n no exec\n transport input none\n"
                            "line vty 0 4\n access-class 10 in\n password 7 0822455D0A16\n login\n"
                            " transport input ssh telnet\n absolute-timeout 60\n"
                            "line vty 5 15\n login authentication VTYAUTH\n"
                            "access-list 10 permit 10.0.0.0 0.255.255.255\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    ASSERT_NE(c, nullptr);
    // The accessors take the device type to pick the half of the common record to read. A router
    // passes its own type; the firewall tests further down have to pass the router's type instead.
    const int32_t type = dev->device_type;

    // The two "service timestamps" statements fill separate records, one for log and one for debug
    // messages. The log statement sets datetime and its three options and must leave uptime at 0,
    // while the debug statement sets uptime, so neither may spill into the other.
    RtrT_Edm_Timestamps *ts = Rtr_Edm_timestamps_access(c, type);
    ASSERT_NE(ts, nullptr);
    EXPECT_EQ(ts->status, 1);
    ASSERT_NE(ts->log_messages, nullptr);
    EXPECT_EQ(ts->log_messages->datetime, 1);
    EXPECT_EQ(ts->log_messages->msec, 1);
    EXPECT_EQ(ts->log_messages->localtime, 1);
    EXPECT_EQ(ts->log_messages->show_timezone, 1);
    EXPECT_EQ(ts->log_messages->uptime, 0);
    ASSERT_NE(ts->debug_messages, nullptr);
    EXPECT_EQ(ts->debug_messages->uptime, 1);

    RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(c, type, dev->device_os);
    ASSERT_NE(lg, nullptr);
    // "logging buffered 16384 informational" gives two cells from one statement: the number is the
    // size and the word is the level. Informational is severity 6 on the syslog scale, and
    // "warnings" for the trap level below is 4.
    EXPECT_EQ(lg->buffer_size, 16384);
    EXPECT_EQ(lg->buffer_level, 6);
    // A destination switched off by "no logging console" is stored as -1, which keeps it apart
    // from severity 0, emergencies. Values below -1 have another meaning, that the file says
    // nothing, and the NX-OS checks further down use that.
    EXPECT_EQ(lg->console_level, -1);
    EXPECT_EQ(lg->syslog_level, 4);
    EXPECT_STREQ(lg->syslog_facility, "local5");
    // The interface is written "Lo0" in the text and expected under its full name, so the source
    // interface can be matched with the interface's own record.
    EXPECT_STREQ(lg->syslog_source_intf, "Loopback0");
    ASSERT_EQ(prg_list_size(lg->syslog_hosts), 2);
    EXPECT_EQ(text_at(lg->syslog_hosts, 0), "10.9.9.1");
    EXPECT_EQ(text_at(lg->syslog_hosts, 1), "10.9.9.2");

    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, type);
    ASSERT_NE(sec, nullptr);
    // Each "line" block makes one entry, in file order: console, auxiliary, then the two vty
    // blocks. A range such as "vty 0 4" stays one entry and is not spread over five.
    ASSERT_EQ(prg_list_size(sec->line_table), 4);
    auto *con = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 0);
    EXPECT_EQ(con->line_type, 3);
    EXPECT_EQ(con->line_number, 0);
    // "login local" is stored as 2 here, while the plain "login" of the first vty block below is
    // stored as 0. The console entry also has to keep its own values although three more blocks
    // follow it.
    EXPECT_EQ(con->login_type, 2);
    EXPECT_EQ(con->absolute_timeout, 0) << "no absolute-timeout: the record's 1440 is no configured value";
    auto *aux = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 1);
    EXPECT_EQ(aux->line_type, 2);
    // The word "none" is kept as an element of the list. That differs from an empty list, which is
    // what "no transport input" leaves behind in a later test.
    EXPECT_EQ(text_at(aux->transport_in, 0), "none");
    auto *vty = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 2);
    EXPECT_EQ(vty->line_type, 0);
    // "line vty 0 4" sets the range flag together with its two ends, and the checks read the ends
    // from range_first and range_last. A block with a single number, like the console, is read
    // from line_number.
    EXPECT_EQ(vty->is_range, 1);
    EXPECT_EQ(vty->range_first, 0);
    EXPECT_EQ(vty->range_last, 4);
    EXPECT_EQ(vty->login_type, 0);
    // The leading 7 names how the password is written and is not part of it, so the cell holds
    // just the text after the digit, unchanged.
    EXPECT_STREQ(vty->password, "0822455D0A16");
    EXPECT_EQ(text_at(vty->access_class_in, 0), "10");
    // The transports are stored one word per element in the order written: "ssh" first and
    // "telnet" second.
    ASSERT_EQ(prg_list_size(vty->transport_in), 2);
    EXPECT_EQ(text_at(vty->transport_in, 1), "telnet");
    EXPECT_EQ(vty->absolute_timeout, 60);
    auto *vty2 = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 3);
    // "login authentication VTYAUTH" does not go into login_type checks here. It adds a method
    // entry to the line, named after the list and marked as authentication, and raises
    // has_line_methods so that a reader knows line_methods is filled.
    EXPECT_EQ(vty2->has_line_methods, 1);
    auto *lm = at<RtrT_Edm_AAA_Methods_Per_Line_Configuration>(vty2->line_methods, 0);
    ASSERT_NE(lm, nullptr);
    EXPECT_STREQ(lm->name, "VTYAUTH");
    EXPECT_EQ(lm->functionality, RTRC_AAA_AUTHENTICATION);

    // The DNS settings hang on the router record, not on the common record that holds the rest of
    // the management settings, so they are reached by another path.
    RtrT_DNS *dns = Rtr_Device_Router_Get(dev)->dns_ptr;
    ASSERT_NE(dns, nullptr);
    EXPECT_STREQ(Rtr_DNS_Default_Domain_Name_Get(dns), "example.net");
    // The default domain and the search list are separate. "example.net" from "ip domain name" is
    // not repeated in the list, which therefore has one entry.
    ASSERT_EQ(Rtr_DNS_Domain_List_Size(dns), 1);
    EXPECT_STREQ(Rtr_DNS_Domain_List_Entry_Get(dns, 0), "corp.example.net");
    // One "ip name-server" statement may carry several addresses, and each becomes an element of
    // its own.
    EXPECT_EQ(prg_list_size(dns->name_server_lptr), 2);
    /* the line settings the line table has no place for are reported */
    const std::string lost = "Device Configuration Import : A statement not read in file (r1.cfg)\nline ";
    // The whole message text is compared, which proves two things: both line settings are reported
    // with their line numbers, and no other statement of the text is. The hosts named twice and
    // the range blocks must stay silent.
    EXPECT_EQ(all_messages(), lost + "16: exec-timeout: not read: the model has no place for it\n" + lost +
                                  "19: no exec: not read: the model has no place for it\n");
}

// The device's XML export names it under its domain and its domain list.
TEST_F(MgmtRecordsBuildTest, DomainNamesReachTheXmlExport) {
    // The statements are spelled with a hyphen here and with a blank in the test before, so
    // between them both spellings of the domain statements are covered.
    RtrT_Device *dev = make("hostname r1\nip domain-name example.net\nip domain-list corp.example.net\n");
    ASSERT_NE(dev, nullptr);
    const std::string xml = xml_export(dev);
    // The export is searched for full names, host name plus domain. The default domain and the
    // entry of the domain list must both lead to such a name, so losing either one fails its own
    // check.
    EXPECT_NE(xml.find("r1.example.net"), std::string::npos) << xml;
    EXPECT_NE(xml.find("r1.corp.example.net"), std::string::npos) << xml;
}

// The global RADIUS key keeps the digit that says how it is written; a key given without one
// (a clear key of several words too) leaves the type unset.
TEST_F(MgmtRecordsBuildTest, RadiusGlobalKeyType) {
    // The cases settle when a leading digit is a type. In "key 7 0822455D0A16" text follows the
    // digit, so 7 is the type. In "key 7" nothing follows, so "7" is the key itself and the type
    // stays 0. "two words" is one key with its blank kept.
    const struct {
        const char *statement;
        const char *key;
        int32_t type;
    } cases[] = {{"radius-server key 7 0822455D0A16", "0822455D0A16", 7},
                 {"radius-server key 0 plain", "plain", 0},
                 {"radius-server key 6 Wg]bdB", "Wg]bdB", 6},
                 {"radius-server key two words", "two words", 0},
                 {"radius-server key 7", "7", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        // Each case builds a fresh device, so the key of one statement cannot be mistaken for that
        // of the one before.
        RtrT_Device *dev = make(std::string("hostname r1\n") + c.statement + "\n");
        ASSERT_NE(dev, nullptr);
        RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(Rtr_Device_Common_Get(dev), dev->device_type);
        ASSERT_NE(rad, nullptr);
        EXPECT_STREQ(rad->key, c.key);
        // A key written with type 0 and one written without a digit give the same value, 0. The
        // record cannot tell the two apart, and the checks do not ask it to.
        EXPECT_EQ(rad->key_type, c.type);
    }
}

// Each server here is named twice, once in a "server" line of its group and once in its own host
// statement. The two must fill separate records: the host list holds the key, and the group holds
// its members. The secrets in the text are checked in their cells; the messages of this test are
// not looked at.
TEST_F(MgmtRecordsBuildTest, IosAaaServersSnmpAndUsers) {
    RtrT_Device *dev = make("hostname r1\n"
                            "aaa new-model\n"
                            "aaa authentication login default group tacacs+ local\n"
                            "aaa authorization commands 15 CMDS group tacacs+ none\n"
                            "aaa accounting exec default start-stop group radius\n"
                            "aaa group server radius RADGRP\n server 10.1.1.10 auth-port 1812 acct-port 1813\n"
                            "aaa group server tacacs+ TACGRP\n server 10.1.1.20\n"
                            "radius-server host 10.1.1.10 auth-port 1812 acct-port 1813 key R4dKey\n"
                            "radius-server key 7 GlobalR4d\n"
                            "tacacs-server host 10.1.1.20 key T4cKey\n"
                            "snmp-server community s3cretRO RO 10\n"
                            "snmp-server community s3cretRW view all RW\n"
                            "snmp-server location Wiring closet 3\n"
                            "snmp-server contact noc@example.net\n"
                            "snmp-server host 10.2.2.2 version 2c trapComm udp-port 1162\n"
                            "snmp-server host 10.2.2.3 informs version 3 priv v3user\n"
                            "snmp-server enable traps\n"
                            "no snmp-server enable traps bgp\n"
                            "username admin privilege 15 secret 5 $1$abcd$Hash\n"
                            "username ops password 7 045802150C2E\n"
                            "enable secret 5 $1$efgh$Hash2\n"
                            "access-list 10 permit 10.0.0.0 0.255.255.255\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    ASSERT_NE(c, nullptr);
    const int32_t type = dev->device_type;

    RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_access(c, type);
    ASSERT_NE(g, nullptr);
    // The status comes from "aaa new-model". Other tests show the two remaining situations: "no
    // aaa new-model" leaves the record in place with status 0, and a firewall gets status 1
    // without that statement.
    EXPECT_EQ(g->status, 1);
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, type);
    ASSERT_NE(sec, nullptr);
    // Authentication, authorization and accounting lists share one list in file order and are told
    // apart by their functionality. The two "aaa group server" blocks define groups, not methods,
    // and add nothing, so three statements give three entries.
    ASSERT_EQ(prg_list_size(sec->aaa_method_lists), 3);
    auto *auth = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 0);
    EXPECT_STREQ(auth->name, "default");
    EXPECT_STREQ(auth->type, "login");
    EXPECT_EQ(auth->functionality, RTRC_AAA_AUTHENTICATION);
    ASSERT_EQ(prg_list_size(auth->methods), 2);
    // "group" and the word after it form a single method. "group tacacs+ local" therefore has two
    // methods and not three, and code that looks for a group must expect the prefix in the text.
    EXPECT_EQ(text_at(auth->methods, 0), "group tacacs+");
    EXPECT_EQ(text_at(auth->methods, 1), "local");
    auto *cmds = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 1);
    // The level belongs to the type: for "commands 15 CMDS" the type is "commands 15" and the name
    // is "CMDS". Taking the number as the name would shift the methods by one word.
    EXPECT_STREQ(cmds->type, "commands 15");
    EXPECT_STREQ(cmds->name, "CMDS");
    auto *acct = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 2);
    // "start-stop" is stored as 2. The later tests with "stop-only" expect 1, so the notice can be
    // compared across the forms that give it.
    EXPECT_EQ(acct->accounting_notice, 2);
    EXPECT_EQ(acct->functionality, RTRC_AAA_ACCOUNTING);

    RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, type);
    ASSERT_NE(rad, nullptr);
    // The global key and the host's key are different statements and must land in different cells.
    // The global one drops its type digit into key_type, while the host's key is checked further
    // down as "R4dKey".
    EXPECT_STREQ(rad->key, "GlobalR4d");
    EXPECT_EQ(rad->key_type, 7);
    ASSERT_EQ(prg_list_size(rad->host_list), 1);
    auto *rh = at<RtrT_Edm_Radius_Host_Information>(rad->host_list, 0);
    EXPECT_STREQ(rh->name, "10.1.1.10");
    EXPECT_EQ(rh->auth_port, 1812);
    EXPECT_EQ(rh->acct_port, 1813);
    EXPECT_STREQ(rh->key, "R4dKey");
    ASSERT_EQ(prg_list_size(rad->group_list), 1);
    auto *rg = at<RtrT_Edm_Radius_Group_Table>(rad->group_list, 0);
    EXPECT_STREQ(rg->name, "RADGRP");
    // The group holds its own record of the server with the ports from the "server" line under it.
    // These do not depend on the "radius-server host" statement, which comes later in the text.
    ASSERT_EQ(prg_list_size(rg->server_list), 1);
    EXPECT_EQ(at<RtrT_Edm_Radius_Server_Information>(rg->server_list, 0)->auth_port, 1812);

    RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, type);
    ASSERT_NE(tac, nullptr);
    ASSERT_EQ(prg_list_size(tac->host_list), 1);
    EXPECT_STREQ(at<RtrT_Edm_TACACS_Host_Information>(tac->host_list, 0)->key, "T4cKey");
    ASSERT_EQ(prg_list_size(tac->group_list), 1);
    auto *tg = at<RtrT_Edm_TACACS_Group_Table>(tac->group_list, 0);
    EXPECT_STREQ(tg->name, "TACGRP");
    // A TACACS+ group keeps its members as plain address strings, unlike a RADIUS group, whose
    // members are records with ports. That is why this line uses text_at and the RADIUS check
    // above uses a record type.
    EXPECT_EQ(text_at(tg->address_list, 0), "10.1.1.20");

    RtrT_Edm_Snmp_Server *snmp = Rtr_Edm_snmp_server_access(c, type);
    ASSERT_NE(snmp, nullptr);
    ASSERT_EQ(prg_list_size(snmp->communities), 2);
    auto *ro = at<RtrT_Edm_Snmp_Server_Community>(snmp->communities, 0);
    EXPECT_STREQ(ro->community_str, "s3cretRO");
    // Read-only is 0 and read-write is 1. In the second community the words "view all" stand
    // between the name and "RW", so the view must be taken out before the access word is
    // recognised.
    EXPECT_EQ(ro->privilege, 0);
    EXPECT_STREQ(ro->acl, "10");
    auto *rw = at<RtrT_Edm_Snmp_Server_Community>(snmp->communities, 1);
    EXPECT_EQ(rw->privilege, 1);
    EXPECT_STREQ(rw->view_name, "all");
    // The location is the rest of the statement, blanks and digit included, not just its first
    // word.
    EXPECT_STREQ(snmp->location, "Wiring closet 3");
    EXPECT_STREQ(snmp->contact, "noc@example.net");
    EXPECT_EQ(snmp->all_traps_enabled, 0) << "switching one type off lists the others";
    // "snmp-server enable traps" alone would leave a single flag. Taking one type away needs an
    // explicit list, so the flag drops to 0 and the remaining 47 types are written out. The count
    // depends on the set of notification types the model knows and changes with it.
    EXPECT_EQ(prg_list_size(snmp->enabled_traps), 47);
    // One type is checked as absent and another as present. Together with the count this shows
    // that the removal takes out a single type and leaves the rest of the list standing.
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(snmp, 5), 0);
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(snmp, 42), 1);
    ASSERT_EQ(prg_list_size(snmp->hosts), 2);
    auto *h1 = at<RtrT_Edm_Snmp_Server_Host>(snmp->hosts, 0);
    EXPECT_STREQ(h1->host_name, "10.2.2.2");
    // The word after the version is the community, and the options may still follow it, here
    // "udp-port 1162". The record stores 1 for version 2c, so the cell is not the number written
    // in the statement.
    EXPECT_STREQ(h1->community_str, "trapComm");
    EXPECT_EQ(h1->version, 1);
    EXPECT_EQ(h1->udp_port, 1162);
    // The host statement names no trap type, and that means all of them, hence the flag and no
    // list.
    EXPECT_EQ(h1->all_traps, 1);
    auto *h2 = at<RtrT_Edm_Snmp_Server_Host>(snmp->hosts, 1);
    EXPECT_EQ(h2->informs, 1);
    // Version 3 with "priv" is stored as 4, so the cell combines version and security level. The
    // user name of such a host goes into the same cell as a community does for the other versions.
    EXPECT_EQ(h2->version, 4);
    EXPECT_STREQ(h2->community_str, "v3user");

    ASSERT_EQ(prg_list_size(sec->uac_username_database), 2);
    auto *admin = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 0);
    EXPECT_STREQ(admin->username, "admin");
    EXPECT_EQ(admin->privilege_level, 15);
    // "secret 5" puts the hash in encryption_password and raises the MD5 flag. "password 7" for
    // the next user goes to another pair of cells, password and password_encryption. Code that
    // reads just one pair would take the other kind of user for one without a secret.
    EXPECT_EQ(admin->encryption_md5, 1);
    EXPECT_STREQ(admin->encryption_password, "$1$abcd$Hash");
    auto *ops = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 1);
    EXPECT_EQ(ops->password_encryption, 7);
    EXPECT_STREQ(ops->password, "045802150C2E");
    ASSERT_EQ(prg_list_size(sec->uac_enable_password_secret), 1);
    auto *en = at<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(sec->uac_enable_password_secret, 0);
    // The enable secret has a table of its own with one row per statement, and the row keeps the
    // type digit next to the hash. It does not become a user.
    EXPECT_EQ(en->enable_type, 1);
    EXPECT_EQ(en->encryption_type, 5);
    EXPECT_STREQ(en->encrypted_password, "$1$efgh$Hash2");
}

/* The "no" forms of users, servers, syslog hosts, method lists and a line's transports and
 * access classes remove what an earlier line set (a line block named again is the same lines, as
 * a configlet names them); a "no" form of a setting the model keeps but the readers do not remove
 * is reported as not applied, never read as a value. */
TEST_F(MgmtRecordsBuildTest, IosNoFormsRemoveWhatAnEarlierLineSet) {
    // The text first sets every setting and then takes some of them back, so what is left at the
    // end shows the effect of each removal. The trailing numbers are the lines that the messages
    // quote, and the checks at the end use them directly.
    RtrT_Device *dev = make("hostname r1\n"                                      // 1
                            "aaa new-model\n"                                    // 2
                            "aaa authentication login VTY group tacacs+ local\n" // 3
                            "aaa authentication login default local\n"           // 4
                            "username keep privilege 5 password 0 k\n"           // 5
                            "username gone privilege 15 password 0 g\n"          // 6
                            "tacacs-server host 10.16.0.31 key T\n"              // 7
                            "tacacs-server host 10.16.0.32\n"                    // 8
                            "radius-server host 10.16.0.41 key R\n"              // 9
                            "logging host 10.70.0.21\n"                          // 10
                            "logging 10.70.0.22\n"                               // 11
                            "line vty 0 4\n"                                     // 12
                            " access-class 5 in\n"                               // 13
                            " access-class 6 in\n"                               // 14: replaces 5
                            " transport input ssh telnet\n"                      // 15
                            "!\n"                                                // 16
                            "no username gone\n"                                 // 17
                            "no tacacs-server host 10.16.0.31\n"                 // 18
                            "no radius-server host 10.16.0.41\n"                 // 19
                            "no logging host 10.70.0.22\n"                       // 20
                            "no aaa authentication login VTY\n"                  // 21
                            "no radius-server key\n"                             // 22
                            "no username never-made\n"                           // 23
                            "line vty 0 4\n"                                     // 24
                            " no transport input\n"                              // 25
                            " no access-class 6 in\n"                            // 26
                            "access-list 5 permit 10.5.0.0 0.0.255.255\n"        // 27
                            "access-list 6 permit 10.6.0.0 0.0.255.255\n");      // 28
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, dev->device_type);
    ASSERT_NE(sec, nullptr);
    // "keep" must survive the removal of "gone", and also the attempt to remove "never-made",
    // which matches nobody.
    ASSERT_EQ(prg_list_size(sec->uac_username_database), 1);
    EXPECT_STREQ(at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 0)->username, "keep");
    // Both lists are login lists and differ in name alone, so the removal has to compare the name
    // and not stop at the type. Removing "VTY" leaves "default".
    ASSERT_EQ(prg_list_size(sec->aaa_method_lists), 1);
    EXPECT_STREQ(at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 0)->name, "default");
    RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, dev->device_type);
    ASSERT_NE(tac, nullptr);
    ASSERT_EQ(prg_list_size(tac->host_list), 1);
    EXPECT_STREQ(at<RtrT_Edm_TACACS_Host_Information>(tac->host_list, 0)->name, "10.16.0.32");
    RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, dev->device_type);
    ASSERT_NE(rad, nullptr);
    // Removing the last RADIUS host empties the list but does not take the RADIUS record away, so
    // the accessor still returns a record and the count is 0.
    EXPECT_EQ(prg_list_size(rad->host_list), 0);
    RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(c, dev->device_type, dev->device_os);
    ASSERT_NE(lg, nullptr);
    ASSERT_EQ(prg_list_size(lg->syslog_hosts), 1);
    EXPECT_EQ(text_at(lg->syslog_hosts, 0), "10.70.0.21");
    ASSERT_EQ(prg_list_size(sec->line_table), 1) << "the block named again is the same lines";
    auto *vty = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 0);
    // "no transport input" names no protocol and clears the whole list, here both ssh and telnet.
    // It reaches the first block's entry because the second "line vty 0 4" opens that entry again.
    EXPECT_EQ(prg_list_size(vty->transport_in), 0);
    EXPECT_EQ(prg_list_size(vty->access_class_in), 0) << "one inbound class: 6 replaced 5, then removed";
    const std::string m = all_messages();
    // A removal the readers do not carry out must be reported with the reason. If it were read
    // like an ordinary statement, the "no" form could leave a value behind that the device does
    // not have.
    EXPECT_NE(m.find("line 22: no radius-server key: not read: the no form of this statement is not applied"), std::string::npos)
        << m;
    // This report differs from the one above: the "no" form of a user is understood, but there was
    // nothing to take away.
    EXPECT_NE(m.find("line 23: no username never-made: removes nothing: the device has no such user"), std::string::npos) << m;
    for (int32_t line : {17, 18, 19, 20, 21, 24, 25, 26})
        EXPECT_EQ(m.find("line " + std::to_string(line) + ":"), std::string::npos) << line << "\n" << m;
}

/* IOS-XE writes every enable secret as a type 8 or 9 hash, which the model has no place for: the
 * statement is reported and makes no row; types 0 and 5 are kept. */
TEST_F(MgmtRecordsBuildTest, EnableSecretOfAHashTypeWithoutAPlace) {
    // In the third case two numbers follow each other: "level 7 5" is the privilege level and then
    // the type, so a reader that took the first number for the type would file the row wrongly.
    // The fourth case has no number at all and is a secret in the clear.
    const struct Case {
        const char *statement;
        int32_t rows;
        const char *reported; /* nullptr: none */
    } cases[] = {
        {"enable secret 9 $9$nhEmQVczB7dqsO$X.HsgL6x1il0RxkOSSvyQYwucySCt7qFm4v7pqCxkKM", 0,
         "enable secret: not read: an enable secret of type 9 has no place in the model"},
        {"enable secret 8 $8$dsYGNam3K1SIJO$7nv/35M/qr6t.dVc7UY9zrJDWRVqncHub1PE9UlMQFs", 0,
         "enable secret: not read: an enable secret of type 8 has no place in the model"},
        {"enable secret level 7 5 $1$efgh$Hash2", 1, nullptr},
        {"enable secret s3cret", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        // The store is emptied for each case. Otherwise the report of the type 9 case would still
        // be there when the kept secrets are checked for silence.
        Ets_Msg_Entries_Clear();
        RtrT_Device *dev = make(std::string("hostname r1\n") + c.statement + "\n");
        ASSERT_NE(dev, nullptr);
        RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(Rtr_Device_Common_Get(dev), dev->device_type);
        // A device whose one secret was not kept may have no security record at all. That counts
        // as zero rows, so the check does not depend on whether the record was made.
        EXPECT_EQ(sec != nullptr ? prg_list_size(sec->uac_enable_password_secret) : 0, c.rows);
        const std::string m = all_messages();
        // A refused statement needs its reason in the messages, and a kept one must leave no
        // mention of "enable secret". Without the second half, a secret that is kept but still
        // reported would pass.
        if (c.reported != nullptr) EXPECT_NE(m.find(c.reported), std::string::npos) << m;
        else EXPECT_EQ(m.find("enable secret"), std::string::npos) << m;
        // The hashes in these cases start with "$", so one search for that character covers them
        // all. It would miss the secret of the last case, which has no such mark.
        EXPECT_EQ(m.find("$"), std::string::npos) << "no hash in a message\n" << m;
    }
}

/* A user's secret is kept as the model can hold it: in the clear, as an MD5 hash (IOS and IOS-XR
 * type 5, JunOS "$1$", ASA "encrypted") or, for a password, in IOS's reversible type 7. A hash the
 * model has no format for would read as a clear secret: the user is kept without it, and the
 * statement is reported without its hash. */
TEST_F(MgmtRecordsBuildTest, UserHashesWithoutAFormatAreReportedNotKeptAsClearSecrets) {
    // The texts name their platform in the first lines where the meaning of a word depends on it.
    // "5" is an MD5 hash after "secret" on IOS, while the NX-OS case gives "password 5" with a
    // "$5$" hash, which is SHA-256. The expected cells follow from the hash as well as from the
    // digit.
    const struct Case {
        const char *name, *text;
        const char *secret, *password; /* nullptr: none kept */
        int32_t md5, encryption;
        const char *reported; /* nullptr: nothing */
    } cases[] = {
        {"IOS secret 9", "version 15.2\nhostname r1\nusername u privilege 15 secret 9 $9$nhEmQVczB7dqsO$X.Hsg\n", nullptr,
         nullptr, 0, 0,
         "username u privilege 15 secret: not read: a secret of type 9 has no place in the model; the user is kept without it"},
        {"IOS secret 8", "version 15.2\nhostname r1\nusername u secret 8 $8$dsYGNam3K1SIJO$7nv\n", nullptr, nullptr, 0, 0,
         "username u secret: not read: a secret of type 8 has no place in the model"},
        {"IOS secret 5", "version 15.2\nhostname r1\nusername u secret 5 $1$ab$cd\n", "$1$ab$cd", nullptr, 1, 0, nullptr},
        {"IOS password 7", "version 15.2\nhostname r1\nusername u password 7 045802150C2E\n", nullptr, "045802150C2E", 0, 7,
         nullptr},
        {"IOS password 6", "version 15.2\nhostname r1\nusername u password 6 QWERTYabcdef\n", nullptr, nullptr, 0, 0,
         "username u password: not read: a password of this type has no place in the model"},
        {"NX-OS password 5", "version 9.3(9)\nhostname n1\nusername u password 5 $5$ab$cd role network-admin\n", nullptr, nullptr,
         0, 0, "username u password: not read: a password hashed with SHA-256 has no place in the model"},
        {"IOS-XR secret 10", "!! IOS XR Configuration 7.3.2\nhostname xr1\nusername u\n group root-lr\n secret 10 $6$ab$cd\n",
         nullptr, nullptr, 0, 0, "secret: not read: a secret of type 10 has no place in the model"},
        {"IOS-XR secret 5", "!! IOS XR Configuration 6.5.3\nhostname xr1\nusername u\n secret 5 $1$ab$cd\n", "$1$ab$cd", nullptr,
         1, 0, nullptr},
        {"ASA pbkdf2", "ASA Version 9.16(1)\nhostname fw1\nusername u password $sha512$5000$abc= pbkdf2 privilege 15\n", nullptr,
         nullptr, 0, 0, "username u password: not read: a password hashed with PBKDF2 has no place in the model"},
        {"ASA encrypted", "ASA Version 9.8(4)\nhostname fw1\nusername u password AbCdHash encrypted\n", "AbCdHash", nullptr, 1, 0,
         nullptr},
        {"JunOS set SHA-512",
         "set system host-name j1\nset system login user u class super-user\n"
         "set system login user u authentication encrypted-password \"$6$exmp$abc\"\n",
         nullptr, nullptr, 0, 0, "encrypted-password: not read: a password hashed with SHA-512 has no place in the model"},
        {"JunOS braces SHA-256",
         "system {\n host-name j1;\n login {\n  user u {\n   class super-user;\n"
         "   authentication {\n    encrypted-password \"$5$exmp$abc\";\n   }\n  }\n }\n}\n",
         nullptr, nullptr, 0, 0, "encrypted-password: not read: a password hashed with SHA-256 has no place in the model"},
        {"JunOS MD5", "set system host-name j1\nset system login user u authentication encrypted-password \"$1$exmp$abc\"\n",
         "$1$exmp$abc", nullptr, 1, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Half of the cases expect no message at all, so reports of the case before must be gone.
        Ets_Msg_Entries_Clear();
        RtrT_Device *dev = make(c.text);
        ASSERT_NE(dev, nullptr);
        // The router and switch cases use the device's own type, but a firewall keeps its
        // management records in the router half. Asking with the firewall's type would find no
        // record.
        const bool firewall = dev->device_type == RTRC_DEVICE_FIREWALL || dev->device_type == RTRC_DEVICE_FIREWALL_SWITCH;
        RtrT_Edm_Security *sec =
            Rtr_Edm_Security_Access(Rtr_Device_Common_Get(dev), firewall ? RTRC_DEVICE_ROUTER : dev->device_type);
        ASSERT_NE(sec, nullptr);
        // The user must exist even when the secret was refused. Dropping the user with the secret
        // would hide an account that the device has.
        ASSERT_EQ(prg_list_size(sec->uac_username_database), 1) << "the user is kept";
        const auto *u = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 0);
        EXPECT_STREQ(u->username, "u");
        // EXPECT_STREQ takes a null pointer as equal to null alone, so a case with nullptr demands
        // an unset cell. An empty string, or the refused hash kept as if it were a clear secret,
        // would fail.
        EXPECT_STREQ(u->encryption_password, c.secret);
        EXPECT_EQ(u->encryption_md5, c.md5);
        EXPECT_STREQ(u->password, c.password);
        // For a user without a reversible password the expected value is 0. Only the type 7 case
        // expects another number, and there the cell tells how the text in password is to be read.
        EXPECT_EQ(u->password_encryption, c.encryption);
        const std::string m = all_messages();
        // With a reason given, the text is searched for it, since heading and line number come
        // before it. Without one the whole text must be empty, which also catches reports about
        // other lines of the case.
        if (c.reported != nullptr) EXPECT_NE(m.find(c.reported), std::string::npos) << m;
        else EXPECT_EQ(m, "");
        EXPECT_EQ(m.find("$"), std::string::npos) << "no hash in a message\n" << m;
        // These two searches cover the values that do not start with "$": the type 6 password and
        // the ASA hash. The search for "$" above would not notice them.
        EXPECT_EQ(m.find("QWERTY"), std::string::npos) << m;
        EXPECT_EQ(m.find("AbCd"), std::string::npos) << m;
    }
}

/* A "no" form removes exactly what it names: an IOS-XE server given by name (by the address its
 * block gave), a firewall's syslog host named behind its interface, an NX-OS syslog server with
 * the level it gave. One that finds nothing to remove is reported, and removes nothing. */
TEST_F(MgmtRecordsBuildTest, NoFormsRemoveWhatTheyNameAndReportWhatTheyDoNotFind) {
    // The named server blocks give their address on an indented line, and the removals use the
    // name alone. The reader must therefore remember which address stood under which name until
    // the end of the file.
    RtrT_Device *dev = make("version 16.12\n"                           // 1
                            "hostname r1\n"                             // 2
                            "tacacs server T1\n"                        // 3
                            " address ipv4 10.99.0.31\n"                // 4
                            " key T1key\n"                              // 5
                            "tacacs server T2\n"                        // 6
                            " address ipv4 10.99.0.32\n"                // 7
                            "radius server R1\n"                        // 8
                            " address ipv4 10.99.0.41 auth-port 1812\n" // 9
                            "logging host 10.70.0.21\n"                 // 10
                            "no tacacs server T1\n"                     // 11
                            "no radius server R1\n"                     // 12
                            "no tacacs server NEVER\n"                  // 13
                            "no radius server R1\n"                     // 14
                            "no tacacs-server host 10.99.0.99\n"        // 15
                            "no logging host 10.70.0.99\n"              // 16
                            "no username nobody\n");                    // 17
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, dev->device_type);
    ASSERT_NE(tac, nullptr);
    ASSERT_EQ(prg_list_size(tac->host_list), 1);
    EXPECT_STREQ(at<RtrT_Edm_TACACS_Host_Information>(tac->host_list, 0)->name, "10.99.0.32");
    RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, dev->device_type);
    ASSERT_NE(rad, nullptr);
    EXPECT_EQ(prg_list_size(rad->host_list), 0);
    RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(c, dev->device_type, dev->device_os);
    ASSERT_NE(lg, nullptr);
    ASSERT_EQ(prg_list_size(lg->syslog_hosts), 1);
    const std::string m = all_messages();
    for (const char *want : {"line 13: no tacacs server NEVER: removes nothing: no server of that name was read before it",
                             "line 14: no radius server R1: removes nothing: no server of that name was read before it",
                             "line 15: no tacacs-server host 10.99.0.99: removes nothing: the device has no such TACACS+ server",
                             "line 16: no logging host 10.70.0.99: removes nothing: the device has no such syslog server",
                             "line 17: no username nobody: removes nothing: the device has no such user"})
        EXPECT_NE(m.find(want), std::string::npos) << want << "\n" << m;
    for (int32_t line : {11, 12}) EXPECT_EQ(m.find("line " + std::to_string(line) + ":"), std::string::npos) << m;
    // The removed server's key must not surface in a report about its removal.
    EXPECT_EQ(m.find("T1key"), std::string::npos) << m;

    /* a firewall names the interface a syslog host is reached through before the host */
    RtrT_Device *fw = make("ASA Version 9.16(1)\nhostname fw1\n"
                           "interface GigabitEthernet0/1\n nameif inside\n security-level 100\n"
                           " ip address 10.106.1.1 255.255.255.0\n"
                           "logging host inside 10.106.1.20\nlogging host inside 10.106.1.21\n"
                           "no logging host inside 10.106.1.20\n");
    ASSERT_NE(fw, nullptr);
    // The firewall's logging record is asked for with the router's type, as the firewall keeps it
    // in that half. The operating system still comes from the firewall itself.
    RtrT_Edm_Logging *fw_lg = Rtr_Edm_logging_access(Rtr_Device_Common_Get(fw), RTRC_DEVICE_ROUTER, fw->device_os);
    ASSERT_NE(fw_lg, nullptr);
    ASSERT_EQ(prg_list_size(fw_lg->syslog_hosts), 1);
    EXPECT_EQ(text_at(fw_lg->syslog_hosts, 0), "10.106.1.21");

    /* NX-OS: the servers' level is the most verbose of those left; with none left, none (NX-OS
     * has no level of its servers at large: not IOS's informational) */
    const struct {
        // In the first case the levels are 6 and 3. With both servers the level would be 6, the
        // more verbose, and after the removal of the first it has to be worked out again from what
        // is left, which gives 3. A reader that just kept the highest level seen would still say
        // 6.
        const char *lines;
        int32_t hosts, level; /* level < -1: none written */
    } nxos[] = {
        {"logging server 10.1.1.1 6\nlogging server 10.1.1.2 3\nno logging server 10.1.1.1\n", 1, 3},
        {"logging server 10.1.1.1 6\nno logging server 10.1.1.1\n", 0, -2},
        {"logging server 10.1.1.3\n", 1, -2},
    };
    for (const auto &n : nxos) {
        SCOPED_TRACE(n.lines);
        RtrT_Device *nx = make(std::string("version 9.3(9)\nhostname n1\n") + n.lines);
        ASSERT_NE(nx, nullptr);
        const RtrT_Edm_Logging *nx_lg = Rtr_Edm_logging_access(Rtr_Device_Common_Get(nx), nx->device_type, nx->device_os);
        ASSERT_NE(nx_lg, nullptr);
        EXPECT_EQ(prg_list_size(nx_lg->syslog_hosts), n.hosts);
        // The case table uses -2 as a mark for "not written", and the check asks for a value below
        // -1 instead of that exact number. The value -1 would be wrong here, as it stands for a
        // destination switched off.
        if (n.level < -1) EXPECT_LT(nx_lg->syslog_level, -1) << "not stated";
        else EXPECT_EQ(nx_lg->syslog_level, n.level);
    }
}

TEST_F(MgmtRecordsBuildTest, JunosSystemAndSnmpInBothForms) {
    // The same settings are written twice, as nested blocks and as set commands, and a single
    // group of checks serves both. Where the block form has a list in brackets, such as
    // domain-search, the set form repeats the statement once per value. A change to one text needs
    // its counterpart in the other.
    const std::string braces = "system {\n host-name j1;\n domain-name example.org;\n"
                               " domain-search [ a.example.org b.example.org ];\n"
                               " name-server {\n  10.0.0.53;\n }\n"
                               " authentication-order [ radius password ];\n"
                               " radius-server {\n  10.5.5.5 secret \"$9$radKey\";\n }\n"
                               " tacplus-server {\n  10.5.5.6 secret \"$9$tacKey\";\n }\n"
                               " login {\n  user alice {\n   uid 2001;\n   class super-user;\n"
                               "   authentication {\n    encrypted-password \"$1$salt$hash\";\n   }\n  }\n }\n"
                               " services {\n  ssh;\n  telnet;\n }\n"
                               " syslog {\n  host 10.7.7.7 {\n   any notice;\n  }\n  file messages {\n   any any;\n  }\n }\n}\n"
                               "snmp {\n location \"Rack 4\";\n contact ops;\n"
                               " community pubRO {\n  authorization read-only;\n }\n"
                               " trap-group traps {\n  targets {\n   10.8.8.8;\n  }\n }\n}\n";
    const std::string set = "set system host-name j1\n"
                            "set system domain-name example.org\n"
                            "set system domain-search a.example.org\n"
                            "set system domain-search b.example.org\n"
                            "set system name-server 10.0.0.53\n"
                            "set system authentication-order radius\n"
                            "set system authentication-order password\n"
                            "set system radius-server 10.5.5.5 secret \"$9$radKey\"\n"
                            "set system tacplus-server 10.5.5.6 secret \"$9$tacKey\"\n"
                            "set system login user alice uid 2001\n"
                            "set system login user alice class super-user\n"
                            "set system login user alice authentication encrypted-password \"$1$salt$hash\"\n"
                            "set system services ssh\n"
                            "set system services telnet\n"
                            "set system syslog host 10.7.7.7 any notice\n"
                            "set system syslog file messages any any\n"
                            "set snmp location \"Rack 4\"\n"
                            "set snmp contact ops\n"
                            "set snmp community pubRO authorization read-only\n"
                            "set snmp trap-group traps targets 10.8.8.8\n";
    for (const std::string &text : {braces, set}) {
        // The first three characters, "sys" or "set", are enough to tell in a failure which of the
        // two forms was being read.
        SCOPED_TRACE(text.substr(0, 3));
        RtrT_Device *dev = make(text);
        ASSERT_NE(dev, nullptr);
        RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
        ASSERT_NE(c, nullptr);
        const int32_t type = dev->device_type;
        RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(c, type, dev->device_os);
        ASSERT_NE(lg, nullptr);
        // The syslog block has a host and a file. The file is no server, so the list holds one
        // entry.
        ASSERT_EQ(prg_list_size(lg->syslog_hosts), 1);
        EXPECT_EQ(text_at(lg->syslog_hosts, 0), "10.7.7.7");

        RtrT_DNS *dns = Rtr_Device_Router_Get(dev)->dns_ptr;
        ASSERT_NE(dns, nullptr);
        EXPECT_STREQ(Rtr_DNS_Default_Domain_Name_Get(dns), "example.org");
        // The order of the search list is kept in both forms, with "b.example.org" second,
        // although one form gives both names in a single statement.
        ASSERT_EQ(Rtr_DNS_Domain_List_Size(dns), 2);
        EXPECT_STREQ(Rtr_DNS_Domain_List_Entry_Get(dns, 1), "b.example.org");
        EXPECT_EQ(prg_list_size(dns->name_server_lptr), 1);

        RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, type);
        ASSERT_NE(sec, nullptr);
        ASSERT_EQ(prg_list_size(sec->uac_username_database), 1);
        auto *u = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 0);
        EXPECT_STREQ(u->username, "alice");
        // The class "super-user" is turned into level 15, since the user record keeps a number and
        // no class name. Classes defined in the file itself are handled in a later test.
        EXPECT_EQ(u->privilege_level, 15);
        EXPECT_STREQ(u->encryption_password, "$1$salt$hash");
        EXPECT_EQ(u->encryption_md5, 1);
        // The authentication order becomes one method list with the methods in the order they are
        // tried. The set form gives them in two statements, which must extend the same list and
        // not open a second one.
        ASSERT_EQ(prg_list_size(sec->aaa_method_lists), 1);
        auto *ml = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 0);
        ASSERT_EQ(prg_list_size(ml->methods), 2);
        EXPECT_EQ(text_at(ml->methods, 0), "radius");
        EXPECT_EQ(text_at(ml->methods, 1), "password");
        // The services ssh and telnet share one entry with two transports. The firewall test
        // further down expects the opposite, one entry per protocol, because there each protocol
        // has its own admitted networks.
        ASSERT_EQ(prg_list_size(sec->line_table), 1);
        auto *vty = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 0);
        ASSERT_EQ(prg_list_size(vty->transport_in), 2);
        EXPECT_EQ(text_at(vty->transport_in, 0), "ssh");

        RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, type);
        ASSERT_NE(rad, nullptr);
        ASSERT_EQ(prg_list_size(rad->host_list), 1);
        // The secret is kept as written, "$9$" included, and is not turned into its clear form.
        EXPECT_STREQ(at<RtrT_Edm_Radius_Host_Information>(rad->host_list, 0)->key, "$9$radKey");
        RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, type);
        ASSERT_NE(tac, nullptr);
        EXPECT_EQ(prg_list_size(tac->host_list), 1);

        RtrT_Edm_Snmp_Server *snmp = Rtr_Edm_snmp_server_access(c, type);
        ASSERT_NE(snmp, nullptr);
        EXPECT_STREQ(snmp->location, "Rack 4");
        EXPECT_STREQ(snmp->contact, "ops");
        ASSERT_EQ(prg_list_size(snmp->communities), 1);
        EXPECT_STREQ(at<RtrT_Edm_Snmp_Server_Community>(snmp->communities, 0)->community_str, "pubRO");
        // The target of a trap group becomes an SNMP host like the one an "snmp-server host"
        // statement makes on IOS. The group's own name is not part of the check.
        ASSERT_EQ(prg_list_size(snmp->hosts), 1);
        EXPECT_STREQ(at<RtrT_Edm_Snmp_Server_Host>(snmp->hosts, 0)->host_name, "10.8.8.8");
    }
}

// A JunOS community's clients are the numbered access list the model keeps for a community's
// permitted sources: the sources they admit, the longest entry holding a source deciding. A
// community left without its list would admit every client.
TEST_F(MgmtRecordsBuildTest, JunosSnmpClientsAreTheCommunitysAccessList) {
    // One entry holds a community's clients and the sources that must be left after the refused
    // ones are taken out. The record has no refusing entries, so a hole in a network has to be
    // expressed by smaller networks around it.
    struct Case {
        const char *name;
        const char *clients;               /* the entries of the community's "clients" block */
        // The order counts, since the whole vector is compared. In the cases the expected networks
        // go up by address, whatever the order of the clients.
        std::vector<std::string> admitted; /* "ADDRESS MASK", in the list's order */
    };
    const Case cases[] = {
        {"rest refused", "10.104.9.0/24; 0.0.0.0/0 restrict;", {"10.104.9.0 255.255.255.0"}},
        {"hole", "10.0.0.0/8; 10.128.0.0/9 restrict;", {"10.0.0.0 255.128.0.0"}},
        {"deep hole",
         "10.0.0.0/8; 10.1.2.0/24 restrict;",
         {"10.0.0.0 255.255.0.0", "10.1.0.0 255.255.254.0", "10.1.3.0 255.255.255.0", "10.1.4.0 255.255.252.0",
          "10.1.8.0 255.255.248.0", "10.1.16.0 255.255.240.0", "10.1.32.0 255.255.224.0", "10.1.64.0 255.255.192.0",
          "10.1.128.0 255.255.128.0", "10.2.0.0 255.254.0.0", "10.4.0.0 255.252.0.0", "10.8.0.0 255.248.0.0",
          "10.16.0.0 255.240.0.0", "10.32.0.0 255.224.0.0", "10.64.0.0 255.192.0.0", "10.128.0.0 255.128.0.0"}},
        {"admitted inside refused",
         "10.0.0.0/8; 10.0.0.0/9 restrict; 10.0.0.0/10;",
         {"10.0.0.0 255.192.0.0", "10.128.0.0 255.128.0.0"}},
        {"host", "192.0.2.7;", {"192.0.2.7 255.255.255.255"}},
        {"nested admitted", "10.1.0.0/16; 10.0.0.0/8;", {"10.0.0.0 255.0.0.0"}},
        {"ipv6 refused", "10.1.0.0/16; ::/0 restrict;", {"10.1.0.0 255.255.0.0"}},
        {"all refused", "10.0.0.0/8 restrict;", {}},
    };
    std::string text = "system {\n host-name j1;\n}\nsnmp {\n";
    for (const Case &c : cases) {
        // The cases write their clients on one line for easy reading. The loop below breaks the
        // line after each "; ", so the parser gets one client per line as in a real block. It ends
        // because the inserted text has a line break, not a blank, after the semicolon.
        std::string entries = c.clients;
        for (std::size_t at = entries.find("; "); at != std::string::npos; at = entries.find("; ", at))
            entries.replace(at, 2, ";\n   ");
        // The name goes in quotes because several case names contain blanks, such as "rest
        // refused". Unquoted, the words would be separate.
        text += std::string(" community \"") + c.name + "\" {\n  clients {\n   " + entries + "\n  }\n }\n";
    }
    // Three communities follow that are not in the table: one that refers to a defined client
    // list, one that refers to a list the file does not have, and one without clients. They come
    // last, so they do not disturb the numbers expected for the table's communities.
    text += " client-list OPS {\n  172.16.0.0/12;\n }\n"
            " community listed {\n  client-list-name OPS;\n }\n"
            " community nolist {\n  client-list-name NOSUCH;\n }\n"
            " community open {\n  authorization read-only;\n }\n}\n";
    RtrT_Device *dev = make(text);
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_access(Rtr_Device_Common_Get(dev), dev->device_type);
    ASSERT_NE(srv, nullptr);
    // Finds the community by its text and gives null when there is none, so a missing community
    // shows up at the ASSERT_NE that follows instead of being confused with a neighbour in the
    // list.
    const auto community = [&](const std::string &name) -> const RtrT_Edm_Snmp_Server_Community * {
        for (int32_t i = 0; i < prg_list_size(srv->communities); ++i)
            if (name == at<RtrT_Edm_Snmp_Server_Community>(srv->communities, i)->community_str)
                return at<RtrT_Edm_Snmp_Server_Community>(srv->communities, i);
        return nullptr;
    };
    // Follows a community's list number into the SNMP access lists and returns the admitted
    // sources as "ADDRESS MASK". The community holds the number as text and the list holds it as
    // an integer, so the integer is turned into text for the comparison.
    const auto admitted = [&](const char *acl) {
        std::vector<std::string> out;
        for (int32_t i = 0; acl != nullptr && i < prg_list_size(srv->acls); ++i) {
            auto *l = at<RtrT_Edm_Snmp_ACL>(srv->acls, i);
            if (std::to_string(l->number) != acl) continue;
            for (int32_t k = 0; k < prg_list_size(l->addresses); ++k)
                out.push_back(std::string(at<RtrT_Edm_Snmp_ACL_IP_Addr>(l->addresses, k)->ip_addr) + " " +
                              at<RtrT_Edm_Snmp_ACL_IP_Addr>(l->addresses, k)->ip_netmask);
            // The return stands inside the loop, so the first list with the number decides. An
            // existing list without addresses returns an empty vector here.
            return out;
        }
        // The marker separates a list that is missing from one that is empty. Both admit something
        // different: an empty list admits nobody, as in "all refused", while a community without a
        // list is open.
        out.push_back("no list");
        return out;
    };
    int32_t number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RtrT_Edm_Snmp_Server_Community *com = community(c.name);
        ASSERT_NE(com, nullptr);
        // The pointer is checked before the comparison below, which builds on a C string and must
        // not be given null. For "all refused" this also proves that the community got a list
        // although nothing is admitted.
        ASSERT_NE(com->acl, nullptr);
        // The number goes up by one per case, so the eight communities of the table must have the
        // lists 1 to 8. A community without a list of its own must not use up a number among them.
        EXPECT_EQ(com->acl, std::to_string(++number)) << "numbered in the order the communities are named";
        EXPECT_EQ(admitted(com->acl), c.admitted);
    }
    ASSERT_NE(community("listed"), nullptr);
    EXPECT_EQ(admitted(community("listed")->acl), (std::vector<std::string>{"172.16.0.0 255.240.0.0"}));
    ASSERT_NE(community("nolist"), nullptr);
    // The list named by this community is not defined, so there is nothing to restrict it with and
    // the cell stays null. The same value is right for "open", which asks for no restriction. The
    // difference is the message checked below, which "open" does not cause.
    EXPECT_EQ(community("nolist")->acl, nullptr);
    EXPECT_EQ(community("open")->acl, nullptr);
    const std::string msgs = all_messages();
    EXPECT_NE(msgs.find("no client list of that name is defined; the community admits every client"), std::string::npos) << msgs;
    // None of the communities may cause a report about its "clients" block. That includes the
    // refused IPv6 client: refusing it costs nothing when the stored list admits IPv4 sources
    // alone.
    EXPECT_EQ(msgs.find("clients"), std::string::npos) << msgs;

    /* the set form; an IPv6 client that admits has no place */
    RtrT_Device *set = make("set system host-name j2\n"
                            "set snmp community rw2 authorization read-write\n"
                            "set snmp community rw2 clients 10.104.9.0/24\n"
                            "set snmp community rw2 clients 0.0.0.0/0 restrict\n"
                            "set snmp community rw2 clients 2001:db8::/32\n");
    ASSERT_NE(set, nullptr);
    RtrT_Edm_Snmp_Server *set_srv = Rtr_Edm_snmp_server_access(Rtr_Device_Common_Get(set), set->device_type);
    ASSERT_NE(set_srv, nullptr);
    ASSERT_EQ(prg_list_size(set_srv->communities), 1);
    // The numbering starts again at 1 for a new device, although the device before it had already
    // used several numbers.
    EXPECT_STREQ(at<RtrT_Edm_Snmp_Server_Community>(set_srv->communities, 0)->acl, "1");
    EXPECT_EQ(at<RtrT_Edm_Snmp_Server_Community>(set_srv->communities, 0)->privilege, 1);
    ASSERT_EQ(prg_list_size(set_srv->acls), 1);
    auto *acl = at<RtrT_Edm_Snmp_ACL>(set_srv->acls, 0);
    // Three clients give one address: the IPv4 network is admitted, the refusal of everything else
    // needs no entry, and the IPv6 network cannot be stored.
    ASSERT_EQ(prg_list_size(acl->addresses), 1);
    EXPECT_STREQ(at<RtrT_Edm_Snmp_ACL_IP_Addr>(acl->addresses, 0)->ip_addr, "10.104.9.0");
    // The admitted IPv6 client has to be reported, as leaving it out makes the stored community
    // narrower than the device's. The refused one in the table above loses nothing and is silent.
    EXPECT_NE(all_messages().find("IPv6 client not read: the saved community admits IPv4 sources only"), std::string::npos)
        << all_messages();
}

TEST_F(MgmtRecordsBuildTest, UnreadableStatementsReportedWithoutSecrets) {
    // Each statement after the host name is broken in its own way: a word in place of a number, an
    // unknown level, a missing value. The username line also carries a secret after the broken
    // part, which makes it the test for reports that quote too much.
    RtrT_Device *dev = make("hostname r1\n"
                            "line vty x\n"
                            "logging trap loud\n"
                            "snmp-server host 10.2.2.2 version 2c\n"
                            "username bob privilege high secret 5 T0pS3cret\n"
                            "radius-server key\n"
                            "service timestamps log sometimes\n");
    ASSERT_NE(dev, nullptr);
    const std::string msgs = all_messages();
    // The search is for the keywords of each statement, so the test does not depend on the wording
    // of the reasons. A statement passed over in silence fails with its keywords shown.
    for (const char *key :
         {"line vty", "logging trap", "snmp-server host", "username", "radius-server key", "service timestamps"})
        EXPECT_NE(msgs.find(key), std::string::npos) << key << " in\n" << msgs;
    EXPECT_NE(msgs.find("r1.cfg"), std::string::npos);
    // The report of the username line must stop at its keywords. Neither the secret nor the user's
    // name may appear, although the reader could not tell which of the words was which.
    EXPECT_EQ(msgs.find("T0pS3cret"), std::string::npos);
    EXPECT_EQ(msgs.find("bob"), std::string::npos);
}

// IOS Kerberos statements fill the Kerberos records; the private DES key lands in its cell only
// when the device has Kerberos settings; malformed statements are reported by their keywords
// without the keytab or key.
TEST_F(MgmtRecordsBuildTest, IosKerberosStatements) {
    // Good and broken statements alternate on purpose: a second srvtab entry that stops too early
    // and a third server whose port is a word. The good ones around them must still be stored, and
    // the key comes last, after the Kerberos record exists.
    RtrT_Device *dev = make("hostname r1\n"
                            "kerberos local-realm EXAMPLE.NET\n"
                            "kerberos server EXAMPLE.NET 10.6.6.6\n"
                            "kerberos server EXAMPLE.NET kdc2.example.net 750\n"
                            "kerberos realm .example.net EXAMPLE.NET\n"
                            "kerberos credentials forward\n"
                            "kerberos clients mandatory\n"
                            "kerberos instance map admin 15\n"
                            "kerberos preauth encrypted-kerberos-timestamp\n"
                            "kerberos srvtab entry host/r1.example.net@EXAMPLE.NET 0 891725446 4 1 8 KeyTab0SecretX\n"
                            "kerberos srvtab entry host/r2@EXAMPLE.NET 0 1 2\n"
                            "kerberos server EXAMPLE.NET 10.6.6.7 high\n"
                            "kerberos srvtab remote 10.6.6.6 r1-srvtab\n"
                            "key config-key 1 DesSecret99\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    ASSERT_NE(c, nullptr);
    RtrT_Edm_Kerberos_Configuration *k = Rtr_Edm_kerberos_config_access(c, dev->device_type);
    ASSERT_NE(k, nullptr);
    EXPECT_STREQ(k->local_realm, "EXAMPLE.NET");
    EXPECT_EQ(k->credentials_forward, 1);
    EXPECT_EQ(k->auth_mandatory, 1);
    // "encrypted-kerberos-timestamp" is stored as 2. The cell keeps a number, so the word of the
    // statement cannot be read back from it directly.
    EXPECT_EQ(k->preauthentication, 2);
    EXPECT_STREQ(k->private_des_key, "DesSecret99");
    // Three server statements name the same realm and two are kept. The realm is not unique in
    // this list; the entries differ by host.
    ASSERT_EQ(prg_list_size(k->server_list), 2);
    auto *s0 = at<RtrT_Edm_Kerberos_Server_Information>(k->server_list, 0);
    EXPECT_STREQ(s0->host_identifier, "10.6.6.6");
    // The first server gives no port and gets 88, the standard Kerberos port, while the second
    // keeps its own 750. The port can therefore not be used to tell whether the file gave one.
    EXPECT_EQ(s0->port, 88);
    auto *s1 = at<RtrT_Edm_Kerberos_Server_Information>(k->server_list, 1);
    EXPECT_STREQ(s1->realm_name, "EXAMPLE.NET");
    EXPECT_EQ(s1->port, 750);
    ASSERT_EQ(prg_list_size(k->host_realm_list), 1);
    EXPECT_STREQ(at<RtrT_Edm_Kerberos_Host_Realm_Mapping>(k->host_realm_list, 0)->host_name, ".example.net");
    ASSERT_EQ(prg_list_size(k->instance_privilege_list), 1);
    EXPECT_EQ(at<RtrT_Edm_Kerberos_Instance_Privilege_Mapping>(k->instance_privilege_list, 0)->privilege_level, 15);
    // The entry that breaks off after two numbers must leave no half-filled record behind, so one
    // entry remains.
    ASSERT_EQ(prg_list_size(k->srvtab_list), 1);
    auto *e = at<RtrT_Edm_Kerberos_SRVTAB_Entires>(k->srvtab_list, 0);
    EXPECT_STREQ(e->principal, "host/r1.example.net@EXAMPLE.NET");
    // The numbers after the principal are told apart by position. From "0 891725446 4 1 8" the
    // second is the timestamp, the third the key version, the fourth the key type and the fifth
    // the key length. The keytab text comes last.
    EXPECT_EQ(e->timestamp, 891725446u);
    EXPECT_EQ(e->key_version, 4u);
    EXPECT_EQ(e->key_type, 1u);
    EXPECT_EQ(e->key_length, 8u);
    EXPECT_STREQ(e->encrypted_keytab, "KeyTab0SecretX");

    const std::string msgs = all_messages();
    // The two broken statements are found by their keywords. The searches after them make sure
    // that neither the keytab nor the private key slipped into a report.
    EXPECT_NE(msgs.find("kerberos srvtab entry"), std::string::npos) << msgs;
    EXPECT_NE(msgs.find("kerberos server"), std::string::npos) << msgs;
    EXPECT_EQ(msgs.find("KeyTab0SecretX"), std::string::npos);
    EXPECT_EQ(msgs.find("DesSecret99"), std::string::npos);

    /* Without Kerberos settings the DES key has no place to go. */
    RtrT_Device *plain = make("hostname r2\nkey config-key 1 DesSecret99\nsnmp-server location lab\n");
    ASSERT_NE(plain, nullptr);
    // The key statement alone must not create a Kerberos record. A null result shows that the
    // device is still seen as one without Kerberos.
    EXPECT_EQ(Rtr_Edm_kerberos_config_access(Rtr_Device_Common_Get(plain), plain->device_type), nullptr);
}

// SNMP views from IOS and JunOS; SNMPv3 groups and users have no record and their passwords
// appear nowhere.
TEST_F(MgmtRecordsBuildTest, SnmpViewsAndV3Statements) {
    // The view statements contain one repetition, one without its last word and one with an
    // unknown last word. The group and user statements follow because they have no record here and
    // carry passwords that must not be shown.
    RtrT_Device *ios = make("hostname r1\n"
                            "snmp-server view EDGE iso included\n"
                            "snmp-server view EDGE internet.6.3.15 excluded\n"
                            "snmp-server view EDGE iso included\n"
                            "snmp-server view CORE 1.3.6.1.2.1\n"
                            "snmp-server view BAD 1.3 maybe\n"
                            "snmp-server group OPS v3 priv read EDGE access 10\n"
                            "snmp-server user alice OPS v3 auth sha AuthPassw0rd priv aes 128 PrivPassw0rd\n"
                            "snmp-server community ExampleRO view EDGE RO\n");
    ASSERT_NE(ios, nullptr);
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_access(Rtr_Device_Common_Get(ios), ios->device_type);
    ASSERT_NE(srv, nullptr);
    ASSERT_EQ(prg_list_size(srv->views), 2) << "EDGE and CORE; the malformed BAD makes no view";
    auto *edge = at<RtrT_Edm_Snmp_Server_View>(srv->views, 0);
    EXPECT_STREQ(edge->view_name, "EDGE");
    // Three statements give two subtrees. The second "iso included" replaces the first, and the
    // entry stands at its new place at the end, after the excluded subtree. So index 0 is
    // "internet.6.3.15" and index 1 is the included one.
    ASSERT_EQ(prg_list_size(edge->subtrees), 2);
    EXPECT_STREQ(at<RtrT_Edm_Snmp_Server_View_Subtree>(edge->subtrees, 0)->oid, "internet.6.3.15");
    EXPECT_EQ(at<RtrT_Edm_Snmp_Server_View_Subtree>(edge->subtrees, 0)->included, 0);
    EXPECT_EQ(at<RtrT_Edm_Snmp_Server_View_Subtree>(edge->subtrees, 1)->included, 1);
    auto *core = at<RtrT_Edm_Snmp_Server_View>(srv->views, 1);
    ASSERT_EQ(prg_list_size(core->subtrees), 1);
    // The CORE statement ends after the OID. Without a last word the subtree counts as included.
    EXPECT_EQ(at<RtrT_Edm_Snmp_Server_View_Subtree>(core->subtrees, 0)->included, 1);
    // The community refers to the view by name. It holds no pointer to the view record, so the two
    // are matched by the text "EDGE".
    EXPECT_STREQ(at<RtrT_Edm_Snmp_Server_Community>(srv->communities, 0)->view_name, "EDGE");
    const std::string msgs = all_messages();
    EXPECT_NE(msgs.find("snmp-server view"), std::string::npos) << msgs;
    for (const char *secret : {"AuthPassw0rd", "PrivPassw0rd"}) EXPECT_EQ(msgs.find(secret), std::string::npos) << secret;

    // The block form and the set form of the same view run through the same checks, as in the
    // larger test above. The OIDs start with a dot here and the words are "include" and "exclude",
    // without the IOS ending.
    for (const std::string &text : {std::string("system { host-name j1; }\nsnmp {\n view ALL {\n  oid .1 include;\n"
                                                "  oid .1.3.6.1.6 exclude;\n }\n}\n"),
                                    std::string("set system host-name j1\nset snmp view ALL oid .1 include\n"
                                                "set snmp view ALL oid .1.3.6.1.6 exclude\n")}) {
        RtrT_Device *j = make(text);
        ASSERT_NE(j, nullptr);
        RtrT_Edm_Snmp_Server *js = Rtr_Edm_snmp_server_access(Rtr_Device_Common_Get(j), j->device_type);
        ASSERT_NE(js, nullptr);
        ASSERT_EQ(prg_list_size(js->views), 1);
        auto *all = at<RtrT_Edm_Snmp_Server_View>(js->views, 0);
        ASSERT_EQ(prg_list_size(all->subtrees), 2);
        // The second statement is the exclusion, and its place in the list follows the order of
        // the file.
        EXPECT_EQ(at<RtrT_Edm_Snmp_Server_View_Subtree>(all->subtrees, 1)->included, 0);
    }
}

// aaa settings that are no method lists: accounting options fill the general AAA information,
// prompts and modes make no list and no message.
TEST_F(MgmtRecordsBuildTest, AaaSettingsAreNoMethodLists) {
    // Several of these statements have a word where a list name would stand, for example
    // "privilege-mode" or "console". A reader that takes the next word as a name would turn them
    // into method lists. The last line is a true list and shows that reading goes on.
    RtrT_Device *dev = make("hostname r1\n"
                            "aaa new-model\n"
                            "aaa authentication login privilege-mode\n"
                            "aaa authentication password-prompt Secret:\n"
                            "aaa authentication attempts login 5\n"
                            "aaa authorization config-commands\n"
                            "aaa authorization console\n"
                            "aaa accounting delay-start\n"
                            "aaa accounting nested\n"
                            "aaa accounting suppress null-username\n"
                            "aaa accounting send stop-record authentication failure\n"
                            "aaa accounting update newinfo periodic 30\n"
                            "aaa accounting system guarantee-first\n"
                            "aaa authentication login default group tacacs+ local\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_access(c, dev->device_type);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->status, 1);
    EXPECT_EQ(g->delay_start, 1);
    EXPECT_EQ(g->nested_accounting, 1);
    EXPECT_EQ(g->suppress_null_username, 1);
    EXPECT_EQ(g->record_auth_failure, 1);
    // "update newinfo periodic 30" sets two cells, the flag for new information and the interval.
    // Stopping at the first option would leave the interval unset.
    EXPECT_EQ(g->new_info_update, 1);
    EXPECT_EQ(g->update_interval, 30u);
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, dev->device_type);
    // Of the statements that begin with "aaa authentication login", "privilege-mode" is a setting
    // and "default" is a list. A count of one proves that the settings were told apart.
    ASSERT_EQ(prg_list_size(sec->aaa_method_lists), 1);
    EXPECT_STREQ(at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 0)->name, "default");
    /* the settings without a cell are reported, each by its keywords (never the prompt's text) */
    const std::string lost = "Device Configuration Import : A statement not read in file (r1.cfg)\nline ";
    EXPECT_EQ(all_messages(), lost + "3: aaa authentication login privilege-mode: not read: the model has no place for it\n" +
                                  lost + "4: aaa authentication password-prompt: not read: the model has no place for it\n" +
                                  lost + "5: aaa authentication attempts: not read: the model has no place for it\n" + lost +
                                  "6: aaa authorization config-commands: not read: the model has no place for it\n" + lost +
                                  "7: aaa authorization console: not read: the model has no place for it\n" + lost +
                                  "13: aaa accounting system guarantee-first: not read: the model has no place for it\n");
}

// "aaa authentication banner|fail-message" in its one-line and delimited many-line forms: the
// text reaches the general AAA information, the statements after it are read as before (the
// text's lines are no statements), and a text the model cannot hold or without its end is
// reported.
TEST_F(MgmtRecordsBuildTest, AaaAuthenticationBannerAndFailMessage) {
    // The delimiter is whatever stands at the start of the text: "^C" written as two characters,
    // "*", "#" or "%". The same mark ends the text, on the same line or on a later one.
    struct Case {
        const char *name;
        std::string body;
        const char *banner, *fail; /* nullptr: none */
        const char *reported;      /* nullptr: nothing */
    } const cases[] = {
        {"one line", "aaa authentication banner ^CAuthorized users only^C\naaa authentication fail-message *Denied*\n",
         "Authorized users only", "Denied", nullptr},
        {"several lines",
         "aaa authentication banner ^C\nNo entry\nhostname not-a-statement\n^C\n"
         "aaa authentication fail-message #\n  Try again\n#\n",
         "No entry\nhostname not-a-statement", "Try again", nullptr},
        {"text of 512 characters", "aaa authentication banner ^C" + std::string(512, 'x') + "^C\n", nullptr, nullptr,
         "aaa authentication banner: text of 512 characters or more has no place"},
        {"without end", "aaa authentication fail-message %\nlost\n", nullptr, nullptr,
         "aaa authentication fail-message: text without end"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Msg_Entries_Clear();
        // Each text ends with a user statement behind the banner or message. If the reader
        // swallowed too much, that statement would be lost.
        const std::string text = "hostname r1\naaa new-model\n" + c.body + "username ops privilege 15\n";
        // The host name must still be "r1" after parsing. In the second case, a reader that looked
        // into the banner would find another name there.
        EXPECT_EQ(rtrcfg::parse_any(text).hostname, "r1");
        RtrT_Device *dev = make(text);
        ASSERT_NE(dev, nullptr);
        RtrT_Edm_Common *common = Rtr_Device_Common_Get(dev);
        const RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_access(common, dev->device_type);
        ASSERT_NE(g, nullptr);
        // A null expectation demands an unset cell, as EXPECT_STREQ does not take null and an
        // empty string as equal. A text that is too long must therefore be left out entirely, not
        // cut to fit.
        EXPECT_STREQ(g->banner, c.banner);
        EXPECT_STREQ(g->fail_message, c.fail);
        const RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(common, dev->device_type);
        ASSERT_NE(sec, nullptr);
        // This holds for the unfinished text as well: the message without an end is given up and
        // the statement after it is still read.
        EXPECT_EQ(prg_list_size(sec->uac_username_database), 1) << "the statement after the texts";
        /* the parser's reports and the builder's, with the file's line */
        std::string said = all_messages();
        // The text is parsed a second time to get at the parser's own list of issues. A text
        // without its end is noticed while parsing, and this way the check does not depend on
        // which of the two stages reports it.
        for (const rtrcfg::Issue &i : rtrcfg::parse_any(text).issues) said += i.statement + ": " + i.reason + "\n";
        if (c.reported == nullptr) EXPECT_EQ(said, "");
        else EXPECT_NE(said.find(c.reported), std::string::npos) << said;
    }
}

// JunOS syslog destinations: hosts, files, users and the console give the severities of the
// syslog servers, the local buffer, the terminals and the console; a facility override becomes
// the syslog facility.
TEST_F(MgmtRecordsBuildTest, JunosSyslogFilesUsersAndConsole) {
    const std::string braces = "system {\n host-name j1;\n syslog {\n"
                               "  user * {\n   any emergency;\n  }\n"
                               "  host 10.7.7.7 {\n   any notice;\n   facility-override local7;\n  }\n"
                               "  host 10.7.7.8 {\n   any info;\n  }\n"
                               "  file messages {\n   any notice;\n   authorization info;\n  }\n"
                               "  file interactive-commands {\n   interactive-commands any;\n  }\n"
                               "  console {\n   any critical;\n  }\n }\n}\n";
    const std::string set = "set system host-name j1\n"
                            "set system syslog user * any emergency\n"
                            "set system syslog host 10.7.7.7 any notice\n"
                            "set system syslog host 10.7.7.7 facility-override local7\n"
                            "set system syslog host 10.7.7.8 any info\n"
                            "set system syslog file messages any notice\n"
                            "set system syslog file messages authorization info\n"
                            "set system syslog file interactive-commands interactive-commands any\n"
                            "set system syslog console any critical\n";
    for (const std::string &text : {braces, set}) {
        SCOPED_TRACE(text.substr(0, 3));
        RtrT_Device *dev = make(text);
        ASSERT_NE(dev, nullptr);
        RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(Rtr_Device_Common_Get(dev), dev->device_type, dev->device_os);
        ASSERT_NE(lg, nullptr);
        ASSERT_EQ(prg_list_size(lg->syslog_hosts), 2);
        EXPECT_EQ(text_at(lg->syslog_hosts, 1), "10.7.7.8");
        // A higher syslog number is more verbose. The hosts ask for notice, 5, and info, 6, and
        // the record has one level for all servers, so 6 is kept and no host loses messages it
        // asked for.
        EXPECT_EQ(lg->syslog_level, 6) << "the more verbose of the two hosts";
        EXPECT_STREQ(lg->syslog_facility, "local7");
        // The level comes from "any notice" of the file, which is 5. The line for authorization
        // asks for info, 6, and must not raise it, because it covers a single facility. The
        // terminal and console levels follow as emergency, 0, and critical, 2.
        EXPECT_EQ(lg->buffer_level, 5);
        EXPECT_EQ(lg->terminal_level, 0);
        EXPECT_EQ(lg->console_level, 2);
    }
    /* a single facility's level has no place (the model keeps one level per destination) */
    const std::string lost = "Device Configuration Import : A statement not read in file (r1.cfg)\nline ";
    const std::string file = ": options not read: the model has no place for them\n";
    // The store is not cleared between the two forms, so the expected text holds the reports of
    // both, block form first. The comparison is exact, and the facility override and the user
    // destination must not be reported.
    EXPECT_EQ(all_messages(), lost + "16: system syslog file messages authorization" + file + lost +
                                  "19: system syslog file interactive-commands interactive-commands" + file + lost +
                                  "7: system syslog file messages authorization" + file + lost +
                                  "8: system syslog file interactive-commands interactive-commands" + file);
}

// The sample campus: every router's XML export carries its host name under the configured
// "ip domain name", and "aaa new-model" (on as2border1 only) enables the AAA information, which
// "no aaa new-model" (on the others) turns off.
TEST_F(MgmtRecordsBuildTest, ExampleCampusDomainInXmlExportAndAaaStatus) {
    // The configurations come from the shared data directory and not from a string, so the test
    // also covers the reading of files. The macro declares the variable used in the loop.
    SHARED_DATA_DIR(dir, "samples/example-campus/configs");
    int32_t routers = 0;
    for (const char *name : {"as1core1", "as2border1", "as3core1"}) {
        SCOPED_TRACE(name);
        std::string text, error;
        // The reason for a failed read arrives in the error string, which is shown with the
        // assertion. The building step starts only after the text was read.
        ASSERT_TRUE(rtrcfg::read_config_file((dir / (std::string(name) + ".cfg")).c_str(), 1 << 22, text, error)) << error;
        RtrT_Device *dev = make(text);
        ASSERT_NE(dev, nullptr);
        ++routers;
        const std::string xml = xml_export(dev);
        // The export is searched for the router's own name followed by the domain, so each file
        // must supply both the host name and the domain statement.
        EXPECT_NE(xml.find(std::string(name) + ".lab.local"), std::string::npos) << xml;
        RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_access(Rtr_Device_Common_Get(dev), dev->device_type);
        if (std::string(name) == "as2border1") {
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->status, 1);
        } else {
            // The record has to be there even where AAA is switched off. "no aaa new-model" is a
            // statement of its own and leaves status 0, which differs from a device without any
            // AAA record.
            ASSERT_NE(g, nullptr) << "no aaa new-model";
            EXPECT_EQ(g->status, 0);
        }
    }
    EXPECT_EQ(routers, 3);
}

// "ppp authentication|authorization|accounting" under interfaces fill the AAA interface table:
// one entry per interface, one method configuration per statement.
TEST_F(MgmtRecordsBuildTest, InterfacePppMethodListsFillTheAaaInterfaceTable) {
    // The first interface has complete statements and the second has the edge cases: accounting
    // without a list name, and authentication that names no protocol.
    RtrT_Device *dev = make("hostname r1\n"
                            "aaa new-model\n"
                            "interface Serial0/0\n"
                            " encapsulation ppp\n"
                            " ppp authentication chap pap callin DIAL\n"
                            " ppp authorization AUTHOR\n"
                            "interface Serial0/1\n"
                            " encapsulation ppp\n"
                            " ppp accounting\n"
                            " ppp authentication callin\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(Rtr_Device_Common_Get(dev), dev->device_type);
    ASSERT_NE(sec, nullptr);
    ASSERT_EQ(prg_list_size(sec->aaa_interface_table), 2);
    auto *s0 = at<RtrT_Edm_AAA_Interface_Table_Entry>(sec->aaa_interface_table, 0);
    EXPECT_STREQ(s0->name, "Serial0/0");
    // "encapsulation ppp" adds nothing to the table, so the two statements that name AAA functions
    // give two configurations.
    ASSERT_EQ(prg_list_size(s0->method_config_list), 2);
    auto *auth = at<RtrT_Edm_AAA_Methods_Per_Interface_Configuration>(s0->method_config_list, 0);
    // The words of "chap pap callin DIAL" go to three places: the two protocols into their list,
    // "callin" into a flag and the remaining word into the name. The protocols keep their order,
    // with "pap" second.
    EXPECT_STREQ(auth->name, "DIAL");
    EXPECT_EQ(auth->functionality, RTRC_AAA_AUTHENTICATION);
    EXPECT_EQ(auth->call_in, 1);
    ASSERT_EQ(prg_list_size(auth->protocol_list), 2);
    EXPECT_EQ(text_at(auth->protocol_list, 1), "pap");
    auto *author = at<RtrT_Edm_AAA_Methods_Per_Interface_Configuration>(s0->method_config_list, 1);
    EXPECT_STREQ(author->name, "AUTHOR");
    EXPECT_EQ(author->functionality, RTRC_AAA_AUTHORIZATION);
    auto *s1 = at<RtrT_Edm_AAA_Interface_Table_Entry>(sec->aaa_interface_table, 1);
    EXPECT_STREQ(s1->name, "Serial0/1");
    // The second interface has two PPP statements and one configuration. "ppp authentication
    // callin" has no protocol and is reported instead of being stored with an empty list.
    ASSERT_EQ(prg_list_size(s1->method_config_list), 1);
    auto *acct = at<RtrT_Edm_AAA_Methods_Per_Interface_Configuration>(s1->method_config_list, 0);
    // A statement without a list name refers to the list called "default", and the name is written
    // out in the record.
    EXPECT_STREQ(acct->name, "default");
    EXPECT_EQ(acct->functionality, RTRC_AAA_ACCOUNTING);
    const std::string msgs = all_messages();
    EXPECT_NE(msgs.find("ppp authentication"), std::string::npos) << "no protocol given: " << msgs;
}

// Scalar SNMP, RADIUS and TACACS+ settings, the servers' source interfaces and the standard
// access lists that restrict communities, which become the SNMP access lists.
TEST_F(MgmtRecordsBuildTest, ServerSettingsAndSnmpAccessLists) {
    // The access lists stand before the communities that use them. List 10 is used by two
    // communities and list 110 is an extended list, which the SNMP records cannot hold. The same
    // setting is also given twice, first with a number and then with a word.
    RtrT_Device *dev = make("hostname r1\n"
                            "access-list 10 permit 10.50.0.0 0.0.0.255\n"
                            "access-list 10 deny any\n"
                            "access-list 20 permit host 10.50.0.40\n"
                            "access-list 20 permit any\n"
                            "access-list 110 permit ip any any\n"
                            "snmp-server community ExampleRO RO 10\n"
                            "snmp-server community ExampleRW RW 20\n"
                            "snmp-server community Other RO 10\n"
                            "snmp-server community Ext RO 110\n"
                            "snmp-server queue-length 20\n"
                            "snmp-server packetsize 4096\n"
                            "snmp-server trap-timeout 60\n"
                            "snmp-server system-shutdown\n"
                            "snmp-server manager\n"
                            "snmp-server queue-length lots\n"
                            "radius-server vsa send accounting\n"
                            "radius-server vsa send authentication\n"
                            "radius-server optional-passwords\n"
                            "radius-server dead-criteria time 5 tries 3\n"
                            "tacacs-server directed-request restricted no-truncate\n"
                            "ip radius source-interface Lo0\n"
                            "ip tacacs source-interface GigabitEthernet0/0\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    const int32_t type = dev->device_type;
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_access(c, type);
    ASSERT_NE(srv, nullptr);
    // The later "queue-length lots" is reported and must not touch the value, so the 20 of the
    // earlier statement stands.
    EXPECT_EQ(srv->queue_length, 20);
    EXPECT_EQ(srv->packet_size, 4096);
    EXPECT_EQ(srv->timeout, 60);
    EXPECT_EQ(srv->reload_allowed, 1);
    EXPECT_EQ(srv->manager_enabled, 1);
    ASSERT_EQ(prg_list_size(srv->acls), 2) << "10 and 20 once each; 110 is no standard list";
    auto *acl10 = at<RtrT_Edm_Snmp_ACL>(srv->acls, 0);
    EXPECT_EQ(acl10->number, 10);
    // List 10 has two entries and one address. The refusal of everything else is what the end of
    // the list does anyway, so just the permitted source is taken over.
    ASSERT_EQ(prg_list_size(acl10->addresses), 1);
    EXPECT_STREQ(at<RtrT_Edm_Snmp_ACL_IP_Addr>(acl10->addresses, 0)->ip_addr, "10.50.0.0");
    EXPECT_STREQ(at<RtrT_Edm_Snmp_ACL_IP_Addr>(acl10->addresses, 0)->ip_netmask, "255.255.255.0");
    auto *acl20 = at<RtrT_Edm_Snmp_ACL>(srv->acls, 1);
    EXPECT_EQ(acl20->number, 20);
    ASSERT_EQ(prg_list_size(acl20->addresses), 2);
    EXPECT_STREQ(at<RtrT_Edm_Snmp_ACL_IP_Addr>(acl20->addresses, 0)->ip_netmask, "255.255.255.255");
    EXPECT_STREQ(at<RtrT_Edm_Snmp_ACL_IP_Addr>(acl20->addresses, 1)->ip_addr, "0.0.0.0");

    RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, type);
    ASSERT_NE(rad, nullptr);
    // The statements for accounting and authentication add up in one cell, and 3 stands for both
    // together. If the second statement overwrote the first, the value would be that of a single
    // one.
    EXPECT_EQ(rad->vsa_mode, 3);
    EXPECT_EQ(rad->optional_password, 1);
    EXPECT_EQ(rad->dead_criteria_time, 5);
    EXPECT_EQ(rad->dead_criteria_tries, 3);
    // The source interface is spelled out in full, as it is for the syslog source, while the
    // TACACS+ one below was written in full to begin with.
    EXPECT_STREQ(rad->source_interface, "Loopback0");
    RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, type);
    ASSERT_NE(tac, nullptr);
    // "restricted" and "no-truncate" stand in one statement, and the record joins them into one
    // number, 3.
    EXPECT_EQ(tac->directed_request, 3);
    EXPECT_STREQ(tac->source_interface, "GigabitEthernet0/0");
    EXPECT_NE(all_messages().find("snmp-server queue-length"), std::string::npos);
}

// A server group's " deadtime MINUTES" belongs to the group it stands under (RADIUS and TACACS+
// alike); a RADIUS host's "non-standard" marks that host only. Both were passed over once.
TEST_F(MgmtRecordsBuildTest, ServerGroupDeadtimeAndNonStandardRadiusHost) {
    // In each pair of groups, one has a valid deadtime and the other has none or one that is out
    // of range. A value filed with the wrong group would show in the neighbour.
    RtrT_Device *dev = make("hostname r1\n"
                            "aaa new-model\n"
                            "aaa group server tacacs+ TAC-A\n server 10.1.1.20\n"
                            "aaa group server tacacs+ TAC-B\n server 10.1.1.21\n deadtime 7\n"
                            "aaa group server radius RAD-A\n server 10.1.1.30\n deadtime 12\n"
                            "aaa group server radius RAD-B\n deadtime 2000\n"
                            "radius-server host 10.1.1.30 auth-port 1812 non-standard key R4dKey\n"
                            "radius-server host 10.1.1.31 key R4dKey2\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    const int32_t type = dev->device_type;
    RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, type);
    ASSERT_NE(tac, nullptr);
    ASSERT_EQ(prg_list_size(tac->group_list), 2);
    // TAC-A comes right before the group that sets 7. Its 0 proves that the value was not given to
    // the first group or to all of them.
    EXPECT_EQ(at<RtrT_Edm_TACACS_Group_Table>(tac->group_list, 0)->deadtime, 0) << "TAC-A sets none";
    EXPECT_EQ(at<RtrT_Edm_TACACS_Group_Table>(tac->group_list, 1)->deadtime, 7);
    RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, type);
    ASSERT_NE(rad, nullptr);
    ASSERT_EQ(prg_list_size(rad->group_list), 2);
    EXPECT_EQ(at<RtrT_Edm_Radius_Group_Table>(rad->group_list, 0)->deadtime, 12);
    // The group itself is kept with its name even though its one setting was refused, so the group
    // list still has two entries.
    EXPECT_EQ(at<RtrT_Edm_Radius_Group_Table>(rad->group_list, 1)->deadtime, 0) << "out of range: reported, not kept";
    ASSERT_EQ(prg_list_size(rad->host_list), 2);
    auto *marked = at<RtrT_Edm_Radius_Host_Information>(rad->host_list, 0);
    // "non-standard" stands between the port and the key. The checks after it make sure the word
    // ends neither the reading of the options nor becomes part of the key.
    EXPECT_EQ(marked->non_standard, 1);
    EXPECT_EQ(marked->auth_port, 1812);
    EXPECT_STREQ(marked->key, "R4dKey");
    // The second host has no such word and must show 0, so the mark is not carried over from the
    // host before it.
    EXPECT_EQ(at<RtrT_Edm_Radius_Host_Information>(rad->host_list, 1)->non_standard, 0);
    const std::string msgs = all_messages();
    EXPECT_NE(msgs.find("deadtime"), std::string::npos) << msgs;
}

// "aaa dnis map" statements fill the DNIS-to-server-group mapping and the "aaa preauth" block
// the pre-authentication record; the pre-authentication password stays in its cell.
TEST_F(MgmtRecordsBuildTest, AaaDnisMappingAndPreauthentication) {
    // The number 5551234 is mapped twice, for authentication and for accounting, and both mappings
    // are kept. The third mapping lacks its group and is the one to be reported.
    RtrT_Device *dev = make("hostname r1\n"
                            "aaa new-model\n"
                            "aaa dnis map enable\n"
                            "aaa dnis map 5551234 authentication ppp group DIAL-RAD\n"
                            "aaa dnis map 5551234 accounting network stop-only broadcast group DIAL-ACCT\n"
                            "aaa dnis map 5559999 authentication ppp\n"
                            "aaa preauth\n"
                            " group PRE-RAD\n"
                            " dnis required accept-stop password PreS3cret\n"
                            " clid if-avail\n"
                            " dnis bypass FREE-NUMBERS\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    RtrT_Edm_AAA_DNIS_Server_Mapping *map = Rtr_Edm_aaa_dnis_server_map_info_access(c, dev->device_type);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->status, 1);
    // The list holds one record per usable mapping and not one per dialled number, so equal
    // numbers may stand next to each other.
    ASSERT_EQ(prg_list_size(map->parameter_list), 2);
    auto *auth = at<RtrT_Edm_AAA_DNIS_Server_Map_Parameters>(map->parameter_list, 0);
    EXPECT_STREQ(auth->dnis_number, "5551234");
    EXPECT_EQ(auth->functionality, RTRC_AAA_AUTHENTICATION);
    EXPECT_STREQ(auth->type, "ppp");
    EXPECT_STREQ(auth->server_group, "DIAL-RAD");
    auto *acct = at<RtrT_Edm_AAA_DNIS_Server_Map_Parameters>(map->parameter_list, 1);
    // "stop-only" is stored as 1, the same value the method lists use for it. "broadcast" stands
    // between the notice and the group and sets its own flag.
    EXPECT_EQ(acct->accounting_notice, 1);
    EXPECT_EQ(acct->broadcast, 1);
    EXPECT_STREQ(acct->server_group, "DIAL-ACCT");

    RtrT_Edm_AAA_Pre_Auth *pa = Rtr_Edm_aaa_pre_auth_access(c, dev->device_type);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->status, 1);
    EXPECT_STREQ(pa->server_group, "PRE-RAD");
    // Three lines under "aaa preauth" begin with a kind of number check, but "dnis bypass" is no
    // check. It goes to the bypass list, so two configurations remain.
    ASSERT_EQ(prg_list_size(pa->group_config_list), 2);
    auto *dnis = at<RtrT_Edm_AAA_Pre_Auth_Group_Config>(pa->group_config_list, 0);
    EXPECT_EQ(dnis->method, 1);
    // "required" is stored as 2 and "if-avail" of the next entry as 1. The words after it,
    // "accept-stop" and the password, belong to the same entry.
    EXPECT_EQ(dnis->condition, 2);
    EXPECT_EQ(dnis->accept_stop, 1);
    EXPECT_STREQ(dnis->password, "PreS3cret");
    EXPECT_EQ(at<RtrT_Edm_AAA_Pre_Auth_Group_Config>(pa->group_config_list, 1)->condition, 1);
    ASSERT_EQ(prg_list_size(pa->bypass_dnis_list), 1);
    EXPECT_EQ(text_at(pa->bypass_dnis_list, 0), "FREE-NUMBERS");

    const std::string msgs = all_messages();
    EXPECT_NE(msgs.find("aaa dnis map"), std::string::npos) << "the mapping without a group: " << msgs;
    // The pre-authentication password is checked in its cell above and must be absent from the
    // messages, although this text does cause a report.
    EXPECT_EQ(msgs.find("PreS3cret"), std::string::npos);
}

/* A user whose line gives no privilege has the device's level: 1 on IOS, 2 on a firewall;
 * IOS-XR and NX-OS users have no level, so theirs keeps the record's 15, which is never written.
 * A level the line gives stands. */
TEST_F(MgmtRecordsBuildTest, UserPrivilegeWithoutALevel) {
    // The default depends on the platform, so each pair of texts differs in its opening lines.
    // "IOS level 0" guards against taking a written 0 for a missing level, which would turn it
    // into 1.
    const struct {
        const char *name, *text;
        int32_t level;
    } cases[] = {
        {"IOS", "version 15.2\nhostname r1\nusername bob secret 5 $1$ab$cd\n", 1},
        {"IOS with a level", "version 15.2\nhostname r1\nusername bob privilege 15 secret 5 $1$ab$cd\n", 15},
        {"IOS level 0", "version 15.2\nhostname r1\nusername bob privilege 0 password 0 pw\n", 0},
        {"ASA", "ASA Version 9.8(4)\nhostname fw1\nusername bob password Pw1 encrypted\n", 2},
        {"ASA with a level", "ASA Version 9.8(4)\nhostname fw1\nusername bob password Pw1 encrypted privilege 15\n", 15},
        {"IOS-XR", "!! IOS XR Configuration 6.5.3\nhostname xr1\nusername bob\n group root-lr\n secret 5 $1$ab$cd\n", 15},
        {"NX-OS", "version 9.3(9)\nhostname n1\nusername bob password 5 $5$ab$cd role network-admin\n", 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Device *dev = make(c.text);
        ASSERT_NE(dev, nullptr);
        // The two firewall cases keep their users in the router half, the same detour as in the
        // test of the user hashes.
        const bool firewall = dev->device_type == RTRC_DEVICE_FIREWALL || dev->device_type == RTRC_DEVICE_FIREWALL_SWITCH;
        RtrT_Edm_Security *sec =
            Rtr_Edm_Security_Access(Rtr_Device_Common_Get(dev), firewall ? RTRC_DEVICE_ROUTER : dev->device_type);
        ASSERT_NE(sec, nullptr);
        ASSERT_EQ(prg_list_size(sec->uac_username_database), 1);
        const auto *u = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 0);
        EXPECT_STREQ(u->username, "bob");
        // For IOS-XR and NX-OS the expected 15 is the record's starting value and says nothing
        // about the user's rights. Code that writes or compares levels has to know the platform
        // before it uses this number.
        EXPECT_EQ(u->privilege_level, c.level);
    }
}

/* A PIX/ASA firewall files its management plane in the router half (a firewall has no half of
 * its own) and speaks its own forms: hosts behind an interface name, server groups by protocol,
 * method lists per console access, users with privilege after the password, remote access by
 * network. */
TEST_F(MgmtRecordsBuildTest, FirewallFormsFillTheRouterHalf) {
    // Several statements here would mislead a reader made for routers: the interface name in front
    // of the host, the timeout of ssh next to its networks, and the key of a server on an indented
    // line. Each has a check below that fails if the IOS reading were applied.
    RtrT_Device *dev = make("ASA Version 9.8(4)\n"
                            "hostname fw1\n"
                            "interface GigabitEthernet0/1\n nameif inside\n security-level 100\n"
                            " ip address 10.1.0.1 255.255.255.0\n"
                            "logging enable\n"
                            "logging buffered warnings\n"
                            "logging buffer-size 65536\n"
                            "logging trap informational\n"
                            "logging host inside 10.1.0.20\n"
                            "logging host inside 10.1.0.21 6/1470\n"
                            "snmp-server host inside 10.1.0.25 community pollComm version 2c\n"
                            "snmp-server host inside 10.1.0.26 poll\n"
                            "snmp-server community pollComm\n"
                            "aaa-server TAC protocol tacacs+\n"
                            "aaa-server TAC (inside) host 10.1.0.40\n key T4cKey\n timeout 5\n"
                            "aaa-server RAD protocol radius\n"
                            "aaa-server RAD (inside) host 10.1.0.41 R4dKey\n"
                            "aaa authentication ssh console TAC LOCAL\n"
                            "aaa authorization command TAC\n"
                            "username admin password AbCdHash encrypted privilege 15\n"
                            "username ops password Plain1 privilege 5\n"
                            "enable password EnHash encrypted\n"
                            "ssh 10.1.0.0 255.255.255.0 inside\n"
                            "ssh 10.9.0.0 255.255.0.0 inside\n"
                            "ssh timeout 10\n"
                            "telnet 10.1.5.0 255.255.255.0 inside\n");
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->device_type, RTRC_DEVICE_FIREWALL);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->security_switch, nullptr);
    // The accessor gives null for the firewall's own type, and the check holds that in place.
    // Whoever reads a firewall's management records has to ask with the router's type, as the
    // constant below does for the rest of the test.
    EXPECT_EQ(Rtr_Edm_Security_Access(c, RTRC_DEVICE_FIREWALL), nullptr) << "type 5 selects no half";
    const int32_t type = RTRC_DEVICE_ROUTER;

    RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(c, type, dev->device_os);
    ASSERT_NE(lg, nullptr);
    // The status comes from "logging enable". The size stands in a statement of its own on a
    // firewall, "logging buffer-size", and not next to the level as on IOS.
    EXPECT_EQ(lg->status, 1);
    EXPECT_EQ(lg->buffer_level, 4);
    EXPECT_EQ(lg->buffer_size, 65536);
    EXPECT_EQ(lg->syslog_level, 6);
    ASSERT_EQ(prg_list_size(lg->syslog_hosts), 2);
    EXPECT_EQ(text_at(lg->syslog_hosts, 0), "10.1.0.20") << "the host, not the interface name";
    // The second host carries a protocol and port, "6/1470", after the address. The entry holds
    // the address alone.
    EXPECT_EQ(text_at(lg->syslog_hosts, 1), "10.1.0.21");

    RtrT_Edm_Snmp_Server *snmp = Rtr_Edm_snmp_server_access(c, type);
    ASSERT_NE(snmp, nullptr);
    ASSERT_EQ(prg_list_size(snmp->hosts), 2);
    auto *h1 = at<RtrT_Edm_Snmp_Server_Host>(snmp->hosts, 0);
    EXPECT_STREQ(h1->host_name, "10.1.0.25");
    EXPECT_STREQ(h1->community_str, "pollComm");
    // The community stands before the version in this form, the other way round from IOS. Both
    // must be found, and 2c is stored as 1 as in the router test.
    EXPECT_EQ(h1->version, 1);
    EXPECT_EQ(h1->all_traps, 1);
    auto *h2 = at<RtrT_Edm_Snmp_Server_Host>(snmp->hosts, 1);
    // The last word of this host is "poll", an option. Taking it for a community would be the
    // natural mistake, hence the check for null.
    EXPECT_EQ(h2->community_str, nullptr);
    EXPECT_EQ(h2->all_traps, 0) << "a polling station receives no traps";

    RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, type);
    ASSERT_NE(tac, nullptr);
    ASSERT_EQ(prg_list_size(tac->host_list), 1);
    auto *th = at<RtrT_Edm_TACACS_Host_Information>(tac->host_list, 0);
    EXPECT_STREQ(th->name, "10.1.0.40");
    // The host's key and timeout are given on lines of their own under the statement. The RADIUS
    // server below has its key at the end of the host line, so both places are covered.
    EXPECT_STREQ(th->key, "T4cKey") << "the key indented under the host";
    EXPECT_EQ(th->timeout, 5);
    auto *tg = at<RtrT_Edm_TACACS_Group_Table>(tac->group_list, 0);
    EXPECT_STREQ(tg->name, "TAC");
    // A host statement names its group, and that fills two records: the host list with key and
    // timeout, and the group with the address. The protocol of the group decides whether both go
    // to TACACS+ or to RADIUS.
    EXPECT_EQ(text_at(tg->address_list, 0), "10.1.0.40");
    RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, type);
    ASSERT_NE(rad, nullptr);
    EXPECT_STREQ(at<RtrT_Edm_Radius_Host_Information>(rad->host_list, 0)->key, "R4dKey");
    auto *rg = at<RtrT_Edm_Radius_Group_Table>(rad->group_list, 0);
    EXPECT_STREQ(rg->name, "RAD");
    EXPECT_STREQ(at<RtrT_Edm_Radius_Server_Information>(rg->server_list, 0)->host_name, "10.1.0.41");

    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, type);
    ASSERT_NE(sec, nullptr);
    // There is no "aaa new-model" in this text. The status is 1 all the same, because the
    // firewall's AAA statements are in use.
    EXPECT_EQ(Rtr_Edm_aaa_gen_info_access(c, type)->status, 1);
    ASSERT_EQ(prg_list_size(sec->aaa_method_lists), 2);
    auto *ssh = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 0);
    // In "aaa authentication ssh console TAC LOCAL" the access kind becomes the type and "console"
    // the name. The server group is written as a method with the prefix "group", and "LOCAL"
    // becomes "local", so the lists read like those of a router.
    EXPECT_STREQ(ssh->name, "console");
    EXPECT_STREQ(ssh->type, "ssh");
    EXPECT_EQ(text_at(ssh->methods, 0), "group TAC");
    EXPECT_EQ(text_at(ssh->methods, 1), "local");
    auto *cmd = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 1);
    // The authorization statement names no list and gets the name "default".
    EXPECT_STREQ(cmd->name, "default");
    EXPECT_EQ(cmd->functionality, RTRC_AAA_AUTHORIZATION);

    ASSERT_EQ(prg_list_size(sec->uac_username_database), 2);
    auto *admin = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 0);
    EXPECT_EQ(admin->privilege_level, 15) << "the privilege after the password";
    EXPECT_STREQ(admin->encryption_password, "AbCdHash");
    // With "encrypted" after it, the password is a hash and goes to the other cell, so this one
    // stays null. The user "ops" below has the same statement without that word and is stored the
    // other way round.
    EXPECT_EQ(admin->password, nullptr);
    auto *ops = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 1);
    EXPECT_EQ(ops->privilege_level, 5);
    EXPECT_STREQ(ops->password, "Plain1");
    auto *en = at<RtrT_Edm_UAC_Cisco_Enable_Password_Secret>(sec->uac_enable_password_secret, 0);
    // The enable statement gives no level, and the row gets 15.
    EXPECT_EQ(en->level, 15);
    EXPECT_STREQ(en->encrypted_password, "EnHash");

    ASSERT_EQ(prg_list_size(sec->line_table), 2) << "one line per remote-access protocol";
    auto *ssh_line = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 0);
    EXPECT_EQ(ssh_line->line_type, 0);
    EXPECT_EQ(text_at(ssh_line->transport_in, 0), "ssh");
    // The two ssh networks go into one entry as two admitted sources. "ssh timeout 10" starts with
    // the same word but is no network, and a third element would mean it had been taken for one.
    ASSERT_EQ(prg_list_size(ssh_line->access_class_in), 2);
    // The network, its mask and the interface stay together in one string. On a router the same
    // list holds the number or name of an access list, so a reader must be ready for both.
    EXPECT_EQ(text_at(ssh_line->access_class_in, 1), "10.9.0.0 255.255.0.0 inside");
    EXPECT_EQ(text_at(at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 1)->transport_in, 0), "telnet");

    const std::string msgs = all_messages();
    // The community counts as a secret here too, next to the keys and passwords. The loop names
    // the value that leaked when it fails.
    for (const char *secret : {"T4cKey", "R4dKey", "AbCdHash", "Plain1", "EnHash", "pollComm"})
        EXPECT_EQ(msgs.find(secret), std::string::npos) << secret;
}

/* The same words on a router keep their IOS meaning: "ssh" and "aaa-server" are no router
 * statements, and "logging host NAME" names a host. */
TEST_F(MgmtRecordsBuildTest, FirewallFormsStayOnFirewalls) {
    RtrT_Device *dev = make("hostname r1\n"
                            "logging host loghost\n"
                            "aaa-server TAC protocol tacacs+\n"
                            "ssh 10.1.0.0 255.255.255.0 inside\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    ASSERT_NE(c, nullptr);
    RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(c, RTRC_DEVICE_ROUTER, dev->device_os);
    ASSERT_NE(lg, nullptr);
    // "loghost" stands where a firewall would have the interface name. On a router it is the host
    // and must be kept, with no further word expected.
    EXPECT_EQ(text_at(lg->syslog_hosts, 0), "loghost");
    // The "aaa-server" statement would create a TACACS+ record on a firewall. On a router the
    // accessor must still return null.
    EXPECT_EQ(Rtr_Edm_tacacs_config_access(c, RTRC_DEVICE_ROUTER), nullptr);
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, RTRC_DEVICE_ROUTER);
    // Either there is no security record at all or it has no line table. Both show that the ssh
    // statement opened no line, and the test leaves open which of them is the case.
    EXPECT_TRUE(sec == nullptr || sec->line_table == nullptr);
}

} // namespace

// A JunOS user's uid and a login class of the file's own have no place in the model: reported
// with their line (the class's definition too); the user is kept, with the privilege level of
// a class the model knows.
/* A user of a login class of the file's own gets the level the class's permissions give (no
 * "configure" or "all": 1), in both forms; a class the file does not define gives the lowest
 * level, never a full administrator's, and is reported, as are a user's uid and the class's
 * settings other than its permissions. */
TEST_F(MgmtRecordsBuildTest, JunosUidAndOwnLoginClasses) {
    // Each user stands for one way of getting a level, and the classes are defined before the
    // users that refer to them. The permissions are given in both ways, as a bracketed list and as
    // repeated statements for OPS.
    RtrT_Device *dev = make("set system host-name j1\n"
                            "set system login class NOC permissions [ view view-configuration ]\n"
                            "set system login class NOC idle-timeout 30\n"
                            "set system login class OPS permissions clear\n"
                            "set system login class OPS permissions view\n"
                            "set system login class ADM permissions [ configure view ]\n"
                            "set system login user alice uid 2001 class read-only\n"
                            "set system login user bob class NOC\n"
                            "set system login user carol class OPS\n"
                            "set system login user dave class ADM\n"
                            "set system login user erin class GHOST\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(Rtr_Device_Common_Get(dev), dev->device_type);
    ASSERT_NE(sec, nullptr);
    // NOC grants view permissions alone and gives 1. OPS collects "clear" and "view" from two
    // lines and gives 5, so the second line must add to the first. ADM contains "configure" and
    // gives 15. GHOST is not defined and gives 0, and "read-only" is known without a definition.
    const struct {
        const char *user;
        int32_t level;
    } want[] = {{"alice", 1}, {"bob", 1}, {"carol", 5}, {"dave", 15}, {"erin", 0}};
    ASSERT_EQ(prg_list_size(sec->uac_username_database), static_cast<int32_t>(std::size(want)));
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(want)); ++i) {
        const auto *u = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, i);
        EXPECT_STREQ(u->username, want[i].user);
        EXPECT_EQ(u->privilege_level, want[i].level) << want[i].user;
    }
    const std::string m = all_messages();
    for (const char *said :
         {"line 3: system login class NOC: login class not read", "line 7: system login user alice: uid not read",
          "line 11: system login user erin class: login class the file does not define"})
        EXPECT_NE(m.find(said), std::string::npos) << said << "\n" << m;
    for (const char *unsaid : {"line 2:", "line 4:", "line 8:", "of the file's own not read"})
        EXPECT_EQ(m.find(unsaid), std::string::npos) << unsaid << "\n" << m;

    // The block form needs its own run, as the permissions are found by nesting here and not by
    // the repeated class name.
    RtrT_Device *braces = make("system {\n"
                               "    host-name j2;\n"
                               "    login {\n"
                               "        class noc-ro {\n"
                               "            permissions [ view view-configuration ];\n"
                               "        }\n"
                               "        user noc {\n"
                               "            class noc-ro;\n"
                               "        }\n"
                               "    }\n"
                               "}\n");
    ASSERT_NE(braces, nullptr);
    RtrT_Edm_Security *bsec = Rtr_Edm_Security_Access(Rtr_Device_Common_Get(braces), braces->device_type);
    ASSERT_NE(bsec, nullptr);
    ASSERT_EQ(prg_list_size(bsec->uac_username_database), 1);
    EXPECT_EQ(at<RtrT_Edm_UAC_Username_Database_Entry>(bsec->uac_username_database, 0)->privilege_level, 1);
}

namespace {

/* The notification types of a list, by their symbols, joined by ",". */
std::string trap_names(PrgT_List *list) {
    // Turns a list of trap types into one line of text, so a test can compare content and order
    // with a single string. An empty list gives an empty string, the form in which the cases below
    // write "no type".
    std::string out;
    for (int32_t i = 0; i < prg_list_size(list); ++i) {
        // The element is a notification type and not a record, so it is dereferenced for the
        // lookup. A type without a symbol shows as "?" and cannot be mistaken for an empty list.
        const char *s = Rtr_Snmp_Server_Notification_Type_Symbol_Get(*at<RtrT_Edm_Snmp_Server_Notification_Type>(list, i));
        out += (out.empty() ? "" : ",") + std::string(s != nullptr ? s : "?");
    }
    return out;
}

} // namespace

// "... enable traps TYPE [OPTIONS]": the type, or the child types its options name; a type the
// model has none for and options that name no child are reported as not read (the device takes
// them), never passed over and never called malformed.
TEST_F(MgmtRecordsBuildTest, TrapTypesAndTheirOptions) {
    // The cases separate three outcomes. Options that name child types replace the parent, as with
    // "envmon fan shutdown". An option without a child leaves the parent in place and is reported,
    // as with "bgp state-changes". A type the model lacks enables nothing and is reported once by
    // its name.
    struct Case {
        const char *statement;
        const char *types;    /* the enabled types */
        const char *reported; /* the report's key and reason, or "" */
    } const cases[] = {
        {"snmp-server enable traps snmp linkdown linkup", "LinkDown,LinkUp", ""},
        {"snmp-server enable traps envmon fan shutdown status", "Envmon Fan,Envmon Shutdown",
         "snmp-server enable traps envmon status: trap option not read"},
        {"snmp-server enable traps bgp state-changes", "Bgp", "snmp-server enable traps bgp state-changes: trap option not read"},
        {"snmp-server enable traps entity", "Entity", ""},
        {"snmp-server enable traps system", "System", ""}, /* named by the type's own name */
        {"snmp-server enable traps cpu threshold", "",
         "snmp-server enable traps cpu: trap type not read: the model has no place for it"},
        /* the two flash types have no parent type: the keyword alone enables both */
        {"snmp-server enable traps flash insertion removal", "Flash Insert,Flash Remove", ""},
        {"snmp-server enable traps flash", "Flash Insert,Flash Remove", ""},
        {"snmp-server enable traps flash insertion dummy", "Flash Insert",
         "snmp-server enable traps flash dummy: trap option not read"},
        /* the IOS-XR form named as written, in a file that does not show it is IOS-XR */
        {"snmp-server traps flash removal", "Flash Remove", ""},
        {"snmp-server traps rf", "", "snmp-server traps rf: trap type not read: the model has no place for it"},
        {"snmp-server traps ospf state-change if-state-change", "", "snmp-server traps ospf: trap type not read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        Ets_Msg_Entries_Clear();
        RtrT_Device *dev = make(std::string("hostname r1\n") + c.statement + "\n");
        ASSERT_NE(dev, nullptr);
        RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_access(Rtr_Device_Common_Get(dev), dev->device_type);
        // The SNMP record is expected even in the cases that enable nothing, so a refused trap
        // type does not make the whole statement vanish.
        ASSERT_NE(srv, nullptr);
        EXPECT_EQ(trap_names(srv->enabled_traps), c.types);
        const std::string msgs = all_messages();
        if (*c.reported == '\0') EXPECT_EQ(msgs, "");
        else EXPECT_NE(msgs.find(std::string("line 2: ") + c.reported), std::string::npos) << msgs;
        EXPECT_EQ(msgs.find("malformed"), std::string::npos) << msgs;
    }
    /* a host's type keywords: each one a type ("flash" both flash types) */
    Ets_Msg_Entries_Clear();
    // The first word after the address is the community, and the words that follow are types.
    // Reading "Pub" as a type would be wrong, and so would showing it in the report.
    RtrT_Device *dev = make("hostname r1\nsnmp-server host 10.0.0.9 Pub bgp ospf flash\n");
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_access(Rtr_Device_Common_Get(dev), dev->device_type);
    ASSERT_NE(srv, nullptr);
    // The host has its own list of types next to the device's enabled ones. "ospf" is left out and
    // reported, and the words around it are still read.
    EXPECT_EQ(trap_names(at<RtrT_Edm_Snmp_Server_Host>(srv->hosts, 0)->traps), "Bgp,Flash Insert,Flash Remove");
    EXPECT_NE(all_messages().find("A statement not read in file (r1.cfg)\nline 2: snmp-server host 10.0.0.9 ospf: trap type not "
                                  "read: the model has no place for it"),
              std::string::npos)
        << all_messages();
    EXPECT_EQ(all_messages().find("Pub"), std::string::npos) << "the community is never shown";
}

// A group's "server name NAME" is the "radius|tacacs server NAME" block of that name, written
// before or after the group; its address, ports, timeout and retries go with it. The server
// records keep what the file gives and nothing else: a group member has no timeout or retries
// of its own unless the file gives them, and neither has the SNMP server a queue length,
// packet size or trap timeout.
TEST_F(MgmtRecordsBuildTest, NamedServersAndValuesOnlyWhenConfigured) {
    // The group refers to EARLY, defined above it, and to LATE, defined below it. So the names
    // cannot be resolved while the group is being read and have to wait until the blocks are
    // known. In the LATE block the key also comes before the address.
    RtrT_Device *dev = make("hostname r1\n"
                            "radius server EARLY\n"
                            " address ipv4 10.0.0.1 auth-port 1812 acct-port 1813\n"
                            " timeout 9\n"
                            "aaa group server radius G\n"
                            " server name EARLY\n"
                            " server name LATE\n"
                            " server 10.0.0.3\n"
                            "aaa group server tacacs+ T\n"
                            " server name TLATE\n"
                            "radius server LATE\n"
                            " key 7 0822455D0A16\n"
                            " address ipv4 10.0.0.2\n"
                            "tacacs server TLATE\n"
                            " address ipv4 10.0.0.4\n"
                            " port 4949\n"
                            "snmp-server location lab\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    const int32_t type = dev->device_type;
    RtrT_Edm_Radius_Configuration *rad = Rtr_Edm_radius_config_access(c, type);
    ASSERT_NE(rad, nullptr);
    ASSERT_EQ(prg_list_size(rad->host_list), 2);
    auto *late = at<RtrT_Edm_Radius_Host_Information>(rad->host_list, 1);
    EXPECT_STREQ(late->name, "10.0.0.2") << "the key before the address: the same server";
    EXPECT_STREQ(late->key, "0822455D0A16");
    ASSERT_EQ(prg_list_size(rad->group_list), 1);
    PrgT_List *members = at<RtrT_Edm_Radius_Group_Table>(rad->group_list, 0)->server_list;
    ASSERT_EQ(prg_list_size(members), 3);
    const struct {
        uint32_t address;
        const char *host;
        int32_t auth, acct, timeout, retransmit;
    } want[] = {{0x0A000001u, "EARLY", 1812, 1813, 9, -1},
                {0x0A000002u, "LATE", 1645, 1646, -1, -1},
                {0x0A000003u, "10.0.0.3", 1645, 1646, -1, -1}};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto *m = at<RtrT_Edm_Radius_Server_Information>(members, i);
        EXPECT_EQ(m->address, want[i].address);
        // The member keeps the name used in the group, "EARLY", next to the address found for it.
        // A member given by address has that address as its name.
        EXPECT_STREQ(m->host_name, want[i].host);
        EXPECT_EQ(m->auth_port, want[i].auth);
        EXPECT_EQ(m->acct_port, want[i].acct);
        EXPECT_EQ(m->timeout, want[i].timeout);
        EXPECT_EQ(m->retransmit, want[i].retransmit);
    }
    RtrT_Edm_TACACS_Configuration *tac = Rtr_Edm_tacacs_config_access(c, type);
    ASSERT_NE(tac, nullptr);
    // The TACACS+ group stores addresses, so "TLATE" must have been replaced by the address of its
    // block, which comes after the group in the text.
    EXPECT_EQ(text_at(at<RtrT_Edm_TACACS_Group_Table>(tac->group_list, 0)->address_list, 0), "10.0.0.4");
    ASSERT_EQ(prg_list_size(tac->host_list), 1);
    EXPECT_EQ(at<RtrT_Edm_TACACS_Host_Information>(tac->host_list, 0)->port, 4949);

    RtrT_Edm_Snmp_Server *snmp = Rtr_Edm_snmp_server_access(c, type);
    ASSERT_NE(snmp, nullptr);
    // The text has one SNMP statement, and it is the location. The other settings must read -1,
    // "not given", instead of a platform's usual value.
    EXPECT_EQ(snmp->queue_length, -1);
    EXPECT_EQ(snmp->packet_size, -1);
    EXPECT_EQ(snmp->timeout, -1);
    // An empty store shows that the forward references were resolved without complaint and that no
    // line inside the server blocks was passed over.
    EXPECT_EQ(all_messages(), "");
}

// NX-OS: "aaa accounting default group G" is the default accounting list of no type, several
// groups follow one "group"; "line vty" numbers no line; the console, terminal and buffer keep no
// IOS value (a version "N.N(N)" tells NX-OS). IOS-XR "line console" is line 0.
TEST_F(MgmtRecordsBuildTest, NxosWordOrdersAndDefaults) {
    // The first line tells the platform, and the word order follows from it. In "aaa accounting
    // default group TACS local" the list name stands where IOS would have the type.
    RtrT_Device *dev = make("version 9.3(9)\n"
                            "hostname nx1\n"
                            "aaa accounting default group TACS local\n"
                            "aaa authentication login default group T1 T2 local\n"
                            "logging server 10.0.0.5 3\n"
                            "line vty\n"
                            "  access-class VTY in\n"
                            "ip access-list VTY\n"
                            "  10 permit ip 10.0.0.0/8 any\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Common *c = Rtr_Device_Common_Get(dev);
    const int32_t type = dev->device_type;
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(c, type);
    ASSERT_NE(sec, nullptr);
    ASSERT_EQ(prg_list_size(sec->aaa_method_lists), 2);
    auto *acct = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 0);
    EXPECT_STREQ(acct->name, "default");
    // The type is null and not an empty string or "default". Code that compares types must allow
    // for a list without one.
    EXPECT_EQ(acct->type, nullptr);
    EXPECT_EQ(acct->functionality, RTRC_AAA_ACCOUNTING);
    EXPECT_EQ(text_at(acct->methods, 0), "group TACS");
    EXPECT_EQ(text_at(acct->methods, 1), "local");
    auto *login = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 1);
    // One "group" is followed by two names. Each becomes a method with the prefix of its own,
    // "group T1" and "group T2", and "local" ends the row of groups, which gives three methods.
    ASSERT_EQ(prg_list_size(login->methods), 3);
    EXPECT_EQ(text_at(login->methods, 1), "group T2");
    auto *vty = at<RtrT_Edm_Line_Table_Entry>(sec->line_table, 0);
    EXPECT_EQ(vty->line_type, 0);
    EXPECT_EQ(vty->is_range, 0);
    EXPECT_EQ(vty->line_number, -1);
    EXPECT_EQ(text_at(vty->access_class_in, 0), "VTY");
    RtrT_Edm_Logging *lg = Rtr_Edm_logging_access(c, type, dev->device_os);
    ASSERT_NE(lg, nullptr);
    // The level stands after the server's address. The buffer size below has -1 as its value for
    // "not given".
    EXPECT_EQ(lg->syslog_level, 3);
    EXPECT_EQ(lg->buffer_size, -1);
    // The three levels must lie below -1. The value -1 would claim that the destinations were
    // switched off, and a severity would claim a setting that the text does not contain.
    for (int32_t level : {lg->console_level, lg->terminal_level, lg->buffer_level}) EXPECT_LT(level, -1) << "not stated";
    EXPECT_EQ(all_messages(), "");

    RtrT_Device *xr = make("!! IOS XR Configuration 6.5.3\nhostname xr1\nline console\n transport input ssh\n");
    RtrT_Edm_Security *xsec = Rtr_Edm_Security_Access(Rtr_Device_Common_Get(xr), xr->device_type);
    ASSERT_NE(xsec, nullptr);
    // On IOS-XR the console line has no number in the text but gets 0, unlike the NX-OS vty above
    // with its -1.
    EXPECT_EQ(at<RtrT_Edm_Line_Table_Entry>(xsec->line_table, 0)->line_number, 0);
}

// IOS-XE gives a method list's notice and groups on lines under it; a "commands" list's levels may
// be a range ("0-1,15").
TEST_F(MgmtRecordsBuildTest, MethodListsInBlockFormAndCommandLevels) {
    // The first list is spread over indented lines and the second is written in one line. The two
    // checks of the notice, 2 for "start-stop" and 1 for "stop-only", show that both forms end in
    // the same cells.
    RtrT_Device *dev = make("hostname r1\n"
                            "aaa new-model\n"
                            "aaa accounting exec default\n"
                            " action-type start-stop\n"
                            " broadcast\n"
                            " group tacacs+\n"
                            "aaa accounting commands 0-1,15 default stop-only group tacacs+\n");
    ASSERT_NE(dev, nullptr);
    RtrT_Edm_Security *sec = Rtr_Edm_Security_Access(Rtr_Device_Common_Get(dev), dev->device_type);
    ASSERT_NE(sec, nullptr);
    ASSERT_EQ(prg_list_size(sec->aaa_method_lists), 2);
    auto *exec = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 0);
    EXPECT_STREQ(exec->type, "exec");
    EXPECT_EQ(exec->accounting_notice, 2);
    EXPECT_EQ(exec->broadcast, 1);
    // "broadcast" and the action type stand among the lines of the block but are no methods. Only
    // the group line adds one, in the same "group NAME" form as elsewhere.
    ASSERT_EQ(prg_list_size(exec->methods), 1);
    EXPECT_EQ(text_at(exec->methods, 0), "group tacacs+");
    auto *commands = at<RtrT_Edm_AAA_Method_List_Configuration>(sec->aaa_method_lists, 1);
    // The levels stay as written, "0-1,15", behind the word "commands". They are not split into
    // several lists, so code that wants a single level has to read the range itself.
    EXPECT_STREQ(commands->type, "commands 0-1,15");
    EXPECT_STREQ(commands->name, "default");
    EXPECT_EQ(commands->accounting_notice, 1);
    EXPECT_EQ(all_messages(), "");
}
