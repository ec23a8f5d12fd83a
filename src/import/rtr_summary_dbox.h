/* The two summary dialogs. The quick summary "router_quick_help" shows the current summary as a
 * table of counts (table "rtr_sum_table") and owns it: closing the dialog destroys it. The
 * summary browser "router_summary_browser" lists the summary files of the current project and
 * scenario (table "rtr_summary_table"), ordered by the import date in their names, and opens the
 * chosen one in the edit pad. The host calls these procedures by name from the dialog
 * definitions. One quick summary dialog and one browser are open at a time. */
#ifndef PELLARIN_RTR_SUMMARY_DBOX_H
#define PELLARIN_RTR_SUMMARY_DBOX_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_dbox.h"

extern "C" {

/* Quick summary: open (0) takes the current summary and lays out the rows; close (1) destroys
 * that summary (no current summary is left pointing at it) and resets the rows. */
RTR_API void rtr_summary_quick_dbox_proc(EtsT_Dbox *dbox, int32_t event) noexcept;
/* Row counter 0 and every row number -1. */
RTR_API void rtr_summary_quick_reset(void) noexcept;
/* The text of a cell (a host constant string), NULL for columns other than 0 and 1. */
RTR_API const char *rtr_quick_summary_tbl_display(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column) noexcept;
/* The tooltip of a cell: column 0 of a count row; "" for column 1 and other rows; NULL for
 * other columns. */
RTR_API const char *rtr_quick_summary_tbl_tooltip(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column) noexcept;
/* Opens the summary file in the edit pad (when there is one), then closes the dialog. */
RTR_API void rtr_summary_quick_view(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_summary_quick_close(EtsT_Dbox *dbox) noexcept;

/* Summary browser: open (0) lists the files; close (1) releases the list. Nothing for a dialog
 * without "rtr_summary_table". */
RTR_API void rtr_summary_dbox_proc(EtsT_Dbox *dbox, int32_t event) noexcept;
/* The row's text, a new allocation the host releases (prg_mem_free); "Import Runs" for row -1. */
RTR_API const char *rtr_summary_tbl_display(EtsT_Dbox *dbox, const char *control, int32_t row) noexcept;
/* Selects the row's file; the title row clears the selection; a row past the end changes nothing. */
RTR_API void rtr_summary_tbl_click(EtsT_Dbox *dbox, const char *control, int32_t row) noexcept;
/* Opens the selected file in the edit pad and closes the dialog; nothing without a selection. */
RTR_API void rtr_summary_view(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_summary_close(EtsT_Dbox *dbox) noexcept;
/* -1, 0 or 1 as the first file's import date is earlier, equal (or either has none) or later. */
RTR_API int32_t rtr_summary_files_by_date_compare(const char *first, const char *second) noexcept;
/* The import date in a summary file name (host date), or -2e100 when it has none. */
RTR_API double rtr_summary_date_from_file_name_get(const char *file_name) noexcept;

} /* extern "C" */

#endif
