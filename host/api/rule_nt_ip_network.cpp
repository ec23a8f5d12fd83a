/* The host's IP network view (see rule_nt_ip_network.h): one pass over the model's nodes fills
 * an address -> vertex table, so a lookup costs a hash probe. */
#include "rule_nt_ip_network.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ets_import_model.h"
#include "ets_topo.h"
#include "vos.h"

// Builds a table from IP address to the router or interface that holds it, and answers lookups
// from it. Rule_Nt_IP_Network_Generate walks the model's nodes, node_add and table_add find the
// addressed rows, and vertex_add decides which of them enter the table. The finished network is
// owned by a process-wide map under its name, and the vertices, interfaces and names handed out
// belong to it. Generating again under the same name therefore ends all pointers from the earlier
// network.
struct RuleT_Nt_Interface {
    EtsT_Obj_Handle node;
    std::string name;
};

// intf is set for interface vertices only and points into the network's interfaces; for a router
// vertex it stays null.
struct RuleT_Nt_IP_Vertex {
    int32_t type = 0;
    EtsT_Obj_Handle node;
    RuleT_Nt_Interface *intf = nullptr;
};

// The elements are held by unique_ptr so that the plain pointers in by_address and in the vertices
// stay good while the vectors grow.
struct RuleT_Nt_IP_Network {
    std::vector<std::unique_ptr<RuleT_Nt_Interface>> interfaces;
    std::vector<std::unique_ptr<RuleT_Nt_IP_Vertex>> vertices;
    std::unordered_map<uint32_t, RuleT_Nt_IP_Vertex *> by_address; // the first holder of an address wins
};

namespace {

std::map<std::string, std::unique_ptr<RuleT_Nt_IP_Network>> &views() {
    static std::map<std::string, std::unique_ptr<RuleT_Nt_IP_Network>> v;
    return v;
}

std::string text_at(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1] = "";
    return Ets_Obj_Attr_Get_Text(h, path, buf, sizeof buf) == 1 ? std::string(buf) : std::string();
}

// Adds nothing for an address that is empty, does not parse or is 0, so callers can pass the rows
// of a table unfiltered.
void vertex_add(RuleT_Nt_IP_Network &net, int32_t type, EtsT_Obj_Handle node, const std::string &intf_name,
                const std::string &address) {
    PrgT_Ip_Address a{};
    if (address.empty() || prg_ip_address_parse(address.c_str(), &a) != 1 || a.value == 0) return;
    // Checked before anything is created, so a later holder of the address leaves no unused
    // interface behind.
    if (net.by_address.count(a.value)) return;
    auto v = std::make_unique<RuleT_Nt_IP_Vertex>();
    v->type = type;
    v->node = node;
    if (type == RULEC_NT_IP_VERTEX_INTERFACE) {
        net.interfaces.push_back(std::make_unique<RuleT_Nt_Interface>(RuleT_Nt_Interface{node, intf_name}));
        v->intf = net.interfaces.back().get();
    }
    // Takes the plain pointer while v still owns the vertex; the move on the next line changes the
    // owner but not the address.
    net.by_address.emplace(a.value, v.get());
    net.vertices.push_back(std::move(v));
}

// The addressed rows of one interface table, with their subinterfaces.
void table_add(RuleT_Nt_IP_Network &net, EtsT_Obj_Handle node, EtsT_Obj_Handle row0, const char *table_name, int32_t type) {
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get_Compound(row0, table_name, &table) != 1) return;
    for (int32_t i = 0, n = Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW); i < n; ++i) {
        EtsT_Obj_Handle row = Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, i);
        vertex_add(net, type, node, text_at(row, "Name"), text_at(row, "Address"));
        EtsT_Obj_Handle subs = Ets_Obj_Invalid_Get(nullptr);
        // The row itself is already added at this point, so a row without subinterfaces only skips
        // the inner loop.
        if (Ets_Obj_Attr_Get_Compound(row, "Subinterface Information", &subs) != 1) continue;
        for (int32_t k = 0, m = Ets_Topo_Child_Count_Get(subs, ETSC_OBJTYPE_ROW); k < m; ++k) {
            EtsT_Obj_Handle sub = Ets_Topo_Child_Get(nullptr, subs, ETSC_OBJTYPE_ROW, k);
            // A subinterface is recorded under its own name but with the same node and type as its
            // parent row.
            vertex_add(net, type, node, text_at(sub, "Name"), text_at(sub, "Address"));
        }
        Ets_Obj_Destroy(subs);
    }
    Ets_Obj_Destroy(table);
}

