/* CatOS switches from the Cisco stand-in: the language told apart from the other "set" languages
 * by content, the switch model's VLANs and ports (access ports, trunks with their allowed and
 * native VLANs), the management records (sc0/me1 with their routes, the IP permit list, SNMP,
 * syslog, session information, local users and the TACACS+ and RADIUS servers with their "clear"
 * forms), and bad or cut files reported with their lines. */
#include "records_build_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "edm_device.h"
#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_tacacs.h"
#include "mgmt/rtr_uac.h"

namespace {

using rtrcfg::Syntax;

// Parses CatOS switch configurations and checks the result at three stages: the parsed
// configuration with its issues and line states, the device records built from it, and the
// messages posted about it. One large text serves most tests, whole, cut short or with a line
// appended, so a change to it moves port counts, VLAN lists and issue counts in several of them.
// Tests that only parse stand alone. Those that build devices or read messages use the fixture,
// which empties the message list before each test and releases the devices before the pool check.
const char *const kCatos = R"(begin
!
# ***** NON-DEFAULT CONFIGURATION *****
#version 8.4(4)
set prompt acc>
set system name acc1
set system location Lab rack 4
set snmp community read-only ro-text
set snmp community read-write-all all-text
set snmp trap enable
set snmp trap disable vtp
set snmp trap 10.9.9.50 ro-text port 1162
set authentication login tacacs enable telnet
set authentication login radius enable telnet primary
set authentication login local enable console
set authorization exec enable tacacs+ if-authenticated both
set accounting exec enable start-stop tacacs+
set vlan 10 name Users type ethernet mtu 1500 said 100010 state active
set vlan 99 name Mgmt
set interface sc0 99 10.9.9.11/255.255.255.0 10.9.9.255
set interface me1 192.168.1.11/24
set interface me1 down
set ip route default 10.9.9.1
set ip route default 10.9.9.2 primary
set ip permit enable telnet
set ip permit 10.9.9.0 255.255.255.0
set ip permit 10.9.9.0/24 ssh
set ip permit 172.16.0.5
set logging server 10.9.9.80
set logging server severity 5
#module 1 : 2-port 1000BaseX Supervisor
set port name 1/1 to dist1
set trunk 1/1 nonegotiate dot1q 1-1005
clear trunk 1/1 2-9
set vlan 99 1/1
#module 2 : 4-port 10/100BaseTX Ethernet
set vlan 10 2/1-3
set port disable 2/4
set port speed 2/1-2 10
set port duplex 2/1-2 half
end
)";

TEST(CatosDetect, SetLanguagesToldApartByContent) {
    // Four of the five texts are made of "set" statements, so the first word decides nothing and
    // the words after it have to. The second case drops the header and the begin/end pair, which
    // shows that neither is needed. The IOS case holds a VLAN block and access ports, and these
    // must not pull it towards CatOS.
    struct Case {
        const char *name;
        std::string text;
        Syntax syntax;
    } cases[] = {
        {"CatOS configuration", kCatos, Syntax::catos},
        {"CatOS without header or begin/end", "set system name s2\nset vlan 10 2/1-4\nset interface sc0 1 10.0.0.2/24\n",
         Syntax::catos},
        {"JunOS set form naming a system, SNMP and a VLAN",
         "set system host-name j1\nset system name-server 10.0.0.53\nset snmp community pub authorization read-only\n"
         "set vlans v10 vlan-id 10\nset interfaces ge-0/0/0 unit 0 family ethernet-switching vlan members v10\n",
         Syntax::junos_set},
        {"ScreenOS with interfaces, zones and SNMP",
         "set hostname ns1\nset interface ethernet1 zone Trust\nset interface ethernet1 ip 10.1.1.1/24\n"
         "set snmp community pub Read-Only Trap-on\nset policy id 1 from Trust to Untrust Any Any ANY permit\n",
         Syntax::screenos},
        {"IOS with a VLAN block", "hostname s3\nvlan 10\n name users\ninterface FastEthernet0/1\n switchport access vlan 10\n",
         Syntax::ios},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rtrcfg::detect_syntax(c.text), c.syntax);
    }
}

