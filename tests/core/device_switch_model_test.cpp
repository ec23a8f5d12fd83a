/* Device records of switches and router-switches: the operations that reach the switch model
 * (names, chassis, source file, ports, node handle), the VLANs and trunk port a router-switch's
 * switch part is given, and the release of everything with every pool back to zero. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_layer2.h"
#include "edm_device.h"
#include "ets_topo.h"
#include "support/pool_balance.h"

namespace {

// Sets up a device joined to an empty description; tests add a switch model when they need one.
// The device record owns neither of them, so TearDown releases each part by itself, and the pool
// check of the base class finds what is left over.
class DeviceSwitchModelTest : public PoolBalanceTest {
protected:
    RtrT_Device *device = nullptr;
    RtrT_Router_Desc *desc = nullptr;
    std::vector<RtrT_Interface_Layer2_Mappings *> mappings; // the interfaces do not own them

    void SetUp() override {
        PoolBalanceTest::SetUp();
        device = Rtr_Device_Create();
        desc = Rtr_Description_Create();
        Rtr_Device_Router_Set(device, desc);
    }
    // The import loop's order: description, switch model, then the record.
    void TearDown() override {
        Rtr_Description_Destroy(desc);
        // The mappings are released apart from the interfaces, and only after the description that
        // holds those interfaces is gone.
        for (RtrT_Interface_Layer2_Mappings *m : mappings) Rtr_Interface_Layer2_Mappings_Destroy(m);
        // Tests that replace or delete the model must leave this pointer valid or null, as it is
        // deleted here.
        delete device->edm_device_ptr;
        Rtr_Device_Destroy(device, 1);
        PoolBalanceTest::TearDown();
    }

    // Overwrites the device's model pointer without deleting the old model. A caller that already
    // has one must delete it first.
    EdmCiscoDevice *switch_model() {
        auto *model = new EdmCiscoDevice();
        device->edm_device_ptr = model;
        return model;
    }
    // Returns a new port with the given id; it is meant to be passed on to a model, which then
    // holds it.
    static EdmPort *port(const char *id) {
        EdmPort *p = new EdmCiscoPort();
        p->set_port_id(MtsString(id));
        return p;
    }
    // Adds an interface to the description; -1 stands for no VLAN. The mappings are fetched only
    // for a real VLAN, because the getter creates them on first use and an interface without
    // layer-2 data must stay without.
    RtrT_Interface *interface(const char *name, int vlan = -1) {
        RtrT_Interface *intf = Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(intf, name);
        if (vlan != -1) {
            RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(intf);
            Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, RTRC_LAYER2_ENCAP_VLAN);
            Rtr_Interface_Layer2_Mappings_VLAN_Add(l2, vlan, 0);
            mappings.push_back(l2);
        }
        Rtr_Description_Interface_Append(desc, intf);
        return intf;
    }
};

TEST_F(DeviceSwitchModelTest, SwitchTypesKeepNameChassisAndFileInTheModel) {
    EdmCiscoDevice *model = switch_model();
    // The description turns dots into underscores, so "from.desc" reads back as "from_desc". That
    // makes it easy to tell which side answered below.
    Rtr_Description_Hostname_Set(desc, "from.desc");
    for (RtrT_Device_Type type : {2, 4, 6, 9}) {
        SCOPED_TRACE(type);
        device->device_type = type;
        delete model;
        // Each type starts with a new model that has no name object; otherwise the name from the
        // pass before would hide the fallback to the description.
        model = switch_model();
        EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "from_desc") << "no name object: the description answers";
        Rtr_Device_Hostname_Set(device, "sw.core.1");
        EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "sw.core.1") << "the switch model keeps the dots";
        EXPECT_STREQ(model->get_name()->get_str(), "sw.core.1");
        // The new name went to the model only, and the description still has its own.
        EXPECT_STREQ(desc->hostname, "from_desc");
        // An empty name object still counts as a name, so the answer is empty text and the
        // description is not asked.
        model->set_name(MtsString());
        EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "") << "a name object without text";
        Rtr_Device_Chassis_Set(device, "WS-C6509");
        EXPECT_STREQ(Rtr_Device_Chassis_Get(device), "WS-C6509");
        EXPECT_STREQ(model->get_chassis_str(), "WS-C6509");
    }
    // The chassis set in the loop for each of the four types has not reached the description.
    EXPECT_EQ(desc->chassis_type, nullptr);

    // Source file: only a switch keeps it in the model.
    device->device_type = RTRC_DEVICE_SWITCH;
    EXPECT_EQ(Rtr_Device_Source_File_Get(device), nullptr) << "no file-name object yet";
    Rtr_Device_Source_File_Set(device, "sw1.cfg");
    EXPECT_STREQ(Rtr_Device_Source_File_Get(device), "sw1.cfg");
    EXPECT_EQ(desc->import_source_file, nullptr);
    model->set_file_name(MtsString());
    EXPECT_STREQ(Rtr_Device_Source_File_Get(device), "");
    // With the type changed, the same setter stores the file name in the description and the
    // getter reads it from there.
    device->device_type = RTRC_DEVICE_ROUTER_SWITCH;
    Rtr_Device_Source_File_Set(device, "rsm.cfg");
    EXPECT_STREQ(Rtr_Device_Source_File_Get(device), "rsm.cfg");
    EXPECT_STREQ(desc->import_source_file, "rsm.cfg");

    // Without a switch model the switch-side setters do nothing and getters fall back.
    delete model;
    // The pointer is cleared since both the accessors below and TearDown use it.
    device->edm_device_ptr = nullptr;
    device->device_type = RTRC_DEVICE_SWITCH;
    Rtr_Device_Hostname_Set(device, "x");
    Rtr_Device_Chassis_Set(device, "x");
    Rtr_Device_Source_File_Set(device, "x");
    EXPECT_STREQ(Rtr_Device_Hostname_Get(device), "from_desc");
    EXPECT_EQ(Rtr_Device_Chassis_Get(device), nullptr);
    // The description still holds "rsm.cfg" at this point, so a switch without a model does not
    // fall back to it for the file name, although it does for the host name.
    EXPECT_EQ(Rtr_Device_Source_File_Get(device), nullptr);
}

TEST_F(DeviceSwitchModelTest, PortByNameLooksWhereTheTypeSays) {
    EdmCiscoDevice *model = switch_model();
    ASSERT_EQ(model->add_port(port("Gi1/1"), 0, UINT32_MAX), 1);
    RtrT_Interface *any = interface("Gi1/1"); // same name as the switch port
    RtrT_Interface *routed = interface("Vlan10");
    RtrT_Interface *physical_only = Rtr_Interface_Physical_Create(); // in the physical view only
    Rtr_Interface_Name_Set(physical_only, "Fa0/0");
    Rtr_Description_Physical_Interface_Append(desc, physical_only);
    EdmPort *gi = model->get_port_by_id("Gi1/1");

    // Markers that are compared but never followed. They tell an output the call did not write
    // from one it set to null.
    auto *const kUntouchedIntf = reinterpret_cast<RtrT_Interface *>(0x1);
    auto *const kUntouchedPort = reinterpret_cast<EdmPort *>(0x1);
    struct Case {
        RtrT_Device_Type type;
        const char *name;
        RtrT_Interface *intf;
        EdmPort *port;
    };
    // Type 2 searches the switch only and leaves the interface output alone. Type 4 tries the
    // switch first: "Gi1/1" stops there although an interface has the same name, while "vlan10"
    // sets the port to null and goes on to the description. Types 1 and 5 search the description
    // only, and types 7 and 9 write neither output.
    const Case cases[] = {
        {2, "Gi1/1", kUntouchedIntf, gi},
        {2, "Vlan10", kUntouchedIntf, nullptr},
        {4, "Gi1/1", kUntouchedIntf, gi},     // the switch first
        {4, "vlan10", routed, nullptr},       // then the description, any case
        {6, "Fa0/0", physical_only, nullptr}, // physical view as the last resort
        {1, "Gi1/1", any, kUntouchedPort},
        {5, "Nope", nullptr, kUntouchedPort},
        {7, "Gi1/1", kUntouchedIntf, kUntouchedPort},
        {9, "Gi1/1", kUntouchedIntf, kUntouchedPort},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
        device->device_type = c.type;
        RtrT_Interface *intf = kUntouchedIntf;
        EdmPort *p = kUntouchedPort;
        Rtr_Device_Port_By_Name_Access(device, c.name, &intf, &p);
        EXPECT_EQ(intf, c.intf);
        EXPECT_EQ(p, c.port);
    }
    Rtr_Device_Port_By_Name_Access(nullptr, "Gi1/1", nullptr, nullptr); // quietly nothing
    device->device_type = 4;
    // The name is found here, so this shows that either output may be null even when there is
    // something to return.
    Rtr_Device_Port_By_Name_Access(device, "Vlan10", nullptr, nullptr);
    // The physical view does not own its interfaces, so this one is released by the test.
    Rtr_Interface_Destroy(physical_only);
}

TEST_F(DeviceSwitchModelTest, NodeHandleComesFromTheModelOrTheDescription) {
    EtsT_Obj_Handle model_h{}, top{}, sw{}, rt{};
    Ets_Model_New(&model_h, "handles");
    Ets_Topo_Top_Get(&top, model_h);
    Ets_Topo_Node_Create(&sw, top, "SW", "switch");
    Ets_Topo_Node_Create(&rt, top, "RT", "router");
    // The model and the description get different nodes, so the handle returned shows which of
    // them was asked.
    switch_model()->set_obj_handle(sw);
    desc->obj_handle = rt;
    // Only type 2 takes the handle from the switch model. Types 4 and 6 keep their name in the
    // model but answer with the description's node. The types with neither source, 0, 7, 8, 9 and
    // 12, give an invalid handle.
    for (RtrT_Device_Type type = 0; type <= 12; ++type) {
        SCOPED_TRACE(type);
        device->device_type = type;
        EtsT_Obj_Handle h = Rtr_Device_Obj_Handle_Get(device);
        if (type == 2) EXPECT_EQ(Ets_Obj_Equal(h, sw), 1);
        else if (type == 1 || type == 3 || type == 4 || type == 5 || type == 6 || type == 10 || type == 11)
            EXPECT_EQ(Ets_Obj_Equal(h, rt), 1);
        else EXPECT_EQ(Ets_Obj_Invalid(h), 1);
    }
    EXPECT_EQ(Ets_Obj_Invalid(Rtr_Device_Obj_Handle_Get(nullptr)), 1);
    // The test made this model itself and clears it before the pools are checked.
    Ets_Model_Clear(model_h);
}

TEST_F(DeviceSwitchModelTest, SupportedVlansAndTrunkPortCarryEveryVlan) {
    device->device_type = RTRC_DEVICE_ROUTER_SWITCH;
    interface("Gi0/1.10", 10);
    interface("Gi0/2"); // no layer-2 mappings
    interface("Gi0/1.20", 20);
    interface("Gi0/3.10", 10); // the same VLAN again: added again
    RtrT_Interface *frame = interface("Se0/0");
    // These mappings exist but are of another kind, so the interface must add no VLAN to the
    // result.
    Rtr_Interface_Layer2_Mappings_Encapsulation_Set(Rtr_Interface_Settings_Layer2_Mappings_Get(frame),
                                                    RTRC_LAYER2_ENCAP_FRAME_RELAY);
    // interface() records mappings only when it is given a VLAN, so these have to be added by hand
    // to be released.
    mappings.push_back(frame->layer2_ptr);

    Rtr_Device_Layer2_Trunk_Port_Add(device); // no switch model: nothing
    Rtr_Device_Supported_Vlans_Set(device);
    EdmCiscoDevice *model = switch_model();
    // The VLANs have to be set first: that call creates the configuration the trunk port is added
    // to, and the trunk port call does not create one itself.
    Rtr_Device_Layer2_Trunk_Port_Add(device); // no layer-2 configuration yet: nothing
    EXPECT_EQ(model->get_layer2_configuration(), nullptr);

    Rtr_Device_Supported_Vlans_Set(device);
    EdmLayer2Config *config = model->get_layer2_configuration();
    ASSERT_NE(config, nullptr);
    // Five interfaces give three VLANs: 10, 20 and 10 again. They follow the order of the
    // interfaces, and a repeated number is not merged.
    ASSERT_EQ(config->get_num_of_vlans(), 3);
    EXPECT_EQ(config->get_nth_vlan(0)->get_number(), 10);
    EXPECT_EQ(config->get_nth_vlan(1)->get_number(), 20);
    EXPECT_EQ(config->get_nth_vlan(2)->get_number(), 10);
    EXPECT_EQ(config->get_num_of_ports(), 0);

    Rtr_Device_Layer2_Trunk_Port_Add(device);
    // The trunk port is found under the fixed id "Dummy". The checks below pin down the values it
    // is created with.
    EdmPort *dummy = model->get_port_by_id("Dummy");
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->get_port_type(), 1);
    EXPECT_EQ(dummy->get_port_speed(), 10000000.0);
    EXPECT_EQ(dummy->get_duplex_mode(), 2);
    EXPECT_EQ(dummy->get_port_mode(), 1);
    ASSERT_NE(dummy->get_trunk(), nullptr);
    EXPECT_EQ(dummy->get_trunk()->get_trunk_status(), 0);
    EXPECT_EQ(dummy->get_trunk()->get_tag_type(), 3);
    ASSERT_NE(dummy->get_vlans(), nullptr);
    ASSERT_EQ(dummy->get_vlans()->get_num_of_vlans(), 3);
    // The lookup is by VLAN object and not by number, so the port must refer to the very objects
    // of the configuration, both entries for VLAN 10 included.
    for (int32_t i = 0; i < 3; ++i) EXPECT_NE(dummy->get_vlans()->get_port_vlan(config->get_nth_vlan(i)), nullptr);
    Rtr_Device_Layer2_Trunk_Port_Add(device); // a second "Dummy" is not added (and not leaked)
    EXPECT_EQ(config->get_num_of_ports(), 1);

    // A new run of the VLANs replaces the configuration, ports included.
    Rtr_Device_Supported_Vlans_Set(device);
    EXPECT_NE(model->get_layer2_configuration(), nullptr);
    EXPECT_EQ(model->get_port_by_id("Dummy"), nullptr);
}

TEST_F(DeviceSwitchModelTest, OnlyCiscoModelsAndDescriptionsWithInterfacesGetVlans) {
    // A description without VLAN interfaces still gives a new, empty configuration.
    device->device_type = RTRC_DEVICE_ROUTER_SWITCH;
    interface("Gi0/2");
    EdmCiscoDevice *model = switch_model();
    Rtr_Device_Supported_Vlans_Set(device);
    ASSERT_NE(model->get_layer2_configuration(), nullptr);
    // Interfaces without VLANs still lead to a configuration, so the trunk port call that follows
    // finds one to add its port to.
    EXPECT_EQ(model->get_layer2_configuration()->get_num_of_vlans(), 0);
    Rtr_Device_Layer2_Trunk_Port_Add(device);
    ASSERT_NE(model->get_port_by_id("Dummy"), nullptr);
    EXPECT_EQ(model->get_port_by_id("Dummy")->get_vlans(), nullptr) << "no VLAN, no VLAN set";

    // A switch model of another maker is left alone.
    delete model;
    // The base device type stands in for a model of another kind. It takes the place of the
    // deleted one in the device, so TearDown releases it.
    auto *plain = new EdmDevice();
    device->edm_device_ptr = plain;
    Rtr_Device_Supported_Vlans_Set(device);
    Rtr_Device_Layer2_Trunk_Port_Add(device);
    EXPECT_EQ(plain->get_layer2_configuration(), nullptr);
    Rtr_Device_Supported_Vlans_Set(nullptr);
    Rtr_Device_Layer2_Trunk_Port_Add(nullptr);
}

} // namespace
