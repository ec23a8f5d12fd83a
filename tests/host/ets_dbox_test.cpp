// The dialog runtime: definitions, procedure binding, controls and tables, scripts of user
// actions, closing from inside handlers, trees and file choosers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ets_dbox.h"
#include "ets_msg.h"
#include "vos.h"

namespace {

namespace fs = std::filesystem;

// ---- a small start dialog: mode radios, a check box, a directory table, OK and Cancel --------

struct StartState {
    std::vector<int32_t> messages; // messages the dialog procedure got, in order
    int32_t mode = 0;
    int32_t logging = 0;
    // start_ok writes 1 and start_cancel writes 0, so a test can seed another number to see
    // whether a handler ran at all.
    int32_t ok_pressed = 0;
    std::vector<std::array<std::string, 3>> rows; // vendor, directory, include subfolders
};

// The pointer is the one the test passed when loading the dialog. The cast is unchecked, so this
// fits just the dialogs loaded with a StartState, and a handler must fetch it before closing the
// dialog, since a closed handle yields null.
StartState *state_of(EtsT_Dbox *d) { return static_cast<StartState *>(Ets_Dbox_State_Get(d)); }

// Records a message before looking at it, so the close shows up in the list too, then acts just on
// the open one: it carries the state into the radios and the table. The table gets one row more
// than there is data; that blank last row is where a click adds a vendor.
void start_proc(EtsT_Dbox *d, int32_t message, int32_t, const char *, void *) {
    StartState *s = state_of(d);
    s->messages.push_back(message);
    if (message != ETSC_DBOX_MSG_OPEN) return;
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(d, "mode_full"), s->mode == 0);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(d, "mode_merge"), s->mode == 1);
    Ets_Ctl_Table_Row_Count_Set(Ets_Dbox_Ctl_Get(d, "dir_table"), static_cast<int32_t>(s->rows.size()) + 1);
}

// Shared by both radios; control is the name of the one clicked. The mode changes only when that
// button reads 1, so a click that did not switch it on leaves the mode as it was.
void start_mode_click(EtsT_Dbox *d, int32_t message, int32_t, const char *control, void *) {
    EXPECT_EQ(message, ETSC_DBOX_MSG_CONTROL);
    if (Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(d, control)) == 1)
        state_of(d)->mode = std::strcmp(control, "mode_merge") == 0 ? 1 : 0;
}

void start_log_click(EtsT_Dbox *d) { state_of(d)->logging = Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(d, "log_cbox")); }

