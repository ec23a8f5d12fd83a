/* Memory for the object model's block slabs (see ets_slab_source.cpp). */
#pragma once

#include <cstddef>

namespace ets {

// `bytes` (at most 2 MB) of fresh memory, already faulted in when the background worker keeps
// up; never freed. nullptr when no memory can be mapped.
void *slab_memory(size_t bytes);

// The bytes of slab memory handed out so far (the object model's small blocks).
size_t slab_memory_taken();

// The bytes of the object model's small blocks freed and not yet reused (0 in sanitizer builds,
// whose blocks come from operator new).
size_t block_memory_idle() noexcept;

} // namespace ets
