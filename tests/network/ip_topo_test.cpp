/* The IP topology graph: lookups by name and subnet key, display texts, edges (parallel links
 * and self-loops), removals and what they hand back to the destroy procedure, clouds, paths and
 * the client states that the building code hangs on the graph. */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "network/rtr_ip_topo.h"
#include "network/rtr_topo_link.h"
#include "support/pool_balance.h"

namespace {

constexpr uint32_t ip(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return a << 24 | b << 16 | c << 8 | d; }
constexpr uint32_t kMask24 = 0xffffff00u, kMask30 = 0xfffffffcu, kMask8 = 0xff000000u;

/* What the graph handed back to its destroy procedure, in order. */
std::vector<std::pair<void *, int32_t>> g_discarded;
void record_discard(void *state, int32_t kind) { g_discarded.emplace_back(state, kind); }

/* Client states that are only compared by address. */
int g_states[16];
void *st(int i) { return &g_states[i]; }

class IpTopo : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        g_discarded.clear();
        topo_ = rtr_IP_topo_create(record_discard);
    }
    void TearDown() override {
        rtr_IP_topo_destroy(topo_);
        PoolBalanceTest::TearDown();
    }
    std::string text(const RtrtopoT_Vertex *v) {
        char buf[128] = "";
        rtr_IP_topo_string_get(v, buf);
        return buf;
    }
    /* The far ends of a vertex's edges as display texts, in edge order. */
    std::vector<std::string> neighbours(RtrtopoT_Vertex *v) {
        std::vector<std::string> out;
        PrgT_List *far = rtr_IP_topo_neighbor_vertices_get(topo_, v);
        for (int32_t i = 0; i < prg_list_size(far); ++i)
            out.push_back(text(static_cast<RtrtopoT_Vertex *>(prg_list_access(far, i))));
        prg_list_destroy(far, 0);
        return out;
    }
    static std::vector<std::string> keys(PrgT_String_Hash_Table *t) {
        std::vector<std::string> out;
        PrgT_List *k = prg_string_hash_table_keys_get(t);
        for (int32_t i = 0; i < prg_list_size(k); ++i) out.push_back(static_cast<const char *>(prg_list_access(k, i)));
        prg_list_destroy(k, 1);
        return out;
    }
    RtrtopoT_Topology *topo_ = nullptr;
};

TEST_F(IpTopo, LookupsByNameSubnetKeyAndLayer3Key) {
    RtrtopoT_Vertex *r1 = rtr_IP_topo_router_add(topo_, "r1", st(0));
    RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo_, ip(10, 0, 0, 0), kMask8, st(1));
    RtrtopoT_Vertex *home = rtr_IP_topo_subnet_add(topo_, ip(192, 168, 1, 0), kMask24, st(2));
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_add(topo_, ip(10, 1, 1, 0), kMask24, st(3));
    RtrtopoT_Vertex *l3 = rtr_IP_topo_layer3_switch_add(topo_, "core", "Vlan10", ip(10, 9, 9, 0), kMask24, st(4));

    EXPECT_EQ(rtr_IP_topo_router_find(topo_, "r1"), r1);
    EXPECT_EQ(rtr_IP_topo_router_find(topo_, "R1"), nullptr);
    EXPECT_EQ(rtr_IP_topo_subnet_find(topo_, ip(10, 0, 0, 0), kMask8), lan);
    EXPECT_EQ(rtr_IP_topo_subnet_find(topo_, ip(192, 168, 1, 0), kMask24), home);
    EXPECT_EQ(rtr_IP_topo_subnet_find(topo_, ip(192, 168, 1, 0), kMask30), nullptr);
    // Subnet keys are signed decimals: addresses with the top bit set give negative numbers.
    EXPECT_EQ(keys(topo_->subnet_table), (std::vector<std::string>{"167772160_-16777216", "-1062731520_-256"}));

    EXPECT_EQ(rtr_IP_topo_switch_find(topo_, ip(10, 1, 1, 0), kMask24), sw);
    EXPECT_EQ(sw->switch_kind, 0);
    // A layer-3 switch is found by node and interface name only, joins its subnet, has kind 3.
    EXPECT_EQ(rtr_IP_topo_layer3_switch_find(topo_, "core", "Vlan10"), l3);
    EXPECT_EQ(rtr_IP_topo_switch_find(topo_, ip(10, 9, 9, 0), kMask24), nullptr);
    EXPECT_EQ(l3->switch_kind, RTRC_TOPO_SWITCH_LAYER3);
    EXPECT_EQ(rtr_IP_topo_switch_subnet_ip_get(l3, 0), ip(10, 9, 9, 0));
    EXPECT_EQ(rtr_IP_topo_switch_subnet_mask_get(l3, 0), kMask24);
    // A second node interface enters the same switch; an existing key keeps its switch.
    rtr_IP_topo_layer3_switch_node_intf_add(topo_, l3, "dist", "Vlan10");
    rtr_IP_topo_layer3_switch_node_intf_add(topo_, sw, "core", "Vlan10");
    EXPECT_EQ(rtr_IP_topo_layer3_switch_find(topo_, "dist", "Vlan10"), l3);
    EXPECT_EQ(rtr_IP_topo_layer3_switch_find(topo_, "core", "Vlan10"), l3);

    // A subnet added to a switch finds the switch and is kept in address order.
    rtr_IP_topo_switch_ip_subnet_add(topo_, sw, ip(10, 0, 5, 0), kMask24);
    EXPECT_EQ(rtr_IP_topo_switch_find(topo_, ip(10, 0, 5, 0), kMask24), sw);
    EXPECT_EQ(rtr_IP_topo_switch_subnet_ip_get(sw, 0), ip(10, 0, 5, 0));
    EXPECT_EQ(rtr_IP_topo_switch_subnet_ip_get(sw, 1), ip(10, 1, 1, 0));

    EXPECT_EQ(rtr_IP_topo_vertex_state_get(r1), st(0));
    EXPECT_EQ(rtr_IP_topo_vertex_state_get(nullptr), nullptr);
    EXPECT_EQ(rtr_IP_topo_router_add(nullptr, "x", nullptr), nullptr);
    EXPECT_EQ(rtr_IP_topo_edge_add(nullptr, r1, lan, nullptr), 0);
    EXPECT_EQ(rtr_IP_topo_edge_add(topo_, r1, nullptr, nullptr), 0);
}

