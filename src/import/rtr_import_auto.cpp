/* Configlet import runs and the automation task "Configlet Import". */
#include "import/rtr_import_auto.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/rtr_record.h"
#include "dci_import.h"
#include "ets_msg.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_import_start_internal.h"
#include "import/rtr_options.h"
#include "import/rtr_plugin.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_start_dbox.h"
#include "prg_pref.h"
#include "vos.h"
#include "vos_file.h"

namespace {

// Switches every category to the "C" locale for its lifetime and restores the previous one.
struct CLocale {
    // Holds a copy because the string setlocale returns may be overwritten by the next setlocale
    // call. An empty text means no name could be read, and the destructor then leaves the locale
    // as it is.
    char saved[257] = "";
    CLocale() {
        if (const char *current = std::setlocale(LC_ALL, nullptr)) prg_string_copy_to_buffer(saved, sizeof saved, current);
        std::setlocale(LC_ALL, "C");
    }
    ~CLocale() {
        if (saved[0]) std::setlocale(LC_ALL, saved);
    }
    // A second object would restore the same saved name at a time of its own, so copying is ruled
    // out.
    CLocale(const CLocale &) = delete;
    CLocale &operator=(const CLocale &) = delete;
};

// Busy wait on the host's clock: the thread is not given up while the task waits.
void rtr_import_auto_sleep(int32_t seconds) noexcept {
    if (seconds <= 0) return;
    VosT_Date start = 0, now = 0;
    Vos_Date_Current_Get(&start);
    // The clock is read at least once. A clock set back below `start` ends the wait at once, where
    // the difference alone would stretch it by the size of the step.
    do {
        Vos_Date_Current_Get(&now);
    } while (now - start < seconds && now >= start);
}

} // namespace

// The empty initialiser is a constant one, so both slots are null before dynamic initialisers run
// and a table filled during loading is not wiped again. The runs below test a slot before they
// call through it.
RtrT_Import_Run_Start rtr_import_run_start = {};

// When the host gives no log handle the entry is dropped without a sign to the caller.
void rtr_import_auto_log(const char *title, const char *heading, int32_t level, const char *text) noexcept {
    if (EtsT_Auto_Log *log = Ets_Auto_Log_Handle_Create(title, heading, level, 1)) Ets_Auto_Log_Message_Write(log, text);
}

int32_t rtr_import_auto_plugins_loaded() noexcept {
    if (prg_list_size(&rtr_plugin_list) > 0) return 1;
    rtr_import_auto_log(rtr_msg_run_title, rtr_msg_auto_no_plugins_heading, 2, rtr_msg_auto_no_plugins);
    return 0;
}

// `seconds` starts at 0 and is used only when the lookup answers 1. The task procedure calls this
// before it reads its settings, which leaves time to attach a debugger.
void rtr_import_auto_debug_function() noexcept {
    int32_t seconds = 0;
    if (prg_preference_value_get(2, "DCI", "device_import.debug_automation_sleep_time",
                                 "Specify sleep time before automation starts for debugging", 0, &seconds) == 1)
        rtr_import_auto_sleep(seconds);
}

// Writes the row count first, since the reader needs it to know where the rows end. A row of
// vendor 1 with subfolders 1 and directory /cfg/a becomes "1,1,/cfg/a".
void rtr_gui_dir_table_automation_save(PrgT_List *settings, const PrgT_List *dir_table) noexcept {
    char line[700];
    std::snprintf(line, sizeof line, "%d", prg_list_size(dir_table));
    prg_list_insert(settings, prg_string_copy(line), PRGC_LISTPOS_TAIL);
    for (const RtrT_Config_Dir_Table_Entry *row : rtr_list_of<const RtrT_Config_Dir_Table_Entry>(dir_table)) {
        std::snprintf(line, sizeof line, "%d,%d,%s", row->vendor, row->include_subfolders, row->directory);
        prg_list_insert(settings, prg_string_copy(line), PRGC_LISTPOS_TAIL);
    }
}

