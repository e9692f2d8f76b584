#!/usr/bin/env bash
# Builds the model's micro-benchmarks in the release preset, runs them and sets each model
# operation beside the C library's on the same input (medians of CPU time, which a busy
# machine disturbs less than wall time). Arguments go to the benchmark program, e.g.
# --benchmark_filter=fixed3.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target velkcalc_model_bench

results=$(mktemp)
trap 'rm -f "$results"' EXIT
build/release/bench/model/velkcalc_model_bench \
  --benchmark_repetitions="${VELKCALC_BENCH_REPETITIONS:-3}" --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=csv "$@"

echo
echo "Medians, CPU ns per call"
awk -F, '
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    count = split(name, part, "/")
    if (count == 2) { whole[name] = $4; order[++rows] = name; next }
    key = part[1] "/" part[3]
    if (part[2] == "model") { model[key] = $4; order[++rows] = key }
    else { library[key] = $4; libraryName[key] = part[2] }
  }
  END {
    for (row = 1; row <= rows; ++row) {
      key = order[row]
      if (key in whole)
        printf "%-40s %9.1f  (target < 1000)\n", key, whole[key]
      else if (key in library)
        printf "%-40s %9.1f  %-8s %9.1f  ratio %.2f\n", key, model[key], libraryName[key],
               library[key], model[key] / library[key]
    }
  }' "$results"