TEST_F(IpTopo, SwitchNumbersNamesAndRestart) {
    RtrtopoT_Vertex *a = rtr_IP_topo_switch_add(topo_, ip(10, 0, 1, 0), kMask24, nullptr);
    RtrtopoT_Vertex *b = rtr_IP_topo_layer3_switch_add(topo_, "n", "i", ip(10, 0, 2, 0), kMask24, nullptr);
    RtrtopoT_Vertex *c = rtr_IP_topo_switch_add(topo_, ip(10, 0, 3, 0), kMask24, nullptr);
    EXPECT_EQ(a->identity.number, 0);
    EXPECT_EQ(b->identity.number, 1);
    EXPECT_EQ(c->identity.number, 2);
    EXPECT_EQ(rtr_IP_topo_switch_find_by_number(topo_, 2), c);
    EXPECT_EQ(rtr_IP_topo_switch_find_by_number(topo_, 7), nullptr);

    char floor1[] = "floor-1", floor1_again[] = "floor-1";
    b->name = floor1;
    c->name = floor1_again;
    EXPECT_EQ(rtr_IP_topo_switch_find_by_name(topo_, "floor-1"), b); // first in list order
    EXPECT_EQ(rtr_IP_topo_switch_find_by_name(topo_, "Floor-1"), nullptr);
    EXPECT_EQ(rtr_IP_topo_switch_find_by_name(topo_, "none"), nullptr);

    RtrtopoT_Topology *second = rtr_IP_topo_create(nullptr);
    EXPECT_EQ(rtr_IP_topo_switch_add(second, ip(10, 0, 1, 0), kMask24, nullptr)->identity.number, 0);
    rtr_IP_topo_destroy(second);
}

