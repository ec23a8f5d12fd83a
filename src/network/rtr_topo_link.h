/* The client states that the code building an IP topology graph hangs on it: a router vertex's
 * router description, a subnet's or switch's model object with its duplicate-address flag, and
 * an edge's link (which interfaces and vertices it joins and what kind of link it is); and the
 * destroy procedure that releases each of them when the graph discards it. */
#ifndef PELLARIN_RTR_TOPO_LINK_H
#define PELLARIN_RTR_TOPO_LINK_H

#include <cstdint>

#include "ets_obj.h"

typedef struct RtrT_Interface RtrT_Interface;
typedef struct RtrT_Router_Desc RtrT_Router_Desc;
struct RtrtopoT_Vertex;

/* The client state of a router vertex (plain allocation, released with the general free). */
struct RtrT_Topo_Router_State {
    RtrT_Router_Desc *rtr_desc; /* the router's description; its node handle names the node */
    RtrtopoT_Vertex *vertex;    /* the router's vertex in the graph */
};

/* The client state of a subnet vertex ("(RTR) RtrT_Topo_Subnet_State_pmh", 10 per block). */
struct RtrT_Topo_Subnet_State {
    EtsT_Obj_Handle object; /* the model's subnet or link object; invalid at creation */
    int32_t reserved;
    int32_t duplicate_address; /* 1 when the subnet holds duplicate addresses */
};

/* The client state of a switch vertex ("(RTR) RtrT_Topo_Switch_State_pmh", 10 per block). */
struct RtrT_Topo_Switch_State {
    EtsT_Obj_Handle object; /* the model's switch or cloud node; invalid at creation */
    int32_t reserved;
    int32_t duplicate_address; /* 1 when the switch joins duplicate addresses */
};

struct RtrT_Topo_Link_State {
    int32_t link_kind;      /* 1 router to router, 2 router to a cloud, switch or subnet, 3 router to edge LAN */
    int32_t cloud_kind;     /* kind 2: 0 and 1 clouds, 2 serial switch, 3 layer-3 tunnel cloud, 4 FR/ATM switch */
    RtrT_Interface *intf_a; /* end A's interface (not owned) */
    RtrtopoT_Vertex *vertex_a;
    RtrT_Interface *intf_b; /* end B's interface for kind 1; NULL otherwise (not owned) */
    RtrtopoT_Vertex *vertex_b;
};

/* New zeroed states from their pools; NULL when out of memory. */
RtrT_Topo_Link_State *rtr_network_link_state_create() noexcept;
void rtr_network_link_state_destroy(RtrT_Topo_Link_State *link_state_ptr) noexcept;
RtrT_Topo_Subnet_State *rtr_network_topo_subnet_state_create() noexcept;
void rtr_network_subnet_state_destroy(RtrT_Topo_Subnet_State *subnet_state_ptr) noexcept;
RtrT_Topo_Switch_State *rtr_network_topo_switch_state_create() noexcept;
void rtr_network_switch_state_destroy(RtrT_Topo_Switch_State *switch_state_ptr) noexcept;
/* The graph's destroy procedure for these states: 0 router state (general free), 1 subnet,
 * 2 switch, 3 link state; any other kind is left alone. */
void rtr_topo_destroy_state_proc(void *client_state_ptr, int32_t type) noexcept;

/* Port types of one router from the links of its graph vertex: a frame-relay or ATM interface
 * is typed by the first edge that names it; in an incremental run (serial clouds not refused)
 * an unlinked physical one goes through rtr_router_incr_atm_fr_port_convert; every other
 * interface gets the type of its media and link data rate. */
struct RtrtopoT_Topology;
void rtr_router_topo_ports_change(RtrtopoT_Topology *topo_ptr, RtrT_Topo_Router_State *router_state) noexcept;
/* Incremental runs: an ATM or frame-relay interface whose network (or a subinterface's) the
 * existing model holds as a serial network becomes "serial:DS0" with all its subinterfaces;
 * otherwise each gets the port type of `media_type` at its own link data rate. */
void rtr_router_incr_atm_fr_port_convert(RtrT_Interface *intf_ptr, int media_type, char *port_type) noexcept;
/* The interface's network number (address AND mask) as signed decimal text into `buff` (256
 * bytes); 0, buff untouched, when the primary address does not parse or is 0. */
int32_t rtr_get_address_mask_buf(RtrT_Interface *intf_ptr, char *buff) noexcept;

#endif
