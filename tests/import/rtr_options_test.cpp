/* Import options and preferences: defaults written back, value conversions, the dialog's
 * report option, failure messages and the stored options. */
#include <gtest/gtest.h>

#include <cstring>

#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "import/rtr_options.h"
#include "prg_pref.h"

namespace {

class RtrOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        prg_preferences_reset();
        Ets_Msg_Entries_Clear();
        rtr_import_options_reset();
    }
    void TearDown() override {
        prg_preferences_reset();
        Ets_Msg_Entries_Clear();
        rtr_import_options_reset();
    }
    static void text_pref(const char *key, const char *value) {
        ASSERT_EQ(prg_preference_value_set(RTRC_PREF_STRING, "DCI", key, "test", 0, value), 1);
    }
    static void toggle_pref(const char *key, VosT_Boolean value) {
        ASSERT_EQ(prg_preference_value_set(RTRC_PREF_TOGGLE, "DCI", key, "test", 0, &value), 1);
    }
    static VosT_Boolean toggle_of(const char *key) {
        VosT_Boolean value = -1;
        EXPECT_EQ(prg_preference_value_get(RTRC_PREF_TOGGLE, "DCI", key, "test", 0, &value), 1) << key;
        return value;
    }
};

TEST_F(RtrOptionsTest, MissingPreferencesTakeDefaultsAndAreWrittenBack) {
    // Options whose default is off start on, so that the default is seen to be taken.
    rtr_import_options.skip_partial_devices = 1;
    rtr_import_options.layer3_only_import = 1;
    rtr_import_get_non_gui_preferences();
    struct Toggle {
        const char *key;
        VosT_Boolean value;
        VosT_Boolean taken;
    };
    for (const Toggle &t : {Toggle{"device_import.use_bandwidth_for_datarate", 1, RtrE_Use_Bandwidth},
                            Toggle{"device_import.skip_partial_devices", 0, rtr_import_options.skip_partial_devices},
                            Toggle{"device_import.layer3_only_import", 0, rtr_import_options.layer3_only_import},
                            Toggle{"device_import.tunnel_cloud_import_use_static", 1, RtrE_Tunnel_Cloud_Use_Static},
                            Toggle{"device_import.tunnel_cloud_import_use_default", 1, RtrE_Tunnel_Cloud_Use_Default}}) {
        SCOPED_TRACE(t.key);
        EXPECT_EQ(t.taken, t.value);
        EXPECT_EQ(toggle_of(t.key), t.value);
    }
    EXPECT_EQ(rtr_import_options.create_logical_subnets, 1);
    EXPECT_EQ(RtrE_Use_Logical_Subnets, 1);
    EXPECT_EQ(toggle_of("device_import.create_logical_subnets"), 1);
    EXPECT_EQ(rtr_import_options.backup_imported_files, 1);
    EXPECT_EQ(rtr_import_options.tunnel_cloud_import, 1);
    EXPECT_EQ(RtrE_Parse_IP_Route, 1);
    EXPECT_EQ(RtrE_Use_Vrf_Int_For_Link_Inference, 0);
    EXPECT_EQ(RtrE_Enable_VoIP_Conf_Import, 1);
    EXPECT_DOUBLE_EQ(Rtr_Core_Get_Serial_Def_Data_Rate(), 1544000.0);
    EXPECT_DOUBLE_EQ(Rtr_Core_Get_Atm_Def_Data_Rate(), 148608000.0);
    char text[PRGC_PREF_TEXT_SIZE] = {};
    ASSERT_EQ(prg_preference_value_get(RTRC_PREF_STRING, "DCI", "device_import.ebgp_topology", "", 0, text), 1);
    EXPECT_STREQ(text, "NONE");
    EXPECT_STREQ(prg_preference_description_get("DCI", "device_import.use_bandwidth_for_datarate"),
                 "Import Interface Bandwidth for Link Datarate");
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);
}

TEST_F(RtrOptionsTest, BackupKeepsItsOwnValueWhileLogicalSubnetsDefault) {
    toggle_pref("device_import.backup_imported_files", 0);
    rtr_import_get_non_gui_preferences();
    EXPECT_EQ(rtr_import_options.backup_imported_files, 0);
    EXPECT_EQ(RtrE_Use_Logical_Subnets, 1);
}

