/* Interior-routing records the stand-in plugins build from parsed configurations: which
 * interfaces run OSPF, EIGRP, RIP, IGRP, IS-IS (network statements with wildcards, classful RIP
 * networks, VRFs, "ip router isis", passive-interface, JunOS area interfaces), their interface
 * statements, HSRP groups and packet filters; and, from the example networks, the protocol rows
 * the router write entry makes of them. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "support/pool_balance.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "prg.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"

namespace fs = std::filesystem;

namespace {

// Pairs a built device with its router description, so a test can reach the records through one
// value. Only the device is handed back for release at the end of a test; the description is
// reached through it and is not released on its own. Both pointers stay null when no device comes
// out of the build.
struct Built {
    RtrT_Device *device = nullptr;
    RtrT_Router_Desc *desc = nullptr;
};

// Runs configuration text through the parser and the record builder, with "r.cfg" standing for the
// file name. A null device is recorded with EXPECT, since the ASSERT macros cannot be used in a
// function that returns a value; desc then stays null, and the tests stop at their own ASSERT_NE
// on b.desc.
Built build(const char *text) {
    Built b;
    b.device = rtrrec::build_device(rtrcfg::parse_any(text), "r.cfg");
    EXPECT_NE(b.device, nullptr);
    if (b.device != nullptr) b.desc = Rtr_Device_Router_Get(b.device);
    return b;
}

// Looks an interface record up by its full name. A missing record is recorded as a failure that
// names the interface, but the test goes on with the null result, so callers still check the
// settings they read from it before using them.
RtrT_Interface *intf(const Built &b, const char *name) {
    RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(b.desc, name);
    if (rec == nullptr) ADD_FAILURE() << "no interface record " << name;
    return rec;
}

// Reads element i of an untyped list as a T. The static_cast checks nothing, so T has to be the
// type the list really holds; that is why plain text lists, such as the IGRP networks, are read as
// char. Assert the list's size first where the index could lie beyond its end.
template <typename T>
T *at(PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

// Keeps the devices that make() builds until the test body has ended, so the tests can hold plain
// pointers into the records without freeing anything. A record that a test creates by itself is
// not covered by this and must be destroyed in the test.
class ProtocolRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override { rdv_default_values_init(); /* as the import run does before any plugin parses */ }
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
    }
    // The way for a test to build a configuration: the device is noted for release in TearDown.
    // Calling build() directly would leave the device to the caller.
    Built make(const char *text) {
        Built b = build(text);
        devices_.push_back(b.device);
        return b;
    }

private:
    std::vector<RtrT_Device *> devices_;
};

TEST_F(ProtocolRecordsTest, OspfNetworkStatementsDecideMembershipAndInterfaceStatementsFillIt) {
    const Built b = make("hostname r1\n"
                         "interface GigabitEthernet0/0\n"
                         " ip ospf cost 10\n" /* before the address: order inside the block does not matter */
                         " ip address 10.0.0.1 255.255.255.0\n"
                         " ip ospf priority 0\n"
                         " ip ospf hello-interval 5\n"
                         " ip ospf dead-interval 20\n"
                         " ip ospf network point-to-point\n"
                         "interface GigabitEthernet0/1\n"
                         " ip address 10.1.5.1 255.255.255.0\n"
                         "interface GigabitEthernet0/2\n"
                         " ip address 172.16.0.1 255.255.255.0\n"
                         " ip ospf cost 99\n"
                         "interface GigabitEthernet0/3\n"
                         " ip address 192.168.9.1 255.255.255.0\n"
                         " ip ospf 7 area 3\n"
                         "interface GigabitEthernet0/4\n"
                         " ip vrf forwarding RED\n"
                         " ip address 10.0.0.1 255.255.255.0\n"
                         "router ospf 1\n"
                         " network 10.0.0.0 0.0.0.255 area 0\n"
                         " network 10.1.0.0 0.0.255.255 area 0.0.0.1\n"
                         " network 10.0.0.0 0.255.255.255 area 9\n"
                         " passive-interface GigabitEthernet0/1\n"
                         "router ospf 2 vrf RED\n"
                         " network 10.0.0.0 0.0.0.255 area 4\n");
    ASSERT_NE(b.desc, nullptr);
    // Two "router ospf" blocks make two instances. Process 7, which GigabitEthernet0/3 names in
    // "ip ospf 7 area 3" and which has no block of its own, adds none.
    ASSERT_EQ(prg_list_size(b.desc->ospf_instance_lptr), 2);
    EXPECT_STREQ(at<RtrT_OSPF_Instance>(b.desc->ospf_instance_lptr, 0)->process_id, "1");
    EXPECT_STREQ(at<RtrT_OSPF_Instance>(b.desc->ospf_instance_lptr, 1)->vrf_name, "RED");

    const RtrT_Interface_OSPF *gi0 = Rtr_Interface_Settings_OSPF_Access(intf(b, "GigabitEthernet0/0"));
    ASSERT_NE(gi0, nullptr);
    EXPECT_EQ(gi0->active, 1);
    EXPECT_STREQ(gi0->area_str, "0.0.0.0") << "the most specific network statement, area made dotted";
    EXPECT_STREQ(gi0->process_list_str, "1");
    EXPECT_EQ(gi0->cost, 10);
    // Priority 0 is a real setting in OSPF (the router never becomes designated router), so the
    // reader must keep it and not take it for "not given".
    EXPECT_EQ(gi0->priority, 0);
    EXPECT_EQ(gi0->hello_interval, 5.0);
    EXPECT_EQ(gi0->dead_interval, 20.0);
    // Network type 0 is point-to-point, the value that "ip ospf network point-to-point" leads to
    // here and that JunOS "interface-type p2p" leads to further down.
    EXPECT_EQ(gi0->network_type, 0);
    EXPECT_NE(gi0->passive, 1);

    const RtrT_Interface_OSPF *gi1 = Rtr_Interface_Settings_OSPF_Access(intf(b, "GigabitEthernet0/1"));
    ASSERT_NE(gi1, nullptr);
    EXPECT_EQ(gi1->active, 1);
    EXPECT_STREQ(gi1->area_str, "0.0.0.1");
    EXPECT_EQ(gi1->passive, 1);
    // No cost statement was given, and -1 marks that. It must not be mistaken for a cost that was
    // read.
    EXPECT_EQ(gi1->cost, -1);

    // A missing record and an inactive one are both accepted here, because "ip ospf cost 99" may
    // leave a record behind. What must not happen is that an interface statement alone switches
    // OSPF on.
    const RtrT_Interface_OSPF *gi2 = Rtr_Interface_Settings_OSPF_Access(intf(b, "GigabitEthernet0/2"));
    EXPECT_TRUE(gi2 == nullptr || gi2->active != 1) << "no network statement covers 172.16.0.1";

    const RtrT_Interface_OSPF *gi3 = Rtr_Interface_Settings_OSPF_Access(intf(b, "GigabitEthernet0/3"));
    ASSERT_NE(gi3, nullptr);
    EXPECT_EQ(gi3->active, 1) << "ip ospf 7 area 3";
    EXPECT_STREQ(gi3->area_str, "0.0.0.3");
    EXPECT_STREQ(gi3->process_list_str, "7");

    const RtrT_Interface_OSPF *gi4 = Rtr_Interface_Settings_OSPF_Access(intf(b, "GigabitEthernet0/4"));
    ASSERT_NE(gi4, nullptr);
    EXPECT_STREQ(gi4->area_str, "0.0.0.4") << "VRF interfaces belong to the VRF's process only";
    EXPECT_STREQ(gi4->process_list_str, "2");
}

