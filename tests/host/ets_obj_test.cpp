// Host object model: copies of compound attributes, write-back, row counts with defaults,
// symbols, paths, missing attributes and invalid handles.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ets_obj_refused.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "support/cell_text.h"
#include "vos.h"

namespace {

using test_support::cell_integer;
using test_support::cell_text;

// A trimmed router: the tables the tests need and nothing else.
const char *kTrimmedRouter = R"({
  "attributes": {
    "name note": "text",
    "IP Routing Parameters": {
      "type": "compound", "rows": 1, "open": true,
      "columns": {
        "OS Version": "text",
        "Interface Information": {
          "type": "compound", "rows": 2,
          "columns": {
            "Name": "text",
            "Status": {"type": "symbol", "default": "Active",
                       "symbols": {"Shutdown": 0, "Active": 1, "Same as Parent": 2}},
            "MTU": {"type": "integer", "default": 1500, "symbols": {"Same as Parent": -3}},
            "Bandwidth": "double",
            "Address": {"type": "text", "default": "Auto Assigned", "symbols": {"No IP Address": 0}},
            "IP.Version": "integer",
            "Secondary Address Information": {
              "type": "compound", "rows": 0, "default": "None",
              "columns": {"Address": "text", "Subnet Mask": "text"}
            }
          }
        },
        "Static Routing Table": {"type": "compound", "rows": 0, "open": true}
      }
    },
    "OSPF Parameters": {"type": "compound", "rows": 1, "columns": {"Processes": {"type": "compound", "rows": 0}}}
  }
})";

class EtsObjTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{}, top{}, node{};

    void SetUp() override {
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register("t_router", kTrimmedRouter, err, sizeof err), 1) << err;
        Ets_Model_New(&model, "test");
        Ets_Topo_Top_Get(&top, model);
        Ets_Topo_Node_Create(&node, top, "R1", "t_router");
        ASSERT_EQ(Ets_Obj_Invalid(node), 0);
    }
    void TearDown() override { EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0) << "a fetched table was not released"; }
};

TEST_F(EtsObjTest, FetchedTableIsADetachedCopyUntilSetBack) {
    EtsT_Obj_Handle ip, other;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters", &ip), 1);
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters", &other), 1);
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 2);

    EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, ip, ETSC_OBJTYPE_ROW, 0);
    ASSERT_EQ(Ets_Obj_Attr_Set(row, "OS Version", "15.2"), 1);
    EXPECT_EQ(cell_text(row, "OS Version"), "15.2");
    EXPECT_EQ(cell_text(node, "IP Routing Parameters.OS Version"), "") << "the model changed before the write-back";

    ASSERT_EQ(Ets_Obj_Attr_Set(node, "IP Routing Parameters", ip), 1);
    EXPECT_EQ(cell_text(node, "IP Routing Parameters.OS Version"), "15.2");
    EXPECT_EQ(cell_text(other, "OS Version"), "") << "an earlier copy must not see later writes";

    // Writing through the copy after the write-back changes the copy only.
    Ets_Obj_Attr_Set(row, "OS Version", "16.1");
    EXPECT_EQ(cell_text(node, "IP Routing Parameters.OS Version"), "15.2");

    Ets_Obj_Destroy(ip);
    Ets_Obj_Destroy(other);
    EXPECT_EQ(Ets_Obj_Invalid(row), 1) << "a row handle dies with its table";
    Ets_Obj_Destroy(row); // harmless
    Ets_Obj_Destroy(ip);  // a second release is harmless too
}

TEST_F(EtsObjTest, InnerTablesMustBeSetBackBeforeTheirParent) {
    struct Case {
        const char *name;
        bool inner_first;
        const char *expected;
    };
    for (const Case &c : {Case{"inner first", true, "Gi0/0"}, Case{"outer first", false, ""}}) {
        SCOPED_TRACE(c.name);
        Ets_Topo_Node_Create(&node, top, c.name, "t_router");
        EtsT_Obj_Handle ip, ii;
        ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters", &ip), 1);
        ASSERT_EQ(Ets_Obj_Attr_Get(ip, "Interface Information", &ii), 1); // lands in row 0
        Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, ii, 0, 0), "Name", "Gi0/0");
        if (c.inner_first) {
            Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, ip, 0, 0), "Interface Information", ii);
            Ets_Obj_Attr_Set(node, "IP Routing Parameters", ip);
        } else {
            Ets_Obj_Attr_Set(node, "IP Routing Parameters", ip);
            Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, ip, 0, 0), "Interface Information", ii);
        }
        EXPECT_EQ(cell_text(node, "IP Routing Parameters.Interface Information [0].Name"), c.expected);
        Ets_Obj_Destroy(ii);
        Ets_Obj_Destroy(ip);
    }
}

