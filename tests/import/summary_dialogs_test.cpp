/* The quick summary dialog and the summary browser, loaded through the host's dialog runtime
 * from their definitions and played with scripts. */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ets_dbox.h"
#include "ets_project.h"
#include "import/rtr_summary.h"
#include "import/rtr_summary_dbox.h"
#include "prg_date_tfile.h"

namespace {

// The buffer starts empty, so a cell that does not exist reads as "" when the call writes nothing.
// Row -1 is the column title.
std::string cell(EtsT_Dbox *d, const char *table, int32_t row, int32_t col) {
    char buf[1024] = "";
    Ets_Ctl_Table_Cell_Text_Get(Ets_Dbox_Ctl_Get(d, table), row, col, buf, sizeof buf);
    return buf;
}

// The table name is fixed, so this works for the quick summary dialog only and not for the
// browser, whose table has another name.
std::string tooltip(EtsT_Dbox *d, int32_t row, int32_t col) {
    char buf[2048] = "";
    Ets_Ctl_Table_Cell_Tooltip_Get(Ets_Dbox_Ctl_Get(d, "rtr_sum_table"), row, col, buf, sizeof buf);
    return buf;
}

// The summary is installed as the current one before a dialog is loaded, because the dialog takes
// its rows from there. A dialog that is closed may destroy it, so ownership at the end depends on
// the test.
class QuickSummaryDialog : public ::testing::Test {
protected:
    void SetUp() override {
        Ets_Dbox_Scripts_Clear();
        rtr_summary_quick_reset();
        summary_ = Rtr_Summary_Create();
        Rtr_Summary_Set(summary_);
    }
    void TearDown() override {
        // Dialogs are closed first because closing can destroy the summary. Only then does the
        // comparison below tell who still owns it; checking before closing could release it twice.
        Ets_Dbox_Close_All();
        if (Rtr_Summary_Access() == summary_) { // the dialog never took it
            Rtr_Summary_Set(nullptr);
            Rtr_Summary_Destroy(summary_);
        }
    }
    RtrT_Summary *summary_ = nullptr;
};

// Seven rows are three for the device counts, a blank one, a heading and one for each kind of
// missing information. The two CDP devices share one row, which reads "2 devices", while the
// single version entry reads "1 device" without the plural.
TEST_F(QuickSummaryDialog, RowsCountsAndTooltipsFollowTheMissingInformation) {
    Rtr_Summary_Add_No_CDP("sw1");
    Rtr_Summary_Add_No_CDP("sw2");
    Rtr_Summary_Add_No_Version("r1.cfg");
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "router_quick_help", nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Ets_Ctl_Table_Row_Count_Get(Ets_Dbox_Ctl_Get(d, "rtr_sum_table")), 7);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"Device Information", ""},
        {"     Number of Devices Successfully Imported", "0"},
        {"     Number of Files Skipped", "0"},
        {"", ""},
        {"Missing Information ", ""},
        {"     Missing CDP information", "2 devices"},
        {"     Missing version information", "1 device"},
    };
    for (int32_t r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell(d, "rtr_sum_table", r, 0), want[r].first);
        EXPECT_EQ(cell(d, "rtr_sum_table", r, 1), want[r].second);
    }
    // The table has columns 0 and 1 only, so asking for column 2 must return 0.
    char buf[16] = "x";
    EXPECT_EQ(Ets_Ctl_Table_Cell_Text_Get(Ets_Dbox_Ctl_Get(d, "rtr_sum_table"), 1, 2, buf, sizeof buf), 0);
    // A result of 0 from rfind with start position 0 means the tooltip begins with this sentence;
    // what follows it is not checked.
    EXPECT_EQ(tooltip(d, 2, 0).rfind("Indicates files that have been skipped by the parsers.\n", 0), 0u);
    EXPECT_NE(tooltip(d, 5, 0).find("\"show cdp neighbors\""), std::string::npos);
    // Tooltips belong to the label column of the detail rows: the count beside a label and the
    // section headings have none.
    EXPECT_EQ(tooltip(d, 5, 1), "");
    EXPECT_EQ(tooltip(d, 0, 0), "");
}

