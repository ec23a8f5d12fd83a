/* Host object model storage: texts held inline or shared, equal small rows and symbol-only
 * tables shared between cells, rows grown cell by cell in any column order, undeclared columns,
 * one-row tables held in their cells.
 * Whatever is shared, a write changes only the place it names. */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ets_internal.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "support/cell_text.h"
#include "vos.h"

namespace {

using test_support::cell_integer;
using test_support::cell_text;

const char *kValueRouter = R"({
  "attributes": {
    "Ports": {
      "type": "compound", "rows": 1, "open": true,
      "columns": {
        "Interface Information": {
          "type": "compound", "rows": 0,
          "columns": {
            "Name": "text",
            "Status": {"type": "symbol", "default": "Active", "symbols": {"Shutdown": 0, "Active": 1}},
            "MTU": {"type": "integer", "default": 1500},
            "Bandwidth": "double",
            "Address": "text",
            "Mask": "text",
            "Description": "text",
            "VLAN": "integer",
            "Speed": "double",
            "Duplex": "text",
            "Area": "text",
            "Secondary Address Information": {
              "type": "compound", "rows": 0, "default": "None",
              "columns": {"Address": "text", "Subnet Mask": "text"}
            }
          }
        }
      }
    },
    "OSPF": {
      "type": "compound", "rows": 1,
      "columns": {"Interface Information": {"type": "compound", "rows": 0, "columns": {
        "Name": "text", "Cost": "integer",
        "Timers": {"type": "compound", "rows": 1, "columns": {"Hello": {"type": "integer", "default": 10}, "Dead": "integer"}}}}}
    }
  }
})";

class EtsValueTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{}, top{}, node{};

    void SetUp() override {
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register("t_value_router", kValueRouter, err, sizeof err), 1) << err;
        Ets_Model_New(&model, "values");
        Ets_Topo_Top_Get(&top, model);
        Ets_Topo_Node_Create(&node, top, "R1", "t_value_router");
        ASSERT_EQ(Ets_Obj_Invalid(node), 0);
    }
    void TearDown() override { EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0) << "a fetched table was not released"; }

    static std::string row_path(const char *table, int row, const char *column) {
        return std::string(table) + ".Interface Information [" + std::to_string(row) + "]." + column;
    }
};

TEST_F(EtsValueTest, TextsOfEveryLengthReadBackAsWritten) {
    // Around the inline limit, long texts, texts that differ only at the end, and one written
    // into many cells (one shared copy), then overwritten in one of them.
    std::vector<std::string> texts = {"",
                                      "a",
                                      "Gi0/0",
                                      "255.255.255.0",
                                      "172.16.100.10",
                                      "10.100.200.300",
                                      "GigabitEthernet0/0/0",
                                      "GigabitEthernet0/0/1",
                                      std::string(1000, 'x'),
                                      "quote \" and \\ and \n inside"};
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports.Interface Information.count", static_cast<int32_t>(texts.size() * 2)), 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("Ports", static_cast<int>(i), "Description").c_str(), texts[i].c_str()), 1);
        ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("Ports", static_cast<int>(texts.size() + i), "Description").c_str(),
                                   texts[i].c_str()),
                  1);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell_text(node, row_path("Ports", static_cast<int>(i), "Description")), texts[i]);
        EXPECT_EQ(cell_text(node, row_path("Ports", static_cast<int>(texts.size() + i), "Description")), texts[i]);
    }
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("Ports", 6, "Description").c_str(), "changed"), 1);
    EXPECT_EQ(cell_text(node, row_path("Ports", 6, "Description")), "changed");
    EXPECT_EQ(cell_text(node, row_path("Ports", static_cast<int>(texts.size()) + 6, "Description")), texts[6]);
    EXPECT_EQ(cell_text(node, row_path("Ports", 7, "Description")), texts[7]);
}

