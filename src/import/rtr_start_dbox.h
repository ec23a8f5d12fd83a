/* The callbacks of the start dialog "router_core_import_start" and of the dialog
 * "router_core_import_noplugins", bound by name in the host's dialog definitions. */
#ifndef PELLARIN_RTR_START_DBOX_H
#define PELLARIN_RTR_START_DBOX_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_dbox.h"
#include "import/rtr_plugin.h"

extern "C" {

RTR_API void rtr_import_start_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                        void *data) noexcept;
RTR_API void rtr_import_start_ok(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_cancel(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_import_full_radio_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_import_merge_radio_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_import_selected_radio_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_import_modified_radio_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_ext_as_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_edge_lan_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_pvc_mesh_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_log_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_mcr_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_use_ma_click(EtsT_Dbox *dbox) noexcept;
RTR_API const char *rtr_import_start_dbox_directory_tbl_display(EtsT_Dbox *dbox, const char *control, int32_t row,
                                                                int32_t column) noexcept;
RTR_API void rtr_import_start_dbox_directory_tbl_click(EtsT_Dbox *dbox, const char *control, int32_t row,
                                                       int32_t column) noexcept;
RTR_API void rtr_import_start_dbox_directory_tbl_store(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column,
                                                       const char *text) noexcept;
RTR_API void rtr_import_start_dbox_add_row_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_delete_row_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_duplicate_row_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_clear_all_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_start_dbox_browse_btn_click(EtsT_Dbox *dbox) noexcept;
RTR_API const char *rtr_import_start_dbox_imp_asst_tbl_display(EtsT_Dbox *dbox, const char *control, int32_t row,
                                                               int32_t column) noexcept;
RTR_API void rtr_import_start_dbox_imp_asst_tbl_click(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column) noexcept;
RTR_API void rtr_import_start_dbox_imp_asst_tbl_store(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column,
                                                      const char *text) noexcept;
RTR_API void rtr_import_start_dbox_create_ia_handler(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_ctl_not_used(EtsT_Dbox *dbox) noexcept;
RTR_API void rtr_import_noplugins_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t submessage, const char *control,
                                            void *data) noexcept;
RTR_API void rtr_import_noplugins_dbox_btn_ok(EtsT_Dbox *dbox) noexcept;
/* Saves the dialog's choices as an automation task (automation runs complete it). */
RTR_API void rtr_import_auto_settings_save(EtsT_Dbox *dbox) noexcept;

} /* extern "C" */

/* Included flags per position of rtr_plugin_list (room for three). */
extern int32_t rtr_gui_plugin_included[3];
void rtr_gui_included_plugins_update(const PrgT_List *dir_table) noexcept;
/* Appends the rows of "device_import.configs_dir" to `dir_table`. */
void rtr_gui_dir_table_from_preference_build(PrgT_List *dir_table) noexcept;
/* Writes the rows of `dir_table` (not "Specify...") to "device_import.configs_dir". */
void rtr_gui_dir_table_vendor_directory_string_build(const PrgT_List *dir_table) noexcept;
/* The order of model-assistant names: 1 when `a` comes first, -1 when `b` does, 0 when equal. */
int32_t rtr_core_asst_filename_compare(const char *a, const char *b) noexcept;
/* The directory of the last row of `vendor` (searching from the end) that is not "Specify...";
 * NULL when none. */
const char *rtr_config_dir_table_last_directory_find_by_vendor(const PrgT_List *dir_table, int32_t vendor) noexcept;
/* The host's folder chooser titled "Select <label> Config File Directory", opened on `start_dir`
 * when that is a directory; the choice goes to `result` (1024 bytes). 1 when a folder was chosen. */
int32_t rtr_gui_pick_a_dir(const char *label, const char *start_dir, char *result) noexcept;
/* Asks for a directory, starting at `directory` unless it is empty or "Specify...", else at
 * `default_dir`. A choice replaces `directory` (1024 bytes) and becomes the plugin's last chosen
 * directory (its options text); otherwise the options text becomes `directory`. */
int32_t rtr_gui_import_all_ask_user(RtrT_Router_Plugin *plugin, char *directory, const char *label,
                                    const char *default_dir) noexcept;

#endif
