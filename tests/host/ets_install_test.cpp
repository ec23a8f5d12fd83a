/* Taking objects out of the model and putting them back: taken-out objects stay alive but leave
 * every query and the project file; links come back between their ends with their ports; deleting
 * and releasing; and writing a node's "model", which resets its attributes. */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ets_install.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "support/cell_text.h"

namespace {

using test_support::cell_text;

// Exercises taking nodes, links and subnets out of a model, putting them back, deleting them and
// changing a node's model. The fixture registers three node models and places R1, R2 and R3 under
// the top object; the helpers turn link ends, link lists and the saved project into text, so that
// a test can compare whole states before and after a step. Handles stay in use after an object is
// taken out, which is how the tests tell "out" from "gone". Later tests cover node models in
// project files and the queries for links between two nodes.
const char *kBox = R"({"attributes": {
    "Note": "text",
    "Slots": {"type": "compound", "rows": 2, "columns": {"Name": {"type": "text", "default": "empty"}}}}})";
// Shares no attribute with i_box, so a switch between the two shows both that the old attributes
// go and that the new ones arrive.
const char *kOther = R"({"attributes": {"Colour": {"type": "text", "default": "grey"}}})";
const char *kUtil = R"({"utility": true, "attributes": {"Data": "text"}})";

class EtsInstallTest : public ::testing::Test {
protected:
    // Set anew for each test. The handles become useless once another model is created in place of
    // this one.
    EtsT_Obj_Handle model{}, top{}, r1{}, r2{}, r3{};

    void SetUp() override {
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register("i_box", kBox, err, sizeof err), 1) << err;
        ASSERT_EQ(Ets_Node_Model_Register("i_other", kOther, err, sizeof err), 1) << err;
        ASSERT_EQ(Ets_Node_Model_Register("i_util", kUtil, err, sizeof err), 1) << err;
        Ets_Model_New(&model, "install");
        Ets_Topo_Top_Get(&top, model);
        Ets_Topo_Node_Create(&r1, top, "R1", "i_box");
        Ets_Topo_Node_Create(&r2, top, "R2", "i_box");
        Ets_Topo_Node_Create(&r3, top, "R3", "i_box");
    }
    void TearDown() override { EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0); }

    // Passes 1 as the last argument. Links created with 0 instead are the ones the directed
    // connection query lists, so the tests that need those call Ets_Topo_Link_Create themselves.
    EtsT_Obj_Handle link(EtsT_Obj_Handle a, const char *pa, EtsT_Obj_Handle b, const char *pb, const char *name) {
        EtsT_Obj_Handle l;
        Ets_Topo_Link_Create(&l, a, pa, b, pb, name, 1);
        return l;
    }
    // "node:port" of each end of a link, or "out" when the link has no ends.
    static std::string ends(EtsT_Obj_Handle l) {
        std::string out;
        for (int32_t e = 0; e < 2; ++e) {
            EtsT_Obj_Handle n;
            char port[256] = "";
            // One unreadable end is enough to return "out", and whatever was gathered for the
            // other end is dropped.
            if (!Ets_Topo_Link_End_Get(l, e, &n, port, sizeof port)) return "out";
            out += (e ? " " : "") + cell_text(n, "name") + ":" + port;
        }
        return out;
    }
    // Names of the links attached to a node, in the node's order.
    static std::vector<std::string> links_of(EtsT_Obj_Handle n) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < Ets_Topo_Assoc_Count_Get(n, 3, 4); ++i)
            out.push_back(cell_text(Ets_Topo_Assoc_Get(nullptr, n, 3, 4, i), "name"));
        return out;
    }
    // Keeps the order of the model's own list, since the tests check the position of a link that
    // comes back as well as its presence.
    std::vector<std::string> model_links() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < Ets_Topo_Object_Count_Get(model, 7); ++i)
            out.push_back(cell_text(Ets_Topo_Object_Get(nullptr, model, 7, i), "name"));
        return out;
    }
    // Goes through a temporary file and returns its full text, so two calls can be compared to
    // show that the model is unchanged in everything the project file holds.
    std::string saved() {
        const std::string path = (std::filesystem::temp_directory_path() / "ets_install_test.json").string();
        char err[512] = "";
        EXPECT_EQ(Ets_Project_Save(model, path.c_str(), err, sizeof err), 1) << err;
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        std::remove(path.c_str());
        return ss.str();
    }
};