TEST_F(IpTopo, DisplayTexts) {
    RtrtopoT_Vertex *r = rtr_IP_topo_router_add(topo_, "edge-router.example", nullptr);
    RtrtopoT_Vertex *s = rtr_IP_topo_subnet_add(topo_, ip(10, 1, 2, 0), kMask24, nullptr);
    RtrtopoT_Vertex *host = rtr_IP_topo_subnet_add(topo_, ip(192, 168, 7, 9), 0xffffffffu, nullptr);
    RtrtopoT_Vertex *one = rtr_IP_topo_switch_add(topo_, ip(172, 16, 0, 0), 0xffff0000u, nullptr);
    RtrtopoT_Vertex *two = rtr_IP_topo_switch_add(topo_, ip(10, 3, 0, 0), kMask24, nullptr);
    rtr_IP_topo_switch_ip_subnet_add(topo_, two, ip(10, 2, 0, 0), kMask30);
    EXPECT_EQ(text(r), "edge-router.example");
    EXPECT_EQ(text(s), "10_1_2_0/24");
    EXPECT_EQ(text(host), "192_168_7_9/32");
    EXPECT_EQ(text(one), "172_16_0_0/16");
    EXPECT_EQ(text(two), "10_2_0_0/30(+)"); // the subnet at position 0 after the sorted insert

    RtrtopoT_Vertex odd{};
    odd.kind = 9;
    char expect[64];
    std::snprintf(expect, sizeof expect, "unknown device (%p)", static_cast<void *>(&odd));
    EXPECT_EQ(text(&odd), expect);
}

TEST(IpTopoOrder, PrefixLengthsAndCompares) {
    struct {
        uint32_t mask;
        int32_t bits;
    } masks[] = {{0, 0}, {kMask24, 24}, {0xffffffffu, 32}, {0x80000000u, 1}, {kMask30, 30}, {0xff00ff00u, 24}};
    for (const auto &m : masks) EXPECT_EQ(rtr_IP_mask_int_to_slash_number(m.mask), m.bits) << std::hex << m.mask;

    RtrtopoT_Subnet lo{ip(10, 0, 0, 0), kMask8}, hi{ip(192, 168, 0, 0), kMask24}, lo_other_mask{ip(10, 0, 0, 0), kMask24};
    // Unsigned, in the host's list convention (1: the first belongs before the second).
    EXPECT_EQ(rtr_subnet_addresses_compare(&lo, &hi), 1);
    EXPECT_EQ(rtr_subnet_addresses_compare(&hi, &lo), -1);
    EXPECT_EQ(rtr_subnet_addresses_compare(&lo, &lo_other_mask), 0); // masks not compared

    RtrtopoT_Vertex *a = rtr_IP_topo_subnet_create(ip(128, 0, 0, 0), kMask8, nullptr);
    RtrtopoT_Vertex *b = rtr_IP_topo_subnet_create(ip(0, 0, 0, 0), kMask8, nullptr);
    RtrtopoT_Vertex *b_wider = rtr_IP_topo_subnet_create(ip(0, 0, 0, 0), 0xffff0000u, nullptr);
    EXPECT_EQ(rtr_IP_topo_subnets_compare_proc(a, b), -1); // signed: 128.0.0.0 before 0.0.0.0
    EXPECT_EQ(rtr_IP_topo_subnets_compare_proc(b, a), 1);
    EXPECT_EQ(rtr_IP_topo_subnets_compare_proc(b, b_wider), -1); // 0xff000000 < 0xffff0000 signed
    EXPECT_EQ(rtr_IP_topo_vertex_compare_proc(b, b), 0);

    RtrtopoT_Vertex *s1 = rtr_IP_topo_switch_create(nullptr, ip(10, 0, 1, 0), kMask24, nullptr);
    RtrtopoT_Vertex *s2 = rtr_IP_topo_switch_create(nullptr, ip(10, 0, 2, 0), kMask24, nullptr);
    EXPECT_EQ(rtr_IP_topo_switches_compare_proc(s1, s2), 1);
    EXPECT_EQ(rtr_IP_topo_vertex_compare_proc(s1, s1), 0);

    RtrtopoT_Subnet *copy = rtr_IP_topo_subnet_copy(a);
    EXPECT_EQ(copy->address, ip(128, 0, 0, 0));
    EXPECT_EQ(copy->mask, kMask8);
    prg_mem_free(copy);
    for (RtrtopoT_Vertex *v : {a, b, b_wider, s1, s2}) rtr_IP_topo_vertex_destroy(v);
}

