/* Printing objects for a person: each table row on one line (what names it, its status, its
 * address with the mask, then the other set cells), nested tables indented below their row. */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

std::string printed(EtsT_Obj_Handle h) {
    std::FILE *f = std::tmpfile();
    Ets_Obj_Print(h, f, 0);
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
    const char *t = "IP Routing Parameters.Interface Information";
    ASSERT_EQ(Ets_Obj_Attr_Set(r, (std::string(t) + ".count").c_str(), 3), 1);
    Ets_Obj_Attr_Set(r, (std::string(t) + "[0].Description").c_str(), "to core");
    Ets_Obj_Attr_Set(r, (std::string(t) + "[0].Name").c_str(), "Gi0/0");
    Ets_Obj_Attr_Set(r, (std::string(t) + "[0].Subnet Mask").c_str(), "255.255.255.0");
    Ets_Obj_Attr_Set(r, (std::string(t) + "[0].Address").c_str(), "10.0.0.1");
    Ets_Obj_Attr_Set(r, (std::string(t) + "[0].Bandwidth").c_str(), 1544.0);
    Ets_Obj_Attr_Set(r, (std::string(t) + "[0].Secondary.count").c_str(), 1);
    Ets_Obj_Attr_Set(r, (std::string(t) + "[0].Secondary[0].Address").c_str(), "10.9.9.1");
    Ets_Obj_Attr_Set(r, (std::string(t) + "[1].Name").c_str(), "Gi0/1");
    Ets_Obj_Attr_Symbol_Set(r, (std::string(t) + "[1].Status").c_str(), "Shutdown");
    Ets_Obj_Attr_Symbol_Set(r, (std::string(t) + "[1].Address").c_str(), "No IP Address");
    Ets_Obj_Attr_Set(r, (std::string(t) + "[2].Subnet Mask").c_str(), "255.0.0.0");
    EXPECT_EQ(printed(r), "IP Routing Parameters (1 row)\n"
                          "  [0]\n"
                          "    Interface Information (3 rows)\n"
                          "      [0] Name = Gi0/0, Address = 10.0.0.1/255.255.255.0, Description = to core, Bandwidth = 1544\n"
                          "        Secondary (1 row)\n"
                          "          [0] Address = 10.9.9.1\n"
                          "      [1] Name = Gi0/1, Status = Shutdown, Address = No IP Address\n"
                          "      [2] Subnet Mask = 255.0.0.0\n");
}

} // namespace
