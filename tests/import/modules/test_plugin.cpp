/* A plugin module for start-up tests. Its initialisation function (named by TEST_PLUGIN_INIT)
 * checks what the loader must have set, records the module name as the vendor name through the
 * module's exported setter, and returns TEST_PLUGIN_RESULT (8 by default). */
#include <cstring>

#include "import/rtr_plugin.h"

#ifndef TEST_PLUGIN_RESULT
#define TEST_PLUGIN_RESULT RTRC_PLUGIN_INIT_OK
#endif

#ifdef TEST_PLUGIN_INIT
namespace {

RtrT_Plugin_File_Selection selection;

int32_t test_browse(RtrT_Router_Plugin *, char *) { return 0; }
void test_dir_table(RtrT_Router_Plugin *, PrgT_List *) {}
PrgT_String_Hash_Table *test_preparse(RtrT_Router_Plugin *, int32_t *) { return nullptr; }
RtrT_Device *test_parse(RtrT_Preparser_State *, void *) { return nullptr; }

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t TEST_PLUGIN_INIT(RtrT_Router_Plugin *plugin) {
    // The loader sets the name and the module handle before this call; nothing else yet.
    if (plugin == nullptr || plugin->name == nullptr || !prg_dl_shobj_is_loaded(plugin->shobj_handle) || plugin->status != 0 ||
        plugin->vendor_name != nullptr || plugin->selection_ptr != nullptr ||
        std::strcmp(Rtr_Plugin_Options_Get(plugin), RTRC_PLUGIN_OPTIONS_INITIAL) != 0)
        return 0;
    Rtr_Plugin_Vendor_Name_Set(plugin, TEST_PLUGIN_VENDOR);
    plugin->selection_ptr = &selection;
    plugin->browse_proc = test_browse;
    plugin->dir_table_proc = test_dir_table;
    plugin->preparse_proc = test_preparse;
    plugin->parse_proc = test_parse;
    return TEST_PLUGIN_RESULT;
}
#endif
