/* The configlet run that the automation task "Configlet Import" starts: a configlet mapping file
 * read, resolved to configuration files and imported. The run itself belongs to the configlet
 * subsystem (configlet/rgc_cgt_auto.cpp), which builds on the import; this is the import's view
 * of it, so that the automation task needs nothing of the configlet headers. */
#ifndef PELLARIN_RTR_IMPORT_AUTO_CONFIGLET_H
#define PELLARIN_RTR_IMPORT_AUTO_CONFIGLET_H

#include <stdint.h>

#include "core/rtr_export.h"

/* The automation log's title of configlet runs. */
#define RGCC_CGT_LOG_TITLE "Automated Configlet Import"

extern "C" {

/* Mapping file to import run: parse, resolve, run, release. */
RTR_API void rtr_cgt_import_auto_import_proc_core(const char *mapping_file, int32_t auto_import) noexcept;

} /* extern "C" */

#endif
