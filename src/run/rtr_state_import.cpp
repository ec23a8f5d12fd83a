/* The per-plugin, per-file import loop of a run: pre-parse, parse, filters, model-assessment
 * record, backup copy, node creation, attribute writing, counting and release of every device. */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "configlet/rgc_import_info.h"

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_progress.h"
#include "ets_topo.h"
#include "import/rtr_address_registry.h"
#include "import/rtr_backup_ahead.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "import/rtr_run_memory.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_state.h"
#include "import/rtr_state_pending.h"
#include "import/rtr_summary.h"
#include "network/rtr_import_info.h"
#include "network/rtr_network_ports.h"
#include "network/rtr_network_run_services.h"
#include "run/import_info_rows.h"
#include "run/incremental_links.h"
#include "run/pix_fwsm_writer.h"
#include "run/rtr_device_attrs.h"
#include "run/rtr_network_import.h"
#include "run/rtr_network_xml_doc.h"
#include "run/rtr_state_internal.h"
#include "run/state_import_filters.h"
#include "vos.h"
#include "vos_file.h"

namespace {

constexpr double rtr_mcr_no_date = -2e+100;
constexpr int32_t rtr_mcr_code_imported = 101;
constexpr int32_t rtr_mcr_code_new_over_tovisi = 114;

VosT_Date rtr_state_now() noexcept {
    VosT_Date now = 0;
    Vos_Date_Current_Get(&now);
    return now;
}

// Posts "DCI: Parsing for <plugin> took ..." for a parse time in whole seconds.
void rtr_state_parse_time_post(const char *plugin_name, int32_t seconds) noexcept {
    char line[1024];
    if (seconds >= 60) std::snprintf(line, sizeof line, rtr_msg_parse_time_min, plugin_name, seconds / 60, seconds % 60);
    else if (seconds <= 0) std::snprintf(line, sizeof line, rtr_msg_parse_time_none, plugin_name);
    else std::snprintf(line, sizeof line, rtr_msg_parse_time_sec, plugin_name, seconds);
    Ets_Msg_Info_Logged(0, line, nullptr, nullptr);
}

// Appends allocated copies of the model's objects of `kind` to `list`.
void rtr_state_objects_append(PrgT_List *list, EtsT_Obj_Handle model, int32_t kind) noexcept {
    const int32_t count = Ets_Topo_Object_Count_Get(model, kind);
    for (int32_t i = 0; i < count; ++i) {
        auto *copy = static_cast<EtsT_Obj_Handle *>(prg_mem_alloc(sizeof(EtsT_Obj_Handle)));
        if (!copy) return;
        Ets_Topo_Object_Get(copy, model, kind, i);
        prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
    }
}

// The existing-object list of an incremental run by "name" (case-insensitive), made on the
// first lookup so that finding each device's node does not walk the whole list per file. A
// name's objects are kept in list order; the first one still valid is the node.
class RtrT_Existing_Names {
public:
    EtsT_Obj_Handle find(const PrgT_List *obj_lptr, const char *name) {
        const EtsT_Obj_Handle none = Ets_Obj_Invalid_Get(nullptr);
        if (!obj_lptr || !name || !*name) return none;
        try {
            if (!built_) build(obj_lptr);
            auto hit = by_name_.find(folded(name));
            if (hit == by_name_.end()) return none;
            for (const EtsT_Obj_Handle &obj : hit->second)
                if (!Ets_Obj_Invalid(obj)) return obj;
        } catch (...) {}
        return none;
    }

private:
    static std::string folded(const char *text) {
        std::string out(text);
        for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }
    void build(const PrgT_List *obj_lptr) {
        built_ = true;
        const int32_t n = prg_list_size(obj_lptr);
        by_name_.reserve(static_cast<size_t>(std::max(n, 0)));
        for (EtsT_Obj_Handle *obj : rtr_list_of<EtsT_Obj_Handle>(obj_lptr)) {
            if (!obj || Ets_Obj_Invalid(*obj)) continue;
            char name[1024] = "";
            if (!Ets_Obj_Attr_Get(*obj, "name", name) || !name[0]) continue;
            by_name_[folded(name)].push_back(*obj);
        }
    }
    bool built_ = false;
    std::unordered_map<std::string, std::vector<EtsT_Obj_Handle>> by_name_;
};

// What one call of the loop keeps between files.
struct RtrT_Import_Run {
    RtrT_State *state = nullptr;
    RtrT_Summary *summary = nullptr;
    EtsT_Nt_Import_Model *import_model = nullptr;
    PrgT_String_Hash_Table *existing_hptr = nullptr;
    char *backup_folder = nullptr; // created by the loop (prg_mem_free)
    char backup_path[1024] = "";
    PrgT_List *backup_listing = nullptr;
    RtrT_Existing_Names existing_names;
    bool refused_over_tovisi = false;
    // The plugin loop's states and the one being imported, and the backup copies made ahead of it.
    PrgT_List *states = nullptr;
    int32_t index = 0;
    RtrT_Backup_Ahead *ahead = nullptr;
    bool ahead_tried = false;
};

// On the loop's first backup copy: starts copying the files after the current one ahead.
void rtr_state_backup_ahead_start(RtrT_Import_Run &run, const char *folder) noexcept {
    if (run.ahead_tried) return;
    run.ahead_tried = true;
    const int32_t m = prg_list_size(run.states);
    if (run.index + 1 >= m) return;
    try {
        std::vector<RtrT_Backup_Ahead_File> files;
        files.reserve(static_cast<size_t>(m - run.index - 1));
        for (int32_t i = run.index + 1; i < m; ++i)
            if (auto *pre = rtr_list_at<RtrT_Preparser_State>(run.states, i)) files.push_back({pre->file_name, pre->device_key});
        run.ahead = rtr_backup_ahead_start(folder, run.backup_listing, files.data(), static_cast<int32_t>(files.size()));
    } catch (...) {
        run.ahead = nullptr;
    }
    rtr_backup_ahead_current_set(run.ahead);
}

// At the end of a plugin loop: the copies made ahead and not taken are removed.
void rtr_state_backup_ahead_finish(RtrT_Import_Run &run) noexcept {
    rtr_backup_ahead_finish(run.ahead); // it stops being the current helper too
    run.ahead = nullptr;
    run.ahead_tried = false;
    run.states = nullptr;
}

// Refuses a new device in an incremental run over a model imported from Tovi Server.
void rtr_state_refuse_new_over_tovisi(RtrT_Import_Run &run, RtrT_Device *device) noexcept {
    run.refused_over_tovisi = true;
    Rtr_Summary_Skipped_File_New_Dev_DCI_Over_TOVISI_Add(run.summary, Rtr_Device_Source_File_Get(device));
    rtr_state_mcr_record_add(device, rtr_mcr_no_date, 1, 0, rtr_mcr_code_new_over_tovisi);
    rtr_state_device_release(device);
}

// The backup folder of the run, created on first use; NULL when it cannot be had.
const char *rtr_state_backup_folder(RtrT_Import_Run &run) noexcept {
    if (run.backup_path[0]) return run.backup_path;
    if (Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, run.backup_path, DCIC_TFILE_KIND_CFG_BACKUP) == 1)
        return run.backup_path;
    int32_t created = 0;
    run.backup_folder = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_CFG_BACKUP, &created);
    if (!run.backup_folder) return nullptr;
    prg_string_copy_to_buffer(run.backup_path, sizeof run.backup_path, run.backup_folder);
    return run.backup_path;
}

