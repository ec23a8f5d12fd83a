/* The run state and the pre-parse state records: registration, the imported-device table and
 * its lookups, and the pre-parse records' setters, getters and ownership. */
#include <gtest/gtest.h>

#include "core/rtr_cfg_file.h"
#include "import/rtr_preparse.h"
#include "import/rtr_state.h"
#include "prg.h"

namespace {

// Checks the run state and the pre-parse records by calling their functions directly, without a
// dialog or configuration files. The run-state tests add devices, plugins and assistant files and
// read them back through counts and lookups; the pre-parse tests fill records through setters or
// fields and compare what the getters return. Each test also destroys what it built, in an order
// that follows who owns what, so a leak checker covers ownership along with the values.
int32_t rtr_test_estimate_7() { return 7; }

// The tests pass the result on to Rtr_State_Add_Imported_Device and do not free it themselves.
RtrT_Preparser_State *rtr_test_state(const char *key, int32_t type) {
    RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
    state->device_key = prg_string_copy(key);
    state->device_type = type;
    return state;
}

TEST(RtrStateTest, ImportedDevicesAreFoundByExactKeyAndKind) {
    RtrT_State *run = Rtr_State_Create();
    ASSERT_NE(run, nullptr);
    Rtr_State_Add_Imported_Device(run, rtr_test_state("R1", 1));
    Rtr_State_Add_Imported_Device(run, rtr_test_state("SW1", 2));
    Rtr_State_Add_Imported_Device(run, rtr_test_state("RS1", 4));
    EXPECT_EQ(Rtr_State_Num_Devices_Imported(run), 3);
    EXPECT_NE(Rtr_State_Device_By_Key_Access(run, "R1"), nullptr);
    // Keys are compared with case, so "r1" does not find the device stored as "R1".
    EXPECT_EQ(Rtr_State_Device_By_Key_Access(run, "r1"), nullptr);
    EXPECT_EQ(Rtr_State_Device_Is_Router(run, "R1"), 1);
    EXPECT_EQ(Rtr_State_Device_Is_Switch(run, "SW1"), 1);
    // Types 2 and 4 both count as a switch, while type 1 is a router.
    EXPECT_EQ(Rtr_State_Device_Is_Switch(run, "RS1"), 1);
    EXPECT_EQ(Rtr_State_Device_Is_Router(run, "SW1"), 0);
    // An unknown key is answered with 0, the same as a device of another kind, so a 0 does not
    // prove that the device exists.
    EXPECT_EQ(Rtr_State_Device_Is_Switch(run, "missing"), 0);
    // Regression: a second device under a key already used is counted and does not leak.
    Rtr_State_Add_Imported_Device(run, rtr_test_state("R1", 1));
    // The count follows the adds, not the distinct keys: four adds under three keys give 4.
    EXPECT_EQ(Rtr_State_Num_Devices_Imported(run), 4);
    Rtr_State_Destroy(run);
}

TEST(RtrStateTest, PluginsAndAssistFilesKeepTheirOrder) {
    RtrT_Router_Plugin a{}, b{};
    a.estimate_proc = rtr_test_estimate_7;
    PrgT_List *plugins = prg_list_create();
    // Position -1 appends, which is why b is expected at index 1 below.
    prg_list_insert(plugins, &a, -1);
    prg_list_insert(plugins, &b, -1);
    PrgT_List *files = prg_list_create();
    prg_list_strings_append(files, "one.ma", "two.ma", nullptr);

    RtrT_State *run = Rtr_State_Create();
    Rtr_State_Plugins_Register(run, plugins);
    Rtr_State_Model_Assistant_Cache_Init(run, files);
    EXPECT_EQ(Rtr_State_Num_Plugins_Registered(run), 2);
    EXPECT_EQ(Rtr_State_Plugin_Access(run, 1), &b);
    // The paths have moved: the caller's list is left empty and the run state's list now holds
    // them in the same order.
    EXPECT_EQ(prg_list_size(files), 0);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(run->assist_file_lptr, 0)), "one.ma");
    Rtr_State_Registration_Init(run);
    EXPECT_NE(run->possible_devices_hptr, nullptr);

    // Has to come before the run state is destroyed, because the list is reached through it.
    prg_list_free(run->assist_file_lptr); // the paths are not the run state's
    Rtr_State_Destroy(run);
    // Destroyed with 0, which leaves the elements alone: a and b are local variables and must not
    // be freed.
    prg_list_destroy(plugins, 0);
    prg_list_destroy(files, 0);
}

