/* Replacing a file safely: the new text is written into a temporary file beside the target and
 * takes the target's place only after it has been flushed, synced to disk and closed without
 * error. A failure at any step (no space left, a file-size limit, an I/O error) removes the
 * temporary file and leaves the previous target untouched. A test hook makes one step fail. */
#ifndef PELLARIN_HOST_VOS_FILE_REPLACE_H
#define PELLARIN_HOST_VOS_FILE_REPLACE_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The steps of a commit that the test hook can make fail. */
typedef enum {
    VOSC_FILE_FAULT_NONE = 0,
    VOSC_FILE_FAULT_FLUSH = 1,
    VOSC_FILE_FAULT_SYNC = 2,
    VOSC_FILE_FAULT_CLOSE = 3,
    VOSC_FILE_FAULT_RENAME = 4
} VosT_File_Fault;

/* Opens a new temporary file "<path>.tmp.<process id>" for writing (mode as for fopen, "w" or
 * "wb") and writes its name into tmp_path (size bytes). NULL with errno set when it cannot be
 * opened or the name does not fit. The stale temporary files of the same target are removed
 * first (Vos_File_Replace_Stale_Remove). */
PRG_API FILE *Vos_File_Replace_Open(const char *path, const char *mode, char *tmp_path, size_t size);
/* Flushes, syncs and closes `file` (always closed), then renames tmp_path onto path. 1 when the
 * target now holds the new text; 0 when a step failed: the temporary file is removed, the
 * previous target is kept and *err_no (when given) receives the error number of the first
 * failing step. A file whose stream already had a write error fails too. */
PRG_API int32_t Vos_File_Replace_Commit(FILE *file, const char *tmp_path, const char *path, int *err_no);
/* Removes the temporary files a replacement of `path` left behind when its process was killed
 * mid-write (kill -9, power loss): the regular files "<path>.tmp.<process id>" beside it whose
 * process is no longer running. Another target's files, other names, and the files of a running
 * process (a save under way, this one's included) are left alone. The number removed. */
PRG_API int32_t Vos_File_Replace_Stale_Remove(const char *path);
/* Closes `file` and removes the temporary file; the target is not touched. */
PRG_API void Vos_File_Replace_Abort(FILE *file, const char *tmp_path);
/* Test hook: the next commit fails at `step` with error number `err_no` (ENOSPC when 0); the
 * fault is used once. VOSC_FILE_FAULT_NONE clears a pending fault. */
PRG_API void Vos_File_Fault_Inject(VosT_File_Fault step, int err_no);

#ifdef __cplusplus
}
#endif

#endif
