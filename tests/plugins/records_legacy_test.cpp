/* The legacy-protocol statements of IOS configurations: what the parser reads (abbreviated and
 * malformed forms), and the IPX, bridging, RSRB and DLSw+ records the plugins build from them. */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "plugins/records_build_fixture.h"
#include "prg.h"
#include "run/rtr_description_lists.h"

namespace {

// Feeds short IOS configuration texts to the code under test and checks the result at two stages.
// Some tests call rtrcfg::parse_any and inspect the parsed configuration and its list of issues,
// each with a line and a reason; others call make() and walk the finished router description
// through its IPX, RSRB and DLSw accessors. The class adds nothing to its base, so it only gives
// these tests a suite name of their own. Each test writes its own configuration, and several run a
// table of cases through one template. ASSERT guards the pointers and sizes that later lines
// depend on, while EXPECT lets the remaining checks run.
class LegacyRecordsBuildTest : public RecordsBuildTest {};

// Each faulty statement must yield exactly one issue, and reading must go on after it, since later
// faults are expected too. Neighbouring statements fail at different depths: access-list 800 stops
// at its action word, while 900 gets past "permit" and stops at the protocol. Likewise the first
// "ipx sap" lacks its hop count, whereas the second has all five arguments but an address without
// a node part.
TEST_F(LegacyRecordsBuildTest, MalformedStatementsAreReportedWithTheirLines) {
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any("hostname r\n"
                                                       "ipx routing\n"
                                                       "ipx route AA1\n"
                                                       "ipx maximum-hops many\n"
                                                       "interface Ethernet0\n"
                                                       " ipx network AA1 encapsulation frobnicate\n"
                                                       " ipx hello-interval eigrp x 5\n"
                                                       " source-bridge 1 2\n"
                                                       "access-list 800 allow AA1\n"
                                                       "access-list 900 permit bogus AA1\n"
                                                       "dlsw remote-peer 0 tcp 10.1.1\n"
                                                       "source-bridge remote-peer 100 carrier-pigeon 1.1.1.1\n"
                                                       "ipx sap 4 FS1 AA1.0000.0000.0001 451\n"
                                                       "ipx sap 4 FS1 AA1 451 2\n"
                                                       "ipx default-output-sap-delay soon\n"
                                                       "dlsw port-list 2\n"
                                                       "dlsw port-list 2 serial\n");
    struct Want {
        int32_t line;
        const char *reason;
    };
    const Want want[] = {{3, "missing next hop"},
                         {4, "bad hop count"},
                         {6, "unknown encapsulation"},
                         {7, "bad AS number"},
                         {8, "expected local ring, bridge number and target ring"},
                         {9, "expected permit or deny"},
                         {10, "unknown protocol"},
                         {11, "bad peer address"},
                         {12, "unknown transport"},
                         {13, "expected service type, name, address, socket and hop count"},
                         {14, "bad server address"},
                         {15, "bad delay"},
                         {16, "missing interface"},
                         {17, "bad interface name"}};
    // The loop indexes cfg.issues by the positions of the want table, so a shorter list must end
    // the test here rather than be read past its end. Equal sizes also rule out extra issues.
    ASSERT_EQ(cfg.issues.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cfg.issues[i].line, want[i].line);
        EXPECT_EQ(cfg.issues[i].reason, want[i].reason);
    }
}

