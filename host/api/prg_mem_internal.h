/* The memory package's own entry for the host's bookkeeping blocks (a list's slots): never failed
 * by prg_mem_fail_nth_set, so that a test's armed failure lands on a caller's allocation. */
#ifndef PELLARIN_HOST_PRG_MEM_INTERNAL_H
#define PELLARIN_HOST_PRG_MEM_INTERNAL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* As prg_mem_alloc, but an armed test failure passes it by. */
void *prg_mem_alloc_unfailing(size_t size);

#ifdef __cplusplus
}
#endif

#endif
