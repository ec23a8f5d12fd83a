/* The routing and policy attribute writers that are not built yet, each a strong empty
 * definition in its slot of the writer order, so that the real writer replaces this line
 * (a second definition fails to link). */
#include "attrs/intf_kinds.h"
#include "routing/routing_writers.h"

