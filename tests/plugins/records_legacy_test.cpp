// The legacy-protocol statements of IOS configurations: what the parser reads (abbreviated and
// malformed forms), and the IPX, bridging, RSRB and DLSw+ records the plugins build from them.
#include "common/config_ir.h"
#include "common/records/plugin_records.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_lists.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_device.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "prg.h"
#include "plugins/records_build_fixture.h"

namespace {

class LegacyRecordsBuildTest : public RecordsBuildTest {};

TEST_F(LegacyRecordsBuildTest, MalformedStatementsAreReportedWithTheirLines)
{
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
                                                       "source-bridge remote-peer 100 carrier-pigeon 1.1.1.1\n");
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
                         {12, "unknown transport"}};
    ASSERT_EQ(cfg.issues.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cfg.issues[i].line, want[i].line);
        EXPECT_EQ(cfg.issues[i].reason, want[i].reason);
    }
}

TEST_F(LegacyRecordsBuildTest, IpxRecordsFromAbbreviatedStatements)
{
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
    EXPECT_STREQ(route->mask, "FFFF0000");
    EXPECT_STREQ(route->next_hop, "AA1.0000.0c00.0002");
    EXPECT_EQ(route->tick_delay, 2);
    EXPECT_EQ(route->hop_count, 3);
    EXPECT_EQ(route->floating, 1);

    ASSERT_EQ(Rtr_IPX_Num_Interfaces_Get(ipx), 1);
    RtrT_IPX_Interface *fa = Rtr_IPX_Interface_Access(ipx, 0);
    EXPECT_STREQ(Rtr_IPX_Interface_Primary_Network_Address_String_Get(fa), "AA1");
    EXPECT_EQ(Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(fa), 3) << "Ethernet default";
    EXPECT_EQ(Rtr_IPX_Interface_Secondary_Network_Encap_Type_Get(fa, 0), 5);
    EXPECT_STREQ(Rtr_IPX_Interface_Send_Packet_Filter_Get(fa), "801");
    EXPECT_EQ(Rtr_IPX_Interface_RIP_Update_Interval_Get(Rtr_IPX_Interface_RIP_Settings_Access(fa)), -1);
    const RtrT_IPX_Interface_SAP *sap = Rtr_IPX_Interface_SAP_Settings_Access(fa);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Get(sap), 1);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_Multiplier_Get(sap), 4);
    EXPECT_EQ(Rtr_IPX_Interface_EIGRP_Running_Check(fa), 1) << "network all covers it";
    ASSERT_EQ(Rtr_IPX_Interface_Num_Subinterfaces_Get(fa), 1);
    EXPECT_EQ(Rtr_IPX_Interface_Primary_Network_Encap_Type_Get(Rtr_IPX_Interface_Subinterface_Access(fa, 0)), 6);

    const RtrT_IPX_EIGRP_Process *p = Rtr_IPX_EIGRP_Process_Access(Rtr_IPX_EIGRP_Instance_Get(ipx), 0);
    EXPECT_EQ(Rtr_IPX_EIGRP_Process_AS_Number_Get(p), 7);
    EXPECT_STREQ(Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Get(p), "800");
    const RtrT_IPX_ACL_Extended_Entry *x =
        static_cast<const RtrT_IPX_ACL_Extended_Entry *>(prg_list_access(Rtr_IPX_ACL_Extended_Access(ipx, 0)->entry_lptr, 0));
    EXPECT_EQ(x->action, 2);
    EXPECT_EQ(x->protocol, 17);
    EXPECT_STREQ(x->src_network, "any");
    EXPECT_STREQ(x->src_socket, "451");
    EXPECT_STREQ(x->dst_network, "AA1");
    EXPECT_STREQ(x->dst_socket, "any");
    EXPECT_EQ(x->log, 1);
    const RtrT_IPX_ACL_SAP *s = Rtr_IPX_ACL_SAP_Access(ipx, 0);
    EXPECT_STREQ(s->label, "1001");
}

TEST_F(LegacyRecordsBuildTest, ConfigurationWithoutLegacyStatementsMakesNoRecords)
{
    RtrT_Router_Desc *d = make("hostname r\ninterface Ethernet0\n ip address 10.0.0.1 255.255.255.0\n");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rtr_Description_IPX_Instance_Access(d), nullptr);
    EXPECT_EQ(d->legacy_tb_ptr, nullptr);
    EXPECT_EQ(d->legacy_sb_ptr, nullptr);
    EXPECT_EQ(Rtr_Description_RSRB_Group_Get(d), nullptr);
    EXPECT_EQ(Rtr_Description_DLSW_Group_Get(d), nullptr);
}

} // namespace
