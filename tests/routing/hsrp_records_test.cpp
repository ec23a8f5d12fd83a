/* HSRP records: group get-or-create, text setters, virtual-address removal, operational data per
 * interface name, state words, the current-group cursor and complete release. */
#include <gtest/gtest.h>

#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "igp_fixture.h"
#include "routing/rtr_igp_records.h"

namespace {

using HsrpRecords = IgpRecordsTest;

RtrT_Address *address(const char *a) {
    RtrT_Address *r = Rtr_Address_Create();
    Rtr_Address_Parse(a, "255.255.255.0", r);
    return r;
}

} // namespace

TEST_F(HsrpRecords, GroupsAreFoundByNumberOrAppended) {
    RtrT_Interface_HSRP *hsrp = Rtr_Interface_HSRP_Create();
    RtrT_HSRP_Group *g10 = Rtr_HSRP_Group_By_Number_Get(hsrp, 10);
    ASSERT_NE(g10, nullptr);
    EXPECT_EQ(g10->number, 10);
    EXPECT_EQ(g10->state, 0);
    EXPECT_EQ(g10->current_priority, -1);
    EXPECT_EQ(g10->active_router_priority, -1);
    EXPECT_EQ(g10->standby_router_priority, -1);
    EXPECT_EQ(Rtr_HSRP_Group_By_Number_Get(hsrp, 10), g10);
    RtrT_HSRP_Group *g11 = Rtr_HSRP_Group_By_Number_Get(hsrp, 11);
    ASSERT_EQ(prg_list_size(hsrp->group_lptr), 2);
    EXPECT_EQ(prg_list_access(hsrp->group_lptr, 1), g11);
    EXPECT_EQ(Rtr_HSRP_Group_By_Number_Get(nullptr, 1), nullptr);

    Rtr_HSRP_Group_Name_Set(g10, "front");
    char *name = g10->name_str;
    Rtr_HSRP_Group_Name_Set(g10, "front");
    EXPECT_EQ(g10->name_str, name) << "an equal name keeps the same text";
    Rtr_HSRP_Group_Auth_Key_Set(g10, "cisco");
    Rtr_HSRP_Group_Auth_Key_Reset(g10);
    EXPECT_EQ(g10->auth_key_str, nullptr);
    Rtr_HSRP_Group_MAC_Address_Set(g10, "0000.0c07.ac0a");
    EXPECT_STREQ(g10->mac_address_str, "0000.0c07.ac0a");
    Rtr_HSRP_Group_MAC_Address_Reset(g10);
    EXPECT_EQ(g10->mac_address_str, nullptr);
    Rtr_HSRP_Group_MAC_Address_Set(g11, "0000.0c07.ac0b");

    /* Every owned part goes with the interface settings. */
    g11->virtual_addr_lptr = prg_list_create();
    prg_list_insert(g11->virtual_addr_lptr, address("10.0.0.1"), PRGC_LISTPOS_TAIL);
    g11->secondary_addr_lptr = prg_list_create();
    prg_list_insert(g11->secondary_addr_lptr, address("10.0.0.2"), PRGC_LISTPOS_TAIL);
    g11->tracked_intf_lptr = prg_list_create();
    RtrT_HSRP_Tracked_Interface *t = Rtr_HSRP_Tracked_Intf_Create();
    EXPECT_EQ(t->priority_decrement, -1);
    EXPECT_EQ(t->state, -1);
    Rtr_HSRP_Tracked_Interface_Name_Set(t, "Serial0/0");
    prg_list_insert(g11->tracked_intf_lptr, t, PRGC_LISTPOS_TAIL);
    g11->reserved_str = Rtr_HSRP_Group_String_Alloc(3);
    g11->local_mac_address_str = Rtr_HSRP_Group_String_Alloc(14);
    g11->active_router_address_str = Rtr_HSRP_Group_String_Alloc(8);
    g11->active_router_mac_str = Rtr_HSRP_Group_String_Alloc(14);
    g11->standby_router_address_str = Rtr_HSRP_Group_String_Alloc(8);
    g11->standby_router_mac_str = Rtr_HSRP_Group_String_Alloc(14);
    char *alloc = Rtr_HSRP_Tracked_Interface_Name_Alloc(4);
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(alloc[4], '\0');
    prg_mem_free(alloc);
    hsrp->icmp_redirects_ptr = Rtr_HSRP_ICMP_Redirects_Create();
    EXPECT_EQ(hsrp->icmp_redirects_ptr->holddown_interval, 180.0);
    hsrp->standby_delay_ptr = Rtr_HSRP_Standby_Delay_Create();

    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    intf->hsrp_ptr = hsrp;
    Rtr_Interface_Destroy(intf);
    Rtr_Interface_HSRP_Destroy(nullptr);
}