TEST_F(EtsValueTest, EqualSmallRowsChangeOneAtATime) {
    // The same port names in two tables and in several rows of one: equal rows, each changed
    // on its own afterwards.
    for (const char *table : {"Ports", "OSPF"}) {
        ASSERT_EQ(Ets_Obj_Attr_Set(node, (std::string(table) + ".Interface Information.count").c_str(), 3), 1);
        for (int r = 0; r < 3; ++r) ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path(table, r, "Name").c_str(), "Gi0/1"), 1);
    }
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("Ports", 1, "MTU").c_str(), 9000), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 2, "Name").c_str(), "Gi0/2"), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 0, "Cost").c_str(), 10), 1);

    EXPECT_EQ(cell_integer(node, row_path("Ports", 0, "MTU")), 1500);
    EXPECT_EQ(cell_integer(node, row_path("Ports", 1, "MTU")), 9000);
    EXPECT_EQ(cell_integer(node, row_path("Ports", 2, "MTU")), 1500);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(cell_text(node, row_path("Ports", r, "Name")), "Gi0/1") << r;
    EXPECT_EQ(cell_text(node, row_path("OSPF", 0, "Name")), "Gi0/1");
    EXPECT_EQ(cell_text(node, row_path("OSPF", 1, "Name")), "Gi0/1");
    EXPECT_EQ(cell_text(node, row_path("OSPF", 2, "Name")), "Gi0/2");
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 0, "Cost")), 10);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 1, "Cost")), 0);

    // A fetched copy of an equal row changes alone, and the model only when it is set back.
    EtsT_Obj_Handle ii;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "Ports.Interface Information", &ii), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, ii, ETSC_OBJTYPE_ROW, 2), "Name", "copy"), 1);
    EXPECT_EQ(cell_text(node, row_path("Ports", 2, "Name")), "Gi0/1");
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports.Interface Information", ii), 1);
    EXPECT_EQ(cell_text(node, row_path("Ports", 2, "Name")), "copy");
    EXPECT_EQ(cell_text(node, row_path("Ports", 0, "Name")), "Gi0/1");
    Ets_Obj_Destroy(ii);
}

TEST_F(EtsValueTest, EqualWideRowsSetBackChangeOneAtATime) {
    // Rows of two to eight equal cells (an access-list entry has five or six), filled in a
    // fetched table and set back whole, where equal rows may share one block: a later write to
    // one row, and a fetched copy changed and set back, change only that row.
    const std::vector<std::pair<const char *, std::string>> cells = {{"Name", "GigabitEthernet0/0/1"},
                                                                     {"Address", "10.1.2.0"},
                                                                     {"Mask", "0.0.0.255"},
                                                                     {"Duplex", "full"},
                                                                     {"Area", "0.0.0.10"},
                                                                     {"Description", "uplink"},
                                                                     {"MTU", "9000"},
                                                                     {"VLAN", "42"}};
    for (size_t width : {2u, 5u, 8u}) {
        SCOPED_TRACE(width);
        EtsT_Obj_Handle ii;
        ASSERT_EQ(Ets_Obj_Attr_Get(node, "Ports.Interface Information", &ii), 1);
        ASSERT_EQ(Ets_Obj_Attr_Set(ii, "count", 4), 1);
        for (int r = 0; r < 4; ++r) {
            EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, ii, ETSC_OBJTYPE_ROW, r);
            for (size_t c = 0; c < width; ++c) {
                const auto &[column, value] = cells[c];
                if (std::string(column) == "MTU" || std::string(column) == "VLAN")
                    ASSERT_EQ(Ets_Obj_Attr_Set(row, column, std::stoi(value)), 1);
                else ASSERT_EQ(Ets_Obj_Attr_Set(row, column, value.c_str()), 1);
            }
        }
        ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports.Interface Information", ii), 1);
        Ets_Obj_Destroy(ii);

        ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("Ports", 1, "Address").c_str(), "10.9.9.0"), 1);
        ASSERT_EQ(Ets_Obj_Attr_Get(node, "Ports.Interface Information", &ii), 1);
        ASSERT_EQ(Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, ii, ETSC_OBJTYPE_ROW, 2), "Name", "Gi0/2"), 1);
        ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports.Interface Information", ii), 1);
        Ets_Obj_Destroy(ii);

        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(cell_text(node, row_path("Ports", r, "Address")), r == 1 ? "10.9.9.0" : "10.1.2.0") << r;
            EXPECT_EQ(cell_text(node, row_path("Ports", r, "Name")), r == 2 ? "Gi0/2" : "GigabitEthernet0/0/1") << r;
            if (width == 8) {
                EXPECT_EQ(cell_integer(node, row_path("Ports", r, "VLAN")), 42) << r;
                EXPECT_EQ(cell_text(node, row_path("Ports", r, "Description")), "uplink") << r;
            }
        }
    }
}

