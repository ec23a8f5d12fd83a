/* `pellarin configlet` and `pellarin task`: the configlet dialogs played from a script file on a
 * saved project, and the project's automation tasks listed or played. Both load the project,
 * start the module, run, and save the project when the run changed the model. */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "dci_import.h"
#include "ets_auto.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_project.h"
#include "ets_topo.h"
#include "module_start.h"

namespace fs = std::filesystem;

namespace {

// The stream is the caller's choice: help that was asked for goes to standard output with exit_ok,
// while a refused command line gets the same text on standard error with exit_usage.
void configlet_usage(FILE *out) {
    std::fputs("usage: pellarin configlet --project FILE [--node NAME] --script FILE [--dialog-script NAME FILE]...\n"
               "\n"
               "Opens a configlet dialog on the project's model and plays the script on it (one\n"
               "dialog action per line: click, set, tree-select, tree-click, tree-check, file, confirm,\n"
               "ok, cancel ...), then saves the project.\n"
               "  --node NAME   the one-device dialog \"apply_configlets\" for the node NAME;\n"
               "                without it, the global dialog \"apply_configlets_global\"\n"
               "  --script FILE the dialog script\n"
               "  --dialog-script NAME FILE  a script for a dialog the first one opens (e.g.\n"
               "                apply_configlets_new_cgt_name, apply_configlets_options)\n",
               out);
}

void task_usage(FILE *out) {
    std::fputs("usage: pellarin task --project FILE [TITLE]\n"
               "\n"
               "Without TITLE lists the project's automation tasks; with it plays the task (for\n"
               "example \"Configlet Import\", saved by the global configlet dialog, or \"Import\n"
               "Topology from Device Configurations\", saved by pellarin import --save-task), prints\n"
               "the automation log and saves the project (a missing project starts empty; its task\n"
               "file \"<project>.tasks\" must exist beside it).\n",
               out);
}

// Loads the project (a missing one, when allowed, starts as an empty model named after the file)
// and starts the module; 0 on success.
int project_open(const std::string &project, fs::path &path, bool may_be_new = false) {
    // The error_code overloads keep the filesystem calls from throwing. The code itself is never
    // examined, so a path whose status cannot be read counts as missing.
    std::error_code ec;
    // Handed back to the caller, which later saves to this same absolute path.
    path = fs::absolute(project, ec);
    char err[512] = "";
    if (!fs::exists(path, ec)) {
        if (!may_be_new) {
            std::fprintf(stderr, "pellarin: no project %s\n", path.c_str());
            return exit_failure;
        }
        // The model name is the file name without its last extension, dashes turned to
        // underscores: "lab-net.json" gives "lab_net".
        std::string name = path.stem().string();
        for (char &c : name)
            if (c == '-') c = '_';
        Ets_Model_New(nullptr, name.c_str());
    } else if (!Ets_Project_Load(path.c_str(), nullptr, err, sizeof err)) {
        std::fprintf(stderr, "pellarin: cannot load the project %s: %s\n", path.c_str(), err);
        return exit_failure;
    }
    // Loaded and new models meet here, so the project file and its folder are set for both before
    // the module starts.
    Ets_Project_File_Set(path.c_str(), nullptr);
    Dci_Utility_Tfile_Root_Set(path.parent_path().c_str());
    if (pellarin_module_start() != 0) return exit_failure;
    Ets_Msg_Echo_Set(1);
    return exit_ok;
}

// Saves whatever model is current at this moment, not one remembered from project_open. The result
// doubles as the command's exit status.
int project_save(const fs::path &path) {
    char err[512] = "";
    EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0);
    if (!Ets_Project_Save(model, path.c_str(), err, sizeof err)) {
        std::fprintf(stderr, "pellarin: cannot save the project %s: %s\n", path.c_str(), err);
        return exit_failure;
    }
    std::printf("Project saved: %s (%d nodes)\n", path.c_str(), Ets_Topo_Object_Count_Get(model, 11));
    return exit_ok;
}

// Any value other than the three close codes reads as "not opened".
const char *closed_text(int32_t way) {
    switch (way) {
    case ETSC_DBOX_CLOSED_OK:
        return "ok";
    case ETSC_DBOX_CLOSED_CANCEL:
        return "cancelled";
    case ETSC_DBOX_CLOSED_OTHER:
        return "closed";
    default:
        return "not opened";
    }
}

// On failure the message is already printed and out is left untouched. An empty file is no
// failure: it gives an empty script and true.
bool file_text(const std::string &file, std::string &out) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "pellarin configlet: cannot read the script %s\n", file.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

void auto_log_print() {
    for (int32_t i = 0; i < Ets_Auto_Log_Count(); ++i)
        std::printf("Automation log: %s / %s: %s\n", Ets_Auto_Log_Title_Get(i), Ets_Auto_Log_Heading_Get(i),
                    Ets_Auto_Log_Message_Get(i));
}

} // namespace