// With no row the dialog warns and stays open, and ok_pressed keeps its value. Otherwise it asks
// to be closed by a message rather than destroying itself. The result still counts as OK because
// the action came through the control the definition names as ok; the same message sent from
// browser_view is reported as another kind of close.
void start_ok(EtsT_Dbox *d, int32_t, int32_t, const char *, void *) {
    StartState *s = state_of(d);
    if (s->rows.empty()) {
        Ets_Msg_Warning(d, "You must include at least one vendor.", "", "");
        return;
    }
    s->ok_pressed = 1;
    Ets_Send(d, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}

void start_cancel(EtsT_Dbox *d) {
    // Has to come before the destroy: afterwards state_of would return null.
    state_of(d)->ok_pressed = 0;
    Ets_Dbox_Destroy(d); // the dialog goes away while its handler runs
    EXPECT_EQ(Ets_Dbox_State_Get(d), nullptr) << "a closed dialog's handle is refused";
}

// Row -1 is the title row, and the row just past the data is the blank one, which has an empty
// text rather than none. Null means there is no such cell, here a column outside 0 to 2. The texts
// stay owned by the state or by the static array, so the host must not release them, and a row
// text lives just until its string changes.
const char *start_display(EtsT_Dbox *d, const char *, int32_t row, int32_t col) {
    static const char *titles[] = {"Vendor", "Directory Path", "Include Subfolders"};
    StartState *s = state_of(d);
    if (col < 0 || col > 2) return nullptr;
    if (row < 0) return titles[col];
    if (row >= static_cast<int32_t>(s->rows.size())) return "";
    return s->rows[static_cast<size_t>(row)][static_cast<size_t>(col)].c_str();
}

// Data and row count have to grow together, with the blank row kept after the data: the first
// added vendor makes one data row and a count of 2.
void start_add_row(StartState *s, EtsT_Dbox *d) {
    s->rows.push_back({"Cisco", "Specify...", "No"});
    Ets_Ctl_Table_Row_Count_Set(Ets_Dbox_Ctl_Get(d, "dir_table"), static_cast<int32_t>(s->rows.size()) + 1);
}

// A click on the blank row adds a row and does nothing else, whatever the column; a second click
// at the same place then finds data. With no rows, clicking cell 0,0 twice first adds the Cisco
// row and then opens the popup. Title clicks, row -1, match neither branch.
void start_table_click(EtsT_Dbox *d, const char *control, int32_t row, int32_t col) {
    StartState *s = state_of(d);
    EtsT_Ctl *t = Ets_Dbox_Ctl_Get(d, control);
    if (row == static_cast<int32_t>(s->rows.size())) {
        start_add_row(s, d);
    } else if (row >= 0 && row < static_cast<int32_t>(s->rows.size())) {
        if (col == 0) {
            PrgT_List choices;
            prg_list_init(&choices);
            // The null ends the argument list. The list is freed right after the popup opens,
            // while the choice is made by a later script action, so the popup may not lean on this
            // list.
            prg_list_strings_append(&choices, "Cisco", "Juniper", "Cisco and Juniper", nullptr);
            Ets_Ctl_Table_Popup_Open(t, row, col, &choices);
            prg_list_free(&choices);
        } else if (col == 1) {
            Ets_Ctl_Table_Cell_Edit_Start(t, row, col);
        } else if (col == 2) {
            auto &inc = s->rows[static_cast<size_t>(row)][2];
            inc = inc == "Yes" ? "No" : "Yes";
        }
    }
}

// Receives typed texts as well as popup choices. A store into the blank row creates the row first.
// An empty directory is ignored and keeps the old one, and the third column turns any text but
// "Yes" into "No".
void start_table_store(EtsT_Dbox *d, const char *control, int32_t row, int32_t col, const char *text) {
    StartState *s = state_of(d);
    if (row < 0) return;
    if (row >= static_cast<int32_t>(s->rows.size())) start_add_row(s, d);
    // Taken after start_add_row, because push_back can move the rows and would leave an earlier
    // reference dangling.
    auto &r = s->rows[static_cast<size_t>(row)];
    if (col == 0) r[0] = text;
    if (col == 1 && *text) r[1] = text;
    if (col == 2) r[2] = std::strcmp(text, "Yes") == 0 ? "Yes" : "No";
    Ets_Ctl_Table_Cell_Refresh(Ets_Dbox_Ctl_Get(d, control), row, col);
}

// A procedure given as plain text gets the usual arguments of its place; the object form names a
// shorter signature, as for t_start_cancel, which takes just the dialog. ok and cancel name the
// controls that the script action "ok" and an unanswered blocking call go through. btn_greyed and
// btn_hidden have no procedure and serve the script error cases.
const char *kStartDialog = R"({
  "name": "test_import_start", "title": "Import from Device Configurations",
  "proc": "t_start_proc", "ok": "btn_ok", "cancel": "btn_cancel",
  "controls": [
    {"name": "btn_ok", "type": "button", "click": "t_start_ok"},
    {"name": "btn_cancel", "type": "button", "click": {"proc": "t_start_cancel", "signature": "dialog"}},
    {"name": "mode_full", "type": "radio", "group": "mode", "click": "t_start_mode"},
    {"name": "mode_merge", "type": "radio", "group": "mode", "click": "t_start_mode"},
    {"name": "log_cbox", "type": "toggle", "click": {"proc": "t_start_log", "signature": "dialog"}},
    {"name": "btn_greyed", "type": "button", "enabled": false},
    {"name": "btn_hidden", "type": "button", "visible": false},
    {"name": "name_field", "type": "text", "value": "proposed"},
    {"name": "dir_table", "type": "table", "columns": 3, "display": "t_start_display",
     "click": "t_start_click", "store": "t_start_store"}
  ]})";

// Erases the function's type. Calling it through a different type is undefined, so the signature
// in the dialog definition has to match the function registered under that name; the compiler
// cannot check it.
template <typename F>
EtsT_Proc proc(F f) {
    return reinterpret_cast<EtsT_Proc>(f);
}

// ---- a summary-browser style dialog: event procedure, one-column table with owned texts ------

struct BrowserState {
    std::vector<int32_t> events;
    std::vector<std::string> names{"r-dci_summary-1", "r-dci_summary-2"};
    int32_t selected = -1;
    int32_t viewed = 0;
};

void browser_proc(EtsT_Dbox *d, int32_t event) { static_cast<BrowserState *>(Ets_Dbox_State_Get(d))->events.push_back(event); }

// This signature hands over ownership: each text, the title included, must be a fresh
// prg_string_copy because the host releases it, where start_display returns borrowed pointers.
// There is no column argument, so each column of a row shows the same text. Null past the last
// name means no cell.
const char *browser_display(EtsT_Dbox *d, const char *, int32_t row) {
    auto *s = static_cast<BrowserState *>(Ets_Dbox_State_Get(d));
    if (row < 0) return prg_string_copy("Import Runs");
    if (row >= static_cast<int32_t>(s->names.size())) return nullptr;
    return prg_string_copy(s->names[static_cast<size_t>(row)].c_str()); // the host releases it
}

void browser_click(EtsT_Dbox *d, const char *, int32_t row) {
    static_cast<BrowserState *>(Ets_Dbox_State_Get(d))->selected = row;
}

void browser_view(EtsT_Dbox *d) {
    auto *s = static_cast<BrowserState *>(Ets_Dbox_State_Get(d));
    if (s->selected < 0) return;
    ++s->viewed;
    Ets_Edit_Pad_File_Open(s->names[static_cast<size_t>(s->selected)].c_str(), "Device Configuration Import Summary", 2);
    Ets_Send(d, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}

// data is the counter the test passed along; it goes up once per query, found or not. The
// definition below names four procedures, hence the four lookups expected after a load.
EtsT_Proc browser_lookup(const char *name, void *data) {
    ++*static_cast<int *>(data);
    if (std::strcmp(name, "t_browser_proc") == 0) return proc(browser_proc);
    if (std::strcmp(name, "t_browser_display") == 0) return proc(browser_display);
    if (std::strcmp(name, "t_browser_click") == 0) return proc(browser_click);
    if (std::strcmp(name, "t_browser_view") == 0) return proc(browser_view);
    return nullptr;
}

const char *kBrowserDialog = R"({
  "name": "test_summary_browser",
  "proc": {"proc": "t_browser_proc", "signature": "event"},
  "controls": [
    {"name": "rtr_summary_table", "type": "table",
     "display": {"proc": "t_browser_display", "signature": "row_text_owned"},
     "click": {"proc": "t_browser_click", "signature": "row"}},
    {"name": "view", "type": "button", "click": {"proc": "t_browser_view", "signature": "dialog"}}
  ]})";

