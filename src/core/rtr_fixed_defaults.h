/* The two default profiles of the multicast and voice records. Their Create and Get functions
 * take a code that picks the fixed defaults the new record starts with: 1 the IOS-style values,
 * 2 the JunOS-style values (the voice records have IOS-style values only); every other code
 * leaves the record zero-filled. These are not the host's vendor codes (DCIC_VENDOR_CISCO is 7,
 * DCIC_VENDOR_JUNIPER 16, host/api/dci_vendor.h) although the parameters are typed DciT_Vendor:
 * the plugins pass 1 and 2, and a record asked for with a host vendor code keeps its zeroes. */
#ifndef PELLARIN_RTR_FIXED_DEFAULTS_H
#define PELLARIN_RTR_FIXED_DEFAULTS_H

#include <stdint.h>

enum : int32_t {
    RTRC_FIXED_DEFAULTS_IOS = 1,
    RTRC_FIXED_DEFAULTS_JUNOS = 2,
};

#endif
