/* One run of the built `pellarin import` for the end-to-end tests: a fresh folder, the command
 * with the sanitizers reporting leaks through its exit status, then its stderr, the saved
 * project and, when asked, `pellarin show`'s output. A run asked for as shared is made once for
 * all the tests of a ctest run that ask for it (support/shared_run.h). ran_cleanly tells whether a
 * run ended well. */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/project_file.h"
#include "support/shared_run.h"
#include "support/shell_text.h"

namespace test_support {

struct ImportRun {
    int status = -1;
    std::string out; /* the command's stdout */
    std::string err;
    std::string show;     /* `pellarin show project.json`, when asked for */
    nlohmann::json model; /* the saved project; discarded when unreadable */
    std::string saved;    /* what `after` read from the folder */
};

struct ImportSteps {
    bool show = false;
    /* The run (and `show`) may be the one another test made of the same command: `after` only
     * reads the folder, and there is no `before`. */
    bool shared = false;
    /* Called with the folder before the command runs (to write its inputs) and after it (to read
     * more of what it left), before the folder is removed. */
    std::function<void(const std::filesystem::path &)> before{};
    std::function<void(const std::filesystem::path &, ImportRun &)> after{};
};

/* The environment a command of the tests runs with (a shell prefix): sanitizer reports go to its
 * stderr whatever the caller's options say, and a leak or overrun also fails its exit status. */
inline const std::string kSanitizerEnv =
    "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=stderr:detect_leaks=1:exitcode=23\" "
    "UBSAN_OPTIONS=\"${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=stderr:print_stacktrace=1\" ";

/* A run of the command that ended well: exit status 0, and on its stderr no sanitizer report
 * (leak, overrun) and no undefined behaviour, which the sanitizers print there whatever the
 * caller's options say. On failure the message gives the status and the stderr. */
inline ::testing::AssertionResult ran_cleanly(int status, const std::string &err) {
    if (status == 0 && err.find("Sanitizer") == std::string::npos && err.find("runtime error:") == std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "status " << status << "\n" << err;
}
/* The same for a run that holds its `status` and `err` (ImportRun and the like). */
template <class Run>
::testing::AssertionResult ran_cleanly(const Run &run) {
    return ran_cleanly(run.status, run.err);
}

/* A corpus import that ended as it should: status 0, or status 1 of an import that made no
 * device (a file holding a lone statement, which no device's configuration is) and says so. */
inline ::testing::AssertionResult corpus_import_ended(int status, const std::string &err) {
    if (status == 0 || (status == 1 && err.find("pellarin import: no device imported") != std::string::npos))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "status " << status << "\n" << err;
}

/* `pellarin import ARGS --project project.json` in a folder of the temporary directory named after
 * `tag` (and this process), or in the folder of the same run shared by the tests. */
inline ImportRun import_run(const std::string &bin, const std::string &tag, const std::string &args,
                            const ImportSteps &steps = {}) {
    namespace fs = std::filesystem;
    const fs::path own = fs::temp_directory_path() / ("pellarin-e2e-" + std::to_string(::getpid()) + "-" + tag);
    auto status_of = [](int rc) { return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1; };
    const bool shared = steps.shared && !steps.before;
    const std::string key = bin + "\nimport " + args + "\n" + run_environment();
    const SharedRun imported = shared_run(
        shared ? key : std::string(), own,
        [&](const fs::path &work) {
            if (steps.before) steps.before(work);
            const std::string cmd = "cd " + quoted(work.string()) + " && " + kSanitizerEnv + quoted(bin) + " import " + args +
                                    " --project project.json >out.txt 2>err.txt";
            return status_of(std::system(cmd.c_str()));
        },
        shared);
    const fs::path &work = imported.work;
    ImportRun r;
    r.status = imported.status;
    r.out = read_file(work / "out.txt");
    r.err = read_file(work / "err.txt");
    if (steps.show && r.status == 0) {
        /* `show` reads the project in place and writes in a folder of its own. */
        const SharedRun shown = shared_run(
            shared ? key + "show\n" : std::string(), own.string() + "-show",
            [&](const fs::path &dir) {
                const std::string cmd = "cd " + quoted(dir.string()) + " && " + kSanitizerEnv + quoted(bin) + " show " +
                                        quoted((work / "project.json").string()) + " >show.txt 2>err.txt";
                return status_of(std::system(cmd.c_str()));
            },
            shared);
        r.status = shown.status;
        r.show = read_file(shown.work / "show.txt");
        r.err += read_file(shown.work / "err.txt");
        if (!shown.shared) fs::remove_all(shown.work);
    }
    if (fs::exists(work / "project.json")) r.model = project_json_file(work / "project.json");
    if (steps.after) steps.after(work, r);
    if (!imported.shared) fs::remove_all(work);
    return r;
}

/* `pellarin import --cisco cisco --juniper juniper` of the given files (path in the folder, such
 * as "juniper/r1.conf", to its text), written into a fresh folder. */
inline ImportRun import_files(const std::string &bin, const std::string &tag,
                              const std::vector<std::pair<std::string, std::string>> &files) {
    ImportSteps steps;
    steps.before = [&files](const std::filesystem::path &work) {
        std::filesystem::create_directories(work / "cisco");
        std::filesystem::create_directories(work / "juniper");
        for (const auto &[name, text] : files) std::ofstream(work / name, std::ios::binary) << text;
    };
    return import_run(bin, tag, "--cisco cisco --juniper juniper", steps);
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
