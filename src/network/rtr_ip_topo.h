/* The IP topology graph: routers, IP subnets and switches as vertices, links between them as
 * edges, plus frame-relay/ATM clouds keyed by subnet, MPLS label-switched paths with their hops
 * and PVC entries. Every vertex, edge and path carries an opaque client state of the code that
 * builds the graph; the graph never looks inside it and hands it back to the graph's destroy
 * procedure when it discards the vertex or edge.
 *
 * Routers are found by name, subnets by their subnet key ("%d_%d" of address and mask as signed
 * decimals), switches by the key of each subnet they join or, for a layer-3 switch, by the key
 * "%s_%s" of node and interface name. Entries are never deleted from the tables: a removed
 * vertex leaves NULL under its keys. */
#ifndef PELLARIN_RTR_IP_TOPO_H
#define PELLARIN_RTR_IP_TOPO_H

#include <cstdint>

#include "core/rtr_export.h"
#include "prg.h"

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Location RtrT_Location;

/* Vertex kinds; also the kind handed to the destroy procedure with a vertex's client state. */
enum : int32_t { RTRC_TOPO_ROUTER = 0, RTRC_TOPO_SUBNET = 1, RTRC_TOPO_SWITCH = 2, RTRC_TOPO_EDGE = 3 };
/* The switch kind of a layer-3 switch. */
enum : int32_t { RTRC_TOPO_SWITCH_LAYER3 = 3 };

/* Called for each client state the graph discards, with the kind above. */
typedef void (*RtrT_Topo_Destroy_Proc)(void *client_state, int32_t kind);

struct RtrtopoT_Agg_Intf;

/* One vertex (pooled, 4 per block). */
struct RtrtopoT_Vertex {
    union {
        char *router_name; /* router: a copy from the vertex string category */
        struct {
            uint32_t address;
            uint32_t mask;
        } subnet;       /* subnet vertex */
        int32_t number; /* switch: its number, 0, 1, 2 ... in order of creation */
    } identity;
    char *name;          /* switch only: its name, or NULL (not owned by the graph) */
    PrgT_List *subnets;  /* switch only: RtrtopoT_Subnet records in order of address */
    int32_t switch_kind; /* 0 at creation; 3 for a layer-3 switch */
    int32_t kind;        /* RTRC_TOPO_ROUTER, _SUBNET or _SWITCH */
    void *client_state;
    PrgT_List *edges;     /* RtrtopoT_Edge, in order of addition; a self-loop is listed twice */
    PrgT_List *agg_intfs; /* RtrtopoT_Agg_Intf, owned, or NULL */
    uint8_t visited;
    RtrT_Location *location; /* routers and switches: a model-assistant location, owned, or NULL */
};

/* One edge (pooled, 4 per block); owned by the graph, listed by its two ends. */
struct RtrtopoT_Edge {
    RtrtopoT_Vertex *vertex_a;
    RtrtopoT_Vertex *vertex_b;
    void *client_state;
    uint8_t visited;
};

/* One subnet of a switch: address and mask. */
struct RtrtopoT_Subnet {
    uint32_t address;
    uint32_t mask;
};

/* A member of a cloud: the interface and its client state (plain allocation). */
struct RtrtopoT_Cloud_Vertex {
    void *intf_ptr;
    void *client_state;
};

/* A frame-relay or ATM cloud keyed by its subnet (plain allocation). */
struct RtrtopoT_Cloud {
    uint32_t address;
    uint32_t mask;
    PrgT_List *members; /* RtrtopoT_Cloud_Vertex, owned */
};

/* One hop of an MPLS path (plain allocation). */
struct RtrtopoT_Path_Node {
    char *name;       /* owned copy, or NULL */
    uint32_t address; /* 0 when not set */
};

/* One MPLS label-switched path (plain allocation). */
struct RtrtopoT_Path {
    char *name;      /* owned copy */
    int32_t type;    /* nonzero static, 0 dynamic */
    PrgT_List *hops; /* RtrtopoT_Path_Node, owned */
    void *client_state;
    RtrT_Router_Desc *rtr_desc; /* the router the path belongs to */
};

