/* The vendor plugins and the support modules load the parsers, record builders and entry bodies
 * of plugins/common as one shared library (libpellarin_plugins.so), built with every name hidden.
 * PLUGIN_SHARED_API marks, where they are defined, the few functions those modules call, which
 * the library exports: the plugin entry bodies (entry/plugin_entry.h) and the text readers the
 * route- and ARP-table support modules use (config_text.h, parse_ipv4 of config_ir.h). */
#ifndef PELLARIN_PLUGINS_COMMON_SHARED_API_H
#define PELLARIN_PLUGINS_COMMON_SHARED_API_H

#define PLUGIN_SHARED_API __attribute__((visibility("default")))

#endif
