#!/usr/bin/env bash
# The builds a contributor may start from, beside the presets' Ninja and g++: the plain CMake
# commands with CMake's default generator, and Debian's clang, the compiler family of macOS,
# whose warnings must be as clean as g++'s.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh clang

cmake -S . -B build/default-generator -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/default-generator -j"$(nproc)"

cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVELKCALC_BUILD_BENCH=OFF >/dev/null
cmake --build build/clang
