/* The import option's entry: the host calls it when the user chooses "Import from Device
 * Configurations". */
#ifndef PELLARIN_IMPORT_RTR_IMPORT_START_H
#define PELLARIN_IMPORT_RTR_IMPORT_START_H

#include "core/rtr_export.h"

extern "C" {

/* Runs one import from the start dialog; `arg` is the host's and not used. */
RTR_API void rtr_import_start(void *arg) noexcept;

} /* extern "C" */

#endif
