/* Model-assistant links and locations applied to the IP topology graph of an import: each link
 * specification becomes an edge between the router and switch vertices it names (unless one of
 * its interfaces is already connected), and each location specification a location record on
 * the router or switch vertex it names. */
#ifndef PELLARIN_RTR_TOPO_ASSIST_H
#define PELLARIN_RTR_TOPO_ASSIST_H

#include <cstdint>

#include "dci_ma.h"
#include "network/rtr_ip_topo.h"
#include "network/rtr_ma_file_state.h"

typedef struct RtrT_Interface RtrT_Interface;
typedef struct RtrT_State RtrT_State;

/* What the application needs of the network construction: the import's graph, whose router
 * vertices carry RtrT_Topo_Router_State records (rtr_network_topo_build makes such a graph), and
 * the run's model-assistant file list. */
struct RtrT_Topo_Assist_Context {
    RtrtopoT_Topology *topo;
    PrgT_List *ma_file_lptr;
    int32_t build_links; /* nonzero: router-to-router links also become model links */
    RtrT_State *state;   /* the run, for a re-layout after links were added; may be NULL */
};

/* Applies the links and locations of `new_ma_file_state_ptr` (left to the caller) to the graph
 * of the context; a link on an interface that another link already uses is reported and not
 * added; applying a link again sets the data rates of its interfaces (and of its model link).
 * With the context's build_links set, a new router-to-router link also becomes a model link,
 * and when one did and `relayout` is nonzero the model is laid out again. */
void rtr_network_build_assist_apply_for_routers(void *construction_state_ptr, RtrT_Ma_File_State *new_ma_file_state_ptr,
                                                int32_t relayout) noexcept;
/* The two vertices and interfaces a link specification names, router end first (a switch end
 * has no interface); all four NULL when nothing resolves. */
void rtr_topo_verts_and_intfs_find_by_linkspec(RtrtopoT_Topology *topo_ptr, const DciT_Ma_Link *link_ptr,
                                               RtrtopoT_Vertex **src_vert_pptr, RtrT_Interface **src_intf_pptr,
                                               RtrtopoT_Vertex **dest_vert_pptr, RtrT_Interface **dest_intf_pptr) noexcept;
/* The first edge of the vertex whose link state has the interface at either end, or NULL. */
RtrtopoT_Edge *rtr_topo_vertex_intf_in_use(RtrtopoT_Topology *topo_ptr, RtrtopoT_Vertex *vertex_ptr,
                                           const RtrT_Interface *intf_ptr) noexcept;
/* `length` + 1 zeroed bytes of the "(RTR) RtrT_Router_Clump string" category. */
char *rtr_network_build_string_alloc(size_t length) noexcept;

#endif
