// Linked into every test program: points the host at this build's module folder, the node
// models and the source tree before any test runs, unless the caller has set them; and fails a
// test skipped for a reason support/skips.h does not name, and the program with it, listing each
// such skip at the end, since a skipped test inside a program that passes is seen nowhere else.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/skips.h"

namespace {

/* The skips of the program that give no known reason, as "Suite.Name: message". */
std::vector<std::string> &unknown_skips() {
    static std::vector<std::string> skips;
    return skips;
}

class SkipListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo &info) override {
        const testing::TestResult *result = info.result();
        if (!result->Skipped()) return;
        std::string message;
        for (int i = 0; i < result->total_part_count(); ++i)
            if (result->GetTestPartResult(i).skipped()) message = result->GetTestPartResult(i).message();
        if (test_support::skip_reason_known(message)) return;
        unknown_skips().push_back(std::string(info.test_suite_name()) + "." + info.name() + ": " +
                                  (message.empty() ? "(no reason given)" : message));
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
        for (const std::string &skip : unknown_skips())
            ADD_FAILURE() << "skipped for a reason tests/support/skips.h does not name: " << skip;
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