// Covers four protocols in one device, so that the settings of one can be seen not to leak into
// another: Serial0/0 has EIGRP and RIP, FastEthernet0/0 has IS-IS, and FastEthernet0/1 has packet
// filters and a passive IS-IS entry.
TEST_F(ProtocolRecordsTest, EigrpRipIgrpAndIsisProcessesAndInterfaces) {
    const Built b = make("hostname r2\n"
                         "interface Serial0/0\n"
                         " ip address 10.1.13.2 255.255.255.252\n"
                         " ip hello-interval eigrp 100 2\n"
                         " ip hold-time eigrp 100 6\n"
                         " no ip split-horizon eigrp 100\n"
                         " ip rip send version 1 2\n"
                         "interface FastEthernet0/0\n"
                         " ip address 172.16.2.1 255.255.255.0\n"
                         " ip router isis CORE\n"
                         " isis metric 20 level-2\n"
                         " isis circuit-type level-2-only\n"
                         "interface FastEthernet0/1\n"
                         " ip address 192.168.7.1 255.255.255.0\n"
                         " ip access-group 101 in\n"
                         " ip access-group EDGE-OUT out\n"
                         "router eigrp 100\n"
                         " network 172.16.2.0 0.0.0.255\n"
                         " network 10.0.0.0\n"
                         "router rip\n"
                         " version 2\n"
                         " network 10.0.0.0\n"
                         " passive-interface Serial0/0\n"
                         "router igrp 5\n"
                         " network 192.168.7.0\n"
                         "router isis CORE\n"
                         " is-type level-2-only\n"
                         " passive-interface FastEthernet0/1\n"
                         "access-list 101 permit ip any any\n"
                         "ip access-list extended EDGE-OUT\n"
                         " deny tcp any any eq 23\n");
    ASSERT_NE(b.desc, nullptr);

    // One "router eigrp 100" block makes one process, and its networks hang one level deeper,
    // under the first entry of the process's instance list.
    ASSERT_EQ(prg_list_size(b.desc->eigrp_process_lptr), 1);
    RtrT_EIGRP_Process *eigrp = at<RtrT_EIGRP_Process>(b.desc->eigrp_process_lptr, 0);
    EXPECT_EQ(eigrp->process_id, 100);
    RtrT_EIGRP_Instance *instance = at<RtrT_EIGRP_Instance>(eigrp->instances, 0);
    ASSERT_EQ(prg_list_size(instance->networks), 2);
    EXPECT_STREQ(at<RtrT_EIGRP_Network>(instance->networks, 0)->mask_text, "255.255.255.0")
        << "the wildcard is kept as the mask it stands for";
    EXPECT_EQ(at<RtrT_EIGRP_Network>(instance->networks, 1)->mask_text, nullptr) << "classful";

    // EIGRP's interface settings are kept per autonomous system, so the hello, hold and
    // split-horizon statements, which each name AS 100, must meet in one entry. Three entries, or
    // a second one, would mean the number was not used to find the existing one.
    const RtrT_Interface_EIGRP *se_eigrp = Rtr_Interface_Settings_EIGRP_Access(intf(b, "Serial0/0"));
    ASSERT_NE(se_eigrp, nullptr);
    ASSERT_EQ(prg_list_size(se_eigrp->as_lptr), 1);
    const RtrT_Interface_EIGRP_AS *as = at<RtrT_Interface_EIGRP_AS>(se_eigrp->as_lptr, 0);
    EXPECT_EQ(as->as_number, 100);
    EXPECT_EQ(as->hello_interval, 2.0);
    EXPECT_EQ(as->hold_time, 6.0);
    // Split horizon is turned off by the "no" form of the statement, so 0 shows that the negation
    // was read along with the AS number.
    EXPECT_EQ(as->split_horizon, 0);

    const RtrT_Interface_RIP *se_rip = Rtr_Interface_Settings_RIP_Access(intf(b, "Serial0/0"));
    ASSERT_NE(se_rip, nullptr);
    EXPECT_EQ(se_rip->active, 1) << "10.1.13.2 lies in the classful 10.0.0.0";
    EXPECT_EQ(se_rip->passive, 1);
    // The versions are combined into one number: "send version 1 2" gives 1 + 2 = 3. No receive
    // statement is present, so the receive side takes the process's version, which is 2.
    EXPECT_EQ(se_rip->send_version, 3);
    EXPECT_EQ(se_rip->receive_version, 2) << "the process's version 2";
    EXPECT_EQ(Rtr_Interface_Settings_RIP_Access(intf(b, "FastEthernet0/0")), nullptr);
    ASSERT_EQ(prg_list_size(b.desc->rip_instance_lptr), 1);

    ASSERT_EQ(prg_list_size(b.desc->igrp_instance_lptr), 1);
    // IGRP networks are always classful, so no mask goes with them and the list holds plain
    // address text.
    RtrT_IGRP_Instance *igrp = at<RtrT_IGRP_Instance>(b.desc->igrp_instance_lptr, 0);
    EXPECT_EQ(igrp->as_number, 5);
    EXPECT_STREQ(at<char>(igrp->networks, 0), "192.168.7.0");

    ASSERT_EQ(prg_list_size(b.desc->isis_instance_lptr), 1);
    RtrT_ISIS_Instance *isis = at<RtrT_ISIS_Instance>(b.desc->isis_instance_lptr, 0);
    EXPECT_STREQ(isis->process_tag, "CORE");
    // Level types are numbered from 0: level-1 is 0, level-2-only is 1 and level-1-2 is 2. The
    // same numbering serves the type of the process here and the circuit types of interfaces
    // below.
    EXPECT_EQ(isis->is_type, 1);
    // The two interfaces come in by different ways: FastEthernet0/0 through its own "ip router
    // isis CORE" and FastEthernet0/1 through "passive-interface" under the process.
    ASSERT_EQ(prg_list_size(isis->interfaces), 2);
    const RtrT_Interface_ISIS *fa0 = Rtr_Interface_Settings_ISIS_Access(intf(b, "FastEthernet0/0"));
    ASSERT_NE(fa0, nullptr);
    EXPECT_EQ(fa0->active, 1);
    EXPECT_STREQ(fa0->process_id_str, "CORE");
    EXPECT_EQ(fa0->circuit_type, 1);
    // The level array starts at 0, so level[1] holds level 2. "isis metric 20 level-2" must set
    // that entry and leave level[0] as it was.
    EXPECT_EQ(fa0->level[1].metric, 20);
    EXPECT_NE(fa0->level[0].metric, 20) << "level-2 only";
    EXPECT_EQ(fa0->interface_type, 1) << "Ethernet defaults to broadcast";
    // FastEthernet0/1 has no IS-IS statement of its own, so this record exists only if the
    // process's passive-interface line creates it.
    const RtrT_Interface_ISIS *fa1 = Rtr_Interface_Settings_ISIS_Access(intf(b, "FastEthernet0/1"));
    ASSERT_NE(fa1, nullptr);
    EXPECT_EQ(fa1->passive, 1) << "a passive interface is advertised by IS-IS";

    // Filters are kept by name, and a numbered list has its number as the name, hence the text
    // "101". The two directions have separate flags and names and must not be swapped.
    RtrT_Interface *fa1_rec = intf(b, "FastEthernet0/1");
    EXPECT_EQ(fa1_rec->in_filter_set, 1);
    EXPECT_STREQ(fa1_rec->in_filter_name, "101");
    EXPECT_EQ(fa1_rec->out_filter_set, 1);
    EXPECT_STREQ(fa1_rec->out_filter_name, "EDGE-OUT");
}

