#!/usr/bin/env bash
# scripts/check-figures on a made-up tree of two folders: a raw attribute set in run counts and
# one in attrs does not; a typed read by position counts in either; each figure is printed with
# its count per folder. A tree with one raw set more than the ceiling fails and says which
# figure rose.
set -euo pipefail
src_dir=$1
. "$(dirname "$0")/fixture_tree.sh"
mkdir -p "$tmp/src/attrs"

cat >"$tmp/src/run/run_rows.cpp" <<'CPP'
void run_rows(EtsT_Obj_Handle row, PrgT_List *l) {
    Ets_Obj_Attr_Set(row, "Name", "r1");
    Ets_Obj_Attr_Symbol_Set (row, "Status", "Enabled");
    auto *e = static_cast<RtrT_Interface *>(prg_list_access(l, 0));
}
CPP
cat >"$tmp/src/attrs/attrs_rows.cpp" <<'CPP'
void attrs_rows(EtsT_Obj_Handle row, PrgT_List *l) {
    Ets_Obj_Attr_Set(row, "count", 1);
    auto *e = static_cast<const char *>(prg_list_access(l, 1));
}
CPP
fixture_run check-figures "$tmp"
[ "$status" -eq 0 ] || fail "a tree below the ceilings failed"
grep -q '^check-figures: raw sets 2 (ceiling ' <<<"$out" || fail "the raw sets are not 2 (attrs left out)"
grep -qE '^  src/run +2$' <<<"$out" || fail "the raw sets of src/run are not listed"
grep -q '^check-figures: index reads 2 (ceiling ' <<<"$out" || fail "the index reads are not 2"
grep -qE '^  src/attrs +1$' <<<"$out" || fail "the index read of src/attrs is not listed"

# One raw set more than the ceiling in all.
ceiling=$(sed -n 's/^raw_sets_ceiling=//p' "$src_dir/scripts/check-figures")
for ((i = 2; i <= ceiling; ++i)); do echo '    Ets_Obj_Attr_Set(row, "Name", "r1");'; done >"$tmp/src/run/run_more.cpp"
fixture_run check-figures "$tmp" >/dev/null
[ "$status" -ne 0 ] || fail "a raw set above the ceiling passed"
grep -q "check-figures: raw sets rose above $ceiling" <<<"$out" || fail "the rise is not named"
! grep -q 'index reads rose' <<<"$out" || fail "the index reads were said to rise"
echo "check_figures_test: passed"
