/* Printing an object for a person, narrowed to what it holds: the `show` command's view of a
 * node, whose model has a table for every protocol the import may fill. */
#ifndef PELLARIN_HOST_ETS_OBJ_PRINT_H
#define PELLARIN_HOST_ETS_OBJ_PRINT_H

#include <stdint.h>

#include "ets_obj.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* As Ets_Obj_Print, leaving out each table and compound that holds no value: one without rows,
 * or whose rows hold no set value at any depth (a table's symbol, such as "None", is a value).
 * The port table of a node's attribute ("OSPF Parameters.Interface Information", given a row per
 * port by the host) holds a value only where a port's row holds more than the port's name: an
 * attribute of a protocol the node does not run is left out whole. The rows of a table that is
 * printed are all printed, so that their indexes stay. */
PRG_API void Ets_Obj_Print_Held(EtsT_Obj_Handle handle, void *out_file, int32_t indent) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
