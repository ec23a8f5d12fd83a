/* Attribute paths are parsed once and their columns remembered per table definition: the same
 * path text must keep reaching the right column when the model behind it changes, when a reused
 * buffer holds a new path, when an open table gains undeclared columns, and when more paths are
 * used than the cache keeps. */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ets_install.h"
#include "ets_topo.h"
#include "support/cell_text.h"

namespace {

using test_support::cell_text;

const char *kModel = R"({"attributes": {
    "A": "text", "B": "integer",
    "Rows": {"type": "compound", "rows": 0, "columns": {"Name": "text", "Hello.Interval": "integer"}},
    "Open Row": {"type": "compound", "rows": 1, "open": true, "columns": {"X.Y": "text"}}}})";
// The same attribute names at other positions and with other types.
const char *kSwapped = R"({"attributes": {"B": "text", "A": "integer"}})";

class EtsAttrPathCacheTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{}, top{};

    void SetUp() override {
        Ets_Model_New(&model, "paths");
        Ets_Topo_Top_Get(&top, model);
    }
    void TearDown() override { EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0); }

    EtsT_Obj_Handle node(const char *name, const char *node_model, const char *json) {
        char err[512] = "";
        EXPECT_EQ(Ets_Node_Model_Register(node_model, json, err, sizeof err), 1) << err;
        EtsT_Obj_Handle n{};
        Ets_Topo_Node_Create(&n, top, name, node_model);
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
};

TEST_F(EtsAttrPathCacheTest, AModelRegisteredAgainAnswersWithItsOwnColumns) {
    // Each round writes through the same path texts on a node of the first layout, drops it,
    // and writes on a node of the other layout, whose definition may take the freed place.
    for (int round = 0; round < 3; ++round) {
        EtsT_Obj_Handle first = node("N1", "pc_layout", kModel);
        ASSERT_EQ(Ets_Obj_Attr_Set_Text(first, "A", "a"), 1);
        ASSERT_EQ(Ets_Obj_Attr_Set_Int(first, "B", 5), 1);
        EXPECT_EQ(Ets_Obj_Attr_Set_Int(first, "A", 1), 0);
        EXPECT_EQ(Ets_Obj_Delete(first), 1);

        EtsT_Obj_Handle second = node("N2", "pc_layout", kSwapped);
        EXPECT_EQ(Ets_Obj_Attr_Set_Int(second, "B", 3), 0) << "B is a text now";
        EXPECT_EQ(Ets_Obj_Attr_Set_Text(second, "A", "y"), 0) << "A is an integer now";
        ASSERT_EQ(Ets_Obj_Attr_Set_Text(second, "B", "x"), 1);
        ASSERT_EQ(Ets_Obj_Attr_Set_Int(second, "A", 7), 1);
        EXPECT_EQ(cell_text(second, "B"), "x");
        EXPECT_EQ(cell_text(second, "A"), "7");
        EXPECT_EQ(Ets_Obj_Attr_Exists(second, "Rows"), 0);
        EXPECT_EQ(Ets_Obj_Delete(second), 1);
    }
}

TEST_F(EtsAttrPathCacheTest, AReusedBufferReachesTheRowItNamesNow) {
    EtsT_Obj_Handle n = node("N", "pc_rows", kModel);
    ASSERT_EQ(Ets_Obj_Attr_Set_Int(n, "Rows.count", 3), 1);
    char path[64];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(path, sizeof path, "Rows [%d].Name", i);
        ASSERT_EQ(Ets_Obj_Attr_Set_Text(n, path, ("port" + std::to_string(i)).c_str()), 1);
        std::snprintf(path, sizeof path, "Rows[%d].Hello.Interval", i);
        ASSERT_EQ(Ets_Obj_Attr_Set_Int(n, path, 10 + i), 1);
    }
    EXPECT_EQ(cell_text(n, "Rows [0].Name"), "port0");
    EXPECT_EQ(cell_text(n, "Rows [2].Name"), "port2");
    EXPECT_EQ(cell_text(n, "Rows [1].Hello.Interval"), "11");
    EXPECT_EQ(cell_text(n, "Rows.Hello.Interval"), "10"); // row 0
    EXPECT_EQ(cell_text(n, "Rows.count"), "3");
    EXPECT_EQ(cell_text(n, "Rows [3].Name"), "<unreadable>");
}

