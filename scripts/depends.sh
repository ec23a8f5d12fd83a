# Sourced by scripts/check-layering and scripts/check-links: reads what each folder of a tree of
# folders builds on. `read_depends CALL ROOT` fills
#   direct[folder]  the folders its ROOT/<folder>/CMakeLists.txt names in `CALL(name DEPENDS ...)`
#                   (a leading rtr_ of a name dropped: the subsystems' libraries are rtr_<folder>)
#   allowed[folder] " folder dep dep ... ": itself and everything it builds on, transitively
# and sets `cycles` to the number of folders that reach themselves through their DEPENDS (each
# printed as it is found). Sourcing it reads the module's folders, `pellarin_subsystem` in
# src/*/CMakeLists.txt; scripts/check-layering reads the plugins' shared folders,
# `pellarin_plugin_folder` in plugins/common/*/CMakeLists.txt, too. Run from the top of the source
# tree.
declare -A direct
declare -A allowed

read_depends() {
  local call=$1 root=$2 folder deps d list seen todo next
  direct=()
  allowed=()
  # One awk for every file (a few processes per folder cost seconds on a busy machine): "folder
  # dep dep ..." per folder. The call may span lines: each file is joined, then what follows
  # DEPENDS up to the ')' of the last `CALL(` call naming DEPENDS is taken.
  while read -r folder deps; do
    list=""
    for d in $deps; do
      list+=" ${d#rtr_}"
    done
    direct[$folder]="$list"
  done < <(shopt -s nullglob; files=("$root"/*/CMakeLists.txt)
    [ ${#files[@]} -eq 0 ] || awk -v call="$call(" '
    function emit(   s, i, c, k, deps) {
      s = text; deps = ""
      while ((i = index(s, call)) > 0) {
        s = substr(s, i + length(call))
        c = s; sub(/\).*/, "", c)
        if (index(s, ")") && (k = index(c, "DEPENDS")) > 0) deps = substr(c, k + 7)
      }
      print folder " " deps
    }
    FNR == 1 { if (NR > 1) emit(); n = split(FILENAME, p, "/"); folder = p[n - 1]; text = "" }
    { text = text $0 " " }
    END { if (NR > 0) emit() }' "${files[@]}")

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
      echo "$root/$folder/CMakeLists.txt: $folder reaches itself through its DEPENDS"
      cycles=$((cycles + 1))
      ;;
    esac
    allowed[$folder]=" $folder$seen"
  done
}

read_depends pellarin_subsystem src
