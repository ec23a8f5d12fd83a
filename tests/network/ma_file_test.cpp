/* Model-assistant file states (read, write, copy, merge, search) and the run's cache. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dci_ma.h"
#include "ets_project.h"
#include "ma_link_fixture.h"
#include "network/rtr_ma_file_state.h"

namespace {

namespace fs = std::filesystem;

// Runs the model-assistant file state through its whole life: .ma text is read into a state of
// locations, links and router/switch pairs, states are written back, copied and appended, and
// several files are merged into one cache. Each test has its own directory, which also serves as
// the project directory, so a bare name such as "one" means "one.ma" there. Parse messages collect
// in one list owned by the fixture, and tests compare its whole text. The cache is reached through
// global calls and not through a state, so teardown destroys it as well.
DciT_Ma_Link *link(const char *sh, const char *sp, const char *dh, const char *dp, double rate = 1e8) {
    return ma_link_make(sh, sp, dh, dp, rate);
}

// The caller owns the pair until it is added to a state. After that only the state is destroyed.
DciT_Ma_Rtr_Switch *rsw(const char *router, const char *sw) {
    DciT_Ma_Rtr_Switch *s = Dci_Ma_Rtr_Switch_Create();
    Dci_Ma_Rtr_Switch_Router_Hostname_Set(s, router);
    Dci_Ma_Rtr_Switch_Switch_Hostname_Set(s, sw);
    return s;
}

// Ends each entry with a line end, so one string comparison checks the wording, the number and the
// order of the messages. The list holds untyped pointers, so this works only for lists of C
// strings.
std::string errors_text(PrgT_List *errors) {
    std::string out;
    for (int32_t i = 0; i < prg_list_size(errors); ++i)
        out += std::string(static_cast<const char *>(prg_list_access(errors, i))) + "\n";
    return out;
}

class MaFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests from seeing
        // each other's .ma files.
        dir = fs::temp_directory_path() /
              ("ma_file_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // Only the directory part matters here: the tests put "loc.ma" beside this path and then
        // read it as "loc". The project file itself is not created.
        Ets_Project_File_Set((dir / "proj.prj").string().c_str(), "s");
        errors = prg_list_create();
    }
    void TearDown() override {
        // The 1 has the list free its messages too, unlike the 0 used further down for a list of
        // static strings.
        prg_list_destroy(errors, 1);
        rtr_ma_cache_destroy();
        Ets_Project_File_Set(nullptr, nullptr);
        std::error_code ec;
        // The overload with an error code does not throw when removal fails, so teardown still
        // completes.
        fs::remove_all(dir, ec);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next read.
    void file(const char *name, const std::string &text) { std::ofstream(dir / (std::string(name) + ".ma")) << text; }
    fs::path dir;
    PrgT_List *errors = nullptr;
};

TEST_F(MaFileTest, LocationEntries) {
    file("loc", "location_specifications\n"
                "\tr1 = CityState:Paris\n"
                "\tr2 = Citystate:Paris\n"
                "\tr3 = LatLong:   \n"
                "\tr4 = CityState\n"
                "\tr5 = CityState:a:b\n"
                "\t = CityState:Paris\n"
                "\tr6 =  PhoneExchange : 555 \n");
    RtrT_Ma_File_State *s = Rtr_Ma_File_State_Read("loc", errors);
    ASSERT_NE(s, nullptr);
    // A bad entry is dropped and reading goes on: of seven entries only r1 and r6 remain, and r6
    // therefore has index 1.
    ASSERT_EQ(Rtr_Ma_File_State_Location_Count_Get(s), 2);
    RtrT_Ma_Location *l = Rtr_Ma_Location_Get_Nth(s, 0);
    EXPECT_STREQ(Rtr_Ma_Location_Name_Get(l), "r1");
    EXPECT_EQ(Rtr_Ma_Location_Type_Get(l), 0);
    EXPECT_STREQ(Rtr_Ma_Location_Data_Get(l), "Paris");
    l = Rtr_Ma_Location_Get_Nth(s, 1);
    EXPECT_EQ(Rtr_Ma_Location_Type_Get(l), 1);
    // The blanks around the type and the data are cut off, so " 555 " is stored as "555".
    EXPECT_STREQ(Rtr_Ma_Location_Data_Get(l), "555");
    // Entries are counted from 0 and good ones count too, so r2 on the second line is entry 1.
    // Type names are compared with case, which is why "Citystate" is refused, and r5 fails because
    // a second colon makes one field too many.
    EXPECT_EQ(errors_text(errors),
              "Error in entry 1 of: invalid location type (Citystate)\n\t  r2 : Citystate:Paris\n"
              "Error in entry 2 of: location data specified\n\t  r3 : LatLong:   \n"
              "Error in entry 3 of: specification is not of the form <object>:<type>:<location>.\n\t  r4 : CityState\n"
              "Error in entry 4 of: specification is not of the form <object>:<type>:<location>.\n\t  r5 : CityState:a:b\n"
              "Error in entry 5 of: empty object name specified\n\t   : CityState:Paris\n");
    // Accessors tolerate a missing location.
    EXPECT_EQ(Rtr_Ma_Location_Type_Get(nullptr), 5);
    EXPECT_EQ(Rtr_Ma_Location_Data_Get(nullptr), nullptr);
    EXPECT_EQ(Rtr_Ma_Location_Name_Set(nullptr, "x"), 0);
    EXPECT_EQ(Rtr_Ma_Location_Data_Set(nullptr, "x"), 0);
    Rtr_Ma_File_State_Destroy(s);
}

TEST_F(MaFileTest, ReadWriteAndUnreadableFiles) {
    RtrT_Ma_File_State *s = Rtr_Ma_File_State_Create();
    EXPECT_EQ(Rtr_Ma_File_State_Write(s, nullptr), 0); // no name at all
    EXPECT_EQ(Rtr_Ma_File_State_Write(s, "empty"), 1); // nothing to write is a success
    // A result of 1 is therefore no proof that a file exists. Code that reads the file back has to
    // allow for this.
    EXPECT_FALSE(fs::exists(dir / "empty.ma"));
    EXPECT_EQ(Rtr_Ma_File_State_Link_Add(s, link("R1", "Gi0/0", "R2", "Gi0/1")), 1);
    DciT_Ma_Link *dup = link("R1", "Gi0/0", "R2", "Gi0/1");
    EXPECT_EQ(Rtr_Ma_File_State_Link_Add(s, dup), 0);
    // A refused link stays with the caller and must be freed here, while the accepted one goes
    // with the state.
    Dci_Ma_Link_Destroy(dup);
    Rtr_Ma_File_State_Rtr_Switch_Add(s, rsw("msfc", "sw1"));
    EXPECT_EQ(Rtr_Ma_File_State_Write(s, "one"), 1);
    Rtr_Ma_File_State_Destroy(s);

    s = Rtr_Ma_File_State_Read("one", errors);
    ASSERT_NE(s, nullptr);
    // The state keeps the name as it was asked for, without directory or extension.
    EXPECT_STREQ(s->file_name, "one");
    ASSERT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 1);
    EXPECT_STREQ(Rtr_Ma_File_State_Link_Nth_Get(s, 0)->dst_port, "Gi0/1");
    EXPECT_EQ(Rtr_Ma_File_State_Link_Nth_Get(s, 0)->data_rate, 1e8);
    ASSERT_EQ(Rtr_Ma_File_State_Rtr_Switch_Count_Get(s), 1);
    EXPECT_STREQ(Rtr_Ma_File_State_Rtr_Switch_Nth_Get(s, 0)->switch_hostname, "sw1");
    Rtr_Ma_File_State_Destroy(s);

    EXPECT_EQ(Rtr_Ma_File_State_Read("missing", errors), nullptr);
    EXPECT_EQ(errors_text(errors), "Unable to open or parse model assistant file missing.\n");
    // A file given by path (not a project name) is read too.
    const std::string path = (dir / "one.ma").string();
    // The full path already ends in ".ma", whereas a bare name has the extension added.
    s = Rtr_Ma_File_State_Read(path.c_str(), errors);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 1);
    Rtr_Ma_File_State_Destroy(s);
}

TEST_F(MaFileTest, LinkFindMatchRemove) {
    RtrT_Ma_File_State *s = Rtr_Ma_File_State_Create();
    DciT_Ma_Link *first = link("R1", "Gi0/0", "R2", "Gi0/1");
    // This source equals the destination of the first link, so a search for R2 Gi0/1 has two
    // candidates.
    DciT_Ma_Link *later = link("R2", "Gi0/1", "R3", "Gi0/2");
    Rtr_Ma_File_State_Link_Add(s, first);
    Rtr_Ma_File_State_Link_Add(s, later);
    // Find looks at both ends of each link, and the link added earlier wins.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Find(s, "R2", "Gi0/1"), first);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Find(s, "R3", "Gi0/2"), later);
    // Hostnames are compared with case.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Find(s, "r3", "Gi0/2"), nullptr);
    DciT_Ma_Link *asked = link("R2", "Gi0/1", "R1", "Gi0/0");
    // The question runs from R2 to R1 and the stored link from R1 to R2, so Match accepts the
    // reverse direction.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Match(s, asked), first);
    EXPECT_STREQ(asked->src_hostname, "R2"); // the question is left as it was
    Dci_Ma_Link_Data_Rate_Set(asked, 5);
    // The rate is part of the match: both links had 1e8 until the question was changed to 5.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Match(s, asked), nullptr);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Match(nullptr, asked), nullptr);
    Rtr_Ma_File_State_Link_Remove(s, asked); // not in the list: nothing
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 2);
    Dci_Ma_Link_Destroy(asked);
    Rtr_Ma_File_State_Link_Remove(s, first);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 1);
    Rtr_Ma_File_State_Destroy(s);
}

TEST_F(MaFileTest, DuplicateAndMerge) {
    file("src", "location_specifications\n\tr1 = CityState:Paris\n"
                "link_specifications\n\tlink = R1|Gi0/0|R2|Gi0/1|100|1\n"
                "router_switch_specifications\n\tmsfc = sw1\n");
    RtrT_Ma_File_State *src = Rtr_Ma_File_State_Read("src", errors);
    ASSERT_NE(src, nullptr);
    RtrT_Ma_File_State *copy = Rtr_Ma_File_State_Duplicate(src);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->file_name, "temp_assist_work");
    // Locations are not carried over: the source has one and the copy none, while links and pairs
    // do arrive.
    EXPECT_EQ(Rtr_Ma_File_State_Location_Count_Get(copy), 0);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(copy), 1);
    // The last field of the link line is this flag, and it survives the copy.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Nth_Get(copy, 0)->from_cdp, 1);
    EXPECT_EQ(Rtr_Ma_File_State_Rtr_Switch_Count_Get(copy), 1);
    EXPECT_FALSE(fs::exists(dir / "temp_assist_work.ma"));
    Rtr_Ma_File_State_Destroy(copy);
    // A state with nothing to write copies to an empty state, not to an older temporary file.
    file("temp_assist_work", "router_switch_specifications\n\tstale = sw\n");
    RtrT_Ma_File_State *empty = Rtr_Ma_File_State_Create();
    // Writing an empty state creates no file, so a plain write and read back would load the stale
    // pair left under the temporary name.
    copy = Rtr_Ma_File_State_Duplicate(empty);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Rtr_Ma_File_State_Rtr_Switch_Count_Get(copy), 0);
    Rtr_Ma_File_State_Destroy(copy);
    Rtr_Ma_File_State_Destroy(empty);

    RtrT_Ma_File_State *dst = Rtr_Ma_File_State_Create();
    rtr_ma_file_state_append(dst, src);
    // Appending the same source again shows the difference: the equal link is refused and stays at
    // 1, while locations and pairs are added again and reach 2.
    rtr_ma_file_state_append(dst, src);
    EXPECT_EQ(Rtr_Ma_File_State_Location_Count_Get(dst), 2);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(dst), 1);
    EXPECT_EQ(Rtr_Ma_File_State_Rtr_Switch_Count_Get(dst), 2);
    EXPECT_STREQ(Rtr_Ma_Location_Data_Get(Rtr_Ma_Location_Get_Nth(dst, 1)), "Paris");
    // Source and target are destroyed separately below, so the target has to hold copies and not
    // the source's own records.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(src), 1);
    Rtr_Ma_File_State_Destroy(dst);
    Rtr_Ma_File_State_Destroy(src);
}

TEST_F(MaFileTest, CacheMergesFilesStripsNamesAndReportsErrors) {
    PrgT_List *files = prg_list_create();
    rtr_ma_cache_create(files); // no files: no cache, empty export lists
    // Creating from an empty list still makes the two export lists, so a caller has to test the
    // cache and the lists separately.
    EXPECT_EQ(rtr_ma_cache_get(), nullptr);
    ASSERT_NE(rtr_ma_links_to_export_get(), nullptr);
    EXPECT_EQ(prg_list_size(rtr_ma_links_to_export_get()), 0);
    EXPECT_EQ(prg_list_size(rtr_ma_router_switches_to_export_get()), 0);

    char temp[4096];
    ASSERT_EQ(prg_file_temp_pathname_get("router_import_assist_parse_errors", temp, sizeof temp), 1);
    std::error_code ec;
    // Cache creation reports to this file and not to a caller's list, so text from an earlier run
    // could spoil the comparison below.
    fs::remove(temp, ec);
    file("a", "link_specifications\n\tlink = top.Campus.r1|Gi0/0|r2|Gi0/1|100|0\n"
              "router_switch_specifications\n\ttop.msfc = top.sw1\n");
    file("c", "link_specifications\n\tlink = r3.|e0|x.y|e1|10|0\n");
    static char a[] = "a", b[] = "b", c[] = "c";
    // Index -1 appends. The order matters, because link 0 is expected from file a and link 1 from
    // file c.
    for (char *f : {a, b, c}) prg_list_insert(files, f, -1);
    rtr_ma_cache_create(files);
    auto *cache = static_cast<RtrT_Ma_File_State *>(rtr_ma_cache_get());
    ASSERT_NE(cache, nullptr);
    EXPECT_STREQ(cache->file_name, "default");
    // File b does not exist. It costs one message and does not stop c from being merged.
    ASSERT_EQ(Rtr_Ma_File_State_Link_Count_Get(cache), 2);
    EXPECT_STREQ(Rtr_Ma_File_State_Link_Nth_Get(cache, 0)->src_hostname, "r1");
    EXPECT_STREQ(Rtr_Ma_File_State_Link_Nth_Get(cache, 0)->dst_hostname, "r2");
    // Link hostnames keep what follows the last dot: "top.Campus.r1" gives "r1", "x.y" gives "y",
    // and "r3." gives an empty name.
    EXPECT_STREQ(Rtr_Ma_File_State_Link_Nth_Get(cache, 1)->src_hostname, "");
    EXPECT_STREQ(Rtr_Ma_File_State_Link_Nth_Get(cache, 1)->dst_hostname, "y");
    // Names in router/switch pairs keep their prefix, unlike those in links.
    EXPECT_STREQ(Rtr_Ma_File_State_Rtr_Switch_Nth_Get(cache, 0)->router_hostname, "top.msfc");
    std::stringstream text;
    text << std::ifstream(temp).rdbuf();
    EXPECT_EQ(text.str(), "Unable to open or parse model assistant file b.\n");
    fs::remove(temp, ec);
    rtr_ma_cache_destroy();
    EXPECT_EQ(rtr_ma_cache_get(), nullptr);
    // After destruction the export lists are null, not empty as they are after a creation without
    // files.
    EXPECT_EQ(rtr_ma_links_to_export_get(), nullptr);
    // The entries are static arrays, so the list must not free them.
    prg_list_destroy(files, 0);
}

} // namespace