TEST(CatosParse, PortsAndTrunksInTheWordsOfTheSwitchModel) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(kCatos);
    ASSERT_EQ(cfg.syntax, Syntax::catos);
    // Both "set prompt" and "set system name" offer a name. The system name wins although the
    // prompt stands earlier in the text.
    EXPECT_EQ(cfg.hostname, "acc1") << "the system name before the prompt";
    EXPECT_EQ(cfg.os_version, "8.4(4)");
    EXPECT_EQ(cfg.kind, rtrcfg::DeviceKind::switch_l2);
    /* the VLAN settings the model has no place for, named by their keywords */
    ASSERT_EQ(cfg.issues.size(), 1u);
    EXPECT_EQ(cfg.issues[0].statement, "set vlan type mtu said state");
    EXPECT_FALSE(cfg.truncated);
    // The headers declare 2 ports on module 1 and 4 on module 2, which makes six. Port 1/2 exists
    // for this reason alone: no statement names it.
    ASSERT_EQ(cfg.interfaces.size(), 6u) << "the ports the module headers declare";
    const rtrcfg::Interface *up = cfg.interface_by_name("1/1");
    ASSERT_NE(up, nullptr);
    std::vector<std::string> settings;
    for (const rtrcfg::Setting &s : up->settings) settings.push_back(s.key + " " + s.args);
    // The trunk is stored as IOS-style switchport settings, and their order carries the meaning:
    // start from all VLANs, add 1-1005, then take 2-9 away. Swapping the last two would bring 2-9
    // back. The native VLAN 99 comes from "set vlan 99 1/1", a statement that would give an access
    // port its VLAN.
    EXPECT_EQ(settings,
              (std::vector<std::string>{"switchport mode trunk", "switchport trunk allowed vlan all",
                                        "switchport trunk allowed vlan add 1-1005", "switchport trunk allowed vlan remove 2-9",
                                        "switchport trunk native vlan 99"}));
    EXPECT_EQ(up->name_speed_bps, 1e9);
    const rtrcfg::Interface *p1 = cfg.interface_by_name("2/1");
    ASSERT_NE(p1, nullptr);
    // The configured speed and the speed of the port type are kept apart. "set port speed 2/1-2
    // 10" gives 10 Mbit/s here, while the 10/100 module header gives the 100 Mbit/s checked on the
    // next line.
    EXPECT_EQ(p1->speed_bps, 10e6);
    EXPECT_EQ(p1->name_speed_bps, 100e6);
    EXPECT_TRUE(cfg.interface_by_name("2/4")->shutdown);
}

// Adds building from CatOS text to the common fixture, handing out the device itself where the
// base class gives its router description. It keeps a list of its own because the one in the base
// class is private.
class RecordsCatosTest : public RecordsBuildTest {
protected:
    // The parsed configuration goes straight to the builder, without the completion step that the
    // base fixture's make() runs. A failed build adds a failure and returns NULL, so a caller
    // asserts on the result before reading it. The fixture owns the device, and tests must not
    // release it.
    RtrT_Device *build(const std::string &text) {
        RtrT_Device *d = rtrrec::build_device(rtrcfg::parse_any(text), "acc1.cfg");
        EXPECT_NE(d, nullptr);
        if (d) owned_.push_back(d);
        return d;
    }
    // The devices have to go before the base TearDown, which ends with the pool balance check;
    // released later, they would be counted as still held. The base class releases only the
    // devices in its own list, so none is released twice.
    void TearDown() override {
        for (RtrT_Device *d : owned_) rtrrec::release_device(d);
        RecordsBuildTest::TearDown();
    }

private:
    std::vector<RtrT_Device *> owned_;
};

// Joins the VLAN numbers of a port with commas, in the order the port holds them, for example
// "1,10,99". A missing port or one without a VLAN set gives an empty text and not a crash, so a
// failed lookup shows as a plain mismatch.
std::string port_vlans(const EdmPort *port) {
    std::string text;
    const EdmPortVlans *set = port ? port->get_vlans() : nullptr;
    for (int32_t i = 0, n = set ? set->get_num_of_vlans() : 0; i < n; ++i) {
        if (!text.empty()) text += ',';
        text += std::to_string(set->get_nth_vlan(i)->get_vlan()->get_number());
    }
    return text;
}

