/* The post-import objects of the network build on small models: layer-3 tunnel clouds, external
 * AS nodes for BGP peers outside the model (alone, full mesh, hub and spoke), edge LANs, and the
 * removal of inferred external AS nodes at the start of an incremental run. */
#include <algorithm>
#include <string>
#include <vector>

#include "import/rtr_state_pending.h"
#include "network_fixture.h"

namespace network_test {
namespace {

/* The router model with a tunnel table, an AS number and BGP neighbours. */
std::string router_with_bgp_json() {
    std::string json = router_model_json("router");
    const std::string tunnels = std::string("\"Tunnel Interfaces\": ") + interface_table_json() +
                                R"(, "Autonomous System Number": "integer", "Static Routing Table": {"type": "compound",
      "rows": 0, "open": true, "columns": {"Destination Address": "text", "Subnet Mask": "text", "Next Hop": "text",
      "Interface": "text"}}, "Loopback Interfaces": )";
    json.replace(json.find(R"("Loopback Interfaces": )"), std::string(R"("Loopback Interfaces": )").size(), tunnels);
    const std::string bgp = R"(, "BGP Parameters": {"type": "compound", "rows": 1, "open": true, "columns": {
      "Neighbors": {"type": "compound", "rows": 0, "open": true, "columns": {"IP Address": "text", "Remote AS": "integer",
        "Neighbor Properties": {"type": "compound", "rows": 1, "open": true, "columns": {
          "EBGP Multihop": "text", "Update Source": "text"}}}}}}}})";
    json.replace(json.rfind("}}"), 2, bgp);
    return json;
}

class PostImport : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        char err[512] = "";
        ASSERT_EQ(Ets_Node_Model_Register("router", router_with_bgp_json().c_str(), err, sizeof err), 1) << err;
    }
    /* A BGP neighbour row; `multihop` the "EBGP Multihop" cell, `source` the "Update Source" one. */
    void neighbor(EtsT_Obj_Handle n, const char *address, int32_t remote_as, const char *multihop = nullptr,
                  const char *source = nullptr) {
        int32_t count = 0;
        Ets_Obj_Attr_Get(n, "BGP Parameters [0].Neighbors.count", &count);
        Ets_Obj_Attr_Set(n, "BGP Parameters [0].Neighbors.count", count + 1);
        const std::string r = "BGP Parameters [0].Neighbors [" + std::to_string(count) + "].";
        Ets_Obj_Attr_Set(n, (r + "IP Address").c_str(), address);
        Ets_Obj_Attr_Set(n, (r + "Remote AS").c_str(), remote_as);
        if (multihop) Ets_Obj_Attr_Set(n, (r + "Neighbor Properties [0].EBGP Multihop").c_str(), multihop);
        if (source) Ets_Obj_Attr_Set(n, (r + "Neighbor Properties [0].Update Source").c_str(), source);
    }
    void static_route(EtsT_Obj_Handle n, const char *dest, const char *mask, const char *next_hop) {
        int32_t count = 0;
        Ets_Obj_Attr_Get(n, "IP Routing Parameters [0].Static Routing Table.count", &count);
        Ets_Obj_Attr_Set(n, "IP Routing Parameters [0].Static Routing Table.count", count + 1);
        const std::string r = "IP Routing Parameters [0].Static Routing Table [" + std::to_string(count) + "].";
        Ets_Obj_Attr_Set(n, (r + "Destination Address").c_str(), dest);
        Ets_Obj_Attr_Set(n, (r + "Subnet Mask").c_str(), mask);
        Ets_Obj_Attr_Set(n, (r + "Next Hop").c_str(), next_hop);
    }
    EtsT_Obj_Handle find(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Find(&n, model_, name);
        return n;
    }
    /* External AS nodes: a peer outside the model gets one (once per router and AS), a peer the
     * model holds or of the router's own AS gets none; `core` -1 leaves the AS nodes apart, 0 joins
     * them as hub and spoke, 1 as a full mesh, giving `as_links` links between them. */
    void external_as_case(int32_t core, size_t as_links) {
        EtsT_Obj_Handle r1 = node("r1"), r2 = node("r2");
        Ets_Obj_Attr_Set(r1, "IP Routing Parameters [0].Autonomous System Number", 65000);
        row(r1, "Gi0/0", "192.0.2.1", "255.255.255.0");
        row(r1, "Gi0/1", "10.0.0.1", "255.255.255.252");
        row(r2, "Gi0/1", "10.0.0.2", "255.255.255.252");
        row(r2, "Gi0/2", "198.51.100.1", "255.255.255.0");
        row(r2, "Gi0/3", "203.0.113.1", "255.255.255.0");
        neighbor(r1, "192.0.2.9", 64500);
        neighbor(r1, "192.0.2.10", 64500); /* the same AS again: one link */
        neighbor(r1, "10.0.0.2", 65001);   /* a router of the model */
        neighbor(r1, "192.0.2.11", 65000); /* internal */
        neighbor(r2, "198.51.100.9", 64501);
        neighbor(r2, "203.0.113.9", 64502);
        Dci_Link_Infer(0, nullptr);
        if (core < 0) Dci_Ext_As_Creation();
        else Dci_Ext_As_Core_Topo_Creation(core);
        for (const char *as : {"AS 64500", "AS 64501", "AS 64502"}) {
            EtsT_Obj_Handle n = find(as);
            ASSERT_FALSE(Ets_Obj_Invalid(n)) << as;
            char flag[32] = "";
            Ets_Obj_Attr_Symbol_Get(n, "External AS Node", flag);
            EXPECT_STREQ(flag, "Enabled");
            EXPECT_EQ(text(n, "creation data"), "DCI.Post Import");
        }
        EXPECT_TRUE(Ets_Obj_Invalid(find("AS 65001")));
        EXPECT_TRUE(Ets_Obj_Invalid(find("AS 65000")));
        size_t to_as = 0, between = 0;
        for (const std::string &name : link_names()) {
            to_as += name.find(" (") != std::string::npos && name.find("<-> AS ") != std::string::npos;
            between += name.rfind("AS ", 0) == 0;
        }
        EXPECT_EQ(to_as, 3u);
        EXPECT_EQ(between, as_links);
    }
    /* Multihop peers' AS nodes with `core` as in external_as_case; `as_links` between them. */
    void multihop_case(int32_t core, size_t as_links);
    std::vector<std::string> link_names() {
        std::vector<std::string> out;
        for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK); i < n; ++i)
            out.push_back(text(Ets_Topo_Object_Get(nullptr, model_, ETSC_OBJTYPE_LINK, i), "name"));
        return out;
    }
};

