/* The import filters (partial router-switches, layer-3-only imports), the router-switch
 * combination for plugins, and the backup copies of a device's configuration files. */
#include "run/state_import_filters.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_device_intf_remove.h"
#include "core/rtr_interface.h"
#include "core/rtr_layer2.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "dci_import.h"
#include "edm_device.h"
#include "ets_msg.h"
#include "import/rtr_backup_ahead.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_show_ip_route.h"
#include "import/rtr_summary.h"
#include "mgmt/rtr_edm_common.h"
#include "mpls/rtr_services_intf_params.h"
#include "run/rtr_device_attrs.h"
#include "vos.h"
#include "vos_file.h"

PrgT_String_Hash_Table *rtr_state_file_and_hostname_hptr = nullptr;

namespace {

// The physical interface that marks a description as the router module of a multilayer switch.
constexpr const char rtr_unassigned_vlan_intf[] = "Unassigned (VLAN)";
// Model-assessment codes and the date of a file that was not imported.
constexpr double rtr_mcr_no_date = -2e+100;
constexpr int32_t rtr_mcr_code_no_layer2 = 113;
constexpr int32_t rtr_mcr_code_l3_only_switch = 109;
// Skipped-file reason of a switch in a layer-3-only import.
constexpr int32_t rtr_skip_reason_l3_only = 9;

// The router module's routing-part records (security and system management of the router,
// the first and third members) replace the switch record's; the switch record keeps its
// switch-part records. The router module's record is released with what it has left, so that
// no record stays behind when the router device is destroyed without its management record.
void rtr_state_edm_common_members_take(RtrT_Edm_Common *to, RtrT_Edm_Common *from) noexcept {
    if (from->security_router) {
        Rtr_Security_Destroy(to->security_router);
        to->security_router = from->security_router;
        from->security_router = nullptr;
    }
    if (from->sys_mgt_router) {
        Rtr_Sys_Mgt_Destroy(to->sys_mgt_router);
        to->sys_mgt_router = from->sys_mgt_router;
        from->sys_mgt_router = nullptr;
    }
}

// With show-IP-route reading on, the router module's output table, when there is one, becomes
// the switch's: the table file is written under the switch's name and named in the description.
void rtr_state_combined_route_table(RtrT_Device *switch_device, RtrT_Device *router_device) noexcept {
    RtrT_Router_Desc *desc = switch_device->rtr_desc_ptr;
    if (!RtrE_Parse_IP_Route || !desc) return;
    const char *router_name = Rtr_Device_Hostname_Get(router_device);
    if (!router_name) router_name = Rtr_Description_Hostname_Get(desc);
    const char *switch_name = Rtr_Device_Hostname_Get(switch_device);
    if (!router_name || !switch_name) return;
    char folder[1024] = "";
    if (Dci_Utility_Cfg_File_Full_Path_Name_Get(nullptr, folder, DCIC_TFILE_KIND_OT_FILES) != 1 || !folder[0]) return;
    // The router module's table file, named as the table writer names it (separators in the
    // host name become '_').
    char router_file[1400];
    const int n = std::snprintf(router_file, sizeof router_file, "%s/", folder);
    if (n < 0 || static_cast<size_t>(n) >= sizeof router_file) return;
    char table_name[256];
    std::snprintf(table_name, sizeof table_name, "%s Show IP Route", router_name);
    for (char *c = table_name; *c; ++c)
        if (*c == '/' || *c == '\\') *c = '_';
    std::snprintf(router_file + n, sizeof router_file - n, "%s.ot", table_name);
    if (!Vos_File_Verify(router_file)) return;
    char path[1024] = "";
    Rtr_Show_Ip_Route_Create_Switch_Ot_File(switch_name, router_name, path);
    if (!path[0]) return;
    char base[1024] = "";
    Vos_File_Base_Name_Get(path, base, sizeof base);
    Rtr_Description_OT_Source_Filename_Set(desc, base);
    // The table's date is the output table's own: the configuration file's date stays, as the
    // reimport of modified devices compares it.
    VosT_Date date = -1;
    Vos_File_Mod_Date_Get(path, &date);
    Rtr_Description_OT_File_Date_Set(desc, date);
}

bool rtr_state_is_partial_router_switch(RtrT_Device *device) noexcept {
    return device->device_type == RTRC_DEVICE_ROUTER && device->rtr_desc_ptr &&
           Rtr_Description_Physical_Interface_By_Name_Access(device->rtr_desc_ptr, rtr_unassigned_vlan_intf);
}

// Posts three lines, each formatted with one text into 2048 characters.
void rtr_state_post3(const char *fmt1, const char *arg1, const char *fmt2, const char *arg2, const char *line3) noexcept {
    char l1[2048], l2[2048];
    std::snprintf(l1, sizeof l1, fmt1, arg1 ? arg1 : "");
    std::snprintf(l2, sizeof l2, fmt2, arg2 ? arg2 : "");
    Ets_Msg_Info_Logged(0, l1, l2, line3);
}

// Copies one file and reports a failure; returns the copy's name or NULL (original kept).
char *rtr_state_backup_one(const char *source, const char *folder, const char *hostname, PrgT_List *listing,
                           VosT_Date *date) noexcept {
    char *copy = rtr_state_copy_cfg_file_to_cfd_dir_core(source, folder, hostname, listing, date);
    if (!copy) {
        char l1[2048], l2[2048];
        std::snprintf(l1, sizeof l1, rtr_msg_backup_failed_1, source);
        std::snprintf(l2, sizeof l2, rtr_msg_backup_failed_2, folder);
        Ets_Msg_Info_Logged(0, l1, l2, nullptr);
        if (RtrT_Summary *summary = Rtr_Summary_Access()) Rtr_Summary_Backup_Failure_Add(summary, source);
    }
    return copy;
}

void rtr_state_backup_done(const char *copy, const char *hostname, int32_t record) noexcept {
    if (record) rtr_state_file_and_hostname_in_hash_store(copy, hostname);
}

// The service parameters the plugin hung on the service interfaces, which the interfaces'
// destroy leaves alone. A record several interfaces of one service share is freed once.
void rtr_state_service_params_release(RtrT_Router_Desc *desc) noexcept {
    std::vector<RtrT_Services_Interface_Params *> params;
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(desc->interfaces_lptr)) {
        if (!intf || !intf->service_ptr) continue;
        try {
            params.push_back(intf->service_ptr);
        } catch (...) {
            break; // out of memory: the rest are left in place rather than risk a second free
        }
        intf->service_ptr = nullptr;
    }
    std::sort(params.begin(), params.end());
    params.erase(std::unique(params.begin(), params.end()), params.end());
    for (RtrT_Services_Interface_Params *p : params) Rtr_Services_Interface_Params_Destroy(p);
}

} // namespace

