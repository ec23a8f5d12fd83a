/* What the record builders of the stand-in vendor plugins share: building the module's device
 * records from a parsed configuration (config_ir.h) through the module's exported Rtr_* functions,
 * and posting the statements they could not read. The Rtr_* functions are resolved when the plugin
 * module is loaded next to the module; nothing here links the module. The plugin entry bodies
 * that drive them are in common/entry/plugin_entry.h. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_PLUGIN_RECORDS_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_PLUGIN_RECORDS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "prg.h"

struct RtrT_Device;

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

/* Lines of a device's text that stand elsewhere in their file: a configlet run reads the
 * configlets pending for a configuration in front of its base text's closing "end", as one text.
 * Its lines first..last are the lines own_first.. of `file` (a configlet's from its first line,
 * the base text's closing lines from where they stand in it). */
struct JoinedLines {
    std::string file;
    int32_t first = 0, last = 0;
    int32_t own_first = 1;
};

/* The file and line a report names for line `line` of the text read as `file_name`: within a
 * JoinedLinesScope of that file, a line of joined lines is named by their file and its own line
 * there; any other line by `file_name` and `line`. */
struct ReportPlace {
    std::string file;
    int32_t line = 0;
};
ReportPlace report_place(const char *file_name, int32_t line);

/* Makes `joined` the lines report_place() maps for the text read as `file_name`, on this thread
 * for the scope's life (the parse, build and reports of one device); the one before comes back
 * when it ends. Both must outlive the scope. */
class JoinedLinesScope {
public:
    JoinedLinesScope(const char *file_name, const std::vector<JoinedLines> &joined) noexcept;
    ~JoinedLinesScope();
    JoinedLinesScope(const JoinedLinesScope &) = delete;
    JoinedLinesScope &operator=(const JoinedLinesScope &) = delete;

private:
    const char *previous_file_;
    const std::vector<JoinedLines> *previous_joined_;
};

/* Posts one informational entry to the message window; empty second and third lines are left
 * out. */
void message_post(const std::string &l1, const std::string &l2, const std::string &l3);

/* Posts the parser's issues of one file to the message window: one entry per distinct
 * malformed statement, plus one for those beyond the kept ones; and what the parse noted of the
 * file as a whole (a text that ends inside a block, each line that held a NUL byte). Returns the
 * entries posted. */
int32_t post_parse_issues(const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

/* Posts each line of one file that no reader took and no builder reported (the file's
 * `not_taken` lines still unaccounted in its ledger) as a statement not read, naming its line and
 * first words (never a secret); beyond the first kMaxNotTakenPosted lines, one entry counts the
 * rest. Returns the entries posted. */
int32_t post_not_taken(const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;
inline constexpr int32_t kMaxNotTakenPosted = 200;

/* The lines of `config`'s file (`text`) that a reader read and no record builder placed, once the
 * device is built (see ledger::placed), with their reason. */
std::vector<rtrcfg::UnplacedLine> unplaced_collect(const rtrcfg::DeviceConfig &config, std::string_view text);
/* Posts each of `lines` as a statement read but not placed, naming its line, first words (never
 * a secret) and reason; beyond kMaxNotTakenPosted lines, one entry counts the rest. Returns the
 * entries posted. */
int32_t post_unplaced(const std::vector<rtrcfg::UnplacedLine> &lines, const char *file_name) noexcept;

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

/* Which plugin runs the shared entry bodies (common/entry/plugin_entry.h). */
enum class PluginVendor : uint8_t { cisco, juniper };

} // namespace rtrrec

#endif