TEST_F(EtsValueTest, SymbolTablesSetInManyCellsFillOneAtATime) {
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports.Interface Information.count", 3), 1);
    for (int r = 0; r < 3; ++r)
        ASSERT_EQ(Ets_Obj_Attr_Symbol_Set(node, row_path("Ports", r, "Secondary Address Information").c_str(), "None"), 1);
    const std::string second = row_path("Ports", 1, "Secondary Address Information");
    ASSERT_EQ(Ets_Obj_Attr_Set(node, (second + ".count").c_str(), 1), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, (second + " [0].Address").c_str(), "10.0.0.1"), 1);

    EXPECT_EQ(cell_text(node, second + ".Address"), "10.0.0.1");
    EXPECT_EQ(cell_integer(node, second + ".count"), 1);
    for (int r : {0, 2}) {
        const std::string other = row_path("Ports", r, "Secondary Address Information");
        EXPECT_EQ(cell_text(node, other), "None") << r;
        EXPECT_EQ(cell_integer(node, other + ".count"), 0) << r;
    }
}

TEST_F(EtsValueTest, RowsGrowCellByCellInAnyColumnOrder) {
    // Columns written last to first and out of order: each read back, unset ones as defaults.
    const std::vector<std::pair<const char *, const char *>> cells = {
        {"Area", "0.0.0.0"}, {"Duplex", "full"},          {"Speed", "1000.5"},
        {"VLAN", "42"},      {"Mask", "255.255.255.252"}, {"Address", "10.1.1.1"},
        {"Name", "Te1/0/1"}, {"Bandwidth", "2.5"},        {"Description", "uplink to the core"}};
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports.Interface Information.count", 1), 1);
    for (const auto &[column, value] : cells)
        ASSERT_EQ(Ets_Obj_Attr_Set_From_String(node, row_path("Ports", 0, column).c_str(), value), 1) << column;
    for (const auto &[column, value] : cells) EXPECT_EQ(cell_text(node, row_path("Ports", 0, column)), value) << column;
    EXPECT_EQ(cell_text(node, row_path("Ports", 0, "Status")), "Active");
    EXPECT_EQ(cell_integer(node, row_path("Ports", 0, "MTU")), 1500);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("Ports", 0, "MTU").c_str(), 1400), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("Ports", 0, "Name").c_str(), "Te1/0/2"), 1);
    EXPECT_EQ(cell_integer(node, row_path("Ports", 0, "MTU")), 1400);
    EXPECT_EQ(cell_text(node, row_path("Ports", 0, "Name")), "Te1/0/2");
    EXPECT_EQ(cell_text(node, row_path("Ports", 0, "Area")), "0.0.0.0");
}

