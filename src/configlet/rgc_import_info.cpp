/* "Import Information" readers and the configlet-row hook. */
#include "configlet/rgc_import_info.h"

#include <cstdio>
#include <cstring>

#include "vos.h"

namespace {
int32_t rgc_configlet_calls = 0;
} // namespace

int rgc_import_info_get(EtsT_Obj_Handle node_h, int32_t file_type, char *vendor_buf, char *file_buf,
                        char *timestamp_buf, size_t size) noexcept {
    FIN("rgc_import_info_get (node_h, file_type, vendor, file, timestamp)");
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(node_h, "Import Information [0].Files.count", &count) != 1) return 0;
    for (int32_t i = 0; i < count; ++i) {
        char path[96];
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Type", i);
        int32_t type = -1;
        if (Ets_Obj_Attr_Get(node_h, path, &type) != 1 || type != file_type) continue;
        char text[ETSC_ATTR_TEXT_MAX + 1];
        if (vendor_buf && size && Ets_Obj_Attr_Get(node_h, "Import Information [0].Vendor", text) == 1)
            prg_string_copy_to_buffer(vendor_buf, size, text);
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].File", i);
        if (file_buf && size && Ets_Obj_Attr_Get(node_h, path, text) == 1) prg_string_copy_to_buffer(file_buf, size, text);
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Timestamp", i);
        if (timestamp_buf && size && Ets_Obj_Attr_Get(node_h, path, text) == 1)
            prg_string_copy_to_buffer(timestamp_buf, size, text);
        return 1;
    }
    return 0;
}

void rgc_import_info_file_type_check(EtsT_Obj_Handle node_h, int32_t *config_row, int32_t *l3_row) noexcept {
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(node_h, "Import Information [0].Files.count", &count) != 1) return;
    for (int32_t i = 0; i < count; ++i) {
        char path[96];
        std::snprintf(path, sizeof path, "Import Information [0].Files [%d].Type", i);
        int32_t type = -1;
        if (Ets_Obj_Attr_Get(node_h, path, &type) != 1) continue;
        if (type == 0 && config_row) *config_row = 1;
        if (type == 1 && l3_row) *l3_row = 1;
    }
}

void rgc_cgt_configlet_info_to_attr_write(EtsT_Obj_Handle, const char *, const char *) noexcept { ++rgc_configlet_calls; }

int32_t rgc_cgt_configlet_info_calls_get(void) noexcept { return rgc_configlet_calls; }
