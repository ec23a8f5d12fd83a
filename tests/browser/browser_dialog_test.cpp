/* A scripted run of the router browser over a small imported network (two routers with
 * unnumbered serials, a switch, a model-assistant link from the switch): the trees in their
 * order, Connect, Disconnect and Connect again with the counts each keeps, a mode change, data
 * rates set on selected interfaces and ports and their far ends, Save as, OK writing and
 * applying the model-assistant state so that the IP topology gains the link; and the data-rate
 * dialog, Cancel and the closing of everything. */
#include <fstream>
#include <sstream>

#include "browser_fixture.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "edm_device.h"
#include "import/rtr_summary.h"
#include "network/rtr_ip_topo.h"

namespace browser_test {
namespace {

int g_done_calls = 0;
void done(void *) { ++g_done_calls; }

std::string file_text(const std::string &path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class BrowserDialog : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        g_done_calls = 0;
        network();
        /* The serials' rates are unknown (no bandwidth statement counts here). */
        for (int32_t i = 0; i < prg_list_size(descs_); ++i)
            if (RtrT_Interface *s0 = Rtr_Description_Interface_By_Name_Access(at<RtrT_Router_Desc>(descs_, i), "Serial0/0"))
                Rtr_Interface_Data_Rate_Set(s0, 0.0);
        summary_ = Rtr_Summary_Create();
        Rtr_Summary_Set(summary_);
        devices_by_name_ = prg_string_hash_table_create(16, 4);
        for (int32_t i = 0; i < prg_list_size(devices_); ++i) {
            auto *d = at<RtrT_Device>(devices_, i);
            prg_string_hash_table_item_insert(devices_by_name_, Rtr_Device_Hostname_Get(d), d, nullptr);
        }
        run_.assist.topo = topo_;
        run_.devices_hptr = devices_by_name_;
    }
    void TearDown() override {
        Ets_Dbox_Close_All();
        prg_string_hash_table_free(devices_by_name_);
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Destroy(summary_);
        BrowserTest::TearDown();
    }
    /* Opens the browser in `mode` over the network and a state holding the switch's link. */
    EtsT_Dbox *open(int32_t mode) {
        RtrT_Ma_File_State *ma = Rtr_Ma_File_State_Create();
        Rtr_Ma_File_State_Link_Add(ma, ma_link("sw1", "GigabitEthernet0/1", "r1", "FastEthernet0/1", 0));
        RtrT_Browser *b = base();
        rtr_browser_intfs_advy_set(b, nullptr);
        EtsT_Dbox *d = rtr_browser_dbox_open(b, topo_, ma, mode, done, &run_);
        EXPECT_NE(d, nullptr) << Ets_Dbox_Script_Error_Get();
        state_ = d ? static_cast<RtrT_Browser_Dbox_State *>(Ets_Dbox_State_Get(d)) : nullptr;
        return d;
    }
    static void select(RtrT_Browser_Intf *intf) {
        ASSERT_NE(intf, nullptr);
        ASSERT_NE(intf->tree_elem_ptr, nullptr);
        Ets_Tree_Element_Status_Set(intf->tree_elem_ptr, ETSC_TREE_STATUS_SELECTED);
    }
    static void unselect(RtrT_Browser_Intf *intf) {
        if (intf && intf->tree_elem_ptr) Ets_Tree_Element_Status_Set(intf->tree_elem_ptr, 0);
    }
    static EtsT_Tree_Element *root_of(EtsT_Dbox *d, const char *tree) {
        return Ets_Ctl_Tree_Root_Element_Get(Ets_Dbox_Ctl_Get(d, tree));
    }
    RtrT_Browser_Intf *base_intf(const char *host, const char *name) { return intf_named(state_->base_browser, host, name); }

