/* The IP topology graph of small networks of imported routers: point-to-point links (parallel
 * ones too), links between subinterfaces, LANs as switches, edge LANs, duplicate addresses, and
 * interfaces that join nothing (unnumbered, without address, loopbacks). */
#include <string>
#include <vector>

#include "import/rtr_import_start_internal.h"
#include "network/rtr_topo_build.h"
#include "network/rtr_topo_link.h"
#include "network_fixture.h"
#include "support/alloc_failure.h"
#include "support/pool_balance.h"

namespace network_test {
namespace {

// Turns tables of routers and interfaces into device descriptions, builds the IP topology graph
// from them and compares it as text. The fixture's build() makes the descriptions,
// rtr_network_topo_build() makes the graph and fills a list of router states, and links() and
// vertices() render edges, switches and subnets as strings. Further tests let allocations fail,
// look up vertices by subnet and derive port types from the links. Descriptions have to outlive
// the graph, because its router states point at them, so each test destroys the graph first and
// the lists afterwards.
struct IntfSpec {
    const char *name;
    int media;
    const char *addr; /* nullptr: no address */
    const char *mask;
    const char *parent; /* nullptr: physical; else the name of an earlier interface of the router */
};

// Interfaces are made in the order given, so a subinterface must come after its parent.
struct RouterSpec {
    const char *hostname;
    std::vector<IntfSpec> intfs;
};

// The expected strings are compared as whole vectors, so their order counts as well as their
// content. Switches and subnets are written as vertices() prints them, for instance "10_2_0_0/24
// x3".
struct Case {
    const char *title;
    std::vector<RouterSpec> routers;
    std::vector<std::string> links; /* every edge once, walked from the routers in order */
    std::vector<std::string> switches;
    std::vector<std::string> subnets;
};

class TopoBuild : public PoolBalanced<NetworkTest, pool_balance_scope::pools_only> {
protected:
    /* The routers of a case; their descriptions in order. */
    PrgT_List *build(const std::vector<RouterSpec> &routers) {
        // The caller owns the returned list and destroys it after the graph.
        PrgT_List *descs = prg_list_create();
        for (const RouterSpec &r : routers) {
            RtrT_Device *d = device(r.hostname);
            // Kept per router, so a parent name such as "Serial0/0" finds the interface of this
            // router and not the equally named one of another.
            std::vector<std::pair<std::string, RtrT_Interface *>> made;
            for (const IntfSpec &i : r.intfs) {
                RtrT_Interface *parent = nullptr;
                // Without a match the parent stays null and the interface is made as a physical
                // one. The null check must come before the comparison, since a std::string cannot
                // be compared with a null pointer.
                for (auto &[n, p] : made)
                    if (i.parent && n == i.parent) parent = p;
                made.emplace_back(i.name, intf(d, i.name, i.media, i.addr, i.mask, parent));
            }
            prg_list_insert(descs, d->rtr_desc_ptr, PRGC_LISTPOS_TAIL);
        }
        return descs;
    }

    static std::string vertex_text(const RtrtopoT_Vertex *v) {
        char buf[256] = "";
        rtr_IP_topo_string_get(v, buf);
        return buf;
    }

    /* "r1:Serial0/0 =1= r2:Serial0/0" for kind 1, "r1:Gi0/0 =2= 10_0_0_0/24" for kinds 2 and 3. */
    static std::vector<std::string> links(RtrtopoT_Topology *topo, PrgT_List *router_states) {
        std::vector<std::string> out;
        // The walk leaves marks on the edges. They are reset here, or a second walk over the same
        // graph would find nothing.
        rtr_IP_topo_visit_info_init(topo);
        for (int32_t r = 0; r < prg_list_size(router_states); ++r) {
            auto *rs = static_cast<RtrT_Topo_Router_State *>(prg_list_access(router_states, r));
            PrgT_List *edges = rtr_IP_topo_neighbors_get(topo, rs->vertex);
            for (int32_t i = 0; i < prg_list_size(edges); ++i) {
                auto *e = static_cast<RtrtopoT_Edge *>(prg_list_access(edges, i));
                // An edge between two routers stands in the edge lists of both. It is reported
                // from the router that comes first, so r1 to r2 appears under r1 and is skipped at
                // r2.
                if (e->visited) continue;
                e->visited = 1;
                auto *l = static_cast<RtrT_Topo_Link_State *>(e->client_state);
                std::string s = vertex_text(l->vertex_a) + ":" + Rtr_Interface_Name_Get(l->intf_a) + " =" +
                                std::to_string(l->link_kind) + "= " + vertex_text(l->vertex_b);
                // A link to a switch or subnet has no interface at its far end, so the text stops
                // at the vertex name.
                if (l->intf_b) s += std::string(":") + Rtr_Interface_Name_Get(l->intf_b);
                // The ends are stored twice, in the edge and in its link state, and both must name
                // them in the same order.
                EXPECT_EQ(e->vertex_a, l->vertex_a);
                EXPECT_EQ(e->vertex_b, l->vertex_b);
                out.push_back(s);
            }
        }
        return out;
    }

