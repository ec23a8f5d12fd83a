/* The memory package's blocks: zeroed at every size (blocks carved from chunks and large ones
 * alike), sizes kept through reallocation with the new bytes zeroed, pools' counts kept when a
 * record moves, a freed block reused zeroed, blocks freed on another thread, double frees caught;
 * the chunks of small blocks given back once all their blocks are free. */
#include <gtest/gtest.h>

#include "support/build_kind.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "prg.h"
#include "prg_mem_chunks.h"
#include "prg_mem_stats.h"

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

// The chunks of the small classes: a chunk goes back to the C library once its slots are all
// free (but one kept per class), and not before; a freed slot is taken again before a new chunk.
TEST(PrgMemChunks, AChunkGoesBackOnceAllItsSlotsAreFree) {
    for (size_t c : {size_t{0}, size_t{6}, size_t{20}, prgmem::kClasses - 1}) {
        SCOPED_TRACE(c);
        prgmem::Chunks chunks(16);
        std::vector<prgmem::Header *> slots;
        for (int k = 0; k < 2000; ++k) {
            prgmem::Header *h = chunks.take(c);
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->slot_class, c + 1);
            slots.push_back(h);
        }
        const size_t held = chunks.held_bytes();
        const size_t per_slot = sizeof(prgmem::Header) + prgmem::class_capacity(c) + 16;
        EXPECT_LE(chunks.free_bytes() + slots.size() * per_slot, held);

        // Every other slot freed: each chunk still has a block out, so none goes back; the freed
        // slots are taken again before any new chunk.
        std::vector<prgmem::Header *> kept;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i % 2) chunks.give(slots[i]);
            else kept.push_back(slots[i]);
        }
        EXPECT_EQ(chunks.held_bytes(), held);
        std::vector<prgmem::Header *> again;
        for (size_t i = 0; i < slots.size() - kept.size(); ++i) again.push_back(chunks.take(c));
        EXPECT_EQ(chunks.held_bytes(), held) << "freed slots serve before a new chunk";
        for (prgmem::Header *h : again) chunks.give(h);

        // The rest freed: all chunks but one go back, and that one is all free slots.
        for (prgmem::Header *h : kept) chunks.give(h);
        EXPECT_GT(chunks.held_bytes(), 0u) << "one chunk of the class is kept for the next block";
        EXPECT_LE(chunks.held_bytes(), 17u * 1024);
        EXPECT_LE(chunks.held_bytes() - chunks.free_bytes(), 64u) << "only the chunk's own head is not a free slot";

        // A block made and freed over and over reuses the kept chunk.
        const size_t one = chunks.held_bytes();
        for (int k = 0; k < 100; ++k) chunks.give(chunks.take(c));
        EXPECT_EQ(chunks.held_bytes(), one);
    }
}

// Blocks of an import freed in another order than they were made (records of a device released
// after the device is written, by type): the chunks all go back all the same.
TEST(PrgMemChunks, ChunksGoBackWhateverOrderTheBlocksAreFreedIn) {
    prgmem::Chunks chunks(0);
    std::vector<prgmem::Header *> slots;
    for (int k = 0; k < 30000; ++k) slots.push_back(chunks.take(static_cast<size_t>(k * 7919) % prgmem::kClasses));
    const size_t held = chunks.held_bytes();
    std::reverse(slots.begin(), slots.end());
    std::stable_partition(slots.begin(), slots.end(), [](prgmem::Header *h) { return h->slot_class % 3 == 0; });
    for (size_t i = 0; i < slots.size(); ++i) {
        chunks.give(slots[i]);
        if (i == slots.size() / 2) {
            EXPECT_LT(chunks.held_bytes(), held);
        }
    }
    // At most the one chunk kept per class.
    EXPECT_LE(chunks.held_bytes(), prgmem::kClasses * 17 * 1024);
    EXPECT_LE(chunks.held_bytes() - chunks.free_bytes(), prgmem::kClasses * 64);
}

// Through the package: general blocks, records and category strings freed after a phase give
// their chunks back, as the package's own count of bytes held shows. (A sanitised build gives
// every block its own allocation and holds no chunks.)
TEST(PrgMemChunks, ThePackageHoldsLessOnceItsBlocksAreFreed) {
    SKIP_IN_SANITIZED_BUILD("every block is its own allocation there");
    PrgT_Mem_Pool *pool = prg_pmo_define("(RTR) Test_Chunk_Record_pmh", 72, 16);
    PrgT_Mem_Pool *cat = prg_cmo_define("(RTR) Test_Chunk string");
    int64_t held_before = 0;
    prg_mem_chunk_bytes(&held_before, nullptr);
    std::vector<void *> blocks;
    for (int k = 0; k < 20000; ++k) {
        blocks.push_back(prg_mem_alloc(static_cast<size_t>(16 + k % 200)));
        blocks.push_back(prg_pmo_alloc(pool));
        blocks.push_back(prg_cmo_alloc(cat, static_cast<size_t>(5 + k % 40)));
    }
    int64_t held_full = 0;
    prg_mem_chunk_bytes(&held_full, nullptr);
    for (void *p : blocks) prg_mem_free(p);
    int64_t held_after = 0, free_after = 0;
    prg_mem_chunk_bytes(&held_after, &free_after);
    EXPECT_GT(held_full - held_before, 20000 * (16 + 72 + 5));
    EXPECT_LT(held_after, held_before + int64_t{prgmem::kClasses} * 17 * 1024) << "the chunks went back";
    EXPECT_LE(free_after, held_after);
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
