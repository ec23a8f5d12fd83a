/* Printing objects for a person: each table row on one line (what names it, its status, its
 * address with the mask, then the other set cells), nested tables indented below their row. */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ets_obj_print.h"
#include "ets_topo.h"

namespace {

const char *kRouter = R"({"attributes": {
  "IP Routing Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
    "Interface Information": {"type": "compound", "rows": 0, "columns": {
      "Description": "text",
      "Subnet Mask": "text",
      "Address": {"type": "text", "default": "Auto Assigned", "symbols": {"No IP Address": 0}},
      "Status": {"type": "symbol", "default": "Active", "symbols": {"Shutdown": 0, "Active": 1}},
      "Name": "text",
      "Bandwidth": "double",
      "Secondary": {"type": "compound", "rows": 0, "default": "None",
                    "columns": {"Address": "text", "Subnet Mask": "text"}}}}}}}})";

/* What the print of `h` writes: every table, or (held) those that hold a value. */
std::string printed(EtsT_Obj_Handle h, bool held = false) {
    std::FILE *f = std::tmpfile();
    if (held) Ets_Obj_Print_Held(h, f, 0);
    else Ets_Obj_Print(h, f, 0);
    std::rewind(f);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) out += buf;
    std::fclose(f);
    return out;
}

TEST(EtsObjPrint, TableRowsStandOnOneLineWithNestedTablesIndented) {
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("p_router", kRouter, err, sizeof err), 1) << err;
    EtsT_Obj_Handle model, top, r;
    Ets_Model_New(&model, "print");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&r, top, "R1", "p_router");
    const std::string t = "IP Routing Parameters.Interface Information";
    ASSERT_EQ(Ets_Obj_Attr_Set(r, (t + ".count").c_str(), 3), 1);
    Ets_Obj_Attr_Set(r, (t + "[0].Description").c_str(), "to core");
    Ets_Obj_Attr_Set(r, (t + "[0].Name").c_str(), "Gi0/0");
    Ets_Obj_Attr_Set(r, (t + "[0].Subnet Mask").c_str(), "255.255.255.0");
    Ets_Obj_Attr_Set(r, (t + "[0].Address").c_str(), "10.0.0.1");
    Ets_Obj_Attr_Set(r, (t + "[0].Bandwidth").c_str(), 1544.0);
    Ets_Obj_Attr_Set(r, (t + "[0].Secondary.count").c_str(), 1);
    Ets_Obj_Attr_Set(r, (t + "[0].Secondary[0].Address").c_str(), "10.9.9.1");
    Ets_Obj_Attr_Set(r, (t + "[1].Name").c_str(), "Gi0/1");
    Ets_Obj_Attr_Symbol_Set(r, (t + "[1].Status").c_str(), "Shutdown");
    Ets_Obj_Attr_Symbol_Set(r, (t + "[1].Address").c_str(), "No IP Address");
    Ets_Obj_Attr_Set(r, (t + "[2].Subnet Mask").c_str(), "255.0.0.0");
    EXPECT_EQ(printed(r), "IP Routing Parameters (1 row)\n"
                          "  [0]\n"
                          "    Interface Information (3 rows)\n"
                          "      [0] Name = Gi0/0, Address = 10.0.0.1/255.255.255.0, Description = to core, Bandwidth = 1544\n"
                          "        Secondary (1 row)\n"
                          "          [0] Address = 10.9.9.1\n"
                          "      [1] Name = Gi0/1, Status = Shutdown, Address = No IP Address\n"
                          "      [2] Subnet Mask = 255.0.0.0\n");
}

