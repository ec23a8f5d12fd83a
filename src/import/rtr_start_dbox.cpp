/* The start dialog: set-up from the preferences, the mode buttons, the option check boxes, the
 * directory table with its buttons, the model-assistant file table, OK and Cancel; and the
 * no-plugins dialog. */
#include "import/rtr_start_dbox.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "dci_import.h"
#include "ets_editor.h"
#include "ets_msg.h"
#include "ets_topo.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_import_plugin_choice.h"
#include "import/rtr_import_start_internal.h"
#include "import/rtr_options.h"
#include "import/rtr_plugin.h"
#include "import/rtr_run_messages.h"
#include "prg_pref.h"
#include "vos.h"

PrgT_List *rtr_import_assist_files = nullptr;
PrgT_List *rtr_import_assist_choices = nullptr;
int32_t rtr_import_assist_choices_stale = 0;
int32_t rtr_gui_plugin_included[3] = {};

namespace {

constexpr const char rtr_pref_configs_dir[] = "device_import.configs_dir";
constexpr const char rtr_pref_configs_dir_desc[] = "directory of configuration files to import";
constexpr const char rtr_pref_assist_files[] = "device_import.default_assist_files";
constexpr const char rtr_pref_assist_read_desc[] = "List of important assistant files to use on import";
constexpr const char rtr_pref_assist_write_desc[] = "Assist files to include by default";
constexpr const char rtr_assist_none[] = "NONE";
constexpr const char *const rtr_dir_buttons[] = {"btn_delete_row", "btn_clear_all", "btn_duplicate_row", "btn_browse"};
constexpr const char *const rtr_dir_controls[] = {"btn_delete_row",    "btn_clear_all", "btn_add_row",
                                                  "btn_duplicate_row", "btn_browse",    "dir_table"};

RtrT_Start_Dbox_State *rtr_dbox_state(EtsT_Dbox *dbox) noexcept {
    return static_cast<RtrT_Start_Dbox_State *>(Ets_Dbox_State_Get(dbox));
}

PrgT_List *rtr_dbox_dir_table(EtsT_Dbox *dbox) noexcept {
    RtrT_Start_Dbox_State *state = rtr_dbox_state(dbox);
    return state ? state->dir_table : nullptr;
}

RtrT_Config_Dir_Table_Entry *rtr_dir_row(EtsT_Dbox *dbox, int32_t row) noexcept {
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    if (!table || row < 0 || row >= table->size) return nullptr;
    return rtr_list_at<RtrT_Config_Dir_Table_Entry>(table, row);
}

void rtr_ctls_set_enabled(EtsT_Dbox *dbox, const char *const *names, size_t count, bool on) noexcept {
    for (size_t i = 0; i < count; ++i) {
        EtsT_Ctl *ctl = Ets_Dbox_Ctl_Get(dbox, names[i]);
        if (on) Ets_Ctl_Enable(ctl);
        else Ets_Ctl_Disable(ctl);
    }
}

void rtr_config_dir_table_buttons_enable(EtsT_Dbox *dbox, bool on) noexcept {
    rtr_ctls_set_enabled(dbox, rtr_dir_buttons, 4, on);
}

void rtr_config_dir_table_control_enable(EtsT_Dbox *dbox, bool on) noexcept {
    rtr_ctls_set_enabled(dbox, rtr_dir_controls, 6, on);
}

int32_t rtr_ctl_int(EtsT_Dbox *dbox, const char *name) noexcept { return Ets_Ctl_Value_Int_Get(Ets_Dbox_Ctl_Get(dbox, name)); }

void rtr_mode_click(EtsT_Dbox *dbox, const char *button, int32_t mode) noexcept {
    RtrT_Start_Dbox_State *state = rtr_dbox_state(dbox);
    if (!state || rtr_ctl_int(dbox, button) != 1) return;
    state->mode = mode;
    rtr_config_dir_table_control_enable(dbox, mode == 0 || mode == 1);
}

void rtr_option_click(EtsT_Dbox *dbox, const char *box, VosT_Boolean *option) noexcept {
    *option = rtr_ctl_int(dbox, box) == 1 ? 1 : 0;
}

void rtr_dir_table_rows_show(EtsT_Dbox *dbox, int32_t select_row) noexcept {
    EtsT_Ctl *table = Ets_Dbox_Ctl_Get(dbox, "dir_table");
    Ets_Ctl_Table_Row_Count_Set(table, prg_list_size(rtr_dbox_dir_table(dbox)) + 1);
    if (select_row >= 0) {
        Ets_Ctl_Table_Cell_Select(table, select_row, 1);
        Ets_Ctl_Table_Cell_Scroll_To(table, select_row, 1);
    }
}

int32_t rtr_vendor_of_text(const char *text) noexcept {
    if (text && std::strcmp(text, "Cisco") == 0) return RTRC_DIR_VENDOR_CISCO;
    if (text && std::strcmp(text, "Juniper") == 0) return RTRC_DIR_VENDOR_JUNIPER;
    return RTRC_DIR_VENDOR_BOTH;
}

const char *rtr_vendor_text(int32_t vendor) noexcept {
    return vendor == RTRC_DIR_VENDOR_CISCO ? "Cisco" : vendor == RTRC_DIR_VENDOR_JUNIPER ? "Juniper" : "Cisco and Juniper";
}

RtrT_Router_Plugin *rtr_plugin_at(int32_t index) noexcept {
    return index < 0 ? nullptr : rtr_list_at<RtrT_Router_Plugin>(&rtr_plugin_list, index);
}

// Calls the vendor plugin's browse entry for a row; 1 when it chose a directory.
int32_t rtr_import_start_dbox_browse_directory(EtsT_Dbox *dbox, int32_t row) noexcept {
    RtrT_Config_Dir_Table_Entry *entry = rtr_dir_row(dbox, row);
    if (!entry) return 0;
    RtrT_Router_Plugin *plugin =
        rtr_plugin_at(entry->vendor == RTRC_DIR_VENDOR_JUNIPER ? rtr_juniper_plugin_index : rtr_cisco_plugin_index);
    if (!plugin || !plugin->browse_proc) return 0;
    return plugin->browse_proc(plugin, entry->directory) == 1 ? 1 : 0;
}

bool rtr_assist_chosen(const char *name) noexcept {
    for (const char *chosen : rtr_list_of<const char>(rtr_import_assist_files))
        if (rtr_core_asst_filename_compare(chosen, name) == 0) return true;
    return false;
}

int32_t rtr_assist_list_compare(const void *a, const void *b) {
    return -rtr_core_asst_filename_compare(static_cast<const char *>(a), static_cast<const char *>(b));
}

void rtr_assist_rows_show(EtsT_Dbox *dbox) noexcept {
    EtsT_Ctl *table = Ets_Dbox_Ctl_Get(dbox, "tbl_imp_asst_table");
    const int32_t chosen = prg_list_size(rtr_import_assist_files);
    Ets_Ctl_Table_Row_Count_Set(table, chosen + 1);
    Ets_Ctl_Table_Cell_Refresh(table, chosen, 0);
}

// Removes and returns the choice equal to `text`, or NULL.
char *rtr_assist_choice_take(const char *text) noexcept {
    for (int32_t i = 0; i < prg_list_size(rtr_import_assist_choices); ++i) {
        auto *name = rtr_list_at<char>(rtr_import_assist_choices, i);
        if (rtr_core_asst_filename_compare(name, text) == 0)
            return static_cast<char *>(prg_list_remove(rtr_import_assist_choices, i));
    }
    return nullptr;
}

// The chosen names joined by "," as the preference keeps them (at most 2047 characters).
std::string rtr_assist_files_joined() {
    std::string joined;
    int32_t room = 2047;
    bool first = true;
    for (const char *name : rtr_list_of<const char>(rtr_import_assist_files)) {
        const int32_t len = static_cast<int32_t>(std::strlen(name));
        if (len + 2 >= room) break;
        if (!first) {
            joined += ',';
            room -= 1;
        }
        joined += name;
        room -= len;
        first = false;
    }
    return joined;
}

void rtr_import_start_dbox_ctl_setup(EtsT_Dbox *dbox) noexcept {
    RtrT_Start_Dbox_State *state = rtr_dbox_state(dbox);
    if (!state) return;
    if (Ets_Dbox_Ctl_Get(dbox, "dir_table")) {
        rtr_gui_dir_table_from_preference_build(state->dir_table);
        rtr_gui_included_plugins_update(state->dir_table);
        const int32_t rows = prg_list_size(state->dir_table);
        if (rows == 0) rtr_config_dir_table_buttons_enable(dbox, false);
        else rtr_dir_table_rows_show(dbox, rows - 1);
    }
    if (Ets_Dbox_Ctl_Get(dbox, "tbl_imp_asst_table")) {
        if (!rtr_import_assist_choices) rtr_import_assist_choices = prg_list_create();
        if (!rtr_import_assist_files) rtr_import_assist_files = prg_list_create();
        prg_list_clear(rtr_import_assist_choices, prg_mem_free);
        prg_list_clear(rtr_import_assist_files, prg_mem_free);
        Ets_Ctl_Table_Row_Count_Set(Ets_Dbox_Ctl_Get(dbox, "tbl_imp_asst_table"), 1);
        char text[1024] = "";
        if (prg_preference_value_get(RTRC_PREF_STRING, RTRC_PREF_GROUP, rtr_pref_assist_files, rtr_pref_assist_read_desc, 0,
                                     text) == 1) {
            PrgT_List *names = prg_str_decomp(text, ",");
            for (const char *name : rtr_list_of<const char>(names)) {
                while (*name && std::isspace(static_cast<unsigned char>(*name))) ++name;
                if (*name && !rtr_assist_chosen(name))
                    prg_list_insert(rtr_import_assist_files, prg_string_copy(name), PRGC_LISTPOS_TAIL);
            }
            prg_list_destroy(names, 1);
            rtr_assist_rows_show(dbox);
        }
    }
    rtr_import_get_dialog_preferences();
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "import_full"), rtr_import_type == 0);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "import_merge"), rtr_import_type == 1);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "import_selected"), rtr_import_type == 2);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "import_modified_cbox"), rtr_import_type == 3);
    // The state starts at the preset mode, so OK without a click runs the mode the buttons show.
    if (rtr_import_type >= 0 && rtr_import_type <= 3) state->mode = rtr_import_type;
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "ext_as_cbox"), rtr_import_options.create_ebgp_node == 1);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "edge_lan_cbox"), rtr_import_options.create_edge_lans == 1);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "pvc_mesh_cbox"), rtr_import_options.create_pvc == 1);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "log_cbox"), rtr_import_options.logging == 1);
    Ets_Ctl_Value_Int_Set(Ets_Dbox_Ctl_Get(dbox, "use_ma_cbox"), rtr_import_options.use_model_assistant == 1);
    if (Ets_Model_Invalid(Ets_Model_Current_Get(nullptr, 0))) {
        Ets_Ctl_Disable(Ets_Dbox_Ctl_Get(dbox, "import_merge"));
        Ets_Ctl_Disable(Ets_Dbox_Ctl_Get(dbox, "import_selected"));
    }
}

} // namespace

