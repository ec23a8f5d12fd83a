/* The device attribute entry and the icon mapping. */
#include "run/rtr_device_attrs.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "attrs/attrs_row.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "dci_import.h"
#include "edm_device.h"
#include "ets_nt_node.h"
#include "import/rtr_msfc.h"
#include "network/rtr_import_info.h"
#include "network/rtr_network_ports.h"
#include "network/rtr_network_run_services.h"
#include "prg_gdf.h"
#include "run/import_info_rows.h"
#include "run/rtr_network_import.h"
#include "vos.h"
#include "vos_file.h"

namespace {

constexpr const char rtr_icon_mapping_file[] = "vendor_node_icon_mapping";

RtrDeviceIconDB *rtr_icon_db = nullptr;

// "vendor;file;date" for an "Import Information" row.
void rtr_device_import_text(char *buf, size_t size, const char *vendor, const char *file, int32_t date) noexcept {
    char date_text[256] = "";
    Vos_Date_To_Str_Local_No_Day(date, date_text, sizeof date_text);
    std::snprintf(buf, size, "%s;%s;%s", vendor ? vendor : "", file ? file : "", date_text);
}

// The router path's "Import Information" rows (forwarding table, configuration, secondary).
void rtr_device_router_rows_add(RtrT_Router_Desc *desc, int32_t layer3) noexcept {
    if (!desc->import_source_file) return;
    char text[2600];
    if (desc->ot_file_date != -1) {
        rtr_device_import_text(text, sizeof text, desc->vendor_name, desc->ot_source_file, desc->ot_file_date);
        rtr_network_build_ot_file_information_field_add(desc->obj_handle, text);
    }
    rtr_device_import_text(text, sizeof text, desc->vendor_name, desc->import_source_file, desc->file_date);
    rtr_network_build_import_information_field_add(desc->obj_handle, text, layer3);
    if (desc->second_source_file) {
        rtr_device_import_text(text, sizeof text, desc->vendor_name, desc->second_source_file, desc->second_file_date);
        rtr_network_build_layer3_sec_import_information_field_add(desc->obj_handle, text);
    }
}

// True when the switch model is named as the node (a model without name text counts as "").
bool rtr_device_model_is_node(const EdmDevice *model, const char *node_name) noexcept {
    const MtsString *name = model->get_name();
    const char *text = name ? name->get_str() : nullptr;
    return std::strcmp(text ? text : "", node_name) == 0;
}

// The switch model writes its ports and VLANs onto the node it is bound to.
void rtr_device_switch_part_write(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept {
    device_ptr->edm_device_ptr->set_obj_handle(node);
    device_ptr->edm_device_ptr->push_obj_attrs();
}

// The vendor of a switch's rows: the device's own, "Cisco Systems" when it records none.
const char *rtr_device_layer2_vendor(RtrT_Device *device_ptr) noexcept {
    const bool recorded =
        device_ptr->vendor != DCIC_VENDOR_NONE || (device_ptr->rtr_desc_ptr && device_ptr->rtr_desc_ptr->vendor_name);
    return recorded ? Rtr_Device_Vendor_Name_Get(device_ptr) : "Cisco Systems";
}

// The layer-2 configuration row of the switch model's file; false when it names no file. The
// row names the device's vendor ("Cisco Systems" for every Cisco switch), so a switch of
// another vendor is not recorded as a Cisco one.
bool rtr_device_layer2_row_add(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept {
    const EdmDevice *model = device_ptr->edm_device_ptr;
    const MtsString *file = model->get_file_name();
    if (!file) return false;
    char text[2600];
    rtr_device_import_text(text, sizeof text, rtr_device_layer2_vendor(device_ptr), file->get_str() ? file->get_str() : "",
                           model->get_file_date());
    rtr_network_build_layer2_import_information_field_add(node, text);
    return true;
}

// A row for each file read with the device's configuration files (its saved listings, a Check
// Point database's rule bases), on a node whose configuration files are recorded: a reimport
// reads them again with the configuration.
void rtr_device_companion_rows_add(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept {
    if (Ets_Obj_Invalid(node) || !rnb_import_info_present(node)) return;
    const char *vendor = Rtr_Device_Vendor_Name_Get(device_ptr);
    for (const RtrT_Device_Companion_File *file :
         rtr_list_of<const RtrT_Device_Companion_File>(device_ptr->companion_file_list)) {
        if (!file || !file->file_name) continue;
        char text[2600];
        rtr_device_import_text(text, sizeof text, vendor, file->file_name, file->date);
        rtr_network_build_companion_information_field_add(
            node,
            file->kind == RTRC_DEVICE_COMPANION_RULE_BASE ? RTRC_IMPORT_INFO_RULE_BASE
            : file->kind == RTRC_DEVICE_COMPANION_CONTEXT ? RTRC_IMPORT_INFO_CONFIGURATION_FWSM
                                                          : RTRC_IMPORT_INFO_SHOW_LISTINGS,
            text);
    }
}

} // namespace

// ---- icon mapping ---------------------------------------------------------------------------

RtrDeviceIconDB::~RtrDeviceIconDB() { prg_string_hash_table_free_proc(icon_table_, prg_mem_free); }

void RtrDeviceIconDB::Initialize() noexcept {
    if (!icon_table_) icon_table_ = prg_string_hash_table_create(30, 256);
    AddIconMappingFromGDF(rtr_icon_mapping_file);
}

void RtrDeviceIconDB::AddIconMappingFromGDF(const char *file_name) noexcept {
    PrgT_List *entries = prg_gdf_read(file_name);
    if (!entries) return;
    if (!icon_table_) icon_table_ = prg_string_hash_table_create(30, 256);
    for (int32_t i = 0; i < entries->size; ++i) {
        PrgT_List *parts = prg_str_decomp(rtr_list_at<const char>(entries, i), ":");
        if (prg_list_size(parts) == 2) {
            void *old = nullptr;
            prg_string_hash_table_item_insert(icon_table_, rtr_list_at<const char>(parts, 0),
                                              prg_string_copy(rtr_list_at<const char>(parts, 1)), &old);
            prg_mem_free(old);
        }
        prg_list_destroy(parts, 1);
    }
    prg_list_destroy(entries, 1);
}

const char *RtrDeviceIconDB::Lookup(const char *first, const char *machine_type) const noexcept {
    char key[1024];
    std::snprintf(key, sizeof key, "%s/%s", first, machine_type);
    return static_cast<const char *>(prg_string_hash_table_item_get(icon_table_, key));
}

const char *RtrDeviceIconDB::GetIcon(const char *machine_type, const char *vendor_name, const char *chassis) const noexcept {
    if (!machine_type) return nullptr;
    if (chassis)
        if (const char *icon = Lookup(chassis, machine_type)) return icon;
    if (vendor_name)
        if (const char *icon = Lookup(vendor_name, machine_type)) return icon;
    return static_cast<const char *>(prg_string_hash_table_item_get(icon_table_, machine_type));
}

const char *rtr_icon_support_get_icon(const char *machine_type, const char *vendor_name, const char *chassis) noexcept {
    if (!rtr_icon_db) {
        rtr_icon_db = new (std::nothrow) RtrDeviceIconDB();
        if (!rtr_icon_db) return nullptr;
        rtr_icon_db->Initialize();
    }
    return rtr_icon_db->GetIcon(machine_type, vendor_name, chassis);
}

void rtr_icon_support_destroy_global_state(void) noexcept {
    delete rtr_icon_db;
    rtr_icon_db = nullptr;
}

// ---- the entry ------------------------------------------------------------------------------

void Rtr_Device_Orig_Hostname_Attr_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept {
    FIN("Rtr_Device_Orig_Hostname_Attr_Set (device_ptr, node)");
    const char *configured = Rtr_Device_Orig_Hostname_Get(device_ptr);
    if (!configured) return;
    if (!Ets_Obj_Invalid(node)) rtr_row(node).text("hostname", configured);
    // The node's name is the formatted host name; the name as the configuration spelled it
    // becomes the first alias, so the node is found under it too.
    const RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    if (desc && desc->hostname && std::strcmp(configured, desc->hostname) != 0 &&
        (!desc->node_name || std::strcmp(configured, desc->node_name) != 0)) {
        PrgT_List *aliases = Ets_Nt_Node_Aliases_Get(node);
        if (!aliases) aliases = prg_list_create();
        // A node kept from an earlier run has the alias already (more than once, when an
        // earlier version added it on every run): it is kept once, in front.
        for (int32_t i = prg_list_size(aliases) - 1; i >= 0; --i) {
            const auto *alias = rtr_list_at<const char>(aliases, i);
            if (alias && std::strcmp(alias, configured) == 0) prg_mem_free(prg_list_remove(aliases, i));
        }
        if (char *copy = aliases ? prg_string_copy(configured) : nullptr) {
            prg_list_insert(aliases, copy, PRGC_LISTPOS_HEAD);
            Ets_Nt_Node_Aliases_Set(node, aliases);
        }
        prg_list_destroy(aliases, 1);
    }
    Dci_Model_Assessment_Attr_Set(node, configured);
}

int32_t Rtr_Device_Is_Native_IOS_Device(RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_Device_Is_Native_IOS_Device (device_ptr)");
    // One configuration file for both parts: the switch model's file is the routing part's.
    if (!device_ptr || !device_ptr->edm_device_ptr || !device_ptr->rtr_desc_ptr) return 0;
    const MtsString *file = device_ptr->edm_device_ptr->get_file_name();
    const char *source = device_ptr->rtr_desc_ptr->import_source_file;
    if (!file || !source) return 0;
    const char *text = file->get_str();
    return std::strcmp(text ? text : "", source) == 0 ? 1 : 0;
}

void Rtr_Device_Icon_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept {
    const char *machine_type = Rtr_Device_Machine_Type_Get(device_ptr);
    const char *vendor = Rtr_Device_Vendor_Name_Get(device_ptr);
    const char *chassis = Rtr_Device_Chassis_Get(device_ptr);
    const char *icon = rtr_icon_support_get_icon(machine_type, vendor, chassis);
    if (!Ets_Obj_Invalid(node)) rtr_row(node).text("icon name", icon);
}

int32_t Rtr_Device_Attrs_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept {
    FIN("Rtr_Device_Attrs_Set (device_ptr, node)");
    if (!device_ptr) return 0;
    const bool valid = !Ets_Obj_Invalid(node);
    char node_name[ETSC_ATTR_TEXT_MAX + 1] = "";
    if (valid && Ets_Obj_Attr_Get(node, "name", node_name) != 1) node_name[0] = '\0';
    Rtr_Device_Orig_Hostname_Attr_Set(device_ptr, node);
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    if (desc) desc->obj_handle = node;
    if (valid) {
        rtr_row(node).text("creation source", "DCI Import").text("creation data", "DCI.Configuration");
    }
    switch (device_ptr->device_type) {
    case RTRC_DEVICE_ROUTER:
    case RTRC_DEVICE_FIREWALL:
    case RTRC_DEVICE_FIREWALL_SWITCH:
    case RTRC_DEVICE_SERVER:
    case RTRC_DEVICE_WORKSTATION:
        if (!desc) break;
        // No router is written as a dual-MSFC device.
        Rtr_DMSFC_Redundancy_Info_Destroy(desc->redundancy_ptr);
        desc->redundancy_ptr = nullptr;
        desc->dual_msfc = 0;
        Rtr_Attrs_From_Description_Set(desc, nullptr, device_ptr->device_type);
        // A firewall switch is written as a firewall: its firewall module, the module's security
        // contexts and its own interfaces and routes live in its description, and its management
        // plane (filed by the plugins in the router half) goes onto the node as a firewall's.
        Rtr_Attrs_From_EDM_Common_Set(device_ptr, nullptr, node,
                                      device_ptr->device_type == RTRC_DEVICE_FIREWALL_SWITCH ? RTRC_DEVICE_FIREWALL
                                                                                             : device_ptr->device_type);
        Rtr_Attrs_From_Sys_info_Set(device_ptr, node);
        rtr_device_router_rows_add(desc, 0);
        break;
    case RTRC_DEVICE_SWITCH:
        if (!device_ptr->edm_device_ptr) break;
        if (!rtr_device_model_is_node(device_ptr->edm_device_ptr, node_name)) break;
        rtr_device_switch_part_write(device_ptr, node);
        Rtr_Attrs_From_EDM_Common_Set(device_ptr, nullptr, node, RTRC_DEVICE_SWITCH);
        Rtr_Attrs_From_Sys_info_Set(device_ptr, node);
        rtr_device_layer2_row_add(device_ptr, node);
        break;
    case RTRC_DEVICE_ROUTER_SWITCH: {
        if (!device_ptr->edm_device_ptr) break;
        const bool native = Rtr_Device_Is_Native_IOS_Device(device_ptr) == 1;
        if (rtr_device_model_is_node(device_ptr->edm_device_ptr, node_name)) {
            rtr_device_switch_part_write(device_ptr, node);
            if (device_ptr->edm_common_ptr) {
                Rtr_Attrs_From_EDM_Common_Set(device_ptr, nullptr, node, RTRC_DEVICE_SWITCH);
                Rtr_Attrs_From_EDM_Common_Set(device_ptr, nullptr, node, RTRC_DEVICE_ROUTER);
            }
            // The system information does not come from the management record: a router-switch
            // without one (no SNMP, logging or users configured) still shows its modules, as
            // routers and switches do.
            Rtr_Attrs_From_Sys_info_Set(device_ptr, node);
            if (rtr_device_layer2_row_add(device_ptr, node) && native && desc && desc->ot_file_date != -1 &&
                desc->ot_source_file) {
                char text[2600];
                rtr_device_import_text(text, sizeof text, rtr_device_layer2_vendor(device_ptr), desc->ot_source_file,
                                       desc->ot_file_date);
                rtr_network_build_ot_file_information_field_add(node, text);
            }
        }
        // The routing part is written whether or not the switch part was; it keeps its
        // dual-MSFC redundancy record.
        if (!desc) break;
        desc->obj_handle = node;
        if (!native) rtr_device_router_rows_add(desc, 1);
        Rtr_Attrs_From_Description_Set(desc, nullptr, RTRC_DEVICE_ROUTER_SWITCH);
        break;
    }
    default:
        // Other types get only the node settings and the icon.
        break;
    }
    rtr_device_companion_rows_add(device_ptr, node);
    Rtr_Device_Icon_Set(device_ptr, node);
    return 1;
}