// A node model holds a table for every protocol; the narrow print leaves out each one the
// import left empty (no rows, or rows with nothing set at any depth) and keeps the rest whole.
TEST(EtsObjPrint, HeldPrintLeavesOutTablesWithoutValues) {
    const char *kModel = R"({"attributes": {
      "Hostname": "text",
      "OSPF Parameters": {"type": "compound", "rows": 1, "columns": {
        "Process ID": "integer",
        "Areas": {"type": "compound", "rows": 0, "columns": {"Area ID": "text"}}}},
      "Banner": {"type": "compound", "rows": 0, "default": "None", "columns": {"Text": "text"}},
      "IP Routing Parameters": {"type": "compound", "rows": 1, "columns": {
        "Interface Information": {"type": "compound", "rows": 0, "columns": {
          "Name": "text",
          "Secondary": {"type": "compound", "rows": 0, "columns": {"Address": "text"}}}}}}}})";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("p_router_held", kModel, err, sizeof err), 1) << err;
    EtsT_Obj_Handle model, top;
    Ets_Model_New(&model, "print-held");
    Ets_Topo_Top_Get(&top, model);
    const std::string intfs = "IP Routing Parameters.Interface Information";
    struct Case {
        const char *name;
        void (*fill)(EtsT_Obj_Handle node, const std::string &intfs);
        const char *held;
        const char *full_only; /* what the full print shows that the narrow one leaves out */
    } cases[] = {
        {"nothing written: only the plain value", [](EtsT_Obj_Handle, const std::string &) {}, "Hostname = r1\n", nullptr},
        {"rows without values: still nothing",
         [](EtsT_Obj_Handle n, const std::string &t) {
             Ets_Obj_Attr_Set(n, (t + ".count").c_str(), 2);
             Ets_Obj_Attr_Set(n, (t + "[1].Secondary.count").c_str(), 1);
             Ets_Obj_Attr_Set(n, "OSPF Parameters[0].Areas.count", 3);
         },
         "Hostname = r1\n", "Areas (3 rows)"},
        {"a value deep down keeps its table, its empty rows and not its empty neighbours",
         [](EtsT_Obj_Handle n, const std::string &t) {
             Ets_Obj_Attr_Set(n, (t + ".count").c_str(), 2);
             Ets_Obj_Attr_Set(n, (t + "[1].Secondary.count").c_str(), 1);
             Ets_Obj_Attr_Set(n, (t + "[1].Secondary[0].Address").c_str(), "10.9.9.1");
             Ets_Obj_Attr_Set(n, "OSPF Parameters[0].Areas.count", 1);
         },
         "Hostname = r1\n"
         "IP Routing Parameters (1 row)\n"
         "  [0]\n"
         "    Interface Information (2 rows)\n"
         "      [0]\n"
         "      [1]\n"
         "        Secondary (1 row)\n"
         "          [0] Address = 10.9.9.1\n",
         "Areas (1 row)"},
        {"a table's symbol is a value",
         [](EtsT_Obj_Handle n, const std::string &) {
             Ets_Obj_Attr_Symbol_Set(n, "Banner", "None");
             Ets_Obj_Attr_Set(n, "OSPF Parameters[0].Process ID", 7);
         },
         "Hostname = r1\n"
         "OSPF Parameters (1 row)\n"
         "  [0] Process ID = 7\n"
         "Banner = None\n",
         nullptr},
    };
    int k = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EtsT_Obj_Handle r;
        Ets_Topo_Node_Create(&r, top, ("R" + std::to_string(k++)).c_str(), "p_router_held");
        Ets_Obj_Attr_Set(r, "Hostname", "r1");
        c.fill(r, intfs);
        EXPECT_EQ(printed(r, true), c.held);
        // The full print still shows every table, held or not.
        if (c.full_only) {
            EXPECT_NE(printed(r).find(c.full_only), std::string::npos) << printed(r);
        }
    }
}

