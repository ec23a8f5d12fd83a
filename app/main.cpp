/* The pellarin command: the host application stand-in. It loads the module from the host's
 * module folder and runs its sub-commands. Listings go to stdout; errors and messages to stderr. */
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands.h"
#include "ets_swiz.h"
#include "import/rtr_plugin.h"
#include "module_start.h"
#include "prg_asan.h"
#include "prg_dl.h"

namespace {

void usage(FILE *out) {
    std::fputs("usage: pellarin [--module-dir DIR] COMMAND [ARGS...]\n"
               "\n"
               "Commands:\n"
               "  options   start the module and list the registered import options and the\n"
               "            plugins it loaded\n"
               "  import    run \"Import from Device Configurations\" (pellarin import --help)\n"
               "  show      print a saved model (pellarin show --help)\n"
               "  configlet run a configlet dialog on a project from a script (pellarin configlet --help)\n"
               "  task      list or play the project's automation tasks (pellarin task --help)\n"
               "\n"
               "Options:\n"
               "  --module-dir DIR  the host's module folder (default: $PELLARIN_MODULE_DIR, else\n"
               "                    the build's module folder)\n"
               "  --help            this text\n",
               out);
}

const char *vendor_text(int32_t vendor_index) {
    switch (vendor_index) {
    case RTRC_PLUGIN_VENDOR_CISCO:
        return "Cisco";
    case RTRC_PLUGIN_VENDOR_JUNIPER:
        return "Juniper";
    default:
        return "unknown";
    }
}

int cmd_options(int argc, char **) {
    if (argc > 1) {
        std::fputs("pellarin options: takes no arguments\n", stderr);
        return exit_usage;
    }
    if (pellarin_module_start() != 0) return exit_failure;
    std::puts("Import options:");
    for (int32_t i = 0; i < Ets_Swiz_Import_Options_Count(); ++i) std::printf("  %s\n", Ets_Swiz_Import_Option_Name_Get(i));
    auto *plugins = static_cast<PrgT_List *>(pellarin_module_symbol("rtr_plugin_list"));
    std::puts("Plugins loaded:");
    if (plugins == nullptr || prg_list_size(plugins) == 0) std::puts("  (none)");
    for (int32_t i = 0; plugins != nullptr && i < prg_list_size(plugins); ++i) {
        auto *p = static_cast<const RtrT_Router_Plugin *>(prg_list_access(plugins, i));
        std::printf("  %s: vendor index %d (%s)%s%s\n", p->name != nullptr ? p->name : "", p->vendor_index,
                    vendor_text(p->vendor_index), p->vendor_name != nullptr ? ", vendor name " : "",
                    p->vendor_name != nullptr ? p->vendor_name : "");
    }
    return exit_ok;
}

// An import of a large network makes tens of millions of small allocations over a heap of a GB
// or more; backing that heap with transparent huge pages saves about a third of the import's CPU
// time (fewer page faults and TLB misses). glibc reads its malloc settings only when a program
// starts, so the command starts itself once more with the setting added; the setting, then in
// the environment, keeps it from doing so twice. Sanitizer builds have their own allocator.
void heap_on_huge_pages(char **argv) {
#if !defined(PRG_ASAN)
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables != nullptr && std::strstr(tunables, "glibc.malloc.hugetlb") != nullptr) return;
    std::string value = "glibc.malloc.hugetlb=1";
    if (tunables != nullptr && *tunables != '\0') value = std::string(tunables) + ":" + value;
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv); // returns only when it failed: go on as we are
#else
    (void)argv;
#endif
}

// Blocks of 512 KB and more are mapped from the system and given back to it when freed. By
// default the C library raises that bound to the size of each larger mapped block freed (up to
// 32 MB), and an import frees tables of several MB early on (hash tables and lists that grew):
// from then on the parse threads' parsed files and the run's other large blocks came from the
// heaps, where the room they leave when freed stays resident between the blocks that live on.
// A fixed bound costs a system call or two per large block and keeps some 15 MB off the peak of
// an import of 10,000 devices.
void large_blocks_mapped() {
#if defined(__GLIBC__) && !defined(PRG_ASAN)
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
}

} // namespace

int main(int argc, char **argv) {
    heap_on_huge_pages(argv);
    large_blocks_mapped();
    int i = 1;
    while (i < argc && argv[i][0] == '-') {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            usage(stdout);
            return exit_ok;
        }
        if (std::strcmp(argv[i], "--module-dir") == 0) {
            if (i + 1 >= argc) {
                std::fputs("pellarin: --module-dir needs a folder\n", stderr);
                return exit_usage;
            }
            prg_dl_module_dir_set(argv[i + 1]);
            i += 2;
            continue;
        }
        std::fprintf(stderr, "pellarin: unknown option %s\n", argv[i]);
        usage(stderr);
        return exit_usage;
    }
    if (i >= argc) {
        usage(stderr);
        return exit_usage;
    }
    const char *command = argv[i];
    int sub_argc = argc - i;
    char **sub_argv = argv + i;
    if (std::strcmp(command, "options") == 0) return cmd_options(sub_argc, sub_argv);
    if (std::strcmp(command, "import") == 0) return pellarin_cmd_import(sub_argc, sub_argv);
    if (std::strcmp(command, "show") == 0) return pellarin_cmd_show(sub_argc, sub_argv);
    if (std::strcmp(command, "configlet") == 0) return pellarin_cmd_configlet(sub_argc, sub_argv);
    if (std::strcmp(command, "task") == 0) return pellarin_cmd_task(sub_argc, sub_argv);
    std::fprintf(stderr, "pellarin: unknown command %s\n", command);
    usage(stderr);
    return exit_usage;
}
