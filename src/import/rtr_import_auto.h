/* Runs of the import without the start dialog: the configlet import run (a reimport of listed
 * configuration files through the Cisco plugin, with the configlets the configlet import table
 * holds for them) and the automation task "Configlet Import", which the host plays from its
 * stored settings: ["version 1.0", mapping file path]. */
#ifndef PELLARIN_RTR_IMPORT_AUTO_H
#define PELLARIN_RTR_IMPORT_AUTO_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_auto.h"
#include "prg.h"

/* The automation log's title of configlet runs. */
#define RGCC_CGT_LOG_TITLE "Automated Configlet Import"

extern "C" {

/* Reimports the files (full paths; the list stays the caller's) as a configlet run of mode 3.
 * `directory` names the run's directory row, `vendor` is not read, `automated` is handed on. */
RTR_API void rtr_import_configlet_proc(const char *directory, PrgT_List *files, int32_t vendor, int32_t automated) noexcept;
/* The procedure of the automation task "Import Topology from Device Configurations" (saved by the
 * start dialog's Automate button): rebuilds the dialog's choices from the task's settings and
 * runs the import automated. The host's task procedures answer a number: 1 when a run started. */
RTR_API int32_t rtr_import_auto_import_proc(EtsT_Auto_Task_Settings *task) noexcept;

} /* extern "C" */

/* The import task's directory rows ("%d,%d,%s": vendor, subfolders, directory) after their count. */
void rtr_gui_dir_table_automation_save(PrgT_List *settings, const PrgT_List *dir_table) noexcept;
/* Appends one directory-table entry per valid row (version "RCI automation version 3.0" or 2.0). */
void rtr_gui_dir_table_automation_read(const char *version, const PrgT_List *rows, PrgT_List *dir_table) noexcept;
/* Writes one entry of the host's automation log. */
void rtr_import_auto_log(const char *title, const char *heading, int32_t level, const char *text) noexcept;
/* 1 when a plugin is loaded; else writes the no-plugins automation-log entry and answers 0. */
int32_t rtr_import_auto_plugins_loaded() noexcept;
/* Waits the seconds of the preference "device_import.debug_automation_sleep_time" (none when
 * it is missing). */
void rtr_import_auto_debug_function() noexcept;

#endif
