/* The choice of a run's plugins (see rtr_import_plugin_choice.h). */
#include "import/rtr_import_plugin_choice.h"

#include "core/rtr_list.h"
#include "import/rtr_plugin.h"
#include "import/rtr_start_dbox.h"

namespace {

// By inclusion, only positions 0 to 2 can be chosen, as the flags reach no further. By vendor, the
// position plays no part and the plugin needs its own vendor's flag set.
bool rtr_plugin_chosen(const RtrT_Router_Plugin &plugin, int32_t position, const RtrT_Plugin_Choice &choice) noexcept {
    if (choice.by == rtr_plugins_by::included) return position < 3 && rtr_gui_plugin_included[position] == 1;
    return (plugin.vendor_index == RTRC_PLUGIN_VENDOR_CISCO && choice.cisco) ||
           (plugin.vendor_index == RTRC_PLUGIN_VENDOR_JUNIPER && choice.juniper);
}

} // namespace

void rtr_import_plugins_choose(RtrT_Start_Dbox_State *state, const RtrT_Plugin_Choice &choice) noexcept {
    if (!state) return;
    if (!state->plugins) state->plugins = prg_list_create();
    if (!state->plugins) return;
    // Plugins left from an earlier choice would otherwise be run twice. The state does not own
    // them, so no release procedure is given.
    prg_list_clear(state->plugins, nullptr);
    int32_t position = -1;
    for (RtrT_Router_Plugin *plugin : rtr_list_of<RtrT_Router_Plugin>(&rtr_plugin_list)) {
        // Counted before the null test, so that an empty list entry still uses up its position and
        // later plugins keep their own flag.
        ++position;
        if (!plugin || !rtr_plugin_chosen(*plugin, position, choice)) continue;
        if (choice.by == rtr_plugins_by::vendor && plugin->selection_ptr) plugin->selection_ptr->explicit_files = 1;
        prg_list_insert(state->plugins, plugin, PRGC_LISTPOS_TAIL);
        if (choice.hand_dir_table && plugin->dir_table_proc) plugin->dir_table_proc(plugin, state->dir_table);
    }
}
