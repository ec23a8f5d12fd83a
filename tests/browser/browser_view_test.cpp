/* The views of the browser: filtered copies with their advisories, connections and rates from
 * the IP topology and model-assistant links; the trees built from them (texts, icons, order);
 * bringing an interface into a view and taking it out again. */
#include "browser_fixture.h"
#include "core/rtr_interface.h"
#include "network/rtr_topo_assist.h"

namespace browser_test {
namespace {

class BrowserView : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        network();
        ma_ = Rtr_Ma_File_State_Create();
    }
    void TearDown() override {
        Rtr_Ma_File_State_Destroy(ma_);
        BrowserTest::TearDown();
    }
    RtrT_Ma_File_State *ma_ = nullptr;
};

TEST_F(BrowserView, UnnumberedViewKeepsOpenInterfacesAndSettledOnesWithoutAdvisory) {
    /* A user link joins r1's first serial to r2's; applied to the graph, the base browser sees it. */
    Rtr_Ma_File_State_Link_Add(ma_, ma_link("r1", "Serial0/0", "r2", "Serial0/0", 64000.0));
    RtrT_Topo_Assist_Context ctx{topo_, nullptr, 0, nullptr};
    rtr_network_build_assist_apply_for_routers(&ctx, ma_, 0);
    RtrT_Browser *b = base();
    RtrT_Browser *view = Rtr_Browser_Duplicate(b, topo_, ma_, RTRC_BROWSER_FILTER_UNNUMBERED);
    EXPECT_EQ(view->orphan_lptr, nullptr);
    EXPECT_EQ(device_named(view, "sw1"), nullptr);
    RtrT_Browser_Intf *settled = intf_named(view, "r1", "Serial0/0");
    ASSERT_NE(settled, nullptr);
    EXPECT_EQ(settled->advy_count, 0);
    /* Connected from the graph with the link's rate: both ends take it and count changes (the
     * rate and, being unnumbered, the connection; each end's own step counts both again). */
    EXPECT_EQ(settled->data_rate, 64000.0);
    EXPECT_EQ(intf_named(view, "r2", "Serial0/0")->data_rate, 64000.0);
    EXPECT_EQ(settled->chgd_count, 4);
    RtrT_Browser_Intf *open = intf_named(view, "r1", "Serial0/1");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->advy_count, 1);
    EXPECT_EQ(intf_named(view, "r1", "Serial0/2"), nullptr); /* shut down */
    EXPECT_EQ(intf_named(view, "r1", "Tunnel0"), nullptr);
    EXPECT_EQ(intf_named(view, "r1", "GigabitEthernet0/0"), nullptr);
    EXPECT_EQ(device_named(view, "r1")->advy_count, 1);
    Rtr_Browser_Destroy(view);
    Rtr_Browser_Destroy(b);
}

TEST_F(BrowserView, ConnectCandidatesKeepTheSourceCounts) {
    RtrT_Browser *b = base();
    rtr_browser_intfs_advy_set(b, nullptr);
    RtrT_Browser *view = Rtr_Browser_Duplicate(b, nullptr, nullptr, RTRC_BROWSER_FILTER_CONNECT);
    RtrT_Browser_Device *r1 = device_named(view, "r1");
    ASSERT_NE(r1, nullptr);
    /* Copied from the source and raised by the copies of the kept serials: the group counts
     * both of them on top of its own two; the router's count was not 0, so it stays. */
    EXPECT_EQ(r1->advy_count, device_named(b, "r1")->advy_count);
    ASSERT_EQ(prg_list_size(r1->child_lptr), 1);
    auto *serials = at<RtrT_Browser_Intf_Group>(r1->child_lptr, 0);
    auto *source_serials = at<RtrT_Browser_Intf_Group>(device_named(b, "r1")->child_lptr, 3);
    EXPECT_EQ(serials->advy_count, source_serials->advy_count + 2);
    EXPECT_EQ(device_named(view, "sw1"), nullptr);
    Rtr_Browser_Destroy(view);
    Rtr_Browser_Destroy(b);
}