TEST_F(EtsObjTest, CountGrowsWithDefaultRowsAndDropsTrailingRows) {
    EtsT_Obj_Handle ii;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters.Interface Information", &ii), 1);
    EXPECT_EQ(cell_integer(ii, "count"), 2) << "the model's default row count";
    Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, ii, 0, 1), "Name", "second");

    ASSERT_EQ(Ets_Obj_Attr_Set(ii, "count", 4), 1);
    EXPECT_EQ(Ets_Topo_Child_Count_Get(ii, 0), 4);
    EtsT_Obj_Handle r3 = Ets_Topo_Child_Get(nullptr, ii, 31, 3);
    EXPECT_EQ(cell_text(r3, "Status"), "Active");
    EXPECT_EQ(cell_integer(r3, "MTU"), 1500);
    EXPECT_EQ(cell_text(r3, "Secondary Address Information"), "None");
    EXPECT_EQ(cell_text(ii, "[1].Name"), "<unreadable>") << "a row index needs a table name";
    EXPECT_EQ(cell_text(Ets_Topo_Child_Get(nullptr, ii, 0, 1), "Name"), "second");

    ASSERT_EQ(Ets_Obj_Attr_Set(ii, "count", 1), 1);
    EXPECT_EQ(Ets_Obj_Invalid(r3), 1) << "row 3 was dropped";
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Child_Get(nullptr, ii, 0, 1)), 1);
    EXPECT_EQ(Ets_Obj_Attr_Set(ii, "count", -1), 0);
    Ets_Obj_Destroy(ii);

    // "X.count" on a path, straight into the model.
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "IP Routing Parameters.Interface Information.count", 3), 1);
    EXPECT_EQ(cell_integer(node, "IP Routing Parameters [0].Interface Information.count"), 3);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "IP Routing Parameters.Interface Information [2].Secondary Address Information.count", 2),
              1);
    EXPECT_EQ(cell_integer(node, "IP Routing Parameters.Interface Information[2].Secondary Address Information.count"), 2);
}

TEST_F(EtsObjTest, SymbolsReadAsCodesOrTexts) {
    EtsT_Obj_Handle row;
    EtsT_Obj_Handle ii;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters.Interface Information", &ii), 1);
    Ets_Topo_Child_Get(&row, ii, 0, 0);
    char buf[64];

    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(row, "Status", "Shutdown"), 1);
    EXPECT_EQ(cell_integer(row, "Status"), 0);
    EXPECT_EQ(cell_text(row, "Status"), "Shutdown");
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Get(row, "Status", buf), 1);
    EXPECT_STREQ(buf, "Shutdown");
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(row, "Status", "Sleeping"), 0);
    EXPECT_EQ(cell_text(row, "Status"), "Shutdown") << "a refused symbol changes nothing";
    EXPECT_EQ(Ets_Obj_Attr_Set(row, "Status", 2), 1) << "an integer attribute takes any code";
    EXPECT_EQ(cell_text(row, "Status"), "Same as Parent");

    // An integer with a symbol, a text with a symbol, a compound holding "None".
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(row, "MTU", "Same as Parent"), 1);
    EXPECT_EQ(cell_integer(row, "MTU"), -3);
    Ets_Obj_Attr_Set(row, "MTU", 9000);
    EXPECT_EQ(cell_text(row, "MTU"), "9000");
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(row, "Address", "No IP Address"), 1);
    EXPECT_EQ(cell_integer(row, "Address"), 0);
    EXPECT_EQ(Ets_Obj_Attr_Set(row, "Address", "10.0.0.1"), 1);
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Get(row, "Address", buf), 0) << "a plain text is no symbol";
    EXPECT_EQ(Ets_Obj_Attr_Set(row, "Secondary Address Information.count", 1), 1);
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Get(row, "Secondary Address Information", buf), 0);
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(row, "Secondary Address Information", "None"), 1);
    EXPECT_EQ(cell_integer(row, "Secondary Address Information.count"), 0);
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Get(row, "Secondary Address Information", buf), 1);
    EXPECT_STREQ(buf, "None");
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(row, "Secondary Address Information", "Not Configured"), 0);

    // From text: symbols or numbers for numeric attributes.
    EXPECT_EQ(Ets_Obj_Attr_Set_From_String(row, "MTU", "1400"), 1);
    EXPECT_EQ(cell_integer(row, "MTU"), 1400);
    EXPECT_EQ(Ets_Obj_Attr_Set_From_String(row, "Status", "Active"), 1);
    EXPECT_EQ(Ets_Obj_Attr_Set_From_String(row, "MTU", "14x"), 0);
    EXPECT_EQ(Ets_Obj_Attr_Set_From_String(row, "Bandwidth", "1.5e6"), 1);
    double bw = 0;
    EXPECT_EQ(Ets_Obj_Attr_Get(row, "Bandwidth", &bw), 1);
    EXPECT_DOUBLE_EQ(bw, 1.5e6);
    Ets_Obj_Destroy(ii);
}

