/* MSFC records: the switches with router modules (MSFC) that a plugin's pre-parse pass finds,
 * each module named by its serial number; the pairing of the modules' pre-parse states with the
 * switch's state, so the switch and its router module import as one router-switch; and the
 * dual-MSFC redundancy record of a router description (import/rtr_dmsfc_redundancy.h).
 * Records come from the host's plain allocator; texts are released with prg_mem_free. */
#ifndef PELLARIN_RTR_MSFC_H
#define PELLARIN_RTR_MSFC_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "import/rtr_dmsfc_redundancy.h"
#include "prg.h"

struct RtrT_Router_Desc;

extern "C" {

/* One router module of a switch. Plugin contract: field order and widths are fixed. */
typedef struct RtrT_DMSFC_MSFC_Info {
    int32_t plugin_value1;   /* the plugin's; 0 at creation */
    char *serial_number;     /* owned; key into the CDP serial-number table */
    char *module_device_key; /* NOT owned: set by the pairing from the CDP serial-number table */
    int32_t plugin_value2;   /* the plugin's; 0 at creation */
} RtrT_DMSFC_MSFC_Info;

/* One switch with router modules. Plugin contract: field order and widths are fixed. */
typedef struct RtrT_DMSFC_Device_Module_Info {
    char *switch_device_key; /* owned; the switch's device key (host name) */
    int32_t plugin_value1;   /* the plugin's; 0 at creation */
    int32_t plugin_value2;   /* the plugin's; 0 at creation */
    PrgT_List *msfc_lptr;    /* RtrT_DMSFC_MSFC_Info, owned with its elements; NULL at creation */
    char *plugin_text;       /* the plugin's; owned; NULL at creation */
} RtrT_DMSFC_Device_Module_Info;

/* The MSFC switch list (RtrT_DMSFC_Device_Module_Info), NULL until the first entry is added.
 * Set replaces the pointer without releasing the list it held (every run's start sets NULL). */
RTR_API void Rtr_MSFC_Switch_Info_List_Set(PrgT_List *list) noexcept;
RTR_API PrgT_List *Rtr_MSFC_Switch_Info_List_Get(void) noexcept;
/* Appends the entry (creating the list when there is none); an entry without switch device key
 * is not added and stays the caller's. NULL entry: nothing. */
RTR_API void Rtr_MSFC_Switch_Info_List_Entry_Add(RtrT_DMSFC_Device_Module_Info *entry) noexcept;
/* Destroys every entry and the list, and sets the list to NULL. */
RTR_API void Rtr_MSFC_Switch_Info_List_Destroy(void) noexcept;

/* New records (members zero, NULL); NULL when out of memory. */
RTR_API RtrT_DMSFC_Device_Module_Info *Rtr_DMSFC_Device_Module_Info_Create(void) noexcept;
/* Releases the key, the modules (serial numbers and records; not their module device keys), the
 * module list, the plugin text and the entry; NULL-safe. */
RTR_API void Rtr_DMSFC_Device_Module_Info_Destroy(RtrT_DMSFC_Device_Module_Info *entry) noexcept;
RTR_API RtrT_DMSFC_MSFC_Info *Rtr_DMSFC_MSFC_Info_Create(void) noexcept;
/* Releases the serial number and the record; NULL-safe. */
RTR_API void Rtr_DMSFC_MSFC_Info_Destroy(RtrT_DMSFC_MSFC_Info *msfc) noexcept;

/* A new redundancy record: MSFC mode 10, everything else 0 or NULL; NULL when out of memory. */
RTR_API RtrT_DMSFC_Redundancy_Info *Rtr_DMSFC_Redundancy_Info_Create(void) noexcept;
/* Releases the record and its three texts; NULL-safe. */
RTR_API void Rtr_DMSFC_Redundancy_Info_Destroy(RtrT_DMSFC_Redundancy_Info *info_ptr) noexcept;
/* The description's redundancy record, created and stored on first use; NULL for NULL. */
RTR_API RtrT_DMSFC_Redundancy_Info *Rtr_DMSFC_Redundancy_Info_Get(struct RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Stores copies of the non-NULL names, every "." replaced by "_"; creates the record when
 * missing. NULL description: nothing. */
RTR_API void Rtr_DMSFC_Redundancy_Hostnames_Set(struct RtrT_Router_Desc *rtr_desc_ptr, const char *designated,
                                                const char *non_designated) noexcept;

/* Pairs the router modules of the MSFC switch list with their switches in the plugin's pre-parse
 * table (RtrT_Preparser_State by device key): the surviving module state leaves the table and
 * hangs on the switch's state as its paired MSFC state, which then owns it. */
RTR_API void Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(PrgT_String_Hash_Table *preparse_table) noexcept;

} /* extern "C" */

static_assert(sizeof(RtrT_DMSFC_MSFC_Info) == 32 && offsetof(RtrT_DMSFC_MSFC_Info, serial_number) == 8 &&
                  offsetof(RtrT_DMSFC_MSFC_Info, module_device_key) == 16 && offsetof(RtrT_DMSFC_MSFC_Info, plugin_value2) == 24,
              "plugin contract: RtrT_DMSFC_MSFC_Info");
static_assert(sizeof(RtrT_DMSFC_Device_Module_Info) == 32 && offsetof(RtrT_DMSFC_Device_Module_Info, plugin_value1) == 8 &&
                  offsetof(RtrT_DMSFC_Device_Module_Info, msfc_lptr) == 16 &&
                  offsetof(RtrT_DMSFC_Device_Module_Info, plugin_text) == 24,
              "plugin contract: RtrT_DMSFC_Device_Module_Info");
static_assert(sizeof(RtrT_DMSFC_Redundancy_Info) == 64 && offsetof(RtrT_DMSFC_Redundancy_Info, msfc_mode) == 16 &&
                  offsetof(RtrT_DMSFC_Redundancy_Info, designated_msfc_name) == 24 &&
                  offsetof(RtrT_DMSFC_Redundancy_Info, non_designated_msfc_name) == 32 &&
                  offsetof(RtrT_DMSFC_Redundancy_Info, reserved4) == 40 &&
                  offsetof(RtrT_DMSFC_Redundancy_Info, supervisor_type) == 48,
              "plugin contract: RtrT_DMSFC_Redundancy_Info");

#endif
