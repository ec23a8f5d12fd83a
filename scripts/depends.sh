# Sourced by scripts/check-layering and scripts/check-links: reads what each folder of src/
# builds on. Fills
#   direct[folder]  the folders its CMakeLists.txt names in `pellarin_subsystem(name DEPENDS ...)`
#   allowed[folder] " folder dep dep ... ": itself and everything it builds on, transitively
# and sets `cycles` to the number of folders that reach themselves through their DEPENDS (each
# printed as it is found). Run from the top of the source tree.
declare -A direct
declare -A allowed

# One awk for every file (a few processes per folder cost seconds on a busy machine): "folder
# dep dep ..." per folder. The call may span lines: each file is joined, then what follows
# DEPENDS up to the ')' of the last `pellarin_subsystem(` call naming DEPENDS is taken.
while read -r folder deps; do
  list=""
  for d in $deps; do
    list+=" ${d#rtr_}"
  done
  direct[$folder]="$list"
done < <(awk '
  function emit(   s, i, call, k, deps) {
    s = text; deps = ""
    while ((i = index(s, "pellarin_subsystem(")) > 0) {
      s = substr(s, i + 19)
      call = s; sub(/\).*/, "", call)
      if (index(s, ")") && (k = index(call, "DEPENDS")) > 0) deps = substr(call, k + 7)
    }
    print folder " " deps
  }
  FNR == 1 { if (NR > 1) emit(); n = split(FILENAME, p, "/"); folder = p[n - 1]; text = "" }
  { text = text $0 " " }
  END { if (NR > 0) emit() }' src/*/CMakeLists.txt)

# A folder that reaches itself through DEPENDS declares a cycle: every use would pass.
cycles=0
for folder in "${!direct[@]}"; do
  seen=" "
  todo="${direct[$folder]}"
  while [ -n "${todo// /}" ]; do
    next=""
    for d in $todo; do
      case "$seen" in *" $d "*) continue ;; esac
      seen+="$d "
      next+=" ${direct[$d]:-}"
    done
    todo="$next"
  done
  case "$seen" in
  *" $folder "*)
    echo "src/$folder/CMakeLists.txt: $folder reaches itself through its DEPENDS"
    cycles=$((cycles + 1))
    ;;
  esac
  allowed[$folder]=" $folder$seen"
done