void rtr_state_device_release(RtrT_Device *device_ptr) noexcept {
    if (!device_ptr) return;
    if (RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr) {
        // The description's destroy leaves the MSFC redundancy record alone; the attribute entry
        // frees it only for routers, so a router-switch's record goes here.
        Rtr_DMSFC_Redundancy_Info_Destroy(desc->redundancy_ptr);
        desc->redundancy_ptr = nullptr;
        // The interfaces' layer-2 mappings go to the pre-parse state once the device is imported;
        // a device released before that (a filter drops it) still holds them.
        for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(desc->interfaces_lptr)) {
            if (!intf) continue;
            Rtr_Interface_Layer2_Mappings_Destroy(intf->layer2_ptr);
            intf->layer2_ptr = nullptr;
        }
        rtr_state_service_params_release(desc);
        Rtr_Description_Destroy(desc);
        device_ptr->rtr_desc_ptr = nullptr;
    }
    // The switch model goes with the device: the record refers to it but the loop owns it.
    delete device_ptr->edm_device_ptr;
    device_ptr->edm_device_ptr = nullptr;
    Rtr_Device_Destroy(device_ptr, 1);
}

void rtr_state_mcr_record_add(RtrT_Device *device_ptr, double date, int32_t status, int32_t severity, int32_t code) noexcept {
    DciT_Mcr_Record_Cfg_File record;
    Dci_Mcr_Record_Cfg_File_Init(&record, Rtr_Device_Hostname_Get(device_ptr), Rtr_Device_Source_File_Get(device_ptr), date,
                                 status, severity, code);
    record.source = DciG_Mcr_Source_Info;
    dci_model_assessment_add_record(&record);
}

