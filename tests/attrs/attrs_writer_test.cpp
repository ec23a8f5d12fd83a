/* The writer toolkit: filling tables from host lists (NULL elements, empty and NULL lists,
 * missing tables, the skip and stop behaviours) and the cell setters from tables of names. */
#include <string>

#include "attrs/attrs_writer.h"
#include "attrs_fixture.h"
#include "core/rtr_address.h"
#include "prg.h"

namespace attrs_test {
namespace {

/* A node whose "Fill" row 0 holds table "Items" with two rows from the model; text cells. */
class AttrsWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        static int serial = 0;
        const std::string name = "attrs_writer_test_" + std::to_string(++serial);
        const std::string json = "{\"name\": \"" + name + R"(", "extends": "node", "machine_type": "router",
            "attributes": {"Fill": {"type": "compound", "rows": 1, "open": true, "columns": {
                "Items": {"type": "compound", "rows": 2, "open": true, "columns": {"Name": {"type": "text", "default": "unset"}}},
                "Cell": {"type": "text"}, "A": {"type": "text"}, "B": {"type": "text"}, "C": {"type": "text"}}}}})";
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register(name.c_str(), json.c_str(), err, sizeof err), 1) << err;
        Ets_Topo_Node_Create(&node_, top_, "W1", name.c_str());
        ASSERT_EQ(Ets_Obj_Invalid(node_), 0);
        Ets_Obj_Attr_Get(node_, "Fill", &fill_);
        row_ = rtr_attrs_row_at(fill_, 0);
        list_ = prg_list_create();
    }
    void TearDown() override {
        prg_list_destroy(list_, 0);
        rtr_attrs_safe_Ets_Obj_Destroy(fill_);
        AttrsTest::TearDown();
    }
    /* Sets "Fill" back on the node so that the node's paths show what was written. */
    void commit() { Ets_Obj_Attr_Set(node_, "Fill", fill_); }
    static void write_name(const char *name, EtsT_Obj_Handle r) { Ets_Obj_Attr_Set(r, "Name", name); }

    EtsT_Obj_Handle node_{}, row_{}, fill_{};
    PrgT_List *list_ = nullptr;
};

TEST_F(AttrsWriterTest, RowAtGivesRowsOfTheTableOnly) {
    EtsT_Obj_Handle r;
    EXPECT_EQ(Ets_Obj_Invalid(rtr_attrs_row_at(fill_, 0)), 0);
    EXPECT_TRUE(rtr_attrs_row_get(fill_, 0, &r));
    EXPECT_NE(Ets_Obj_Invalid(rtr_attrs_row_at(fill_, 5)), 0);
    EXPECT_FALSE(rtr_attrs_row_get(fill_, 5, &r));
    EXPECT_FALSE(rtr_attrs_row_get(Ets_Obj_Invalid_Get(nullptr), 0, &r));
}

TEST_F(AttrsWriterTest, SubTableFillWritesOneRowPerElementAndLeavesNullElements) {
    char a[] = "a", c[] = "c";
    prg_list_insert(list_, a, PRGC_LISTPOS_TAIL);
    prg_list_insert(list_, nullptr, PRGC_LISTPOS_TAIL);
    prg_list_insert(list_, c, PRGC_LISTPOS_TAIL);
    EXPECT_TRUE(rtr_attrs_sub_table_fill<const char>(row_, "Items", list_, rtr_bad_row::skip, write_name));
    commit();
    ASSERT_EQ(count(node_, "Fill.Items"), 3);
    EXPECT_EQ(text(node_, "Fill.Items [0].Name"), "a");
    EXPECT_EQ(text(node_, "Fill.Items [1].Name"), "unset");
    EXPECT_EQ(text(node_, "Fill.Items [2].Name"), "c");
}

