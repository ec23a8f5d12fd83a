/* The import summary file: its name (project-scenario, "-dci_summary", the import date, the
 * incremental or configlet marker, the run's number when an earlier run of the same second took
 * the name, ".gdf") in the project file's folder, its writing, and its showing after the run
 * (quick summary dialog, or the edit pad for a server import). */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_project.h"
#include "import/rtr_options.h"
#include "import/rtr_run_messages.h"
#include "import/rtr_summary.h"
#include "import/rtr_summary_print.h"
#include "prg_date_tfile.h"
#include "vos.h"
#include "vos_file.h"
#include "vos_file_replace.h"

namespace {

// Writes the summary to `path` through a temporary file that replaces the target only when it
// was written, flushed, synced and closed without error (a full disk or a file-size limit must
// not pass for a written summary, nor destroy an earlier file of the same name). True when the
// file now holds the summary.
bool rtr_summary_file_write(RtrT_Summary *summary, const char *path) noexcept {
    char tmp[1200] = "";
    FILE *f = Vos_File_Replace_Open(path, "w", tmp, sizeof tmp);
    if (!f) {
        char line[1200];
        std::snprintf(line, sizeof line, rtr_msg_summary_open_failed, path);
        Ets_Msg_Info_Logged(0, line, rtr_msg_summary_not_written, "");
        return false;
    }
    rtr_summary_print_to_file(summary, f);
    if (Vos_File_Replace_Commit(f, tmp, path, nullptr) != 1) {
        char line[1200];
        std::snprintf(line, sizeof line, rtr_msg_summary_write_failed, path);
        Ets_Msg_Info_Logged(0, line, rtr_msg_summary_not_written, "");
        return false;
    }
    return true;
}

} // namespace

std::string rtr_summary_file_name_prefix(const char *proj_scen) {
    std::string name = proj_scen ? proj_scen : "";
    for (char &c : name)
        if (c == '/' || c == '\\') c = '_';
    return name;
}

void Rtr_Summary_File_Generate(RtrT_Summary *summary_ptr, const char *proj_scen_str) noexcept {
    FIN("Rtr_Summary_File_Generate (summary_ptr, proj_scen_str)");
    if (!summary_ptr) return;
    try {
        // The name: project-scenario, the kind of summary, the import date, the run's marker.
        std::string proj_scen = proj_scen_str ? proj_scen_str : "";
        // The date in the host's date-text form, which the summary browser reads back from the name.
        char date_text[256] = {};
        if (prg_date_to_string_convert(static_cast<double>(summary_ptr->start_time), date_text, sizeof date_text) != 1)
            date_text[0] = '\0';
        std::string date = date_text;
        for (char &c : date)
            if (c == ' ' || c == ':') c = '_';
        std::string name = rtr_summary_file_name_prefix(proj_scen.c_str());
        name += summary_ptr->server_import ? "-tovisi_summary" : "-dci_summary";
        name += "-" + date;
        if (summary_ptr->import_mode != 0) name += summary_ptr->configlet_lines ? "-cglt" : "-inc";

        // The folder: that of the project file, found by the project name.
        std::string project = proj_scen.substr(0, proj_scen.find('-'));
        char project_path[512] = {};
        if (prg_tfile_path_get(project.c_str(), ETSC_TFILE_KIND_PROJECT, project_path, sizeof project_path) != 1) {
            Ets_Msg_Info_Logged(0, rtr_msg_summary_no_project, nullptr, nullptr);
            return;
        }
        std::string folder = project_path;
        size_t cut = folder.find_last_of("/\\");
        folder = cut == std::string::npos ? std::string(".") : folder.substr(0, cut);
        // The name holds the time to the second: a run in the same second as an earlier one
        // (configlet runs one after the other, a task played from a script) would replace that
        // run's summary. A name already taken gets the run's number after the marker instead.
        const std::string first_name = name;
        for (int32_t run = 2; Vos_File_Verify((folder + "/" + name + ".gdf").c_str()) && run <= rtr_summary_max_runs; ++run)
            name = first_name + "-" + std::to_string(run);
        std::string full_path = folder + "/" + name + ".gdf";
        prg_mem_free(summary_ptr->file_path);
        summary_ptr->file_path = prg_string_copy(full_path.c_str());
        Vos_Tfile_Update_Assoc(25, name.c_str(), ETSC_TFILE_KIND_PROJECT, project.c_str());

        // A file that was not written is neither reported nor shown, and the record keeps no
        // path to it (the caller would otherwise name a file that does not hold this summary).
        if (!rtr_summary_file_write(summary_ptr, full_path.c_str())) {
            prg_mem_free(summary_ptr->file_path);
            summary_ptr->file_path = nullptr;
            return;
        }
        if (Dci_Brix_Is_Brix_Mode() == 1)
            Dci_Brix_Configlet_Val_File_Output_Set("outputSummary", "outputSummary", full_path.c_str());
        if (Ets_Gui_Is_Scripting_Mode() || Mmi_Gui_Is_Raw_Scripting_Play_Mode()) return;
        if (RtrE_Import_Summary_Show != 1 && summary_ptr->show_summary != 1) return;
        if (summary_ptr->server_import) Ets_Edit_Pad_File_Open(full_path.c_str(), rtr_msg_summary_title, 1);
        else Ets_Dbox_Load(nullptr, "router_quick_help", summary_ptr);
    } catch (...) {
        // Out of memory while building the name: no file; the run goes on.
    }
}