TEST_F(QuickSummaryDialog, SingleCountsReadOneDeviceInEveryMissingRow) {
    // This value is set directly in the summary while the LSP entry goes in through a device name;
    // both must end up as a row reading "1 device".
    summary_->ia_data_rate_found = 1;
    Rtr_Summary_Add_Inc_LSPs("pe1");
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "router_quick_help", nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Ets_Ctl_Table_Row_Count_Get(Ets_Dbox_Ctl_Get(d, "rtr_sum_table")), 7);
    EXPECT_EQ(cell(d, "rtr_sum_table", 5, 0), "     Missing data rate information");
    EXPECT_EQ(cell(d, "rtr_sum_table", 5, 1), "1 device");
    EXPECT_EQ(cell(d, "rtr_sum_table", 6, 0), "     Missing MPLS-LSP end-points");
    EXPECT_EQ(cell(d, "rtr_sum_table", 6, 1), "1 device");
}

TEST_F(QuickSummaryDialog, ViewOpensTheFileAndClosingDestroysTheSummary) {
    summary_->file_path = prg_string_copy("/tmp/p-s-dci_summary-x.gdf");
    // Pads opened by earlier tests may still be counted, so the checks compare with this starting
    // number instead of an absolute one.
    const int32_t pads = Ets_Edit_Pad_Open_Count();
    // The click is queued before the dialog is blocked on, since there is no user here to end the
    // wait.
    ASSERT_EQ(Ets_Dbox_Script_Queue("router_quick_help", "click btn_view"), 1);
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "router_quick_help", nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Ets_Dbox_Block(d), ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(Ets_Edit_Pad_Open_Count(), pads + 1);
    // The file is never created by this test; what counts is that the summary's own path was
    // handed to the edit pad.
    EXPECT_STREQ(Ets_Edit_Pad_Last_Path_Get(), "/tmp/p-s-dci_summary-x.gdf");
    EXPECT_EQ(Rtr_Summary_Access(), nullptr); // destroyed with the dialog (LeakSanitizer checks)

    // No summary at all: three fixed rows with zero counts; view only closes.
    EtsT_Dbox *empty = Ets_Dbox_Load(nullptr, "router_quick_help", nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Ets_Ctl_Table_Row_Count_Get(Ets_Dbox_Ctl_Get(empty, "rtr_sum_table")), 3);
    EXPECT_EQ(cell(empty, "rtr_sum_table", 1, 1), "0");
    EXPECT_EQ(Ets_Dbox_Script_Play(empty, "click btn_view"), ETSC_DBOX_CLOSED_OTHER);
    // Without a summary there is no path to open, so the count stays at the one pad from the first
    // dialog.
    EXPECT_EQ(Ets_Edit_Pad_Open_Count(), pads + 1);
}

// A project folder with summary files of several runs.
class SummaryBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        Ets_Dbox_Scripts_Clear();
        // The process id keeps test processes that run side by side out of each other's folder,
        // and the removal below clears what an aborted run may have left.
        dir_ = std::filesystem::temp_directory_path() / ("summary_browser_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Project file "net.json" and scenario "scen" together give the prefix "net-scen-" that
        // the browser looks for in this folder.
        Ets_Project_File_Set((dir_ / "net.json").c_str(), "scen");
    }
    void TearDown() override {
        Ets_Dbox_Close_All();
        // The project is unset before its folder goes, so that later tests do not inherit a path
        // that no longer exists.
        Ets_Project_File_Set(nullptr, nullptr);
        std::filesystem::remove_all(dir_);
    }
    // "net-scen-dci_summary-<date>[suffix]" for a date given as seconds.
    std::string touch(const std::string &prefix, double date, const std::string &suffix) {
        char text[64] = "";
        EXPECT_EQ(prg_date_to_string_convert(date, text, sizeof text), 1);
        std::string d = text;
        // Spaces and colons become underscores, as the file names carry them: a time written
        // 10:20:30 would turn into 10_20_30. The other tests here repeat this step to build names
        // the date reader accepts.
        for (char &c : d)
            if (c == ' ' || c == ':') c = '_';
        const std::string name = prefix + d + suffix;
        std::ofstream(dir_ / (name + ".gdf")) << "summary\n";
        // The name is returned without its folder and ".gdf", so callers add both when they
        // compare paths.
        return name;
    }
    std::filesystem::path dir_;
};