TEST_F(EtsAttrPathCacheTest, AnOpenTableFindsColumnsAddedAfterAPathWasResolved) {
    EtsT_Obj_Handle n = node("N", "pc_open", kModel);
    EXPECT_EQ(cell_text(n, "Open Row.Z"), "<unreadable>");
    EXPECT_EQ(Ets_Obj_Attr_Exists(n, "Open Row.Z"), 1); // an open row takes any column
    ASSERT_EQ(Ets_Obj_Attr_Set_Text(n, "Open Row.Z", "z"), 1);
    EXPECT_EQ(cell_text(n, "Open Row.Z"), "z");
    EXPECT_EQ(cell_text(n, "Open Row [0].Z"), "z");

    ASSERT_EQ(Ets_Obj_Attr_Set_Text(n, "Open Row.X.Y", "declared"), 1);
    EXPECT_EQ(cell_text(n, "Open Row.X.Y"), "declared");
    // An undeclared column named by fewer segments comes before the declared "X.Y".
    ASSERT_EQ(Ets_Obj_Attr_Set_Text(n, "Open Row.X", "undeclared"), 1);
    EXPECT_EQ(cell_text(n, "Open Row.X"), "undeclared");
    EXPECT_EQ(cell_text(n, "Open Row.X.Y"), "<unreadable>");
    EXPECT_EQ(Ets_Obj_Attr_Set_Text(n, "Open Row.X.Y", "again"), 0);
}

TEST_F(EtsAttrPathCacheTest, ReleasingACopyTwiceLeavesTheOthersAlone) {
    EtsT_Obj_Handle n = node("N", "pc_copies", kModel);
    ASSERT_EQ(Ets_Obj_Attr_Set_Int(n, "Rows.count", 2), 1);
    EtsT_Obj_Handle a{}, b{}, c{};
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(n, "Rows", &a), 1);
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(n, "Rows", &b), 1);
    EXPECT_EQ(Ets_Obj_Equal(a, b), 0);
    EtsT_Obj_Handle a_row = Ets_Topo_Child_Get(nullptr, a, ETSC_OBJTYPE_ROW, 1);
    Ets_Obj_Destroy(a);
    Ets_Obj_Destroy(a); // a second release finds nothing to release
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 1);
    EXPECT_EQ(Ets_Obj_Invalid(a_row), 1);
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(n, "Rows", &c), 1); // may take a's place
    EXPECT_EQ(Ets_Obj_Invalid(a), 1);
    EXPECT_EQ(Ets_Obj_Invalid(a_row), 1);
    EXPECT_EQ(Ets_Obj_Attr_Set_Text(Ets_Topo_Child_Get(nullptr, b, ETSC_OBJTYPE_ROW, 1), "Name", "b"), 1);
    EXPECT_EQ(Ets_Obj_Attr_Set_Text(Ets_Topo_Child_Get(nullptr, c, ETSC_OBJTYPE_ROW, 1), "Name", "c"), 1);
    EXPECT_EQ(cell_text(b, "Name"), ""); // row 0 of each copy is untouched
    EXPECT_EQ(
        Ets_Obj_Equal(Ets_Topo_Child_Get(nullptr, c, ETSC_OBJTYPE_ROW, 1), Ets_Topo_Child_Get(nullptr, c, ETSC_OBJTYPE_ROW, 1)),
        1);
    ASSERT_EQ(Ets_Obj_Attr_Set_Compound(n, "Rows", c), 1);
    EXPECT_EQ(cell_text(n, "Rows [1].Name"), "c");
    Ets_Obj_Destroy(b);
    Ets_Obj_Destroy(c);
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0);
}

TEST_F(EtsAttrPathCacheTest, MorePathsThanTheCacheKeepsStayCorrect) {
    EtsT_Obj_Handle n = node("N", "pc_many", kModel);
    const int rows = 5000;
    ASSERT_EQ(Ets_Obj_Attr_Set_Int(n, "Rows.count", rows), 1);
    char path[64];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(path, sizeof path, "Rows [%d].Name", i);
        ASSERT_EQ(Ets_Obj_Attr_Set_Text(n, path, std::to_string(i * 7).c_str()), 1);
    }
    for (int i = 0; i < rows; i += 499)
        EXPECT_EQ(cell_text(n, "Rows [" + std::to_string(i) + "].Name"), std::to_string(i * 7)) << i;
    EXPECT_EQ(cell_text(n, "Rows.count"), std::to_string(rows));
}

