/* The project file: round trip, stable saves, damaged and foreign files, large models. */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ets_extattr.h"
#include "ets_selection.h"
#include "ets_topo.h"
#include "support/project_file.h"
#include "vos.h"
#include "vos_file_replace.h"

namespace {

namespace fs = std::filesystem;

// The outer table is open and starts with one row, so build() can set "OS Version" in it although
// no column declares it. The interface table starts with no rows and grows through its count. The
// defaults matter too: a row whose Status was left alone is "Active", and one without secondary
// addresses reads "None".
const char *kModel = R"({
  "machine_type": "router",
  "attributes": {
    "creation source": "text",
    "Speed": "double",
    "IP Routing Parameters": {
      "type": "compound", "rows": 1, "open": true,
      "columns": {
        "Interface Information": {
          "type": "compound", "rows": 0,
          "columns": {
            "Name": "text",
            "Status": {"type": "symbol", "default": "Active", "symbols": {"Shutdown": 0, "Active": 1}},
            "Secondary Address Information": {"type": "compound", "rows": 0, "default": "None",
                                              "columns": {"Address": "text"}}
          }
        }
      }
    }
  }
})";

// Reads the bytes as they are, so two saves can be compared exactly. A file that cannot be opened
// gives an empty string, which is why the tests assert that a save succeeded before they compare
// its content.
std::string slurp(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives each test a model named "campus" with nothing built in it yet, and a scratch folder. A
// successful load replaces the current model, so a test that goes on to call save() must first put
// the loaded handle into `model`.
class EtsProjectFileTest : public ::testing::Test {
protected:
    // Named after the process id, so test processes running side by side do not write into each
    // other's folder. Tests of one process reuse the name, and TearDown empties it between them.
    fs::path dir;
    // `top` belongs to the model made in SetUp. Once a load has replaced that model, the top
    // object has to be fetched again from the new one, as the round trip test does for "note".
    EtsT_Obj_Handle model{}, top{};

    void SetUp() override {
        char err[256] = "";
        // Runs before each test, so registering the same name and text again within one process
        // has to succeed as well.
        ASSERT_EQ(Ets_Node_Model_Register("pf_router", kModel, err, sizeof err), 1) << err;
        dir = fs::temp_directory_path() / ("ets_project_file_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Ets_Model_New(&model, "campus");
        Ets_Topo_Top_Get(&top, model);
    }
    void TearDown() override {
        fs::remove_all(dir);
        // Checked after every test, so a test that leaves an object copy behind fails here even
        // when its own expectations held.
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0);
    }

    // Two nodes in a subnet, nested rows, symbols, a double, a Latin-1 text, a link and a PVC.
    void build() {
        // Creation order is relied on elsewhere: R1 becomes node 0 and R2 node 1 in the saved
        // file, the link between Gi0/0 and Gi0/1 comes before the PVC, and the tests that damage a
        // file edit entries by these positions.
        EtsT_Obj_Handle net, r1, r2;
        Ets_Topo_Subnet_Create(&net, top, "Imported Network");
        Ets_Obj_Attr_Set(net, "owner", "ops");
        Ets_Obj_Attr_Set(top, "note", 3);
        Ets_Topo_Node_Create(&r1, net, "R1", "pf_router");
        Ets_Topo_Node_Create(&r2, top, "R2 \"core\"", "pf_router");
        Ets_Obj_Attr_Set(r1, "creation source", "DCI Import");
        Ets_Obj_Attr_Set(r1, "Speed", 0.1);
        // The lone byte E9 is not valid UTF-8, and the newline has to be escaped in JSON. Together
        // with the quotes in R2's name this covers the texts that cannot be copied into the file
        // byte for byte.
        Ets_Obj_Attr_Set(r2, "creation source", "caf\xe9\n");
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters.OS Version", "15.2(4)M");
        // The count comes first, so that rows [0] and [1] exist when they are addressed. Row 0
        // then gets only a name and row 1 only a status and an address, which leaves defaults to
        // survive the round trip in both.
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters.Interface Information.count", 2);
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters.Interface Information [0].Name", "Gi0/0");
        Ets_Obj_Attr_Symbol_Set(r1, "IP Routing Parameters.Interface Information [1].Status", "Shutdown");
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters.Interface Information [1].Secondary Address Information.count", 1);
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters.Interface Information [1].Secondary Address Information [0].Address",
                         "10.1.1.1");
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters.Extra Table.count", 0); // not a table: refused
        EtsT_Obj_Handle link = Ets_Topo_Link_Create(nullptr, r1, "Gi0/0", r2, "Gi0/1", nullptr, 1);
        Ets_Obj_Attr_Set(link, "data rate", 1e9);
        // The R1 end has an empty port name, so the file must also carry an end without a port.
        Ets_Topo_Link_Create(nullptr, r2, "S0/0", r1, "", "pvc 1", 0);
    }

    // Returns the result besides checking it, because gtest's ASSERT macros cannot be used in a
    // function that returns a value. Callers wrap the call in ASSERT_EQ to stop the test when the
    // save failed.
    int32_t save(const fs::path &p) {
        char err[512] = "";
        int32_t ok = Ets_Project_Save(model, p.c_str(), err, sizeof err);
        EXPECT_EQ(ok, 1) << err;
        return ok;
    }
    // Loads a text that must be refused and returns the reason given. The handle starts out
    // invalid and must still be so afterwards, so a failed load may not hand out a half-built
    // model.
    std::string load_error(const std::string &content) {
        fs::path p = dir / "bad.json";
        // The stream is a temporary, closed at the end of this statement, so the whole content is
        // on file before the load opens it.
        std::ofstream(p, std::ios::binary) << content;
        char err[512] = "";
        EtsT_Obj_Handle out = Ets_Obj_Invalid_Get(nullptr);
        EXPECT_EQ(Ets_Project_Load(p.c_str(), &out, err, sizeof err), 0);
        EXPECT_EQ(Ets_Obj_Invalid(out), 1);
        return err;
    }
};

