/* Host files, folders and dates. Paths may use either "/" or "\" as the folder separator;
 * the host treats both alike. Dates are whole seconds since 1970-01-01 UTC in a 32-bit value;
 * "now" comes from the host's clock (vos_clock.h), which can be fixed. */
#ifndef PELLARIN_HOST_VOS_FILE_H
#define PELLARIN_HOST_VOS_FILE_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- files and folders ------------------------------------------------------------------- */

/* 1 when something exists at `path`; 0 otherwise or for NULL. */
PRG_API VosT_Boolean Vos_File_Verify(const char *path);
/* Copies the file `source` to `target`, replacing an existing target; 1 on success. Failures
 * are not reported. */
PRG_API VosT_Boolean Vos_File_Copy_Quiet(const char *source, const char *target);
/* Removes the file; 1 when it was removed. */
PRG_API VosT_Boolean Vos_File_Remove(const char *path);
/* Removes the folder `path` with everything in it; 1 when it is gone afterwards. */
PRG_API VosT_Boolean Vos_File_Dir_Delete(const char *path);
/* Moves (renames) `source` to `target`, replacing an existing target, across file systems
 * too; 1 on success. */
PRG_API VosT_Boolean Vos_File_Move(const char *source, const char *target);
/* Writes the file name of `path` without its folder into `name` (at most size-1 bytes);
 * returns `name`. A path ending in a separator gives "". */
PRG_API char *Vos_File_Base_Name_Get(const char *path, char *name, size_t size);
/* Writes the folder part of `path` at `level` into `dir` (at most size-1 bytes), ending in its
 * separator: level 1 is the file's own folder ("a/b/" for "a/b/c.txt"), level 2 its parent
 * ("a/"), and so on. Returns 0 and writes "" when the path has no folder at that level. */
PRG_API VosT_Boolean Vos_File_Dir_Path_Get(const char *path, int32_t level, char *dir, size_t size);
/* The names of the entries of folder `path` ("." and ".." left out), sorted by byte order, as a
 * new list of texts; an unreadable folder gives an empty list. Free with
 * prg_list_destroy(list, 1). */
PRG_API PrgT_List *prg_dir_contents(const char *path);

/* ---- dates ------------------------------------------------------------------------------- */

/* A host date: whole seconds since 1970-01-01 00:00:00 UTC; -1 means unset. */
typedef int32_t VosT_Date;

/* The current date from the host's clock (fixed or system, vos_clock.h). */
PRG_API void Vos_Date_Current_Get(VosT_Date *date);
/* The file's modification date into *date; returns 0 and stores -1 when the file is missing. */
PRG_API VosT_Boolean Vos_File_Mod_Date_Get(const char *path, VosT_Date *date);
/* 1 when `first` lies before `second`, -1 when after, 0 when equal. */
PRG_API int32_t Vos_Date_Order(VosT_Date first, VosT_Date second);
/* Local date text "Thu Dec 12 13:22:05 2024" into `buf`; returns `buf`. */
PRG_API char *Vos_Date_To_Str_Local(VosT_Date date, char *buf, size_t size);
/* Local date text without the day name, "Dec 12 13:22:05 2024"; returns `buf`. */
PRG_API char *Vos_Date_To_Str_Local_No_Day(VosT_Date date, char *buf, size_t size);
/* Local date as a file-name suffix, "20241212_132205"; returns `buf`. */
PRG_API char *Vos_Date_To_File_Suffix(VosT_Date date, char *buf, size_t size);
/* Parses a local date text of either form above (leading and trailing blanks allowed) into
 * *date; `mode` is accepted for compatibility and not used. Returns 0 and leaves *date alone
 * when the text is no such date. */
PRG_API VosT_Boolean Vos_Date_From_Single_String_Core(const char *text, VosT_Date *date, int32_t mode);

#ifdef __cplusplus
}
#endif

#endif
