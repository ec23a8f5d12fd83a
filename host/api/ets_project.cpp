/* The host's current project: the project file, its project and scenario names, and the host
 * file lookup by name and kind. */
#include <cstring>
#include <string>

#include "ets_project.h"
#include "ets_topo.h"

namespace {

// Keeps one process-wide record of the current project, which the functions below read and change
// through project(). Ets_Project_File_Set fills it, and until then the combined name and the path
// lookups return 0. The scenario name has a default, so it can be read and replaced without a
// project file. Text getters return pointers into this record, valid only until the string behind
// them is next changed.
struct ProjectState {
    bool set = false;
    std::string path;
    std::string scenario = "scenario";
    int32_t assoc_count = 0;
    std::string last_assoc;
    int32_t duplicates = 0;
};

ProjectState &project() {
    static ProjectState p;
    return p;
}

// The project name: the file name without folder and extension, every "-" made "_".
std::string project_name(const std::string &path) {
    size_t slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    // A leading dot is no extension, so ".net" stays whole; "/w/my-net.v2.json" loses only its
    // last extension and gives "my_net.v2".
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    for (char &c : base)
        if (c == '-') c = '_';
    return base;
}

} // namespace

extern "C" {

void Ets_Project_File_Set(const char *path, const char *scenario) noexcept {
    try {
        ProjectState &p = project();
        // Kept apart from the path, so an empty path still counts as a project and only NULL means
        // none.
        p.set = path != nullptr;
        p.path = path ? path : "";
        p.scenario = scenario ? scenario : "scenario";
    } catch (...) {}
}

const char *Ets_Project_File_Get(void) noexcept {
    const ProjectState &p = project();
    return p.set ? p.path.c_str() : nullptr;
}

int32_t Ets_Project_And_Scenario_Name_Get(char *text) noexcept {
    if (!text) return 0;
    text[0] = '\0';
    try {
        const ProjectState &p = project();
        if (!p.set) return 0;
        std::string name = project_name(p.path) + "-" + p.scenario;
        // Leaves the last of the caller's 1024 bytes for the terminator; a longer name is cut and
        // still returns 1.
        size_t n = std::min<size_t>(name.size(), 1023);
        std::memcpy(text, name.data(), n);
        text[n] = '\0';
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t prg_tfile_path_get(const char *name, int32_t kind, char *buffer, size_t size) noexcept {
    if (!name || !buffer || size == 0) return 0;
    try {
        const ProjectState &p = project();
        if (!p.set) return 0;
        std::string path;
        if (kind == ETSC_TFILE_KIND_PROJECT) {
            // Compares the converted name: "/w/my-net.json" is found as "my_net", not as "my-net".
            if (project_name(p.path) != name) return 0;
            path = p.path;
        } else if (kind == ETSC_TFILE_KIND_MODEL_ASSISTANT) {
            // The name comes from users and files: it must stay a plain name in the folder.
            const std::string n = name;
            if (n.empty() || n == "." || n == ".." || n.find_first_of("/\\") != std::string::npos) return 0;
            const size_t slash = p.path.find_last_of("/\\");
            path = (slash == std::string::npos ? std::string(".") : p.path.substr(0, slash)) + "/" + n + ".ma";
        } else if (kind == ETSC_TFILE_KIND_DATA || kind == ETSC_TFILE_KIND_SELECTION_SET) {
            const std::string n = name;
            if (n.empty() || n == "." || n == ".." || n.find_first_of("/\\") != std::string::npos) return 0;
            const size_t slash = p.path.find_last_of("/\\");
            // With project "/w/net.json", data name "hosts.txt" gives "/w/hosts.txt" and selection
            // set "core" gives "/w/core.sel"; a project path without a folder gives "./core.sel".
            path = (slash == std::string::npos ? std::string(".") : p.path.substr(0, slash)) + "/" + n +
                   (kind == ETSC_TFILE_KIND_SELECTION_SET ? ".sel" : "");
        } else {
            return 0;
        }
        // The terminator needs a byte too, so a 10-character path needs size 11. A path that does
        // not fit leaves the buffer untouched.
        if (path.size() >= size) return 0;
        std::memcpy(buffer, path.data(), path.size());
        buffer[path.size()] = '\0';
        return 1;
    } catch (...) {
        return 0;
    }
}

void Vos_Tfile_Update_Assoc(int32_t, const char *name, int32_t, const char *) noexcept {
    try {
        ProjectState &p = project();
        ++p.assoc_count;
        p.last_assoc = name ? name : "";
    } catch (...) {}
}

int32_t Vos_Tfile_Assoc_Count(void) noexcept { return project().assoc_count; }

const char *Ets_Pj_Scenario_Name_Get(int32_t index) noexcept { return index == 0 ? project().scenario.c_str() : nullptr; }

// The copy is saved before the rename because its file name carries the old scenario. A failed
// save returns 0 with scenario and count unchanged.
int32_t Ets_Pj_Scenario_Duplicate(EtsT_Obj_Handle model, const char *name) noexcept {
    if (!name || !*name || Ets_Obj_Invalid(model)) return 0;
    try {
        ProjectState &p = project();
        if (p.set) {
            std::string base = p.path;
            const size_t slash = base.find_last_of("/\\");
            const size_t dot = base.find_last_of('.');
            // Only a dot after the last separator starts an extension, so "/w.d/net" stays whole.
            // "/w/my-net.json" under "scenario" is copied to "/w/my-net-scenario.json", its own
            // dashes kept.
            if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.resize(dot);
            const std::string copy = base + "-" + p.scenario + ".json";
            char err[256];
            if (!Ets_Project_Save(model, copy.c_str(), err, sizeof err)) return 0;
        }
        p.scenario = name;
        ++p.duplicates;
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Pj_Scenario_Duplicate_Count(void) noexcept { return project().duplicates; }

} // extern "C"
