/* The configlet import table: per base configuration file (its full path in the project's
 * configuration backup folder), the configlets the next configlet import applies (the pending
 * import, head of a chain) and, behind it, the configlets earlier imports applied, newest first.
 * The table is one process-wide string hash table created by the first lookup and emptied by a
 * reset; dialogs, the automation and the "Import Information" writer fill and read it, and the
 * vendor plugins read the pending configlets of the files they parse. */
#ifndef PELLARIN_RGC_CGT_TABLE_H
#define PELLARIN_RGC_CGT_TABLE_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

/* One file with its kind (RtrT_Import_Info_Type: 0 configuration, 1 layer 3, 3 layer 3
 * secondary for configlets). */
typedef struct RgcT_Config_Info {
    int32_t type;
    char *config; /* owned path */
} RgcT_Config_Info;

/* One configlet import of one base configuration. */
typedef struct RtrT_Cgt_Info {
    PrgT_List *cgt_lptr;                   /* RgcT_Config_Info*, in the order added; NULL when none */
    char *time_stamp;                      /* owned; NULL when none */
    struct RtrT_Cgt_Info *last_import_ptr; /* the next older import, NULL at the end */
} RtrT_Cgt_Info;

static_assert(sizeof(RgcT_Config_Info) == 16, "RgcT_Config_Info layout");
static_assert(sizeof(RtrT_Cgt_Info) == 24, "RtrT_Cgt_Info layout");

/* The path text of a mapping file that stands for "no configlet". */
#define RGCC_CGT_NONE "NONE"

extern "C" {

/* The table; NULL until the first lookup and after a reset. */
RTR_API extern PrgT_String_Hash_Table *RtrE_Cgt_Import_Hash_Table;

RTR_API void rgc_cgt_import_global_hash_table_create(void) noexcept;
/* The head entry of the path (a new empty one when the path has none); NULL for a NULL path. */
RTR_API RtrT_Cgt_Info *rgc_cgt_import_cgt_info_for_config_get(const char *base_config) noexcept;
/* The head entry of the path without creating anything: NULL when the table or the entry does not
 * exist. Readers that run in every import (the "Import Information" writer, the plugins) use it,
 * so that ordinary runs leave no entries behind. */
RTR_API RtrT_Cgt_Info *rgc_cgt_import_cgt_info_for_config_find(const char *base_config) noexcept;
/* The pending configlets of the path, NULL when none; creates nothing. */
RTR_API PrgT_List *rgc_cgt_import_curr_configlets_for_config_find(const char *base_config) noexcept;
/* A configlet run's plugin notes whether the device of `base_config` took the configlet
 * `cgt_file`: `applied` 1 when at least one of its statements was read, 0 when none was. A
 * configlet not applied leaves the base configuration's pending list, so that the device's
 * "Import Information" does not record it; when what is left is the last import's list, the run
 * adds no configlet row (the device stays as it was), and the run's summary lines name it as
 * not applied. */
RTR_API void rgc_cgt_import_configlet_result_note(const char *base_config, const char *cgt_file, int32_t applied) noexcept;
/* The configlets noted as not applied since the last reset (rgc_cgt_do_configlet_import resets
 * them as a run starts). */
RTR_API int32_t rgc_cgt_import_configlets_not_applied(void) noexcept;
/* 1 when the configlet `cgt_file` was noted as not applied since the last reset, else 0. */
RTR_API int32_t rgc_cgt_import_configlet_not_applied_check(const char *cgt_file) noexcept;
RTR_API void rgc_cgt_import_configlet_results_reset(void) noexcept;
/* 1 when the pending import of the path adds no configlet row: every configlet the run applies
 * to it is one its last import applied, in the same order. */
RTR_API int32_t rgc_cgt_import_adds_no_row(const char *base_config) noexcept;
/* A new entry taking the list and the text as they are. */
RTR_API RtrT_Cgt_Info *rgc_cgt_import_cgt_info_create(PrgT_List *lptr, char *time_stamp) noexcept;
/* The pending configlets of the path (RgcT_Config_Info*), NULL when none. */
RTR_API PrgT_List *rgc_cgt_import_curr_configlets_for_config_get(const char *base_config) noexcept;
/* Makes `cgt_lptr` (taken over) the pending list with a copy of `time_stamp` while the entry has
 * no list; otherwise nothing (the caller keeps the list). */
RTR_API void rgc_cgt_import_curr_configlet_list_for_config_store(const char *base_config, PrgT_List *cgt_lptr,
                                                                 const char *time_stamp) noexcept;
/* Adds one pending configlet of `type` unless the list holds that path with that type. */
RTR_API void rgc_cgt_import_curr_configlet_for_config_store(const char *base_config, const char *cgt_file, const char *time_stamp,
                                                            int32_t type) noexcept;
RTR_API const char *rgc_cgt_import_curr_configlet_time_for_config_get(const char *base_config) noexcept;
/* The configlets of the most recent earlier import, NULL when none. */
RTR_API PrgT_List *rgc_cgt_import_last_import_configlets_for_config_get(const char *base_config) noexcept;
/* A new list of the distinct configlet paths of `type` over all earlier imports (the table's own
 * texts: destroy the list without its elements); NULL when there is no earlier import. */
RTR_API PrgT_List *rgc_cgt_list_of_configlets_for_config_get(const char *base_config, int32_t type) noexcept;
/* Appends to lptr the paths of `type` (not "NONE") of the entry and the older ones, unique. */
RTR_API void rgc_cgt_import_unique_cgts_get(RtrT_Cgt_Info *cgt_info_ptr, PrgT_List *lptr, int32_t type) noexcept;
RTR_API RgcT_Config_Info *rgc_cgt_config_info_create(const char *config, int32_t type) noexcept;
RTR_API int32_t rgc_cgt_config_info_exists(PrgT_List *lptr, const char *config, int32_t type) noexcept;
RTR_API void rgc_cgt_config_info_destroy(RgcT_Config_Info *config_info_ptr) noexcept;
RTR_API void rgc_cgt_config_info_list_destroy(PrgT_List *lptr) noexcept;
RTR_API const char *rgc_cgt_config_name_nth_get(PrgT_List *lptr, int32_t index) noexcept;
/* The table's value release: the entry, its list, its text and its older entries. */
RTR_API void rgc_cgt_import_hash_table_value_free_proc(void *value_ptr) noexcept;
RTR_API void rgc_cgt_import_global_hash_table_reset(void) noexcept;

} /* extern "C" */

#endif
