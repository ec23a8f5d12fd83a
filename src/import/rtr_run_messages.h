/* The user-visible texts of an import run: timing messages, refusals, mode-check reports, the
 * summary file's failure messages, dialog warnings, progress-bar titles, error prints of the
 * report library and the automation log. They are written here once so that their wording
 * cannot drift. (The preference messages sit in the preference table of rtr_options.cpp, one
 * row per preference.) */
#ifndef PELLARIN_IMPORT_RTR_RUN_MESSAGES_H
#define PELLARIN_IMPORT_RTR_RUN_MESSAGES_H

inline constexpr const char rtr_msg_run_title[] = "Import from Device Configurations";

/* Timing, posted on every run. */
inline constexpr const char rtr_msg_starting_import[] = "DCI: Starting Import on %s";
inline constexpr const char rtr_msg_parse_time_min[] = "DCI: Parsing for %s took %dm %ds";
inline constexpr const char rtr_msg_parse_time_sec[] = "DCI: Parsing for %s took %ds";
inline constexpr const char rtr_msg_parse_time_none[] = "DCI: Parsing for %s took less than 1s";
inline constexpr const char rtr_msg_completed_min[] = "DCI: Completed Import in %dm %ds";
inline constexpr const char rtr_msg_completed_sec[] = "DCI: Completed Import in %ds";

/* The import loop. */
inline constexpr const char rtr_msg_progress_title[] = "Importing Configuration Files";
inline constexpr const char rtr_msg_progress_file[] = "Importing the file: %s as type: %s";
inline constexpr const char rtr_msg_tovisi_refused_1[] =
    "Unable to incrementally add new devices into network that was originally created using Import from Tovi Server";
inline constexpr const char rtr_msg_tovisi_refused_2[] =
    "Please check Import Summary for information on devices that were not imported";

/* An interface address two devices configure, followed by the address; its lines name both. */
inline constexpr const char rtr_msg_duplicate_address[] = "Device Configuration Import : Two devices configure the address ";

/* An LSP whose tail end is not among the imported devices: LSP name, head-end router, destination. */
inline constexpr const char rtr_msg_lsp_untailed_1[] = "Device Configuration Import : The LSP (%s) of router (%s) is not kept";
inline constexpr const char rtr_msg_lsp_untailed_2[] =
    "because no imported device has its destination address (%s): an LSP is made only between two imported";
inline constexpr const char rtr_msg_lsp_untailed_3[] =
    "devices, so its bandwidth, priorities and paths are not in the model. Import its tail end's configuration too.";
/* The same for an LSP whose configuration gives no destination address (no "to"). */
inline constexpr const char rtr_msg_lsp_no_destination_2[] =
    "because its configuration gives no destination address: an LSP is made only between two imported";
inline constexpr const char rtr_msg_lsp_no_destination_3[] =
    "devices, so its bandwidth, priorities and paths are not in the model. Give the LSP its destination (to).";

/* A reimport whose node's configuration file is found neither as its stored copy nor where the
 * import read it: node name, recorded file. */
inline constexpr const char rtr_msg_reimport_missing_1[] =
    "Device Configuration Import : The configuration file of node (%s) is not reimported";
inline constexpr const char rtr_msg_reimport_missing_2[] =
    "because it is found neither in the folder of stored copies nor as (%s), the file the import read.";

/* Device filters. */
inline constexpr const char rtr_msg_partial_1[] = "Device Configuration Import : Skipping layer 3 configuration file (%s)";
inline constexpr const char rtr_msg_partial_2[] = "of multi-layer switch (%s), because layer 2 configuration file";
inline constexpr const char rtr_msg_partial_3[] = "for the device is not available.";
inline constexpr const char rtr_msg_l3_only_1[] = "Device Configuration Import : Skipping configuration file (%s)";
inline constexpr const char rtr_msg_l3_only_2[] = "of switch (%s), because the Layer-3 Only Import";
inline constexpr const char rtr_msg_l3_only_3[] = "preference is set.";
inline constexpr const char rtr_msg_backup_failed_1[] =
    "Device Configuration Import : Could not back up the configuration file (%s)";
inline constexpr const char rtr_msg_backup_failed_2[] = "to the folder (%s); the original file name is kept.";

/* Mode checks of the run driver. */
inline constexpr const char rtr_msg_heading_merge[] = "Import Merge Configuration";
inline constexpr const char rtr_msg_heading_reimport[] = "Reimport Configuration";
inline constexpr const char rtr_msg_no_model[] =
    "The merge with the existing model failed because\nthere is currently no model to merge.\n\nA network model "
    "must be defined to\nperform the import option you have chosen.";
inline constexpr const char rtr_msg_none_selected[] =
    "The reimport of selected devices failed because\nthere are no devices selected in the network.\n\nThere must "
    "be at least one device selected to\nperform the import option you have chosen.";