TEST_F(EtsObjTest, ValuesKeepTheirTypes) {
    struct Case {
        const char *name;
        int32_t result;
        int32_t (*write)(EtsT_Obj_Handle row);
    };
    EtsT_Obj_Handle ii;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters.Interface Information", &ii), 1);
    EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, ii, 0, 0);
    static EtsT_Obj_Handle s_row;
    s_row = row;
    const Case cases[] = {
        {"text into integer", 0, [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "MTU", "big"); }},
        {"integer into text", 0, [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "Name", 5); }},
        {"fraction into integer", 0, [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "MTU", 1.5); }},
        {"whole real into integer", 1, [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "MTU", 1500.0); }},
        {"integer into real", 1, [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "Bandwidth", 64000); }},
        {"row handle as a table", 0,
         [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "Secondary Address Information", s_row); }},
        {"NULL text", 0, [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "Name", static_cast<const char *>(nullptr)); }},
        {"name with a dot", 1, [](EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "IP.Version", 4); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(row), c.result);
    }
    EXPECT_EQ(cell_integer(row, "IP.Version"), 4);
    EtsT_Obj_Handle ospf;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "OSPF Parameters", &ospf), 1);
    EXPECT_EQ(Ets_Obj_Attr_Set(node, "IP Routing Parameters", ospf), 0) << "a table of other columns is refused";
    Ets_Obj_Destroy(ospf);
    Ets_Obj_Destroy(ii);
}

TEST_F(EtsObjTest, MissingAttributesFailGetSetAndExists) {
    struct Case {
        EtsT_Obj_Handle h;
        const char *path;
        int32_t exists;
    };
    EtsT_Obj_Handle ip;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters", &ip), 1);
    const Case cases[] = {
        {node, "RIP Parameters", 0},
        {node, "IP Routing Parameters.Loopback Interfaces", 1}, // open row: any column
        {node, "IP Routing Parameters.Nope.Deeper", 0},
        {node, "IP Routing Parameters.Interface Information.Nope", 0},
        {node, "IP Routing Parameters.Interface Information [7].Name", 0},
        {node, "IP Routing Parameters.Interface Information [x].Name", 0},
        {node, "OSPF Parameters.Processes [0].Area", 0},
        {node, "", 0},
        {node, "IP Routing Parameters..OS Version", 0},
        {ip, "OS Version", 1},
        {ip, "count", 1},
        {node, "name", 1},
        {node, "model", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Ets_Obj_Attr_Exists(c.h, c.path), c.exists);
    }
    EtsT_Obj_Handle out = Ets_Obj_Invalid_Get(nullptr);
    EXPECT_EQ(Ets_Obj_Attr_Get(node, "RIP Parameters", &out), 0);
    EXPECT_EQ(Ets_Obj_Invalid(out), 1) << "a failed fetch leaves the out handle alone";
    EXPECT_EQ(Ets_Obj_Attr_Set(node, "RIP Parameters", 1), 0);
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(node, "RIP Parameters", "None"), 0);
    EXPECT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters.Loopback Interfaces", &out), 0)
        << "an open row accepts the column but it holds nothing yet";
    EXPECT_EQ(Ets_Obj_Attr_Set(ip, "Local Policy", "pol"), 1);
    EXPECT_EQ(cell_text(ip, "Local Policy"), "pol");

    char model_name[32];
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Get(node, "model", model_name), 1);
    EXPECT_STREQ(model_name, "t_router");
    Ets_Obj_Destroy(ip);
}

