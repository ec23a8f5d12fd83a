/* Extended attributes of a device: free-form name and text value pairs that a plugin attaches
 * when the configuration holds something the fixed attribute model has no place for. The
 * device record owns them, in the order their names were first added. */
#ifndef PELLARIN_RTR_EXTENDED_ATTR_H
#define PELLARIN_RTR_EXTENDED_ATTR_H

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Device RtrT_Device;

/* Plugin contract: append new members at the end only. */
typedef struct RtrT_Extended_Attr {
    char *attr_name;  /* owned; compared exactly */
    char *attr_value; /* owned */
} RtrT_Extended_Attr;

/* A new pooled record with both texts NULL. */
RTR_API RtrT_Extended_Attr *Rtr_Extended_Attr_Create(void) noexcept;
/* Releases the texts and the record; NULL is ignored. */
RTR_API void Rtr_Extended_Attr_Destroy(RtrT_Extended_Attr *attr) noexcept;
RTR_API char *Rtr_Extended_Attr_Name_Get(const RtrT_Extended_Attr *attr) noexcept;
RTR_API char *Rtr_Extended_Attr_Value_Get(const RtrT_Extended_Attr *attr) noexcept;
/* Release the old text and store a copy (equal or not); nothing when either argument is NULL. */
RTR_API void Rtr_Extended_Attr_Name_Set(RtrT_Extended_Attr *attr, const char *attr_name) noexcept;
RTR_API void Rtr_Extended_Attr_Value_Set(RtrT_Extended_Attr *attr, const char *attr_value) noexcept;
RTR_API void Rtr_Extended_Attr_Set(RtrT_Extended_Attr *attr, const char *attr_name, const char *attr_value) noexcept;

/* Adds the attribute, or replaces the value of the one with that name in place; nothing
 * unless all three are non-NULL. */
RTR_API void Rtr_Device_Extended_Attr_Add(RtrT_Device *device_ptr, const char *attr_name, const char *attr_value) noexcept;
/* The first attribute with that name (exact), without reordering; NULL when none. */
RTR_API RtrT_Extended_Attr *Rtr_Device_Extended_Attr_By_Name_Access(const RtrT_Device *device_ptr,
                                                                    const char *attr_name) noexcept;
/* The attribute at a 0-based position; NULL outside the list. */
RTR_API RtrT_Extended_Attr *Rtr_Device_Extended_Attr_By_Index_Access(const RtrT_Device *device_ptr, int index) noexcept;
/* Number of attributes; 0 when the device or its list is missing. */
RTR_API int Rtr_Device_Num_Of_Extended_Attr_Get(const RtrT_Device *device_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_Extended_Attr) == 16, "plugin contract: RtrT_Extended_Attr");
#endif

#endif
