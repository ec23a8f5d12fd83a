/* What the stand-in vendor plugins share beyond the parsers: building the module's records from a
 * parsed configuration (config_ir.h) through the module's exported Rtr_* functions, and the common
 * body of the plugin entry points (directory table, pre-parse, parse). The Rtr_* functions are
 * resolved when the plugin module is loaded next to the module; nothing here links the module. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_PLUGIN_RECORDS_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_PLUGIN_RECORDS_H

#include <cstdint>
#include <optional>
#include <string>

#include "common/config_ir.h"
#include "prg.h"

struct RtrT_Device;
struct RtrT_Preparser_State;
struct RtrT_Router_Plugin;

namespace rtrrec {

/* The vendor texts the records carry. */
inline constexpr const char kCiscoVendorName[] = "Cisco Systems";
inline constexpr const char kJuniperVendorName[] = "Juniper Networks";
/* Service routers: the vendor code and text of the device record. */
inline constexpr int32_t kServiceRouterVendor = 1;
inline constexpr const char kServiceRouterVendorName[] = "Alcatel";

/* The host name a device gets: the configured one, else the file's name without folder and
 * extension, else "unnamed". */
std::string device_hostname(const rtrcfg::DeviceConfig &config, const char *file_name);

/* A new device record with its router description, built from `config`: device type, operating
 * system, vendor, host names, source file and date, OS version, router id, AS number and every
 * interface with its addresses and settings. `file_name` may be NULL. NULL when `config` is no
 * configuration. The caller owns the device and its description (Rtr_Description_Destroy, then
 * Rtr_Device_Destroy(device, 1)). */
RtrT_Device *build_device(const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

/* The host's modification date of a file, asked when the file was read (`found` false when the
 * host had none to give). */
struct FileDate {
    bool found = false;
    int32_t date = 0;
};

/* As above, with the date of `file_name` already asked of the host when its text was read
 * (NULL: asked here). */
RtrT_Device *build_device(const rtrcfg::DeviceConfig &config, const char *file_name, const FileDate *file_date) noexcept;

/* Whether `config` is the configuration of a switch's routing module: an IOS router whose
 * interfaces are VLAN interfaces (with loopbacks, tunnels and Null interfaces), no port of its
 * own. */
bool routing_module_config(const rtrcfg::DeviceConfig &config) noexcept;

/* Marks a routing module's router description as the layer-3 half of a multilayer switch: a
 * physical interface "Unassigned (VLAN)". For a module file imported without its switch. */
void routing_module_mark(RtrT_Device *device) noexcept;

/* Releases a device `build_device` made and the import never took: the layer-2 mappings of its
 * interfaces, its description, the record. NULL is ignored. */
void release_device(RtrT_Device *device) noexcept;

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
    std::string domain_name;
    std::vector<Intf> interfaces; /* those with a record of their own, in configuration order */
    std::vector<rtrcfg::Vlan> vlans;
    int32_t redundancy_mode = -1; /* the configuration's routing-module mode, -1 none */
};
PreparseFacts preparse_facts(const rtrcfg::DeviceConfig &config, const char *file_name);
RtrT_Preparser_State *build_preparse_state(const PreparseFacts &facts, const char *file_name) noexcept;

/* Posts the parser's issues of one file to the message window: one entry per distinct
 * malformed statement, plus one for those beyond the kept ones. Returns the entries posted. */
int32_t post_parse_issues(const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

/* Statements a record builder recognised but could not read, collected for post_parse_issues. The
 * configuration that holds them is made with the first one: most devices have none, and making
 * and freeing an empty configuration costs more than many of the records a device gets. */
class IssueList {
public:
    /* The configuration to add an issue to (rtrcfg::text::add_issue). */
    rtrcfg::DeviceConfig &add_to() {
        if (!config_) config_.emplace();
        return *config_;
    }
    /* Posts the issues collected, if any (post_parse_issues). */
    void post(const char *file_name) const {
        if (config_) post_parse_issues(*config_, file_name);
    }

private:
    std::optional<rtrcfg::DeviceConfig> config_;
};

/* Which plugin runs the shared entry bodies. */
enum class PluginVendor : uint8_t { cisco, juniper };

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
