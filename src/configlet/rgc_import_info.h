/* Readers of a node's "Import Information" table for configlets and reimports, and the configlet
 * rows that follow row 0 (written from the configlet import table, which configlet imports
 * fill). */
#ifndef PELLARIN_RGC_IMPORT_INFO_H
#define PELLARIN_RGC_IMPORT_INFO_H

#include <stddef.h>
#include <stdint.h>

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
/* Writes the configlet rows recorded for the base configuration `full_path` behind row 0 of
 * `attr_name`; nothing while no configlet is recorded. */
void rgc_cgt_configlet_info_to_attr_write(EtsT_Obj_Handle node_h, const char *attr_name, const char *full_path) noexcept;
/* Number of rgc_cgt_configlet_info_to_attr_write calls so far (tests). */
int32_t rgc_cgt_configlet_info_calls_get(void) noexcept;

#endif
