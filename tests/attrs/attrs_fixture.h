/* Fixtures of the attribute-writer tests: a fresh host model per test, router node models
 * trimmed on demand (any attribute or inner table left out), router descriptions built through
 * the exported record calls a plugin makes, and readers of node attributes and messages. */
#ifndef PELLARIN_TESTS_ATTRS_FIXTURE_H
#define PELLARIN_TESTS_ATTRS_FIXTURE_H

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "ets_msg.h"
#include "ets_obj.h"
#include "ets_topo.h"
#include "import/rtr_options.h"
#include "support/cell_text.h"
#include "support/messages.h"
#include "support/pool_balance.h"

namespace attrs_test {

/* One attribute of a test node model: its name and JSON definition, with the inner tables of
 * its first row (name, definition) listed separately so a test can drop any of them. */
struct model_attr {
    std::string name;
    std::string kind; /* "table" (rows 0), "row" (rows 1), or a full JSON definition */
    std::vector<std::pair<std::string, std::string>> inner;
};

inline std::vector<model_attr> router_attrs() {
    const std::string itab = "\"interface_table\"";
    const std::string otab = "\"open_table\"";
    auto kinds = [&](std::initializer_list<const char *> names) {
        std::vector<std::pair<std::string, std::string>> v;
        for (const char *n : names) v.emplace_back(n, itab);
        return v;
    };
    auto with = [](std::vector<std::pair<std::string, std::string>> v,
                   std::initializer_list<std::pair<std::string, std::string>> more) {
        for (auto &m : more) v.push_back(m);
        return v;
    };
    const auto proto5 = kinds({"Interface Information", "Loopback Interfaces", "Tunnel Interfaces", "VLAN Interfaces",
                               "BVI Interfaces", "Aggregate Interfaces"});
    return {
        {"IP Routing Parameters", "row",
         with(kinds({"Interface Information", "Loopback Interfaces", "Tunnel Interfaces", "Aggregate Interfaces",
                     "VLAN Interfaces", "BVI Interfaces", "Service Interfaces"}),
              {{"Static Routing Table", otab},
               {"Router ID", R"({"type": "text", "default": "Auto Assigned", "symbols": {"Auto Assigned": 0}})"},
               {"OS Version", "\"text\""},
               {"Local Policy", "\"text\""},
               {"Forwarding Table Policies", "\"text\""},
               {"Fate Sharing", otab},
               {"Extended ACL Configuration", otab},
               {"AS Path Lists", "\"as_path_list_table\""},
               {"Community Lists", "\"community_list_table\""},
               {"Extended Community Lists", "\"ext_community_list_table\""},
               {"IPv4 Configurations", "\"open_row\""},
               {"Static Routes Across VRFs", "\"enabled\""}})},
        {"IPSec Parameters", "row",
         with(kinds({"Interface Information", "Tunnel Interfaces", "VLAN Interfaces", "Aggregate Interfaces"}),
              {{"IPSec Information", "\"open_table\""}})},
        {"OSPF Parameters", "row", with(proto5, {{"Processes", otab}})},
        {"RIP Parameters", "row",
         with(kinds({"Interface Information", "Tunnel Interfaces", "VLAN Interfaces", "BVI Interfaces", "Service Interfaces",
                     "Aggregate Interfaces"}),
              {{"Process Parameters", otab}})},
        {"NAT Parameters", "row", kinds({"Interface Information"})},
        {"HSRP Parameters", "row", {}},
        {"VRRP Parameters", "row", {{"Interface Information", "\"named_interface_table\""}}},
        {"Firewall Parameters", "row", kinds({"Interface Information"})},
        {"Netscreen Parameters",
         "row",
         {{"Global Configurations",
           R"({"use": "open_row", "columns": {"Interface Information": "interface_table", "Tunnel Interfaces": "interface_table"}})"}}},
        {"PIX Parameters", "row", {}},
        {"BGP Parameters", "row", {}},
        {"IGRP Parameters", "row", with(proto5, {{"Processes", otab}})},
        {"EIGRP Parameters", "row", with(proto5, {{"Process Parameters", otab}})},
        {"IS-IS Parameters", "row", with(proto5, {{"Processes", otab}})},
        {"MPLS Parameters", "row",
         with(kinds({"Interface Information", "Tunnel Interfaces", "VLAN Interfaces", "BVI Interfaces", "Aggregate Interfaces"}),
              {{"Explicit Routes", otab}, {"Traffic Mapping Configuration", otab}})},
        {"RSVP Protocol Parameters", "row",
         kinds({"Interface Information", "Tunnel Interfaces", "VLAN Interfaces", "BVI Interfaces", "Aggregate Interfaces"})},
        {"LDP Parameters", "row", proto5},
        {"RSRB Parameters", "row", {}},
        {"DLSw+ Parameters", "row", {}},
        {"Transparent Bridge Parameters", "row", {}},
        {"IPX Parameters", "row", {}},
        {"VRF Instances", "table", {}},
        {"BGP Based", "row", with(kinds({"Interface Information"}), {{"Instance Information", otab}})},
        {"NHRP Parameters", "row", kinds({"Tunnel Interfaces"})},
        {"Gateway Parameters", "row", {}},
    };
}

/* Registers node model `name`: the router attributes minus `drop` ("X" drops compound X,
 * "X/Y" drops table Y of X's first row). */
inline void register_router_model(const std::string &name, const std::string &machine_type,
                                  const std::set<std::string> &drop = {}) {
    std::string json =
        "{\"name\": \"" + name + "\", \"extends\": \"node\", \"machine_type\": \"" + machine_type + "\", \"attributes\": {";
    bool first = true;
    for (const model_attr &a : router_attrs()) {
        if (drop.count(a.name)) continue;
        if (!first) json += ", ";
        first = false;
        json += "\"" + a.name + "\": {\"type\": \"compound\", \"rows\": " + (a.kind == "table" ? "0" : "1") +
                ", \"open\": true, \"columns\": {";
        bool first_inner = true;
        for (const auto &[inner, def] : a.inner) {
            if (drop.count(a.name + "/" + inner)) continue;
            if (!first_inner) json += ", ";
            first_inner = false;
            json += "\"" + inner + "\": " + def;
        }
        json += "}}";
    }
    json += "}}";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register(name.c_str(), json.c_str(), err, sizeof err), 1) << err;
}

