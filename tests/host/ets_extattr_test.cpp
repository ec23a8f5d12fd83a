/* Extended attributes: public and made descriptions, adding to nodes, values, the project file
 * round trip, and utility objects kept out of the node queries across a save. */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ets_extattr.h"
#include "ets_nt_node.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "support/cell_text.h"
#include "vos.h"

namespace {

using test_support::cell_text;

namespace fs = std::filesystem;

// Builds a fresh model with its top object and two router nodes for each test, then drives the
// attribute calls through those handles. A test gets a description, adds it to a node under a name
// of its choice, and from then on reaches the value by a text path such as a field of row 0. The
// persistence tests go on to write a file in a temporary directory, load it as a second model and
// check handles looked up in that one. Test bodies rely on both nodes being valid, since a fatal
// failure during set-up keeps the body from running.
class EtsExtAttrTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{}, top{}, r1{}, r2{};
    void SetUp() override {
        // This call takes no model handle, so the setting is not tied to one model; it is made
        // before any model or node exists.
        Ets_Node_Model_Dir_Set(nullptr);
        Ets_Model_New(&model, "ext");
        Ets_Topo_Top_Get(&top, model);
        ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(&r1, top, "R1", "router")), 0);
        ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(&r2, top, "R2", "router")), 0);
    }
};

TEST_F(EtsExtAttrTest, PublicDescriptionAddsTheImportInformationTable) {
    // The third handle starts uninitialized. The failed load below must therefore write the
    // invalid handle into it, not merely return 0.
    EtsT_Obj_Extended_Attr_Desc desc, again, none;
    ASSERT_EQ(Ets_Obj_Extended_Attr_Desc_Public_Load("II_Attr", &desc), 1);
    ASSERT_EQ(Ets_Obj_Extended_Attr_Desc_Public_Load("II_Attr", &again), 1);
    EXPECT_EQ(Ets_Obj_Equal(desc, again), 1); // one handle per public description
    EXPECT_EQ(Ets_Obj_Extended_Attr_Desc_Public_Load("no such description", &none), 0);
    EXPECT_EQ(Ets_Obj_Invalid(none), 1);

    EXPECT_EQ(Ets_Obj_Attr_Exists(r1, "Import Information"), 0);
    ASSERT_EQ(Ets_Obj_Extended_Attr_Add(r1, "Import Information", &desc), 1);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(r1, "Import Information", &desc), 0); // already there
    EXPECT_EQ(Ets_Obj_Attr_Exists(r2, "Import Information"), 0);              // only R1 took it
    // Starting at -1 shows that the call really wrote the 0 of an empty table.
    int32_t count = -1;
    EXPECT_EQ(Ets_Obj_Attr_Get(r1, "Import Information.count", &count), 1);
    EXPECT_EQ(count, 0);
    // Rows come into being by setting the count, so this must precede any path through [0]. The
    // same holds one level down: a Files count of 2 gives rows 0 and 1, and the file type is then
    // set on row 1.
    ASSERT_EQ(Ets_Obj_Attr_Set(r1, "Import Information.count", 1), 1);
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Set(r1, "Import Information [0].Vendor", "Juniper Networks"), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(r1, "Import Information [0].Files.count", 2), 1);
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Set(r1, "Import Information [0].Files [1].Type", "ARP Table"), 1);
    int32_t code = -1;
    // A value set by its symbol reads back as an integer code, here 5 for the text set just above.
    EXPECT_EQ(Ets_Obj_Attr_Get(r1, "Import Information [0].Files [1].Type", &code), 1);
    EXPECT_EQ(code, 5);
    // This field was never assigned, so the read shows the default that a new row receives.
    EXPECT_EQ(Ets_Obj_Attr_Get(r1, "Import Information [0].Type", &code), 1);
    EXPECT_EQ(code, 0); // "Full"
    // The other attributes of the node are untouched.
    EXPECT_EQ(Ets_Obj_Attr_Exists(r1, "IP Routing Parameters"), 1);

    // A second node adding the same attribute gets the same definition.
    ASSERT_EQ(Ets_Obj_Extended_Attr_Add(r2, "Import Information", &desc), 1);
    // Here the symbol is applied to the table attribute itself, not to a field inside one of its
    // rows.
    EXPECT_EQ(Ets_Obj_Attr_Symbol_Set(r2, "Import Information", "None"), 1);
    Ets_Obj_Destroy(desc); // releasing a public description leaves it usable
    EXPECT_EQ(Ets_Obj_Invalid(desc), 0);
}

