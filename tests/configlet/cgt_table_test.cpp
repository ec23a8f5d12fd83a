/* The configlet import table, configlet files and mapping keys: pending imports per base
 * configuration, the chain of earlier imports, unique paths, reset; the content rule, copies and
 * comparisons of configlet files; splitting mapping keys and parsing mapping files. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "configlet/rgc_cgt_auto.h"
#include "configlet/rgc_cgt_table.h"
#include "configlet/rtr_cgt_file.h"
#include "ets_auto.h"
#include "ets_msg.h"
#include "prg_file_parse.h"
#include "support/pool_balance.h"

namespace {

namespace fs = std::filesystem;

// Flattens each RgcT_Config_Info into "path#type", so one vector comparison checks path, type and
// order together: path "/c/a.cgt" with type 1 becomes "/c/a.cgt#1". The strings are copies and
// outlive the list.
std::vector<std::string> paths_of(PrgT_List *list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(list); ++i) {
        auto *rec = static_cast<RgcT_Config_Info *>(prg_list_access(list, i));
        out.push_back(std::string(rec->config) + "#" + std::to_string(rec->type));
    }
    return out;
}

// For lists whose items are plain C strings. The cast is unchecked, so a list of RgcT_Config_Info
// records has to go through paths_of instead.
std::vector<std::string> texts_of(PrgT_List *list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < prg_list_size(list); ++i) out.push_back(static_cast<const char *>(prg_list_access(list, i)));
    return out;
}

// The import table, the message entries and the auto import log are global, so they are emptied
// after each test; otherwise the counts and the null-table checks would depend on test order. The
// base class teardown comes last, when the table no longer holds anything.
class CgtTable : public PoolBalanceTest {
protected:
    void TearDown() override {
        rgc_cgt_import_global_hash_table_reset();
        Ets_Msg_Entries_Clear();
        Ets_Auto_Log_Clear();
        PoolBalanceTest::TearDown();
    }
    // Pushes an earlier import of `base` behind its pending entry.
    void earlier(const char *base, std::vector<std::pair<const char *, int32_t>> cgts, const char *stamp) {
        // The get creates an entry for an unknown path, so for a non-null base there is a head to
        // start the walk from.
        RtrT_Cgt_Info *head = rgc_cgt_import_cgt_info_for_config_get(base);
        PrgT_List *list = prg_list_create();
        for (auto &[p, t] : cgts) prg_list_insert(list, rgc_cgt_config_info_create(p, t), PRGC_LISTPOS_TAIL);
        RtrT_Cgt_Info *entry = rgc_cgt_import_cgt_info_create(list, prg_string_copy(stamp));
        // Walks to the end of the chain, so a later call adds an older import: calling with "t2"
        // and then "t1" gives pending, t2, t1.
        RtrT_Cgt_Info *at = head;
        while (at->last_import_ptr) at = at->last_import_ptr;
        // From here the new entry and its list are reachable through the table only; nothing in
        // the test frees them directly.
        at->last_import_ptr = entry;
    }
};

} // namespace

TEST_F(CgtTable, PendingConfigletsPerTypeWithoutRepeats) {
    // The table is created on first real use, so it must be absent here and still absent after the
    // two calls with a null path.
    EXPECT_EQ(RtrE_Cgt_Import_Hash_Table, nullptr);
    EXPECT_EQ(rgc_cgt_import_cgt_info_for_config_get(nullptr), nullptr);
    rgc_cgt_import_curr_configlet_for_config_store(nullptr, "a.cgt", "t", 0);
    EXPECT_EQ(RtrE_Cgt_Import_Hash_Table, nullptr) << "a NULL path stores nothing";

    // Five stores leave four records. The second repeats both path and type of the first and is
    // dropped; type 1 or a path differing only in case makes a separate record, and "NONE" is kept
    // like a path.
    rgc_cgt_import_curr_configlet_for_config_store("/b/r1.cfg", "/c/a.cgt", "Dec 1 10:00:00 2026", 0);
    rgc_cgt_import_curr_configlet_for_config_store("/b/r1.cfg", "/c/a.cgt", "later", 0);
    rgc_cgt_import_curr_configlet_for_config_store("/b/r1.cfg", "/c/a.cgt", "later", 1);
    rgc_cgt_import_curr_configlet_for_config_store("/b/r1.cfg", "/c/A.cgt", "later", 0);
    rgc_cgt_import_curr_configlet_for_config_store("/b/r1.cfg", "NONE", "later", 0);
    EXPECT_EQ(paths_of(rgc_cgt_import_curr_configlets_for_config_get("/b/r1.cfg")),
              (std::vector<std::string>{"/c/a.cgt#0", "/c/a.cgt#1", "/c/A.cgt#0", "NONE#0"}));
    EXPECT_STREQ(rgc_cgt_import_curr_configlet_time_for_config_get("/b/r1.cfg"), "Dec 1 10:00:00 2026")
        << "the pending import keeps the time of its first configlet";
    EXPECT_EQ(rgc_cgt_list_of_configlets_for_config_get("/b/r1.cfg", 0), nullptr)
        << "a pending import alone is no earlier import";
    EXPECT_EQ(rgc_cgt_import_last_import_configlets_for_config_get("/b/r1.cfg"), nullptr);
    // The index counts from 0: 2 is the third record, and 4 is one past the last of the four,
    // which gives null.
    EXPECT_STREQ(rgc_cgt_config_name_nth_get(rgc_cgt_import_curr_configlets_for_config_get("/b/r1.cfg"), 2), "/c/A.cgt");
    EXPECT_EQ(rgc_cgt_config_name_nth_get(rgc_cgt_import_curr_configlets_for_config_get("/b/r1.cfg"), 4), nullptr);

    // Reading an unknown path leaves an empty entry; the find variant creates nothing.
    EXPECT_EQ(rgc_cgt_import_curr_configlets_for_config_find("/b/r2.cfg"), nullptr);
    // The count has to be taken between the find and the get, because the get itself raises it
    // from 1 to 2.
    EXPECT_EQ(prg_string_hash_table_count(RtrE_Cgt_Import_Hash_Table), 1);
    EXPECT_EQ(rgc_cgt_import_curr_configlets_for_config_get("/b/r2.cfg"), nullptr);
    EXPECT_EQ(prg_string_hash_table_count(RtrE_Cgt_Import_Hash_Table), 2);

    // A list is taken only while the entry has none.
    PrgT_List *other = prg_list_create();
    // The entry already has a list, so the new one is refused and still belongs to the test, which
    // destroys it below.
    rgc_cgt_import_curr_configlet_list_for_config_store("/b/r1.cfg", other, "x");
    EXPECT_NE(rgc_cgt_import_curr_configlets_for_config_get("/b/r1.cfg"), other);
    prg_list_destroy(other, 0);

    rgc_cgt_import_global_hash_table_reset();
    EXPECT_EQ(RtrE_Cgt_Import_Hash_Table, nullptr);
    rgc_cgt_import_global_hash_table_reset(); // no table: nothing
    EXPECT_EQ(rgc_cgt_import_curr_configlets_for_config_get("/b/r1.cfg"), nullptr) << "a new, empty table";
}

TEST_F(CgtTable, EarlierImportsGiveUniquePathsNewestFirstWithoutNone) {
    rgc_cgt_import_curr_configlet_for_config_store("/b/r1.cfg", "/c/new.cgt", "t3", 0);
    earlier("/b/r1.cfg", {{"/c/b.cgt", 0}, {"/c/l3.cgt", 1}, {"NONE", 0}}, "t2");
    earlier("/b/r1.cfg", {{"/c/a.cgt", 0}, {"/c/b.cgt", 0}}, "t1");
    // Returns just the import directly behind the pending one, unfiltered: "NONE" and the type 1
    // record stay in, and nothing from "t1" appears.
    EXPECT_EQ(paths_of(rgc_cgt_import_last_import_configlets_for_config_get("/b/r1.cfg")),
              (std::vector<std::string>{"/c/b.cgt#0", "/c/l3.cgt#1", "NONE#0"}));
    struct Case {
        int32_t type;
        std::vector<std::string> expected;
    } cases[] = {{0, {"/c/b.cgt", "/c/a.cgt"}}, {1, {"/c/l3.cgt"}}, {3, {}}};
    // For type 0 the pending new.cgt is left out, "t2" gives b.cgt and its "NONE" is dropped, then
    // "t1" adds a.cgt while its second b.cgt is skipped. Type 3 matches nothing, yet the result is
    // an empty list rather than null, because earlier imports exist.
    for (const Case &c : cases) {
        PrgT_List *list = rgc_cgt_list_of_configlets_for_config_get("/b/r1.cfg", c.type);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(texts_of(list), c.expected) << "type " << c.type;
        prg_list_destroy(list, 0); // the texts are the table's
    }
}

TEST_F(CgtTable, ConfigletFilesContentCopyAndCompare) {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("pellarin_cgt_files_" + std::to_string(::getpid()));
    fs::create_directories(dir / "proj");
    // The texts are copied because the lists are later destroyed with flag 1, which frees the
    // items too; string literals must not be freed.
    auto list_of = [](std::vector<const char *> lines) {
        PrgT_List *l = prg_list_create();
        for (const char *t : lines) prg_list_insert(l, prg_string_copy(t), PRGC_LISTPOS_TAIL);
        return l;
    };
    PrgT_List *blank = list_of({"", "", ""});
    PrgT_List *cmds = list_of({"", "interface Loopback9"});
    EXPECT_EQ(rtr_cgt_content_exist(blank), 0);
    EXPECT_EQ(rtr_cgt_content_exist(nullptr), 0);
    const std::string a = (dir / "a.cgt").string();
    // Three empty lines count as no content: the writer returns 0, creates no file and leaves one
    // warning. A single non-empty line, as in cmds, is enough to write the file, leading blank
    // included.
    EXPECT_EQ(rtr_cgt_write_file(nullptr, a.c_str(), blank), 0);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing(RTRC_CGT_EMPTY_WARNING), 1);
    ASSERT_EQ(rtr_cgt_write_file(nullptr, a.c_str(), cmds), 1);

    PrgT_List *read = list_of({"kept"});
    rtr_cgt_read_config_file(a.c_str(), read);
    EXPECT_EQ(texts_of(read), (std::vector<std::string>{"kept", "", "interface Loopback9"})) << "appends";

    char copy[1024];
    ASSERT_EQ(rtr_cgt_copy_file(a.c_str(), (dir / "proj").c_str(), copy), 1);
    EXPECT_EQ(std::string(copy), (dir / "proj" / "a.cgt").string());
    PrgT_List *copied = prg_list_create();
    rtr_cgt_read_config_file(copy, copied);
    EXPECT_EQ(texts_of(copied), (std::vector<std::string>{"! Source: " + a, "", "interface Loopback9"}));
    const auto when = fs::last_write_time(copy);
    // The source is now the copy itself, and the same buffer also receives the result. The call
    // succeeds without touching the file; a real copy would have changed the time checked below.
    ASSERT_EQ(rtr_cgt_copy_file(copy, (dir / "proj").c_str(), copy), 1) << "already in the folder";
    EXPECT_EQ(fs::last_write_time(copy), when);
    EXPECT_EQ(rtr_cgt_copy_file((dir / "missing.cgt").c_str(), (dir / "proj").c_str(), copy), 0);

    struct Case {
        std::vector<const char *> a, b;
        int32_t same;
    } cases[] = {{{"x", "y"}, {"x", "y"}, 1}, {{"x"}, {"X"}, 0}, {{"x"}, {"x", ""}, 0}, {{}, {}, 1}};
    // Equality needs the same length and the same case: a trailing empty line makes lists differ,
    // while two empty lists are equal.
    for (const Case &c : cases) {
        PrgT_List *la = list_of(c.a), *lb = list_of(c.b);
        EXPECT_EQ(rtr_cgt_compare_lists(la, lb), c.same);
        prg_list_destroy(la, 1);
        prg_list_destroy(lb, 1);
    }
    EXPECT_EQ(rtr_cgt_compare_lists(nullptr, cmds), 0);
    for (PrgT_List *l : {blank, cmds, read, copied}) prg_list_destroy(l, 1);
    fs::remove_all(dir);
}

TEST_F(CgtTable, MappingKeysSplitIntoLayerAndHostName) {
    struct Case {
        const char *key;
        int32_t type;
        const char *host;
    } cases[] = {
        {"R1", 0, "R1"},
        {"Layer 2-R1", 0, "R1"},
        {"Layer 3-R1", 1, "R1"},
        {"Layer 3 Secondary-R1", 3, "R1"},
        {"Layer 3 Secondary R1", 3, "R1"},
        {"Core Layer 3 R1", 1, "er 3 R1"}, // the word anywhere, the cut at a fixed place
        {"Layer 3", 1, ""},
    };
    // The cut drops the layer word's length plus one separator, counted from the start of the key.
    // "Layer 3" has 7 characters, so 8 go: "Core Layer 3 R1" loses "Core Lay" and leaves "er 3
    // R1". A key that ends with the layer word gives an empty name.
    for (const Case &c : cases) {
        // Reset per row, since a key such as "R1" never writes the type; its expected 0 comes from
        // here.
        int32_t type = 0;
        char *host = rgc_cgt_get_hostname_from_modified_hostname(c.key, &type);
        EXPECT_EQ(type, c.type) << c.key;
        EXPECT_STREQ(host, c.host) << c.key;
        prg_mem_free(host);
    }
    int32_t preset = 7;
    char *host = rgc_cgt_get_hostname_from_modified_hostname("R9", &preset);
    EXPECT_EQ(preset, 7) << "a key without a layer word leaves the kind alone";
    prg_mem_free(host);
}

TEST_F(CgtTable, MappingFilesFillTheTableUnderRawKeys) {
    fs::path dir = fs::temp_directory_path() / ("pellarin_cgt_map_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "m.gdf").string();
    PrgT_File_Parse_Handle t = prg_file_parse_create();
    PrgT_File_Parse_Block_Handle b = prg_file_parse_block_create(t, "Hostname_Configlet");
    prg_file_parse_block_entry_add(b, "R1", "/c/a.cgt");
    prg_file_parse_block_entry_add(b, "R1", "/c/a.cgt");
    prg_file_parse_block_entry_add(b, "Layer 3-R1", "/c/l3.cgt");
    prg_file_parse_block_entry_add(b, "R2", "NONE");
    PrgT_File_Parse_Block_Handle role = prg_file_parse_block_create(t, "Role");
    prg_file_parse_block_entry_add(role, "R1", "/c/b.cgt");
    ASSERT_EQ(prg_file_parse_to_file_write(t, file.c_str()), 1);
    // The tree is released before the import, so what follows can come from the written file only.
    prg_file_parse_tree_destroy(t);

    // The layer word stays in the table key and also sets the type, so "Layer 3-R1" is stored with
    // type 1. R1 gets a.cgt once despite two equal lines, then b.cgt from the Role block. The
    // returned keys belong to the caller.
    PrgT_List *keys = rgc_cgt_import_mapping_file(file.c_str());
    EXPECT_EQ(texts_of(keys), (std::vector<std::string>{"R1", "Layer 3-R1", "R2"})) << "each key once, every block";
    EXPECT_EQ(paths_of(rgc_cgt_import_curr_configlets_for_config_get("R1")),
              (std::vector<std::string>{"/c/a.cgt#0", "/c/b.cgt#0"}));
    EXPECT_EQ(paths_of(rgc_cgt_import_curr_configlets_for_config_get("Layer 3-R1")), (std::vector<std::string>{"/c/l3.cgt#1"}));
    prg_list_destroy(keys, 1);
    EXPECT_EQ(rgc_cgt_import_mapping_file((dir / "none.gdf").c_str()), nullptr);

    // No key resolves (there is no model): no run, the "No Host Information" entry.
    Ets_Auto_Log_Clear();
    rtr_cgt_import_auto_import_proc_core(file.c_str(), 0);
    ASSERT_EQ(Ets_Auto_Log_Count(), 1);
    EXPECT_STREQ(Ets_Auto_Log_Heading_Get(0), "No Host Information");
    EXPECT_STREQ(Ets_Auto_Log_Message_Get(0), "No host information provided, this is needed to map the configlet files.");
    EXPECT_EQ(rgc_cgt_do_configlet_import(nullptr, 0), 0);
    fs::remove_all(dir);
}
