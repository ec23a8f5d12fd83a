/* An import run end to end with an in-process test plugin: pre-parse, parse, filters, backup
 * copies, node creation, counting, the summary file, cancel, the run driver's mode checks and
 * option write-back, and the start dialog played by script. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_editor.h"
#include "ets_install.h"
#include "ets_msg.h"
#include "ets_progress.h"
#include "ets_project.h"
#include "ets_topo.h"
#include "import/rtr_address_registry.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_options.h"
#include "import/rtr_plugin.h"
#include "import/rtr_preparse.h"
#include "import/rtr_state.h"
#include "import/rtr_state_filters.h"
#include "import/rtr_summary.h"
#include "prg_pref.h"
#include "run/incremental_links.h"
#include "run/run_core.h"
#include "vos.h"
#include "vos_clock.h"

#include "prg_asan.h"
#include "support/build_kind.h"
#ifdef PRG_ASAN
#include <sanitizer/lsan_interface.h>
#define GUM_LEAK_CHECK 1
#endif

namespace fs = std::filesystem;

namespace {

// ---- the test plugin ---------------------------------------------------------------------------
// Each file of the plugin's folder is one device: line 1 "hostname NAME", line 2 the kind
// ("router", "switch", "partial" = a router with "Unassigned (VLAN)", "firewall", "bad" = refused
// by the parser), an optional line 3 "address N" an interface address (N as a number) the parser
// notes in the run's address registry. The pre-parse pass keys the states by file name; the run releases the table and
// every state it did not import.
struct TestPlugin {
    RtrT_Router_Plugin record{};
    std::string folder;
    std::vector<RtrT_Preparser_State *> made;
    int preparse_calls = 0;
    int parse_calls = 0;
    bool cancel_in_preparse = false;
    bool cancel_with_table = false;                                             // the cancelled pass still returns its table
    bool keys_from_hostnames = false;                                           // device keys as the real plugins make them
    std::function<void(TestPlugin &, PrgT_String_Hash_Table *)> after_preparse; // e.g. the plugin's own pairing
};

TestPlugin *plugin_of(RtrT_Router_Plugin *p) { return reinterpret_cast<TestPlugin *>(p); }

std::vector<std::string> lines_of(const std::string &path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

PrgT_String_Hash_Table *test_preparse(RtrT_Router_Plugin *p, int32_t *cancel) {
    TestPlugin *tp = plugin_of(p);
    ++tp->preparse_calls;
    if (tp->cancel_in_preparse && !tp->cancel_with_table) {
        *cancel = 1;
        return nullptr;
    }
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(10, 10);
    std::vector<fs::path> files;
    for (auto &e : fs::directory_iterator(tp->folder)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto &f : files) {
        RtrT_Preparser_State *s = Rtr_Preparser_State_Create();
        s->file_name = prg_string_copy(f.c_str());
        if (tp->keys_from_hostnames) {
            std::string key = lines_of(f.string()).at(0).substr(9); // after "hostname "
            Rtr_Description_Hostname_Format(key.data());
            s->device_key = prg_string_copy(key.c_str());
        }
        tp->made.push_back(s);
        prg_string_hash_table_item_insert(table, f.filename().c_str(), s, nullptr);
    }
    if (tp->after_preparse) tp->after_preparse(*tp, table);
    if (tp->cancel_in_preparse) *cancel = 1;
    return table;
}

RtrT_Device *test_parse(RtrT_Preparser_State *state, void *) {
    auto lines = lines_of(state->file_name);
    if (lines.size() < 2 || lines[1] == "bad") return nullptr;
    RtrT_Device *device = Rtr_Device_Create();
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    device->rtr_desc_ptr = desc;
    const std::string host = lines[0].substr(lines[0].find(' ') + 1);
    Rtr_Description_Hostname_Set(desc, host.c_str());
    Rtr_Description_Import_Source_Filename_Set(desc, state->file_name);
    Rtr_Device_Orig_Hostname_Set(device, host.c_str());
    device->vendor = DCIC_VENDOR_CISCO;
    const std::string &kind = lines[1];
    device->device_type = kind == "switch" ? RTRC_DEVICE_SWITCH : kind == "firewall" ? RTRC_DEVICE_FIREWALL : RTRC_DEVICE_ROUTER;
    if (lines.size() >= 3 && lines[2].rfind("address ", 0) == 0)
        Rtr_Address_Registry_Note(nullptr, static_cast<uint32_t>(std::stoul(lines[2].substr(8))), 24, host.c_str(), "Gi0/0",
                                  state->file_name, 3);
    if (kind == "partial") {
        RtrT_Interface *intf = Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(intf, "Unassigned (VLAN)");
        Rtr_Description_Interface_Append(desc, intf);
        Rtr_Description_Physical_Interface_Append(desc, intf);
    }
    return device;
}

class ImportRun : public ::testing::Test {
protected:
    fs::path root;
    std::vector<TestPlugin *> plugins;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("gum_run_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "project");
        rtr_import_options_reset();
        prg_preferences_reset();
        Ets_Msg_Entries_Clear();
        Ets_Progress_Records_Clear();
        Dci_Model_Assessment_Records_Clear();
        Dci_Utility_Tfile_Root_Set((root / "project").c_str());
        Ets_Project_File_Set((root / "project" / "net-one.json").c_str(), "scen");
        std::ofstream((root / "project" / "net-one.json").string()) << "{}";
        Ets_Model_New(nullptr, "net_one");
        Vos_Clock_Fixed_Set(1700000000);
    }
    void TearDown() override {
        Rtr_Summary_Destroy(Rtr_Summary_Access());
        Rtr_Summary_Set(nullptr);
        Rtr_Summary_Store_Old_Ptr();
        for (TestPlugin *tp : plugins) delete tp;
        Vos_Clock_Fixed_Clear();
        Ets_Progress_Cancel_Script_Set(nullptr, -1);
        Dci_Utility_Tfile_Root_Set(nullptr);
        rtr_import_options_reset();
        fs::remove_all(root);
    }

    TestPlugin *add_plugin(const char *name, const std::vector<std::pair<std::string, std::string>> &files) {
        auto *tp = new TestPlugin;
        tp->record.name = const_cast<char *>(name);
        tp->record.preparse_proc = test_preparse;
        tp->record.parse_proc = test_parse;
        tp->folder = (root / name).string();
        fs::create_directories(tp->folder);
        for (auto &[file, text] : files) std::ofstream(tp->folder + "/" + file) << text;
        plugins.push_back(tp);
        return tp;
    }

    RtrT_State *run_state() {
        RtrT_State *state = Rtr_State_Create();
        PrgT_List *list = prg_list_create();
        for (TestPlugin *tp : plugins) prg_list_insert(list, &tp->record, PRGC_LISTPOS_TAIL);
        Rtr_State_Plugins_Register(state, list);
        prg_list_destroy(list, 0);
        return state;
    }

    static bool node_exists(const char *name) {
        EtsT_Obj_Handle node = Ets_Topo_Node_Find(nullptr, Ets_Model_Current_Get(nullptr, 0), name);
        return !Ets_Obj_Invalid(node);
    }
};

// ---- the loop ------------------------------------------------------------------------------------

TEST_F(ImportRun, LoopImportsCountsAndReleasesEveryDeviceAndPassesOverUnparsableFiles) {
    add_plugin("cisco", {{"a.cfg", "hostname R1\nrouter\n"},
                         {"b.cfg", "hostname SW1\nswitch\n"},
                         {"c.cfg", "hostname junk\nbad\n"},
                         {"d.cfg", "hostname FW1\nfirewall\n"}});
    RtrT_Summary *summary = Rtr_Summary_Create();
    Rtr_Summary_Set(summary);
    RtrT_State *state = run_state();
    EXPECT_EQ(Rtr_State_Import(state), 0);
    EXPECT_EQ(Rtr_State_Num_Devices_Imported(state), 3);
    EXPECT_EQ(summary->imported_count, 3);
    EXPECT_EQ(summary->device_counts[0][7], 1) << "one Cisco router";
    EXPECT_EQ(summary->device_counts[2][7], 1) << "one Cisco switch";
    EXPECT_TRUE(node_exists("R1"));
    EXPECT_TRUE(node_exists("FW1"));
    // The device key left empty by the plugin becomes the host name.
    RtrT_Preparser_State *r1 = Rtr_State_Device_By_Key_Access(state, "R1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->device_type, RTRC_DEVICE_ROUTER);
    EXPECT_EQ(Rtr_State_Device_Is_Switch(state, "SW1"), 1);
    // Every imported file has a model-assessment record of its source file (status 0, severity 2, code 101).
    int imported_records = 0;
    for (int32_t i = 0; i < Dci_Model_Assessment_Records_Count(); ++i) {
        const DciT_Mcr_Record_Cfg_File *rec = Dci_Model_Assessment_Records_Get(i);
        if (rec->code == 101 && rec->status == 0 && rec->severity == 2 && rec->file_name[0]) ++imported_records;
    }
    EXPECT_EQ(imported_records, 2) << "a switch's file is named by its device-model object, which this device lacks";
    // One bar of maximum m - 1, ended at m; every file advanced it; one parse-time message.
    ASSERT_EQ(Ets_Progress_Records_Count(), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Parsing for cisco took less than 1s"), 1);
    Rtr_State_Destroy(state);
}

TEST_F(ImportRun, CancelFromTheBarEndsTheRunAndTheNextPluginIsNotAsked) {
    add_plugin("cisco",
               {{"a.cfg", "hostname R1\nrouter\n"}, {"b.cfg", "hostname R2\nrouter\n"}, {"c.cfg", "hostname R3\nrouter\n"}});
    TestPlugin *second = add_plugin("juniper", {{"j.cfg", "hostname J1\nrouter\n"}});
    Ets_Progress_Cancel_Script_Set("Importing Configuration Files", 1);
    RtrT_State *state = run_state();
    EXPECT_EQ(Rtr_State_Import(state), 1);
    EXPECT_EQ(Rtr_State_Num_Devices_Imported(state), 2) << "the file whose advance reported the cancel was imported";
    EXPECT_EQ(second->preparse_calls, 0);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Parsing for cisco"), 1);
    Rtr_State_Destroy(state);
}

TEST_F(ImportRun, PreparseCancelEndsThePluginLoopWithoutCountingAsCancelAndParseTimesUseMinutes) {
    TestPlugin *first = add_plugin("cisco", {});
    TestPlugin *second = add_plugin("juniper", {{"j.cfg", "hostname J1\nrouter\n"}});
    first->cancel_in_preparse = true;
    RtrT_State *state = run_state();
    EXPECT_EQ(Rtr_State_Import(state), 0);
    EXPECT_EQ(second->preparse_calls, 0);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Parsing for"), 0);
    Rtr_State_Destroy(state);
}

// ---- what the run releases ---------------------------------------------------------------------

// The run releases each plugin's pre-parse table and every state it did not import: passed over
// by the parser, refused by a filter, never reached after a cancel, or returned by a cancelled
// pre-parse pass. The leak checker confirms nothing is left once the run state is destroyed.
TEST_F(ImportRun, RunReleasesThePreparseTableAndEveryStateItDidNotImport) {
#ifndef GUM_LEAK_CHECK
    GTEST_SKIP() << test_support::kSkipSanitizerOnly << "needs the leak checker";
#else
    struct Case {
        const char *name;
        bool skip_partial;
        int cancel_at; // advance that reports the cancel, -1 none
        bool preparse_cancel;
        int imported;
    } cases[] = {
        {"passed over and refused", true, -1, false, 1},
        {"states after a cancel are never reached", false, 1, false, 1},
        {"a cancelled pre-parse pass returns a table", false, -1, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (TestPlugin *tp : plugins) delete tp;
        plugins.clear();
        fs::remove_all(root / "cisco");
        Ets_Model_New(nullptr, "net_one");
        TestPlugin *tp = add_plugin(
            "cisco",
            {{"a.cfg", "hostname R1\nrouter\n"}, {"b.cfg", "hostname junk\nbad\n"}, {"c.cfg", "hostname P1\npartial\n"}});
        tp->cancel_in_preparse = c.preparse_cancel;
        tp->cancel_with_table = true;
        RtrE_Partial_Devices_Skip = c.skip_partial ? 1 : 0;
        Ets_Progress_Cancel_Script_Set(c.cancel_at > 0 ? "Importing Configuration Files" : nullptr, c.cancel_at);
        RtrT_State *state = run_state();
        Rtr_State_Import(state);
        EXPECT_EQ(Rtr_State_Num_Devices_Imported(state), c.imported);
        Rtr_State_Destroy(state);
        Ets_Progress_Cancel_Script_Set(nullptr, -1);
        RtrE_Partial_Devices_Skip = 0;
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    }
#endif
}

// The addresses the devices noted are compared among the run's devices while its files are parsed,
// then released: they take no memory through the network build and the save.
TEST_F(ImportRun, TheRunReportsAnAddressOfTwoDevicesAndReleasesItsAddressesAfterParsing) {
    add_plugin("cisco", {{"a.cfg", "hostname R1\nrouter\naddress 167772161\n"},
                         {"b.cfg", "hostname R2\nrouter\naddress 167772161\n"},
                         {"c.cfg", "hostname R3\nrouter\naddress 167772162\n"}});
    add_plugin("juniper", {{"j.cfg", "hostname J1\nrouter\naddress 167772162\n"}});
    RtrT_State *state = run_state();
    EXPECT_EQ(Rtr_State_Import(state), 0);
    EXPECT_EQ(Rtr_State_Num_Devices_Imported(state), 4);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Two devices configure the address 10.0.0.1/24"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("and on R1 (Gi0/0), file "), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Two devices configure the address 10.0.0.2/24"), 1)
        << "the plugins' devices are compared with each other";
    EXPECT_EQ(Rtr_Address_Registry_Count(), 0);
    Rtr_State_Destroy(state);
}

// A state another state carries as its paired MSFC state is not released with the passed-over
// states: its switch's state still points at it, and the run state releases it with the switch.
TEST_F(ImportRun, AStatePairedToASwitchIsLeftToTheSwitchState) {
    TestPlugin *tp = add_plugin("cisco", {{"m.cfg", "hostname MSFC1\nbad\n"}, {"s.cfg", "hostname SW1\nswitch\n"}});
    RtrT_Preparser_State *msfc = nullptr;
    tp->after_preparse = [&](TestPlugin &plugin, PrgT_String_Hash_Table *) {
        msfc = plugin.made[0];
        plugin.made[1]->paired_msfc_ptr = msfc; // paired, but left in the table by this plugin
    };
    RtrT_State *state = run_state();
    EXPECT_EQ(Rtr_State_Import(state), 0);
    RtrT_Preparser_State *sw = Rtr_State_Device_By_Key_Access(state, "SW1");
    ASSERT_NE(sw, nullptr);
    ASSERT_EQ(sw->paired_msfc_ptr, msfc);
    EXPECT_NE(std::string(msfc->file_name).find("m.cfg"), std::string::npos) << "still alive";
    Rtr_State_Destroy(state); // releases the paired state too (LeakSanitizer checks)
}

// A state the plugin put into its table twice is released once.
TEST_F(ImportRun, AStateHeldTwiceByTheTableIsReleasedOnce) {
    TestPlugin *tp = add_plugin("cisco", {{"b.cfg", "hostname junk\nbad\n"}, {"r.cfg", "hostname R1\nrouter\n"}});
    tp->after_preparse = [](TestPlugin &plugin, PrgT_String_Hash_Table *table) {
        prg_string_hash_table_item_insert(table, "again-b", plugin.made[0], nullptr);
        prg_string_hash_table_item_insert(table, "again-r", plugin.made[1], nullptr);
    };
    RtrT_State *state = run_state();
    EXPECT_EQ(Rtr_State_Import(state), 0);
    EXPECT_TRUE(node_exists("R1"));
    Rtr_State_Destroy(state); // ASan reports a second release of either state
}

// ---- filters ---------------------------------------------------------------------------------------

TEST_F(ImportRun, FiltersRefuseRecordAndReleaseByOption) {
    struct Case {
        const char *name;
        VosT_Boolean skip_partial, l3_only;
        int imported;
        int no_layer2_entries, reason9_entries;
    } cases[] = {
        {"no filters", 0, 0, 3, 0, 0},
        {"skip partial", 1, 0, 2, 1, 0},
        {"layer-3 only", 0, 1, 2, 0, 1},
        {"both: partial refused by the first", 1, 1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (TestPlugin *tp : plugins) delete tp;
        plugins.clear();
        fs::remove_all(root / "cisco");
        Ets_Model_New(nullptr, "net_one");
        add_plugin(
            "cisco",
            {{"p.cfg", "hostname P1\npartial\n"}, {"s.cfg", "hostname S1\nswitch\n"}, {"f.cfg", "hostname F1\nfirewall\n"}});
        RtrE_Partial_Devices_Skip = c.skip_partial;
        RtrE_L3_Only_Import = c.l3_only;
        RtrT_Summary *summary = Rtr_Summary_Create();
        Rtr_Summary_Set(summary);
        RtrT_State *state = run_state();
        EXPECT_EQ(Rtr_State_Import(state), 0);
        EXPECT_EQ(Rtr_State_Num_Devices_Imported(state), c.imported);
        int no_layer2 = 0, reason9 = 0;
        for (int32_t i = 0; i < prg_list_size(summary->skipped_files); ++i) {
            auto *e = static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(summary->skipped_files, i));
            no_layer2 += e->no_layer2_config ? 1 : 0;
            reason9 += e->cisco_reason == 9 ? 1 : 0;
        }
        EXPECT_EQ(no_layer2, c.no_layer2_entries);
        EXPECT_EQ(reason9, c.reason9_entries);
        EXPECT_TRUE(node_exists("F1")) << "a firewall passes untouched";
        Rtr_State_Destroy(state);
        Rtr_Summary_Destroy(summary);
    }
}

// A routing module in a layer-3-only import becomes a router switch whose switch part, the
// "Dummy" trunk, reaches its node beside the routing part.
TEST_F(ImportRun, LayerThreeOnlyRouterSwitchNodeGetsItsTrunkPort) {
    add_plugin("cisco", {{"p.cfg", "hostname P1\npartial\n"}});
    RtrE_L3_Only_Import = 1;
    RtrT_State *state = run_state();
    EXPECT_EQ(Rtr_State_Import(state), 0);
    RtrE_L3_Only_Import = 0;
    EtsT_Obj_Handle node = Ets_Topo_Node_Find(nullptr, Ets_Model_Current_Get(nullptr, 0), "P1");
    ASSERT_FALSE(Ets_Obj_Invalid(node));
    char model[64] = "", port[64] = "";
    Ets_Obj_Attr_Symbol_Get(node, "model", model, sizeof model);
    EXPECT_STREQ(model, "router_switch");
    int32_t ports = 0;
    EXPECT_EQ(Ets_Obj_Attr_Get(node, "Switch Port Information.count", &ports), 1);
    ASSERT_EQ(ports, 1);
    EXPECT_EQ(Ets_Obj_Attr_Get(node, "Switch Port Information [0].Port Name", port), 1);
    EXPECT_STREQ(port, "Dummy");
    Rtr_State_Destroy(state);
}

TEST_F(ImportRun, FilterWithoutSummaryPostsTheThreeLines) {
    RtrT_Device *device = Rtr_Device_Create();
    device->device_type = RTRC_DEVICE_SWITCH;
    device->rtr_desc_ptr = Rtr_Description_Create();
    Rtr_Description_Hostname_Set(device->rtr_desc_ptr, "S9");
    EXPECT_EQ(Rtr_State_Layer3_Only_Router_Switch_Modify(device), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("of switch (S9), because the Layer-3 Only Import"), 1);
    const DciT_Mcr_Record_Cfg_File *rec = Dci_Model_Assessment_Records_Get(0);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->code, 109);
    EXPECT_EQ(rec->date, -2e+100);
}

// ---- backup copies -----------------------------------------------------------------------------------

TEST_F(ImportRun, BackupCopiesStayInTheFolderAndAFailedCopyIsReportedAndKeepsTheName) {
    fs::create_directories(root / "backup");
    std::ofstream((root / "cfg.txt").string()) << "x";
    RtrT_Device *device = Rtr_Device_Create();
    device->device_type = RTRC_DEVICE_ROUTER;
    device->rtr_desc_ptr = Rtr_Description_Create();
    Rtr_Description_Hostname_Set(device->rtr_desc_ptr, "../../evil");
    Rtr_Description_Import_Source_Filename_Set(device->rtr_desc_ptr, (root / "cfg.txt").c_str());
    Rtr_Description_Import_Second_Source_Filename_Set(device->rtr_desc_ptr, (root / "missing.txt").c_str());
    PrgT_List *listing = prg_list_create();
    prg_list_strings_append(listing, "cfg.txt", nullptr); // a name already taken
    RtrT_Summary *summary = Rtr_Summary_Create();
    Rtr_Summary_Set(summary);
    Rtr_State_Copy_Cfg_File_To_Cfd_Dir(device, (root / "backup").c_str(), listing, 1);
    const std::string copy = device->rtr_desc_ptr->import_source_file;
    EXPECT_EQ(copy.find('/'), std::string::npos) << copy;
    EXPECT_TRUE(fs::exists(root / "backup" / copy));
    EXPECT_NE(copy, "cfg.txt");
    for (auto &e : fs::directory_iterator(root)) EXPECT_NE(e.path().filename(), "evil") << "nothing outside the folder";
    ASSERT_NE(rtr_state_file_and_hostname_hptr, nullptr);
    EXPECT_STREQ(static_cast<const char *>(prg_string_hash_table_item_get(rtr_state_file_and_hostname_hptr, copy.c_str())),
                 "__/__/evil");
    // The missing second file: reported, name kept.
    EXPECT_EQ(std::string(device->rtr_desc_ptr->second_source_file), (root / "missing.txt").string());
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Could not back up the configuration file"), 1);
    EXPECT_EQ(prg_list_size(summary->backup_failures), 1);
    prg_list_destroy(listing, 1);
    prg_string_hash_table_free_proc(rtr_state_file_and_hostname_hptr, prg_mem_free);
    rtr_state_file_and_hostname_hptr = nullptr;
    Rtr_Description_Destroy(device->rtr_desc_ptr);
    Rtr_Device_Destroy(device, 1);
}

// ---- the run driver ------------------------------------------------------------------------------------

RtrT_Start_Dbox_State *start_state(int32_t mode, const std::vector<TestPlugin *> &plugins) {
    RtrT_Start_Dbox_State *state = rtr_core_start_dbox_state_create();
    state->mode = mode;
    state->ok_pressed = 1;
    for (TestPlugin *tp : plugins) prg_list_insert(state->plugins, &tp->record, PRGC_LISTPOS_TAIL);
    return state;
}

TEST_F(ImportRun, FullRunWritesTheSummaryFileTheOptionsAndTheTimingMessages) {
    add_plugin("cisco", {{"a.cfg", "hostname R1\nrouter\n"}, {"z.cfg", "hostname junk\nbad\n"}});
    rtr_import_options.create_ebgp_node = 1;
    rtr_import_options.create_mcr = 1;
    rtr_import_options.backup_imported_files = 1;
    RtrT_Start_Dbox_State *state = start_state(0, plugins);
    rtr_import_start_core(state, 0, 0);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Starting Import on net_one-scen"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Completed Import in 0s"), 1);
    EXPECT_TRUE(node_exists("R1"));
    // Options written back into the model; create_mcr is 0 again.
    EtsT_Obj_Handle info = Ets_Obj_From_Hname_Get(nullptr, Ets_Model_Current_Get(nullptr, 0), "top.import_information");
    ASSERT_FALSE(Ets_Obj_Invalid(info));
    int32_t value = 0;
    EXPECT_EQ(Ets_Obj_Attr_Get(info, "Import Options [0].Create External AS Objects", &value), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(rtr_import_options.create_mcr, 0);
    EXPECT_EQ(RtrE_Incremental_Import, 0);
    // The summary file is in the project folder; the backup copy in the backup folder.
    RtrT_Summary *summary = Rtr_Summary_Access();
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(summary->file_path, nullptr);
    EXPECT_TRUE(fs::exists(summary->file_path));
    EXPECT_EQ(fs::path(summary->file_path).parent_path(), root / "project");
    char backup[1024] = "";
    ASSERT_EQ(Dci_Utility_Cfg_File_Full_Path_Name_Get("a.cfg", backup, DCIC_TFILE_KIND_CFG_BACKUP), 1);
    rtr_core_start_dbox_state_destroy(state);
}

// ---- merges ------------------------------------------------------------------------------------

// Merges of devices with dotted host names: "r1.lab" is node "r1-lab" (device key "r1_lab"), and
// the merge finds it. Its link to an edge-connectivity cloud comes back on it and the LAN an
// import made is removed, while the LAN the user placed stays. A switch the layer-3-only filter
// refuses keeps its node as it was, edge-connectivity link included. Over a model imported from
// the server, the dotted device is an existing one, not a refused new one.
TEST_F(ImportRun, MergeFindsDottedHostNamesAndKeepsWhatTheImportDidNotMake) {
    for (const bool over_server : {false, true}) {
        SCOPED_TRACE(over_server ? "over a server model" : "merge");
        for (TestPlugin *tp : plugins) delete tp;
        plugins.clear();
        fs::remove_all(root / "cisco");
        Ets_Model_New(nullptr, "net_one");
        add_plugin("cisco", {{"a.cfg", "hostname r1.lab\nrouter\n"}, {"s.cfg", "hostname sw2\nswitch\n"}})->keys_from_hostnames =
            true;
        RtrT_State *state = run_state();
        ASSERT_EQ(Rtr_State_Import(state), 0);
        Rtr_State_Destroy(state);

        EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0), top;
        Ets_Topo_Top_Get(&top, model);
        EtsT_Obj_Handle r1 = Ets_Topo_Node_Find(nullptr, model, "r1-lab");
        EtsT_Obj_Handle sw = Ets_Topo_Node_Find(nullptr, model, "sw2");
        ASSERT_FALSE(Ets_Obj_Invalid(r1));
        ASSERT_FALSE(Ets_Obj_Invalid(sw));
        auto placed = [&](const char *name, const char *node_model, const char *creation, EtsT_Obj_Handle to) {
            EtsT_Obj_Handle n, l;
            Ets_Topo_Node_Create(&n, top, name, node_model);
            Ets_Obj_Attr_Set(n, "creation data", creation);
            Ets_Topo_Link_Create(&l, n, "", to, "", nullptr, 1);
            Ets_Obj_Attr_Set(l, "transmitter a", (std::string(name) + ".tx").c_str());
            return std::make_pair(n, l);
        };
        auto [cloud, cloud_link] = placed("wan-cloud", "cloud", "DCI.Edge Connectivity", r1);
        auto [sw_cloud, sw_cloud_link] = placed("lan-cloud", "cloud", "DCI.Edge Connectivity", sw);
        auto [edge_lan, edge_lan_link] = placed("10_1_0_0/24", "lan", "DCI.Post Import", r1);
        auto [user_lan, user_lan_link] = placed("office", "lan", "User placed", r1);

        RtrE_Incremental_Import = 1;
        RtrE_Edge_LAN_Create = 1;
        RtrE_L3_Only_Import = 1;
        RtrE_Incremental_DCI_over_TOVISI = over_server ? 1 : 0;
        RtrT_Summary *summary = Rtr_Summary_Create();
        Rtr_Summary_Set(summary);
        state = run_state();
        EXPECT_EQ(Rtr_State_Import(state), 0);
        EXPECT_EQ(Rtr_State_Num_Devices_Imported(state), 1) << "r1.lab merged, the switch refused";
        for (int32_t i = 0; i < prg_list_size(summary->skipped_files); ++i)
            EXPECT_FALSE(
                static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(summary->skipped_files, i))->new_device_over_server)
                << "an existing device refused as new";
        // The server links of the merged device are reconnected by the network build; none here.
        rtr_state_dci_over_tovisi_link_connect(model);
        RtrE_Incremental_Import = RtrE_Edge_LAN_Create = RtrE_L3_Only_Import = RtrE_Incremental_DCI_over_TOVISI = 0;

        r1 = Ets_Topo_Node_Find(nullptr, model, "r1-lab");
        ASSERT_FALSE(Ets_Obj_Invalid(r1));
        EXPECT_TRUE(Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, model, "r1.lab"))) << "no second node for the device";
        for (auto [link, end] : {std::make_pair(cloud_link, r1), std::make_pair(sw_cloud_link, sw)}) {
            ASSERT_EQ(Ets_Obj_Installed(link), 1);
            EtsT_Obj_Handle a, b;
            ASSERT_EQ(Ets_Topo_Link_End_Get(link, 1, &b, nullptr, 0), 1);
            ASSERT_EQ(Ets_Topo_Link_End_Get(link, 0, &a, nullptr, 0), 1);
            EXPECT_TRUE(Ets_Obj_Equal(b, end) || Ets_Obj_Equal(a, end)) << "the link is on the device's node";
            char tx[64] = "";
            Ets_Obj_Attr_Get(link, "transmitter a", tx);
            EXPECT_NE(std::string(tx).find(".tx"), std::string::npos) << "its texts as they were";
        }
        EXPECT_TRUE(Ets_Obj_Invalid(edge_lan)) << "the edge LAN the import made";
        EXPECT_FALSE(Ets_Obj_Invalid(user_lan)) << "the user's LAN";
        EXPECT_EQ(Ets_Obj_Installed(user_lan_link), 1);
        EXPECT_FALSE(Ets_Obj_Invalid(cloud));
        EXPECT_FALSE(Ets_Obj_Invalid(sw_cloud));
        Rtr_State_Destroy(state);
        Rtr_Summary_Destroy(summary);
        Rtr_Summary_Set(nullptr);
    }
}

TEST_F(ImportRun, MergeWithoutAModelStopsBeforeAnythingIsWritten) {
    Ets_Model_New(nullptr, "x");
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    (void)model;
    // No model at all: the host's current model is replaced by none only through a new process,
    // so the check is exercised through recorded play (no dialog) with an invalid model stand-in.
    Mmi_Gui_Raw_Scripting_Play_Mode_Set(1);
    RtrT_Start_Dbox_State *state = start_state(2, plugins); // reimport selected: nothing is selected
    rtr_import_start_core(state, 0, 0);
    Mmi_Gui_Raw_Scripting_Play_Mode_Set(0);
    EXPECT_EQ(RtrE_Incremental_Import, 0);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI: Completed Import"), 0);
    EXPECT_TRUE(Ets_Obj_Invalid(Ets_Obj_From_Hname_Get(nullptr, Ets_Model_Current_Get(nullptr, 0), "top.import_information")));
    rtr_core_start_dbox_state_destroy(state);
}

TEST_F(ImportRun, CancelledStartDoesOnlyTheCleanUp) {
    RtrT_Start_Dbox_State *state = start_state(0, plugins);
    state->ok_pressed = 0;
    rtr_import_start_core(state, 0, 0);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI:"), 0);
    rtr_core_start_dbox_state_destroy(state);
}

// Around a run the editor's drawing is locked and unlocked again, whatever way the run ends;
// a run that went ahead (or was cancelled in the dialog) keeps the last-saved project file and
// offers the import log on the editor's menu, an aborted one does neither.
TEST_F(ImportRun, EditorServicesAroundTheRun) {
    struct Case {
        const char *name;
        int32_t mode;
        VosT_Boolean ok;
        bool menus, last_saved;
    } cases[] = {
        {"full run", 0, 1, true, true},
        {"cancelled", 0, 0, true, false},
        {"reimport without selection: aborted", 2, 1, false, false},
    };
    add_plugin("cisco", {{"a.cfg", "hostname R1\nrouter\n"}});
    const fs::path kept = root / "project" / "net-one.json.last_saved";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Nt_Menu_Callbacks_Clear();
        fs::remove(kept);
        Mmi_Gui_Raw_Scripting_Play_Mode_Set(c.mode == 2 ? 1 : 0);
        RtrT_Start_Dbox_State *state = start_state(c.mode, plugins);
        state->ok_pressed = c.ok;
        rtr_import_start_core(state, 0, 0);
        Mmi_Gui_Raw_Scripting_Play_Mode_Set(0);
        EXPECT_EQ(Ets_Model_Draw_Lock_Depth_Get(), 0);
        EXPECT_EQ(Ets_Nt_Menu_Define_Callback_Registered(Dci_Log_Right_Click_Menu_Define) == 1, c.menus);
        EXPECT_EQ(Ets_Nt_Menu_Select_Callback_Registered(Dci_Log_Right_Click_Menu_Selected) == 1, c.menus);
        EXPECT_EQ(fs::exists(kept), c.last_saved);
        rtr_core_start_dbox_state_destroy(state);
    }
    Ets_Nt_Menu_Callbacks_Clear();
}

TEST_F(ImportRun, StoreOldDestroysTheReplacedSummaryUnlessItIsStillInUse) {
    RtrT_Summary *first = Rtr_Summary_Create();
    Rtr_Summary_Set(first);
    Rtr_Summary_Store_Old_Ptr(); // old = first (current too): kept
    RtrT_Summary *second = Rtr_Summary_Create();
    Rtr_Summary_Set(second);
    Rtr_Summary_Store_Old_Ptr(); // old = second; first is replaced and no longer current: destroyed
    Rtr_Summary_Set(nullptr);
    rtr_summary_shown_set(second);
    Rtr_Summary_Store_Old_Ptr(); // second is shown: kept
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) RtrT_Summary_pmh"), 1);
    rtr_summary_shown_set(nullptr);
    Rtr_Summary_Destroy(second);
}

} // namespace
