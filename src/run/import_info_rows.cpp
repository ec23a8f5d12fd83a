/* Writer of the node table "Import Information" (row 0: "Type", "Vendor", "Files" rows with
 * "Type", "File", "Description", "Timestamp"). */
#include "run/import_info_rows.h"

#include <charconv>
#include <cstring>
#include <string>

#include "attrs/attrs_row.h"
#include "configlet/rgc_cgt_table.h"
#include "configlet/rgc_import_info.h"
#include "dci_import.h"
#include "ets_extattr.h"
#include "vos.h"

namespace {

struct InfoTypeRow {
    const char *symbol;
    const char *description;
    bool configlet_bookkeeping;
};

/* By RtrT_Import_Info_Type. */
constexpr InfoTypeRow kInfoTypes[] = {
    {"Configuration", "Configuration file import", true},
    {"Configuration (Layer 3)", "Configuration file import", true},
    {"Forwarding Table", "Forwarding Table Information File", false},
    {"Configuration (Layer 3) Secondary", "Configuration file import for dual MSFC device", true},
    {"Configuration (FWSM)", "Configuration file import", true},
    {"ARP Table", "ARP Table Information File", false},
    {"Show Listings", "Show Command Listings File", false},
    {"Rule Base", "Rule Base File", false},
};

const InfoTypeRow *rnb_info_type_row(RtrT_Import_Info_Type info_type) noexcept {
    return info_type >= 0 && info_type <= RTRC_IMPORT_INFO_RULE_BASE ? &kInfoTypes[info_type] : nullptr;
}

/* The vendor code of the plugin reading the device being written, -1 while none is set. */
int32_t rnb_reader_vendor = -1;

const char *rnb_vendor_symbol(const char *vendor_field) noexcept {
    if (rnb_reader_vendor == RTRC_IMPORT_INFO_VENDOR_CISCO) return "Cisco Systems";
    if (rnb_reader_vendor == RTRC_IMPORT_INFO_VENDOR_JUNIPER) return "Juniper Networks";
    if (std::strstr(vendor_field, "Cisco")) return "Cisco Systems";
    if (std::strstr(vendor_field, "Juniper")) return "Juniper Networks";
    return "Generic";
}

/* "Import Information [0].Files [r].<column>" (cut to the buffer) */
void rnb_file_path(char (&path)[128], int row, const char *column) noexcept {
    static constexpr char kHead[] = RTRC_IMPORT_INFO_ATTR " [0].Files [";
    static_assert(sizeof kHead + 16 < sizeof path);
    std::memcpy(path, kHead, sizeof kHead - 1);
    char *p = std::to_chars(path + sizeof kHead - 1, path + sizeof path, row).ptr;
    *p++ = ']';
    *p++ = '.';
    prg_string_copy_to_buffer(p, sizeof path - static_cast<size_t>(p - path), column);
}

} // namespace

int rnb_import_info_present(EtsT_Obj_Handle obj_handle) noexcept {
    int32_t count = 0;
    return Ets_Obj_Attr_Exists(obj_handle, RTRC_IMPORT_INFO_ATTR) == 1 &&
           Ets_Obj_Attr_Get(obj_handle, RTRC_IMPORT_INFO_ATTR ".count", &count) == 1 && count > 0;
}

namespace {

/* The first file row of row 0's "Files" whose type is `info_type` and for which `also(row)`
 * holds; created (as the new last row) when there is none. */
template <typename Also>
int rnb_row_index_find_or_add(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, Also also) noexcept {
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(obj_handle, RTRC_IMPORT_INFO_ATTR " [0].Files.count", &count) != 1) count = 0;
    for (int i = 0; i < count; ++i) {
        char path[128];
        rnb_file_path(path, i, "Type");
        int32_t type = 0;
        if (Ets_Obj_Attr_Get(obj_handle, path, &type) != 1) type = 0;
        if (type == info_type && also(i)) return i;
    }
    rtr_row(obj_handle).integer_always(RTRC_IMPORT_INFO_ATTR " [0].Files.count", count + 1);
    return count;
}

/* The file row of `info_type` naming `file`, created when missing. */
int rnb_row_index_for_file_get(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, const char *file) noexcept {
    return rnb_row_index_find_or_add(obj_handle, info_type, [&](int row) {
        char path[128], text[RGCC_IMPORT_INFO_TEXT_SIZE] = "";
        rnb_file_path(path, row, "File");
        return Ets_Obj_Attr_Get_Text(obj_handle, path, text, sizeof text) == 1 && std::strcmp(text, file) == 0;
    });
}

} // namespace

int rnb_row_index_for_info_type_get(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type) noexcept {
    FIN("rnb_row_index_for_info_type_get (obj_handle, info_type)");
    return rnb_row_index_find_or_add(obj_handle, info_type, [](int) { return true; });
}

void rnb_import_info_reader_vendor_set(int32_t vendor_code) noexcept { rnb_reader_vendor = vendor_code; }

void rnb_import_info_attr_set(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, const char *attr_str) noexcept {
    rnb_import_info_row_set(obj_handle, info_type, attr_str, false);
}