TEST_F(RecordsCatosTest, SwitchWithVlansPortsAndItsManagementRecords) {
    RtrT_Device *d = build(kCatos);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->device_type, RTRC_DEVICE_SWITCH);
    EXPECT_EQ(d->device_os, 2) << "CatOS";
    ASSERT_NE(d->edm_device_ptr, nullptr);
    const EdmLayer2Config *l2 = d->edm_device_ptr->get_layer2_configuration();
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->get_num_of_ports(), 6);
    const EdmPort *trunk = l2->get_port_by_id("1/1");
    ASSERT_NE(trunk, nullptr);
    EXPECT_EQ(trunk->get_port_mode(), 1);
    // The trunk settings leave out 2-9 and allow the rest, yet the port lists only VLANs the
    // switch has: 10 and 99 from the "set vlan" lines, and VLAN 1, which no statement creates.
    EXPECT_EQ(port_vlans(trunk), "1,10,99") << "the allowed VLANs the switch knows";
    EXPECT_STREQ(trunk->get_description().get_str(), "to dist1");
    const EdmPort *access = l2->get_port_by_id("2/1");
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->get_port_mode(), 0);
    EXPECT_EQ(port_vlans(access), "10");
    // Port 2/1 was set to half duplex, and the model holds that as 1.
    EXPECT_EQ(access->get_duplex_mode(), 1);
    EXPECT_EQ(port_vlans(l2->get_port_by_id("2/4")), "1") << "a port no VLAN names stays in VLAN 1";
    EXPECT_FALSE(l2->get_port_by_id("2/4")->is_active());

    const RtrT_Edm_Common *common = Rtr_Device_Common_Get(d);
    ASSERT_NE(common, nullptr);
    const RtrT_Edm_Sys_Mgt *sys = common->sys_mgt_switch;
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(common->sys_mgt_router, nullptr) << "a switch fills its switch half only";

    // sc0 and me1.
    const RtrT_Edm_Switch_IP_Management *ip = sys->switch_ip_management;
    ASSERT_NE(ip, nullptr);
    // The list follows the order of the file, so sc0 is at index 0 and me1 at index 1. The second
    // me1 statement, which sets it down, changes the existing entry and adds none.
    ASSERT_EQ(prg_list_size(ip->interfaces), 2);
    const auto *sc0 = at<RtrT_Edm_Switch_Management_Interface>(ip->interfaces, 0);
    EXPECT_STREQ(sc0->name, "sc0");
    EXPECT_STREQ(sc0->address, "10.9.9.11");
    EXPECT_STREQ(sc0->subnet_mask, "255.255.255.0");
    EXPECT_STREQ(sc0->broadcast_address, "10.9.9.255");
    EXPECT_EQ(sc0->vlan, 99);
    EXPECT_EQ(sc0->status, 1);
    const auto *me1 = at<RtrT_Edm_Switch_Management_Interface>(ip->interfaces, 1);
    EXPECT_STREQ(me1->name, "me1");
    // The prefix length is turned into a dotted mask: /24 gives 255.255.255.0. The sc0 entry above
    // had its mask written out, and both forms end up as the same kind of text.
    EXPECT_STREQ(me1->subnet_mask, "255.255.255.0");
    // What the statement leaves out stays recognisable: the broadcast address is NULL, not one
    // derived from the mask, and the VLAN on the next line is 0.
    EXPECT_EQ(me1->broadcast_address, nullptr);
    EXPECT_EQ(me1->vlan, 0);
    EXPECT_EQ(me1->status, 2) << "set down";

    // The route marked primary is the primary gateway, whatever its place.
    ASSERT_EQ(prg_list_size(ip->routes), 2);
    const auto *r0 = at<RtrT_Edm_Switch_Management_Routing>(ip->routes, 0);
    const auto *r1 = at<RtrT_Edm_Switch_Management_Routing>(ip->routes, 1);
    EXPECT_STREQ(r0->destination, "default");
    EXPECT_STREQ(r0->gateway, "10.9.9.1");
    // In this field 1 marks the primary route and 2 any other. The first default route gets 2
    // because the second one carries the word "primary", while the list itself stays in file
    // order.
    EXPECT_EQ(r0->primary, 2);
    EXPECT_EQ(r1->primary, 1);

    // The permit list: one entry per address and mask, in force.
    const RtrT_Edm_Snmp_Server *srv = sys->snmp_server;
    ASSERT_NE(srv, nullptr);
    ASSERT_NE(srv->ip_permit_list, nullptr);
    EXPECT_EQ(srv->ip_permit_list->enabled, 1);
    ASSERT_EQ(prg_list_size(srv->ip_permit_list->addresses), 2);
    EXPECT_STREQ(at<RtrT_Edm_Snmp_ACL_IP_Addr>(srv->ip_permit_list->addresses, 1)->ip_addr, "172.16.0.5");
    EXPECT_STREQ(at<RtrT_Edm_Snmp_ACL_IP_Addr>(srv->ip_permit_list->addresses, 1)->ip_netmask, "255.255.255.255");

    // SNMP: communities, every CatOS type but VTP, a receiver with its port.
    ASSERT_EQ(prg_list_size(srv->communities), 2);
    EXPECT_EQ(at<RtrT_Edm_Snmp_Server_Community>(srv->communities, 1)->privilege, 2);
    // Enabling all traps and then disabling one means that the flag for all of them must be off,
    // with the remaining types listed one by one. The list holds 18 types, so the full set with
    // VTP would be 19.
    EXPECT_EQ(srv->all_traps_enabled, 0);
    EXPECT_EQ(prg_list_size(srv->enabled_traps), 18);
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(srv, 86), 0) << "vtp";
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Type_Exists(srv, 61), 1) << "module";
    ASSERT_EQ(prg_list_size(srv->hosts), 1);
    EXPECT_EQ(at<RtrT_Edm_Snmp_Server_Host>(srv->hosts, 0)->udp_port, 1162);
    EXPECT_STREQ(srv->location, "Lab rack 4");

    ASSERT_NE(sys->logging, nullptr);
    EXPECT_EQ(prg_list_size(sys->logging->syslog_hosts), 1);
    EXPECT_EQ(sys->logging->syslog_level, 5);
    // No statement of the text sets the buffer size, so this value comes from the builder. The
    // severity above it does come from the text.
    EXPECT_EQ(sys->logging->buffer_size, 500) << "CatOS's default buffer";

    // Session information: login lists per session kind, the primary method first.
    const RtrT_Edm_Security *sec = common->security_switch;
    ASSERT_NE(sec, nullptr);
    // One entry for each function in use, in the order authentication, authorization, accounting.
    // The indexes used below rely on that order.
    ASSERT_EQ(prg_list_size(sec->aaa_session_information), 3);
    const auto *auth = at<RtrT_Edm_AAA_Session_Information>(sec->aaa_session_information, 0);
    EXPECT_EQ(auth->functionality, RTRC_AAA_AUTHENTICATION);
    // Three login statements make two lists, because telnet and console sessions are kept apart.
    // In the telnet list TACACS comes first in the file, but the RADIUS statement ends in
    // "primary" and moves to the front.
    ASSERT_EQ(prg_list_size(auth->method_lists), 2);
    const auto *telnet = at<RtrT_Edm_AAA_Session_Method_Lists>(auth->method_lists, 0);
    EXPECT_EQ(telnet->session_type, 1);
    EXPECT_STREQ(telnet->type, "login");
    ASSERT_EQ(prg_list_size(telnet->methods), 2);
    EXPECT_STREQ(at<RtrT_Edm_AAA_Session_Methods>(telnet->methods, 0)->name, "radius");
    EXPECT_STREQ(at<RtrT_Edm_AAA_Session_Methods>(telnet->methods, 1)->name, "tacacs");
    EXPECT_EQ(at<RtrT_Edm_AAA_Session_Method_Lists>(auth->method_lists, 1)->session_type, 2);
    const auto *author = at<RtrT_Edm_AAA_Session_Information>(sec->aaa_session_information, 1);
    EXPECT_EQ(author->functionality, RTRC_AAA_AUTHORIZATION);
    const auto *exec = at<RtrT_Edm_AAA_Session_Method_Lists>(author->method_lists, 0);
    // The word "both" gives one list with a session type of its own, not one list for each session
    // kind. Its two methods are "tacacs+" and "if-authenticated".
    EXPECT_EQ(exec->session_type, 5) << "both";
    EXPECT_EQ(prg_list_size(exec->methods), 2);
    const auto *acct = at<RtrT_Edm_AAA_Session_Information>(sec->aaa_session_information, 2);
    EXPECT_STREQ(at<RtrT_Edm_AAA_Session_Method_Lists>(acct->method_lists, 0)->options, "start-stop");
}

