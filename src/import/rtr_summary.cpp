/* The import summary record: creation with its initial values, destruction of everything it
 * owns, the current/old/hold pointers, the option snapshot, the skipped-item adders, the
 * missing-information lists, the counts and the per-class, per-vendor device counting. */
#include "import/rtr_summary.h"

#include <cstring>
#include <string>

#include "core/rtr_device.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "import/rtr_options.h"
#include "vos.h"

RTR_POOL(RtrT_Summary, 16);
RTR_POOL(RtrT_Summary_Skipped_File, 16);
RTR_POOL(RtrT_Summary_Inferred_Device, 16);

namespace {

RtrT_Summary *rtr_summary_current = nullptr;
RtrT_Summary *rtr_summary_old = nullptr;
RtrT_Summary *rtr_summary_hold = nullptr;
RtrT_Summary *rtr_summary_shown = nullptr;

// Appends a copy of `text` to *list, creating the list on first use.
void rtr_summary_text_append(PrgT_List **list, const char *text) noexcept { rtr_text_list_append(list, text); }

// A new skipped entry named by a copy of `name`, appended to *list.
RtrT_Summary_Skipped_File *rtr_summary_entry_new(PrgT_List **list, const char *name) noexcept {
    RtrT_Summary_Skipped_File *entry = Rtr_Summary_Skipped_File_Create();
    if (!entry) return nullptr;
    entry->name = prg_string_copy(name);
    return rtr_list_append(list, entry, Rtr_Summary_Skipped_File_Destroy);
}

// The skipped-file entry whose name equals `name` exactly, or a new one appended.
RtrT_Summary_Skipped_File *rtr_summary_file_entry_find_or_add(RtrT_Summary *summary, const char *name) noexcept {
    if (RtrT_Summary_Skipped_File *entry = rtr_list_find<RtrT_Summary_Skipped_File>(
            summary->skipped_files, [name](const RtrT_Summary_Skipped_File *e) { return rtr_text_exact(e->name, name); }))
        return entry;
    return rtr_summary_entry_new(&summary->skipped_files, name);
}

void rtr_summary_entries_destroy(PrgT_List *list) noexcept {
    if (!list) return;
    while (list->size > 0)
        Rtr_Summary_Skipped_File_Destroy(static_cast<RtrT_Summary_Skipped_File *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(list, 0);
}

bool rtr_summary_file_adders_off(const RtrT_Summary *summary) noexcept { return summary == nullptr || RtrE_Configlet_Import; }

void rtr_summary_missing_add(PrgT_List *RtrT_Summary::*member, const char *text) noexcept {
    if (!rtr_summary_current || !text) return;
    rtr_summary_text_append(&(rtr_summary_current->*member), text);
}

int32_t rtr_summary_list_count(const RtrT_Summary *summary, PrgT_List *RtrT_Summary::*member) noexcept {
    return summary ? prg_list_size(summary->*member) : 0;
}

// Stores the four end-point texts of a link, PVC or LSP entry.
void rtr_summary_end_points_set(RtrT_Summary_Skipped_File *entry, const char *end1_node, const char *end1_intf,
                                const char *end2_node, const char *end2_intf) noexcept {
    entry->end1_node = prg_string_copy(end1_node);
    entry->end1_interface = prg_string_copy(end1_intf);
    entry->end2_node = prg_string_copy(end2_node);
    entry->end2_interface = prg_string_copy(end2_intf);
}

void rtr_summary_count_add(RtrT_Summary *summary, int32_t cls, int32_t vendor) noexcept {
    if (vendor < 0 || vendor >= RTRC_SUMMARY_VENDORS) return;
    summary->device_counts[cls][vendor] += 1;
}

} // namespace

// ---- lifetime ---------------------------------------------------------------------------------

RtrT_Summary *Rtr_Summary_Create(void) noexcept {
    FIN("Rtr_Summary_Create (void)");
    RtrT_Summary *summary = rtr_pool_alloc<RtrT_Summary>();
    if (!summary) return nullptr;
    summary->ma_being_used = VOSC_TRUE;
    /* Decided by the layout of the subnets, which an incremental run does not do: until then
     * the summary gives no reason for subnets not made. */
    summary->logical_subnets_created = -1;
    summary->node_groups = prg_list_create();
    summary->link_load_sources = prg_list_create();
    summary->flow_types = prg_list_create();
    summary->server_port = 900;
    return rtr_create_done(summary, Rtr_Summary_Destroy, summary->node_groups, summary->link_load_sources, summary->flow_types);
}

void Rtr_Summary_Destroy(RtrT_Summary *summary_ptr) noexcept {
    FIN("Rtr_Summary_Destroy (summary_ptr)");
    if (!summary_ptr) return;
    prg_mem_free(summary_ptr->file_path);
    prg_mem_free(summary_ptr->cisco_dir);
    prg_mem_free(summary_ptr->juniper_dir);
    rtr_text_list_destroy(&summary_ptr->ma_files);
    rtr_text_list_destroy(&summary_ptr->ia_ma_files);
    rtr_summary_entries_destroy(summary_ptr->skipped_files);
    rtr_summary_entries_destroy(summary_ptr->skipped_objects);
    if (PrgT_List *inferred = summary_ptr->inferred_devices) {
        while (inferred->size > 0)
            Rtr_Summary_Inferred_Device_Destroy(
                static_cast<RtrT_Summary_Inferred_Device *>(prg_list_remove(inferred, PRGC_LISTPOS_TAIL)));
        prg_list_destroy(inferred, 0);
    }
    prg_mem_free(summary_ptr->connection_info);
    prg_mem_free(summary_ptr->server_name);
    rtr_text_list_destroy(&summary_ptr->node_groups);
    rtr_text_list_destroy(&summary_ptr->link_load_sources);
    rtr_text_list_destroy(&summary_ptr->flow_types);
    rtr_text_list_destroy(&summary_ptr->filter_warnings);
    rtr_text_list_destroy(&summary_ptr->no_cdp_devices);
    rtr_text_list_destroy(&summary_ptr->no_version_devices);
    rtr_text_list_destroy(&summary_ptr->no_vlan_devices);
    rtr_text_list_destroy(&summary_ptr->incomplete_lsp_devices);
    prg_mem_free(summary_ptr->cdp_ma_file);
    prg_list_destroy(summary_ptr->dir_table, 1);
    rtr_text_list_destroy(&summary_ptr->backup_failures);
    rtr_text_list_destroy(&summary_ptr->reread_devices);
    rtr_text_list_destroy(&summary_ptr->statement_reports);
    if (!summary_ptr->configlet_lines_external) rtr_text_list_destroy(&summary_ptr->configlet_lines);
    // A destroyed summary must not stay reachable through the module pointers.
    if (rtr_summary_current == summary_ptr) rtr_summary_current = nullptr;
    if (rtr_summary_old == summary_ptr) rtr_summary_old = nullptr;
    if (rtr_summary_hold == summary_ptr) rtr_summary_hold = nullptr;
    if (rtr_summary_shown == summary_ptr) rtr_summary_shown = nullptr;
    prg_mem_free(summary_ptr);
}

void Rtr_Summary_Set(RtrT_Summary *summary_ptr) noexcept { rtr_summary_current = summary_ptr; }

RtrT_Summary *Rtr_Summary_Access(void) noexcept { return rtr_summary_current; }

void Rtr_Summary_Store_Old_Ptr(void) noexcept {
    // The summary that was old until now is replaced; unless it is still in use (current, held or
    // shown), nothing refers to it any more, so it is released here instead of leaking.
    RtrT_Summary *replaced = rtr_summary_old;
    rtr_summary_old = rtr_summary_current;
    if (replaced && replaced != rtr_summary_old && replaced != rtr_summary_current && replaced != rtr_summary_hold &&
        replaced != rtr_summary_shown)
        Rtr_Summary_Destroy(replaced);
}

void rtr_summary_shown_set(RtrT_Summary *summary_ptr) noexcept { rtr_summary_shown = summary_ptr; }

void Rtr_Summary_Backup_Failure_Add(RtrT_Summary *summary_ptr, const char *file_name_str) noexcept {
    if (!summary_ptr || !file_name_str) return;
    rtr_summary_text_append(&summary_ptr->backup_failures, file_name_str);
}

void Rtr_Summary_Reread_Device_Add(RtrT_Summary *summary_ptr, const char *node_name) noexcept {
    if (!summary_ptr || !node_name) return;
    rtr_summary_text_append(&summary_ptr->reread_devices, node_name);
}

void rtr_summary_dir_table_copy(RtrT_Summary *summary_ptr, const PrgT_List *dir_table) noexcept {
    if (!summary_ptr) return;
    prg_list_destroy(summary_ptr->dir_table, 1);
    summary_ptr->dir_table = prg_list_create();
    prg_list_elems_copy(dir_table, summary_ptr->dir_table);
}

void rtr_summary_device_count_update(RtrT_Summary *summary_ptr, const RtrT_Device *device_ptr) noexcept {
    if (!summary_ptr || !device_ptr) return;
    const VosT_Boolean dual_msfc = device_ptr->rtr_desc_ptr ? device_ptr->rtr_desc_ptr->dual_msfc : 0;
    rtr_summary_device_codes_count(summary_ptr, device_ptr->device_type, device_ptr->device_os, device_ptr->vendor, dual_msfc);
}

void Rtr_Summary_Temp_Hold_Set(void) noexcept {
    rtr_summary_hold = rtr_summary_current;
    rtr_summary_current = rtr_summary_old;
}

void Rtr_Summary_From_Hold_Retrive(void) noexcept { rtr_summary_current = rtr_summary_hold; }

void Rtr_Summary_Init(RtrT_Summary *summary_ptr, int32_t start_time, int32_t import_mode,
                      PrgT_List *ma_files_applied_lptr) noexcept {
    FIN("Rtr_Summary_Init (summary_ptr, start_time, import_mode, ma_files_applied_lptr)");
    rtr_summary_current = summary_ptr;
    if (!summary_ptr) return;
    summary_ptr->start_time = start_time;
    summary_ptr->import_mode = import_mode;
    if (prg_list_size(ma_files_applied_lptr) > 0) {
        // The summary outlives the run's file list, so it keeps copies of the names.
        rtr_text_list_destroy(&summary_ptr->ma_files);
        summary_ptr->ma_files = rtr_text_list_copy(ma_files_applied_lptr);
    }
    summary_ptr->ebgp_node_create = RtrE_EBGP_Node_Create;
    summary_ptr->edge_lan_create = RtrE_Edge_LAN_Create;
    summary_ptr->pvc_create = RtrE_Full_Mesh_PVC_Create;
    summary_ptr->logging_enabled = RtrE_Logging_Enabled;
    prg_mem_free(summary_ptr->connection_info);
    summary_ptr->connection_info = nullptr;
    summary_ptr->links_create = 0;
    summary_ptr->full_models = 0;
    summary_ptr->tunnel_connection_create = 1;
    summary_ptr->group_subnets = 1;
    summary_ptr->benchmark_info = 1;
    summary_ptr->debug_info = 1;
    summary_ptr->skip_server_connection = 0;
    summary_ptr->server_config_files = 0;
    summary_ptr->chassis_missing_modules = 1;
    summary_ptr->hosts_import = 1;
    std::memset(summary_ptr->device_counts, 0, sizeof summary_ptr->device_counts);
    summary_ptr->dual_msfc_count = 0;
    summary_ptr->checkpoint_unix_count = 0;
    summary_ptr->checkpoint_windows_count = 0;
    summary_ptr->host_count = 0;
}

void Rtr_Summary_Set_Ma_Use(VosT_Boolean ma_being_used) noexcept {
    if (rtr_summary_current) rtr_summary_current->ma_being_used = ma_being_used;
}

// ---- skipped items ----------------------------------------------------------------------------

void Rtr_Summary_Skipped_File_Add(RtrT_Summary *summary_ptr, const char *file_name_str, int32_t reason, int32_t parser) noexcept {
    FIN("Rtr_Summary_Skipped_File_Add (summary_ptr, file_name_str, reason, parser)");
    if (rtr_summary_file_adders_off(summary_ptr)) return;
    const bool same_dirs =
        summary_ptr->cisco_dir && summary_ptr->juniper_dir && std::strcmp(summary_ptr->cisco_dir, summary_ptr->juniper_dir) == 0;
    if (parser != 0 && same_dirs) {
        // Both parsers read the same files: a file the Cisco parser skipped too gets one entry.
        RtrT_Summary_Skipped_File *entry = rtr_summary_file_entry_find_or_add(summary_ptr, file_name_str);
        if (!entry) return;
        entry->juniper_skipped = 1;
        entry->juniper_reason = reason;
        return;
    }
    RtrT_Summary_Skipped_File *entry = rtr_summary_entry_new(&summary_ptr->skipped_files, file_name_str);
    if (!entry) return;
    if (parser == 0) {
        entry->cisco_skipped = 1;
        entry->cisco_reason = reason;
    } else if (parser == 1) {
        entry->juniper_skipped = 1;
        entry->juniper_reason = reason;
    }
}

void Rtr_Summary_Skipped_File_Duplicate_Add(RtrT_Summary *summary_ptr, const char *file_name_str,
                                            const char *hostname_str) noexcept {
    FIN("Rtr_Summary_Skipped_File_Duplicate_Add (summary_ptr, file_name_str, hostname_str)");
    if (rtr_summary_file_adders_off(summary_ptr)) return;
    RtrT_Summary_Skipped_File *entry = rtr_summary_file_entry_find_or_add(summary_ptr, file_name_str);
    if (!entry) return;
    entry->duplicate = 1;
    rtr_text_set(&entry->other_name, hostname_str);
}

void Rtr_Summary_Skipped_File_New_Dev_DCI_Over_TOVISI_Add(RtrT_Summary *summary_ptr, const char *file_name_str) noexcept {
    FIN("Rtr_Summary_Skipped_File_New_Dev_DCI_Over_TOVISI_Add (summary_ptr, file_name_str)");
    if (rtr_summary_file_adders_off(summary_ptr) || !file_name_str) return;
    RtrT_Summary_Skipped_File *entry = rtr_summary_file_entry_find_or_add(summary_ptr, file_name_str);
    if (entry) entry->new_device_over_server = 1;
}

void Rtr_Summary_Skipped_File_No_Layer2_Config_Add(RtrT_Summary *summary_ptr, const char *file_name_str,
                                                   const char *switch_name_str) noexcept {
    FIN("Rtr_Summary_Skipped_File_No_Layer2_Config_Add (summary_ptr, file_name_str, switch_name_str)");
    if (rtr_summary_file_adders_off(summary_ptr)) return;
    RtrT_Summary_Skipped_File *entry = rtr_summary_file_entry_find_or_add(summary_ptr, file_name_str);
    if (!entry) return;
    entry->no_layer2_config = 1;
    rtr_text_set(&entry->other_name, switch_name_str);
}

void Rtr_Summary_Skipped_Flow_Add(RtrT_Summary *summary_ptr, const char *flow_name, const char *node_name,
                                  const char *intf_name) noexcept {
    FIN("Rtr_Summary_Skipped_Flow_Add (summary_ptr, flow_name, node_name, intf_name)");
    if (!summary_ptr) return;
    RtrT_Summary_Skipped_File *entry = rtr_summary_entry_new(&summary_ptr->skipped_objects, flow_name);
    if (!entry) return;
    entry->flow = 1;
    entry->flow_node = prg_string_copy(node_name);
    entry->flow_interface = prg_string_copy(intf_name);
    summary_ptr->skipped_flows += 1;
}

void Rtr_Summary_Skipped_Link_Add(RtrT_Summary *summary_ptr, const char *link_name, int32_t count, const char *end1_node,
                                  const char *end1_intf, const char *end2_node, const char *end2_intf, int32_t reason) noexcept {
    FIN("Rtr_Summary_Skipped_Link_Add (summary_ptr, link_name, count, ...)");
    if (!summary_ptr) return;
    RtrT_Summary_Skipped_File *entry = rtr_summary_entry_new(&summary_ptr->skipped_objects, link_name);
    if (!entry) return;
    entry->link = 1;
    entry->link_reason = reason;
    rtr_summary_end_points_set(entry, end1_node, end1_intf, end2_node, end2_intf);
    summary_ptr->skipped_links += count;
}

void Rtr_Summary_Skipped_Pvc_Add(RtrT_Summary *summary_ptr, const char *pvc_name, const char *end1_node, const char *end1_intf,
                                 const char *end2_node, const char *end2_intf, int32_t reason) noexcept {
    FIN("Rtr_Summary_Skipped_Pvc_Add (summary_ptr, pvc_name, ...)");
    if (!summary_ptr) return;
    RtrT_Summary_Skipped_File *entry = rtr_summary_entry_new(&summary_ptr->skipped_objects, pvc_name);
    if (!entry) return;
    entry->pvc = 1;
    entry->link_reason = reason;
    rtr_summary_end_points_set(entry, end1_node, end1_intf, end2_node, end2_intf);
    summary_ptr->skipped_pvcs += 1;
}

void Rtr_Summary_Skipped_Lsp_Add(RtrT_Summary *summary_ptr, const char *lsp_name, const char *end1_node, const char *end1_intf,
                                 const char *end2_node, const char *end2_intf) noexcept {
    FIN("Rtr_Summary_Skipped_Lsp_Add (summary_ptr, lsp_name, ...)");
    if (!summary_ptr) return;
    RtrT_Summary_Skipped_File *entry = rtr_summary_entry_new(&summary_ptr->skipped_objects, lsp_name);
    if (!entry) return;
    entry->lsp = 1;
    rtr_summary_end_points_set(entry, end1_node, end1_intf, end2_node, end2_intf);
    summary_ptr->skipped_lsps += 1;
}

RtrT_Summary_Skipped_File *Rtr_Summary_Skipped_File_Create(void) noexcept { return rtr_pool_alloc<RtrT_Summary_Skipped_File>(); }

void Rtr_Summary_Skipped_File_Destroy(RtrT_Summary_Skipped_File *file_ptr) noexcept {
    if (!file_ptr) return;
    prg_mem_free(file_ptr->name);
    prg_mem_free(file_ptr->other_name);
    prg_mem_free(file_ptr->flow_node);
    prg_mem_free(file_ptr->flow_interface);
    prg_mem_free(file_ptr->end1_node);
    prg_mem_free(file_ptr->end2_node);
    prg_mem_free(file_ptr->end1_interface);
    prg_mem_free(file_ptr->end2_interface);
    prg_mem_free(file_ptr);
}

// ---- missing information ----------------------------------------------------------------------

void Rtr_Summary_Add_No_CDP(const char *file_name_str) noexcept {
    rtr_summary_missing_add(&RtrT_Summary::no_cdp_devices, file_name_str);
}
void Rtr_Summary_Add_No_Version(const char *file_name_str) noexcept {
    rtr_summary_missing_add(&RtrT_Summary::no_version_devices, file_name_str);
}
void Rtr_Summary_Add_Inc_LSPs(const char *file_name_str) noexcept {
    rtr_summary_missing_add(&RtrT_Summary::incomplete_lsp_devices, file_name_str);
}
void Rtr_Summary_Add_No_VLAN_Info(const char *file_name_str) noexcept {
    rtr_summary_missing_add(&RtrT_Summary::no_vlan_devices, file_name_str);
}
void Rtr_Summary_Statement_Report_Add(const char *file_name_str, const char *report_str) noexcept {
    if (!rtr_summary_current || !file_name_str || !report_str) return;
    try {
        const std::string text = std::string(file_name_str) + "\t" + report_str;
        rtr_summary_text_append(&rtr_summary_current->statement_reports, text.c_str());
    } catch (...) {
        // Out of memory: the message window still shows the report.
    }
}

// ---- counts -------------------------------------------------------------------------------------

int32_t Rtr_Summary_Number_of_Imported_Devices(const RtrT_Summary *summary_ptr) noexcept {
    return summary_ptr ? summary_ptr->imported_count : 0;
}
int32_t Rtr_Summary_Number_of_Skipped_Devices(const RtrT_Summary *summary_ptr) noexcept {
    return summary_ptr ? summary_ptr->skipped_count : 0;
}
int32_t Rtr_Summary_Number_of_L2_Devices_No_CDP(const RtrT_Summary *summary_ptr) noexcept {
    return rtr_summary_list_count(summary_ptr, &RtrT_Summary::no_cdp_devices);
}
int32_t Rtr_Summary_Number_of_No_VLAN_Devices(const RtrT_Summary *summary_ptr) noexcept {
    return rtr_summary_list_count(summary_ptr, &RtrT_Summary::no_vlan_devices);
}
int32_t Rtr_Summary_Number_of_Devices_No_Version(const RtrT_Summary *summary_ptr) noexcept {
    return rtr_summary_list_count(summary_ptr, &RtrT_Summary::no_version_devices);
}
int32_t Rtr_Summary_Number_of_Devices_Inc_LSPs(const RtrT_Summary *summary_ptr) noexcept {
    return rtr_summary_list_count(summary_ptr, &RtrT_Summary::incomplete_lsp_devices);
}
int32_t Rtr_Summary_Number_of_Interface_No_DataRate(const RtrT_Summary *summary_ptr) noexcept {
    return summary_ptr ? summary_ptr->ia_data_rate_found : 0;
}

void rtr_summary_device_codes_count(RtrT_Summary *summary_ptr, int32_t device_type, int32_t device_os, int32_t vendor,
                                    VosT_Boolean dual_msfc) noexcept {
    if (!summary_ptr) return;
    switch (device_type) {
    case RTRC_DEVICE_ROUTER:
        rtr_summary_count_add(summary_ptr, RTRC_SUMMARY_ROUTERS, vendor);
        break;
    case RTRC_DEVICE_SWITCH:
        rtr_summary_count_add(summary_ptr, RTRC_SUMMARY_SWITCHES, vendor);
        break;
    case RTRC_DEVICE_FIREWALL:
        if (vendor == DCIC_VENDOR_CISCO_PIX || device_os == RTRC_OS_PIX)
            rtr_summary_count_add(summary_ptr, RTRC_SUMMARY_FIREWALLS, DCIC_VENDOR_CISCO_PIX);
        if (vendor == DCIC_VENDOR_NOKIA) rtr_summary_count_add(summary_ptr, RTRC_SUMMARY_FIREWALLS, DCIC_VENDOR_NOKIA);
        else if (device_os == RTRC_OS_CHECKPOINT_UNIX) summary_ptr->checkpoint_unix_count += 1;
        else if (device_os == RTRC_OS_CHECKPOINT_WINDOWS) summary_ptr->checkpoint_windows_count += 1;
        /* A firewall of any other maker (a JunOS or ScreenOS firewall) counts under its vendor, so
         * that every imported file is in the summary's totals. */
        else if (vendor != DCIC_VENDOR_CISCO_PIX && device_os != RTRC_OS_PIX)
            rtr_summary_count_add(summary_ptr, RTRC_SUMMARY_FIREWALLS, vendor);
        break;
    case RTRC_DEVICE_SERVER:
    case RTRC_DEVICE_WORKSTATION:
        summary_ptr->host_count += 1;
        break;
    default:
        if (vendor == DCIC_VENDOR_CISCO && dual_msfc) summary_ptr->dual_msfc_count += 1;
        else rtr_summary_count_add(summary_ptr, RTRC_SUMMARY_MULTILAYER, vendor);
        break;
    }
}

// ---- inferred devices -------------------------------------------------------------------------

RtrT_Summary_Inferred_Device *Rtr_Summary_Inferred_Device_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Summary_Inferred_Device>();
}

void Rtr_Summary_Inferred_Device_Destroy(RtrT_Summary_Inferred_Device *device_ptr) noexcept {
    if (!device_ptr) return;
    prg_mem_free(device_ptr->name);
    prg_mem_free(device_ptr);
}