// Two routers joined by two parallel point-to-point links, a LAN subnet, a self-loop and a router
// without links: edge lists, counts and neighbours.
TEST_F(IpTopo, ParallelLinksSelfLoopsAndLoneRouters) {
    RtrtopoT_Vertex *r1 = rtr_IP_topo_router_add(topo_, "r1", nullptr);
    RtrtopoT_Vertex *r2 = rtr_IP_topo_router_add(topo_, "r2", nullptr);
    RtrtopoT_Vertex *lone = rtr_IP_topo_router_add(topo_, "lone", nullptr);
    RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo_, ip(10, 0, 0, 0), kMask24, nullptr);
    ASSERT_EQ(rtr_IP_topo_edge_add(topo_, r1, r2, st(0)), 1);
    ASSERT_EQ(rtr_IP_topo_edge_add(topo_, r2, r1, st(1)), 1);
    ASSERT_EQ(rtr_IP_topo_edge_add(topo_, r1, lan, st(2)), 1);
    ASSERT_EQ(rtr_IP_topo_edge_add(topo_, r2, lan, st(3)), 1);
    ASSERT_EQ(rtr_IP_topo_edge_add(topo_, lan, lan, st(4)), 1);

    EXPECT_EQ(neighbours(r1), (std::vector<std::string>{"r2", "r2", "10_0_0_0/24"}));
    EXPECT_EQ(neighbours(lan), (std::vector<std::string>{"r1", "r2", "10_0_0_0/24", "10_0_0_0/24"}));
    EXPECT_EQ(prg_list_size(rtr_IP_topo_neighbors_get(topo_, lan)), 4); // the self-loop twice
    EXPECT_EQ(prg_list_size(rtr_IP_topo_neighbors_get(topo_, lone)), 0);
    EXPECT_EQ(rtr_IP_topo_edge_count(topo_), 4); // parallel links count, the self-loop does not
    // Counting leaves every vertex marked; clearing the marks clears edges too.
    EXPECT_EQ(rtr_IP_topo_vertex_visited_get(lone), 1);
    rtr_IP_topo_visit_info_init(topo_);
    EXPECT_EQ(rtr_IP_topo_vertex_visited_get(lone), 0);
    auto *first = static_cast<RtrtopoT_Edge *>(prg_list_access(r1->edges, 0));
    EXPECT_EQ(first->visited, 0);
    EXPECT_EQ(first->client_state, st(0));
}

TEST_F(IpTopo, RemovingEdgesHandsBackTheirStates) {
    RtrtopoT_Vertex *r1 = rtr_IP_topo_router_add(topo_, "r1", nullptr);
    RtrtopoT_Vertex *r2 = rtr_IP_topo_router_add(topo_, "r2", nullptr);
    RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo_, ip(10, 0, 0, 0), kMask24, nullptr);
    rtr_IP_topo_edge_add(topo_, r1, r2, st(0));
    rtr_IP_topo_edge_add(topo_, r1, lan, st(1));
    rtr_IP_topo_edge_add(topo_, r2, r1, st(2));
    rtr_IP_topo_edge_add(topo_, r1, r2, nullptr);
    rtr_IP_topo_edge_add(topo_, r1, r1, st(3));

    // Every parallel link between r1 and r2, from r1's last edge to its first; a state-less
    // edge hands nothing back.
    EXPECT_EQ(rtr_IP_topo_edge_remove_by_vertices(topo_, r1, r2), 1);
    EXPECT_EQ(g_discarded, (std::vector<std::pair<void *, int32_t>>{{st(2), 3}, {st(0), 3}}));
    EXPECT_EQ(neighbours(r1), (std::vector<std::string>{"10_0_0_0/24", "r1", "r1"}));
    EXPECT_TRUE(neighbours(r2).empty());

    // A vertex with itself: its self-loop goes once, out of both places of its list; its link to
    // the LAN stays at both ends.
    g_discarded.clear();
    rtr_IP_topo_edge_remove_by_vertices(topo_, r1, r1);
    EXPECT_EQ(g_discarded, (std::vector<std::pair<void *, int32_t>>{{st(3), 3}}));
    EXPECT_EQ(neighbours(r1), (std::vector<std::string>{"10_0_0_0/24"}));
    EXPECT_EQ(neighbours(lan), (std::vector<std::string>{"r1"}));

    // One edge by itself, out of both ends.
    g_discarded.clear();
    auto *e = static_cast<RtrtopoT_Edge *>(prg_list_access(lan->edges, 0));
    EXPECT_EQ(rtr_IP_topo_edge_remove(topo_, e), 1);
    EXPECT_EQ(g_discarded, (std::vector<std::pair<void *, int32_t>>{{st(1), 3}}));
    EXPECT_TRUE(neighbours(r1).empty());
    EXPECT_TRUE(neighbours(lan).empty());
    EXPECT_EQ(rtr_IP_topo_edge_count(topo_), 0);
}

