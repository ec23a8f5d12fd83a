/* Memory for the object model's block slabs, faulted in ahead of use on a background thread.
 *
 * A large import grows the object model by hundreds of MB. Every fresh page the importing
 * thread touches first is cleared by the kernel inside a page fault on that thread, and under a
 * virtual machine that clearing is slow (about 2 ms per 2 MB page here): a tenth of the
 * importing thread's time. The slabs are therefore carved from 2 MB regions that a background
 * thread maps and faults in (on huge pages where the system gives them) while the importing
 * thread fills the previous ones. At most two regions wait ready, so the memory faulted in ahead
 * stays a few MB. Regions are never returned: slabs live as long as the process, like the
 * slabs taken from the C library before. */
#include "ets_slab_source.h"

#include <sys/mman.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace ets {
namespace {

constexpr size_t kRegion = 2u << 20;
constexpr size_t kHuge = 2u << 20;
constexpr size_t kReadyMax = 2;

// A region of kRegion bytes aligned to a huge page, or nullptr.
char *region_map() {
    void *raw = mmap(nullptr, kRegion + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHuge - 1) & ~(uintptr_t{kHuge} - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const uintptr_t end = start + kRegion + kHuge;
    if (end > aligned + kRegion) munmap(reinterpret_cast<void *>(aligned + kRegion), end - (aligned + kRegion));
    auto *p = reinterpret_cast<char *>(aligned);
    madvise(p, kRegion, MADV_HUGEPAGE);
    return p;
}

// Faults a region's pages in; where the kernel lacks the call, one write per page does it.
void region_fault_in(char *p) {
#ifdef MADV_POPULATE_WRITE
    if (madvise(p, kRegion, MADV_POPULATE_WRITE) == 0) return;
#endif
    for (size_t off = 0; off < kRegion; off += 4096) static_cast<volatile char *>(p)[off] = 0;
}

class SlabSource {
public:
    size_t taken() const { return taken_.load(std::memory_order_relaxed); }

    void *take(size_t bytes) {
        if (bytes > kRegion) return nullptr;
        if (left_ < bytes) {
            cur_ = next_region();
            left_ = cur_ ? kRegion : 0;
            if (!cur_) return nullptr;
        }
        char *p = cur_;
        cur_ += bytes;
        left_ -= bytes;
        taken_.fetch_add(bytes, std::memory_order_relaxed);
        return p;
    }

private:
    char *next_region() {
        {
            std::unique_lock<std::mutex> lock(mu_);
            if (!started_) start();
            if (count_ > 0) {
                char *r = ready_[--count_];
                cv_.notify_one();
                return r;
            }
            cv_.notify_one();
        }
        // None ready yet (the first region, or the worker fell behind): map one here.
        return region_map();
    }

    // Called with mu_ held. Without a worker the importing thread maps its own regions.
    void start() {
        started_ = true;
        try {
            std::thread([this] { run(); }).detach();
        } catch (...) {}
    }

    void run() {
        std::unique_lock<std::mutex> lock(mu_);
        for (;;) {
            cv_.wait(lock, [this] { return count_ < kReadyMax; });
            lock.unlock();
            char *r = region_map();
            if (r) region_fault_in(r);
            lock.lock();
            if (!r) return; // out of address space: the importing thread maps its own
            ready_[count_++] = r;
        }
    }

    std::mutex mu_;
    std::condition_variable cv_;
    char *ready_[kReadyMax] = {};
    size_t count_ = 0;
    bool started_ = false;
    char *cur_ = nullptr; // used by the taking thread only
    size_t left_ = 0;
    std::atomic<size_t> taken_{0};
};

} // namespace

SlabSource &source() {
    // Never destroyed: its worker may be waiting on it while the process exits.
    static SlabSource *s = new SlabSource;
    return *s;
}

void *slab_memory(size_t bytes) { return source().take(bytes); }

size_t slab_memory_taken() { return source().taken(); }

} // namespace ets
