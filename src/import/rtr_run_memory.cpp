/* The memory line of a run's phase for benchmarks (PELLARIN_TIMINGS), and the heap given back between phases. */
#include "import/rtr_run_memory.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "prg_mem_stats.h"

// Gathers process, heap and memory-package figures into one stderr line, and separately trims the
// heap; neither function depends on the other.
void rtr_run_memory_note(const char *phase) noexcept {
    // Read once, at the first call; an empty value still counts as set.
    static const bool timings = std::getenv("PELLARIN_TIMINGS") != nullptr;
    if (!timings) return;
    const struct mallinfo2 heap = mallinfo2();
    int64_t chunks = 0, chunks_free = 0;
    prg_mem_chunk_bytes(&chunks, &chunks_free);
    // Directly mapped blocks (hblkhd) lie outside the arenas, so both heap figures add them: 30 MB
    // used of a 40 MB arena plus 10 MB gives 40.0 and 50.0.
    std::fprintf(stderr,
                 "Memory after %s: resident %.1f MB (at most %.1f MB so far), heap in use %.1f MB (%.1f MB mapped), "
                 "memory package chunks %.1f MB (%.1f MB of them free)\n",
                 phase ? phase : "", prg_mem_process_mb("VmRSS"), prg_mem_process_mb("VmHWM"),
                 static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0,
                 static_cast<double>(heap.arena + heap.hblkhd) / 1048576.0, static_cast<double>(chunks) / 1048576.0,
                 static_cast<double>(chunks_free) / 1048576.0);
}

void rtr_run_heap_release() noexcept {
#ifdef __GLIBC__
    // The 0 leaves no spare room at the heap's top; without glibc the function does nothing.
    malloc_trim(0);
#endif
}