/* The local users, the login password given in the clear, local-user authentication and the
 * servers as the switch holds them after each statement: a user named again is replaced, one
 * cleared is gone; the servers in the order the switch tries them, the primary one first; the
 * keys and settings as the last statement leaves them. The router half holds none of it. */
TEST_F(RecordsCatosTest, LocalUsersAndServersWithTheirClearForms) {
    // The order of these statements is part of the test: each "clear" comes after the statement it
    // undoes, and the second entries for bob and for the TACACS key come after the first. Moving a
    // line can change the expected result.
    RtrT_Device *d = build("set system name sec1\n"
                           "set vlan 10 2/1\n"
                           "set localuser user alice password $2$abcd$efghijklmnopqrstuvwxyz privilege 15\n"
                           "set localuser user bob password clearpw\n"
                           "set localuser user carol password x privilege 15\n"
                           "set localuser user bob password clearpw2 privilege 0\n"
                           "clear localuser carol\n"
                           "set localuser authentication enable\n"
                           "set password plainlogin\n"
                           "set tacacs server 10.25.0.32\n"
                           "set tacacs server 10.25.0.31 primary\n"
                           "set tacacs server 10.25.0.33\n"
                           "clear tacacs server 10.25.0.33\n"
                           "set tacacs key K1\n"
                           "set tacacs key K2\n"
                           "set tacacs timeout 8\n"
                           "set radius server 10.25.0.41 auth-port 1645 acct-port 1646\n"
                           "set radius server 10.25.0.42 primary\n"
                           "set radius key R1\n"
                           "clear radius key\n"
                           "set radius retransmit 4\n"
                           "set radius deadtime 3\n");
    ASSERT_NE(d, nullptr);
    const RtrT_Edm_Common *common = Rtr_Device_Common_Get(d);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->security_router, nullptr);
    const RtrT_Edm_Security *sec = common->security_switch;
    ASSERT_NE(sec, nullptr);

    // Four user statements and one clear leave two users: bob's second statement replaces his
    // first, and carol is removed. The two that remain are in the order in which they were first
    // named.
    ASSERT_EQ(prg_list_size(sec->uac_username_database), 2);
    const auto *alice = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 0);
    const auto *bob = at<RtrT_Edm_UAC_Username_Database_Entry>(sec->uac_username_database, 1);
    EXPECT_STREQ(alice->username, "alice");
    EXPECT_EQ(alice->privilege_level, 15);
    // Alice's password is a hash, recognised by its "$2$" form, and goes into neither password
    // field. The user and her privilege level of 15 are still kept, so the loss is limited to the
    // password.
    EXPECT_EQ(alice->password, nullptr) << "a hash is no password";
    EXPECT_EQ(alice->encryption_password, nullptr);
    EXPECT_STREQ(bob->username, "bob");
    // The level and the password both come from bob's last statement: an explicit 0, and
    // "clearpw2" in place of "clearpw".
    EXPECT_EQ(bob->privilege_level, 0);
    EXPECT_STREQ(bob->password, "clearpw2");
    EXPECT_EQ(sec->local_user_auth_mode, 1);
    EXPECT_STREQ(sec->switch_login_password, "plainlogin");

    const RtrT_Edm_TACACS_Configuration *t = sec->tacacs;
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(prg_list_size(t->host_list), 2);
    EXPECT_STREQ(at<RtrT_Edm_TACACS_Host_Information>(t->host_list, 0)->name, "10.25.0.31");
    EXPECT_STREQ(at<RtrT_Edm_TACACS_Host_Information>(t->host_list, 1)->name, "10.25.0.32");
    EXPECT_STREQ(t->key, "K2");
    EXPECT_EQ(t->timeout, 8);
    EXPECT_EQ(t->directed_request, 2) << "not set: nothing written";

    const RtrT_Edm_Radius_Configuration *r = sec->radius;
    ASSERT_NE(r, nullptr);
    // The primary server is again first, although it was named last. It has no ports of its own
    // and gets 1812 and 1813, while the other keeps the 1645 and 1646 it was given: ports belong
    // to a server, not to the list.
    ASSERT_EQ(prg_list_size(r->host_list), 2);
    const auto *primary = at<RtrT_Edm_Radius_Host_Information>(r->host_list, 0);
    const auto *second = at<RtrT_Edm_Radius_Host_Information>(r->host_list, 1);
    EXPECT_STREQ(primary->name, "10.25.0.42");
    EXPECT_EQ(primary->auth_port, 1812) << "CatOS's own ports";
    EXPECT_EQ(primary->acct_port, 1813);
    EXPECT_STREQ(second->name, "10.25.0.41");
    EXPECT_EQ(second->auth_port, 1645);
    EXPECT_EQ(second->acct_port, 1646);
    EXPECT_EQ(r->key, nullptr) << "cleared";
    EXPECT_EQ(r->retransmit, 4);
    // A value of -1 means that no statement gave a timeout. The retransmit count and the dead time
    // around it were set and show their numbers.
    EXPECT_EQ(r->timeout, -1);
    EXPECT_EQ(r->deadtime, 3);
    EXPECT_EQ(r->dead_criteria_time, -1) << "CatOS has no dead criteria";
    EXPECT_EQ(r->dead_criteria_tries, -1);
}

