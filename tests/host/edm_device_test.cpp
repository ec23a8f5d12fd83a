/* The switch device model: pooled objects released through base pointers, ports and VLANs of a
 * layer-2 configuration, VLAN ranges, and the layer-2 rows a device writes onto its node. */
#include <gtest/gtest.h>

#include <string>

#include "edm_device.h"
#include "ets_topo.h"
#include "prg.h"
#include "support/cell_text.h"
#include "support/pool_balance.h"

namespace {

using test_support::cell_integer;
using test_support::cell_text;

// Builds switches by hand from heap objects and checks how the model owns, looks up and pushes
// them. The static helpers make single parts, small_switch joins them into one device, and a test
// that builds a device ends by deleting it, which takes the attached ports and VLANs along.
// TearDown reads the count of fetched table copies before handing over to the base fixture, so a
// copy left by a test fails that test.
class EdmDeviceTest : public PoolBalanceTest {
protected:
    void TearDown() override {
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0) << "a fetched table was not released";
        PoolBalanceTest::TearDown();
    }

    static EdmPort *port(const char *id, double speed = 0, bool active = true) {
        EdmPort *p = new EdmCiscoPort();
        p->set_port_id(MtsString(id));
        p->set_port_speed(speed);
        p->set_active(active);
        return p;
    }
    static EdmVlan *vlan(int32_t number, const char *name = nullptr) {
        EdmVlan *v = new EdmCiscoVlan();
        v->set_number(number);
        if (name) v->set_vlan_name(MtsString(name));
        return v;
    }
    // The VLAN set is made on first use, so a port that never comes through here has none. The set
    // takes EdmPortVlan entries, a new one per call, that point at a shared VLAN: small_switch
    // lets both ports refer to the same VLAN 20 object, which the configuration holds.
    static void support(EdmPort *p, EdmVlan *v) {
        if (!p->get_vlans()) p->set_vlans(new EdmCiscoPortVlans());
        EdmPortVlan *pv = new EdmCiscoPortVlan();
        pv->set_vlan(v, nullptr);
        p->get_vlans()->set_supported_vlan(pv);
    }
    // A switch with ports Gi1/1 (VLANs 10, 20), Gi1/2 (shut, VLAN 20) and VLANs 10 "users", 20.
    static EdmCiscoDevice *small_switch(const char *name) {
        auto *sw = new EdmCiscoDevice();
        sw->set_name(MtsString(name));
        auto *config = new EdmCiscoLayer2Config();
        // The configuration goes in before the ports, since ports added through the device are
        // kept there: the tests count them with config->get_num_of_ports().
        sw->add_layer2_configuration(config);
        EdmVlan *v10 = vlan(10, "users");
        EdmVlan *v20 = vlan(20);
        // The order of adding fixes the index: VLAN 10 becomes get_nth_vlan(0) and row 0 of the
        // pushed table, VLAN 20 follows as number 1.
        config->add_vlan(v10);
        config->add_vlan(v20);
        EdmPort *p1 = port("Gi1/1", 1e9);
        p1->set_description(MtsString("uplink"));
        // The push test reads port mode 1 back as "Trunk" and duplex mode 2 as "Full".
        p1->set_port_mode(1);
        p1->set_duplex_mode(2);
        support(p1, v10);
        support(p1, v20);
        EdmPort *p2 = port("Gi1/2", 1e8, false);
        support(p2, v20);
        sw->add_port(p1, 0, UINT32_MAX);
        sw->add_port(p2, 0, UINT32_MAX);
        return sw;
    }
};

