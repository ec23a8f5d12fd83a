/* The reasons a test may be skipped. Every test program fails when one of its tests is skipped for
 * any other reason (tests/test_env.cpp), so that a skip never hides a test that should run:
 * - the shared test data is absent outside a CI run (support/shared_data.h; in a CI run the test
 *   fails instead);
 * - the test needs the other build: the sanitizer build (the leak checker) or the plain build
 *   (the host's block allocator, which the sanitizer build replaces by one malloc per block), or
 *   a second import of a whole corpus the other build imports once already (the writes a node
 *   model refuses: the plain build; the sanitizer build's line accounting reads every file).
 *   `scripts/test` builds and runs both, so each of these tests runs in one of them;
 * - the test needs a clang builtin (`scripts/test` builds the tests with clang in both builds). */
#pragma once

#include <string_view>

namespace test_support {

inline constexpr std::string_view kSkipNoSharedData = "no shared test data ";
inline constexpr std::string_view kSkipSanitizerOnly = "sanitizer build only: ";
inline constexpr std::string_view kSkipPlainOnly = "plain build only: ";
inline constexpr std::string_view kSkipClangOnly = "clang only: ";

/* True when a skip's message gives one of the reasons above. */
inline bool skip_reason_known(std::string_view message) {
    for (std::string_view known : {kSkipNoSharedData, kSkipSanitizerOnly, kSkipPlainOnly, kSkipClangOnly})
        if (message.substr(0, known.size()) == known) return true;
    return false;
}

} // namespace test_support
