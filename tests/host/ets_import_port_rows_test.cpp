/* The interface rows a converted import object's node gets per port: one row per port in port
 * order, none for switch ports, one for ports named alike ignoring case, only the missing ones
 * when the node already has rows, none in the feature tables. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ets_import_model.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "support/obj_text.h"
#include "vos.h"

namespace {

// Checks which interface rows a node gets when a router import object is converted into it. Each
// test starts with a fresh model and an empty import model; convert() puts one object with its
// ports through the conversion and hands back the node, whose tables are then compared by row
// name. Calls within a test share both models, so a second convert() with the same name meets the
// node made by the first. TearDown destroys the import model and expects no fetched table copy to
// be left.
class ImportPortRows : public ::testing::Test {
protected:
    EtsT_Obj_Handle model{};
    EtsT_Nt_Import_Model *imp = nullptr;

    void SetUp() override {
        Ets_Model_New(&model, "port rows");
        imp = Ets_Nt_Import_Model_Create();
    }
    void TearDown() override {
        Ets_Nt_Import_Model_Destroy(imp);
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0) << "a fetched table was not released";
    }

    struct PortSpec {
        const char *name;
        const char *ifclass; // NULL: none
    };

    // Converts one router object with the ports and returns its node.
    EtsT_Obj_Handle convert(const char *hname, const std::vector<PortSpec> &ports) {
        EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname(hname, 0, imp);
        Ets_Nt_Import_Object_Characteristic_Add(o, "machine type", "router");
        for (const PortSpec &p : ports) Ets_Nt_Import_Object_Port_Add(o, p.name, "ethernet:1000BaseX", p.ifclass);
        EtsT_Obj_List *made = Ets_Nt_Import_Model_Convert(imp, model, 0);
        // Starts out invalid, so a missing result list or one that does not hold exactly one
        // object reaches the tests as an invalid handle, which they assert against before reading
        // tables.
        EtsT_Obj_Handle node = Ets_Obj_Invalid_Get(nullptr);
        if (made && Ets_Obj_List_Count_Get(made) == 1) Ets_Obj_List_Object_Get(&node, made, 0);
        Ets_Obj_List_Destroy(made);
        return node;
    }
};

TEST_F(ImportPortRows, OneRowPerPortInOrderExceptSwitchPortsAndRepeatedNames) {
    // Of the five ports, sw0 drops out for its class and GI0/0 as a repeat of Gi0/0. Three rows
    // remain, and the repeated port keeps its first spelling and place.
    EtsT_Obj_Handle node = convert("Imported Network.r1", {{"Gi0/0", nullptr},
                                                           {"sw0", "switch"},
                                                           {"Fa0/1", "ip"},
                                                           {"GI0/0", nullptr}, // the same port in other case
                                                           {"Se0/0", nullptr}});
    ASSERT_FALSE(Ets_Obj_Invalid(node));
    const std::vector<std::string> expected = {"Gi0/0", "Fa0/1", "Se0/0"};
    for (const char *table : {"IP Routing Parameters.Interface Information", "OSPF Parameters.Interface Information"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(test_support::table_names(node, table), expected);
    }
    EXPECT_EQ(test_support::table_names(node, "NAT Parameters.Interface Information"), std::vector<std::string>{})
        << "a feature table gets rows from its writer only";
}

TEST_F(ImportPortRows, NodeImportedAgainGetsOnlyTheMissingPorts) {
    EtsT_Obj_Handle first = convert("Imported Network.r2", {{"Gi0/0", nullptr}, {"Gi0/1", nullptr}});
    ASSERT_FALSE(Ets_Obj_Invalid(first));
    // Two of these three ports already have rows, gi0/1 in other case. Only Gi0/2 is added, after
    // the existing rows, whose order and spelling stay.
    EtsT_Obj_Handle again = convert("Imported Network.r2", {{"gi0/1", nullptr}, {"Gi0/2", nullptr}, {"Gi0/0", nullptr}});
    ASSERT_FALSE(Ets_Obj_Invalid(again));
    EXPECT_TRUE(Ets_Obj_Equal(first, again)) << "the existing node is reused";
    EXPECT_EQ(test_support::table_names(again, "IP Routing Parameters.Interface Information"),
              (std::vector<std::string>{"Gi0/0", "Gi0/1", "Gi0/2"}));
}

TEST_F(ImportPortRows, NodeWithoutPortsOrWithSwitchPortsOnlyGetsNoRows) {
    // The two cases use different names, so the second cannot pass by reusing the node of the
    // first.
    for (const auto &ports : {std::vector<PortSpec>{}, std::vector<PortSpec>{{"sw1", "switch"}, {"sw2", "switch"}}}) {
        SCOPED_TRACE(ports.size());
        EtsT_Obj_Handle node = convert(ports.empty() ? "Imported Network.none" : "Imported Network.sw", ports);
        ASSERT_FALSE(Ets_Obj_Invalid(node));
        EXPECT_EQ(test_support::table_names(node, "IP Routing Parameters.Interface Information"), std::vector<std::string>{});
    }
}

} // namespace
