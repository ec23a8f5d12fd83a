/* Failure injection of the memory package, for tests of out-of-memory paths. */
#ifndef PELLARIN_HOST_PRG_MEM_FAIL_H
#define PELLARIN_HOST_PRG_MEM_FAIL_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The `n`-th allocation from now on (general, pooled or category; string copies and new lists
 * included) returns NULL, once; 0 disarms. The growth of a list's own slots is never failed. */
PRG_API void prg_mem_fail_nth_set(int64_t n);
/* 1 while an armed failure has not happened yet, else 0. */
PRG_API int32_t prg_mem_fail_pending(void);

#ifdef __cplusplus
}
#endif

#endif
