/* Host date texts as the host's "prg" package converts them (a date is a double holding whole
 * seconds since 1970-01-01 UTC, shown in local time), and the host's listing of the files of one
 * kind that belong to the current project. */
#ifndef PELLARIN_HOST_PRG_DATE_TFILE_H
#define PELLARIN_HOST_PRG_DATE_TFILE_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* File kind of import summaries ("<project>-<scenario>-dci_summary-<date>[...].gdf"). */
#define PRGC_TFILE_KIND_IMPORT_SUMMARY 24

/* The local date text "13:22:05 Dec 12 2024" of `date` into `buf` (at most size - 1
 * characters). Returns 1, or 0 with "" when the date cannot be shown or the buffer is too small. */
PRG_API int32_t prg_date_to_string_convert(double date, char *buf, size_t size);
/* Parses a local date text: "13:22:05 Dec 12 2024" (text after the year is ignored, as a suffix
 * of a file name) or the forms of Vos_Date_From_Single_String_Core. Returns 1 with *date set, or
 * 0 leaving it alone. */
PRG_API int32_t prg_date_from_string_convert(const char *text, double *date);
/* The names (without folder and extension) of the project's files of `kind`: for kind 24 the
 * ".gdf" files in the current project file's folder, for kind 139 the selection sets (".sel"),
 * by name. A new list of copies, empty without
 * a project or for another kind; free with prg_list_destroy(list, 1). NULL when out of memory. */
PRG_API PrgT_List *prg_tfile_name_list_get(int32_t kind);

#ifdef __cplusplus
}
#endif

#endif