class EtsDbox : public ::testing::Test {
protected:
    // Dialogs, definitions, procedures and records are process-wide, so each test starts from a
    // cleared runtime. The procedures may be registered after the definition, as names are
    // resolved when a dialog is loaded, not when it is registered. Printing is quieted because
    // several tests provoke errors; the records are still kept.
    void SetUp() override {
        Ets_Dbox_Runtime_Reset();
        Ets_Dbox_Definitions_Clear();
        Ets_Dbox_Procs_Clear();
        Ets_Msg_Entries_Clear();
        Vos_Error_Records_Clear();
        Vos_Error_Print_Quiet_Set(1);
        ASSERT_EQ(Ets_Dbox_Definition_Register(kStartDialog), 1);
        Ets_Dbox_Proc_Register("t_start_proc", proc(start_proc));
        Ets_Dbox_Proc_Register("t_start_ok", proc(start_ok));
        Ets_Dbox_Proc_Register("t_start_cancel", proc(start_cancel));
        Ets_Dbox_Proc_Register("t_start_mode", proc(start_mode_click));
        Ets_Dbox_Proc_Register("t_start_log", proc(start_log_click));
        Ets_Dbox_Proc_Register("t_start_display", proc(start_display));
        Ets_Dbox_Proc_Register("t_start_click", proc(start_table_click));
        Ets_Dbox_Proc_Register("t_start_store", proc(start_table_store));
    }
    void TearDown() override {
        EXPECT_EQ(Ets_Dbox_Open_Count(), 0) << "a test left a dialog open";
        Ets_Dbox_Runtime_Reset();
        Ets_Dbox_Definitions_Clear();
        Ets_Dbox_Procs_Clear();
        Ets_Dbox_Definitions_Dir_Set(nullptr);
        Ets_Msg_Entries_Clear();
        Vos_Error_Print_Quiet_Set(0);
        Vos_Error_Records_Clear();
    }
};

} // namespace

TEST_F(EtsDbox, ScriptDrivesTheDialogToOk) {
    StartState s;
    // The first ok finds no rows and warns. The first cell-click adds the Cisco row, the second
    // opens the popup, and Juniper replaces the vendor. The third column turns from "No" to "Yes"
    // once; the click after the second ok would turn it back, so "Yes" at the end shows that
    // playing stopped with the close. Leading spaces, blank lines and # lines are accepted.
    ASSERT_EQ(Ets_Dbox_Script_Queue("test_import_start", R"(
        # check boxes and radio buttons run their procedures
        set log_cbox 1
        click mode_merge
        ok
        cell-click dir_table 0 0
        cell-click dir_table 0 0
        choose dir_table 0 0 Juniper
        cell-store dir_table 0 1 "/configs/my \"lab\" dir"
        cell-store dir_table 0 1 ""
        cell-click dir_table 0 2
        ok
        cell-click dir_table 0 2
    )"),
              1);
    EXPECT_EQ(Ets_Dbox_Load_Blocking(nullptr, "test_import_start", &s), 1);

    EXPECT_EQ(s.messages, (std::vector<int32_t>{ETSC_DBOX_MSG_OPEN, ETSC_DBOX_MSG_CLOSE}));
    EXPECT_EQ(s.logging, 1);
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.ok_pressed, 1);
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0], (std::array<std::string, 3>{"Juniper", "/configs/my \"lab\" dir", "Yes"}))
        << "the empty store kept the directory; actions after the close were not played";
    ASSERT_EQ(Ets_Msg_Entries_Count(), 1) << "the first OK found no row and warned";
    EXPECT_EQ(Ets_Msg_Entries_Get(0)->kind, ETSC_MSG_KIND_WARNING);
    EXPECT_STREQ(Ets_Msg_Entries_Get(0)->lines[0], "You must include at least one vendor.");
    EXPECT_STREQ(Ets_Msg_Entries_Get(0)->dbox_name, "test_import_start");
    EXPECT_EQ(Ets_Dbox_Last_Close_Get("test_import_start"), ETSC_DBOX_CLOSED_OK);
    EXPECT_EQ(Vos_Error_Records_Count(), 0);
}

