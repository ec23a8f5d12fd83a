/* The IPX writers: router-wide values and static routes, access lists, interfaces with nested and
 * flat subinterfaces, and the RIP, EIGRP and SAP tables, written into the shipped router model. */
#include "legacy_fixture.h"

namespace legacy_test {
namespace {

class IpxWriterTest : public LegacyTest {
protected:
    /* A router with IPX routing on and interfaces E0 (subinterfaces E0.1, E0.2) and S0. */
    RtrT_IPX *ipx_router() {
        d_ = router();
        e0_ = physical(d_, "Ethernet0");
        for (const char *name : {"Ethernet0.1", "Ethernet0.2"}) {
            RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(e0_);
            Rtr_Interface_Name_Set(sub, name);
            Rtr_Description_Interface_Append(d_, sub);
        }
        s0_ = physical(d_, "Serial0");
        RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(d_);
        Rtr_IPX_Status_Set(ipx, 1);
        return ipx;
    }
    RtrT_IPX_Interface *ipx_intf(const char *name) { return Rtr_Description_IPX_Interface_By_Name_Get(d_, name); }
    static RtrT_IPX_Interface_Network *network(const char *address, int32_t encap) {
        RtrT_IPX_Interface_Network *net = Rtr_IPX_Interface_Network_Create();
        Rtr_IPX_Interface_Network_Address_Set(net, address);
        Rtr_IPX_Interface_Network_Encap_Type_Set(net, encap);
        return net;
    }
    RtrT_Router_Desc *d_ = nullptr;
    RtrT_Interface *e0_ = nullptr, *s0_ = nullptr;
};

TEST_F(IpxWriterTest, RouterWideValuesAndStaticRoutesAsTheRecordsHoldThem) {
    RtrT_IPX *ipx = ipx_router();
    Rtr_IPX_Router_Id_From_String_Set(ipx, "0000.0c12.3456");
    Rtr_IPX_Maximum_Hops_Set(ipx, 15);
    Rtr_IPX_Default_Route_Set(ipx, 0);
    Rtr_IPX_Type20_Broadcast_Helped_Set(ipx, 1);
    RtrT_IPX_Static_Route *r1 = Rtr_IPX_Static_Route_Create();
    Rtr_IPX_Static_Route_Network_From_String_Set(r1, "AA1");
    Rtr_IPX_Static_Route_Next_Hop_From_String_Set(r1, "10.0000.0c01.2345");
    Rtr_IPX_Static_Route_Tick_Delay_Set(r1, 7);
    Rtr_IPX_Static_Route_Hop_Count_Set(r1, 0);
    Rtr_IPX_Static_Route_Append(ipx, r1);
    RtrT_IPX_Static_Route *r2 = Rtr_IPX_Static_Route_Create();
    Rtr_IPX_Static_Route_Network_From_String_Set(r2, "BB2");
    Rtr_IPX_Static_Route_Mask_From_String_Set(r2, "FFFF0000");
    Rtr_IPX_Static_Route_Floating_Set(r2, 1);
    Rtr_IPX_Static_Route_Append(ipx, r2);
    write(d_);

    EXPECT_EQ(cell("IPX Parameters.IPX Routing Status"), "Enabled");
    EXPECT_EQ(cell("IPX Parameters.Router ID"), "0000.0c12.3456");
    EXPECT_EQ(cell("IPX Parameters.Maximum Hop"), "15");
    EXPECT_EQ(cell("IPX Parameters.Default Route"), "Disabled");
    EXPECT_EQ(cell("IPX Parameters.Type-20 Broadcast Helped"), "Enabled");
    ASSERT_EQ(rows("IPX Parameters.Static Route Table"), 2);
    const std::string t = "IPX Parameters.Static Route Table ";
    EXPECT_EQ(cell(t + "[0].Network"), "AA1");
    EXPECT_EQ(cell(t + "[0].Next Hop"), "10.0000.0c01.2345");
    EXPECT_EQ(cell(t + "[0].Tick Delay"), "7");
    EXPECT_EQ(cell(t + "[0].Hop Count"), "0");
    EXPECT_EQ(cell(t + "[0].Floating Static Route"), "No");
    EXPECT_EQ(cell(t + "[1].Subnet Mask"), "FFFF0000");
    EXPECT_EQ(cell(t + "[1].Next Hop"), "");
    EXPECT_EQ(cell(t + "[1].Tick Delay"), "1");
    EXPECT_EQ(cell(t + "[1].Floating Static Route"), "Yes");
    EXPECT_TRUE(messages().empty());
}

TEST_F(IpxWriterTest, RoutingStatusOtherThanOneWritesNothingAndNoInstanceLeavesTheTables) {
    for (int32_t status : {0, 2}) {
        SCOPED_TRACE(status);
        RtrT_IPX *ipx = ipx_router();
        Rtr_IPX_Status_Set(ipx, status);
        Rtr_IPX_Maximum_Hops_Set(ipx, 3);
        write(d_);
        EXPECT_EQ(cell("IPX Parameters.IPX Routing Status"), "Disabled");
        EXPECT_EQ(cell("IPX Parameters.Maximum Hop"), "16");
        EXPECT_EQ(ipx->rip_ptr, nullptr) << "no process record is made for a device without IPX routing";
    }
    RtrT_Router_Desc *plain = router("R9");
    physical(plain, "Ethernet0");
    write(plain);
    EXPECT_EQ(Rtr_Description_IPX_Instance_Access(plain), nullptr);
    EXPECT_EQ(cell("IPX Parameters.IPX Routing Status"), "Disabled");
    EXPECT_EQ(rows("IPX Parameters.Interface Information"), 0);
    EXPECT_EQ(cell("Transparent Bridge Parameters.Mode"), "None");
    EXPECT_EQ(cell("RSRB Parameters.Ring Group"), "None");
    EXPECT_EQ(cell("DLSw+ Parameters.Remote Peer"), "None");
}

TEST_F(IpxWriterTest, AccessListsStandardThenExtendedThenSap) {
    RtrT_IPX *ipx = ipx_router();
    RtrT_IPX_ACL *a800 = Rtr_Description_IPX_ACL_By_Label_Get(d_, "800");
    RtrT_IPX_ACL_Entry *e = Rtr_IPX_ACL_Entry_Create();
    e->src_network = dup("any");
    e->dst_network = dup("AA1");
    e->dst_mask = dup("FFFFFFFF");
    Rtr_IPX_ACL_Insert(a800, e);
    Rtr_Description_IPX_ACL_By_Label_Get(d_, "801"); /* no entries */
    RtrT_IPX_ACL_Extended *a900 = Rtr_Description_IPX_ACL_Extended_By_Label_Get(d_, "900");
    RtrT_IPX_ACL_Extended_Entry *x = Rtr_IPX_ACL_Extended_Entry_Create();
    Rtr_IPX_ACL_Extended_Insert(a900, x);
    RtrT_IPX_ACL_Extended_Entry *y = Rtr_IPX_ACL_Extended_Entry_Create();
    Rtr_IPX_ACL_Extended_Entry_Action_Set(y, 2);
    y->protocol = 17;
    y->log = 1;
    y->src_network = dup("ANY");
    y->src_socket = dup("any");
    y->dst_socket = dup("451");
    Rtr_IPX_ACL_Extended_Insert(a900, y);
    RtrT_IPX_ACL_Extended_Entry *z = Rtr_IPX_ACL_Extended_Entry_Create();
    z->protocol = 2;
    z->action = 0;
    Rtr_IPX_ACL_Extended_Insert(a900, z);
    RtrT_IPX_ACL_SAP *a1000 = Rtr_Description_IPX_ACL_SAP_By_Label_Get(d_, "1000");
    RtrT_IPX_ACL_SAP_Entry *s = Rtr_IPX_ACL_SAP_Entry_Create();
    s->network = dup("any");
    s->service_type = dup("4");
    s->server_name = dup("FS1");
    Rtr_IPX_ACL_SAP_Insert(a1000, s);
    ASSERT_EQ(Rtr_IPX_Num_ACLs_Get(ipx), 2);
    write(d_);

    const std::string t = "IPX Parameters.ACL Configuration.IPX ";
    ASSERT_EQ(rows("IPX Parameters.ACL Configuration.IPX"), 3);
    EXPECT_EQ(cell(t + "[0].List Name"), "800");
    EXPECT_EQ(cell(t + "[0].List Configuration [0].Action"), "Deny");
    EXPECT_EQ(cell(t + "[0].List Configuration [0].Source.Address"), "Any");
    EXPECT_EQ(cell(t + "[0].List Configuration [0].Source.Mask"), "");
    EXPECT_EQ(cell(t + "[0].List Configuration [0].Destination.Address"), "AA1");
    EXPECT_EQ(cell(t + "[0].List Configuration [0].Destination.Mask"), "FFFFFFFF");
    EXPECT_EQ(cell(t + "[1].List Name"), "801");
    EXPECT_EQ(rows(t + "[1].List Configuration"), 0);
    EXPECT_EQ(cell(t + "[2].List Name"), "900");
    ASSERT_EQ(rows(t + "[2].List Configuration"), 3);
    EXPECT_EQ(cell(t + "[2].List Configuration [0].Action"), "Deny");
    EXPECT_EQ(cell(t + "[2].List Configuration [0].Protocol"), "Any");
    EXPECT_EQ(cell(t + "[2].List Configuration [0].Log"), "No");
    EXPECT_EQ(cell(t + "[2].List Configuration [1].Action"), "Permit");
    EXPECT_EQ(cell(t + "[2].List Configuration [1].Protocol"), "NCP");
    EXPECT_EQ(cell(t + "[2].List Configuration [1].Log"), "Yes");
    EXPECT_EQ(cell(t + "[2].List Configuration [1].Source.Address"), "ANY") << "only exactly \"any\" is the symbol";
    EXPECT_EQ(cell(t + "[2].List Configuration [1].Source.Socket"), "Any");
    EXPECT_EQ(cell(t + "[2].List Configuration [1].Destination.Socket"), "451");
    EXPECT_EQ(cell(t + "[2].List Configuration [2].Action"), "Permit") << "action 0 leaves the model's value";
    EXPECT_EQ(cell(t + "[2].List Configuration [2].Protocol"), "Any") << "protocol 2 leaves the model's value";
    const std::string sap = "IPX Parameters.ACL Configuration.SAP [0].";
    EXPECT_EQ(cell(sap + "List Name"), "1000");
    EXPECT_EQ(cell(sap + "List Configuration [0].Action"), "Deny");
    EXPECT_EQ(cell(sap + "List Configuration [0].Address"), "Any");
    EXPECT_EQ(cell(sap + "List Configuration [0].Service Type"), "4");
    EXPECT_EQ(cell(sap + "List Configuration [0].Server Name"), "FS1");
}

TEST_F(IpxWriterTest, InterfaceRowsWithNetworksFiltersAndFlatOrNestedSubinterfaces) {
    for (int32_t nested : {1, 0}) {
        SCOPED_TRACE(nested);
        RtrE_Subinterfaces_Create = nested;
        ipx_router();
        RtrT_IPX_Interface *e0 = ipx_intf("Ethernet0");
        Rtr_IPX_Interface_Primary_Network_Set(e0, network("AA1", 3));
        Rtr_IPX_Interface_Secondary_Network_Append(e0, network("AA2", 1));
        Rtr_IPX_Interface_Secondary_Network_Append(e0, network("AA3", 4));
        Rtr_IPX_Interface_Helper_Address_Set(e0, "BB.ffff.ffff.ffff");
        Rtr_IPX_Interface_Helper_Address_List_Set(e0, "900");
        Rtr_IPX_Interface_Receive_Packet_Filter_Set(e0, "800");
        Rtr_IPX_Interface_Metric_Delay_Set(e0, 4);
        Rtr_IPX_Interface_Type_20_Propagation_Set(e0, 1);
        Rtr_IPX_Interface_EIGRP_AS_Number_Append(Rtr_IPX_Interface_EIGRP_Settings_Get(e0), 10);
        RtrT_IPX_Interface *sub1 = ipx_intf("Ethernet0.1");
        Rtr_IPX_Interface_Primary_Network_Set(sub1, network("C1", 6));
        Rtr_IPX_Interface_Routing_Neighbor_Filter_Set(sub1, "801");
        ipx_intf("Ethernet0.2");
        RtrT_IPX_Interface *s0 = ipx_intf("Serial0");
        Rtr_Interface_Shutdown(s0_);
        Rtr_IPX_Interface_RIP_Settings_Get(s0); /* status 0: RIP off */
        write(d_);

        const std::string t = "IPX Parameters.Interface Information";
        const std::string sub = nested ? t + " [0].Subinterface Information [0]." : t + " [1].";
        const std::string serial = nested ? t + " [1]." : t + " [3].";
        EXPECT_EQ(rows(t), nested ? 2 : 4);
        EXPECT_EQ(cell(t + " [0].Name"), "Ethernet0");
        EXPECT_EQ(cell(t + " [0].Status"), "Active");
        EXPECT_EQ(cell(t + " [0].Primary Network Configuration [0].Address"), "AA1");
        EXPECT_EQ(cell(t + " [0].Primary Network Configuration [0].IPX Encapsulation"), "Novell-ether");
        EXPECT_EQ(rows(t + " [0].Secondary Network Configuration"), 2);
        EXPECT_EQ(cell(t + " [0].Secondary Network Configuration [1].Address"), "AA3");
        EXPECT_EQ(cell(t + " [0].Secondary Network Configuration [1].IPX Encapsulation"), "ARPA") << "code 4 writes nothing";
        EXPECT_EQ(cell(t + " [0].Routing Protocol(s).RIP"), "Enabled");
        EXPECT_EQ(cell(t + " [0].Routing Protocol(s).EIGRP"), "Enabled");
        EXPECT_EQ(cell(t + " [0].Helper Address Configuration.Helper Address"), "BB.ffff.ffff.ffff");
        EXPECT_EQ(cell(t + " [0].Helper Address Configuration.Helper Address List"), "900");
        EXPECT_EQ(cell(t + " [0].Filter Configuration.Packet Filter.Receive Filter"), "800");
        EXPECT_EQ(cell(t + " [0].Metric Information.Delay in Ticks"), "4");
        EXPECT_EQ(cell(t + " [0].Type-20 Broadcast Propagation"), "Enabled");
        EXPECT_EQ(rows(t + " [0].Subinterface Information"), nested ? 2 : 0);
        EXPECT_EQ(cell(sub + "Name"), "Ethernet0.1");
        EXPECT_EQ(cell(sub + "Primary Network Configuration [0].IPX Encapsulation"), "Snap");
        EXPECT_EQ(cell(sub + "Secondary Network Configuration"), "None");
        EXPECT_EQ(cell(sub + "Filter Configuration.Packet Filter"), "None");
        EXPECT_EQ(cell(sub + "Filter Configuration.Routing Neighbor Filter"), "801");
        EXPECT_EQ(cell(serial + "Name"), "Serial0");
        EXPECT_EQ(cell(serial + "Status"), "Shutdown");
        EXPECT_EQ(cell(serial + "Primary Network Configuration [0].Status"), "Shutdown") << "no primary network";
        EXPECT_EQ(cell(serial + "Routing Protocol(s).RIP"), "Disabled");
        EXPECT_EQ(s0->metric, nullptr) << "writing never makes a metric record";
        EXPECT_NE(s0->filters, nullptr) << "reading the filter labels leaves an empty filter record";
    }
}

TEST_F(IpxWriterTest, RipEigrpAndSapTables) {
    RtrE_Subinterfaces_Create = 0;
    RtrT_IPX *ipx = ipx_router();
    RtrT_IPX_RIP *rip = Rtr_IPX_RIP_Instance_Get(ipx);
    Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set(rip, "1001");
    RtrT_IPX_Interface *e0 = ipx_intf("Ethernet0");
    RtrT_IPX_Interface_RIP *r0 = Rtr_IPX_Interface_RIP_Settings_Get(e0);
    Rtr_IPX_Interface_RIP_Status_Set(r0, 1);
    Rtr_IPX_Interface_RIP_Update_Interval_Set(r0, -2);
    Rtr_IPX_Interface_RIP_Response_Delay_Set(r0, 55);
    Rtr_IPX_Interface_RIP_Multiplier_Set(r0, 3);
    Rtr_IPX_Interface_RIP_Max_Packetsize_Set(r0, 1500);
    Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(r0, "800");
    RtrT_IPX_Interface_RIP *r2 = Rtr_IPX_Interface_RIP_Settings_Get(ipx_intf("Ethernet0.2")); /* as created */
    (void)r2;
    ipx_intf("Ethernet0.1");

    RtrT_IPX_EIGRP *eigrp = Rtr_IPX_EIGRP_Instance_Get(ipx);
    Rtr_IPX_EIGRP_Status_Set(eigrp, 1);
    RtrT_IPX_EIGRP_Process *p = Rtr_IPX_EIGRP_Create_AS(100);
    Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Set(p, "800");
    Rtr_IPX_EIGRP_Process_Append(eigrp, p);
    RtrT_IPX_Interface_EIGRP *ei = Rtr_IPX_Interface_EIGRP_Settings_Get(ipx_intf("Serial0"));
    Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(ei, 10);
    Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(ei, 20);
    Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(ei, 20, 5);
    Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(ei, 20, 7);
    Rtr_IPX_Interface_EIGRP_Split_Horizon_Set(ei, 10, 0);
    Rtr_IPX_Interface_EIGRP_SAP_Incremental_Set(ei, 10, 1);
    Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set(ei, "1000");

    RtrT_IPX_SAP *sap = Rtr_IPX_SAP_Instance_Get(ipx);
    Rtr_IPX_SAP_Default_Output_Delay_Set(sap, 0);
    RtrT_IPX_SAP_Static_Route *sr = Rtr_IPX_SAP_Static_Route_Create();
    Rtr_IPX_SAP_Static_Route_Service_Type_Set(sr, "4");
    Rtr_IPX_SAP_Static_Route_Name_Set(sr, "FS1");
    Rtr_IPX_SAP_Static_Route_Hop_Count_Set(sr, 2);
    Rtr_IPX_SAP_Static_Route_Append(sap, sr);
    RtrT_IPX_Interface_SAP *si = Rtr_IPX_Interface_SAP_Settings_Get(ipx_intf("Ethernet0.1"));
    Rtr_IPX_Interface_SAP_Input_Filter_Set(si, "1001");
    Rtr_IPX_Interface_SAP_Update_Interval_Set(si, 30);
    Rtr_IPX_Interface_SAP_Multiplier_Set(si, 4);
    Rtr_IPX_Interface_SAP_Split_Horizon_Set(si, 1);
    write(d_);

    const std::string rc = "IPX Parameters.RIP Configuration.";
    EXPECT_EQ(cell(rc + "Status"), "Enabled");
    ASSERT_EQ(rows(rc + "Interface Configuration"), 2);
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Name"), "Ethernet0");
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Status"), "Enabled");
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Silent Mode"), "Enabled");
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Timer.Update Interval"), "Update Disabled");
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Timer.Response Delay"), "55");
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Timer.Aging Multiplier"), "3");
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Maximum RIP Packet Size"), "1500");
    EXPECT_EQ(cell(rc + "Interface Configuration [0].Route Filter.Receive Filter"), "800");
    EXPECT_EQ(cell(rc + "Interface Configuration [1].Name"), "Ethernet0.2");
    EXPECT_EQ(cell(rc + "Interface Configuration [1].Status"), "Disabled");
    EXPECT_EQ(cell(rc + "Interface Configuration [1].Timer.Update Interval"), "On Changes-only");
    EXPECT_EQ(cell(rc + "Periodic SAP Filter.Send Filter"), "1001");

    const std::string ec = "IPX Parameters.EIGRP Configuration.";
    EXPECT_EQ(cell(ec + "AS Parameters [0].AS Number"), "100");
    EXPECT_EQ(cell(ec + "AS Parameters [0].Process Parameters.Route Filter.Receive Filter"), "800");
    ASSERT_EQ(rows(ec + "Interface Information"), 1);
    const std::string ei0 = ec + "Interface Information [0].";
    EXPECT_EQ(cell(ei0 + "Name"), "Serial0");
    EXPECT_EQ(cell(ei0 + "Status"), "Enabled");
    EXPECT_EQ(cell(ei0 + "AS(es)"), "10, 20");
    EXPECT_EQ(rows(ei0 + "Hello Interval"), 2);
    EXPECT_EQ(cell(ei0 + "Hello Interval [0].AS"), "10");
    EXPECT_EQ(cell(ei0 + "Hello Interval [1].Hello Interval"), "5") << "the first pair set for an AS is written";
    EXPECT_EQ(cell(ei0 + "Split Horizon [0].Split Horizon"), "Disabled");
    EXPECT_EQ(cell(ei0 + "Split Horizon [1].Split Horizon"), "Enabled");
    EXPECT_EQ(cell(ei0 + "Incremental SAP [0].SAP Incremental"), "Enabled");
    EXPECT_EQ(cell(ei0 + "Incremental SAP [0].Rsup-only"), "Disabled");
    EXPECT_EQ(cell(ei0 + "Incremental SAP [1].Incremental SAP Filter.Receive Filter"), "1000");

    const std::string sc = "IPX Parameters.SAP Configuration.";
    ASSERT_EQ(rows(sc + "Interface Configuration"), 1);
    EXPECT_EQ(cell(sc + "Interface Configuration [0].Name"), "Ethernet0.1");
    EXPECT_EQ(cell(sc + "Interface Configuration [0].GNS Reply"), "Disabled");
    EXPECT_EQ(cell(sc + "Interface Configuration [0].SAP Filter.Receive Filter"), "1001");
    EXPECT_EQ(cell(sc + "Interface Configuration [0].Timer.Update Interval"), "30");
    EXPECT_EQ(cell(sc + "Interface Configuration [0].Timer.GNS Response Delay"), "1");
    EXPECT_EQ(cell(sc + "Interface Configuration [0].Timer.SAP Multiplier"), "4");
    EXPECT_EQ(cell(sc + "Interface Configuration [0].Incremental Split Horizon"), "Enabled");
    EXPECT_EQ(cell(sc + "Timer.Interpacket Delay.Periodical Update"), "0");
    EXPECT_EQ(cell(sc + "Static Route [0].Service Type"), "4");
    EXPECT_EQ(cell(sc + "Static Route [0].Server Name"), "FS1");
    EXPECT_EQ(cell(sc + "Static Route [0].Hop Count"), "2");
}

/* Nested subinterfaces: a parent without RIP or EIGRP settings of its own whose subinterface has
 * some gets a row with its name alone, holding the subinterface's row. */
TEST_F(IpxWriterTest, SubinterfaceSettingsUnderAParentWithoutAny) {
    RtrE_Subinterfaces_Create = 1;
    RtrT_IPX *ipx = ipx_router();
    Rtr_IPX_EIGRP_Status_Set(Rtr_IPX_EIGRP_Instance_Get(ipx), 1);
    ipx_intf("Ethernet0");
    RtrT_IPX_Interface *sub = ipx_intf("Ethernet0.2");
    RtrT_IPX_Interface_EIGRP *e = Rtr_IPX_Interface_EIGRP_Settings_Get(sub);
    Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(e, 20);
    Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(e, 20, 15);
    Rtr_IPX_Interface_RIP_Status_Set(Rtr_IPX_Interface_RIP_Settings_Get(sub), 1);
    ipx_intf("Serial0"); /* no settings anywhere: no row */
    write(d_);

    for (const std::string table : {"IPX Parameters.EIGRP Configuration.Interface Information",
                                    "IPX Parameters.RIP Configuration.Interface Configuration"}) {
        SCOPED_TRACE(table);
        ASSERT_EQ(rows(table), 1);
        EXPECT_EQ(cell(table + " [0].Name"), "Ethernet0");
        ASSERT_EQ(rows(table + " [0].Subinterface Information"), 1);
        EXPECT_EQ(cell(table + " [0].Subinterface Information [0].Name"), "Ethernet0.2");
    }
    EXPECT_EQ(cell("IPX Parameters.EIGRP Configuration.Interface Information [0].Subinterface Information [0].Hello "
                   "Interval [0].Hello Interval"),
              "15");
}

} // namespace
} // namespace legacy_test