// Tunnels of three routers in one subnet meet in one layer-3 cloud; a tunnel alone makes none.
TEST_F(PostImport, TunnelCloud) {
    EtsT_Obj_Handle a = node("a"), b = node("b"), c = node("c");
    row(a, "Tunnel0", "10.9.0.1", "255.255.255.0", "Tunnel Interfaces");
    row(b, "Tunnel0", "10.9.0.2", "255.255.255.0", "Tunnel Interfaces");
    row(c, "Tunnel5", "10.9.0.3", "255.255.255.0", "Tunnel Interfaces");
    row(c, "Tunnel6", "10.8.0.1", "255.255.255.0", "Tunnel Interfaces");
    Dci_Link_Infer(0, nullptr);
    Dci_Post_Op_Tunnel_Clouds_Create(Dci_Link_Infer_Current_Graph_Get(), Dci_Link_Infer_Current_Graph_ID_Get());
    Dci_Tunnel_Cloud_Attrs_Set();
    EtsT_Obj_Handle cloud = find("Layer3_10_9_0_0/24");
    ASSERT_FALSE(Ets_Obj_Invalid(cloud));
    EXPECT_EQ(text(cloud, "creation data"), "DCI.Inferred Layer3 Tunnel Cloud");
    EXPECT_TRUE(Ets_Obj_Invalid(find("Layer3_10_8_0_0/24")));
    EXPECT_EQ(link_names(), (std::vector<std::string>{"a / Tunnel0 (10_9_0_1) <-> Layer3_10_9_0_0/24",
                                                      "b / Tunnel0 (10_9_0_2) <-> Layer3_10_9_0_0/24",
                                                      "c / Tunnel5 (10_9_0_3) <-> Layer3_10_9_0_0/24"}));
    /* A second pass adds nothing. */
    Dci_Post_Op_Tunnel_Clouds_Create(Dci_Link_Infer_Current_Graph_Get(), 1);
    EXPECT_EQ(link_names().size(), 3u);
}

