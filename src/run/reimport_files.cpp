/* Reimport of selected and modified devices (see rtr_import_reimport.h). */
#include "run/reimport_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "attrs/attrs_writer.h"
#include "configlet/rgc_import_info.h"
#include "core/rtr_list.h"
#include "core/rtr_string.h"
#include "dci_import.h"
#include "dci_link.h"
#include "ets_msg.h"
#include "ets_selection.h"
#include "ets_topo.h"
#include "import/rtr_import_plugin_choice.h"
#include "import/rtr_plugin.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_summary.h"
#include "prg_ip.h"
#include "vos.h"
#include "vos_file.h"

namespace {

/* The nodes the last choice of files took, by name. */
std::unordered_set<std::string> rtr_reimport_chosen;

constexpr const char *rtr_reimport_info_attr = "Import Information";
constexpr int32_t rtr_reimport_port_serial = 5;
/* The summary's skipped-file reason for a file that is missing or cannot be read. */
constexpr int32_t rtr_reimport_reason_missing = 1;

// One file of a node: vendor text, full path of the stored copy, import timestamp.
struct RtrT_Reimport_File {
    char vendor[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
    char path[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
    char timestamp[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
};

// Reads the node's file of `type`: its vendor, timestamp and the path it is read from (the
// stored copy, else the file an import without backups read). False when the node does not
// record it or its file is found neither way; the missing file is reported, so that the run
// says why it leaves the node as it is.
bool rtr_reimport_file_get(EtsT_Obj_Handle node, int32_t type, RtrT_Reimport_File &f) noexcept {
    const auto info_type = static_cast<RtrT_Import_Info_Type>(type);
    if (rgc_import_info_get(node, info_type, f.vendor, f.path, f.timestamp) == 1) return true;
    // The row's texts read but no file for it: the file is missing.
    if (rgc_import_info_get(node, info_type, f.vendor, nullptr, f.timestamp) != 1) return false;
    const std::vector<std::string> recorded = rgc_import_info_recorded_files(node, info_type);
    if (recorded.empty()) return false;
    char name[ETSC_ATTR_TEXT_MAX + 1] = "", l1[2048], l2[2048];
    Ets_Obj_Attr_Get_Text(node, "name", name, sizeof name);
    std::snprintf(l1, sizeof l1, rtr_msg_reimport_missing_1, name);
    std::snprintf(l2, sizeof l2, rtr_msg_reimport_missing_2, recorded.front().c_str());
    Ets_Msg_Info_Logged(0, l1, l2, nullptr);
    const int32_t parser = std::strcmp(f.vendor, "Juniper Networks") == 0 ? 1 : 0;
    Rtr_Summary_Skipped_File_Add(Rtr_Summary_Access(), recorded.front().c_str(), rtr_reimport_reason_missing, parser);
    return false;
}

void rtr_reimport_serial_table_of_node(EtsT_Obj_Handle node) noexcept {
    EtsT_Obj_Handle table;
    Ets_Obj_Invalid_Get(&table);
    if (Ets_Obj_Attr_Get(node, "IP Routing Parameters.Interface Information", &table) != 1) return;
    rtr_store_serial_intfs_in_hash(node, table);
    Ets_Obj_Destroy(table);
}

/* Whether one of the node's stored copies of security-context files ("Configuration (FWSM)" rows)
 * was edited after its import: a context edited alone makes its firewall changed. */
bool rtr_reimport_contexts_edited(EtsT_Obj_Handle node) noexcept {
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(node, "Import Information [0].Files.count", &count) != 1) return false;
    for (int32_t i = 0; i < count; ++i) {
        char path[96], file[RGCC_IMPORT_INFO_TEXT_SIZE] = "", stamp[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
        char full[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
        int32_t type = -1;
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Type", i);
        if (Ets_Obj_Attr_Get(node, path, &type) != 1 || type != RTRC_IMPORT_INFO_CONFIGURATION_FWSM) continue;
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].File", i);
        if (Ets_Obj_Attr_Get_Text(node, path, file, sizeof file) != 1) continue;
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Timestamp", i);
        if (Ets_Obj_Attr_Get_Text(node, path, stamp, sizeof stamp) != 1) continue;
        if (rgc_import_info_file_resolve(file, RTRC_IMPORT_INFO_CONFIGURATION_FWSM, full) &&
            rtr_import_incremental_file_modified(full, stamp))
            return true;
    }
    return false;
}

void rtr_reimport_node(EtsT_Obj_Handle node, int32_t mode, int32_t *cisco, int32_t *juniper) noexcept {
    if (Ets_Obj_Attr_Exists(node, rtr_reimport_info_attr) != 1) return;
    int32_t has_config = 0, has_l3 = 0;
    rgc_import_info_file_type_check(node, &has_config, &has_l3);
    rtr_reimport_serial_table_of_node(node);
    RtrT_Reimport_File config, l3;
    if (has_config && !rtr_reimport_file_get(node, 0, config)) return;
    if (has_l3 && !rtr_reimport_file_get(node, 1, l3)) return;
    if (mode == 3 && (has_config || has_l3)) {
        // A node passes when one of its files changed after its import; a node that records
        // only a layer-3 file is compared on that file like any other.
        const bool changed = (has_config && rtr_import_incremental_file_modified(config.path, config.timestamp)) ||
                             (has_l3 && rtr_import_incremental_file_modified(l3.path, l3.timestamp)) ||
                             rtr_reimport_contexts_edited(node);
        if (!changed) return;
    }
    char name[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (Ets_Obj_Attr_Get_Text(node, "name", name, sizeof name) == 1) {
        Rtr_Summary_Reread_Device_Add(Rtr_Summary_Access(), name);
        try {
            rtr_reimport_chosen.insert(name);
        } catch (...) {}
    }
    if (has_config) rtr_import_incremental_file_into_plugin_load(config.vendor, config.path, cisco, juniper);
    if (has_l3) rtr_import_incremental_file_into_plugin_load(l3.vendor, l3.path, cisco, juniper);
    // The listings and rule bases the device was read with go to the plugin with its files.
    if (has_config || has_l3) rgc_import_info_companions_note(node, has_config ? config.path : l3.path);
}

} // namespace

bool rtr_reimport_node_chosen(const char *name) noexcept {
    try {
        return name != nullptr && rtr_reimport_chosen.contains(name);
    } catch (...) {
        return false;
    }
}

bool rtr_import_incremental_file_modified(const char *path, const char *import_date) noexcept {
    VosT_Date imported = -1;
    if (!path || !import_date) return false;
    if (!Vos_Date_From_Single_String_Core(import_date, &imported, 2)) return false;
    /* A stored copy (in the folder of stored copies) had its time settled to whole seconds when
     * it was made: an edit in the import's own second shows too. */
    char folder[1024] = "";
    const bool stored_copy = Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, folder, DCIC_TFILE_KIND_CFG_BACKUP) == 1 &&
                             folder[0] != '\0' && std::strncmp(path, folder, std::strlen(folder)) == 0;
    return rtr_stored_copy_edited(path, imported, stored_copy);
}

void rtr_store_serial_intfs_in_hash(EtsT_Obj_Handle node, EtsT_Obj_Handle table) noexcept {
    if (Ets_Obj_Invalid(table) || !hash_convert_to_serial_ptr) return;
    int32_t count = 0;
    Ets_Obj_Attr_Get(table, "count", &count);
    for (int32_t i = 0; i < count; ++i) {
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table, i);
        char name[ETSC_ATTR_TEXT_MAX + 1] = "", status[64] = "", addr[64] = "", mask[64] = "";
        if (Ets_Obj_Attr_Get(row, "Name", name) != 1) continue;
        if (dci_ma_node_port_type_from_name_get(node, name) != rtr_reimport_port_serial) continue;
        if (Ets_Obj_Attr_Symbol_Get(row, "Status", status) != 1 || !std::strstr(status, "Shutdown")) continue;
        Ets_Obj_Attr_Get(row, "Address", addr);
        Ets_Obj_Attr_Get(row, "Subnet Mask", mask);
        PrgT_Ip_Address a{}, m{};
        if (prg_ip_address_parse(addr, &a) != 1 || prg_ip_address_parse(mask, &m) != 1) continue;
        const uint32_t value = prg_ip_address_value_get(&a);
        if (value != 0) {
            char key[32];
            std::snprintf(key, sizeof key, "%ld", static_cast<long>(static_cast<int32_t>(value & prg_ip_address_value_get(&m))));
            void *old = nullptr;
            static int present = 1;
            prg_string_hash_table_item_insert(hash_convert_to_serial_ptr, key, &present, &old);
        }
        EtsT_Obj_Handle sub;
        Ets_Obj_Invalid_Get(&sub);
        if (Ets_Obj_Attr_Get(row, "Subinterface Information", &sub) == 1) {
            rtr_store_serial_intfs_in_hash(node, sub);
            Ets_Obj_Destroy(sub);
        }
    }
}

void rtr_store_serial_intfs_in_hash_for_incremental_merge(void) noexcept {
    FIN("rtr_store_serial_intfs_in_hash_for_incremental_merge ()");
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    if (!nodes) return;
    Ets_Topo_Object_List_Get(model, 2, nodes);
    for (int32_t i = 0; i < Ets_Obj_List_Count_Get(nodes); ++i) {
        EtsT_Obj_Handle node;
        Ets_Obj_List_Object_Get(&node, nodes, i);
        if (Ets_Obj_Attr_Exists(node, rtr_reimport_info_attr) == 1) rtr_reimport_serial_table_of_node(node);
    }
    Ets_Obj_List_Destroy(nodes);
}

void rtr_import_incremental_objects_init(RtrT_Start_Dbox_State *state, int32_t mode, const EtsT_Obj_List *objects) noexcept {
    FIN("rtr_import_incremental_objects_init (state, mode, objects)");
    if (!state) return;
    rtr_import_companion_files_clear();
    rtr_reimport_chosen.clear();
    int32_t cisco = 0, juniper = 0;
    for (int32_t i = 0; i < Ets_Obj_List_Count_Get(objects); ++i) {
        EtsT_Obj_Handle obj;
        Ets_Obj_List_Object_Get(&obj, objects, i);
        rtr_reimport_node(obj, mode, &cisco, &juniper);
    }
    // The files name the plugins; a reimport reads no folder, so no plugin is handed the table.
    rtr_import_plugins_choose(state, {.by = rtr_plugins_by::vendor, .cisco = cisco, .juniper = juniper, .hand_dir_table = false});
}

void rtr_import_incremental_selected_init(RtrT_Start_Dbox_State *state, int32_t mode) noexcept {
    FIN("rtr_import_incremental_selected_init (state, mode)");
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    EtsT_Obj_List *objects = Ets_Obj_List_Create();
    if (!objects) return;
    if (mode == 2) Ets_Model_Selection_List_Get(model, objects);
    else Ets_Topo_Object_List_Get(model, 2, objects);
    rtr_import_incremental_objects_init(state, mode, objects);
    Ets_Obj_List_Destroy(objects);
}