// A reimport reads the stored copies of a device in place: an edited copy keeps the time of its
// edit, part of a second and all, while the node records whole seconds. Each copy the device was
// read from is settled to that whole second, as a copy is when it is made, so that the next
// reimport of modified devices finds it unchanged (and an edit after this read still shows).
void rtr_state_stored_copies_settle(const RtrT_Device *device) noexcept {
    char folder[1024] = "";
    if (Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, folder, DCIC_TFILE_KIND_CFG_BACKUP) != 1 || folder[0] == '\0') return;
    const size_t length = std::strlen(folder);
    const auto settle = [&](const char *path) {
        if (path && std::strncmp(path, folder, length) == 0 && (path[length] == '/' || folder[length - 1] == '/'))
            rtr_stored_copy_time_settle(path);
    };
    settle(Rtr_Device_Source_File_Get(device));
    if (const RtrT_Router_Desc *desc = device->rtr_desc_ptr) {
        settle(desc->second_source_file);
        settle(desc->ot_source_file);
    }
    for (const RtrT_Device_Companion_File *file : rtr_list_of<const RtrT_Device_Companion_File>(device->companion_file_list))
        if (file) settle(file->file_name);
}

// Forgets the table entry of a state whose device a filter refused.
void rtr_state_forget_key(RtrT_State *state, RtrT_Preparser_State *pre) noexcept {
    if (state->imported_devices_hptr && pre->device_key &&
        prg_string_hash_table_item_get(state->imported_devices_hptr, pre->device_key) == pre)
        prg_string_hash_table_item_remove(state->imported_devices_hptr, pre->device_key);
}

