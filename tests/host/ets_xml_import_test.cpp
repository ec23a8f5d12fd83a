/* The host's XML import of a network description: subnets, nodes and links it makes, what it
 * keeps of the model, what it reports, and files it refuses without changing the model. */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dci_ma.h"
#include "ets_import_model.h"
#include "ets_msg.h"
#include "ets_objlist.h"
#include "ets_path.h"
#include "ets_topo.h"
#include "ets_xml_import.h"
#include "support/cell_text.h"
#include "support/messages.h"

namespace {

using test_support::cell_text;

namespace fs = std::filesystem;

// Runs the XML import on description files written for each test and compares the model and the
// message list with what is expected. The fixture gives each test a new model and a scratch
// folder; a test writes its text there, imports the file by path, then reads the result back
// through the topology and attribute calls. Messages gather in a list outside the model, so it
// must be emptied before an import whose messages are counted. The last test needs no model and
// checks the path builder for temporary files.
class XmlImport : public ::testing::Test {
protected:
    // The message list is emptied after the model is made, so nothing reported while making it
    // counts towards a test's messages.
    void SetUp() override {
        Ets_Model_New(&model_, "xml");
        Ets_Topo_Top_Get(&top_, model_);
        Ets_Msg_Entries_Clear();
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        Ets_Msg_Entries_Clear();
    }
    // The stream is a temporary that ends with its statement, so the text is flushed and the file
    // closed before the path is returned and an import opens it. A name used twice overwrites the
    // earlier file.
    std::string file(const std::string &name, const std::string &text) {
        const fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p.string();
    }
    // Takes the node's own name, without the subnets above it: "sw.f1" is found this way although
    // it lies in Campus, Floor 1. Callers check the handle where the rest of a test depends on it.
    EtsT_Obj_Handle node(const char *name) {
        EtsT_Obj_Handle n;
        return Ets_Topo_Node_Find(&n, model_, name);
    }
    /* The links between two nodes as "portA-portB" texts (ports in the order of the link's ends). */
    static std::vector<std::string> links(EtsT_Obj_Handle a, EtsT_Obj_Handle b) {
        std::vector<std::string> out;
        EtsT_Obj_List *list = Ets_Obj_List_Create();
        Ets_Topo_Connect_List_Get(a, b, ETSC_OBJTYPE_ANY, list);
        for (int32_t i = 0; i < Ets_Obj_List_Count_Get(list); ++i) {
            EtsT_Obj_Handle l, n;
            // Both texts start empty for each link, so an end without a port reads as nothing and
            // not as the port of the link before.
            char p0[256] = "", p1[256] = "";
            Ets_Obj_List_Object_Get(&l, list, i);
            Ets_Topo_Link_End_Get(l, 0, &n, p0, sizeof p0);
            Ets_Topo_Link_End_Get(l, 1, &n, p1, sizeof p1);
            out.push_back(std::string(p0) + "-" + p1);
        }
        Ets_Obj_List_Destroy(list);
        return out;
    }
    // Subnets, nodes and links, in that order. Comparing two results shows objects added or
    // removed, but not a changed attribute.
    std::vector<int32_t> counts() const {
        return {Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_SUBNET), Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_NODE),
                Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK)};
    }
    EtsT_Obj_Handle model_{}, top_{};
    // The process id keeps test processes that run at the same time apart; with a shared folder,
    // one's TearDown would remove the other's files.
    fs::path dir_ = fs::temp_directory_path() / ("pellarin-xmlimp-" + std::to_string(::getpid()));
};

/* A description as the module writes it: the top subnet with its markers and units, two devices
 * (r1 already in the model), a cloud, an edge LAN, links to each, one path and one demand. */
