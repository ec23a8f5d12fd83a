#!/usr/bin/env bash
# scripts/check-figures on a made-up tree of two folders: a raw attribute set in run counts and
# one in attrs does not; a typed read by position counts in either; codes compared or stored as
# bare numbers count in src/ and plugins/; each figure is printed with its count per folder. A
# function of 81 lines counts as long, with its name and place, and one of 80 lines, a long
# aggregate initializer and a long test do not. A tree with one raw set more than the ceiling
# fails and says which figure rose.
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
# Prints a function NAME whose head opens on its first line and whose closing brace is line
# LINES, with a brace in a string, a commented brace and a lambda on the way.
function_of() {
  local name=$1 lines=$2 i
  echo "static int"
  echo "$name(int a, int b = 2) {"
  echo '    const char *s = "{"; // }'
  echo '    auto f = [&](int x) { return x + a; };'
  for ((i = 5; i < lines; ++i)); do echo "    a += f(b);"; done
  echo "}"
}
mkdir -p "$tmp/plugins/common/junos" "$tmp/plugins/common/tests"
{
  echo "namespace junos {"
  echo "struct Parser {"
  function_of "Parser::parse" 81 | sed 's/^static int$/int/'
  echo "};"
  function_of short_enough 80
  echo "const int table[] = {"
  for ((i = 0; i < 90; ++i)); do echo "    $i,"; done
  echo "};"
  echo "} // namespace junos"
} >"$tmp/plugins/common/junos/parser.cpp"
function_of long_test 90 >"$tmp/plugins/common/tests/parser_test.cpp"
fixture_run check-figures "$tmp"
[ "$status" -eq 0 ] || fail "a tree below the ceilings failed"
grep -q '^check-figures: raw sets 2 (ceiling ' <<<"$out" || fail "the raw sets are not 2 (attrs left out)"
grep -qE '^  src/run +2$' <<<"$out" || fail "the raw sets of src/run are not listed"
grep -q '^check-figures: index reads 2 (ceiling ' <<<"$out" || fail "the index reads are not 2"
grep -qE '^  src/attrs +1$' <<<"$out" || fail "the index read of src/attrs is not listed"
grep -q '^check-figures: long functions 1 (ceiling ' <<<"$out" || fail "the long functions are not 1"
grep -qE '^  plugins/common/junos +1$' <<<"$out" || fail "the long function of plugins/common is not counted"
grep -qE '^ +81 plugins/common/junos/parser.cpp:3 Parser::parse$' <<<"$out" ||
  fail "the long function is not listed with its length, place and name"

# Codes as bare numbers: in src/ a comparison and a store count, the unset value -1 and the
# definition of a named constant do not; in plugins/ comparisons, stores and the case labels of a
# switch on a code name count, per folder of plugins/common and per plugin.
cat >"$tmp/src/run/run_codes.cpp" <<'CPP'
constexpr int32_t rtr_lsp_obj_kind = 18;
void run_codes(RtrT_Pim *pim, int32_t mode) {
    if (pim->mode == 2 || pim->mode != -1) pim->status = 1;
    pim->mode = -1;
    if (mode <= 3) pim->bsr_mode = 0;
}
CPP
mkdir -p "$tmp/plugins/common/ios" "$tmp/plugins/cisco"
cat >"$tmp/plugins/common/ios/pim_ios.cpp" <<'CPP'
static const int kSparseMode = 2;
void pim_read(PimIntf &p, int kind) {
    if (p.mode != 1) p.mode = 3;
    switch (kind) {
    case 1: p.vendor = 2; break;
    case kSparseMode: break;
    }
    p.type = -1;
}
CPP
echo 'int cisco_kind(int t) { return t == 2 ? 1 : 0; }' >"$tmp/plugins/cisco/cisco_codes.cpp"
echo 'bool cisco_sparse(const Pim &p) { return p.mode == 2; }' >>"$tmp/plugins/cisco/cisco_codes.cpp"
fixture_run check-figures "$tmp" >/dev/null
[ "$status" -eq 0 ] || fail "a tree with few codes failed"
grep -q '^check-figures: bare codes 1 (ceiling ' <<<"$out" || fail "the bare code comparisons are not 1"
grep -q '^check-figures: bare stores 2 (ceiling ' <<<"$out" || fail "the bare code stores are not 2"
sed -n '/^check-figures: bare stores/,/^check-figures/p' <<<"$out" | grep -qE '^  src/run +2$' ||
  fail "the bare code stores of src/run are not listed"
grep -q '^check-figures: plugin codes 5 (ceiling ' <<<"$out" || fail "the plugin codes are not 5"
grep -qE '^  plugins/common/ios +4$' <<<"$out" || fail "the plugin codes of plugins/common/ios are not listed"
grep -qE '^  plugins/cisco +1$' <<<"$out" || fail "the plugin codes of plugins/cisco are not listed"
rm -r "$tmp/src/run/run_codes.cpp" "$tmp/plugins"

# One raw set more than the ceiling in all.
ceiling=$(sed -n 's/^raw_sets_ceiling=//p' "$src_dir/scripts/check-figures")
for ((i = 2; i <= ceiling; ++i)); do echo '    Ets_Obj_Attr_Set(row, "Name", "r1");'; done >"$tmp/src/run/run_more.cpp"
fixture_run check-figures "$tmp" >/dev/null
[ "$status" -ne 0 ] || fail "a raw set above the ceiling passed"
grep -q "check-figures: raw sets rose above $ceiling" <<<"$out" || fail "the rise is not named"
! grep -q 'index reads rose' <<<"$out" || fail "the index reads were said to rise"
echo "check_figures_test: passed"