    RtrT_Summary *summary_ = nullptr;
    PrgT_String_Hash_Table *devices_by_name_ = nullptr;
    RtrT_Browser_Import_Run run_{};
    RtrT_Browser_Dbox_State *state_ = nullptr;
};

TEST_F(BrowserDialog, ConnectDisconnectRatesSaveAndApply) {
    EtsT_Dbox *d = open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(Ets_Dbox_Name_Get(d), RTRC_BROWSER_DBOX_UNNUMBERED);
    EXPECT_EQ(Ets_Dbox_Is_Visible(d), 1);
    EXPECT_EQ(Ets_Dbox_Is_Visible(state_->other_dbox), 0);
    EXPECT_STREQ(Ets_Ctl_Label_Get(Ets_Dbox_Ctl_Get(d, "lbl_impact")), "These interfaces are disconnected");
    EXPECT_EQ(Ets_Ctl_Entries_Count(Ets_Dbox_Ctl_Get(d, "menu_data_rate")), 22);

    /* The unnumbered view: the routers in order, each with its heading row and the rows of its
     * active unconnected unnumbered interfaces (not the shut-down serial, not the tunnel). */
    EtsT_Tree_Element *left = root_of(d, "tv_left_router_list");
    ASSERT_EQ(left, state_->unnumbered_root);
    EXPECT_EQ(child_texts(left), (std::vector<std::string>{"r1", "r2"}));
    std::vector<std::string> r1_rows = child_texts(Ets_Tree_Element_Child_Nth(left, 0));
    ASSERT_EQ(r1_rows.size(), 3u);
    EXPECT_EQ(r1_rows[0], "Name^Data Rate^Connected to^Shutdown");
    EXPECT_EQ(r1_rows[1].rfind("Serial0/0^", 0), 0u) << r1_rows[1];
    EXPECT_NE(r1_rows[1].find("^<unconnected>^no"), std::string::npos) << r1_rows[1];
    EXPECT_EQ(r1_rows[2].rfind("Serial0/1^", 0), 0u) << r1_rows[2];

    /* A left click on r1's serial offers the candidates of the other routers. */
    RtrT_Browser_Intf *left_s0 = intf_named(state_->unnumbered_browser, "r1", "Serial0/0");
    const std::string left_path = std::string("browser|r1|") + Ets_Tree_Element_Text_Get(left_s0->tree_elem_ptr);
    ASSERT_EQ(Ets_Dbox_Script_Play(d, ("tree-click tv_left_router_list " + left_path).c_str()), ETSC_DBOX_CLOSED_NONE)
        << Ets_Dbox_Script_Error_Get();
    ASSERT_EQ(root_of(d, "tv_right_router_list"), state_->connect_root);
    EXPECT_EQ(child_texts(state_->connect_root), (std::vector<std::string>{"r2"}));
    ASSERT_NE(state_->held_element, nullptr);
    EXPECT_STREQ(state_->held_device->hostname, "r1");

    RtrT_Browser_Intf *b1 = base_intf("r1", "Serial0/0"), *b2 = base_intf("r2", "Serial0/0");
    ASSERT_EQ(b1->advy_count, 1);
    const std::string right_path =
        std::string("browser|r2|") +
        Ets_Tree_Element_Text_Get(intf_named(state_->connect_browser, "r2", "Serial0/0")->tree_elem_ptr);
    ASSERT_EQ(Ets_Dbox_Script_Play(d, ("tree-select tv_right_router_list " + right_path + "\nclick btn_connect").c_str()),
              ETSC_DBOX_CLOSED_NONE)
        << Ets_Dbox_Script_Error_Get();

    /* One link specification; both ends joined in the base and unnumbered views; neither has a
     * rate, so both now carry the data-rate advisory and enter the data-rate view. */
    EXPECT_EQ(state_->changed, 1);
    ASSERT_EQ(Rtr_Ma_File_State_Link_Count_Get(state_->ma_file_state), 2);
    DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Nth_Get(state_->ma_file_state, 1);
    EXPECT_STREQ(Dci_Ma_Link_Src_Hostname_Get(link), "r1");
    EXPECT_STREQ(Dci_Ma_Link_Src_Port_Get(link), "Serial0/0");
    EXPECT_STREQ(Dci_Ma_Link_Dst_Hostname_Get(link), "r2");
    EXPECT_STREQ(Dci_Ma_Link_Dst_Port_Get(link), "Serial0/0");
    ASSERT_EQ(prg_list_size(b1->conn_lptr), 1);
    EXPECT_EQ(prg_list_access(b1->conn_lptr, 0), b2);
    EXPECT_EQ(b1->advy_count, 1);
    EXPECT_EQ(b1->chgd_count, 1);
    EXPECT_EQ(b2->advy_count, 1);
    EXPECT_EQ(left_s0->advy_count, 0);
    EXPECT_EQ(left_s0->chgd_count, 1);
    EXPECT_EQ(summary_->ia_unnumbered_resolved, 2);
    EXPECT_NE(intf_named(state_->data_rate_browser, "r1", "Serial0/0"), nullptr);
    EXPECT_NE(intf_named(state_->data_rate_browser, "r2", "Serial0/0"), nullptr);
    EXPECT_NE(std::string(Ets_Tree_Element_Text_Get(left_s0->tree_elem_ptr)).find("^r2.Serial0/0^no"), std::string::npos)
        << Ets_Tree_Element_Text_Get(left_s0->tree_elem_ptr);
    EXPECT_STREQ(Ets_Tree_Element_Text_Get(Ets_Ctl_Tree_Root_Element_Get(Ets_Dbox_Ctl_Get(d, "tv_right_router_list"))),
                 "browser");
    /* Neither end is offered again; r1 is back among the candidates. */
    EXPECT_EQ(intf_named(state_->connect_browser, "r2", "Serial0/0"), nullptr);
    EXPECT_EQ(intf_named(state_->connect_browser, "r1", "Serial0/0"), nullptr);
    EXPECT_EQ(state_->held_element, nullptr);
    EXPECT_EQ(child_texts(state_->connect_root), (std::vector<std::string>{"r1"}));

    /* Disconnect undoes it: no link, no connection left on either side, both ends candidates
     * again, out of the data-rate view, and the counts as before plus the restored advisory. */
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "click btn_disconnect"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(state_->ma_file_state), 1);
    EXPECT_EQ(prg_list_size(b1->conn_lptr), 0);
    EXPECT_EQ(prg_list_size(b2->conn_lptr), 0);
    EXPECT_EQ(prg_list_size(left_s0->conn_lptr), 0);
    EXPECT_EQ(prg_list_size(intf_named(state_->unnumbered_browser, "r2", "Serial0/0")->conn_lptr), 0);
    EXPECT_EQ(b1->advy_count, 2);
    EXPECT_EQ(b1->chgd_count, 0);
    EXPECT_EQ(left_s0->advy_count, 1);
    EXPECT_EQ(left_s0->chgd_count, 0);
    EXPECT_EQ(summary_->ia_unnumbered_resolved, 0);
    EXPECT_EQ(intf_named(state_->data_rate_browser, "r1", "Serial0/0"), nullptr);
    EXPECT_EQ(intf_named(state_->data_rate_browser, "r2", "Serial0/0"), nullptr);
    EXPECT_NE(intf_named(state_->connect_browser, "r1", "Serial0/0"), nullptr);
    RtrT_Browser_Intf *candidate = intf_named(state_->connect_browser, "r2", "Serial0/0");
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(root_of(d, "tv_right_router_list"), state_->connect_root);
    EXPECT_EQ(child_texts(state_->connect_root), (std::vector<std::string>{"r2"}));
    EXPECT_NE(std::string(Ets_Tree_Element_Text_Get(left_s0->tree_elem_ptr)).find("^<not connected>^no"), std::string::npos);

