#!/usr/bin/env bash
# The skip gate of every test program (tests/test_env.cpp): a test skipped for a reason
# tests/support/skips.h names lets the program pass; one skipped for any other reason fails the
# program and names the reason; one skipped as plain-build only fails it unless the program's
# filter of plain-build tests (PELLARIN_PLAIN_BUILD_TESTS) names it.
set -uo pipefail
probe=$1
fail() { echo "skip_gate_test: $*" >&2; exit 1; }
out=$("$probe" --gtest_filter=SkipGateProbe.KnownReason 2>&1) || fail "a skip for a listed reason failed the program: $out"
out=$("$probe" --gtest_filter=SkipGateProbe.UnknownReason 2>&1) && fail "a skip for an unlisted reason passed: $out"
grep -q "skipped for a reason tests/support/skips.h does not name: a reason no list names" <<<"$out" ||
  fail "the failure does not name the reason: $out"
out=$(PELLARIN_PLAIN_BUILD_TESTS="Other.*:SkipGateProbe.Plain*" "$probe" --gtest_filter=SkipGateProbe.PlainBuildOnly 2>&1) ||
  fail "a plain-build skip its filter names failed the program: $out"
out=$(PELLARIN_PLAIN_BUILD_TESTS="Other.*" "$probe" --gtest_filter=SkipGateProbe.PlainBuildOnly 2>&1) &&
  fail "a plain-build skip its filter does not name passed: $out"
grep -q "name it there in tests/" <<<"$out" || fail "the failure does not say where to name the test: $out"
out=$(PELLARIN_PLAIN_BUILD_TESTS= "$probe" --gtest_filter=SkipGateProbe.PlainBuildOnly 2>&1) &&
  fail "a plain-build skip in a program with no such filter passed: $out"
echo "skip_gate_test: a listed reason passes, an unlisted one fails the program, and so does a plain-build skip the plain build does not run"
