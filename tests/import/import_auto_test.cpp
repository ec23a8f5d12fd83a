/* Directory rows of the import automation task: written as "vendor,subfolders,directory" and
 * read back by the task's version (3.0 rows split at their first two commas, 2.0 rows
 * "digit:directory"). */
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
        // A comma in the folder is part of it; a row without a folder is passed over.
        {"RCI automation version 3.0", {"7,1,/cfg/a,b", "32,0", "16,1,", "32,0,,x,"}, {"7|1|/cfg/a,b", "32|0|,x,"}},
        {"RCI automation version 2.0", {"0:D:\\configs", "1:D:\\junos"}, {"7|0|D:\\configs", "16|0|D:\\junos"}},
        {"RCI automation version 2.0", {"12:x", "0:/c"}, {"7|0|/c"}},
        {"something else", {"7,1,/cfg/a"}, {}},
    };
    for (const Case &c : cases) EXPECT_EQ(rows_read(c.version, c.rows), c.expected) << c.version << " " << c.rows[0];

    PrgT_List *table = prg_list_create();
    rtr_config_dir_table_add_entry(table, 0, 32, "/cfg/both", 1);
    rtr_config_dir_table_add_entry(table, 0, 7, "/cfg/site a,b", 0);
    PrgT_List *settings = prg_list_create();
    rtr_gui_dir_table_automation_save(settings, table);
    ASSERT_EQ(prg_list_size(settings), 3);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(settings, 0)), "2") << "the row count";
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(settings, 1)), "32,1,/cfg/both");
    // What is saved reads back as it was.
    EXPECT_EQ(rows_read("RCI automation version 3.0", {static_cast<const char *>(prg_list_access(settings, 1)),
                                                       static_cast<const char *>(prg_list_access(settings, 2))}),
              (std::vector<std::string>{"32|1|/cfg/both", "7|0|/cfg/site a,b"}));
    prg_list_destroy(settings, 1);
    prg_list_destroy(table, 1);
}
