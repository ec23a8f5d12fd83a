/* Saved show-command listings: keeping the captures the pre-parse finds, by device, and putting
 * them into the device's records and output tables when it is parsed. */
#include "common/records/show_listing.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "common/ir/config_ir.h"
#include "common/records/cdp_build.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "import/rtr_preparse.h"
#include "mgmt/rtr_edm_common.h"
#include "network/rtr_cdp.h"
#include "prg_dl.h"
#include "routing/rtr_igp_records.h"
#include "support/listing_report.h"
#include "support/listing_tables.h"
#include "vos_file.h"

namespace rtrrec {

namespace {

using rtrcfg::show::Capture;
using rtrcfg::show::Command;

/* A capture kept for its device, with the file it came from. `read_with` marks a capture of a
 * file handed with a configuration in a reimport (a listing that fed the device before): the run
 * reads part of the model, so a capture of a device it does not read is no fault. */
struct Kept {
    Capture capture;
    std::shared_ptr<const std::string> file;
    bool read_with = false;
};

/* One support module, loaded on first use and kept until the plugin is released. */
struct SupportModule {
    const char *name;
    const char *symbol;
    PrgT_Dl_Shobj_Handle handle{};
    bool tried = false;

    void *proc() {
        if (!tried) {
            tried = true;
            handle = prg_dl_shobj_load(name);
        }
        return prg_dl_shobj_is_loaded(handle) ? prg_dl_sym_get(handle, symbol) : nullptr;
    }
    void release() {
        if (prg_dl_shobj_is_loaded(handle)) prg_dl_shobj_unload(handle);
        handle = PrgT_Dl_Shobj_Handle{};
        tried = false;
    }
};

struct Store {
    std::unordered_map<std::string, std::vector<Kept>> by_device; /* key: device_key() */
    std::unordered_set<std::string> cdp_devices;                  /* devices with a CDP listing, by device_key() */
    /* The files of the CDP listings recorded for each device (key: device_key()), which are
     * used up as they are kept. */
    std::unordered_map<std::string, std::vector<std::string>> cdp_files;
    SupportModule route{"route_table_plugin", PELLARIN_ROUTE_TABLE_WRITE_SYMBOL};
    SupportModule arp{"arp_table_plugin", PELLARIN_ARP_TABLE_WRITE_SYMBOL};
};

Store &store(PluginVendor vendor) {
    static Store stores[2];
    return stores[vendor == PluginVendor::cisco ? 0 : 1];
}

/* A device name as the device keys spell it ('.' made '_'). */
std::string formatted(std::string name) {
    Rtr_Description_Hostname_Format(name.data());
    return name;
}

/* The key captures are kept under: the formatted name, case ignored (prompts and file names
 * need not spell the host name as the configuration does). */
std::string device_key(const std::string &name) {
    std::string key = formatted(name);
    for (char &c : key) c = rtrcfg::text::ascii_lower(c);
    return key;
}

const char *file_of(const Kept &k) { return k.file->c_str(); }

/* What the reader made of a capture's output; an empty listing for a capture it did not read. */
template <typename T>
const T &read_of(const Kept &k) {
    static const T kNone{};
    const T *read = std::get_if<T>(&k.capture.read);
    return read != nullptr ? *read : kNone;
}

void post(const std::string &l1, const std::string &l2) { listing_report::post(l1, l2); }

std::string at_line(int32_t line) { return "line " + std::to_string(line) + ": "; }

void no_configuration_report(const Kept &k) {
    post("Device Configuration Import : Skipped the " + std::string(rtrcfg::show::command_name(k.capture.command)) + " listing" +
             listing_report::in_file(file_of(k)),
         at_line(k.capture.line) + "no configuration of device " + listing_report::cut(k.capture.device, 200) + " was imported.");
}

PellarinT_Listing listing_of(const Kept &k) {
    PellarinT_Listing l{};
    l.output = k.capture.output.c_str();
    l.output_length = k.capture.output.size();
    l.file_name = file_of(k);
    l.line = k.capture.line;
    l.output_line = k.capture.output_line;
    l.form = k.capture.command == Command::junos_route || k.capture.command == Command::junos_arp ? PELLARIN_LISTING_JUNOS
                                                                                                  : PELLARIN_LISTING_IOS;
    l.cut = k.capture.more_prompt ? 1 : 0;
    l.vrf = k.capture.vrf.empty() ? nullptr : k.capture.vrf.c_str();
    l.protocol = k.capture.protocol.empty() ? nullptr : k.capture.protocol.c_str();
    l.protocol_id = k.capture.protocol_id;
    return l;
}

/* The entry point `T` of a support module, or NULL after reporting that the listings of
 * `command` of the device `shown` are not read. */
template <typename T>
T support_proc(SupportModule &module, const char *command, const std::string &shown) {
    auto proc = reinterpret_cast<T>(module.proc());
    if (proc == nullptr)
        post("Device Configuration Import : The " + std::string(command) + " listings of device " +
                 listing_report::cut(shown, 200) + " are not read",
             std::string("the support module ") + module.name + " is not loaded.");
    return proc;
}

std::vector<PellarinT_Listing> listings_of(const std::vector<const Kept *> &kept) {
    std::vector<PellarinT_Listing> listings;
    for (const Kept *k : kept) listings.push_back(listing_of(*k));
    return listings;
}

/* Routes: the device's route output table, named in its description for the "Forwarding Table"
 * row of its import information. */
void routes_apply(Store &s, RtrT_Device *device, const std::string &host, const std::string &shown,
                  const std::vector<const Kept *> &routes) {
    if (routes.empty() || !RtrE_Parse_IP_Route) return;
    auto write = support_proc<PellarinT_Route_Table_Write_Proc>(s.route, "show ip route", shown);
    if (write == nullptr) return;
    const std::vector<PellarinT_Listing> listings = listings_of(routes);
    char path[1024] = "";
    const int32_t written = write(host.c_str(), listings.data(), static_cast<int32_t>(listings.size()),
                                  RtrE_Incremental_DCI_over_TOVISI ? 1 : 0, path);
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
    if (written < 0 || desc == nullptr) return;
    const char *source = file_of(*routes.front());
    Rtr_Description_OT_Source_Filename_Set(desc, source);
    VosT_Date date = 0;
    if (Vos_File_Mod_Date_Get(source, &date)) Rtr_Description_OT_File_Date_Set(desc, date);
}

void arp_apply(Store &s, const std::string &host, const std::string &shown, const std::vector<const Kept *> &arps) {
    if (arps.empty()) return;
    auto write =
        support_proc<PellarinT_Arp_Table_Write_Proc>(s.arp, rtrcfg::show::command_name(arps.front()->capture.command), shown);
    if (write == nullptr) return;
    const std::vector<PellarinT_Listing> listings = listings_of(arps);
    char path[1024] = "";
    write(host.c_str(), listings.data(), static_cast<int32_t>(listings.size()), path);
}

/* A text of a group, from the group's string category. */
void group_text_set(char *&field, const std::string &value) {
    if (value.empty()) return;
    char *text = Rtr_HSRP_Group_String_Alloc(static_cast<int32_t>(value.size()));
    if (text == nullptr) return;
    std::memcpy(text, value.data(), value.size());
    prg_mem_free(field);
    field = text;
}

void addresses_append(PrgT_List *&list, const std::vector<uint32_t> &values, uint32_t mask) {
    if (values.empty()) return;
    if (list == nullptr) list = prg_list_create();
    for (uint32_t v : values) {
        RtrT_Address *a = Rtr_Address_Create();
        if (a == nullptr) continue;
        a->value = v;
        a->mask = mask;
        prg_list_insert(list, a, PRGC_LISTPOS_TAIL);
    }
}

/* The interface's own address, for a router the listing calls "local". */
std::string local_address(RtrT_Interface *intf, uint32_t &mask) {
    mask = 0;
    const auto *a = static_cast<const RtrT_Address *>(prg_list_access(intf->address_lptr, 0));
    if (a == nullptr || a->value == 0) return {};
    mask = a->mask;
    char dotted[32] = "";
    Rtr_Address_Value_To_String(a->value, dotted);
    return dotted;
}

void router_set(const rtrcfg::show::StandbyRouter &r, const std::string &local, int32_t local_priority, char *&address,
                char *&mac, int32_t &priority) {
    if (r.local) {
        group_text_set(address, local);
        if (local_priority >= 0) priority = local_priority;
        return;
    }
    group_text_set(address, r.address);
    group_text_set(mac, r.mac);
    if (r.priority >= 0) priority = r.priority;
}

void standby_apply(RtrT_Router_Desc *desc, const std::string &shown, const Kept &k) {
    const rtrcfg::show::StandbyListing &listing = read_of<rtrcfg::show::StandbyListing>(k);
    listing_report::problems("show standby", file_of(k), k.capture.line, listing);
    for (const rtrcfg::show::StandbyGroup &g : listing.groups) {
        const std::string name = rtrcfg::canonical_intf_name(g.interface, rtrcfg::Vendor::cisco);
        RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(desc, name.c_str());
        if (intf == nullptr) {
            /* Most likely the listing of another device: its groups are not this device's. */
            post("Device Configuration Import : Skipped a group of the show standby listing" +
                     listing_report::in_file(file_of(k)),
                 at_line(g.line) + "device " + listing_report::cut(shown, 200) + " has no interface " +
                     listing_report::cut(g.interface, 200) + ".");
            continue;
        }
        RtrT_Interface_HSRP_Operational_Data *data = Rtr_Interface_HSRP_Operational_Data_Get(desc, name.c_str());
        RtrT_HSRP_Group *group = Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(data, g.number);
        if (group == nullptr) continue;
        group->state = Rtr_Interface_HSRP_Operational_Data_State_Get(g.state.c_str());
        uint32_t mask = 0;
        const std::string local = local_address(intf, mask);
        addresses_append(group->virtual_addr_lptr, g.virtual_addresses, mask);
        addresses_append(group->secondary_addr_lptr, g.secondary_addresses, mask);
        if (!g.active_mac.empty()) Rtr_HSRP_Group_MAC_Address_Set(group, g.active_mac.c_str());
        group_text_set(group->local_mac_address_str, g.local_mac);
        if (g.hello >= 0.0 && g.hold >= 0.0) {
            group->hello_interval = g.hello;
            group->hold_time = g.hold;
        }
        group->preempt = g.preempt;
        if (g.preempt_delay >= 0.0) group->preempt_delay = g.preempt_delay;
        if (g.preempt_sync >= 0.0) group->preempt_sync_delay = g.preempt_sync;
        if (g.configured_priority >= 0) group->priority = g.configured_priority;
        if (g.current_priority >= 0) group->current_priority = g.current_priority;
        router_set(g.active, local, g.current_priority, group->active_router_address_str, group->active_router_mac_str,
                   group->active_router_priority);
        router_set(g.standby, local, g.current_priority, group->standby_router_address_str, group->standby_router_mac_str,
                   group->standby_router_priority);
        for (const rtrcfg::show::StandbyTrack &t : g.tracks) {
            if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
            RtrT_HSRP_Tracked_Interface *tracked = Rtr_HSRP_Tracked_Intf_Create();
            if (tracked == nullptr) continue;
            Rtr_HSRP_Tracked_Interface_Name_Set(tracked, rtrcfg::canonical_intf_name(t.interface, rtrcfg::Vendor::cisco).c_str());
            tracked->priority_decrement = t.decrement;
            tracked->state = t.state;
            prg_list_insert(group->tracked_intf_lptr, tracked, PRGC_LISTPOS_TAIL);
        }
        if (!g.name.empty()) Rtr_HSRP_Group_Name_Set(group, g.name.c_str());
    }
}

void version_apply(RtrT_Device *device, const Kept &k) {
    const rtrcfg::show::VersionListing &v = read_of<rtrcfg::show::VersionListing>(k);
    if (v.truncated) listing_report::truncated("show version", file_of(k), k.capture.line);
    if (!v.serial.empty()) Rtr_Edm_System_Info_Serial_Number_Set(device, v.serial.c_str());
    if (!v.os_version.empty()) Rtr_Edm_System_Info_OS_Version_Set(device, v.os_version.c_str());
    if (v.dram >= 0) Rtr_Edm_System_Info_DRAM_Processor_Size_Set(device, v.dram);
    if (v.dram_io >= 0) RtrT_Edm_System_Info_DRAM_IOMEM_Size_Set(RtrT_System_Info_List_Get(device, 0), v.dram_io);
    if (v.flash >= 0) Rtr_Edm_System_Info_Flash_Size_Set(device, v.flash);
    if (v.nvram >= 0) Rtr_Edm_System_Info_NVRAM_Size_Set(device, v.nvram);
}

/* False when a "show version" listing names another device than its prompt or file does (a
 * listing named by its file takes the name its content gives, when the file name allows it). */
bool version_keep(Kept &k) {
    const rtrcfg::show::VersionListing &v = read_of<rtrcfg::show::VersionListing>(k);
    if (v.uptime_host.empty() || device_key(v.uptime_host) == device_key(k.capture.device)) return true;
    for (const std::string &name : rtrcfg::show::device_names_from_file_base(k.capture.file_base))
        if (device_key(name) == device_key(v.uptime_host)) {
            k.capture.device = v.uptime_host;
            return true;
        }
    post("Device Configuration Import : Skipped the show version listing" + listing_report::in_file(file_of(k)),
         at_line(k.capture.line) + "it is the listing of device " + listing_report::cut(v.uptime_host, 200) + ", not of " +
             listing_report::cut(k.capture.device, 200) + ".");
    return false;
}

/* A switch's "show module" listing: its supervisor type on its pre-parse state, and its routing
 * modules' serial numbers as an entry of the module's list of switches with routing modules,
 * which pairs them with the modules' files by the serial numbers their "show version" listings
 * give. A "show version" naming the supervisor gives the type when no module listing does. */
void modules_record(const std::vector<Kept> &kept, RtrT_Preparser_State *state) {
    if (state == nullptr || state->device_key == nullptr) return;
    std::string supervisor, version_supervisor;
    std::vector<std::string> serials;
    for (const Kept &k : kept) {
        if (k.capture.command == Command::version) {
            if (version_supervisor.empty()) version_supervisor = read_of<rtrcfg::show::VersionListing>(k).supervisor;
            continue;
        }
        if (k.capture.command != Command::module) continue;
        const rtrcfg::show::ModuleListing &m = read_of<rtrcfg::show::ModuleListing>(k);
        listing_report::problems("show module", file_of(k), k.capture.line, m);
        if (supervisor.empty()) supervisor = m.supervisor;
        for (const std::string &serial : m.routing_module_serials)
            if (std::find(serials.begin(), serials.end(), serial) == serials.end()) serials.push_back(serial);
    }
    if (supervisor.empty()) supervisor = version_supervisor;
    if (!supervisor.empty() && state->sup_type == nullptr) state->sup_type = prg_string_copy(supervisor.c_str());
    if (serials.empty()) return;
    RtrT_DMSFC_Device_Module_Info *entry = Rtr_DMSFC_Device_Module_Info_Create();
    if (entry == nullptr) return;
    entry->switch_device_key = prg_string_copy(state->device_key);
    entry->msfc_lptr = prg_list_create();
    for (const std::string &serial : serials) {
        RtrT_DMSFC_MSFC_Info *module = Rtr_DMSFC_MSFC_Info_Create();
        if (module == nullptr) continue;
        module->serial_number = prg_string_copy(serial.c_str());
        prg_list_insert(entry->msfc_lptr, module, PRGC_LISTPOS_TAIL);
    }
    Rtr_MSFC_Switch_Info_List_Entry_Add(entry);
    if (entry->switch_device_key == nullptr) Rtr_DMSFC_Device_Module_Info_Destroy(entry); /* not added */
}

/* The serial number of a device's "show version" listing, for the CDP neighbours reported by it. */
void serial_record(const Kept &k, const std::string &device) {
    const rtrcfg::show::VersionListing &v = read_of<rtrcfg::show::VersionListing>(k);
    if (v.serial.empty()) return;
    PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Get();
    if (serials == nullptr) return;
    void *old = nullptr;
    prg_string_hash_table_item_insert(serials, v.serial.c_str(), prg_string_copy(device.c_str()), &old);
    prg_mem_free(old);
}

} // namespace

std::vector<Capture> listings_find(std::string_view text, const char *file_name, PluginVendor vendor, bool config) {
    return rtrcfg::show::captures_find(
        text, file_name, vendor == PluginVendor::cisco ? rtrcfg::show::Family::ios : rtrcfg::show::Family::junos, config);
}

void listings_start(PluginVendor vendor) noexcept {
    store(vendor).by_device.clear();
    store(vendor).cdp_devices.clear();
    store(vendor).cdp_files.clear();
}

namespace {

/* Records the neighbours of a CDP capture for its device, and its file as one of the device's. */
void cdp_keep(Store &s, const Kept &k) {
    cdp_entries_record(read_of<rtrcfg::show::CdpListing>(k).neighbors, k.capture.device);
    std::vector<std::string> &files = s.cdp_files[device_key(k.capture.device)];
    if (std::find(files.begin(), files.end(), *k.file) == files.end()) files.push_back(*k.file);
}

} // namespace

void listings_keep(PluginVendor vendor, std::vector<Capture> &&captures, const char *file_name, bool read_with) noexcept {
    if (captures.empty()) return;
    try {
        Store &s = store(vendor);
        auto file = std::make_shared<const std::string>(file_name != nullptr ? file_name : "");
        for (Capture &c : captures) {
            Kept k{std::move(c), file, read_with};
            if (k.capture.device.empty()) continue;
            if (k.capture.command == Command::unread) {
                post("Device Configuration Import : Skipped the listing of \"" + listing_report::cut(k.capture.typed, 200) +
                         "\"" + listing_report::in_file(file_of(k)),
                     at_line(k.capture.line) + "the output of this form of the command is not read.");
                continue;
            }
            if (k.capture.blank) {
                listing_report::empty(rtrcfg::show::command_name(k.capture.command), file_of(k), k.capture.line);
                continue;
            }
            if (k.capture.command == Command::cdp) {
                /* the device it belongs to: its prompt's, or any its file's name may give */
                s.cdp_devices.insert(device_key(k.capture.device));
                if (k.capture.typed.empty())
                    for (const std::string &name : rtrcfg::show::device_names_from_file_base(k.capture.file_base))
                        s.cdp_devices.insert(device_key(name));
                /* A CDP listing read with a configuration counts once its device is known to be
                 * read in this run (listings_match). */
                if (!k.read_with) {
                    cdp_keep(s, k);
                    continue;
                }
            }
            if (k.capture.command == Command::version && !version_keep(k)) continue;
            s.by_device[device_key(k.capture.device)].push_back(std::move(k));
        }
    } catch (...) {
        /* Out of memory: the captures kept so far. */
    }
}

void listings_match(PluginVendor vendor, PrgT_String_Hash_Table *table) noexcept {
    Store &s = store(vendor);
    if (s.by_device.empty()) return;
    PrgT_List *states = prg_string_hash_table_items_get(table);
    try {
        std::unordered_map<std::string, std::string> known; /* key -> the state's device key */
        for (int32_t i = 0; i < prg_list_size(states); ++i) {
            const auto *state = static_cast<const RtrT_Preparser_State *>(prg_list_access(states, i));
            for (const RtrT_Preparser_State *st :
                 {state, state != nullptr ? static_cast<const RtrT_Preparser_State *>(state->paired_msfc_ptr) : nullptr})
                if (st != nullptr && st->device_key != nullptr) known.emplace(device_key(st->device_key), st->device_key);
        }
        /* One configuration shared by two routing modules ("hostname A alt hostname B") is the
         * second module's too: that module's listings are the file's, so that the serial number
         * of its "show version" leads the routing-module pairing to the shared file. */
        for (int32_t i = 0; i < prg_list_size(states); ++i) {
            const auto *state = static_cast<const RtrT_Preparser_State *>(prg_list_access(states, i));
            if (state != nullptr && state->device_key != nullptr && state->non_designated_msfc != nullptr)
                known.emplace(device_key(state->non_designated_msfc), state->device_key);
        }
        /* A listing named by its file ("core.lab.routes.txt") may name its device by a shorter
         * or longer part of the name than the first. */
        std::vector<std::pair<std::string, Kept>> moved;
        for (auto it = s.by_device.begin(); it != s.by_device.end();) {
            if (known.count(it->first) != 0) {
                ++it;
                continue;
            }
            for (Kept &k : it->second) {
                if (k.read_with) continue; /* of a device this run does not read */
                std::string found;
                for (const std::string &name : rtrcfg::show::device_names_from_file_base(k.capture.file_base))
                    if (known.count(device_key(name)) != 0) {
                        found = name;
                        break;
                    }
                if (found.empty()) {
                    no_configuration_report(k);
                    continue;
                }
                k.capture.device = found;
                moved.emplace_back(device_key(found), std::move(k));
            }
            it = s.by_device.erase(it);
        }
        for (auto &[key, k] : moved) s.by_device[key].push_back(std::move(k));
        for (const auto &[key, kept] : s.by_device)
            for (const Kept &k : kept) {
                if (k.capture.command == Command::version) serial_record(k, known.at(key));
                if (k.capture.command == Command::cdp) cdp_keep(s, k);
            }
        for (const auto &[key, kept] : s.by_device)
            modules_record(kept,
                           static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, known.at(key).c_str())));
    } catch (...) {}
    prg_list_destroy(states, 0);
}

