// Linked into every test program: points the host at this build's module folder, the node
// models and the source tree before any test runs, unless the caller has set them.
#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        setenv("PELLARIN_MODULE_DIR", PELLARIN_TEST_MODULE_DIR, 0);
        setenv("PELLARIN_MODEL_DIR", PELLARIN_TEST_MODEL_DIR, 0);
        setenv("PELLARIN_SOURCE_DIR", PELLARIN_TEST_SOURCE_DIR, 0);
    }
} const test_environment;
} // namespace