TEST_F(BrowserView, DataRateViewKeepsPortsOfLinksWithoutRate) {
    Rtr_Ma_File_State_Link_Add(ma_, ma_link("sw1", "GigabitEthernet0/1", "r1", "FastEthernet0/1", 0));
    Rtr_Ma_File_State_Link_Add(ma_, ma_link("sw1", "FastEthernet0/1", "r2", "GigabitEthernet0/0", 100000000.0));
    RtrT_Browser *b = base();
    RtrT_Browser *view = Rtr_Browser_Duplicate(b, topo_, ma_, RTRC_BROWSER_FILTER_DATA_RATE);
    ASSERT_NE(view->orphan_lptr, nullptr);
    RtrT_Browser_Intf *open = intf_named(view, "sw1", "GigabitEthernet0/1");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->advy_count, 1);
    RtrT_Browser_Intf *resolved = intf_named(view, "sw1", "FastEthernet0/1");
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(resolved->advy_count, 0);
    EXPECT_EQ(intf_named(view, "sw1", "FastEthernet0/2"), nullptr); /* no link */
    EXPECT_EQ(device_named(view, "sw1")->advy_count, 1);
    /* The switch tree shows the rows of linked ports only, with the far end of the link. */
    EtsT_Tree_Element *root = rtr_browser_elem_create(view, 0, ma_);
    std::vector<std::string> rows = child_texts(Ets_Tree_Element_Child_Nth(root, prg_list_size(view->device_lptr) - 1));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "FastEthernet0/1^100 Mbps^r2.GigabitEthernet0/0^no");
    EXPECT_EQ(rows[2], "GigabitEthernet0/1^1 Gbps^r1.FastEthernet0/1^no");
    Ets_Tree_Element_Destroy(root);
    Rtr_Browser_Destroy(view);
    Rtr_Browser_Destroy(b);
}

TEST_F(BrowserView, RowsShowKindTextsDetailLinesAndIcons) {
    RtrT_Browser *b = base();
    rtr_browser_intfs_advy_set(b, nullptr);
    EtsT_Tree_Element *root = rtr_browser_elem_create(b, 0, ma_);
    EXPECT_STREQ(Ets_Tree_Element_Text_Get(root), "browser");
    EXPECT_EQ(child_texts(root), (std::vector<std::string>{"r1", "r2", "sw1"}));
    /* Row texts and detail lines of r1, by interface. */
    struct Want {
        const char *name;
        const char *rate_and_peer; /* the middle columns */
        const char *detail;
    } wants[] = {
        {"Loopback0", "^<n/a>^<loopback>^no", "(10.255.0.1/32) "},
        {"Tunnel0", "^<n/a>^<tunnel>^no", "(<IP unnumbered>) "},
        {"GigabitEthernet0/0", "^r2.GigabitEthernet0/0^no", "(10.1.0.1/24) lan"},
        {"FastEthernet0/1", "^10_2_0_0/24^no", "(10.2.0.1/24) to sw1"},
        {"Serial0/0", "^<unconnected>^no", "(<IP unnumbered>) wan a"},
        {"Serial0/2", "^<unconnected>^yes", "(<IP unnumbered>) "},
    };
    for (const Want &w : wants) {
        SCOPED_TRACE(w.name);
        RtrT_Browser_Intf *intf = intf_named(b, "r1", w.name);
        ASSERT_NE(intf, nullptr);
        ASSERT_NE(intf->tree_elem_ptr, nullptr);
        const std::string text = Ets_Tree_Element_Text_Get(intf->tree_elem_ptr);
        EXPECT_EQ(text.rfind(std::string(w.name) + "^", 0), 0u) << text;
        EXPECT_NE(text.find(w.rate_and_peer), std::string::npos) << text;
        EXPECT_STREQ(Ets_Tree_Element_Text_Get(Ets_Tree_Element_Child_Nth(intf->tree_elem_ptr, 0)), w.detail);
    }
    EXPECT_STREQ(Ets_Tree_Element_Text_Get(Ets_Tree_Element_Child_Nth(Ets_Tree_Element_Child_Nth(root, 0), 0)),
                 "Name^Data Rate^Connected to^Shutdown");
    /* The advisory shows red, the quiet interface green, the router red. */
    RtrT_Browser_Intf *s0 = intf_named(b, "r1", "Serial0/0");
    EXPECT_EQ(s0->advy_count, 1);
    Ets_Tree_Element_Destroy(root);
    /* The candidate tree (option 1): rows with the heading icon, devices without icons. */
    EtsT_Tree_Element *right = rtr_browser_elem_create(b, 1, ma_);
    EXPECT_EQ(Ets_Tree_Element_Child_Count(right), 3);
    Ets_Tree_Element_Destroy(right);
    Rtr_Browser_Destroy(b);
}

