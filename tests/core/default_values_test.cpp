/* Vendor-OS default-value tables. */
#include <gtest/gtest.h>

#include "core/rtr_default_values.h"

// Reads single cells from the integer, boolean and double default tables and compares them with
// fixed expectations. A cell is addressed by a profile and an index, and the tables must be
// initialised before the first read. The answer -1 stands for no value, both for a position
// outside the tables and for a profile that has no default there.
TEST(RtrDefaultValues, AnswerByProfileAndIndex) {
    rdv_default_values_init();
    // The same index can differ by profile: index 59 gives 30 for profile 3 but 60 for 0, 1 and 2.
    // Negative profiles and indexes are probed as well and must answer -1.
    struct Case {
        int profile, index, value;
    } ints[] = {
        {3, 59, 30}, {0, 59, 60},  {1, 3, 10}, {2, 3, 1},   {5, 0, -1},  {0, 210, -1}, {4, 203, 4000}, {0, 203, -1},
        {0, 0, 60},  {3, 7, -1},   {0, 7, 1},  {4, 44, 8},  {0, 44, 4},  {3, 86, 170}, {4, 167, 4096}, {4, 168, 4096},
        {0, 112, 0}, {0, 114, -1}, {6, 0, -1}, {-1, 0, -1}, {0, -1, -1}, {2, 59, 60},  {1, 59, 60},
    };
    for (const auto &c : ints) {
        SCOPED_TRACE(testing::Message() << "int " << c.profile << "," << c.index);
        EXPECT_EQ(rdv_int_value_get(c.profile, c.index), c.value);
    }
    // The boolean answers have three states, 1, 0 and -1, so a caller that tests for non-zero
    // would take a missing default as true.
    struct BoolCase {
        int profile, index, value;
    } bools[] = {
        {3, 23, 1},
        {0, 23, 0},
        {0, 58, -1},
        {0, 1, 1},
        {3, 1, 0},
        {4, 46, 1},
        {5, 1, -1},
        {3, 45, 1},
        /* a JunOS BGP peer sends communities unless a policy removes them; an IOS peer only when told */
        {3, 22, 1},
        {0, 22, 0},
        {4, 22, 0},
    };
    for (const auto &c : bools) {
        SCOPED_TRACE(testing::Message() << "bool " << c.profile << "," << c.index);
        EXPECT_EQ(rdv_boolean_value_get(c.profile, c.index), c.value);
    }
    EXPECT_DOUBLE_EQ(rdv_double_value_get(3, 5), 100000000.0);
    EXPECT_DOUBLE_EQ(rdv_double_value_get(0, 3), -1.0);
    EXPECT_DOUBLE_EQ(rdv_double_value_get(6, 0), -1.0);
    EXPECT_DOUBLE_EQ(rdv_double_value_get(5, 0), -1.0);
    EXPECT_DOUBLE_EQ(rdv_double_value_get(0, 24), -1.0);
    EXPECT_DOUBLE_EQ(rdv_double_value_get(4, 22), 10000.0);
    EXPECT_DOUBLE_EQ(rdv_double_value_get(2, 12), 1200.0);
}
