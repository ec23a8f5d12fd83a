/* Module-internal functions of plugin loading and of the plugin record. */
#ifndef PELLARIN_IMPORT_RTR_PLUGIN_INTERNAL_H
#define PELLARIN_IMPORT_RTR_PLUGIN_INTERNAL_H

#include <stddef.h>

#include "import/rtr_plugin.h"

/* Suffix of every plugin module's name. */
inline constexpr const char rtr_plugin_module_suffix[] = "_rtr_plugin";
inline constexpr size_t rtr_plugin_module_suffix_len = sizeof(rtr_plugin_module_suffix) - 1;
/* Longest module name a plugin may have (the name buffer holds it and its terminator). */
inline constexpr size_t rtr_plugin_module_name_max = 255;

/* Loads the plugin module `module_name` ("<name>_rtr_plugin"), calls its initialisation
 * function and appends the accepted plugin to `list`. Returns the new record (owned by the
 * list from then on), or NULL when the module is missing, lacks its initialisation function,
 * needs a Cisco support module that does not load, or refuses; the two middle cases are
 * reported through the host's error print. */
RtrT_Router_Plugin *rtr_plugin_load(PrgT_List *list, const char *module_name) noexcept;

/* length + 1 zeroed bytes from the plugin record's string category; NULL when out of memory. */
char *rtr_plugin_string_alloc(size_t length) noexcept;

/* Unloads every loaded plugin, destroys its record and empties rtr_plugin_list; both indexes
 * go back to -1. Start-up's records live as long as the module; this is for tests that start
 * the module more than once. */
void rtr_plugin_list_reset() noexcept;
/* The plugins' part of module start-up: loads the support modules and every "*_rtr_plugin"
 * module of the host's module folder into rtr_plugin_list (the plugins of an earlier start-up
 * give way first). */
void rtr_plugins_start() noexcept;

#endif
