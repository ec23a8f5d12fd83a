#!/usr/bin/env bash
# The checks of the module's shape as one test: scripts/check-links and check-declarations on the
# build, check-figures on the tree, and each check's own test on a made-up tree. Each is a few
# short processes; started as seven tests they spend most of their time waiting for a core beside
# the test programs, so they run here one after another. Every check runs whatever the others
# gave; each prints its output under its name, and the test fails naming each check that failed.
#
#   tests/scripts/layering_checks.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src_dir=$1
build_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

failed=()
check() {
  local name=$1
  shift
  echo "== $name"
  if ! "$@" 2>&1; then
    failed+=("$name")
  fi
}

check links "$src_dir/scripts/check-links" "$build_dir"
check declarations "$src_dir/scripts/check-declarations" "$build_dir"
check figures "$src_dir/scripts/check-figures" "$src_dir"
check includes_fixture "$here/check_layering_test.sh" "$src_dir"
check links_fixture "$here/check_links_test.sh" "$src_dir"
check declarations_fixture "$here/check_declarations_test.sh" "$src_dir"
check figures_fixture "$here/check_figures_test.sh" "$src_dir"

if [ ${#failed[@]} -gt 0 ]; then
  echo "layering checks failed: ${failed[*]}" >&2
  exit 1
fi
echo "layering checks: all passed"
