/* Incremental imports over a network first imported from a network-inventory server: the
 * recursive subnet layout after external AS nodes or edge LANs were added, and each PVC's half
 * in the layer-2 mapping tables of its end interfaces, derived from the PVC's name
 * "node/interface(address)<->node/interface(address)". */
#ifndef PELLARIN_RTR_NETWORK_TOVISI_H
#define PELLARIN_RTR_NETWORK_TOVISI_H

#include <stddef.h>

#include "ets_objlist.h"

/* Lays out the subnets below `parent_hndl` deepest first, then the parent; `obj_lptr` is handed
 * to the layout (not released). */
void tovisi_subnet_layout(EtsT_Obj_Handle model, EtsT_Obj_Handle parent_hndl, EtsT_Obj_List *obj_lptr) noexcept;
/* Writes the PVC halves of the listed nodes; nothing for NULL. */
void rtr_network_dci_over_tovisi_l2_map_configure(EtsT_Obj_List *node_lptr) noexcept;
/* Splits one side "node/interface(address)" into the three buffers (each `size` bytes; texts are
 * cut to fit). A side without "/" gives empty names; without "(" an empty address. */
void rtr_network_dci_over_tovisi_pvc_name_parse(const char *pvc_name, char *node_name, char *intf_name, char *address,
                                                size_t size) noexcept;
/* Writes one half of a PVC on one node's interface or subinterface row. */
void rtr_network_dci_over_tovisi_half_pvc_attr_set(EtsT_Obj_Handle node_obj_h, const char *pvc_model_str, const char *pvc_name,
                                                   const char *intf_str, const char *address) noexcept;

#endif
