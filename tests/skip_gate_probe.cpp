/* A test program for the check of the skip gate (tests/scripts/skip_gate_test.sh): one test
 * skipped for a reason tests/support/skips.h names, one for a reason it does not, one skipped as
 * plain-build only. Not run as a test of its own: the script runs each test alone and expects the
 * program to pass the first, fail the second, and pass the third only where the program's filter
 * of plain-build tests names it. */
#include <gtest/gtest.h>

#include <string>

#include "support/skips.h"

TEST(SkipGateProbe, KnownReason) { GTEST_SKIP() << std::string(test_support::kSkipNoSharedData) << "probe/none"; }

TEST(SkipGateProbe, UnknownReason) { GTEST_SKIP() << "a reason no list names"; }

TEST(SkipGateProbe, PlainBuildOnly) { GTEST_SKIP() << std::string(test_support::kSkipPlainOnly) << "probe/plain"; }
