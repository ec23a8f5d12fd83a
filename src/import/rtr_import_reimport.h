/* Reimport of selected (mode 2) and modified (mode 3) devices: the configuration files an
 * earlier import recorded in each node's "Import Information" are handed to the vendor plugins
 * as explicit file lists (the choice of the files is the run's: run/reimport_files.h). */
#ifndef PELLARIN_RTR_IMPORT_REIMPORT_H
#define PELLARIN_RTR_IMPORT_REIMPORT_H

#include <stdint.h>

#include "core/rtr_export.h"

/* Hands one file to the first loaded plugin of its vendor ("Cisco Systems": vendor index 0,
 * "Juniper Networks": 1), setting *cisco or *juniper; a "Generic" file is recorded as not
 * imported (model assessment, summary reason 19). */
void rtr_import_incremental_file_into_plugin_load(const char *vendor, const char *path, int32_t *cisco,
                                                  int32_t *juniper) noexcept;

/* A stored copy just made takes a modification time of whole seconds (its own, cut down), the
 * time its device's "Import Information" records. An edit of the copy, even one made in the
 * same second, then leaves a time past the recorded one (rtr_stored_copy_edited). */
void rtr_stored_copy_time_settle(const char *path) noexcept;
/* Whether the file at `path` changed after `imported` (seconds): its modification time is in a
 * later second, or, for a stored copy (`stored_copy`, whose time was settled to whole seconds
 * when it was made), in the same second past its start. False when the file cannot be read. */
bool rtr_stored_copy_edited(const char *path, int32_t imported, bool stored_copy) noexcept;

/* The files read with a configuration file when its device was imported (its saved show
 * listings, a Check Point database's rule bases, RTRC_DEVICE_COMPANION_*): a reimport or
 * configlet run that hands the file to a plugin notes them here, and the plugin reads them with
 * it. The notes last until the run ends. A file noted twice for one configuration is kept once. */
void rtr_import_companion_file_note(const char *config_path, const char *file, int32_t kind) noexcept;
/* The vendor text ("Cisco Systems", "Juniper Networks") of the node whose configuration file a
 * configlet run reads again, so that the run hands the file to the plugin that read it first. */
void rtr_import_configlet_vendor_note(const char *config_path, const char *vendor) noexcept;
/* The vendor noted for the file; "Cisco Systems" when none was. */
const char *rtr_import_configlet_vendor_of(const char *config_path) noexcept;
/* Forgets every note, of companion files and of vendors (at the end of each run). */
void rtr_import_companion_files_clear(void) noexcept;

extern "C" {
/* For the plugins: the number of files noted for the configuration file `config_path` (as the
 * plugin was handed it), and the i-th of them (0-based) with its kind in *kind; NULL past the
 * last. A text stays valid until the run ends. */
RTR_API int32_t Rtr_Import_Companion_File_Count(const char *config_path) noexcept;
RTR_API const char *Rtr_Import_Companion_File_Get(const char *config_path, int32_t i, int32_t *kind) noexcept;
}

#endif
