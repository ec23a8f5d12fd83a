// The named vendor-default indexes of the BGP records read the values the tables hold for them.
#include <gtest/gtest.h>

#include "routing/rtr_bgp_defaults.h"

namespace {

// Puts each integer index through three checks: a literal value, the raw table read at the same
// index, and the no-vendor profile, which has to give -1. The literal catches a changed table
// entry, while the raw read catches an accessor that goes to another table or position.
TEST(BgpDefaults, NamedIndexesReadTheirVendorDefaults) {
    // Has to come before the first lookup; this is a plain TEST, so no fixture prepares the
    // tables.
    rdv_default_values_init();
    const RtrT_Default_Values_Vendor_Os_Type ios = RTRC_DEFAULT_VALUES_CISCO_IOS;
    struct Case {
        const char *name;
        rtr_bgp_int_default index;
        int32_t expected;
    } ints[] = {
        {"keepalive", RTR_BGP_INT_KEEPALIVE, 60},
        {"hold time", RTR_BGP_INT_HOLD_TIME, 180},
        {"connect retry", RTR_BGP_INT_CONNECT_RETRY, 120},
        {"local preference", RTR_BGP_INT_LOCAL_PREFERENCE, 100},
        {"max paths", RTR_BGP_INT_MAX_PATHS, 1},
        {"eBGP distance", RTR_BGP_INT_ADMIN_DISTANCE_EBGP, 20},
        {"iBGP distance", RTR_BGP_INT_ADMIN_DISTANCE_IBGP, 200},
        {"scan interval", RTR_BGP_INT_SCAN_INTERVAL, 60},
        {"min AS origination interval", RTR_BGP_INT_MIN_AS_ORIG_INTERVAL, 5},
    };
    for (const Case &k : ints) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(rtr_bgp_default(ios, k.index), k.expected);
        EXPECT_EQ(rtr_bgp_default(ios, k.index), rdv_int_value_get(ios, k.index));
        EXPECT_EQ(rtr_bgp_default(RTRC_DEFAULT_VALUES_NONE, k.index), -1) << "no vendor: unset";
    }
    // Raw positions 32 and 20 are spelled out, so renumbering a named index without moving its
    // entry fails here unless both entries hold equal values.
    EXPECT_EQ(rtr_bgp_default(ios, RTR_BGP_BOOL_SYNCHRONIZATION), rdv_boolean_value_get(ios, 32));
    EXPECT_EQ(rtr_bgp_default(ios, RTR_BGP_DBL_NH_TRIGGER_DELAY), rdv_double_value_get(ios, 20));
    EXPECT_EQ(rtr_bgp_default(RTRC_DEFAULT_VALUES_NONE, RTR_BGP_DBL_NH_TRIGGER_DELAY), -1.0);
}

} // namespace
