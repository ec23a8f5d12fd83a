/* The host's system folder: where its own data files (such as etc/network.dtd) live. */
#ifndef PELLARIN_HOST_VOS_SYS_H
#define PELLARIN_HOST_VOS_SYS_H

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The system folder: PELLARIN_SYS_DIR of the environment when set, else the host's data folder.
 * A host constant text, never NULL. */
PRG_API const char *Vos_Sys_Dir_Get(void);

#ifdef __cplusplus
}
#endif

#endif
