# Sourced by the tests of scripts/check-*: a made-up tree of two folders, core and run, in a
# temporary folder $tmp removed at exit, with `src_dir` the checkout whose scripts are tested.
cc=${CC:-cc}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/core" "$tmp/src/run"

# Compiles $tmp/core.c and $tmp/run.c into $tmp/src/core/librtr_core.a and
# $tmp/src/run/librtr_run.a (made anew).
fixture_libs() {
  local folder
  for folder in core run; do
    rm -f "$tmp/src/$folder/librtr_$folder.a"
    "$cc" -c "$tmp/$folder.c" -o "$tmp/$folder.o"
    ar qc "$tmp/src/$folder/librtr_$folder.a" "$tmp/$folder.o"
  done
}

# Runs scripts/CHECK with the given arguments and prints what it says; keeps that in `out` and
# its exit status in `status`.
fixture_run() {
  local check=$1
  shift
  status=0
  out=$("$src_dir/scripts/$check" "$@" 2>&1) || status=$?
  echo "$out"
}

fail() {
  echo "$(basename "$0" .sh): $1" >&2
  exit 1
}
