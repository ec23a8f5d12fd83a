/* The interface OSPF settings' indexes into the vendor-default tables, by name. The numbers
 * are the tables' own and never change. rtr_default (core/rtr_default_index.h) reads them. */
#ifndef PELLARIN_RTR_INTF_OSPF_DEFAULTS_H
#define PELLARIN_RTR_INTF_OSPF_DEFAULTS_H

#include <stdint.h>

#include "core/rtr_default_index.h"

enum rtr_intf_ospf_bool_default : int32_t {
    RTR_INTF_OSPF_BOOL_ACTIVE = 5,
    RTR_INTF_OSPF_BOOL_DEMAND_CIRCUIT = 6,
    RTR_INTF_OSPF_BOOL_PASSIVE = 7,
};
RTR_DEFAULT_TABLE(rtr_intf_ospf_bool_default, boolean);

enum rtr_intf_ospf_int_default : int32_t {
    RTR_INTF_OSPF_INT_COST = 10,
    RTR_INTF_OSPF_INT_PRIORITY = 11,
    RTR_INTF_OSPF_INT_NETWORK_TYPE = 12,
};
RTR_DEFAULT_TABLE(rtr_intf_ospf_int_default, integer);

enum rtr_intf_ospf_double_default : int32_t {
    RTR_INTF_OSPF_DBL_RETRANSMIT_INTERVAL = 0,
    RTR_INTF_OSPF_DBL_TRANSMIT_DELAY = 1,
    RTR_INTF_OSPF_DBL_HELLO_INTERVAL = 2,
    RTR_INTF_OSPF_DBL_DEAD_INTERVAL = 3,
};
RTR_DEFAULT_TABLE(rtr_intf_ospf_double_default, real);

#endif
