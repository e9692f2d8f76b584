#!/usr/bin/env bash
# Starts PROGRAM and FLOOR in turns on the current X display, one warm-up each, then ROUNDS of
# each interleaved, and prints min, median and max of the launch-to-map time, of the processor
# time used until the map (which a busy machine disturbs less) and of the resident memory a
# second after mapping, with the ratio of the medians PROGRAM ÷ FLOOR.
#
# Usage: compare.sh PROGRAM FLOOR PROBE ROUNDS
set -euo pipefail

program=$1
floor=$2
probe=$3
rounds=$4

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

measure() { "$probe" measure "$1" 2>/dev/null; }

measure "$program" >/dev/null
measure "$floor" >/dev/null
for _ in $(seq "$rounds"); do
    measure "$program" >>"$results/program"
    measure "$floor" >>"$results/floor"
done

# Min, median and max of column COLUMN of FILE, divided by SCALE.
summary() {
    cut -d' ' -f"$2" "$1" | sort -g | awk -v scale="$3" '
        { value[NR] = $1 / scale }
        END {
            median = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
            printf "%8.1f %8.1f %8.1f\n", value[1], median, value[NR]
        }'
}

# A table of one measure; TARGET, when given, is the ratio of medians aimed at.
report() {
    local title=$1 column=$2 scale=$3 target=${4:-} program_row floor_row
    program_row=$(summary "$results/program" "$column" "$scale")
    floor_row=$(summary "$results/floor" "$column" "$scale")
    printf "%-32s %8s %8s %8s\n" "$title" min median max
    printf "  %-30s %s\n" velkcalc "$program_row" floor "$floor_row"
    awk -v a="$program_row" -v b="$floor_row" -v target="$target" 'BEGIN {
        split(a, p, " "); split(b, f, " ")
        printf "  ratio of medians velkcalc ÷ floor: %.2f", p[2] / f[2]
        print target == "" ? "" : " (target ≤ " target ")"
    }'
}

echo "$rounds rounds, interleaved, after one warm-up each"
report "Launch to map (ms)" 1 1 1.05
report "CPU time until the map (ms)" 2 1
report "VmRSS a second later (MiB)" 3 1024 1.03
report "VmHWM a second later (MiB)" 4 1024