TEST_F(EtsExtAttrTest, MadeDescriptionsTakeTheirValueType) {
    struct Case {
        const char *name;
        int32_t type;
        const char *value;
        const char *read_back;
    };
    // Each value goes in as text and is compared as text, so one loop can cover three storage
    // types.
    const Case cases[] = {
        {"Asset Tag", ETSC_EXT_ATTR_TYPE_TEXT, "A-1234", "A-1234"},
        {"Rack Units", ETSC_EXT_ATTR_TYPE_INTEGER, "2", "2"},
        {"Power Draw", ETSC_EXT_ATTR_TYPE_DOUBLE, "12.5", "12.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EtsT_Obj_Handle desc = Ets_Model_Create(nullptr, ETSC_MODEL_KIND_EXT_ATTR_DESC);
        ASSERT_EQ(Ets_Obj_Invalid(desc), 0);
        // The type is chosen before the description is added, so the node's attribute is created
        // with it.
        ASSERT_EQ(Ets_Obj_Extended_Attr_Desc_Type_Set(desc, c.type), 1);
        ASSERT_EQ(Ets_Obj_Extended_Attr_Add(r1, c.name, &desc), 1);
        // Setting the description by name needs an attribute that is already on the node, hence
        // its place after the add. The same call with an absent name returns 0 further down.
        EXPECT_EQ(Ets_Obj_Extended_Attr_Desc_Set(r1, c.name, desc), 1);
        EXPECT_EQ(Ets_Obj_Attr_Set_From_String(r1, c.name, c.value), 1);
        EXPECT_EQ(cell_text(r1, c.name), c.read_back);
        Ets_Obj_Destroy(desc);
        // Unlike a public description, a made one really goes away when destroyed.
        EXPECT_EQ(Ets_Obj_Invalid(desc), 1);
        EXPECT_EQ(cell_text(r1, c.name), c.read_back); // the node keeps its attribute
    }
    // Refusals: unknown kinds and types, the invalid description, a taken name, the top object.
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Model_Create(nullptr, 3)), 1);
    // A valid description is used for the name and object refusals that follow, so each 0 comes
    // from the other argument.
    EtsT_Obj_Handle desc = Ets_Model_Create(nullptr, ETSC_MODEL_KIND_EXT_ATTR_DESC);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Desc_Type_Set(desc, 7), 0);
    EtsT_Obj_Handle invalid = Ets_Obj_Invalid_Get(nullptr);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(r1, "X", &invalid), 0);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(r1, "X", nullptr), 0);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(r1, "name", &desc), 0);
    // The dot separates fields in attribute paths, as in "Import Information.count", so it cannot
    // be part of a name.
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(r1, "A.B", &desc), 0);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(r1, "creation data", &desc), 0);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(top, "X", &desc), 0);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Add(invalid, "X", &desc), 0);
    EXPECT_EQ(Ets_Obj_Extended_Attr_Desc_Set(r1, "Not There", desc), 0);
    Ets_Obj_Destroy(desc);
}

