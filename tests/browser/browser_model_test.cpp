/* The browser model: routers, groups, interfaces and switch ports built from devices the
 * plugins made, their sorted order, the lookups, the advisory and change counts and the
 * advisory marking with and without an import summary. */
#include <cstring>

#include "browser_fixture.h"
#include "core/rtr_interface.h"
#include "edm_device.h"
#include "ets_topo.h"
#include "import/rtr_summary.h"

namespace browser_test {
namespace {

using BrowserModel = BrowserTest;

// Names come out in the order the list stores them, with no sorting here, so comparing the result
// with a literal vector checks the order as well as the membership.
std::vector<std::string> names_of(const RtrT_Browser_Intf_Group *g) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(g->intf_lptr); ++i) out.emplace_back(at<RtrT_Browser_Intf>(g->intf_lptr, i)->name);
    return out;
}

TEST_F(BrowserModel, DevicesGroupsAndInterfacesFollowTheirOrders) {
    // The fixture builds sw1, then r2, then r1, so the order r1, r2, sw1 expected below cannot be
    // insertion order and has to come from sorting by host name.
    network();
    RtrT_Browser *b = base();
    ASSERT_EQ(prg_list_size(b->device_lptr), 3);
    EXPECT_STREQ(at<RtrT_Browser_Device>(b->device_lptr, 0)->hostname, "r1");
    EXPECT_STREQ(at<RtrT_Browser_Device>(b->device_lptr, 1)->hostname, "r2");
    EXPECT_STREQ(at<RtrT_Browser_Device>(b->device_lptr, 2)->hostname, "sw1");
    RtrT_Browser_Device *r1 = at<RtrT_Browser_Device>(b->device_lptr, 0);
    EXPECT_EQ(r1->elem_type, RTRC_BROWSER_ELEM_ROUTER);
    /* Groups by descending media type; interfaces of a group in byte order of their names. */
    std::vector<int32_t> media;
    for (int32_t g = 0; g < prg_list_size(r1->child_lptr); ++g)
        media.push_back(at<RtrT_Browser_Intf_Group>(r1->child_lptr, g)->media_type);
    EXPECT_EQ(media, (std::vector<int32_t>{RTRC_MEDIA_TUNNEL, RTRC_MEDIA_LOOPBACK, RTRC_MEDIA_ETHERNET, RTRC_MEDIA_SERIAL}));
    // The fixed positions 2 and 3 rest on the media order just checked. FastEthernet and
    // GigabitEthernet share the one Ethernet group, which is why both names are expected in a
    // single list.
    EXPECT_EQ(names_of(at<RtrT_Browser_Intf_Group>(r1->child_lptr, 2)),
              (std::vector<std::string>{"FastEthernet0/1", "GigabitEthernet0/0"}));
    EXPECT_EQ(names_of(at<RtrT_Browser_Intf_Group>(r1->child_lptr, 3)),
              (std::vector<std::string>{"Serial0/0", "Serial0/1", "Serial0/2"}));
    /* Fields read from the interface records. */
    RtrT_Browser_Intf *gi = intf_named(b, "r1", "GigabitEthernet0/0");
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(gi->ip_address, 0x0a010001u);
    EXPECT_EQ(gi->mask_bits, 24);
    EXPECT_STREQ(gi->description, "lan");
    EXPECT_EQ(gi->intf_type, 1);
    EXPECT_EQ(gi->unnumbered, 0);
    RtrT_Browser_Intf *s0 = intf_named(b, "r1", "Serial0/0");
    EXPECT_EQ(s0->unnumbered, 1);
    EXPECT_EQ(s0->ip_address, 0u);
    EXPECT_EQ(intf_named(b, "r1", "Serial0/2")->shutdown, 1);
    EXPECT_EQ(intf_named(b, "r1", "Tunnel0")->intf_type, 3);
    /* The switch's ports in byte order, with their state. */
    RtrT_Browser_Device *sw = device_named(b, "sw1");
    // The element type decides what child_lptr holds: ports directly for a switch, interface
    // groups for a router. It is asserted before the casts below, which would otherwise read one
    // type as the other.
    ASSERT_EQ(sw->elem_type, RTRC_BROWSER_ELEM_SWITCH);
    ASSERT_EQ(prg_list_size(sw->child_lptr), 3);
    EXPECT_STREQ(at<RtrT_Browser_Intf>(sw->child_lptr, 0)->name, "FastEthernet0/1");
    EXPECT_STREQ(at<RtrT_Browser_Intf>(sw->child_lptr, 1)->name, "FastEthernet0/2");
    EXPECT_STREQ(at<RtrT_Browser_Intf>(sw->child_lptr, 2)->name, "GigabitEthernet0/1");
    EXPECT_EQ(at<RtrT_Browser_Intf>(sw->child_lptr, 1)->shutdown, 1);
    EXPECT_EQ(at<RtrT_Browser_Intf>(sw->child_lptr, 0)->switch_ptr, sw);
    /* Connections from the graph: the shared LAN joins the two GigabitEthernet interfaces, the
     * LAN only r1 reaches is a cloud named by its subnet. */
    RtrT_Browser_Intf *gi2 = intf_named(b, "r2", "GigabitEthernet0/0");
    // A connection is a pointer to the peer's interface object in the same browser, and it is
    // recorded on both ends, so each side is compared by address with the other.
    ASSERT_EQ(prg_list_size(gi->conn_lptr), 1);
    EXPECT_EQ(prg_list_access(gi->conn_lptr, 0), gi2);
    EXPECT_EQ(prg_list_access(gi2->conn_lptr, 0), gi);
    RtrT_Browser_Intf *fa = intf_named(b, "r1", "FastEthernet0/1");
    ASSERT_EQ(prg_list_size(fa->conn_lptr), 1);
    EXPECT_STREQ(at<RtrT_Browser_Cloud>(fa->conn_lptr, 0)->name, "10_2_0_0/24");
    Rtr_Browser_Destroy(b);
}

