/* Readers of a node's "Import Information" table for configlets and reimports, and the configlet
 * rows that follow row 0 (written from the configlet import table, which configlet imports
 * fill). */
#ifndef PELLARIN_RGC_IMPORT_INFO_H
#define PELLARIN_RGC_IMPORT_INFO_H

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "configlet/rgc_cgt_table.h"
#include "core/rtr_export.h"
#include "ets_obj.h"
#include "network/rtr_import_info.h"

/* Size of every text buffer the readers fill (file name, path, timestamp). */
#define RGCC_IMPORT_INFO_TEXT_SIZE 1024

/* Number of rgc_cgt_configlet_info_to_attr_write calls so far (tests). */
int32_t rgc_cgt_configlet_info_calls_get(void) noexcept;

extern "C" {

/* Reads row 0 of the node's "Import Information". Each output is filled only when given (buffers
 * of RGCC_IMPORT_INFO_TEXT_SIZE bytes): `vendor_str` the row's vendor name; `config_str` the path
 * the first file whose "Type" is `info_type` is read from (rgc_import_info_file_resolve: its
 * stored copy, else the recorded file an import without backups read); `timestamp` that file's
 * "Timestamp". The answer is 1 when every read asked for succeeded (1 also when nothing was
 * asked) and 0 otherwise: 0 when no file of the kind is listed (the file outputs are then
 * untouched) or when the file is found neither way. */
RTR_API int rgc_import_info_get(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, char *vendor_str, char *config_str,
                                char *timestamp) noexcept;
/* The path a recorded "File" text of a row of `info_type` is read from, into `full_path`
 * (RGCC_IMPORT_INFO_TEXT_SIZE bytes): the stored copy of that name in the folder of its kind
 * (forwarding tables in the output-table folder, ARP tables in the ARP folder, every other kind
 * in the configuration backup folder); for a kind kept in the backup folder without a copy
 * there, the recorded path itself when it names a folder and an existing file (what an import
 * without backups records). False, `full_path` untouched, when neither is found. */
RTR_API bool rgc_import_info_file_resolve(const char *recorded, RtrT_Import_Info_Type info_type, char *full_path) noexcept;

/* Sets *is_config_ptr to 1 when row 0 lists a "Configuration" file and *is_config_l3_ptr to 1
 * when it lists a "Configuration (Layer 3)" file; never clears them (the caller sets both to 0
 * first). NULL pointers are skipped. */
RTR_API void rgc_import_info_file_type_check(EtsT_Obj_Handle obj_handle, EtsT_Boolean *is_config_ptr,
                                             EtsT_Boolean *is_config_l3_ptr) noexcept;
/* The vendor name of a row's "Vendor" code: 0 "Cisco Systems", 1 "Juniper Networks", any other
 * "Generic", into `vendor_str` (at least 17 bytes). */
RTR_API void rgc_import_info_vendor_int_to_str_convert(int vendor_int, char *vendor_str) noexcept;
/* Reads the node's configlet rows (rows above 0 whose "Type" is "Configlet", highest first) into
 * a chain behind the pending entry of `base_config` in the configlet import table; the chain is
 * started anew on every read. */
RTR_API void rgc_cgt_configlet_info_from_attr_read(EtsT_Obj_Handle obj_handle, const char *base_config) noexcept;
/* The row-by-row step: rows row_index down to 0, each configlet row chained behind `cgt_info_ptr`. */
RTR_API void rgc_cgt_configlet_info_store_r(EtsT_Obj_Handle obj_handle, RtrT_Cgt_Info *cgt_info_ptr, int row_index) noexcept;
/* A new list of the files (RgcT_Config_Info) of the files table at path `attr_base_str`
 * ("Import Information [r].Files"); NULL when it holds none. */
RTR_API PrgT_List *rgc_cgt_configlet_list_from_attr_get(EtsT_Obj_Handle obj_handle, const char *attr_base_str) noexcept;
/* Writes the chain recorded for the base configuration `base_config` as configlet rows of
 * `attr_name`: the pending import in the last row, older imports in the rows below (row 0 stays
 * the base row); files are appended to the rows' files. Nothing while no configlet is recorded,
 * nor when the pending list is the single "NONE". */
RTR_API void rgc_cgt_configlet_info_to_attr_write(EtsT_Obj_Handle obj_handle, const char *attr_name,
                                                  const char *base_config) noexcept;
/* One entry into row `row_index`, then the older entries into the rows below, until row 0. */
RTR_API void rgc_cgt_configlet_info_write_r(EtsT_Obj_Handle obj_handle, RtrT_Cgt_Info *cgt_info_ptr, const char *attr_name,
                                            char *vendor_str, int row_index) noexcept;

} /* extern "C" */

/* Notes, for the run that hands `config_path` to a plugin, the files the node records as read
 * with its configuration (its saved listings and rule bases), each where it is read from
 * (rgc_import_info_file_resolve); files found neither way are left out. */
void rgc_import_info_companions_note(EtsT_Obj_Handle obj_handle, const char *config_path) noexcept;
/* The "File" texts of row 0's files of `info_type`, in row order (empty ones left out). */
std::vector<std::string> rgc_import_info_recorded_files(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type) noexcept;

#endif