TEST_F(EtsInstallTest, TakenOutLinkStaysAliveOutsideEveryQueryAndComesBackWithItsPorts) {
    // Each node holds two of the three links, so taking A out must leave B at R1 and C at R2.
    EtsT_Obj_Handle a = link(r1, "Gi0/0", r2, "Gi0/1", "A");
    EtsT_Obj_Handle b = link(r1, "Gi0/2", r3, "Se0", "B");
    EtsT_Obj_Handle c = link(r2, "Gi0/3", r3, "Se1", "C");
    // Set before the first save, so the final comparison with the original text covers these
    // attributes too.
    ASSERT_EQ(Ets_Obj_Attr_Set(a, "transmitter a", "tx"), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(a, "receiver a", "rx"), 1);
    const std::string original = saved();

    ASSERT_EQ(Ets_Obj_Uninstall(a), 1);
    EXPECT_EQ(Ets_Obj_Invalid(a), 0);
    EXPECT_EQ(Ets_Obj_Installed(a), 0);
    EXPECT_EQ(Ets_Obj_Installed(b), 1);
    EXPECT_EQ(Ets_Obj_Uninstall(a), 0) << "already out";
    EXPECT_EQ(cell_text(a, "transmitter a"), "tx");
    EXPECT_EQ(ends(a), "out");
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(a, 3, 2), 0);
    EXPECT_EQ(links_of(r1), (std::vector<std::string>{"B"}));
    EXPECT_EQ(links_of(r2), (std::vector<std::string>{"C"}));
    EXPECT_EQ(model_links(), (std::vector<std::string>{"B", "C"}));
    // The search includes the quotes, so a capital A inside some longer text does not count as a
    // match.
    EXPECT_EQ(saved().find("\"A\""), std::string::npos) << "a taken-out link is not saved";

    // Back between its ends, in the given order, with the ports it named there.
    ASSERT_EQ(Ets_Obj_Install_Connect_No_Trx(a, r2, r1), 1);
    EXPECT_EQ(Ets_Obj_Installed(a), 1);
    // Ports follow the node, not the end number. A was R1:Gi0/0 and R2:Gi0/1; with R2 now given
    // first, R2 still gets Gi0/1 and R1 still gets Gi0/0.
    EXPECT_EQ(ends(a), "R2:Gi0/1 R1:Gi0/0");
    EXPECT_EQ(cell_text(a, "receiver a"), "rx");
    EXPECT_EQ(model_links(), (std::vector<std::string>{"A", "B", "C"})) << "back at its creation place";
    EXPECT_EQ(links_of(r1), (std::vector<std::string>{"A", "B"})) << "back at its place among the node's links";
    // Taken out and put back between the same ends in the same order: the model is as it was.
    ASSERT_EQ(Ets_Obj_Uninstall(a), 1);
    // The link is the last argument here but the first one of Ets_Obj_Install_Connect_No_Trx.
    // Giving R1 before R2 undoes the swap above, which the exact text comparison needs.
    ASSERT_EQ(Ets_Obj_Install_Connect(r1, r2, a), 1);
    EXPECT_EQ(saved(), original);
    (void)c;
}

