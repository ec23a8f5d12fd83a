// The "Import Information" table: creation of row 0, one file row per type, rewrites in place,
// malformed input, and the configlet bookkeeping per file type.
#include "configlet/rgc_import_info.h"
#include "network/rtr_import_info.h"
#include "network_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dci_import.h"
#include "run/import_info_rows.h"

namespace network_test {
namespace {

namespace fs = std::filesystem;

// These tests write import records to a device through the network builders and read them back as
// attributes of the "Import Information" table or through the rgc readers. A record is one string
// of vendor, file and timestamp parted by semicolons, and the builder called, or its type
// argument, decides which row of the nested Files table it lands in. The first usable record
// creates row 0 of the outer table and settles its vendor; later ones add or rewrite rows under
// Files. Some results also depend on state outside the device: the configlet call counter, the
// stored file root and the reader vendor. Tests therefore compare counter differences and reset
// the other two.
class ImportInfo : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        n_ = node("r1");
    }
    std::string file(int r, const char *col) {
        // Builds the full attribute path, so file(0, "File") reads "Import Information [0].Files
        // [0].File" from n_. Outer row 0 is fixed because every test here keeps its files under
        // that row.
        return text(n_, "Import Information [0].Files [" + std::to_string(r) + "]." + col);
    }
    EtsT_Obj_Handle n_{};
};

TEST_F(ImportInfo, FirstLayer2RowCreatesTheTable) {
    rtr_network_build_layer2_import_information_field_add(n_, "Cisco Systems;/cfg/r1.cfg;Jan 1 2026");
    EXPECT_EQ(integer(n_, "Import Information.count"), 1);
    EXPECT_EQ(text(n_, "Import Information [0].Type"), "Full");
    EXPECT_EQ(text(n_, "Import Information [0].Vendor"), "Cisco Systems");
    EXPECT_EQ(integer(n_, "Import Information [0].Files.count"), 1);
    EXPECT_EQ(file(0, "Type"), "Configuration");
    // The same attribute gives its label when read as text and its code when read as an integer,
    // so both forms are pinned.
    EXPECT_EQ(integer(n_, "Import Information [0].Files [0].Type"), 0);
    EXPECT_EQ(file(0, "File"), "/cfg/r1.cfg");
    EXPECT_EQ(file(0, "Description"), "Configuration file import");
    EXPECT_EQ(file(0, "Timestamp"), "Jan 1 2026");
}

// Each builder is called once on the same device. Every type is new when its turn comes, so each
// call appends a row, and the counter shows whether that builder also did the configlet
// bookkeeping.
TEST_F(ImportInfo, RowsPerFileType) {
    struct Case {
        const char *name;
        // A plain function pointer lets the two-argument builders be listed directly. The lambdas
        // capture nothing, so they convert to it while fixing the third argument that selects type
        // 0 or 1.
        void (*write)(EtsT_Obj_Handle, const char *);
        const char *type, *description;
        int code;
        bool configlet;
    } cases[] = {
        {"configuration", [](EtsT_Obj_Handle h, const char *s) { rtr_network_build_import_information_field_add(h, s, 0); },
         "Configuration", "Configuration file import", 0, true},
        {"layer 3", [](EtsT_Obj_Handle h, const char *s) { rtr_network_build_import_information_field_add(h, s, 1); },
         "Configuration (Layer 3)", "Configuration file import", 1, true},
        {"forwarding table", rtr_network_build_ot_file_information_field_add, "Forwarding Table",
         "Forwarding Table Information File", 2, false},
        {"secondary", rtr_network_build_layer3_sec_import_information_field_add, "Configuration (Layer 3) Secondary",
         "Configuration file import for dual MSFC device", 3, true},
        {"fwsm", rtr_network_build_fwsm_import_information_field_add, "Configuration (FWSM)", "Configuration file import", 4,
         true},
        {"arp table", rtr_network_build_arp_file_information_field_add, "ARP Table", "ARP Table Information File", 5, false},
    };
    // Follows the append order of the cases, not the type code. The two happen to agree here, as
    // the codes run from 0 to 5 in the order listed.
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The counter may already have moved before this case, so only its growth across the
        // single write is checked.
        const int32_t before = rgc_cgt_configlet_info_calls_get();
        c.write(n_, (std::string("Juniper Networks;f") + std::to_string(row) + ";d").c_str());
        EXPECT_EQ(rgc_cgt_configlet_info_calls_get() - before, c.configlet ? 1 : 0);
        EXPECT_EQ(file(row, "Type"), c.type);
        EXPECT_EQ(integer(n_, "Import Information [0].Files [" + std::to_string(row) + "].Type"), c.code);
        EXPECT_EQ(file(row, "Description"), c.description);
        EXPECT_EQ(file(row, "File"), "f" + std::to_string(row));
        ++row;
    }
    EXPECT_EQ(integer(n_, "Import Information [0].Files.count"), 6);
    EXPECT_EQ(text(n_, "Import Information [0].Vendor"), "Juniper Networks");
}

