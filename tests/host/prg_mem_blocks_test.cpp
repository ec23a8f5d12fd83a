// The memory package's blocks: zeroed at every size (blocks carved from chunks and large ones
// alike), sizes kept through reallocation with the new bytes zeroed, pools' counts kept when a
// record moves, a freed block reused zeroed, blocks freed on another thread, double frees caught.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "prg.h"

namespace {

bool all_zero(const void *p, size_t n) {
    const auto *b = static_cast<const unsigned char *>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

TEST(PrgMemBlocks, EverySizeComesZeroedAndCountedAndIsFullyWritable) {
    const int64_t general = prg_mem_general_live_count();
    for (size_t size : {0u, 1u, 15u, 16u, 17u, 255u, 256u, 257u, 1000u, 1024u, 1025u, 4095u, 4096u, 4097u, 70000u}) {
        SCOPED_TRACE(size);
        std::vector<void *> blocks;
        for (int k = 0; k < 40; ++k) { // more than one chunk's worth of the large classes
            void *p = prg_mem_alloc(size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(prg_mem_size(p), size);
            EXPECT_TRUE(all_zero(p, size));
            std::memset(p, 0xA5, size);
            blocks.push_back(p);
        }
        EXPECT_EQ(prg_mem_general_live_count(), general + 40);
        for (void *p : blocks) prg_mem_free(p);
        // The freed blocks come back zeroed.
        void *again = prg_mem_alloc(size);
        EXPECT_TRUE(all_zero(again, size));
        prg_mem_free(again);
        EXPECT_EQ(prg_mem_general_live_count(), general);
    }
}

TEST(PrgMemBlocks, ReallocKeepsTheContentAndZeroesWhatItAdds) {
    PrgT_Mem_Pool *cat = prg_cmo_define("(RTR) Test_Realloc string");
    struct Case {
        size_t from, shrink_to, grow_to;
    } cases[] = {
        {20, 5, 30},      // within its slot
        {20, 20, 600},    // to a larger class
        {600, 3, 5000},   // from a class to a block of its own
        {5000, 100, 200}, // a block of its own, smaller then larger
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        auto *p = static_cast<unsigned char *>(prg_cmo_alloc(cat, c.from));
        std::memset(p, 0x5A, c.from);
        p = static_cast<unsigned char *>(prg_mem_realloc(p, c.shrink_to));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(prg_mem_size(p), c.shrink_to);
        p = static_cast<unsigned char *>(prg_mem_realloc(p, c.grow_to));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(prg_mem_size(p), c.grow_to);
        for (size_t i = 0; i < c.shrink_to; ++i) ASSERT_EQ(p[i], 0x5A) << i;
        EXPECT_TRUE(all_zero(p + c.shrink_to, c.grow_to - c.shrink_to)) << "bytes past the kept ones are zero";
        EXPECT_EQ(prg_mem_pool_live_count("(RTR) Test_Realloc string"), 1) << "the block stays in its category";
        prg_mem_free(p);
        EXPECT_EQ(prg_mem_pool_live_count("(RTR) Test_Realloc string"), 0);
    }
}

TEST(PrgMemBlocks, RecordsFreedOnAnotherThreadAreCountedAndReused) {
    PrgT_Mem_Pool *pool = prg_pmo_define("(RTR) Test_Thread_Record_pmh", 48, 16);
    std::vector<void *> records(100);
    std::thread maker([&] {
        for (void *&r : records) r = prg_pmo_alloc(pool);
    });
    maker.join();
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) Test_Thread_Record_pmh"), 100);
    for (void *r : records) {
        std::memset(r, 0xFF, 48);
        prg_mem_free(r);
    }
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) Test_Thread_Record_pmh"), 0);
    void *again = prg_pmo_alloc(pool);
    EXPECT_TRUE(all_zero(again, 48));
    prg_mem_free(again);
}

TEST(PrgMemBlocksDeathTest, FreeingABlockTwiceAborts) {
    EXPECT_DEATH(
        {
            void *p = prg_mem_alloc(24);
            prg_mem_free(p);
            prg_mem_free(p);
        },
        "");
}

} // namespace