int32_t Rtr_State_Invalid_Router_Switch_Remove(RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_State_Invalid_Router_Switch_Remove (device_ptr)");
    if (!device_ptr || !rtr_state_is_partial_router_switch(device_ptr)) return 0;
    const char *file = Rtr_Device_Source_File_Get(device_ptr);
    const char *hostname = Rtr_Device_Hostname_Get(device_ptr);
    if (RtrT_Summary *summary = Rtr_Summary_Access()) Rtr_Summary_Skipped_File_No_Layer2_Config_Add(summary, file, hostname);
    else rtr_state_post3(rtr_msg_partial_1, file, rtr_msg_partial_2, hostname, rtr_msg_partial_3);
    rtr_state_mcr_record_add(device_ptr, rtr_mcr_no_date, 1, 0, rtr_mcr_code_no_layer2);
    rtr_state_device_release(device_ptr);
    return 1;
}

void rtr_state_partial_router_switch_marker_remove(RtrT_Device *device_ptr) noexcept {
    if (!device_ptr || !rtr_state_is_partial_router_switch(device_ptr)) return;
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    RtrT_Interface *marker = Rtr_Description_Physical_Interface_By_Name_Access(desc, rtr_unassigned_vlan_intf);
    PrgT_List *all = desc->interfaces_lptr;
    for (int32_t pos; (pos = rtr_list_index_of(all, marker)) >= 0;) prg_list_remove(all, pos);
    rtr_description_interface_unlink(desc, marker);
    /* The interface's destroy leaves its layer-2 mappings to the plugin that made them, which
     * finds them through the description's list: the marker is off that list now. */
    if (marker) {
        Rtr_Interface_Layer2_Mappings_Destroy(marker->layer2_ptr);
        marker->layer2_ptr = nullptr;
    }
    Rtr_Interface_Destroy(marker);
}

int32_t Rtr_State_Layer3_Only_Router_Switch_Modify(RtrT_Device *device_ptr) noexcept {
    FIN("Rtr_State_Layer3_Only_Router_Switch_Modify (device_ptr)");
    if (!device_ptr) return 0;
    if (rtr_state_is_partial_router_switch(device_ptr)) {
        // The routing module of a multilayer switch, imported without its switch file, becomes
        // a router switch whose switch part holds the VLANs of its interfaces and one trunk.
        auto *model = new EdmCiscoDevice();
        if (!model) return 0;
        device_ptr->device_type = RTRC_DEVICE_ROUTER_SWITCH;
        device_ptr->edm_device_ptr = model;
        Rtr_Device_Supported_Vlans_Set(device_ptr);
        Rtr_Device_Hostname_Set(device_ptr, Rtr_Description_Hostname_Get(device_ptr->rtr_desc_ptr));
        Rtr_Device_Layer2_Trunk_Port_Add(device_ptr);
        return 0;
    }
    if (device_ptr->device_type == RTRC_DEVICE_ROUTER_SWITCH) {
        Rtr_Device_Layer2_Trunk_Port_Add(device_ptr);
        return 0;
    }
    if (device_ptr->device_type != RTRC_DEVICE_SWITCH) return 0;
    const char *file = Rtr_Device_Source_File_Get(device_ptr);
    const char *hostname = Rtr_Device_Hostname_Get(device_ptr);
    rtr_state_mcr_record_add(device_ptr, rtr_mcr_no_date, 1, 0, rtr_mcr_code_l3_only_switch);
    if (RtrT_Summary *summary = Rtr_Summary_Access()) Rtr_Summary_Skipped_File_Add(summary, file, rtr_skip_reason_l3_only, 0);
    else rtr_state_post3(rtr_msg_l3_only_1, file, rtr_msg_l3_only_2, hostname, rtr_msg_l3_only_3);
    rtr_state_device_release(device_ptr);
    return 1;
}

