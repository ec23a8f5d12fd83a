/* The client state of an edge of the IP topology graph: which interfaces and vertices a link
 * joins and what kind of link it is. */
#ifndef PELLARIN_RTR_TOPO_LINK_H
#define PELLARIN_RTR_TOPO_LINK_H

#include <cstdint>

typedef struct RtrT_Interface RtrT_Interface;
struct RtrtopoT_Vertex;

struct RtrT_Topo_Link_State {
    int32_t link_kind;  /* 1 router to router, 2 router to a cloud, switch or subnet, 3 router to edge LAN */
    int32_t cloud_kind; /* kind 2: 0 and 1 clouds, 2 serial switch, 3 layer-3 tunnel cloud, 4 FR/ATM switch */
    RtrT_Interface *intf_a;   /* end A's interface (not owned) */
    RtrtopoT_Vertex *vertex_a;
    RtrT_Interface *intf_b;   /* end B's interface for kind 1; NULL otherwise (not owned) */
    RtrtopoT_Vertex *vertex_b;
};

/* A new link state (plain allocation, released with rtr_network_link_state_destroy); never NULL. */
RtrT_Topo_Link_State *rtr_network_link_state_create(int32_t link_kind, int32_t cloud_kind, RtrT_Interface *intf_a,
                                                    RtrtopoT_Vertex *vertex_a, RtrT_Interface *intf_b,
                                                    RtrtopoT_Vertex *vertex_b) noexcept;
void rtr_network_link_state_destroy(RtrT_Topo_Link_State *link_state) noexcept;

/* Incremental runs: an ATM or frame-relay interface whose network (or a subinterface's) the
 * existing model holds as a serial network becomes "serial:DS0" with all its subinterfaces;
 * otherwise each gets the port type of `media_type` at its own link data rate. */
void rtr_router_incr_atm_fr_port_convert(RtrT_Interface *intf_ptr, int media_type, char *port_type) noexcept;
/* The interface's network number (address AND mask) as signed decimal text into `buff` (256
 * bytes); 0, buff untouched, when the primary address does not parse or is 0. */
int32_t rtr_get_address_mask_buf(RtrT_Interface *intf_ptr, char *buff) noexcept;

#endif