// "Written" tells a cell a writer set from one that shows its column's default: a value equal to
// the default counts as written, through a path, a fetched table set back, or a symbol; an
// untouched cell, a row count and a path that names no cell do not.
TEST_F(EtsObjTest, WrittenTellsAWrittenDefaultFromAnUntouchedCell) {
    const std::string ii = "IP Routing Parameters.Interface Information";
    ASSERT_EQ(Ets_Obj_Attr_Set(node, (ii + " [0].MTU").c_str(), 1500), 1); // the column's default
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Set(node, (ii + " [0].Status").c_str(), "Active"), 1);
    EtsT_Obj_Handle table;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, ii.c_str(), &table), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, table, 0, 1), "Bandwidth", 0.0), 1);
    EXPECT_EQ(Ets_Obj_Attr_Written(node, (ii + " [1].Bandwidth").c_str()), 0) << "not set back yet";
    ASSERT_EQ(Ets_Obj_Attr_Set(node, ii.c_str(), table), 1);
    Ets_Obj_Destroy(table);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "IP Routing Parameters.OS Version", ""), 1);

    struct Case {
        std::string path;
        int32_t written;
    };
    const Case cases[] = {
        {ii + " [0].MTU", 1},
        {ii + " [0].Status", 1},
        {ii + " [1].Bandwidth", 1},
        {"IP Routing Parameters.OS Version", 1}, // an empty text written
        {ii + " [1].MTU", 0},
        {ii + " [0].Bandwidth", 0},
        {ii + " [0].Name", 0},
        {ii + " [0].Secondary Address Information", 0},
        {ii + ".count", 0},
        {"IP Routing Parameters.count", 0},
        {ii + " [9].MTU", 0}, // no such row
        {ii + " [0].Mtu", 0}, // no such column
        {"name", 0},
        {"model", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Ets_Obj_Attr_Written(node, c.path.c_str()), c.written);
    }
    EXPECT_EQ(Ets_Obj_Attr_Written(node, nullptr), 0);
    EXPECT_EQ(Ets_Obj_Attr_Written(Ets_Obj_Invalid_Get(nullptr), "name note"), 0);

    // The tests' reader of the flag: a written default reads as its text, an untouched cell as
    // "not written", a path that names no cell as unreadable.
    EXPECT_EQ(test_support::cell_text_or_unset(node, ii + " [0].MTU"), "1500");
    EXPECT_EQ(test_support::cell_text_or_unset(node, ii + " [1].MTU"), test_support::kNotWritten);
    EXPECT_EQ(test_support::cell_text_or_unset(node, ii + " [0].Mtu"), "<unreadable>");
    EXPECT_EQ(test_support::cell_text_or_unset(node, ii + " [9].MTU"), "<unreadable>");
}

TEST_F(EtsObjTest, InvalidAndStaleHandlesFailQuietly) {
    EtsT_Obj_Handle ip, released;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters", &released), 1);
    EtsT_Obj_Handle released_row = Ets_Topo_Child_Get(nullptr, released, 0, 0);
    Ets_Obj_Destroy(released);
    EtsT_Obj_Handle zero;
    std::memset(&zero, 0, sizeof zero);
    EtsT_Obj_Handle garbage;
    std::memset(&garbage, 0x5a, sizeof garbage);

    for (EtsT_Obj_Handle h : {Ets_Obj_Invalid_Get(nullptr), zero, garbage, released, released_row}) {
        char buf[16] = "x";
        int32_t i = 7;
        double d = 7;
        EXPECT_EQ(Ets_Obj_Invalid(h), 1);
        EXPECT_EQ(Ets_Obj_Attr_Get(h, "count", &i), 0);
        EXPECT_EQ(i, 7);
        EXPECT_EQ(Ets_Obj_Attr_Get(h, "OS Version", buf), 0);
        EXPECT_EQ(Ets_Obj_Attr_Get(h, "OS Version", &d), 0);
        EXPECT_EQ(Ets_Obj_Attr_Get(h, "Interface Information", &ip), 0);
        EXPECT_EQ(Ets_Obj_Attr_Set(h, "OS Version", "1"), 0);
        EXPECT_EQ(Ets_Obj_Attr_Set(h, "count", 3), 0);
        EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(h, "Status", "Active"), 0);
        EXPECT_EQ(Ets_Obj_Attr_Exists(h, "OS Version"), 0);
        EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Child_Get(nullptr, h, 0, 0)), 1);
        EXPECT_EQ(Ets_Topo_Child_Count_Get(h, 0), 0);
        Ets_Obj_Destroy(h);
    }
    // Handles of a model that was replaced.
    EtsT_Obj_Handle old_node = node;
    Ets_Model_New(nullptr, "other");
    EXPECT_EQ(Ets_Obj_Invalid(old_node), 1);
    EXPECT_EQ(Ets_Obj_Attr_Set(old_node, "name note", "x"), 0);
    EXPECT_EQ(Ets_Model_Invalid(model), 1);
}