TEST_F(EtsValueTest, UndeclaredColumnsKeepTheirOrderAndCopies) {
    std::vector<std::string> names;
    for (int i = 0; i < 7; ++i) names.push_back("Extra " + std::to_string(i));
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(Ets_Obj_Attr_Set(node, ("Ports." + names[i]).c_str(), ("value " + std::to_string(i)).c_str()), 1);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(cell_text(node, "Ports." + names[i]), "value " + std::to_string(i));

    EtsT_Obj_Handle ports;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "Ports", &ports), 1);
    EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, ports, ETSC_OBJTYPE_ROW, 0);
    ASSERT_EQ(Ets_Obj_Attr_Set(row, "Extra 3", "in the copy"), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(row, "Extra new", 5), 1);
    EXPECT_EQ(cell_text(node, "Ports.Extra 3"), "value 3");
    EXPECT_EQ(Ets_Obj_Attr_Exists(node, "Ports.Extra 3"), 1);
    EXPECT_EQ(cell_text(node, "Ports.Extra new"), "<unreadable>");
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports", ports), 1);
    EXPECT_EQ(cell_text(node, "Ports.Extra 3"), "in the copy");
    EXPECT_EQ(cell_integer(node, "Ports.Extra new"), 5);
    EXPECT_EQ(cell_text(node, "Ports.Extra 6"), "value 6");
    Ets_Obj_Destroy(ports);
}

// Undeclared columns' names are numbered for the process; past the numbers a cell holds in its
// two spare bytes, a row's cells carry the full number beside them. Either way every name reads
// back after rows are grown, copied and shared, in the order the cells were first set, and
// rows that differ only in a name are never shared.
TEST_F(EtsValueTest, UndeclaredColumnNamesReadBackPastTheNarrowNumbers) {
    using namespace ets;
    // Enough distinct names that the later ones are wide, whatever other tests numbered before.
    std::vector<std::string> many;
    for (uint32_t i = 0; i < ExtraCell::kWideName + 100u; ++i) many.push_back("Numbered column " + std::to_string(i));
    std::vector<uint32_t> numbers;
    for (const std::string &name : many) numbers.push_back(column_name_number(name));
    for (size_t i = 0; i < many.size(); ++i) {
        ASSERT_EQ(column_name_of(numbers[i]), many[i]);
        ASSERT_EQ(column_name_number(many[i]), numbers[i]);
        if (i) {
            ASSERT_GT(numbers[i], numbers[i - 1]);
        }
    }
    const std::string &narrow = many.front(), &wide = many.back();
    ASSERT_LT(column_name_number(narrow), ExtraCell::kWideName);
    ASSERT_GE(column_name_number(wide), ExtraCell::kWideName);

    const auto names_of = [](const Row &r) {
        std::vector<std::string> out;
        for (const ExtraCell &e : r.extra()) out.push_back(e.name() + "=" + std::string(e.value().text()));
        return out;
    };
    // Narrow cells first, then a wide one turns the row's cells wide, then more of both.
    RowP row = Row::make();
    std::vector<std::string> want;
    for (const std::string *name :
         std::initializer_list<const std::string *>{&many[1], &narrow, &wide, &many[2], &many[many.size() - 2]}) {
        Row::extra_mut(row).emplace_back(*name, Value("v " + *name));
        want.push_back(*name + "=v " + *name);
    }
    Row::cell_slot(row, 0) = Value(int32_t{7}); // a declared cell beside them
    EXPECT_EQ(names_of(*row), want);
    Row::extra_mut(row)[2].value() = Value("changed"); // assignment keeps the name
    want[2] = wide + "=changed";
    EXPECT_EQ(names_of(*row), want);

    RowP copy = Row::copy_of(*row);
    Row::extra_mut(copy).emplace_back("Numbered column 3", Value("added"));
    EXPECT_EQ(names_of(*row), want);
    want.push_back("Numbered column 3=added");
    EXPECT_EQ(names_of(*copy), want);
    Row::share_common(copy); // wide rows are kept apart, never mixed up
    EXPECT_EQ(names_of(*copy), want);

    // Narrow rows equal in every byte share a block; a row differing only in a name does not.
    const auto narrow_row = [](const std::string &name) {
        RowP r = Row::make();
        Row::extra_mut(r).emplace_back(name, Value("same"));
        Row::extra_mut(r).emplace_back("Numbered column 4", Value("same"));
        Row::share_common(r);
        return r;
    };
    RowP a = narrow_row(many[5]), b = narrow_row(many[5]), c = narrow_row(many[6]);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(names_of(*c), (std::vector<std::string>{many[6] + "=same", "Numbered column 4=same"}));
}

