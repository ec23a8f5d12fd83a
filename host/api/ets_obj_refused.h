/* A diagnostic of the host object model for tests and runs that check node models against
 * their writers. */
#ifndef PELLARIN_HOST_ETS_OBJ_REFUSED_H
#define PELLARIN_HOST_ETS_OBJ_REFUSED_H

#include <stdint.h>

#include "ets_obj.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Number of attribute operations a live handle's model refused: reads of an attribute the model
 * does not declare and writes it does not take. With PELLARIN_REFUSED_ATTRS set in the
 * environment each one is also printed on stderr ("refused attribute write: object 'r1'
 * 'Metric Information'"), so that a run lists every write a node model refuses. */
PRG_API int64_t Ets_Obj_Refused_Attrs_Count(void);

/* Number of writes the model took of a value that looks wrong for its column: an integer -1
 * where the column has no symbol of that code (the "unset" of the records, written where nothing
 * configured the value), or a number outside the range the column declares ("range": [low,
 * high] in its node model) that is none of its symbols. With PELLARIN_REFUSED_ATTRS set each one
 * is also printed on stderr ("doubtful attribute value: object 'r1' 'Metric' -1 (unset value
 * written)"). */
PRG_API int64_t Ets_Obj_Doubtful_Values_Count(void);

/* Called on each refused operation with the object's name ("object 'r1'") or the table's
 * ("table 'hsrp_subinterface_table'"), the attribute path and "read" or "write"; the texts live
 * for the call only. One hook at a time: a new one replaces the old, NULL removes it. */
typedef void (*EtsT_Obj_Refused_Hook)(const char *where, const char *path, const char *what, void *context);
PRG_API void Ets_Obj_Refused_Attrs_Hook_Set(EtsT_Obj_Refused_Hook hook, void *context);

/* Calls `visit` once for each column that holds a value of its own (one written, not its
 * column's default) in the object, table or row `handle`, in name order. A column is named by
 * the column names from the handle down joined by '.', without row indexes ("IP Routing
 * Parameters.Interface Information.Name"): a table column stands for the columns its rows hold,
 * or for itself when it holds only a symbol ("None"). Returns 0 for an invalid handle. A check
 * compares the columns writers can fill with those an import of real files fills. */
typedef void (*EtsT_Obj_Column_Visit)(const char *column, void *context);
PRG_API int32_t Ets_Obj_Written_Columns(EtsT_Obj_Handle handle, EtsT_Obj_Column_Visit visit, void *context);

/* As Ets_Obj_Written_Columns, with each distinct value the column holds as a person reads it: a
 * symbol by its name, a text in double quotes (a secret masked), a number in decimal. A check
 * of records written with nothing configured tells a number written from a symbol. */
typedef void (*EtsT_Obj_Value_Visit)(const char *column, const char *value, void *context);
PRG_API int32_t Ets_Obj_Written_Values(EtsT_Obj_Handle handle, EtsT_Obj_Value_Visit visit, void *context);

#ifdef __cplusplus
}
#endif

#endif
