/* The bridging writers: transparent bridging, RSRB with the source-route bridging tables and
 * DLSw+, written into the shipped router model. */
#include "legacy_fixture.h"

#include <algorithm>

namespace legacy_test {
namespace {

class BridgingWriterTest : public LegacyTest {
protected:
    RtrT_Interface *token_ring(RtrT_Router_Desc *d, const char *name) {
        RtrT_Interface *intf = physical(d, name);
        Rtr_Interface_Media_Type_Set(intf, 6);
        return intf;
    }
};

TEST_F(BridgingWriterTest, TransparentBridgingModeInterfacesAndGroups) {
    RtrT_Router_Desc *d = router();
    RtrT_Interface *e0 = token_ring(d, "Ethernet0");
    RtrT_Interface *nomedia = physical(d, "Dialer1");
    RtrT_Legacy_TB_Instance *tb = Rtr_Description_Legacy_TB_Instance_Get(d);
    tb->mode = 2;
    RtrT_Legacy_TB_Intf *t0 = Rtr_Legacy_TB_Intf_Create();
    Rtr_Legacy_TB_Intf_Reference_Set(t0, e0);
    Rtr_Legacy_TB_Intf_Id_Set(t0, 1);
    Rtr_Legacy_TB_Intf_Cost_Set(t0, 19);
    Rtr_Legacy_TB_Intf_Append(tb, t0);
    RtrT_Legacy_TB_Intf *t1 = Rtr_Legacy_TB_Intf_Create();
    Rtr_Legacy_TB_Intf_Reference_Set(t1, nomedia);
    EXPECT_EQ(Rtr_Legacy_TB_Intf_Reference_Get(t1), nullptr) << "no media type: no reference";
    Rtr_Legacy_TB_Intf_STP_Status_Set(t1, 2);
    Rtr_Legacy_TB_Intf_Subinterface_Append(t0, t1);
    EXPECT_EQ(Rtr_Legacy_TB_Intf_Reference_Access(tb, e0), t0);
    RtrT_Legacy_TB_Bridge_Group *g2 = Rtr_Legacy_TB_Bridge_Group_Get(tb, 2);
    RtrT_Legacy_TB_Bridge_Group *g1 = Rtr_Legacy_TB_Bridge_Group_Get(tb, 1);
    EXPECT_EQ(Rtr_Legacy_TB_Bridge_Group_Get(tb, 2), g2);
    for (const char *p : {"ip", "ipx", "appletalk", "dec", "IP"}) Rtr_Legacy_TB_Remove_Bridged_Protocol(g1, p);
    Rtr_Legacy_TB_Add_Routed_Protocol(g2, "ip");
    Rtr_Legacy_TB_Add_Routed_Protocol(g2, "appletalk");
    Rtr_Legacy_TB_Remove_Bridged_Protocol(g2, "ipx");
    g2->stp_protocol = dup("ieee");
    write(d);

    EXPECT_EQ(cell("Transparent Bridge Parameters.Mode"), "IRB");
    const std::string t = "Transparent Bridge Parameters.Interface Information [0].";
    EXPECT_EQ(rows("Transparent Bridge Parameters.Interface Information"), 1);
    EXPECT_EQ(cell(t + "Name"), "Ethernet0");
    EXPECT_EQ(cell(t + "Group ID"), "1");
    EXPECT_EQ(cell(t + "Priority"), "32768.0");
    EXPECT_EQ(cell(t + "Path Cost"), "19.0");
    EXPECT_EQ(cell(t + "STP Status"), "Enabled");
    EXPECT_EQ(cell(t + "Subinterface Information [0].Name"), "");
    EXPECT_EQ(cell(t + "Subinterface Information [0].STP Status"), "Disabled");
    const std::string g = "Transparent Bridge Parameters.Bridge Groups ";
    EXPECT_EQ(cell(g + "[0].Group ID"), "2");
    EXPECT_EQ(cell(g + "[0].Bridged Protocols"), "ip,appletalk,dec");
    EXPECT_EQ(cell(g + "[0].Routed Protocols"), "ip,appletalk");
    EXPECT_EQ(cell(g + "[0].STP Parameters.Protocol"), "ieee");
    EXPECT_EQ(cell(g + "[0].STP Parameters.Hello Interval"), "1");
    EXPECT_EQ(cell(g + "[1].Bridged Protocols"), "None");
    EXPECT_EQ(cell(g + "[1].Routed Protocols"), "None");
}

TEST_F(BridgingWriterTest, RsrbPeersAndSourceRouteBridgingUnderBothParameterRows) {
    RtrT_Router_Desc *d = router();
    RtrT_Interface *to0 = token_ring(d, "TokenRing0");
    RtrT_RSRB_Group *rsrb = Rtr_RSRB_Group_Create();
    Rtr_Description_RSRB_Group_Set(d, rsrb);
    RtrT_RSRB_Peer *local = Rtr_RSRB_Peer_Create(100);
    local->status = 0;
    Rtr_RSRB_Peer_Encapsulation_Set(local, 3);
    Rtr_RSRB_Peer_Local_ACK_Status_Set(local, 1);
    Rtr_RSRB_Peer_IP_Address_Set(local, "10.0.0.1");
    Rtr_RSRB_Group_Peer_Append(rsrb, local);
    RtrT_RSRB_Peer *fr = Rtr_RSRB_Peer_Create(100);
    Rtr_RSRB_Peer_Encapsulation_Set(fr, 1);
    Rtr_RSRB_Peer_DLCI_Number_Set(fr, 16);
    fr->backup_ring_group = 200;
    Rtr_RSRB_Group_Peer_Append(rsrb, fr);
    RtrT_Legacy_SB_Instance *sb = Rtr_Description_Legacy_SB_Instance_Get(d);
    RtrT_Legacy_SB_Ring_Group *rg = Rtr_Legacy_SB_Ring_Group_Create(100);
    Rtr_Legacy_SB_Ring_Group_Virtual_Mac_Address_Set(rg, "4000.0000.0100");
    Rtr_Legacy_SB_Ring_Group_Append(sb, rg);
    RtrT_Legacy_Source_Intf *s = Rtr_Legacy_SB_Intf_Create();
    Rtr_Legacy_SB_Intf_Reference_Set(s, to0);
    Rtr_Legacy_SB_Intf_Source_Ring_Set(s, 1);
    Rtr_Legacy_SB_Intf_Bridge_Number_Set(s, 2);
    Rtr_Legacy_SB_Intf_Target_Ring_Number_Set(s, 100);
    Rtr_Legacy_SB_Intf_Ring_Speed_Set(s, 16);
    Rtr_Legacy_SB_Intf_Input_Address_List_Set(s, "700");
    s->rif_lptr = prg_list_create();
    Rtr_Legacy_SB_Intf_Append(sb, s);
    Rtr_Legacy_SB_Intf_Append(sb, Rtr_Legacy_SB_Intf_Create());
    RtrT_Legacy_SB_ACL *acl = Rtr_Description_MAC_ACL_Standard_By_Label_Get(d, "700");
    RtrT_Legacy_SB_ACL_Entry *e = Rtr_Legacy_SB_ACL_Entry_Create();
    Rtr_Legacy_SB_ACL_Entry_Action_Set(e, 1);
    Rtr_Legacy_SB_ACL_Entry_Source_Address_Set(e, "4000.0000.0000");
    prg_list_insert(acl->entry_lptr, e, PRGC_LISTPOS_TAIL);
    RtrT_DLSW_Group *dlsw = Rtr_DLSW_Group_Create();
    Rtr_Description_DLSW_Group_Set(d, dlsw);
    RtrT_DLSW_Local_Peer *lp = Rtr_DLSW_Local_Peer_Create();
    Rtr_DLSW_Local_Peer_Address_Set(lp, "10.0.0.1");
    Rtr_DLSW_Group_Local_Peer_Set(dlsw, lp);
    RtrT_DLSW_Remote_Peer *rp = Rtr_DLSW_Remote_Peer_Create();
    Rtr_DLSW_Remote_Peer_Encapsulation_Set(rp, 3);
    Rtr_DLSW_Remote_Peer_IP_Address_Set(rp, "10.0.0.2");
    Rtr_DLSW_Remote_Peer_Interface_Name_Set(rp, "Serial0");
    rp->bridge_list = 5;
    rp->backup_lptr = prg_list_create();
    for (int32_t linger : {0, 10}) {
        RtrT_DLSW_Remote_Peer_Backup *b = Rtr_DLSW_Remote_Peer_Backup_Create();
        b->peer_id = dup("10.0.0.3");
        b->linger = linger;
        prg_list_insert(rp->backup_lptr, b, PRGC_LISTPOS_TAIL);
    }
    Rtr_DLSW_Group_Remote_Peer_Append(dlsw, rp);
    RtrT_DLSW_Ring *ring = Rtr_DLSW_Ring_Create();
    Rtr_DLSW_Ring_List_Number_Set(ring, 1);
    Rtr_DLSW_Ring_Number_Set(ring, 200);
    Rtr_DLSW_Group_Ring_Append(dlsw, ring);
    RtrT_DLSW_Timer *timer = Rtr_DLSW_Timer_Create();
    Rtr_DLSW_Timer_Explorer_Wait_Time_Set(timer, 5);
    Rtr_DLSW_Group_Timer_Set(dlsw, timer);
    write(d);

    const std::string r = "RSRB Parameters.";
    EXPECT_EQ(cell(r + "Ring Group [0].Ring Number"), "100");
    EXPECT_EQ(cell(r + "Ring Group [0].Virtual MAC Address"), "4000.0000.0100");
    EXPECT_EQ(cell(r + "Peer Configuration [0].Status"), "Local");
    EXPECT_EQ(cell(r + "Peer Configuration [0].Encapsulation"), "TCP");
    EXPECT_EQ(cell(r + "Peer Configuration [0].Local Acknowledgement"), "Enabled");
    EXPECT_EQ(cell(r + "Peer Configuration [0].Peer Address"), "10.0.0.1");
    EXPECT_EQ(cell(r + "Peer Configuration [1].Encapsulation"), "Frame Relay");
    EXPECT_EQ(cell(r + "Peer Configuration [1].Interface Name"), "None");
    EXPECT_EQ(cell(r + "Peer Configuration [1].DLCI"), "16");
    EXPECT_EQ(cell(r + "Peer Configuration [1].Backup Ring Group"), "200");
    for (const std::string p : {"RSRB Parameters.", "DLSw+ Parameters."}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(cell(p + "Interface Information [0].Name"), "TokenRing0");
        EXPECT_EQ(cell(p + "Interface Information [0].Target Ring Number"), "100");
        EXPECT_EQ(cell(p + "Interface Information [0].Input MAC Address List"), "700");
        EXPECT_EQ(cell(p + "Interface Information [0].Ring Speed"), "16");
        EXPECT_EQ(rows(p + "Interface Information [0].RIF Collection"), 0);
        EXPECT_EQ(cell(p + "Interface Information [1].Spanning Explorer"), "Disabled");
        EXPECT_EQ(cell(p + "Interface Information [1].RIF Collection"), "Disabled");
        EXPECT_EQ(cell(p + "MAC Address List [0].List Number"), "700");
        EXPECT_EQ(cell(p + "MAC Address List [0].List Configuration [0].Action"), "Deny");
        EXPECT_EQ(cell(p + "SR/TLB"), "None");
    }
    const std::string dl = "DLSw+ Parameters.";
    EXPECT_EQ(cell(dl + "Local Peer.Peer Address"), "10.0.0.1");
    EXPECT_EQ(cell(dl + "Local Peer.Border"), "No");
    EXPECT_EQ(cell(dl + "Local Peer.Group"), "None");
    EXPECT_EQ(cell(dl + "Local Peer.Keepalive Interval"), "Disabled");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Encapsulation"), "TCP");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Peer Address"), "10.0.0.2");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Interface Name"), "");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Ring List"), "None");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Bridge List"), "5");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Cluster"), "None");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Backup Peer [0].Linger"), "Disabled");
    EXPECT_EQ(cell(dl + "Remote Peer [0].Backup Peer [1].Linger"), "10");
    EXPECT_EQ(cell(dl + "Ring List [0].Ring Number"), "200");
    EXPECT_EQ(cell(dl + "Port List"), "None");
    EXPECT_EQ(cell(dl + "Timer.Explorer Wait Time"), "5");
    EXPECT_EQ(cell(dl + "Timer.SNA Explorer Timeout"), "0");
}

