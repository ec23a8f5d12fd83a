/* Configlet import runs and the automation task "Configlet Import". */
#include "import/rtr_import_auto.h"

#include <clocale>
#include <cstring>

#include "configlet/rgc_cgt_auto.h"
#include "dci_import.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_import_start_internal.h"
#include "import/rtr_options.h"
#include "import/rtr_plugin.h"
#include "import/rtr_start_dbox.h"
#include "prg_pref.h"
#include "vos.h"
#include "vos_file.h"

namespace {

const char *const kNoPluginsText =
    "Quorvex could not load the vendor-specific plugin files needed\nto perform this operation.\n\n"
    "Please verify that your \"mod_dirs\" preference includes the\nstandard utility directories "
    "(<quorvex_dir>/sys/utilities and\n<quorvex_dir>/sys/configs).\n\nTo determine if your plugins are "
    "installed, perform a\nfind operation and search for file names of the form:\n*_rtr_plugin.s1.ets.so";

void auto_log(const char *title, const char *heading, int32_t level, const char *text) noexcept {
    if (EtsT_Auto_Log *log = Ets_Auto_Log_Handle_Create(title, heading, level, 1)) Ets_Auto_Log_Message_Write(log, text);
}

// Switches every category to the "C" locale for its lifetime and restores the previous one.
struct CLocale {
    char saved[257] = "";
    CLocale() {
        if (const char *current = std::setlocale(LC_ALL, nullptr)) prg_string_copy_to_buffer(saved, sizeof saved, current);
        std::setlocale(LC_ALL, "C");
    }
    ~CLocale() {
        if (saved[0]) std::setlocale(LC_ALL, saved);
    }
    CLocale(const CLocale &) = delete;
    CLocale &operator=(const CLocale &) = delete;
};

// Busy wait on the host's clock: the thread is not given up while the task waits.
void rtr_import_auto_sleep(int32_t seconds) noexcept {
    if (seconds <= 0) return;
    VosT_Date start = 0, now = 0;
    Vos_Date_Current_Get(&start);
    do {
        Vos_Date_Current_Get(&now);
    } while (now - start < seconds && now >= start);
}

} // namespace

int32_t rtr_import_auto_plugins_loaded() noexcept {
    if (prg_list_size(&rtr_plugin_list) > 0) return 1;
    auto_log("Import from Device Configurations", "No vendor-specific plugins", 2, kNoPluginsText);
    return 0;
}

void rtr_import_auto_debug_function() noexcept {
    int32_t seconds = 0;
    if (prg_preference_value_get(2, "DCI", "device_import.debug_automation_sleep_time",
                                 "Specify sleep time before automation starts for debugging", 0, &seconds) == 1)
        rtr_import_auto_sleep(seconds);
}

extern "C" {

void rtr_import_configlet_proc(const char *directory, PrgT_List *files, int32_t, int32_t automated) noexcept {
    FIN("rtr_import_configlet_proc (directory, files, vendor, automated)");
    if (!files) return;
    if (prg_list_size(&rtr_plugin_list) == 0) {
        auto_log(RGCC_CGT_LOG_TITLE, "No Plugins Loaded", 2, "Vendor parser plugins not loaded, cannot proceed with import.");
        return;
    }
    RtrT_Start_Dbox_State *state = rtr_core_start_dbox_state_create();
    if (!state) return;
    state->ok_pressed = 1;
    CLocale c_locale;
    state->mode = 3;
    int32_t cisco = 0, juniper = 0;
    for (int32_t i = 0; i < prg_list_size(files); ++i)
        rtr_import_incremental_file_into_plugin_load("Cisco Systems", static_cast<const char *>(prg_list_access(files, i)),
                                                     &cisco, &juniper);
    rtr_config_dir_table_add_entry(state->dir_table, 0, 7, directory ? directory : "", 0);
    rtr_gui_included_plugins_update(state->dir_table);
    for (int32_t i = 0; i < prg_list_size(&rtr_plugin_list); ++i) {
        auto *plugin = static_cast<RtrT_Router_Plugin *>(prg_list_access(&rtr_plugin_list, i));
        if (!plugin) continue;
        if (!((plugin->vendor_index == 0 && cisco) || (plugin->vendor_index == 1 && juniper))) continue;
        if (plugin->selection_ptr) plugin->selection_ptr->explicit_files = 1;
        prg_list_insert(state->plugins, plugin, PRGC_LISTPOS_TAIL);
        if (plugin->dir_table_proc) plugin->dir_table_proc(plugin, state->dir_table);
    }
    RtrT_Import_Options &o = rtr_import_options;
    o.logging = 1;
    o.create_ebgp_node = o.create_edge_lans = o.create_pvc = o.create_mcr = 0;
    o.show_import_summary = o.skip_partial_devices = o.layer3_only_import = o.use_model_assistant = 0;
    o.tunnel_cloud_import = o.reserved = 0;
    rtr_import_load_options(1);
    if (prg_list_size(rtr_import_assist_files) > 0 && o.use_model_assistant)
        rtr_text_list_copy_append(rtr_import_assist_files, state->assist_files);
    rtr_import_get_non_gui_preferences();
    rtr_import_start_core(state, automated, 1);
    rtr_core_start_dbox_state_destroy(state);
}

int32_t rtr_cgt_import_auto_import_proc(EtsT_Auto_Task_Settings *task) noexcept {
    FIN("rtr_cgt_import_auto_import_proc (task)");
    if (!task) return 0;
    rtr_import_auto_debug_function();
    if (Sa_Brix_Context_Get()) {
        auto_log(RGCC_CGT_LOG_TITLE, "Begin Import", 0, "The import process has started.");
        char *mapping = Dci_Brix_Configlet_Val_Create_Mapping_File();
        if (!mapping) {
            auto_log(RGCC_CGT_LOG_TITLE, "No Mapping Info", 2,
                     "The import process has stoppeed due to incomplete information needed to determine\n which "
                     "devices should map to which configlets");
            return 0;
        }
        rtr_cgt_import_auto_import_proc_core(mapping, 1);
        auto_log(RGCC_CGT_LOG_TITLE, "End Import", 0, "The import process has ended");
        prg_mem_free(mapping);
        return 1;
    }
    auto_log("Import from Configlets", "Begin Import", 0, "The import process has started.");
    PrgT_List *data = Ets_Auto_Task_Settings_Aux_Data_Get(task);
    if (!data || !rtr_import_auto_plugins_loaded()) return 0;
    const char *mapping = static_cast<const char *>(prg_list_access(data, 1));
    if (mapping && Vos_File_Verify(mapping)) {
        rtr_cgt_import_auto_import_proc_core(mapping, 1);
        auto_log("Import using Configlets", "End of Import", 0, "The import process has ended");
        return 1;
    }
    auto_log("Import using Configlets", "End of Import", 0,
             "The import process has stoppeed due to incomplete or non-existant mapping file");
    return 0;
}

} // extern "C"
