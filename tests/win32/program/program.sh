#!/usr/bin/env bash
# Runs the Win32 program under Wine on a private virtual X server, driven by velkcalc_driver
# (see Driver.cpp for what it checks). With a folder as third argument, the screen is saved
# there as NAME.png at each view the driver names.
#
# Usage: program.sh velkcalc.exe velkcalc_driver.exe [SCREENSHOT_FOLDER]
set -euo pipefail

program=$1
driver=$2
shots=${3:+$(realpath -m "$3")}
source "$(dirname "$0")/../wine-session.sh"

[ -z "$shots" ] || mkdir -p "$shots"
coproc driver_run {
    exec timeout 300 wine "$driver" "$(windows_path "$program")" \
        ${shots:+--pause-for-screenshots} 2>"$work/driver.log"
}
# Bash forgets the name once the driver has ended.
driver_pid=$driver_run_PID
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
wait "$driver_pid" || status=$?
[ "$status" -eq 0 ] || fail "the driver reports failures (status $status): $(tail -5 "$work/driver.log")"
echo "the Win32 program passed under Wine"