    /* Connect again, then set the rate in the data-rate view. */
    select(candidate);
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "click btn_connect"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(summary_->ia_unnumbered_resolved, 2);
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_mode 1"), ETSC_DBOX_CLOSED_NONE) << Ets_Dbox_Script_Error_Get();
    EtsT_Dbox *d2 = Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_DEVICES);
    ASSERT_NE(d2, nullptr);
    EXPECT_EQ(Ets_Dbox_Is_Visible(d2), 1);
    EXPECT_EQ(Ets_Dbox_Is_Visible(d), 0);
    EXPECT_EQ(state_->other_dbox, d);
    EXPECT_EQ(root_of(d2, "tv_left_router_list"), state_->data_rate_root);
    EXPECT_STREQ(Ets_Ctl_Label_Get(Ets_Dbox_Ctl_Get(d2, "lbl_impact")), "The default data rate will be assigned");
    /* The interface selected before the change is selected in the new view. */
    RtrT_Browser_Intf *d_s0 = intf_named(state_->data_rate_browser, "r1", "Serial0/0");
    ASSERT_NE(d_s0, nullptr);
    EXPECT_TRUE(Ets_Tree_Element_Status_Get(d_s0->tree_elem_ptr) & ETSC_TREE_STATUS_SELECTED);
    /* The switch's port with the link of unknown rate has a row. */
    RtrT_Browser_Intf *d_port = intf_named(state_->data_rate_browser, "sw1", "GigabitEthernet0/1");
    ASSERT_NE(d_port, nullptr);
    EXPECT_EQ(d_port->advy_count, 1);
    select(d_port);

    const int32_t resolved_before = summary_->ia_data_rate_resolved;
    /* The disconnect restored one advisory and the second connect raised the data-rate one. */
    EXPECT_EQ(b1->advy_count, 2);
    ASSERT_EQ(Ets_Dbox_Script_Play(d2, "set menu_data_rate T1\nclick btn_apply_to_selected"), ETSC_DBOX_CLOSED_NONE)
        << Ets_Dbox_Script_Error_Get();
    /* The interface, its far end, the port and their links take the rate. */
    EXPECT_EQ(b1->data_rate, 1544000.0);
    EXPECT_EQ(b2->data_rate, 1544000.0);
    EXPECT_EQ(b1->advy_count, 1); /* one advisory resolved */
    EXPECT_EQ(d_s0->data_rate, 1544000.0);
    EXPECT_EQ(d_s0->advy_count, 0);
    EXPECT_EQ(Dci_Ma_Link_Data_Rate_Get(Rtr_Ma_File_State_Link_Nth_Get(state_->ma_file_state, 1)), 1544000.0);
    EXPECT_EQ(Dci_Ma_Link_Data_Rate_Get(Rtr_Ma_File_State_Link_Nth_Get(state_->ma_file_state, 0)), 1544000.0);
    EXPECT_EQ(base_intf("sw1", "GigabitEthernet0/1")->data_rate, 1544000.0);
    EXPECT_EQ(d_port->advy_count, 0);
    EXPECT_EQ(d_port->chgd_count, 1);
    EXPECT_GT(summary_->ia_data_rate_resolved, resolved_before);
    EXPECT_NE(std::string(Ets_Tree_Element_Text_Get(d_port->tree_elem_ptr)).find("^T1^r1.FastEthernet0/1^"), std::string::npos)
        << Ets_Tree_Element_Text_Get(d_port->tree_elem_ptr);

    /* Save as: the file names both ends under the imported network; the state keeps plain names. */
    const std::string saved = path("assist.ma");
    ASSERT_EQ(Ets_Dbox_Script_Queue(RTRC_BROWSER_DBOX_SAVE_AS, ("set edit_filename " + saved + "\nok").c_str()), 1);
    ASSERT_EQ(Ets_Dbox_Script_Play(d2, "click btn_save_as"), ETSC_DBOX_CLOSED_NONE) << Ets_Dbox_Script_Error_Get();
    EXPECT_STREQ(state_->ma_file_name, saved.c_str());
    EXPECT_NE(file_text(saved).find("top.Imported Networkr1"), std::string::npos) << file_text(saved);
    EXPECT_STREQ(Dci_Ma_Link_Src_Hostname_Get(Rtr_Ma_File_State_Link_Nth_Get(state_->ma_file_state, 1)), "r1");
    ASSERT_NE(summary_->ia_ma_files, nullptr);
    EXPECT_EQ(prg_list_size(summary_->ia_ma_files), 1);

    /* OK writes the state under that name and applies it: the graph gains the serial link, the
     * router interface on the switch's link gets the rate; the browser closes. */
    const int32_t edges_before = rtr_IP_topo_edge_count(topo_);
    ASSERT_EQ(Ets_Dbox_Script_Play(d2, "ok"), ETSC_DBOX_CLOSED_OK) << Ets_Dbox_Script_Error_Get();
    EXPECT_EQ(rtr_IP_topo_edge_count(topo_), edges_before + 1);
    EXPECT_EQ(summary_->ia_applied, 1);
    EXPECT_EQ(g_done_calls, 1);
    EXPECT_EQ(Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_UNNUMBERED), nullptr);
    EXPECT_EQ(Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_DEVICES), nullptr);
    EXPECT_EQ(Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_DATA_RATE), nullptr);
    const std::string written = file_text(saved);
    EXPECT_EQ(written.find("top.Imported Network"), std::string::npos) << written;
    EXPECT_NE(written.find("r1|Serial0/0|r2|Serial0/0"), std::string::npos) << written;
    auto *r1 = static_cast<RtrT_Device *>(prg_string_hash_table_item_get(devices_by_name_, "r1"));
    EXPECT_EQ(Rtr_Interface_Data_Rate_For_Link_Get(Rtr_Description_Interface_By_Name_Access(r1->rtr_desc_ptr, "FastEthernet0/1")),
              1544000.0);
    EXPECT_EQ(Ets_Tree_Elements_Live_Count(), 0);
}