/* Each test gets a new model, an empty message window and RtrE_Subinterfaces_Create on. */
class AttrsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Ets_Model_New(&model_, "attrs_test");
        Ets_Topo_Top_Get(&top_, model_);
        Ets_Msg_Entries_Clear();
        RtrE_Subinterfaces_Create = 1;
        live_copies_ = Ets_Obj_Live_Copies_Count();
    }
    void TearDown() override {
        for (RtrT_Router_Desc *d : descs_) Rtr_Description_Destroy(d);
        EXPECT_EQ(Ets_Obj_Live_Copies_Count(), live_copies_) << "a fetched table copy was not released";
    }

    /* A node of a model with the router attributes minus `drop`. */
    EtsT_Obj_Handle node(const std::set<std::string> &drop = {}, const std::string &machine_type = "router",
                         const char *name = "R1") {
        static int serial = 0;
        const std::string model_name = "attrs_test_router_" + std::to_string(++serial);
        register_router_model(model_name, machine_type, drop);
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, model_name.c_str());
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    /* A node of the shipped "router" model with one named row per port in the routing table
     * and in every per-protocol interface table, as a host node with those ports has them. */
    EtsT_Obj_Handle protocol_router(std::initializer_list<const char *> names) {
        EtsT_Obj_Handle n = shipped_router("R1");
        ports(n, names);
        for (const char *proto : {"OSPF Parameters", "RIP Parameters", "IGRP Parameters", "EIGRP Parameters", "IS-IS Parameters",
                                  "MPLS Parameters", "RSVP Protocol Parameters", "LDP Parameters"}) {
            const std::string table = std::string(proto) + ".Interface Information";
            Ets_Obj_Attr_Set(n, (table + ".count").c_str(), static_cast<int32_t>(names.size()));
            int32_t i = 0;
            for (const char *name : names) Ets_Obj_Attr_Set(n, (table + " [" + std::to_string(i++) + "].Name").c_str(), name);
        }
        return n;
    }
    /* A real cell; -999 when it cannot be read (support/cell_text.h). */
    static double real_at(EtsT_Obj_Handle h, const std::string &path) { return test_support::cell_real(h, path); }
    /* A node of the shipped "router" model. */
    EtsT_Obj_Handle shipped_router(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        return n;
    }
    RtrT_Router_Desc *desc(EtsT_Obj_Handle node_h) {
        RtrT_Router_Desc *d = Rtr_Description_Create();
        d->obj_handle = node_h;
        descs_.push_back(d);
        return d;
    }
    /* Gives "IP Routing Parameters" -> "Interface Information" one named row per name. */
    static void ports(EtsT_Obj_Handle node_h, std::initializer_list<const char *> names) {
        int32_t i = 0;
        Ets_Obj_Attr_Set(node_h, "IP Routing Parameters.Interface Information.count", static_cast<int32_t>(names.size()));
        for (const char *n : names) {
            char path[256];
            std::snprintf(path, sizeof path, "IP Routing Parameters.Interface Information [%d].Name", i++);
            Ets_Obj_Attr_Set(node_h, path, n);
        }
    }
    /* A physical interface appended to the description. */
    static RtrT_Interface *physical(RtrT_Router_Desc *d, const char *name) {
        RtrT_Interface *intf = Rtr_Interface_Physical_Create();
        Rtr_Interface_Name_Set(intf, name);
        Rtr_Description_Interface_Append(d, intf);
        Rtr_Description_Physical_Interface_Append(d, intf);
        return intf;
    }
    /* The cell readers of support/cell_text.h. */
    static std::string text(EtsT_Obj_Handle h, const std::string &path) { return test_support::cell_text(h, path); }
    static void expect_texts(EtsT_Obj_Handle h, std::initializer_list<std::pair<std::string, std::string>> rows) {
        test_support::expect_cell_texts(h, rows);
    }
    static int32_t count(EtsT_Obj_Handle h, const std::string &path) { return test_support::cell_count(h, path); }
    /* Every logged line of the message window, entries separated by "|". */
    static std::vector<std::string> messages() { return message_entries(); }

    EtsT_Obj_Handle model_{}, top_{};
    int64_t live_copies_ = 0;
    std::vector<RtrT_Router_Desc *> descs_;
};

/* The attribute-writer fixture with pool balance: every record, text and general allocation a
 * test makes is released by the end of its TearDown. Records a fixture keeps for its tests are
 * made in SetUp, after the counts are taken, never in member initialisers. */
using AttrsTest = PoolBalanced<AttrsFixture>;

} // namespace attrs_test

#endif
