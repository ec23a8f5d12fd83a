/* Automation tasks kept in the project's task file, and the automation log. */
#include "ets_auto.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ets_project.h"
#include "prg_file_parse.h"
#include "vos.h"

// Keeps the automation tasks and the log entries in one process-wide store and mirrors the tasks
// to a block file named after the current project. Saving a task puts it in the list and rewrites
// the file from the list; loading empties the list and fills it from the file. Playing looks up
// the task by title and its procedure by name among the registered ones, so the procedure has to
// be registered before the task is played. Log entries stay in memory and are handed out as
// pointers that take further text.
struct EtsT_Auto_Task_Settings {
    std::string title, proc, module;
    PrgT_List *settings = nullptr; // owned texts
    int32_t flags = 0;
    // Runs when a task is replaced or the tasks are cleared, so a list handed out by
    // Ets_Auto_Task_Settings_Aux_Data_Get ends with its task.
    ~EtsT_Auto_Task_Settings() { prg_list_destroy(settings, 1); }
};

struct EtsT_Auto_Log {
    std::string title, heading, message;
    int32_t level = 0, flag = 0;
};

namespace {

// Tasks are held by pointer, so a task's handle stays valid while the vector grows; it ends when
// the task is replaced or the list is cleared.
struct Auto {
    std::vector<std::unique_ptr<EtsT_Auto_Task_Settings>> tasks;
    std::deque<EtsT_Auto_Log> log; // a deque keeps the handles given out valid
    // The procedures modules offered for playing tasks, by name. A task file names its procedure
    // as text, so only these can be called: never an arbitrary symbol of the process.
    std::map<std::string, EtsT_Auto_Task_Proc, std::less<>> procs;
};

// Made on first use and not deleted, so the store can still be used while other static objects are
// destroyed at exit.
Auto &autom() {
    static auto *a = new Auto;
    return *a;
}

// "<project file without extension>.tasks", "" without a project.
std::string task_file() {
    const char *project = Ets_Project_File_Get();
    if (!project || !*project) return "";
    std::string base = project;
    const size_t slash = base.find_last_of("/\\");
    const size_t dot = base.find_last_of('.');
    // A dot counts as the start of an extension only after the last slash. "/work/plant.prj" loses
    // ".prj", while in "/work.v2/plant" the dot at 5 lies before the slash at 8 and nothing is
    // cut.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.resize(dot);
    return base + ".tasks";
}

// None of the three texts may be null, as they are assigned straight to std::string.
std::unique_ptr<EtsT_Auto_Task_Settings> task_make(const char *title, const char *proc, const char *module) {
    auto t = std::make_unique<EtsT_Auto_Task_Settings>();
    t->title = title;
    t->proc = proc;
    t->module = module;
    t->settings = prg_list_create();
    // Turned into an exception so that the catch blocks of the save and load functions handle it
    // like any other lack of memory.
    if (!t->settings) throw std::bad_alloc();
    return t;
}

// Rewrites the whole file from the list. Without a project it does nothing, and the tasks stay in
// memory alone.
void tasks_write() {
    const std::string file = task_file();
    if (file.empty()) return;
    PrgT_File_Parse_Handle tree = prg_file_parse_create();
    if (!tree) return;
    for (const auto &t : autom().tasks) {
        PrgT_File_Parse_Block_Handle b = prg_file_parse_block_create(tree, t->title.c_str());
        prg_file_parse_block_entry_add(b, "procedure", t->proc.c_str());
        prg_file_parse_block_entry_add(b, "module", t->module.c_str());
        for (int32_t i = 0; i < prg_list_size(t->settings); ++i)
            prg_file_parse_block_entry_add(b, "setting", static_cast<const char *>(prg_list_access(t->settings, i)));
    }
    // A failed write is reported but not passed on: Ets_Auto_Task_Settings_Save still returns 1,
    // since the task is in the list.
    if (!prg_file_parse_to_file_write(tree, file.c_str()))
        Vos_Error_Print(0, "The automation tasks cannot be written", file.c_str(), nullptr, nullptr);
    prg_file_parse_tree_destroy(tree);
}

} // namespace