TEST_F(BridgingWriterTest, GroupsWithoutPeersWriteNothingAndMakeNoInstance) {
    RtrT_Router_Desc *d = router();
    Rtr_Description_RSRB_Group_Set(d, Rtr_RSRB_Group_Create());
    Rtr_Description_DLSW_Group_Set(d, Rtr_DLSW_Group_Create());
    write(d);
    EXPECT_EQ(Rtr_Description_Legacy_SB_Instance_Access(d), nullptr);
    EXPECT_EQ(cell("RSRB Parameters.Ring Group"), "None");
    EXPECT_EQ(rows("DLSw+ Parameters.Remote Peer"), 0);
}

TEST_F(BridgingWriterTest, TransparentBridgingIsWrittenOnANodeWithNoOtherLegacyTable) {
    const char *json = R"({"name": "legacy_tb_only", "extends": "node", "machine_type": "router", "attributes": {
        "IP Routing Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
            "Interface Information": "interface_table", "Loopback Interfaces": "interface_table",
            "Static Routing Table": "open_table"}},
        "Transparent Bridge Parameters": "transparent_bridge_parameters"}})";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("legacy_tb_only", json, err, sizeof err), 1) << err;
    RtrT_Router_Desc *d = router("R3", "legacy_tb_only");
    RtrT_Interface *e0 = token_ring(d, "Ethernet0");
    RtrT_Legacy_TB_Instance *tb = Rtr_Description_Legacy_TB_Instance_Get(d);
    tb->mode = 2;
    RtrT_Legacy_TB_Intf *t0 = Rtr_Legacy_TB_Intf_Create();
    Rtr_Legacy_TB_Intf_Reference_Set(t0, e0);
    Rtr_Legacy_TB_Intf_Id_Set(t0, 4);
    Rtr_Legacy_TB_Intf_Append(tb, t0);
    write(d);
    EXPECT_EQ(cell("Transparent Bridge Parameters.Mode"), "IRB");
    EXPECT_EQ(cell("Transparent Bridge Parameters.Interface Information [0].Name"), "Ethernet0");
    EXPECT_EQ(cell("Transparent Bridge Parameters.Interface Information [0].Group ID"), "4");
}

