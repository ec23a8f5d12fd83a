/* Model-assistant links and locations applied to the IP topology graph of a small network: links
 * between routers and to switches, links on interfaces already in use, repeated links, and
 * locations by router name, switch name and subnet. */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ets_project.h"

#include "ma_link_fixture.h"
#include "network/rtr_network_layout.h"
#include "network/rtr_network_xml_links.h"
#include "network/rtr_topo_assist.h"
#include "network/rtr_topo_build.h"
#include "network/rtr_topo_link.h"
#include "network_fixture.h"
#include "support/messages.h"
#include "support/pool_balance.h"

namespace network_test {
namespace {

void ma_location(RtrT_Ma_File_State *s, const char *name, int32_t type, const char *data) {
    auto *loc = static_cast<RtrT_Ma_Location *>(prg_mem_alloc(sizeof(RtrT_Ma_Location)));
    *loc = RtrT_Ma_Location{};
    Rtr_Ma_Location_Name_Set(loc, name);
    Rtr_Ma_Location_Type_Set(loc, type);
    if (data) Rtr_Ma_Location_Data_Set(loc, data);
    prg_list_insert(s->location_lptr, loc, PRGC_LISTPOS_TAIL);
}

class TopoAssist : public PoolBalanced<NetworkTest, pool_balance_scope::pools_only> {
protected:
    void SetUp() override {
        PoolBalanced::SetUp();
        // Model-assistant file states are copied through a file next to the project.
        dir_ = std::filesystem::temp_directory_path() / ("topo_assist_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        Ets_Project_File_Set((dir_ / "proj.prj").string().c_str(), "s");
        // r1 and r2 share a point-to-point subnet; r3 has two free ports; r1, r2, r3 share a LAN.
        RtrT_Device *r1 = device("r1"), *r2 = device("r2"), *r3 = device("r3");
        intf(r1, "Serial0/0", 3, "10.0.0.1", "255.255.255.252");
        intf(r2, "Serial0/0", 3, "10.0.0.2", "255.255.255.252");
        intf(r1, "Ethernet0", 4, "10.1.0.1", "255.255.255.0");
        intf(r2, "Ethernet0", 4, "10.1.0.2", "255.255.255.0");
        intf(r3, "Ethernet0", 4, "10.1.0.3", "255.255.255.0");
        intf(r1, "Serial0/1", 3);
        intf(r3, "Serial0/0", 3);
        intf(r3, "Serial0/1", 3);
        descs_ = prg_list_create();
        for (RtrT_Device *d : {r1, r2, r3}) prg_list_insert(descs_, d->rtr_desc_ptr, PRGC_LISTPOS_TAIL);
        ctx_.topo = rtr_network_topo_build(descs_, nullptr);
        sw_ = rtr_IP_topo_switch_find(ctx_.topo, 0x0a010000u, 0xffffff00u);
        ma_ = Rtr_Ma_File_State_Create();
    }
    void TearDown() override {
        Rtr_Ma_File_State_Destroy(ma_);
        rtr_IP_topo_destroy(ctx_.topo);
        prg_list_destroy(descs_, 0);
        Ets_Project_File_Set(nullptr, nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        PoolBalanced::TearDown();
    }
    RtrtopoT_Vertex *router(const char *name) { return rtr_IP_topo_router_find(ctx_.topo, name); }
    RtrT_Interface *port(const char *router_name, const char *intf_name) {
        auto *s = static_cast<RtrT_Topo_Router_State *>(rtr_IP_topo_vertex_state_get(router(router_name)));
        return Rtr_Description_Interface_By_Name_Access(s->rtr_desc, intf_name);
    }
    /* The names of the edges of a vertex, in edge order. */
    std::vector<std::string> link_names(RtrtopoT_Vertex *v) {
        std::vector<std::string> out;
        PrgT_List *edges = rtr_IP_topo_neighbors_get(ctx_.topo, v);
        for (int32_t i = 0; i < prg_list_size(edges); ++i) {
            char name[RTRC_XML_LINK_NAME_SIZE];
            rtr_network_xml_link_name_build(
                static_cast<RtrT_Topo_Link_State *>(static_cast<RtrtopoT_Edge *>(prg_list_access(edges, i))->client_state), name);
            out.push_back(name);
        }
        return out;
    }
    void apply() { rtr_network_build_assist_apply_for_routers(&ctx_, ma_, 1); }

    std::filesystem::path dir_;
    PrgT_List *descs_ = nullptr;
    RtrT_Topo_Assist_Context ctx_{};
    RtrtopoT_Vertex *sw_ = nullptr;
    RtrT_Ma_File_State *ma_ = nullptr;
};

TEST_F(TopoAssist, LinksBetweenRoutersAndToSwitches) {
    ASSERT_NE(sw_, nullptr);
    Rtr_Ma_File_State_Link_Add(ma_, ma_link_make("r1", "serial0/1", "r3", "Serial0/0", 1544000)); // port names ignore case
    Rtr_Ma_File_State_Link_Add(ma_, ma_link_make("10_1_0_0/24", "", "r3", "Serial0/1", 64000));   // switch end first
    Rtr_Ma_File_State_Link_Add(ma_, ma_link_make("nobody", "x", "r3", "Serial0/1", 1));           // unresolved: passed over
    Rtr_Ma_File_State_Link_Add(ma_, ma_link_make("r1", "Loopback9", "r3", "Serial0/1", 1));       // no such port
    apply();
    EXPECT_EQ(link_names(router("r3")),
              (std::vector<std::string>{"r3 / Ethernet0 (10_1_0_3) <-> 10_1_0_0/24", "r1 / Serial0/1 <-> r3 / Serial0/0",
                                        "r3 / Serial0/1 <-> 10_1_0_0/24"}));
    auto *added = static_cast<RtrT_Topo_Link_State *>(
        static_cast<RtrtopoT_Edge *>(prg_list_access(rtr_IP_topo_neighbors_get(ctx_.topo, router("r3")), 2))->client_state);
    EXPECT_EQ(added->link_kind, 2);
    EXPECT_EQ(added->cloud_kind, 0);
    EXPECT_EQ(added->intf_b, nullptr);
    EXPECT_EQ(added->vertex_b, sw_);
    EXPECT_DOUBLE_EQ(Rtr_Interface_Data_Rate_Get(port("r1", "Serial0/1")), 1544000);
    EXPECT_DOUBLE_EQ(Rtr_Interface_Data_Rate_Get(port("r3", "Serial0/0")), 1544000);
    EXPECT_DOUBLE_EQ(Rtr_Interface_Data_Rate_Get(port("r3", "Serial0/1")), 64000);
    EXPECT_TRUE(message_entries().empty());
}

// The same link again updates the rates; a link on a port another link uses is reported once per
// link (source port first, else destination port) and not added.
TEST_F(TopoAssist, PortsAlreadyInUse) {
    Rtr_Ma_File_State_Link_Add(ma_, ma_link_make("r2", "Serial0/0", "r1", "Serial0/0", 2048000)); // the inferred link, crosswise
    Rtr_Ma_File_State_Link_Add(ma_, ma_link_make("r1", "Serial0/0", "r3", "Serial0/0", 1));       // r1's port is in use
    Rtr_Ma_File_State_Link_Add(ma_, ma_link_make("r3", "Serial0/1", "r2", "Serial0/0", 1));       // r2's port is in use
    apply();
    EXPECT_DOUBLE_EQ(Rtr_Interface_Data_Rate_Get(port("r1", "Serial0/0")), 2048000);
    EXPECT_DOUBLE_EQ(Rtr_Interface_Data_Rate_Get(port("r2", "Serial0/0")), 2048000);
    EXPECT_EQ(
        message_entries(),
        (std::vector<std::string>{
            "Interface Serial0/0 on router r1|already has a connection.|Link addition from Import Assistant will not be made.",
            "Interface Serial0/0 on router r2|already has a connection.|Link addition from Import Assistant will not be made."}));
    EXPECT_EQ(rtr_IP_topo_edge_count(ctx_.topo), 4); // nothing added
    EXPECT_DOUBLE_EQ(Rtr_Interface_Data_Rate_Get(port("r3", "Serial0/1")), 0);
}

TEST_F(TopoAssist, LocationsOnRoutersAndSwitches) {
    char floor[] = "floor-2";
    sw_->name = floor;
    ma_location(ma_, "r1", 2, "45.5N 73.6W");
    ma_location(ma_, "floor-2", 0, "Springfield IL");
    ma_location(ma_, "r2", 5, "ignored");
    ma_location(ma_, "r2", 1, "212-555");            // replaces the record before it
    ma_location(ma_, "net_10_1_0_0/24", 2, "1N 2E"); // the switch by its subnet, after its name
    ma_location(ma_, "unknown", 2, "0N 0E");
    apply();
    struct {
        const char *vertex;
        int32_t type;
        const char *data;
    } want[] = {{"r1", 1, "45.5N 73.6W"}, {"r2", 2, "212-555"}};
    for (const auto &w : want) {
        const RtrT_Location *loc = router(w.vertex)->location;
        ASSERT_NE(loc, nullptr) << w.vertex;
        EXPECT_EQ(loc->type, w.type) << w.vertex;
        EXPECT_STREQ(loc->data, w.data) << w.vertex;
    }
    ASSERT_NE(sw_->location, nullptr);
    EXPECT_EQ(sw_->location->type, 1);
    EXPECT_STREQ(sw_->location->data, "1N 2E");
    EXPECT_EQ(router("r3")->location, nullptr);

    // Any other type gives type 0 without data.
    Rtr_Ma_File_State_Destroy(ma_);
    ma_ = Rtr_Ma_File_State_Create();
    ma_location(ma_, "r3", 7, "x");
    apply();
    ASSERT_NE(router("r3")->location, nullptr);
    EXPECT_EQ(router("r3")->location->type, 0);
    EXPECT_EQ(router("r3")->location->data, nullptr);
}

} // namespace
} // namespace network_test
