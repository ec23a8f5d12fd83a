/* The network editor's services of an import run: drawing lock, last-saved project file,
 * right-click menu handlers and the model-assistant dialog (see ets_editor.h). */
#include "ets_editor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ets_project.h"
#include "vos_file.h"

namespace {

struct Editor {
    int32_t draw_locks = 0;
    std::vector<EtsT_Nt_Menu_Define_Proc> define_procs;
    std::vector<EtsT_Nt_Menu_Select_Proc> select_procs;
    int32_t log_menu_defines = 0;
    int32_t log_menu_selections = 0;
    int32_t ma_launches = 0;
};

// The one Editor is built on the first call and then shared, so these counts and handler lists
// last until the process ends.
Editor &editor() {
    static Editor e;
    return e;
}

constexpr const char kViewImportLog[] = "View Import Log";

} // namespace

extern "C" {

// The handle is ignored and one count serves every model: locking two different models gives depth
// 2, and two unlocks on either handle bring it back to 0.
void Ets_Model_Draw_Lock(EtsT_Obj_Handle) noexcept { ++editor().draw_locks; }

void Ets_Model_Draw_Unlock(EtsT_Obj_Handle) noexcept {
    // The test keeps the depth from going negative. After lock, unlock, unlock, a new lock gives
    // 1; without the test it would give 0 and read as unlocked.
    if (editor().draw_locks > 0) --editor().draw_locks;
}

int32_t Ets_Model_Draw_Lock_Depth_Get(void) noexcept { return editor().draw_locks; }

int32_t Ets_Pj_Scenario_Current_Index_Get(void) noexcept { return 0; }

int32_t Ets_Pj_Scenario_Files_Last_Saved_Preserve(EtsT_Obj_Handle, int32_t, int32_t) noexcept {
    const char *project = Ets_Project_File_Get();
    if (!project || !*project || !Vos_File_Verify(project)) return 0;
    try {
        // Building the name may throw when memory runs out; the catch turns that into 0, since an
        // exception leaving a noexcept function ends the program.
        const std::string kept = std::string(project) + ".last_saved";
        return Vos_File_Copy_Quiet(project, kept.c_str()) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void Ets_Nt_Menu_Define_Callback_Register(EtsT_Nt_Menu_Define_Proc proc) noexcept {
    auto &procs = editor().define_procs;
    try {
        // A null handler is never stored, so asking whether null is registered gives 0. If the
        // list cannot grow, the handler is dropped without a report and the registered query shows
        // it.
        if (proc && std::find(procs.begin(), procs.end(), proc) == procs.end()) procs.push_back(proc);
    } catch (...) {}
}

void Ets_Nt_Menu_Select_Callback_Register(EtsT_Nt_Menu_Select_Proc proc) noexcept {
    auto &procs = editor().select_procs;
    try {
        if (proc && std::find(procs.begin(), procs.end(), proc) == procs.end()) procs.push_back(proc);
    } catch (...) {}
}

int32_t Ets_Nt_Menu_Define_Callback_Registered(EtsT_Nt_Menu_Define_Proc proc) noexcept {
    const auto &procs = editor().define_procs;
    return std::find(procs.begin(), procs.end(), proc) != procs.end() ? 1 : 0;
}

int32_t Ets_Nt_Menu_Select_Callback_Registered(EtsT_Nt_Menu_Select_Proc proc) noexcept {
    const auto &procs = editor().select_procs;
    return std::find(procs.begin(), procs.end(), proc) != procs.end() ? 1 : 0;
}

// Only the handler lists are emptied; the lock depth and the call counts stay.
void Ets_Nt_Menu_Callbacks_Clear(void) noexcept {
    editor().define_procs.clear();
    editor().select_procs.clear();
}

void Dci_Log_Right_Click_Menu_Define(EtsT_Obj_Handle, void *) noexcept { ++editor().log_menu_defines; }

void Dci_Log_Right_Click_Menu_Selected(EtsT_Obj_Handle, const char *entry) noexcept {
    // The whole text must match, including case: "view import log" is not counted.
    if (entry && std::strcmp(entry, kViewImportLog) == 0) ++editor().log_menu_selections;
}

void Dci_Log_Right_Click_Menu_Calls_Get(int32_t *defines, int32_t *selections) noexcept {
    // Either pointer may be null to skip that count.
    if (defines) *defines = editor().log_menu_defines;
    if (selections) *selections = editor().log_menu_selections;
}

void Ets_Ma_Dbox_Launch(void) noexcept { ++editor().ma_launches; }

int32_t Ets_Ma_Dbox_Launch_Count(void) noexcept { return editor().ma_launches; }

} // extern "C"
