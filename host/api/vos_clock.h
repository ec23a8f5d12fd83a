/* The host's clock: the current time in whole seconds since 1970-01-01 00:00 UTC, which tests
 * and the app can fix so that file names and timestamps are reproducible. The date functions of
 * the host read "now" from here. */
#ifndef PELLARIN_HOST_VOS_CLOCK_H
#define PELLARIN_HOST_VOS_CLOCK_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define VOS_CLOCK_NOEXCEPT noexcept
extern "C" {
#else
#define VOS_CLOCK_NOEXCEPT
#endif

/* The current time in seconds since the epoch (UTC): the fixed time when one is set, else the
 * system clock. Before anything is fixed in code, the environment variable PELLARIN_FIXED_TIME
 * is read once: seconds since the epoch, or "YYYY-MM-DD HH:MM:SS" (also with a "T") in UTC. */
PRG_API int64_t Vos_Clock_Now_Get(void) VOS_CLOCK_NOEXCEPT;
/* Fixes the clock at `seconds` since the epoch; the fixed clock stands still until advanced. */
PRG_API void Vos_Clock_Fixed_Set(int64_t seconds) VOS_CLOCK_NOEXCEPT;
/* Moves a fixed clock forward by `seconds` (negative moves it back); nothing when not fixed. */
PRG_API void Vos_Clock_Fixed_Advance(int64_t seconds) VOS_CLOCK_NOEXCEPT;
/* Returns to the system clock (the environment variable is not read again). */
PRG_API void Vos_Clock_Fixed_Clear(void) VOS_CLOCK_NOEXCEPT;
/* 1 while the clock is fixed. */
PRG_API VosT_Boolean Vos_Clock_Is_Fixed(void) VOS_CLOCK_NOEXCEPT;
/* Parses "YYYY-MM-DD HH:MM:SS" / "YYYY-MM-DDTHH:MM:SS" (UTC) or a plain count of seconds into
 * *seconds; returns 1 on success, 0 (and *seconds untouched) for any other text or NULL. */
PRG_API VosT_Boolean Vos_Clock_Text_Parse(const char *text, int64_t *seconds) VOS_CLOCK_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
