/* The import summary record: what one import run did (start and end, mode, option snapshot,
 * devices created per class and vendor, skipped files and objects with their reasons, devices
 * missing information, model-assistant files, configlet lines). One summary is current at a
 * time; the run driver creates and initialises it, the import loop, the plugins and the network
 * build fill it, and the summary file writer prints it. */
#ifndef PELLARIN_RTR_SUMMARY_H
#define PELLARIN_RTR_SUMMARY_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

struct RtrT_Device;

/* The device classes counted per vendor (the rows of device_counts). */
#define RTRC_SUMMARY_ROUTERS 0
#define RTRC_SUMMARY_MULTILAYER 1 /* multilayer switches and every other kind */
#define RTRC_SUMMARY_SWITCHES 2
#define RTRC_SUMMARY_FIREWALLS 3
#define RTRC_SUMMARY_CLASSES 4
#define RTRC_SUMMARY_VENDORS 30

/* Plugin contract and outside callers write members directly: append new members at the end
 * only. Texts are owned by the record unless noted; lists are PrgT_List. */
typedef struct RtrT_Summary {
    char *file_path;      /* path of the summary file last written */
    int32_t start_time;   /* host date, seconds */
    int32_t end_time;     /* host date, seconds; set by the network build */
    int32_t import_mode;  /* 0 replace, 1 merge, 2 reimport selected, 3 modified */
    char *cisco_dir;      /* outside callers only */
    char *juniper_dir;    /* outside callers only */
    PrgT_List *dir_table; /* RtrT_Config_Dir_Table_Entry rows, owned copies */
    VosT_Boolean ebgp_node_create;
    VosT_Boolean edge_lan_create;
    VosT_Boolean pvc_create;
    VosT_Boolean logging_enabled;
    VosT_Boolean tunnel_cloud_create;
    VosT_Boolean full_models;
    VosT_Boolean links_create;
    VosT_Boolean chassis_missing_modules;
    VosT_Boolean hosts_import;
    VosT_Boolean tunnel_connection_create;
    VosT_Boolean group_subnets;
    VosT_Boolean benchmark_info;
    VosT_Boolean debug_info;
    VosT_Boolean server_config_files;
    VosT_Boolean ma_being_used; /* 1 at creation */
    PrgT_List *ma_files;        /* owned copies of the texts */
    char *cdp_ma_file;
    PrgT_List *no_cdp_devices;         /* owned texts */
    PrgT_List *no_vlan_devices;        /* owned texts */
    PrgT_List *incomplete_lsp_devices; /* owned texts */
    int32_t ia_data_rate_found;
    int32_t ia_data_rate_resolved;
    int32_t ia_unnumbered_found;
    int32_t ia_unnumbered_resolved;
    VosT_Boolean ia_applied;
    PrgT_List *ia_ma_files;     /* owned texts */
    PrgT_List *skipped_files;   /* RtrT_Summary_Skipped_File, owned */
    PrgT_List *skipped_objects; /* RtrT_Summary_Skipped_File, owned */
    int32_t skipped_count;
    int32_t imported_count;
    PrgT_List *inferred_devices;   /* RtrT_Summary_Inferred_Device, owned */
    PrgT_List *no_version_devices; /* owned texts */
    char *connection_info;
    VosT_Boolean from_archive;
    VosT_Boolean skip_server_connection;
    PrgT_List *node_groups;       /* owned texts; empty list at creation */
    PrgT_List *link_load_sources; /* owned texts; empty list at creation */
    PrgT_List *flow_types;        /* owned texts; empty list at creation */
    VosT_Boolean server_import;
    int32_t flows_imported;
    int32_t links_imported;
    int32_t pvcs_imported;
    int32_t devices_added;
    int32_t devices_deleted;
    int32_t devices_fwd_table_only;
    int32_t links_deleted;
    int32_t flows_deleted;
    int32_t lsps_deleted;
    int32_t devices_changed;
    int32_t links_changed;
    int32_t flows_changed;
    int32_t lsps_changed;
    int32_t skipped_flows;
    int32_t lsps_imported;
    int32_t skipped_lsps;
    int32_t skipped_pvcs;
    int32_t skipped_links;
    VosT_Boolean show_summary;
    VosT_Boolean use_connection_info;
    char *server_name;
    int32_t server_port; /* 900 at creation */
    int32_t erx_router_count;
    int32_t uncounted_devices;
    int32_t device_counts[RTRC_SUMMARY_CLASSES][RTRC_SUMMARY_VENDORS];
    int32_t dual_msfc_count;
    int32_t checkpoint_unix_count;
    int32_t checkpoint_windows_count;
    int32_t host_count;
    PrgT_List *configlet_lines;            /* owned texts unless configlet_lines_external */
    VosT_Boolean logical_subnets_created;  /* 1 made, 0 not (location information given), -1 not decided */
    PrgT_List *filter_warnings;            /* owned texts */
    VosT_Boolean configlet_lines_external; /* 1: the list belongs to the web-request service */
    PrgT_List *backup_failures;            /* owned texts: files whose backup copy failed */
    PrgT_List *reread_devices;             /* owned texts: the nodes a reimport of selected or modified
                                            * devices read again, by name, in the order read */
    PrgT_List *statement_reports;          /* owned texts: every statement the message window reported
                                            * (not read, malformed, read but not placed), those it
                                            * folded into a count included, each as "FILE\tREPORT" */
} RtrT_Summary;

