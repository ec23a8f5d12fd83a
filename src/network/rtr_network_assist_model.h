/* The model side of model-assistant links: the point-to-point link object a link specification
 * between two router interfaces becomes, finding it again by name, the interface row and port
 * names it connects, and the run's application of the model-assistant files' links through the
 * IP topology graph of the model's router nodes. */
#ifndef PELLARIN_RTR_NETWORK_ASSIST_MODEL_H
#define PELLARIN_RTR_NETWORK_ASSIST_MODEL_H

#include <string>

#include <cstdint>

#include "ets_obj.h"
#include "prg.h"

typedef struct RtrT_State RtrT_State;
typedef struct RtrT_Ma_File_State RtrT_Ma_File_State;
struct RtrT_Topo_Link_State;
struct RtrtopoT_Topology;

/* Creates the model link of a router-to-router link state: named by the XML link name, its
 * model by the source interface's media and data rate, its data rate, the transmitter and
 * receiver names of both ends' ports and the interface aliases of both ends. 1 when made; 0
 * when an interface has no row (a subinterface without one of its own connects through its
 * parent's) or a port has no names. */
int32_t rtr_network_link_in_model_build(RtrT_Topo_Link_State *link_state) noexcept;
/* The model link of a link state (to a router, or to a switch or subnet vertex's object);
 * *found 1 when found, else 0 and the invalid handle. */
EtsT_Obj_Handle rtr_network_link_info_in_model_find(RtrT_Topo_Link_State *link_state, int32_t *found) noexcept;
/* The link named `link_name` between the two nodes in either direction; *find_status 1 when
 * found, else 0 and the invalid handle. */
EtsT_Obj_Handle rtr_network_link_in_model_find(const char *link_name, EtsT_Obj_Handle src_obj_h, EtsT_Obj_Handle dest_obj_h,
                                               int32_t *find_status_ptr) noexcept;
/* The row of "IP Routing Parameters [0].Interface Information" whose "Name" is the interface
 * name exactly; -1 when none or the table is missing. */
int rtr_network_row_num_from_intf_name(EtsT_Obj_Handle rtr_obj_h, const char *intf_name) noexcept;
/* The receiver and transmitter names (512-byte buffers, emptied first) of the node's port of
 * that number; 1 when found. */
VosT_Boolean rtr_network_rtr_open_port_tx_rx_names_get(EtsT_Obj_Handle rtr_obj_h, int search_for_port_num, char *rx_name_buf,
                                                       char *tx_name_buf) noexcept;

/* The name a model-assistant specification's host stands for: a router vertex's name as it is,
 * else the name of the node it names (by its hierarchical name, or with "-" for "_" as device
 * keys write it). */
std::string rtr_network_ma_spec_host(RtrtopoT_Topology *topo, EtsT_Obj_Handle model, const char *host);
/* The graph of the current model's router nodes: a router vertex per node with an interface
 * table (a description of its interface rows and subinterface rows, whose node handle is the
 * node), a switch vertex per other node a link reaches, and an edge per link between them on
 * named interfaces. `desc_lptr` receives the descriptions (destroy them after the graph) and
 * `name_lptr` the switch vertices' names (prg_list_destroy(list, 1) after the graph). NULL when an
 * allocation fails; what the lists received stays theirs. */
RtrtopoT_Topology *rtr_network_model_topo_build(EtsT_Obj_Handle model, PrgT_List *desc_lptr, PrgT_List *name_lptr) noexcept;
/* After the links of `ma` were applied to the graph of `context` (an RtrT_Topo_Assist_Context of
 * a graph from rtr_network_model_topo_build): retypes the routers those links reach from their
 * links (rtr_router_topo_ports_change) and gives each frame-relay or ATM interface that one of
 * the applied links now reaches its link-decided type on its node's port of the same name. The
 * other ports keep the types the nodes were made with: the rows the graph is built from carry no
 * data rates, so their types are best as made. Returns the number of ports retyped. */
int32_t rtr_network_assist_port_types_carry(void *context, RtrT_Ma_File_State *ma) noexcept;

#endif