int32_t Rtr_State_Devices_Combine(RtrT_Device *switch_device_ptr, RtrT_Device *router_device_ptr) noexcept {
    FIN("Rtr_State_Devices_Combine (switch_device_ptr, router_device_ptr)");
    if (!switch_device_ptr || !router_device_ptr) return 1;
    // The router module's first system-information record, with its OS information set from
    // the router module, joins the switch's.
    RtrT_System_Info_OS_Info_Set(router_device_ptr, 0);
    if (RtrT_Edm_System_Info *info = RtrT_System_Info_List_Remove(router_device_ptr, 0))
        if (!RtrT_System_Info_Append(switch_device_ptr, info)) Rtr_System_Info_Destroy(info);
    switch_device_ptr->device_type = RTRC_DEVICE_ROUTER_SWITCH;
    switch_device_ptr->rtr_desc_ptr = router_device_ptr->rtr_desc_ptr;
    router_device_ptr->rtr_desc_ptr = nullptr;
    rtr_state_combined_route_table(switch_device_ptr, router_device_ptr);
    if (RtrT_Edm_Common *router_common = router_device_ptr->edm_common_ptr) {
        if (RtrT_Edm_Common *switch_common = switch_device_ptr->edm_common_ptr) {
            // Both have a management record: the router module's system-management and
            // security records of its routing part replace the switch's.
            rtr_state_edm_common_members_take(switch_common, router_common);
            Rtr_Edm_Common_Destroy(router_common);
            router_device_ptr->edm_common_ptr = nullptr;
        } else {
            switch_device_ptr->edm_common_ptr = router_common;
            router_device_ptr->edm_common_ptr = nullptr;
        }
    }
    switch_device_ptr->device_os = 5;
    if (RtrT_Router_Desc *desc = switch_device_ptr->rtr_desc_ptr) {
        const char *hostname = Rtr_Device_Hostname_Get(switch_device_ptr);
        if (hostname) {
            char *copy = prg_string_copy(hostname);
            prg_mem_free(desc->node_name);
            desc->node_name = copy;
        }
    }
    // The files read with the module's configuration (its listings) are the combined device's.
    Rtr_Device_Companion_Files_Move(switch_device_ptr, router_device_ptr);
    Rtr_Device_Destroy(router_device_ptr, 0);
    return 1;
}

char *rtr_state_copy_cfg_file_to_cfd_dir_core(const char *source, const char *folder, const char *hostname, PrgT_List *listing,
                                              VosT_Date *date) noexcept {
    if (!source || !folder) return nullptr;
    char base[1024];
    Vos_File_Base_Name_Get(source, base, sizeof base);
    // The host's rule gives a plain file name (no separator, no ".."), so the copy stays in the folder.
    char *unique = Dci_Utility_Modify_Cfg_Name_If_Duplicate(base, listing, hostname);
    if (!unique) return nullptr;
    // A copy made ahead under this name for this file is taken as it is; one made for another
    // file gives the name up first.
    if (RtrT_Backup_Ahead *ahead = rtr_backup_ahead_current()) {
        if (rtr_backup_ahead_take(ahead, source, folder, unique, date)) return unique;
        rtr_backup_ahead_withdraw(ahead, folder, unique);
    }
    char target[1024];
    int n = std::snprintf(target, sizeof target, "%s/%s", folder, unique);
    if (n < 0 || static_cast<size_t>(n) >= sizeof target || !Vos_File_Copy_Quiet(source, target)) {
        prg_mem_free(unique);
        return nullptr;
    }
    rtr_stored_copy_time_settle(target);
    if (date) Vos_File_Mod_Date_Get(target, date);
    return unique;
}

// The name of a copy just made joins the folder listing (which takes over the text), so the next
// device's duplicate check sees it without listing the folder again.
static void rtr_state_backup_listing_add(PrgT_List *listing, char *copy) noexcept {
    if (listing) prg_list_insert(listing, copy, PRGC_LISTPOS_TAIL);
    else prg_mem_free(copy);
}

static void rtr_state_backup_desc_files(RtrT_Router_Desc *desc, const char *folder, PrgT_List *listing, const char *hostname,
                                        int32_t record) noexcept;