// The same through the attribute calls and a saved project: a node's undeclared columns, the
// wide-numbered ones among them, are found by name and saved and loaded in their order.
TEST_F(EtsValueTest, WideNumberedUndeclaredColumnsSaveAndLoad) {
    for (uint32_t i = 0; i <= ets::ExtraCell::kWideName; ++i) ets::column_name_number("Filler column " + std::to_string(i));
    const std::vector<std::string> names = {"Extra early", "Wide late " + std::to_string(ets::ExtraCell::kWideName),
                                            "Extra early 2"};
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(Ets_Obj_Attr_Set(node, ("Ports." + names[i]).c_str(), ("value " + std::to_string(i)).c_str()), 1);
    ASSERT_GE(ets::column_name_number(names[1]), ets::ExtraCell::kWideName);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, ("Ports." + names[1]).c_str(), "rewritten"), 1);

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ets_wide_names_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto save = [&](const std::string &name) {
        char err[512] = "";
        EXPECT_EQ(Ets_Project_Save(model, (dir / name).c_str(), err, sizeof err), 1) << err;
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string saved = save("a.json");
    // The column table lists the names in the order rows first meet them.
    size_t last = 0;
    for (const std::string &n : names) {
        const size_t at = saved.find("\"" + n + "\"");
        ASSERT_NE(at, std::string::npos) << n;
        EXPECT_GT(at, last) << n;
        last = at;
    }
    char err[512] = "";
    EtsT_Obj_Handle loaded{};
    ASSERT_EQ(Ets_Project_Load((dir / "a.json").c_str(), &loaded, err, sizeof err), 1) << err;
    model = loaded;
    EXPECT_EQ(save("b.json"), saved);
    std::filesystem::remove_all(dir);
    EtsT_Obj_Handle r1 = Ets_Topo_Node_Find(nullptr, model, "R1");
    ASSERT_EQ(Ets_Obj_Invalid(r1), 0);
    EXPECT_EQ(cell_text(r1, "Ports." + names[0]), "value 0");
    EXPECT_EQ(cell_text(r1, "Ports." + names[1]), "rewritten");
    EXPECT_EQ(cell_text(r1, "Ports." + names[2]), "value 2");
}

TEST_F(EtsValueTest, FetchedRowsFilledCellByCellAreSetBackWhole) {
    // Rows filled one cell after another in a fetched table, many of them equal (one or two
    // cells), some wider; the copy goes on being written after it was set back.
    struct Cells {
        const char *name;
        int32_t cost; // -1: not written
    };
    const std::vector<Cells> rows = {{"Gi0/1", -1}, {"Gi0/1", -1}, {"Gi0/1", 10}, {"Gi0/1", 10},
                                     {"Gi0/2", -1}, {"Gi0/1", 10}, {"Gi0/1", -1}};
    EtsT_Obj_Handle copy;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "OSPF.Interface Information", &copy), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(copy, "count", static_cast<int32_t>(rows.size())), 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, copy, ETSC_OBJTYPE_ROW, static_cast<int32_t>(i));
        ASSERT_EQ(Ets_Obj_Attr_Set(row, "Name", rows[i].name), 1) << i;
        if (rows[i].cost >= 0) {
            ASSERT_EQ(Ets_Obj_Attr_Set(row, "Cost", rows[i].cost), 1) << i;
        }
    }
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "OSPF.Interface Information", copy), 1);

    // Written again after the set: the model keeps what was set until the copy is set again.
    EtsT_Obj_Handle row2 = Ets_Topo_Child_Get(nullptr, copy, ETSC_OBJTYPE_ROW, 2);
    ASSERT_EQ(Ets_Obj_Attr_Set(row2, "Cost", 20), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, copy, ETSC_OBJTYPE_ROW, 0), "Name", "Gi0/9"), 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(cell_text(node, row_path("OSPF", static_cast<int>(i), "Name")), rows[i].name) << i;
        EXPECT_EQ(cell_integer(node, row_path("OSPF", static_cast<int>(i), "Cost")), rows[i].cost < 0 ? 0 : rows[i].cost) << i;
    }
    EXPECT_EQ(cell_integer(copy, "Interface Information [2].Cost"), -999); // a table handle has no such column
    EXPECT_EQ(cell_integer(row2, "Cost"), 20);
    EXPECT_EQ(cell_integer(Ets_Topo_Child_Get(nullptr, copy, ETSC_OBJTYPE_ROW, 3), "Cost"), 10);

    ASSERT_EQ(Ets_Obj_Attr_Set(node, "OSPF.Interface Information", copy), 1);
    Ets_Obj_Destroy(copy);
    EXPECT_EQ(cell_text(node, row_path("OSPF", 0, "Name")), "Gi0/9");
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 2, "Cost")), 20);
    for (int i : {1, 3, 4, 5, 6}) {
        EXPECT_EQ(cell_text(node, row_path("OSPF", i, "Name")), rows[static_cast<size_t>(i)].name) << i;
        EXPECT_EQ(cell_integer(node, row_path("OSPF", i, "Cost")), rows[static_cast<size_t>(i)].cost < 0 ? 0 : 10) << i;
    }

    // A row changed through the model afterwards changes alone, whichever rows it equalled.
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 3, "Cost").c_str(), 30), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 6, "Name").c_str(), "Gi0/6"), 1);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 5, "Cost")), 10);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 3, "Cost")), 30);
    EXPECT_EQ(cell_text(node, row_path("OSPF", 1, "Name")), "Gi0/1");
    EXPECT_EQ(cell_text(node, row_path("OSPF", 6, "Name")), "Gi0/6");
}

