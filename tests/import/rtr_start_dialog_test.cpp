/* "Import from Device Configurations" through its entry point: the start dialog is loaded from
 * its definition, played by a script (clicks, table edits, OK or Cancel), and the run follows
 * with two in-process plugins that import the folders the dialog's directory table names. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_editor.h"
#include "ets_msg.h"
#include "ets_progress.h"
#include "ets_project.h"
#include "ets_topo.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_import_start.h"
#include "import/rtr_options.h"
#include "import/rtr_plugin.h"
#include "import/rtr_preparse.h"
#include "import/rtr_start_dbox.h"
#include "import/rtr_summary.h"
#include "prg_pref.h"
#include "vos_clock.h"

namespace fs = std::filesystem;

namespace {

// Each test stores rows for the directory table, queues a script for the start dialog, calls
// rtr_import_start and then examines messages, preferences, model nodes and how the dialog closed.
// The run reaches the two plugins through rtr_plugin_list: the table entry collects file names,
// the pre-parse entry makes a state for each name, and the parse entry turns a state into a
// router. Plugin list, preferences, dialog runtime, clock and summary are global, so SetUp puts
// them into a known state and TearDown undoes that. Tests that loop over cases also have to reset
// between cases whatever the last run left behind.
constexpr const char dialog[] = "router_core_import_start";
constexpr const char group[] = "DCI";
constexpr const char dirs_key[] = "device_import.configs_dir";

// A plugin of one vendor: its directory-table entry keeps the files of the rows of its vendor;
// its pre-parse pass makes a state per file; a file is "hostname NAME" and is parsed into a router.
struct DirPlugin {
    // Has to stay the first member: dir_plugin casts a pointer to this record back to the whole
    // DirPlugin.
    RtrT_Router_Plugin record{};
    int32_t dir_vendor = 0;         // RTRC_DIR_VENDOR_CISCO or _JUNIPER
    std::vector<std::string> files; // from the last directory table
    // Counts over the whole test and is not reset between cases, so a test can tell a plugin that
    // was left out from one that ran and found no files.
    int dir_table_calls = 0;
    std::string browse_answer; // what the browse entry chooses ("" = nothing)
};

// Valid only for a record that sits inside a DirPlugin. That holds here because the entries
// calling it are installed by set_up_plugin alone, which takes a DirPlugin.
DirPlugin *dir_plugin(RtrT_Router_Plugin *p) { return reinterpret_cast<DirPlugin *>(p); }

// Replaces the file list instead of adding to it, so in a test with several runs the pre-parse
// pass sees only the files of the latest table.
void dir_table_entry(RtrT_Router_Plugin *p, PrgT_List *table) {
    DirPlugin *dp = dir_plugin(p);
    ++dp->dir_table_calls;
    dp->files.clear();
    PrgT_List *found = Rtr_Gui_Find_All_Files_By_Vendor(table, dp->dir_vendor);
    // The names are copied into std::string here because the list that holds them is destroyed
    // right after the loop.
    for (int32_t i = 0; i < prg_list_size(found); ++i) dp->files.push_back(static_cast<const char *>(prg_list_access(found, i)));
    prg_list_destroy(found, 1);
    // Gives the files a fixed order, whatever order the search returned them in.
    std::sort(dp->files.begin(), dp->files.end());
}

// Depends on dir_table_entry having run first, since it reads the files that one collected. The
// file name serves as the key and is also copied into the state, where parse_entry finds it again.
PrgT_String_Hash_Table *preparse_entry(RtrT_Router_Plugin *p, int32_t *) {
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(10, 10);
    for (const std::string &f : dir_plugin(p)->files) {
        RtrT_Preparser_State *s = Rtr_Preparser_State_Create();
        s->file_name = prg_string_copy(f.c_str());
        prg_string_hash_table_item_insert(table, f.c_str(), s, nullptr);
    }
    return table;
}

// Accepts a file only if its first word is "hostname" and a second word follows: "hostname R1"
// gives a router R1. A file that cannot be opened fails the same test, because nothing can be read
// from it, and gives a null device.
RtrT_Device *parse_entry(RtrT_Preparser_State *state, void *) {
    std::ifstream in(state->file_name);
    std::string word, host;
    if (!(in >> word >> host) || word != "hostname") return nullptr;
    RtrT_Device *device = Rtr_Device_Create();
    device->rtr_desc_ptr = Rtr_Description_Create();
    // This is the name the tests later look up in the model with node_exists.
    Rtr_Description_Hostname_Set(device->rtr_desc_ptr, host.c_str());
    Rtr_Description_Import_Source_Filename_Set(device->rtr_desc_ptr, state->file_name);
    Rtr_Device_Orig_Hostname_Set(device, host.c_str());
    device->device_type = RTRC_DEVICE_ROUTER;
    return device;
}

// Returns 1 with the directory filled in, or 0 with the buffer untouched when no answer is set.
// The caller's buffer must have room for 512 characters, the limit passed to the copy.
int32_t browse_entry(RtrT_Router_Plugin *p, char *directory) {
    const std::string &answer = dir_plugin(p)->browse_answer;
    if (answer.empty()) return 0;
    prg_string_copy_to_buffer(directory, 512, answer.c_str());
    return 1;
}

// Holds the plugins as members, so the records that rtr_plugin_list points to live exactly as long
// as one test.
class StartDialog : public ::testing::Test {
protected:
    fs::path root;
    DirPlugin cisco, juniper;

    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders. The test name thereby becomes part of every directory path, which the
        // table-edit test relies on.
        root = fs::temp_directory_path() /
               ("gum_dbox_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id and test name may have left.
        fs::remove_all(root);
        fs::create_directories(root / "project");
        write("cisco/r1.cfg", "hostname R1\n");
        write("cisco/r2.cfg", "hostname R2\n");
        // Lies one level below the cisco folder, so R3 appears only when a row asks for
        // subfolders.
        write("cisco/deep/r3.cfg", "hostname R3\n");
        write("juniper/j1.conf", "hostname J1\n");
        rtr_import_options_reset();
        prg_preferences_reset();
        Ets_Dbox_Runtime_Reset();
        Ets_Msg_Entries_Clear();
        Ets_Progress_Records_Clear();
        Dci_Utility_Tfile_Root_Set((root / "project").c_str());
        Ets_Project_File_Set((root / "project" / "net.json").c_str(), "scen");
        Ets_Model_New(nullptr, "net");
        Vos_Clock_Fixed_Set(1700000000);
        set_up_plugin(cisco, "cisco", RTRC_DIR_VENDOR_CISCO, RTRC_PLUGIN_VENDOR_CISCO);
        set_up_plugin(juniper, "juniper", RTRC_DIR_VENDOR_JUNIPER, RTRC_PLUGIN_VENDOR_JUNIPER);
        prg_list_clear(&rtr_plugin_list, nullptr);
        prg_list_insert(&rtr_plugin_list, &cisco.record, PRGC_LISTPOS_TAIL);
        prg_list_insert(&rtr_plugin_list, &juniper.record, PRGC_LISTPOS_TAIL);
        // These are positions in rtr_plugin_list and must match the order of the two inserts
        // above: cisco is at 0 and juniper at 1.
        rtr_cisco_plugin_index = 0;
        rtr_juniper_plugin_index = 1;
        // No summary dialog and no confirmations: the runtime has no user to answer them.
        VosT_Boolean off = 0;
        prg_preference_value_set(4, group, "device_import.show_import_summary", "", 0, &off);
        prg_preference_value_set(4, group, "device_import.backup_imported_files", "", 0, &off);
    }
    // Drops the directory each plugin remembers as its last choice. The pointer is set to null
    // after the free, so calling this in a loop and again from TearDown does not free the same
    // text twice.
    void options_forget() {
        for (DirPlugin *p : {&cisco, &juniper}) {
            prg_mem_free(p->record.options_str);
            p->record.options_str = nullptr;
        }
    }
    void TearDown() override {
        options_forget();
        // The list has to be emptied before the fixture goes, or it would keep pointers to records
        // that no longer exist.
        prg_list_clear(&rtr_plugin_list, nullptr); // the records are the test's
        rtr_cisco_plugin_index = rtr_juniper_plugin_index = -1;
        // Destroy comes before the set to null, because the summary can be reached only through
        // the global pointer; the null then keeps later code from finding a destroyed summary.
        Rtr_Summary_Destroy(Rtr_Summary_Access());
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Store_Old_Ptr();
        Ets_Dbox_Runtime_Reset();
        Vos_Clock_Fixed_Clear();
        Dci_Utility_Tfile_Root_Set(nullptr);
        rtr_import_options_reset();
        prg_preferences_reset();
        fs::remove_all(root);
    }

    // Creates missing parent folders, so a path such as cisco/deep/r3.cfg needs no preparation.
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    void write(const std::string &rel, const std::string &text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream((root / rel).string()) << text;
    }
    static void set_up_plugin(DirPlugin &p, const char *name, int32_t dir_vendor, int32_t vendor_index) {
        // The cast only satisfies the type of the field: the name is a string literal, so nothing
        // may write to it or free it through the record.
        p.record.name = const_cast<char *>(name);
        p.record.vendor_index = vendor_index;
        p.record.browse_proc = browse_entry;
        p.record.preparse_proc = preparse_entry;
        p.record.parse_proc = parse_entry;
        p.record.dir_table_proc = dir_table_entry;
        p.dir_vendor = dir_vendor;
    }
    // A row is one text of three parts separated by semicolons: vendor, directory, and Yes or No
    // for including subfolders. The stored table is replaced as a whole, not extended.
    void dir_rows_set(const std::vector<std::string> &rows) {
        PrgT_List *list = prg_list_create();
        for (const std::string &r : rows) prg_list_insert(list, prg_string_copy(r.c_str()), PRGC_LISTPOS_TAIL);
        prg_preference_value_set(1, group, dirs_key, "", 0, list);
        prg_list_destroy(list, 1);
    }
    static std::vector<std::string> dir_rows_get() {
        std::vector<std::string> rows;
        PrgT_List *list = prg_list_create();
        // If the preference cannot be read the result stays empty, so a comparison with expected
        // rows fails instead of crashing.
        if (prg_preference_value_get(1, group, dirs_key, "", 0, list) == 1)
            for (int32_t i = 0; i < prg_list_size(list); ++i) rows.push_back(static_cast<const char *>(prg_list_access(list, i)));
        prg_list_destroy(list, 1);
        return rows;
    }
    static VosT_Boolean toggle_pref(const char *key) {
        // Starts at 7, which is neither on nor off, so a read that leaves the value alone cannot
        // pass for a 0 or a 1.
        VosT_Boolean v = 7;
        prg_preference_value_get(4, group, key, "", 0, &v);
        return v;
    }
    std::string dir(const char *name) const { return (root / name).string(); }
    // Plays the script on the dialog and runs what OK starts; how the dialog closed.
    static int32_t play(const std::string &script) {
        // The script has to be queued before rtr_import_start, since the dialog plays it as soon
        // as it opens. EXPECT is used because the ASSERT macros return without a value and do not
        // compile in a function that returns an int32_t.
        EXPECT_EQ(Ets_Dbox_Script_Queue(dialog, script.c_str()), 1) << Ets_Dbox_Script_Error_Get();
        rtr_import_start(nullptr);
        // The queue call reports a script it does not accept; this second check catches a step
        // that failed while the dialog was playing it.
        EXPECT_STREQ(Ets_Dbox_Script_Error_Get(), "");
        return Ets_Dbox_Last_Close_Get(dialog);
    }
    static bool node_exists(const char *name) {
        // Takes the current model at the time of the call instead of a saved handle, so it still
        // works after a new model was made.
        return !Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, Ets_Model_Current_Get(nullptr, 0), name));
    }
};

TEST_F(StartDialog, OkRunsThePluginsOfTheTableRowsWithTheClickedOptionsAndStoresThemBack) {
    dir_rows_set({"Cisco;" + dir("cisco") + ";No", "Juniper;" + dir("juniper") + ";No"});
    // One click flips each box from its default, which is why two options are expected to end at 1
    // and the PVC mesh at 0.
    ASSERT_EQ(play("click ext_as_cbox\nclick log_cbox\nclick pvc_mesh_cbox\nok\n"), ETSC_DBOX_CLOSED_OK);
    for (const char *host : {"R1", "R2", "J1"}) EXPECT_TRUE(node_exists(host)) << host;
    EXPECT_FALSE(node_exists("R3")) << "subfolders were not asked for";
    EXPECT_EQ(cisco.dir_table_calls, 1);
    EXPECT_EQ(juniper.dir_table_calls, 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Parsing for cisco"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Parsing for juniper"), 1);
    // The options as clicked (defaults: EBGP off, logging off, PVC mesh on) ...
    EXPECT_EQ(toggle_pref("device_import.create_ebgp_node"), 1);
    EXPECT_EQ(toggle_pref("device_import.logging"), 1);
    EXPECT_EQ(toggle_pref("device_import.create_pvc"), 0);
    // ... in the model too, where the next dialog finds them.
    EtsT_Obj_Handle info = Ets_Obj_From_Hname_Get(nullptr, Ets_Model_Current_Get(nullptr, 0), "top.import_information");
    ASSERT_FALSE(Ets_Obj_Invalid(info));
    int32_t v = -1;
    EXPECT_EQ(Ets_Obj_Attr_Get(info, "Import Options [0].Create External AS Objects", &v), 1);
    EXPECT_EQ(v, 1);
    // Reuses v, which still holds 1 from the attribute before, so a read that left it unchanged
    // would fail the check for 0.
    EXPECT_EQ(Ets_Obj_Attr_Get(info, "Import Options [0].Create Fully Meshed PVCs", &v), 1);
    EXPECT_EQ(v, 0);
    // The directory table is stored back as it was used.
    EXPECT_EQ(dir_rows_get(), (std::vector<std::string>{"Cisco;" + dir("cisco") + ";No", "Juniper;" + dir("juniper") + ";No"}));
}

TEST_F(StartDialog, CancelStartsNothingAndStoresNothing) {
    dir_rows_set({"Cisco;" + dir("cisco") + ";No"});
    // Changes both an option and the table before cancelling, so the checks below show that
    // neither edit gets out of the dialog without OK.
    ASSERT_EQ(play("click ext_as_cbox\nclick btn_add_row\ncancel\n"), ETSC_DBOX_CLOSED_CANCEL);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI:"), 0);
    EXPECT_EQ(cisco.dir_table_calls, 0);
    EXPECT_FALSE(node_exists("R1"));
    EXPECT_EQ(toggle_pref("device_import.create_ebgp_node"), 0) << "the dialog's set-up wrote the default only";
    EXPECT_EQ(dir_rows_get(), (std::vector<std::string>{"Cisco;" + dir("cisco") + ";No"}));
}

TEST_F(StartDialog, CreateButtonOpensTheModelAssistantDialog) {
    // Compared with its value beforehand, so launches counted by earlier tests in the same process
    // do not matter.
    const int32_t launched = Ets_Ma_Dbox_Launch_Count();
    ASSERT_EQ(play("click btn_create_ia\ncancel\n"), ETSC_DBOX_CLOSED_CANCEL);
    EXPECT_EQ(Ets_Ma_Dbox_Launch_Count(), launched + 1);
}

TEST_F(StartDialog, OkWithoutAVendorDirectoryWarnsAndKeepsTheDialogOpen) {
    // Only a row still showing the placeholder: no plugin is included.
    ASSERT_EQ(play("click btn_add_row\nok\ncancel\n"), ETSC_DBOX_CLOSED_CANCEL);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("You must include at least one vendor."), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Starting Import"), 0);
}

// A reimport needs no directory: OK goes on without a plugin and leaves the stored table alone.
TEST_F(StartDialog, ReimportModifiedNeedsNoVendorAndKeepsTheStoredTable) {
    dir_rows_set({"Cisco;" + dir("cisco") + ";No"});
    // Clearing the table in the dialog would normally be stored on OK. The row must still be in
    // the preference afterwards, which sets this path apart from an ordinary import.
    ASSERT_EQ(play("click btn_clear_all\nclick import_modified_cbox\nok\n"), ETSC_DBOX_CLOSED_OK);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("You must include at least one vendor."), 0);
    // Shows that a run did take place, so the zero calls of the plugin below do not merely mean
    // that nothing started.
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Completed Import"), 1);
    EXPECT_EQ(cisco.dir_table_calls, 0);
    EXPECT_EQ(dir_rows_get(), (std::vector<std::string>{"Cisco;" + dir("cisco") + ";No"}));
}

// Editing the directory table through the dialog: each script's rows reach the run and the
// preference.
TEST_F(StartDialog, DirectoryTableEditsReachTheRunAndThePreference) {
    // The folder names contain "Edit": a typed path is a directory, not the menu's Edit entry.
    const std::string c = dir("cisco"), j = dir("juniper");
    // The word comes from this test's own name, through the folder made in SetUp. Renaming the
    // test without "Edit" in it would remove the condition the cases depend on, and this check
    // then stops the test.
    ASSERT_NE(c.find("Edit"), std::string::npos);
    // Scripts address a cell by row and then column, both from 0: column 0 is the vendor, 1 the
    // directory, 2 the subfolder choice. The row just past the stored ones is the extra row, so
    // with one stored row "cell-store dir_table 1 1" types into the directory of a new entry. The
    // nodes and absent lists show which folders the run really read.
    struct Case {
        const char *name;
        std::vector<std::string> before;
        std::string script;
        std::vector<std::string> after;
        std::vector<const char *> nodes, absent;
    } cases[] = {
        {"type a directory into the extra row and pick its vendor",
         {"Cisco;" + c + ";No"},
         "cell-store dir_table 1 1 " + j + "\ncell-click dir_table 1 0\nchoose dir_table 1 0 Juniper\nok\n",
         {"Cisco;" + c + ";No", "Juniper;" + j + ";No"},
         {"R1", "J1"},
         {"R3"}},
        {"include subfolders by clicking the cell",
         {"Cisco;" + c + ";No"},
         "cell-click dir_table 0 2\nok\n",
         {"Cisco;" + c + ";Yes"},
         {"R1", "R3"},
         {"J1"}},
        {"delete the selected row",
         {"Cisco;" + c + ";No", "Juniper;" + j + ";No"},
         "select dir_table 0 1\nclick btn_delete_row\nok\n",
         {"Juniper;" + j + ";No"},
         {"J1"},
         {"R1"}},
        {"duplicate the selected row and make the copy Juniper's",
         {"Cisco;" + j + ";No"},
         "select dir_table 0 0\nclick btn_duplicate_row\ncell-click dir_table 1 0\nchoose dir_table 1 0 Juniper\nok\n",
         {"Cisco;" + j + ";No", "Juniper;" + j + ";No"},
         {"J1"},
         {"R1"}},
        {"a row for both vendors feeds both plugins",
         {"Cisco and Juniper;" + c + ";No"},
         "ok\n",
         {"Cisco and Juniper;" + c + ";No"},
         {"R1"},
         {"J1"}},
        {"the browse button's chooser fills the selected row's directory",
         {"Juniper;" + c + ";No"},
         "select dir_table 0 1\nfile " + j + "\nclick btn_browse\nok\n",
         {"Juniper;" + j + ";No"},
         {"J1"},
         {"R1"}},
        {"a cancelled chooser leaves the row as it was",
         {"Cisco;" + c + ";No"},
         "select dir_table 0 1\nfile-cancel\nclick btn_browse\nok\n",
         {"Cisco;" + c + ";No"},
         {"R1"},
         {"J1"}},
        {"storing Browse on the extra row asks the plugin and adds a row for both vendors",
         {"Cisco;" + c + ";No"},
         "cell-store dir_table 1 1 Browse\nok\n",
         {"Cisco;" + c + ";No", "Cisco and Juniper;" + j + ";No"},
         {"R1", "J1"},
         {}},
        {"the menu's Edit entry and an empty text keep the directory",
         {"Cisco;" + c + ";No"},
         "cell-store dir_table 0 1 Edit...\ncell-store dir_table 0 1 \"\"\nok\n",
         {"Cisco;" + c + ";No"},
         {"R1"},
         {}},
        {"Delete Row from the cell menu",
         {"Cisco;" + c + ";No", "Juniper;" + j + ";No"},
         "cell-store dir_table 0 1 Delete Row\nok\n",
         {"Juniper;" + j + ";No"},
         {"J1"},
         {"R1"}},
    };
    // Used by the case that stores Browse on the extra row. Only the Cisco plugin gets an answer,
    // yet the new row is for both vendors, which is how J1 is imported there.
    cisco.browse_answer = j;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh model for each case, so a node found below comes from this run and an absent one
        // was not left over from the case before.
        Ets_Model_New(nullptr, "net");
        Ets_Msg_Entries_Clear();
        dir_rows_set(k.before);
        ASSERT_EQ(play(k.script), ETSC_DBOX_CLOSED_OK);
        EXPECT_EQ(dir_rows_get(), k.after);
        for (const char *n : k.nodes) EXPECT_TRUE(node_exists(n)) << n;
        for (const char *n : k.absent) EXPECT_FALSE(node_exists(n)) << n;
        // Removes the summary of this run before the next one starts; TearDown would only handle
        // the last.
        Rtr_Summary_Destroy(Rtr_Summary_Access());
        Rtr_Summary_Set(nullptr);
    }
    // Three of the ten cases end with a Juniper row alone (delete the selected row, the browse
    // button's chooser, Delete Row from the menu), which leaves 7. A run asks the plugin once even
    // when two rows concern it, as in the Browse case with its Cisco row and its row for both
    // vendors.
    EXPECT_EQ(cisco.dir_table_calls, 7) << "only the runs with a Cisco row include the Cisco plugin";
}

// The mode buttons: a full run clears the model, a merge keeps what is there. While a recorded
// script plays, the stored import type presets the buttons and OK reads them.
TEST_F(StartDialog, ModeButtonsDecideWhetherTheModelIsClearedFirst) {
    // A stored_type of 0 means a full run and 1 a merge. The third and the fifth case store the
    // same 1 and run the same script; only recorded_play differs, and with it whether the node OLD
    // survives.
    struct Case {
        const char *name;
        int32_t stored_type;
        bool recorded_play;
        const char *script;
        bool old_kept;
    } cases[] = {
        {"full by default", 0, false, "ok\n", false},
        {"merge clicked", 0, false, "click import_merge\nok\n", true},
        {"merge preset while a recorded script plays", 1, true, "ok\n", true},
        {"full clicked over a merge preset", 1, true, "click import_full\nok\n", false},
        {"a stored merge type outside recorded play is not read", 1, false, "ok\n", false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Ets_Model_New(nullptr, "net");
        EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
        // OLD is in none of the configuration files, so it can be in the model after the run only
        // if the run did not clear it.
        Ets_Topo_Node_Create(nullptr, Ets_Topo_Top_Get(nullptr, model), "OLD", "router");
        ASSERT_TRUE(node_exists("OLD"));
        dir_rows_set({"Cisco;" + dir("cisco") + ";No"});
        int32_t type = k.stored_type;
        prg_preference_value_set(2, group, "device_import.import_type", "", 0, &type);
        rtr_import_options_reset();
        Mmi_Gui_Raw_Scripting_Play_Mode_Set(k.recorded_play ? 1 : 0);
        ASSERT_EQ(play(k.script), ETSC_DBOX_CLOSED_OK);
        // The play mode is global, so it is switched off again before the next case and the next
        // test.
        Mmi_Gui_Raw_Scripting_Play_Mode_Set(0);
        EXPECT_EQ(node_exists("OLD"), k.old_kept);
        // Expected in every case: it shows that the import ran, so OLD was not kept just because
        // nothing happened.
        EXPECT_TRUE(node_exists("R1"));
        EXPECT_EQ(RtrE_Incremental_Import, 0) << "the run's flags are reset after it";
        Rtr_Summary_Destroy(Rtr_Summary_Access());
        Rtr_Summary_Set(nullptr);
    }
}

// Where the browse button's chooser opens: the row's directory, else the last row of its vendor,
// else the last row for both vendors, else the plugin's last choice; a folder that does not
// exist is not offered. A choice becomes the plugin's last choice.
TEST_F(StartDialog, BrowseChooserStartsAtTheNearestKnownDirectory) {
    const std::string c = dir("cisco"), j = dir("juniper");
    // The rows put the candidates in competition: in the second case the selected row 2 has only a
    // placeholder, rows 0 and 1 are both Juniper's, and the later one wins, so the start is c. In
    // plugin_last only null or not null counts; the directory remembered is c whatever the text
    // says.
    struct Case {
        const char *name;
        std::vector<std::string> rows;
        int row;
        const char *plugin_last;
        std::string title, start;
    } cases[] = {
        {"the row's own directory", {"Cisco;" + c + ";No"}, 0, nullptr, "Select Cisco Config File Directory", c},
        {"the last row of the same vendor",
         {"Juniper;" + j + ";No", "Juniper;" + c + ";No", "Juniper;Specify...;No"},
         2,
         nullptr,
         "Select Juniper Config File Directory",
         c},
        {"the last row for both vendors",
         {"Cisco and Juniper;" + j + ";No", "Cisco;Specify...;No"},
         1,
         nullptr,
         "Select Cisco Config File Directory",
         j},
        {"the plugin's last choice",
         {"Cisco and Juniper;Specify...;No"},
         0,
         "LAST",
         "Select Cisco and Juniper Config File Directory",
         c},
        {"a start that is no directory is not offered",
         {"Cisco;" + c + "/r1.cfg;No"},
         0,
         nullptr,
         "Select Cisco Config File Directory",
         ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        dir_rows_set(k.rows);
        // The case before left its chosen directory as the plugin's last choice. Without this it
        // could serve as the start in a case that expects another one or none.
        options_forget();
        if (k.plugin_last) Rtr_Plugin_Options_Set(&cisco.record, c.c_str());
        // The chooser's answer is queued before the click that opens the chooser. The dialog is
        // then cancelled, so no import runs, and the check at the end shows that the choice is
        // remembered all the same.
        const std::string script = "select dir_table " + std::to_string(k.row) + " 1\nfile " + j + "\nclick btn_browse\ncancel\n";
        ASSERT_EQ(play(script), ETSC_DBOX_CLOSED_CANCEL);
        EXPECT_EQ(std::string(Ets_File_Chooser_Last_Title_Get()), k.title);
        EXPECT_EQ(std::string(Ets_File_Chooser_Last_Start_Get()), k.start);
        // Both title tests are needed. "Select Cisco and Juniper Config File Directory" contains
        // "Juniper Config" too, but it also names Cisco, and for a row of both vendors the Cisco
        // plugin keeps the choice.
        RtrT_Router_Plugin *asked =
            k.title.find("Juniper Config") != std::string::npos && k.title.find("Cisco") == std::string::npos ? &juniper.record
                                                                                                              : &cisco.record;
        EXPECT_STREQ(Rtr_Plugin_Options_Get(asked), j.c_str()) << "the choice is remembered";
    }
}

// Reimporting selected devices with nothing selected: the message dialog, and no run.
TEST_F(StartDialog, ReimportSelectedWithoutASelectionShowsWhyAndDoesNotRun) {
    dir_rows_set({"Cisco;" + dir("cisco") + ";No"});
    ASSERT_EQ(play("click import_selected\nok\n"), ETSC_DBOX_CLOSED_OK);
    // Only asks whether the message dialog was shown; how it was closed does not matter. The start
    // dialog itself still counts as closed with OK.
    EXPECT_NE(Ets_Dbox_Last_Close_Get("router_core_import_none_selected"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Completed Import"), 0);
    EXPECT_FALSE(node_exists("R1"));
    EXPECT_EQ(RtrE_Incremental_Import, 0);
}

TEST_F(StartDialog, WithoutPluginsTheNoPluginsDialogShowsInstead) {
    prg_list_clear(&rtr_plugin_list, nullptr);
    // Does not use play, which queues its script for the start dialog; here that dialog must never
    // open, as the last check confirms.
    Ets_Dbox_Script_Queue("router_core_import_noplugins", "ok\n");
    rtr_import_start(nullptr);
    EXPECT_EQ(Ets_Dbox_Last_Close_Get("router_core_import_noplugins"), ETSC_DBOX_CLOSED_OK);
    EXPECT_EQ(Ets_Dbox_Last_Close_Get(dialog), ETSC_DBOX_CLOSED_NONE);
}

} // namespace