const char *kNetwork = R"(<?xml version="1.0"?>
<!DOCTYPE network SYSTEM "C:\sys\etc\network.dtd">
<network>
  <subnet name="Imported Network">
    <attr name="creation source" value="DCI Import"/>
    <attr name="creation data" value="DCI.Inferred"/>
    <node name="r1" type="router" min_match_score="20001" ignore_questions="true">
      <port name="Serial0/0" type="serial"><characteristic name="IP Address" value="10.1.12.1"/></port>
      <attr name="creation data" value="DCI.Configuration"/>
    </node>
    <node name="r2.lab" type="router" min_match_score="20001" ignore_questions="true">
      <port name="Serial0/0" type="serial"><characteristic name="IP Address" value="10.1.12.2"/></port>
      <port name="FastEthernet0/0" type="ethernet"/>
      <characteristic name="Vendor" value="Cisco Systems" score="100.0" comparison="Equals" pass_to_devcr="true"/>
      <attr name="creation source" value="DCI Import"/>
      <attr name="creation data" value="DCI.Configuration"/>
      <attr name="no such attribute" value="1"/>
    </node>
    <node name="10_1_0_0/24" type="cloud" min_match_score="strict matching">
      <port name="IF0" type="ethernet" ifclass="switch"/>
      <port name="IF1" type="ethernet" ifclass="switch"/>
      <attr name="creation data" value="DCI.Inferred"/>
    </node>
    <node name="192_168_1_0/24" type="LAN" min_match_score="strict matching"/>
    <node name="untyped"/>
    <link name="r1 / Serial0/0 &lt;-> r2_lab / Serial0/0" srcNode="r1" srcPort="Serial0/0" destNode="r2.lab"
          destPort="Serial0/0" model="ppp_adv" ignore_questions="true" min_match_score="strict matching">
      <attr name="data rate" value="1.544e+06"/>
      <attr name="Node A Interface Aliases [0]" value="IP:10.1.12.1"/>
      <attr name="Node B Interface Aliases [0]" value="IP:10.1.12.2"/>
      <attr name="Hops [2]" value="not a row"/>
    </link>
    <link name="again, other way round" srcNode="r2.lab" srcPort="Serial0/0" destNode="r1" destPort="Serial0/0"/>
    <link srcNode="r1" srcPort="FastEthernet0/0" destNode="10_1_0_0/24" destPort="IF0" model="100BaseT"/>
    <link srcNode="r2.lab" srcPort="FastEthernet0/0" destNode="Imported Network.10_1_0_0/24" destPort="IF1"/>
    <link srcNode="r1" srcPort="FastEthernet0/1" destNode="192_168_1_0/24">
      <attr name="line style" value="dashed"/>
    </link>
    <link srcNode="r1" srcPort="Serial0/1" destNode="nowhere" destPort="x"/>
    <path name="lsp1" model="MPLS_E-LSP_STATIC"><path-element name="Imported Network.r1" type="node"/></path>
    <demand name="r1 / ATM0 &lt;-> r2 / ATM0" srcNode="Imported Network.r1" destNode="Imported Network.r2.lab"/>
    <demand name="second"/>
    <characteristic name="units" value="Meters"/>
  </subnet>
  <subnet name="Campus">
    <subnet name="Floor 1"><node name="sw.f1" type="switch"/></subnet>
  </subnet>
</network>
)";

