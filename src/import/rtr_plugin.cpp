/* The plugin record RtrT_Router_Plugin: its pool and string category, Create, Destroy, the
 * text setters and getter, and the host object id texts exported to plugins. */
#include <cstring>

#include "core/rtr_pool.h"
#include "import/rtr_plugin.h"
#include "import/rtr_plugin_internal.h"
#include "prg_format.h"
#include "vos.h"

RTR_POOL(RtrT_Router_Plugin, 2);

namespace {

// Replaces an owned text unless it already holds an equal one; a NULL text changes nothing.
void plugin_text_set(char **member, const char *text) {
    if (text == nullptr || Vos_String_Equal(*member, text)) return;
    char *copy = rtr_pool_string<RtrT_Router_Plugin>(text);
    if (copy == nullptr) return;
    prg_mem_free(*member);
    *member = copy;
}

// Thousands separators that the host's formatting puts in are not part of an id's text.
void objid_format(int64_t objid, size_t size, char *buffer) {
    if (buffer == nullptr || size == 0) return;
    prg_int64_to_string(objid, size, buffer);
    char *out = buffer;
    for (const char *in = buffer; *in != '\0'; ++in)
        if (*in != ',') *out++ = *in;
    *out = '\0';
}

} // namespace

char *rtr_plugin_string_alloc(size_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_Router_Plugin>(), length + 1));
}

RtrT_Router_Plugin *Rtr_Plugin_Create(void) noexcept {
    FIN("Rtr_Plugin_Create ()");
    auto *plugin = rtr_pool_alloc<RtrT_Router_Plugin>();
    if (plugin == nullptr) return nullptr;
    plugin->options_str = rtr_pool_string<RtrT_Router_Plugin>(RTRC_PLUGIN_OPTIONS_INITIAL);
    return rtr_create_done(plugin, Rtr_Plugin_Destroy, plugin->options_str);
}

void Rtr_Plugin_Destroy(RtrT_Router_Plugin *plugin) noexcept {
    FIN("Rtr_Plugin_Destroy (plugin)");
    if (plugin == nullptr) return;
    prg_mem_free(plugin->name);
    prg_mem_free(plugin->vendor_name);
    prg_mem_free(plugin->options_str);
    prg_mem_free(plugin);
}

void Rtr_Plugin_Name_Set(RtrT_Router_Plugin *plugin, const char *text) noexcept {
    if (plugin != nullptr) plugin_text_set(&plugin->name, text);
}

void Rtr_Plugin_Vendor_Name_Set(RtrT_Router_Plugin *plugin, const char *text) noexcept {
    if (plugin != nullptr) plugin_text_set(&plugin->vendor_name, text);
}

void Rtr_Plugin_Options_Set(RtrT_Router_Plugin *plugin, const char *text) noexcept {
    if (plugin != nullptr) plugin_text_set(&plugin->options_str, text);
}

char *Rtr_Plugin_Options_Get(RtrT_Router_Plugin *plugin) noexcept { return plugin != nullptr ? plugin->options_str : nullptr; }

void Rtr_Str_From_Objid(int64_t objid, size_t size, char *buffer) noexcept { objid_format(objid, size, buffer); }

char *Rtr_Objid_To_Str(int64_t objid) noexcept {
    static char buffer[512];
    objid_format(objid, sizeof buffer, buffer);
    return buffer;
}
