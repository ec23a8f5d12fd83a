// Directory rows of the import automation task: written as "vendor,subfolders,directory" and
// read back by the task's version (3.0 rows split at commas, 2.0 rows "digit:directory").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/rtr_dir_table.h"
#include "import/rtr_import_auto.h"

namespace {

std::vector<std::string> rows_read(const char *version, std::vector<const char *> rows) {
    PrgT_List *in = prg_list_create();
    for (const char *r : rows) prg_list_insert(in, const_cast<char *>(r), PRGC_LISTPOS_TAIL);
    PrgT_List *table = prg_list_create();
    rtr_gui_dir_table_automation_read(version, in, table);
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(table); ++i) {
        auto *e = static_cast<RtrT_Config_Dir_Table_Entry *>(prg_list_access(table, i));
        out.push_back(std::to_string(e->vendor) + "|" + std::to_string(e->include_subfolders) + "|" + e->directory);
    }
    prg_list_destroy(in, 0);
    prg_list_destroy(table, 1);
    return out;
}

} // namespace

TEST(ImportAutomation, DirectoryRowsByVersion) {
    struct Case {
        const char *version;
        std::vector<const char *> rows;
        std::vector<std::string> expected;
    } cases[] = {
        {"RCI automation version 3.0", {"7,1,/cfg/a", "16,0,/cfg/j"}, {"7|1|/cfg/a", "16|0|/cfg/j"}},
        {"RCI automation version 3.0", {"7,1,/cfg/a,b", "32,0"}, {}}, // a comma in the folder: not read back
        {"RCI automation version 2.0", {"0:D:\\configs", "1:D:\\junos"}, {"7|0|D:\\configs", "16|0|D:\\junos"}},
        {"RCI automation version 2.0", {"12:x", "0:/c"}, {"7|0|/c"}},
        {"something else", {"7,1,/cfg/a"}, {}},
    };
    for (const Case &c : cases) EXPECT_EQ(rows_read(c.version, c.rows), c.expected) << c.version << " " << c.rows[0];

    PrgT_List *table = prg_list_create();
    rtr_config_dir_table_add_entry(table, 0, 32, "/cfg/both", 1);
    PrgT_List *settings = prg_list_create();
    rtr_gui_dir_table_automation_save(settings, table);
    ASSERT_EQ(prg_list_size(settings), 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(settings, 0)), "1");
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(settings, 1)), "32,1,/cfg/both");
    prg_list_destroy(settings, 1);
    prg_list_destroy(table, 1);
}
