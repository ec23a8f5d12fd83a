/* The codes of the multicast records: how PIM runs on an interface and how DVMRP treats the
 * routes it learns. The values are stored in the records the plugins fill, so they never change.
 * Constants only: the plugins' statement readers use them too. */
#ifndef PELLARIN_RTR_MC_CODES_H
#define PELLARIN_RTR_MC_CODES_H

#include <stdint.h>

/* How PIM runs on an interface (RtrT_Interface_MC_PIM.mode). */
enum : int32_t {
    RTR_MC_PIM_DISABLED = 0,
    RTR_MC_PIM_SPARSE = 1,
    RTR_MC_PIM_DENSE = 2,
    RTR_MC_PIM_SPARSE_DENSE = 3,
    RTR_MC_PIM_MODE_LAST = RTR_MC_PIM_SPARSE_DENSE
};

/* What DVMRP does with the routes it learns on an interface (RtrT_Interface_MC_DVMRP.mode); the
 * writer reads any value but unicast routing as forwarding. */
enum : int32_t { RTR_MC_DVMRP_FORWARDING = 0, RTR_MC_DVMRP_UNICAST_ROUTING = 1 };

#endif
