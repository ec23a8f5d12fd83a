/* `pellarin import`: runs "Import from Device Configurations" as the host does, with the start
 * dialog played by a script built from the command line. The directories, the mode, the run
 * options and the model-assistant files become the preferences the dialog's set-up reads; the
 * script presses OK in recorded-play mode, so the OK handler reads the mode buttons and no
 * summary dialog is opened. The project file is loaded when it exists and saved at the end. */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "commands.h"
#include "dci_import.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_nt_node.h"
#include "ets_progress.h"
#include "ets_project.h"
#include "ets_selection.h"
#include "ets_swiz.h"
#include "ets_topo.h"
#include "import/rtr_summary.h"
#include "module_start.h"
#include "prg.h"
#include "prg_pref.h"

namespace fs = std::filesystem;

namespace {

struct DirRow {
    const char *vendor; // "Cisco", "Juniper", "Cisco and Juniper"
    std::string dir;
};

// The files a parser skipped as configurations in the other vendor's syntax.
struct OtherVendorFiles {
    int by_cisco = 0, by_juniper = 0;
};

// The skipped files of the run's summary file, printed on the terminal: how many, and for each
// its name and the summary's reason, so that a run that made few nodes says why without the
// summary being opened.
int skipped_files_print(const char *summary_path, OtherVendorFiles &other) {
    std::ifstream in(summary_path);
    if (!in) return 0;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::string total = "Total files skipped:";
    int count = 0;
    for (const std::string &line : lines)
        if (line.compare(0, total.size(), total) == 0) count = std::atoi(line.c_str() + total.size());
    if (count <= 0) return 0;
    std::printf("%d file%s skipped:\n", count, count == 1 ? "" : "s");
    const std::string name_tag = "File name:\t";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, name_tag.size(), name_tag) != 0) continue;
        std::string reason;
        for (size_t k = i + 1; k < lines.size() && !lines[k].empty() && lines[k][0] == '\t'; ++k) {
            const size_t start = lines[k].find_first_not_of(" \t");
            const size_t end = lines[k].find_last_not_of(" \t\r");
            if (start == std::string::npos) continue;
            reason += (reason.empty() ? "" : " ") + lines[k].substr(start, end - start + 1);
        }
        constexpr std::string_view kOther = " parser because it is a configuration in another vendor's syntax";
        if (reason.find("by Cisco" + std::string(kOther)) != std::string::npos) ++other.by_cisco;
        if (reason.find("by Juniper" + std::string(kOther)) != std::string::npos) ++other.by_juniper;
        std::printf("  %s: %s\n", lines[i].c_str() + name_tag.size(), reason.c_str());
    }
    return count;
}

// The statements the import reported in the message window (not read, or malformed), each
// repeat of a statement and each statement beyond the ones listed counted.
int statements_reported() {
    int count = 0;
    for (int32_t i = 0; i < Ets_Msg_Entries_Count(); ++i) {
        const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(i);
        if (e == nullptr || e->line_count < 1) continue;
        const std::string_view first = e->lines[0];
        int n = 0;
        if (first.find(": A statement not read in file") != std::string_view::npos ||
            first.find(": Skipped a malformed statement in file") != std::string_view::npos ||
            first.find(": A malformed statement read in file") != std::string_view::npos) {
            n = 1;
            if (e->line_count > 2) std::sscanf(e->lines[2], "The statement occurs %d times", &n);
        } else if (std::sscanf(e->lines[0], "Device Configuration Import : Skipped %d more statements", &n) == 1 ||
                   std::sscanf(e->lines[0], "Device Configuration Import : %d more statements not read", &n) == 1) {
        } else {
            n = 0;
        }
        count += n;
    }
    return count;
}

// Whether a folder (with its subfolders when `subfolders`) holds a file.
bool holds_a_file(const fs::path &dir, bool subfolders) {
    std::error_code ec;
    if (fs::is_regular_file(dir, ec)) return true;
    if (subfolders) {
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) return true;
        return false;
    }
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}

