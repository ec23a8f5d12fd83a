/* ARP output files: the host's ARP output folder (kind 150) under the project folder receives
 * "<host> Show ARP.ot" with one table of the collected entries; a second file for the same host
 * gets a duplicate name, and a host name cannot lead the file out of the folder. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dci_import.h"
#include "import/rtr_show_arp.h"
#include "oma_ot.h"

namespace fs = std::filesystem;

namespace {

class ShowArpFile : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("show_arp_file_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        Dci_Utility_Tfile_Root_Set(root_.c_str());
    }
    void TearDown() override {
        Rtr_Show_ARP_Init();
        Rtr_Show_ARP_Write_And_Destroy(nullptr);
        Dci_Utility_Tfile_Root_Set(nullptr);
        fs::remove_all(root_);
    }
    // One device's ARP table: two entries, the second under interface "Vlan10". Returns the path
    // the writer reports ("" when no file was opened).
    static std::string write_device(const char *host) {
        Rtr_Show_ARP_Init();
        char path[1024] = "";
        OmaT_Ot_Writer *w = Rtr_Show_ARP_Create_Ot_Writer(host, path);
        RtrT_Show_ARP_Entry *a = Rtr_Show_ARP_Entry_Create_And_Add();
        a->ip_address = prg_string_copy("10.0.0.1");
        a->mac_address = prg_string_copy("0000.0c07.ac01");
        Rtr_Show_ARP_Set_Windows_Interface_String("Vlan10");
        RtrT_Show_ARP_Entry *b = Rtr_Show_ARP_Entry_Create_And_Add();
        b->ip_address = prg_string_copy("10.0.10.5");
        Rtr_Show_ARP_Write_And_Destroy(w);
        return w ? std::string(path) : std::string();
    }
    // Rows of the table of `site` as "IPAddr|MACAddr|OutgoingIfc".
    static std::vector<std::string> rows_of(const std::string &ot_path, const char *site, std::string *table_name) {
        std::vector<std::string> rows;
        OmaT_Ot_Reader *r = Oma_Ot_Reader_Open(ot_path.substr(0, ot_path.size() - 3).c_str());
        if (!r) return rows;
        if (OmaT_Ot_Iterator *it = Oma_Ot_Reader_Iterator_Create(r, 0, site, 0)) {
            OmaT_Ot_Table *t = Oma_Ot_Reader_Iterator_Table_Get(it, 0);
            if (table_name) *table_name = Oma_Ot_Table_Name_Get(t);
            for (int32_t i = 0; i < Oma_Ot_Table_Row_Count_Get(t); ++i) {
                std::string row;
                for (int32_t c = 0; c < 3; ++c) {
                    char *text = nullptr;
                    Oma_Ot_Table_Cell_Value_Get(t, i, c, &text);
                    row += (c ? "|" : "") + std::string(text ? text : "-");
                    prg_mem_free(text);
                }
                rows.push_back(row);
            }
        }
        Oma_Ot_Reader_Close(r);
        return rows;
    }
    fs::path root_;
};

TEST_F(ShowArpFile, TheArpFolderReceivesTheDevicesTableAndASecondFileGetsADuplicateName) {
    int32_t created = 0;
    char *folder = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_ARP_FILES, &created);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(fs::path(folder), root_ / "dci_arp_files");
    prg_mem_free(folder);

    const std::string first = write_device("core1");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(fs::path(first), root_ / "dci_arp_files" / "core1 Show ARP.ot");
    ASSERT_TRUE(fs::exists(first));
    EXPECT_EQ(Rtr_Show_ARP_Num_Entries_Get(), 0); // written and released
    std::string table;
    EXPECT_EQ(rows_of(first, "Imported Network.core1", &table),
              (std::vector<std::string>{"10.0.0.1|0000.0c07.ac01|-", "10.0.10.5|-|Vlan10"}));
    EXPECT_EQ(table, "Operational Data.Table Info");

    const std::string second = write_device("core1");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(fs::path(second).parent_path(), root_ / "dci_arp_files");
    EXPECT_NE(fs::path(second).filename().string().find("core1 Show ARP_dup_"), std::string::npos);
    EXPECT_TRUE(fs::exists(first));

    // Separators in a host name stay inside the folder.
    const std::string odd = write_device("../up");
    ASSERT_FALSE(odd.empty());
    EXPECT_EQ(fs::path(odd).parent_path(), root_ / "dci_arp_files");
}

TEST_F(ShowArpFile, WithoutTheFolderNoFileIsWrittenAndTheEntriesWait) {
    EXPECT_TRUE(write_device("core1").empty());
    EXPECT_EQ(Rtr_Show_ARP_Num_Entries_Get(), 2);
    EXPECT_FALSE(fs::exists(root_ / "dci_arp_files"));
}

} // namespace