// The version text selects the row format; with a null or different version no row is taken and
// `dir_table` stays as it was.
void rtr_gui_dir_table_automation_read(const char *version, const PrgT_List *rows, PrgT_List *dir_table) noexcept {
    const bool v3 = version && std::strcmp(version, "RCI automation version 3.0") == 0;
    const bool v2 = version && std::strcmp(version, "RCI automation version 2.0") == 0;
    for (const char *row : rtr_list_of<const char>(rows)) {
        if (!row) continue;
        if (v3) {
            // "vendor,subfolders,directory": split at the first two commas only, so that a
            // directory whose name holds a comma is read back whole.
            const char *first = std::strchr(row, ',');
            const char *second = first ? std::strchr(first + 1, ',') : nullptr;
            // For "1,0,/cfg/a,b" atoi stops at each comma and gives vendor 1 and subfolders 0, and
            // the directory is "/cfg/a,b". A row with fewer than two commas or with no directory
            // is passed over.
            if (second && second[1])
                rtr_config_dir_table_add_entry(dir_table, 0, std::atoi(row), second + 1, std::atoi(first + 1));
        } else if (v2) {
            int digit = 0;
            char rest[1024];
            // `rest` only proves that something other than blanks follows the colon. The directory
            // itself is taken from row + 2, because %s would stop at the first space in a path.
            // This format has no subfolder field, so 0 is passed.
            if (row[0] && row[1] == ':' && std::sscanf(row, "%d:%1023s", &digit, rest) == 2)
                rtr_config_dir_table_add_entry(dir_table, 0, digit == 0 ? RTRC_DIR_VENDOR_CISCO : RTRC_DIR_VENDOR_JUNIPER,
                                               row + 2, 0);
        }
    }
}