/* One PVC entry: its two ends, end A first. */
struct RtrtopoT_Pvc {
    RtrtopoT_Cloud_Vertex end_a;
    RtrtopoT_Cloud_Vertex end_b;
};

/* An aggregate interface record of a vertex (plain allocation): four word-sized slots; the
 * third is an owned block released with the record. */
struct RtrtopoT_Agg_Intf {
    void *slot1;
    void *slot2;
    void *block;
    void *slot4;
};

/* One graph (pooled, one per block). */
struct RtrtopoT_Topology {
    PrgT_List *routers;                  /* router vertices in order of addition */
    PrgT_List *subnets;                  /* subnet vertices in order of addition */
    PrgT_List *switches;                 /* switch and layer-3 switch vertices in order of addition */
    PrgT_List *clouds;                   /* RtrtopoT_Cloud in order of addition */
    PrgT_List *paths;                    /* RtrtopoT_Path, newest first; NULL before the first path */
    PrgT_List *pvcs;                     /* RtrtopoT_Pvc */
    RtrT_Topo_Destroy_Proc destroy_proc; /* may be NULL */
    PrgT_String_Hash_Table *router_table;
    PrgT_String_Hash_Table *subnet_table;
    PrgT_String_Hash_Table *switch_table;
    PrgT_String_Hash_Table *cloud_table;
};

/* Graph: a new empty graph, NULL when out of memory. */
RtrtopoT_Topology *rtr_IP_topo_create(RtrT_Topo_Destroy_Proc destroy_proc) noexcept;
void rtr_IP_topo_init(RtrtopoT_Topology *topo_ptr, RtrT_Topo_Destroy_Proc destroy_proc) noexcept;
void rtr_IP_topo_destroy(RtrtopoT_Topology *topo_ptr) noexcept;

/* Vertices: the _create functions make a vertex outside any graph, the _add functions create it,
 * enter it and return it. Out of memory they return NULL; an _add function then releases the
 * client state it was given with the graph's destroy procedure (the graph takes the state in
 * every case). */
