/* Reimport of selected and modified devices: the files recorded in the nodes' "Import
 * Information" reach the plugins of their vendors as explicit file lists. */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/rtr_device.h"
#include "dci_import.h"
#include "ets_extattr.h"
#include "ets_obj.h"
#include "ets_objlist.h"
#include "ets_selection.h"
#include "ets_topo.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_plugin.h"
#include "import/rtr_summary.h"
#include "run/reimport_files.h"
#include "support/messages.h"
#include "vos_file.h"

namespace fs = std::filesystem;

namespace {

// Checks which recorded configuration files a reimport hands to which vendor's plugin. The fixture
// builds a temporary folder, two plugins with their own file selections, a summary and an
// assessment database. node() creates a device whose "Import Information" names files that it also
// writes to disk with a chosen modification time. A test then passes nodes to one of the init
// functions with mode 2, which takes files regardless of date, or mode 3, which takes changed
// devices, and inspects the selections, the plugin list and the reports. The selections are not
// emptied between runs within a test.
std::vector<std::string> files_of(const RtrT_Plugin_File_Selection &sel) {
    std::vector<std::string> out;
    // Keeps the order of the list, so the comparisons check order as well as content. Folders are
    // cut off because the temporary root differs from run to run.
    for (int32_t i = 0; i < prg_list_size(sel.files); ++i)
        out.push_back(fs::path(static_cast<const char *>(prg_list_access(sel.files, i))).filename().string());
    return out;
}

// The plugins are created for every test but enter the global plugin list through load() alone, so
// a test decides which vendors have a plugin.
class Reimport : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID in the name keeps test programs running at the same time out of each
        // other's files.
        root_ = fs::temp_directory_path() / ("reimport_test_" + std::to_string(::getpid()));
        // A folder left behind by an aborted run with the same process ID would otherwise bring
        // old files into the test.
        fs::remove_all(root_);
        fs::create_directories(root_ / "dci_backup_configs");
        Dci_Utility_Tfile_Root_Set(root_.c_str());
        Ets_Model_New(&model_, "reimport_test");
        Ets_Topo_Top_Get(&top_, model_);
        // The global list may already hold plugins. TearDown trims it back to this length from the
        // tail, where load() inserts.
        base_ = prg_list_size(&rtr_plugin_list);
        // The vendor index is also the index into sel_ and plugins_. Index 0 is the plugin that
        // receives the "Cisco Systems" files in these tests.
        for (int32_t v : {0, 1}) {
            RtrT_Router_Plugin *p = Rtr_Plugin_Create();
            p->vendor_index = v;
            p->selection_ptr = &sel_[v];
            plugins_.push_back(p);
        }
        summary_ = Rtr_Summary_Create();
        Rtr_Summary_Set(summary_);
        dci_create_model_assessment_database(1, 0);
        state_.plugins = prg_list_create();
    }
    void TearDown() override {
        while (prg_list_size(&rtr_plugin_list) > base_) prg_list_remove(&rtr_plugin_list, PRGC_LISTPOS_TAIL);
        // Runs after the plugins have been taken off the global list, so that list does not keep
        // pointers to destroyed plugins.
        for (RtrT_Router_Plugin *p : plugins_) Rtr_Plugin_Destroy(p);
        for (auto &s : sel_) prg_list_destroy(s.files, 1);
        // This list merely refers to plugins, which were destroyed through plugins_ above.
        prg_list_destroy(state_.plugins, 0);
        // The summary is unset first so that the global does not point to a destroyed one.
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Destroy(summary_);
        Dci_Utility_Tfile_Root_Set(nullptr);
        fs::remove_all(root_);
    }
    void load(std::initializer_list<int> which) {
        for (int w : which) prg_list_insert(&rtr_plugin_list, plugins_[w], PRGC_LISTPOS_TAIL);
    }
    // A node recording files (type, stored name) of one vendor, imported at `imported`; each file
    // is written into the saved-configuration folder with modification date `modified`.
    EtsT_Obj_Handle node(const char *name, const char *vendor, std::vector<std::pair<const char *, const char *>> files,
                         VosT_Date imported, VosT_Date modified) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        EtsT_Obj_Extended_Attr_Desc desc;
        EXPECT_EQ(Ets_Obj_Extended_Attr_Desc_Public_Load("II_Attr", &desc), 1);
        // The attribute has to be attached before anything can be stored in it; the plain node in
        // the selection test skips this step and so has no record at all.
        EXPECT_EQ(Ets_Obj_Extended_Attr_Add(n, "Import Information", &desc), 1);
        // Row [0] can be addressed once the count is 1. The same holds for the Files table inside
        // it, whose count is set to the number of files.
        Ets_Obj_Attr_Set(n, "Import Information.count", 1);
        EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(n, "Import Information [0].Vendor", vendor), 1);
        Ets_Obj_Attr_Set(n, "Import Information [0].Files.count", static_cast<int32_t>(files.size()));
        char stamp[64];
        // All files of a node get the same import time, stored as local time text, which is the
        // form the modification check takes.
        Vos_Date_To_Str_Local(imported, stamp, sizeof stamp);
        int i = 0;
        for (auto [type, file] : files) {
            const std::string row = "Import Information [0].Files [" + std::to_string(i++) + "].";
            EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(n, (row + "Type").c_str(), type), 1);
            Ets_Obj_Attr_Set(n, (row + "File").c_str(), file);
            Ets_Obj_Attr_Set(n, (row + "Timestamp").c_str(), static_cast<const char *>(stamp));
            const fs::path p = root_ / "dci_backup_configs" / file;
            // The stream is a temporary that closes at the end of this statement. The modification
            // time must be set after that, or the write would replace it.
            std::ofstream(p) << "hostname " << name << "\n";
            /* A stored copy's time is whole seconds, as the import leaves it. */
            fs::last_write_time(p, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(modified))));
        }
        return n;
    }
    // The caller destroys the returned list after the init call.
    EtsT_Obj_List *list(std::initializer_list<EtsT_Obj_Handle> objs) {
        EtsT_Obj_List *l = Ets_Obj_List_Create();
        for (EtsT_Obj_Handle h : objs) Ets_Obj_List_Insert(l, h, -1);
        return l;
    }

    fs::path root_;
    EtsT_Obj_Handle model_{}, top_{};
    int32_t base_ = 0;
    // Owned by the fixture and pointed to by the plugins, so a test reads what was handed over
    // straight from here.
    RtrT_Plugin_File_Selection sel_[2] = {};
    std::vector<RtrT_Router_Plugin *> plugins_;
    RtrT_Summary *summary_ = nullptr;
    RtrT_Start_Dbox_State state_{};
};

