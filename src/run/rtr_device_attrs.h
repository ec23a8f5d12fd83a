/* The single entry through which a parsed device reaches its model node: the creation markers,
 * the configured host name, the attribute writers by device type, the node's "Import
 * Information" file rows, and the node's icon from the mapping file "vendor_node_icon_mapping"
 * (entries "key:icon", key = chassis/machine type, vendor/machine type or machine type). */
#ifndef PELLARIN_RTR_DEVICE_ATTRS_H
#define PELLARIN_RTR_DEVICE_ATTRS_H

#include <stdint.h>

#include "core/rtr_device.h"
#include "core/rtr_export.h"
#include "ets_obj.h"

extern "C" {

/* Writes the device to `node`; 1 after writing, 0 for a NULL device. The device stays the
 * caller's (a router's dual-MSFC redundancy record is released). */
RTR_API int32_t Rtr_Device_Attrs_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept;
/* Writes the host name as the configuration spelled it ("hostname"); nothing when none. */
RTR_API void Rtr_Device_Orig_Hostname_Attr_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept;
/* 1 when the switch part and the routing part come from one and the same file. */
RTR_API int32_t Rtr_Device_Is_Native_IOS_Device(RtrT_Device *device_ptr) noexcept;
/* Sets the node's "icon name" from the mapping, when an icon is found. */
RTR_API void Rtr_Device_Icon_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept;
/* The icon of a device (owned by the mapping database), or NULL; loads the mapping on first use. */
RTR_API const char *rtr_icon_support_get_icon(const char *machine_type, const char *vendor_name, const char *chassis) noexcept;
/* Drops the mapping database; the next lookup reads the mapping file again. */
RTR_API void rtr_icon_support_destroy_global_state(void) noexcept;

} /* extern "C" */

/* The icon mapping database: key text -> icon text (owned copies). */
class RtrDeviceIconDB {
public:
    RtrDeviceIconDB() noexcept = default;
    ~RtrDeviceIconDB();
    RtrDeviceIconDB(const RtrDeviceIconDB &) = delete;
    RtrDeviceIconDB &operator=(const RtrDeviceIconDB &) = delete;
    void Initialize() noexcept;
    void AddIconMappingFromGDF(const char *file_name) noexcept;
    const char *GetIcon(const char *machine_type, const char *vendor_name, const char *chassis) const noexcept;

private:
    const char *Lookup(const char *first, const char *machine_type) const noexcept;
    PrgT_String_Hash_Table *icon_table_ = nullptr;
};

#endif
