/* Selection sets kept as files of the project: one hierarchical object name per line. */
#include <fstream>
#include <string>

#include "ets_project.h"
#include "ets_selection.h"
#include "ets_topo.h"

namespace {

// Keeps object lists as text files of names and turns them back into handles by looking the names
// up in the current model. Reading and writing get their path from the same helper, so a set is
// read from where it was written. Because names are stored and not ids, a set depends on its
// objects keeping their names and places in the hierarchy.
bool set_path(const char *name, std::string &out) {
    char path[4096];
    if (!prg_tfile_path_get(name, ETSC_TFILE_KIND_SELECTION_SET, path, sizeof path)) return false;
    out = path;
    return true;
}

} // namespace

extern "C" {

int32_t Ets_Obj_List_File_Read(const char *name, EtsT_Obj_List *list) noexcept {
    if (!list) return 0;
    try {
        std::string path;
        if (!set_path(name, path)) return 0;
        std::ifstream in(path);
        if (!in) return 0;
        EtsT_Obj_Handle model, top;
        Ets_Model_Current_Get(&model, 0);
        Ets_Topo_Top_Get(&top, model); // names are kept below the top object
        for (std::string line; std::getline(in, line);) {
            // getline leaves the CR of a CR LF line ending in place, and with it the name would
            // not match.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            EtsT_Obj_Handle obj;
            Ets_Obj_From_Hname_Get(&obj, top, line.c_str());
            if (!Ets_Obj_Invalid(obj)) Ets_Obj_List_Insert(list, obj, -1);
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_List_File_Write(const char *name, const EtsT_Obj_List *list) noexcept {
    try {
        std::string path;
        if (!set_path(name, path)) return 0;
        // Truncating replaces an existing set of that name, even when the list is empty.
        std::ofstream out(path, std::ios::trunc);
        if (!out) return 0;
        int32_t n = Ets_Obj_List_Count_Get(list);
        for (int32_t i = 0; i < n; ++i) {
            EtsT_Obj_Handle obj;
            Ets_Obj_List_Object_Get(&obj, list, i);
            char *hname = Ets_Obj_Hname_Get(obj, 0);
            // Entries without a name are left out, so the file can have fewer lines than the list
            // has entries.
            if (!hname) continue;
            out << hname << '\n';
            prg_mem_free(hname);
        }
        return out.good() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