RtrtopoT_Vertex *rtr_IP_topo_router_create(const char *router_name, void *client_state_ptr) noexcept;
void rtr_IP_topo_router_data_init(RtrtopoT_Vertex *vertex_ptr, const char *router_name) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_router_add(RtrtopoT_Topology *topo_ptr, const char *router_name, void *client_state_ptr) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_subnet_create(uint32_t ip_address, uint32_t subnet_mask, void *client_state_ptr) noexcept;
void rtr_IP_topo_subnet_data_init(RtrtopoT_Vertex *vertex_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_subnet_add(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask,
                                        void *client_state_ptr) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_switch_create(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t ip_mask,
                                           void *client_state_ptr) noexcept;
void rtr_IP_topo_switch_init(RtrtopoT_Vertex *vertex_ptr, uint32_t ip_address, uint32_t ip_mask) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_switch_add(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t ip_mask,
                                        void *client_state_ptr) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_layer3_switch_add(RtrtopoT_Topology *topo_ptr, const char *node_name, const char *intf_name,
                                               uint32_t ip_address, uint32_t subnet_mask, void *client_state_ptr) noexcept;
void rtr_IP_topo_layer3_switch_node_intf_add(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_ptr, const char *node_name,
                                             const char *intf_name) noexcept;
void rtr_IP_topo_switch_ip_subnet_add(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_ptr, uint32_t ip_address,
                                      uint32_t subnet_mask) noexcept;

/* Lookups: NULL when absent. */
RtrtopoT_Vertex *rtr_IP_topo_router_find(RtrtopoT_Topology *topo_ptr, const char *router_name) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_subnet_find(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_switch_find(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t ip_mask) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_layer3_switch_find(RtrtopoT_Topology *topo_ptr, const char *node_name,
                                                const char *intf_name) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_switch_find_by_number(RtrtopoT_Topology *topo_ptr, int32_t number) noexcept;
RtrtopoT_Vertex *rtr_IP_topo_switch_find_by_name(RtrtopoT_Topology *topo_ptr, const char *name) noexcept;
RtrtopoT_Cloud *rtr_IP_topo_cloud_find(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept;

/* Vertex data */
void *rtr_IP_topo_vertex_state_get(const RtrtopoT_Vertex *vertex_ptr) noexcept;
uint32_t rtr_IP_topo_switch_subnet_ip_get(const RtrtopoT_Vertex *vertex_ptr, int32_t index) noexcept;
uint32_t rtr_IP_topo_switch_subnet_mask_get(const RtrtopoT_Vertex *vertex_ptr, int32_t index) noexcept;
RtrtopoT_Subnet *rtr_IP_topo_switch_subnet_create() noexcept;
RtrtopoT_Subnet *rtr_IP_topo_subnet_copy(const RtrtopoT_Vertex *vertex_ptr) noexcept;
void rtr_IP_topo_vertex_visited_set(RtrtopoT_Vertex *vertex) noexcept;
int32_t rtr_IP_topo_vertex_visited_get(const RtrtopoT_Vertex *vertex) noexcept;
void rtr_IP_topo_visit_info_init(RtrtopoT_Topology *topo_ptr) noexcept;
/* Makes `location` the vertex's location, releasing the one it replaces. */
void rtr_IP_topo_vertex_location_set(RtrtopoT_Vertex *vertex_ptr, RtrT_Location *location) noexcept;

/* Edges. rtr_IP_topo_edge_add returns 0, releasing the client state with the graph's destroy
 * procedure, when an end is missing or the edge cannot be made. */
RtrtopoT_Edge *rtr_IP_topo_edge_create(void *client_state_ptr) noexcept;
int32_t rtr_IP_topo_edge_add(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_a, RtrtopoT_Vertex *vertex_b,
                             void *client_state_ptr) noexcept;
/* The vertex's own edge list (not a copy); the neighbour is end A, or end B when end A is the vertex. */
PrgT_List *rtr_IP_topo_neighbors_get(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex) noexcept;
/* A new list (the caller's, release with prg_list_destroy(list, 0)) of the far end of each edge. */
PrgT_List *rtr_IP_topo_neighbor_vertices_get(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex) noexcept;
int32_t rtr_IP_topo_edge_count(RtrtopoT_Topology *topo_ptr) noexcept;
void rtr_IP_topo_edge_ref_remove(RtrtopoT_Vertex *vertex_ptr, RtrtopoT_Edge *remove_edge_ptr) noexcept;
int32_t rtr_IP_topo_edge_remove(RtrtopoT_Topology *topo_ptr, RtrtopoT_Edge *edge) noexcept;
int32_t rtr_IP_topo_edge_remove_by_vertices(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_a,
                                            RtrtopoT_Vertex *vertex_b) noexcept;
/* Takes the vertex and its edges out of the graph; the vertex then belongs to the caller. */
int32_t rtr_IP_topo_vertex_remove(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex) noexcept;

/* Display and ordering */
/* Writes the display text into dest_ptr (at least 64 bytes; a router's name length plus one). */
void rtr_IP_topo_string_get(const RtrtopoT_Vertex *vertex, char *dest_ptr) noexcept;
int32_t rtr_IP_topo_subnets_compare_proc(const void *a_ptr, const void *b_ptr) noexcept;
int32_t rtr_IP_topo_switches_compare_proc(const void *a_ptr, const void *b_ptr) noexcept;
int32_t rtr_IP_topo_vertex_compare_proc(const void *a, const void *b) noexcept;
void rtr_IP_topo_print(RtrtopoT_Topology *topo_ptr) noexcept;
void rtr_IP_topo_paths_print(RtrtopoT_Topology *topo_ptr) noexcept;

/* Clouds */
RtrtopoT_Cloud *rtr_IP_topo_cloud_add(RtrtopoT_Topology *topo_ptr, uint32_t ip_address, uint32_t subnet_mask) noexcept;
RtrtopoT_Cloud_Vertex *rtr_IP_topo_cloud_vertex_add(RtrtopoT_Cloud *cloud_ptr, void *router_name, void *intf_ptr,
                                                    int32_t at_head) noexcept;
void *rtr_IP_topo_cloud_vertex_client_state_access(const RtrtopoT_Cloud_Vertex *cloud_vertex_ptr) noexcept;

/* Paths. A path takes its first hop in every case: when the path cannot be made (NULL), the hop
 * is released. */
RtrtopoT_Path *rtr_IP_topo_path_create(const char *name, int32_t type, RtrtopoT_Path_Node *first_hop, void *client_state,
                                       RtrT_Router_Desc *rtr_desc) noexcept;
RtrtopoT_Path *rtr_IP_topo_path_add(RtrtopoT_Topology *topo_ptr, const char *name, int32_t type, RtrtopoT_Path_Node *first_hop,
                                    void *client_state, RtrT_Router_Desc *rtr_desc) noexcept;
RtrtopoT_Path *rtr_IP_topo_path_access(RtrtopoT_Topology *topo_ptr, int32_t index) noexcept;
int32_t rtr_IP_topo_path_num_get(RtrtopoT_Topology *topo_ptr) noexcept;
const char *rtr_IP_topo_path_access_name(const RtrtopoT_Path *path) noexcept;
void *rtr_IP_topo_path_access_client_state(const RtrtopoT_Path *path) noexcept;
RtrT_Router_Desc *rtr_IP_topo_path_access_rtr_desc(const RtrtopoT_Path *path) noexcept;
int32_t rtr_IP_topo_path_type_get(const RtrtopoT_Path *path_obj_ptr) noexcept;
RtrtopoT_Path_Node *rtr_IP_topo_path_node_create(const char *name, uint32_t address) noexcept;
void rtr_IP_topo_path_add_node(RtrtopoT_Path *path, RtrtopoT_Path_Node *hop) noexcept;
RtrtopoT_Path_Node *rtr_IP_topo_path_node_access(const RtrtopoT_Path *path, int32_t index) noexcept;
int32_t rtr_IP_topo_path_nodes_num(const RtrtopoT_Path *path) noexcept;
void rtr_IP_topo_path_node_set_ip(RtrtopoT_Path_Node *hop, uint32_t address) noexcept;
const char *rtr_IP_topo_path_node_access_name(const RtrtopoT_Path_Node *path_node_ptr) noexcept;
uint32_t rtr_IP_topo_path_node_access_ip(const RtrtopoT_Path_Node *path_node_ptr) noexcept;

/* Release operations */
void rtr_IP_topo_vertex_destroy(RtrtopoT_Vertex *vertex_ptr) noexcept;
void rtr_IP_topo_edge_destroy(RtrtopoT_Edge *edge_ptr) noexcept;
void rtr_IP_topo_cloud_destroy(RtrtopoT_Cloud *cloud_ptr) noexcept;
void rtr_IP_topo_path_destroy_all(RtrtopoT_Topology *topo_ptr) noexcept;
void rtr_IP_topo_pvc_destroy_all(RtrtopoT_Topology *topo_ptr) noexcept;
RtrtopoT_Agg_Intf *rtr_IP_topo_agg_intf_create() noexcept;
void rtr_IP_topo_agg_intf_destroy(RtrtopoT_Agg_Intf *agg_intf_ptr) noexcept;

extern "C" {
/* The prefix length of a mask: 0 for 0, else 32 minus its trailing zero bits. */
RTR_API int32_t rtr_IP_mask_int_to_slash_number(uint32_t mask_value) noexcept;
/* Orders two subnet records (address first) by address as unsigned values, in the host's list
 * convention: 1 when a's address is lower (a belongs before b), -1 when higher, 0 when equal;
 * the masks are not compared. */
RTR_API int32_t rtr_subnet_addresses_compare(const void *elem_a, const void *elem_b) noexcept;
}

#endif
