// The run state of one import: creation, destruction, plugin registration, the assist-file
// list, the possible-devices table and the imported-device table with its lookups. The import
// loop itself is in rtr_state_import.cpp.
#include "import/rtr_state.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "import/rtr_import_start_internal.h"
#include "vos.h"

RTR_POOL(RtrT_State, 4);

namespace {

// A device without an estimate entry counts this many devices.
constexpr int32_t rtr_state_default_estimate = 50;

RtrT_Preparser_State *rtr_state_device_get(RtrT_State *state, const char *key) noexcept {
    if (!state || !key || !state->imported_devices_hptr) return nullptr;
    return static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(state->imported_devices_hptr, key));
}

// Releases the imported-device table with its states and the router-module states they carry
// as paired MSFC states (the pairing took those out of the plugin's table: the switch's state
// owns them). A paired state that is itself in the table is released once, with the table.
void rtr_state_imported_table_destroy(PrgT_String_Hash_Table *table) noexcept {
    if (!table) return;
    PrgT_List *items = prg_string_hash_table_items_get(table);
    try {
        std::vector<RtrT_Preparser_State *> in_table, paired;
        for (RtrT_Preparser_State *pre : rtr_list_of<RtrT_Preparser_State>(items)) {
            if (!pre) continue;
            in_table.push_back(pre);
            if (pre->paired_msfc_ptr && pre->paired_msfc_ptr != pre) paired.push_back(pre->paired_msfc_ptr);
        }
        std::sort(in_table.begin(), in_table.end());
        std::sort(paired.begin(), paired.end());
        paired.erase(std::unique(paired.begin(), paired.end()), paired.end());
        for (RtrT_Preparser_State *p : paired)
            if (!std::binary_search(in_table.begin(), in_table.end(), p)) Rtr_Preparser_State_Destroy(p);
    } catch (...) {
        // Out of memory: the paired states stay unreleased rather than risk a double release.
    }
    prg_list_destroy(items, 0);
    prg_string_hash_table_free_proc(table, Rtr_Preparser_State_Destroy_Void);
}

// Node name -> device key of the nodes of each live run state whose two names differ (host names
// with dots); a run state's entry goes with it.
std::unordered_map<const RtrT_State *, std::unordered_map<std::string, std::string>> &rtr_state_node_keys() {
    static std::unordered_map<const RtrT_State *, std::unordered_map<std::string, std::string>> keys;
    return keys;
}

} // namespace

RtrT_State *Rtr_State_Create(void) noexcept {
    FIN("Rtr_State_Create (void)");
    RtrT_State *state = rtr_pool_alloc<RtrT_State>();
    if (!state) return nullptr;
    state->plugin_lptr = prg_list_create();
    state->assist_file_lptr = prg_list_create();
    if (!state->plugin_lptr || !state->assist_file_lptr) {
        Rtr_State_Destroy(state);
        return nullptr;
    }
    return state;
}

void Rtr_State_Destroy(RtrT_State *state_ptr) noexcept {
    FIN("Rtr_State_Destroy (state_ptr)");
    if (!state_ptr) return;
    prg_list_destroy(state_ptr->plugin_lptr, 0);
    prg_list_destroy(state_ptr->assist_file_lptr, 0);
    rtr_state_imported_table_destroy(state_ptr->imported_devices_hptr);
    rtr_state_lsp_list_destroy(state_ptr->lsp_lptr);
    prg_list_destroy(state_ptr->existing_obj_lptr, 1);
    prg_string_hash_table_free(state_ptr->possible_devices_hptr);
    rtr_state_node_keys().erase(state_ptr);
    prg_mem_free(state_ptr);
}

void rtr_state_node_name_note(RtrT_State *state_ptr, const char *node_name, const char *key) noexcept {
    if (!state_ptr || !node_name || !*node_name || !key || std::string_view(node_name) == key) return;
    try {
        rtr_state_node_keys()[state_ptr][node_name] = key;
    } catch (...) {
        // Out of memory: the node is looked up under its own name, as one without dots is.
    }
}

const char *rtr_state_device_key_of_node(const RtrT_State *state_ptr, const char *node_name) noexcept {
    if (!node_name) return "";
    try {
        for (const auto &[state, names] : rtr_state_node_keys()) {
            if (state_ptr && state != state_ptr) continue;
            auto it = names.find(node_name);
            if (it != names.end()) return it->second.c_str();
        }
        return node_name;
    } catch (...) {
        return node_name;
    }
}

void Rtr_State_Plugins_Register(RtrT_State *state_ptr, const PrgT_List *plugin_lptr) noexcept {
    if (!state_ptr || !state_ptr->plugin_lptr) return;
    for (void *plugin : rtr_list_of<void>(plugin_lptr)) prg_list_insert(state_ptr->plugin_lptr, plugin, PRGC_LISTPOS_TAIL);
}

RtrT_Router_Plugin *Rtr_State_Plugin_Access(RtrT_State *state_ptr, int32_t position) noexcept {
    return state_ptr ? static_cast<RtrT_Router_Plugin *>(prg_list_access(state_ptr->plugin_lptr, position)) : nullptr;
}

