/* The named vendor-default indexes of the core and QoS records read the entries those records
 * have always read: the same value as the bare table entry for every profile, and the values
 * the tables hold for the profiles that set them. */
#include <gtest/gtest.h>

#include <string>

#include "core/rtr_desc_ipv4_defaults.h"
#include "core/rtr_intf_ospf_defaults.h"
#include "qos/qos_default_indexes.h"

namespace {

// Initialisation comes before the first lookup, since both sides of each comparison read the
// default tables. The loop proves that a named index and its bare number agree. The literal
// expectations at the end pin actual values, which agreement alone cannot do.
TEST(CoreVendorDefaultNames, NamedIndexesReadTheirTableEntries) {
    rdv_default_values_init();
    // Both readers return double so that integer, boolean and double entries fit one array and one
    // comparison. They are plain function pointers, so the lambdas converted to them cannot
    // capture anything; the index has to be written into each lambda body, which is why macros
    // build the cases.
    struct Case {
        std::string name;
        double (*named)(RtrT_Default_Values_Vendor_Os_Type);
        double (*bare)(RtrT_Default_Values_Vendor_Os_Type);
    };
// The # operator turns NAME into text without expanding it, so the label shows the identifier
// rather than its value. NUMBER goes to the integer getter, while the named call passes no table
// kind of its own.
#define INT_CASE(NAME, NUMBER)                                                                                                   \
    Case {                                                                                                                       \
#NAME, [](RtrT_Default_Values_Vendor_Os_Type p)                                                                          \
                    -> double { return rtr_default(p, NAME); }, [](RtrT_Default_Values_Vendor_Os_Type p)                         \
                                                                     -> double { return rdv_int_value_get(p, NUMBER); }          \
    }
#define BOOL_CASE(NAME, NUMBER)                                                                                                  \
    Case {                                                                                                                       \
#NAME, [](RtrT_Default_Values_Vendor_Os_Type p)                                                                          \
                    -> double { return rtr_default(p, NAME); }, [](RtrT_Default_Values_Vendor_Os_Type p)                         \
                                                                     -> double { return rdv_boolean_value_get(p, NUMBER); }      \
    }
#define DBL_CASE(NAME, NUMBER)                                                                                                   \
    Case {                                                                                                                       \
#NAME, [](RtrT_Default_Values_Vendor_Os_Type p)                                                                          \
                    -> double { return rtr_default(p, NAME); }, [](RtrT_Default_Values_Vendor_Os_Type p)                         \
                                                                     -> double { return rdv_double_value_get(p, NUMBER); }       \
    }
    // Each macro must match the kind of its entry, because the number is an index for that kind's
    // getter. Keep the numbers as literals: putting the named constant there would weaken the
    // check on its value.
    const Case cases[] = {
        BOOL_CASE(RTR_INTF_OSPF_BOOL_ACTIVE, 5),
        BOOL_CASE(RTR_INTF_OSPF_BOOL_DEMAND_CIRCUIT, 6),
        BOOL_CASE(RTR_INTF_OSPF_BOOL_PASSIVE, 7),
        INT_CASE(RTR_INTF_OSPF_INT_COST, 10),
        INT_CASE(RTR_INTF_OSPF_INT_PRIORITY, 11),
        INT_CASE(RTR_INTF_OSPF_INT_NETWORK_TYPE, 12),
        DBL_CASE(RTR_INTF_OSPF_DBL_RETRANSMIT_INTERVAL, 0),
        DBL_CASE(RTR_INTF_OSPF_DBL_TRANSMIT_DELAY, 1),
        DBL_CASE(RTR_INTF_OSPF_DBL_HELLO_INTERVAL, 2),
        DBL_CASE(RTR_INTF_OSPF_DBL_DEAD_INTERVAL, 3),
        INT_CASE(RTR_DESC_IPV4_INT_SOURCE_ROUTE_DATAGRAMS, 202),
        INT_CASE(RTR_DESC_IPV4_INT_MAX_STATIC_ROUTES, 203),
        INT_CASE(RTR_QOS_INT_CREATE_DEFAULT_FIRST, 123),
        INT_CASE(RTR_QOS_INT_CREATE_DEFAULT_SECOND, 124),
    };
#undef INT_CASE
#undef BOOL_CASE
#undef DBL_CASE
    // Fourteen entries over profiles 0 to 5 inclusive give 84 comparisons. The upper bound is a
    // literal, so a profile numbered 6 would need it raised.
    for (const Case &k : cases)
        for (int32_t profile = 0; profile <= 5; ++profile) {
            // All comparisons share one source line, so the trace identifies the failing pair, for
            // example "RTR_INTF_OSPF_INT_COST profile 3".
            SCOPED_TRACE(k.name + " profile " + std::to_string(profile));
            const auto p = static_cast<RtrT_Default_Values_Vendor_Os_Type>(profile);
            // Exact equality suits doubles here because no arithmetic separates the two reads. A
            // mismatch is non-fatal, so the remaining pairs still run.
            EXPECT_EQ(k.named(p), k.bare(p));
        }

    // Values the tables hold for these entries.
    EXPECT_EQ(rtr_default(RTRC_DEFAULT_VALUES_CISCO_IOS_XR, RTR_QOS_INT_CREATE_DEFAULT_FIRST), 0);
    // With 0 expected for the first index and 1 for the second under the same profile, swapping
    // the two would fail.
    EXPECT_EQ(rtr_default(RTRC_DEFAULT_VALUES_CISCO_IOS_XR, RTR_QOS_INT_CREATE_DEFAULT_SECOND), 1);
    // The same index gives 1 under the previous profile and -1 here, so the result must depend on
    // the profile.
    EXPECT_EQ(rtr_default(RTRC_DEFAULT_VALUES_CISCO_IOS, RTR_QOS_INT_CREATE_DEFAULT_SECOND), -1);
    EXPECT_EQ(rtr_default(RTRC_DEFAULT_VALUES_NONE, RTR_DESC_IPV4_INT_MAX_STATIC_ROUTES), -1);
    EXPECT_EQ(rtr_default(RTRC_DEFAULT_VALUES_NONE, RTR_INTF_OSPF_DBL_HELLO_INTERVAL), -1.0);
}

} // namespace
