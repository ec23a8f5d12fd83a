/* The writer toolkit: filling tables from host lists (NULL elements, empty and NULL lists,
 * missing tables, the skip and stop behaviours, rows handed as row helpers, the hook before the
 * set-back), the scoped compound and the compound left unset without row 0, and the cell
 * setters of the row helper, the optional ones and the joined texts included. */
#include <cstdio>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "attrs/attrs_writer.h"
#include "attrs_fixture.h"
#include "core/rtr_address.h"
#include "prg.h"

namespace attrs_test {
namespace {

/* A node whose "Fill" row 0 holds table "Items" with two rows from the model, text cells, a
 * symbol cell and a table that may hold a symbol; "Copy" has the same columns. */
class AttrsWriterTest : public AttrsTest {
protected:
    void SetUp() override {
        AttrsTest::SetUp();
        static int serial = 0;
        const std::string name = "attrs_writer_test_" + std::to_string(++serial);
        const std::string fill = R"({"type": "compound", "rows": 1, "open": true, "columns": {
                "Items": {"type": "compound", "rows": 2, "open": true, "columns": {"Name": {"type": "text", "default": "unset"}}},
                "Cell": {"type": "text"}, "A": {"type": "text"}, "B": {"type": "text"}, "C": {"type": "text"},
                "Kind": {"type": "integer", "symbols": {"Routed": 0, "Transparent": 1}},
                "Gone": {"type": "compound", "rows": 1, "open": true, "symbols": {"None": 0}}}})";
        const std::string json = "{\"name\": \"" + name + R"(", "extends": "node", "machine_type": "router",
            "attributes": {"Fill": )" +
                                 fill + ", \"Copy\": " + fill + "}}";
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

// A cell copied from one row onto another as it was written there: a text, a symbol, a table's
// rows, a table holding a symbol instead of rows; a cell nothing was written into (nor one a
// row does not have) leaves the target's own.
TEST_F(AttrsWriterTest, CellCopyTakesWhatWasWrittenOnly) {
    EtsT_Obj_Handle copy{};
    ASSERT_EQ(Ets_Obj_Attr_Get(node_, "Copy", &copy), 1);
    const EtsT_Obj_Handle to = rtr_attrs_row_at(copy, 0);
    Ets_Obj_Attr_Set(row_, "Cell", "text");
    Ets_Obj_Attr_Set(row_, "Items.count", 1);
    Ets_Obj_Attr_Set(row_, "Items [0].Name", "x");
    Ets_Obj_Attr_Symbol_Set(row_, "Kind", "Transparent");
    Ets_Obj_Attr_Symbol_Set(row_, "Gone", "None");
    Ets_Obj_Attr_Set(to, "A", "kept");
    struct Case {
        const char *column;
        bool copied;
    } cases[] = {{"Cell", true}, {"Items", true}, {"Kind", true}, {"Gone", true}, {"A", false}, {"Missing", false}};
    for (const Case &c : cases) EXPECT_EQ(rtr_attrs_cell_copy(row_, to, c.column), c.copied) << c.column;
    Ets_Obj_Attr_Set(node_, "Copy", copy);
    rtr_attrs_safe_Ets_Obj_Destroy(copy);
    EXPECT_EQ(text(node_, "Copy.Cell"), "text");
    ASSERT_EQ(count(node_, "Copy.Items"), 1);
    EXPECT_EQ(text(node_, "Copy.Items [0].Name"), "x");
    EXPECT_EQ(text(node_, "Copy.Kind"), "Transparent");
    EXPECT_EQ(count(node_, "Copy.Gone"), 0);
    EXPECT_EQ(text(node_, "Copy.A"), "kept");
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

TEST_F(AttrsWriterTest, FilteredFillWritesKeptElementsOnlyAndSetsBackOnlyWhenARowWasWritten) {
    struct Case {
        const char *name;
        std::vector<const char *> elements; /* nullptr: a NULL element */
        const char *column;
        int32_t written;
        std::vector<std::string> rows; /* "Fill.Items" afterwards */
    } cases[] = {
        {"kept elements are numbered from 0; the model's rows go", {"a", "skip", nullptr, "c"}, "Items", 2, {"a", "c"}},
        {"one kept element leaves one row", {"skip", "b"}, "Items", 1, {"b"}},
        /* Not set back: the owner's table keeps what was written to it during the fill. */
        {"nothing kept leaves the owner's table", {"skip", nullptr}, "Items", 0, {"unset", "meanwhile"}},
        {"an empty list leaves the table", {}, "Items", 0, {"unset", "unset"}},
        {"a missing column", {"a"}, "Nothing", -1, {"unset", "unset"}},
    };
    /* Each look at an element also writes to the owner's own table, which a set-back of the
     * fetched copy overwrites. */
    auto kept = [this](const char *e) {
        Ets_Obj_Attr_Set(row_, "Items [1].Name", "meanwhile");
        return std::string(e) != "skip";
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        PrgT_List *list = prg_list_create();
        for (const char *e : k.elements) prg_list_insert(list, const_cast<char *>(e), PRGC_LISTPOS_TAIL);
        EXPECT_EQ(rtr_attrs_sub_table_fill_if<const char>(row_, k.column, list, kept,
                                                          [](const char *e, rtr_row &r) { r.text("Name", e); }),
                  k.written);
        prg_list_destroy(list, 0);
        commit();
        ASSERT_EQ(count(node_, "Fill.Items"), static_cast<int32_t>(k.rows.size()));
        for (size_t i = 0; i < k.rows.size(); ++i)
            EXPECT_EQ(text(node_, "Fill.Items [" + std::to_string(i) + "].Name"), k.rows[i]);
        Ets_Obj_Attr_Set(row_, "Items.count", 0);
        Ets_Obj_Attr_Set(row_, "Items.count", 2);
    }
}

TEST_F(AttrsWriterTest, CellSettersFromTablesOfNames) {
    static const char *const names[] = {"One", "Two", "Three"};
    struct Case {
        const char *name;
        void (*set)(rtr_row &);
        const char *expected; /* "" = cell left as the model made it */
    } cases[] = {
        {"enabled_if 1", [](rtr_row &r) { r.enabled_if("Cell", 1); }, "Enabled"},
        {"enabled_if 0", [](rtr_row &r) { r.enabled_if("Cell", 0); }, ""},
        {"enabled_disabled 1", [](rtr_row &r) { r.enabled_disabled("Cell", 1); }, "Enabled"},
        {"enabled_disabled 2", [](rtr_row &r) { r.enabled_disabled("Cell", 2); }, "Disabled"},
        {"switch -1", [](rtr_row &r) { r.switch_set("Cell", -1); }, ""},
        {"switch 0", [](rtr_row &r) { r.switch_set("Cell", 0); }, "Disabled"},
        {"switch 5", [](rtr_row &r) { r.switch_set("Cell", 5); }, "Enabled"},
        {"text NULL", [](rtr_row &r) { r.text("Cell", nullptr); }, ""},
        {"text", [](rtr_row &r) { r.text("Cell", "x y"); }, "x y"},
        {"dotted", [](rtr_row &r) { r.dotted("Cell", 0x0A000102u); }, "10.0.1.2"},
        {"symbol first", [](rtr_row &r) { r.symbol_of("Cell", 1, 1, names); }, "One"},
        {"symbol last", [](rtr_row &r) { r.symbol_of("Cell", 3, 1, names); }, "Three"},
        {"symbol below", [](rtr_row &r) { r.symbol_of("Cell", 0, 1, names); }, ""},
        {"symbol above", [](rtr_row &r) { r.symbol_of("Cell", 4, 1, names); }, ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Ets_Obj_Attr_Set(row_, "Cell", "");
        rtr_row r(row_);
        k.set(r);
        commit();
        EXPECT_EQ(text(node_, "Fill.Cell"), k.expected);
    }
}

/* The joined-texts cell: {texts of the list (NULL: a NULL element), limit, the cell afterwards;
 * "left" = not written}. */
TEST_F(AttrsWriterTest, JoinedTextsLeaveNullElementsOutAndCutAtTheLimit) {
    struct Case {
        const char *name;
        std::vector<const char *> texts;
        size_t limit;
        const char *expected;
    } cases[] = {
        {"empty list", {}, 0, "left"},
        {"one text", {"a"}, 0, "a"},
        {"joined without blanks", {"gold", "silver", "bronze"}, 0, "gold,silver,bronze"},
        {"NULL elements left out", {nullptr, "a", nullptr, "b"}, 0, "a,b"},
        {"only NULL elements", {nullptr}, 0, ""},
        {"cut at the limit", {"abc", "def"}, 5, "abc,d"},
        {"limit not reached", {"abc", "def"}, 7, "abc,def"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        PrgT_List *texts = prg_list_create();
        for (const char *t : k.texts) prg_list_insert(texts, t ? prg_string_copy(t) : nullptr, PRGC_LISTPOS_TAIL);
        Ets_Obj_Attr_Set(row_, "Cell", "left");
        rtr_row r(row_);
        r.texts_joined("Cell", texts, k.limit);
        EXPECT_TRUE(r.ok());
        commit();
        EXPECT_EQ(text(node_, "Fill.Cell"), k.expected);
        prg_list_destroy(texts, 1);
    }
    rtr_row r(row_);
    r.texts_joined("Cell", nullptr);
    EXPECT_TRUE(r.ok());
}

/* The joining options the writers need, each case the edge the writer keeps: {the writer's
 * options, texts of the list (NULL: a NULL element; no list at all for `no_list`), the cell
 * afterwards; "left" = not written}. */
TEST_F(AttrsWriterTest, JoinedTextsOptionsKeepEachWritersEdgeCases) {
    rtr_join peers; /* BGP confederation peers */
    peers.null_elements = rtr_join::nulls::empty;
    peers.separators = rtr_join::placing::between;
    rtr_join policies; /* forwarding-table policies */
    policies.null_elements = rtr_join::nulls::empty;
    policies.write = rtr_join::written::list;
    rtr_join vpn; /* VPN import and export policies */
    vpn.write = rtr_join::written::not_empty;
    rtr_join community; /* community numbers: stop before the text that would pass the limit */
    community.limit = 5;
    community.past_limit = rtr_join::overflow::stop;
    rtr_join targets; /* route targets: ", ", and a text or separator past the limit left out */
    targets.separator = ", ";
    targets.null_elements = rtr_join::nulls::empty;
    targets.separators = rtr_join::placing::between;
    targets.limit = 6;
    targets.past_limit = rtr_join::overflow::drop;
    targets.overflow_warning = "too long";
    rtr_join marked; /* a text made from each element */
    marked.text_of = [](void *e, char *buffer, size_t size) -> const char * {
        std::snprintf(buffer, size, "<%s>", static_cast<const char *>(e));
        return buffer;
    };
    struct Case {
        const char *name;
        const rtr_join &how;
        std::vector<const char *> texts;
        const char *expected;
        bool no_list = false;
    } cases[] = {
        {"peers: a NULL keeps its place", peers, {"a", nullptr, "b"}, "a,,b"},
        {"peers: a leading NULL keeps its separator", peers, {nullptr, "a"}, ",a"},
        {"peers: empty list", peers, {}, "left"},
        {"policies: a NULL inside keeps its separator", policies, {"a", nullptr, "b"}, "a,,b"},
        {"policies: a leading NULL does not", policies, {nullptr, "a"}, "a"},
        {"policies: an empty list writes the empty text", policies, {}, ""},
        {"policies: no list", policies, {}, "left", true},
        {"vpn: only NULLs", vpn, {nullptr}, "left"},
        {"vpn: only an empty text", vpn, {""}, "left"},
        {"vpn: NULLs left out", vpn, {nullptr, "a", "b"}, "a,b"},
        /* rtr_join_names: multicast policies, IPsec proposal names, gatekeeper ACLs */
        {"names: only NULLs", rtr_join_names, {nullptr, nullptr}, "left"},
        {"names: an empty text keeps its separator", rtr_join_names, {"", "a"}, ",a"},
        {"names: an empty text taken", rtr_join_names, {""}, ""},
        {"names: one name as it is", rtr_join_names, {"abc"}, "abc"},
        {"names: duplicates stay", rtr_join_names, {"abc", "def", "abc"}, "abc,def,abc"},
        {"names: a NULL between names left out", rtr_join_names, {"abc", nullptr, "def"}, "abc,def"},
        {"names: empty list", rtr_join_names, {}, "left"},
        {"names: no list", rtr_join_names, {}, "left", true},
        {"community: stops before passing the limit", community, {"abc", "de", "f"}, "abc"},
        {"community: up to the limit", community, {"abc", "d"}, "abc,d"},
        {"targets: long text and separator left out", targets, {"abc", "defg", "h"}, "abc, h"},
        {"targets: a NULL as an empty text", targets, {nullptr, "a"}, ", a"},
        {"made texts", marked, {"a", nullptr, "b"}, "<a>,<b>"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        PrgT_List *texts = k.no_list ? nullptr : prg_list_create();
        for (const char *t : k.texts) prg_list_insert(texts, t ? prg_string_copy(t) : nullptr, PRGC_LISTPOS_TAIL);
        Ets_Obj_Attr_Set(row_, "Cell", "left");
        rtr_row r(row_);
        r.texts_joined("Cell", texts, k.how);
        EXPECT_TRUE(r.ok());
        commit();
        EXPECT_EQ(text(node_, "Fill.Cell"), k.expected);
        prg_list_destroy(texts, 1);
    }
}

TEST_F(AttrsWriterTest, FlagTableWritesOnOffAndLeavesOtherValues) {
    Ets_Obj_Attr_Set(row_, "C", "left");
    const rtr_flag_cell flags[] = {{"A", 1}, {"B", 0}, {"C", -1}};
    rtr_row(row_).flags(flags, "Inherit", "Do Not Inherit");
    commit();
    EXPECT_EQ(text(node_, "Fill.A"), "Inherit");
    EXPECT_EQ(text(node_, "Fill.B"), "Do Not Inherit");
    EXPECT_EQ(text(node_, "Fill.C"), "left");
}

/* The row helper's setters: {what is set, path read back, expected text ("" = left as the
 * model made it)}. Every column is present, so no set fails. */
class RowSetterTest : public AttrsWriterTest {
protected:
    /* {setter of the open row, value read back}; the cell holds 99 before each set, so 99 read
     * back means the setter left it. */
    struct IntegerCase {
        const char *name;
        void (*set)(rtr_row &);
        int32_t expected;
    };
    struct RealCase {
        const char *name;
        void (*set)(rtr_row &);
        double expected;
    };
    void expect_integers(std::initializer_list<IntegerCase> cases) {
        for (const IntegerCase &k : cases) {
            SCOPED_TRACE(k.name);
            Ets_Obj_Attr_Set(row_, "Int", 99);
            EXPECT_TRUE(set_and_commit(k.set));
            EXPECT_EQ(test_support::cell_integer(node_, "Fill.Int"), k.expected);
        }
    }
    void expect_reals(std::initializer_list<RealCase> cases) {
        for (const RealCase &k : cases) {
            SCOPED_TRACE(k.name);
            Ets_Obj_Attr_Set(row_, "Real", 99.0);
            EXPECT_TRUE(set_and_commit(k.set));
            EXPECT_EQ(real_at(node_, "Fill.Real"), k.expected);
        }
    }
    /* Runs the setter on a row helper of the open row and commits; whether no set failed. */
    bool set_and_commit(void (*set)(rtr_row &)) {
        rtr_row r(row_);
        set(r);
        commit();
        return r.ok();
    }
};

TEST_F(RowSetterTest, SettersWriteOrLeaveTheirCell) {
    static const char *const names[] = {"One", "Two"};
    struct Case {
        const char *name;
        void (*set)(rtr_row &);
        const char *expected;
    } cases[] = {
        {"enabled_if 1", [](rtr_row &r) { r.enabled_if("Cell", 1); }, "Enabled"},
        {"enabled_if 2", [](rtr_row &r) { r.enabled_if("Cell", 2); }, ""},
        {"enabled_disabled 1", [](rtr_row &r) { r.enabled_disabled("Cell", 1); }, "Enabled"},
        {"enabled_disabled -1", [](rtr_row &r) { r.enabled_disabled("Cell", -1); }, "Disabled"},
        {"switch -1", [](rtr_row &r) { r.switch_set("Cell", -1); }, ""},
        {"switch 0", [](rtr_row &r) { r.switch_set("Cell", 0); }, "Disabled"},
        {"switch 2", [](rtr_row &r) { r.switch_set("Cell", 2); }, "Enabled"},
        {"symbol_of from 0",
         [](rtr_row &r) {
             r.symbol_of("Cell", 1, 0, {"Zero", "One"});
         },
         "One"},
        {"symbol_of outside",
         [](rtr_row &r) {
             r.symbol_of("Cell", 2, 0, {"Zero", "One"});
         },
         ""},
        {"symbol_of negative", [](rtr_row &r) { r.symbol_of("Cell", -1, 0, names); }, ""},
        {"dotted", [](rtr_row &r) { r.dotted("Cell", 0xC0A80001u); }, "192.168.0.1"},
        {"number_text", [](rtr_row &r) { r.number_text("Cell", -7); }, "-7"},
        {"from_text into a text column", [](rtr_row &r) { r.from_text("Cell", "Active"); }, "Active"},
        {"real_or_symbol special", [](rtr_row &r) { r.real_or_symbol("Cell", -2.0, -2.0, "Infinity"); }, "Infinity"},
        {"integer_or_symbol special", [](rtr_row &r) { r.integer_or_symbol("Cell", -1, -1, "<Not Set>"); }, "<Not Set>"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Ets_Obj_Attr_Set(row_, "Cell", "");
        rtr_row r(row_);
        k.set(r);
        EXPECT_TRUE(r.ok());
        commit();
        EXPECT_EQ(text(node_, "Fill.Cell"), k.expected);
    }
    /* Real cells of the open row. */
    expect_reals({
        {"real -1 is unset", [](rtr_row &r) { r.real("Real", -1.0); }, 99.0},
        {"real_always -1", [](rtr_row &r) { r.real_always("Real", -1.0); }, -1.0},
        {"real_or_symbol value", [](rtr_row &r) { r.real_or_symbol("Real", 2.5, -2.0, "Infinity"); }, 2.5},
    });
    /* Integer cells written whatever the value. */
    expect_integers({
        {"integer_or_symbol value", [](rtr_row &r) { r.integer_or_symbol("Int", 24, -1, "<Not Set>"); }, 24},
        {"integer_or_symbol -1 when -1 is not special", [](rtr_row &r) { r.integer_or_symbol("Int", -1, -2, "None"); }, -1},
        {"optional_integer_always -1", [](rtr_row &r) { r.optional_integer_always("Int", -1); }, -1},
        {"optional_integer_always 0", [](rtr_row &r) { r.optional_integer_always("Int", 0); }, 0},
    });
    /* A text read as the declared column's kind: a number or a symbol of an integer column; NULL
     * leaves the cell as the case before wrote it. */
    for (const auto &[label, from, expected] : {std::tuple<const char *, const char *, int32_t>{"number", "0", 0},
                                                {"symbol", "Transparent", 1},
                                                {"NULL", nullptr, 1}}) {
        SCOPED_TRACE(label);
        rtr_row r(row_);
        r.from_text("Kind", from);
        EXPECT_TRUE(r.ok());
        commit();
        EXPECT_EQ(test_support::cell_integer(node_, "Fill.Kind"), expected);
    }
    rtr_row flags(row_);
    Ets_Obj_Attr_Set(row_, "C", "left");
    flags.flags({{"A", 0}, {"B", 1}, {"C", 7}}, "On", "Off");
    commit();
    EXPECT_EQ(text(node_, "Fill.A"), "Off");
    EXPECT_EQ(text(node_, "Fill.B"), "On");
    EXPECT_EQ(text(node_, "Fill.C"), "left");
}

/* The guarded setters: a value outside the column's range, the model's default or the unset
 * value leaves the cell (here 99); any other value is written. */
TEST_F(RowSetterTest, GuardedSettersWriteOnlyInRangeAndOtherThanTheDefault) {
    expect_integers({
        {"integer_in low end", [](rtr_row &r) { r.integer_in("Int", 1, 1, 16); }, 1},
        {"integer_in high end", [](rtr_row &r) { r.integer_in("Int", 16, 1, 16); }, 16},
        {"integer_in below", [](rtr_row &r) { r.integer_in("Int", 0, 1, 16); }, 99},
        {"integer_in above", [](rtr_row &r) { r.integer_in("Int", 17, 1, 16); }, 99},
        {"integer_in no upper end", [](rtr_row &r) { r.integer_in("Int", INT32_MAX, 0); }, INT32_MAX},
        {"integer_in -1 below 0", [](rtr_row &r) { r.integer_in("Int", -1, 0); }, 99},
        {"integer_in a range with -1", [](rtr_row &r) { r.integer_in("Int", -1, -5, 5); }, -1},
        {"integer_unless default", [](rtr_row &r) { r.integer_unless("Int", 1645, 1645); }, 99},
        {"integer_unless unset", [](rtr_row &r) { r.integer_unless("Int", -1, 1645); }, 99},
        {"integer_unless other", [](rtr_row &r) { r.integer_unless("Int", 0, 1645); }, 0},
    });
    expect_reals({
        {"real_in low end", [](rtr_row &r) { r.real_in("Real", 0.015, 0.015); }, 0.015},
        {"real_in below", [](rtr_row &r) { r.real_in("Real", 0.01, 0.015); }, 99.0},
        {"real_in above", [](rtr_row &r) { r.real_in("Real", 2.5, 0.0, 2.0); }, 99.0},
        {"real_unless default", [](rtr_row &r) { r.real_unless("Real", 60.0, 60.0); }, 99.0},
        {"real_unless unset", [](rtr_row &r) { r.real_unless("Real", -1.0, 0.0); }, 99.0},
        {"real_unless other", [](rtr_row &r) { r.real_unless("Real", 0.0, 60.0); }, 0.0},
    });
}

/* The optional setters: on a column the model has, the cell as the plain setter writes it; on
 * one it lacks, nothing and no failure. */
TEST_F(RowSetterTest, OptionalSettersWriteOnlyColumnsTheModelHas) {
    struct Case {
        const char *name;
        void (*set)(rtr_row &, const char *column);
        const char *expected; /* "Fill.Cell" afterwards; "left" = not written */
    } cases[] = {
        {"optional_text", [](rtr_row &r, const char *c) { r.optional_text(c, "x y"); }, "x y"},
        {"optional_text NULL", [](rtr_row &r, const char *c) { r.optional_text(c, nullptr); }, "left"},
        {"optional_text empty", [](rtr_row &r, const char *c) { r.optional_text(c, ""); }, ""},
        {"optional_symbol", [](rtr_row &r, const char *c) { r.optional_symbol(c, "Enabled"); }, "Enabled"},
        {"optional_symbol NULL", [](rtr_row &r, const char *c) { r.optional_symbol(c, nullptr); }, "left"},
        {"optional_integer -1", [](rtr_row &r, const char *c) { r.optional_integer(c, -1); }, "left"},
        {"optional_switch 0", [](rtr_row &r, const char *c) { r.optional_switch(c, 0); }, "Disabled"},
        {"optional_switch 2", [](rtr_row &r, const char *c) { r.optional_switch(c, 2); }, "Enabled"},
        {"optional_switch -1", [](rtr_row &r, const char *c) { r.optional_switch(c, -1); }, "left"},
    };
    for (const Case &k : cases) {
        for (const char *column : {"Fill.Cell", "No Such Column"}) {
            SCOPED_TRACE(std::string(k.name) + " on " + column);
            Ets_Obj_Attr_Set(node_, "Fill.Cell", "left");
            rtr_row r(node_, "W1"); /* the node has no "No Such Column" */
            k.set(r, column);
            EXPECT_TRUE(r.ok()) << r.failed_column();
            EXPECT_EQ(text(node_, "Fill.Cell"), std::string(column) == "Fill.Cell" ? k.expected : "left");
        }
    }
    rtr_row r(node_, "W1");
    r.optional_integer("No Such Column", 5).optional_integer_always("No Such Column", -1);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(Ets_Obj_Attr_Exists(node_, "No Such Column"), 0);
}

TEST_F(RowSetterTest, AFailedSetterIsKeptForTheReport) {
    rtr_row r(node_, "W1"); /* the node has no such attribute; its "Fill" row would take any */
    r.enabled_disabled("No Such Column", 1).dotted("Fill.Cell", 1u);
    EXPECT_FALSE(r.ok());
    EXPECT_STREQ(r.failed_column(), "No Such Column");
}

/* The scoped compound sets its table back when the scope ends, once, and not at all when the
 * fetch failed or the writer kept the owner's table as it was. */
TEST_F(RowSetterTest, CompoundIsSetBackOnceUnlessKeptOrMissing) {
    struct Case {
        const char *name;
        const char *column;
        bool keep;
        const char *expected;
    } cases[] = {
        {"set back at the end of the scope", "Fill", false, "written"},
        {"kept as it was", "Fill", true, "unset"},
        {"missing compound", "No Such Compound", false, "unset"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Ets_Obj_Attr_Set(node_, "Fill.Cell", "unset");
        {
            rtr_attrs_compound c(node_, k.column);
            EXPECT_EQ(c.ok(), std::string(k.column) == "Fill");
            rtr_row(c.row()).text("Cell", "written");
            if (k.keep) c.keep_unset();
        }
        EXPECT_EQ(text(node_, "Fill.Cell"), k.expected);
    }
    {
        rtr_attrs_compound c(node_, "Fill");
        rtr_row(c.row(0)).text("Cell", "early");
        EXPECT_TRUE(c.set_back());
        EXPECT_FALSE(c.set_back()) << "a second set-back does nothing";
        rtr_row(c.row()).text("Cell", "late");
    }
    EXPECT_EQ(text(node_, "Fill.Cell"), "early") << "the end of the scope sets nothing back after set_back()";
    EXPECT_TRUE(rtr_attrs_compound_row(node_, "Fill", [](rtr_row &r) { r.text("Cell", "row 0"); }));
    EXPECT_FALSE(rtr_attrs_compound_row(node_, "No Such Compound", [](rtr_row &) { ADD_FAILURE(); }));
    EXPECT_EQ(text(node_, "Fill.Cell"), "row 0");
}

/* A compound without row 0 is left as it was and its fill never runs; the result tells the
 * three outcomes apart. */
TEST_F(RowSetterTest, CompoundRowOrUnsetFillsRowZeroOnly) {
    struct Case {
        const char *name;
        const char *column;
        int32_t items;
        rtr_compound_row expected;
    } cases[] = {
        {"row 0 is filled and set back", "Items", 2, rtr_compound_row::filled},
        {"a compound without rows is left", "Items", 0, rtr_compound_row::no_row},
        {"a missing compound", "Nothing", 2, rtr_compound_row::missing},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Ets_Obj_Attr_Set(row_, "Items.count", 0);
        Ets_Obj_Attr_Set(row_, "Items.count", k.items);
        int fills = 0;
        EXPECT_EQ(rtr_attrs_compound_row_or_unset(row_, k.column,
                                                  [&fills](rtr_row &r) {
                                                      ++fills;
                                                      r.text("Name", "row 0");
                                                  }),
                  k.expected);
        EXPECT_EQ(fills, k.expected == rtr_compound_row::filled ? 1 : 0);
        commit();
        EXPECT_EQ(count(node_, "Fill.Items"), k.items);
        if (k.items > 0) {
            EXPECT_EQ(text(node_, "Fill.Items [0].Name"), k.expected == rtr_compound_row::filled ? "row 0" : "unset");
        }
    }
}

TEST_F(RowSetterTest, FillHandsRowHelpersAndRunsTheHookBeforeTheSetBack) {
    char a[] = "a", b[] = "b";
    prg_list_insert(list_, a, PRGC_LISTPOS_TAIL);
    prg_list_insert(list_, b, PRGC_LISTPOS_TAIL);
    int hooks = 0;
    EXPECT_TRUE(rtr_attrs_sub_table_fill<char>(
        row_, "Items", list_, rtr_bad_row::skip, [](char *t, rtr_row &r) { r.text("Name", t); }, rtr_empty_list::leave,
        [&hooks](EtsT_Obj_Handle table) {
            ++hooks;
            EXPECT_EQ(Ets_Obj_Invalid(rtr_attrs_row_append(table)), 0);
        }));
    commit();
    EXPECT_EQ(hooks, 1);
    ASSERT_EQ(count(node_, "Fill.Items"), 3);
    EXPECT_EQ(text(node_, "Fill.Items [1].Name"), "b");
    EXPECT_EQ(text(node_, "Fill.Items [2].Name"), "unset") << "the appended row is as the model makes it";

    EXPECT_TRUE(rtr_attrs_text_table_fill(row_, "Items", list_, "Name"));
    commit();
    EXPECT_EQ(count(node_, "Fill.Items"), 2);
    EXPECT_EQ(text(node_, "Fill.Items [0].Name"), "a");
}

} // namespace
} // namespace attrs_test
