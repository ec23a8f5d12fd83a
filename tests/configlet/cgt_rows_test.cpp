/* Configlet rows of "Import Information" (written from the configlet import table and read back
 * into its chain), the tree element states built from a node, and the one-device configlet
 * dialog played from scripts on a node whose configuration lies in the backup folder. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "configlet/rgc_cgt_auto.h"
#include "configlet/rgc_cgt_table.h"
#include "configlet/rgc_import_info.h"
#include "configlet/rgc_tree_state.h"
#include "configlet/rtr_cgt_dbox.h"
#include "dci_import.h"
#include "ets_auto.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_topo.h"
#include "import/rtr_summary.h"
#include "network/rtr_import_info.h"
#include "support/cell_text.h"
#include "support/pool_balance.h"

namespace {

namespace fs = std::filesystem;

using test_support::cell_integer;
using test_support::cell_text;

// Joins the files of row `r` as File@Type@Timestamp with one space between entries, so a whole row
// can be compared with one string, as in "/c/new.cgt@Configuration@t2 /c/l3.cgt@Configuration
// (Layer 3)@t2". A row whose file count is 0 gives an empty string.
std::string row_files(EtsT_Obj_Handle n, int r) {
    std::string out;
    const std::string base = "Import Information [" + std::to_string(r) + "].Files";
    for (int i = 0; i < cell_integer(n, base + ".count"); ++i) {
        const std::string f = base + " [" + std::to_string(i) + "]";
        out +=
            (i ? " " : "") + cell_text(n, f + ".File") + "@" + cell_text(n, f + ".Type") + "@" + cell_text(n, f + ".Timestamp");
    }
    return out;
}

// Gives each test a node r1 in a new model and a backup folder of its own on disk. The configlet
// table, message entries, auto log and dialog runtime are global, so what one test leaves in them
// would show up in the counts of the next; TearDown therefore clears them again. The base class is
// set up first and torn down last, so everything a test creates is released in between.
class CgtNode : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        dir_ = fs::temp_directory_path() / ("pellarin_cgt_node_" + std::to_string(::getpid()));
        // The process id keeps test processes running side by side apart. Files left by an earlier
        // run with the same id would upset the file counts, so the folder is emptied first; a
        // missing folder is no error here.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "dci_backup_configs");
        // The pointer comes from the member `dir_`, which outlives its use: TearDown sets the root
        // back to null before the fixture goes.
        Dci_Utility_Tfile_Root_Set(dir_.c_str());
        Ets_Model_New(&model_, "cgt");
        Ets_Topo_Top_Get(&top_, model_);
        Ets_Topo_Node_Create(&r1_, top_, "r1", "router");
        Ets_Obj_Attr_Set(r1_, "hostname", "r1");
        Ets_Msg_Entries_Clear();
        Ets_Auto_Log_Clear();
        Ets_Dbox_Runtime_Reset();
    }
    void TearDown() override {
        Ets_Dbox_Runtime_Reset();
        /* the summary a configlet run leaves current, which the next run would replace */
        if (RtrT_Summary *summary = Rtr_Summary_Access()) Rtr_Summary_Destroy(summary);
        rgc_cgt_import_global_hash_table_reset();
        Ets_Model_Clear(model_);
        Dci_Utility_Tfile_Root_Set(nullptr);
        fs::remove_all(dir_);
        Ets_Msg_Entries_Clear();
        Ets_Auto_Log_Clear();
        PoolBalanceTest::TearDown();
    }
    // A backup copy of a configuration and its row-0 file row of `kind`.
    std::string config(const char *name, int kind) {
        const fs::path p = dir_ / "dci_backup_configs" / name;
        // The stream is a temporary, so it is closed at the end of this statement and the text is
        // on disk before the row is added.
        std::ofstream(p) << "hostname r1\n";
        // Vendor, file name and time, separated by semicolons. The row carries the bare name,
        // while the tests work with the full path returned below.
        const std::string row = std::string("Cisco Systems;") + name + ";Dec 1 10:00:00 2026";
        // `kind` picks the import slot: 0 the layer 2 base configuration, 1 the layer 3
        // configuration, 2 the forwarding table, anything else the layer 3 security configuration.
        if (kind == 0) rtr_network_build_layer2_import_information_field_add(r1_, row.c_str());
        else if (kind == 1) rtr_network_build_import_information_field_add(r1_, row.c_str(), 1);
        else if (kind == 2) rtr_network_build_ot_file_information_field_add(r1_, row.c_str());
        else rtr_network_build_layer3_sec_import_information_field_add(r1_, row.c_str());
        return p.string();
    }
    fs::path dir_;
    EtsT_Obj_Handle model_{}, top_{}, r1_{};
};

} // namespace