TEST_F(BrowserDialog, DataRateDialogAddsTheRateToBothMenus) {
    EtsT_Dbox *d = open(2);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(Ets_Dbox_Name_Get(d), RTRC_BROWSER_DBOX_DEVICES);
    EXPECT_STREQ(Ets_Ctl_Label_Get(Ets_Dbox_Ctl_Get(d, "lbl_impact")), "");
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_data_rate Edit..."), ETSC_DBOX_CLOSED_NONE) << Ets_Dbox_Script_Error_Get();
    EXPECT_EQ(Ets_Dbox_Is_Visible(state_->data_rate_dbox), 1);
    /* Text without a number only hides the dialog. */
    ASSERT_EQ(Ets_Dbox_Script_Play(state_->data_rate_dbox, "set edit_data_rate fast\nclick btn_ok"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Ets_Dbox_Is_Visible(state_->data_rate_dbox), 0);
    EXPECT_EQ(prg_list_size(state_->data_rate_entries), 22);
    /* A number equal to a line type's rate adds its name before "Edit..." and selects it. */
    Ets_Dbox_Show(state_->data_rate_dbox);
    ASSERT_EQ(Ets_Dbox_Script_Play(state_->data_rate_dbox, "set edit_data_rate 64000\nclick btn_ok"), ETSC_DBOX_CLOSED_NONE);
    ASSERT_EQ(prg_list_size(state_->data_rate_entries), 23);
    EXPECT_STREQ(at<char>(state_->data_rate_entries, 21), "DS0");
    EXPECT_STREQ(at<char>(state_->data_rate_entries, 22), "Edit...");
    for (EtsT_Dbox *dialog : {d, state_->other_dbox}) {
        EtsT_Ctl *menu = Ets_Dbox_Ctl_Get(dialog, "menu_data_rate");
        EXPECT_EQ(Ets_Ctl_Entries_Count(menu), 23);
        EXPECT_EQ(Ets_Ctl_Selected_Item_Get(menu), 21);
    }
    /* Switching 2 -> 1 keeps the dialog; 1 -> 0 swaps to the other one. */
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_mode 1"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Ets_Dbox_Is_Visible(d), 1);
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_mode 0"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Ets_Dbox_Is_Visible(d), 0);
    EtsT_Dbox *first = Ets_Dbox_Open_Find(RTRC_BROWSER_DBOX_UNNUMBERED);
    EXPECT_EQ(Ets_Dbox_Is_Visible(first), 1);
    EXPECT_EQ(Ets_Ctl_Selected_Item_Get(Ets_Dbox_Ctl_Get(first, "menu_data_rate")), 21);
    /* Cancel closes without writing or applying. */
    const int32_t edges = rtr_IP_topo_edge_count(topo_);
    ASSERT_EQ(Ets_Dbox_Script_Play(first, "cancel"), ETSC_DBOX_CLOSED_CANCEL);
    EXPECT_EQ(g_done_calls, 1);
    EXPECT_EQ(rtr_IP_topo_edge_count(topo_), edges);
    EXPECT_EQ(summary_->ia_applied, 0);
    EXPECT_EQ(Ets_Dbox_Open_Count(), 0);
    EXPECT_EQ(Ets_Tree_Elements_Live_Count(), 0);
}

TEST_F(BrowserDialog, ButtonsWithoutAUsableSelectionChangeNothing) {
    EtsT_Dbox *d = open(0);
    ASSERT_NE(d, nullptr);
    /* Nothing selected; then a device row and a heading row. */
    for (int step = 0; step < 3; ++step) {
        if (step == 1)
            Ets_Tree_Element_Status_Set(Ets_Tree_Element_Child_Nth(state_->unnumbered_root, 0), ETSC_TREE_STATUS_SELECTED);
        if (step == 2)
            Ets_Tree_Element_Status_Set(Ets_Tree_Element_Child_Nth(Ets_Tree_Element_Child_Nth(state_->unnumbered_root, 0), 0),
                                        ETSC_TREE_STATUS_SELECTED);
        SCOPED_TRACE(step);
        ASSERT_EQ(Ets_Dbox_Script_Play(d, "click btn_connect\nclick btn_disconnect\nclick btn_apply_to_selected"),
                  ETSC_DBOX_CLOSED_NONE);
        EXPECT_EQ(state_->changed, 0);
        EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(state_->ma_file_state), 1);
    }
    /* OK without an edit neither writes nor applies. */
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "ok"), ETSC_DBOX_CLOSED_OK);
    EXPECT_EQ(summary_->ia_applied, 0);
    EXPECT_EQ(g_done_calls, 1);
}

TEST_F(BrowserDialog, HostClosingTheHiddenDialogClosesTheBrowser) {
    /* Regression: closed by the host (not OK or Cancel), the browser freed nothing and left the
     * shown dialog with a freed state. */
    EtsT_Dbox *d = open(0);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "set menu_mode 2"), ETSC_DBOX_CLOSED_NONE);
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "close"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(g_done_calls, 1);
    EXPECT_EQ(Ets_Dbox_Open_Count(), 0);
    EXPECT_EQ(Ets_Tree_Elements_Live_Count(), 0);
}

} // namespace
} // namespace browser_test