// Follows one valid configuration into the IPX records. Keywords are shortened on purpose
// ("maxim", "net", "encap", "sec"), so a lost abbreviation shows up as a missing value in a
// record, not as a parse error checked here.
TEST_F(LegacyRecordsBuildTest, IpxRecordsFromAbbreviatedStatements) {
    RtrT_Router_Desc *d = make("hostname r\n"
                               "ipx routing 0000.0c00.0001\n"
                               "ipx maxim 20\n"
                               "ipx route 5A FFFF0000 AA1.0000.0c00.0002 2 3 floating\n"
                               "interface FastEthernet0/0\n"
                               " ipx network AA1\n"
                               " ipx net AA2 encap sap sec\n"
                               " ipx access-group 801 out\n"
                               " ipx update interval rip changes-only\n"
                               " ipx gns-reply-disable\n"
                               " ipx sap-multiplier 4\n"
                               "interface FastEthernet0/0.5\n"
                               " encapsulation dot1Q 5\n"
                               " ipx network C5 encapsulation snap\n"
                               "ipx router eigrp 7\n"
                               " network all\n"
                               " distribute-list 800 in\n"
                               "ipx access-list extended EXT\n"
                               " permit ncp any 451 AA1 any log\n"
                               "access-list 1001 permit -1 4\n");
    ASSERT_NE(d, nullptr);
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Access(d);
    ASSERT_NE(ipx, nullptr);
    EXPECT_EQ(Rtr_IPX_Status_Get(ipx), 1);
    EXPECT_STREQ(Rtr_IPX_Router_Id_As_String_Get(ipx), "0000.0c00.0001");
    EXPECT_EQ(Rtr_IPX_Maximum_Hops_Get(ipx), 20);
    const RtrT_IPX_Static_Route *route = Rtr_IPX_Static_Route_Access(ipx, 0);
    ASSERT_NE(route, nullptr);
    // The mask is optional in this statement and stands between the network and the next hop. With
    // it given, the words after 5A are read as mask, next hop, ticks (2), hops (3) and the
    // floating flag; mistaking the mask for the next hop would shift all of them.
    EXPECT_STREQ(route->mask, "FFFF0000");
    EXPECT_STREQ(route->next_hop, "AA1.0000.0c00.0002");
    EXPECT_EQ(route->tick_delay, 2);
    EXPECT_EQ(route->hop_count, 3);
    EXPECT_EQ(route->floating, 1);

    // FastEthernet0/0.5 has an IPX network too, but it is not counted at this level: it hangs
    // below its parent and is reached through the subinterface accessor further down.
    ASSERT_EQ(Rtr_IPX_Num_Interfaces_Get(ipx), 1);
    RtrT_IPX_Interface *fa = Rtr_IPX_Interface_Access(ipx, 0);
    EXPECT_STREQ(Rtr_IPX_Interface_Primary_Network_Address_String_Get(fa), "AA1");
    EXPECT_EQ(Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(fa), 3) << "Ethernet default";
    // The encapsulation is stored as a number: in these tests arpa gives 1, sap 5 and snap 6, and
    // 3 is what an Ethernet interface gets when the statement names none. Index 0 is the first
    // secondary network, here AA2.
    EXPECT_EQ(Rtr_IPX_Interface_Secondary_Network_Encap_Type_Get(fa, 0), 5);
    EXPECT_STREQ(Rtr_IPX_Interface_Send_Packet_Filter_Get(fa), "801");
    // "changes-only" is stored as -1 in place of a number of seconds, so code that uses this
    // interval must test for it before doing arithmetic.
    EXPECT_EQ(Rtr_IPX_Interface_RIP_Update_Interval_Get(Rtr_IPX_Interface_RIP_Settings_Access(fa)), -1);
    const RtrT_IPX_Interface_SAP *sap = Rtr_IPX_Interface_SAP_Settings_Access(fa);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Get(sap), 1);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_Multiplier_Get(sap), 4);
    EXPECT_EQ(Rtr_IPX_Interface_EIGRP_Running_Check(fa), 1) << "network all covers it";
    ASSERT_EQ(Rtr_IPX_Interface_Num_Subinterfaces_Get(fa), 1);
    EXPECT_EQ(Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(Rtr_IPX_Interface_Subinterface_Access(fa, 0)), 6);

    const RtrT_IPX_EIGRP_Process *p = Rtr_IPX_EIGRP_Process_Access(Rtr_IPX_EIGRP_Instance_Get(ipx), 0);
    EXPECT_EQ(Rtr_IPX_EIGRP_Process_AS_Number_Get(p), 7);
    // The distribute-list names no interface, so the filter belongs to the process itself. A list
    // that names one is stored on that interface instead, as
    // SapProcessStaticRoutesTimersAndInterfaceFilters checks.
    EXPECT_STREQ(Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Get(p), "800");
    const RtrT_IPX_ACL_Extended_Entry *x =
        static_cast<const RtrT_IPX_ACL_Extended_Entry *>(prg_list_access(Rtr_IPX_ACL_Extended_Access(ipx, 0)->entry_lptr, 0));
    // "permit ncp any 451 AA1 any log" is read by position: action, protocol, source network,
    // source socket, destination network, destination socket, then the option. The word "any" can
    // fill a network or a socket, so only its place tells which: the first one is the source
    // network, the second the destination socket.
    EXPECT_EQ(x->action, 2);
    EXPECT_EQ(x->protocol, 17);
    EXPECT_STREQ(x->src_network, "any");
    EXPECT_STREQ(x->src_socket, "451");
    EXPECT_STREQ(x->dst_network, "AA1");
    EXPECT_STREQ(x->dst_socket, "any");
    EXPECT_EQ(x->log, 1);
    const RtrT_IPX_ACL_SAP *s = Rtr_IPX_ACL_SAP_Access(ipx, 0);
    // The statement carries no keyword for its kind; the list number 1001 alone puts it among the
    // SAP lists. The number is kept as a string label.
    EXPECT_STREQ(s->label, "1001");
}

