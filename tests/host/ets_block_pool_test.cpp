/* The object model's small-block pool: blocks freed in one size serve later requests of other
 * sizes before any new slab memory is taken, and the pieces handed out stay apart and keep what
 * is written into them. (Sanitizer builds take every block from operator new: nothing to reuse.) */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "ets_slab_source.h"
#include "ets_value.h"
#include "support/build_kind.h"

namespace {

struct Case {
    size_t freed_size;
    size_t freed_count;
    size_t asked_size; // smaller than freed_size
    size_t asked_count;
};

class EtsBlockPool : public ::testing::TestWithParam<Case> {};

TEST_P(EtsBlockPool, FreedBlocksServeSmallerSizesWithoutNewSlabs) {
    SKIP_IN_SANITIZED_BUILD("blocks come from operator new there");
    const Case c = GetParam();
    std::vector<void *> blocks;
    for (size_t i = 0; i < c.freed_count; ++i) blocks.push_back(ets::block_alloc(c.freed_size));
    for (void *b : blocks) ets::block_free(b, c.freed_size);
    ASSERT_GT(ets::block_memory_idle(), 0u) << "the freed blocks are idle in the pool";

    const size_t taken = ets::slab_memory_taken();
    const size_t idle = ets::block_memory_idle();
    std::vector<std::pair<uintptr_t, uintptr_t>> spans;
    for (size_t i = 0; i < c.asked_count; ++i) {
        auto *p = static_cast<unsigned char *>(ets::block_alloc(c.asked_size));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
        std::memset(p, static_cast<int>(i % 251) + 1, c.asked_size);
        spans.emplace_back(reinterpret_cast<uintptr_t>(p), reinterpret_cast<uintptr_t>(p) + c.asked_size);
    }
    EXPECT_EQ(ets::slab_memory_taken(), taken) << "the freed blocks were enough: no new slab";
    const size_t step = (c.asked_size + 7) / 8 * 8;
    EXPECT_EQ(idle - ets::block_memory_idle(), c.asked_count * step) << "every block came from freed memory";

    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first) << "blocks overlap";
    for (const auto &[from, to] : spans) {
        const auto *p = reinterpret_cast<const unsigned char *>(from);
        EXPECT_EQ(p[0], p[to - from - 1]) << "a block was overwritten by another";
    }
    for (const auto &[from, to] : spans) ets::block_free(reinterpret_cast<void *>(from), to - from);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EtsBlockPool,
                         ::testing::Values(Case{416, 64, 192, 128},  // two pieces from each freed block
                                           Case{2048, 16, 24, 1300}, // many small pieces from a few large
                                           Case{96, 100, 64, 100})); // one piece each, a rest of 32 bytes

// A block only a little larger than asked (a rest of 8 to 24 bytes, a size hardly anything asks
// for) is not split: it stays whole on its list for a block of its own size. (Sizes no other
// test frees, so no free block of the asked size serves the request first.)
TEST(EtsBlockPoolRest, BlocksBarelyLargerStayForTheirOwnSize) {
    SKIP_IN_SANITIZED_BUILD("blocks come from operator new there");
    std::vector<void *> freed;
    for (int i = 0; i < 100; ++i) freed.push_back(ets::block_alloc(1000));
    for (void *b : freed) ets::block_free(b, 1000);
    ASSERT_GT(ets::block_memory_idle(), 0u) << "the freed blocks are idle in the pool";

    std::vector<void *> small;
    for (int i = 0; i < 100; ++i) small.push_back(ets::block_alloc(984));
    for (void *b : small) {
        const auto at = reinterpret_cast<uintptr_t>(b);
        for (void *f : freed) {
            const auto from = reinterpret_cast<uintptr_t>(f);
            EXPECT_FALSE(at >= from && at < from + 1000) << "a 984-byte block lies in a freed 1000-byte one";
        }
    }
    for (void *b : small) ets::block_free(b, 984);
}
} // namespace
