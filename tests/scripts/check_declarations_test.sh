#!/usr/bin/env bash
# scripts/check-declarations on a made-up tree of two folders, core and run (which builds on
# core): a core header that declares a function or an object only run defines is reported with
# its line and count and fails; run's own header, a name core defines, an exported (RTR_API)
# entry point, a weak definition and names in comments or texts pass. Then a third folder, mid,
# between the two: a core header that declares what only mid defines fails as well, while mid's
# and run's headers may declare it.
set -euo pipefail
src_dir=$1
. "$(dirname "$0")/fixture_tree.sh"

echo 'pellarin_subsystem(core)' >"$tmp/src/core/CMakeLists.txt"
echo 'pellarin_subsystem(run DEPENDS rtr_core)' >"$tmp/src/run/CMakeLists.txt"
cat >"$tmp/core.c" <<'C'
int core_helper(int v) { return v + 1; }
C
cat >"$tmp/run.c" <<'C'
int core_helper(int);
int run_counter = 0;
int run_only_step(int v) { return core_helper(v) * 2; }
int run_exported(int v) { return v; }
__attribute__((weak)) int run_weak(int v) { return v; }
C
fixture_libs

cat >"$tmp/src/core/core.h" <<'H'
int core_helper(int);
#define RTR_API
RTR_API int run_exported(int);
int run_weak(int);
/* run_only_step(1) in a comment,
 * run_counter too */
static const char *text = "run_only_step(2)"; // run_only_step(3)
int run_only_step(int);
extern int run_counter;
H
cat >"$tmp/src/run/run.h" <<'H'
int run_only_step(int);
extern int run_counter;
H

fixture_run check-declarations "$tmp" "$tmp"
[ "$status" -ne 0 ] || fail "a run-only declaration in core passed"
grep -qx 'src/core/core.h:8: run_only_step -> run' <<<"$out" || fail "the function is not named with its line"
grep -qx 'src/core/core.h:9: run_counter -> run' <<<"$out" || fail "the object is not named with its line"
grep -q 'check-declarations: 2 names' <<<"$out" || fail "the count is not 2"
! grep -q 'core_helper\|run_exported\|run_weak\|run/run.h' <<<"$out" || fail "an allowed name was reported"

# Without the two declarations the same tree passes.
sed -i '/^int run_only_step/d; /^extern int run_counter/d' "$tmp/src/core/core.h"
"$src_dir/scripts/check-declarations" "$tmp" "$tmp" || fail "a tree without run-only declarations in core failed"

# A folder in the middle (run builds on mid, mid on core): what only mid defines is above core too.
mkdir -p "$tmp/src/mid"
echo 'pellarin_subsystem(mid DEPENDS rtr_core)' >"$tmp/src/mid/CMakeLists.txt"
echo 'pellarin_subsystem(run DEPENDS rtr_mid rtr_core)' >"$tmp/src/run/CMakeLists.txt"
echo 'int mid_writer(int v) { return v - 1; }' >"$tmp/mid.c"
"${CC:-cc}" -c "$tmp/mid.c" -o "$tmp/mid.o"
ar qc "$tmp/src/mid/librtr_mid.a" "$tmp/mid.o"
echo 'int mid_writer(int);' >>"$tmp/src/core/core.h"
echo 'int mid_writer(int);' >"$tmp/src/mid/mid.h"
echo 'int mid_writer(int);' >>"$tmp/src/run/run.h"
fixture_run check-declarations "$tmp" "$tmp"
[ "$status" -ne 0 ] || fail "a declaration in core of what only mid defines passed"
grep -qx 'src/core/core.h:8: mid_writer -> mid' <<<"$out" || fail "the mid-only function is not named with its line"
grep -q 'check-declarations: 1 names' <<<"$out" || fail "the count is not 1"
! grep -q 'src/mid/\|src/run/' <<<"$out" || fail "mid's or run's own declaration was reported"
echo "check_declarations_test: passed"
