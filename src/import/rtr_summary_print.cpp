/* The text of the import summary file: every section in its order with its exact wording and
 * the condition under which it is written. rtr_summary_print_to_file writes to an open file;
 * Rtr_Summary_File_Generate (rtr_summary_file.cpp) names, opens, closes and shows it. */
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "dci_vendor.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_options.h"
#include "import/rtr_summary.h"
#include "import/rtr_summary_print.h"
#include "vos.h"
#include "vos_file.h"

namespace {

using Entry = RtrT_Summary_Skipped_File;

// Flags that live across all skipped entries of one file.
struct rtr_summary_skip_flags {
    bool first_skipped = true;
    bool separator = true;
    bool multi_module = false;
};

bool rtr_summary_dirs_equal(const RtrT_Summary *s) noexcept {
    return s->cisco_dir && s->juniper_dir && std::strcmp(s->cisco_dir, s->juniper_dir) == 0;
}

bool rtr_summary_has_entries(const PrgT_List *list) noexcept { return prg_list_size(list) > 0; }

void rtr_summary_put(FILE *f, const char *text) noexcept { std::fputs(text, f); }

void rtr_summary_texts(FILE *f, const PrgT_List *list, const char *format) noexcept {
    for (const char *text : rtr_list_of<const char>(list)) std::fprintf(f, format, text);
}

const char *rtr_summary_dir_vendor_text(int32_t vendor) noexcept {
    switch (vendor) {
    case 7:
        return "Cisco";
    case 16:
        return "Juniper";
    default:
        return "Cisco and Juniper";
    }
}

void rtr_summary_count_line(FILE *f, int32_t count, const char *one, const char *many) noexcept {
    if (count == 1) std::fprintf(f, one, count);
    else if (count > 1) std::fprintf(f, many, count);
}

// Why an import that reads the folders imported no device: they hold no file, or every file was
// skipped; a configuration in the other vendor's syntax is read when its folder is searched for
// that vendor (or for both).
void rtr_summary_print_to_file_none_imported(const RtrT_Summary *s, FILE *f) noexcept {
    rtr_summary_put(f, "\nNo Devices Imported\n");
    rtr_summary_put(f, "-------------------\n");
    if (!rtr_summary_has_entries(s->skipped_files)) {
        rtr_summary_put(f, "\tThe directories searched hold no configuration file.\n");
        return;
    }
    rtr_summary_put(f, "\tEvery file of the directories searched was skipped (details below).\n");
    bool cisco_other = false, juniper_other = false;
    for (int32_t i = 0; i < s->skipped_files->size; ++i) {
        auto *e = rtr_list_at<const Entry>(s->skipped_files, i);
        if (!e) continue;
        cisco_other = cisco_other || (e->cisco_skipped && e->cisco_reason == RTRC_SUMMARY_SKIP_OTHER_VENDOR);
        juniper_other = juniper_other || (e->juniper_skipped && e->juniper_reason == RTRC_SUMMARY_SKIP_OTHER_VENDOR);
    }
    if (cisco_other && !rtr_summary_dirs_equal(s))
        rtr_summary_put(f, "\tThe Juniper parser reads the files in another vendor's syntax (JunOS, ScreenOS, service router):\n"
                           "\tsearch their directory for Juniper or Both.\n");
    if (juniper_other && !rtr_summary_dirs_equal(s))
        rtr_summary_put(f, "\tThe Cisco parser reads the files in another vendor's syntax (IOS, CatOS, Check Point):\n"
                           "\tsearch their directory for Cisco or Both.\n");
}

void rtr_summary_print_to_file_imported_devices_from_dci(const RtrT_Summary *s, FILE *f) noexcept {
    if (rtr_summary_has_entries(s->dir_table)) {
        rtr_summary_put(f, "\nDirectories searched for Configuration Files\n");
        rtr_summary_put(f, "--------------------------------------------\n");
        std::fprintf(f, "%-17s %-100.100s %-20s\n", "Vendor", "Directory Path", "Include Subfolders");
        for (int32_t i = 0; i < s->dir_table->size; ++i) {
            auto *row = rtr_list_at<const RtrT_Config_Dir_Table_Entry>(s->dir_table, i);
            if (!row) continue;
            std::fprintf(f, "%-17s %-100.100s %-20s\n", rtr_summary_dir_vendor_text(row->vendor), row->directory,
                         row->include_subfolders ? "Yes" : "No");
        }
    }
    const int32_t routers = s->device_counts[RTRC_SUMMARY_ROUTERS][DCIC_VENDOR_CISCO];
    const int32_t switches = s->device_counts[RTRC_SUMMARY_SWITCHES][DCIC_VENDOR_CISCO];
    const int32_t multilayer = s->device_counts[RTRC_SUMMARY_MULTILAYER][DCIC_VENDOR_CISCO] +
                               s->device_counts[RTRC_SUMMARY_MULTILAYER][DCIC_VENDOR_CISCO_CATALYST];
    const int32_t dual = s->dual_msfc_count;
    const int32_t pix = s->device_counts[RTRC_SUMMARY_FIREWALLS][DCIC_VENDOR_CISCO_PIX];
    const int32_t cisco_total = routers + switches + multilayer + dual + pix;
    const bool counted_mode = s->import_mode == 0 || s->import_mode == 1;
    if (s->cisco_dir && cisco_total != 0) {
        rtr_summary_put(f, "\nCisco Devices\n");
        rtr_summary_put(f, "-------------\n");
        if (counted_mode) {
            std::fprintf(f, "\nTotal files imported:\t\t\t%d\n", cisco_total);
            rtr_summary_put(f, cisco_total == 1 ? "\nDevice created:\n" : "\nDevices created:\n");
        } else {
            rtr_summary_put(f, cisco_total == 1 ? "\nDevice reimported:\n" : "\nDevices reimported:\n");
        }
        rtr_summary_count_line(f, routers, "\tRouter:\t\t\t\t\t\t%6d\n", "\tRouters:\t\t\t\t\t%6d\n");
        rtr_summary_count_line(f, switches, "\tCatalyst switch:\t\t\t%6d\n", "\tCatalyst switches:\t\t\t%6d\n");
        rtr_summary_count_line(f, multilayer, "\tMultilayer switch:\t\t\t%6d\n", "\tMultilayer switches:\t\t%6d\n");
        rtr_summary_count_line(f, dual, "\tMultilayer switches\n\t with dual MSFC/RSFC/RSMs:\t%6d\n",
                               "\tMultilayer switches\n\t with dual MSFC/RSFC/RSMs:\t%6d\n");
        rtr_summary_count_line(f, pix, "\tPIX firewall:\t\t\t\t%6d\n", "\tPIX firewalls:\t\t\t\t%6d\n");
    }
    // Juniper switches and router-switches are counted with the routers, each on a line of its own,
    // so that every imported Juniper file is in the total.
    const int32_t juniper_routers = s->device_counts[RTRC_SUMMARY_ROUTERS][DCIC_VENDOR_JUNIPER];
    const int32_t juniper_switches = s->device_counts[RTRC_SUMMARY_SWITCHES][DCIC_VENDOR_JUNIPER];
    const int32_t juniper_multilayer = s->device_counts[RTRC_SUMMARY_MULTILAYER][DCIC_VENDOR_JUNIPER];
    const int32_t juniper_firewalls = s->device_counts[RTRC_SUMMARY_FIREWALLS][DCIC_VENDOR_JUNIPER];
    const int32_t juniper_total = juniper_routers + juniper_switches + juniper_multilayer + juniper_firewalls;
    if (s->juniper_dir && juniper_total != 0) {
        rtr_summary_put(f, "\nJuniper Devices\n");
        rtr_summary_put(f, "---------------\n");
        if (counted_mode) {
            std::fprintf(f, "\nTotal files imported:\t\t%d\n", juniper_total);
            rtr_summary_put(f, juniper_total == 1 ? "\nDevice created:\n" : "\nDevices created:\n");
        } else {
            rtr_summary_put(f, juniper_total == 1 ? "\nDevice reimported:\n" : "\nDevices reimported:\n");
        }
        rtr_summary_count_line(f, juniper_routers, "\tRouter:\t\t\t\t\t%6d\n", "\tRouters:\t\t\t\t%6d\n");
        rtr_summary_count_line(f, juniper_switches, "\tSwitch:\t\t\t\t\t%6d\n", "\tSwitches:\t\t\t\t%6d\n");
        rtr_summary_count_line(f, juniper_multilayer, "\tMultilayer switch:\t\t\t%6d\n", "\tMultilayer switches:\t\t%6d\n");
        rtr_summary_count_line(f, juniper_firewalls, "\tFirewall:\t\t\t\t%6d\n", "\tFirewalls:\t\t\t\t%6d\n");
    }
    if (counted_mode && s->imported_count == 0) rtr_summary_print_to_file_none_imported(s, f);
    // A reimport of selected or modified devices names the devices it read again.
    if (!counted_mode && s->configlet_lines == nullptr) {
        rtr_summary_put(f, "\nDevices read again\n------------------\n");
        if (rtr_summary_has_entries(s->reread_devices)) rtr_summary_texts(f, s->reread_devices, "\tDevice Name:\t%s\n");
        else rtr_summary_put(f, "\tNone: no device's files changed since its import.\n");
    }
}

// "%-30.31s\t%6d\n" with a label formatted into 255 bytes.
void rtr_summary_label_count(FILE *f, const char *label_format, const char *arg, int32_t count,
                             const char *line_format = "%-30.31s\t%6d\n") noexcept {
    char label[255];
    std::snprintf(label, sizeof label, label_format, arg ? arg : "");
    std::fprintf(f, line_format, label, count);
}

void rtr_summary_total_line(FILE *f, const char *label, int32_t count, const char *format = "\n%s\t\t%6d") noexcept {
    if (count == 0) return;
    char padded[255];
    std::snprintf(padded, sizeof padded, "%-30.31s", label);
    std::fprintf(f, format, padded, count);
}

void rtr_summary_print_to_file_imported_devices_from_tovisi(const RtrT_Summary *s, FILE *f) noexcept {
    rtr_summary_put(f, "\nTovi Server information\n");
    rtr_summary_put(f, "----------------------\n");
    if (s->use_connection_info == 1) {
        if (s->connection_info) std::fprintf(f, "\nConnection information:\t%s\n", s->connection_info);
    } else if (s->server_name) {
        std::fprintf(f, "\nServer name:\t%s", s->server_name);
        std::fprintf(f, "\nServer port:\t%d\n", s->server_port);
    }
    rtr_summary_put(f, "\nImported Devices\n");
    rtr_summary_put(f, "----------------\n");
    int32_t sum = 0;
    for (const auto &row : s->device_counts)
        for (int32_t c : row) sum += c;
    sum += s->dual_msfc_count + s->erx_router_count + s->checkpoint_windows_count + s->checkpoint_unix_count + s->host_count;
    const bool merge = s->import_mode == 1;
    if (s->import_mode == 0 || merge) {
        if (merge) rtr_summary_total_line(f, "Total devices added:", s->devices_added);
        else if (sum > 0) rtr_summary_total_line(f, "Total devices imported:", sum + s->erx_router_count - s->uncounted_devices);
        rtr_summary_total_line(f, "Total devices deleted:", s->devices_deleted);
        rtr_summary_total_line(f, "Total devices changed:", s->devices_changed);
        if (s->devices_fwd_table_only != 0)
            std::fprintf(f, "\n%-30.31s\n%-30.31s\t%6d\n", "Total devices with only",
                         "\tForwarding Table changes:", s->devices_fwd_table_only);
        rtr_summary_total_line(f, merge ? "Total links added:" : "Total links imported:", s->links_imported);
        rtr_summary_total_line(f, merge ? "Total PVCs added:" : "Total PVCs imported:", s->pvcs_imported);
        rtr_summary_total_line(f, "Total links deleted:", s->links_deleted);
        rtr_summary_total_line(f, "Total links changed:", s->links_changed);
        rtr_summary_total_line(f, "Total flows imported:", s->flows_imported);
        rtr_summary_total_line(f, "Total flows deleted:", s->flows_deleted, "\n%s\t\t%d");
        rtr_summary_total_line(f, "Total flows changed:", s->flows_changed);
        rtr_summary_total_line(f, "Total LSPs imported:", s->lsps_imported);
        rtr_summary_total_line(f, "Total LSPs deleted:", s->lsps_deleted);
        rtr_summary_total_line(f, "Total LSPs changed:", s->lsps_changed);
        if (merge) {
            if (s->devices_changed != 0 || s->devices_added != 0) rtr_summary_put(f, "\n\nDevices reimported\n");
        } else {
            rtr_summary_put(f, "\n\nDevices created\n");
        }
    } else {
        rtr_summary_put(f, "\n\nDevices created\n");
    }
    for (int32_t i = 0; i < RTRC_SUMMARY_VENDORS; ++i) {
        const char *vendor = rtr_summary_vendor_to_string_convert(i);
        if (i == DCIC_VENDOR_CISCO_PIX) {
            int32_t pix = 0;
            for (int32_t c = 0; c < RTRC_SUMMARY_CLASSES; ++c) pix += s->device_counts[c][DCIC_VENDOR_CISCO_PIX];
            if (pix > 0) rtr_summary_label_count(f, "\t%s:", "Cisco PIX Firewall(s)", pix);
            continue;
        }
        if (s->device_counts[RTRC_SUMMARY_ROUTERS][i] > 0)
            rtr_summary_label_count(f, "\t%s Router(s):", vendor, s->device_counts[RTRC_SUMMARY_ROUTERS][i]);
        if (s->device_counts[RTRC_SUMMARY_SWITCHES][i] > 0)
            rtr_summary_label_count(f, "\t%s Switch(es):", vendor, s->device_counts[RTRC_SUMMARY_SWITCHES][i]);
        if (s->device_counts[RTRC_SUMMARY_MULTILAYER][i] > 0)
            rtr_summary_label_count(f, "\t%s Multilayer Switch(es):", vendor, s->device_counts[RTRC_SUMMARY_MULTILAYER][i]);
        if (i == DCIC_VENDOR_CISCO && s->dual_msfc_count > 0) {
            char label[255];
            std::snprintf(label, sizeof label, "\t%s Multilayer Switch(es)", vendor);
            std::fprintf(f, "%-30.31s\n%-30.31s\t%6d\n", label, "\t  with dual MSFC/RSFC/RSMs:", s->dual_msfc_count);
        } else if (i == DCIC_VENDOR_NOKIA && s->device_counts[RTRC_SUMMARY_FIREWALLS][DCIC_VENDOR_NOKIA] > 0) {
            rtr_summary_label_count(f, "\t%s Checkpoint Firewall(s):", "Nokia",
                                    s->device_counts[RTRC_SUMMARY_FIREWALLS][DCIC_VENDOR_NOKIA]);
        } else if (s->device_counts[RTRC_SUMMARY_FIREWALLS][i] > 0) {
            rtr_summary_label_count(f, "\t%s Firewall(s):", vendor, s->device_counts[RTRC_SUMMARY_FIREWALLS][i]);
        }
    }
    if (s->erx_router_count > 0) rtr_summary_label_count(f, "\tJuniper ERX Router(s):", nullptr, s->erx_router_count);
    if (s->checkpoint_windows_count > 0)
        rtr_summary_label_count(f, "\t%s Checkpoint Firewall(s):", "Windows", s->checkpoint_windows_count, "%-30.32s\t%6d\n");
    if (s->checkpoint_unix_count > 0)
        rtr_summary_label_count(f, "\t%s Checkpoint Firewall(s):", "Unix", s->checkpoint_unix_count);
    if (s->host_count > 0) rtr_summary_label_count(f, "\tHost(s):", nullptr, s->host_count, "%-30.32s\t%6d\n");
    if (merge && sum == 0 && s->devices_changed == 0 && s->devices_fwd_table_only == 0 && s->devices_deleted == 0 &&
        s->devices_added == 0 && s->links_imported == 0 && s->links_deleted == 0 && s->links_changed == 0 &&
        s->flows_imported == 0 && s->flows_deleted == 0 && s->flows_changed == 0 && s->lsps_imported == 0 &&
        s->lsps_deleted == 0 && s->lsps_changed == 0)
        rtr_summary_put(f, "\n\nNo network changes.\n");
    rtr_summary_put(f, "\n");
}

void rtr_summary_print_to_file_num_skipped_files(RtrT_Summary *s, FILE *f) noexcept {
    if (s->skipped_files && s->skipped_files->size == 0 && s->skipped_flows == 0 && s->skipped_lsps == 0 &&
        s->skipped_links == 0 && s->skipped_pvcs == 0)
        return;
    int32_t number = 0;
    if (s->skipped_files) {
        if (rtr_summary_dirs_equal(s)) {
            for (int32_t i = 0; i < s->skipped_files->size; ++i) {
                auto *e = rtr_list_at<const Entry>(s->skipped_files, i);
                if ((e->cisco_skipped && e->juniper_skipped) || e->duplicate || e->no_layer2_config || e->new_device_over_server)
                    ++number;
            }
        } else {
            number = s->skipped_files->size;
        }
    }
    s->skipped_count = number;
    if (number > 0 || s->skipped_flows > 0 || s->skipped_lsps > 0 || s->skipped_links > 0) {
        if (s->server_import) {
            rtr_summary_put(f, "\nSkipped Devices\n");
            rtr_summary_put(f, "---------------\n");
            if (number) std::fprintf(f, "\nTotal devices skipped:\t\t\t%6d (details below)\n", number);
            if (s->skipped_flows) std::fprintf(f, "\nTotal flows skipped:\t\t\t%6d (details below)\n", s->skipped_flows);
            if (s->skipped_lsps) std::fprintf(f, "\nTotal LSPs skipped:\t\t\t%6d (details below)\n", s->skipped_lsps);
            if (s->skipped_links) std::fprintf(f, "\nTotal links skipped:\t\t\t%6d (details below)\n", s->skipped_links);
        } else {
            rtr_summary_put(f, "\nSkipped Files\n");
            rtr_summary_put(f, "-------------\n");
            std::fprintf(f, "\nTotal files skipped:\t\t%d (details below)\n", number);
        }
    }
}

void rtr_summary_print_to_file_filter_info(const RtrT_Summary *s, FILE *f) noexcept {
    if (!s->node_groups || !s->flow_types || !s->link_load_sources) return;
    if (s->node_groups->size + s->flow_types->size + s->link_load_sources->size > 0) {
        rtr_summary_put(f, "\nImport Filters\n");
        rtr_summary_put(f, "--------------\n");
    }
    if (s->node_groups->size > 0) {
        rtr_summary_put(f, "\nNode groups:\n");
        rtr_summary_texts(f, s->node_groups, "\t\t%s\n");
    }
    if (s->link_load_sources->size > 0) {
        rtr_summary_put(f, "\nLink load sources:\n");
        rtr_summary_texts(f, s->link_load_sources, "\t\t%s\n");
    }
    if (s->flow_types->size > 0) {
        rtr_summary_put(f, "\nFlow types:\n");
        rtr_summary_texts(f, s->flow_types, "\t%s\n");
    }
    if (rtr_summary_has_entries(s->filter_warnings))
        std::fprintf(f, "\nFilter configuration warning(s): %d (Check detailed import log for more information)\n",
                     s->filter_warnings->size);
    if (rtr_summary_has_entries(s->backup_failures)) {
        rtr_summary_put(f, "\nConfiguration files not backed up (the original file names are kept):\n");
        rtr_summary_texts(f, s->backup_failures, "\t%s\n");
    }
}

void rtr_summary_print_to_file_ia_info(const RtrT_Summary *s, FILE *f) noexcept {
    if (s->ia_data_rate_found == 0 && s->ia_unnumbered_found == 0) return;
    rtr_summary_put(f, "\nImport Assistant Information\n");
    rtr_summary_put(f, "----------------------------\n");
    if (s->ia_unnumbered_found > 0) {
        rtr_summary_put(f, "\nDisconnected unnumbered interfaces:\n");
        std::fprintf(f, "\tDiscovered:\t\t%d\n", s->ia_unnumbered_found);
        if (s->ia_applied == 1) std::fprintf(f, "\tResolved:\t\t%d\n", s->ia_unnumbered_resolved);
        else rtr_summary_put(f, "\tResolved:\t\t0\n");
    }
    if (s->ia_data_rate_found > 0) {
        rtr_summary_put(f, "\nInterfaces with unknown data rate:\n");
        std::fprintf(f, "\tDiscovered:\t\t%d\n", s->ia_data_rate_found);
        if (s->ia_applied == 1) std::fprintf(f, "\tResolved:\t\t%d\n", s->ia_data_rate_resolved);
        else rtr_summary_put(f, "\tResolved:\t\t0\n");
    }
    if (s->ia_ma_files) {
        rtr_summary_put(f, s->ia_ma_files->size == 1 ? "\nModel Assistant file saved using Import Assistant:\n"
                                                     : "\nModel Assistant files saved using Import Assistant:\n");
        rtr_summary_texts(f, s->ia_ma_files, "\t%s\n");
    }
}

void rtr_summary_print_to_file_missing(FILE *f, const PrgT_List *list, const char *title, const char *rule,
                                       const char *line) noexcept {
    if (!rtr_summary_has_entries(list)) return;
    rtr_summary_put(f, title);
    rtr_summary_put(f, rule);
    rtr_summary_texts(f, list, line);
}

// Every statement the message window reported, under its file (files in the order of their first
// report), so that the reports the window folded into a count past a file's first ones stay findable.
void rtr_summary_print_to_file_statement_reports(const RtrT_Summary *s, FILE *f) noexcept {
    if (!rtr_summary_has_entries(s->statement_reports)) return;
    try {
        std::vector<std::string_view> files;
        std::unordered_map<std::string_view, std::vector<std::string_view>> by_file;
        for (const char *text : rtr_list_of<const char>(s->statement_reports)) {
            if (!text) continue;
            const std::string_view entry = text;
            const std::size_t tab = entry.find('\t');
            const std::string_view file = tab == std::string_view::npos ? std::string_view() : entry.substr(0, tab);
            auto [at, added] = by_file.try_emplace(file);
            if (added) files.push_back(file);
            at->second.push_back(tab == std::string_view::npos ? entry : entry.substr(tab + 1));
        }
        rtr_summary_put(f, "\n\nStatements Reported\n");
        rtr_summary_put(f, "-------------------\n");
        rtr_summary_put(f, "Every statement the message window reported, by file, those it counted past a file's first\n");
        rtr_summary_put(f, "reports included.\n");
        for (std::string_view file : files) {
            const std::vector<std::string_view> &reports = by_file[file];
            std::fprintf(f, "\nReported in file:\t%.*s (%zu report%s)\n", static_cast<int>(file.size()), file.data(),
                         reports.size(), reports.size() == 1 ? "" : "s");
            for (std::string_view r : reports) std::fprintf(f, "\t%.*s\n", static_cast<int>(r.size()), r.data());
        }
    } catch (...) {
        // Out of memory while grouping: the section is left out; the message window has the reports.
    }
}

void rtr_summary_print_to_file_import_options(const RtrT_Summary *s, FILE *f) noexcept {
    const bool server = s->server_import;
    const bool heading = s->ebgp_node_create == 1 || s->edge_lan_create == 1 || s->pvc_create == 1 ||
                         s->tunnel_cloud_create == 1 || s->logging_enabled == 1 || s->full_models == 0 || s->links_create == 0 ||
                         s->tunnel_connection_create == 1 || s->group_subnets == 1 || s->benchmark_info == 1 ||
                         s->debug_info == 1 || s->skip_server_connection == 1 || s->server_config_files == 1 ||
                         (server && (s->chassis_missing_modules == 1 || s->hosts_import != 1));
    if (!heading) return;
    rtr_summary_put(f, "\nImport options\n");
    rtr_summary_put(f, "--------------\n\n");
    struct Line {
        bool on;
        const char *text;
    };
    const Line lines[] = {
        {s->ebgp_node_create == 1, "\tCreate nodes to represent external AS\n"},
        {s->edge_lan_create == 1, "\tCreate nodes to represent edge LANs\n"},
        {s->pvc_create == 1, "\tCreate PVCs\n"},
        {s->tunnel_cloud_create == 1, "\tCreate Layer-3 IP Cloud\n"},
        {s->logging_enabled == 1, "\tGenerate import log\n"},
        {s->tunnel_connection_create == 1, "\tCreate tunnel based connection\n"},
        {server && s->full_models == 0, "\tCreate lightweight models\n"},
        {server && s->links_create == 0, "\tDo not create links\n"},
        {server && s->group_subnets == 1, "\tCreate subnets based on groups\n"},
        {server && s->server_config_files == 1, "\tImport configuration files from Tovi Server\n"},
        {server && s->skip_server_connection == 1, "\tSkip connection to Tovi Server\n"},
        {server && s->benchmark_info == 1, "\tGenerate import benchmark information\n"},
        {server && s->debug_info == 1, "\tGenerate import debugging information\n"},
        {server && s->chassis_missing_modules == 1, "\tImport chassis with missing module(s)\n"},
        {server && s->hosts_import != 1, "\tDo not import hosts\n"},
    };
    for (const Line &line : lines)
        if (line.on) rtr_summary_put(f, line.text);
}

void rtr_summary_print_to_file_ma_files(const RtrT_Summary *s, FILE *f) noexcept {
    bool heading = false;
    if (s->ma_files && s->ma_being_used) {
        if (s->ma_files->size == 1) {
            rtr_summary_put(f, "\nModel Assistant file used\n");
            rtr_summary_put(f, "-------------------------\n\n");
        } else {
            rtr_summary_put(f, "\nModel Assistant files used\n");
            rtr_summary_put(f, "--------------------------\n\n");
        }
        rtr_summary_texts(f, s->ma_files, "\t%s\n");
        heading = s->ma_files->size > 0;
    }
    if (s->cdp_ma_file) {
        if (!heading) {
            rtr_summary_put(f, "\nModel Assistant file used\n");
            rtr_summary_put(f, "-------------------------\n\n");
        }
        std::fprintf(f, "\t%s (created using CDP information)\n", s->cdp_ma_file);
    }
}

void rtr_summary_multi_module_note(FILE *f) noexcept {
    rtr_summary_put(f, "\nAt least one device was skipped due to the fact we could not infer the module      \n");
    rtr_summary_put(f, "\tconnectivity for the multi-module device. To import this device without the missing\n");
    rtr_summary_put(f, "\tmodules, set the preference Import Switch Chassis With Missing Module(s) to TRUE   \n");
}

const char *rtr_summary_name_or_empty(const char *text) noexcept { return text ? text : ""; }

void rtr_summary_files_heading(const RtrT_Summary *s, FILE *f, rtr_summary_skip_flags &flags, const char *server_title,
                               const char *server_rule) noexcept {
    if (!flags.first_skipped) return;
    if (s->server_import) {
        rtr_summary_put(f, server_title);
        rtr_summary_put(f, server_rule);
    } else {
        rtr_summary_put(f, "\nSkipped Files Details\n");
        rtr_summary_put(f, "---------------------\n");
    }
    flags.first_skipped = false;
}

// The reasons either parser gives for a file it did not read at all: no regular file, or far
// larger than a configuration.
const char *rtr_summary_refused_file_text(int32_t reason) noexcept {
    switch (reason) {
    case RTRC_SUMMARY_SKIP_NAMED_PIPE:
        return "\tFile skipped because it is a named pipe, not a regular file.\n";
    case RTRC_SUMMARY_SKIP_SOCKET:
        return "\tFile skipped because it is a socket, not a regular file.\n";
    case RTRC_SUMMARY_SKIP_DEVICE:
        return "\tFile skipped because it is a device, not a regular file.\n";
    case RTRC_SUMMARY_SKIP_FOLDER:
        return "\tFile skipped because it is a folder, not a regular file.\n";
    case RTRC_SUMMARY_SKIP_TOO_LARGE:
        return "\tFile skipped because it is larger than the import reads (64 MB).\n";
    case RTRC_SUMMARY_SKIP_NO_CONFIGURATION:
        return "\tFile skipped because it holds no configuration (it is empty, or holds blanks and comments alone).\n";
    case RTRC_SUMMARY_SKIP_NOT_CONFIGURATION:
        return "\tFile skipped because it is not a configuration file of a supported device.\n";
    default:
        return nullptr;
    }
}

void rtr_summary_cisco_reason(const RtrT_Summary *s, FILE *f, int32_t reason, rtr_summary_skip_flags &flags) noexcept {
    const char *cisco6 = "\tFile skipped by Cisco parser because it does not have any interface definitions.\n";
    switch (reason) {
    case 1:
        rtr_summary_put(f, "\tFile skipped because either the file does not exist or read permission was\n");
        rtr_summary_put(f, "\tnot available for the file.\n");
        break;
    case 2:
        rtr_summary_put(f, "\tFile skipped because it is not a text file.\n");
        break;
    case 4:
        rtr_summary_put(f, "\tFile skipped by Cisco parser because it does not have a version statement.\n");
        break;
    case 5:
        rtr_summary_put(f, "\tFile skipped by Cisco parser because it has multiple version statements.\n");
        break;
    case 6:
        rtr_summary_put(f, s->server_import
                               ? "\tDevice skipped by Tovi import because it does not have any interface definitions.\n"
                               : cisco6);
        break;
    case 7:
        rtr_summary_put(f, s->server_import ? "\tDevice skipped by Tovi Server import because it does not have any "
                                              "physical interface definitions.\n"
                                            : cisco6);
        break;
    case 8:
        if (!s->server_import) break;
        flags.multi_module = true;
        rtr_summary_put(f, "\tDevice skipped by Tovi Server import because it belongs to a multi-module device but\n");
        rtr_summary_put(f, "\tthere is not enough information to combine all the modules together or a node filter\n");
        rtr_summary_put(f, "\twas used and did not include all the modules.\n");
        break;
    case 9:
        rtr_summary_put(f, "\tFile skipped by Cisco parser because it is a switch configuration file and\n");
        rtr_summary_put(f, "\tthe \"layer3_only_import\" preference is enabled.\n");
        break;
    case 10:
        rtr_summary_put(f, "\tFile skipped by Cisco parser because of the show commands being out of order. "
                           "Configuration data must be first in the file (show running-config or show config all).\n");
        break;
    case 11:
        rtr_summary_put(f, "\tDevice skipped because it is a standby MSFC.\n");
        break;
    case 14:
        rtr_summary_put(f, "\tDevice skipped because it is an inconsistent cloud (e.g. with ATM, FR and serial "
                           "interfaces).\n");
        break;
    case 15:
        rtr_summary_put(f, "\tDevice addition skipped because it is a multi-service switch (not supported in "
                           "incremental import).\n");
        break;
    case 16:
        rtr_summary_put(f, "\tDevice change skipped because it is a multi-service switch (not supported in "
                           "incremental import).\n");
        break;
    case 19:
        rtr_summary_put(f, "\tDevice configuration file skipped because the vendor is not supported by DCI.\n");
        break;
    case RTRC_SUMMARY_SKIP_OTHER_VENDOR:
        rtr_summary_put(f, "\tFile skipped by Cisco parser because it is a configuration in another vendor's syntax.\n");
        break;
    case 20:
        rtr_summary_put(f, "\tDevice skipped because it can not be created.\n");
        break;
    default:
        if (const char *text = rtr_summary_refused_file_text(reason)) rtr_summary_put(f, text);
        break;
    }
}

void rtr_summary_juniper_reason(FILE *f, const Entry *e) noexcept {
    switch (e->juniper_reason) {
    case 1:
        if (e->cisco_skipped) break;
        rtr_summary_put(f, "\tFile skipped because either the file does not exist or read permission was\n");
        rtr_summary_put(f, "\tnot available for the file.\n");
        break;
    case 2:
        if (!e->cisco_skipped) rtr_summary_put(f, "\tFile skipped because it is not a text file.\n");
        break;
    case 3:
        rtr_summary_put(f, "\tFile skipped by Juniper parser because write permission was not available\n");
        rtr_summary_put(f, "\tfor folder $HOME/qx_admin/tmp.\n");
        break;
    case 4:
        rtr_summary_put(f, "\tFile skipped by Juniper parser because it does not have a version statement.\n");
        break;
    case 5:
        rtr_summary_put(f, "\tFile skipped by Juniper parser because it has multiple version statements.\n");
        break;
    case 6:
        rtr_summary_put(f, "\tFile skipped by Juniper parser because it does not have any interface definitions.\n");
        break;
    case 17:
        rtr_summary_put(f, "\tDevice change/addition skipped because it is a Juniper ERX router (not supported in "
                           "incremental import).\n");
        break;
    case RTRC_SUMMARY_SKIP_OTHER_VENDOR:
        rtr_summary_put(f, "\tFile skipped by Juniper parser because it is a configuration in another vendor's syntax.\n");
        break;
    default:
        if (const char *text = rtr_summary_refused_file_text(e->juniper_reason); text && !e->cisco_skipped)
            rtr_summary_put(f, text);
        break;
    }
}

// The heading or separator that opens a flow, link or PVC part.
void rtr_summary_objects_opening(FILE *f, rtr_summary_skip_flags &flags) noexcept {
    if (flags.first_skipped) {
        rtr_summary_put(f, "\nSkipped Devices/Links/Flows Details\n");
        rtr_summary_put(f, "-----------------------------------\n");
        flags.first_skipped = false;
        flags.separator = false;
    } else if (flags.separator) {
        if (flags.multi_module) rtr_summary_multi_module_note(f);
        rtr_summary_put(f, "\n-----------------------------------\n");
        flags.separator = false;
    }
}

bool rtr_summary_all_ends(const Entry *e) noexcept {
    return e->end1_node && e->end1_interface && e->end2_node && e->end2_interface;
}

// The heading of the skipped files' part, before the first of them.
void rtr_summary_files_details_heading(FILE *f, rtr_summary_skip_flags &flags) noexcept {
    if (!flags.first_skipped) return;
    rtr_summary_put(f, "\nSkipped Files Details\n");
    rtr_summary_put(f, "---------------------\n");
    flags.first_skipped = false;
}

// Why a link or cloud was skipped: its ends on one device, an end that could not be connected,
// or ends of different technologies.
void rtr_summary_link_reason(FILE *f, const Entry *e) noexcept {
    switch (e->link_reason) {
    case 23:
        if (rtr_summary_all_ends(e)) {
            std::fprintf(f, "\tLink skipped because the two link endpoints %s (%s) and\n", e->end1_node, e->end1_interface);
            std::fprintf(f, "\t%s (%s) are the same device.\n", e->end2_node, e->end2_interface);
        } else {
            rtr_summary_put(f, "\tCloud skipped because endpoints are connected to the same device.\n");
        }
        break;
    case 24:
        rtr_summary_put(f, "\tLink is skipped because an interface could not be connected.\n");
        rtr_summary_put(f, "\tPossible reasons can be that one of the interfaces is a logical\n");
        rtr_summary_put(f, "\tinterface, or is already connected, or is not imported.\n");
        break;
    case 25:
        rtr_summary_put(f, "\tCloud contains one or more endpoints that could not be connected.\n");
        break;
    default:
        if (rtr_summary_all_ends(e)) {
            std::fprintf(f, "\tLink skipped because the two link endpoints %s (%s) and\n", e->end1_node, e->end1_interface);
            std::fprintf(f, "\t%s (%s) are different technologies.\n", e->end2_node, e->end2_interface);
        } else {
            rtr_summary_put(f, "\tCloud skipped because it has endpoints of different technologies.\n");
        }
        break;
    }
}

// The lines of a skipped file or device: the reasons each parser gave, a duplicate host name, a
// device an incremental run over a server's network cannot add, a switch without its layer-2 file.
void rtr_summary_skipped_file_lines(const RtrT_Summary *s, FILE *f, const Entry *e, rtr_summary_skip_flags &flags) noexcept {
    const bool equal_dirs = rtr_summary_dirs_equal(s);
    const char *name = rtr_summary_name_or_empty(e->name);
    if (e->cisco_skipped && !(equal_dirs && e->juniper_skipped != 1)) {
        rtr_summary_files_heading(s, f, flags, "\nSkipped Devices/Link/Flow Details\n", "---------------------------------\n");
        std::fprintf(f, s->server_import ? "\nDevice name:\t%s\n" : "\nFile name:\t%s\n", name);
        rtr_summary_cisco_reason(s, f, e->cisco_reason, flags);
    }
    if (e->juniper_skipped && !(equal_dirs && e->cisco_skipped != 1)) {
        rtr_summary_files_details_heading(f, flags);
        if (!e->cisco_skipped) std::fprintf(f, "\nFile name:\t%s\n", name);
        rtr_summary_juniper_reason(f, e);
    }
    if (e->duplicate) {
        rtr_summary_files_heading(s, f, flags, "\nSkipped Devices/Links/Flows Details\n",
                                  "-----------------------------------\n");
        if (s->server_import) {
            std::fprintf(f, "\nDevice name:\t%s\n", name);
            std::fprintf(f, "\tDevice skipped because it has the same hostname as device \"%s\".\n",
                         rtr_summary_name_or_empty(e->other_name));
        } else {
            std::fprintf(f, "\nFile name:\t%s\n", name);
            std::fprintf(f, "\tFile skipped because it has the same hostname as device \"%s\".\n",
                         rtr_summary_name_or_empty(e->other_name));
        }
    }
    if (e->new_device_over_server) {
        rtr_summary_files_details_heading(f, flags);
        std::fprintf(f, "\nFile name:\t%s\n", name);
        rtr_summary_put(f, "\tFile skipped because Incremental DCI on top of a Tovi Server Imported network does not "
                           "allow for addition of new devices.\n");
    }
    if (e->no_layer2_config) {
        rtr_summary_files_details_heading(f, flags);
        std::fprintf(f, "\nFile name:\t%s\n", name);
        rtr_summary_put(f, "\tFile skipped because layer 2 configuration file is not available for the\n");
        std::fprintf(f, "\tmulti-layer switch \"%s\".\n", rtr_summary_name_or_empty(e->other_name));
    }
}

// The lines of a skipped flow, link, PVC or LSP.
void rtr_summary_skipped_object_lines(FILE *f, const Entry *e, rtr_summary_skip_flags &flags) noexcept {
    const char *name = rtr_summary_name_or_empty(e->name);
    if (e->flow) {
        rtr_summary_objects_opening(f, flags);
        std::fprintf(f, "\nFlow name:\t%s\n", name);
        if (e->flow_node) {
            std::fprintf(f, "\tFlow skipped because connecting node %s was not found or it\n", e->flow_node);
            rtr_summary_put(f, "\tdoes not have any IP layer.\n");
        } else if (e->flow_interface) {
            std::fprintf(f, "\tFlow skipped because connecting interface %s was not found.\n", e->flow_interface);
        }
    }
    if (e->link) {
        rtr_summary_objects_opening(f, flags);
        std::fprintf(f, "\nLink name:\t%s\n", name);
        rtr_summary_link_reason(f, e);
    }
    if (e->pvc) {
        rtr_summary_objects_opening(f, flags);
        std::fprintf(f, "\nPVC name:\t%s\n", name);
        if (e->link_reason != 26 && rtr_summary_all_ends(e)) {
            std::fprintf(f, "\tPVC skipped because the two link endpoints %s (%s) and\n", e->end1_node, e->end1_interface);
            std::fprintf(f, "\t%s (%s) are different technologies and link was skipped.\n", e->end2_node, e->end2_interface);
        }
        rtr_summary_put(f, "\tPVC skipped because it already exists in the network.\n");
    }
    if (e->lsp) {
        if (flags.first_skipped) {
            rtr_summary_put(f, "\nSkipped Devices/Links/Flows Details\n");
            rtr_summary_put(f, "-----------------------------------\n");
            flags.first_skipped = false;
        }
        std::fprintf(f, "\nLSP name:\t%s\n", name);
        rtr_summary_put(f, "\tLSP skipped because it already exists in the network.\n");
    }
}

void rtr_summary_print_to_file_skipped_file(const RtrT_Summary *s, FILE *f, const Entry *e,
                                            rtr_summary_skip_flags &flags) noexcept {
    rtr_summary_skipped_file_lines(s, f, e, flags);
    rtr_summary_skipped_object_lines(f, e, flags);
}

} // namespace