TEST_F(RecordsCatosTest, OnlyTheFirstDefaultRouteIsPrimaryWithoutAMark) {
    // The network route stands between the two default routes on purpose of the check: its place
    // in the list must not affect which route becomes the primary gateway.
    RtrT_Device *d = build("set system name s1\nset vlan 5 2/1\nset ip route default 10.0.0.1\n"
                           "set ip route 10.8.0.0/255.255.0.0 10.0.0.9 3\nset ip route default 10.0.0.2\n");
    ASSERT_NE(d, nullptr);
    PrgT_List *routes = Rtr_Device_Common_Get(d)->sys_mgt_switch->switch_ip_management->routes;
    ASSERT_EQ(prg_list_size(routes), 3);
    const auto *net = at<RtrT_Edm_Switch_Management_Routing>(routes, 1);
    EXPECT_STREQ(net->destination, "10.8.0.0");
    EXPECT_STREQ(net->destination_mask, "255.255.0.0");
    EXPECT_EQ(net->metric, 3);
    std::vector<int32_t> primary;
    for (int32_t i = 0; i < 3; ++i) primary.push_back(at<RtrT_Edm_Switch_Management_Routing>(routes, i)->primary);
    // With no route marked, the first default route gets 1 and the rest get 2, the network route
    // included. The sample with a mark shows the other case, where the first default route yields
    // to the marked one.
    EXPECT_EQ(primary, (std::vector<int32_t>{1, 2, 2}));
}

