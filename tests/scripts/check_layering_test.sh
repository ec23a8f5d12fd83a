#!/usr/bin/env bash
# scripts/check-layering on a made-up tree of two folders, core and run (which builds on core):
# a core source including a run header is reported with its line and fails; so does one file
# name used in both folders, printed with both files. run including core, and the folders'
# CMakeLists.txt (one name in every folder), pass. A source including one of the host's internal
# headers fails. The plugins' shared folders are held to their declarations the same way: text
# including a header of ir (which builds on text) fails, ir including text passes.
set -euo pipefail
src_dir=$1
. "$(dirname "$0")/fixture_tree.sh"

echo 'pellarin_subsystem(core)' >"$tmp/src/core/CMakeLists.txt"
echo 'pellarin_subsystem(run DEPENDS rtr_core)' >"$tmp/src/run/CMakeLists.txt"
echo 'int core_helper(int);' >"$tmp/src/core/core_helpers.h"
printf '#include "core/core_helpers.h"\nint run_step(int);\n' >"$tmp/src/run/run_steps.h"
printf '#include "core/core_helpers.h"\n\n#include "run/run_steps.h"\n' >"$tmp/src/core/core_helpers.cpp"
printf '#include "run/run_steps.h"\n' >"$tmp/src/run/run_steps.cpp"

# The upward include alone.
fixture_run check-layering "$tmp"
[ "$status" -ne 0 ] || fail "an upward include passed"
grep -qx 'src/core/core_helpers.cpp:3: core includes run: #include "run/run_steps.h"' <<<"$out" ||
  fail "the upward include is not named with its line"
grep -q 'check-layering: 1 includes' <<<"$out" || fail "the include count is not 1"
! grep -q 'used twice' <<<"$out" || fail "a tree without twins reported one"

# Without it the tree passes; a file of run named like one of core then fails it again.
sed -i '/run\/run_steps.h/d' "$tmp/src/core/core_helpers.cpp"
"$src_dir/scripts/check-layering" "$tmp" || fail "a tree without upward includes or twins failed"
echo 'int run_helper(int);' >"$tmp/src/run/core_helpers.h"
fixture_run check-layering "$tmp"
[ "$status" -ne 0 ] || fail "one file name in two folders passed"
grep -qx 'core_helpers.h: src/core/core_helpers.h src/run/core_helpers.h' <<<"$out" ||
  fail "the twin is not named with its two files"
grep -q 'check-layering: 1 file names are used twice' <<<"$out" || fail "the twin count is not 1"
! grep -q 'includes go against' <<<"$out" || fail "an include was reported"

# A host's internal header (no folder) fails; the module's own internal header (with its folder)
# passes.
rm "$tmp/src/run/core_helpers.h"
printf '#include "core/core_internal.h"\n' >"$tmp/src/core/core_table.cpp"
echo 'int core_table(int);' >"$tmp/src/core/core_internal.h"
"$src_dir/scripts/check-layering" "$tmp" || fail "a folder's own internal header failed"
printf '#include "core/core_internal.h"\n#include "prg_mem_internal.h"\n' >"$tmp/src/core/core_table.cpp"
fixture_run check-layering "$tmp"
[ "$status" -ne 0 ] || fail "an include of the host's internal header passed"
grep -qx 'src/core/core_table.cpp:2:#include "prg_mem_internal.h"' <<<"$out" ||
  fail "the host's internal header is not named with its line"
grep -q "check-layering: 1 includes of the host's internal headers" <<<"$out" || fail "the internal-header count is not 1"
# The plugins' shared folders: ir builds on text; text including an ir header fails.
printf '#include "core/core_internal.h"\n' >"$tmp/src/core/core_table.cpp"
mkdir -p "$tmp/plugins/common/text" "$tmp/plugins/common/ir"
echo 'pellarin_plugin_folder(text)' >"$tmp/plugins/common/text/CMakeLists.txt"
echo 'pellarin_plugin_folder(ir DEPENDS text)' >"$tmp/plugins/common/ir/CMakeLists.txt"
echo 'int words(int);' >"$tmp/plugins/common/text/words.h"
printf '#include "common/text/words.h"\nint record(int);\n' >"$tmp/plugins/common/ir/record.h"
printf '#include "common/text/words.h"\n' >"$tmp/plugins/common/text/words.cpp"
"$src_dir/scripts/check-layering" "$tmp" || fail "plugin folders following their DEPENDS failed"
printf '#include "common/text/words.h"\n#include "common/ir/record.h"\n' >"$tmp/plugins/common/text/words.cpp"
fixture_run check-layering "$tmp"
[ "$status" -ne 0 ] || fail "a plugin folder including a folder it does not build on passed"
grep -qx 'plugins/common/text/words.cpp:2: text includes ir: #include "common/ir/record.h"' <<<"$out" ||
  fail "the plugin folder's upward include is not named with its line"
echo "check_layering_test: passed"
