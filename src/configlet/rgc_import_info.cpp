/* "Import Information" readers and the configlet-row hook. */
#include "configlet/rgc_import_info.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include <string>
#include <vector>

#include "attrs/attrs_row.h"
#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "dci_import.h"
#include "import/rtr_import_reimport.h"
#include "vos.h"
#include "vos_file.h"

namespace {
int32_t rgc_configlet_calls = 0;
} // namespace

int32_t rgc_cgt_configlet_info_calls_get(void) noexcept { return rgc_configlet_calls; }

namespace {

constexpr const char *kInfo = "Import Information";

int32_t attr_int(EtsT_Obj_Handle h, const char *path, int32_t fallback) noexcept {
    int32_t v = fallback;
    if (Ets_Obj_Attr_Get(h, path, &v) != 1) return fallback;
    return v;
}

const char *cgt_type_symbol(int32_t type) noexcept {
    switch (type) {
    case 0:
        return "Configuration";
    case 1:
        return "Configuration (Layer 3)";
    case 3:
        return "Configuration (Layer 3) Secondary";
    default:
        return nullptr;
    }
}

} // namespace

extern "C" {

int rgc_import_info_get(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, char *vendor_str, char *config_str,
                        char *timestamp) noexcept {
    FIN("rgc_import_info_get (obj_handle, info_type, vendor_str, config_str, timestamp)");
    int status = 1;
    if (vendor_str) {
        int32_t code = -1;
        status = Ets_Obj_Attr_Get(obj_handle, "Import Information [0].Vendor", &code) == 1 ? 1 : 0;
        if (status == 1) rgc_import_info_vendor_int_to_str_convert(code, vendor_str);
    }
    if (!config_str && !timestamp) return status;
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(obj_handle, "Import Information [0].Files.count", &count) != 1) return 0;
    char path[96];
    int32_t i = 0;
    for (; i < count; ++i) {
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Type", i);
        int32_t type = -1;
        if (Ets_Obj_Attr_Get(obj_handle, path, &type) == 1 && type == info_type) break;
    }
    // No file of the kind: the outputs stay as the caller set them, and the answer says so, so
    // that no caller takes its own buffer for a path or a date that was read.
    if (i == count) return 0;
    char text[RGCC_IMPORT_INFO_TEXT_SIZE];
    if (config_str) {
        std::memset(text, 0, sizeof text);
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].File", i);
        status = Ets_Obj_Attr_Get_Text(obj_handle, path, text, sizeof text) == 1 ? 1 : 0;
        if (status == 1) status = rgc_import_info_file_resolve(text, info_type, config_str) ? 1 : 0;
    }
    if (timestamp) {
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Timestamp", i);
        const int got = Ets_Obj_Attr_Get_Text(obj_handle, path, text, sizeof text) == 1 ? 1 : 0;
        if (got == 1) prg_string_copy_to_buffer(timestamp, RGCC_IMPORT_INFO_TEXT_SIZE, text);
        if (status == 1) status = got;
    }
    return status;
}

bool rgc_import_info_file_resolve(const char *recorded, RtrT_Import_Info_Type info_type, char *full_path) noexcept {
    if (!recorded || !*recorded || !full_path) return false;
    const int32_t folder = info_type == RTRC_IMPORT_INFO_FORWARDING_TABLE ? DCIC_TFILE_KIND_OT_FILES
                           : info_type == RTRC_IMPORT_INFO_ARP_TABLE      ? DCIC_TFILE_KIND_ARP_FILES
                                                                          : DCIC_TFILE_KIND_CFG_BACKUP;
    char base[RGCC_IMPORT_INFO_TEXT_SIZE];
    Vos_File_Base_Name_Get(recorded, base, sizeof base);
    if (base[0] && Dci_Utility_Cfg_File_Full_Path_Name_Get(base, full_path, folder) == 1) return true;
    // No stored copy: an import that kept none (backups switched off) recorded the file it read,
    // with its folder; that file is read again. A bare name is a stored copy's, and one that is
    // gone has no path: a failure, not the bare name.
    if (folder != DCIC_TFILE_KIND_CFG_BACKUP || !std::strpbrk(recorded, "/\\") || Vos_File_Verify(recorded) != 1) return false;
    prg_string_copy_to_buffer(full_path, RGCC_IMPORT_INFO_TEXT_SIZE, recorded);
    return true;
}

void rgc_import_info_file_type_check(EtsT_Obj_Handle obj_handle, EtsT_Boolean *is_config_ptr,
                                     EtsT_Boolean *is_config_l3_ptr) noexcept {
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(obj_handle, "Import Information [0].Files.count", &count) != 1) return;
    for (int32_t i = 0; i < count; ++i) {
        char path[96];
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Type", i);
        int32_t type = -1;
        if (Ets_Obj_Attr_Get(obj_handle, path, &type) != 1) continue;
        if (type == RTRC_IMPORT_INFO_CONFIGURATION && is_config_ptr) *is_config_ptr = 1;
        if (type == RTRC_IMPORT_INFO_CONFIGURATION_L3 && is_config_l3_ptr) *is_config_l3_ptr = 1;
    }
}