TEST_F(EtsDbox, ControlsAndTableAsTheModuleSeesThem) {
    StartState s;
    // Set before loading, because the open message runs during the load and copies the mode and
    // row count into the controls.
    s.mode = 1;
    s.rows.push_back({"Cisco", "/a", "No"});
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "test_import_start", &s);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(Ets_Dbox_Name_Get(d), "test_import_start");
    EXPECT_STREQ(Ets_Dbox_Title_Get(d), "Import from Device Configurations");
    EXPECT_EQ(Ets_Dbox_Ctl_Get(d, "no_such_control"), nullptr);
    EtsT_Ctl *full = Ets_Dbox_Ctl_Get(d, "mode_full");
    EtsT_Ctl *merge = Ets_Dbox_Ctl_Get(d, "mode_merge");
    EXPECT_EQ(Ets_Ctl_Value_Int_Get(full), 0);
    EXPECT_EQ(Ets_Ctl_Value_Int_Get(merge), 1);
    Ets_Ctl_Value_Int_Set(full, 1);
    EXPECT_EQ(Ets_Ctl_Value_Int_Get(merge), 0) << "radio buttons of a group exclude each other";

    EtsT_Ctl *table = Ets_Dbox_Ctl_Get(d, "dir_table");
    EXPECT_EQ(Ets_Ctl_Table_Row_Count_Get(table), 2);
    char buf[64];
    struct Cell {
        // has tells an empty text from a missing one: the blank row 1 answers 1 with "", while
        // column 3 answers 0 and still leaves the buffer as an empty string.
        int32_t row, col, has;
        const char *text;
    } cells[] = {{-1, 0, 1, "Vendor"}, {-1, 2, 1, "Include Subfolders"}, {0, 1, 1, "/a"}, {1, 0, 1, ""}, {0, 3, 0, ""}};
    for (const Cell &c : cells) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(Ets_Ctl_Table_Cell_Text_Get(table, c.row, c.col, buf, sizeof buf), c.has);
        EXPECT_STREQ(buf, c.text);
    }
    EXPECT_EQ(Ets_Ctl_Table_Cell_Tooltip_Get(table, 0, 0, buf, sizeof buf), 0) << "no tooltip procedure";

    int32_t row = 0, col = 0;
    EXPECT_EQ(Ets_Ctl_Table_Selected_Cell_Get(table, &row, &col), 0);
    // The second action starts the edit, as start_table_click does for column 1. Playing ends with
    // the dialog open, hence the result that names no close.
    EXPECT_EQ(Ets_Dbox_Script_Play(d, "select dir_table 0 1\ncell-click dir_table 0 1"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Ets_Ctl_Table_Selected_Cell_Get(table, &row, &col), 1);
    EXPECT_EQ(Ets_Ctl_Table_Edit_Cell_Get(table, &row, &col), 1);
    EXPECT_EQ(row * 10 + col, 1);

    EtsT_Ctl *field = Ets_Dbox_Ctl_Get(d, "name_field");
    char small[4];
    Ets_Ctl_Value_Str_Get(field, small, 3);
    EXPECT_STREQ(small, "pro") << "at most max_chars characters";
    Ets_Ctl_Disable(field);
    EXPECT_EQ(Ets_Ctl_Is_Enabled(field), 0);
    Ets_Ctl_Hide(field);
    EXPECT_EQ(Ets_Ctl_Is_Visible(field), 0);

    PrgT_List lines;
    prg_list_init(&lines);
    prg_list_strings_append(&lines, "interface e0", "ip address 10.0.0.1 255.0.0.0", nullptr);
    Ets_Ctl_Value_Strlist_Set(field, &lines);
    // Freed before the control is read back, so the two lines found below come from the control's
    // own copy.
    prg_list_free(&lines);
    Ets_Ctl_Value_Strlist_Get(field, &lines);
    ASSERT_EQ(prg_list_size(&lines), 2);
    EXPECT_STREQ(static_cast<char *>(prg_list_access(&lines, 1)), "ip address 10.0.0.1 255.0.0.0");
    prg_list_free(&lines);
    Ets_Ctl_Value_Strlist_Set(field, nullptr);
    Ets_Ctl_Value_Strlist_Get(field, &lines);
    EXPECT_EQ(prg_list_size(&lines), 0);

    Ets_Dbox_Destroy(d);
    EXPECT_EQ(s.messages.back(), ETSC_DBOX_MSG_CLOSE);
    EXPECT_EQ(Ets_Dbox_Ctl_Get(d, "mode_full"), nullptr) << "handles of a closed dialog are refused";
    EXPECT_EQ(Ets_Ctl_Value_Int_Get(full), 0);
    Ets_Dbox_Destroy(d); // twice: ignored
    EXPECT_EQ(s.messages.size(), 2u);
}