TEST_F(XmlImport, NetworkBecomesSubnetsNodesAndLinksOnce) {
    EtsT_Obj_Handle imported, r1;
    Ets_Topo_Subnet_Create(&imported, top_, "Imported Network");
    // The file says nothing of this attribute, while it gives r1 another "creation data" below.
    // Together they show that reuse neither resets an object nor overwrites what it holds.
    Ets_Obj_Attr_Set_Text(imported, "x span", "7");
    Ets_Topo_Node_Create(&r1, imported, "r1", "router");
    Ets_Obj_Attr_Set_Text(r1, "creation data", "kept");
    const std::string path = file("net.xml", kNetwork);

    ASSERT_EQ(Ets_Xml_Import(model_, path.c_str(), 0, 0), 1);
    /* The existing subnet and node are reused as they were. */
    EXPECT_EQ(Ets_Topo_Child_Count_Get(top_, ETSC_OBJTYPE_SUBNET), 2);
    EXPECT_EQ(cell_text(imported, "x span"), "7");
    // The file gives this subnet units of "Meters"; the expected text shows that the value did not
    // reach the subnet that was already there.
    EXPECT_EQ(cell_text(imported, "units"), "<unreadable>");
    EXPECT_EQ(cell_text(r1, "creation data"), "kept");
    EtsT_Obj_Handle campus, floor, r2 = node("r2.lab"), cloud = node("10_1_0_0/24"), lan = node("192_168_1_0/24");
    Ets_Obj_From_Hname_Get(&campus, model_, "top.Campus");
    Ets_Obj_From_Hname_Get(&floor, model_, "top.Campus.Floor 1");
    ASSERT_FALSE(Ets_Obj_Invalid(floor));
    ASSERT_FALSE(Ets_Obj_Invalid(r2));
    /* New nodes: below their subnet (a dotted name too), of their machine type's node model,
     * with their attributes and ports. */
    EtsT_Obj_Handle parent;
    // A dot also separates the levels of a hierarchical name, so the parent is checked: "r2.lab"
    // must be one node directly in the subnet, not split into two levels.
    EXPECT_TRUE(Ets_Obj_Equal(Ets_Obj_Parent_Get(&parent, r2), imported));
    EXPECT_TRUE(Ets_Obj_Equal(Ets_Obj_Parent_Get(&parent, node("sw.f1")), floor));
    // The file's type and the node model can differ: "LAN" gives "lan", and a node without a type
    // gets "cloud".
    struct Case {
        EtsT_Obj_Handle n;
        const char *model;
    } cases[] = {{r2, "router"}, {cloud, "cloud"}, {lan, "lan"}, {node("untyped"), "cloud"}, {node("sw.f1"), "switch"}};
    for (const Case &c : cases) {
        char model[64] = "";
        Ets_Obj_Attr_Symbol_Get(c.n, "model", model, sizeof model);
        EXPECT_STREQ(model, c.model);
    }
    EXPECT_EQ(cell_text(r2, "creation source"), "DCI Import");
    EXPECT_EQ(cell_text(cloud, "creation data"), "DCI.Inferred");
    // Stops the test here if a port is missing, as the next checks read ports by index: 0 is
    // Serial0/0 and 1 is FastEthernet0/0, the order in the file.
    ASSERT_EQ(Ets_Nt_Node_Port_Count_Get(r2), 2);
    EXPECT_STREQ(Ets_Nt_Node_Port_Characteristic_Get(r2, 0, "IP Address"), "10.1.12.2");
    EXPECT_EQ(cell_text(r2, "IP Routing Parameters [0].Interface Information [1].Name"), "FastEthernet0/0");
    EXPECT_EQ(Ets_Nt_Node_Port_Count_Get(cloud), 2);
    // r1, r2.lab, the cloud, the LAN, the untyped node and sw.f1: five from the import and the one
    // made above.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_NODE), 6);

    /* Links: the serial link once (given twice), its attributes and end aliases; the far ends by
     * name or by hierarchical name; the edge LAN's link without a far port. */
    EXPECT_EQ(links(r1, r2), std::vector<std::string>{"Serial0/0-Serial0/0"});
    EtsT_Obj_Handle serial;
    Ets_Topo_Connect_Get(&serial, r1, r2, ETSC_OBJTYPE_ANY, 0);
    // The name comes from the first of the two entries for this link, with the file's &lt; read as
    // "<". The second entry, with its ends swapped, must not rename it.
    EXPECT_EQ(cell_text(serial, "name"), "r1 / Serial0/0 <-> r2_lab / Serial0/0");
    EXPECT_EQ(cell_text(serial, "model"), "ppp_adv");
    EXPECT_EQ(cell_text(serial, "data rate"), "1.544e+06");
    // The two "Interface Aliases" attributes become aliases of the link, node A's at index 0 and
    // node B's at index 1.
    ASSERT_EQ(Ets_Obj_Alias_Count_Get(serial), 2);
    EXPECT_STREQ(Ets_Obj_Alias_Get(serial, 1), "IP:10.1.12.2");
    EXPECT_EQ(links(r1, cloud), std::vector<std::string>{"FastEthernet0/0-IF0"});
    EXPECT_EQ(links(r2, cloud), std::vector<std::string>{"FastEthernet0/0-IF1"});
    EXPECT_EQ(links(r1, lan), std::vector<std::string>{"FastEthernet0/1-"});
    EtsT_Obj_Handle dashed;
    Ets_Topo_Connect_Get(&dashed, r1, lan, ETSC_OBJTYPE_ANY, 0);
    EXPECT_EQ(cell_text(dashed, "line style"), "dashed");
    // The file has six link elements. The repeated serial link and the one to "nowhere" make no
    // object, which leaves four.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK), 4);

    /* One message each: what was skipped, the link to an unknown node, the unknown attribute. */
    const std::vector<std::string> m = message_entries();
    ASSERT_EQ(m.size(), 3u) << ::testing::PrintToString(m);
    // Skipped elements are counted by kind, and the expected order is not the file's, where the
    // path comes before both demands.
    EXPECT_NE(m[0].find("demand (2), path (1)"), std::string::npos) << m[0];
    EXPECT_NE(m[1].find("1 link(s)"), std::string::npos) << m[1];
    EXPECT_NE(m[1].find("no node \"nowhere\""), std::string::npos) << m[1];
    // The brackets tell where the attribute stood: "link" for a link, the machine type for a node.
    EXPECT_NE(m[2].find("Hops [2] (link), no such attribute (router)"), std::string::npos) << m[2];

    /* The same description again adds nothing. */
    const std::vector<int32_t> before = counts();
    // Now every object exists, so this run also has to recognise links between nodes that the
    // first run made.
    ASSERT_EQ(Ets_Xml_Import(model_, path.c_str(), 0, 0), 1);
    EXPECT_EQ(counts(), before);
}