// Gathers scattered "standby" lines into groups by their number. Group 1 is spread over seven
// lines and has to end up as one record; "standby delay" carries no group number either, but
// belongs to the interface and not to group 0.
TEST_F(ProtocolRecordsTest, StandbyStatementsMakeHsrpGroups) {
    const Built b = make("hostname r3\n"
                         "interface GigabitEthernet0/0\n"
                         " ip address 10.0.0.2 255.255.255.0\n"
                         " standby 1 ip 10.0.0.254\n"
                         " standby 1 ip 10.0.0.253 secondary\n"
                         " standby 1 priority 110\n"
                         " standby 1 preempt delay minimum 30\n"
                         " standby 1 timers msec 250 msec 750\n"
                         " standby 1 track Serial0/0 20\n"
                         " standby 1 authentication md5 key-string s3cret\n"
                         " standby 2 ip 10.0.0.252\n"
                         " standby 2 timers 1 3\n"
                         " standby ip 10.0.0.251\n"
                         " standby delay minimum 10 reload 60\n"
                         "interface GigabitEthernet0/1\n"
                         " ip address 10.9.0.2 255.255.255.0\n");
    ASSERT_NE(b.desc, nullptr);
    const RtrT_Interface_HSRP *hsrp = Rtr_Interface_Settings_HSRP_Access(intf(b, "GigabitEthernet0/0"));
    ASSERT_NE(hsrp, nullptr);
    EXPECT_EQ(hsrp->active, 1);
    // Groups 1, 2 and 0. They stand in the order in which the file first mentions them and not by
    // number, so the group without a number is found at index 2.
    ASSERT_EQ(prg_list_size(hsrp->group_lptr), 3);

    RtrT_HSRP_Group *g1 = at<RtrT_HSRP_Group>(hsrp->group_lptr, 0);
    EXPECT_EQ(g1->number, 1);
    EXPECT_EQ(g1->priority, 110);
    EXPECT_EQ(g1->preempt, 1);
    // "preempt delay minimum 30" says two things: it turns preemption on and gives the delay, in
    // seconds.
    EXPECT_EQ(g1->preempt_delay, 30.0);
    // Times are kept in seconds, so 250 msec becomes 0.25 and 750 msec becomes 0.75. Group 2's
    // "timers 1 3" has no msec and is taken as seconds unchanged.
    EXPECT_DOUBLE_EQ(g1->hello_interval, 0.25);
    EXPECT_DOUBLE_EQ(g1->hold_time, 0.75);
    EXPECT_EQ(g1->auth_key_str, nullptr) << "authentication keys stay out of the model";
    ASSERT_EQ(prg_list_size(g1->virtual_addr_lptr), 2);
    // Addresses are compared by value, with the expected text put through the library's own
    // conversion. The primary address comes first and the one marked secondary follows it.
    EXPECT_EQ(at<RtrT_Address>(g1->virtual_addr_lptr, 0)->value, Rtr_Address_String_To_Value("10.0.0.254"));
    EXPECT_EQ(at<RtrT_Address>(g1->virtual_addr_lptr, 1)->value, Rtr_Address_String_To_Value("10.0.0.253"));
    ASSERT_EQ(prg_list_size(g1->tracked_intf_lptr), 1);
    EXPECT_STREQ(at<RtrT_HSRP_Tracked_Interface>(g1->tracked_intf_lptr, 0)->intf_name_str, "Serial0/0");
    EXPECT_EQ(at<RtrT_HSRP_Tracked_Interface>(g1->tracked_intf_lptr, 0)->priority_decrement, 20);

    RtrT_HSRP_Group *g2 = at<RtrT_HSRP_Group>(hsrp->group_lptr, 1);
    EXPECT_EQ(g2->number, 2);
    // HSRP's own default priority is 100. The record must hold -1 instead, so that a reader can
    // still tell a default from a configured 100.
    EXPECT_EQ(g2->priority, -1) << "unset stays unset";
    EXPECT_EQ(g2->hello_interval, 1.0);
    EXPECT_EQ(g2->hold_time, 3.0);
    EXPECT_EQ(at<RtrT_HSRP_Group>(hsrp->group_lptr, 2)->number, 0) << "no number is group 0";

    // The delays hang on an optional record of the interface, so the pointer is checked before its
    // fields are read. The numbers are seconds: 10 after the interface comes up and 60 after a
    // reload.
    ASSERT_NE(hsrp->standby_delay_ptr, nullptr);
    EXPECT_EQ(hsrp->standby_delay_ptr->interface_delay, 10.0);
    EXPECT_EQ(hsrp->standby_delay_ptr->reload_delay, 60.0);
    // An interface without a "standby" line must have no HSRP record, so a null result is what
    // tells a reader that HSRP is not configured.
    EXPECT_EQ(Rtr_Interface_Settings_HSRP_Access(intf(b, "GigabitEthernet0/1")), nullptr);
}

/* The problems the interface readers found in a configuration: "line: reason" of each. */
std::vector<std::string> interface_issues(const rtrcfg::DeviceConfig &cfg) {
    // These problems are kept among the entries of each interface, apart from the list cfg.issues.
    // A test that wants the full picture has to look at both, as the IOS-XR HSRP test does. The
    // kind is checked before form() is called, since an entry carries the form that belongs to its
    // kind.
    std::vector<std::string> out;
    for (const rtrcfg::Interface &i : cfg.interfaces)
        for (const rtrcfg::IntfProtocol &e : i.protocol)
            if (e.kind == rtrcfg::IntfProtoKind::issue)
                out.push_back(std::to_string(e.form<rtrcfg::IntfProtoIssue>().line) + ": " +
                              e.form<rtrcfg::IntfProtoIssue>().reason);
    return out;
}

/* HSRP's text authentication, ICMP redirects and versions: the authentication text and the
 * redirect settings reach the records; what the model has no place for (the MD5 forms, version
 * 2) is reported with its line, and a key never reaches a report. */