/* IPX routed between a bridge group and the other interfaces: the bridge-group virtual
 * interface carries its own IPX network, as a physical interface does (it was lost before:
 * the IPX record of an interface was only found for the kinds the description makes one for). */
TEST_F(LegacyRecordsBuildTest, IpxOnABridgeGroupVirtualInterface) {
    RtrT_Router_Desc *d = make("hostname r\n"
                               "ipx routing 0000.0c00.0001\n"
                               "bridge irb\n"
                               "bridge 1 protocol ieee\n"
                               "bridge 1 route ipx\n"
                               "interface Ethernet0\n"
                               " ipx network AA1\n"
                               "interface Ethernet1\n"
                               " bridge-group 1\n"
                               "interface BVI1\n"
                               " ipx network BB2 encapsulation snap\n"
                               " ipx sap-multiplier 4\n");
    ASSERT_NE(d, nullptr);
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Access(d);
    ASSERT_NE(ipx, nullptr);
    // Ethernet0 and BVI1 count; Ethernet1 has only a bridge-group statement and no IPX network, so
    // it must not get an IPX record.
    ASSERT_EQ(Rtr_IPX_Num_Interfaces_Get(ipx), 2);
    RtrT_IPX_Interface *bvi = nullptr;
    // Searching by network address keeps the test independent of the order in which the two
    // interfaces are stored. The bound of 2 relies on the size asserted just before.
    for (int32_t i = 0; i < 2; ++i) {
        RtrT_IPX_Interface *x = Rtr_IPX_Interface_Access(ipx, i);
        if (std::string(Rtr_IPX_Interface_Primary_Network_Address_String_Get(x)) == "BB2") bvi = x;
    }
    ASSERT_NE(bvi, nullptr) << "the BVI's network";
    EXPECT_EQ(Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(bvi), 6);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_Multiplier_Get(Rtr_IPX_Interface_SAP_Settings_Access(bvi)), 4);
}

/* One interface statement each: the value it sets, or the reason it is reported for. An
 * abbreviation that fits two keywords goes to the first of them the reader knows ("rip-m" is
 * rip-max-packetsize, "sap-in" sap-interval). */
