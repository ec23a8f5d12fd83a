/* One import from start to end: the import option's entry, the start state, the core of a run
 * (mode checks, run flags, summary, locale, default tables, the loop and the network build, the
 * options written back into "top.import_information", the completion message) and the model
 * completeness report entry. */
#include "ets_selection.h"
#include "import/rtr_import_start.h"
#include "network/rtr_cdp.h"
#include "run/reimport_files.h"
#include "run/rtr_browser_import.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "attrs/attrs_row.h"
#include "core/rtr_default_values.h"
#include "core/rtr_record.h"
#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_editor.h"
#include "ets_msg.h"
#include "ets_nt_node.h"
#include "ets_project.h"
#include "ets_topo.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_options.h"
#include "import/rtr_plugin.h"
#include "import/rtr_run_memory.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "network/rtr_import_info.h"
#include "network/rtr_network_ports.h"
#include "network/rtr_network_run_services.h"
#include "prg_dl.h"
#include "run/rtr_device_attrs.h"
#include "run/rtr_network_build.h"
#include "run/rtr_network_import.h"
#include "run/run_core.h"
#include "vos.h"
#include "vos_file.h"

PrgT_List *RtrI_All_Post_Procs_List = nullptr;
VosT_Boolean RtrI_Select_Post_Procs_Array[28] = {};
PrgT_List *RtrI_Select_Post_Procs_List = nullptr;
int32_t rtr_import_model_from_server = 0;

namespace {

constexpr const char rtr_import_info_hname[] = "top.import_information";
constexpr const char rtr_opt_path[] = "Import Options [0].";

using RtrT_Mcr_Report_Proc = int32_t (*)(char *message, int32_t size);
RtrT_Mcr_Report_Proc rtr_mcr_report_proc = nullptr;
bool rtr_mcr_report_load_attempted = false;

VosT_Date rtr_now() noexcept {
    VosT_Date now = 0;
    Vos_Date_Current_Get(&now);
    return now;
}

std::string rtr_opt(const char *name) { return std::string(rtr_opt_path) + name; }

// The model's "top.import_information", created when missing (when `create`); invalid when none.
EtsT_Obj_Handle rtr_import_info_obj_get(EtsT_Obj_Handle model, bool create) noexcept {
    EtsT_Obj_Handle obj = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Model_Invalid(model)) return obj;
    Ets_Obj_From_Hname_Get(&obj, model, rtr_import_info_hname);
    if (!Ets_Obj_Invalid(obj) || !create) return obj;
    EtsT_Obj_Handle top = Ets_Topo_Top_Get(nullptr, model);
    if (Ets_Obj_Invalid(top)) return obj;
    Ets_Topo_Node_Create(&obj, top, "import_information", "import_info");
    return obj;
}

// Reports a mode check that stops the run: automation entry while scripting (the host's logged
// window stands in for the automation log), nothing during recorded play, else the dialog.
void rtr_mode_check_report(const char *heading, const char *text, const char *dialog) noexcept {
    if (Ets_Gui_Is_Scripting_Mode()) {
        Ets_Msg_Info_Logged(0, rtr_msg_run_title, heading, text);
    } else if (!Mmi_Gui_Is_Raw_Scripting_Play_Mode()) {
        Ets_Dbox_Load_Blocking(nullptr, dialog, nullptr);
    }
}

// The number of selected objects of the model (0 for an invalid one).
int32_t rtr_model_selected_count(EtsT_Obj_Handle model) noexcept {
    const int32_t count = Ets_Model_Selection_Count_Get(model);
    return count > 0 ? count : 0;
}