// The three dates lie one day apart, so newest first puts the "-inc" file in row 0, the "-cglt"
// file in row 1 and the plain one in row 2. The other project's file and the notes file must not
// add rows.
TEST_F(SummaryBrowser, ListsThisProjectsSummariesNewestFirstAndOpensTheChosenOne) {
    const double day = 86400.0, t0 = 1.7e9;
    const std::string full = touch("net-scen-dci_summary-", t0, "");
    const std::string cglt = touch("net-scen-dci_summary-", t0 + day, "-cglt");
    const std::string inc = touch("net-scen-tovisi_summary-", t0 + 2 * day, "-inc");
    touch("other-scen-dci_summary-", t0, "");            // another project
    std::ofstream(dir_ / "net-scen-notes.gdf") << "x\n"; // no marker

    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "router_summary_browser", nullptr);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(Ets_Ctl_Table_Row_Count_Get(Ets_Dbox_Ctl_Get(d, "rtr_summary_table")), 3);
    EXPECT_EQ(cell(d, "rtr_summary_table", -1, 0), "Import Runs");
    char date[64];
    prg_date_to_string_convert(t0 + day, date, sizeof date);
    EXPECT_EQ(cell(d, "rtr_summary_table", 1, 0), std::string(date) + " (Configlet Device Configuration Import)");
    // The label combines two parts of the name: "tovisi_summary" selects the server import and the
    // "-inc" suffix adds "Incremental".
    EXPECT_NE(cell(d, "rtr_summary_table", 0, 0).find(" (Incremental Tovi Server Import)"), std::string::npos);
    EXPECT_NE(cell(d, "rtr_summary_table", 2, 0).find(" (Device Configuration Import)"), std::string::npos);
    EXPECT_EQ(cell(d, "rtr_summary_table", 3, 0), "");

    // The column title clears the selection: view then does nothing.
    const int32_t pads = Ets_Edit_Pad_Open_Count();
    // With nothing selected the dialog stays open, which the result CLOSED_NONE shows, so the same
    // dialog can play the next script.
    EXPECT_EQ(Ets_Dbox_Script_Play(d, "row-click rtr_summary_table 1\nrow-click rtr_summary_table -1\nclick btn_view"),
              ETSC_DBOX_CLOSED_NONE);
    EXPECT_EQ(Ets_Edit_Pad_Open_Count(), pads);
    // Row 7 lies past the three rows, and clicking it leaves the selection on row 2. View
    // therefore opens the oldest file, the one named in full.
    EXPECT_EQ(Ets_Dbox_Script_Play(d, "row-click rtr_summary_table 2\nrow-click rtr_summary_table 7\nclick btn_view"),
              ETSC_DBOX_CLOSED_OTHER);
    EXPECT_EQ(Ets_Edit_Pad_Open_Count(), pads + 1);
    EXPECT_EQ(std::filesystem::path(Ets_Edit_Pad_Last_Path_Get()), dir_ / (full + ".gdf"));
    (void)cglt;
    (void)inc;
}

