/* Saved show-command listings beside the configurations: the pre-parse finds the captures of
 * every file (a session log holds several, one after the other), records the CDP neighbours and
 * the serial numbers "show version" gives at once, and keeps the other captures by device; when
 * the plugin parses a device, its captures go into its records and output tables: routes and ARP
 * entries through the route-table and ARP-table support modules, "show standby" into the
 * description's HSRP operational data, "show version" into the device's system information. A
 * listing that cannot be used (of a device without configuration, of another device, cut short,
 * empty, a command form not read) is reported with its file and line. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_SHOW_LISTING_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_SHOW_LISTING_H

#include <string_view>
#include <vector>

#include "common/listings/show_capture.h"
#include "common/records/plugin_records.h"

namespace rtrrec {

/* The captures of a file the plugin of `vendor` reads; `config` says the file is a configuration
 * (then only captures after a prompt count). Calls neither the module nor the host. */
std::vector<rtrcfg::show::Capture> listings_find(std::string_view text, const char *file_name, PluginVendor vendor, bool config);

/* Starts a pre-parse pass: the captures kept by an earlier pass are dropped. */
void listings_start(PluginVendor vendor) noexcept;
/* Takes the captures of one file: records CDP neighbours and serial numbers, reports what cannot
 * be read, keeps the rest for their device. `read_with` says the file was handed with a
 * configuration of a reimport, as one that fed its device before: its CDP neighbours wait for
 * listings_match, and its captures of devices the run does not read are dropped without a word. */
void listings_keep(PluginVendor vendor, std::vector<rtrcfg::show::Capture> &&captures, const char *file_name,
                   bool read_with = false) noexcept;
/* After the pre-parse has made the states of `table`: finds the device of each capture among
 * them (a capture named by its file also by other parts of the file name), records the serial
 * numbers of "show version" listings for the CDP neighbours named by them (and the neighbours of
 * CDP listings read with a configuration), and reports and drops the captures of devices without
 * a state. */
void listings_match(PluginVendor vendor, PrgT_String_Hash_Table *table) noexcept;
/* Puts the captures kept for `device` (by its host name) into its records and output tables,
 * and records their files (and those of its CDP listings) on the device as read with it. */
void listings_apply(PluginVendor vendor, RtrT_Device *device) noexcept;
/* True when the pre-parse read a CDP neighbour listing of the device `host` names (case and
 * dots as the device keys take them). */
bool listings_cdp_read(const char *host) noexcept;
/* Drops every kept capture and the support modules' handles. */
void listings_release(PluginVendor vendor) noexcept;

} // namespace rtrrec

#endif