TEST_F(BrowserModel, LookupsFindCounterpartsInAnotherBrowser) {
    network();
    // Both browsers are built from the same devices and graph, so they hold equal names in
    // distinct objects. Comparing pointers therefore shows that a lookup returns b's own element
    // and not the one from a that was passed in.
    RtrT_Browser *a = base();
    RtrT_Browser *b = base();
    RtrT_Browser_Intf *s0 = intf_named(a, "r2", "Serial0/0");
    EXPECT_EQ(rtr_browser_router_intf_find(b, s0), intf_named(b, "r2", "Serial0/0"));
    // Starting at -1 makes sure that the position read afterwards was written by the lookup; sw1
    // is at index 2, behind r1 and r2.
    int32_t pos = -1;
    EXPECT_EQ(rtr_browser_device_find(b, device_named(a, "sw1"), &pos), device_named(b, "sw1"));
    EXPECT_EQ(pos, 2);
    RtrT_Browser_Intf *port = intf_named(a, "sw1", "GigabitEthernet0/1");
    EXPECT_EQ(rtr_browser_switch_intf_find(b, port), intf_named(b, "sw1", "GigabitEthernet0/1"));
    EXPECT_EQ(rtr_browser_switch_intf_find_by_name(b, "sw1", "FastEthernet0/2"), intf_named(b, "sw1", "FastEthernet0/2"));
    EXPECT_EQ(rtr_browser_switch_intf_find_by_name(b, "sw1", "Fa0/9"), nullptr);
    EXPECT_EQ(rtr_browser_switch_intf_find_by_name(b, "nosuch", "FastEthernet0/1"), nullptr);
    /* Regression: a router's children are groups; a port lookup on a router finds nothing
     * instead of reading a group as a port. */
    EXPECT_EQ(rtr_browser_switch_intf_find_by_name(b, "r1", "Serial0/0"), nullptr);
    Rtr_Browser_Destroy(a);
    Rtr_Browser_Destroy(b);
}