// "List Number" of a MAC access list is read from its name, held at the ends of the 32-bit range;
// a list without a name leaves the cell as it was.
TEST_F(BridgingWriterTest, MacListNumbersAreHeldInRangeAndUnnamedListsLeaveTheCell) {
    RtrT_Router_Desc *d = router();
    RtrT_RSRB_Group *rsrb = Rtr_RSRB_Group_Create();
    Rtr_RSRB_Group_Peer_Append(rsrb, Rtr_RSRB_Peer_Create(100));
    Rtr_Description_RSRB_Group_Set(d, rsrb);
    RtrT_Legacy_SB_Instance *sb = Rtr_Description_Legacy_SB_Instance_Get(d);
    struct Case {
        const char *name;
        const char *written;
    } cases[] = {
        {"701", "701"}, {"4294967296", "2147483647"}, {"-9999999999", "-2147483648"}, {nullptr, "55"}, {"x7", "0"},
    };
    const std::string t = "RSRB Parameters.MAC Address List";
    ASSERT_EQ(Ets_Obj_Attr_Set(node_, (t + ".count").c_str(), 5), 1);
    for (int i = 0; i < 5; ++i) Ets_Obj_Attr_Set(node_, (t + " [" + std::to_string(i) + "].List Number").c_str(), 55);
    for (const Case &c : cases) {
        RtrT_Legacy_SB_ACL *acl = Rtr_Legacy_SB_ACL_Create();
        if (c.name) Rtr_Legacy_SB_ACL_Name_Set(acl, c.name);
        Rtr_Legacy_SB_ACL_Append(sb, acl);
    }
    write(d);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name ? cases[i].name : "(no name)");
        EXPECT_EQ(cell(t + " [" + std::to_string(i) + "].List Number"), cases[i].written);
    }
}

