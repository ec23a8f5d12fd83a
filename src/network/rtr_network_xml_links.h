/* Names of the joining elements of the XML network description, computed from the IP topology
 * graph: link names and the names of switches and subnets that hold duplicate addresses. */
#ifndef PELLARIN_RTR_NETWORK_XML_LINKS_H
#define PELLARIN_RTR_NETWORK_XML_LINKS_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "network/rtr_ip_topo.h"

struct RtrT_Topo_Link_State;

/* Size of a link-name buffer. */
#define RTRC_XML_LINK_NAME_SIZE 512

/* The name of a link into `name` (RTRC_XML_LINK_NAME_SIZE bytes): "<side A> <-> <side B>" with
 * every "." made "_". A side on a router interface is "router / interface (a_b_c_d)" (without
 * the address part when the interface has none); a kind-2 far side is the switch or cloud's
 * display text (its duplicate-address name when flagged; "Layer3_" in front for a layer-3
 * switch); a kind-3 far side is the edge LAN's display text. Each side is cut to 255 characters. */
void rtr_network_xml_link_name_build(const RtrT_Topo_Link_State *link_state, char *name) noexcept;
/* "Duplicate Addresses In <display text of the vertex>" into `name` (256 bytes). */
void rtr_topo_problem_switch_name_get(const RtrtopoT_Vertex *vertex, char *name) noexcept;
void rtr_topo_problem_IP_subnet_name_get(const RtrtopoT_Vertex *vertex, char *name) noexcept;
/* The duplicate-address flag of a subnet or switch vertex's state; 0 for other vertices. */
int32_t rtr_topo_vertex_duplicate_address_get(const RtrtopoT_Vertex *vertex) noexcept;

/* The colour text of a link technology: 1, 3, 13, 14 "RGB003"; 2 "RGB303"; 5 "RGB330"; else "RGB000". */
const char *rtr_network_xml_link_color_from_technology_type(int32_t technology) noexcept;

/* The link model of a link modelled on an interface of `media_type` at `rate`: frame relay
 * "FR_link_adv" and ATM "ATM_adv" towards a cloud of their kind, a frame-relay/ATM switch or a
 * router port of the same media ("ppp_adv" otherwise); Ethernet and VLAN by the rate; FDDI,
 * token ring, EtherChannel by their kind; "ppp_adv" for the rest. `link` may be NULL. */
const char *rtr_network_xml_link_model_name_from_intf_media_type(int32_t media_type, double rate,
                                                                 const RtrT_Topo_Link_State *link) noexcept;

#ifdef __cplusplus
extern "C" {
#endif
/* Puts "Layer3_" in front of the name in place, cut to 255 characters (a 256-byte buffer). */
RTR_API void rtr_tunnel_cloud_name_build(char *name) noexcept;
#ifdef __cplusplus
}
#endif

#endif
