/* The mapped growing array of the link inference's tables: values written before the array
 * grows (by remapping, or by a block of its own under the sanitizers) are read back unchanged
 * after many growths, and can be changed in place. */
#include <gtest/gtest.h>

#include <cstdint>

#include "ets_arena.h"

namespace {

struct Row {
    uint32_t network = 0, mask = 0;
    uint64_t tag = 0;
};

TEST(EtsMappedArray, KeepsItsValuesAcrossGrowthsAndWritesInPlace) {
    ets::MappedArray<Row> rows;
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(rows.begin(), rows.end());
    // Past several growths of the first 4096 values.
    const uint32_t n = 4096 * 9 + 7;
    for (uint32_t i = 0; i < n; ++i) rows.push_back(Row{i, ~i, uint64_t{i} * 3});
    ASSERT_EQ(rows.size(), n);
    for (Row &r : rows) r.tag += 1;
    uint32_t i = 0;
    for (const Row &r : rows) {
        ASSERT_EQ(r.network, i);
        ASSERT_EQ(r.mask, ~i);
        ASSERT_EQ(r.tag, uint64_t{i} * 3 + 1);
        ++i;
    }
    EXPECT_EQ(i, n);
    rows[n - 1].network = 42;
    EXPECT_EQ(static_cast<const ets::MappedArray<Row> &>(rows)[n - 1].network, 42u);
}

} // namespace
