/* Host import options: a registry in registration order. */
#include "ets_swiz.h"

#include <string>
#include <vector>

namespace {

// Keeps named callbacks in one process-wide vector whose order is the order of first registration.
// Adding and invoking search it by exact name, while listing goes by index from 0 to the count
// less one.
struct import_option {
    std::string name;
    EtsT_Swiz_Import_Proc proc;
    void *data;
};

// The vector is built on the first call, so options can be registered during static initialisation
// of other files.
std::vector<import_option> &options() {
    static std::vector<import_option> registry;
    return registry;
}

import_option *find(const char *name) {
    for (import_option &o : options())
        if (o.name == name) return &o;
    return nullptr;
}

} // namespace

void Ets_Swiz_Import_Option_Add(const char *name, EtsT_Swiz_Import_Proc proc, void *data) {
    if (name == nullptr || proc == nullptr) return;
    if (import_option *o = find(name)) {
        // Updating in place keeps the option's index.
        o->proc = proc;
        o->data = data;
        return;
    }
    options().push_back({name, proc, data});
}

int32_t Ets_Swiz_Import_Options_Count(void) { return static_cast<int32_t>(options().size()); }

const char *Ets_Swiz_Import_Option_Name_Get(int32_t i) {
    if (i < 0 || i >= Ets_Swiz_Import_Options_Count()) return nullptr;
    // The pointer refers to the registry's own string, so use it before options are next added or
    // cleared.
    return options()[static_cast<size_t>(i)].name.c_str();
}

VosT_Boolean Ets_Swiz_Import_Option_Invoke(const char *name) {
    if (name == nullptr) return VOSC_FALSE;
    const import_option *o = find(name);
    if (o == nullptr) return VOSC_FALSE;
    // The callback may register options itself; call through a copy.
    import_option call = *o;
    call.proc(call.data);
    return VOSC_TRUE;
}

void Ets_Swiz_Import_Options_Clear(void) { options().clear(); }
