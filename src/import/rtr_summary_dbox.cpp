/* The quick summary dialog and the summary browser (see rtr_summary_dbox.h). */
#include "import/rtr_summary_dbox.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/rtr_record.h"
#include "ets_project.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_summary.h"
#include "import/rtr_summary_print.h"
#include "prg_date_tfile.h"
#include "vos.h"

namespace {

constexpr double rtr_summary_no_date = -2e100;
constexpr const char *rtr_summary_cfg_marker = "-dci_summary-";
constexpr const char *rtr_summary_server_marker = "-tovisi_summary-";

// ---- quick summary rows ----

struct RtrT_Quick_Rows {
    int32_t count = 0;
    int32_t imported = -1, skipped = -1, missing = -1;
    int32_t no_cdp = -1, no_version = -1, no_data_rate = -1, no_vlan = -1, lsp = -1;
};
RtrT_Quick_Rows rtr_quick_rows;

enum class RtrE_Quick_Line { None, Heading, Imported, Skipped, Missing, NoCdp, NoVersion, NoDataRate, NoVlan, Lsp };

RtrE_Quick_Line rtr_quick_line_of(int32_t row) noexcept {
    const RtrT_Quick_Rows &r = rtr_quick_rows;
    if (row < 0) return RtrE_Quick_Line::None;
    if (row == 0) return RtrE_Quick_Line::Heading;
    if (row == r.imported) return RtrE_Quick_Line::Imported;
    if (row == r.skipped) return RtrE_Quick_Line::Skipped;
    if (row == r.missing) return RtrE_Quick_Line::Missing;
    if (row == r.no_cdp) return RtrE_Quick_Line::NoCdp;
    if (row == r.no_version) return RtrE_Quick_Line::NoVersion;
    if (row == r.no_data_rate) return RtrE_Quick_Line::NoDataRate;
    if (row == r.no_vlan) return RtrE_Quick_Line::NoVlan;
    if (row == r.lsp) return RtrE_Quick_Line::Lsp;
    return RtrE_Quick_Line::None;
}

const RtrT_Summary *rtr_quick_summary(EtsT_Dbox *dbox) noexcept {
    return static_cast<const RtrT_Summary *>(Ets_Dbox_State_Get(dbox));
}

void rtr_quick_open(EtsT_Dbox *dbox) noexcept {
    RtrT_Summary *summary = Rtr_Summary_Access();
    Ets_Dbox_State_Set(dbox, summary);
    RtrT_Quick_Rows &r = rtr_quick_rows;
    r.imported = r.count + 1;
    r.skipped = r.count + 2;
    r.count += 2;
    const int32_t cdp = Rtr_Summary_Number_of_L2_Devices_No_CDP(summary);
    const int32_t version = Rtr_Summary_Number_of_Devices_No_Version(summary);
    const int32_t rate = Rtr_Summary_Number_of_Interface_No_DataRate(summary);
    const int32_t vlan = Rtr_Summary_Number_of_No_VLAN_Devices(summary);
    const int32_t lsp = Rtr_Summary_Number_of_Devices_Inc_LSPs(summary);
    if (cdp > 0 || version > 0 || rate > 0 || vlan > 0 || lsp > 0) {
        r.missing = r.count + 2;
        r.count += 2;
    }
    for (auto [n, row] : {std::pair{cdp, &r.no_cdp}, std::pair{version, &r.no_version}, std::pair{rate, &r.no_data_rate},
                          std::pair{vlan, &r.no_vlan}, std::pair{lsp, &r.lsp}}) {
        if (n <= 0) continue;
        *row = r.count + 1;
        r.count += 1;
    }
    Ets_Ctl_Table_Row_Count_Set(Ets_Dbox_Ctl_Get(dbox, "rtr_sum_table"), r.count + 1);
    r.count += 1;
}

void rtr_quick_close(EtsT_Dbox *dbox) noexcept {
    auto *summary = static_cast<RtrT_Summary *>(Ets_Dbox_State_Get(dbox));
    Ets_Dbox_State_Set(dbox, nullptr);
    // The current summary pointer must not outlive the summary; another current one stays.
    if (!summary || Rtr_Summary_Access() == summary) Rtr_Summary_Set(nullptr);
    Rtr_Summary_Destroy(summary);
    rtr_summary_quick_reset();
}

// "%d devices" and the like, with "1 device" for a count of exactly one.
const char *rtr_quick_count_text(int32_t n, const char *unit) noexcept {
    char buf[100];
    if (n == 1) std::snprintf(buf, sizeof buf, "1 device");
    else if (!unit) std::snprintf(buf, sizeof buf, "%d", n);
    else std::snprintf(buf, sizeof buf, "%d %s", n, unit);
    return prg_string_const(buf);
}

const char *rtr_quick_display(EtsT_Dbox *dbox, int32_t row, int32_t column) noexcept {
    if (column != 0 && column != 1) return nullptr;
    const RtrT_Summary *s = rtr_quick_summary(dbox);
    const bool label = column == 0;
    switch (rtr_quick_line_of(row)) {
    case RtrE_Quick_Line::Heading:
        return label ? "Device Information" : "";
    case RtrE_Quick_Line::Imported:
        if (label) return "     Number of Devices Successfully Imported";
        return prg_string_const(std::to_string(Rtr_Summary_Number_of_Imported_Devices(s)).c_str());
    case RtrE_Quick_Line::Skipped:
        if (label) return "     Number of Files Skipped";
        return prg_string_const(std::to_string(Rtr_Summary_Number_of_Skipped_Devices(s)).c_str());
    case RtrE_Quick_Line::Missing:
        return label ? "Missing Information " : "";
    case RtrE_Quick_Line::NoCdp:
        return label ? "     Missing CDP information"
                     : rtr_quick_count_text(Rtr_Summary_Number_of_L2_Devices_No_CDP(s), "devices");
    case RtrE_Quick_Line::NoVersion:
        return label ? "     Missing version information"
                     : rtr_quick_count_text(Rtr_Summary_Number_of_Devices_No_Version(s), "devices");
    case RtrE_Quick_Line::NoDataRate:
        return label ? "     Missing data rate information"
                     : rtr_quick_count_text(Rtr_Summary_Number_of_Interface_No_DataRate(s), "interfaces");
    case RtrE_Quick_Line::NoVlan:
        return label ? "     Missing VLAN information"
                     : rtr_quick_count_text(Rtr_Summary_Number_of_No_VLAN_Devices(s), "devices");
    case RtrE_Quick_Line::Lsp:
        return label ? "     Missing MPLS-LSP end-points"
                     : rtr_quick_count_text(Rtr_Summary_Number_of_Devices_Inc_LSPs(s), nullptr);
    case RtrE_Quick_Line::None:
        break;
    }
    return "";
}

const char *rtr_quick_tooltip(int32_t row, int32_t column) noexcept {
    if (column == 1) return "";
    if (column != 0) return nullptr;
    switch (rtr_quick_line_of(row)) {
    case RtrE_Quick_Line::Imported:
        return "Indicates the total number of devices that have been imported into the network.\n"
               "This does not include any inferred devices added for connectivity.";
    case RtrE_Quick_Line::Skipped:
        return "Indicates files that have been skipped by the parsers.\n"
               "For more information please view the detailed summary log.";
    case RtrE_Quick_Line::NoCdp:
        return "This may result in unconnected layer-2 switches, or result in the creation of\n"
               "separate router and switch devices for multi-layer switches. CDP information\n"
               "will also help in connecting unnumber interfaces. To fix this, you\n"
               "should append the output of \"show cdp neighbors\" to the configuration file.";
    case RtrE_Quick_Line::NoVersion:
        return "Model types used for these devices will not be the same as the production network.\n"
               "To correct this you should append the output of the \"show version\" command to the "
               "configuration file";
    case RtrE_Quick_Line::NoDataRate:
        return "This may result in incorrect routing behavior as interface costs or metrics can\n"
               "vary based on the interface data rate. To correct this choose to open the Import Assistant "
               "when prompted\nand assign the proper data rates";
    case RtrE_Quick_Line::NoVlan:
        return "This will result in the VLAN information for these devices to not be imported.\n"
               "Certain devices don't include the VLAN information in the configuration file so this "
               "information\nmust be appended to the configuration file.\n"
               "To import this information you should append the output of \"show vlan\" to the "
               "configuration file.";
    case RtrE_Quick_Line::Lsp:
        return "This will result in the MPLS-LSP not being created, and potentially\n"
               "incorrect routing behavior. To correct this, you should include the missing devices that are\n"
               "the end-points of the LSPs. For more information please view the detailed summary log";
    default:
        return "";
    }
}

void rtr_dbox_close(EtsT_Dbox *dbox) noexcept { Ets_Send(dbox, 0, ETSC_DBOX_MSG_HOST_CLOSE, 1, nullptr); }

void rtr_quick_view(EtsT_Dbox *dbox) noexcept {
    const RtrT_Summary *s = rtr_quick_summary(dbox);
    if (s && s->file_path) Ets_Edit_Pad_File_Open(s->file_path, rtr_msg_summary_title, 2);
    rtr_dbox_close(dbox);
}

// ---- summary browser ----

PrgT_List *rtr_summary_file_list = nullptr;
const char *rtr_summary_selected = nullptr;

// First two "_" to ":", every later "_" to a blank: the date text back from its file-name form.
void rtr_summary_date_unmangle(std::string &text) noexcept {
    int seen = 0;
    for (char &c : text)
        if (c == '_') c = ++seen <= 2 ? ':' : ' ';
}

// The text after the marker and whether the file is a server import; false without a marker.
bool rtr_summary_date_part(const char *name, std::string &part, bool &server) noexcept {
    if (!name) return false;
    const char *at = std::strstr(name, rtr_summary_cfg_marker);
    server = at == nullptr;
    if (!at) at = std::strstr(name, rtr_summary_server_marker);
    if (!at) return false;
    try {
        part = at + std::strlen(server ? rtr_summary_server_marker : rtr_summary_cfg_marker);
    } catch (...) {
        return false;
    }
    return true;
}

double rtr_summary_date_of(const char *name) noexcept {
    std::string part;
    bool server = false;
    if (!rtr_summary_date_part(name, part, server) || part.size() >= 136) return rtr_summary_no_date;
    rtr_summary_date_unmangle(part);
    double date = 0.0;
    return prg_date_from_string_convert(part.c_str(), &date) == 1 ? date : rtr_summary_no_date;
}

int32_t rtr_summary_compare(const char *first, const char *second) noexcept {
    if (!first || !second) return 0;
    const double a = rtr_summary_date_of(first), b = rtr_summary_date_of(second);
    if (a == rtr_summary_no_date || b == rtr_summary_no_date || a == b) return 0;
    return a < b ? -1 : 1;
}

int32_t rtr_summary_compare_elems(const void *a, const void *b) noexcept {
    return rtr_summary_compare(static_cast<const char *>(a), static_cast<const char *>(b));
}

void rtr_summary_list_destroy() noexcept {
    prg_list_destroy(rtr_summary_file_list, 1);
    rtr_summary_file_list = nullptr;
    rtr_summary_selected = nullptr;
}

void rtr_summary_open(EtsT_Dbox *dbox) noexcept {
    EtsT_Ctl *table = Ets_Dbox_Ctl_Get(dbox, "rtr_summary_table");
    if (!table) return;
    rtr_summary_list_destroy(); // a list left by a browser that never closed
    rtr_summary_file_list = prg_list_create();
    PrgT_List *names = prg_tfile_name_list_get(PRGC_TFILE_KIND_IMPORT_SUMMARY);
    char proj_scen[1024] = "";
    Ets_Project_And_Scenario_Name_Get(proj_scen);
    // The files of this project and scenario are those whose names begin with its name, in the
    // form the file writer gives it, followed by a summary marker; a name merely containing it
    // belongs to another project ("subnet-scen" holds "net-scen").
    std::string config_prefix, server_prefix;
    try {
        const std::string prefix = rtr_summary_file_name_prefix(proj_scen);
        config_prefix = prefix + "-dci_summary";
        server_prefix = prefix + "-tovisi_summary";
    } catch (...) {
        prg_list_destroy(names, 1);
        return;
    }
    for (int32_t i = 0; i < prg_list_size(names) && rtr_summary_file_list; ++i) {
        const auto *name = rtr_list_at<const char>(names, i);
        if (!name) continue;
        if (std::strncmp(name, config_prefix.c_str(), config_prefix.size()) != 0 &&
            std::strncmp(name, server_prefix.c_str(), server_prefix.size()) != 0)
            continue;
        if (char *copy = prg_string_copy(name)) prg_list_insert_sorted(rtr_summary_file_list, copy, rtr_summary_compare_elems);
    }
    Ets_Ctl_Table_Row_Count_Set(table, prg_list_size(rtr_summary_file_list));
    prg_list_destroy(names, 1);
}

void rtr_summary_close_event(EtsT_Dbox *dbox) noexcept {
    if (!Ets_Dbox_Ctl_Get(dbox, "rtr_summary_table")) return;
    rtr_summary_list_destroy();
}

std::string rtr_summary_row_text(int32_t row) {
    if (row < 0) return "Import Runs";
    const auto *name = rtr_list_at<const char>(rtr_summary_file_list, row);
    if (row >= prg_list_size(rtr_summary_file_list) || !name) return "";
    std::string part;
    bool server = false;
    if (!rtr_summary_date_part(name, part, server)) return "";
    // A run of the same second as an earlier one has its number at the end ("...-cglt-2").
    std::string run;
    if (const size_t dash = part.find_last_of('-'); dash != std::string::npos && dash + 1 < part.size() &&
                                                    part.find_first_not_of("0123456789", dash + 1) == std::string::npos) {
        run = part.substr(dash + 1);
        part.resize(dash);
    }
    const char *kind = nullptr;
    if (std::strstr(name, "-inc")) {
        part = part.substr(0, part.find("-inc"));
        kind = server ? " (Incremental Tovi Server Import" : " (Incremental Device Configuration Import";
    } else if (std::strstr(name, "-cglt")) {
        part = part.substr(0, part.find("-cglt"));
        kind = server ? " (Configlet Tovi Server Import" : " (Configlet Device Configuration Import";
    } else {
        kind = server ? " (Tovi Server Import" : " (Device Configuration Import";
    }
    part += kind;
    if (!run.empty()) part += ", run " + run;
    part += ")";
    rtr_summary_date_unmangle(part);
    return part;
}

const char *rtr_summary_display(int32_t row) noexcept {
    try {
        return prg_string_copy(rtr_summary_row_text(row).c_str());
    } catch (...) {
        return prg_string_copy("");
    }
}

void rtr_summary_click(int32_t row) noexcept {
    if (row < 0) {
        rtr_summary_selected = nullptr;
        return;
    }
    if (row < prg_list_size(rtr_summary_file_list)) rtr_summary_selected = rtr_list_at<const char>(rtr_summary_file_list, row);
}

void rtr_summary_open_selected(EtsT_Dbox *dbox) noexcept {
    if (!rtr_summary_selected) return;
    char proj_scen[1024] = "";
    Ets_Project_And_Scenario_Name_Get(proj_scen);
    std::string project;
    try {
        project = proj_scen;
        project = project.substr(0, project.find('-'));
    } catch (...) {
        return;
    }
    char path[512] = "";
    if (prg_tfile_path_get(project.c_str(), ETSC_TFILE_KIND_PROJECT, path, sizeof path) != 1) return;
    // Keep the folder with its separator.
    char *sep = std::strrchr(path, '/');
    if (char *back = std::strrchr(path, '\\'); back && (!sep || back > sep)) sep = back;
    if (sep) sep[1] = '\0';
    else path[0] = '\0';
    char file[1200];
    std::snprintf(file, sizeof file, "%s%s.gdf", path, rtr_summary_selected);
    Ets_Edit_Pad_File_Open(file, rtr_msg_summary_title, 2);
    rtr_dbox_close(dbox);
}

} // namespace

