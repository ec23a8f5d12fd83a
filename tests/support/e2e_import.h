// One run of the built `pellarin import` for the end-to-end tests: a fresh folder, the command
// with the sanitizers reporting leaks through its exit status, then its stderr, the saved
// project and, when asked, `pellarin show`'s output.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/project_file.h"
#include "support/shell_text.h"

namespace test_support {

struct ImportRun {
    int status = -1;
    std::string err;
    std::string show;     /* `pellarin show p.json`, when asked for */
    nlohmann::json model; /* the saved project; discarded when unreadable */
    std::string saved;    /* what `after` read from the folder */
};

struct ImportSteps {
    bool show = false;
    /* Called with the folder before the command runs (to write its inputs) and after it (to read
     * more of what it left), before the folder is removed. */
    std::function<void(const std::filesystem::path &)> before{};
    std::function<void(const std::filesystem::path &, ImportRun &)> after{};
};

/* `pellarin import ARGS --project p.json` in a folder of the temporary directory named after
 * `tag` (and this process). */
inline ImportRun import_run(const std::string &bin, const std::string &tag, const std::string &args,
                            const ImportSteps &steps = {}) {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(work);
    fs::create_directories(work);
    if (steps.before) steps.before(work);
    const std::string env = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=stderr:detect_leaks=1:exitcode=23\" ";
    std::string cmd =
        "cd " + quoted(work.string()) + " && " + env + quoted(bin) + " import " + args + " --project p.json >out.txt 2>err.txt";
    if (steps.show) cmd += " && " + quoted(bin) + " show p.json >show.txt 2>>err.txt";
    ImportRun r;
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.err = read_file(work / "err.txt");
    if (steps.show) r.show = read_file(work / "show.txt");
    if (std::filesystem::exists(work / "p.json")) r.model = project_json_file(work / "p.json");
    if (steps.after) steps.after(work, r);
    fs::remove_all(work);
    return r;
}

/* The source tree: PELLARIN_SOURCE_DIR when set, else the one the tests were built from. */
inline std::filesystem::path source_dir() {
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    return src != nullptr ? std::filesystem::path(src) : std::filesystem::path(PELLARIN_TEST_SOURCE_DIR);
}

/* The node of the saved project named `name`, NULL when there is none. */
inline const nlohmann::json *node_named(const nlohmann::json &model, const std::string &name) {
    for (const nlohmann::json &n : model["nodes"])
        if (n.value("name", "") == name) return &n;
    return nullptr;
}

} // namespace test_support
