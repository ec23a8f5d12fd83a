/* Services of the import driver that node creation and the network build call. The import
 * driver defines them; src/network/rtr_network_pending_weak.cpp holds weak stand-ins until it
 * does. */
#ifndef PELLARIN_RTR_NETWORK_IMPORT_SERVICES_H
#define PELLARIN_RTR_NETWORK_IMPORT_SERVICES_H

#include "ets_obj.h"
#include "prg.h"

typedef struct RtrT_Device RtrT_Device;
typedef struct RtrT_State RtrT_State;

/* Copies the device's source files into `folder` under names unique against `listing` and points
 * the device at the copies; with `record_hostname` set also records copy name -> host name. */
void Rtr_State_Copy_Cfg_File_To_Cfd_Dir(RtrT_Device *device_ptr, const char *folder, PrgT_List *listing,
                                        int record_hostname) noexcept;
/* Ends a run: summary file, state destruction, post-operations. */
void rtr_network_import_complete_callback(RtrT_State *state_ptr) noexcept;
/* Reconnects the stored links of an incremental import over an inventory-server network. */
void rtr_state_dci_over_tovisi_link_connect(EtsT_Obj_Handle model) noexcept;
/* Deletes the external-AS nodes of an earlier import that have no connections. */
void rtr_state_remove_unconnected_inferred_devices(EtsT_Obj_Handle model) noexcept;

#endif