// Checks an incremental run over a model from Tovi Server; false (reported) stops the run.
bool rtr_tovisi_model_check(EtsT_Obj_Handle model) noexcept {
    EtsT_Obj_Handle info = rtr_import_info_obj_get(model, false);
    if (Ets_Obj_Invalid(info)) return true;
    int32_t configs = 0, attrs = 0;
    if (!Ets_Obj_Attr_Get(info, rtr_opt("Import Configurations").c_str(), &configs)) configs = 0;
    if (!Ets_Obj_Attr_Get(info, rtr_opt("Import Attributes").c_str(), &attrs)) attrs = 0;
    if (configs && attrs) return true;
    if (!Ets_Gui_Is_Scripting_Mode() && !Mmi_Gui_Is_Raw_Scripting_Play_Mode()) {
        if (!configs)
            Ets_Msg_Confirm(nullptr, rtr_msg_run_title, rtr_msg_tovisi_no_configs_1, rtr_msg_tovisi_no_configs_2, nullptr);
        else Ets_Msg_Confirm(nullptr, rtr_msg_run_title, rtr_msg_tovisi_minimal_1, rtr_msg_tovisi_minimal_2, nullptr);
    }
    return false;
}

// Writes the run options and the model-assistant file names back into the model.
void rtr_import_options_write_back(int32_t configlet) noexcept {
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    if (Ets_Model_Invalid(model) || Ets_Obj_Invalid(Ets_Topo_Top_Get(nullptr, model))) return;
    EtsT_Obj_Handle info = rtr_import_info_obj_get(model, true);
    if (Ets_Obj_Invalid(info)) return;
    try {
        rtr_row row(info);
        row.integer_always(rtr_opt("Create External AS Objects").c_str(), rtr_import_options.create_ebgp_node)
            .integer_always(rtr_opt("Create Edge LANs").c_str(), rtr_import_options.create_edge_lans)
            .integer_always(rtr_opt("Create Fully Meshed PVCs").c_str(), rtr_import_options.create_pvc)
            .integer_always(rtr_opt("Generate Import Log").c_str(), rtr_import_options.logging);
        rtr_import_options.create_mcr = 0;
        row.integer_always(rtr_opt("Create Tunnel Cloud").c_str(), rtr_import_options.tunnel_cloud_import)
            .enabled_disabled(rtr_opt("Create Logical Subnets").c_str(), rtr_import_options.create_logical_subnets ? 1 : 0);
        /* The row count is written for an empty list too, so that no file of an earlier run
         * stays listed. */
        const int32_t count = prg_list_size(rtr_import_assist_files);
        row.integer_always("Model Assistant Files.count", count);
        for (int32_t i = 0; i < count; ++i) {
            char path[128];
            std::snprintf(path, sizeof path, "Model Assistant Files [%d].Filename", i);
            row.text(path, rtr_list_at<const char>(rtr_import_assist_files, i));
        }
        if (configlet) row.symbol("Configlet Import Done", "True");
    } catch (...) {
        // Out of memory while building a path: the remaining values are not written.
    }
}

void rtr_completion_post(int32_t seconds) noexcept {
    char line[1024];
    if (seconds >= 60) std::snprintf(line, sizeof line, rtr_msg_completed_min, seconds / 60, seconds % 60);
    else std::snprintf(line, sizeof line, rtr_msg_completed_sec, seconds < 0 ? 0 : seconds);
    Ets_Msg_Info_Logged(0, line, nullptr, nullptr);
}

void rtr_summary_file_for_current() noexcept {
    RtrT_Summary *summary = Rtr_Summary_Access();
    if (!summary) return;
    char proj_scen[1024] = "";
    Ets_Project_And_Scenario_Name_Get(proj_scen);
    Rtr_Summary_File_Generate(summary, proj_scen);
}

} // namespace

// ---- start state --------------------------------------------------------------------------------

// ---- the entry ----------------------------------------------------------------------------------

void rtr_import_start(void * /*arg*/) noexcept {
    FIN("rtr_import_start (arg)");
    if (prg_list_size(&rtr_plugin_list) == 0) {
        Ets_Dbox_Load_Blocking(nullptr, "router_core_import_noplugins", nullptr);
        return;
    }
    RtrT_Start_Dbox_State *state = rtr_core_start_dbox_state_create();
    if (!state) return;
    state->ok_pressed = 0;
    if (!rtr_import_assist_files) rtr_import_assist_files = prg_list_create();
    prg_list_clear(rtr_import_assist_files, prg_mem_free);
    rtr_import_assist_choices_stale = 1;
    rtr_import_load_options(0);
    EtsT_Dbox *dbox = Ets_Dbox_Load(nullptr, "router_core_import_start", state);
    if (!dbox) {
        rtr_core_start_dbox_state_destroy(state);
        return;
    }
    Ets_Dbox_Super_Modal_Set(dbox, 1);
    Ets_Dbox_Refresh(dbox);
    Ets_Dbox_Block(dbox);
    // The OK handler has already given the run the chosen model-assistant files; copying them a
    // second time here would apply every file twice.
    rtr_import_start_core(state, 0, 0);
    rtr_core_start_dbox_state_destroy(state);
}