TEST_F(ProtocolRecordsTest, StandbyAuthenticationRedirectsAndVersion) {
    struct Case {
        const char *statements;
        const char *auth;               /* group 10's authentication text; nullptr none */
        int32_t redirects, to_non_hsrp; /* -1: no redirect record */
        double advertisement, holddown; /* the passive-router timers */
        const char *issue;              /* "line: reason"; nullptr none */
    };
    // In the redirect cases the two flags move separately: "no standby redirect" clears status and
    // keeps redirect_to_non_hsrp, while "no standby redirect unknown" does the opposite. Timers
    // that are not given come out as 60 and 180 seconds. The reported cases must leave no trace in
    // the record.
    const Case cases[] = {
        {" standby 10 authentication text GRP10\n", "GRP10", -1, -1, 0, 0, nullptr},
        {" standby 10 authentication GRP10\n", "GRP10", -1, -1, 0, 0, nullptr},
        {" standby 10 authentication md5 key-string 7 0822455D0A16\n", nullptr, -1, -1, 0, 0,
         "5: HSRP MD5 authentication has no place in the model; not read"},
        {" standby 10 authentication md5 key-chain HSRP-KEYS\n", nullptr, -1, -1, 0, 0,
         "5: HSRP MD5 authentication has no place in the model; not read"},
        {" standby redirect\n", nullptr, 1, 1, 60.0, 180.0, nullptr},
        {" standby redirect timers 30 90 unknown\n", nullptr, 1, 1, 30.0, 90.0, nullptr},
        {" no standby redirect unknown\n", nullptr, 1, 0, 60.0, 180.0, nullptr},
        {" no standby redirect\n", nullptr, 0, 1, 60.0, 180.0, nullptr},
        {" standby redirect advertisement authentication md5 key-string SECRET\n", nullptr, -1, -1, 0, 0,
         "5: HSRP redirect setting not read"},
        {" standby version 2\n", nullptr, -1, -1, 0, 0, "5: HSRP version has no place in the model"},
        {" standby version 1\n", nullptr, -1, -1, 0, 0, "5: HSRP version 1 is the model's own; nothing to read"},
        {" standby 10 follow MASTER\n", nullptr, -1, -1, 0, 0, "5: HSRP setting not read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statements);
        // "standby 10 ip" is put into each configuration, so group 10 exists even when the
        // statement under test is not read. Without it, the HSRP record checked below could be
        // missing for a reason that has nothing to do with the case.
        const std::string text = std::string("hostname r3\ninterface GigabitEthernet0/0\n ip address 10.0.0.2 255.255.255.0\n"
                                             " standby 10 ip 10.0.0.254\n") +
                                 c.statements;
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
        const std::vector<std::string> issues = interface_issues(cfg);
        // The whole list is compared, so a second, unexpected report fails the case too. In the
        // other branch issues[0] is evaluated only when the check fails, that is, when the list
        // has an entry; a passing case never touches the empty list.
        if (c.issue != nullptr) EXPECT_EQ(issues, std::vector<std::string>{c.issue});
        else EXPECT_TRUE(issues.empty()) << issues[0];
        for (const rtrcfg::Issue &i : cfg.issues) EXPECT_EQ(i.statement.find("SECRET"), std::string::npos);
        // The text is parsed a second time here. The first parse gave the reports, this one gives
        // the records, and both have to agree on what was read.
        const Built b = make(text.c_str());
        ASSERT_NE(b.desc, nullptr);
        const RtrT_Interface_HSRP *hsrp = Rtr_Interface_Settings_HSRP_Access(intf(b, "GigabitEthernet0/0"));
        ASSERT_NE(hsrp, nullptr);
        const RtrT_HSRP_Group *g10 = at<RtrT_HSRP_Group>(hsrp->group_lptr, 0);
        if (c.auth != nullptr) EXPECT_STREQ(g10->auth_key_str, c.auth);
        else EXPECT_EQ(g10->auth_key_str, nullptr);
        // A negative expectation means that no redirect record may exist. The loop goes on to the
        // next case at that point, because the checks below would read through the null pointer.
        if (c.redirects < 0) {
            EXPECT_EQ(hsrp->icmp_redirects_ptr, nullptr);
            continue;
        }
        ASSERT_NE(hsrp->icmp_redirects_ptr, nullptr);
        EXPECT_EQ(hsrp->icmp_redirects_ptr->status, c.redirects);
        EXPECT_EQ(hsrp->icmp_redirects_ptr->redirect_to_non_hsrp, c.to_non_hsrp);
        EXPECT_EQ(hsrp->icmp_redirects_ptr->advertisement_interval, c.advertisement);
        EXPECT_EQ(hsrp->icmp_redirects_ptr->holddown_interval, c.holddown);
    }
}

/* IOS-XR "router hsrp": the interface-wide settings, the groups of the IPv4 address family and
 * the older "hsrp N ..." form make the groups the IOS "standby" statements make; an interface
 * the file does not configure, IPv6 groups, BFD and version 2 are reported with their line. */
TEST_F(ProtocolRecordsTest, XrRouterHsrpMakesGroups) {
    const char *xr = "hostname xr1\n"
                     "interface GigabitEthernet0/0/0/0\n ipv4 address 10.85.0.2 255.255.255.0\n!\n"
                     "interface GigabitEthernet0/0/0/1\n ipv4 address 10.86.0.2 255.255.255.0\n!\n"
                     "router hsrp\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "  hsrp use-bia\n"
                     "  hsrp redirects disable\n"
                     "  hsrp delay minimum 5 reload 20\n"
                     "  address-family ipv4\n"
                     "   hsrp 10 version 2\n"
                     "    address 10.85.0.254\n"
                     "    address 10.85.0.253 secondary\n"
                     "    priority 120\n"
                     "    preempt delay 30\n"
                     "    timers msec 300 msec 900\n"
                     "    authentication GRP10\n"
                     "    track GigabitEthernet0/0/0/1 15\n"
                     "    name GRP-TEN\n"
                     "    bfd fast-detect\n"
                     "   !\n"
                     "  !\n"
                     "  address-family ipv6\n"
                     "   hsrp 11\n"
                     "  !\n"
                     " !\n"
                     " interface GigabitEthernet0/0/0/1\n"
                     "  hsrp 1 ipv4 10.86.0.254\n"
                     "  hsrp 1 priority 90\n"
                     " !\n"
                     " interface GigabitEthernet0/0/0/9\n"
                     "  hsrp 2 ipv4 10.87.0.254\n"
                     " !\n"
                     "!\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    EXPECT_TRUE(cfg.ios_xr);
    // Both reports concern single settings of group 10. Reading goes on after each of them, so the
    // group itself is still made, with the version left out.
    EXPECT_EQ(interface_issues(cfg), (std::vector<std::string>{"14: HSRP version has no place in the model",
                                                               "23: HSRP setting has no place in the model"}));
    ASSERT_EQ(cfg.issues.size(), 4u);
    EXPECT_EQ(cfg.issues[0].line, 26);
    EXPECT_EQ(cfg.issues[0].reason, "address family not read");
    EXPECT_EQ(cfg.issues[1].line, 27); /* the lines of a block not read are reported with it */
    EXPECT_EQ(cfg.issues[1].reason, "in a block that is not read");
    EXPECT_EQ(cfg.issues[2].line, 34);
    EXPECT_EQ(cfg.issues[3].line, 35);
    EXPECT_EQ(cfg.issues[3].reason, "in a block that is not read");

    const Built b = make(xr);
    ASSERT_NE(b.desc, nullptr);
    const RtrT_Interface_HSRP *hsrp = Rtr_Interface_Settings_HSRP_Access(intf(b, "GigabitEthernet0/0/0/0"));
    ASSERT_NE(hsrp, nullptr);
    EXPECT_EQ(hsrp->use_intf_mac, 1);
    ASSERT_NE(hsrp->icmp_redirects_ptr, nullptr);
    // "hsrp redirects disable" leaves a record with status 0. This differs from having no record,
    // which would mean that the file says nothing about redirects.
    EXPECT_EQ(hsrp->icmp_redirects_ptr->status, 0);
    ASSERT_NE(hsrp->standby_delay_ptr, nullptr);
    EXPECT_EQ(hsrp->standby_delay_ptr->interface_delay, 5.0);
    EXPECT_EQ(hsrp->standby_delay_ptr->reload_delay, 20.0);
    // Just group 10: group 11 stands in the IPv6 family, which is not read, and must not slip into
    // this list.
    ASSERT_EQ(prg_list_size(hsrp->group_lptr), 1);
    const RtrT_HSRP_Group *g = at<RtrT_HSRP_Group>(hsrp->group_lptr, 0);
    EXPECT_EQ(g->number, 10);
    EXPECT_EQ(g->priority, 120);
    EXPECT_EQ(g->preempt, 1);
    EXPECT_EQ(g->preempt_delay, 30.0);
    // 300 msec and 900 msec become 0.3 and 0.9, which a double cannot hold exactly.
    // EXPECT_DOUBLE_EQ allows for a difference in the last bits that depends on how the value was
    // computed.
    EXPECT_DOUBLE_EQ(g->hello_interval, 0.3);
    EXPECT_DOUBLE_EQ(g->hold_time, 0.9);
    EXPECT_STREQ(g->auth_key_str, "GRP10");
    EXPECT_STREQ(g->name_str, "GRP-TEN");
    ASSERT_EQ(prg_list_size(g->virtual_addr_lptr), 2);
    EXPECT_EQ(at<RtrT_Address>(g->virtual_addr_lptr, 0)->value, Rtr_Address_String_To_Value("10.85.0.254"));
    ASSERT_EQ(prg_list_size(g->tracked_intf_lptr), 1);
    // The tracked interface is kept by the name written in the file, here the full IOS-XR name,
    // and 15 is what its failure takes off the group's priority.
    EXPECT_STREQ(at<RtrT_HSRP_Tracked_Interface>(g->tracked_intf_lptr, 0)->intf_name_str, "GigabitEthernet0/0/0/1");
    EXPECT_EQ(at<RtrT_HSRP_Tracked_Interface>(g->tracked_intf_lptr, 0)->priority_decrement, 15);

    // The older form has no address-family block: "hsrp 1 ipv4 ..." and "hsrp 1 priority 90" each
    // repeat the group number, and the two lines must meet in one group.
    const RtrT_Interface_HSRP *older = Rtr_Interface_Settings_HSRP_Access(intf(b, "GigabitEthernet0/0/0/1"));
    ASSERT_NE(older, nullptr);
    const RtrT_HSRP_Group *g1 = at<RtrT_HSRP_Group>(older->group_lptr, 0);
    EXPECT_EQ(g1->number, 1);
    EXPECT_EQ(g1->priority, 90);
    ASSERT_EQ(prg_list_size(g1->virtual_addr_lptr), 1);
}

/* The interface blocks of an IOS-XR IS-IS process: each interface runs IS-IS with the values of
 * its block and of its IPv4 address family; "passive" makes it passive; what the model has no
 * place for (BFD, the hello password, fast reroute) is reported with its line, the key never. */
TEST_F(ProtocolRecordsTest, XrIsisInterfaceBlocks) {
    const char *xr = "hostname xr2\n"
                     "interface Loopback0\n ipv4 address 10.62.255.2 255.255.255.255\n!\n"
                     "interface GigabitEthernet0/0/0/0\n ipv4 address 10.62.0.2 255.255.255.252\n!\n"
                     "router isis CORE\n"
                     " is-type level-2-only\n"
                     " net 49.0001.0100.6225.5002.00\n"
                     " address-family ipv4 unicast\n"
                     "  metric-style wide\n"
                     " !\n"
                     " interface Loopback0\n"
                     "  passive\n"
                     "  address-family ipv4 unicast\n"
                     "  !\n"
                     " !\n"
                     " interface GigabitEthernet0/0/0/0\n"
                     "  circuit-type level-2-only\n"
                     "  point-to-point\n"
                     "  hello-interval 5 level 2\n"
                     "  hello-multiplier 4\n"
                     "  priority 70\n"
                     "  csnp-interval 20\n"
                     "  lsp-interval 50\n"
                     "  retransmit-interval 8\n"
                     "  hello-padding disable\n"
                     "  hello-password hmac-md5 encrypted SECRETKEY\n"
                     "  bfd fast-detect ipv4\n"
                     "  address-family ipv4 unicast\n"
                     "   metric 35 level 2\n"
                     "   tag 77\n"
                     "   mpls ldp sync\n"
                     "   fast-reroute per-prefix\n"
                     "  !\n"
                     "  address-family ipv6 unicast\n"
                     "   metric 40\n"
                     "  !\n"
                     " !\n"
                     "!\n";
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(xr);
    // The last two entries are the IPv6 address family and the metric 40 inside it. Since that
    // block is skipped, 40 must not show up in the level metrics checked further down.
    const struct {
        int32_t line;
        const char *reason;
    } reported[] = {{30, "IS-IS interface setting not read"},
                    {35, "IS-IS interface setting not read"},
                    {37, "address family not read"},
                    {38, "in a block that is not read"}};
    // The sizes are asserted first, because the loop indexes both lists with the same number.
    ASSERT_EQ(cfg.issues.size(), std::size(reported));
    for (std::size_t i = 0; i < std::size(reported); ++i) {
        EXPECT_EQ(cfg.issues[i].line, reported[i].line) << i;
        EXPECT_EQ(cfg.issues[i].reason, reported[i].reason) << i;
        EXPECT_EQ(cfg.issues[i].statement.find("SECRETKEY"), std::string::npos);
    }
    const Built b = make(xr);
    ASSERT_NE(b.desc, nullptr);
    // The loopback's block says nothing but "passive" and an empty address family. Being listed
    // under the process is enough to make it active.
    const RtrT_Interface_ISIS *lo = Rtr_Interface_Settings_ISIS_Access(intf(b, "Loopback0"));
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(lo->active, 1);
    EXPECT_EQ(lo->passive, 1);
    const RtrT_Interface_ISIS *gi = Rtr_Interface_Settings_ISIS_Access(intf(b, "GigabitEthernet0/0/0/0"));
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(gi->active, 1);
    EXPECT_STREQ(gi->process_id_str, "CORE");
    EXPECT_EQ(gi->circuit_type, 1);
    EXPECT_EQ(gi->interface_type, 0) << "point-to-point";
    // "hello-interval 5 level 2" sets level[1] alone, and level 1 keeps the default of 10 seconds.
    // A setting written without a level goes to both levels.
    EXPECT_EQ(gi->level[1].hello_interval, 5.0);
    EXPECT_EQ(gi->level[0].hello_interval, 10.0) << "level 2 only";
    // Multiplier and priority are written without a level, so it is enough to look at one level
    // for each of them; the two checks take different levels on purpose to cover both entries of
    // the array.
    EXPECT_EQ(gi->level[0].hello_multiplier, 4);
    EXPECT_EQ(gi->level[1].priority, 70);
    EXPECT_EQ(gi->level[1].csnp_interval, 20.0);
    EXPECT_EQ(gi->lsp_interval, 50);
    EXPECT_EQ(gi->retransmit_interval, 8);
    EXPECT_EQ(gi->hello_padding[0], 0);
    EXPECT_EQ(gi->hello_padding[1], 0);
    // "metric 35 level 2" stands in the IPv4 family and not directly in the interface block, so
    // this shows that values from the nested block reach the same record.
    EXPECT_EQ(gi->level[1].metric, 35);
    EXPECT_EQ(gi->level[0].metric, 10) << "the metric of level 2 only";
    EXPECT_EQ(gi->tag, 77);
    // "mpls ldp sync" names no level and is therefore set for level 1 and for level 2.
    EXPECT_EQ(gi->ldp_sync[0], 1);
    EXPECT_EQ(gi->ldp_sync[1], 1);
    /* "hello-password hmac-md5 encrypted K" without a level: both levels' password */
    ASSERT_NE(gi->level[0].password_str, nullptr);
    EXPECT_STREQ(gi->level[0].password_str, "SECRETKEY");
    ASSERT_NE(gi->level[1].password_str, nullptr);
    EXPECT_STREQ(gi->level[1].password_str, "SECRETKEY");
}

// On JunOS the interfaces are listed under the protocol's area, so membership is taken from names
// and not from addresses. The names carry a unit ("ge-0/0/0.0"), while the records are looked up
// without it.
TEST_F(ProtocolRecordsTest, JunosAreaInterfacesAndIsisInterfaces) {
    const Built b = make("set system host-name j1\n"
                         "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.3/24\n"
                         "set interfaces ge-0/0/1 unit 0 family inet address 10.9.0.1/24\n"
                         "set interfaces ge-0/0/2 unit 0 family inet address 10.8.0.1/24\n"
                         "set interfaces lo0 unit 0 family inet address 192.168.255.3/32\n"
                         "set protocols ospf area 0.0.0.0 interface ge-0/0/0.0 metric 15\n"
                         "set protocols ospf area 0.0.0.0 interface ge-0/0/0.0 interface-type p2p\n"
                         "set protocols ospf area 0.0.0.1 interface ge-0/0/1.0 hello-interval 4\n"
                         "set protocols ospf area 0.0.0.0 interface lo0.0 passive\n"
                         "set protocols isis interface ge-0/0/2.0 level 2 metric 30\n");
    ASSERT_NE(b.desc, nullptr);
    // Two areas are configured, but they belong to one OSPF process, so there is a single
    // instance.
    ASSERT_EQ(prg_list_size(b.desc->ospf_instance_lptr), 1);
    /* Unit 0 is folded into its interface's record. */
    const RtrT_Interface_OSPF *ge0 = Rtr_Interface_Settings_OSPF_Access(intf(b, "ge-0/0/0"));
    ASSERT_NE(ge0, nullptr);
    EXPECT_EQ(ge0->active, 1);
    EXPECT_EQ(ge0->cost, 15);
    EXPECT_EQ(ge0->network_type, 0);
    EXPECT_STREQ(ge0->area_str, "0.0.0.0");
    const RtrT_Interface_OSPF *ge1 = Rtr_Interface_Settings_OSPF_Access(intf(b, "ge-0/0/1"));
    ASSERT_NE(ge1, nullptr);
    EXPECT_STREQ(ge1->area_str, "0.0.0.1");
    EXPECT_EQ(ge1->hello_interval, 4.0);
    // ge-0/0/2 is listed under IS-IS only. OSPF must not create a record for it, just as the level
    // 2 metric below must not depend on OSPF.
    EXPECT_EQ(Rtr_Interface_Settings_OSPF_Access(intf(b, "ge-0/0/2")), nullptr);

    int passive = 0;
    // The loopback is searched for by prefix, so the check holds whether its record is called
    // "lo0" or "lo0.0". A record counts when it is passive and active at the same time, and
    // exactly one may do so.
    for (int32_t i = 0; i < Rtr_Description_Num_Interfaces_Get(b.desc); ++i) {
        RtrT_Interface *rec = Rtr_Description_Interface_Access(b.desc, i);
        const char *name = Rtr_Interface_Name_Get(rec);
        if (name != nullptr && std::strncmp(name, "lo0", 3) == 0) {
            const RtrT_Interface_OSPF *lo = Rtr_Interface_Settings_OSPF_Access(rec);
            ASSERT_NE(lo, nullptr) << name;
            passive += lo->passive == 1 && lo->active == 1;
        }
    }
    EXPECT_EQ(passive, 1) << "lo0.0 passive in the area";

    const RtrT_Interface_ISIS *ge2 = Rtr_Interface_Settings_ISIS_Access(intf(b, "ge-0/0/2"));
    ASSERT_NE(ge2, nullptr);
    EXPECT_EQ(ge2->active, 1);
    EXPECT_EQ(ge2->level[1].metric, 30);
}

/* A JunOS protocol's interface named without a unit is its unit 0, in both forms: it counts as
 * named against "interface all", whose settings it does not take, and its own settings reach
 * unit 0 also where unit 0 has a record of its own. */
TEST_F(ProtocolRecordsTest, JunosInterfaceNamedWithoutAUnitIsUnitZero) {
    // Both forms say the same, but "interface all" comes before the named interface in the first
    // and after it in the second, so the result may not depend on the order. ge-0/0/3 has
    // vlan-tagging and two tagged units, which gives its unit 0 a record apart from the physical
    // port.
    const char *const forms[] = {
        "set system host-name j1\n"
        "set interfaces ge-0/0/0 unit 0 family inet address 10.0.0.1/24\n"
        "set interfaces ge-0/0/1 unit 0 family inet address 10.0.1.1/24\n"
        "set interfaces ge-0/0/3 vlan-tagging\n"
        "set interfaces ge-0/0/3 unit 0 vlan-id 10\n"
        "set interfaces ge-0/0/3 unit 0 family inet address 10.0.3.1/24\n"
        "set interfaces ge-0/0/3 unit 5 vlan-id 5\n"
        "set interfaces ge-0/0/3 unit 5 family inet address 10.0.5.1/24\n"
        "set protocols isis interface all level 2 disable\n"
        "set protocols isis interface ge-0/0/0\n"
        "set protocols ospf area 0.0.0.0 interface ge-0/0/3 metric 9\n",
        "system { host-name j1; }\n"
        "interfaces {\n"
        "    ge-0/0/0 { unit 0 { family inet { address 10.0.0.1/24; } } }\n"
        "    ge-0/0/1 { unit 0 { family inet { address 10.0.1.1/24; } } }\n"
        "    ge-0/0/3 {\n"
        "        vlan-tagging;\n"
        "        unit 0 { vlan-id 10; family inet { address 10.0.3.1/24; } }\n"
        "        unit 5 { vlan-id 5; family inet { address 10.0.5.1/24; } }\n"
        "    }\n"
        "}\n"
        "protocols {\n"
        "    isis {\n"
        "        interface ge-0/0/0 {\n"
        "            point-to-point;\n"
        "        }\n"
        "        interface all {\n"
        "            level 2 disable;\n"
        "        }\n"
        "    }\n"
        "    ospf {\n"
        "        area 0.0.0.0 {\n"
        "            interface ge-0/0/3 {\n"
        "                metric 9;\n"
        "            }\n"
        "        }\n"
        "    }\n"
        "}\n",
    };
    for (const char *form : forms) {
        SCOPED_TRACE(form);
        const Built b = make(form);
        ASSERT_NE(b.desc, nullptr);
        const RtrT_Interface_ISIS *named = Rtr_Interface_Settings_ISIS_Access(intf(b, "ge-0/0/0"));
        const RtrT_Interface_ISIS *all = Rtr_Interface_Settings_ISIS_Access(intf(b, "ge-0/0/1"));
        ASSERT_TRUE(named && all);
        // "level 2 disable" leaves level 1 only, circuit type 0. ge-0/0/0 is named, so it escapes
        // this and keeps both levels, type 2; ge-0/0/1 is named nowhere under the protocols and
        // gets type 0.
        EXPECT_EQ(named->circuit_type, 2) << "level-1-2: its own, not interface all's";
        EXPECT_EQ(all->circuit_type, 0) << "level-1 only";
        // The protocol names "ge-0/0/3", yet the metric must arrive at "ge-0/0/3.0". The physical
        // port's record must not become active as well, or the interface would count twice in
        // OSPF.
        const RtrT_Interface_OSPF *unit0 = Rtr_Interface_Settings_OSPF_Access(intf(b, "ge-0/0/3.0"));
        ASSERT_NE(unit0, nullptr);
        EXPECT_EQ(unit0->active, 1);
        EXPECT_EQ(unit0->cost, 9);
        const RtrT_Interface_OSPF *physical = Rtr_Interface_Settings_OSPF_Access(intf(b, "ge-0/0/3"));
        EXPECT_TRUE(physical == nullptr || physical->active != 1);
    }
}

/* A JunOS "interface all" of the main instance covers the main instance's interfaces only: one a
 * routing instance holds (named with its unit or without, which is its unit 0) runs the
 * instance's IS-IS and OSPF with the instance's settings, in both forms and whichever the file
 * gives first. */
TEST_F(ProtocolRecordsTest, JunosInterfaceAllLeavesARoutingInstancesInterfacesAlone) {
    const std::string interfaces = "set system host-name j1\n"
                                   "set interfaces ge-0/0/1 unit 0 family inet address 10.0.1.1/24\n"
                                   "set interfaces ge-0/0/1 unit 0 family iso\n"
                                   "set interfaces ge-0/0/3 unit 0 family inet address 10.0.3.1/24\n"
                                   "set interfaces ge-0/0/3 unit 0 family iso\n";
    // The main instance and the routing instance are given opposite settings, level 2 off against
    // level 1 off and area 0 passive against area 1 not passive, so a setting that crosses over
    // changes a checked value.
    const std::string main = "set protocols isis interface all level 2 disable\n"
                             "set protocols ospf area 0.0.0.0 interface all passive\n";
    const std::string instance = "set routing-instances ri instance-type virtual-router\n"
                                 "set routing-instances ri interface ge-0/0/3\n"
                                 "set routing-instances ri protocols isis interface ge-0/0/3 level 1 disable\n"
                                 "set routing-instances ri protocols ospf area 0.0.0.1 interface ge-0/0/3.0\n";
    std::string with_unit = instance;
    // Adds the unit to the membership line only. The 19 characters replaced are "interface
    // ge-0/0/3" and its line end; the line end in the pattern keeps the search from matching the
    // IS-IS statement, where the name is followed by " level 1 disable".
    with_unit.replace(with_unit.find("interface ge-0/0/3\n"), 19, "interface ge-0/0/3.0\n");
    const struct {
        const char *name;
        std::string text;
    } forms[] = {
        {"set, the main instance first, the member without its unit", interfaces + main + instance},
        {"set, the routing instance first, the member with its unit", interfaces + with_unit + main},
        {"braces, the member without its unit", "system { host-name j1; }\n"
                                                "interfaces {\n"
                                                "    ge-0/0/1 { unit 0 { family inet { address 10.0.1.1/24; } family iso; } }\n"
                                                "    ge-0/0/3 { unit 0 { family inet { address 10.0.3.1/24; } family iso; } }\n"
                                                "}\n"
                                                "protocols {\n"
                                                "    isis { interface all { level 2 disable; } }\n"
                                                "    ospf { area 0.0.0.0 { interface all { passive; } } }\n"
                                                "}\n"
                                                "routing-instances {\n"
                                                "    ri {\n"
                                                "        instance-type virtual-router;\n"
                                                "        interface ge-0/0/3;\n"
                                                "        protocols {\n"
                                                "            isis { interface ge-0/0/3 { level 1 disable; } }\n"
                                                "            ospf { area 0.0.0.1 { interface ge-0/0/3.0; } }\n"
                                                "        }\n"
                                                "    }\n"
                                                "}\n"},
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.name);
        const Built b = make(f.text.c_str());
        ASSERT_NE(b.desc, nullptr);
        const RtrT_Interface_ISIS *main_isis = Rtr_Interface_Settings_ISIS_Access(intf(b, "ge-0/0/1"));
        const RtrT_Interface_ISIS *ri_isis = Rtr_Interface_Settings_ISIS_Access(intf(b, "ge-0/0/3"));
        ASSERT_TRUE(main_isis && ri_isis);
        EXPECT_EQ(main_isis->circuit_type, 0) << "level-1 only: interface all";
        // With level 1 disabled only level 2 is left, type 1. Were "interface all" applied here
        // too, its "level 2 disable" would take away the level that the instance keeps.
        EXPECT_EQ(ri_isis->circuit_type, 1) << "level-2 only: the instance's own";
        const RtrT_Interface_OSPF *main_ospf = Rtr_Interface_Settings_OSPF_Access(intf(b, "ge-0/0/1"));
        const RtrT_Interface_OSPF *ri_ospf = Rtr_Interface_Settings_OSPF_Access(intf(b, "ge-0/0/3"));
        ASSERT_TRUE(main_ospf && ri_ospf);
        EXPECT_EQ(main_ospf->passive, 1);
        EXPECT_STREQ(main_ospf->area_str, "0.0.0.0");
        // The instance's OSPF does not say "passive", so a value of 1 could only have come from
        // the main instance's "interface all passive".
        EXPECT_NE(ri_ospf->passive, 1);
        EXPECT_STREQ(ri_ospf->area_str, "0.0.0.1");
    }
}