TEST_F(EtsValueTest, NestedTablesFilledThroughRowHandlesAreSetBackLevelByLevel) {
    // A sub-table of a fetched row filled and set into that row, then the outer table set into
    // the node; equal rows at both levels.
    EtsT_Obj_Handle ports;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "Ports.Interface Information", &ports), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(ports, "count", 2), 1);
    for (int r = 0; r < 2; ++r) {
        EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, ports, ETSC_OBJTYPE_ROW, r);
        ASSERT_EQ(Ets_Obj_Attr_Set(row, "Name", "Gi0/0"), 1);
        EtsT_Obj_Handle sub;
        ASSERT_EQ(Ets_Obj_Attr_Get(row, "Secondary Address Information", &sub), 1);
        ASSERT_EQ(Ets_Obj_Attr_Set(sub, "count", 2), 1);
        for (int s = 0; s < 2; ++s) {
            EtsT_Obj_Handle srow = Ets_Topo_Child_Get(nullptr, sub, ETSC_OBJTYPE_ROW, s);
            ASSERT_EQ(Ets_Obj_Attr_Set(srow, "Address", "10.0.0.1"), 1);
            ASSERT_EQ(Ets_Obj_Attr_Set(srow, "Subnet Mask", "255.255.255.0"), 1);
        }
        ASSERT_EQ(Ets_Obj_Attr_Set(row, "Secondary Address Information", sub), 1);
        Ets_Obj_Destroy(sub);
    }
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "Ports.Interface Information", ports), 1);
    Ets_Obj_Destroy(ports);

    const std::string second = row_path("Ports", 1, "Secondary Address Information");
    ASSERT_EQ(Ets_Obj_Attr_Set(node, (second + " [1].Address").c_str(), "10.0.0.2"), 1);
    for (int r = 0; r < 2; ++r) {
        const std::string sub = row_path("Ports", r, "Secondary Address Information");
        EXPECT_EQ(cell_integer(node, sub + ".count"), 2) << r;
        EXPECT_EQ(cell_text(node, sub + " [0].Address"), "10.0.0.1") << r;
        EXPECT_EQ(cell_text(node, sub + " [1].Address"), r == 1 ? "10.0.0.2" : "10.0.0.1") << r;
        EXPECT_EQ(cell_text(node, sub + " [1].Subnet Mask"), "255.255.255.0") << r;
        EXPECT_EQ(cell_text(node, row_path("Ports", r, "Name")), "Gi0/0") << r;
    }
}