TEST_F(EtsInstallTest, InstallConnectGivesAReplacingNodeThePortOfTheEndItReplaces) {
    EtsT_Obj_Handle a = link(r1, "Gi0/0", r2, "Gi0/1", "A");
    ASSERT_EQ(Ets_Obj_Uninstall(a), 1);
    // R3 stands in for R2 (a node imported again): peer R1 is end a, the new node end b.
    ASSERT_EQ(Ets_Obj_Install_Connect(r1, r3, a), 1);
    // R1 was an end before and keeps Gi0/0. R3 was not, so it takes the port of the end that is
    // left over, R2's Gi0/1.
    EXPECT_EQ(ends(a), "R1:Gi0/0 R3:Gi0/1");
    EXPECT_TRUE(links_of(r2).empty());
    // An installed link moves the same way, and neither former end keeps it.
    ASSERT_EQ(Ets_Obj_Install_Connect(r2, r3, a), 1);
    // The same rule from the new state: R3 keeps Gi0/1, and R2 takes Gi0/0 from R1, the end it
    // replaces. The port R2 itself had at first plays no part any more.
    EXPECT_EQ(ends(a), "R2:Gi0/0 R3:Gi0/1");
    EXPECT_TRUE(links_of(r1).empty());
    // The link was moved, not copied.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 7), 1);
}

TEST_F(EtsInstallTest, InstallConnectRefusesWhatIsNoLiveInstalledNodeOrLink) {
    EtsT_Obj_Handle a = link(r1, "p", r2, "q", "A");
    EtsT_Obj_Handle invalid = Ets_Obj_Invalid_Get(nullptr);
    EXPECT_EQ(Ets_Obj_Install_Connect(invalid, r2, a), 0);
    EXPECT_EQ(Ets_Obj_Install_Connect(r1, r2, r3), 0) << "a node is no link";
    EXPECT_EQ(Ets_Obj_Install_Connect(r1, a, a), 0) << "a link is no end";
    ASSERT_EQ(Ets_Obj_Uninstall(r3), 1);
    EXPECT_EQ(Ets_Obj_Install_Connect(r1, r3, a), 0) << "a taken-out end";
    // Read after four refusals. The link was installed all along, so a refusal that first took it
    // off its ends would show here.
    EXPECT_EQ(ends(a), "R1:p R2:q") << "a refused connection changes nothing";
    EtsT_Obj_Handle old_model = model;
    // Creating a model ends the life of the former one's objects: a, r1 and r2 are refused from
    // here on. This step therefore has to come last in the test.
    Ets_Model_New(&model, "other");
    EXPECT_EQ(Ets_Obj_Install_Connect_No_Trx(a, r1, r2), 0) << "objects of a model that is gone";
    EXPECT_EQ(Ets_Obj_Installed(a), 0);
    (void)old_model;
}

TEST_F(EtsInstallTest, TakingANodeOutTakesItsLinksAndItsNameOut) {
    EtsT_Obj_Handle a = link(r1, "p", r2, "q", "A");
    EtsT_Obj_Handle b = link(r2, "p", r3, "q", "B");
    ASSERT_EQ(Ets_Obj_Uninstall(r2), 1);
    EXPECT_EQ(Ets_Obj_Installed(r2), 0);
    EXPECT_EQ(Ets_Obj_Installed(a), 0);
    EXPECT_EQ(Ets_Obj_Installed(b), 0);
    // Neither the plain name nor the path under top leads to the node any more, though its handle
    // still works.
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Find(nullptr, model, "R2")), 1);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Obj_From_Hname_Get(nullptr, model, "top.R2")), 1);
    // Three nodes less R2 leave two, both in the model-wide count and among the children of top.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 2), 2);
    EXPECT_EQ(Ets_Topo_Child_Count_Get(top, 2), 2);
    EXPECT_TRUE(links_of(r1).empty());
    EXPECT_TRUE(links_of(r3).empty());
    EXPECT_EQ(cell_text(r2, "name"), "R2") << "still addressable";
    // A link cannot be created to a taken-out node; the call returns an invalid handle.
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Link_Create(nullptr, r1, "x", r2, "y", "C", 1)), 1);
    // Links of a taken-out node come back between installed nodes.
    EXPECT_EQ(Ets_Obj_Install_Connect(r1, r3, b), 1);
    // B was R2:p and R3:q. R3 is still an end and keeps q, which leaves p for R1.
    EXPECT_EQ(ends(b), "R1:p R3:q") << "R1 takes the port of R2, which it replaces";
}

