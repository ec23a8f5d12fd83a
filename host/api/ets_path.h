/* Host path objects: objects that are neither nodes nor links but run over a list of nodes, such
 * as a label-switched path (object kind 18). A path is made free-standing (Ets_Obj_Create), gets
 * its node model through its "model" attribute like a node, and joins the model when it is
 * installed over its nodes (Ets_Obj_Path_Install_Connect). A node's paths are its associations
 * of kind 18 (Ets_Topo_Assoc_*); a path's nodes its associations of node kind. A path taken out
 * with its node, or never installed, is freed with Ets_Obj_Destroy or with its model; removing
 * a node removes the paths over it. */
#ifndef PELLARIN_HOST_ETS_PATH_H
#define PELLARIN_HOST_ETS_PATH_H

#include "ets_obj.h"
#include "ets_objlist.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Object kind of a path. */
#define ETSC_OBJTYPE_PATH 18

/* Makes a free-standing object of `kind` in the current model: only paths (18) can be made this
 * way. Stores it in *out (when out is not NULL) and returns it; the invalid handle for any other
 * kind or when there is no model. */
PRG_API EtsT_Obj_Handle Ets_Obj_Create(EtsT_Obj_Handle *out, int32_t kind) ETS_NOEXCEPT;
/* The object's status in the host's interface (1 shown normally): 1 for a live object, which
 * this host takes as it is; 0 for an invalid handle. */
PRG_API int32_t Ets_Obj_UI_Status_Set(EtsT_Obj_Handle handle, int32_t status) ETS_NOEXCEPT;
/* Installs path `path` over the nodes of `nodes`, in list order (two or more installed nodes of
 * the path's model); a path already installed is moved. 1 when installed, 0 otherwise. */
PRG_API int32_t Ets_Obj_Path_Install_Connect(EtsT_Obj_Handle path, const EtsT_Obj_List *nodes) ETS_NOEXCEPT;
/* Number of installed paths of a model. */
PRG_API int32_t Ets_Model_Path_Count_Get(EtsT_Obj_Handle model) ETS_NOEXCEPT;
/* Installed path `index` of a model, in creation order; the invalid handle when there is none. */
PRG_API EtsT_Obj_Handle Ets_Model_Path_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, int32_t index) ETS_NOEXCEPT;
/* Aliases of an object: the names it answers besides its own (a path's end names them); count
 * and the alias at `index` (the object's own text, NULL when there is none). */
PRG_API int32_t Ets_Obj_Alias_Count_Get(EtsT_Obj_Handle handle) ETS_NOEXCEPT;
PRG_API const char *Ets_Obj_Alias_Get(EtsT_Obj_Handle handle, int32_t index) ETS_NOEXCEPT;
/* Gives endpoint `endpoint` of a link or path object the alias `alias`; the last two arguments
 * are the host's and unused here. */
PRG_API void dci_gen_link_aliases_for_one_endpoint_set(EtsT_Obj_Handle object, int32_t endpoint, const char *alias,
                                                       void *reserved_a, void *reserved_b) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
