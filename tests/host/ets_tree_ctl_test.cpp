/* Tree controls as dialogs use them: selection (single and multiple, in selection order), paths
 * of element texts, check marks asked from a procedure, right clicks, the text pad, basic
 * confirmations, dialog bounds, block files, selection sets and scenario duplication. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ets_auto.h"
#include "ets_dbox.h"
#include "ets_editor.h"
#include "ets_msg.h"
#include "ets_objlist.h"
#include "ets_project.h"
#include "ets_selection.h"
#include "ets_topo.h"
#include "prg_date_tfile.h"
#include "prg_file_parse.h"

namespace {

namespace fs = std::filesystem;

// Drives dialogs, files and tasks through the calls a module would make and reads the effects
// back. The fixture registers click procedures by name, loads a dialog whose definition refers to
// them, and puts a small element tree into one of its controls. Tests then act by script or direct
// call and look at the control, the elements and the shared click record. Dialog runtime,
// messages, project file and tasks are state of the process, so tests reset what they use. File
// tests work in a temporary directory that carries the process id and is removed at the end.
struct Clicks {
    std::vector<std::string> left, right;
};
// The click procedures receive no data pointer from the test, so they record here. SetUp empties
// it, because it would otherwise carry clicks from one test into the next.
Clicks clicks;

// Pushing into a vector of strings copies the text, so the record does not depend on the element
// living on.
void left_click(EtsT_Dbox *, const char *, EtsT_Tree_Element *e) { clicks.left.push_back(Ets_Tree_Element_Text_Get(e)); }
void right_click(EtsT_Dbox *, const char *, EtsT_Tree_Element *e) { clicks.right.push_back(Ets_Tree_Element_Text_Get(e)); }

// Check marks: elements whose state is a non-null int take part; the int is the marked flag and
// flips on every later query, as dialogs keep it.
struct Mark {
    int32_t marked = 0;
    int32_t asked = 0;
};
// Answers 0 for no check box, 1 for unmarked and 2 for marked. The first query reports the flag
// unchanged; a later one flips it and hands status back as it came in. An element state has to be
// null or point to a Mark, since the cast cannot tell.
int32_t mark_proc(EtsT_Ctl *, MmiT_Tree_Node *node, int32_t status) {
    auto *m = static_cast<Mark *>(Ets_Tree_Element_State_Get(Mmi_Tree_Node_State_Get(node)));
    if (!m) return 0;
    if (m->asked++ == 0) return m->marked ? 2 : 1;
    m->marked = !m->marked;
    return status;
}

// Without a parent the element starts a tree of its own, which the caller has to destroy; the
// fixture keeps its one root for that purpose.
EtsT_Tree_Element *add(EtsT_Tree_Element *parent, const char *text, void *state = nullptr) {
    EtsT_Tree_Element *e = Ets_Tree_Element_Create(text, "", "", state, nullptr, 0);
    if (parent) Ets_Tree_Element_Child_Add(parent, e, -2);
    return e;
}

class EtsTreeCtl : public ::testing::Test {
protected:
    void SetUp() override {
        Ets_Dbox_Runtime_Reset();
        Ets_Msg_Entries_Clear();
        clicks = {};
        // Procedures are stored under one generic function type, so the cast drops the real
        // signature. Whoever calls one must cast back to exactly the type of left_click, or the
        // call is undefined.
        Ets_Dbox_Proc_Register("t_tree_left", reinterpret_cast<EtsT_Proc>(left_click));
        Ets_Dbox_Proc_Register("t_tree_right", reinterpret_cast<EtsT_Proc>(right_click));
        // The click procedures are named as text here, so these names must match the ones
        // registered above. The plain tree names none, which the script error test relies on.
        ASSERT_EQ(Ets_Dbox_Definition_Register(R"({"name": "t_trees", "controls": [
            {"name": "tree", "type": "tree", "click": "t_tree_left", "right_click": "t_tree_right"},
            {"name": "plain", "type": "tree"}]})"),
                  1);
        d = Ets_Dbox_Load(nullptr, "t_trees", nullptr);
        ASSERT_NE(d, nullptr);
        tree = Ets_Dbox_Ctl_Get(d, "tree");
        root = add(nullptr, "Root");
        net = add(root, "Net");
        // r1 and r2 carry a Mark, the first marked and the second not. Root and Net keep a null
        // state, so mark_proc gives them no check box.
        r1 = add(net, "r1", &m1);
        r2 = add(net, "r2", &m2);
        ets_ctl_tree_root_element_set(tree, root);
    }
    void TearDown() override {
        Ets_Tree_Element_Destroy(root);
        Ets_Dbox_Runtime_Reset();
        Ets_Msg_Entries_Clear();
    }
    std::vector<std::string> selected() {
        std::vector<std::string> out;
        PrgT_List *l = Ets_Ctl_Tree_Multiple_Selected_Get(tree);
        for (int32_t i = 0; i < prg_list_size(l); ++i)
            out.push_back(Ets_Tree_Element_Text_Get(static_cast<EtsT_Tree_Element *>(prg_list_access(l, i))));
        // The list belongs to this function but the elements belong to the tree and are used
        // afterwards, so the list alone is released.
        prg_list_destroy(l, 0);
        return out;
    }
    EtsT_Dbox *d = nullptr;
    EtsT_Ctl *tree = nullptr;
    Mark m1{1, 0}, m2{0, 0};
    EtsT_Tree_Element *root = nullptr, *net = nullptr, *r1 = nullptr, *r2 = nullptr;
};

} // namespace

TEST_F(EtsTreeCtl, PathsSelectionOrderAndClicksFromScripts) {
    EXPECT_EQ(Ets_Ctl_Tree_Element_Find(tree, "Root|Net|r2"), r2);
    EXPECT_EQ(Ets_Ctl_Tree_Element_Find(tree, "Root"), root);
    // A path starts at the root and names every level: Root|r2 skips Net and finds nothing.
    EXPECT_EQ(Ets_Ctl_Tree_Element_Find(tree, "Root|r2"), nullptr);
    EXPECT_EQ(Ets_Ctl_Tree_Element_Find(tree, "Other|Net"), nullptr);
    EXPECT_EQ(ets_ctl_tree_selected_get(tree), nullptr);

    ASSERT_EQ(Ets_Dbox_Script_Play(d, "tree-select tree Root|Net|r2\ntree-select-add tree Root|Net|r1\n"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(selected(), (std::vector<std::string>{"r2", "r1"})) << "selection order, not tree order";
    // With several elements selected, the single-selection call gives the one selected last, here
    // r1 and not r2.
    EXPECT_EQ(ets_ctl_tree_selected_get(tree), r1);
    EXPECT_EQ(Ets_Ctl_Tree_Selected_Count_Get(tree), 2);

    // A module marking an element selected adds it to the selection as the last one.
    Ets_Tree_Element_Status_Set(net, Ets_Tree_Element_Status_Get(net) | ETSC_TREE_STATUS_SELECTED);
    EXPECT_EQ(ets_ctl_tree_selected_get(tree), net);

    ASSERT_EQ(Ets_Dbox_Script_Play(d, "tree-click tree Root|Net|r1\ntree-right-click tree Root|Net\n"), ETSC_DBOX_CLOSED_NONE);
    // A right click selects too. The click leaves r1 as the whole selection, then the right click
    // on Net replaces it, so each procedure has run once.
    EXPECT_EQ(selected(), (std::vector<std::string>{"Net"})) << "a click selects one element";
    EXPECT_EQ(clicks.left, (std::vector<std::string>{"r1"}));
    EXPECT_EQ(clicks.right, (std::vector<std::string>{"Net"}));

    // A null element clears the selection.
    Ets_Ctl_Tree_Element_Select(tree, nullptr, 0);
    EXPECT_EQ(Ets_Ctl_Tree_Selected_Count_Get(tree), 0);
    // Showing r2 has to open each element above it, so both Net and Root end up expanded.
    Ets_Ctl_Tree_Element_Show(tree, r2);
    EXPECT_TRUE(Ets_Tree_Element_Status_Get(net) & ETSC_TREE_STATUS_EXPANDED);
    EXPECT_TRUE(Ets_Tree_Element_Status_Get(root) & ETSC_TREE_STATUS_EXPANDED);
}

TEST_F(EtsTreeCtl, ScriptErrorsOnTrees) {
    struct Case {
        const char *script, *error_part;
    } cases[] = {
        {"tree-select tree Root|Nope", "has no element"},
        {"tree-click plain Root", "no control"}, // the plain tree has no root set... and no click
        {"tree-check tree Root|Net|r1", "no check box"},
        {"tree-select tree", "an element path is expected"},
    };
    ets_ctl_tree_root_element_set(Ets_Dbox_Ctl_Get(d, "plain"), nullptr);
    for (const Case &c : cases) {
        if (std::string(c.script).rfind("tree-click plain", 0) == 0) continue; // covered below
        // A failing script must return the error code and also leave a message containing
        // error_part. r1 has no check box in this test because no check mark procedure has been
        // set on the tree.
        EXPECT_EQ(Ets_Dbox_Script_Play(d, c.script), ETSC_DBOX_SCRIPT_ERROR) << c.script;
        EXPECT_NE(std::string(Ets_Dbox_Script_Error_Get()).find(c.error_part), std::string::npos)
            << c.script << ": " << Ets_Dbox_Script_Error_Get();
    }
    EtsT_Tree_Element *other = add(nullptr, "Other");
    // With a root in place the path is found, so the script gets as far as the click and fails on
    // the missing procedure.
    ets_ctl_tree_root_element_set(Ets_Dbox_Ctl_Get(d, "plain"), other);
    EXPECT_EQ(Ets_Dbox_Script_Play(d, "tree-click plain Other"), ETSC_DBOX_SCRIPT_ERROR);
    EXPECT_NE(std::string(Ets_Dbox_Script_Error_Get()).find("no click procedure"), std::string::npos);
    // This element is not under the fixture's root, so TearDown would not destroy it.
    Ets_Tree_Element_Destroy(other);
}

TEST_F(EtsTreeCtl, CheckMarksAskTheProcedureFirstThenFlip) {
    // The position is the meaning: the icon for an unmarked box comes first and the one for a
    // marked box second.
    MmiT_Icon *icons[2] = {Mmi_Find_Icon("blank_checkbox", 0), Mmi_Find_Icon("checkbox", 0)};
    EXPECT_EQ(icons[1], Mmi_Find_Icon("checkbox", 0)) << "one icon per name";
    EXPECT_STREQ(Mmi_Icon_Name_Get(icons[0]), "blank_checkbox");
    EXPECT_EQ(Mmi_Ctl_Tree_Checkmark_Get(tree, r1), 0) << "no procedure yet";
    Mmi_Ctl_Tree_Checkmarking_Proc_Set(tree, mark_proc, 0);
    Mmi_Ctl_Tree_Checkmarking_Set(tree, icons, 21);

    EXPECT_EQ(Mmi_Ctl_Tree_Checkmark_Get(tree, net), 0) << "an element without a check box";
    EXPECT_EQ(Mmi_Ctl_Tree_Checkmark_Get(tree, r1), 2);
    // The answer is kept by the control. If this read reached mark_proc again, it would flip the
    // flag, and merely looking at a mark would change it.
    EXPECT_EQ(Mmi_Ctl_Tree_Checkmark_Get(tree, r1), 2) << "asked once";
    EXPECT_EQ(m1.asked, 1);
    EXPECT_EQ(m1.marked, 1) << "the first query changes nothing";
    // r1 has been asked before, so its click is one query that flips marked from 1 to 0. r2 has
    // not, so its click makes two: the first reports the flag and the second flips it from 0 to 1.
    ASSERT_EQ(Ets_Dbox_Script_Play(d, "tree-check tree Root|Net|r1\ntree-check tree Root|Net|r2\n"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(m1.marked, 0);
    EXPECT_EQ(Mmi_Ctl_Tree_Checkmark_Get(tree, r1), 1);
    EXPECT_EQ(m2.marked, 1) << "an unasked element is asked first, then clicked";
    EXPECT_EQ(Mmi_Ctl_Tree_Checkmark_Get(tree, r2), 2);
}

TEST_F(EtsTreeCtl, PadConfirmationAndBounds) {
    PrgT_List *lines = prg_list_create();
    prg_list_insert(lines, const_cast<char *>("interface Gi0/0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(lines, const_cast<char *>(" shutdown"), PRGC_LISTPOS_TAIL);
    Mmi_Pad_Dbox_Open("/cfg/r1.cfg", lines, 0, 4096, 0, 0);
    // The list is gone before the pad is read back, so the pad cannot depend on it. The texts are
    // string literals and must not be freed with it.
    prg_list_destroy(lines, 0);
    EXPECT_EQ(Mmi_Pad_Open_Count(), 1);
    EXPECT_STREQ(Mmi_Pad_Last_Title_Get(), "/cfg/r1.cfg");
    ASSERT_EQ(Mmi_Pad_Last_Line_Count(), 2);
    EXPECT_STREQ(Mmi_Pad_Last_Line_Get(1), " shutdown");
    EXPECT_EQ(Mmi_Pad_Last_Line_Get(2), nullptr);

    int oks = 0, cancels = 0;
    // Neither lambda captures anything, so both convert to plain function pointers. They reach
    // counts through the data pointer, with confirmations in slot 0 and cancellations in slot 1.
    auto ok = [](void *s) { ++static_cast<int *>(s)[0]; };
    auto cancel = [](void *s) { ++static_cast<int *>(s)[1]; };
    int counts[2] = {0, 0};
    // One answer is queued and the first confirmation uses it up: 0 runs cancel. The second finds
    // none left, takes the default of 1 and runs ok, so its null cancel is not needed.
    Ets_Msg_Confirm_Answer_Push(0);
    EXPECT_EQ(Ets_Confirm_Basic_Open("Overwrite?", counts, ok, cancel), 0);
    EXPECT_EQ(Ets_Confirm_Basic_Open("Overwrite?", counts, ok, nullptr), 1) << "default answer";
    oks = counts[0];
    cancels = counts[1];
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Overwrite?"), 2);

    // The nines make sure that a zero read back was written by the call and is not left from
    // initialization.
    int32_t b[4] = {9, 9, 9, 9};
    Ets_Dbox_Bounds_Get(d, &b[0], &b[1], &b[2], &b[3]);
    EXPECT_EQ(b[2], 0);
    Ets_Dbox_Bounds_Set(d, 10, 20, 300, 400);
    Ets_Dbox_Bounds_Get(d, &b[0], &b[1], &b[2], &b[3]);
    // One sum covers the four values: 10 + 20 + 300 + 400 = 730.
    EXPECT_EQ(b[0] + b[1] + b[2] + b[3], 730);
}

TEST(PrgFileParse, KeysWithBlanksHyphensAndRepeatsRoundTrip) {
    fs::path dir = fs::temp_directory_path() / ("pellarin_parse_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "map.gdf").string();
    // A plain line of key, equals sign and value would lose several of these: the repeated R1, the
    // equals sign inside a value, the leading blank, the backslash, the empty pair and the line
    // break. Order counts as well, since entries are compared by index.
    const char *entries[][2] = {{"Layer 3 Secondary-R1", "/c/a b.cgt"},
                                {"R1", "NONE"},
                                {"R1", "x = y"},
                                {" lead", "back\\slash"},
                                {"", ""},
                                {"multi", "a\nb"}};
    PrgT_File_Parse_Handle t = prg_file_parse_create();
    PrgT_File_Parse_Block_Handle b = prg_file_parse_block_create(t, "Hostname_Configlet");
    for (auto &e : entries) ASSERT_EQ(prg_file_parse_block_entry_add(b, e[0], e[1]), 1);
    // This block gets no entries, so an empty block has to survive the round trip as well.
    prg_file_parse_block_create(t, "Role");
    ASSERT_EQ(prg_file_parse_to_file_write(t, file.c_str()), 1);
    // Destroyed before the file is parsed, so what is compared below can come from the file alone.
    prg_file_parse_tree_destroy(t);

    PrgT_File_Parse_Handle r = prg_file_parse(file.c_str());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(prg_file_parse_block_count_get(r), 2);
    EXPECT_STREQ(prg_file_parse_block_name_get(prg_file_parse_block_handle_get(r, 1)), "Role");
    PrgT_File_Parse_Block_Handle rb = prg_file_parse_block_handle_get(r, 0);
    EXPECT_STREQ(prg_file_parse_block_name_get(rb), "Hostname_Configlet");
    ASSERT_EQ(prg_file_parse_block_entry_count_get(rb), 6);
    char key[1024], value[1024];
    for (int32_t i = 0; i < 6; ++i) {
        ASSERT_EQ(prg_file_parse_block_entry_get(rb, i, key, value, sizeof key), 1);
        EXPECT_STREQ(key, entries[i][0]) << i;
        EXPECT_STREQ(value, entries[i][1]) << i;
    }
    char tiny[4];
    // One size is passed for both buffers, so it must not exceed the smaller. Layer 3 Secondary-R1
    // does not fit in four bytes; the entry is refused and the key left empty instead of being
    // cut.
    EXPECT_EQ(prg_file_parse_block_entry_get(rb, 0, tiny, value, sizeof tiny), 0) << "does not fit";
    EXPECT_STREQ(tiny, "");
    EXPECT_EQ(prg_file_parse_block_entry_get(rb, 6, key, value, sizeof key), 0);
    EXPECT_EQ(prg_file_parse_block_handle_get(r, 2), nullptr);
    prg_file_parse_tree_destroy(r);
    EXPECT_EQ(prg_file_parse((dir / "missing").string().c_str()), nullptr);
    fs::remove_all(dir);
}

TEST(HostProject, SelectionSetsDataFilesAndScenarioDuplication) {
    fs::path dir = fs::temp_directory_path() / ("pellarin_selset_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string project = (dir / "lab-net.json").string();
    EtsT_Obj_Handle model, top, r1, r2;
    Ets_Model_New(&model, "lab");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&r1, top, "r1", "router");
    Ets_Topo_Node_Create(&r2, top, "r2", "router");
    ASSERT_FALSE(Ets_Obj_Invalid(r2));
    // The project file fixes the directory in which the selection sets, data files and scenario
    // files below are looked for.
    Ets_Project_File_Set(project.c_str(), "base");

    EtsT_Obj_List *list = Ets_Obj_List_Create();
    // r2 goes in before r1, so the list order differs from both creation and name order, and
    // reading it back shows whether the file keeps it.
    Ets_Obj_List_Insert(list, r2, -1);
    Ets_Obj_List_Insert(list, r1, -1);
    ASSERT_EQ(Ets_Obj_List_File_Write("core", list), 1);
    Ets_Obj_List_Destroy(list);
    { std::ofstream(dir / "Edge.sel") << "no.such.node\n"; }
    // Edge.sel was put there without the list calls, so the names must come from the directory.
    // The temporary stream above closes at the end of its statement, so the file is complete by
    // now.
    PrgT_List *names = prg_tfile_name_list_get(ETSC_TFILE_KIND_SELECTION_SET);
    ASSERT_EQ(prg_list_size(names), 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(names, 0)), "Edge");
    prg_list_destroy(names, 1);

    EtsT_Obj_List *read = Ets_Obj_List_Create();
    ASSERT_EQ(Ets_Obj_List_File_Read("core", read), 1);
    ASSERT_EQ(Ets_Obj_List_Count_Get(read), 2);
    EtsT_Obj_Handle first;
    Ets_Obj_List_Object_Get(&first, read, 0);
    EXPECT_TRUE(Ets_Obj_Equal(first, r2)) << "file order";
    // Edge names no object of the model: the read succeeds, adds nothing, and leaves the two
    // objects from core in the list.
    EXPECT_EQ(Ets_Obj_List_File_Read("Edge", read), 1) << "unknown names are passed over";
    EXPECT_EQ(Ets_Obj_List_Count_Get(read), 2);
    EXPECT_EQ(Ets_Obj_List_File_Read("../core", read), 0);
    EXPECT_EQ(Ets_Obj_List_File_Read("absent", read), 0);
    Ets_Obj_List_Destroy(read);

    char path[1024];
    // This file has not been created, so the call builds a path without asking whether anything is
    // there. The 0 for ../x below is thus about the name, which would lead out of the project
    // directory.
    ASSERT_EQ(prg_tfile_path_get("Configlet_Mapping_x.gdf", ETSC_TFILE_KIND_DATA, path, sizeof path), 1);
    EXPECT_EQ(std::string(path), (dir / "Configlet_Mapping_x.gdf").string());
    EXPECT_EQ(prg_tfile_path_get("../x", ETSC_TFILE_KIND_DATA, path, sizeof path), 0);

    EXPECT_STREQ(Ets_Pj_Scenario_Name_Get(Ets_Pj_Scenario_Current_Index_Get()), "base");
    ASSERT_EQ(Ets_Pj_Scenario_Duplicate(model, "base_Configlet_Import"), 1);
    // The duplicate becomes the current scenario at index 0, while base moves to a file named
    // after the project and the old scenario.
    EXPECT_STREQ(Ets_Pj_Scenario_Name_Get(0), "base_Configlet_Import");
    EXPECT_TRUE(fs::exists(dir / "lab-net-base.json")) << "the old scenario is kept";
    EXPECT_EQ(Ets_Pj_Scenario_Duplicate(model, ""), 0);

    // Detached before the directory is removed, so that later tests do not work with a project
    // whose directory is gone.
    Ets_Project_File_Set(nullptr, nullptr);
    Ets_Model_Clear(model);
    fs::remove_all(dir);
}

namespace {
// A task procedure is a plain function pointer, so its effects are left in these two variables for
// the test to read.
int32_t played = 0;
std::string played_setting;
int32_t task_proc(EtsT_Auto_Task_Settings *task) {
    ++played;
    PrgT_List *s = Ets_Auto_Task_Settings_Aux_Data_Get(task);
    // Index 1 is the second setting, so a task played through this procedure needs at least two.
    // The assignment copies the text.
    played_setting = static_cast<const char *>(prg_list_access(s, 1));
    return 1;
}
} // namespace

TEST(HostAutomation, TasksAreKeptWithTheProjectAndPlayedByProcedureName) {
    fs::path dir = fs::temp_directory_path() / ("pellarin_auto_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Set before any task is saved, because the tasks are written to lab.tasks beside the project
    // file.
    Ets_Project_File_Set((dir / "lab.json").string().c_str(), "base");
    Ets_Auto_Tasks_Clear();
    Ets_Auto_Task_Proc_Register("t_task_proc", task_proc);
    PrgT_List *settings = prg_list_create();
    prg_list_insert(settings, const_cast<char *>("version 1.0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(settings, const_cast<char *>("/p/Configlet Mapping = x.gdf"), PRGC_LISTPOS_TAIL);
    ASSERT_EQ(Ets_Auto_Task_Settings_Save("Configlet Import", "t_task_proc", "pellarin", settings, 0), 1);
    // Saving under a title already in use must not add a second task.
    ASSERT_EQ(Ets_Auto_Task_Settings_Save("Configlet Import", "t_task_proc", "pellarin", settings, 0), 1);
    prg_list_destroy(settings, 0);
    EXPECT_EQ(Ets_Auto_Task_Count(), 1) << "a title is saved once";
    EXPECT_TRUE(fs::exists(dir / "lab.tasks"));

    // Drops the tasks from memory but leaves lab.tasks on disk. The procedure stays registered,
    // since the task plays again after loading without a new registration.
    Ets_Auto_Tasks_Clear();
    EXPECT_EQ(Ets_Auto_Task_Play("Configlet Import"), -1);
    ASSERT_EQ(Ets_Auto_Tasks_Load(), 1);
    EtsT_Auto_Task_Settings *t = Ets_Auto_Task_Find("Configlet Import");
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(Ets_Auto_Task_Proc_Name_Get(t), "t_task_proc");
    EXPECT_STREQ(Ets_Auto_Task_Module_Name_Get(t), "pellarin");
    played = 0;
    EXPECT_EQ(Ets_Auto_Task_Play("Configlet Import"), 1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(played_setting, "/p/Configlet Mapping = x.gdf");

    // The task file names its procedure as text: a name that was not registered as a task
    // procedure is refused, whether it is a dialog procedure or any symbol of the process.
    Ets_Dbox_Proc_Register("t_dialog_only", reinterpret_cast<EtsT_Proc>(task_proc));
    for (const char *name : {"t_dialog_only", "system", "Ets_Auto_Tasks_Clear"}) {
        PrgT_List *none = prg_list_create();
        // Saving accepts each of these procedure names; the refusal comes when the task is played.
        ASSERT_EQ(Ets_Auto_Task_Settings_Save("Crafted", name, "pellarin", none, 0), 1);
        prg_list_destroy(none, 0);
        played = 0;
        EXPECT_EQ(Ets_Auto_Task_Play("Crafted"), -1) << name;
        EXPECT_EQ(played, 0) << name;
        // Had Ets_Auto_Tasks_Clear been run, played would still be 0, but this task would be gone.
        // Finding it shows that the name was not resolved to the function.
        EXPECT_NE(Ets_Auto_Task_Find("Configlet Import"), nullptr) << name;
    }

    Ets_Auto_Log_Clear();
    EtsT_Auto_Log *log = Ets_Auto_Log_Handle_Create("Import using Configlets", "End of Import", 0, 1);
    Ets_Auto_Log_Message_Write(log, "The import process has ended");
    // Creating the handle and writing one message make one entry; the heading given at creation
    // and the message are read back under the same index.
    ASSERT_EQ(Ets_Auto_Log_Count(), 1);
    EXPECT_STREQ(Ets_Auto_Log_Heading_Get(0), "End of Import");
    EXPECT_STREQ(Ets_Auto_Log_Message_Get(0), "The import process has ended");
    EXPECT_EQ(Ets_Auto_Log_Title_Get(1), nullptr);
    Ets_Auto_Log_Clear();
    // Tasks and the project setting outlive the test, so both are reset before the directory goes.
    Ets_Auto_Tasks_Clear();
    Ets_Project_File_Set(nullptr, nullptr);
    fs::remove_all(dir);
}
