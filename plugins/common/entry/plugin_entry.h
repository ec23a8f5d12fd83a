/* The entry-point bodies the stand-in vendor plugins share: keeping the run's directory table,
 * pre-parsing the plugin's files into pre-parse states (read and parsed ahead on worker threads,
 * parse_ahead.h), and parsing one file into a device record (common/records/plugin_records.h). */
#ifndef PELLARIN_PLUGINS_COMMON_ENTRY_PLUGIN_ENTRY_H
#define PELLARIN_PLUGINS_COMMON_ENTRY_PLUGIN_ENTRY_H

#include <cstdint>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "prg.h"

struct RtrT_Device;
struct RtrT_Preparser_State;
struct RtrT_Router_Plugin;

namespace rtrrec {

/* A new pre-parse state for `config` read from `file_name`: file name, device key (the host
 * name as the description spells it), domain name, VLANs and an interface record per interface
 * with its addresses and speed. NULL when `config` is no configuration. */
RtrT_Preparser_State *build_preparse_state(const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

/* What a file's pre-parse state is made of, taken from its parsed configuration: plain data,
 * made without calling the module or the host, so the thread that parsed the file makes it and
 * frees the configuration itself, and the calling thread only builds the state's records. */
struct PreparseFacts {
    /* One source of an interface's addresses: its primary replaces an earlier one, its
     * secondary addresses are appended. */
    struct Merge {
        rtrcfg::Address primary;
        std::vector<rtrcfg::Address> secondary;
    };
    struct Intf {
        std::string name;
        double speed = 0.0;
        std::vector<Merge> merges; /* the interface's own addresses, then a folded unit's */
    };
    bool config = false; /* a configuration the plugin reads */
    std::string hostname;
    std::string alt_hostname; /* the second routing module's, of a shared configuration */
    std::string domain_name;
    std::vector<Intf> interfaces; /* those with a record of their own, in configuration order */
    std::vector<rtrcfg::Vlan> vlans;
    int32_t redundancy_mode = -1; /* the configuration's routing-module mode, -1 none */
};
PreparseFacts preparse_facts(const rtrcfg::DeviceConfig &config, const char *file_name);
RtrT_Preparser_State *build_preparse_state(const PreparseFacts &facts, const char *file_name) noexcept;

/* The entry bodies the two plugins share. `dir_table` keeps a copy of the run's table in the
 * plugin record (the run owns and frees its own); `preparse` reads the explicit files of the
 * file selection record when it lists any, else the files of the kept table's rows of the
 * plugin's vendor (and of rows for both vendors, where only files in the plugin's own language
 * are taken), and consumes both; `parse` reads one file and builds its device, posting the
 * file's issues. Files that are no configuration are passed over and counted as skipped in the
 * run's summary. */
void plugin_dir_table(RtrT_Router_Plugin *plugin, PrgT_List *dir_table) noexcept;
PrgT_String_Hash_Table *plugin_preparse(RtrT_Router_Plugin *plugin, PluginVendor vendor, int32_t *cancel) noexcept;
RtrT_Device *plugin_parse(RtrT_Preparser_State *state) noexcept;
/* Releases what the plugin record keeps (the copied directory table) and the files the plugins'
 * workers read ahead; for tests and unloading. */
void plugin_release(RtrT_Router_Plugin *plugin) noexcept;

} // namespace rtrrec

#endif