// Why an import of the folders imported no device, on the standard error: a folder without a
// file holds no configuration; files skipped as another vendor's are read with that vendor's
// option (or --both); other skipped files are named above with their reasons.
void none_imported_say(const std::vector<DirRow> &rows, bool subfolders, const OtherVendorFiles &other, int skipped) {
    for (const DirRow &row : rows)
        if (!holds_a_file(row.dir, subfolders))
            std::fprintf(stderr, "pellarin import: %s holds no configuration file%s\n", row.dir.c_str(),
                         !subfolders && holds_a_file(row.dir, true) ? " of its own (--subfolders reads its subfolders)" : "");
    const auto other_vendor = [](int n, const char *given, const char *syntaxes, const char *options) {
        if (n <= 0) return;
        const bool one = n == 1;
        std::fprintf(stderr,
                     "pellarin import: %d file%s given with %s %s in another vendor's syntax (%s): give %s folder with "
                     "%s to read %s\n",
                     n, one ? "" : "s", given, one ? "is" : "are", syntaxes, one ? "its" : "their", options, one ? "it" : "them");
    };
    other_vendor(other.by_cisco, "--cisco", "JunOS, ScreenOS or a service router's", "--juniper or --both");
    other_vendor(other.by_juniper, "--juniper", "IOS, CatOS or Check Point", "--cisco or --both");
    if (skipped > other.by_cisco + other.by_juniper)
        std::fputs(other.by_cisco + other.by_juniper > 0
                       ? "pellarin import: the other files were skipped for the reasons given with the skipped files\n"
                       : "pellarin import: every file was skipped, for the reasons given with the skipped files\n",
                   stderr);
    std::fputs("pellarin import: no device imported\n", stderr);
}

// The names a reimport read again, from the summary's list.
void reread_devices_print(const RtrT_Summary *summary) {
    if (summary->import_mode != 2 && summary->import_mode != 3) return;
    if (summary->configlet_lines != nullptr) return;
    std::string names;
    for (int32_t i = 0; i < prg_list_size(summary->reread_devices); ++i)
        names += (i ? ", " : "") + std::string(static_cast<const char *>(prg_list_access(summary->reread_devices, i)));
    std::printf("Devices read again: %s\n", names.empty() ? "none (no device's files changed since its import)" : names.c_str());
}

constexpr int mode_selected = 2;

constexpr const char import_option[] = "Import from Device Configurations";
constexpr const char start_dialog[] = "router_core_import_start";
constexpr const char pref_group[] = "DCI";
constexpr const char default_project[] = "pellarin-project.json";

// Run options by name: the option's own name and the start dialog's check box name, with the
// preference behind it.
struct OptionName {
    const char *name;
    const char *box;
    const char *pref;
};
constexpr OptionName option_names[] = {
    {"create_ebgp_node", "ext_as_cbox", "device_import.create_ebgp_node"},
    {"create_edge_lans", "edge_lan_cbox", "device_import.create_edge_lans"},
    {"create_pvc", "pvc_mesh_cbox", "device_import.create_pvc"},
    {"logging", "log_cbox", "device_import.logging"},
    {"create_mcr", "mcr_cbox", "device_import.create_mcr"},
    {"use_model_assistant", "use_ma_cbox", "device_import.use_model_assistant"},
    {"show_import_summary", nullptr, "device_import.show_import_summary"},
    {"skip_partial_devices", nullptr, "device_import.skip_partial_devices"},
    {"layer3_only_import", nullptr, "device_import.layer3_only_import"},
    {"tunnel_cloud_import", nullptr, "device_import.tunnel_cloud_import"},
    {"backup_imported_files", nullptr, "device_import.backup_imported_files"},
    {"create_logical_subnets", nullptr, "device_import.create_logical_subnets"},
    {"write_xml_network", nullptr, "device_import.write_xml_network"},
};

void usage(FILE *out) {
    std::fputs("usage: pellarin import [--cisco DIR]... [--juniper DIR]... [--both DIR]... [--subfolders]\n"
               "                       [--mode full|merge|selected|modified] [--node NAME]...\n"
               "                       [--option NAME=on|off]...\n"
               "                       [--assist FILE]... [--project FILE] [--save-task]\n"
               "                       [--browser-script FILE [--browser-save-as FILE]] [--list-unaccounted]\n"
               "\n"
               "Imports the configuration files of the directories into the project's model.\n"
               "  --cisco, --juniper, --both DIR  a directory of configuration files per vendor\n"
               "  --subfolders                     include the subfolders of every directory\n"
               "  --mode MODE                      full (default), merge, selected or modified\n"
               "  --node NAME                      with --mode selected: a node to read again, by its name\n"
               "                                   or an alias (given once per node)\n"
               "  --option NAME=on|off             a run option, by name or check box name:\n",
               out);
    for (const OptionName &o : option_names)
        std::fprintf(out, "                                     %s%s%s\n", o.name, o.box ? " / " : "", o.box ? o.box : "");
    std::fputs("  --assist FILE                    a model-assistant file\n"
               "  --project FILE                   the project file (default pellarin-project.json);\n"
               "                                   loaded when it exists, saved at the end; the import\n"
               "                                   summary is written to its folder\n"
               "  --save-task                      also save the choices as the project's automation task\n"
               "                                   \"Import Topology from Device Configurations\" (pellarin task)\n"
               "  --browser-script FILE            open the router browser once the network is built and\n"
               "                                   play the dialog script of FILE in it; what its Apply and\n"
               "                                   OK apply changes the saved project\n"
               "  --browser-save-as FILE           the file name the browser's Save as dialog takes\n"
               "  --list-unaccounted               debugging: list on the standard error each line of the\n"
               "                                   imported files that no reader read, reported or knows\n"
               "                                   to carry nothing (\"unaccounted line: FILE:LINE: TEXT\",\n"
               "                                   secrets not shown); PELLARIN_LIST_UNACCOUNTED=1 does the same\n",
               out);
}

