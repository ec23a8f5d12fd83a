#!/usr/bin/env bash
# scripts/unfed-columns on a made-up tree: a build whose model test "writes" two columns and whose
# command's imports reach one of them. The check fails on the unreached column while the list
# does not name it, passes once the list names it with a reason, and fails on an entry that names
# a column an import reaches.
set -uo pipefail
src=$1
fail() { echo "unfed_columns_test: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/unfed-columns-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=$work/tree
build=$work/build
mkdir -p "$tree/scripts" "$tree/examples/net" "$tree/tests/app_import/configs" "$work/shared/samples" \
  "$work/shared/fixtures" "$build/bin" "$build/tests/attrs"
cp "$src/scripts/unfed-columns" "$tree/scripts/"

# The model test adds MODEL<tab>FAMILY<tab>COLUMN lines to the file PELLARIN_WRITTEN_COLUMNS names.
cat >"$build/tests/attrs/attrs_test" <<'TEST'
#!/usr/bin/env bash
printf 'router\tOSPF\tOSPF Parameters.Fed\nrouter\tOSPF\tOSPF Parameters.Unfed\n' >>"$PELLARIN_WRITTEN_COLUMNS"
TEST
# The command: an import saves a project, its columns are one reached column.
cat >"$build/bin/pellarin" <<'CMD'
#!/usr/bin/env bash
case "$1" in
import) while [ $# -gt 0 ]; do [ "$1" = --project ] && : >"$2"; shift; done ;;
show) printf 'router\tOSPF Parameters.Fed\n' ;;
esac
CMD
chmod +x "$build/tests/attrs/attrs_test" "$build/bin/pellarin"

run() { PELLARIN_SOURCE_DIR=$tree CI= "$tree/scripts/unfed-columns" "$build" 2>&1; }

: >"$tree/unfed-columns.txt"
out=$(run) && fail "an unlisted column no import reaches passed: $out"
grep -q "no shipped configuration reaches OSPF Parameters.Unfed (OSPF; router)" <<<"$out" ||
  fail "the failure does not name the unreached column: $out"

printf 'why: no supported syntax sets it\n  OSPF Parameters.Unfed\n' >"$tree/unfed-columns.txt"
out=$(run) || fail "a listed unreached column failed: $out"

printf 'why: no supported syntax sets it\n  OSPF Parameters.Unfed\n  OSPF Parameters.Fed\n' >"$tree/unfed-columns.txt"
out=$(run) && fail "a listed column an import reaches passed: $out"
grep -q "OSPF Parameters.Fed is listed, but the imports reach it now" <<<"$out" ||
  fail "the failure does not name the reached entry: $out"

echo "unfed_columns_test: an unlisted unreached column and a listed reached one fail, a listed unreached one passes"
