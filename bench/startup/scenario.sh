#!/usr/bin/env bash
# Counts the instructions PROGRAM runs under callgrind in a fixed scenario on the current X
# display: start, one calculation on each calculator page, quit with the close button. Input
# comes from outside, as a user's would (xdotool); the program has no mode of its own for it.
# Prints the total and leaves the profile in OUTPUT for callgrind_annotate.
#
# Usage: scenario.sh PROGRAM PROBE OUTPUT
set -euo pipefail

program=$1
probe=$2
output=$3

exec {drive}< <(exec "$probe" drive valgrind --tool=callgrind --callgrind-out-file="$output" \
    "$program" 2>/dev/null)
driver=$!
read -r -t 600 -u "$drive" pid window || { echo "no window mapped" >&2; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$window")"
# The main window is 378 x 221 dialog units; points are placed in those units.
point() { echo "$((X + ($1 * WIDTH + 189) / 378)) $((Y + ($2 * HEIGHT + 110) / 221))"; }
# On the tab strip: the first tab starts at the tab control's (18, 31) and is taller than 10.
read -r strip_x strip_y <<<"$(point 22 34)"
read -r close_x close_y <<<"$(point 358 21)"

xdotool windowfocus --sync "$window"
# The Distance page shows first, with the focus on its first control; Enter calculates.
xdotool key Return
# The wheel over the strip selects the next tab, whose page takes the focus.
xdotool mousemove "$strip_x" "$strip_y" click 5 key Return
xdotool click 5 key Return
xdotool mousemove "$close_x" "$close_y" click 1

wait "$driver" || { echo "the program did not end well (pid $pid)" >&2; exit 1; }
total=$(sed -n 's/^totals: *//p' "$output" | cut -d' ' -f1)
grouped=$(sed ':more; s/\B[0-9]\{3\}\>/,&/; t more' <<<"$total")
echo "Instructions, start + one calculation per page + quit (callgrind): $grouped"