void rtr_import_load_options(int32_t configlet) noexcept {
    EtsT_Obj_Handle info = rtr_import_info_obj_get(Ets_Model_Current_Get(nullptr, 0), false);
    if (Ets_Obj_Invalid(info)) return;
    int32_t value = 0;
    if (Ets_Obj_Attr_Get(info, rtr_opt("Create External AS Objects").c_str(), &value))
        rtr_import_options.create_ebgp_node = value;
    if (Ets_Obj_Attr_Get(info, rtr_opt("Create Edge LANs").c_str(), &value)) rtr_import_options.create_edge_lans = value;
    if (Ets_Obj_Attr_Get(info, rtr_opt("Create Fully Meshed PVCs").c_str(), &value)) rtr_import_options.create_pvc = value;
    if (Ets_Obj_Attr_Get(info, rtr_opt("Generate Import Log").c_str(), &value)) rtr_import_options.logging = value;
    if (Ets_Obj_Attr_Get(info, rtr_opt("Create Tunnel Cloud").c_str(), &value)) rtr_import_options.tunnel_cloud_import = value;
    char text[1024] = "";
    if (Ets_Obj_Attr_Get(info, "ToviS Project Name", text) && std::strcmp(text, "None") != 0) rtr_import_model_from_server = 1;
    if (!rtr_import_assist_files) rtr_import_assist_files = prg_list_create();
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(info, "Model Assistant Files.count", &count) != 1) count = 0;
    if (configlet) {
        // A configlet run applies the model's own model-assistant files, as the import that
        // built the model did; names left from an earlier run of this process would be applied
        // (and written back) a second time.
        prg_list_clear(rtr_import_assist_files, prg_mem_free);
        if (count > 0) rtr_import_options.use_model_assistant = 1;
    }
    for (int32_t i = 0; i < count; ++i) {
        char path[128];
        std::snprintf(path, sizeof path, "Model Assistant Files [%d].Filename", i);
        if (Ets_Obj_Attr_Get(info, path, text) && text[0])
            prg_list_insert(rtr_import_assist_files, prg_string_copy(text), PRGC_LISTPOS_TAIL);
    }
}

// The end of a run that was not aborted (also one cancelled in the dialog): clean up, offer the
// import log on the editor's right-click menu, and let the editor draw again.
static void rtr_import_start_core_finish(EtsT_Obj_Handle model) noexcept {
    rtr_gui_rtr_import_start_core_mem_cleanup();
    Ets_Nt_Menu_Define_Callback_Register(Dci_Log_Right_Click_Menu_Define);
    Ets_Nt_Menu_Select_Callback_Register(Dci_Log_Right_Click_Menu_Selected);
    Ets_Model_Draw_Unlock(model);
}

// The run's first message, naming the project and scenario.
static void rtr_import_start_message() noexcept {
    char proj_scen[1024] = "", line[1100];
    Ets_Project_And_Scenario_Name_Get(proj_scen);
    std::snprintf(line, sizeof line, rtr_msg_starting_import, proj_scen);
    Ets_Msg_Info_Logged(0, line, nullptr, nullptr);
}