    /* "10_0_0_0/24" per switch or subnet vertex, "dup" added for a duplicate-address state. */
    static std::vector<std::string> vertices(PrgT_List *list) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < prg_list_size(list); ++i) {
            auto *v = static_cast<RtrtopoT_Vertex *>(prg_list_access(list, i));
            std::string s = vertex_text(v);
            // The client state's type depends on the vertex kind, so the kind must be tested
            // before the cast.
            const int32_t dup = v->kind == RTRC_TOPO_SWITCH
                                    ? static_cast<RtrT_Topo_Switch_State *>(v->client_state)->duplicate_address
                                    : static_cast<RtrT_Topo_Subnet_State *>(v->client_state)->duplicate_address;
            // The number after "x" is the count of edges: "10_3_0_0/30 dup x2" is a subnet with a
            // duplicate address and two interfaces on it.
            out.push_back(s + (dup ? " dup" : "") + " x" + std::to_string(prg_list_size(v->edges)));
        }
        return out;
    }
};

TEST_F(TopoBuild, SmallNetworks) {
    const char *p30 = "255.255.255.252", *p24 = "255.255.255.0";
    const Case cases[] = {
        {"parallel point-to-point links",
         {{"r1", {{"Serial0/0", 3, "10.0.0.1", p30, nullptr}, {"Serial0/1", 3, "10.0.0.5", p30, nullptr}}},
          {"r2", {{"Serial0/0", 3, "10.0.0.2", p30, nullptr}, {"Serial0/1", 3, "10.0.0.6", p30, nullptr}}}},
         {"r1:Serial0/0 =1= r2:Serial0/0", "r1:Serial0/1 =1= r2:Serial0/1"},
         {},
         {}},
        {"links between subinterfaces of an unnumbered interface",
         {{"hub",
           {{"Serial0/0", 1, nullptr, nullptr, nullptr},
            {"Serial0/0.1", 1, "10.1.1.1", p30, "Serial0/0"},
            {"Serial0/0.2", 1, "10.1.2.1", p30, "Serial0/0"}}},
          {"spoke1", {{"Serial0/0", 1, nullptr, nullptr, nullptr}, {"Serial0/0.1", 1, "10.1.1.2", p30, "Serial0/0"}}},
          {"spoke2", {{"Serial0/0", 1, "10.1.2.2", p30, nullptr}}}},
         {"hub:Serial0/0.1 =1= spoke1:Serial0/0.1", "hub:Serial0/0.2 =1= spoke2:Serial0/0"},
         {},
         {}},
        {"unnumbered, missing and host addresses join nothing",
         {{"r1",
           {{"Serial0/0", 3, nullptr, nullptr, nullptr},
            {"Loopback0", 0, "10.255.0.1", "255.255.255.255", nullptr},
            {"Null0", 0, "0.0.0.0", "0.0.0.0", nullptr}}},
          {"r2", {{"Serial0/0", 3, nullptr, nullptr, nullptr}, {"Loopback0", 0, "10.255.0.1", "255.255.255.255", nullptr}}},
          {"bare", {}}},
         {},
         {},
         {}},
        {"a LAN of three routers is a switch; a lone interface an edge LAN",
         {{"r1", {{"GigabitEthernet0/0", 4, "10.2.0.1", p24, nullptr}, {"GigabitEthernet0/1", 4, "10.9.0.1", p24, nullptr}}},
          {"r2", {{"GigabitEthernet0/0", 4, "10.2.0.2", p24, nullptr}}},
          {"r3", {{"GigabitEthernet0/0", 4, "10.2.0.3", p24, nullptr}}}},
         {"r1:GigabitEthernet0/0 =2= 10_2_0_0/24", "r1:GigabitEthernet0/1 =3= 10_9_0_0/24",
          "r2:GigabitEthernet0/0 =2= 10_2_0_0/24", "r3:GigabitEthernet0/0 =2= 10_2_0_0/24"},
         {"10_2_0_0/24 x3"},
         {"10_9_0_0/24 x1"}},
        {"a duplicate address or two interfaces of one router make a switch",
         {{"r1",
           {{"FastEthernet0/0", 4, "10.3.0.1", p30, nullptr},
            {"FastEthernet0/1", 4, "10.4.0.1", p24, nullptr},
            {"FastEthernet0/2", 4, "10.4.0.2", p24, nullptr}}},
          {"r2", {{"FastEthernet0/0", 4, "10.3.0.1", p30, nullptr}}}},
         {"r1:FastEthernet0/0 =2= 10_3_0_0/30", "r1:FastEthernet0/1 =2= 10_4_0_0/24", "r1:FastEthernet0/2 =2= 10_4_0_0/24",
          "r2:FastEthernet0/0 =2= 10_3_0_0/30"},
         {"10_3_0_0/30 dup x2", "10_4_0_0/24 x2"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        PrgT_List *descs = build(c.routers);
        // It stands at the tail so that the indexes of descriptions and router states still agree.
        // The builder must pass over it, as the number of states checked below shows.
        prg_list_insert(descs, nullptr, PRGC_LISTPOS_TAIL); // an entry without a description
        PrgT_List *states = prg_list_create();
        RtrtopoT_Topology *topo = rtr_network_topo_build(descs, states);
        // The loop below reads the states by index, so a wrong number has to end the test here.
        ASSERT_EQ(prg_list_size(states), static_cast<int32_t>(c.routers.size()));
        for (size_t r = 0; r < c.routers.size(); ++r) {
            auto *rs = static_cast<RtrT_Topo_Router_State *>(prg_list_access(states, static_cast<int32_t>(r)));
            // Name lookup, vertex and state must lead to one another: the name finds the vertex,
            // the vertex holds the state, and the state refers to the description it was made
            // from.
            EXPECT_EQ(rtr_IP_topo_router_find(topo, c.routers[r].hostname), rs->vertex);
            EXPECT_EQ(rtr_IP_topo_vertex_state_get(rs->vertex), rs);
            EXPECT_EQ(rs->rtr_desc, prg_list_access(descs, static_cast<int32_t>(r)));
        }
        EXPECT_EQ(links(topo, states), c.links);
        // links() walks from the routers alone. Equal counts show that the graph holds no edge
        // which that walk would miss.
        EXPECT_EQ(rtr_IP_topo_edge_count(topo), static_cast<int32_t>(c.links.size()));
        EXPECT_EQ(vertices(topo->switches), c.switches);
        EXPECT_EQ(vertices(topo->subnets), c.subnets);
        rtr_IP_topo_destroy(topo);
        prg_list_destroy(states, 0);
        prg_list_destroy(descs, 0);
    }
}

// Out of memory at any allocation the graph is not made: no graph, no router state handed out,
// nothing left behind; with every allocation made it is the whole graph.
TEST_F(TopoBuild, NoGraphWhenAnAllocationFails) {
    const char *p30 = "255.255.255.252", *p24 = "255.255.255.0";
    // The descriptions are made before the walk, so the allocations made to fail are those of the
    // graph and its states.
    PrgT_List *descs =
        build({{"r1",
                {{"Serial0/0", 3, "10.0.0.1", p30, nullptr},
                 {"GigabitEthernet0/0", 4, "10.2.0.1", p24, nullptr},
                 {"GigabitEthernet0/1", 4, "10.9.0.1", p24, nullptr}}},
               {"r2", {{"Serial0/0", 3, "10.0.0.2", p30, nullptr}, {"GigabitEthernet0/0", 4, "10.2.0.2", p24, nullptr}}},
               {"r3", {{"GigabitEthernet0/0", 4, "10.2.0.3", p24, nullptr}}}});
    PrgT_List *states = prg_list_create();
    alloc_failure_walk(
        "topology", 20, [&] { return rtr_network_topo_build(descs, states); },
        [&](const RtrtopoT_Topology *topo) { return topo == nullptr && prg_list_size(states) == 0; },
        [&](RtrtopoT_Topology *topo) {
            if (topo) {
                EXPECT_EQ(links(topo, states).size(), 5u);
            }
            rtr_IP_topo_destroy(topo);
            // The same list serves the next attempt. Entries left over would belong to the graph
            // just destroyed and would break the check for an empty list.
            prg_list_clear(states, nullptr);
        });
    prg_list_destroy(states, 0);
    prg_list_destroy(descs, 0);
}

// A switch is found by its subnet, and a graph without routers is empty.
TEST_F(TopoBuild, LookupsAndEmptyInput) {
    PrgT_List *descs = build({{"a", {{"Ethernet0", 4, "192.168.5.1", "255.255.255.0", nullptr}}},
                              {"b", {{"Ethernet0", 4, "192.168.5.2", "255.255.255.0", nullptr}}},
                              {"c", {{"Ethernet0", 4, "192.168.5.3", "255.255.255.0", nullptr}}}});
    // The list of router states is optional; null is passed when the caller does not need them.
    RtrtopoT_Topology *topo = rtr_network_topo_build(descs, nullptr);
    // Address and mask are numbers with the first octet in the highest byte: 0xc0a80500 is
    // 192.168.5.0. The lookup takes the subnet, not the address of an interface.
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_find(topo, 0xc0a80500u, 0xffffff00u);
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(prg_list_size(sw->edges), 3);
    rtr_IP_topo_destroy(topo);
    prg_list_destroy(descs, 0);

    // Null instead of a description list still gives a graph, with its router list present and
    // empty, and it has to be destroyed like any other.
    RtrtopoT_Topology *empty = rtr_network_topo_build(nullptr, nullptr);
    EXPECT_EQ(rtr_IP_topo_edge_count(empty), 0);
    EXPECT_EQ(prg_list_size(empty->routers), 0);
    rtr_IP_topo_destroy(empty);
}

// Port types from the graph: frame-relay and ATM interfaces by the link that names them; an
// unlinked ATM interface of an incremental run becomes serial, with its subinterface, when the
// model holds the subinterface's network as serial.
TEST_F(TopoBuild, PortTypesFollowTheLinks) {
    const char *p30 = "255.255.255.252", *p24 = "255.255.255.0";
    PrgT_List *descs = build({{"r1",
                               {{"ATM0/0", 5, "10.0.0.1", p30, nullptr},
                                {"ATM1/0", 5, nullptr, nullptr, nullptr},
                                {"Serial1/0", 1, "10.1.0.1", p24, nullptr},
                                {"ATM2/0", 5, nullptr, nullptr, nullptr},
                                {"ATM2/0.1", 5, "10.5.0.1", p24, "ATM2/0"}}},
                              {"r2", {{"Serial0/0", 3, "10.0.0.2", p30, nullptr}, {"Serial1/0", 1, "10.1.0.2", p24, nullptr}}},
                              {"r3", {{"Serial1/0", 1, "10.1.0.3", p24, nullptr}}}});
    PrgT_List *states = prg_list_create();
    RtrtopoT_Topology *topo = rtr_network_topo_build(descs, states);
    // States come in the order of the descriptions, so index 0 is r1.
    auto *r1 = static_cast<RtrT_Topo_Router_State *>(prg_list_access(states, 0));
    auto type = [r1](const char *name) {
        const char *t = Rtr_Interface_Creation_Port_Type_Get(Rtr_Description_Interface_By_Name_Access(r1->rtr_desc, name));
        // A port type may be null, and a std::string must not be made from a null pointer.
        return std::string(t ? t : "<none>");
    };
    rtr_router_topo_ports_change(topo, r1);
    EXPECT_EQ(type("ATM0/0"), "serial:DS0");        // linked to a serial port
    EXPECT_EQ(type("ATM1/0"), "atm:OC3");           // no link
    EXPECT_EQ(type("Serial1/0"), "frame relay:T1"); // on a frame-relay LAN (cloud kind 0)
    EXPECT_EQ(type("ATM2/0"), "atm:OC3");

    // Without its edge LAN the subinterface is unlinked too and keeps what its parent gave it.
    RtrtopoT_Vertex *edge_lan = rtr_IP_topo_subnet_find(topo, 0x0a050000u, 0xffffff00u);
    ASSERT_EQ(rtr_IP_topo_vertex_remove(topo, edge_lan), 1);
    // Once removed, the vertex is no longer destroyed with the graph, so the test does it. The
    // state goes first because it is reached through the vertex.
    rtr_network_subnet_state_destroy(static_cast<RtrT_Topo_Subnet_State *>(edge_lan->client_state));
    rtr_IP_topo_vertex_destroy(edge_lan);
    // The table and the flag are globals shared with other tests, so both are saved. They are
    // changed after the last ASSERT, so no early return can skip restoring them.
    PrgT_String_Hash_Table *saved = hash_convert_to_serial_ptr;
    const VosT_Boolean saved_incr = RtrE_Incremental_Import;
    hash_convert_to_serial_ptr = prg_string_hash_table_create(16, 4);
    // The key is the network address as a decimal number: 10 * 16777216 + 5 * 65536 = 168099840.
    prg_string_hash_table_item_insert(hash_convert_to_serial_ptr, "168099840", descs, nullptr); // 10.5.0.0
    RtrE_Incremental_Import = 1;
    // A second run over the same ports: the types set by the first must be replaced, not kept.
    rtr_router_topo_ports_change(topo, r1);
    EXPECT_EQ(type("ATM2/0"), "serial:DS0");
    // The table names the subinterface's network, yet parent and subinterface must change
    // together, as they share one physical port.
    EXPECT_EQ(type("ATM2/0.1"), "serial:DS0");
    EXPECT_EQ(type("ATM1/0"), "atm:OC3"); // unlinked, its network unknown: its own type
    // The test's own table is freed while the global still points at it; then the saved pointer
    // returns.
    prg_string_hash_table_free(hash_convert_to_serial_ptr);
    hash_convert_to_serial_ptr = saved;
    RtrE_Incremental_Import = saved_incr;

    rtr_IP_topo_destroy(topo);
    prg_list_destroy(states, 0);
    prg_list_destroy(descs, 0);
}

} // namespace
} // namespace network_test
