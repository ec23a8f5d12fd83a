/* The RSVP authentication record's indexes into the vendor-default tables, by name. The
 * numbers are the tables' own and never change. rtr_default (core/rtr_default_index.h) reads
 * them. */
#ifndef PELLARIN_RTR_RSVP_DEFAULTS_H
#define PELLARIN_RTR_RSVP_DEFAULTS_H

#include <stdint.h>

#include "core/rtr_default_index.h"

enum rtr_rsvp_int_default : int32_t {
    RTR_RSVP_INT_AUTH_STATUS = 161,
    RTR_RSVP_INT_AUTH_LIFETIME = 162,
    RTR_RSVP_INT_AUTH_WINDOW_SIZE = 163,
};
RTR_DEFAULT_TABLE(rtr_rsvp_int_default, integer);

#endif