TEST_F(BrowserModel, ComparatorsOrderBytewise) {
    // An expected 1 means the first name sorts ahead of the second, -1 that it sorts behind, 0
    // that they are equal. Bytes decide, not case-blind or numeric order: "Eth1" precedes "eth0"
    // because 'E' is below 'e', "R10" precedes "R2" because '1' is below '2', and "Serial0"
    // precedes the longer "Serial0/1".
    struct Case {
        const char *first, *second;
        int32_t ascending; /* the interface/device comparators */
    } cases[] = {
        {"Fa0/1", "Gi0/1", 1}, {"Eth1", "eth0", 1}, {"R10", "R2", 1}, {"r1", "r1", 0}, {"Serial0/1", "Serial0", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        // The braces zero every other field, so only the name copied in can make the two elements
        // differ.
        RtrT_Browser_Intf a{}, b{};
        std::strcpy(a.name, c.first);
        std::strcpy(b.name, c.second);
        EXPECT_EQ(rtr_browser_intf_intf_name_compare(&a, &b), c.ascending);
        RtrT_Browser_Device da{}, db{};
        std::strcpy(da.hostname, c.first);
        std::strcpy(db.hostname, c.second);
        EXPECT_EQ(rtr_browser_device_hostname_compare(&da, &db), c.ascending);
    }
    RtrT_Browser_Cloud c1{}, c2{};
    std::strcpy(c1.name, "10_0_0_0/24");
    std::strcpy(c2.name, "192_168_1_0/24");
    // The names first differ at the second character, '9' against '0'. The result is 1 with the
    // greater name as first argument, the reverse of the interface and device comparators.
    EXPECT_EQ(rtr_browser_cloud_name_compare(&c2, &c1), 1); /* descending */
    RtrT_Browser_Intf_Group g14{}, g4{};
    g14.media_type = 14;
    g4.media_type = 4;
    // The larger media type goes first, which is what puts a router's groups in descending order.
    EXPECT_EQ(rtr_browser_intf_group_intf_type_compare(&g14, &g4), 1);
    EXPECT_EQ(rtr_browser_intf_group_intf_type_compare(&g4, &g4), 0);
}

// Each level counts the children that have something pending, not the calls. Two increments on i1
// give i1 2, but the group 1 and the router 1, because only the step from 0 to 1 is passed upward.
// Adding i2 raises the group to 2 and leaves the router at 1, since it is still one group.
// Decrements mirror this: a parent drops only when its child reaches 0.
TEST_F(BrowserModel, AdvisoryAndChangeCountsMoveEachLevelOnce) {
    RtrT_Browser *b = RtrT_Browser_Create();
    RtrT_Browser_Device *r = rtr_browser_router_create();
    // The counting calls receive just an interface, so they can reach the group, router and
    // browser only through the back pointers. A hand-built tree has to set these as well as the
    // list entries.
    r->browser_ptr = b;
    std::strcpy(r->hostname, "r");
    prg_list_insert(b->device_lptr, r, PRGC_LISTPOS_TAIL);
    RtrT_Browser_Intf_Group *g = rtr_browser_intf_group_create();
    g->router_ptr = r;
    g->media_type = 3;
    prg_list_insert(r->child_lptr, g, PRGC_LISTPOS_TAIL);
    RtrT_Browser_Intf *i1 = rtr_browser_intf_create(), *i2 = rtr_browser_intf_create();
    for (RtrT_Browser_Intf *i : {i1, i2}) {
        i->intf_grp_ptr = g;
        prg_list_insert(g->intf_lptr, i, PRGC_LISTPOS_TAIL);
    }
    rtr_browser_router_intf_advy_inc(i1);
    rtr_browser_router_intf_advy_inc(i1);
    EXPECT_EQ(i1->advy_count, 2);
    EXPECT_EQ(g->advy_count, 1);
    EXPECT_EQ(r->advy_count, 1);
    EXPECT_EQ(b->advy_flag, 1);
    rtr_browser_router_intf_advy_dec(i2); /* at 0: nothing */
    EXPECT_EQ(i2->advy_count, 0);
    EXPECT_EQ(g->advy_count, 1);
    rtr_browser_router_intf_advy_inc(i2);
    EXPECT_EQ(g->advy_count, 2);
    rtr_browser_router_intf_advy_dec(i2);
    EXPECT_EQ(r->advy_count, 1);
    // i1 stands at 2, so it takes both calls to bring it to 0 and release the group and the
    // router. The browser's flag, once raised, stays at 1 even with no advisory left.
    rtr_browser_router_intf_advy_dec(i1);
    rtr_browser_router_intf_advy_dec(i1);
    EXPECT_EQ(g->advy_count, 0);
    EXPECT_EQ(r->advy_count, 0);
    EXPECT_EQ(b->advy_flag, 1);
    // Change counts climb by the same rule: two changes on i1 and one on i2 make two changed
    // interfaces in the group and one changed group in the router.
    rtr_browser_router_intf_chgd_inc(i1);
    rtr_browser_router_intf_chgd_inc(i1);
    rtr_browser_router_intf_chgd_inc(i2);
    EXPECT_EQ(i1->chgd_count, 2);
    EXPECT_EQ(g->chgd_count, 2);
    EXPECT_EQ(r->chgd_count, 1);
    // With data_rate still 0 the getter falls back to the default rate; once data_rate is set, it
    // wins over the default.
    i1->default_data_rate = 64000.0;
    EXPECT_EQ(rtr_browser_intf_data_rate_get(i1), 64000.0);
    i1->data_rate = 128000.0;
    EXPECT_EQ(rtr_browser_intf_data_rate_get(i1), 128000.0);
    Rtr_Browser_Destroy(b);
    // Destroying a null browser has to be accepted as a no-op.
    Rtr_Browser_Destroy(nullptr);
}

TEST_F(BrowserModel, AdvisoryMarkingCountsInTheSummary) {
    network();
    /* The switch port with an assist link and no rate needs attention. */
    for (int32_t i = 0; i < prg_list_size(devices_); ++i) {
        auto *d = at<RtrT_Device>(devices_, i);
        if (d->device_type == RTRC_DEVICE_SWITCH)
            if (EdmPort *p = d->edm_device_ptr->get_port_by_id("GigabitEthernet0/1")) {
                // The port is altered before any browser exists, because base() builds the browser
                // from these devices and the marking then works on what was built.
                p->set_connected_by_ia_link(true);
                p->set_port_speed(0.0);
            }
    }
    // Each pass builds a new browser, so its counts start from zero and the same numbers must
    // result whether or not a summary is set.
    for (bool with_summary : {false, true}) {
        SCOPED_TRACE(with_summary ? "with a summary" : "without a summary");
        RtrT_Summary *summary = with_summary ? Rtr_Summary_Create() : nullptr;
        Rtr_Summary_Set(summary);
        RtrT_Browser *b = base();
        rtr_browser_intfs_advy_set(b, nullptr);
        /* Unnumbered, active, unconnected serials; not the shut-down one, not the tunnel. */
        EXPECT_EQ(intf_named(b, "r1", "Serial0/0")->advy_count, 1);
        EXPECT_EQ(intf_named(b, "r1", "Serial0/1")->advy_count, 1);
        EXPECT_EQ(intf_named(b, "r2", "Serial0/0")->advy_count, 1);
        EXPECT_EQ(intf_named(b, "r1", "Serial0/2")->advy_count, 0);
        EXPECT_EQ(intf_named(b, "r1", "Tunnel0")->advy_count, 0);
        EXPECT_EQ(intf_named(b, "r1", "Loopback0")->advy_count, 0);
        EXPECT_EQ(intf_named(b, "sw1", "GigabitEthernet0/1")->advy_count, 1);
        EXPECT_EQ(intf_named(b, "sw1", "FastEthernet0/1")->advy_count, 0);
        EXPECT_EQ(device_named(b, "sw1")->advy_count, 1);
        EXPECT_EQ(device_named(b, "r1")->advy_count, 1); /* one group, the serials */
        EXPECT_EQ(b->advy_flag, 1);
        if (summary) {
            // The three are Serial0/0 and Serial0/1 of r1 and Serial0/0 of r2; the one missing
            // data rate is the switch's GigabitEthernet0/1.
            EXPECT_EQ(summary->ia_unnumbered_found, 3);
            EXPECT_EQ(summary->ia_data_rate_found, 1);
        }
        Rtr_Browser_Destroy(b);
        // The summary is unset before it is destroyed so that the global setting does not keep a
        // pointer to released memory. In the first pass both calls get null.
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Destroy(summary);
    }
}

TEST_F(BrowserModel, CreateAndPopulateGivesAnEmptyBrowser) {
    RtrT_Browser *b = Rtr_Browser_Create_And_Populate(nullptr, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->elem_type, RTRC_BROWSER_ELEM_BROWSER);
    EXPECT_EQ(prg_list_size(b->device_lptr), 0);
    // Having no orphans is expected as a null pointer, while device_lptr is a real list that
    // elements can be inserted into.
    EXPECT_EQ(b->orphan_lptr, nullptr);
    Rtr_Browser_Destroy(b);
}

// A switch node of the model (the import-time browser's source once the network is built): its
// ports come from "Switch Port Information" rows, sorted, with their state and speed; a port of
// unknown speed is taken for 10 Mbps; a node without the table gives no switch.
TEST_F(BrowserModel, SwitchFromAModelNodeTakesItsPortRows) {
    char err[256] = "";
    ASSERT_EQ(Ets_Node_Model_Register("browser_switch_t", R"({"name": "browser_switch_t", "machine_type": "switch",
      "attributes": {"Switch Port Information": {"type": "compound", "rows": 0, "columns": {
        "Port Name": "text", "Description": "text", "Port Speed": "double",
        "Status": {"type": "symbol", "default": "Active", "symbols": {"Shutdown": 0, "Active": 1}}}}}})",
                                      err, sizeof err),
              1)
        << err;
    ASSERT_EQ(Ets_Node_Model_Register("browser_plain_t", R"({"name": "browser_plain_t", "attributes": {}})", err, sizeof err), 1)
        << err;
    EtsT_Obj_Handle model, top, sw, plain;
    Ets_Model_New(&model, "browser-switch");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&sw, top, "sw9", "browser_switch_t");
    Ets_Topo_Node_Create(&plain, top, "lan", "browser_plain_t");
    // Three rows are made but only rows 0 and 1 are filled; row 2 has no port name and must not
    // become a port. Gi0/2 is put ahead of Gi0/1 so that the order checked below has to come from
    // sorting.
    Ets_Obj_Attr_Set(sw, "Switch Port Information.count", 3);
    Ets_Obj_Attr_Set(sw, "Switch Port Information [0].Port Name", "Gi0/2");
    Ets_Obj_Attr_Symbol_Set(sw, "Switch Port Information [0].Status", "Shutdown");
    Ets_Obj_Attr_Set(sw, "Switch Port Information [1].Port Name", "Gi0/1");
    Ets_Obj_Attr_Set(sw, "Switch Port Information [1].Description", "uplink");
    Ets_Obj_Attr_Set(sw, "Switch Port Information [1].Port Speed", 1e9);

    RtrT_Browser *b = Rtr_Browser_Create_And_Populate(nullptr, nullptr);
    EXPECT_EQ(rtr_browser_switch_from_node_create(plain, nullptr, b), nullptr);
    RtrT_Browser_Device *d = rtr_browser_switch_from_node_create(sw, nullptr, b);
    ASSERT_NE(d, nullptr);
    // The new switch is not in the browser until it is inserted here; from then on it is released
    // along with the browser.
    prg_list_insert(b->device_lptr, d, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(d->elem_type, RTRC_BROWSER_ELEM_SWITCH);
    EXPECT_STREQ(d->hostname, "sw9");
    ASSERT_EQ(prg_list_size(d->child_lptr), 2) << "the row without a name is left out";
    auto *gi1 = static_cast<RtrT_Browser_Intf *>(prg_list_access(d->child_lptr, 0));
    auto *gi2 = static_cast<RtrT_Browser_Intf *>(prg_list_access(d->child_lptr, 1));
    EXPECT_STREQ(gi1->name, "Gi0/1");
    EXPECT_STREQ(gi1->description, "uplink");
    // Row 1 never sets its status, so the symbol's default, Active, applies.
    EXPECT_EQ(gi1->shutdown, 0);
    EXPECT_EQ(gi1->data_rate, 1e9);
    EXPECT_EQ(gi1->switch_ptr, d);
    EXPECT_STREQ(gi2->name, "Gi0/2");
    EXPECT_EQ(gi2->shutdown, 1);
    // The unknown speed stays visible as 0 in data_rate, and the assumed 10 Mbps goes only into
    // default_data_rate, so an assumed rate can still be told from a configured one.
    EXPECT_EQ(gi2->data_rate, 0.0);
    EXPECT_EQ(gi2->default_data_rate, 10000000.0);
    Rtr_Browser_Destroy(b);
}

} // namespace
} // namespace browser_test