// The "Import Information" vendor code of a plugin's vendor; -1 for a plugin of neither vendor.
int32_t rtr_state_plugin_vendor_code(const RtrT_Router_Plugin *plugin) noexcept {
    if (plugin->vendor_index == RTRC_PLUGIN_VENDOR_CISCO) return RTRC_IMPORT_INFO_VENDOR_CISCO;
    if (plugin->vendor_index == RTRC_PLUGIN_VENDOR_JUNIPER) return RTRC_IMPORT_INFO_VENDOR_JUNIPER;
    return -1;
}

// File steps 1 to 12 for one pre-parse state; true when the run state took the state over.
//
// In merges and reimports the device's existing node is found by the name the build gives the
// device (a dotted host name "r1.lab" is node "r1-lab"), so it is looked for once the file is
// parsed. Nothing of the existing node is touched (edge-connectivity links taken off, edge LANs
// removed, server links stored) until the device has passed the filters: a file that gives no
// device, and a device refused as new or by a filter, leave the node as it was.
bool rtr_state_file_import(RtrT_Import_Run &run, RtrT_Router_Plugin *plugin, RtrT_Preparser_State *pre,
                           EtsT_Progress_Bar *bar) noexcept {
    RtrT_State *state = run.state;
    char title[2200];
    std::snprintf(title, sizeof title, rtr_msg_progress_file, pre->file_name ? pre->file_name : "",
                  plugin->name ? plugin->name : "");
    Ets_Progress_Bar_Handle_Title_Set(bar, title);

    alignas(16) unsigned char scratch[RTRC_PLUGIN_PARSE_SCRATCH_SIZE];
    RtrT_Device *device = plugin->parse_proc ? plugin->parse_proc(pre, scratch) : nullptr;
    if (!device) return false;

    const char *hostname = Rtr_Device_Hostname_Get(device);
    std::string node_name;
    try {
        node_name = rtr_network_device_node_name(device);
    } catch (...) {
        node_name.clear();
    }
    EtsT_Obj_Handle *server_node = nullptr;
    if (run.existing_hptr && RtrE_Incremental_DCI_over_TOVISI) {
        // The node the build would replace: under the device's node name, else (a device the build
        // numbers) under its host name.
        const char *key = !node_name.empty() ? node_name.c_str() : hostname;
        server_node = static_cast<EtsT_Obj_Handle *>(key ? prg_string_hash_table_item_get(run.existing_hptr, key) : nullptr);
        if (!server_node) {
            rtr_state_refuse_new_over_tovisi(run, device);
            return false;
        }
    }
    if (!pre->device_key && hostname) pre->device_key = prg_string_copy(hostname);
    pre->device_type = device->device_type;

    if (RtrE_Partial_Devices_Skip && Rtr_State_Invalid_Router_Switch_Remove(device) == 1) {
        rtr_state_forget_key(state, pre);
        return false;
    }
    if (RtrE_L3_Only_Import && Rtr_State_Layer3_Only_Router_Switch_Modify(device) == 1) {
        rtr_state_forget_key(state, pre);
        return false;
    }
    rtr_state_partial_router_switch_marker_remove(device);

    EtsT_Obj_Handle existing_node = Ets_Obj_Invalid_Get(nullptr);
    PrgT_List *kept_links = nullptr;
    if (RtrE_Incremental_Import) {
        // A device without a configured host name has no node name of its own: its key is used.
        existing_node =
            run.existing_names.find(state->existing_obj_lptr, !node_name.empty() ? node_name.c_str() : pre->device_key);
        kept_links = prg_list_create();
        rtr_inc_node_link_to_ecw_create(&kept_links, existing_node);
        if (RtrE_Edge_LAN_Create == 1) rtr_state_remove_edge_LAN_for_device(existing_node);
    }
    if (server_node) rtr_state_dci_over_tovisi_link_info_store(*server_node);

    const char *source = Rtr_Device_Source_File_Get(device);
    VosT_Date mod_date = 0;
    // The backup helper has most likely read the date already, as it copied the file.
    if (source && !rtr_backup_ahead_source_date(run.ahead, source, &mod_date)) Vos_File_Mod_Date_Get(source, &mod_date);
    if (RtrE_Incremental_Import) rtr_state_stored_copies_settle(device);
    rtr_state_mcr_record_add(device, static_cast<double>(mod_date), 0, 2, rtr_mcr_code_imported);

    if (!RtrE_Incremental_Import && RtrE_Backup_Files == 1) {
        if (const char *folder = rtr_state_backup_folder(run)) {
            // The folder is listed once per run; each copy adds its name to the listing, so the
            // listing stays what a fresh one would give without reading the folder per device.
            if (!run.backup_listing) run.backup_listing = prg_dir_contents(folder);
            rtr_state_backup_ahead_start(run, folder);
            Rtr_State_Copy_Cfg_File_To_Cfd_Dir(device, folder, run.backup_listing, 0);
        }
    }

    if (device->rtr_desc_ptr) Rtr_Router_Ports_Set(device->rtr_desc_ptr);
    // The node is rebuilt: what it had for security contexts this import did not read goes back
    // onto it as the device is written.
    const rtr_fwsm_unread_contexts_keep unread_contexts(device, existing_node);
    EtsT_Obj_Handle node = Rtr_Network_Import_Device(run.import_model, device, run.existing_hptr);
    if (RtrE_Incremental_Import) {
        // A device the build passes over (unchanged in a reimport of modified files) keeps its
        // node: its links go back onto it.
        rtr_inc_node_link_to_ecw_reinstall(kept_links, Ets_Obj_Invalid(node) ? existing_node : node);
        rtr_inc_node_link_to_ecw_destroy(kept_links);
    }

    // The node records the vendor of the plugin that read the device, whatever vendor text the
    // device carries (a Check Point database, a firewall module, a service router): a reimport
    // hands its files back to that plugin.
    rnb_import_info_reader_vendor_set(rtr_state_plugin_vendor_code(plugin));
    Rtr_Device_Attrs_Set(device, node);
    rnb_import_info_reader_vendor_set(-1);
    Rtr_Preparser_State_Device_Intf_Load(pre, device);
    if (RtrE_Incremental_Import || RtrE_Incremental_Merge) Rtr_State_Existing_Model_LSP_Remove(node);
    Rtr_State_LSP_Load(state, device, node);
    rtr_summary_device_count_update(run.summary, device);
    rtr_network_xml_run_device_add(device);
    rtr_state_device_release(device);
    rtr_state_node_name_note(state, node_name.c_str(), pre->device_key);
    Rtr_State_Add_Imported_Device(state, pre);
    return true;
}