/* A statement's line is read only when a value of it is kept; one that keeps nothing (an
 * operation, a default, a setting without a place) is reported, never counted as read. */
TEST(CatosParse, LinesAreReadWhereAValueIsKept) {
    // A line that is kept only in part still counts as reported. "set vlan 10 name Users" is read,
    // but the same line with "mtu 1500" added is reported even though the name is stored.
    const struct {
        const char *statement;
        rtrcfg::LineState state;
    } cases[] = {
        {"set system location Building A", rtrcfg::LineState::read},
        {"set vlan 10 name Users", rtrcfg::LineState::read},
        {"set vlan 10 2/1-4", rtrcfg::LineState::read},
        {"set port name 2/1 desk", rtrcfg::LineState::read},
        {"set trunk 1/1 on dot1q 10,20", rtrcfg::LineState::read},
        {"set logging server 10.0.0.9", rtrcfg::LineState::read},
        {"set interface sc0 dhcp", rtrcfg::LineState::reported},
        {"set trunk 1/1", rtrcfg::LineState::reported},
        {"set spantree enable", rtrcfg::LineState::reported},
        {"set vlan 10 name Users mtu 1500", rtrcfg::LineState::reported}, /* the name kept, the MTU reported */
        {"set accounting suppress something", rtrcfg::LineState::reported},
        {"set port channel 2/1-2 mode on", rtrcfg::LineState::reported},
        {"set localuser authentication enable", rtrcfg::LineState::read},
        {"set localuser user ops password $2$ab$cdefgh privilege 15", rtrcfg::LineState::reported}, /* the user kept */
        {"set tacacs server 10.0.0.5 primary", rtrcfg::LineState::read},
        {"set radius key two words", rtrcfg::LineState::read},
        {"set password $2$FMFQ$HZqFSw1tSiUEj4V1WBGvJ0", rtrcfg::LineState::reported},
        {"set tacacs attempts 3", rtrcfg::LineState::reported},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        const rtrcfg::DeviceConfig cfg =
            rtrcfg::parse_as(std::string("set system name s1\n") + c.statement + "\n", Syntax::catos);
        EXPECT_EQ(cfg.ledger.state(2), c.state);
        // The two records have to agree: a line that was read raises no issue, and a reported line
        // raises at least one.
        EXPECT_EQ(cfg.issues.empty(), c.state == rtrcfg::LineState::read);
    }
}