// The run flags of the options and the mode, and the summary a re-import of selected or modified
// devices starts with (*made_summary, NULL for the other modes). False, with the model left to
// the caller, when the mode cannot run on this model (reported).
static bool rtr_import_mode_prepare(RtrT_Start_Dbox_State *state, EtsT_Obj_Handle model, int32_t configlet,
                                    RtrT_Summary **made_summary) noexcept {
    *made_summary = nullptr;
    if (state->mode == 0) {
        RtrE_Incremental_Import = RtrE_Incremental_Merge = RtrE_Incremental_DCI_over_TOVISI = 0;
        Dci_Utility_Set_Incremental_Import_Option(1);
        if (!Ets_Model_Invalid(model)) Ets_Model_Clear(model);
    } else {
        if (Ets_Model_Invalid(model)) {
            rtr_mode_check_report(rtr_msg_heading_merge, rtr_msg_no_model, "router_core_import_no_model");
            return false;
        }
        RtrE_Incremental_Import = 1;
        Dci_Utility_Set_Incremental_Import_Option(0);
        RtrE_Incremental_DCI_over_TOVISI = rtr_import_model_from_server ? 1 : 0;
        RtrE_Incremental_Merge = state->mode == 1 ? 1 : 0;
    }
    if (RtrE_Incremental_DCI_over_TOVISI && !rtr_tovisi_model_check(model)) return false;
    if (state->mode == 2 || state->mode == 3) {
        if (state->mode == 2 && rtr_model_selected_count(model) == 0) {
            rtr_mode_check_report(rtr_msg_heading_reimport, rtr_msg_none_selected, "router_core_import_none_selected");
            return false;
        }
        if (state->mode == 3) RtrE_Incr_Mod_Date = 1;
        if (!configlet) {
            *made_summary = Rtr_Summary_Create();
            Rtr_Summary_Set(*made_summary);
            // The files and plugins of the run come from the model's "Import Information".
            rtr_import_incremental_selected_init(state, state->mode);
        }
    } else if (state->mode == 1) {
        rtr_store_serial_intfs_in_hash_for_incremental_merge();
    }
    return true;
}

// The run's import log when logging is on (NULL otherwise).
static DciT_Log_Handle *rtr_import_log_open() noexcept {
    if (!RtrE_Logging_Enabled) {
        Dci_Log_Store_Handle_Set(nullptr);
        return nullptr;
    }
    DciT_Log_Handle *log = Dci_Log_File_Open(1, 1);
    Dci_Utility_Log_File_Init();
    return log;
}

// The summary the run fills: a configlet run's current one, else the one the mode made (or a new
// one), started with the run's folders, start time, mode and model-assistant files.
static void rtr_import_summary_prepare(RtrT_Start_Dbox_State *state, RtrT_Summary *made_summary, VosT_Date start,
                                       int32_t automated, int32_t configlet) noexcept {
    RtrT_Summary *summary = nullptr;
    if (configlet) {
        summary = Rtr_Summary_Access();
    } else {
        Rtr_Summary_Store_Old_Ptr();
        summary = made_summary;
    }
    if (!summary) summary = Rtr_Summary_Create();
    if (!summary) return;
    rtr_summary_dir_table_copy(summary, state->dir_table);
    Rtr_Summary_Init(summary, start, state->mode, rtr_import_assist_files);
    Rtr_Summary_Set_Ma_Use(rtr_import_options.use_model_assistant);
    summary->tunnel_cloud_create = RtrE_Tunnel_Cloud_Create;
    // A web request's automated configlet run fills the request's summary list; any other keeps
    // the lines its automation wrote (the devices and the configlets applied to them).
    if (configlet && automated) {
        if (PrgT_List *request_lines = Dci_Brix_Configlet_Summary_List_Create()) {
            if (!summary->configlet_lines_external) prg_list_destroy(summary->configlet_lines, 1);
            summary->configlet_lines = request_lines;
            summary->configlet_lines_external = 1;
        }
    }
}

// The import itself, under the "C" locale (numbers read and written with a '.'), the caller's
// locale back afterwards; the default tables and the model assessment database made first.
static void rtr_import_run_in_c_locale(RtrT_Start_Dbox_State *state) noexcept {
    char saved_locale[257] = "";
    if (const char *current = std::setlocale(LC_ALL, nullptr))
        prg_string_copy_to_buffer(saved_locale, sizeof saved_locale, current);
    std::setlocale(LC_ALL, "C");
    rdv_default_values_init();
    if (!rtr_import_options.use_model_assistant) prg_list_clear(state->assist_files, prg_mem_free);
    dci_create_model_assessment_database(RtrE_Incremental_Import ? 1 : 0, 0);

    rtr_network_import_new(state);

    if (saved_locale[0]) std::setlocale(LC_ALL, saved_locale);
}