/* Area interfaces are found by name, capitals and small letters alike, the same whether the
 * device has a few ports (scanned) or many (searched through an index of their names). */
TEST_F(ProtocolRecordsTest, AreaInterfacesFoundByNameAmongFewOrManyPorts) {
    // The counts run from a handful to many ports, with 15 and 16 side by side, and the same
    // expectations hold for each. The smallest is 4, so that port 1 and the last port are always
    // two different ports.
    for (int interfaces : {4, 15, 16, 40}) {
        SCOPED_TRACE(interfaces);
        std::string text = "set system host-name j" + std::to_string(interfaces) + "\n";
        for (int i = 0; i < interfaces; ++i)
            text += "set interfaces ge-0/0/" + std::to_string(i) + " unit 0 family inet address 10." + std::to_string(i) +
                    ".0.1/24\n";
        const std::string last = std::to_string(interfaces - 1);
        // Three lookups per device: the last port in small letters, port 1 in capitals, and port
        // 99, which none of the devices has. The last one must find nothing and must not hit a
        // neighbouring name.
        text += "set protocols ospf area 0.0.0.0 interface ge-0/0/" + last +
                ".0 metric 21\n"
                "set protocols ospf area 0.0.0.2 interface GE-0/0/1.0 metric 22\n"
                "set protocols ospf area 0.0.0.0 interface ge-0/0/99.0 metric 23\n";
        const Built b = make(text.c_str());
        ASSERT_NE(b.desc, nullptr);
        for (int i = 0; i < interfaces; ++i) {
            const std::string name = "ge-0/0/" + std::to_string(i);
            SCOPED_TRACE(name);
            const RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(intf(b, name.c_str()));
            // Ports that no statement names must stay out of OSPF. With many ports this catches a
            // search that stops at a similar name, such as ge-0/0/1 against ge-0/0/10.
            if (i != 1 && i != interfaces - 1) {
                EXPECT_TRUE(ospf == nullptr || ospf->active != 1);
                continue;
            }
            ASSERT_NE(ospf, nullptr);
            EXPECT_EQ(ospf->active, 1);
            EXPECT_EQ(ospf->cost, i == 1 ? 22 : 21);
            EXPECT_STREQ(ospf->area_str, i == 1 ? "0.0.0.2" : "0.0.0.0");
        }
    }
}

