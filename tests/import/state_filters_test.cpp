/* The per-device filters and the router-switch combination: what becomes of the device
 * records, their switch models and their management records. */
#include <gtest/gtest.h>

#include <string>

#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_layer2.h"
#include "edm_device.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "import/rtr_preparse.h"
#include "import/rtr_summary.h"
#include "mgmt/rtr_edm_common.h"
#include "run/state_import_filters.h"

namespace {

// A router as the plugin leaves the routing module of a multilayer switch: its physical
// "Unassigned (VLAN)" interface and a VLAN interface with VLAN 10. The layer-2 record stays
// the test's (a description's destroy leaves it), returned through `layer2`.
RtrT_Device *routing_module(const char *name, RtrT_Interface_Layer2_Mappings **layer2) {
    RtrT_Device *d = Rtr_Device_Create();
    d->device_type = RTRC_DEVICE_ROUTER;
    Rtr_Device_Router_Set(d, Rtr_Description_Create());
    Rtr_Device_Hostname_Set(d, name);
    RtrT_Interface *unassigned = Rtr_Interface_Physical_Create();
    Rtr_Interface_Name_Set(unassigned, "Unassigned (VLAN)");
    Rtr_Description_Interface_Append(d->rtr_desc_ptr, unassigned);
    Rtr_Description_Physical_Interface_Append(d->rtr_desc_ptr, unassigned);
    RtrT_Interface *vlan = Rtr_Interface_Physical_Create();
    Rtr_Interface_Name_Set(vlan, "Vlan10");
    *layer2 = Rtr_Interface_Settings_Layer2_Mappings_Get(vlan);
    Rtr_Interface_Layer2_Mappings_VLAN_Add(*layer2, 10, 0);
    Rtr_Description_Interface_Append(d->rtr_desc_ptr, vlan);
    return d;
}

class StateFilters : public ::testing::Test {
protected:
    void SetUp() override {
        saved_summary_ = Rtr_Summary_Access();
        Rtr_Summary_Set(nullptr);
    }
    void TearDown() override { Rtr_Summary_Set(saved_summary_); }
    RtrT_Summary *saved_summary_ = nullptr;
};

TEST_F(StateFilters, LayerThreeOnlyTurnsARoutingModuleIntoARouterSwitchWithItsVlansAndATrunk) {
    RtrT_Interface_Layer2_Mappings *layer2 = nullptr;
    RtrT_Device *d = routing_module("msfc1", &layer2);
    EXPECT_EQ(Rtr_State_Layer3_Only_Router_Switch_Modify(d), 0);
    EXPECT_EQ(d->device_type, RTRC_DEVICE_ROUTER_SWITCH);
    ASSERT_NE(d->edm_device_ptr, nullptr);
    ASSERT_NE(d->edm_device_ptr->get_name(), nullptr);
    EXPECT_STREQ(d->edm_device_ptr->get_name()->get_str(), "msfc1");
    EdmLayer2Config *config = d->edm_device_ptr->get_layer2_configuration();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->get_num_of_vlans(), 1);
    EXPECT_EQ(config->get_nth_vlan(0)->get_number(), 10);
    EdmPort *dummy = config->get_port_by_id("Dummy");
    ASSERT_NE(dummy, nullptr);
    EXPECT_NE(dummy->get_trunk(), nullptr);

    // A router switch passing the filter again gets one more trunk port only (same id: kept once).
    EXPECT_EQ(Rtr_State_Layer3_Only_Router_Switch_Modify(d), 0);
    EXPECT_EQ(d->device_type, RTRC_DEVICE_ROUTER_SWITCH);

    // Released like every finished device: the switch model, a redundancy record and the layer-2
    // mappings the pre-parse state did not take go too (the sanitizer reports a leak otherwise).
    Rtr_DMSFC_Redundancy_Info_Get(d->rtr_desc_ptr);
    rtr_state_device_release(d);
}

