/* The host's progress bars. A bar has a title, a maximum and a position; while stderr is a
 * terminal it is drawn there as one line (title, bar, percentage, counts) fitted to the
 * terminal's width, so it redraws in place; otherwise nothing is shown. The user's cancel button
 * is played by a script: a bar can be told to report "cancelled" after a given number of
 * advances. Every bar is kept as a record for tests. */
#ifndef PELLARIN_HOST_ETS_PROGRESS_H
#define PELLARIN_HOST_ETS_PROGRESS_H

#include <stdint.h>
#include <stdio.h>

#include "prg.h"

#ifdef __cplusplus
#define ETS_PROGRESS_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_PROGRESS_NOEXCEPT
#endif

typedef struct EtsT_Progress_Bar EtsT_Progress_Bar;

/* What tests read of a bar. The title buffer holds at most 255 characters. */
typedef struct EtsT_Progress_Record {
    char title[256];
    int32_t maximum;   /* the maximum given at start; values below 0 count as 0 */
    int32_t position;  /* current position, 0..maximum */
    int32_t advances;  /* calls of Advance and Update so far */
    int32_t cancelled; /* 1 once the (scripted) user has cancelled */
    int32_t ended;     /* 1 once the bar was ended */
    int32_t reserved;
} EtsT_Progress_Record;

/* Opens a bar with a title and a maximum; `flag` (1 shows a cancel button) is kept but changes
 * nothing here. Never NULL unless out of memory. The bar belongs to the host: it stays readable
 * as a record after its end, until Ets_Progress_Records_Clear. */
PRG_API EtsT_Progress_Bar *Ets_Progress_Bar_Handle_Start(const char *title, int32_t maximum, int32_t flag) ETS_PROGRESS_NOEXCEPT;
/* Replaces the bar's text. NULL bar: nothing. */
PRG_API void Ets_Progress_Bar_Handle_Title_Set(EtsT_Progress_Bar *bar, const char *title) ETS_PROGRESS_NOEXCEPT;
/* Advances the bar by `steps` (at most up to its maximum). Returns 1 when the user has cancelled
 * the bar (now or earlier), else 0; 0 for a NULL or ended bar. */
PRG_API int32_t Ets_Progress_Bar_Handle_Advance(EtsT_Progress_Bar *bar, int32_t steps) ETS_PROGRESS_NOEXCEPT;
/* Sets the position to `done` of the maximum (clamped); returns as Advance. */
PRG_API int32_t Ets_Progress_Bar_Handle_Update(EtsT_Progress_Bar *bar, int32_t done) ETS_PROGRESS_NOEXCEPT;
/* The bar's fraction done, 0.0 to 1.0 (1.0 for a maximum of 0); 0.0 for NULL. */
PRG_API double Ets_Progress_Bar_Handle_Fraction_Get(const EtsT_Progress_Bar *bar) ETS_PROGRESS_NOEXCEPT;
/* 1 when the user has cancelled the bar. */
PRG_API int32_t Ets_Progress_Bar_Handle_Cancelled(const EtsT_Progress_Bar *bar) ETS_PROGRESS_NOEXCEPT;
/* Closes the bar at `position` (clamped; -1 leaves the position as it is). Ending twice or a NULL
 * bar does nothing. */
PRG_API void Ets_Progress_Bar_Handle_End(EtsT_Progress_Bar *bar, int32_t position) ETS_PROGRESS_NOEXCEPT;
/* The bar's record; NULL for NULL. */
PRG_API const EtsT_Progress_Record *Ets_Progress_Bar_Handle_Record(const EtsT_Progress_Bar *bar) ETS_PROGRESS_NOEXCEPT;

/* The host's current bar: Start opens it (ending an open one first), Advance and End act on it. */
PRG_API void Ets_Progress_Bar_Start(const char *title, int32_t maximum) ETS_PROGRESS_NOEXCEPT;
/* Advances the current bar; returns 1 when it was cancelled, 0 also when there is none. */
PRG_API int32_t Ets_Progress_Bar_Advance(int32_t steps) ETS_PROGRESS_NOEXCEPT;
PRG_API void Ets_Progress_Bar_End(void) ETS_PROGRESS_NOEXCEPT;

/* Scripts the cancel button: the next bar started whose title contains `title_part` (any bar for
 * NULL or "") reports cancelled once it has had `updates` advances (0: at its first advance).
 * One script waits at a time; a new call replaces it. A negative `updates` removes it. */
PRG_API void Ets_Progress_Cancel_Script_Set(const char *title_part, int32_t updates) ETS_PROGRESS_NOEXCEPT;
/* Cancels an open bar now, as the user's button would; nothing for NULL or an ended bar. */
PRG_API void Ets_Progress_Bar_Handle_Cancel(EtsT_Progress_Bar *bar) ETS_PROGRESS_NOEXCEPT;

/* Number of bars started since the last clear. */
PRG_API int32_t Ets_Progress_Records_Count(void) ETS_PROGRESS_NOEXCEPT;
/* The i-th bar started (0 = first), or NULL. */
PRG_API const EtsT_Progress_Record *Ets_Progress_Records_Get(int32_t i) ETS_PROGRESS_NOEXCEPT;
/* Forgets every bar (handles still held become invalid) and the cancel script. */
PRG_API void Ets_Progress_Records_Clear(void) ETS_PROGRESS_NOEXCEPT;
/* Where bars are drawn: NULL (the start) draws on stderr only when it is a terminal; any other
 * stream is always drawn on (tests read the drawing that way). */
PRG_API void Ets_Progress_Output_Set(FILE *out) ETS_PROGRESS_NOEXCEPT;
/* The line width bars are fitted to: 0 (the start) takes the terminal's width (or $COLUMNS) and
 * draws whole lines when there is none; a positive width is used as given (tests). A line never
 * uses the last column, so it redraws in place instead of wrapping: the title is cut in its
 * middle first, then the bar gets fewer cells; percentage and counts are always shown. */
PRG_API void Ets_Progress_Width_Set(int32_t columns) ETS_PROGRESS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