void Rtr_State_Copy_Cfg_File_To_Cfd_Dir(RtrT_Device *device_ptr, const char *folder, PrgT_List *listing,
                                        int32_t record) noexcept {
    FIN("Rtr_State_Copy_Cfg_File_To_Cfd_Dir (device_ptr, folder, listing, record)");
    if (!device_ptr) return;
    const char *hostname = Rtr_Device_Hostname_Get(device_ptr);
    RtrT_Router_Desc *desc = device_ptr->rtr_desc_ptr;
    // Switch and routing part read from one file: that file is copied once and both parts name
    // the copy, so the device stays one native device.
    const bool one_file = Rtr_Device_Is_Native_IOS_Device(device_ptr) == 1;
    if (desc) rtr_state_backup_desc_files(desc, folder, listing, hostname, record);
    // The files read with the configuration are kept beside its copy, so that a reimport of the
    // copy reads them again.
    for (RtrT_Device_Companion_File *file : rtr_list_of<RtrT_Device_Companion_File>(device_ptr->companion_file_list)) {
        if (!file || !file->file_name || !*file->file_name) continue;
        VosT_Date date = 0;
        if (char *copy = rtr_state_backup_one(file->file_name, folder, hostname, listing, &date)) {
            rtr_text_set(&file->file_name, copy);
            file->date = date;
            rtr_state_backup_done(copy, hostname, record);
            rtr_state_backup_listing_add(listing, copy);
        }
    }
    if (EdmDevice *model = device_ptr->edm_device_ptr; one_file && model && desc && desc->import_source_file) {
        model->set_file_name(MtsString(desc->import_source_file));
        model->set_file_date(desc->file_date);
        return;
    }
    // The switch model's file, when it names one, is backed up too and the model names the copy.
    if (EdmDevice *model = device_ptr->edm_device_ptr; model && model->get_file_name()) {
        const char *file = model->get_file_name()->get_str();
        VosT_Date date = 0;
        // A model without a file name text has nothing to copy.
        if (char *copy = file && *file ? rtr_state_backup_one(file, folder, hostname, listing, &date) : nullptr) {
            model->set_file_name(MtsString(copy));
            model->set_file_date(date);
            rtr_state_backup_done(copy, hostname, record);
            rtr_state_backup_listing_add(listing, copy);
        }
    }
}

static void rtr_state_backup_desc_files(RtrT_Router_Desc *desc, const char *folder, PrgT_List *listing, const char *hostname,
                                        int32_t record) noexcept {
    if (desc->import_source_file && *desc->import_source_file) {
        VosT_Date date = 0;
        if (char *copy = rtr_state_backup_one(desc->import_source_file, folder, hostname, listing, &date)) {
            Rtr_Description_Import_Source_Filename_Set(desc, copy);
            Rtr_Description_File_Date_Set(desc, date);
            rtr_state_backup_done(copy, hostname, record);
            rtr_state_backup_listing_add(listing, copy);
        }
    }
    if (desc->second_source_file) {
        VosT_Date date = 0;
        if (char *copy = rtr_state_backup_one(desc->second_source_file, folder, hostname, listing, &date)) {
            Rtr_Description_Import_Second_Source_Filename_Set(desc, copy);
            Rtr_Description_Second_File_Date_Set(desc, date);
            rtr_state_backup_done(copy, hostname, record);
            rtr_state_backup_listing_add(listing, copy);
        }
    }
}

void rtr_state_file_and_hostname_in_hash_store(const char *file_name, const char *hostname) noexcept {
    if (!file_name) return;
    PrgT_String_Hash_Table *table = rtr_state_file_and_hostname_hptr_get();
    if (!table) table = prg_string_hash_table_create(100, 500);
    void *old = nullptr;
    prg_string_hash_table_item_insert(table, file_name, prg_string_copy(hostname), &old);
    prg_mem_free(old);
    rtr_state_file_and_hostname_hptr_set(table);
}

PrgT_String_Hash_Table *rtr_state_file_and_hostname_hptr_get() noexcept { return rtr_state_file_and_hostname_hptr; }

void rtr_state_file_and_hostname_hptr_set(PrgT_String_Hash_Table *table) noexcept { rtr_state_file_and_hostname_hptr = table; }