// A record whose type is already listed replaces that row's file and timestamp instead of adding a
// row. Type 0 is written as "a", then as "b" after the forwarding table row exists, so the count
// stays at 2 and row 0 ends with "b" and "3". The outer vendor is left alone by the rewrite.
TEST_F(ImportInfo, SameTypeAgainOverwritesAndVendorStays) {
    // The text names both vendors, and Cisco wins even though Juniper comes first.
    rtr_network_build_import_information_field_add(n_, "Juniper and Cisco;a;1", 0);
    EXPECT_EQ(text(n_, "Import Information [0].Vendor"), "Cisco Systems");
    rtr_network_build_ot_file_information_field_add(n_, "x;ot;2");
    rtr_network_build_import_information_field_add(n_, "Juniper Networks;b;3", 0);
    EXPECT_EQ(integer(n_, "Import Information [0].Files.count"), 2);
    EXPECT_EQ(file(0, "File"), "b");
    EXPECT_EQ(file(0, "Timestamp"), "3");
    EXPECT_EQ(file(1, "File"), "ot");
    EXPECT_EQ(text(n_, "Import Information [0].Vendor"), "Cisco Systems");
}

TEST_F(ImportInfo, MalformedAndExtraFields) {
    // One semicolon gives only two fields. The record is dropped before anything is created, so
    // even the outer table stays empty, just as for the null string below.
    rtr_network_build_import_information_field_add(n_, "Cisco;only-two", 0);
    EXPECT_EQ(integer(n_, "Import Information.count"), 0);
    rtr_network_build_import_information_field_add(n_, nullptr, 0);
    EXPECT_EQ(integer(n_, "Import Information.count"), 0);
    // The vendor ends at the first semicolon and the timestamp starts after the last, so all
    // between them is the file name: "Other;a;b;c" gives file "a;b" and timestamp "c". A vendor
    // text that matches no known name is stored as "Generic".
    rtr_network_build_import_information_field_add(n_, "Other;a;b;c", 0);
    EXPECT_EQ(text(n_, "Import Information [0].Vendor"), "Generic");
    EXPECT_EQ(file(0, "File"), "a;b");
    EXPECT_EQ(file(0, "Timestamp"), "c");
    // Regression: a file name holding ";" was cut there and its second half became the
    // timestamp, which a reimport reads back as the import date.
    rtr_network_build_ot_file_information_field_add(n_, "Cisco;we;ird;Jan 2 10:00:00 2026");
    EXPECT_EQ(file(1, "File"), "we;ird");
    EXPECT_EQ(file(1, "Timestamp"), "Jan 2 10:00:00 2026");
    // Two adjacent semicolons still make three fields, so the row is written with an empty name
    // rather than being dropped as malformed.
    rtr_network_build_layer3_sec_import_information_field_add(n_, "Cisco;;d"); // an empty file name
    EXPECT_EQ(file(2, "File"), "");
    EXPECT_EQ(file(2, "Timestamp"), "d");
}

// Row 0 holds the forwarding table and row 1 never has its type written. The secondary record
// matches neither and becomes row 2, raising the count to 3. The type 0 record then matches row 1
// through its default type and fills it, so the count does not grow.
TEST_F(ImportInfo, UnreadableTypeCountsAsConfiguration) {
    rtr_network_build_ot_file_information_field_add(n_, "Cisco;ot;d");
    // Raising the count directly adds a row without going through a builder, which is how its type
    // stays unset.
    Ets_Obj_Attr_Set(n_, "Import Information [0].Files.count", 2); // row 1 has the default type
    rtr_network_build_layer3_sec_import_information_field_add(n_, "Cisco;sec;d");
    EXPECT_EQ(integer(n_, "Import Information [0].Files.count"), 3);
    rtr_network_build_import_information_field_add(n_, "Cisco;cfg;d", 0);
    EXPECT_EQ(integer(n_, "Import Information [0].Files.count"), 3);
    EXPECT_EQ(file(1, "File"), "cfg");
}

