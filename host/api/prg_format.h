/* Host number formatting. */
#ifndef PELLARIN_HOST_PRG_FORMAT_H
#define PELLARIN_HOST_PRG_FORMAT_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Formats `value` as decimal text with a comma between groups of three digits
 * ("-1,234,567") into `buf` of `size` bytes, cut to fit; returns `buf`. */
PRG_API char *prg_int64_to_string(int64_t value, size_t size, char *buf);

#ifdef __cplusplus
}
#endif

#endif
