#!/usr/bin/env bash
# The Windows leg of the start-up benchmark: PROGRAM.exe and FLOOR.exe started in turns under
# Wine on the current X display, compared as compare.sh does. Wine's own start is in both legs;
# a persistent wineserver, started once, keeps it out of the first one alone.
#
# Usage: wine-leg.sh PROGRAM.exe FLOOR.exe PROBE ROUNDS
set -euo pipefail

program=$(realpath "$1")
floor=$(realpath "$2")
probe=$3
rounds=$4

work=$(mktemp -d)
trap 'wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/../../tests/win32/wine-prefix.sh"
start_wine_prefix "$work/prefix"

# The probe times the launch of one command; a script that execs Wine keeps the process id.
for leg in program floor; do
    printf '#!/bin/sh\nexec wine "%s"\n' "${!leg}" >"$work/$leg"
    chmod +x "$work/$leg"
done
"$(dirname "$0")/compare.sh" "$work/program" "$work/floor" "$probe" "$rounds"
