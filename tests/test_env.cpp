/* Linked into every test program: points the host at this build's module folder, the node
 * models and the source tree before any test runs, unless the caller has set them; and fails a
 * test skipped for a reason support/skips.h does not name, and the program with it, listing each
 * such skip at the end, since a skipped test inside a program that passes is seen nowhere else.
 * A test skipped as plain-build only also fails when its program's filter of such tests (in
 * PELLARIN_PLAIN_BUILD_TESTS, set by ctest) does not name it: the plain build of scripts/test runs
 * those tests alone, so an unnamed one would run in neither build. */
#include <fnmatch.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/skips.h"

namespace {

/* The skips of the program that fail it, as "Suite.Name: why". */
std::vector<std::string> &unknown_skips() {
    static std::vector<std::string> skips;
    return skips;
}

/* True when the GoogleTest filter `filter` (patterns joined by ':') names the test `name`. */
bool filter_names(std::string_view filter, const std::string &name) {
    while (!filter.empty()) {
        const std::size_t end = filter.find(':');
        const std::string pattern(filter.substr(0, end));
        if (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
        filter = end == std::string_view::npos ? std::string_view() : filter.substr(end + 1);
    }
    return false;
}

/* Why the skip `message` of the test `name` hides it from both builds, or "" when it does not. */
std::string plain_build_skip_unrun(std::string_view message, const std::string &name) {
    const char *filter = std::getenv("PELLARIN_PLAIN_BUILD_TESTS");
    if (filter == nullptr || message.substr(0, test_support::kSkipPlainOnly.size()) != test_support::kSkipPlainOnly) return "";
    if (filter_names(filter, name)) return "";
    return "skipped as plain-build only, but the plain build runs only the tests its program's PLAIN_BUILD_TESTS names (\"" +
           std::string(filter) + "\"): name it there in tests/";
}

class SkipListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo &info) override {
        const testing::TestResult *result = info.result();
        if (!result->Skipped()) return;
        std::string message;
        for (int i = 0; i < result->total_part_count(); ++i)
            if (result->GetTestPartResult(i).skipped()) message = result->GetTestPartResult(i).message();
        if (test_support::skip_reason_known(message)) {
            const std::string unrun = plain_build_skip_unrun(message, std::string(info.test_suite_name()) + "." + info.name());
            if (unrun.empty()) return;
            unknown_skips().push_back(std::string(info.test_suite_name()) + "." + info.name() + ": " + unrun);
            ADD_FAILURE() << unrun;
            return;
        }
        unknown_skips().push_back(
            std::string(info.test_suite_name()) + "." + info.name() +
            ": skipped for a reason tests/support/skips.h does not name: " + (message.empty() ? "(no reason given)" : message));
        /* The test itself fails: GoogleTest calls this before its printer ends the test (end
         * events go to the listeners in reverse order), so the test is reported failed, never
         * "[  SKIPPED ]", which a ctest entry of one test would count as a skip whatever the
         * program's exit status. */
        ADD_FAILURE() << "skipped for a reason tests/support/skips.h does not name: "
                      << (message.empty() ? "(no reason given)" : message);
    }
};

/* Its TearDown runs after the last test: a failure there fails the program. */
class SkipCheck : public testing::Environment {
    void TearDown() override {
        for (const std::string &skip : unknown_skips()) ADD_FAILURE() << skip;
    }
};

struct TestEnvironment {
    TestEnvironment() {
        setenv("PELLARIN_MODULE_DIR", PELLARIN_TEST_MODULE_DIR, 0);
        setenv("PELLARIN_MODEL_DIR", PELLARIN_TEST_MODEL_DIR, 0);
        setenv("PELLARIN_SOURCE_DIR", PELLARIN_TEST_SOURCE_DIR, 0);
        testing::UnitTest::GetInstance()->listeners().Append(new SkipListener);
        testing::AddGlobalTestEnvironment(new SkipCheck);
    }
} const test_environment;

} // namespace
