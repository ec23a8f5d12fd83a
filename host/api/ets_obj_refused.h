/* A diagnostic of the host object model for tests and runs that check node models against
 * their writers. */
#ifndef PELLARIN_HOST_ETS_OBJ_REFUSED_H
#define PELLARIN_HOST_ETS_OBJ_REFUSED_H

#include <stdint.h>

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

#ifdef __cplusplus
}
#endif

#endif