TEST_F(Reimport, SelectedNodesHandTheirFilesToTheirVendorsPlugins) {
    load({0, 1});
    const VosT_Date t = 1700000000;
    EtsT_Obj_Handle r1 = node("R1", "Cisco Systems", {{"Configuration", "r1.cfg"}}, t, t);
    EtsT_Obj_Handle r2 = node("R2", "Cisco Systems", {{"Configuration", "r2.cfg"}}, t, t);
    EtsT_Obj_Handle bare;
    Ets_Topo_Node_Create(&bare, top_, "plain", "router");            // no "Import Information"
    // Puts a plugin in the run list beforehand to show that the reimport replaces the dialog's
    // choice: afterwards the list holds plugin 0 alone.
    prg_list_insert(state_.plugins, plugins_[1], PRGC_LISTPOS_TAIL); // chosen in the dialog
    EtsT_Obj_List *sel = list({r1, bare, r2});
    ASSERT_EQ(Ets_Model_Selection_Set(model_, sel), 1);
    // The plain node counts as selected too. It adds no file and, as the checks below show, does
    // not stop the nodes around it.
    EXPECT_EQ(Ets_Model_Selection_Count_Get(model_), 3);
    rtr_import_incremental_selected_init(&state_, 2);
    Ets_Obj_List_Destroy(sel);

    EXPECT_EQ(files_of(sel_[0]), (std::vector<std::string>{"r2.cfg", "r1.cfg"})); // later file first
    EXPECT_EQ(sel_[0].explicit_files, 1);
    // Plugin 1 is loaded but none of the nodes belongs to its vendor, so its selection stays in
    // its ordinary state.
    EXPECT_EQ(sel_[1].explicit_files, 0);
    ASSERT_EQ(prg_list_size(state_.plugins), 1);
    EXPECT_EQ(prg_list_access(state_.plugins, 0), plugins_[0]);
    Ets_Model_Selection_Set(model_, nullptr);
}

