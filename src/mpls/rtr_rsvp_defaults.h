/* The RSVP and LDP records' indexes into the vendor-default tables, by name. The numbers are
 * the tables' own and never change. rtr_default (core/rtr_default_index.h) reads them. */
#ifndef PELLARIN_RTR_RSVP_DEFAULTS_H
#define PELLARIN_RTR_RSVP_DEFAULTS_H

#include <stdint.h>

#include "core/rtr_default_index.h"

enum rtr_rsvp_int_default : int32_t {
    RTR_RSVP_INT_AUTH_STATUS = 161,
    RTR_RSVP_INT_AUTH_LIFETIME = 162,
    RTR_RSVP_INT_AUTH_WINDOW_SIZE = 163,
    RTR_RSVP_INT_GR_STATUS = 173,
    RTR_RSVP_INT_GR_RESTART_TIME = 174,
    RTR_RSVP_INT_GR_INTERFACE_BASED = 175,
    RTR_RSVP_INT_GR_REFRESH_INTERVAL = 176,
    RTR_RSVP_INT_GR_REFRESH_MISSES = 177,
};
RTR_DEFAULT_TABLE(rtr_rsvp_int_default, integer);

enum rtr_ldp_int_default : int32_t {
    RTR_LDP_INT_GRACEFUL_RESTART = 182,
    RTR_LDP_INT_RECONNECT_TIMEOUT = 183,
    RTR_LDP_INT_FORWARDING_STATE_HOLDTIME = 184,
    RTR_LDP_INT_IGP_SYNC_DELAY = 185,
    RTR_LDP_INT_MAXIMUM_INTERFACES = 186,
    RTR_LDP_INT_SESSION_PROTECTION = 187,
    RTR_LDP_INT_SESSION_PROTECTION_DURATION = 188,
    RTR_LDP_INT_SIGNALLING_DSCP = 189,
};
RTR_DEFAULT_TABLE(rtr_ldp_int_default, integer);

enum rtr_ldp_double_default : int32_t {
    RTR_LDP_DOUBLE_BACKOFF_INITIAL_DELAY = 15,
    RTR_LDP_DOUBLE_BACKOFF_MAXIMUM_DELAY = 16,
};
RTR_DEFAULT_TABLE(rtr_ldp_double_default, real);

#endif
