/* Compound cells written in place through "Column.Cell" paths leave the owner exactly as a
 * fetched copy written and set back does: the same cells in the same rows, the column stored
 * even when no write took, nothing for a column the owner lacks; and the row-cell paths. */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "attrs/attrs_compound_cells.h"
#include "attrs/attrs_warn.h"
#include "attrs_fixture.h"

namespace attrs_test {
namespace {

/* Two nodes of one model whose "Fill" (one row, open) holds text cells and a nested "Items"
 * table of two rows; "Plain" is a text attribute, not a table. */
class CompoundCellsTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        // The counter is static and outlives the fixture object, so each test registers its model
        // under a new name: compound_cells_test_1, then compound_cells_test_2.
        static int serial = 0;
        const std::string name = "compound_cells_test_" + std::to_string(++serial);
        // The tests lean on details of this model: the open row accepts the undeclared "Extra",
        // "S" knows only "On" and "Off" and so refuses "Sideways", and "Items" starts with two
        // rows.
        const std::string json = "{\"name\": \"" + name + R"(", "extends": "node", "machine_type": "router",
            "attributes": {"Plain": {"type": "text"},
              "Fill": {"type": "compound", "rows": 1, "open": true, "columns": {
                "Items": {"type": "compound", "rows": 2, "columns": {"Name": {"type": "text", "default": "unset"},
                                                                     "MTU": {"type": "integer"}}},
                "A": {"type": "text"}, "N": {"type": "integer"}, "D": {"type": "double"},
                "S": {"type": "text", "symbols": {"On": 1, "Off": 0}}}}}})";
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register(name.c_str(), json.c_str(), err, sizeof err), 1) << err;
        model_name_ = name;
        fresh();
    }
    /* A new pair of nodes, untouched. */
    void fresh() {
        // Node names take their number from this static counter, so the pairs C1/P1 and C2/P2
        // never clash, even across tests.
        static int pair = 0;
        ++pair;
        // Both nodes come from the same model, so any difference in their printed text is due to
        // how the cells were written. One takes the fetch and set-back, the other the path writes.
        Ets_Topo_Node_Create(&copied_, top_, ("C" + std::to_string(pair)).c_str(), model_name_.c_str());
        Ets_Topo_Node_Create(&in_place_, top_, ("P" + std::to_string(pair)).c_str(), model_name_.c_str());
        ASSERT_EQ(Ets_Obj_Invalid(copied_), 0);
        ASSERT_EQ(Ets_Obj_Invalid(in_place_), 0);
    }
    /* The node's attributes as the host prints them (set values only). */
    static std::string printed(EtsT_Obj_Handle h) {
        std::FILE *f = std::tmpfile();
        Ets_Obj_Print(h, f, 0);
        // The stream position after printing is the length of the text. The rewind then allows
        // reading from the start, and C requires such a repositioning between writing and reading
        // a stream.
        std::string text(static_cast<size_t>(std::ftell(f)), '\0');
        std::rewind(f);
        // The string is cut to what was really read, so a short read leaves no zero bytes at its
        // end.
        text.resize(std::fread(text.data(), 1, text.size(), f));
        std::fclose(f);
        return text;
    }
    std::string model_name_;
    EtsT_Obj_Handle copied_{}, in_place_{};
};

/* One cell write, given both ways: `cell` on the fetched table (or its row `row`), `path` on the
 * owner. */
struct cell_write {
    int32_t row; /* -1: the table handle itself (its first row) */
    const char *cell;
    const char *path;
    // The kind says which value field counts: text and symbol use s, integer uses i and real uses
    // d. The others are ignored.
    enum { text, integer, real, symbol } kind;
    const char *s;
    int32_t i;
    double d;
};

// The host's setter is overloaded on the value type, so the kind must be turned into a call with
// the right argument here.
int32_t apply(EtsT_Obj_Handle h, const char *path, const cell_write &w) {
    switch (w.kind) {
    case cell_write::text:
        return Ets_Obj_Attr_Set(h, path, w.s);
    case cell_write::integer:
        return Ets_Obj_Attr_Set(h, path, w.i);
    case cell_write::real:
        return Ets_Obj_Attr_Set(h, path, w.d);
    case cell_write::symbol:
        return Ets_Obj_Attr_Symbol_Set(h, path, w.s);
    }
    // Reached only with a kind outside the enumeration; nothing is written then.
    return 0;
}