// ---- shared helpers -----------------------------------------------------------------------------

int32_t rtr_core_asst_filename_compare(const char *a, const char *b) noexcept {
    if (!a || !b) return a == b ? 0 : (a ? -1 : 1);
    const int c = std::strcmp(a, b);
    if (c == 0) return 0;
    if (std::strcmp(a, rtr_assist_none) == 0) return 1;
    if (std::strcmp(b, rtr_assist_none) == 0) return -1;
    return c < 0 ? 1 : -1;
}

void rtr_gui_included_plugins_update(const PrgT_List *dir_table) noexcept {
    auto flag = [](int32_t index, int32_t value) {
        if (index >= 0 && index < 3) rtr_gui_plugin_included[index] = value;
    };
    flag(rtr_cisco_plugin_index, 0);
    flag(rtr_juniper_plugin_index, 0);
    for (const RtrT_Config_Dir_Table_Entry *row : rtr_list_of<const RtrT_Config_Dir_Table_Entry>(dir_table)) {
        if (!row || std::strcmp(row->directory, RTRC_DIR_PLACEHOLDER) == 0) continue;
        if (row->vendor == RTRC_DIR_VENDOR_CISCO || row->vendor == RTRC_DIR_VENDOR_BOTH) flag(rtr_cisco_plugin_index, 1);
        if (row->vendor == RTRC_DIR_VENDOR_JUNIPER || row->vendor == RTRC_DIR_VENDOR_BOTH) flag(rtr_juniper_plugin_index, 1);
    }
}