// Runs of one second write one summary each, the later ones numbered: the browser lists every
// one, each row naming its run.
TEST_F(SummaryBrowser, RunsOfOneSecondAreListedApartByTheirNumber) {
    // All five files carry the same date, so only their suffixes can tell them apart. A name
    // without a number is the first run and gets no "run" text; "-cglt-13" also shows that two
    // digits are read.
    const double t0 = 1.7e9;
    touch("net-scen-dci_summary-", t0, "");
    touch("net-scen-dci_summary-", t0, "-2");
    touch("net-scen-dci_summary-", t0, "-cglt");
    touch("net-scen-dci_summary-", t0, "-cglt-2");
    touch("net-scen-dci_summary-", t0, "-cglt-13");
    EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "router_summary_browser", nullptr);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(Ets_Ctl_Table_Row_Count_Get(Ets_Dbox_Ctl_Get(d, "rtr_summary_table")), 5);
    char date[64];
    prg_date_to_string_convert(t0, date, sizeof date);
    // The order among equal dates is not fixed by this test, so rows are compared without it. A
    // multiset still counts repeats, so two rows with the same text would fail where a set would
    // hide them.
    std::multiset<std::string> rows;
    for (int32_t r = 0; r < 5; ++r) rows.insert(cell(d, "rtr_summary_table", r, 0));
    const std::string at = date;
    EXPECT_EQ(rows, (std::multiset<std::string>{
                        at + " (Device Configuration Import)", at + " (Device Configuration Import, run 2)",
                        at + " (Configlet Device Configuration Import)", at + " (Configlet Device Configuration Import, run 2)",
                        at + " (Configlet Device Configuration Import, run 13)"}));
    // The number leaves the date as it was.
    char text[64];
    ASSERT_EQ(prg_date_to_string_convert(t0, text, sizeof text), 1);
    std::string d0 = text;
    for (char &c : d0)
        if (c == ' ' || c == ':') c = '_';
    // The run number has to be dropped both after another suffix and directly after the date;
    // otherwise these runs would sort apart from the first one of their second.
    EXPECT_DOUBLE_EQ(rtr_summary_date_from_file_name_get(("net-scen-dci_summary-" + d0 + "-cglt-2").c_str()), t0);
    EXPECT_DOUBLE_EQ(rtr_summary_date_from_file_name_get(("net-scen-dci_summary-" + d0 + "-2").c_str()), t0);
}

TEST(SummaryFileNames, DatesAndOrder) {
    char text[64];
    ASSERT_EQ(prg_date_to_string_convert(1.7e9, text, sizeof text), 1);
    std::string d = text;
    for (char &c : d)
        if (c == ' ' || c == ':') c = '_';
    EXPECT_DOUBLE_EQ(rtr_summary_date_from_file_name_get(("p-s-dci_summary-" + d).c_str()), 1.7e9);
    EXPECT_DOUBLE_EQ(rtr_summary_date_from_file_name_get(("p-s-dci_summary-" + d + "-inc").c_str()), 1.7e9);
    // The value -2e100 is returned when no date can be read: here for text that is no date, for a
    // name without a summary marker, and for 200 digits in place of the date.
    EXPECT_EQ(rtr_summary_date_from_file_name_get("p-s-dci_summary-garbage"), -2e100);
    EXPECT_EQ(rtr_summary_date_from_file_name_get("p-s-summary"), -2e100);
    EXPECT_EQ(rtr_summary_date_from_file_name_get(("p-s-dci_summary-" + std::string(200, '1')).c_str()), -2e100);
    const std::string a = "p-s-dci_summary-" + d;
    ASSERT_EQ(prg_date_to_string_convert(1.7e9 + 60, text, sizeof text), 1);
    std::string later = text;
    for (char &c : later)
        if (c == ' ' || c == ':') c = '_';
    const std::string b = "p-s-tovisi_summary-" + later;
    // The result is -1 when the first name is the older one; here the second is 60 seconds later.
    // The differing markers, dci and tovisi, do not stop the two from being compared.
    EXPECT_EQ(rtr_summary_files_by_date_compare(a.c_str(), b.c_str()), -1);
    EXPECT_EQ(rtr_summary_files_by_date_compare(b.c_str(), a.c_str()), 1);
    EXPECT_EQ(rtr_summary_files_by_date_compare(a.c_str(), a.c_str()), 0);
    // A result of 0 does not prove equal dates: a name without a date and a null name also compare
    // as 0.
    EXPECT_EQ(rtr_summary_files_by_date_compare(a.c_str(), "no-date"), 0);
    EXPECT_EQ(rtr_summary_files_by_date_compare(nullptr, a.c_str()), 0);
}

} // namespace