TEST_F(RtrOptionsTest, TextPreferencesAreUpperCasedBeforeTheComparison) {
    struct Case {
        const char *name;
        const char *ebgp;
        RtrT_DCI_Ebgp_Topo_Pref ebgp_type;
        const char *serial;
        RtrT_DCI_Serial_Pref serial_type;
    };
    const Case cases[] = {
        {"lower-case full mesh and false", "full-mesh", RTRC_DCI_EBGP_TOPO_FULL_MESH, "false", RTRC_DCI_SERIAL_NO_CONVERT},
        {"hub spoke and true", "Hub-Spoke", RTRC_DCI_EBGP_TOPO_HUB_SPOKE, "True", RTRC_DCI_SERIAL_CONVERT},
        {"words with a blank", "Full Mesh", RTRC_DCI_EBGP_TOPO_NONE, "maybe", RTRC_DCI_SERIAL_CONVERT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        text_pref("device_import.ebgp_topology", c.ebgp);
        text_pref("device_import.create_serial_cloud", c.serial);
        rtr_import_get_non_gui_preferences();
        EXPECT_EQ(RtrE_DCI_Ebgp_Topo_Pref_Type, c.ebgp_type);
        EXPECT_EQ(RtrE_DCI_Serial_Pref_Type, c.serial_type);
        EXPECT_EQ(Dci_Link_Option_Get(0), c.serial_type);
    }
}

TEST_F(RtrOptionsTest, CollapseCloudsComparesExactly) {
    EXPECT_EQ(Rtr_Core_Get_Collapse_Clouds_Type(), 0);
    EXPECT_EQ(prg_preference_type_get("DCI", "device_import.collapse_clouds"), -1) << "never written back";
    struct Case {
        const char *text;
        int32_t type;
    };
    for (const Case &c :
         {Case{"Collapse All", 1}, Case{"Collapse per Protocol", 2}, Case{"collapse all", 0}, Case{"Don't Collapse", 0}}) {
        SCOPED_TRACE(c.text);
        text_pref("device_import.collapse_clouds", c.text);
        EXPECT_EQ(Rtr_Core_Get_Collapse_Clouds_Type(), c.type);
    }
}

TEST_F(RtrOptionsTest, DialogStartsWithTheReportOffAndStoresItBack) {
    toggle_pref("device_import.create_mcr", 1);
    rtr_import_get_dialog_preferences();
    EXPECT_EQ(rtr_import_options.create_mcr, 0);
    EXPECT_EQ(rtr_import_options.create_pvc, 1);
    EXPECT_EQ(rtr_import_options.show_import_summary, 1);
    EXPECT_EQ(rtr_import_options.use_model_assistant, 1);
    EXPECT_EQ(rtr_import_options.logging, 0);
    EXPECT_EQ(rtr_import_options.create_edge_lans, 0);
    EXPECT_EQ(rtr_import_options.create_ebgp_node, 0);
    EXPECT_EQ(rtr_import_options.tunnel_cloud_import, 1);
    EXPECT_STREQ(prg_preference_description_get("DCI", "device_import.logging"),
                 "Enables logging of device description information and lines skipped during config file parsing");
    rtr_import_store_env_options();
    EXPECT_EQ(toggle_of("device_import.create_mcr"), 0);
    EXPECT_STREQ(prg_preference_description_get("DCI", "device_import.create_pvc"),
                 "Enables Creation of a Full Mesh of ATM and/or Frame Relay PVCs per subnet");
}

TEST_F(RtrOptionsTest, ImportTypeIsReadOnlyWhileARecordedScriptPlays) {
    int32_t type = 2;
    ASSERT_EQ(prg_preference_value_set(RTRC_PREF_INT, "DCI", "device_import.import_type", "t", 0, &type), 1);
    rtr_import_get_dialog_preferences();
    EXPECT_EQ(rtr_import_type, 0);
    Mmi_Gui_Raw_Scripting_Play_Mode_Set(1);
    rtr_import_get_dialog_preferences();
    Mmi_Gui_Raw_Scripting_Play_Mode_Set(0);
    EXPECT_EQ(rtr_import_type, 2);
}

TEST_F(RtrOptionsTest, FailedWriteBackPostsTheMessageAndKeepsTheDefault) {
    prg_preferences_read_only_set(1);
    rtr_import_get_non_gui_preferences();
    prg_preferences_read_only_set(0);
    EXPECT_EQ(rtr_import_options.create_logical_subnets, 1);
    EXPECT_EQ(
        Ets_Msg_Entries_Count_Containing("Could not access environment database to set  device_import.create_logical_subnets!"),
        1);
    // The eBGP topology message names the key on its second line.
    bool found = false;
    for (int32_t i = 0; i < Ets_Msg_Entries_Count(); ++i) {
        const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(i);
        if (e->line_count >= 2 && std::strcmp(e->lines[0], "Could not access environment database to set ") == 0) {
            EXPECT_STREQ(e->lines[1], "device_import.ebgp_topology");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(RtrOptionsTest, AccessorsSetTheirFlags) {
    Rtr_Gui_Use_Logical_Subnets_Set(1);
    EXPECT_EQ(Rtr_Gui_Use_Logical_Subnets_Get(), 1);
    EXPECT_EQ(RtrE_Use_Logical_Subnets, 1);
    Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(1);
    EXPECT_EQ(Rtr_Gui_Option_For_Voip_Conf_Info_Import_Get(), 1);
    EXPECT_EQ(RtrE_Interfaces_MA_Repeat, 1);
}

TEST_F(RtrOptionsTest, RunFlagsAreCopiedFromTheOptionBlock) {
    rtr_import_options.layer3_only_import = 1;
    rtr_import_options.backup_imported_files = 1;
    rtr_import_options.create_mcr = 1;
    rtr_import_options_to_run_flags();
    EXPECT_EQ(RtrE_Subinterfaces_Create, 1);
    EXPECT_EQ(RtrE_L3_Only_Import, 1);
    EXPECT_EQ(RtrE_Backup_Files, 1);
    EXPECT_EQ(RtrE_MCR_Enabled, 1);
    EXPECT_EQ(RtrE_EBGP_Node_Create, 0);
}

} // namespace