TEST_F(LegacyRecordsBuildTest, InterfaceStatementsSetTheirValueOrGiveTheirReason) {
    using rtrcfg::LegacyIntf;
    // Values show how the fields are encoded. "ipx sap-in 2" is in minutes and is stored as
    // seconds, 2 * 60 = 120, while "ipx update interval sap 60" is already in seconds and stays
    // 60. An eigrp entry carries a kind, an AS number and a value: the cases expect kind 2 for
    // hold-down, 4 for split-horizon and 5 for sap-incremental.
    const struct {
        const char *statement;
        // For a rejected statement the function checks that the field still holds its unset value.
        // That is -1 for plain numbers such as delay, but -99 for the RIP and SAP intervals, where
        // -1 already means updates on changes only. Mixing up the two would turn an unset interval
        // into a configured one.
        std::function<bool(const LegacyIntf &)> set; /* the value the statement sets */
        // Rows that leave this out get nullptr from the default member initializer and so also
        // claim that the statement raises no issue at all.
        const char *reason = nullptr;                /* the issue, nullptr for none */
    } cases[] = {
        {" ipx helper-addr AA1.ffff.ffff.ffff", [](const LegacyIntf &i) { return i.helper_address == "AA1.ffff.ffff.ffff"; }},
        {" ipx output-gns 1010", [](const LegacyIntf &i) { return i.gns_filter == "1010"; }},
        {" ipx advertise-default 5", [](const LegacyIntf &i) { return i.advertise_default_only == "5"; }},
        {" ipx access-group 801 in", [](const LegacyIntf &i) { return i.access_in == "801" && i.access_out.empty(); }},
        {" ipx helper-list", [](const LegacyIntf &i) { return i.helper_list.empty(); }, "missing argument"},
        {" ipx rip-m 500", [](const LegacyIntf &i) { return i.rip_max_packetsize == 500 && i.rip_multiplier == -1; }},
        {" ipx rip-multiplier 5", [](const LegacyIntf &i) { return i.rip_multiplier == 5; }},
        {" ipx rip-max-packetsize 2000", [](const LegacyIntf &i) { return i.rip_max_packetsize == -1; }, "bad number"},
        {" ipx delay 70000", [](const LegacyIntf &i) { return i.delay == -1; }, "bad number"},
        {" ipx link-delay 400", [](const LegacyIntf &i) { return i.link_delay == 400; }},
        {" ipx type-20-propagation", [](const LegacyIntf &i) { return i.type20 && !i.gns_reply_disable; }},
        {" ipx update-time 30", [](const LegacyIntf &i) { return i.rip_interval == 30; }},
        {" ipx sap-in 2", [](const LegacyIntf &i) { return i.sap_interval == 120; }},
        {" ipx sap-interval 0", [](const LegacyIntf &i) { return i.sap_interval == -1; }},
        {" ipx update interval sap 60", [](const LegacyIntf &i) { return i.sap_interval == 60 && i.rip_interval == -99; }},
        {" ipx update interval bgp 60", [](const LegacyIntf &i) { return i.sap_interval == -99; }, "expected rip or sap"},
        /* 0: no periodic updates, on changes only, as "ipx sap-interval 0" */
        {" ipx update interval sap 0", [](const LegacyIntf &i) { return i.sap_interval == -1; }},
        {" ipx update interval rip 5", [](const LegacyIntf &i) { return i.rip_interval == -99; }, "bad interval"},
        {" ipx sap-incremental eigrp 9 rsup-only",
         [](const LegacyIntf &i) { return i.eigrp.size() == 1 && i.eigrp[0].kind == 5 && i.eigrp[0].value == 1; }},
        {" ipx sap-incremental split-horizon", [](const LegacyIntf &i) { return i.sap_split_horizon && i.eigrp.empty(); }},
        {" ipx hold-down eigrp 9 30",
         [](const LegacyIntf &i) { return i.eigrp.size() == 1 && i.eigrp[0].kind == 2 && i.eigrp[0].value == 30; }},
        {" ipx bandwidth-percent eigrp x 5", [](const LegacyIntf &i) { return i.eigrp.empty(); }, "bad AS number"},
        {" no ipx split-horizon eigrp 9",
         [](const LegacyIntf &i) { return i.eigrp.size() == 1 && i.eigrp[0].kind == 4 && i.eigrp[0].as_number == 9; }},
        {" bridge-group 5 path-cost 40", [](const LegacyIntf &i) { return i.bridge_group == 5 && i.bridge_path_cost == 40; }},
        {" source-bridge 10 1 20",
         [](const LegacyIntf &i) { return i.srb_local == 10 && i.srb_bridge == 1 && i.srb_target == 20; }},
        {" source-bridge input-address-list", [](const LegacyIntf &i) { return i.srb_input_list.empty(); }, "missing list"},
        {" multiring ip spanning",
         [](const LegacyIntf &i) { return i.multiring.size() == 1 && i.multiring[0].first == "ip" && i.multiring[0].second; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        /* an RSRB peer, with which the model holds the source-route bridging statements */
        const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(std::string("hostname r1\nipx routing\ninterface Ethernet0\n") +
                                                           c.statement + "\nsource-bridge remote-peer 100 tcp 10.1.1.1\n");
        // The interface record must exist even when its only statement is rejected, because the
        // next check reads entry 0 in the failing cases as well.
        ASSERT_EQ(cfg.legacy.intfs.size(), 1u);
        EXPECT_TRUE(c.set(cfg.legacy.intfs[0]));
        if (c.reason == nullptr) {
            // The streamed text is evaluated only when the expectation fails, that is, when the
            // list has an entry, so reading issues[0] here does not touch an empty list.
            EXPECT_TRUE(cfg.issues.empty()) << cfg.issues[0].reason;
        } else {
            ASSERT_EQ(cfg.issues.size(), 1u);
            EXPECT_EQ(cfg.issues[0].reason, c.reason);
            EXPECT_EQ(cfg.issues[0].line, 4);
        }
    }
}

/* A shared routing-module configuration: "ipx network N ... alt ipx network M ..." keeps N with
 * its own encapsulation for the first module and gives M (primary or secondary) to the second;
 * a second half that is no network, and the second half of another IPX statement, are reported
 * while the first halves are read. */
TEST_F(LegacyRecordsBuildTest, SecondRoutingModuleNetworksOfASharedConfiguration) {
    // The same text is used twice: parse_any gives the issues, and make() later builds the
    // records. The trailing numbers are the line numbers the issue checks refer to, so they must
    // be kept in step with the text.
    const std::string text = "hostname msfc\n"                                                            // 1
                             "ipx routing\n"                                                              // 2
                             "interface Vlan40\n"                                                         // 3
                             " ipx network 40 encapsulation arpa alt ipx network 41 encapsulation snap\n" // 4
                             " ipx network 42 secondary alt ipx network 43 encapsulation sap secondary\n" // 5
                             " ipx delay 5 alt ipx delay 6\n"                                             // 6
                             "interface Vlan50\n"                                                         // 7
                             " ipx network 50 encapsulation snap alt ipx delay 6\n";                      // 8
    const rtrcfg::DeviceConfig cfg = rtrcfg::parse_any(text);
    ASSERT_EQ(cfg.issues.size(), 2u);
    EXPECT_EQ(cfg.issues[0].line, 6);
    EXPECT_EQ(cfg.issues[0].statement, "ipx alt");
    EXPECT_EQ(cfg.issues[0].reason, "the second routing module's half not read");
    EXPECT_EQ(cfg.issues[1].line, 8);
    EXPECT_EQ(cfg.issues[1].reason, "the second routing module's network not read");
    RtrT_Router_Desc *d = make(text);
    ASSERT_NE(d, nullptr);
    RtrT_IPX_Interface *v40 = Rtr_Description_IPX_Interface_By_Name_Get(d, "Vlan40");
    ASSERT_NE(v40, nullptr);
    EXPECT_STREQ(Rtr_IPX_Interface_Primary_Network_Address_String_Get(v40), "40");
    // 1 is arpa, from the first half of the line. A value of 6 would mean that the snap of the
    // second half had overwritten it.
    EXPECT_EQ(Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(v40), 1);
    // Only 42 is a secondary network of the first module. Networks 41 and 43 belong to the second
    // module and are held in separate places, so they must not raise this count.
    ASSERT_EQ(Rtr_IPX_Interface_Num_Secondary_Addresses_Get(v40), 1);
    EXPECT_STREQ(Rtr_IPX_Interface_Secondary_Network_Address_String_Get(v40, 0), "42");
    const RtrT_IPX_Interface_Network *alt = Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Get(v40);
    ASSERT_NE(alt, nullptr);
    EXPECT_STREQ(alt->address, "41");
    EXPECT_EQ(alt->encapsulation, 6);
    ASSERT_EQ(prg_list_size(v40->alt_secondary_network_lptr), 1);
    const auto *alt2 = static_cast<const RtrT_IPX_Interface_Network *>(prg_list_access(v40->alt_secondary_network_lptr, 0));
    EXPECT_STREQ(alt2->address, "43");
    EXPECT_EQ(alt2->encapsulation, 5);
    EXPECT_EQ(Rtr_IPX_Interface_Metric_Delay_Get(v40), 5);
    RtrT_IPX_Interface *v50 = Rtr_Description_IPX_Interface_By_Name_Get(d, "Vlan50");
    ASSERT_NE(v50, nullptr);
    EXPECT_EQ(Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(v50), 6);
    EXPECT_EQ(Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Get(v50), nullptr);
}

// Covers values that belong to different owners: SAP defaults and static services on the IPX
// record, filters on a process or on an interface, and timers kept per AS number on an interface.
// The configuration writes one interface as both "serial 0" and "Serial0", and both forms must
// reach the same record.
TEST_F(LegacyRecordsBuildTest, SapProcessStaticRoutesTimersAndInterfaceFilters) {
    RtrT_Router_Desc *d = make("hostname r\n"
                               "ipx routing\n"
                               "ipx sap 4 FS1 AA1.0000.0c00.1111 451 2\n"
                               "ipx sap 7 PRINT-1 BB2.0000.0c00.2222 8060 3\n"
                               "ipx default-output-sap-delay 55\n"
                               "ipx default-triggered-sap-delay 0\n"
                               "ipx default-triggered-sap-holddown 400\n"
                               "ipx gns-response-delay 20\n"
                               "interface Ethernet0\n"
                               " ipx network AA1\n"
                               "interface Serial0\n"
                               " ipx network BB2\n"
                               " ipx hello-interval eigrp 10 5\n"
                               " ipx hello-interval eigrp 10 7\n"
                               " ipx hold-time eigrp 10 30\n"
                               "ipx router eigrp 10\n"
                               " network BB2\n"
                               " distribute-sap-list 1010 out serial 0\n"
                               " distribute-list 810 in Serial0\n"
                               " distribute-list 811 out rip\n"
                               "ipx router rip\n"
                               " distribute-sap-list 1011 in Ethernet0\n");
    ASSERT_NE(d, nullptr);
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Access(d);
    ASSERT_NE(ipx, nullptr);
    const RtrT_IPX_SAP *sap = Rtr_IPX_SAP_Instance_Get(ipx);
    EXPECT_EQ(Rtr_IPX_SAP_Default_Output_Delay_Get(sap), 55);
    EXPECT_EQ(Rtr_IPX_SAP_Default_Triggered_Delay_Get(sap), 0) << "a configured 0 is kept";
    EXPECT_EQ(Rtr_IPX_SAP_Default_Triggered_Holddown_Get(sap), 400);
    EXPECT_EQ(Rtr_IPX_SAP_GNS_Response_Delay_Get(sap), 20);
    // Both services are kept, in the order of the configuration, which is why the indexes 0 and 1
    // below can be tied to FS1 and PRINT-1.
    ASSERT_EQ(Rtr_IPX_SAP_Num_Static_Routes_Get(sap), 2);
    const RtrT_IPX_SAP_Static_Route *fs = Rtr_IPX_SAP_Static_Route_Access(sap, 0);
    EXPECT_STREQ(fs->service_type, "4");
    EXPECT_STREQ(fs->server_name, "FS1");
    EXPECT_STREQ(fs->address, "AA1.0000.0c00.1111");
    // Service type and socket are stored as the text that was written, unlike the hop count, which
    // becomes a number. A comparison with 4 or 451 as integers would not fit these fields.
    EXPECT_STREQ(fs->socket, "451");
    EXPECT_EQ(fs->hop_count, 2);
    EXPECT_STREQ(Rtr_IPX_SAP_Static_Route_Access(sap, 1)->server_name, "PRINT-1");

    /* The process filters that name an interface land on that interface only. */
    const RtrT_IPX_EIGRP_Process *p = Rtr_IPX_EIGRP_Process_Access(Rtr_IPX_EIGRP_Instance_Get(ipx), 0);
    // Lists 1010 and 810 name Serial0, so the process must show no filter for them. If they were
    // also stored here, they would apply to the other interfaces of the process.
    EXPECT_EQ(Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Get(p), nullptr);
    EXPECT_EQ(Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Get(p), nullptr);
    EXPECT_STREQ(Rtr_IPX_EIGRP_Process_Send_Route_Filter_Get(p), "811") << "a routing process is no interface";
    RtrT_IPX_Interface *eth = Rtr_Description_IPX_Interface_By_Name_Get(d, "Ethernet0");
    RtrT_IPX_Interface *ser = Rtr_Description_IPX_Interface_By_Name_Get(d, "Serial0");
    const RtrT_IPX_Interface_EIGRP *e = Rtr_IPX_Interface_EIGRP_Settings_Access(ser);
    ASSERT_NE(e, nullptr);
    // This filter came from "out serial 0", written in lower case and as two words, and still has
    // to match the interface declared as Serial0.
    EXPECT_STREQ(Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Get(e), "1010");
    EXPECT_STREQ(Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Get(e), "810");
    // The list under "ipx router rip" follows the same rule as those of EIGRP: because it names
    // Ethernet0, it is found in the RIP settings of that interface.
    EXPECT_STREQ(Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Get(Rtr_IPX_Interface_RIP_Settings_Access(eth)), "1011");

    /* A repeated per-AS value keeps its last setting, once. */
    PrgT_List *hello = Rtr_IPX_Interface_EIGRP_Hello_Interval_Get(e);
    // Intervals 5 and 7 were both given for AS 10. The second replaces the first instead of being
    // appended, so the list has one entry and the lookup for AS 10 gives 7.
    ASSERT_EQ(prg_list_size(hello), 1);
    EXPECT_EQ(*Rtr_IPX_Interface_EIGRP_As_Value_Get(Rtr_IPX_Interface_EIGRP_As_Value_Find(hello, 10)), 7);
    // The hold time is kept in a list of its own, also keyed by AS number, so setting it neither
    // adds to nor changes the hello list.
    EXPECT_EQ(prg_list_size(Rtr_IPX_Interface_EIGRP_Holdtime_Get(e)), 1);
}

/* RIP's "no network N" stops RIP on that network only: an interface keeps RIP while one of its
 * networks (the primary, a secondary) still runs it, and loses it once every one is named. */
TEST_F(LegacyRecordsBuildTest, RipNoNetworkOfOneNetworkLeavesTheOthersOn) {
    // Network 5A0 is the primary and 5A1 the secondary of the same interface. The first two rows
    // each leave one of them running; the last names both, and only then is the status expected to
    // become 0.
    const struct {
        const char *name, *no_networks;
        int32_t rip; /* the interface's RIP status; -1: no RIP settings of its own (RIP on) */
    } cases[] = {
        {"the secondary alone", " no network 5A1\n", -1},
        {"the primary alone", " no network 5A0\n", -1},
        {"both", " no network 5A1\n no network 5A0\n", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Router_Desc *d = make(std::string("hostname r\nipx routing 0000.0c41.0410\n"
                                               "interface Ethernet0/0\n ipx network 5A0 encapsulation arpa\n"
                                               " ipx network 5A1 encapsulation novell-ether secondary\n"
                                               "ipx router rip\n") +
                                   c.no_networks);
        ASSERT_NE(d, nullptr);
        const RtrT_IPX_Interface *eth = Rtr_Description_IPX_Interface_By_Name_Get(d, "Ethernet0/0");
        ASSERT_NE(eth, nullptr);
        const RtrT_IPX_Interface_RIP *rip = Rtr_IPX_Interface_RIP_Settings_Access(eth);
        // A missing settings record is a valid outcome here, not an error, so it is mapped to -1
        // to share one column with the real status values. The null test must come first, since
        // the getter is called only on an existing record.
        EXPECT_EQ(rip != nullptr ? Rtr_IPX_Interface_RIP_Status_Get(rip) : -1, c.rip);
    }
}

// Interfaces in a port list can be written as one word, as type and number apart, or shortened,
// and all must end up under the full name. The third case mixes the forms: "To0 serial 1 Serial2"
// is five words' worth of type and number but three ports.
TEST_F(LegacyRecordsBuildTest, DlswPortListsNameTheirInterfacesAndPeers) {
    struct Case {
        const char *statement;
        std::vector<std::string> ports;
    };
    const Case cases[] = {
        {"dlsw port-list 2 Serial0", {"Serial0"}},
        {"dlsw port-list 2 serial 0", {"Serial0"}},
        {"dlsw port-list 2 To0 serial 1 Serial2", {"TokenRing0", "Serial1", "Serial2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        RtrT_Router_Desc *d = make(std::string("hostname r\n"
                                               "interface Serial0\n ip address 10.0.0.1 255.255.255.252\n"
                                               "dlsw local-peer peer-id 10.0.0.1\n"
                                               "dlsw remote-peer 2 tcp 10.0.0.2\n"
                                               "dlsw remote-peer 0 tcp 10.0.0.6\n") +
                                   c.statement + "\n");
        ASSERT_NE(d, nullptr);
        const RtrT_DLSW_Group *g = Rtr_Description_DLSW_Group_Get(d);
        ASSERT_NE(g, nullptr);
        // The count shows that "serial 0" was joined into one port and not taken as two. It also
        // guards the loop, which indexes the list by the expected ports.
        ASSERT_EQ(prg_list_size(g->port_lptr), static_cast<int32_t>(c.ports.size()));
        for (std::size_t i = 0; i < c.ports.size(); ++i) {
            const RtrT_DLSW_Port *port = at<RtrT_DLSW_Port>(g->port_lptr, static_cast<int32_t>(i));
            EXPECT_EQ(port->list_number, 2);
            EXPECT_STREQ(port->interface_name, c.ports[i].c_str());
        }
        // The peers stand in configuration order: index 0 is the one declared with list 2, index 1
        // the one declared with list 0.
        EXPECT_EQ(Rtr_DLSW_Group_Remote_Peer_Access(g, 0)->port_list, 2);
        EXPECT_EQ(Rtr_DLSW_Group_Remote_Peer_Access(g, 1)->port_list, 0) << "list 0: all ports";
    }
    // TokenRing0, Serial1 and Serial2 have no interface statement in this configuration, yet
    // naming them in a port list is expected to leave no message.
    EXPECT_TRUE(messages().empty());
}

// An RSRB peer at one of the device's own addresses, primary or secondary, is the local peer;
// any other address, and a peer named by its interface, is a remote one.
TEST_F(LegacyRecordsBuildTest, RsrbLocalPeerIsTheOneAtAnOwnAddress) {
    // The four peers cover each way of deciding: the primary address of Ethernet0, its secondary
    // address, an address found on no interface, and a peer given by interface name. The last
    // names an interface of this very device but has no address to compare, so it still counts as
    // remote.
    RtrT_Router_Desc *d = make("hostname r\n"
                               "interface Ethernet0\n ip address 10.0.0.1 255.255.255.0\n"
                               " ip address 10.0.1.1 255.255.255.0 secondary\n"
                               "interface Serial0\n no ip address\n"
                               "source-bridge ring-group 100\n"
                               "source-bridge remote-peer 100 tcp 10.0.0.1\n"
                               "source-bridge remote-peer 100 tcp 10.0.1.1\n"
                               "source-bridge remote-peer 100 tcp 10.0.0.2\n"
                               "source-bridge remote-peer 100 interface Serial0\n");
    ASSERT_NE(d, nullptr);
    const RtrT_RSRB_Group *g = Rtr_Description_RSRB_Group_Get(d);
    ASSERT_NE(g, nullptr);
    const struct {
        const char *address;
        int32_t status; /* 0 local, 1 remote */
    } want[] = {{"10.0.0.1", 0}, {"10.0.1.1", 0}, {"10.0.0.2", 1}, {nullptr, 1}};
    // Peers are matched to the table by position, so none may be dropped or merged, even though
    // all four share ring group 100 and two of them turn out to be local.
    ASSERT_EQ(prg_list_size(g->peer_lptr), static_cast<int32_t>(std::size(want)));
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(want)); ++i) {
        SCOPED_TRACE(i);
        const RtrT_RSRB_Peer *p = Rtr_RSRB_Group_Peer_Access(g, i);
        // The nullptr row stands for the peer named by its interface: its address field must stay
        // null, not become an empty string, so code that reads it has to allow for null.
        if (want[i].address) EXPECT_STREQ(p->ip_address, want[i].address);
        else EXPECT_EQ(p->ip_address, nullptr);
        EXPECT_EQ(p->status, want[i].status);
    }
    EXPECT_TRUE(messages().empty());
}

// Fixes what callers may rely on when a device has no legacy protocols: the accessors and fields
// give null, not an empty record. The plain IP interface is there so that the description has
// content while still giving no reason to create any of these records.
TEST_F(LegacyRecordsBuildTest, ConfigurationWithoutLegacyStatementsMakesNoRecords) {
    RtrT_Router_Desc *d = make("hostname r\ninterface Ethernet0\n ip address 10.0.0.1 255.255.255.0\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rtr_Description_IPX_Instance_Access(d), nullptr);
    EXPECT_EQ(d->legacy_tb_ptr, nullptr);
    EXPECT_EQ(d->legacy_sb_ptr, nullptr);
    EXPECT_EQ(Rtr_Description_RSRB_Group_Get(d), nullptr);
    EXPECT_EQ(Rtr_Description_DLSW_Group_Get(d), nullptr);
}

} // namespace
