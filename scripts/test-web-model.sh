#!/usr/bin/env bash
# Builds the model and its tests for the browser with Emscripten (the web preset, in build/web) and
# runs them under Node; among them, the fuzz corpora replayed there and natively, line by line alike.
set -euo pipefail
cd "$(dirname "$0")/.."

# emscripten: the compiler (it brings Node and node-acorn for its optimiser); nodejs: runs the
# tests; googletest: its source, built for the web since Debian has no wasm library of it.
scripts/install-deps.sh emscripten nodejs googletest

cmake --preset web >/dev/null
cmake --build --preset web
ctest --preset web -j2