// Mixes values of the wrong kind ("banana", "x"), values out of range (priority 999 where OSPF
// ends at 255, group 70000, RIP version 9) and statements cut short. The valid "network" line at
// the end puts the interface into OSPF, so there is a record to look at.
TEST_F(ProtocolRecordsTest, MalformedStatementsArePassedOver) {
    const Built b = make("hostname r4\n"
                         "interface GigabitEthernet0/0\n"
                         " ip address 10.0.0.1 255.255.255.0\n"
                         " ip ospf cost banana\n"
                         " ip ospf priority 999\n"
                         " ip hello-interval eigrp x 5\n"
                         " standby 1 ip not-an-address\n"
                         " standby 1 timers msec\n"
                         " standby 70000 priority 5\n"
                         " standby\n"
                         " isis metric 5\n"
                         " ip rip send version 9\n"
                         "router eigrp NAMED\n"
                         " network 10.0.0.0\n"
                         "router ospf 1\n"
                         " network 10.0.0.0 0.0.0.255 area 0\n");
    ASSERT_NE(b.desc, nullptr);
    const RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(intf(b, "GigabitEthernet0/0"));
    ASSERT_NE(ospf, nullptr);
    // The unread cost and priority are compared with those of a newly created IOS record and not
    // with fixed numbers, so the check follows the default tables. The test owns this record and
    // has to destroy it itself.
    RtrT_Interface_OSPF *fresh = Rtr_Interface_OSPF_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
    EXPECT_EQ(ospf->cost, fresh->cost);
    EXPECT_EQ(ospf->priority, fresh->priority);
    Rtr_Interface_OSPF_Destroy(fresh);
    EXPECT_EQ(prg_list_size(b.desc->eigrp_process_lptr), 0) << "a named process without an AS";
    /* no "standby" statement reads: no group is made of them */
    EXPECT_EQ(Rtr_Interface_Settings_HSRP_Access(intf(b, "GigabitEthernet0/0")), nullptr);
    // "isis metric 5" reads well by itself, but nothing puts the interface into an IS-IS process,
    // so no record may come of it.
    EXPECT_EQ(Rtr_Interface_Settings_ISIS_Access(intf(b, "GigabitEthernet0/0")), nullptr);
}

