/* The plugins at module start-up: the support modules, the search of the host's module folder
 * for vendor plugin modules and loading one plugin (the start-up itself is run/rtr_module_start.cpp). */
#include <cstdio>
#include <cstring>

#include "core/rtr_list.h"
#include "import/rtr_import_messages.h"
#include "import/rtr_plugin.h"
#include "import/rtr_plugin_internal.h"
#include "prg_dl.h"
#include "vos.h"

PrgT_List rtr_plugin_list = {nullptr, 0, 0, 0, 0};
int32_t rtr_cisco_plugin_index = -1;
int32_t rtr_juniper_plugin_index = -1;

namespace {

// Support modules of the import: loaded at start-up, never unloaded.
constexpr const char *support_modules[] = {"route_table_plugin", "arp_table_plugin", "rpl_plugin"};

// Modules a Cisco plugin needs before it can load, with the line reporting each one missing.
struct cisco_support_module {
    const char *name;
    const char *missing_line;
};
constexpr cisco_support_module cisco_support_modules[] = {
    {"cisco_ios", rtr_msg_cisco_ios_missing},
    {"cisco_catos", rtr_msg_cisco_catos_missing},
    {"cisco_pix", rtr_msg_cisco_pix_missing},
};

bool name_has_plugin_suffix(const char *name) {
    size_t length = std::strlen(name);
    return length > rtr_plugin_module_suffix_len &&
           std::strcmp(name + length - rtr_plugin_module_suffix_len, rtr_plugin_module_suffix) == 0;
}

// Loads the Cisco support modules in order; reports the first that fails. Those loaded before
// it stay loaded.
bool cisco_support_modules_load() {
    for (const cisco_support_module &m : cisco_support_modules) {
        if (prg_dl_shobj_is_loaded(prg_dl_shobj_load(m.name))) continue;
        Vos_Error_Print(rtr_msg_error_code, rtr_msg_error_caption, rtr_msg_cisco_plugin_failed, m.missing_line, nullptr);
        return false;
    }
    return true;
}

void plugin_init_missing_report(const char *module_name, const char *symbol) {
    char line1[512], line3[512];
    std::snprintf(line1, sizeof line1, rtr_msg_plugin_init_missing_1, module_name);
    std::snprintf(line3, sizeof line3, rtr_msg_plugin_init_missing_3, symbol);
    Vos_Error_Print(rtr_msg_error_code, rtr_msg_error_caption, line1, rtr_msg_plugin_init_missing_2, line3);
}

void plugin_unload_and_destroy(void *elem) {
    auto *plugin = static_cast<RtrT_Router_Plugin *>(elem);
    prg_dl_shobj_unload(plugin->shobj_handle);
    Rtr_Plugin_Destroy(plugin);
}

} // namespace

RtrT_Router_Plugin *rtr_plugin_load(PrgT_List *list, const char *module_name) noexcept {
    FIN("rtr_plugin_load (list, module_name)");
    if (list == nullptr || module_name == nullptr) return nullptr;
    size_t length = std::strlen(module_name);
    // A name without room for a plugin name before the suffix, or too long for the name
    // buffer, cannot name a plugin.
    if (length <= rtr_plugin_module_suffix_len || length > rtr_plugin_module_name_max) return nullptr;

    RtrT_Router_Plugin *plugin = Rtr_Plugin_Create();
    if (plugin == nullptr) return nullptr;
    char name[rtr_plugin_module_name_max + 1];
    prg_string_copy_to_buffer(name, sizeof name, module_name);
    name[length - rtr_plugin_module_suffix_len] = '\0';
    Rtr_Plugin_Name_Set(plugin, name);

    bool is_cisco = std::strstr(module_name, "cisco") != nullptr;
    if (is_cisco && !cisco_support_modules_load()) {
        Rtr_Plugin_Destroy(plugin);
        return nullptr;
    }

    PrgT_Dl_Shobj_Handle handle = prg_dl_shobj_load(module_name);
    if (!prg_dl_shobj_is_loaded(handle)) {
        Rtr_Plugin_Destroy(plugin);
        return nullptr;
    }

    char symbol[rtr_plugin_module_name_max + 32];
    std::snprintf(symbol, sizeof symbol, "%s_rtr_plugin_init", name);
    auto init = reinterpret_cast<RtrT_Plugin_Init_Proc>(prg_dl_sym_get(handle, symbol));
    if (init == nullptr) {
        plugin_init_missing_report(module_name, symbol);
        prg_dl_shobj_unload(handle);
        Rtr_Plugin_Destroy(plugin);
        return nullptr;
    }

    plugin->shobj_handle = handle;
    if (init(plugin) != RTRC_PLUGIN_INIT_OK) {
        prg_dl_shobj_unload(handle);
        Rtr_Plugin_Destroy(plugin);
        return nullptr;
    }

    plugin->status = RTRC_PLUGIN_INIT_OK;
    prg_list_insert(list, plugin, PRGC_LISTPOS_TAIL);
    if (is_cisco) plugin->vendor_index = RTRC_PLUGIN_VENDOR_CISCO;
    else if (std::strstr(module_name, "juniper") != nullptr) plugin->vendor_index = RTRC_PLUGIN_VENDOR_JUNIPER;
    return plugin;
}

void rtr_plugin_list_reset() noexcept {
    prg_list_clear(&rtr_plugin_list, plugin_unload_and_destroy);
    prg_list_init(&rtr_plugin_list);
    rtr_cisco_plugin_index = -1;
    rtr_juniper_plugin_index = -1;
}

void rtr_plugins_start() noexcept {
    prg_mem_init();
    for (const char *module : support_modules) prg_dl_shobj_load(module);

    // The host calls start-up once; should it come again, the earlier plugins give way rather
    // than being orphaned or listed twice.
    rtr_plugin_list_reset();

    PrgT_List *names = prg_dl_shobj_names_get();
    for (const char *name : rtr_list_of<const char>(names)) {
        if (!name_has_plugin_suffix(name)) continue;
        RtrT_Router_Plugin *plugin = rtr_plugin_load(&rtr_plugin_list, name);
        if (plugin == nullptr) continue;
        int32_t position = prg_list_size(&rtr_plugin_list) - 1;
        if (plugin->vendor_index == RTRC_PLUGIN_VENDOR_CISCO) rtr_cisco_plugin_index = position;
        else if (plugin->vendor_index == RTRC_PLUGIN_VENDOR_JUNIPER) rtr_juniper_plugin_index = position;
    }
    prg_list_destroy(names, 1);
}