TEST_F(PostImport, ExternalAsNodesAlone) { external_as_case(-1, 0); }
TEST_F(PostImport, ExternalAsNodesHubAndSpoke) { external_as_case(0, 2); }
TEST_F(PostImport, ExternalAsNodesFullMesh) { external_as_case(1, 3); }

// Multihop peers outside every subnet of their router: the AS node is joined to the update
// source (by name, or by address as JunOS gives it), else to the interface of the most specific
// static route covering the peer, else to the loopback; a candidate port already linked is
// passed over. Single-hop peers outside the subnets get no AS node.
TEST_F(PostImport, ExternalAsNodesOfMultihopPeers) { multihop_case(-1, 0); }
TEST_F(PostImport, ExternalAsNodesOfMultihopPeersInAFullMesh) { multihop_case(1, 6); }

void PostImport::multihop_case(int32_t core, size_t as_links) {
    EtsT_Obj_Handle r1 = node("r1"), r2 = node("r2");
    row(r1, "Gi0/1", "10.0.0.1", "255.255.255.252");
    row(r1, "Gi0/2", "172.16.0.1", "255.255.255.252");
    row(r1, "Loopback0", "10.255.0.1", "255.255.255.255", "Loopback Interfaces");
    row(r1, "Loopback1", "10.255.0.11", "255.255.255.255", "Loopback Interfaces");
    row(r2, "Gi0/1", "10.0.0.2", "255.255.255.252");
    row(r2, "Loopback0", "10.255.0.2", "255.255.255.255", "Loopback Interfaces");
    static_route(r1, "0.0.0.0", "0.0.0.0", "10.0.0.2");
    static_route(r1, "198.18.0.0", "255.255.0.0", "172.16.0.2");
    static_route(r2, "198.18.7.0", "255.255.255.0", "Gi0/1");
    neighbor(r1, "203.0.113.5", 64601, "2", "Loopback1");
    neighbor(r1, "203.0.113.6", 64602, "3", "10.255.0.1");
    neighbor(r1, "198.18.9.9", 64603, "255");
    neighbor(r1, "198.18.9.10", 64605);                     /* single hop */
    neighbor(r1, "198.18.9.11", 64606, "No EBGP Multihop"); /* single hop */
    neighbor(r2, "198.18.7.9", 64604, "2");                 /* the route's interface is linked */
    Dci_Link_Infer(0, nullptr);
    if (core < 0) Dci_Ext_As_Creation();
    else Dci_Ext_As_Core_Topo_Creation(core);
    const std::vector<std::string> names = link_names();
    EXPECT_EQ(static_cast<size_t>(
                  std::count_if(names.begin(), names.end(), [](const std::string &n) { return n.rfind("AS ", 0) == 0; })),
              as_links)
        << "the multihop peers' AS nodes are meshed like the others";
    auto has = [&](const std::string &name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    struct Want {
        const char *as;
        const char *link; /* nullptr: no AS node */
    };
    const Want wants[] = {
        {"AS 64601", "r1 / Loopback1 (10_255_0_11) <-> AS 64601"},
        {"AS 64602", "r1 / Loopback0 (10_255_0_1) <-> AS 64602"},
        {"AS 64603", "r1 / Gi0/2 (172_16_0_1) <-> AS 64603"},
        {"AS 64604", "r2 / Loopback0 (10_255_0_2) <-> AS 64604"},
        {"AS 64605", nullptr},
        {"AS 64606", nullptr},
    };
    for (const Want &w : wants) {
        SCOPED_TRACE(w.as);
        EXPECT_EQ(Ets_Obj_Invalid(find(w.as)), w.link == nullptr);
        if (w.link) {
            EXPECT_TRUE(has(w.link));
        }
    }
    /* A loopback has no port row: its transmitter names it. */
    for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK); i < n; ++i) {
        EtsT_Obj_Handle l = Ets_Topo_Object_Get(nullptr, model_, ETSC_OBJTYPE_LINK, i);
        if (text(l, "name") == "r1 / Loopback1 (10_255_0_11) <-> AS 64601") {
            EXPECT_EQ(text(l, "transmitter a"), "r1.Loopback1");
        }
    }
}