TEST_F(EtsInstallTest, SubnetsUtilitiesAndTheTopObject) {
    EtsT_Obj_Handle sub, inner, util;
    Ets_Topo_Subnet_Create(&sub, top, "S");
    Ets_Topo_Node_Create(&inner, sub, "N", "i_box");
    Ets_Topo_Node_Create(&util, top, "import_information", "i_util");
    EXPECT_EQ(Ets_Obj_Uninstall(top), 0);
    EXPECT_EQ(Ets_Obj_Uninstall(sub), 0) << "a subnet that holds objects";
    EXPECT_EQ(Ets_Obj_Delete(sub), 0);
    EXPECT_EQ(Ets_Obj_Delete(top), 0);
    // Order matters: the subnet comes out only once N has left it. N itself is still alive at that
    // point, so being taken out is enough and no delete is needed.
    ASSERT_EQ(Ets_Obj_Uninstall(inner), 1);
    ASSERT_EQ(Ets_Obj_Uninstall(sub), 1);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 8), 0);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Node_Create(nullptr, sub, "M", "i_box")), 1) << "no creation in a taken-out subnet";
    ASSERT_EQ(Ets_Obj_Uninstall(util), 1);
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, ETSC_OBJ_TYPE_UTILITY), 0);
    // Still installed after the refused attempts to take it out and to delete it.
    EXPECT_EQ(Ets_Obj_Installed(top), 1);
}

TEST_F(EtsInstallTest, DeleteRemovesForGoodAndDestroyFreesOnlyTakenOutObjects) {
    EtsT_Obj_Handle a = link(r1, "p", r2, "q", "A");
    EtsT_Obj_Handle b = link(r2, "p", r3, "q", "B");
    EtsT_Obj_Handle c = link(r1, "p", r3, "q", "C");
    // Ets_Obj_Destroy gives up a handle and acts on the object only if that is taken out. Both
    // objects here are installed, so nothing happens to them.
    Ets_Obj_Destroy(r1);
    Ets_Obj_Destroy(a);
    EXPECT_EQ(Ets_Obj_Installed(r1), 1) << "releasing an installed object leaves it in the model";
    EXPECT_EQ(Ets_Obj_Installed(a), 1);

    // Deleting a node deletes the links attached to it, here A and B. Taking it out would have
    // left them alive. C runs between R1 and R3 and is not touched.
    ASSERT_EQ(Ets_Obj_Delete(r2), 1);
    EXPECT_EQ(Ets_Obj_Invalid(r2), 1);
    EXPECT_EQ(Ets_Obj_Invalid(a), 1);
    EXPECT_EQ(Ets_Obj_Invalid(b), 1);
    EXPECT_EQ(model_links(), (std::vector<std::string>{"C"}));
    // The handle is invalid by now, so a second delete reports 0.
    EXPECT_EQ(Ets_Obj_Delete(r2), 0);

    ASSERT_EQ(Ets_Obj_Uninstall(c), 1);
    // The same call that left the installed objects alone now frees C, because C was taken out
    // first.
    Ets_Obj_Destroy(c);
    EXPECT_EQ(Ets_Obj_Invalid(c), 1) << "releasing a taken-out object frees it";
    EXPECT_EQ(Ets_Obj_Install_Connect(r1, r3, c), 0);

    ASSERT_EQ(Ets_Obj_Uninstall(r3), 1);
    ASSERT_EQ(Ets_Obj_Delete(r3), 1) << "a taken-out object can be deleted too";
    EXPECT_EQ(Ets_Obj_Invalid(r3), 1);
    // R2 and R3 are deleted, which leaves R1.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, 2), 1);
}