TEST_F(StateFilters, CombiningGivesTheSwitchTheRoutingPartAndItsManagementRecords) {
    RtrT_Device *sw = Rtr_Device_Create();
    sw->device_type = RTRC_DEVICE_SWITCH;
    sw->edm_device_ptr = new EdmCiscoDevice();
    Rtr_Device_Hostname_Set(sw, "sw1.lab");
    sw->edm_common_ptr = Rtr_Edm_Common_Create();
    RtrT_Edm_Sys_Mgt *switch_part = Rtr_Edm_Sys_Mgt_get(sw->edm_common_ptr, RTRC_DEVICE_SWITCH);
    Rtr_Edm_Sys_Mgt_get(sw->edm_common_ptr, RTRC_DEVICE_ROUTER); // replaced by the router module's

    RtrT_Interface_Layer2_Mappings *layer2 = nullptr;
    RtrT_Device *rt = routing_module("msfc", &layer2);
    RtrT_Router_Desc *desc = rt->rtr_desc_ptr;
    rt->edm_common_ptr = Rtr_Edm_Common_Create();
    RtrT_Edm_Sys_Mgt *routing_mgmt = Rtr_Edm_Sys_Mgt_get(rt->edm_common_ptr, RTRC_DEVICE_ROUTER);
    RtrT_Edm_Security *routing_security = Rtr_Edm_Security_get(rt->edm_common_ptr, RTRC_DEVICE_ROUTER);
    Rtr_Edm_Sys_Mgt_get(rt->edm_common_ptr, RTRC_DEVICE_SWITCH); // the router module's switch half goes
    Rtr_Edm_System_Info_Module_Name_Set(rt, "WS-X6K-MSFC2");

    EXPECT_EQ(Rtr_State_Devices_Combine(sw, rt), 1);
    EXPECT_EQ(sw->device_type, RTRC_DEVICE_ROUTER_SWITCH);
    EXPECT_EQ(sw->device_os, 5);
    EXPECT_EQ(sw->rtr_desc_ptr, desc);
    EXPECT_STREQ(desc->node_name, "sw1.lab");
    EXPECT_EQ(sw->edm_common_ptr->sys_mgt_router, routing_mgmt);
    EXPECT_EQ(sw->edm_common_ptr->security_router, routing_security);
    EXPECT_EQ(sw->edm_common_ptr->sys_mgt_switch, switch_part);
    ASSERT_EQ(prg_list_size(sw->sys_info_list), 1);
    rtr_state_device_release(sw); // with the mappings it still holds
}

// The state of an imported router switch learns the routed interfaces with their layer-2
// records, the switch ports of its switch model, and the description's frame-relay map classes,
// each released exactly once afterwards (the sanitizer checks).
TEST_F(StateFilters, PreparseStateLoadsRoutedInterfacesSwitchPortsAndMapClasses) {
    RtrT_Interface_Layer2_Mappings *layer2 = nullptr;
    RtrT_Device *d = routing_module("msw1", &layer2);
    RtrT_Frame_Relay_Map_Class *map_class = Rtr_Description_FR_Map_Class_Create();
    map_class->name = prg_string_copy("slow");
    d->rtr_desc_ptr->fr_map_class_lptr = prg_list_create();
    prg_list_insert(d->rtr_desc_ptr->fr_map_class_lptr, map_class, PRGC_LISTPOS_TAIL);
    d->device_type = RTRC_DEVICE_ROUTER_SWITCH;
    auto *model = new EdmCiscoDevice();
    d->edm_device_ptr = model;
    for (const char *id : {"Gi1/1", "Gi1/2", "Vlan10"}) {
        auto *port = new EdmCiscoPort();
        port->set_port_id(MtsString(id));
        port->set_port_speed(1e9);
        model->add_port(port, 0, 0xffffffffu);
    }

    RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
    PrgT_List *earlier = prg_list_create(); // the plugin's own list gives way
    prg_list_insert(earlier, Rtr_Description_FR_Map_Class_Create(), PRGC_LISTPOS_TAIL);
    Rtr_Preparser_FR_Map_Classes_Set(state, earlier);
    Rtr_Preparser_State_Device_Intf_Load(state, d);

    EXPECT_EQ(Rtr_Preparse_State_FR_Map_Class_By_Name_Get(state, "slow"), map_class);
    EXPECT_EQ(d->rtr_desc_ptr->fr_map_class_lptr, nullptr);
    const RtrT_Preparser_State_Intf *routed = Rtr_Preparser_State_Intf_By_Name_Access(state, "Vlan10");
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(routed->type, RTRC_PREPARSER_INTF_ROUTER); // the routed interface keeps its name
    EXPECT_EQ(routed->layer2_ptr, layer2);
    const RtrT_Preparser_State_Intf *port = Rtr_Preparser_State_Intf_By_Name_Access(state, "Gi1/2");
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->type, RTRC_PREPARSER_INTF_SWITCH_PORT);
    EXPECT_EQ(port->speed, 1e9);
    EXPECT_NE(Rtr_Preparser_State_Intf_By_Name_Access(state, "Unassigned (VLAN)"), nullptr);

    rtr_state_device_release(d);
    Rtr_Preparser_State_Destroy(state);
}

// A description destroyed before its map classes were handed over releases them itself.
TEST_F(StateFilters, UnloadedMapClassesGoWithTheirDescription) {
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    desc->fr_map_class_lptr = prg_list_create();
    prg_list_insert(desc->fr_map_class_lptr, Rtr_Description_FR_Map_Class_Create(), PRGC_LISTPOS_TAIL);
    Rtr_Description_Destroy(desc);
}

} // namespace
