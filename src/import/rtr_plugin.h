/* The vendor plugin contract: the record `RtrT_Router_Plugin` that the module creates for every
 * loaded plugin module and that the plugin's initialisation function fills, the plugin's entry
 * points, its file selection record, and the functions the module exports to plugins for the
 * record and for turning host object ids into text.
 *
 * A plugin module "<name>_rtr_plugin" exports "<name>_rtr_plugin_init"; it is called once at
 * start-up with a fresh record whose `name` and `shobj_handle` are set, and accepts by returning
 * RTRC_PLUGIN_INIT_OK (8). In one run the module calls, per included plugin: `dir_table_proc`
 * (dialog, automation and configlet runs), `estimate_proc`, then plugin by plugin `skip_proc`,
 * `preparse_proc` and `parse_proc` for each pre-parsed file.
 *
 * The records below are shared with plugins compiled separately: their field order and widths
 * are fixed. Append new members at the end only. */
#ifndef PELLARIN_IMPORT_RTR_PLUGIN_H
#define PELLARIN_IMPORT_RTR_PLUGIN_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"
#include "prg_dl.h"

extern "C" {

typedef struct RtrT_Router_Plugin RtrT_Router_Plugin;
typedef struct RtrT_Device RtrT_Device;                   /* one parsed device */
typedef struct RtrT_Preparser_State RtrT_Preparser_State; /* one pre-parsed file */

/* Result of an initialisation function that accepts the plugin. */
#define RTRC_PLUGIN_INIT_OK 8
/* Values of `vendor_index`. */
#define RTRC_PLUGIN_VENDOR_CISCO 0
#define RTRC_PLUGIN_VENDOR_JUNIPER 1
/* Size of the directory buffer given to `browse_proc`. */
#define RTRC_PLUGIN_DIRECTORY_SIZE 512
/* Size of the scratch area given to `parse_proc`. */
#define RTRC_PLUGIN_PARSE_SCRATCH_SIZE 32
/* Options text of a new record. */
#define RTRC_PLUGIN_OPTIONS_INITIAL "<no options set yet>"

/* The plugin's initialisation function "<name>_rtr_plugin_init": 8 accepts, anything else
 * refuses (the module is then unloaded and the record destroyed). */
typedef int32_t (*RtrT_Plugin_Init_Proc)(RtrT_Router_Plugin *plugin);
/* Browses for the directory of one directory-table row; `directory` is a buffer of
 * RTRC_PLUGIN_DIRECTORY_SIZE bytes. Returns 1 when the user chose a directory, written into it. */
typedef int32_t (*RtrT_Plugin_Browse_Proc)(RtrT_Router_Plugin *plugin, char *directory);
/* Receives the run's directory table (a list of RtrT_Config_Dir_Table_Entry, owned by the run). */
typedef void (*RtrT_Plugin_Dir_Table_Proc)(RtrT_Router_Plugin *plugin, PrgT_List *dir_table);
/* The number of devices the plugin expects in this run (optional). */
typedef int32_t (*RtrT_Plugin_Estimate_Proc)(void);
/* 1 asks to be passed over in this run (optional). */
typedef int32_t (*RtrT_Plugin_Skip_Proc)(void);
/* Pre-parses the plugin's files: a table of RtrT_Preparser_State by device key. Setting
 * *cancel to 1 ends the run's plugin loop. The run takes the table and its states over: it keeps
 * the states of the devices it imports and releases the table and every other state (except one
 * that another state carries as its paired MSFC state); the plugin releases none of them. */
typedef PrgT_String_Hash_Table *(*RtrT_Plugin_Preparse_Proc)(RtrT_Router_Plugin *plugin, int32_t *cancel);
/* Parses one pre-parsed file into a new device record (the module takes it over), or NULL for
 * a file it cannot import. `scratch` is RTRC_PLUGIN_PARSE_SCRATCH_SIZE bytes, uninitialised. */
typedef RtrT_Device *(*RtrT_Plugin_Parse_Proc)(RtrT_Preparser_State *state, void *scratch);

/* The head of the plugin's file selection record; the plugin owns the record and may follow
 * these members with its own. The module sets `explicit_files` to 1 and inserts copies of file
 * paths at the head of `files` when a run imports given files instead of directories; the
 * plugin consumes and resets both. */
typedef struct RtrT_Plugin_File_Selection {
    int32_t explicit_files; /* 1 when `files` lists the files to import */
    int32_t reserved;       /* alignment; zero */
    PrgT_List *files;       /* texts (paths) releasable with prg_mem_free */
} RtrT_Plugin_File_Selection;

/* One loaded plugin. */
struct RtrT_Router_Plugin {
    char *name;                                /* module file name less "_rtr_plugin"; owned */
    char *vendor_name;                         /* set by the plugin; owned; not read by the module */
    RtrT_Plugin_File_Selection *selection_ptr; /* the plugin's file selection record; set by init */
    void *reserved1;                           /* not used by the module */
    void *reserved2;                           /* not used by the module */
    char *options_str;                         /* options text, last directory chosen; owned */
    RtrT_Plugin_Browse_Proc browse_proc;       /* required */
    RtrT_Plugin_Preparse_Proc preparse_proc;   /* required */
    RtrT_Plugin_Parse_Proc parse_proc;         /* required */
    RtrT_Plugin_Estimate_Proc estimate_proc;   /* optional: NULL counts 50 devices */
    RtrT_Plugin_Skip_Proc skip_proc;           /* optional */
    PrgT_Dl_Shobj_Handle shobj_handle;         /* the loaded plugin module */
    int32_t status;                            /* 8 once init accepted; 0 before */
    void *reserved3;                           /* not used by the module */
    int32_t vendor_index;                      /* RTRC_PLUGIN_VENDOR_CISCO or _JUNIPER */
    RtrT_Plugin_Dir_Table_Proc dir_table_proc; /* required */
    void *reserved4;                           /* not used by the module */
    void *reserved5;                           /* not used by the module */
};

/* The loaded plugins (RtrT_Router_Plugin pointers) in load order; filled at start-up only. */
RTR_API extern PrgT_List rtr_plugin_list;
/* Position in rtr_plugin_list of the last loaded Cisco (vendor index 0) plugin; -1 when none. */
RTR_API extern int32_t rtr_cisco_plugin_index;
/* Position in rtr_plugin_list of the last loaded Juniper (vendor index 1) plugin; -1 when none. */
RTR_API extern int32_t rtr_juniper_plugin_index;

/* Module start-up, called by the host once after loading the module: loads the support
 * modules and every "*_rtr_plugin" module of the host's module folder, and registers the
 * import option "Import from Device Configurations". */
RTR_API void pellarin_ets_init(void) noexcept;

/* A new record: all members zero, `options_str` "<no options set yet>". NULL when out of
 * memory. Release with Rtr_Plugin_Destroy. */
RTR_API RtrT_Router_Plugin *Rtr_Plugin_Create(void) noexcept;
/* Releases the record and its three texts; NULL-safe. The module and the file selection
 * record are left alone. */
RTR_API void Rtr_Plugin_Destroy(RtrT_Router_Plugin *plugin) noexcept;
/* Set `name`, `vendor_name` or `options_str` to a copy of `text`: nothing changes when the
 * member already holds an equal text (case-sensitive) or when either argument is NULL. */
RTR_API void Rtr_Plugin_Name_Set(RtrT_Router_Plugin *plugin, const char *text) noexcept;
RTR_API void Rtr_Plugin_Vendor_Name_Set(RtrT_Router_Plugin *plugin, const char *text) noexcept;
RTR_API void Rtr_Plugin_Options_Set(RtrT_Router_Plugin *plugin, const char *text) noexcept;
/* The `options_str` member itself (not a copy; owned by the record); NULL for NULL. */
RTR_API char *Rtr_Plugin_Options_Get(RtrT_Router_Plugin *plugin) noexcept;

/* Writes the host object id as decimal text without group commas into `buffer` of `size`
 * bytes, cut to fit. */
RTR_API void Rtr_Str_From_Objid(int64_t objid, size_t size, char *buffer) noexcept;
/* The same text in a module-static buffer of 512 bytes that every call overwrites. */
RTR_API char *Rtr_Objid_To_Str(int64_t objid) noexcept;

} /* extern "C" */

/* The plugin contract's layout on the 64-bit platforms the module is built for. */
static_assert(sizeof(void *) == 8, "the plugin contract is defined for 64-bit builds");
static_assert(sizeof(PrgT_Dl_Shobj_Handle) == 16, "module handle is two 64-bit words");
static_assert(offsetof(RtrT_Plugin_File_Selection, explicit_files) == 0, "plugin contract");
static_assert(offsetof(RtrT_Plugin_File_Selection, files) == 8, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, name) == 0, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, vendor_name) == 8, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, selection_ptr) == 16, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, reserved1) == 24, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, reserved2) == 32, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, options_str) == 40, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, browse_proc) == 48, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, preparse_proc) == 56, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, parse_proc) == 64, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, estimate_proc) == 72, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, skip_proc) == 80, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, shobj_handle) == 88, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, status) == 104, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, reserved3) == 112, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, vendor_index) == 120, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, dir_table_proc) == 128, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, reserved4) == 136, "plugin contract");
static_assert(offsetof(RtrT_Router_Plugin, reserved5) == 144, "plugin contract");
static_assert(sizeof(RtrT_Router_Plugin) == 152, "plugin contract");

#endif