TEST_F(IpTopo, RemovingVertices) {
    RtrtopoT_Vertex *r1 = rtr_IP_topo_router_add(topo_, "r1", st(0));
    RtrtopoT_Vertex *r2 = rtr_IP_topo_router_add(topo_, "r2", st(1));
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_add(topo_, ip(10, 0, 1, 0), kMask24, st(2));
    rtr_IP_topo_switch_ip_subnet_add(topo_, sw, ip(10, 0, 2, 0), kMask24);
    RtrtopoT_Vertex *l3 = rtr_IP_topo_layer3_switch_add(topo_, "core", "Vlan9", ip(10, 0, 9, 0), kMask24, st(3));
    rtr_IP_topo_edge_add(topo_, r1, sw, st(4));
    rtr_IP_topo_edge_add(topo_, r2, sw, st(5));
    rtr_IP_topo_edge_add(topo_, sw, r1, st(6));
    rtr_IP_topo_edge_add(topo_, sw, sw, st(7));
    rtr_IP_topo_edge_add(topo_, r1, l3, st(8));

    // A switch: its edges in list order (the self-loop once), then its subnet keys give none.
    EXPECT_EQ(rtr_IP_topo_vertex_remove(topo_, sw), 1);
    EXPECT_EQ(g_discarded, (std::vector<std::pair<void *, int32_t>>{{st(4), 3}, {st(5), 3}, {st(6), 3}, {st(7), 3}}));
    EXPECT_EQ(rtr_IP_topo_switch_find(topo_, ip(10, 0, 1, 0), kMask24), nullptr);
    EXPECT_EQ(rtr_IP_topo_switch_find(topo_, ip(10, 0, 2, 0), kMask24), nullptr);
    EXPECT_EQ(neighbours(r1), (std::vector<std::string>{"10_0_9_0/24"}));
    EXPECT_TRUE(neighbours(r2).empty());
    EXPECT_EQ(prg_list_size(topo_->switches), 1);
    // The removed vertex is the caller's: its state was not handed back.
    rtr_IP_topo_vertex_destroy(sw);

    // A layer-3 switch: none of its keys finds it after removal, the node and interface keys
    // (also one added later) included; another layer-3 switch is still found.
    rtr_IP_topo_layer3_switch_node_intf_add(topo_, l3, "core", "Vlan19");
    RtrtopoT_Vertex *other = rtr_IP_topo_layer3_switch_add(topo_, "edge", "Vlan9", ip(10, 0, 8, 0), kMask24, nullptr);
    EXPECT_EQ(rtr_IP_topo_vertex_remove(topo_, l3), 1);
    EXPECT_EQ(rtr_IP_topo_layer3_switch_find(topo_, "core", "Vlan9"), nullptr);
    EXPECT_EQ(rtr_IP_topo_layer3_switch_find(topo_, "core", "Vlan19"), nullptr);
    EXPECT_EQ(rtr_IP_topo_switch_find(topo_, ip(10, 0, 9, 0), kMask24), nullptr);
    EXPECT_EQ(rtr_IP_topo_layer3_switch_find(topo_, "edge", "Vlan9"), other);
    // Removing it again: not in its list, 0.
    EXPECT_EQ(rtr_IP_topo_vertex_remove(topo_, l3), 0);
    rtr_IP_topo_vertex_destroy(l3);

    // A router outside the router list still clears its name and gives 1.
    RtrtopoT_Vertex *stray = rtr_IP_topo_router_create("r2", nullptr);
    EXPECT_EQ(rtr_IP_topo_vertex_remove(topo_, stray), 1);
    EXPECT_EQ(rtr_IP_topo_router_find(topo_, "r2"), nullptr);
    EXPECT_EQ(prg_list_size(topo_->routers), 2);
    rtr_IP_topo_vertex_destroy(stray);

    // A subnet outside the subnet list: its edges go, the result is 0.
    g_discarded.clear();
    RtrtopoT_Vertex *loose = rtr_IP_topo_subnet_create(ip(10, 5, 0, 0), kMask24, nullptr);
    rtr_IP_topo_edge_add(topo_, r1, loose, st(9));
    EXPECT_EQ(rtr_IP_topo_vertex_remove(topo_, loose), 0);
    EXPECT_EQ(g_discarded, (std::vector<std::pair<void *, int32_t>>{{st(9), 3}}));
    EXPECT_TRUE(neighbours(r1).empty());
    rtr_IP_topo_vertex_destroy(loose);
}