void rtr_gui_dir_table_from_preference_build(PrgT_List *dir_table) noexcept {
    PrgT_List *rows = prg_list_create();
    if (rows && prg_preference_value_get(RTRC_PREF_STRING_LIST, RTRC_PREF_GROUP, rtr_pref_configs_dir, rtr_pref_configs_dir_desc,
                                         0, rows) == 1) {
        for (const char *row : rtr_list_of<const char>(rows)) {
            PrgT_List *fields = prg_str_decomp(row, ";");
            const char *vendor = rtr_list_at<const char>(fields, 0);
            const char *dir = rtr_list_at<const char>(fields, 1);
            const char *sub = rtr_list_at<const char>(fields, 2);
            rtr_config_dir_table_add_entry(dir_table, 0, rtr_vendor_of_text(vendor), dir ? dir : "",
                                           sub && std::strstr(sub, "Yes") ? 1 : 0);
            prg_list_destroy(fields, 1);
        }
    }
    prg_list_destroy(rows, 1);
}

void rtr_gui_dir_table_vendor_directory_string_build(const PrgT_List *dir_table) noexcept {
    PrgT_List *rows = prg_list_create();
    bool made = rows != nullptr;
    for (const RtrT_Config_Dir_Table_Entry *row : rtr_list_of<const RtrT_Config_Dir_Table_Entry>(dir_table)) {
        if (!made) break;
        if (!row || std::strcmp(row->directory, RTRC_DIR_PLACEHOLDER) == 0) continue;
        char text[2048];
        std::snprintf(text, sizeof text, "%s;%s;%s", rtr_vendor_text(row->vendor), row->directory,
                      row->include_subfolders ? "Yes" : "No");
        made = rtr_text_list_append(&rows, text) != nullptr;
    }
    /* Out of memory the saved table stays as it was rather than losing rows. */
    if (made)
        prg_preference_value_set(RTRC_PREF_STRING_LIST, RTRC_PREF_GROUP, rtr_pref_configs_dir, rtr_pref_configs_dir_desc, 0,
                                 rows);
    prg_list_destroy(rows, 1);
}

