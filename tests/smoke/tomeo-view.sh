#!/usr/bin/env bash
# tomeo-pack view on a shipped help file under a real X server: the topic window's place,
# title and colours, Next and Close by their mnemonics, a search in the index opening a topic,
# and the program ending with its last window.
# Usage: tomeo-view.sh TOMEO_PACK HELPFILE
set -euo pipefail
source "$SMOKE_LIB"
tomeo_pack=$1
help=$2
smoke_start

at_least() {
    awk -v value="$1" -v least="$2" 'BEGIN { exit !(value >= least) }'
}

smoke_run "$tomeo_pack" view "$help"
topic=$(smoke_window '^Help Topic 1: intro$')
read -r x y width height < <(smoke_geometry "$topic")
[[ "$x $y" == "300 200" ]] || smoke_fail "the topic window is at $x $y, not at 300 200"
shot=$(smoke_screenshot topic)
window="${width}x${height}+$x+$y"
at_least "$(smoke_share "$shot" "$window" 245,245,200)" 0.3 ||
    smoke_fail "the topic window is not mostly pale yellow; see $shot"
at_least "$(smoke_share "$shot" "$window" 10,42,120)" 0.001 ||
    smoke_fail "no dark blue text in the topic window; see $shot"
smoke_keys "$topic" alt+n
smoke_window '^Help Topic 2: ' >/dev/null
smoke_keys "$topic" alt+c
smoke_expect_exit "$SMOKE_PID" 0
middle=$(smoke_pixel "$(smoke_screenshot closed)" $((x + width / 2)) $((y + height / 2)))
[[ $middle == 0,0,0 ]] || smoke_fail "the topic window is still drawn after closing: $middle"

# Enter finds in the search field, then views the first line found.
smoke_run "$tomeo_pack" view "$help" Index
index=$(smoke_window '^Help Index$')
smoke_keys "$index" shift+Tab
smoke_type "$index" help
smoke_keys "$index" Return Return
topic=$(smoke_window '^Help Topic [0-9]+: ')
smoke_keys "$topic" Escape
smoke_window_gone '^Help Topic'
smoke_keys "$index" Escape
smoke_expect_exit "$SMOKE_PID" 0
echo "tomeo-pack view: windows shown, driven and closed; screenshots in $SMOKE_OUT"