// Edge LANs: a subnet only one interface reaches becomes a LAN node; shared subnets, linked
// interfaces and host routes do not.
TEST_F(PostImport, EdgeLans) {
    EtsT_Obj_Handle r1 = node("r1"), r2 = node("r2");
    row(r1, "Gi0/0", "10.0.0.1", "255.255.255.252");
    row(r2, "Gi0/0", "10.0.0.2", "255.255.255.252");
    row(r1, "Gi0/1", "172.16.5.1", "255.255.255.0");
    row(r2, "Loopback0", "10.255.0.2", "255.255.255.255", "Loopback Interfaces");
    Dci_Link_Infer(0, nullptr);
    Dci_Edge_Lan_Creation_All();
    EtsT_Obj_Handle lan = find("172_16_5_0/24");
    ASSERT_FALSE(Ets_Obj_Invalid(lan));
    EXPECT_EQ(text(lan, "creation data"), "DCI.Post Import");
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_NODE), 3);
    EXPECT_EQ(link_names(), (std::vector<std::string>{"r1 / Gi0/0 (10_0_0_1) <-> r2 / Gi0/0 (10_0_0_2)",
                                                      "r1 / Gi0/1 (172_16_5_1) <-> 172_16_5_0/24"}));
    Dci_Edge_Lan_Creation_All();
    EXPECT_EQ(link_names().size(), 2u) << "an edge LAN is made once";
}

// At the start of an incremental run, inferred external AS nodes next to the listed objects go,
// directly or behind an inferred switch (which goes too); other nodes stay, an AS node the user
// made among them.
TEST_F(PostImport, InferredExternalAsNodesAreRemoved) {
    EtsT_Obj_Handle r1 = node("r1"), r2 = node("r2"), kept = node("kept");
    EtsT_Obj_Handle mine;
    Ets_Topo_Node_Create(&mine, top_, "AS 64999", "external_as");
    Ets_Obj_Attr_Symbol_Set(mine, "External AS Node", "Enabled");
    auto post = [&](const char *name, const char *model_name, bool as) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, model_name);
        Ets_Obj_Attr_Set(n, "creation data", "DCI.Post Import");
        if (as) Ets_Obj_Attr_Symbol_Set(n, "External AS Node", "Enabled");
        return n;
    };
    EtsT_Obj_Handle as1 = post("AS 1", "external_as", true), as2 = post("AS 2", "external_as", true);
    EtsT_Obj_Handle sw = post("10_0_0_0/24", "switch", false);
    EtsT_Obj_Handle l;
    Ets_Topo_Link_Create(&l, r1, "Gi0/0", as1, "pt_0", "r1-as1", 1);
    Ets_Topo_Link_Create(&l, r2, "Gi0/0", sw, "pt_0", "r2-sw", 1);
    Ets_Topo_Link_Create(&l, sw, "pt_1", as2, "pt_0", "sw-as2", 1);
    Ets_Topo_Link_Create(&l, r2, "Gi0/1", kept, "Gi0/0", "r2-kept", 1);
    Ets_Topo_Link_Create(&l, r1, "Gi0/1", mine, "pt_0", "r1-mine", 1);
    PrgT_List *objs = prg_list_create();
    for (EtsT_Obj_Handle h : {r1, r2, kept}) {
        auto *copy = static_cast<EtsT_Obj_Handle *>(prg_mem_alloc(sizeof(EtsT_Obj_Handle)));
        *copy = h;
        prg_list_insert(objs, copy, PRGC_LISTPOS_TAIL);
    }
    Dci_Link_Service_Calls_Reset();
    rtr_state_remove_inferred_objects(objs);
    prg_list_destroy(objs, 1);
    EXPECT_TRUE(Ets_Obj_Invalid(find("AS 1")));
    EXPECT_TRUE(Ets_Obj_Invalid(find("AS 2")));
    EXPECT_TRUE(Ets_Obj_Invalid(find("10_0_0_0/24")));
    EXPECT_FALSE(Ets_Obj_Invalid(find("kept")));
    EXPECT_FALSE(Ets_Obj_Invalid(find("AS 64999"))) << "an AS node no import inferred is the user's";
    EXPECT_EQ(Dci_Link_Service_Calls_Get("Dci_Ext_AS_Link_Info_Store"), 2);
    EXPECT_EQ(link_names(), (std::vector<std::string>{"r2-kept", "r1-mine"}));
}

} // namespace
} // namespace network_test