TEST_F(EtsProjectFileTest, RoundTripKeepsEverythingAndSavesAreIdentical) {
    build();
    ASSERT_EQ(save(dir / "a.json"), 1);
    ASSERT_EQ(save(dir / "b.json"), 1);
    // Equal bytes under two file names mean that the content depends on neither the name nor the
    // moment of the save.
    EXPECT_EQ(slurp(dir / "a.json"), slurp(dir / "b.json"));
    const std::string saved = slurp(dir / "a.json");
    size_t names = 0;
    // Both nodes set this attribute, so a file that spelled out its keys would hold the name
    // twice. One match shows that the rows refer to it by number.
    for (size_t at = saved.find("\"creation source\""); at != std::string::npos; at = saved.find("\"creation source\"", at + 1))
        ++names;
    EXPECT_EQ(names, 1u) << "a column name is written once, in the column table:\n" << saved;
    for (const auto &e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().string().find(".tmp."), std::string::npos) << "temporary file left behind";

    char err[512] = "";
    // Loaded into a handle of its own, so that the old `model` handle is still there to be tested
    // for having become invalid.
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load((dir / "a.json").c_str(), &loaded, err, sizeof err), 1) << err;
    EXPECT_EQ(Ets_Model_Invalid(model), 1) << "the loaded model replaced the old one";
    model = loaded;
    ASSERT_EQ(save(dir / "c.json"), 1);
    // Saving what was loaded must give the first file again byte for byte, which covers the column
    // numbers, the order of entries and the spelling of the doubles at once.
    EXPECT_EQ(slurp(dir / "a.json"), slurp(dir / "c.json"));

    char name[64], text[64];
    ASSERT_EQ(Ets_Model_Name_Get(model, name, sizeof name), 1);
    EXPECT_STREQ(name, "campus");
    EtsT_Obj_Handle r1 = Ets_Topo_Node_Find(nullptr, model, "R1");
    ASSERT_EQ(Ets_Obj_Invalid(r1), 0);
    // The full path through the subnet and the search by bare name must arrive at the same object,
    // which shows that R1 came back inside its subnet.
    EXPECT_EQ(Ets_Obj_Equal(Ets_Obj_From_Hname_Get(nullptr, model, "top.Imported Network.R1"), r1), 1);
    // Read into a text buffer, a symbol gives its name, "Shutdown", and not the 0 it stands for in
    // the model.
    ASSERT_EQ(Ets_Obj_Attr_Get(r1, "IP Routing Parameters.Interface Information [1].Status", text), 1);
    EXPECT_STREQ(text, "Shutdown");
    ASSERT_EQ(
        Ets_Obj_Attr_Get(r1, "IP Routing Parameters.Interface Information [1].Secondary Address Information [0].Address", text),
        1);
    EXPECT_STREQ(text, "10.1.1.1");
    // Row 0 never got a secondary address, so its table has no rows and reads as the default
    // symbol. Row 1, read just above, has one row and so an address.
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Get(r1, "IP Routing Parameters.Interface Information [0].Secondary Address Information", text),
              1);
    EXPECT_STREQ(text, "None");
    double speed = 0;
    ASSERT_EQ(Ets_Obj_Attr_Get(r1, "Speed", &speed), 1);
    // Exact comparison is intended: 0.1 has no exact binary form, but the text "0.1" reads back as
    // the very same double.
    EXPECT_EQ(speed, 0.1);
    EtsT_Obj_Handle r2 = Ets_Topo_Node_Find(nullptr, model, "R2 \"core\"");
    ASSERT_EQ(Ets_Obj_Attr_Get(r2, "creation source", text), 1);
    EXPECT_STREQ(text, "caf\xc3\xa9\n") << "a stray Latin-1 byte is kept as its character";

    ASSERT_EQ(Ets_Topo_Object_Count_Get(model, 7), 2);
    // Index 1 is the PVC, as build() created it after the plain link; the count of 2 above takes
    // in both.
    EtsT_Obj_Handle pvc = Ets_Topo_Object_Get(nullptr, model, 7, 1), end;
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(pvc, 3, 11), 1);
    // End 0 must be R2 with port S0/0, the side build() passed first. Swapped ends would show
    // here.
    ASSERT_EQ(Ets_Topo_Link_End_Get(pvc, 0, &end, text, sizeof text), 1);
    EXPECT_EQ(Ets_Obj_Equal(end, r2), 1);
    EXPECT_STREQ(text, "S0/0");
    int32_t note = 0;
    EXPECT_EQ(Ets_Obj_Attr_Get(Ets_Topo_Top_Get(nullptr, model), "note", &note), 1);
    EXPECT_EQ(note, 3);
}