TEST_F(EtsValueTest, OneRowTablesReadAndChangeLikeTablesOfTheirOwn) {
    // A one-row table sits in its cell, shared by every row that holds the column's default:
    // written by path (its row named or not), through a fetched copy, grown by a count, each
    // write changes only the place it names.
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "OSPF.Interface Information.count", 4), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 0, "Timers.Hello").c_str(), 5), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 1, "Timers [0].Dead").c_str(), 40), 1);
    EtsT_Obj_Handle timers;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, row_path("OSPF", 2, "Timers").c_str(), &timers), 1);
    EXPECT_EQ(Ets_Topo_Child_Count_Get(timers, ETSC_OBJTYPE_ROW), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, timers, ETSC_OBJTYPE_ROW, 0), "Dead", 120), 1);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 2, "Timers.Dead")), 0); // not set back yet
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 2, "Timers").c_str(), timers), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 3, "Timers").c_str(), timers), 1);
    Ets_Obj_Destroy(timers);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 3, "Timers.count").c_str(), 2), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, row_path("OSPF", 3, "Timers [1].Hello").c_str(), 1), 1);

    struct Expect {
        int hello, dead, count;
    };
    const Expect want[] = {{5, 0, 1}, {10, 40, 1}, {10, 120, 1}, {10, 120, 2}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell_integer(node, row_path("OSPF", r, "Timers.Hello")), want[r].hello);
        EXPECT_EQ(cell_integer(node, row_path("OSPF", r, "Timers [0].Dead")), want[r].dead);
        EXPECT_EQ(cell_integer(node, row_path("OSPF", r, "Timers.count")), want[r].count);
    }
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 3, "Timers [1].Hello")), 1);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 2, "Timers [1].Hello")), -999);

    // Through a fetched copy of the outer table, a row's one-row table changes in the copy only
    // until the copy is set back.
    EtsT_Obj_Handle copy;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "OSPF.Interface Information", &copy), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, copy, ETSC_OBJTYPE_ROW, 1), "Timers.Hello", 7), 1);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 1, "Timers.Hello")), 10);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, "OSPF.Interface Information", copy), 1);
    Ets_Obj_Destroy(copy);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 1, "Timers.Hello")), 7);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 1, "Timers.Dead")), 40);
    EXPECT_EQ(cell_integer(node, row_path("OSPF", 0, "Timers.Hello")), 5);
}

} // namespace

// Column names are found by a hash of their length and both ends: names that agree there (and
// short names, and prefixes of one another) must still each find their own column, and a name
// the table lacks none.
TEST(EtsColumnNames, NamesAlikeAtBothEndsFindTheirOwnColumns) {
    std::string spec = R"({"attributes": {)";
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("Interface " + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i / 26) + " Information");
    for (const char *n : {"a", "ab", "Interface", "Interface Information", "Interface Informatio"}) names.push_back(n);
    for (size_t i = 0; i < names.size(); ++i) spec += (i ? ", \"" : "\"") + names[i] + "\": \"integer\"";
    spec += "}}";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("t_alike_names", spec.c_str(), err, sizeof err), 1) << err;
    EtsT_Obj_Handle model{}, top{}, node{};
    Ets_Model_New(&model, "alike");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&node, top, "N1", "t_alike_names");
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ(Ets_Obj_Attr_Set(node, names[i].c_str(), static_cast<int32_t>(i) + 1), 1) << names[i];
    for (size_t i = 0; i < names.size(); ++i) {
        int32_t v = -1;
        ASSERT_EQ(Ets_Obj_Attr_Get(node, names[i].c_str(), &v), 1) << names[i];
        EXPECT_EQ(v, static_cast<int32_t>(i) + 1) << names[i];
    }
    int32_t v = 0;
    for (const char *missing : {"", "Interface A0 Informatio", "Interface Z9 Information", "abc"})
        EXPECT_EQ(Ets_Obj_Attr_Get(node, missing, &v), 0) << missing;
}
