# A private virtual X server and a fresh Wine prefix under /tmp for one run of Windows programs,
# both gone when the script that sources this ends. Wine places, activates and draws the
# windows itself, since no window manager runs, and a crash ends the process instead of opening
# a dialog. One Wine server serves the whole run (wine-prefix.sh).
#
# Usage from a script: source wine-session.sh; then `windows_path FILE` gives FILE's name for a
# Windows program.
set -euo pipefail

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

windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# A white root, so the see-through parts of the window show in screenshots.
exec {xfd}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -wr -nolisten tcp -noreset 2>"$work/xvfb.log")
x_server=$!
read -r -t "$deadline_seconds" -u "$xfd" display || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
start_wine_prefix "$work/prefix" || fail "no Wine prefix"
cat >"$work/settings.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
wine regedit /S "$(windows_path "$work/settings.reg")" >/dev/null 2>&1