void listings_apply(PluginVendor vendor, RtrT_Device *device) noexcept {
    if (device == nullptr) return;
    Store &s = store(vendor);
    if (s.by_device.empty() && s.cdp_files.empty()) return;
    const char *name = Rtr_Device_Hostname_Get(device);
    if (name == nullptr) return;
    try {
        /* The output tables are named as the module names the device's files; messages name it
         * as its configuration does. */
        const std::string host = name;
        const char *orig = Rtr_Device_Orig_Hostname_Get(device);
        const std::string shown = orig != nullptr ? orig : host;
        /* The files of the device's listings are read with its configuration again when the
         * device is imported again from its stored copies. */
        if (auto cdp = s.cdp_files.find(device_key(host)); cdp != s.cdp_files.end()) {
            for (const std::string &f : cdp->second)
                Rtr_Device_Companion_File_Add(device, f.c_str(), RTRC_DEVICE_COMPANION_LISTING);
            s.cdp_files.erase(cdp);
        }
        auto it = s.by_device.find(device_key(host));
        if (it == s.by_device.end()) return;
        const std::vector<Kept> kept = std::move(it->second);
        s.by_device.erase(it);
        std::vector<const Kept *> routes, arps;
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        for (const Kept &k : kept) {
            Rtr_Device_Companion_File_Add(device, file_of(k), RTRC_DEVICE_COMPANION_LISTING);
            switch (k.capture.command) {
            case Command::ip_route:
            case Command::junos_route:
                routes.push_back(&k);
                break;
            case Command::arp:
            case Command::junos_arp:
                arps.push_back(&k);
                break;
            case Command::standby:
                if (desc != nullptr) standby_apply(desc, shown, k);
                break;
            case Command::version:
                version_apply(device, k);
                break;
            case Command::module: /* read in the pre-parse */
            case Command::cdp:
            case Command::unread:
                break;
            }
        }
        routes_apply(s, device, host, shown, routes);
        arp_apply(s, host, shown, arps);
    } catch (...) {}
}

bool listings_cdp_read(const char *host) noexcept {
    if (host == nullptr) return false;
    try {
        const std::string key = device_key(host);
        for (PluginVendor vendor : {PluginVendor::cisco, PluginVendor::juniper})
            if (store(vendor).cdp_devices.count(key) != 0) return true;
    } catch (...) {}
    return false;
}

void listings_release(PluginVendor vendor) noexcept {
    Store &s = store(vendor);
    s.by_device.clear();
    s.cdp_devices.clear();
    s.cdp_files.clear();
    s.route.release();
    s.arp.release();
}

} // namespace rtrrec