TEST_F(EtsDbox, BlockingWithoutAScriptCancelsThroughTheCancelControl) {
    StartState s;
    // 7 is a number neither handler writes, so the 0 below can come just from start_cancel.
    s.ok_pressed = 7;
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "test_import_start", &s);
    ASSERT_NE(d, nullptr);
    Ets_Dbox_Super_Modal_Set(d, 1);
    EXPECT_EQ(Ets_Dbox_Block(d), ETSC_DBOX_CLOSED_CANCEL);
    EXPECT_EQ(s.ok_pressed, 0) << "the cancel handler ran";
    EXPECT_EQ(s.messages, (std::vector<int32_t>{ETSC_DBOX_MSG_OPEN, ETSC_DBOX_MSG_CLOSE}));
    EXPECT_EQ(Ets_Dbox_Block(d), ETSC_DBOX_CLOSED_NONE) << "a closed dialog is refused";

    // Closing by the host message counts as neither OK nor Cancel.
    StartState s2;
    EtsT_Dbox *d2 = Ets_Dbox_Load(nullptr, "test_import_start", &s2);
    EXPECT_EQ(Ets_Dbox_Script_Play(d2, "close"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(Ets_Dbox_Load_Blocking(nullptr, "test_import_start", &s2), 0) << "cancelled: not confirmed";
}

TEST_F(EtsDbox, ScriptErrorsStopPlayingAndNameTheLine) {
    struct Case {
        const char *name, *script, *message;
    } cases[] = {
        {"unknown control", "click btn_nothing", "line 1: no control \"btn_nothing\""},
        {"disabled control", "\nclick btn_greyed", "line 2: control \"btn_greyed\" is disabled"},
        {"hidden control", "click btn_hidden", "control \"btn_hidden\" is hidden"},
        {"wrong kind of control", "click dir_table", "is a table and cannot take \"click\""},
        {"toggle needs a number", "set log_cbox yes", "control \"log_cbox\" takes a number"},
        {"no popup open", "choose dir_table 0 0 Cisco", "no popup is open"},
        {"choice not offered", "cell-click dir_table 0 0\ncell-click dir_table 0 0\nchoose dir_table 0 0 Nokia",
         "the popup offers no \"Nokia\""},
        {"bad number", "cell-click dir_table x 0", "line 1: a number is expected for the row"},
        {"unknown action", "press btn_ok", "unknown action \"press\""},
        {"unterminated quote", "cell-store dir_table 0 1 \"abc", "unterminated quoted text"},
        {"text after a quote", "cell-store dir_table 0 1 \"a\" b", "text after the quoted text"},
        {"extra words", "ok now", "unexpected text at the end"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StartState s;
        EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "test_import_start", &s);
        ASSERT_NE(d, nullptr);
        Vos_Error_Records_Clear();
        EXPECT_EQ(Ets_Dbox_Script_Play(d, c.script), ETSC_DBOX_SCRIPT_ERROR);
        EXPECT_NE(std::string(Ets_Dbox_Script_Error_Get()).find(c.message), std::string::npos) << Ets_Dbox_Script_Error_Get();
        EXPECT_EQ(Vos_Error_Records_Count(), 1);
        EXPECT_STREQ(Ets_Dbox_Name_Get(d), "test_import_start") << "the dialog stays open";
        Ets_Dbox_Destroy(d);
    }
    // A queued script that cannot be parsed is refused at once; a faulty queued script leaves
    // the dialog to the runtime's cancel.
    EXPECT_EQ(Ets_Dbox_Script_Queue("test_import_start", "ok ok"), 0);
    ASSERT_EQ(Ets_Dbox_Script_Queue("test_import_start", "click btn_greyed\nok"), 1);
    StartState s;
    // With a row present, ok would succeed if it were played; ok_pressed staying 0 shows that the
    // failed click stopped the script before it.
    s.rows.push_back({"Cisco", "/a", "No"});
    EXPECT_EQ(Ets_Dbox_Load_Blocking(nullptr, "test_import_start", &s), 0);
    EXPECT_EQ(s.ok_pressed, 0);
    EXPECT_EQ(Ets_Dbox_Last_Close_Get("test_import_start"), ETSC_DBOX_CLOSED_CANCEL);
}

TEST_F(EtsDbox, LookupCallbackEventProcAndOwnedRowTexts) {
    int lookups = 0;
    Ets_Dbox_Proc_Lookup_Set(browser_lookup, &lookups);
    ASSERT_EQ(Ets_Dbox_Definition_Register(kBrowserDialog), 1);
    BrowserState s;
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "test_summary_browser", &s);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(lookups, 4);
    EXPECT_EQ(Ets_Dbox_Open_Find("test_summary_browser"), d);
    EtsT_Ctl *table = Ets_Dbox_Ctl_Get(d, "rtr_summary_table");
    char buf[64];
    EXPECT_EQ(Ets_Ctl_Table_Cell_Text_Get(table, -1, 0, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "Import Runs");
    EXPECT_EQ(Ets_Ctl_Table_Cell_Text_Get(table, 1, 7, buf, sizeof buf), 1) << "row texts ignore the column";
    EXPECT_STREQ(buf, "r-dci_summary-2");
    EXPECT_EQ(Ets_Ctl_Table_Cell_Text_Get(table, 2, 0, buf, sizeof buf), 0);

    EXPECT_EQ(Ets_Dbox_Script_Play(d, "row-click rtr_summary_table -1\nclick view"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(s.viewed, 0) << "the title row clears the selection";
    EXPECT_EQ(Ets_Dbox_Script_Play(d, "row-click rtr_summary_table 1\nclick view"), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(s.events, (std::vector<int32_t>{ETSC_DBOX_MSG_OPEN, ETSC_DBOX_MSG_CLOSE}));
    EXPECT_EQ(Ets_Edit_Pad_Open_Count(), 1);
    EXPECT_STREQ(Ets_Edit_Pad_Last_Path_Get(), "r-dci_summary-2");
    EXPECT_EQ(Ets_Dbox_Open_Find("test_summary_browser"), nullptr);
}

TEST_F(EtsDbox, DefinitionsAreCheckedAndReadFromTheDialogFolder) {
    struct Case {
        const char *name, *json, *message;
    } cases[] = {
        {"not JSON", "{", "parse error"},
        {"no name", R"({"controls": []})", "has no \"name\""},
        {"unknown control type", R"({"name": "x", "controls": [{"name": "a", "type": "slider"}]})", "unknown type"},
        {"duplicate control", R"({"name": "x", "controls": [{"name": "a", "type": "button"}, {"name": "a", "type": "toggle"}]})",
         "name used twice"},
        {"store on a button", R"({"name": "x", "controls": [{"name": "a", "type": "button", "store": "p"}]})",
         "has no \"store\" procedure"},
        {"signature not allowed",
         R"({"name": "x", "controls": [{"name": "a", "type": "button", "click": {"proc": "p", "signature": "cell_store"}}]})",
         "cannot be used here"},
        {"ok names no control", R"({"name": "x", "ok": "btn_ok"})", "no control \"btn_ok\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Vos_Error_Records_Clear();
        EXPECT_EQ(Ets_Dbox_Definition_Register(c.json), 0);
        ASSERT_EQ(Vos_Error_Records_Count(), 1);
        EXPECT_STREQ(Vos_Error_Records_Get(0)->caption, "Dialog definition cannot be read");
        EXPECT_NE(std::string(Vos_Error_Records_Get(0)->lines[1]).find(c.message), std::string::npos)
            << Vos_Error_Records_Get(0)->lines[1];
    }

    fs::path dir = fs::temp_directory_path() / ("pellarin_dbox_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a load reads it.
    std::ofstream(dir / "test_from_file.json")
        << R"({"name": "test_from_file", "proc": "t_missing_proc", "controls": [{"name": "go", "type": "button", "click": "t_also_missing"}]})";
    std::ofstream(dir / "test_misnamed.json") << R"({"name": "other_name"})";
    Ets_Dbox_Definitions_Dir_Set(dir.c_str());

    Vos_Error_Records_Clear();
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "test_from_file", nullptr);
    ASSERT_NE(d, nullptr) << "missing procedures are reported, the dialog still loads";
    ASSERT_EQ(Vos_Error_Records_Count(), 2);
    EXPECT_STREQ(Vos_Error_Records_Get(0)->caption, "Dialog procedure not found");
    EXPECT_STREQ(Vos_Error_Records_Get(0)->lines[1], "procedure t_missing_proc");
    EXPECT_EQ(Ets_Dbox_Script_Play(d, "click go"), ETSC_DBOX_CLOSED_NONE) << "an unbound click does nothing";
    Ets_Dbox_Destroy(d);

    struct Bad {
        // The first record must already tell the cases apart: a plain name without a file lacks a
        // definition, while an empty text or one with a slash is refused as a name. The misnamed
        // file is found, but the name inside it differs from the one asked for.
        const char *name, *caption;
    } bad[] = {
        {"no_such_dialog", "Dialog cannot be loaded: no definition"},
        {"test_misnamed", "Dialog definition names another dialog"},
        {"../test_from_file", "Dialog cannot be loaded: not a dialog name"},
        {"sub/test_from_file", "Dialog cannot be loaded: not a dialog name"},
        {"", "Dialog cannot be loaded: not a dialog name"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.name);
        Vos_Error_Records_Clear();
        EXPECT_EQ(Ets_Dbox_Load(nullptr, b.name, nullptr), nullptr);
        ASSERT_GE(Vos_Error_Records_Count(), 1);
        EXPECT_STREQ(Vos_Error_Records_Get(0)->caption, b.caption);
    }
    EXPECT_EQ(Ets_Dbox_Load(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Ets_Dbox_Load_Blocking(nullptr, "no_such_dialog", nullptr), 0);
    fs::remove_all(dir);
}

namespace {
std::vector<std::string> destroyed;
// The callback gets just the element, so the order is kept in a variable outside the test. The
// element's text must still be readable at this point; after the destroy it reads as null.
void record_destroy(EtsT_Tree_Element *e) { destroyed.push_back(Ets_Tree_Element_Text_Get(e)); }
} // namespace

TEST_F(EtsDbox, TreeElementsAndTheTreeControl) {
    ASSERT_EQ(Ets_Dbox_Definition_Register(R"({"name": "test_tree", "controls": [{"name": "tree", "type": "tree"}]})"), 1);
    destroyed.clear();
    int64_t live = Ets_Tree_Elements_Live_Count();
    int state = 5;
    EtsT_Tree_Element *root = Ets_Tree_Element_Create("root", "open", "closed", &state, record_destroy, 16);
    EtsT_Tree_Element *a = Ets_Tree_Element_Create("a", "", "", nullptr, record_destroy, 16);
    EtsT_Tree_Element *b = Ets_Tree_Element_Create("b", "", "", nullptr, record_destroy, 0);
    EtsT_Tree_Element *c = Ets_Tree_Element_Create("c", "", "", nullptr, record_destroy, 0);
    // Position 0 puts a child in front and -1 behind the others, so the root ends up with c, a, b.
    EXPECT_EQ(Ets_Tree_Element_Child_Add(root, a, -2), 1);
    EXPECT_EQ(Ets_Tree_Element_Child_Add(root, b, -1), 1);
    EXPECT_EQ(Ets_Tree_Element_Child_Add(root, c, 0), 1);
    EXPECT_EQ(Ets_Tree_Element_Child_Add(a, root, -1), 0) << "no cycles";
    EXPECT_EQ(Ets_Tree_Element_Child_Count(root), 3);
    EXPECT_STREQ(Ets_Tree_Element_Text_Get(Ets_Tree_Element_Child_Nth(root, 0)), "c");
    EXPECT_EQ(Ets_Tree_Element_Parent_Get(b), root);
    EXPECT_EQ(Ets_Tree_Element_State_Get(root), &state);
    EXPECT_EQ(Ets_Tree_Element_Child_Add(a, c, -1), 1) << "moving a child detaches it first";
    EXPECT_EQ(Ets_Tree_Element_Child_Count(root), 2);
    // Removing detaches b without destroying it. It no longer goes with the root and must be
    // destroyed on its own further down, or the live count would stay one too high.
    EXPECT_EQ(Ets_Tree_Element_Child_Remove(root, 1), b);
    EXPECT_EQ(Ets_Tree_Element_Parent_Get(b), nullptr);
    Ets_Tree_Element_Status_Set(a, ETSC_TREE_STATUS_SELECTED | ETSC_TREE_STATUS_EXPANDED);
    EXPECT_EQ(Ets_Tree_Element_Status_Get(a), 10);

    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "test_tree", nullptr);
    EtsT_Ctl *tree = Ets_Dbox_Ctl_Get(d, "tree");
    Ets_Ctl_Tree_Root_Element_Set(tree, root);
    EXPECT_EQ(Ets_Ctl_Tree_Root_Element_Get(tree), root);
    // By now c sits below a, so the children-first walk gives c, a, root; b is missing from the
    // list because it was removed.
    Ets_Tree_Element_Destroy(root);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c", "a", "root"})) << "children first";
    EXPECT_EQ(Ets_Ctl_Tree_Root_Element_Get(tree), nullptr) << "the control forgets its dead root";
    EXPECT_EQ(Ets_Tree_Element_Text_Get(root), nullptr);
    Ets_Tree_Element_Destroy(b);
    EXPECT_EQ(Ets_Tree_Elements_Live_Count(), live);
    Ets_Dbox_Destroy(d);
}

namespace {
struct ChooserClient {
    char buffer[1024] = "unchanged";
    int32_t closes = 0, cancelled = -1;
};
int32_t chooser_select(void *client, const char *path, const char *) {
    prg_string_copy_to_buffer(static_cast<ChooserClient *>(client)->buffer, 1024, path);
    return 1;
}
// Runs for a confirmed and for a cancelled chooser alike. On a cancel it empties the buffer, so
// the path of the earlier chooser does not linger.
void chooser_close(void *client, int32_t cancelled) {
    auto *c = static_cast<ChooserClient *>(client);
    ++c->closes;
    c->cancelled = cancelled;
    if (cancelled) c->buffer[0] = '\0';
}
} // namespace

TEST_F(EtsDbox, FileChoosersAnswerFromTheScript) {
    StartState s;
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "test_import_start", &s);
    // These actions answer questions asked later: they are queued and outlive the dialog, which is
    // destroyed before the first chooser. The first chooser takes the path, spaces included and
    // without quotes, the second takes the cancel, and the third finds nothing and is cancelled as
    // well.
    EXPECT_EQ(Ets_Dbox_Script_Play(d, "file /configs/site a\nfile-cancel\nconfirm 0"), ETSC_DBOX_CLOSED_NONE);
    Ets_Dbox_Destroy(d);

    ChooserClient c;
    EXPECT_EQ(Ets_File_Chooser_Open_Create("Select Cisco Config File Directory", 1, "/start", nullptr, chooser_select,
                                           chooser_close, &c),
              1);
    EXPECT_STREQ(c.buffer, "/configs/site a");
    EXPECT_EQ(c.cancelled, 0);
    EXPECT_STREQ(Ets_File_Chooser_Last_Title_Get(), "Select Cisco Config File Directory");
    EXPECT_STREQ(Ets_File_Chooser_Last_Start_Get(), "/start");
    EXPECT_EQ(Ets_File_Chooser_Open_Create("t", 1, nullptr, nullptr, chooser_select, chooser_close, &c), 0);
    EXPECT_STREQ(c.buffer, "");
    EXPECT_EQ(c.cancelled, 1);
    EXPECT_EQ(Ets_File_Chooser_Open_Create("t", 0, nullptr, nullptr, chooser_select, chooser_close, &c), 0)
        << "no answer left: cancelled";
    EXPECT_EQ(c.closes, 3);
    EXPECT_EQ(Ets_Msg_Confirm(nullptr, "t", "q", nullptr, nullptr), 0) << "the script queued the answer";

    Ets_File_Chooser_Answer_Push("/x");
    EXPECT_EQ(Ets_File_Chooser_Save_Create("t", 0, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST_F(EtsDbox, CloseAllClosesNonBlockingDialogs) {
    StartState s1, s2;
    EtsT_Dbox *d1 = Ets_Dbox_Load(nullptr, "test_import_start", &s1);
    EtsT_Dbox *d2 = Ets_Dbox_Load(d1, "test_import_start", &s2);
    ASSERT_NE(d2, nullptr);
    EXPECT_EQ(Ets_Dbox_Open_Count(), 2);
    EXPECT_EQ(Ets_Dbox_Open_Find("test_import_start"), d2);
    Ets_Dbox_Close_All();
    EXPECT_EQ(Ets_Dbox_Open_Count(), 0);
    EXPECT_EQ(s1.messages.back(), ETSC_DBOX_MSG_CLOSE);
    EXPECT_EQ(s2.messages.back(), ETSC_DBOX_MSG_CLOSE);
}

TEST_F(EtsDbox, HostDialogDefinitionsInTheSourceTreeAreValid) {
    // The host's own definitions must parse; their procedures belong to the module, which is
    // not loaded here, so only the definitions are checked.
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    // Without the variable the root is three steps up from this source: the file name, host and
    // tests are dropped in turn.
    fs::path root = src ? fs::path(src) : fs::path(__FILE__).parent_path().parent_path().parent_path();
    fs::path dir = root / "host" / "dialogs";
    int32_t n = 0;
    for (const auto &entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(Ets_Dbox_Definition_Register(text.c_str()), 1);
        ++n;
    }
    // Guards against a folder that is empty or holds too few definitions, where the loop would
    // pass without checking much.
    EXPECT_GE(n, 4);
    EXPECT_EQ(Vos_Error_Records_Count(), 0);
}

// ---- a dialog of two forms: each hides itself and shows the other in its place ------------------

namespace {

struct FormsState {
    // All three dialogs are loaded with the same FormsState, so a handler running in one can reach
    // the others.
    EtsT_Dbox *a = nullptr, *b = nullptr, *popup = nullptr;
    std::vector<std::string> marks; // the dialog each "mark" click reached
};

FormsState *forms_of(EtsT_Dbox *d) { return static_cast<FormsState *>(Ets_Dbox_State_Get(d)); }

// Hides itself first, so the dialog the script plays in is already hidden when the other one
// appears; that is what moves the script over. forms_popup shows a dialog without hiding anything,
// and the script stays.
void forms_swap(EtsT_Dbox *d) {
    FormsState *s = forms_of(d);
    EtsT_Dbox *other = d == s->a ? s->b : s->a;
    Ets_Dbox_Hide(d);
    Ets_Dbox_Show(other);
}
void forms_mark(EtsT_Dbox *d) { forms_of(d)->marks.push_back(Ets_Dbox_Name_Get(d)); }
void forms_popup(EtsT_Dbox *d) { Ets_Dbox_Show(forms_of(d)->popup); }

} // namespace

// A script goes on in the dialog an action shows in place of the one it played in (the first
// form hid itself); a dialog shown on top of it (the form stays visible) does not take it over.
TEST_F(EtsDbox, ScriptFollowsTheDialogShownInItsPlace) {
    for (const char *name : {"test_form_a", "test_form_b"})
        ASSERT_EQ(Ets_Dbox_Definition_Register((std::string(R"({"name": ")") + name + R"(", "controls": [
              {"name": "swap", "type": "button", "click": {"proc": "t_forms_swap", "signature": "dialog"}},
              {"name": "mark", "type": "button", "click": {"proc": "t_forms_mark", "signature": "dialog"}},
              {"name": "popup", "type": "button", "click": {"proc": "t_forms_popup", "signature": "dialog"}}]})")
                                                   .c_str()),
                  1);
    ASSERT_EQ(Ets_Dbox_Definition_Register(R"({"name": "test_form_popup", "controls": []})"), 1);
    Ets_Dbox_Proc_Register("t_forms_swap", proc(forms_swap));
    Ets_Dbox_Proc_Register("t_forms_mark", proc(forms_mark));
    Ets_Dbox_Proc_Register("t_forms_popup", proc(forms_popup));
    FormsState s;
    s.a = Ets_Dbox_Load(nullptr, "test_form_a", &s);
    s.b = Ets_Dbox_Load(nullptr, "test_form_b", &s);
    s.popup = Ets_Dbox_Load(nullptr, "test_form_popup", &s);
    ASSERT_TRUE(s.a && s.b && s.popup);
    Ets_Dbox_Hide(s.b);
    Ets_Dbox_Hide(s.popup);

    // The marks trace the path: form a, then b after the swap, b again with the popup on top, and
    // a after swapping back. The popup has no controls, so a click on mark would fail if the
    // script had moved there.
    ASSERT_EQ(Ets_Dbox_Script_Play(s.a, "click mark\nclick swap\nclick mark\nclick popup\nclick mark\nclick swap\nclick mark"),
              ETSC_DBOX_CLOSED_NONE)
        << Ets_Dbox_Script_Error_Get();
    EXPECT_EQ(s.marks, (std::vector<std::string>{"test_form_a", "test_form_b", "test_form_b", "test_form_a"}));
    EXPECT_EQ(Ets_Dbox_Is_Visible(s.a), 1);
    EXPECT_EQ(Ets_Dbox_Is_Visible(s.b), 0);

    /* Each play starts in the dialog it is given, hidden or not. */
    s.marks.clear();
    // Form b is hidden at this point, yet the play begins there and does not look for the visible
    // form.
    ASSERT_EQ(Ets_Dbox_Script_Play(s.b, "click mark"), ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(s.marks, std::vector<std::string>{"test_form_b"});
    /* The close the play reports is that of the dialog it ended in. */
    ASSERT_EQ(Ets_Dbox_Script_Play(s.a, "click swap\nclose"), ETSC_DBOX_CLOSED_OTHER);
    // The swap moved the script to b, so close ended b. Form a is merely hidden and still open,
    // which is why it is destroyed below along with the popup.
    EXPECT_EQ(Ets_Dbox_Is_Visible(s.a), 0);
    for (EtsT_Dbox *d : {s.a, s.popup}) Ets_Dbox_Destroy(d);
}