// The readers give the stored copy's full path in the folder of the file's kind, the vendor
// whenever it is asked for, and 0 (outputs untouched) for a kind row 0 does not list or a copy
// that is gone.
TEST_F(ImportInfo, ReadersGiveFullPathsOfStoredCopies) {
    // The process id keeps test processes running at the same time in separate folders. Clearing
    // the folder first removes what an earlier process with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("pellarin_import_info_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The root has to be set before the folders are created, since they are made beneath it.
    Dci_Utility_Tfile_Root_Set(root.string().c_str());
    int32_t created = 0;
    char *backup = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_CFG_BACKUP, &created);
    char *tables = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_OT_FILES, &created);
    ASSERT_NE(backup, nullptr);
    ASSERT_NE(tables, nullptr);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a reader looks for it.
    std::ofstream(fs::path(backup) / "c.cfg") << "hostname r1\n";
    std::ofstream(fs::path(tables) / "c.ot") << "table\n";
    rtr_network_build_import_information_field_add(n_, "Cisco;c.cfg;Jan 2 2026", 1);
    rtr_network_build_ot_file_information_field_add(n_, "Cisco;c.ot;Jan 3 2026");
    // No file named gone.cfg is ever created, so this row is listed while its copy is missing.
    rtr_network_build_layer3_sec_import_information_field_add(n_, "Cisco;gone.cfg;Jan 4 2026");
    // What an import without backups records: the file it read, by its full path.
    const fs::path original = root / "net" / "fw.cfg";
    fs::create_directories(original.parent_path());
    std::ofstream(original) << "hostname fw\n";
    rtr_network_build_fwsm_import_information_field_add(n_, ("Cisco;" + original.string() + ";Jan 5 2026").c_str());

    // The flags vendor, path and stamp say which outputs are requested, and "-" marks an output
    // that must keep its initial value. Asking an unlisted kind for everything returns 0 yet still
    // fills the vendor, while asking it for the vendor alone returns 1. For the missing copy, the
    // path request fails but the timestamp request succeeds, as only the path needs the file.
    struct Case {
        const char *name;
        RtrT_Import_Info_Type type;
        bool vendor, path, stamp;
        int result;
        std::string want_path, want_stamp, want_vendor;
    } const cases[] = {
        {"layer 3 in the backup folder", RTRC_IMPORT_INFO_CONFIGURATION_L3, true, true, true, 1,
         (fs::path(backup) / "c.cfg").string(), "Jan 2 2026", "Cisco Systems"},
        {"forwarding table in its own folder", RTRC_IMPORT_INFO_FORWARDING_TABLE, false, true, false, 1,
         (fs::path(tables) / "c.ot").string(), "-", "-"},
        {"kind not listed", RTRC_IMPORT_INFO_CONFIGURATION, true, true, true, 0, "-", "-", "Cisco Systems"},
        {"vendor only", RTRC_IMPORT_INFO_CONFIGURATION, true, false, false, 1, "-", "-", "Cisco Systems"},
        {"stored copy gone", RTRC_IMPORT_INFO_CONFIGURATION_L3_SECONDARY, false, true, false, 0, "-", "-", "-"},
        {"timestamp only", RTRC_IMPORT_INFO_CONFIGURATION_L3_SECONDARY, false, false, true, 1, "-", "Jan 4 2026", "-"},
        {"no stored copy: the file read", RTRC_IMPORT_INFO_CONFIGURATION_FWSM, false, true, false, 1, original.string(), "-",
         "-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each buffer starts as "-" so that an untouched output can be told from one set to an
        // empty string. Outputs that are not requested are passed as null.
        char vendor[RGCC_IMPORT_INFO_TEXT_SIZE] = "-", path[RGCC_IMPORT_INFO_TEXT_SIZE] = "-",
             stamp[RGCC_IMPORT_INFO_TEXT_SIZE] = "-";
        EXPECT_EQ(
            rgc_import_info_get(n_, c.type, c.vendor ? vendor : nullptr, c.path ? path : nullptr, c.stamp ? stamp : nullptr),
            c.result);
        EXPECT_EQ(path, c.want_path);
        EXPECT_EQ(stamp, c.want_stamp);
        EXPECT_EQ(vendor, c.want_vendor);
    }
    EtsT_Boolean config = 0, l3 = 0;
    // Only the layer 3 flag comes back set: the device has a type 1 row but none of type 0, and
    // the secondary and FWSM rows do not count as a plain configuration.
    rgc_import_info_file_type_check(n_, &config, &l3);
    EXPECT_EQ(config, 0);
    EXPECT_EQ(l3, 1);
    // The folder names belong to the caller and are released here, after the last use of them.
    prg_mem_free(backup);
    prg_mem_free(tables);
    Dci_Utility_Tfile_Root_Set(nullptr);
    fs::remove_all(root);
}

