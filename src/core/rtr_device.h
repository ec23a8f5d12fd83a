/* The device record: one parsed device as a plugin's parse entry returns it, tying together
 * its router description, its management record, system-information records, the host's
 * device-model object for switch data, the host name as spelled, extended attributes,
 * secondary configuration information and performance metrics. Accessors dispatch by device
 * type to the router description or the device-model object. The record owns neither the
 * description nor the device-model object. */
#ifndef PELLARIN_RTR_DEVICE_H
#define PELLARIN_RTR_DEVICE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "dci_vendor.h"
#include "prg.h"

#ifdef __cplusplus
class EdmDevice;
class EdmPort;
extern "C" {
#else
typedef struct EdmDevice EdmDevice;
typedef struct EdmPort EdmPort;
#endif

typedef int32_t RtrT_Device_Type; /* 1 router .. 11 workstation */
typedef int32_t RtrT_Device_OS;
typedef int32_t RtrT_Intf_Type;
typedef struct RtrT_Edm_Common RtrT_Edm_Common;
typedef struct RtrT_Interface RtrT_Interface;
typedef struct RtrT_Device RtrT_Device;

#define RTRC_DEVICE_ROUTER 1
#define RTRC_DEVICE_SWITCH 2
#define RTRC_DEVICE_ROUTER_LIKE 3
#define RTRC_DEVICE_ROUTER_SWITCH 4
#define RTRC_DEVICE_FIREWALL 5
#define RTRC_DEVICE_FIREWALL_SWITCH 6
#define RTRC_DEVICE_FR_ATM_SWITCH 9
#define RTRC_DEVICE_SERVER 10
#define RTRC_DEVICE_WORKSTATION 11

/* Operating-system codes (RtrT_Device_OS). The Cisco ones go with the Cisco vendor codes (6, 7,
 * 8), the JunOS, JunOSe and ScreenOS ones with the Juniper code (16). */
#define RTRC_OS_IOS 0
#define RTRC_OS_IOS_XR 1
#define RTRC_OS_CATOS 2
#define RTRC_OS_NATIVE_IOS 3
#define RTRC_OS_CATOS_HYBRID 5 /* a switch combined with its routing modules */
#define RTRC_OS_PIX 6
#define RTRC_OS_JUNOS 7
#define RTRC_OS_JUNOSE 8
#define RTRC_OS_CHECKPOINT 9
#define RTRC_OS_CHECKPOINT_UNIX 10
#define RTRC_OS_CHECKPOINT_WINDOWS 11
#define RTRC_OS_CHECKPOINT_IPSO 12
#define RTRC_OS_SCREENOS 13

/* Plugin contract: field order and widths are fixed, unnamed members included; append new
 * members at the end only. */
struct RtrT_Device {
    RtrT_Device_Type device_type;
    RtrT_Device_OS device_os;
    DciT_Vendor vendor;              /* 32 = no vendor */
    RtrT_Router_Desc *rtr_desc_ptr;  /* not owned */
    EdmDevice *edm_device_ptr;       /* not owned */
    void *reserved_block_1;          /* owned host block */
    char *orig_hostname;             /* owned: as the configuration spelled it */
    RtrT_Edm_Common *edm_common_ptr; /* released by Rtr_Device_Destroy(device, 1) only */
    PrgT_List *extended_attr_list;   /* RtrT_Extended_Attr, owned */
    void *reserved_ptr;              /* not owned */
    void *reserved_block_2;          /* owned host block */
    RtrT_Intf_Type intf_default_type;
    int32_t all_attrs_available;
    PrgT_List *sys_info_list;              /* system-information records, owned; NULL until made */
    PrgT_List *secondary_config_info_list; /* texts "prefix;text", newest first; NULL until made */
    PrgT_String_Hash_Table *perf_metrics;  /* owned */
    PrgT_List *companion_file_list;        /* RtrT_Device_Companion_File, owned; NULL until made */
};

/* Kinds of the files read with a device's configuration (RtrT_Device_Companion_File.kind). */
#define RTRC_DEVICE_COMPANION_LISTING 0   /* saved show-command listings */
#define RTRC_DEVICE_COMPANION_RULE_BASE 1 /* a Check Point rule base read with its object database */
#define RTRC_DEVICE_COMPANION_CONTEXT 2   /* a firewall's security-context configuration, read with its system one */

/* A file other than the device's configuration files that gave the device data: its listings
 * or rule bases are read again when the device is imported again from its stored copies. */
typedef struct RtrT_Device_Companion_File {
    char *file_name; /* owned */
    int32_t kind;    /* RTRC_DEVICE_COMPANION_* */
    int32_t date;    /* the file's modification date (VosT_Date), -1 unknown */
} RtrT_Device_Companion_File;

/* A new record: vendor 32, empty extended-attribute list; never NULL. */
RTR_API RtrT_Device *Rtr_Device_Create(void) noexcept;
/* Releases the record and what it owns; the management record only when destroy_common is 1.
 * Never the description or the device-model object. NULL is ignored. */
RTR_API void Rtr_Device_Destroy(RtrT_Device *device_ptr, int destroy_common) noexcept;
RTR_API void Rtr_Device_Router_Set(RtrT_Device *device_ptr, RtrT_Router_Desc *rtr_desc_ptr) noexcept;
RTR_API RtrT_Router_Desc *Rtr_Device_Router_Get(const RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Device_Common_Set(RtrT_Device *device_ptr, RtrT_Edm_Common *common_ptr) noexcept;
RTR_API RtrT_Edm_Common *Rtr_Device_Common_Get(const RtrT_Device *device_ptr) noexcept;
/* Stores a copy of a non-NULL text. */
RTR_API void Rtr_Device_Orig_Hostname_Set(RtrT_Device *device_ptr, const char *hostname_str) noexcept;
RTR_API char *Rtr_Device_Orig_Hostname_Get(const RtrT_Device *device_ptr) noexcept;
RTR_API RtrT_Device_Type Rtr_Device_Device_Type_Get(const RtrT_Device *device_ptr) noexcept;
/* The device takes ownership of the metrics. */
RTR_API void Rtr_Device_Perf_Metrics_Set(RtrT_Device *device_ptr, PrgT_String_Hash_Table *perf_metrics) noexcept;
RTR_API PrgT_String_Hash_Table *Rtr_Device_Perf_Metrics_Get(const RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Device_Intf_Default_Type_Set(RtrT_Device *device_ptr, RtrT_Intf_Type intf_type) noexcept;
RTR_API RtrT_Intf_Type Rtr_Device_Intf_Default_Type_Get(const RtrT_Device *device_ptr) noexcept;
/* Host name, by device type: the description (formatted) or the device-model object. */
RTR_API void Rtr_Device_Hostname_Set(RtrT_Device *device_ptr, const char *hostname_str) noexcept;
RTR_API char *Rtr_Device_Hostname_Get(const RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Device_Chassis_Set(RtrT_Device *device_ptr, const char *chassis_str) noexcept;
/* NULL for types 7, 8 and codes outside 1..11. */
RTR_API char *Rtr_Device_Chassis_Get(const RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Device_Vendor_Name_Set(RtrT_Device *device_ptr, const char *vendor_str) noexcept;
/* Never NULL, not a copy: "Cisco Systems" for NULL, the description's vendor text, "Unknown"
 * for vendor 32, else the vendor code's name. */
RTR_API const char *Rtr_Device_Vendor_Name_Get(const RtrT_Device *device_ptr) noexcept;
/* The name of a vendor code ("Unknown" outside 0..31). */
RTR_API const char *Rtr_Device_Vendor_To_String_Name_Get(DciT_Vendor vendor) noexcept;
RTR_API char *Rtr_Device_Source_File_Get(const RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Device_Source_File_Set(RtrT_Device *device_ptr, const char *file_name) noexcept;
RTR_API char *Rtr_Device_Second_Source_File_Get(const RtrT_Device *device_ptr) noexcept;
RTR_API void Rtr_Device_Second_Source_File_Set(RtrT_Device *device_ptr, const char *file_name) noexcept;
/* The machine-type text of the device type (constant text). */
RTR_API const char *Rtr_Device_Machine_Type_Get(RtrT_Device *device_ptr) noexcept;
/* "20001.0" for every device. */
RTR_API const char *Rtr_Device_Score_Get(const RtrT_Device *device_ptr) noexcept;
/* Looks a port up by name: the switch's port into *port_pptr (types 2, 4, 6) and, for routing
 * devices, the description's interface into *intf_pptr (any interface first, then a physical
 * one). Types 4 and 6 try the switch first and the description only when it has no such port.
 * An out-parameter the device's type does not look up keeps its value: set both to NULL. */
RTR_API void Rtr_Device_Port_By_Name_Access(RtrT_Device *device_ptr, const char *port_name, RtrT_Interface **intf_pptr,
                                            EdmPort **port_pptr) noexcept;
/* The handle of the device's model node: the switch model's for a switch, the description's for
 * the other types; the invalid handle when the device has neither or its type defines none
 * (7, 8, 9, codes outside 1..11). */
RTR_API EtsT_Obj_Handle Rtr_Device_Obj_Handle_Get(const RtrT_Device *device_ptr) noexcept;
/* Gives the Cisco switch model a new layer-2 configuration holding one VLAN per VLAN-encapsulated
 * interface of the description. Nothing without a description, its interface list or a Cisco
 * switch model. */
RTR_API void Rtr_Device_Supported_Vlans_Set(RtrT_Device *device_ptr) noexcept;
/* Adds the trunk port "Dummy" carrying every VLAN of the layer-2 configuration to the Cisco
 * switch model. Nothing without a Cisco switch model or its layer-2 configuration. */
RTR_API void Rtr_Device_Layer2_Trunk_Port_Add(RtrT_Device *device_ptr) noexcept;
/* Secondary configuration information: "prefix;text" at the head, types 0..7. */
RTR_API void Rtr_Device_Secondary_Config_Info_Add(RtrT_Device *device_ptr, int info_type, const char *info_str) noexcept;
/* A new copy (caller frees) of the text of the newest entry of the type; NULL when none. */
RTR_API char *Rtr_Device_Secondary_Config_Info_Access(const RtrT_Device *device_ptr, int info_type) noexcept;
/* Records a file of `kind` (RTRC_DEVICE_COMPANION_*) read with the device's configuration, with
 * its modification date; a file already recorded, or one of the device's own configuration
 * files, is not added again. Nothing for a NULL device or name or an empty name. */
RTR_API void Rtr_Device_Companion_File_Add(RtrT_Device *device_ptr, const char *file_name, int32_t kind) noexcept;
/* The recorded files (RtrT_Device_Companion_File) in the order they were added; NULL when none. */
RTR_API PrgT_List *Rtr_Device_Companion_File_List_Get(const RtrT_Device *device_ptr) noexcept;
/* Moves the files recorded on `from` to `to` (those `to` has already are dropped). */
RTR_API void Rtr_Device_Companion_Files_Move(RtrT_Device *to, RtrT_Device *from) noexcept;
/* Releases one record of the list. */
RTR_API void Rtr_Device_Companion_File_Destroy(RtrT_Device_Companion_File *file) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Device, rtr_desc_ptr) == 16 && offsetof(RtrT_Device, extended_attr_list) == 56 &&
                  offsetof(RtrT_Device, intf_default_type) == 80 && offsetof(RtrT_Device, perf_metrics) == 104 &&
                  offsetof(RtrT_Device, companion_file_list) == 112 && sizeof(RtrT_Device) == 120,
              "plugin contract: RtrT_Device layout");
#endif

#endif
