# Helpers for smoke tests that run a program in a real X server (Xvfb) and drive it with
# synthetic X events. Source it; it ends the server and the programs it started on exit.
# A test skips (exit 77) where Xvfb, xdotool or ImageMagick is missing.

smoke_pids=()
smoke_dir=$(mktemp -d)
trap 'for pid in "${smoke_pids[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$smoke_dir"' EXIT

smoke_need_tools() {
    local tool
    for tool in Xvfb xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
    done
}

# Starts Xvfb on a free display and exports DISPLAY.
smoke_start_xvfb() {
    local fdfile="$smoke_dir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
    smoke_pids+=($!)
    for _ in $(seq 100); do
        [[ -s "$fdfile" ]] && break
        sleep 0.1
    done
    [[ -s "$fdfile" ]] || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -1 "$fdfile")"
}

# Runs a program in the background in the given folder.
smoke_start() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@") >"$smoke_dir/program.log" 2>&1 &
    smoke_pids+=($!)
}

# The id of the visible window whose name holds the text, waiting up to ten seconds.
smoke_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window named '$1'" >&2
    cat "$smoke_dir/program.log" >&2
    exit 1
}

# A screenshot of the whole screen into the file.
smoke_shot() {
    import -window root "$1"
}

# "R,G,B" of the pixel at X,Y of a screenshot.
smoke_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

smoke_click() {
    xdotool mousemove --sync "$1" "$2" click 1
}