// Arguments are checked in full before anything is loaded. Every early return after project_open
// leaves the project unsaved; only the last line writes it.
int pellarin_cmd_configlet(int argc, char **argv) {
    std::string project, node, script_file;
    std::vector<std::pair<std::string, std::string>> sub_scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            configlet_usage(stdout);
            return exit_ok;
        }
        // Takes two values, so two more arguments must follow. With fewer, the option matches
        // neither this test nor the next and is refused as a bad argument.
        if (arg == "--dialog-script" && i + 2 < argc) {
            sub_scripts.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
            continue;
        }
        // The nested conditional picks the string to assign, so a repeated option overwrites the
        // earlier value. The next argument is taken as the value even when it starts with a dash.
        if ((arg == "--project" || arg == "--node" || arg == "--script") && i + 1 < argc) {
            (arg == "--project" ? project : arg == "--node" ? node : script_file) = argv[++i];
            continue;
        }
        std::fprintf(stderr, "pellarin configlet: bad argument %s\n", arg.c_str());
        configlet_usage(stderr);
        return exit_usage;
    }
    // An option given with an empty value is treated like one not given.
    if (project.empty() || script_file.empty()) {
        configlet_usage(stderr);
        return exit_usage;
    }
    std::string script;
    // Read before the project is opened, so an unreadable script fails without loading anything.
    if (!file_text(script_file, script)) return exit_failure;
    fs::path path;
    if (int rc = project_open(project, path); rc != exit_ok) return rc;

    // This one name keys the script queue, the search for the open dialog and the close status, so
    // it must stay the name of the dialog that the launcher chosen below opens.
    const char *dialog = node.empty() ? "apply_configlets_global" : "apply_configlets";
    // Scripts are queued by dialog name before the launch, so they are in place when the dialog
    // opens.
    if (!Ets_Dbox_Script_Queue(dialog, script.c_str())) return exit_failure;
    for (const auto &[name, file] : sub_scripts) {
        std::string text;
        if (!file_text(file, text) || !Ets_Dbox_Script_Queue(name.c_str(), text.c_str())) return exit_failure;
    }
    if (node.empty()) {
        // The function is found by name at run time, so the compiler cannot check the cast: the
        // pointer type must match the module's function exactly.
        auto launch = reinterpret_cast<void (*)()>(pellarin_module_symbol("rtr_cgtg_dbox_launch"));
        if (!launch) {
            std::fputs("pellarin configlet: the module has no global configlet dialog\n", stderr);
            return exit_failure;
        }
        launch();
    } else {
        EtsT_Obj_Handle model = Ets_Model_Current_Get(nullptr, 0), obj;
        // Looks the node up by name alone; unlike the import's node selection, there is no second
        // try by alias.
        Ets_Topo_Node_Find(&obj, model, node.c_str());
        if (Ets_Obj_Invalid(obj)) {
            std::fprintf(stderr, "pellarin configlet: no node %s\n", node.c_str());
            return exit_failure;
        }
        auto launch = reinterpret_cast<void (*)(EtsT_Obj_Handle)>(pellarin_module_symbol("rtr_cgt_dbox_launch"));
        if (!launch) return exit_failure;
        launch(obj);
    }
    // Blocks only while the dialog is still open; one that has already closed is not found and the
    // wait is skipped.
    if (EtsT_Dbox *d = Ets_Dbox_Open_Find(dialog)) Ets_Dbox_Block(d);
    // The error is copied, and the close status read, before Ets_Dbox_Close_All, so both describe
    // the script's run and not the forced closing.
    const std::string error = Ets_Dbox_Script_Error_Get();
    std::printf("Dialog %s: %s\n", dialog, closed_text(Ets_Dbox_Last_Close_Get(dialog)));
    Ets_Dbox_Close_All();
    auto_log_print();
    // Only a script error prevents the save. The close status is just printed: a cancelled dialog
    // without an error still goes on to project_save.
    if (!error.empty()) return exit_failure;
    return project_save(path);
}

// Without a title the command only lists the tasks and returns without saving; with one it plays
// the task and saves.
int pellarin_cmd_task(int argc, char **argv) {
    std::string project, title;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            task_usage(stdout);
            return exit_ok;
        }
        if (arg == "--project" && i + 1 < argc) {
            project = argv[++i];
        } else if (arg[0] != '-' && title.empty()) {
            // Only one title is accepted, so a title with spaces must be quoted: unquoted,
            // Configlet Import sets "Configlet" and then refuses "Import" as a bad argument.
            title = arg;
        } else {
            std::fprintf(stderr, "pellarin task: bad argument %s\n", arg.c_str());
            task_usage(stderr);
            return exit_usage;
        }
    }
    if (project.empty()) {
        task_usage(stderr);
        return exit_usage;
    }
    fs::path path;
    // A missing project is allowed only when a task is to be played; listing needs an existing
    // one.
    if (int rc = project_open(project, path, !title.empty()); rc != exit_ok) return rc;
    // Comes after project_open, which sets the project file that the task file lies beside.
    Ets_Auto_Tasks_Load();
    if (title.empty()) {
        for (int32_t i = 0; i < Ets_Auto_Task_Count(); ++i) {
            EtsT_Auto_Task_Settings *t = Ets_Auto_Task_Nth(i);
            std::printf("%s: %s (%s)\n", Ets_Auto_Task_Title_Get(t), Ets_Auto_Task_Proc_Name_Get(t),
                        Ets_Auto_Task_Module_Name_Get(t));
        }
        return exit_ok;
    }
    const int32_t result = Ets_Auto_Task_Play(title.c_str());
    // Printed before the result is tested, so a failed task still shows its log.
    auto_log_print();
    // Negative means failure and nothing is saved. Zero prints "did nothing" and a positive result
    // "done"; both go on to the save.
    if (result < 0) return exit_failure;
    std::printf("Task %s: %s\n", title.c_str(), result ? "done" : "did nothing");
    return project_save(path);
}
