/* The per-device operations around the import loop: the two import filters that refuse or
 * reshape a parsed device (partial router-switches, layer-3-only imports), the combination of
 * a switch's record with its router module's record, and the backup copies of a device's
 * configuration files with the table from backup file name to host name. */
#ifndef PELLARIN_RTR_STATE_FILTERS_H
#define PELLARIN_RTR_STATE_FILTERS_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "vos_file.h"

struct RtrT_Device;

extern "C" {

/* Backup file name -> copy of the device's host name; NULL until the first entry of a run. */
RTR_API extern PrgT_String_Hash_Table *rtr_state_file_and_hostname_hptr;

/* Refuses a router whose description has the physical interface "Unassigned (VLAN)" (the
 * layer-3 part of a switch whose layer-2 file is missing): records it and releases the device
 * (description, record). 1 when refused, else 0. */
RTR_API int32_t Rtr_State_Invalid_Router_Switch_Remove(struct RtrT_Device *device_ptr) noexcept;
/* Layer-3-only imports: refuses (records, releases) a switch and returns 1; leaves the other
 * devices (returns 0). */
RTR_API int32_t Rtr_State_Layer3_Only_Router_Switch_Modify(struct RtrT_Device *device_ptr) noexcept;
/* Makes the switch record a router switch carrying the router module's description and
 * management data, and destroys the router module's record (not its management record). 1. */
RTR_API int32_t Rtr_State_Devices_Combine(struct RtrT_Device *switch_device_ptr, struct RtrT_Device *router_device_ptr) noexcept;
/* Copies the device's configuration files into the backup folder `folder` (names made unique
 * against `listing` and kept inside the folder) and points the description at the copies. A
 * copy that fails is reported (message window, summary) and the original name kept. With
 * `record` set, each copy's name is entered in rtr_state_file_and_hostname_hptr. */
RTR_API void Rtr_State_Copy_Cfg_File_To_Cfd_Dir(struct RtrT_Device *device_ptr, const char *folder, PrgT_List *listing,
                                                int32_t record) noexcept;

} /* extern "C" */

#endif