extern "C" {

// Stores, in this order: version, mode, row count, rows, option count, option values, assist-file
// count, assist-file names. rtr_import_auto_import_proc reads them back by position, so a change
// of order here needs the same change there, under a new version text.
void rtr_import_auto_settings_save(EtsT_Dbox *dbox) noexcept {
    FIN("rtr_import_auto_settings_save (dbox)");
    auto *state = static_cast<RtrT_Start_Dbox_State *>(Ets_Dbox_State_Get(dbox));
    if (!state) {
        Ets_Msg_Warning(dbox, rtr_msg_auto_no_window, rtr_msg_contact_support, "");
        return;
    }
    if (prg_list_size(state->dir_table) == 0) {
        Ets_Msg_Warning(dbox, rtr_msg_auto_no_entry, "", "");
        return;
    }
    CLocale c_locale;
    PrgT_List *settings = prg_list_create();
    char line[64];
    prg_list_insert(settings, prg_string_copy("RCI automation version 3.0"), PRGC_LISTPOS_TAIL);
    std::snprintf(line, sizeof line, "%d", state->mode);
    prg_list_insert(settings, prg_string_copy(line), PRGC_LISTPOS_TAIL);
    rtr_gui_dir_table_automation_save(settings, state->dir_table);
    // The reader takes this number as the count of the values that follow, so it must equal
    // RTRC_IMPORT_OPTIONS_SLOTS.
    prg_list_insert(settings, prg_string_copy("13"), PRGC_LISTPOS_TAIL);
    // The options record is walked as a flat array, so the order of its members is the stored
    // order. A member put in the middle would shift the values of tasks already saved onto the
    // wrong options.
    const auto *slots = reinterpret_cast<const VosT_Boolean *>(&rtr_import_options);
    for (int32_t i = 0; i < RTRC_IMPORT_OPTIONS_SLOTS; ++i) {
        std::snprintf(line, sizeof line, "%d", slots[i]);
        prg_list_insert(settings, prg_string_copy(line), PRGC_LISTPOS_TAIL);
    }
    std::snprintf(line, sizeof line, "%d", prg_list_size(rtr_import_assist_files));
    prg_list_insert(settings, prg_string_copy(line), PRGC_LISTPOS_TAIL);
    if (settings) rtr_text_list_copy(rtr_import_assist_files, settings);
    // The second text is the exported name of the procedure that reads these settings, so the two
    // must be renamed together.
    Ets_Auto_Task_Settings_Save("Import Topology from Device Configurations", "rtr_import_auto_import_proc", "pellarin", settings,
                                0);
    prg_list_destroy(settings, 1);
}

// Rebuilds a start state from the stored list, with `at` as the reading position. With 2 directory
// rows and 13 options, the rows lie at 3 and 4, the option count at 5, the values at 6 to 18, the
// assist-file count at 19 and the names from 20 on.
int32_t rtr_import_auto_import_proc(EtsT_Auto_Task_Settings *task) noexcept {
    FIN("rtr_import_auto_import_proc (task)");
    if (!task) return 0;
    rtr_import_auto_debug_function();
    PrgT_List *data = Ets_Auto_Task_Settings_Aux_Data_Get(task);
    if (!data || !rtr_import_auto_plugins_loaded()) return 0;
    RtrT_Start_Dbox_State *state = rtr_core_start_dbox_state_create();
    if (!state) return 0;
    state->ok_pressed = 1;
    CLocale c_locale;
    // A null entry reads as an empty text, which strcmp accepts and atoi turns into 0, so a
    // missing count makes its loop run zero times.
    auto row = [data](int32_t i) -> const char * {
        const char *t = rtr_list_at<const char>(data, i);
        return t ? t : "";
    };
    const int32_t total = prg_list_size(data);
    const char *version = row(0);
    state->mode = std::atoi(row(1));
    const int32_t n = std::atoi(row(2));
    const bool v2 = std::strcmp(version, "RCI automation version 2.0") == 0;
    PrgT_List *rows = prg_list_create();
    int32_t at = 3;
    for (int32_t i = 0; i < n && at < total; ++i, ++at) {
        const char *r = row(at);
        // A version 2.0 row without a colon in second place is left out but still counts towards
        // `n`, so `at` ends on the option count all the same.
        if (v2 && r[0] && r[1] != ':') continue;
        prg_list_insert(rows, const_cast<char *>(r), PRGC_LISTPOS_TAIL);
    }
    rtr_gui_dir_table_automation_read(version, rows, state->dir_table);
    prg_list_destroy(rows, 0); // the texts are the task's
    if (prg_list_size(state->dir_table) == 0) {
        rtr_import_auto_log(rtr_msg_run_title, rtr_msg_auto_no_plugins_heading, 2, rtr_msg_auto_no_plugins);
    } else {
        // Must come before the loop, which reads the included flags. The loop stops at three
        // because flags exist only for the first three list positions.
        rtr_gui_included_plugins_update(state->dir_table);
        for (int32_t i = 0; i < prg_list_size(&rtr_plugin_list) && i < 3; ++i) {
            auto *plugin = rtr_list_at<RtrT_Router_Plugin>(&rtr_plugin_list, i);
            if (!plugin || rtr_gui_plugin_included[i] != 1) continue;
            prg_list_insert(state->plugins, plugin, PRGC_LISTPOS_TAIL);
            if (plugin->dir_table_proc) plugin->dir_table_proc(plugin, state->dir_table);
        }
    }
    // Option values: k are read, at most thirteen stored; the reading position passes over the rest.
    const int32_t k = std::atoi(row(at++));
    // Writes through the same flat view that the save used. If a task holds only 10 values, slots
    // 10 to 12 keep what they held before the run.
    auto *slots = reinterpret_cast<VosT_Boolean *>(&rtr_import_options);
    for (int32_t i = 0; i < k && at < total; ++i, ++at)
        if (i < RTRC_IMPORT_OPTIONS_SLOTS) slots[i] = std::atoi(row(at));
    const int32_t m = std::atoi(row(at++));
    // Tests the option just read from the task, so the names are used only if the task was saved
    // with the assistant on. Each list gets its own copy, because destroying the state frees the
    // state's texts while the shared list lives on.
    if (rtr_import_options.use_model_assistant) {
        if (!rtr_import_assist_files) rtr_import_assist_files = prg_list_create();
        for (int32_t i = 0; i < m && at + i < total; ++i) {
            prg_list_insert(rtr_import_assist_files, prg_string_copy(row(at + i)), PRGC_LISTPOS_TAIL);
            prg_list_insert(state->assist_files, prg_string_copy(row(at + i)), PRGC_LISTPOS_TAIL);
        }
    }
    state->ok_pressed = 1;
    rtr_import_get_non_gui_preferences();
    // Runs as automated and not as a configlet run. The state is destroyed right after the call,
    // so the core must not keep a pointer to it.
    if (rtr_import_run_start.start_core) rtr_import_run_start.start_core(state, 1, 0);
    rtr_core_start_dbox_state_destroy(state);
    return 1;
}

void rtr_import_configlet_proc(const char *directory, PrgT_List *files, int32_t, int32_t automated) noexcept {
    FIN("rtr_import_configlet_proc (directory, files, vendor, automated)");
    if (!files) return;
    if (prg_list_size(&rtr_plugin_list) == 0) {
        rtr_import_auto_log(RGCC_CGT_LOG_TITLE, rtr_msg_auto_no_plugins_loaded_heading, 2, rtr_msg_auto_no_plugins_loaded);
        return;
    }
    RtrT_Start_Dbox_State *state = rtr_core_start_dbox_state_create();
    if (!state) return;
    state->ok_pressed = 1;
    CLocale c_locale;
    state->mode = 3;
    // Set by the file loop below when a plugin accepts a file; they then decide which plugins join
    // the run.
    int32_t cisco = 0, juniper = 0;
    for (const char *file : rtr_list_of<const char>(files))
        rtr_import_incremental_file_into_plugin_load(rtr_import_configlet_vendor_of(file), file, &cisco, &juniper);
    // The run gets this one row whatever vendors its files have; the plugins are picked by the two
    // flags and not by the row.
    rtr_config_dir_table_add_entry(state->dir_table, 0, RTRC_DIR_VENDOR_CISCO, directory ? directory : "", 0);
    rtr_gui_included_plugins_update(state->dir_table);
    for (RtrT_Router_Plugin *plugin : rtr_list_of<RtrT_Router_Plugin>(&rtr_plugin_list)) {
        if (!plugin) continue;
        if (!((plugin->vendor_index == RTRC_PLUGIN_VENDOR_CISCO && cisco) ||
              (plugin->vendor_index == RTRC_PLUGIN_VENDOR_JUNIPER && juniper)))
            continue;
        if (plugin->selection_ptr) plugin->selection_ptr->explicit_files = 1;
        prg_list_insert(state->plugins, plugin, PRGC_LISTPOS_TAIL);
        if (plugin->dir_table_proc) plugin->dir_table_proc(plugin, state->dir_table);
    }
    // These fixed values must be set before load_options, which may then change them. Since
    // use_model_assistant is cleared here, the assist files are copied only if load_options turned
    // it on.
    RtrT_Import_Options &o = rtr_import_options;
    o.logging = 1;
    o.create_ebgp_node = o.create_edge_lans = o.create_pvc = o.create_mcr = 0;
    o.show_import_summary = o.skip_partial_devices = o.layer3_only_import = o.use_model_assistant = 0;
    o.tunnel_cloud_import = o.reserved = 0;
    if (rtr_import_run_start.load_options) rtr_import_run_start.load_options(1);
    if (prg_list_size(rtr_import_assist_files) > 0 && o.use_model_assistant)
        if (state->assist_files) rtr_text_list_copy(rtr_import_assist_files, state->assist_files);
    rtr_import_get_non_gui_preferences();
    if (rtr_import_run_start.start_core) rtr_import_run_start.start_core(state, automated, 1);
    rtr_core_start_dbox_state_destroy(state);
}

} // extern "C"