// Takes the table through writing, reading and writing again. The chain runs from newest to
// oldest, the rows from oldest to newest, so each write has to turn the order round behind row 0,
// the configuration itself.
TEST_F(CgtNode, ReadingAndWritingConfigletRows) {
    const std::string base = config("r1.cfg", 0);
    EXPECT_EQ(cell_integer(r1_, "Import Information.count"), 1);
    EXPECT_EQ(RtrE_Cgt_Import_Hash_Table, nullptr) << "an ordinary import leaves no table behind";

    // One row: reading adds nothing to the chain.
    rgc_cgt_configlet_info_from_attr_read(r1_, base.c_str());
    EXPECT_EQ(rgc_cgt_import_cgt_info_for_config_get(base.c_str())->last_import_ptr, nullptr);

    // A chain of two entries on a node with one row: rows 1 (older) and 2 (pending).
    RtrT_Cgt_Info *head = rgc_cgt_import_cgt_info_for_config_get(base.c_str());
    PrgT_List *old = prg_list_create();
    prg_list_insert(old, rgc_cgt_config_info_create("/c/old.cgt", 0), PRGC_LISTPOS_TAIL);
    head->last_import_ptr = rgc_cgt_import_cgt_info_create(old, prg_string_copy("t1"));
    // Both stores go into the pending entry at the head of the chain, which is why they come out
    // as one row with two files. The last argument is the file's type: 0 is written as
    // "Configuration", 1 as "Configuration (Layer 3)".
    rgc_cgt_import_curr_configlet_for_config_store(base.c_str(), "/c/new.cgt", "t2", 0);
    rgc_cgt_import_curr_configlet_for_config_store(base.c_str(), "/c/l3.cgt", "t2", 1);
    rgc_cgt_configlet_info_to_attr_write(r1_, "Import Information", base.c_str());
    // Row 0 plus two chain entries: the older one takes row 1 and the pending one row 2.
    EXPECT_EQ(cell_integer(r1_, "Import Information.count"), 3);
    EXPECT_EQ(cell_text(r1_, "Import Information [1].Type"), "Configlet");
    EXPECT_EQ(cell_integer(r1_, "Import Information [2].Type"), 1);
    EXPECT_EQ(cell_text(r1_, "Import Information [2].Vendor"), "Cisco Systems");
    EXPECT_EQ(row_files(r1_, 1), "/c/old.cgt@Configuration@t1");
    EXPECT_EQ(row_files(r1_, 2), "/c/new.cgt@Configuration@t2 /c/l3.cgt@Configuration (Layer 3)@t2");

    // Read back: the chain runs from the highest configlet row down, behind the pending entry;
    // reading twice starts it anew.
    rgc_cgt_import_global_hash_table_reset();
    rgc_cgt_configlet_info_from_attr_read(r1_, base.c_str());
    rgc_cgt_configlet_info_from_attr_read(r1_, base.c_str());
    // The entry has to be looked up again, since the earlier pointer belongs to the table that was
    // reset.
    head = rgc_cgt_import_cgt_info_for_config_get(base.c_str());
    ASSERT_NE(head->last_import_ptr, nullptr);
    EXPECT_STREQ(head->last_import_ptr->time_stamp, "t2");
    EXPECT_STREQ(rgc_cgt_config_name_nth_get(head->last_import_ptr->cgt_lptr, 1), "/c/l3.cgt");
    ASSERT_NE(head->last_import_ptr->last_import_ptr, nullptr);
    EXPECT_STREQ(head->last_import_ptr->last_import_ptr->time_stamp, "t1");
    // The chain ends after t2 and t1. Had the second read appended to the first, more entries
    // would follow here.
    EXPECT_EQ(head->last_import_ptr->last_import_ptr->last_import_ptr, nullptr);

    // The run imports the node again, which starts its table anew with row 0; written back with
    // a new pending import, the earlier rows come back from the chain with their files once each.
    Ets_Obj_Attr_Set(r1_, "Import Information.count", 1);
    rgc_cgt_import_curr_configlet_for_config_store(base.c_str(), "/c/third.cgt", "t3", 0);
    rgc_cgt_configlet_info_to_attr_write(r1_, "Import Information", base.c_str());
    // The count was cut to 1 while the table still held t2 and t1; with t3 pending that makes 1 +
    // 3 = 4 rows.
    EXPECT_EQ(cell_integer(r1_, "Import Information.count"), 4);
    EXPECT_EQ(row_files(r1_, 1), "/c/old.cgt@Configuration@t1");
    EXPECT_EQ(row_files(r1_, 2), "/c/new.cgt@Configuration@t2 /c/l3.cgt@Configuration (Layer 3)@t2");
    EXPECT_EQ(row_files(r1_, 3), "/c/third.cgt@Configuration@t3");
}

