# The desktop tests' common ground: a private X server, a backdrop of a known colour that
# reports the clicks it gets, the program, screenshots and pixel checks. Every wait waits for
# an event (the server's display number, a window mapping or moving, a line from the probe, a
# process ending) except waiting for the program to paint, which no event tells: that polls
# the screen until the expected pixels show, with a generous deadline.
#
# Usage from a test: source lib.sh PROGRAM PROBE
set -euo pipefail

program=$1
probe=$2
deadline_seconds=60
backdrop_colour=2a6fb5

work=$(mktemp -d)
pids=()

cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A virtual X server on the first free display; it tells its number once it takes clients.
start_x_server() {
    exec {xfd}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset 2>"$work/xvfb.log")
    pids+=($!)
    local number
    read -r -t "$deadline_seconds" -u "$xfd" number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# A screen-sized window of the backdrop colour below everything mapped later. Its clicks
# come as "press X Y" lines on the descriptor $backdrop_fd.
start_backdrop() {
    exec {backdrop_fd}< <(exec "$probe" backdrop "$backdrop_colour")
    pids+=($!)
    local word
    read -r -t "$deadline_seconds" -u "$backdrop_fd" word _ || fail "no backdrop"
    [ "$word" = ready ] || fail "backdrop said $word"
}

# The next click the backdrop received, as "X Y".
backdrop_click() {
    local word x y
    read -r -t "$deadline_seconds" -u "$backdrop_fd" word x y || fail "the backdrop got no click"
    [ "$word" = press ] || fail "backdrop said $word"
    echo "$x $y"
}

# Starts the program and waits for its window; sets app, window, win_x, win_y, win_w, win_h
# and the dialog-unit bases unit_x, unit_y that the window's template size gives.
start_program() {
    "$program" >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    window=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --pid "$app" | head -1)
    [ -n "$window" ] || fail "no window mapped"
    read_geometry
    # The main window is 378 x 221 dialog units; a unit is base/4 by base/8 pixels.
    unit_x=$(((win_w * 4 + 189) / 378))
    unit_y=$(((win_h * 8 + 110) / 221))
}

read_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

# Dialog units of the main window's template to pixels, rounded as the dialog manager does.
du_x() { echo $((($1 * unit_x + 2) / 4)); }
du_y() { echo $((($1 * unit_y + 4) / 8)); }

# Waits until the program has handled what it was sent: its window reaches X Y.
await_position() {
    "$probe" await-position "$window" "$1" "$2" "$deadline_seconds" || fail "window not at $1,$2"
    read_geometry
}

# Waits for the program to end, or the deadline, whichever comes first; checks its status.
await_exit() {
    local expected=$1 status=0 ended
    sleep "$deadline_seconds" &
    local deadline=$!
    wait -n -p ended "$app" "$deadline" || status=$?
    kill "$deadline" 2>/dev/null || true
    [ "$ended" = "$app" ] || fail "the program did not end"
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected: $(cat "$work/program.log")"
}

running() { kill -0 "$app" 2>/dev/null; }

screenshot() { import -window root "$work/$1.png"; }

# The colours of pixels of a screenshot, as RRGGBB words in the order asked: "x,y x,y ...".
pixels() {
    local shot=$1 format="" point
    shift
    for point in "$@"; do format+="%[hex:p{$point}] "; done
    convert "$work/$shot.png" -format "$format" info: | tr 'A-F' 'a-f'
}

# Checks "x,y=rrggbb ..." against a screenshot; prints the first mismatch.
pixels_match() {
    local shot=$1 check points=() expected=() actual i
    shift
    for check in "$@"; do
        points+=("${check%%=*}")
        expected+=("${check#*=}")
    done
    read -r -a actual <<<"$(pixels "$shot" "${points[@]}")"
    for i in "${!points[@]}"; do
        if [ "${actual[$i]}" != "${expected[$i]}" ]; then
            mismatch="pixel ${points[$i]} is ${actual[$i]}, expected ${expected[$i]}"
            return 1
        fi
    done
}

# Screenshots until the checks hold or the deadline passes.
await_pixels() {
    local shot=$1 end=$((SECONDS + deadline_seconds))
    shift
    until screenshot "$shot" && pixels_match "$shot" "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "$shot: $mismatch"
        sleep 0.1
    done
}

# A left-button drag: press at the first point, move through the others, release at the last.
drag() {
    local point args=(mousemove "${1%,*}" "${1#*,}" mousedown 1)
    shift
    for point in "$@"; do args+=(mousemove "${point%,*}" "${point#*,}"); done
    args+=(mouseup 1)
    xdotool "${args[@]}"
}

# Checks for the frame's profile from one edge inwards, starting on the outermost pixel at
# X,Y and stepping by DX,DY: outside the backdrop, then 2 black, 2 see-through, 2 black, body.
edge_profile() {
    local x=$1 y=$2 dx=$3 dy=$4 step colour
    local colours=("$backdrop_colour" 000000 000000 "$backdrop_colour" "$backdrop_colour" 000000 000000 f0f0f0)
    for step in "${!colours[@]}"; do
        colour=${colours[$step]}
        echo "$((x + (step - 1) * dx)),$((y + (step - 1) * dy))=$colour"
    done
}

# The frame's checks on all four sides and in the corners of the window where it is now.
frame_checks() {
    local x=$win_x y=$win_y right=$((win_x + win_w - 1)) bottom=$((win_y + win_h - 1))
    local mx=$((win_x + win_w / 2)) my=$((win_y + win_h / 2))
    edge_profile "$x" "$my" 1 0
    edge_profile "$right" "$my" -1 0
    edge_profile "$mx" "$y" 0 1
    edge_profile "$mx" "$bottom" 0 -1
    # Outside the rounded corners, and the see-through and inner rings where they curve.
    echo "$x,$y=$backdrop_colour" "$right,$y=$backdrop_colour" "$x,$bottom=$backdrop_colour" "$right,$bottom=$backdrop_colour"
    echo "$((x + 10)),$((y + 10))=$backdrop_colour" "$((x + 12)),$((y + 12))=000000"
    echo "$((right - 10)),$((bottom - 10))=$backdrop_colour" "$((right - 12)),$((bottom - 12))=000000"
}

# A point on the window's body: in the margin left of the tab control, half-way down.
body_point() { echo "$((win_x + 12)),$((win_y + win_h / 2))"; }

# Waits until the window shows its frame; the program paints after it maps.
await_painted() {
    local my=$((win_y + win_h / 2))
    await_pixels painted "$((win_x + 6)),$my=f0f0f0" "$((win_x + 5)),$my=000000"
}

# Drags the body by DX,DY and waits until the window has followed: a barrier that also shows
# everything sent before was handled.
drag_body_by() {
    local from x y
    from=$(body_point)
    x=${from%,*} y=${from#*,}
    local target_x=$((win_x + $1)) target_y=$((win_y + $2))
    drag "$x,$y" "$((x + $1)),$((y + $2))"
    await_position "$target_x" "$target_y"
}
