/* Device node creation: each parsed device becomes one import object of the run's import model
 * (named from its original hostname with "." turned into "-", or "Unknown_Device_<n>" without
 * one), converted into the current model at once; the node of the device is returned. In merge
 * and reimport runs a device whose name matches an existing node keeps that node's place. */
#ifndef PELLARIN_RTR_NETWORK_IMPORT_H
#define PELLARIN_RTR_NETWORK_IMPORT_H

#include <string>

#include "core/rtr_export.h"
#include "ets_import_model.h"
#include "prg.h"

typedef struct RtrT_Device RtrT_Device;
typedef struct RtrT_State RtrT_State;

extern "C" {
/* Adds the device to the import model, converts it and returns the converted node whose "name"
 * equals the device name; the invalid handle when there is none (no hostname at all, or a
 * device skipped as unchanged). `existing_hptr` (node name -> EtsT_Obj_Handle copy) may be NULL. */
RTR_API EtsT_Obj_Handle Rtr_Network_Import_Device(EtsT_Nt_Import_Model *imp_model_ptr, RtrT_Device *device_ptr,
                                                  PrgT_String_Hash_Table *existing_hptr) noexcept;
/* Adds one device to an import model (no conversion). from_state 1 when the device comes from an
 * import state: the PVCs of a matching existing node are removed first. */
RTR_API void rtr_network_incremental_single_device_add(RtrT_State *state_ptr, RtrT_Device *device_ptr,
                                                       EtsT_Nt_Import_Model *imp_model_ptr, PrgT_String_Hash_Table *existing_hptr,
                                                       int from_state) noexcept;
/* A new table of the current model's nodes by "name", each value an allocated copy of the node's
 * handle (the owner frees them with prg_mem_free); NULL when the model has no node. */
RTR_API PrgT_String_Hash_Table *rtr_network_incremental_create_hash(void) noexcept;
/* Batch entries: build and convert an import model for a list of RtrT_Device*, mark the
 * converted nodes and return the list of converted objects (the caller destroys it). The first
 * matches existing nodes and keeps its import model; the second puts every device under
 * "Imported Network" and destroys its import model. */
RTR_API EtsT_Obj_List *rtr_network_incremental_create(RtrT_State *rtr_state_ptr, PrgT_List *device_lptr) noexcept;
RTR_API EtsT_Obj_List *rtr_network_incremental_create_with_no_hostname_check(RtrT_State *rtr_state_ptr,
                                                                             PrgT_List *device_lptr) noexcept;
}

/* The device loop of the batch entries. */
void rtr_network_incremental_devices_add(RtrT_State *state_ptr, PrgT_List *device_lptr, EtsT_Nt_Import_Model *imp_model_ptr,
                                         PrgT_String_Hash_Table *existing_hptr) noexcept;
/* 1 when the device's files are newer than the dates the node's "Import Information" records. */
VosT_Boolean rtr_network_incremental_timestamp_check(RtrT_Device *device_ptr, EtsT_Obj_Handle node_obj_h) noexcept;
/* The date recorded for that file type in the node's "Import Information", -1 when none. */
int32_t rtr_network_incr_src_to_date(EtsT_Obj_Handle obj_handle, int32_t info_type) noexcept;
/* Sets "creation source", "creation data" and "creation timestamp" on the converted nodes of the
 * list, except nodes whose "creation data" contains "TOVISI". NULL-safe. */
void rtr_network_incremental_attr_set(EtsT_Obj_List *imp_obj_lptr) noexcept;
/* The device name of a device: an allocated copy (prg_mem_free) of the original hostname with "."
 * turned into "-", or "Unknown_Device_<n>" from the process's unknown-device counter. */
char *rtr_network_device_name_make(RtrT_Device *device_ptr) noexcept;
/* The name the build gives the node of a device that has an original hostname: that hostname
 * with "." turned into "-" ("r1.lab" gives "r1-lab"); empty without one (the build numbers such a
 * device, so no existing node can be its node). Merges and reimports find existing nodes by it. */
std::string rtr_network_device_node_name(const RtrT_Device *device_ptr);

#endif
