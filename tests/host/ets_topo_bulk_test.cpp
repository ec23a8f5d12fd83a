/* The host's inner helpers for whole-model passes must leave and read exactly what the public
 * calls do: a link made with its texts at once against one made by a run of writes, and a table
 * view's texts against Ets_Obj_Attr_Get_Text / Ets_Obj_Attr_Symbol_Get on a fetched copy. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ets_install.h"
#include "ets_topo.h"
#include "ets_topo_bulk.h"
#include "support/obj_text.h"

namespace {

// Compares two bulk helpers with the public calls whose results they must reproduce. Each link is
// built twice between the same two nodes, once by creation plus single writes and once in one
// call, and the printed forms must match. The table test fills nested rows on fetched copies,
// stores the copies in the node, and then reads the cells both through the public calls and
// through a view. The fixture makes a new model for each test, and node() registers the JSON
// below, whose defaults and symbols decide what an unwritten cell shows.
const char *kModel = R"({"attributes": {
    "Name": "text",
    "Outer": {"type": "compound", "rows": 1, "open": true, "columns": {
      "Ports": {"type": "compound", "rows": 0, "open": true, "columns": {
        "Name": "text",
        "Status": {"type": "symbol", "default": "Active", "symbols": {"Shutdown": 0, "Active": 1}},
        "Address": {"type": "text", "default": "Auto Assigned"},
        "Kind": {"type": "text", "default": "a", "symbols": {"a": 1, "b": 2}},
        "MTU": {"type": "integer", "default": 1500, "symbols": {"Same as Parent": -3}},
        "Rate": {"type": "double", "default": 2.5},
        "Subs": {"type": "compound", "rows": 0, "default": "None", "columns": {"Name": "text"}}}}}}}})";

class EtsTopoBulkTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{}, top{};

    void SetUp() override {
        Ets_Model_New(&model, "bulk");
        Ets_Topo_Top_Get(&top, model);
    }
    // A compound fetched with Ets_Obj_Attr_Get_Compound is a copy that the test has to destroy.
    // One left behind fails here, after the body, so look for a missing Ets_Obj_Destroy.
    void TearDown() override { EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0); }

    // Registers the same model under the same name on every call, so a repeated registration must
    // also return 1. The checks do not end the test, so a failed creation still hands its handle
    // back to the caller.
    EtsT_Obj_Handle node(const char *name) {
        char err[512] = "";
        EXPECT_EQ(Ets_Node_Model_Register("bulk_node", kModel, err, sizeof err), 1) << err;
        EtsT_Obj_Handle n{};
        Ets_Topo_Node_Create(&n, top, name, "bulk_node");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    // Everything Ets_Obj_Print shows of an object.
    static std::string printed(EtsT_Obj_Handle h) { return test_support::obj_printed(h); }
};

TEST_F(EtsTopoBulkTest, ALinkMadeWithItsTextsEqualsOneMadeByWrites) {
    EtsT_Obj_Handle a = node("a"), b = node("b");
    const std::string long_text(2000, 'x');
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, std::string>> texts;
    };
    // The order inside a case matters, because it is the order of the writes. With x=1, y=2, x=3
    // the link must end with x holding 3 in first place and y holding 2 after it.
    const Case cases[] = {
        {"plain names in order",
         {{"creation source", "DCI Import"},
          {"creation data", "DCI.Inferred"},
          {"model", "ppp_adv"},
          {"transmitter a", "a.pt_0_0"},
          {"transmitter b", "b.pt_12_0"}}},
        {"a name written twice keeps its first place", {{"x", "1"}, {"y", "2"}, {"x", "3"}}},
        {"empty and long texts", {{"e", ""}, {"l", long_text}}},
        {"a dotted name goes through the public write", {{"p", "1"}, {"Dotted.Name", "2"}, {"q", "3"}}},
        {"the link's name is written as its name", {{"k", "1"}, {"name", "renamed"}}},
        {"no texts", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EtsT_Obj_Handle by_writes{};
        Ets_Topo_Link_Create(&by_writes, a, "p1", b, "p2", "L", 1);
        ASSERT_EQ(Ets_Obj_Invalid(by_writes), 0);
        // The reference link exists before its texts are written, and they arrive one by one in
        // the order of the case.
        for (const auto &[name, value] : c.texts) Ets_Obj_Attr_Set_Text(by_writes, name, value.c_str());
        std::vector<ets::AttrText> texts;
        for (const auto &[name, value] : c.texts) texts.push_back({name, value});
        EtsT_Obj_Handle at_once{};
        // The length of an initializer list is fixed at compile time, so a vector cannot be turned
        // into one. Each length in use needs its own branch; a new case with one or four texts
        // ends in FAIL until a branch is added for it.
        switch (texts.size()) { // an initializer list of the case's length
        case 0:
            at_once = ets::link_create_with_texts(a, "p1", b, "p2", "L", true, {});
            break;
        case 2:
            at_once = ets::link_create_with_texts(a, "p1", b, "p2", "L", true, {texts[0], texts[1]});
            break;
        case 3:
            at_once = ets::link_create_with_texts(a, "p1", b, "p2", "L", true, {texts[0], texts[1], texts[2]});
            break;
        case 5:
            at_once =
                ets::link_create_with_texts(a, "p1", b, "p2", "L", true, {texts[0], texts[1], texts[2], texts[3], texts[4]});
            break;
        default:
            FAIL() << "no case of " << texts.size() << " texts";
        }
        ASSERT_EQ(Ets_Obj_Invalid(at_once), 0);
        EXPECT_EQ(printed(at_once), printed(by_writes));
        // Reads each text back from both links and compares the return values as well as the
        // contents. The 2000-character text fits the 2048-byte buffers together with its null, so
        // it is compared in full.
        for (const auto &[name, value] : c.texts) {
            char x[2048] = "", y[2048] = "";
            EXPECT_EQ(Ets_Obj_Attr_Get_Text(at_once, name, x, sizeof x), Ets_Obj_Attr_Get_Text(by_writes, name, y, sizeof y));
            EXPECT_STREQ(x, y) << name;
        }
    }
    // A link between objects that are no nodes is not made, and nothing is written.
    EXPECT_EQ(Ets_Obj_Invalid(ets::link_create_with_texts(a, "p", top, "q", "bad", true, {{"x", "1"}})), 1);
    // Six cases with two links each give 12, so the refused link has added nothing to the model.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_LINK), 12);
}

TEST_F(EtsTopoBulkTest, LinksMadeOneAfterAnotherWithTheSameNamesKeepTheirOwnTexts) {
    EtsT_Obj_Handle a = node("a"), b = node("b");
    // The names come from one buffer that changes between links: a name is taken for its text,
    // never for where it lies (a dotted one still goes through the public write).
    char changing[32];
    struct Case {
        const char *name;
        const char *first, *second;
    };
    // The two values of a case go onto separate links made one after the other with equal names. A
    // long text followed by an empty one would show anything carried over from the previous link.
    const Case cases[] = {
        {"model", "ppp_adv", "10Gbps_Ethernet"},   {"model", "a text longer than a short one", ""},
        {"transmitter a", "a.pt_0_0", "a.pt_1_0"}, {"Dotted.Name", "1", "2"},
        {"model", "ppp_adv", "ppp_adv"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer is overwritten in place, so the name keeps its address while its text goes
        // from model to transmitter a and on to Dotted.Name. A lookup remembered by address would
        // write under the previous name.
        std::snprintf(changing, sizeof changing, "%s", c.name);
        for (const char *value : {c.first, c.second}) {
            EtsT_Obj_Handle by_writes{};
            Ets_Topo_Link_Create(&by_writes, a, "p1", b, "p2", "L", 1);
            Ets_Obj_Attr_Set_Text(by_writes, "creation source", "DCI Import");
            Ets_Obj_Attr_Set_Text(by_writes, changing, value);
            // This name was already set two writes earlier, with another name in between, so value
            // has to replace DCI Import without adding a second attribute.
            Ets_Obj_Attr_Set_Text(by_writes, "creation source", value);
            const EtsT_Obj_Handle at_once = ets::link_create_with_texts(
                a, "p1", b, "p2", "L", true, {{"creation source", "DCI Import"}, {changing, value}, {"creation source", value}});
            ASSERT_EQ(Ets_Obj_Invalid(at_once), 0);
            EXPECT_EQ(printed(at_once), printed(by_writes)) << value;
        }
    }
}

TEST_F(EtsTopoBulkTest, ATableViewReadsWhatTheAttributeReadsGive) {
    EtsT_Obj_Handle n = node("r");
    EtsT_Obj_Handle outer{}, ports{};
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(n, "Outer", &outer), 1);
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(Ets_Topo_Child_Get(nullptr, outer, ETSC_OBJTYPE_ROW, 0), "Ports", &ports), 1);
    // Ports is defined with no rows; writing count makes the four that row() fetches.
    ASSERT_EQ(Ets_Obj_Attr_Set_Int(ports, "count", 4), 1);
    // Captures ports by reference. After ports is destroyed and fetched again below, the same
    // lambda therefore reads rows of the new copy and not of the old one.
    auto row = [&](int32_t i) { return Ets_Topo_Child_Get(nullptr, ports, ETSC_OBJTYPE_ROW, i); };
    // Row 0 keeps every default; the others set each kind of value a cell may hold.
    Ets_Obj_Attr_Set_Text(row(1), "Name", "GigabitEthernet0/0.100 with a long name");
    Ets_Obj_Attr_Symbol_Set(row(1), "Status", "Shutdown");
    Ets_Obj_Attr_Set_Text(row(1), "Address", "10.0.0.1");
    // -3 is the code of the symbol Same as Parent, so this integer cell also has a symbol to read,
    // while the 9000 in row 2 matches none.
    Ets_Obj_Attr_Set_Int(row(1), "MTU", -3);
    Ets_Obj_Attr_Set_Double(row(1), "Rate", 0.1);
    Ets_Obj_Attr_Symbol_Set(row(1), "Kind", "b");
    Ets_Obj_Attr_Set_Int(row(2), "MTU", 9000);
    Ets_Obj_Attr_Set_Int(row(2), "Status", 7);  // a code no symbol names
    Ets_Obj_Attr_Set_Text(row(2), "Kind", "c"); // a text outside the symbols
    // Extra Column is not in the model text, and neither is Other Extra in row 3. Each is written
    // to a single row, so the other rows show how a column they lack is read.
    Ets_Obj_Attr_Set_Text(row(2), "Extra Column", "open");
    Ets_Obj_Attr_Set_Int(row(3), "Other Extra", 12);
    // The dotted name reaches into the nested table of the row and gives its Subs two rows.
    Ets_Obj_Attr_Set_Int(row(3), "Subs.count", 2);
    Ets_Obj_Attr_Set_Text(row(3), "Address", std::string(1500, 'z').c_str());
    // The copies are stored from the inside out: ports into row 0 of outer, then outer into the
    // node. The node has to receive an outer that already holds the filled table.
    ASSERT_EQ(Ets_Obj_Attr_Set_Compound(Ets_Topo_Child_Get(nullptr, outer, ETSC_OBJTYPE_ROW, 0), "Ports", ports), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set_Compound(n, "Outer", outer), 1);
    Ets_Obj_Destroy(ports);
    Ets_Obj_Destroy(outer);

    // Fetched again after the writes: the public reads on a copy are the reference.
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(n, "Outer", &outer), 1);
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(Ets_Topo_Child_Get(nullptr, outer, ETSC_OBJTYPE_ROW, 0), "Ports", &ports), 1);
    // The view starts from the node itself, while the expected texts come from the fetched copies.
    // The node is not written again while the view is in use.
    const ets::TableView view = ets::TableView::of_object(n, "Outer").table_at(0, "Ports");
    ASSERT_TRUE(view.valid());
    ASSERT_EQ(view.rows(), 4);
    const char *columns[] = {"Name", "Status", "Address",      "Kind",        "MTU",
                             "Rate", "Subs",   "Extra Column", "Other Extra", "Missing"};
    std::string got;
    for (int32_t r = 0; r < 4; ++r)
        for (const char *column : columns)
            for (bool symbol_only : {false, true}) {
                SCOPED_TRACE(std::string("row ") + std::to_string(r) + " " + column + (symbol_only ? " symbol" : " text"));
                char want[ETSC_ATTR_TEXT_MAX + 1] = "";
                const int32_t ok = symbol_only ? Ets_Obj_Attr_Symbol_Get(row(r), column, want, sizeof want)
                                               : Ets_Obj_Attr_Get_Text(row(r), column, want, sizeof want);
                // got still holds the text of the previous cell, so the comparison after this one
                // also requires a failed read to leave it empty.
                EXPECT_EQ(view.text_at(r, column, symbol_only, got), ok == 1);
                EXPECT_EQ(got, ok == 1 ? std::string(want) : std::string());
            }
    // Columns found once read the same, also when rows of another definition are read between.
    std::vector<ets::TableView::Column> found;
    for (const char *column : columns) found.emplace_back(column);
    // This is the table that was given two rows above; its definition has the single column Name.
    const ets::TableView subs = view.table_at(3, "Subs");
    for (int32_t r = 0; r < 4; ++r)
        for (size_t k = 0; k < found.size(); ++k)
            for (bool symbol_only : {false, true}) {
                SCOPED_TRACE(std::string("row ") + std::to_string(r) + " " + columns[k] + (symbol_only ? " symbol" : " text"));
                std::string by_name;
                const bool ok = view.text_at(r, columns[k], symbol_only, by_name);
                EXPECT_EQ(view.text_at(r, found[k], symbol_only, got), ok);
                EXPECT_EQ(got, by_name);
                // The same Column object is used on view and on subs in turn. Ports rows define
                // seven columns and Subs rows one, so a position found in one definition must not
                // be applied to the other. The call refills both got and by_name, which makes the
                // next comparison one of Subs cells.
                EXPECT_EQ(subs.text_at(0, found[k], symbol_only, got), subs.text_at(0, columns[k], symbol_only, by_name));
                EXPECT_EQ(got, by_name);
                // Columns such as Name are no tables, so rows() is also called on views that are
                // not valid, and there the two lookups just have to agree.
                EXPECT_EQ(view.table_at(r, found[k]).rows(), view.table_at(r, columns[k]).rows());
            }
    EXPECT_FALSE(view.text_at(4, found[0], false, got)) << "past the last row";
    EXPECT_FALSE(ets::TableView().text_at(0, found[0], false, got));
    EXPECT_EQ(view.table_at(3, "Subs").rows(), 2);
    // Subs.count was written in row 3 alone, so the table in row 0 exists without rows.
    EXPECT_EQ(view.table_at(0, "Subs").rows(), 0);
    EXPECT_FALSE(view.table_at(0, "Name").valid()) << "a text is no table";
    EXPECT_FALSE(view.table_at(4, "Subs").valid()) << "past the last row";
    EXPECT_FALSE(view.text_at(-1, "Name", false, got));
    // Name is a text attribute of the node, and Outer belongs to the node's model and not to top,
    // so neither yields a table.
    EXPECT_FALSE(ets::TableView::of_object(n, "Name").valid());
    EXPECT_FALSE(ets::TableView::of_object(top, "Outer").valid());
    EXPECT_FALSE(ets::TableView().table_at(0, "Ports").valid());
    Ets_Obj_Destroy(ports);
    Ets_Obj_Destroy(outer);
}

} // namespace
