/* The host's system folder. */
#include "vos_sys.h"

#include <cstdlib>

#ifndef PELLARIN_DEFAULT_DATA_DIR
#define PELLARIN_DEFAULT_DATA_DIR "."
#endif

extern "C" const char *Vos_Sys_Dir_Get(void) {
    const char *env = std::getenv("PELLARIN_SYS_DIR");
    return prg_string_const(env && *env ? env : PELLARIN_DEFAULT_DATA_DIR);
}
