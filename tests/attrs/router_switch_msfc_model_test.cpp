/* The MSFC, redundancy and non-designated MSFC writes of a dual-MSFC router switch against the
 * shipped "router_switch" node model and the public description "non_designated_msfc_config":
 * every table the writers fetch exists and the write posts no message. */
#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_address.h"
#include "core/rtr_description_protocols.h"
#include "import/rtr_msfc.h"
#include "legacy/rtr_ipx.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_instance.h"
#include "run/msfc_writers.h"

namespace attrs_test {

using RouterSwitchMsfcModelTest = AttrsTest;

// Builds a router description in memory, runs the three writers on it and reads the node's
// attributes back as text. Each input is a distinct value, such as group 20 or process "100", so a
// wrong or missing table row shows up in the comparison.
TEST_F(RouterSwitchMsfcModelTest, DualMsfcWriteFillsTheShippedTablesWithoutMessages) {
    EtsT_Obj_Handle n;
    Ets_Topo_Node_Create(&n, top_, "RS1", "router_switch");
    ASSERT_EQ(Ets_Obj_Invalid(n), 0);
    RtrT_Router_Desc *d = desc(n);
    d->dual_msfc = 1;
    RtrT_DMSFC_Redundancy_Info *info = Rtr_DMSFC_Redundancy_Info_Get(d);
    // Mode 2 is expected back as the text "Hybrid-DRM", while the status and high-availability
    // flags of 1 are expected as "Enabled".
    info->msfc_mode = 2;
    info->redundancy_status = 1;
    info->high_availability = 1;
    info->supervisor_type = prg_string_copy("Sup 720");
    Rtr_DMSFC_Redundancy_Hostnames_Set(d, "msfc-a", "msfc-b");
    d->nd_router_id = Rtr_Address_String_To_Value("192.0.2.7");

    // Returns the pointer it was given, so a caller can create, register and keep an interface in
    // one expression. Addresses, media type and HSRP data are set after the append, so the test
    // relies on the description referring to this same object.
    auto add = [&](RtrT_Interface *intf, const char *name) {
        Rtr_Interface_Name_Set(intf, name);
        Rtr_Interface_Status_Set(intf, 1);
        Rtr_Description_Interface_Append(d, intf);
        return intf;
    };
    RtrT_Interface *lo = add(Rtr_Interface_Loopback_Create(), "Loopback0");
    Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(lo, "10.9.9.2", "255.255.255.255");
    RtrT_Interface *tu = add(Rtr_Interface_Tunnel_Create(), "Tunnel0");
    Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(tu, "10.7.0.2", "255.255.255.252");
    RtrT_Interface *vlan = add(Rtr_Interface_Physical_Create(), "Vlan20");
    // Vlan20 starts out as a physical interface; with this media type it is expected in the VLAN
    // table.
    Rtr_Interface_Media_Type_Set(vlan, 8);
    Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(vlan, "10.2.0.3", "255.255.255.0");
    RtrT_Interface_HSRP *hsrp = Rtr_Interface_HSRP_Create();
    hsrp->active = 1;
    vlan->hsrp_ptr = hsrp;
    RtrT_HSRP_Group *group = Rtr_HSRP_Group_Create();
    group->number = 20;
    // The group's address list is created here before the insert, whereas the HSRP object's group
    // list is used as its create call left it.
    group->virtual_addr_lptr = prg_list_create();
    RtrT_Address *vip = Rtr_Address_Create();
    vip->value = Rtr_Address_String_To_Value("10.2.0.1");
    prg_list_insert(group->virtual_addr_lptr, vip, PRGC_LISTPOS_TAIL);
    prg_list_insert(hsrp->group_lptr, group, PRGC_LISTPOS_TAIL);

    RtrT_OSPF_Instance *ospf = Rtr_OSPF_Instance_Create(0);
    ospf->process_id = prg_string_copy("100");
    prg_list_insert(d->ospf_instance_lptr, ospf, PRGC_LISTPOS_TAIL);

    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(d);
    ipx->status = 1;
    RtrT_IPX_Interface *ipx_intf = Rtr_IPX_Interface_Create();
    // Ethernet0 goes into the description as well as being referenced by the IPX interface, whose
    // row is expected to show its name.
    Rtr_IPX_Interface_Reference_Set(ipx_intf, add(Rtr_Interface_Physical_Create(), "Ethernet0"));
    // Only the alternate primary network is filled in. Encapsulation 6 should read back as "Snap",
    // and the secondary network, never set, as "None".
    ipx_intf->alt_primary_network = Rtr_IPX_Interface_Network_Create();
    ipx_intf->alt_primary_network->status = 1;
    ipx_intf->alt_primary_network->address = prg_string_copy("AB01");
    ipx_intf->alt_primary_network->encapsulation = 6;
    Rtr_IPX_Interface_Append(ipx, ipx_intf);

    EXPECT_EQ(rtr_attrs_config_dual_msfc_non_designated_attributes_set(d), 1);
    rtr_attrs_config_msfc_attributes_set(d);
    rtr_attrs_config_redundancy_attributes_set(d);

    EXPECT_EQ(messages(), std::vector<std::string>{});
    expect_texts(n, {
                        {"MSFC Parameters.Designated MSFC", "msfc-a"},
                        {"MSFC Parameters.Non-Designated MSFC", "msfc-b"},
                        {"MSFC Parameters.MSFC Mode", "Hybrid-DRM"},
                        {"MSFC Parameters.Configuration Synchronization", "Enabled"},
                        {"Redundancy Parameters.Status", "Enabled"},
                        {"Redundancy Parameters.High Availability", "Enabled"},
                        {"Redundancy Parameters.Supervisor Type", "Sup 720"},
                    });
    // The non-designated configuration is itself a table, so the paths below start from its row 0
    // and index nested rows from there.
    const std::string nd = "Non-Designated MSFC Configuration [0].";
    expect_texts(n, {
                        {nd + "BGP Router ID", "192.0.2.7"},
                        {nd + "Loopback Interfaces [0].Address", "10.9.9.2"},
                        {nd + "Tunnel Interfaces [0].Address", "10.7.0.2"},
                        {nd + "VLAN Interfaces [0].Name", "Vlan20"},
                        {nd + "HSRP Parameters [0].Interface Name", "Vlan20"},
                        {nd + "HSRP Parameters [0].Group Information [0].Number", "20"},
                    });
    EXPECT_EQ(text(n, nd + "HSRP Parameters [0].Group Information [0].Virtual Address Information [0].Primary IP Address"),
              "10.2.0.1");
    EXPECT_EQ(text(n, nd + "OSPF Parameters [0].Process Tag"), "100");
    EXPECT_EQ(text(n, nd + "IPX Interface Information [0].Name"), "Ethernet0");
    EXPECT_EQ(text(n, nd + "IPX Interface Information [0].Primary Network Configuration [0].IPX Encapsulation"), "Snap");
    EXPECT_EQ(text(n, nd + "IPX Interface Information [0].Secondary Network Configuration"), "None");

    // The test frees the redundancy info itself, after the last writer call, and clears the
    // pointer so that the description does not keep a dangling reference.
    Rtr_DMSFC_Redundancy_Info_Destroy(d->redundancy_ptr);
    d->redundancy_ptr = nullptr;
}

} // namespace attrs_test
