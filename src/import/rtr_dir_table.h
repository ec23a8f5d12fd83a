/* The directory table of an import run: one row per configuration directory and vendor. The
 * start dialog, automation tasks and configlet runs fill it; every plugin the run includes
 * receives it; the summary lists it. The file listing helpers turn it into file paths. */
#ifndef PELLARIN_RTR_DIR_TABLE_H
#define PELLARIN_RTR_DIR_TABLE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

/* Vendor codes of a row. */
#define RTRC_DIR_VENDOR_CISCO 7
#define RTRC_DIR_VENDOR_JUNIPER 16
#define RTRC_DIR_VENDOR_BOTH 32
/* The directory of a row that has none yet. */
#define RTRC_DIR_PLACEHOLDER "Specify..."

#ifdef __cplusplus
extern "C" {
#endif

/* One row. Plugin contract: append new members at the end only. */
typedef struct RtrT_Config_Dir_Table_Entry {
    int32_t added_in_dialog; /* 1 when added with Add Row or the extra row */
    int32_t vendor;          /* 7 Cisco, 16 Juniper, 32 both */
    char directory[512];     /* "Specify..." while none was chosen */
    VosT_Boolean include_subfolders;
} RtrT_Config_Dir_Table_Entry;

/* A new list of the paths of every file under the rows of `vendor` or of vendor 32, in table
 * order; NULL for a NULL table or when no row matches. Free with prg_list_destroy(list, 1). */
RTR_API PrgT_List *Rtr_Gui_Find_All_Files_By_Vendor(const PrgT_List *dir_table, int32_t vendor) noexcept;
/* A new list of the paths of the named files, or of the files in the named folders (recursing
 * into subfolders when `recurse` is nonzero); names are joined to `directory` when it is set.
 * NULL for a NULL or empty list. Free with prg_list_destroy(list, 1). */
RTR_API PrgT_List *Rtr_Gui_Find_All_Files(const char *directory, const PrgT_List *names, int32_t recurse) noexcept;

#ifdef __cplusplus
}
#endif

static_assert(offsetof(RtrT_Config_Dir_Table_Entry, vendor) == 4, "plugin contract");
static_assert(offsetof(RtrT_Config_Dir_Table_Entry, directory) == 8, "plugin contract");
static_assert(offsetof(RtrT_Config_Dir_Table_Entry, include_subfolders) == 520, "plugin contract");
static_assert(sizeof(RtrT_Config_Dir_Table_Entry) == 524, "plugin contract");

/* Internal: a row with vendor 7, "Specify...", no subfolders, added_in_dialog 0 (plain allocator). */
RtrT_Config_Dir_Table_Entry *rtr_config_dir_table_entry_create() noexcept;
/* Internal: creates a row, appends it to `table` and sets its members (at most 511 characters of
 * the directory); nothing without a table. Returns the row or NULL. */
RtrT_Config_Dir_Table_Entry *rtr_config_dir_table_add_entry(PrgT_List *table, int32_t added_in_dialog, int32_t vendor,
                                                            const char *directory, VosT_Boolean include_subfolders) noexcept;

#endif
