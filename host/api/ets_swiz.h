/* Host import options: the entries of the host's import menu. A module registers an option
 * with a name and a callback; the host lists the options and runs one by name. */
#ifndef PELLARIN_HOST_ETS_SWIZ_H
#define PELLARIN_HOST_ETS_SWIZ_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The callback of an import option; it receives the data given at registration. */
typedef void (*EtsT_Swiz_Import_Proc)(void *data);

/* Registers the import option `name` (copied). Registering a name again replaces its callback
 * and data and keeps its place. A NULL name or callback is ignored. */
PRG_API void Ets_Swiz_Import_Option_Add(const char *name, EtsT_Swiz_Import_Proc proc, void *data);
/* Number of registered options. */
PRG_API int32_t Ets_Swiz_Import_Options_Count(void);
/* The name of the i-th option in registration order, or NULL; the text is the host's. */
PRG_API const char *Ets_Swiz_Import_Option_Name_Get(int32_t i);
/* Runs the callback of the option named exactly `name`; 0 when there is no such option. */
PRG_API VosT_Boolean Ets_Swiz_Import_Option_Invoke(const char *name);
/* Forgets every registered option. */
PRG_API void Ets_Swiz_Import_Options_Clear(void);

#ifdef __cplusplus
}
#endif

#endif
