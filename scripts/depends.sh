# Sourced by scripts/check-layering and scripts/check-links: reads what each folder of src/
# builds on. Fills
#   direct[folder]  the folders its CMakeLists.txt names in `pellarin_subsystem(name DEPENDS ...)`
#   allowed[folder] " folder dep dep ... ": itself and everything it builds on, transitively
# and sets `cycles` to the number of folders that reach themselves through their DEPENDS (each
# printed as it is found). Run from the top of the source tree.
declare -A direct
declare -A allowed

for cm in src/*/CMakeLists.txt; do
  folder=$(basename "$(dirname "$cm")")
  # The call may span lines: join the file, then take what follows DEPENDS up to the ')'.
  deps=$(tr '\n' ' ' <"$cm" | sed -n 's/.*pellarin_subsystem([^)]*DEPENDS\([^)]*\)).*/\1/p')
  list=""
  for d in $deps; do
    list+=" ${d#rtr_}"
  done
  direct[$folder]="$list"
done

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
