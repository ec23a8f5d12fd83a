/* The router description's IPv4 configuration indexes into the vendor-default tables, by name.
 * The numbers are the tables' own and never change. rtr_default (core/rtr_default_index.h)
 * reads them. */
#ifndef PELLARIN_RTR_DESC_IPV4_DEFAULTS_H
#define PELLARIN_RTR_DESC_IPV4_DEFAULTS_H

#include <stdint.h>

#include "core/rtr_default_index.h"

enum rtr_desc_ipv4_int_default : int32_t {
    RTR_DESC_IPV4_INT_SOURCE_ROUTE_DATAGRAMS = 202,
    RTR_DESC_IPV4_INT_MAX_STATIC_ROUTES = 203,
};
RTR_DEFAULT_TABLE(rtr_desc_ipv4_int_default, integer);

#endif