inline constexpr const char rtr_msg_tovisi_no_configs_1[] =
    "Unable to incrementally import into the network due to lack of original configuration files";
inline constexpr const char rtr_msg_tovisi_no_configs_2[] =
    "Import from Tovi Server must be performed with option to Include collected configuration files for this "
    "operation to proceed";
inline constexpr const char rtr_msg_tovisi_minimal_1[] =
    "Unable to incrementally import into the network due to the fact that the original import was performed with "
    "Minimal Attributes";
inline constexpr const char rtr_msg_tovisi_minimal_2[] =
    "Import from Tovi Server must be performed with option to Import Detailed Attributes for this operation to "
    "proceed";
inline constexpr const char rtr_msg_mcr_launch_failed[] = "Could not launch the Model Completeness Report.";

/* Summary file. */
inline constexpr const char rtr_msg_summary_no_project[] =
    "Error creating Device Configuration Import Summary.  Verify that project file exists";
inline constexpr const char rtr_msg_summary_open_failed[] = "Unable to open file: %s in write mode.";
inline constexpr const char rtr_msg_summary_not_written[] = "Import summary will not be written";
inline constexpr const char rtr_msg_summary_write_failed[] = "Unable to write file: %s.";
inline constexpr const char rtr_msg_summary_title[] = "Device Configuration Import Summary";

/* Start dialog. */
inline constexpr const char rtr_msg_no_vendor[] = "You must include at least one vendor.";
inline constexpr const char rtr_msg_pick_dir_title[] = "Select %s Config File Directory";

/* Preferences the environment database refuses (the other preferences carry theirs in the
 * preference table of rtr_options.cpp). */
inline constexpr const char rtr_msg_pref_ebgp_topology_failed[] = "Could not access environment database to set ";
inline constexpr const char rtr_msg_pref_ebgp_topology_name[] = "device_import.ebgp_topology";
inline constexpr const char rtr_msg_pref_serial_cloud_failed[] =
    "Could not access environment database to set device_import.create_serial_cloud!";

/* The model-assistant file of the interfaces dialog: source, target. */
inline constexpr const char rtr_msg_ma_not_saved[] = "Could not save the model assistant file";

/* Model completeness report library: caption and lines. */
inline constexpr const char rtr_msg_mcr_caption[] = "Device Configuration Import";
inline constexpr const char rtr_msg_mcr_load_failed[] = "Attempting to load the model completness report library failed.";
inline constexpr const char rtr_msg_mcr_no_function[] = "Could not find the Mcr_Report_Get function in the MCR library.";
inline constexpr const char rtr_msg_mcr_none[] = "No model completness report can be generated.";
inline constexpr const char rtr_msg_contact_support[] = "Please contact Quorvex Technical Support.";

/* Automation: the settings dialog and the task log (title, heading, text). */
inline constexpr const char rtr_msg_auto_no_window[] = "Cannot find information about this window.";
inline constexpr const char rtr_msg_auto_no_entry[] = "You must include at least one directory/vendor entry.";
inline constexpr const char rtr_msg_auto_no_plugins_heading[] = "No vendor-specific plugins";
inline constexpr const char rtr_msg_auto_no_plugins[] =
    "Quorvex could not load the vendor-specific plugin files needed\nto perform this operation.\n\n"
    "Please verify that your \"mod_dirs\" preference includes the\nstandard utility directories "
    "(<quorvex_dir>/sys/utilities and\n<quorvex_dir>/sys/configs).\n\nTo determine if your plugins are "
    "installed, perform a\nfind operation and search for file names of the form:\n*_rtr_plugin.s1.ets.so";
inline constexpr const char rtr_msg_auto_cgt_title[] = "Import from Configlets";
inline constexpr const char rtr_msg_auto_cgt_end_title[] = "Import using Configlets";
inline constexpr const char rtr_msg_auto_no_plugins_loaded_heading[] = "No Plugins Loaded";
inline constexpr const char rtr_msg_auto_no_plugins_loaded[] = "Vendor parser plugins not loaded, cannot proceed with import.";
inline constexpr const char rtr_msg_auto_begin_heading[] = "Begin Import";
inline constexpr const char rtr_msg_auto_started[] = "The import process has started.";
inline constexpr const char rtr_msg_auto_no_mapping_heading[] = "No Mapping Info";
inline constexpr const char rtr_msg_auto_no_mapping[] =
    "The import process has stoppeed due to incomplete information needed to determine\n which "
    "devices should map to which configlets";
inline constexpr const char rtr_msg_auto_end_heading[] = "End Import";
inline constexpr const char rtr_msg_auto_end_of_heading[] = "End of Import";
inline constexpr const char rtr_msg_auto_ended[] = "The import process has ended";
inline constexpr const char rtr_msg_auto_no_mapping_file[] =
    "The import process has stoppeed due to incomplete or non-existant mapping file";

#endif
