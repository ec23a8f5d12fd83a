/* Route output tables: sections, gateway rows, protocol names, duplicate files and the switch
 * file made from its router module's file. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dci_import.h"
#include "import/rtr_options.h"
#include "import/rtr_show_ip_route.h"
#include "oma_ot.h"
#include "support/pool_balance.h"

namespace fs = std::filesystem;

namespace {

// Balanced: every route entry written is released whole, its VRF name with it.
class ShowIpRoute : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        root_ = fs::temp_directory_path() / ("show_ip_route_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "dci_ot_files");
        Dci_Utility_Tfile_Root_Set(root_.c_str());
        RtrE_Incremental_Import = 0;
    }
    void TearDown() override {
        RtrE_Incremental_Import = 0;
        Rtr_Show_Ip_Route_Close_And_Destroy(nullptr); // what the module keeps between devices
        Dci_Utility_Tfile_Root_Set(nullptr);
        fs::remove_all(root_);
        PoolBalanceTest::TearDown();
    }
    // Route rows (column 0 and 2) of every table of a file, by table name.
    static std::vector<std::pair<std::string, std::vector<std::string>>> read(const std::string &ot_path, const char *site) {
        std::vector<std::pair<std::string, std::vector<std::string>>> out;
        const std::string base = ot_path.substr(0, ot_path.size() - 3);
        OmaT_Ot_Reader *r = Oma_Ot_Reader_Open(base.c_str());
        if (!r) return out;
        if (OmaT_Ot_Iterator *it = Oma_Ot_Reader_Iterator_Create(r, 0, site, 0)) {
            do {
                OmaT_Ot_Table *t = Oma_Ot_Reader_Iterator_Table_Get(it, 0);
                std::vector<std::string> rows;
                for (int32_t i = 0; i < Oma_Ot_Table_Row_Count_Get(t); ++i) {
                    std::string row;
                    for (int32_t c : {0, 2, 4}) {
                        char *text = nullptr;
                        Oma_Ot_Table_Cell_Value_Get(t, i, c, &text);
                        row += (c ? "|" : "") + std::string(text ? text : "-");
                        prg_mem_free(text);
                    }
                    rows.push_back(row);
                }
                out.emplace_back(Oma_Ot_Table_Name_Get(t), rows);
            } while (Oma_Ot_Reader_Iterator_Forward(it));
        }
        Oma_Ot_Reader_Close(r);
        return out;
    }
    void route(const char *dest, const char *keyword, const char *metric, const char *vrf = nullptr) {
        RtrT_Show_IP_Route_Entry *e = Rtr_Show_Ip_Route_Entry_Create(vrf);
        e->destination = prg_string_copy(dest);
        e->source_protocol = Rtr_Show_Ip_Route_Source_Protocol_Enum_Get(keyword);
        if (metric) e->metric = prg_string_copy(metric);
        Rtr_Show_Ip_Route_Entry_Write(e);
    }
    // One device with a main section and an OSPF section.
    std::string device(const char *host) {
        char path[1024] = "";
        Rtr_Show_Ip_Route_Init();
        OmaT_Ot_Writer *w = Rtr_Show_Ip_Route_Create_Ot_Writer(host, path, 0);
        EXPECT_NE(w, nullptr);
        Rtr_Show_Ip_Route_Create_Ot_Table(nullptr, nullptr, -1);
        route("10.0.0.0/8", "CONNECTED", "0");
        route("10.9.0.0/16", "UTUNNEL", nullptr);
        Rtr_Show_Ip_Route_Create_Ot_Table(nullptr, "OSPF", -1);
        route("10.1.0.0/16", "OSPF Inter Area", "20");
        Rtr_Show_Ip_Route_Create_Ot_Table(nullptr, "OSPF", -1); // repeated: continues its table
        route("10.2.0.0/16", "no such keyword", nullptr);
        Rtr_Show_Ip_Route_Close_And_Destroy(w);
        return path;
    }
    fs::path root_;
};

TEST_F(ShowIpRoute, SectionsGatewayRowsAndProtocolNames) {
    const std::string path = device("R1");
    EXPECT_EQ(fs::path(path).filename(), "R1 Show IP Route.ot");
    ASSERT_TRUE(fs::exists(path));
    const auto tables = read(path, "R1");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].first, "Operational Data.Table Info");
    EXPECT_EQ(tables[0].second,
              (std::vector<std::string>{"10.0.0.0/8|Direct|0", "10.9.0.0/16|Unknown|-", "Gateway of last resort is not set|-|-",
                                        "* indicates candidate default|-|-"}));
    EXPECT_EQ(tables[1].first, "Operational Data PROTO - OSPF .Table Info");
    // Regression: the routes of a repeated section were dropped.
    EXPECT_EQ(tables[1].second, (std::vector<std::string>{"10.1.0.0/16|OSPF|20", "10.2.0.0/16|Unknown|-"}));
    EXPECT_EQ(Rtr_Show_Ip_Route_Source_Protocol_Enum_Get("CONNECTED"), 0); // after close
}

// A VRF's sections: the VRF alone is its main section, with the gateway rows; the routes, made
// with the VRF's name, are written in their sections and released whole (the fixture's balance).
TEST_F(ShowIpRoute, VrfSectionsTakeTheirRoutes) {
    char path[1024] = "";
    Rtr_Show_Ip_Route_Init();
    OmaT_Ot_Writer *w = Rtr_Show_Ip_Route_Create_Ot_Writer("R7", path, 0);
    ASSERT_NE(w, nullptr);
    Rtr_Show_Ip_Route_Create_Ot_Table("CUST", nullptr, -1);
    route("192.168.1.0/24", "CONNECTED", "0", "CUST");
    Rtr_Show_Ip_Route_Create_Ot_Table("CUST", "OSPF", 3);
    route("192.168.2.0/24", "OSPF", "11", "CUST");
    Rtr_Show_Ip_Route_Close_And_Destroy(w);
    const auto tables = read(path, "R7");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].first, "Operational Data VRF - CUST .Table Info");
    EXPECT_EQ(tables[0].second, (std::vector<std::string>{"192.168.1.0/24|Direct|0", "Gateway of last resort is not set|-|-",
                                                          "* indicates candidate default|-|-"}));
    EXPECT_EQ(tables[1].first, "Operational Data VRF - CUST PROTO - OSPF ID - 3 .Table Info");
    EXPECT_EQ(tables[1].second, (std::vector<std::string>{"192.168.2.0/24|OSPF|11"}));
}

// The same protocol section listed twice, each time with its gateway line: the table holds each
// route once and one pair of gateway rows; a route only the second listing has is kept.
TEST_F(ShowIpRoute, ARepeatedSectionWritesItsRoutesAndGatewayRowsOnce) {
    char path[1024] = "";
    Rtr_Show_Ip_Route_Init();
    OmaT_Ot_Writer *w = Rtr_Show_Ip_Route_Create_Ot_Writer("R4", path, 0);
    for (int pass = 0; pass < 2; ++pass) {
        Rtr_Show_Ip_Route_Create_Ot_Table(nullptr, "OSPF", 1);
        Rtr_Show_Ip_Route_Set_Gateway_String("Gateway of last resort is not set");
        route("10.6.0.0/16", "OSPF", "2");
        if (pass == 1) route("10.7.0.0/16", "OSPF", "3");
    }
    Rtr_Show_Ip_Route_Close_And_Destroy(w);
    const auto tables = read(path, "R4");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].second, (std::vector<std::string>{"10.6.0.0/16|OSPF|2", "Gateway of last resort is not set|-|-",
                                                          "* indicates candidate default|-|-", "10.7.0.0/16|OSPF|3"}));
}

TEST_F(ShowIpRoute, GatewayTextsAndVrfSections) {
    char path[1024] = "";
    Rtr_Show_Ip_Route_Init();
    OmaT_Ot_Writer *w = Rtr_Show_Ip_Route_Create_Ot_Writer("R2", path, 0);
    Rtr_Show_Ip_Route_Set_Gateway_String("early gateway"); // freed when the first table is made
    Rtr_Show_Ip_Route_Create_Ot_Table("red", nullptr, 3);
    Rtr_Show_Ip_Route_Create_Ot_Table("red", nullptr, -1);
    Rtr_Show_Ip_Route_Set_Gateway_String("Gateway of last resort is 10.0.0.1");
    Rtr_Show_Ip_Route_Create_Ot_Table(nullptr, nullptr, -1);
    Rtr_Show_Ip_Route_Close_And_Destroy(w);
    const auto tables = read(path, "R2");
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].first, "Operational Data VRF - red ID - 3 .Table Info");
    EXPECT_TRUE(tables[0].second.empty());
    EXPECT_EQ(tables[1].first, "Operational Data VRF - red .Table Info");
    EXPECT_EQ(tables[1].second,
              (std::vector<std::string>{"Gateway of last resort is 10.0.0.1|-|-", "* indicates candidate default|-|-"}));
    EXPECT_EQ(tables[2].second.front(), "Gateway of last resort is not set|-|-");
}

TEST_F(ShowIpRoute, DuplicatesIncrementalReplacementAndSafeNames) {
    const std::string first = device("R1");
    const std::string second = device("R1");
    EXPECT_NE(fs::path(second).filename().string().find("R1 Show IP Route_dup_"), std::string::npos);
    EXPECT_TRUE(fs::exists(first));
    RtrE_Incremental_Import = 1;
    EXPECT_EQ(device("R1"), first); // the old file replaced under its name
    const std::string odd = device("../x/R9");
    EXPECT_EQ(fs::path(odd).parent_path(), root_ / "dci_ot_files");
    // No output folder: no writer, and every call of the device stays harmless.
    fs::remove_all(root_ / "dci_ot_files");
    char path[1024] = "";
    Rtr_Show_Ip_Route_Init();
    EXPECT_EQ(Rtr_Show_Ip_Route_Create_Ot_Writer("R3", path, 0), nullptr);
    Rtr_Show_Ip_Route_Create_Ot_Table(nullptr, nullptr, -1);
    route("10.0.0.0/8", "STATIC", nullptr); // released, not written (LeakSanitizer checks)
    Rtr_Show_Ip_Route_Close_And_Destroy(nullptr);
}

TEST_F(ShowIpRoute, SwitchFileTakesTheRouterModulesTables) {
    const std::string router = device("MSFC1");
    char path[1024] = "";
    Rtr_Show_Ip_Route_Create_Switch_Ot_File("SW1", "MSFC1", path);
    EXPECT_EQ(fs::path(path).filename(), "SW1 Show IP Route.ot");
    EXPECT_FALSE(fs::exists(router));
    const auto tables = read(path, "SW1");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].second.size(), 4u);
    EXPECT_EQ(tables[1].first, "Operational Data PROTO - OSPF .Table Info");
}

} // namespace