void rgc_import_info_vendor_int_to_str_convert(int vendor_int, char *vendor_str) noexcept {
    if (!vendor_str) return;
    const char *name = vendor_int == RTRC_IMPORT_INFO_VENDOR_CISCO     ? "Cisco Systems"
                       : vendor_int == RTRC_IMPORT_INFO_VENDOR_JUNIPER ? "Juniper Networks"
                                                                       : "Generic";
    std::strcpy(vendor_str, name);
}

PrgT_List *rgc_cgt_configlet_list_from_attr_get(EtsT_Obj_Handle obj_handle, const char *attr_base_str) noexcept {
    if (!attr_base_str) return nullptr;
    char path[1200];
    std::snprintf(path, sizeof path, "%s.count", attr_base_str);
    const int32_t count = attr_int(obj_handle, path, 0);
    PrgT_List *list = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        char file[ETSC_ATTR_TEXT_MAX + 1] = "";
        std::snprintf(path, sizeof path, "%s [%d].File", attr_base_str, i);
        Ets_Obj_Attr_Get(obj_handle, path, file);
        std::snprintf(path, sizeof path, "%s [%d].Type", attr_base_str, i);
        const int32_t type = attr_int(obj_handle, path, 0);
        if (!list) list = prg_list_create();
        RgcT_Config_Info *rec = rgc_cgt_config_info_create(file, type);
        if (list && rec) prg_list_insert(list, rec, PRGC_LISTPOS_TAIL);
        else rgc_cgt_config_info_destroy(rec);
    }
    return list;
}

void rgc_cgt_configlet_info_store_r(EtsT_Obj_Handle obj_handle, RtrT_Cgt_Info *cgt_info_ptr, int row_index) noexcept {
    // Iterative form of the row walk: rows row_index down to 0, each configlet row chained.
    RtrT_Cgt_Info *reached = cgt_info_ptr;
    for (int r = row_index; r >= 0 && reached; --r) {
        char path[256];
        std::snprintf(path, sizeof path, "%s [%d].Type", kInfo, r);
        if (attr_int(obj_handle, path, 0) != 1) continue;
        std::snprintf(path, sizeof path, "%s [%d].Files", kInfo, r);
        PrgT_List *list = rgc_cgt_configlet_list_from_attr_get(obj_handle, path);
        char stamp[ETSC_ATTR_TEXT_MAX + 1] = "";
        std::snprintf(path, sizeof path, "%s [%d].Files [0].Timestamp", kInfo, r);
        if (list) Ets_Obj_Attr_Get(obj_handle, path, stamp);
        RtrT_Cgt_Info *entry = rgc_cgt_import_cgt_info_create(list, prg_string_copy(stamp));
        if (!entry) {
            rgc_cgt_config_info_list_destroy(list);
            return;
        }
        reached->last_import_ptr = entry;
        reached = entry;
    }
}

void rgc_cgt_configlet_info_from_attr_read(EtsT_Obj_Handle obj_handle, const char *base_config) noexcept {
    FIN("rgc_cgt_configlet_info_from_attr_read (obj_handle, base_config)");
    RtrT_Cgt_Info *head = rgc_cgt_import_cgt_info_for_config_get(base_config);
    if (!head) return;
    const int32_t rows = attr_int(obj_handle, "Import Information.count", 0);
    if (rows <= 1) return;
    // A second read starts the chain anew; the older chain would otherwise be lost (a leak).
    if (head->last_import_ptr) {
        rgc_cgt_import_hash_table_value_free_proc(head->last_import_ptr);
        head->last_import_ptr = nullptr;
    }
    rgc_cgt_configlet_info_store_r(obj_handle, head, rows - 1);
}

void rgc_cgt_configlet_info_write_r(EtsT_Obj_Handle obj_handle, RtrT_Cgt_Info *cgt_info_ptr, const char *attr_name,
                                    char *vendor_str, int row_index) noexcept {
    char path[1200];
    rtr_row cells(obj_handle);
    for (RtrT_Cgt_Info *info = cgt_info_ptr; info && row_index > 0; info = info->last_import_ptr, --row_index) {
        if (!info->cgt_lptr) continue; // uses up its row
        std::snprintf(path, sizeof path, "%s [%d].Type", attr_name, row_index);
        cells.symbol(path, "Configlet");
        std::snprintf(path, sizeof path, "%s [%d].Vendor", attr_name, row_index);
        cells.symbol(path, vendor_str);
        // Files are appended after those of the row, so that the calls for a device's several
        // configuration kinds gather in one row. A node imported again starts with row 0 alone,
        // so the rows above hold only what this run writes.
        std::snprintf(path, sizeof path, "%s [%d].Files.count", attr_name, row_index);
        int32_t m = attr_int(obj_handle, path, 0);
        const int32_t k = prg_list_size(info->cgt_lptr);
        cells.integer_always(path, m + k);
        for (const RgcT_Config_Info *rec : rtr_list_of<const RgcT_Config_Info>(info->cgt_lptr)) {
            const int32_t file = m++; /* an empty slot keeps its row */
            if (!rec) continue;
            std::snprintf(path, sizeof path, "%s [%d].Files [%d].File", attr_name, row_index, file);
            cells.text(path, rec->config ? rec->config : "");
            std::snprintf(path, sizeof path, "%s [%d].Files [%d].Timestamp", attr_name, row_index, file);
            cells.text(path, info->time_stamp ? info->time_stamp : "");
            if (const char *symbol = cgt_type_symbol(rec->type)) {
                std::snprintf(path, sizeof path, "%s [%d].Files [%d].Type", attr_name, row_index, file);
                cells.symbol(path, symbol);
            }
        }
    }
}

