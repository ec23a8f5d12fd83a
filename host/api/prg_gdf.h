/* The host's data-file reader: a data file "<name>.gdf" of the data folder read as a list of
 * entry texts (one per non-empty line, lines starting with '#' left out, line ends removed). */
#ifndef PELLARIN_HOST_PRG_GDF_H
#define PELLARIN_HOST_PRG_GDF_H

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The data folder; NULL restores the default ($PELLARIN_DATA_DIR, else the host's data folder,
 * host/data). */
PRG_API void prg_gdf_dir_set(const char *dir);
/* A new list of the entries of "<folder>/<name>.gdf" (free with prg_list_destroy(list, 1)), or
 * NULL when the file cannot be read or `name` is not a plain file name. */
PRG_API PrgT_List *prg_gdf_read(const char *name);

#ifdef __cplusplus
}
#endif

#endif
