/* Host object installation: taking objects out of their model without destroying them, putting
 * links back between two nodes, and removing objects for good.
 *
 * An object taken out (Ets_Obj_Uninstall) stays alive: its handle stays valid and its attributes
 * can be read and written, but no model list, container, node-name lookup, association query or
 * project file sees it. A link taken out is no longer attached to its ends (it remembers its
 * ports for when it comes back). A taken-out object is put back (links: Ets_Obj_Install_Connect
 * or Ets_Obj_Install_Connect_No_Trx), freed with Ets_Obj_Destroy, or freed with its model. */
#ifndef PELLARIN_HOST_ETS_INSTALL_H
#define PELLARIN_HOST_ETS_INSTALL_H

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Takes a link, a node (with every link attached to it), an empty subnet or a utility object out
 * of its model without destroying it. 1 when taken out; 0 for the top object, a subnet that still
 * holds objects, an object already out, or an invalid handle. */
PRG_API int32_t Ets_Obj_Uninstall(EtsT_Obj_Handle handle) ETS_NOEXCEPT;
/* 1 while the object is in its model, 0 when it is taken out or the handle is no live object. */
PRG_API int32_t Ets_Obj_Installed(EtsT_Obj_Handle handle) ETS_NOEXCEPT;
/* Installs link `link` (taken out or installed) between nodes `end_a` (its end 0) and `end_b`
 * (end 1). An end node the link had before keeps the port the link named there; when exactly one
 * of the two nodes was an end, the other node takes the port of the other former end (a node
 * replacing the old one). 1 when connected; 0 when the link or an end is no live object of the
 * current model or an end is no installed node. */
PRG_API int32_t Ets_Obj_Install_Connect(EtsT_Obj_Handle end_a, EtsT_Obj_Handle end_b, EtsT_Obj_Handle link) ETS_NOEXCEPT;
/* The same connection, without a transaction of its own, arguments in the order link, end a,
 * end b. */
PRG_API int32_t Ets_Obj_Install_Connect_No_Trx(EtsT_Obj_Handle link, EtsT_Obj_Handle end_a, EtsT_Obj_Handle end_b) ETS_NOEXCEPT;
/* Removes an object from its model for good, whether installed or taken out: a link, a node
 * with the links attached to it, an empty subnet, a utility object. Its handles become invalid.
 * 1 when removed; 0 for the top object, a subnet that still holds objects, an invalid handle. */
PRG_API int32_t Ets_Obj_Delete(EtsT_Obj_Handle handle) ETS_NOEXCEPT;
/* Moves an installed node or subnet into another container (the top object or a subnet) of the
 * same model; its links stay as they are. 1 when moved; 0 for an invalid handle, a link, the top
 * object, a container that is the object itself or lies inside it, or another model's container. */
PRG_API int32_t Ets_Obj_Reinstall(EtsT_Obj_Handle handle, EtsT_Obj_Handle parent) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