// After the import: the log closed, the options written back into the model, the completion
// message with the run's time, the post-operations run and the assessment database released.
static void rtr_import_run_end(DciT_Log_Handle *log, int32_t configlet, VosT_Date start) noexcept {
    rtr_gui_reset_incremental_import_flags();
    if (RtrE_Logging_Enabled) {
        if (Sa_Brix_Context_Get() == 1) Sa_Brix_Current_Request_Log_Add(log, "Import_Configlet_Validation_Run_Log");
        Dci_Log_Store_Close(log);
        Dci_Utility_Log_File_Close();
    }
    rtr_import_options_write_back(configlet);
    rtr_completion_post(rtr_now() - start);
    Dci_Post_Op_Custom_Run_Dci();
    dci_destroy_model_assessment_database();
}

void rtr_import_start_core(RtrT_Start_Dbox_State *state, int32_t automated, int32_t configlet) noexcept {
    FIN("rtr_import_start_core (state, automated, configlet)");
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    // The editor does not redraw the model while the run changes it.
    Ets_Model_Draw_Lock(model);
    if (!state || !state->ok_pressed) {
        rtr_import_start_core_finish(model);
        return;
    }
    const VosT_Date start = rtr_now();
    rtr_import_start_message();
    rtr_import_options_to_run_flags();
    prg_string_hash_table_free(hash_convert_to_serial_ptr);
    hash_convert_to_serial_ptr = prg_string_hash_table_create(100, 200);
    RtrE_Configlet_Import = configlet ? 1 : 0;

    RtrT_Summary *made_summary = nullptr;
    if (!rtr_import_mode_prepare(state, model, configlet, &made_summary)) {
        Ets_Model_Draw_Unlock(model);
        rtr_gui_reset_incremental_import_flags();
        rtr_gui_rtr_import_start_core_mem_cleanup();
        return;
    }
    if (!automated && !configlet) rtr_import_store_env_options();
    {
        // The project file as last saved stays at hand until the run's result is saved.
        EtsT_Obj_Handle current = Ets_Model_Current_Get(nullptr, 1);
        Ets_Pj_Scenario_Files_Last_Saved_Preserve(current, Ets_Pj_Scenario_Current_Index_Get(), 0);
    }
    DciT_Log_Handle *log = rtr_import_log_open();
    rtr_import_summary_prepare(state, made_summary, start, automated, configlet);
    rtr_import_run_in_c_locale(state);
    rtr_import_run_end(log, configlet, start);
    rtr_import_start_core_finish(model);
}

// ---- the run --------------------------------------------------------------------------------------

void rtr_network_state_init(RtrT_State *run_state, RtrT_Start_Dbox_State *state) noexcept {
    /* The run's list does not own its paths: it gets the start state's, which the start state
     * keeps and releases after the run (moving them would lose them). */
    PrgT_List *paths = prg_list_create();
    for (void *path : rtr_list_of<void>(state->assist_files)) prg_list_insert(paths, path, PRGC_LISTPOS_TAIL);
    Rtr_State_Model_Assistant_Cache_Init(run_state, paths);
    prg_list_destroy(paths, 0);
    Rtr_State_Plugins_Register(run_state, state->plugins);
    rtr_ma_cache_create(run_state->assist_file_lptr);
    dci_ma_cache_create(run_state->assist_file_lptr);
}