TEST(CatosParse, BadStatementsAreReportedWithTheirLines) {
    // The expected statement is often shorter than the line: it names the words that led to the
    // problem, and the reason says what was wrong with the rest. Both are compared in full, so
    // rewording a message in the parser means changing it here.
    struct Case {
        const char *line;
        const char *statement;
        const char *reason;
    } cases[] = {
        {"set vlan 5000 2/1", "set vlan", "bad VLAN number"},
        {"set vlan 10 2/x", "set vlan", "bad port list"},
        {"set port speed 2/1 fast", "set port speed", "bad speed"},
        {"set port duplex 2/1 sometimes", "set port duplex", "bad duplex mode"},
        {"set port channel 2/1-2 mode on", "set port channel", "port channel not read"},
        {"set trunk 2/1 on dot1q 1-9999", "set trunk", "bad VLAN list"},
        {"set interface sc0 1 10.0.0.300/24", "set interface sc0", "bad address or mask"},
        {"set interface sc9 10.0.0.3/24", "set interface", "unknown management interface"},
        {"set ip route default nowhere", "set ip route", "bad gateway"},
        {"set ip permit 10.0.0.0 255.0.0.0 ftp", "set ip permit", "bad service"},
        {"set snmp community read-some text", "set snmp community", "bad access"},
        {"set snmp trap enable nosuchtype", "set snmp trap enable nosuchtype", "notification type not read"},
        {"set logging server severity 9", "set logging server severity", "bad severity level"},
        {"set authentication login tacacs maybe", "set authentication login tacacs", "missing enable or disable"},
        {"set accounting exec enable sometimes tacacs+", "set accounting exec", "bad accounting notice"},
        {"set ntp server 10.0.0.1", "set ntp", "NTP and clock settings not read"},
        /* the switch saves its passwords hashed, a hash the model has no place for */
        {"set password $2$FMFQ$HZqFSw1tSiUEj4V1WBGvJ0", "set password",
         "not read: the login password is saved hashed, and the model has no place for a hash"},
        {"set enablepass $2$wXwG$bE0aKO8b8VYsm3pJXlWFk0", "set enablepass",
         "not read: the enable password is saved hashed, and the model has no place for a hash"},
        {"set localuser user ops password $2$ab$cdefgh", "set localuser user ops password",
         "not read: a hashed password has no place in the model; the user is kept without it"},
        {"set localuser user ops pasword x", "set localuser user", "options not read"},
        {"set radius server 10.0.0.300", "set radius server", "bad server address"},
        {"set tacacs attempts 3", "set tacacs attempts", "not read: the model has no place for it"},
        /* a clear form that finds nothing */
        {"clear localuser ghost", "clear localuser ghost", "removes nothing: the switch has no such local user"},
        {"clear tacacs server 10.0.0.9", "clear tacacs server 10.0.0.9", "removes nothing: the switch has no such server"},
        {"clear radius key", "clear radius key", "removes nothing: the switch has no such key"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text =
            std::string("set system name s1\nset vlan 10 2/1\n") + c.line + "\nset interface sc0 1 10.0.0.2/24\n";
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        ASSERT_EQ(cfg.syntax, Syntax::catos);
        // Exactly one issue is expected, so a bad value must neither be reported twice nor spoil
        // the statements around it.
        ASSERT_EQ(cfg.issues.size(), 1u);
        EXPECT_EQ(cfg.issues[0].statement, c.statement);
        EXPECT_EQ(cfg.issues[0].reason, c.reason);
        EXPECT_EQ(cfg.issues[0].line, 3);
        // The one management interface is the sc0 of the last line. In the two cases where the bad
        // line itself sets a management interface, the count is still 1, which shows that the bad
        // one left no entry behind.
        EXPECT_EQ(cfg.catos.interfaces.size(), 1u) << "the statements after it are read";
    }
}

TEST(CatosParse, CutFilesAreMarkedAndNeverCrash) {
    // A file that opens with "begin" and ends before its "end" was cut short.
    const std::string text = kCatos;
    // The text keeps its "begin" and loses module 2 together with the closing "end". It remains
    // recognisable as CatOS, so the missing end is the only thing the flag can stem from.
    const rtrcfg::DeviceConfig cut = rtrcfg::parse_any(text.substr(0, text.find("#module 2")));
    ASSERT_EQ(cut.syntax, Syntax::catos);
    EXPECT_TRUE(cut.truncated);
    // Every prefix of the file, cut anywhere (in the middle of a word or a port list).
    for (std::size_t n = 0; n <= text.size(); n += 3) {
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_as(text.substr(0, n), Syntax::catos);
        EXPECT_TRUE(cfg.syntax == Syntax::catos || cfg.syntax == Syntax::none);
    }
}

TEST_F(RecordsCatosTest, CutFileIsReportedWithItsName) {
    const std::string text = kCatos;
    // The bad speed line is added after the cut, so its issue comes later than the one for the
    // VLAN settings near the top. The cut itself is posted last, and the indexes used below follow
    // this order.
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text.substr(0, text.find("#module 2")) + "set port speed 2/1 fast\n");
    /* the VLAN settings without a place, the bad speed and the cut */
    EXPECT_EQ(rtrrec::post_parse_issues(cfg, "cut.cfg"), 3);
    const std::vector<std::string> m = messages();
    // The message list was emptied when the fixture was set up, so three entries mean that each
    // problem was posted once and nothing else was.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NE(m[1].find("(cut.cfg)"), std::string::npos) << m[1];
    EXPECT_NE(m[1].find("set port speed: bad speed"), std::string::npos) << m[1];
    EXPECT_NE(m[2].find("ends inside an open block"), std::string::npos) << m[2];
}