const char *rtr_config_dir_table_last_directory_find_by_vendor(const PrgT_List *dir_table, int32_t vendor) noexcept {
    for (int32_t i = prg_list_size(dir_table) - 1; i >= 0; --i) {
        auto *row = rtr_list_at<const RtrT_Config_Dir_Table_Entry>(dir_table, i);
        if (row && row->vendor == vendor && std::strcmp(row->directory, RTRC_DIR_PLACEHOLDER) != 0) return row->directory;
    }
    return nullptr;
}

namespace {
int32_t rtr_gui_pick_a_dir_select_proc(void *client, const char *path, const char *) noexcept {
    prg_string_copy_to_buffer(static_cast<char *>(client), 1024, path ? path : "");
    return 1;
}
void rtr_gui_pick_a_dir_close_proc(void *client, int32_t cancelled) noexcept {
    if (cancelled == 1) static_cast<char *>(client)[0] = '\0';
}
} // namespace

int32_t rtr_gui_pick_a_dir(const char *label, const char *start_dir, char *result) noexcept {
    if (!result) return 0;
    result[0] = '\0';
    std::error_code ec;
    const bool usable = start_dir && *start_dir && std::filesystem::is_directory(start_dir, ec);
    char title[1024];
    std::snprintf(title, sizeof title, "Select %s Config File Directory", label ? label : "");
    const int32_t chosen = Ets_File_Chooser_Open_Create(title, 1, usable ? start_dir : nullptr, nullptr,
                                                        rtr_gui_pick_a_dir_select_proc, rtr_gui_pick_a_dir_close_proc, result);
    return result[0] ? chosen : 0;
}

int32_t rtr_gui_import_all_ask_user(RtrT_Router_Plugin *plugin, char *directory, const char *label,
                                    const char *default_dir) noexcept {
    const char *show = directory && *directory && std::strcmp(directory, RTRC_DIR_PLACEHOLDER) != 0 ? directory : default_dir;
    char chosen[1024];
    const int32_t result = rtr_gui_pick_a_dir(label, show, chosen);
    if (result == 1) {
        if (plugin) Rtr_Plugin_Options_Set(plugin, chosen);
        if (directory) prg_string_copy_to_buffer(directory, 1024, chosen);
        return 1;
    }
    if (plugin) Rtr_Plugin_Options_Set(plugin, directory ? directory : "");
    return result;
}

// ---- callbacks ------------------------------------------------------------------------------------

void rtr_import_start_dbox_proc(EtsT_Dbox *dbox, int32_t message, int32_t, const char *, void *) noexcept {
    if (message == ETSC_DBOX_MSG_OPEN) rtr_import_start_dbox_ctl_setup(dbox);
}

