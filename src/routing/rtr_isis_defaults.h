/* The IS-IS records' (instance, SPF settings, address family) indexes into the vendor-default
 * tables, by name. The numbers are the tables' own and never change; a number read by two records carries the
 * name of its first use. rtr_default (core/rtr_default_index.h) reads them. */
#ifndef PELLARIN_RTR_ISIS_DEFAULTS_H
#define PELLARIN_RTR_ISIS_DEFAULTS_H

#include <stdint.h>

#include "core/rtr_default_index.h"

enum rtr_isis_int_default : int32_t {
    RTR_ISIS_INT_SPF_PREFIX_PRIORITY = 148,
    RTR_ISIS_INT_SPF_PREFIX_PRIORITY_TAG = 149,
    RTR_ISIS_INT_AF_ADJACENCY_CHECK = 150,
    RTR_ISIS_INT_AF_ISPF_LEVEL_1 = 151,
    RTR_ISIS_INT_AF_ISPF_LEVEL_2 = 152,
    RTR_ISIS_INT_AF_PROPAGATION = 153,
    RTR_ISIS_INT_AF_DEFAULT_ORIGINATE = 154,
    RTR_ISIS_INT_DYNAMIC_HOSTNAME = 155,
    RTR_ISIS_INT_NSF_TYPE = 156,
    RTR_ISIS_INT_NSF_INTERFACE_TIMER = 157,
    RTR_ISIS_INT_NSF_INTERFACE_EXPIRES = 158,
    RTR_ISIS_INT_NSF_LIFETIME = 159,
    RTR_ISIS_INT_MAXIMUM_PATHS = 160,
};
RTR_DEFAULT_TABLE(rtr_isis_int_default, integer);

enum rtr_isis_double_default : int32_t {
    RTR_ISIS_DBL_SPF_MINIMUM_INTERVAL = 8,
    RTR_ISIS_DBL_SPF_INITIAL_WAIT = 9,
    RTR_ISIS_DBL_SPF_WAIT_INCREMENT = 10,
    RTR_ISIS_DBL_LSP_MAX_LIFETIME_LEVEL_1 = 11,
    RTR_ISIS_DBL_LSP_MAX_LIFETIME_LEVEL_2 = 12,
    RTR_ISIS_DBL_LSP_REFRESH_INTERVAL_LEVEL_1 = 13,
    RTR_ISIS_DBL_LSP_REFRESH_INTERVAL_LEVEL_2 = 14,
};
RTR_DEFAULT_TABLE(rtr_isis_double_default, real);

#endif
