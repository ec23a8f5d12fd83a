/* Import options: the run-option block that the start dialog, automation tasks and configlet
 * runs fill, the exported option flags and settings RtrE_* that the library, the plugins and
 * the host read during a run, the "device_import.*" preferences behind them, and the small
 * exported option accessors. */
#ifndef PELLARIN_RTR_OPTIONS_H
#define PELLARIN_RTR_OPTIONS_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

/* The run-option block: thirteen 32-bit booleans whose order is fixed, because automation
 * tasks save and load them by position and a configlet run clears slots 4 to 9. */
typedef struct RtrT_Import_Options {
    VosT_Boolean create_ebgp_node;       /* 0 */
    VosT_Boolean create_edge_lans;       /* 1 */
    VosT_Boolean create_pvc;             /* 2 */
    VosT_Boolean logging;                /* 3 */
    VosT_Boolean show_import_summary;    /* 4 */
    VosT_Boolean skip_partial_devices;   /* 5 */
    VosT_Boolean layer3_only_import;     /* 6 */
    VosT_Boolean use_model_assistant;    /* 7 */
    VosT_Boolean tunnel_cloud_import;    /* 8 */
    VosT_Boolean reserved;               /* 9: nothing reads it */
    VosT_Boolean backup_imported_files;  /* 10 */
    VosT_Boolean create_logical_subnets; /* 11 */
    VosT_Boolean create_mcr;             /* 12 */
} RtrT_Import_Options;
#define RTRC_IMPORT_OPTIONS_SLOTS 13
static_assert(sizeof(RtrT_Import_Options) == RTRC_IMPORT_OPTIONS_SLOTS * 4, "option slots are 32-bit");
static_assert(offsetof(RtrT_Import_Options, create_mcr) == 12 * 4, "slot order is fixed");

/* Choice of "device_import.create_serial_cloud". */
typedef enum RtrT_DCI_Serial_Pref : int32_t {
    RTRC_DCI_SERIAL_CONVERT = 0, /* a mix of ATM, FR and serial interfaces becomes a serial cloud */
    RTRC_DCI_SERIAL_NO_CONVERT = 1
} RtrT_DCI_Serial_Pref;

/* Choice of "device_import.ebgp_topology". */
typedef enum RtrT_DCI_Ebgp_Topo_Pref : int32_t {
    RTRC_DCI_EBGP_TOPO_NONE = 0,
    RTRC_DCI_EBGP_TOPO_FULL_MESH = 1,
    RTRC_DCI_EBGP_TOPO_HUB_SPOKE = 2
} RtrT_DCI_Ebgp_Topo_Pref;

