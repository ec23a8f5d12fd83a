/* Configlet automation: a configlet mapping file (block file; in every block each entry maps a
 * key, a device's host name with an optional layer prefix "Layer 2", "Layer 3" or "Layer 3
 * Secondary" and one separator character, to a configlet path or "NONE") is read into the
 * configlet import table, its keys are resolved to the configuration files of Cisco routers,
 * firewalls and switches of the current model, and a configlet import runs over those files. The
 * device checks the global configlet dialog uses live here too. */
#ifndef PELLARIN_RGC_CGT_AUTO_H
#define PELLARIN_RGC_CGT_AUTO_H

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "configlet/rgc_cgt_table.h"
#include "core/rtr_export.h"
#include "ets_auto.h"
#include "ets_obj.h"
#include "import/rtr_import_auto.h"
#include "prg.h"
#include "prg_file_parse.h"

extern "C" {

/* Mapping file to import run: parse, resolve, run, release. */
RTR_API void rtr_cgt_import_auto_import_proc_core(const char *mapping_file, int32_t auto_import) noexcept;
/* The procedure of the automation task "Configlet Import" (registered at module start-up): 1 when
 * a configlet import ran. */
RTR_API int32_t rtr_cgt_import_auto_import_proc(EtsT_Auto_Task_Settings *task) noexcept;

/* Reads every block of the file into the table under the raw keys; the distinct keys (owned
 * texts) in order of first appearance, NULL when the file has no block. */
RTR_API PrgT_List *rgc_cgt_import_mapping_file(const char *mapping_file) noexcept;
RTR_API void rgc_cgt_import_mapping_file_block_parse(PrgT_File_Parse_Block_Handle block_hndl, const char *time_str,
                                                     PrgT_List *lptr) noexcept;
/* A new copy of the host-name part of a key; the layer kind into *type_ptr (left alone for a key
 * without a layer word). */
RTR_API char *rgc_cgt_get_hostname_from_modified_hostname(const char *modified_hostname, int32_t *type_ptr) noexcept;
/* The configuration paths (owned texts) of the keys that resolve, in key order; NULL when none. */
RTR_API PrgT_List *rgc_cgt_get_config_lptr_from_hostname_lptr(PrgT_List *hostname_lptr) noexcept;
/* Host name -> hierarchical name (owned texts) of every configlet candidate of the current model. */
RTR_API PrgT_String_Hash_Table *rgc_cgt_scan_network(void) noexcept;
/* 1 for a Cisco router, firewall or switch node that has "Import Information". */
RTR_API int32_t rgc_cgt_is_router(EtsT_Obj_Handle obj_hndl) noexcept;
RTR_API const char *rgc_cgt_device_machine_type_get(EtsT_Obj_Handle obj_handle) noexcept;
RTR_API const char *rgc_cgt_device_vendor_get(EtsT_Obj_Handle obj_handle) noexcept;
RTR_API const char *rgc_cgt_device_chassis_get(EtsT_Obj_Handle obj_handle) noexcept;
/* Makes a new summary the current one, that of a configlet run: its configlet lines (owned by the
 * summary, returned; NULL when either cannot be made) open the list of the configlets applied to
 * the devices, which the summary file holds in place of the devices read again. */
RTR_API PrgT_List *rgc_cgt_summary_start(void) noexcept;
/* Adds device `number` (from 1) named `host` with the configlet files pending for its
 * configuration `config` to the summary's `lines`, and to `shown` (the lines a dialog shows;
 * NULL for none); a configuration with no pending configlet adds nothing. */
RTR_API void rgc_cgt_summary_device_add(PrgT_List *lines, PrgT_List *shown, int32_t number, const char *host,
                                        const char *config) noexcept;
/* Marks the summary lines of the configlet `cgt_file` applied to `base_config` (those of the
 * current run's summary and of the lines its dialog shows) as not applied. */
void rgc_cgt_summary_not_applied_mark(const char *base_config, const char *cgt_file) noexcept;
/* Runs the configlet import over the files (the list and its texts are always released); 1 when
 * a run was started, 0 for an empty or NULL list (after the "No Host Information" log entry). */
RTR_API int32_t rgc_cgt_do_configlet_import(PrgT_List *files_lptr, int32_t auto_import) noexcept;
/* The full path of the node's configuration file of `type` (RtrT_Import_Info_Type) in the
 * project's configuration backup folder, from row 0 of its "Import Information", into `path`
 * (1024 bytes); 1 when there is such a file. */
RTR_API int32_t rgc_cgt_node_config_path_get(EtsT_Obj_Handle obj_handle, int32_t type, char *path) noexcept;

} /* extern "C" */

/* The configuration paths of the keys that resolve, as rgc_cgt_get_config_lptr_from_hostname_lptr
 * gives them; each resolved key's host name and path into `named` too (NULL: none). */
PrgT_List *rgc_cgt_keys_resolve(PrgT_List *hostname_lptr, std::vector<std::pair<std::string, std::string>> *named) noexcept;
/* Makes a new summary the current one, naming each configuration of `named` (host name, path)
 * that has configlets pending, once, with them, numbered from 1. */
void rgc_cgt_summary_devices_add(const std::vector<std::pair<std::string, std::string>> &named) noexcept;

#endif
