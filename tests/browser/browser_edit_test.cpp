/* The editing actions' edge cases: a connection where one side has a rate, a tunnel's
 * connection, the candidate tree across left clicks, "Edit..." in the data-rate menu, a switch
 * port whose link is missing, and the same rate applied twice. */
#include "browser_fixture.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "import/rtr_summary.h"

namespace browser_test {
namespace {

void nothing(void *) {}

class BrowserEdit : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        network();
        summary_ = Rtr_Summary_Create();
        Rtr_Summary_Set(summary_);
    }
    void TearDown() override {
        Ets_Dbox_Close_All();
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Destroy(summary_);
        BrowserTest::TearDown();
    }
    /* Sets the data rate of a router interface of the imported descriptions (0: unknown). */
    void rate(const char *host, const char *name, double bps) {
        for (int32_t i = 0; i < prg_list_size(descs_); ++i) {
            auto *desc = at<RtrT_Router_Desc>(descs_, i);
            if (std::string(desc->node_name) == host)
                Rtr_Interface_Data_Rate_Set(Rtr_Description_Interface_By_Name_Access(desc, name), bps);
        }
    }
    EtsT_Dbox *open() {
        RtrT_Browser *b = base();
        rtr_browser_intfs_advy_set(b, nullptr);
        EtsT_Dbox *d = rtr_browser_dbox_open(b, topo_, Rtr_Ma_File_State_Create(), 0, nothing, nullptr);
        state_ = static_cast<RtrT_Browser_Dbox_State *>(Ets_Dbox_State_Get(d));
        return d;
    }
    void pick(EtsT_Dbox *d, const char *left_host, const char *left_name, const char *right_host, const char *right_name) {
        RtrT_Browser_Intf *l = intf_named(state_->unnumbered_browser, left_host, left_name);
        ASSERT_NE(l, nullptr);
        Ets_Tree_Element_Status_Set(l->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
        rtr_browser_dbox_tv_left_left_click(d, "tv_left_router_list", l->tree_elem_ptr);
        RtrT_Browser_Intf *r = intf_named(state_->connect_browser, right_host, right_name);
        ASSERT_NE(r, nullptr);
        Ets_Tree_Element_Status_Set(r->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
    }
    RtrT_Summary *summary_ = nullptr;
    RtrT_Browser_Dbox_State *state_ = nullptr;
};

TEST_F(BrowserEdit, ARateOnOneSideGoesToTheLinkAndTheOtherSide) {
    rate("r1", "Serial0/0", 0.0);
    rate("r2", "Serial0/0", 2000000.0);
    EtsT_Dbox *d = open();
    ASSERT_NE(d, nullptr);
    pick(d, "r1", "Serial0/0", "r2", "Serial0/0");
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "click btn_connect"), ETSC_DBOX_CLOSED_NONE);
    DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Nth_Get(state_->ma_file_state, 0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(Dci_Ma_Link_Data_Rate_Get(link), 2000000.0);
    RtrT_Browser_Intf *b1 = intf_named(state_->base_browser, "r1", "Serial0/0");
    EXPECT_EQ(b1->data_rate, 2000000.0);
    EXPECT_EQ(intf_named(state_->unnumbered_browser, "r1", "Serial0/0")->data_rate, 2000000.0);
    EXPECT_EQ(b1->advy_count, 0);
    /* Not an interface of unknown rate: the data-rate view does not take it. */
    EXPECT_EQ(intf_named(state_->data_rate_browser, "r1", "Serial0/0"), nullptr);
    /* The refreshed row shows the link's rate and the peer. */
    EXPECT_NE(std::string(Ets_Tree_Element_Text_Get(intf_named(state_->unnumbered_browser, "r1", "Serial0/0")->tree_elem_ptr))
                  .find("Serial0/0^2 Mbps^r2.Serial0/0^no"),
              std::string::npos);
    /* Disconnect: counts as before the connection, the summary back where it was. */
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "click btn_disconnect"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(b1->advy_count, 1);
    EXPECT_EQ(b1->chgd_count, 0);
    EXPECT_EQ(summary_->ia_unnumbered_resolved, 0);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(state_->ma_file_state), 0);
}