void rtr_network_import_new(RtrT_Start_Dbox_State *state) noexcept {
    FIN("rtr_network_import_new (state)");
    RtrT_State *run_state = Rtr_State_Create();
    if (!run_state) return;
    rtr_network_state_init(run_state, state);
    Rtr_State_Registration_Init(run_state);
    const int32_t cancelled = Rtr_State_Import(run_state);
    rtr_run_heap_release();
    rtr_run_memory_note("parsing");
    if (cancelled == 1) {
        Rtr_State_Destroy(run_state);
        rtr_ma_cache_destroy();
        dci_ma_cache_destroy();
        return;
    }
    if (Rtr_State_Num_Devices_Imported(run_state) == 0) {
        // No network build runs, so nothing else marks the end of the run for the summary's time.
        if (RtrT_Summary *summary = Rtr_Summary_Access()) summary->end_time = rtr_now();
        rtr_summary_file_for_current();
        Rtr_State_Destroy(run_state);
        rtr_ma_cache_destroy();
        dci_ma_cache_destroy();
        return;
    }
    // The plugins' CDP neighbours become the run's CDP model-assistant file; the table goes with it.
    rtr_network_cdp_ma_file_write(run_state);
    // The router browser, when the host asks for it, once the network is built: what it applies
    // changes the model before the run ends.
    rtr_network_model_construct(run_state, rtr_browser_import_open);
}

void rtr_network_import_complete_callback(RtrT_State *run_state) noexcept {
    FIN("rtr_network_import_complete_callback (run_state)");
    rtr_summary_file_for_current();
    Rtr_State_Destroy(run_state);
    rtr_ma_cache_destroy();
    dci_ma_cache_destroy();
    rtr_icon_support_destroy_global_state();
    rtr_run_memory_note("the run");
    Dci_Post_Op_Configuration_Load(RtrI_All_Post_Procs_List, RtrI_Select_Post_Procs_Array);
    Dci_Post_Op_Configuration_Invoke(RtrI_All_Post_Procs_List);
}

void rtr_gui_reset_incremental_import_flags() noexcept {
    RtrE_Incremental_Import = 0;
    RtrE_Incremental_DCI_over_TOVISI = 0;
    rtr_import_model_from_server = 0;
    RtrE_Incremental_Merge = 0;
    RtrE_Configlet_Import = 0;
    // The files noted to be read with the run's configuration files are the run's only.
    rtr_import_companion_files_clear();
}

void rtr_gui_rtr_import_start_core_mem_cleanup() noexcept {
    prg_list_clear(rtr_import_assist_choices, prg_mem_free);
    prg_list_clear(rtr_import_assist_files, prg_mem_free);
    prg_string_hash_table_free(hash_convert_to_serial_ptr);
    hash_convert_to_serial_ptr = nullptr;
}

// ---- model completeness report --------------------------------------------------------------------

namespace {
void rtr_import_load_mcr_report_proc() noexcept {
    if (rtr_mcr_report_load_attempted) return;
    rtr_mcr_report_load_attempted = true;
    PrgT_Dl_Shobj_Handle module = prg_dl_shobj_load("mcr");
    if (!prg_dl_shobj_is_loaded(module)) {
        Vos_Error_Print(3, rtr_msg_mcr_caption, rtr_msg_mcr_load_failed, rtr_msg_mcr_none, rtr_msg_contact_support);
        return;
    }
    rtr_mcr_report_proc = reinterpret_cast<RtrT_Mcr_Report_Proc>(prg_dl_sym_get(module, "Mcr_Report_Current_Create_Core"));
    if (!rtr_mcr_report_proc)
        Vos_Error_Print(3, rtr_msg_mcr_caption, rtr_msg_mcr_no_function, rtr_msg_mcr_none, rtr_msg_contact_support);
}
} // namespace

void rtr_import_create_mcr_report_proc(void) noexcept {
    rtr_import_load_mcr_report_proc();
    if (!rtr_mcr_report_proc) return;
    char message[512] = "";
    if (rtr_mcr_report_proc(message, sizeof message) == 0) Ets_Msg_Info_Logged(0, rtr_msg_mcr_launch_failed, message, nullptr);
}

namespace {

/* The import's own runs start the run through this table; filling it when the module is loaded
 * (before the host's start-up call) lets them run in any order of calls. */
[[maybe_unused]] const bool rtr_import_run_start_filled = [] {
    rtr_import_run_start = RtrT_Import_Run_Start{rtr_import_load_options, rtr_import_start_core};
    return true;
}();

} // namespace