// Destroying a graph hands back each edge state once and each vertex state (even none), in the
// order of the vertex lists from their tails.
TEST(IpTopoDestroy, HandsBackEveryStateOnce) {
    pool_balance_check balance;
    g_discarded.clear();
    RtrtopoT_Topology *topo = rtr_IP_topo_create(record_discard);
    RtrtopoT_Vertex *r1 = rtr_IP_topo_router_add(topo, "r1", st(0));
    RtrtopoT_Vertex *r2 = rtr_IP_topo_router_add(topo, "r2", nullptr);
    RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo, ip(10, 0, 0, 0), kMask24, st(1));
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_add(topo, ip(10, 0, 1, 0), kMask24, st(2));
    rtr_IP_topo_router_add(topo, "lone", st(3));
    rtr_IP_topo_edge_add(topo, r1, r2, st(4));
    rtr_IP_topo_edge_add(topo, r1, r2, st(5));
    rtr_IP_topo_edge_add(topo, r1, lan, st(6));
    rtr_IP_topo_edge_add(topo, sw, r2, nullptr);
    rtr_IP_topo_edge_add(topo, lan, lan, st(7));
    rtr_IP_topo_cloud_add(topo, ip(10, 0, 3, 0), kMask30);
    rtr_IP_topo_path_add(topo, "lsp", 1, rtr_IP_topo_path_node_create("r2", 0), nullptr, nullptr);
    rtr_IP_topo_destroy(topo);
    const std::vector<std::pair<void *, int32_t>> want = {
        {st(3), 0},                           // lone
        {st(5), 3}, {st(4), 3}, {nullptr, 0}, // r2: its links, last first
        {st(6), 3}, {st(0), 0},               // r1
        {st(7), 3}, {st(1), 1},               // the LAN and its self-loop
        {st(2), 2},                           // the switch
    };
    EXPECT_EQ(g_discarded, want);
    balance.check();
    rtr_IP_topo_destroy(nullptr);
    rtr_IP_topo_init(nullptr, nullptr);
}

TEST_F(IpTopo, CloudsAndPaths) {
    RtrtopoT_Cloud *fr = rtr_IP_topo_cloud_add(topo_, ip(10, 9, 0, 0), kMask24);
    EXPECT_EQ(rtr_IP_topo_cloud_find(topo_, ip(10, 9, 0, 0), kMask24), fr);
    EXPECT_EQ(rtr_IP_topo_cloud_find(topo_, ip(10, 9, 0, 0), kMask30), nullptr);
    int intf_a = 0, intf_b = 0;
    rtr_IP_topo_cloud_vertex_add(fr, st(0), &intf_a, 0);
    RtrtopoT_Cloud_Vertex *head = rtr_IP_topo_cloud_vertex_add(fr, st(1), &intf_b, 1);
    ASSERT_EQ(prg_list_size(fr->members), 2);
    EXPECT_EQ(prg_list_access(fr->members, 0), head);
    EXPECT_EQ(rtr_IP_topo_cloud_vertex_client_state_access(head), st(1));
    EXPECT_EQ(head->intf_ptr, &intf_b);

    EXPECT_EQ(rtr_IP_topo_path_num_get(topo_), 0);
    EXPECT_EQ(rtr_IP_topo_path_access(topo_, 0), nullptr);
    RtrtopoT_Path *p1 =
        rtr_IP_topo_path_add(topo_, "to-pe1", 1, rtr_IP_topo_path_node_create("pe1", ip(10, 0, 0, 1)), st(2), nullptr);
    RtrtopoT_Path *p2 = rtr_IP_topo_path_add(topo_, "to-pe2", 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(rtr_IP_topo_path_access(topo_, 0), p2); // newest first
    EXPECT_EQ(rtr_IP_topo_path_access(topo_, 1), p1);
    EXPECT_EQ(rtr_IP_topo_path_access(nullptr, 0), nullptr);
    EXPECT_STREQ(rtr_IP_topo_path_access_name(p1), "to-pe1");
    EXPECT_EQ(rtr_IP_topo_path_access_client_state(p1), st(2));
    EXPECT_EQ(rtr_IP_topo_path_type_get(p1), 1);
    RtrtopoT_Path_Node *hop = rtr_IP_topo_path_node_create(nullptr, 0);
    rtr_IP_topo_path_add_node(p1, hop);
    rtr_IP_topo_path_add_node(p1, nullptr);
    rtr_IP_topo_path_node_set_ip(hop, ip(10, 0, 0, 2));
    EXPECT_EQ(rtr_IP_topo_path_nodes_num(p1), 2);
    EXPECT_EQ(rtr_IP_topo_path_nodes_num(p2), 0);
    EXPECT_STREQ(rtr_IP_topo_path_node_access_name(rtr_IP_topo_path_node_access(p1, 0)), "pe1");
    EXPECT_EQ(rtr_IP_topo_path_node_access_name(hop), nullptr);
    EXPECT_EQ(rtr_IP_topo_path_node_access_ip(hop), ip(10, 0, 0, 2));
    EXPECT_EQ(rtr_IP_topo_path_node_access(nullptr, 0), nullptr);
    EXPECT_EQ(rtr_IP_topo_path_access_name(nullptr), nullptr);
    EXPECT_EQ(rtr_IP_topo_path_node_access_ip(nullptr), 0u);

    testing::internal::CaptureStdout();
    rtr_IP_topo_paths_print(topo_);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " \nPrintout of all LSP Path objects in the Topology Graph \n"
                                                      "Path name: to-pe2 \nPath type: Dynamic \nNodes in path: \n \n"
                                                      "Path name: to-pe1 \nPath type: Static \nNodes in path: "
                                                      " \t\t Node Name: pe1 \t Node Address 10.0.0.1 \n"
                                                      " \t\t Node Name: NOT SET \t Node Address 10.0.0.2 \n\n \n");
}

