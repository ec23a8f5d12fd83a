/* The interface rows conversion fills directly into a node's tables against the rows the public
 * attribute calls give, one cell at a time: the same stored cells, row order and defaults for
 * each node model and port layout (no ports, switch ports only, many ports with addresses, names
 * alike ignoring case, long names), for nodes imported again over rows a writer changed, over
 * tables set to a symbol, and with characteristics added to the ports after conversion. A table
 * fetched before the rows are added, and other nodes of the model, keep what they held. */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ets_import_model.h"
#include "ets_import_model_internal.h"
#include "ets_internal.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "support/obj_text.h"
#include "vos.h"

namespace {

struct PortSpec {
    std::string name;
    const char *ifclass = nullptr; // NULL: none
    std::string address{};         // "": no address characteristics
};

// Changes a node through the public calls between two imports (the same on both nodes).
using NodeEdit = std::function<void(EtsT_Obj_Handle)>;

struct Step {
    NodeEdit before; // may be empty
    std::vector<PortSpec> ports;
};

struct Case {
    const char *label;
    const char *machine_type;
    std::vector<Step> steps; // one import of the node per step
};

// Where two stored rows differ ("" when they hold the same cells, tables and rows all the way
// down, cells left unset included).
std::string row_difference(const ets::Row *a, const ets::Row *b, const std::string &at);

std::string value_difference(const ets::Value &a, const ets::Value &b, const std::string &at) {
    if (a.kind() != b.kind()) return at + ": kinds differ";
    if (a.is_text())
        return a.text() == b.text() ? "" : at + ": \"" + std::string(a.text()) + "\" != \"" + std::string(b.text()) + "\"";
    if (const int32_t *i = a.if_int()) return *i == *b.if_int() ? "" : at + ": integers differ";
    if (const double *d = a.if_double()) return *d == *b.if_double() ? "" : at + ": doubles differ";
    const ets::TableRef ta = a.if_table(), tb = b.if_table();
    if (!ta) return "";
    if (ta.def() != tb.def()) return at + ": table definitions differ";
    if (ta.symbol().str() != tb.symbol().str()) return at + ": symbols differ";
    if (ta.size() != tb.size()) return at + ": " + std::to_string(ta.size()) + " rows != " + std::to_string(tb.size());
    for (size_t i = 0; i < ta.size(); ++i)
        if (std::string d = row_difference(ta[i].get(), tb[i].get(), at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
    return "";
}

std::string row_difference(const ets::Row *a, const ets::Row *b, const std::string &at) {
    if (!a || !b) return a == b ? "" : at + ": one row is missing";
    if (a->cells.size() != b->cells.size()) return at + ": stored cells differ in number";
    for (auto ia = a->cells.begin(), ib = b->cells.begin(); ia != a->cells.end(); ++ia, ++ib) {
        if ((*ia).first != (*ib).first) return at + ": stored cells in other columns";
        if (std::string d = value_difference((*ia).second, (*ib).second, at + "." + std::to_string((*ia).first)); !d.empty())
            return d;
    }
    if (a->extra().size() != b->extra().size()) return at + ": undeclared cells differ in number";
    for (size_t i = 0; i < a->extra().size(); ++i) {
        if (a->extra()[i].name() != b->extra()[i].name()) return at + ": undeclared cells differ";
        if (std::string d = value_difference(a->extra()[i].value(), b->extra()[i].value(), at + "." + a->extra()[i].name());
            !d.empty())
            return d;
    }
    return "";
}

const ets::Row *attrs_of(EtsT_Obj_Handle node) {
    const ets::Object *o = ets::object_of(ets::rep_of(node));
    return o ? o->attrs.get() : nullptr;
}

using test_support::obj_printed;
using test_support::table_names;

constexpr const char kIpIntf[] = "IP Routing Parameters.Interface Information";

// Sets the interface table of a node to rows of those names, through the calls.
NodeEdit rows_named(std::vector<std::string> row_names, const char *table = kIpIntf) {
    return [row_names, table](EtsT_Obj_Handle node) {
        Ets_Obj_Attr_Set(node, (std::string(table) + ".count").c_str(), static_cast<int32_t>(row_names.size()));
        for (size_t i = 0; i < row_names.size(); ++i)
            if (!row_names[i].empty())
                Ets_Obj_Attr_Set(node, (std::string(table) + "[" + std::to_string(i) + "].Name").c_str(), row_names[i].c_str());
    };
}

NodeEdit symbol_set(const char *path, const char *symbol) {
    return [path, symbol](EtsT_Obj_Handle node) { Ets_Obj_Attr_Symbol_Set(node, path, symbol); };
}

std::vector<PortSpec> many_ports() {
    std::vector<PortSpec> ports;
    for (int i = 0; i < 300; ++i) {
        PortSpec p;
        p.name = (i % 2 ? "GigabitEthernet0/" : "Serial1/") + std::to_string(i) + (i % 7 == 0 ? ".100" : "");
        if (i % 3 == 0) p.address = "10." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ".1";
        if (i % 11 == 0) p.ifclass = "switch";
        else if (i % 5 == 0) p.ifclass = "ip";
        ports.push_back(p);
    }
    ports.push_back(PortSpec{"gigabitethernet0/1"}); // named as port 1, other case: no row of its own
    ports.push_back(PortSpec{"SERIAL1/2"});
    return ports;
}

const std::vector<Case> &cases() {
    static const std::vector<Case> kCases = {
        {"no ports", "router", {{nullptr, {}}}},
        {"switch ports only", "switch", {{nullptr, {{"Fa0/1", "switch"}, {"Fa0/2", "switch"}}}}},
        {"one port with an address", "router", {{nullptr, {{"Gi0/0", nullptr, "192.0.2.1"}}}}},
        {"many ports, with and without addresses", "router", {{nullptr, many_ports()}}},
        {"router switch", "router switch", {{nullptr, {{"Vlan1", "ip", "10.1.1.1"}, {"Fa0/1", "switch"}, {"Gi0/1"}}}}},
        {"firewall", "firewall", {{nullptr, {{"outside", nullptr, "203.0.113.1"}, {"inside", nullptr, "10.0.0.1"}}}}},
        {"server", "server", {{nullptr, {{"eth0", nullptr, "10.0.0.9"}}}}},
        {"long and empty names",
         "router",
         {{nullptr, {{std::string(2000, 'x')}, {"", nullptr, "10.0.0.1"}, {"AVeryLongInterfaceName0/0/0/0.12345"}}}}},
        {"imported again",
         "router",
         {{nullptr, {{"Gi0/0"}, {"Gi0/1"}}}, {nullptr, {{"gi0/1"}, {"Gi0/2"}, {"Gi0/0"}, {"Gi0/3", "switch"}}}}},
        {"imported again over rows a writer changed",
         "router",
         {{nullptr, {{"Gi0/0"}, {"Gi0/1"}}},
          {rows_named({"Gi0/0", "", "LOOPBACK0", std::string(1500, 'y')}),
           {{"Loopback0"}, {"Gi0/1"}, {std::string(1500, 'y')}}}}},
        {"rows there before the first import",
         "router",
         {{rows_named({"Gi0/9", "Gi0/0"}, "OSPF Parameters.Interface Information"), {{"Gi0/0"}, {"Gi0/1"}}}}},
        {"interface table set to None", "router", {{symbol_set(kIpIntf, "None"), {{"Gi0/0"}, {"Gi0/1"}}}}},
        {"attribute set to None", "router", {{symbol_set("OSPF Parameters", "None"), {{"Gi0/0"}, {"Gi0/1"}}}}},
        {"every port named before", "router", {{nullptr, {{"A"}, {"B"}}}, {nullptr, {{"b"}, {"a"}}}}},
    };
    return kCases;
}

class ImportPortRowsFill : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{};
    EtsT_Obj_Handle top{};

    void SetUp() override {
        Ets_Model_New(&model, "port rows fill");
        Ets_Topo_Top_Get(&top, model);
    }
    void TearDown() override { EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0) << "a fetched table was not released"; }

    static EtsT_Nt_Import_Object *object_of_ports(EtsT_Nt_Import_Model *imp, const std::string &hname, const char *machine_type,
                                                  const std::vector<PortSpec> &ports) {
        EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname(hname.c_str(), 0, imp);
        Ets_Nt_Import_Object_Characteristic_Add(o, "machine type", machine_type);
        for (const PortSpec &p : ports) {
            EtsT_Nt_Import_Port *port = Ets_Nt_Import_Object_Port_Add(o, p.name.c_str(), "ethernet:1000BaseX", p.ifclass);
            if (!p.address.empty()) {
                Ets_Nt_Import_Port_Characteristic_Add(port, "IP Address", p.address.c_str());
                Ets_Nt_Import_Port_Characteristic_Add(port, "IP Subnet Mask", "255.255.255.0");
            }
            Ets_Nt_Import_Port_Characteristic_Add(port, "Interface Name", p.name.c_str());
        }
        return o;
    }

    static void expect_same(EtsT_Obj_Handle direct, EtsT_Obj_Handle by_calls) {
        EXPECT_EQ(row_difference(attrs_of(direct), attrs_of(by_calls), "node"), "");
    }
};

// Every case through conversion (the node made, then matched on each later import) against a
// node of the same model given the same rows through the calls.
TEST_F(ImportPortRowsFill, ConvertedNodeHoldsTheRowsTheCallsGive) {
    int n = 0;
    for (const Case &c : cases()) {
        // A node made by conversion gets its rows before anything else could change it; edits
        // before a first import are covered by the next test.
        if (c.steps.front().before) continue;
        SCOPED_TRACE(c.label);
        const std::string hname = "Imported Network.conv" + std::to_string(n);
        EtsT_Obj_Handle reference = Ets_Obj_Invalid_Get(nullptr), node = Ets_Obj_Invalid_Get(nullptr);
        Ets_Topo_Node_Create(&reference, top, ("reference" + std::to_string(n++)).c_str(),
                             Ets_Nt_Import_Node_Model_For_Machine_Type(c.machine_type));
        ASSERT_FALSE(Ets_Obj_Invalid(reference));
        EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
        for (size_t s = 0; s < c.steps.size(); ++s) {
            const Step &step = c.steps[s];
            if (step.before) {
                step.before(node);
                step.before(reference);
            }
            EtsT_Nt_Import_Object *o = object_of_ports(imp, hname, c.machine_type, step.ports);
            EtsT_Obj_List *made = Ets_Nt_Import_Model_Convert(imp, model, 0);
            ASSERT_EQ(Ets_Obj_List_Count_Get(made), 1);
            EtsT_Obj_Handle got;
            Ets_Obj_List_Object_Get(&got, made, 0);
            Ets_Obj_List_Destroy(made);
            if (s > 0) {
                EXPECT_TRUE(Ets_Obj_Equal(got, node)) << "the node is matched again";
            }
            node = got;
            ets::import_port_rows_add_by_calls(reference, o);
            expect_same(node, reference);
        }
        Ets_Nt_Import_Model_Destroy(imp);
    }
}

// Every case through the direct fill and the calls on two fresh nodes of the model, with the
// edits made on both before each import.
TEST_F(ImportPortRowsFill, DirectFillMatchesTheCallsStepByStep) {
    int n = 0;
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.label);
        const char *node_model = Ets_Nt_Import_Node_Model_For_Machine_Type(c.machine_type);
        EtsT_Obj_Handle direct, by_calls;
        Ets_Topo_Node_Create(&direct, top, ("direct" + std::to_string(n)).c_str(), node_model);
        Ets_Topo_Node_Create(&by_calls, top, ("calls" + std::to_string(n++)).c_str(), node_model);
        EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
        for (const Step &step : c.steps) {
            if (step.before) {
                step.before(direct);
                step.before(by_calls);
            }
            EtsT_Nt_Import_Object *o = object_of_ports(imp, "x", c.machine_type, step.ports);
            ets::import_port_rows_add(direct, o);
            ets::import_port_rows_add_by_calls(by_calls, o);
            expect_same(direct, by_calls);
        }
        Ets_Nt_Import_Model_Destroy(imp);
    }
}