TEST_F(EdmDeviceTest, PortsAndVlansBelongToTheConfigurationAndGoWithTheDevice) {
    EdmCiscoDevice *sw = small_switch("sw.1");
    EXPECT_GT(prg_mem_pool_live_count("EdmCiscoPort"), 0);
    EdmLayer2Config *config = sw->get_layer2_configuration();
    ASSERT_EQ(config->get_num_of_ports(), 2);
    EXPECT_EQ(sw->get_port_by_id("Gi1/2"), config->get_nth_port(1));
    EXPECT_EQ(sw->get_port_by_id("gi1/2"), nullptr) << "port ids compare exactly";
    EXPECT_EQ(sw->get_port_by_id(nullptr), nullptr);
    EXPECT_EQ(config->get_nth_port(2), nullptr);
    EXPECT_EQ(config->get_nth_vlan(-1), nullptr);
    EXPECT_STREQ(sw->get_hostname()->get_str(), "sw.1");

    // Ports the configuration cannot hold are released, not leaked.
    EXPECT_EQ(sw->add_port(port("Gi1/1"), 0, UINT32_MAX), 0) << "duplicate id";
    EXPECT_EQ(sw->add_port(new EdmCiscoPort(), 0, UINT32_MAX), 0) << "no id";
    // Also answers 0, but this port must survive the call: the configuration still points at it,
    // and p1 is looked up and used right below.
    EXPECT_EQ(sw->add_port(sw->get_port_by_id("Gi1/1"), 0, UINT32_MAX), 0) << "already held: kept";
    EXPECT_EQ(config->get_num_of_ports(), 2);

    // A VLAN set holds each VLAN once.
    EdmPort *p1 = sw->get_port_by_id("Gi1/1");
    EdmVlan *v10 = config->get_nth_vlan(0);
    EdmPortVlan *again = new EdmCiscoPortVlan();
    again->set_vlan(v10, nullptr);
    // again is a second entry for a VLAN the set already has, a different object with the same
    // target, so the comparison goes by VLAN and not by entry address. The test deletes neither
    // refused entry; disposing of them is left to the set.
    EXPECT_EQ(p1->get_vlans()->set_supported_vlan(again), 0);
    EXPECT_EQ(p1->get_vlans()->set_supported_vlan(new EdmCiscoPortVlan()), 0) << "no VLAN";
    EXPECT_EQ(p1->get_vlans()->get_num_of_vlans(), 2);
    EXPECT_EQ(p1->get_vlans()->get_port_vlan(v10)->get_vlan(), v10);

    // Replacing parts releases the old ones.
    p1->set_trunk(new EdmCiscoPortTrunk());
    p1->get_trunk()->set_vlan_range(new EdmCiscoVlanRange());
    p1->get_trunk()->set_vlan_range(new EdmCiscoVlanRange());
    p1->set_trunk(new EdmCiscoPortTrunk());
    sw->set_name(MtsString("sw.2"));
    sw->set_file_name(MtsString("a.cfg"));
    sw->set_file_name(MtsString("b.cfg"));
    EXPECT_STREQ(sw->get_file_name()->get_str(), "b.cfg");

    EdmDevice *as_base = sw;
    delete as_base; // the deleting destructor through the base class
    EXPECT_EQ(prg_mem_pool_live_count("EdmCiscoPort"), 0);
    EXPECT_EQ(prg_mem_pool_live_count("EdmCiscoDevice"), 0);
}

TEST_F(EdmDeviceTest, VlanRangesAcceptListsAndSpansOnly) {
    struct Case {
        const char *text;
        int32_t defined;
        std::string inside; // numbers within, comma-separated among 1, 5, 10, 99, 100, 4094
    };
    const Case cases[] = {
        {nullptr, 1, "1,5,10,99,100,4094"},
        {"5", 1, "5"},
        {"1-10,100", 1, "1,5,10,100"},
        {" 5 - 99 , 4094", 1, "5,10,99,4094"},
        {"", 0, ""},
        {"10-5", 0, ""},
        {"0", 0, ""},
        {"4095", 0, ""},
        {"1,", 0, ""},
        {"1-", 0, ""},
        {"abc", 0, ""},
        {"99999999999999999999", 0, ""},
    };
    // One range object serves all cases in turn, so each define_range has to replace what the one
    // before left. A refused text also leaves nothing inside: "1," starts with a valid number, yet
    // 1 is not within the range afterwards.
    EdmVlanRange range;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no text)");
        EXPECT_EQ(range.define_range(c.text), c.defined);
        std::string inside;
        // The probes sit on and just past the borders: for "1-10,100" the number 10 is in and 99
        // is out, for " 5 - 99 , 4094" 99 is in and 100 is out.
        for (int32_t n : {1, 5, 10, 99, 100, 4094}) {
            EdmVlan v;
            v.set_number(n);
            if (range.within_range(&v)) inside += (inside.empty() ? "" : ",") + std::to_string(n);
        }
        EXPECT_EQ(inside, c.inside);
    }
    EXPECT_EQ(range.within_range(nullptr), 0);
}

