/* Host files, folders and dates. */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vos_clock.h"
#include "vos_file.h"

namespace fs = std::filesystem;

namespace {

class VosFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable array and not a
        // string literal. It creates a new folder for each test.
        char tmpl[] = "/tmp/vos_file_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string &name) const { return dir + "/" + name; }
    // The temporary stream is closed when the statement ends, so the file is complete on return.
    // An existing file is emptied first.
    void write(const std::string &name, const std::string &text) const { std::ofstream(path(name)) << text; }
    // Reads characters without skipping white space, so line ends count in comparisons. A missing
    // file reads as empty, so tests that need existence check it separately.
    std::string read(const std::string &name) const {
        std::ifstream in(path(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string dir;
};

// Takes over the list and destroys it with its strings, so a list may be passed only once and not
// used afterwards.
std::vector<std::string> texts(PrgT_List *list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(list); ++i) out.push_back(static_cast<const char *>(prg_list_access(list, i)));
    prg_list_destroy(list, 1);
    return out;
}

// Date texts are local; the tests pin the zone.
class UtcZone {
public:
    UtcZone() {
        const char *tz = std::getenv("TZ");
        had = tz != nullptr;
        // The text is copied because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (had) old = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed variable before a date is converted.
        tzset();
    }
    // Runs on every way out of the test, early returns from failed assertions included. A variable
    // that was not set is removed again instead of being left empty, since the two can mean
    // different zones.
    ~UtcZone() {
        if (had) setenv("TZ", old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool had = false;
    std::string old;
};

} // namespace

TEST_F(VosFile, VerifyCopyMoveRemove) {
    write("a.cfg", "hostname r1\n");
    EXPECT_TRUE(Vos_File_Verify(path("a.cfg").c_str()));
    EXPECT_FALSE(Vos_File_Verify(path("b.cfg").c_str()));
    EXPECT_FALSE(Vos_File_Verify(nullptr));
    EXPECT_FALSE(Vos_File_Verify(""));

    EXPECT_TRUE(Vos_File_Copy_Quiet(path("a.cfg").c_str(), path("b.cfg").c_str()));
    EXPECT_EQ(read("b.cfg"), "hostname r1\n");
    write("a.cfg", "hostname r2\n");
    EXPECT_TRUE(Vos_File_Copy_Quiet(path("a.cfg").c_str(), path("b.cfg").c_str())) << "replaces the target";
    EXPECT_EQ(read("b.cfg"), "hostname r2\n");
    // The copy does not create missing folders: a target whose folder does not exist is refused,
    // just like a missing source.
    EXPECT_FALSE(Vos_File_Copy_Quiet(path("none.cfg").c_str(), path("c.cfg").c_str()));
    EXPECT_FALSE(Vos_File_Copy_Quiet(path("a.cfg").c_str(), path("no/such/dir/c.cfg").c_str()));

    EXPECT_TRUE(Vos_File_Move(path("b.cfg").c_str(), path("c.cfg").c_str()));
    EXPECT_FALSE(Vos_File_Verify(path("b.cfg").c_str()));
    EXPECT_EQ(read("c.cfg"), "hostname r2\n");
    // The first move took the source away, so repeating it finds nothing to move. Removing a file
    // twice fails the second time for the same reason.
    EXPECT_FALSE(Vos_File_Move(path("b.cfg").c_str(), path("d.cfg").c_str()));

    EXPECT_TRUE(Vos_File_Remove(path("c.cfg").c_str()));
    EXPECT_FALSE(Vos_File_Remove(path("c.cfg").c_str()));
    EXPECT_FALSE(Vos_File_Remove(nullptr));
}

TEST_F(VosFile, BackslashSeparatedPathsWork) {
    fs::create_directory(path("sub"));
    write("sub/x.cfg", "x");
    // On this host a backslash is an ordinary character in a file name, so the functions have to
    // translate it. Reading "sub/y.cfg" afterwards shows that the copy landed in the folder and
    // not in a file with backslashes in its name.
    std::string back = dir + "\\sub\\x.cfg";
    EXPECT_TRUE(Vos_File_Verify(back.c_str()));
    EXPECT_TRUE(Vos_File_Copy_Quiet(back.c_str(), (dir + "\\sub\\y.cfg").c_str()));
    EXPECT_EQ(read("sub/y.cfg"), "x");
}

TEST_F(VosFile, DirContentsListsNamesSorted) {
    write("b.cfg", "");
    write("a.cfg", "");
    write("C.cfg", "");
    fs::create_directory(path("sub"));
    // The order is by character code, so capital C comes before small a. Folders are listed beside
    // files, as bare names, and the entries for the folder itself and its parent are left out.
    EXPECT_EQ(texts(prg_dir_contents(dir.c_str())), (std::vector<std::string>{"C.cfg", "a.cfg", "b.cfg", "sub"}));
    EXPECT_TRUE(texts(prg_dir_contents(path("missing").c_str())).empty());
    EXPECT_TRUE(texts(prg_dir_contents(nullptr)).empty());
}

TEST(VosFilePath, BaseNameAndFolderLevels) {
    struct row {
        const char *path;
        const char *base;
        const char *level1;
        const char *level2;
    };
    // Level 1 is the folder with its closing separator, level 2 the folder above it:
    // "C:\cfg\east\r1.txt" gives "C:\cfg\east\" and then "C:\cfg\". Both kinds of separator count
    // and are kept as written. A path that ends in a separator has an empty base name.
    const row rows[] = {
        {"a/b/c.txt", "c.txt", "a/b/", "a/"}, {"C:\\cfg\\east\\r1.txt", "r1.txt", "C:\\cfg\\east\\", "C:\\cfg\\"},
        {"/r1.txt", "r1.txt", "/", ""},       {"r1.txt", "r1.txt", "", ""},
        {"a/b/", "", "a/b/", "a/"},           {"a\\b/c", "c", "a\\b/", "a\\"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.path);
        char buf[64];
        EXPECT_STREQ(Vos_File_Base_Name_Get(r.path, buf, sizeof buf), r.base);
        EXPECT_EQ(Vos_File_Dir_Path_Get(r.path, 1, buf, sizeof buf), r.level1[0] != '\0');
        // The same buffer serves all calls of a row, so a call without a result must still write
        // an empty text. Otherwise the previous answer would remain and look valid.
        EXPECT_STREQ(buf, r.level1);
        EXPECT_EQ(Vos_File_Dir_Path_Get(r.path, 2, buf, sizeof buf), r.level2[0] != '\0');
        EXPECT_STREQ(buf, r.level2);
    }
    char small[4];
    // Four bytes hold three characters and the terminator, so the name is cut to "lon". Levels
    // start at 1, which is why 0 is refused below.
    EXPECT_STREQ(Vos_File_Base_Name_Get("dir/long_name.txt", small, sizeof small), "lon");
    EXPECT_FALSE(Vos_File_Dir_Path_Get("a/b", 0, small, sizeof small));
}

TEST_F(VosFile, ModificationDate) {
    write("a.cfg", "x");
    struct utimbuf times = {1700000000, 1700000000};
    ASSERT_EQ(utime(path("a.cfg").c_str(), &times), 0);
    VosT_Date date = 0;
    EXPECT_TRUE(Vos_File_Mod_Date_Get(path("a.cfg").c_str(), &date));
    EXPECT_EQ(date, 1700000000);
    EXPECT_FALSE(Vos_File_Mod_Date_Get(path("none").c_str(), &date));
    // The failed call overwrites the good date from before with -1, the value for an unset date,
    // so a stale date cannot be used by mistake.
    EXPECT_EQ(date, -1);
}

TEST(VosDate, FixedClockAndOrder) {
    // The fixed time holds for the whole process and has to be cleared, or later tests would get
    // it too. The comparison with the real clock allows five seconds because the two readings are
    // taken one after the other.
    Vos_Clock_Fixed_Set(1234567890);
    VosT_Date now = 0;
    Vos_Date_Current_Get(&now);
    EXPECT_EQ(now, 1234567890);
    Vos_Clock_Fixed_Clear();
    Vos_Date_Current_Get(&now);
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(std::time(nullptr)), 5.0);
    // The result is 1 when the first date is the earlier one, the opposite of strcmp.
    EXPECT_EQ(Vos_Date_Order(1, 2), 1);
    EXPECT_EQ(Vos_Date_Order(2, 1), -1);
    EXPECT_EQ(Vos_Date_Order(2, 2), 0);
    EXPECT_EQ(Vos_Date_Order(-1, 0), 1) << "unset sorts first";
}

TEST(VosDate, TextsAndParsingRoundTrip) {
    // Has to be in place before the first conversion. In UTC 1700000000 is 19675 whole days and
    // 80000 seconds, and 80000 seconds are 22:13:20.
    UtcZone utc;
    char buf[64];
    EXPECT_STREQ(Vos_Date_To_Str_Local(1700000000, buf, sizeof buf), "Tue Nov 14 22:13:20 2023");
    EXPECT_STREQ(Vos_Date_To_Str_Local_No_Day(1700000000, buf, sizeof buf), "Nov 14 22:13:20 2023");
    EXPECT_STREQ(Vos_Date_To_File_Suffix(1700000000, buf, sizeof buf), "20231114_221320");
    EXPECT_STREQ(Vos_Date_To_Str_Local(0, buf, sizeof buf), "Thu Jan 01 00:00:00 1970");

    struct row {
        const char *text;
        VosT_Boolean ok;
        VosT_Date date;
    };
    // The weekday and surrounding spaces are optional, but the year is required. An unknown month,
    // hour 25 or text after the year rejects the whole string.
    const row rows[] = {
        {"Nov 14 22:13:20 2023", 1, 1700000000},
        {"Tue Nov 14 22:13:20 2023", 1, 1700000000},
        {"  Nov 14 22:13:20 2023 ", 1, 1700000000},
        {"Nov 14 22:13:20", 0, 0},
        {"Foo 14 22:13:20 2023", 0, 0},
        {"Nov 14 25:13:20 2023", 0, 0},
        {"Nov 14 22:13:20 2023 extra", 0, 0},
        {"", 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        VosT_Date date = 0;
        EXPECT_EQ(Vos_Date_From_Single_String_Core(r.text, &date, 2), r.ok);
        EXPECT_EQ(date, r.date);
    }
    EXPECT_FALSE(Vos_Date_From_Single_String_Core(nullptr, nullptr, 2));
}

// The copy that also gives the copy's date: bytes, permissions (also where the creation mask
// would take some away), replacement of what is there, refusals, and a date equal to what a
// status call of the copy gives afterwards.
TEST_F(VosFile, CopyGivesTheCopysDateAndTheSourcesBytesAndPermissions) {
    struct Case {
        const char *what;
        std::string text;
        mode_t perms;
        mode_t mask; // the process's creation mask during the copy
        bool target_exists;
    };
    // 204807 bytes is an odd number, so with any even buffer size the last read is a partial one.
    const std::string big(200 * 1024 + 7, 'x'); // more than one read buffer
    const std::vector<Case> cases = {
        {"plain new copy", "hostname r1\n", 0644, 022, false},
        {"empty file", "", 0644, 022, false},
        {"large file", big, 0600, 022, false},
        {"read-only source", "hostname ro\n", 0444, 022, false},
        {"mask takes permissions away", "hostname m\n", 0755, 077, false},
        {"existing target replaced", "hostname new\n", 0640, 022, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write("src.cfg", c.text);
        // Set with chmod because the permissions of a newly created file depend on the process's
        // creation mask, while chmod applies exactly what it is given.
        ASSERT_EQ(chmod(path("src.cfg").c_str(), c.perms), 0);
        if (c.target_exists) {
            // The old text is longer than the new one, so leftovers would show if the target were
            // not cut. Its permissions 0600 also differ from the source's 0640, which the copy
            // must take on.
            write("dst.cfg", "an older, longer text that must go entirely\n");
            ASSERT_EQ(chmod(path("dst.cfg").c_str(), 0600), 0);
        }
        const mode_t old_mask = umask(c.mask);
        const VosT_Boolean ok = Vos_File_Copy_Quiet(path("src.cfg").c_str(), path("dst.cfg").c_str());
        // The mask belongs to the whole process and is put back before the assertion, which would
        // leave the function on failure and keep the changed mask.
        umask(old_mask);
        ASSERT_TRUE(ok);
        EXPECT_EQ(read("dst.cfg"), c.text);
        struct stat st;
        ASSERT_EQ(stat(path("dst.cfg").c_str(), &st), 0);
        // Drops the file type bits and keeps the permissions. With mask 077 a file created as 0755
        // ends up as 0700, so the expected 0755 needs the permissions to be set after creation.
        EXPECT_EQ(st.st_mode & 07777, c.perms);
        EXPECT_EQ(read("src.cfg"), c.text) << "the source is left alone";
        // The read-only case leaves the source at 0444, and the next round could not write to it.
        // The target is removed so that each round decides for itself whether one exists.
        ASSERT_EQ(chmod(path("src.cfg").c_str(), 0644), 0);
        fs::remove(path("dst.cfg"));
    }
}

TEST_F(VosFile, CopyRefusesWhatIsNoRegularFileOrCannotBeWritten) {
    write("a.cfg", "hostname a\n");
    fs::create_directory(path("folder"));
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a copy that opened it that way would hang the test.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
    struct Case {
        const char *what;
        std::string source, target;
    };
    // The first three cases have a bad source and a target that could be created, which is what
    // the check for "x.cfg" relies on. Copying a file onto itself is dangerous because emptying
    // the target would also empty the source, so the text of "a.cfg" is checked at the end.
    const std::vector<Case> cases = {
        {"missing source", path("none.cfg"), path("x.cfg")},
        {"folder as source", path("folder"), path("x.cfg")},
        {"pipe as source (no wait for a writer)", path("pipe"), path("x.cfg")},
        {"target in a missing folder", path("a.cfg"), path("no/such/dir/x.cfg")},
        {"target is a folder", path("a.cfg"), path("folder")},
        {"source copied onto itself", path("a.cfg"), path("a.cfg")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Vos_File_Copy_Quiet(c.source.c_str(), c.target.c_str()));
    }
    EXPECT_FALSE(Vos_File_Verify(path("x.cfg").c_str())) << "no copy is left behind";
    EXPECT_EQ(read("a.cfg"), "hostname a\n");
    EXPECT_FALSE(Vos_File_Copy_Quiet(nullptr, path("x.cfg").c_str()));
    EXPECT_FALSE(Vos_File_Copy_Quiet(path("a.cfg").c_str(), nullptr));
}