extern "C" {
/* Run options, copied from the run-option block at the start of every run. */
RTR_API extern int32_t RtrE_Subinterfaces_Create;
RTR_API extern VosT_Boolean RtrE_Edge_LAN_Create;
RTR_API extern VosT_Boolean RtrE_EBGP_Node_Create;
RTR_API extern VosT_Boolean RtrE_Full_Mesh_PVC_Create;
RTR_API extern int32_t RtrE_Logging_Enabled;
RTR_API extern int32_t RtrE_MCR_Enabled;
RTR_API extern VosT_Boolean RtrE_Import_Summary_Show;
RTR_API extern VosT_Boolean RtrE_Partial_Devices_Skip;
RTR_API extern VosT_Boolean RtrE_L3_Only_Import;
RTR_API extern VosT_Boolean RtrE_Tunnel_Cloud_Create;
RTR_API extern VosT_Boolean RtrE_Backup_Files;

/* Mode flags of the run in progress; cleared at its end. */
RTR_API extern VosT_Boolean RtrE_Configlet_Import;
RTR_API extern VosT_Boolean RtrE_Incremental_Import;
RTR_API extern VosT_Boolean RtrE_Incremental_Merge;
RTR_API extern VosT_Boolean RtrE_Incremental_DCI_over_TOVISI;
RTR_API extern VosT_Boolean RtrE_Incr_Mod_Date;

/* Settings read from the preferences that the start dialog does not show. */
RTR_API extern RtrT_DCI_Serial_Pref RtrE_DCI_Serial_Pref_Type;
RTR_API extern RtrT_DCI_Ebgp_Topo_Pref RtrE_DCI_Ebgp_Topo_Pref_Type;
RTR_API extern VosT_Boolean RtrE_Parse_IP_Route;
RTR_API extern VosT_Boolean RtrE_Tunnel_Cloud_Use_Static;
RTR_API extern VosT_Boolean RtrE_Tunnel_Cloud_Use_Default;
RTR_API extern VosT_Boolean RtrE_VoIP_Conf_Import;
RTR_API extern VosT_Boolean RtrE_Enable_VoIP_Conf_Import;
RTR_API extern VosT_Boolean RtrE_Use_Bandwidth;
RTR_API extern VosT_Boolean RtrE_Use_Vrf_Int_For_Link_Inference;
RTR_API extern VosT_Boolean RtrE_Use_Logical_Subnets;

/* Whether the interfaces model-assistant message is shown (1 at load). */
RTR_API extern VosT_Boolean RtrE_Interfaces_MA_Repeat;

/* Offered to the plugins; the library never sets or reads them. */
RTR_API extern int32_t RtrE_CDP_Exists;
RTR_API extern int32_t RtrE_Version_Exists;
RTR_API extern int32_t RtrE_VLAN_Info_Exists;
RTR_API extern int32_t RtrE_Module_Exists;
RTR_API extern int32_t RtrE_ISIS_Config;
RTR_API extern int32_t RtrE_MPLS_Config;
RTR_API extern int32_t RtrE_LSP_Missing;
RTR_API extern int32_t RtrE_Incomplete_LSP;

/* Default data rates of serial and ATM interfaces, bits per second (0.0 until first read). */
RTR_API double Rtr_Core_Get_Serial_Def_Data_Rate(void) noexcept;
RTR_API double Rtr_Core_Get_Atm_Def_Data_Rate(void) noexcept;
/* Stores the argument in RtrE_Enable_VoIP_Conf_Import. */
RTR_API void Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(VosT_Boolean value) noexcept;
/* RtrE_Enable_VoIP_Conf_Import. */
RTR_API VosT_Boolean Rtr_Gui_Option_For_Voip_Conf_Info_Import_Get(void) noexcept;
/* 1 "Collapse All", 2 "Collapse per Protocol", 0 otherwise or when the preference is missing. */
RTR_API int32_t Rtr_Core_Get_Collapse_Clouds_Type(void) noexcept;
/* Sets create_logical_subnets and RtrE_Use_Logical_Subnets. */
RTR_API void Rtr_Gui_Use_Logical_Subnets_Set(VosT_Boolean subnets) noexcept;
/* create_logical_subnets. */
RTR_API VosT_Boolean Rtr_Gui_Use_Logical_Subnets_Get(void) noexcept;
}

/* ---- module-internal ---- */

/* The run-option block and the settings that are not exported. */
extern RtrT_Import_Options rtr_import_options;
extern int32_t rtr_import_type;             /* "device_import.import_type": presets the dialog */
extern double rtr_serial_default_data_rate; /* bits per second */
extern double rtr_atm_default_data_rate;    /* bits per second */
extern char rtr_ebgp_topology_text[128];
extern char rtr_serial_cloud_text[128];

/* Preference group of every import preference. */
#define RTRC_PREF_GROUP "DCI"
/* Preference type codes. */
enum { RTRC_PREF_STRING = 0, RTRC_PREF_STRING_LIST = 1, RTRC_PREF_INT = 2, RTRC_PREF_DOUBLE = 3, RTRC_PREF_TOGGLE = 4 };

/* Reads the preferences the start dialog does not show (defaults written back when missing). */
void rtr_import_get_non_gui_preferences() noexcept;
/* Reads the start dialog's option preferences, then the non-dialog ones; create_mcr ends 0. */
void rtr_import_get_dialog_preferences() noexcept;
/* Writes the run options back into the preferences and the environment database. */
void rtr_import_store_env_options() noexcept;

/* Copies the run-option block into the run flags (run start). */
void rtr_import_options_to_run_flags() noexcept;
/* Restores every value of this file to its load-time state (tests). */
void rtr_import_options_reset() noexcept;

#endif
