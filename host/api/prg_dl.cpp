/* Host module loading over the system's dynamic loader, and the module folder's listing. */
#include "prg_dl.h"

#include <dirent.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef PELLARIN_DEFAULT_MODULE_DIR
// Maps plain module names to ".so" files in one folder and hands them to the system's dynamic
// loader. Loading checks the name, builds the path from the current module folder, and returns a
// handle that symbol lookup and unloading then take by value. The folder override, the last error
// text and the load counter are shared by the whole process. The folder is looked up anew for each
// load and listing.
#define PELLARIN_DEFAULT_MODULE_DIR "modules"
#endif

namespace {

constexpr const char *module_suffix = ".so";
// Must equal the length of module_suffix; the suffix test and the name cut in the listing both
// rely on it.
constexpr size_t module_suffix_len = 3;

std::string module_dir_override;
// Kept apart from the text so that an override with an empty text still differs from no override.
bool module_dir_overridden = false;
std::string last_error;
uint64_t load_serial = 0;

// A module name is a plain file name: no folder parts, so a name from a listing or a
// configuration can never reach outside the module folder.
bool module_name_valid(const char *name) {
    if (name == nullptr || name[0] == '\0') return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return std::strpbrk(name, "/\\") == nullptr && std::strlen(name) < 1024;
}

bool ends_with_suffix(const std::string &file) {
    // Strictly longer, so a file named just ".so" does not give an empty module name.
    return file.size() > module_suffix_len &&
           file.compare(file.size() - module_suffix_len, module_suffix_len, module_suffix) == 0;
}

} // namespace

const char *prg_dl_module_dir_get(void) {
    if (module_dir_overridden) return module_dir_override.c_str();
    const char *env = std::getenv("PELLARIN_MODULE_DIR");
    // A variable that is set but empty counts as unset.
    if (env != nullptr && env[0] != '\0') return env;
    return PELLARIN_DEFAULT_MODULE_DIR;
}

void prg_dl_module_dir_set(const char *dir) {
    module_dir_overridden = dir != nullptr;
    module_dir_override = dir != nullptr ? dir : "";
}

PrgT_Dl_Shobj_Handle prg_dl_shobj_load(const char *name) {
    PrgT_Dl_Shobj_Handle handle = {nullptr, 0};
    if (!module_name_valid(name)) {
        last_error = "invalid module name";
        return handle;
    }
    std::string path = prg_dl_module_dir_get();
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    path += module_suffix;
    void *lib = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (lib == nullptr) {
        const char *why = dlerror();
        // Copied at once, because the loader may reuse its message buffer on a later call.
        last_error = why != nullptr ? why : "cannot load module";
        return handle;
    }
    last_error.clear();
    handle.lib = lib;
    // Incremented before use, so the first load gets 1 and 0 stays reserved for the zero handle.
    handle.serial = ++load_serial;
    return handle;
}

VosT_Boolean prg_dl_shobj_is_loaded(PrgT_Dl_Shobj_Handle handle) { return handle.lib != nullptr; }

void *prg_dl_sym_get(PrgT_Dl_Shobj_Handle handle, const char *symbol) {
    if (handle.lib == nullptr || symbol == nullptr) return nullptr;
    return dlsym(handle.lib, symbol);
}

void prg_dl_shobj_unload(PrgT_Dl_Shobj_Handle handle) {
    if (handle.lib != nullptr) dlclose(handle.lib);
}

const char *prg_dl_error_get(void) { return last_error.c_str(); }

PrgT_List *prg_dl_shobj_names_get(void) {
    PrgT_List *names = prg_list_create();
    std::vector<std::string> found;
    if (DIR *dir = opendir(prg_dl_module_dir_get())) {
        while (const struct dirent *entry = readdir(dir)) {
            std::string file = entry->d_name;
            if (ends_with_suffix(file)) found.push_back(file.substr(0, file.size() - module_suffix_len));
        }
        closedir(dir);
    }
    // readdir gives no particular order, so the names are sorted before they are copied into the
    // list.
    std::sort(found.begin(), found.end());
    for (const std::string &name : found) prg_list_insert(names, prg_string_copy(name.c_str()), PRGC_LISTPOS_TAIL);
    return names;
}