extern "C" {

int32_t Ets_Auto_Task_Settings_Save(const char *title, const char *proc_name, const char *module_name, const PrgT_List *settings,
                                    int32_t flags) noexcept {
    if (!title || !proc_name || !module_name) return 0;
    try {
        auto t = task_make(title, proc_name, module_name);
        t->flags = flags;
        // A null list means no settings. A null text in the list is kept as "", so the positions
        // of the settings after it do not shift.
        for (int32_t i = 0; settings && i < prg_list_size(settings); ++i) {
            const char *s = static_cast<const char *>(prg_list_access(settings, i));
            prg_list_insert(t->settings, prg_string_copy(s ? s : ""), PRGC_LISTPOS_TAIL);
        }
        auto &tasks = autom().tasks;
        bool replaced = false;
        for (auto &old : tasks)
            if (old->title == title) {
                // The new task takes the old one's place, so the order of the list and of the file
                // stays the same. The old task is destroyed here and handles to it end.
                old = std::move(t);
                replaced = true;
                break;
            }
        if (!replaced) tasks.push_back(std::move(t));
        tasks_write();
        return 1;
    } catch (...) {
        return 0;
    }
}

PrgT_List *Ets_Auto_Task_Settings_Aux_Data_Get(EtsT_Auto_Task_Settings *task) noexcept { return task ? task->settings : nullptr; }

const char *Ets_Auto_Task_Title_Get(const EtsT_Auto_Task_Settings *task) noexcept { return task ? task->title.c_str() : nullptr; }

const char *Ets_Auto_Task_Proc_Name_Get(const EtsT_Auto_Task_Settings *task) noexcept {
    return task ? task->proc.c_str() : nullptr;
}

const char *Ets_Auto_Task_Module_Name_Get(const EtsT_Auto_Task_Settings *task) noexcept {
    return task ? task->module.c_str() : nullptr;
}

int32_t Ets_Auto_Task_Count(void) noexcept { return static_cast<int32_t>(autom().tasks.size()); }

EtsT_Auto_Task_Settings *Ets_Auto_Task_Nth(int32_t i) noexcept {
    auto &tasks = autom().tasks;
    return i >= 0 && i < static_cast<int32_t>(tasks.size()) ? tasks[static_cast<size_t>(i)].get() : nullptr;
}

EtsT_Auto_Task_Settings *Ets_Auto_Task_Find(const char *title) noexcept {
    if (!title) return nullptr;
    for (auto &t : autom().tasks)
        if (t->title == title) return t.get();
    return nullptr;
}

int32_t Ets_Auto_Tasks_Load(void) noexcept {
    // Comes before any check, so without a project or a readable file no tasks are left over from
    // the project before.
    Ets_Auto_Tasks_Clear();
    try {
        const std::string file = task_file();
        if (file.empty()) return 0;
        PrgT_File_Parse_Handle tree = prg_file_parse(file.c_str());
        if (!tree) return 0;
        // Both buffers must stay the same size, because the call below passes one size for the
        // two.
        char key[4096], value[4096];
        for (int32_t b = 0; b < prg_file_parse_block_count_get(tree); ++b) {
            PrgT_File_Parse_Block_Handle block = prg_file_parse_block_handle_get(tree, b);
            auto t = task_make(prg_file_parse_block_name_get(block), "", "");
            for (int32_t e = 0; e < prg_file_parse_block_entry_count_get(block); ++e) {
                if (!prg_file_parse_block_entry_get(block, e, key, value, sizeof key)) continue;
                const std::string k = key;
                // Entries of other names are skipped. Settings are added in file order; of several
                // "procedure" or "module" entries the last one counts.
                if (k == "procedure") t->proc = value;
                else if (k == "module") t->module = value;
                else if (k == "setting") prg_list_insert(t->settings, prg_string_copy(value), PRGC_LISTPOS_TAIL);
            }
            autom().tasks.push_back(std::move(t));
        }
        prg_file_parse_tree_destroy(tree);
    } catch (...) {}
    return Ets_Auto_Task_Count();
}

void Ets_Auto_Tasks_Clear(void) noexcept { autom().tasks.clear(); }

int32_t Ets_Auto_Task_Play(const char *title) noexcept {
    EtsT_Auto_Task_Settings *task = Ets_Auto_Task_Find(title);
    if (!task) {
        Vos_Error_Print(0, "No automation task of that title", title ? title : "(none)", nullptr, nullptr);
        return -1;
    }
    const auto &procs = autom().procs;
    const auto it = procs.find(task->proc);
    if (it == procs.end()) {
        Vos_Error_Print(0, "The task's procedure is not a registered task procedure", task->proc.c_str(), task->module.c_str(),
                        nullptr);
        return -1;
    }
    // The procedure gets the list's own task, which ends at once if the procedure clears the tasks
    // or saves one of the same title.
    return it->second(task);
}

int32_t Ets_Auto_Task_Proc_Register(const char *name, EtsT_Auto_Task_Proc proc) noexcept {
    if (!name || !*name || !proc) return 0;
    try {
        autom().procs[name] = proc;
        return 1;
    } catch (...) {
        return 0;
    }
}

EtsT_Auto_Log *Ets_Auto_Log_Handle_Create(const char *title, const char *heading, int32_t level, int32_t flag) noexcept {
    try {
        // Adding at the end of a deque does not move its elements, so the pointer returned stays
        // valid until Ets_Auto_Log_Clear.
        EtsT_Auto_Log &e = autom().log.emplace_back();
        e.title = title ? title : "";
        e.heading = heading ? heading : "";
        e.level = level;
        e.flag = flag;
        return &e;
    } catch (...) {
        return nullptr;
    }
}

void Ets_Auto_Log_Message_Write(EtsT_Auto_Log *entry, const char *text) noexcept {
    if (!entry || !text) return;
    try {
        // The break goes before each text but the first: writing "a" and then "b" gives "a", a
        // line break and "b", with none at the end.
        if (!entry->message.empty()) entry->message += '\n';
        entry->message += text;
    } catch (...) {}
}

int32_t Ets_Auto_Log_Count(void) noexcept { return static_cast<int32_t>(autom().log.size()); }

namespace {
const EtsT_Auto_Log *log_at(int32_t i) {
    auto &log = autom().log;
    return i >= 0 && i < static_cast<int32_t>(log.size()) ? &log[static_cast<size_t>(i)] : nullptr;
}
} // namespace

const char *Ets_Auto_Log_Title_Get(int32_t i) noexcept { return log_at(i) ? log_at(i)->title.c_str() : nullptr; }
const char *Ets_Auto_Log_Heading_Get(int32_t i) noexcept { return log_at(i) ? log_at(i)->heading.c_str() : nullptr; }
const char *Ets_Auto_Log_Message_Get(int32_t i) noexcept { return log_at(i) ? log_at(i)->message.c_str() : nullptr; }
int32_t Ets_Auto_Log_Level_Get(int32_t i) noexcept { return log_at(i) ? log_at(i)->level : -1; }

void Ets_Auto_Log_Clear(void) noexcept { autom().log.clear(); }

} // extern "C"
