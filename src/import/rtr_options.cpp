/* Import options: the module-level option values and RtrE_* flags, the reading of the import
 * preferences with their defaults (written back when missing), the storing of the run options
 * after a dialog run, and the small exported option accessors. */
#include "import/rtr_options.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "import/rtr_run_messages.h"
#include "prg_pref.h"
#include "vos.h"

// ---- exported flags and settings (zero at load unless noted) -------------------------------

int32_t RtrE_Subinterfaces_Create = 0;
// The flags from here to RtrE_Backup_Files are copies of fields in rtr_import_options. A changed
// option reaches them when rtr_import_options_to_run_flags runs, not before.
VosT_Boolean RtrE_Edge_LAN_Create = 0;
VosT_Boolean RtrE_EBGP_Node_Create = 0;
VosT_Boolean RtrE_Full_Mesh_PVC_Create = 0;
int32_t RtrE_Logging_Enabled = 0;
int32_t RtrE_MCR_Enabled = 0;
VosT_Boolean RtrE_Import_Summary_Show = 0;
VosT_Boolean RtrE_Partial_Devices_Skip = 0;
VosT_Boolean RtrE_L3_Only_Import = 0;
VosT_Boolean RtrE_Tunnel_Cloud_Create = 0;
VosT_Boolean RtrE_Backup_Files = 0;

// No preference read in this file sets the configlet and incremental flags;
// rtr_import_options_reset clears them.
VosT_Boolean RtrE_Configlet_Import = 0;
VosT_Boolean RtrE_Incremental_Import = 0;
VosT_Boolean RtrE_Incremental_Merge = 0;
VosT_Boolean RtrE_Incremental_DCI_over_TOVISI = 0;
VosT_Boolean RtrE_Incr_Mod_Date = 0;

// The load value equals the fallback for a missing preference and the value after a reset, so all
// three states mean "convert".
RtrT_DCI_Serial_Pref RtrE_DCI_Serial_Pref_Type = RTRC_DCI_SERIAL_CONVERT;
RtrT_DCI_Ebgp_Topo_Pref RtrE_DCI_Ebgp_Topo_Pref_Type = RTRC_DCI_EBGP_TOPO_NONE;
// Read straight from its preference without passing through rtr_import_options, so it is current
// as soon as rtr_import_get_non_gui_preferences returns.
VosT_Boolean RtrE_Parse_IP_Route = 0;
VosT_Boolean RtrE_Tunnel_Cloud_Use_Static = 0;
VosT_Boolean RtrE_Tunnel_Cloud_Use_Default = 0;
VosT_Boolean RtrE_VoIP_Conf_Import = 0;
// Run-time copy of RtrE_VoIP_Conf_Import, written through its setter. A later setter call changes
// this copy alone, and rtr_import_store_env_options saves the other one.
VosT_Boolean RtrE_Enable_VoIP_Conf_Import = 0;
VosT_Boolean RtrE_Use_Bandwidth = 0;
VosT_Boolean RtrE_Use_Vrf_Int_For_Link_Inference = 0;
// Mirror of the option create_logical_subnets. Change it through Rtr_Gui_Use_Logical_Subnets_Set,
// because the matching getter reads the option and not this flag.
VosT_Boolean RtrE_Use_Logical_Subnets = 0;

// Starts at 1, which the interfaces dialog shows as an unchecked box; 0 is stored once the user
// checks it.
VosT_Boolean RtrE_Interfaces_MA_Repeat = 1;

// These eight findings, down to RtrE_Incomplete_LSP, are not options: rtr_import_options_reset
// leaves them as they are.
int32_t RtrE_CDP_Exists = 0;
int32_t RtrE_Version_Exists = 0;
int32_t RtrE_VLAN_Info_Exists = 0;
int32_t RtrE_Module_Exists = 0;
int32_t RtrE_ISIS_Config = 0;
int32_t RtrE_MPLS_Config = 0;
int32_t RtrE_LSP_Missing = 0;
int32_t RtrE_Incomplete_LSP = 0;

