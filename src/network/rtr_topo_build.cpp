/* The IP topology graph of imported routers from the subnets of their interfaces' primary
 * addresses: interfaces are grouped by subnet in one pass (a hash map keyed by network and
 * mask), then each group becomes a link, a switch or an edge LAN. */
#include "network/rtr_topo_build.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "network/rtr_topo_link.h"

namespace {

struct End {
    RtrtopoT_Vertex *router;
    RtrT_Interface *intf;
    uint32_t address;
};

struct Group {
    uint32_t network;
    uint32_t mask;
    std::vector<End> ends;
};

/* An edge from end `a` to `vertex_b` with a link state of `kind`; false when it cannot be made
 * (or `vertex_b` was not). */
bool edge_add(RtrtopoT_Topology *topo, int32_t kind, int32_t cloud_kind, const End &a, RtrT_Interface *intf_b,
              RtrtopoT_Vertex *vertex_b) noexcept {
    if (!vertex_b) return false;
    RtrT_Topo_Link_State *s = rtr_network_link_state_create();
    if (!s) return false;
    *s = RtrT_Topo_Link_State{kind, cloud_kind, a.intf, a.router, intf_b, vertex_b};
    return rtr_IP_topo_edge_add(topo, a.router, vertex_b, s) == 1;
}

bool has_duplicate_address(const Group &g) noexcept {
    std::unordered_set<uint32_t> seen;
    for (const End &e : g.ends)
        if (!seen.insert(e.address).second) return true;
    return false;
}

/* The group's link, edge LAN or switch; false when an allocation failed. */
bool group_to_graph(RtrtopoT_Topology *topo, const Group &g) noexcept {
    const bool duplicate = has_duplicate_address(g);
    const size_t n = g.ends.size();
    if (n == 2 && !duplicate && g.ends[0].router != g.ends[1].router) {
        const End &a = g.ends[0], &b = g.ends[1];
        return edge_add(topo, 1, 0, a, b.intf, b.router);
    }
    if (n == 1) {
        RtrT_Topo_Subnet_State *state = rtr_network_topo_subnet_state_create();
        if (!state) return false;
        RtrtopoT_Vertex *lan = rtr_IP_topo_subnet_add(topo, g.network, g.mask, state);
        return edge_add(topo, 3, 0, g.ends[0], nullptr, lan);
    }
    RtrT_Topo_Switch_State *state = rtr_network_topo_switch_state_create();
    if (!state) return false;
    state->duplicate_address = duplicate ? 1 : 0;
    RtrtopoT_Vertex *sw = rtr_IP_topo_switch_add(topo, g.network, g.mask, state);
    if (!sw) return false;
    for (const End &e : g.ends)
        if (!edge_add(topo, 2, sw->switch_kind, e, nullptr, sw)) return false;
    return true;
}

/* The far addresses an interface's frame-relay or ATM PVCs map. */
std::vector<uint32_t> pvc_addresses(const RtrT_Interface *intf) {
    std::vector<uint32_t> out;
    const RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Access(intf);
    if (!l2) return out;
    for (const void *e : rtr_list_of<const void>(l2->list_lptr)) {
        if (l2->encapsulation == RTRC_LAYER2_ENCAP_FRAME_RELAY)
            out.push_back(static_cast<const RtrT_Interface_Layer2_Mappings_FR_PVC *>(e)->address);
        else if (l2->encapsulation == RTRC_LAYER2_ENCAP_ATM)
            out.push_back(static_cast<const RtrT_Interface_Layer2_Mappings_ATM_PVC *>(e)->address);
    }
    return out;
}

/* PVC entries of a subnet: one per mapped far address held by another router's interface of the
 * group, each pair of interfaces once, the mapping end first; false when an allocation failed. */
bool group_pvcs(RtrtopoT_Topology *topo, const Group &g) {
    std::unordered_map<uint32_t, const End *> by_address;
    for (const End &e : g.ends) by_address.emplace(e.address, &e);
    std::unordered_set<uint64_t> pairs;
    auto key = [](const void *a, const void *b) {
        return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(a)) * 0x9e3779b97f4a7c15ull ^ reinterpret_cast<uintptr_t>(b);
    };
    for (const End &a : g.ends)
        for (uint32_t address : pvc_addresses(a.intf)) {
            auto at = by_address.find(address);
            if (address == 0 || at == by_address.end() || at->second->router == a.router) continue;
            const End &b = *at->second;
            if (pairs.count(key(b.intf, a.intf)) || !pairs.insert(key(a.intf, b.intf)).second) continue;
            auto *pvc = static_cast<RtrtopoT_Pvc *>(prg_mem_alloc(sizeof(RtrtopoT_Pvc)));
            if (!pvc) return false;
            *pvc = RtrtopoT_Pvc{{a.intf, a.router->client_state}, {b.intf, b.router->client_state}};
            prg_list_insert(topo->pvcs, pvc, PRGC_LISTPOS_TAIL);
        }
    return true;
}