// Covers a public table with nested rows, a made attribute and a utility object in one file,
// together with a link whose ends must still resolve.
TEST_F(EtsExtAttrTest, ProjectFileKeepsExtendedAttributesAndUtilityObjects) {
    EtsT_Obj_Extended_Attr_Desc ii;
    ASSERT_EQ(Ets_Obj_Extended_Attr_Desc_Public_Load("II_Attr", &ii), 1);
    ASSERT_EQ(Ets_Obj_Extended_Attr_Add(r2, "Import Information", &ii), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(r2, "Import Information.count", 1), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(r2, "Import Information [0].Files.count", 1), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(r2, "Import Information [0].Files [0].File", "r2.cfg"), 1);
    // No type is set on this description, and the attribute still accepts and returns text.
    EtsT_Obj_Handle tag = Ets_Model_Create(nullptr, ETSC_MODEL_KIND_EXT_ATTR_DESC);
    ASSERT_EQ(Ets_Obj_Extended_Attr_Add(r2, "Asset Tag", &tag), 1);
    Ets_Obj_Destroy(tag);
    ASSERT_EQ(Ets_Obj_Attr_Set(r2, "Asset Tag", "A-9"), 1);
    EtsT_Obj_Handle info;
    // The object is made through the node call, yet its model turns it into a utility object. That
    // is why three such creations in this test give a node count of 2 after loading.
    ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(&info, top, "import_information", "import_info")), 0);
    ASSERT_EQ(Ets_Obj_Attr_Set(info, "Import Options [0].Generate Import Log", 1), 1);
    ASSERT_EQ(Ets_Obj_Invalid(Ets_Topo_Link_Create(nullptr, r1, "Gi0/0", r2, "Gi0/1", nullptr, 1)), 0);

    // The process id keeps test processes running at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("ets_extattr_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "p.json").string(), path2 = (dir / "p2.json").string();
    char err[512] = "";
    ASSERT_EQ(Ets_Project_Save(model, path.c_str(), err, sizeof err), 1) << err;
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load(path.c_str(), &loaded, err, sizeof err), 1) << err;
    EXPECT_EQ(Ets_Topo_Object_Count_Get(loaded, ETSC_OBJTYPE_NODE), 2);
    EtsT_Obj_Handle n2 = Ets_Topo_Node_Find(nullptr, loaded, "R2");
    EXPECT_EQ(cell_text(n2, "Import Information [0].Files [0].File"), "r2.cfg");
    EXPECT_EQ(cell_text(n2, "Asset Tag"), "A-9");
    EXPECT_EQ(Ets_Obj_Attr_Exists(Ets_Topo_Node_Find(nullptr, loaded, "R1"), "Import Information"), 0);
    // Being outside the node queries, the utility object is looked up by its hierarchical name
    // under the top object.
    EtsT_Obj_Handle info2 = Ets_Obj_From_Hname_Get(nullptr, loaded, "top.import_information");
    ASSERT_EQ(Ets_Obj_Invalid(info2), 0);
    EXPECT_EQ(Ets_Obj_Type_Get(info2), ETSC_OBJ_TYPE_UTILITY);
    EXPECT_EQ(cell_text(info2, "Import Options [0].Generate Import Log"), "1");
    EtsT_Obj_Handle end;
    char port[64] = "";
    // End index 1 is the second end given at creation, so it must lead to R2 even though a utility
    // object was saved along with the nodes.
    ASSERT_EQ(Ets_Topo_Link_End_Get(Ets_Topo_Object_Get(nullptr, loaded, ETSC_OBJTYPE_LINK, 0), 1, &end, port, sizeof port), 1);
    EXPECT_EQ(cell_text(end, "name"), "R2");
    // A second save of the loaded model is identical to the first.
    ASSERT_EQ(Ets_Project_Save(loaded, path2.c_str(), err, sizeof err), 1) << err;
    // Reads the raw bytes. The character is held in an int so that a 0xFF byte differs from EOF. A
    // file that cannot be opened yields an empty string, so the comparison leans on both saves
    // having been asserted first.
    auto slurp = [](const std::string &p) {
        std::string s;
        FILE *f = std::fopen(p.c_str(), "rb");
        for (int c; f && (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        if (f) std::fclose(f);
        return s;
    };
    EXPECT_EQ(slurp(path), slurp(path2));
    fs::remove_all(dir);
}

TEST_F(EtsExtAttrTest, OlderSavesWithImportInformationAndUtilityNodesStillLoad) {
    // Saved before "Import Information" became an extended attribute and "import_information"
    // stopped being a node: the rows come back and link ends still count the file's nodes.
    fs::path dir = fs::temp_directory_path() / ("ets_extattr_old_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "old.json").string();
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Link ends are positions in the "nodes" array: 0 is import_information, 1 is R1 and 2 is R2.
    // They must be resolved before the utility entry is dropped from the count; among the two
    // remaining nodes, 1 would mean R2 and 2 would be out of range. The table is a plain array of
    // rows, with no separate count.
    std::fputs(R"({"format": "pellarin project", "version": 1, "name": "old", "top": {"attributes": {}},
      "subnets": [],
      "nodes": [{"name": "import_information", "model": "import_info", "subnet": -1, "attributes": {}},
                {"name": "R1", "model": "router", "subnet": -1,
                 "attributes": {"Import Information": [{"Vendor": "Cisco Systems", "Files": [{"File": "r1.cfg"}]}]}},
                {"name": "R2", "model": "router", "subnet": -1, "attributes": {}}],
      "links": [{"name": "l", "duplex": true, "ends": [{"node": 1, "name": "R1"}, {"node": 2, "name": "R2"}]}]})",
               f);
    std::fclose(f);
    char err[512] = "";
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load(path.c_str(), &loaded, err, sizeof err), 1) << err;
    // The three entries of the array split into two nodes and one utility object.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(loaded, ETSC_OBJTYPE_NODE), 2);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(loaded, ETSC_OBJTYPE_UTILITY), 1);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(loaded, ETSC_OBJTYPE_LINK), 1);
    EXPECT_EQ(cell_text(Ets_Topo_Node_Find(nullptr, loaded, "R1"), "Import Information [0].Files [0].File"), "r1.cfg");
    fs::remove_all(dir);
}

