#!/usr/bin/env bash
# Runs the Win32 program under Wine on a private virtual X server, driven by velkcalc_driver:
# a fresh Wine prefix under /tmp, Wine placing and drawing the windows itself (no window
# manager), a crash ending the process instead of opening a dialog. With a folder as third
# argument, the screen is saved there as NAME.png at each view the driver names.
#
# Usage: program.sh velkcalc.exe velkcalc_driver.exe [SCREENSHOT_FOLDER]
set -euo pipefail

program=$(realpath "$1")
driver=$(realpath "$2")
shots=${3:+$(realpath -m "$3")}
deadline_seconds=60

work=$(mktemp -d /tmp/velkcalc-wine.XXXXXX)
x_server=
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    [ -z "$x_server" ] || kill "$x_server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

exec {xfd}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -wr -nolisten tcp -noreset 2>"$work/xvfb.log")
x_server=$!
read -r -t "$deadline_seconds" -u "$xfd" display || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# One server for the whole run, started before the prefix is made, so every Wine process after
# wineboot starts quickly.
wineserver --persistent
wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"
cat >"$work/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
wine regedit /S "Z:${work//\//\\}\\settings.reg" >/dev/null 2>&1

[ -z "$shots" ] || mkdir -p "$shots"
coproc driver_run {
    exec timeout 300 wine "$driver" "Z:${program//\//\\}" ${shots:+--pause-for-screenshots} \
        2>"$work/driver.log"
}
while IFS= read -r -u "${driver_run[0]}" line; do
    line=${line%$'\r'}
    case $line in
    "shot "*)
        import -window root "$shots/${line#shot }.png"
        echo >&"${driver_run[1]}"
        ;;
    *) echo "$line" ;;
    esac
done
status=0
wait "$driver_run_PID" || status=$?
[ "$status" -eq 0 ] || fail "the driver reports failures (status $status): $(tail -5 "$work/driver.log")"
echo "the Win32 program passed under Wine"
