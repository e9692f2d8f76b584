# The desktop tests' common ground: a private display server of the kind the test names, a
# backdrop of a known colour that reports the clicks it gets, the program, screenshots and
# pixel checks. Every wait waits for an event (the server's display number, a window mapping or
# moving, a line from a probe, a process ending) except where no event tells: the program
# painting, a Wayland window moving, a compositor taking over. Those poll, with a generous
# deadline.
#
# Usage from a test: source lib.sh PROGRAM PROBE [WAYLAND_BACKDROP]; the last for weston-x11
# The environment names the desktop and its scale:
#   VELKCALC_DESKTOP  xvfb (the default): a bare X server
#                     xcompmgr: an X server with a compositing manager
#                     weston: weston's headless backend; pictures, no pointer
#                     weston-x11: weston in a window of an X server, whose pointer xdotool moves
#   VELKCALC_SCALE    device pixels per logical pixel, 1 by default; weston's are whole numbers
#   VELKCALC_KEEP     when set, the test's folder with its screenshots is kept and its path printed
# Every position and size the tests handle is in the screen's device pixels.
set -euo pipefail

program=$1
probe=$2
wayland_backdrop=${3:-}
desktop=${VELKCALC_DESKTOP:-xvfb}
scale=${VELKCALC_SCALE:-1}
deadline_seconds=60
backdrop_colour=2a6fb5

work=$(mktemp -d)
pids=()

cleanup() {
    local i
    # The program first, the server last: weston does not take its clients going with it well.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
    done
    if [ -n "${VELKCALC_KEEP:-}" ]; then
        echo "kept $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

fail() {
    echo "FAIL ($desktop at scale $scale): $*" >&2
    exit 1
}

# Nothing of the caller's desktop or Qt settings may reach the program: it shows on the private
# server only, on the platform and at the scale the test names.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET ${!QT_@}
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

on_wayland() { [[ $desktop == weston* ]]; }

# Logical pixels to device pixels, rounded.
dev() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d\n", int(n * s + 0.5) }'; }

screen_w=$(dev 1280)
screen_h=$(dev 800)

# A virtual X server on the first free display; it tells its number once it takes clients.
start_x_server() {
    exec {xfd}< <(exec Xvfb -displayfd 1 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp \
        -noreset 2>"$work/xvfb.log")
    pids+=($!)
    local number
    read -r -t "$deadline_seconds" -u "$xfd" number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
}

# Polls until `$@` succeeds or the deadline passes.
poll() {
    local end=$((SECONDS + deadline_seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

start_compositing_manager() {
    xcompmgr -n 2>"$work/xcompmgr.log" &
    pids+=($!)
    poll "$probe" compositing-manager || fail "xcompmgr did not take over: $(cat "$work/xcompmgr.log")"
}

# Weston with a background of the backdrop colour, nothing else on its desktop and no
# animations, so that pictures show only what the program draws.
start_weston() {
    local socket="velkcalc-test-$$"
    cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff$backdrop_colour
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
    weston --config="$work/weston.ini" --socket="$socket" --scale="$scale" --log="$work/weston.log" \
        --width=1280 --height=800 --use-pixman "$@" &
    pids+=($!)
    poll test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$work/weston.log")"
    export WAYLAND_DISPLAY="$socket"
}

# The display server the test names, with the program's platform pinned to it.
start_desktop() {
    case $desktop in
    xvfb | xcompmgr)
        start_x_server
        # The desktop's background, which a compositing manager paints too.
        "$probe" root-pixmap "$backdrop_colour"
        export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
        [ "$desktop" = xvfb ] || start_compositing_manager
        ;;
    weston)
        mkdir "$work/shots"
        start_weston --backend=headless-backend.so --debug
        export QT_QPA_PLATFORM=wayland
        ;;
    weston-x11)
        start_x_server
        start_weston --backend=x11-backend.so
        # Weston hears of the pointer once its window shows, by a move, not by where it is.
        timeout "$deadline_seconds" xdotool search --sync --onlyvisible --class weston >/dev/null ||
            fail "weston's window did not show: $(cat "$work/weston.log")"
        xdotool mousemove 0 0 mousemove "$((screen_w / 2))" "$((screen_h / 2))"
        export QT_QPA_PLATFORM=wayland
        ;;
    *) fail "no such desktop" ;;
    esac
}

