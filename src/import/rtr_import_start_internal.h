/* The start of a run as the import folder sees it: the start state of one run, the module data
 * the start dialog and the driver share, and the table through which the run itself (the core of
 * a run, declared in run/run_core.h) is started. */
#ifndef PELLARIN_RTR_IMPORT_START_INTERNAL_H
#define PELLARIN_RTR_IMPORT_START_INTERNAL_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

/* The start state of one run. */
typedef struct RtrT_Start_Dbox_State {
    int32_t mode;            /* 0 full, 1 merge, 2 reimport selected, 3 reimport modified */
    VosT_Boolean ok_pressed; /* the run goes ahead only when 1 */
    PrgT_List *assist_files; /* model-assistant file names (owned texts) */
    PrgT_List *plugins;      /* RtrT_Router_Plugin, not owned */
    PrgT_List *dir_table;    /* RtrT_Config_Dir_Table_Entry, owned */
} RtrT_Start_Dbox_State;

extern "C" {
/* Network numbers of the existing model's shut-down serial interfaces, for one run. */
RTR_API extern PrgT_String_Hash_Table *hash_convert_to_serial_ptr;
/* The host's post-operation tables. */
RTR_API extern PrgT_List *RtrI_All_Post_Procs_List;
RTR_API extern VosT_Boolean RtrI_Select_Post_Procs_Array[28];
RTR_API extern PrgT_List *RtrI_Select_Post_Procs_List;
/* Opens the model completeness report. */
RTR_API void rtr_import_create_mcr_report_proc(void) noexcept;
}

/* The chosen model-assistant file names (owned texts); the dialog's popup choices; the flag
 * that asks the assist-file table to rebuild its choices. */
extern PrgT_List *rtr_import_assist_files;
extern PrgT_List *rtr_import_assist_choices;
extern int32_t rtr_import_assist_choices_stale;

/* A start state with `mode` 0 and `ok_pressed` 0 and three empty lists; NULL out of memory. */
RtrT_Start_Dbox_State *rtr_core_start_dbox_state_create() noexcept;
/* Releases the assist-file texts and the directory rows, not the plugins, and the record. */
void rtr_core_start_dbox_state_destroy(RtrT_Start_Dbox_State *state) noexcept;

/* The start of a run as the import's runs without the start dialog (the configlet run and the
 * automation task "Import Topology from Device Configurations") call it: the run itself lives at
 * the top of the module, which knows every family, and fills this table when the module is
 * loaded (run/run_core.cpp). A slot left empty starts nothing. */
struct RtrT_Import_Run_Start {
    /* rtr_import_load_options */
    void (*load_options)(int32_t configlet) noexcept;
    /* rtr_import_start_core */
    void (*start_core)(RtrT_Start_Dbox_State *state, int32_t automated, int32_t configlet) noexcept;
};
extern RtrT_Import_Run_Start rtr_import_run_start;

#endif