TEST_F(XmlImport, UnusableFileChangesNothing) {
    EtsT_Obj_Handle n;
    // With a node already in the model, an import that emptied it would change the counts too.
    Ets_Topo_Node_Create(&n, top_, "r1", "router");
    // The files are written while this table is built, before the first import. In "cut short" the
    // subnet and node tags are complete before the text ends, so an import that created objects
    // while still reading would leave them behind.
    struct Case {
        const char *label;
        std::string path;
        const char *why;
    } cases[] = {
        {"missing", (dir_ / "absent.xml").string(), "cannot be read"},
        {"folder", dir_.string(), "cannot be read"},
        {"empty", file("empty.xml", ""), "malformed"},
        {"cut short", file("cut.xml", "<network><subnet name=\"s\"><node name=\"n\" type=\"router\"/>"), "malformed"},
        {"bad attribute", file("attr.xml", "<network><subnet name=\"s\" name=\"t\"/></network>"), "malformed"},
        {"foreign root", file("foreign.xml", "<project><subnet name=\"s\"/></project>"), "no network description"},
        {"no path", "", "No network description file"},
    };
    const std::vector<int32_t> before = counts();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case must give exactly one message of its own, so those of the case before are
        // dropped first.
        Ets_Msg_Entries_Clear();
        EXPECT_EQ(Ets_Xml_Import(model_, c.path.c_str(), 0, 0), 0);
        EXPECT_EQ(counts(), before);
        const std::vector<std::string> m = message_entries();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NE(m[0].find(c.why), std::string::npos) << m[0];
        EXPECT_NE(m[0].find("Nothing was imported."), std::string::npos) << m[0];
    }
    EXPECT_EQ(Ets_Xml_Import(model_, nullptr, 0, 0), 0);
    // The file is good here, so only the invalid model handle can be the cause of the 0.
    EXPECT_EQ(Ets_Xml_Import(Ets_Obj_Invalid_Get(nullptr), file("ok.xml", "<network/>").c_str(), 0, 0), 0);
    // A network with nothing in it still counts as imported: 0 means refused, not that no object
    // was made.
    EXPECT_EQ(Ets_Xml_Import(model_, file("ok.xml", "<network/>").c_str(), 0, 0), 1);
    EXPECT_EQ(counts(), before);
}

TEST_F(XmlImport, MalformedMessageNamesTheLine) {
    // The node tag on the third line is never closed, so the "<" of the subnet's end tag falls
    // inside it. Each "\n" ends a line: network is 1, subnet 2, node 3.
    const std::string path = file("line.xml", "<network>\n<subnet name=\"s\">\n<node name=\"a\" </subnet>\n</network>\n");
    EXPECT_EQ(Ets_Xml_Import(model_, path.c_str(), 0, 0), 0);
    const std::vector<std::string> m = message_entries();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("line 3"), std::string::npos) << m[0];
}

TEST(TempPathname, NamesStayInTheTemporaryFolder) {
    char buf[1024];
    ASSERT_EQ(prg_file_temp_pathname_get("rtr_import_xml_network.xml", buf, sizeof buf), 1);
    EXPECT_EQ(fs::path(buf), fs::temp_directory_path() / "rtr_import_xml_network.xml");
    // Only a plain file name is taken. A backslash is refused as well as a slash, even where the
    // system allows it in a name.
    for (const char *name : {"", ".", "..", "../x.xml", "sub/x.xml", "/etc/x.xml", "..\\x.xml"})
        EXPECT_EQ(prg_file_temp_pathname_get(name, buf, sizeof buf), 0) << name;
    EXPECT_EQ(prg_file_temp_pathname_get(nullptr, buf, sizeof buf), 0);
    // Four bytes cannot hold the path, and the call must then return 0 and not pass off a
    // shortened path as a result.
    char small[4];
    EXPECT_EQ(prg_file_temp_pathname_get("rtr_import_xml_network.xml", small, sizeof small), 0) << "does not fit";
}

} // namespace
