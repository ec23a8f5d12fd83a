/* The object model's slab memory: slabs handed out one after another (across the 2 MB regions a
 * background thread prepares) are writable, aligned and never overlap; requests larger than a
 * region are refused. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "ets_slab_source.h"

namespace {

TEST(EtsSlabSource, SlabsAreDistinctWritableAndAligned) {
    constexpr size_t kSlab = 256 * 1024;
    std::vector<std::pair<uintptr_t, uintptr_t>> spans;
    for (int i = 0; i < 64; ++i) { // 16 MB: several regions, most taken from the worker's
        auto *p = static_cast<unsigned char *>(ets::slab_memory(kSlab));
        ASSERT_NE(p, nullptr) << "slab " << i;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        for (size_t off = 0; off < kSlab; off += 4096) EXPECT_EQ(p[off], 0) << "fresh memory reads as zero";
        std::memset(p, i + 1, kSlab);
        spans.emplace_back(reinterpret_cast<uintptr_t>(p), reinterpret_cast<uintptr_t>(p) + kSlab);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first) << "slabs overlap";
    // Every slab still holds what was written into it.
    for (const auto &[from, to] : spans) {
        const auto *p = reinterpret_cast<const unsigned char *>(from);
        EXPECT_EQ(p[0], p[to - from - 1]);
    }
}

TEST(EtsSlabSource, RequestLargerThanARegionIsRefused) {
    EXPECT_EQ(ets::slab_memory((2u << 20) + 1), nullptr);
    EXPECT_NE(ets::slab_memory(2u << 20), nullptr);
}

} // namespace
