/* The shared test data beside the source tree (../shared: the sample networks and the device
 * fixtures), read in place and never copied into the project. A clone of the project alone has
 * no such folder: a test that needs it is skipped then, with the path it looked for. A CI run
 * (CI set, as CI services set it) must test the data, so there the same test fails instead.
 *
 *     TEST(Suite, Name)
 *     {
 *         SHARED_DATA_DIR(dir, "samples/example-campus/configs");
 *         ... dir is present here ...
 *     } */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/skips.h"

namespace test_support {

/* The shared data folder: ../shared of PELLARIN_SOURCE_DIR when set, else of the source tree the
 * tests were built from. */
inline std::filesystem::path shared_data_root() {
    const char *src = std::getenv("PELLARIN_SOURCE_DIR");
    if (src == nullptr || *src == '\0') src = PELLARIN_TEST_SOURCE_DIR;
    return std::filesystem::path(src) / ".." / "shared";
}

/* `relative` ("samples/example-campus/configs") under the shared data, present or not. */
inline std::filesystem::path shared_data_path(const std::string &relative) { return shared_data_root() / relative; }

/* True when `relative` exists under the shared data (a folder or a file). */
inline bool shared_data_present(const std::string &relative) {
    std::error_code ec;
    return std::filesystem::exists(shared_data_path(relative), ec);
}

/* A CI run: CI set to anything but "", "0" or "false". */
inline bool ci_run() {
    const char *ci = std::getenv("CI");
    if (ci == nullptr) return false;
    const std::string v = ci;
    return !v.empty() && v != "0" && v != "false";
}

/* Why a test cannot run without `relative`. */
inline std::string shared_data_absent(const std::string &relative) {
    return std::string(kSkipNoSharedData) + shared_data_path(relative).lexically_normal().string() +
           (ci_run() ? " in a CI run (CI is set)" : " (absent beside the source tree; a CI run fails here)");
}

/* For a test that runs without the data and takes in more with it: true when `relative` is
 * present. Absent, a CI run records a failure (the test goes on) and another run says on its
 * output that the test ran narrower. */
inline bool shared_data_widens(const std::string &relative) {
    if (shared_data_present(relative)) return true;
    if (ci_run()) ADD_FAILURE() << shared_data_absent(relative);
    else std::printf("note: ran without %s\n", shared_data_absent(relative).c_str());
    return false;
}

} // namespace test_support

/* Declares `var`, the path of `relative` under the shared data; when it is absent, fails the test
 * in a CI run and skips it otherwise (both return from the test body). */
#define SHARED_DATA_DIR(var, relative)                                                                                           \
    [[maybe_unused]] const std::filesystem::path var = ::test_support::shared_data_path(relative);                               \
    if (!::test_support::shared_data_present(relative)) {                                                                        \
        if (::test_support::ci_run()) FAIL() << ::test_support::shared_data_absent(relative);                                    \
        GTEST_SKIP() << ::test_support::shared_data_absent(relative);                                                            \
    }
