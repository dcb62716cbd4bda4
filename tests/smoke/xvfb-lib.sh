# Real-window smoke tests: a private Xvfb and the X tools that drive and look at the windows
# of a program. Source it from a bash script, call smoke_start, then the others. Everything a
# test starts is stopped by its process id when the script ends; screenshots land in
# $SMOKE_OUT (set by korvi_add_smoke_test) or a temporary folder.

# The exit status that ctest reports as skipped.
readonly smoke_skipped=77

smoke_fail() {
    echo "FAIL: $*" >&2
    if [[ -n ${SMOKE_XVFB:-} ]] && ! kill -0 "$SMOKE_XVFB" 2>/dev/null; then
        echo "The X server of $DISPLAY has ended: $(cat "$SMOKE_DIR/xvfb.log")" >&2
    fi
    exit 1
}

# Runs a command every tenth of a second until it succeeds; fails after that many seconds.
smoke_poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

smoke_need_tools() {
    local tool
    for tool in xdotool xprop import convert compare; do
        command -v "$tool" >/dev/null || smoke_fail "$tool is missing: run scripts/install-deps.sh"
    done
}

# Starts Xvfb on a display nobody uses and points DISPLAY at it; skips the test where Xvfb
# is not installed. With "wm", the window manager openbox runs on it too, for what a desktop
# does: focus, stacking and size limits.
smoke_start() {
    if ! command -v Xvfb >/dev/null; then
        echo "SKIP: Xvfb is not installed (apt-get install xvfb); no real-window test ran"
        exit "$smoke_skipped"
    fi
    smoke_need_tools
    SMOKE_DIR=$(mktemp -d)
    SMOKE_OUT=${SMOKE_OUT:-$SMOKE_DIR}
    SMOKE_PIDS=()
    trap smoke_stop EXIT
    local try
    for try in 1 2 3; do
        smoke_xvfb && break
        ((try < 3)) || smoke_fail "Xvfb did not start: $(cat "$SMOKE_DIR/xvfb.log")"
    done
    export XDG_RUNTIME_DIR="$SMOKE_DIR/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    if [[ ${1:-} == wm ]]; then
        smoke_wm
    fi
}

# One try at a server of our own: servers started side by side by parallel tests can be handed
# the same display, so the one started here must answer on it before it counts. Without
# -noreset the server resets when its last client leaves (that answer, or a program that ended),
# and drops a program that connects in that moment: "could not connect to display".
smoke_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$SMOKE_DIR/display" >"$SMOKE_DIR/xvfb.log" 2>&1 &
    SMOKE_XVFB=$!
    if smoke_poll 10 test -s "$SMOKE_DIR/display" && kill -0 "$SMOKE_XVFB" 2>/dev/null; then
        export DISPLAY=":$(cat "$SMOKE_DIR/display")"
        xprop -root >/dev/null 2>&1 && kill -0 "$SMOKE_XVFB" 2>/dev/null && return 0
    fi
    kill "$SMOKE_XVFB" 2>/dev/null && wait "$SMOKE_XVFB" 2>/dev/null
    : >"$SMOKE_DIR/display"
    return 1
}

smoke_wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A busy machine may keep a new window manager from its display for a moment: it is tried
# again.
smoke_wm() {
    command -v openbox >/dev/null || smoke_fail "openbox is missing: run scripts/install-deps.sh"
    local try
    for try in 1 2 3; do
        openbox >"$SMOKE_DIR/openbox.log" 2>&1 &
        SMOKE_PIDS+=("$!")
        smoke_poll 10 smoke_wm_running && return 0
    done
    smoke_fail "openbox did not start: $(cat "$SMOKE_DIR/openbox.log")"
}

# A killed process's wait fails, which must not end the clean-up early.
smoke_stop() {
    local pid
    for pid in "${SMOKE_PIDS[@]}" "$SMOKE_XVFB"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$SMOKE_DIR"
}

# Starts a program in the background; its process id is in SMOKE_PID.
smoke_run() {
    "$@" &
    SMOKE_PID=$!
    SMOKE_PIDS+=("$SMOKE_PID")
}

# Waits up to 10 seconds for the program to end and checks its exit status.
smoke_expect_exit() {
    local pid=$1 expected=$2 status=0
    smoke_poll 10 eval "! kill -0 $pid 2>/dev/null" || smoke_fail "process $pid did not end"
    wait "$pid" || status=$?
    ((status == expected)) || smoke_fail "process $pid ended with $status, not $expected"
}

smoke_find_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

smoke_window_shown() {
    [[ -n $(smoke_find_window "$1") ]]
}

# Prints the id of the first visible window whose title matches the regular expression;
# fails when none shows within 10 seconds.
smoke_window() {
    smoke_poll 10 smoke_window_shown "$1" || smoke_fail "no window called '$1' showed"
    smoke_find_window "$1"
}

smoke_window_gone() {
    smoke_poll 10 eval "! smoke_window_shown '$1'" || smoke_fail "the window called '$1' stayed"
}

# Prints a window's smallest size as it tells the window manager: WIDTH HEIGHT.
smoke_minimum_size() {
    xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\)/\1 \2/p'
}

# Prints a window's place and size on the screen: X Y WIDTH HEIGHT.
smoke_geometry() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Clicks the left button at X Y inside the window.
smoke_click() {
    xdotool mousemove --window "$1" --sync "$2" "$3" click 1
}

# Gives the window the keyboard and presses keys in xdotool's names (alt+n, Return).
smoke_keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" key "$@"
}

smoke_type() {
    xdotool windowfocus --sync "$1" type --delay 20 "$2"
}

# Takes a picture of the whole screen into $SMOKE_OUT/NAME.png and prints its path.
smoke_screenshot() {
    local file="$SMOKE_OUT/$1.png"
    import -window root "$file"
    echo "$file"
}

# Prints the colour of one pixel of a screenshot as R,G,B.
smoke_pixel() {
    convert "$1" -crop "1x1+$2+$3" txt:- | sed -n 's/^0,0: (\([0-9]*,[0-9]*,[0-9]*\).*/\1/p'
}

# Prints which share (0 to 1) of a screenshot's area WIDTHxHEIGHT+X+Y has exactly the colour
# R,G,B.
smoke_share() {
    convert "$1" -crop "$2" +repage -fill black +opaque "rgb($3)" -fill white -opaque "rgb($3)" \
        -format '%[fx:mean]' info:
}
