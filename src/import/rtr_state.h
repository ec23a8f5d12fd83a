/* The run state of one import: the plugins it runs, the model-assistant files it applies, the
 * pre-parse states of the devices it imported (by device key), the LSPs it collected and, in
 * incremental runs, the model's objects as they were before the run. Rtr_State_Import is the
 * per-plugin, per-file import loop; link inference looks devices up here by host name. */
#ifndef PELLARIN_RTR_STATE_H
#define PELLARIN_RTR_STATE_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "import/rtr_plugin.h"
#include "import/rtr_preparse.h"
#include "prg.h"

extern "C" {

typedef struct RtrT_State {
    PrgT_List *plugin_lptr;                        /* RtrT_Router_Plugin, not owned */
    PrgT_List *assist_file_lptr;                   /* model-assistant file paths; list owned, paths not */
    PrgT_String_Hash_Table *possible_devices_hptr; /* sized from the plugins' estimates; unused */
    int32_t imported_count;
    int32_t reserved;
    PrgT_String_Hash_Table *imported_devices_hptr; /* RtrT_Preparser_State by device key, owned */
    PrgT_List *lsp_lptr;                           /* LSP records, owned */
    PrgT_List *existing_obj_lptr;                  /* incremental runs: the model's nodes and links */
} RtrT_State;

/* A new run state (pooled); NULL when out of memory. */
RTR_API RtrT_State *Rtr_State_Create(void) noexcept;
/* Destroys the lists (not the plugins nor the paths), the imported states, the LSP records,
 * the possible-devices table and the record; NULL-safe. */
RTR_API void Rtr_State_Destroy(RtrT_State *state_ptr) noexcept;
/* Appends the plugins of `plugin_lptr` in their order. */
RTR_API void Rtr_State_Plugins_Register(RtrT_State *state_ptr, const PrgT_List *plugin_lptr) noexcept;
/* The plugin at `position`, or NULL. */
RTR_API RtrT_Router_Plugin *Rtr_State_Plugin_Access(RtrT_State *state_ptr, int32_t position) noexcept;
RTR_API int32_t Rtr_State_Num_Plugins_Registered(RtrT_State *state_ptr) noexcept;
/* Moves the paths of `file_lptr` (from its head) to the run's assist-file list; it ends empty. */
RTR_API void Rtr_State_Model_Assistant_Cache_Init(RtrT_State *state_ptr, PrgT_List *file_lptr) noexcept;
/* Sizes the possible-devices table from the registered plugins' estimates (50 without one). */
RTR_API void Rtr_State_Registration_Init(RtrT_State *state_ptr) noexcept;
RTR_API void Rtr_State_Possible_Devices_Set(RtrT_State *state_ptr, int32_t size) noexcept;
/* The import loop; 1 when the user cancelled the progress bar, else 0. */
RTR_API int32_t Rtr_State_Import(RtrT_State *state_ptr) noexcept;
/* Keeps `preparser_ptr` under its device key (the run state owns it from now on) and counts it. */
RTR_API void Rtr_State_Add_Imported_Device(RtrT_State *state_ptr, RtrT_Preparser_State *preparser_ptr) noexcept;
RTR_API int32_t Rtr_State_Num_Devices_Imported(RtrT_State *state_ptr) noexcept;
/* The state stored under exactly `key`, or NULL. */
RTR_API RtrT_Preparser_State *Rtr_State_Device_By_Key_Access(RtrT_State *state_ptr, const char *key) noexcept;
/* 1 when the device under `key` is a switch (2) or router switch (4). */
RTR_API int32_t Rtr_State_Device_Is_Switch(RtrT_State *state_ptr, const char *key) noexcept;
/* 1 when the device under `key` is a router (1). */
RTR_API int32_t Rtr_State_Device_Is_Router(RtrT_State *state_ptr, const char *key) noexcept;

} /* extern "C" */

/* Internal: the node of the device under `key` is named `node_name` (a configured host name with
 * dots: its key spells them "_", its node name "-"). Kept for the life of the run state. */
void rtr_state_node_name_note(RtrT_State *state_ptr, const char *node_name, const char *key) noexcept;
/* Internal: the device key of the node named `node_name` that the run imported (NULL state: the
 * run under way); the name itself for any other node (the key and the node name of most devices
 * are one text). */
const char *rtr_state_device_key_of_node(const RtrT_State *state_ptr, const char *node_name) noexcept;

/* Internal: NULL when every device the run imported is keyed by its node's name; otherwise a new
 * table of the run's imported states under their nodes' names, for lookups by node (the caller
 * frees the table with prg_string_hash_table_free; the states stay the run's). */
PrgT_String_Hash_Table *rtr_state_devices_by_node_name_create(RtrT_State *state_ptr) noexcept;

/* Internal: releases the LSP records of a run state's list (with the objects of the LSPs never
 * installed) and the list (rtr_state_lsp.cpp). */
void rtr_state_lsp_list_destroy(PrgT_List *lsp_lptr) noexcept;

#endif
