/* Tests that only one of the two builds can run (scripts/test builds and runs both): the leak
 * checks need the sanitizer build, the checks of the host's block allocator the plain build,
 * where blocks are carved from chunks instead of one malloc each. The skip in the other build
 * gives a reason support/skips.h knows, so it does not fail the program. */
#pragma once

#include <gtest/gtest.h>

#include "prg_asan.h"
#include "support/skips.h"

namespace test_support {

/* True in a build with AddressSanitizer. */
constexpr bool sanitized_build() {
#ifdef PRG_ASAN
    return true;
#else
    return false;
#endif
}

} // namespace test_support

/* Skips the test in the plain build, where `why` cannot be checked (GTEST_SKIP returns). */
#define SKIP_IN_PLAIN_BUILD(why)                                                                                                 \
    if (!::test_support::sanitized_build()) GTEST_SKIP() << ::test_support::kSkipSanitizerOnly << why
/* Skips the test in the sanitizer build, where `why` cannot be checked (GTEST_SKIP returns). */
#define SKIP_IN_SANITIZED_BUILD(why)                                                                                             \
    if (::test_support::sanitized_build()) GTEST_SKIP() << ::test_support::kSkipPlainOnly << why
