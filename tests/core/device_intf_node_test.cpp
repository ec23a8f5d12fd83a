/* Device interface snapshots over a model node: loading the interface rows, writing names and
 * addresses back into the same row positions (protocol tables included), and the node reset. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_device_intf.h"
#include "ets_install.h"
#include "ets_topo.h"
#include "support/cell_text.h"
#include "support/pool_balance.h"

namespace {

using test_support::cell_text;

// Path of the layer-3 interface table. The tests append ".count" or "[row].Name" to it.
constexpr const char *kL3 = "IP Routing Parameters.Interface Information";

// Registers two node models for each test: one with interface tables and one without. The checks
// on live copies and pools in TearDown make a load, export or reset fail its test when it leaves
// memory behind, even if the values it produced are right.
class DeviceIntfNodeTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        char err[512] = "";
        // Only four of the nine protocol tables that an export renames exist in this model, so an
        // export also has to pass over paths the node lacks. The switch port and ATM port tables
        // start with no rows, and tests give them a size through rows().
        ASSERT_EQ(Ets_Node_Model_Register("di_router", R"({"name": "di_router", "extends": "node", "attributes": {
            "IP Routing Parameters": {"type": "compound", "rows": 1, "open": true,
                                      "columns": {"Interface Information": "interface_table"}},
            "EIGRP Parameters": "protocol_parameters",
            "OSPF Parameters": "protocol_parameters",
            "MPLS Parameters": "protocol_parameters",
            "Firewall Parameters": {"type": "compound", "rows": 1,
                                    "columns": {"Interface Configuration": "interface_table"}},
            "Switch Port Configuration": {"type": "compound", "rows": 0, "open": true,
                                          "columns": {"Name": "text", "Status": "status"}},
            "ATM Parameters": {"type": "compound", "rows": 1, "columns": {"Per-Port Configuration":
                {"type": "compound", "rows": 0, "columns": {"Name": "text", "Status": "status"}}}}}})",
                                          err, sizeof err),
                  1)
            << err;
        // Adds no attributes to the base node, so none of the interface tables can be found on it.
        ASSERT_EQ(
            Ets_Node_Model_Register("di_bare", R"({"name": "di_bare", "extends": "node", "attributes": {}})", err, sizeof err), 1)
            << err;
        EtsT_Obj_Handle model, top;
        Ets_Model_New(&model, "device_intf");
        Ets_Topo_Top_Get(&top, model);
        top_ = top;
    }
    void TearDown() override {
        // Checked before the base class's own check, so that a table copy left behind is reported
        // under its own message.
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0) << "fetched tables left behind";
        PoolBalanceTest::TearDown();
    }

    EtsT_Obj_Handle node(const char *model, const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, model);
        return n;
    }
    // Sizes the table first, because a row must exist before its name can be set. The assertions
    // leave only this helper when they fail; the calling test goes on.
    static void rows(EtsT_Obj_Handle n, const std::string &table, const std::vector<std::string> &names) {
        ASSERT_EQ(Ets_Obj_Attr_Set(n, (table + ".count").c_str(), static_cast<int32_t>(names.size())), 1) << table;
        for (size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(Ets_Obj_Attr_Set(n, (table + "[" + std::to_string(i) + "].Name").c_str(), names[i].c_str()), 1);
    }
    // Lists the elements as pairs of row index and name, in list order. Each element needs a name,
    // as a std::string cannot be built from null.
    static std::vector<std::pair<int, std::string>> listed(RtrT_Device_Intf_Struct *s, int type) {
        std::vector<std::pair<int, std::string>> out;
        PrgT_List *l = Rtr_Device_Intf_Struct_List_Access(s, type);
        for (int32_t i = 0; i < prg_list_size(l); ++i) {
            auto *e = static_cast<RtrT_Device_Intf *>(prg_list_access(l, i));
            out.emplace_back(Rtr_Device_Intf_Get_Index(e), Rtr_Device_Intf_Get_Name(e));
        }
        return out;
    }
    // Here pos is the place in the list, not the table row. After placeholder rows are passed over
    // the two differ: position 1 can be row 3.
    static RtrT_Device_Intf *element(RtrT_Device_Intf_Struct *s, int type, int pos) {
        return static_cast<RtrT_Device_Intf *>(prg_list_access(Rtr_Device_Intf_Struct_List_Access(s, type), pos));
    }

    EtsT_Obj_Handle top_{};
};

using Rows = std::vector<std::pair<int, std::string>>;

TEST_F(DeviceIntfNodeTest, LoadPassesOverPlaceholderRowsAndKeepsPositions) {
    EtsT_Obj_Handle n = node("di_router", "R1");
    // "IF0" and "IF1" are placeholder names. Loading skips them but keeps the table positions of
    // the others, so the real interfaces get indexes 1 and 3 and not 0 and 1.
    rows(n, kL3, {"IF0", "Gi0/1", "IF1", "Gi0/2"});
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.Interface Information[1].Address", "10.0.0.1");
    Ets_Obj_Attr_Set(n, "IP Routing Parameters.Interface Information[1].Subnet Mask", "255.255.255.0");
    Ets_Obj_Attr_Symbol_Set(n, "IP Routing Parameters.Interface Information[3].Status", "Shutdown");
    // "P1" is a placeholder, and so is "P0" in the ATM table, while "Port1" and a bare "P" are
    // taken as real names. A test on the first letter alone would lose the last two.
    rows(n, "Switch Port Configuration", {"P1", "Port1", "P", "Fa0/1"});
    Ets_Obj_Attr_Symbol_Set(n, "Switch Port Configuration[1].Status", "Active");
    rows(n, "ATM Parameters.Per-Port Configuration", {"P0", "ATM1/0"});

    RtrT_Device_Intf_Struct *s = Rtr_Device_Intf_Struct_Create();
    Rtr_Device_Intf_Struct_Load(s, n);
    EXPECT_EQ(listed(s, 0), (Rows{{1, "Gi0/1"}, {3, "Gi0/2"}}));
    EXPECT_EQ(listed(s, 1), (Rows{{1, "Port1"}, {2, "P"}, {3, "Fa0/1"}}));
    // Nothing was loaded for this type, so it has no list at all; the answer is null and not an
    // empty list.
    EXPECT_EQ(Rtr_Device_Intf_Struct_List_Access(s, 2), nullptr);
    EXPECT_EQ(listed(s, 3), (Rows{{1, "ATM1/0"}}));

    RtrT_Device_Intf *gi1 = element(s, 0, 0), *gi2 = element(s, 0, 1);
    ASSERT_NE(Rtr_Device_Intf_Get_Address(gi1), nullptr);
    EXPECT_EQ(Rtr_Device_Intf_Get_Address(gi1)->value, 0x0A000001u);
    EXPECT_EQ(Rtr_Device_Intf_Get_Address(gi1)->mask, 0xFFFFFF00u);
    // "Auto Assigned" is no address: nothing is kept, so an export leaves the row's symbol alone.
    EXPECT_EQ(Rtr_Device_Intf_Get_Address(gi2), nullptr);
    EXPECT_EQ(Rtr_Device_Intf_Get_Status(gi1), 1);
    // Row 3 was set to "Shutdown" above, which loads as 0. Row 1 kept the model's default status
    // and loads as 1.
    EXPECT_EQ(Rtr_Device_Intf_Get_Status(gi2), 0);
    EXPECT_EQ(Rtr_Device_Intf_Get_Status(element(s, 1, 0)), 1);

    // Loading again appends: every row is held twice.
    Rtr_Device_Intf_Struct_Load(s, n);
    // Two real rows loaded twice give four elements. A caller that wants a clean snapshot has to
    // load into a new structure.
    EXPECT_EQ(prg_list_size(Rtr_Device_Intf_Struct_List_Access(s, 0)), 4);
    Rtr_Device_Intf_Struct_Destroy(s);
}

TEST_F(DeviceIntfNodeTest, ExportWritesRowsAtIndexesAndRenamesProtocolTables) {
    EtsT_Obj_Handle n = node("di_router", "R1");
    rows(n, kL3, {"IF0", "Gi0/1", "IF1", "Gi0/2"});
    // The tables have four rows so that indexes 1 and 3 both exist in them. The letters show
    // afterwards which rows were renamed and which were left alone.
    rows(n, "EIGRP Parameters.Interface Information", {"a", "b", "c", "d"});
    rows(n, "OSPF Parameters.Interface Information", {"a", "b"}); // shorter: row 3 is not there
    rows(n, "Firewall Parameters.Interface Configuration", {"a", "b", "c", "d"});
    rows(n, "Switch Port Configuration", {"Port1", "Port2"});

    RtrT_Device_Intf_Struct *s = Rtr_Device_Intf_Struct_Create();
    Rtr_Device_Intf_Struct_Load(s, n);
    Rtr_Device_Intf_Set_Name(element(s, 0, 0), "GigabitEthernet0/1");
    // The address comes from the pool allocator because the element takes it over and releases it
    // with itself. A stack object must not be passed here.
    auto *addr = static_cast<PrgT_Ip_Address *>(prg_mem_alloc(sizeof(PrgT_Ip_Address)));
    addr->value = 0xC0A80101u;
    addr->mask = 0xFFFFFFFCu;
    Rtr_Device_Intf_Set_Address(element(s, 0, 0), addr);
    Rtr_Device_Intf_Set_Name(element(s, 0, 1), "GigabitEthernet0/2");
    // Position 1 of the switch port list is "Port2", which sits in row 1 because that table has no
    // placeholders.
    Rtr_Device_Intf_Set_Name(element(s, 1, 1), "FastEthernet0/2");
    // Each element is written to the row whose index it stored at load time. This is why the rows
    // must not be moved or resized between load and export.
    Rtr_Device_Intf_Struct_Export(s, n);

    // Rows without an element keep their text, such as "IF0", "a" and "c". Row 3 has no address in
    // the snapshot and keeps its "Auto Assigned" symbol. The OSPF table has two rows, so it takes
    // the name for row 1, drops the one for row 3 and does not grow.
    const struct {
        std::string path, expected;
    } cases[] = {
        {"IP Routing Parameters.Interface Information[0].Name", "IF0"},
        {"IP Routing Parameters.Interface Information[1].Name", "GigabitEthernet0/1"},
        {"IP Routing Parameters.Interface Information[1].Address", "192.168.1.1"},
        {"IP Routing Parameters.Interface Information[1].Subnet Mask", "255.255.255.252"},
        {"IP Routing Parameters.Interface Information[2].Name", "IF1"},
        {"IP Routing Parameters.Interface Information[3].Name", "GigabitEthernet0/2"},
        {"IP Routing Parameters.Interface Information[3].Address", "Auto Assigned"},
        {"EIGRP Parameters.Interface Information[0].Name", "a"},
        {"EIGRP Parameters.Interface Information[1].Name", "GigabitEthernet0/1"},
        {"EIGRP Parameters.Interface Information[2].Name", "c"},
        {"EIGRP Parameters.Interface Information[3].Name", "GigabitEthernet0/2"},
        {"OSPF Parameters.Interface Information[1].Name", "GigabitEthernet0/1"},
        {"OSPF Parameters.Interface Information.count", "2"},
        {"MPLS Parameters.Interface Information.count", "0"},
        {"Firewall Parameters.Interface Configuration[3].Name", "GigabitEthernet0/2"},
        {"Switch Port Configuration[0].Name", "Port1"},
        {"Switch Port Configuration[1].Name", "FastEthernet0/2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(cell_text(n, c.path), c.expected);
    }
    Rtr_Device_Intf_Struct_Destroy(s);
}

TEST_F(DeviceIntfNodeTest, NodesWithoutTablesAndNullArguments) {
    EtsT_Obj_Handle bare = node("di_bare", "B");
    RtrT_Device_Intf_Struct *s = Rtr_Device_Intf_Struct_Create();
    Rtr_Device_Intf_Struct_Load(s, bare);
    // Loading from a node without tables creates no lists, so each of the four types still answers
    // null.
    for (int type = 0; type < 4; ++type) EXPECT_EQ(Rtr_Device_Intf_Struct_List_Access(s, type), nullptr);
    Rtr_Device_Intf_Struct_Export(s, bare);

    // Lists made by hand, exported to a node that lacks their tables: nothing changes.
    RtrT_Device_Intf *e = Rtr_Device_Intf_Create(2);
    Rtr_Device_Intf_Set_Name(e, "Gi0/0");
    // List_Get creates the list that List_Access just reported missing. From here on the structure
    // owns the element and releases it.
    prg_list_insert(Rtr_Device_Intf_Struct_List_Get(s, 0), e, PRGC_LISTPOS_TAIL);
    Rtr_Device_Intf_Struct_Export(s, bare);
    // cell_text gives this text when the path cannot be read, so the export has not created the
    // table.
    EXPECT_EQ(cell_text(bare, "IP Routing Parameters.Interface Information[2].Name"), "<unreadable>");

    // An element whose index lies past the table's rows writes nothing and breaks nothing.
    EtsT_Obj_Handle r = node("di_router", "R");
    // One row gives the valid index 0 only, while the element made above carries index 2.
    rows(r, kL3, {"Gi0/1"});
    Rtr_Device_Intf_Struct_Export(s, r);
    // The count shows that the table was not extended to make room for row 2.
    EXPECT_EQ(cell_text(r, "IP Routing Parameters.Interface Information.count"), "1");
    EXPECT_EQ(cell_text(r, "IP Routing Parameters.Interface Information[0].Name"), "Gi0/1");

    EtsT_Obj_Handle invalid;
    Ets_Obj_Invalid_Get(&invalid);
    // From here to the node reset, each call gets a null structure, an invalid node or missing
    // elements and has to return quietly. The pool checks in TearDown also cover these early
    // returns.
    Rtr_Device_Intf_Struct_Load(s, invalid);
    Rtr_Device_Intf_Struct_Load(nullptr, r);
    Rtr_Device_Intf_Struct_Export(nullptr, r);
    rtr_device_intf_struct_load_l3(nullptr, invalid, 3);
    rtr_device_intf_struct_set_l3_assign(r, nullptr, e);
    rtr_device_intf_struct_set_l3_assign(r, nullptr, nullptr);
    Rtr_Device_Dci_Tovisi_Node_Reset(invalid);
    // The element used in the calls above belongs to this structure, so it may be destroyed only
    // after them.
    Rtr_Device_Intf_Struct_Destroy(s);
}

TEST_F(DeviceIntfNodeTest, NodeResetRestoresModelDefaultsAndKeepsEveryLinkWithItsPorts) {
    EtsT_Obj_Handle r1 = node("di_router", "R1"), r2 = node("di_bare", "R2"), r3 = node("di_bare", "R3");
    // The defaults are read from the untouched node, not written as constants, so the test stays
    // right if the interface table's model changes.
    const std::string fresh_rows = cell_text(r1, std::string(kL3) + ".count");
    const std::string fresh_name = cell_text(r1, std::string(kL3) + "[0].Name");
    rows(r1, kL3, {"Gi0/0", "Gi0/1", "Se1", "Se2", "Se3"});
    rows(r1, "Switch Port Configuration", {"Fa0/1"});
    ASSERT_EQ(Ets_Obj_Attr_Set(r2, "name", "R2"), 1);

    // The four links put the reset node at either end, once with a duplex and once with a one-way
    // link each. A reset that handled just one end or one kind would lose some of them.
    struct Spec {
        EtsT_Obj_Handle a;
        const char *pa;
        EtsT_Obj_Handle b;
        const char *pb;
        const char *name;
        VosT_Boolean duplex;
    };
    const std::vector<Spec> specs = {{r1, "Gi0/0", r2, "Gi0/1", "A", 1},
                                     {r3, "Se0", r1, "Se1", "B", 1},  // the node is end 1
                                     {r1, "Se2", r3, "Se9", "C", 0},  // a PVC going out
                                     {r2, "Se7", r1, "Se3", "D", 0}}; // a PVC coming in
    std::vector<EtsT_Obj_Handle> links;
    for (const Spec &sp : specs) {
        EtsT_Obj_Handle l;
        Ets_Topo_Link_Create(&l, sp.a, sp.pa, sp.b, sp.pb, sp.name, sp.duplex);
        ASSERT_EQ(Ets_Obj_Invalid(l), 0) << sp.name;
        links.push_back(l);
    }
    // A value stored on the link itself shows later that the link kept its attributes while its
    // ends were joined to the node again.
    ASSERT_EQ(Ets_Obj_Attr_Set(links[0], "transmitter a", "R1.tx[0]"), 1);
    // Writes both ends with their ports, for link A "R1:Gi0/0 R2:Gi0/1 ". A link with a missing
    // end gives "out", which cannot equal the text taken before the reset.
    auto describe = [](EtsT_Obj_Handle l) {
        std::string out;
        for (int32_t e = 0; e < 2; ++e) {
            EtsT_Obj_Handle n;
            char port[256] = "";
            if (!Ets_Topo_Link_End_Get(l, e, &n, port, sizeof port)) return std::string("out");
            out += cell_text(n, "name") + ":" + port + " ";
        }
        return out;
    };
    // Collects the names of the links at a node for one direction. The names stay in the order the
    // node holds them, so comparing two results also finds a changed order.
    auto attached = [](EtsT_Obj_Handle n, int32_t dir) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < Ets_Topo_Assoc_Count_Get(n, dir, 4); ++i)
            out.push_back(cell_text(Ets_Topo_Assoc_Get(nullptr, n, dir, 4, i), "name"));
        return out;
    };
    std::vector<std::string> before;
    for (EtsT_Obj_Handle l : links) before.push_back(describe(l));
    const auto out_before = attached(r1, 3), in_before = attached(r1, 4), r3_before = attached(r3, 3);
    // Read after the snapshots and just before the reset, so that what the reset allocates for
    // itself must be gone again when the count is compared.
    const int64_t general = prg_mem_general_live_count();

    Rtr_Device_Dci_Tovisi_Node_Reset(r1);

    // The reset brings back attribute values only: the node keeps its model and name, while its
    // tables return to the row counts the model gives them.
    EXPECT_EQ(cell_text(r1, "model"), "di_router");
    EXPECT_EQ(cell_text(r1, "name"), "R1");
    EXPECT_EQ(cell_text(r1, std::string(kL3) + ".count"), fresh_rows);
    EXPECT_EQ(cell_text(r1, std::string(kL3) + "[0].Name"), fresh_name);
    EXPECT_EQ(cell_text(r1, "Switch Port Configuration.count"), "0");
    for (size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(specs[i].name);
        // The handles are the ones from before the reset, so this proves that the same link
        // objects live on and were not replaced by new ones.
        EXPECT_EQ(Ets_Obj_Installed(links[i]), 1);
        EXPECT_EQ(describe(links[i]), before[i]);
    }
    EXPECT_EQ(attached(r1, 3), out_before);
    EXPECT_EQ(attached(r1, 4), in_before);
    // R3 is only a neighbour, but its link B runs to the reset node; its own view must not change
    // either.
    EXPECT_EQ(attached(r3, 3), r3_before);
    EXPECT_EQ(cell_text(links[0], "transmitter a"), "R1.tx[0]");
    // Four links were created, so four shows that none was lost or added twice.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(Ets_Model_Current_Get(nullptr, 0), 7), 4);
    EXPECT_EQ(prg_mem_general_live_count(), general) << "the link records and the list are released";

    // A node without links is reset all the same; a peer's reset leaves the node alone.
    rows(r1, kL3, {"x"});
    // R2 shares links A and D with R1, so a reset that reached across a link would wipe the row
    // just written.
    Rtr_Device_Dci_Tovisi_Node_Reset(r2);
    EXPECT_EQ(cell_text(r1, std::string(kL3) + "[0].Name"), "x");
    EtsT_Obj_Handle lone = node("di_router", "R4");
    rows(lone, kL3, {"y", "z"});
    Rtr_Device_Dci_Tovisi_Node_Reset(lone);
    EXPECT_EQ(cell_text(lone, std::string(kL3) + ".count"), fresh_rows);
}

TEST_F(DeviceIntfNodeTest, ExportDescListHoldsTheNineProtocolTablesInOrder) {
    // The list is built for the caller, who destroys it together with its strings. The firewall
    // table is the one path that ends in "Interface Configuration", so the paths cannot be built
    // from one common suffix.
    PrgT_List *paths = rtr_device_intf_struct_export_desc_list();
    std::vector<std::string> got;
    for (int32_t i = 0; i < prg_list_size(paths); ++i) got.emplace_back(static_cast<char *>(prg_list_access(paths, i)));
    EXPECT_EQ(got,
              (std::vector<std::string>{"EIGRP Parameters.Interface Information", "IGRP Parameters.Interface Information",
                                        "OSPF Parameters.Interface Information", "RIP Parameters.Interface Information",
                                        "IS-IS Parameters.Interface Information",
                                        "RSVP Protocol Parameters.Interface Information", "LDP Parameters.Interface Information",
                                        "MPLS Parameters.Interface Information", "Firewall Parameters.Interface Configuration"}));
    prg_list_destroy(paths, 1);
}

} // namespace
