#!/usr/bin/env bash
# Runs the program (the tests' debug build) under valgrind's memcheck in a private X server through
# a session of calculations on every page, and fails on any definite or indirect loss that
# tests/leaks/qt-system.supp does not name as Qt's or the system libraries' own, or on any
# other memory error memcheck reports. The report stays in build/check/memcheck.log.
set -euo pipefail
cd "$(dirname "$0")/.."

report=build/check/memcheck.log

scripts/install-deps.sh valgrind
cmake --preset check >/dev/null
cmake --build --preset check --target velkcalc desktop_probe

status=0
bash tests/leaks/session.sh build/check/app/velkcalc build/check/tests/desktop/desktop_probe \
  "$PWD/tests/leaks/qt-system.supp" "$PWD/$report" || status=$?
if [ "$status" -ne 0 ]; then
  [ -f "$report" ] && cat "$report"
  echo "leaks: FAILED"
  exit 1
fi
grep -E "(definitely|indirectly) lost:|ERROR SUMMARY:" "$report"
echo "leaks: no loss from our code, no memory error"
