/* Loading the module and running its start-up through the host's module loader. */
#include "module_start.h"

#include <cstdio>

#include "prg.h"
#include "prg_dl.h"

namespace {

constexpr const char module_name[] = "pellarin.gui64.i0.ets";
constexpr const char module_init[] = "pellarin_ets_init";

PrgT_Dl_Shobj_Handle module = {nullptr, 0};

} // namespace

int pellarin_module_start() {
    static bool started = false;
    if (started) return 0;
    prg_mem_init();
    // The module's symbols become global, so the plugins it loads resolve its exported functions.
    module = prg_dl_shobj_load(module_name);
    if (!prg_dl_shobj_is_loaded(module)) {
        std::fprintf(stderr, "pellarin: cannot load the module %s from %s: %s\n", module_name, prg_dl_module_dir_get(),
                     prg_dl_error_get());
        return 1;
    }
    auto init = reinterpret_cast<void (*)(void)>(prg_dl_sym_get(module, module_init));
    if (init == nullptr) {
        std::fprintf(stderr, "pellarin: the module %s has no %s\n", module_name, module_init);
        prg_dl_shobj_unload(module);
        module = PrgT_Dl_Shobj_Handle{nullptr, 0};
        return 1;
    }
    init();
    started = true;
    return 0;
}

void *pellarin_module_symbol(const char *name) { return prg_dl_sym_get(module, name); }