/* Skipped-file reasons for a file that is no regular file or is too large to read, beyond the
 * general "does not exist or cannot be read" (1); either parser may pass them. */
#define RTRC_SUMMARY_SKIP_NAMED_PIPE 21
#define RTRC_SUMMARY_SKIP_SOCKET 22
#define RTRC_SUMMARY_SKIP_DEVICE 23
#define RTRC_SUMMARY_SKIP_FOLDER 24
#define RTRC_SUMMARY_SKIP_TOO_LARGE 25
/* A configuration in a syntax of another vendor than the parser's (an IOS file in a folder
 * chosen for the Juniper plugin): the parser that passed it names itself. */
#define RTRC_SUMMARY_SKIP_OTHER_VENDOR 26
/* A file that holds no configuration (empty, or blanks and comments alone), and a text that is no
 * configuration of a supported device (a README, notes); either parser may pass them. */
#define RTRC_SUMMARY_SKIP_NO_CONFIGURATION 27
#define RTRC_SUMMARY_SKIP_NOT_CONFIGURATION 28

/* One skipped file, device, flow, link, PVC or LSP. Texts owned. */
typedef struct RtrT_Summary_Skipped_File {
    char *name;
    VosT_Boolean cisco_skipped;
    int32_t cisco_reason;
    VosT_Boolean juniper_skipped;
    int32_t juniper_reason;
    int32_t link_reason; /* 22 to 26 */
    VosT_Boolean duplicate;
    VosT_Boolean new_device_over_server;
    VosT_Boolean no_layer2_config;
    char *other_name;
    VosT_Boolean flow;
    VosT_Boolean link;
    VosT_Boolean pvc;
    VosT_Boolean lsp;
    char *flow_node;
    char *flow_interface;
    char *end1_node;
    char *end2_node;
    char *end1_interface;
    char *end2_interface;
} RtrT_Summary_Skipped_File;

typedef struct RtrT_Summary_Inferred_Device {
    char *name;
    int32_t kind;
} RtrT_Summary_Inferred_Device;

/* ---- lifetime and the current summary ---- */
/* A new record with the initial values; it does not become current. */
RTR_API RtrT_Summary *Rtr_Summary_Create(void) noexcept;
/* Frees the record and everything it owns. NULL-safe. */
RTR_API void Rtr_Summary_Destroy(RtrT_Summary *summary_ptr) noexcept;
RTR_API void Rtr_Summary_Set(RtrT_Summary *summary_ptr) noexcept;
/* The current summary or NULL; not owned by the caller. */
RTR_API RtrT_Summary *Rtr_Summary_Access(void) noexcept;
RTR_API void Rtr_Summary_Store_Old_Ptr(void) noexcept;
RTR_API void Rtr_Summary_Temp_Hold_Set(void) noexcept;
RTR_API void Rtr_Summary_From_Hold_Retrive(void) noexcept;
/* Makes the record current and takes the option snapshot; ma_files_applied_lptr's texts stay
 * owned by the caller. */
RTR_API void Rtr_Summary_Init(RtrT_Summary *summary_ptr, int32_t start_time, int32_t import_mode,
                              PrgT_List *ma_files_applied_lptr) noexcept;
/* Sets ma_being_used of the current summary; nothing when there is none. */
RTR_API void Rtr_Summary_Set_Ma_Use(VosT_Boolean ma_being_used) noexcept;

/* ---- skipped items (texts copied; the file adders do nothing for NULL or a configlet run) ---- */
RTR_API void Rtr_Summary_Skipped_File_Add(RtrT_Summary *summary_ptr, const char *file_name_str, int32_t reason,
                                          int32_t parser) noexcept;
RTR_API void Rtr_Summary_Skipped_File_Duplicate_Add(RtrT_Summary *summary_ptr, const char *file_name_str,
                                                    const char *hostname_str) noexcept;
RTR_API void Rtr_Summary_Skipped_File_New_Dev_DCI_Over_TOVISI_Add(RtrT_Summary *summary_ptr, const char *file_name_str) noexcept;
RTR_API void Rtr_Summary_Skipped_File_No_Layer2_Config_Add(RtrT_Summary *summary_ptr, const char *file_name_str,
                                                           const char *switch_name_str) noexcept;
RTR_API void Rtr_Summary_Skipped_Flow_Add(RtrT_Summary *summary_ptr, const char *flow_name, const char *node_name,
                                          const char *intf_name) noexcept;