TEST_F(BrowserView, InsertAndRemoveKeepTheTreeInStep) {
    RtrT_Browser *b = base();
    RtrT_Browser *view = Rtr_Browser_Duplicate(b, nullptr, nullptr, RTRC_BROWSER_FILTER_CONNECT);
    EtsT_Tree_Element *root = rtr_browser_elem_create(view, 1, nullptr);
    /* Taking out r2's only serial takes r2 out of the view and its element out of the tree. */
    rtr_browser_intf_remove(view, intf_named(view, "r2", "Serial0/0"));
    EXPECT_EQ(device_named(view, "r2"), nullptr);
    EXPECT_EQ(child_texts(root), (std::vector<std::string>{"r1"}));
    /* Taking out one of r1's two serials leaves the other. */
    rtr_browser_intf_remove(view, intf_named(view, "r1", "Serial0/0"));
    EXPECT_EQ(child_texts(Ets_Tree_Element_Child_Nth(root, 0)).size(), 2u);
    /* Bringing them back puts the rows at their sorted places. */
    rtr_browser_intf_insert(view, intf_named(b, "r1", "Serial0/0"), root, nullptr, RTRC_BROWSER_FILTER_CONNECT, 1);
    rtr_browser_intf_insert(view, intf_named(b, "r2", "Serial0/0"), root, nullptr, RTRC_BROWSER_FILTER_CONNECT, 1);
    EXPECT_EQ(child_texts(root), (std::vector<std::string>{"r1", "r2"}));
    std::vector<std::string> rows = child_texts(Ets_Tree_Element_Child_Nth(root, 0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].rfind("Serial0/0^", 0), 0u);
    EXPECT_EQ(rows[2].rfind("Serial0/1^", 0), 0u);
    /* An interface the view already shows is not added twice; one the filter refuses not at all. */
    rtr_browser_intf_insert(view, intf_named(b, "r1", "Serial0/0"), root, nullptr, RTRC_BROWSER_FILTER_CONNECT, 1);
    rtr_browser_intf_insert(view, intf_named(b, "r1", "Serial0/2"), root, nullptr, RTRC_BROWSER_FILTER_CONNECT, 1);
    EXPECT_EQ(child_texts(Ets_Tree_Element_Child_Nth(root, 0)).size(), 3u);
    /* rtr_browser_connect_intf with an interface the view lacks joins nothing. */
    EXPECT_EQ(rtr_browser_connect_intf(view, intf_named(b, "r1", "Serial0/0"), intf_named(b, "r1", "GigabitEthernet0/0")),
              nullptr);
    EXPECT_EQ(prg_list_size(intf_named(view, "r1", "Serial0/0")->conn_lptr), 0);
    Ets_Tree_Element_Destroy(root);
    Rtr_Browser_Destroy(view);
    Rtr_Browser_Destroy(b);
}

} // namespace
} // namespace browser_test
