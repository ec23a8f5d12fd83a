/* The codes of an interface record that the plugins' statement readers store: whether an
 * interface reaches one neighbour or several. The values are stored in the records the plugins
 * fill, so they never change. Constants only: the readers include it without the record. */
#ifndef PELLARIN_RTR_INTERFACE_CODES_H
#define PELLARIN_RTR_INTERFACE_CODES_H

#include <stdint.h>

/* An interface's scope (RtrT_Interface.scope, Rtr_Interface_Scope_Set), as the file states it
 * for a subinterface or a unit ("point-to-point", "multipoint"); it decides the EIGRP timers and
 * the OSPF network type where the file sets none. */
enum : int32_t { RTRC_SCOPE_NOT_STATED = 0, RTRC_SCOPE_POINT_TO_POINT = 1, RTRC_SCOPE_MULTIPOINT = 2 };

#endif