// Releases a plugin's pre-parse table once the run is done with it: the table object and every
// state in `states` the run did not take over (passed over, refused, or never reached after a
// cancel). A state that is another state's paired MSFC state goes with its owner: kept when the
// owner was taken over (the run state releases it), released with an owner that is not, unless
// it is in the table itself and taken. A state held twice is released once.
void rtr_state_preparse_table_release(PrgT_String_Hash_Table *table, PrgT_List *states, const std::vector<bool> &taken) noexcept {
    const int32_t m = prg_list_size(states);
    try {
        std::vector<RtrT_Preparser_State *> kept, release;
        for (int32_t i = 0; i < m; ++i) {
            auto *pre = rtr_list_at<RtrT_Preparser_State>(states, i);
            if (!pre) continue;
            const bool took = static_cast<size_t>(i) < taken.size() && taken[i];
            (took ? kept : release).push_back(pre);
            if (pre->paired_msfc_ptr && pre->paired_msfc_ptr != pre) (took ? kept : release).push_back(pre->paired_msfc_ptr);
        }
        std::sort(kept.begin(), kept.end());
        std::sort(release.begin(), release.end());
        release.erase(std::unique(release.begin(), release.end()), release.end());
        for (RtrT_Preparser_State *pre : release)
            if (!std::binary_search(kept.begin(), kept.end(), pre)) Rtr_Preparser_State_Destroy(pre);
    } catch (...) {
        // Out of memory: the states stay unreleased rather than risk releasing a kept one.
    }
    prg_string_hash_table_free(table);
}