// The editor's view goes with the model: objects selected one by one join the selection in the
// order selected (each once; a deselected one leaves it), the zoom target is kept, and a save
// and load bring both back. A model with neither saves no view data.
TEST_F(EtsProjectFileTest, SelectionAndZoomTargetAreSavedWithTheModel) {
    build();
    ASSERT_EQ(save(dir / "plain.json"), 1);
    EXPECT_EQ(slurp(dir / "plain.json").find("\"view\""), std::string::npos);
    EtsT_Obj_Handle r1 = Ets_Topo_Node_Find(nullptr, model, "R1"), r2 = Ets_Topo_Node_Find(nullptr, model, "R2 \"core\"");
    // R2 is selected before R1 although R1 comes first among the nodes, so the order checked after
    // the load can only be the order of selection.
    EXPECT_EQ(Ets_Obj_Selected_Status_Set(r2, 1), 1);
    EXPECT_EQ(Ets_Obj_Selected_Status_Set(r1, 1), 1);
    EXPECT_EQ(Ets_Obj_Selected_Status_Set(r2, 1), 1) << "selected again: stays where it was";
    EXPECT_EQ(Ets_Obj_Zoom_To(r1), 1);
    // An invalid object is refused with 0 and leaves the selection alone: the count that follows
    // is still 2, with the repeated R2 counted once.
    EXPECT_EQ(Ets_Obj_Selected_Status_Set(Ets_Obj_Invalid_Get(nullptr), 1), 0);
    EXPECT_EQ(Ets_Model_Selection_Count_Get(model), 2);
    ASSERT_EQ(save(dir / "view.json"), 1);

    char err[512] = "";
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load((dir / "view.json").c_str(), &loaded, err, sizeof err), 1) << err;
    model = loaded;
    EtsT_Obj_List *list = Ets_Obj_List_Create();
    ASSERT_EQ(Ets_Model_Selection_List_Get(model, list), 1);
    ASSERT_EQ(Ets_Obj_List_Count_Get(list), 2);
    EtsT_Obj_Handle first, second, zoom;
    Ets_Obj_List_Object_Get(&first, list, 0);
    Ets_Obj_List_Object_Get(&second, list, 1);
    // The two handles were taken out beforehand and stay usable after the list is gone.
    Ets_Obj_List_Destroy(list);
    EXPECT_EQ(Ets_Obj_Equal(first, Ets_Topo_Node_Find(nullptr, model, "R2 \"core\"")), 1);
    EXPECT_EQ(Ets_Obj_Equal(second, Ets_Topo_Node_Find(nullptr, model, "R1")), 1);
    ASSERT_EQ(Ets_Model_Zoom_Target_Get(model, &zoom), 1);
    EXPECT_EQ(Ets_Obj_Equal(zoom, Ets_Topo_Node_Find(nullptr, model, "R1")), 1);

    EXPECT_EQ(Ets_Obj_Selected_Status_Set(first, 0), 1);
    EXPECT_EQ(Ets_Model_Selection_Count_Get(model), 1);
    // The entries of "selected" are node numbers. This file lists no nodes at all, so number 4
    // refers to nothing and the load must fail instead of dropping the entry.
    EXPECT_NE(
        load_error(R"({"format":"pellarin project","version":2,"name":"x","view":{"selected":[4]}})").find("\"view\": no node 4"),
        std::string::npos);
}

// Files of version 1, whose rows name their columns in full, load: the layout of the first saves
// (every key on a line of its own) and one row per line. Both save again as version 2 (the column
// names once, in the table at the head; a row per line, its tables' rows below it), and the test
// support's reading of that file gives back the rows keyed by column name, as they were.
TEST_F(EtsProjectFileTest, VersionOneFilesLoadAndSaveWithTheColumnTable) {
    const std::string head = R"({
  "format": "pellarin project",
  "version": 1,
  "name": "campus",
  "top": {"attributes": {}},
  "subnets": [],
  "nodes": [
)";
    const std::string tail = R"(  ],
  "links": [],
  "objects": []
}
)";
    // The keys stand in alphabetical order here, so "Interface Information" precedes "OS Version".
    // The saved file has them the other way round, so a save does not simply repeat the key order
    // it read.
    const std::string one_key_per_line = head + R"(    {"name": "R1", "model": "pf_router", "subnet": -1, "attributes": {
      "creation source": "DCI Import",
      "IP Routing Parameters": [
        {
          "Interface Information": [
            {
              "Name": "Gi0/0",
              "Secondary Address Information": [
                {
                  "Address": "10.1.1.1"
                }
              ],
              "Status": "Shutdown"
            },
            {}
          ],
          "OS Version": "15.2"
        }
      ]
    }}
)" + tail;
    // Holds the same values as the text above with the keys in another order. Both must therefore
    // save to the very same bytes.
    const std::string one_row_per_line =
        head +
        R"(    {"name": "R1", "model": "pf_router", "subnet": -1, "attributes": {"creation source": "DCI Import", "IP Routing Parameters": [
      {"OS Version": "15.2", "Interface Information": [
        {"Name": "Gi0/0", "Status": "Shutdown", "Secondary Address Information": [
          {"Address": "10.1.1.1"}]},
        {}]}]}}
)" + tail;
    // Columns are numbered in the order in which the file first uses them: "creation source" is 0,
    // the routing table 1, and so on inwards to "Address", 7. The second interface has nothing but
    // defaults and stays as an empty row, since dropping it would change the row count.
    const std::string with_column_table = R"({"format":"pellarin project","version":2,"name":"campus",
"columns":{
"0":"creation source",
"1":"IP Routing Parameters",
"2":"OS Version",
"3":"Interface Information",
"4":"Name",
"5":"Status",
"6":"Secondary Address Information",
"7":"Address"},
"top":{"attributes":{}},
"subnets":[],
"nodes":[
{"name":"R1","model":"pf_router","subnet":-1,"attributes":{"0":"DCI Import","1":[
{"2":"15.2","3":[
{"4":"Gi0/0","5":"Shutdown","6":[
{"7":"10.1.1.1"}]},
{}]}]}}],
"links":[],
"objects":[]}
)";
    struct Case {
        const char *name;
        std::string text;
    };
    // The third text is the expected output itself, so loading and saving a version 2 file has to
    // leave it unchanged.
    for (const Case &c : {Case{"one key per line", one_key_per_line}, Case{"one row per line", one_row_per_line},
                          Case{"column table", with_column_table}}) {
        SCOPED_TRACE(c.name);
        const fs::path old_file = dir / "earlier.json";
        std::ofstream(old_file, std::ios::binary) << c.text;
        char err[512] = "";
        EtsT_Obj_Handle loaded;
        ASSERT_EQ(Ets_Project_Load(old_file.c_str(), &loaded, err, sizeof err), 1) << err;
        model = loaded;
        ASSERT_EQ(save(dir / "saved.json"), 1);
        EXPECT_EQ(slurp(dir / "saved.json"), with_column_table);
        // The whole documents are compared, so the helper has to give back version 1 and no
        // "columns" entry as well as the named rows. The order of keys plays no part, as
        // nlohmann::json keeps them sorted.
        EXPECT_EQ(test_support::project_json_file(dir / "saved.json"), nlohmann::json::parse(one_key_per_line));
    }
}

