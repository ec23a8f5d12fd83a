// A folder of one end-to-end test below the temporary directory, named after the test's tag and
// this process: emptied when made, removed with everything in it afterwards; and a run of the
// built command in such a folder.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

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
    const std::string env = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=stderr:detect_leaks=1:exitcode=23\" "
                            "UBSAN_OPTIONS=\"${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=stderr:print_stacktrace=1\" ";
    const std::string cmd = "cd " + quoted(dir.string()) + " && " + env + quoted(bin) + " " + args + " >out.txt 2>err.txt";
    const int rc = std::system(cmd.c_str());
    const std::string out = read_file(dir / "out.txt"), err = read_file(dir / "err.txt");
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << args << "\n" << out << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error:"), std::string::npos) << err;
    return out + err;
}

} // namespace test_support