TEST_F(EtsObjTest, TextReadsAreBoundedAndTerminated) {
    std::string long_text(3000, 'a');
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "name note", long_text.c_str()), 1);
    char big[2048];
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "name note", big), 1);
    EXPECT_EQ(std::strlen(big), 1023u);
    char small[8];
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "name note", small), 1);
    EXPECT_STREQ(small, "aaaaaaa");
}

TEST_F(EtsObjTest, TopologyNodesSubnetsAndLinks) {
    EtsT_Obj_Handle net, r2, info, link, found;
    Ets_Topo_Subnet_Create(&net, top, "Imported Network");
    Ets_Topo_Node_Create(&r2, net, "R2.example.com", "t_router");
    ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(&info, top, "import_information", "import_info")), 0);
    Vos_Error_Print_Quiet_Set(1);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(nullptr, top, "bad", "../etc/passwd")), 1);
    Vos_Error_Print_Quiet_Set(0);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(nullptr, r2, "child of a node", "t_router")), 1);

    // "import_information" holds data for the model: it is no node and no child of any kind.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 11), 2);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 2), 2);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 1), 3); // the subnet and the two nodes
    EXPECT_EQ(Ets_Topo_Child_Count_Get(top, 11), 1);
    EXPECT_EQ(Ets_Topo_Child_Count_Get(top, 1), 2);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, model, "import_information")), 1);
    EXPECT_EQ(Ets_Obj_Type_Get(info), ETSC_OBJ_TYPE_UTILITY);
    EXPECT_EQ(Ets_Obj_Type_Is_A(Ets_Obj_Type_Get(info), 2), 0);
    {
        EtsT_Obj_List *list = Ets_Obj_List_Create();
        ASSERT_EQ(Ets_Topo_Object_List_Get(model, 2, list), 1);
        ASSERT_EQ(Ets_Topo_Child_List_Get(top, 1, list), 1);
        for (int32_t i = 0; i < Ets_Obj_List_Count_Get(list); ++i)
            EXPECT_EQ(Ets_Obj_Equal(Ets_Obj_List_Object_Get(nullptr, list, i), info), 0);
        EXPECT_EQ(Ets_Obj_List_Count_Get(list), 4); // two nodes, then node R1 and the subnet below top
        Ets_Obj_List_Destroy(list);
    }
    EXPECT_EQ(Ets_Obj_Equal(Ets_Topo_Object_Get(nullptr, model, 11, 1), r2), 1);
    EXPECT_EQ(Ets_Topo_Child_Count_Get(top, 8), 1);
    EXPECT_EQ(Ets_Topo_Child_Count_Get(net, 11), 1);
    EXPECT_EQ(Ets_Obj_Equal(Ets_Topo_Child_Get(nullptr, top, 8, 0), net), 1);

    ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Find(&found, model, "R2.example.com")), 0);
    EXPECT_EQ(Ets_Obj_Equal(found, r2), 1);
    EXPECT_EQ(Ets_Obj_Equal(Ets_Obj_From_Hname_Get(nullptr, model, "top.Imported Network.R2.example.com"), r2), 1);
    EXPECT_EQ(Ets_Obj_Equal(Ets_Obj_From_Hname_Get(nullptr, model, "top.import_information"), info), 1);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Obj_From_Hname_Get(nullptr, model, "top.nothing")), 1);
    EXPECT_EQ(Ets_Obj_Attr_Set(info, "Import Options [0].Create Logical Subnets", 1), 1);
    EXPECT_EQ(cell_text(info, "Import Options [0].Create Logical Subnets"), "Enabled");
    EXPECT_EQ(cell_text(info, "ToviS Project Name"), "None");

    // Renaming keeps the name index right.
    ASSERT_EQ(Ets_Obj_Attr_Set(r2, "name", "R2"), 1);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, model, "R2.example.com")), 1);
    EXPECT_EQ(Ets_Obj_Equal(Ets_Topo_Node_Find(nullptr, model, "R2"), r2), 1);

    Ets_Topo_Link_Create(&link, node, "Gi0/0", r2, "Gi0/1", nullptr, 1);
    EtsT_Obj_Handle pvc = Ets_Topo_Link_Create(nullptr, node, "S0/0.1", r2, "S0/0.2", "pvc", 0);
    char name[64], port[32];
    ASSERT_EQ(Ets_Obj_Attr_Get(link, "name", name), 1);
    EXPECT_STREQ(name, "R1 <-> R2");
    EtsT_Obj_Handle end;
    ASSERT_EQ(Ets_Topo_Link_End_Get(link, 1, &end, port, sizeof port), 1);
    EXPECT_EQ(Ets_Obj_Equal(end, r2), 1);
    EXPECT_STREQ(port, "Gi0/1");

    struct Case {
        const char *name;
        EtsT_Obj_Handle object;
        int32_t assoc, kind, count;
    };
    const Case cases[] = {
        {"links of R1, out", node, 3, 7, 2},  {"links of R1, in", node, 4, 7, 1},   {"links of R2, in", r2, 1, 4, 2},
        {"ends of a link", link, 3, 11, 2},   {"source of a pvc", pvc, 3, 11, 1},   {"nodes next to R1", node, 4, 11, 1},
        {"subnets of a link", link, 3, 8, 0}, {"unknown direction", node, 9, 7, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ets_Topo_Assoc_Count_Get(c.object, c.assoc, c.kind), c.count);
    }
    EXPECT_EQ(Ets_Obj_Equal(Ets_Topo_Assoc_Get(nullptr, pvc, 4, 11, 0), r2), 1);
    EXPECT_EQ(Ets_Obj_Equal(Ets_Topo_Assoc_Get(nullptr, link, 3, 11, 1), r2), 1);
    PrgT_List list;
    prg_list_init(&list);
    ASSERT_EQ(Ets_Topo_Assoc_List_Get(node, 3, 4, &list), 1);
    ASSERT_EQ(prg_list_size(&list), 2);
    auto *first = static_cast<EtsT_Obj_Handle *>(prg_list_remove(&list, PRGC_LISTPOS_HEAD));
    EXPECT_EQ(Ets_Obj_Equal(*first, link), 1);
    prg_mem_free(first);
    prg_list_clear(&list, prg_mem_free);
}

