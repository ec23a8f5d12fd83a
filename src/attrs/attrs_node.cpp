/* The node's machine type, read from the host's self-description of the node. */
#include "attrs/attrs_node.h"

#include "ets_selfdesc.h"

const char *rtr_node_machine_type_get(EtsT_Obj_Handle node_obj_h) noexcept {
    return Ets_Selfdesc_Core_Requirement_Get(Ets_Selfdesc_Get(node_obj_h), "machine type", 0);
}