void rnb_import_info_row_set(EtsT_Obj_Handle obj_handle, RtrT_Import_Info_Type info_type, const char *attr_str,
                             bool row_per_file) noexcept {
    FIN("rnb_import_info_row_set (obj_handle, info_type, attr_str, row_per_file)");
    /* vendor;file;date. Vendor names and date texts hold no ';' but a file name may, so the
     * vendor ends at the first ';' and the date begins after the last one: a file named "we;ird"
     * is kept whole instead of lending its second half to the timestamp, which a reimport reads
     * back as the import date. */
    if (!attr_str) return;
    const char *first = std::strchr(attr_str, ';');
    const char *last = std::strrchr(attr_str, ';');
    if (!first || first == last) return;
    std::string vendor_text, file_text;
    try {
        vendor_text.assign(attr_str, first);
        file_text.assign(first + 1, last);
    } catch (...) {
        return;
    }
    const char *vendor = vendor_text.c_str();
    const char *file = file_text.c_str();
    const char *date = last + 1;
    if (!rnb_import_info_present(obj_handle)) {
        EtsT_Obj_Extended_Attr_Desc desc;
        Ets_Obj_Extended_Attr_Desc_Public_Load("II_Attr", &desc);
        Ets_Obj_Extended_Attr_Add(obj_handle, RTRC_IMPORT_INFO_ATTR, &desc);
        rtr_row(obj_handle)
            .integer_always(RTRC_IMPORT_INFO_ATTR ".count", 1)
            .symbol(RTRC_IMPORT_INFO_ATTR " [0].Type", "Full")
            .symbol(RTRC_IMPORT_INFO_ATTR " [0].Vendor", rnb_vendor_symbol(vendor));
    }
    const int row = row_per_file ? rnb_row_index_for_file_get(obj_handle, info_type, file)
                                 : rnb_row_index_for_info_type_get(obj_handle, info_type);
    const InfoTypeRow *type_row = rnb_info_type_row(info_type);
    rtr_row cells(obj_handle);
    char path[128];
    if (type_row) {
        rnb_file_path(path, row, "Type");
        cells.symbol(path, type_row->symbol);
    }
    rnb_file_path(path, row, "File");
    cells.text(path, file);
    rnb_file_path(path, row, "Description");
    cells.text(path, type_row ? type_row->description : "Configuration file import");
    rnb_file_path(path, row, "Timestamp");
    cells.text(path, date);
    if (!type_row || type_row->configlet_bookkeeping) {
        /* The full path of a stored file; the lookup fills the buffer only when it finds the
         * file, so it starts as the file field (cut to the buffer). The configlet table is
         * keyed by those paths: while it holds no entry, no path can be found in it, and the
         * lookup (a file status call per device) is left out. */
        char full_path[1024];
        prg_string_copy_to_buffer(full_path, sizeof full_path, file);
        if (prg_string_hash_table_count(RtrE_Cgt_Import_Hash_Table) > 0)
            Dci_Utility_Cfg_File_Full_Path_Name_Get(file, full_path, DCIC_TFILE_KIND_CFG_BACKUP);
        rgc_cgt_configlet_info_to_attr_write(obj_handle, RTRC_IMPORT_INFO_ATTR, full_path);
    }
}

extern "C" {

void rtr_network_build_import_information_field_add(EtsT_Obj_Handle obj_h, const char *import_src_str,
                                                    EtsT_Boolean rsm_layer3_info) noexcept {
    rnb_import_info_attr_set(obj_h, rsm_layer3_info ? RTRC_IMPORT_INFO_CONFIGURATION_L3 : RTRC_IMPORT_INFO_CONFIGURATION,
                             import_src_str);
}

void rtr_network_build_layer2_import_information_field_add(EtsT_Obj_Handle obj_h, const char *import_src_str) noexcept {
    rnb_import_info_attr_set(obj_h, RTRC_IMPORT_INFO_CONFIGURATION, import_src_str);
}

void rtr_network_build_layer3_sec_import_information_field_add(EtsT_Obj_Handle obj_h, const char *import_src_str) noexcept {
    rnb_import_info_attr_set(obj_h, RTRC_IMPORT_INFO_CONFIGURATION_L3_SECONDARY, import_src_str);
}

void rtr_network_build_fwsm_import_information_field_add(EtsT_Obj_Handle obj_h, const char *import_src_str) noexcept {
    rnb_import_info_attr_set(obj_h, RTRC_IMPORT_INFO_CONFIGURATION_FWSM, import_src_str);
}

void rtr_network_build_ot_file_information_field_add(EtsT_Obj_Handle obj_h, const char *ot_src_str) noexcept {
    rnb_import_info_attr_set(obj_h, RTRC_IMPORT_INFO_FORWARDING_TABLE, ot_src_str);
}

void rtr_network_build_arp_file_information_field_add(EtsT_Obj_Handle obj_h, const char *ot_src_str) noexcept {
    rnb_import_info_attr_set(obj_h, RTRC_IMPORT_INFO_ARP_TABLE, ot_src_str);
}

void rtr_network_build_companion_information_field_add(EtsT_Obj_Handle obj_h, RtrT_Import_Info_Type info_type,
                                                       const char *src_str) noexcept {
    if (info_type != RTRC_IMPORT_INFO_SHOW_LISTINGS && info_type != RTRC_IMPORT_INFO_RULE_BASE &&
        info_type != RTRC_IMPORT_INFO_CONFIGURATION_FWSM)
        return;
    rnb_import_info_row_set(obj_h, info_type, src_str, true);
}

} // extern "C"