int32_t Rtr_State_Num_Plugins_Registered(RtrT_State *state_ptr) noexcept {
    return state_ptr ? prg_list_size(state_ptr->plugin_lptr) : 0;
}

void Rtr_State_Model_Assistant_Cache_Init(RtrT_State *state_ptr, PrgT_List *file_lptr) noexcept {
    if (!state_ptr || !file_lptr) return;
    while (file_lptr->size > 0)
        prg_list_insert(state_ptr->assist_file_lptr, prg_list_remove(file_lptr, PRGC_LISTPOS_HEAD), PRGC_LISTPOS_TAIL);
}

void Rtr_State_Registration_Init(RtrT_State *state_ptr) noexcept {
    FIN("Rtr_State_Registration_Init (state_ptr)");
    if (!state_ptr) return;
    int32_t sum = 0;
    for (int32_t i = 0; i < Rtr_State_Num_Plugins_Registered(state_ptr); ++i) {
        RtrT_Router_Plugin *plugin = Rtr_State_Plugin_Access(state_ptr, i);
        if (!plugin) continue;
        sum += plugin->estimate_proc ? plugin->estimate_proc() : rtr_state_default_estimate;
    }
    Rtr_State_Possible_Devices_Set(state_ptr, sum);
}

void Rtr_State_Possible_Devices_Set(RtrT_State *state_ptr, int32_t size) noexcept {
    if (!state_ptr) return;
    prg_string_hash_table_free(state_ptr->possible_devices_hptr);
    state_ptr->possible_devices_hptr = prg_string_hash_table_create(size, 80);
}

void Rtr_State_Add_Imported_Device(RtrT_State *state_ptr, RtrT_Preparser_State *preparser_ptr) noexcept {
    FIN("Rtr_State_Add_Imported_Device (state_ptr, preparser_ptr)");
    if (!state_ptr || !preparser_ptr) return;
    if (!state_ptr->imported_devices_hptr) state_ptr->imported_devices_hptr = prg_string_hash_table_create(100, 50);
    // A second device under the same key replaces the first in the table; the replaced state is
    // no longer reachable from the run, so it is released here rather than lost.
    void *old_state = nullptr;
    prg_string_hash_table_item_insert(state_ptr->imported_devices_hptr,
                                      preparser_ptr->device_key ? preparser_ptr->device_key : "", preparser_ptr, &old_state);
    if (old_state && old_state != preparser_ptr) Rtr_Preparser_State_Destroy(static_cast<RtrT_Preparser_State *>(old_state));
    state_ptr->imported_count += 1;
}

int32_t Rtr_State_Num_Devices_Imported(RtrT_State *state_ptr) noexcept { return state_ptr ? state_ptr->imported_count : 0; }

RtrT_Preparser_State *Rtr_State_Device_By_Key_Access(RtrT_State *state_ptr, const char *key) noexcept {
    return rtr_state_device_get(state_ptr, key);
}

int32_t Rtr_State_Device_Is_Switch(RtrT_State *state_ptr, const char *key) noexcept {
    RtrT_Preparser_State *device = rtr_state_device_get(state_ptr, key);
    return device && (device->device_type == RTRC_DEVICE_SWITCH || device->device_type == RTRC_DEVICE_ROUTER_SWITCH) ? 1 : 0;
}

int32_t Rtr_State_Device_Is_Router(RtrT_State *state_ptr, const char *key) noexcept {
    RtrT_Preparser_State *device = rtr_state_device_get(state_ptr, key);
    return device && device->device_type == RTRC_DEVICE_ROUTER ? 1 : 0;
}

/* The serial-link conversions of a re-import (address and mask keys), made by the run's start
 * and read by the link build. */
PrgT_String_Hash_Table *hash_convert_to_serial_ptr = nullptr;

PrgT_String_Hash_Table *rtr_state_devices_by_node_name_create(RtrT_State *state_ptr) noexcept {
    if (!state_ptr || !state_ptr->imported_devices_hptr) return nullptr;
    try {
        auto run = rtr_state_node_keys().find(state_ptr);
        if (run == rtr_state_node_keys().end() || run->second.empty()) return nullptr;
        std::unordered_map<std::string_view, std::string_view> node_of_key;
        for (const auto &[node, key] : run->second) node_of_key.emplace(key, node);
        PrgT_List *keys = prg_string_hash_table_keys_get(state_ptr->imported_devices_hptr);
        const int32_t n = prg_list_size(keys);
        PrgT_String_Hash_Table *by_node = prg_string_hash_table_create(n > 0 ? n : 1, 50);
        for (int32_t i = 0; by_node && i < n; ++i) {
            const char *key = rtr_list_at<const char>(keys, i);
            if (!key) continue;
            auto node = node_of_key.find(key);
            const std::string name(node == node_of_key.end() ? std::string_view(key) : node->second);
            prg_string_hash_table_item_insert(by_node, name.c_str(), rtr_state_device_get(state_ptr, key), nullptr);
        }
        prg_list_destroy(keys, 1);
        return by_node;
    } catch (...) {
        return nullptr;
    }
}
