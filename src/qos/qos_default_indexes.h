/* The QoS record's indexes into the vendor-default tables, by name. The numbers are the
 * tables' own and never change. They select the two values Rtr_QoS_Create copies into a new
 * record, its first and second creation default (the record's fields named after them,
 * create_default_first and create_default_second: 0 and 1 for IOS XR, -1 for every other
 * profile); nothing in the import reads them further. rtr_default (core/rtr_default_index.h)
 * reads the tables. */
#ifndef PELLARIN_QOS_DEFAULT_INDEXES_H
#define PELLARIN_QOS_DEFAULT_INDEXES_H

#include <stdint.h>

#include "core/rtr_default_index.h"

enum rtr_qos_int_default : int32_t {
    RTR_QOS_INT_CREATE_DEFAULT_FIRST = 123,
    RTR_QOS_INT_CREATE_DEFAULT_SECOND = 124,
};
RTR_DEFAULT_TABLE(rtr_qos_int_default, integer);

#endif
