/* A folder of one end-to-end test below the temporary directory, named after the test's tag and
 * this process: emptied when made, removed with everything in it afterwards; and a run of the
 * built command in such a folder. */
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/e2e_import.h"
#include "support/shell_text.h"

namespace test_support {

class WorkFolder {
public:
    /* `prefix` names the test program ("pellarin-reimport-"), `tag` the test. */
    WorkFolder(const std::string &prefix, const std::string &tag)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + tag)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~WorkFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

/* `BIN ARGS` run in `dir`, its output in out.txt and err.txt there, with the sanitizers reporting
 * leaks through its exit status; fails the test on a bad exit status or a sanitizer report, and
 * returns what it wrote to stdout, then to stderr. */
inline std::string command_run(const std::string &bin, const std::filesystem::path &dir, const std::string &args) {
    const std::string cmd =
        "cd " + quoted(dir.string()) + " && " + kSanitizerEnv + quoted(bin) + " " + args + " >out.txt 2>err.txt";
    const int rc = std::system(cmd.c_str());
    const std::string out = read_file(dir / "out.txt"), err = read_file(dir / "err.txt");
    EXPECT_TRUE(ran_cleanly(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, err)) << args << "\n" << out;
    return out + err;
}

} // namespace test_support