const OptionName *option_find(const std::string &name) {
    for (const OptionName &o : option_names)
        if (name == o.name || (o.box && name == o.box)) return &o;
    return nullptr;
}

int mode_of(const char *text) {
    const char *const modes[] = {"full", "merge", "selected", "modified"};
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(text, modes[i]) == 0) return i;
    return -1;
}

// The project's nodes named on the command line (by name or alias), as the selection a reimport
// of selected devices reads. False, with the name, when one names no node.
bool nodes_select(EtsT_Obj_Handle model, const std::vector<std::string> &names) {
    EtsT_Obj_List *list = Ets_Obj_List_Create();
    if (list == nullptr) return false;
    bool found = true;
    for (const std::string &name : names) {
        EtsT_Obj_Handle node = Ets_Topo_Node_Find(nullptr, model, name.c_str());
        if (Ets_Obj_Invalid(node)) node = Ets_Nt_Node_By_Alias_Find(nullptr, model, name.c_str());
        if (Ets_Obj_Invalid(node)) {
            std::fprintf(stderr, "pellarin import: the project has no node named \"%s\"\n", name.c_str());
            found = false;
            continue;
        }
        Ets_Obj_List_Insert(list, node, Ets_Obj_List_Count_Get(list));
    }
    if (found) Ets_Model_Selection_Set(model, list);
    Ets_Obj_List_Destroy(list);
    return found;
}

} // namespace