// Tables a model lacks are skipped: nothing is set back for a table whose fetch failed.
TEST_F(BridgingWriterTest, TablesTheModelLacksAreNotSetBack) {
    const char *json = R"({"name": "legacy_tb_mode_only", "extends": "node", "machine_type": "router", "attributes": {
        "IP Routing Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
            "Interface Information": "interface_table", "Loopback Interfaces": "interface_table",
            "Static Routing Table": "open_table"}},
        "Transparent Bridge Parameters": {"type": "compound", "rows": 1, "columns": {
            "Mode": {"type": "symbol", "default": "None", "symbols": {"None": 0, "CRB": 1, "IRB": 2}}}},
        "DLSw+ Parameters": {"type": "compound", "rows": 1, "columns": {"Promiscuous": "enabled"}}}})";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("legacy_tb_mode_only", json, err, sizeof err), 1) << err;
    RtrT_Router_Desc *d = router("R4", "legacy_tb_mode_only");
    RtrT_Interface *e0 = token_ring(d, "Ethernet0");
    RtrT_Legacy_TB_Instance *tb = Rtr_Description_Legacy_TB_Instance_Get(d);
    tb->mode = 1;
    RtrT_Legacy_TB_Intf *t0 = Rtr_Legacy_TB_Intf_Create();
    Rtr_Legacy_TB_Intf_Reference_Set(t0, e0);
    Rtr_Legacy_TB_Intf_Append(tb, t0);
    Rtr_Legacy_TB_Bridge_Group_Get(tb, 1);
    RtrT_DLSW_Group *dlsw = Rtr_DLSW_Group_Create();
    Rtr_DLSW_Group_Local_Peer_Set(dlsw, Rtr_DLSW_Local_Peer_Create());
    Rtr_DLSW_Group_Timer_Set(dlsw, Rtr_DLSW_Timer_Create());
    Rtr_Description_DLSW_Group_Set(d, dlsw);
    const int64_t dead_sets = Ets_Obj_Dead_Table_Sets_Count();
    write(d);
    EXPECT_EQ(Ets_Obj_Dead_Table_Sets_Count(), dead_sets) << "a table whose fetch failed was set back";
    EXPECT_EQ(cell("Transparent Bridge Parameters.Mode"), "CRB");
}

} // namespace
} // namespace legacy_test