void rtr_summary_quick_dbox_proc(EtsT_Dbox *dbox, int32_t event) noexcept {
    if (event == ETSC_DBOX_MSG_OPEN) rtr_quick_open(dbox);
    else if (event == ETSC_DBOX_MSG_CLOSE) rtr_quick_close(dbox);
}

void rtr_summary_quick_reset(void) noexcept { rtr_quick_rows = RtrT_Quick_Rows{}; }

const char *rtr_quick_summary_tbl_display(EtsT_Dbox *dbox, const char *, int32_t row, int32_t column) noexcept {
    return rtr_quick_display(dbox, row, column);
}

const char *rtr_quick_summary_tbl_tooltip(EtsT_Dbox *, const char *, int32_t row, int32_t column) noexcept {
    return rtr_quick_tooltip(row, column);
}

void rtr_summary_quick_view(EtsT_Dbox *dbox) noexcept { rtr_quick_view(dbox); }

void rtr_summary_quick_close(EtsT_Dbox *dbox) noexcept { rtr_dbox_close(dbox); }

void rtr_summary_dbox_proc(EtsT_Dbox *dbox, int32_t event) noexcept {
    if (event == ETSC_DBOX_MSG_OPEN) rtr_summary_open(dbox);
    else if (event == ETSC_DBOX_MSG_CLOSE) rtr_summary_close_event(dbox);
}

const char *rtr_summary_tbl_display(EtsT_Dbox *, const char *, int32_t row) noexcept { return rtr_summary_display(row); }

void rtr_summary_tbl_click(EtsT_Dbox *, const char *, int32_t row) noexcept { rtr_summary_click(row); }

void rtr_summary_view(EtsT_Dbox *dbox) noexcept { rtr_summary_open_selected(dbox); }

void rtr_summary_close(EtsT_Dbox *dbox) noexcept { rtr_dbox_close(dbox); }

int32_t rtr_summary_files_by_date_compare(const char *first, const char *second) noexcept {
    return rtr_summary_compare(first, second);
}

double rtr_summary_date_from_file_name_get(const char *file_name) noexcept { return rtr_summary_date_of(file_name); }