TEST_F(EtsInstallTest, WritingTheModelResetsTheNodeAndKeepsNameAliasesAndLinks) {
    EtsT_Obj_Handle a = link(r1, "Gi0/0", r2, "Gi0/1", "A");
    ASSERT_EQ(Ets_Obj_Attr_Set(r1, "Note", "configured"), 1);
    // Moves the table away from its default of two rows and changes a cell, so the reset below has
    // both a row count and a value to restore.
    ASSERT_EQ(Ets_Obj_Attr_Set(r1, "Slots.count", 5), 1);
    ASSERT_EQ(Ets_Obj_Attr_Set(r1, "Slots [1].Name", "card"), 1);

    EXPECT_EQ(Ets_Obj_Attr_Set(r1, "model", "i_box"), 1) << "its own model changes nothing";
    EXPECT_EQ(cell_text(r1, "Note"), "configured");

    // "NONE" is accepted without being registered and leaves the node without the attributes of
    // its former model. Going through it is what makes the next write of "i_box" a real change and
    // not a write of the same model.
    ASSERT_EQ(Ets_Obj_Attr_Set(r1, "model", "NONE"), 1);
    EXPECT_EQ(cell_text(r1, "model"), "NONE");
    EXPECT_EQ(Ets_Obj_Attr_Exists(r1, "Note"), 0);
    ASSERT_EQ(Ets_Obj_Attr_Symbol_Set(r1, "model", "i_box"), 1);
    EXPECT_EQ(cell_text(r1, "model"), "i_box");
    // Note has no default in i_box and reads as empty, while Slots returns to its two rows with
    // "empty" as the name.
    EXPECT_EQ(cell_text(r1, "Note"), "");
    EXPECT_EQ(cell_text(r1, "Slots.count"), "2");
    EXPECT_EQ(cell_text(r1, "Slots [1].Name"), "empty");
    EXPECT_EQ(cell_text(r1, "name"), "R1");
    // The link is attached to the node, not to its model, and survives both changes with its
    // ports.
    EXPECT_EQ(ends(a), "R1:Gi0/0 R2:Gi0/1");

    // Third way of writing the model, after Ets_Obj_Attr_Set and Ets_Obj_Attr_Symbol_Set; each has
    // to reset the node.
    ASSERT_EQ(Ets_Obj_Attr_Set_From_String(r2, "model", "i_other"), 1);
    EXPECT_EQ(cell_text(r2, "Colour"), "grey");
    EXPECT_EQ(Ets_Obj_Attr_Exists(r2, "Slots"), 0);

    struct Refused {
        const char *why;
        EtsT_Obj_Handle obj;
        const char *model;
    };
    EtsT_Obj_Handle util;
    Ets_Topo_Node_Create(&util, top, "import_information", "i_util");
    // Refusal depends on both sides: a plain node takes neither an unknown nor a utility model,
    // and a utility object does not take a plain one.
    for (const Refused &c : {Refused{"unknown model", r3, "no_such_model"}, Refused{"utility model", r3, "i_util"},
                             Refused{"utility object", util, "i_box"}}) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Ets_Obj_Attr_Set(c.obj, "model", c.model), 0);
    }
    EXPECT_EQ(Ets_Obj_Attr_Set(r3, "model", 3), 0) << "a number is no model";
    // None of the three refused writes to R3 left it changed.
    EXPECT_EQ(cell_text(r3, "model"), "i_box");
    // On a link "model" is an ordinary attribute (PVC links carry "fr_pvc" there).
    EXPECT_EQ(Ets_Obj_Attr_Set(a, "model", "fr_pvc"), 1);
    EXPECT_EQ(cell_text(a, "model"), "fr_pvc");
}

