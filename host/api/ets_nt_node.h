/* Host network-model services on nodes and the model: node aliases (other names a node is
 * known by, such as the host name as a configuration spelled it), the name and type of each of
 * its ports, and the model's selection.
 * This host has no editor, so nothing is ever selected. */
#ifndef PELLARIN_HOST_ETS_NT_NODE_H
#define PELLARIN_HOST_ETS_NT_NODE_H

#include "ets_objlist.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A new list holding copies of the node's aliases, in order; the caller releases it with
 * prg_list_destroy (list, 1). NULL when the node has none or the handle is no node. */
PRG_API PrgT_List *Ets_Nt_Node_Aliases_Get(EtsT_Obj_Handle node) ETS_NOEXCEPT;
/* Replaces the node's aliases by copies of the texts of `list` (NULL or empty: none); the list
 * stays the caller's. 1 when set, 0 when the handle is no node. */
PRG_API int32_t Ets_Nt_Node_Aliases_Set(EtsT_Obj_Handle node, PrgT_List *list) ETS_NOEXCEPT;
/* The first-created node of `model` (a model handle) that has `alias` among its aliases
 * (exact comparison); invalid when none. Stored into *out when out is given. */
PRG_API EtsT_Obj_Handle Ets_Nt_Node_By_Alias_Find(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, const char *alias) ETS_NOEXCEPT;
/* Appends copies of the name and the type of each port the node was made with (kept in the
 * project file, so also for a node of a loaded model) to `names` and `types`, in port order;
 * the caller releases them with prg_list_destroy (list, 1). The number of ports; 0 for no node. */
PRG_API int32_t Ets_Nt_Node_Port_Types_Get(EtsT_Obj_Handle node, PrgT_List *names, PrgT_List *types) ETS_NOEXCEPT;
/* Gives the first port of the node named `port_name` the type `type` (a tab or line break in it
 * is kept as a space, as for the ports a node is made with). 1 when the node has such a port,
 * 0 otherwise (no node, no such port, NULL texts). */
PRG_API int32_t Ets_Nt_Node_Port_Type_Set(EtsT_Obj_Handle node, const char *port_name, const char *type) ETS_NOEXCEPT;
/* Number of selected objects of the model: always 0 here; -1 for an invalid model. */
PRG_API int32_t Ets_Model_Selected_Count_Get(EtsT_Obj_Handle model) ETS_NOEXCEPT;
/* Appends the selected objects of the model to `list` (none here); 1, or 0 for an invalid
 * model or a NULL list. */
PRG_API int32_t Ets_Model_Selected_List_Get(EtsT_Obj_Handle model, EtsT_Obj_List *list) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