// The files read with a configuration (its listings, a database's rule bases) get a row each,
// written again in place for the same file, and keep nothing for the configlet bookkeeping.
TEST_F(ImportInfo, FilesReadWithTheConfigurationGetARowEach) {
    rtr_network_build_import_information_field_add(n_, "Cisco Systems;gw.C;d0", 0);
    // Taken after the configuration write, because that write moves the counter itself; the
    // companion writes that follow must leave it unchanged.
    const int32_t calls = rgc_cgt_configlet_info_calls_get();
    rtr_network_build_companion_information_field_add(n_, RTRC_IMPORT_INFO_SHOW_LISTINGS, "Cisco Systems;a.log;d1");
    rtr_network_build_companion_information_field_add(n_, RTRC_IMPORT_INFO_SHOW_LISTINGS, "Cisco Systems;b.log;d2");
    // Rows are matched by type and file name together. This a.log gets its own row beside the
    // listing of the same name, and the next write changes only the listing's timestamp, from d1
    // to d4.
    rtr_network_build_companion_information_field_add(n_, RTRC_IMPORT_INFO_RULE_BASE, "Cisco Systems;a.log;d3");
    rtr_network_build_companion_information_field_add(n_, RTRC_IMPORT_INFO_SHOW_LISTINGS, "Cisco Systems;a.log;d4");
    // The companion builder does not accept the configuration type: no row is added for c.cfg, and
    // row 0 keeps gw.C and d0.
    rtr_network_build_companion_information_field_add(n_, RTRC_IMPORT_INFO_CONFIGURATION, "Cisco Systems;c.cfg;d5");
    EXPECT_EQ(rgc_cgt_configlet_info_calls_get(), calls);
    // Stops the test here on a wrong count, since the loop below reads exactly four rows.
    ASSERT_EQ(integer(n_, "Import Information [0].Files.count"), 4);
    const std::vector<std::vector<std::string>> rows = {{"Configuration", "gw.C", "d0", "Configuration file import"},
                                                        {"Show Listings", "a.log", "d4", "Show Command Listings File"},
                                                        {"Show Listings", "b.log", "d2", "Show Command Listings File"},
                                                        {"Rule Base", "a.log", "d3", "Rule Base File"}};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ((std::vector<std::string>{file(r, "Type"), file(r, "File"), file(r, "Timestamp"), file(r, "Description")}),
                  rows[r]);
    EXPECT_EQ(rgc_import_info_recorded_files(n_, RTRC_IMPORT_INFO_SHOW_LISTINGS), (std::vector<std::string>{"a.log", "b.log"}));
}

// While the run names the reading plugin's vendor, a new table records it whatever the device's
// vendor text says; without it the text decides.
TEST_F(ImportInfo, TheTableRecordsTheVendorOfThePluginThatReadTheDevice) {
    // A reader of -1 means that no plugin vendor is named, which leaves the choice to the text.
    struct Case {
        int32_t reader;
        const char *text, *vendor;
    } const cases[] = {
        {-1, "Check Point", "Generic"},
        {-1, "Cisco Systems", "Cisco Systems"},
        {RTRC_IMPORT_INFO_VENDOR_CISCO, "Check Point", "Cisco Systems"},
        {RTRC_IMPORT_INFO_VENDOR_CISCO, "", "Cisco Systems"},
        {RTRC_IMPORT_INFO_VENDOR_JUNIPER, "Alcatel-Lucent", "Juniper Networks"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Every case needs a fresh device, because the vendor is settled when the table is created
        // and a later record would not change it.
        EtsT_Obj_Handle h = node(("v" + std::to_string(n++)).c_str());
        rnb_import_info_reader_vendor_set(c.reader);
        rtr_network_build_import_information_field_add(h, (std::string(c.text) + ";f.cfg;d").c_str(), 0);
        // The reader vendor is not tied to a device handle, so it is put back to -1 at once to
        // keep it from reaching later cases or tests.
        rnb_import_info_reader_vendor_set(-1);
        EXPECT_EQ(text(h, "Import Information [0].Vendor"), c.vendor);
    }
}

} // namespace
} // namespace network_test