// Doubles are written as the shortest text that reads back as the same value, an integral one
// with ".0" (so it stays a double), and come back exactly.
TEST_F(EtsProjectFileTest, DoublesComeBackExactly) {
    struct Case {
        double value;
        const char *text; // as the file writes it
    };
    // 8000 becomes "8e+03", five characters against six for "8000.0", while "123.0" is shorter
    // than "1.23e+02". The others cover the sign of zero, a value needing sixteen digits, and the
    // smallest and largest finite doubles.
    const Case cases[] = {
        {0.1, "0.1"},       {1e9, "1e+09"},
        {8000, "8e+03"},    {123.0, "123.0"},
        {-2.5, "-2.5"},     {1e-7, "1e-07"},
        {-0.0, "-0.0"},     {1.0 / 3, "0.3333333333333333"},
        {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // The case's index goes into the node's name, so that each value can be found again after
        // the load.
        EtsT_Obj_Handle n = Ets_Topo_Node_Create(nullptr, top, ("N" + std::to_string(i)).c_str(), "pf_router");
        Ets_Obj_Attr_Set(n, "Speed", cases[i].value);
    }
    ASSERT_EQ(save(dir / "doubles.json"), 1);
    const std::string text = slurp(dir / "doubles.json");
    char err[512] = "";
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load((dir / "doubles.json").c_str(), &loaded, err, sizeof err), 1) << err;
    model = loaded;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].text);
        // The colon and the closing brace pin down the whole number: ":123.0}" cannot match inside
        // ":123.05}". This works because Speed is the one attribute set on these nodes, so its
        // value is followed directly by the brace.
        EXPECT_NE(text.find(std::string(":") + cases[i].text + "}"), std::string::npos) << text;
        // 42 is none of the values in the cases, so a read that left the variable untouched would
        // show.
        double back = 42;
        ASSERT_EQ(Ets_Obj_Attr_Get(Ets_Topo_Node_Find(nullptr, model, ("N" + std::to_string(i)).c_str()), "Speed", &back), 1);
        // Compares the bits, because -0.0 == 0.0 holds and a lost sign would go unnoticed with ==.
        EXPECT_EQ(std::memcmp(&back, &cases[i].value, sizeof back), 0) << back;
    }
    ASSERT_EQ(save(dir / "again.json"), 1);
    EXPECT_EQ(slurp(dir / "again.json"), text);
}

TEST_F(EtsProjectFileTest, DamagedOrForeignFilesChangeNothing) {
    build();
    ASSERT_EQ(save(dir / "good.json"), 1);
    std::string good = slurp(dir / "good.json");
    struct Case {
        const char *name;
        std::string content;
        const char *reason;
    };
    std::string unknown_attr = good;
    // 17 is the length of the name with its two quotes. The name occurs once, in the column table,
    // so this one change renames the column for every row that uses it.
    unknown_attr.replace(unknown_attr.find("\"creation source\""), 17, "\"colour\"");
    std::string bad_end = good;
    // The model has nodes 0 and 1 only, so an end at node 9 points to nothing.
    bad_end.replace(bad_end.find("{\"node\":1"), 9, "{\"node\":9");
    std::string bad_model = good;
    bad_model.replace(bad_model.find("\"pf_router\""), 11, "\"no_model\"");
    // Rows whose keys the column table does not list, and a table that names no column.
    std::string no_columns = good;
    // `table` is the position just behind the opening brace, as the searched text is 11 characters
    // long. Erasing up to the next '}' leaves an empty table, while the rows still use their
    // numbers.
    const size_t table = no_columns.find("\"columns\":{") + 11;
    no_columns.erase(table, no_columns.find('}', table) - table);
    std::string bad_columns = good;
    // The searched text is 16 characters long, so this is the opening quote of the first column's
    // name. The replacement runs through the closing quote and turns "0":"name" into "0":7, which
    // is still valid JSON and so gets as far as the check of the table.
    const size_t column_name = bad_columns.find("\"columns\":{\n\"0\":") + 16;
    bad_columns.replace(column_name, bad_columns.find('"', column_name + 1) + 1 - column_name, "7");
    // Each reason is a part of the message the load must give. That separates texts that are no
    // JSON, JSON that is no project, and projects whose content does not fit together.
    const Case cases[] = {
        {"empty", "", "not valid JSON"},
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"foreign JSON", R"({"name": "pkg", "version": "1.0"})", "not a pellarin project file"},
        {"a list", "[1, 2]", "not a pellarin project file"},
        {"wrong format", R"({"format": "other"})", "format is not"},
        {"future version", R"({"format": "pellarin project", "version": 3})", "unsupported project file version"},
        {"column table in version 1", R"({"format": "pellarin project", "version": 1, "columns": {}})",
         "unknown entry \"columns\""},
        {"row keys not in the column table", no_columns, "no column \"0\" in \"columns\""},
        {"column key naming no column", bad_columns, "\"0\" must name a column"},
        {"unknown attribute", unknown_attr, "no attribute \"colour\""},
        {"bad link end", bad_end, "no node 9"},
        {"unknown node model", bad_model, "no_model"},
        {"trailing garbage", good + "x", "not valid JSON"},
    };
    // The same model stays in use through all the cases, so damage done by one failed load would
    // show in this round or a later one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string err = load_error(c.content);
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(Ets_Model_Invalid(model), 0) << "the current model must stay";
        EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, model, "R1")), 0);
    }
    char err[256] = "";
    EXPECT_EQ(Ets_Project_Load((dir / "missing.json").c_str(), nullptr, err, sizeof err), 0);
    EXPECT_NE(std::string(err).find("cannot open"), std::string::npos) << err;
    // A save does not create missing folders; it reports that it cannot write.
    EXPECT_EQ(Ets_Project_Save(model, (dir / "no" / "such" / "dir.json").c_str(), err, sizeof err), 0);
    EXPECT_NE(std::string(err).find("cannot write"), std::string::npos) << err;
}

