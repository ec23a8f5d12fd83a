/* The codes of an interface record that the plugins' statement readers store: whether an
 * interface reaches one neighbour or several, and how a channel spreads its traffic. The values are stored in the records the plugins
 * fill, so they never change. Constants only: the readers include it without the record. */
#ifndef PELLARIN_RTR_INTERFACE_CODES_H
#define PELLARIN_RTR_INTERFACE_CODES_H

#include <stdint.h>

/* An interface's scope (RtrT_Interface.scope, Rtr_Interface_Scope_Set), as the file states it
 * for a subinterface or a unit ("point-to-point", "multipoint"); it decides the EIGRP timers and
 * the OSPF network type where the file sets none. */
enum : int32_t { RTRC_SCOPE_NOT_STATED = 0, RTRC_SCOPE_POINT_TO_POINT = 1, RTRC_SCOPE_MULTIPOINT = 2 };

/* The fields a channel hashes to choose the member link a frame leaves by
 * (RtrT_Interface_Channel_Aggr_Parm.distribution_algorithm): source, destination or both of the
 * MAC addresses, the IP addresses or the layer-4 ports. RTRC_DISTRIB_NONE: no method is set. */
enum : int32_t {
    RTRC_DISTRIB_SRC_MAC = 0,
    RTRC_DISTRIB_DST_MAC = 1,
    RTRC_DISTRIB_SRC_DST_MAC = 2,
    RTRC_DISTRIB_SRC_IP = 3,
    RTRC_DISTRIB_DST_IP = 4,
    RTRC_DISTRIB_SRC_DST_IP = 5,
    RTRC_DISTRIB_SRC_PORT = 6,
    RTRC_DISTRIB_DST_PORT = 7,
    RTRC_DISTRIB_SRC_DST_PORT = 8,
    RTRC_DISTRIB_NONE = 9,
};

#endif