TEST_F(Reimport, ModifiedModeHandsOverOnlyChangedDevicesAndBothOfTheirFiles) {
    load({0});
    const VosT_Date t = 1700000000;
    // Its file is 60 seconds older than the recorded import, which counts as unchanged.
    EtsT_Obj_Handle same = node("S", "Cisco Systems", {{"Configuration", "s.cfg"}}, t, t - 60);
    EtsT_Obj_Handle msw =
        node("M", "Cisco Systems", {{"Configuration", "m.cfg"}, {"Configuration (Layer 3)", "m-l3.cfg"}}, t, t - 60);
    // Only the layer-3 file changed after the import.
    fs::last_write_time(root_ / "dci_backup_configs" / "m-l3.cfg",
                        fs::file_time_type::clock::now() + std::chrono::seconds(t + 60 - std::time(nullptr)));
    EtsT_Obj_List *all = list({same, msw});
    rtr_import_incremental_objects_init(&state_, 3, all);
    Ets_Obj_List_Destroy(all);
    // One changed file is enough to hand over both files of the device. The later file goes to the
    // head of the list, so the layer 3 file, handed second, is read first.
    EXPECT_EQ(files_of(sel_[0]), (std::vector<std::string>{"m-l3.cfg", "m.cfg"})); // type 0 handed first
    EXPECT_EQ(prg_list_size(state_.plugins), 1);
}

// Regression: a node recording only a layer-3 file was reimported on every run of mode 3.
TEST_F(Reimport, ModifiedModeComparesALayer3OnlyNodeOnItsFile) {
    load({0});
    const VosT_Date t = 1700000000;
    // Imported at t and last changed at t - 60, so mode 3 must leave it out; the other node's file
    // changed at t + 60 and must be taken.
    EtsT_Obj_Handle same = node("L", "Cisco Systems", {{"Configuration (Layer 3)", "l-l3.cfg"}}, t, t - 60);
    EtsT_Obj_Handle changed = node("K", "Cisco Systems", {{"Configuration (Layer 3)", "k-l3.cfg"}}, t, t + 60);
    EtsT_Obj_List *all = list({same, changed});
    rtr_import_incremental_objects_init(&state_, 3, all);
    EXPECT_EQ(files_of(sel_[0]), (std::vector<std::string>{"k-l3.cfg"}));
    rtr_import_incremental_objects_init(&state_, 2, all); // mode 2 takes both regardless of dates
    Ets_Obj_List_Destroy(all);
    // The first run's entry is still in the selection. Mode 2 puts l-l3.cfg in front of it and
    // then k-l3.cfg in front of that, which gives three entries with k-l3.cfg at both ends.
    EXPECT_EQ(files_of(sel_[0]), (std::vector<std::string>{"k-l3.cfg", "l-l3.cfg", "k-l3.cfg"}));
}

TEST_F(Reimport, VendorsWithoutPluginAndGenericFiles) {
    load({0});
    const VosT_Date t = 1700000000;
    // No loaded plugin serves this vendor, since load() was given index 0 alone.
    EtsT_Obj_Handle j = node("J1", "Juniper Networks", {{"Configuration", "j1.conf"}}, t, t);
    EtsT_Obj_Handle g = node("G1", "Generic", {{"Configuration", "g1.cfg"}}, t, t);
    EtsT_Obj_List *all = list({j, g});
    rtr_import_incremental_objects_init(&state_, 3, all); // unchanged files: nothing in mode 3
    EXPECT_EQ(prg_list_size(summary_->skipped_files), 0);
    rtr_import_incremental_objects_init(&state_, 2, all);
    Ets_Obj_List_Destroy(all);
    EXPECT_TRUE(files_of(sel_[0]).empty());
    EXPECT_EQ(prg_list_size(state_.plugins), 0); // no file handed over: nothing to run
    // Two nodes lead to one skipped file in the summary and one assessment record, and the record
    // names g1.cfg. The run in mode 3 before it added nothing to the summary.
    ASSERT_EQ(prg_list_size(summary_->skipped_files), 1);
    EXPECT_EQ(static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(summary_->skipped_files, 0))->cisco_reason, 19);
    ASSERT_EQ(Dci_Model_Assessment_Records_Count(), 1);
    const DciT_Mcr_Record_Cfg_File *rec = Dci_Model_Assessment_Records_Get(0);
    EXPECT_EQ(rec->code, 108);
    EXPECT_EQ(rec->status, 1);
    EXPECT_NE(std::string(rec->hostname).find("g1.cfg"), std::string::npos);
}

