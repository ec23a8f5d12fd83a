/* The IPX records: birth values, list handling, text ownership, the description's lookups and
 * release of everything an instance holds. */
#include "legacy_fixture.h"

namespace legacy_test {
namespace {

class IpxRecordsTest : public LegacyTest {};

TEST_F(IpxRecordsTest, BirthValues) {
    RtrT_IPX *ipx = Rtr_IPX_Create();
    EXPECT_EQ(Rtr_IPX_Status_Get(ipx), 0);
    EXPECT_EQ(Rtr_IPX_Router_Id_As_String_Get(ipx), nullptr);
    EXPECT_EQ(Rtr_IPX_Default_Route_Get(ipx), 1);
    EXPECT_EQ(Rtr_IPX_Maximum_Hops_Get(ipx), 16);
    EXPECT_EQ(Rtr_IPX_Type20_Broadcast_Helped_Get(ipx), 0);
    EXPECT_EQ(Rtr_IPX_Num_Static_Routes_Get(ipx) + Rtr_IPX_Num_Interfaces_Get(ipx) + Rtr_IPX_Num_ACLs_Get(ipx) +
                  Rtr_IPX_Num_Extended_ACLs_Get(ipx) + Rtr_IPX_Num_SAP_ACLs_Get(ipx),
              0);
    EXPECT_EQ(Rtr_IPX_RIP_Instance_Get(ipx), Rtr_IPX_RIP_Instance_Get(ipx));
    Rtr_IPX_Destroy(ipx); /* EIGRP and SAP never made */

    RtrT_IPX_Static_Route *route = Rtr_IPX_Static_Route_Create();
    EXPECT_EQ(Rtr_IPX_Static_Route_Tick_Delay_Get(route), 1);
    EXPECT_EQ(Rtr_IPX_Static_Route_Hop_Count_Get(route), 1);
    EXPECT_EQ(Rtr_IPX_Static_Route_Floating_Get(route), 0);
    Rtr_IPX_Static_Route_Destroy(route);

    RtrT_IPX_ACL_Extended_Entry *x = Rtr_IPX_ACL_Extended_Entry_Create();
    EXPECT_EQ(x->action, 1);
    EXPECT_EQ(x->protocol, -2);
    EXPECT_EQ(x->value, -1);
    EXPECT_EQ(x->log, 0);
    Rtr_IPX_ACL_Extended_Entry_Destroy(x);
    Rtr_IPX_ACL_SAP_Entry_Destroy(nullptr);

    RtrT_IPX_Interface *ipx_intf = Rtr_IPX_Interface_Create();
    EXPECT_EQ(Rtr_IPX_Interface_Status_Get(ipx_intf), 0);
    EXPECT_EQ(Rtr_IPX_Interface_RIP_Running_Check(ipx_intf), 1);
    EXPECT_EQ(Rtr_IPX_Interface_EIGRP_Running_Check(ipx_intf), 0);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_Neighbor_Filter_Get(ipx_intf), nullptr);
    EXPECT_NE(ipx_intf->filters, nullptr);
    EXPECT_EQ(Rtr_IPX_Interface_Metric_Delay_Get(ipx_intf), -1);
    EXPECT_EQ(Rtr_IPX_Interface_Metric_Link_Delay_Get(ipx_intf), 0);
    RtrT_IPX_Interface_Network *net = Rtr_IPX_Interface_Network_Create();
    EXPECT_EQ(net->status, 1);
    net->status = 0;
    Rtr_IPX_Interface_Network_Address_Set(net, "AB");
    EXPECT_EQ(net->status, 1);
    Rtr_IPX_Interface_DMSFC_Alt_Secondary_Network_Append(ipx_intf, net);
    EXPECT_EQ(Rtr_IPX_Interface_Num_Secondary_Addresses_Get(ipx_intf), 0);
    Rtr_IPX_Interface_Destroy(ipx_intf);

    RtrT_IPX_Interface_SAP *sap = Rtr_IPX_Interface_SAP_Create();
    EXPECT_EQ(Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Get(sap), 1);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_GNS_Response_Delay_Get(sap), 1);
    EXPECT_EQ(Rtr_IPX_Interface_SAP_Input_Filter_Get(sap), nullptr);
    EXPECT_EQ(sap->sap_filter, nullptr) << "getters make no filter record";
    Rtr_IPX_Interface_SAP_Output_Filter_Set(sap, "1001");
    EXPECT_STREQ(Rtr_IPX_Interface_SAP_Output_Filter_Get(sap), "1001");
    EXPECT_EQ(Rtr_IPX_Interface_SAP_Input_Filter_Get(sap), nullptr);
    Rtr_IPX_Interface_SAP_Destroy(sap);
}