void rtr_import_start_ok(EtsT_Dbox *dbox) noexcept {
    FIN("rtr_import_start_ok (dbox)");
    RtrT_Start_Dbox_State *state = rtr_dbox_state(dbox);
    if (!state) return;
    Dci_Pre_Op_Custom_Run_Dci();
    rtr_gui_included_plugins_update(state->dir_table);
    // The included plugins are chosen afresh at every OK, so a second OK after a warning does
    // not list a plugin twice.
    rtr_import_plugins_choose(state, {.by = rtr_plugins_by::included});
    if (prg_list_size(state->plugins) == 0 && state->mode != 2 && state->mode != 3) {
        Ets_Msg_Warning(dbox, rtr_msg_no_vendor, "", "");
        return;
    }
    state->ok_pressed = 1;
    if (Mmi_Gui_Is_Raw_Scripting_Play_Mode()) {
        const char *const buttons[] = {"import_full", "import_merge", "import_selected", "import_modified_cbox"};
        for (int32_t m = 0; m < 4; ++m)
            if (rtr_ctl_int(dbox, buttons[m]) == 1) state->mode = m;
    }
    std::string joined;
    try {
        if (prg_list_size(rtr_import_assist_files) > 0) {
            prg_list_clear(state->assist_files, prg_mem_free);
            if (rtr_import_options.use_model_assistant == 1)
                if (state->assist_files) rtr_text_list_copy(rtr_import_assist_files, state->assist_files);
            joined = rtr_assist_files_joined();
        }
    } catch (...) {
        joined.clear();
    }
    if (state->mode != 2 && state->mode != 3) rtr_gui_dir_table_vendor_directory_string_build(state->dir_table);
    Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
    std::vector<char> buffer(joined.begin(), joined.end());
    buffer.push_back('\0');
    prg_preference_value_set(RTRC_PREF_STRING, RTRC_PREF_GROUP, rtr_pref_assist_files, rtr_pref_assist_write_desc, 0,
                             buffer.data());
    prg_env_db_write();
}

void rtr_import_start_cancel(EtsT_Dbox *dbox) noexcept {
    if (RtrT_Start_Dbox_State *state = rtr_dbox_state(dbox)) state->ok_pressed = 0;
    Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr);
}

void rtr_import_start_dbox_import_full_radio_btn_click(EtsT_Dbox *dbox) noexcept { rtr_mode_click(dbox, "import_full", 0); }
void rtr_import_start_dbox_import_merge_radio_btn_click(EtsT_Dbox *dbox) noexcept { rtr_mode_click(dbox, "import_merge", 1); }
void rtr_import_start_dbox_import_selected_radio_btn_click(EtsT_Dbox *dbox) noexcept {
    rtr_mode_click(dbox, "import_selected", 2);
}
void rtr_import_start_dbox_import_modified_radio_btn_click(EtsT_Dbox *dbox) noexcept {
    rtr_mode_click(dbox, "import_modified_cbox", 3);
}

void rtr_import_start_ext_as_click(EtsT_Dbox *dbox) noexcept {
    rtr_option_click(dbox, "ext_as_cbox", &rtr_import_options.create_ebgp_node);
}
void rtr_import_start_edge_lan_click(EtsT_Dbox *dbox) noexcept {
    rtr_option_click(dbox, "edge_lan_cbox", &rtr_import_options.create_edge_lans);
}
void rtr_import_start_pvc_mesh_click(EtsT_Dbox *dbox) noexcept {
    rtr_option_click(dbox, "pvc_mesh_cbox", &rtr_import_options.create_pvc);
}
void rtr_import_start_log_click(EtsT_Dbox *dbox) noexcept { rtr_option_click(dbox, "log_cbox", &rtr_import_options.logging); }
void rtr_import_start_mcr_click(EtsT_Dbox *dbox) noexcept { rtr_option_click(dbox, "mcr_cbox", &rtr_import_options.create_mcr); }
void rtr_import_start_use_ma_click(EtsT_Dbox *dbox) noexcept {
    rtr_option_click(dbox, "use_ma_cbox", &rtr_import_options.use_model_assistant);
}

const char *rtr_import_start_dbox_directory_tbl_display(EtsT_Dbox *dbox, const char *, int32_t row, int32_t column) noexcept {
    if (row == -1) {
        static const char *const titles[] = {"Vendor", "Directory Path", "Include Subfolders"};
        return column >= 0 && column < 3 ? titles[column] : nullptr;
    }
    RtrT_Config_Dir_Table_Entry *entry = rtr_dir_row(dbox, row);
    if (!entry) return nullptr;
    switch (column) {
    case 0:
        return rtr_vendor_text(entry->vendor);
    case 1:
        return entry->directory;
    case 2:
        return entry->include_subfolders ? "Yes" : "No";
    default:
        return nullptr;
    }
}

