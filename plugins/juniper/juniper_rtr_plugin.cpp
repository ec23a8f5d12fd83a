// The Juniper plugin: its initialisation function fills the plugin record with the entry points.
// The entry points read no configuration yet: pre-parse finds no device and parse imports none.
#include "import/rtr_plugin.h"
#include "prg.h"

#define PLUGIN_EXPORT __attribute__((visibility("default")))

namespace {

int32_t juniper_browse(RtrT_Router_Plugin *, char *) { return 0; }

void juniper_dir_table(RtrT_Router_Plugin *, PrgT_List *) {}

PrgT_String_Hash_Table *juniper_preparse(RtrT_Router_Plugin *, int32_t *) {
    return prg_string_hash_table_create(16, 16);
}

RtrT_Device *juniper_parse(RtrT_Preparser_State *, void *) { return nullptr; }

} // namespace

extern "C" PLUGIN_EXPORT int32_t juniper_rtr_plugin_init(RtrT_Router_Plugin *plugin) {
    if (plugin == nullptr) return 0;
    auto *selection = static_cast<RtrT_Plugin_File_Selection *>(prg_mem_alloc(sizeof(RtrT_Plugin_File_Selection)));
    if (selection == nullptr) return 0;
    selection->files = prg_list_create();
    plugin->selection_ptr = selection;
    Rtr_Plugin_Vendor_Name_Set(plugin, "Juniper");
    plugin->browse_proc = juniper_browse;
    plugin->dir_table_proc = juniper_dir_table;
    plugin->preparse_proc = juniper_preparse;
    plugin->parse_proc = juniper_parse;
    return RTRC_PLUGIN_INIT_OK;
}