void node_add(RuleT_Nt_IP_Network &net, EtsT_Obj_Handle node) {
    EtsT_Obj_Handle ip = Ets_Obj_Invalid_Get(nullptr);
    // A node without this attribute is read through its ports instead, and each addressed port
    // becomes an interface vertex.
    if (Ets_Obj_Attr_Get_Compound(node, "IP Routing Parameters", &ip) != 1) {
        for (int32_t i = 0, n = Ets_Nt_Node_Port_Count_Get(node); i < n; ++i) {
            const char *address = Ets_Nt_Node_Port_Characteristic_Get(node, i, "IP Address");
            const char *name = Ets_Nt_Node_Port_Name_Get(node, i);
            vertex_add(net, RULEC_NT_IP_VERTEX_INTERFACE, node, name ? name : "", address ? address : "");
        }
        return;
    }
    EtsT_Obj_Handle row0 = Ets_Topo_Child_Get(nullptr, ip, ETSC_OBJTYPE_ROW, 0);
    // Loopbacks go first because the first holder of an address wins: if a loopback and an
    // interface of this node share one, the lookup gives the router vertex.
    table_add(net, node, row0, "Loopback Interfaces", RULEC_NT_IP_VERTEX_ROUTER);
    for (const char *t : {"Interface Information", "Aggregate Interfaces", "VLAN Interfaces", "BVI Interfaces",
                          "Service Interfaces", "Tunnel Interfaces"})
        table_add(net, node, row0, t, RULEC_NT_IP_VERTEX_INTERFACE);
    Ets_Obj_Destroy(ip);
}

} // namespace

extern "C" {

RuleT_Nt_IP_Network *Rule_Nt_IP_Network_Generate(EtsT_Obj_Handle model, int32_t, const char *name) noexcept {
    try {
        if (Ets_Model_Invalid(model)) return nullptr;
        auto net = std::make_unique<RuleT_Nt_IP_Network>();
        for (int32_t i = 0, n = Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE); i < n; ++i)
            node_add(*net, Ets_Topo_Object_Get(nullptr, model, ETSC_OBJTYPE_NODE, i));
        // The old network is replaced only once the new one is complete, so an exception while
        // reading the model leaves the earlier one and its pointers in place. A NULL name shares
        // the slot of "".
        auto &slot = views()[name ? name : ""];
        slot = std::move(net);
        return slot.get();
    } catch (...) {
        return nullptr;
    }
}

RuleT_Nt_IP_Vertex *Rule_Nt_IP_Network_IP_Address_Find(RuleT_Nt_IP_Network *network, const PrgT_Ip_Address *address) noexcept {
    if (!network || !address) return nullptr;
    auto it = network->by_address.find(address->value);
    return it == network->by_address.end() ? nullptr : it->second;
}

int32_t Rule_Nt_IP_Network_Vertex_Type_Get(const RuleT_Nt_IP_Vertex *vertex) noexcept { return vertex ? vertex->type : 0; }

// An interface vertex gives the invalid handle here; its node is reached through
// Rule_Nt_IP_Network_Vertex_Interface_Get and Rule_Nt_Interface_Device_Get. The handle is both
// returned and stored in out when that is given.
EtsT_Obj_Handle Rule_Nt_IP_Network_Vertex_Router_Get(EtsT_Obj_Handle *out, const RuleT_Nt_IP_Vertex *vertex) noexcept {
    EtsT_Obj_Handle h = vertex && vertex->type == RULEC_NT_IP_VERTEX_ROUTER ? vertex->node : Ets_Obj_Invalid_Get(nullptr);
    if (out) *out = h;
    return h;
}

RuleT_Nt_Interface *Rule_Nt_IP_Network_Vertex_Interface_Get(const RuleT_Nt_IP_Vertex *vertex) noexcept {
    return vertex ? vertex->intf : nullptr;
}

EtsT_Obj_Handle Rule_Nt_Interface_Device_Get(EtsT_Obj_Handle *out, const RuleT_Nt_Interface *intf) noexcept {
    EtsT_Obj_Handle h = intf ? intf->node : Ets_Obj_Invalid_Get(nullptr);
    if (out) *out = h;
    return h;
}

// The text lives inside the network, so a caller that needs it after the next generate of the same
// name must copy it.
const char *Rule_Nt_Interface_Name_Get(const RuleT_Nt_Interface *intf) noexcept { return intf ? intf->name.c_str() : nullptr; }

} // extern "C"
