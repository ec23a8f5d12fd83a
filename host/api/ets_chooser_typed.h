/* The host's typed save chooser: asks for a name under which to save a host file of a kind.
 * It answers from the file chooser's queued answers (ets_dbox.h: script "file PATH" /
 * "file-cancel", Ets_File_Chooser_Answer_Push); the chosen name is the answer's file name
 * without folder and extension. */
#ifndef PELLARIN_HOST_ETS_CHOOSER_TYPED_H
#define PELLARIN_HOST_ETS_CHOOSER_TYPED_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define ETS_CHOOSER_TYPED_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_CHOOSER_TYPED_NOEXCEPT
#endif

/* Called with the chosen name and kind (the third argument is always NULL); its result is the
 * chooser's. */
typedef int32_t (*EtsT_Typed_Save_Accept_Proc)(void *client, const char *name, const char *unused, int32_t kind);
typedef void (*EtsT_Typed_Save_Cancel_Proc)(void *client);

/* Opens the chooser proposing `proposed_name` for a file of `kind`: on a choice calls `accept`
 * and returns its result; on cancel calls `cancel` and returns 0. Either procedure may be NULL. */
PRG_API int32_t Ets_File_Chooser_Typed_Save_Create(const char *proposed_name, int32_t kind, EtsT_Typed_Save_Accept_Proc accept,
                                                   EtsT_Typed_Save_Cancel_Proc cancel, void *client) ETS_CHOOSER_TYPED_NOEXCEPT;
/* The name proposed by the last typed save chooser ("" before any; tests). */
PRG_API const char *Ets_File_Chooser_Typed_Last_Proposed_Get(void) ETS_CHOOSER_TYPED_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