// The file loop of one plugin; true when the user cancelled. Releases the plugin's table after.
bool rtr_state_plugin_files_import(RtrT_Import_Run &run, RtrT_Router_Plugin *plugin, PrgT_String_Hash_Table *table) noexcept {
    PrgT_List *states = prg_string_hash_table_items_get(table);
    const int32_t m = prg_list_size(states);
    bool cancelled = false;
    std::vector<bool> taken;
    try {
        taken.assign(static_cast<size_t>(std::max(m, 0)), false);
    } catch (...) {
        taken.clear();
    }
    if (m >= 1) {
        EtsT_Progress_Bar *bar = Ets_Progress_Bar_Handle_Start(rtr_msg_progress_title, m - 1, 1);
        run.states = states;
        for (int32_t i = 0; i < m && !cancelled; ++i) {
            run.index = i;
            const bool took = rtr_state_file_import(run, plugin, rtr_list_at<RtrT_Preparser_State>(states, i), bar);
            if (static_cast<size_t>(i) < taken.size()) taken[i] = took;
            if (Ets_Progress_Bar_Handle_Advance(bar, 1) == 1) cancelled = true;
        }
        rtr_state_backup_ahead_finish(run);
        Ets_Progress_Bar_Handle_End(bar, cancelled ? 0 : m);
    }
    // Without the record of what was taken nothing can be released safely.
    if (taken.size() == static_cast<size_t>(std::max(m, 0))) rtr_state_preparse_table_release(table, states, taken);
    prg_list_destroy(states, 0);
    return cancelled;
}

} // namespace

void rtr_preparser_ma_rsm_spec_apply(PrgT_String_Hash_Table *table) noexcept {
    void *cache = rtr_ma_cache_get();
    if (!table || !cache) return;
    const int32_t count = Rtr_Ma_File_State_Rtr_Switch_Count_Get(cache);
    for (int32_t i = 0; i < count; ++i) {
        DciT_Ma_Rtr_Switch *spec = Rtr_Ma_File_State_Rtr_Switch_Nth_Get(cache, i);
        if (!spec) continue;
        const char *router_name = Dci_Ma_Rtr_Switch_Router_Hostname_Get(spec);
        const char *switch_name = Dci_Ma_Rtr_Switch_Switch_Hostname_Get(spec);
        if (!router_name || !switch_name) continue;
        auto *router = static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, router_name));
        auto *sw = static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, switch_name));
        if (!router || !sw || sw->paired_msfc_ptr) continue;
        if (router->device_key && sw->device_key && std::strcmp(router->device_key, sw->device_key) == 0) continue;
        prg_string_hash_table_item_remove(table, router_name);
        sw->paired_msfc_ptr = router;
    }
}

// The files of a router-switch of the model: its layer-3 file and, for a pair of routing
// modules, the second module's file and host name.
struct RtrT_Node_Files {
    std::string layer3;
    std::string secondary;      // the stored copy of the second module's file; empty without one
    std::string non_designated; // the second module's host name as the node names it
    std::string supervisor;     // the switch's supervisor type as the node names it
    bool paired = false;        // the node names a designated module: a pair, with a second file or not
};