TEST_F(HsrpRecords, VirtualAddressRemoval) {
    PrgT_List *list = prg_list_create();
    RtrT_Address *a1 = address("10.0.0.1");
    RtrT_Address *a2 = address("10.0.0.1");
    a2->mask = 0; /* the mask takes no part */
    RtrT_Address *a3 = address("10.0.0.3");
    for (RtrT_Address *a : {a1, a2, a3}) prg_list_insert(list, a, PRGC_LISTPOS_TAIL);
    Rtr_HSRP_Group_Virtual_Addr_Access_Remove(list, Rtr_Address_String_To_Value("10.0.0.9"));
    EXPECT_EQ(prg_list_size(list), 3);
    Rtr_HSRP_Group_Virtual_Addr_Access_Remove(list, Rtr_Address_String_To_Value("10.0.0.1"));
    ASSERT_EQ(prg_list_size(list), 2) << "only the first of two equal addresses goes";
    EXPECT_EQ(prg_list_access(list, 0), a2);
    Rtr_HSRP_Group_Virtual_Addr_Access_Remove(nullptr, 0);
    Rtr_HSRP_Group_Virtual_Addr_All_Remove(list);
    EXPECT_EQ(prg_list_size(list), 0);
    Rtr_HSRP_Group_Virtual_Addr_All_Remove(nullptr);
    prg_list_destroy(list, 0);
}

TEST_F(HsrpRecords, OperationalDataPerInterfaceName) {
    RtrT_Router_Desc *d = Rtr_Description_Create();
    EXPECT_EQ(Rtr_Interface_HSRP_Operational_Data_Get(d, nullptr), nullptr);
    EXPECT_EQ(Rtr_Interface_HSRP_Operational_Data_Get(nullptr, "Vlan10"), nullptr);
    RtrT_Interface_HSRP_Operational_Data *v10 = Rtr_Interface_HSRP_Operational_Data_Get(d, "Vlan10");
    ASSERT_NE(v10, nullptr);
    EXPECT_EQ(Rtr_Interface_HSRP_Operational_Data_Get(d, "Vlan10"), v10);
    RtrT_Interface_HSRP_Operational_Data *lower = Rtr_Interface_HSRP_Operational_Data_Get(d, "vlan10");
    EXPECT_NE(lower, v10) << "names differing in case are two records";
    EXPECT_EQ(prg_list_size(d->hsrp_oper_data_lptr), 2);

    RtrT_HSRP_Group *g = Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(v10, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(v10, 1), g);
    EXPECT_EQ(Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(nullptr, 1), nullptr);
    g->virtual_addr_lptr = prg_list_create();
    prg_list_insert(g->virtual_addr_lptr, address("10.0.0.1"), PRGC_LISTPOS_TAIL);
    g->active_router_address_str = prg_string_copy("local");

    EXPECT_EQ(Rtr_Interface_HSRP_Operational_Data_Create(nullptr), nullptr);
    Rtr_Interface_HSRP_Operational_Data_Destroy(Rtr_Interface_HSRP_Operational_Data_Create("x"));
    Rtr_Interface_HSRP_Operational_Data_Destroy(nullptr);
    Rtr_Description_Destroy(d);
}

TEST_F(HsrpRecords, StateWordsAreComparedWhole) {
    struct Case {
        const char *text;
        int32_t code;
    } cases[] = {
        {"Active", 1},
        {"Active,", 1},
        {"active", 6},
        {"Active ", 6},
        {"Standby", 0},
        {"Standby,", 0},
        {"Speak", 2},
        {"Listen,", 3},
        {"Learn", 4},
        {"Init", 5},
        {"Disabled,", 5},
        {"Init or Disabled", 5},
        {"Init or Disabled,", 5},
        {"", 6},
        {nullptr, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(Rtr_Interface_HSRP_Operational_Data_State_Get(c.text), c.code);
    }
}

TEST_F(HsrpRecords, CurrentGroupCursor) {
    RtrT_HSRP_Group *g = Rtr_HSRP_Group_Create();
    Rtr_HSRP_Group_Current_Set(g);
    EXPECT_EQ(Rtr_HSRP_Group_Current_Get(), g);
    Rtr_HSRP_Group_Destroy(g);
    EXPECT_EQ(Rtr_HSRP_Group_Current_Get(), nullptr) << "a destroyed group is no longer the cursor";
}