TEST_F(IpxRecordsTest, ListsRemoveAndAppendAndTextsAreCopies) {
    RtrT_IPX *ipx = Rtr_IPX_Create();
    RtrT_IPX_ACL *a[3];
    for (int i = 0; i < 3; ++i) Rtr_IPX_ACL_Append(ipx, a[i] = Rtr_IPX_ACL_Create());
    EXPECT_EQ(Rtr_IPX_ACL_Remove(ipx, 1), a[1]);
    EXPECT_EQ(Rtr_IPX_ACL_Access(ipx, 1), a[2]);
    EXPECT_EQ(Rtr_IPX_ACL_Remove(ipx, 5), nullptr);
    Rtr_IPX_ACL_Append(ipx, a[1]);
    EXPECT_EQ(Rtr_IPX_ACL_Access(ipx, 2), a[1]);

    char buf[8] = "AB";
    Rtr_IPX_Router_Id_From_String_Set(ipx, buf);
    Rtr_IPX_Router_Id_From_String_Set(ipx, Rtr_IPX_Router_Id_As_String_Get(ipx)); /* the held text itself */
    buf[0] = 'X';
    EXPECT_STREQ(Rtr_IPX_Router_Id_As_String_Get(ipx), "AB");

    RtrT_IPX_RIP *rip = Rtr_IPX_RIP_Instance_Get(ipx);
    Rtr_IPX_RIP_Send_Route_Filter_Set(rip, "800");
    Rtr_IPX_RIP_Send_Route_Filter_Set(rip, "801");
    EXPECT_STREQ(Rtr_IPX_RIP_Send_Route_Filter_Get(rip), "801");
    EXPECT_EQ(Rtr_IPX_RIP_Receive_Route_Filter_Get(rip), nullptr);
    Rtr_IPX_RIP_No_Network_Append(rip, "AB");
    Rtr_IPX_RIP_No_Network_Append(rip, "CD");
    EXPECT_STREQ(Rtr_IPX_RIP_No_Network_Access(rip, 1), "CD");

    RtrT_IPX_Interface_EIGRP *e = Rtr_IPX_Interface_EIGRP_Create();
    for (int32_t as : {10, 20, 10}) Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(e, as);
    EXPECT_EQ(Rtr_IPX_Interface_EIGRP_Num_ASes_Get(e), 2);
    Rtr_IPX_Interface_EIGRP_SAP_Incremental_RSUP_Only_Set(e, 20, 1);
    Rtr_IPX_Interface_EIGRP_SAP_Incremental_Set(e, 20, 1);
    const RtrT_IPX_Interface_EIGRP_As_Value *pair =
        Rtr_IPX_Interface_EIGRP_As_Value_Find(Rtr_IPX_Interface_EIGRP_SAP_Incremental_Get(e), 20);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->value[0], 1);
    EXPECT_EQ(pair->value[1], 1);
    EXPECT_EQ(prg_list_size(Rtr_IPX_Interface_EIGRP_SAP_Incremental_Get(e)), 1);
    EXPECT_EQ(Rtr_IPX_Interface_EIGRP_As_Value_Find(nullptr, 20), nullptr);
    Rtr_IPX_Interface_EIGRP_Destroy(e);

    RtrT_IPX_ACL_Filter *f = Rtr_IPX_ACL_Filter_Create();
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) RtrT_IPX_ACL_Filter_pmh"), 1);
    Rtr_IPX_ACL_Filter_Send_Filter_Set(f, "800");
    Rtr_IPX_ACL_Filter_Destroy(f);
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) RtrT_IPX_ACL_Filter_pmh"), 0);
    Rtr_IPX_Destroy(ipx);
}

TEST_F(IpxRecordsTest, DescriptionLookupsMoveTheHitToTheTailAndInterfacesNestUnderTheirParent) {
    RtrT_Router_Desc *d = router();
    RtrT_Interface *e0 = physical(d, "Ethernet0");
    RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(e0);
    Rtr_Interface_Name_Set(sub, "Ethernet0.5");
    Rtr_Description_Interface_Append(d, sub);
    EXPECT_EQ(Rtr_Description_IPX_Interface_By_Name_Get(d, "Ethernet0.5"), nullptr) << "the parent has no IPX record yet";
    RtrT_IPX_Interface *p = Rtr_Description_IPX_Interface_By_Name_Get(d, "ethernet0");
    RtrT_IPX_Interface *s = Rtr_Description_IPX_Interface_By_Name_Get(d, "Ethernet0.5");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Rtr_IPX_Interface_Subinterface_Access(p, 0), s);
    EXPECT_EQ(Rtr_IPX_Num_Interfaces_Get(Rtr_Description_IPX_Instance_Access(d)), 1);
    EXPECT_STREQ(Rtr_IPX_Interface_Name_Get(s), "Ethernet0.5");
    EXPECT_EQ(Rtr_IPX_Interface_Status_Get(s), 1);
    Rtr_Interface_Shutdown(sub);
    EXPECT_EQ(Rtr_IPX_Interface_Status_Get(s), 0);

    for (const char *label : {"800", "801", "802"}) Rtr_Description_IPX_ACL_By_Label_Get(d, label);
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Access(d);
    EXPECT_STREQ(Rtr_IPX_ACL_Label_Get(Rtr_Description_IPX_ACL_By_Label_Access(d, "800")), "800");
    EXPECT_STREQ(Rtr_IPX_ACL_Label_Get(Rtr_IPX_ACL_Access(ipx, 2)), "800");
    EXPECT_EQ(Rtr_Description_IPX_ACL_By_Label_Access(d, "0800"), nullptr);
    /* A destroyed description releases interfaces, settings, lists and entries (checked by the
     * fixture's pool and the sanitizer's leak check). */
    Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(Rtr_IPX_Interface_RIP_Settings_Get(s), "800");
    Rtr_IPX_Interface_Send_Packet_Filter_Set(p, "801");
    RtrT_IPX_ACL_SAP *sap = Rtr_Description_IPX_ACL_SAP_By_Label_Get(d, "1000");
    EXPECT_EQ(sap->entry_lptr, nullptr);
    Rtr_IPX_ACL_SAP_Insert(sap, Rtr_IPX_ACL_SAP_Entry_Create());
    EXPECT_EQ(prg_list_size(sap->entry_lptr), 1);
}

} // namespace
} // namespace legacy_test