// The files of the router-switches of the model, by the stored copy's path of the layer-2 file:
// a reimport hands the layer-2 and layer-3 files to the plugin, which has no neighbour or module
// listing to pair them again (a configlet run, a reimport of modified devices).
static std::unordered_map<std::string, RtrT_Node_Files> rtr_state_node_file_pairs(PrgT_List *existing_obj_lptr) noexcept {
    std::unordered_map<std::string, RtrT_Node_Files> pairs;
    try {
        for (EtsT_Obj_Handle *obj : rtr_list_of<EtsT_Obj_Handle>(existing_obj_lptr)) {
            if (!obj || Ets_Obj_Type_Get(*obj) != ETSC_OBJ_TYPE_NODE) continue;
            EtsT_Boolean l2 = 0, l3 = 0;
            rgc_import_info_file_type_check(*obj, &l2, &l3);
            if (!l2 || !l3) continue;
            char l2_path[RGCC_IMPORT_INFO_TEXT_SIZE] = "", l3_path[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
            if (rgc_import_info_get(*obj, RTRC_IMPORT_INFO_CONFIGURATION, nullptr, l2_path, nullptr) != 1 ||
                rgc_import_info_get(*obj, RTRC_IMPORT_INFO_CONFIGURATION_L3, nullptr, l3_path, nullptr) != 1)
                continue;
            RtrT_Node_Files files;
            files.layer3 = l3_path;
            char secondary[RGCC_IMPORT_INFO_TEXT_SIZE] = "", name[ETSC_ATTR_TEXT_MAX + 1] = "";
            if (rgc_import_info_get(*obj, RTRC_IMPORT_INFO_CONFIGURATION_L3_SECONDARY, nullptr, secondary, nullptr) == 1 &&
                Ets_Obj_Attr_Get_Text(*obj, "MSFC Parameters [0].Non-Designated MSFC", name, sizeof name) == 1) {
                files.secondary = secondary;
                files.non_designated = name;
            }
            char supervisor[ETSC_ATTR_TEXT_MAX + 1] = "", designated[ETSC_ATTR_TEXT_MAX + 1] = "";
            if (Ets_Obj_Attr_Get_Text(*obj, "Redundancy Parameters [0].Supervisor Type", supervisor, sizeof supervisor) == 1)
                files.supervisor = supervisor;
            files.paired =
                Ets_Obj_Attr_Get_Text(*obj, "MSFC Parameters [0].Designated MSFC", designated, sizeof designated) == 1 &&
                designated[0] != '\0';
            pairs.emplace(l2_path, std::move(files));
        }
    } catch (...) {
        // Out of memory: the pairs found so far.
    }
    return pairs;
}

// Joins the pre-parsed states of a router-switch's files as the neighbour listing joins a switch
// and its routing modules: the layer-3 state rides on the layer-2 one and leaves the table. A
// pair of routing modules stays one: the second module's file is the switch's secondary file
// again (and is not imported as a device when the run was handed it), the first names the second
// as its partner, a mode neither file configures is the one the pairing gives, and the switch
// keeps its supervisor type. A pair of which only the first module's file was known stays a pair
// with that module.
static void rtr_state_node_files_pair(PrgT_String_Hash_Table *table,
                                      const std::unordered_map<std::string, RtrT_Node_Files> &pairs) noexcept {
    if (!table || pairs.empty()) return;
    PrgT_List *states = prg_string_hash_table_items_get(table);
    try {
        std::unordered_map<std::string, RtrT_Preparser_State *> by_file;
        for (RtrT_Preparser_State *st : rtr_list_of<RtrT_Preparser_State>(states)) {
            if (st && st->file_name) by_file.emplace(st->file_name, st);
        }
        for (const auto &[l2_path, files] : pairs) {
            auto sw = by_file.find(l2_path);
            auto router = by_file.find(files.layer3);
            if (sw == by_file.end() || router == by_file.end() || !sw->second || !router->second || sw->second == router->second)
                continue;
            RtrT_Preparser_State *s = sw->second, *r = router->second;
            if (s->paired_msfc_ptr || !r->device_key || r->msfc_paired) continue;
            if (s->device_key && std::strcmp(s->device_key, r->device_key) == 0) continue;
            prg_string_hash_table_item_remove(table, r->device_key);
            s->paired_msfc_ptr = r;
            r->msfc_paired = 1;
            ++s->attached_router_count;
            // The listing that gave the supervisor type is not read again.
            if (!s->sup_type && !files.supervisor.empty()) s->sup_type = prg_string_copy(files.supervisor.c_str());
            if (files.secondary.empty() && !files.paired) continue;
            if (!files.secondary.empty()) {
                if (auto second = by_file.find(files.secondary);
                    second != by_file.end() && second->second != s && second->second != r && second->second->device_key) {
                    RtrT_Preparser_State *st = second->second;
                    if (prg_string_hash_table_item_get(table, st->device_key) == st) {
                        prg_string_hash_table_item_remove(table, st->device_key);
                        Rtr_Preparser_State_Destroy(st);
                    }
                    second->second = nullptr;
                }
                Rtr_Preparser_Secondary_MSFC_File_Name_Set(s, files.secondary.c_str());
            }
            s->dual_router = 1;
            if (!r->designated_msfc) r->designated_msfc = prg_string_copy(r->device_key);
            if (!r->non_designated_msfc && !files.non_designated.empty())
                r->non_designated_msfc = prg_string_copy(files.non_designated.c_str());
            if (r->msfc_mode == 0 || r->msfc_mode == 10) r->msfc_mode = r->msfc_mode_selector == 1 ? 3 : 4;
        }
    } catch (...) {}
    prg_list_destroy(states, 0);
}

int32_t Rtr_State_Import(RtrT_State *state_ptr) noexcept {
    FIN("Rtr_State_Import (state_ptr)");
    if (!state_ptr) return 0;
    RtrT_Import_Run run;
    run.state = state_ptr;
    run.summary = Rtr_Summary_Access();
    const int32_t n = Rtr_State_Num_Plugins_Registered(state_ptr);

    // The previous run's serial numbers are released, not only forgotten: the plugins fill the
    // table from the "show version" listings of every run.
    Rtr_CDP_Neighbors_Serial_Hash_Destroy();
    // An address is a duplicate among the devices of this run only.
    Rtr_Address_Registry_Reset();
    Rtr_MSFC_Switch_Info_List_Set(nullptr);
    // The previous run's backup-name table is no longer reachable once replaced: release it.
    prg_string_hash_table_free_proc(rtr_state_file_and_hostname_hptr_get(), prg_mem_free);
    rtr_state_file_and_hostname_hptr_set(nullptr);

    char path[1024] = "";
    if (!RtrE_Incremental_Import && RtrE_Backup_Files == 1 &&
        Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, path, DCIC_TFILE_KIND_CFG_BACKUP) == 1)
        Dci_Utility_Tfile_Dir_Contents_Delete(path);
    // The ARP tables of a full import replace every earlier run's, as its route tables do.
    if (!RtrE_Incremental_Import && Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, path, DCIC_TFILE_KIND_ARP_FILES) == 1)
        Dci_Utility_Tfile_Dir_Contents_Delete(path);
    char *ot_folder = nullptr;
    if (RtrE_Parse_IP_Route) {
        int32_t created = 0;
        ot_folder = Dci_Utility_Create_Tfile_Dir(DCIC_TFILE_KIND_OT_FILES, &created);
        if (!RtrE_Incremental_Import && ot_folder) Dci_Utility_Tfile_Dir_Contents_Delete(ot_folder);
    }

    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    if (n >= 1) {
        run.existing_hptr = rtr_network_incremental_create_hash();
        run.import_model = Ets_Nt_Import_Model_Create();
        // The devices are converted into the current model, so there must be one.
        if (Ets_Model_Invalid(model)) model = Ets_Model_New(nullptr, nullptr);
    }
    if (RtrE_Incremental_Import == 1 && Ets_Topo_Object_Count_Get(model, ETSC_OBJTYPE_NODE) >= 1) {
        prg_list_destroy(state_ptr->existing_obj_lptr, 1);
        state_ptr->existing_obj_lptr = prg_list_create();
        rtr_state_objects_append(state_ptr->existing_obj_lptr, model, ETSC_OBJTYPE_NODE);
        rtr_state_objects_append(state_ptr->existing_obj_lptr, model, ETSC_OBJTYPE_LINK);
        rtr_state_remove_inferred_objects_from_list(state_ptr->existing_obj_lptr);
        if (RtrE_EBGP_Node_Create) rtr_state_remove_inferred_objects(state_ptr->existing_obj_lptr);
    }
    const std::unordered_map<std::string, RtrT_Node_Files> node_file_pairs =
        RtrE_Incremental_Import == 1 ? rtr_state_node_file_pairs(state_ptr->existing_obj_lptr)
                                     : std::unordered_map<std::string, RtrT_Node_Files>();
    if (PrgT_String_Hash_Table *cdp = Rtr_CDP_Neighbors_Hash_Table_Access()) {
        Rtr_CDP_Neighbors_Hash_Table_Destroy(cdp);
        Rtr_CDP_Neighbors_Hash_Table_Set(nullptr);
    }

    rtr_network_xml_run_start();
    int32_t preparse_cancel = 0;
    bool cancelled = false;
    for (int32_t i = 0; i < n && !cancelled; ++i) {
        RtrT_Router_Plugin *plugin = Rtr_State_Plugin_Access(state_ptr, i);
        if (!plugin) continue;
        const VosT_Date start = rtr_state_now();
        if (plugin->skip_proc && plugin->skip_proc() == 1 && RtrE_Subinterfaces_Create == 0) continue;
        PrgT_String_Hash_Table *table = plugin->preparse_proc ? plugin->preparse_proc(plugin, &preparse_cancel) : nullptr;
        if (preparse_cancel == 1) {
            // Nothing of a cancelled pre-parse pass is imported: release whatever it returned.
            PrgT_List *states = prg_string_hash_table_items_get(table);
            rtr_state_preparse_table_release(table, states, {});
            prg_list_destroy(states, 0);
            break;
        }
        // The pre-parse pass read and parsed every file on a thread per core; what those threads
        // freed lies in their heaps, which the file loop's fewer threads would otherwise keep
        // resident through the run.
        rtr_run_heap_release();
        rtr_preparser_ma_rsm_spec_apply(table);
        rtr_state_node_files_pair(table, node_file_pairs);
        cancelled = rtr_state_plugin_files_import(run, plugin, table);
        rtr_state_parse_time_post(plugin->name ? plugin->name : "", rtr_state_now() - start);
    }

    // Every device of the run is parsed: no address is noted any more, and the network build
    // and the save need the memory more.
    Rtr_Address_Registry_Reset();
    rtr_network_xml_run_finish();
    if (run.summary) run.summary->imported_count = Rtr_State_Num_Devices_Imported(state_ptr);
    Rtr_State_LSP_Import(state_ptr, Ets_Model_Current_Get(nullptr, 0));
    prg_mem_free(run.backup_folder);
    prg_list_destroy(run.backup_listing, 1);
    if (RtrE_Parse_IP_Route && ot_folder) {
        PrgT_List *listing = prg_dir_contents(ot_folder);
        if (prg_list_size(listing) == 0) {
            char *cut = std::strrchr(ot_folder, '/');
            if (char *back = std::strrchr(ot_folder, '\\'); back && (!cut || back > cut)) cut = back;
            prg_tfile_remove(cut ? cut + 1 : ot_folder, DCIC_TFILE_KIND_OT_FILES);
        }
        prg_list_destroy(listing, 1);
    }
    prg_mem_free(ot_folder);
    prg_string_hash_table_free_proc(run.existing_hptr, prg_mem_free);
    Ets_Nt_Import_Model_Destroy(run.import_model);
    if (run.refused_over_tovisi && !Ets_Gui_Is_Scripting_Mode() && !Mmi_Gui_Is_Raw_Scripting_Play_Mode())
        Ets_Msg_Confirm(nullptr, rtr_msg_run_title, rtr_msg_tovisi_refused_1, rtr_msg_tovisi_refused_2, nullptr);
    return cancelled ? 1 : 0;
}