TEST_F(CompoundCellsTest, InPlaceWritesLeaveTheOwnerAsAFetchSetBackDoes) {
    const struct {
        const char *what;
        std::vector<cell_write> writes;
        // What written() must report: true as soon as one write of the case takes, so a refused
        // symbol beside an accepted text still gives true.
        bool any_takes;
    } cases[] = {
        {"cells of the first row",
         {{-1, "A", "Fill.A", cell_write::text, "alpha", 0, 0},
          {-1, "N", "Fill.N", cell_write::integer, nullptr, 7, 0},
          {-1, "D", "Fill.D", cell_write::real, nullptr, 0, 2.5},
          {-1, "S", "Fill.S", cell_write::symbol, "On", 0, 0}},
         true},
        {"a refused write beside one that takes",
         {{-1, "S", "Fill.S", cell_write::symbol, "Sideways", 0, 0}, {-1, "A", "Fill.A", cell_write::text, "b", 0, 0}},
         true},
        {"an undeclared column of the open row", {{-1, "Extra", "Fill.Extra", cell_write::text, "x", 0, 0}}, true},
        {"no write takes: the column is still stored",
         {{-1, "S", "Fill.S", cell_write::symbol, "Sideways", 0, 0}, {-1, "N", "Fill.N", cell_write::text, "n", 0, 0}},
         false},
        {"nothing written at all", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts on untouched nodes, as cells left by an earlier case would show up in
        // the printed text.
        fresh();
        {
            // The fetched copy lives only in this block, so it is finished with before the
            // in-place writes begin.
            rtr_handle_guard fill;
            ASSERT_EQ(Ets_Obj_Attr_Get(copied_, "Fill", fill.out()), 1);
            for (const cell_write &w : c.writes) {
                EtsT_Obj_Handle target = fill.get();
                if (w.row >= 0) Ets_Topo_Child_Get(&target, fill.get(), ETSC_OBJTYPE_ROW, w.row);
                apply(target, w.cell, w);
            }
            // The copy is set back even if every write into it was refused. That stores the column
            // all the same, and finish() has to match it.
            Ets_Obj_Attr_Set(copied_, "Fill", fill.get());
        }
        // The same writes again, this time by full path straight on the owner, without a fetched
        // copy.
        rtr_attrs_compound_cells cells(in_place_);
        for (const cell_write &w : c.writes) {
            switch (w.kind) {
            case cell_write::text:
                cells.set(w.path, w.s);
                break;
            case cell_write::integer:
                cells.set(w.path, w.i);
                break;
            case cell_write::real:
                cells.set(w.path, w.d);
                break;
            case cell_write::symbol:
                cells.symbol(w.path, w.s);
                break;
            }
        }
        EXPECT_EQ(cells.written(), c.any_takes);
        // Called after the last write and also when there was none; it is this step that must
        // leave "Fill" stored for the cases where nothing took.
        cells.finish("Fill");
        EXPECT_EQ(printed(in_place_), printed(copied_));
        EXPECT_NE(printed(in_place_).find("Fill"), std::string::npos) << "the column is stored either way";
    }
}

TEST_F(CompoundCellsTest, RowCountAndIndexedRowsMatchAFetchedFill) {
    // The model gives "Items" two rows, so 0 and 1 shrink the table while 3 and 9 grow it. The
    // larger counts also go beyond the two literal paths.
    for (const int32_t rows : {0, 1, 3, 9}) {
        SCOPED_TRACE(rows);
        fresh();
        static const char *const literals[] = {"Fill.Items[0].Name", "Fill.Items[1].Name"};
        {
            rtr_handle_guard fill;
            ASSERT_EQ(Ets_Obj_Attr_Get(copied_, "Fill", fill.out()), 1);
            EtsT_Obj_Handle row0;
            Ets_Topo_Child_Get(&row0, fill.get(), ETSC_OBJTYPE_ROW, 0);
            rtr_handle_guard items;
            ASSERT_EQ(Ets_Obj_Attr_Get(row0, "Items", items.out()), 1);
            // The count is set before any row is fetched, since rows 2 and up do not exist until
            // then.
            Ets_Obj_Attr_Set(items.get(), "count", rows);
            for (int32_t i = 0; i < rows; ++i) {
                EtsT_Obj_Handle r;
                Ets_Topo_Child_Get(&r, items.get(), ETSC_OBJTYPE_ROW, i);
                Ets_Obj_Attr_Set(r, "Name", ("port " + std::to_string(i)).c_str());
                // Only odd rows get an MTU: row 1 has 1501 and row 3 has 1503. Rows 0 and 2 stay
                // without one, so unset cells are compared too.
                if (i % 2) Ets_Obj_Attr_Set(r, "MTU", 1500 + i);
            }
            // The copies go back from the inside out: "Items" into its row first, then "Fill" into
            // the node. In the other order the node would miss the new items.
            Ets_Obj_Attr_Set(row0, "Items", items.get());
            Ets_Obj_Attr_Set(copied_, "Fill", fill.get());
        }
        // One path write replaces both set-backs, and it too must come before the rows are
        // written.
        ASSERT_EQ(Ets_Obj_Attr_Set(in_place_, "Fill.Items.count", rows), 1);
        char path[64];
        for (int32_t i = 0; i < rows; ++i) {
            EXPECT_EQ(Ets_Obj_Attr_Set(in_place_,
                                       rtr_attrs_row_cell_path(path, sizeof path, literals, 2, "Fill.Items", i, "Name"),
                                       ("port " + std::to_string(i)).c_str()),
                      1);
            if (i % 2) {
                // Without literals the path is formatted into the buffer for every row, row 1
                // included.
                EXPECT_EQ(Ets_Obj_Attr_Set(in_place_,
                                           rtr_attrs_row_cell_path(path, sizeof path, nullptr, 0, "Fill.Items", i, "MTU"),
                                           1500 + i),
                          1);
            }
        }
        EXPECT_EQ(printed(in_place_), printed(copied_));
    }
}

TEST_F(CompoundCellsTest, ColumnsTheOwnerCannotGiveAsATableGetNothing) {
    // The model has no "Missing" at all, and "Plain" exists but is a text; neither can be given as
    // a table.
    for (const char *column : {"Missing", "Plain"}) {
        SCOPED_TRACE(column);
        const std::string before = printed(in_place_);
        const std::string count_path = std::string(column) + ".count";
        // -1 tells the caller that there is no such table; the two checks at the end show a real
        // count for comparison.
        EXPECT_EQ(rtr_attrs_compound_rows(in_place_, count_path.c_str()), -1);
        rtr_attrs_compound_cells cells(in_place_);
        cells.set((std::string(column) + ".A").c_str(), "x");
        EXPECT_FALSE(cells.written());
        // For "Fill" this call stores the column even without a write. Here it must change
        // nothing, which the printed text confirms.
        cells.finish(column);
        EXPECT_EQ(printed(in_place_), before);
    }
    EXPECT_EQ(rtr_attrs_compound_rows(in_place_, "Fill.count"), 1);
    EXPECT_EQ(rtr_attrs_compound_rows(in_place_, "Fill.Items.count"), 2);
}

TEST(RowCellPath, LiteralsForTheFirstRowsFormattedBeyond) {
    static const char *const literals[] = {"T[0].C", "T[1].C"};
    char buf[64];
    // The pointers themselves are compared, not the text: a row covered by a literal returns that
    // literal, without formatting.
    EXPECT_EQ(rtr_attrs_row_cell_path(buf, sizeof buf, literals, 2, "T", 0, "C"), literals[0]);
    EXPECT_EQ(rtr_attrs_row_cell_path(buf, sizeof buf, literals, 2, "T", 1, "C"), literals[1]);
    // Index 2 equals the number of literals, so it is the first row whose path is formatted.
    EXPECT_STREQ(rtr_attrs_row_cell_path(buf, sizeof buf, literals, 2, "T", 2, "C"), "T[2].C");
    EXPECT_STREQ(rtr_attrs_row_cell_path(buf, sizeof buf, literals, 2, "Subinterface Information", 12, "Name"),
                 "Subinterface Information[12].Name");
    /* A buffer too short for the path cuts it (the host then finds no such column). */
    char small[8];
    // Eight bytes hold seven characters and the closing zero, so "Table[3].Cell" is cut after
    // "Table[3" and the result is still a terminated string.
    EXPECT_STREQ(rtr_attrs_row_cell_path(small, sizeof small, nullptr, 0, "Table", 3, "Cell"), "Table[3");
}

} // namespace
} // namespace attrs_test
