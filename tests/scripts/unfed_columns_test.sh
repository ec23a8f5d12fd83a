#!/usr/bin/env bash
# scripts/unfed-columns on a made-up tree: a build whose model test "writes" two columns and whose
# command's imports reach one of them. The check fails on the unreached column while the list
# does not name it, passes once the list names it with a reason, and fails on an entry that names
# a column an import reaches. A reason that says a statement is reported passes only with a
# fixture whose import reports that statement.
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
# The command: an import saves a project, its columns are one reached column; it reports, as the
# import does, each line "frob ..." of the folder's files as a statement not read.
cat >"$build/bin/pellarin" <<'CMD'
#!/usr/bin/env bash
case "$1" in
import)
  folder=$3
  while [ $# -gt 0 ]; do [ "$1" = --project ] && : >"$2"; shift; done
  find "$folder" -type f | while read -r f; do
    grep -n '^frob' "$f" | while IFS=: read -r n text; do
      printf '[info] Device Configuration Import : A statement not read in file (%s)\n    line %s: %s: not read\n' "$f" "$n" "$text"
    done
  done
  ;;
show) printf 'router\tOSPF Parameters.Fed\n' ;;
esac
CMD
printf 'hostname r1\nfrob the widget\n' >"$tree/examples/net/r1.cfg"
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

# A reason that says a statement is reported names the fixture that shows it.
listed() { printf 'why: read by no reader: %s\n%s  OSPF Parameters.Unfed\n' "$1" "$2" >"$tree/unfed-columns.txt"; }
listed "frob is reported" ""
out=$(run) && fail "a reason that a statement is not read passed without a fixture: $out"
grep -q "unfed-columns.txt:1: the reason is shown by no fixture" <<<"$out" || fail "the failure does not name the reason: $out"

listed "frob is reported" $'shown by: examples/net/r1.cfg: frob the\n'
out=$(run) || fail "a reason its fixture shows failed: $out"

listed "frob is reported" $'shown by: examples/net/r1.cfg: frob the\nshown by: examples/net/r1.cfg: hostname\n'
out=$(run) && fail "a reason whose statement is read passed: $out"
grep -q 'unfed-columns.txt:3: the import of .*/examples/net/r1.cfg reports no statement holding "hostname"' <<<"$out" ||
  fail "the failure does not name the statement: $out"

listed "frob is reported" $'shown by: examples/net/r9.cfg: frob\n'
out=$(run) && fail "a reason shown by a missing file passed: $out"
grep -q "unfed-columns.txt:2: examples/net/r9.cfg is no configuration the imports read" <<<"$out" ||
  fail "the failure does not name the missing fixture: $out"

echo "unfed_columns_test: an unlisted unreached column and a listed reached one fail, a listed unreached one passes;"
echo "  a reason that says a statement is reported passes with a fixture that reports it only"