RTR_API void Rtr_Summary_Skipped_Link_Add(RtrT_Summary *summary_ptr, const char *link_name, int32_t count, const char *end1_node,
                                          const char *end1_intf, const char *end2_node, const char *end2_intf,
                                          int32_t reason) noexcept;
RTR_API void Rtr_Summary_Skipped_Pvc_Add(RtrT_Summary *summary_ptr, const char *pvc_name, const char *end1_node,
                                         const char *end1_intf, const char *end2_node, const char *end2_intf,
                                         int32_t reason) noexcept;
RTR_API void Rtr_Summary_Skipped_Lsp_Add(RtrT_Summary *summary_ptr, const char *lsp_name, const char *end1_node,
                                         const char *end1_intf, const char *end2_node, const char *end2_intf) noexcept;
/* A zeroed entry; released with Rtr_Summary_Skipped_File_Destroy. */
RTR_API RtrT_Summary_Skipped_File *Rtr_Summary_Skipped_File_Create(void) noexcept;
RTR_API void Rtr_Summary_Skipped_File_Destroy(RtrT_Summary_Skipped_File *file_ptr) noexcept;

/* ---- missing information of the current summary (NULL text or no summary: nothing) ---- */
RTR_API void Rtr_Summary_Add_No_CDP(const char *file_name_str) noexcept;
RTR_API void Rtr_Summary_Add_No_Version(const char *file_name_str) noexcept;
RTR_API void Rtr_Summary_Add_Inc_LSPs(const char *file_name_str) noexcept;
RTR_API void Rtr_Summary_Add_No_VLAN_Info(const char *file_name_str) noexcept;
/* A statement of `file_name_str` the message window reports, as the summary lists it under its
 * file ("Not read: line 4: ..."); kept in the current summary, nothing without one. */
RTR_API void Rtr_Summary_Statement_Report_Add(const char *file_name_str, const char *report_str) noexcept;

/* ---- counts (0 for NULL) ---- */
RTR_API int32_t Rtr_Summary_Number_of_Imported_Devices(const RtrT_Summary *summary_ptr) noexcept;
RTR_API int32_t Rtr_Summary_Number_of_Skipped_Devices(const RtrT_Summary *summary_ptr) noexcept;
RTR_API int32_t Rtr_Summary_Number_of_L2_Devices_No_CDP(const RtrT_Summary *summary_ptr) noexcept;
RTR_API int32_t Rtr_Summary_Number_of_No_VLAN_Devices(const RtrT_Summary *summary_ptr) noexcept;
RTR_API int32_t Rtr_Summary_Number_of_Devices_No_Version(const RtrT_Summary *summary_ptr) noexcept;
RTR_API int32_t Rtr_Summary_Number_of_Devices_Inc_LSPs(const RtrT_Summary *summary_ptr) noexcept;
RTR_API int32_t Rtr_Summary_Number_of_Interface_No_DataRate(const RtrT_Summary *summary_ptr) noexcept;

/* ---- inferred devices ---- */
RTR_API RtrT_Summary_Inferred_Device *Rtr_Summary_Inferred_Device_Create(void) noexcept;
RTR_API void Rtr_Summary_Inferred_Device_Destroy(RtrT_Summary_Inferred_Device *device_ptr) noexcept;

/* ---- summary file ---- */
/* Writes the summary file next to the project file and shows it; nothing for NULL. */
RTR_API void Rtr_Summary_File_Generate(RtrT_Summary *summary_ptr, const char *proj_scen_str) noexcept;
/* The vendor name of a vendor code; "Unknown" for an unknown code. */
RTR_API const char *rtr_summary_vendor_to_string_convert(int32_t vendor) noexcept;

#ifdef __cplusplus
}
#endif

/* Internal: records a file whose backup copy failed (a copy of its name). */
void Rtr_Summary_Backup_Failure_Add(RtrT_Summary *summary_ptr, const char *file_name_str) noexcept;
/* Notes a node a reimport reads again (its name), for the summary and the terminal. */
void Rtr_Summary_Reread_Device_Add(RtrT_Summary *summary_ptr, const char *node_name) noexcept;
/* Internal: the summary shown by the quick summary dialog (NULL when none); Store_Old_Ptr never
 * destroys it. The dialog sets it when it opens and clears it when it closes. */
void rtr_summary_shown_set(RtrT_Summary *summary_ptr) noexcept;
/* Internal: gives the summary copies of the directory table's rows (replacing its table). */
void rtr_summary_dir_table_copy(RtrT_Summary *summary_ptr, const PrgT_List *dir_table) noexcept;
/* Internal: counts one device written to the model; nothing for a NULL argument. */
void rtr_summary_device_count_update(RtrT_Summary *summary_ptr, const struct RtrT_Device *device_ptr) noexcept;
/* Internal: the counts update from plain codes (the device accessor feeds it). */
void rtr_summary_device_codes_count(RtrT_Summary *summary_ptr, int32_t device_type, int32_t device_os, int32_t vendor,
                                    VosT_Boolean dual_msfc) noexcept;

#endif
