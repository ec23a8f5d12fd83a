/* An IP topology graph of imported routers, built from the primary addresses of their
 * interfaces (subinterfaces included):
 * - a subnet that two interfaces of two different routers share is a router-to-router link
 *   (kind 1); routers sharing several subnets get one link per subnet;
 * - a subnet of three or more interfaces, or of two interfaces of one router, is a switch vertex
 *   joined to each interface by a router-to-switch link (kind 2);
 * - a subnet that only one interface reaches is an edge LAN: a subnet vertex joined by a kind 3
 *   link;
 * - a subnet in which two interfaces hold one address always becomes a switch (or, alone, a
 *   subnet) vertex whose state has the duplicate-address flag set.
 * Interfaces without an address (unnumbered ones included), with a zero mask or with a host mask
 * (/32, loopbacks) join nothing; a router without such interfaces is a vertex without edges.
 * A frame-relay or ATM PVC of an interface that maps the address of another router's interface
 * in its subnet becomes a PVC entry of the graph (each pair of interfaces once). */
#ifndef PELLARIN_RTR_TOPO_BUILD_H
#define PELLARIN_RTR_TOPO_BUILD_H

#include "network/rtr_ip_topo.h"
#include "prg.h"

/* A new graph (destroy procedure rtr_topo_destroy_state_proc) of the router descriptions in
 * `rtr_desc_lptr` (RtrT_Router_Desc, in list order; NULL entries are passed over); a router
 * vertex per description under its hostname, whose RtrT_Topo_Router_State is also appended to
 * `router_state_lptr` when that is given (the graph owns the states). Release the graph with
 * rtr_IP_topo_destroy. Linear in the interfaces. NULL when an allocation fails: what was built
 * is released and `router_state_lptr` is as it was. */
RtrtopoT_Topology *rtr_network_topo_build(const PrgT_List *rtr_desc_lptr, PrgT_List *router_state_lptr) noexcept;

#endif
