/* The host's shared device-import services, as small stand-ins that do what the import module
 * relies on: the host file folders of the import (backup copies of configuration files, output
 * tables), the backup-name rule, the model-assessment records of the model completeness report,
 * the import log, the custom pre/post operations, the model-assistant cache of the services,
 * the link-inference option setters and the web-request (configlet) hooks. Each keeps what it
 * was given so tests can read it. */
#ifndef PELLARIN_HOST_DCI_IMPORT_H
#define PELLARIN_HOST_DCI_IMPORT_H

#include <stddef.h>
#include <stdint.h>

#include "dci_vendor.h"
#include "ets_handle.h"
#include "prg.h"

#ifdef __cplusplus
#define DCI_NOEXCEPT noexcept
extern "C" {
#else
#define DCI_NOEXCEPT
#endif

/* ---- host file folders ------------------------------------------------------------------- */

/* Folder kinds of the import. */
#define DCIC_TFILE_KIND_OT_FILES 148   /* show-command output tables */
#define DCIC_TFILE_KIND_CFG_BACKUP 149 /* backup copies of imported configuration files */
#define DCIC_TFILE_KIND_ARP_FILES 150  /* ARP output tables */

/* The folder under which the kinds' folders live (the project's folder); NULL or "" means the
 * current folder. The text is copied. */
PRG_API void Dci_Utility_Tfile_Root_Set(const char *root) DCI_NOEXCEPT;
PRG_API const char *Dci_Utility_Tfile_Root_Get(void) DCI_NOEXCEPT;
/* With `name` NULL: 1 when the folder of `kind` exists, its path into `path` (1024 bytes).
 * With a name: 1 when that file exists in the folder, its full path into `path`. */
PRG_API int32_t Dci_Utility_Cfg_File_Full_Path_Name_Get(const char *name, char *path, int32_t kind) DCI_NOEXCEPT;
/* Creates the folder of `kind` (and its parents); returns its path (allocated, prg_mem_free) or
 * NULL when it cannot be made. *created is set to 1 when it did not exist before. */
PRG_API char *Dci_Utility_Create_Tfile_Dir(int32_t kind, int32_t *created) DCI_NOEXCEPT;
/* Creates a new empty folder for temporary copies of configuration files below the folder root
 * ("dci_cfg_temp", else "dci_cfg_temp_1", ...); returns its path (allocated, prg_mem_free) or
 * NULL when none can be made. */
PRG_API char *Dci_Utility_Create_Cfg_Temp_Dir(void) DCI_NOEXCEPT;
/* Copies every file of `temp_dir` into `dest_dir`. A name the destination holds already gets a
 * unique one (Dci_Utility_Modify_Cfg_Name_If_Duplicate with the host name `file_to_host`, which
 * may be NULL, records for the file). Returns the number of files copied. */
PRG_API int32_t Dci_Utility_Temp_To_Tfile_Dir_Copy(const char *temp_dir, const char *dest_dir,
                                                   const PrgT_String_Hash_Table *file_to_host) DCI_NOEXCEPT;
/* Removes every file of the folder (not subfolders). */
PRG_API void Dci_Utility_Tfile_Dir_Contents_Delete(const char *path) DCI_NOEXCEPT;
/* Removes the host file entry `name` of `kind` (the folder of that name when it is empty). */
PRG_API void prg_tfile_remove(const char *name, int32_t kind) DCI_NOEXCEPT;
/* A file name for a backup copy that does not clash with `listing` (texts): the base name
 * itself when free, else "<stem>_<hostname>[_<n>]<ext>". A name that would leave its folder
 * ("/", "\" or a ".." name, empty) is made safe first. Allocated (prg_mem_free). */
PRG_API char *Dci_Utility_Modify_Cfg_Name_If_Duplicate(const char *name, const PrgT_List *listing,
                                                       const char *hostname) DCI_NOEXCEPT;
/* An allocated copy of the file name of `path` (folder removed). NULL for NULL. */
PRG_API char *Dci_Utility_Base_Name_Get(const char *path) DCI_NOEXCEPT;
/* Full (1) or incremental (0) import, told by the run driver. */
PRG_API void Dci_Utility_Set_Incremental_Import_Option(int32_t full) DCI_NOEXCEPT;
/* The current import kind: 0 configuration files (the out-values are set to 0). */
PRG_API int32_t Dci_Utility_Import_Type_Current_Get(int32_t *a, int32_t *b, int32_t *c) DCI_NOEXCEPT;
/* Sets the kind Dci_Utility_Import_Type_Current_Get returns (0 at load: configuration files;
 * 0, 1 and 4 are the configuration-file kinds, others the inventory server's). */
PRG_API void Dci_Utility_Import_Type_Current_Set(int32_t kind) DCI_NOEXCEPT;

/* ---- model-assessment (model completeness report) records ------------------------------ */

/* Where the records come from. */
typedef struct DciT_Mcr_Source_Info {
    int32_t kind; /* 0: configuration files */
    int32_t reserved;
} DciT_Mcr_Source_Info;
PRG_API extern DciT_Mcr_Source_Info DciG_Mcr_Source_Info;

/* One configuration-file record. */
typedef struct DciT_Mcr_Record_Cfg_File {
    DciT_Mcr_Source_Info source;
    char hostname[256];
    char file_name[1024];
    double date;    /* seconds; -2e+100 when unknown */
    int32_t status; /* 0 imported, 1 not imported */
    int32_t severity;
    int32_t code;
    int32_t reserved;
} DciT_Mcr_Record_Cfg_File;

/* Fills a record (texts cut to fit; NULL texts give ""). */
PRG_API void Dci_Mcr_Record_Cfg_File_Init(DciT_Mcr_Record_Cfg_File *record, const char *hostname, const char *file_name,
                                          double date, int32_t status, int32_t severity, int32_t code) DCI_NOEXCEPT;
/* Creates (empties) the database of the run. */
PRG_API void dci_create_model_assessment_database(int32_t incremental, int32_t flag) DCI_NOEXCEPT;
/* Drops the database (the records stay readable until the next create or clear). */
PRG_API void dci_destroy_model_assessment_database(void) DCI_NOEXCEPT;
/* Files a copy of the record. */
PRG_API void dci_model_assessment_add_record(const DciT_Mcr_Record_Cfg_File *record) DCI_NOEXCEPT;
/* Records filed since the last create or clear, and the i-th one (NULL out of range). */
PRG_API int32_t Dci_Model_Assessment_Records_Count(void) DCI_NOEXCEPT;
PRG_API const DciT_Mcr_Record_Cfg_File *Dci_Model_Assessment_Records_Get(int32_t i) DCI_NOEXCEPT;
PRG_API void Dci_Model_Assessment_Records_Clear(void) DCI_NOEXCEPT;
/* Records the configured host name of a node (kept as the last text given). */
PRG_API void Dci_Model_Assessment_Attr_Set(EtsT_Obj_Handle node, const char *text) DCI_NOEXCEPT;

/* ---- import log ---------------------------------------------------------------------------- */

typedef struct DciT_Log_Handle DciT_Log_Handle;
/* Opens the import log file; NULL when it cannot be opened. */
PRG_API DciT_Log_Handle *Dci_Log_File_Open(int32_t a, int32_t b) DCI_NOEXCEPT;
PRG_API void Dci_Utility_Log_File_Init(void) DCI_NOEXCEPT;
PRG_API void Dci_Log_Store_Handle_Set(DciT_Log_Handle *handle) DCI_NOEXCEPT;
/* Closes and releases the handle; NULL-safe. */
PRG_API void Dci_Log_Store_Close(DciT_Log_Handle *handle) DCI_NOEXCEPT;
PRG_API void Dci_Utility_Log_File_Close(void) DCI_NOEXCEPT;
/* Number of log files opened and not yet closed (tests). */
PRG_API int32_t Dci_Log_Open_Count(void) DCI_NOEXCEPT;

/* ---- custom operations, post-operations, model-assistant cache ------------------------------ */

PRG_API void Dci_Pre_Op_Custom_Run_Dci(void) DCI_NOEXCEPT;
PRG_API void Dci_Post_Op_Custom_Run_Dci(void) DCI_NOEXCEPT;
/* Loads the post-operation configuration (none in this host: the list stays empty). */
PRG_API void Dci_Post_Op_Configuration_Load(PrgT_List *all_procs, VosT_Boolean *select_array) DCI_NOEXCEPT;
PRG_API void Dci_Post_Op_Configuration_Invoke(PrgT_List *all_procs) DCI_NOEXCEPT;
/* Counters of the four calls above (tests). */
PRG_API int32_t Dci_Op_Calls_Count(int32_t which) DCI_NOEXCEPT; /* 0 pre, 1 post, 2 load, 3 invoke */
/* One router-switch specification of a model-assistant file: the router module's and the
 * switch's host names (texts owned by the file state). */
typedef struct DciT_Ma_Rtr_Switch {
    char *router_hostname;
    char *switch_hostname;
} DciT_Ma_Rtr_Switch;
/* The two host names of a specification; NULL for a NULL record. */
PRG_API const char *Dci_Ma_Rtr_Switch_Router_Hostname_Get(const DciT_Ma_Rtr_Switch *spec) DCI_NOEXCEPT;
PRG_API const char *Dci_Ma_Rtr_Switch_Switch_Hostname_Get(const DciT_Ma_Rtr_Switch *spec) DCI_NOEXCEPT;
/* Builds the run's model-assistant cache (dci_ma_cache_get) from the model-assistant files:
 * its interface table holds "host:interface" (dots of the host made "_") for both ends of every
 * link specification; no files, no cache. A second call replaces the first cache. */
PRG_API void dci_ma_cache_create(const PrgT_List *files) DCI_NOEXCEPT;
PRG_API void dci_ma_cache_destroy(void) DCI_NOEXCEPT;

/* ---- link inference options ----------------------------------------------------------------- */

PRG_API void Dci_Link_Push_Convert_To_Serial_Pref(int32_t pref) DCI_NOEXCEPT;
PRG_API void Dci_Link_Infer_Set_Tunnel_Cloud_Create(int32_t create) DCI_NOEXCEPT;
PRG_API void Dci_Vrf_Int_For_Link_Inference_Set(int32_t use) DCI_NOEXCEPT;
PRG_API void Dci_Init_Create_Sw_To_Conn_Aggr_Intf_Pref_Store(void) DCI_NOEXCEPT;
/* The last values given to the three setters: 0 serial pref, 1 tunnel cloud, 2 VRF (tests). */
PRG_API int32_t Dci_Link_Option_Get(int32_t which) DCI_NOEXCEPT;

/* ---- web requests (configlet validation service); never active in this host ----------------- */

PRG_API int32_t Dci_Brix_Is_Brix_Mode(void) DCI_NOEXCEPT;
PRG_API void Dci_Brix_Configlet_Val_File_Output_Set(const char *a, const char *b, const char *path) DCI_NOEXCEPT;
PRG_API PrgT_List *Dci_Brix_Configlet_Summary_List_Create(void) DCI_NOEXCEPT;
/* 1 when the file reads as text: it opens, holds no NUL byte in its first 4096 bytes, and at most
 * the fraction `max_binary` (0.0: none) of those bytes are control characters other than tab,
 * line feed, carriage return and form feed. An empty file is text. */
PRG_API int32_t Dci_File_Is_Ascii_Textfile(const char *path, double max_binary) DCI_NOEXCEPT;
/* Releases the web request's configlet summary (none outside a web request). */
PRG_API void Dci_Brix_Configlet_Summary_Destroy(void) DCI_NOEXCEPT;
/* The path of a mapping file built from the web request (prg_mem_free), NULL outside one. */
PRG_API char *Dci_Brix_Configlet_Val_Create_Mapping_File(void) DCI_NOEXCEPT;
PRG_API int32_t Sa_Brix_Context_Get(void) DCI_NOEXCEPT;
PRG_API void Sa_Brix_Current_Request_Log_Add(DciT_Log_Handle *handle, const char *name) DCI_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
