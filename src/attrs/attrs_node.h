/* What the attribute writers read of a node itself rather than of its attributes. */
#ifndef PELLARIN_ATTRS_NODE_H
#define PELLARIN_ATTRS_NODE_H

#include "ets_obj.h"

/* The node's "machine type" as its self-description states it; NULL when it names none. The
 * text belongs to the host and is only read. */
const char *rtr_node_machine_type_get(EtsT_Obj_Handle node_obj_h) noexcept;

#endif