TEST_F(BrowserEdit, CandidatesFollowTheClickedRouter) {
    EtsT_Dbox *d = open();
    ASSERT_NE(d, nullptr);
    RtrT_Browser_Intf *r1_s0 = intf_named(state_->unnumbered_browser, "r1", "Serial0/0");
    RtrT_Browser_Intf *r2_s0 = intf_named(state_->unnumbered_browser, "r2", "Serial0/0");
    Ets_Tree_Element_Status_Set(r1_s0->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
    rtr_browser_dbox_tv_left_left_click(d, "tv_left_router_list", r1_s0->tree_elem_ptr);
    EXPECT_EQ(child_texts(state_->connect_root), (std::vector<std::string>{"r2"}));
    Ets_Tree_Element_Status_Set(r1_s0->tree_elem_ptr, 0);
    Ets_Tree_Element_Status_Set(r2_s0->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
    rtr_browser_dbox_tv_left_left_click(d, "tv_left_router_list", r2_s0->tree_elem_ptr);
    EXPECT_EQ(child_texts(state_->connect_root), (std::vector<std::string>{"r1"}));
    EXPECT_STREQ(state_->held_device->hostname, "r2");
    /* A device row offers nothing: the right tree stays empty. */
    Ets_Tree_Element_Status_Set(r2_s0->tree_elem_ptr, 0);
    EtsT_Tree_Element *r1_elem = Ets_Tree_Element_Child_Nth(state_->unnumbered_root, 0);
    Ets_Tree_Element_Status_Set(r1_elem, ETSC_TREE_STATUS_SELECTED);
    rtr_browser_dbox_tv_left_left_click(d, "tv_left_router_list", r1_elem);
    EtsT_Tree_Element *right = Ets_Ctl_Tree_Root_Element_Get(Ets_Dbox_Ctl_Get(d, "tv_right_router_list"));
    EXPECT_NE(right, state_->connect_root);
    EXPECT_EQ(Ets_Tree_Element_Child_Count(right), 0);
}

TEST_F(BrowserEdit, TunnelConnectionsKeepTheirRates) {
    rate("r1", "Serial0/0", 0.0);
    rate("r2", "Serial0/0", 0.0);
    EtsT_Dbox *d = open();
    ASSERT_NE(d, nullptr);
    /* A tunnel is no candidate of the views; join it to r2's serial through the fix itself. */
    RtrT_Browser_Intf *tunnel = intf_named(state_->base_browser, "r1", "Tunnel0");
    RtrT_Browser_Intf *peer = intf_named(state_->base_browser, "r2", "Serial0/0");
    rtr_browser_dbox_state_connect_fix(state_, tunnel, peer);
    EXPECT_EQ(prg_list_size(tunnel->conn_lptr), 1);
    EXPECT_EQ(tunnel->chgd_count, 1);
    EXPECT_EQ(summary_->ia_unnumbered_resolved, 2);
    EXPECT_EQ(intf_named(state_->data_rate_browser, "r2", "Serial0/0"), nullptr);
    EXPECT_EQ(peer->data_rate, 0.0);
    /* Both rows show the new peer. */
    EXPECT_NE(std::string(Ets_Tree_Element_Text_Get(tunnel->tree_elem_ptr)).find("^r2.Serial0/0^"), std::string::npos);
    EXPECT_NE(std::string(Ets_Tree_Element_Text_Get(peer->tree_elem_ptr)).find("^r1.Tunnel0^"), std::string::npos);
}

TEST_F(BrowserEdit, ApplyToSelectedEditAndRepeatedRates) {
    EtsT_Dbox *d = open();
    ASSERT_NE(d, nullptr);
    RtrT_Browser_Intf *gi = intf_named(state_->unnumbered_browser, "r1", "Serial0/0");
    Ets_Tree_Element_Status_Set(gi->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
    /* "Edit..." opens the data-rate dialog and changes nothing else. */
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_data_rate Edit...\nclick btn_apply_to_selected"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Ets_Dbox_Is_Visible(state_->data_rate_dbox), 1);
    EXPECT_EQ(state_->changed, 0);
    /* A router interface without a connection is passed over. */
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_data_rate T1\nclick btn_apply_to_selected"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(state_->changed, 0);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(state_->ma_file_state), 0);
    /* In the all-devices view: r1's GigabitEthernet0/0, connected to r2's, twice at T1. */
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_mode 2"), ETSC_DBOX_CLOSED_NONE);
    EtsT_Dbox *d2 = Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_DEVICES);
    ASSERT_NE(d2, nullptr);
    RtrT_Browser_Intf *b_gi = intf_named(state_->base_browser, "r1", "GigabitEthernet0/0");
    Ets_Tree_Element_Status_Set(b_gi->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
    ASSERT_EQ(Ets_Dbox_Script_Play(d2, "set menu_data_rate T1\nclick btn_apply_to_selected\nclick btn_apply_to_selected"),
              ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(state_->changed, 1);
    EXPECT_EQ(b_gi->data_rate, 1544000.0);
    EXPECT_EQ(b_gi->chgd_count, 2);
    EXPECT_EQ(b_gi->intf_grp_ptr->chgd_count, 1);
    EXPECT_EQ(intf_named(state_->base_browser, "r2", "GigabitEthernet0/0")->data_rate, 1544000.0);
    ASSERT_EQ(Rtr_Ma_File_State_Link_Count_Get(state_->ma_file_state), 1); /* made once, found the second time */
    EXPECT_EQ(Dci_Ma_Link_Data_Rate_Get(Rtr_Ma_File_State_Link_Nth_Get(state_->ma_file_state, 0)), 1544000.0);
    EXPECT_NE(std::string(Ets_Tree_Element_Text_Get(b_gi->tree_elem_ptr)).find("GigabitEthernet0/0^T1^r2.GigabitEthernet0/0^no"),
              std::string::npos)
        << Ets_Tree_Element_Text_Get(b_gi->tree_elem_ptr);
    /* A switch port whose switch has no link for it: its rate is set and counted, no far end. */
    RtrT_Browser_Intf *port = intf_named(state_->base_browser, "sw1", "FastEthernet0/1");
    rtr_browser_dbox_state_switch_data_rate_fix(state_, port, 64000.0);
    EXPECT_EQ(port->data_rate, 64000.0);
    EXPECT_EQ(port->chgd_count, 1);
    EXPECT_EQ(port->switch_ptr->chgd_count, 1);
}

} // namespace
} // namespace browser_test
