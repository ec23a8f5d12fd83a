/* The BGP records' indexes into the vendor-default tables, by name. The numbers are the
 * tables' own (the exported rdv_*_value_get getters take them), so they never change; a
 * number read under two names by different records carries the name of its first use.
 * rtr_bgp_default reads the value of one index for a vendor-OS profile; an index of the wrong
 * table does not compile. */
#ifndef PELLARIN_RTR_BGP_DEFAULTS_H
#define PELLARIN_RTR_BGP_DEFAULTS_H

#include <stdint.h>

#include "core/rtr_default_values.h"

/* Integer defaults (rdv_int_value_get). */
enum rtr_bgp_int_default : int32_t {
    RTR_BGP_INT_CONFEDERATION_ID = 47,
    RTR_BGP_INT_DISTANCE_EXTERNAL = 48,       /* instance distances */
    RTR_BGP_INT_DISTANCE_INTERNAL = 49,
    RTR_BGP_INT_DISTANCE_LOCAL = 50,
    RTR_BGP_INT_PROPS_DISTANCE_EXTERNAL = 51, /* property-set distances */
    RTR_BGP_INT_PROPS_DISTANCE_INTERNAL = 52,
    RTR_BGP_INT_PROPS_DISTANCE_LOCAL = 53,
    RTR_BGP_INT_PREFIX_LIMIT = 54,
    RTR_BGP_INT_PREFIX_THRESHOLD = 55,
    RTR_BGP_INT_NETWORK_ADDRESS = 56,
    RTR_BGP_INT_NETWORK_MASK = 57,
    RTR_BGP_INT_NETWORK_WEIGHT = 58,
    RTR_BGP_INT_KEEPALIVE = 59,
    RTR_BGP_INT_HOLD_TIME = 60,
    RTR_BGP_INT_CONNECT_RETRY = 61,
    RTR_BGP_INT_AGGREGATE_ADVERTISE_MODE = 66,
    RTR_BGP_INT_REMOTE_AS = 69,
    RTR_BGP_INT_EBGP_MULTIHOP = 70,
    RTR_BGP_INT_MIN_ROUTE_ADV_INTERVAL = 71,
    RTR_BGP_INT_MIN_AS_ORIG_INTERVAL = 72,
    RTR_BGP_INT_SCAN_INTERVAL = 73,
    RTR_BGP_INT_NEXT_HOP_SELF = 74,
    RTR_BGP_INT_WEIGHT = 75,
    RTR_BGP_INT_VERSION = 76,
    RTR_BGP_INT_OUTDELAY = 77,
    RTR_BGP_INT_FURTHER_INT = 78,
    RTR_BGP_INT_AS_PATH_LOOP_CHECK = 79,
    RTR_BGP_INT_NEIGHBOR_ADDRESS = 80,
    RTR_BGP_INT_GROUP_SETTING = 82,
    RTR_BGP_INT_LOCAL_PREFERENCE = 83,
    RTR_BGP_INT_DEFAULT_METRIC = 84,
    RTR_BGP_INT_MAX_PATHS = 85,
    RTR_BGP_INT_ADMIN_DISTANCE_EBGP = 86,
    RTR_BGP_INT_ADMIN_DISTANCE_IBGP = 87,
    RTR_BGP_INT_FURTHER_INT_1 = 88,
    RTR_BGP_INT_FURTHER_INT_2 = 89,
    RTR_BGP_INT_ALLOW_OWN_AS = 90,
    RTR_BGP_INT_AF_AS_OVERRIDE = 91,
    RTR_BGP_INT_NEXT_HOP_UNCHANGED = 92,
    RTR_BGP_INT_DSCP = 94,
    RTR_BGP_INT_PRECEDENCE = 95,
    RTR_BGP_INT_DISTRIBUTED_SPEAKER_ID = 96,
    RTR_BGP_INT_LABEL_ALLOC_MODE = 97,
    RTR_BGP_INT_SPEAKER_ID = 98,
};

/* Boolean defaults (rdv_boolean_value_get). */
enum rtr_bgp_bool_default : int32_t {
    RTR_BGP_BOOL_WARNING_ONLY = 17,
    RTR_BGP_BOOL_NETWORK_BACKDOOR = 18,
    RTR_BGP_BOOL_NETWORK_WEIGHT_CONFIGURED = 19,
    RTR_BGP_BOOL_SEND_COMMUNITY = 22,
    RTR_BGP_BOOL_ROUTE_REFLECTOR_CLIENT = 23,
    RTR_BGP_BOOL_PROPS_REDIST_DEFAULT = 24,
    RTR_BGP_BOOL_AS_OVERRIDE = 25,
    RTR_BGP_BOOL_EXPORT_POLICIES_TO_VPNS = 26,
    RTR_BGP_BOOL_GROUP_FLAG = 28,
    RTR_BGP_BOOL_INSTANCE_FURTHER_FLAG_1 = 29,
    RTR_BGP_BOOL_INSTANCE_FURTHER_FLAG_2 = 30,
    RTR_BGP_BOOL_AUTO_SUMMARY = 31,
    RTR_BGP_BOOL_SYNCHRONIZATION = 32,
    RTR_BGP_BOOL_ALWAYS_COMPARE_MED = 33,
    RTR_BGP_BOOL_MED_CONFED = 34,
    RTR_BGP_BOOL_COMPARE_ROUTER_ID = 35,
    RTR_BGP_BOOL_IGNORE_AS_PATH = 36,
    RTR_BGP_BOOL_IGNORE_COST_COMMUNITY = 37,
    RTR_BGP_BOOL_FURTHER_BEST_PATH_FLAG = 38,
    RTR_BGP_BOOL_MISSING_MED_AS_WORST = 39,
    RTR_BGP_BOOL_FAST_FALLOVER = 40,
    RTR_BGP_BOOL_REDISTRIBUTE_INTERNAL = 41,
    RTR_BGP_BOOL_DEFAULT_ORIGINATE = 42,
    RTR_BGP_BOOL_CLIENT_TO_CLIENT = 43,
};

/* Real defaults (rdv_double_value_get). */
enum rtr_bgp_double_default : int32_t {
    RTR_BGP_DBL_NH_TRIGGER_DELAY = 20,
    RTR_BGP_DBL_NH_TRIGGER_DELAY_CRITICAL = 21,
    RTR_BGP_DBL_NH_TRIGGER_DELAY_NON_CRITICAL = 22,
};

/* The default of one index for the profile; -1 (-1.0) for the no-vendor profile. */
inline int32_t rtr_bgp_default(RtrT_Default_Values_Vendor_Os_Type vendor_os, rtr_bgp_int_default index) noexcept {
    return rdv_int_value_get(vendor_os, index);
}
inline int32_t rtr_bgp_default(RtrT_Default_Values_Vendor_Os_Type vendor_os, rtr_bgp_bool_default index) noexcept {
    return rdv_boolean_value_get(vendor_os, index);
}
inline double rtr_bgp_default(RtrT_Default_Values_Vendor_Os_Type vendor_os, rtr_bgp_double_default index) noexcept {
    return rdv_double_value_get(vendor_os, index);
}

#endif
