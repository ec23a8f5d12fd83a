/* Cloud collapsing of the VLAN pass: the WAN clouds that inference created are gathered into a
 * "Network Cloud" subnet ("Collapse All") or into "Serial Cloud" and "ATM Cloud" subnets
 * ("Collapse per Protocol"), and subnets left without children are deleted. */
#ifndef PELLARIN_RTR_NETWORK_CLOUDS_H
#define PELLARIN_RTR_NETWORK_CLOUDS_H

#include <cstdint>

#include "ets_objlist.h"

/* One collection of clouds: the nodes gathered in walk order, the hierarchical name of the
 * deepest subnet holding all of them ("" for the top object; NULL before the first), the icon of
 * the subnet they go into. Texts are owned. */
struct RtrT_Post_Op_Vlan_Cloud_Info {
    EtsT_Obj_List *clouds;
    char *common_subnet_name;
    char *icon_name;
};

/* The collections of one pass (NULL until their first cloud). */
struct RtrT_Post_Op_Cloud_Collections {
    RtrT_Post_Op_Vlan_Cloud_Info *network = nullptr;
    RtrT_Post_Op_Vlan_Cloud_Info *serial = nullptr;
    RtrT_Post_Op_Vlan_Cloud_Info *atm = nullptr;
};

/* A new collection with an empty cloud list and a copy of the icon name; never NULL. */
RtrT_Post_Op_Vlan_Cloud_Info *rtr_core_cloud_info_create(const char *icon_name) noexcept;
/* Frees the texts, destroys the cloud list (not the nodes) and frees the record; NULL-safe. */
void rtr_core_cloud_info_destroy(RtrT_Post_Op_Vlan_Cloud_Info *info) noexcept;
/* Narrows the collection's common subnet name to the one holding the node too, and appends it. */
void rtr_core_add_cloud_to_list(RtrT_Post_Op_Vlan_Cloud_Info *info, EtsT_Obj_Handle node) noexcept;
void rtr_core_set_common_subnet_name(EtsT_Obj_Handle node, RtrT_Post_Op_Vlan_Cloud_Info *info) noexcept;
/* The longest run of whole leading "."-separated levels the two names share; a new text. Both
 * arguments (from the general allocator, may be NULL) are freed. */
char *rtr_core_common_subnet_get(char *sname1, char *sname2) noexcept;
/* Moves the collection's clouds into a new subnet `name` inside their common subnet and lays both
 * out; a collection of one cloud is left where it is. */
void rtr_core_collapse_clouds(EtsT_Obj_Handle model, RtrT_Post_Op_Vlan_Cloud_Info *info, const char *name) noexcept;
/* Destroys `subnet` when it has no children, else applies itself to each child subnet. */
void rtr_core_delete_empty_subnets(EtsT_Obj_Handle subnet) noexcept;

/* Adds a node of the pass (inferred, not a switch) to the collection its collapse mode (1 all,
 * 2 per protocol) puts it in, when it is a cloud. */
void rtr_core_cloud_candidate_test(EtsT_Obj_Handle node, int32_t mode, RtrT_Post_Op_Cloud_Collections *c) noexcept;
/* After the walk: collapses the collections of the mode, destroys them and deletes the subnets
 * left empty (nothing at all for mode 0). */
void rtr_core_clouds_collapse(EtsT_Obj_Handle model, int32_t mode, RtrT_Post_Op_Cloud_Collections *c) noexcept;

#endif