TEST(EtsModelFiles, ShippedModelsHoldTheEngineTables) {
    Ets_Node_Model_Dir_Set(nullptr);
    EtsT_Obj_Handle top, node;
    Ets_Topo_Top_Get(&top, Ets_Model_New(nullptr, "models"));
    const char *tables[] = {
        "IP Routing Parameters.Interface Information",
        "IP Routing Parameters.Loopback Interfaces",
        "IP Routing Parameters.Tunnel Interfaces",
        "IP Routing Parameters.Aggregate Interfaces",
        "IP Routing Parameters.VLAN Interfaces",
        "IP Routing Parameters.BVI Interfaces",
        "IP Routing Parameters.Service Interfaces",
        "IP Routing Parameters.Static Routing Table",
        "OSPF Parameters.Processes",
        "OSPF Parameters.Aggregate Interfaces",
        "BGP Parameters",
        "RIP Parameters.Process Parameters",
        "RIP Parameters.Service Interfaces",
        "IGRP Parameters.Processes",
        "EIGRP Parameters.Process Parameters",
        "IS-IS Parameters.Processes",
        "MPLS Parameters.Explicit Routes",
        "MPLS Parameters.Traffic Mapping Configuration",
        "RSVP Protocol Parameters.Interface Information",
        "LDP Parameters.Loopback Interfaces",
        "HSRP Parameters",
        "VRRP Parameters.Interface Information",
        "IPSec Parameters.IPSec Information",
        "IPSec Parameters.VLAN Interfaces",
        "RSRB Parameters",
        "DLSw+ Parameters",
        "Transparent Bridge Parameters",
        "IPX Parameters",
        "VRF Instances",
        "BGP Based.Instance Information",
        "BGP Based.Interface Information",
        "NHRP Parameters.Tunnel Interfaces",
        "NAT Parameters.Interface Information",
        "Firewall Parameters.Interface Information",
        "PIX Parameters",
        "Netscreen Parameters.Global Configurations.Interface Information",
        "Netscreen Parameters.Global Configurations.Tunnel Interfaces",
    };
    for (const char *model : {"router", "router_switch", "firewall"}) {
        SCOPED_TRACE(model);
        ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(&node, top, model, model)), 0);
        for (const char *path : tables) {
            SCOPED_TRACE(path);
            EtsT_Obj_Handle t;
            ASSERT_EQ(Ets_Obj_Attr_Get(node, path, &t), 1);
            Ets_Obj_Destroy(t);
        }
    }
    ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(&node, top, "sw", "switch")), 0);
    EXPECT_EQ(Ets_Obj_Attr_Exists(node, "Switch System Management Parameters.SNMP Parameters"), 1);
    EXPECT_EQ(Ets_Obj_Attr_Exists(node, "IP Routing Parameters"), 0);
    EXPECT_EQ(Ets_Obj_Attr_Exists(node, "Import Information"), 0); // an extended attribute, added on demand
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0);
}

