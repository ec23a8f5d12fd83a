/* The interfaces model-assistant dialog: its "do not show again" box kept per import kind, and
 * its save-as button moving the file under the chosen name. */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dci_import.h"
#include "ets_chooser_typed.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_project.h"
#include "import/rtr_interfaces_ma_dbox.h"
#include "import/rtr_options.h"
#include "prg_pref.h"

namespace fs = std::filesystem;

namespace {

constexpr const char dialog[] = "router_import_interfaces_ma";
constexpr const char definition[] = R"({
  "name": "router_import_interfaces_ma", "title": "Model Assistant File Created",
  "proc": {"proc": "rtr_import_interfaces_ma_dbox_proc", "signature": "event"},
  "ok": "btn_ok",
  "controls": [
    {"name": "btn_ok", "type": "button", "label": "OK"},
    {"name": "cbox_interfaces_ma", "type": "toggle", "label": "Do not show this message again",
     "click": {"proc": "rtr_import_interfaces_ma_repeat_click", "signature": "dialog"}},
    {"name": "btn_save_as", "type": "button", "label": "Save As...",
     "click": {"proc": "rtr_import_interfaces_ma_save_as_handler", "signature": "dialog"}}]})";

class InterfacesMaDialog : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("gum_ma_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        Ets_Dbox_Runtime_Reset();
        ASSERT_EQ(Ets_Dbox_Definition_Register(definition), 1);
        prg_preferences_reset();
        Ets_Msg_Entries_Clear();
        Ets_Project_File_Set((root / "net-a.json").c_str(), "scen");
        Dci_Utility_Import_Type_Current_Set(0);
        RtrE_Interfaces_MA_Repeat = 1;
    }
    void TearDown() override {
        Ets_Dbox_Runtime_Reset();
        Dci_Utility_Import_Type_Current_Set(0);
        Ets_Project_File_Set(nullptr, nullptr);
        prg_preferences_reset();
        RtrE_Interfaces_MA_Repeat = 1;
        fs::remove_all(root);
    }
    static int32_t play(const std::string &script) {
        Ets_Dbox_Script_Queue(dialog, script.c_str());
        Ets_Dbox_Load_Blocking(nullptr, dialog, nullptr);
        EXPECT_STREQ(Ets_Dbox_Script_Error_Get(), "");
        return Ets_Dbox_Last_Close_Get(dialog);
    }
    static int32_t stored(const char *group, const char *key) {
        VosT_Boolean v = 7;
        return prg_preference_value_get(4, group, key, "", 0, &v) == 1 ? v : -1;
    }
    // The state of the check box as the dialog opens (read by a script that stops there).
    static int32_t box_on_open() {
        EtsT_Dbox *d = Ets_Dbox_Load(nullptr, dialog, nullptr);
        const int32_t v = Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(d, "cbox_interfaces_ma"));
        Ets_Dbox_Destroy(d);
        return v;
    }
};

TEST_F(InterfacesMaDialog, TheBoxShowsTheStoredChoiceAndClicksStoreItForTheImportKind) {
    EXPECT_EQ(box_on_open(), 0) << "no preference: shown again, box unchecked";
    ASSERT_EQ(play("click cbox_interfaces_ma\nclose\n"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(RtrE_Interfaces_MA_Repeat, 0);
    EXPECT_EQ(stored("DCI", "device_import.show_interfaces_ma_message"), 0);
    EXPECT_EQ(box_on_open(), 1);
    ASSERT_EQ(play("click cbox_interfaces_ma\nclose\n"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(stored("DCI", "device_import.show_interfaces_ma_message"), 1);

    // An import from the inventory server keeps its own choice.
    Dci_Utility_Import_Type_Current_Set(2);
    EXPECT_EQ(box_on_open(), 0);
    ASSERT_EQ(play("click cbox_interfaces_ma\nclose\n"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(stored("Tovi Import", "tovi_import.show_interfaces_ma_message"), 0);
    EXPECT_EQ(stored("DCI", "device_import.show_interfaces_ma_message"), 1);
    for (int32_t kind : {1, 4}) {
        Dci_Utility_Import_Type_Current_Set(kind);
        EXPECT_EQ(box_on_open(), 0) << "kind " << kind << " reads the configuration-file choice";
    }
}

TEST_F(InterfacesMaDialog, SaveAsMovesTheFileUnderTheChosenNameOrLeavesItOnCancel) {
    const fs::path source = root / "net_a-scen-interfaces.ma";
    std::ofstream(source.string()) << "ma";
    // Cancelled: the hidden dialog is closed and nothing moves.
    EXPECT_EQ(play("file-cancel\nclick btn_save_as\n"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(Ets_Dbox_Open_Count(), 0);
    EXPECT_STREQ(Ets_File_Chooser_Typed_Last_Proposed_Get(), "net_a-scen-interfaces");
    EXPECT_TRUE(fs::exists(source));
    // Chosen: the file moves into the project folder under the chosen name, whatever folder the
    // answer named.
    EXPECT_EQ(play("file /elsewhere/../keep-me.ma\nclick btn_save_as\n"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(Ets_Dbox_Open_Count(), 0);
    EXPECT_FALSE(fs::exists(source));
    EXPECT_TRUE(fs::exists(root / "keep-me.ma"));
    // Nothing left to move: said so, and the dialog still closes.
    EXPECT_EQ(play("file again.ma\nclick btn_save_as\n"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Could not save the model assistant file"), 1);
    EXPECT_FALSE(fs::exists(root / "again.ma"));
}

TEST(ModelAssistantPath, PlainNamesOnlyInTheProjectFolder) {
    Ets_Project_File_Set("/p/q/net.json", nullptr);
    char path[256];
    EXPECT_EQ(prg_tfile_path_get("x", ETSC_TFILE_KIND_MODEL_ASSISTANT, path, sizeof path), 1);
    EXPECT_STREQ(path, "/p/q/x.ma");
    for (const char *bad : {"", ".", "..", "../x", "a/b", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(prg_tfile_path_get(bad, ETSC_TFILE_KIND_MODEL_ASSISTANT, path, sizeof path), 0);
    }
    EXPECT_EQ(prg_tfile_path_get("x", ETSC_TFILE_KIND_MODEL_ASSISTANT, path, 5), 0) << "does not fit";
    Ets_Project_File_Set(nullptr, nullptr);
    EXPECT_EQ(prg_tfile_path_get("x", ETSC_TFILE_KIND_MODEL_ASSISTANT, path, sizeof path), 0);
}

} // namespace