# Below everything mapped later, a screen-sized window of the backdrop colour. Its clicks
# come as "press X Y" lines on the descriptor $backdrop_fd.
start_backdrop() {
    if on_wayland; then
        exec {backdrop_fd}< <(exec "$wayland_backdrop" "$backdrop_colour" 2>"$work/backdrop.log")
    else
        exec {backdrop_fd}< <(exec "$probe" backdrop "$backdrop_colour")
    fi
    pids+=($!)
    local word
    read -r -t "$deadline_seconds" -u "$backdrop_fd" word _ || fail "no backdrop"
    [ "$word" = ready ] || fail "backdrop said $word"
}

# The next click the backdrop received, as "X Y".
backdrop_click() {
    local word=pointer x y
    while [ "$word" = pointer ]; do
        read -r -t "$deadline_seconds" -u "$backdrop_fd" word x y || fail "the backdrop got no click"
    done
    [ "$word" = press ] || fail "backdrop said $word"
    echo "$x $y"
}

# A click at X,Y where the backdrop shows. On Wayland the press goes where weston has sent the
# pointer: the click waits until the backdrop has the pointer there.
click_backdrop() {
    xdotool mousemove "${1%,*}" "${1#*,}"
    if on_wayland; then
        local word= x= y=
        until [ "$word $x,$y" = "pointer $1" ]; do
            read -r -t "$deadline_seconds" -u "$backdrop_fd" word x y ||
                fail "the pointer did not reach the backdrop at $1"
        done
    fi
    xdotool click 1
}

# Starts the program and waits for its window; sets app, window, win_x, win_y, win_w, win_h
# and the dialog-unit bases unit_x, unit_y that the window's template size gives at scale 1.
start_program() {
    # On Wayland the program's protocol log tells what it hears of the pointer.
    if on_wayland; then
        WAYLAND_DEBUG=client "$program" >"$work/program.log" 2>&1 &
    else
        "$program" >"$work/program.log" 2>&1 &
    fi
    app=$!
    pids+=("$app")
    if on_wayland; then
        window=
        poll window_painted || fail "no window showed painted: ${mismatch:-} $(program_output)"
    else
        window=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --pid "$app" | head -1) ||
            true
        [ -n "$window" ] || fail "no window mapped: $(program_output)"
    fi
    read_geometry
    full_w=$win_w full_h=$win_h
    # The main window is 378 x 221 dialog units; a unit is base/4 by base/8 pixels.
    unit_x=$(((win_w * 4 + 189) / 378))
    unit_y=$(((win_h * 8 + 110) / 221))
}