TEST(RtrPreparseTest, NeutralValuesForNullAndCaseInsensitiveTextSetters) {
    EXPECT_DOUBLE_EQ(Rtr_Preparser_State_Intf_Speed_Get(nullptr), -1.0);
    EXPECT_EQ(Rtr_Preparser_State_Intf_Name_Get(nullptr), nullptr);
    EXPECT_EQ(Rtr_Preparser_State_Intf_Type_Get(nullptr), -1);

    RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
    EXPECT_EQ(state->plugin_value2, 3);
    EXPECT_EQ(state->plugin_value3, 2);
    Rtr_Preparser_State_Domain_Name_Set(state, "Example.COM");
    // Differs from the stored name only in case, so the setter keeps the first spelling. Had it
    // replaced the text, the next check would read "example.com".
    Rtr_Preparser_State_Domain_Name_Set(state, "example.com");
    EXPECT_STREQ(Rtr_Preparser_State_Domain_Name_Get(state), "Example.COM");
    Rtr_Preparser_Secondary_MSFC_File_Name_Set(state, "msfc2.cfg");
    Rtr_Preparser_Secondary_MSFC_File_Name_Set(state, "MSFC2.CFG");
    EXPECT_STREQ(state->secondary_msfc_file, "msfc2.cfg");
    // No map classes were set on this state, and the lookup answers null instead of failing.
    EXPECT_EQ(Rtr_Preparse_State_FR_Map_Class_By_Name_Get(state, "fr1"), nullptr);
    Rtr_Preparser_State_Destroy(state);
}

TEST(RtrPreparseTest, StateOwnsItsInterfaceTableVlansAndMapClasses) {
    RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
    state->intf_hptr = prg_string_hash_table_create(20, 25); // guard left 0 by the plugin
    RtrT_Preparser_State_Intf *intf = Rtr_Preparser_State_Intf_Create();
    EXPECT_EQ(Rtr_Preparser_State_Intf_Type_Get(intf), 2);
    Rtr_Preparser_State_Intf_Name_Set(intf, "Gi0/1");
    Rtr_Preparser_State_Intf_Speed_Set(intf, 1e9);
    Rtr_Preparser_State_Intf_Addr_Set(intf, PrgT_Ip_Address{0x0a000001, 0xffffff00});
    PrgT_List *sec = prg_list_create();
    prg_list_insert(sec, prg_mem_alloc(8), -1);
    // The list and its block now belong to the interface, and the interface goes into the state's
    // table below, so the single destroy at the end has to free them all.
    Rtr_Preparser_State_Intf_Sec_Addr_Set(intf, sec);
    prg_string_hash_table_item_insert(state->intf_hptr, "Gi0/1", intf, nullptr);
    EXPECT_EQ(Rtr_Preparser_State_Intf_By_Name_Access(state, "Gi0/1"), intf);
    EXPECT_EQ(Rtr_Preparser_State_Intf_Addr_Get(intf).mask, 0xffffff00u);

    state->vlan_lptr = prg_list_create();
    RtrT_Preparser_Vlan_State *vlan = Rtr_Preparser_Vlan_State_Create();
    EXPECT_EQ(vlan->value1, -1);
    vlan->text = prg_string_copy("users");
    prg_list_insert(state->vlan_lptr, vlan, -1);

    PrgT_List *classes = prg_list_create();
    auto *map_class = static_cast<RtrT_Frame_Relay_Map_Class *>(prg_mem_alloc(sizeof(RtrT_Frame_Relay_Map_Class)));
    map_class->name = prg_string_copy("fr1");
    prg_list_insert(classes, map_class, -1);
    Rtr_Preparser_FR_Map_Classes_Set(state, classes);
    EXPECT_EQ(Rtr_Preparse_State_FR_Map_Class_By_Name_Get(state, "fr1"), map_class);
    // Unlike the domain name setter, this lookup respects case.
    EXPECT_EQ(Rtr_Preparse_State_FR_Map_Class_By_Name_Get(state, "FR1"), nullptr);

    // The copy shares the VLAN list with the original but gets no interface table. Destroying it
    // must therefore leave the shared list alone, since the original still has to free that list
    // in the following call.
    RtrT_Preparser_State *copy = Rtr_Preparse_State_Shallow_Copy(*state);
    EXPECT_EQ(copy->vlan_lptr, state->vlan_lptr);
    EXPECT_EQ(copy->intf_hptr, nullptr);
    Rtr_Preparse_State_Shallow_Destroy(copy);
    Rtr_Preparser_State_Destroy(state); // ASan reports anything left behind
}

} // namespace