void rtr_import_start_dbox_directory_tbl_click(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column) noexcept {
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    if (!table || row < 0) return;
    if (row == table->size) {
        rtr_import_start_dbox_add_row_btn_click(dbox);
        return;
    }
    RtrT_Config_Dir_Table_Entry *entry = rtr_dir_row(dbox, row);
    if (!entry) return;
    EtsT_Ctl *ctl = Ets_Dbox_Ctl_Get(dbox, control ? control : "dir_table");
    if (column == 0) {
        PrgT_List *choices = prg_list_create();
        prg_list_strings_append(choices, "Cisco", "Juniper", "Cisco and Juniper", nullptr);
        Ets_Ctl_Table_Popup_Open(ctl, row, column, choices);
        prg_list_destroy(choices, 1);
    } else if (column == 1) {
        Ets_Ctl_Table_Cell_Edit_Start(ctl, row, column);
    } else if (column == 2) {
        entry->include_subfolders = entry->include_subfolders ? 0 : 1;
        Ets_Ctl_Table_Cell_Refresh(ctl, row, column);
    }
}

void rtr_import_start_dbox_directory_tbl_store(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column,
                                               const char *text) noexcept {
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    if (!table || row < 0 || row > table->size) return;
    EtsT_Ctl *ctl = Ets_Dbox_Ctl_Get(dbox, control ? control : "dir_table");
    const bool appended = row == table->size;
    if (appended) {
        if (!rtr_config_dir_table_add_entry(table, 0, RTRC_DIR_VENDOR_BOTH, RTRC_DIR_PLACEHOLDER, 0)) return;
        Ets_Ctl_Table_Row_Count_Set(ctl, table->size + 1);
        rtr_config_dir_table_buttons_enable(dbox, true);
    }
    RtrT_Config_Dir_Table_Entry *entry = rtr_dir_row(dbox, row);
    const char *value = text ? text : "";
    if (column == 0) {
        entry->vendor = rtr_vendor_of_text(value);
    } else if (column == 1) {
        // The cell menu's "Edit" entry starts editing; a typed path that merely contains the
        // word (".../Edits/configs") is a directory like any other.
        if (std::strstr(value, "Edit") && !std::strpbrk(value, "/\\")) {
            Ets_Ctl_Table_Cell_Edit_Start(ctl, row, column);
        } else if (std::strcmp(value, "Delete Row") == 0) {
            if (!appended) {
                prg_mem_free(prg_list_remove(table, row));
                Ets_Ctl_Table_Row_Count_Set(ctl, table->size + 1);
                rtr_gui_included_plugins_update(table);
                return;
            }
        } else if (std::strcmp(value, "Browse") == 0) {
            const int32_t chosen = rtr_import_start_dbox_browse_directory(dbox, row);
            if (appended && chosen != 1) {
                prg_mem_free(prg_list_remove(table, row));
                Ets_Ctl_Table_Row_Count_Set(ctl, table->size + 1);
                return;
            }
            if (appended) Ets_Ctl_Table_Cell_Refresh(ctl, row, 0);
        } else if (*value) {
            prg_string_copy_to_buffer(entry->directory, sizeof entry->directory, value);
        }
    } else if (column == 2) {
        entry->include_subfolders = std::strcmp(value, "Yes") == 0 ? 1 : 0;
    }
    Ets_Ctl_Table_Cell_Refresh(ctl, row, column);
    rtr_gui_included_plugins_update(table);
}

void rtr_import_start_dbox_add_row_btn_click(EtsT_Dbox *dbox) noexcept {
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    if (!rtr_config_dir_table_add_entry(table, 1, RTRC_DIR_VENDOR_CISCO, RTRC_DIR_PLACEHOLDER, 0)) return;
    rtr_dir_table_rows_show(dbox, table->size - 1);
    if (table->size == 1) rtr_config_dir_table_buttons_enable(dbox, true);
}