// A node whose configuration has no stored copy (an import without backups records the file it
// read, with its folder): the recorded file is read where it is; one found neither way is named
// as skipped (the file does not exist), in the summary and the message window, and nothing is
// handed over for it.
TEST_F(Reimport, FilesWithoutStoredCopiesAreReadWhereTheImportReadThem) {
    load({0});
    const VosT_Date t = 1700000000;
    // Lies outside the saved-configuration folder, so it can be found through its recorded path
    // but not as a stored copy.
    const fs::path original = root_ / "net" / "r1.cfg";
    fs::create_directories(original.parent_path());
    std::ofstream(original) << "hostname r1\n";
    struct Case {
        const char *name;
        std::string recorded;
        bool handed;
    } cases[] = {
        {"original", original.string(), true},
        {"gone", (root_ / "net" / "gone.cfg").string(), false},
        {"copy gone", "lost.cfg", false}, // a stored copy's name, the copy deleted
    };
    Ets_Msg_Entries_Clear();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The helper needs a file to write, so a placeholder is recorded first and the next line
        // replaces its name with the one under test.
        EtsT_Obj_Handle n = node(c.name, "Cisco Systems", {{"Configuration", "placeholder.cfg"}}, t, t);
        Ets_Obj_Attr_Set(n, "Import Information [0].Files [0].File", c.recorded.c_str());
        // The selection carries over from case to case, so it is emptied to let the size checks
        // below speak of this case alone. The summary is not emptied; its growth is measured
        // instead.
        prg_list_clear(sel_[0].files, prg_mem_free);
        const int32_t skipped = prg_list_size(summary_->skipped_files);
        EtsT_Obj_List *one = list({n});
        rtr_import_incremental_objects_init(&state_, 2, one);
        Ets_Obj_List_Destroy(one);
        if (c.handed) {
            ASSERT_EQ(prg_list_size(sel_[0].files), 1);
            // Compares the whole path, because the folder the file is read from is the point of
            // this case.
            EXPECT_EQ(static_cast<const char *>(prg_list_access(sel_[0].files, 0)), c.recorded);
            EXPECT_EQ(prg_list_size(summary_->skipped_files), skipped);
            continue;
        }
        EXPECT_EQ(prg_list_size(sel_[0].files), 0);
        ASSERT_EQ(prg_list_size(summary_->skipped_files), skipped + 1);
        // The newest entry is at the tail, after those of earlier cases.
        const auto *entry = static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(summary_->skipped_files, PRGC_LISTPOS_TAIL));
        EXPECT_EQ(std::string(entry->name), c.recorded);
        EXPECT_EQ(entry->cisco_reason, 1);
        // A single message must hold both the node's name and the recorded file. The name is
        // matched with its brackets, so "node (gone)" is not found in a message about "node (copy
        // gone)".
        bool named = false;
        for (const std::string &m : message_entries())
            named = named || (m.find(std::string("node (") + c.name + ")") != std::string::npos &&
                              m.find(c.recorded) != std::string::npos);
        EXPECT_TRUE(named);
    }
}

