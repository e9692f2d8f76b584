#!/usr/bin/env bash
# Installs the Win32 program with its installer under Wine, silently, as an administrator's
# deployment would: the program file lands in Program Files with its uninstaller and a Start
# menu entry; then the uninstaller takes all of it away again.
#
# Usage: installer.sh velkcalc-VERSION-win64.exe velkcalc.exe
set -euo pipefail

installer=$1
program=$2
source "$(dirname "$0")/../wine-session.sh"

folder="$WINEPREFIX/drive_c/Program Files/VelkCalc"
entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/VelkCalc/VelkCalc.lnk"

timeout "$deadline_seconds" wine "$installer" /S || fail "the installer failed"
cmp -s "$folder/velkcalc.exe" "$program" || fail "Program Files holds no copy of velkcalc.exe"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$entry" ] || fail "no Start menu entry"
echo "installed: Program Files\\VelkCalc\\velkcalc.exe, its uninstaller, a Start menu entry"

# The uninstaller hands over to a copy of itself and returns at once.
timeout "$deadline_seconds" wine "C:\\Program Files\\VelkCalc\\Uninstall.exe" /S
for _ in $(seq $((deadline_seconds * 10))); do
    [ -e "$folder" ] || [ -e "$entry" ] || break
    sleep 0.1
done
[ ! -e "$folder" ] || fail "the uninstaller left $folder"
[ ! -e "$entry" ] || fail "the uninstaller left the Start menu entry"
echo "uninstalled: nothing left"