/* ---- from the example networks, through the router write entry ---- */

class ExampleProtocolRowsTest : public attrs_test::AttrsTest {
protected:
    // The base fixture comes up first, then the default values are loaded, which has to happen
    // before import_example parses anything.
    void SetUp() override {
        attrs_test::AttrsTest::SetUp();
        rdv_default_values_init();
    }
    // Takes things down in the reverse order: the devices are released while the base fixture
    // still stands.
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
        attrs_test::AttrsTest::TearDown();
    }

    /* Builds the device of an example file and a node of the shipped router model whose
     * interface tables have one named row per physical interface, as the node's ports give them;
     * then writes the description onto the node. */
    EtsT_Obj_Handle import_example(const char *relative) {
        const fs::path path = fs::path(PELLARIN_TEST_SOURCE_DIR) / "examples" / relative;
        std::string text, error;
        // EXPECT is used throughout this helper because it returns a handle. A failed read is
        // reported with the reader's own text.
        EXPECT_TRUE(rtrcfg::read_config_file(path.c_str(), rtrcfg::kMaxConfigBytes, text, error)) << error;
        RtrT_Device *device = rtrrec::build_device(rtrcfg::parse_any(text), path.c_str());
        // Starts out as the invalid handle, which is what the caller gets back when no device
        // could be built.
        EtsT_Obj_Handle n = Ets_Obj_Invalid_Get(nullptr);
        if (device == nullptr) {
            ADD_FAILURE() << "no device from " << path;
            return n;
        }
        devices_.push_back(device);
        RtrT_Router_Desc *d = Rtr_Device_Router_Get(device);
        Ets_Topo_Node_Create(&n, top_, Rtr_Device_Hostname_Get(device), "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        // The write call below is given the description and no node, so it can find its target
        // only through this handle. It has to be set before that call.
        d->obj_handle = n;
        // Only physical interfaces get prepared rows; their order here decides the index of each
        // row in the tables.
        std::vector<std::string> names;
        for (int32_t i = 0; i < Rtr_Description_Num_Physical_Interfaces_Get(d); ++i)
            names.emplace_back(Rtr_Interface_Name_Get(Rtr_Description_Physical_Interface_Access(d, i)));
        // Each table gets its row count first and then the names, for example "OSPF
        // Parameters.Interface Information [0].Name". The HSRP table is not prepared here, so the
        // HSRP rows that a test finds were added by the write itself.
        for (const char *table : {"IP Routing Parameters", "OSPF Parameters", "RIP Parameters", "IGRP Parameters",
                                  "EIGRP Parameters", "IS-IS Parameters"}) {
            const std::string t = std::string(table) + ".Interface Information";
            Ets_Obj_Attr_Set(n, (t + ".count").c_str(), static_cast<int32_t>(names.size()));
            for (std::size_t i = 0; i < names.size(); ++i)
                Ets_Obj_Attr_Set(n, (t + " [" + std::to_string(i) + "].Name").c_str(), names[i].c_str());
        }
        // Comes last, since it fills in the rows by the names set above.
        Rtr_Attrs_From_Description_Set(d, nullptr, 1);
        return n;
    }

    /* Index of the row named `name` in `table`; -1 when none. */
    static int row_of(EtsT_Obj_Handle n, const std::string &table, const char *name) {
        // Tries two column names, "Name" and "Interface Name", because the tables do not agree on
        // what they call it. The first match wins. Callers check for -1 before they put the result
        // into an attribute path.
        const int32_t rows = count(n, table);
        for (int32_t i = 0; i < rows; ++i)
            if (text(n, table + " [" + std::to_string(i) + "].Name") == name ||
                text(n, table + " [" + std::to_string(i) + "].Interface Name") == name)
                return i;
        return -1;
    }

    std::vector<RtrT_Device *> devices_;
};