# On Wayland no client learns where a window is: the picture tells, by the box around the
# window's body, the one thing of its colour, widened by the frame around the body. Weston draws
# pointers over the picture, and not always where the pointer is: they take no part.
window_shows() {
    park_pointer
    screenshot locate
    local body left top width height
    body=$(ring_pixels 3)
    read -r left top width height < <(convert "$work/locate.png" -fill black +opaque "#f0f0f0" \
        -trim -format "%X %Y %w %h" info: 2>/dev/null)
    left=${left#+} top=${top#+}
    [ "$width" -gt 1 ] && [ "$width" -lt "$screen_w" ] || return 1
    local right=$((left + width - 1 + body)) bottom=$((top + height - 1 + body))
    win_x=$((left - body)) win_y=$((top - body))
    [ "$win_x" -ge 0 ] || win_x=0
    [ "$win_y" -ge 0 ] || win_y=0
    [ "$right" -lt "$screen_w" ] || right=$((screen_w - 1))
    [ "$bottom" -lt "$screen_h" ] || bottom=$((screen_h - 1))
    win_w=$((right - win_x + 1)) win_h=$((bottom - win_y + 1))
    # Partly off the screen on the left or the top, the window is placed by its other edges.
    if [ -n "${full_w:-}" ]; then
        [ "$win_x" -gt 0 ] || win_x=$((win_w - full_w))
        [ "$win_y" -gt 0 ] || win_y=$((win_h - full_h))
        win_w=$full_w win_h=$full_h
    fi
}

# The window located and showing its frame in one picture: a picture taken before the first
# paint or the pointer's parking has ended can locate something else.
window_painted() {
    # shellcheck disable=SC2046 # one check a word
    window_shows && pixels_match locate $(painted_checks)
}

# Where weston draws the pointer, it goes where it hides nothing of the window. A move to where
# the pointer already is tells weston nothing: the pointer steps within the far corner.
park_pointer() {
    [ "$desktop" = weston-x11 ] || return 0
    xdotool mousemove "$((screen_w - 2))" "$((screen_h - 2))" mousemove "$((screen_w - 1))" "$((screen_h - 1))"
}

read_geometry() {
    if on_wayland; then
        window_shows || fail "the window is gone"
        return
    fi
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

# Dialog units of the main window's template to pixels, rounded as the dialog manager does.
du_x() { echo $((($1 * unit_x + 2) / 4)); }
du_y() { echo $((($1 * unit_y + 4) / 8)); }

# Waits until the program has handled what it was sent: its window reaches X Y.
await_position() {
    if on_wayland; then
        at_position() { window_shows && [ "$win_x,$win_y" = "$1,$2" ]; }
        poll at_position "$1" "$2" || fail "window at $win_x,$win_y, not at $1,$2"
        return
    fi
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
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected: $(program_output)"
}

running() { kill -0 "$app" 2>/dev/null; }

# The whole screen, in device pixels, as $work/NAME.png.
screenshot() {
    case $desktop in
    weston) (cd "$work/shots" && weston-screenshooter) && mv "$work"/shots/*.png "$work/$1.png" ;;
    *) import -window root "$work/$1.png" ;;
    esac
}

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

# Screenshots until the checks hold, or fails when SECONDS pass: pixels_within SECONDS SHOT CHECKS.
pixels_within() {
    local end=$((SECONDS + $1)) shot=$2
    shift 2
    until screenshot "$shot" && pixels_match "$shot" "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# Screenshots until the checks hold or the deadline passes.
await_pixels() {
    local shot=$1
    pixels_within "$deadline_seconds" "$@" || fail "$shot: $mismatch"
}

# Moves the pointer to X,Y. Weston gives a window the press that comes with the pointer's
# entering it to nobody, and no event tells when it has handled the entering.
point_at() {
    xdotool mousemove "${1%,*}" "${1#*,}"
    if on_wayland; then sleep 0.2; fi
}

# A left-button drag: press at the first point, move through the others, release at the last.
# On Wayland the compositor moves the window once the program has asked it to; moves before
# then are lost to the drag. Where it must move, drag_to waits for that.
drag() {
    local point args=(mousedown 1)
    if on_wayland; then args+=(sleep 0.2); fi
    point_at "$1"
    shift
    for point in "$@"; do args+=(mousemove "${point%,*}" "${point#*,}"); done
    args+=(mouseup 1)
    xdotool "${args[@]}"
}

# What the program printed, without its Wayland log.
program_output() { grep -v '^\[ *[0-9.]*\] ' "$work/program.log" || true; }

# The pointer's leaving the program's windows so far, as the program's Wayland log tells.
pointer_leaves() { grep -c 'wl_pointer@[0-9]*\.leave(' "$work/program.log" || true; }

# A drag that must bring the window's top-left to X,Y: drag_to X Y POINTS. On Wayland the moves
# wait until weston has started moving the window: it takes the pointer from the program then.
drag_to() {
    local x=$1 y=$2
    shift 2
    if on_wayland; then
        point_at "$1"
        shift
        local before point
        before=$(pointer_leaves)
        xdotool mousedown 1
        left() { [ "$(pointer_leaves)" -gt "$before" ]; }
        poll left || fail "the press did not start a move"
        for point in "$@"; do xdotool mousemove "${point%,*}" "${point#*,}"; done
        xdotool mouseup 1
    else
        drag "$@"
    fi
    await_position "$x" "$y"
}

# The frame's rings from one edge inwards, as the ring each device pixel shows: pixel I (0 on
# the edge) lies in the outline inset by 2K logical pixels when its centre does, I + 0.5 >=
# 2K x scale. Prints "I K" from I = -1, outside the window, to the first pixel of the body.
ring_profile() {
    awk -v s="$scale" 'BEGIN {
        for (i = -1; k != 3; i++) {
            k = -1
            for (j = 0; j < 4; j++) if (i >= 0 && i + 0.5 >= 2 * j * s) k = j
            print i, k
        }
    }'
}

# The same along a corner's diagonal: pixel I lies in the outline inset by 2K when its centre
# lies within the corner's circle of radius 25 x scale, centred 2K x scale + radius in.
corner_profile() {
    awk -v s="$scale" 'BEGIN {
        r = 25 * s
        for (i = 0; k != 3; i++) {
            k = -1
            for (j = 0; j < 4; j++) {
                d = 2 * j * s + r - (i + 0.5)
                if (d <= 0 || sqrt(2) * d <= r) k = j
            }
            print i, k
        }
    }'
}

ring_colour() {
    case $1 in
    0 | 2) echo 000000 ;;
    3) echo f0f0f0 ;;
    *) echo "$backdrop_colour" ;;
    esac
}

# Device pixels from the left edge that lie in ring K, the see-through ring being 1.
ring_pixels() { ring_profile | awk -v k="$1" '$2 == k { print $1 }'; }

# Checks for the frame's profile starting on the outermost pixel at X,Y and stepping by DX,DY
# inwards, along an edge or a corner's diagonal.
edge_profile() {
    local x=$1 y=$2 dx=$3 dy=$4 profile=$5 i k
    while read -r i k; do
        echo "$((x + i * dx)),$((y + i * dy))=$(ring_colour "$k")"
    done < <("$profile")
}

# The frame's checks on all four sides and in the corners of the window where it is now.
frame_checks() {
    local x=$win_x y=$win_y right=$((win_x + win_w - 1)) bottom=$((win_y + win_h - 1))
    local mx=$((win_x + win_w / 2)) my=$((win_y + win_h / 2))
    edge_profile "$x" "$my" 1 0 ring_profile
    edge_profile "$right" "$my" -1 0 ring_profile
    edge_profile "$mx" "$y" 0 1 ring_profile
    edge_profile "$mx" "$bottom" 0 -1 ring_profile
    edge_profile "$x" "$y" 1 1 corner_profile
    edge_profile "$right" "$y" -1 1 corner_profile
    edge_profile "$x" "$bottom" 1 -1 corner_profile
    edge_profile "$right" "$bottom" -1 -1 corner_profile
}

# A point on the window's body: in the margin left of the tab control, half-way down.
body_point() { echo "$((win_x + $(dev 12))),$((win_y + win_h / 2))"; }

# The checks that the window shows its frame: its body and the inner ring beside it.
painted_checks() {
    local my=$((win_y + win_h / 2)) body
    body=$(ring_pixels 3)
    echo "$((win_x + body)),$my=f0f0f0" "$((win_x + body - 1)),$my=000000"
}

# Waits until the window shows its frame; the program paints after it maps.
await_painted() {
    # shellcheck disable=SC2046 # one check a word
    await_pixels painted $(painted_checks)
}

# Drags the body by DX,DY and waits until the window has followed: a barrier that also shows
# everything sent before was handled.
drag_body_by() {
    local from x y
    from=$(body_point)
    x=${from%,*} y=${from#*,}
    drag_to "$((win_x + $1))" "$((win_y + $2))" "$x,$y" "$((x + $1)),$((y + $2))"
}
