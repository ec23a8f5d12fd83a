/* The memory package's small blocks: slots of a size class carved from chunks, and a chunk given
 * back to the C library once all its slots are free. Internal to the package (prg_mem.cpp); its
 * own tests make an instance of their own. */
#ifndef PELLARIN_HOST_PRG_MEM_CHUNKS_H
#define PELLARIN_HOST_PRG_MEM_CHUNKS_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

namespace prgmem {

/* The header of every block: 16 bytes, so that the many small records of an import do not pay
 * more for their header than for themselves. A block carved from a chunk keeps its size, its
 * class and its place in the chunk here; a larger one keeps its size before the header. */
struct alignas(16) Header {
    PrgT_Mem_Pool *pool; /* NULL for general blocks; a free slot's next free slot */
    uint32_t magic;
    uint16_t small_size; /* the size of a carved block */
    uint8_t slot_class;  /* size class + 1 of a block carved from a chunk, 0 for a malloc'd one */
    uint8_t slot_index;  /* the slot's place in its chunk */
};
static_assert(sizeof(Header) == 16);

inline constexpr size_t kClasses = 40;
inline constexpr size_t kLargest = 4096;

/* Classes: 16..256 bytes by 16, ..1024 by 64, ..4096 by 256. */
inline size_t class_of(size_t size) {
    if (size <= 256) return size == 0 ? 0 : (size + 15) / 16 - 1;
    if (size <= 1024) return 16 + (size - 256 + 63) / 64 - 1;
    return 28 + (size - 1024 + 255) / 256 - 1;
}

inline size_t class_capacity(size_t c) {
    if (c < 16) return (c + 1) * 16;
    if (c < 28) return 256 + (c - 15) * 64;
    return 1024 + (c - 27) * 256;
}

/* Slots by size class. Each chunk (about 8 KB, at least four slots) keeps its own free slots
 * and the count of slots handed out; a class lists its chunks that have a free slot, the last
 * one to get a slot back first, and takes slots from the first. A chunk whose slots are all free
 * goes back to the C library, but for one per class kept for the next block, so that a block
 * made and freed over and over does not make and free a chunk each time. Every step is O(1).
 * Not thread-safe: the package locks around it. A free slot's payload and `gap` bytes after
 * each slot are poisoned for AddressSanitizer. */
class Chunks {
public:
    explicit Chunks(size_t gap) noexcept : gap_(gap) {}
    ~Chunks(); /* gives back every chunk; for an instance of a test */
    Chunks(const Chunks &) = delete;
    Chunks &operator=(const Chunks &) = delete;

    /* A slot of class c (its payload poisoned), or NULL when no chunk could be had. */
    Header *take(size_t c) noexcept;
    /* Gives a slot back to its chunk, and the chunk to the C library when it was the last slot
     * out and another chunk of the class is already kept empty. */
    void give(Header *h) noexcept;

    /* Bytes of the chunks held from the C library. */
    size_t held_bytes() const noexcept { return held_; }
    /* Bytes of the free slots in them (header and gap included). */
    size_t free_bytes() const noexcept { return free_; }

private:
    struct Chunk;
    struct Class {
        Chunk *open = nullptr;  /* chunks with a free slot, doubly linked */
        Chunk *empty = nullptr; /* the one chunk kept while all its slots are free */
    };

    size_t stride(size_t c) const noexcept;
    Chunk *carve(size_t c) noexcept;
    void release(Chunk *ch) noexcept;
    void open(Class &k, Chunk *ch) noexcept;
    void close(Class &k, Chunk *ch) noexcept;

    size_t gap_;
    size_t held_ = 0;
    size_t free_ = 0;
    Class classes_[kClasses];
};

} // namespace prgmem

#endif
