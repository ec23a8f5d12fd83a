/* Deleting an earlier backup copy acts only inside the backup folder. */
#include <filesystem>
#include <fstream>

#include "dci_import.h"
#include "dci_link.h"
#include "network_fixture.h"

namespace network_test {
namespace {

namespace fs = std::filesystem;

TEST(BackupDelete, RemovesOnlyTheCopyInTheBackupFolder) {
    const fs::path root = fs::temp_directory_path() / "larch_backup_test";
    fs::remove_all(root);
    fs::create_directories(root / "configs");
    Dci_Utility_Tfile_Root_Set(root.string().c_str());
    int32_t created = 0;
    char *folder = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_CFG_BACKUP, &created);
    ASSERT_NE(folder, nullptr);
    const fs::path original = root / "configs" / "r1.cfg";
    const fs::path copy = fs::path(folder) / "r1.cfg";
    std::ofstream(original) << "hostname r1\n";
    std::ofstream(copy) << "hostname r1\n";

    // The recorded file is the user's original path: only the backup copy of that name goes.
    EXPECT_EQ(Dci_Utility_Delete_Cfg_File_From_Tfile_Dir(original.string().c_str()), 1);
    EXPECT_TRUE(fs::exists(original));
    EXPECT_FALSE(fs::exists(copy));
    // Nothing left to delete, and names that would leave the folder delete nothing.
    EXPECT_EQ(Dci_Utility_Delete_Cfg_File_From_Tfile_Dir(original.string().c_str()), 0);
    for (const char *bad : {"", ".", "..", "/", "configs/.."}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Dci_Utility_Delete_Cfg_File_From_Tfile_Dir(bad), 0);
    }
    EXPECT_TRUE(fs::exists(original));
    prg_mem_free(folder);
    Dci_Utility_Tfile_Root_Set(nullptr);
    fs::remove_all(root);
}

} // namespace
} // namespace network_test
