/* MSFC records: the switch list, the redundancy record and the pairing of router-module
 * pre-parse states with their switch. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "import/rtr_msfc.h"
#include "import/rtr_preparse.h"
#include "network/rtr_network_run_services.h"

namespace {

// Builds pre-parse states, a table from serial numbers to device keys and a list of switches with
// their modules, then runs the pairing and checks where each state ended up. The path is switch
// entry, module serial number, device key, pre-parse state. A successful pairing takes module
// states out of the table and hangs one on the switch's state, so ownership moves and the teardown
// has to follow it. The switch list and the serial table are set globally, which is why they must
// be in place before the pairing and cleared after. The plain tests check the records, the list
// and the hostname setter on their own.
RtrT_Preparser_State *state(const char *key, const char *file) {
    RtrT_Preparser_State *s = Rtr_Preparser_State_Create();
    s->device_key = prg_string_copy(key);
    s->file_name = prg_string_copy(file);
    return s;
}

// The order of the serials is the order of the modules, which decides which one counts as first in
// a pairing. A null key or null serial leaves that field null, for the incomplete cases. The entry
// belongs to the caller until the list accepts it.
RtrT_DMSFC_Device_Module_Info *switch_entry(const char *key, std::vector<const char *> serials) {
    RtrT_DMSFC_Device_Module_Info *e = Rtr_DMSFC_Device_Module_Info_Create();
    e->switch_device_key = key ? prg_string_copy(key) : nullptr;
    e->msfc_lptr = prg_list_create();
    for (const char *s : serials) {
        RtrT_DMSFC_MSFC_Info *m = Rtr_DMSFC_MSFC_Info_Create();
        m->serial_number = s ? prg_string_copy(s) : nullptr;
        prg_list_insert(e->msfc_lptr, m, PRGC_LISTPOS_TAIL);
    }
    return e;
}

// A pre-parse table, a CDP serial-number table and the MSFC switch list, all released after.
class MsfcPairingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rtr_MSFC_Switch_Info_List_Set(nullptr);
        table_ = prg_string_hash_table_create(16, 16);
        serials_ = prg_string_hash_table_create(16, 16);
        // The pairing receives just the pre-parse table as its argument, so the serial numbers
        // have to reach it through this global.
        Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Set(serials_);
    }
    void TearDown() override {
        // Unset before the table is freed, so that the global does not point at released memory.
        Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Set(nullptr);
        prg_string_hash_table_free_proc(serials_, prg_mem_free);
        // What the import run does with the table after its loop: the states it holds, and the
        // states hung on them as paired MSFC states.
        PrgT_List *items = prg_string_hash_table_items_get(table_);
        for (int32_t i = 0; i < prg_list_size(items); ++i) {
            auto *s = static_cast<RtrT_Preparser_State *>(prg_list_access(items, i));
            // A paired state is no longer in the table, so freeing the table would miss it. This
            // has to come first, while the switch state that holds the pointer still exists. It
            // also relies on no state being both in the table and paired, or it would be released
            // twice.
            if (s->paired_msfc_ptr) Rtr_Preparser_State_Destroy(s->paired_msfc_ptr);
        }
        // The 0 releases the list but not the states in it, which the table still holds until the
        // next line.
        prg_list_destroy(items, 0);
        prg_string_hash_table_free_proc(table_, Rtr_Preparser_State_Destroy_Void);
        Rtr_MSFC_Switch_Info_List_Destroy();
    }
    RtrT_Preparser_State *add(const char *key, const char *file) {
        RtrT_Preparser_State *s = state(key, file);
        void *old = nullptr;
        prg_string_hash_table_item_insert(table_, key, s, &old);
        return s;
    }
    void serial(const char *number, const char *key) {
        void *old = nullptr;
        prg_string_hash_table_item_insert(serials_, number, prg_string_copy(key), &old);
    }
    RtrT_Preparser_State *get(const char *key) {
        return static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table_, key));
    }
    // Owns the states in it. Pairing takes some out and releases others, so a pointer from add()
    // stays usable after a pairing only for a state that survived it.
    PrgT_String_Hash_Table *table_ = nullptr;
    // Maps a serial number to the device key of a module's state; the values are heap copies,
    // released in TearDown.
    PrgT_String_Hash_Table *serials_ = nullptr;
};

TEST(MsfcRecordsTest, RecordsStartAsDocumentedAndReleaseWhatTheyOwn) {
    RtrT_DMSFC_Redundancy_Info *info = Rtr_DMSFC_Redundancy_Info_Create();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->msfc_mode, 10);
    EXPECT_EQ(info->redundancy_status, 0);
    EXPECT_EQ(info->designated_msfc_name, nullptr);
    // Gives the destroy an owned string to release. No assertion covers that, so a miss would show
    // only under a leak checker.
    info->supervisor_type = prg_string_copy("Sup 720");
    Rtr_DMSFC_Redundancy_Info_Destroy(info);
    Rtr_DMSFC_Redundancy_Info_Destroy(nullptr);
    Rtr_DMSFC_Device_Module_Info_Destroy(nullptr);
    Rtr_DMSFC_MSFC_Info_Destroy(nullptr);

    // The module device key is not the module's: releasing the entry leaves it alone.
    char *key = prg_string_copy("msfc-a");
    RtrT_DMSFC_Device_Module_Info *e = switch_entry("sw1", {"S1"});
    static_cast<RtrT_DMSFC_MSFC_Info *>(prg_list_access(e->msfc_lptr, 0))->module_device_key = key;
    e->plugin_text = prg_string_copy("plugin's");
    Rtr_DMSFC_Device_Module_Info_Destroy(e);
    // Reading the key here and freeing it next works only because the entry's destroy left it
    // alone; otherwise this would read freed memory and the next line would free it twice.
    EXPECT_STREQ(key, "msfc-a");
    prg_mem_free(key);
}

TEST(MsfcRecordsTest, SwitchListAddsOnlyKeyedEntries) {
    // No fixture here, so the test makes its own start without a list; one left behind would break
    // the null check below.
    Rtr_MSFC_Switch_Info_List_Set(nullptr);
    Rtr_MSFC_Switch_Info_List_Entry_Add(nullptr);
    EXPECT_EQ(Rtr_MSFC_Switch_Info_List_Get(), nullptr);
    RtrT_DMSFC_Device_Module_Info *keyless = switch_entry(nullptr, {});
    Rtr_MSFC_Switch_Info_List_Entry_Add(keyless);
    ASSERT_NE(Rtr_MSFC_Switch_Info_List_Get(), nullptr); // the list exists, empty
    EXPECT_EQ(prg_list_size(Rtr_MSFC_Switch_Info_List_Get()), 0);
    Rtr_DMSFC_Device_Module_Info_Destroy(keyless); // still the caller's
    Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("sw1", {"a", "b"}));
    // A switch without modules is accepted too: the key decides, not the module list.
    Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("sw2", {}));
    EXPECT_EQ(prg_list_size(Rtr_MSFC_Switch_Info_List_Get()), 2);
    Rtr_MSFC_Switch_Info_List_Destroy();
    EXPECT_EQ(Rtr_MSFC_Switch_Info_List_Get(), nullptr);
    Rtr_MSFC_Switch_Info_List_Destroy(); // no list: nothing
}

TEST(MsfcRecordsTest, RedundancyHostnamesAreStoredWithUnderscores) {
    Rtr_DMSFC_Redundancy_Hostnames_Set(nullptr, "a", "b");
    RtrT_Router_Desc *d = Rtr_Description_Create();
    Rtr_DMSFC_Redundancy_Hostnames_Set(d, "msfc1.site.example", nullptr);
    ASSERT_NE(d->redundancy_ptr, nullptr);
    EXPECT_EQ(Rtr_DMSFC_Redundancy_Info_Get(d), d->redundancy_ptr);
    EXPECT_STREQ(d->redundancy_ptr->designated_msfc_name, "msfc1_site_example");
    EXPECT_EQ(d->redundancy_ptr->non_designated_msfc_name, nullptr);
    // A null name leaves the stored one as it is, so two calls can supply one name each. The dot
    // becomes an underscore: "msfc2.x" is kept as "msfc2_x".
    Rtr_DMSFC_Redundancy_Hostnames_Set(d, nullptr, "msfc2.x");
    EXPECT_STREQ(d->redundancy_ptr->designated_msfc_name, "msfc1_site_example");
    EXPECT_STREQ(d->redundancy_ptr->non_designated_msfc_name, "msfc2_x");
    Rtr_DMSFC_Redundancy_Info_Destroy(d->redundancy_ptr); // the description's destroy leaves it
    Rtr_Description_Destroy(d);
}

TEST_F(MsfcPairingTest, TwoModulesWithDifferentStatesPairTheFirstWithTheSwitch) {
    RtrT_Preparser_State *sw = add("sw1", "sw1.cfg");
    sw->sup_type = prg_string_copy("Sup 720");
    RtrT_Preparser_State *m1 = add("msfc1", "msfc1.cfg");
    RtrT_Preparser_State *m2 = add("msfc2", "msfc2.cfg");
    // Starts with a different name, so that its replacement by "msfc2" can be seen.
    m1->non_designated_msfc = prg_string_copy("old");
    m2->designated_msfc = prg_string_copy("msfc2");
    serial("SER1", "msfc1");
    serial("SER2", "msfc2");
    Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("sw1", {"SER1", "SER2"}));

    Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(table_);

    // Three states went in and the switch's remains: m1 now hangs on it and m2 is gone, so m2 must
    // not be used from here on.
    EXPECT_EQ(prg_string_hash_table_count(table_), 1);
    EXPECT_EQ(get("msfc1"), nullptr);
    EXPECT_EQ(get("msfc2"), nullptr); // removed and released
    ASSERT_EQ(sw->paired_msfc_ptr, m1);
    // The switch keeps the second module's file name, which has to outlive that module's state.
    EXPECT_STREQ(sw->secondary_msfc_file, "msfc2.cfg");
    EXPECT_STREQ(m1->non_designated_msfc, "msfc2");
    EXPECT_EQ(m1->msfc_paired, 1);
    EXPECT_EQ(m1->msfc_mode, 4); // selector 0
    // The supervisor type is set on the switch alone and is carried over to the module.
    EXPECT_STREQ(m1->sup_type, "Sup 720");
    auto *module = static_cast<RtrT_DMSFC_MSFC_Info *>(prg_list_access(
        static_cast<RtrT_DMSFC_Device_Module_Info *>(prg_list_access(Rtr_MSFC_Switch_Info_List_Get(), 0))->msfc_lptr, 0));
    // The pairing also writes back into the switch list: the first module's serial SER1 led to key
    // msfc1.
    EXPECT_STREQ(module->module_device_key, "msfc1");
}

TEST_F(MsfcPairingTest, BothSerialsLeadingToOneStateKeepIt) {
    RtrT_Preparser_State *sw = add("sw1", "sw1.cfg");
    RtrT_Preparser_State *m = add("msfc", "msfc.cfg");
    // With the mode unset, selector 1 leads to mode 3, where selector 0 led to 4 in the test
    // above.
    m->msfc_mode_selector = 1;
    serial("A", "msfc");
    serial("B", "msfc");
    Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("sw1", {"A", "B"}));
    Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(table_);
    // The one state is both first and second module here, so releasing it as the second would
    // leave the switch with a dangling pointer.
    ASSERT_EQ(sw->paired_msfc_ptr, m);
    EXPECT_STREQ(sw->secondary_msfc_file, "msfc.cfg");
    EXPECT_EQ(m->msfc_mode, 3); // mode 0 with selector 1
    EXPECT_EQ(get("msfc"), nullptr);
}

TEST_F(MsfcPairingTest, IncompleteSwitchesAreSkipped) {
    struct Case {
        const char *name;
        std::vector<const char *> serials;
    };
    // The cases share these four states, so a case that paired some of them would spoil those
    // after it; hence the count of 4 each time.
    add("sw1", "sw1.cfg");
    add("m1", "m1.cfg");
    add("m2", "m2.cfg");
    add("m3", "m3.cfg");
    serial("S1", "m1");
    serial("S2", "m2");
    serial("S3", "m3");
    // Pairing wants exactly two modules and at least one serial that leads to a state. Three and
    // one fail the first condition even though their serials are known; unknown and null serials
    // fail the second.
    for (const Case &c : {Case{"three modules", {"S1", "S2", "S3"}}, Case{"one module", {"S1"}},
                          Case{"serials unknown", {"X1", "X2"}}, Case{"serials missing", {nullptr, nullptr}}}) {
        SCOPED_TRACE(c.name);
        Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("sw1", c.serials));
        Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(table_);
        EXPECT_EQ(prg_string_hash_table_count(table_), 4);
        EXPECT_EQ(get("sw1")->paired_msfc_ptr, nullptr);
        // Drops the case's entry so that the next case is judged alone; the next add creates the
        // list again.
        Rtr_MSFC_Switch_Info_List_Destroy();
    }
    // A switch without a pre-parse state, and a table of modules whose switch is elsewhere.
    Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("absent", {"S1", "S2"}));
    // Both serials lead to states this time, but there is no switch state to hang them on, so m1
    // and m2 must stay in the table.
    Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(table_);
    EXPECT_EQ(prg_string_hash_table_count(table_), 4);
    Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(nullptr);
}

TEST_F(MsfcPairingTest, OneFoundModuleSurvivesAndKeepsAPresetMode) {
    RtrT_Preparser_State *sw = add("sw1", "sw1.cfg");
    RtrT_Preparser_State *m = add("m1", "m1.cfg");
    // A mode already set wins over the selector: it stays 5 instead of becoming 4.
    m->msfc_mode = 5;
    serial("S1", "m1");
    // Two modules are listed and one is found, which is enough, unlike a switch that lists a
    // single module.
    Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("sw1", {"S1", "unknown"}));
    Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(table_);
    ASSERT_EQ(sw->paired_msfc_ptr, m);
    EXPECT_EQ(sw->secondary_msfc_file, nullptr); // only with both states
    EXPECT_EQ(m->msfc_mode, 5);
}

TEST_F(MsfcPairingTest, AModuleMappedOntoItsOwnSwitchIsNotPairedWithItself) {
    RtrT_Preparser_State *sw = add("sw1", "sw1.cfg");
    // The serial leads back to the switch's own state. Pairing it would take the switch out of the
    // table and make it point at itself.
    serial("S1", "sw1");
    Rtr_MSFC_Switch_Info_List_Entry_Add(switch_entry("sw1", {"S1", "S9"}));
    Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(table_);
    EXPECT_EQ(sw->paired_msfc_ptr, nullptr);
    EXPECT_EQ(get("sw1"), sw);
}

} // namespace