void rtr_import_start_dbox_delete_row_btn_click(EtsT_Dbox *dbox) noexcept {
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    int32_t row = -1, column = -1;
    if (!table || table->size == 0 || !Ets_Ctl_Table_Selected_Cell_Get(Ets_Dbox_Ctl_Get(dbox, "dir_table"), &row, &column) ||
        row < 0 || row >= table->size)
        return;
    prg_mem_free(prg_list_remove(table, row));
    rtr_dir_table_rows_show(dbox, row < table->size ? row : table->size - 1);
    rtr_gui_included_plugins_update(table);
    if (table->size == 0) rtr_config_dir_table_buttons_enable(dbox, false);
}

void rtr_import_start_dbox_duplicate_row_btn_click(EtsT_Dbox *dbox) noexcept {
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    int32_t row = -1, column = -1;
    if (!table || !Ets_Ctl_Table_Selected_Cell_Get(Ets_Dbox_Ctl_Get(dbox, "dir_table"), &row, &column) || row < 0 ||
        row >= table->size)
        return;
    RtrT_Config_Dir_Table_Entry *copy = rtr_config_dir_table_entry_create();
    PrgT_List *rest = copy ? prg_list_create() : nullptr;
    if (!rest) {
        prg_mem_free(copy);
        return;
    }
    *copy = *rtr_list_at<RtrT_Config_Dir_Table_Entry>(table, row);
    // Insert before the selected row: rebuild the order through the tail.
    while (table->size > row) prg_list_insert(rest, prg_list_remove(table, row), PRGC_LISTPOS_TAIL);
    prg_list_insert(table, copy, PRGC_LISTPOS_TAIL);
    while (rest->size > 0) prg_list_insert(table, prg_list_remove(rest, PRGC_LISTPOS_HEAD), PRGC_LISTPOS_TAIL);
    prg_list_destroy(rest, 0);
    rtr_dir_table_rows_show(dbox, row);
    rtr_gui_included_plugins_update(table);
}

void rtr_import_start_dbox_clear_all_btn_click(EtsT_Dbox *dbox) noexcept {
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    prg_list_clear(table, prg_mem_free);
    Ets_Ctl_Table_Row_Count_Set(Ets_Dbox_Ctl_Get(dbox, "dir_table"), 1);
    rtr_gui_included_plugins_update(table);
    rtr_config_dir_table_buttons_enable(dbox, false);
}

void rtr_import_start_dbox_browse_btn_click(EtsT_Dbox *dbox) noexcept {
    FIN("rtr_import_start_dbox_browse_btn_click (dbox)");
    int32_t row = -1, column = -1;
    if (!Ets_Ctl_Table_Selected_Cell_Get(Ets_Dbox_Ctl_Get(dbox, "dir_table"), &row, &column)) return;
    PrgT_List *table = rtr_dbox_dir_table(dbox);
    RtrT_Config_Dir_Table_Entry *entry = rtr_dir_row(dbox, row);
    if (!entry) return;
    const bool cisco_side = entry->vendor == RTRC_DIR_VENDOR_BOTH || entry->vendor == RTRC_DIR_VENDOR_CISCO;
    RtrT_Router_Plugin *plugin = rtr_plugin_at(cisco_side ? rtr_cisco_plugin_index : rtr_juniper_plugin_index);
    const char *label = entry->vendor == RTRC_DIR_VENDOR_BOTH ? "Cisco and Juniper" : cisco_side ? "Cisco" : "Juniper";

    // Start where the row points, else where the last row of its vendor (then of both vendors)
    // points, else where this plugin's chooser was last.
    const char *start = nullptr;
    if (std::strcmp(entry->directory, RTRC_DIR_PLACEHOLDER) != 0) start = entry->directory;
    if (!start) start = rtr_config_dir_table_last_directory_find_by_vendor(table, entry->vendor);
    if (!start) start = rtr_config_dir_table_last_directory_find_by_vendor(table, RTRC_DIR_VENDOR_BOTH);
    if (!start && plugin) start = Rtr_Plugin_Options_Get(plugin);
    if (!start) start = RTRC_DIR_PLACEHOLDER;
    char directory[1024];
    prg_string_copy_to_buffer(directory, 256, start);
    if (rtr_gui_import_all_ask_user(plugin, directory, label, directory) != 1) return;
    prg_string_copy_to_buffer(entry->directory, 256, directory);
    Ets_Ctl_Table_Cell_Refresh(Ets_Dbox_Ctl_Get(dbox, "dir_table"), row, 1);
    rtr_gui_included_plugins_update(table);
}