/* Releases a graph that could not be built whole; the router states it appended to
 * `router_state_lptr` (from position `kept` on) go with it. NULL. */
RtrtopoT_Topology *build_failed(RtrtopoT_Topology *topo, PrgT_List *router_state_lptr, int32_t kept) noexcept {
    while (prg_list_size(router_state_lptr) > kept) prg_list_remove(router_state_lptr, PRGC_LISTPOS_TAIL);
    rtr_IP_topo_destroy(topo);
    return nullptr;
}

} // namespace

RtrtopoT_Topology *rtr_network_topo_build(const PrgT_List *rtr_desc_lptr, PrgT_List *router_state_lptr) noexcept {
    RtrtopoT_Topology *topo = rtr_IP_topo_create(rtr_topo_destroy_state_proc);
    if (!topo) return nullptr;
    const int32_t kept = prg_list_size(router_state_lptr);
    std::vector<Group> groups;
    std::unordered_map<uint64_t, size_t> group_of; /* network << 32 | mask -> position in groups */
    for (RtrT_Router_Desc *desc : rtr_list_of<RtrT_Router_Desc>(rtr_desc_lptr)) {
        if (!desc) continue;
        auto *state = static_cast<RtrT_Topo_Router_State *>(prg_mem_alloc(sizeof(RtrT_Topo_Router_State)));
        if (!state) return build_failed(topo, router_state_lptr, kept);
        const char *hostname = Rtr_Description_Hostname_Get(desc);
        *state = RtrT_Topo_Router_State{desc, nullptr};
        RtrtopoT_Vertex *vertex = rtr_IP_topo_router_add(topo, hostname ? hostname : "", state);
        if (!vertex) return build_failed(topo, router_state_lptr, kept); /* the graph released the state */
        state->vertex = vertex;
        if (router_state_lptr) prg_list_insert(router_state_lptr, state, PRGC_LISTPOS_TAIL);
        for (int i = 0, ni = Rtr_Description_Num_Interfaces_Get(desc); i < ni; ++i) {
            RtrT_Interface *intf = Rtr_Description_Interface_Access(desc, i);
            if (!intf) continue;
            const uint32_t address = Rtr_Interface_Primary_IP_Address_Value_Get(intf);
            const uint32_t mask = Rtr_Interface_Primary_IP_Address_Mask_Get(intf);
            if (address == 0 || mask == 0 || mask == 0xffffffffu) continue;
            const uint64_t key = static_cast<uint64_t>(address & mask) << 32 | mask;
            auto [at, added] = group_of.try_emplace(key, groups.size());
            if (added) groups.push_back(Group{address & mask, mask, {}});
            groups[at->second].ends.push_back(End{state->vertex, intf, address});
        }
    }
    for (const Group &g : groups)
        if (!group_to_graph(topo, g) || !group_pvcs(topo, g)) return build_failed(topo, router_state_lptr, kept);
    return topo;
}
