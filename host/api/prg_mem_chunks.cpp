/* Slots by size class carved from chunks, and chunks given back once their slots are all free. */
#include "prg_mem_chunks.h"

#include <algorithm>
#include <cstdlib>

#include "prg_asan.h"
#ifdef PRG_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace prgmem {

namespace {

#ifdef PRG_ASAN
// Hands out fixed-size slots from larger malloc'd chunks and recycles them per size class. Taking
// uses the first chunk on the class's open list and carves a new one when the list is empty;
// giving finds the chunk from the slot's header and relists it if it was full. One wholly free
// chunk per class is kept as a spare, and further ones are freed. Nothing here locks, so callers
// must serialise access, as prg_mem.cpp does.
void poison(const void *p, size_t n) { ASAN_POISON_MEMORY_REGION(p, n); }
void unpoison(const void *p, size_t n) { ASAN_UNPOISON_MEMORY_REGION(p, n); }
#else
void poison(const void *, size_t) {}
void unpoison(const void *, size_t) {}
#endif

constexpr size_t kChunkBytes = 8 * 1024;
// Large classes exceed the chunk target because of this: a slot of over 4 KB would fit 8 KB only
// once, yet four are carved.
constexpr size_t kMinSlots = 4;
constexpr size_t kMaxSlots = 256; // a slot's place in its chunk is one byte

// A free slot has no pool, so that header field carries the free-list link; an allocation must set
// it anew.
Header *next_of(Header *h) { return reinterpret_cast<Header *>(h->pool); }

} // namespace

// The head of a chunk; its slots follow it.
struct alignas(16) Chunks::Chunk {
    Chunk *prev;  // in its class's list of chunks with a free slot
    Chunk *next;  // (both NULL and not listed while the chunk is full)
    Header *free; // the chunk's free slots, linked through `pool`
    uint16_t used;
    uint16_t count;
    uint8_t cls;
    bool listed;
};

Chunks::~Chunks() {
    for (Class &k : classes_) {
        while (Chunk *ch = k.open) {
            // Unlinking moves k.open on to the next chunk, which must happen before ch is freed.
            // The spare is on this list too, so its pointer only needs clearing.
            close(k, ch);
            release(ch);
        }
        k.empty = nullptr;
    }
}

// Carving, giving and releasing must all use the same stride, since slot addresses are worked out
// from it.
size_t Chunks::stride(size_t c) const noexcept { return sizeof(Header) + class_capacity(c) + gap_; }

Chunks::Chunk *Chunks::carve(size_t c) noexcept {
    static_assert(sizeof(Chunk) % 16 == 0, "the slots after the head stay 16-byte aligned");
    const size_t step = stride(c);
    const size_t n = std::clamp<size_t>((kChunkBytes - sizeof(Chunk)) / step, kMinSlots, kMaxSlots);
    const size_t bytes = sizeof(Chunk) + n * step;
    auto *ch = static_cast<Chunk *>(std::malloc(bytes));
    if (!ch) return nullptr;
    ch->prev = ch->next = nullptr;
    ch->free = nullptr;
    ch->used = 0;
    ch->count = static_cast<uint16_t>(n);
    ch->cls = static_cast<uint8_t>(c);
    ch->listed = false;
    char *slots = reinterpret_cast<char *>(ch + 1);
    // Counting down leaves slot 0 at the front of the free list, so slots are handed out in
    // address order.
    for (size_t i = n; i-- > 0;) {
        auto *s = reinterpret_cast<Header *>(slots + i * step);
        s->pool = reinterpret_cast<PrgT_Mem_Pool *>(ch->free);
        s->magic = 0;
        s->small_size = 0;
        // Stored one higher than the class, because 0 marks a block with its own malloc.
        s->slot_class = static_cast<uint8_t>(c + 1);
        s->slot_index = static_cast<uint8_t>(i);
        // The header stays readable, as the free list and the slot's place are kept there.
        poison(s + 1, step - sizeof(Header));
        ch->free = s;
    }
    held_ += bytes;
    free_ += n * step;
    return ch;
}

void Chunks::release(Chunk *ch) noexcept {
    const size_t step = stride(ch->cls);
    const size_t bytes = sizeof(Chunk) + ch->count * step;
    held_ -= bytes;
    free_ -= ch->count * step;
    unpoison(ch, bytes);
    std::free(ch);
}

void Chunks::open(Class &k, Chunk *ch) noexcept {
    ch->prev = nullptr;
    ch->next = k.open;
    if (k.open) k.open->prev = ch;
    k.open = ch;
    ch->listed = true;
}

// The chunk must be listed: an unlisted one has no prev, so k.open would be overwritten and the
// list lost.
void Chunks::close(Class &k, Chunk *ch) noexcept {
    if (ch->prev) ch->prev->next = ch->next;
    else k.open = ch->next;
    if (ch->next) ch->next->prev = ch->prev;
    ch->prev = ch->next = nullptr;
    ch->listed = false;
}

Header *Chunks::take(size_t c) noexcept {
    Class &k = classes_[c];
    Chunk *ch = k.open;
    if (!ch) {
        ch = carve(c);
        if (!ch) return nullptr;
        open(k, ch);
    }
    if (ch == k.empty) k.empty = nullptr;
    Header *h = ch->free;
    ch->free = next_of(h);
    ++ch->used;
    free_ -= stride(c);
    // Full chunks leave the list at once, which is why the head chunk above is sure to have a free
    // slot.
    if (!ch->free) close(k, ch);
    return h;
}

void Chunks::give(Header *h) noexcept {
    const size_t c = h->slot_class - 1u;
    const size_t step = stride(c);
    poison(h + 1, step - sizeof(Header));
    // Stepping back slot_index strides reaches slot 0, and the chunk head lies just before it.
    auto *ch = reinterpret_cast<Chunk *>(reinterpret_cast<char *>(h) - h->slot_index * step) - 1;
    Class &k = classes_[c];
    h->pool = reinterpret_cast<PrgT_Mem_Pool *>(ch->free);
    ch->free = h;
    --ch->used;
    free_ += step;
    if (!ch->listed) open(k, ch);
    if (ch->used != 0) return;
    // Keeping one spare avoids a malloc and free each time a single block comes and goes.
    if (!k.empty) {
        k.empty = ch;
        return;
    }
    close(k, ch);
    release(ch);
}

} // namespace prgmem