const char *rtr_import_start_dbox_imp_asst_tbl_display(EtsT_Dbox *, const char *, int32_t row, int32_t) noexcept {
    const int32_t chosen = prg_list_size(rtr_import_assist_files);
    if (row >= 0 && row < chosen) return rtr_list_at<const char>(rtr_import_assist_files, row);
    if (row == chosen) return "<click to add>";
    return nullptr;
}

void rtr_import_start_dbox_imp_asst_tbl_click(EtsT_Dbox *dbox, const char *control, int32_t row, int32_t column) noexcept {
    if (!rtr_import_assist_choices) rtr_import_assist_choices = prg_list_create();
    if (rtr_import_assist_choices_stale) {
        // The host lists no model-assistant files of its own: the choices are "NONE".
        prg_list_clear(rtr_import_assist_choices, prg_mem_free);
        prg_list_insert(rtr_import_assist_choices, prg_string_copy(rtr_assist_none), PRGC_LISTPOS_TAIL);
        rtr_assist_rows_show(dbox);
        rtr_import_assist_choices_stale = 0;
    }
    if (row < 0 || row > prg_list_size(rtr_import_assist_files)) return;
    Ets_Ctl_Table_Popup_Open(Ets_Dbox_Ctl_Get(dbox, control ? control : "tbl_imp_asst_table"), row, column,
                             rtr_import_assist_choices);
}

void rtr_import_start_dbox_imp_asst_tbl_store(EtsT_Dbox *dbox, const char *, int32_t row, int32_t, const char *text) noexcept {
    if (!rtr_import_assist_files) rtr_import_assist_files = prg_list_create();
    if (!rtr_import_assist_choices) rtr_import_assist_choices = prg_list_create();
    const int32_t chosen = prg_list_size(rtr_import_assist_files);
    if (!text || row < 0 || row > chosen) return;
    const bool none = std::strcmp(text, rtr_assist_none) == 0;
    if (row < chosen) {
        auto *old = static_cast<char *>(prg_list_remove(rtr_import_assist_files, row));
        prg_list_insert_sorted(rtr_import_assist_choices, old, rtr_assist_list_compare);
        if (!none)
            if (char *name = rtr_assist_choice_take(text)) {
                // Put the name back at the same row: move the later rows behind it.
                PrgT_List *rest = prg_list_create();
                while (rtr_import_assist_files->size > row)
                    prg_list_insert(rest, prg_list_remove(rtr_import_assist_files, row), PRGC_LISTPOS_TAIL);
                prg_list_insert(rtr_import_assist_files, name, PRGC_LISTPOS_TAIL);
                while (rest->size > 0)
                    prg_list_insert(rtr_import_assist_files, prg_list_remove(rest, PRGC_LISTPOS_HEAD), PRGC_LISTPOS_TAIL);
                prg_list_destroy(rest, 0);
            }
    } else if (!none) {
        if (char *name = rtr_assist_choice_take(text)) prg_list_insert(rtr_import_assist_files, name, PRGC_LISTPOS_TAIL);
    }
    rtr_assist_rows_show(dbox);
}

void rtr_import_start_dbox_create_ia_handler(EtsT_Dbox *) noexcept {
    FIN("rtr_import_start_dbox_create_ia_handler (dbox)");
    Ets_Ma_Dbox_Launch();
}

void rtr_import_ctl_not_used(EtsT_Dbox *) noexcept {}

void rtr_import_noplugins_dbox_proc(EtsT_Dbox *, int32_t, int32_t, const char *, void *) noexcept {}

void rtr_import_noplugins_dbox_btn_ok(EtsT_Dbox *dbox) noexcept { Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr); }

RtrT_Start_Dbox_State *rtr_core_start_dbox_state_create() noexcept {
    // Zeroed, so mode and ok_pressed are never read unset (full import, not pressed).
    auto *state = static_cast<RtrT_Start_Dbox_State *>(prg_mem_alloc(sizeof(RtrT_Start_Dbox_State)));
    if (!state) return nullptr;
    std::memset(state, 0, sizeof *state);
    state->assist_files = prg_list_create();
    state->plugins = prg_list_create();
    state->dir_table = prg_list_create();
    return rtr_create_done(state, rtr_core_start_dbox_state_destroy, state->assist_files, state->plugins, state->dir_table);
}

void rtr_core_start_dbox_state_destroy(RtrT_Start_Dbox_State *state) noexcept {
    if (!state) return;
    prg_list_destroy(state->assist_files, 1);
    prg_list_destroy(state->dir_table, 1);
    prg_list_destroy(state->plugins, 0);
    prg_mem_free(state);
}
