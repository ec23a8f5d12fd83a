// The memory package: every block carries a small header naming its pool, so one free
// releases general blocks, pooled records and category strings alike, and each pool keeps a
// count of its live blocks for leak checks.
#include "prg.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>

struct PrgT_Mem_Pool {
    std::string name;
    size_t record_size = 0; // 0 for a string category
    int64_t live = 0;
};

namespace {

constexpr uint64_t kMagic = 0x50524731424c4b21ull; // "PRG1BLK!"

struct alignas(16) Header {
    PrgT_Mem_Pool *pool; // NULL for general blocks
    size_t size;
    uint64_t magic;
    uint64_t reserved;
};
static_assert(sizeof(Header) == 32);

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

void *block_alloc(PrgT_Mem_Pool *pool, size_t size) {
    auto *h = static_cast<Header *>(std::calloc(1, sizeof(Header) + size));
    if (!h) return nullptr;
    h->pool = pool;
    h->size = size;
    h->magic = kMagic;
    if (pool) ++pool->live;
    else ++registry().general_live;
    return h + 1;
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

void *prg_mem_alloc(size_t size) { return block_alloc(nullptr, size); }

void *prg_mem_realloc(void *ptr, size_t size) {
    if (!ptr) return prg_mem_alloc(size);
    Header *old = header_of(ptr);
    if (old->magic != kMagic) std::abort(); // not a block of this package: a caller bug
    size_t old_size = old->size;
    auto *h = static_cast<Header *>(std::realloc(old, sizeof(Header) + size));
    if (!h) return nullptr;
    if (size > old_size) std::memset(reinterpret_cast<char *>(h + 1) + old_size, 0, size - old_size);
    h->size = size;
    return h + 1;
}

void prg_mem_free(void *ptr) {
    if (!ptr) return;
    Header *h = header_of(ptr);
    if (h->magic != kMagic) std::abort(); // double free or foreign block: fail loudly
    h->magic = 0;
    if (h->pool) --h->pool->live;
    else --registry().general_live;
    std::free(h);
}

size_t prg_mem_size(const void *ptr) { return ptr ? header_of(ptr)->size : 0; }

PrgT_Mem_Pool *prg_pmo_define(const char *name, size_t record_size, int32_t /*per_block*/) {
    return define(name, record_size);
}

void *prg_pmo_alloc(PrgT_Mem_Pool *pool) {
    if (!pool) return nullptr;
    return block_alloc(pool, pool->record_size);
}

PrgT_Mem_Pool *prg_cmo_define(const char *name) { return define(name, 0); }

void *prg_cmo_alloc(PrgT_Mem_Pool *category, size_t size) {
    if (!category) return nullptr;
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

int32_t prg_mem_pools_live_report(PrgT_Mem_Pool_Report_Proc proc, void *data) {
    int32_t n = 0;
    for (auto &p : registry().pools) {
        if (p.second->live == 0) continue;
        ++n;
        if (proc) proc(p.first.c_str(), p.second->live, data);
    }
    return n;
}

} // extern "C"
