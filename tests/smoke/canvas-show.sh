#!/usr/bin/env bash
# korvi --show under a real X server: a click on a board cell and a typed key reach the
# client, whose response paths korvi prints.
# Usage: canvas-show.sh KORVI
set -euo pipefail
source "$SMOKE_LIB"
korvi=$1
smoke_start

script="$SMOKE_OUT/board.kvm"
cat >"$script" <<'KVM'
root window 0j0 4j4, link board;
board array 'WWWW' 'WWGW' 'WWWW' 'WWWW';
board key 's';
KVM
answers="$SMOKE_OUT/answers.txt"
smoke_run "$korvi" --show --title board "$script" >"$answers"
canvas=$(smoke_window '^Korvi Canvas - board$')
smoke_poll 10 grep -q '^# run ok$' "$answers" || smoke_fail "the script did not run: $(cat "$answers")"

# The green cell (2, 1), found on the screen by its colour.
shot=$(smoke_screenshot board)
read -r width height left top < <(convert "$shot" -fill black +opaque "rgb(0,255,0)" -trim \
    -format '%w %h %X %Y\n' info:)
((width > 10 && height > 10)) || smoke_fail "no green cell on the screen ($width x $height)"
xdotool mousemove --sync $((left + width / 2)) $((top + height / 2)) click 1
smoke_keys "$canvas" s
expected=$'# respond\nroot\nboard\n2j1\nend\n# respond\nroot\nboard\ns\nend'
smoke_poll 10 eval '[[ "$(sed 1,2d "$answers")" == "$expected" ]]' ||
    smoke_fail "the paths were not the click's and the key's: $(cat "$answers")"
echo "korvi --show: the click on cell 2j1 and the key s answered with their paths"
