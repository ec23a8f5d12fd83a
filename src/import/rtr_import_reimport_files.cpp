/* A file of a re-import handed to the plugin of its vendor (see rtr_import_reimport.h). */
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/rtr_list.h"
#include "core/rtr_string.h"
#include "dci_import.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_plugin.h"
#include "import/rtr_summary.h"
#include "vos.h"

// A time of 12:00:05.7 becomes 12:00:05.0. floor rounds down even for times before the clock's
// epoch, where a plain cast would round up. If the time cannot be read, the file is left alone.
void rtr_stored_copy_time_settle(const char *path) noexcept {
    if (!path) return;
    std::error_code ec;
    const auto when = std::filesystem::last_write_time(path, ec);
    if (ec) return;
    std::filesystem::last_write_time(path, std::chrono::floor<std::chrono::seconds>(when), ec);
}

bool rtr_stored_copy_edited(const char *path, int32_t imported, bool stored_copy) noexcept {
    if (!path) return false;
    std::error_code ec;
    const auto when = std::filesystem::last_write_time(path, ec);
    if (ec) return false;
    /* The file clock's time in seconds of the system clock, as the recorded date counts them. */
    const auto system = std::chrono::file_clock::to_sys(when);
    const auto seconds = std::chrono::floor<std::chrono::seconds>(system);
    const int64_t second = seconds.time_since_epoch().count();
    // With `imported` 100, a time of 101.0 counts as edited and 99.9 does not. Only a time within
    // second 100 reaches the next line.
    if (second != imported) return second > imported;
    // A settled copy stands at exactly 100.0, so 100.4 shows an edit. For other files a fraction
    // proves nothing, as their time was never cut down, and the answer is false.
    return stored_copy && system > seconds;
}

namespace {

/* The files noted for each configuration file handed over in this run, with their kinds. */
std::unordered_map<std::string, std::vector<std::pair<std::string, int32_t>>> rtr_import_companions;
/* Configuration file (as handed to the configlet run) -> the vendor text of its node. */
std::unordered_map<std::string, std::string> rtr_import_configlet_vendors;

// Building the string key can throw, and an exception leaving a noexcept function would end the
// program, so out of memory reads as nothing noted.
const std::vector<std::pair<std::string, int32_t>> *rtr_import_companions_of(const char *config_path) noexcept {
    if (!config_path) return nullptr;
    try {
        const auto it = rtr_import_companions.find(config_path);
        return it == rtr_import_companions.end() ? nullptr : &it->second;
    } catch (...) {
        return nullptr;
    }
}

// Two separate numberings for the same cause: 19 goes to the summary's skipped files, 108 into the
// model assessment record.
constexpr int32_t rtr_reimport_reason_unsupported_vendor = 19;
constexpr int32_t rtr_reimport_code_unsupported_vendor = 108;

void rtr_reimport_unsupported_record(const char *path) noexcept {
    DciT_Mcr_Record_Cfg_File record;
    Dci_Mcr_Record_Cfg_File_Init(&record, path, nullptr, -2e100, 1, 0, rtr_reimport_code_unsupported_vendor);
    record.source = DciG_Mcr_Source_Info;
    dci_model_assessment_add_record(&record);
    Rtr_Summary_Skipped_File_Add(Rtr_Summary_Access(), path, rtr_reimport_reason_unsupported_vendor, 0);
}

} // namespace

// Walks the plugins in list order and stops at the first that takes the file. Vendor names are
// compared exactly, and a null vendor or path is ignored.
void rtr_import_incremental_file_into_plugin_load(const char *vendor, const char *path, int32_t *cisco,
                                                  int32_t *juniper) noexcept {
    FIN("rtr_import_incremental_file_into_plugin_load (vendor, path, cisco, juniper)");
    if (!vendor || !path) return;
    for (RtrT_Router_Plugin *plugin : rtr_list_of<RtrT_Router_Plugin>(&rtr_plugin_list)) {
        if (!plugin) continue;
        const bool is_cisco = std::strcmp(vendor, "Cisco Systems") == 0 && plugin->vendor_index == RTRC_PLUGIN_VENDOR_CISCO;
        const bool is_juniper =
            !is_cisco && std::strcmp(vendor, "Juniper Networks") == 0 && plugin->vendor_index == RTRC_PLUGIN_VENDOR_JUNIPER;
        if (is_cisco || is_juniper) {
            RtrT_Plugin_File_Selection *sel = plugin->selection_ptr;
            // A plugin without a selection record cannot take files: try the next one.
            if (!sel) continue;
            if (!sel->files) sel->files = prg_list_create();
            char *copy = prg_string_copy(path);
            if (!sel->files || !copy) {
                prg_mem_free(copy);
                return;
            }
            // Insertion at the head reverses the order: files handed over as a, b stand in the
            // plugin's list as b, a.
            prg_list_insert(sel->files, copy, PRGC_LISTPOS_HEAD);
            int32_t *flag = is_cisco ? cisco : juniper;
            // Set only after the file is in the list, so a caller that picks plugins by these
            // flags does not start one for a file that was not stored.
            if (flag) *flag = 1;
            return;
        }
        // Returning here records the file once and not again for each further plugin.
        if (rtr_string_match_nonempty(vendor, "Generic")) {
            rtr_reimport_unsupported_record(path);
            return;
        }
    }
}

void rtr_import_companion_file_note(const char *config_path, const char *file, int32_t kind) noexcept {
    if (!config_path || !file || !*file) return;
    try {
        auto &files = rtr_import_companions[config_path];
        // Only the file name is compared, so a file noted again with another kind keeps its first
        // kind.
        for (const auto &[noted, noted_kind] : files)
            if (noted == file) return;
        files.emplace_back(file, kind);
    } catch (...) {
        // Out of memory: the file is not read with its configuration.
    }
}

void rtr_import_configlet_vendor_note(const char *config_path, const char *vendor) noexcept {
    if (!config_path || !vendor || !*vendor) return;
    try {
        // A later note for the same file replaces the earlier vendor.
        rtr_import_configlet_vendors[config_path] = vendor;
    } catch (...) {
        // Out of memory: the file goes to the Cisco plugin, as with no note.
    }
}

// The key must be the same text the note was made with, as paths are not normalised. The returned
// text belongs to the map and ends with rtr_import_companion_files_clear.
const char *rtr_import_configlet_vendor_of(const char *config_path) noexcept {
    if (config_path) {
        const auto it = rtr_import_configlet_vendors.find(config_path);
        if (it != rtr_import_configlet_vendors.end()) return it->second.c_str();
    }
    return "Cisco Systems";
}

// Ends the life of the texts handed out by the getters, so it may run only when no plugin still
// uses one.
void rtr_import_companion_files_clear(void) noexcept {
    rtr_import_companions.clear();
    rtr_import_configlet_vendors.clear();
}

int32_t Rtr_Import_Companion_File_Count(const char *config_path) noexcept {
    const auto *files = rtr_import_companions_of(config_path);
    return files ? static_cast<int32_t>(files->size()) : 0;
}

// Files come in the order they were noted. When the answer is null, `*kind` is left untouched.
const char *Rtr_Import_Companion_File_Get(const char *config_path, int32_t i, int32_t *kind) noexcept {
    const auto *files = rtr_import_companions_of(config_path);
    if (!files || i < 0 || static_cast<size_t>(i) >= files->size()) return nullptr;
    const auto &[file, file_kind] = (*files)[static_cast<size_t>(i)];
    if (kind) *kind = file_kind;
    return file.c_str();
}