// Regression guard: a save that fails late (flush, sync, close or the final rename; a full disk,
// a file-size limit) must report the failure and keep the previous project file whole.
TEST_F(EtsProjectFileTest, AFailedSaveIsReportedAndKeepsThePreviousProjectFile) {
    build();
    const fs::path p = dir / "net.json";
    ASSERT_EQ(save(p), 1);
    const std::string before = slurp(p);
    EtsT_Obj_Handle extra;
    Ets_Topo_Node_Create(&extra, top, "R3", "pf_router"); // the next save would differ
    // Counts the regular files in the folder. Anything beyond the project itself would be a
    // temporary file that the failed save left behind.
    auto only_the_project_is_left = [&] {
        size_t files = 0;
        for (const auto &e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
        return files == 1;
    };
    // Each of these steps comes after the text has been written, so a save that checked only its
    // writes would report success here.
    for (VosT_File_Fault step : {VOSC_FILE_FAULT_FLUSH, VOSC_FILE_FAULT_SYNC, VOSC_FILE_FAULT_CLOSE, VOSC_FILE_FAULT_RENAME}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Set anew for each step. The message must then carry the system's text for this very
        // error, not just say that the save failed.
        Vos_File_Fault_Inject(step, ENOSPC);
        char err[512] = "";
        EXPECT_EQ(Ets_Project_Save(model, p.c_str(), err, sizeof err), 0);
        EXPECT_NE(std::string(err).find(std::strerror(ENOSPC)), std::string::npos) << err;
        EXPECT_EQ(slurp(p), before);
        EXPECT_TRUE(only_the_project_is_left());
    }
    // A real file-size limit: the writes themselves fail.
    struct rlimit old_limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write fails with an error that the save can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    // 64 bytes is far less than the project needs. Only the soft limit is lowered, so the process
    // may raise it again afterwards without special rights.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    char err[512] = "";
    const int32_t ok = Ets_Project_Save(model, p.c_str(), err, sizeof err);
    // The limit holds for every file this process writes, so it and the signal handler are put
    // back before the checks, whose output may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(ok, 0);
    EXPECT_NE(std::string(err).find("cannot write"), std::string::npos) << err;
    EXPECT_EQ(slurp(p), before);
    EXPECT_TRUE(only_the_project_is_left());
    // Clears the injected fault, so that the save below, and the tests that follow in this
    // process, run without one.
    Vos_File_Fault_Inject(VOSC_FILE_FAULT_NONE, 0);
    ASSERT_EQ(save(p), 1); // and a later save goes through
    // Now the file must differ, as R3 is in it. This also proves that the equal content after the
    // failed saves was the old file and not a new one that happened to match.
    EXPECT_NE(slurp(p), before);
}

// A save killed mid-write leaves "<project>.tmp.<pid>" beside the project; the next save of that
// project removes it. Only that project's temporary files of processes that no longer run go:
// other projects' files, other names, folders and a running process's file stay.
TEST_F(EtsProjectFileTest, TheNextSaveRemovesTheTemporaryFilesOfKilledSaves) {
    build();
    const fs::path p = dir / "net.json";
    ASSERT_EQ(save(p), 1);
    const pid_t gone = fork(); // a process id that no longer runs
    ASSERT_GE(gone, 0);
    // _exit leaves at once, without running exit handlers or flushing output buffers copied from
    // the parent, so the child adds nothing to the test's output.
    if (gone == 0) _exit(0);
    // Waiting is needed for more than the exit: until it is collected, an ended child still holds
    // its process id and would look as if it existed.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    // The parent stands for another running process. This process's own id would not do, as the
    // save uses that name for its own temporary file.
    const std::string dead = std::to_string(gone), live = std::to_string(getppid());
    // Only the first name is to go. The others each miss one condition: the process still runs,
    // the project is another one, the name merely ends alike, something follows the number, or
    // there is no usable number.
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"net.json.tmp." + dead, true},    {"net.json.tmp." + live, false}, // a save under way in another process
        {"other.json.tmp." + dead, false},                                  // another project's
        {"xnet.json.tmp." + dead, false},  {"net.json.tmp." + dead + "x", false}, {"net.json.tmp.", false},
        {"net.json.tmp.-" + dead, false},  {"net.json.tmp.99999999999", false}, // no process id
        {"net.json.bak", false},
    };
    for (const auto &f : files) std::ofstream(dir / f.name) << "partial";
    // The 1 in front keeps the name all digits but different from the file's: for process 1234 the
    // folder ends in 11234. Being a folder must be enough to keep it.
    fs::create_directories(dir / ("net.json.tmp.1" + dead)); // a folder of that shape
    const std::string before = slurp(p);
    ASSERT_EQ(save(p), 1);
    // The model has not changed since the first save, so clearing up the old files must leave the
    // project with the same bytes.
    EXPECT_EQ(slurp(p), before);
    for (const auto &f : files) EXPECT_EQ(fs::exists(dir / f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::is_directory(dir / ("net.json.tmp.1" + dead)));
    // A relative project path: its own folder is the one looked in.
    std::ofstream(dir / ("net.json.tmp." + dead)) << "partial";
    const fs::path cwd = fs::current_path();
    // The current folder belongs to the whole process, so it is restored right after the call and
    // before the checks.
    fs::current_path(dir);
    const int32_t removed = Vos_File_Replace_Stale_Remove("net.json");
    fs::current_path(cwd);
    // Just the file put back above counts. The files and the folder that stayed through the save
    // are still there and must not be included.
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(fs::exists(dir / ("net.json.tmp." + dead)));
}

// Ten thousand devices and their links are saved and read back whole (the time it takes is
// measured in bench/bench_project_file.cpp).
TEST_F(EtsProjectFileTest, TenThousandDevicesSaveAndLoad) {
    EtsT_Obj_Handle net = Ets_Topo_Subnet_Create(nullptr, top, "Imported Network"), prev{};
    for (int i = 0; i < 10000; ++i) {
        EtsT_Obj_Handle n = Ets_Topo_Node_Create(nullptr, net, ("R" + std::to_string(i)).c_str(), "pf_router");
        Ets_Obj_Attr_Set(n, "IP Routing Parameters.Interface Information.count", 4);
        for (int k = 0; k < 4; ++k)
            Ets_Obj_Attr_Set(n, ("IP Routing Parameters.Interface Information [" + std::to_string(k) + "].Name").c_str(),
                             ("Gi0/" + std::to_string(k)).c_str());
        // Links each node to the one before it. The first has none before it, so 10000 nodes give
        // 9999 links, the number expected at the end.
        if (i) Ets_Topo_Link_Create(nullptr, prev, "Gi0/1", n, "Gi0/0", nullptr, 1);
        prev = n;
    }
    ASSERT_EQ(save(dir / "big.json"), 1);
    char err[256] = "";
    ASSERT_EQ(Ets_Project_Load((dir / "big.json").c_str(), &model, err, sizeof err), 1) << err;
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 11), 10000);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 7), 9999);
}

