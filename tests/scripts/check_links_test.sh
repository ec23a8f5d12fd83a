#!/usr/bin/env bash
# scripts/check-links on a made-up build: core (which builds on nothing) calling a function of
# run is reported with its count and fails; run calling core, a symbol core defines for itself
# and a call into the C library pass.
set -euo pipefail
src_dir=$1
. "$(dirname "$0")/fixture_tree.sh"

cat >"$tmp/core.c" <<'C'
#include <string.h>
int run_only_step(int);
static int own(int v) { return v + 1; }
int core_helper(int v) { return own(v) + (int)strlen("x"); }
int core_calls_up(int v) { return run_only_step(v); }
C
cat >"$tmp/run.c" <<'C'
int core_helper(int);
int run_only_step(int v) { return core_helper(v) * 2; }
C
fixture_libs

fixture_run check-links "$tmp"
[ "$status" -ne 0 ] || fail "an upward call passed"
grep -qx 'core -> run_only_step -> run' <<<"$out" || fail "the upward call is not named as folder -> symbol -> folder"
grep -q 'check-links: 1 symbols' <<<"$out" || fail "the count is not 1"
! grep -q 'core_helper\|strlen\|own' <<<"$out" || fail "an allowed use was reported"

# Without the upward call the same build passes.
sed -i '/core_calls_up/d; /run_only_step/d' "$tmp/core.c"
fixture_libs
"$src_dir/scripts/check-links" "$tmp" || fail "a build without upward calls failed"
echo "check_links_test: passed"
