/* Reimport of selected (mode 2) and modified (mode 3) devices: the configuration files an
 * earlier import recorded in each node's "Import Information" are handed to the vendor plugins
 * as explicit file lists (the choice of the files is the run's: run/reimport_files.h). */
#ifndef PELLARIN_RTR_IMPORT_REIMPORT_H
#define PELLARIN_RTR_IMPORT_REIMPORT_H

#include <stdint.h>

/* Hands one file to the first loaded plugin of its vendor ("Cisco Systems": vendor index 0,
 * "Juniper Networks": 1), setting *cisco or *juniper; a "Generic" file is recorded as not
 * imported (model assessment, summary reason 19). */
void rtr_import_incremental_file_into_plugin_load(const char *vendor, const char *path, int32_t *cisco,
                                                  int32_t *juniper) noexcept;

#endif