// Layouts another tool or a person may write: an entry's fields in any order (its attributes
// before the fields that give their model, extended attributes listed after the values they
// declare), indentation, rows keyed by column names. Each reads back as the same model.
TEST_F(EtsProjectFileTest, EntriesInAnyLayoutReadBackAlike) {
    build();
    EtsT_Obj_Handle r1 = Ets_Topo_Node_Find(nullptr, model, "R1");
    EtsT_Obj_Handle desc = Ets_Model_Create(nullptr, ETSC_MODEL_KIND_EXT_ATTR_DESC);
    ASSERT_EQ(Ets_Obj_Extended_Attr_Desc_Type_Set(desc, ETSC_EXT_ATTR_TYPE_INTEGER), 1);
    // "Rack Units" is declared on R1 alone; the node model knows no such attribute. Its value can
    // be accepted only once the entry's "extended" part has been read, whatever the order in the
    // file.
    ASSERT_EQ(Ets_Obj_Extended_Attr_Add(r1, "Rack Units", &desc), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(r1, "Rack Units", 2), 1);
    // R1 keeps its attribute without the description, which is released here so that TearDown
    // finds no copies left.
    Ets_Obj_Destroy(desc);
    using ojson = nlohmann::ordered_json;
    // An undeclared table in a link's open attributes, with rows and a nested table.
    ASSERT_EQ(save(dir / "good.json"), 1);
    // ordered_json keeps the keys as they stand in the file, whereas nlohmann::json would sort
    // them. The layouts below differ in just that order.
    ojson named = test_support::project_json<ojson>(slurp(dir / "good.json"));
    // One row holds a double and the other an integer, so the undeclared columns also have to keep
    // their number types without a model to tell them.
    named["links"][0]["attributes"]["Contract Parameters"] =
        ojson::parse(R"([{"Outgoing CIR": 64000.0, "Hops": [{"Name": "fr1"}, {"Name": "fr2"}]}, {"Outgoing Bc": 8000}])");
    std::ofstream(dir / "named.json", std::ios::binary) << named.dump();
    char err[512] = "";
    ASSERT_EQ(Ets_Project_Load((dir / "named.json").c_str(), &model, err, sizeof err), 1) << err;
    ASSERT_EQ(save(dir / "good.json"), 1);
    // Taken after the edited file was loaded and saved once, so this is the form a save gives the
    // new rows too, and the text every layout must lead back to.
    const std::string good = slurp(dir / "good.json");
    EXPECT_NE(good.find("\"Hops\""), std::string::npos);
    EXPECT_NE(good.find("\"fr2\""), std::string::npos);

    // Every entry with the fields `first` in front and the fields `last` behind the others.
    auto rearranged = [&](const ojson &file, std::vector<std::string> first, std::vector<std::string> last) {
        ojson j = file;
        // Builds the entry anew, since an ordered object writes its keys in the order they were
        // added. Keys in neither list keep their relative order in the middle, and a key the entry
        // lacks is skipped, so no empty field appears.
        auto redo = [&](ojson &e) {
            ojson out = ojson::object();
            for (const std::string &k : first)
                if (e.contains(k)) out[k] = e[k];
            for (const auto &[k, v] : e.items())
                if (std::find(first.begin(), first.end(), k) == first.end() &&
                    std::find(last.begin(), last.end(), k) == last.end())
                    out[k] = v;
            for (const std::string &k : last)
                if (e.contains(k)) out[k] = e[k];
            e = out;
        };
        redo(j["top"]);
        for (const char *section : {"subnets", "nodes", "links", "objects"})
            for (ojson &e : j[section]) redo(e);
        return j.dump();
    };
    const ojson file = ojson::parse(good);
    // The first layouts keep the numbered rows and the column table; the last two use full names
    // and have no table. The final one combines named rows with attributes placed ahead of the
    // model that gives them meaning.
    const struct {
        const char *name;
        std::string text;
    } layouts[] = {
        {"attributes first", rearranged(file, {"attributes"}, {})},
        {"extended last", rearranged(file, {}, {"extended"})},
        {"name last", rearranged(file, {}, {"name"})},
        {"indented", file.dump(2)},
        {"rows keyed by column names", test_support::project_json<ojson>(good).dump()},
        {"rows keyed by names, attributes first", rearranged(test_support::project_json<ojson>(good), {"attributes"}, {})},
    };
    for (const auto &l : layouts) {
        SCOPED_TRACE(l.name);
        const fs::path p = dir / "layout.json";
        std::ofstream(p, std::ios::binary) << l.text;
        ASSERT_EQ(Ets_Project_Load(p.c_str(), &model, err, sizeof err), 1) << err;
        ASSERT_EQ(save(dir / "again.json"), 1);
        // Comparing the new save with `good` checks every value and the order of everything in one
        // step, so no layout may leave a trace in the model.
        EXPECT_EQ(slurp(dir / "again.json"), good);
    }
}