// The listings and rule bases a node records go with its configuration: noted for the file handed
// over, each where it is read from; a file that is gone is left out, and a node whose files are not
// handed over notes nothing.
TEST_F(Reimport, ListingsAndRuleBasesAreNotedWithTheirConfiguration) {
    load({0});
    const VosT_Date t = 1700000000;
    EtsT_Obj_Handle gw = node("gw", "Cisco Systems",
                              {{"Configuration", "gw.C"},
                               {"Show Listings", "gw-show.log"},
                               {"Rule Base", "gw-rules.fws"},
                               {"Show Listings", "gone.log"}},
                              t, t + 60);
    // Removed after node() has written it, so the node still records a file that no longer exists.
    fs::remove(root_ / "dci_backup_configs" / "gone.log");
    EtsT_Obj_Handle same =
        node("same", "Cisco Systems", {{"Configuration", "same.cfg"}, {"Show Listings", "same.log"}}, t, t - 60);
    EtsT_Obj_List *all = list({gw, same});
    rtr_import_incremental_objects_init(&state_, 3, all);
    Ets_Obj_List_Destroy(all);
    // The selection holds the configuration alone; the other files are reached through the
    // companion functions, with the handed path as the key.
    ASSERT_EQ(files_of(sel_[0]), (std::vector<std::string>{"gw.C"}));
    const char *handed = static_cast<const char *>(prg_list_access(sel_[0].files, 0));
    std::vector<std::string> noted;
    for (int32_t i = 0; i < Rtr_Import_Companion_File_Count(handed); ++i) {
        int32_t kind = -1;
        const char *file = Rtr_Import_Companion_File_Get(handed, i, &kind);
        ASSERT_NE(file, nullptr);
        noted.push_back(fs::path(file).filename().string() +
                        (kind == RTRC_DEVICE_COMPANION_RULE_BASE ? " rule base" : " listings"));
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    // Follows the order of the node's file rows and closes over the missing one: four rows, less
    // the configuration and gone.log, leave two.
    EXPECT_EQ(noted, (std::vector<std::string>{"gw-show.log listings", "gw-rules.fws rule base"}));
    // Indexes 0 and 1 are in use, so 2 is the first one past the end and gives null.
    EXPECT_EQ(Rtr_Import_Companion_File_Get(handed, 2, nullptr), nullptr);
    // The stored files of this node exist, but its configuration was unchanged and not handed
    // over, so nothing may be noted under its path.
    EXPECT_EQ(Rtr_Import_Companion_File_Count((root_ / "dci_backup_configs" / "same.cfg").c_str()), 0);
    rtr_import_companion_files_clear();
    EXPECT_EQ(Rtr_Import_Companion_File_Count(handed), 0);
}

TEST_F(Reimport, ModificationTest) {
    const fs::path p = root_ / "f.cfg";
    std::ofstream(p) << "x\n";
    const VosT_Date t = 1700000000;
    // Converts t to the file clock by moving its current time by the distance between t and now.
    // The fraction of a second that remains does not matter against the one-hour margins below.
    fs::last_write_time(p, fs::file_time_type::clock::now() + std::chrono::seconds(t - std::time(nullptr)));
    char before[64], after[64];
    Vos_Date_To_Str_Local(t - 3600, before, sizeof before);
    Vos_Date_To_Str_Local(t + 3600, after, sizeof after);
    EXPECT_TRUE(rtr_import_incremental_file_modified(p.c_str(), before));
    EXPECT_FALSE(rtr_import_incremental_file_modified(p.c_str(), after));
    // A date that cannot be read, like a missing path, counts as not modified.
    EXPECT_FALSE(rtr_import_incremental_file_modified(p.c_str(), "not a date"));
    EXPECT_FALSE(rtr_import_incremental_file_modified(nullptr, before));
}

/* A stored copy's time is settled to whole seconds when it is made, so that an edit in the same
 * second as the import still shows; another file's time is compared to the second only. */
TEST_F(Reimport, EditInTheImportsOwnSecondShowsOnAStoredCopy) {
    const fs::path p = root_ / "copy.cfg";
    std::ofstream(p) << "x\n";
    const int32_t t = 1700000000;
    // Sets the file's time to second t plus the given milliseconds, so 400 and 700 fall within the
    // import's own second and 1200 falls in the next.
    const auto at = [&](std::chrono::milliseconds past) {
        fs::last_write_time(p, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(t)) + past));
    };
    at(std::chrono::milliseconds(400));
    // Drops the 400 milliseconds, which is what later lets any fraction of a second on a stored
    // copy reveal an edit.
    rtr_stored_copy_time_settle(p.c_str());
    EXPECT_FALSE(rtr_stored_copy_edited(p.c_str(), t, true)) << "the copy as made";
    at(std::chrono::milliseconds(700)); /* edited in the same second */
    EXPECT_TRUE(rtr_stored_copy_edited(p.c_str(), t, true));
    EXPECT_FALSE(rtr_stored_copy_edited(p.c_str(), t, false)) << "a file the import did not copy: seconds only";
    // 1200 milliseconds past t lies in second t + 1, so comparing whole seconds is enough to show
    // the change.
    at(std::chrono::milliseconds(1200));
    EXPECT_TRUE(rtr_stored_copy_edited(p.c_str(), t, false));
    // A file that does not exist counts as not edited, even when it is treated as a stored copy.
    EXPECT_FALSE(rtr_stored_copy_edited((root_ / "missing.cfg").c_str(), t, true));
}

} // namespace