TEST(EtsModelFiles, BadDefinitionsAreRefusedWithAReason) {
    struct Case {
        const char *name;
        const char *json;
        const char *reason;
    };
    const Case cases[] = {
        {"not json", "{", "parse error"},
        {"unknown type", R"({"attributes": {"a": "colour"}})", "unknown type or definition"},
        {"bad symbol default", R"({"attributes": {"a": {"type": "symbol", "symbols": {"On": 1}, "default": "Off"}}})",
         "unknown symbol"},
        {"unknown use", R"({"attributes": {"a": {"use": "nothing"}}})", "unknown definition"},
        {"extends itself", R"({"extends": "t_loop", "attributes": {}})", "nests too deeply"},
        {"range of a text", R"({"attributes": {"a": {"type": "text", "range": [1, 2]}}})", "only a number has a range"},
        {"range upside down", R"({"attributes": {"a": {"type": "integer", "range": [5, 1]}}})", "must be [low, high]"},
        {"range of one number", R"({"attributes": {"a": {"type": "integer", "range": 5}}})", "must be [low, high]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        char err[512] = "";
        EXPECT_EQ(Ets_Node_Model_Register("t_loop", c.json, err, sizeof err), 0);
        EXPECT_NE(std::string(err).find(c.reason), std::string::npos) << err;
    }
}

// A write the model takes but whose value looks wrong for its column is counted: an integer -1
// where the column has no symbol of that code, a number outside the column's declared range that
// is none of its symbols. Through a path, a fetched table's row or a text.
TEST(EtsModelFiles, DoubtfulValuesAreTakenAndCounted) {
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("t_ranged", R"({"attributes": {
        "Plain": "integer",
        "Auto": {"type": "integer", "symbols": {"Auto": -1}},
        "VLAN": {"type": "integer", "range": [1, 4094], "symbols": {"None": 0}},
        "Rate": {"type": "double", "range": [0, 100]},
        "Note": "text",
        "Table": {"type": "compound", "rows": 1, "columns": {"Plain": "integer"}}}})",
                                      err, sizeof err),
              1)
        << err;
    EtsT_Obj_Handle model, top, node, table;
    Ets_Model_New(&model, "doubtful");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&node, top, "N1", "t_ranged");
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "Table", &table), 1);
    const EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, table, 0, 0);
    struct Case {
        const char *name;
        int32_t (*write)(EtsT_Obj_Handle node, EtsT_Obj_Handle row);
        int64_t doubtful;
    };
    const Case cases[] = {
        {"-1 in a plain integer", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Plain", -1); }, 1},
        {"-1 as text", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set_From_String(n, "Plain", "-1"); }, 1},
        {"-1 as a whole real", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Plain", -1.0); }, 1},
        {"-1 in a table row", [](EtsT_Obj_Handle, EtsT_Obj_Handle r) { return Ets_Obj_Attr_Set(r, "Plain", -1); }, 1},
        {"-1 by a long path", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Table [0].Plain", -1); }, 1},
        {"0 and -2 in a plain integer",
         [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Plain", 0) & Ets_Obj_Attr_Set(n, "Plain", -2); },
         0},
        {"-1 that is a symbol", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Auto", -1); }, 0},
        {"the range's ends",
         [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "VLAN", 1) & Ets_Obj_Attr_Set(n, "VLAN", 4094); },
         0},
        {"a symbol outside the range", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "VLAN", 0); }, 0},
        {"above the range", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "VLAN", 4095); }, 1},
        {"-1 below the range", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "VLAN", -1); }, 1},
        {"a real in its range", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Rate", 99.5); }, 0},
        {"a real below its range", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Rate", -0.5); }, 1},
        {"a text -1", [](EtsT_Obj_Handle n, EtsT_Obj_Handle) { return Ets_Obj_Attr_Set(n, "Note", "-1"); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t before = Ets_Obj_Doubtful_Values_Count();
        EXPECT_EQ(c.write(node, row), 1) << "the model takes the value";
        EXPECT_EQ(Ets_Obj_Doubtful_Values_Count() - before, c.doubtful);
    }
    EXPECT_EQ(cell_integer(node, "VLAN"), -1);
    Ets_Obj_Destroy(table);
}

// Released table copies make room for later fetches: a released handle stays invalid, a later
// copy shows the model as it is then, and the copies stay detached from each other.
TEST_F(EtsObjTest, ReleasedTableHandlesStayInvalidWhenLaterFetchesReuseTheirPlace) {
    std::vector<EtsT_Obj_Handle> released;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string version = "v" + std::to_string(round);
        ASSERT_EQ(Ets_Obj_Attr_Set(node, "IP Routing Parameters.OS Version", version.c_str()), 1);
        EtsT_Obj_Handle ip, row;
        ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters", &ip), 1);
        for (EtsT_Obj_Handle old : released) EXPECT_EQ(Ets_Obj_Invalid(old), 1);
        row = Ets_Topo_Child_Get(nullptr, ip, ETSC_OBJTYPE_ROW, 0);
        EXPECT_EQ(cell_text(row, "OS Version"), version) << "a fetch copies the model as it is now";
        Ets_Obj_Attr_Set(row, "OS Version", "changed in the copy");
        EXPECT_EQ(cell_text(node, "IP Routing Parameters.OS Version"), version);
        Ets_Obj_Destroy(ip);
        EXPECT_EQ(Ets_Obj_Invalid(ip), 1);
        EXPECT_EQ(Ets_Obj_Attr_Set(row, "OS Version", "x"), 0) << "a row of a released copy takes no write";
        released.push_back(ip);
    }
}

} // namespace

