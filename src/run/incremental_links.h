/* Incremental runs: links that survive the replacement of a device's node. Links to
 * edge-connectivity objects are kept aside while the node is replaced and put back on the new
 * node; in a run over a model imported from the server, every link of a reimported device is
 * kept by the hierarchical names of its ends (rtr_state_tovisi_link_info_hptr) and reconnected
 * by the network build. */
#ifndef PELLARIN_RUN_INCREMENTAL_LINKS_H
#define PELLARIN_RUN_INCREMENTAL_LINKS_H

#include "ets_obj.h"
#include "import/rtr_state_inc_links.h"
#include "prg.h"

/* One kept link to an edge-connectivity object, with its transmitter and receiver texts. */
typedef struct RtrT_Inc_Link_Info {
    EtsT_Obj_Handle link;
    EtsT_Obj_Handle peer; /* the edge-connectivity object at the other end */
    char transmitter_a[256];
    char receiver_a[256];
    char transmitter_b[256];
    char receiver_b[256];
} RtrT_Inc_Link_Info;

RtrT_Inc_Link_Info *rtr_inc_link_info_create(void) noexcept;
void rtr_inc_link_info_destroy(RtrT_Inc_Link_Info *info) noexcept;

/* Takes the node's links to edge-connectivity objects out of the model into *link_lptr (an
 * empty list is destroyed and *link_lptr set to NULL). */
void rtr_inc_node_link_to_ecw_create(PrgT_List **link_lptr, EtsT_Obj_Handle node) noexcept;
/* Puts every kept link back between its peer (end a) and the new node (end b). */
void rtr_inc_node_link_to_ecw_reinstall(PrgT_List *link_lptr, EtsT_Obj_Handle node) noexcept;
/* Frees the records left in the list and the list; NULL is ignored. */
void rtr_inc_node_link_to_ecw_destroy(PrgT_List *link_lptr) noexcept;

/* Keeps the node's links (taken out of the model) in rtr_state_tovisi_link_info_hptr. */
void rtr_state_dci_over_tovisi_link_info_store(EtsT_Obj_Handle node) noexcept;
/* Reconnects the kept links by the hierarchical names of their ends and their ports, then empties
 * the table. A link whose ends are both found but whose ports are not goes back between its ends
 * with its texts as they were; a link an end of which is gone stays out of the model. */
void rtr_state_dci_over_tovisi_link_connect(EtsT_Obj_Handle model) noexcept;

/* Removes the LANs and workstations attached to the node, and the switches and clouds a
 * post-import step created next to it, with their own edge LANs. */
void rtr_state_remove_edge_LAN_for_device(EtsT_Obj_Handle node) noexcept;

/* True when the object is valid and has "IP Routing Parameters" or "Switch Port Configuration". */
bool rtr_state_device_has_ports_or_interfaces(EtsT_Obj_Handle obj) noexcept;

#endif
