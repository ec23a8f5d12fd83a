/* Interior-routing forms of real files in the records: IS-IS interface timers, passwords, mesh
 * groups and tags, LSP generation and passwords; RIP interface summaries, IOS-XR RIP interfaces and
 * summarisation; EIGRP hop limits and the version's automatic summarisation; the OSPF default
 * route's policy and its removal, NX-OS memberships and silent interfaces, IOS-XR VRF processes;
 * HSRP interface-wide words and tracking; ScreenOS interface OSPF values; RIP neighbours, NX-OS
 * silent RIP interfaces and send style; the values of a protocol no process of which runs on the
 * interface and IGRP values without a place, reported; and what becomes of each line (read, or
 * reported with its line, never a secret) once the device is built. */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_ledger.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "records_build_fixture.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_rip_records.h"

namespace {

// Every test here hands configuration text and a file name to make(), which returns the router
// description built from it, and then checks two results: the values kept in the protocol settings
// of its interfaces and processes, and the texts messages() returns. A statement the records
// cannot hold in full must show up in the second, so most tests check both.
class IgpFormsTest : public RecordsBuildTest {
protected:
    // Looks up an interface by its exact name. A miss is recorded with ADD_FAILURE because
    // GoogleTest's fatal assertions cannot be used in a function that returns a value, so the test
    // goes on and the null pointer is handed back to the caller. The failure text carries the name
    // because callers nest this call inside a settings accessor, where a null result alone would
    // not say which lookup went wrong.
    RtrT_Interface *port(RtrT_Router_Desc *d, const char *name) {
        RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(d, name);
        if (rec == nullptr) ADD_FAILURE() << "no interface " << name;
        return rec;
    }
    /* The messages posted while building, those that name `what` (a statement's words). */
    static std::vector<std::string> messages_naming(std::string_view what) {
        // This is a plain, case-sensitive substring search, and a message counts once however
        // often it holds the words. Callers compare the size of the result, so `what` has to be
        // specific enough that no message about another statement contains it too.
        std::vector<std::string> out;
        for (const std::string &m : messages())
            if (m.find(what) != std::string::npos) out.push_back(m);
        return out;
    }
};

// The first interface gives values per level, for both levels and for the whole interface. The
// subinterface sets only a mesh group and a password, so it shows what the unset values become.
// The three distribute-list lines are the combinations that matter: 40 is inbound on one
// interface, 41 is outbound for the process, and 42 is outbound on one interface, which has no
// place to go.
const char *const kIsis = "hostname r1\n"
                          "interface GigabitEthernet0/0\n"
                          " ip address 10.0.0.1 255.255.255.0\n"
                          " ip router isis\n"
                          " isis csnp-interval 20 level-2\n"
                          " isis hello-multiplier 5\n"
                          " isis retransmit-interval 9\n"
                          " isis retransmit-throttle-interval 300\n"
                          " isis lsp-interval 60\n"
                          " isis password HelloOne level-1\n"
                          " isis password HelloTwo level-2\n"
                          " isis mesh-group blocked\n"
                          " isis tag 120\n"
                          "interface GigabitEthernet0/1.30\n" /* a subinterface */
                          " encapsulation dot1Q 30\n"
                          " ip address 10.0.30.1 255.255.255.0\n"
                          " ip router isis\n"
                          " isis mesh-group 4\n"
                          " isis password Both\n"
                          "router isis\n"
                          " net 49.0001.0000.0000.0001.00\n"
                          " lsp-gen-interval 5 50 200\n"
                          " distribute-list 40 in GigabitEthernet0/0\n"
                          " distribute-list 41 out\n"
                          " distribute-list 42 out GigabitEthernet0/0\n"
                          "access-list 40 permit any\n"
                          "access-list 41 permit any\n"
                          "access-list 42 permit any\n";

TEST_F(IgpFormsTest, IosIsisInterfaceValuesAndLspGeneration) {
    RtrT_Router_Desc *d = make(kIsis, "r1.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_ISIS *g0 = Rtr_Interface_Settings_ISIS_Access(port(d, "GigabitEthernet0/0"));
    ASSERT_NE(g0, nullptr);
    // Index 0 of level[] is level 1 and index 1 is level 2. The CSNP statement ends in "level-2",
    // so 20 goes to index 1 only and index 0 shows the value used when nothing is configured, 10.
    // The hello multiplier below names no level, so its 5 must appear at both indexes.
    EXPECT_DOUBLE_EQ(g0->level[0].csnp_interval, 10.0) << "level 2's alone";
    EXPECT_DOUBLE_EQ(g0->level[1].csnp_interval, 20.0);
    EXPECT_EQ(g0->level[0].hello_multiplier, 5);
    EXPECT_EQ(g0->level[1].hello_multiplier, 5);
    EXPECT_EQ(g0->retransmit_interval, 9);
    EXPECT_EQ(g0->retransmit_throttle_interval, 300);
    EXPECT_EQ(g0->lsp_interval, 60);
    EXPECT_STREQ(g0->level[0].password_str, "HelloOne");
    EXPECT_STREQ(g0->level[1].password_str, "HelloTwo");
    // The mesh_group field holds two kinds of value: -1 means the interface is blocked, while a
    // number such as the subinterface's 4 is the group itself. Code that reads the field has to
    // test for the negative value before it uses it as a group number.
    EXPECT_EQ(g0->mesh_group, -1);
    EXPECT_EQ(g0->tag, 120);
    const RtrT_Interface_ISIS *sub = Rtr_Interface_Settings_ISIS_Access(port(d, "GigabitEthernet0/1.30"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mesh_group, 4);
    // A password without a level is written to both levels, unlike HelloOne and HelloTwo above,
    // which each go to one. Both entries are checked because a reader that filled only the first
    // would leave level 2 without a password.
    EXPECT_STREQ(sub->level[0].password_str, "Both");
    EXPECT_STREQ(sub->level[1].password_str, "Both");
    EXPECT_EQ(sub->lsp_interval, 33) << "the vendor's";
    const auto *isis = at<RtrT_ISIS_Instance>(d->isis_instance_lptr, 0);
    ASSERT_NE(isis, nullptr);
    // Only the first number of "lsp-gen-interval 5 50 200" has a field, and it is kept in seconds.
    // The two waits, 50 and 200, are covered by a single message, which is why the count for that
    // statement further down is one and not two.
    EXPECT_DOUBLE_EQ(isis->lsp_min_generation_interval, 5.0);
    /* an inbound filter of the process or of one interface; outbound, of the process only */
    EXPECT_STREQ(g0->receive_filter_str, "40");
    // List 42 is outbound and names this interface, yet the interface's send filter stays null. It
    // must not slip into the process's filter either, which keeps 41. The single "outbound filter"
    // message below is the only trace that list 42 leaves.
    EXPECT_EQ(g0->send_filter_str, nullptr);
    EXPECT_STREQ(isis->send_filter, "41");
    EXPECT_EQ(isis->receive_filter, nullptr);
    EXPECT_EQ(messages_naming("outbound filter").size(), 1u);
    /* the waits are reported; no password reaches a message */
    EXPECT_EQ(messages_naming("lsp-gen-interval").size(), 1u);
    // "Hello" is the part that HelloOne and HelloTwo share, so one search covers both passwords.
    // The search is case-sensitive, so keywords such as hello-multiplier do not set it off. All
    // messages are scanned, not just those about passwords, because a message on any line could
    // quote its neighbour's words.
    for (const std::string &m : messages()) {
        EXPECT_EQ(m.find("Hello"), std::string::npos) << m;
        EXPECT_EQ(m.find("Both"), std::string::npos) << m;
    }
}

/* "passive-interface default" of an IS-IS process makes its interfaces passive, but for those
 * a "no passive-interface" names; an interface's own "isis passive" too. */
TEST_F(IgpFormsTest, IsisPassiveDefaultAndItsExceptions) {
    // The three interfaces reach their passive value by different routes. GigabitEthernet0/0 gets
    // 1 from CORE's default, GigabitEthernet0/1 gets 0 because the "no" line exempts it, and
    // Loopback1 gets 1 from its own statement. Loopback1 belongs to EDGE, which has no default, so
    // its value cannot come from CORE's.
    RtrT_Router_Desc *d = make("hostname r6\n"
                               "interface GigabitEthernet0/0\n"
                               " ip address 10.0.0.1 255.255.255.0\n"
                               " ip router isis CORE\n"
                               "interface GigabitEthernet0/1\n"
                               " ip address 10.0.1.1 255.255.255.0\n"
                               " ip router isis CORE\n"
                               "interface Loopback1\n"
                               " ip address 10.255.0.1 255.255.255.255\n"
                               " isis enable EDGE\n"
                               " isis passive\n"
                               "router isis CORE\n"
                               " net 49.0001.0000.0000.0006.00\n"
                               " passive-interface default\n"
                               " no passive-interface GigabitEthernet0/1\n"
                               "router isis EDGE\n"
                               " net 49.0002.0000.0000.0006.00\n",
                               "r6.cfg");
    ASSERT_NE(d, nullptr);
    const struct {
        const char *name;
        int32_t passive;
    } cases[] = {{"GigabitEthernet0/0", 1}, {"GigabitEthernet0/1", 0}, {"Loopback1", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Access(port(d, c.name));
        ASSERT_NE(isis, nullptr);
        // The active and passive fields are separate flags. A passive interface still belongs to
        // its process, so active must be 1 in all three cases, including the two where passive is
        // 1 as well.
        EXPECT_EQ(isis->active, 1);
        EXPECT_EQ(isis->passive, c.passive);
    }
    // "isis enable EDGE" has to attach the interface to the named process just as "ip router isis
    // CORE" does. With two processes in the file, the stored name is what shows that the interface
    // joined the right one.
    EXPECT_STREQ(Rtr_Interface_Settings_ISIS_Access(port(d, "Loopback1"))->process_id_str, "EDGE");
    // The text after << is evaluated only when the expectation fails, that is when there is at
    // least one message, so taking element 0 does not touch an empty vector on the passing path.
    // The other checks of this form rely on the same rule.
    EXPECT_TRUE(messages().empty()) << messages()[0];
}

TEST_F(IgpFormsTest, XrIsisLspPasswordsAndGenerationPerLevel) {
    // A case states every result of its statements, including the ones that must stay unset:
    // nullptr for a password that was not stored and 0.0 for an interval that was not given.
    // `reports` is the exact number of messages for the whole build, so an unexpected message
    // about any other line also fails the case.
    struct Case {
        const char *statements;
        const char *level_1, *level_2;
        double interval;
        std::size_t reports; /* of the process's statements */
    };
    // IOS-XR gives the wait in milliseconds and the record keeps seconds, so 5000 becomes 5.0 and
    // 8000 becomes 8.0. The initial and secondary waits share one report. When two levels give
    // different intervals the first one stays: 8000 for level 1 and then 6000 for level 2 leaves
    // 8.0 and one message. A keychain is not a password, so it fills neither level and is
    // reported.
    const Case cases[] = {
        {" lsp-password hmac-md5 clear L2Pass level 2\n", nullptr, "L2Pass", 0.0, 0},
        {" lsp-password text clear AllPass\n", "AllPass", "AllPass", 0.0, 0},
        {" lsp-password keychain KC\n", nullptr, nullptr, 0.0, 1},
        {" lsp-gen-interval maximum-wait 5000 initial-wait 50 secondary-wait 200\n", nullptr, nullptr, 5.0, 1},
        {" lsp-gen-interval maximum-wait 8000 level 2\n", nullptr, nullptr, 8.0, 0},
        /* one interval for both levels: a second level's different one is reported */
        {" lsp-gen-interval maximum-wait 8000 level 1\n lsp-gen-interval maximum-wait 6000 level 2\n", nullptr, nullptr, 8.0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statements);
        RtrT_Router_Desc *d = make(std::string("hostname xr1\n"
                                               "interface GigabitEthernet0/0/0/0\n"
                                               " ipv4 address 10.0.0.1 255.255.255.0\n"
                                               "router isis CORE\n"
                                               " net 49.0001.0000.0000.0002.00\n") +
                                       c.statements,
                                   "xr1.cfg");
        ASSERT_NE(d, nullptr);
        const auto *isis = at<RtrT_ISIS_Instance>(d->isis_instance_lptr, 0);
        ASSERT_NE(isis, nullptr);
        // EXPECT_STREQ treats two null pointers as equal and a null pointer as different from any
        // string, even an empty one. A nullptr in the case therefore demands that the field is
        // really unset, which is how the "level 2" case proves that level 1 was left alone.
        EXPECT_STREQ(isis->lsp_password_level_1, c.level_1);
        EXPECT_STREQ(isis->lsp_password_level_2, c.level_2);
        EXPECT_DOUBLE_EQ(isis->lsp_min_generation_interval, c.interval);
        EXPECT_EQ(messages().size(), c.reports);
        // The capital P matters: L2Pass and AllPass both contain "Pass", while the keyword
        // lsp-password does not, so a message may name the statement without failing the check.
        for (const std::string &m : messages()) EXPECT_EQ(m.find("Pass"), std::string::npos) << m;
        // The size check above counts all messages, so they are cleared here, or one case's
        // reports would be added to the next one's count.
        Ets_Msg_Entries_Clear();
    }
}

TEST_F(IgpFormsTest, RipInterfaceSummariesAndIosXrRipInterfaces) {
    RtrT_Router_Desc *d = make("hostname r2\n"
                               "version 12.4\n"
                               "interface GigabitEthernet0/2\n"
                               " ip address 10.2.0.1 255.255.255.0\n"
                               " ip summary-address rip 10.2.0.0 255.255.0.0\n"
                               " no ip split-horizon\n"
                               "router rip\n"
                               " version 2\n"
                               " network 10.0.0.0\n",
                               "r2.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(port(d, "GigabitEthernet0/2"));
    ASSERT_NE(rip, nullptr);
    EXPECT_EQ(rip->summarization, 1);
    EXPECT_EQ(rip->split_horizon, 0);
    EXPECT_EQ(messages_naming("summary-address rip").size(), 1u) << "the summary's prefix has no place";
    EXPECT_EQ(at<RtrT_RIP_Instance>(d->rip_instance_lptr, 0)->auto_summary, 1) << "IOS summarises unless told";

    /* IOS-XR runs RIP on the interfaces it names, summarises only when told, and keeps an
     * interface's route policy as that interface's filter; an interface sends version 2 and
     * receives both unless told */
    d = make("hostname xr2\n"
             "route-policy RIP-IN\n"
             "  pass\n"
             "end-policy\n"
             "interface GigabitEthernet0/0/0/1\n"
             " ipv4 address 10.5.0.1 255.255.255.0\n"
             "interface GigabitEthernet0/0/0/2\n"
             " ipv4 address 10.6.0.1 255.255.255.0\n"
             "router rip\n"
             " interface GigabitEthernet0/0/0/1\n"
             "  route-policy RIP-IN in\n"
             " !\n"
             " interface GigabitEthernet0/0/0/2\n"
             "  passive-interface\n"
             "  metric-offset 3\n"
             " !\n"
             " interface GigabitEthernet0/0/0/9\n",
             "xr2.cfg");
    ASSERT_NE(d, nullptr);
    const auto *xr = at<RtrT_RIP_Instance>(d->rip_instance_lptr, 0);
    ASSERT_NE(xr, nullptr);
    EXPECT_EQ(xr->auto_summary, 0);
    // The policy is applied under one interface, so the process's own inbound list must stay
    // empty. If RIP-IN were added there, it would filter the updates of GigabitEthernet0/0/0/2 as
    // well, which the text does not ask for.
    EXPECT_EQ(prg_list_size(xr->route_maps_in), 0);
    const RtrT_Interface_RIP *r1 = Rtr_Interface_Settings_RIP_Access(port(d, "GigabitEthernet0/0/0/1"));
    const RtrT_Interface_RIP *r2 = Rtr_Interface_Settings_RIP_Access(port(d, "GigabitEthernet0/0/0/2"));
    ASSERT_TRUE(r1 && r2);
    EXPECT_STREQ(r1->receive_filter_str, "RIP-IN");
    EXPECT_EQ(r2->receive_filter_str, nullptr);
    EXPECT_EQ(r1->send_version, 2);
    // The value 3 stands for receiving both versions, whereas 2 on the line above is a single
    // version. Neither is configured here, so these are the values an IOS-XR interface gets when
    // the text is silent.
    EXPECT_EQ(r1->receive_version, 3);
    EXPECT_EQ(r1->active, 1);
    EXPECT_EQ(r1->passive, 0);
    // The second interface is passive yet still active, since the block under "router rip" puts it
    // in the process whatever else it says. The first interface differs only in passive, which
    // shows that the flag is set per interface.
    EXPECT_EQ(r2->active, 1);
    EXPECT_EQ(r2->passive, 1);
    EXPECT_EQ(messages_naming("metric-offset").size(), 1u);
    EXPECT_EQ(messages_naming("GigabitEthernet0/0/0/9").size(), 1u) << "an interface the file does not have";
}

TEST_F(IgpFormsTest, EigrpMaximumHopsAndTheVersionsAutomaticSummary) {
    // `head` is the version line, or empty, and `process` is everything from the router statement
    // on. Keeping the two apart lets a case vary the software version while the process stays the
    // same, so a change in auto_summary can only come from the version.
    struct Case {
        const char *name, *head, *process;
        int32_t auto_summary, maximum_hops;
    };
    // With no auto-summary statement the result follows the version: 12.4 and a missing version
    // give 1, while 15.2, 16.9 and the NX-OS version string give 0. An explicit statement wins in
    // both directions, so 12.4 with "no auto-summary" gives 0 and 15.2 with "auto-summary" gives
    // 1. Named mode gives 0 even under 12.4. The hop limit is 100 unless a metric statement sets
    // it, as with 50 and 60.
    const Case cases[] = {
        {"IOS 12", "version 12.4\n", "router eigrp 10\n network 10.0.0.0\n", 1, 100},
        {"IOS 15", "version 15.2\n", "router eigrp 10\n network 10.0.0.0\n metric maximum-hops 50\n", 0, 50},
        {"IOS-XE 16", "version 16.9\n", "router eigrp 10\n network 10.0.0.0\n", 0, 100},
        {"no version: the classic default", "", "router eigrp 10\n network 10.0.0.0\n", 1, 100},
        {"NX-OS", "version 7.0(3)I7(6)\n", "router eigrp 10\n network 10.0.0.0\n", 0, 100},
        {"IOS 12 told not to", "version 12.4\n", "router eigrp 10\n network 10.0.0.0\n no auto-summary\n", 0, 100},
        {"IOS 15 told to", "version 15.2\n", "router eigrp 10\n network 10.0.0.0\n auto-summary\n", 1, 100},
        {"named mode", "version 12.4\n",
         "router eigrp CORE\n address-family ipv4 unicast autonomous-system 10\n  network 10.0.0.0\n"
         "  metric maximum-hops 60\n exit-address-family\n",
         0, 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *d = make(std::string("hostname r3\n") + c.head +
                                       "interface GigabitEthernet0/0\n ip address 10.0.0.1 255.255.255.0\n" + c.process,
                                   "r3.cfg");
        ASSERT_NE(d, nullptr);
        const auto *proc = at<RtrT_EIGRP_Process>(d->eigrp_process_lptr, 0);
        ASSERT_NE(proc, nullptr);
        // EIGRP records have two levels: a process holds a list of instances, and the values sit
        // in the instance. Classic "router eigrp 10" and the address family inside named "router
        // eigrp CORE" both have to end up as the first instance of the first process, so the same
        // checks serve both styles.
        const auto *instance = at<RtrT_EIGRP_Instance>(proc->instances, 0);
        EXPECT_EQ(instance->auto_summary, c.auto_summary);
        EXPECT_EQ(instance->maximum_hops, c.maximum_hops);
        EXPECT_TRUE(messages().empty()) << messages()[0];
    }
}

TEST_F(IgpFormsTest, OspfDefaultRoutePolicyAndItsRemoval) {
    // The shared head defines route-map DEF and route-policy RP, so cases that name them refer to
    // something the file holds. NONE is left undefined on purpose. The IOS and the IOS-XR keyword
    // for a policy can then be tested against the same text.
    const char *const head = "hostname r4\n"
                             "interface GigabitEthernet0/0\n"
                             " ip address 10.0.0.1 255.255.255.0\n"
                             "route-map DEF permit 10\n"
                             " match ip address 1\n"
                             "route-policy RP\n"
                             "end-policy\n";
    struct Case {
        const char *name, *statements;
        int32_t status; /* 0 none, 1 originate, 2 always */
        int32_t metric_type;
        const char *policy;
        std::size_t reports;
    };
    // The field holds a code rather than the type number: 1 means metric type 2. This is easy to
    // misread beside the statements, where "metric-type 1" means type 1.
    const int32_t type_2 = 1;
    // The last two cases guard against leftovers. After "always metric-type 1" and then the "no"
    // form, the status returns to 0 and the type to its default. After "always metric-type 1
    // route-map DEF" and then "metric 7", the status drops from 2 to 1, the type goes back to type
    // 2 and the policy is null, because the later statement is not merged with the earlier one.
    const Case cases[] = {
        {"IOS route map", " default-information originate always route-map DEF\n", 2, type_2, "DEF", 0},
        /* the router originates no default route through a map it does not hold: saved with no
         * clause (the reader reports it, the builder has nothing to say) */
        {"a route map the file lacks", " default-information originate route-map NONE\n", 1, type_2, "NONE", 0},
        {"IOS-XR route policy", " default-information originate route-policy RP\n", 1, type_2, "RP", 0},
        {"removed", " default-information originate always metric-type 1\n no default-information originate\n", 0, type_2,
         nullptr, 0},
        {"a later statement replaces an earlier one whole",
         " default-information originate always metric-type 1 route-map DEF\n default-information originate metric 7\n", 1,
         type_2, nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *d =
            make(std::string(head) + "router ospf 1\n network 10.0.0.0 0.0.0.255 area 0\n" + c.statements, "r4.cfg");
        ASSERT_NE(d, nullptr);
        const auto *ospf = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
        ASSERT_NE(ospf, nullptr);
        EXPECT_EQ(ospf->default_info_originate, c.status);
        EXPECT_EQ(ospf->default_route_metric_type, c.metric_type);
        if (c.policy == nullptr) EXPECT_EQ(ospf->default_route_policy, nullptr);
        else {
            // The pointer is checked with a fatal assertion before the label is read from it, so a
            // policy that was not stored ends the test here. The label is compared, not the
            // pointer, because the test knows the policy only by the name in the text.
            ASSERT_NE(ospf->default_route_policy, nullptr);
            EXPECT_STREQ(Rtr_Policy_Label_Get(ospf->default_route_policy), c.policy);
        }
        EXPECT_EQ(messages().size(), c.reports);
        Ets_Msg_Entries_Clear();
    }
}

TEST_F(IgpFormsTest, NxosAndIosInterfaceOspfForms) {
    // The process "router ospf 10" has no network statement. Both interfaces join it through their
    // own "ip router ospf 10 area" line, so the active flags and the process's two areas can only
    // come from the interface statements. Only Ethernet1/1 is told to be passive and only Vlan20
    // filters its database, and each is checked for its own value.
    RtrT_Router_Desc *d = make("hostname nx1\n"
                               "version 9.3(5)\n"
                               "interface Ethernet1/1\n"
                               " ip address 10.1.0.1/24\n"
                               " ip router ospf 10 area 0.0.0.1\n"
                               " ip ospf cost 15\n"
                               " ip ospf passive-interface\n"
                               "interface Vlan20\n"
                               " ip address 10.20.0.1/24\n"
                               " ip router ospf 10 area 0.0.0.0\n"
                               " ip ospf database-filter all out\n"
                               "router ospf 10\n"
                               " router-id 10.255.0.1\n",
                               "nx1.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_OSPF *e11 = Rtr_Interface_Settings_OSPF_Access(port(d, "Ethernet1/1"));
    ASSERT_NE(e11, nullptr);
    EXPECT_EQ(e11->active, 1);
    EXPECT_EQ(e11->cost, 15);
    EXPECT_EQ(e11->passive, 1);
    EXPECT_STREQ(e11->area_str, "0.0.0.1");
    const RtrT_Interface_OSPF *v20 = Rtr_Interface_Settings_OSPF_Access(port(d, "Vlan20"));
    ASSERT_NE(v20, nullptr);
    EXPECT_EQ(v20->active, 1);
    EXPECT_EQ(v20->passive, 0);
    EXPECT_EQ(v20->db_filter_all_out, 1);
    const auto *ospf = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
    ASSERT_EQ(prg_list_size(ospf->areas), 2) << "both areas the interfaces name";
    EXPECT_TRUE(messages().empty()) << messages()[0];
}

TEST_F(IgpFormsTest, IosXrOspfVrfIsAnInstanceOfItsOwn) {
    RtrT_Router_Desc *d = make("hostname xr3\n"
                               "interface GigabitEthernet0/0/0/0\n"
                               " ipv4 address 10.1.0.1 255.255.255.0\n"
                               "interface GigabitEthernet0/0/0/1\n"
                               " vrf red\n"
                               " ipv4 address 10.3.0.1 255.255.255.0\n"
                               "router ospf 1\n"
                               " area 0\n"
                               "  interface GigabitEthernet0/0/0/0\n"
                               " vrf red\n"
                               "  area 1\n"
                               "   interface GigabitEthernet0/0/0/1\n"
                               "    cost 44\n",
                               "xr3.cfg");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(prg_list_size(d->ospf_instance_lptr), 2);
    // One "router ospf 1" statement yields two records: the process itself first, with a null VRF
    // name, then one for the block "vrf red". The indexes rely on that order. Each record holds
    // one area, so area 1 of the VRF must not turn up among the areas of the global instance.
    const auto *global = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 0);
    const auto *red = at<RtrT_OSPF_Instance>(d->ospf_instance_lptr, 1);
    EXPECT_EQ(global->vrf_name, nullptr);
    EXPECT_STREQ(red->vrf_name, "red");
    EXPECT_EQ(prg_list_size(global->areas), 1);
    EXPECT_EQ(prg_list_size(red->areas), 1);
    const RtrT_Interface_OSPF *g1 = Rtr_Interface_Settings_OSPF_Access(port(d, "GigabitEthernet0/0/0/1"));
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->cost, 44);
    // The text says "area 1", and the record keeps the dotted form, 0.0.0.1. Code that compares
    // area strings has to expect the dotted form, whichever way the configuration wrote the
    // number.
    EXPECT_STREQ(g1->area_str, "0.0.0.1");
}

TEST_F(IgpFormsTest, HsrpInterfaceWideWordsAndTracking) {
    // The file sets up several ways of tracking. Group 1 tracks object 5, which the "track 5" line
    // at the top ties to GigabitEthernet0/2, and object 7, which is not defined at all. Group 2
    // names Serial0/0 directly and gives no decrement. GigabitEthernet0/2 has a MAC refresh but no
    // group, so there is no record for its value.
    RtrT_Router_Desc *d = make("hostname r5\n"
                               "track 5 interface GigabitEthernet0/2 line-protocol\n"
                               "interface GigabitEthernet0/1\n"
                               " ip address 10.1.0.2 255.255.255.0\n"
                               " standby bfd\n"
                               " standby mac-refresh 20\n"
                               " standby 1 ip 10.1.0.1\n"
                               " standby 1 track 5 decrement 20\n"
                               " standby 1 track 7\n"
                               " standby 2 ip 10.1.0.254\n"
                               " standby 2 track Serial0/0\n"
                               "interface GigabitEthernet0/2\n"
                               " ip address 10.2.0.2 255.255.255.0\n"
                               " standby mac-refresh 30\n"
                               "interface Serial0/0\n"
                               " ip address 10.9.0.1 255.255.255.252\n",
                               "r5.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_HSRP *hsrp = Rtr_Interface_Settings_HSRP_Access(port(d, "GigabitEthernet0/1"));
    ASSERT_NE(hsrp, nullptr);
    ASSERT_EQ(prg_list_size(hsrp->group_lptr), 2) << "no group 0 made of the interface-wide words";
    const auto *g1 = at<RtrT_HSRP_Group>(hsrp->group_lptr, 0);
    const auto *g2 = at<RtrT_HSRP_Group>(hsrp->group_lptr, 1);
    EXPECT_EQ(g1->number, 1);
    // The statement "standby mac-refresh 20" carries no group number, but the record keeps the
    // interval per group. It is therefore copied into each group of the interface, and both must
    // show 20, although the statement stands before either group is introduced.
    EXPECT_DOUBLE_EQ(g1->mac_refresh_interval, 20.0);
    EXPECT_DOUBLE_EQ(g2->mac_refresh_interval, 20.0);
    ASSERT_EQ(prg_list_size(g1->tracked_intf_lptr), 1) << "object 7 tracks no interface: reported";
    // The record stores the name of the interface behind the object, not the object's number:
    // "track 5" has to be resolved to GigabitEthernet0/2. The decrement of 20 comes from the
    // group's own statement, since the object's definition has none.
    EXPECT_STREQ(at<RtrT_HSRP_Tracked_Interface>(g1->tracked_intf_lptr, 0)->intf_name_str, "GigabitEthernet0/2");
    EXPECT_EQ(at<RtrT_HSRP_Tracked_Interface>(g1->tracked_intf_lptr, 0)->priority_decrement, 20);
    ASSERT_EQ(prg_list_size(g2->tracked_intf_lptr), 1);
    EXPECT_STREQ(at<RtrT_HSRP_Tracked_Interface>(g2->tracked_intf_lptr, 0)->intf_name_str, "Serial0/0");
    EXPECT_EQ(at<RtrT_HSRP_Tracked_Interface>(g2->tracked_intf_lptr, 0)->priority_decrement, 10) << "the protocol's default";
    EXPECT_EQ(Rtr_Interface_Settings_HSRP_Access(port(d, "GigabitEthernet0/2")), nullptr) << "a MAC refresh alone makes no group";
    const std::vector<std::string> m = messages();
    // The messages are checked by position, so this also fixes the order in which they are posted:
    // the BFD line, then the track of object 7, then the refresh on GigabitEthernet0/2. The size
    // check is fatal because the next lines index the vector.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NE(m[0].find("standby bfd"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("standby track: the tracked object tracks no interface"), std::string::npos) << m[1];
    EXPECT_NE(m[2].find("standby mac-refresh: no HSRP group on the interface"), std::string::npos) << m[2];
}

TEST_F(IgpFormsTest, NxosHsrpGroupBlocks) {
    // On NX-OS a group is a block: "hsrp 20" opens it and the indented lines belong to it without
    // repeating the number. Group 21 is an IPv6 group, and the list size of 1 below shows that it
    // makes no record among the groups. The version statement belongs to the interface, has no
    // field and is reported once.
    RtrT_Router_Desc *d = make("hostname nx2\n"
                               "version 9.3(5)\n"
                               "interface Vlan20\n"
                               " ip address 10.20.0.2/24\n"
                               " hsrp version 2\n"
                               " hsrp 20\n"
                               "  preempt delay minimum 60\n"
                               "  priority 110\n"
                               "  timers 1 3\n"
                               "  ip 10.20.0.1\n"
                               " hsrp 21 ipv6\n"
                               "  ip autoconfig\n",
                               "nx2.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_HSRP *hsrp = Rtr_Interface_Settings_HSRP_Access(port(d, "Vlan20"));
    ASSERT_NE(hsrp, nullptr);
    ASSERT_EQ(prg_list_size(hsrp->group_lptr), 1);
    const auto *g = at<RtrT_HSRP_Group>(hsrp->group_lptr, 0);
    EXPECT_EQ(g->number, 20);
    EXPECT_EQ(g->priority, 110);
    // One line, "preempt delay minimum 60", has to set two fields. Preemption is switched on
    // although there is no bare "preempt" line, and the 60 goes into the delay. Likewise "timers 1
    // 3" is split into the hello interval, 1, and the hold time, 3.
    EXPECT_EQ(g->preempt, 1);
    EXPECT_DOUBLE_EQ(g->preempt_delay, 60.0);
    EXPECT_DOUBLE_EQ(g->hello_interval, 1.0);
    EXPECT_DOUBLE_EQ(g->hold_time, 3.0);
    ASSERT_EQ(prg_list_size(g->virtual_addr_lptr), 1);
    EXPECT_EQ(messages_naming("hsrp version").size(), 1u);
}

TEST_F(IgpFormsTest, ScreenosInterfaceOspfValues) {
    // The text is kept in a variable because it is used twice: once to build the device and once
    // more to be parsed alone, so that the parser's issues can be compared as a whole. That
    // comparison must equal one single entry, so every other statement has to be accepted
    // silently. The authentication is the eleventh statement, which is where the number in the
    // expected text comes from.
    const std::string text = "set hostname ns2\n"
                             "set interface \"ethernet0/1\" zone \"Trust\"\n"
                             "set interface ethernet0/1 ip 10.1.1.1/24\n"
                             "set interface ethernet0/1 protocol ospf area 0.0.0.0\n"
                             "set interface ethernet0/1 protocol ospf enable\n"
                             "set interface ethernet0/1 protocol ospf cost 20\n"
                             "set interface ethernet0/1 protocol ospf hello-interval 5\n"
                             "set interface ethernet0/1 protocol ospf dead-interval 20\n"
                             "set interface ethernet0/1 protocol ospf priority 10\n"
                             "set interface ethernet0/1 protocol ospf link-type p2p\n"
                             "set interface ethernet0/1 protocol ospf authentication md5 Sekr1t key-id 1\n"
                             "set vrouter trust-vr protocol ospf\n"
                             "set vrouter trust-vr protocol ospf enable\n";
    RtrT_Router_Desc *d = make(text, "ns2.cfg");
    ASSERT_NE(d, nullptr);
    /* the firewall's interface, whose zone is bound to the virtual router that runs OSPF */
    const RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(port(d, "ethernet0/1"));
    ASSERT_NE(ospf, nullptr);
    EXPECT_EQ(ospf->active, 1);
    EXPECT_EQ(ospf->cost, 20);
    EXPECT_DOUBLE_EQ(ospf->hello_interval, 5.0);
    EXPECT_DOUBLE_EQ(ospf->dead_interval, 20.0);
    EXPECT_EQ(ospf->priority, 10);
    // The value 0 is the code for point-to-point, taken from "link-type p2p". Being zero it looks
    // like an unset field, so do not test this field for truth to find out whether a type was
    // configured.
    EXPECT_EQ(ospf->network_type, 0);
    /* the authentication has no place: reported by its keywords, never with its key */
    EXPECT_EQ(issues_text(rtrcfg::parse_any(text)),
              "line 11: set interface ethernet0/1 protocol ospf authentication: not read: the model has no place for it\n");
}

/* An OSPF, EIGRP, RIP or IS-IS value for a protocol the interface runs no process of (of that
 * AS, for EIGRP), and a process the records cannot hold, are reported with their lines rather
 * than dropped; the OSPF value stays with the interface's OSPF settings, which say OSPF does not
 * run there. The same values on an interface a process's network covers are read. */
TEST_F(IgpFormsTest, ValuesNoProcessTakesAreReported) {
    RtrT_Router_Desc *d = make("hostname r7\n"                                       // 1
                               "interface GigabitEthernet0/0\n"                      // 2
                               " ip address 10.0.0.1 255.255.255.0\n"                // 3
                               " ip ospf cost 5\n"                                   // 4
                               " no ip split-horizon\n"                              // 5
                               " isis metric 10\n"                                   // 6
                               "interface GigabitEthernet0/1\n"                      // 7
                               " ip address 10.1.0.1 255.255.255.0\n"                // 8
                               " ip ospf hello-interval 11\n"                        // 9
                               " ip hello-interval eigrp 10 3\n"                     // 10
                               " ip summary-address eigrp 10 10.1.0.0 255.255.0.0\n" // 11
                               "interface GigabitEthernet0/2\n"                      // 12
                               " ip address 10.2.0.1 255.255.255.0\n"                // 13
                               " ip ospf cost 7\n"                                   // 14
                               " ip hello-interval eigrp 10 4\n"                     // 15
                               " ip hello-interval eigrp 20 6\n"                     // 16
                               "router eigrp NAMED\n"                                // 17
                               " network 10.0.0.0\n"                                 // 18
                               "router ospf 1\n"                                     // 19
                               " network 10.2.0.0 0.0.0.255 area 0\n"                // 20
                               "router eigrp 10\n"                                   // 21
                               " network 10.2.0.0 0.0.0.255\n",                      // 22
                               "r7.cfg");
    ASSERT_NE(d, nullptr);
    const RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(port(d, "GigabitEthernet0/0"));
    ASSERT_NE(ospf, nullptr);
    // The record exists because a cost was configured, not because OSPF runs. Finding OSPF
    // settings on an interface is therefore no proof that it takes part, and code that uses them
    // has to look at active first.
    EXPECT_EQ(ospf->active, 0);
    EXPECT_EQ(ospf->cost, 5);
    const RtrT_Interface_OSPF *covered = Rtr_Interface_Settings_OSPF_Access(port(d, "GigabitEthernet0/2"));
    ASSERT_NE(covered, nullptr);
    EXPECT_EQ(covered->active, 1);
    EXPECT_EQ(covered->cost, 7);
    /* the EIGRP values of the AS the interface runs are read; no AS entry is made for another */
    const RtrT_Interface_EIGRP *g1 = Rtr_Interface_Settings_EIGRP_Access(port(d, "GigabitEthernet0/1"));
    // Two outcomes are accepted: no EIGRP settings at all, or settings whose list of autonomous
    // systems is empty. What must not happen is an entry for AS 10 made merely because the
    // interface mentions it in a hello interval or a summary.
    EXPECT_TRUE(g1 == nullptr || prg_list_size(g1->as_lptr) == 0);
    const RtrT_Interface_EIGRP *g2 = Rtr_Interface_Settings_EIGRP_Access(port(d, "GigabitEthernet0/2"));
    ASSERT_NE(g2, nullptr);
    // GigabitEthernet0/2 gives hello intervals for AS 10 and AS 20, but only process 10 covers it.
    // The list must hold one entry with the 4 seconds given for AS 10, while the 6 for AS 20
    // appears in the reports instead.
    ASSERT_EQ(prg_list_size(g2->as_lptr), 1);
    EXPECT_DOUBLE_EQ(at<RtrT_Interface_EIGRP_AS>(g2->as_lptr, 0)->hello_interval, 4.0);
    std::vector<std::string> lines;
    // Whatever stands before the first "line " in a message is cut off, so that only the line
    // number and the reason are compared. A message without those words makes find() return npos,
    // and substr() then throws, which fails the test.
    for (const std::string &m : messages()) lines.push_back(m.substr(m.find("line ")));
    std::sort(lines.begin(), lines.end());
    const char *const kNoEigrp = "the interface runs no EIGRP process of this autonomous system; not read";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         /* line 16's report counted with line 10's, the same statement's */
                         "line 10: ip hello-interval eigrp: " + std::string(kNoEigrp) +
                             "|The statement occurs 2 times, on lines 10 and 16.",
                         "line 11: ip summary-address eigrp: " + std::string(kNoEigrp),
                         "line 17: router eigrp NAMED: an EIGRP process that names no autonomous system; not read",
                         "line 4: ip ospf cost: the interface runs no OSPF process; not read",
                         "line 5: ip split-horizon: the interface runs no RIP process; not read",
                         "line 6: isis: the interface runs no IS-IS process; not read",
                         "line 9: ip ospf hello-interval: the interface runs no OSPF process; not read",
                     }));
}

/* RIP neighbours: an IOS "neighbor A" is listed on the interface whose subnet (primary or
 * secondary, of the process's VRF) holds A, and reported when none does or that interface runs
 * no RIP; a JunOS group neighbour's "peer A" is listed on that neighbour interface. NX-OS
 * "ip rip passive-interface" makes the interface silent, and NX-OS sends its updates by
 * multicast. */
TEST_F(IgpFormsTest, RipNeighboursAndNxosRipForms) {
    const char *const kIos = "hostname rn1\n"                                   // 1
                             "interface GigabitEthernet0/0\n"                   // 2
                             " ip address 10.215.0.1 255.255.255.0\n"           // 3
                             "interface GigabitEthernet0/1\n"                   // 4
                             " ip address 10.215.1.1 255.255.255.0\n"           // 5
                             " ip address 10.216.1.1 255.255.255.0 secondary\n" // 6
                             "interface GigabitEthernet0/2\n"                   // 7
                             " ip address 192.0.2.1 255.255.255.0\n"            // 8
                             "router rip\n"                                     // 9
                             " version 2\n"                                     // 10
                             " passive-interface GigabitEthernet0/1\n"          // 11
                             " network 10.0.0.0\n"                              // 12
                             " neighbor 10.215.1.7\n"                           // 13
                             " neighbor 10.216.1.8\n"                           // 14
                             " neighbor 10.99.1.7\n"                            // 15
                             " neighbor 192.0.2.9\n";                           // 16
    struct Case {
        const char *name, *text, *intf;
        std::vector<std::string> neighbours;
        std::vector<std::string> reports; /* "line N: ..." */
    };
    // The JunOS text names the neighbour interface with its unit, ge-0/0/2.0, while the case looks
    // it up as ge-0/0/2, so the peers of unit 0 must be found under the name without the unit.
    // Both lists are compared in order, so two peers given in two statements must keep the order
    // of the text.
    const Case cases[] = {
        {"IOS",
         kIos,
         "GigabitEthernet0/1",
         {"10.215.1.7", "10.216.1.8"},
         {"line 15: neighbor 10.99.1.7: no interface's subnet holds the neighbour; not read",
          "line 16: neighbor 192.0.2.9: the interface whose subnet holds the neighbour runs no RIP process; not read"}},
        {"JunOS peer",
         "set system host-name jr1\n"
         "set interfaces ge-0/0/2 unit 0 family inet address 10.246.2.1/24\n"
         "set protocols rip group g1 neighbor ge-0/0/2.0 peer 10.246.2.9\n"
         "set protocols rip group g1 neighbor ge-0/0/2.0 peer 10.246.2.10\n",
         "ge-0/0/2",
         {"10.246.2.9", "10.246.2.10"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Msg_Entries_Clear();
        RtrT_Router_Desc *d = make(c.text, "rn.cfg");
        ASSERT_NE(d, nullptr);
        const RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(port(d, c.intf));
        ASSERT_NE(rip, nullptr);
        std::vector<std::string> neighbours;
        // The list hands out untyped pointers to C strings. Copying each into a std::string makes
        // the comparison below one of contents, where a vector of char pointers would compare
        // addresses.
        for (int32_t i = 0; i < prg_list_size(rip->neighbor_lptr); ++i)
            neighbours.emplace_back(static_cast<const char *>(prg_list_access(rip->neighbor_lptr, i)));
        EXPECT_EQ(neighbours, c.neighbours);
        std::vector<std::string> lines;
        // The lines are not sorted here, unlike in ValuesNoProcessTakesAreReported, so the reports
        // must also come in the order in which the neighbours stand in the text.
        for (const std::string &m : messages()) lines.push_back(m.substr(m.find("line ")));
        EXPECT_EQ(lines, c.reports);
    }
    Ets_Msg_Entries_Clear();
    // Both interfaces join process R1 through "ip router rip R1", as the process block has no
    // network statements. They differ only in the passive line, so e1 staying at 0 shows that the
    // value is not applied to the whole process.
    RtrT_Router_Desc *nx = make("hostname nxr1\n"
                                "feature eigrp\n"
                                "interface Ethernet1/1\n"
                                "  no switchport\n"
                                "  ip address 10.90.0.1/24\n"
                                "  ip router rip R1\n"
                                "interface Ethernet1/2\n"
                                "  no switchport\n"
                                "  ip address 10.90.1.1/24\n"
                                "  ip router rip R1\n"
                                "  ip rip passive-interface\n"
                                "router rip R1\n",
                                "nxr1.cfg");
    ASSERT_NE(nx, nullptr);
    const RtrT_Interface_RIP *e1 = Rtr_Interface_Settings_RIP_Access(port(nx, "Ethernet1/1"));
    const RtrT_Interface_RIP *e2 = Rtr_Interface_Settings_RIP_Access(port(nx, "Ethernet1/2"));
    ASSERT_TRUE(e1 && e2);
    EXPECT_EQ(e1->passive, 0);
    EXPECT_EQ(e2->passive, 1);
    EXPECT_EQ(at<RtrT_RIP_Instance>(nx->rip_instance_lptr, 0)->send_style, 1) << "broadcast and multicast";
    EXPECT_TRUE(messages().empty()) << messages()[0];
}

/* An IGRP process's values the model has no place for are reported: the update sleep time, the
 * metric hold-down, the hop limit and the traffic sharing. */
TEST_F(IgpFormsTest, IgrpValuesWithoutAPlaceAreReported) {
    // The interval statement is read in part: 15 is stored as the update interval, and the fifth
    // number, 100, is the sleep time that has no field. One line thus gives both a value and a
    // report. "variance 2" is absent from the expected list, so it must be accepted without a
    // message.
    RtrT_Router_Desc *d = make("hostname ig1\n"                       // 1
                               "interface GigabitEthernet0/0\n"       // 2
                               " ip address 10.1.0.1 255.255.255.0\n" // 3
                               "router igrp 9\n"                      // 4
                               " network 10.0.0.0\n"                  // 5
                               " timers basic 15 45 0 60 100\n"       // 6
                               " metric holddown\n"                   // 7
                               " metric maximum-hops 90\n"            // 8
                               " traffic-share min\n"                 // 9
                               " variance 2\n",                       // 10
                               "ig1.cfg");
    ASSERT_NE(d, nullptr);
    const auto *igrp = at<RtrT_IGRP_Instance>(d->igrp_instance_lptr, 0);
    ASSERT_NE(igrp, nullptr);
    EXPECT_DOUBLE_EQ(igrp->update_interval, 15.0);
    std::vector<std::string> lines;
    // These lines are compared unsorted, so the reports have to follow the order of the statements
    // in the text.
    for (const std::string &m : messages()) lines.push_back(m.substr(m.find("line ")));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "line 6: timers basic: the sleep time not read: the model has no place for it (the timers are read)",
                         "line 7: metric holddown: not read: the model has no place for it",
                         "line 8: metric maximum-hops: not read: the model has no place for it",
                         "line 9: traffic-share: not read: the model has no place for it",
                     }));
}

/* ---- line accounting ---- */

/* What became of each line of `text` once parsed and built: 'r' read, 'p' reported, 'n' carries
 * nothing, '-' none of these, ' ' blank. Only a store marks a line read. */
class IgpLineAccounting : public RecordsBuildTest {
protected:
    // Parses and builds `text`, then returns one letter per line, so that the letter at index i
    // belongs to line i + 1. The device itself is of no interest and is released at once. The
    // marks live in the ledger inside `config`, which outlasts the device, so they can still be
    // read afterwards.
    std::string states(const std::string &text) {
        rtrcfg::DeviceConfig config = rtrcfg::parse_any(text);
        rtrcfg::config_complete(config, "acct.cfg");
        {
            // The scope ties the build to this configuration's ledger and is closed by the inner
            // block before any state is looked up. Without it the build's stores would have no
            // ledger to mark, and since only a store marks a line read, lines the parser accepted
            // would not come out as 'r'.
            const rtrcfg::ledger::Scope scope(config.ledger);
            RtrT_Device *device = rtrrec::build_device(config, "acct.cfg");
            EXPECT_NE(device, nullptr);
            rtrrec::release_device(device);
        }
        std::string out;
        int32_t number = 0;
        std::size_t pos = 0;
        // The comparison is <= so that the empty piece after a final newline is visited as well.
        // For "a\n" the first pass handles "a" and moves pos to 2, which equals the size. The
        // second pass finds an empty line, adds a blank and leaves through the break. The result
        // thus has one letter more than there are newlines, and an empty text gives a single
        // blank.
        while (pos <= text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            const std::string_view line = std::string_view(text).substr(pos, end - pos);
            ++number;
            // Lines of only spaces and tabs are answered without asking the ledger, so a blank in
            // the result says nothing about a ledger state. Carriage returns are not in the set,
            // so a line holding one counts as having content.
            if (line.find_first_not_of(" \t") == std::string_view::npos) out.push_back(' ');
            else {
                switch (config.ledger.state(number)) {
                case rtrcfg::LineState::read:
                    out.push_back('r');
                    break;
                case rtrcfg::LineState::reported:
                    out.push_back('p');
                    break;
                case rtrcfg::LineState::nothing:
                    out.push_back('n');
                    break;
                // Any other state becomes '-', which none of the cases expects. A judged line that
                // was neither stored, reported nor known to carry nothing therefore fails the
                // test, and this is how a silently dropped statement is found.
                default:
                    out.push_back('-');
                }
            }
            if (end == text.size()) break;
            pos = end + 1;
        }
        return out;
    }
};

TEST_F(IgpLineAccounting, EveryLineOfTheIgpFamiliesIsReadOrReported) {
    /* Each line with what must become of it; '.' for the lines of other families (host name,
     * interface headers, addresses), which this test does not judge. */
    struct Line {
        const char *text;
        char state;
    };
    struct Case {
        const char *name;
        std::vector<Line> lines;
    };
    // Where a line is read in part and reported in part, the expected letter is 'p': "network
    // point-to-point extra" and "redistribute static subnets tag 5" both count as reported. A
    // block that is not kept is marked on its children too, as with the key chain and OSPFv3. The
    // 'n' lines, IOS-XR's address-family headers, hold no value themselves, while the lines inside
    // them are judged on their own.
    const Case cases[] = {
        {"IOS processes, an interface's protocol statements, a key chain, OSPFv3",
         {
             {"hostname r1", '.'},
             {"interface GigabitEthernet0/0", '.'},
             {" ip address 10.0.0.1 255.255.255.0", '.'},
             {" ip ospf cost 10", 'r'},
             {" ip ospf authentication message-digest", 'p'},
             {" ip ospf network point-to-point extra", 'p'}, /* the type read, the word after it reported */
             {" standby 1 ip 10.0.0.254", 'r'},
             {" standby bfd", 'p'},
             {" isis password Sekr1t level-2", 'r'},
             {" ip router isis", 'r'},
             {"router ospf 1", 'r'},
             {" router-id 10.255.0.1", 'r'},
             {" network 10.0.0.0 0.0.0.255 area 0", 'r'},
             {" passive-interface default", 'r'},
             {" no passive-interface GigabitEthernet0/0", 'r'},
             {" default-information originate route-map NO", 'p'}, /* the file defines no such map */
             {" redistribute static subnets tag 5", 'p'},          /* the tag has no place */
             {" frobnicate", 'p'},
             {" neighbor 10.0.0.9 priority 3", 'r'},
             {"router eigrp 20", 'r'},
             {" network 10.0.0.0", 'r'},
             {" metric maximum-hops 40", 'r'},
             {" eigrp router-id 10.255.0.1", 'r'},
             {"router isis", 'r'},
             {" net 49.0001.0000.0000.0001.00", 'r'},
             {" lsp-gen-interval 5", 'r'},
             {"key chain KC", 'p'},
             {" key 1", 'p'},
             {"  key-string Sekr1t", 'p'},
             {"router ospfv3 1", 'p'},
             {" router-id 10.255.0.1", 'p'},
         }},
        {"IOS-XR processes and their interface blocks",
         {
             {"hostname xr1", '.'},
             {"interface GigabitEthernet0/0/0/0", '.'},
             {" ipv4 address 10.0.0.1 255.255.255.0", '.'},
             {"router ospf 1", 'r'},
             {" area 0", 'r'},
             {"  interface GigabitEthernet0/0/0/0", 'r'},
             {"   cost 20", 'r'},
             {"   passive disable", 'r'},
             {"   bfd fast-detect", 'p'},
             {" no default-information originate", 'r'},              /* nothing above to take back: its reader's */
             {" default-information originate route-policy RP", 'p'}, /* a policy the file does not define: left out */
             {"router isis CORE", 'r'},
             {" address-family ipv4 unicast", 'n'},
             {"  metric-style wide", 'r'},
             {" lsp-password hmac-md5 clear Sekr1t level 2", 'r'},
             {" interface GigabitEthernet0/0/0/0", 'r'},
             {"  point-to-point", 'r'},
             {"  address-family ipv4 unicast", 'n'},
             {"   metric 30 level 2", 'r'},
             {"router rip", 'r'},
             {" interface GigabitEthernet0/0/0/0", 'r'},
         }},
        {"NX-OS interface forms",
         {
             {"hostname nx1", '.'},
             {"interface Vlan20", '.'},
             {" ip address 10.20.0.2/24", '.'},
             {" ip router ospf 10 area 0.0.0.0", 'r'},
             {" ip ospf passive-interface", 'r'},
             {" hsrp version 2", 'p'},
             {" hsrp 20", 'r'},
             {"  priority 110", 'r'},
             {"  ip 10.20.0.1", 'r'},
             {"  authentication md5 key-string Sekr1t", 'p'},
             {"router ospf 10", 'r'},
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text, expected;
        // The text and the expected letters grow together, one newline and one letter per entry,
        // which keeps index i and line i + 1 in step. An entry must therefore not contain a
        // newline of its own, or all the letters after it would be shifted.
        for (const Line &l : c.lines) {
            text += std::string(l.text) + "\n";
            expected.push_back(l.state);
        }
        const std::string got = states(text);
        // The check is fatal because the loop below indexes `got` with positions taken from
        // `expected`, and a shorter result would be read past its end.
        ASSERT_EQ(got.size(), expected.size() + 1) << got; /* and the empty line after the last */
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i] != '.') {
                EXPECT_EQ(got[i], expected[i]) << "line " << i + 1 << ": " << c.lines[i].text;
            }
    }
    // Each of the three cases hides the same word in its passwords and keys, so one search serves
    // them all. It runs over the message texts, while the letters above only tell that a line was
    // reported and not what the report quotes.
    for (const std::string &m : messages()) EXPECT_EQ(m.find("Sekr1t"), std::string::npos) << m;
}

} // namespace
