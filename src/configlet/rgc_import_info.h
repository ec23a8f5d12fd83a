/* Readers of a node's "Import Information" table for configlets and reimports, and the configlet
 * rows that follow row 0 (written from the configlet import table, which configlet imports
 * fill). */
#ifndef PELLARIN_RGC_IMPORT_INFO_H
#define PELLARIN_RGC_IMPORT_INFO_H

#include <stddef.h>
#include <stdint.h>

#include "configlet/rgc_cgt_table.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

/* Finds the first file row of `file_type` in row 0 of the node's "Import Information" and copies
 * its vendor text ("Cisco Systems", "Juniper Networks", "Generic"), its file and its timestamp into
 * the given buffers (each of `size` bytes, cut to fit; NULL buffers are skipped). 1 when found;
 * the buffers are untouched otherwise. */
int rgc_import_info_get(EtsT_Obj_Handle node_h, int32_t file_type, char *vendor_buf, char *file_buf,
                        char *timestamp_buf, size_t size) noexcept;
/* Sets *config_row to 1 when a file row of type 0 exists and *l3_row to 1 for type 1; never
 * clears them. */
void rgc_import_info_file_type_check(EtsT_Obj_Handle node_h, int32_t *config_row, int32_t *l3_row) noexcept;
/* Number of rgc_cgt_configlet_info_to_attr_write calls so far (tests). */
int32_t rgc_cgt_configlet_info_calls_get(void) noexcept;

extern "C" {

/* The vendor name of a row's "Vendor" code: 0 "Cisco Systems", 1 "Juniper Networks", any other
 * "Generic", into `vendor_str` (at least 17 bytes). */
RTR_API void rgc_import_info_vendor_int_to_str_convert(int vendor_int, char *vendor_str) noexcept;
/* Reads the node's configlet rows (rows above 0 whose "Type" is "Configlet", highest first) into
 * a chain behind the pending entry of `base_config` in the configlet import table; the chain is
 * started anew on every read. */
RTR_API void rgc_cgt_configlet_info_from_attr_read(EtsT_Obj_Handle obj_handle, const char *base_config) noexcept;
/* The row-by-row step: rows row_index down to 0, each configlet row chained behind `cgt_info_ptr`. */
RTR_API void rgc_cgt_configlet_info_store_r(EtsT_Obj_Handle obj_handle, RtrT_Cgt_Info *cgt_info_ptr,
                                            int row_index) noexcept;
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
RTR_API void rgc_cgt_configlet_info_write_r(EtsT_Obj_Handle obj_handle, RtrT_Cgt_Info *cgt_info_ptr,
                                            const char *attr_name, char *vendor_str, int row_index) noexcept;

} /* extern "C" */

#endif
