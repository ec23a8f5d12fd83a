/* The run's helpers of the per-device operations around the import loop: the backup copy of one
 * file, the table from backup file name to host name, the release of a finished device and its
 * model-assessment record. */
#ifndef PELLARIN_RUN_STATE_IMPORT_FILTERS_H
#define PELLARIN_RUN_STATE_IMPORT_FILTERS_H

#include <stdint.h>

#include "import/rtr_state_filters.h"
#include "prg.h"
#include "vos_file.h"

struct RtrT_Device;

/* Copies `source` into `folder` under a unique name; returns the name (prg_mem_free) with the
 * copy's modification time in *date, or NULL for a NULL source or a failed copy. */
char *rtr_state_copy_cfg_file_to_cfd_dir_core(const char *source, const char *folder, const char *hostname, PrgT_List *listing,
                                              VosT_Date *date) noexcept;
void rtr_state_file_and_hostname_in_hash_store(const char *file_name, const char *hostname) noexcept;
PrgT_String_Hash_Table *rtr_state_file_and_hostname_hptr_get() noexcept;
void rtr_state_file_and_hostname_hptr_set(PrgT_String_Hash_Table *table) noexcept;
/* Releases a device the loop has finished with: description, record (management record too). */
void rtr_state_device_release(struct RtrT_Device *device_ptr) noexcept;
/* Files a model-assessment record for a device's source file. */
void rtr_state_mcr_record_add(struct RtrT_Device *device_ptr, double date, int32_t status, int32_t severity,
                              int32_t code) noexcept;
/* A routing module's file imported as a plain router (no filter made it a router-switch or left
 * it out): the marker interface that told the filters what it is goes, as the file has no such
 * interface. */
void rtr_state_partial_router_switch_marker_remove(struct RtrT_Device *device_ptr) noexcept;

#endif
