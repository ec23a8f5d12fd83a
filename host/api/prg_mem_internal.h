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

/* Bytes held from the C library in chunks of small blocks, and how many of them are in free
 * slots (0 and 0 where every block is its own allocation, as in a sanitised build). */
void prg_mem_chunk_bytes(int64_t *held, int64_t *free_slots);

/* A "kB" field of the process's status ("VmRSS": resident now, "VmHWM": the highest so far) in
 * MB of 1,048,576 bytes, for the timing lines; -1 when the system does not tell. */
double prg_mem_process_mb(const char *field);

#ifdef __cplusplus
}
#endif

#endif
