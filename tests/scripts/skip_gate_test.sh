#!/usr/bin/env bash
# The skip gate of every test program (tests/test_env.cpp): a test skipped for a reason
# tests/support/skips.h names lets the program pass; one skipped for any other reason fails the
# program and names the reason.
set -uo pipefail
probe=$1
fail() { echo "skip_gate_test: $*" >&2; exit 1; }
out=$("$probe" --gtest_filter=SkipGateProbe.KnownReason 2>&1) || fail "a skip for a listed reason failed the program: $out"
out=$("$probe" --gtest_filter=SkipGateProbe.UnknownReason 2>&1) && fail "a skip for an unlisted reason passed: $out"
grep -q "skipped for a reason tests/support/skips.h does not name: a reason no list names" <<<"$out" ||
  fail "the failure does not name the reason: $out"
echo "skip_gate_test: a listed reason passes, an unlisted one fails the program"
