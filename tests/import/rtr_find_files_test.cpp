/* The configuration-file listing of the directory table: files in name order, subfolders at
 * their place (entered only with subfolders on, never through a symbolic link), a link to a
 * file or a folder read as what it points to, a path that is no folder listed as itself. */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "import/rtr_dir_table.h"
#include "prg.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder tree on disk. The helper runs the listing on it and cuts the root
// off the results, so expected paths stay the same wherever the temporary folder lies.
class FindAllFiles : public ::testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's trees.
        root = fs::temp_directory_path() / ("pellarin_find_files_" + std::to_string(::getpid()));
        // A tree left by a run that ended before TearDown would make the symlink creation below
        // throw, because the links would already exist.
        fs::remove_all(root);
        fs::create_directories(root / "top" / "b_sub" / "deeper");
        // Created as c, A, a, so creation order differs from the name order the cases expect.
        touch("top/c.cfg");
        touch("top/A.cfg");
        touch("top/a.cfg");
        touch("top/b_sub/inner.cfg");
        touch("top/b_sub/deeper/deep.cfg");
        touch("outside.cfg");
        fs::create_directories(root / "elsewhere");
        touch("elsewhere/linked.cfg");
        // The target lies outside "top", so linked.cfg can turn up in a listing of "top" only if
        // the link was followed.
        fs::create_directory_symlink(root / "elsewhere", root / "top" / "d_linked_dir");
        fs::create_symlink(root / "outside.cfg", root / "top" / "e_linked_file");
        // The target is never created, so following this link finds neither a file nor a folder;
        // the link must still be listed.
        fs::create_symlink(root / "missing.cfg", root / "top" / "f_dangling");
    }
    void TearDown() override { fs::remove_all(root); }

    void touch(const std::string &rel) { std::ofstream(root / rel) << "hostname r\n"; }

    // The paths found, relative to the root, for `names` under `dir`.
    std::vector<std::string> find(const std::string &dir, const std::vector<std::string> &names, int32_t recurse) {
        PrgT_List *list = prg_list_create();
        for (const std::string &n : names) prg_list_insert(list, prg_string_copy(n.c_str()), PRGC_LISTPOS_TAIL);
        // An empty dir leaves a trailing slash on the folder. A listing that added a second one
        // would give "/top/a.cfg" after the cut below and fail the comparison.
        const std::string folder = (root / dir).string();
        PrgT_List *found = Rtr_Gui_Find_All_Files(folder.c_str(), list, recurse);
        std::vector<std::string> out;
        const std::string prefix = root.string() + "/";
        for (int32_t i = 0; i < prg_list_size(found); ++i) {
            std::string p = static_cast<const char *>(prg_list_access(found, i));
            // rfind at position 0 tests for a leading prefix: with root "/tmp/x",
            // "/tmp/x/top/a.cfg" becomes "top/a.cfg". A path outside the root stays whole and
            // shows up in the mismatch.
            out.push_back(p.rfind(prefix, 0) == 0 ? p.substr(prefix.size()) : p);
        }
        prg_list_destroy(found, 1);
        prg_list_destroy(list, 1);
        return out;
    }
};

TEST_F(FindAllFiles, ListsFilesInNameOrderAndSubfoldersAtTheirPlace) {
    struct Case {
        const char *what;
        std::vector<std::string> names;
        int32_t recurse;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"without subfolders: files and links to files, no folder, no linked folder",
         {"top"},
         0,
         {"top/A.cfg", "top/a.cfg", "top/c.cfg", "top/e_linked_file", "top/f_dangling"}},
        {"with subfolders: each subfolder's files at its place, a linked folder not entered",
         {"top"},
         1,
         {"top/A.cfg", "top/a.cfg", "top/b_sub/deeper/deep.cfg", "top/b_sub/inner.cfg", "top/c.cfg", "top/e_linked_file",
          "top/f_dangling"}},
        {"a name that is a file, then a folder", {"outside.cfg", "elsewhere"}, 0, {"outside.cfg", "elsewhere/linked.cfg"}},
        {"a linked folder named itself is listed", {"top/d_linked_dir"}, 1, {"top/d_linked_dir/linked.cfg"}},
        {"a name that does not exist is listed as it is", {"nothing"}, 1, {"nothing"}},
    };
    for (const Case &c : cases) EXPECT_EQ(find("", c.names, c.recurse), c.expected) << c.what;
}

} // namespace