int pellarin_cmd_import(int argc, char **argv) {
    std::vector<DirRow> rows;
    std::vector<std::string> assist, selected_nodes;
    std::vector<std::pair<const OptionName *, VosT_Boolean>> options;
    bool subfolders = false;
    bool save_task = false;
    std::string browser_script, browser_save_as;
    int mode = 0;
    std::string project = default_project;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char *what) -> const char * {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "pellarin import: %s needs %s\n", arg.c_str(), what);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return exit_ok;
        } else if (arg == "--cisco" || arg == "--juniper" || arg == "--both") {
            const char *dir = value("a directory");
            if (!dir) return exit_usage;
            rows.push_back({arg == "--cisco" ? "Cisco" : arg == "--juniper" ? "Juniper" : "Cisco and Juniper", dir});
        } else if (arg == "--subfolders") {
            subfolders = true;
        } else if (arg == "--mode") {
            const char *m = value("a mode");
            if (!m) return exit_usage;
            mode = mode_of(m);
            if (mode < 0) {
                std::fprintf(stderr, "pellarin import: unknown mode %s (full, merge, selected, modified)\n", m);
                return exit_usage;
            }
        } else if (arg == "--node") {
            const char *n = value("a node name");
            if (!n) return exit_usage;
            selected_nodes.push_back(n);
        } else if (arg == "--option") {
            const char *o = value("NAME=on|off");
            if (!o) return exit_usage;
            const std::string text = o;
            const size_t eq = text.find('=');
            const OptionName *opt = eq == std::string::npos ? nullptr : option_find(text.substr(0, eq));
            const std::string state = eq == std::string::npos ? "" : text.substr(eq + 1);
            if (!opt || (state != "on" && state != "off")) {
                std::fprintf(stderr, "pellarin import: bad option %s (NAME=on|off; see pellarin import --help)\n", o);
                return exit_usage;
            }
            options.push_back({opt, state == "on" ? 1 : 0});
        } else if (arg == "--assist") {
            const char *f = value("a file");
            if (!f) return exit_usage;
            if (std::strchr(f, ',')) {
                std::fprintf(stderr, "pellarin import: a model-assistant file name cannot contain ',': %s\n", f);
                return exit_usage;
            }
            assist.push_back(f);
        } else if (arg == "--browser-script") {
            const char *f = value("a file");
            if (!f) return exit_usage;
            std::ifstream in(f);
            std::ostringstream text;
            text << in.rdbuf();
            if (!in) {
                std::fprintf(stderr, "pellarin import: cannot read the browser script %s\n", f);
                return exit_failure;
            }
            browser_script = text.str();
        } else if (arg == "--browser-save-as") {
            const char *f = value("a file");
            if (!f) return exit_usage;
            std::error_code abs_ec;
            browser_save_as = fs::absolute(f, abs_ec).string();
            if (browser_save_as.find('\n') != std::string::npos) {
                std::fputs("pellarin import: a browser file name cannot hold a line break\n", stderr);
                return exit_usage;
            }
        } else if (arg == "--save-task") {
            save_task = true;
        } else if (arg == "--list-unaccounted") {
            // The plugins read it from the environment as they parse each file.
            ::setenv("PELLARIN_LIST_UNACCOUNTED", "1", 1);
        } else if (arg == "--project") {
            const char *p = value("a file");
            if (!p) return exit_usage;
            project = p;
        } else {
            std::fprintf(stderr, "pellarin import: unknown argument %s\n", arg.c_str());
            usage(stderr);
            return exit_usage;
        }
    }

    // A reimport of selected devices reads the nodes named, and only such a run takes names.
    if (mode == mode_selected && selected_nodes.empty()) {
        std::fputs("pellarin import: --mode selected needs the nodes to read again (--node NAME, once per node)\n", stderr);
        return exit_usage;
    }
    if (mode != mode_selected && !selected_nodes.empty()) {
        std::fputs("pellarin import: --node names the nodes of --mode selected only\n", stderr);
        return exit_usage;
    }

    // A directory that cannot be read is reported and left out; the run goes on with the rest.
    std::vector<DirRow> usable;
    for (const DirRow &row : rows) {
        std::error_code ec;
        if (!fs::exists(row.dir, ec)) {
            std::fprintf(stderr, "pellarin import: %s: no such directory or file; left out\n", row.dir.c_str());
            continue;
        }
        usable.push_back(row);
    }
    if (usable.empty() && (mode == 0 || mode == 1)) {
        std::fputs("pellarin import: no directory to import (give --cisco, --juniper or --both)\n", stderr);
        return rows.empty() ? exit_usage : exit_failure;
    }

    // The project: loaded when it exists, else a new model named after the file.
    std::error_code ec;
    const fs::path project_path = fs::absolute(project, ec);
    char err[512] = "";
    if (fs::exists(project_path, ec)) {
        if (!Ets_Project_Load(project_path.c_str(), nullptr, err, sizeof err)) {
            std::fprintf(stderr, "pellarin import: cannot load the project %s: %s\n", project_path.c_str(), err);
            return exit_failure;
        }
    } else {
        std::string name = project_path.stem().string();
        for (char &c : name)
            if (c == '-') c = '_';
        Ets_Model_New(nullptr, name.c_str());
    }
    Ets_Project_File_Set(project_path.c_str(), nullptr);
    Dci_Utility_Tfile_Root_Set(project_path.parent_path().c_str());

    // The nodes named become the selection the run reads; the project's own selection (the
    // editor's, saved with it) comes back before it is saved.
    std::unique_ptr<EtsT_Obj_List, decltype(&Ets_Obj_List_Destroy)> saved_selection(nullptr, Ets_Obj_List_Destroy);
    if (mode == mode_selected) {
        EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
        saved_selection.reset(Ets_Obj_List_Create());
        Ets_Model_Selection_List_Get(model, saved_selection.get());
        if (!nodes_select(model, selected_nodes)) return exit_failure;
    }

    if (pellarin_module_start() != 0) return exit_failure;

    // The router browser opens once the network is built, and plays the script as the user would.
    if (!browser_script.empty()) {
        using OpenSet = void (*)(int32_t);
        auto open_set = reinterpret_cast<OpenSet>(pellarin_module_symbol("Rtr_Browser_Import_Open_Set"));
        if (!open_set || !Ets_Dbox_Script_Queue("router_browser_unnumbered", browser_script.c_str())) {
            std::fputs("pellarin import: the router browser cannot be scripted\n", stderr);
            return exit_failure;
        }
        if (!browser_save_as.empty() &&
            !Ets_Dbox_Script_Queue("router_browser_save_as", ("set edit_filename " + browser_save_as + "\nok\n").c_str())) {
            std::fputs("pellarin import: the router browser's file name cannot be scripted\n", stderr);
            return exit_failure;
        }
        open_set(1);
    }

    // The dialog's set-up reads these preferences; OK writes the table and the assist files back.
    PrgT_List *dirs = prg_list_create();
    for (const DirRow &row : usable) {
        const std::string text = std::string(row.vendor) + ";" + row.dir + ";" + (subfolders ? "Yes" : "No");
        prg_list_insert(dirs, prg_string_copy(text.c_str()), PRGC_LISTPOS_TAIL);
    }
    prg_preference_value_set(1, pref_group, "device_import.configs_dir", "directory of configuration files to import", 0, dirs);
    prg_list_destroy(dirs, 1);
    std::string joined;
    for (const std::string &a : assist) joined += (joined.empty() ? "" : ",") + a;
    std::vector<char> assist_text(joined.begin(), joined.end());
    assist_text.push_back('\0');
    prg_preference_value_set(0, pref_group, "device_import.default_assist_files", "Assist files to include by default", 0,
                             assist_text.data());
    int32_t import_type = mode;
    prg_preference_value_set(2, pref_group, "device_import.import_type", "Specifies DCI Import Type", 0, &import_type);
    for (auto &[opt, on] : options) {
        VosT_Boolean v = on;
        prg_preference_value_set(4, pref_group, opt->pref, opt->name, 0, &v);
    }

    // Played as a recorded script: the mode buttons preset from the import type are read at OK,
    // and the summary is written without opening the summary dialog.
    Mmi_Gui_Raw_Scripting_Play_Mode_Set(1);
    Ets_Msg_Echo_Set(1);
    // --save-task presses Automate first: the choices become the project's automation task.
    Ets_Dbox_Script_Queue(start_dialog, save_task ? "click automate_btn\nok\n" : "ok\n");
    const VosT_Boolean invoked = Ets_Swiz_Import_Option_Invoke(import_option);
    Mmi_Gui_Raw_Scripting_Play_Mode_Set(0);
    if (!invoked) {
        std::fprintf(stderr, "pellarin import: the module registered no option \"%s\"\n", import_option);
        return exit_failure;
    }
    if (Ets_Dbox_Last_Close_Get(start_dialog) != ETSC_DBOX_CLOSED_OK) {
        std::fputs("pellarin import: the import did not start (see the messages above)\n", stderr);
        return exit_failure;
    }

    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    if (saved_selection) Ets_Model_Selection_Set(model, saved_selection.get());
