/* The elements of the XML network description that join the imported devices, computed from
 * the IP topology graph: links (router to router, to a cloud or switch, to an edge LAN), the
 * cloud, switch and edge-LAN nodes they reach, MPLS paths and PVC demands. */
#ifndef PELLARIN_RTR_NETWORK_XML_JOINS_H
#define PELLARIN_RTR_NETWORK_XML_JOINS_H

#include <cstdint>

#include <libxml/tree.h>

#include "network/rtr_ip_topo.h"
#include "prg.h"

typedef struct RtrT_Interface RtrT_Interface;
struct RtrT_Topo_Link_State;
struct RtrT_Topo_Router_State;

/* EtherChannel links are modelled with at most this many members. */
#define RTRC_XML_ETHERCHANNEL_MAX_MEMBERS 4

/* The links of every router of `router_state_lptr` (RtrT_Topo_Router_State, in order) after
 * clearing the graph's visit marks: each edge becomes one "link", each cloud, switch or edge-LAN
 * vertex one "node" under `parent`, written when the walk first reaches it; the links are added
 * under `parent` after the walk, so they follow every node it wrote. */
void rtr_network_xml_links_export(xmlDocPtr doc, xmlNodePtr parent, RtrtopoT_Topology *topo,
                                  PrgT_List *router_state_lptr) noexcept;
/* One "path" per path of the graph, in list order. */
void rtr_network_xml_paths_export(xmlDocPtr doc, xmlNodePtr parent, RtrtopoT_Topology *topo) noexcept;
void rtr_network_xml_path_export(xmlNodePtr parent, const RtrtopoT_Path *path) noexcept;
void rtr_network_xml_path_elements_export(xmlNodePtr path_element, const RtrtopoT_Path *path) noexcept;
/* One "demand" per PVC entry between frame-relay/ATM interfaces that no conflicting link of
 * router A's interface suppresses; each written PVC is counted at both ends in the PVC mapping
 * table. */
void rtr_network_xml_pvcs_export(xmlDocPtr doc, xmlNodePtr parent, RtrtopoT_Topology *topo) noexcept;
void rtr_network_xml_pvc_export(xmlNodePtr parent, RtrtopoT_Topology *topo, const RtrtopoT_Pvc *pvc) noexcept;

/* "model" of a link modelled on `intf` at `rate`. */
void rtr_network_xml_link_model_set(xmlNodePtr link, const RtrT_Interface *intf, double rate,
                                    const RtrT_Topo_Link_State *link_state) noexcept;
/* The "data rate" attr ("%g" of the rate) in the link's first "attr" child, or a new one; nothing
 * for an Ethernet (4) link. */
void rtr_network_xml_link_data_rate_set(xmlNodePtr link, int32_t media_type, double rate) noexcept;
/* The first child element named exactly `name`, or NULL. */
xmlNodePtr rtr_network_xml_child_find(xmlNodePtr node, const char *name) noexcept;
/* The member-count attr of an EtherChannel link model ("Gig_EthCh_adv", "Fast_EthCh_adv"). */
void rtr_network_xml_link_etherchannel_set(xmlNodePtr link, int32_t member_count) noexcept;
/* Counts the members of the channel `intf` belongs to into *member_count: more than the maximum
 * is reported and cut to it; none is reported and makes *rate 0. */
void rtr_network_xml_etherchannel_check(RtrT_Interface *intf, double *rate, int32_t *member_count,
                                        const char *router_name) noexcept;
/* "Node A Interface Aliases [i]" (or "Node B ..." with `b_side`) per alias of the interface. */
void rtr_network_xml_link_aliases_build(xmlNodePtr link, RtrT_Interface *intf, int32_t b_side) noexcept;
/* The far cloud or switch of a kind-2 link, written once. */
void rtr_network_xml_cloud_LAN_create(xmlNodePtr parent, RtrtopoT_Topology *topo,
                                      const RtrT_Topo_Link_State *link_state) noexcept;
xmlNodePtr rtr_network_xml_switch_between_routers_export(xmlNodePtr parent, RtrtopoT_Topology *topo, RtrtopoT_Vertex *vertex,
                                                         const char *node_name) noexcept;
/* The far subnet of a kind-3 link, written once as an edge LAN; interface A's addresses become
 * its aliases (and leave the router's). */
void rtr_network_xml_edge_LAN_create(xmlNodePtr parent, RtrtopoT_Topology *topo, const RtrT_Topo_Link_State *link_state) noexcept;
xmlNodePtr rtr_network_xml_IP_subnet_export(xmlNodePtr parent, RtrtopoT_Topology *topo, RtrtopoT_Vertex *vertex,
                                            const char *node_name) noexcept;
/* The messages of different port rates and of EtherChannel member counts. */
void rtr_network_xml_port_datarate_warn(const char *router_a, const char *router_b, int32_t media_type) noexcept;
void rtr_network_xml_etherchannel_member_intf_warn(const char *intf_name, const char *router_name, int32_t member_count) noexcept;

#endif