// A fault inside the rows names its place, row by row; the entry's own fields are checked first.
TEST_F(EtsProjectFileTest, FaultsInRowsNameTheirPlace) {
    build();
    ASSERT_EQ(save(dir / "good.json"), 1);
    using ojson = nlohmann::ordered_json;
    const ojson file = test_support::project_json<ojson>(slurp(dir / "good.json"));
    // The places expected below begin with node 0 "R1", and the changes edit this entry, so the
    // test stops here if the order of nodes is ever another.
    ASSERT_EQ(file["nodes"][0]["name"], "R1");
    const std::string r1 = "node 0 \"R1\"", ifaces = r1 + ".IP Routing Parameters [0].Interface Information";
    struct Case {
        const char *name;
        std::function<void(ojson &)> change; // of R1's entry
        std::string reason;
    };
    // The rows are keyed by column names here, so the changes can address them directly. In the
    // range case, 1LL << 40 is 1099511627776, above the 2147483647 an int32_t can hold, and it
    // must be refused rather than cut down to a small number that names a symbol.
    const Case cases[] = {
        {"a number for a text",
         [](ojson &n) { n["attributes"]["IP Routing Parameters"][0]["Interface Information"][0]["Name"] = 5; },
         ifaces + " [0].Name: a text is expected"},
        {"an unknown symbol",
         [](ojson &n) { n["attributes"]["IP Routing Parameters"][0]["Interface Information"][1]["Status"] = "Down"; },
         ifaces + " [1].Status: unknown symbol \"Down\""},
        {"a row that is no object", [](ojson &n) { n["attributes"]["IP Routing Parameters"][0]["Interface Information"][1] = 7; },
         ifaces + " [1]: a row object is expected"},
        {"a row that is a list",
         [](ojson &n) { n["attributes"]["IP Routing Parameters"][0]["Interface Information"][1] = ojson::array({1}); },
         ifaces + " [1]: a row object is expected"},
        {"a table that is an object",
         [](ojson &n) { n["attributes"]["IP Routing Parameters"][0]["Interface Information"] = ojson::object(); },
         ifaces + ": a list of rows is expected"},
        {"an integer out of range",
         [](ojson &n) { n["attributes"]["IP Routing Parameters"][0]["Interface Information"][1]["Status"] = 1LL << 40; },
         ifaces + " [1].Status: integer out of range"},
        {"a column the row lacks",
         [](ojson &n) { n["attributes"]["IP Routing Parameters"][0]["Interface Information"][0]["Colour"] = 1; },
         ifaces + " [0]: no attribute \"Colour\""},
        {"an attribute the object lacks", [](ojson &n) { n["attributes"]["Colour"] = "red"; }, r1 + ": no attribute \"Colour\""},
        {"the first of two faults",
         [](ojson &n) {
             n["attributes"]["IP Routing Parameters"][0]["Interface Information"][0]["Name"] = 5;
             // A new key goes to the end of an ordered object, so the wrong Name stands earlier in
             // the file and is the fault to be reported.
             n["attributes"]["Colour"] = "red";
         },
         ifaces + " [0].Name: a text is expected"},
        {"an unknown attribute before a bad value",
         [](ojson &n) {
             // The unknown attribute has to stand first, so the object is rebuilt around it.
             // Assigning "Speed" afterwards changes the value in its old place, behind "Colour",
             // so "Colour" must be the one reported.
             ojson attrs = ojson::object();
             attrs["Colour"] = "red";
             for (const auto &[k, v] : n["attributes"].items()) attrs[k] = v;
             attrs["Speed"] = "fast";
             n["attributes"] = attrs;
         },
         r1 + ": no attribute \"Colour\""},
        {"a bad subnet and a bad row",
         [](ojson &n) {
             // The file has a single subnet, so 7 does not exist. The entry's own field wins over
             // the wrong Name in its rows.
             n["subnet"] = 7;
             n["attributes"]["IP Routing Parameters"][0]["Interface Information"][0]["Name"] = 5;
         },
         r1 + ": no subnet 7 before it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a fresh copy, so one fault cannot hide another.
        ojson changed = file;
        c.change(changed["nodes"][0]);
        const std::string err = load_error(changed.dump());
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, model, "R1")), 0) << "the current model must stay";
    }
}

// Faults in the entries themselves, outside their rows: each names its entry and what is wrong.
TEST_F(EtsProjectFileTest, FaultsInEntriesNameTheirPlace) {
    build();
    ASSERT_EQ(save(dir / "good.json"), 1);
    using ojson = nlohmann::ordered_json;
    const ojson file = test_support::project_json<ojson>(slurp(dir / "good.json"));
    ASSERT_EQ(file["nodes"][0]["name"], "R1");
    // Several cases edit the first link, so there must be one.
    ASSERT_FALSE(file["links"].empty());
    struct Case {
        const char *name;
        std::function<void(ojson &)> change; // of the whole file
        const char *reason;
    };
    // A link end gives both the number and the name of its node, and the two must agree: node 0 is
    // R1, so an end that calls it R9 is refused instead of being joined to the wrong node.
    const Case cases[] = {
        {"a link end named otherwise", [](ojson &f) { f["links"][0]["ends"][0]["name"] = "R9"; },
         "node 0 is not named as the end says"},
        {"a link of one end", [](ojson &f) { f["links"][0]["ends"].erase(1); }, "\"ends\" must list two ends"},
        {"a duplex that is no flag", [](ojson &f) { f["links"][0]["duplex"] = "yes"; }, "\"duplex\" must be true or false"},
        {"aliases that are no list", [](ojson &f) { f["nodes"][0]["aliases"] = "R1"; }, "\"aliases\" must be a list of texts"},
        {"an alias that is no text", [](ojson &f) { f["nodes"][0]["aliases"] = ojson::array({1}); },
         "\"aliases\" must be a list of texts"},
        {"ports that are no list", [](ojson &f) { f["nodes"][0]["ports"] = "Gi0/0"; },
         "\"ports\" must be a list of [name, type] pairs of texts"},
        {"a utility object of a node model",
         [](ojson &f) {
             // The model named is registered in SetUp, so the load finds it and must refuse it for
             // its kind, not as unknown.
             f["objects"] = ojson::array({ojson{{"name", "u"}, {"model", "pf_router"}, {"subnet", -1}}});
         },
         "model \"pf_router\" is no utility model"},
        {"a path over one node",
         [](ojson &f) {
             // Node 0 exists, so the list is refused for its length and not for a wrong number.
             f["paths"] = ojson::array({ojson{{"name", "p"}, {"model", "pf_router"}, {"nodes", ojson::array({0})}}});
         },
         "\"nodes\" must list two nodes or more"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ojson changed = file;
        c.change(changed);
        const std::string err = load_error(changed.dump());
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, model, "R1")), 0) << "the current model must stay";
    }
}

