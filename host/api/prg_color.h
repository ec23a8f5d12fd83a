/* Host colour values: the value of a "#RRGGBB" colour text. */
#ifndef PELLARIN_HOST_PRG_COLOR_H
#define PELLARIN_HOST_PRG_COLOR_H

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The colour value of a "#RRGGBB" text (0xRRGGBB); 0 for NULL or any other text. */
PRG_API int32_t prg_color_from_string(const char *text);

#ifdef __cplusplus
}
#endif

#endif
