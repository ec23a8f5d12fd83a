/* The memory package: every block carries a small header naming its pool, so one free
 * releases general blocks, pooled records and category strings alike, and each pool keeps a
 * count of its live blocks for leak checks. Blocks up to 4 KB are carved from chunks by size
 * class instead of one malloc each (but in a sanitised build). */
#include "prg.h"
#include "prg_mem_chunks.h"
#include "prg_mem_fail.h"
#include "prg_mem_internal.h"
#include "prg_mem_stats.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>

#include "prg_asan.h"
#ifdef PRG_ASAN
#include <sanitizer/asan_interface.h>
#endif

struct PrgT_Mem_Pool {
    std::string name;
    size_t record_size = 0; // 0 for a string category
    int64_t live = 0;
};

namespace {

using prgmem::Header;

constexpr uint32_t kMagic = 0x31475250u; // "PRG1"

// A block larger than the largest class, malloc'd, keeps its size before its header.
struct alignas(16) Large {
    size_t size;
};
static_assert(sizeof(Large) == 16);

Large *large_of(Header *h) { return reinterpret_cast<Large *>(h) - 1; }

size_t size_of(Header *h) { return h->slot_class ? h->small_size : large_of(h)->size; }

struct Registry {
    std::map<std::string, std::unique_ptr<PrgT_Mem_Pool>> pools;
    int64_t general_live = 0;
};

Registry &registry() {
    static Registry *r = new Registry; // never destroyed: blocks may be freed during exit
    return *r;
}

Header *header_of(const void *ptr) {
    return reinterpret_cast<Header *>(const_cast<char *>(static_cast<const char *>(ptr)) - sizeof(Header));
}

// ---- small blocks carved from chunks -------------------------------------------------------
// Records, category strings and general blocks up to 4 KB are many and small, so they come from
// the size classes of prg_mem_chunks.h: a freed block goes back to its chunk, and a chunk whose
// blocks are all free goes back to the C library, so that what an import releases (the records
// of a device once written, the pre-parse states) serves the rest of the process. One lock
// guards the chunks, so a block may be freed on any thread.

#ifdef PRG_ASAN
// A free slot and the unused tail of a block are poisoned, and a poisoned gap parts two
// slots, so that an overrun or a use after free is still caught.
void poison(const void *p, size_t n) { ASAN_POISON_MEMORY_REGION(p, n); }
void unpoison(const void *p, size_t n) { ASAN_UNPOISON_MEMORY_REGION(p, n); }
constexpr size_t kGap = 16;
#else
void poison(const void *, size_t) {}
void unpoison(const void *, size_t) {}
constexpr size_t kGap = 0;
#endif

using prgmem::class_capacity;
using prgmem::class_of;
using prgmem::kLargest;

// The sanitised build gives every block its own allocation instead (PRG_MEM_BLOCK_EACH_MALLOC):
// a carved block stays reachable from its chunk, so LeakSanitizer would never see one that
// nothing released.
#ifdef PRG_MEM_BLOCK_EACH_MALLOC
constexpr bool kCarve = false;
#else
constexpr bool kCarve = true;
#endif

// A lock held for a few instructions: spins, and yields the processor when the holder does not
// let go at once.
class SpinLock {
public:
    void lock() noexcept {
        while (held_.exchange(true, std::memory_order_acquire)) {
            while (held_.load(std::memory_order_relaxed)) std::this_thread::yield();
        }
    }
    void unlock() noexcept { held_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> held_{false};
};

struct Carved {
    SpinLock lock;
    prgmem::Chunks chunks{kGap};
};

Carved &carved() {
    static Carved *c = new Carved; // never destroyed, like the registry
    return *c;
}

Header *slot_take(size_t c) {
    Carved &k = carved();
    std::lock_guard<SpinLock> guard(k.lock);
    return k.chunks.take(c);
}

void slot_give(Header *h) {
    Carved &k = carved();
    std::lock_guard<SpinLock> guard(k.lock);
    k.chunks.give(h);
}

void *block_alloc(PrgT_Mem_Pool *pool, size_t size) {
    Header *h;
    if (kCarve && size <= kLargest) {
        const size_t c = class_of(size);
        h = slot_take(c);
        if (!h) return nullptr;
        unpoison(h + 1, size);
        std::memset(h + 1, 0, size);
        h->small_size = static_cast<uint16_t>(size);
    } else {
        if (size > SIZE_MAX - sizeof(Large) - sizeof(Header)) return nullptr;
        auto *l = static_cast<Large *>(std::calloc(1, sizeof(Large) + sizeof(Header) + size));
        if (!l) return nullptr;
        l->size = size;
        h = reinterpret_cast<Header *>(l + 1);
        h->slot_class = 0;
        h->slot_index = 0;
        h->small_size = 0;
    }
    h->pool = pool;
    h->magic = kMagic;
    if (pool) ++pool->live;
    else ++registry().general_live;
    return h + 1;
}

// Releases a checked block: its pool's count goes down and its memory back to its class or
// to the C library.
void block_release(Header *h) {
    h->magic = 0;
    if (h->pool) --h->pool->live;
    else --registry().general_live;
    if (h->slot_class) slot_give(h);
    else std::free(large_of(h));
}

// The countdown of prg_mem_fail_nth_set: 0 when no failure is armed.
std::atomic<int64_t> fail_countdown{0};

// True when this allocation is the armed one.
bool fail_due() {
    if (fail_countdown.load(std::memory_order_relaxed) == 0) return false;
    return fail_countdown.fetch_sub(1, std::memory_order_relaxed) == 1;
}

PrgT_Mem_Pool *define(const char *name, size_t record_size) {
    auto &pools = registry().pools;
    std::string key = name ? name : "";
    auto it = pools.find(key);
    if (it != pools.end()) return it->second.get();
    auto pool = std::make_unique<PrgT_Mem_Pool>();
    pool->name = key;
    pool->record_size = record_size;
    return (pools[key] = std::move(pool)).get();
}

} // namespace

extern "C" {

void prg_mem_init(void) { (void)registry(); }

void *prg_mem_alloc(size_t size) { return fail_due() ? nullptr : block_alloc(nullptr, size); }

void *prg_mem_alloc_unfailing(size_t size) { return block_alloc(nullptr, size); }

void *prg_mem_realloc(void *ptr, size_t size) {
    if (!ptr) return prg_mem_alloc(size);
    Header *old = header_of(ptr);
    if (old->magic != kMagic) std::abort(); // not a block of this package: a caller bug
    size_t old_size = size_of(old);
    if (old->slot_class) {
        if (size <= class_capacity(old->slot_class - 1)) { // still fits its slot
            if (size > old_size) {
                unpoison(reinterpret_cast<char *>(ptr) + old_size, size - old_size);
                std::memset(reinterpret_cast<char *>(ptr) + old_size, 0, size - old_size);
            } else {
                poison(reinterpret_cast<char *>(ptr) + size, old_size - size);
            }
            old->small_size = static_cast<uint16_t>(size);
            return ptr;
        }
        void *grown = block_alloc(old->pool, size); // same pool: its count is kept
        if (!grown) return nullptr;
        std::memcpy(grown, ptr, old_size);
        block_release(old);
        return grown;
    }
    if (size > SIZE_MAX - sizeof(Large) - sizeof(Header)) return nullptr;
    auto *l = static_cast<Large *>(std::realloc(large_of(old), sizeof(Large) + sizeof(Header) + size));
    if (!l) return nullptr;
    auto *h = reinterpret_cast<Header *>(l + 1);
    if (size > old_size) std::memset(reinterpret_cast<char *>(h + 1) + old_size, 0, size - old_size);
    l->size = size;
    return h + 1;
}

void prg_mem_free(void *ptr) {
    if (!ptr) return;
    Header *h = header_of(ptr);
    // A double free or a foreign block fails loudly (a carved block freed twice after its chunk
    // went back reads released memory: the sanitised build, where every block is its own
    // allocation, catches that one).
    if (h->magic != kMagic) std::abort();
    block_release(h);
}

size_t prg_mem_size(const void *ptr) { return ptr ? size_of(header_of(ptr)) : 0; }

PrgT_Mem_Pool *prg_pmo_define(const char *name, size_t record_size, int32_t /*per_block*/) { return define(name, record_size); }

void *prg_pmo_alloc(PrgT_Mem_Pool *pool) {
    if (!pool || fail_due()) return nullptr;
    return block_alloc(pool, pool->record_size);
}

PrgT_Mem_Pool *prg_cmo_define(const char *name) { return define(name, 0); }

void *prg_cmo_alloc(PrgT_Mem_Pool *category, size_t size) {
    if (!category || fail_due()) return nullptr;
    return block_alloc(category, size);
}

int64_t prg_mem_pool_live_count(const char *name) {
    auto &pools = registry().pools;
    auto it = pools.find(name ? name : "");
    return it == pools.end() ? -1 : it->second->live;
}

int64_t prg_mem_pools_live_total(void) {
    int64_t total = 0;
    for (auto &p : registry().pools) total += p.second->live;
    return total;
}

int64_t prg_mem_general_live_count(void) { return registry().general_live; }

void prg_mem_chunk_bytes(int64_t *held, int64_t *free_slots) {
    Carved &k = carved();
    std::lock_guard<SpinLock> guard(k.lock);
    if (held) *held = static_cast<int64_t>(k.chunks.held_bytes());
    if (free_slots) *free_slots = static_cast<int64_t>(k.chunks.free_bytes());
}

double prg_mem_process_mb(const char *field) {
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f || !field) {
        if (f) std::fclose(f);
        return -1.0;
    }
    char line[256];
    double mb = -1.0;
    const size_t n = std::strlen(field);
    while (mb < 0 && std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') mb = std::strtod(line + n + 1, nullptr) / 1024.0;
    std::fclose(f);
    return mb;
}

int32_t prg_mem_pools_live_report(PrgT_Mem_Pool_Report_Proc proc, void *data) {
    int32_t n = 0;
    for (auto &p : registry().pools) {
        if (p.second->live == 0) continue;
        ++n;
        if (proc) proc(p.first.c_str(), p.second->live, data);
    }
    return n;
}

void prg_mem_fail_nth_set(int64_t n) { fail_countdown.store(n > 0 ? n : 0, std::memory_order_relaxed); }

int32_t prg_mem_fail_pending(void) { return fail_countdown.load(std::memory_order_relaxed) > 0 ? 1 : 0; }

} // extern "C"