TEST_F(EtsAttrPathCacheTest, OnePathTextServesTablesThatPlaceItsColumnApart) {
    // The same literal paths alternate between rows of tables whose columns sit at other
    // positions (and one table that lacks a column), through row handles and object paths.
    const char *left = R"({"attributes": {"T": {"type": "compound", "rows": 1,
        "columns": {"Name": "text", "Cost": "integer"}}}})";
    const char *right = R"({"attributes": {"T": {"type": "compound", "rows": 1,
        "columns": {"Cost": "integer", "Extra": "text", "Name": "text"}}}})";
    const char *bare = R"({"attributes": {"T": {"type": "compound", "rows": 1, "columns": {"Extra": "text"}}}})";
    struct Case {
        EtsT_Obj_Handle node;
        bool has_name, has_extra;
    };
    const Case cases[] = {{node("L", "pc_left", left), true, false},
                          {node("R", "pc_right", right), true, true},
                          {node("B", "pc_bare", bare), false, true}};
    for (int round = 0; round < 3; ++round) {
        for (const Case &c : cases) {
            const std::string name = "n" + std::to_string(round);
            EtsT_Obj_Handle t{};
            ASSERT_EQ(Ets_Obj_Attr_Get_Compound(c.node, "T", &t), 1);
            EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, t, ETSC_OBJTYPE_ROW, 0);
            EXPECT_EQ(Ets_Obj_Attr_Set_Text(row, "Name", name.c_str()), c.has_name ? 1 : 0);
            EXPECT_EQ(Ets_Obj_Attr_Set_Int(row, "Cost", round), c.has_name ? 1 : 0);
            ASSERT_EQ(Ets_Obj_Attr_Set_Compound(c.node, "T", t), 1);
            Ets_Obj_Destroy(t);
            EXPECT_EQ(cell_text(c.node, "T.Name"), c.has_name ? name : "<unreadable>");
            EXPECT_EQ(Ets_Obj_Attr_Set_Text(c.node, "T [0].Extra", name.c_str()), c.has_extra ? 1 : 0);
        }
    }
    EXPECT_EQ(cell_text(cases[0].node, "T [0].Cost"), "2");
    EXPECT_EQ(cell_text(cases[1].node, "T [0].Cost"), "2");
    EXPECT_EQ(cell_text(cases[1].node, "T [0].Extra"), "n2");
    EXPECT_EQ(cell_text(cases[0].node, "T [0].Extra"), "<unreadable>");
    EXPECT_EQ(cell_text(cases[2].node, "T [0].Extra"), "n2");
}

TEST_F(EtsAttrPathCacheTest, UndeclaredColumnsAddedByOnePathInManyRows) {
    // One path adds the same undeclared column to the open rows of several nodes and to a
    // fetched copy's row, before and after the path cache starts over.
    std::vector<EtsT_Obj_Handle> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(node(("O" + std::to_string(i)).c_str(), "pc_open_many", kModel));
    for (size_t i = 0; i < nodes.size(); ++i)
        ASSERT_EQ(Ets_Obj_Attr_Set_Text(nodes[i], "Open Row.Added", ("v" + std::to_string(i)).c_str()), 1);
    char path[64];
    for (int i = 0; i < 5000; ++i) { // more distinct paths than the cache keeps
        std::snprintf(path, sizeof path, "Open Row.Probe %d", i);
        EXPECT_EQ(Ets_Obj_Attr_Exists(nodes[0], path), 1);
    }
    std::snprintf(path, sizeof path, "%s", "Open Row.Added");
    ASSERT_EQ(Ets_Obj_Attr_Set_Text(nodes[1], path, "again"), 1);
    EtsT_Obj_Handle t{};
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(nodes[2], "Open Row", &t), 1);
    EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, t, ETSC_OBJTYPE_ROW, 0);
    ASSERT_EQ(Ets_Obj_Attr_Set_Text(row, "Second", "s"), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set_Compound(nodes[2], "Open Row", t), 1);
    Ets_Obj_Destroy(t);

    EXPECT_EQ(cell_text(nodes[0], "Open Row.Added"), "v0");
    EXPECT_EQ(cell_text(nodes[1], "Open Row.Added"), "again");
    EXPECT_EQ(cell_text(nodes[2], "Open Row.Added"), "v2");
    EXPECT_EQ(cell_text(nodes[2], "Open Row.Second"), "s");
    EXPECT_EQ(cell_text(nodes[0], "Open Row.Second"), "<unreadable>");
}

} // namespace
