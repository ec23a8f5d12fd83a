/* Backup copies made ahead of the file loop: a copy is taken only under the loop's own name and
 * when it succeeded; anything else leaves the folder as the loop's own copies would, and copies
 * never taken are removed. */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "import/rtr_backup_ahead.h"
#include "prg.h"
#include "run/state_import_filters.h"

namespace fs = std::filesystem;

namespace {

std::string text_of(const fs::path &p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> names_in(const fs::path &folder) {
    std::set<std::string> names;
    for (auto &e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

class BackupAhead : public ::testing::Test {
protected:
    fs::path root, folder;
    PrgT_List *listing = nullptr;

    void SetUp() override {
        root = fs::temp_directory_path() / ("gum_ahead_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        folder = root / "backup";
        fs::create_directories(folder);
        fs::create_directories(root / "x");
        fs::create_directories(root / "y");
        listing = prg_list_create();
    }
    void TearDown() override {
        rtr_backup_ahead_current_set(nullptr);
        prg_list_destroy(listing, 1);
        fs::remove_all(root);
    }
    std::string source(const char *rel, const char *text) {
        const fs::path p = root / rel;
        if (text) std::ofstream(p.string()) << text;
        return p.string();
    }
    // The loop's copy of one file, as the backup of a device makes it.
    std::string loop_copy(const std::string &src, const char *host, VosT_Date *date = nullptr) {
        VosT_Date d = -1;
        char *copy = rtr_state_copy_cfg_file_to_cfd_dir_core(src.c_str(), folder.c_str(), host, listing, &d);
        if (date) *date = d;
        if (!copy) return "";
        std::string name = copy;
        prg_list_insert(listing, copy, PRGC_LISTPOS_TAIL);
        return name;
    }
};

TEST_F(BackupAhead, TakesCopiesUnderTheLoopsNamesAndRemovesWhatItDoesNotTake) {
    const std::string a = source("x/a.cfg", "A"), b = source("x/b.cfg", "B"), c = source("x/c.cfg", "C"),
                      gone = source("x/gone.cfg", nullptr);
    const std::vector<RtrT_Backup_Ahead_File> files = {
        {a.c_str(), "ra"}, {gone.c_str(), "rg"}, {b.c_str(), "rb"}, {c.c_str(), nullptr}};
    RtrT_Backup_Ahead *ahead = rtr_backup_ahead_start(folder.c_str(), listing, files.data(), 4);
    ASSERT_NE(ahead, nullptr);
    rtr_backup_ahead_current_set(ahead);

    VosT_Date date = -1;
    EXPECT_EQ(loop_copy(a, "ra", &date), "a.cfg");
    EXPECT_GT(date, 0) << "the copy's date comes with it";
    // A source that is not there: the loop's copy fails as it would, and nothing is left behind.
    EXPECT_EQ(loop_copy(gone, "rg"), "");
    EXPECT_FALSE(fs::exists(folder / "gone.cfg"));
    EXPECT_EQ(loop_copy(b, "rb"), "b.cfg");
    // c.cfg's device is passed over: its early copy goes when the loop ends.
    rtr_backup_ahead_finish(ahead);
    EXPECT_EQ(rtr_backup_ahead_current(), nullptr);
    EXPECT_EQ(names_in(folder), (std::set<std::string>{"a.cfg", "b.cfg"}));
    EXPECT_EQ(text_of(folder / "a.cfg"), "A");
    EXPECT_EQ(text_of(folder / "b.cfg"), "B");
}

// Names the loop gives otherwise than predicted: a copy ahead under a name the loop gives another
// file is given up before that file's copy, and a file whose name turns out taken gets the name
// from its host name. Every copy holds its own file's text, as without copies made ahead.
TEST_F(BackupAhead, NamesGivenOtherwiseLeaveEveryCopyWithItsOwnFile) {
    const std::string first = source("x/a.cfg", "first A"), second = source("y/a.cfg", "second A"),
                      named = source("x/a_R2.cfg", "file named a_R2"), other = source("x/o.cfg", "O");
    // Something not of this run sits at o.cfg's name, unknown to the listing.
    std::ofstream((folder / "o.cfg").string()) << "not ours";
    const std::vector<RtrT_Backup_Ahead_File> files = {
        {first.c_str(), "R1"}, {second.c_str(), "R2"}, {named.c_str(), "R3"}, {other.c_str(), "R4"}};
    RtrT_Backup_Ahead *ahead = rtr_backup_ahead_start(folder.c_str(), listing, files.data(), 4);
    ASSERT_NE(ahead, nullptr);
    rtr_backup_ahead_current_set(ahead);

    EXPECT_EQ(loop_copy(first, "R1"), "a.cfg");
    EXPECT_EQ(loop_copy(second, "R2"), "a_R2.cfg") << "second file of one name";
    EXPECT_EQ(loop_copy(named, "R3"), "a_R2_R3.cfg");
    EXPECT_EQ(loop_copy(other, "R4"), "o.cfg") << "the loop's copy replaces what was there";
    rtr_backup_ahead_finish(ahead);

    EXPECT_EQ(names_in(folder), (std::set<std::string>{"a.cfg", "a_R2.cfg", "a_R2_R3.cfg", "o.cfg"}));
    EXPECT_EQ(text_of(folder / "a.cfg"), "first A");
    EXPECT_EQ(text_of(folder / "a_R2.cfg"), "second A");
    EXPECT_EQ(text_of(folder / "a_R2_R3.cfg"), "file named a_R2");
    EXPECT_EQ(text_of(folder / "o.cfg"), "O");
}

// Withdrawing a name keeps the helper from it or removes its copy; a file already there under a
// predicted name is never removed by the helper's end.
TEST_F(BackupAhead, WithdrawnNamesAndFilesNotOursAreLeftAlone) {
    std::vector<std::string> sources;
    for (int i = 0; i < 50; ++i)
        sources.push_back(source(("x/f" + std::to_string(i) + ".cfg").c_str(), std::to_string(i).c_str()));
    std::ofstream((folder / "f7.cfg").string()) << "kept";
    std::vector<RtrT_Backup_Ahead_File> files;
    for (auto &s : sources) files.push_back({s.c_str(), nullptr});
    RtrT_Backup_Ahead *ahead = rtr_backup_ahead_start(folder.c_str(), listing, files.data(), 50);
    ASSERT_NE(ahead, nullptr);
    rtr_backup_ahead_withdraw(ahead, folder.c_str(), "f40.cfg");
    EXPECT_FALSE(fs::exists(folder / "f40.cfg"));
    // Taking needs the helper to have come by; a copy not made yet is the loop's to make.
    for (int i = 0; i < 2000 && !fs::exists(folder / "f49.cfg"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    VosT_Date date = -1, expected = -2;
    // The source's date as the helper read it, for the loop's assessment record.
    ASSERT_TRUE(rtr_backup_ahead_source_date(ahead, sources[5].c_str(), &date));
    Vos_File_Mod_Date_Get(sources[5].c_str(), &expected);
    EXPECT_EQ(date, expected);
    EXPECT_FALSE(rtr_backup_ahead_source_date(ahead, (root / "x/unknown.cfg").c_str(), &date));
    EXPECT_FALSE(rtr_backup_ahead_take(ahead, sources[7].c_str(), folder.c_str(), "f7.cfg", &date));
    EXPECT_FALSE(rtr_backup_ahead_take(ahead, sources[3].c_str(), (root / "elsewhere").c_str(), "f3.cfg", &date))
        << "another folder";
    EXPECT_FALSE(rtr_backup_ahead_take(ahead, sources[9].c_str(), folder.c_str(), "other.cfg", &date))
        << "another name than the one predicted";
    EXPECT_TRUE(rtr_backup_ahead_take(ahead, sources[5].c_str(), folder.c_str(), "f5.cfg", &date));
    EXPECT_FALSE(rtr_backup_ahead_take(ahead, sources[5].c_str(), folder.c_str(), "f5.cfg", &date)) << "taken once";
    rtr_backup_ahead_finish(ahead);
    EXPECT_EQ(names_in(folder), (std::set<std::string>{"f5.cfg", "f7.cfg"}));
    EXPECT_EQ(text_of(folder / "f7.cfg"), "kept");
    EXPECT_EQ(text_of(folder / "f5.cfg"), "5");
}

// The helper keeps a few dozen files ahead of the loop's furthest file, and goes on as the loop does.
TEST_F(BackupAhead, TheHelperKeepsNearTheLoop) {
    std::vector<std::string> sources;
    for (int i = 0; i < 300; ++i) sources.push_back(source(("x/n" + std::to_string(i) + ".cfg").c_str(), "n"));
    std::vector<RtrT_Backup_Ahead_File> files;
    for (auto &s : sources) files.push_back({s.c_str(), nullptr});
    RtrT_Backup_Ahead *ahead = rtr_backup_ahead_start(folder.c_str(), listing, files.data(), 300);
    ASSERT_NE(ahead, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LE(names_in(folder).size(), 100u);
    EXPECT_FALSE(fs::exists(folder / "n299.cfg"));
    VosT_Date date = -1;
    rtr_backup_ahead_source_date(ahead, sources[250].c_str(), &date); // the loop is at file 250
    for (int i = 0; i < 2000 && !fs::exists(folder / "n299.cfg"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(fs::exists(folder / "n299.cfg"));
    rtr_backup_ahead_finish(ahead);
    EXPECT_TRUE(names_in(folder).empty()) << "nothing taken, nothing left";
}

TEST_F(BackupAhead, NothingToCopyStartsNoHelper) {
    EXPECT_EQ(rtr_backup_ahead_start(folder.c_str(), listing, nullptr, 0), nullptr);
    const std::vector<RtrT_Backup_Ahead_File> files = {{nullptr, nullptr}, {"", "r"}};
    EXPECT_EQ(rtr_backup_ahead_start(folder.c_str(), listing, files.data(), 2), nullptr);
    rtr_backup_ahead_finish(nullptr);
}

} // namespace
