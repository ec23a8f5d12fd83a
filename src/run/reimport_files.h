/* Reimport of selected (mode 2) and modified (mode 3) devices as the run drives it: the files
 * recorded in the nodes' "Import Information" are chosen and handed to the vendor plugins
 * (import/rtr_import_reimport.h), and the run's plugins become exactly those that received
 * files. Merge and reimport runs also collect the network numbers of the model's shut-down
 * serial interfaces in hash_convert_to_serial_ptr. */
#ifndef PELLARIN_RUN_REIMPORT_FILES_H
#define PELLARIN_RUN_REIMPORT_FILES_H

#include <stdint.h>

#include "ets_obj.h"
#include "ets_objlist.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_import_start_internal.h"

/* Chooses the files of the selected objects (mode 2) or of every node (other modes) and rebuilds
 * the start state's plugin list. */
void rtr_import_incremental_selected_init(RtrT_Start_Dbox_State *state, int32_t mode) noexcept;
/* The same over a given list of objects (the selection or the model's nodes). */
void rtr_import_incremental_objects_init(RtrT_Start_Dbox_State *state, int32_t mode, const EtsT_Obj_List *objects) noexcept;
/* Whether the node named `name` is one the last choice of files of a reimport took (its files
 * handed to the plugins): the network build takes such a device as changed whatever its file
 * dates say to the second. */
bool rtr_reimport_node_chosen(const char *name) noexcept;
/* True when the file was modified after the import date text. */
bool rtr_import_incremental_file_modified(const char *path, const char *import_date) noexcept;
/* Merge runs: the shut-down serial networks of every node with "Import Information". */
void rtr_store_serial_intfs_in_hash_for_incremental_merge(void) noexcept;
/* Enters the network numbers of the table's shut-down serial interfaces (and, below such a row,
 * of its subinterfaces) into hash_convert_to_serial_ptr. */
void rtr_store_serial_intfs_in_hash(EtsT_Obj_Handle node, EtsT_Obj_Handle table) noexcept;

#endif