// ---- module-level option values ------------------------------------------------------------

RtrT_Import_Options rtr_import_options = {};
// Taken from a preference in raw scripting play mode only; otherwise the preference functions
// leave it alone.
int32_t rtr_import_type = 0;
// Both rates are 0.0 until the preferences are read, and the exported accessors return that 0.0 if
// called earlier.
double rtr_serial_default_data_rate = 0.0;
double rtr_atm_default_data_rate = 0.0;
// The size of 128 is part of the type that rtr_pref_text_default accepts, so resizing either text
// buffer means changing that function too.
char rtr_ebgp_topology_text[128] = {};
char rtr_serial_cloud_text[128] = {};

namespace {

// Flag argument of the data-rate and parse-ip-route preferences.
constexpr int32_t rtr_pref_flag_special = 4;

// One preference read with a default: the key, the texts passed on read and on write-back, and
// the message posted when the write-back fails.
struct rtr_pref_default {
    const char *key;
    const char *read_description;
    const char *write_description; // NULL: the read description
    // Posted when storing the default fails; a failed read by itself is silent.
    const char *failure_message;
    // Handed unchanged to both the read and the write-back, so the two calls agree on how the key
    // is treated.
    int32_t flag;
};

// Reads a toggle, integer or real; when missing, stores the default, writes it back and posts
// the failure message when that write fails. Returns 1 when the preference was read.
template <typename T>
bool rtr_pref_read_default(int32_t type, const rtr_pref_default &pref, T *value, T default_value) noexcept {
    // Any result other than 1 counts as missing, and whatever the call left in the value is then
    // replaced by the default.
    if (prg_preference_value_get(type, RTRC_PREF_GROUP, pref.key, pref.read_description, pref.flag, value) == 1) return true;
    *value = default_value;
    const char *description = pref.write_description ? pref.write_description : pref.read_description;
    // The default is already in memory here, so a failed write costs the stored preference but not
    // the current run.
    if (prg_preference_value_set(type, RTRC_PREF_GROUP, pref.key, description, pref.flag, value) == 0)
        Ets_Msg_Info_Logged(0, pref.failure_message, "", "");
    return false;
}

// Ties the toggle type to VosT_Boolean, so a caller cannot pair the toggle code with a value of
// another width.
bool rtr_pref_toggle(const rtr_pref_default &pref, VosT_Boolean *value, VosT_Boolean default_value) noexcept {
    return rtr_pref_read_default<VosT_Boolean>(RTRC_PREF_TOGGLE, pref, value, default_value);
}

// Reads a text preference into a 128-byte buffer; when missing, stores and writes back the
// default. `failure` posts the message of the failed write-back. Returns 1 when read.
template <typename FailureFn>
bool rtr_pref_text_default(const char *key, const char *description, char (&buffer)[128], const char *default_text,
                           FailureFn failure) noexcept {
    // The host may return a text longer than 128 bytes, so it lands in a buffer of the preference
    // size first and is then copied with the smaller limit.
    char value[PRGC_PREF_TEXT_SIZE] = {};
    if (prg_preference_value_get(RTRC_PREF_STRING, RTRC_PREF_GROUP, key, description, 0, value) == 1) {
        prg_string_copy_to_buffer(buffer, sizeof buffer, value);
        return true;
    }
    // The default must be in the buffer before the write-back, which stores the buffer's contents.
    prg_string_copy_to_buffer(buffer, sizeof buffer, default_text);
    if (prg_preference_value_set(RTRC_PREF_STRING, RTRC_PREF_GROUP, key, description, 0, buffer) == 0) failure();
    return false;
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char above 127 can have.
void rtr_text_upper_in_place(char *text) noexcept {
    for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// Shared by the dialog and non-dialog reads so that both use the same default text. The trailing
// blank in the write text matches the one in rtr_import_store_env_options.
const rtr_pref_default rtr_pref_backup_files = {
    "device_import.backup_imported_files", "Enables backup of imported configuration files",
    "Enables backup of imported configuration files ",
    "Could not access environment database to set  device_import.backup_imported_files!", 0};
// Same key as the tunnel cloud read in rtr_import_get_non_gui_preferences, with another
// description. The dialog path uses this one first, so a missing preference is written back with
// this text.
const rtr_pref_default rtr_pref_tunnel_cloud_dialog = {
    "device_import.tunnel_cloud_import", "Create Tunnel Cloud", nullptr,
    "Could not access environment database to set device_import.create_tunnel_cloud!", 0};

} // namespace

// ---- preferences -----------------------------------------------------------------------------

void rtr_import_get_non_gui_preferences() noexcept {
    // Fills the options that are needed with or without a dialog, and hands some of them on to the
    // link code. Each push follows its own read, since the receiver would otherwise get the value
    // of an earlier run.
    FIN("rtr_import_get_non_gui_preferences ()");
    RtrT_Import_Options &o = rtr_import_options;
    // With no stored preference the rate becomes 1544000.0 and that number is written back, so the
    // next read finds it.
    rtr_pref_read_default<double>(
        RTRC_PREF_DOUBLE,
        {"device_import.ia_serial_default_data_rate", "Default Data rate for Serial (Frame Relay) Interfaces", nullptr,
         "Could not access environment database to set device_import.create_serial_def_data_rate preference!",
         rtr_pref_flag_special},
        &rtr_serial_default_data_rate, 1544000.0);
    rtr_pref_read_default<double>(
        RTRC_PREF_DOUBLE,
        {"device_import.ia_atm_default_data_rate", "Default Data rate for ATM Interfaces", nullptr,
         "Could not access environment database to set device_import.create_atm_def_data_rate preference!",
         rtr_pref_flag_special},
        &rtr_atm_default_data_rate, 148608000.0);

    // A stored "Hub-Spoke" becomes "HUB-SPOKE" and selects that topology. An unknown text such as
    // "mesh" ends up as no topology, without a message.
    if (rtr_pref_text_default(
            "device_import.ebgp_topology", "Specifies type of E-BGP topology between external AS Ebgp peers created after import",
            rtr_ebgp_topology_text, "NONE",
            [] { Ets_Msg_Info_Logged(0, rtr_msg_pref_ebgp_topology_failed, rtr_msg_pref_ebgp_topology_name, nullptr); })) {
        // Only the buffer is changed to upper case; the stored preference keeps the user's
        // spelling.
        rtr_text_upper_in_place(rtr_ebgp_topology_text);
        if (std::strcmp(rtr_ebgp_topology_text, "FULL-MESH") == 0) RtrE_DCI_Ebgp_Topo_Pref_Type = RTRC_DCI_EBGP_TOPO_FULL_MESH;
        else if (std::strcmp(rtr_ebgp_topology_text, "HUB-SPOKE") == 0)
            RtrE_DCI_Ebgp_Topo_Pref_Type = RTRC_DCI_EBGP_TOPO_HUB_SPOKE;
        else RtrE_DCI_Ebgp_Topo_Pref_Type = RTRC_DCI_EBGP_TOPO_NONE;
    } else {
        // Set explicitly, because the variable may still hold the choice from an earlier read.
        RtrE_DCI_Ebgp_Topo_Pref_Type = RTRC_DCI_EBGP_TOPO_NONE;
    }

    // Only "FALSE", in any case, turns the conversion off. A text such as "no" becomes "NO", fails
    // the comparison and therefore still converts.
    if (rtr_pref_text_default("device_import.create_serial_cloud",
                              "Convert mix of ATM, FR and Serial interfaces into a serial cloud", rtr_serial_cloud_text, "TRUE",
                              [] { Ets_Msg_Info_Logged(0, rtr_msg_pref_serial_cloud_failed, "", ""); })) {
        rtr_text_upper_in_place(rtr_serial_cloud_text);
        RtrE_DCI_Serial_Pref_Type =
            std::strcmp(rtr_serial_cloud_text, "FALSE") == 0 ? RTRC_DCI_SERIAL_NO_CONVERT : RTRC_DCI_SERIAL_CONVERT;
    } else {
        RtrE_DCI_Serial_Pref_Type = RTRC_DCI_SERIAL_CONVERT;
    }
    // Placed after both branches so that the link code receives the result whether it was read or
    // defaulted.
    Dci_Link_Push_Convert_To_Serial_Pref(RtrE_DCI_Serial_Pref_Type);

    rtr_pref_toggle({"device_import.parse_ip_route", "Parse Show IP Route Output", nullptr,
                     "Could not access environment database to set device_import.parse_ip_route!", rtr_pref_flag_special},
                    &RtrE_Parse_IP_Route, 1);
    // This toggle and the next two land in rtr_import_options; the run sees them once they are
    // copied to the RtrE flags.
    rtr_pref_toggle({"device_import.skip_partial_devices", "Enables skipping of partial devices", nullptr,
                     "Could not access environment database to set device_import.skip_partial_devices!", 0},
                    &o.skip_partial_devices, 0);
    rtr_pref_toggle({"device_import.layer3_only_import", "Import Layer-3 information only", nullptr,
                     "Could not access environment database to set device_import.layer3_only_import!", 0},
                    &o.layer3_only_import, 0);
    rtr_pref_toggle({"device_import.tunnel_cloud_import", "Import Tunnel Cloud", nullptr,
                     "Could not access environment database to set device_import.tunnel_cloud_import!", 0},
                    &o.tunnel_cloud_import, 1);
    // The link inference gets the value here, separately from RtrE_Tunnel_Cloud_Create, which is
    // set later from the same option.
    Dci_Link_Infer_Set_Tunnel_Cloud_Create(o.tunnel_cloud_import);
    rtr_pref_toggle({"device_import.tunnel_cloud_import_use_static", "Import Tunnel Cloud", nullptr,
                     "Could not access environment database to set device_import.tunnel_cloud_import_use_static_route!", 0},
                    &RtrE_Tunnel_Cloud_Use_Static, 1);
    rtr_pref_toggle({"device_import.tunnel_cloud_import_use_default", "Import Tunnel Cloud", nullptr,
                     "Could not access environment database to set device_import.tunnel_cloud_import_use_default_route!", 0},
                    &RtrE_Tunnel_Cloud_Use_Default, 1);
    rtr_pref_toggle({"device_import.import_voip_configuration", "Import VoIP Configurations", nullptr,
                     "Could not access environment database to set device_import.import_voip_configuration", 0},
                    &RtrE_VoIP_Conf_Import, 1);
    // Brings the exported copy in line with the preference just read, overwriting any value set
    // through the setter before.
    Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(RtrE_VoIP_Conf_Import);
    rtr_pref_toggle({"device_import.use_bandwidth_for_datarate", "Use Interface Bandwidth For Link Datarate",
                     "Import Interface Bandwidth for Link Datarate",
                     "Could not access environment database to set device_import.use_bandwidth_for_datarate", 0},
                    &RtrE_Use_Bandwidth, 1);
    rtr_pref_toggle({"device_import.use_vrf_interface_for_link_inference", "Use VRF Interface For Link Inference",
                     "Use VRF Interface for Link Inference",
                     "Could not access environment database to set device_import.use_vrf_interface_for_link_inference", 0},
                    &RtrE_Use_Vrf_Int_For_Link_Inference, 0);
    Dci_Vrf_Int_For_Link_Inference_Set(RtrE_Use_Vrf_Int_For_Link_Inference);
    rtr_pref_toggle(rtr_pref_backup_files, &o.backup_imported_files, 1);
    rtr_pref_toggle({"device_import.create_logical_subnets", "Enables use of logical subnets", nullptr,
                     "Could not access environment database to set  device_import.create_logical_subnets!", 0},
                    &o.create_logical_subnets, 1);
    // Copied here because rtr_import_options_to_run_flags does not carry this option over.
    RtrE_Use_Logical_Subnets = o.create_logical_subnets;
    Dci_Init_Create_Sw_To_Conn_Aggr_Intf_Pref_Store();
}

// Loads what the import dialog shows, then the non-dialog preferences through the nested call, so
// a caller needs no second call for those.
void rtr_import_get_dialog_preferences() noexcept {
    FIN("rtr_import_get_dialog_preferences ()");
    RtrT_Import_Options &o = rtr_import_options;
    rtr_pref_toggle({"device_import.create_pvc", "Enables creation of ATM and/or Frame Relay PVCs per subnet", nullptr,
                     "Could not access environment database to set device_import.create_pvc preference!", 0},
                    &o.create_pvc, 1);
    // The read and write texts differ for this key, which is why rtr_pref_default carries two
    // descriptions.
    rtr_pref_toggle({"device_import.logging",
                     "Enables logging of skipped lines and what information is contained in device description",
                     "Enables logging of device description information and lines skipped during config file parsing",
                     "Could not access environment database to set device_import.logging preference!", 0},
                    &o.logging, 0);
    // The value read is discarded just below, yet the call still matters: it writes the default of
    // 1 back when the preference is missing.
    rtr_pref_toggle({"device_import.create_mcr",
                     "Enables creation of the Model Completeness Report (MCR) after the import completes.", nullptr,
                     "Could not access environment database to set device_import.create_mcr preference!", 0},
                    &o.create_mcr, 1);
    // Every dialog starts with the report off: only its check box turns it on for a run.
    o.create_mcr = 0;
    rtr_pref_toggle({"device_import.create_edge_lans", "Enables creation of Edge LANs during import", nullptr,
                     "Could not access environment database to set device_import.create_lans preference!", 0},
                    &o.create_edge_lans, 0);
    rtr_pref_toggle({"device_import.create_ebgp_node", "Enables creation of external AS Ebgp peers after import", nullptr,
                     "Could not access environment database to set device_import.create_ebgp_node preference!", 0},
                    &o.create_ebgp_node, 0);
    rtr_pref_toggle({"device_import.show_import_summary", "Enables viewing of import summary after import", nullptr,
                     "Could not access environment database to set device_import.show_import_summary!", 0},
                    &o.show_import_summary, 1);
    rtr_pref_toggle({"device_import.use_model_assistant", "Use Model Assistant during DCI", nullptr,
                     "Could not access environment database to set device_import.use_model_assistant!", 0},
                    &o.use_model_assistant, 1);
    rtr_pref_toggle(rtr_pref_tunnel_cloud_dialog, &o.tunnel_cloud_import, 1);
    rtr_import_get_non_gui_preferences();
    // A played-back script can choose the import type by preference. In other modes a type set
    // elsewhere must survive this function, so nothing is read.
    if (Mmi_Gui_Is_Raw_Scripting_Play_Mode())
        rtr_pref_read_default<int32_t>(RTRC_PREF_INT,
                                       {"device_import.import_type", "Specifies DCI Import Type", nullptr,
                                        "Could not access environment database to set device_import.import_type!", 0},
                                       &rtr_import_type, 0);
    rtr_pref_toggle(rtr_pref_backup_files, &o.backup_imported_files, 1);
}

// Saves the current options, including changes made in the dialog. The default data rates, both
// text preferences, the static and default route toggles of the tunnel cloud and the import type
// are not written here.
void rtr_import_store_env_options() noexcept {
    FIN("rtr_import_store_env_options ()");
    const RtrT_Import_Options &o = rtr_import_options;
    struct Store {
        const char *key;
        // A copy of the option, which gives the store call an address of the right type for each
        // row.
        VosT_Boolean value;
        const char *description;
        int32_t flag;
    };
    // Built on each call, so it holds the values of that moment. A key and its flag must match the
    // corresponding read; parse_ip_route, for example, needs rtr_pref_flag_special in both places.
    // The value of create_mcr is the dialog's choice, so a run without the report stores 0 over
    // the default of 1.
    const Store stores[] = {
        {"device_import.logging", o.logging,
         "Enables logging of router description information and lines skipped during config file parsing", 0},
        {"device_import.create_mcr", o.create_mcr,
         "Enables creation of the Model Completeness Report (MCR) after the import completes.", 0},
        {"device_import.create_pvc", o.create_pvc, "Enables Creation of a Full Mesh of ATM and/or Frame Relay PVCs per subnet",
         0},
        {"device_import.create_edge_lans", o.create_edge_lans, "Enables creation of Edge LANs during import", 0},
        {"device_import.create_ebgp_node", o.create_ebgp_node, "Enables creation of EBGP nodes during import", 0},
        {"device_import.show_import_summary", o.show_import_summary, "Enables viewing of import summary after import", 0},
        {"device_import.skip_partial_devices", o.skip_partial_devices, "Enables skipping of partial devices", 0},
        {"device_import.layer3_only_import", o.layer3_only_import, "Import Layer-3 information only", 0},
        {"device_import.tunnel_cloud_import", o.tunnel_cloud_import, "Import Tunnel Cloud", 0},
        {"device_import.use_model_assistant", o.use_model_assistant, "Use Model Assistant during DCI", 0},
        {"device_import.parse_ip_route", RtrE_Parse_IP_Route, "Parse Show IP Route Output", rtr_pref_flag_special},
        {"device_import.import_voip_configuration", RtrE_VoIP_Conf_Import, "Import VoIP Configurations", 0},
        {"device_import.use_bandwidth_for_datarate", RtrE_Use_Bandwidth, "Use bandwidth for datarate", 0},
        {"device_import.use_vrf_interface_for_link_inference", RtrE_Use_Vrf_Int_For_Link_Inference,
         "Use VRF Interface for Link Inference", 0},
        {"device_import.backup_imported_files", o.backup_imported_files, "Enables backup of imported configuration files ", 0},
        {"device_import.create_logical_subnets", o.create_logical_subnets, "Enables use of logical subnets", 0},
    };
    for (const Store &s : stores)
        prg_preference_value_set(RTRC_PREF_TOGGLE, RTRC_PREF_GROUP, s.key, s.description, s.flag, &s.value);
    // Comes after the loop so that one database write covers all the values set above.
    prg_env_db_write();
}

// Call this after the dialog has changed the options and before the import reads the flags; later
// changes to rtr_import_options are not followed. The options use_model_assistant and
// create_logical_subnets are not copied here.
void rtr_import_options_to_run_flags() noexcept {
    const RtrT_Import_Options &o = rtr_import_options;
    // Has no option of its own: every run that passes through here creates subinterfaces.
    RtrE_Subinterfaces_Create = 1;
    RtrE_Edge_LAN_Create = o.create_edge_lans;
    // Cleared for each run, so a value left from an earlier one does not carry over.
    RtrE_Incr_Mod_Date = 0;
    RtrE_Logging_Enabled = o.logging;
    // Is 0 unless something sets the option after rtr_import_get_dialog_preferences, which
    // switches it off.
    RtrE_MCR_Enabled = o.create_mcr;
    RtrE_Full_Mesh_PVC_Create = o.create_pvc;
    RtrE_EBGP_Node_Create = o.create_ebgp_node;
    RtrE_Import_Summary_Show = o.show_import_summary;
    RtrE_Partial_Devices_Skip = o.skip_partial_devices;
    RtrE_L3_Only_Import = o.layer3_only_import;
    RtrE_Tunnel_Cloud_Create = o.tunnel_cloud_import;
    RtrE_Backup_Files = o.backup_imported_files;
}

// Returns to the load state, not to the preference defaults: create_pvc is 0 afterwards although
// its default is 1. The preferences must be read again before a run relies on them. Values already
// pushed to the link code are not touched.
void rtr_import_options_reset() noexcept {
    rtr_import_options = {};
    rtr_import_type = 0;
    rtr_serial_default_data_rate = 0.0;
    rtr_atm_default_data_rate = 0.0;
    // Ending the text at its first byte is enough, since both buffers are used as C strings.
    rtr_ebgp_topology_text[0] = '\0';
    rtr_serial_cloud_text[0] = '\0';
    // The list compiles because VosT_Boolean and int32_t are the same type; a flag of another type
    // cannot be added. A new flag that starts at zero belongs here, or it keeps its value across
    // resets.
    for (int32_t *flag : {&RtrE_Subinterfaces_Create,
                          &RtrE_Edge_LAN_Create,
                          &RtrE_EBGP_Node_Create,
                          &RtrE_Full_Mesh_PVC_Create,
                          &RtrE_Logging_Enabled,
                          &RtrE_MCR_Enabled,
                          &RtrE_Import_Summary_Show,
                          &RtrE_Partial_Devices_Skip,
                          &RtrE_L3_Only_Import,
                          &RtrE_Tunnel_Cloud_Create,
                          &RtrE_Backup_Files,
                          &RtrE_Configlet_Import,
                          &RtrE_Incremental_Import,
                          &RtrE_Incremental_Merge,
                          &RtrE_Incremental_DCI_over_TOVISI,
                          &RtrE_Incr_Mod_Date,
                          &RtrE_Parse_IP_Route,
                          &RtrE_Tunnel_Cloud_Use_Static,
                          &RtrE_Tunnel_Cloud_Use_Default,
                          &RtrE_VoIP_Conf_Import,
                          &RtrE_Enable_VoIP_Conf_Import,
                          &RtrE_Use_Bandwidth,
                          &RtrE_Use_Vrf_Int_For_Link_Inference,
                          &RtrE_Use_Logical_Subnets})
        *flag = 0;
    // The two enumerations have types of their own and the repeat flag returns to 1, so none of
    // the three fits the zeroing loop.
    RtrE_DCI_Serial_Pref_Type = RTRC_DCI_SERIAL_CONVERT;
    RtrE_DCI_Ebgp_Topo_Pref_Type = RTRC_DCI_EBGP_TOPO_NONE;
    RtrE_Interfaces_MA_Repeat = 1;
}

// ---- exported accessors -----------------------------------------------------------------------

double Rtr_Core_Get_Serial_Def_Data_Rate(void) noexcept { return rtr_serial_default_data_rate; }

double Rtr_Core_Get_Atm_Def_Data_Rate(void) noexcept { return rtr_atm_default_data_rate; }

// Changes the run-time copy alone; the preference and RtrE_VoIP_Conf_Import stay as they were.
void Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(VosT_Boolean value) noexcept { RtrE_Enable_VoIP_Conf_Import = value; }

VosT_Boolean Rtr_Gui_Option_For_Voip_Conf_Info_Import_Get(void) noexcept { return RtrE_Enable_VoIP_Conf_Import; }

// Reads the preference afresh on each call and keeps no copy. Unlike the reads above, it stores no
// default when the preference is missing and just returns 0.
int32_t Rtr_Core_Get_Collapse_Clouds_Type(void) noexcept {
    FIN("Rtr_Core_Get_Collapse_Clouds_Type (void)");
    char value[1024] = {};
    if (prg_preference_value_get(RTRC_PREF_STRING, RTRC_PREF_GROUP, "device_import.collapse_clouds",
                                 "Valid values are -\nDon't Collapse\nCollapse All\nCollapse per Protocol", 0, value) != 1)
        return 0;
    // The comparison is exact and no upper-casing is done, so "collapse all" matches nothing and
    // gives 0, the same result as "Don't Collapse".
    if (std::strcmp(value, "Collapse All") == 0) return 1;
    if (std::strcmp(value, "Collapse per Protocol") == 0) return 2;
    return 0;
}

// Writes the option and its mirror together, because the getter and the store function use the
// first while other code can read the exported flag.
void Rtr_Gui_Use_Logical_Subnets_Set(VosT_Boolean subnets) noexcept {
    rtr_import_options.create_logical_subnets = subnets;
    RtrE_Use_Logical_Subnets = subnets;
}

VosT_Boolean Rtr_Gui_Use_Logical_Subnets_Get(void) noexcept { return rtr_import_options.create_logical_subnets; }