TEST_F(EtsExtAttrTest, NodeAliasesAreCopiedAndSaved) {
    // A node without aliases gives a null pointer, not an empty list.
    EXPECT_EQ(Ets_Nt_Node_Aliases_Get(r1), nullptr);
    PrgT_List *list = prg_list_create();
    // Inserting at the tail fixes the order that the positions 0 and 1 check after the reload.
    prg_list_insert(list, prg_string_copy("r1.example.com"), PRGC_LISTPOS_TAIL);
    prg_list_insert(list, prg_string_copy("R1-old"), PRGC_LISTPOS_TAIL);
    ASSERT_EQ(Ets_Nt_Node_Aliases_Set(r1, list), 1);
    prg_list_destroy(list, 1); // the node keeps its own copies
    // The top object is valid but is not a node, so it is refused.
    EXPECT_EQ(Ets_Nt_Node_Aliases_Set(top, nullptr), 0);
    // Zero means a valid model with nothing selected, while -1 marks an invalid handle.
    EXPECT_EQ(Ets_Model_Selected_Count_Get(model), 0);
    EXPECT_EQ(Ets_Model_Selected_Count_Get(Ets_Obj_Invalid_Get(nullptr)), -1);

    fs::path dir = fs::temp_directory_path() / ("ets_alias_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "a.json").string();
    char err[512] = "";
    ASSERT_EQ(Ets_Project_Save(model, path.c_str(), err, sizeof err), 1) << err;
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load(path.c_str(), &loaded, err, sizeof err), 1) << err;
    // The returned list belongs to the caller, who destroys it together with its strings once the
    // checks are done.
    PrgT_List *back = Ets_Nt_Node_Aliases_Get(Ets_Topo_Node_Find(nullptr, loaded, "R1"));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(prg_list_size(back), 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(back, 0)), "r1.example.com");
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(back, 1)), "R1-old");
    prg_list_destroy(back, 1);
    fs::remove_all(dir);
}

} // namespace