TEST_F(EtsInstallTest, ANodeWithoutModelSavesAndLoads) {
    ASSERT_EQ(Ets_Obj_Attr_Set(r3, "model", "NONE"), 1);
    const std::string path = (std::filesystem::temp_directory_path() / "ets_install_none.json").string();
    char err[512] = "";
    ASSERT_EQ(Ets_Project_Save(model, path.c_str(), err, sizeof err), 1) << err;
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load(path.c_str(), &loaded, err, sizeof err), 1) << err;
    std::remove(path.c_str());
    // Looked up in the loaded model, so the value comes from the file and not from the node that
    // was saved.
    EXPECT_EQ(cell_text(Ets_Topo_Node_Find(nullptr, loaded, "R3"), "model"), "NONE");
}

} // namespace

namespace {

// Puts "<refused>" in the result when the query itself returns 0, which keeps a refused query
// apart from an accepted one that finds no link.
std::vector<std::string> connect_names(EtsT_Obj_Handle a, EtsT_Obj_Handle b, int32_t kind) {
    std::vector<std::string> out;
    EtsT_Obj_List *list = Ets_Obj_List_Create();
    if (!Ets_Topo_Connect_List_Get(a, b, kind, list)) out.push_back("<refused>");
    for (int32_t i = 0; i < Ets_Obj_List_Count_Get(list); ++i) {
        char buf[256] = "";
        Ets_Obj_Attr_Get(Ets_Obj_List_Object_Get(nullptr, list, i), "name", buf);
        out.emplace_back(buf);
    }
    Ets_Obj_List_Destroy(list);
    return out;
}

TEST_F(EtsInstallTest, ConnectionQueriesListLinksBetweenTwoNodes) {
    // Four links join R1 and R2, created from either side; L3 leads elsewhere and must not turn
    // up. P12 and P21 are created with 0 as last argument, which makes them directed.
    link(r1, "a", r2, "b", "L1");
    EtsT_Obj_Handle pvc_out, pvc_in;
    Ets_Topo_Link_Create(&pvc_out, r1, "s0", r2, "s1", "P12", 0);
    Ets_Topo_Link_Create(&pvc_in, r2, "s1", r1, "s0", "P21", 0);
    link(r2, "c", r1, "d", "L2");
    link(r1, "e", r3, "f", "L3");
    using V = std::vector<std::string>;
    struct Case {
        const char *what;
        EtsT_Obj_Handle a, b;
        int32_t kind;
        V want;
    };
    // Kinds 4 and 1 ignore which node comes first and list all four links in creation order. Kind
    // 7 lists only directed links that start at the first node, so swapping the nodes changes P12
    // into P21.
    for (const Case &c :
         {Case{"links", r1, r2, 4, V{"L1", "P12", "P21", "L2"}}, Case{"any object", r2, r1, 1, V{"L1", "P12", "P21", "L2"}},
          Case{"directed from r1", r1, r2, 7, V{"P12"}}, Case{"directed from r2", r2, r1, 7, V{"P21"}},
          Case{"no connection", r2, r3, 4, V{}}, Case{"subnet kind", r1, r2, 8, V{"<refused>"}},
          Case{"a link is no end", r1, pvc_out, 4, V{"<refused>"}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(connect_names(c.a, c.b, c.kind), c.want);
    }
    char buf[64] = "";
    Ets_Obj_Attr_Get(Ets_Topo_Connect_Get(nullptr, r2, r1, 4, 0), "name", buf);
    EXPECT_STREQ(buf, "L1");
    // P12 is the only match for kind 7, so index 1 is past the end. Like the negative index below,
    // it gives an invalid handle.
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Connect_Get(nullptr, r1, r2, 7, 1)), 1);
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Topo_Connect_Get(nullptr, r1, r2, 4, -1)), 1);
    // P21 was the only directed link from R2 to R1. The query must now succeed with an empty list,
    // not be refused.
    ASSERT_EQ(Ets_Obj_Uninstall(pvc_in), 1);
    EXPECT_EQ(connect_names(r2, r1, 7), V{}) << "a taken-out connection is not listed";
}

} // namespace
