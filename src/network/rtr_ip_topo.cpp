/* The IP topology graph: vertices, edges, clouds, paths and PVC entries over host lists and
 * string hash tables.
 *
 * Removals keep every walk linear in the edges it touches: an edge list is filtered in one pass
 * (head removals and tail inserts of the ring-buffer list) instead of deleting one position at a
 * time, so a switch with thousands of router edges costs no more than its edge count. */
#include "network/rtr_ip_topo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "network/rtr_network_layout.h"

RTR_POOL(RtrtopoT_Topology, 1);
RTR_POOL(RtrtopoT_Vertex, 4);
RTR_POOL(RtrtopoT_Edge, 4);
RTR_POOL(RtrtopoT_Subnet, 4);

namespace {

/* Numbers of new switch vertices; shared by every graph, reset by rtr_IP_topo_init. */
int32_t rtr_topo_switch_counter = 0;

struct SubnetKey {
    char text[32];
};

SubnetKey subnet_key(uint32_t address, uint32_t mask) noexcept {
    SubnetKey k{};
    std::snprintf(k.text, sizeof k.text, "%d_%d", static_cast<int32_t>(address), static_cast<int32_t>(mask));
    return k;
}

/* "%s_%s" of node and interface name, in a buffer the caller releases with prg_mem_free. */
char *layer3_key(const char *node_name, const char *intf_name) noexcept {
    const char *n = node_name ? node_name : "", *i = intf_name ? intf_name : "";
    // Two extra bytes hold the underscore and the terminator: "sw1" and "Vlan10" need 3 + 6 + 2 =
    // 11. A NULL name counts as an empty string, and the result is NULL when the allocation fails.
    const size_t len = std::strlen(n) + std::strlen(i) + 2;
    auto *k = static_cast<char *>(prg_mem_alloc(len));
    if (k) std::snprintf(k, len, "%s_%s", n, i);
    return k;
}

// For a self-loop both ends are `v`, so `v` itself comes back. `v` must be one of the edge's ends,
// because a vertex that is neither gets vertex_a.
RtrtopoT_Vertex *far_end(const RtrtopoT_Edge *e, const RtrtopoT_Vertex *v) noexcept {
    return e->vertex_a == v ? e->vertex_b : e->vertex_a;
}

/* Keeps the elements of `list` for which keep(elem) holds, in order, in one pass. */
template <typename Keep>
void list_filter(PrgT_List *list, Keep keep) noexcept {
    // The size is read once, so each original element is taken from the head exactly once.
    // Filtering b out of [a, b, c] goes [b, c, a], [c, a], [a, c], which restores the order.
    // Dropped elements are not released here; the caller still has to do that.
    for (int32_t i = 0, n = prg_list_size(list); i < n; ++i) {
        void *e = prg_list_remove(list, PRGC_LISTPOS_HEAD);
        if (keep(e)) prg_list_insert(list, e, PRGC_LISTPOS_TAIL);
    }
}

// The edge must already be out of the lists of both ends, since its memory goes here. With a NULL
// graph there is no destroy procedure to call, so the client state is left as it is and only the
// edge is released.
void discard_edge(RtrtopoT_Topology *topo, RtrtopoT_Edge *e) noexcept {
    if (e->client_state && topo && topo->destroy_proc) topo->destroy_proc(e->client_state, RTRC_TOPO_EDGE);
    rtr_IP_topo_edge_destroy(e);
}

/* Takes `vertex` out of a vertex list; false when it is not there. */
bool vertex_list_take(PrgT_List *list, const RtrtopoT_Vertex *vertex) noexcept {
    // A negative index means the vertex is not in the list. The removal functions use this to tell
    // a vertex of this graph from a foreign one.
    const int32_t i = rtr_list_index_of(list, vertex);
    if (i < 0) return false;
    prg_list_remove(list, i);
    return true;
}

// Visits routers, then subnets, then switches. The lists are walked in place, so `proc` may change
// marks and fields but must not add or remove vertices.
template <typename Proc>
void for_each_vertex(RtrtopoT_Topology *topo, Proc proc) noexcept {
    for (PrgT_List *list : {topo->routers, topo->subnets, topo->switches})
        for (RtrtopoT_Vertex *v : rtr_list_of<RtrtopoT_Vertex>(list)) proc(v);
}

// Takes the bytes from the highest down: 0xC0A80100 with mask 0xFFFFFF00 becomes "192_168_1_0/24".
// The longest text, "255_255_255_255/32", needs 19 bytes with its terminator, and `dest` must have
// room for that.
void subnet_text(uint32_t address, uint32_t mask, char *dest) noexcept {
    std::sprintf(dest, "%u_%u_%u_%u/%d", (address >> 24) & 0xffu, (address >> 16) & 0xffu, (address >> 8) & 0xffu,
                 address & 0xffu, rtr_IP_mask_int_to_slash_number(mask));
}

int32_t signed_compare(uint32_t a, uint32_t b) noexcept {
    const auto sa = static_cast<int32_t>(a), sb = static_cast<int32_t>(b);
    return sa > sb ? 1 : sa < sb ? -1 : 0;
}

} // namespace

/* ---- graph -------------------------------------------------------------------------------- */

RtrtopoT_Topology *rtr_IP_topo_create(RtrT_Topo_Destroy_Proc destroy_proc) noexcept {
    RtrtopoT_Topology *topo = rtr_pool_alloc<RtrtopoT_Topology>();
    if (!topo) return nullptr;
    rtr_IP_topo_init(topo, destroy_proc);
    // The check covers the containers that rtr_IP_topo_init makes, so a graph missing one of them
    // is taken down and NULL is returned. `paths` is left out because it is NULL until the first
    // path is added.
    return rtr_create_done(topo, rtr_IP_topo_destroy, topo->routers, topo->subnets, topo->switches, topo->clouds, topo->pvcs,
                           topo->router_table, topo->subnet_table, topo->switch_table, topo->cloud_table);
}

// Overwrites the container pointers without releasing what they held, so it is meant for a graph
// that has no contents yet.
void rtr_IP_topo_init(RtrtopoT_Topology *topo_ptr, RtrT_Topo_Destroy_Proc destroy_proc) noexcept {
    if (!topo_ptr) return;
    topo_ptr->routers = prg_list_create();
    topo_ptr->subnets = prg_list_create();
    topo_ptr->switches = prg_list_create();
    topo_ptr->clouds = prg_list_create();
    topo_ptr->pvcs = prg_list_create();
    // The path list is made by the first rtr_IP_topo_path_add; the path functions treat NULL as
    // "no paths".
    topo_ptr->paths = nullptr;
    topo_ptr->destroy_proc = destroy_proc;
    topo_ptr->router_table = prg_string_hash_table_create(512, 20);
    topo_ptr->subnet_table = prg_string_hash_table_create(512, 20);
    topo_ptr->switch_table = prg_string_hash_table_create(512, 20);
    topo_ptr->cloud_table = prg_string_hash_table_create(512, 20);
    // Numbering starts again at 0, so the first switch initialised after this call gets number 0.
    rtr_topo_switch_counter = 0;
}

