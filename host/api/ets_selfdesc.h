/* Host self-descriptions of objects: the core requirements a node model states about the nodes
 * made from it, such as their "machine type" ("router", "firewall", ...). */
#ifndef PELLARIN_HOST_ETS_SELFDESC_H
#define PELLARIN_HOST_ETS_SELFDESC_H

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EtsT_Selfdesc EtsT_Selfdesc; /* host-private; lives as long as its object */

/* The self-description of an object (its node model); NULL for an invalid handle or an object
 * without one. */
PRG_API EtsT_Selfdesc *Ets_Selfdesc_Get(EtsT_Obj_Handle obj_h) ETS_NOEXCEPT;
/* The text of core requirement `name` (index 0 only): "machine type" is the node model's machine
 * type. NULL for a NULL self-description, another name or index, or an empty machine type. The
 * text belongs to the host. */
PRG_API const char *Ets_Selfdesc_Core_Requirement_Get(const EtsT_Selfdesc *selfdesc, const char *name,
                                                      int32_t index) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