TEST_F(CgtNode, NoneAloneWritesNoRowAndEmptyRowsUseUpTheirIndex) {
    const std::string base = config("r1.cfg", 0);
    rgc_cgt_import_curr_configlet_for_config_store(base.c_str(), "none", "t", 0);
    rgc_cgt_configlet_info_to_attr_write(r1_, "Import Information", base.c_str());
    EXPECT_EQ(cell_integer(r1_, "Import Information.count"), 1) << "\"NONE\" in any case: no row";

    // A row without files reads back as an entry without a list and an empty time.
    Ets_Obj_Attr_Set(r1_, "Import Information.count", 2);
    Ets_Obj_Attr_Symbol_Set(r1_, "Import Information [1].Type", "Configlet");
    rgc_cgt_import_global_hash_table_reset();
    rgc_cgt_configlet_info_from_attr_read(r1_, base.c_str());
    RtrT_Cgt_Info *head = rgc_cgt_import_cgt_info_for_config_get(base.c_str());
    ASSERT_NE(head->last_import_ptr, nullptr);
    // A null list, not an empty one, so code walking the chain must allow for entries without a
    // list.
    EXPECT_EQ(head->last_import_ptr->cgt_lptr, nullptr);
    EXPECT_STREQ(head->last_import_ptr->time_stamp, "");
    rgc_cgt_import_curr_configlet_for_config_store(base.c_str(), "/c/x.cgt", "t9", 0);
    rgc_cgt_configlet_info_to_attr_write(r1_, "Import Information", base.c_str());
    // The pending x.cgt takes row 1, where the empty row stood, so the count stays at 2 instead of
    // growing to 3.
    EXPECT_EQ(cell_integer(r1_, "Import Information.count"), 2);
    EXPECT_EQ(row_files(r1_, 1), "/c/x.cgt@Configuration@t9") << "the chain stops at the empty entry";

    struct Case {
        int code;
        const char *name;
    } vendors[] = {{0, "Cisco Systems"}, {1, "Juniper Networks"}, {7, "Generic"}, {-1, "Generic"}};
    // Codes without a name of their own, negative ones included, fall back to "Generic". The
    // buffer must hold the longest name with its terminator: "Juniper Networks" needs 17 bytes.
    for (const Case &c : vendors) {
        char out[32];
        rgc_import_info_vendor_int_to_str_convert(c.code, out);
        EXPECT_STREQ(out, c.name);
    }
}

TEST_F(CgtNode, DeviceStatesListTheConfigurationFilesWithTheBaseLast) {
    const std::string base = config("r1.cfg", 0);
    config("r1.fwd", 2);
    {
        // Without a label the state's hostname is the node's plain "r1"; with one, as for the
        // layer state further down, it becomes "Layer 3-r1".
        Rgc_Device_Tree_Element_State device(nullptr, base.c_str(), nullptr, RgcC_Tree_Elem_Device, r1_);
        device.set_configs_lptr();
        // The list stays null until there is a second configuration; the forwarding table does not
        // count as one. The base file can still be had by type 0.
        EXPECT_EQ(device.configs_lptr, nullptr) << "a base configuration and a forwarding table";
        EXPECT_STREQ(device.get_config_file_for_type(0), base.c_str());
        EXPECT_EQ(device.get_config_file_for_type(1), nullptr);
        EXPECT_STREQ(device.hostname, "r1");
    }
    const std::string l3 = config("r1-l3.cfg", 1);
    Rgc_Device_Tree_Element_State device(nullptr, base.c_str(), nullptr, RgcC_Tree_Elem_Device, r1_);
    device.set_configs_lptr();
    ASSERT_EQ(prg_list_size(device.configs_lptr), 2);
    EXPECT_STREQ(rgc_cgt_config_name_nth_get(device.configs_lptr, 0), l3.c_str());
    EXPECT_STREQ(rgc_cgt_config_name_nth_get(device.configs_lptr, 1), base.c_str());
    EXPECT_STREQ(device.get_config_file_for_type(1), l3.c_str());
    Rgc_Device_Tree_Element_State layer(("Layer 3"), l3.c_str(), "cgt_layer3", RgcC_Tree_Elem_Layer3_Config, r1_);
    EXPECT_STREQ(layer.hostname, "Layer 3-r1");

    // Removed children: two, cleared, reused.
    int a = 0, b = 0;
    // The elements are addresses of two ints, good only for storing and comparing: nothing called
    // here may use them as real tree elements.
    device.add_removed_element(reinterpret_cast<EtsT_Tree_Element *>(&a), 3);
    device.add_removed_element(reinterpret_cast<EtsT_Tree_Element *>(&b), 5);
    EXPECT_EQ(device.get_removed_element_pos_w_index(1), 5);
    // Two elements take indexes 0 and 1; an index past the end gives null.
    EXPECT_EQ(device.get_removed_element_w_index(2), nullptr);
    device.clear_removed_element_lptr();
    EXPECT_EQ(device.get_num_removed_element(), 0);
    // Clearing empties the list but keeps it allocated, so the next add starts again from a count
    // of 1.
    EXPECT_NE(device.removed_element_lptr, nullptr);
    device.add_removed_element(reinterpret_cast<EtsT_Tree_Element *>(&a), 0);
    EXPECT_EQ(device.get_num_removed_element(), 1);
}