// Follows one example router from its file to the node's attributes, and checks that OSPF shows up
// in two places: its own table and the protocol column of the IP routing table.
TEST_F(ExampleProtocolRowsTest, BranchWanHqCoreOspfAndHsrpRows) {
    const EtsT_Obj_Handle n = import_example("branch-wan/cisco/hq-core.cfg");
    const std::string ospf = "OSPF Parameters.Interface Information";
    for (const char *name : {"GigabitEthernet0/0", "Serial0/0", "Serial0/1"}) {
        SCOPED_TRACE(name);
        const int r = row_of(n, ospf, name);
        ASSERT_GE(r, 0);
        const std::string row = ospf + " [" + std::to_string(r) + "].";
        EXPECT_EQ(text(n, row + "Status"), "Enabled");
        EXPECT_EQ(text(n, row + "Area ID"), "0.0.0.0");
        EXPECT_EQ(text(n, row + "Process Tag(s)"), "1");
        const int ip = row_of(n, "IP Routing Parameters.Interface Information", name);
        ASSERT_GE(ip, 0);
        // Searched for as part of the text and not compared whole, since that column can name more
        // than one protocol.
        EXPECT_NE(
            text(n, "IP Routing Parameters.Interface Information [" + std::to_string(ip) + "].Routing Protocol(s)").find("OSPF"),
            std::string::npos);
    }
    // The loop above has already asserted that this interface has a row, so the index is used
    // directly.
    EXPECT_EQ(text(n, ospf + " [" + std::to_string(row_of(n, ospf, "GigabitEthernet0/0")) + "].Cost"), "10");
    // The row exists because import_example prepares one for each physical interface. Its presence
    // says nothing about OSPF; the status does.
    const int gi2 = row_of(n, ospf, "GigabitEthernet0/2");
    ASSERT_GE(gi2, 0);
    EXPECT_NE(text(n, ospf + " [" + std::to_string(gi2) + "].Status"), "Enabled") << "no address, no OSPF";

    // One row, for the only interface with HSRP. Group, preemption and address are nested tables,
    // each addressed by its own index within the row above it.
    ASSERT_EQ(count(n, "HSRP Parameters"), 1);
    EXPECT_EQ(text(n, "HSRP Parameters [0].Interface Name"), "GigabitEthernet0/0");
    EXPECT_EQ(text(n, "HSRP Parameters [0].Status"), "Enabled");
    ASSERT_EQ(count(n, "HSRP Parameters [0].Group Information"), 1);
    const std::string g = "HSRP Parameters [0].Group Information [0].";
    EXPECT_EQ(text(n, g + "Number"), "1");
    EXPECT_EQ(text(n, g + "Interface Priority"), "110");
    EXPECT_EQ(text(n, g + "Preemption Parameters [0].Status"), "Enabled");
    EXPECT_EQ(text(n, g + "Virtual Address Information [0].Primary IP Address"), "10.0.0.254");
}

// A router whose interfaces are divided between two protocols. Both have rows in both tables, so
// the test reads the AS and status columns to see which protocol really runs where.
TEST_F(ExampleProtocolRowsTest, BranchWanBranch2EigrpAndOspfRows) {
    const EtsT_Obj_Handle n = import_example("branch-wan/cisco/branch2.cfg");
    const std::string eigrp = "EIGRP Parameters.Interface Information";
    const int fa0 = row_of(n, eigrp, "FastEthernet0/0");
    ASSERT_GE(fa0, 0);
    EXPECT_EQ(text(n, eigrp + " [" + std::to_string(fa0) + "].AS(es)"), "100");
    EXPECT_EQ(text(n, eigrp + " [" + std::to_string(fa0) + "].Status"), "Enabled");
    const int se0 = row_of(n, eigrp, "Serial0/0");
    ASSERT_GE(se0, 0);
    EXPECT_NE(text(n, eigrp + " [" + std::to_string(se0) + "].AS(es)"), "100") << "10.1.13.2 is not in EIGRP";
    const std::string ospf = "OSPF Parameters.Interface Information";
    const int se0_ospf = row_of(n, ospf, "Serial0/0");
    ASSERT_GE(se0_ospf, 0);
    EXPECT_EQ(text(n, ospf + " [" + std::to_string(se0_ospf) + "].Status"), "Enabled");
    const int ip = row_of(n, "IP Routing Parameters.Interface Information", "FastEthernet0/0");
    ASSERT_GE(ip, 0);
    // Compared as a whole, unlike in the test before: EIGRP has to be the sole protocol on this
    // interface, and an added OSPF would fail the check.
    EXPECT_EQ(text(n, "IP Routing Parameters.Interface Information [" + std::to_string(ip) + "].Routing Protocol(s)"), "EIGRP");
}

// Checks that the network type and the process number, here 10, survive the way from the file to
// the node, and that a passive-interface line alone does not enable OSPF.
TEST_F(ExampleProtocolRowsTest, MetroRingOspfPassiveAndPointToPoint) {
    const EtsT_Obj_Handle n = import_example("metro-ring/cisco/metro-a.cfg");
    const std::string ospf = "OSPF Parameters.Interface Information";
    const int gi0 = row_of(n, ospf, "GigabitEthernet0/0");
    ASSERT_GE(gi0, 0);
    EXPECT_EQ(text(n, ospf + " [" + std::to_string(gi0) + "].Type"), "Point To Point");
    EXPECT_EQ(text(n, ospf + " [" + std::to_string(gi0) + "].Process Tag(s)"), "10");
    /* Gi0/2 (10.20.1.1) is named passive but no network statement covers it. */
    const int gi2 = row_of(n, ospf, "GigabitEthernet0/2");
    ASSERT_GE(gi2, 0);
    EXPECT_NE(text(n, ospf + " [" + std::to_string(gi2) + "].Status"), "Enabled");
}

} // namespace