// Large models are saved on several threads; the file is the same as one thread writes it,
// column table included (columns first used by later nodes number in file order).
TEST_F(EtsProjectFileTest, SavesOnOneOrSeveralThreadsAreIdentical) {
    EtsT_Obj_Handle net = Ets_Topo_Subnet_Create(nullptr, top, "Imported Network"), prev{};
    // Enough links for several stretches of links, and nodes for many stretches of nodes.
    for (int i = 0; i < 1100; ++i) {
        // Every third node goes directly under the top and the rest into the subnet, so nodes with
        // different parents alternate along the file.
        EtsT_Obj_Handle n = Ets_Topo_Node_Create(nullptr, i % 3 ? net : top, ("R" + std::to_string(i)).c_str(), "pf_router");
        // Nodes get 0 to 4 interface rows in turn, which makes their texts differ in length, and
        // some have an empty table.
        const int ports = i % 5;
        Ets_Obj_Attr_Set(n, "IP Routing Parameters.Interface Information.count", ports);
        for (int k = 0; k < ports; ++k) {
            const std::string row = "IP Routing Parameters.Interface Information [" + std::to_string(k) + "]";
            Ets_Obj_Attr_Set(n, (row + ".Name").c_str(), ("Gi0/" + std::to_string(k) + " of R" + std::to_string(i)).c_str());
            if (k == 1) Ets_Obj_Attr_Symbol_Set(n, (row + ".Status").c_str(), "Shutdown");
        }
        // i / 20 gives a new column name every twenty nodes, "Note 0" to "Note 54". Columns thus
        // keep turning up deep in the file, where threads working on separate parts must still end
        // up with the same numbers.
        Ets_Obj_Attr_Set(n, ("IP Routing Parameters.Note " + std::to_string(i / 20)).c_str(), i);
        // Set on every seventh node only, and i / 7.0 is then a whole number: node 14 has 2.0,
        // which must stay a double in the file.
        if (i % 7 == 0) Ets_Obj_Attr_Set(n, "Speed", i / 7.0);
        if (i) Ets_Topo_Link_Create(nullptr, prev, "Gi0/1", n, "Gi0/0", nullptr, i % 2);
        prev = n;
    }
    const char *old = std::getenv("PELLARIN_SAVE_THREADS");
    // Copied, because the setenv calls below may invalidate the pointer that getenv returned.
    // Later `old` serves only to tell an unset variable from an empty one.
    const std::string kept = old ? old : "";
    std::string saved[3];
    const char *threads[3] = {"1", "2", "4"};
    for (int t = 0; t < 3; ++t) {
        setenv("PELLARIN_SAVE_THREADS", threads[t], 1);
        ASSERT_EQ(save(dir / "big.json"), 1);
        saved[t] = slurp(dir / "big.json");
    }
    if (old) setenv("PELLARIN_SAVE_THREADS", kept.c_str(), 1);
    else unsetenv("PELLARIN_SAVE_THREADS");
    // The save on one thread is the reference for the other two.
    EXPECT_EQ(saved[1], saved[0]);
    EXPECT_EQ(saved[2], saved[0]);
    char err[256] = "";
    ASSERT_EQ(Ets_Project_Load((dir / "big.json").c_str(), &model, err, sizeof err), 1) << err;
    ASSERT_EQ(save(dir / "again.json"), 1);
    EXPECT_EQ(slurp(dir / "again.json"), saved[0]);
}

// A project of many MB is written while it is made, with a bounded backlog: every byte reaches
// the file in order, and the file reads back to the same save.
TEST_F(EtsProjectFileTest, LargeProjectsAreWrittenWholeAndInOrder) {
    EtsT_Obj_Handle net = Ets_Topo_Subnet_Create(nullptr, top, "Imported Network");
    size_t texts = 0;
    // Texts of 100 to 280 KB, each different, so that a lost or reordered piece shows: about 11 MB
    // in all, more than the writer's buffer, its stretches and its write-back step.
    const auto text_of_node = [](int i) {
        // The length grows by 3001 with each node, and the node's number ends the text. Nodes 0
        // and 26 share the letter 'a' but still differ in both, so no text can stand in for
        // another.
        return std::string(static_cast<size_t>(100000 + 3001 * i), static_cast<char>('a' + i % 26)) + std::to_string(i);
    };
    // Linked in a chain, so that the save runs on its threads: a stretch of four such nodes
    // outgrows the room its text is given and is grown on a save thread.
    EtsT_Obj_Handle prev{};
    for (int i = 0; i < 60; ++i) {
        EtsT_Obj_Handle n = Ets_Topo_Node_Create(nullptr, net, ("R" + std::to_string(i)).c_str(), "pf_router");
        const std::string text = text_of_node(i);
        texts += text.size();
        Ets_Obj_Attr_Set(n, "IP Routing Parameters.Interface Information.count", 1);
        ASSERT_EQ(Ets_Obj_Attr_Set_Text(n, "IP Routing Parameters.Interface Information [0].Name", text.c_str()), 1);
        if (i) Ets_Topo_Link_Create(nullptr, prev, "Gi0/1", n, "Gi0/0", nullptr, 1);
        prev = n;
    }
    ASSERT_EQ(save(dir / "large.json"), 1);
    const std::string saved = slurp(dir / "large.json");
    // The texts alone set a lower bound for the size; names, keys and links come on top.
    EXPECT_GT(saved.size(), texts);
    char err[256] = "";
    ASSERT_EQ(Ets_Project_Load((dir / "large.json").c_str(), &model, err, sizeof err), 1) << err;
    // Each text whole in the file, in the order of the nodes.
    size_t at = 0;
    for (int i = 0; i < 60; ++i) {
        const std::string text = text_of_node(i);
        // The quotes on both sides make sure that the whole text is matched and not a part of a
        // longer run. The search starts behind the previous node's text, so one that was written
        // too early is not found.
        const size_t found = saved.find("\"" + text + "\"", at);
        ASSERT_NE(found, std::string::npos) << "node " << i;
        at = found + text.size();
    }
    ASSERT_EQ(save(dir / "again.json"), 1);
    EXPECT_EQ(slurp(dir / "again.json"), saved);
}

} // namespace