TEST_F(IpTopo, PrintListsRoutersThenSubnets) {
    RtrtopoT_Vertex *r1 = rtr_IP_topo_router_add(topo_, "r1", nullptr);
    RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo_, ip(10, 0, 0, 0), kMask24, nullptr);
    rtr_IP_topo_edge_add(topo_, r1, lan, nullptr);
    testing::internal::CaptureStdout();
    rtr_IP_topo_print(topo_);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[r1] connected to:\n\t\t[10_0_0_0/24]\n[10_0_0_0/24] connected to:\n\t\t[r1]\n");
    testing::internal::CaptureStdout();
    rtr_IP_topo_paths_print(topo_);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " \nPrintout of all LSP Path objects in the Topology Graph \nNO PATHS IN TOPOLOGY \n");
}

// The client states of the building code, released through the graph's destroy procedure.
TEST(TopoClientStates, ReleasedByTheDestroyProcedure) {
    pool_balance_check balance;
    RtrtopoT_Topology *topo = rtr_IP_topo_create(rtr_topo_destroy_state_proc);
    auto *router_state = static_cast<RtrT_Topo_Router_State *>(prg_mem_alloc(sizeof(RtrT_Topo_Router_State)));
    *router_state = RtrT_Topo_Router_State{};
    RtrtopoT_Vertex *r = rtr_IP_topo_router_add(topo, "r1", router_state);
    router_state->vertex = r;
    RtrT_Topo_Subnet_State *subnet_state = rtr_network_topo_subnet_state_create();
    EXPECT_TRUE(Ets_Obj_Invalid(subnet_state->object));
    EXPECT_EQ(subnet_state->duplicate_address, 0);
    RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo, ip(10, 0, 0, 0), kMask24, subnet_state);
    RtrT_Topo_Switch_State *switch_state = rtr_network_topo_switch_state_create();
    EXPECT_TRUE(Ets_Obj_Invalid(switch_state->object));
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_add(topo, ip(10, 0, 1, 0), kMask24, switch_state);
    for (RtrtopoT_Vertex *far : {lan, sw}) {
        RtrT_Topo_Link_State *link = rtr_network_link_state_create();
        EXPECT_EQ(link->link_kind, 0);
        EXPECT_EQ(link->intf_a, nullptr);
        link->link_kind = 2;
        link->vertex_a = r;
        link->vertex_b = far;
        rtr_IP_topo_edge_add(topo, r, far, link);
    }
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) RtrT_Topo_Link_State_pmh"), 2);
    rtr_topo_destroy_state_proc(st(0), 7); // another kind is left alone
    rtr_IP_topo_destroy(topo);
    balance.check();
}

} // namespace