TEST_F(RecordsCatosTest, StatementsNoReaderTookArePostedWithTheirLines) {
    rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(std::string(kCatos) + "frobnicate ports 2/1\n");
    ASSERT_FALSE(cfg.not_taken.empty());
    // The line number is taken from the parse result and not written out, so the sample text can
    // grow without changing this test.
    const int32_t line = cfg.not_taken.back().line;
    // Below the cap the return value equals the number of lines no reader took, since each gets an
    // entry of its own.
    EXPECT_EQ(rtrrec::post_not_taken(cfg, "sw.cfg"), static_cast<int32_t>(cfg.not_taken.size()));
    const std::vector<std::string> m = messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back(), "Device Configuration Import : A statement not read in file (sw.cfg)|line " + std::to_string(line) +
                            ": frobnicate ports 2/1: no reader takes this statement");
    /* A line a builder reported after the parse is not posted again. */
    const size_t before = m.size();
    // The ledger is asked again at posting time. With this one line marked as reported, the second
    // call posts every other line and leaves this one out, which gives the "- 1" in the check
    // below.
    cfg.ledger.mark(line, rtrcfg::LineState::reported);
    rtrrec::post_not_taken(cfg, "sw.cfg");
    EXPECT_EQ(messages().size(), before + cfg.not_taken.size() - 1);
}

/* Past the first kMaxNotTakenPosted lines no reader took, one entry counts the rest: a file of
 * many lines of text after its end (none a prompt) posts exactly the cap, then "N more". */
TEST_F(RecordsCatosTest, StatementsNotReadPastTheCapAreCountedInOneEntry) {
    std::string text = "hostname capped\ninterface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\nend\n";
    // The number of lines is derived from the cap, so the text exceeds it by five whatever the cap
    // is set to. Each line has a number of its own, so no two of them are the same.
    for (int i = 1; i <= rtrrec::kMaxNotTakenPosted + 5; ++i) text += "frobnicate widget " + std::to_string(i) + "\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    const int32_t not_taken = static_cast<int32_t>(cfg.not_taken.size());
    // The checks below mean something only when the cap is exceeded. The real count is taken from
    // the parse, and the expected remainder is worked out from it.
    ASSERT_GT(not_taken, rtrrec::kMaxNotTakenPosted);
    const size_t before = messages().size();
    // The return value counts the entries posted, not the lines: the cap plus one entry for the
    // rest.
    EXPECT_EQ(rtrrec::post_not_taken(cfg, "sw.cfg"), rtrrec::kMaxNotTakenPosted + 1);
    const std::vector<std::string> m = messages();
    ASSERT_EQ(m.size(), before + rtrrec::kMaxNotTakenPosted + 1);
    const std::string one = "Device Configuration Import : A statement not read in file (sw.cfg)|";
    // Searching backwards from position 0 can match only at the start of the entry, so this counts
    // the entries that begin with the single-statement heading. The closing summary has another
    // heading and is not counted, which is why the result is exactly the cap.
    EXPECT_EQ(std::count_if(m.begin() + static_cast<std::ptrdiff_t>(before), m.end(),
                            [&](const std::string &e) { return e.rfind(one, 0) == 0; }),
              rtrrec::kMaxNotTakenPosted);
    // Only the part before the first "|" is compared, which is the heading line of the entry. If
    // all the added lines are left unread and nothing else is, the number in it is 5.
    EXPECT_EQ(m.back().substr(0, m.back().find('|')),
              "Device Configuration Import : " + std::to_string(not_taken - rtrrec::kMaxNotTakenPosted) +
                  " more statements not read in file (sw.cfg)");
}

} // namespace