TEST_F(EdmDeviceTest, PushWritesOnePortRowAndOneVlanRowEach) {
    for (const char *node_model : {"switch", "router_switch"}) {
        SCOPED_TRACE(node_model);
        EtsT_Obj_Handle model{}, top{}, node{};
        Ets_Model_New(&model, "edm");
        Ets_Topo_Top_Get(&top, model);
        Ets_Topo_Node_Create(&node, top, "sw.1", node_model);
        ASSERT_EQ(Ets_Obj_Invalid(node), 0);

        EdmCiscoDevice *sw = small_switch("sw.1");
        EXPECT_EQ(sw->push_obj_attrs(), 0) << "not bound to a node";
        sw->set_obj_handle(node);
        EXPECT_EQ(Ets_Obj_Equal(sw->get_obj_handle(), node), 1);
        // Two ports and two VLANs give two rows in each table; a shut port keeps its row and shows
        // it in the status. The VLANs cell joins the numbers in the order support() added them, 10
        // and then 20.
        ASSERT_EQ(sw->push_obj_attrs(), 1);

        EXPECT_EQ(cell_integer(node, "Switch Port Information.count"), 2);
        EXPECT_EQ(cell_text(node, "Switch Port Information [0].Port Name"), "Gi1/1");
        EXPECT_EQ(cell_text(node, "Switch Port Information [0].Description"), "uplink");
        EXPECT_EQ(cell_text(node, "Switch Port Information [0].Status"), "Active");
        EXPECT_EQ(cell_text(node, "Switch Port Information [0].Port Mode"), "Trunk");
        EXPECT_EQ(cell_text(node, "Switch Port Information [0].Duplex Mode"), "Full");
        EXPECT_EQ(cell_text(node, "Switch Port Information [0].VLANs"), "10,20");
        double speed = 0;
        EXPECT_EQ(Ets_Obj_Attr_Get(node, "Switch Port Information [0].Port Speed", &speed), 1);
        EXPECT_EQ(speed, 1e9);
        EXPECT_EQ(cell_text(node, "Switch Port Information [1].Port Name"), "Gi1/2");
        EXPECT_EQ(cell_text(node, "Switch Port Information [1].Status"), "Shutdown");
        EXPECT_EQ(cell_text(node, "Switch Port Information [1].Description"), "");
        EXPECT_EQ(cell_integer(node, "VLAN Information.count"), 2);
        EXPECT_EQ(cell_integer(node, "VLAN Information [0].VLAN ID"), 10);
        EXPECT_EQ(cell_text(node, "VLAN Information [0].VLAN Name"), "users");
        EXPECT_EQ(cell_integer(node, "VLAN Information [1].VLAN ID"), 20);

        // Pushing again after a change rewrites the rows instead of adding to them.
        sw->add_layer2_configuration(new EdmCiscoLayer2Config());
        // The new, empty configuration takes the place of the old one with its ports and VLANs, so
        // both counts drop from 2 to 0.
        ASSERT_EQ(sw->push_obj_attrs(), 1);
        EXPECT_EQ(cell_integer(node, "Switch Port Information.count"), 0);
        EXPECT_EQ(cell_integer(node, "VLAN Information.count"), 0);
        delete sw;
    }

    // A node whose model has no layer-2 tables is not written.
    EtsT_Obj_Handle model{}, top{}, node{};
    Ets_Model_New(&model, "edm");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&node, top, "r1", "router");
    EdmCiscoDevice *sw = small_switch("r1");
    sw->set_obj_handle(node);
    EXPECT_EQ(sw->push_obj_attrs(), 0);
    delete sw;
}

} // namespace
