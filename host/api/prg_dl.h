/* Host module loading: load a module by name from the host's module folder, look up its
 * symbols, unload it, and list the module files of the folder. A module "<name>" is the file
 * "<name>.so" in the module folder. Modules are loaded with every symbol resolved at once and
 * made global, so a module's exported functions serve the modules loaded after it. */
#ifndef PELLARIN_HOST_PRG_DL_H
#define PELLARIN_HOST_PRG_DL_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The host's file type of module files. */
#define PRGC_TFILE_TYPE_SHOBJ 76

/* A loaded module: two 64-bit words, both zero when nothing is loaded. Copied freely; the
 * module stays loaded until prg_dl_shobj_unload is called with any copy. */
typedef struct PrgT_Dl_Shobj_Handle {
    void *lib;       /* the system's handle of the loaded library; NULL when not loaded */
    uint64_t serial; /* load number, distinct for every successful load; 0 when not loaded */
} PrgT_Dl_Shobj_Handle;

/* Loads the module `name` from the module folder. The name must be a plain file name without
 * folder parts; anything else does not load. Returns the zero handle on failure (the system's
 * reason is available from prg_dl_error_get). */
PRG_API PrgT_Dl_Shobj_Handle prg_dl_shobj_load(const char *name);
/* 1 when the handle names a loaded module. */
PRG_API VosT_Boolean prg_dl_shobj_is_loaded(PrgT_Dl_Shobj_Handle handle);
/* The address of `symbol` in the module, or NULL when the module lacks it or is not loaded. */
PRG_API void *prg_dl_sym_get(PrgT_Dl_Shobj_Handle handle, const char *symbol);
/* Unloads the module; the zero handle is ignored. */
PRG_API void prg_dl_shobj_unload(PrgT_Dl_Shobj_Handle handle);
/* The last loading failure's text ("" when none); valid until the next load. */
PRG_API const char *prg_dl_error_get(void);

/* The module folder: set by prg_dl_module_dir_set, else the environment's PELLARIN_MODULE_DIR,
 * else the folder compiled into the host. The text is the host's; do not free it. */
PRG_API const char *prg_dl_module_dir_get(void);
/* Makes `dir` the module folder (copied); NULL returns to the environment or built-in folder. */
PRG_API void prg_dl_module_dir_set(const char *dir);

/* The names of the module files (host file type 76) of the module folder, without ".so",
 * sorted by byte order, in a new list; an unreadable folder gives an empty list. Free with
 * prg_list_destroy(list, 1). */
PRG_API PrgT_List *prg_dl_shobj_names_get(void);

#ifdef __cplusplus
}
#endif

#endif
