/* The Cisco plugin: its initialisation function fills the plugin record with the entry points.
 * Directory table, pre-parse and parse run the bodies the stand-in plugins share
 * (common/entry/plugin_entry.h). */
#include "common/entry/plugin_entry.h"
#include "import/rtr_plugin.h"
#include "prg.h"

#define PLUGIN_EXPORT __attribute__((visibility("default")))

namespace {

int32_t cisco_browse(RtrT_Router_Plugin *, char *) { return 0; }

void cisco_dir_table(RtrT_Router_Plugin *plugin, PrgT_List *dir_table) { rtrrec::plugin_dir_table(plugin, dir_table); }

PrgT_String_Hash_Table *cisco_preparse(RtrT_Router_Plugin *plugin, int32_t *cancel) {
    return rtrrec::plugin_preparse(plugin, rtrrec::PluginVendor::cisco, cancel);
}

RtrT_Device *cisco_parse(RtrT_Preparser_State *state, void *) { return rtrrec::plugin_parse(state); }

} // namespace

extern "C" PLUGIN_EXPORT int32_t cisco_rtr_plugin_init(RtrT_Router_Plugin *plugin) {
    if (plugin == nullptr) return 0;
    auto *selection = static_cast<RtrT_Plugin_File_Selection *>(prg_mem_alloc(sizeof(RtrT_Plugin_File_Selection)));
    if (selection == nullptr) return 0;
    selection->files = prg_list_create();
    plugin->selection_ptr = selection;
    Rtr_Plugin_Vendor_Name_Set(plugin, "Cisco");
    plugin->browse_proc = cisco_browse;
    plugin->dir_table_proc = cisco_dir_table;
    plugin->preparse_proc = cisco_preparse;
    plugin->parse_proc = cisco_parse;
    return RTRC_PLUGIN_INIT_OK;
}
