/* The plugins a run hands its files to, chosen into the start state's plugin list: by the
 * directory table's included flags (the start dialog, an automation task) or by the vendors of
 * the files a configlet run or a reimport hands over. */
#ifndef PELLARIN_RTR_IMPORT_PLUGIN_CHOICE_H
#define PELLARIN_RTR_IMPORT_PLUGIN_CHOICE_H

#include <stdint.h>

#include "import/rtr_import_start_internal.h"

/* How a run picks its plugins. */
enum class rtr_plugins_by {
    included, /* rtr_gui_plugin_included, per position of rtr_plugin_list (the first three) */
    vendor,   /* the plugins of the vendors handed files; they read those files alone */
};

struct RtrT_Plugin_Choice {
    rtr_plugins_by by;
    /* With `vendor`: which vendors were handed files (the flags that
     * rtr_import_incremental_file_into_plugin_load sets). */
    int32_t cisco = 0;
    int32_t juniper = 0;
    /* Hand each chosen plugin the run's directory table (a reimport reads no folder). */
    bool hand_dir_table = true;
};

/* Empties state->plugins (creating it when missing) and fills it, in the order of
 * rtr_plugin_list, with the plugins `choice` picks; a plugin picked by vendor is marked as
 * reading explicit files. */
void rtr_import_plugins_choose(RtrT_Start_Dbox_State *state, const RtrT_Plugin_Choice &choice) noexcept;

#endif