namespace legacy_test {
namespace {

/* A node model with RSRB but no IPX, DLSw+ or transparent-bridging table. */
TEST_F(BridgingWriterTest, RsrbIsWrittenOnANodeWithoutIpxParameters) {
    const char *json = R"({"name": "legacy_rsrb_only", "extends": "node", "machine_type": "router", "attributes": {
        "IP Routing Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
            "Interface Information": "interface_table", "Loopback Interfaces": "interface_table",
            "Static Routing Table": "open_table"}},
        "RSRB Parameters": "rsrb_parameters"}})";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("legacy_rsrb_only", json, err, sizeof err), 1) << err;
    RtrT_Router_Desc *d = router("R2", "legacy_rsrb_only");
    Rtr_IPX_Status_Set(Rtr_Description_IPX_Instance_Get(d), 1);
    RtrT_RSRB_Group *rsrb = Rtr_RSRB_Group_Create();
    Rtr_RSRB_Group_Peer_Append(rsrb, Rtr_RSRB_Peer_Create(7));
    Rtr_Description_RSRB_Group_Set(d, rsrb);
    write(d);
    EXPECT_EQ(cell("RSRB Parameters.Peer Configuration [0].Ring Number"), "7");
    EXPECT_EQ(cell("RSRB Parameters.Peer Configuration [0].Encapsulation"), "Direct");
    EXPECT_EQ(Rtr_Description_IPX_Instance_Access(d)->rip_ptr, nullptr) << "the IPX writers did not run";
    /* The set-up reports every table the model lacks; the legacy ones among them: */
    const std::vector<std::string> m = messages();
    for (const char *line : {"Error while processing the router (R2).|Cannot access DLSW attribute table.|",
                             "Error while processing the router (R2).|Cannot access IPX attribute table.|"})
        EXPECT_EQ(std::count(m.begin(), m.end(), line), 1) << line << "\n" << ::testing::PrintToString(m);
    EXPECT_EQ(std::count(m.begin(), m.end(), "Error while processing the router (R2).|Cannot access RSRB attribute table.|"), 0);
}

} // namespace
} // namespace legacy_test
