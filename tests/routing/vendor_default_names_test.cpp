/* The named vendor-default indexes of the routing families read the values the tables hold for
 * them, for the profile asked, and nothing for the no-vendor profile. */
#include <gtest/gtest.h>

#include <string>

#include "routing/rtr_bgp_defaults.h"
#include "routing/rtr_isis_defaults.h"
#include "routing/rtr_ospf_defaults.h"

namespace {

/* Integer, boolean and real defaults side by side, compared as reals. */
struct Real {
    double v;
    // Not marked explicit, so a braced table row can put an int literal, an rtr_default result or
    // a double straight into a Real field.
    template <typename T>
    Real(T x) : v(static_cast<double>(x)) {}
};

// Each row pairs what a named index reads with the value expected for that profile. BGP
// synchronization and next-hop trigger delay take their expected side from the raw getters at
// positions 32 and 20, so those two rows check which slot the name points to, not what the table
// stores there.
TEST(VendorDefaultNames, NamedIndexesReadTheirVendorDefaults) {
    // The cases array calls rtr_default while it is being initialised, so the tables have to be
    // filled before that point.
    rdv_default_values_init();
    const RtrT_Default_Values_Vendor_Os_Type ios = RTRC_DEFAULT_VALUES_CISCO_IOS;
    const RtrT_Default_Values_Vendor_Os_Type xr = RTRC_DEFAULT_VALUES_CISCO_IOS_XR;
    // With this profile all three kinds of default come back as -1. IS-IS maximum paths for IOS
    // also reads -1, so that result alone does not show that no vendor was chosen.
    const RtrT_Default_Values_Vendor_Os_Type none = RTRC_DEFAULT_VALUES_NONE;
    struct Case {
        std::string name;
        Real value;
        Real expected;
    } cases[] = {
        {"BGP keepalive", rtr_default(ios, RTR_BGP_INT_KEEPALIVE), 60},
        {"BGP hold time", rtr_default(ios, RTR_BGP_INT_HOLD_TIME), 180},
        {"BGP connect retry", rtr_default(ios, RTR_BGP_INT_CONNECT_RETRY), 120},
        {"BGP local preference", rtr_default(ios, RTR_BGP_INT_LOCAL_PREFERENCE), 100},
        {"BGP max paths", rtr_default(ios, RTR_BGP_INT_MAX_PATHS), 1},
        {"BGP eBGP distance", rtr_default(ios, RTR_BGP_INT_ADMIN_DISTANCE_EBGP), 20},
        {"BGP iBGP distance", rtr_default(ios, RTR_BGP_INT_ADMIN_DISTANCE_IBGP), 200},
        {"BGP scan interval", rtr_default(ios, RTR_BGP_INT_SCAN_INTERVAL), 60},
        {"BGP min AS origination interval", rtr_default(ios, RTR_BGP_INT_MIN_AS_ORIG_INTERVAL), 5},
        {"BGP synchronization", rtr_default(ios, RTR_BGP_BOOL_SYNCHRONIZATION), rdv_boolean_value_get(ios, 32)},
        {"BGP next-hop trigger delay", rtr_default(ios, RTR_BGP_DBL_NH_TRIGGER_DELAY), rdv_double_value_get(ios, 20)},
        {"OSPF intra-area distance", rtr_default(ios, RTR_OSPF_INT_INTRA_AREA_DISTANCE), 110},
        {"OSPF max paths", rtr_default(ios, RTR_OSPF_INT_MAX_PATHS), 4},
        {"IS-IS adjacency check (XR)", rtr_default(xr, RTR_ISIS_INT_AF_ADJACENCY_CHECK), 1},
        {"IS-IS ISPF level 1 (XR)", rtr_default(xr, RTR_ISIS_INT_AF_ISPF_LEVEL_1), 0},
        {"IS-IS dynamic hostname (XR)", rtr_default(xr, RTR_ISIS_INT_DYNAMIC_HOSTNAME), 1},
        {"IS-IS NSF interface timer (XR)", rtr_default(xr, RTR_ISIS_INT_NSF_INTERFACE_TIMER), 10},
        {"IS-IS NSF lifetime (XR)", rtr_default(xr, RTR_ISIS_INT_NSF_LIFETIME), 60},
        {"IS-IS maximum paths (XR)", rtr_default(xr, RTR_ISIS_INT_MAXIMUM_PATHS), 8},
        {"IS-IS maximum paths (IOS)", rtr_default(ios, RTR_ISIS_INT_MAXIMUM_PATHS), -1},
        {"no vendor: integer", rtr_default(none, RTR_BGP_INT_KEEPALIVE), -1},
        {"no vendor: boolean", rtr_default(none, RTR_BGP_BOOL_SYNCHRONIZATION), -1},
        {"no vendor: real", rtr_default(none, RTR_BGP_DBL_NH_TRIGGER_DELAY), -1.0},
    };
    for (const Case &k : cases) {
        // All rows share the one expectation below, and the trace adds the row's name to a
        // failure.
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.value.v, k.expected.v);
    }
}

} // namespace