void rgc_cgt_configlet_info_to_attr_write(EtsT_Obj_Handle obj_handle, const char *attr_name, const char *base_config) noexcept {
    FIN("rgc_cgt_configlet_info_to_attr_write (obj_handle, attr_name, base_config)");
    ++rgc_configlet_calls;
    if (!attr_name) return;
    // Every import writes through here: a path without an entry has nothing to write, and looking
    // it up without creating it keeps ordinary runs from filling the table.
    RtrT_Cgt_Info *head = rgc_cgt_import_cgt_info_for_config_find(base_config);
    // A run that applied no configlet beyond those of the last import adds no row: the rows of
    // the earlier imports are written back as they were.
    if (head && rgc_cgt_import_adds_no_row(base_config)) head = head->last_import_ptr;
    // A pending list left empty (every configlet of the run was taken away or not applied) is
    // the device's configlets all removed, as "NONE" is: no configlet row.
    if (head && head->cgt_lptr && prg_list_size(head->cgt_lptr) == 0) return;
    int32_t chain = 0;
    for (RtrT_Cgt_Info *info = head; info && info->cgt_lptr; info = info->last_import_ptr) ++chain;
    if (chain == 0) return;
    if (prg_list_size(head->cgt_lptr) == 1) {
        const char *only = rgc_cgt_config_name_nth_get(head->cgt_lptr, 0);
        // The device's configlets were all removed: no configlet row, the row count unchanged.
        if (only && strcasecmp(only, RGCC_CGT_NONE) == 0) return;
    }
    char path[1200];
    std::snprintf(path, sizeof path, "%s.count", attr_name);
    int32_t rows = attr_int(obj_handle, path, 0);
    if (rows < chain + 1) {
        rows = chain + 1;
        rtr_row(obj_handle).integer_always(path, rows);
    }
    std::snprintf(path, sizeof path, "%s [0].Vendor", attr_name);
    char vendor[32];
    rgc_import_info_vendor_int_to_str_convert(attr_int(obj_handle, path, RTRC_IMPORT_INFO_VENDOR_GENERIC), vendor);
    rgc_cgt_configlet_info_write_r(obj_handle, head, attr_name, vendor, rows - 1);
}

} // extern "C"

std::vector<std::string> rgc_import_info_recorded_files(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type) noexcept {
    std::vector<std::string> files;
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(obj_handle, "Import Information [0].Files.count", &count) != 1) return files;
    try {
        for (int32_t i = 0; i < count; ++i) {
            char path[96];
            std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Type", i);
            int32_t type = -1;
            if (Ets_Obj_Attr_Get(obj_handle, path, &type) != 1 || type != info_type) continue;
            char text[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
            std::snprintf(path, sizeof path, "Import Information [0].Files [%d].File", i);
            if (Ets_Obj_Attr_Get_Text(obj_handle, path, text, sizeof text) == 1 && text[0]) files.emplace_back(text);
        }
    } catch (...) {
        // Out of memory: the files found so far.
    }
    return files;
}

void rgc_import_info_companions_note(EtsT_Obj_Handle obj_handle, const char *config_path) noexcept {
    if (!config_path) return;
    constexpr struct {
        RtrT_Import_Info_Type type;
        int32_t kind;
    } kinds[] = {{RTRC_IMPORT_INFO_SHOW_LISTINGS, RTRC_DEVICE_COMPANION_LISTING},
                 {RTRC_IMPORT_INFO_RULE_BASE, RTRC_DEVICE_COMPANION_RULE_BASE},
                 {RTRC_IMPORT_INFO_CONFIGURATION_FWSM, RTRC_DEVICE_COMPANION_CONTEXT}};
    for (const auto &k : kinds)
        for (const std::string &file : rgc_import_info_recorded_files(obj_handle, k.type)) {
            char full[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
            // A file that is gone is left out: the configuration is read without it.
            if (rgc_import_info_file_resolve(file.c_str(), k.type, full))
                rtr_import_companion_file_note(config_path, full, k.kind);
        }
}
