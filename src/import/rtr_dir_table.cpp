/* Directory-table rows and the file listing that turns the table into configuration-file
 * paths for the plugins. */
#include "import/rtr_dir_table.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/rtr_record.h"
#include "vos.h"
#include "vos_file.h"

namespace {

namespace fs = std::filesystem;

bool rtr_path_is_dir(const std::string &path) noexcept {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// A folder reached through a symbolic link is not entered when recursing, so a link that points
// back up the tree cannot make the listing endless.
bool rtr_path_is_linked_dir(const std::string &path) noexcept {
    std::error_code ec;
    return fs::is_symlink(path, ec) && rtr_path_is_dir(path);
}

void rtr_list_path_append(PrgT_List *out, const std::string &path) noexcept {
    prg_list_insert(out, prg_string_copy(path.c_str()), PRGC_LISTPOS_TAIL);
}

std::string rtr_path_join(const char *dir, const char *name) {
    std::string path = dir;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + name;
}

// Appends the files named by `path`: the path itself when it is no folder, else the folder's
// files (and, with `recurse`, those of its subfolders, each at the subfolder's place).
void rtr_find_files_append(PrgT_List *out, const std::string &path, int32_t recurse) {
    if (!rtr_path_is_dir(path)) {
        rtr_list_path_append(out, path);
        return;
    }
    // The folder's entries in name order, each with the type the folder listing gives, so that
    // plain files and folders need no status call each (a folder of thousands of files); links
    // and entries of unknown type are asked about as before.
    std::vector<std::pair<std::string, fs::file_type>> entries;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        const fs::file_type type = it->symlink_status(type_ec).type();
        entries.emplace_back(it->path().filename().string(), type_ec ? fs::file_type::unknown : type);
    }
    std::sort(entries.begin(), entries.end());
    for (const auto &[entry, type] : entries) {
        std::string entry_path = rtr_path_join(path.c_str(), entry.c_str());
        const bool dir = type == fs::file_type::directory || (type != fs::file_type::regular && rtr_path_is_dir(entry_path));
        if (!dir) rtr_list_path_append(out, entry_path);
        else if (recurse && (type == fs::file_type::directory || !rtr_path_is_linked_dir(entry_path)))
            rtr_find_files_append(out, entry_path, recurse);
    }
}

} // namespace

RtrT_Config_Dir_Table_Entry *rtr_config_dir_table_entry_create() noexcept {
    auto *row = static_cast<RtrT_Config_Dir_Table_Entry *>(prg_mem_alloc(sizeof(RtrT_Config_Dir_Table_Entry)));
    if (!row) return nullptr;
    row->vendor = RTRC_DIR_VENDOR_CISCO;
    prg_string_copy_to_buffer(row->directory, sizeof row->directory, RTRC_DIR_PLACEHOLDER);
    return row;
}

RtrT_Config_Dir_Table_Entry *rtr_config_dir_table_add_entry(PrgT_List *table, int32_t added_in_dialog, int32_t vendor,
                                                            const char *directory, VosT_Boolean include_subfolders) noexcept {
    if (!table) return nullptr;
    RtrT_Config_Dir_Table_Entry *row = rtr_config_dir_table_entry_create();
    if (!row) return nullptr;
    prg_list_insert(table, row, PRGC_LISTPOS_TAIL);
    row->added_in_dialog = added_in_dialog;
    row->vendor = vendor;
    prg_string_copy_to_buffer(row->directory, sizeof row->directory, directory ? directory : "");
    row->include_subfolders = include_subfolders;
    return row;
}

PrgT_List *Rtr_Gui_Find_All_Files(const char *directory, const PrgT_List *names, int32_t recurse) noexcept {
    FIN("Rtr_Gui_Find_All_Files (directory, names, recurse)");
    if (prg_list_size(names) == 0) return nullptr;
    PrgT_List *out = prg_list_create();
    if (!out) return nullptr;
    try {
        for (int32_t i = 0; i < names->size; ++i) {
            const char *name = rtr_list_at<const char>(names, i);
            if (!name) continue;
            std::string path = directory ? rtr_path_join(directory, name) : std::string(name);
            if (path.size() > 1023) path.resize(1023);
            rtr_find_files_append(out, path, recurse);
        }
    } catch (...) {
        // Out of memory: the paths found so far.
    }
    return out;
}

PrgT_List *Rtr_Gui_Find_All_Files_By_Vendor(const PrgT_List *dir_table, int32_t vendor) noexcept {
    FIN("Rtr_Gui_Find_All_Files_By_Vendor (dir_table, vendor)");
    if (!dir_table) return nullptr;
    PrgT_List *result = nullptr;
    for (int32_t i = 0; i < dir_table->size; ++i) {
        auto *row = rtr_list_at<const RtrT_Config_Dir_Table_Entry>(dir_table, i);
        if (!row || (row->vendor != vendor && row->vendor != RTRC_DIR_VENDOR_BOTH)) continue;
        if (!result) result = prg_list_create();
        PrgT_List names;
        prg_list_init(&names);
        prg_list_insert(&names, const_cast<char *>(row->directory), PRGC_LISTPOS_TAIL);
        PrgT_List *found = Rtr_Gui_Find_All_Files(nullptr, &names, row->include_subfolders);
        prg_list_clear(&names, nullptr);
        while (prg_list_size(found) > 0) prg_list_insert(result, prg_list_remove(found, PRGC_LISTPOS_HEAD), PRGC_LISTPOS_TAIL);
        prg_list_destroy(found, 0);
    }
    return result;
}
