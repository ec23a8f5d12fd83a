/* The row writers of the BGP policy-list tables (one list into one row of "AS Path Lists",
 * "Community Lists" or "Extended Community Lists"). The table writers are declared with the
 * other routing writers (routing_writers.h). */
#ifndef PELLARIN_POLICY_LIST_WRITER_H
#define PELLARIN_POLICY_LIST_WRITER_H

#include "core/rtr_description.h"
#include "ets_obj.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_community_list.h"

/* "List Name" and "AS Path Configuration" (its rows, or "None" for a list without entries). */
void rtr_attrs_config_as_path_list(EtsT_Obj_Handle as_path_list_obj_h, RtrT_AS_Path_List *as_path_list_ptr) noexcept;
/* Number, type and "Community Number Groups"; upper-cases the well-known community names of
 * the list's groups in place. The description only names the router in warnings. */
void rtr_attrs_config_bgp_community_list(EtsT_Obj_Handle list_obj_h, RtrT_Community_List *list_ptr,
                                         RtrT_Router_Desc *rtr_desc) noexcept;
/* Number, type and "List Configuration"; a NULL list writes nothing. */
void rtr_attrs_config_ext_community_list(EtsT_Obj_Handle list_obj_h, RtrT_Ext_Community_List *list_ptr,
                                         RtrT_Router_Desc *rtr_desc) noexcept;

#endif
