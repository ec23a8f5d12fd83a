/* The memory package's figures for timing lines: the chunks of small blocks it holds and the
 * process's resident memory. */
#ifndef PELLARIN_HOST_PRG_MEM_STATS_H
#define PELLARIN_HOST_PRG_MEM_STATS_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bytes held from the C library in chunks of small blocks, and how many of them are in free
 * slots (0 and 0 where every block is its own allocation, as in a sanitised build); either
 * pointer may be NULL. */
PRG_API void prg_mem_chunk_bytes(int64_t *held, int64_t *free_slots);

/* A "kB" field of the process's status ("VmRSS": resident now, "VmHWM": the highest so far) in
 * MB of 1,048,576 bytes, for timing lines; -1 when the system does not tell. */
PRG_API double prg_mem_process_mb(const char *field);

#ifdef __cplusplus
}
#endif

#endif
