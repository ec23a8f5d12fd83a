/* Host object lists and the object services that go with them: lists of object handles, the
 * model's objects or a container's children gathered into such a list, hierarchical names,
 * object types.
 *
 * An object list holds copies of handles; destroying it leaves the objects alone. Listing
 * functions append to the list in the model's order and cost one pass over what they list.
 */
#ifndef PELLARIN_HOST_ETS_OBJLIST_H
#define PELLARIN_HOST_ETS_OBJLIST_H

#include "ets_install.h" /* Ets_Obj_Uninstall and the other (un)installation calls */
#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EtsT_Obj_List EtsT_Obj_List;

/* Object type codes as Ets_Obj_Type_Get gives them. */
#define ETSC_OBJ_TYPE_TOP 0
#define ETSC_OBJ_TYPE_NODE 2
#define ETSC_OBJ_TYPE_LINK 7
#define ETSC_OBJ_TYPE_SUBNET 8
#define ETSC_OBJ_TYPE_PATH 18
/* An object that holds data for the model as a whole ("top.import_information"); it answers no
 * node, link or subnet query. */
#define ETSC_OBJ_TYPE_UTILITY 32

/* A new empty list (never NULL unless out of memory). */
PRG_API EtsT_Obj_List *Ets_Obj_List_Create(void) ETS_NOEXCEPT;
/* Releases the list (not the objects); NULL-safe. */
PRG_API void Ets_Obj_List_Destroy(EtsT_Obj_List *list) ETS_NOEXCEPT;
/* Number of handles; 0 for NULL. */
PRG_API int32_t Ets_Obj_List_Count_Get(const EtsT_Obj_List *list) ETS_NOEXCEPT;
/* The handle at `pos` (from 0; -1 the last, -2 the first) into *out, returned as well; the invalid
 * handle when out of range. */
PRG_API EtsT_Obj_Handle Ets_Obj_List_Object_Get(EtsT_Obj_Handle *out, const EtsT_Obj_List *list, int32_t pos) ETS_NOEXCEPT;
/* Inserts a copy of the handle at `pos` (-1 or past the end appends, -2 prepends). */
PRG_API void Ets_Obj_List_Insert(EtsT_Obj_List *list, EtsT_Obj_Handle handle, int32_t pos) ETS_NOEXCEPT;

/* Appends every object of the model of that kind (11/2 nodes, 7 links, 8 subnets, 1 any) in
 * creation order. 1 when listed, 0 for an invalid model or a NULL list. */
PRG_API int32_t Ets_Topo_Object_List_Get(EtsT_Obj_Handle model, int32_t kind, EtsT_Obj_List *list) ETS_NOEXCEPT;
/* Appends the children of that kind of a top object or subnet, in order. 1 when listed. */
PRG_API int32_t Ets_Topo_Child_List_Get(EtsT_Obj_Handle parent, int32_t kind, EtsT_Obj_List *list) ETS_NOEXCEPT;

/* Appends the links that connect nodes `a` and `b`, in a's order: for kind 7 the directed
 * connections (PVCs) going from a to b; for kinds 3, 4, 15 and 1 every link between the two,
 * duplex or directed either way. 1 when listed (possibly none), 0 for an invalid node, kind or
 * list. */
PRG_API int32_t Ets_Topo_Connect_List_Get(EtsT_Obj_Handle a, EtsT_Obj_Handle b, int32_t kind, EtsT_Obj_List *list) ETS_NOEXCEPT;
/* The index-th (from 0) of the connections Ets_Topo_Connect_List_Get lists, into *out and
 * returned; the invalid handle when there is none. */
PRG_API EtsT_Obj_Handle Ets_Topo_Connect_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle a, EtsT_Obj_Handle b, int32_t kind,
                                             int32_t index) ETS_NOEXCEPT;

/* The hierarchical name of an object below the top object ("Imported Network.R1"; the top
 * object itself gives "top"), allocated (prg_mem_free); NULL for an invalid handle. `flag` is
 * accepted and ignored. */
PRG_API char *Ets_Obj_Hname_Get(EtsT_Obj_Handle handle, int32_t flag) ETS_NOEXCEPT;
/* The object's type code (ETSC_OBJ_TYPE_*), -1 for an invalid handle or a table or row. */
PRG_API int32_t Ets_Obj_Type_Get(EtsT_Obj_Handle handle) ETS_NOEXCEPT;
/* 1 when type code `type` answers a query for kind `kind` (2/11 nodes, 7 links, 8 subnets, 1 any). */
PRG_API int32_t Ets_Obj_Type_Is_A(int32_t type, int32_t kind) ETS_NOEXCEPT;
/* The object's parent (a subnet or the top object) into *out; invalid for the top object,
 * links and invalid handles. */
PRG_API EtsT_Obj_Handle Ets_Obj_Parent_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle handle) ETS_NOEXCEPT;
/* Makes a subnet the first child subnet of its parent (the order child queries give). */
PRG_API int32_t Ets_Topo_Subnet_Move_First(EtsT_Obj_Handle subnet) ETS_NOEXCEPT;

/* Removes row `index` of a fetched table (the rows after it move up); 1 when removed. */
PRG_API int32_t Ets_Topo_Child_Delete(EtsT_Obj_Handle table, int32_t index) ETS_NOEXCEPT;
/* Gives an object with open attributes (links, subnets, the top object) the open compound
 * attributes of a dotted path ("Traffic Contract.Requested Traffic Contract.PCR"), each level
 * with one row, creating only the levels missing; 1 when the path is there afterwards. Lets a
 * writer set "Traffic Contract.Requested Traffic Contract.PCR.Outgoing" on a PVC link. */
PRG_API int32_t Ets_Obj_Attr_Open_Compound_Add(EtsT_Obj_Handle handle, const char *path) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