// Regression: a router showed a section for every protocol of its node model, whose port table
// named its ports (the host gives each port a row there, and the import names each port's
// subinterfaces, or "None", in every protocol's table) although it ran none of them. A port table
// holds a value only where a port's row holds more; deeper tables keep every name as a value.
TEST(EtsObjPrint, HeldPrintLeavesOutProtocolsWhosePortRowsOnlyNameThePorts) {
    const char *kModel = R"({"attributes": {
      "OSPF Parameters": {"type": "compound", "rows": 1, "columns": {
        "Areas": {"type": "compound", "rows": 0, "columns": {
          "Area ID": "text",
          "Interface Information": {"type": "compound", "rows": 0, "columns": {"Name": "text"}}}},
        "Interface Information": {"type": "compound", "rows": 0, "columns": {
          "Name": "text",
          "Cost": "integer",
          "Subinterface Information": {"type": "compound", "rows": 0, "columns": {
            "Name": "text", "Cost": "integer"}}}}}},
      "IGRP Parameters": {"type": "compound", "rows": 1, "columns": {
        "Interface Information": {"type": "compound", "rows": 0, "columns": {
          "Interface Name": "text",
          "Subinterface Information": {"type": "compound", "rows": 0, "columns": {"Name": "text"}}}}}}}})";
    char err[512] = "";
    ASSERT_EQ(Ets_Node_Model_Register("p_router_ports", kModel, err, sizeof err), 1) << err;
    EtsT_Obj_Handle model, top;
    Ets_Model_New(&model, "print-ports");
    Ets_Topo_Top_Get(&top, model);
    /* Two ports in each protocol's table: the first with a subinterface, the second with none. */
    auto ports = [](EtsT_Obj_Handle n) {
        for (const std::string t : {"OSPF Parameters.Interface Information", "IGRP Parameters.Interface Information"}) {
            const std::string name = t[0] == 'O' ? "Name" : "Interface Name";
            Ets_Obj_Attr_Set(n, (t + ".count").c_str(), 2);
            Ets_Obj_Attr_Set(n, (t + "[0]." + name).c_str(), "Gi0/0");
            Ets_Obj_Attr_Set(n, (t + "[0].Subinterface Information.count").c_str(), 1);
            Ets_Obj_Attr_Set(n, (t + "[0].Subinterface Information[0].Name").c_str(), "Gi0/0.5");
            Ets_Obj_Attr_Set(n, (t + "[1]." + name).c_str(), "Gi0/1");
            Ets_Obj_Attr_Symbol_Set(n, (t + "[1].Subinterface Information").c_str(), "None");
        }
    };
    struct Case {
        const char *name;
        void (*fill)(EtsT_Obj_Handle node);
        const char *held;
    } cases[] = {
        {"ports named alone: no protocol section", [](EtsT_Obj_Handle) {}, ""},
        {"a subinterface's value keeps its protocol whole",
         [](EtsT_Obj_Handle n) {
             Ets_Obj_Attr_Set(n, "OSPF Parameters.Interface Information[0].Subinterface Information[0].Cost", 5);
         },
         "OSPF Parameters (1 row)\n"
         "  [0]\n"
         "    Interface Information (2 rows)\n"
         "      [0] Name = Gi0/0\n"
         "        Subinterface Information (1 row)\n"
         "          [0] Name = Gi0/0.5, Cost = 5\n"
         "      [1] Name = Gi0/1, Subinterface Information = None\n"},
        {"an interface named deeper down is a value; the port table still names the ports alone",
         [](EtsT_Obj_Handle n) {
             Ets_Obj_Attr_Set(n, "OSPF Parameters.Areas.count", 1);
             Ets_Obj_Attr_Set(n, "OSPF Parameters.Areas[0].Interface Information.count", 1);
             Ets_Obj_Attr_Set(n, "OSPF Parameters.Areas[0].Interface Information[0].Name", "Gi0/1");
         },
         "OSPF Parameters (1 row)\n"
         "  [0]\n"
         "    Areas (1 row)\n"
         "      [0]\n"
         "        Interface Information (1 row)\n"
         "          [0] Name = Gi0/1\n"},
    };
    int k = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EtsT_Obj_Handle r;
        Ets_Topo_Node_Create(&r, top, ("P" + std::to_string(k++)).c_str(), "p_router_ports");
        ports(r);
        c.fill(r);
        EXPECT_EQ(printed(r, true), c.held);
        EXPECT_NE(printed(r).find("IGRP Parameters"), std::string::npos); // the full print shows it
    }
}

} // namespace
