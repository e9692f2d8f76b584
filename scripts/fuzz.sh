#!/usr/bin/env bash
# Builds the model's fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for VELKCALC_FUZZ_SECONDS (default 60). Any crash, hang or
# mismatch with the reference fails the run and leaves the reproducing input in
# build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${VELKCALC_FUZZ_SECONDS:-60}
build=build/fuzz
targets=(leading_number number_format camera_fragment)
# Texts up to 4 KiB reach past the reader's kept digits; the formatter reads 9 bytes; a
# fragment longer than 200 characters is refused at once.
declare -A options=([leading_number]="-max_len=4096" [number_format]="-max_len=9"
  [camera_fragment]="-max_len=256")

scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELKCALC_FUZZ=ON -DVELKCALC_BUILD_VIEWS=OFF -DVELKCALC_BUILD_TESTS=OFF \
  -DVELKCALC_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/findings"
failed=()
for target in "${targets[@]}"; do
  program="$build/tests/fuzz/${target}_fuzz"
  corpus="$build/corpus/$target"
  log="$build/$target.log"
  mkdir -p "$corpus"
  # New inputs go to the working corpus; the committed seeds stay as they are.
  # shellcheck disable=SC2086
  if "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" ${options[$target]} \
    "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    status="no failure"
  else
    status="FAILED"
    failed+=("$target")
    grep -A2 '^MISMATCH in' "$log" || tail -n 40 "$log"
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz $target: ${executions:-?} executions within ${seconds} s, $status"
done

if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    for input in "$build/findings/$target"-*; do
      echo "reproduce: $build/tests/fuzz/${target}_fuzz $input"
    done
  done
  exit 1
fi