TEST_F(AttrsWriterTest, EmptyAndNullListsAndMissingTables) {
    struct Case {
        const char *name;
        bool null_list;
        rtr_empty_list on_empty;
        const char *column;
        bool set_back;
        int32_t rows;
    } cases[] = {
        {"empty list leaves the model's rows", false, rtr_empty_list::leave, "Items", false, 2},
        {"empty list clears when asked", false, rtr_empty_list::clear, "Items", true, 0},
        {"NULL list is left even when clearing", true, rtr_empty_list::clear, "Items", false, 2},
        {"missing table writes nothing", false, rtr_empty_list::clear, "Nothing", false, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(rtr_attrs_sub_table_fill<const char>(row_, k.column, k.null_list ? nullptr : list_, rtr_bad_row::skip,
                                                       write_name, k.on_empty),
                  k.set_back);
        commit();
        EXPECT_EQ(count(node_, "Fill.Items"), k.rows);
        Ets_Obj_Attr_Set(row_, "Items.count", 2);
    }
}

TEST_F(AttrsWriterTest, RowsFillStopsOrSkipsAtRowsTheTableCannotGive) {
    char a[] = "a";
    prg_list_insert(list_, a, PRGC_LISTPOS_TAIL);
    int calls = 0;
    auto counted = [&calls](const char *, EtsT_Obj_Handle) { ++calls; };
    const EtsT_Obj_Handle no_table = Ets_Obj_Invalid_Get(nullptr);
    EXPECT_FALSE(rtr_attrs_rows_fill<const char>(no_table, list_, rtr_bad_row::stop, counted));
    EXPECT_TRUE(rtr_attrs_rows_fill<const char>(no_table, list_, rtr_bad_row::skip, counted));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(rtr_attrs_rows_fill<const char>(no_table, nullptr, rtr_bad_row::stop, counted));
}

TEST_F(AttrsWriterTest, CellSettersFromTablesOfNames) {
    static const char *const names[] = {"One", "Two", "Three"};
    struct Case {
        const char *name;
        void (*set)(EtsT_Obj_Handle);
        const char *expected; /* "" = cell left as the model made it */
    } cases[] = {
        {"enabled_if 1", [](EtsT_Obj_Handle r) { rtr_attrs_enabled_if(r, "Cell", 1); }, "Enabled"},
        {"enabled_if 0", [](EtsT_Obj_Handle r) { rtr_attrs_enabled_if(r, "Cell", 0); }, ""},
        {"enabled_disabled 1", [](EtsT_Obj_Handle r) { rtr_attrs_enabled_disabled(r, "Cell", 1); }, "Enabled"},
        {"enabled_disabled 2", [](EtsT_Obj_Handle r) { rtr_attrs_enabled_disabled(r, "Cell", 2); }, "Disabled"},
        {"switch -1", [](EtsT_Obj_Handle r) { rtr_attrs_switch_set(r, "Cell", -1); }, ""},
        {"switch 0", [](EtsT_Obj_Handle r) { rtr_attrs_switch_set(r, "Cell", 0); }, "Disabled"},
        {"switch 5", [](EtsT_Obj_Handle r) { rtr_attrs_switch_set(r, "Cell", 5); }, "Enabled"},
        {"text NULL", [](EtsT_Obj_Handle r) { rtr_attrs_text_set(r, "Cell", nullptr); }, ""},
        {"text", [](EtsT_Obj_Handle r) { rtr_attrs_text_set(r, "Cell", "x y"); }, "x y"},
        {"dotted", [](EtsT_Obj_Handle r) { rtr_attrs_dotted_set(r, "Cell", 0x0A000102u); }, "10.0.1.2"},
        {"symbol first", [](EtsT_Obj_Handle r) { rtr_attrs_symbol_of(r, "Cell", 1, 1, names); }, "One"},
        {"symbol last", [](EtsT_Obj_Handle r) { rtr_attrs_symbol_of(r, "Cell", 3, 1, names); }, "Three"},
        {"symbol below", [](EtsT_Obj_Handle r) { rtr_attrs_symbol_of(r, "Cell", 0, 1, names); }, ""},
        {"symbol above", [](EtsT_Obj_Handle r) { rtr_attrs_symbol_of(r, "Cell", 4, 1, names); }, ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Ets_Obj_Attr_Set(row_, "Cell", "");
        k.set(row_);
        commit();
        EXPECT_EQ(text(node_, "Fill.Cell"), k.expected);
    }
}

TEST_F(AttrsWriterTest, FlagTableWritesOnOffAndLeavesOtherValues) {
    Ets_Obj_Attr_Set(row_, "C", "left");
    const rtr_flag_cell flags[] = {{"A", 1}, {"B", 0}, {"C", -1}};
    rtr_attrs_flags_set(row_, flags, "Inherit", "Do Not Inherit");
    commit();
    EXPECT_EQ(text(node_, "Fill.A"), "Inherit");
    EXPECT_EQ(text(node_, "Fill.B"), "Do Not Inherit");
    EXPECT_EQ(text(node_, "Fill.C"), "left");
}

} // namespace
} // namespace attrs_test