namespace {

struct refused_seen {
    std::vector<std::string> lines;
    static void note(const char *where, const char *path, const char *what, void *context) {
        static_cast<refused_seen *>(context)->lines.push_back(std::string(what) + " " + path + " on " + where);
    }
};

/* Which failed operations count as refused and reach the hook: a write the model does not take,
 * a read of an attribute it does not declare, and a table fetch of a column an open table only
 * accepts (the fetch fails and a writer filling that table would lose its rows); a read of an
 * undeclared scalar cell of an open table, or of a declared cell, does not. */
TEST_F(EtsObjTest, RefusedOperationsReachTheHookWithTheirPath) {
    refused_seen seen;
    Ets_Obj_Refused_Attrs_Hook_Set(&refused_seen::note, &seen);
    const int64_t before = Ets_Obj_Refused_Attrs_Count();
    char text[64];
    int32_t n = 0;
    EtsT_Obj_Handle table;
    const struct {
        const char *label;
        std::function<int32_t()> op;
        const char *line; /* nullptr: not refused */
    } cases[] = {
        {"undeclared write", [&] { return Ets_Obj_Attr_Set(node, "Nothing Such", 3); }, "write Nothing Such on object 'R1'"},
        {"bad symbol",
         [&] { return Ets_Obj_Attr_Symbol_Set(node, "IP Routing Parameters.Interface Information [0].Status", "Up"); },
         "write IP Routing Parameters.Interface Information [0].Status on object 'R1'"},
        {"undeclared read", [&] { return Ets_Obj_Attr_Get(node, "Nothing Such", &n); }, "read Nothing Such on object 'R1'"},
        {"open table's undeclared table", [&] { return Ets_Obj_Attr_Get(node, "IP Routing Parameters.Fate Sharing", &table); },
         "read IP Routing Parameters.Fate Sharing on object 'R1'"},
        {"open table's unset cell", [&] { return Ets_Obj_Attr_Get(node, "IP Routing Parameters.Router Note", text); }, nullptr},
        {"declared cell", [&] { return Ets_Obj_Attr_Get(node, "IP Routing Parameters.OS Version", text); }, nullptr},
    };
    size_t expected = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        c.op();
        if (!c.line) {
            EXPECT_EQ(seen.lines.size(), expected);
            continue;
        }
        ASSERT_EQ(seen.lines.size(), ++expected);
        EXPECT_EQ(seen.lines.back(), c.line);
    }
    EXPECT_EQ(Ets_Obj_Refused_Attrs_Count() - before, static_cast<int64_t>(expected));
    Ets_Obj_Refused_Attrs_Hook_Set(nullptr, nullptr);
    Ets_Obj_Attr_Set(node, "Nothing Such", 3);
    EXPECT_EQ(seen.lines.size(), expected) << "a removed hook hears nothing";
}

} // namespace