// Releases the graph with everything it owns, and returns client states through the destroy
// procedure. Vertices and edges must not be used afterwards, even through pointers the caller
// kept.
void rtr_IP_topo_destroy(RtrtopoT_Topology *topo_ptr) noexcept {
    if (!topo_ptr) return;
    // Marks left by an earlier walk, such as rtr_IP_topo_edge_count, would make the loop below
    // skip those vertices, and their edges would neither be released nor have their client states
    // handed back.
    rtr_IP_topo_visit_info_init(topo_ptr);
    // The tables only refer to vertices and clouds that the lists own, so they are freed without
    // an item procedure. Those objects are released through the lists below.
    for (PrgT_String_Hash_Table *t :
         {topo_ptr->router_table, topo_ptr->subnet_table, topo_ptr->switch_table, topo_ptr->cloud_table})
        prg_string_hash_table_free_proc(t, nullptr);
    /* Vertices go from the tail of each list, each one's edges from the last to the first, and
     * every edge's client state is handed back when the first of its ends goes. An edge is
     * marked when handed back and released only at the end, so that the other end can still
     * see the mark without the edge being taken out of its list (which would cost the other
     * end's degree per edge). */
    std::vector<RtrtopoT_Edge *> edges;
    for (PrgT_List *list : {topo_ptr->routers, topo_ptr->subnets, topo_ptr->switches}) {
        while (prg_list_size(list) > 0) {
            auto *v = static_cast<RtrtopoT_Vertex *>(prg_list_remove(list, PRGC_LISTPOS_TAIL));
            if (!v->visited) {
                v->visited = 1;
                for (int32_t i = prg_list_size(v->edges) - 1; i >= 0; --i) {
                    auto *e = rtr_list_at<RtrtopoT_Edge>(v->edges, i);
                    // Reached when the other end has already handed the edge back, or at the
                    // second entry of a self-loop, which is listed twice at its vertex.
                    if (e->visited) continue;
                    e->visited = 1;
                    if (e->client_state && topo_ptr->destroy_proc) topo_ptr->destroy_proc(e->client_state, RTRC_TOPO_EDGE);
                    // Collected once thanks to the mark, so the release loop at the end frees each
                    // edge a single time.
                    edges.push_back(e);
                }
            }
            // Unlike for edges, the client state is passed on without a NULL check, so the destroy
            // procedure must accept NULL for a vertex. The vertex kind tells it what sort of state
            // it is getting.
            if (topo_ptr->destroy_proc) topo_ptr->destroy_proc(v->client_state, v->kind);
            // Empties the vertex's edge list without releasing the edges, which is why they were
            // collected beforehand.
            rtr_IP_topo_vertex_destroy(v);
        }
    }
    // By now no vertex is left that could read an edge's mark, so the edges can go.
    for (RtrtopoT_Edge *e : edges) rtr_IP_topo_edge_destroy(e);
    while (prg_list_size(topo_ptr->clouds) > 0)
        rtr_IP_topo_cloud_destroy(static_cast<RtrtopoT_Cloud *>(prg_list_remove(topo_ptr->clouds, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(topo_ptr->clouds, 0);
    rtr_IP_topo_path_destroy_all(topo_ptr);
    rtr_IP_topo_pvc_destroy_all(topo_ptr);
    prg_list_destroy(topo_ptr->routers, 0);
    prg_list_destroy(topo_ptr->subnets, 0);
    prg_list_destroy(topo_ptr->switches, 0);
    prg_mem_free(topo_ptr);
}

/* ---- vertices ----------------------------------------------------------------------------- */

static RtrtopoT_Vertex *rtr_topo_vertex_new(int32_t kind, void *client_state_ptr) noexcept {
    // Fields not set here, such as `location` and `agg_intfs`, are read by
    // rtr_IP_topo_vertex_destroy, so this relies on the pool handing out zeroed memory. On failure
    // the client state is not released; the add functions do that through rtr_topo_vertex_enter.
    RtrtopoT_Vertex *v = rtr_pool_alloc<RtrtopoT_Vertex>();
    if (!v) return nullptr;
    v->kind = kind;
    v->client_state = client_state_ptr;
    v->edges = prg_list_create();
    return rtr_create_done(v, rtr_IP_topo_vertex_destroy, v->edges);
}

/* Hands a client state that the graph was given but could not keep to the destroy procedure;
 * returns NULL. */
static RtrtopoT_Vertex *rtr_topo_state_release(RtrtopoT_Topology *topo_ptr, void *client_state_ptr, int32_t kind) noexcept {
    // The kind goes along so that the procedure knows which sort of state it is releasing;
    // rtr_IP_topo_edge_add uses this too, with RTRC_TOPO_EDGE. A NULL state is not passed on.
    if (client_state_ptr && topo_ptr->destroy_proc) topo_ptr->destroy_proc(client_state_ptr, kind);
    return nullptr;
}

/* Enters `v` in a table under `key` and appends it to a vertex list; returns it. A vertex that
 * could not be made (NULL) is not entered, and its client state is released. */
static RtrtopoT_Vertex *rtr_topo_vertex_enter(RtrtopoT_Topology *topo_ptr, PrgT_String_Hash_Table *table, const char *key,
                                              PrgT_List *list, RtrtopoT_Vertex *v, int32_t kind,
                                              void *client_state_ptr) noexcept {
    if (!v) return rtr_topo_state_release(topo_ptr, client_state_ptr, kind);
    // No search for an existing entry comes first, so a caller that wants one vertex per key has
    // to use the matching find function before adding. The list owns the vertex; the table only
    // leads to it.
    prg_string_hash_table_item_insert(table, key, v, nullptr);
    prg_list_insert(list, v, PRGC_LISTPOS_TAIL);
    return v;
}

// A NULL name is stored as an empty string. The vertex gets its own copy, released in
// rtr_IP_topo_vertex_destroy, and a name it already had is not freed here.
void rtr_IP_topo_router_data_init(RtrtopoT_Vertex *vertex_ptr, const char *router_name) noexcept {
    if (vertex_ptr) vertex_ptr->identity.router_name = rtr_pool_string<RtrtopoT_Vertex>(router_name ? router_name : "");
}

RtrtopoT_Vertex *rtr_IP_topo_router_create(const char *router_name, void *client_state_ptr) noexcept {
    RtrtopoT_Vertex *v = rtr_topo_vertex_new(RTRC_TOPO_ROUTER, client_state_ptr);
    if (!v) return nullptr;
    rtr_IP_topo_router_data_init(v, router_name);
    // The name copy is checked as well, because a router is keyed, printed and removed by its
    // name. On failure the vertex is destroyed but the client state stays with the caller.
    return rtr_create_done(v, rtr_IP_topo_vertex_destroy, v->identity.router_name);
}

// The client state belongs to the graph from this call on: if the vertex cannot be made, it goes
// to the destroy procedure and NULL is returned. With a NULL graph it stays with the caller.
RtrtopoT_Vertex *rtr_IP_topo_router_add(RtrtopoT_Topology *topo_ptr, const char *router_name, void *client_state_ptr) noexcept {
    if (!topo_ptr) return nullptr;
    RtrtopoT_Vertex *v = rtr_IP_topo_router_create(router_name, client_state_ptr);
    return rtr_topo_vertex_enter(topo_ptr, topo_ptr->router_table, v ? v->identity.router_name : nullptr, topo_ptr->routers, v,
                                 RTRC_TOPO_ROUTER, client_state_ptr);
}

void rtr_IP_topo_subnet_data_init(RtrtopoT_Vertex *vertex_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept {
    if (!vertex_ptr) return;
    vertex_ptr->identity.subnet.address = ip_address;
    vertex_ptr->identity.subnet.mask = subnet_mask;
}

RtrtopoT_Vertex *rtr_IP_topo_subnet_create(uint32_t ip_address, uint32_t subnet_mask, void *client_state_ptr) noexcept {
    RtrtopoT_Vertex *v = rtr_topo_vertex_new(RTRC_TOPO_SUBNET, client_state_ptr);
    // Accepts the NULL of a failed allocation, so the failure simply passes through to the caller.
    rtr_IP_topo_subnet_data_init(v, ip_address, subnet_mask);
    return v;
}

RtrtopoT_Vertex *rtr_IP_topo_subnet_add(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask,
                                        void *client_state_ptr) noexcept {
    if (!topo_ptr) return nullptr;
    // The key is a temporary that lives until this whole call has returned, so the insert inside
    // rtr_topo_vertex_enter can still read it.
    return rtr_topo_vertex_enter(topo_ptr, topo_ptr->subnet_table, subnet_key(ip_address, subnet_mask).text, topo_ptr->subnets,
                                 rtr_IP_topo_subnet_create(ip_address, subnet_mask, client_state_ptr), RTRC_TOPO_SUBNET,
                                 client_state_ptr);
}

// Gives the switch its first subnet and its number. On either failure it returns with `subnets`
// not set and no number used up, which is how rtr_IP_topo_switch_create notices.
void rtr_IP_topo_switch_init(RtrtopoT_Vertex *vertex_ptr, uint32_t ip_address, uint32_t ip_mask) noexcept {
    if (!vertex_ptr) return;
    RtrtopoT_Subnet *s = rtr_IP_topo_switch_subnet_create();
    if (!s) return;
    s->address = ip_address;
    s->mask = ip_mask;
    vertex_ptr->subnets = prg_list_create();
    if (!vertex_ptr->subnets) {
        // Without a list nothing would own the subnet entry, so it is released here.
        prg_mem_free(s);
        return;
    }
    prg_list_insert(vertex_ptr->subnets, s, PRGC_LISTPOS_TAIL);
    vertex_ptr->name = nullptr;
    // Switches are numbered 0, 1, 2 and so on in the order they are initialised;
    // rtr_IP_topo_switch_find_by_number looks for this value.
    vertex_ptr->identity.number = rtr_topo_switch_counter++;
}

RtrtopoT_Vertex *rtr_IP_topo_switch_create(RtrtopoT_Topology * /*topo_ptr*/, uint32_t ip_address, uint32_t ip_mask,
                                           void *client_state_ptr) noexcept {
    RtrtopoT_Vertex *v = rtr_topo_vertex_new(RTRC_TOPO_SWITCH, client_state_ptr);
    if (!v) return nullptr;
    rtr_IP_topo_switch_init(v, ip_address, ip_mask);
    // `subnets` is still NULL when rtr_IP_topo_switch_init failed, so this check turns that
    // failure into a NULL result.
    return rtr_create_done(v, rtr_IP_topo_vertex_destroy, v->subnets);
}

RtrtopoT_Vertex *rtr_IP_topo_switch_add(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t ip_mask,
                                        void *client_state_ptr) noexcept {
    // The switch is entered under the subnet it is created with. Further subnets and their keys
    // come from rtr_IP_topo_switch_ip_subnet_add.
    if (!topo_ptr) return nullptr;
    return rtr_topo_vertex_enter(topo_ptr, topo_ptr->switch_table, subnet_key(ip_address, ip_mask).text, topo_ptr->switches,
                                 rtr_IP_topo_switch_create(topo_ptr, ip_address, ip_mask, client_state_ptr), RTRC_TOPO_SWITCH,
                                 client_state_ptr);
}

RtrtopoT_Vertex *rtr_IP_topo_layer3_switch_add(RtrtopoT_Topology *topo_ptr, const char *node_name, const char *intf_name,
                                               uint32_t ip_address, uint32_t subnet_mask, void *client_state_ptr) noexcept {
    // Enters the switch under its node and interface only. Its subnet is stored in the vertex but
    // not entered as a key, so rtr_IP_topo_switch_find does not reach the switch through this call
    // alone; rtr_IP_topo_switch_ip_subnet_add enters subnet keys.
    if (!topo_ptr) return nullptr;
    RtrtopoT_Vertex *v = rtr_IP_topo_switch_create(topo_ptr, ip_address, subnet_mask, client_state_ptr);
    char *key = v ? layer3_key(node_name, intf_name) : nullptr;
    // Covers both a vertex that could not be made and a key that could not be allocated.
    // Destroying the vertex leaves the client state alone, so the state is released exactly once,
    // by the next call.
    if (!key) {
        rtr_IP_topo_vertex_destroy(v);
        return rtr_topo_state_release(topo_ptr, client_state_ptr, RTRC_TOPO_SWITCH);
    }
    prg_string_hash_table_item_insert(topo_ptr->switch_table, key, v, nullptr);
    // The key is freed straight after the insert, so this relies on the table not holding on to
    // the caller's string.
    prg_mem_free(key);
    // rtr_IP_topo_vertex_remove tests this kind to decide whether node and interface keys have to
    // be searched for in the table.
    v->switch_kind = RTRC_TOPO_SWITCH_LAYER3;
    prg_list_insert(topo_ptr->switches, v, PRGC_LISTPOS_TAIL);
    return v;
}

void rtr_IP_topo_layer3_switch_node_intf_add(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_ptr, const char *node_name,
                                             const char *intf_name) noexcept {
    // Gives a switch another node and interface key, so that several interfaces lead to the same
    // vertex. Removal clears such keys only for layer-3 switches, so the vertex should come from
    // rtr_IP_topo_layer3_switch_add.
    if (!topo_ptr || !vertex_ptr) return;
    char *key = layer3_key(node_name, intf_name);
    // The first switch entered under a key keeps it. A key cleared by a removal holds NULL and
    // therefore counts as free again.
    if (key && !prg_string_hash_table_item_get(topo_ptr->switch_table, key))
        prg_string_hash_table_item_insert(topo_ptr->switch_table, key, vertex_ptr, nullptr);
    prg_mem_free(key);
}

void rtr_IP_topo_switch_ip_subnet_add(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_ptr, uint32_t ip_address,
                                      uint32_t subnet_mask) noexcept {
    if (!topo_ptr || !vertex_ptr || !vertex_ptr->subnets) return;
    auto *s = static_cast<RtrtopoT_Subnet *>(prg_mem_alloc(sizeof(RtrtopoT_Subnet)));
    if (!s) return;
    s->address = ip_address;
    s->mask = subnet_mask;
    prg_list_insert_sorted(vertex_ptr->subnets, s, rtr_subnet_addresses_compare);
    // In contrast to the node and interface keys, the subnet key is written without checking
    // whether another switch already has it.
    prg_string_hash_table_item_insert(topo_ptr->switch_table, subnet_key(ip_address, subnet_mask).text, vertex_ptr, nullptr);
}

/* ---- lookups ------------------------------------------------------------------------------ */

RtrtopoT_Vertex *rtr_IP_topo_router_find(RtrtopoT_Topology *topo_ptr, const char *router_name) noexcept {
    // NULL means either that the name was never added or that its router was removed, since
    // removal leaves the key in place with a NULL item.
    if (!topo_ptr || !router_name) return nullptr;
    return static_cast<RtrtopoT_Vertex *>(prg_string_hash_table_item_get(topo_ptr->router_table, router_name));
}

RtrtopoT_Vertex *rtr_IP_topo_subnet_find(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept {
    if (!topo_ptr) return nullptr;
    return static_cast<RtrtopoT_Vertex *>(
        prg_string_hash_table_item_get(topo_ptr->subnet_table, subnet_key(ip_address, subnet_mask).text));
}

// Finds a switch by any subnet that was entered as a key for it, not just the first in its list.
RtrtopoT_Vertex *rtr_IP_topo_switch_find(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t ip_mask) noexcept {
    if (!topo_ptr) return nullptr;
    return static_cast<RtrtopoT_Vertex *>(
        prg_string_hash_table_item_get(topo_ptr->switch_table, subnet_key(ip_address, ip_mask).text));
}

RtrtopoT_Vertex *rtr_IP_topo_layer3_switch_find(RtrtopoT_Topology *topo_ptr, const char *node_name,
                                                const char *intf_name) noexcept {
    if (!topo_ptr) return nullptr;
    // The key must be composed exactly as it was on adding, so the same helper builds it; it is
    // freed once the lookup is done.
    char *key = layer3_key(node_name, intf_name);
    auto *v = key ? static_cast<RtrtopoT_Vertex *>(prg_string_hash_table_item_get(topo_ptr->switch_table, key)) : nullptr;
    prg_mem_free(key);
    return v;
}

RtrtopoT_Vertex *rtr_IP_topo_switch_find_by_number(RtrtopoT_Topology *topo_ptr, int32_t number) noexcept {
    if (!topo_ptr) return nullptr;
    // Numbers are not keys of the switch table, so this walks the list and returns the first
    // match.
    for (RtrtopoT_Vertex *v : rtr_list_of<RtrtopoT_Vertex>(topo_ptr->switches)) {
        if (v->identity.number == number) return v;
    }
    return nullptr;
}

RtrtopoT_Vertex *rtr_IP_topo_switch_find_by_name(RtrtopoT_Topology *topo_ptr, const char *name) noexcept {
    if (!topo_ptr || !name) return nullptr;
    for (RtrtopoT_Vertex *v : rtr_list_of<RtrtopoT_Vertex>(topo_ptr->switches)) {
        // rtr_IP_topo_switch_init leaves `name` NULL, so switches that have not been named are
        // passed over.
        if (v->name && std::strcmp(v->name, name) == 0) return v;
    }
    return nullptr;
}

RtrtopoT_Cloud *rtr_IP_topo_cloud_find(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept {
    if (!topo_ptr) return nullptr;
    return static_cast<RtrtopoT_Cloud *>(
        prg_string_hash_table_item_get(topo_ptr->cloud_table, subnet_key(ip_address, subnet_mask).text));
}

/* ---- vertex data -------------------------------------------------------------------------- */

void *rtr_IP_topo_vertex_state_get(const RtrtopoT_Vertex *vertex_ptr) noexcept {
    return vertex_ptr ? vertex_ptr->client_state : nullptr;
}

static const RtrtopoT_Subnet *rtr_topo_switch_subnet_at(const RtrtopoT_Vertex *v, int32_t index) noexcept {
    // The one place that checks a subnet index. Callers can pass any index, or a vertex without a
    // subnet list, and get NULL.
    if (!v || !v->subnets || index < 0 || index >= prg_list_size(v->subnets)) return nullptr;
    return rtr_list_at<const RtrtopoT_Subnet>(v->subnets, index);
}

uint32_t rtr_IP_topo_switch_subnet_ip_get(const RtrtopoT_Vertex *vertex_ptr, int32_t index) noexcept {
    const RtrtopoT_Subnet *s = rtr_topo_switch_subnet_at(vertex_ptr, index);
    return s ? s->address : 0;
}

uint32_t rtr_IP_topo_switch_subnet_mask_get(const RtrtopoT_Vertex *vertex_ptr, int32_t index) noexcept {
    const RtrtopoT_Subnet *s = rtr_topo_switch_subnet_at(vertex_ptr, index);
    return s ? s->mask : 0;
}

RtrtopoT_Subnet *rtr_IP_topo_switch_subnet_create() noexcept { return rtr_pool_alloc<RtrtopoT_Subnet>(); }

RtrtopoT_Subnet *rtr_IP_topo_subnet_copy(const RtrtopoT_Vertex *vertex_ptr) noexcept {
    RtrtopoT_Subnet *s = rtr_IP_topo_switch_subnet_create();
    // Reads the identity of a subnet vertex without checking the kind. The caller owns the new
    // entry; with a NULL vertex it is returned with neither field filled in here.
    if (s && vertex_ptr) *s = RtrtopoT_Subnet{vertex_ptr->identity.subnet.address, vertex_ptr->identity.subnet.mask};
    return s;
}

void rtr_IP_topo_vertex_visited_set(RtrtopoT_Vertex *vertex) noexcept {
    if (vertex) vertex->visited = 1;
}

int32_t rtr_IP_topo_vertex_visited_get(const RtrtopoT_Vertex *vertex) noexcept { return vertex && vertex->visited ? 1 : 0; }

// The vertex takes ownership of the location and releases it when it is destroyed or given another
// one. With a NULL vertex the location stays with the caller.
void rtr_IP_topo_vertex_location_set(RtrtopoT_Vertex *vertex_ptr, RtrT_Location *location) noexcept {
    if (!vertex_ptr) return;
    // Setting the same pointer again must not release it, or the vertex would be left pointing at
    // freed memory.
    if (vertex_ptr->location != location) rtr_location_destroy(vertex_ptr->location);
    vertex_ptr->location = location;
}

// Call this before any walk that depends on marks, because walks leave theirs set. An edge is
// reached from both ends and simply cleared twice.
void rtr_IP_topo_visit_info_init(RtrtopoT_Topology *topo_ptr) noexcept {
    if (!topo_ptr) return;
    for_each_vertex(topo_ptr, [](RtrtopoT_Vertex *v) {
        v->visited = 0;
        for (RtrtopoT_Edge *e : rtr_list_of<RtrtopoT_Edge>(v->edges)) e->visited = 0;
    });
}

/* ---- edges -------------------------------------------------------------------------------- */

RtrtopoT_Edge *rtr_IP_topo_edge_create(void *client_state_ptr) noexcept {
    // The edge is not yet joined to anything; rtr_IP_topo_edge_add sets both ends and lists it
    // with each of them.
    RtrtopoT_Edge *e = rtr_pool_alloc<RtrtopoT_Edge>();
    if (!e) return nullptr;
    e->client_state = client_state_ptr;
    return e;
}

// Returns 1 when the edge was added and 0 otherwise. The graph owns the client state either way,
// so on failure it is handed to the destroy procedure; only with a NULL graph does it stay with
// the caller.
int32_t rtr_IP_topo_edge_add(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_a, RtrtopoT_Vertex *vertex_b,
                             void *client_state_ptr) noexcept {
    if (!topo_ptr) return 0;
    RtrtopoT_Edge *e = vertex_a && vertex_b ? rtr_IP_topo_edge_create(client_state_ptr) : nullptr;
    if (!e) {
        rtr_topo_state_release(topo_ptr, client_state_ptr, RTRC_TOPO_EDGE);
        return 0;
    }
    e->vertex_a = vertex_a;
    e->vertex_b = vertex_b;
    prg_list_insert(vertex_a->edges, e, PRGC_LISTPOS_TAIL);
    // For a self-loop both inserts go to the same list, so the edge is listed there twice. The
    // code that removes and releases edges has to allow for this.
    prg_list_insert(vertex_b->edges, e, PRGC_LISTPOS_TAIL);
    return 1;
}

PrgT_List *rtr_IP_topo_neighbors_get(RtrtopoT_Topology * /*topo_ptr*/, RtrtopoT_Vertex *vertex) noexcept {
    // Returns the vertex's own list, whose elements are edges rather than vertices. The caller
    // must not release it, and adding or removing edges changes it.
    return vertex ? vertex->edges : nullptr;
}

PrgT_List *rtr_IP_topo_neighbor_vertices_get(RtrtopoT_Topology * /*topo_ptr*/, RtrtopoT_Vertex *vertex) noexcept {
    // The caller releases this new list but not the vertices in it. A neighbour appears once per
    // joining edge, and a self-loop lists the vertex itself twice. A NULL vertex gives an empty
    // list.
    PrgT_List *out = prg_list_create();
    if (!vertex) return out;
    for (RtrtopoT_Edge *e : rtr_list_of<RtrtopoT_Edge>(vertex->edges))
        prg_list_insert(out, far_end(e, vertex), PRGC_LISTPOS_TAIL);
    return out;
}

int32_t rtr_IP_topo_edge_count(RtrtopoT_Topology *topo_ptr) noexcept {
    if (!topo_ptr) return 0;
    rtr_IP_topo_visit_info_init(topo_ptr);
    int32_t count = 0;
    for_each_vertex(topo_ptr, [&count](RtrtopoT_Vertex *v) {
        // Marking the vertex before looking at its edges is what makes each edge count once: at
        // the first end reached the other is still unmarked, at the second end both are marked.
        // A-B adds 1 at A and 0 at B. A self-loop adds nothing, as its only vertex is already
        // marked. The marks stay set afterwards.
        v->visited = 1;
        for (RtrtopoT_Edge *e : rtr_list_of<RtrtopoT_Edge>(v->edges)) {
            if (e->vertex_a != v && !e->vertex_a->visited) ++count;
            else if (!e->vertex_b->visited) ++count;
        }
    });
    return count;
}

void rtr_IP_topo_edge_ref_remove(RtrtopoT_Vertex *vertex_ptr, RtrtopoT_Edge *remove_edge_ptr) noexcept {
    if (!vertex_ptr) return;
    // Drops every entry of the edge, so both entries of a self-loop go in one pass. The edge
    // itself is not released.
    list_filter(vertex_ptr->edges, [remove_edge_ptr](void *e) { return e != remove_edge_ptr; });
}

int32_t rtr_IP_topo_edge_remove(RtrtopoT_Topology *topo_ptr, RtrtopoT_Edge *edge) noexcept {
    if (!edge) return 1;
    rtr_IP_topo_edge_ref_remove(edge->vertex_a, edge);
    // The first call already removed both entries of a self-loop, so a second pass is needed only
    // for a different vertex.
    if (edge->vertex_b != edge->vertex_a) rtr_IP_topo_edge_ref_remove(edge->vertex_b, edge);
    // Comes last, because until both lists are filtered they still point at the edge.
    discard_edge(topo_ptr, edge);
    return 1;
}

int32_t rtr_IP_topo_edge_remove_by_vertices(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_a,
                                            RtrtopoT_Vertex *vertex_b) noexcept {
    if (!vertex_a || !vertex_b) return 1;
    /* The edges joining A and B, from A's last position to its first (a self-loop once). With
     * A and B the same vertex these are its self-loops only: its other edges stay, as they
     * would otherwise be released while still listed at their far end. */
    std::vector<RtrtopoT_Edge *> gone;
    std::unordered_set<const void *> seen;
    // Only collects; the list stays unchanged until the loop is done, so the positions remain
    // valid. The order found here is also the order in which client states are handed back.
    for (int32_t i = prg_list_size(vertex_a->edges) - 1; i >= 0; --i) {
        auto *e = rtr_list_at<RtrtopoT_Edge>(vertex_a->edges, i);
        const bool joins =
            (e->vertex_a == vertex_a && e->vertex_b == vertex_b) || (e->vertex_a == vertex_b && e->vertex_b == vertex_a);
        // Accepts either direction, since edges are undirected here. The set drops the second
        // entry of a self-loop, which would otherwise be released twice.
        if (joins && seen.insert(e).second) gone.push_back(e);
    }
    if (gone.empty()) return 1;
    auto keep = [&seen](void *e) { return seen.count(e) == 0; };
    list_filter(vertex_a->edges, keep);
    if (vertex_b != vertex_a) list_filter(vertex_b->edges, keep);
    // Runs after both lists have been filtered, so no list is left holding a released edge.
    for (RtrtopoT_Edge *e : gone) discard_edge(topo_ptr, e);
    return 1;
}

/* Leaves NULL under every key of the switch table that names the vertex. The node and interface
 * keys of a layer-3 switch are not kept with the vertex, so they are found in the table; the
 * table's keys and items come in the same order. */
void switch_keys_clear(RtrtopoT_Topology *topo_ptr, const RtrtopoT_Vertex *vertex) noexcept {
    PrgT_List *keys = prg_string_hash_table_keys_get(topo_ptr->switch_table);
    PrgT_List *items = prg_string_hash_table_items_get(topo_ptr->switch_table);
    // Keys and items are paired by position, so the walk stops at the shorter list rather than
    // read past the end of the other.
    const int32_t n = std::min(prg_list_size(keys), prg_list_size(items));
    int32_t i = 0;
    for (const void *item : rtr_list_of<const void>(items)) {
        if (i >= n) break;
        // Writes to the table while walking, which does not disturb the walk because `keys` and
        // `items` are separate lists fetched beforehand. One vertex can appear under several keys,
        // so the loop goes on after a match.
        if (item == vertex)
            prg_string_hash_table_item_insert(topo_ptr->switch_table, rtr_list_at<const char>(keys, i), nullptr, nullptr);
        ++i;
    }
    // Only the list is released, as its elements are the vertices themselves; the key list below
    // goes together with its strings.
    prg_list_destroy(items, 0);
    prg_list_destroy(keys, 1);
}

// Takes the vertex and its edges out of the graph, but releases neither the vertex nor its client
// state; the caller does that, for instance with rtr_IP_topo_vertex_destroy. Returns 0 for a NULL
// vertex, and for a subnet or switch that is not in the graph's list. Even then its edges are
// already gone.
int32_t rtr_IP_topo_vertex_remove(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex) noexcept {
    if (!vertex) return 0;
    /* Its edges in list order (a self-loop once), taken out of every neighbour's list in one
     * pass per neighbour. */
    std::vector<RtrtopoT_Edge *> gone;
    std::unordered_set<const void *> seen;
    std::vector<RtrtopoT_Vertex *> neighbours;
    std::unordered_set<const void *> neighbour_seen;
    while (prg_list_size(vertex->edges) > 0) {
        auto *e = static_cast<RtrtopoT_Edge *>(prg_list_remove(vertex->edges, PRGC_LISTPOS_HEAD));
        if (!seen.insert(e).second) continue;
        gone.push_back(e);
        RtrtopoT_Vertex *other = far_end(e, vertex);
        // Parallel edges lead to the same neighbour more than once; the set keeps it to one
        // filtering pass. The vertex itself is left out because its list has just been emptied.
        if (other != vertex && neighbour_seen.insert(other).second) neighbours.push_back(other);
    }
    // The neighbours' lists are cleaned before any edge is released, as they would otherwise keep
    // pointers to freed edges.
    for (RtrtopoT_Vertex *other : neighbours) list_filter(other->edges, [&seen](void *e) { return seen.count(e) == 0; });
    for (RtrtopoT_Edge *e : gone) discard_edge(topo_ptr, e);
    if (!topo_ptr) return 1;
    switch (vertex->kind) {
    case RTRC_TOPO_ROUTER:
        vertex_list_take(topo_ptr->routers, vertex);
        // The key stays in the table with a NULL item, which rtr_IP_topo_router_find returns as
        // "not found". The other kinds are cleared in the same way.
        prg_string_hash_table_item_insert(topo_ptr->router_table, vertex->identity.router_name, nullptr, nullptr);
        return 1;
    case RTRC_TOPO_SUBNET:
        if (!vertex_list_take(topo_ptr->subnets, vertex)) return 0;
        prg_string_hash_table_item_insert(topo_ptr->subnet_table,
                                          subnet_key(vertex->identity.subnet.address, vertex->identity.subnet.mask).text, nullptr,
                                          nullptr);
        return 1;
    case RTRC_TOPO_SWITCH:
        if (!vertex_list_take(topo_ptr->switches, vertex)) return 0;
        // A switch can have been entered under several subnets, so the key of each one in its list
        // is cleared.
        for (const RtrtopoT_Subnet *s : rtr_list_of<const RtrtopoT_Subnet>(vertex->subnets)) {
            prg_string_hash_table_item_insert(topo_ptr->switch_table, subnet_key(s->address, s->mask).text, nullptr, nullptr);
        }
        // Searching the whole table is needed only for layer-3 switches, which can have node and
        // interface keys besides their subnet keys.
        if (vertex->switch_kind == RTRC_TOPO_SWITCH_LAYER3) switch_keys_clear(topo_ptr, vertex);
        return 1;
    default:
        return 1;
    }
}

/* ---- display and ordering ----------------------------------------------------------------- */

void rtr_IP_topo_string_get(const RtrtopoT_Vertex *vertex, char *dest_ptr) noexcept {
    // The caller supplies the buffer and no length is checked. A router needs the length of its
    // name plus one byte; rtr_topo_display shows how to size it.
    if (!vertex || !dest_ptr) return;
    switch (vertex->kind) {
    case RTRC_TOPO_ROUTER:
        std::strcpy(dest_ptr, vertex->identity.router_name ? vertex->identity.router_name : "");
        return;
    case RTRC_TOPO_SUBNET:
        subnet_text(vertex->identity.subnet.address, vertex->identity.subnet.mask, dest_ptr);
        return;
    case RTRC_TOPO_SWITCH: {
        const RtrtopoT_Subnet *first = rtr_topo_switch_subnet_at(vertex, 0);
        // A switch without subnets leaves the buffer untouched, so the caller should start with an
        // empty string.
        if (!first) return;
        subnet_text(first->address, first->mask, dest_ptr);
        // Marks a switch with more subnets than the one shown, for example "10_0_1_0/24(+)".
        if (prg_list_size(vertex->subnets) > 1) std::strcat(dest_ptr, "(+)");
        return;
    }
    default:
        std::sprintf(dest_ptr, "unknown device (%p)", static_cast<const void *>(vertex));
        return;
    }
}

int32_t rtr_IP_mask_int_to_slash_number(uint32_t mask_value) noexcept {
    // Needed because the loop below waits for a set bit and would never end on zero.
    if (mask_value == 0) return 0;
    int32_t bits = 32;
    while ((mask_value & 1u) == 0) {
        mask_value >>= 1;
        --bits;
    }
    return bits;
}

int32_t rtr_IP_topo_subnets_compare_proc(const void *a_ptr, const void *b_ptr) noexcept {
    auto *a = static_cast<const RtrtopoT_Vertex *>(a_ptr);
    auto *b = static_cast<const RtrtopoT_Vertex *>(b_ptr);
    // Orders by address and uses the mask only to break ties, both as signed numbers. A positive
    // result means a is the larger, the opposite sense to rtr_subnet_addresses_compare.
    const int32_t by_address = signed_compare(a->identity.subnet.address, b->identity.subnet.address);
    return by_address ? by_address : signed_compare(a->identity.subnet.mask, b->identity.subnet.mask);
}

int32_t rtr_IP_topo_switches_compare_proc(const void *a_ptr, const void *b_ptr) noexcept {
    auto *a = static_cast<const RtrtopoT_Vertex *>(a_ptr);
    const RtrtopoT_Subnet *first = rtr_topo_switch_subnet_at(static_cast<const RtrtopoT_Vertex *>(b_ptr), 0);
    if (!first || !a->subnets) return 1;
    for (const RtrtopoT_Subnet *s : rtr_list_of<const RtrtopoT_Subnet>(a->subnets)) {
        if (s->address == first->address && s->mask == first->mask) return 0;
    }
    return 1;
}

int32_t rtr_IP_topo_vertex_compare_proc(const void *a, const void *b) noexcept {
    // Only the kind of `a` is looked at, so both vertices should be of the same kind. Everything
    // that is not a subnet goes to the switch comparison.
    return static_cast<const RtrtopoT_Vertex *>(a)->kind == RTRC_TOPO_SUBNET ? rtr_IP_topo_subnets_compare_proc(a, b)
                                                                             : rtr_IP_topo_switches_compare_proc(a, b);
}

int32_t rtr_subnet_addresses_compare(const void *elem_a, const void *elem_b) noexcept {
    const uint32_t a = static_cast<const RtrtopoT_Subnet *>(elem_a)->address;
    const uint32_t b = static_cast<const RtrtopoT_Subnet *>(elem_b)->address;
    return a < b ? 1 : a > b ? -1 : 0; /* the host's list order: 1 when a belongs before b */
}

/* A buffer for the display text of `v`: a router's name can be of any length. */
static std::vector<char> rtr_topo_display(const RtrtopoT_Vertex *v) noexcept {
    // 64 bytes cover the subnet and switch texts, of which the longest takes 22 with "(+)" and the
    // terminator; a router's name is added on top. The zero fill gives an empty string when
    // nothing is written.
    size_t n = 64;
    if (v->kind == RTRC_TOPO_ROUTER && v->identity.router_name) n += std::strlen(v->identity.router_name);
    std::vector<char> buf(n, '\0');
    rtr_IP_topo_string_get(v, buf.data());
    return buf;
}

void rtr_IP_topo_print(RtrtopoT_Topology *topo_ptr) noexcept {
    if (!topo_ptr) return;
    rtr_IP_topo_visit_info_init(topo_ptr);
    // Switches get no heading of their own; they show up only as the far end of a router's or
    // subnet's edge.
    for (PrgT_List *list : {topo_ptr->routers, topo_ptr->subnets})
        for (RtrtopoT_Vertex *v : rtr_list_of<RtrtopoT_Vertex>(list)) {
            std::printf("[%s] connected to:\n", rtr_topo_display(v).data());
            for (RtrtopoT_Edge *e : rtr_list_of<RtrtopoT_Edge>(v->edges))
                std::printf("\t\t[%s]\n", rtr_topo_display(far_end(e, v)).data());
        }
}

void rtr_IP_topo_paths_print(RtrtopoT_Topology *topo_ptr) noexcept {
    if (!topo_ptr) return;
    std::printf(" \n");
    std::printf("Printout of all LSP Path objects in the Topology Graph \n");
    const int32_t count = rtr_IP_topo_path_num_get(topo_ptr);
    if (count == 0) std::printf("NO PATHS IN TOPOLOGY \n");
    for (int32_t i = 0; i < count; ++i) {
        RtrtopoT_Path *p = rtr_IP_topo_path_access(topo_ptr, i);
        std::printf("Path name: %s \n", p->name ? p->name : "");
        std::printf(p->type ? "Path type: Static \n" : "Path type: Dynamic \n");
        std::printf("Nodes in path: ");
        for (int32_t j = 0, n = rtr_IP_topo_path_nodes_num(p); j < n; ++j) {
            RtrtopoT_Path_Node *hop = rtr_IP_topo_path_node_access(p, j);
            // An address of 0 stands for "no address", so the preset text remains for such a hop.
            char address[32] = "NOT SET";
            if (hop->address) Rtr_Address_Value_To_String(hop->address, address);
            std::printf(" \t\t Node Name: %s \t Node Address %s \n", hop->name ? hop->name : "NOT SET", address);
        }
        std::printf("\n \n");
    }
}

/* ---- clouds ------------------------------------------------------------------------------- */

RtrtopoT_Cloud *rtr_IP_topo_cloud_add(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept {
    if (!topo_ptr) return nullptr;
    auto *c = static_cast<RtrtopoT_Cloud *>(prg_mem_alloc(sizeof(RtrtopoT_Cloud)));
    if (!c) return nullptr;
    *c = RtrtopoT_Cloud{ip_address, subnet_mask, prg_list_create()};
    // Without a member list the cloud is released and nothing has been entered yet, so the graph
    // is unchanged.
    if (!rtr_create_done(c, rtr_IP_topo_cloud_destroy, c->members)) return nullptr;
    prg_list_insert(topo_ptr->clouds, c, PRGC_LISTPOS_TAIL);
    // Clouds use the same key form as subnets but have their own table, so a cloud and a subnet
    // with equal address and mask do not collide. An existing cloud is not looked for first.
    prg_string_hash_table_item_insert(topo_ptr->cloud_table, subnet_key(ip_address, subnet_mask).text, c, nullptr);
    return c;
}

// Stores both pointers as given. rtr_IP_topo_cloud_destroy frees only the member record, so what
// they point to stays with the caller and must outlive the cloud's use of it. A non-zero `at_head`
// puts the member first.
RtrtopoT_Cloud_Vertex *rtr_IP_topo_cloud_vertex_add(RtrtopoT_Cloud *cloud_ptr, void *router_name, void *intf_ptr,
                                                    int32_t at_head) noexcept {
    if (!cloud_ptr) return nullptr;
    auto *m = static_cast<RtrtopoT_Cloud_Vertex *>(prg_mem_alloc(sizeof(RtrtopoT_Cloud_Vertex)));
    if (!m) return nullptr;
    *m = RtrtopoT_Cloud_Vertex{intf_ptr, router_name};
    prg_list_insert(cloud_ptr->members, m, at_head ? PRGC_LISTPOS_HEAD : PRGC_LISTPOS_TAIL);
    return m;
}

void *rtr_IP_topo_cloud_vertex_client_state_access(const RtrtopoT_Cloud_Vertex *cloud_vertex_ptr) noexcept {
    return cloud_vertex_ptr ? cloud_vertex_ptr->client_state : nullptr;
}

/* ---- paths -------------------------------------------------------------------------------- */

static void rtr_topo_path_node_destroy(RtrtopoT_Path_Node *hop) noexcept {
    if (!hop) return;
    prg_mem_free(hop->name);
    prg_mem_free(hop);
}

// Releases the name and the hops, which the path owns. The client state and router description are
// not touched, so their owner must release them.
static void rtr_topo_path_destroy(RtrtopoT_Path *p) noexcept {
    if (!p) return;
    prg_mem_free(p->name);
    while (prg_list_size(p->hops) > 0)
        rtr_topo_path_node_destroy(static_cast<RtrtopoT_Path_Node *>(prg_list_remove(p->hops, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(p->hops, 0);
    prg_mem_free(p);
}

RtrtopoT_Path *rtr_IP_topo_path_create(const char *name, int32_t type, RtrtopoT_Path_Node *first_hop, void *client_state,
                                       RtrT_Router_Desc *rtr_desc) noexcept {
    auto *p = static_cast<RtrtopoT_Path *>(prg_mem_alloc(sizeof(RtrtopoT_Path)));
    if (p) *p = RtrtopoT_Path{prg_string_copy(name ? name : ""), type, prg_list_create(), client_state, rtr_desc};
    // The path takes `first_hop` over even when it cannot be made, so the hop is released here and
    // the caller must not free it after a NULL result. The client state is left to the caller.
    if (!p || !p->name || !p->hops) {
        rtr_topo_path_destroy(p);
        rtr_topo_path_node_destroy(first_hop);
        return nullptr;
    }
    if (first_hop) prg_list_insert(p->hops, first_hop, PRGC_LISTPOS_TAIL);
    return p;
}

RtrtopoT_Path *rtr_IP_topo_path_add(RtrtopoT_Topology *topo_ptr, const char *name, int32_t type, RtrtopoT_Path_Node *first_hop,
                                    void *client_state, RtrT_Router_Desc *rtr_desc) noexcept {
    // Returns before taking anything over, so with a NULL graph the first hop still belongs to the
    // caller.
    if (!topo_ptr) return nullptr;
    if (!topo_ptr->paths) topo_ptr->paths = prg_list_create();
    RtrtopoT_Path *p = rtr_IP_topo_path_create(name, type, first_hop, client_state, rtr_desc);
    if (p && !topo_ptr->paths) {
        // There is no list to put the path in. Releasing the path also releases the first hop,
        // which is already among its hops.
        rtr_topo_path_destroy(p);
        return nullptr;
    }
    // Paths go in at the head, so index 0 is the newest: after adding A and then B,
    // rtr_IP_topo_path_access gives B for 0 and A for 1. Indices held across an add are therefore
    // shifted by one.
    if (p) prg_list_insert(topo_ptr->paths, p, PRGC_LISTPOS_HEAD);
    return p;
}

RtrtopoT_Path *rtr_IP_topo_path_access(RtrtopoT_Topology *topo_ptr, int32_t index) noexcept {
    if (!topo_ptr || !topo_ptr->paths || index < 0 || index >= prg_list_size(topo_ptr->paths)) return nullptr;
    return rtr_list_at<RtrtopoT_Path>(topo_ptr->paths, index);
}

int32_t rtr_IP_topo_path_num_get(RtrtopoT_Topology *topo_ptr) noexcept {
    return topo_ptr && topo_ptr->paths ? prg_list_size(topo_ptr->paths) : 0;
}

const char *rtr_IP_topo_path_access_name(const RtrtopoT_Path *path) noexcept { return path ? path->name : nullptr; }

void *rtr_IP_topo_path_access_client_state(const RtrtopoT_Path *path) noexcept { return path ? path->client_state : nullptr; }

RtrT_Router_Desc *rtr_IP_topo_path_access_rtr_desc(const RtrtopoT_Path *path) noexcept { return path ? path->rtr_desc : nullptr; }

// Non-zero is printed as a static path and zero as a dynamic one, so a NULL path reads as dynamic.
int32_t rtr_IP_topo_path_type_get(const RtrtopoT_Path *path_obj_ptr) noexcept { return path_obj_ptr ? path_obj_ptr->type : 0; }

RtrtopoT_Path_Node *rtr_IP_topo_path_node_create(const char *name, uint32_t address) noexcept {
    // The name is copied, so the caller keeps its own string. A NULL name stays NULL and is
    // printed as "NOT SET".
    auto *hop = static_cast<RtrtopoT_Path_Node *>(prg_mem_alloc(sizeof(RtrtopoT_Path_Node)));
    if (!hop) return nullptr;
    *hop = RtrtopoT_Path_Node{name ? prg_string_copy(name) : nullptr, address};
    return rtr_create_done(hop, rtr_topo_path_node_destroy, rtr_copied(name, hop->name));
}

void rtr_IP_topo_path_add_node(RtrtopoT_Path *path, RtrtopoT_Path_Node *hop) noexcept {
    // Hops are kept in the order they are added, after the first hop given on creation. The path
    // then owns the hop; if either pointer is NULL, the hop stays with the caller.
    if (path && hop) prg_list_insert(path->hops, hop, PRGC_LISTPOS_TAIL);
}

RtrtopoT_Path_Node *rtr_IP_topo_path_node_access(const RtrtopoT_Path *path, int32_t index) noexcept {
    if (!path || !path->hops || index < 0 || index >= prg_list_size(path->hops)) return nullptr;
    return rtr_list_at<RtrtopoT_Path_Node>(path->hops, index);
}

int32_t rtr_IP_topo_path_nodes_num(const RtrtopoT_Path *path) noexcept {
    return path && path->hops ? prg_list_size(path->hops) : 0;
}

void rtr_IP_topo_path_node_set_ip(RtrtopoT_Path_Node *hop, uint32_t address) noexcept {
    if (hop) hop->address = address;
}

const char *rtr_IP_topo_path_node_access_name(const RtrtopoT_Path_Node *path_node_ptr) noexcept {
    return path_node_ptr ? path_node_ptr->name : nullptr;
}

uint32_t rtr_IP_topo_path_node_access_ip(const RtrtopoT_Path_Node *path_node_ptr) noexcept {
    return path_node_ptr ? path_node_ptr->address : 0;
}

/* ---- release ------------------------------------------------------------------------------ */

void rtr_IP_topo_vertex_destroy(RtrtopoT_Vertex *vertex_ptr) noexcept {
    // The edges are only unlinked, not released, because their other ends may still list them. The
    // client state is not touched either. A vertex still in a graph should first go through
    // rtr_IP_topo_vertex_remove.
    if (!vertex_ptr) return;
    while (prg_list_size(vertex_ptr->edges) > 0) prg_list_remove(vertex_ptr->edges, PRGC_LISTPOS_HEAD);
    if (vertex_ptr->agg_intfs) {
        while (prg_list_size(vertex_ptr->agg_intfs) > 0)
            rtr_IP_topo_agg_intf_destroy(
                static_cast<RtrtopoT_Agg_Intf *>(prg_list_remove(vertex_ptr->agg_intfs, PRGC_LISTPOS_HEAD)));
        prg_list_destroy(vertex_ptr->agg_intfs, 0);
    }
    prg_list_destroy(vertex_ptr->edges, 0);
    // Only a router's identity holds an allocated name; for a subnet or switch it holds an address
    // and mask or a number, which must not be freed.
    if (vertex_ptr->kind == RTRC_TOPO_ROUTER) prg_mem_free(vertex_ptr->identity.router_name);
    // The subnet entries belong to the switch and go together with the list.
    if (vertex_ptr->kind == RTRC_TOPO_SWITCH) prg_list_destroy(vertex_ptr->subnets, 1);
    rtr_location_destroy(vertex_ptr->location);
    prg_mem_free(vertex_ptr);
}

// Frees only the memory. The edge must already be out of both vertices' lists and its client state
// dealt with, as discard_edge expects of its callers.
void rtr_IP_topo_edge_destroy(RtrtopoT_Edge *edge_ptr) noexcept { prg_mem_free(edge_ptr); }

// Frees the members with the cloud but does not touch the graph's cloud list or table, so the
// cloud must already be out of them.
void rtr_IP_topo_cloud_destroy(RtrtopoT_Cloud *cloud_ptr) noexcept {
    if (!cloud_ptr) return;
    while (prg_list_size(cloud_ptr->members) > 0) prg_mem_free(prg_list_remove(cloud_ptr->members, PRGC_LISTPOS_TAIL));
    prg_list_destroy(cloud_ptr->members, 0);
    prg_mem_free(cloud_ptr);
}

void rtr_IP_topo_path_destroy_all(RtrtopoT_Topology *topo_ptr) noexcept {
    if (!topo_ptr || !topo_ptr->paths) return;
    while (prg_list_size(topo_ptr->paths) > 0)
        rtr_topo_path_destroy(static_cast<RtrtopoT_Path *>(prg_list_remove(topo_ptr->paths, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(topo_ptr->paths, 0);
    // Makes a second call harmless and lets rtr_IP_topo_path_add start a new list.
    topo_ptr->paths = nullptr;
}

void rtr_IP_topo_pvc_destroy_all(RtrtopoT_Topology *topo_ptr) noexcept {
    if (!topo_ptr || !topo_ptr->pvcs) return;
    while (prg_list_size(topo_ptr->pvcs) > 0) prg_mem_free(prg_list_remove(topo_ptr->pvcs, PRGC_LISTPOS_TAIL));
    prg_list_destroy(topo_ptr->pvcs, 0);
    // The early return above depends on this NULL when the function is called again, for instance
    // by rtr_IP_topo_destroy after a caller has already cleared the entries.
    topo_ptr->pvcs = nullptr;
}

RtrtopoT_Agg_Intf *rtr_IP_topo_agg_intf_create() noexcept {
    // Starts out cleared, so `block` is NULL and the record can be destroyed before it has been
    // filled in.
    auto *a = static_cast<RtrtopoT_Agg_Intf *>(prg_mem_alloc(sizeof(RtrtopoT_Agg_Intf)));
    if (!a) return nullptr;
    *a = RtrtopoT_Agg_Intf{};
    return a;
}

void rtr_IP_topo_agg_intf_destroy(RtrtopoT_Agg_Intf *agg_intf_ptr) noexcept {
    if (!agg_intf_ptr) return;
    // The record owns `block`, so it must come from the prg_mem allocator and not be shared with
    // another record.
    prg_mem_free(agg_intf_ptr->block);
    prg_mem_free(agg_intf_ptr);
}
