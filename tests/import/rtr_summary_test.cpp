/* The import summary record: skipped-item adders, device counting, the current/old pointers
 * and the text of the summary file. */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_project.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_options.h"
#include "import/rtr_summary.h"
#include "import/rtr_summary_print.h"
#include "prg.h"
#include "vos_file_replace.h"

namespace {

// Drives the import summary record through its C-style functions and checks the result either in
// the record's fields or in the text it prints. Each test gets a fresh record that is not yet the
// current one; tests of functions that work on the current summary install it with Rtr_Summary_Set
// or Rtr_Summary_Init first. The import options and the current and old pointers are shared by the
// whole process, so the fixture resets them around each test. A derived fixture adds a temporary
// project folder and an emptied message list, then generates real summary files and checks their
// names, contents and failure handling.
class RtrSummaryTest : public ::testing::Test {
protected:
    // Owned by the fixture: TearDown destroys whatever this points to. A test that destroys the
    // record itself must set it to null, and one that swaps in another record must swap back.
    RtrT_Summary *s = nullptr;
    void SetUp() override {
        // Some tests write option globals such as RtrE_Configlet_Import directly, so the defaults
        // are restored before the record is made as well as after the test.
        rtr_import_options_reset();
        s = Rtr_Summary_Create();
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override {
        Rtr_Summary_Destroy(s);
        Rtr_Summary_Set(nullptr);
        // Storing copies the current pointer into the old one. It has to follow the Set(nullptr)
        // above, so that both end up null and the next test inherits no pointer to a destroyed
        // record.
        Rtr_Summary_Store_Old_Ptr();
        rtr_import_options_reset();
        // -1: the pool was never defined in this process.
        EXPECT_LE(prg_mem_pool_live_count("(RTR) RtrT_Summary_pmh"), 0);
        // Tests never free skipped-file entries themselves; they belong to their summary, and
        // destroying it must return them to the pool. An entry still live here means a destroy was
        // missed or incomplete.
        EXPECT_LE(prg_mem_pool_live_count("(RTR) RtrT_Summary_Skipped_File_pmh"), 0);
    }
    // Returns a borrowed pointer into the record's list, valid until the summary is destroyed.
    // Call it after an adder has made the list, since skipped_files is null until then.
    const RtrT_Summary_Skipped_File *skipped(int32_t i) const {
        return static_cast<const RtrT_Summary_Skipped_File *>(prg_list_access(s->skipped_files, i));
    }
    // Prints the fixture's record into an unnamed temporary file and reads it back as one string.
    // It always prints s, so a test that wants another record's text swaps that record into s
    // first. The const covers the pointer, not the record, which the printer receives as
    // modifiable.
    std::string print() const {
        FILE *f = std::tmpfile();
        rtr_summary_print_to_file(s, f);
        // The stream turns from writing to reading here, which C permits only after a flush or a
        // repositioning; the rewind also brings the read position back to the start.
        std::fflush(f);
        std::rewind(f);
        std::string text;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
        return text;
    }
};

// Two kinds of empty have to be told apart: node_groups starts as a real list with no items, while
// skipped_files stays null until something is added. Creating a record does not make it current.
TEST_F(RtrSummaryTest, CreationValues) {
    EXPECT_EQ(s->ma_being_used, 1);
    EXPECT_EQ(s->server_port, 900);
    EXPECT_EQ(prg_list_size(s->node_groups), 0);
    EXPECT_NE(s->node_groups, nullptr);
    EXPECT_EQ(s->skipped_files, nullptr);
    EXPECT_EQ(Rtr_Summary_Access(), nullptr);
}

// Each case skips the same file twice, first for Cisco (last argument 0, reason 4) and then for
// Juniper (1, reason 6). With /cfg on both sides the second call fills in the first entry, leaving
// 1; with /a and /b, or no Cisco directory at all, it makes a second entry.
TEST_F(RtrSummaryTest, JuniperSkipJoinsTheCiscoEntryOnlyForEqualDirectories) {
    struct Case {
        const char *name;
        const char *cisco_dir;
        const char *juniper_dir;
        int32_t entries;
    };
    const Case cases[] = {{"equal", "/cfg", "/cfg", 1}, {"different", "/a", "/b", 2}, {"unset", nullptr, "/cfg", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Summary *t = Rtr_Summary_Create();
        t->cisco_dir = prg_string_copy(c.cisco_dir);
        t->juniper_dir = prg_string_copy(c.juniper_dir);
        Rtr_Summary_Skipped_File_Add(t, "r1.cfg", 4, 0);
        Rtr_Summary_Skipped_File_Add(t, "r1.cfg", 6, 1);
        ASSERT_EQ(prg_list_size(t->skipped_files), c.entries);
        // Index -1 fetches the last item, which is the joined entry in the equal case and the
        // separate Juniper entry in the others, so the same two checks serve each case.
        auto *last = static_cast<RtrT_Summary_Skipped_File *>(prg_list_access(t->skipped_files, -1));
        EXPECT_EQ(last->juniper_skipped, 1);
        EXPECT_EQ(last->juniper_reason, 6);
        Rtr_Summary_Destroy(t);
    }
}

TEST_F(RtrSummaryTest, CiscoSkipAlwaysAppendsAndFlagAddersReuseTheEntry) {
    Rtr_Summary_Skipped_File_Add(s, "a.cfg", 4, 0);
    // A repeated Cisco skip is not merged by name: two calls for a.cfg leave two entries, with
    // reasons 4 and 5.
    Rtr_Summary_Skipped_File_Add(s, "a.cfg", 5, 0);
    EXPECT_EQ(prg_list_size(s->skipped_files), 2);
    // The flag adders look a file up by name before appending. Here a.cfg is found, b.cfg is new
    // and the null name is ignored, so the list grows from 2 to 3.
    Rtr_Summary_Skipped_File_Duplicate_Add(s, "a.cfg", "R1");
    Rtr_Summary_Skipped_File_No_Layer2_Config_Add(s, "b.cfg", "SW1");
    Rtr_Summary_Skipped_File_New_Dev_DCI_Over_TOVISI_Add(s, nullptr);
    ASSERT_EQ(prg_list_size(s->skipped_files), 3);
    // The lookup stops at the first of the two a.cfg entries. That entry gains the flag and the
    // other device's name but keeps its own reason 4.
    EXPECT_EQ(skipped(0)->duplicate, 1);
    EXPECT_STREQ(skipped(0)->other_name, "R1");
    EXPECT_EQ(skipped(0)->cisco_reason, 4);
    EXPECT_EQ(skipped(2)->no_layer2_config, 1);
}

TEST_F(RtrSummaryTest, ConfigletRunRecordsNoFilesButStillObjects) {
    // The adders consult this global when they are called, so it must be set before the first of
    // them.
    RtrE_Configlet_Import = 1;
    Rtr_Summary_Skipped_File_Add(s, "a.cfg", 4, 0);
    Rtr_Summary_Skipped_File_Duplicate_Add(s, "a.cfg", "R1");
    Rtr_Summary_Skipped_Link_Add(s, "L1", 2, "R1", "e0", "R2", "e1", 23);
    Rtr_Summary_Skipped_Pvc_Add(s, "P1", nullptr, nullptr, nullptr, nullptr, 26);
    Rtr_Summary_Skipped_Flow_Add(s, "F1", "R9", nullptr);
    Rtr_Summary_Skipped_Lsp_Add(s, "LSP1", "R1", "e0", "R2", "e1");
    EXPECT_EQ(s->skipped_files, nullptr);
    EXPECT_EQ(prg_list_size(s->skipped_objects), 4);
    // This counter is not the number of entries: a single link was added, with 2 as its third
    // argument, and the counter reads 2. The list above holds four objects, one of each kind.
    EXPECT_EQ(s->skipped_links, 2);
    EXPECT_EQ(s->skipped_pvcs, 1);
    EXPECT_EQ(s->skipped_flows, 1);
    EXPECT_EQ(s->skipped_lsps, 1);
}

// Rows of device_counts stand for the class: 0 routers, 1 multilayer switches, 2 switches, 3
// firewalls. Columns are normally the vendor. A dual device of vendor 7, hosts and vendor 14
// firewalls go to counters of their own instead.
TEST_F(RtrSummaryTest, DeviceCountsByTypeVendorAndOs) {
    struct Case {
        const char *name;
        int32_t type, os, vendor;
        VosT_Boolean dual;
        // A pointer to member lets a table row name the counter it expects. When it is null, cls
        // and col pick the cell of device_counts, and in the other rows those two are unused.
        int32_t RtrT_Summary::*counter; // NULL: look at device_counts
        int32_t cls, col;
    };
    // The column is not always the vendor: type 5 with os 6 and vendor 7 lands in [3][6], whereas
    // os 10 with vendor 23 lands in [3][23]. For vendor 14 the os chooses the counter, 10 for unix
    // and 11 for windows. The dual flag matters for vendor 7 but leaves vendor 8 in [1][8].
    const Case cases[] = {
        {"router switch vendor 7 dual", 4, 0, 7, 1, &RtrT_Summary::dual_msfc_count, 0, 0},
        {"router switch vendor 8 dual", 4, 0, 8, 1, nullptr, 1, 8},
        {"router", 1, 0, 16, 0, nullptr, 0, 16},
        {"switch", 2, 0, 7, 0, nullptr, 2, 7},
        {"pix by os", 5, 6, 7, 0, nullptr, 3, 6},
        {"nokia", 5, 10, 23, 0, nullptr, 3, 23},
        {"checkpoint unix", 5, 10, 14, 0, &RtrT_Summary::checkpoint_unix_count, 0, 0},
        {"checkpoint windows", 5, 11, 14, 0, &RtrT_Summary::checkpoint_windows_count, 0, 0},
        {"server", 10, 0, 7, 0, &RtrT_Summary::host_count, 0, 0},
        /* Firewalls of other makers count under their vendor, so that their files are in the
         * totals. */
        {"junos firewall", 5, 7, 16, 0, nullptr, 3, 16},
        {"screenos firewall", 5, 13, 24, 0, nullptr, 3, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Summary *t = Rtr_Summary_Create();
        rtr_summary_device_codes_count(t, c.type, c.os, c.vendor, c.dual);
        if (c.counter) EXPECT_EQ(t->*c.counter, 1);
        else EXPECT_EQ(t->device_counts[c.cls][c.col], 1);
        Rtr_Summary_Destroy(t);
    }
    // An out-of-range vendor changes nothing.
    rtr_summary_device_codes_count(s, 1, 0, 31, 0);
    rtr_summary_device_codes_count(s, 5, 7, 31, 0);
    int32_t total = 0;
    // Summing the whole table rather than one cell also catches a device that was counted under
    // some other row or column.
    for (const auto &row : s->device_counts)
        for (int32_t n : row) total += n;
    EXPECT_EQ(total + s->checkpoint_unix_count + s->checkpoint_windows_count, 0);
}

TEST_F(RtrSummaryTest, InitSnapshotsOptionsAndKeepsMaFilesWhenTheNewListIsEmpty) {
    // Init copies the option into the record, so the global has to be set before the call.
    RtrE_EBGP_Node_Create = 1;
    PrgT_List *ma = prg_list_create();
    // The name list is variadic and ends at the null argument; leaving that out would read past
    // the arguments.
    prg_list_strings_append(ma, "a.ma", nullptr);
    Rtr_Summary_Init(s, 100, 1, ma);
    EXPECT_EQ(Rtr_Summary_Access(), s);
    EXPECT_EQ(s->ebgp_node_create, 1);
    EXPECT_EQ(s->tunnel_connection_create, 1);
    PrgT_List *empty = prg_list_create();
    // A second Init of the same record with an empty list must leave the names from the first one
    // in place.
    Rtr_Summary_Init(s, 200, 0, empty);
    EXPECT_EQ(prg_list_size(s->ma_files), 1);
    prg_list_destroy(empty, 0);
    prg_list_destroy(ma, 1); // the summary keeps its own copies
    // Read after the source list and its strings are gone, so a record that had merely borrowed
    // them would fail here.
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(s->ma_files, 0)), "a.ma");
    Rtr_Summary_Destroy(s);
    // Stops TearDown from destroying the same record a second time.
    s = nullptr;
    EXPECT_EQ(Rtr_Summary_Access(), nullptr) << "a destroyed summary is not left current";
}

TEST_F(RtrSummaryTest, HoldAndRetrieveRestoreTheCurrentSummary) {
    RtrT_Summary *old = Rtr_Summary_Create();
    Rtr_Summary_Set(old);
    // Saves the current summary as the old one, so it has to run while old is still current. From
    // then on the hold call puts s aside and makes old current, and the retrieve call brings s
    // back.
    Rtr_Summary_Store_Old_Ptr();
    Rtr_Summary_Set(s);
    Rtr_Summary_Temp_Hold_Set();
    EXPECT_EQ(Rtr_Summary_Access(), old);
    Rtr_Summary_From_Hold_Retrive();
    EXPECT_EQ(Rtr_Summary_Access(), s);
    // The fixture frees s alone, so this second record must be destroyed by the test or the pool
    // check in TearDown fails.
    Rtr_Summary_Destroy(old);
}

// The adders take no record and work on the current summary, while the counting functions are
// handed one. With none current the first call is dropped.
TEST_F(RtrSummaryTest, MissingInformationListsAndCounts) {
    Rtr_Summary_Add_No_CDP("SW1");
    EXPECT_EQ(Rtr_Summary_Number_of_L2_Devices_No_CDP(s), 0) << "no current summary";
    Rtr_Summary_Set(s);
    Rtr_Summary_Add_No_CDP("SW1");
    // Names are not made unique: the same device reported twice counts as 2. A null name, as in
    // the next call, counts as nothing.
    Rtr_Summary_Add_No_CDP("SW1");
    Rtr_Summary_Add_No_Version(nullptr);
    Rtr_Summary_Add_No_VLAN_Info("v.cfg");
    EXPECT_EQ(Rtr_Summary_Number_of_L2_Devices_No_CDP(s), 2);
    EXPECT_EQ(Rtr_Summary_Number_of_Devices_No_Version(s), 0);
    EXPECT_EQ(Rtr_Summary_Number_of_No_VLAN_Devices(s), 1);
    // Asking for a count without a summary gives 0.
    EXPECT_EQ(Rtr_Summary_Number_of_Imported_Devices(nullptr), 0);
}

// ---- the text -------------------------------------------------------------------------------

TEST_F(RtrSummaryTest, TimeBlock) {
    // The values sit on the edges of the wording: nothing below 1, singular at 1, seconds up to
    // 59, minutes from 60. 121 is 2 * 60 + 1, so the minutes are plural and the second is
    // singular, while 60 still prints its 0 seconds.
    struct Case {
        int32_t seconds;
        const char *line;
    };
    for (const Case &c :
         {Case{0, "Total time taken for import:\tless than 1 second\n"}, Case{1, "Total time taken for import:\t1 second\n"},
          Case{59, "Total time taken for import:\t59 seconds\n"}, Case{60, "Total time taken for import:\t1 minute 0 seconds\n"},
          Case{121, "Total time taken for import:\t2 minutes 1 second\n"}}) {
        SCOPED_TRACE(c.seconds);
        s->start_time = 1000;
        s->end_time = 1000 + c.seconds;
        EXPECT_NE(print().find(c.line), std::string::npos);
    }
}

// The reason logical subnets were not made is given only when the layout decided it (location
// information in a model-assistant file or from the server); a run whose layout did not run
// (an incremental one) says nothing of model-assistant files.
TEST_F(RtrSummaryTest, LogicalSubnetsReasonOnlyWhenLocationInformationWasGiven) {
    const struct {
        VosT_Boolean created;
        bool reason;
    } cases[] = {{-1, false}, {1, false}, {0, true}};
    Rtr_Gui_Use_Logical_Subnets_Set(1);
    // A new record holds -1, meaning not decided, which is distinct from 0, meaning decided
    // against. Treating the field as a plain true or false would print the reason for runs that
    // never made the decision.
    EXPECT_EQ(s->logical_subnets_created, -1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.created);
        s->logical_subnets_created = c.created;
        const std::string text = print();
        EXPECT_NE(text.find("\tCreate Logical Subnets\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("location information were specified") != std::string::npos, c.reason) << text;
    }
}

TEST_F(RtrSummaryTest, CiscoDeviceSection) {
    Rtr_Summary_Init(s, 0, 0, nullptr);
    s->cisco_dir = prg_string_copy("/cfg");
    // The Cisco section reads column 7: row 0 gives 2 routers and row 1 gives 3 multilayer
    // switches. Dual devices are held outside the table, so the total of files is 2 + 3 + 1 = 6.
    s->device_counts[0][7] = 2;
    s->device_counts[1][7] = 3;
    s->dual_msfc_count = 1;
    std::string text = print();
    EXPECT_NE(text.find("\nTotal files imported:\t\t\t6\n\nDevices created:\n"), std::string::npos);
    EXPECT_NE(text.find("\tRouters:\t\t\t\t\t     2\n"), std::string::npos);
    EXPECT_NE(text.find("\tMultilayer switches:\t\t     3\n"), std::string::npos);
    EXPECT_NE(text.find("\tMultilayer switches\n\t with dual MSFC/RSFC/RSMs:\t     1\n"), std::string::npos);
    // The options heading and the tunnel line are always there for a configuration import.
    EXPECT_NE(text.find("\nImport options\n--------------\n\n\tCreate tunnel based connection\n"), std::string::npos);

    RtrT_Summary *one = Rtr_Summary_Create();
    one->cisco_dir = prg_string_copy("/cfg");
    one->dual_msfc_count = 1;
    // print() reads s, so the second record is swapped in for one call and swapped back before it
    // is destroyed. Without the second swap the fixture's own record would be the one freed below.
    std::swap(s, one);
    // One dual device, with an empty table, is enough to open the section, and a total of 1 makes
    // the heading singular.
    EXPECT_NE(print().find("\nDevice created:\n"), std::string::npos);
    std::swap(s, one);
    Rtr_Summary_Destroy(one);
}

TEST_F(RtrSummaryTest, JuniperDeviceSectionCountsItsFirewalls) {
    Rtr_Summary_Init(s, 0, 0, nullptr);
    s->juniper_dir = prg_string_copy("/cfg");
    // Vendor 16 is the Juniper column. The router goes to row 0 and the two firewalls to row 3, so
    // the total is 1 + 2 = 3. Each line picks singular or plural from its own count, the heading
    // from the total.
    rtr_summary_device_codes_count(s, 1, 7, 16, 0);
    rtr_summary_device_codes_count(s, 5, 7, 16, 0);
    rtr_summary_device_codes_count(s, 5, 7, 16, 0);
    std::string text = print();
    EXPECT_NE(text.find("\nJuniper Devices\n---------------\n\nTotal files imported:\t\t3\n\nDevices created:\n"
                        "\tRouter:\t\t\t\t\t     1\n\tFirewalls:\t\t\t\t     2\n"),
              std::string::npos)
        << text;
    /* A firewall alone opens the section too. */
    RtrT_Summary *one = Rtr_Summary_Create();
    one->juniper_dir = prg_string_copy("/cfg");
    rtr_summary_device_codes_count(one, 5, 7, 16, 0);
    std::swap(s, one);
    EXPECT_NE(print().find("\nDevice created:\n\tFirewall:\t\t\t\t     1\n"), std::string::npos);
    std::swap(s, one);
    Rtr_Summary_Destroy(one);
}

TEST_F(RtrSummaryTest, SkippedFilesFromEqualDirectoriesAreListedOnceWithBothReasons) {
    s->cisco_dir = prg_string_copy("/cfg");
    s->juniper_dir = prg_string_copy("/cfg");
    Rtr_Summary_Skipped_File_Add(s, "both.cfg", 4, 0);
    Rtr_Summary_Skipped_File_Add(s, "both.cfg", 4, 1);
    // With one shared directory, refusal by a single parser is not reported as a skip. The list
    // holds two entries, but only both.cfg, refused by both parsers, is counted and described.
    Rtr_Summary_Skipped_File_Add(s, "cisco_only.cfg", 4, 0);
    std::string text = print();
    EXPECT_EQ(s->skipped_count, 1);
    EXPECT_NE(text.find("\nTotal files skipped:\t\t1 (details below)\n"), std::string::npos);
    EXPECT_NE(text.find("\nSkipped Files Details\n---------------------\n\nFile name:\tboth.cfg\n"
                        "\tFile skipped by Cisco parser because it does not have a version statement.\n"
                        "\tFile skipped by Juniper parser because it does not have a version statement.\n"),
              std::string::npos);
    EXPECT_EQ(text.find("cisco_only.cfg"), std::string::npos);
}

// A server import counts skipped devices, flows, LSPs and links, each on its own line (counts
// that differ, so that one line printing another's count shows); a zero count has no line.
TEST_F(RtrSummaryTest, ServerImportCountsEachKindOfSkip) {
    // Changes the wording from files to devices: the entry added with the ordinary file adder
    // below is reported as a skipped device.
    s->server_import = 1;
    Rtr_Summary_Skipped_File_Add(s, "r9.cfg", 4, 0);
    // The counters are written directly and no skipped objects are added, so the lines checked
    // below come from these fields and not from the length of a list.
    s->skipped_flows = 0;
    s->skipped_lsps = 3;
    s->skipped_links = 5;
    const std::string text = print();
    EXPECT_NE(text.find("\nSkipped Devices\n---------------\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTotal devices skipped:\t\t\t     1 (details below)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTotal LSPs skipped:\t\t\t     3 (details below)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nTotal links skipped:\t\t\t     5 (details below)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("flows skipped"), std::string::npos) << text;
    EXPECT_EQ(text.find("Total files skipped"), std::string::npos) << text;
}

TEST_F(RtrSummaryTest, PvcAndLspDetails) {
    Rtr_Summary_Skipped_Pvc_Add(s, "P22", "R1", "s0", "R2", "s1", 22);
    Rtr_Summary_Skipped_Pvc_Add(s, "P26", "R1", "s0", "R2", "s1", 26);
    // Added last so that its entry follows P26 directly in the text; the final check depends on
    // the two being neighbours.
    Rtr_Summary_Skipped_Lsp_Add(s, "L1", "R1", "", "R2", "");
    std::string text = print();
    EXPECT_NE(text.find("\nPVC name:\tP22\n\tPVC skipped because the two link endpoints R1 (s0) and\n"
                        "\tR2 (s1) are different technologies and link was skipped.\n"
                        "\tPVC skipped because it already exists in the network.\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nPVC name:\tP26\n\tPVC skipped because it already exists in the network.\n"), std::string::npos);
    EXPECT_NE(text.find("\nPVC name:\tP26\n\tPVC skipped because it already exists in the network.\n\nLSP name:\tL1\n"),
              std::string::npos)
        << "no separator before an LSP";
}

// Each reason of a skipped link gets its own text; a cloud (ends not all known) is named as such.
TEST_F(RtrSummaryTest, SkippedLinkReasons) {
    const struct {
        const char *name;
        int32_t reason;
        // False leaves out the interface of the second end, which is enough for the link to be
        // described as a cloud. For reasons 22 and 23 this alone decides between the two wordings.
        bool ends;
        const char *text;
    } cases[] = {
        {"L23", 23, true, "\tLink skipped because the two link endpoints R1 (e0) and\n\tR2 (e1) are the same device.\n"},
        {"C23", 23, false, "\tCloud skipped because endpoints are connected to the same device.\n"},
        {"L24", 24, true,
         "\tLink is skipped because an interface could not be connected.\n\tPossible reasons can be that one of the "
         "interfaces is a logical\n\tinterface, or is already connected, or is not imported.\n"},
        {"C25", 25, false, "\tCloud contains one or more endpoints that could not be connected.\n"},
        {"L22", 22, true, "\tLink skipped because the two link endpoints R1 (e0) and\n\tR2 (e1) are different technologies.\n"},
        {"C22", 22, false, "\tCloud skipped because it has endpoints of different technologies.\n"},
    };
    for (const auto &c : cases) Rtr_Summary_Skipped_Link_Add(s, c.name, 1, "R1", "e0", "R2", c.ends ? "e1" : nullptr, c.reason);
    const std::string text = print();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The name is part of the searched text, so each reason must stand directly under its own
        // link and cannot be matched by another entry.
        EXPECT_NE(text.find(std::string("\nLink name:\t") + c.name + "\n" + c.text), std::string::npos) << text;
    }
}

// The skipped files' heading stands once, before the first of them, whatever made each skip.
TEST_F(RtrSummaryTest, SkippedFilesHeadingStandsOnceBeforeEveryKindOfSkip) {
    s->juniper_dir = prg_string_copy("/junos");
    Rtr_Summary_Skipped_File_Add(s, "j.conf", 4, 1);
    // This entry and the next are made by flag adders and carry no parser reason, so the heading
    // cannot depend on a reason being present.
    Rtr_Summary_Skipped_File_New_Dev_DCI_Over_TOVISI_Add(s, "new.cfg");
    Rtr_Summary_Skipped_File_No_Layer2_Config_Add(s, "l3.cfg", "SW1");
    const std::string text = print();
    const std::string heading = "\nSkipped Files Details\n---------------------\n";
    const std::size_t at = text.find(heading);
    ASSERT_NE(at, std::string::npos) << text;
    // Searching again from one character past the first hit finds a second heading if there is
    // one.
    EXPECT_EQ(text.find(heading, at + 1), std::string::npos) << text;
    EXPECT_NE(text.find(heading + "\nFile name:\tj.conf\n"
                                  "\tFile skipped by Juniper parser because it does not have a version statement.\n"
                                  "\nFile name:\tnew.cfg\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nFile name:\tl3.cfg\n\tFile skipped because layer 2 configuration file is not available for "
                        "the\n\tmulti-layer switch \"SW1\".\n"),
              std::string::npos)
        << text;
}

TEST_F(RtrSummaryTest, ConfigletSummaryEndsAfterTheTimeBlock) {
    s->import_mode = 3;
    s->configlet_lines = prg_list_create();
    prg_list_strings_append(s->configlet_lines, "Configlet x applied", nullptr);
    s->cisco_dir = prg_string_copy("/cfg");
    // A Cisco directory and a counted router would normally produce a device section. Setting them
    // shows that the configlet mode leaves the section out, not a lack of devices.
    s->device_counts[0][7] = 1;
    std::string text = print();
    EXPECT_NE(text.find("\nImport mode:\tConfiglet import for specified devices\nConfiglet x applied\n"), std::string::npos);
    EXPECT_EQ(text.find("Cisco Devices"), std::string::npos);
    EXPECT_EQ(text.find("Import options"), std::string::npos);
    const std::string tail = "----------------------------------------------------\n";
    // The rule of dashes must be the very last thing printed. The comparison needs a text at least
    // as long as the tail: otherwise the position wraps round and compare throws.
    EXPECT_EQ(text.compare(text.size() - tail.size(), tail.size(), tail), 0);
}

/* Every statement report the plugins keep is listed under its file, the files in the order of
 * their first report, whether or not the message window showed it; a configlet run's summary
 * lists them too. Without a current summary a report is kept nowhere. */
TEST_F(RtrSummaryTest, StatementReportsAreListedByFile) {
    Rtr_Summary_Statement_Report_Add("a.cfg", "line 1: x: dropped (not read)");
    EXPECT_EQ(prg_list_size(s->statement_reports), 0) << "no summary is current";
    Rtr_Summary_Set(s);
    // b.cfg is reported first, then a.cfg, then b.cfg again. The text therefore lists b.cfg with 2
    // reports before a.cfg with 1, and keeps the order of the reports within each file.
    Rtr_Summary_Statement_Report_Add("b.cfg", "line 4: widget 1: not read: the import does not know this statement (not read)");
    Rtr_Summary_Statement_Report_Add("a.cfg", "line 2: ip address: bad mask (malformed, skipped)");
    Rtr_Summary_Statement_Report_Add("b.cfg", "line 9: widget 2: not read: the import does not know this statement (not read)");
    // A report without a file name is not kept, so four calls leave three reports.
    Rtr_Summary_Statement_Report_Add(nullptr, "line 3: y");
    EXPECT_EQ(prg_list_size(s->statement_reports), 3);
    const std::string listed = "\n\nStatements Reported\n-------------------\n"
                               "Every statement the message window reported, by file, those it counted past a file's first\n"
                               "reports included.\n"
                               "\nReported in file:\tb.cfg (2 reports)\n"
                               "\tline 4: widget 1: not read: the import does not know this statement (not read)\n"
                               "\tline 9: widget 2: not read: the import does not know this statement (not read)\n"
                               "\nReported in file:\ta.cfg (1 report)\n"
                               "\tline 2: ip address: bad mask (malformed, skipped)\n";
    const std::string text = print();
    EXPECT_NE(text.find(listed), std::string::npos) << text;
    EXPECT_EQ(text.find("File name:\tb.cfg"), std::string::npos) << "no report reads as a skipped file";

    // The same record is switched to configlet mode, whose text stops early; the block of reports
    // has to appear there unchanged.
    s->import_mode = 3;
    s->configlet_lines = prg_list_create();
    prg_list_strings_append(s->configlet_lines, "Configlet x applied", nullptr);
    EXPECT_NE(print().find(listed), std::string::npos);
}

TEST_F(RtrSummaryTest, DirectoryTableRows) {
    PrgT_List *rows = prg_list_create();
    // The 16 is printed as Juniper, and the closing 1 as Yes in the last column.
    rtr_config_dir_table_add_entry(rows, 0, 16, "/junos", 1);
    rtr_summary_dir_table_copy(s, rows);
    prg_list_destroy(rows, 1); // the summary keeps copies of the rows
    std::string text = print();
    char expected[256];
    // The directory is padded and also cut to 100 characters, so a longer path cannot push the
    // last column out of line. A row needs at most 17 + 1 + 100 + 1 + 20 + 1 = 140 characters here
    // and fits the buffer.
    std::snprintf(expected, sizeof expected, "%-17s %-100.100s %-20s\n", "Juniper", "/junos", "Yes");
    EXPECT_NE(text.find(expected), std::string::npos);
}

// ---- the file ---------------------------------------------------------------------------------

class RtrSummaryFileTest : public RtrSummaryTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        RtrSummaryTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's
        // folders; tests count the files in here, so a stranger's file would break them.
        dir = std::filesystem::temp_directory_path() / ("rtr_summary_file_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Ets_Project_File_Set(nullptr, nullptr); /* an earlier test of the program may have opened one */
        // Tests compare exact numbers of messages, so the list has to start empty.
        Ets_Msg_Entries_Clear();
    }
    void TearDown() override {
        Ets_Project_File_Set(nullptr, nullptr);
        std::filesystem::remove_all(dir);
        Ets_Msg_Entries_Clear();
        // The base part runs last, since it destroys the summary and then checks that the pools
        // are empty.
        RtrSummaryTest::TearDown();
    }
};

// Returns the whole file, or an empty string when it cannot be opened. A caller that compares
// contents should first make sure the text is not empty.
std::string file_text(const std::string &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(RtrSummaryFileTest, NameCarriesTheModeMarkerAndGoesToTheProjectFolder) {
    Ets_Project_File_Set((dir / "net.json").string().c_str(), "base");
    struct Case {
        int32_t mode;
        bool configlet;
        const char *suffix;
    };
    // The mode picks the marker before the extension: none for 0, -inc for 1 and -cglt for 3. Mode
    // 2, used in the next test, shares -inc with mode 1.
    for (const Case &c : {Case{0, false, ".gdf"}, Case{1, false, "-inc.gdf"}, Case{3, true, "-cglt.gdf"}}) {
        SCOPED_TRACE(c.suffix);
        s->import_mode = c.mode;
        if (c.configlet && !s->configlet_lines) s->configlet_lines = prg_list_create();
        Rtr_Summary_File_Generate(s, "net-base");
        ASSERT_NE(s->file_path, nullptr);
        std::string path = s->file_path;
        // rfind with position 0 can match only at the start, so this is a prefix test: project
        // folder, then the given scenario name, then the fixed part.
        EXPECT_EQ(path.rfind((dir / "net-base-dci_summary-").string(), 0), 0u) << path;
        EXPECT_EQ(path.substr(path.size() - std::strlen(c.suffix)), c.suffix);
        EXPECT_EQ(path.find(' '), std::string::npos);
        // The search starts behind the folder, so a colon in the folder's own path does not count;
        // only the generated name must be free of them.
        EXPECT_EQ(path.find(':', dir.string().size()), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

// Regression: two runs in one second took one name, and the second run's summary replaced the
// first's. Each run of the second keeps a file of its own, numbered after the first.
TEST_F(RtrSummaryFileTest, RunsOfOneSecondEachWriteTheirOwnFile) {
    Ets_Project_File_Set((dir / "net.json").string().c_str(), "base");
    s->import_mode = 3;
    s->configlet_lines = prg_list_create();
    std::vector<std::string> paths;
    for (int run = 1; run <= 3; ++run) {
        // The list is never emptied between runs, so run 2 writes two lines and run 3 writes
        // three. That is what lets the checks below tell which run a file came from.
        prg_list_insert(s->configlet_lines, prg_string_copy(("run " + std::to_string(run)).c_str()), PRGC_LISTPOS_TAIL);
        Rtr_Summary_File_Generate(s, "net-base");
        ASSERT_NE(s->file_path, nullptr);
        paths.push_back(s->file_path);
    }
    EXPECT_EQ(paths[0].substr(paths[0].size() - 9), "-cglt.gdf");
    // Dropping the 4 characters of .gdf puts the number between marker and extension, as in
    // -cglt-2.gdf. The first run has no number, so counting starts at 2.
    EXPECT_EQ(paths[1], paths[0].substr(0, paths[0].size() - 4) + "-2.gdf");
    EXPECT_EQ(paths[2], paths[0].substr(0, paths[0].size() - 4) + "-3.gdf");
    // Each file holds its own run: the first keeps the one line it had when it was written.
    EXPECT_NE(file_text(paths[0]).find("run 1"), std::string::npos);
    EXPECT_EQ(file_text(paths[0]).find("run 2"), std::string::npos);
    EXPECT_NE(file_text(paths[2]).find("run 3"), std::string::npos);
    // Another kind of run in the same second takes its own name without a number.
    s->import_mode = 2;
    prg_list_destroy(s->configlet_lines, 1);
    // The pointer must be cleared with the list, because the record is used again at once and
    // destroyed in TearDown.
    s->configlet_lines = nullptr;
    Rtr_Summary_File_Generate(s, "net-base");
    ASSERT_NE(s->file_path, nullptr);
    // Removing the 9 characters of -cglt.gdf leaves the shared stem. A number is added only when
    // the complete name is taken, so -inc.gdf is still free.
    EXPECT_EQ(std::string(s->file_path), paths[0].substr(0, paths[0].size() - 9) + "-inc.gdf");
}

TEST_F(RtrSummaryFileTest, NoProjectMeansNoFileAndAMessage) {
    Rtr_Summary_File_Generate(s, "net-base");
    EXPECT_EQ(s->file_path, nullptr);
    EXPECT_EQ(
        Ets_Msg_Entries_Count_Containing("Error creating Device Configuration Import Summary.  Verify that project file exists"),
        1);
}

TEST_F(RtrSummaryFileTest, ASlashInTheProjectScenarioNameStaysInTheFolder) {
    // Regression: the scenario part of the name must not reach another folder.
    Ets_Project_File_Set((dir / "net.json").string().c_str(), "base");
    Rtr_Summary_File_Generate(s, "net-../../x");
    ASSERT_NE(s->file_path, nullptr);
    // Had the slashes survived into the name, the parent would be a different path from the
    // project folder.
    EXPECT_EQ(std::filesystem::path(s->file_path).parent_path(), dir);
}

TEST_F(RtrSummaryFileTest, UnwritableFolderIsReportedAndNothingIsShown) {
    // The folder named missing is never created, so opening the summary for writing must fail.
    Ets_Project_File_Set((dir / "missing" / "net.json").string().c_str(), "base");
    // Showing is switched on so that the missing dialog below is due to the failed write and not
    // to the option.
    RtrE_Import_Summary_Show = 1;
    Rtr_Summary_File_Generate(s, "net-base");
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Import summary will not be written"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Unable to open file: "), 1);
    EXPECT_EQ(Ets_Dbox_Open_Find("router_quick_help"), nullptr);
}

// Regression: a summary whose flush, sync or close failed (a full disk, a file-size limit) was
// reported as written and shown, and an earlier file of the same name was left truncated.
TEST_F(RtrSummaryFileTest, AFailedWriteIsReportedKeepsTheEarlierFileAndShowsNothing) {
    Ets_Project_File_Set((dir / "net.json").string().c_str(), "base");
    RtrE_Import_Summary_Show = 1;
    Rtr_Summary_File_Generate(s, "net-base");
    ASSERT_NE(s->file_path, nullptr);
    const std::string path = s->file_path;
    const std::string before = file_text(path);
    ASSERT_FALSE(before.empty());
    EXPECT_NE(Ets_Dbox_Open_Find("router_quick_help"), nullptr); // a written summary is shown
    // Closed so that a dialog found inside the loop could only have been opened by a failed run.
    Ets_Dbox_Close_All();
    s->import_mode = 0;
    s->device_counts[0][7] = 3; // the next text differs from the first
    // A run of the same second writes a file of its own ("-2"): the earlier one is never its target.
    const std::string second = path.substr(0, path.size() - 4) + "-2.gdf";
    // Each pass fails a later step of replacing the file, from flushing the text to the final
    // rename. No pass completes, so the name ending in -2 stays free and every pass aims at it
    // again.
    for (VosT_File_Fault step : {VOSC_FILE_FAULT_FLUSH, VOSC_FILE_FAULT_SYNC, VOSC_FILE_FAULT_CLOSE, VOSC_FILE_FAULT_RENAME}) {
        SCOPED_TRACE(static_cast<int>(step));
        Ets_Msg_Entries_Clear();
        Vos_File_Fault_Inject(step, ENOSPC);
        Rtr_Summary_File_Generate(s, "net-base");
        // The message must give the final name of the summary, not that of the temporary file
        // being written.
        EXPECT_EQ(Ets_Msg_Entries_Count_Containing(("Unable to write file: " + second + ".").c_str()), 1);
        EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Import summary will not be written"), 1);
        EXPECT_EQ(Ets_Dbox_Open_Find("router_quick_help"), nullptr);
        EXPECT_EQ(s->file_path, nullptr); // no path to a file that does not hold this summary
        EXPECT_EQ(file_text(path), before);
        size_t files = 0; // no temporary file is left behind
        for (const auto &e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
        // The one file is the first summary. The project file is only named to the program and
        // never created, so it adds nothing to the count.
        EXPECT_EQ(files, 1u);
    }
    // Disarms the fault, which is held outside the fixture and would otherwise reach writes made
    // by later tests.
    Vos_File_Fault_Inject(VOSC_FILE_FAULT_NONE, 0);
}

// A project named with a blank keeps it in its summary names, and the browser of that project
// (and of no other) lists them.
TEST_F(RtrSummaryFileTest, ABlankInTheProjectNameIsKeptSoTheBrowserFindsTheFile) {
    Ets_Project_File_Set((dir / "my net.json").string().c_str(), "base");
    Rtr_Summary_File_Generate(s, "my net-base");
    ASSERT_NE(s->file_path, nullptr);
    EXPECT_EQ(std::filesystem::path(s->file_path).filename().string().rfind("my net-base-dci_summary-", 0), 0u);
    // The two other names are near misses: my_net would match if blanks were turned into
    // underscores, and net if the project name were looked for anywhere in the file name instead
    // of at its start.
    for (const char *project : {"my net", "my_net", "net"}) {
        SCOPED_TRACE(project);
        Ets_Project_File_Set((dir / (std::string(project) + ".json")).string().c_str(), "base");
        // The dialog is loaded anew for each project, after the project is set, so its table
        // reflects that project while the folder and its single file stay the same.
        EtsT_Dbox *d = Ets_Dbox_Load(nullptr, "router_summary_browser", nullptr);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Ets_Ctl_Table_Row_Count_Get(Ets_Dbox_Ctl_Get(d, "rtr_summary_table")),
                  std::strcmp(project, "my net") == 0 ? 1 : 0);
        Ets_Dbox_Close_All();
    }
}

} // namespace
