/* Host network model and topology: the current model, its top object, subnets, nodes and
 * links, topology queries, node models (host/models/) and the project file.
 *
 * There is one current model at a time. Its top object "top" holds subnets and nodes; a node
 * is created from a node model named by its data file (host/models/<model>.json) and has that
 * model's attributes; links join two nodes, each end naming the node's port (interface).
 * Subnets, links and the top object accept any attribute. Object kinds in queries: 11 or 2
 * nodes, 7 (or 3, 4, 15) links, 8 subnets, 1 any object.
 *
 * Associations: a duplex link is associated with both of its end nodes in both directions; a
 * simplex link (a PVC) with its source in direction 0 or 3 and its destination in direction 1
 * or 4. A node is associated with the links so found and, through them, with the nodes at
 * their other ends.
 */
#ifndef PELLARIN_HOST_ETS_TOPO_H
#define PELLARIN_HOST_ETS_TOPO_H

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- the model --------------------------------------------------------------------------- */

/* The current model into *out (when out is not NULL), returned as well; invalid when there is
 * none. `flag` is accepted and ignored. */
PRG_API EtsT_Obj_Handle Ets_Model_Current_Get(EtsT_Obj_Handle *out, int32_t flag) ETS_NOEXCEPT;
/* 1 when the handle is no live model. */
PRG_API VosT_Boolean Ets_Model_Invalid(EtsT_Obj_Handle model) ETS_NOEXCEPT;
/* Replaces the current model by a new empty one of that name (NULL: "Untitled"); the old
 * model's handles become invalid. Returns the new model. */
PRG_API EtsT_Obj_Handle Ets_Model_New(EtsT_Obj_Handle *out, const char *name) ETS_NOEXCEPT;
/* Removes every object of the model but keeps its name; 0 for an invalid model. */
PRG_API int32_t Ets_Model_Clear(EtsT_Obj_Handle model) ETS_NOEXCEPT;
/* The model's name into buf; 0 for an invalid model. */
PRG_API int32_t Ets_Model_Name_Get(EtsT_Obj_Handle model, char *buf, size_t size) ETS_NOEXCEPT;
/* The model's top object; invalid for an invalid model. */
PRG_API EtsT_Obj_Handle Ets_Topo_Top_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model) ETS_NOEXCEPT;

/* ---- creating and finding objects -------------------------------------------------------- */

/* A new subnet named `name` below `parent` (the top object or a subnet); invalid on failure. */
PRG_API EtsT_Obj_Handle Ets_Topo_Subnet_Create(EtsT_Obj_Handle *out, EtsT_Obj_Handle parent, const char *name) ETS_NOEXCEPT;
/* A new node of node model `node_model` named `name` below `parent` (the top object or a
 * subnet), with the model's default attributes. Invalid when the parent is no top object or
 * subnet or the node model cannot be loaded (the reason goes to the error print). */
PRG_API EtsT_Obj_Handle Ets_Topo_Node_Create(EtsT_Obj_Handle *out, EtsT_Obj_Handle parent, const char *name,
                                             const char *node_model) ETS_NOEXCEPT;
/* The first-created node of the model whose name equals `name` exactly; invalid when none. */
PRG_API EtsT_Obj_Handle Ets_Topo_Node_Find(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, const char *name) ETS_NOEXCEPT;
/* A new link named `name` (NULL: "<a> <-> <b>") between port `port_a` of node `a` and port
 * `port_b` of node `b` (ports may be NULL); duplex 1 for a link, 0 for a directed connection
 * from a to b. Invalid when either end is no node of the same model. */
PRG_API EtsT_Obj_Handle Ets_Topo_Link_Create(EtsT_Obj_Handle *out, EtsT_Obj_Handle a, const char *port_a, EtsT_Obj_Handle b,
                                             const char *port_b, const char *name, VosT_Boolean duplex) ETS_NOEXCEPT;
/* End `end` (0 or 1) of a link: its node into *node and its port text into port (when port is
 * not NULL; "" when the end names no port). 0 for an invalid link or end, or a link taken out
 * of the model. */
PRG_API int32_t Ets_Topo_Link_End_Get(EtsT_Obj_Handle link, int32_t end, EtsT_Obj_Handle *node, char *port,
                                      size_t size) ETS_NOEXCEPT;
/* The object of hierarchical name `hname` ("top.Imported Network.R1"), looked up from the model
 * (or from an object's level); invalid when none. Names may themselves contain dots. */
PRG_API EtsT_Obj_Handle Ets_Obj_From_Hname_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model_or_object,
                                               const char *hname) ETS_NOEXCEPT;

/* ---- topology queries -------------------------------------------------------------------- */

/* Number of the model's objects of that kind. */
PRG_API int32_t Ets_Topo_Object_Count_Get(EtsT_Obj_Handle model, int32_t kind) ETS_NOEXCEPT;
/* The index-th object of that kind, in creation order; invalid when out of range. */
PRG_API EtsT_Obj_Handle Ets_Topo_Object_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle model, int32_t kind,
                                            int32_t index) ETS_NOEXCEPT;
/* Number of objects of `kind` associated with `object` in direction `assoc` (see above). */
PRG_API int32_t Ets_Topo_Assoc_Count_Get(EtsT_Obj_Handle object, int32_t assoc, int32_t kind) ETS_NOEXCEPT;
/* The index-th such object; invalid when out of range. */
PRG_API EtsT_Obj_Handle Ets_Topo_Assoc_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle object, int32_t assoc, int32_t kind,
                                           int32_t index) ETS_NOEXCEPT;
/* Appends to `list` one copy of the handle of each such object, each from prg_mem_alloc (the
 * list's owner frees them). 1 when listed (also when there are none), 0 for an invalid object
 * or a NULL list. */
PRG_API int32_t Ets_Topo_Assoc_List_Get(EtsT_Obj_Handle object, int32_t assoc, int32_t kind, PrgT_List *list) ETS_NOEXCEPT;

/* ---- node models ------------------------------------------------------------------------- */

/* Uses `dir` for node-model files from now on (NULL: the environment's PELLARIN_MODEL_DIR,
 * else the built-in folder) and forgets the models loaded so far; nodes keep theirs. */
PRG_API void Ets_Node_Model_Dir_Set(const char *dir) ETS_NOEXCEPT;
/* Defines (or replaces) node model `name` from JSON text in the node-model file format, so tests
 * can use trimmed models. 0 with the reason in err (when err is not NULL) on a bad definition. */
PRG_API int32_t Ets_Node_Model_Register(const char *name, const char *json_text, char *err, size_t err_size) ETS_NOEXCEPT;
/* 1 when node model `name` is defined or loads from its file. */
PRG_API int32_t Ets_Node_Model_Exists(const char *name) ETS_NOEXCEPT;

/* ---- the project file -------------------------------------------------------------------- */

/* Writes the model to `path` as a project file (JSON). The file is written beside `path` under
 * a temporary name and renamed into place, so `path` always holds a whole project. 0 with the
 * reason in err on failure. */
PRG_API int32_t Ets_Project_Save(EtsT_Obj_Handle model, const char *path, char *err, size_t err_size) ETS_NOEXCEPT;
/* Reads a project file into a new model that becomes the current one (*out receives it when
 * out is not NULL). A damaged or foreign file changes nothing and gives 0 with the reason. */
PRG_API int32_t Ets_Project_Load(const char *path, EtsT_Obj_Handle *out, char *err, size_t err_size) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
