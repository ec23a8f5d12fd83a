#!/usr/bin/env bash
# Imports a synthetic network of N routers (bench/gen_network.py) with the pellarin command and
# prints the devices per second and the peak memory of the run.
# Usage: bench/import_bench.sh [PELLARIN] N [N ...]   (PELLARIN defaults to build/bin/pellarin)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
pellarin="${here}/../build/bin/pellarin"
if [[ $# -gt 0 && ! "$1" =~ ^[0-9]+$ ]]; then pellarin="$(realpath "$1")"; shift; fi
[[ $# -gt 0 ]] || set -- 1000
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf "%8s %10s %12s %14s\n" routers seconds devices/s "peak MB"
for n in "$@"; do
    rm -rf "$work/net" "$work"/p*
    python3 "$here/gen_network.py" "$n" "$work/net"
    start=$(date +%s.%N)
    /usr/bin/time -f "%M" -o "$work/mem" "$pellarin" import --cisco "$work/net/cisco" --juniper "$work/net/juniper" \
        --project "$work/p.json" > "$work/out" 2> "$work/err"
    end=$(date +%s.%N)
    secs=$(echo "$end - $start" | bc -l)
    printf "%8d %10.2f %12.1f %14.1f\n" "$n" "$secs" "$(echo "$n / $secs" | bc -l)" "$(echo "$(cat "$work/mem") / 1024" | bc -l)"
done