#ifdef __GLIBC__
    // The import has released its run state; its freed heap lies in pieces between live blocks.
    // Giving those pages back before the save keeps the save's buffers from adding to the peak.
    malloc_trim(0);
#endif
    const auto save_start = std::chrono::steady_clock::now();
    if (!Ets_Project_Save(model, project_path.c_str(), err, sizeof err)) {
        std::fprintf(stderr, "pellarin import: cannot save the project %s: %s\n", project_path.c_str(), err);
        return exit_failure;
    }
    if (std::getenv("PELLARIN_TIMINGS") != nullptr)
        std::fprintf(stderr, "Saving the project took %.3f s\n",
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - save_start).count());
    std::printf("Project saved: %s (%d nodes)\n", project_path.c_str(), Ets_Topo_Object_Count_Get(model, 11));
    // Called through a pointer of the function's own type (the module is loaded at run time).
    using SummaryAccess = decltype(&Rtr_Summary_Access);
    int skipped = 0, devices = 0;
    bool summarised = false;
    OtherVendorFiles other;
    if (auto access = reinterpret_cast<SummaryAccess>(pellarin_module_symbol("Rtr_Summary_Access")))
        if (const RtrT_Summary *summary = access(); summary && summary->file_path) {
            summarised = true;
            skipped = skipped_files_print(summary->file_path, other);
            devices = summary->imported_count;
            reread_devices_print(summary);
            std::printf("Import summary: %s\n", summary->file_path);
        }
    const int reported = statements_reported();
    std::printf("Imported %d device%s, %d link%s; %d statement%s reported%s; %d file%s skipped\n", devices,
                devices == 1 ? "" : "s", Ets_Topo_Object_Count_Get(model, 7), Ets_Topo_Object_Count_Get(model, 7) == 1 ? "" : "s",
                reported, reported == 1 ? "" : "s", reported > 0 ? " (see the messages above)" : "", skipped,
                skipped == 1 ? "" : "s");
    // A full import or a merge reads the folders: one that imports no device from them failed.
    if (summarised && devices == 0 && (mode == 0 || mode == 1)) {
        none_imported_say(usable, subfolders, other, skipped);
        return exit_failure;
    }
    return exit_ok;
}