// A configlet of the last import calls for a new import when it is unmarked or its place changes;
// an earlier one when it is marked again; a new one left unmarked does not. For export, the second
// argument 1, the answer is 1 in all these cases.
TEST_F(CgtNode, ConfigletsThatMakeTheirDeviceNeedAReimport) {
    struct Case {
        const char *what;
        int32_t existing, marked, last, order, curr, expected;
    } cases[] = {
        {"last import, unchanged", 1, 1, 1, 0, 0, 0},       {"last import moved up", 1, 1, 1, 1, 0, 1},
        {"last import unmarked", 1, 0, 1, 0, 0, 1},         {"earlier configlet marked", 1, 1, 0, -1, -1, 1},
        {"earlier configlet unmarked", 1, 0, 0, -1, -1, 0}, {"new, unmarked", 0, 0, 0, -1, -1, 0},
    };
    for (const Case &c : cases) {
        Rgc_Cgt_Tree_Element_State s("x.cgt", nullptr, "cgt_old_unselec", c.existing, c.marked, c.last, c.order);
        // The constructor takes the order at the last import; the present place is set separately.
        // Order 1 against 0 is the move that gives 1 in the second case.
        s.curr_order = c.curr;
        EXPECT_EQ(rtr_cgtg_node_to_import_check(&s, 0), c.expected) << c.what;
        EXPECT_EQ(rtr_cgtg_node_to_import_check(&s, 1), 1) << c.what << " (export)";
    }
    // An edited configlet of the last import is applied again.
    const fs::path f = dir_ / "e.cgt";
    std::ofstream(f) << "x\n";
    Rgc_Cgt_Tree_Element_State s("e.cgt", f.c_str(), nullptr, 1, 1, 1, 0);
    // Setting the remembered date back by 10 makes the file on disk look newer than the state.
    // Mark and order are as in the unchanged case, so the date alone turns the answer to 1.
    s.file_date -= 10;
    EXPECT_EQ(rtr_cgtg_node_to_import_check(&s, 0), 1);
}

namespace {
// Collects names in directory order, which is unspecified, so callers should look at a single
// entry only after checking that there is just one. The folder must exist, or the iterator throws.
std::vector<std::string> cgt_files(const fs::path &dir) {
    std::vector<std::string> out;
    for (auto &e : fs::directory_iterator(dir))
        if (e.path().extension() == ".cgt") out.push_back(e.path().filename().string());
    return out;
}
} // namespace

