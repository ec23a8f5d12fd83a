/* The common body of the "Import Information" writers (network/rtr_import_info.h) that the run
 * defines: the file row of one type and the test for the table. */
#ifndef PELLARIN_RUN_IMPORT_INFO_ROWS_H
#define PELLARIN_RUN_IMPORT_INFO_ROWS_H

#include "ets_obj.h"
#include "network/rtr_import_info.h"

/* The common body: writes the row of `info_type` from "vendor;file;date". */
void rnb_import_info_attr_set(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, const char *attr_str) noexcept;
/* The same, with `row_per_file` set: the row of that type naming that file, a new row for a file
 * the node does not list yet. */
void rnb_import_info_row_set(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, const char *attr_str,
                             bool row_per_file) noexcept;
/* While set to a vendor code (RTRC_IMPORT_INFO_VENDOR_*), a table made for a node records that
 * vendor, whatever the rows' vendor texts say: the vendor of the plugin that read the device,
 * whose files a reimport hands back to that plugin. -1 goes back to the vendor texts. */
void rnb_import_info_reader_vendor_set(int32_t vendor_code) noexcept;
/* The file row of that type in row 0's "Files", created (as the new last row) when missing. */
int rnb_row_index_for_info_type_get(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type) noexcept;
/* 1 when the node holds the table (the attribute exists and has its row 0). */
int rnb_import_info_present(EtsT_Obj_Handle obj_handle) noexcept;

#endif
