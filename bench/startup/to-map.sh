#!/usr/bin/env bash
# Counts, under callgrind, the instructions PROGRAM and FLOOR each run from exec to the request
# that maps their first window (MAP_STOP, preloaded, ends them there), and prints them with
# their ratio: the launch comparison's figure that the machine's load does not move.
#
# Usage: to-map.sh PROGRAM FLOOR MAP_STOP
set -euo pipefail

program=$1
floor=$2
map_stop=$(realpath "$3")

profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT

# The main process's total: Qt may fork a helper, whose profile carries the same name pattern.
instructions_to_map() {
    LD_PRELOAD="$map_stop" valgrind --tool=callgrind --callgrind-out-file="$profiles/%p.out" \
        "$1" >/dev/null 2>&1 &
    local pid=$!
    wait "$pid" || true
    sed -n 's/^totals: *//p' "$profiles/$pid.out" | cut -d' ' -f1
}

program_count=$(instructions_to_map "$program")
floor_count=$(instructions_to_map "$floor")
awk -v p="$program_count" -v f="$floor_count" 'BEGIN {
    printf "Instructions from exec to the first map (callgrind): velkcalc %.1f M, floor %.1f M, ratio %.3f\n",
        p / 1e6, f / 1e6, p / f
}'