TEST_F(CgtNode, OneDeviceDialogSavesRefusesRepeatsAndApplies) {
    const std::string base = config("r1.cfg", 0);
    // Save, save again unchanged (refused, saying why), then apply: the import gets the saved
    // configlet without a word against the save (no plugin is loaded here, so the run stops at
    // once with its log entry).
    Ets_Dbox_Script_Queue("apply_configlets", "set area_cmd \"interface Loopback9\\n ip address 9.9.9.9 255.255.255.255\"\n"
                                              "click button_save\nclick button_save\nok\n");
    // The script has to be queued under the dialog's name before the launch. Title and buttons are
    // checked before the blocking call, while the dialog is still open.
    rtr_cgt_dbox_launch(r1_);
    EtsT_Dbox *d = Ets_Dbox_Open_Find("apply_configlets");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(Ets_Dbox_Title_Get(d), "Import configlet for device: r1");
    EXPECT_FALSE(Ets_Ctl_Is_Visible(Ets_Dbox_Ctl_Get(d, "button_l3"))) << "one configuration file: no options";
    EXPECT_EQ(Ets_Dbox_Block(d), ETSC_DBOX_CLOSED_OK);
    EXPECT_EQ(cgt_files(dir_ / "dci_backup_configs").size(), 1u) << "one file for two saves";
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("is same as current saved configlet file"), 1) << "the second save only";
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("The configlet file is applied to the device."), 1);
    ASSERT_GE(Ets_Auto_Log_Count(), 1);
    EXPECT_STREQ(Ets_Auto_Log_Heading_Get(0), "No Plugins Loaded");
    EXPECT_EQ(RtrE_Cgt_Import_Hash_Table, nullptr) << "the run resets the table";
    /* the run's summary is a configlet run's, naming the device and its configlet (it once kept
     * the summary of the run before) */
    const RtrT_Summary *summary = Rtr_Summary_Access();
    ASSERT_NE(summary, nullptr);
    std::string lines;
    // Joining the lines with "|" lets one search check both their text and that they follow one
    // another.
    for (int32_t i = 0; i < prg_list_size(summary->configlet_lines); ++i)
        lines += static_cast<const char *>(prg_list_access(summary->configlet_lines, i)) + std::string("|");
    // The search stops at the dot after the base path, because a saved configlet is named after
    // its configuration file with a further ending.
    EXPECT_NE(lines.find("|\nHostname 1: r1\n|  Configlet files applied (in order)|  -- " + base + "."), std::string::npos)
        << lines;
}

// The first dialog applies an empty area, so both the save and the import are refused and no file
// is written. The second one can therefore expect exactly one configlet in the folder.
TEST_F(CgtNode, OneDeviceDialogEmptyLinesAndTheLayerOptions) {
    const std::string base = config("r1.cfg", 0);
    const std::string l3 = config("r1-l3.cfg", 1);
    Ets_Dbox_Script_Queue("apply_configlets", "click button_l3\nclick button_apply\ncancel\n");
    rtr_cgt_dbox_launch(r1_);
    EtsT_Dbox *d = Ets_Dbox_Open_Find("apply_configlets");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Ets_Ctl_Is_Visible(Ets_Dbox_Ctl_Get(d, "button_l3")));
    EXPECT_FALSE(Ets_Ctl_Is_Visible(Ets_Dbox_Ctl_Get(d, "button_l3_sec")));
    EXPECT_EQ(Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(d, "button_l2")), 1) << "layer 2 chosen at first";
    EXPECT_EQ(Ets_Dbox_Block(d), ETSC_DBOX_CLOSED_CANCEL);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("The configlet file is not saved because it is empty."), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("The configlet file is not imported because it was not created."), 1);
    ASSERT_EQ(Ets_Auto_Log_Count(), 1);
    EXPECT_STREQ(Ets_Auto_Log_Heading_Get(0), "No Host Information");

    // Layer 3 chosen: the configlet is named after the layer-3 file; loading a file fills the
    // area, a cancelled chooser leaves it.
    const fs::path src = dir_ / "src.cgt";
    std::ofstream(src) << "ip route 0.0.0.0 0.0.0.0 10.0.0.1\n";
    // Each chooser answer comes before the click that uses it: the first load gets src.cgt, the
    // second is cancelled. Had the cancel emptied the area, the save would be refused and no file
    // found.
    const std::string script =
        "file " + src.string() +
        "\nclick button_load\nfile-cancel\nclick button_load\nclick button_l3\nclick button_save\ncancel\n";
    Ets_Dbox_Script_Queue("apply_configlets", script.c_str());
    rtr_cgt_dbox_launch(r1_);
    d = Ets_Dbox_Open_Find("apply_configlets");
    ASSERT_NE(d, nullptr);
    Ets_Dbox_Block(d);
    std::vector<std::string> files = cgt_files(dir_ / "dci_backup_configs");
    // src.cgt lies one folder higher, so it is not counted.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].rfind("r1-l3.cfg.", 0), 0u) << files[0];
}

// No configuration row is added to r1, so the launch reports this and returns without a dialog;
// there is nothing to block on.
TEST_F(CgtNode, NodeWithoutConfigurationOpensNoDialog) {
    rtr_cgt_dbox_launch(r1_);
    EXPECT_EQ(Ets_Dbox_Open_Find("apply_configlets"), nullptr);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("No configuration file is recorded for the device r1"), 1);
}