// The rows land in every protocol's interface table, none in the feature tables; a row written
// in one table, a table fetched before and another node of the model leave the others as they
// were; characteristics added to a port after conversion show on the node's port and leave the
// rows as they were.
TEST_F(ImportPortRowsFill, RowsAreTheNodesOwnAndPortsStayShared) {
    EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
    EtsT_Obj_Handle other;
    Ets_Topo_Node_Create(&other, top, "other", "router");
    const std::string other_before = obj_printed(other);

    EtsT_Nt_Import_Object *o =
        object_of_ports(imp, "Imported Network.r1", "router", {{"Gi0/0", nullptr, "10.0.0.1"}, {"Gi0/1"}, {"Fa0/9", "switch"}});
    EtsT_Obj_List *made = Ets_Nt_Import_Model_Convert(imp, model, 0);
    EtsT_Obj_Handle node;
    Ets_Obj_List_Object_Get(&node, made, 0);
    Ets_Obj_List_Destroy(made);

    const std::vector<std::string> expected = {"Gi0/0", "Gi0/1"};
    for (const char *table : {kIpIntf, "OSPF Parameters.Interface Information", "RIP Parameters.Interface Information"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(table_names(node, table), expected);
    }
    EXPECT_EQ(table_names(node, "NAT Parameters.Interface Information"), std::vector<std::string>{});
    EXPECT_EQ(obj_printed(other), other_before) << "another node of the model saw the rows";

    // A row written in one table leaves the equal rows of the other tables as they were.
    const std::string first_name = std::string(kIpIntf).append("[0].Name");
    ASSERT_EQ(Ets_Obj_Attr_Set(node, first_name.c_str(), "renamed"), 1);
    EXPECT_EQ(table_names(node, kIpIntf), (std::vector<std::string>{"renamed", "Gi0/1"}));
    EXPECT_EQ(table_names(node, "OSPF Parameters.Interface Information"), expected);
    ASSERT_EQ(Ets_Obj_Attr_Set(node, (std::string(kIpIntf) + "[0].Name").c_str(), "Gi0/0"), 1);

    // A characteristic added to a port after conversion.
    const std::string rows_before = obj_printed(node);
    ASSERT_EQ(Ets_Nt_Import_Port_Characteristic_Add(Ets_Nt_Import_Object_Port_Get(o, 1), "IP Address", "10.0.1.1"), 1);
    EXPECT_STREQ(Ets_Nt_Node_Port_Characteristic_Get(node, 1, "IP Address"), "10.0.1.1");
    EXPECT_STREQ(Ets_Nt_Node_Port_Characteristic_Get(node, 0, "IP Address"), "10.0.0.1");
    EXPECT_EQ(obj_printed(node), rows_before);

    // A fetched table is a copy: the rows added on a second import do not show in it.
    EtsT_Obj_Handle fetched;
    ASSERT_EQ(Ets_Obj_Attr_Get(node, "IP Routing Parameters", &fetched), 1);
    EtsT_Obj_Handle fetched_row0 = Ets_Topo_Child_Get(nullptr, fetched, ETSC_OBJTYPE_ROW, 0);
    object_of_ports(imp, "Imported Network.r1", "router", {{"Gi0/2"}});
    Ets_Obj_List_Destroy(Ets_Nt_Import_Model_Convert(imp, model, 0));
    EXPECT_EQ(table_names(node, kIpIntf), (std::vector<std::string>{"Gi0/0", "Gi0/1", "Gi0/2"}));
    int32_t fetched_count = -1;
    EXPECT_EQ(Ets_Obj_Attr_Get(fetched_row0, "Interface Information.count", &fetched_count), 1);
    EXPECT_EQ(fetched_count, 2);
    Ets_Obj_Destroy(fetched);

    Ets_Nt_Import_Model_Destroy(imp);
}

} // namespace
