/* The host's current project: the project file the app loaded or will save, its project name
 * and scenario name, and the host file lookup by name and kind (kind 5: the project file). The
 * project name is the project file's name without folder and extension, with every "-" made
 * "_", so that "<project>-<scenario>" can be split at its first "-". */
#ifndef PELLARIN_HOST_ETS_PROJECT_H
#define PELLARIN_HOST_ETS_PROJECT_H

#include <stddef.h>
#include <stdint.h>

#include "ets_handle.h"
#include "prg.h"

#ifdef __cplusplus
#define ETS_PROJECT_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_PROJECT_NOEXCEPT
#endif

#define ETSC_TFILE_KIND_PROJECT 5
#define ETSC_TFILE_KIND_MODEL_ASSISTANT 137 /* "<name>.ma" in the project's folder */
#define ETSC_TFILE_KIND_DATA 24             /* "<name>" as given, in the project's folder */
#define ETSC_TFILE_KIND_SELECTION_SET 139   /* "<name>.sel" in the project's folder */

/* Sets the current project file (NULL forgets it) and the scenario name (NULL: "scenario"). */
PRG_API void Ets_Project_File_Set(const char *path, const char *scenario) ETS_PROJECT_NOEXCEPT;
/* The current project file path, or NULL when there is none. */
PRG_API const char *Ets_Project_File_Get(void) ETS_PROJECT_NOEXCEPT;
/* "<project>-<scenario>" into `text` (at least 1024 bytes); 1, or 0 and "" without a project. */
PRG_API int32_t Ets_Project_And_Scenario_Name_Get(char *text) ETS_PROJECT_NOEXCEPT;
/* The path of host file `name` of `kind` into `buffer` (at most size - 1 characters): kind 5
 * and the current project's name give the project file's path; kind 137 gives "<name>.ma" in the
 * project's folder (whether or not it exists) for a plain name (no folder separator, not "." or
 * ".."). 1 when given, else 0 (also when the path does not fit). */
PRG_API int32_t prg_tfile_path_get(const char *name, int32_t kind, char *buffer, size_t size) ETS_PROJECT_NOEXCEPT;
/* Scenarios: the current scenario's index (always 0: the project shows one scenario) and name
 * (a host text; NULL for another index). Duplicating keeps the current model as it is under the
 * old scenario (a copy of it is saved as "<project file without extension>-<old scenario>.json"
 * beside the project file, when there is a project) and makes the model the new scenario
 * `name`. 1 when duplicated, 0 for an invalid model or name. */
PRG_API const char *Ets_Pj_Scenario_Name_Get(int32_t index) ETS_PROJECT_NOEXCEPT;
PRG_API int32_t Ets_Pj_Scenario_Duplicate(EtsT_Obj_Handle model, const char *name) ETS_PROJECT_NOEXCEPT;
/* Number of duplications so far (tests). */
PRG_API int32_t Ets_Pj_Scenario_Duplicate_Count(void) ETS_PROJECT_NOEXCEPT;

/* Registers a file the host should associate with the project (recorded only). */
PRG_API void Vos_Tfile_Update_Assoc(int32_t kind, const char *name, int32_t project_kind,
                                    const char *project) ETS_PROJECT_NOEXCEPT;
/* Number of files registered with Vos_Tfile_Update_Assoc and the last name (tests). */
PRG_API int32_t Vos_Tfile_Assoc_Count(void) ETS_PROJECT_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
