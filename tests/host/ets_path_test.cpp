/* Path objects (kind 18): made free-standing, installed over nodes, listed by the model and by
 * their nodes, saved and loaded with the project, taken out or removed with their nodes; the IP
 * network view that finds the router or interface of an address; link information and the
 * port chooser used to put links back. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dci_gen_link.h"
#include "ets_install.h"
#include "ets_objlist.h"
#include "ets_path.h"
#include "ets_topo.h"
#include "rule_nt_ip_network.h"
#include "support/cell_text.h"

namespace {

using test_support::cell_text;

// The tests share one small model of three routers and make paths that start outside it. A path
// enters the model through install(), and the tests then look at it from three sides: the model's
// path count, the associations of each node, and the nodes the path itself lists. The two JSON
// texts declare the attributes of routers and paths, and they are registered before any object
// names them. The address() helper fills the router tables that the IP view and the port chooser
// are then asked about.
const char *kRouter = R"({"attributes": {
    "IP Routing Parameters": {"type": "compound", "rows": 1, "columns": {
      "Interface Information": {"type": "compound", "rows": 0, "columns": {"Name": "text", "Address": "text",
        "Subinterface Information": {"type": "compound", "rows": 0, "columns": {"Name": "text", "Address": "text"}}}},
      "Loopback Interfaces": {"type": "compound", "rows": 0, "columns": {"Name": "text", "Address": "text"}}}}}})";
const char *kLsp = R"({"attributes": {"Load Share": "integer"}})";

// Each test gets fresh handles and a model named "paths" whose routers have empty interface and
// loopback tables, so a test adds just the rows it needs.
class EtsPathTest : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{}, top{}, r1{}, r2{}, r3{};

    // Registration comes first because the nodes name "p_router" when they are created and path()
    // names "p_lsp". A failed ASSERT here makes GoogleTest skip the test body, so no test runs on
    // half a model.
    void SetUp() override {
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register("p_router", kRouter, err, sizeof err), 1) << err;
        ASSERT_EQ(Ets_Node_Model_Register("p_lsp", kLsp, err, sizeof err), 1) << err;
        Ets_Model_New(&model, "paths");
        Ets_Topo_Top_Get(&top, model);
        Ets_Topo_Node_Create(&r1, top, "R1", "p_router");
        Ets_Topo_Node_Create(&r2, top, "R2", "p_router");
        Ets_Topo_Node_Create(&r3, top, "R3", "p_router");
    }
    // Runs after every test of the fixture, so a test that leaves a live copy behind fails here
    // even if its own expectations held.
    void TearDown() override { EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0); }

    // Returns a path that belongs to no model yet. Naming the model "p_lsp" is what gives it the
    // "Load Share" attribute declared above. A path that is still outside the model when its test
    // ends has to be destroyed by that test.
    EtsT_Obj_Handle path(const char *name) {
        EtsT_Obj_Handle p;
        Ets_Obj_Create(&p, ETSC_OBJTYPE_PATH);
        EXPECT_EQ(Ets_Obj_Attr_Set(p, "model", "p_lsp"), 1);
        Ets_Obj_Attr_Set(p, "name", name);
        return p;
    }
    // Builds the node list in the order given and returns the answer of the install call, 1 for
    // done and 0 for refused. The list is destroyed in both cases, so it is needed only during the
    // call.
    static int32_t install(EtsT_Obj_Handle p, std::initializer_list<EtsT_Obj_Handle> nodes) {
        EtsT_Obj_List *l = Ets_Obj_List_Create();
        for (EtsT_Obj_Handle n : nodes) Ets_Obj_List_Insert(l, n, -1);
        int32_t ok = Ets_Obj_Path_Install_Connect(p, l);
        Ets_Obj_List_Destroy(l);
        return ok;
    }
    // Writes one row of a table below "IP Routing Parameters [0]". The count is set to row + 1,
    // not raised to it, so rows must be written in ascending order: row 2 makes the count 3, and
    // writing row 0 afterwards would set it back to 1.
    static void address(EtsT_Obj_Handle node, const char *table, int32_t row, const char *name, const char *addr) {
        std::string t = std::string("IP Routing Parameters [0].") + table;
        Ets_Obj_Attr_Set(node, (t + ".count").c_str(), row + 1);
        Ets_Obj_Attr_Set(node, (t + " [" + std::to_string(row) + "].Name").c_str(), name);
        Ets_Obj_Attr_Set(node, (t + " [" + std::to_string(row) + "].Address").c_str(), addr);
    }
};

TEST_F(EtsPathTest, InstalledPathsJoinTheirNodes) {
    EXPECT_EQ(Ets_Obj_Invalid(Ets_Obj_Create(nullptr, 11)), 1); // only paths are made this way
    EtsT_Obj_Handle p = path("to-r2");
    EXPECT_EQ(Ets_Obj_Installed(p), 0);
    EXPECT_EQ(Ets_Model_Path_Count_Get(model), 0);
    EXPECT_EQ(install(p, {r1}), 0); // one node is no path
    // The same handle is used again after the refusal, so a refused install must leave the path
    // usable.
    ASSERT_EQ(install(p, {r1, r2}), 1);
    EXPECT_EQ(Ets_Model_Path_Count_Get(model), 1);
    EXPECT_EQ(Ets_Obj_Equal(Ets_Model_Path_Get(nullptr, model, 0), p), 1);
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(r1, 4, ETSC_OBJTYPE_PATH), 1);
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(r3, 4, ETSC_OBJTYPE_PATH), 0);
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(r1, 4, ETSC_OBJTYPE_LINK), 0); // no link
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_LINK), 0);
    // Index 1 is the second node of the list, which shows that the path keeps the order passed to
    // install().
    EXPECT_EQ(Ets_Obj_Equal(Ets_Topo_Assoc_Get(nullptr, p, 4, ETSC_OBJTYPE_NODE, 1), r2), 1);
    // Moved to other nodes, it leaves the first ones.
    ASSERT_EQ(install(p, {r1, r3}), 1);
    // Installing a path again replaces its nodes. The model still counts one path, not two.
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(r2, 4, ETSC_OBJTYPE_PATH), 0);
    EXPECT_EQ(Ets_Model_Path_Count_Get(model), 1);
    // Removing the node removes the paths over it.
    ASSERT_EQ(Ets_Obj_Delete(r3), 1);
    // The path ran over r1 and r3. Deleting r3 ends the path itself, so its handle turns invalid
    // and the surviving r1 no longer lists it.
    EXPECT_EQ(Ets_Model_Path_Count_Get(model), 0);
    EXPECT_EQ(Ets_Obj_Invalid(p), 1);
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(r1, 4, ETSC_OBJTYPE_PATH), 0);
    // A path never installed is released by its owner.
    EtsT_Obj_Handle loose = path("loose");
    Ets_Obj_Destroy(loose);
    EXPECT_EQ(Ets_Obj_Invalid(loose), 1);
}

// Deleting ends a path for good, while uninstalling one of its nodes only takes the path out of
// the model. Node r2 lies on both paths, so it shows that removing one leaves the other alone.
TEST_F(EtsPathTest, DeletingAPathAndTakingOutItsNode) {
    EtsT_Obj_Handle a = path("a"), b = path("b");
    ASSERT_EQ(install(a, {r1, r2}), 1);
    ASSERT_EQ(install(b, {r2, r3}), 1);
    ASSERT_EQ(Ets_Obj_Delete(a), 1);
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(r1, 4, ETSC_OBJTYPE_PATH), 0);
    EXPECT_EQ(Ets_Topo_Assoc_Count_Get(r2, 4, ETSC_OBJTYPE_PATH), 1);
    ASSERT_EQ(Ets_Obj_Uninstall(r3), 1);
    // Path b is out of the model but still exists, which is why its handle can be tried again
    // below and must be destroyed at the end.
    EXPECT_EQ(Ets_Obj_Installed(b), 0);
    EXPECT_EQ(Ets_Model_Path_Count_Get(model), 0);
    EXPECT_EQ(install(b, {r2, r3}), 0); // r3 is out of the model
    Ets_Obj_Destroy(b);
}

TEST_F(EtsPathTest, ProjectFileKeepsPathsAndStaysAsItWasWithout) {
    const std::string dir = testing::TempDir();
    const std::string plain = dir + "/paths_plain.json", with = dir + "/paths_with.json", again = dir + "/paths_again.json";
    char err[512] = "";
    // Saved before any path exists, so that this file can show that a project without paths gets
    // no "paths" entry.
    ASSERT_EQ(Ets_Project_Save(model, plain.c_str(), err, sizeof err), 1) << err;
    EtsT_Obj_Handle p = path("to-r3");
    Ets_Obj_Attr_Set(p, "Load Share", 30);
    dci_gen_link_aliases_for_one_endpoint_set(p, 1, "Tunnel3", nullptr, nullptr);
    ASSERT_EQ(install(p, {r1, r3}), 1);
    ASSERT_EQ(Ets_Project_Save(model, with.c_str(), err, sizeof err), 1) << err;
    EtsT_Obj_Handle loaded;
    ASSERT_EQ(Ets_Project_Load(with.c_str(), &loaded, err, sizeof err), 1) << err;
    ASSERT_EQ(Ets_Model_Path_Count_Get(loaded), 1);
    EtsT_Obj_Handle lp = Ets_Model_Path_Get(nullptr, loaded, 0);
    EXPECT_EQ(cell_text(lp, "name"), "to-r3");
    EXPECT_EQ(cell_text(lp, "Load Share"), "30");
    ASSERT_EQ(Ets_Obj_Alias_Count_Get(lp), 1);
    EXPECT_STREQ(Ets_Obj_Alias_Get(lp, 0), "Tunnel3");
    // Compared by name because the loaded project is a second model with its own nodes, so the
    // handle r3 would not match.
    EXPECT_EQ(cell_text(Ets_Topo_Assoc_Get(nullptr, lp, 4, ETSC_OBJTYPE_NODE, 1), "name"), "R3");
    ASSERT_EQ(Ets_Project_Save(loaded, again.c_str(), err, sizeof err), 1) << err;
    // Reads the whole file as raw bytes. A file that cannot be opened gives an empty string; the
    // saves asserted above make sure there is something to compare.
    auto slurp = [](const std::string &f) {
        std::string s;
        if (FILE *in = std::fopen(f.c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) s.append(buf, n);
            std::fclose(in);
        }
        return s;
    };
    // Saving, loading and saving again must give the same bytes, so nothing that was written may
    // be lost or reordered by the load.
    EXPECT_EQ(slurp(with), slurp(again));
    EXPECT_EQ(slurp(plain).find("\"paths\":"), std::string::npos);
    for (const std::string &f : {plain, with, again}) std::filesystem::remove(f);
}

// A path's aliases read by index in any order, each once and never empty; the names are
// kept packed, so reading back and forth must land on the right one every time.
TEST_F(EtsPathTest, AliasesReadByIndexInAnyOrder) {
    EtsT_Obj_Handle p = path("to-r2");
    // Five names go in and three stay: the empty one and the second "Tunnel1" are dropped, leaving
    // "Tunnel1", "Tunnel22" and "Tunnel333" at indexes 0, 1 and 2.
    for (const char *alias : {"Tunnel1", "", "Tunnel22", "Tunnel1", "Tunnel333"})
        dci_gen_link_aliases_for_one_endpoint_set(p, 1, alias, nullptr, nullptr);
    ASSERT_EQ(Ets_Obj_Alias_Count_Get(p), 3);
    // The reads jump to the end, back to the start, one forward and then to the same index again.
    // The names differ in length, so a wrong offset would show up as wrong text.
    EXPECT_STREQ(Ets_Obj_Alias_Get(p, 2), "Tunnel333");
    EXPECT_STREQ(Ets_Obj_Alias_Get(p, 0), "Tunnel1");
    EXPECT_STREQ(Ets_Obj_Alias_Get(p, 1), "Tunnel22");
    EXPECT_STREQ(Ets_Obj_Alias_Get(p, 1), "Tunnel22");
    EXPECT_EQ(Ets_Obj_Alias_Get(p, 3), nullptr);
    EXPECT_EQ(Ets_Obj_Alias_Get(p, -1), nullptr);
    // A name added after reads goes to the end, and the earlier indexes keep their names.
    dci_gen_link_aliases_for_one_endpoint_set(p, 1, "Tunnel4", nullptr, nullptr);
    EXPECT_STREQ(Ets_Obj_Alias_Get(p, 3), "Tunnel4");
    EXPECT_STREQ(Ets_Obj_Alias_Get(p, 0), "Tunnel1");
    Ets_Obj_Destroy(p);
}

TEST_F(EtsPathTest, IpNetworkViewFindsRoutersAndInterfaces) {
    address(r1, "Interface Information", 0, "Gi0/0", "10.0.0.1");
    address(r1, "Loopback Interfaces", 0, "Loopback0", "10.255.0.1");
    address(r2, "Interface Information", 0, "Gi0/0", "10.0.0.2");
    // This table is nested inside row 0 of the interface table, the row that address() has just
    // made for r2.
    Ets_Obj_Attr_Set(r2, "IP Routing Parameters [0].Interface Information [0].Subinterface Information.count", 1);
    Ets_Obj_Attr_Set(r2, "IP Routing Parameters [0].Interface Information [0].Subinterface Information [0].Name", "Gi0/0.5");
    Ets_Obj_Attr_Set(r2, "IP Routing Parameters [0].Interface Information [0].Subinterface Information [0].Address", "10.5.0.2");
    RuleT_Nt_IP_Network *net = Rule_Nt_IP_Network_Generate(model, 0, "test view");
    ASSERT_NE(net, nullptr);
    // A loopback address leads to the router as a whole, an interface or subinterface address to
    // that interface, and an address no node has gives type 0.
    struct Case {
        const char *address;
        int32_t type;
        EtsT_Obj_Handle node;
        const char *intf;
    } cases[] = {{"10.255.0.1", RULEC_NT_IP_VERTEX_ROUTER, r1, nullptr},
                 {"10.0.0.2", RULEC_NT_IP_VERTEX_INTERFACE, r2, "Gi0/0"},
                 {"10.5.0.2", RULEC_NT_IP_VERTEX_INTERFACE, r2, "Gi0/0.5"},
                 {"10.9.9.9", 0, {}, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        PrgT_Ip_Address a{};
        ASSERT_EQ(prg_ip_address_parse(c.address, &a), 1);
        RuleT_Nt_IP_Vertex *v = Rule_Nt_IP_Network_IP_Address_Find(net, &a);
        // This also runs for the address that was not found, so the type call must accept whatever
        // the lookup returns then and answer 0.
        EXPECT_EQ(Rule_Nt_IP_Network_Vertex_Type_Get(v), c.type);
        if (c.type == RULEC_NT_IP_VERTEX_ROUTER) {
            EXPECT_EQ(Ets_Obj_Equal(Rule_Nt_IP_Network_Vertex_Router_Get(nullptr, v), c.node), 1);
        }
        if (c.type == RULEC_NT_IP_VERTEX_INTERFACE) {
            RuleT_Nt_Interface *i = Rule_Nt_IP_Network_Vertex_Interface_Get(v);
            EXPECT_EQ(Ets_Obj_Equal(Rule_Nt_Interface_Device_Get(nullptr, i), c.node), 1);
            EXPECT_STREQ(Rule_Nt_Interface_Name_Get(i), c.intf);
        }
    }
}

TEST_F(EtsPathTest, LinkInformationAndPortChooser) {
    address(r1, "Interface Information", 0, "GigabitEthernet0/0", "10.0.0.1");
    address(r1, "Interface Information", 1, "Serial0/0", "10.1.0.1");
    address(r1, "Interface Information", 2, "GigabitEthernet0/1", "10.2.0.1");
    EtsT_Obj_Handle l;
    // The link takes row 0 of r1. The port "eth0" is in no table of r2, and the link information
    // still reports it as given.
    Ets_Topo_Link_Create(&l, r1, "GigabitEthernet0/0", r2, "eth0", "L", 1);
    DciT_Gen_Link_Info *info = Dci_Gen_Link_Info_Get(l);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->end0_name, "R1");
    EXPECT_STREQ(info->end1_port, "eth0");
    // The caller owns the information and releases it with its own destroy call.
    Dci_Gen_Link_Info_Destroy_Void(info);

    char tx[256], rx[256];
    int32_t row = -9, tech = 0;
    // For a named port the technology is an output, changed here from 0 to 2. "Serial0/0" is row 1
    // of the table, and that row number appears in both names.
    ASSERT_EQ(dci_ma_node_port_unattached_tx_rx_names_and_technology_get(r1, "Serial0/0", tx, rx, &row, &tech), 1);
    EXPECT_STREQ(tx, "R1.pt_1_0");
    EXPECT_STREQ(rx, "R1.pr_1_0");
    EXPECT_EQ(tech, 2);
    // "Specify...": the first Ethernet port no link uses.
    tech = 1;
    // Here the technology is an input that picks the kind of port. Row 0 is in use by the link and
    // row 1 is a serial port, so the answer is row 2.
    ASSERT_EQ(dci_ma_node_port_unattached_tx_rx_names_and_technology_get(r1, "Specify...", tx, rx, &row, &tech), 1);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(dci_ma_node_port_unattached_tx_rx_names_and_technology_get(r1, "Nope0", tx, rx, &row, &tech), 0);
    tech = 3; // no free ATM port
    EXPECT_EQ(dci_ma_node_port_unattached_tx_rx_names_and_technology_get(r1, "Specify...", tx, rx, &row, &tech), 0);
}

} // namespace