const char *rtr_summary_vendor_to_string_convert(int32_t vendor) noexcept {
    static const char *const names[] = {"3Com",
                                        "Alcatel",
                                        "AMD",
                                        "Avici",
                                        "Brocade",
                                        "Cabletron",
                                        "Cisco PIX",
                                        "Cisco",
                                        "Cisco Catalyst",
                                        "Dell",
                                        "Equipe",
                                        "Extreme",
                                        "Foundry",
                                        "Hewlett Packard",
                                        "Unknown",
                                        "IBM",
                                        "Juniper",
                                        "Intel",
                                        "Lucent",
                                        "Ascend",
                                        "Marconi",
                                        "NEC",
                                        "Nortel",
                                        "Nokia",
                                        "Netscreen",
                                        "Net",
                                        "Riverstone",
                                        "Sonus",
                                        "Sun",
                                        "Tellabs",
                                        "Juniper ERX Virtual"};
    static_assert(sizeof names / sizeof names[0] == 31, "vendor codes 0 to 30");
    if (vendor < 0 || vendor > 30) return "Unknown";
    return names[vendor];
}

void rtr_summary_print_to_file(RtrT_Summary *summary_ptr, FILE *summary_fptr) noexcept {
    FIN("rtr_summary_print_to_file (summary_ptr, summary_fptr)");
    if (!summary_ptr || !summary_fptr) return;
    RtrT_Summary *s = summary_ptr;
    FILE *f = summary_fptr;
    if (s->server_import) {
        rtr_summary_put(f, "Tovi Server Import Summary\n");
        rtr_summary_put(f, "=========================\n");
    } else {
        rtr_summary_put(f, "Device Configuration Import Summary\n");
        rtr_summary_put(f, "===================================\n");
    }
    char date_text[256];
    Vos_Date_To_Str_Local(s->start_time, date_text, sizeof date_text);
    std::fprintf(f, "\nImport date:\t%s\n", date_text);
    rtr_summary_put(f, "\nImport mode:\t");
    switch (s->import_mode) {
    case 0:
        if (s->server_import)
            rtr_summary_put(f, s->from_archive ? "Replace entire model from archive\n" : "Replace entire model\n");
        else rtr_summary_put(f, RtrE_L3_Only_Import ? "Layer-3 configuration only\n" : "Replace entire model\n");
        break;
    case 1:
        rtr_summary_put(f, "Merge with existing model\n");
        break;
    case 2:
        rtr_summary_put(f, "Reimport configurations for selected devices\n");
        break;
    case 3:
        rtr_summary_put(f, s->configlet_lines ? "Configlet import for specified devices\n"
                                              : "Reimport configurations for modified devices\n");
        break;
    default:
        break;
    }
    const bool configlet = s->configlet_lines != nullptr;
    if (configlet) rtr_summary_texts(f, s->configlet_lines, "%s\n");
    if (!configlet) {
        if (s->server_import) rtr_summary_print_to_file_imported_devices_from_tovisi(s, f);
        else rtr_summary_print_to_file_imported_devices_from_dci(s, f);
        rtr_summary_print_to_file_num_skipped_files(s, f);
        rtr_summary_print_to_file_filter_info(s, f);
        rtr_summary_print_to_file_ia_info(s, f);
    }
    rtr_summary_put(f, "\n----------------------------------------------------\n");
    const int32_t seconds = s->end_time - s->start_time;
    if (seconds < 1) rtr_summary_put(f, "Total time taken for import:\tless than 1 second\n");
    else if (seconds < 60) std::fprintf(f, "Total time taken for import:\t%d second%s\n", seconds, seconds == 1 ? "" : "s");
    else
        std::fprintf(f, "Total time taken for import:\t%d minute%s %d second%s\n", seconds / 60, seconds / 60 == 1 ? "" : "s",
                     seconds % 60, seconds % 60 == 1 ? "" : "s");
    rtr_summary_put(f, "----------------------------------------------------\n");
    if (configlet) {
        rtr_summary_print_to_file_statement_reports(s, f);
        return;
    }
    if (!s->server_import) {
        rtr_summary_print_to_file_missing(f, s->no_cdp_devices, "\n\nLayer 2 devices missing CDP information",
                                          "\n---------------------------------------", "\nDevice Name:\t%s\n");
        rtr_summary_print_to_file_missing(f, s->no_version_devices,
                                          "\n\nConfiguration files with missing device version information",
                                          "\n-----------------------------------------------------------", "\nFile Name:\t%s\n");
        rtr_summary_print_to_file_missing(f, s->no_vlan_devices, "\n\nDevices missing VLAN information",
                                          "\n--------------------------------", "\nFile Name:\t%s\n");
        rtr_summary_print_to_file_missing(f, s->incomplete_lsp_devices,
                                          "\n\nDevices with MPLS-LSPs that contain missing end-points",
                                          "\n---------------------------------------", "\nDevice Name:\t%s\n");
    }
    rtr_summary_print_to_file_import_options(s, f);
    if (Rtr_Gui_Use_Logical_Subnets_Get()) {
        rtr_summary_put(f, "\tCreate Logical Subnets\n");
        if (s->logical_subnets_created == 0)
            rtr_summary_put(f, s->server_import ? "\t\t(Logical subnets were not created because\n\t\tlocation "
                                                  "information was specified by\n\t\tTovi Server/MA files.)\n"
                                                : "\t\t(Logical subnets were not created because\n\t\tlocation "
                                                  "information were specified\n\t\tin MA files.)\n");
    }
    rtr_summary_print_to_file_ma_files(s, f);
    rtr_summary_skip_flags flags;
    for (const PrgT_List *list : {s->skipped_files, s->skipped_objects})
        for (const Entry *e : rtr_list_of<const Entry>(list))
            if (e) rtr_summary_print_to_file_skipped_file(s, f, e, flags);
    if (flags.separator && flags.multi_module) rtr_summary_multi_module_note(f);
    rtr_summary_print_to_file_statement_reports(s, f);
}
