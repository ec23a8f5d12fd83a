/* The host's logged message window: every info line, warning, error box and confirmation the
 * module posts becomes an entry (kind, optional title, up to three lines). Entries are kept for
 * tests and printed by the app; they can also be echoed live to stderr. Confirmations take their
 * answer from a script so that nothing waits for a person. */
#ifndef PELLARIN_HOST_ETS_MSG_H
#define PELLARIN_HOST_ETS_MSG_H

#include <stdint.h>
#include <stdio.h>

#include "prg.h"

#ifdef __cplusplus
#define ETS_MSG_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_MSG_NOEXCEPT
#endif

typedef struct EtsT_Dbox EtsT_Dbox; /* a dialog of the dialog runtime (ets_dbox.h) */

/* Kinds of message-window entries. */
#define ETSC_MSG_KIND_INFO 0    /* Ets_Msg_Info_Logged */
#define ETSC_MSG_KIND_WARNING 1 /* Ets_Msg_Warning */
#define ETSC_MSG_KIND_ERROR 2   /* Ets_Msg_Error */
#define ETSC_MSG_KIND_CONFIRM 3 /* Ets_Msg_Confirm */

/* One entry as tests read it. `lines` holds `line_count` texts (never NULL below line_count): the
 * lines given up to the last one that was not NULL; a NULL line before it reads as "". `title` is
 * "" except for confirmations. The texts belong to the window and live until it is cleared. */
typedef struct EtsT_Msg_Entry {
    int32_t kind;       /* ETSC_MSG_KIND_* */
    int32_t level;      /* the level argument of Ets_Msg_Info_Logged; 0 for the other kinds */
    int32_t line_count; /* 0 to 3 */
    int32_t answer;     /* confirmations: the answer returned; 0 for the other kinds */
    const char *title;
    const char *lines[3];
    const char *dbox_name; /* name of the parent dialog, "" when there is none */
} EtsT_Msg_Entry;

/* Posts a logged message of up to three lines (NULL lines are absent); `level` is 0 for the
 * module's messages. */
PRG_API void Ets_Msg_Info_Logged(int32_t level, const char *line1, const char *line2, const char *line3) ETS_MSG_NOEXCEPT;
/* A warning box on `dbox` (or none when NULL) with up to three lines. */
PRG_API void Ets_Msg_Warning(EtsT_Dbox *dbox, const char *line1, const char *line2, const char *line3) ETS_MSG_NOEXCEPT;
/* An error box on `dbox` (or none) with up to three lines. */
PRG_API void Ets_Msg_Error(EtsT_Dbox *dbox, const char *line1, const char *line2, const char *line3) ETS_MSG_NOEXCEPT;
/* A confirmation with a title and up to three lines. Returns the next scripted answer
 * (Ets_Msg_Confirm_Answer_Push), else the default answer (1, OK, unless changed). */
PRG_API int32_t Ets_Msg_Confirm(EtsT_Dbox *dbox, const char *title, const char *line1, const char *line2,
                                const char *line3) ETS_MSG_NOEXCEPT;

/* Queues the answer of the next confirmation that has no earlier queued answer. */
PRG_API void Ets_Msg_Confirm_Answer_Push(int32_t answer) ETS_MSG_NOEXCEPT;
/* The answer given when no queued answer is left (1 at start). */
PRG_API void Ets_Msg_Confirm_Default_Set(int32_t answer) ETS_MSG_NOEXCEPT;
/* Number of queued answers not used yet. */
PRG_API int32_t Ets_Msg_Confirm_Answers_Pending(void) ETS_MSG_NOEXCEPT;

/* Number of entries kept since the last clear. */
PRG_API int32_t Ets_Msg_Entries_Count(void) ETS_MSG_NOEXCEPT;
/* The i-th entry (0 = oldest), or NULL when out of range. */
PRG_API const EtsT_Msg_Entry *Ets_Msg_Entries_Get(int32_t i) ETS_MSG_NOEXCEPT;
/* Number of entries whose title or one of whose lines contains `text` (case-sensitive). */
PRG_API int32_t Ets_Msg_Entries_Count_Containing(const char *text) ETS_MSG_NOEXCEPT;
/* Drops every entry and every queued answer; the default answer goes back to 1. */
PRG_API void Ets_Msg_Entries_Clear(void) ETS_MSG_NOEXCEPT;
/* Prints every entry to `out` for a person, one entry per block: its kind, title and lines
 * (empty trailing lines left out). Returns the number of entries printed; 0 for NULL `out`. */
PRG_API int32_t Ets_Msg_Window_Print(FILE *out) ETS_MSG_NOEXCEPT;
/* With echo 1 each new entry is also printed to stderr as it is posted (0 at start). */
PRG_API void Ets_Msg_Echo_Set(int32_t echo) ETS_MSG_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
